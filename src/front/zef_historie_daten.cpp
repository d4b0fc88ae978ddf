/*
 * Keeps each player's practice history as a text file of tab-separated lines: one per task,
 * finished game or freed world, plus per-day sums. Writing escapes each field and closes the line
 * with a ';' field, so a line cut short reads as damaged. Reading sorts each line into record, day
 * sum, header, damaged or future, and drops all records once a header names another player.
 * ZefHistorienDatei binds one file to one name: it prepares the file, appends lines, and when the
 * records pass the limit by a tenth folds the oldest into day sums and rewrites the file
 * atomically. The game-side functions share one running state for the current player's file and
 * game.
 */
#include "zef_historie_daten.h"

#include "gfw_error.h"
#include "gfw_platform.h"
#include "gfw_settings.h"
#include "zef_spieler.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>

namespace fs = std::filesystem;

namespace {

// Indexed by the value of ZefFertigkeit, both when writing and when reading back, so the order
// here must follow the enum's order.
const char* const FERTIGKEIT_NAMEN[ZEF_FERTIGKEITEN] = {
    "addition", "subtraktion", "multiplikation", "division", "brueche", "teiler", "uhr_lesen", "zeitrechnen", "logik"};

// First field of the header line; the reader takes the line after it as the version and the
// player's name.
const char* const KOPF = "zifferzwerg-historie";
// Written into each header; the reader accepts any version from 1 to 1000.
const int VERSION = 1;
// A clock set wrong for a while must not hide the records of today.
const int64_t ZUKUNFT_SPIELRAUM_S = 86400;
// A record the next read takes as whole ends in this field; a line cut short by a kill does not.
const char* const ENDE = ";";

// Blanks, tabs and line feeds would break a line: a backslash marks them.
void feld(std::string& out, std::string_view s)
{
    // Each field, the first after the line's kind included, starts with a tab, so a line reads
    // "A\t<time>\t...\t;".
    out += '\t';
    for (char c : s) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
}

std::string feld_lesen(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // A backslash as the last character has nothing to escape and is kept as it stands.
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        char c = s[++i];
        // Any other escaped character stands for itself, so "\\\\" gives one backslash.
        out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    }
    return out;
}

bool zahl(std::string_view s, long long min, long long max, long long& wert)
{
    // Nineteen characters at most, a sign included; the range check then keeps the value to the
    // field's bounds.
    if (s.empty() || s.size() > 19) return false;
    size_t i = 0;
    bool minus = s[0] == '-';
    if (minus && s.size() == 1) return false;
    if (minus) i = 1;
    long long v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    if (minus) v = -v;
    if (v < min || v > max) return false;
    wert = v;
    return true;
}

template <class T>
bool zahl(std::string_view s, long long min, long long max, T& wert)
{
    long long v;
    if (!zahl(s, min, max, v)) return false;
    wert = static_cast<T>(v);
    return true;
}

// The fields of a line split at tabs; false for more than `max` fields.
int spalten(std::string_view zeile, std::string_view* f, int max)
{
    int n = 0;
    size_t a = 0;
    for (;;) {
        size_t e = zeile.find('\t', a);
        // Checked before the store, so f needs only max slots; the caller's result of max + 1
        // marks the line as too long.
        if (n == max) return max + 1;
        f[n++] = zeile.substr(a, e == std::string_view::npos ? std::string_view::npos : e - a);
        if (e == std::string_view::npos) return n;
        a = e + 1;
    }
}

const int64_t ZEIT_MAX = INT64_C(253402300799);   // the last second of the year 9999
// One day in milliseconds: the longest time a single task may take, in writing and in reading.
const long long MS_MAX = 86400000;

// Future lines are told apart from damaged ones so the read can count them separately in its
// tally.
enum class Zeile { Eintrag, Tag, Kopf, Kaputt, Zukunft };

Zeile zeile_lesen(std::string_view z, int64_t jetzt, ZefEintrag& e, ZefTag& t, std::string& kopf_name)
{
    std::string_view f[12];
    int n = spalten(z, f, 11);
    // The last field must be the ';' mark; a line without it was cut off while being written and
    // is damaged.
    if (n < 2 || n > 11 || f[n - 1] != ENDE) return Zeile::Kaputt;
    --n;   // the end mark
    const std::string_view art = f[0];
    if (art == KOPF) {
        long long v;
        // A header has exactly the mark, a version and a name.
        if (n != 3 || !zahl(f[1], 1, 1000, v)) return Zeile::Kaputt;
        kopf_name = feld_lesen(f[2]);
        return Zeile::Kopf;
    }
    if (art == "A" || art == "S" || art == "W") {
        if (!zahl(f[1], 0, ZEIT_MAX, e.zeit)) return Zeile::Kaputt;
        if (art == "A") {
            e.art = ZefEintrag::Art::Aufgabe;
            ZefAufgabe& a = e.aufgabe;
            // A task line needs time, game, skill, task, answer, r or f, and milliseconds; a skill
            // name not in the table makes it damaged.
            if (n < 8 || (f[6] != "r" && f[6] != "f") || !zef_fertigkeit_lesen(std::string(f[3]), a.fertigkeit) ||
                !zahl(f[7], 0, MS_MAX, a.ms))
                return Zeile::Kaputt;
            e.spiel = feld_lesen(f[2]);
            a.aufgabe = feld_lesen(f[4]);
            a.antwort = feld_lesen(f[5]);
            a.richtig = f[6] == "r";
        } else if (art == "S") {
            e.art = ZefEintrag::Art::Spielende;
            if (n < 6 || (f[3] != "g" && f[3] != "v") || !zahl(f[4], -1000000000, 1000000000, e.punkte) ||
                !zahl(f[5], 0, 86400, e.sekunden))
                return Zeile::Kaputt;
            e.spiel = feld_lesen(f[2]);
            e.gewonnen = f[3] == "g";
        } else {
            e.art = ZefEintrag::Art::WeltFrei;
            if (n < 3 || !zahl(f[2], 0, 1000000000, e.welten)) return Zeile::Kaputt;
            e.spiel.clear();
        }
        // Records more than a day after now count as future and are not kept.
        return e.zeit > jetzt + ZUKUNFT_SPIELRAUM_S ? Zeile::Zukunft : Zeile::Eintrag;
    }
    if (art == "TA" || art == "TS" || art == "TW") {
        // Reset, so no field of an earlier day line carries over into this one.
        t = ZefTag();
        if (n < 3 || !zef_datum_lesen(std::string(f[1]), t.tag)) return Zeile::Kaputt;
        if (art == "TW") {
            t.art = ZefEintrag::Art::WeltFrei;
            if (!zahl(f[2], 1, 1000000000, t.anzahl)) return Zeile::Kaputt;
        } else {
            t.art = art == "TA" ? ZefEintrag::Art::Aufgabe : ZefEintrag::Art::Spielende;
            // The sum of a day's task times may be up to a thousand full days of milliseconds; a
            // day's game seconds up to a thousand days.
            const long long summe_max = t.art == ZefEintrag::Art::Aufgabe ? MS_MAX * 1000 : 86400LL * 1000;
            // The correct count may not exceed the day's count: a day line with 5 tasks and 6
            // correct is damaged.
            if (n < 6 || !zahl(f[3], 1, 1000000000, t.anzahl) || !zahl(f[4], 0, t.anzahl, t.richtig) ||
                !zahl(f[5], 0, summe_max, t.summe))
                return Zeile::Kaputt;
            if (t.art == ZefEintrag::Art::Aufgabe) {
                if (!zef_fertigkeit_lesen(std::string(f[2]), t.fertigkeit)) return Zeile::Kaputt;
            } else {
                t.spiel = feld_lesen(f[2]);
            }
        }
        // A day may be tomorrow in local time, never later.
        return t.tag > zef_tag(jetzt) + 1 ? Zeile::Zukunft : Zeile::Tag;
    }
    return Zeile::Kaputt;
}

std::string tag_zeile(const ZefTag& t)
{
    // The day line's fields are written in the order zeile_lesen reads them; a worlds day carries
    // only its count.
    std::string z = t.art == ZefEintrag::Art::Aufgabe ? "TA" : t.art == ZefEintrag::Art::Spielende ? "TS" : "TW";
    feld(z, zef_datum(t.tag));
    if (t.art == ZefEintrag::Art::Aufgabe) feld(z, zef_fertigkeit_name(t.fertigkeit));
    if (t.art == ZefEintrag::Art::Spielende) feld(z, t.spiel);
    feld(z, std::to_string(t.anzahl));
    if (t.art != ZefEintrag::Art::WeltFrei) {
        feld(z, std::to_string(t.richtig));
        feld(z, std::to_string(t.summe));
    }
    feld(z, ENDE);
    return z + '\n';
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back.
int tage_seit_1970(int j, int m, int t)
{
    // The year is counted from March, so a leap day falls at the end of its year. For 1970-01-01:
    // j becomes 1969, era 4, jde 369, tdj 306, tde 135080, and 4 * 146097 + 135080 - 719468 gives
    // 0.
    j -= m <= 2;
    const int era = (j >= 0 ? j : j - 399) / 400;
    const int jde = j - era * 400;
    const int tdj = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + t - 1;
    const int tde = jde * 365 + jde / 4 - jde / 100 + tdj;
    return era * 146097 + tde - 719468;
}

void datum_aus_tagen(int z, int& j, int& m, int& t)
{
    z += 719468;
    // An era is 400 years of 146097 days; the offset moves negative day numbers into the era
    // below.
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int tde = z - era * 146097;
    const int jde = (tde - tde / 1460 + tde / 36524 - tde / 146096) / 365;
    const int tdj = tde - (365 * jde + jde / 4 - jde / 100);
    const int mp = (5 * tdj + 2) / 153;
    t = tdj - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    j = jde + era * 400 + (m <= 2);
}

}   // namespace

const char* zef_fertigkeit_name(ZefFertigkeit f)
{
    int i = static_cast<int>(f);
    // Any value outside the table is written as "?", which the reader then rejects as no skill.
    return i >= 0 && i < ZEF_FERTIGKEITEN ? FERTIGKEIT_NAMEN[i] : "?";
}

bool zef_fertigkeit_lesen(const std::string& name, ZefFertigkeit& f)
{
    for (int i = 0; i < ZEF_FERTIGKEITEN; ++i) {
        if (name != FERTIGKEIT_NAMEN[i]) continue;
        f = static_cast<ZefFertigkeit>(i);
        return true;
    }
    return false;
}

int zef_tag(int64_t zeit_s)
{
    time_t t = static_cast<time_t>(zeit_s);
    struct tm lt;
    // If the local calendar cannot be had, the day is counted from whole 86400-second spans
    // instead.
    if (!localtime_r(&t, &lt)) return static_cast<int>(zeit_s / 86400);
    return tage_seit_1970(lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday);
}

std::string zef_datum(int tag)
{
    int j, m, t;
    datum_aus_tagen(tag, j, m, t);
    char buf[32];
    // Four-digit year, two-digit month and day: the ten characters zef_datum_lesen expects.
    snprintf(buf, sizeof buf, "%04d-%02d-%02d", j, m, t);
    return buf;
}

bool zef_datum_lesen(const std::string& text, int& tag)
{
    int j, m, t;
    // Only the exact form YYYY-MM-DD is read.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    if (!zahl(std::string_view(text).substr(0, 4), 1970, 9999, j) ||
        !zahl(std::string_view(text).substr(5, 2), 1, 12, m) || !zahl(std::string_view(text).substr(8, 2), 1, 31, t))
        return false;
    tag = tage_seit_1970(j, m, t);
    // 31 February is no day
    int j2, m2, t2;
    datum_aus_tagen(tag, j2, m2, t2);
    // A date past the month's end lands on a later day, e.g. 2023-02-31 comes back as 2023-03-03,
    // and is rejected.
    return j2 == j && m2 == m && t2 == t;
}

std::string zef_eintrag_zeile(const ZefEintrag& e)
{
    std::string z;
    z.reserve(64);
    switch (e.art) {
    case ZefEintrag::Art::Aufgabe:
        z = "A";
        feld(z, std::to_string(e.zeit));
        feld(z, e.spiel);
        feld(z, zef_fertigkeit_name(e.aufgabe.fertigkeit));
        feld(z, e.aufgabe.aufgabe);
        feld(z, e.aufgabe.antwort);
        feld(z, e.aufgabe.richtig ? "r" : "f");
        // Task milliseconds and game seconds are clamped into the ranges the reader accepts, so a
        // written line reads back whole.
        feld(z, std::to_string(std::clamp(e.aufgabe.ms, 0L, static_cast<long>(MS_MAX))));
        break;
    case ZefEintrag::Art::Spielende:
        z = "S";
        feld(z, std::to_string(e.zeit));
        feld(z, e.spiel);
        feld(z, e.gewonnen ? "g" : "v");
        feld(z, std::to_string(e.punkte));
        feld(z, std::to_string(std::clamp(e.sekunden, 0, 86400)));
        break;
    case ZefEintrag::Art::WeltFrei:
        z = "W";
        feld(z, std::to_string(e.zeit));
        feld(z, std::to_string(e.welten));
        break;
    }
    feld(z, ENDE);
    z += '\n';
    return z;
}

std::string zef_historie_kopf(const std::string& name)
{
    std::string z = KOPF;
    feld(z, std::to_string(VERSION));
    feld(z, name);
    feld(z, ENDE);
    return z + '\n';
}

ZefHistorie ZefHistorie::lesen(const std::string& text, const std::string& erwartet, int64_t jetzt)
{
    ZefHistorie h;
    h.name = erwartet;
    // One record per line at most, so the count of line feeds plus one is enough room.
    h.eintraege.reserve(std::count(text.begin(), text.end(), '\n') + 1);
    ZefEintrag e;
    ZefTag t;
    std::string kopf;
    bool fremd = false;
    int datensaetze = 0;
    std::string_view rest(text);
    while (!rest.empty()) {
        size_t nl = rest.find('\n');
        std::string_view z = rest.substr(0, nl);
        rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
        // Lines ending in CR LF are read as if they ended in LF.
        if (!z.empty() && z.back() == '\r') z.remove_suffix(1);
        if (z.empty()) continue;
        switch (zeile_lesen(z, jetzt, e, t, kopf)) {
        case Zeile::Kopf:
            // a history copied to another name's file must not count for this child
            if (!erwartet.empty() && kopf != erwartet) fremd = true;
            // The name of the last header read is reported, even when it is not the expected one;
            // a file without a header keeps the expected name.
            h.name = kopf;
            break;
        case Zeile::Eintrag:
            ++datensaetze;
            // Records of another name are still counted so the tally says how many were dropped.
            if (!fremd) h.eintraege.push_back(std::move(e));
            // The record was moved out, so it is reset before the next line fills it.
            e = ZefEintrag();
            break;
        case Zeile::Tag:
            ++datensaetze;
            if (!fremd) h.tage.push_back(t);
            break;
        case Zeile::Zukunft: ++h.bilanz.zukunft; break;
        case Zeile::Kaputt: ++h.bilanz.kaputt; break;
        }
    }
    if (fremd) {
        h.eintraege.clear();
        h.tage.clear();
        // Once any header names another player, every record of the file is dropped, also those
        // read before that header.
        h.bilanz.fremd = datensaetze;
    }
    return h;
}

void ZefHistorie::verdichten(size_t grenze)
{
    // Nothing is folded while the records stay within the limit.
    if (eintraege.size() <= grenze) return;
    const size_t alt = eintraege.size() - grenze;
    using Schluessel = std::tuple<int, int, int, std::string>;
    std::map<Schluessel, ZefTag> summe;
    auto dazu = [&summe](const ZefTag& t) {
        Schluessel k(t.tag, static_cast<int>(t.art), static_cast<int>(t.fertigkeit), t.spiel);
        auto it = summe.find(k);
        if (it == summe.end()) {
            summe.emplace(k, t);
            return;
        }
        it->second.anzahl += t.anzahl;
        it->second.richtig += t.richtig;
        it->second.summe += t.summe;
    };
    for (const ZefTag& t : tage) dazu(t);
    // Only the oldest records are folded: with 1050 records and a limit of 1000, the first 50
    // become day sums.
    for (size_t i = 0; i < alt; ++i) {
        const ZefEintrag& e = eintraege[i];
        ZefTag t;
        t.art = e.art;
        t.tag = zef_tag(e.zeit);
        // A freed world counts as one event, whatever its number of worlds, with no correct count
        // or sum.
        t.anzahl = 1;
        if (e.art == ZefEintrag::Art::Aufgabe) {
            t.fertigkeit = e.aufgabe.fertigkeit;
            t.richtig = e.aufgabe.richtig;
            t.summe = e.aufgabe.ms;
        } else if (e.art == ZefEintrag::Art::Spielende) {
            t.spiel = e.spiel;
            t.richtig = e.gewonnen;
            t.summe = e.sekunden;
        }
        dazu(t);
    }
    tage.clear();
    for (auto& k : summe) tage.push_back(std::move(k.second));
    // The folded records are removed from the front, so the newest grenze records stay as single
    // lines.
    eintraege.erase(eintraege.begin(), eintraege.begin() + static_cast<std::ptrdiff_t>(alt));
}

std::string ZefHistorie::alsText() const
{
    // Header first, then day sums, then the single records: the order a later read and fold
    // expect.
    std::string text = zef_historie_kopf(name);
    text.reserve(text.size() + 40 * tage.size() + 64 * eintraege.size());
    for (const ZefTag& t : tage) text += tag_zeile(t);
    for (const ZefEintrag& e : eintraege) text += zef_eintrag_zeile(e);
    return text;
}

std::string zef_historie_dateiname(const std::string& name)
{
    // letters and digits stay, every other byte becomes _xx: no two names share a file
    static const char* const HEX = "0123456789abcdef";
    std::string n;
    for (unsigned char c : name) {
        // '-' is kept too. '_' itself is escaped, so "Anna B" becomes "Anna_20B" and no escaped
        // name can equal another name's.
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-') {
            n += static_cast<char>(c);
        } else {
            n += '_';
            n += HEX[c >> 4];
            n += HEX[c & 15];
        }
    }
    // a long name keeps a readable start and a hash of the whole; '~' marks it, so it
    // never meets a short name's file, and the name inside the file tells two long ones apart
    const size_t MAX = 180;
    if (n.size() > MAX) {
        // A long name keeps 120 characters before the mark, one or two fewer if a _xx would be
        // split.
        size_t schnitt = 120;
        // not through the middle of a _xx
        if (n[schnitt - 1] == '_')
            schnitt -= 1;
        else if (n[schnitt - 2] == '_')
            schnitt -= 2;
        // The hash runs over the raw name byte by byte, xoring each byte in and then multiplying.
        uint64_t h = 1469598103934665603ULL;
        for (unsigned char c : name) h = (h ^ c) * 1099511628211ULL;
        char hex[17];
        snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
        // '~' is never produced by the escaping above, so a shortened name cannot match a short
        // one.
        n = n.substr(0, schnitt) + "~" + hex;
    }
    return n + ".txt";
}

// The file's path is fixed here from the folder and the name.
ZefHistorienDatei::ZefHistorienDatei(const std::string& ordner, const std::string& name, size_t g)
    : ordner_pfad(ordner), profil_name(name), datei(ordner + zef_historie_dateiname(name)), grenze(g)
{
}

bool ZefHistorienDatei::vorbereiten()
{
    try {
        // A folder that cannot be made leaves the file unprepared, and the next append tries
        // again.
        gfw_make_dirs(ordner_pfad);
    } catch (const GfwException&) {
        return false;
    }
    gfw_remove_stale_temp_files(ordner_pfad);
    // The count of single records decides when to fold; it starts again from zero for each
    // preparation.
    gezaehlt = 0;
    std::FILE* f = std::fopen(datei.c_str(), "rb");
    if (f) {
        // the name in the first line, and the records, to know when to fold
        char puffer[65536];
        std::string erste;
        bool in_erster = true, zeilenanfang = false;
        size_t n;
        while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) {
            if (in_erster) {
                const char* nl = static_cast<const char*>(memchr(puffer, '\n', n));
                erste.append(puffer, static_cast<size_t>((nl ? nl : puffer + n) - puffer));
                // Only the first line, up to about 4096 characters, is kept for the name check.
                if (nl || erste.size() > 4096) in_erster = false;
            }
            for (size_t i = 0; i < n; ++i) {
                const char c = puffer[i];
                // Lines starting with A, S or W are records; day lines and the first line are not
                // counted.
                if (zeilenanfang && (c == 'A' || c == 'S' || c == 'W')) ++gezaehlt;
                zeilenanfang = c == '\n';
            }
        }
        std::fclose(f);
        // Only the header matters here, so the current time is taken as far ahead that no line
        // counts as future.
        ZefHistorie kopf = ZefHistorie::lesen(erste + "\n", profil_name, INT64_MAX / 2);
        if (kopf.name != profil_name) {
            std::string neu = beiseite("fremd");
            gfw_debug(0, 0, "%s holds the history of another name; moved to %s", datei.c_str(), neu.c_str());
            // If the other player's file cannot be moved aside, nothing is written under this
            // name.
            if (neu.empty()) return false;
            gezaehlt = 0;
        } else {
            bereit = true;
            return true;
        }
    }
    std::string fehler;
    // A missing file, or one moved aside, is started afresh with a header for this name.
    if (!gfw_write_file_atomic(datei, zef_historie_kopf(profil_name), &fehler)) {
        gfw_debug(0, 0, "%s", fehler.c_str());
        return false;
    }
    bereit = true;
    return true;
}

bool ZefHistorienDatei::anhaengen(const ZefEintrag& e)
{
    // The file is prepared on the first append, and again after it was moved aside.
    if (!bereit && !vorbereiten()) return false;
    std::string fehler;
    // One line per append; the file is not read again here.
    if (!gfw_append_file(datei, zef_eintrag_zeile(e), &fehler)) {
        gfw_debug(0, 0, "%s", fehler.c_str());
        return false;
    }
    ++gezaehlt;
    return true;
}

void ZefHistorienDatei::sichern()
{
    // Only a prepared file is synced.
    if (bereit) gfw_sync_file(datei);
}

bool ZefHistorienDatei::verdichtenWennNoetig(int64_t jetzt)
{
    // Folding waits until the records pass the limit by a tenth: with a limit of 1000 it runs at
    // 1101 records and leaves 1000.
    if (!bereit || gezaehlt <= grenze + grenze / 10) return true;
    ZefHistorie h = laden(jetzt);
    // A file that now names another player is not rewritten.
    if (h.name != profil_name) return false;
    // what the read could not use stays in a copy beside the file; a second name for the
    // same file, so at no moment is there no history under the file's own name
    std::string kopie;
    std::error_code f;
    if (h.bilanz.summe() > 0) {
        kopie = freier_name("bak");
        // A hard link keeps the old content without copying it; where linking fails, the file is
        // copied instead.
        fs::create_hard_link(datei, kopie, f);
        if (f) fs::copy_file(datei, kopie, f);
        if (f) return false;
        gfw_debug(0, 0, "%s: %d lines could not be read; the file is kept as %s", datei.c_str(), h.bilanz.summe(),
                  kopie.c_str());
    }
    h.verdichten(grenze);
    std::string fehler;
    if (!gfw_write_file_atomic(datei, h.alsText(), &fehler)) {
        gfw_debug(0, 0, "%s", fehler.c_str());
        // The rewrite failed, so the file itself still holds everything and the extra copy is
        // removed.
        if (!kopie.empty()) fs::remove(kopie, f);
        return false;
    }
    bereit = true;
    // After folding, only the single records remain to be counted.
    gezaehlt = h.eintraege.size();
    return true;
}

ZefHistorie ZefHistorienDatei::laden(int64_t jetzt, size_t max_bytes) const
{
    std::FILE* f = std::fopen(datei.c_str(), "rb");
    // A missing file reads as an empty history under the expected name.
    if (!f) return ZefHistorie::lesen("", profil_name, jetzt);
    char puffer[65536];
    size_t n;
    std::string text;
    int ausgelassen = 0;
    // If the size cannot be found, it is -1 and the whole file is read.
    const long groesse = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
    std::rewind(f);
    // Example: with 10 MB of file and a limit of 1 MB, the first line and the last megabyte are
    // read.
    if (groesse > static_cast<long>(max_bytes)) {
        // a huge file: its first line, which names the child, and its end; the lines
        // between are counted and left out
        int c;
        while (text.size() < 4096 && (c = std::fgetc(f)) != EOF) {
            text += static_cast<char>(c);
            if (c == '\n') break;
        }
        // A first line cut at 4096 characters still gets its own line end, so the lines after it
        // stay separate.
        if (text.empty() || text.back() != '\n') text += '\n';
        long pos = std::ftell(f);
        const long ab = std::max(pos, groesse - static_cast<long>(max_bytes));
        char letztes = '\n';
        while (pos < ab &&
               (n = std::fread(puffer, 1, static_cast<size_t>(std::min<long>(sizeof puffer, ab - pos)), f)) > 0) {
            // Each line feed passed over is one line left out; the count goes into the tally as
            // lines too old.
            ausgelassen += static_cast<int>(std::count(puffer, puffer + n, '\n'));
            letztes = puffer[n - 1];
            pos += static_cast<long>(n);
        }
        std::string ende;
        while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) ende.append(puffer, n);
        // a line cut by the start of the part read is left out too
        if (letztes != '\n') {
            const size_t nl = ende.find('\n');
            ende.erase(0, nl == std::string::npos ? ende.size() : nl + 1);
            ++ausgelassen;
        }
        text += ende;
    } else {
        while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) text.append(puffer, n);
    }
    std::fclose(f);
    ZefHistorie h = ZefHistorie::lesen(text, profil_name, jetzt);
    h.bilanz.zu_alt = ausgelassen;
    // Anything dropped, cut off or damaged is logged once per read.
    if (h.bilanz.summe() > 0)
        gfw_debug(0, 0, "%s: %d damaged lines, %d from the future, %d of another name, %d of a huge file left out",
                  datei.c_str(), h.bilanz.kaputt, h.bilanz.zukunft, h.bilanz.fremd, h.bilanz.zu_alt);
    return h;
}

bool ZefHistorienDatei::loeschen()
{
    bool ok = true;
    std::error_code fehler;
    const std::string stamm = zef_historie_dateiname(profil_name) + ".";
    // Copies kept beside the file start with its name and a dot, such as the .bak, .fremd and .alt
    // ones; all of them go with the file.
    for (const auto& d : fs::directory_iterator(ordner_pfad, fehler)) {
        const std::string n = d.path().filename().string();
        if (n.compare(0, stamm.size(), stamm) != 0) continue;
        if (!fs::remove(d.path(), fehler)) ok = false;
    }
    if (fs::exists(datei, fehler) && !fs::remove(datei, fehler)) ok = false;
    // Unprepared, so a later append would start a new file for the name.
    bereit = false;
    return ok;
}

std::string ZefHistorienDatei::freier_name(const char* endung) const
{
    std::error_code fehler;
    std::string ziel = datei + "." + endung;
    // Tries .endung, then .endung2 up to .endung999.
    for (int n = 2; fs::exists(ziel, fehler) && n < 1000; ++n) ziel = datei + "." + endung + std::to_string(n);
    return ziel;
}

std::string ZefHistorienDatei::beiseite(const char* endung)
{
    std::error_code fehler;
    const std::string ziel = freier_name(endung);
    fs::rename(datei, ziel, fehler);
    // Unprepared whether the move worked or not, so the next append prepares the file again.
    bereit = false;
    return fehler ? std::string() : ziel;
}

// --- the game's side ---

namespace {

// A game left open overnight is not an evening of practice.
const int SPIEL_MAX_S = 3 * 3600;

// The one running state of the game side: the current player's file and the game being played.
struct Laufend {
    std::unique_ptr<ZefHistorienDatei> datei;
    std::string spiel;   // the game whose first task came
    long start_ms = 0;   // when that task showed, on the loop's clock
    // Cleared after each game's end, once its result is passed on.
    bool ohne_fehler = true;   // every append of this game was written
};
Laufend laufend;

ZefHistorienDatei* aktuelle_datei()
{
    const std::string& name = gzef_aktueller_spieler.name;
    if (name.empty()) return nullptr;
    const std::string ordner = zef_historie_ordner();
    // A new file object is made when the player or the history folder changes.
    if (!laufend.datei || laufend.datei->profil() != name ||
        laufend.datei->pfad() != ordner + zef_historie_dateiname(name))
        laufend.datei = std::make_unique<ZefHistorienDatei>(ordner, name);
    return laufend.datei.get();
}

void schreiben(ZefHistorienDatei& d, const ZefEintrag& e)
{
    // A failed append is only remembered and reported at the game's end.
    if (!d.anhaengen(e)) laufend.ohne_fehler = false;
}

}   // namespace

std::string zef_historie_ordner() { return ggfw_settings.all_users_root + "historie/"; }

void zef_historie_aufgabe(const char* spiel, const ZefAufgabe& a)
{
    ZefHistorienDatei* d = aktuelle_datei();
    if (!d) return;
    if (laufend.spiel != spiel) {
        laufend.spiel = spiel;
        // The start is put back by the first task's time, so the game's length includes it: clock
        // 50000 and 8000 ms give start 42000.
        laufend.start_ms = gfw_clock_ms() - std::max(0L, a.ms);
    }
    ZefEintrag e;
    e.zeit = gfw_time_s();
    e.spiel = spiel;
    e.aufgabe = a;
    schreiben(*d, e);
}

void zef_historie_spielende(const char* spiel, bool gewonnen, int punkte)
{
    ZefHistorienDatei* d = aktuelle_datei();
    if (!d) return;
    ZefEintrag e;
    e.art = ZefEintrag::Art::Spielende;
    e.zeit = gfw_time_s();
    e.spiel = spiel;
    e.gewonnen = gewonnen;
    e.punkte = punkte;
    // Seconds are taken only for the running game, capped at three hours: start 42000 and clock
    // 342000 give 300.
    if (laufend.spiel == spiel)
        e.sekunden = static_cast<int>(std::clamp((gfw_clock_ms() - laufend.start_ms) / 1000, 0L, long{SPIEL_MAX_S}));
    // Cleared, so the next task starts a new game with its own start time.
    laufend.spiel.clear();
    schreiben(*d, e);
    // a game's end is a moment to spend time on the disk: the result board shows
    d->sichern();
    // A failed fold counts as a failed write for this game's result.
    if (!d->verdichtenWennNoetig(e.zeit)) laufend.ohne_fehler = false;
    gfw_store_result(d->pfad(), laufend.ohne_fehler);
    laufend.ohne_fehler = true;
}

void zef_historie_welt_frei(int welten)
{
    ZefHistorienDatei* d = aktuelle_datei();
    if (!d) return;
    ZefEintrag e;
    e.art = ZefEintrag::Art::WeltFrei;
    e.zeit = gfw_time_s();
    e.welten = welten;
    schreiben(*d, e);
    d->sichern();
}

ZefHistorie zef_historie_laden(const std::string& name)
{
    // A new file object for each load, so loading touches no running state.
    return ZefHistorienDatei(zef_historie_ordner(), name).laden(gfw_time_s());
}

void zef_historie_profil_geloescht(const std::string& name)
{
    if (name.empty()) return;
    // The running state is dropped first, so no later append writes into the deleted history.
    if (laufend.datei && laufend.datei->profil() == name) laufend = Laufend();
    ZefHistorienDatei d(zef_historie_ordner(), name);
    if (!d.loeschen()) gfw_debug(0, 0, "the history of a deleted player could not be removed: %s", d.pfad().c_str());
}

void zef_historie_profil_neu(const std::string& name)
{
    if (name.empty()) return;
    ZefHistorienDatei d(zef_historie_ordner(), name);
    // A history left under this name by an earlier player is moved aside, not taken over by the
    // new one.
    if (!gfw_exists(d.pfad())) return;
    std::string neu = d.beiseite("alt");
    gfw_debug(0, 0, "a history of an earlier player named like the new one was moved to %s", neu.c_str());
}

// Drops the running file and game; the next task opens the file again.
void zef_historie_vergessen() { laufend = Laufend(); }

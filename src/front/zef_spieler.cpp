#include "zef_spieler.h"

#include "gfw_error.h"
#include "gfw_ini.h"
#include "gfw_platform.h"
#include "gfw_settings.h"
#include "zef_historie_daten.h"

#include <climits>
#include <cmath>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>
#include <vector>

Spieler gzef_aktueller_spieler;
std::map<std::string, Spieler> gzef_alle_spieler;
Spieler gzef_zweiter_spieler;
bool gzef_zweiter_spieler_wahl = false;
std::map<std::string, Unsterblicher> gzef_unsterbliche;
Unsterblicher gzef_denkmal;

int Spieler::ausruestung(int kind) const
{
    switch (kind) {
    case 0: return ruestung;
    case 1: return helm;
    case 2: return schuhe;
    case 3: return schwert;
    case 4: return handschuhe;
    case 5: return beinschienen;
    }
    gfw_assert_fail(__FILE__, __LINE__, "false");
}

int& Spieler::ausruestung_ref(int kind)
{
    switch (kind) {
    case 0: return ruestung;
    case 1: return helm;
    case 2: return schuhe;
    case 3: return schwert;
    case 4: return handschuhe;
    case 5: return beinschienen;
    }
    gfw_assert_fail(__FILE__, __LINE__, "false");
}

int Spieler::ausruestung_summe() const
{
    return ruestung + helm + schuhe + handschuhe + schwert + beinschienen;
}

int Spieler::ausruestung_max() const
{
    // a gold piece counts as 29, so one gold piece does not pull every monster towards it
    int m = 0;
    for (int k = 0; k < 6; ++k) {
        int c = ausruestung(k);
        if (c > ZEF_GOLD_AB - 1) c = ZEF_GOLD_AB - 1;
        if (k == 0 || c > m) m = c;
    }
    return m;
}

namespace {

const char* SPIELER_DATEI = "zef_spieler.ini";
const char* UNSTERBLICHE_DATEI = "zef_unsterblich.ini";

// Far above anything a child can reach, far below where sums and products of
// the games would overflow.
const int ZAEHLER_GRENZE = 1000000;

// Defined steps of each quest; a running quest outside them has no step data
// and no picture, so it cannot be carried on.
const int QUEST_SCHRITTE[7] = {3, 3, 3, 3, 3, 4, 3};

enum class Art { Zahl, Punkte, Flag, Datum };

// How a hand-edited value is brought into range on load.
enum class Bereich {
    Frei,          // kept as read
    NichtNegativ,  // 0 .. ZAEHLER_GRENZE
    Ausruestung,   // the castle and clock games may take a piece below 0 on purpose
    Level,         // below 0 means "no profile"; 0 is a level the snake game knows
};

struct Schluessel {
    const char* key;
    Art art;
    int Spieler::*zahl;
    bool Spieler::*flag;
    Bereich bereich;
    int64_t Spieler::*datum = nullptr;
};

// Keys in the order of the file.
const Schluessel SCHLUESSEL[] = {
    {"b", Art::Zahl, &Spieler::level, nullptr, Bereich::Level},
    {"c", Art::Zahl, &Spieler::gold, nullptr, Bereich::NichtNegativ},
    {"d", Art::Punkte, &Spieler::erfahrungs_punkte, nullptr, Bereich::Frei},
    {"e", Art::Zahl, &Spieler::heiltraenke, nullptr, Bereich::NichtNegativ},
    {"f", Art::Zahl, &Spieler::verzoegertraenke, nullptr, Bereich::NichtNegativ},
    {"g", Art::Zahl, &Spieler::ruestung, nullptr, Bereich::Ausruestung},
    {"h", Art::Zahl, &Spieler::helm, nullptr, Bereich::Ausruestung},
    {"i", Art::Zahl, &Spieler::schwert, nullptr, Bereich::Ausruestung},
    {"j", Art::Zahl, &Spieler::reserve_j, nullptr, Bereich::Frei},
    {"k", Art::Zahl, &Spieler::schuhe, nullptr, Bereich::Ausruestung},
    {"l", Art::Zahl, &Spieler::handschuhe, nullptr, Bereich::Ausruestung},
    {"la", Art::Zahl, &Spieler::beinschienen, nullptr, Bereich::Ausruestung},
    {"lb", Art::Flag, nullptr, &Spieler::bruch_aktiv, Bereich::Frei},
    {"m", Art::Zahl, &Spieler::ringe, nullptr, Bereich::NichtNegativ},
    {"n", Art::Zahl, &Spieler::amulette, nullptr, Bereich::NichtNegativ},
    {"y", Art::Zahl, &Spieler::armreifen, nullptr, Bereich::NichtNegativ},
    {"z", Art::Zahl, &Spieler::seil_rekord, nullptr, Bereich::NichtNegativ},
    {"o", Art::Datum, nullptr, nullptr, Bereich::Frei, &Spieler::befriedet_am},
    {"p", Art::Zahl, &Spieler::reserve_p, nullptr, Bereich::Frei},
    {"q", Art::Zahl, &Spieler::schlangen_rekord, nullptr, Bereich::NichtNegativ},
    {"r", Art::Zahl, &Spieler::juwel_rekord, nullptr, Bereich::NichtNegativ},
    {"s", Art::Zahl, &Spieler::kisten_schnitt, nullptr, Bereich::NichtNegativ},
    {"t", Art::Flag, nullptr, &Spieler::alles_gold, Bereich::Frei},
    {"u", Art::Zahl, &Spieler::laufende_quests, nullptr, Bereich::Frei},
    {"v", Art::Zahl, &Spieler::erledigte_quests, nullptr, Bereich::Frei},
    {"w", Art::Zahl, &Spieler::welten_befriedet, nullptr, Bereich::NichtNegativ},
    {"x", Art::Zahl, &Spieler::bubble_rekord, nullptr, Bereich::NichtNegativ},
    {"q1", Art::Zahl, &Spieler::traenen, nullptr, Bereich::NichtNegativ},
    {"q2", Art::Zahl, &Spieler::zauberpilze, nullptr, Bereich::NichtNegativ},
    {"q3", Art::Zahl, &Spieler::felle, nullptr, Bereich::NichtNegativ},
    {"q4", Art::Zahl, &Spieler::knochen, nullptr, Bereich::NichtNegativ},
    {"q5", Art::Zahl, &Spieler::eier, nullptr, Bereich::NichtNegativ},
    {"q7", Art::Zahl, &Spieler::sprungfedern, nullptr, Bereich::NichtNegativ},
    {"q6", Art::Zahl, &Spieler::quest_gegenstaende, nullptr, Bereich::NichtNegativ},
    // 0 when missing; the games only add it to their counters and never divide by it
    {"b1", Art::Zahl, &Spieler::tempo, nullptr, Bereich::NichtNegativ},
};

const int ANZAHL_SCHLUESSEL = static_cast<int>(std::size(SCHLUESSEL));

// The place of a key in SCHLUESSEL; -1 for a key this game does not know. The keys
// are one or two bytes, so a table over two bytes finds each with one look.
int schluessel_nummer(std::string_view key)
{
    static const std::vector<int8_t> tabelle = [] {
        std::vector<int8_t> t(1 << 16, -1);
        for (int i = 0; i < ANZAHL_SCHLUESSEL; ++i) {
            std::string_view k = SCHLUESSEL[i].key;
            t[static_cast<unsigned char>(k[0]) | (k.size() > 1 ? static_cast<unsigned char>(k[1]) << 8 : 0)] =
                static_cast<int8_t>(i);
        }
        return t;
    }();
    if (key.empty() || key.size() > 2 || (key.size() == 2 && key[1] == '\0')) return -1;
    return tabelle[static_cast<unsigned char>(key[0]) | (key.size() > 1 ? static_cast<unsigned char>(key[1]) << 8 : 0)];
}

// A mark of a file's content, so that a retirement can name the player file it was made from.
std::string inhalt_marke(std::string_view text)
{
    uint64_t h = 0x9e3779b97f4a7c15ULL ^ text.size();
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t w;
        std::memcpy(&w, text.data() + i, 8);
        h = (h ^ w) * 0xff51afd7ed558ccdULL;
        h ^= h >> 32;
    }
    for (; i < text.size(); ++i) h = (h ^ static_cast<unsigned char>(text[i])) * 0x100000001b3ULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

// What this run knows about one of the two files.
struct DateiZustand {
    std::string pfad;
    bool geladen = false;         // read completely at least once
    bool sichern_noetig = false;  // the file held more than a store keeps: copy it before replacing it
    bool veraltet = false;        // the last store failed, memory is ahead of the file
    std::string kennung;          // the file as this run last read or wrote it (gfw_file_identity)
    std::string marke;            // the mark of that content
    std::vector<std::pair<std::string, std::string>> kopf;   // keys above the first section, kept
};

DateiZustand spieler_zustand;
DateiZustand unsterbliche_zustand;

std::string spieler_pfad() { return ggfw_settings.all_users_root + SPIELER_DATEI; }
std::string unsterbliche_pfad() { return ggfw_settings.all_users_root + UNSTERBLICHE_DATEI; }

DateiZustand& zustand(DateiZustand& z, const std::string& pfad)
{
    if (z.pfad != pfad) {
        z = DateiZustand();
        z.pfad = pfad;
    }
    return z;
}

enum class Lesen { Fehlt, Gelesen, Unlesbar };

// The parser's figures (ini.stats()) tell whether the file held more than could be read.
Lesen datei_lesen(const std::string& pfad, GfwIniFile& ini, std::string& marke)
{
    ini.clear();
    marke = inhalt_marke("");
    if (!gfw_exists(pfad)) return Lesen::Fehlt;
    std::string text;
    if (!gfw_read_file(pfad, text)) return Lesen::Unlesbar;
    marke = inhalt_marke(text);
    ini.parse(std::move(text));
    if (ini.stats().repeated_sections > 0)
        gfw_debug(1, 1, "%s: %d sections appear a second time, the first is [%s]; only their first place is read",
                  pfad.c_str(), ini.stats().repeated_sections, ini.stats().first_repeated.c_str());
    return Lesen::Gelesen;
}

// Reads one section in one pass over its keys, with the defaults of a missing key;
// false when it is no profile.
bool abschnitt_lesen(const GfwIniFile& ini, const GfwIniFile::Section& abschnitt, Spieler& s, bool& korrigiert)
{
    s = Spieler();
    s.name = abschnitt.name;
    korrigiert = false;
    std::string_view werte[ANZAHL_SCHLUESSEL];
    bool da[ANZAHL_SCHLUESSEL] = {};
    int zuletzt = -1;
    for (const GfwIniFile::Entry& e : abschnitt.entries) {
        const std::string_view key = ini.text(e.key);
        const int k = schluessel_nummer(key);
        if (k < 0) {
            s.fremde.push_back({zuletzt, std::string(key), std::string(ini.text(e.value))});
            continue;
        }
        werte[k] = ini.text(e.value);
        da[k] = true;
        zuletzt = k;
    }
    for (int n = 0; n < ANZAHL_SCHLUESSEL; ++n) {
        const Schluessel& k = SCHLUESSEL[n];
        auto zahl = [&](int def) {
            int v;
            return da[n] && gfw_parse_int(werte[n], v) ? v : def;
        };
        if (k.art == Art::Flag) {
            s.*k.flag = zahl(0) != 0;
        } else if (k.art == Art::Datum) {
            int64_t v;
            s.*k.datum = da[n] && gfw_parse_int64(werte[n], v) ? v : 0;
        } else if (k.art == Art::Punkte) {
            double f;
            double d = std::trunc(da[n] && gfw_parse_float(werte[n], f) ? f : -1.0);
            if (d < 0) return false;
            // the game's rules never go past 999; more would trip the level-up check
            if (d > 999) {
                d = 999;
                korrigiert = true;
            }
            s.*k.zahl = static_cast<int>(d);
        } else {
            int v = zahl(k.bereich == Bereich::Level ? -1 : 0);
            int lo = INT_MIN, hi = INT_MAX;
            switch (k.bereich) {
            case Bereich::Frei: break;
            case Bereich::NichtNegativ: lo = 0; hi = ZAEHLER_GRENZE; break;
            case Bereich::Ausruestung: lo = -ZAEHLER_GRENZE; hi = ZAEHLER_GRENZE; break;
            case Bereich::Level:
                if (v < 0) return false;
                hi = ZAEHLER_GRENZE;
                break;
            }
            if (v < lo || v > hi) {
                v = v < lo ? lo : hi;
                korrigiert = true;
            }
            s.*k.zahl = v;
        }
    }
    // a quest that does not exist would index past the quest table
    int q = s.laufende_quests;
    if (q != -1 && (q < 0 || q / 10 > 6 || q % 10 >= QUEST_SCHRITTE[q / 10])) {
        s.laufende_quests = -1;
        korrigiert = true;
    }
    return true;
}

bool unsterblichen_lesen(const GfwIniFile& ini, const std::string& name, Unsterblicher& u)
{
    u = Unsterblicher();
    u.name = name;
    u.level = ini.get_int(name, "u1", -1);
    u.datum = ini.get_int64(name, "u2", 0);
    u.quests = ini.get_int(name, "u3", 0);
    u.spieler_datei = ini.get_string(name, "u4", "");
    // a date past 2038 that a 32-bit store turned negative is read back as the unsigned date it was
    if (u.datum < 0 && u.datum >= INT32_MIN) u.datum += INT64_C(1) << 32;
    return u.level >= 0 && u.datum >= 0;
}

void ordner_anlegen(const std::string& ordner)
{
    if (ordner.empty()) return;
    try {
        gfw_make_dirs(ordner);
    } catch (const GfwException&) {
        // the store that follows fails and says so
    }
}

// Keeps the file as it is on disk under a free name "<file>.bak", ".bak2", ...,
// so an older copy from an earlier run is never overwritten.
bool sicherung_anlegen(const std::string& pfad)
{
    if (!gfw_exists(pfad)) return true;
    std::string text;
    if (!gfw_read_file(pfad, text)) {
        gfw_debug(0, 0, "cannot copy %s, so it is not replaced; the changes stay in memory", pfad.c_str());
        return false;
    }
    std::string ziel = pfad + ".bak";
    for (int n = 2; gfw_exists(ziel) && n < 100; ++n) ziel = pfad + ".bak" + std::to_string(n);
    std::string fehler;
    if (!gfw_write_file_atomic(ziel, text, &fehler)) {
        gfw_debug(0, 0, "%s", fehler.c_str());
        gfw_debug(0, 0, "cannot copy %s, so it is not replaced; the changes stay in memory", pfad.c_str());
        return false;
    }
    gfw_debug(0, 0, "%s held more than could be read; kept a copy as %s", pfad.c_str(), ziel.c_str());
    return true;
}

bool text_speichern(DateiZustand& z, const std::string& text)
{
    ordner_anlegen(ggfw_settings.all_users_root);
    if (z.sichern_noetig) {
        if (!sicherung_anlegen(z.pfad)) {
            z.veraltet = true;
            gfw_store_result(z.pfad, false);
            return false;
        }
        z.sichern_noetig = false;
    }
    std::string fehler;
    const bool ok = gfw_write_file_atomic(z.pfad, text, &fehler);
    if (!ok) {
        gfw_debug(0, 0, "%s", fehler.c_str());
        gfw_debug(0, 0, "%s was not stored; the previous file is kept and the changes stay in memory", z.pfad.c_str());
    } else {
        z.marke = inhalt_marke(text);
        z.kennung = gfw_file_identity(z.pfad);
    }
    z.veraltet = !ok;
    gfw_store_result(z.pfad, ok);
    return ok;
}

// The text of the player file in the ini form the reader takes: the kept keys above
// the first section, then one section per profile, its known keys in file order and
// the unknown ones after the key they followed.
std::string spieler_text(const DateiZustand& z)
{
    std::string text;
    text.reserve(gzef_alle_spieler.size() * 320 + 64);
    auto zeile = [&text](std::string_view key, std::string_view wert) {
        text.append(key).append(" = ", 3).append(wert).append(1, '\n');
    };
    for (const auto& k : z.kopf) zeile(k.first, k.second);
    for (const auto& e : gzef_alle_spieler) {
        const Spieler& s = e.second;
        if (!GfwIniFile::writable_section_name(e.first)) {
            gfw_debug(0, 0, "a player name that the file cannot hold is not stored (%zu bytes)", e.first.size());
            continue;
        }
        if (!text.empty()) text += '\n';
        text.append(1, '[').append(e.first).append("]\n", 2);
        auto fremde_nach = [&](int n) {
            for (const ZefFremderSchluessel& f : s.fremde)
                if (f.nach == n) zeile(f.key, f.value);
        };
        fremde_nach(-1);
        for (int n = 0; n < ANZAHL_SCHLUESSEL; ++n) {
            const Schluessel& k = SCHLUESSEL[n];
            char buf[32];
            char* ende = buf;
            if (k.art == Art::Flag) *ende++ = s.*k.flag ? '1' : '0';
            else if (k.art == Art::Datum) ende = std::to_chars(buf, buf + sizeof buf, s.*k.datum).ptr;
            else ende = std::to_chars(buf, buf + sizeof buf, s.*k.zahl).ptr;
            // the points are whole, so the six decimals are always zeros; no locale can turn the dot into a comma
            if (k.art == Art::Punkte) ende = std::copy_n(".000000", 7, ende);
            zeile(k.key, std::string_view(buf, static_cast<size_t>(ende - buf)));
            if (!s.fremde.empty()) fremde_nach(n);
        }
    }
    // the reader takes a mark at the start for the file's own and drops it
    if (text.compare(0, 3, "\xef\xbb\xbf") == 0) text.insert(0, "\xef\xbb\xbf");
    return text;
}

void spieler_datei_schreiben()
{
    DateiZustand& z = zustand(spieler_zustand, spieler_pfad());
    text_speichern(z, spieler_text(z));
}

bool unsterbliche_datei_schreiben()
{
    DateiZustand& z = zustand(unsterbliche_zustand, unsterbliche_pfad());
    GfwIniFile ini;
    for (const auto& e : gzef_unsterbliche) {
        if (!GfwIniFile::writable_section_name(e.first)) {
            gfw_debug(0, 0, "a hall-of-fame name that the file cannot hold is not stored (%zu bytes)", e.first.size());
            continue;
        }
        ini.set(e.first, "u1", std::to_string(e.second.level));
        ini.set(e.first, "u2", std::to_string(e.second.datum));
        ini.set(e.first, "u3", std::to_string(e.second.quests));
        if (!e.second.spieler_datei.empty()) ini.set(e.first, "u4", e.second.spieler_datei);
    }
    return text_speichern(z, ini.serialize());
}

// Retiring writes the hall of fame first and the player file second. A kill between
// the two leaves the player in both files; such a profile is known by the retirement's
// own record: its hall-of-fame entry names the player file it was made from, and the
// player file is still that very file. Dates are not compared: the clock that dates a
// retirement and the one that dates a file may disagree by a moment, and a date in a
// hand-edited file proves nothing.
class Ruhestand {
public:
    explicit Ruhestand(const std::string& spieler_marke) : marke(spieler_marke)
    {
        if (!halle.load(unsterbliche_pfad())) halle.clear();
    }
    bool zurueckgetreten(const Spieler& s) const
    {
        Unsterblicher u;
        if (!halle.has_section(s.name) || !unsterblichen_lesen(halle, s.name, u)) return false;
        return !u.spieler_datei.empty() && u.spieler_datei == marke;
    }

private:
    GfwIniFile halle;
    std::string marke;
};

void ueber_ruhestand_berichten(const std::string& name)
{
    gfw_debug(0, 0, "player %s retired into the hall of fame before the player file was stored; the profile is left out",
              name.c_str());
}

// Every store rewrites the whole file from memory: if the file was never read in
// this run, the profiles in it would be lost, so read it first (memory wins).
void spieler_erst_laden()
{
    if (!zustand(spieler_zustand, spieler_pfad()).geladen) spieler_laden();
}

void unsterbliche_erst_laden()
{
    if (!zustand(unsterbliche_zustand, unsterbliche_pfad()).geladen) unsterbliche_laden();
}

// A store writes what memory holds. When that is less than was read (a section that is
// no profile, a broken line, a comment, a value brought into range, a profile left out,
// a key the hall of fame does not know), the file is copied before it is replaced.
void ueber_verluste_berichten(DateiZustand& z, const GfwIniParseStats& st, int gelesen, int geaendert)
{
    if (gelesen >= st.header_lines && st.unusable_lines == 0 && st.comment_lines == 0 && geaendert == 0) return;
    gfw_debug(0, 0, "%s: %d of %d sections read, %d broken lines, %d comments, %d entries changed or left out; "
              "a copy is kept before it is replaced",
              z.pfad.c_str(), gelesen, st.header_lines, st.unusable_lines, st.comment_lines, geaendert);
    z.sichern_noetig = true;
}

}

void spieler_laden()
{
    DateiZustand& z = zustand(spieler_zustand, spieler_pfad());
    // Every store of this run rewrites the file from memory, and loading adds only names
    // memory lacks: while the file is as this run last read or wrote it, memory holds all
    // of it, and the menus that ask again do not read it again.
    const std::string kennung = gfw_file_identity(z.pfad);
    if (z.geladen && kennung == z.kennung) return;
    GfwIniFile ini;
    std::string marke;
    Lesen l = datei_lesen(z.pfad, ini, marke);
    if (l == Lesen::Unlesbar) {
        gfw_debug(0, 0, "cannot read %s; going on with the profiles in memory", z.pfad.c_str());
        z.sichern_noetig = true;
        return;
    }
    Ruhestand ruhestand(marke);
    int gelesen = 0, geaendert = 0;
    z.kopf.clear();
    for (const GfwIniFile::Section& a : ini.all_sections()) {
        if (a.name.empty()) {
            for (const GfwIniFile::Entry& e : a.entries) z.kopf.emplace_back(ini.text(e.key), ini.text(e.value));
            continue;
        }
        Spieler s;
        bool korrigiert;
        if (!abschnitt_lesen(ini, a, s, korrigiert)) continue;
        ++gelesen;
        if (ruhestand.zurueckgetreten(s)) {
            ueber_ruhestand_berichten(a.name);
            ++geaendert;
            continue;
        }
        if (gzef_alle_spieler.emplace(a.name, std::move(s)).second && korrigiert) {
            gfw_debug(0, 0, "player %s: values out of range were corrected", a.name.c_str());
            ++geaendert;
        }
    }
    ueber_verluste_berichten(z, ini.stats(), gelesen, geaendert);
    z.geladen = true;
    z.kennung = kennung;
    z.marke = marke;
}

void aktuellen_spieler_laden()
{
    GfwIniFile user;
    if (!user.load(ggfw_settings.user_ini_path()))
        gfw_debug(0, 0, "cannot read %s", ggfw_settings.user_ini_path().c_str());
    std::string name = user.get_string("aktuell", "spieler", "");
    if (name.empty()) return;
    // the profile comes from memory, which holds the file after one read (and is ahead
    // of it after a failed store)
    spieler_laden();
    auto it = gzef_alle_spieler.find(name);
    if (it != gzef_alle_spieler.end()) gzef_aktueller_spieler = it->second;
    else gzef_aktueller_spieler = Spieler();   // no such profile: nobody is chosen
}

void aktuellen_namen_speichern()
{
    std::string pfad = ggfw_settings.user_ini_path();
    GfwIniFile user;
    // rewriting a user ini that could not be read would drop the other settings in it
    if (!user.load(pfad)) {
        gfw_debug(0, 0, "cannot read %s; the current player is not remembered", pfad.c_str());
        gfw_store_result(pfad, false);
        return;
    }
    user.set("aktuell", "spieler", gzef_aktueller_spieler.name);
    ordner_anlegen(ggfw_settings.user_root);
    std::string fehler;
    const bool ok = user.save(pfad, &fehler);
    if (!ok) gfw_debug(0, 0, "%s", fehler.c_str());
    gfw_store_result(pfad, ok);
}

namespace {
void profil_speichern(Spieler& s)
{
    s.alles_gold = s.ruestung >= ZEF_GOLD_AB && s.helm >= ZEF_GOLD_AB && s.schwert >= ZEF_GOLD_AB &&
                   s.schuhe >= ZEF_GOLD_AB && s.handschuhe >= ZEF_GOLD_AB;
    if (s.name.empty()) return;   // nobody chosen: there is no profile to store
    spieler_erst_laden();
    gzef_alle_spieler.erase(s.name);
    gzef_alle_spieler.emplace(s.name, s);
    spieler_datei_schreiben();
}
}

void spieler_speichern() { profil_speichern(gzef_aktueller_spieler); }

void zweiten_spieler_speichern()
{
    // the same child cannot play against itself; its one profile is the current one
    if (gzef_zweiter_spieler.name == gzef_aktueller_spieler.name) return;
    profil_speichern(gzef_zweiter_spieler);
}

void spieler_anlegen(const std::string& name)
{
    spieler_erst_laden();
    zef_historie_profil_neu(name);
    Spieler s;
    s.name = name;
    if (gzef_zweiter_spieler_wahl) gzef_zweiter_spieler = s;
    else gzef_aktueller_spieler = s;
    gzef_alle_spieler.emplace(name, s);
    if (!gzef_zweiter_spieler_wahl) aktuellen_namen_speichern();
    spieler_datei_schreiben();
}

void spieler_loeschen()
{
    spieler_erst_laden();
    const std::string name = gzef_aktueller_spieler.name;
    gzef_alle_spieler.erase(name);
    gzef_aktueller_spieler = Spieler();
    aktuellen_namen_speichern();
    spieler_datei_schreiben();
    // while the profile is still in the file, so is its history
    if (zef_spieler_datei_aktuell()) zef_historie_profil_geloescht(name);
}

void unsterblich_machen()
{
    const Spieler& s = gzef_aktueller_spieler;
    if (s.name.empty()) return;   // nobody chosen
    spieler_erst_laden();
    // an older entry of the same name must win, so the file is read before the insert
    unsterbliche_erst_laden();
    Unsterblicher u;
    u.name = s.name;
    u.level = s.level;
    u.datum = gfw_time_s();
    u.quests = s.erledigte_quests;
    u.spieler_datei = zustand(spieler_zustand, spieler_pfad()).marke;
    const Unsterblicher altes_denkmal = gzef_denkmal;
    gzef_denkmal = u;
    const bool neu = gzef_unsterbliche.emplace(u.name, u).second;
    if (!unsterbliche_datei_schreiben()) {
        // without the hall of fame on disk the profile is the only trace of the player: keep it
        if (neu) gzef_unsterbliche.erase(u.name);
        gzef_denkmal = altes_denkmal;
        return;
    }
    gzef_alle_spieler.erase(s.name);
    gzef_aktueller_spieler = Spieler();
    aktuellen_namen_speichern();
    spieler_datei_schreiben();
}

void unsterbliche_laden()
{
    DateiZustand& z = zustand(unsterbliche_zustand, unsterbliche_pfad());
    GfwIniFile ini;
    std::string marke;
    Lesen l = datei_lesen(z.pfad, ini, marke);
    if (l == Lesen::Unlesbar) {
        gfw_debug(0, 0, "cannot read %s; going on with the hall of fame in memory", z.pfad.c_str());
        z.sichern_noetig = true;
        return;
    }
    int gelesen = 0, fremde = 0;
    for (const GfwIniFile::Section& a : ini.all_sections()) {
        // the hall of fame is small and rewritten from memory: keys it does not know go into the copy
        for (const GfwIniFile::Entry& e : a.entries) {
            const std::string_view k = ini.text(e.key);
            if (a.name.empty() || (k != "u1" && k != "u2" && k != "u3" && k != "u4")) ++fremde;
        }
        Unsterblicher u;
        if (a.name.empty() || !unsterblichen_lesen(ini, a.name, u)) continue;
        ++gelesen;
        gzef_unsterbliche.emplace(a.name, u);
    }
    ueber_verluste_berichten(z, ini.stats(), gelesen, fremde);
    z.geladen = true;
}

void unsterbliche_speichern()
{
    // the hall of fame only grows: entries of the file missing in memory are kept
    unsterbliche_erst_laden();
    unsterbliche_datei_schreiben();
}

bool level_aufstieg()
{
    Spieler& s = gzef_aktueller_spieler;
    if (s.erfahrungs_punkte < 300) return false;
    GFW_ASSERT(gzef_aktueller_spieler.erfahrungs_punkte<1000);
    s.level += 1;
    s.erfahrungs_punkte -= 300;
    return true;
}

bool zef_spieler_datei_aktuell() { return !zustand(spieler_zustand, spieler_pfad()).veraltet; }

void zef_spieler_dateien_vergessen()
{
    spieler_zustand = DateiZustand();
    unsterbliche_zustand = DateiZustand();
}

namespace {
// Decodes one UTF-8 sequence at i; false for anything that is not well-formed
// (overlong forms, surrogates, past U+10FFFF, cut off).
bool utf8_zeichen(const std::string& s, size_t& i, unsigned& cp)
{
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n;
    unsigned min;
    if (c < 0x80) { cp = c; ++i; return true; }
    if (c >= 0xC2 && c <= 0xDF) { n = 1; cp = c & 0x1F; min = 0x80; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 2; cp = c & 0x0F; min = 0x800; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 3; cp = c & 0x07; min = 0x10000; }
    else return false;
    if (i + n >= s.size()) return false;
    for (int k = 1; k <= n; ++k) {
        unsigned char f = static_cast<unsigned char>(s[i + k]);
        if ((f & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (f & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n + 1;
    return true;
}

bool ist_leerzeichen(unsigned cp)
{
    return cp == 0x20 || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x202F ||
           cp == 0x205F || cp == 0x3000 || cp == 0xFEFF;
}
}

int zef_name_pruefen(const std::string& name, int max_breite_px, const std::function<int(const std::string&)>& breite)
{
    if (name.empty()) return ZEF_NAME_LEER;
    std::vector<unsigned> zeichen;
    for (size_t i = 0; i < name.size();) {
        unsigned cp;
        if (!utf8_zeichen(name, i, cp)) return ZEF_NAME_KEIN_UTF8;
        zeichen.push_back(cp);
    }
    for (unsigned cp : zeichen)
        if (cp == '\n' || cp == '\r' || cp == 0x85 || cp == 0x2028 || cp == 0x2029) return ZEF_NAME_ZEILENUMBRUCH;
    for (unsigned cp : zeichen)
        if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return ZEF_NAME_STEUERZEICHEN;
    for (unsigned cp : zeichen)
        if (cp == '[' || cp == ']') return ZEF_NAME_KLAMMER;
    // The keyboard hands on only the first 65 536 characters and types '^' for any
    // other (an emoji, say), and the font has none of them: such a name would be
    // stored as something else than what was typed.
    for (unsigned cp : zeichen)
        if (cp == '^' || cp > 0xFFFF) return ZEF_NAME_ZEICHEN;
    if (zeichen.front() == '#') return ZEF_NAME_RAUTE;
    if (ist_leerzeichen(zeichen.front()) || ist_leerzeichen(zeichen.back())) return ZEF_NAME_RAND_LEER;
    if (breite && max_breite_px > 0 && breite(name) > max_breite_px) return ZEF_NAME_ZU_LANG;
    return ZEF_NAME_OK;
}

bool zef_einzige_instanz()
{
    // asking twice in one process must not make it lock itself out
    static std::string gehalten;
    std::string pfad = ggfw_settings.all_users_root + "zef.lock";
    if (gehalten == pfad) return true;
    ordner_anlegen(ggfw_settings.all_users_root);
    if (!gfw_lock_single_instance(pfad)) return false;
    gehalten = pfad;
    return true;
}

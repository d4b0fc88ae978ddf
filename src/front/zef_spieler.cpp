#include "zef_spieler.h"

#include "gfw_error.h"
#include "gfw_ini.h"
#include "gfw_platform.h"
#include "gfw_settings.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <iterator>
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

// What this run knows about one of the two files.
struct DateiZustand {
    std::string pfad;
    bool geladen = false;         // read completely at least once
    bool sichern_noetig = false;  // the file held more than could be read: copy it before replacing it
    bool veraltet = false;        // the last store failed, memory is ahead of the file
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

// abschnitte counts the section headers of the file and kaputt the lines the reader
// could not use, so that a file that reads as less than it holds is noticed.
Lesen datei_lesen(const std::string& pfad, GfwIniFile& ini, int& abschnitte, int& kaputt)
{
    ini.clear();
    abschnitte = kaputt = 0;
    if (!gfw_exists(pfad)) return Lesen::Fehlt;
    if (!ini.load(pfad)) return Lesen::Unlesbar;
    abschnitte = ini.stats().header_lines;
    kaputt = ini.stats().unusable_lines;
    return Lesen::Gelesen;
}

// Reads one section with the defaults of a missing key; false when it is no profile.
bool abschnitt_lesen(const GfwIniFile& ini, const std::string& name, Spieler& s, bool& korrigiert)
{
    s = Spieler();
    s.name = name;
    korrigiert = false;
    const GfwIniFile::Section* abschnitt = ini.section(name);
    if (!abschnitt) return false;
    for (const Schluessel& k : SCHLUESSEL) {
        if (k.art == Art::Flag) {
            s.*k.flag = ini.get_int(*abschnitt, k.key, 0) != 0;
        } else if (k.art == Art::Datum) {
            s.*k.datum = ini.get_int64(*abschnitt, k.key, 0);
        } else if (k.art == Art::Punkte) {
            double d = std::trunc(ini.get_float(*abschnitt, k.key, -1.0));
            if (d < 0) return false;
            // the game's rules never go past 999; more would trip the level-up check
            if (d > 999) {
                d = 999;
                korrigiert = true;
            }
            s.*k.zahl = static_cast<int>(d);
        } else {
            int v = ini.get_int(*abschnitt, k.key, k.bereich == Bereich::Level ? -1 : 0);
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

bool ini_speichern(DateiZustand& z, const GfwIniFile& ini)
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
    const bool ok = ini.save(z.pfad, &fehler);
    if (!ok) {
        gfw_debug(0, 0, "%s", fehler.c_str());
        gfw_debug(0, 0, "%s was not stored; the previous file is kept and the changes stay in memory", z.pfad.c_str());
    }
    z.veraltet = !ok;
    gfw_store_result(z.pfad, ok);
    return ok;
}

void spieler_datei_schreiben()
{
    DateiZustand& z = zustand(spieler_zustand, spieler_pfad());
    GfwIniFile ini;
    for (const auto& e : gzef_alle_spieler) {
        const Spieler& s = e.second;
        if (!GfwIniFile::writable_section_name(e.first)) {
            gfw_debug(0, 0, "a player name that the file cannot hold is not stored (%zu bytes)", e.first.size());
            continue;
        }
        GfwIniFile::Section& abschnitt = ini.add_section(e.first);
        abschnitt.entries.reserve(std::size(SCHLUESSEL));
        for (const Schluessel& k : SCHLUESSEL) {
            // the points are whole, so the six decimals are always zeros; no locale can turn the dot into a comma
            if (k.art == Art::Flag) ini.set(abschnitt, k.key, s.*k.flag ? "1" : "0");
            else if (k.art == Art::Datum) ini.set(abschnitt, k.key, std::to_string(s.*k.datum));
            else if (k.art == Art::Punkte) ini.set(abschnitt, k.key, std::to_string(s.*k.zahl) + ".000000");
            else ini.set(abschnitt, k.key, std::to_string(s.*k.zahl));
        }
    }
    ini_speichern(z, ini);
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
    }
    return ini_speichern(z, ini);
}

// Retiring writes the hall of fame first and the player file second. A kill between
// the two leaves the player in both files; such a profile is known by a hall-of-fame
// entry of the same name and level that is not older than the player file's last
// store, and it is left out when the file is read.
class Ruhestand {
public:
    explicit Ruhestand(const std::string& spieler_datei) : datei_zeit(gfw_mtime_s(spieler_datei))
    {
        if (!halle.load(unsterbliche_pfad())) halle.clear();
    }
    bool zurueckgetreten(const Spieler& s) const
    {
        Unsterblicher u;
        if (datei_zeit < 0 || !halle.has_section(s.name) || !unsterblichen_lesen(halle, s.name, u)) return false;
        return u.level == s.level && u.datum >= datei_zeit;
    }

private:
    GfwIniFile halle;
    int64_t datei_zeit;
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

void ueber_fehlende_abschnitte_berichten(DateiZustand& z, int gelesen, int abschnitte, int kaputt)
{
    if (gelesen >= abschnitte && kaputt == 0) return;
    gfw_debug(0, 0, "%s: %d of %d sections read, %d broken lines; a copy is kept before it is replaced",
              z.pfad.c_str(), gelesen, abschnitte, kaputt);
    z.sichern_noetig = true;
}

}

void spieler_laden()
{
    DateiZustand& z = zustand(spieler_zustand, spieler_pfad());
    GfwIniFile ini;
    int abschnitte, kaputt;
    Lesen l = datei_lesen(z.pfad, ini, abschnitte, kaputt);
    if (l == Lesen::Unlesbar) {
        gfw_debug(0, 0, "cannot read %s; going on with the profiles in memory", z.pfad.c_str());
        z.sichern_noetig = true;
        return;
    }
    Ruhestand ruhestand(z.pfad);
    int gelesen = 0;
    for (const std::string& name : ini.sections()) {
        Spieler s;
        bool korrigiert;
        if (!abschnitt_lesen(ini, name, s, korrigiert)) continue;
        ++gelesen;
        if (ruhestand.zurueckgetreten(s)) {
            ueber_ruhestand_berichten(name);
            continue;
        }
        if (gzef_alle_spieler.emplace(name, s).second && korrigiert)
            gfw_debug(0, 0, "player %s: values out of range were corrected", name.c_str());
    }
    ueber_fehlende_abschnitte_berichten(z, gelesen, abschnitte, kaputt);
    z.geladen = true;
}

void aktuellen_spieler_laden()
{
    GfwIniFile user;
    if (!user.load(ggfw_settings.user_ini_path()))
        gfw_debug(0, 0, "cannot read %s", ggfw_settings.user_ini_path().c_str());
    std::string name = user.get_string("aktuell", "spieler", "");
    if (name.empty()) return;

    DateiZustand& z = zustand(spieler_zustand, spieler_pfad());
    auto im_speicher = gzef_alle_spieler.find(name);
    GfwIniFile ini;
    int abschnitte, kaputt;
    // after a failed store the file is behind: take the newer profile from memory
    if (z.veraltet && im_speicher != gzef_alle_spieler.end()) {
        gzef_aktueller_spieler = im_speicher->second;
        return;
    }
    if (datei_lesen(z.pfad, ini, abschnitte, kaputt) == Lesen::Unlesbar) {
        gfw_debug(0, 0, "cannot read %s", z.pfad.c_str());
        z.sichern_noetig = true;
        if (im_speicher != gzef_alle_spieler.end()) gzef_aktueller_spieler = im_speicher->second;
        else gzef_aktueller_spieler = Spieler();
        return;
    }
    Spieler s;
    bool korrigiert;
    if (ini.has_section(name) && abschnitt_lesen(ini, name, s, korrigiert) && !Ruhestand(z.pfad).zurueckgetreten(s))
        gzef_aktueller_spieler = s;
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
    Spieler s;
    s.name = name;
    if (gzef_zweiter_spieler_wahl) gzef_zweiter_spieler = s;
    else gzef_aktueller_spieler = s;
    gzef_alle_spieler.emplace(name, s);
    if (!gzef_zweiter_spieler_wahl) aktuellen_namen_speichern();
    spieler_datei_schreiben();
}

void spieler_loeschen(const std::string& name)
{
    spieler_erst_laden();
    gzef_alle_spieler.erase(name);
    if (name == gzef_aktueller_spieler.name) {
        gzef_aktueller_spieler = Spieler();
        aktuellen_namen_speichern();
    }
    spieler_datei_schreiben();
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
    int abschnitte, kaputt;
    Lesen l = datei_lesen(z.pfad, ini, abschnitte, kaputt);
    if (l == Lesen::Unlesbar) {
        gfw_debug(0, 0, "cannot read %s; going on with the hall of fame in memory", z.pfad.c_str());
        z.sichern_noetig = true;
        return;
    }
    int gelesen = 0;
    for (const std::string& name : ini.sections()) {
        Unsterblicher u;
        if (!unsterblichen_lesen(ini, name, u)) continue;
        ++gelesen;
        gzef_unsterbliche.emplace(name, u);
    }
    ueber_fehlende_abschnitte_berichten(z, gelesen, abschnitte, kaputt);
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

#ifndef ZEF_SPIELER_H
#define ZEF_SPIELER_H

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// A key of a profile that this game does not know (written by a later version, or by
// hand). It stays with the profile and is written back after the known key it followed:
// nach is that key's place in the file's key order, -1 before all of them.
struct ZefFremderSchluessel {
    int nach;
    std::string key;
    std::string value;
};

// One child's profile. Field order is the order of the player file.
struct Spieler {
    std::string name;
    int level = 1;
    int gold = 0;
    int erfahrungs_punkte = 0;
    int heiltraenke = 0;
    int verzoegertraenke = 0;
    int ruestung = 0;
    int helm = 0;
    int schwert = 0;
    int reserve_j = 0;
    int schuhe = 0;
    int handschuhe = 0;
    int beinschienen = 0;
    bool bruch_aktiv = false;
    int ringe = 0;
    int amulette = 0;
    int armreifen = 0;
    int seil_rekord = 0;
    int reserve_p = 0;
    int schlangen_rekord = 0;
    int juwel_rekord = 0;
    int kisten_schnitt = 0;
    int64_t befriedet_am = 0;   // calendar seconds; 64 bits, so dates after 2038 stay
    bool alles_gold = false;
    int laufende_quests = -1;
    int erledigte_quests = 0;
    int welten_befriedet = 0;
    int bubble_rekord = 0;
    int traenen = 0;
    int zauberpilze = 0;
    int knochen = 0;
    int felle = 0;
    int eier = 0;
    int sprungfedern = 0;
    int quest_gegenstaende = 0;
    int tempo = 10;
    std::vector<ZefFremderSchluessel> fremde;

    // equipment kinds: 0 ruestung, 1 helm, 2 schuhe, 3 schwert, 4 handschuhe, 5 beinschienen
    int ausruestung(int kind) const;
    int& ausruestung_ref(int kind);
    int ausruestung_summe() const;
    int ausruestung_max() const;
};

static const int ZEF_GOLD_AB = 30;   // a counter from here on is the gold piece

struct Unsterblicher {
    std::string name;
    int level = 0;
    int64_t datum = 0;   // calendar seconds of the retirement
    int quests = 0;
    // The retirement's own record (key u4): a mark of the player file that still held the
    // profile. While the player file is still that very file, the store that removes the
    // profile did not happen, and the profile is left out when it is read. Empty when unknown.
    std::string spieler_datei;
};

extern Spieler gzef_aktueller_spieler;
extern std::map<std::string, Spieler> gzef_alle_spieler;
extern Spieler gzef_zweiter_spieler;
extern bool gzef_zweiter_spieler_wahl;
extern std::map<std::string, Unsterblicher> gzef_unsterbliche;
extern Unsterblicher gzef_denkmal;

void spieler_laden();
void aktuellen_spieler_laden();
void aktuellen_namen_speichern();
void spieler_speichern();
// Stores the second player of a two-player game under its own name.
void zweiten_spieler_speichern();
void spieler_anlegen(const std::string& name);
void spieler_loeschen();
void unsterblich_machen();
void unsterbliche_laden();
void unsterbliche_speichern();
bool level_aufstieg();

// False after a store of the player file failed, until a later store succeeds;
// the profiles are then only in memory.
bool zef_spieler_datei_aktuell();
// Forgets what this run learned about the two files (read yet, copy needed);
// the next operation starts as on a fresh program start. For tests.
void zef_spieler_dateien_vergessen();

// Why a typed name is refused; ZEF_NAME_OK when it may be used.
enum ZefNameGrund {
    ZEF_NAME_OK = 0,
    ZEF_NAME_LEER,             // empty
    ZEF_NAME_KEIN_UTF8,        // not valid UTF-8
    ZEF_NAME_ZEILENUMBRUCH,    // a line break
    ZEF_NAME_STEUERZEICHEN,    // another control character
    ZEF_NAME_KLAMMER,          // '[' or ']'
    ZEF_NAME_RAUTE,            // starts with '#'
    ZEF_NAME_RAND_LEER,        // starts or ends with a blank
    ZEF_NAME_ZU_LANG,          // wider than max_breite_px
    ZEF_NAME_ZEICHEN,          // a character the keyboard or the font cannot carry whole
};

// Checks a new player name. breite measures a text in pixels in the font of the
// name label; without it (or with max_breite_px <= 0) the width is not checked.
int zef_name_pruefen(const std::string& name, int max_breite_px,
                     const std::function<int(const std::string&)>& breite);

// Holds the game's lock in the all-users folder; false when another copy runs.
bool zef_einzige_instanz();

#endif

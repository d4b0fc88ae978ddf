#ifndef ZEF_KARTE_H
#define ZEF_KARTE_H

// The world map model: a 25 x 14 grid of tiles, the player's
// position, walking, revealing, loot, door and key, broken objects, the snake and
// the end gate. Pure rules: no screen, no pictures, no texts.

#include "zef_feld.h"
#include "zef_richtung.h"
#include "zef_zufall.h"

#include <cstdint>
#include <vector>

constexpr int AnzahlSpalten = 25;   // columns i = 0..24
constexpr int AnzahlZeilen = 14;    // rows j = 0..13

// Contents of a tile (Kachel::kain).
enum Kachelinhalt : int {
    Gegraben = 0,            // dug floor while generating; never left in a finished world
    SpielerFeld = 1,         // the tile the player stands on
    Tuer = 2,                // the door between the two rooms
    TorZu = 3,               // the closed end gate
    TorAuf = 4,              // the open end gate
    TuerWeg = 5,             // path being laid while generating; never left in a finished world
    Boden = 6,               // floor
    Wand = 7,                // wall
    Gelaende = 8,            // undug ground, first terrain picture
    Gelaende1 = 9,           // undug ground, second terrain picture
    Denkmal = 10,            // monument of a hall-of-fame player
    MonsterBurg = 11,        // castle game
    MonsterLab = 12,         // divisor labyrinth game
    MonsterWall = 13,        // wall game
    MonsterPilz = 14,        // mushroom game
    MonsterClock = 15,       // clock game
    MonsterClock2 = 16,      // clock maze game
    MonsterBruch = 17,       // fraction game
    Truhe = 18,              // left half of a chest
    TruheKaputt = 19,        // left half of a broken chest
    TruheRechts = 20,        // right half of a chest
    TruheRechtsKaputt = 21,  // right half of a broken chest
    SchlangeSchlaeft = 22,   // top-left tile of the sleeping snake (2 x 2)
    SchlangeWach = 23,       // top-left tile of the awake snake
    SchlangeKoerper = 24,    // the other three tiles of the snake
    Sack = 25,
    SackKaputt = 26,
    Fass = 27,
    FassKaputt = 28,
    Beute = 30               // loot lies here (see WeltKarte::beute)
};

// Item kinds of the loot list. (The tile code 30 is called Beute, so the item
// kinds carry the prefix Beute instead of sharing the name.)
enum BeuteCode : int {
    BeuteKeine = 0,            // what beute_an() answers for a tile without loot
    BeuteVerzoegertrank = 1,   // verzoegertraenke + 1
    BeuteHeiltrank = 2,        // heiltraenke + 1
    BeuteQuestRolle = 3,       // a new quest starts
    BeuteQuestObjekt = 4,      // quest_gegenstaende + 1
    BeuteFell = 5,             // felle + 1
    BeuteTraene = 6,           // traenen + 1
    BeuteKnochen = 7,          // knochen + 1
    BeuteZauberpilz = 8,       // zauberpilze + 1
    BeuteEi = 9,               // eier + 1
    BeuteSprungfeder = 10,     // sprungfedern + 1
    BeuteGold = 18,            // gold + 1
    BeuteSchluessel = 19       // the map's schluessel becomes true
};

// A tile position: column i, row j. (-1, -1) means no position.
struct KartenPos {
    int16_t i = 0;
    int16_t j = 0;

    KartenPos() = default;
    KartenPos(int spalte, int zeile) : i(static_cast<int16_t>(spalte)), j(static_cast<int16_t>(zeile)) {}
    static KartenPos keine() { return KartenPos(-1, -1); }

    bool operator==(const KartenPos& o) const { return i == o.i && j == o.j; }
    bool operator!=(const KartenPos& o) const { return !(*this == o); }
    // Column first, then row: the order of the generator's tile set.
    bool operator<(const KartenPos& o) const { return i < o.i || (i == o.i && j < o.j); }
};

struct Kachel {
    int kain = 0;          // Kachelinhalt
    int zaehler = 0;       // kept by a mini-game for the monster here (labyrinth game)
    int stufe = -1;        // level kept by a mini-game, -1 = none (labyrinth game)
    bool sichtbar = true;  // revealed, so the map widget draws it
};

struct BeuteEintrag {
    KartenPos pos;
    int code = BeuteKeine;   // BeuteCode
};

class WeltKarte {
public:
    WeltKarte();

    // Prepares an empty world; draws the player's row (one draw).
    void zuruecksetzen();

    int inhalt(const KartenPos& p) const { return kachelinhalt(p.i, p.j).kain; }
    int inhalt(int i, int j) const { return kachelinhalt(i, j).kain; }
    void setze_inhalt(const KartenPos& p, int code) { kachelinhalt(p.i, p.j).kain = code; }
    void setze_inhalt(int i, int j, int code) { kachelinhalt(i, j).kain = code; }
    bool ist_sichtbar(int i, int j) const { return kachelinhalt(i, j).sichtbar; }

    // One step (Richtung); answers the reported code, Boden (6) when nothing happens.
    int gehe(int richtung);
    // The code that walking against a tile of content kain reports.
    static int gemeldeter_inhalt(int kain);

    bool hat_schluessel() const { return schluessel; }
    void schluessel_abgeben() { schluessel = false; }

    // After a lost object game, when a broken object has waited long enough, and to open the door.
    void objekt_nach_spiel();

    // First loot entry at p, BeuteKeine (0) when there is none.
    int beute_an(const KartenPos& p) const;
    // The loot rule: the tile becomes loot; draws in its fixed order.
    void beute_fallen_lassen(const KartenPos& p);
    // Loot after a won encounter at ziel (two pieces for a chest).
    void sieg_beute();
    // Last monster of the first room: reveal the first room, key at ziel.
    void schluessel_fallen_lassen();
    // Last monster of the second room: reveal everything, wake the snake.
    void schlange_wecken();
    // Snake beaten: three pieces of loot and the closed gate.
    void schlange_besiegt();

    int zaehler_am_ziel() const { return kachelinhalt(ziel.i, ziel.j).zaehler; }
    int stufe_am_ziel() const { return kachelinhalt(ziel.i, ziel.j).stufe; }
    void am_ziel_merken(int plus, int neue_stufe);

    // The fields, public: the generator builds through them
    // and the widget reads them.
    KartenPos pos;                   // the player's tile
    KartenPos tor;                   // where the end gate stands once the snake is beaten
    KartenPos ziel;                  // the tile last walked against
    KartenPos kaputt;                // a broken object waiting to be cleared, (-1, -1) = none
    bool schluessel = false;         // the player carries the door key
    Feld2D<Kachel> kachelinhalt;     // 25 x 14 tiles
    std::vector<BeuteEintrag> beute; // loot lying on tiles of content Beute, in drop order
    bool quest_vergeben = false;     // a quest scroll has been dropped in this program run
    int beute_rest = -1;             // pick-ups left until the end gate opens

private:
    void aufdecken_um(const KartenPos& mitte);
    void beute_aufheben(const KartenPos& p);
};

extern WeltKarte gzef_karte;

// The code that walking reported before the adventure screen opened the running
// encounter (set by the adventure screen; read by the loot rule, which changes it for fraction monsters).
extern int gzef_letzter_kachelinhalt;

// Starts a quest when a quest scroll is picked up. The quest module sets it to
// quest_starten at start-up; while it is unset a scroll is only removed.
extern void (*gzef_quest_starten)();

#endif

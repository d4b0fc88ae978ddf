#ifndef ZEF_WALL_REGELN_H
#define ZEF_WALL_REGELN_H

// The number wall's rules: a triangle of bricks in which every brick below the first
// row holds the sum (plus wall) or the difference (minus wall) of the two bricks above
// it. Some bricks are given, the child fills the others. The wall monster, the
// glupsch, peeks out of the bricks now and then. No window and no clock of its own:
// the caller hands in the time and the child's numbers.

#include "zef_aufgabe.h"
#include "zef_ergebnis.h"

#include <vector>

// The wall itself, a plain value.
class ZahlenMauer {
public:
    static constexpr int MaxGroesse = 7;

    // First the kind (one draw), then the first row from left to right.
    void bauen(int schuhe, int tempo);
    // A wall from its first row, for tests and the screens tool.
    void ausErsterReihe(bool addition, int groesse, const int* erste_reihe);

    bool istAddition() const { return addition; }
    // Bricks in the first (widest) row, 4 to 7; row k has groesse() - k bricks.
    int groesse() const { return n; }
    int wert(int k, int l) const { return werte[k][l]; }
    bool imDreieck(int k, int l) const { return k >= 0 && l >= 0 && k < n && l < n - k; }
    // Whether a brick fits below its two upper neighbours in this kind of wall.
    bool passt(long links, long rechts, long unten) const { return unten == (addition ? links + rechts : links - rechts); }

    // The first row's size from the shoes; the number range from shoes and speed.
    static int groesseFuer(int schuhe);
    static int faktorFuer(int schuhe, int tempo);

private:
    void rechnen();

    bool addition = true;
    int n = 4;
    int werte[MaxGroesse][MaxGroesse] = {};
};

// The child's numbers, brick by brick; -1 where a field holds none.
struct WallEintraege {
    int zahl[ZahlenMauer::MaxGroesse][ZahlenMauer::MaxGroesse];
    WallEintraege();
};

enum class WallPhase {
    Intro = 0,     // the glupsch looks through its hole
    Arbeit = 1,    // the child fills the wall
    Voll = 2,      // every field filled once: the check is open
    // a checked wall goes to the result in the same step: the glupsch is sent home at once
    Ergebnis = 5
};

enum class GlupschRichtung { Unten = 0, Oben = 1, Keine = 2 };

// The wall monster: where it sits, its picture, its hand and the bricks it pushed out.
struct Glupsch {
    static constexpr int Zeilen = 10;    // the bricks of the playing area
    static constexpr int Spalten = 8;
    static constexpr int HeimX = 160;
    static constexpr int HeimY = 60;

    bool draussen = false;
    GlupschRichtung richtung = GlupschRichtung::Keine;
    int x = HeimX, y = HeimY;            // body and eye overlay
    bool grinst = false;                 // the winner's picture after a lost wall
    bool auge_zu = false;                // the blinking eye overlay shows
    int blinzeln = 1;                    // the whole second after which it blinks next
    bool hand_sichtbar = false;
    bool hand_oben = false;
    int hand_x = 0, hand_y = 0;
    bool stein_weg[Zeilen][Spalten] = {};

    // A brick's top left corner in the playing area: odd rows start at 0, even rows half a brick left.
    static int steinX(int zeile, int spalte) { return 100 * spalte - (zeile % 2 == 0 ? 50 : 0); }
    static int steinY(int zeile) { return 50 * zeile; }
};

class WallSpiel {
public:
    // The wall, its hint pattern and the start of the intro.
    void bauen(int schuhe, int tempo, long jetzt);
    // One frame. vollstaendig: every open field holds a number (the field scan).
    void schritt(long jetzt, bool vollstaendig);
    // Enter or the main button. Answers true when the wall was checked and the game ended.
    bool pruefen(const WallEintraege& e, bool vollstaendig, long jetzt);

    // Broken relations between the given bricks and the child's numbers.
    int fehlerZaehlen(const WallEintraege& e) const;
    // The bricks the child fills.
    bool offen(int k, int l) const { return mauer.imDreieck(k, l) && !gegeben[k][l]; }
    bool vorbei() const { return phase == WallPhase::Ergebnis; }
    const ZefErgebnis& ergebnis() const { return erg; }

    ZahlenMauer mauer;
    bool gegeben[ZahlenMauer::MaxGroesse][ZahlenMauer::MaxGroesse] = {};
    int muster = 0;
    WallPhase phase = WallPhase::Intro;
    Glupsch glupsch;
    int fehler = 0;
    int punkte = 0;   // before points below 0 are dropped
    bool gewonnen = false;

    long start_zeit = 0;     // the creation, then the moment the wall appears
    long ende_zeit = 0;
    long ruhe_zeit = 0;      // start of the wait before the glupsch pops out again
    long auftauch_zeit = 0;
    long hand_zeit = 0;

private:
    void musterZiehen();
    void lochZeigen(bool offen);
    void glupschSchritt(long jetzt);
    void glupschVerstecken(long jetzt);
    void blinzeln(long jetzt);
    void werten(long jetzt);

    int schuhe = 0;
    ZefErgebnis erg;
};

// Each brick the child filled as the practice history keeps it: the sum that fills it
// ("5+7") and the child's number; ms is the wall's time shared among its bricks.
std::vector<ZefAufgabe> zef_wall_aufgaben(const WallSpiel& w, const WallEintraege& e, long ms);
// How it goes: each wrong brick with the sum that fills it, "12 = 5 + 7".
ZefLoesung zef_wall_loesung(const WallSpiel& w, const WallEintraege& e);

#endif

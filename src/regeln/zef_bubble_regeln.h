#ifndef ZEF_BUBBLE_REGELN_H
#define ZEF_BUBBLE_REGELN_H

// The bubble game's rules for one well: triples of bubbles fall into 10 x 22 cells,
// move, rotate and drop; then the bubbles fall one by one and four or more connected
// bubbles of one colour burst. Big bursts and chains earn a bomb. The caller hands in
// the time; two wells play against each other through angreifen().

#include "zef_ergebnis.h"
#include "zef_feld.h"

#include <vector>

enum BubbleArt { BubbleBombe = 8, BubbleBrand = 9, BubbleLeer = 10 };

enum class BubbleZustand { Ruht = 0, Faellt = 1, Setzt = 2, Platzt = 3, Vorbei = 5 };

// 3 none, 0 earned, 1 to be given with the next triple, 2 in play.
enum class BubbleBombenZustand { Verdient = 0, Naechste = 1, ImSpiel = 2, Keine = 3 };

struct BubbleZelle {
    int art = BubbleLeer;
    int gruppe = -1;
};

struct BubbleStein {
    int art = BubbleLeer;   // BubbleLeer once it has settled
    int zeile = 0, spalte = 0;
};

class BubbleSpiel {
public:
    static constexpr int Spalten = 10;
    static constexpr int Zeilen = 22;
    static constexpr int PlatzMs = 500;
    static constexpr int SiegBonus = 2000;

    BubbleSpiel();

    // The well is emptied and the first triple falls.
    void starten(long jetzt);
    void schritt(long jetzt);

    // Keys; they act only while the triple falls.
    bool links();
    bool rechts();
    bool drehen();
    bool fallenLassen();

    // The other well earned a bomb: a falling triple drops at once, and so will the next.
    void angreifen();
    // A bomb earned in this well goes into its next triple; answers whether one was earned now.
    bool bombeAbholen();
    // The winner of a two-player game.
    void gewinnen();

    bool vorbei() const { return zustand == BubbleZustand::Vorbei; }
    // The end: the record is stored only when beaten.
    ZefErgebnis ergebnis(int rekord) const;

    const BubbleZelle& zelle(int zeile, int spalte) const { return feld(spalte, zeile); }
    BubbleZelle& zelle(int zeile, int spalte) { return feld(spalte, zeile); }
    // Bursts connected areas; public for tests.
    void platzPruefung(long jetzt);

    int arten = 5;
    BubbleStein tripel[3];
    long fall_zeit = 0;
    long platz_zeit = 0;
    int punkte = 0;
    int punkte_levelup = 0;
    int fall_strecke = 0;
    bool schnell = false;
    int level = 0;
    int kette = 0;
    bool sieger = false;
    bool angriff = false;
    BubbleBombenZustand bombe = BubbleBombenZustand::Keine;
    BubbleZustand zustand = BubbleZustand::Ruht;
    std::vector<int> gruppen_groesse;

private:
    bool frei(int zeile, int spalte) const;
    void neuesTripel(long jetzt);
    // A stone falls as far as it can and joins the well; answers the rows it fell.
    int setzen(BubbleStein& s);
    void alleSetzen();
    void verdichten();

    Feld2D<BubbleZelle> feld;   // column first, as the board counts (i, j)
};

#endif

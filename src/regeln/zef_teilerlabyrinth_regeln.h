#ifndef ZEF_TEILERLABYRINTH_REGELN_H
#define ZEF_TEILERLABYRINTH_REGELN_H

// The divisor labyrinth's rules: a winding path of multiples of a divisor leads from an
// opening in the top border to a chest; every tile beside the path is walled in by
// numbers the divisor does not divide. Three wrong steps lose, the chest wins. No
// window, no map and no clock of its own: the caller hands in the player's counters,
// the tile's stored class and try count, and the time.

#include "zef_aufgabe.h"
#include "zef_ergebnis.h"
#include "zef_feld.h"
#include "zef_richtung.h"

#include <set>
#include <utility>
#include <vector>

enum LabZustand { LabFrei = 0, LabRand = 1, LabGesperrt = 2, LabTruhe = 3, LabWeg = 4 };

struct LabZelle {
    int zahl = 0;
    int zustand = LabFrei;
};

class LabModell {
public:
    static constexpr int Spalten = 19;
    static constexpr int Zeilen = 13;
    // Failed paths before the next dead end is taken as the end anyway.
    static constexpr int MaxFehlversuche = 100000;

    LabModell();
    // The divisor for a tile that stored class stufe (-1 none); one or two draws, then one.
    void teiler_waehlen(int helm, int tempo, int stufe);
    void rand_setzen();
    void weg_erzeugen(int helm);
    void nummerieren(int helm);

    // Inside the border: the tiles that carry numbers.
    static bool innen(int i, int j) { return i >= 1 && i <= Spalten - 2 && j >= 1 && j <= Zeilen - 2; }
    static int klasse_von(int a);
    static const std::vector<int>& teiler_der_klasse(int k);

    Feld2D<LabZelle> zelle;
    int x = 0, y = 0;             // walking position while the path is laid
    int truhe_x = 0, truhe_y = 0;
    int weglaenge = 0;
    int ziel = 0;
    int start_spalte = 0;
    int teiler = 2;
    int klasse = 0;
    bool fertig = false;

private:
    bool schritt();
    void innen_leeren();
};

// The numbers are those the debug log shows.
enum class LabPhase {
    Spielt = 0,
    NachFehler = 1,   // at least one wrong step so far
    Verloren = 2,     // the third wrong step; the end follows at the next frame
    Ergebnis = 4
};

// What a cursor key did.
enum class LabTritt {
    Keiner,     // no step: the border, or the game is over
    Frei,       // a free tile, no mistake
    Weg,        // a tile of the path
    Fehler,     // a wrong tile: marked, and the figure is back at the opening
    Verloren,   // the third wrong tile
    Truhe       // the chest: won, the result is ready
};

class LabSpiel {
public:
    static constexpr int MaxFehler = 2;   // one more loses

    // A new labyrinth: the divisor (from the tile's stored class, -1 none), the border,
    // the path and its numbers, drawn in this order.
    void starten(int helm, int tempo, int stufe, long jetzt);
    // A cursor key: the figure steps on the next tile, if the board lets it.
    LabTritt bewegen(Richtung r, long jetzt);
    // A healing potion takes the first red tile back; false when there is none to take.
    bool heilen();
    // One frame: a lost game ends here. Answers true when it ended in this frame.
    bool schritt(long jetzt);

    bool vorbei() const { return phase == LabPhase::Ergebnis; }
    bool istRot(int x, int y) const { return rote.count({x, y}) > 0; }
    bool istGegangen(int x, int y) const { return gegangen.count({x, y}) > 0; }
    const LabModell& modell() const { return lab; }
    const ZefErgebnis& ergebnis() const { return erg; }
    int klasse() const { return lab.klasse; }
    int teiler() const { return lab.teiler; }

    LabPhase phase = LabPhase::Spielt;
    int fx = 0, fy = 0;             // the figure's column and row
    int tritt_x = 0, tritt_y = 0;   // the tile of the last step
    int fehler = 0;
    int traenke = 0;                // healing potions drunk
    // The map's try counter of this tile, this try included; the screen hands it in
    // after counting the try. Each try costs two points.
    int versuche = 0;
    long start_zeit = 0;
    double zeit_pro_feld = 0;

private:
    void auswerten(long jetzt);

    LabModell lab;
    int helm = 0;
    std::set<std::pair<int, int>> rote;       // column first, then row
    std::set<std::pair<int, int>> gegangen;   // path tiles walked on
    ZefErgebnis erg;
};

// A step on a number as the practice history keeps it, "43:2".
ZefAufgabe zef_lab_aufgabe(int zahl, int teiler, bool richtig, long ms);
// How it goes: why the number does not fit ("43 = 2 × 21 + 1: 1 left over"), and why
// the number on the path beside it does (passend 0: none the rules can tell).
ZefLoesung zef_lab_loesung(int zahl, int teiler, int passend);
// The number on the path beside (x, y) that the child has not walked on yet; 0 when
// there is none or more than one, so no way on is known.
int zef_lab_naechste_zahl(const LabSpiel& s, int x, int y);

#endif

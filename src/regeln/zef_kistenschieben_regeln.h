#ifndef ZEF_KISTENSCHIEBEN_REGELN_H
#define ZEF_KISTENSCHIEBEN_REGELN_H

// The boxes game's rules: boxes numbered 1 to N are pushed out through the exit in the
// right wall in counting order. The amulet counter sets how many boxes and walls. No
// window and no clock of its own: the caller hands in the time in milliseconds.

#include "zef_aufgabe.h"
#include "zef_ergebnis.h"
#include "zef_feld.h"
#include "zef_richtung.h"

#include <cstdint>
#include <vector>

enum KistenFeld { KBoden = 0, KAusgang = 10, KWand = 11, KSpieler = 12 };

enum class KistenPhase {
    Spielt,     // boxes are still inside
    Geloest,    // every box is out; the figure may still walk
    Draussen    // the figure walked out through the exit
};

struct KistenPos {
    int16_t x = 0, y = 0;
};

// One row of the level table: inner walls, their spacing, the first wall's column and
// the grid. A draw may pick the first column; the draws come before the building.
struct KistenLage {
    int waende = 0, abstand = 0, erste_spalte = 0, w = 11, h = 11;
};

// The layout for L = amulets / 6 (0 to 8; larger counts as 8), with its draws.
KistenLage zef_kisten_lage(int stufe);

class KistenPuzzle {
public:
    // Level and layout from the amulet counter; the table's draws come first.
    void stufe_waehlen(int amulette);
    // Builds walls, exit, player and boxes; draws for the gaps, then for the boxes.
    void bauen();
    // One step of the figure; jetzt in milliseconds. Answers whether anything moved.
    bool bewegen(Richtung r, long jetzt);
    // Puts the boxes still inside back on their starts and the figure on (1, 1).
    void zuruecksetzen();
    // Tenths of a second per box so far.
    int zeit_pro_kiste(long jetzt) const;
    // The won game's rules for the amulets and the average time per box, from the
    // player's counter and average; draws as the rules say. Run once, at the win.
    void auswerten(int amulette, int schnitt);
    // The end of a won game; valid after auswerten.
    const ZefErgebnis& ergebnis() const { return erg; }

    int feld(int x, int y) const { return f(x, y); }
    bool geloest() const { return naechste > n; }
    KistenPhase phase() const
    {
        return draussen ? KistenPhase::Draussen : geloest() ? KistenPhase::Geloest : KistenPhase::Spielt;
    }

    int w = 11, h = 11;
    int n = 4;
    int waende = 0, abstand = 0, erste_spalte = 0;
    int naechste = 1;
    KistenPos spieler;
    std::vector<KistenPos> starts;
    long start_zeit = 0, end_zeit = 0;
    int rueckstellungen = 0;
    bool amulett = false;
    bool draussen = false;
    Feld2D<int> f;

private:
    ZefErgebnis erg;
};

// Searches a way to push every box out in order; false when none is found within the limit.
bool zef_kisten_loesbar(const KistenPuzzle& p, long max_zustaende = 20000);
// The figure's steps of one way to win; empty when none found.
std::vector<Richtung> zef_kisten_loesung(const KistenPuzzle& p, long max_zustaende = 20000);

// The room as the practice history keeps it, once at its end: "boxes 4", out or given up.
ZefAufgabe zef_kisten_aufgabe(const KistenPuzzle& p, bool geloest, long ms);

// Builds the puzzle, drawing again while no way out is found; false when it had to give up.
bool zef_kisten_bauen(KistenPuzzle& p);

#endif

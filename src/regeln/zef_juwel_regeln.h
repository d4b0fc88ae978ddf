#ifndef ZEF_JUWEL_REGELN_H
#define ZEF_JUWEL_REGELN_H

// The jewel game's rules: a board of 21 x 15 items; swapping two neighbours so that
// three or more equal items stand in a row removes them, the items above fall and new
// ones come in from the top. Chains score more, glass breaks when its item is matched,
// long matches charge the bomb and chains the star. The caller hands in the time.

#include "zef_ergebnis.h"
#include "zef_feld.h"

enum JuwelArt {
    JuwelHeiltrank = 0,
    JuwelGold = 1,
    JuwelKorb = 2,
    JuwelVerzoegertrank = 3,
    JuwelHelm = 4,
    JuwelSchuh = 5,
    JuwelWaffe = 6,
    JuwelKnall = 7,   // exploding
    JuwelLeer = 8
};

// Whether bomb or star rests, waits for its click, or explodes.
enum class JuwelSprengZustand { Ruht = 0, Scharf = 1, Explodiert = 2 };

enum class JuwelModus { Aufbau = 0, Spiel = 1, SternScharf = 2 };

struct JuwelZelle {
    int art = JuwelLeer;
    int vorher = JuwelLeer;   // the kind before a tentative swap
    bool glas = false;
    int lauf = 1;             // longest run of equal kinds through the cell found so far
    bool markiert = false;
    int bonus = 0;            // 10 while the bonus for broken glass shows
    long bonus_zeit = 0;      // when the bonus was first drawn; 0 = not yet
};

struct JuwelPos {
    int spalte = -1, zeile = -1;
    bool gueltig() const { return spalte >= 0; }
};

class JuwelSpiel {
public:
    static constexpr int Spalten = 21;
    static constexpr int Zeilen = 15;
    static constexpr int Spielzeit = 300;   // seconds
    static constexpr int ExplosionMs = 500;
    static constexpr int GlasBonus = 10;

    JuwelSpiel();

    // A new board for the record; its first matches are resolved without scoring.
    void bauen(int rekord);
    // The draws of a new board alone: kinds column by column, then the glass.
    void auslegen(int rekord);
    // One frame of the cascade and of explosions.
    void schritt(long jetzt);
    // A click on a cell (after the board's own bounds check); ignored while a cascade
    // runs or an explosion is under way.
    void klick(int spalte, int zeile, long jetzt);
    // A swap the child could make now (two neighbours without glass whose exchange makes
    // a run of three), first in reading order; false when the board has none.
    bool zugSuchen(JuwelPos& a, JuwelPos& b) const;
    // The icons: arm the bomb or the star. Only a full charge arms.
    bool bombeScharf();
    bool sternScharf();

    // The charge a full bomb needs; the star needs half of it.
    int schwelle() const { return ladeschwelle; }
    bool bombeVoll() const { return bomben_ladung >= ladeschwelle; }
    bool sternVoll() const { return stern_ladung >= ladeschwelle / 2; }
    // The threshold follows the record, or the score once it is higher.
    void schwelleAnpassen();

    bool kaskadeLaeuft() const { return kette != -1; }
    // The board is not the child's while a cascade runs or a bomb or star explodes;
    // clicks are ignored and the hourglass shows.
    bool klickGesperrt() const
    {
        return kette != -1 || schritt_phase != -1 || bombe == JuwelSprengZustand::Explodiert ||
               stern == JuwelSprengZustand::Explodiert;
    }
    int glasAnzahl() const;
    int punkteGanz() const { return static_cast<int>(punkte); }
    // Whole seconds of play left at a time since the start.
    static int restSekunden(long seit_start_ms);
    // The end: the record is stored only when beaten.
    ZefErgebnis ergebnis() const;

    const JuwelZelle& zelle(int i, int j) const { return feld(i, j); }
    JuwelZelle& zelle(int i, int j) { return feld(i, j); }

    // Runs, collecting, falling and refilling, one at a time; public for tests.
    void laeufeZeilen();
    void laeufeSpalten();
    bool sammeln(long jetzt);
    void fallen();
    void auffuellen();

    int arten = 5;
    int rekord = 0;
    JuwelPos auswahl[2];
    int auswahl_anzahl = 0;
    int schritt_phase = -1;   // -1 idle, 0 start a step, 1 or more within a step
    long schritt_zeit = 0;
    double punkte = 0;
    int bomben_ladung = 0;
    int kette = -1;           // -1: no cascade runs
    int stern_ladung = 0;
    int punkte_stufe = 1;
    JuwelSprengZustand bombe = JuwelSprengZustand::Ruht;
    JuwelSprengZustand stern = JuwelSprengZustand::Ruht;
    long bomben_zeit = 0;
    long stern_zeit = 0;
    JuwelModus modus = JuwelModus::Aufbau;

private:
    bool imFeld(int i, int j) const { return i >= 0 && i < Spalten && j >= 0 && j < Zeilen; }
    // Whether the cell stands in three equal kinds, looking two cells to each side;
    // art(x, y) gives the kind of a cell, so a swap can be tried without making it.
    template <class Art>
    bool dreierreihe(int i, int j, Art art) const;
    bool inDreierreihe(int i, int j) const;
    void explosionEnde(long jetzt);
    void tauschen(long jetzt);

    Feld2D<JuwelZelle> feld;
    int ladeschwelle = 25;
};

#endif

#ifndef ZEF_CODEKNACK_REGELN_H
#define ZEF_CODEKNACK_REGELN_H

// The chest's code game's rules: four coloured pegs out of six colours are hidden; nine
// guesses, each answered with black pegs (right colour, right place) and white pegs
// (right colour, other place). A quick solution brings points and a ring. No window and
// no clock of its own: the caller hands in the time in milliseconds.

#include "zef_aufgabe.h"
#include "zef_ergebnis.h"

#include <vector>

enum class CodeZustand {
    Eingabe = 0,       // a guess is being entered
    ReiheVoll = 1,     // the guess row is complete and can be checked
    Geloest = 2,       // solved
    GeloestRing = 3,   // solved quickly enough for a ring
    Verloren = 4       // the ninth guess was wrong
};

class CodeKnack {
public:
    static constexpr int Reihen = 9;
    static constexpr int Farben = 6;
    static constexpr int Schwarz = 7;   // right colour, right place
    static constexpr int Weiss = 6;     // right colour, other place

    // The colours a code is drawn from, in their order, for a ring counter.
    static std::vector<int> pool(int ringe);
    // Points on top for a quick solution after so many whole seconds.
    static int zeitBonus(int sekunden);

    // A new code from the ring counter; start in milliseconds.
    void erzeugen(int ringe, long start);
    // Reveals the peg at position p in every row still to come.
    void aufdecken(int p);
    // The healing potion: reveals the next peg, once per game and only while it runs.
    bool trank();
    // Sets colour f at column c of the row being entered; false when that peg cannot change.
    bool setzen(int c, int f);
    // The next free peg of the row being entered; -1 when it is full.
    int naechste_freie() const;
    // Clears the pegs of the row being entered that no hint fixes.
    void leeren();
    // Checks the full row being entered; false when there was none to check.
    bool pruefen(long jetzt);
    // Whether the row being entered is full (then the check may follow).
    void zustand_aktualisieren();

    int eingabe_reihe() const { return reihe + 1; }
    bool vorbei() const { return zustand >= CodeZustand::Geloest; }
    bool gewonnen() const { return zustand == CodeZustand::Geloest || zustand == CodeZustand::GeloestRing; }
    // Rings won by this game: two under a minute, else one; none after a late or helped solution.
    int ringeGewonnen() const;
    // Experience for a solved game; may be 0 or below, which counts as none.
    int punkte() const;
    // The end as a result: points and rings after a win, nothing at all after a loss.
    ZefErgebnis ergebnis() const;

    CodeZustand zustand = CodeZustand::Eingabe;
    int code[4] = {0, 0, 0, 0};
    int code_anzahl[Farben] = {};
    int reihe = -1;
    long start_zeit = 0;
    int dauer = 0;   // whole seconds from the start to the solution
    int hinweis = -1;
    int feld[Reihen][8] = {};
    bool trank_benutzt = false;
    int ringe_start = 0;
};

// The game at its end as the practice history keeps it: the rows it took, "guess 3",
// and the last row's pegs by their keys 1 to 6 with its marks, "1243 2b1w"; right when
// it cracked the code.
ZefAufgabe zef_code_aufgabe(const CodeKnack& k, long ms);
// After a lost game: the line beside the code the board shows under its last row.
ZefLoesung zef_code_loesung();

#endif

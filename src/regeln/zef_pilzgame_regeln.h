#ifndef ZEF_PILZGAME_REGELN_H
#define ZEF_PILZGAME_REGELN_H

// The mushroom game's rules: mushrooms grow one after another on a meadow of 3 x 5
// places, each with a task and a second expression. A mushroom is good when both have
// the same value; good ones go into the basket before the snail eats them, poisonous
// ones are left alone. No window and no clock of its own: the caller hands in the time.

#include "zef_aufgabe.h"
#include "zef_ergebnis.h"
#include "zef_feld.h"

#include <string>
#include <vector>

// One mushroom's two calculations.
struct PilzAufgabe {
    int a = 0;
    int b = 0;
    int f = 0;                // first number of the second expression
    int d = 0;                // second number of the second expression
    int typ = 0;              // 0 or 1 plus, 2 minus, 3 times, 4 or 5 divided by
    bool plus_form = false;   // the second expression reads f + d, else d - f
    bool gut = false;         // both calculations have the same value
    int index = 0;

    int wert() const;
    int ausdruckWert() const;
    // The task as the child reads it, with the signs given (times and divided by).
    std::string text(const char* mal = "*", const char* geteilt = ":") const;
    std::string ausdruck() const;
};

// A mushroom as the practice history keeps it: both calculations ("3+4=9-2"), and
// whether the child picked it or let it go.
ZefAufgabe zef_pilz_aufgabe(const PilzAufgabe& a, bool gepflueckt, bool richtig, long ms);
// How it goes: both sides worked out, and whether they are the same.
ZefLoesung zef_pilz_loesung(const PilzAufgabe& a);

// A mushroom the child decided on: picked, or let go until the snail or the rot took it.
struct PilzEntscheidung {
    int aufgabe;
    bool gepflueckt;
    bool richtig;
    long ms;   // how long it stood
};

enum class PilzZustand {
    Leer = 0,         // nothing has grown here yet
    Waechst = 1,      // a mushroom waits to be picked or left
    Schnecke = 2,     // the snail sits on it; it can still be picked
    Gefressen = 3,    // eaten (a poisonous one makes the snail sick)
    Gepflueckt = 4,   // picked: a flower, or mud for a poisonous one
    Fault = 5,        // a poisonous mushroom rotting away
    Matsch = 6        // what is left of a rotten one
};

// One place of the meadow.
struct PilzPlatz {
    PilzZustand zustand = PilzZustand::Leer;
    bool steht = false;        // something shows here; false before it grew and after its last picture went
    long gezeigt_um = 0;       // when its mushroom appeared
    bool gut = false;
    int aufgabe_platz = 0;     // the places as a permutation: place of task i is platz[i].aufgabe_platz
    int aufgabe = -1;          // the task shown here
    int x = 0, y = 0;          // top left corner of the mushroom
    bool pflueckbar() const { return steht && (zustand == PilzZustand::Waechst || zustand == PilzZustand::Schnecke); }
    bool matschUnten() const;  // mud lies in the lower half of the place
};

enum class PilzPhase {
    Gebaut = 0,      // places laid, no game yet
    Kommen = 1,      // mushrooms are still to come
    AlleDa = 2,      // every mushroom has grown
    Wertet = 3,      // being evaluated
    Ergebnis = 4     // the result shows
};

// What the big basket shows.
enum class PilzKorb { Korb, Voll, Matsch, Pfanne, PfanneGammel };

class PilzSpiel {
public:
    static constexpr int Plaetze = 15;
    static constexpr int Spalten = 5;
    static constexpr int Zeilen = 3;
    static constexpr int SpaltenBreite = 148;
    static constexpr int ZeilenHoehe = 130;
    static constexpr int PilzGroesse = 120;
    static constexpr int MatschTiefer = 60;
    static constexpr int Takt = 5;             // seconds between two mushrooms
    static constexpr int SchneckeSchritt = 3;  // pixels the snail crawls per second

    // Mushrooms of a game: 8 up to a sword of 8, then the sword itself, at most 15.
    static int aufgabenAnzahl(int schwert);
    // Largest number of plus and minus tasks.
    static int zahlenraum(int schwert, int tempo);
    // Whole seconds of age after which the snail climbs onto a mushroom; one more and it has eaten it.
    static int schneckeKommt(int schwert);

    // Construction: where each place's mushroom stands (two draws per place).
    void plaetzeLegen();
    // Activation: tasks, shuffled places, the snail's direction, the start time.
    void starten(int schwert, int tempo, long jetzt);
    // One frame. Answers true when the game ended in it.
    bool schritt(long jetzt);
    // The small basket of a place: answers whether a mushroom was picked.
    bool pfluecken(int platz, long jetzt);
    // Enter or the main button: the next mushroom now, or the end once all have grown.
    // Answers true when the game ended by it.
    bool weiter(long jetzt);

    // Where the snail crawls, between 0 and max_x: from the right edge when it goes left,
    // else from 0, three pixels a whole second while mushrooms still come.
    int schneckeX(int max_x) const;
    // The next place of a column to choose by key: a mushroom to pick below ab (going
    // round), else the top place of the column.
    int platzInSpalte(int spalte, int ab) const;
    bool pflueckbarIrgendwo() const;

    bool vorbei() const { return phase >= PilzPhase::Wertet; }
    const ZefErgebnis& ergebnis() const { return erg; }
    const PilzAufgabe& aufgabeAuf(int p) const { return aufgaben[platz[p].aufgabe]; }
    int fehler() const { return falsch_gepflueckt + gut_gefressen; }

    Feld<PilzAufgabe> aufgaben;
    Feld<PilzPlatz> platz;
    PilzPhase phase = PilzPhase::Gebaut;
    int gesamt = 8;
    int gezeigt = 0;
    int gut_gepflueckt = 0;
    int falsch_gepflueckt = 0;
    int gut_gefressen = 0;
    int erledigt = 0;
    bool sofort = false;        // the next mushroom now
    bool schnecke_links = false;
    bool schnecke_satt = false;
    PilzKorb korb = PilzKorb::Korb;
    // The decisions since the screen last took them, in their order.
    std::vector<PilzEntscheidung> entschieden;
    long start_zeit = 0;
    long ende_zeit = 0;
    long sekunden = 0;          // whole seconds since the start, counted while mushrooms still come
    int schwert = 0;
    int tempo = 1;

private:
    void aufgabenErzeugen();
    void zeigen(long jetzt);
    void auswerten(long jetzt);
    void entscheiden(const PilzPlatz& p, bool gepflueckt, long jetzt);

    ZefErgebnis erg;
};

#endif

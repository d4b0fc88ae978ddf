#ifndef ZEF_SEIL_REGELN_H
#define ZEF_SEIL_REGELN_H

// The rope game's rules: pieces are laid on an 8 x 8 board from a queue of three;
// after a countdown the rope runs from the start through the laid pieces and stops
// at the first cell that does not continue it. No window, no pictures, no clock of
// its own: the caller hands in the time.

#include "zef_aufgabe.h"
#include "zef_ergebnis.h"
#include "zef_feld.h"
#include "zef_richtung.h"

#include <vector>

// Sides of a cell as bit values, so a piece's openings are a set of them.
enum SeilSeite { SeiteKeine = 0, SeiteUnten = 1, SeiteOben = 2, SeiteRechts = 4, SeiteLinks = 8 };

// The one mapping between a side and the direction that crosses it; an unknown side
// is a programming error.
Richtung zef_seite_richtung(int seite);
int zef_richtung_seite(Richtung r);

// Marks of the rope on a side.
enum SeilFarbe { NoFarbe = 0, FarbeGruen = 1, FarbeRot = 2 };

enum SeilKachel {
    KachelLeer = -1,
    KachelWaagrecht = 0,
    KachelSenkrecht = 1,
    KachelKreuzung = 2,
    KachelLinksUnten = 3,
    KachelRechtsUnten = 4,
    KachelLinksOben = 5,
    KachelRechtsOben = 6,
    KachelAnfang = 7,
    KachelSchere = 8
};

// Run states of the rope.
enum class SeilLauf {
    Countdown = 0,   // waiting for the countdown
    Durchgang = 1,   // the rope passes through the head cell next
    Schritt = 2,     // the rope steps into the neighbour next
    Halt = 3,        // stopped, to be evaluated
    Fertig = 4
};

// Placement states.
enum class SeilLegen {
    Nichts = 0,    // nothing laid yet
    Gelegt = 1,    // a piece was just laid
    Gezeigt = 2,   // the screen showed the new queue
    Schnell = 3,   // the start button was pressed
    Vorbei = 4     // laying is over
};

struct SeilZelle {
    int kachel = KachelLeer;
    bool fest = false;
    bool nagel = false;
    bool war_nagel = false;   // the rope passed a nail here; it stays drawn under the rope
    int ausgang_li = 0, ausgang_re = 0, ausgang_ob = 0, ausgang_un = 0;
    int farbe_li_ = NoFarbe, farbe_re_ = NoFarbe, farbe_ob_ = NoFarbe, farbe_un_ = NoFarbe;

    // The side at which a rope entering at seite leaves; 0 when the piece is closed there.
    int ausgang(int seite) const;
    int farbe(int seite) const;
    void markieren(int seite, int farbe);
    // Back to a new cell; a fixed or marked cell must never be cleared.
    void leeren();
    // The tile and its openings.
    void kachelSetzen(int kachel);
};

// One cell the rope passed: where it came in (0 at the start) and where it left.
struct SeilStueck {
    int x = 0, y = 0;
    int von = 0, nach = 0;
};

// One piece of a way through a board: the tile to lay at (x, y).
struct SeilZug {
    int x = 0, y = 0, kachel = KachelLeer;
};

class SeilSpiel {
public:
    static constexpr int Spalten = 8;
    static constexpr int Zeilen = 8;
    static constexpr int Kachelarten = 7;
    static constexpr int StartX = 0;
    static constexpr int StartY = 3;
    static constexpr int Countdown = 30;
    static constexpr int TrankSekunden = 15;
    static constexpr int TaktLangsam = 4000;   // per step while the countdown is above 0
    static constexpr int TaktNormal = 2000;
    static constexpr int TaktSchnell = 200;
    static constexpr int BonusPunkte = 15;   // more points than this bring a bracelet

    SeilSpiel();

    // The goal length for a level of bracelets.
    static int ziel(int armreifen);
    static int gegenseite(int seite);
    // Column and row steps across a side.
    static int dx(int seite) { return richtung_dx(zef_seite_richtung(seite)); }
    static int dy(int seite) { return richtung_dy(zef_seite_richtung(seite)); }
    static bool imFeld(int x, int y) { return x >= 0 && x < Spalten && y >= 0 && y < Zeilen; }

    // A new board for the level of bracelets, which also sets the goal; the draws:
    // scissors, scissors, nail, nail, queue.
    // A board that could not be won is built again, before the queue is drawn.
    void bauen(int armreifen);
    // A way from the start that passes every nail and reaches the goal with pieces the
    // queue can give, laid on free cells; false when the search finds none.
    bool loesbar(int ziel_laenge, std::vector<SeilZug>* weg = nullptr) const;
    // The countdown runs from here.
    void starten(long jetzt);
    // While the rope has not stopped and the start button was not pressed.
    bool legenErlaubt() const;
    // The next piece at (x, y); false when nothing was laid.
    bool legen(int x, int y);
    // The length of the laid path from the start.
    int pfadLaenge() const;
    // One frame of the running rope.
    void schritt(long jetzt);
    // The start button: from now on the rope runs fast, and laying is over.
    void schnell();
    // The delay potion: 15 more seconds, once per game and only until the rope stops.
    bool trank();
    // Milliseconds per step of the rope right now.
    int takt() const;
    // Whole seconds until the rope starts; 0 once it runs.
    int restSekunden(long jetzt) const;
    // Points when the rope has stopped: its length less one for every ten pieces
    // replaced beyond the level's allowance.
    int punkte(int armreifen) const;
    bool gewonnen(int ziel_laenge) const { return seil_laenge >= ziel_laenge && naegel == 0; }
    // The rope has stopped.
    bool vorbei() const { return lauf == SeilLauf::Halt || lauf == SeilLauf::Fertig; }
    // The end once the rope has stopped, against the player's record: won at the goal
    // with every nail passed, a bracelet for a long rope either way, the record when
    // beaten. No experience; the player is stored only when something changed.
    ZefErgebnis ergebnis(int rekord) const;

    Feld2D<SeilZelle> feld;
    int schlange[3] = {0, 0, 0};
    long seil_uhr = 0;
    int countdown = Countdown;
    int seil_laenge = 0;
    SeilLauf lauf = SeilLauf::Countdown;
    SeilLegen lege = SeilLegen::Nichts;
    short kopf_x = StartX, kopf_y = StartY;
    int richtung = 0;   // the side the head leaves by; 0 before the first step
    int ersetzt = 0;
    int naegel = 0;
    int stufe = 0;   // the bracelets the board was built for
    int ziel_laenge = 5;
    bool trank_benutzt = false;
    std::vector<SeilStueck> weg;   // the cells the rope passed, in order
    Feld2D<SeilZelle> gebaut;      // the board as built, before the child laid a piece

private:
    void brettBauen(int armreifen);
    void schereSetzen();
    void nagelSetzen();
    bool hatFestenNachbarn(int x, int y) const;
};

// The rope as the practice history keeps it, once at its end: "rope 10" and the length
// it reached; right when it was won.
ZefAufgabe zef_seil_aufgabe(const SeilSpiel& s, bool gewonnen, long ms);
// How it goes: one way through the board as it was built, from the start past every
// nail to the goal; no lines when none is found.
ZefLoesung zef_seil_loesung(const SeilSpiel& s);

#endif

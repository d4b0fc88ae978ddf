#ifndef ZEF_BURG_REGELN_H
#define ZEF_BURG_REGELN_H

// The castle game's rules: each cannonball carries a task; a right answer bursts it in
// the air, a wrong or slow one hits the tower. Four hits lose, a game without a mistake
// breaks the cannon and may bring a breastplate. No window and no clock of its own: the
// caller hands in the time.

#include "zef_aufgabe.h"
#include "zef_ergebnis.h"
#include "zef_feld.h"

#include <string>

// One task of a cannonball.
struct BurgAufgabe {
    int a = 0;
    int b = 0;
    int op = 0;      // 0 +, 1 -, 2 times, 3 divided by
    int index = 0;   // the shuffle: the task at position k is task[task[k].index]
    int ergebnis() const;
    // The task as the child reads it, with the signs given (times and divided by).
    std::string text(const char* mal = "*", const char* geteilt = ":") const;
};

// A cannonball's task as the practice history keeps it; antwort is empty for a ball
// that hit the tower unanswered.
ZefAufgabe zef_burg_aufgabe(const BurgAufgabe& a, const std::string& antwort, bool richtig, long ms);
// How it goes: the task with its result, and the dots for a product up to 10 x 10.
ZefLoesung zef_burg_loesung(const BurgAufgabe& a);

// The castle's tasks, built from the breastplate counter.
class BurgAufgabenTabelle {
public:
    void erzeugen(int ruestung);
    const BurgAufgabe& an(int k) const;
    int anzahl() const;
    int reihenlaenge() const { return reihe; }
    const Feld<BurgAufgabe>& roh() const { return aufgabe; }

private:
    void tabelle(int ruestung);
    Feld<BurgAufgabe> aufgabe;
    int reihe = 0;
    bool neuner = true;
};

enum class BurgPhase {
    Gebaut = 0,       // built
    Aktiviert = 1,    // the start follows at the next frame
    Zwischen = 2,     // between two tasks
    Wartet = 3,       // task shown, ball not yet fired
    Platzt = 4,       // right answer, ball bursting
    Schnell = 5,      // wrong answer, fast ball on its way
    Fliegt = 6,       // ball in flight
    Endet = 7,
    Ergebnis = 8
};

class BurgSpiel {
public:
    static constexpr int MaxTreffer = 4;
    static constexpr int LetzteAufgabe = 14;
    static constexpr int TrankVerzoegerung = 3;

    // ball_x0: where the ball starts; burg_x: where it meets the tower.
    BurgSpiel(int ball_x0 = 0, int burg_x = 500) : kugel_x0(ball_x0), burg_x(burg_x) {}

    // Activation: the tasks from the breastplate counter, then phase 1.
    void aktivieren(int ruestung);
    // One frame. Answers true when the game ended in it.
    bool schritt(long jetzt);
    // A typed number. Answers whether it was taken (only while a task is shown).
    bool antworten(int zahl, long jetzt);
    // A delay potion: the shot comes later.
    void trank() { schuss_verzoegerung += TrankVerzoegerung; }
    // The ball's x at a time during the flight, in whole steps as the rules move it.
    long kugelX(long jetzt) const;
    // Seconds of flight since the shot, as a real number, for drawing between the steps.
    double flugzeit(long jetzt) const;

    // A ball has been fired and not yet burst or hit.
    bool kugelUnterwegs() const { return kugel_vx != 0; }
    bool vorbei() const { return phase >= BurgPhase::Endet; }
    const ZefErgebnis& ergebnis() const { return erg; }
    const BurgAufgabe& aktuelleAufgabe() const { return aufgaben.an(aufgabe_nr); }
    const BurgAufgabenTabelle& tabelle() const { return aufgaben; }

    BurgPhase phase = BurgPhase::Gebaut;
    int aufgabe_nr = -1;
    long aufgabe_start = 0;
    long start_zeit = 0;
    long platz_zeit = 0;
    int kugel_vx = 0;   // 0 while no ball is in the air
    int spiel_tempo = 2;
    int schuss_verzoegerung = 5;
    int treffer = 0;
    int treffer_y[MaxTreffer] = {0, 0, 0, 0};   // where each hit mark sits, from the draw
    int richtige = 0;
    int falsche = 0;
    bool kanone_kaputt = false;

private:
    void naechsteAufgabe(long jetzt);
    void beenden(long jetzt);
    int geschwindigkeit() const { return phase == BurgPhase::Schnell ? 6 : spiel_tempo; }

    BurgAufgabenTabelle aufgaben;
    int ruestung = 0;
    int kugel_x0;
    int burg_x;
    ZefErgebnis erg;
};

#endif

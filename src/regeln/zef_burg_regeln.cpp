/*
 * Builds and runs the castle game's cannonball tasks. BurgAufgabenTabelle fills 200 slots with
 * sums and differences, or with times-table tasks chosen by the breastplate counter, and shuffles
 * which task the first positions show. BurgSpiel walks those positions by aufgabe_nr. The caller
 * calls aktivieren() first, then schritt() each frame and antworten() for each typed number,
 * always with its own millisecond time. schritt() fires balls, bursts them and counts tower hits,
 * antworten() judges the shown task, and either may call beenden(), which fills the result.
 */
#include "zef_burg_regeln.h"

#include "gfw_error.h"
#include "zef_loesung.h"
#include "zef_zufall.h"

#include <cstdio>
#include <utility>

int BurgAufgabe::ergebnis() const
{
    switch (op) {
    case 0: return a + b;
    case 1: return a - b;
    case 2: return a * b;
    // Any op other than 0 to 2 divides, and the int division truncates; a zero divisor gives 0.
    default: return b ? a / b : 0;
    }
}

std::string BurgAufgabe::text(const char* mal, const char* geteilt) const
{
    const char* zeichen[4] = {"+", "-", mal, geteilt};
    char s[48];
    // op & 3 keeps the index inside the four signs even for an op outside 0 to 3.
    snprintf(s, sizeof s, "%d %s %d", a, zeichen[op & 3], b);
    return s;
}

namespace {
char burg_zeichen(const BurgAufgabe& a) { return "+-*:"[a.op & 3]; }
}

ZefAufgabe zef_burg_aufgabe(const BurgAufgabe& a, const std::string& antwort, bool richtig, long ms)
{
    char op = burg_zeichen(a);
    return {zef_fertigkeit(op), zef_kurzform(a.a, op, a.b), antwort, richtig, ms};
}

ZefLoesung zef_burg_loesung(const BurgAufgabe& a) { return zef_loesung_rechnung(a.a, burg_zeichen(a), a.b); }

void BurgAufgabenTabelle::tabelle(int ruestung)
{
    // Counters up to 2 fill all 200 slots with j from 1 to 10 and k from 1 to 20, either as j + k
    // or as (j + k) - j. reihe stays at the 0 that erzeugen() set, which anzahl() reads as 200.
    if (ruestung <= 2) {
        int n = 0;
        for (int j = 1; j <= 10; ++j) {
            for (int k = 1; k <= 20; ++k, ++n) {
                BurgAufgabe& t = aufgabe[n];
                if (zef_zufall(10) > 4) {
                    t.a = j + k;
                    t.b = j;
                    t.op = 1;
                } else {
                    t.a = j;
                    t.b = k;
                    t.op = 0;
                }
            }
        }
        return;
    }
    static const int faktor[13] = {2, 5, 10, 3, 4, 9, 6, 7, 8, 11, 12, 15, 20};
    // reihe is how many factors of the list each row uses; neuner decides whether rows run 2..10
    // (nine rows) or 2..12 (eleven). A counter of 10 gives reihe 6 and rows 2..10, so 54 tasks
    // with factors 2, 5, 10, 3, 4 and 9.
    reihe = ruestung <= 5 ? 3 : ruestung <= 14 ? 6 : ruestung <= 24 ? 9 : 13;
    neuner = ruestung < 25;
    int letzte = neuner ? 10 : 12;
    int n = 0;
    for (int j = 2; j <= letzte; ++j) {
        for (int k = 0; k < reihe; ++k, ++n) {
            BurgAufgabe& t = aufgabe[n];
            int m = faktor[k];
            if (zef_zufall(10) < 5) {
                t.a = j;
                t.b = m;
                t.op = 2;
            } else {
                // Division is built backwards from the product, so it always comes out whole: 7 *
                // 4 becomes 28 : 7.
                t.a = j * m;
                t.b = j;
                t.op = 3;
            }
        }
    }
}

void BurgAufgabenTabelle::erzeugen(int ruestung)
{
    // Resizing to 200 when the table already has 200 starts it afresh, so the index fields must be
    // set below. reihe and neuner are reset so that the early return for low counters leaves
    // anzahl() at 200.
    aufgabe.resize(200);
    reihe = 0;
    neuner = true;
    // the table is laid anew for every position; all those draws belong to the game
    for (int i = 0; i < 200; ++i) {
        // tabelle() rewrites only a, b and op, so the index set here survives every relaying.
        aufgabe[i].index = i;
        tabelle(ruestung);
    }
    int n = anzahl();
    // Only positions 0 to 14 are shuffled, the 15 a game can reach. Each one swaps its index with
    // a position after it.
    for (int i = 0; i <= 14; ++i) {
        int j = i + 1 + zef_zufall(n - i - 1);
        std::swap(aufgabe[i].index, aufgabe[j].index);
    }
}

int BurgAufgabenTabelle::anzahl() const { return reihe == 0 ? 200 : reihe * (neuner ? 9 : 11); }

// A position's index picks the task, so the tasks themselves never move in the table.
const BurgAufgabe& BurgAufgabenTabelle::an(int k) const { return aufgabe[aufgabe[k].index]; }

void BurgSpiel::aktivieren(int r)
{
    ruestung = r;
    aufgaben.erzeugen(r);
    phase = BurgPhase::Aktiviert;
}

void BurgSpiel::naechsteAufgabe(long t)
{
    // aufgabe_nr starts at -1, so the first call shows task 0.
    ++aufgabe_nr;
    aufgabe_start = t;
    phase = BurgPhase::Wartet;
}

long BurgSpiel::kugelX(long t) const
{
    // Flight steps are whole numbers: elapsed ms times the speed over 1000, less the delay,
    // truncated. With speed 2, 4000 ms and delay 5 that is 8 - 5 = 3 steps, and vx 20 puts the
    // ball 60 past kugel_x0.
    long t_flug = (t - aufgabe_start) * geschwindigkeit() / 1000 - schuss_verzoegerung;
    return kugel_vx * t_flug + kugel_x0;
}

double BurgSpiel::flugzeit(long t) const
{
    double tf = static_cast<double>(t - aufgabe_start) * geschwindigkeit() / 1000.0 - schuss_verzoegerung;
    long ganz = (t - aufgabe_start) * geschwindigkeit() / 1000 - schuss_verzoegerung;
    // For a negative elapsed time the int division truncates toward zero and lies above the real
    // value, and the larger of the two is taken. At -300 ms and speed 2, tf is -5.6 and ganz is
    // -5, so the answer is -5.0.
    return tf < ganz ? static_cast<double>(ganz) : tf;
}

bool BurgSpiel::schritt(long t)
{
    switch (phase) {
    case BurgPhase::Aktiviert:
        gfw_debug(1, 4, "anfangszeit gesetzt");
        // start_zeit is what the time bonus in beenden() counts from.
        start_zeit = t;
        phase = BurgPhase::Zwischen;
        naechsteAufgabe(t);
        return false;
    case BurgPhase::Platzt:
        // The burst shows for one second before the next task.
        if (t - platz_zeit >= 1000) {
            phase = BurgPhase::Zwischen;
            platz_zeit = 0;
            kugel_vx = 0;
            naechsteAufgabe(t);
        }
        return false;
    case BurgPhase::Wartet:
        // The shot waits for the same delay that kugelX() subtracts, so the ball starts near
        // kugel_x0.
        if ((t - aufgabe_start) * spiel_tempo / 1000 >= schuss_verzoegerung) {
            kugel_vx = zef_zufall(4) + 18;
            phase = BurgPhase::Fliegt;
        }
        return false;
    case BurgPhase::Schnell:
    case BurgPhase::Fliegt:
        // A wrong answer given before the shot leaves vx at 0, so the fast ball is fired here.
        // geschwindigkeit() is 6 in this phase, still counted from the same aufgabe_start.
        if (phase == BurgPhase::Schnell && kugel_vx == 0) kugel_vx = zef_zufall(4) + 18;
        if (kugelX(t) < burg_x) return false;
        phase = BurgPhase::Zwischen;
        kugel_vx = 0;
        // A hit counts as a mistake, which is where a fast ball's wrong answer gets counted. Hits
        // stop at MaxTreffer.
        if (treffer < MaxTreffer) {
            treffer_y[treffer] = zef_zufall(200) - 100;
            ++falsche;
            ++treffer;
        }
        naechsteAufgabe(t);
        // The fourth hit ends the game at once.
        if (treffer == MaxTreffer) {
            beenden(t);
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool BurgSpiel::antworten(int zahl, long t)
{
    // an answer counts only while a task is shown; typing on during the burst or the
    // fast ball would check a task the child cannot see
    if (phase != BurgPhase::Wartet && phase != BurgPhase::Fliegt) return false;
    // The reference is taken before a wrong answer moves aufgabe_nr on, so the log line names the
    // task that was answered.
    const BurgAufgabe& a = aufgaben.an(aufgabe_nr);
    bool richtig = zahl == a.ergebnis();
    if (richtig) {
        ++richtige;
        platz_zeit = t;
        phase = BurgPhase::Platzt;
    } else {
        ++aufgabe_nr;
        phase = BurgPhase::Schnell;
    }
    gfw_debug(2, 4, "richtige %2d, falsche %2d", richtige, falsche);
    gfw_debug(2, 4, "%s = %d", a.text().c_str(), zahl);
    // Fifteen tasks (0 to 14) make a game, and answering the last one ends it whatever the number
    // was.
    if (aufgabe_nr >= LetzteAufgabe) {
        // the last wrong answer's ball never flies; it still is a mistake
        if (!richtig) ++falsche;
        phase = BurgPhase::Endet;
        if (falsche == 0) kanone_kaputt = true;
        beenden(t);
    }
    return true;
}

void BurgSpiel::beenden(long t)
{
    ZefErgebnis e;
    e.zaehler = AUSR_RUESTUNG;
    // The points are right answers less mistakes, never below 0.
    int punkte = richtige - falsche;
    if (punkte < 0) {
        punkte = 0;
    } else if (falsche == 0) {
        // A faultless game that reached the last task earns 59 less the whole seconds played, at
        // most 10; a bonus above 10 also raises the speed. 40 s gives 19, capped to 10, while 52 s
        // gives 7.
        int bonus = 59 - static_cast<int>((t - start_zeit) / 1000);
        if (bonus > 0 && aufgabe_nr > 13) {
            if (bonus > 10) {
                e.tempo.hoch = true;
                bonus = 10;
            }
            punkte += bonus;
        }
    }
    // Four mistakes lose the game; one to three lower the speed.
    e.gewonnen = falsche < MaxTreffer;
    if (falsche >= 1 && falsche <= 3) e.tempo.runter = true;
    // a lost castle may cost the breastplate, also below 0
    if (!e.gewonnen && zef_zufall(10) > 7) e.zaehler_delta = -1;
    if (falsche == 0) {
        int r = zef_zufall(10);
        // A faultless game wins a breastplate by chance or with more than 17 points, and two from
        // 20 points on. 15 right plus a bonus of 10 gives 25, so 2.
        if (r > 6 || punkte > 17) e.zaehler_delta = punkte < 20 ? 1 : 2;
    }
    e.punkte = punkte;
    erg = e;
    phase = BurgPhase::Ergebnis;
}

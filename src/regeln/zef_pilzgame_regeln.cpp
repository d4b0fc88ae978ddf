/*
 * Runs one mushroom game on times the caller passes in. starten draws the tasks and shuffles which
 * place shows which. schritt, called each frame, grows the next mushroom every Takt seconds. It
 * moves every standing mushroom by its age through snail, rot, eaten and gone, and ends the game
 * once all have grown and none can be picked. pfluecken and weiter are the child's inputs. Each
 * decision is appended to entschieden, and auswerten turns the counters gut_gepflueckt,
 * falsch_gepflueckt, gut_gefressen and erledigt into the result before the phase becomes Ergebnis.
 */
#include "zef_pilzgame_regeln.h"

#include "gfw_error.h"
#include "zef_loesung.h"
#include "zef_texte.h"
#include "zef_zufall.h"

#include <algorithm>
#include <cstdio>
#include <utility>

int PilzAufgabe::wert() const
{
    switch (typ) {
    case 0:
    case 1: return a + b;
    case 2: return a - b;
    case 3: return a * b;
    default: return b ? a / b : 0;
    }
}

int PilzAufgabe::ausdruckWert() const { return plus_form ? f + d : d - f; }

std::string PilzAufgabe::text(const char* mal, const char* geteilt) const
{
    const char* zeichen = typ <= 1 ? "+" : typ == 2 ? "-" : typ == 3 ? mal : geteilt;
    char s[48];
    snprintf(s, sizeof s, "%d %s %d", a, zeichen, b);
    return s;
}

std::string PilzAufgabe::ausdruck() const
{
    char s[48];
    if (plus_form) snprintf(s, sizeof s, "%d + %d", f, d);
    else snprintf(s, sizeof s, "%d - %d", d, f);
    return s;
}

namespace {
char pilz_zeichen(const PilzAufgabe& a) { return a.typ <= 1 ? '+' : a.typ == 2 ? '-' : a.typ == 3 ? '*' : ':'; }
}

ZefAufgabe zef_pilz_aufgabe(const PilzAufgabe& a, bool gepflueckt, bool richtig, long ms)
{
    // For a = 12, b = 3 as a division, with f = 1, d = 3 in plus form, the entry reads "12:3=1+3",
    // with "picked" or "left" as the answer.
    std::string zweite = a.plus_form ? zef_kurzform(a.f, '+', a.d) : zef_kurzform(a.d, '-', a.f);
    char op = pilz_zeichen(a);
    return {zef_fertigkeit(op), zef_kurzform(a.a, op, a.b) + "=" + zweite, gepflueckt ? "picked" : "left", richtig, ms};
}

ZefLoesung zef_pilz_loesung(const PilzAufgabe& a)
{
    ZefLoesung l;
    l.zeilen.push_back(zef_rechnung(a.a, pilz_zeichen(a), a.b, a.wert()) + ",  " +
                       (a.plus_form ? zef_rechnung(a.f, '+', a.d, a.ausdruckWert())
                                    : zef_rechnung(a.d, '-', a.f, a.ausdruckWert())));
    // The second line is the note for equal or unequal values, which is what makes a mushroom good
    // or poisonous.
    l.zeilen.push_back(zef_text(a.wert() == a.ausdruckWert() ? TXT_NOTIZ_GLEICH : TXT_NOTIZ_NICHT_GLEICH));
    return l;
}

void PilzSpiel::entscheiden(const PilzPlatz& p, bool gepflueckt, long jetzt)
{
    // the meadow lives on while the result shows; what happens there is no decision
    if (phase == PilzPhase::Ergebnis) return;
    // a good one belongs in the basket, a poisonous one is left alone
    entschieden.push_back({p.aufgabe, gepflueckt, gepflueckt == p.gut, jetzt - p.gezeigt_um});
}

bool PilzPlatz::matschUnten() const
{
    return zustand == PilzZustand::Matsch || (zustand == PilzZustand::Gepflueckt && !gut);
}

// A sword of 3 gives 8 mushrooms, 12 gives 12, and 20 gives 15.
int PilzSpiel::aufgabenAnzahl(int schwert) { return std::min(15, std::max(8, schwert)); }

int PilzSpiel::zahlenraum(int schwert, int tempo)
{
    int s = schwert + tempo;
    // Sword 20 at tempo 1 sums to 21 and gives numbers up to 15. Any sum from 45 gives 28.
    return s < 18 ? 10 : s < 22 ? 15 : s < 35 ? 18 : s < 45 ? 20 : 28;
}

// Sword 0 lets a mushroom stand 17 whole seconds before the snail comes. Any sword from 7 allows
// only 10.
int PilzSpiel::schneckeKommt(int schwert) { return 17 - std::min(schwert, 7); }

void PilzSpiel::plaetzeLegen()
{
    platz.resize(Plaetze);
    // a mushroom may stand up to three quarters of its size off the corner of its cell
    const int spiel_x = SpaltenBreite - PilzGroesse * 3 / 4;
    const int spiel_y = ZeilenHoehe - PilzGroesse * 3 / 4;
    for (int j = 0; j < Zeilen; ++j) {
        for (int k = 0; k < Spalten; ++k) {
            PilzPlatz& p = platz[Spalten * j + k];
            p = PilzPlatz();
            p.x = zef_zufall(spiel_x) + SpaltenBreite * k;
            p.y = zef_zufall(spiel_y) + ZeilenHoehe * j;
            // Places are numbered row by row. aufgabe_platz starts as the identity and is shuffled
            // by starten.
            p.aufgabe_platz = Spalten * j + k;
        }
    }
}

void PilzSpiel::aufgabenErzeugen()
{
    aufgaben.resize(Plaetze);
    int c = zahlenraum(schwert, tempo);
    // q bounds the factors of times and divided-by tasks: numbers up to 10 give q = 2, and up to
    // 28 give q = 7.
    int q = c / 4;
    for (int i = 0; i < Plaetze; ++i) {
        PilzAufgabe& t = aufgaben[i];
        t = PilzAufgabe();
        t.index = i;
        t.typ = zef_zufall(5);
        int v;
        switch (t.typ) {
        case 0:
        case 1:
            t.a = zef_zufall(c) + 1;
            t.b = zef_zufall(c) + 1;
            v = t.a + t.b;
            break;
        case 2:
            // drawn from the result, so the difference is never negative
            t.b = zef_zufall(c) + 1;
            v = zef_zufall(c) + 1;
            t.a = t.b + v;
            break;
        case 3:
            t.a = zef_zufall(q) + 2;
            t.b = zef_zufall(q) + 2;
            v = t.a * t.b;
            break;
        default:
            // drawn from the quotient, so the division always comes out even
            t.b = zef_zufall(q) + 2;
            v = zef_zufall(q) + 2;
            t.a = v * t.b;
            break;
        }
        int e = 0;
        // A draw that is a multiple of 3 makes the mushroom poisonous. Its second expression is
        // then shifted by a nonzero e.
        t.gut = zef_zufall(100) % 3 != 0;
        if (!t.gut) {
            while (e == 0) e = zef_zufall(10);
        }
        t.f = zef_zufall(2 * v) + 2;
        // Both forms are built to have the value v + e. With v = 7, f = 3 gives plus form and d =
        // 4 + e, so 3 + 4 = 7 when good. f = 10 gives minus form and d = 17 + e, so 17 - 10 = 7.
        // Plus form only when f <= v keeps d from falling below e.
        t.plus_form = t.f <= v;
        t.d = t.plus_form ? v - t.f + e : v + t.f + e;
    }
}

void PilzSpiel::starten(int s, int t, long jetzt)
{
    // Places are laid only when missing, so a new game keeps the mushrooms' positions.
    if (platz.size() != Plaetze) plaetzeLegen();
    schwert = s;
    tempo = t;
    gesamt = aufgabenAnzahl(schwert);
    aufgabenErzeugen();
    // Swapping entries keeps aufgabe_platz a permutation, so every task still has a place of its
    // own.
    for (int i = 0; i < Plaetze; ++i) std::swap(platz[i].aufgabe_platz, platz[zef_zufall(Plaetze)].aufgabe_platz);
    schnecke_links = zef_zufall(100) % 2 == 1;
    start_zeit = jetzt;
    phase = PilzPhase::Kommen;
    gfw_debug(1, 4, "Pilze: %d Aufgaben, Zahlenraum %d", gesamt, zahlenraum(schwert, tempo));
}

void PilzSpiel::zeigen(long jetzt)
{
    int i = gezeigt++;
    // Task i grows on place platz[i].aufgabe_platz, and that place remembers i in aufgabe.
    PilzPlatz& p = platz[platz[i].aufgabe_platz];
    p.zustand = PilzZustand::Waechst;
    p.aufgabe = i;
    p.gezeigt_um = jetzt;
    p.steht = true;
    p.gut = aufgaben[i].gut;
    // a poisonous mushroom is done the moment it grows: leaving it alone is right
    if (!p.gut) ++erledigt;
    gfw_debug(2, 4, "Pilz %d: %s = %s", i, aufgaben[i].text().c_str(), aufgaben[i].ausdruck().c_str());
    if (gezeigt == gesamt) phase = PilzPhase::AlleDa;
}

bool PilzSpiel::schritt(long jetzt)
{
    if (phase == PilzPhase::Gebaut) return false;
    long s = (jetzt - start_zeit) / 1000;
    // sekunden keeps its last value once all have grown, which holds the snail still from then on.
    if (phase == PilzPhase::Kommen) sekunden = s;
    // Mushroom i appears once s exceeds 5 i, so at whole seconds 1, 6, 11 and so on. sofort brings
    // the next one at once. At most one grows per call.
    if (gezeigt < gesamt && (gezeigt * Takt < s || sofort)) {
        sofort = false;
        zeigen(jetzt);
    }
    const int kommt = schneckeKommt(schwert);
    for (int i = 0; i < gesamt; ++i) {
        // Only the first gesamt tasks are ever shown, so only their places are walked.
        PilzPlatz& p = platz[platz[i].aufgabe_platz];
        if (!p.steht) continue;
        long alter = (jetzt - p.gezeigt_um) / 1000;
        // With kommt = 10, a mushroom that grew at age 0 gets the snail at age 11, is eaten at 12
        // and disappears at 13. A rotting poisonous one turns to mud at 12.
        if (p.zustand == PilzZustand::Waechst && alter > kommt) {
            int r = zef_zufall(100);
            // Good mushrooms always get the snail. Poisonous ones rot or get it by the parity of
            // one draw, and rotting counts as left at once.
            p.zustand = !p.gut && r % 2 == 0 ? PilzZustand::Fault : PilzZustand::Schnecke;
            if (p.zustand == PilzZustand::Fault) entscheiden(p, false, jetzt);
        }
        if (p.zustand == PilzZustand::Schnecke && alter > kommt + 1) {
            p.zustand = PilzZustand::Gefressen;
            entscheiden(p, false, jetzt);
            // A poisonous one was counted as done when it grew, so only an eaten good one adds to
            // erledigt, and it counts as a mistake.
            if (p.gut) {
                ++erledigt;
                ++gut_gefressen;
            }
        }
        if (p.zustand == PilzZustand::Fault && alter > kommt + 1) p.zustand = PilzZustand::Matsch;
        if (alter > kommt + 2) p.steht = false;
    }
    if (phase == PilzPhase::AlleDa && !pflueckbarIrgendwo()) {
        phase = PilzPhase::Wertet;
        auswerten(jetzt);
        return true;
    }
    return false;
}

bool PilzSpiel::pfluecken(int n, long jetzt)
{
    // once the game is over the meadow is only looked at
    if (phase != PilzPhase::Kommen && phase != PilzPhase::AlleDa) return false;
    // A mushroom with the snail on it can still be picked.
    if (!platz.isIndexValid(n) || !platz[n].pflueckbar()) return false;
    PilzPlatz& p = platz[n];
    p.zustand = PilzZustand::Gepflueckt;
    entscheiden(p, true, jetzt);
    if (p.gut) {
        ++gut_gepflueckt;
        ++erledigt;
        // The basket shows full after three or more good picks, with no poisonous one and more
        // than five grown. One poisonous pick turns it to mud for the rest of the game.
        if (gut_gepflueckt > 2 && falsch_gepflueckt == 0 && gezeigt > 5) korb = PilzKorb::Voll;
    } else {
        ++falsch_gepflueckt;
        korb = PilzKorb::Matsch;
    }
    gfw_debug(2, 4, "gepflueckt: gut %d, giftig %d", gut_gepflueckt, falsch_gepflueckt);
    return true;
}

bool PilzSpiel::weiter(long jetzt)
{
    if (phase == PilzPhase::Kommen) {
        // The next schritt grows the next mushroom right away.
        sofort = true;
        return false;
    }
    if (phase != PilzPhase::AlleDa) return false;
    phase = PilzPhase::Wertet;
    auswerten(jetzt);
    return true;
}

bool PilzSpiel::pflueckbarIrgendwo() const
{
    for (int p = 0; p < platz.size(); ++p)
        if (platz[p].pflueckbar()) return true;
    return false;
}

int PilzSpiel::platzInSpalte(int spalte, int ab) const
{
    spalte = std::clamp(spalte, 0, Spalten - 1);
    // When ab lies in this column, the search starts one row below it and wraps round. Column 2
    // with ab = 7 checks places 12, then 2, then 7 itself. Otherwise it starts at the top row.
    int zeile = ab >= 0 && ab % Spalten == spalte ? ab / Spalten + 1 : 0;
    for (int k = 0; k < Zeilen; ++k) {
        int p = Spalten * ((zeile + k) % Zeilen) + spalte;
        if (platz.isIndexValid(p) && platz[p].pflueckbar()) return p;
    }
    return spalte;
}

int PilzSpiel::schneckeX(int max_x) const
{
    long weg = SchneckeSchritt * sekunden;
    // With max_x = 600 and 50 counted seconds, the snail is at 150, or at 450 when it goes left.
    long x = schnecke_links ? max_x - weg : weg;
    // a long pause must not send the snail off the screen
    return static_cast<int>(std::clamp(x, 0L, static_cast<long>(std::max(0, max_x))));
}

void PilzSpiel::auswerten(long jetzt)
{
    ende_zeit = jetzt;
    // the game ended with mushrooms still standing: they were let go
    for (int i = 0; i < platz.size(); ++i)
        if (platz[i].pflueckbar()) entscheiden(platz[i], false, jetzt);
    // Any poisonous pick spoils the pan.
    korb = falsch_gepflueckt == 0 ? PilzKorb::Pfanne : PilzKorb::PfanneGammel;
    int dauer = static_cast<int>((ende_zeit - start_zeit) / 1000);
    int fehl = fehler();
    int bonus = 80 - dauer;
    if (gut_gefressen > 0) schnecke_satt = true;

    ZefErgebnis e;
    e.zaehler = AUSR_SCHWERT;
    e.tempo.runter_log = "speed . %d";
    // fehler counts eaten good mushrooms as mistakes too.
    e.gewonnen = erledigt == gesamt && fehl <= 2;
    // A faultless win raises the tempo when a draw exceeds 6 or the game took under 69 seconds.
    // Under 65 seconds the counter goes up by 2.
    if (e.gewonnen && fehl == 0) {
        int r = zef_zufall(10);
        if (r > 6 || bonus > 11) {
            e.tempo.hoch = true;
            e.zaehler_delta = bonus > 15 ? 2 : 1;
        }
    }
    if (!e.gewonnen && schwert > 0) {
        int r = zef_zufall(10);
        // A loss lowers the counter when the draw exceeds 3, but never at a sword of 0.
        if (r > 3) e.zaehler_delta = -1;
    }
    if (erledigt < gesamt) bonus = 0;
    if (bonus < 0 || fehl > 2) {
        bonus = 0;
        e.tempo.runter = true;
    }
    // 15 mushrooms all done in 60 seconds with one mistake give 15 + 20 - 2 = 33 points. Any
    // unfinished game has lost its time bonus above.
    int punkte = gesamt + bonus - 2 * fehl;
    // only games of 14 or 15 mushrooms with at most one mistake give points
    if (fehl >= 2 || punkte < 0 || erledigt < 14) punkte = 0;
    e.punkte = punkte;
    gfw_debug(1, 4, "Pilze vorbei: %d s, gut %d, giftig %d, gefressen %d, Punkte %d", dauer, gut_gepflueckt,
              falsch_gepflueckt, gut_gefressen, punkte);
    erg = e;
    phase = PilzPhase::Ergebnis;
}

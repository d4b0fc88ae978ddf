/*
 * Runs the bubble well as a state machine stepped by the caller's clock. A horizontal triple
 * appears in the top row at columns 3 to 5 and falls one row per interval. links, rechts, drehen
 * and fallenLassen act on it only while it falls; once it is blocked, its three bubbles are set
 * one by one. platzPruefung then groups equal neighbours, clears groups of four or more, drops
 * what remains and repeats every PlatzMs until nothing pops, then the next triple comes. Bombs are
 * earned by big groups or chains, claimed with bombeAbholen, and burn the cells around them.
 */
#include "zef_bubble_regeln.h"

#include "gfw_error.h"
#include "zef_zufall.h"

#include <algorithm>
#include <deque>

using BZ = BubbleZustand;
using BB = BubbleBombenZustand;

BubbleSpiel::BubbleSpiel() { feld.resize(Spalten, Zeilen); }

bool BubbleSpiel::frei(int zeile, int spalte) const
{
    // Bounds are checked here, so callers may ask about row -1 or one past the bottom.
    return zeile >= 0 && zeile < Zeilen && spalte >= 0 && spalte < Spalten && feld(spalte, zeile).art == BubbleLeer;
}

void BubbleSpiel::starten(long jetzt)
{
    feld.resize(Spalten, Zeilen);
    for (int i = 0; i < Spalten; ++i)
        for (int j = 0; j < Zeilen; ++j) feld(i, j) = BubbleZelle();
    // One entry per cell plus one, since each cell starts at most one group.
    gruppen_groesse.assign(Spalten * Zeilen + 1, 0);
    neuesTripel(jetzt);
}

void BubbleSpiel::neuesTripel(long jetzt)
{
    // A fast drop scores its distance times the level: 5 rows at level 2 give 10.
    punkte += fall_strecke * level;
    schnell = false;
    fall_strecke = 0;
    gfw_debug(1, 4, "level %d", level);
    // At level 1 the next level needs 625 points since the last level-up (1 × 500 / 4 + 500).
    if (punkte - punkte_levelup >= level * 500 / 4 + 500) {
        punkte_levelup = punkte;
        ++level;
        if (arten < 8) ++arten;
        gfw_debug(1, 4, "%d %d", punkte, level);
    }
    for (int i = 0; i < 3; ++i) {
        // A blocked spawn cell ends the game.
        if (!frei(0, 3 + i)) {
            zustand = BZ::Vorbei;
            return;
        }
        int art = zef_zufall(arten);
        // Only one bubble becomes the bomb, because the state moves on to ImSpiel at once.
        if (bombe == BB::Naechste) {
            bombe = BB::ImSpiel;
            art = BubbleBombe;
        }
        tripel[i] = BubbleStein{art, 0, 3 + i};
    }
    fall_zeit = jetzt;
    zustand = BZ::Faellt;
    if (angriff) {
        angriff = false;
        zustand = BZ::Setzt;
    }
}

bool BubbleSpiel::links()
{
    if (zustand != BZ::Faellt) return false;
    const BubbleStein& l = tripel[0];
    // The triple lies in one row, so only its outer bubble can be blocked.
    if (l.spalte == 0 || !frei(l.zeile, l.spalte - 1)) return false;
    for (auto& s : tripel) --s.spalte;
    return true;
}

bool BubbleSpiel::rechts()
{
    if (zustand != BZ::Faellt) return false;
    const BubbleStein& r = tripel[2];
    if (r.spalte == Spalten - 1 || !frei(r.zeile, r.spalte + 1)) return false;
    for (auto& s : tripel) ++s.spalte;
    return true;
}

bool BubbleSpiel::drehen()
{
    if (zustand != BZ::Faellt) return false;
    // Rotation: kinds A B C become B C A.
    int erste = tripel[0].art;
    tripel[0].art = tripel[1].art;
    tripel[1].art = tripel[2].art;
    tripel[2].art = erste;
    return true;
}

bool BubbleSpiel::fallenLassen()
{
    if (zustand != BZ::Faellt) return false;
    gfw_debug(1, 4, "enter");
    schnell = true;
    zustand = BZ::Setzt;
    return true;
}

int BubbleSpiel::setzen(BubbleStein& s)
{
    if (s.art == BubbleLeer) return 0;
    int gefallen = 0;
    // Each bubble falls on its own, so a triple can split over uneven ground.
    while (frei(s.zeile + 1, s.spalte)) {
        ++s.zeile;
        ++gefallen;
    }
    feld(s.spalte, s.zeile).art = s.art;
    s.art = BubbleLeer;
    return gefallen;
}

void BubbleSpiel::alleSetzen()
{
    for (int i = 0; i < 3; ++i) {
        if (tripel[i].art == BubbleLeer) continue;
        int d = setzen(tripel[i]);
        // the drop distance: the first bubble's, then any smaller one; a 0 gives way to the next
        if (schnell && (i == 0 || fall_strecke == 0 || d < fall_strecke)) fall_strecke = d;
    }
}

void BubbleSpiel::schritt(long jetzt)
{
    switch (zustand) {
    case BZ::Faellt: {
        // The fall interval is 1 s minus 0.1 s per level, but never less than 0.5 s; at level 3 it
        // is 0.7 s.
        double x = std::min(0.5, level * 0.1);
        if ((jetzt - fall_zeit) / 1000.0 < 1 - x) return;
        bool unten_frei = true;
        for (const auto& s : tripel) unten_frei = unten_frei && frei(s.zeile + 1, s.spalte);
        if (unten_frei) {
            for (auto& s : tripel) ++s.zeile;
            if (tripel[0].zeile == Zeilen - 1) zustand = BZ::Setzt;
            fall_zeit = jetzt;
        } else {
            alleSetzen();
            zustand = BZ::Setzt;
        }
        return;
    }
    case BZ::Setzt:
        alleSetzen();
        zustand = BZ::Platzt;
        platzPruefung(jetzt);
        return;
    case BZ::Platzt:
        // Waiting PlatzMs between rounds lets each pop be seen before the next one.
        if (jetzt - platz_zeit >= PlatzMs) platzPruefung(jetzt);
        return;
    default:
        return;
    }
}

void BubbleSpiel::verdichten()
{
    for (int i = 0; i < Spalten; ++i) {
        int unten = Zeilen - 1;
        // Bubbles are packed to the bottom of each column and keep their order.
        for (int j = Zeilen - 1; j >= 0; --j) {
            if (feld(i, j).art == BubbleLeer) continue;
            int art = feld(i, j).art;
            feld(i, j).art = BubbleLeer;
            feld(i, unten--).art = art;
        }
    }
}

void BubbleSpiel::platzPruefung(long jetzt)
{
    for (int i = 0; i < Spalten; ++i)
        for (int j = 0; j < Zeilen; ++j) feld(i, j).gruppe = -1;
    std::fill(gruppen_groesse.begin(), gruppen_groesse.end(), 0);
    int g = 0;
    std::deque<std::pair<int, int>> schlange;
    for (int j = Zeilen - 1; j >= 0; --j) {
        for (int i = 0; i < Spalten; ++i) {
            BubbleZelle& z = feld(i, j);
            if (z.art == BubbleLeer || z.gruppe != -1) continue;
            // A bomb turns its 3×3 block into burning cells; its size of 2 keeps them from being
            // cleared in this round.
            if (z.art == BubbleBombe) {
                gruppen_groesse[g] = 2;
                for (int a = i - 1; a <= i + 1; ++a)
                    for (int b = j - 1; b <= j + 1; ++b)
                        if (a >= 0 && a < Spalten && b >= 0 && b < Zeilen) feld(a, b) = BubbleZelle{BubbleBrand, g};
                ++g;
                continue;
            }
            int art = z.art;
            z.gruppe = g;
            gruppen_groesse[g] = 1;
            schlange.assign(1, {i, j});
            // the search goes left, right and up, never down: an arch is two groups
            while (!schlange.empty()) {
                auto [x, y] = schlange.front();
                schlange.pop_front();
                for (auto [dx, dy] : {std::pair<int, int>{-1, 0}, {1, 0}, {0, -1}}) {
                    int a = x + dx, b = y + dy;
                    if (a < 0 || a >= Spalten || b < 0 || feld(a, b).art != art || feld(a, b).gruppe != -1) continue;
                    feld(a, b).gruppe = g;
                    ++gruppen_groesse[g];
                    schlange.push_back({a, b});
                }
            }
            // Burning cells always pop as a group of 5, which ends the bomb without earning a new
            // one.
            if (art == BubbleBrand) {
                bombe = BB::Keine;
                gruppen_groesse[g] = 5;
            }
            ++g;
        }
    }
    zustand = BZ::Platzt;
    bool geplatzt = false;
    for (int k = 0; k < g; ++k) {
        int n = gruppen_groesse[k];
        // Only groups of four or more pop.
        if (n <= 3) continue;
        geplatzt = true;
        if (n > 5) bombe = BB::Verdient;
        // This is 30n + 30 × level - 80: four bubbles at level 1 give 70.
        punkte += 10 * n + 20 * n + 30 * level - 80;
        for (int i = 0; i < Spalten; ++i)
            for (int j = 0; j < Zeilen; ++j)
                if (feld(i, j).gruppe == k) feld(i, j) = BubbleZelle();
    }
    // A bomb in play keeps the rounds going so the burned cells pop on the next check.
    if (geplatzt || bombe == BB::ImSpiel) {
        if (geplatzt) ++kette;
        verdichten();
        platz_zeit = jetzt;
        return;
    }
    // Two or more popping rounds in a row earn a bomb.
    if (kette > 1) bombe = BB::Verdient;
    kette = 0;
    zustand = BZ::Ruht;
    neuesTripel(jetzt);
}

bool BubbleSpiel::bombeAbholen()
{
    if (bombe != BB::Verdient) return false;
    bombe = BB::Naechste;
    return true;
}

void BubbleSpiel::angreifen()
{
    // a well that is over stays over
    if (vorbei()) return;
    // A falling triple is set at once, and the next one is set without falling.
    if (zustand == BZ::Faellt) zustand = BZ::Setzt;
    angriff = true;
}

void BubbleSpiel::gewinnen()
{
    punkte += SiegBonus;
    sieger = true;
    zustand = BZ::Vorbei;
}

ZefErgebnis BubbleSpiel::ergebnis(int rekord) const
{
    ZefErgebnis e;
    // a full well is how every game of one player ends, not a defeat: the board cheers
    // as for the jewels; with two players this is the winner's result
    e.gewonnen = true;
    e.mit_erfahrung = false;
    e.ergebnis_setzen = false;
    // A record is reported only when the old one is beaten.
    if (punkte > rekord) {
        e.rekord = REKORD_BUBBLE;
        e.rekord_wert = punkte;
    }
    return e;
}

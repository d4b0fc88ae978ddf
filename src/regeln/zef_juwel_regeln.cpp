/*
 * Runs the jewel board. bauen() lays random jewels and glass, then clears every ready match
 * without scoring. In play, klick() selects two cells and tauschen() keeps the swap only when a
 * line forms. schritt(), called each frame with the caller's time, then works the cascade in timed
 * steps: lauf stores each cell's row and column run, sammeln() empties and scores runs of three or
 * more, fallen() drops jewels and auffuellen() fills the top. Long runs and chains charge the bomb
 * and the star; once armed, the next click turns cells into JuwelKnall, and schritt() clears them
 * after ExplosionMs.
 */
#include "zef_juwel_regeln.h"

#include "gfw_error.h"
#include "zef_zufall.h"

#include <algorithm>
#include <cstdlib>

JuwelSpiel::JuwelSpiel() { feld.resize(Spalten, Zeilen); }

void JuwelSpiel::bauen(int r)
{
    auslegen(r);
    modus = JuwelModus::Aufbau;
    // This repeats until no run of three remains, so play starts without a ready match. In Aufbau
    // mode sammeln() neither scores nor breaks glass.
    do {
        laeufeZeilen();
        laeufeSpalten();
        if (!sammeln(0)) break;
        fallen();
        auffuellen();
    } while (true);
    modus = JuwelModus::Spiel;
    schwelleAnpassen();
}

void JuwelSpiel::auslegen(int r)
{
    rekord = r;
    feld.resize(Spalten, Zeilen);
    for (int i = 0; i < Spalten; ++i) {
        for (int j = 0; j < Zeilen; ++j) {
            feld(i, j) = JuwelZelle();
            feld(i, j).art = zef_zufall(arten);
            zef_zufall(1000);   // a draw the board keeps from its first days; its value is not used
        }
    }
    // The number of panes grows with the record: rekord 1000 gives zef_zufall(12) + 8. A cell may
    // be drawn twice, so fewer panes can result.
    int glaeser = zef_zufall(rekord / 500 + 10) + 8;
    for (int k = 0; k < glaeser; ++k) {
        int b = zef_zufall(Spalten * Zeilen);
        feld(b % Spalten, b / Spalten).glas = true;
    }
}

void JuwelSpiel::laeufeZeilen()
{
    for (int j = 0; j < Zeilen; ++j) {
        int start = 0;
        // i runs one past the last column to close the final run. Each cell keeps the longer of
        // its stored run and this one, so A A A B gives 3 3 3 1.
        for (int i = 1; i <= Spalten; ++i) {
            if (i < Spalten && feld(i, j).art == feld(start, j).art) continue;
            int l = i - start;
            for (int k = start; k < i; ++k) feld(k, j).lauf = std::max(feld(k, j).lauf, l);
            start = i;
        }
    }
}

void JuwelSpiel::laeufeSpalten()
{
    for (int i = 0; i < Spalten; ++i) {
        int start = 0;
        for (int j = 1; j <= Zeilen; ++j) {
            // Columns work the same way, so after both passes a cell's lauf is the longer of its
            // row run and its column run.
            if (j < Zeilen && feld(i, j).art == feld(i, start).art) continue;
            int l = j - start;
            for (int k = start; k < j; ++k) feld(i, k).lauf = std::max(feld(i, k).lauf, l);
            start = j;
        }
    }
}

bool JuwelSpiel::sammeln(long jetzt)
{
    bool wertet = modus != JuwelModus::Aufbau;
    // The points per cell scale with the better of points and record, over 300 and held to
    // 0.5..1.5. Record 600 with 100 points gives 2.0, so 1.5; punkte must be a double for this
    // std::max.
    double f = std::max(punkte, static_cast<double>(rekord)) / 300.0;
    f = std::min(1.5, std::max(0.5, f));
    bool gesammelt = false;
    for (int i = 0; i < Spalten; ++i) {
        for (int j = 0; j < Zeilen; ++j) {
            JuwelZelle& z = feld(i, j);
            // A bonus that carries a time is dropped once more than one whole second has passed.
            if (z.bonus && z.bonus_zeit && (jetzt - z.bonus_zeit) / 1000 > 1) {
                z.bonus = 0;
                z.bonus_zeit = 0;
            }
            if (z.lauf <= 2) continue;
            int lauf = z.lauf;
            z.art = JuwelLeer;
            // Resetting to 1 keeps every uncollected lauf at 2 or less, so the max() in the run
            // passes needs no clearing.
            z.lauf = 1;
            gesammelt = true;
            if (!wertet) continue;   // building: nothing scores and the glass stays
            // Each collected cell scores (kette + punkte_stufe + 1) * f, so later links of a chain
            // pay more.
            punkte += (kette + punkte_stufe + 1) * f;
            // Runs longer than three charge the bomb by the excess for every cell: a run of five
            // adds 2 for each of its five cells. This happens only in Spiel mode, not while modus
            // is SternScharf.
            if (lauf > 3 && modus == JuwelModus::Spiel) bomben_ladung += lauf - 3;
            if (z.glas) {
                z.glas = false;
                z.bonus = GlasBonus;
                z.bonus_zeit = 0;
                punkte += GlasBonus;
            }
        }
    }
    // At most one step is taken per call: past 1000 points a sixth kind appears, past 2000 a
    // seventh.
    if (punkte_stufe == 1 && punkte > 1000) {
        punkte_stufe = 2;
        arten = 6;
    } else if (punkte_stufe == 2 && punkte > 2000) {
        punkte_stufe = 3;
        arten = 7;
    }
    return gesammelt;
}

void JuwelSpiel::fallen()
{
    for (int i = 0; i < Spalten; ++i) {
        // Bottom-up, each empty cell takes the nearest jewel above it, so the empty cells gather
        // at the top. Only art moves; glass, lauf and bonus stay with their cell.
        for (int j = Zeilen - 1; j >= 0; --j) {
            if (feld(i, j).art != JuwelLeer) continue;
            for (int k = j - 1; k >= 0; --k) {
                if (feld(i, k).art == JuwelLeer) continue;
                feld(i, j).art = feld(i, k).art;
                feld(i, k).art = JuwelLeer;
                break;
            }
        }
    }
}

void JuwelSpiel::auffuellen()
{
    for (int i = 0; i < Spalten; ++i)
        for (int j = 0; j < Zeilen && feld(i, j).art == JuwelLeer; ++j) feld(i, j).art = zef_zufall(arten);
}

void JuwelSpiel::explosionEnde(long jetzt)
{
    (void)jetzt;
    for (int i = 0; i < Spalten; ++i) {
        for (int j = 0; j < Zeilen; ++j) {
            JuwelZelle& z = feld(i, j);
            // Cells the explosion took break their glass for the bonus.
            if (z.art != JuwelKnall) continue;
            if (z.glas) {
                z.glas = false;
                punkte += GlasBonus;
            }
            z.art = JuwelLeer;
        }
    }
    // Phase 0 lets schritt() look for new runs and fill the holes left at the top.
    fallen();
    schritt_phase = 0;
}

void JuwelSpiel::schritt(long jetzt)
{
    // An explosion is held for ExplosionMs before its cells clear.
    if (bombe == JuwelSprengZustand::Explodiert && jetzt - bomben_zeit >= ExplosionMs) {
        explosionEnde(jetzt);
        bombe = JuwelSprengZustand::Ruht;
    }
    if (stern == JuwelSprengZustand::Explodiert && jetzt - stern_zeit >= ExplosionMs) {
        explosionEnde(jetzt);
        stern = JuwelSprengZustand::Ruht;
    }
    // Phase 0 starts a step: row runs are taken now, while column runs and collection follow after
    // the wait.
    if (schritt_phase == 0) {
        schritt_zeit = jetzt;
        laeufeZeilen();
        schritt_phase = 1;
    }
    // The wait is 1000 / (kette + 2) ms: 500 ms at kette 0, 250 ms at kette 2, and a full second
    // after an explosion on a settled board (kette -1). A negative phase means the board has
    // settled, and nothing happens until tauschen() or an explosion sets phase 0.
    long t = (jetzt - schritt_zeit) * (kette + 2) / 1000;
    if (t <= 0 || schritt_phase < 0) return;
    laeufeSpalten();
    ++schritt_phase;
    if (!sammeln(jetzt)) {
        // Holes that no run reaches (a lone cell an explosion took) are filled too,
        // and the new items get their own look for matches; else they stayed empty.
        bool leer = false;
        for (int i = 0; i < Spalten && !leer; ++i) leer = feld(i, 0).art == JuwelLeer;
        if (leer) {
            auffuellen();
            schritt_phase = 0;
            return;
        }
        // The board has settled, and kette -1 marks the chain as ended.
        schritt_phase = -1;
        kette = -1;
        return;
    }
    fallen();
    ++kette;
    // From the third collection on, the star charge grows: kette 3 adds 1, kette 4 adds 2.
    if (kette > 2) stern_ladung += kette - 2;
    auffuellen();
    schritt_phase = 0;
}

template <class Art>
bool JuwelSpiel::dreierreihe(int i, int j, Art art) const
{
    // Counts up to two equal kinds on each side, first across and then down. art supplies the kind
    // at a cell, so a swap can be tested without touching the board.
    int a = art(i, j);
    auto gleich = [&](int x, int y) { return imFeld(x, y) && art(x, y) == a; };
    int l = 1;
    for (int k = 1; k <= 2 && gleich(i - k, j); ++k) ++l;
    for (int k = 1; k <= 2 && gleich(i + k, j); ++k) ++l;
    if (l >= 3) return true;
    l = 1;
    for (int k = 1; k <= 2 && gleich(i, j - k); ++k) ++l;
    for (int k = 1; k <= 2 && gleich(i, j + k); ++k) ++l;
    return l >= 3;
}

bool JuwelSpiel::inDreierreihe(int i, int j) const
{
    return dreierreihe(i, j, [this](int x, int y) { return feld(x, y).art; });
}

bool JuwelSpiel::zugSuchen(JuwelPos& a, JuwelPos& b) const
{
    for (int j = 0; j < Zeilen; ++j) {
        for (int i = 0; i < Spalten; ++i) {
            for (int richtung = 0; richtung < 2; ++richtung) {
                int i2 = i + (richtung == 0), j2 = j + (richtung == 1);
                // Each pair is tried once, as a right or a lower neighbour. Glass cannot move, and
                // swapping equal kinds changes nothing.
                if (!imFeld(i2, j2) || feld(i, j).glas || feld(i2, j2).glas) continue;
                if (feld(i, j).art == feld(i2, j2).art) continue;
                auto getauscht = [&](int x, int y) {
                    if (x == i && y == j) return feld(i2, j2).art;
                    if (x == i2 && y == j2) return feld(i, j).art;
                    return feld(x, y).art;
                };
                // The first working swap in scan order, from the top row down, is the one
                // returned.
                if (dreierreihe(i, j, getauscht) || dreierreihe(i2, j2, getauscht)) {
                    a = JuwelPos{i, j};
                    b = JuwelPos{i2, j2};
                    return true;
                }
            }
        }
    }
    return false;
}

void JuwelSpiel::tauschen(long)
{
    JuwelPos a = auswahl[0], b = auswahl[1];
    JuwelZelle& za = feld(a.spalte, a.zeile);
    JuwelZelle& zb = feld(b.spalte, b.zeile);
    za.vorher = za.art;
    zb.vorher = zb.art;
    std::swap(za.art, zb.art);
    bool nachbarn = std::abs(a.spalte - b.spalte) + std::abs(a.zeile - b.zeile) == 1;
    // Only neighbours that make a line are kept; otherwise the kinds come back from vorher. kette
    // 0 and phase 0 start the cascade in schritt().
    bool gilt = nachbarn && (inDreierreihe(a.spalte, a.zeile) || inDreierreihe(b.spalte, b.zeile));
    if (gilt) {
        kette = 0;
        schritt_phase = 0;
    } else {
        za.art = za.vorher;
        zb.art = zb.vorher;
    }
    za.vorher = zb.vorher = JuwelLeer;
    za.markiert = zb.markiert = false;
    // The selection is cleared either way, so clicking the same cell twice is no neighbour pair
    // and undoes itself.
    auswahl[0] = auswahl[1] = JuwelPos();
    auswahl_anzahl = 0;
}

void JuwelSpiel::klick(int spalte, int zeile, long jetzt)
{
    gfw_debug(1, 4, "%2d , %2d ", spalte, zeile);
    if (!imFeld(spalte, zeile) || klickGesperrt()) return;
    if (bombe == JuwelSprengZustand::Scharf) {
        bomben_zeit = jetzt;
        // The bomb turns the 3 x 3 block around the cell, cut off at the edges, into JuwelKnall.
        for (int i = std::max(0, spalte - 1); i <= std::min(Spalten - 1, spalte + 1); ++i)
            for (int j = std::max(0, zeile - 1); j <= std::min(Zeilen - 1, zeile + 1); ++j) feld(i, j).art = JuwelKnall;
        bombe = JuwelSprengZustand::Explodiert;
        return;
    }
    if (stern == JuwelSprengZustand::Scharf) {
        stern_zeit = jetzt;
        int art = feld(spalte, zeile).art;
        // The star takes every cell of the clicked kind.
        for (int i = 0; i < Spalten; ++i)
            for (int j = 0; j < Zeilen; ++j)
                if (feld(i, j).art == art) feld(i, j).art = JuwelKnall;
        stern = JuwelSprengZustand::Explodiert;
        return;
    }
    // An ordinary click made after a star has gone off ends SternScharf mode.
    if (modus == JuwelModus::SternScharf) modus = JuwelModus::Spiel;
    JuwelZelle& z = feld(spalte, zeile);
    // Glass cells cannot be selected.
    if (z.glas) return;
    z.markiert = true;
    auswahl[auswahl_anzahl] = JuwelPos{spalte, zeile};
    if (++auswahl_anzahl == 2) tauschen(jetzt);
}

bool JuwelSpiel::bombeScharf()
{
    // a charge that means something: only a full bomb can be armed
    if (!bombeVoll() || bombe != JuwelSprengZustand::Ruht || stern != JuwelSprengZustand::Ruht) return false;
    // Only one of bomb and star is armed or exploding at a time, and arming spends the whole
    // charge.
    bombe = JuwelSprengZustand::Scharf;
    bomben_ladung = 0;
    return true;
}

bool JuwelSpiel::sternScharf()
{
    if (!sternVoll() || stern != JuwelSprengZustand::Ruht || bombe != JuwelSprengZustand::Ruht) return false;
    stern = JuwelSprengZustand::Scharf;
    modus = JuwelModus::SternScharf;
    stern_ladung = 0;
    return true;
}

void JuwelSpiel::schwelleAnpassen()
{
    // v is the better of record and points over 40. From 25 to 99 it becomes the threshold, from
    // 100 on the threshold is capped at 100, and below 25 it stays unchanged; a record of 2000
    // gives 50.
    int v = std::max(rekord, punkteGanz()) / 40;
    if (v >= 25 && v <= 99) ladeschwelle = v;
    else if (v >= 100) ladeschwelle = 100;
}

int JuwelSpiel::glasAnzahl() const
{
    int n = 0;
    for (int i = 0; i < Spalten; ++i)
        for (int j = 0; j < Zeilen; ++j) n += feld(i, j).glas ? 1 : 0;
    return n;
}

// The result goes below 0 once the time is over.
int JuwelSpiel::restSekunden(long seit_start_ms) { return Spielzeit - static_cast<int>(seit_start_ms / 1000); }

ZefErgebnis JuwelSpiel::ergebnis() const
{
    ZefErgebnis e;
    e.gewonnen = true;
    e.mit_erfahrung = false;
    e.ergebnis_setzen = false;
    // The game always counts as won, without experience, and it reports a record only when the
    // whole points beat it.
    if (rekord < punkteGanz()) {
        e.rekord = REKORD_JUWEL;
        e.rekord_wert = punkteGanz();
    }
    return e;
}

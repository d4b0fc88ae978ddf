#include "zef_wall_regeln.h"

#include "gfw_error.h"
#include "zef_dauer.h"
#include "zef_loesung.h"
#include "zef_zufall.h"

#include <algorithm>

int ZahlenMauer::groesseFuer(int schuhe)
{
    int n = 4;
    if (schuhe >= 5) n = 5;
    if (schuhe >= 10) n = 6;
    if (schuhe >= 15) n = 7;
    return n;
}

int ZahlenMauer::faktorFuer(int schuhe, int tempo)
{
    int a = schuhe + tempo;
    if (a <= 21) return 1;
    if (a <= 39) return 2;
    if (a <= 49) return 3;
    return 4;
}

void ZahlenMauer::bauen(int schuhe, int tempo)
{
    addition = zef_zufall(100) >= 50;
    n = groesseFuer(schuhe);
    int f = faktorFuer(schuhe, tempo);
    for (int l = 0; l < n; ++l) werte[0][l] = 1 + zef_zufall(5 * f);
    rechnen();
}

void ZahlenMauer::ausErsterReihe(bool add, int groesse, const int* erste_reihe)
{
    addition = add;
    n = std::clamp(groesse, 1, MaxGroesse);
    for (int l = 0; l < n; ++l) werte[0][l] = erste_reihe[l];
    rechnen();
}

void ZahlenMauer::rechnen()
{
    for (int k = 1; k < n; ++k)
        for (int l = 0; l < n - k; ++l) werte[k][l] = werte[k - 1][l] + werte[k - 1][l + 1];
    if (addition) return;
    // A minus wall is the plus wall turned: its first row is the plus wall's right edge
    // from the bottom up, so every brick is its upper left minus its upper right and stays positive.
    int alt[MaxGroesse][MaxGroesse];
    std::copy(&werte[0][0], &werte[0][0] + MaxGroesse * MaxGroesse, &alt[0][0]);
    for (int k = 0; k < n; ++k)
        for (int l = 0; l < n - k; ++l) werte[k][l] = alt[n - 1 - k - l][l];
}

WallEintraege::WallEintraege()
{
    std::fill(&zahl[0][0], &zahl[0][0] + ZahlenMauer::MaxGroesse * ZahlenMauer::MaxGroesse, -1);
}

void WallSpiel::bauen(int s, int tempo, long jetzt)
{
    schuhe = s;
    mauer.bauen(s, tempo);
    musterZiehen();
    phase = WallPhase::Intro;
    glupsch = Glupsch();
    start_zeit = jetzt;
    fehler = punkte = 0;
    gewonnen = false;
    erg = ZefErgebnis();
    gfw_debug(1, 4, "Mauer: %s, %d Steine, Muster %d", mauer.istAddition() ? "plus" : "minus", mauer.groesse(), muster);
}

void WallSpiel::musterZiehen()
{
    const int n = mauer.groesse();
    std::fill(&gegeben[0][0], &gegeben[0][0] + ZahlenMauer::MaxGroesse * ZahlenMauer::MaxGroesse, false);
    // a brick outside the triangle (row 4 of a wall of four) is drawn but has no effect
    auto stein = [&](int k, int l) {
        if (mauer.imDreieck(k, l)) gegeben[k][l] = true;
    };
    auto reihe = [&](int k) {
        for (int l = 0; l < n - k; ++l) stein(k, l);
    };
    // Each pattern gives one whole row and, above it, one brick per row in one column:
    // a whole row and one brick of the row above fix that row brick by brick, so the
    // wall has exactly one filling. One extra brick below the whole row shows the kind.
    muster = zef_zufall(4);
    switch (muster) {
    case 0:
        reihe(0);
        stein(1, zef_zufall(n - 1));
        break;
    case 1:
        reihe(1);
        stein(2, zef_zufall(n - 2));
        stein(0, zef_zufall(n));
        break;
    case 2: {
        reihe(2);
        stein(3, zef_zufall(n - 3));
        int c = zef_zufall(n - 1);
        stein(1, c);
        stein(0, c);
        break;
    }
    default: {
        reihe(3);
        stein(4, zef_zufall(n - 4));
        int c = zef_zufall(n - 2);
        stein(2, c);
        stein(1, c);
        stein(0, c);
        // a wall of four has no row 4: the whole row 2 shows its kind instead
        if (n == 4) reihe(2);
        break;
    }
    }
}

void WallSpiel::lochZeigen(bool offen)
{
    for (int i = 1; i <= 4; ++i)
        for (int j = 2; j <= 3; ++j) glupsch.stein_weg[i][j] = offen;
}

void WallSpiel::blinzeln(long jetzt)
{
    Glupsch& g = glupsch;
    if (zef_sekunden_seit(jetzt, start_zeit) > g.blinzeln) {
        g.auge_zu = true;
        g.blinzeln += 2;
    } else if ((jetzt - start_zeit) / 1000.0 >= g.blinzeln - 1.7) {
        g.auge_zu = false;
    }
}

void WallSpiel::schritt(long jetzt, bool vollstaendig)
{
    blinzeln(jetzt);
    switch (phase) {
    case WallPhase::Intro:
        lochZeigen(true);
        if (zef_sekunden_seit(jetzt, start_zeit) > 1) {
            lochZeigen(false);
            ruhe_zeit = jetzt;
            phase = WallPhase::Arbeit;
            // the work time starts when the wall appears; its fields start empty, so
            // a check at this moment could not find them filled
            start_zeit = jetzt;
        }
        break;
    case WallPhase::Arbeit:
        glupschSchritt(jetzt);
        if (vollstaendig) phase = WallPhase::Voll;
        break;
    default:
        break;
    }
}

void WallSpiel::glupschSchritt(long jetzt)
{
    Glupsch& g = glupsch;
    if (!g.draussen) {
        if (zef_sekunden_seit(jetzt, ruhe_zeit) <= 15) return;
        hand_zeit = auftauch_zeit = jetzt;
        int r = zef_zufall(10);
        if (r >= 6) g.richtung = GlupschRichtung::Oben;
        else if (r >= 3) g.richtung = GlupschRichtung::Unten;
        int zeile = 9 - zef_zufall(4);
        int spalte = zeile < mauer.groesse() + 2 ? 1 + zef_zufall(3) : 1 + zef_zufall(5);
        if (zef_zufall(10) > 5) spalte = 7 - spalte;
        g.stein_weg[zeile][spalte] = true;
        g.x = 100 * spalte - 103;
        g.y = 50 * zeile - 50 - (g.richtung == GlupschRichtung::Oben ? 50 : 0);
        g.draussen = true;
        return;
    }
    if (g.richtung != GlupschRichtung::Keine && zef_ms_vorbei(jetzt, hand_zeit, 500)) {
        hand_zeit = jetzt;
        bool oben = g.richtung == GlupschRichtung::Oben;
        for (int i = 0; i < Glupsch::Zeilen; ++i) {
            for (int j = 0; j < Glupsch::Spalten; ++j) {
                if (!g.stein_weg[i][j]) continue;
                g.hand_x = Glupsch::steinX(i, j) + 70 + zef_zufall(20);
                g.hand_y = Glupsch::steinY(i) + (oben ? -50 : 50);
                g.hand_oben = oben;
                g.hand_sichtbar = true;
            }
        }
    }
    if (zef_sekunden_seit(jetzt, auftauch_zeit) >= 3) glupschVerstecken(jetzt);
}

void WallSpiel::glupschVerstecken(long jetzt)
{
    Glupsch& g = glupsch;
    for (auto& zeile : g.stein_weg) std::fill(zeile, zeile + Glupsch::Spalten, false);
    g.hand_sichtbar = false;
    g.draussen = false;
    g.richtung = GlupschRichtung::Keine;
    ruhe_zeit = jetzt;
}

int WallSpiel::fehlerZaehlen(const WallEintraege& e) const
{
    auto wert = [&](int k, int l) { return gegeben[k][l] ? mauer.wert(k, l) : e.zahl[k][l]; };
    const int n = mauer.groesse();
    int anzahl = 0;
    for (int k = 0; k + 1 < n; ++k)
        for (int l = 0; l + 1 < n - k; ++l)
            if (!mauer.passt(wert(k, l), wert(k, l + 1), wert(k + 1, l))) ++anzahl;
    return anzahl;
}

bool WallSpiel::pruefen(const WallEintraege& e, bool vollstaendig, long jetzt)
{
    if (phase == WallPhase::Arbeit && !vollstaendig) return false;
    if (phase != WallPhase::Arbeit && phase != WallPhase::Voll) return false;
    fehler = fehlerZaehlen(e);
    glupschVerstecken(jetzt);
    werten(jetzt);
    // the checked wall sends the glupsch home, behind its hole
    glupsch.x = Glupsch::HeimX;
    glupsch.y = Glupsch::HeimY;
    phase = WallPhase::Ergebnis;
    return true;
}

void WallSpiel::werten(long jetzt)
{
    const int n = mauer.groesse();
    const int t = static_cast<int>(zef_sekunden_seit(jetzt, start_zeit));
    const int m = n * (n - 1) / 2;
    ZefErgebnis e;
    e.zaehler = AUSR_SCHUHE;
    int bonus = m * (mauer.istAddition() ? 5 : 6) - t;
    if (bonus < 0) {
        e.tempo.runter = true;
        bonus = 0;
    } else if (bonus > 10) {
        e.tempo.hoch = fehler == 0;
        bonus = 10;
    }
    punkte = bonus - 3 * fehler + 10;
    // points are never taken away
    e.punkte = std::max(0, punkte);
    ende_zeit = jetzt;
    gewonnen = fehler == 0;
    e.gewonnen = gewonnen;
    if (gewonnen) {
        int r = zef_zufall(10);
        if (punkte > 17 || r > 6) e.zaehler_delta = punkte > 19 ? 2 : 1;
    } else {
        glupsch.grinst = true;
        lochZeigen(true);
        if (schuhe > 0 && zef_zufall(10) > 2) e.zaehler_delta = -1;
    }
    gfw_debug(1, 4, "Mauer: %d Fehler, %d s, %d Punkte", fehler, t, punkte);
    erg = e;
}

namespace {
// The sum that fills brick (k, l) from its neighbours: the two above it, or for the
// first row the one below it and the one beside.
struct WallFormel {
    int a;
    char op;
    int b;
};

WallFormel formel(const ZahlenMauer& m, int k, int l)
{
    const bool plus = m.istAddition();
    if (k > 0) return {m.wert(k - 1, l), plus ? '+' : '-', m.wert(k - 1, l + 1)};
    if (l + 1 < m.groesse()) return {m.wert(1, l), plus ? '-' : '+', m.wert(0, l + 1)};
    return plus ? WallFormel{m.wert(1, l - 1), '-', m.wert(0, l - 1)} : WallFormel{m.wert(0, l - 1), '-', m.wert(1, l - 1)};
}
}

std::vector<ZefAufgabe> zef_wall_aufgaben(const WallSpiel& w, const WallEintraege& e, long ms)
{
    std::vector<ZefAufgabe> liste;
    const ZahlenMauer& m = w.mauer;
    for (int k = 0; k < m.groesse(); ++k)
        for (int l = 0; l < m.groesse() - k; ++l)
            if (w.offen(k, l)) {
                WallFormel f = formel(m, k, l);
                int z = e.zahl[k][l];
                liste.push_back({zef_fertigkeit(m.istAddition() ? '+' : '-'), zef_kurzform(f.a, f.op, f.b),
                                 z < 0 ? "" : std::to_string(z), z == m.wert(k, l), 0});
            }
    for (ZefAufgabe& a : liste) a.ms = ms / static_cast<long>(liste.size());
    return liste;
}

ZefLoesung zef_wall_loesung(const WallSpiel& w, const WallEintraege& e)
{
    // three sums to a line, three lines; more wrong bricks than that end with dots
    const int je_zeile = 3, zeilen = 3;
    ZefLoesung l;
    const ZahlenMauer& m = w.mauer;
    int n = 0;
    for (int k = 0; k < m.groesse(); ++k)
        for (int j = 0; j < m.groesse() - k; ++j) {
            if (!w.offen(k, j) || e.zahl[k][j] == m.wert(k, j)) continue;
            if (n == je_zeile * zeilen) {
                l.zeilen.back() += "  \u2026";
                return l;
            }
            WallFormel f = formel(m, k, j);
            std::string summe = std::to_string(m.wert(k, j)) + " = " + zef_term(f.a, f.op, f.b);
            if (n % je_zeile == 0) l.zeilen.push_back(summe);
            else l.zeilen.back() += "     " + summe;
            ++n;
        }
    return l;
}

// The divisor labyrinth's rules without a screen: the path and its numbers over many
// seeds, the divisor's draws against a reference generator, and the scoring of won and
// lost games.
#include "gfw_random.h"
#include "zef_teilerlabyrinth_regeln.h"
#include "zef_welt_laeufer.h"

#include <gtest/gtest.h>
#include <guichan/key.hpp>

#include <algorithm>
#include <random>
#include <vector>

namespace {

LabModell bauen(uint32_t seed, int helm, int tempo = 10, int stufe = -1)
{
    ggfw_random.seed_mt(seed);
    LabModell m;
    m.teiler_waehlen(helm, tempo, stufe);
    m.rand_setzen();
    m.weg_erzeugen(helm);
    m.nummerieren(helm);
    return m;
}

TEST(LabModell, PathTilesAreMultiplesAndTheirSidesAreNot)
{
    for (uint32_t seed = 0; seed < 3000; ++seed) {
        int helm = static_cast<int>(seed % 40);
        LabModell m = bauen(seed, helm);
        int ziel = std::min(35, 2 * helm + 10);
        ASSERT_GE(m.weglaenge, ziel - 15) << seed;
        ASSERT_LE(m.weglaenge, ziel + 1) << seed;
        int wege = 0;
        for (int i = 1; i <= 17; ++i) {
            for (int j = 1; j <= 11; ++j) {
                const LabZelle& z = m.zelle(i, j);
                if (z.zustand == LabWeg) {
                    ++wege;
                    ASSERT_EQ(0, z.zahl % m.teiler) << seed;
                    ASSERT_GT(z.zahl, 0);
                    const int di[4] = {-1, 1, 0, 0}, dj[4] = {0, 0, -1, 1};
                    for (int r = 0; r < 4; ++r) {
                        const LabZelle& n = m.zelle(i + di[r], j + dj[r]);
                        if (n.zustand == LabGesperrt || n.zustand == LabFrei) {
                            ASSERT_NE(0, n.zahl % m.teiler) << seed << " beside " << i << "," << j;
                        }
                        ASSERT_NE(LabFrei, n.zustand) << "the path is walled in, seed " << seed;
                    }
                } else {
                    ASSERT_NE(0, z.zahl % m.teiler) << seed;
                }
            }
        }
        EXPECT_EQ(LabTruhe, m.zelle(m.truhe_x, m.truhe_y).zustand);
    }
}

TEST(LabModell, DivisorClassesFollowTheHelmetAndARetryKeepsTheClass)
{
    for (uint32_t seed = 0; seed < 200; ++seed) {
        LabModell m = bauen(seed, 4);
        EXPECT_TRUE(m.teiler == 2 || m.teiler == 5 || m.teiler == 10) << m.teiler;
        EXPECT_EQ(0, m.klasse);
        LabModell r = bauen(seed, 4, 10, 3);
        EXPECT_EQ(3, r.klasse);
        EXPECT_TRUE(r.teiler >= 11 && r.teiler <= 16) << r.teiler;
    }
    EXPECT_EQ(1, LabModell::klasse_von(2));
    EXPECT_EQ(2, LabModell::klasse_von(5));
    EXPECT_EQ(3, LabModell::klasse_von(9));
    EXPECT_EQ(4, LabModell::klasse_von(14));
}

TEST(LabModell, TheSameSeedGivesTheSameLabyrinth)
{
    LabModell a = bauen(77, 12), b = bauen(77, 12);
    EXPECT_EQ(a.teiler, b.teiler);
    EXPECT_EQ(a.start_spalte, b.start_spalte);
    for (int i = 0; i < LabModell::Spalten; ++i)
        for (int j = 0; j < LabModell::Zeilen; ++j) ASSERT_EQ(a.zelle(i, j).zahl, b.zelle(i, j).zahl);
}

// rand(n) of a plain reference MT19937, for the expected draws.
int ref_rand(std::mt19937& r, int n) { return static_cast<int>(r() / 4294967295.0 * n); }

TEST(LabModell, TheDivisorIsDrawnFirstAndARetryThrowsOneDrawAway)
{
    const std::vector<std::vector<int>> liste = {
        {2, 5, 10}, {3, 4, 9, 20}, {6, 7, 8}, {11, 12, 15, 16}, {13, 14, 17, 18, 19}};
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        // a fresh tile: helmet 30 and speed 10 make 40, so a class index below 10
        std::mt19937 ref(seed);
        int a = ref_rand(ref, 10);
        int k = LabModell::klasse_von(a);
        int teiler = liste[k][ref_rand(ref, static_cast<int>(liste[k].size()))];
        LabModell m = bauen(seed, 30, 10);
        EXPECT_EQ(k, m.klasse) << seed;
        EXPECT_EQ(teiler, m.teiler) << seed;

        // a retry on a tile that kept class 2
        std::mt19937 ref2(seed);
        ref_rand(ref2, 2);
        int teiler2 = liste[2][ref_rand(ref2, 3)];
        LabModell r = bauen(seed, 30, 10, 2);
        EXPECT_EQ(2, r.klasse);
        EXPECT_EQ(teiler2, r.teiler) << seed;
    }
}

Richtung richtung_von(int taste)
{
    switch (taste) {
    case gcn::Key::UP: return RichtungOben;
    case gcn::Key::RIGHT: return RichtungRechts;
    case gcn::Key::LEFT: return RichtungLinks;
    default: return RichtungUnten;
    }
}

LabSpiel starten(uint32_t seed, int helm, int stufe = -1, int versuche = 1)
{
    ggfw_random.seed_mt(seed);
    LabSpiel l;
    l.starten(helm, 10, stufe, 0);
    l.versuche = versuche;
    return l;
}

// Walks the path from the opening; the chest is reached at time ende. Answers the last step.
LabTritt gehen(LabSpiel& l, long ende)
{
    std::vector<int> weg = zef_lab_weg(l.modell());
    LabTritt t = LabTritt::Keiner;
    for (size_t k = 0; k < weg.size(); ++k) t = l.bewegen(richtung_von(weg[k]), k + 1 == weg.size() ? ende : 0);
    return t;
}

// The side of the first path tile that is walled in; false when neither is.
bool gesperrte_seite(const LabModell& m, Richtung& r)
{
    int s = m.start_spalte;
    if (m.zelle(s - 1, 1).zustand == LabGesperrt) r = RichtungLinks;
    else if (m.zelle(s + 1, 1).zustand == LabGesperrt) r = RichtungRechts;
    else return false;
    return true;
}

// Steps from the opening onto the first path tile and sideways into a blocked one.
LabTritt fehltritt(LabSpiel& l)
{
    Richtung r;
    EXPECT_TRUE(gesperrte_seite(l.modell(), r));
    l.bewegen(RichtungUnten, 0);
    return l.bewegen(r, 0);
}

// The draw rand(10) the rules make next, without taking it.
int naechster_zehner()
{
    GfwRandom kopie = ggfw_random;
    return static_cast<int>(kopie.next() / 4294967295.0 * 10);
}

TEST(LabSpiel, EveryLabyrinthCanBeWalkedToTheChest)
{
    for (uint32_t seed = 0; seed < 400; ++seed) {
        LabSpiel l = starten(seed, static_cast<int>(seed % 30));
        ASSERT_EQ(LabTritt::Truhe, gehen(l, 20000)) << seed;
        EXPECT_EQ(0, l.fehler);
        EXPECT_TRUE(l.vorbei());
        EXPECT_TRUE(l.ergebnis().gewonnen);
        EXPECT_EQ(LabTritt::Keiner, l.bewegen(RichtungOben, 20000)) << "nothing moves after the chest";
    }
}

TEST(LabSpiel, PointsComeFromTheTimePerTileLessTwoForEachTryOnTheTile)
{
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        LabSpiel l = starten(seed, 4, -1, 1);
        int n = l.modell().weglaenge;
        // a second a tile: x = 1, so 15 points less 2 for the one try
        std::vector<int> weg = zef_lab_weg(l.modell());
        for (size_t k = 0; k + 1 < weg.size(); ++k) l.bewegen(richtung_von(weg[k]), 0);
        int r = naechster_zehner();
        ASSERT_EQ(LabTritt::Truhe, l.bewegen(richtung_von(weg.back()), 1000L * n));
        const ZefErgebnis& e = l.ergebnis();
        EXPECT_EQ(13, e.punkte) << seed;
        EXPECT_FALSE(e.tempo.hoch);
        EXPECT_FALSE(e.tempo.runter);
        EXPECT_EQ(AUSR_HELM, e.zaehler);
        EXPECT_EQ(r > 6 ? 1 : 0, e.zaehler_delta) << "13 points: the helmet only on a lucky draw";
        EXPECT_TRUE(e.speichern_vor_level) << "the labyrinth stores before the level-up";
        EXPECT_TRUE(e.mit_erfahrung);

        // the third try on the same tile costs 6
        LabSpiel dritter = starten(seed, 4, -1, 3);
        gehen(dritter, 1000L * n);
        EXPECT_EQ(9, dritter.ergebnis().punkte);
        // eight tries: the points cannot fall below 0
        LabSpiel achter = starten(seed, 4, -1, 8);
        gehen(achter, 1000L * n);
        EXPECT_EQ(0, achter.ergebnis().punkte);
    }
}

TEST(LabSpiel, SpeedAndHelmetFollowTheTimePerTile)
{
    LabSpiel schnell = starten(5, 4);
    int n = schnell.modell().weglaenge;
    ASSERT_GE(n, 4);
    // half a second a tile: x below 0.8 raises the speed, 20 points or more bring two helmets
    gehen(schnell, 500L * n + 999);
    EXPECT_TRUE(schnell.ergebnis().tempo.hoch);
    EXPECT_GE(schnell.ergebnis().punkte, 20);
    EXPECT_EQ(2, schnell.ergebnis().zaehler_delta);

    // three seconds a tile: x above 2 lowers it; 15 / 3 - 2 = 3 points
    LabSpiel langsam = starten(5, 4);
    gehen(langsam, 3000L * n);
    EXPECT_TRUE(langsam.ergebnis().tempo.runter);
    EXPECT_FALSE(langsam.ergebnis().tempo.hoch);
    EXPECT_EQ(3, langsam.ergebnis().punkte);

    // a hard class takes 2 k seconds off: class 4 counts as 8, so 10 seconds are no time at all
    LabSpiel schwer = starten(5, 4, 4);
    ASSERT_EQ(4, schwer.klasse());
    gehen(schwer, 10000);
    EXPECT_DOUBLE_EQ(10 - 16, schwer.zeit_pro_feld);
    EXPECT_EQ(0, schwer.ergebnis().punkte) << "a time per tile of 0 or less gives no points";
    EXPECT_TRUE(schwer.ergebnis().tempo.hoch) << "but still raises the speed";

    // above 10 helmets the easy class counts one second more
    LabSpiel leicht = starten(5, 12, 0);
    ASSERT_EQ(0, leicht.klasse());
    gehen(leicht, 10000);
    EXPECT_DOUBLE_EQ(10 + 2, leicht.zeit_pro_feld);
}

TEST(LabSpiel, APotionTakesTheFirstRedTileBackAndRulesOutTheHelmet)
{
    LabSpiel l = starten(5, 4);
    EXPECT_FALSE(l.heilen()) << "no red tile yet: the potion stays in the bottle";
    ASSERT_EQ(LabTritt::Fehler, fehltritt(l));
    EXPECT_EQ(LabPhase::NachFehler, l.phase);
    EXPECT_EQ(0, l.fy) << "back at the opening";
    int x = l.tritt_x;
    EXPECT_TRUE(l.istRot(x, 1));
    EXPECT_TRUE(l.heilen());
    EXPECT_FALSE(l.istRot(x, 1));
    EXPECT_EQ(0, l.fehler);
    EXPECT_FALSE(l.heilen()) << "the one red tile is taken back";

    // half a second a tile and no mistake left would bring two helmets; the potion rules them out
    gehen(l, 500L * l.modell().weglaenge + 999);
    const ZefErgebnis& e = l.ergebnis();
    EXPECT_TRUE(e.gewonnen);
    EXPECT_GE(e.punkte, 20);
    EXPECT_EQ(0, e.zaehler_delta);
    EXPECT_EQ(1, e.heiltraenke_benutzt);
}

TEST(LabSpiel, AfterTwoMistakesAPotionAllowsAThirdWrongStep)
{
    LabSpiel l = starten(6, 4);
    fehltritt(l);
    fehltritt(l);
    EXPECT_EQ(2, l.fehler);
    EXPECT_TRUE(l.heilen());
    EXPECT_EQ(LabTritt::Fehler, fehltritt(l));
    EXPECT_EQ(LabTritt::Verloren, fehltritt(l));

    // with red tiles on both sides of the first path tile, the one further left goes first
    for (uint32_t seed = 1; seed < 200; ++seed) {
        LabSpiel b = starten(seed, 4);
        const LabModell& m = b.modell();
        int s = m.start_spalte;
        if (m.zelle(s - 1, 1).zustand != LabGesperrt || m.zelle(s + 1, 1).zustand != LabGesperrt) continue;
        b.bewegen(RichtungUnten, 0);
        b.bewegen(RichtungRechts, 0);
        b.bewegen(RichtungUnten, 0);
        b.bewegen(RichtungLinks, 0);
        ASSERT_TRUE(b.istRot(s - 1, 1) && b.istRot(s + 1, 1));
        b.heilen();
        EXPECT_FALSE(b.istRot(s - 1, 1));
        EXPECT_TRUE(b.istRot(s + 1, 1));
        return;
    }
    FAIL() << "no labyrinth with both sides walled";
}

TEST(LabSpiel, TheThirdMistakeLosesAtTheNextFrameAndMayBreakTheHelmet)
{
    int gebrochen = 0, heil = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        LabSpiel l = starten(seed, 3);
        Richtung seite;
        if (!gesperrte_seite(l.modell(), seite)) continue;
        fehltritt(l);
        fehltritt(l);
        l.bewegen(RichtungUnten, 0);
        int r = naechster_zehner();
        ASSERT_EQ(LabTritt::Verloren, l.bewegen(seite, 0));
        EXPECT_EQ(LabPhase::Verloren, l.phase);
        EXPECT_EQ(1, l.fy) << "the figure stays on the wrong tile";
        EXPECT_FALSE(l.heilen()) << "too late for a potion";
        EXPECT_EQ(LabTritt::Keiner, l.bewegen(RichtungOben, 0));
        EXPECT_FALSE(l.vorbei());
        EXPECT_TRUE(l.schritt(100));
        EXPECT_TRUE(l.vorbei());
        EXPECT_FALSE(l.schritt(200)) << "the end comes once";
        const ZefErgebnis& e = l.ergebnis();
        EXPECT_FALSE(e.gewonnen);
        EXPECT_FALSE(e.mit_erfahrung) << "a lost labyrinth brings no points and no level-up";
        EXPECT_FALSE(e.tempo.hoch || e.tempo.runter);
        EXPECT_EQ(AUSR_HELM, e.zaehler);
        EXPECT_EQ(r >= 4 ? -1 : 0, e.zaehler_delta) << seed;
        (r >= 4 ? gebrochen : heil)++;
    }
    EXPECT_GT(gebrochen, 10);
    EXPECT_GT(heil, 5);

    // without a helmet nothing breaks and nothing is drawn
    LabSpiel ohne = starten(9, 0);
    for (int k = 0; k < 3; ++k) fehltritt(ohne);
    GfwRandom vorher = ggfw_random;
    ohne.schritt(0);
    EXPECT_EQ(0, ohne.ergebnis().zaehler_delta);
    EXPECT_EQ(vorher.next(), ggfw_random.next());
}

}

// The divisor labyrinth: the path and its numbers over many seeds, and games
// played on the screen with the cursor keys.
#include "gfw_random.h"
#include "zef_headless.h"
#include "zef_test_basis.h"
#include "zef_karte.h"
#include "zef_screens.h"
#include "zef_spieler.h"
#include "zef_start.h"
#include "zef_teilerlabyrinth.h"
#include "zef_welt_laeufer.h"

#include <gtest/gtest.h>
#include <guichan/key.hpp>

#include <queue>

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

class LabTest : public ZefScreenTest {
protected:
    void SetUp() override
    {
        ZefScreenTest::SetUp();
        spieler_anlegen("Lina");
        gzef_karte.zuruecksetzen();
        gzef_karte.ziel = KartenPos(3, 3);
    }
    LabMenue* starten(uint32_t seed = 3)
    {
        ggfw_random.seed_mt(seed);
        ggfw_menu_handler.callMenu(ZEF_LABYRINTH);
        h->frames(2);
        return dynamic_cast<LabMenue*>(ggfw_menu_handler.instance(ZEF_LABYRINTH));
    }
};

TEST_F(LabTest, WalkingThePathReachesTheChestAndWins)
{
    LabMenue* l = starten();
    ASSERT_NE(nullptr, l);
    EXPECT_EQ(1, gzef_karte.kachelinhalt(3, 3).zaehler) << "the try is counted on the map";
    for (int k : zef_lab_weg(l->modell())) {
        taste(k);
        h->frames(19);   // half a second a tile
    }
    EXPECT_TRUE(l->istErgebnis());
    EXPECT_TRUE(l->istGewonnen());
    EXPECT_EQ(0, gzef_karte.kachelinhalt(3, 3).zaehler);
    EXPECT_EQ(-1, gzef_karte.kachelinhalt(3, 3).stufe);
    // about half a second a tile: 15 / 0.5 less 2 for the try
    EXPECT_NEAR(28, gzef_aktueller_spieler.erfahrungs_punkte, 3);
    EXPECT_EQ(11, gzef_aktueller_spieler.tempo) << "a fast walk raises the speed";
    EXPECT_EQ(2, gzef_aktueller_spieler.helm) << "no mistake and 20 points or more";
    EXPECT_EQ(2, gzef_spiel_ergebnis) << "the first helmet";
}

TEST_F(LabTest, ThreeMistakesLoseAndAPotionTakesOneBack)
{
    gzef_aktueller_spieler.heiltraenke = 1;
    LabMenue* l = starten();
    const LabModell& m = l->modell();
    // from the first path tile, a step sideways into a blocked tile
    auto fehltritt = [&]() {
        taste(gcn::Key::DOWN);
        int x = m.start_spalte;
        int seite = m.zelle(x - 1, 1).zustand == LabGesperrt ? gcn::Key::LEFT : gcn::Key::RIGHT;
        ASSERT_EQ(LabGesperrt, m.zelle(seite == gcn::Key::LEFT ? x - 1 : x + 1, 1).zustand);
        taste(seite);
    };
    fehltritt();
    fehltritt();
    EXPECT_EQ(2, l->getFehler());
    EXPECT_EQ(0, l->getZeile()) << "back to the opening";
    taste(gcn::Key::SPACE);
    EXPECT_EQ(1, l->getFehler());
    EXPECT_EQ(0, gzef_aktueller_spieler.heiltraenke);
    EXPECT_FALSE(l->istRot(m.start_spalte - 1, 1) && l->istRot(m.start_spalte + 1, 1));
    fehltritt();
    EXPECT_FALSE(l->istErgebnis());
    fehltritt();
    h->frames(2);
    EXPECT_TRUE(l->istErgebnis());
    EXPECT_FALSE(l->istGewonnen());
    EXPECT_EQ(0, gzef_spiel_ergebnis);
    h->frames(40 * 7);
    EXPECT_NE(ZEF_LABYRINTH, ggfw_menu_handler.currentId()) << "back after six seconds";
}

}

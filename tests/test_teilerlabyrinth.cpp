// The divisor labyrinth's screen: games played with the cursor keys, the potion, the
// map's notes on the tile, and Enter after a mouse click.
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

// Each test starts with the rules known and a reset map whose target is tile (3,3), the tile whose
// counter and class the tests check.
class LabTest : public ZefScreenTest {
protected:
    void SetUp() override
    {
        ZefScreenTest::SetUp();
        spieler_anlegen("Lina");
        zef_regeln_bekannt();
        gzef_karte.zuruecksetzen();
        gzef_karte.ziel = KartenPos(3, 3);
    }
    // Seeding before callMenu fixes the labyrinth for a given seed, so a seed's path, side tiles
    // and draws repeat. The dynamic_cast yields null if the instance is not a LabMenue.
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
    // The path's keys arrive one at a time, each followed by 19 frames, so the walk's time stays
    // the same from run to run.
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
    // The potion is tried before any mistake.
    taste(gcn::Key::SPACE);
    EXPECT_EQ(1, gzef_aktueller_spieler.heiltraenke) << "no red tile: the potion is not drunk";
    // from the first path tile, a step sideways into a blocked tile
    auto fehltritt = [&]() {
        taste(gcn::Key::DOWN);
        int x = m.start_spalte;
        // Takes the left neighbour of the first path tile if it is blocked, otherwise the right
        // one; the assertion confirms that the chosen side is blocked.
        int seite = m.zelle(x - 1, 1).zustand == LabGesperrt ? gcn::Key::LEFT : gcn::Key::RIGHT;
        ASSERT_EQ(LabGesperrt, m.zelle(seite == gcn::Key::LEFT ? x - 1 : x + 1, 1).zustand);
        taste(seite);
    };
    fehltritt();
    fehltritt();
    EXPECT_EQ(2, l->getFehler());
    EXPECT_EQ(0, l->getZeile()) << "back to the opening";
    // The potion takes one mistake back: 2 becomes 1.
    taste(gcn::Key::SPACE);
    EXPECT_EQ(1, l->getFehler());
    EXPECT_EQ(0, gzef_aktueller_spieler.heiltraenke);
    EXPECT_EQ(0, gzef_alle_spieler["Lina"].heiltraenke) << "the potion is stored at once";
    EXPECT_FALSE(l->istRot(m.start_spalte - 1, 1) && l->istRot(m.start_spalte + 1, 1));
    // Mistakes go 1, 2, then the potion brings them back to 1; this one makes 2 and does not lose,
    // and the next makes 3 and loses.
    fehltritt();
    EXPECT_FALSE(l->istErgebnis());
    fehltritt();
    // Two more frames let the result appear after the losing step.
    h->frames(2);
    EXPECT_TRUE(l->istErgebnis());
    EXPECT_FALSE(l->istGewonnen());
    EXPECT_EQ(0, gzef_spiel_ergebnis);
    EXPECT_EQ(1, gzef_karte.kachelinhalt(3, 3).zaehler) << "the try stays counted";
    EXPECT_EQ(m.klasse, gzef_karte.kachelinhalt(3, 3).stufe) << "a retry keeps the class";
    // 280 frames, which at the 40 a second the message implies is seven seconds, a second beyond
    // the six.
    h->frames(40 * 7);
    EXPECT_NE(ZEF_LABYRINTH, ggfw_menu_handler.currentId()) << "back after six seconds";
}

// The steps from the opening to a blocked tile beside the first path tile.
std::vector<int> fehltritt(const LabModell& m)
{
    // Row 1 holds the first path tile below the opening. The left side is used if it is blocked,
    // otherwise the right.
    bool links = m.zelle(m.start_spalte - 1, 1).zustand == LabGesperrt;
    return {gcn::Key::DOWN, links ? gcn::Key::LEFT : gcn::Key::RIGHT};
}

TEST_F(LabTest, ALostGameBringsNoPointsAndABrokenHelmetIsStored)
{
    // A helmet of 3 and 50 points show what a loss changes. Seed 12 gives a draw that breaks the
    // helmet, 3 becoming 2, while the points stay at 50.
    gzef_aktueller_spieler.helm = 3;
    gzef_aktueller_spieler.erfahrungs_punkte = 50;
    LabMenue* l = starten(12);
    // Three mistakes with no potion end the game as a loss.
    for (int n = 0; n < 3; ++n)
        for (int k : fehltritt(l->modell())) taste(k);
    h->frames(2);
    ASSERT_TRUE(l->istErgebnis());
    ASSERT_EQ(-1, l->letztesErgebnis().zaehler_delta) << "this seed's draw breaks the helmet";
    EXPECT_EQ(2, gzef_aktueller_spieler.helm);
    EXPECT_EQ(2, gzef_alle_spieler["Lina"].helm) << "stored with the loss";
    EXPECT_TRUE(l->ausruestungsIcon().isVisible()) << "the broken helmet shows";
    EXPECT_EQ(0, gzef_spiel_ergebnis);
    EXPECT_EQ(50, gzef_aktueller_spieler.erfahrungs_punkte);
    EXPECT_EQ(10, gzef_aktueller_spieler.tempo);
}

TEST_F(LabTest, EnterReturnsAfterAClickOnTheRulesAndALoss)
{
    LabMenue* l = starten();
    ASSERT_NE(nullptr, l->regelnKnopf());
    // A mouse click on the rules button opens the rules dialog, and Enter closes it again.
    zef_klick_auf(*h, *l->regelnKnopf());
    h->frames(2);
    ASSERT_EQ(1u, h->loop->dialogCount()) << "the click opened the rules";
    taste(gcn::Key::ENTER, 2);
    ASSERT_EQ(0u, h->loop->dialogCount());
    for (int n = 0; n < 3; ++n)
        for (int k : fehltritt(l->modell())) taste(k);
    h->frames(2);
    ASSERT_TRUE(l->istErgebnis());
    // After the click, this Enter must leave the result screen rather than open the rules a second
    // time.
    taste(gcn::Key::ENTER, 2);
    EXPECT_EQ(0u, h->loop->dialogCount()) << "Enter did not open the rules again";
    EXPECT_NE(ZEF_LABYRINTH, ggfw_menu_handler.currentId()) << "Enter left the result";
}

}

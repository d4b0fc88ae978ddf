// The barrel code game's screen: the colour choosers, games played with the digit keys,
// the potion, the end through the one result, the countdown to the map and Enter.
#include "gfw_gameloop.h"
#include "gfw_random.h"
#include "zef_codeknack.h"
#include "zef_screens.h"
#include "zef_test_basis.h"

#include <gtest/gtest.h>
#include <guichan/key.hpp>

namespace {

// waehlen turns a position on the chooser into three indices and returns false outside it. Here
// (5, 10) gives 0, 0, 0 and (90, 128) gives 1, 2, 5, while y 3 and x 260 hit nothing.
TEST(CodeKnackWidget, TheChooserSquaresPickColours)
{
    int c, w, f;
    ASSERT_TRUE(CodeKnackWidget::waehlen(5, 10, c, w, f));
    EXPECT_EQ(0, c); EXPECT_EQ(0, w); EXPECT_EQ(0, f);
    ASSERT_TRUE(CodeKnackWidget::waehlen(50 + 40, 100 + 8 + 20, c, w, f));
    EXPECT_EQ(1, c); EXPECT_EQ(2, w); EXPECT_EQ(5, f);
    EXPECT_FALSE(CodeKnackWidget::waehlen(10, 3, c, w, f)) << "above the chooser";
    EXPECT_FALSE(CodeKnackWidget::waehlen(260, 10, c, w, f));
}

class FassTest : public ZefScreenTest {
protected:
    // Each start creates Ida, marks the rules as known and sets the rings and healing potions. It
    // seeds with 9 before the screen opens, so the code is the same in every run.
    FassOeffnenMenue* starten(int ringe, int traenke)
    {
        spieler_anlegen("Ida");
        zef_regeln_bekannt();
        gzef_aktueller_spieler.ringe = ringe;
        gzef_aktueller_spieler.heiltraenke = traenke;
        ggfw_random.seed_mt(9);
        ggfw_menu_handler.callMenu(ZEF_CODEKNACK);
        h->frames(2);
        return instanz<FassOeffnenMenue>(ZEF_CODEKNACK);
    }
    // Only empty cells of the entry row get a key, so a given or revealed peg is skipped. c still
    // advances past it, so every colour lands in its own column. The keys '1' to '6' stand for
    // colours 0 to 5.
    void tippe(const CodeKnack& k, std::initializer_list<int> farben)
    {
        int c = 0;
        for (int f : farben) {
            if (k.feld[k.eingabe_reihe()][c++] < 0) taste('1' + f);
        }
        taste(gcn::Key::ENTER, 2);
    }
};

TEST_F(FassTest, SolvedWithTheKeysQuicklyGivesPointsAndARing)
{
    FassOeffnenMenue* m = starten(6, 0);
    ASSERT_NE(nullptr, m);
    CodeKnack& k = m->spiel();
    // Adding one modulo 6 gives a colour other than the first peg, so a row of it never equals the
    // code.
    int falsch = (k.code[0] + 1) % 6;
    tippe(k, {falsch, falsch, falsch, falsch});
    EXPECT_EQ(0, k.reihe);
    // 30 s pass before the right row. With one wrong guess before it, that is 12 − 1 points plus a
    // bonus of 3, and the rings go from 6 to 8.
    gfw_clock_advance_ms(30000);
    tippe(k, {k.code[0], k.code[1], k.code[2], k.code[3]});
    EXPECT_EQ(CodeZustand::GeloestRing, k.zustand);
    h->frames(2);
    EXPECT_TRUE(m->istErgebnis());
    EXPECT_TRUE(m->ringIcon().isVisible());
    EXPECT_EQ(8, gzef_aktueller_spieler.ringe);
    EXPECT_EQ(12 - 1 + 3, gzef_aktueller_spieler.erfahrungs_punkte) << "30 s: bonus 3";
    EXPECT_EQ(1, gzef_spiel_ergebnis);
    EXPECT_EQ(8, gzef_alle_spieler["Ida"].ringe) << "stored";
    // The countdown follows the clock: 5000 ms after the result the screen stays, and another 1000
    // ms leave it.
    gfw_clock_advance_ms(5000);
    h->frames(2);
    EXPECT_EQ(ZEF_CODEKNACK, screen()) << "five seconds are not more than five";
    gfw_clock_advance_ms(1000);
    h->frames(2);
    EXPECT_EQ(ZEF_START, screen()) << "the countdown leaves for the map";
}

TEST_F(FassTest, TheFirstRingIsNewsForTheMap)
{
    // With no rings the first peg is given, so tippe skips column 0. The first ring makes the
    // result 2 instead of 1.
    FassOeffnenMenue* m = starten(0, 0);
    CodeKnack& k = m->spiel();
    EXPECT_EQ(0, k.hinweis) << "the first peg is given";
    tippe(k, {k.code[0], k.code[1], k.code[2], k.code[3]});
    h->frames(2);
    EXPECT_EQ(2, gzef_spiel_ergebnis);
    EXPECT_EQ(2, gzef_aktueller_spieler.ringe);
}

TEST_F(FassTest, ThePotionWorksOnceAndOnlyWithOneInStock)
{
    FassOeffnenMenue* m = starten(3, 2);
    CodeKnack& k = m->spiel();
    taste(gcn::Key::SPACE);
    EXPECT_EQ(1, k.hinweis) << "below five rings the potion shows the second peg";
    EXPECT_EQ(1, gzef_aktueller_spieler.heiltraenke);
    EXPECT_EQ(1, gzef_alle_spieler["Ida"].heiltraenke) << "stored at once";
    EXPECT_FALSE(m->trankLeiste()->knopf().isEnabled()) << "once per game";
    taste(gcn::Key::SPACE);
    EXPECT_EQ(1, k.hinweis);
    EXPECT_EQ(1, gzef_aktueller_spieler.heiltraenke) << "a second drink takes nothing";

    // TearDown and SetUp restart the fixture inside the test, so the second game starts fresh with
    // ten rings and no potions.
    FassTest::TearDown();
    FassTest::SetUp();
    FassOeffnenMenue* n = starten(10, 0);
    EXPECT_FALSE(n->trankLeiste()->knopf().isEnabled());
    taste(gcn::Key::SPACE);
    EXPECT_EQ(-1, n->spiel().hinweis) << "no potion, no hint";
}

TEST_F(FassTest, NineWrongGuessesLoseWithoutPointsAndShowTheCode)
{
    FassOeffnenMenue* m = starten(10, 0);
    CodeKnack& k = m->spiel();
    int falsch = (k.code[0] + 1) % 6;
    // Nine wrong rows use up every guess. The rings stay at 10 and no points are given.
    for (int n = 0; n < 9; ++n) tippe(k, {falsch, falsch, falsch, falsch});
    h->frames(2);
    EXPECT_EQ(CodeZustand::Verloren, k.zustand);
    EXPECT_TRUE(m->istErgebnis());
    EXPECT_FALSE(m->istGewonnen());
    EXPECT_FALSE(m->pruefKnopf().isVisible());
    EXPECT_EQ(0, gzef_aktueller_spieler.erfahrungs_punkte);
    EXPECT_EQ(10, gzef_aktueller_spieler.ringe);
    EXPECT_EQ(0, gzef_spiel_ergebnis);
    taste(gcn::Key::ENTER, 2);
    EXPECT_NE(ZEF_CODEKNACK, screen()) << "Enter returns after the end";
    EXPECT_NE(ZEF_START, screen()) << "to the screen that opened the chest";
}

TEST_F(FassTest, TheLeaveButtonGoesToTheMapWithNothingWon)
{
    starten(10, 0);
    // one key breaks no chest: the question comes first, and N goes back to the game
    taste(gcn::Key::ESCAPE, 2);
    ASSERT_EQ(1u, ggfw_game_loop->dialogCount());
    taste('n', 2);
    EXPECT_EQ(0u, ggfw_game_loop->dialogCount());
    EXPECT_EQ(ZEF_CODEKNACK, screen());
    // The second Escape answers the open question, so the screen stays. Only Escape followed by Y
    // leaves, to the map with result 0.
    taste(gcn::Key::ESCAPE, 2);
    taste(gcn::Key::ESCAPE, 2);
    EXPECT_EQ(ZEF_CODEKNACK, screen()) << "Escape in the question is no";
    taste(gcn::Key::ESCAPE, 2);
    taste('y', 2);
    EXPECT_EQ(ZEF_START, screen());
    EXPECT_EQ(0, gzef_spiel_ergebnis);
}

TEST_F(FassTest, EnterChecksTheRowAfterAClickOnTheRules)
{
    FassOeffnenMenue* m = starten(10, 0);
    CodeKnack& k = m->spiel();
    // After a mouse click on the rules button and the Enter that closes them, the Enter in tippe
    // must check the row and open no second rules dialog.
    zef_klick_auf(*h, *m->regelnKnopf());
    h->frames(2);
    ASSERT_EQ(1u, ggfw_game_loop->dialogCount()) << "the click opened the rules";
    taste(gcn::Key::ENTER, 2);   // closes them
    ASSERT_EQ(0u, ggfw_game_loop->dialogCount());
    tippe(k, {0, 1, 2, 3});
    EXPECT_EQ(0, k.reihe) << "Enter checked the row";
    EXPECT_EQ(0u, ggfw_game_loop->dialogCount()) << "and did not open the rules again";

    // The same holds after a click on the clear button: the next full row is checked and the row
    // counter moves to 1.
    zef_klick_auf(*h, m->leerKnopf());
    h->frames(1);
    tippe(k, {1, 2, 3, 4});
    EXPECT_EQ(1, k.reihe) << "also after a click on a picture button";
}

}

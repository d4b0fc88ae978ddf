// The castle game's screen: whole games played through it with the driven clock.
#include "gfw_platform.h"
#include "gfw_random.h"
#include "zef_burg.h"
#include "zef_headless.h"
#include "zef_test_basis.h"
#include "zef_screens.h"
#include "zef_spieler.h"
#include "zef_start.h"

#include <gtest/gtest.h>
#include <guichan/key.hpp>

#include <string>

namespace {

// Each test starts from a fresh screen fixture with the player Ben already created. starten then
// opens the castle screen with a fixed seed, so the same tasks come in every run.
class BurgTest : public ZefScreenTest {
protected:
    void SetUp() override
    {
        ZefScreenTest::SetUp();
        spieler_anlegen("Ben");
    }
    // Seeding with 5 before the menu is called makes the task order repeat. The dynamic_cast gives
    // null if the instance is not a BurgMenue, which the first test checks.
    BurgMenue* starten()
    {
        ggfw_random.seed_mt(5);
        ggfw_menu_handler.callMenu(ZEF_BURG);
        h->frames(2);
        h->key(gcn::Key::ENTER);   // closes the rules
        h->frames(2);
        return dynamic_cast<BurgMenue*>(ggfw_menu_handler.instance(ZEF_BURG));
    }
    // Sets the field's text instead of typing each digit, then presses Enter and runs one frame so
    // the screen handles the answer.
    void antworte(BurgMenue* b, int zahl)
    {
        b->antwortFeld().setText(std::to_string(zahl));
        h->key(gcn::Key::ENTER);
        h->frames(1);
    }
};

TEST_F(BurgTest, FifteenRightAnswersQuicklyBreakTheCannonAndBringTwoBreastplates)
{
    gzef_aktueller_spieler.ruestung = 3;
    BurgMenue* b = starten();
    ASSERT_NE(nullptr, b);
    // Answers are only taken while a ball waits or flies, so each round first runs frames until
    // one of those phases. The game must still be running before each of the fifteen answers.
    for (int n = 0; n < 15; ++n) {
        while (b->getPhase() != BurgPhase::Wartet && b->getPhase() != BurgPhase::Fliegt) h->frame();
        ASSERT_FALSE(b->spiel().vorbei());
        antworte(b, b->aktuelleAufgabe().ergebnis());
    }
    EXPECT_TRUE(b->istErgebnis());
    EXPECT_TRUE(b->istGewonnen());
    EXPECT_EQ(15, b->getRichtige());
    EXPECT_EQ(0, b->getFalsche());
    const Spieler& s = gzef_aktueller_spieler;
    // The breastplate counter goes from the 3 set before starting to 5, so fifteen quick right
    // answers bring two.
    EXPECT_EQ(25, s.erfahrungs_punkte);
    EXPECT_EQ(11, s.tempo);
    EXPECT_EQ(5, s.ruestung);
    EXPECT_EQ(1, gzef_spiel_ergebnis);
    EXPECT_EQ(25, gzef_alle_spieler["Ben"].erfahrungs_punkte) << "stored";
}

TEST_F(BurgTest, FourHitsLoseAndAnswersDuringTheBurstDoNotCount)
{
    BurgMenue* b = starten();
    while (b->getPhase() != BurgPhase::Wartet) h->frame();
    antworte(b, b->aktuelleAufgabe().ergebnis());
    EXPECT_EQ(BurgPhase::Platzt, b->getPhase());
    antworte(b, 0);   // nothing to answer while the ball bursts
    EXPECT_EQ(BurgPhase::Platzt, b->getPhase());
    EXPECT_EQ(0, b->getFalsche());
    // At most 4800 frames are run, so a game that never ends fails the test instead of hanging it.
    for (int f = 0; f < 40 * 120 && !b->istErgebnis(); ++f) h->frame();
    EXPECT_TRUE(b->istErgebnis());
    EXPECT_EQ(4, b->getTreffer());
    EXPECT_FALSE(b->istGewonnen());
    EXPECT_EQ(0, gzef_spiel_ergebnis);
    EXPECT_EQ(0, gzef_aktueller_spieler.erfahrungs_punkte) << "1 right - 4 wrong is 0";
    // The result stays on the castle screen until an Enter leaves it.
    EXPECT_EQ(ZEF_BURG, ggfw_menu_handler.currentId());
    h->key(gcn::Key::ENTER);
    h->frames(2);
    EXPECT_NE(ZEF_BURG, ggfw_menu_handler.currentId());
}

TEST_F(BurgTest, ADelayPotionMakesTheShotComeLaterButOnlyWhileOneIsLeft)
{
    gzef_aktueller_spieler.verzoegertraenke = 2;
    BurgMenue* b = starten();
    // Three presses with two potions in stock: the third press finds none. Each potion adds three
    // steps, so 5 + 2 × 3 = 11.
    for (int k = 0; k < 3; ++k) h->key(gcn::Key::SPACE);
    h->frames(1);
    EXPECT_EQ(11, b->getSchussVerzoegerung());
    EXPECT_EQ(0, gzef_aktueller_spieler.verzoegertraenke);
    while (b->getPhase() != BurgPhase::Wartet) h->frame();
    // The wait is timed from the first frame in Wartet to the first frame after it: 11 steps × 500
    // ms = 5500 ms, with 50 ms allowed for the frame length.
    long start = gfw_clock_ms();
    while (b->getPhase() == BurgPhase::Wartet) h->frame();
    EXPECT_NEAR(5500, gfw_clock_ms() - start, 50) << "11 steps at game speed 2";
}

TEST_F(BurgTest, EnterAnswersAfterAClickOnThePotion)
{
    gzef_aktueller_spieler.verzoegertraenke = 1;
    BurgMenue* b = starten();
    while (b->getPhase() != BurgPhase::Wartet) h->frame();
    b->antwortFeld().setText(std::to_string(b->aktuelleAufgabe().ergebnis()));
    // The answer is typed before the click, so the Enter after it shows whether the screen still
    // answers once the potion button has been pressed by mouse.
    zef_klick_auf(*h, b->trankLeiste()->knopf());
    h->frames(1);
    EXPECT_EQ(0, gzef_aktueller_spieler.verzoegertraenke) << "the click drank";
    h->key(gcn::Key::ENTER);
    h->frames(1);
    EXPECT_EQ(BurgPhase::Platzt, b->getPhase()) << "Enter still answers";
}

}

// The snake game: the chain of sums and its memory stars, and answers on the screen.
#include "gfw_platform.h"
#include "gfw_random.h"
#include "zef_headless.h"
#include "zef_test_basis.h"
#include "zef_schlange.h"
#include "zef_screens.h"
#include "zef_spieler.h"
#include "zef_start.h"

#include <gtest/gtest.h>
#include <guichan/key.hpp>

namespace {

TEST(SchlangenKette, NeverReachesZeroDividesExactlyAndStopsAtFortyOne)
{
    for (uint32_t seed = 0; seed < 2000; ++seed) {
        ggfw_random.seed_mt(seed);
        int level = static_cast<int>(seed % 30);
        SchlangenKette k;
        k.starten(level);
        ASSERT_GE(k.wert, 1);
        ASSERT_LE(k.wert, 5 * level + 15);
        int wert = k.wert;
        while (k.weiter(level)) {
            int i = k.anzahl - 1, op = k.operand[i];
            switch (k.zeichen[i]) {
            case '+': wert += op; break;
            case '-': wert -= op; break;
            case '*': wert *= op; break;
            case ':':
                ASSERT_NE(0, op);
                ASSERT_EQ(0, wert % op) << "seed " << seed;
                wert /= op;
                break;
            default: FAIL() << "sign " << k.zeichen[i];
            }
            ASSERT_EQ(wert, k.wert);
            ASSERT_GE(k.wert, 1) << "seed " << seed;
        }
        EXPECT_EQ(SchlangenKette::MaxSegmente, k.anzahl);
    }
}

TEST(SchlangenKette, SmallValuesAreAlwaysMultipliedAndMemoryShrinksWithTheLevel)
{
    ggfw_random.seed_mt(4);
    SchlangenKette k;
    k.starten(0);
    k.wert = 7;
    k.weiter(0);
    EXPECT_EQ('*', k.zeichen[1]);
    EXPECT_EQ(10, SchlangenKette::gedaechtnis(0));
    EXPECT_EQ(9, SchlangenKette::gedaechtnis(2));
    EXPECT_EQ(3, SchlangenKette::gedaechtnis(14));
    EXPECT_EQ(3, SchlangenKette::gedaechtnis(40));
}

class SchlangeTest : public ZefScreenTest {
protected:
    void SetUp() override
    {
        ZefScreenTest::SetUp();
        spieler_anlegen("Noah");
    }
    SchlaMenue* starten()
    {
        ggfw_random.seed_mt(8);
        ggfw_menu_handler.callMenu(ZEF_SCHLANGE);
        h->frames(2);
        return dynamic_cast<SchlaMenue*>(ggfw_menu_handler.instance(ZEF_SCHLANGE));
    }
    void enter()
    {
        h->key(gcn::Key::ENTER);
        h->frames(1);
    }
};

TEST_F(SchlangeTest, ARightAnswerPacifiesTheWorldAndSetsTheRecord)
{
    gzef_aktueller_spieler.level = 4;
    gzef_aktueller_spieler.erfahrungs_punkte = 10;
    SchlaMenue* s = starten();
    ASSERT_NE(nullptr, s);
    for (int n = 0; n < 11; ++n) enter();
    EXPECT_EQ(12, s->kette().anzahl);
    int g = SchlangenKette::gedaechtnis(4);
    EXPECT_EQ("*", s->segment(11 - g).getCaption());
    EXPECT_NE("*", s->segment(12 - g).getCaption());
    s->fertigKnopf().pressIfEnabled();
    h->frames(1);
    EXPECT_EQ(3, s->getPhase());
    s->antwortFeld().setText(std::to_string(s->kette().wert));
    enter();
    EXPECT_EQ(4, s->getPhase());
    EXPECT_TRUE(s->istGewonnen());
    EXPECT_EQ(1, gzef_spiel_ergebnis);
    const Spieler& p = gzef_aktueller_spieler;
    EXPECT_EQ(1, p.welten_befriedet);
    EXPECT_EQ(1765000000, p.befriedet_am);
    EXPECT_EQ(12, p.schlangen_rekord);
    EXPECT_EQ(11, p.tempo);
    EXPECT_EQ(10 + 2 + 12, p.erfahrungs_punkte) << "a = 2 for a quick answer, plus the length";
    EXPECT_EQ(1, gzef_alle_spieler["Noah"].welten_befriedet) << "stored";
    h->frames(40 * 6 + 2);
    EXPECT_NE(ZEF_SCHLANGE, ggfw_menu_handler.currentId());
}

TEST_F(SchlangeTest, ASlowAnswerLowersTheSpeedAndThePointsButNeverBelowZero)
{
    gzef_aktueller_spieler.erfahrungs_punkte = 3;
    SchlaMenue* s = starten();
    for (int n = 0; n < 4; ++n) enter();
    s->fertigKnopf().pressIfEnabled();
    h->frames(1);
    h->frames(40 * 120);   // two minutes to think
    s->antwortFeld().setText(std::to_string(s->kette().wert));
    enter();
    EXPECT_TRUE(s->istGewonnen());
    EXPECT_EQ(9, gzef_aktueller_spieler.tempo);
    EXPECT_EQ(0, gzef_aktueller_spieler.erfahrungs_punkte);
}

TEST_F(SchlangeTest, AWrongAnswerLosesAndTheReadyButtonWaitsForFiveSegments)
{
    SchlaMenue* s = starten();
    EXPECT_EQ(10, s->getSchwierigkeit());
    for (int n = 0; n < 3; ++n) {
        enter();
        EXPECT_EQ(n >= 1, s->fertigKnopf().isEnabled()) << "D / 4 = 2: enabled from the third segment on";
    }
    s->fertigKnopf().pressIfEnabled();
    h->frames(1);
    s->antwortFeld().setText(std::to_string(s->kette().wert + 1));
    enter();
    EXPECT_FALSE(s->istGewonnen());
    EXPECT_EQ(0, gzef_spiel_ergebnis);
    EXPECT_EQ(0, gzef_aktueller_spieler.welten_befriedet);
}

TEST_F(SchlangeTest, AfterFortyOneSegmentsTheNextPressAsksForTheAnswer)
{
    SchlaMenue* s = starten();
    for (int n = 0; n < 40; ++n) enter();
    EXPECT_EQ(41, s->kette().anzahl);
    EXPECT_EQ(1, s->getPhase());
    enter();
    EXPECT_EQ(3, s->getPhase());
    EXPECT_TRUE(s->antwortFeld().isVisible());
}

}

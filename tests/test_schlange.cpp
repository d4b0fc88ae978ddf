// The snake game's screen: the chain and its memory stars as the child sees them,
// answers typed and checked, the result in the player file, and Enter after a click.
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

class SchlangeTest : public ZefScreenTest {
protected:
    void SetUp() override
    {
        ZefScreenTest::SetUp();
        spieler_anlegen("Noah");
        zef_regeln_bekannt();
    }
    SchlaMenue* starten()
    {
        // Seed 8 makes every chain the screen draws the same on each run, so the counts and values
        // the tests read stay fixed.
        ggfw_random.seed_mt(8);
        ggfw_menu_handler.callMenu(ZEF_SCHLANGE);
        // Two frames let the menu open before its instance is fetched.
        h->frames(2);
        // The dynamic_cast yields nullptr if the instance is of another type, which the first test
        // checks before using it.
        return dynamic_cast<SchlaMenue*>(ggfw_menu_handler.instance(ZEF_SCHLANGE));
    }
    void enter()
    {
        h->key(gcn::Key::ENTER);
        h->frames(1);
    }
    // Five segments, then two minutes to think before the right answer.
    SchlaMenue* langsam_antworten(int erfahrung)
    {
        gzef_aktueller_spieler.erfahrungs_punkte = erfahrung;
        SchlaMenue* s = starten();
        // The game opens with one segment and each Enter adds one, so four presses give the five
        // segments the helper is named for.
        for (int n = 0; n < 4; ++n) enter();
        s->fertigKnopf().pressIfEnabled();
        h->frames(1);
        // 4800 frames are the two minutes of the helper's comment at 40 frames a second, the same
        // rate the first test uses for its six seconds.
        h->frames(40 * 120);
        // Typing the chain's current value is always the right answer, so these games are won
        // however long they took.
        s->antwortFeld().setText(std::to_string(s->kette().wert));
        enter();
        return s;
    }
};

TEST_F(SchlangeTest, ARightAnswerPacifiesTheWorldAndSetsTheRecord)
{
    gzef_aktueller_spieler.level = 4;
    gzef_aktueller_spieler.erfahrungs_punkte = 10;
    SchlaMenue* s = starten();
    ASSERT_NE(nullptr, s);
    // Eleven presses on the one starting segment give twelve.
    for (int n = 0; n < 11; ++n) enter();
    EXPECT_EQ(12, s->kette().anzahl);
    int g = SchlangenKette::gedaechtnis(4);
    // With g segments kept readable among indices 0 to 11, index 11 - g is the last hidden one and
    // 12 - g the first shown.
    EXPECT_EQ("?", s->segment(11 - g).getCaption()) << "a hidden part is no times sign";
    EXPECT_NE("?", s->segment(12 - g).getCaption());
    h->key('r');   // Ready's own key
    h->frames(1);
    EXPECT_EQ(SchlangenPhase::Antwortet, s->getPhase());
    s->antwortFeld().setText(std::to_string(s->kette().wert));
    enter();
    EXPECT_EQ(SchlangenPhase::Geprueft, s->getPhase());
    EXPECT_TRUE(s->istGewonnen());
    EXPECT_EQ(1, gzef_spiel_ergebnis);
    const Spieler& p = gzef_aktueller_spieler;
    EXPECT_EQ(1, p.welten_befriedet);
    EXPECT_EQ(1765000000, p.befriedet_am);
    EXPECT_EQ(12, p.schlangen_rekord);
    EXPECT_EQ(11, p.tempo);
    EXPECT_EQ(10 + 2 + 12, p.erfahrungs_punkte) << "a = 2 for a quick answer, plus the length";
    EXPECT_EQ(1, gzef_alle_spieler["Noah"].welten_befriedet) << "stored";
    // Six seconds at 40 frames plus two spare frames are enough for the result to hand back to
    // another screen.
    h->frames(40 * 6 + 2);
    EXPECT_NE(ZEF_SCHLANGE, ggfw_menu_handler.currentId());
}

TEST_F(SchlangeTest, ASlowAnswerLowersTheSpeedAndThePointsButNeverBelowZero)
{
    // Starting from 3 points, the -17 of a two-minute answer over five segments is clamped at 0.
    SchlaMenue* s = langsam_antworten(3);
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
        // After the first Enter two segments show and the button is still off; after the second,
        // three show and it is on.
        EXPECT_EQ(n >= 1, s->fertigKnopf().isEnabled()) << "D / 4 = 2: enabled from the third segment on";
    }
    // Three presses gave four segments, so the button is enabled here.
    s->fertigKnopf().pressIfEnabled();
    h->frames(1);
    // One more than the chain's value is always wrong.
    s->antwortFeld().setText(std::to_string(s->kette().wert + 1));
    enter();
    EXPECT_FALSE(s->istGewonnen());
    EXPECT_EQ(0, gzef_spiel_ergebnis);
    EXPECT_EQ(0, gzef_aktueller_spieler.welten_befriedet);
}

TEST_F(SchlangeTest, AfterFortyOneSegmentsTheNextPressAsksForTheAnswer)
{
    SchlaMenue* s = starten();
    // Forty presses on the first segment reach 41, the chain's maximum, while the phase stays
    // Rechnet until the next press.
    for (int n = 0; n < 40; ++n) enter();
    EXPECT_EQ(41, s->kette().anzahl);
    EXPECT_EQ(SchlangenPhase::Rechnet, s->getPhase());
    enter();
    EXPECT_EQ(SchlangenPhase::Antwortet, s->getPhase());
    EXPECT_TRUE(s->antwortFeld().isVisible());
}

TEST_F(SchlangeTest, ASlowRightAnswerLowersTheExperienceByItsNegativePoints)
{
    // 40 points less the 17 of the slow answer leave 23.
    SchlaMenue* s = langsam_antworten(40);
    EXPECT_TRUE(s->istGewonnen());
    EXPECT_EQ(-17, s->letztesErgebnis().punkte) << "a = (10 - 120) / 5 = -22, plus the five segments";
    EXPECT_EQ(23, gzef_aktueller_spieler.erfahrungs_punkte);
    EXPECT_EQ(23, gzef_alle_spieler["Noah"].erfahrungs_punkte) << "stored";
    EXPECT_EQ(1, gzef_aktueller_spieler.welten_befriedet);
}

TEST_F(SchlangeTest, EnterAddsASegmentAfterAClickOnNext)
{
    SchlaMenue* s = starten();
    // The click comes first so that the following Enter is pressed after the mouse last touched
    // the button.
    zef_klick_auf(*h, s->weiterKnopf());
    h->frames(1);
    EXPECT_EQ(2, s->kette().anzahl) << "the click added a segment";
    enter();
    EXPECT_EQ(3, s->kette().anzahl) << "so does Enter after it";
}

TEST_F(SchlangeTest, EnterEndsTheResultAfterAClickOnOk)
{
    SchlaMenue* s = starten();
    // Six segments, enough for the ready button.
    for (int n = 0; n < 5; ++n) enter();
    zef_klick_auf(*h, s->fertigKnopf());
    h->frames(1);
    ASSERT_EQ(SchlangenPhase::Antwortet, s->getPhase());
    s->antwortFeld().setText(std::to_string(s->kette().wert + 1));
    zef_klick_auf(*h, s->fertigKnopf());
    h->frames(1);
    ASSERT_EQ(SchlangenPhase::Geprueft, s->getPhase());
    EXPECT_FALSE(s->istGewonnen());
    // Enter on the result screen leaves it.
    enter();
    h->frames(1);
    EXPECT_NE(ZEF_SCHLANGE, ggfw_menu_handler.currentId()) << "Enter left the result";
}

}

// The clock maze on the headless display: climbed with the cursor keys alone, won and
// lost through the one result path, and the keys after a click on the rules button.
#include "gfw_random.h"
#include "zef_uhrturm.h"
#include "zef_screens.h"
#include "zef_test_basis.h"
#include "zef_uhr_spieler.h"

#include <gtest/gtest.h>
#include <guichan/key.hpp>

namespace {

// Each test starts from a freshly created player named Ole, with the rules marked as known before
// the screen opens.
class Clock2Test : public ZefScreenTest {
protected:
    void SetUp() override
    {
        ZefScreenTest::SetUp();
        spieler_anlegen("Ole");
        zef_regeln_bekannt();
    }
    // Gloves and speed go onto the current player before the menu is called, and the shared
    // generator is reseeded so the tower draws the same questions on every run. Two frames let the
    // screen come up, and the result is whatever instance is registered for ZEF_UHRTURM, which
    // callers check against null.
    Clock2Menue* starten(int handschuhe, int tempo, uint32_t seed = 5)
    {
        gzef_aktueller_spieler.handschuhe = handschuhe;
        gzef_aktueller_spieler.tempo = tempo;
        ggfw_random.seed_mt(seed);
        ggfw_menu_handler.callMenu(ZEF_UHRTURM);
        h->frames(2);
        return instanz<Clock2Menue>(ZEF_UHRTURM);
    }
};

TEST_F(Clock2Test, NineRightClocksClimbedWithTheKeysWinAndAreStored)
{
    Clock2Menue* m = starten(16, 10);
    ASSERT_NE(nullptr, m);
    EXPECT_TRUE(m->zifferblatt().isVisible());
    EXPECT_FALSE(m->spicker().isVisible());
    // Three walls make one stage: after the first three climbs the stage goes from 1 to 2, and the
    // analogue face gives way to the digital time.
    zef_turm_waende(*h, m, 3);
    EXPECT_EQ(2, m->spiel().stufe);
    EXPECT_TRUE(m->digitalZeit().isVisible());
    EXPECT_FALSE(m->zifferblatt().isVisible());
    zef_turm_waende(*h, m, 3);
    EXPECT_EQ(3, m->spiel().stufe);
    EXPECT_TRUE(m->spicker().isVisible());
    EXPECT_TRUE(m->dauerFrage().isVisible());
    EXPECT_FALSE(m->frage().isVisible());
    zef_turm_waende(*h, m, 3);
    ASSERT_TRUE(m->istErgebnis());
    EXPECT_TRUE(m->istGewonnen());
    EXPECT_EQ(zef_text(TXT_UHRTURM_GESCHAFFT), m->ueberschrift().getCaption());
    const Spieler& s = gzef_aktueller_spieler;
    // The gear and speed both rise by the winnings: 16 gloves become 18, and speed 10 becomes 11.
    EXPECT_EQ(19, s.erfahrungs_punkte) << "nine and ten for the time";
    EXPECT_EQ(18, s.handschuhe);
    EXPECT_EQ(11, s.tempo);
    EXPECT_EQ(1, gzef_spiel_ergebnis);
    EXPECT_EQ(18, gzef_alle_spieler["Ole"].handschuhe) << "stored";
    // Row 0 is the roof row, so the figure has climbed the whole tower.
    EXPECT_EQ(0, m->spiel().turm.zeile) << "the child stands on the roof";
    taste(gcn::Key::ENTER, 2);
    EXPECT_NE(ZEF_UHRTURM, screen());
}

TEST_F(Clock2Test, BumpsLoseAndLowerTheExperienceButNeverBelowNought)
{
    // Two starting values cover both cases of the floor: 0 stays 0 instead of going to -3, and 30
    // becomes 27; storing first makes the stored player match before the game.
    for (int vorher : {0, 30}) {
        gzef_aktueller_spieler.erfahrungs_punkte = vorher;
        spieler_speichern();
        Clock2Menue* m = starten(17, 10, 9);
        // five bumps and a plain stone: nine minus twelve
        for (int k = 0; k < 5; ++k) zef_turm_klettern(*h, m, false);
        taste(gcn::Key::LEFT);
        while (m->spiel().turm.zelle(5, m->spiel().turm.spalte).typ != TurmTyp::Stein) taste(gcn::Key::LEFT);
        taste(gcn::Key::UP);
        EXPECT_EQ(6, m->spiel().falsche);
        // With six mistakes the game is lost even though all the walls are still climbed
        // afterwards.
        zef_turm_waende(*h, m, 9);
        ASSERT_TRUE(m->istErgebnis());
        EXPECT_FALSE(m->istGewonnen());
        EXPECT_EQ(zef_text(TXT_UHRTURM_VERLOREN), m->ueberschrift().getCaption());
        EXPECT_EQ(0, gzef_spiel_ergebnis);
        EXPECT_EQ(std::max(0, vorher - 3), gzef_aktueller_spieler.erfahrungs_punkte);
        EXPECT_EQ(gzef_aktueller_spieler.erfahrungs_punkte, gzef_alle_spieler["Ole"].erfahrungs_punkte);
        taste(gcn::Key::ESCAPE, 2);
        EXPECT_NE(ZEF_UHRTURM, screen());
        // Two more frames let the following screen settle before the next round calls the tower
        // again.
        h->frames(2);
    }
}

// After the rules dialog is closed with Enter the cursor keys must reach the tower again; row 4
// with no mistakes shows that a single right climb went through.
TEST_F(Clock2Test, TheKeysStillClimbAfterAClickOnTheRules)
{
    Clock2Menue* m = starten(16, 10);
    zef_klick_auf(*h, *m->regelnKnopf());
    h->frames(2);
    ASSERT_EQ(1u, ggfw_game_loop->dialogCount());
    taste(gcn::Key::ENTER, 2);
    EXPECT_EQ(0u, ggfw_game_loop->dialogCount());
    zef_turm_klettern(*h, m, true);
    EXPECT_EQ(4, m->spiel().turm.zeile) << "through the first wall";
    EXPECT_EQ(0, m->spiel().falsche);
}

}

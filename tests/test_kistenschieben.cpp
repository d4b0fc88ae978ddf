// The boxes game's screen: the potion, a room emptied with the cursor keys and ended
// through the one result, the way out, and Enter after a click.
#include "gfw_gameloop.h"
#include "gfw_random.h"
#include "zef_kistenschieben.h"
#include "zef_screens.h"
#include "zef_test_basis.h"
#include "zef_welt_laeufer.h"

#include <gtest/gtest.h>
#include <guichan/key.hpp>

namespace {

class KistenTest : public ZefScreenTest {
protected:
    // Creates the player Max with the given potions and amulets, seeds the generator with 12 so
    // every run draws the same room, opens the boxes screen and lets two frames pass before it
    // fetches the screen's instance, which callers check for null.
    KistenMenue* starten(int traenke, int amulette = 0)
    {
        spieler_anlegen("Max");
        gzef_aktueller_spieler.heiltraenke = traenke;
        gzef_aktueller_spieler.amulette = amulette;
        ggfw_random.seed_mt(12);
        ggfw_menu_handler.callMenu(ZEF_KISTEN);
        h->frames(2);
        return instanz<KistenMenue>(ZEF_KISTEN);
    }
};

TEST_F(KistenTest, ThePotionPutsTheBoxesBackAndGivingUpShowsTheWayOut)
{
    KistenMenue* m = starten(1);
    ASSERT_NE(nullptr, m);
    KistenPuzzle& p = m->puzzle();
    EXPECT_EQ(0, gzef_spiel_ergebnis);
    // The first moves count as the first try, so start_zeit is no longer 0 after them.
    taste(gcn::Key::DOWN);
    taste(gcn::Key::RIGHT);
    EXPECT_NE(0, p.start_zeit);
    // Space drinks the one potion: the reset count goes to 1, the potion count to 0, and the
    // figure is back on its start cell (1, 1).
    taste(gcn::Key::SPACE);
    EXPECT_EQ(1, p.rueckstellungen);
    EXPECT_EQ(0, gzef_aktueller_spieler.heiltraenke);
    EXPECT_EQ(KSpieler, p.feld(1, 1));
    // Once a frame has passed with no potion left, the button is off, and a second Space changes
    // nothing.
    h->frames(1);
    EXPECT_FALSE(m->trankKnopf().isEnabled());
    taste(gcn::Key::SPACE);
    EXPECT_EQ(1, p.rueckstellungen);
    // Escape does not leave the room by itself; the Enter that follows answers yes, and the room
    // then shows its way out.
    taste(gcn::Key::ESCAPE, 2);
    ASSERT_EQ(ZEF_KISTEN, screen()) << "Escape asks first";
    taste(gcn::Key::ENTER, 2);
    ASSERT_TRUE(m->zeigtWegHinaus()) << "yes: the room shows how the boxes go out";
    EXPECT_TRUE(m->notiz().isVisible());
    // While the way out is shown, the cursor keys no longer move the figure.
    taste(gcn::Key::LEFT);
    EXPECT_EQ(KSpieler, p.feld(1, 1)) << "the keys walk no more";
    // Both loops are bounded, so a room that never empties or never closes fails the test instead
    // of hanging.
    for (int f = 0; f < 40 * 600 && !p.geloest(); ++f) h->frame();
    EXPECT_TRUE(p.geloest()) << "every box went out";
    for (int f = 0; f < 40 * 10 && screen() == ZEF_KISTEN; ++f) h->frame();
    EXPECT_NE(ZEF_KISTEN, screen()) << "and the room leaves by itself";
    // Giving up sets no result, so the map has nothing to read.
    EXPECT_EQ(0, gzef_spiel_ergebnis);
}

TEST_F(KistenTest, AllBoxesOutWinOnceAndTheFigureWalksOut)
{
    gzef_spiel_ergebnis = ERGEBNIS_GEWONNEN;   // a result the map has not read yet is no win of this room
    // No potions and seven amulets, so the amulet check below can add to a known start.
    KistenMenue* m = starten(0, 7);
    ASSERT_NE(nullptr, m);
    EXPECT_EQ(0, gzef_spiel_ergebnis);
    KistenPuzzle& p = m->puzzle();
    // zef_kisten_weg turns the room into a list of keys; each is sent in turn until every box is
    // out.
    std::vector<int> weg = zef_kisten_weg(p);
    ASSERT_FALSE(weg.empty());
    for (int r : weg) taste(r);
    ASSERT_EQ(KistenPhase::Geloest, p.phase());
    EXPECT_TRUE(m->istErgebnis());
    EXPECT_TRUE(m->istGewonnen());
    // The map is told only of a win, not of a first amulet.
    EXPECT_EQ(1, gzef_spiel_ergebnis) << "an amulet is never a first piece for the map";
    const ZefErgebnis& e = m->letztesErgebnis();
    const Spieler& s = gzef_aktueller_spieler;
    // The amulets grow by exactly the result's zaehler_delta, and the stored copy of Max matches
    // the live one.
    EXPECT_EQ(7 + e.zaehler_delta, s.amulette);
    EXPECT_EQ(s.amulette, gzef_alle_spieler["Max"].amulette) << "stored";
    EXPECT_EQ(p.zeit_pro_kiste(0), s.kisten_schnitt) << "the first game sets the average";
    EXPECT_EQ(s.kisten_schnitt, gzef_alle_spieler["Max"].kisten_schnitt);
    EXPECT_EQ(0, s.erfahrungs_punkte);
    // The amulet icon shows only when at least one amulet was won.
    EXPECT_EQ(e.zaehler_delta > 0, m->amulettIcon().isVisible());

    // Eight times forty frames pass without the figure moving: the room stays, and the amulet
    // count shows the end was applied only once.
    h->frames(40 * 8);
    EXPECT_EQ(ZEF_KISTEN, screen()) << "the room waits for the figure to walk out";
    EXPECT_EQ(s.amulette, 7 + e.zaehler_delta) << "the end applied once";
    // Three steps right walk the figure out through the exit, and only then does the screen
    // change.
    taste(gcn::Key::RIGHT, 3);
    EXPECT_NE(ZEF_KISTEN, screen());
    EXPECT_EQ(1, gzef_spiel_ergebnis);
}

TEST_F(KistenTest, ClickedButtonsKeepNoKeys)
{
    KistenMenue* m = starten(2);
    KistenPuzzle& p = m->puzzle();
    // A mouse click opens the rules dialog, so the dialog count is 1.
    zef_klick_auf(*h, *m->regelnKnopf());
    h->frames(2);
    ASSERT_EQ(1u, ggfw_game_loop->dialogCount()) << "the click opened the rules";
    taste(gcn::Key::ENTER, 2);   // closes them
    // The second Enter, after the dialog is gone, must not press the rules button that was
    // clicked.
    taste(gcn::Key::ENTER, 2);
    EXPECT_EQ(0u, ggfw_game_loop->dialogCount()) << "Enter does not open the rules again";
    taste(gcn::Key::RIGHT);
    EXPECT_EQ(2, p.spieler.x) << "the cursor keys still walk";

    // Clicking the potion drinks one of the two potions and resets the room once.
    zef_klick_auf(*h, m->trankKnopf());
    h->frames(1);
    EXPECT_EQ(1, gzef_aktueller_spieler.heiltraenke) << "the click drank";
    EXPECT_EQ(1, p.rueckstellungen);
    // Enter after the click must leave both counts as they were.
    taste(gcn::Key::ENTER, 2);
    EXPECT_EQ(1, gzef_aktueller_spieler.heiltraenke) << "Enter does not press the potion again";
    EXPECT_EQ(1, p.rueckstellungen);
}

}

// The number wall's screen on the headless display: walls typed with the keys alone,
// won and lost through the one result path, the layout for every size, the glupsch on
// screen, and a wall monster met in a generated world.
#include "gfw_dialog.h"
#include "gfw_platform.h"
#include "gfw_random.h"
#include "zef_headless.h"
#include "zef_karte.h"
#include "zef_screens.h"
#include "zef_spieler.h"
#include "zef_start.h"
#include "zef_test_basis.h"
#include "zef_texte.h"
#include "zef_wall.h"
#include "zef_welt_laeufer.h"

#include <gtest/gtest.h>
#include <guichan/key.hpp>

#include <functional>
#include <string>
#include <utility>

namespace {

// Types a number into every open brick in reading order: its digits, then Tab.
void wand_tippen(ZefHeadless& h, WallMenue* w, const std::function<int(int, int)>& zahl)
{
    // Row k has n-k bricks. The focus is checked at each open brick, which proves that Tab lands
    // on the next open brick in reading order.
    const WallSpiel& s = w->spiel();
    const int n = s.mauer.groesse();
    for (int k = 0; k < n; ++k) {
        for (int l = 0; l < n - k; ++l) {
            if (!s.offen(k, l)) continue;
            int fk, fl;
            ASSERT_TRUE(w->fokus(fk, fl));
            ASSERT_EQ(k, fk);
            ASSERT_EQ(l, fl);
            for (char c : std::to_string(zahl(k, l))) {
                h.key(c);
                h.frames(1);
            }
            h.key(gcn::Key::TAB);
            h.frames(1);
        }
    }
}

void wand_abwarten(ZefHeadless& h, WallMenue* w)
{
    // Waits up to 200 frames, five seconds at the 40 frames per second the tests use, for the
    // intro to end.
    for (int f = 0; f < 200 && w->getPhase() == WallPhase::Intro; ++f) h.frame();
    ASSERT_EQ(WallPhase::Arbeit, w->getPhase());
}

class WallTest : public ZefScreenTest {
protected:
    void SetUp() override
    {
        ZefScreenTest::SetUp();
        spieler_anlegen("Ben");
        zef_regeln_bekannt();
    }
    // Sets the shoes, which decide the wall's size, and seeds the generator, which decides its
    // numbers.
    WallMenue* starten(int schuhe, uint32_t seed = 5)
    {
        gzef_aktueller_spieler.schuhe = schuhe;
        ggfw_random.seed_mt(seed);
        ggfw_menu_handler.callMenu(ZEF_WALL);
        h->frames(2);
        WallMenue* w = instanz<WallMenue>(ZEF_WALL);
        EXPECT_NE(nullptr, w);
        return w;
    }
    const ZahlenMauer& mauer(WallMenue* w) const { return w->spiel().mauer; }
};

TEST_F(WallTest, AWallTypedWithTheKeysAloneWinsTwoShoesAndTheFirstIsNews)
{
    WallMenue* w = starten(0);
    // Before the wall appears, the glupsch icon and brick (2,2) are never shown together.
    EXPECT_FALSE(w->glupschIcon().isVisible() && w->stein(2, 2).isVisible()) << "the glupsch looks through its hole";
    EXPECT_FALSE(w->hauptKnopf().isEnabled());
    wand_abwarten(*h, w);
    EXPECT_TRUE(w->stein(2, 2).isVisible()) << "the hole closes when the wall appears";
    // Every brick is filled with the wall's own value, so the wall is right.
    wand_tippen(*h, w, [&](int k, int l) { return mauer(w).wert(k, l); });
    EXPECT_EQ(WallPhase::Voll, w->getPhase());
    EXPECT_TRUE(w->hauptKnopf().isEnabled());
    EXPECT_EQ(zef_text(TXT_OK), w->hauptKnopf().getCaption());
    taste(gcn::Key::ENTER);
    ASSERT_TRUE(w->istErgebnis());
    EXPECT_TRUE(w->istGewonnen());
    EXPECT_TRUE(w->figur().isVisible());
    EXPECT_TRUE(w->ausruestungsIcon().isVisible()) << "the won shoes";
    const Spieler& s = gzef_aktueller_spieler;
    // Shoes go from 0 to 2, experience to 20, speed to 11, and the game result is 2.
    EXPECT_EQ(2, s.schuhe) << "20 points always bring two shoes";
    EXPECT_EQ(20, s.erfahrungs_punkte);
    EXPECT_EQ(11, s.tempo);
    EXPECT_EQ(2, gzef_spiel_ergebnis) << "a first shoe";
    EXPECT_EQ(2, gzef_alle_spieler["Ben"].schuhe) << "stored";
    // the typed numbers stand on the bricks now
    const int n = mauer(w).groesse();
    for (int k = 0; k < n; ++k) {
        for (int l = 0; l < n - k; ++l) {
            EXPECT_TRUE(w->zahl(k, l).isVisible());
            EXPECT_FALSE(w->feld(k, l).isVisible());
            EXPECT_EQ(std::to_string(mauer(w).wert(k, l)), w->zahl(k, l).getCaption());
        }
    }
    EXPECT_EQ(zef_text(TXT_BEENDEN), w->hauptKnopf().getCaption());
    // back by itself once five whole seconds have passed
    h->frames(40 * 5 - 2);
    EXPECT_EQ(ZEF_WALL, screen());
    h->frames(3);
    EXPECT_NE(ZEF_WALL, screen());
}

TEST_F(WallTest, CursorKeysAndTabMoveBetweenOpenBricksAndOnlyDigitsType)
{
    WallMenue* w = starten(12, 8);
    wand_abwarten(*h, w);
    const WallSpiel& s = w->spiel();
    const int n = s.mauer.groesse();
    int k, l, k2, l2;
    ASSERT_TRUE(w->fokus(k, l));
    // Of these keys only '4' and '2' reach the brick.
    for (int c : {'a', ' ', '-', '4', 'x', '2'}) taste(c);
    EXPECT_EQ("42", w->feld(k, l).getText()) << "only digits go into a brick";
    // Down as far as it goes: the bottom brick, never given; Up lands on an open brick above
    for (int i = 0; i < n; ++i) taste(gcn::Key::DOWN);
    ASSERT_TRUE(w->fokus(k, l));
    EXPECT_EQ(n - 1, k);
    taste(gcn::Key::UP);
    ASSERT_TRUE(w->fokus(k2, l2));
    EXPECT_LT(k2, k);
    EXPECT_TRUE(s.offen(k2, l2));
    // Left and Right stay in the row, on open bricks
    taste(gcn::Key::RIGHT);
    ASSERT_TRUE(w->fokus(k, l));
    EXPECT_EQ(k2, k);
    EXPECT_TRUE(s.offen(k, l));
    // Tab runs through every open brick once and comes round again
    int offene = 0;
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n - a; ++b) offene += s.offen(a, b);
    for (int i = 0; i < offene; ++i) taste(gcn::Key::TAB);
    ASSERT_TRUE(w->fokus(k2, l2));
    EXPECT_EQ(std::make_pair(k, l), std::make_pair(k2, l2));
}

TEST_F(WallTest, AWrongWallLosesTheGlupschGrinsAndAShoeMayBreak)
{
    WallMenue* w = starten(6, 11);
    // Set after the start so the test can show that a lost game keeps the speed at 1.
    gzef_aktueller_spieler.tempo = 1;
    wand_abwarten(*h, w);
    bool erstes = true;
    // Only the first open brick gets a number one too high; every later brick is right.
    wand_tippen(*h, w, [&](int k, int l) {
        int z = mauer(w).wert(k, l) + (erstes ? 1 : 0);
        erstes = false;
        return z;
    });
    // The generator is copied before Enter so its next draw predicts the shoe. That draw is scaled
    // to 0..10 and truncated, and any value above 2 breaks a shoe, so 6 shoes become 5.
    GfwRandom vorher = ggfw_random;
    gfw_clock_advance_ms(60000);   // slow as well
    taste(gcn::Key::ENTER);
    ASSERT_TRUE(w->istErgebnis());
    EXPECT_FALSE(w->istGewonnen());
    EXPECT_GT(w->spiel().fehler, 0);
    EXPECT_EQ(0, gzef_spiel_ergebnis);
    bool bricht = static_cast<int>(vorher.next() / 4294967295.0 * 10) > 2;
    EXPECT_EQ(bricht ? 5 : 6, gzef_aktueller_spieler.schuhe);
    EXPECT_EQ(bricht, w->ausruestungsIcon().isVisible());
    EXPECT_EQ(gzef_aktueller_spieler.schuhe, gzef_alle_spieler["Ben"].schuhe) << "stored";
    EXPECT_EQ(1, gzef_aktueller_spieler.tempo) << "never below 1";
    // the wall is gone, the glupsch grins through its hole at home
    EXPECT_TRUE(w->spiel().glupsch.grinst);
    EXPECT_EQ(Glupsch::HeimX, w->glupschIcon().getX());
    EXPECT_FALSE(w->stein(2, 2).isVisible());
    EXPECT_FALSE(w->stein(4, 3).isVisible());
    const int n = mauer(w).groesse();
    for (int k = 0; k < n; ++k)
        for (int l = 0; l < n - k; ++l) EXPECT_FALSE(w->zahl(k, l).isVisible() || w->feld(k, l).isVisible());
    // 21 frames are just over half a second at 40 frames per second.
    h->frames(21);
    EXPECT_TRUE(w->figurWeint()) << "crying every half second";
    // Enter leaves at once
    taste(gcn::Key::ENTER, 2);
    EXPECT_NE(ZEF_WALL, screen());
}

TEST_F(WallTest, TheCheckWaitsForEveryFieldButAFieldEmptiedLaterCountsAsAMistake)
{
    WallMenue* w = starten(0, 21);
    taste(gcn::Key::ENTER);
    EXPECT_EQ(WallPhase::Intro, w->getPhase()) << "Enter before the wall does nothing";
    wand_abwarten(*h, w);
    // A single typed 7 leaves other fields empty, so Enter does not check. Escape opens the
    // give-up question and the second Escape closes it.
    taste('7');
    taste(gcn::Key::ENTER);
    taste(gcn::Key::ESCAPE);   // the give-up question, and Escape again keeps playing
    taste(gcn::Key::ESCAPE);
    EXPECT_EQ(WallPhase::Arbeit, w->getPhase()) << "not every field is filled";
    // Clears the 7 so the typing helper finds that field empty.
    taste(gcn::Key::BACKSPACE);
    wand_tippen(*h, w, [&](int k, int l) { return mauer(w).wert(k, l); });
    ASSERT_EQ(WallPhase::Voll, w->getPhase());
    int k, l;
    ASSERT_TRUE(w->fokus(k, l));
    // Five backspaces empty the focused field after the wall was full. The button stays enabled,
    // so the check still runs and counts the empty field as a mistake.
    for (int i = 0; i < 5; ++i) taste(gcn::Key::BACKSPACE);
    EXPECT_TRUE(w->feld(k, l).leer());
    EXPECT_TRUE(w->hauptKnopf().isEnabled());
    zef_klick_auf(*h, w->hauptKnopf());
    h->frames(1);
    ASSERT_TRUE(w->istErgebnis()) << "the main button checks as Enter does";
    EXPECT_GT(w->spiel().fehler, 0);
}

TEST_F(WallTest, EnterChecksAfterAClickOnTheRulesButton)
{
    WallMenue* w = starten(0, 4);
    wand_abwarten(*h, w);
    wand_tippen(*h, w, [&](int k, int l) { return mauer(w).wert(k, l); });
    zef_klick_auf(*h, *w->regelnKnopf());
    h->frames(2);
    ASSERT_EQ(1u, ggfw_game_loop->dialogCount()) << "the rules";
    // The Enter that closes the dialog must not check the wall; only the next Enter does.
    taste(gcn::Key::ENTER, 2);
    ASSERT_EQ(0u, ggfw_game_loop->dialogCount());
    EXPECT_FALSE(w->istErgebnis());
    taste(gcn::Key::ENTER);
    EXPECT_TRUE(w->istGewonnen());
}

TEST_F(WallTest, EveryCellStandsOnItsBrickInsideThePlayingArea)
{
    for (int schuhe : {0, 5, 10, 15}) {
        WallMenue* w = starten(schuhe, 30 + schuhe);
        wand_abwarten(*h, w);
        const int n = mauer(w).groesse();
        // Sizes follow the shoes: 0, 5, 10 and 15 shoes give 4, 5, 6 and 7.
        ASSERT_EQ(4 + schuhe / 5, n);
        for (int k = 0; k < n; ++k) {
            for (int l = 0; l < n - k; ++l) {
                // An open brick shows its input field and a given brick shows its number label.
                const gcn::Widget& z = w->spiel().offen(k, l) ? static_cast<const gcn::Widget&>(w->feld(k, l))
                                                                : static_cast<const gcn::Widget&>(w->zahl(k, l));
                ASSERT_TRUE(z.isVisible());
                int mitte = z.getX() + z.getWidth() / 2;
                EXPECT_GE(z.getX(), 0) << n;
                EXPECT_LE(z.getX() + z.getWidth(), WallMenue::FeldBreite) << n;
                // the brick of row k + 1 under it
                int j = (mitte + (k % 2 ? 50 : 0)) / 100;
                int stein_x = Glupsch::steinX(k + 1, j);
                EXPECT_NEAR(stein_x + 50, mitte, 1) << n << " " << k << "," << l;
                EXPECT_GE(stein_x, 0) << "the whole brick is in the playing area";
                EXPECT_LE(stein_x + 100, WallMenue::FeldBreite);
                // The frame is drawn around the widget, so it is added on both sides before
                // comparing with the brick's edges.
                int rahmen = static_cast<int>(z.getFrameSize());
                EXPECT_GE(z.getY() - rahmen, Glupsch::steinY(k + 1));
                EXPECT_LE(z.getY() + z.getHeight() + rahmen, Glupsch::steinY(k + 2));
            }
        }
        // Leaves the screen so the next size starts fresh.
        ggfw_menu_handler.returnMenu();
        h->frames(2);
    }
}

TEST_F(WallTest, TheGlupschPopsOutOfABrickOnScreenAndWaves)
{
    WallMenue* w = starten(0, 2);
    wand_abwarten(*h, w);
    // Waits up to 17 seconds of frames for the glupsch to come out.
    for (int f = 0; f < 40 * 17 && !w->spiel().glupsch.draussen; ++f) h->frame();
    const Glupsch& g = w->spiel().glupsch;
    ASSERT_TRUE(g.draussen);
    int weg = 0;
    for (int i = 0; i < Glupsch::Zeilen; ++i)
        for (int j = 0; j < Glupsch::Spalten; ++j) weg += !w->stein(i, j).isVisible();
    EXPECT_EQ(1, weg) << "one brick is pushed out";
    EXPECT_EQ(g.x, w->glupschIcon().getX());
    EXPECT_EQ(g.y, w->glupschIcon().getY());
    h->frames(21);
    EXPECT_EQ(g.hand_sichtbar, w->handIcon().isVisible());
    if (g.hand_sichtbar) {
        EXPECT_EQ(g.hand_x, w->handIcon().getX());
    }
    // Three seconds later the glupsch is back inside and every brick is shown again.
    h->frames(40 * 3);
    EXPECT_FALSE(g.draussen);
    EXPECT_FALSE(w->handIcon().isVisible());
    for (int i = 0; i < Glupsch::Zeilen; ++i)
        for (int j = 0; j < Glupsch::Spalten; ++j) EXPECT_TRUE(w->stein(i, j).isVisible());
}

// A player whose equipment brings wall monsters starts a world from the adventure
// screen, walks to one, reads the wall and types it, and finds loot in its place.
TEST_F(WallTest, AWallMonsterOnTheMapIsBeatenByTypingTheWall)
{
    Spieler& s = gzef_aktueller_spieler;
    s.ruestung = 4;
    s.helm = 4;   // more than six pieces: wall monsters come
    spieler_speichern();
    KartenPos ziel = KartenPos::keine();
    // Seeds 100..139 are tried until a world holds a wall monster with a path to it; otherwise the
    // main menu is called and the next seed is tried.
    for (uint32_t seed = 100; seed < 140 && ziel == KartenPos::keine(); ++seed) {
        ggfw_random.seed_mt(seed);
        gzef_karte.zuruecksetzen();
        ggfw_menu_handler.callMenu(ZEF_START);
        h->frames(3);
        ziel = zef_finde(gzef_karte, [](int k, int i, int j) {
            return k == MonsterWall && !zef_weg_zu(gzef_karte, KartenPos(i, j)).empty();
        });
        if (ziel != KartenPos::keine()) break;
        ggfw_menu_handler.callMenu(ZEF_HAUPTMENUE);
        h->frames(3);
    }
    ASSERT_NE(KartenPos::keine(), ziel);
    auto* start = instanz<StartMenue>(ZEF_START);
    ASSERT_NE(nullptr, start);
    // Counts the monsters left in both rooms; beating the wall must leave one fewer.
    int rest = start->getRestmonster() + start->getRestmonsterRaum2();
    for (int k : zef_weg_zu(gzef_karte, ziel)) taste(k);
    h->frames(2);
    ASSERT_EQ(ZEF_WALL, screen());
    WallMenue* w = instanz<WallMenue>(ZEF_WALL);
    ASSERT_NE(nullptr, w);
    wand_abwarten(*h, w);
    wand_tippen(*h, w, [&](int k, int l) { return w->spiel().mauer.wert(k, l); });
    taste(gcn::Key::ENTER);
    ASSERT_TRUE(w->istGewonnen());
    // Three frames after Enter bring back the adventure screen.
    taste(gcn::Key::ENTER, 3);
    ASSERT_EQ(ZEF_START, screen());
    EXPECT_NE(MonsterWall, gzef_karte.inhalt(ziel));
    EXPECT_EQ(rest - 1, start->getRestmonster() + start->getRestmonsterRaum2());
    EXPECT_GE(gzef_aktueller_spieler.schuhe, 1);
}

}

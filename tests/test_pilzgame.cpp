// The mushroom game on the headless display: the meadow as the rules have it, mouse and
// keyboard play, won and lost games through the one result path, and a mushroom
// monster met on the map and beaten there.
#include "gfw_platform.h"
#include "gfw_random.h"
#include "zef_headless.h"
#include "zef_pilzgame.h"
#include "zef_screens.h"
#include "zef_spieler.h"
#include "zef_start.h"
#include "zef_test_basis.h"
#include "zef_texte.h"
#include "zef_welt_laeufer.h"

#include <gtest/gtest.h>
#include <guichan/key.hpp>

#include <set>
#include <string>

namespace {

// The helpers drive the mushroom screen the way a child would, through h, taste, screen and
// instanz as the headless screen tests provide them, and read the results back from the game's own
// state.
class PilzTest : public ZefScreenTest {
protected:
    // Sword and speed are set on the current player before callMenu, so they are in place when the
    // screen opens. Seeding just before the call makes the meadow and the tasks repeat for each
    // seed. One frame lets the screen build, and the instance returned may be null, which the
    // first test checks.
    PilzgameMenue* starten(int schwert, int tempo = 1, uint32_t seed = 5)
    {
        spieler_anlegen("Mia");
        zef_regeln_bekannt();
        gzef_aktueller_spieler.schwert = schwert;
        gzef_aktueller_spieler.tempo = tempo;
        ggfw_random.seed_mt(seed);
        ggfw_menu_handler.callMenu(ZEF_PILZ);
        h->frames(1);
        return instanz<PilzgameMenue>(ZEF_PILZ);
    }
    // The display runs at 40 frames a second, so 1.1 s gives 44 frames; the cast cuts off any part
    // of a frame.
    void sekunden(double s) { h->frames(static_cast<int>(s * 40)); }
    // The frame on a place through the keys: its column digit, then up or down.
    void waehlen(PilzgameMenue* m, int platz)
    {
        // The digit key jumps to the column of platz, and the loop then walks the rows. The loop
        // ends only when the cursor reaches platz, so platz must be reachable by Up and Down from
        // where the digit leaves the frame.
        taste('1' + platz % PilzSpiel::Spalten);
        while (m->cursor() != platz) taste(m->cursor() < platz ? gcn::Key::DOWN : gcn::Key::UP);
    }
    // Reads both calculations of every mushroom standing and picks the good ones with the keys.
    void gute_mit_tasten(PilzgameMenue* m)
    {
        // Only places with a standing mushroom are looked at; empty, eaten and picked ones are
        // skipped.
        for (int p = 0; p < PilzSpiel::Plaetze; ++p) {
            const PilzPlatz& pl = m->spiel().platz[p];
            if (!pl.pflueckbar()) continue;
            const PilzAufgabe& a = m->spiel().aufgabeAuf(p);
            // A mushroom is good when its task and its expression give the same value, the same
            // test the rules make; poisonous ones are left alone.
            if (a.wert() != a.ausdruckWert()) continue;
            waehlen(m, p);
            taste(gcn::Key::SPACE);
        }
    }
    // Good ones picked as they grow, Enter for the next one: a fast perfect game.
    void schnell_gewinnen(PilzgameMenue* m)
    {
        // There are at most 100 rounds. Each round picks every good mushroom standing, then Enter
        // with two frames brings the next one early, and the loop stops as soon as the result
        // shows.
        for (int n = 0; n < 100 && !m->istErgebnis(); ++n) {
            gute_mit_tasten(m);
            taste(gcn::Key::ENTER, 2);
        }
        ASSERT_TRUE(m->istErgebnis());
    }
    // Returns the first standing place whose kind matches, or -1 when there is none; callers
    // assert against -1.
    int platz_mit(PilzgameMenue* m, bool gut)
    {
        for (int p = 0; p < PilzSpiel::Plaetze; ++p)
            if (m->spiel().platz[p].pflueckbar() && m->spiel().platz[p].gut == gut) return p;
        return -1;
    }
};

TEST_F(PilzTest, MushroomsGrowWithBothCalculationsAndASmallBasketOnThem)
{
    // Sword 0 gives the smallest game, 8 tasks.
    PilzgameMenue* m = starten(0);
    ASSERT_NE(nullptr, m);
    EXPECT_EQ(PilzPhase::Kommen, m->getPhase());
    EXPECT_TRUE(m->schnecke().isVisible());
    // The snail starts at the bottom, at y 480, before any mushroom grows.
    EXPECT_EQ(480, m->schnecke().getY());
    for (int p = 0; p < 15; ++p) EXPECT_FALSE(m->pilzIcon(p).isVisible());
    // The first mushroom grows one second after the start, so 1.1 s is just past it.
    sekunden(1.1);
    ASSERT_EQ(1, m->spiel().gezeigt);
    // platz[i].aufgabe_platz holds the place where task i grows, so this is where the first
    // mushroom stands.
    int p = m->spiel().platz[0].aufgabe_platz;
    const PilzPlatz& pl = m->spiel().platz[p];
    const PilzAufgabe& a = m->spiel().aufgabeAuf(p);
    EXPECT_TRUE(m->pilzIcon(p).isVisible());
    EXPECT_EQ(pl.x, m->pilzIcon(p).getX());
    EXPECT_EQ(pl.y, m->pilzIcon(p).getY());
    EXPECT_EQ(a.text(zef_zeichen_mal(), zef_zeichen_geteilt()), m->aufgabeLabel(p).getCaption());
    EXPECT_EQ(a.ausdruck(), m->ausdruckLabel(p).getCaption());
    // The task text, the calculation and the basket button are placed relative to the place's x
    // and y; the offsets below pin that layout.
    EXPECT_EQ(pl.x + 17, m->aufgabeLabel(p).getX());
    EXPECT_EQ(pl.y + 10, m->aufgabeLabel(p).getY());
    EXPECT_EQ(pl.y + 80, m->ausdruckLabel(p).getY());
    EXPECT_LE(m->ausdruckLabel(p).getX() + m->ausdruckLabel(p).getWidth(), pl.x + 120) << "the calculation stays on the stem";
    EXPECT_TRUE(m->korbKnopf(p).isVisible());
    EXPECT_EQ(pl.x + 44, m->korbKnopf(p).getX());
    EXPECT_EQ(pl.y + 44, m->korbKnopf(p).getY());
    EXPECT_EQ(p, m->cursor()) << "the frame goes to the first mushroom";
    // the snail warns on the mushroom it is about to eat, and it can still be saved
    while (pl.zustand == PilzZustand::Waechst) h->frame();
    // The state may move on to a state other than Schnecke; both checks tie the overlay and the
    // basket to it either way.
    EXPECT_EQ(pl.zustand == PilzZustand::Schnecke, m->schneckeAufPilz(p).isVisible());
    EXPECT_EQ(pl.zustand == PilzZustand::Schnecke, m->korbKnopf(p).isVisible());
}

TEST_F(PilzTest, TheMouseFillsTheBasketAndEnterStillBringsTheNextMushroomAfterAClick)
{
    // Sword 12 gives 12 tasks; seed 3 is chosen so that a good and a poisonous mushroom both stand
    // after the Enters below.
    PilzgameMenue* m = starten(12, 1, 3);
    // Eight Enters grow eight mushrooms at once instead of waiting five seconds for each.
    for (int n = 0; n < 8; ++n) taste(gcn::Key::ENTER, 1);
    h->frames(2);
    int gut = platz_mit(m, true), gift = platz_mit(m, false);
    ASSERT_GE(gut, 0);
    ASSERT_GE(gift, 0);
    // The basket image is kept so the change to mud can be seen later.
    const gcn::Image* korb = m->korbIcon().getImage();
    const PilzPlatz& g = m->spiel().platz[gut];
    zef_klick_auf(*h, m->korbKnopf(gut));
    h->frames(1);
    EXPECT_EQ(PilzZustand::Gepflueckt, g.zustand);
    // The counter shows one picked good mushroom.
    EXPECT_EQ("1", m->zahlLabel().getCaption());
    EXPECT_FALSE(m->korbKnopf(gut).isVisible());
    EXPECT_FALSE(m->aufgabeLabel(gut).isVisible());
    EXPECT_FALSE(m->ausdruckLabel(gut).isVisible());
    EXPECT_TRUE(m->pilzIcon(gut).isVisible()) << "a flower where it stood";
    // The flower is drawn lower than the mushroom's own y.
    EXPECT_GT(m->pilzIcon(gut).getY(), g.y);
    EXPECT_EQ(gut, m->cursor()) << "a click also moves the frame";

    int vorher = m->spiel().gezeigt;
    taste(gcn::Key::ENTER, 1);
    EXPECT_EQ(vorher + 1, m->spiel().gezeigt) << "Enter is the game's after a click on a small basket";

    zef_klick_auf(*h, m->korbKnopf(gift));
    h->frames(1);
    EXPECT_EQ(1, m->spiel().falsch_gepflueckt);
    EXPECT_EQ(m->spiel().platz[gift].y + 60, m->pilzIcon(gift).getY()) << "mud, lower down";
    EXPECT_EQ(PilzKorb::Matsch, m->spiel().korb);
    EXPECT_NE(korb, m->korbIcon().getImage());
    // A poisonous pick turns the basket to mud but does not raise the counter.
    EXPECT_EQ("1", m->zahlLabel().getCaption());
}

TEST_F(PilzTest, DigitAndArrowKeysChooseAPlaceAndSpacePicksIt)
{
    // The same seed and sword as above give the same meadow.
    PilzgameMenue* m = starten(12, 1, 3);
    for (int n = 0; n < 6; ++n) taste(gcn::Key::ENTER, 1);
    h->frames(2);
    taste('2');
    for (int k : {int(gcn::Key::RIGHT), int(gcn::Key::DOWN), int(gcn::Key::DOWN), int(gcn::Key::DOWN), int('9')}) taste(k);
    // In the five-by-three layout, 12 is the middle column's bottom place.
    EXPECT_EQ(12, m->cursor()) << "the frame stays on the meadow; only 1 to 5 are columns";
    int gut = platz_mit(m, true);
    ASSERT_GE(gut, 0);
    waehlen(m, gut);
    taste(gcn::Key::SPACE);
    EXPECT_EQ(PilzZustand::Gepflueckt, m->spiel().platz[gut].zustand);
}

TEST_F(PilzTest, AFastPerfectGameWithKeysBringsTheFirstSword)
{
    // Sword 0 means 8 tasks; speed 4 is raised to 5 by a fast perfect game.
    PilzgameMenue* m = starten(0, 4);
    schnell_gewinnen(m);
    EXPECT_TRUE(m->istGewonnen());
    EXPECT_EQ(2, gzef_spiel_ergebnis) << "the first sword";
    const Spieler& s = gzef_aktueller_spieler;
    EXPECT_EQ(2, s.schwert) << "bonus above 15";
    EXPECT_EQ(5, s.tempo);
    EXPECT_EQ(0, s.erfahrungs_punkte) << "eight mushrooms give no points";
    EXPECT_EQ(2, gzef_alle_spieler["Mia"].schwert) << "stored";
    EXPECT_TRUE(m->ausruestungsIcon().isVisible());
    EXPECT_EQ(PilzKorb::Pfanne, m->spiel().korb);
    // Twelve frames give the figure time to appear and cheer.
    h->frames(12);
    EXPECT_TRUE(m->figur().isVisible());
    EXPECT_TRUE(m->figurJubelt());
    taste(gcn::Key::ENTER, 2);
    EXPECT_NE(ZEF_PILZ, screen()) << "Enter returns at once";
}

TEST_F(PilzTest, FourteenMushroomsGivePointsAndALaterSwordIsNoNews)
{
    // Sword 14 gives 14 tasks, enough for points to count; seed 9 fixes the meadow.
    PilzgameMenue* m = starten(14, 1, 9);
    schnell_gewinnen(m);
    const ZefErgebnis& e = m->letztesErgebnis();
    const PilzSpiel& s = m->spiel();
    // The times are in milliseconds; the division gives whole seconds of play.
    int dauer = static_cast<int>((s.ende_zeit - s.start_zeit) / 1000);
    EXPECT_TRUE(e.gewonnen);
    EXPECT_EQ(1, gzef_spiel_ergebnis);
    // For example, a 30 s game gives 14 + 80 - 30 = 64 points.
    EXPECT_EQ(14 + 80 - dauer, e.punkte) << "the mushrooms and the time bonus";
    EXPECT_EQ(e.punkte, gzef_alle_spieler["Mia"].erfahrungs_punkte);
    // Sword 14 becomes 16 and speed 1 becomes 2 after a perfect game.
    EXPECT_EQ(16, gzef_alle_spieler["Mia"].schwert);
    EXPECT_EQ(2, gzef_alle_spieler["Mia"].tempo);
}

TEST_F(PilzTest, NobodyPicksTheSnailEatsEverythingAndTheGameIsLost)
{
    // No key is pressed at all: sword 5, speed 3, seed 21.
    PilzgameMenue* m = starten(5, 3, 21);
    // This runs up to 200 seconds of frames and stops at the result.
    for (int f = 0; f < 40 * 200 && !m->istErgebnis(); ++f) h->frame();
    ASSERT_TRUE(m->istErgebnis());
    EXPECT_FALSE(m->istGewonnen());
    EXPECT_EQ(0, gzef_spiel_ergebnis);
    EXPECT_EQ(0, gzef_aktueller_spieler.erfahrungs_punkte);
    EXPECT_EQ(2, gzef_aktueller_spieler.tempo) << "a bad game lowers the speed";
    // zaehler_delta is the sword change, 0 or negative after a lost game, so the stored sword is 5
    // plus it.
    int delta = m->letztesErgebnis().zaehler_delta;
    EXPECT_EQ(5 + delta, gzef_alle_spieler["Mia"].schwert);
    EXPECT_EQ(delta != 0, m->ausruestungsIcon().isVisible()) << "the broken sword shows";
    EXPECT_GT(m->spiel().gut_gefressen, 2);
    EXPECT_TRUE(m->spiel().schnecke_satt);
    for (int p = 0; p < 15; ++p) EXPECT_FALSE(m->korbKnopf(p).isVisible());
    // the countdown shows 5 to 1 and the screen returns after five whole seconds
    std::set<std::string> gesehen;
    // The countdown is timed on the platform clock in milliseconds and cut off after ten seconds.
    long ende = gfw_clock_ms();
    while (screen() == ZEF_PILZ && gfw_clock_ms() - ende < 10000) {
        h->frame();
        // The label is read only while the mushroom screen is still the current one.
        if (m && screen() == ZEF_PILZ) gesehen.insert(m->countdownLabel().getCaption());
    }
    for (const char* z : {"5", "4", "3", "2", "1"}) EXPECT_TRUE(gesehen.count(z)) << z;
    EXPECT_FALSE(gesehen.count("-1"));
    // Within 60 ms, a little over two frames at 25 ms a frame.
    EXPECT_NEAR(5000, gfw_clock_ms() - ende, 60);
}

// A player whose equipment lets mushroom monsters appear walks to one on a new map,
// reads the mushrooms from the game, picks the good ones with the keys and wins.
TEST_F(PilzTest, AMushroomMonsterOnTheMapIsBeatenWithTheKeysAndLeavesLoot)
{
    // A helmet of 20 and a sword of 3 are stored so the map screen reads them from the saved
    // player.
    spieler_anlegen("Ole");
    zef_regeln_bekannt();
    gzef_aktueller_spieler.helm = 20;
    gzef_aktueller_spieler.schwert = 3;
    spieler_speichern();
    // Returns the first mushroom monster field that a route from the player's position reaches, or
    // keine() when none does.
    auto meadow = [] {
        for (int i = 0; i < AnzahlSpalten; ++i)
            for (int j = 0; j < AnzahlZeilen; ++j)
                if (gzef_karte.inhalt(i, j) == MonsterPilz && !zef_weg_zu(gzef_karte, KartenPos(i, j)).empty())
                    return KartenPos(i, j);
        return KartenPos::keine();
    };
    // new worlds until one has a mushroom meadow within reach in the first room
    KartenPos ziel = KartenPos::keine();
    // For each seed the test goes back to the main menu, reseeds, resets the map and opens the
    // adventure screen, so a new map is drawn from that seed. It stops at the first map with a
    // reachable monster.
    for (uint32_t seed = 1; seed < 60 && ziel == KartenPos::keine(); ++seed) {
        ggfw_menu_handler.callMenu(ZEF_HAUPTMENUE);
        h->frames(2);
        ggfw_random.seed_mt(seed);
        gzef_karte.zuruecksetzen();
        ggfw_menu_handler.callMenu(ZEF_START);
        h->frames(3);
        ASSERT_EQ(ZEF_START, screen());
        ziel = meadow();
    }
    ASSERT_NE(KartenPos::keine(), ziel);
    // The route is a list of key codes; the last step onto the monster opens the mushroom game.
    for (int k : zef_weg_zu(gzef_karte, ziel)) taste(k);
    h->frames(2);
    ASSERT_EQ(ZEF_PILZ, screen());
    auto* m = instanz<PilzgameMenue>(ZEF_PILZ);
    schnell_gewinnen(m);
    EXPECT_TRUE(m->istGewonnen());
    // Three frames with Enter lead from the result back to the adventure screen.
    taste(gcn::Key::ENTER, 3);
    ASSERT_EQ(ZEF_START, screen());
    EXPECT_EQ(Beute, gzef_karte.inhalt(ziel)) << "the beaten monster leaves loot";
    EXPECT_EQ(0, gzef_spiel_ergebnis) << "read by the adventure screen";
}

}

// The adventure screen: walking with the keys, opening encounters and changing
// the world by the result a mini-game leaves behind.
#include "gfw_dialog.h"
#include "gfw_platform.h"
#include "gfw_random.h"
#include "gfw_settings.h"
#include "zef_headless.h"
#include "zef_karte.h"
#include "zef_screens.h"
#include "zef_spieler.h"
#include "zef_spielfeld_widget.h"
#include "zef_start.h"
#include "zef_texte.h"
#include "zef_welt_laeufer.h"

#include <gtest/gtest.h>
#include <guichan/key.hpp>

namespace {

// Treats every tile content code in the closed range from MonsterBurg to MonsterBruch as a
// monster, so the check depends on those codes keeping their order.
bool ist_monster(int kain) { return kain >= MonsterBurg && kain <= MonsterBruch; }

// Each test starts from the same state: cleared global players, a fixed clock, a seeded random
// generator, a reset map and the adventure screen open, with s pointing at that screen.
class StartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gzef_alle_spieler.clear();
        gzef_unsterbliche.clear();
        gzef_aktueller_spieler = Spieler();
        gzef_spiel_ergebnis = ERGEBNIS_NICHTS;
        gzef_welt_fertig = false;
        gfw_time_set_s(1765000000);
        // The headless instance is built only after the globals are cleared, and it runs two
        // frames before the player is created.
        h = new ZefHeadless(ZEF_RUN_DIR);
        h->frames(2);
        spieler_anlegen("Tilda");
        // The seed is set before the map is reset and the start screen opened, so any random draws
        // they make begin from the same state on every run.
        ggfw_random.seed_mt(20261209);
        gzef_karte.zuruecksetzen();
        ggfw_menu_handler.callMenu(ZEF_START);
        h->frames(2);
        // dynamic_cast yields null if the registered instance is not a StartMenue, and ASSERT_NE
        // then aborts SetUp.
        s = dynamic_cast<StartMenue*>(ggfw_menu_handler.instance(ZEF_START));
        ASSERT_NE(nullptr, s);
    }
    void TearDown() override
    {
        // h is owned by the fixture and deleted first; s belongs to the menu handler and is not
        // freed here.
        delete h;
        // Passing -1 undoes the fixed time set in SetUp so the next test does not inherit it.
        gfw_time_set_s(-1);
        gzef_alle_spieler.clear();
        gzef_aktueller_spieler = Spieler();
    }
    void press(int key)
    {
        // One frame per key lets the screen handle each key before the next one arrives.
        h->key(key);
        h->frames(1);
    }
    // Walks to the tile and against it; false when no way leads there.
    bool gehe_zu(const KartenPos& ziel)
    {
        // The way is a list of key codes. An empty list is reported as unreachable, so callers
        // that assert on it fail instead of standing still.
        std::vector<int> weg = zef_weg_zu(gzef_karte, ziel);
        if (weg.empty()) return false;
        for (int k : weg) press(k);
        h->frames(1);
        return true;
    }
    // The mini-game that is on screen ends with this result.
    void spiel_endet(int ergebnis)
    {
        // A mini-game must be on screen, not the start screen.
        ASSERT_NE(ZEF_START, ggfw_menu_handler.currentId());
        // a game may greet with its rules; close them first
        for (int n = 0; n < 3 && ggfw_game_loop->dialogCount() > 0; ++n) press(gcn::Key::ENTER);
        // The result is written before returnMenu because the start screen reads it on return; the
        // loot test shows it is back at 0 afterwards.
        gzef_spiel_ergebnis = static_cast<ZefSpielErgebnis>(ergebnis);
        ggfw_menu_handler.returnMenu();
        h->frames(2);
        ASSERT_EQ(ZEF_START, ggfw_menu_handler.currentId());
    }
    // Returns the first tile whose content passes the predicate. With raum -1 any tile fits.
    // Otherwise the row is scanned to the right of the tile, stopping before the last column; a
    // Wand or Tuer there puts the tile in room 0, and none puts it in room 1. Example: with a wall
    // at column 10 of row 5, a tile at i=3 is in room 0, while a tile at i=12 with nothing to its
    // right is in room 1.
    KartenPos erstes(const std::function<bool(int)>& passt, int raum = -1)
    {
        return zef_finde(gzef_karte, [&](int kain, int i, int j) {
            if (!passt(kain)) return false;
            if (raum < 0) return true;
            bool links = false;
            for (int x = i + 1; x < AnzahlSpalten - 1; ++x)
                if (gzef_karte.inhalt(x, j) == Wand || gzef_karte.inhalt(x, j) == Tuer) links = true;
            return (raum == 0) == links;
        });
    }
    // Beats every monster of the room that can be reached, the last one at the end.
    void raum_leeren(int raum)
    {
        // The 40-round limit ends a room that never empties with a failure instead of a hang. Each
        // round walks to the first monster of the room and wins.
        for (int runde = 0; runde < 40 && s->getRestmonster() > 0; ++runde) {
            KartenPos m = erstes(ist_monster, raum);
            ASSERT_NE(KartenPos::keine(), m);
            ASSERT_TRUE(gehe_zu(m));
            spiel_endet(1);
        }
    }
    ZefHeadless* h = nullptr;
    StartMenue* s = nullptr;
};

TEST_F(StartTest, EncountersOpenTheirGamesAndKeysWalk)
{
    // Every code in the range is mapped, but only three of them are pinned to a game id.
    for (int code = MonsterBurg; code <= SchlangeSchlaeft; ++code) {
        int id = zef_spiel_fuer_inhalt(code);
        if (code == MonsterBurg) {
            EXPECT_EQ(ZEF_BURG, id);
        } else if (code == MonsterBruch) {
            EXPECT_EQ(ZEF_BRUCH, id);
        } else if (code == Truhe) {
            EXPECT_EQ(ZEF_CODEKNACK, id);
        }
    }
    EXPECT_EQ(ZEF_SEIL, zef_spiel_fuer_inhalt(Sack));
    EXPECT_EQ(ZEF_KISTEN, zef_spiel_fuer_inhalt(Fass));
    EXPECT_EQ(0, zef_spiel_fuer_inhalt(Boden));

    // The start position is kept to prove that the keys actually moved the player.
    KartenPos start = gzef_karte.pos;
    KartenPos m = erstes(ist_monster, 0);
    ASSERT_NE(KartenPos::keine(), m);
    int kain = gzef_karte.inhalt(m);
    ASSERT_TRUE(gehe_zu(m));
    EXPECT_NE(start, gzef_karte.pos);
    EXPECT_EQ(zef_spiel_fuer_inhalt(kain), ggfw_menu_handler.currentId());
    EXPECT_EQ(kain, gzef_letzter_kachelinhalt);
    EXPECT_TRUE(s->laeuftSpiel());
}

TEST_F(StartTest, LosingAgainstAMonsterChangesNothingWinningLeavesLoot)
{
    int vorher = s->getRestmonster();
    KartenPos m = erstes(ist_monster, 0);
    ASSERT_NE(KartenPos::keine(), m);
    int kain = gzef_karte.inhalt(m);
    ASSERT_TRUE(gehe_zu(m));
    spiel_endet(0);
    // A lost fight leaves the monster, the count and the running flag as they were.
    EXPECT_EQ(kain, gzef_karte.inhalt(m));
    EXPECT_EQ(vorher, s->getRestmonster());
    EXPECT_FALSE(s->laeuftSpiel());

    ASSERT_TRUE(gehe_zu(m));
    spiel_endet(1);
    EXPECT_EQ(vorher - 1, s->getRestmonster());
    // A win turns the tile into Beute and gives it a loot kind other than BeuteKeine.
    EXPECT_EQ(Beute, gzef_karte.inhalt(m));
    EXPECT_NE(BeuteKeine, gzef_karte.beute_an(m));
    EXPECT_EQ(0, gzef_spiel_ergebnis);
}

TEST_F(StartTest, ALostObjectBreaksAndIsGoneAfterFiveSecondsOrAtTheNextEncounter)
{
    auto objekt = [](int k) { return k == Sack || k == Fass; };
    KartenPos o = erstes(objekt, 0);
    ASSERT_NE(KartenPos::keine(), o);
    int vorher = s->getRestmonster();
    ASSERT_TRUE(gehe_zu(o));
    spiel_endet(0);
    EXPECT_TRUE(gzef_karte.inhalt(o) == SackKaputt || gzef_karte.inhalt(o) == FassKaputt);
    EXPECT_EQ(vorher, s->getRestmonster());
    // At exactly five seconds the broken object is still there; it is gone at six, so removal
    // needs more than five seconds.
    gfw_time_set_s(1765000005);
    h->frames(2);
    EXPECT_NE(Boden, gzef_karte.inhalt(o)) << "five seconds are not more than five";
    gfw_time_set_s(1765000006);
    h->frames(2);
    EXPECT_EQ(Boden, gzef_karte.inhalt(o));

    // a second object lost, then a monster opened at once: the broken one goes first
    KartenPos o2 = erstes(objekt, -1);
    if (o2 == KartenPos::keine() || !gehe_zu(o2)) GTEST_SKIP() << "no second object in reach";
    spiel_endet(0);
    // A nonzero getKaputtSeit marks a broken object still waiting. Opening a monster clears it to
    // Boden at once and resets the value to 0.
    ASSERT_GT(s->getKaputtSeit(), 0);
    KartenPos m = erstes(ist_monster, 0);
    ASSERT_TRUE(gehe_zu(m));
    EXPECT_EQ(Boden, gzef_karte.inhalt(o2));
    EXPECT_EQ(0, s->getKaputtSeit());
    spiel_endet(0);
}

TEST_F(StartTest, AWonChestLeavesTwoPiecesAndNoMonsterCounts)
{
    KartenPos t = erstes([](int k) { return k == Truhe; });
    ASSERT_NE(KartenPos::keine(), t);
    int vorher = s->getRestmonster();
    ASSERT_TRUE(gehe_zu(t));
    EXPECT_EQ(ZEF_CODEKNACK, ggfw_menu_handler.currentId());
    spiel_endet(1);
    EXPECT_EQ(vorher, s->getRestmonster());
    EXPECT_EQ(Beute, gzef_karte.inhalt(t));
    // A won chest leaves loot on its own tile and on the tile to its right.
    EXPECT_EQ(Beute, gzef_karte.inhalt(t.i + 1, t.j));
}

TEST_F(StartTest, AWholeWorldFromKeyToDoorToSnakeToGate)
{
    EXPECT_FALSE(s->schluesselSichtbar());
    // The monster count of the second room is read up front, so it can be checked once the door
    // moves the player there.
    int raum2 = s->getRestmonsterRaum2();
    raum_leeren(0);
    EXPECT_TRUE(s->schluesselSichtbar());
    KartenPos schluessel = erstes([](int k) { return k == Beute; }, 0);
    // Loot that is not the key is picked up by walking onto it, until the first loot left in room
    // 0 is the key.
    while (schluessel != KartenPos::keine() && gzef_karte.beute_an(schluessel) != BeuteSchluessel) {
        // pick up other loot on the way; it is not the key
        ASSERT_TRUE(gehe_zu(schluessel));
        schluessel = erstes([](int k) { return k == Beute; }, 0);
    }
    ASSERT_NE(KartenPos::keine(), schluessel);
    ASSERT_TRUE(gehe_zu(schluessel));
    EXPECT_TRUE(gzef_karte.hat_schluessel());

    KartenPos schlange = erstes([](int k) { return k == SchlangeSchlaeft; });
    KartenPos tuer = erstes([](int k) { return k == Tuer; });
    ASSERT_TRUE(gehe_zu(tuer));
    // Walking onto the door with the key opens it to Boden, uses up the key and switches to room
    // 1.
    EXPECT_EQ(Boden, gzef_karte.inhalt(tuer));
    EXPECT_FALSE(gzef_karte.hat_schluessel());
    EXPECT_FALSE(s->schluesselSichtbar());
    EXPECT_EQ(1, s->getRaum());
    EXPECT_EQ(raum2, s->getRestmonster());

    // the sleeping snake does nothing
    if (gehe_zu(schlange)) {
        EXPECT_EQ(ZEF_START, ggfw_menu_handler.currentId());
    }
    raum_leeren(1);
    // Clearing room 1 wakes the snake and uncovers every tile of the map.
    EXPECT_TRUE(s->istSchlangeWach());
    EXPECT_EQ(SchlangeWach, gzef_karte.inhalt(schlange));
    for (int i = 0; i < AnzahlSpalten; ++i)
        for (int j = 0; j < AnzahlZeilen; ++j) EXPECT_TRUE(gzef_karte.ist_sichtbar(i, j));

    ASSERT_TRUE(gehe_zu(schlange));
    EXPECT_EQ(ZEF_SCHLANGE, ggfw_menu_handler.currentId());
    spiel_endet(1);
    // After the snake is beaten the gate stays closed until three pieces of loot have been picked
    // up.
    EXPECT_EQ(TorZu, gzef_karte.inhalt(gzef_karte.tor));
    for (int n = 0; n < 3; ++n) {
        KartenPos b = erstes([](int k) { return k == Beute; });
        ASSERT_NE(KartenPos::keine(), b);
        ASSERT_TRUE(gehe_zu(b));
    }
    EXPECT_EQ(TorAuf, gzef_karte.inhalt(gzef_karte.tor));
    ASSERT_TRUE(gehe_zu(gzef_karte.tor));
    h->frames(2);
    // the freed world is celebrated first; the arrow still held from the step does not end it
    ASSERT_EQ(ZEF_START, ggfw_menu_handler.currentId());
    EXPECT_TRUE(s->weltFrei().laeuft());
    char zahl[64];
    // The expected caption is built from the same format text and the player's world count.
    snprintf(zahl, sizeof zahl, zef_text(TXT_WELTEN_ZAHL), gzef_aktueller_spieler.welten_befriedet);
    EXPECT_EQ(zahl, s->weltFrei().zahl().getCaption());
    // A held arrow key does not end the celebration; SPACE after 30 frames does, returning to the
    // main menu and removing the start screen.
    press(gcn::Key::RIGHT);
    EXPECT_EQ(ZEF_START, ggfw_menu_handler.currentId());
    h->frames(30);
    press(gcn::Key::SPACE);
    h->frames(1);
    EXPECT_EQ(ZEF_HAUPTMENUE, ggfw_menu_handler.currentId());
    EXPECT_EQ(nullptr, ggfw_menu_handler.instance(ZEF_START)) << "the world is over";
}

TEST_F(StartTest, TheFreedWorldMomentEndsByItselfAfterAFewSeconds)
{
    // The flag starts the celebration and is cleared as soon as it is read.
    gzef_welt_fertig = true;
    h->frames(2);
    EXPECT_TRUE(s->weltFrei().laeuft());
    EXPECT_FALSE(gzef_welt_fertig);
    long seit = gfw_clock_ms();
    while (ggfw_menu_handler.currentId() == ZEF_START && gfw_clock_ms() - seit < 10000) h->frame();
    EXPECT_EQ(ZEF_HAUPTMENUE, ggfw_menu_handler.currentId());
    EXPECT_GE(gfw_clock_ms() - seit, ZefWeltFreiTafel::Dauer - 100);
}

TEST_F(StartTest, ResultTwoShowsTheEquipmentDialogAndCountsAsAWin)
{
    int vorher = s->getRestmonster();
    ASSERT_TRUE(gehe_zu(erstes(ist_monster, 0)));
    // Result 2 counts as a win, lowering the count by one, and also opens one dialog that Enter
    // closes.
    spiel_endet(2);
    EXPECT_EQ(vorher - 1, s->getRestmonster());
    ASSERT_EQ(1u, ggfw_game_loop->dialogCount());
    press(gcn::Key::ENTER);
    EXPECT_EQ(0u, ggfw_game_loop->dialogCount());
}

TEST_F(StartTest, ButtonsKeysAndTheMapHint)
{
    press('q');
    EXPECT_EQ(ZEF_START, ggfw_menu_handler.currentId()) << "no quest runs";
    EXPECT_FALSE(s->questKnopf().isEnabled());

    // A click inside the map opens a hint dialog; (10, 500) and (785, 300) lie outside the map and
    // open none.
    h->click(300, 200);
    h->frames(2);
    ASSERT_EQ(1u, ggfw_game_loop->dialogCount());
    press(gcn::Key::ENTER);
    h->click(10, 500);
    h->frames(2);
    EXPECT_EQ(0u, ggfw_game_loop->dialogCount()) << "outside the map";
    // near the right and bottom edges of the map: inside, where the map draws its tiles
    for (auto [x, y] : {std::make_pair(765, 430), std::make_pair(779, 439), std::make_pair(30, 20)}) {
        h->click(x, y);
        h->frames(2);
        ASSERT_EQ(1u, ggfw_game_loop->dialogCount()) << x << "," << y;
        press(gcn::Key::ENTER);
    }
    h->click(785, 300);
    h->frames(2);
    EXPECT_EQ(0u, ggfw_game_loop->dialogCount()) << "right of the map";

    press('i');
    h->frames(1);
    EXPECT_EQ(ZEF_INVENTAR, ggfw_menu_handler.currentId());
    ggfw_menu_handler.returnMenu();
    h->frames(2);

    // ESCAPE asks a question. A second ESCAPE or ENTER keeps playing, because the choice starts on
    // keep playing; LEFT then ENTER leaves the world.
    press(gcn::Key::ESCAPE);
    ASSERT_EQ(1u, ggfw_game_loop->dialogCount());
    press(gcn::Key::ESCAPE);   // keep playing
    EXPECT_EQ(ZEF_START, ggfw_menu_handler.currentId());
    press(gcn::Key::ESCAPE);
    press(gcn::Key::ENTER);    // the question starts on keep playing
    EXPECT_EQ(ZEF_START, ggfw_menu_handler.currentId());
    press(gcn::Key::ESCAPE);
    press(gcn::Key::LEFT);
    press(gcn::Key::ENTER);    // leave the world
    h->frames(2);
    EXPECT_EQ(ZEF_HAUPTMENUE, ggfw_menu_handler.currentId());
}

TEST_F(StartTest, TheMonumentTellsWhoStandsThereAndTheirQuests)
{
    gzef_denkmal.name = "Zoé";
    gzef_denkmal.datum = 1765000000;   // 6.12.2025
    // 1 | 4 = 5 sets the bits for quests 0 and 2. Quest 1, the value 2, is not set, so its name
    // must not appear in the text.
    gzef_denkmal.quests = 1 | 4;
    KartenPos p = gzef_karte.pos;
    KartenPos ziel(p.i + 1, p.j);
    // The monument sits right of the player; stepping against it opens its dialog and leaves the
    // position unchanged.
    gzef_karte.setze_inhalt(ziel, Denkmal);
    press(gcn::Key::RIGHT);
    ASSERT_EQ(1u, ggfw_game_loop->dialogCount());
    auto* d = dynamic_cast<GfwDialog*>(ggfw_game_loop->topDialog());
    ASSERT_NE(nullptr, d);
    std::string text = d->getText();
    for (const char* teil : {"Zoé, who finished", "Cookie Tin", "Anna", "6.12.2025 Zoé"})
        EXPECT_NE(std::string::npos, text.find(teil)) << teil << " in " << text;
    EXPECT_EQ(std::string::npos, text.find("Desert")) << "quest 1 was not done";
    EXPECT_EQ(p, gzef_karte.pos);
    press(gcn::Key::ENTER);
}

TEST(SpielfeldThema, TheSeventhDrawFollowsTheCalendar)
{
    // timegm at noon pins the date in UTC, so the local time zone cannot move the day.
    auto am = [](int jahr, int monat, int tag) {
        struct tm d = {};
        d.tm_year = jahr - 1900;
        d.tm_mon = monat - 1;
        d.tm_mday = tag;
        d.tm_hour = 12;
        return SpielfeldWidget::thema_nach_datum(timegm(&d));
    };
    // Neighbouring dates mark the edges of each range. Theme 6 runs from December 1 to January 6,
    // with 0 again on January 7. Theme 8 runs from March 20 to April 15, theme 7 from May 1 to
    // August 31, and 9 holds on September 1 and November 30 but not on October 31.
    EXPECT_EQ(0, am(2026, 10, 15));
    EXPECT_EQ(6, am(2026, 12, 1));
    EXPECT_EQ(6, am(2027, 1, 6));
    EXPECT_EQ(0, am(2027, 1, 7));
    EXPECT_EQ(0, am(2027, 3, 19));
    EXPECT_EQ(8, am(2027, 3, 20));
    EXPECT_EQ(8, am(2027, 4, 15));
    EXPECT_EQ(0, am(2027, 4, 16));
    EXPECT_EQ(7, am(2027, 5, 1));
    EXPECT_EQ(7, am(2027, 8, 31));
    EXPECT_EQ(9, am(2027, 9, 1));
    EXPECT_EQ(0, am(2027, 10, 31));
    EXPECT_EQ(9, am(2027, 11, 30));
}

}

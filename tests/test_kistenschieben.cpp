// The boxes game: levels from the amulet counter, pushing in counting order, the
// reset, the amulet rule, every generated puzzle solvable, and the screen's keys.
#include "gfw_random.h"
#include "zef_kistenschieben.h"
#include "zef_screens.h"
#include "zef_test_basis.h"

#include <gtest/gtest.h>
#include <guichan/key.hpp>

namespace {

// A hand-made room: '#' wall, '.' floor, '@' figure, 'E' exit, digits boxes.
KistenPuzzle raum(std::initializer_list<const char*> zeilen)
{
    KistenPuzzle p;
    p.h = static_cast<int>(zeilen.size());
    p.w = static_cast<int>(std::string(*zeilen.begin()).size());
    p.f.resize(p.w, p.h);
    int y = 0, n = 0;
    for (const char* z : zeilen) {
        for (int x = 0; x < p.w; ++x) {
            char c = z[x];
            int code = c == '#' ? KWand : c == 'E' ? KAusgang : c == '@' ? KSpieler : c >= '1' && c <= '9' ? c - '0' : KBoden;
            p.f(x, y) = code;
            if (code == KSpieler) p.spieler = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
            if (code >= 1 && code <= 9) {
                n = std::max(n, code);
                if (static_cast<int>(p.starts.size()) < code) p.starts.resize(code);
                p.starts[code - 1] = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
            }
        }
        ++y;
    }
    p.n = n;
    return p;
}

TEST(KistenPuzzle, BoxesLeaveOnlyInCountingOrder)
{
    KistenPuzzle p = raum({"#######",
                           "#.....#",
                           "#@.2..E",
                           "#.....#",
                           "#...1.#",
                           "#######"});
    EXPECT_EQ(0, p.start_zeit);
    EXPECT_TRUE(p.bewegen(1, 0, 100));
    EXPECT_EQ(100, p.start_zeit) << "the clock starts with the first try";
    p.bewegen(1, 0, 200);
    p.bewegen(1, 0, 300);
    EXPECT_EQ(2, p.feld(5, 2));
    EXPECT_FALSE(p.bewegen(1, 0, 400)) << "box 2 may not leave before box 1";
    EXPECT_EQ(2, p.feld(5, 2));
    EXPECT_EQ(1, p.naechste);
    EXPECT_EQ(3, p.zeit_pro_kiste(400)) << "tenths of a second per box, the first box counting";
}

TEST(KistenPuzzle, PushingIntoWallsBoxesAndTheExitOutOfTurnDoesNothing)
{
    KistenPuzzle p = raum({"########",
                           "#@12..E#",
                           "#......#",
                           "########"});
    p.f(7, 1) = KWand;
    p.f(6, 1) = KAusgang;
    EXPECT_FALSE(p.bewegen(1, 0, 1)) << "a box against a box";
    EXPECT_EQ(KSpieler, p.feld(1, 1));
    p.bewegen(0, 1, 2);
    p.bewegen(1, 0, 3);
    p.bewegen(1, 0, 4);
    p.bewegen(1, 0, 5);
    p.bewegen(0, -1, 6);   // up against... (4,1) is floor: walk
    EXPECT_EQ(KSpieler, p.feld(4, 1));
    EXPECT_FALSE(p.geloest());
    // walk round and push 2 right: it stops before the exit, box 1 must go first
    KistenPuzzle q = raum({"######",
                           "#@2.E#",
                           "#1...#",
                           "######"});
    q.f(5, 1) = KWand;
    q.f(4, 1) = KAusgang;
    q.n = 2;
    q.bewegen(1, 0, 1);
    EXPECT_EQ(2, q.feld(3, 1));
    EXPECT_FALSE(q.bewegen(1, 0, 2));
    EXPECT_FALSE(q.bewegen(1, 0, 3)) << "the figure cannot walk into the exit while boxes are in";
}

TEST(KistenPuzzle, AllOutWinsAndTheFigureWalksOut)
{
    KistenPuzzle p = raum({"######",
                           "#@1.E#",
                           "######"});
    p.f(5, 1) = KWand;
    p.f(4, 1) = KAusgang;
    p.bewegen(1, 0, 1000);
    p.bewegen(1, 0, 3000);
    EXPECT_TRUE(p.geloest());
    EXPECT_EQ(20, p.zeit_pro_kiste(99999)) << "2000 ms for one box";
    p.bewegen(1, 0, 4000);
    EXPECT_TRUE(p.draussen);
}

TEST(KistenPuzzle, TheAmuletRuleAndTheAverage)
{
    KistenPuzzle p;
    p.n = 4;
    p.naechste = 5;
    p.start_zeit = 1;
    p.end_zeit = 1 + 4 * 3000;   // 30 tenths a box
    int amulette = 10, schnitt = 0;
    ggfw_random.seed_mt(3);
    p.auswerten(amulette, schnitt);
    EXPECT_EQ(30, schnitt) << "the first game sets the average";
    EXPECT_GE(amulette, 11) << "under five seconds a box always wins one";

    KistenPuzzle r = p;
    r.rueckstellungen = 1;
    r.amulett = false;
    int a2 = 10, s2 = 20;
    r.auswerten(a2, s2);
    EXPECT_EQ(10, a2) << "no amulet after a reset";
    EXPECT_EQ(22, s2) << "the average still moves: 20 * 0.75 + 30 * 0.25";
}

TEST(KistenPuzzle, LevelsFromTheAmuletCounter)
{
    KistenPuzzle p;
    p.stufe_waehlen(25);
    EXPECT_EQ(9, p.n);
    p.stufe_waehlen(48);
    EXPECT_EQ(5, p.waende);
    EXPECT_EQ(19, p.w);
    p.stufe_waehlen(0);
    EXPECT_EQ(4, p.n);
    EXPECT_EQ(0, p.waende);
}

TEST(KistenPuzzle, EveryPuzzleTheScreenBuildsCanBeSolved)
{
    for (int amulette = 0; amulette <= 60; amulette += 4) {
        for (uint32_t seed = 0; seed < 6; ++seed) {
            ggfw_random.seed_mt(seed * 131 + static_cast<uint32_t>(amulette));
            KistenPuzzle p;
            p.stufe_waehlen(amulette);
            ASSERT_TRUE(zef_kisten_bauen(p)) << "amulette " << amulette << " seed " << seed;
            std::vector<int> weg = zef_kisten_loesung(p, 3000);
            ASSERT_FALSE(weg.empty()) << "amulette " << amulette << " seed " << seed;
            // the found way, walked with the game's own moves, empties the room
            static const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
            for (int r : weg) p.bewegen(dx[r], dy[r], 5);
            EXPECT_TRUE(p.geloest()) << "amulette " << amulette << " seed " << seed;
            for (const KistenPos& s : p.starts) {
                EXPECT_EQ(0, s.x % 2);
                EXPECT_EQ(0, s.y % 2);
            }
        }
    }
}

TEST(KistenPuzzle, BoxesStackedInALaneInTheWrongOrderCannotBeSolved)
{
    // 2 above 1 in a lane only one box wide: 1 can never pass 2
    KistenPuzzle p = raum({"#######",
                           "#@#.#.#",
                           "#.#2#.#",
                           "#.#.#.#",
                           "#.#1#.#",
                           "#.....E",
                           "#######"});
    EXPECT_FALSE(zef_kisten_loesbar(p));
    std::swap(p.f(3, 2), p.f(3, 4));
    EXPECT_FALSE(zef_kisten_loesbar(p)) << "box 1 cannot leave the lane sideways either";
    KistenPuzzle q = raum({"#######",
                           "#@....#",
                           "#..2..#",
                           "#.....#",
                           "#..1..#",
                           "#.....E",
                           "#######"});
    EXPECT_TRUE(zef_kisten_loesbar(q));
}

class KistenTest : public ZefScreenTest {
protected:
    KistenMenue* starten(int traenke)
    {
        spieler_anlegen("Max");
        gzef_aktueller_spieler.heiltraenke = traenke;
        ggfw_random.seed_mt(12);
        ggfw_menu_handler.callMenu(ZEF_KISTEN);
        h->frames(2);
        return instanz<KistenMenue>(ZEF_KISTEN);
    }
};

TEST_F(KistenTest, ThePotionPutsTheBoxesBackAndWithoutOneSpaceDoesNothing)
{
    KistenMenue* m = starten(1);
    ASSERT_NE(nullptr, m);
    KistenPuzzle& p = m->puzzle();
    EXPECT_EQ(0, gzef_spiel_ergebnis);
    taste(gcn::Key::DOWN);
    taste(gcn::Key::RIGHT);
    EXPECT_NE(0, p.start_zeit);
    taste(gcn::Key::SPACE);
    EXPECT_EQ(1, p.rueckstellungen);
    EXPECT_EQ(0, gzef_aktueller_spieler.heiltraenke);
    EXPECT_EQ(KSpieler, p.feld(1, 1));
    h->frames(1);
    EXPECT_FALSE(m->trankKnopf().isEnabled());
    taste(gcn::Key::SPACE);
    EXPECT_EQ(1, p.rueckstellungen);
    taste(gcn::Key::ESCAPE, 2);
    EXPECT_NE(ZEF_KISTEN, screen()) << "Escape leaves";
    EXPECT_EQ(0, gzef_spiel_ergebnis);
}

}

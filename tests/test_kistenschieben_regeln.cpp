// The boxes game's rules: levels and rooms from the amulet counter in their draw order,
// pushing in counting order, the reset, the amulet rule and the average, and every
// generated room solvable.
#include "gfw_random.h"
#include "zef_kistenschieben_regeln.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

namespace {

// Reproduces the game's integer draw from a std::mt19937 seeded the same way, so each test can
// work out the draws it expects; for example a raw draw of 2147483648 with n = 100 gives 50. The
// checks marked "no draw more or less" compare it with gfw_random_int.
int ref_rand(std::mt19937& r, int n) { return static_cast<int>(r() / 4294967295.0 * n); }

// A hand-made room: '#' wall, '.' floor, '@' figure, 'E' exit, digits boxes.
KistenPuzzle raum(std::initializer_list<const char*> zeilen)
{
    KistenPuzzle p;
    p.h = static_cast<int>(zeilen.size());
    // The width comes from the first row, so every row must be as long as it.
    p.w = static_cast<int>(std::string(*zeilen.begin()).size());
    p.f.resize(p.w, p.h);
    int y = 0, n = 0;
    for (const char* z : zeilen) {
        for (int x = 0; x < p.w; ++x) {
            char c = z[x];
            // Digits 1 to 9 become boxes numbered by their digit; any character other than '#',
            // 'E' or '@' becomes floor.
            int code = c == '#' ? KWand : c == 'E' ? KAusgang : c == '@' ? KSpieler : c >= '1' && c <= '9' ? c - '0' : KBoden;
            p.f(x, y) = code;
            if (code == KSpieler) p.spieler = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
            if (code >= 1 && code <= 9) {
                n = std::max(n, code);
                // starts grows to the highest digit seen, so starts[code - 1] holds each box's
                // cell; a row holding '2' before '1' first resizes to 2, and '1' then fills index
                // 0.
                if (static_cast<int>(p.starts.size()) < code) p.starts.resize(code);
                p.starts[code - 1] = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
            }
        }
        ++y;
    }
    // n is the highest box number, not the number of boxes found.
    p.n = n;
    return p;
}

TEST(KistenPuzzle, BoxesLeaveOnlyInCountingOrder)
{
    // The figure stands at (1, 2), box 2 at (3, 2) and the exit at (6, 2); box 1 lies off that row
    // at (4, 4).
    KistenPuzzle p = raum({"#######",
                           "#.....#",
                           "#@.2..E",
                           "#.....#",
                           "#...1.#",
                           "#######"});
    EXPECT_EQ(0, p.start_zeit);
    EXPECT_TRUE(p.bewegen(RichtungRechts, 100));
    EXPECT_EQ(100, p.start_zeit) << "the clock starts with the first try";
    // The first move walks to (2, 2); these two push box 2 on to (4, 2) and then (5, 2), next to
    // the exit.
    p.bewegen(RichtungRechts, 200);
    p.bewegen(RichtungRechts, 300);
    EXPECT_EQ(2, p.feld(5, 2));
    EXPECT_FALSE(p.bewegen(RichtungRechts, 400)) << "box 2 may not leave before box 1";
    EXPECT_EQ(2, p.feld(5, 2));
    EXPECT_EQ(1, p.naechste);
    // (400 − 100) ms with no box out yet, counted as one box, gives 3 tenths.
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
    // The figure at (1, 1) would push box 1 into box 2 at (3, 1), so neither box nor figure moves.
    EXPECT_FALSE(p.bewegen(RichtungRechts, 1)) << "a box against a box";
    EXPECT_EQ(KSpieler, p.feld(1, 1));
    // Down to (1, 2), three times right to (4, 2), then up onto the free cell (4, 1).
    p.bewegen(RichtungUnten, 2);
    p.bewegen(RichtungRechts, 3);
    p.bewegen(RichtungRechts, 4);
    p.bewegen(RichtungRechts, 5);
    p.bewegen(RichtungOben, 6);   // up against... (4,1) is floor: walk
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
    // In q, box 2 goes from (2, 1) to (3, 1), next to the exit; box 1 at (1, 2) has not left yet.
    q.bewegen(RichtungRechts, 1);
    EXPECT_EQ(2, q.feld(3, 1));
    EXPECT_FALSE(q.bewegen(RichtungRechts, 2));
    EXPECT_FALSE(q.bewegen(RichtungRechts, 3)) << "the figure cannot walk into the exit while boxes are in";
}

TEST(KistenPuzzle, AllOutWinsAndTheFigureWalksOut)
{
    KistenPuzzle p = raum({"######",
                           "#@1.E#",
                           "######"});
    p.f(5, 1) = KWand;
    p.f(4, 1) = KAusgang;
    // The first push at 1000 ms starts the clock and moves box 1 to (3, 1).
    p.bewegen(RichtungRechts, 1000);
    EXPECT_EQ(KistenPhase::Spielt, p.phase());
    // At 3000 ms box 1 enters the exit; the end time is fixed then, so the later argument 99999 to
    // zeit_pro_kiste does not count.
    p.bewegen(RichtungRechts, 3000);
    EXPECT_TRUE(p.geloest());
    EXPECT_EQ(KistenPhase::Geloest, p.phase());
    EXPECT_EQ(20, p.zeit_pro_kiste(99999)) << "2000 ms for one box";
    // With every box out, the figure may step into the exit itself.
    p.bewegen(RichtungRechts, 4000);
    EXPECT_TRUE(p.draussen);
    EXPECT_EQ(KistenPhase::Draussen, p.phase());
}

TEST(KistenPuzzle, TheAmuletRuleAndTheAverage)
{
    KistenPuzzle p;
    p.n = 4;
    // naechste is one past n = 4, so all four boxes count as out; 4 × 3000 ms gives 30 tenths per
    // box.
    p.naechste = 5;
    p.start_zeit = 1;
    p.end_zeit = 1 + 4 * 3000;   // 30 tenths a box
    ggfw_random.seed_mt(3);
    // Ten amulets and an old average of 0: the first game's average, 30, becomes the record.
    p.auswerten(10, 0);
    const ZefErgebnis& e = p.ergebnis();
    EXPECT_EQ(REKORD_KISTEN_SCHNITT, e.rekord);
    EXPECT_EQ(30, e.rekord_wert) << "the first game sets the average";
    EXPECT_EQ(ZAEHLER_AMULETTE, e.zaehler);
    EXPECT_GE(e.zaehler_delta, 1) << "under five seconds a box always wins one";
    EXPECT_TRUE(p.amulett);
    EXPECT_TRUE(e.gewonnen);
    EXPECT_FALSE(e.mit_erfahrung) << "no experience, no level-up";
    EXPECT_FALSE(e.erstes_stueck_melden) << "the map announces no first amulet";

    // The copy differs only by one reset, which takes away the amulet but still counts the potion
    // as used.
    KistenPuzzle r = p;
    r.rueckstellungen = 1;
    r.auswerten(10, 20);
    EXPECT_EQ(0, r.ergebnis().zaehler_delta) << "no amulet after a reset";
    EXPECT_FALSE(r.amulett);
    // The old average weighs three quarters: 20 × 0.75 + 30 × 0.25 = 22.5, stored as 22.
    EXPECT_EQ(22, r.ergebnis().rekord_wert) << "the average still moves: 20 * 0.75 + 30 * 0.25";
    EXPECT_EQ(1, r.ergebnis().heiltraenke_benutzt);

    KistenPuzzle gleich = r;
    // With 30 as the old average, 30 × 0.75 + 30 × 0.25 = 30 again, so no record and no amulet.
    gleich.auswerten(10, 30);
    EXPECT_EQ(REKORD_KEINER, gleich.ergebnis().rekord) << "an unchanged average is not stored";
    EXPECT_EQ(0, gleich.ergebnis().zaehler_delta);
}

// The three amulet draws against the published generator: a chance draw, a fast game,
// and a coin while the counter, as it stands after the first two, is below 20.
TEST(KistenPuzzle, TheAmuletDrawsFollowTheirOrder)
{
    // Each case holds the amulet count, the old average, the tenths per box and the chance the
    // first draw is compared with.
    const struct {
        int amulette, schnitt, zehntel, chance;
    } faelle[] = {{10, 0, 30, 50},  {10, 40, 30, 80},  {10, 40, 60, 25},  {10, 40, 100, 0},
                  {18, 40, 30, 80}, {19, 0, 60, 50},   {25, 100, 120, 40}, {0, 20, 35, 12}};
    for (const auto& f : faelle) {
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            KistenPuzzle p;
            p.n = 4;
            p.naechste = 5;
            p.start_zeit = 1;
            // Four boxes at f.zehntel tenths each make 400 × f.zehntel ms in all.
            p.end_zeit = 1 + 4 * 100 * f.zehntel;
            ggfw_random.seed_mt(seed);
            p.auswerten(f.amulette, f.schnitt);
            std::mt19937 ref(seed);
            // First draw: a value of at most the chance wins one amulet.
            int erwartet = ref_rand(ref, 100) <= f.chance ? 1 : 0;
            // No draw here: a chance above 70 or under 50 tenths (five seconds) a box adds one.
            if (f.chance > 70 || f.zehntel < 50) ++erwartet;
            // The coin is drawn only while the count stays below 20, thanks to the short-circuit;
            // in the case {18, 40, 30, 80} a first win plus the fast game make 18 + 2 = 20, so no
            // coin is drawn.
            if (f.amulette + erwartet < 20 && ref_rand(ref, 2) == 0) ++erwartet;
            ASSERT_EQ(erwartet, p.ergebnis().zaehler_delta)
                << "amulets " << f.amulette << " average " << f.schnitt << " seed " << seed;
            // A further draw from both generators must match, which holds only if auswerten used
            // exactly the draws worked out above.
            EXPECT_EQ(ref_rand(ref, 1000), gfw_random_int(1000)) << "no draw more or less";
        }
    }
}

TEST(KistenPuzzle, LevelsFromTheAmuletCounter)
{
    KistenPuzzle p;
    // 25 amulets give min(9, 25 / 5 + 4) = 9 boxes; 0 give 4 boxes and no walls.
    p.stufe_waehlen(25);
    EXPECT_EQ(9, p.n);
    p.stufe_waehlen(48);
    EXPECT_EQ(5, p.waende);
    EXPECT_EQ(19, p.w);
    p.stufe_waehlen(0);
    EXPECT_EQ(4, p.n);
    EXPECT_EQ(0, p.waende);
}

// The rooms of layouts 1 to 7 as the draws give them: the table's draw for the first
// wall, one gap per wall, then the boxes by a partial shuffle of the even floor cells.
TEST(KistenPuzzle, LayoutsOneToSevenWithTheirDraws)
{
    const struct {
        int waende, abstand, erste, zug, w, h;   // zug: the first wall's column is erste + step * rand(zug)
        int schritt;
    } tabelle[8] = {{0, 0, 0, 0, 11, 11, 0}, {1, 0, 4, 2, 11, 11, 2}, {2, 4, 4, 0, 13, 11, 0},
                    {2, 4, 5, 0, 15, 13, 0}, {3, 4, 4, 0, 17, 13, 0}, {3, 3, 3, 3, 15, 13, 1},
                    {4, 4, 3, 0, 19, 13, 0}, {4, 3, 3, 2, 17, 13, 1}};
    std::set<int> erste_spalten[8];
    for (int l = 1; l <= 7; ++l) {
        const auto& t = tabelle[l];
        // Both ends of each band of six amulet counts, 6l and 6l + 5, must give layout l.
        for (int a : {6 * l, 6 * l + 5}) {
            for (uint32_t seed = 1; seed <= 25; ++seed) {
                ggfw_random.seed_mt(seed);
                KistenPuzzle p;
                p.stufe_waehlen(a);
                p.bauen();

                std::mt19937 ref(seed);
                // The first wall's column: layout 1 gives 4 + 2 × rand(2), so 4 or 6, and layout 5
                // gives 3 + rand(3), so 3, 4 or 5, as the sets at the end confirm.
                int erste = t.erste + (t.zug ? t.schritt * ref_rand(ref, t.zug) : 0);
                erste_spalten[l].insert(erste);
                ASSERT_EQ(t.w, p.w) << "L " << l;
                ASSERT_EQ(t.h, p.h) << "L " << l;
                ASSERT_EQ(t.waende, p.waende);
                ASSERT_EQ(erste, p.erste_spalte) << "L " << l << " seed " << seed;
                // The expected room is indexed [x][y]: border walls, the figure at (1, 1) and the
                // exit on the right border in row 5.
                std::vector<std::vector<int>> f(t.w, std::vector<int>(t.h, KBoden));
                for (int x = 0; x < t.w; ++x)
                    for (int y = 0; y < t.h; ++y)
                        if (x == 0 || y == 0 || x == t.w - 1 || y == t.h - 1) f[x][y] = KWand;
                f[1][1] = KSpieler;
                f[t.w - 1][5] = KAusgang;
                for (int m = 0; m < t.waende; ++m) {
                    // Walls stand abstand columns apart, starting at the first wall's column.
                    int c = m * t.abstand + erste;
                    for (int y = 1; y <= t.h - 2; ++y) f[c][y] = KWand;
                    // The gap's first row is odd: with h = 11, h / 2 = 5 gives 1, 3, 5, 7 or 9;
                    // its second cell lies below it when g < 5 and above it otherwise, so g = 7
                    // opens rows 6 and 7.
                    int g = 2 * ref_rand(ref, t.h / 2) + 1;
                    f[c][g] = KBoden;
                    f[c][g < t.h / 2 ? g + 1 : g - 1] = KBoden;
                }
                std::vector<std::pair<int, int>> kandidaten;
                // Only even columns and rows from 2 up that are still floor can take a box, so
                // walls on even columns remove candidates.
                for (int x = 2; x <= t.w - 2; x += 2)
                    for (int y = 2; y <= t.h - 2; y += 2)
                        if (f[x][y] == KBoden) kandidaten.push_back({x, y});
                const int n = std::min(9, a / 5 + 4);
                ASSERT_EQ(n, p.n);
                for (int k = 0; k < n; ++k) {
                    // A partial shuffle: slot k takes a random candidate from k on, and box k + 1
                    // goes there, one draw per box after the wall draws.
                    int j = k + ref_rand(ref, static_cast<int>(kandidaten.size()) - k);
                    std::swap(kandidaten[k], kandidaten[j]);
                    f[kandidaten[k].first][kandidaten[k].second] = k + 1;
                    EXPECT_EQ(kandidaten[k].first, p.starts[k].x);
                    EXPECT_EQ(kandidaten[k].second, p.starts[k].y);
                }
                for (int x = 0; x < t.w; ++x)
                    for (int y = 0; y < t.h; ++y)
                        ASSERT_EQ(f[x][y], p.feld(x, y)) << "L " << l << " seed " << seed << " cell " << x << "," << y;
                EXPECT_EQ(ref_rand(ref, 1000), gfw_random_int(1000)) << "no draw more or less";
            }
        }
    }
    EXPECT_EQ((std::set<int>{4, 6}), erste_spalten[1]);
    EXPECT_EQ((std::set<int>{3, 4, 5}), erste_spalten[5]);
    EXPECT_EQ((std::set<int>{3, 4}), erste_spalten[7]);
}

TEST(KistenPuzzle, EveryPuzzleTheScreenBuildsCanBeSolved)
{
    for (int amulette = 0; amulette <= 60; amulette += 4) {
        for (uint32_t seed = 0; seed < 6; ++seed) {
            // The seed mixes the amulet count and the seed index, so each level is tried with six
            // different rooms.
            ggfw_random.seed_mt(seed * 131 + static_cast<uint32_t>(amulette));
            KistenPuzzle p;
            p.stufe_waehlen(amulette);
            ASSERT_TRUE(zef_kisten_bauen(p)) << "amulette " << amulette << " seed " << seed;
            std::vector<Richtung> weg = zef_kisten_loesung(p, 3000);
            ASSERT_FALSE(weg.empty()) << "amulette " << amulette << " seed " << seed;
            // the found way, walked with the game's own moves, empties the room
            for (Richtung r : weg) p.bewegen(r, 5);
            EXPECT_TRUE(p.geloest()) << "amulette " << amulette << " seed " << seed;
            // Every box starts on even coordinates, as the candidate rule above requires.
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
    // With the two boxes swapped, box 1 lies on top and still cannot get round box 2 below it.
    std::swap(p.f(3, 2), p.f(3, 4));
    EXPECT_FALSE(zef_kisten_loesbar(p)) << "box 1 cannot leave the lane sideways either";
    // The same boxes in an open room leave enough space to bring them out in order.
    KistenPuzzle q = raum({"#######",
                           "#@....#",
                           "#..2..#",
                           "#.....#",
                           "#..1..#",
                           "#.....E",
                           "#######"});
    EXPECT_TRUE(zef_kisten_loesbar(q));
}

}

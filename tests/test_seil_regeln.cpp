// The rope game's rules: boards from fixed seeds, laying, the path, the running rope,
// the potion and the fast button, the points; and every board that is built can be won.
#include "gfw_error.h"
#include "gfw_random.h"
#include "zef_seil_regeln.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Seeds the shared generator ggfw_random before bauen, so each call with the same bracelets and
// seed builds the same board. The Referenz comparisons and the twin build of seed 7 depend on
// this. Where a plain board is wanted, 0 bracelets are passed, which by the first table gives no
// scissors and no nails.
SeilSpiel gebaut(int armreifen, uint32_t seed)
{
    ggfw_random.seed_mt(seed);
    SeilSpiel s;
    s.bauen(armreifen);
    return s;
}

// legen always lays schlange[0], so the wanted piece is written into the queue's head first. The
// ASSERT in this void helper returns only from the helper; gtest marks the test failed, but the
// caller goes on.
void lege(SeilSpiel& s, int x, int y, int kachel)
{
    s.schlange[0] = kachel;
    ASSERT_TRUE(s.legen(x, y)) << x << "," << y;
}

// One frame every 25 ms from von to bis (inclusive).
void laufen(SeilSpiel& s, long von, long bis)
{
    // The bounds are inclusive. laufen(s, 1000, 30975) calls schritt 1200 times, the last at
    // 30975, which leaves the frame at 31000 to the caller.
    for (long t = von; t <= bis; t += 25) s.schritt(t);
}

// Plays until the rope stops; answers the time it stopped.
long bisHalt(SeilSpiel& s, long t = 0)
{
    // The cap of 2000000 ms keeps a rope that never stops from hanging the run. The answer is the
    // time of the frame that first saw Halt, or 2000000 if none did.
    for (; t < 2000000; t += 25) {
        s.schritt(t);
        if (s.lauf == SeilLauf::Halt) break;
    }
    return t;
}

// With nagel true the kachel argument is ignored and cells carrying a nail are counted instead;
// the bool adds as 0 or 1.
int zaehle(const SeilSpiel& s, int kachel, bool nagel = false)
{
    int n = 0;
    for (int x = 0; x < SeilSpiel::Spalten; ++x)
        for (int y = 0; y < SeilSpiel::Zeilen; ++y)
            n += nagel ? s.feld(x, y).nagel : s.feld(x, y).kachel == kachel;
    return n;
}

// The board as the draws give it, from the published generator: rand(n) is the whole
// part of n times the output over 4294967295.
struct Referenz {
    // Default cells are empty with kachel -1, so gleich matches an empty SeilZelle only when it
    // holds -1 too.
    struct Zelle {
        int kachel = -1;
        bool fest = false, nagel = false;
    } z[8][8];
    int schlange[3];
    std::mt19937 mt;
    int rand(int n)
    {
        // Scaling example: for n = 8, an output of 2147483648 gives 8 × 0.50000000012 =
        // 4.000000001, so 4. The top output 4294967295 would give exactly n, which the next line
        // folds into n - 1.
        int r = static_cast<int>(mt() / 4294967295.0 * n);
        return r >= n ? n - 1 : r;
    }
    bool festerNachbar(int x, int y) const
    {
        // There is no bounds check. It is called only with x and y drawn in 1..6, so all four
        // neighbours stay inside 0..7.
        return z[x - 1][y].fest || z[x + 1][y].fest || z[x][y - 1].fest || z[x][y + 1].fest;
    }
    Referenz(int a, uint32_t seed) : mt(seed)
    {
        // The start piece goes to (0,3), fixed, before any draw, so the later loops reject that
        // cell through its fest flag.
        z[0][3] = {7, true, false};
        // The number of scissors counts the thresholds passed: 5 bracelets give 0, 15 give 1 and
        // 35 give 2.
        for (int n = (a > 30) + (a > 10); n > 0; --n) {
            int x, y;
            do {
                x = rand(8);
                y = rand(8);
            } while ((x == 1 && y == 3) || z[x][y].fest);
            z[x][y] = {8, true, false};
        }
        // Nails follow the same scheme with thresholds 20 and 40. Their coordinates are drawn in
        // 1..6, which keeps them off the edge, and a cell next to any fixed one is drawn again.
        for (int n = (a > 20) + (a > 40); n > 0; --n) {
            int x, y;
            do {
                x = 1 + rand(6);
                y = 1 + rand(6);
            } while ((x == 1 && y == 3) || z[x][y].fest || festerNachbar(x, y));
            // The piece under a nail is the draw right after its two coordinates, in 0..5.
            z[x][y] = {rand(6), true, true};
        }
        // The three queue entries come last, each in 0..6, after every board draw.
        for (int& k : schlange) k = rand(7);
    }
    bool gleich(const SeilSpiel& s) const
    {
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y) {
                const SeilZelle& c = s.feld(x, y);
                if (c.kachel != z[x][y].kachel || c.fest != z[x][y].fest || c.nagel != z[x][y].nagel) return false;
            }
        // The board is checked first, then the three queue entries in order.
        return std::equal(schlange, schlange + 3, s.schlange);
    }
};

// Each row gives bracelets, expected scissors, nails and goal length. The goal stops growing at 30
// from 125 bracelets, and each row is built with 60 seeds.
TEST(SeilRegeln, BoardsGrowWithTheBracelets)
{
    const struct {
        int a, scheren, naegel, ziel;
    } stufen[] = {{0, 0, 0, 5}, {10, 0, 0, 7}, {11, 1, 0, 7}, {20, 1, 0, 9}, {21, 1, 1, 9},
                  {31, 2, 1, 11}, {41, 2, 2, 13}, {124, 2, 2, 29}, {125, 2, 2, 30}, {400, 2, 2, 30}};
    for (const auto& st : stufen) {
        EXPECT_EQ(st.ziel, SeilSpiel::ziel(st.a)) << st.a;
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            SeilSpiel s = gebaut(st.a, seed);
            ASSERT_EQ(KachelAnfang, s.feld(0, 3).kachel);
            EXPECT_TRUE(s.feld(0, 3).fest);
            EXPECT_EQ(st.scheren, zaehle(s, KachelSchere)) << st.a;
            EXPECT_EQ(st.naegel, zaehle(s, 0, true)) << st.a;
            EXPECT_EQ(st.naegel, s.naegel);
            EXPECT_EQ(KachelLeer, s.feld(1, 3).kachel) << "the cell right of the start stays free";
            EXPECT_FALSE(s.feld(1, 3).fest);
            for (int k : s.schlange) EXPECT_TRUE(k >= 0 && k < 7);
            for (int x = 0; x < 8; ++x)
                for (int y = 0; y < 8; ++y) {
                    const SeilZelle& c = s.feld(x, y);
                    if (!c.nagel) continue;
                    EXPECT_TRUE(x >= 1 && x <= 6 && y >= 1 && y <= 6);
                    EXPECT_TRUE(c.fest);
                    EXPECT_TRUE(c.kachel >= 0 && c.kachel <= 5) << "a nail never sits on the right-top piece";
                    // Nails sit in 1..6, so these neighbour lookups never leave the board.
                    EXPECT_FALSE(s.feld(x - 1, y).fest || s.feld(x + 1, y).fest || s.feld(x, y - 1).fest || s.feld(x, y + 1).fest);
                }
        }
    }
}

// Five bracelet counts times forty seeds must give 200 boards, each matching the draw-by-draw
// reference.
TEST(SeilRegeln, TheDrawsFollowTheirOrder)
{
    int verglichen = 0;
    for (int a : {5, 15, 25, 35, 45}) {
        for (uint32_t seed = 100; seed < 140; ++seed) {
            Referenz r(a, seed);
            EXPECT_TRUE(r.gleich(gebaut(a, seed))) << "a " << a << " seed " << seed;
            ++verglichen;
        }
    }
    EXPECT_EQ(200, verglichen);
    // Two builds from the same seed both match the reference, so a build leaves nothing behind
    // that a second build would see.
    SeilSpiel x = gebaut(45, 7), y = gebaut(45, 7);
    EXPECT_TRUE(Referenz(45, 7).gleich(x) && Referenz(45, 7).gleich(y));
}

TEST(SeilRegeln, ABoardThatCannotBeWonIsBuiltAgain)
{
    // Seed 2610 draws scissors at (0,5) and (2,7) and a left-bottom nail at (1,6): the nail
    // and its two open neighbours close a ring of four cells that no rope can enter.
    Referenz r(35, 2610);
    ASSERT_EQ(KachelSchere, r.z[0][5].kachel);
    ASSERT_EQ(KachelSchere, r.z[2][7].kachel);
    ASSERT_TRUE(r.z[1][6].nagel);
    ASSERT_EQ(KachelLinksUnten, r.z[1][6].kachel);
    // A board of 0 bracelets has no scissors and no nails, so the drawn pieces are copied by hand
    // onto an otherwise empty board.
    SeilSpiel wie_gezogen = gebaut(0, 1);
    for (auto [x, y] : {std::pair{0, 5}, {2, 7}}) {
        wie_gezogen.feld(x, y).kachelSetzen(KachelSchere);
        wie_gezogen.feld(x, y).fest = true;
    }
    SeilZelle& n = wie_gezogen.feld(1, 6);
    n.kachelSetzen(KachelLinksUnten);
    n.fest = n.nagel = true;
    // Setting cell flags does not touch the nail count, so naegel is set by hand to the one nail
    // laid here.
    wie_gezogen.naegel = 1;
    EXPECT_FALSE(wie_gezogen.loesbar(SeilSpiel::ziel(35)));

    // Built with the same seed, the board differs from the reference yet keeps 2 scissors and 1
    // nail and is solvable. This shows bauen rejected the drawn board and drew again.
    SeilSpiel s = gebaut(35, 2610);
    EXPECT_FALSE(r.gleich(s));
    EXPECT_EQ(2, zaehle(s, KachelSchere));
    EXPECT_EQ(1, s.naegel);
    EXPECT_TRUE(s.loesbar(SeilSpiel::ziel(35)));
}

TEST(SeilRegeln, LayingTakesTheQueueAndCountsReplacements)
{
    SeilSpiel s = gebaut(0, 3);
    s.schlange[0] = KachelKreuzung;
    s.schlange[1] = KachelLinksOben;
    s.schlange[2] = KachelSenkrecht;
    // The crossing comes from the queue head, and afterwards the queue has moved up one place.
    ASSERT_TRUE(s.legen(4, 4));
    EXPECT_EQ(KachelKreuzung, s.feld(4, 4).kachel);
    EXPECT_EQ(SeiteRechts, s.feld(4, 4).ausgang(SeiteLinks));
    EXPECT_EQ(SeiteOben, s.feld(4, 4).ausgang(SeiteUnten));
    EXPECT_EQ(KachelLinksOben, s.schlange[0]);
    EXPECT_EQ(KachelSenkrecht, s.schlange[1]);
    EXPECT_EQ(SeilLegen::Gelegt, s.lege);
    EXPECT_EQ(0, s.ersetzt);
    // Laying on a cell that already holds a piece takes the next queue entry, LinksOben, and
    // counts one replacement.
    ASSERT_TRUE(s.legen(4, 4));
    EXPECT_EQ(1, s.ersetzt);
    EXPECT_EQ(SeiteOben, s.feld(4, 4).ausgang(SeiteLinks));
    EXPECT_EQ(0, s.feld(4, 4).ausgang(SeiteRechts)) << "the old openings are gone";

    EXPECT_FALSE(s.legen(0, 3)) << "the start is fixed";
    // Cells off the board and the fixed start are refused and count no replacement, so ersetzt
    // stays 1.
    EXPECT_FALSE(s.legen(8, 0));
    EXPECT_FALSE(s.legen(-1, 2));
    EXPECT_EQ(1, s.ersetzt);
    s.schnell();
    EXPECT_FALSE(s.legen(5, 5)) << "the start button ends the laying";
    SeilSpiel t = gebaut(0, 3);
    // A rope already stopped refuses laying, here on a board where schnell was never pressed.
    t.lauf = SeilLauf::Halt;
    EXPECT_FALSE(t.legen(5, 5));
}

TEST(SeilRegeln, PathPreviewFollowsPiecesAndCrossesTwice)
{
    SeilSpiel s = gebaut(0, 4);
    EXPECT_EQ(0, s.pfadLaenge());
    // right, up and round a loop back through the crossing, then on to the right
    lege(s, 1, 3, KachelWaagrecht);
    lege(s, 2, 3, KachelKreuzung);
    lege(s, 3, 3, KachelLinksOben);
    lege(s, 3, 2, KachelLinksUnten);
    lege(s, 2, 2, KachelRechtsUnten);
    // Traced path: start (0,3), then (1,3), then the crossing (2,3) entered from the left, (3,3)
    // left to top, (3,2) bottom to left, (2,2) right to bottom, the crossing again from the top,
    // and finally the still empty (2,4). That is six cells, with the start not counted.
    EXPECT_EQ(6, s.pfadLaenge()) << "through the crossing a second time, then nothing below";
    // With (2,4) top to right and (3,4) straight, the path runs on to the empty (4,4). That makes
    // eight entries, with the crossing among them twice.
    lege(s, 2, 4, KachelRechtsOben);
    lege(s, 3, 4, KachelWaagrecht);
    EXPECT_EQ(8, s.pfadLaenge()) << "the crossing counts twice";
    lege(s, 4, 4, KachelSenkrecht);
    EXPECT_EQ(8, s.pfadLaenge()) << "a piece closed on the entering side ends the path";
}

TEST(SeilRegeln, TheRopeWaitsThenRunsTwoStepsPerCell)
{
    SeilSpiel s = gebaut(0, 5);
    // The run starts at 1000 ms. Laying still works during the countdown, which is why the pieces
    // are laid after starten.
    s.starten(1000);
    lege(s, 1, 3, KachelWaagrecht);
    lege(s, 2, 3, KachelLinksUnten);
    lege(s, 2, 4, KachelWaagrecht);   // closed at the top: the rope stops here
    // Up to 30975 ms, which is 29975 ms after the start, the countdown is still on and the beat is
    // slow.
    laufen(s, 1000, 30975);
    EXPECT_EQ(SeilLauf::Countdown, s.lauf);
    EXPECT_EQ(SeilSpiel::TaktLangsam, s.takt());
    // 31000 is exactly 30 s after starten(1000).
    s.schritt(31000);
    EXPECT_EQ(SeilLauf::Durchgang, s.lauf) << "30 s after the start";
    EXPECT_EQ(0, s.countdown);
    EXPECT_EQ(SeilSpiel::TaktNormal, s.takt());
    laufen(s, 31025, 32975);
    EXPECT_EQ(NoFarbe, s.feld(0, 3).farbe_re_);
    // The first mark, green on the start's right side, comes 2000 ms after the pass begins; at
    // 32975 nothing is marked yet.
    s.schritt(33000);
    EXPECT_EQ(FarbeGruen, s.feld(0, 3).farbe_re_);
    EXPECT_EQ(SeilLauf::Schritt, s.lauf);
    // After another 2000 ms the rope stands in (1,3), and that cell's left side is marked green.
    s.schritt(35000);
    EXPECT_EQ(1, s.kopf_x);
    EXPECT_EQ(1, s.seil_laenge);
    EXPECT_EQ(FarbeGruen, s.feld(1, 3).farbe_li_);
    EXPECT_TRUE(s.feld(1, 3).fest) << "a cell the rope entered cannot be changed";
    EXPECT_FALSE(s.legen(1, 3));
    // pieces can still be laid ahead of the rope
    long halt = bisHalt(s, 35025);
    // The rope takes (1,3) and (2,3), and (2,3) turns it down into (2,4). The straight piece there
    // is closed at the top, so that side is marked red, the head is reported at (2,4) and the
    // length stays 2.
    EXPECT_EQ(2, s.seil_laenge);
    EXPECT_EQ(2, s.kopf_x);
    EXPECT_EQ(4, s.kopf_y);
    EXPECT_EQ(FarbeRot, s.feld(2, 4).farbe_ob_);
    // The stop comes four beats of 2000 ms after the rope entered (1,3): 35000 + 8000 = 43000.
    EXPECT_EQ(35000 + 4 * 2000, halt);
    // One frame after Halt the run becomes Fertig, and from then on laying is refused.
    s.schritt(halt + 25);
    EXPECT_EQ(SeilLauf::Fertig, s.lauf);
    EXPECT_FALSE(s.legen(5, 5));
}

TEST(SeilRegeln, TheRopeStopsAtEmptyCellsScissorsAndTheEdge)
{
    // On an empty board the rope cannot enter (1,3) at all. The length stays 0 and the red mark
    // lands on that cell's left side.
    SeilSpiel leer = gebaut(0, 6);
    bisHalt(leer);
    EXPECT_EQ(0, leer.seil_laenge);
    EXPECT_EQ(FarbeRot, leer.feld(1, 3).farbe_li_);

    SeilSpiel schere = gebaut(0, 6);
    lege(schere, 1, 3, KachelWaagrecht);
    // The scissors are set straight into the cell and fixed, since legen only takes queue pieces.
    // The rope gets through (1,3) and is stopped at the scissors' left side.
    schere.feld(2, 3).kachelSetzen(KachelSchere);
    schere.feld(2, 3).fest = true;
    bisHalt(schere);
    EXPECT_EQ(1, schere.seil_laenge);
    EXPECT_EQ(FarbeRot, schere.feld(2, 3).farbe_li_);

    SeilSpiel rand = gebaut(0, 6);
    // (1,3) turns the rope up, then three vertical pieces at y 2, 1 and 0 carry it to the top row.
    // After four cells it leaves over the top, which is marked green, not red.
    lege(rand, 1, 3, KachelLinksOben);
    for (int y = 2; y >= 0; --y) lege(rand, 1, y, KachelSenkrecht);
    bisHalt(rand);
    EXPECT_EQ(4, rand.seil_laenge) << "off the top edge";
    EXPECT_EQ(FarbeGruen, rand.feld(1, 0).farbe_ob_);
}

TEST(SeilRegeln, TheFastButtonAndThePotionChangeTheBeat)
{
    SeilSpiel s = gebaut(0, 7);
    s.starten(0);
    // The fast beat takes effect at once, even during the countdown.
    s.schnell();
    EXPECT_EQ(SeilSpiel::TaktSchnell, s.takt());
    laufen(s, 0, 29975);
    EXPECT_EQ(SeilLauf::Countdown, s.lauf) << "the fast button does not shorten the countdown";
    // lege is set to Vorbei by hand, and the fast beat still holds.
    s.lege = SeilLegen::Vorbei;
    EXPECT_EQ(SeilSpiel::TaktSchnell, s.takt());

    SeilSpiel vorher = gebaut(0, 7);
    vorher.starten(0);
    // Before the pass, the potion adds 15 s to the 30 s countdown, giving 45.
    EXPECT_TRUE(vorher.trank());
    EXPECT_FALSE(vorher.trank()) << "once per game";
    EXPECT_EQ(45, vorher.countdown);
    laufen(vorher, 0, 44975);
    EXPECT_EQ(SeilLauf::Countdown, vorher.lauf) << "15 more seconds to lay";
    vorher.schritt(45000);
    EXPECT_EQ(SeilLauf::Durchgang, vorher.lauf);

    SeilSpiel danach = gebaut(0, 7);
    lege(danach, 1, 3, KachelWaagrecht);
    danach.starten(0);
    // laufen up to 30000 inclusive brings the rope into the pass at the frame of 30000.
    laufen(danach, 0, 30000);
    danach.trank();
    // During the pass, the potion sets the countdown to 15 and the beat back to slow.
    EXPECT_EQ(15, danach.countdown);
    EXPECT_EQ(SeilSpiel::TaktLangsam, danach.takt()) << "a potion in the run slows the rope again";
    laufen(danach, 30025, 33975);
    EXPECT_EQ(SeilLauf::Durchgang, danach.lauf);
    // With the slow beat the first mark waits 4000 ms from the start of the pass, against 2000 ms
    // at the normal beat.
    danach.schritt(34000);
    EXPECT_EQ(SeilLauf::Schritt, danach.lauf);

    bisHalt(danach, 34000);
    EXPECT_FALSE(danach.trank()) << "a stopped rope has nothing to wait for";
}

TEST(SeilRegeln, NailsCountOnlyWhenTheRopePassesThem)
{
    SeilSpiel s = gebaut(0, 8);
    // The nail is set by hand on a fixed crossing, so legen refuses the cell and the nail count is
    // raised by hand.
    SeilZelle& n = s.feld(2, 3);
    n.kachelSetzen(KachelKreuzung);
    n.fest = n.nagel = true;
    s.naegel = 1;
    EXPECT_FALSE(s.legen(2, 3));
    lege(s, 1, 3, KachelWaagrecht);
    lege(s, 3, 3, KachelLinksOben);
    lege(s, 3, 2, KachelLinksUnten);
    lege(s, 2, 2, KachelRechtsUnten);
    lege(s, 2, 4, KachelRechtsOben);
    // This is the same loop as in the path preview, with the last piece at (2,4). The cells (1,3),
    // (2,3), (3,3), (3,2), (2,2), (2,3) again and (2,4) make seven, and the rope then stops at the
    // empty (3,4).
    bisHalt(s);
    EXPECT_EQ(0, s.naegel);
    // Passing the nail turns nagel off and war_nagel on, and lowers naegel to 0.
    EXPECT_FALSE(n.nagel);
    EXPECT_TRUE(n.war_nagel);
    EXPECT_EQ(7, s.seil_laenge) << "the crossing was entered twice";
    for (int seite : {SeiteLinks, SeiteRechts, SeiteOben, SeiteUnten}) EXPECT_EQ(FarbeGruen, n.farbe(seite));
    // gewonnen needs the length to reach the goal: a length of 7 wins against goal 7 but not
    // against 8.
    EXPECT_TRUE(s.gewonnen(7));
    EXPECT_FALSE(s.gewonnen(8));

    SeilSpiel vorbei = gebaut(0, 8);
    SeilZelle& m = vorbei.feld(3, 3);
    m.kachelSetzen(KachelSenkrecht);
    m.fest = m.nagel = true;
    vorbei.naegel = 1;
    // The two straight pieces lead into the closed left side of the vertical piece. The rope stops
    // there with a red mark and the nail is not passed.
    lege(vorbei, 1, 3, KachelWaagrecht);
    lege(vorbei, 2, 3, KachelWaagrecht);
    bisHalt(vorbei);
    EXPECT_EQ(1, vorbei.naegel) << "running into the nail's closed side does not pass it";
    EXPECT_EQ(FarbeRot, m.farbe_li_);
    EXPECT_FALSE(vorbei.gewonnen(1));
}

TEST(SeilRegeln, TenReplacementsBeyondTheAllowanceCostAPoint)
{
    SeilSpiel s = gebaut(0, 9);
    s.seil_laenge = 20;
    // All rows share a rope of 20; only bracelets and replacements change. At 0 bracelets, 9
    // replacements keep 20 points, 10 cost one point and 25 cost two. At 30 and at 99 bracelets
    // with few replacements, the points exceed the length by one.
    const struct {
        int a, ersetzt, punkte;
    } faelle[] = {{0, 0, 20},  {0, 9, 20},  {0, 10, 19}, {0, 25, 18}, {10, 5, 20},  {10, 15, 19},
                  {25, 20, 19}, {30, 5, 21}, {39, 24, 20}, {99, 25, 19}, {99, 0, 21}, {9, 0, 20}};
    for (const auto& f : faelle) {
        s.ersetzt = f.ersetzt;
        EXPECT_EQ(f.punkte, s.punkte(f.a)) << "a " << f.a << " replaced " << f.ersetzt;
    }
}

// The end: won at the goal with every nail passed; more than 15 points bring a bracelet
// either way; a record only when beaten; never experience.
TEST(SeilRegeln, TheResultOfAStoppedRope)
{
    SeilSpiel s = gebaut(21, 4);   // goal 9, one nail
    ASSERT_EQ(9, s.ziel_laenge);
    ASSERT_EQ(1, s.naegel);
    s.ersetzt = 10;   // just the allowance at 21 bracelets: the points are the length
    s.seil_laenge = 16;
    // The argument is the record so far, so 16 points against 20 set no record.
    ZefErgebnis e = s.ergebnis(20);
    EXPECT_FALSE(e.gewonnen) << "a nail is left";
    EXPECT_FALSE(e.mit_erfahrung);
    EXPECT_EQ(ZAEHLER_ARMREIFEN, e.zaehler);
    EXPECT_EQ(1, e.zaehler_delta) << "16 points: a bracelet even when lost";
    EXPECT_FALSE(e.erstes_stueck_melden);
    EXPECT_EQ(REKORD_KEINER, e.rekord) << "16 does not beat 20";

    s.naegel = 0;
    s.seil_laenge = 15;
    e = s.ergebnis(14);
    EXPECT_TRUE(e.gewonnen);
    EXPECT_EQ(0, e.zaehler_delta) << "15 points are not more than 15";
    EXPECT_EQ(REKORD_SEIL, e.rekord);
    EXPECT_EQ(15, e.rekord_wert);
    EXPECT_EQ(REKORD_KEINER, s.ergebnis(15).rekord) << "an equal score is no record";

    s.seil_laenge = 8;
    EXPECT_FALSE(s.ergebnis(0).gewonnen) << "one short of the goal";
    s.seil_laenge = 16;
    s.ersetzt = 20;   // allowance 10 at 21 bracelets: one point off
    // A length of 16 with one point off gives 15 points. That earns no bracelet, and the record
    // value is the points, not the length.
    EXPECT_EQ(0, s.ergebnis(0).zaehler_delta);
    EXPECT_EQ(15, s.ergebnis(0).rekord_wert);
}

// Each row links a side bit with its direction and its opposite side. SeilSpiel's dx and dy must
// agree with those of the direction.
TEST(SeilRegeln, SidesStepAndTurnAsTheirDirections)
{
    const struct {
        int seite;
        Richtung r;
        int gegen;
    } seiten[] = {{SeiteLinks, RichtungLinks, SeiteRechts}, {SeiteRechts, RichtungRechts, SeiteLinks},
                  {SeiteOben, RichtungOben, SeiteUnten}, {SeiteUnten, RichtungUnten, SeiteOben}};
    for (const auto& s : seiten) {
        EXPECT_EQ(s.r, zef_seite_richtung(s.seite));
        EXPECT_EQ(s.seite, zef_richtung_seite(s.r));
        EXPECT_EQ(richtung_dx(s.r), SeilSpiel::dx(s.seite));
        EXPECT_EQ(richtung_dy(s.r), SeilSpiel::dy(s.seite));
        EXPECT_EQ(s.gegen, SeilSpiel::gegenseite(s.seite));
    }
    // gfw_assert_throws(true) turns failed checks into exceptions so that EXPECT_ANY_THROW can
    // catch them. It is switched off again afterwards.
    gfw_assert_throws(true);
    EXPECT_ANY_THROW(SeilSpiel::dx(SeiteLinks | SeiteOben)) << "a set of sides is no side";
    EXPECT_ANY_THROW(SeilSpiel::gegenseite(SeiteKeine));
    gfw_assert_throws(false);
}

TEST(SeilRegeln, AMarkIsNeverSetTwice)
{
    gfw_assert_throws(true);
    SeilZelle z;
    z.kachelSetzen(KachelWaagrecht);
    // A side already marked cannot be marked again, and a marked cell cannot be emptied.
    z.markieren(SeiteLinks, FarbeGruen);
    EXPECT_ANY_THROW(z.markieren(SeiteLinks, FarbeRot));
    EXPECT_ANY_THROW(z.leeren());
    SeilZelle f;
    // A fixed cell cannot be emptied either, even with no piece set.
    f.fest = true;
    EXPECT_ANY_THROW(f.leeren());
    gfw_assert_throws(false);
}

// The way the search finds is laid with the real rules and the rope run fast to its end.
TEST(SeilRegeln, EveryBoardCanBeWon)
{
    int gespielt = 0;
    // a runs 0, 3, … 129, which is 44 values; with 12 seeds each that gives 528 boards. Since a
    // stays below 7919, every pair of a and seed gets its own seed.
    for (int a = 0; a <= 130; a += 3) {
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            SeilSpiel s = gebaut(a, seed * 7919 + a);
            std::vector<SeilZug> weg;
            // loesbar returns the moves of a winning way in weg.
            ASSERT_TRUE(s.loesbar(SeilSpiel::ziel(a), &weg)) << "a " << a << " seed " << seed;
            for (const SeilZug& z : weg) {
                // a crossing's second pass lays the crossing over the first piece
                s.schlange[0] = z.kachel;
                ASSERT_TRUE(s.legen(z.x, z.y));
            }
            // The preview must already reach the goal before the rope runs.
            EXPECT_GE(s.pfadLaenge(), SeilSpiel::ziel(a));
            // schnell ends the laying and speeds the rope, so bisHalt finishes sooner.
            s.schnell();
            bisHalt(s);
            EXPECT_TRUE(s.gewonnen(SeilSpiel::ziel(a))) << "a " << a << " seed " << seed << " length " << s.seil_laenge;
            ++gespielt;
        }
    }
    EXPECT_EQ(44 * 12, gespielt);
}

}

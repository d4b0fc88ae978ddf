// The mushroom game's rules: the draws in their order, the good and poisonous pairs,
// the snail's timing and the evaluation, without a screen.
#include "gfw_random.h"
#include "zef_pilzgame_regeln.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>

namespace {

// This is the reference rand(n): a 32-bit mt19937 output scaled by 1/4294967295 and multiplied by
// n, then cut to an int. For example, with n = 58 an output at half the range gives 29.
int ref_rand(std::mt19937& r, int n) { return static_cast<int>(r() / 4294967295.0 * n); }

// The places are laid before starten because the draws happen in that order: places, then tasks,
// then the shuffle and the snail side. The start time is in milliseconds.
PilzSpiel neues_spiel(uint32_t seed, int schwert, int tempo = 1, long start = 1000)
{
    ggfw_random.seed_mt(seed);
    PilzSpiel s;
    s.plaetzeLegen();
    s.starten(schwert, tempo, start);
    return s;
}

// The first seed from 1 on whose game passes the test (with the given sword).
uint32_t seed_mit(int schwert, const std::function<bool(const PilzSpiel&)>& passt)
{
    // Seeds 1 to 9999 are tried, each with a whole new game. When none passes, the test fails and
    // seed 1 is returned.
    for (uint32_t seed = 1; seed < 10000; ++seed)
        if (passt(neues_spiel(seed, schwert))) return seed;
    ADD_FAILURE() << "no seed found";
    return 1;
}

int gute_unter_den_ersten(const PilzSpiel& s, int n)
{
    int g = 0;
    // gut adds as 0 or 1.
    for (int i = 0; i < n; ++i) g += s.aufgaben[i].gut;
    return g;
}

TEST(PilzRegeln, PlacesTasksShuffleAndSnailComeInTheirDrawOrder)
{
    struct Fall {
        uint32_t seed;
        int schwert, tempo, c;
    };
    // Each case carries the number range c that zahlenraum gives for its sword and speed, for
    // example 10 for sword 0 at speed 1.
    for (Fall fall : {Fall{3, 0, 1, 10}, Fall{77, 12, 8, 15}, Fall{2024, 30, 20, 28}}) {
        PilzSpiel s = neues_spiel(fall.seed, fall.schwert, fall.tempo);
        // A generator with the same seed replays every draw the game made, in the same order.
        std::mt19937 r(fall.seed);
        for (int j = 0; j < 3; ++j) {
            for (int k = 0; k < 5; ++k) {
                // x is 0 to 57 plus 148 per column, and y is 0 to 39 plus 130 per row: five
                // columns and three rows.
                int x = ref_rand(r, 58) + 148 * k;
                int y = ref_rand(r, 40) + 130 * j;
                EXPECT_EQ(x, s.platz[5 * j + k].x);
                EXPECT_EQ(y, s.platz[5 * j + k].y);
            }
        }
        // q is the quarter range, with whole-number division: for c = 10, q is 2, and for c = 15,
        // q is 3.
        const int c = fall.c, q = c / 4;
        for (int i = 0; i < 15; ++i) {
            const PilzAufgabe& t = s.aufgaben[i];
            // Types 0 and 1 are addition. In type 2 (subtraction), a = b + v, so the result v is
            // at least 1. Type 3 is multiplication. In type 4 (division), a = v * b, so the
            // quotient comes out exact.
            int typ = ref_rand(r, 5), a, b, v;
            if (typ <= 1) {
                a = ref_rand(r, c) + 1;
                b = ref_rand(r, c) + 1;
                v = a + b;
            } else if (typ == 2) {
                b = ref_rand(r, c) + 1;
                v = ref_rand(r, c) + 1;
                a = b + v;
            } else if (typ == 3) {
                a = ref_rand(r, q) + 2;
                b = ref_rand(r, q) + 2;
                v = a * b;
            } else {
                b = ref_rand(r, q) + 2;
                v = ref_rand(r, q) + 2;
                a = v * b;
            }
            int e = 0;
            // About two draws in three give a good task. A poisonous task redraws e until it is
            // not 0, so its offset is 1 to 9.
            bool gut = ref_rand(r, 100) % 3 != 0;
            while (!gut && e == 0) e = ref_rand(r, 10);
            // f runs from 2 to 2v + 1. With f <= v the sign is plus and d = v - f + e, so f + d =
            // v + e. Otherwise d = v + f + e, and d - f = v + e. For example, v = 6, f = 4 and e =
            // 0 give the plus form with d = 2.
            int f = ref_rand(r, 2 * v) + 2;
            ASSERT_EQ(typ, t.typ) << "seed " << fall.seed << " task " << i;
            EXPECT_EQ(a, t.a);
            EXPECT_EQ(b, t.b);
            EXPECT_EQ(gut, t.gut);
            EXPECT_EQ(f, t.f);
            EXPECT_EQ(f <= v, t.plus_form);
            EXPECT_EQ(f <= v ? v - f + e : v + f + e, t.d);
            EXPECT_EQ(i, t.index);
        }
        std::vector<int> perm(15);
        for (int i = 0; i < 15; ++i) perm[i] = i;
        // Each position is swapped with any drawn index, so the place for each task is a
        // permutation of 0 to 14.
        for (int i = 0; i < 15; ++i) std::swap(perm[i], perm[ref_rand(r, 15)]);
        for (int i = 0; i < 15; ++i) EXPECT_EQ(perm[i], s.platz[i].aufgabe_platz);
        // An odd draw puts the snail on the left.
        EXPECT_EQ(ref_rand(r, 100) % 2 == 1, s.schnecke_links);
        // the next draws belong to the snail's visits
        EXPECT_EQ(ref_rand(r, 1000), gfw_random_int(1000));
    }
}

TEST(PilzRegeln, GoodPairsAreEqualAndPoisonousPairsUnequalOverTenThousandSeeds)
{
    int gute = 0, alle = 0;
    std::set<int> typen;
    for (uint32_t seed = 1; seed <= 10000; ++seed) {
        // sword and speed walk through every number range
        int schwert = static_cast<int>(seed % 40), tempo = static_cast<int>(seed % 13) + 1;
        PilzSpiel s = neues_spiel(seed, schwert, tempo);
        const int c = PilzSpiel::zahlenraum(schwert, tempo), q = c / 4;
        std::set<int> orte;
        for (int i = 0; i < 15; ++i) {
            const PilzAufgabe& t = s.aufgaben[i];
            // values read back from the numbers the child sees
            int links = t.typ <= 1 ? t.a + t.b : t.typ == 2 ? t.a - t.b : t.typ == 3 ? t.a * t.b : t.a / t.b;
            // The plus form shows f + d and the other form shows d - f.
            int rechts = t.plus_form ? t.f + t.d : t.d - t.f;
            if (t.gut) {
                ASSERT_EQ(links, rechts) << "seed " << seed << " task " << i;
            } else {
                ASSERT_NE(links, rechts) << "seed " << seed << " task " << i;
                // For a poisonous pair the shown result is 1 to 9 above the true value, never
                // below it.
                ASSERT_GE(rechts - links, 1);
                ASSERT_LE(rechts - links, 9);
            }
            ASSERT_GE(t.f, 0);
            ASSERT_GE(t.d, 0);
            ASSERT_GE(links, 1) << "no task has a value of 0 or below";
            if (t.typ == 2) {
                ASSERT_GT(t.a, t.b);
            }
            if (t.typ >= 3) {
                // at range 10 the quarter range is 2: operands 2 or 3
                ASSERT_GE(t.a, 2);
                ASSERT_GE(t.b, 2);
                ASSERT_LE(t.b, q + 1);
                // For multiplication the first operand is bounded; for division, the quotient is.
                ASSERT_LE(t.typ == 3 ? t.a : links, q + 1);
            }
            if (t.typ >= 4) {
                ASSERT_EQ(0, t.a % t.b);
            }
            if (t.typ <= 2) {
                ASSERT_LE(t.b, c);
            }
            typen.insert(t.typ);
            orte.insert(s.platz[i].aufgabe_platz);
            gute += t.gut;
            ++alle;
        }
        // Fifteen different places mean the shuffle never puts two tasks on one place.
        ASSERT_EQ(15u, orte.size()) << "every task has a place of its own, seed " << seed;
        for (int p = 0; p < 15; ++p) {
            // Each place stays inside its cell of 148 by 130, within the first 58 by 40 pixels.
            ASSERT_GE(s.platz[p].x, 148 * (p % 5));
            ASSERT_LT(s.platz[p].x, 148 * (p % 5) + 58);
            ASSERT_GE(s.platz[p].y, 130 * (p / 5));
            ASSERT_LT(s.platz[p].y, 130 * (p / 5) + 40);
        }
    }
    EXPECT_EQ(5u, typen.size()) << "rand(5) never draws the second division type";
    EXPECT_NEAR(2.0 / 3.0, static_cast<double>(gute) / alle, 0.01) << "two good in three";
}

TEST(PilzRegeln, CountsAndRangesFollowSwordAndSpeed)
{
    // Up to sword 8 there are 8 tasks, then as many as the sword, up to 15 at sword 20.
    for (int w = -2; w <= 8; ++w) EXPECT_EQ(8, PilzSpiel::aufgabenAnzahl(w));
    EXPECT_EQ(12, PilzSpiel::aufgabenAnzahl(12));
    EXPECT_EQ(14, PilzSpiel::aufgabenAnzahl(14));
    EXPECT_EQ(15, PilzSpiel::aufgabenAnzahl(20));
    // zahlenraum depends on sword and speed together: sword 40 gives 20 at speed 4 but 28 at speed
    // 5.
    EXPECT_EQ(10, PilzSpiel::zahlenraum(0, 17));
    EXPECT_EQ(15, PilzSpiel::zahlenraum(10, 8));
    EXPECT_EQ(18, PilzSpiel::zahlenraum(22, 12));
    EXPECT_EQ(20, PilzSpiel::zahlenraum(40, 4));
    EXPECT_EQ(28, PilzSpiel::zahlenraum(40, 5));
    // The snail's delay falls from 17 at sword 0 to 10 from sword 7 on.
    EXPECT_EQ(17, PilzSpiel::schneckeKommt(0));
    EXPECT_EQ(10, PilzSpiel::schneckeKommt(7));
    EXPECT_EQ(10, PilzSpiel::schneckeKommt(25));
}

// A whole game on the rules alone, frames of 100 ms; zug(spiel, t) may pick or press Enter.
void spielen(PilzSpiel& s, long& t, const std::function<void(PilzSpiel&, long)>& zug)
{
    // Each turn runs one rules step and then the move, so the move sees the state after growth and
    // eating. No move is made once the game is over. Ten minutes is the limit, and t stays with
    // the caller as the end time.
    while (!s.vorbei() && t < 10 * 60 * 1000) {
        s.schritt(t);
        if (!s.vorbei()) zug(s, t);
        t += 100;
    }
}

TEST(PilzRegeln, EveryMushroomCanBePickedUntilTheSnailHasEatenIt)
{
    // Nobody picks: each mushroom keeps its basket from the moment it grows until the
    // snail has eaten it or it has rotted, never less than 12 seconds.
    for (int schwert : {0, 3, 7, 8, 15, 40}) {
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            PilzSpiel s = neues_spiel(seed, schwert);
            long t = 1000;
            // seit is the first time a place was pickable and bis the first time after that when
            // it was not; -1 means not yet.
            long seit[15], bis[15];
            std::fill(seit, seit + 15, -1L);
            std::fill(bis, bis + 15, -1L);
            bool schnecke_gesehen[15] = {};
            while (!s.vorbei()) {
                s.schritt(t);
                for (int p = 0; p < 15; ++p) {
                    if (s.platz[p].pflueckbar() && seit[p] < 0) seit[p] = t;
                    if (!s.platz[p].pflueckbar() && seit[p] >= 0 && bis[p] < 0) bis[p] = t;
                    if (s.platz[p].zustand == PilzZustand::Schnecke) {
                        schnecke_gesehen[p] = true;
                        EXPECT_TRUE(s.platz[p].pflueckbar()) << "the snail sits on it, it can still be saved";
                    }
                }
                // Steps of 25 ms, as at 40 frames a second, so the times found are exact to the
                // step.
                t += 25;
            }
            // The time a mushroom stays pickable: sword 0 gives 19 s, and sword 7 or more gives 12
            // s.
            int lang = 19 - std::min(schwert, 7);
            int gewachsen = 0;
            for (int p = 0; p < 15; ++p) {
                if (seit[p] < 0) continue;
                ++gewachsen;
                ASSERT_GE(bis[p], 0) << "every mushroom is gone by the end";
                PilzZustand z = s.platz[p].zustand;
                if (s.platz[p].gut) {
                    EXPECT_GE(bis[p] - seit[p], 12000);
                    EXPECT_EQ(lang * 1000, bis[p] - seit[p]) << "sword " << schwert << " place " << p;
                    EXPECT_TRUE(schnecke_gesehen[p]) << "the snail warns before it eats";
                    EXPECT_EQ(PilzZustand::Gefressen, z);
                } else {
                    // a poisonous one either rots a second earlier or makes the snail sick
                    bool fault = z == PilzZustand::Fault || z == PilzZustand::Matsch;
                    EXPECT_TRUE(fault || z == PilzZustand::Gefressen);
                    // A mushroom that rots goes one second sooner than one the snail eats.
                    EXPECT_EQ((fault ? lang - 1 : lang) * 1000, bis[p] - seit[p]);
                }
            }
            // Every task of the game grows, even with nobody picking.
            EXPECT_EQ(PilzSpiel::aufgabenAnzahl(schwert), gewachsen);
            EXPECT_EQ(s.gesamt, s.erledigt);
            EXPECT_EQ(0, s.falsch_gepflueckt) << "leaving poisonous mushrooms alone is no mistake";
        }
    }
}

TEST(PilzRegeln, MushroomsGrowEveryFiveSecondsOrAtOnceOnEnter)
{
    // Start time 0, so the schedule times below are absolute.
    PilzSpiel s = neues_spiel(9, 0, 1, 0);
    s.schritt(999);
    EXPECT_EQ(0, s.gezeigt);
    s.schritt(1000);
    EXPECT_EQ(1, s.gezeigt) << "the first one after a whole second";
    int p0 = s.platz[0].aufgabe_platz;
    EXPECT_TRUE(s.platz[p0].pflueckbar()) << "a mushroom that grows at the very start still counts";
    // The next mushrooms come every five seconds after the first one, at 6000, 11000 and so on.
    s.schritt(5999);
    EXPECT_EQ(1, s.gezeigt);
    s.schritt(6000);
    EXPECT_EQ(2, s.gezeigt);
    // weiter returns false here, even though the next mushroom comes at the following step.
    EXPECT_FALSE(s.weiter(6100));
    s.schritt(6100);
    EXPECT_EQ(3, s.gezeigt) << "Enter: the next one now";
    // After Enter brought the third one at 6100, its regular time of 11000 brings nothing, and the
    // fourth comes at 16000.
    s.schritt(11000);
    EXPECT_EQ(3, s.gezeigt) << "the schedule waits until it has caught up";
    s.schritt(16000);
    EXPECT_EQ(4, s.gezeigt);
    // the snail crawls three pixels a second while mushrooms still come, and stays on the screen
    EXPECT_EQ(s.schnecke_links ? 740 - 48 : 48, s.schneckeX(740));
    s.schritt(10 * 60 * 1000);
    // Ten minutes later the snail is at the far edge and no further.
    EXPECT_EQ(s.schnecke_links ? 0 : 740, s.schneckeX(740));
}

TEST(PilzRegeln, ThreeGoodOnesFillTheBasketAndAPoisonousOneMakesMud)
{
    // Three to five good among the first six, so both kinds are on the meadow.
    uint32_t seed = seed_mit(0, [](const PilzSpiel& sp) {
        int g = gute_unter_den_ersten(sp, 6);
        return g >= 3 && g < 6;
    });
    PilzSpiel s = neues_spiel(seed, 0);
    // Enter at each of six steps 100 ms apart grows all six by 1500 ms.
    for (long t = 1000; t < 1600; t += 100) {
        s.weiter(t);
        s.schritt(t);
    }
    ASSERT_EQ(6, s.gezeigt);
    std::vector<int> gute, giftige;
    for (int i = 0; i < 6; ++i) (s.aufgaben[i].gut ? gute : giftige).push_back(s.platz[i].aufgabe_platz);
    EXPECT_FALSE(s.pfluecken(s.platz[14].aufgabe_platz, 1600)) << "nothing grows there yet";
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(s.pfluecken(gute[k], 1600));
    EXPECT_FALSE(s.pfluecken(gute[0], 1600)) << "picked once";
    EXPECT_EQ(PilzKorb::Voll, s.korb) << "three good ones, no mistake, more than five grown";
    int erledigt = s.erledigt;
    EXPECT_TRUE(s.pfluecken(giftige[0], 1600));
    EXPECT_EQ(PilzKorb::Matsch, s.korb);
    EXPECT_TRUE(s.platz[giftige[0]].matschUnten());
    EXPECT_EQ(erledigt, s.erledigt) << "a poisonous one counted as done when it grew";
}

TEST(PilzRegeln, TwoMistakesStillWinWithoutSwordOrPointsAndThreeLose)
{
    // At most 11 good among 14 leaves at least three poisonous, enough for three mistakes.
    uint32_t seed = seed_mit(14, [](const PilzSpiel& sp) { return gute_unter_den_ersten(sp, 14) <= 11; });
    for (int fehler : {1, 2, 3}) {
        PilzSpiel s = neues_spiel(seed, 14, 1);
        long t = 1000;
        int gemacht = 0;
        // The move picks every good mushroom standing and poisonous ones until the mistake count
        // is reached, then presses Enter.
        spielen(s, t, [&](PilzSpiel& sp, long jetzt) {
            for (int p = 0; p < 15; ++p) {
                if (!sp.platz[p].pflueckbar()) continue;
                if (sp.platz[p].gut) sp.pfluecken(p, jetzt);
                else if (gemacht < fehler && sp.pfluecken(p, jetzt)) ++gemacht;
            }
            sp.weiter(jetzt);
        });
        ASSERT_EQ(fehler, s.falsch_gepflueckt);
        const ZefErgebnis& e = s.ergebnis();
        EXPECT_EQ(fehler <= 2, e.gewonnen) << fehler;
        EXPECT_EQ(PilzKorb::PfanneGammel, s.korb);
        EXPECT_FALSE(e.tempo.hoch);
        if (fehler == 1) {
            int dauer = static_cast<int>((s.ende_zeit - s.start_zeit) / 1000);
            // One mistake costs two points; for example, a 40 s game gives 14 + 80 - 40 - 2 = 52.
            EXPECT_EQ(14 + 80 - dauer - 2, e.punkte);
            EXPECT_EQ(0, e.zaehler_delta) << "only a game without a mistake brings a sword";
        } else {
            EXPECT_EQ(0, e.punkte);
        }
        EXPECT_EQ(fehler > 2, e.tempo.runter);
        EXPECT_LE(e.zaehler_delta, 0);
    }
}

TEST(PilzRegeln, EnterWhileGoodMushroomsStillGrowLosesAndMayBreakTheSword)
{
    int gebrochen = 0;
    for (uint32_t seed = 1; seed <= 80; ++seed) {
        for (int schwert : {0, 5}) {
            PilzSpiel s = neues_spiel(seed, schwert);
            long t = 1000;
            // everything grows at once; the last Enter ends the game before any is picked
            spielen(s, t, [](PilzSpiel& sp, long jetzt) { sp.weiter(jetzt); });
            const ZefErgebnis& e = s.ergebnis();
            bool gute_offen = false;
            // Only the tasks the game uses, up to gesamt, are checked for a good one.
            for (int i = 0; i < s.gesamt; ++i) gute_offen |= s.aufgaben[i].gut;
            ASSERT_TRUE(gute_offen);
            EXPECT_LT(s.erledigt, s.gesamt);
            EXPECT_FALSE(e.gewonnen);
            EXPECT_EQ(0, e.punkte);
            EXPECT_FALSE(e.tempo.hoch);
            if (schwert == 0) EXPECT_EQ(0, e.zaehler_delta) << "no sword to break";
            else gebrochen += e.zaehler_delta == -1;
            EXPECT_FALSE(s.pfluecken(s.platz[0].aufgabe_platz, t)) << "nothing is picked after the end";
        }
    }
    // r > 3 out of rand(10): six chances in ten
    EXPECT_GT(gebrochen, 35);
    EXPECT_LT(gebrochen, 65);
}

TEST(PilzRegeln, SlowEatenGamesFeedTheSnailAndPointsNeverFallBelowZero)
{
    // A separate generator drives the child, so it does not touch the game's own draws.
    std::mt19937 wahl(5);
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        int schwert = static_cast<int>(seed % 20);
        PilzSpiel s = neues_spiel(seed, schwert, static_cast<int>(seed % 4) + 1);
        long t = 1000;
        // a child who picks at random, sometimes hurries and sometimes stops early
        spielen(s, t, [&](PilzSpiel& sp, long jetzt) {
            // In each 100 ms step, 30 in 1000 pick a random place and 4 in 1000 press Enter.
            unsigned w = wahl() % 1000;
            if (w < 30) sp.pfluecken(static_cast<int>(wahl() % 15), jetzt);
            else if (w < 34) sp.weiter(jetzt);
        });
        const ZefErgebnis& e = s.ergebnis();
        ASSERT_GE(e.punkte, 0) << seed;
        // Points come only from games of at least 14 tasks with at most one mistake.
        if (e.punkte > 0) {
            EXPECT_GE(s.gesamt, 14);
            EXPECT_LE(s.fehler(), 1);
        }
        EXPECT_EQ(s.gut_gefressen > 0, s.schnecke_satt);
        if (e.gewonnen) {
            EXPECT_EQ(s.gesamt, s.erledigt);
            EXPECT_LE(s.fehler(), 2);
        }
    }
}

TEST(PilzRegeln, DigitKeysChooseAColumnAndGoRoundItsMushrooms)
{
    PilzSpiel s = neues_spiel(6, 0);
    // every place but the middle of column 2 and both outer ones of column 4 stays empty
    for (int p : {7, 4, 14}) {
        s.platz[p].steht = true;
        s.platz[p].zustand = PilzZustand::Waechst;
    }
    // Column 0 has nothing to pick, so its top place, 0, is returned.
    EXPECT_EQ(0, s.platzInSpalte(0, 3)) << "nothing to pick: the top place";
    // A current place of -1 lands on the column's first standing mushroom.
    EXPECT_EQ(7, s.platzInSpalte(2, -1));
    EXPECT_EQ(7, s.platzInSpalte(2, 7)) << "the only one stays chosen";
    EXPECT_EQ(4, s.platzInSpalte(4, 0));
    EXPECT_EQ(14, s.platzInSpalte(4, 4));
    // From the last standing mushroom in the column the choice wraps to the first.
    EXPECT_EQ(4, s.platzInSpalte(4, 14)) << "round again";
    s.platz[14].zustand = PilzZustand::Schnecke;
    EXPECT_EQ(14, s.platzInSpalte(4, 4)) << "a mushroom with the snail on it can still be chosen";
    EXPECT_TRUE(s.pflueckbarIrgendwo());
}

}

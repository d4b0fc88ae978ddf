// The castle game's rules: its task table from the breastplate counter, and whole
// games on the rules alone with a clock the test moves.
#include "gfw_random.h"
#include "zef_burg_regeln.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

BurgAufgabenTabelle tabelle(int ruestung, uint32_t seed = 1)
{
    ggfw_random.seed_mt(seed);
    BurgAufgabenTabelle t;
    t.erzeugen(ruestung);
    return t;
}

TEST(BurgAufgaben, AdditionAndSubtractionUpToTwoAtTheBreastplate)
{
    BurgAufgabenTabelle t = tabelle(2);
    EXPECT_EQ(200, t.anzahl());
    for (int n = 0; n < 200; ++n) {
        const BurgAufgabe& a = t.roh()[n];
        int j = n / 20 + 1, k = n % 20 + 1;
        if (a.op == 0) {
            EXPECT_EQ(j, a.a);
            EXPECT_EQ(k, a.b);
        } else {
            ASSERT_EQ(1, a.op);
            EXPECT_EQ(j + k, a.a);
            EXPECT_EQ(j, a.b);
            EXPECT_EQ(k, a.ergebnis());
        }
    }
}

TEST(BurgAufgaben, MultipliersGrowWithTheBreastplate)
{
    BurgAufgabenTabelle t3 = tabelle(3);
    EXPECT_EQ(27, t3.anzahl());
    std::set<int> faktoren;
    for (int n = 0; n < t3.anzahl(); ++n) {
        const BurgAufgabe& a = t3.roh()[n];
        ASSERT_TRUE(a.op == 2 || a.op == 3);
        faktoren.insert(a.ergebnis() > 0 && a.op == 3 ? a.ergebnis() : a.b);
        if (a.op == 3) {
            EXPECT_EQ(0, a.a % a.b) << "division is exact";
        }
    }
    EXPECT_EQ((std::set<int>{2, 5, 10}), faktoren);

    BurgAufgabenTabelle t25 = tabelle(25);
    EXPECT_EQ(13 * 11, t25.anzahl());
    int groesste_reihe = 0;
    faktoren.clear();
    for (int n = 0; n < t25.anzahl(); ++n) {
        const BurgAufgabe& a = t25.roh()[n];
        groesste_reihe = std::max(groesste_reihe, a.op == 2 ? a.a : a.b);
        faktoren.insert(a.op == 3 ? a.ergebnis() : a.b);
    }
    EXPECT_EQ(12, groesste_reihe);
    for (int m : {11, 12, 15, 20}) EXPECT_TRUE(faktoren.count(m)) << m;
}

TEST(BurgAufgaben, OnlyTheFirstFifteenAreShuffledAndTheSeedRepeats)
{
    BurgAufgabenTabelle t = tabelle(3, 99);
    std::vector<int> index;
    for (int k = 0; k < 200; ++k) index.push_back(t.roh()[k].index);
    for (int k = 15; k < 200; ++k) EXPECT_TRUE(index[k] == k || index[k] < 15) << k;
    std::vector<int> sortiert = index;
    std::sort(sortiert.begin(), sortiert.end());
    for (int k = 0; k < 200; ++k) ASSERT_EQ(k, sortiert[k]);
    BurgAufgabenTabelle u = tabelle(3, 99);
    for (int k = 0; k < 15; ++k) {
        EXPECT_EQ(t.an(k).text(), u.an(k).text());
        EXPECT_EQ(index[k], u.roh()[k].index);
    }
}

// A whole game on the rules alone: the clock moves in 25 ms frames, answer(task) gives
// the typed number (or nothing) for each shown task.
template <class Antwort>
void spielen(BurgSpiel& b, Antwort antwort, long& t)
{
    while (!b.vorbei() && t < 10 * 60 * 1000) {
        b.schritt(t);
        if (b.phase == BurgPhase::Wartet || b.phase == BurgPhase::Fliegt) {
            int zahl;
            if (antwort(b.aktuelleAufgabe(), zahl)) b.antworten(zahl, t);
        }
        t += 25;
    }
}

TEST(BurgSpiel, FifteenRightAnswersQuicklyRaiseSpeedAndBringTwoBreastplates)
{
    // the last answer comes after the given seconds; the time bonus is 59 less them
    struct Fall {
        int sekunden;
        int punkte;
        bool tempo_hoch;
        int ruestung;   // the breastplates whatever the draw; 9: one by the draw
    };
    const Fall faelle[] = {
        {0, 25, true, 2},     // as fast as the balls come: the bonus is capped at 10
        {48, 25, true, 2},    // a bonus of 11, capped
        {49, 25, false, 2},   // exactly 10: no speed
        {54, 20, false, 2},   // 5: 20 points bring two
        {55, 19, false, 1},   // 4: 19 points bring one for sure
        {57, 17, false, 9},   // 2: 17 points, the draw decides
        {58, 16, false, 9},   // the smallest bonus
        {59, 15, false, 9},   // none left
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.sekunden << " s");
        ggfw_random.seed_mt(5);
        BurgSpiel b(100, 500);
        b.aktivieren(3);
        long t = 1000;
        GfwRandom vorher;
        spielen(b, [&](const BurgAufgabe& a, int& z) {
            z = a.ergebnis();
            if (b.aufgabe_nr == BurgSpiel::LetzteAufgabe && f.sekunden > 0) b.start_zeit = t - 1000L * f.sekunden;
            vorher = ggfw_random;
            return true;
        }, t);
        ASSERT_TRUE(b.vorbei());
        EXPECT_TRUE(b.kanone_kaputt);
        const ZefErgebnis& e = b.ergebnis();
        EXPECT_TRUE(e.gewonnen);
        EXPECT_EQ(f.punkte, e.punkte);
        EXPECT_EQ(f.tempo_hoch, e.tempo.hoch);
        EXPECT_FALSE(e.tempo.runter);
        EXPECT_EQ(AUSR_RUESTUNG, e.zaehler);
        int r = static_cast<int>(vorher.next() / 4294967295.0 * 10);
        EXPECT_EQ(f.ruestung != 9 ? f.ruestung : r > 6 ? 1 : 0, e.zaehler_delta);
    }
}

TEST(BurgSpiel, MistakesLowerSpeedAndTheLastWrongAnswerCounts)
{
    ggfw_random.seed_mt(8);
    BurgSpiel b(100, 500);
    b.aktivieren(0);
    long t = 0;
    int n = 0;
    // every fifth answer is wrong: tasks 0, 5, 10 and the last one (14) by skipping
    spielen(b, [&n](const BurgAufgabe& a, int& z) { z = a.ergebnis() + (n++ % 5 == 0 ? 1 : 0); return true; }, t);
    ASSERT_TRUE(b.vorbei());
    EXPECT_GE(b.falsche, 1);
    EXPECT_LE(b.falsche, 3);
    const ZefErgebnis& e = b.ergebnis();
    EXPECT_TRUE(e.gewonnen);
    EXPECT_TRUE(e.tempo.runter);
    EXPECT_EQ(0, e.zaehler_delta) << "only a game without a mistake brings a breastplate";
    EXPECT_EQ(std::max(0, b.richtige - b.falsche), e.punkte);
    EXPECT_FALSE(b.kanone_kaputt);
}

TEST(BurgSpiel, FourHitsLoseAndTheBreastplateBreaksOnTwoDrawsInTen)
{
    int gebrochen = 0, heil = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        ggfw_random.seed_mt(seed);
        BurgSpiel b(100, 500);
        b.aktivieren(5);
        long t = 0;
        // nobody answers: every ball hits; just before the fourth hit the next draws are known
        GfwRandom vorher;
        while (!b.vorbei()) {
            if (b.treffer == 3) vorher = ggfw_random;
            b.schritt(t);
            t += 25;
        }
        EXPECT_EQ(4, b.treffer);
        const ZefErgebnis& e = b.ergebnis();
        EXPECT_FALSE(e.gewonnen);
        EXPECT_EQ(0, e.punkte);
        EXPECT_FALSE(e.tempo.hoch);
        // the hit mark draws first, then the breaking draw
        vorher.next();
        bool bricht = static_cast<int>(vorher.next() / 4294967295.0 * 10) > 7;
        EXPECT_EQ(bricht ? -1 : 0, e.zaehler_delta) << seed;
        (bricht ? gebrochen : heil)++;
    }
    EXPECT_GT(gebrochen, 3);
    EXPECT_GT(heil, 30);
}

TEST(BurgSpiel, ARightAnswerBeforeTheShotBurstsAndTheNextTaskFollowsAfterASecond)
{
    ggfw_random.seed_mt(3);
    BurgSpiel c(100, 500);
    c.aktivieren(0);
    c.schritt(0);
    ASSERT_EQ(BurgPhase::Wartet, c.phase);
    EXPECT_TRUE(c.antworten(c.aktuelleAufgabe().ergebnis(), 100));
    EXPECT_EQ(BurgPhase::Platzt, c.phase);
    EXPECT_FALSE(c.kugelUnterwegs()) << "nothing visible flies";
    EXPECT_FALSE(c.antworten(0, 200)) << "nothing to answer while the ball bursts";
    c.schritt(1099);
    EXPECT_EQ(BurgPhase::Platzt, c.phase);
    c.schritt(1100);
    EXPECT_EQ(BurgPhase::Wartet, c.phase);
    EXPECT_EQ(1, c.aufgabe_nr);
    // each potion adds 3 steps: at game speed 2 the shot comes 1.5 s later
    c.trank();
    c.schritt(1100 + 3999);
    EXPECT_EQ(BurgPhase::Wartet, c.phase);
    c.schritt(1100 + 4000);
    EXPECT_EQ(BurgPhase::Fliegt, c.phase);
}

}

// The snake game's rules without a screen: the chain against a reference generator, the
// memory stars, the ready button, and the scoring of right, slow and wrong answers.
#include "gfw_random.h"
#include "zef_schlange_regeln.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

TEST(SchlangenKette, NeverReachesZeroDividesExactlyAndStopsAtFortyOne)
{
    // 2000 seeds cycle the levels 0 to 29, so each level is played about 66 times.
    for (uint32_t seed = 0; seed < 2000; ++seed) {
        ggfw_random.seed_mt(seed);
        int level = static_cast<int>(seed % 30);
        SchlangenKette k;
        k.starten(level);
        ASSERT_GE(k.wert, 1);
        // The start value is drawn from 1 to 5 * level + 15, so level 0 starts between 1 and 15.
        ASSERT_LE(k.wert, 5 * level + 15);
        int wert = k.wert;
        // A shadow value is recomputed from each new sign and operand and must match the chain's
        // own value after every step.
        while (k.weiter(level)) {
            int i = k.anzahl - 1, op = k.operand[i];
            switch (k.zeichen[i]) {
            case '+': wert += op; break;
            case '-': wert -= op; break;
            case '*': wert *= op; break;
            case ':':
                ASSERT_NE(0, op);
                ASSERT_EQ(0, wert % op) << "seed " << seed;
                wert /= op;
                break;
            default: FAIL() << "sign " << k.zeichen[i];
            }
            ASSERT_EQ(wert, k.wert);
            ASSERT_GE(k.wert, 1) << "seed " << seed;
        }
        // weiter returns false once the chain holds MaxSegmente, 41, which ends the loop.
        EXPECT_EQ(SchlangenKette::MaxSegmente, k.anzahl);
    }
}

TEST(SchlangenKette, SmallValuesAreAlwaysMultipliedAndMemoryShrinksWithTheLevel)
{
    ggfw_random.seed_mt(4);
    SchlangenKette k;
    k.starten(0);
    // Forcing the value to 7, at most 10, makes the next segment a multiplication by the rule the
    // reference generator below follows.
    k.wert = 7;
    k.weiter(0);
    EXPECT_EQ('*', k.zeichen[1]);
    // Segment 0 shows only its operand, the start value, with no sign.
    EXPECT_EQ(std::to_string(k.operand[0]), k.text(0));
    EXPECT_EQ("* " + std::to_string(k.operand[1]), k.text(1)) << "the log's sign unless another is given";
    EXPECT_EQ("\u00d7 " + std::to_string(k.operand[1]), k.text(1, "\u00d7", "\u00f7"));
    // Memory shrinks from 10 at level 0 to 9 at level 2 and stays at 3 from level 14 on.
    EXPECT_EQ(10, SchlangenKette::gedaechtnis(0));
    EXPECT_EQ(9, SchlangenKette::gedaechtnis(2));
    EXPECT_EQ(3, SchlangenKette::gedaechtnis(14));
    EXPECT_EQ(3, SchlangenKette::gedaechtnis(40));
}

// rand(n) of a plain reference MT19937, for the expected draws.
int ref_rand(std::mt19937& r, int n) { return static_cast<int>(r() / 4294967295.0 * n); }

TEST(SchlangenKette, EveryDrawComesInTheOrderOfTheReference)
{
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        int level = static_cast<int>(seed % 12);
        ggfw_random.seed_mt(seed);
        SchlangenKette k;
        k.starten(level);
        // The reference generator gets the same seed and consumes draws in the same order, so any
        // extra or missing draw in the game shows up as a mismatch.
        std::mt19937 r(seed);
        int wert = ref_rand(r, 5 * level + 15) + 1;
        ASSERT_EQ(wert, k.wert);
        // suche draws up to 20 divisors from 2 to 9 and returns the first that divides the value,
        // or 1 if none did; each call uses up draws.
        auto suche = [&r, &wert]() {
            for (int n = 0; n < 20; ++n) {
                int a = ref_rand(r, 8) + 2;
                if (wert % a == 0) return a;
            }
            return 1;
        };
        for (int i = 1; i < SchlangenKette::MaxSegmente; ++i) {
            char z = 0;
            int op = 0;
            if (wert <= 10) {
                z = '*';
                // A value of at most 10 is always multiplied by 2 to 10.
                op = ref_rand(r, 9) + 2;
                wert *= op;
            } else {
                // One draw from 0 to 99 picks the sign: below 25 with a value under 80, a division
                // is tried; otherwise below 70 subtraction is chosen, else addition.
                int r100 = ref_rand(r, 100);
                // suche runs once to test for a divisor and again to pick it, so the divisor used
                // comes from the second search's draws.
                if (r100 < 25 && wert < 80 && suche() != 1) {
                    z = ':';
                    op = suche();
                    wert /= op;
                }
                if (!z) {
                    op = ref_rand(r, 5 * level + 15) + 1;
                    // Subtracting only an operand smaller than the value keeps the value at 1 or
                    // more.
                    z = r100 < 70 && op < wert ? '-' : '+';
                    wert += z == '-' ? -op : op;
                }
            }
            ASSERT_TRUE(k.weiter(level));
            ASSERT_EQ(z, k.zeichen[i]) << seed << " segment " << i;
            ASSERT_EQ(op, k.operand[i]) << seed << " segment " << i;
            ASSERT_EQ(wert, k.wert);
            // The text replaces * and : with the signs passed in and keeps + and - as they are.
            std::string zeichen = z == '*' ? "\u00d7" : z == ':' ? "\u00f7" : std::string(1, z);
            ASSERT_EQ(zeichen + " " + std::to_string(op), k.text(i, "\u00d7", "\u00f7"));
        }
        EXPECT_FALSE(k.weiter(level));
    }
}

// A game of n segments, the answer asked for; the clock starts at 0.
SchlangenSpiel spiel(int segmente, int rekord = 0, int level = 2, int schwierigkeit = 10)
{
    ggfw_random.seed_mt(8);
    SchlangenSpiel s;
    // The arguments are level, difficulty, record and the clock's start time, here 0.
    s.starten(level, schwierigkeit, rekord, 0);
    while (s.kette().anzahl < segmente) EXPECT_TRUE(s.weiter());
    // fragen switches to the answer phase before the chain is full.
    s.fragen();
    EXPECT_EQ(SchlangenPhase::Antwortet, s.phase);
    return s;
}

TEST(SchlangenSpiel, AQuickRightAnswerScoresPacifiesTheWorldAndSetsTheRecord)
{
    // Twelve segments against an old record of 5.
    SchlangenSpiel s = spiel(12, 5);
    s.pruefen(s.kette().wert, 3000);
    EXPECT_TRUE(s.vorbei());
    EXPECT_TRUE(s.richtig);
    const ZefErgebnis& e = s.ergebnis();
    EXPECT_TRUE(e.gewonnen);
    // The numerator is twice the segment count less the seconds taken: 24 - 3 = 21, and 21 / 12
    // truncates to 1.
    EXPECT_EQ(1 + 12, e.punkte) << "a = (24 - 3) / 12 = 1, plus the length";
    EXPECT_TRUE(e.tempo.hoch);
    EXPECT_FALSE(e.tempo.runter);
    EXPECT_TRUE(e.welt_befriedet);
    EXPECT_TRUE(s.neuer_rekord);
    EXPECT_EQ(REKORD_SCHLANGE, e.rekord);
    EXPECT_EQ(12, e.rekord_wert);
    EXPECT_TRUE(e.speichern_vor_level) << "the snake stores before the level-up";
    EXPECT_EQ(ZAEHLER_KEINER, e.zaehler);

    // the same length again is no record
    SchlangenSpiel gleich = spiel(12, 12);
    gleich.pruefen(gleich.kette().wert, 3000);
    EXPECT_FALSE(gleich.neuer_rekord);
    EXPECT_EQ(REKORD_KEINER, gleich.ergebnis().rekord);
    EXPECT_TRUE(gleich.ergebnis().welt_befriedet);
}

TEST(SchlangenSpiel, SlowAnswersGiveNegativePointsThatLowerTheExperience)
{
    // five segments: a = (10 - seconds) / 5, truncated toward zero
    struct Fall {
        long ms;
        int a;
        bool hoch, runter;
    };
    // Traced with a = (10 - seconds) / 5: 30 s gives -4, 31.999 s counts as 31 s and still gives
    // -4, 35 s gives -5, 85 s gives -15, 90 s gives -16 and 120 s gives -22; the speed rises at -4
    // and falls at -16 and below.
    for (const Fall& f : {Fall{30000, -4, true, false}, Fall{31999, -4, true, false}, Fall{35000, -5, false, false},
                          Fall{85000, -15, false, false}, Fall{90000, -16, false, true},
                          Fall{120000, -22, false, true}}) {
        SchlangenSpiel s = spiel(5);
        s.pruefen(s.kette().wert, f.ms);
        const ZefErgebnis& e = s.ergebnis();
        EXPECT_TRUE(e.gewonnen) << "a slow right answer still wins";
        EXPECT_EQ(f.a + 5, e.punkte) << f.ms;
        EXPECT_EQ(f.hoch, e.tempo.hoch) << f.ms;
        EXPECT_EQ(f.runter, e.tempo.runter) << f.ms;
        // The flag is set in every case here, even at 30 s where the total is -4 + 5 = 1.
        EXPECT_TRUE(e.negative_punkte);
    }
    // 30 - 17 gives 13, while 3 - 17 is clamped to 0.
    EXPECT_EQ(13, zef_punkte_addieren(30, -17, true)) << "two minutes for five segments cost 17";
    EXPECT_EQ(0, zef_punkte_addieren(3, -17, true)) << "never below 0";
}

TEST(SchlangenSpiel, AWrongAnswerBringsNothing)
{
    // -1 and 0 can never be right because the chain's value never drops below 1; the third case is
    // one above the value.
    for (int antwort : {-1, 0, 1}) {
        SchlangenSpiel s = spiel(6, 0);
        s.pruefen(antwort == 1 ? s.kette().wert + 1 : antwort, 1000);
        EXPECT_TRUE(s.vorbei());
        EXPECT_FALSE(s.richtig);
        const ZefErgebnis& e = s.ergebnis();
        EXPECT_FALSE(e.gewonnen);
        EXPECT_FALSE(e.mit_erfahrung);
        EXPECT_FALSE(e.welt_befriedet);
        EXPECT_FALSE(e.tempo.hoch || e.tempo.runter);
        EXPECT_EQ(REKORD_KEINER, e.rekord);
        EXPECT_FALSE(s.neuer_rekord);
    }
}

TEST(SchlangenSpiel, ReadyButtonStarsAndTheFullChain)
{
    ggfw_random.seed_mt(3);
    SchlangenSpiel s;
    // pruefen before starten changes nothing.
    s.pruefen(1, 0);
    EXPECT_EQ(SchlangenPhase::Neu, s.phase) << "nothing to check before the start";
    // D = 10: the ready button from the third segment on
    s.starten(0, 10, 0, 0);
    EXPECT_EQ(SchlangenPhase::Rechnet, s.phase);
    EXPECT_FALSE(s.fertig_frei);
    // With D = 10 two segments are not enough and the third frees the button.
    s.weiter();
    EXPECT_FALSE(s.fertig_frei);
    s.weiter();
    EXPECT_TRUE(s.fertig_frei);
    // level 0 keeps the last ten readable
    while (s.kette().anzahl < 12) s.weiter();
    // Twelve segments with ten kept readable hide indices 0 and 1 and show 2 to 11.
    EXPECT_TRUE(s.vergessen(0));
    EXPECT_TRUE(s.vergessen(1));
    EXPECT_FALSE(s.vergessen(2));
    EXPECT_FALSE(s.vergessen(11));
    while (s.weiter()) {
    }
    EXPECT_EQ(SchlangenKette::MaxSegmente, s.kette().anzahl);
    // The weiter call that fills the chain also switches the phase to Antwortet.
    EXPECT_EQ(SchlangenPhase::Antwortet, s.phase) << "a full chain asks for the answer";
    EXPECT_FALSE(s.weiter());

    // D = 40: only the fifth segment frees it; level 14 keeps only the last three
    SchlangenSpiel t;
    t.starten(14, 40, 0, 0);
    // Three calls give four segments, still too few at D = 40; the fourth call makes five.
    for (int n = 0; n < 3; ++n) t.weiter();
    EXPECT_FALSE(t.fertig_frei);
    t.weiter();
    EXPECT_TRUE(t.fertig_frei);
    // Of five segments at level 14, only indices 2 to 4 stay readable.
    EXPECT_TRUE(t.vergessen(1));
    EXPECT_FALSE(t.vergessen(2));
}

}

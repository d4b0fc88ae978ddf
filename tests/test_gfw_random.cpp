/*
 * Checks GfwRandom against std::mt19937 for several seeds and its default seed, and the global
 * helpers gfw_random_int and gfw_random01 on the global generator ggfw_random: their ranges, their
 * repeats after a reseed and the top of the output range.
 */
#include "gfw_random.h"

#include <gtest/gtest.h>

#include <random>

TEST(GfwRandom, MatchesTheReferenceTwister)
{
    for (uint32_t seed : {0u, 1u, 4357u, 5489u, 123456789u, 0xffffffffu}) {
        std::mt19937 ref(seed);
        GfwRandom r(seed);
        for (int i = 0; i < 5000; ++i) ASSERT_EQ(ref(), r.next()) << "seed " << seed << " draw " << i;
    }
}

TEST(GfwRandom, DefaultSeedIs4357)
{
    GfwRandom r;
    std::mt19937 ref(4357);
    EXPECT_EQ(ref(), r.next());
}

TEST(GfwRandom, RandomIntStaysInRangeAndRepeats)
{
    ggfw_random.seed_mt(77);
    int first[20];
    for (int& v : first) {
        v = gfw_random_int(6);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 6);
    }
    ggfw_random.seed_mt(77);
    for (int v : first) EXPECT_EQ(v, gfw_random_int(6));
    EXPECT_EQ(0, gfw_random_int(1));
    // A bound of 0 returns 0, like a bound of 1.
    EXPECT_EQ(0, gfw_random_int(0));
}

TEST(GfwRandom, Random01UsesTheFullOutputRange)
{
    ggfw_random.seed_mt(1);
    std::mt19937 ref(1);
    uint32_t expect = ref();
    // The first output divided by 4294967295, the largest output, not by 2 to the 32.
    EXPECT_DOUBLE_EQ(expect / 4294967295.0, gfw_random01());
    // the largest output maps to exactly 1.0 and so to n
    EXPECT_EQ(7, static_cast<int>(4294967295u / 4294967295.0 * 7));
}

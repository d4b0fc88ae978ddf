/*
 * The program's one shared MT19937 generator, and two helpers that scale its 32-bit output to [0,
 * 1] and to 0..n. Every draw goes through ggfw_random, so the sequence follows from the seed and
 * from the order of all calls.
 */
#include "gfw_random.h"

GfwRandom ggfw_random;

void GfwRandom::seed_mt(uint32_t seed)
{
    mt[0] = seed;
    for (mti = 1; mti < N; ++mti)
        mt[mti] = 1812433253u * (mt[mti - 1] ^ (mt[mti - 1] >> 30)) + static_cast<uint32_t>(mti);
}

uint32_t GfwRandom::next()
{
    static const uint32_t mag01[2] = {0u, 0x9908b0dfu};
    const uint32_t upper = 0x80000000u, lower = 0x7fffffffu;
    uint32_t y;
    // Once all N words have been used, the whole state is regenerated in place and reading starts
    // again at index 0.
    if (mti >= N) {
        if (mti == N + 1) seed_mt(5489u);
        int kk = 0;
        for (; kk < N - M; ++kk) {
            y = (mt[kk] & upper) | (mt[kk + 1] & lower);
            mt[kk] = mt[kk + M] ^ (y >> 1) ^ mag01[y & 1u];
        }
        for (; kk < N - 1; ++kk) {
            y = (mt[kk] & upper) | (mt[kk + 1] & lower);
            mt[kk] = mt[kk + (M - N)] ^ (y >> 1) ^ mag01[y & 1u];
        }
        y = (mt[N - 1] & upper) | (mt[0] & lower);
        mt[N - 1] = mt[M - 1] ^ (y >> 1) ^ mag01[y & 1u];
        mti = 0;
    }
    y = mt[mti++];
    y ^= (y >> 11);
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= (y >> 18);
    return y;
}

double gfw_random01()
{
    return ggfw_random.next() / 4294967295.0;
}

int gfw_random_int(int n)
{
    return static_cast<int>(gfw_random01() * n);
}

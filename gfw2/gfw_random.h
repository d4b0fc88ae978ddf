#ifndef GFW_RANDOM_H
#define GFW_RANDOM_H

#include <cstdint>

// MT19937 as published; worlds and tasks must repeat exactly for a given seed.
class GfwRandom {
public:
    explicit GfwRandom(uint32_t seed = 4357) { seed_mt(seed); }
    void seed_mt(uint32_t seed);
    uint32_t next();

private:
    static const int N = 624;
    static const int M = 397;
    uint32_t mt[N];
    int mti = N + 1;
};

extern GfwRandom ggfw_random;

// next output / 4294967295.0, so 1.0 is possible
double gfw_random01();
// 0 .. n-1; n itself only for the largest output
int gfw_random_int(int n);

#endif

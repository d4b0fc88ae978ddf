#ifndef ZEF_UHR_REF_H
#define ZEF_UHR_REF_H

// The draws of the clock games worked out independently with the reference generator.

#include "zef_zeit_regeln.h"

#include <random>

struct ZefUhrRef {
    std::mt19937 r;
    explicit ZefUhrRef(uint32_t seed) : r(seed) {}
    int rand(int n) { return static_cast<int>(r() / 4294967295.0 * n); }
    double real() { return r() / 4294967295.0; }
    // A random clock time: hours, then a minute of the table; twelve sharp again.
    ZefZeit uhrzeit()
    {
        ZefZeit z;
        do {
            z.stunde = rand(24);
            z.minute = ZEF_UHR_MINUTEN[rand(15)];
        } while (z.minute == 0 && z.stunde % 12 == 0);
        return z;
    }
};

// A time some minutes on (or back, for negative minutes) on a 24-hour day.
inline ZefZeit zef_ref_plus(ZefZeit z, int minuten)
{
    int t = ((z.stunde * 60 + z.minute + minuten) % 1440 + 1440) % 1440;
    return ZefZeit{t / 60, t % 60};
}

#endif

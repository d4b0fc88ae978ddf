#ifndef ZEF_ZUFALL_H
#define ZEF_ZUFALL_H

#include "gfw_random.h"

// rand(n) of the games: one draw, truncated toward zero. For n > 0 a number from 0 to
// n - 1; for n < 0 (small counters give such ranges) a number from n + 1 to 0; 0 for
// n = 0. The one largest output would give n itself; it is kept inside the range.
inline int zef_zufall(int n)
{
    int r = gfw_random_int(n);
    if (n > 0 && r >= n) r = n - 1;
    if (n < 0 && r <= n) r = n + 1;
    return r;
}

#endif

#ifndef ZEF_BRUCH_TASTEN_H
#define ZEF_BRUCH_TASTEN_H

// The keys a child presses in the fraction game to lay so many eighths with the
// fewest pieces: 2 a half, 4 a quarter, 8 an eighth. For tests and the screens tool.

#include <string>

inline std::string zef_bruch_tasten(int achtel)
{
    std::string s;
    for (; achtel >= 4; achtel -= 4) s += '2';
    for (; achtel >= 2; achtel -= 2) s += '4';
    for (; achtel >= 1; achtel -= 1) s += '8';
    return s;
}

#endif

#ifndef ZEF_SCREENS_SHOTS_H
#define ZEF_SCREENS_SHOTS_H

// One picture of the screens tool: a name and how to get the screen there.
#include "zef_headless.h"

#include <functional>
#include <string>
#include <vector>

struct Shot {
    std::string name;
    std::function<void(ZefHeadless&)> setup;
};

// Shots of the screens that keep them in files of their own (tools/shots_*.cpp).
void shots_seil(std::vector<Shot>& shots);
void shots_inventar(std::vector<Shot>& shots);
void shots_quest(std::vector<Shot>& shots);

#endif

#include "zef_screens_shots.h"

void shots_quest(std::vector<Shot>&) {}

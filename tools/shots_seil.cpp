#include "zef_screens_shots.h"

void shots_seil(std::vector<Shot>&) {}

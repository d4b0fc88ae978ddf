#include "zef_screens_shots.h"

void shots_inventar(std::vector<Shot>&) {}

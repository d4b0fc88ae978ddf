#ifndef ZEF_BERICHT_MUSTER_H
#define ZEF_BERICHT_MUSTER_H

// A practice history as a child of eight leaves it: a few games on most days of the
// last two months, times tables that get better, a few facts that keep going wrong,
// the clock left alone for three weeks, worlds freed now and then. Its own generator,
// so the same history every time and no game's draws touched.

#include "zef_historie_daten.h"

#include <cstdint>
#include <string>

// About `aufgaben` tasks up to jetzt; with more than the bound, the older ones are
// folded as a long-kept file has them.
ZefHistorie zef_muster_historie(const std::string& name, int64_t jetzt, int aufgaben = 1800);

#endif

#ifndef ZEF_AUFGABEN_HOOK_H
#define ZEF_AUFGABEN_HOOK_H

// The one place where a practice history hangs on to the games. Three moments reach it:
// an answered task (from ZefMiniSpiel::aufgabeMelden), the end of a game (from the one
// result path, spielBeenden) and a freed world (where the adventure screen frees it).
// A module that keeps them sets these pointers once at start-up; while one is null
// nothing is called. Nothing here draws a random number or changes a stored value,
// so a game plays the same with and without an observer.

#include "zef_aufgabe.h"

// spiel: the game's key from the games table (zef_spiele.h), "burg", "seil", ...
using ZefAufgabenHook = void (*)(const char* spiel, const ZefAufgabe& aufgabe);
// The game's result as it was applied: won, and its points (0 where it gives none).
using ZefSpielendeHook = void (*)(const char* spiel, bool gewonnen, int punkte);
// A world was freed; welten counts the player's freed worlds with this one.
using ZefWeltFreiHook = void (*)(int welten);

extern ZefAufgabenHook gzef_aufgaben_hook;
extern ZefSpielendeHook gzef_spielende_hook;
extern ZefWeltFreiHook gzef_welt_frei_hook;

// The key of the game on screen number id; "" for a screen that is no game.
const char* zef_spiel_key(int id);

#endif

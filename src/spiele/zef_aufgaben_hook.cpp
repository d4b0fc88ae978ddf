/*
 * Holds the three observer pointers, null until a module sets them, and finds a game's key by its
 * screen number in the games table.
 */
#include "zef_aufgaben_hook.h"

#include "zef_spiele.h"

ZefAufgabenHook gzef_aufgaben_hook = nullptr;
ZefSpielendeHook gzef_spielende_hook = nullptr;
ZefWeltFreiHook gzef_welt_frei_hook = nullptr;

const char* zef_spiel_key(int id)
{
    for (const ZefSpiel& s : ZEF_SPIELE_TABELLE)
        if (s.screen == id) return s.key;
    return "";
}

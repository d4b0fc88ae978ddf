#ifndef ZEF_SCREENS_H
#define ZEF_SCREENS_H

#include "gfw_menu.h"

// Screen numbers of the game.
enum ZefScreenId {
    ZEF_HAUPTMENUE = 1,
    ZEF_CREDITS = 2,
    ZEF_SPIELERMENUE = 3,
    ZEF_START = 4,
    ZEF_INVENTAR = 5,
    ZEF_CODEKNACK = 6,
    ZEF_BUBBLE = 7,
    ZEF_JUWEL = 8,
    ZEF_KISTEN = 9,
    ZEF_SEIL = 10,
    ZEF_WALL = 11,
    ZEF_UHR = 12,
    ZEF_UHRTURM = 13,
    ZEF_SCHLANGE = 14,
    ZEF_PILZ = 15,
    ZEF_LABYRINTH = 16,
    ZEF_BURG = 17,
    ZEF_BRUCH = 18,
    ZEF_QUEST = 19,
    ZEF_ENDE = 20,
    ZEF_EINSTELLUNGEN = 21,
    ZEF_BERICHT = 22   // the parents' report
};

// Registers every screen with the menu handler: the menus, the world, and each game of
// the table in zef_spiele.h.
void zef_register_screens();

#endif

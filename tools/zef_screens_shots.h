#ifndef ZEF_SCREENS_SHOTS_H
#define ZEF_SCREENS_SHOTS_H

// One picture of the screens tool: a name and how to get the screen there.
#include "gfw_menu.h"
#include "gfw_random.h"
#include "zef_headless.h"
#include "zef_spiele.h"
#include "zef_spieler.h"

#include <functional>
#include <string>
#include <vector>

struct Shot {
    std::string name;
    std::function<void(ZefHeadless&)> setup;
};

// A new player "Tilda" with the given counters, the seed fixed, and a game screen open.
// Tilda knows every game's rules unless werte forgets them.
template <class T>
T* spiel_oeffnen(ZefHeadless& h, int id, uint32_t seed, const std::function<void(Spieler&)>& werte)
{
    h.frames(2);
    spieler_anlegen("Tilda");
    gzef_aktueller_spieler.regeln_gesehen = zef_alle_regeln();
    werte(gzef_aktueller_spieler);
    ggfw_random.seed_mt(seed);
    ggfw_menu_handler.callMenu(id);
    h.frames(3);
    return dynamic_cast<T*>(ggfw_menu_handler.instance(id));
}

// Every shot, in the order the screens tool renders them.
std::vector<Shot> zef_alle_shots();
// Forgets every profile in memory, so a shot starts as a fresh game.
void zef_shot_frisch();

// Shots of the screens that keep them in files of their own (tools/shots_*.cpp): one
// function per game of the table (shots_<key>), the inventory, the quests and the settings.
#define ZEF_SHOTS_DEKLARIEREN(key, screen, Klasse, test, titel, regeln, texte) void shots_##key(std::vector<Shot>& shots);
ZEF_SPIELE(ZEF_SHOTS_DEKLARIEREN)
#undef ZEF_SHOTS_DEKLARIEREN
void shots_inventar(std::vector<Shot>& shots);
void shots_quest(std::vector<Shot>& shots);
void shots_einstellungen(std::vector<Shot>& shots);
void shots_bericht(std::vector<Shot>& shots);

#endif

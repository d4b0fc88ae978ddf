#include "zef_screens.h"

#include "zef_bericht_menue.h"
#include "zef_credits.h"
#include "zef_aufgaben_hook.h"
#include "zef_historie_daten.h"
#include "zef_einstellungen.h"
#include "zef_menu_main.h"
#include "zef_inventar.h"
#include "zef_spieler_menue.h"
#include "zef_start.h"
#include "zef_quest.h"
#include "zef_spiele.h"

// the game screens are made where their classes are known (zef_minispiel.h)
#define ZEF_SPIEL_KLASSE(key, screen, Klasse, test, titel, regeln, texte) \
    class Klasse;                                                     \
    extern template GfwSubMenuIfc* zef_spiel_neu<Klasse>(int);
ZEF_SPIELE(ZEF_SPIEL_KLASSE)
#undef ZEF_SPIEL_KLASSE

namespace {
template <class T>
GfwSubMenuIfc* create(int) { return new T; }

struct Registration {
    int id;
    menuCreator creator;
    GfwDeletePolicy policy;
    bool game_running;
    bool exit_state;
};
}

void zef_register_screens()
{
    // the games tell the practice history what was answered, how each game ended and
    // when a world was freed
    gzef_aufgaben_hook = zef_historie_aufgabe;
    gzef_spielende_hook = zef_historie_spielende;
    gzef_welt_frei_hook = zef_historie_welt_frei;
    // a mini-game opens over the world or the inventory, which deletes it when it is back
#define ZEF_SPIEL_REGISTRIEREN(key, screen, Klasse, test, titel, regeln, texte) \
    {screen, zef_spiel_neu<Klasse>, GFW_DELETE_NONE, false, false},
    const Registration table[] = {
        {ZEF_ENDE, nullptr, GFW_DELETE_ALL, false, true},
        {ZEF_HAUPTMENUE, create<HauptMenue>, GFW_DELETE_ALL, false, false},
        {ZEF_SPIELERMENUE, create<SpielerMenue>, GFW_DELETE_ALL, false, false},
        {ZEF_CREDITS, create<CreditsMenue>, GFW_DELETE_NONE, false, false},
        // the main menu comes back afresh, in the language chosen here
        {ZEF_EINSTELLUNGEN, create<EinstellungsMenue>, GFW_DELETE_ALL, false, false},
        // the world moves only when the child steps: it waits for keys like a menu, and a key
        // is taken at once instead of at the next tick
        {ZEF_START, create<StartMenue>, GFW_DELETE_OTHER_KINDS, false, false},
        {ZEF_INVENTAR, create<InventarMenue>, GFW_DELETE_OTHER_KINDS, false, false},
        {ZEF_QUEST, create<QuestMenue>, GFW_DELETE_NONE, false, false},
        {ZEF_BERICHT, create<BerichtMenue>, GFW_DELETE_NONE, false, false},
        ZEF_SPIELE(ZEF_SPIEL_REGISTRIEREN)
    };
#undef ZEF_SPIEL_REGISTRIEREN
    for (const auto& r : table) ggfw_menu_handler.registerMenu(r.id, r.creator, r.policy, r.game_running, r.exit_state);
}

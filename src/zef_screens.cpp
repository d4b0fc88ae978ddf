#include "zef_screens.h"

#include "zef_credits.h"
#include "zef_menu_main.h"
#include "zef_inventar.h"
#include "zef_spieler_menue.h"
#include "zef_start.h"
#include "zef_quest.h"
#include "zef_bubble.h"
#include "zef_burg.h"
#include "zef_juwel.h"
#include "zef_bruch.h"
#include "zef_teilerlabyrinth.h"
#include "zef_schlange.h"
#include "zef_codeknack.h"
#include "zef_seil.h"
#include "zef_kistenschieben.h"
#include "zef_wall.h"
#include "zef_pilzgame.h"
#include "zef_clock.h"
#include "zef_clock2.h"

namespace {
template <class T>
GfwSubMenuIfc* create(int) { return new T; }

struct Registration {
    int id;
    menuCreator creator;
    int policy;
    bool game_running;
    bool exit_state;
};
}

void zef_register_screens()
{
    const Registration table[] = {
        {ZEF_ENDE, nullptr, 1, false, true},
        {ZEF_HAUPTMENUE, create<HauptMenue>, 1, false, false},
        {ZEF_SPIELERMENUE, create<SpielerMenue>, 1, false, false},
        {ZEF_CREDITS, create<CreditsMenue>, 3, false, false},
        {ZEF_START, create<StartMenue>, 2, true, false},
        {ZEF_INVENTAR, create<InventarMenue>, 2, false, false},
        {ZEF_FASS, create<FassOeffnenMenue>, 3, false, false},
        {ZEF_BUBBLE, create<BubbleMenue>, 3, false, false},
        {ZEF_JUWEL, create<JuwelMenue>, 3, false, false},
        {ZEF_KISTEN, create<KistenMenue>, 3, false, false},
        {ZEF_SEIL, create<SeilMenue>, 3, false, false},
        {ZEF_CLOCK, create<ClockMenue>, 3, false, false},
        {ZEF_CLOCK2, create<Clock2Menue>, 3, false, false},
        {ZEF_WALL, create<WallMenue>, 3, false, false},
        {ZEF_BURG, create<BurgMenue>, 3, false, false},
        {ZEF_BRUCH, create<BruchMenue>, 3, false, false},
        {ZEF_SCHLANGE, create<SchlaMenue>, 3, false, false},
        {ZEF_PILZ, create<PilzgameMenue>, 3, false, false},
        {ZEF_LABYRINTH, create<LabMenue>, 3, false, false},
        {ZEF_QUEST, create<QuestMenue>, 3, false, false},
    };
    for (const auto& r : table) ggfw_menu_handler.registerMenu(r.id, r.creator, r.policy, r.game_running, r.exit_state);
}

#include "zef_screens.h"

#include "gfw_display.h"
#include "gfw_settings.h"
#include "zef_credits.h"
#include "zef_menu_main.h"
#include "zef_inventar.h"
#include "zef_spieler_menue.h"
#include "zef_start.h"
#include "zef_quest.h"
#include "zef_burg.h"
#include "zef_teilerlabyrinth.h"
#include "zef_schlange.h"
#include "zef_codeknack.h"
#include "zef_seil.h"
#include "zef_kistenschieben.h"

#include <guichan/key.hpp>

#include <string>

ZefPlatzhalterMenue::ZefPlatzhalterMenue(int screen) : id(screen)
{
    int w = ggfw_display ? ggfw_display->getWidth() : 800;
    int h = ggfw_display ? ggfw_display->getHeight() : 600;
    setSize(w, h);
    setBaseColor(ggfw_settings.back_color);
    setOpaque(true);
    label.setCaption(std::to_string(id));
    label.adjustSize();
    label.setPosition((w - label.getWidth()) / 2, (h - label.getHeight()) / 2);
    add(&label);
}

void ZefPlatzhalterMenue::keyPressed(gcn::KeyEvent& event)
{
    if (!event.isConsumed() && event.getKey().getValue() == gcn::Key::ESCAPE) {
        event.consume();
        if (id == ZEF_HAUPTMENUE) ggfw_menu_handler.callMenu(ZEF_ENDE);
        else ggfw_menu_handler.returnMenu();
        return;
    }
    GfwSubMenuIfc::keyPressed(event);
}

namespace {
template <class T>
GfwSubMenuIfc* create(int) { return new T; }

GfwSubMenuIfc* placeholder(int id) { return new ZefPlatzhalterMenue(id); }

struct Registration {
    int id;
    menuCreator creator;
    int policy;
    bool game_running;
    bool exit_state;
};

const Registration table[] = {
    {ZEF_ENDE, nullptr, 1, false, true},
    {ZEF_HAUPTMENUE, create<HauptMenue>, 1, false, false},
    {ZEF_SPIELERMENUE, create<SpielerMenue>, 1, false, false},
    {ZEF_CREDITS, create<CreditsMenue>, 3, false, false},
    {ZEF_START, create<StartMenue>, 2, true, false},
    {ZEF_INVENTAR, create<InventarMenue>, 2, false, false},
    {ZEF_FASS, create<FassOeffnenMenue>, 3, false, false},
    {ZEF_BUBBLE, placeholder, 3, false, false},
    {ZEF_JUWEL, placeholder, 3, false, false},
    {ZEF_KISTEN, create<KistenMenue>, 3, false, false},
    {ZEF_SEIL, create<SeilMenue>, 3, false, false},
    {ZEF_CLOCK, placeholder, 3, false, false},
    {ZEF_CLOCK2, placeholder, 3, false, false},
    {ZEF_WALL, placeholder, 3, false, false},
    {ZEF_BURG, create<BurgMenue>, 3, false, false},
    {ZEF_BRUCH, placeholder, 3, false, false},
    {ZEF_SCHLANGE, create<SchlaMenue>, 3, false, false},
    {ZEF_PILZ, placeholder, 3, false, false},
    {ZEF_LABYRINTH, create<LabMenue>, 3, false, false},
    {ZEF_QUEST, create<QuestMenue>, 3, false, false},
};
}

void zef_register_screens()
{
    for (const auto& r : table) ggfw_menu_handler.registerMenu(r.id, r.creator, r.policy, r.game_running, r.exit_state);
}

bool zef_screen_spielbar(int id)
{
    for (const auto& r : table)
        if (r.id == id) return r.creator && r.creator != placeholder;
    return false;
}

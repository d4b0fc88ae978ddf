#ifndef ZEF_SCREENS_H
#define ZEF_SCREENS_H

#include "gfw_menu.h"

#include <guichan/widgets/container.hpp>
#include <guichan/widgets/label.hpp>

// Screen numbers of the game.
enum ZefScreenId {
    ZEF_HAUPTMENUE = 1,
    ZEF_CREDITS = 2,
    ZEF_SPIELERMENUE = 3,
    ZEF_START = 4,
    ZEF_INVENTAR = 5,
    ZEF_FASS = 6,
    ZEF_BUBBLE = 7,
    ZEF_JUWEL = 8,
    ZEF_KISTEN = 9,
    ZEF_SEIL = 10,
    ZEF_WALL = 11,
    ZEF_CLOCK = 12,
    ZEF_CLOCK2 = 13,
    ZEF_SCHLANGE = 14,
    ZEF_PILZ = 15,
    ZEF_LABYRINTH = 16,
    ZEF_BURG = 17,
    ZEF_BRUCH = 18,
    ZEF_QUEST = 19,
    ZEF_ENDE = 20
};

// Stands in for a screen that is still being built: shows its number, Escape returns.
class ZefPlatzhalterMenue : public GfwSubMenuIfc, public gcn::Container {
public:
    explicit ZefPlatzhalterMenue(int id);
    gcn::Widget* getTopWidget() override { return this; }
    void keyPressed(gcn::KeyEvent& event) override;

private:
    int id;
    gcn::Label label;
};

// Registers all twenty screens with the menu handler, in start-up order.
void zef_register_screens();
// False while a screen is only a placeholder: a game that cannot start yet.
bool zef_screen_spielbar(int id);

#endif

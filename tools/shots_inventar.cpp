// Shots of the inventory: a new player, one halfway, one all gold, and its dialogs.
#include "zef_screens_shots.h"

#include "gfw_gameloop.h"
#include "gfw_settings.h"
#include "zef_inventar.h"
#include "zef_screens.h"
#include "zef_spieler.h"

#include <guichan/key.hpp>

namespace {

// Calls the inventory menu, lets three frames pass and returns the instance cast to InventarMenue,
// which is null if the instance is of another type.
InventarMenue* inventar(ZefHeadless& h)
{
    ggfw_menu_handler.callMenu(ZEF_INVENTAR);
    h.frames(3);
    return dynamic_cast<InventarMenue*>(ggfw_menu_handler.instance(ZEF_INVENTAR));
}

// The fields are set on gzef_aktueller_spieler between spieler_anlegen and spieler_speichern, so
// they are in place before the inventory opens.
void mitte(ZefHeadless& h)
{
    h.frames(2);
    spieler_anlegen("Mila");
    Spieler& s = gzef_aktueller_spieler;
    s.level = 4;
    s.gold = 12;
    s.heiltraenke = 5;
    s.verzoegertraenke = 1;
    s.ringe = 3;
    s.armreifen = 2;
    s.amulette = 7;
    s.schlangen_rekord = 9;
    s.helm = 6;
    s.schuhe = 3;
    s.ruestung = 11;
    s.schwert = 8;
    s.handschuhe = 0;
    s.beinschienen = 2;
    // Bits 0 and 5 set: erledigte_quests is 1 + 32 = 33.
    s.erledigte_quests = (1 << 0) | (1 << 5);
    spieler_speichern();
}

// Like mitte with high values; the chained assignment gives five equipment fields the same 30.
void gold(ZefHeadless& h)
{
    h.frames(2);
    spieler_anlegen("Konstantin");
    Spieler& s = gzef_aktueller_spieler;
    s.level = 23;
    s.gold = 250;
    s.heiltraenke = 14;
    s.verzoegertraenke = 9;
    s.ringe = 41;
    s.armreifen = 17;
    s.amulette = 70;
    s.schlangen_rekord = 31;
    s.ruestung = s.helm = s.schwert = s.schuhe = s.handschuhe = 30;
    s.beinschienen = 27;
    // 0x7f sets bits 0 to 6 of erledigte_quests.
    s.erledigte_quests = 0x7f;
    spieler_speichern();
}

}

void shots_inventar(std::vector<Shot>& shots)
{
    shots.push_back({"inventory_new", [](ZefHeadless& h) {
                         h.frames(2);
                         // Nothing is set or saved after spieler_anlegen, so the inventory shows
                         // the player as created.
                         spieler_anlegen("Tilda");
                         inventar(h);
                     }});
    shots.push_back({"inventory_middle", [](ZefHeadless& h) {
                         mitte(h);
                         inventar(h);
                     }});
    shots.push_back({"inventory_gold", [](ZefHeadless& h) {
                         gold(h);
                         inventar(h);
                     }});
    shots.push_back({"inventory_debug_bar", [](ZefHeadless& h) {
                         // debug_enable is set before the player and menu exist and set back to 0
                         // at the end, so the setting does not stay on.
                         ggfw_settings.debug_enable = 3;
                         mitte(h);
                         inventar(h);
                         ggfw_settings.debug_enable = 0;
                     }});
    shots.push_back({"inventory_jewel_rules", [](ZefHeadless& h) {
                         mitte(h);
                         inventar(h)->knopf("juwel_regeln").pressIfEnabled();
                         h.frames(3);
                     }});
    shots.push_back({"inventory_bubble_rules", [](ZefHeadless& h) {
                         mitte(h);
                         inventar(h)->knopf("bubble_regeln").pressIfEnabled();
                         h.frames(3);
                     }});
    shots.push_back({"inventory_top_three", [](ZefHeadless& h) {
                         h.frames(2);
                         // Four players, each created and saved with its own juwel_rekord; with
                         // records 420, 1375, 88 and 960, a top three leaves out 88.
                         const char* namen[] = {"Anna", "Jürgen", "Zoé", "Ben"};
                         const int rekorde[] = {420, 1375, 88, 960};
                         for (int i = 0; i < 4; ++i) {
                             spieler_anlegen(namen[i]);
                             gzef_aktueller_spieler.juwel_rekord = rekorde[i];
                             spieler_speichern();
                         }
                         inventar(h)->knopf("juwel_top").pressIfEnabled();
                         h.frames(3);
                     }});
    shots.push_back({"inventory_seed_dialog", [](ZefHeadless& h) {
                         ggfw_settings.debug_enable = 3;
                         mitte(h);
                         InventarMenue* m = inventar(h);
                         // With debug_enable 3, test_burg is pressed and the keys '4' and '2' are
                         // typed two frames later.
                         m->knopf("test_burg").pressIfEnabled();
                         h.frames(3);
                         h.key('4');
                         h.key('2');
                         h.frames(2);
                         ggfw_settings.debug_enable = 0;
                     }});
    shots.push_back({"inventory_text_viewer", [](ZefHeadless& h) {
                         ggfw_settings.debug_enable = 1;
                         mitte(h);
                         InventarMenue* m = inventar(h);
                         // The text is in the field before test_text is pressed; this shot runs
                         // with debug_enable 1 rather than 3.
                         m->textFeld().setText("1907");
                         m->knopf("test_text").pressIfEnabled();
                         h.frames(3);
                         ggfw_settings.debug_enable = 0;
                     }});
}

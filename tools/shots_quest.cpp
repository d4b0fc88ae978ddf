/*
 * Builds the quest screen shots from one prepared player: quest_laeuft creates and saves a player
 * with quest progress and ingredient counts, then opens the quest menu, and each shot clicks or
 * presses its buttons from there. klick hits a widget at its centre in screen coordinates through
 * h.click, while pressIfEnabled presses a button directly. Two shots change the live player's
 * fields after the menu is open and call getTopWidget before pressing the hand-in button.
 */
#include "zef_screens_shots.h"

#include "zef_quest.h"
#include "zef_screens.h"
#include "zef_spieler.h"

namespace {

// Clicks the centre of the widget: absolute position plus half its size, e.g. a 40 by 20 widget at
// (100, 60) is clicked at (120, 70), then one frame passes.
void klick(ZefHeadless& h, gcn::Widget& w)
{
    int x = 0, y = 0;
    w.getAbsolutePosition(x, y);
    h.click(x + w.getWidth() / 2, y + w.getHeight() / 2);
    h.frames(1);
}

// A child on the second step of AlgoRithmus's quest, with the cookie medal won.
QuestMenue* quest_laeuft(ZefHeadless& h)
{
    h.frames(2);
    spieler_anlegen("Mila");
    Spieler& s = gzef_aktueller_spieler;
    s.erledigte_quests = 1 << 0;
    s.laufende_quests = 12;
    s.quest_gegenstaende = 1;
    s.traenen = 5;
    s.zauberpilze = 3;
    s.knochen = 1;
    s.sprungfedern = 2;
    s.eier = 12;
    spieler_speichern();
    // The player is saved before the menu is called, so the menu opens on these values.
    ggfw_menu_handler.callMenu(ZEF_QUEST);
    h.frames(3);
    return dynamic_cast<QuestMenue*>(ggfw_menu_handler.instance(ZEF_QUEST));
}

}  // namespace

void shots_quest(std::vector<Shot>& shots)
{
    shots.push_back({"quest_running", [](ZefHeadless& h) {
                         QuestMenue* m = quest_laeuft(h);
                         klick(h, m->hineinKnopf(ZutatEi));
                         klick(h, m->hineinKnopf(ZutatTraene));
                         h.frames(2);
                     }});
    shots.push_back({"quest_story", [](ZefHeadless& h) {
                         QuestMenue* m = quest_laeuft(h);
                         klick(h, m->geberKnopf());
                         h.frames(3);
                     }});
    shots.push_back({"quest_not_enough", [](ZefHeadless& h) {
                         QuestMenue* m = quest_laeuft(h);
                         m->abgebenKnopf().pressIfEnabled();
                         h.frames(3);
                     }});
    shots.push_back({"quest_choice", [](ZefHeadless& h) {
                         QuestMenue* m = quest_laeuft(h);
                         // Two eggs, then a tear and a bone, each a separate click with a frame
                         // after it.
                         for (int n = 0; n < 2; ++n) klick(h, m->hineinKnopf(ZutatEi));
                         klick(h, m->hineinKnopf(ZutatTraene));
                         klick(h, m->hineinKnopf(ZutatKnochen));
                         h.frames(2);
                     }});
    shots.push_back({"quest_step_done", [](ZefHeadless& h) {
                         QuestMenue* m = quest_laeuft(h);
                         // The player is changed after the menu is open and without saving;
                         // getTopWidget is called between the change and the press.
                         gzef_aktueller_spieler.laufende_quests = 11;
                         gzef_aktueller_spieler.felle = 3;
                         m->getTopWidget();
                         m->abgebenKnopf().pressIfEnabled();
                         h.frames(2);
                     }});
    shots.push_back({"quest_done", [](ZefHeadless& h) {
                         QuestMenue* m = quest_laeuft(h);
                         Spieler& s = gzef_aktueller_spieler;
                         s.laufende_quests = 53;
                         // Bit 3 is added to the bit 0 set by quest_laeuft, giving
                         // erledigte_quests 9.
                         s.erledigte_quests |= 1 << 3;
                         s.traenen = 6;
                         s.zauberpilze = 2;
                         m->getTopWidget();
                         m->abgebenKnopf().pressIfEnabled();
                         h.frames(2);
                     }});
}

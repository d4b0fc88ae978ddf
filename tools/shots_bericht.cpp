/*
 * Registers the screenshot scenes for the player report and for the adult question in front of it.
 * Each scene is a function the shot runner calls with the headless game. bericht() holds the
 * clock, creates Tilda, writes her history file, opens the player menu and then the report, and
 * turns to a page. frage() opens the question dialog over the player menu. The scenes cover each
 * report page, an empty and a hand-damaged history, the export, and the report button.
 */
#include "zef_screens_shots.h"

#include "gfw_gameloop.h"
#include "gfw_platform.h"
#include "gfw_settings.h"
#include "zef_bericht_menue.h"
#include "zef_bericht_muster.h"
#include "zef_screens.h"
#include "zef_spieler.h"
#include "zef_spieler_menue.h"

#include <guichan/key.hpp>

namespace {

// A Saturday evening in December.
const int64_t JETZT = 1765040400;

// Tilda with her history as its file holds it, and the report open on page `seite`.
BerichtMenue* bericht(ZefHeadless& h, int seite, const std::string& text)
{
    h.frames(2);
    // The clock stays at JETZT while the profile and report are built, so that dates in the sample
    // history line up with "now". The -1 at the end hands the clock back.
    gfw_time_set_s(JETZT);
    spieler_anlegen("Tilda");
    ZefHistorienDatei datei(zef_historie_ordner(), "Tilda");
    // The history folder may not exist yet, so it is made before the file is written into it.
    gfw_make_dirs(zef_historie_ordner());
    gfw_write_file_atomic(datei.pfad(), text);
    ggfw_menu_handler.callMenu(ZEF_SPIELERMENUE);
    // Frames between the calls let each screen open before the next one is called.
    h.frames(2);
    ggfw_menu_handler.callMenu(ZEF_BERICHT);
    h.frames(2);
    auto* m = dynamic_cast<BerichtMenue*>(ggfw_menu_handler.instance(ZEF_BERICHT));
    m->seiteZeigen(seite);
    h.frames(3);
    gfw_time_set_s(-1);
    return m;
}

// The sample is built for the same JETZT that bericht() holds the clock at.
std::string muster() { return zef_muster_historie("Tilda", JETZT).alsText(); }

void frage(ZefHeadless& h)
{
    h.frames(2);
    spieler_anlegen("Tilda");
    ggfw_menu_handler.callMenu(ZEF_SPIELERMENUE);
    h.frames(2);
    // The dialog is shown over the player menu.
    ggfw_game_loop->showDialog(new ZefErwachsenenDialog(4711));
    h.frames(3);
}

}   // namespace

void shots_bericht(std::vector<Shot>& shots)
{
    shots.push_back({"report_question", frage});
    shots.push_back({"report_question_again", [](ZefHeadless& h) {
                         frage(h);
                         // Types 1 and 2 and confirms, so the shot shows the dialog after an
                         // answer.
                         for (int k : {'1', '2'}) h.key(k);
                         h.key(gcn::Key::ENTER);
                         h.frames(3);
                     }});
    shots.push_back({"report_skills", [](ZefHeadless& h) { bericht(h, BerichtMenue::KOENNEN, muster()); }});
    shots.push_back({"report_practise", [](ZefHeadless& h) { bericht(h, BerichtMenue::UEBEN, muster()); }});
    shots.push_back({"report_time", [](ZefHeadless& h) { bericht(h, BerichtMenue::ZEIT, muster()); }});
    shots.push_back({"report_wins", [](ZefHeadless& h) { bericht(h, BerichtMenue::SIEGE, muster()); }});
    shots.push_back({"report_new_player", [](ZefHeadless& h) { bericht(h, BerichtMenue::KOENNEN, ""); }});
    // a file damaged by hand: the report shows the rest and says how much it left out
    shots.push_back({"report_damaged", [](ZefHeadless& h) {
                         std::string text = muster();
                         // find("\nA\t") + 1 is the start of the first line beginning with "A\t",
                         // so the bad lines go in just before that entry. If there is none, npos +
                         // 1 wraps to 0 and they go at the very start.
                         text.insert(text.find("\nA\t") + 1, "A\tgarbage\n%%%\n");
                         bericht(h, BerichtMenue::UEBEN, text);
                     }});
    shots.push_back({"report_saved", [](ZefHeadless& h) {
                         BerichtMenue* m = bericht(h, BerichtMenue::KOENNEN, muster());
                         // The export goes into a Documents folder under the user directory, which
                         // is created before the button is pressed.
                         m->exportOrdner(h.user_dir + "Documents/");
                         gfw_make_dirs(h.user_dir + "Documents/");
                         m->knopf("export").pressIfEnabled();
                         h.frames(3);
                     }});
    // Only the player menu with Tilda in it, with no report opened.
    shots.push_back({"players_report_button", [](ZefHeadless& h) {
                         h.frames(2);
                         spieler_anlegen("Tilda");
                         ggfw_menu_handler.callMenu(ZEF_SPIELERMENUE);
                         h.frames(3);
                     }});
}

// Renders every screen of the game, and its important states, to PNG files.
#include "gfw_dialog.h"
#include "gfw_msg.h"
#include "gfw_settings.h"
#include "gfw_strings.h"
#include "zef_headless.h"
#include "zef_screens.h"

#include <guichan/key.hpp>

#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
struct Shot {
    std::string name;
    std::function<void(ZefHeadless&)> setup;
};

std::vector<Shot> all_shots()
{
    std::vector<Shot> shots;
    for (int id = 1; id < ZEF_ENDE; ++id) {
        char name[32];
        snprintf(name, sizeof name, "screen_%02d", id);
        shots.push_back({name, [id](ZefHeadless& h) {
                             ggfw_menu_handler.callMenu(id);
                             h.frames(3);
                         }});
    }
    shots.push_back({"dialog_two_buttons", [](ZefHeadless& h) {
                         h.frames(2);
                         ggfw_game_loop->showDialog(new GfwDialog(ggfw_string_mgr.getString(TXT_WINDOW_TITLE),
                             "A dialog with a long text that wraps over several lines, so that "
                             "we can see the word wrap, the colours and the two buttons below it.",
                             ggfw_string_mgr.getString(TXT_MSG_OK), ggfw_string_mgr.getString(TXT_MSG_MODE_LOG)));
                         h.frames(3);
                     }});
    shots.push_back({"dialog_message_log", [](ZefHeadless& h) {
                         h.frames(2);
                         ggfw_msg.setMode(0, 1);
                         ggfw_msg.add(0, std::string(ggfw_string_mgr.getString(TXT_SCREENSHOT)) + " zef_0002.png");
                         h.frames(3);
                     }});
    return shots;
}
}

int main(int argc, char** argv)
{
    std::string out = argc > 1 ? argv[1] : "screens";
    if (out.back() != '/') out += '/';
    std::string run_dir = argc > 2 ? argv[2] : ZEF_DEFAULT_RUN_DIR;
    char cwd[4096];
    std::string start = getcwd(cwd, sizeof cwd) ? cwd : ".";
    if (out[0] != '/') out = start + "/" + out;
    gfw_make_dirs(out);
    int made = 0;
    for (const char* lang : {"en", "de", "fr"}) {
        for (const Shot& s : all_shots()) {
            ZefHeadless h(run_dir, lang);
            s.setup(h);
            std::string file = out + s.name + (std::string(lang) == "en" ? "" : std::string("_") + lang) + ".png";
            if (!h.savePng(file)) {
                fprintf(stderr, "cannot write %s\n", file.c_str());
                return 1;
            }
            ++made;
        }
    }
    printf("%d pictures in %s\n", made, out.c_str());
    return 0;
}

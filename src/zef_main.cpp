#include "gfw_display.h"
#include "gfw_display_allegro.h"
#include "gfw_error.h"
#include "gfw_gameloop.h"
#include "gfw_ini.h"
#include "gfw_platform.h"
#include "gfw_random.h"
#include "gfw_settings.h"
#include "gfw_strings.h"
#include "zef_klang.h"
#include "zef_screens.h"
#include "zef_spieler.h"
#include "zef_texte.h"

#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

static const char* ZEF_VERSION = "2.1.0";

static int swallow_trace(const char*) { return 1; }

// Told on the terminal and in a small window of its own, which a child sees.
// A game ended by a signal says so as a shell expects: 128 + the signal's number.
static int ende_status(int sonst) { return gfw_quit_requested() ? 128 + gfw_quit_signal() : sonst; }

static void zweite_kopie_melden()
{
    const char* text = ggfw_string_mgr.getString(TXT_SCHON_GESTARTET);
    std::string zeilen = text;
    for (char& c : zeilen)
        if (c == '\n') c = ' ';
    allegro_message("%s\n", zeilen.c_str());
    // a signal may end the copy while its window shows; the terminal has the words by then
    fflush(stdout);
    fflush(stderr);
    std::string titel = ggfw_string_mgr.getString(TXT_WINDOW_TITLE);
    while (!titel.empty() && titel.back() == ' ') titel.pop_back();
    gfw_message_window(titel, text, ggfw_string_mgr.getString(TXT_DIALOG_OK));
}

int main()
{
    register_trace_handler(swallow_trace);
    ggfw_random.seed_mt(static_cast<uint32_t>(gfw_time_s()));
    install_allegro(SYSTEM_NONE, &errno, atexit);
    try {
        // zef.ini, lang.ini and the pictures are named relative to the program's own files,
        // wherever the program was started from
        std::string files = gfw_program_files_dir();
        if (gfw_is_file(files + "zef.ini") && !gfw_change_dir(files)) gfw_error("cannot enter %s", files.c_str());
        gfw_config::push_config_state();
        gfw_config::set_config_file("zef.ini");
        ggfw_settings.init("ZifferZwerg", "zef");
        // A second copy would rewrite the player file from its own memory and lose the
        // other's progress. The lock comes first: until it is held, nothing in the user
        // folder is touched, not the log and not the temporary files of a store running now.
        if (!zef_einzige_instanz()) {
            ggfw_string_mgr.init("lang.ini");
            zweite_kopie_melden();
            return ende_status(1);
        }
        gfw_log_open(ggfw_settings.log_file_path);
        gfw_remove_stale_temp_files(ggfw_settings.user_root);
        gfw_remove_stale_temp_files(ggfw_settings.all_users_root);
        ggfw_string_mgr.init("lang.ini");
        gfw_display_open();
        zef_klang_starten();
        zef_register_screens();
        ggfw_menu_handler.callMenu(ZEF_HAUPTMENUE);
        GfwNullLoop null_loop;
        GfwGameLoop loop(&ggfw_menu_handler, &null_loop);
        loop.init();
        gfw_config::pop_config_state();
        std::string title = std::string(ggfw_string_mgr.getString(TXT_WINDOW_TITLE)) + ZEF_VERSION + " - " + ggfw_display->getName();
        gfw_debug(0, 0, "%s", title.c_str());
        set_window_title(title.c_str());
        loop.run();
    } catch (const GfwException& e) {
        // the log has the message already; tell the person at the screen too
        if (ggfw_display) set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
        allegro_message("Zifferzwerg: %s\n", e.what());
        delete ggfw_display;
        ggfw_display = nullptr;
        return 1;
    }
    delete ggfw_display;
    ggfw_display = nullptr;
    return ende_status(0);
}
END_OF_MAIN()

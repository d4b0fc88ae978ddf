#include "zef_main.h"

#include "gfw_display.h"
#include "gfw_error.h"
#include "gfw_gameloop.h"
#include "gfw_ini.h"
#include "gfw_platform.h"
#include "gfw_random.h"
#include "gfw_settings.h"
#include "gfw_strings.h"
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
        gfw_remove_stale_temp_files(ggfw_settings.user_root);
        gfw_remove_stale_temp_files(ggfw_settings.all_users_root);
        ggfw_string_mgr.init("lang.ini");
        // a second copy would rewrite the player file from its own memory and lose the other's progress
        if (!zef_einzige_instanz()) {
            gfw_debug(0, 0, "%s", ggfw_string_mgr.getString(TXT_SCHON_GESTARTET));
            allegro_message("%s\n", ggfw_string_mgr.getString(TXT_SCHON_GESTARTET));
            return 1;
        }
        gfw_display_open();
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
    return 0;
}
END_OF_MAIN()

/*
 * Builds the whole game without a window for tests. The constructor resets the framework's global
 * state, points the user data at a fresh folder under /tmp, loads settings and strings, opens an
 * 800x600 headless display and sets up a game loop with manual ticks. After that, frame moves the
 * driven clock by one tick and steps the loop, and key and click queue input for the next step to
 * read. The destructor tears this down and deletes the folder.
 */
#include "zef_headless.h"

#include "gfw_error.h"
#include "gfw_ini.h"
#include "gfw_msg.h"
#include "gfw_platform.h"
#include "gfw_settings.h"
#include "gfw_strings.h"
#include "zef_klang.h"
#include "zef_screens.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

std::string zef_temp_dir(const std::string& tag)
{
    // mkdtemp fills in the six trailing X characters, so the whole name must fit the 256-byte
    // buffer.
    std::string tmpl = "/tmp/zef_" + tag + "_XXXXXX";
    char buf[256];
    snprintf(buf, sizeof buf, "%s", tmpl.c_str());
    // When no folder can be made, the shared /tmp/ is used instead.
    if (!mkdtemp(buf)) return "/tmp/";
    return std::string(buf) + "/";
}

ZefHeadless::ZefHeadless(const std::string& run_dir, const std::string& language, bool register_screens,
                         const std::string& user_ini)
{
    user_dir = zef_temp_dir("user");
    if (!user_ini.empty()) {
        gfw_make_dirs(user_dir + "ZifferZwerg/");
        gfw_write_file_atomic(user_dir + "ZifferZwerg/user.ini", user_ini);
    }
    // Set before ggfw_settings.init, so a user folder taken from it lies inside the fresh folder.
    setenv("XDG_DATA_HOME", user_dir.c_str(), 1);
    if (chdir(run_dir.c_str()) != 0) gfw_error("cannot enter %s", run_dir.c_str());
    gfw_clock_drive(true);
    // The clock is driven from zero, so the frame timings are the same in every run.
    gfw_clock_set_ms(0);
    gfw_config::reset();
    ggfw_console.clear();
    ggfw_msg.clear();
    ggfw_game_clock = GfwGameClock();
    ggfw_settings = GfwAppSettings();
    gfw_config::push_config_state();
    gfw_config::set_config_file("zef.ini");
    ggfw_settings.init("ZifferZwerg", "zef");
    gfw_log_open(ggfw_settings.log_file_path);
    gfw_take_store_failure_notice();   // a failure of an earlier test is not this one's
    // the executable of a test is not in the runtime folder
    ggfw_settings.search_path.push_back(run_dir + "/data/");
    // English by no setting at all, whatever the locale of the machine the tests run on
    if (language == "en")
        for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(v);
    else if (!language.empty()) {
        gfw_make_dirs(ggfw_settings.user_root);
        // The language is written into the user's own ini by pointing the config at it for a
        // moment, then clearing the override.
        gfw_config::override_config_file(ggfw_settings.user_ini_path());
        gfw_config::set_string("system", "language", language);
        gfw_config::override_config_file("");
    }
    ggfw_string_mgr.clear();
    ggfw_string_mgr.init("lang.ini");
    display = new GfwDisplayHeadless;
    ggfw_display = display;
    display->open(800, 600, 2, false);
    display->loadFonts();
    gcn::Widget::setGlobalFont(display->getDefaultFont());
    zef_klang_starten();
    ggfw_menu_handler.reset();
    if (register_screens) {
        zef_register_screens();
        ggfw_menu_handler.callMenu(ZEF_HAUPTMENUE);
    }
    // null_loop is a member, so it outlives loop, which the destructor deletes first.
    loop = new GfwGameLoop(&ggfw_menu_handler, &null_loop);
    // With manual ticks, game logic runs only for the ticks added through addPendingTicks, as
    // frame does.
    loop->setManualTicks(true);
    loop->init();
    gfw_config::pop_config_state();
    loop->setup();
}

ZefHeadless::~ZefHeadless()
{
    delete loop;
    ggfw_menu_handler.reset();
    delete display;
    ggfw_display = nullptr;
    gcn::Widget::setGlobalFont(nullptr);
    gfw_clock_drive(false);
    gfw_config::reset();
    // each run leaves nothing behind in /tmp
    std::error_code fehler;
    // Only a folder under /tmp/ is removed.
    if (user_dir.rfind("/tmp/", 0) == 0) std::filesystem::remove_all(user_dir, fehler);
}

void ZefHeadless::frame()
{
    GfwGameLoop::addPendingTicks(1);
    int fps = loop->normal_fps > 0 ? loop->normal_fps : 60;
    // Integer division: at 60 fps each frame adds 16 ms, so 60 frames move the clock 960 ms.
    gfw_clock_advance_ms(1000 / fps);
    loop->step();
}

void ZefHeadless::frames(int n)
{
    for (int i = 0; i < n; ++i) frame();
}

void ZefHeadless::key(int value, bool shift)
{
    // Press and release are both queued and handled in the next frame.
    display->input().pushKey(value, true, shift);
    display->input().pushKey(value, false, shift);
}

void ZefHeadless::click(int x, int y, int button)
{
    // The pointer moves first, so the widget under it sees the press.
    display->input().pushMouse(x, y, gcn::MouseInput::EMPTY, gcn::MouseInput::MOVED);
    display->input().pushMouse(x, y, button, gcn::MouseInput::PRESSED);
    display->input().pushMouse(x, y, button, gcn::MouseInput::RELEASED);
}

void zef_klick_auf(ZefHeadless& h, const gcn::Widget& w)
{
    int x, y;
    w.getAbsolutePosition(x, y);
    // A widget at (100,50) sized 80x20 is clicked at (140,60).
    h.click(x + w.getWidth() / 2, y + w.getHeight() / 2);
}

bool ZefHeadless::savePng(const std::string& path)
{
    // a test or tool may have changed the screen by direct calls, which no input told the loop
    loop->drawNow();
    return gfw_save_bitmap(path, display->getShown());
}

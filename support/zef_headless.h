#ifndef ZEF_HEADLESS_H
#define ZEF_HEADLESS_H

#include "gfw_display_headless.h"
#include "gfw_gameloop.h"
#include "gfw_menu.h"

#include <guichan/widget.hpp>
#include <guichan/widgets/container.hpp>

#include <string>

// The whole game without a window: real loop, menu handler, screens and dialogs,
// a driven clock and scripted input. One per test; it owns a fresh user folder.
class ZefHeadless {
public:
    // run_dir holds zef.ini and data/; language "en" unless given, "" for what the
    // settings and the locale choose. user_ini, when given, is the user's own settings
    // file as the start finds it.
    explicit ZefHeadless(const std::string& run_dir, const std::string& language = "en", bool register_screens = true,
                         const std::string& user_ini = "");
    ~ZefHeadless();

    // One loop iteration with one logic tick pending; the clock moves by one tick.
    void frame();
    void frames(int n);
    // A key pressed and released within one frame; with shift, as Shift+key.
    void key(int value, bool shift = false);
    // A key held down over frames: its press (again for each repeat), later its release.
    void keyDown(int value) { display->input().pushKey(value, true); }
    void keyUp(int value) { display->input().pushKey(value, false); }
    void click(int x, int y, int button = 1);
    bool savePng(const std::string& path);

    GfwDisplayHeadless* display = nullptr;
    GfwGameLoop* loop = nullptr;
    std::string user_dir;

private:
    GfwNullLoop null_loop;
};

// A plain screen with nothing on it, under the dialogs and games of framework tests.
class ZefLeerMenue : public GfwSubMenuIfc, public gcn::Container {
public:
    ZefLeerMenue()
    {
        setSize(800, 600);
        setOpaque(true);
    }
    gcn::Widget* getTopWidget() override { return this; }
};

// A click in the middle of a widget, where it stands on the screen now.
void zef_klick_auf(ZefHeadless& h, const gcn::Widget& w);

// A fresh empty folder under /tmp.
std::string zef_temp_dir(const std::string& tag);

#endif

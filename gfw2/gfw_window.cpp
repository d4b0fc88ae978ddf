/*
 * Turns the [gfwk] window settings into a window the display can show, and keeps the player's
 * choice. Reading and storing both point gfw_config at the user ini for their calls and end that
 * with the same call before returning. A setting is read, passed through gfw_window_fit to suit
 * the desktop, then shown by gfw_window_choose, which stores it only once the display has taken
 * it. The full-screen toggle starts from what the display shows, so the window size survives a
 * round trip through full screen.
 */
#include "gfw_window.h"

#include "gfw_display.h"
#include "gfw_error.h"
#include "gfw_ini.h"
#include "gfw_settings.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// Smaller, and a child cannot read the texts; larger, and the X server refuses the window
// or the frame buffer takes more memory than a family computer has.
const int MIN_W = 320, MIN_H = 240, MAX_W = 7680, MAX_H = 4320;
}

// Parses two whole numbers and rejects anything else. For "1280 720", the first strtol stops at
// the space and the second skips it and reads 720. "1280x720" fails because the second parse finds
// no digits at "x720". On false, w and h are left as they were, so the caller keeps its defaults.
bool gfw_read_size(const std::string& text, int& w, int& h)
{
    const char* p = text.c_str();
    char* end = nullptr;
    long a = strtol(p, &end, 10);
    if (end == p) return false;
    p = end;
    long b = strtol(p, &end, 10);
    // Both ranges are checked before anything is written, so a half-valid size such as "1280 100"
    // changes neither value.
    if (end == p || a < MIN_W || a > MAX_W || b < MIN_H || b > MAX_H) return false;
    while (*end == ' ' || *end == '\t') ++end;
    // Trailing spaces and tabs are allowed; any other character, as in "1280 720 1", rejects the
    // text.
    if (*end != '\0') return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

void gfw_log_bad_size(const char* key, const std::string& text, int w, int h)
{
    gfw_debug(0, 0, "setting [gfwk] %s = %s is not a width from %d to %d and a height from %d to %d; %d %d is used", key,
              gfw_log_text(text).c_str(), MIN_W, MAX_W, MIN_H, MAX_H, w, h);
}

GfwWindowSetting gfw_window_setting_read(int frame_w, int frame_h)
{
    GfwWindowSetting s{frame_w, frame_h, false};
    gfw_config::override_config_file(ggfw_settings.user_ini_path());
    // Without the key the frame's size stands and nothing is logged; a key that does not parse is
    // logged with the frame's size, which s still holds.
    if (gfw_config::has_key("gfwk", "window_size")) {
        const std::string text = gfw_config::get_string("gfwk", "window_size", "");
        if (!gfw_read_size(text, s.width, s.height)) gfw_log_bad_size("window_size", text, s.width, s.height);
    }
    // full screen was window mode 0 before it had a key of its own
    const int old_full = gfw_config::get_int("gfwk", "window_mode", 1) == 0 ? 1 : 0;
    if (gfw_config::has_key("gfwk", "fullscreen")) {
        const std::string text = gfw_config::get_string("gfwk", "fullscreen", "");
        // Only the exact texts "0" and "1" count; " 1" or "yes" fall back to the old key and are
        // logged.
        if (text == "0" || text == "1")
            s.fullscreen = text == "1";
        else {
            s.fullscreen = old_full;
            gfw_debug(0, 0, "setting [gfwk] fullscreen = %s is neither 0 nor 1; %d is used", gfw_log_text(text).c_str(), old_full);
        }
    } else {
        s.fullscreen = old_full;
    }
    gfw_config::override_config_file("");
    return s;
}

void gfw_window_setting_store(const GfwWindowSetting& s)
{
    gfw_config::override_config_file(ggfw_settings.user_ini_path());
    // Written in the form gfw_read_size reads back. Because fullscreen is always written, the old
    // window_mode key no longer decides after the first store.
    gfw_config::set_string("gfwk", "window_size", std::to_string(s.width) + " " + std::to_string(s.height));
    gfw_config::set_int("gfwk", "fullscreen", s.fullscreen ? 1 : 0);
    gfw_config::override_config_file("");
}

std::vector<std::pair<int, int>> gfw_window_sizes(int frame_w, int frame_h)
{
    // For a 640x480 frame: 640x480, 960x720 and 1280x960. Odd sizes are rounded down, so 321
    // becomes 481 at 1.5 times.
    return {{frame_w, frame_h}, {frame_w * 3 / 2, frame_h * 3 / 2}, {frame_w * 2, frame_h * 2}};
}

bool gfw_window_fits(int w, int h, int desk_w, int desk_h)
{
    return desk_w <= 0 || desk_h <= 0 || (w <= desk_w && h <= desk_h);
}

GfwWindowSetting gfw_window_fit(const GfwWindowSetting& wanted, int frame_w, int frame_h, int desk_w, int desk_h)
{
    GfwWindowSetting s = wanted;
    if (s.width <= 0 || s.height <= 0) {
        s.width = frame_w;
        s.height = frame_h;
    }
    // Full screen needs a known desktop size; the window kept in s is what gets shown instead.
    if (s.fullscreen && (desk_w <= 0 || desk_h <= 0)) {
        gfw_debug(0, 0, "the desktop's size is not known; a window is shown instead of the full screen");
        s.fullscreen = false;
    }
    // full screen keeps the window it goes back to, which is fitted when it is shown
    if (s.fullscreen || gfw_window_fits(s.width, s.height, desk_w, desk_h)) return s;
    // the largest offered size that fits; the frame's own when none does
    int w = frame_w, h = frame_h;
    // For a 640x480 frame, a wanted 1920x1080 and a 1366x768 desktop: 960x720 fits and beats
    // 640x480, while 1280x960 is too tall, so 960x720 is used. The strict comparison means the
    // frame's own size, starting as w and h, is never replaced by an entry of equal area.
    for (const auto& [sw, sh] : gfw_window_sizes(frame_w, frame_h))
        if (gfw_window_fits(sw, sh, desk_w, desk_h) && sw * sh > w * h) {
            w = sw;
            h = sh;
        }
    gfw_debug(0, 0, "a window of %dx%d does not fit the desktop of %dx%d; %dx%d is used", s.width, s.height, desk_w, desk_h, w, h);
    s.width = w;
    s.height = h;
    return s;
}

bool gfw_window_choose(const GfwWindowSetting& setting)
{
    if (!ggfw_display) return false;
    // A display that returns false here goes to the assertion handler.
    if (!ggfw_display->showWindow(setting)) gfw_assert_fail(__FILE__, __LINE__, "Unable to set graphics mode");
    // what the display refused is not kept: the next start would only be refused again
    if (ggfw_display->windowRefused()) return false;
    // Stores the setting as asked for, not as read back from the display.
    gfw_window_setting_store(setting);
    if (setting.fullscreen)
        gfw_debug(0, 0, "window: full screen (a window of %dx%d after it)", setting.width, setting.height);
    else
        gfw_debug(0, 0, "window: %dx%d", setting.width, setting.height);
    return true;
}

void gfw_window_toggle_fullscreen()
{
    if (!ggfw_display) return;
    // Flips only the full-screen flag on what is shown. Going through gfw_window_choose also
    // stores the new state.
    GfwWindowSetting s = ggfw_display->windowShown();
    s.fullscreen = !s.fullscreen;
    gfw_window_choose(s);
}

#ifndef GFW_WINDOW_H
#define GFW_WINDOW_H

// How the game is shown: in a window of some size, or on the whole desktop. The game
// always draws its frame at one size; the display scales it to what is chosen here.
// The choice lives in the user ini: [gfwk] window_size = "width height" and
// fullscreen = 0 or 1 (without that key, window_mode = 0 means full screen).

#include <string>
#include <utility>
#include <vector>

struct GfwWindowSetting {
    int width = 0;    // the window when not full screen; 0 is the size of the frame
    int height = 0;
    bool fullscreen = false;
    bool operator==(const GfwWindowSetting& o) const
    {
        return width == o.width && height == o.height && fullscreen == o.fullscreen;
    }
};

// "width height" from 320 x 240 to 7680 x 4320; false for anything else.
bool gfw_read_size(const std::string& text, int& w, int& h);
// The log line for a size setting that cannot be used, and the size used instead.
void gfw_log_bad_size(const char* key, const std::string& text, int w, int h);

// The setting in the user ini, then the program ini; a value that cannot be used is
// logged and the default taken.
GfwWindowSetting gfw_window_setting_read(int frame_w, int frame_h);
// Writes the setting to the user ini.
void gfw_window_setting_store(const GfwWindowSetting& setting);

// The window sizes a player can choose: the frame at 1, 1.5 and 2 times.
std::vector<std::pair<int, int>> gfw_window_sizes(int frame_w, int frame_h);
// A size fits a desktop of desk_w x desk_h (0 x 0: a desktop of unknown size, where all fit).
bool gfw_window_fits(int w, int h, int desk_w, int desk_h);
// What can be shown of a setting on that desktop: a window that does not fit becomes
// the largest offered size that does (the frame's size when none does), with a log line.
GfwWindowSetting gfw_window_fit(const GfwWindowSetting& wanted, int frame_w, int frame_h, int desk_w, int desk_h);

// Shows the game as the setting says and stores it; false, with a log line, when the
// display cannot (it then shows what it could).
bool gfw_window_choose(const GfwWindowSetting& setting);
// F11: full screen, or back to the window it came from.
void gfw_window_toggle_fullscreen();

#endif

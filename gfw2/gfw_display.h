#ifndef GFW_DISPLAY_H
#define GFW_DISPLAY_H

#include "gfw_scale.h"
#include "gfw_window.h"

#include <allegro.h>
#include <guichan/font.hpp>
#include <guichan/gui.hpp>
#include <guichan/widget.hpp>

#include <string>

class GfwSoundBackendIfc;

class GfwDisplayIfc {
public:
    virtual ~GfwDisplayIfc();
    virtual void open(int width, int height, int window_mode, bool no_key_repeat) = 0;
    virtual void attachGui(gcn::Gui& gui) = 0;
    // A TrueType font at the given pixel size; the same engine for every display.
    virtual gcn::Font* createFont(const std::string& path, int width, int height);
    virtual const char* getName() = 0;
    // The frame the game draws, whatever size the window has.
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;
    virtual void present() = 0;
    // False when no picture was written; nothing is left at path then.
    virtual bool saveScreenshot(const std::string& path) = 0;
    // The frame the GUI draws into.
    virtual BITMAP* getBuffer() = 0;
    // Where this display's sound goes: the library's mixer beside a window, a recorder headless.
    virtual GfwSoundBackendIfc* soundBackend() = 0;

    gcn::Font* getDefaultFont() const { return default_font; }
    gcn::Font* getSystemFont() const { return system_font; }
    gcn::Font* getOverlayFont() const { return overlay_font; }
    // Large digits for the tasks of the games; the default font when none is configured.
    gcn::Font* getBigFont() const { return big_font ? big_font : default_font; }
    // Between the default and the large font, for numbers that must stay readable in rows.
    gcn::Font* getMiddleFont() const { return middle_font ? middle_font : default_font; }
    // Below the default font, for short words on small tiles; the default font when none is configured.
    gcn::Font* getSmallFont() const { return small_font ? small_font : default_font; }
    // Reads the fonts of [gfwk_fonts] from the current configuration.
    void loadFonts();

    // Shows the frame in a window of the setting's size or on the whole desktop, as far
    // as the desktop has room (gfw_window_fit). Before open it only says how open shows
    // the frame. When the display refuses, it says so in the log and shows the frame at
    // its own size; false when not even that can be shown.
    virtual bool showWindow(const GfwWindowSetting& setting)
    {
        wanted = setting;
        return true;
    }
    // The desktop's size; 0 x 0 when it is not known.
    virtual void desktopSize(int& w, int& h) { w = h = 0; }
    // What was asked for last, and what is shown now (sizes as numbers).
    const GfwWindowSetting& windowWanted() const { return wanted; }
    const GfwWindowSetting& windowShown() const { return shown_window; }
    // The display refused the last setting and shows the frame at its own size.
    bool windowRefused() const { return window_refused; }
    // Where the frame lies in the window.
    const GfwScale& scale() const { return scaler; }

protected:
    gcn::Font* default_font = nullptr;
    gcn::Font* system_font = nullptr;
    gcn::Font* overlay_font = nullptr;
    gcn::Font* big_font = nullptr;
    gcn::Font* middle_font = nullptr;
    gcn::Font* small_font = nullptr;
    // Fits the setting to the desktop and shows it through applyWindow; on a refusal
    // the frame at its own size. False when not even that can be shown.
    bool fitWindow(const GfwWindowSetting& setting);
    // The display's own part: a window (or the desktop) of out_w x out_h.
    virtual bool applyWindow(int out_w, int out_h, bool fullscreen) = 0;

    int frame_w = 0, frame_h = 0;
    GfwWindowSetting wanted;
    GfwWindowSetting shown_window;
    bool window_refused = false;
    GfwScale scaler;
};

extern GfwDisplayIfc* ggfw_display;

// What the configuration asks of the display. A value that cannot be used is logged
// and the default taken, so a mistyped setting never stops the start.
struct GfwDisplayChoice {
    int width = 800;
    int height = 600;
    int window_mode = 1;
    std::string render = "dx";
    bool no_key_repeat = false;
};
GfwDisplayChoice gfw_display_choice();
// Chooses and opens the display named by the configuration.
void gfw_display_open();
// Registers the PNG and JPEG codecs with Allegro.
void gfw_register_picture_codecs();
// Saves a bitmap by extension (png, jpg, bmp...), complete or not at all; false on failure.
bool gfw_save_bitmap(const std::string& path, BITMAP* bmp);

#endif

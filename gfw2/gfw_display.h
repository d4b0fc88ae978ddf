#ifndef GFW_DISPLAY_H
#define GFW_DISPLAY_H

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
    // Reads the fonts of [gfwk_fonts] from the current configuration.
    void loadFonts();

protected:
    gcn::Font* default_font = nullptr;
    gcn::Font* system_font = nullptr;
    gcn::Font* overlay_font = nullptr;
    gcn::Font* big_font = nullptr;
    gcn::Font* middle_font = nullptr;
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

#ifndef GFW_DISPLAY_ALLEGRO_H
#define GFW_DISPLAY_ALLEGRO_H

#include "gfw_display.h"
#include "gfw_sound_allegro.h"
#include "gui/gfw_graphics.h"
#include "gui/gfw_input.h"

// Software renderer: the GUI draws into a memory buffer that is copied to the window.
class GfwDisplayAllegro : public GfwDisplayIfc {
public:
    ~GfwDisplayAllegro() override;
    void open(int width, int height, int window_mode, bool no_key_repeat) override;
    // As open, but false instead of stopping the program when no window can be made.
    bool tryOpen(int width, int height, int window_mode, bool no_key_repeat);
    void attachGui(gcn::Gui& gui) override;
    const char* getName() override { return "Allegro"; }
    int getWidth() override { return buffer ? frame_w : 0; }
    int getHeight() override { return buffer ? frame_h : 0; }
    void present() override;
    bool showWindow(const GfwWindowSetting& setting) override;
    void desktopSize(int& w, int& h) override;
    bool saveScreenshot(const std::string& path) override;
    BITMAP* getBuffer() override { return buffer; }
    GfwSoundBackendIfc* soundBackend() override { return &sound; }

protected:
    // Steps shared with the OpenGL display.
    bool startLibrary();   // false when the library cannot start (no display)
    void setSwitchMode(int window_mode);
    void createGuiObjects(bool no_key_repeat);
    void drawPointer();
    // The library's mode for a window of w x h at the desktop's colour depth.
    virtual bool setMode(int w, int h);
    bool applyWindow(int out_w, int out_h, bool fullscreen) override;

    int switch_mode = 1;   // window mode 1 pauses without the focus, 2 plays on
    bool mode_set = false;
    BITMAP* buffer = nullptr;
    gcn::AlphaImageLoader* image_loader = nullptr;
    gcn::AlphaGraphics* graphics = nullptr;
    gcn::AllegroInputRepeat* input = nullptr;
    GfwSoundAllegro sound;
};

// A small window of its own with a text and one button, shown until the button, Enter,
// Escape or the window's close button is pressed; for the one message that comes
// before the game's window (a second copy is refused). Needs the fonts of the current
// configuration and the texts; false when no window can be opened.
bool gfw_message_window(const std::string& title, const std::string& text, const std::string& button);

#endif

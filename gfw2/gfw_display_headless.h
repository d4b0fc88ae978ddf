#ifndef GFW_DISPLAY_HEADLESS_H
#define GFW_DISPLAY_HEADLESS_H

#include "gfw_display.h"
#include "gfw_sound.h"
#include "gui/gfw_graphics.h"

#include <guichan/input.hpp>
#include <guichan/keyinput.hpp>
#include <guichan/mouseinput.hpp>

#include <queue>

// Input events that a test or tool queues up; mouse positions in the window.
class GfwQueueInput : public gcn::Input {
public:
    bool isKeyQueueEmpty() override { return keys.empty(); }
    gcn::KeyInput dequeueKeyInput() override;
    bool isMouseQueueEmpty() override { return mice.empty(); }
    gcn::MouseInput dequeueMouseInput() override;
    void _pollInput() override {}

    void pushKey(int value, bool pressed, bool shift = false);
    void pushMouse(int x, int y, int button, unsigned type);
    void setMouseScale(const GfwScale* scale) { mouse_scale = scale; }

private:
    const GfwScale* mouse_scale = nullptr;
    std::queue<gcn::KeyInput> keys;
    std::queue<gcn::MouseInput> mice;
    unsigned time = 0;
};

// Draws into memory and takes its input from a queue that a test fills: the real
// loop, screens and dialogs run without a window.
class GfwDisplayHeadless : public GfwDisplayIfc {
public:
    ~GfwDisplayHeadless() override;
    void open(int width, int height, int window_mode, bool no_key_repeat) override;
    void attachGui(gcn::Gui& gui) override;
    const char* getName() override { return "Headless"; }
    int getWidth() override { return buffer ? buffer->w : 0; }
    int getHeight() override { return buffer ? buffer->h : 0; }
    void present() override;
    bool showWindow(const GfwWindowSetting& setting) override;
    void desktopSize(int& w, int& h) override;
    bool saveScreenshot(const std::string& path) override;
    BITMAP* getBuffer() override { return buffer; }
    GfwSoundBackendIfc* soundBackend() override { return &recorder; }
    GfwSoundRecorder& soundRecorder() { return recorder; }

    GfwQueueInput& input() { return *queue_input; }
    // The last presented frame, as the window shows it.
    BITMAP* getShown() { return shown; }
    // The desktop a window or the full screen is fitted to (1920 x 1080 unless set).
    void setDesktop(int w, int h);
    // Windows wider or taller than this are refused, as a display short of memory does.
    void refuseLargerThan(int w, int h)
    {
        refuse_w = w;
        refuse_h = h;
    }
    int framesPresented() const { return frames; }
    // Loads the fonts named in a configuration-free way (tests).
    void setFonts(gcn::Font* def, gcn::Font* sys, gcn::Font* overlay);

private:
    bool applyWindow(int out_w, int out_h, bool fullscreen) override;
    BITMAP* buffer = nullptr;
    BITMAP* shown = nullptr;
    int desk_w = 1920, desk_h = 1080;
    int refuse_w = 1 << 30, refuse_h = 1 << 30;
    gcn::AlphaImageLoader* image_loader = nullptr;
    gcn::AlphaGraphics* graphics = nullptr;
    GfwQueueInput* queue_input = nullptr;
    int frames = 0;
    GfwSoundRecorder recorder;
};

// Starts Allegro without a system driver, as far as headless drawing needs it.
void gfw_headless_allegro_init();

#endif

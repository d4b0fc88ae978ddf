#include "gfw_display_allegro.h"

#include "gfw_dialog.h"
#include "gfw_error.h"
#include "gfw_platform.h"
#include "gfw_settings.h"
#include "gfw_sound.h"

#include <guichan/gui.hpp>
#include <guichan/image.hpp>
#include <guichan/keylistener.hpp>
#include <guichan/widgets/container.hpp>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <pthread.h>

extern void (*gfw_message_box_hook)(const char*);

// Allegro's X driver exports this but declares it in no header. Without it a picture
// waits in Xlib's buffer until the driver's own thread flushes, up to 10 ms later; it
// sends the buffer and waits until the server has it (nothing when there is no X
// connection).
extern "C" void _xwin_flush_buffers(void);

static void allegro_box(const char* msg) { allegro_message("%s\n", msg); }

GfwDisplayAllegro::~GfwDisplayAllegro()
{
    ggfw_sound.release(&sound);
    if (input) {
        gfw_mouse_recording(false);
        gfw_keys_wake_loop(false);
    }
    if (buffer) destroy_bitmap(buffer);
    if (gcn::Image::getImageLoader() == image_loader) gcn::Image::setImageLoader(nullptr);
    delete image_loader;
    delete graphics;
    delete input;
}

bool GfwDisplayAllegro::startLibrary()
{
    // main starts Allegro without a system driver; the window needs the real one
    if (system_driver && system_driver->id == SYSTEM_NONE) allegro_exit();
    // The library's handlers shut it down inside the signal handler, which can hang or
    // abort; ours only ask the game to end. A signal that comes while the library starts
    // (its window shows already) waits until ours are in place.
    sigset_t ende, vorher;
    sigemptyset(&ende);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&ende, s);
    pthread_sigmask(SIG_BLOCK, &ende, &vorher);
    // the system may refuse for a moment (EAGAIN, seen on busy machines): try again shortly
    int versuch = 0;
    while (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0) {
        gfw_debug(0, 0, "cannot start the graphics library (try %d): %s errno %d", versuch + 1, allegro_error, errno);
        // no display to talk to: nothing else of the library may be started
        if (++versuch == 3) {
            pthread_sigmask(SIG_SETMASK, &vorher, nullptr);
            return false;
        }
        gfw_sleep_ms(200);
    }
    install_timer();
    install_mouse();
    install_keyboard();
    gfw_message_box_hook = allegro_box;
    gfw_install_quit_signals();
    pthread_sigmask(SIG_SETMASK, &vorher, nullptr);
    gfw_watch_display_server();
    return true;
}

void GfwDisplayAllegro::setSwitchMode(int window_mode)
{
    if (window_mode == 2) set_display_switch_mode(SWITCH_BACKGROUND);
    else if (window_mode == 1) set_display_switch_mode(SWITCH_PAUSE);
}

void GfwDisplayAllegro::createGuiObjects(bool no_key_repeat)
{
    // the GUI always draws 32-bit with alpha; the copy to the window converts
    set_color_depth(32);
    buffer = create_bitmap(frame_w, frame_h);
    if (!buffer) gfw_assert_fail(__FILE__, __LINE__, "unable to create screen buffer");
    clear_to_color(buffer, makecol(0, 0, 0));
    enable_hardware_cursor();
    image_loader = new gcn::AlphaImageLoader;
    gcn::Image::setImageLoader(image_loader);
    graphics = new gcn::AlphaGraphics;
    graphics->setTarget(buffer);
    input = new gcn::AllegroInputRepeat;
    input->setDropKeyRepeat(no_key_repeat);
    input->setRecordedMouse(true);
    input->setMouseScale(&scaler);
    gfw_mouse_recording(true);
    gfw_keys_wake_loop(true);
}

void GfwDisplayAllegro::open(int width, int height, int window_mode, bool no_key_repeat)
{
    if (!tryOpen(width, height, window_mode, no_key_repeat)) gfw_assert_fail(__FILE__, __LINE__, "Unable to set graphics mode");
}

bool GfwDisplayAllegro::tryOpen(int width, int height, int mode, bool no_key_repeat)
{
    if (!startLibrary()) return false;
    switch_mode = mode;
    frame_w = width;
    frame_h = height;
    if (!fitWindow(wanted)) return false;
    createGuiObjects(no_key_repeat);
    return true;
}

bool GfwDisplayAllegro::setMode(int w, int h)
{
    int depth = desktop_color_depth();
    if (depth == 0) depth = 32;
    set_color_depth(depth);
    // full screen is a window as large as the desktop: the screen's own mode never changes
    return set_gfx_mode(GFX_AUTODETECT_WINDOWED, w, h, 0, 0) == 0;
}

bool GfwDisplayAllegro::applyWindow(int out_w, int out_h, bool fullscreen)
{
    if (mode_set && shown_window.fullscreen && !fullscreen) gfw_window_fullscreen_hint(false);
    mode_set = setMode(out_w, out_h);
    set_color_depth(32);
    if (!mode_set) return false;
    if (fullscreen) gfw_window_fullscreen_hint(true);
    setSwitchMode(switch_mode);
    clear_to_color(screen, makecol(0, 0, 0));
    return true;
}

bool GfwDisplayAllegro::showWindow(const GfwWindowSetting& setting)
{
    wanted = setting;
    // before open, open shows it
    return !mode_set || fitWindow(setting);
}

void GfwDisplayAllegro::desktopSize(int& w, int& h)
{
    if (get_desktop_resolution(&w, &h) != 0) w = h = 0;
}

namespace {
volatile int message_window_closed = 0;
void message_window_close() { message_window_closed = 1; }

// Keys go to the dialog as the game loop hands them to its dialogs.
struct DialogKeys : gcn::KeyListener {
    GfwDialogBase* dialog;
    explicit DialogKeys(GfwDialogBase* d) : dialog(d) {}
    void keyPressed(gcn::KeyEvent& event) override { dialog->keyPressed(event); }
};
}

bool gfw_message_window(const std::string& title, const std::string& text, const std::string& button)
{
    GfwDisplayAllegro display;
    if (!display.tryOpen(520, 220, 1, false)) return false;
    GfwDisplayIfc* before = ggfw_display;
    ggfw_display = &display;
    display.loadFonts();
    gcn::Widget::setGlobalFont(display.getDefaultFont());
    set_window_title(title.c_str());
    message_window_closed = 0;
    set_close_button_callback(message_window_close);
    {
        gcn::Gui gui;
        display.attachGui(gui);
        GfwDialog dialog(nullptr, text.c_str(), button.c_str());
        gcn::Container top;   // goes before the dialog it holds
        top.setSize(display.getWidth(), display.getHeight());
        top.setBaseColor(ggfw_settings.back_color);
        top.setOpaque(true);
        top.add(&dialog.getWindow());
        gui.setTop(&top);
        DialogKeys keys(&dialog);
        gui.addGlobalKeyListener(&keys);
        while (!dialog.isFinished() && !message_window_closed && !gfw_quit_requested()) {
            gui.logic();
            gui.draw();
            display.present();
            rest(20);
        }
        gui.removeGlobalKeyListener(&keys);
        gui.setTop(nullptr);
    }
    set_close_button_callback(nullptr);
    gcn::Widget::setGlobalFont(nullptr);
    ggfw_display = before;
    return true;
}

void GfwDisplayAllegro::attachGui(gcn::Gui& gui)
{
    gui.setGraphics(graphics);
    gui.setInput(input);
}

void GfwDisplayAllegro::drawPointer()
{
    if (!mouse_on_screen() || !mouse_sprite) return;
    int x = mouse_x, y = mouse_y;
    scaler.toFrame(x, y);
    draw_sprite(buffer, mouse_sprite, x - mouse_x_focus, y - mouse_y_focus);
}

void GfwDisplayAllegro::present()
{
    // the loop presents only frames that changed, so every one goes to the window
    drawPointer();
    if (BITMAP* p = scaler.scaled(buffer))
        blit(p, screen, 0, 0, scaler.pictureX(), scaler.pictureY(), p->w, p->h);
    else
        blit(buffer, screen, 0, 0, 0, 0, frame_w, frame_h);
    // the loop draws only after a change: the child is waiting for this picture
    _xwin_flush_buffers();
}

bool GfwDisplayAllegro::saveScreenshot(const std::string& path)
{
    BITMAP* shot = create_bitmap_ex(32, SCREEN_W, SCREEN_H);
    if (!shot) return false;
    blit(screen, shot, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
    const bool ok = gfw_save_bitmap(path, shot);
    destroy_bitmap(shot);
    return ok;
}

/*
 * A display without a window. The GUI draws into a 32-bit buffer, and present copies that buffer,
 * scaled if needed, into the shown bitmap, which has the size of the window that would have been
 * made. The desktop size and a refusal limit are set from outside, so fitWindow's fit and fallback
 * run exactly as on screen. Input comes from two queues filled by pushKey and pushMouse, and mouse
 * positions are mapped to the frame like live input.
 */
#include "gfw_display_headless.h"

#include "gfw_error.h"
#include "gfw_sound.h"

#include <guichan/image.hpp>

#include <cerrno>
#include <cstdlib>

void gfw_headless_allegro_init()
{
    // A system driver is installed only if none is running yet. COLORCONV_TOTAL converts loaded
    // pictures to the 32-bit depth set here.
    if (!system_driver) install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(32);
    set_color_conversion(COLORCONV_TOTAL);
    gfw_register_picture_codecs();
}

GfwDisplayHeadless::~GfwDisplayHeadless()
{
    ggfw_sound.release(&recorder);
    if (buffer) destroy_bitmap(buffer);
    if (shown) destroy_bitmap(shown);
    if (gcn::Image::getImageLoader() == image_loader) gcn::Image::setImageLoader(nullptr);
    delete image_loader;
    delete graphics;
    delete queue_input;
}

// The window mode and the key-repeat flag play no part here.
void GfwDisplayHeadless::open(int width, int height, int, bool)
{
    gfw_headless_allegro_init();
    frame_w = width;
    frame_h = height;
    buffer = create_bitmap_ex(32, width, height);
    // The buffer must exist before fitWindow, because showWindow uses a null buffer to tell that
    // open has not run yet.
    if (!buffer || !fitWindow(wanted)) gfw_assert_fail(__FILE__, __LINE__, "unable to create screen buffer");
    clear_to_color(buffer, makecol32(0, 0, 0));
    image_loader = new gcn::AlphaImageLoader;
    gcn::Image::setImageLoader(image_loader);
    graphics = new gcn::AlphaGraphics;
    graphics->setTarget(buffer);
    queue_input = new GfwQueueInput;
    queue_input->setMouseScale(&scaler);
}

bool GfwDisplayHeadless::showWindow(const GfwWindowSetting& setting)
{
    wanted = setting;
    // Before open this only stores the setting, and open's fitWindow applies it.
    return !buffer || fitWindow(setting);
}

void GfwDisplayHeadless::desktopSize(int& w, int& h)
{
    w = desk_w;
    h = desk_h;
}

void GfwDisplayHeadless::setDesktop(int w, int h)
{
    desk_w = w;
    desk_h = h;
}

bool GfwDisplayHeadless::applyWindow(int out_w, int out_h, bool)
{
    // A size above either limit counts as refused, and fitWindow then falls back to the frame
    // size.
    if (out_w > refuse_w || out_h > refuse_h) return false;
    if (shown) destroy_bitmap(shown);
    // The shown bitmap is recreated at each accepted size and starts black, so bars around a
    // scaled picture stay black.
    shown = create_bitmap_ex(32, out_w, out_h);
    if (!shown) return false;
    clear_to_color(shown, makecol32(0, 0, 0));
    return true;
}

void GfwDisplayHeadless::attachGui(gcn::Gui& gui)
{
    gui.setGraphics(graphics);
    gui.setInput(queue_input);
}

void GfwDisplayHeadless::present()
{
    if (BITMAP* p = scaler.scaled(buffer))
        blit(p, shown, 0, 0, scaler.pictureX(), scaler.pictureY(), p->w, p->h);
    else
        blit(buffer, shown, 0, 0, 0, 0, buffer->w, buffer->h);
    // Counts each present call.
    ++frames;
}

// Saves the shown bitmap at window size, bars included, not the frame buffer.
bool GfwDisplayHeadless::saveScreenshot(const std::string& path) { return gfw_save_bitmap(path, shown); }

// Nothing here checks or frees fonts set earlier. The base destructor deletes these fonts,
// skipping system or overlay when it is the same pointer as a font deleted after it.
void GfwDisplayHeadless::setFonts(gcn::Font* def, gcn::Font* sys, gcn::Font* overlay)
{
    default_font = def;
    system_font = sys;
    overlay_font = overlay;
}

gcn::KeyInput GfwQueueInput::dequeueKeyInput()
{
    // Expects a non-empty queue; front on an empty std::queue is undefined.
    gcn::KeyInput k = keys.front();
    keys.pop();
    return k;
}

gcn::MouseInput GfwQueueInput::dequeueMouseInput()
{
    gcn::MouseInput m = mice.front();
    mice.pop();
    // Pushed positions are in window coordinates and are mapped to the frame here, when a scale
    // has been set.
    if (mouse_scale) {
        int x = m.getX(), y = m.getY();
        mouse_scale->toFrame(x, y);
        m.setX(x);
        m.setY(y);
    }
    return m;
}

void GfwQueueInput::pushKey(int value, bool pressed, bool shift)
{
    gcn::KeyInput k(gcn::Key(value), pressed ? gcn::KeyInput::PRESSED : gcn::KeyInput::RELEASED);
    k.setShiftPressed(shift);
    keys.push(k);
}

void GfwQueueInput::pushMouse(int x, int y, int button, unsigned type)
{
    // Each pushed mouse event is stamped 10 later than the one before, so events keep a fixed
    // spacing in time.
    gcn::MouseInput m(button, type, x, y, static_cast<int>(time += 10));
    mice.push(m);
}

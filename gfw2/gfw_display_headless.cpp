#include "gfw_display_headless.h"

#include "gfw_error.h"
#include "gfw_sound.h"

#include <guichan/image.hpp>

#include <cerrno>
#include <cstdlib>

void gfw_headless_allegro_init()
{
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

void GfwDisplayHeadless::open(int width, int height, int, bool)
{
    gfw_headless_allegro_init();
    buffer = create_bitmap_ex(32, width, height);
    shown = create_bitmap_ex(32, width, height);
    if (!buffer || !shown) gfw_assert_fail(__FILE__, __LINE__, "unable to create screen buffer");
    clear_to_color(buffer, makecol32(0, 0, 0));
    clear_to_color(shown, makecol32(0, 0, 0));
    image_loader = new gcn::AlphaImageLoader;
    gcn::Image::setImageLoader(image_loader);
    graphics = new gcn::AlphaGraphics;
    graphics->setTarget(buffer);
    queue_input = new GfwQueueInput;
}

void GfwDisplayHeadless::attachGui(gcn::Gui& gui)
{
    gui.setGraphics(graphics);
    gui.setInput(queue_input);
}

void GfwDisplayHeadless::present()
{
    blit(buffer, shown, 0, 0, 0, 0, buffer->w, buffer->h);
    ++frames;
}

bool GfwDisplayHeadless::saveScreenshot(const std::string& path) { return gfw_save_bitmap(path, shown); }

void GfwDisplayHeadless::setFonts(gcn::Font* def, gcn::Font* sys, gcn::Font* overlay)
{
    default_font = def;
    system_font = sys;
    overlay_font = overlay;
}

gcn::KeyInput GfwQueueInput::dequeueKeyInput()
{
    gcn::KeyInput k = keys.front();
    keys.pop();
    return k;
}

gcn::MouseInput GfwQueueInput::dequeueMouseInput()
{
    gcn::MouseInput m = mice.front();
    mice.pop();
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
    gcn::MouseInput m(button, type, x, y, static_cast<int>(time += 10));
    mice.push(m);
}

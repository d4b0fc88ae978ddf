/*
 * Runs the software display's frame buffer through an OpenGL window. open follows the same steps
 * as the software display, but installs AllegroGL between starting the library and fitting the
 * window, because setMode asks for an OpenGL mode. present copies the buffer to the screen each
 * frame and then flips.
 */
#include "gfw_display_agl.h"

#include "gfw_error.h"

#include <alleggl.h>

void GfwDisplayAgl::open(int width, int height, int window_mode, bool no_key_repeat)
{
    if (!startLibrary()) gfw_assert_fail(__FILE__, __LINE__, "Unable to set graphics mode");
    // Must come after the library has started and before fitWindow, whose applyWindow reaches
    // setMode below.
    install_allegro_gl();
    switch_mode = window_mode;
    frame_w = width;
    frame_h = height;
    if (!fitWindow(wanted)) gfw_assert_fail(__FILE__, __LINE__, "Unable to set graphics mode");
    createGuiObjects(no_key_repeat);
}

bool GfwDisplayAgl::setMode(int w, int h)
{
    int depth = desktop_color_depth();
    // A desktop depth of 0 means unknown and is taken as 32.
    if (depth == 0) depth = 32;
    set_color_depth(depth);
    allegro_gl_clear_settings();
    allegro_gl_set(AGL_COLOR_DEPTH, depth);
    allegro_gl_set(AGL_Z_DEPTH, 24);
    // full screen, too, is a window as large as the desktop
    allegro_gl_set(AGL_WINDOWED, TRUE);
    allegro_gl_set(AGL_DOUBLEBUFFER, 1);
    allegro_gl_set(AGL_RENDERMETHOD, 1);
    // Every listed setting is made mandatory, so a mode lacking one of them fails and set_gfx_mode
    // returns non-zero.
    allegro_gl_set(AGL_REQUIRE, AGL_COLOR_DEPTH | AGL_Z_DEPTH | AGL_WINDOWED | AGL_DOUBLEBUFFER | AGL_RENDERMETHOD);
    if (set_gfx_mode(GFX_OPENGL, w, h, 0, 0) != 0) return false;
    // Lets Allegro's own blit and clear functions draw on the OpenGL screen, as present does.
    allegro_gl_set_allegro_mode();
    return true;
}

void GfwDisplayAgl::present()
{
    drawPointer();
    // OpenGL shows its back buffer after the flip, so every frame is copied, bars and all
    if (BITMAP* p = scaler.scaled(buffer)) {
        clear_to_color(screen, makecol(0, 0, 0));
        blit(p, screen, 0, 0, scaler.pictureX(), scaler.pictureY(), p->w, p->h);
    } else if (graphics->getTarget() != screen) {
        blit(buffer, screen, 0, 0, 0, 0, frame_w, frame_h);
    }
    allegro_gl_flip();
}

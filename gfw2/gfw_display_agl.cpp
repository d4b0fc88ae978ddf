#include "gfw_display_agl.h"

#include "gfw_error.h"

#include <alleggl.h>

void GfwDisplayAgl::open(int width, int height, int window_mode, bool no_key_repeat)
{
    if (!startLibrary()) gfw_assert_fail(__FILE__, __LINE__, "Unable to set graphics mode");
    install_allegro_gl();
    int depth = desktop_color_depth();
    if (depth == 0) depth = 32;
    set_color_depth(depth);
    allegro_gl_clear_settings();
    allegro_gl_set(AGL_COLOR_DEPTH, depth);
    allegro_gl_set(AGL_Z_DEPTH, 24);
    allegro_gl_set(AGL_WINDOWED, window_mode != 0 ? TRUE : FALSE);
    allegro_gl_set(AGL_DOUBLEBUFFER, 1);
    allegro_gl_set(AGL_RENDERMETHOD, 1);
    allegro_gl_set(AGL_REQUIRE, AGL_COLOR_DEPTH | AGL_Z_DEPTH | AGL_WINDOWED | AGL_DOUBLEBUFFER | AGL_RENDERMETHOD);
    if (set_gfx_mode(GFX_OPENGL, width, height, 0, 0) != 0)
        gfw_assert_fail(__FILE__, __LINE__, "Unable to set graphics mode");
    setSwitchMode(window_mode);
    allegro_gl_set_allegro_mode();
    set_color_depth(32);
    createGuiObjects(no_key_repeat);
}

void GfwDisplayAgl::present()
{
    drawPointer();
    // OpenGL shows its back buffer after the flip, so every frame is copied
    if (graphics->getTarget() != screen) blit(buffer, screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
    allegro_gl_flip();
}

/*
 * Declares the OpenGL display, which reuses the software display's buffer, GUI objects and window
 * fitting and replaces open, setMode and present.
 */
#ifndef GFW_DISPLAY_AGL_H
#define GFW_DISPLAY_AGL_H

#include "gfw_display_allegro.h"

// The same frame buffer, presented through OpenGL.
class GfwDisplayAgl : public GfwDisplayAllegro {
public:
    void open(int width, int height, int window_mode, bool no_key_repeat) override;
    const char* getName() override { return "AllegroGL"; }
    void present() override;

protected:
    bool setMode(int w, int h) override;
};

#endif

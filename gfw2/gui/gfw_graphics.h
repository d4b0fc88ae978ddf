#ifndef GFW_GRAPHICS_H
#define GFW_GRAPHICS_H

#include <allegro.h>
#include <guichan/allegro/allegrographics.hpp>
#include <guichan/allegro/allegroimage.hpp>
#include <guichan/allegro/allegroimageloader.hpp>
#include <guichan/color.hpp>

#include <string>

namespace gcn {

// Draws 32-bit pictures through the alpha blender so transparent parts stay
// transparent on every background; everything else is the stock Allegro drawing.
class AlphaGraphics : public AllegroGraphics {
public:
    void drawImage(const Image* image, int srcX, int srcY, int dstX, int dstY, int width, int height) override;
    using AllegroGraphics::drawImage;
    // A plain bitmap at widget coordinates, blended when it has alpha.
    void drawBitmapAlpha(BITMAP* bitmap, int dstX, int dstY);
    // Fills with the current colour, blended when its alpha is below 255.
    void fillRectangle(const Rectangle& rectangle) override;
    // Circles in the current colour at widget coordinates, clipped like everything else.
    void fillCircle(int x, int y, int radius);
    void drawCircle(int x, int y, int radius);
    // A filled triangle in the current colour at widget coordinates (clock hands).
    void fillTriangle(int x1, int y1, int x2, int y2, int x3, int y3);
};

// Loads pictures as 32-bit bitmaps with alpha; finds a file whatever the case of its name.
class AlphaImageLoader : public AllegroImageLoader {
public:
    Image* load(const std::string& filename, bool convertToDisplayFormat = true) override;
};

// A picture blended once, when it loads, onto the plain colour it always stands on;
// drawing it is a copy.
class FlatImage : public AllegroImage {
public:
    explicit FlatImage(BITMAP* bitmap) : AllegroImage(bitmap, true) {}
};

}

// A picture for a place of one plain colour (a title on a screen's background),
// blended onto that colour once; null when no spelling of the name exists.
gcn::Image* gfw_load_flat_image(const std::string& path, const gcn::Color& background);

// A picture as a 32-bit bitmap with alpha; null when no spelling of the name exists.
BITMAP* gfw_load_bitmap(const std::string& path);
// Blends src onto dst at (x, y) respecting dst's clip rectangle.
void gfw_blit_alpha(BITMAP* src, BITMAP* dst, int x, int y);

#endif

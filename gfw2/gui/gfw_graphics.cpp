/*
 * Loads pictures as 32-bit Allegro bitmaps and draws them with alpha for the GUI. gfw_load_bitmap
 * finds the file, loads it unconverted and turns pictures of other depths into opaque 32-bit ones;
 * AlphaImageLoader and gfw_load_flat_image are built on it. AlphaGraphics::drawImage and
 * drawBitmapAlpha share the blend in gfw_blit_alpha, while a FlatImage, blended onto its
 * background when it loads, is only copied. The AlphaGraphics methods place their coordinates by
 * the offset at the top of the clip stack. With an empty stack drawImage throws and the circle,
 * triangle and bitmap calls draw nothing.
 */
#include "gfw_graphics.h"

#include "gfw_platform.h"

#include <guichan/allegro/allegroimage.hpp>
#include <guichan/exception.hpp>

BITMAP* gfw_load_bitmap(const std::string& path)
{
    std::string file = path;
    // Tries the path as given, then a case-insensitive match written into file.
    if (!gfw_exists(file) && !gfw_find_case_insensitive(path, file)) return nullptr;
    int old_conv = get_color_conversion();
    // Turning conversion off lets a 32-bit file keep its alpha. The old setting is restored
    // whatever the result.
    set_color_conversion(COLORCONV_NONE);
    BITMAP* bmp = load_bitmap(file.c_str(), nullptr);
    set_color_conversion(old_conv);
    if (!bmp || bitmap_color_depth(bmp) == 32) return bmp;
    // pictures without alpha become opaque 32-bit ones
    BITMAP* b32 = create_bitmap_ex(32, bmp->w, bmp->h);
    if (b32) {
        // Copying converts the colours into the 32-bit layout, and the top byte of every pixel is
        // then set so the picture is opaque.
        set_color_conversion(COLORCONV_TOTAL);
        blit(bmp, b32, 0, 0, 0, 0, bmp->w, bmp->h);
        for (int y = 0; y < b32->h; ++y) {
            uint32_t* row = reinterpret_cast<uint32_t*>(b32->line[y]);
            for (int x = 0; x < b32->w; ++x) row[x] |= 0xff000000u;
        }
        set_color_conversion(old_conv);
    }
    // If the 32-bit bitmap cannot be made, the original is still freed and null is returned.
    destroy_bitmap(bmp);
    return b32;
}

void gfw_blit_alpha(BITMAP* src, BITMAP* dst, int x, int y)
{
    if (!src || !dst) return;
    if (bitmap_color_depth(src) == 32 && bitmap_color_depth(dst) == 32 && is_memory_bitmap(dst)) {
        // straight alpha blend; faster than the generic blender and exact
        int x0 = std::max(x, dst->cl), x1 = std::min(x + src->w, dst->cr);
        int y0 = std::max(y, dst->ct), y1 = std::min(y + src->h, dst->cb);
        for (int yy = y0; yy < y1; ++yy) {
            const uint32_t* s = reinterpret_cast<const uint32_t*>(src->line[yy - y]) + (x0 - x);
            uint32_t* d = reinterpret_cast<uint32_t*>(dst->line[yy]) + x0;
            for (int xx = x0; xx < x1; ++xx, ++s, ++d) {
                // Alpha is the top byte. Fully transparent pixels are skipped and fully opaque
                // ones copied.
                uint32_t a = *s >> 24;
                if (a == 0) continue;
                if (a == 255) { *d = *s | 0xff000000u; continue; }
                uint32_t inv = 255 - a;
                // Red and blue share one multiply: a + inv = 255, so each product stays below
                // 65536 and cannot reach the other field. The shift divides by 256, so 255 over 0
                // at alpha 128 gives 32640 >> 8 = 127.
                uint32_t rb = (((*s & 0xff00ffu) * a + (*d & 0xff00ffu) * inv) >> 8) & 0xff00ffu;
                uint32_t g = (((*s & 0x00ff00u) * a + (*d & 0x00ff00u) * inv) >> 8) & 0x00ff00u;
                *d = 0xff000000u | rb | g;
            }
        }
        return;
    }
    // All other cases go through Allegro: the alpha blender for 32-bit sources, a masked sprite
    // otherwise.
    if (bitmap_color_depth(src) == 32) {
        set_alpha_blender();
        draw_trans_sprite(dst, src, x, y);
    } else {
        draw_sprite(dst, src, x, y);
    }
}

gcn::Image* gfw_load_flat_image(const std::string& path, const gcn::Color& background)
{
    BITMAP* bmp = gfw_load_bitmap(path);
    if (!bmp) return nullptr;
    const int r = background.r, g = background.g, b = background.b;
    for (int y = 0; y < bmp->h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(bmp->line[y]);
        for (int x = 0; x < bmp->w; ++x) {
            // the library's own order of the colours, which differs with and without a window
            const int p = static_cast<int>(row[x]), a = geta32(p), inv = 255 - a;
            // Each pixel becomes (pixel*a + background*(255-a))/255 and opaque: red 200 at alpha
            // 51 on a background red of 0 gives 40.
            row[x] = static_cast<uint32_t>(makeacol32((getr32(p) * a + r * inv) / 255, (getg32(p) * a + g * inv) / 255,
                                                      (getb32(p) * a + b * inv) / 255, 255));
        }
    }
    return new gcn::FlatImage(bmp);
}

namespace gcn {

void AlphaGraphics::drawImage(const Image* image, int srcX, int srcY, int dstX, int dstY, int width, int height)
{
    if (mClipStack.empty()) throw GCN_EXCEPTION("Clip stack is empty, perhaps you called a draw function outside of _beginDraw() and _endDraw()?");
    const AllegroImage* img = dynamic_cast<const AllegroImage*>(image);
    if (!img) throw GCN_EXCEPTION("Trying to draw an image of unknown format, must be an AllegroImage.");
    BITMAP* src = img->getBitmap();
    const ClipRectangle& top = mClipStack.top();
    if (dynamic_cast<const FlatImage*>(image)) {
        // blended when it loaded: a copy, clipped like everything else
        blit(src, mTarget, srcX, srcY, dstX + top.xOffset, dstY + top.yOffset, width, height);
        return;
    }
    // A request covering the whole picture is blended directly. gfw_blit_alpha sizes the copy by
    // the bitmap itself, so larger width and height do no harm.
    if (srcX == 0 && srcY == 0 && width >= src->w && height >= src->h) {
        gfw_blit_alpha(src, mTarget, dstX + top.xOffset, dstY + top.yOffset);
        return;
    }
    // Otherwise a sub-bitmap covers the requested part, shrunk to stay inside the picture, and is
    // destroyed after the blend.
    BITMAP* part = create_sub_bitmap(src, srcX, srcY, std::min(width, src->w - srcX), std::min(height, src->h - srcY));
    if (!part) return;
    gfw_blit_alpha(part, mTarget, dstX + top.xOffset, dstY + top.yOffset);
    destroy_bitmap(part);
}

void AlphaGraphics::drawBitmapAlpha(BITMAP* bitmap, int dstX, int dstY)
{
    if (mClipStack.empty() || !bitmap) return;
    const ClipRectangle& top = mClipStack.top();
    gfw_blit_alpha(bitmap, mTarget, dstX + top.xOffset, dstY + top.yOffset);
}

void AlphaGraphics::fillRectangle(const Rectangle& rectangle)
{
    const Color& c = getColor();
    // Opaque colours, or no clip area to offset by, use the library's own fill.
    if (c.a >= 255 || mClipStack.empty()) {
        AllegroGraphics::fillRectangle(rectangle);
        return;
    }
    const ClipRectangle& top = mClipStack.top();
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    // Translucent mode blends the colour at alpha c.a. solid_mode afterwards stops later drawing
    // from staying translucent.
    set_trans_blender(0, 0, 0, c.a);
    rectfill(mTarget, rectangle.x + top.xOffset, rectangle.y + top.yOffset,
             rectangle.x + rectangle.width - 1 + top.xOffset, rectangle.y + rectangle.height - 1 + top.yOffset,
             makecol(c.r, c.g, c.b));
    solid_mode();
}

Image* AlphaImageLoader::load(const std::string& filename, bool)
{
    BITMAP* bmp = gfw_load_bitmap(filename);
    // A missing file becomes a library exception that names it.
    if (!bmp) throw GCN_EXCEPTION(std::string("Unable to load: ") + filename);
    return new AllegroImage(bmp, true);
}


void AlphaGraphics::fillCircle(int x, int y, int radius)
{
    if (mClipStack.empty()) return;
    const ClipRectangle& top = mClipStack.top();
    circlefill(mTarget, x + top.xOffset, y + top.yOffset, radius, mAllegroColor);
}

void AlphaGraphics::drawCircle(int x, int y, int radius)
{
    if (mClipStack.empty()) return;
    const ClipRectangle& top = mClipStack.top();
    circle(mTarget, x + top.xOffset, y + top.yOffset, radius, mAllegroColor);
}

void AlphaGraphics::fillTriangle(int x1, int y1, int x2, int y2, int x3, int y3)
{
    if (mClipStack.empty()) return;
    const ClipRectangle& top = mClipStack.top();
    int dx = top.xOffset, dy = top.yOffset;
    triangle(mTarget, x1 + dx, y1 + dy, x2 + dx, y2 + dy, x3 + dx, y3 + dy, mAllegroColor);
}

}

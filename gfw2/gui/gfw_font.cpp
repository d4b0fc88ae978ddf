/*
 * Decodes and encodes UTF-8 and draws text through FreeType for the GUI library's Font interface.
 * Measuring, hit-testing and drawing all walk text through gfw_utf8_next, so an invalid byte
 * becomes the same single Latin-1 character everywhere. create sets up a FreeType library and face
 * and derives the line metrics. glyph renders each code point once into a cache that lasts as long
 * as the font. drawString blends the cached coverage into an Allegro target and, while
 * ggfw_drawn_texts is set, records each line and its inked pixels there.
 */
#include "gfw_font.h"

#include "gfw_graphics.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

// While a test points this at a list, drawString appends one entry per call and turns off its clip
// shortcuts, so every glyph of the line is measured.
std::vector<GfwDrawnText>* ggfw_drawn_texts = nullptr;

uint32_t gfw_utf8_next(const std::string& text, size_t& i)
{
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // 0xc2–0xdf promise one continuation byte, 0xe0–0xef two and 0xf0–0xf4 three. ASCII, stray
    // continuation bytes, 0xc0, 0xc1 and 0xf5 upward count as zero and are returned as their own
    // value.
    int extra = (c >= 0xc2 && c <= 0xdf) ? 1 : (c >= 0xe0 && c <= 0xef) ? 2 : (c >= 0xf0 && c <= 0xf4) ? 3 : 0;
    if (extra == 0) {
        ++i;
        return c;
    }
    // Keeps only the payload bits of the lead byte: mask 0x1f for one extra byte, 0x0f for two,
    // 0x07 for three.
    uint32_t code = c & (0x3f >> extra);
    for (int k = 1; k <= extra; ++k) {
        // A sequence cut short by the end of the string, or by a byte that is not 10xxxxxx,
        // consumes only the lead byte and returns it as Latin-1. The following bytes are then
        // decoded afresh.
        if (i + k >= text.size()) { ++i; return c; }
        unsigned char n = static_cast<unsigned char>(text[i + k]);
        if ((n & 0xc0) != 0x80) { ++i; return c; }
        code = (code << 6) | (n & 0x3f);
    }
    static const uint32_t min_code[4] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (0xe0 0x80 0x80 decodes to 0, below 0x800), values past Unicode and
    // UTF-16 surrogates, again falling back to one byte.
    if (code < min_code[extra] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) { ++i; return c; }
    // Example: 0xd0 0x91 gives (0x10 << 6) | 0x11 = 0x411, and i moves on by 2.
    i += extra + 1;
    return code;
}

bool gfw_utf8_valid(const std::string& text)
{
    size_t i = 0;
    while (i < text.size()) {
        size_t before = i;
        uint32_t code = gfw_utf8_next(text, i);
        // A well-formed sequence always uses more than one byte for codes of 0x80 and above, so a
        // high code from a single byte can only be the fallback.
        if (code >= 0x80 && i - before == 1) return false;
    }
    return true;
}

std::string gfw_utf8_encode(uint32_t c)
{
    std::string s;
    // Example: 0x411 has two bytes, 0xc0 | 0x10 = 0xd0 and 0x80 | 0x11 = 0x91.
    if (c < 0x80) s += static_cast<char>(c);
    else if (c < 0x800) { s += static_cast<char>(0xc0 | (c >> 6)); s += static_cast<char>(0x80 | (c & 0x3f)); }
    else if (c < 0x10000) {
        s += static_cast<char>(0xe0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        s += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        s += static_cast<char>(0xf0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        s += static_cast<char>(0x80 | (c & 0x3f));
    }
    return s;
}

namespace gcn {

TrueTypeFont* TrueTypeFont::create(const std::string& path, int width, int h)
{
    FT_Library lib;
    // Each font has its own FreeType library instance, and the destructor releases it together
    // with the face.
    if (FT_Init_FreeType(&lib) != 0) return nullptr;
    FT_Face f;
    if (FT_New_Face(lib, path.c_str(), 0, &f) != 0) {
        FT_Done_FreeType(lib);
        return nullptr;
    }
    if (FT_Set_Pixel_Sizes(f, static_cast<FT_UInt>(std::max(width, 1)), static_cast<FT_UInt>(std::max(h, 1))) != 0) {
        FT_Done_Face(f);
        FT_Done_FreeType(lib);
        return nullptr;
    }
    TrueTypeFont* font = new TrueTypeFont;
    font->library = lib;
    font->face = f;
    // The metrics are 26.6 fixed point, so adding 63 before the shift rounds up to whole pixels:
    // an ascender of 900 (14.06 px) gives 15. The descender is negative, so it is negated first.
    font->ascent = static_cast<int>((f->size->metrics.ascender + 63) >> 6);
    int descent = static_cast<int>((-f->size->metrics.descender + 63) >> 6);
    font->height = font->ascent + descent;
    font->pixel_size = std::max(h, 1);
    return font;
}

TrueTypeFont::~TrueTypeFont()
{
    FT_Done_Face(static_cast<FT_Face>(face));
    FT_Done_FreeType(static_cast<FT_Library>(library));
}

const TrueTypeFont::Glyph& TrueTypeFont::glyph(uint32_t code) const
{
    // std::map keeps its nodes in place on insertion, so returned references stay valid while
    // later glyphs are added.
    auto it = cache.find(code);
    if (it != cache.end()) return it->second;
    Glyph g;
    FT_Face f = static_cast<FT_Face>(face);
    FT_UInt index = FT_Get_Char_Index(f, code);
    // A printable code missing from the face falls back to U+FFFD. Codes below 0x20 keep index 0.
    if (index == 0 && code >= 0x20) index = FT_Get_Char_Index(f, 0xfffd);
    // On a failed load or render the empty glyph, with zero advance, is cached as well, so it is
    // not retried.
    if (FT_Load_Glyph(f, index, FT_LOAD_DEFAULT) == 0 && FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        const FT_Bitmap& b = f->glyph->bitmap;
        g.width = static_cast<int>(b.width);
        g.rows = static_cast<int>(b.rows);
        g.left = f->glyph->bitmap_left;
        g.top = f->glyph->bitmap_top;
        // Rounds to the nearest pixel: an advance of 600 (9.375 px) gives 9.
        g.advance = static_cast<int>((f->glyph->advance.x + 32) >> 6);
        g.coverage.resize(static_cast<size_t>(g.width) * g.rows);
        // Copies by pitch, because a FreeType row can be longer than the glyph width.
        for (int y = 0; y < g.rows; ++y)
            for (int x = 0; x < g.width; ++x) g.coverage[y * g.width + x] = b.buffer[y * b.pitch + x];
    }
    return cache.emplace(code, std::move(g)).first->second;
}

int TrueTypeFont::getWidth(const std::string& text) const
{
    // Sums the rounded advances exactly as drawString moves its pen, so measured and drawn widths
    // agree.
    int w = 0;
    size_t i = 0;
    while (i < text.size()) w += glyph(gfw_utf8_next(text, i)).advance;
    return w;
}

int TrueTypeFont::getHeight() const { return height; }

int TrueTypeFont::getStringIndexAt(const std::string& text, int x) const
{
    int w = 0;
    size_t i = 0;
    while (i < text.size()) {
        size_t start = i;
        int adv = glyph(gfw_utf8_next(text, i)).advance;
        // A click on the left half of a character puts the caret before it. Example: advances 10
        // and 10 and x = 14 fail 14 < 5, then pass 14 < 15, so the byte offset of the second
        // character is returned.
        if (x < w + adv / 2) return static_cast<int>(start);
        w += adv;
    }
    return static_cast<int>(text.size());
}

void TrueTypeFont::drawString(Graphics* graphics, const std::string& text, int x, int y)
{
    AllegroGraphics* ag = dynamic_cast<AllegroGraphics*>(graphics);
    // Any target other than an Allegro bitmap draws nothing and records nothing.
    if (!ag || !ag->getTarget()) return;
    BITMAP* dst = ag->getTarget();
    const ClipRectangle& clip = graphics->getCurrentClipArea();
    const Color col = graphics->getColor();
    int pen = x + clip.xOffset;
    int base = y + clip.yOffset + ascent;
    // A 32-bit memory bitmap is written directly with a true blend. Any other target gets putpixel
    // above a half-coverage threshold.
    bool direct = bitmap_color_depth(dst) == 32 && is_memory_bitmap(dst);
    GfwDrawnText* kept = nullptr;
    if (ggfw_drawn_texts) {
        // The box uses the full getWidth whatever the clip hides. kept points into the vector, so
        // nothing may be appended to it during this call.
        ggfw_drawn_texts->push_back({text, col, pixel_size, Rectangle(pen, base - ascent, getWidth(text), height), {}, 0});
        kept = &ggfw_drawn_texts->back();
    }
    // a line wholly above or below the clip draws nothing
    if (!kept && (base - ascent >= dst->cb || base - ascent + height <= dst->ct)) return;
    size_t i = 0;
    while (i < text.size()) {
        // a very long name must not cost a glyph for every character the clip hides
        if (pen >= dst->cr && !kept) break;
        const Glyph& g = glyph(gfw_utf8_next(text, i));
        // A glyph wholly left of the clip only moves the pen.
        if (pen + g.left + g.width <= dst->cl && !kept) {
            pen += g.advance;
            continue;
        }
        for (int gy = 0; gy < g.rows; ++gy) {
            int py = base - g.top + gy;
            for (int gx = 0; gx < g.width; ++gx) {
                int px = pen + g.left + gx;
                bool hidden = px < dst->cl || px >= dst->cr || py < dst->ct || py >= dst->cb;
                // cut counts hidden pixels with coverage above half, whatever the colour's alpha.
                if (kept && hidden && g.coverage[gy * g.width + gx] > 127) ++kept->cut;
                if (hidden) continue;
                // Example: coverage 200 with alpha 128 gives 200*128/255 = 100.
                unsigned a = g.coverage[gy * g.width + gx] * static_cast<unsigned>(col.a) / 255;
                if (a == 0) continue;
                int before = kept && a > 127 ? getpixel(dst, px, py) : 0;
                if (direct) {
                    // the channels sit where Allegro put them for this display (RGB or BGR)
                    uint32_t& d = reinterpret_cast<uint32_t*>(dst->line[py])[px];
                    unsigned inv = 255 - a;
                    // Each channel is a/255 of the text colour plus the rest of the old pixel, and
                    // the result is written opaque.
                    unsigned r = (col.r * a + ((d >> _rgb_r_shift_32) & 0xff) * inv) / 255;
                    unsigned gg = (col.g * a + ((d >> _rgb_g_shift_32) & 0xff) * inv) / 255;
                    unsigned b = (col.b * a + ((d >> _rgb_b_shift_32) & 0xff) * inv) / 255;
                    d = (0xffu << _rgb_a_shift_32) | (r << _rgb_r_shift_32) | (gg << _rgb_g_shift_32) | (b << _rgb_b_shift_32);
                } else if (a > 127) {
                    putpixel(dst, px, py, makecol(col.r, col.g, col.b));
                }
                // ink keeps only pixels with a scaled alpha above 127, each with the pixel before
                // and after.
                if (kept && a > 127) kept->ink.push_back({px, py, before, getpixel(dst, px, py)});
            }
        }
        pen += g.advance;
    }
}

}

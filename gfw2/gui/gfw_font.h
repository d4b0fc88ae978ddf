#ifndef GFW_FONT_H
#define GFW_FONT_H

#include <guichan/color.hpp>
#include <guichan/font.hpp>
#include <guichan/rectangle.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace gcn {

// A TrueType font over FreeType that reads UTF-8. Bytes that are not valid
// UTF-8 are shown as Latin-1 characters, so no text is ever dropped.
class TrueTypeFont : public Font {
public:
    // Null when the file cannot be read as a font.
    static TrueTypeFont* create(const std::string& path, int width, int height);
    ~TrueTypeFont() override;

    int getWidth(const std::string& text) const override;
    int getHeight() const override;
    int getStringIndexAt(const std::string& text, int x) const override;
    void drawString(Graphics* graphics, const std::string& text, int x, int y) override;

    int getAscent() const { return ascent; }
    // The size the font was made for; a line is taller (ascent plus descent).
    int getPixelSize() const { return pixel_size; }

private:
    TrueTypeFont() = default;
    struct Glyph {
        int width = 0, rows = 0, left = 0, top = 0, advance = 0;
        std::vector<uint8_t> coverage;
    };
    const Glyph& glyph(uint32_t code) const;

    void* library = nullptr;
    void* face = nullptr;
    int ascent = 0;
    int height = 0;
    int pixel_size = 0;
    mutable std::map<uint32_t, Glyph> cache;
};

}

// A line of text as it was drawn, for tests that read the screen as a child does: its
// colour and size, where it stood, the glyph pixels it covered at least half with the
// colour under each before and after the text, and how many such pixels the clip hid.
struct GfwDrawnText {
    std::string text;
    gcn::Color color;
    int pixel_size = 0;
    gcn::Rectangle box;   // the line on the target: pen start, top, advance width, line height
    struct Ink {
        int x, y;
        int ground;   // the target's pixel before the text, and with it
        int drawn;
    };
    std::vector<Ink> ink;
    int cut = 0;
};
// Null in the game; a test points it at a list to keep every line drawn until it resets it.
extern std::vector<GfwDrawnText>* ggfw_drawn_texts;

// Decodes one character at text[i], advancing i; invalid bytes read as Latin-1.
uint32_t gfw_utf8_next(const std::string& text, size_t& i);
bool gfw_utf8_valid(const std::string& text);
std::string gfw_utf8_encode(uint32_t code);

#endif

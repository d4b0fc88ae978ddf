/*
 * Looks up caret styles by widget pointer, falling back to a global style and then to a default
 * that blinks by the clock. The styled text field edits its text as UTF-8: it moves and deletes by
 * whole characters and inserts typed code points as their bytes. Both styled widgets draw their
 * caret through the style in effect and remove their own entry when destroyed.
 */
#include "gfw_style.h"

#include "gfw_font.h"
#include "gfw_input.h"
#include "gfw_platform.h"

#include <guichan/font.hpp>
#include <guichan/graphics.hpp>
#include <guichan/key.hpp>

#include <map>

namespace gcn {

namespace {
// Styles are not owned here. An entry for any other widget stays until setStyle is called with
// null.
std::map<const Widget*, Style*> styles;
Style* global_style = nullptr;
DefaultStyle default_style;

void draw_caret_lines(Widget* w, Graphics* graphics, int x, int y0, int y1)
{
    Style* s = styleInEffect(w);
    if (s->isCaretHidden()) return;
    graphics->setColor(w->getForegroundColor());
    // Draws the caret as caret-width vertical lines rightward from x, in the foreground colour.
    for (int k = 0; k < s->getCaretWidth(); ++k) graphics->drawLine(x + k, y0, x + k, y1);
}
}

// 0–599 ms shows the caret, 600–1199 hides it, and so on.
bool DefaultStyle::isCaretHidden() { return (gfw_clock_ms() / BLINK_MS) % 2 == 1; }

void setStyle(Widget* widget, Style* style)
{
    if (style) styles[widget] = style;
    else styles.erase(widget);
}

Style* getStyle(const Widget* widget)
{
    auto it = styles.find(widget);
    return it == styles.end() ? nullptr : it->second;
}

void setGlobalStyle(Style* style) { global_style = style; }

Style* styleInEffect(const Widget* widget)
{
    if (Style* s = getStyle(widget)) return s;
    return global_style ? global_style : &default_style;
}

StyledTextField::~StyledTextField() { styles.erase(this); }

void StyledTextField::keyPressed(KeyEvent& keyEvent)
{
    const Key& key = keyEvent.getKey();
    int v = key.getValue();
    // Backspace steps back over 10xxxxxx bytes. With the caret at 2 after 0xd0 0x91, p goes to 1
    // and then 0, and both bytes are removed.
    if (v == Key::BACKSPACE && mCaretPosition > 0) {
        // remove one whole character, not one byte
        unsigned p = mCaretPosition - 1;
        while (p > 0 && (static_cast<unsigned char>(mText[p]) & 0xc0) == 0x80) --p;
        mText.erase(p, mCaretPosition - p);
        mCaretPosition = p;
        keyEvent.consume();
        fixScroll();
        return;
    }
    if (v == Key::DELETE && mCaretPosition < mText.size()) {
        size_t q = mCaretPosition;
        // Uses the decoder's length for the character, so invalid bytes are removed one at a time,
        // as the font shows them.
        gfw_utf8_next(mText, q);
        mText.erase(mCaretPosition, q - mCaretPosition);
        keyEvent.consume();
        fixScroll();
        return;
    }
    if (v == Key::LEFT && mCaretPosition > 0) {
        unsigned p = mCaretPosition - 1;
        while (p > 0 && (static_cast<unsigned char>(mText[p]) & 0xc0) == 0x80) --p;
        mCaretPosition = p;
        keyEvent.consume();
        fixScroll();
        return;
    }
    if (v == Key::RIGHT && mCaretPosition < mText.size()) {
        size_t q = mCaretPosition;
        gfw_utf8_next(mText, q);
        mCaretPosition = static_cast<unsigned>(q);
        keyEvent.consume();
        fixScroll();
        return;
    }
    uint32_t code = gfw_key_value_char(v);
    // Keys with Control go on to the library's handling.
    if (code != 0 && !keyEvent.isControlPressed()) {
        // the keyboard gives code points; store them as UTF-8
        std::string ch = gfw_utf8_encode(code);
        // A character that would pass max_bytes is dropped whole, but the key is still consumed.
        if (max_bytes == 0 || mText.size() + ch.size() <= max_bytes) {
            mText.insert(mCaretPosition, ch);
            mCaretPosition += static_cast<unsigned>(ch.size());
        }
        keyEvent.consume();
        fixScroll();
        return;
    }
    TextField::keyPressed(keyEvent);
}

void StyledTextField::drawCaret(Graphics* graphics, int x)
{
    draw_caret_lines(this, graphics, x, 1, getHeight() - 2);
}

StyledTextBox::~StyledTextBox() { styles.erase(this); }

void StyledTextBox::drawCaret(Graphics* graphics, int x, int y)
{
    draw_caret_lines(this, graphics, x, y, y + getFont()->getHeight());
}

}

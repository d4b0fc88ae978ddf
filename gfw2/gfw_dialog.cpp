/*
 * Builds modal dialogs as a window that holds a content container and one or two buttons. The base
 * constructor styles and adds the widgets, adjustLayout sizes and centres them, and action,
 * keyPressed and mouseClicked turn clicks, Escape, Enter and the right mouse button into button
 * presses that set result to 1 or 2 before onButton1 or onButton2 runs. GfwDialog wraps its text,
 * puts it into the content and then lays out, so adjustLayout must follow any change to the
 * content.
 */
#include "gfw_dialog.h"

#include "gfw_display.h"
#include "gfw_settings.h"

#include <guichan/font.hpp>
#include <guichan/key.hpp>

#include <algorithm>

GfwDialogBase::GfwDialogBase(const char* title, const char* caption1, const char* caption2)
{
    first.setCaption(caption1 ? caption1 : "");
    first.adjustSize();
    if (caption2) {
        second.setCaption(caption2);
        second.adjustSize();
        second.setEnabled(true);
        second.setVisible(true);
    } else {
        second.setEnabled(false);
        second.setVisible(false);
    }
    window.setCaption(title ? title : "");
    // Without a title the bar takes no height, so the window starts directly with its content.
    if (title) window.setTitleBarHeight(window.getFont()->getHeight());
    else window.setTitleBarHeight(0);
    window.setPadding(3);
    window.setFrameSize(1);
    window.setBaseColor(ggfw_settings.back_color);
    content.setOpaque(false);
    window.add(&content);
    first.setBaseColor(ggfw_settings.button_color);
    first.addActionListener(this);
    window.add(&first);
    second.setBaseColor(ggfw_settings.button_color);
    second.addActionListener(this);
    if (second.isVisible()) window.add(&second);
    window.addMouseListener(this);
}

GfwDialogBase::~GfwDialogBase()
{
    window.removeMouseListener(this);
    first.removeActionListener(this);
    second.removeActionListener(this);
}

void GfwDialogBase::action(const gcn::ActionEvent& event)
{
    // A disabled button's event neither sets result nor calls its handler.
    if (event.getSource() == &first && first.isEnabled()) {
        result = 1;
        onButton1();
    } else if (event.getSource() == &second && second.isEnabled()) {
        result = 2;
        onButton2();
    }
}

void GfwDialogBase::keyPressed(gcn::KeyEvent& event)
{
    if (event.isConsumed()) return;
    int key = event.getKey().getValue();
    if (key == gcn::Key::ESCAPE) {
        // Escape presses the second button when it is shown, otherwise the only one; the event is
        // consumed only if that press happened.
        if ((second.isVisible() ? second : first).pressIfEnabled()) event.consume();
    } else if (key == gcn::Key::ENTER) {
        // the button the focus starts on, also for an Enter typed before the dialog showed
        auto* start = dynamic_cast<gcn::PressButton*>(initialFocus());
        if ((start ? start : &first)->pressIfEnabled()) event.consume();
    }
    GfwSubMenuIfc::keyPressed(event);
}

void GfwDialogBase::mouseClicked(gcn::MouseEvent& event)
{
    if (event.isConsumed()) return;
    if (event.getButton() == gcn::MouseEvent::RIGHT) {
        if ((second.isVisible() ? second : first).pressIfEnabled()) event.consume();
    }
}

void GfwDialogBase::adjustLayout()
{
    content.fitToContent();
    // Buttons 60 and 80 wide give 60 + 8 + 80 = 148.
    int buttons_w = first.getWidth() + (second.isVisible() ? second.getWidth() + 8 : 0);
    int title_w = window.getFont()->getWidth(window.getCaption());
    // The widest of title, content and buttons plus a margin of 16; title 100, content 200 and
    // buttons 148 give 216.
    int inner_w = std::max({title_w, content.getWidth(), buttons_w}) + 16;
    // The 32 is 8 above the content, 8 between content and buttons and 16 below the buttons.
    int inner_h = content.getHeight() + first.getHeight() + 32;
    int pad = static_cast<int>(window.getPadding());
    window.setSize(inner_w + 2 * pad, static_cast<int>(window.getTitleBarHeight()) + inner_h);
    content.setPosition((inner_w - content.getWidth()) / 2, 8);
    int bx = (inner_w - buttons_w) / 2, by = content.getHeight() + 16;
    first.setPosition(bx, by);
    if (second.isVisible()) second.setPosition(bx + first.getWidth() + 8, by);
    // With no display the window is centred on an assumed 800×600 screen.
    int sw = ggfw_display ? ggfw_display->getWidth() : 800;
    int sh = ggfw_display ? ggfw_display->getHeight() : 600;
    window.setPosition((sw - window.getWidth()) / 2, (sh - window.getHeight()) / 2);
}

std::string gfw_word_wrap(const std::string& text, const gcn::Font* font, int width)
{
    std::string out;
    size_t start = 0;
    std::string line;
    // The loop runs one past the end so that the last line is flushed like a line ended by a
    // newline.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            out += line;
            if (i < text.size()) out += '\n';
            line.clear();
            start = i + 1;
            continue;
        }
        if (text[i] == ' ') {
            // The width is measured before the space is added, so a line may pass the width by one
            // word, and a word without spaces is never broken.
            if (font->getWidth(line) < width) {
                line += ' ';
            } else {
                out += line + '\n';
                line.clear();
                start = i + 1;
            }
            continue;
        }
        line += text[i];
    }
    (void)start;
    return out;
}

GfwDialog::GfwDialog(const char* title, const char* text, const char* caption1, const char* caption2)
    : GfwDialogBase(title, caption1, caption2)
{
    const gcn::Font* f = text_box.getFont();
    int sw = ggfw_display ? ggfw_display->getWidth() : 800;
    int w = f->getWidth(title ? title : "");
    // On an 800 pixel display the wrap width is clamped to 400..600, even for a short title.
    if (w < static_cast<int>(sw * 0.5)) w = static_cast<int>(sw * 0.5);
    if (w > static_cast<int>(sw * 0.75)) w = static_cast<int>(sw * 0.75);
    wrapped = gfw_word_wrap(text ? text : "", f, w);
    text_box.setText(wrapped);
    text_box.setBackgroundColor(ggfw_settings.button_color);
    text_box.setEditable(false);
    // the question is read, not typed into: Tab goes between the answers only
    text_box.setFocusable(false);
    content.add(&text_box);
    adjustLayout();
}

// The window and the text box get the same colour so the text does not stand out as a separate
// box.
void GfwDialog::setColor(const gcn::Color& color)
{
    window.setBaseColor(color);
    text_box.setBackgroundColor(color);
}

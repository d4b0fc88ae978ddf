#ifndef GFW_BUTTON_H
#define GFW_BUTTON_H

#include "gfw_sound.h"
#include "gui/gfw_contrast.h"

#include <guichan/graphics.hpp>
#include <guichan/widgets/button.hpp>
#include <guichan/widgets/imagebutton.hpp>

namespace gcn {

// A button that keys can press as if it were clicked. Every press, by click or key, is heard.
class PressButton : public Button {
public:
    PressButton() { addActionListener(gfw_button_cue()); }
    explicit PressButton(const std::string& caption) : Button(caption) { addActionListener(gfw_button_cue()); }
    // Sends the click's action when enabled; false when the button is disabled.
    bool pressIfEnabled()
    {
        if (!isEnabled()) return false;
        distributeActionEvent();
        return true;
    }
    // A child must see at once which buttons do nothing right now: disabled ones are
    // drawn on a pale face, their caption still readable.
    void draw(Graphics* graphics) override
    {
        if (isEnabled()) {
            Button::draw(graphics);
            return;
        }
        Color base = getBaseColor(), fore = getForegroundColor();
        setBaseColor(disabledFace(base));
        setForegroundColor(disabledText(base));
        Button::draw(graphics);
        setBaseColor(base);
        setForegroundColor(fore);
    }
    static Color disabledFace(const Color& base)
    {
        int grey = (base.r * 3 + base.g * 6 + base.b) / 10;
        auto faded = [grey](int c) { int v = (c + grey * 3) / 4 + 40; return v > 255 ? 255 : v; };
        return Color(faded(base.r), faded(base.g), faded(base.b), base.a);
    }
    // A dark grey on a pale face (a light one on a dark face), black or white where the
    // grey would fall below 4.5:1.
    static Color disabledText(const Color& base)
    {
        Color face = disabledFace(base);
        Color readable = gfw_readable_on(face);
        Color soft = readable.r == 0 ? Color(45, 45, 45, 255) : Color(235, 235, 235, 255);
        return gfw_contrast(soft, face) >= 4.5 ? soft : readable;
    }
};

// A picture button that is drawn under a pale veil while disabled.
class FadingImageButton : public ImageButton {
public:
    FadingImageButton() { addActionListener(gfw_button_cue()); }
    // Sends the click's action when enabled, as PressButton does.
    bool pressIfEnabled()
    {
        if (!isEnabled()) return false;
        distributeActionEvent();
        return true;
    }
    void draw(Graphics* graphics) override
    {
        ImageButton::draw(graphics);
        if (isEnabled()) return;
        graphics->setColor(Color(230, 230, 230, 170));
        graphics->fillRectangle(Rectangle(0, 0, getWidth(), getHeight()));
    }
};

}

#endif

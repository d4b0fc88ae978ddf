#ifndef GFW_BUTTON_H
#define GFW_BUTTON_H

#include <guichan/graphics.hpp>
#include <guichan/widgets/button.hpp>
#include <guichan/widgets/imagebutton.hpp>

namespace gcn {

// A button that keys can press as if it were clicked.
class PressButton : public Button {
public:
    PressButton() = default;
    explicit PressButton(const std::string& caption) : Button(caption) {}
    // Sends the click's action when enabled; false when the button is disabled.
    bool pressIfEnabled()
    {
        if (!isEnabled()) return false;
        distributeActionEvent();
        return true;
    }
    // A child must see at once which buttons do nothing right now: disabled ones are drawn faded.
    void draw(Graphics* graphics) override
    {
        if (isEnabled()) {
            Button::draw(graphics);
            return;
        }
        Color base = getBaseColor(), fore = getForegroundColor();
        int grey = (base.r * 3 + base.g * 6 + base.b) / 10;
        auto faded = [grey](int c) { int v = (c + grey * 3) / 4 + 40; return v > 255 ? 255 : v; };
        setBaseColor(Color(faded(base.r), faded(base.g), faded(base.b), base.a));
        setForegroundColor(Color(110, 110, 110, fore.a));
        Button::draw(graphics);
        setBaseColor(base);
        setForegroundColor(fore);
    }
};

// A picture button that is drawn under a pale veil while disabled.
class FadingImageButton : public ImageButton {
public:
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

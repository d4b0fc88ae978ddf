/*
 * Loads pictures a screen cannot do without and sets up text and picture buttons in the game's
 * button colour, each with the given listener attached.
 */
#include "zef_oberflaeche.h"

#include "gfw_error.h"
#include "gfw_settings.h"

#include <guichan/exception.hpp>

gcn::Image* zef_bild_laden(const char* pfad, const char* quelle, const char* member)
{
    gcn::Image* b = nullptr;
    try {
        b = gcn::Image::load(pfad, true);
    } catch (const gcn::Exception&) {
        b = nullptr;
    }
    if (!b) gfw_assert_fail(quelle, 0, member ? member : pfad);
    return b;
}

void zef_knopf(gcn::Button& knopf, const std::string& text, gcn::ActionListener* l)
{
    knopf.setCaption(text);
    knopf.adjustSize();
    knopf.setBaseColor(ggfw_settings.button_color);
    knopf.addActionListener(l);
}

void zef_bild_knopf(gcn::ImageButton& knopf, gcn::Image* bild, gcn::ActionListener* l)
{
    knopf.setImage(bild);
    // The extra 6 pixels leave a 3-pixel frame on each side, so a 20×20 picture makes a 26×26
    // button.
    knopf.setSize(bild->getWidth() + 6, bild->getHeight() + 6);
    knopf.setFocusable(false);
    knopf.setBaseColor(ggfw_settings.button_color);
    knopf.addActionListener(l);
}

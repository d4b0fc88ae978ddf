/*
 * Builds the credits screen: a title, three read-only text blocks, seven pictures, and two
 * drop-downs listing languages and the libraries used. Each drop-down reads its rows from a
 * TextListe whose first row is the heading. The constructor loads the pictures, and the destructor
 * deletes them. Escape, Enter or the back button returns to the main menu.
 */
#include "zef_credits.h"

#include "gfw_display.h"
#include "gfw_settings.h"
#include "gfw_strings.h"
#include "zef_farben.h"
#include "zef_screens.h"
#include "zef_texte.h"

#include <guichan/font.hpp>
#include <guichan/key.hpp>

#include <algorithm>

namespace {
void fit_text(gcn::TextBox& box, const std::string& text)
{
    box.setText(text);
    box.setEditable(false);
    box.setFocusable(false);
    box.setBackgroundColor(ZEF_HIMBEERE);
    zef_auf_himbeere({&box});
    int widest = 0;
    for (unsigned r = 0; r < box.getNumberOfRows(); ++r) widest = std::max(widest, box.getFont()->getWidth(box.getTextRow(r)));
    // The box is made as wide as its widest row plus one pixel, and as tall as its rows, so no
    // text is clipped and no space is left over.
    box.setSize(widest + 1, box.getFont()->getHeight() * static_cast<int>(box.getNumberOfRows()));
}
}

std::string TextListe::getElementAt(int i)
{
    // Row 0 is always the heading; rows 1 to size are the set's entries in its sorted order, and
    // anything else gives "notfound".
    if (i == 0) return ueberschrift;
    if (i < 0 || i > static_cast<int>(eintraege.size())) return "notfound";
    auto it = eintraege.begin();
    std::advance(it, i - 1);
    return *it;
}

CreditsMenue::CreditsMenue() : uebersetzer_dd(&uebersetzer), mitwirkende_dd(&mitwirkende)
{
    const int W = ggfw_display->getWidth(), H = ggfw_display->getHeight();
    static const char* bilder[BILDER] = {"data/Pilz/Schnecke_satt_rechts.png", "data/Pilz/Blume.png", "data/Monster_0.png",
                                         "data/Monster_1.png", "data/minime_gold.png", "data/Monster_2.png",
                                         "data/Monster_3.png"};
    for (int i = 0; i < BILDER; ++i) {
        p_bild_image[i] = gcn::Image::load(bilder[i], true);
        bild[i].setImage(p_bild_image[i]);
        // Each icon takes its picture's size. The picture positions below read bild[0] and bild[2]
        // widths, so this must come first.
        bild[i].setSize(p_bild_image[i]->getWidth(), p_bild_image[i]->getHeight());
    }
    setDimension(gcn::Rectangle(0, 0, W, H));
    setBaseColor(ZEF_HIMBEERE);
    setOpaque(true);

    ueberschrift.setCaption(ggfw_string_mgr.getString(TXT_CREDITS_TITEL));
    zef_auf_himbeere({&ueberschrift});
    ueberschrift.adjustSize();
    add(&ueberschrift, 20, 20);
    zurueck.setCaption(ggfw_string_mgr.getString(TXT_BEENDEN));
    zurueck.adjustSize();
    zurueck.addActionListener(this);
    zurueck.setBaseColor(ggfw_settings.button_color);
    add(&zurueck, 20, 550);

    fit_text(text_a, ggfw_string_mgr.getString(TXT_CREDITS_A));
    fit_text(text_b, ggfw_string_mgr.getString(TXT_CREDITS_B));
    fit_text(text_c, ggfw_string_mgr.getString(TXT_CREDITS_C));
    add(&text_a, 20, 80);
    add(&text_b, 300, 230);
    // text_c is placed from text_a's height, which fit_text has already set.
    add(&text_c, 20, text_a.getHeight() + 220);

    // The second and fourth pictures sit just to the right of the first and third, whatever their
    // widths.
    const int pos[BILDER][2] = {{400, 80}, {410 + bild[0].getWidth(), 80}, {40, 255}, {70 + bild[2].getWidth(), 265},
                                {200, 258}, {500, 480}, {600, 360}};
    for (int i = 0; i < BILDER; ++i) add(&bild[i], pos[i][0], pos[i][1]);

    // The languages the game ships, and the works it is built on.
    uebersetzer.setUeberschrift(ggfw_string_mgr.getString(TXT_UEBERSETZER));
    for (const char* e : {"Deutsch  (de)", "English  (en)", "Fran\xc3\xa7" "ais  (fr)"}) uebersetzer.hinzufuegen(e);
    mitwirkende.setUeberschrift(ggfw_string_mgr.getString(TXT_MITWIRKENDE));
    for (const char* e : {"Allegro", "Guichan", "FreeType", "Andika", "librsvg", "GoogleTest"}) mitwirkende.hinzufuegen(e);
    for (gcn::DropDown* dd : {&uebersetzer_dd, &mitwirkende_dd}) {
        dd->adjustHeight();
        dd->setWidth(150);
        // Selecting row 0 makes each closed drop-down show its heading.
        dd->setSelected(0);
        dd->setBaseColor(ggfw_settings.button_color);
    }
    add(&uebersetzer_dd, 620, 140);
    add(&mitwirkende_dd, 20, 220);
}

CreditsMenue::~CreditsMenue()
{
    for (gcn::Image* p : p_bild_image) delete p;
}

void CreditsMenue::keyPressed(gcn::KeyEvent& event)
{
    if (event.isConsumed()) return;
    int key = event.getKey().getValue();
    if (key == gcn::Key::ESCAPE || key == gcn::Key::ENTER) {
        // The key is consumed only when the back button actually fired; in every case it stops
        // here rather than reaching the base handler.
        if (zurueck.pressIfEnabled()) event.consume();
        return;
    }
    GfwSubMenuIfc::keyPressed(event);
}

void CreditsMenue::action(const gcn::ActionEvent& event)
{
    if (event.getSource() == &zurueck) ggfw_menu_handler.callMenu(ZEF_HAUPTMENUE);
}

/*
 * Declares the main menu and the choice of the three latest pacifications it shows. The choice is
 * a free function over any map of players, usable apart from the menu.
 */
#ifndef ZEF_MENU_MAIN_H
#define ZEF_MENU_MAIN_H

#include "gfw_menu.h"
#include "gui/gfw_button.h"
#include "gui/gfw_style.h"

#include <guichan/actionlistener.hpp>
#include <guichan/image.hpp>
#include <guichan/selectionlistener.hpp>
#include <guichan/widgets/container.hpp>
#include <guichan/widgets/icon.hpp>
#include <guichan/widgets/label.hpp>

#include <cstdint>
#include <map>
#include <string>

struct Spieler;

// The three most recent pacifications, as the main menu shows them.
struct BefriedungsPlatz {
    std::string name;
    // 0 marks an empty slot; the menu makes no box for it.
    int64_t datum = 0;
};
// plaetze must hold three slots; all three are overwritten.
void befriedungen_waehlen(const std::map<std::string, Spieler>& alle, BefriedungsPlatz plaetze[3]);

class HauptMenue : public GfwSubMenuIfc, public gcn::Container, public gcn::ActionListener, public gcn::SelectionListener {
public:
    HauptMenue();
    ~HauptMenue() override;
    gcn::Widget* getTopWidget() override;
    // the button Enter presses, so the ring shows it
    gcn::Widget* initialFocus() override;
    void keyPressed(gcn::KeyEvent& event) override;
    void action(const gcn::ActionEvent& event) override;
    void valueChanged(const gcn::SelectionEvent&) override {}

    // For tests: the widgets a child sees.
    gcn::PressButton& spielenKnopf() { return spielen; }
    gcn::PressButton& inventarKnopf() { return inventar; }
    gcn::FadingImageButton& einstellungenKnopf() { return einstellungen; }
    gcn::Icon& goldFigur() { return gold_icon; }
    // i must be 0, 1 or 2; it is not checked.
    const gcn::TextBox& befriedungsBox(int i) const { return boxen[i]; }
    const BefriedungsPlatz& platz(int i) const { return plaetze[i]; }

private:
    void auffrischen();

    // The three images belong to the menu and are deleted in its destructor; the icons and the
    // settings button only show them.
    gcn::Image* p_zef_image = nullptr;
    gcn::Icon titel_icon;
    gcn::Image* p_gold_image = nullptr;
    gcn::Icon gold_icon;
    gcn::Image* p_zahnrad_image = nullptr;
    gcn::FadingImageButton einstellungen;
    int name_x = 0;
    // The x after the last button laid out in the bottom row; button_y is that row's y on screen.
    int button_x = 20;
    int button_y = 550;
    gcn::Label titel;
    gcn::Label name;
    gcn::StyledTextBox boxen[3];
    gcn::PressButton beenden;
    gcn::PressButton spieler;
    gcn::PressButton spielen;
    gcn::PressButton credits;
    gcn::PressButton inventar;
    bool spieler_gewaehlt = false;
    BefriedungsPlatz plaetze[3];
};

#endif

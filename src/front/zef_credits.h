/*
 * Declares the credits screen and the list model behind its two drop-downs. TextListe keeps a
 * heading plus a sorted set of entries, and reports one more element than it has entries, so a
 * DropDown shows the heading first. CreditsMenue owns its widgets and the raw pointers to its
 * seven pictures.
 */
#ifndef ZEF_CREDITS_H
#define ZEF_CREDITS_H

#include "gfw_menu.h"
#include "gui/gfw_button.h"
#include "gui/gfw_style.h"

#include <guichan/actionlistener.hpp>
#include <guichan/image.hpp>
#include <guichan/listmodel.hpp>
#include <guichan/selectionlistener.hpp>
#include <guichan/widgets/container.hpp>
#include <guichan/widgets/dropdown.hpp>
#include <guichan/widgets/icon.hpp>
#include <guichan/widgets/label.hpp>

#include <set>
#include <string>

// A heading followed by its entries in byte order, without duplicates.
class TextListe : public gcn::ListModel {
public:
    void setUeberschrift(const std::string& text) { ueberschrift = text; }
    void hinzufuegen(const std::string& eintrag) { eintraege.insert(eintrag); }
    // The extra element is the heading at index 0.
    int getNumberOfElements() override { return static_cast<int>(eintraege.size()) + 1; }
    std::string getElementAt(int i) override;

private:
    std::string ueberschrift;
    // A std::set, so adding the same entry twice keeps one copy.
    std::set<std::string> eintraege;
};

class CreditsMenue : public GfwSubMenuIfc, public gcn::Container, public gcn::ActionListener, public gcn::SelectionListener {
public:
    CreditsMenue();
    ~CreditsMenue() override;
    gcn::Widget* getTopWidget() override { return this; }
    gcn::Widget* initialFocus() override { return &zurueck; }
    void keyPressed(gcn::KeyEvent& event) override;
    void action(const gcn::ActionEvent& event) override;
    void valueChanged(const gcn::SelectionEvent&) override {}

    gcn::DropDown& uebersetzerListe() { return uebersetzer_dd; }
    gcn::DropDown& mitwirkendeListe() { return mitwirkende_dd; }

private:
    static const int BILDER = 7;
    gcn::Label ueberschrift;
    gcn::StyledTextBox text_a, text_b, text_c;
    TextListe uebersetzer, mitwirkende;
    gcn::DropDown uebersetzer_dd, mitwirkende_dd;
    // Filled in by the constructor and deleted by the destructor; each entry is the picture of the
    // icon with the same index.
    gcn::Image* p_bild_image[BILDER] = {};
    gcn::Icon bild[BILDER];
    gcn::PressButton zurueck;
};

#endif

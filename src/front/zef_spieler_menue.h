/*
 * Declarations for the profile menu. SpielerList serves the profile rows to the list box as a
 * guichan list model. ZefLoeschenDialog and ZefUnsterblichDialog each keep the SpielerMenue
 * pointer they are built with and answer their two buttons. SpielerMenue is the submenu, the
 * container of its own widgets, and the listener for button actions and list selection changes.
 * Its buttons, labels, text field, list box and scroll area are plain members, so each widget
 * lives exactly as long as the menu.
 */
#ifndef ZEF_SPIELER_MENUE_H
#define ZEF_SPIELER_MENUE_H

#include "gfw_dialog.h"
#include "gfw_menu.h"
#include "gui/gfw_button.h"
#include "gui/gfw_style.h"

#include <guichan/actionlistener.hpp>
#include <guichan/listmodel.hpp>
#include <guichan/selectionlistener.hpp>
#include <guichan/widgets/container.hpp>
#include <guichan/widgets/label.hpp>
#include <guichan/widgets/listbox.hpp>
#include <guichan/widgets/scrollarea.hpp>

#include <string>

// All profiles in file order: name, level and pacified worlds.
class SpielerList : public gcn::ListModel {
public:
    // The row count the list box asks for before it draws or moves its selection.
    int getNumberOfElements() override;
    // Row i as one display string; the list box calls this for each visible row.
    std::string getElementAt(int i) override;
};

// Only a forward declaration is needed here, because the dialogs hold just a pointer to the menu,
// which is defined below them.
class SpielerMenue;

class ZefLoeschenDialog : public GfwDialog {
public:
    explicit ZefLoeschenDialog(SpielerMenue* menue);
    void onButton1() override;
    void onButton2() override;

private:
    // The menu passed to the constructor, kept as a raw pointer.
    SpielerMenue* menue;
};

class ZefUnsterblichDialog : public GfwDialog {
public:
    explicit ZefUnsterblichDialog(SpielerMenue* menue);
    void onButton1() override;
    void onButton2() override;

private:
    SpielerMenue* menue;
};

class SpielerMenue : public GfwSubMenuIfc, public gcn::Container, public gcn::ActionListener, public gcn::SelectionListener {
public:
    SpielerMenue();
    ~SpielerMenue() override;
    gcn::Widget* getTopWidget() override;
    // OK once a profile is chosen, else the way to one
    gcn::Widget* initialFocus() override;
    void keyPressed(gcn::KeyEvent& event) override;
    void action(const gcn::ActionEvent& event) override;
    // Called by the list box whenever its selected row changes, whether by mouse or by arrow key.
    void valueChanged(const gcn::SelectionEvent& event) override;
    void logic() override;

    void auffrischen();
    int getModus() const { return modus; }

    // For tests and the screens tool.
    gcn::PressButton& knopf(const std::string& was);
    gcn::StyledTextField& namensFeld() { return name_eingabe; }
    gcn::ListBox& liste() { return list_box; }
    gcn::Label& hinweis() { return hinweis_label; }
    gcn::Label& nameLabel() { return name_label; }

private:
    void listeZeigen();
    void namenEingabeStarten();
    void namenPruefenUndAnlegen();
    void waehlen(int k);
    void gewaehlt(int k);
    void berichtErlaubt();

    int modus = 0;
    // the arrow keys only mark a row of the list; Enter chooses it
    bool nur_markieren = false;
    SpielerList spieler_liste;
    // The buttons are members held by value, so their addresses stay fixed while they sit in the
    // container.
    gcn::PressButton auswaehlen, neu, loeschen, unsterblich, zurueck, ok, inventar, bericht;
    gcn::Label name_frage, aktueller_label, name_label, hinweis_label;
    gcn::StyledTextField name_eingabe;
    gcn::ListBox list_box;
    gcn::ScrollArea scroll;
};

#endif

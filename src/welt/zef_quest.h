/*
 * Declares the quest screen: a full-screen container that is also a submenu and the listener of
 * its own buttons. It keeps the cauldron state in topf and the kinds offered on its choice
 * buttons, and it owns every picture it loads. Its accessors expose widgets and visible state, so
 * tests can press buttons and check the outcome.
 */
#ifndef ZEF_QUEST_H
#define ZEF_QUEST_H

// The quest screen: the quest giver of the running step, delivering it, the
// ingredients, the cauldron with its stars and choices, and the medals won.

#include "gfw_menu.h"
#include "gui/gfw_button.h"
#include "zef_quest_daten.h"

#include <guichan/actionlistener.hpp>
#include <guichan/image.hpp>
#include <guichan/widgets/container.hpp>
#include <guichan/widgets/icon.hpp>
#include <guichan/widgets/imagebutton.hpp>
#include <guichan/widgets/label.hpp>
#include <guichan/widgets/textbox.hpp>

class QuestMenue : public GfwSubMenuIfc, public gcn::Container, public gcn::ActionListener {
public:
    QuestMenue();
    ~QuestMenue() override;

    // Refreshes the widgets from the player before returning the screen itself.
    gcn::Widget* getTopWidget() override;
    // the quest giver while a quest runs: Enter tells its story
    gcn::Widget* initialFocus() override;
    void keyPressed(gcn::KeyEvent& event) override;
    void action(const gcn::ActionEvent& event) override;
    // the loop of the screen the quests were opened from goes on
    int music() override { return GfwSound::MusicKeep; }

    // for tests and the screens tool
    gcn::ImageButton& geberKnopf() { return geber_knopf; }
    gcn::PressButton& abgebenKnopf() { return abgeben_knopf; }
    gcn::PressButton& zurueckKnopf() { return zurueck_knopf; }
    gcn::ImageButton& hineinKnopf(int art) { return hinein_knopf[art]; }
    gcn::ImageButton& wahlKnopf(int i) { return wahl_knopf[i]; }
    gcn::ImageButton& leerenKnopf() { return leeren_knopf; }
    const QuestKessel& kessel() const { return topf; }
    int wahlArt(int i) const { return wahl_art[i]; }
    bool statusSichtbar() const { return status.isVisible(); }
    int statusText() const { return status_text; }
    bool zeileSichtbar(int art) const { return zahl_label[art].isVisible(); }
    bool sternSichtbar(int i) const { return stern_icon[i].isVisible(); }
    bool platzSichtbar(int i) const { return platz_icon[i].isVisible(); }
    bool ordenSichtbar(int q) const { return orden_icon[q].isVisible(); }
    bool gegenstandSichtbar() const { return gegenstand_icon.isVisible(); }
    // True while the cauldron icon shows the crystal ball, which kesselZeigen sets exactly when
    // topf is full.
    bool glaskugelZeigt() const { return kessel_icon.getImage() == p_glaskugel_image; }

private:
    gcn::Image* bild(const char* pfad, const char* member);
    void auffrischen();
    void kesselZeigen();
    void geberDialog();
    void abgeben();
    void hineinlegen(int art);
    void waehlen(int i);
    void kesselLeeren();

    // Ingredients now in the cauldron. The back button empties them into the player's stock before
    // the screen closes.
    QuestKessel topf;
    // Ingredient kind on each choice button, -1 where the button is unused; kesselZeigen sets it.
    int wahl_art[5] = {-1, -1, -1, -1, -1};
    // Text id of the last delivery banner, 0 before any delivery.
    int status_text = 0;

    gcn::Image* p_quest_image[QuestDaten::anzahl_quests] = {};
    gcn::Image* p_orden_image[QuestDaten::anzahl_quests] = {};
    // Item pictures indexed by (quest, step).
    Feld2D<gcn::Image*> p_spezial_image;
    gcn::Image* p_kessel_image = nullptr;
    gcn::Image* p_glaskugel_image = nullptr;
    gcn::Image* p_kessel_btn_image = nullptr;
    gcn::Image* p_kreuz_image = nullptr;
    gcn::Image* p_stern_image[3] = {};
    gcn::Image* p_zutat_image[ZutatArten] = {};
    // Owns every picture above; the destructor deletes them.
    std::vector<gcn::Image*> bilder;

    // Widgets are added to the container by address, so they live exactly as long as the screen.
    gcn::FadingImageButton geber_knopf;
    gcn::TextBox status;
    gcn::PressButton abgeben_knopf;
    gcn::Icon kessel_icon;
    gcn::Icon stern_icon[3];
    gcn::Icon platz_icon[QuestKessel::plaetze];
    gcn::FadingImageButton wahl_knopf[5];
    gcn::FadingImageButton leeren_knopf;
    gcn::Container info_rahmen;
    gcn::TextBox info;
    gcn::FadingImageButton hinein_knopf[ZutatArten];
    gcn::Label zahl_label[ZutatArten];
    gcn::Icon zutat_icon[ZutatArten];
    gcn::Icon gegenstand_icon;
    gcn::Icon orden_icon[QuestDaten::anzahl_quests];
    gcn::PressButton zurueck_knopf;
};

#endif

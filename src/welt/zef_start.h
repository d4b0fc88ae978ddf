#ifndef ZEF_START_H
#define ZEF_START_H

// The adventure screen: the world map, walking, and the encounter protocol that
// opens a mini-game for a monster or object and changes the world by its result.

#include "gfw_dialog.h"
#include "gfw_menu.h"
#include "gui/gfw_button.h"
#include "zef_ergebnis.h"
#include "zef_spielfeld_wid.h"

#include <guichan/actionlistener.hpp>
#include <guichan/image.hpp>
#include <guichan/mouselistener.hpp>
#include <guichan/widgets/container.hpp>
#include <guichan/widgets/icon.hpp>
#include <guichan/widgets/label.hpp>

#include <cstdint>

// Set when the child walks into the open end gate; the adventure screen ends the world.
extern bool gzef_welt_fertig;

// The mini-game screen an encounter code opens, 0 when the code opens none.
int zef_spiel_fuer_inhalt(int code);

class ZefAufgebenDialog : public GfwDialog {
public:
    ZefAufgebenDialog();
    void onButton1() override;
};

class StartMenue : public GfwSubMenuIfc, public gcn::Container, public gcn::ActionListener, public gcn::MouseListener {
public:
    StartMenue();
    ~StartMenue() override;

    gcn::Widget* getTopWidget() override;
    void keyPressed(gcn::KeyEvent& event) override;
    void action(const gcn::ActionEvent& event) override;
    void mouseClicked(gcn::MouseEvent& event) override;
    void logic() override;
    // A broken object waits a few seconds and then goes by itself.
    bool animates() override { return kaputt_seit > 0; }

    // for tests and the screens tool
    int getRestmonster() const { return restmonster; }
    int getRestmonsterRaum2() const { return restmonster_raum2; }
    int getRaum() const { return raum; }
    bool istSchlangeWach() const { return schlange_wach; }
    bool laeuftSpiel() const { return spiel_laeuft; }
    int64_t getKaputtSeit() const { return kaputt_seit; }
    bool schluesselSichtbar() const { return schluessel_icon.isVisible(); }
    gcn::PressButton& questKnopf() { return quests; }
    SpielfeldWidget& spielfeld() { return karte_widget; }

private:
    void wegMitKaputtem();
    void begegnung(int code);
    void denkmalZeigen();
    void auswerten();

    bool spiel_laeuft = false;
    bool monster_spiel = false;
    bool schlangen_spiel = false;
    int64_t kaputt_seit = 0;
    int restmonster = 0;
    int restmonster_raum2 = 0;
    int raum = 0;
    bool schlange_wach = false;

    SpielfeldWidget karte_widget;
    gcn::PressButton aufgeben;
    gcn::PressButton inventar;
    gcn::PressButton quests;
    gcn::Image* p_minime_image = nullptr;
    gcn::Image* p_schluessel_image = nullptr;
    gcn::Icon minime_icon;
    gcn::Icon schluessel_icon;
    gcn::Label name_label;
};

#endif

#ifndef ZEF_START_H
#define ZEF_START_H

// The adventure screen: the world map, walking, and the encounter protocol that
// opens a mini-game for a monster or object and changes the world by its result.

#include "gfw_dialog.h"
#include "gfw_menu.h"
#include "gui/gfw_button.h"
#include "zef_ergebnis_anwenden.h"
#include "zef_spielfeld_widget.h"

#include <guichan/actionlistener.hpp>
#include <guichan/image.hpp>
#include <guichan/mouselistener.hpp>
#include <guichan/widgets/container.hpp>
#include <guichan/widgets/icon.hpp>
#include <guichan/widgets/label.hpp>

#include <cstdint>
#include <vector>

// Set when the child walks into the open end gate; the adventure screen ends the world.
extern bool gzef_welt_fertig;

// The mini-game screen an encounter code opens, 0 when the code opens none.
int zef_spiel_fuer_inhalt(int code);

// Leaving the world: its two buttons say what they do, and it starts on keep playing.
class ZefAufgebenDialog : public GfwDialog {
public:
    ZefAufgebenDialog();
    gcn::Widget* initialFocus() override { return &second; }
    void onButton1() override;
};

// The moment a world is freed: the cheering gnome beside the open gate, the number of
// freed worlds and falling stars, a few seconds long or until a key.
class ZefWeltFreiTafel : public gcn::Container {
public:
    ZefWeltFreiTafel();
    ~ZefWeltFreiTafel() override;
    void starten(long jetzt, int welten);
    // Moves the stars; true once the moment is over by time.
    bool schritt(long jetzt);
    // A key ends it, but not one still held from the step into the gate.
    bool tasteBeendet(long jetzt) const { return jetzt - start >= 600; }
    bool laeuft() const { return isVisible(); }
    const gcn::Label& zahl() const { return zahl_label; }

    static const int Dauer = 6000, Sterne = 14;

private:
    void bauen();

    std::vector<gcn::Image*> bilder;
    gcn::Icon figur, tor;
    gcn::Icon stern[Sterne];
    gcn::Label titel, zahl_label, hinweis;
    long start = 0;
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
    // A broken object waits a few seconds and then goes by itself; the stars of a freed
    // world fall until it ends. Otherwise the world waits for the child's next key.
    bool animates() override { return kaputt_seit > 0 || welt_frei.laeuft() || gzef_welt_fertig; }
    int music() override;

    // for tests and the screens tool
    int getRestmonster() const { return restmonster; }
    int getRestmonsterRaum2() const { return restmonster_raum2; }
    int getRaum() const { return raum; }
    bool istSchlangeWach() const { return schlange_wach; }
    bool laeuftSpiel() const { return spiel_laeuft; }
    int64_t getKaputtSeit() const { return kaputt_seit; }
    bool schluesselSichtbar() const { return schluessel_icon.isVisible(); }
    const ZefWeltFreiTafel& weltFrei() const { return welt_frei; }
    gcn::PressButton& questKnopf() { return quests; }
    gcn::PressButton& aufgebenKnopf() { return aufgeben; }
    SpielfeldWidget& spielfeld() { return karte_widget; }

private:
    void wegMitKaputtem();
    // One step on the map, heard; answers the code that walking reported.
    int gehen(int richtung);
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
    ZefWeltFreiTafel welt_frei;
};

#endif

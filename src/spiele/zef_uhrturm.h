#ifndef ZEF_UHRTURM_H
#define ZEF_UHRTURM_H

// The clock maze's screen: the tower with its clock stones, the question beside it on
// a clock face, a digital clock or a crib sheet, and the figure the child walks with
// the cursor keys. The rules live in UhrTurmSpiel.

#include "zef_uhrturm_regeln.h"
#include "zef_uhr_menue.h"

#include <guichan/widgets/icon.hpp>
#include <guichan/widgets/label.hpp>

// The big clock face beside the tower is the clock game's (UhrMenueBasis holds it).
using Clock2Widget = ClockWidget;

// The tower: roof, paths, stones and clock stones on a chess board of 60-pixel cells.
class ClSpielfeldWidget : public ZefGitterBrett {
public:
    static constexpr int Zelle = 60;

    // The figure at the end cheers or cries with the screen's result animation.
    ClSpielfeldWidget(UhrTurmSpiel& spiel, const ZefMiniSpiel& screen);
    // Pictures by cell type (the clock stone once per stage), the bump, the figures and the full glass.
    BITMAP* kachel_bild[5] = {};
    BITMAP* uhrstein_bild[3] = {};
    BITMAP* bums_bild = nullptr;
    BITMAP* minime_bilder[6] = {};
    BITMAP* glas_voll_bild = nullptr;

    void logic() override;

protected:
    void zelleZeichnen(gcn::AlphaGraphics* g, int spalte, int zeile, int x, int y) override;
    void obenZeichnen(gcn::AlphaGraphics* g) override;

private:
    void figurZeichnen(gcn::AlphaGraphics* g, BITMAP* b, int zeile, int spalte, float rechts = 0);

    UhrTurmSpiel& spiel;
    const ZefMiniSpiel& screen;
};

class Clock2Menue : public UhrMenueBasis {
public:
    Clock2Menue();

    void action(const gcn::ActionEvent& event) override;

    // for tests and the screens tool
    UhrTurmSpiel& spiel() { return turm; }
    ClSpielfeldWidget& brett() { return brett_widget; }
    const gcn::Label& frage() const { return frage_label; }
    const gcn::Label& dauerFrage() const { return dauer_label; }
    const gcn::Label& ueberschrift() const { return spicker_label[0]; }
    const gcn::Icon& spicker() const { return spicker_icon; }

protected:
    void aktivieren() override;
    void spielLogik(long jetzt) override;
    void enter() override;
    bool bewegen(Richtung r) override;

private:
    void zeigen();
    void beenden(long jetzt);

    UhrTurmSpiel turm;
    int gezeigte_stufe = 0;
    long frage_seit = 0;   // when the question on screen showed

    gcn::Image* p_spicker_image;

    ClSpielfeldWidget brett_widget;
    gcn::Icon spicker_icon;
    gcn::Label frage_label, dauer_label;
    gcn::Label spicker_label[4];
    gcn::PressButton regeln;
};

#endif

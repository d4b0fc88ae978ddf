#ifndef ZEF_TEILERLABYRINTH_H
#define ZEF_TEILERLABYRINTH_H

// The divisor labyrinth's screen: the board of number tiles, the walking figure, the
// chest, the healing potion and the divisor. The rules live in LabSpiel; the screen
// keeps the world map's notes on the tile.

#include "zef_minispiel.h"
#include "zef_teilerlabyrinth_regeln.h"

#include <guichan/widgets/container.hpp>
#include <guichan/widgets/icon.hpp>
#include <guichan/widgets/label.hpp>

// A board tile: its number on a coloured ground.
class LabFeldLabel : public gcn::Label {
public:
    void draw(gcn::Graphics* graphics) override;
    void setGrund(const gcn::Color& c, bool an) { grund = c; mit_grund = an; }
    bool hatGrund() const { return mit_grund; }
    const gcn::Color& getGrund() const { return grund; }

private:
    gcn::Color grund;
    bool mit_grund = false;
};

class LabMenue : public ZefMiniSpiel {
public:
    LabMenue();

    void action(const gcn::ActionEvent& event) override;

    // for tests and the screens tool
    const LabSpiel& spiel() const { return lab; }
    const LabModell& modell() const { return lab.modell(); }
    LabPhase getPhase() const { return lab.phase; }
    int getFehler() const { return lab.fehler; }
    int getSpalte() const { return lab.fx; }
    int getZeile() const { return lab.fy; }
    bool istRot(int x, int y) const { return lab.istRot(x, y); }
    const LabFeldLabel& feld(int x, int y) const { return felder(x, y); }

protected:
    void aktivieren() override;
    void spielLogik(long jetzt) override;
    void enter() override;
    bool bewegen(Richtung richtung) override;

private:
    void felderFaerben();
    void beenden(long jetzt);

    LabSpiel lab;
    long schritt_zeit = 0;   // since when the child looks for the next step

    gcn::Image* p_minime_image;
    gcn::Image* p_minime_bong_image;
    gcn::Image* p_truhe_image;
    gcn::Image* p_truhe_win_image;
    gcn::Image* p_helm_image;
    gcn::Image* p_key_image;
    gcn::Image* p_monster_image;

    gcn::Container brett;
    Feld2D<LabFeldLabel> felder;
    gcn::Icon bong_icon, truhe_icon, key_icon;
    gcn::PressButton haupt, regeln;
    ZefTrankLeiste trank_leiste;
    gcn::Label countdown, teiler_text, teiler_label;
};

#endif

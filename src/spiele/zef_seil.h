#ifndef ZEF_SEIL_H
#define ZEF_SEIL_H

// The rope game screen: the child lays rope pieces on the board, with the mouse or
// with the cursor keys and Enter; after the countdown the rope runs through them.
// The rules live in zef_seil_regeln.

#include "zef_minispiel.h"
#include "gui/gfw_graphics.h"
#include "zef_seil_regeln.h"

#include <guichan/widgets/icon.hpp>
#include <guichan/widgets/imagebutton.hpp>
#include <guichan/widgets/label.hpp>

#include <memory>

// The board: the pieces on the grid board's cells, the nails, the rope drawn over them,
// its marks, and the keyboard cursor while pieces can be laid.
class SeilWidget : public ZefGitterBrett {
public:
    static constexpr int Kachel = 60;
    static constexpr int Rand = 5;

    SeilWidget(SeilSpiel& spiel, BITMAP* const kacheln[9], BITMAP* nagel);
    // The cursor shows exactly while pieces can be laid, also under the rules dialog.
    void draw(gcn::Graphics* graphics) override;

protected:
    void zelleZeichnen(gcn::AlphaGraphics* g, int i, int j, int px, int py) override;
    void obenZeichnen(gcn::AlphaGraphics* g) override;
    // A click lays the next piece there, and the cursor follows the mouse.
    void zelleGeklickt(int i, int j) override;

private:
    void seilZeichnen(gcn::AlphaGraphics* g, int radius, const gcn::Color& farbe);

    SeilSpiel& spiel;
    BITMAP* tile_bitmap_[9];
    BITMAP* nagel_bitmap_;
};

class SeilMenue : public ZefMiniSpiel {
public:
    SeilMenue();

    void action(const gcn::ActionEvent& event) override;

    // for tests and the screens tool
    SeilSpiel& spiel() { return k; }
    SeilWidget& brett() { return *widget; }
    int ziel() const { return k.ziel_laenge; }
    gcn::PressButton& startKnopf() { return start; }
    gcn::FadingImageButton& trankKnopf() { return trank_leiste_verz.knopf(); }
    const gcn::Label& ergebnisLabel() const { return ergebnis; }
    const gcn::Label& rekordLabel() const { return rekord; }
    const gcn::Icon& armreifIcon() const { return armreif_icon; }

protected:
    void spielLogik(long jetzt) override;
    void ergebnisLogik(long jetzt) override;
    // Enter lays the next piece under the cursor.
    void enter() override;
    bool bewegen(Richtung richtung) override;

private:
    void vorschauZeigen();
    void auswerten(long jetzt);
    void text(gcn::Label& label, int nummer, int wert);

    SeilSpiel k;
    long beginn = 0;   // when the countdown began
    std::unique_ptr<SeilWidget> widget;
    gcn::Image* vorschau_bilder[SeilSpiel::Kachelarten];
    gcn::Icon vorschau[3];
    gcn::Icon armreif_icon;
    gcn::Label naechste, ziel_label, naegel_label, ersetzt_label, countdown_label, weg_label;
    gcn::Label rekord, ergebnis, punkte_label, countdown;
    gcn::PressButton verlassen, start, regeln;
    ZefTrankLeiste trank_leiste_verz;
};

#endif

#ifndef ZEF_SEIL_H
#define ZEF_SEIL_H

// The rope game screen: the child lays rope pieces on the board, with the mouse or
// with the cursor keys and Enter; after the countdown the rope runs through them.
// The rules live in zef_seil_regeln.

#include "zef_minispiel.h"
#include "gui/gfw_graphics.h"
#include "zef_seil_regeln.h"

#include <guichan/mouselistener.hpp>
#include <guichan/widget.hpp>
#include <guichan/widgets/icon.hpp>
#include <guichan/widgets/imagebutton.hpp>
#include <guichan/widgets/label.hpp>

#include <memory>

class SeilWidget : public gcn::Widget, public gcn::MouseListener {
public:
    static constexpr int Kachel = 60;
    static constexpr int Rand = 5;

    SeilWidget(SeilSpiel& spiel, BITMAP* const kacheln[9], BITMAP* nagel);
    void draw(gcn::Graphics* graphics) override;
    // The rope runs here, every frame.
    void logic() override;
    void mouseReleased(gcn::MouseEvent& event) override;

    // The cell under a point of the widget; false outside the cells.
    static bool zelle(int mx, int my, int& x, int& y);
    // The highlighted cell of keyboard play, kept on the board.
    void cursorBewegen(int dx, int dy);
    bool legenAmCursor();
    int cursorX() const { return cursor_x; }
    int cursorY() const { return cursor_y; }

private:
    void seilZeichnen(gcn::AlphaGraphics* g, int radius, const gcn::Color& farbe);

    SeilSpiel& spiel;
    BITMAP* tile_bitmap_[9];
    BITMAP* nagel_bitmap_;
    int cursor_x = SeilSpiel::StartX + 1, cursor_y = SeilSpiel::StartY;
};

class SeilMenue : public ZefMiniSpiel {
public:
    SeilMenue();

    void action(const gcn::ActionEvent& event) override;

    // for tests and the screens tool
    SeilSpiel& spiel() { return k; }
    SeilWidget& brett() { return *widget; }
    int ziel() const { return ziel_laenge; }
    gcn::PressButton& startKnopf() { return start; }
    gcn::FadingImageButton& trankKnopf() { return trank_knopf; }
    const gcn::Label& ergebnisLabel() const { return ergebnis; }
    const gcn::Label& rekordLabel() const { return rekord; }
    const gcn::Icon& armreifIcon() const { return armreif_icon; }

protected:
    void spielLogik(long jetzt) override;
    void ergebnisLogik(long jetzt) override;
    void enter() override;
    bool trank() override;
    bool bewegen(Richtung richtung) override;

private:
    void vorschauZeigen();
    void auswerten(long jetzt);
    void text(gcn::Label& label, int nummer, int wert);

    SeilSpiel k;
    int armreifen = 0;
    int ziel_laenge = 5;
    std::unique_ptr<SeilWidget> widget;
    gcn::Image* vorschau_bilder[SeilSpiel::Kachelarten];
    gcn::Icon vorschau[3];
    gcn::Icon armreif_icon;
    gcn::Label naechste, ziel_label, naegel_label, ersetzt_label, countdown_label, weg_label;
    gcn::Label rekord, ergebnis, punkte_label, countdown;
    gcn::PressButton verlassen, start, regeln;
    gcn::FadingImageButton trank_knopf;
    gcn::Label trank_zahl;
    bool ausgewertet = false;
};

#endif

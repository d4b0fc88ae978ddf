#ifndef ZEF_CODEKNACK_H
#define ZEF_CODEKNACK_H

// The code game's screen, which the chest on the map opens: the board of guess rows with
// its colour choosers, the check and clear buttons beside the row being entered, the
// healing potion and the ring. The rules live in CodeKnack. The class keeps its old name
// FassOeffnenMenue ("open the barrel"); the barrel on the map opens the boxes.

#include "gui/gfw_buttonbar.h"
#include "zef_codeknack_regeln.h"
#include "zef_minispiel.h"

#include <guichan/mouselistener.hpp>
#include <guichan/widget.hpp>
#include <guichan/widgets/imagebutton.hpp>
#include <guichan/widgets/label.hpp>
#include <guichan/widgets/textbox.hpp>

class CodeKnackWidget : public gcn::Widget, public gcn::MouseListener {
public:
    static constexpr int Zelle = 50;
    static constexpr int Waehler = 16;

    explicit CodeKnackWidget(CodeKnack& spiel);
    void draw(gcn::Graphics* graphics) override;
    void mouseReleased(gcn::MouseEvent& event) override;
    // The peg a release at (mx, my) chooses: column, row and colour; false for none.
    static bool waehlen(int mx, int my, int& spalte, int& reihe, int& farbe);

private:
    CodeKnack& spiel;
};

class FassOeffnenMenue : public ZefMiniSpiel {
public:
    FassOeffnenMenue();

    void action(const gcn::ActionEvent& event) override;

    // for tests and the screens tool
    CodeKnack& spiel() { return k; }
    CodeKnackWidget& brett() { return widget; }
    gcn::ImageButton& pruefKnopf() { return pruefen; }
    gcn::ImageButton& leerKnopf() { return leeren; }
    const gcn::Icon& ringIcon() const { return ring_icon; }

protected:
    void aktivieren() override;
    void spielLogik(long jetzt) override;
    void ergebnisLogik(long jetzt) override;
    // The digits 1 to 6 choose the colour of the next free peg; Backspace empties the row.
    bool taste(int key) override;
    void enter() override;
    // Unlike the other games the chest leaves for the map, not back to where it came from.
    void gehen() override;
    void aufgeben() override;

private:
    // The check button and Enter: check the row being entered.
    void raten();

    CodeKnack k;
    CodeKnackWidget widget;
    gcn::ButtonHBar leiste;
    gcn::FadingImageButton pruefen, leeren;
    gcn::PressButton regeln, verlassen;
    gcn::Icon ring_icon;
    ZefTrankLeiste trank_leiste_heil;
    gcn::Label countdown, ueberschrift;
    gcn::TextBox geschenk;   // says that the first colour, given to a beginner, is right
    gcn::Image* p_haken_image;
    gcn::Image* p_kreuz_image;
    gcn::Image* p_ring_image;
};

#endif

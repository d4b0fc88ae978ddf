#ifndef ZEF_KISTENSCHIEBEN_H
#define ZEF_KISTENSCHIEBEN_H

// The boxes game's screen: the room with its numbered boxes, the figure walked with the
// cursor keys, the healing potion that puts the boxes back, and the amulet. The rules
// live in KistenPuzzle.

#include "zef_kistenschieben_regeln.h"
#include "zef_minispiel.h"

#include <allegro.h>
#include <guichan/widget.hpp>
#include <guichan/widgets/imagebutton.hpp>
#include <guichan/widgets/label.hpp>

class KistenWidget : public gcn::Widget {
public:
    KistenWidget(KistenPuzzle& p, BITMAP* const bilder[13]);
    void draw(gcn::Graphics* graphics) override;
    int kachel() const { return groesse; }

private:
    KistenPuzzle& puzzle;
    BITMAP* const* bilder;
    int groesse;
};

class KistenMenue : public ZefMiniSpiel {
public:
    KistenMenue();

    void action(const gcn::ActionEvent& event) override;

    // for tests and the screens tool
    KistenPuzzle& puzzle() { return p; }
    gcn::ImageButton& trankKnopf() { return trank_leiste_heil.knopf(); }
    const gcn::Icon& amulettIcon() const { return amulett_icon; }
    bool zeigtWegHinaus() const { return aufgegeben; }

protected:
    void spielLogik(long jetzt) override;
    // After the last box the figure still walks; it leaves through the exit.
    void ergebnisLogik(long jetzt) override;
    bool bewegen(Richtung richtung) override;
    // Enter leaves once the room shows its way out.
    void enter() override;

private:
    static constexpr long VorfuehrSchritt = 250;   // ms per step of the way out

    // The child gave up: the room shows one way to push every box out.
    void aufgeben();

    KistenPuzzle p;
    std::vector<Richtung> vorfuehrung;
    size_t vorgefuehrt = 0;
    long schritt_zeit = 0;
    bool aufgegeben = false;
    BITMAP* bilder[13];
    KistenWidget* feld = nullptr;
    gcn::PressButton verlassen, regeln;
    ZefTrankLeiste trank_leiste_heil;
    gcn::Label zeit;
    gcn::Icon amulett_icon;
};

#endif

#ifndef ZEF_SCHLANGE_H
#define ZEF_SCHLANGE_H

// The snake game's screen: the snake with its segments, the next and ready buttons,
// the answer field and the result. The rules live in SchlangenSpiel.

#include "gui/gfw_style.h"
#include "zef_minispiel.h"
#include "zef_schlange_regeln.h"

#include <guichan/widgets/icon.hpp>
#include <guichan/widgets/label.hpp>

class SchlaMenue : public ZefMiniSpiel {
public:
    SchlaMenue();

    void action(const gcn::ActionEvent& event) override;

    // for tests and the screens tool
    const SchlangenSpiel& spiel() const { return schlange; }
    const SchlangenKette& kette() const { return schlange.kette(); }
    SchlangenPhase getPhase() const { return schlange.phase; }
    const gcn::Label& segment(int i) const { return segmente[i]; }
    gcn::TextField& antwortFeld() { return antwort; }
    gcn::PressButton& fertigKnopf() { return fertig; }
    gcn::PressButton& weiterKnopf() { return weiter_knopf; }
    int getSchwierigkeit() const { return d_summe; }

protected:
    void spielLogik(long) override {}
    void ergebnisLogik(long jetzt) override;
    void enter() override;
    bool taste(int key) override;

private:
    void naechsterSchritt();
    void antwortFragen();
    void pruefen();
    void segmenteZeigen();

    SchlangenSpiel schlange;
    int d_summe = 0;

    gcn::Image* p_schlange_image;
    gcn::Image* p_rekord_image;
    gcn::Image* p_haken_image;
    gcn::Image* p_smile_image;
    gcn::Icon schlange_icon, rekord_icon, antwort_icon;
    gcn::Label segmente[SchlangenKette::MaxSegmente];
    gcn::PressButton weiter_knopf, fertig, verlassen, regeln;
    ZefZahlFeld antwort;
    gcn::Label countdown;
};

#endif

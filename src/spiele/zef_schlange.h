#ifndef ZEF_SCHLANGE_H
#define ZEF_SCHLANGE_H

// The snake game: a chain of sums written along the snake's body. Older segments
// hide behind stars, so the child keeps the running result in mind and types it at
// the end. A right answer pacifies the world.

#include "gui/gfw_style.h"
#include "zef_minispiel.h"

#include <guichan/widgets/icon.hpp>
#include <guichan/widgets/label.hpp>

class SchlangenKette {
public:
    static constexpr int MaxSegmente = 41;

    // The first number; one draw.
    void starten(int level);
    // One more operation on the chain; false when the chain is full.
    bool weiter(int level);
    // How many of the last segments stay readable.
    static int gedaechtnis(int level);
    static int teiler_suchen();

    int wert = 0;                      // the running result
    int anzahl = 0;                    // segments shown
    char zeichen[MaxSegmente] = {};   // 0 for the first number
    int operand[MaxSegmente] = {};
};

class SchlaMenue : public ZefMiniSpiel {
public:
    SchlaMenue();

    void action(const gcn::ActionEvent& event) override;

    // for tests and the screens tool
    const SchlangenKette& kette() const { return k; }
    int getPhase() const { return phase; }
    const gcn::Label& segment(int i) const { return segmente[i]; }
    gcn::TextField& antwortFeld() { return antwort; }
    gcn::PressButton& fertigKnopf() { return fertig; }
    int getSchwierigkeit() const { return d_summe; }

protected:
    void spielLogik(long) override;
    void ergebnisLogik(long jetzt) override;
    void enter() override;

private:
    void starten();
    void naechsterSchritt();
    void antwortFragen();
    void pruefen();

    SchlangenKette k;
    int d_summe = 0;
    int phase = 0;
    long start_zeit = 0;
    long pruef_zeit = 0;
    bool fokus_neu = false;

    gcn::Image* p_schlange_image;
    gcn::Image* p_rekord_image;
    gcn::Image* p_haken_image;
    gcn::Image* p_smile_image;
    gcn::Icon schlange_icon, rekord_icon, antwort_icon;
    gcn::Label segmente[SchlangenKette::MaxSegmente];
    gcn::PressButton weiter_knopf, fertig, verlassen, regeln;
    gcn::StyledTextField antwort;
    gcn::Label countdown;
};

#endif

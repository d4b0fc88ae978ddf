#ifndef ZEF_BURG_H
#define ZEF_BURG_H

// The castle game's screen: the cannon, the tower, the flying ball with its task, the
// answer field and the delay potion. The rules live in BurgSpiel.

#include "gui/gfw_style.h"
#include "zef_burg_regeln.h"
#include "zef_minispiel.h"

#include <guichan/widgets/icon.hpp>
#include <guichan/widgets/label.hpp>

class BurgMenue : public ZefMiniSpiel {
public:
    BurgMenue();

    void action(const gcn::ActionEvent& event) override;

    // for tests and the screens tool
    const BurgSpiel& spiel() const { return burg; }
    BurgPhase getPhase() const { return burg.phase; }
    int getTreffer() const { return burg.treffer; }
    int getRichtige() const { return burg.richtige; }
    int getFalsche() const { return burg.falsche; }
    int getAufgabenNummer() const { return burg.aufgabe_nr; }
    int getSchussVerzoegerung() const { return burg.schuss_verzoegerung; }
    const BurgAufgabe& aktuelleAufgabe() const { return burg.aktuelleAufgabe(); }
    const BurgAufgabenTabelle& getAufgaben() const { return burg.tabelle(); }
    gcn::TextField& antwortFeld() { return antwort; }
    const gcn::Icon& kugel() const { return kugel_icon; }

protected:
    // Each activation: a new game, with the rules shown first.
    void aktivieren() override;
    void spielLogik(long jetzt) override;
    void enter() override;

private:
    void antworten();
    void melden(const BurgAufgabe& a, const std::string& antwort_text, bool richtig, long ms);
    void zeigen(long jetzt);
    void beenden(long jetzt);

    BurgSpiel burg;
    BurgPhase gezeigt = BurgPhase::Gebaut;
    int gezeigte_treffer = 0;

    gcn::Image* p_kanone_image;
    gcn::Image* p_kanone_kaputt_image;
    gcn::Image* p_burg_image;
    gcn::Image* p_burg_kaputt_image;
    gcn::Image* p_kugel_image;
    gcn::Image* p_kugel_plop_image;
    gcn::Image* p_kaputt_image[4];

    gcn::Icon kanone_icon, burg_icon, kugel_icon;
    gcn::Icon kaputt_icon[4];
    gcn::PressButton haupt, regeln;
    ZefTrankLeiste trank_leiste_verzoeger;
    gcn::Label aufgabe_label;
    ZefZahlFeld antwort;
};

#endif

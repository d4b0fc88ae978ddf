#ifndef ZEF_PILZGAME_H
#define ZEF_PILZGAME_H

// The mushroom game's screen: the meadow of 3 x 5 places with their mushrooms, two
// calculations and a small basket each, the big basket, the crawling snail and the
// yellow frame of keyboard play. The rules live in PilzSpiel.

#include "gui/gfw_style.h"
#include "zef_minispiel.h"
#include "zef_pilzgame_regeln.h"

#include <guichan/widgets/icon.hpp>
#include <guichan/widgets/imagebutton.hpp>
#include <guichan/widgets/label.hpp>

class PilzgameMenue : public ZefMiniSpiel {
public:
    PilzgameMenue();

    void action(const gcn::ActionEvent& event) override;
    // The meadow, then the yellow frame of keyboard play over it.
    void draw(gcn::Graphics* graphics) override;

    // for tests and the screens tool
    const PilzSpiel& spiel() const { return pilz; }
    PilzPhase getPhase() const { return pilz.phase; }
    int cursor() const { return cursor_platz; }
    gcn::ImageButton& korbKnopf(int platz) { return korb_knopf[platz]; }
    const gcn::Icon& pilzIcon(int platz) const { return pilz_icon[platz]; }
    const gcn::Icon& schneckeAufPilz(int platz) const { return schnecke_auf_icon[platz]; }
    const gcn::Label& aufgabeLabel(int platz) const { return aufgabe_label[platz]; }
    const gcn::Label& ausdruckLabel(int platz) const { return ausdruck_label[platz]; }
    const gcn::Label& zahlLabel() const { return zahl_label; }
    const gcn::Label& countdownLabel() const { return countdown_label; }
    const gcn::Icon& korbIcon() const { return korb_icon; }
    const gcn::Icon& schnecke() const { return schnecke_icon[pilz.schnecke_links ? 0 : 1]; }
    gcn::PressButton& hauptKnopf() { return haupt; }
    gcn::PressButton& wegKnopf() { return weg; }

protected:
    void aktivieren() override;
    void spielLogik(long jetzt) override;
    void ergebnisLogik(long jetzt) override;
    // Digits 1 to 5 choose a column, Space picks the mushroom in the frame.
    bool taste(int key) override;
    bool bewegen(Richtung richtung) override;

private:
    void pfluecken(int platz);
    void zeigen();
    void platzZeigen(int p);
    void beschriften(gcn::Label& label, const std::string& text, int x, int y);
    void beenden(long jetzt);

    PilzSpiel pilz;
    int cursor_platz = 0;
    // what each place shows now, so a frame changes only what the rules changed
    PilzZustand gezeigt_zustand[PilzSpiel::Plaetze];
    bool gezeigt_steht[PilzSpiel::Plaetze] = {};
    bool gezeigt_knopf[PilzSpiel::Plaetze] = {};
    int gezeigt_gut = -1;
    PilzKorb gezeigt_korb = PilzKorb::Korb;

    gcn::Image* p_korb_image;
    gcn::Image* p_korb_voll_image;
    gcn::Image* p_korb_matsch_image;
    gcn::Image* p_pfanne_image;
    gcn::Image* p_pfanne_gammel_image;
    gcn::Image* p_minikorb_image;
    gcn::Image* p_schwert_image;
    gcn::Image* p_pilz_image;
    gcn::Image* p_pilz_2_image;
    gcn::Image* p_matsch_image;
    gcn::Image* p_blume_image;
    gcn::Image* p_schneckel_image;
    gcn::Image* p_schneckel_satt_image;
    gcn::Image* p_schnecker_image;
    gcn::Image* p_schnecker_satt_image;
    gcn::Image* p_pilz_schn_image;
    gcn::Image* p_pilz_gefr_image;
    gcn::Image* p_schnecke_kotzt_image;

    gcn::Icon pilz_icon[PilzSpiel::Plaetze];
    gcn::Icon schnecke_auf_icon[PilzSpiel::Plaetze];
    gcn::Label aufgabe_label[PilzSpiel::Plaetze];
    gcn::Label ausdruck_label[PilzSpiel::Plaetze];
    gcn::FadingImageButton korb_knopf[PilzSpiel::Plaetze];
    gcn::Icon korb_icon;
    gcn::Icon schnecke_icon[2];   // going left, going right
    gcn::Label zahl_label, countdown_label;
    gcn::Label spalten_label[PilzSpiel::Spalten];
    gcn::PressButton haupt, regeln, weg;
};

#endif

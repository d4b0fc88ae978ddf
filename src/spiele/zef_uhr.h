#ifndef ZEF_UHR_H
#define ZEF_UHR_H

// The clock game's screen: the clock face or the digital clock, the question, the two
// number fields for typed times, the two word lists for spoken ones, and the monster
// that now and then drops into a hole. A miss tells the right answer in the note.
// The rules live in UhrSpiel.

#include "zef_uhr_regeln.h"
#include "zef_uhr_menue.h"

#include <guichan/listmodel.hpp>
#include <guichan/selectionlistener.hpp>
#include <guichan/widgets/icon.hpp>
#include <guichan/widgets/label.hpp>

// The minutes phrases of the spoken answer, with an empty entry at the end.
class MinutenList : public gcn::ListModel {
public:
    int getNumberOfElements() override { return ZEF_UHR_LISTE_EINTRAEGE; }
    std::string getElementAt(int i) override;
};

// The hour words of the spoken answer, twelve first, with an empty entry at the end.
class StundenList : public gcn::ListModel {
public:
    int getNumberOfElements() override { return ZEF_UHR_LISTE_EINTRAEGE; }
    std::string getElementAt(int i) override;
};

class ClockMenue : public UhrMenueBasis, public gcn::SelectionListener {
public:
    ClockMenue();

    void action(const gcn::ActionEvent& event) override;
    void valueChanged(const gcn::SelectionEvent& event) override;

    // for tests and the screens tool
    UhrSpiel& spiel() { return uhr; }
    ZefZahlFeld& stundenFeld() { return stunden_feld; }
    ZefZahlFeld& minutenFeld() { return minuten_feld; }
    ZefAuswahlListe& minutenListe() { return minuten_dd; }
    ZefAuswahlListe& stundenListe() { return stunden_dd; }
    gcn::PressButton& okKnopf() { return ok; }
    const gcn::Label& aufgabe() const { return aufgabe_label; }
    const gcn::Label& vormittag() const { return vormittag_label; }
    const gcn::Icon& monster() const { return monster_icon; }
    const gcn::Icon& loch() const { return loch_icon; }
    // Shows the widgets for the rules' present question (also after a test set the time).
    void aufgabeZeigen();

protected:
    void aktivieren() override;
    void spielLogik(long jetzt) override;
    void enter() override;
    bool taste(int key) override;
    bool bewegen(Richtung r) override;

private:
    void pruefen();
    void beenden(long jetzt);
    void monsterZeigen();

    ZefSprache sprache;
    UhrSpiel uhr;
    bool auto_tab = true;
    long frage_seit = 0;   // when the question on screen showed

    gcn::Image* p_monster_image;
    gcn::Image* p_loch_image;

    gcn::Icon monster_icon, loch_icon;
    gcn::Label trenner, aufgabe_label, vormittag_label;
    ZefZahlFeld stunden_feld, minuten_feld;
    MinutenList minuten_modell;
    StundenList stunden_modell;
    ZefAuswahlListe minuten_dd{&minuten_modell}, stunden_dd{&stunden_modell};
    gcn::PressButton ok, regeln;
};

#endif

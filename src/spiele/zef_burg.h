#ifndef ZEF_BURG_H
#define ZEF_BURG_H

// The castle game: each cannonball carries a task; a right answer bursts it in the
// air, a wrong or slow one hits the tower. Four hits lose, a game without a mistake
// breaks the cannon and may bring a breastplate.

#include "gui/gfw_style.h"
#include "zef_main.h"
#include "zef_minispiel.h"

#include <guichan/focuslistener.hpp>
#include <guichan/widgets/icon.hpp>
#include <guichan/widgets/imagebutton.hpp>
#include <guichan/widgets/label.hpp>

#include <string>

// One task of a cannonball.
struct BurgAufgabe {
    int a = 0;
    int b = 0;
    int op = 0;      // 0 +, 1 -, 2 *, 3 :
    int index = 0;   // the shuffle: the task at position k is task[task[k].index]
    int ergebnis() const;
    std::string text() const;
};

// The castle's tasks, built from the breastplate counter.
class BurgAufgabenTabelle {
public:
    void erzeugen(int ruestung);
    const BurgAufgabe& an(int k) const;
    int anzahl() const;
    int reihenlaenge() const { return reihe; }
    const Feld<BurgAufgabe>& roh() const { return aufgabe; }

private:
    void tabelle(int ruestung);
    Feld<BurgAufgabe> aufgabe;
    int reihe = 0;
    bool neuner = true;
};

class BurgMenue : public ZefMiniSpiel, public gcn::FocusListener {
public:
    BurgMenue();

    gcn::Widget* getTopWidget() override;
    void action(const gcn::ActionEvent& event) override;

    // for tests and the screens tool
    int getPhase() const { return phase; }
    int getTreffer() const { return treffer; }
    int getRichtige() const { return richtige; }
    int getFalsche() const { return falsche; }
    int getAufgabenNummer() const { return aufgabe_nr; }
    int getSchussVerzoegerung() const { return schuss_verzoegerung; }
    const BurgAufgabe& aktuelleAufgabe() const { return aufgaben.an(aufgabe_nr); }
    const BurgAufgabenTabelle& getAufgaben() const { return aufgaben; }
    gcn::TextField& antwortFeld() { return antwort; }
    const gcn::Icon& kugel() const { return kugel_icon; }

protected:
    // Runs at every activation: a new game.
    virtual void fokusHook();
    void spielLogik(long jetzt) override;
    void enter() override;
    bool trank() override;

private:
    void naechsteAufgabe(long jetzt);
    void antworten();
    void beenden(long jetzt);

    BurgAufgabenTabelle aufgaben;
    int kugel_x0 = 0, kugel_y0 = 0;
    int aufgabe_nr = -1;
    long aufgabe_start = 0;
    int kugel_vx = 0;
    int kugel_vy0 = -10;
    int burg_x = 500;
    int spiel_tempo = 2;
    int treffer = 0;
    long platz_zeit = 0;
    int schuss_verzoegerung = 5;
    long start_zeit = 0;
    int phase = 0;
    int richtige = 0;
    int falsche = 0;

    gcn::Image* p_kanone_image;
    gcn::Image* p_kanone_kaputt_image;
    gcn::Image* p_burg_image;
    gcn::Image* p_burg_kaputt_image;
    gcn::Image* p_kugel_image;
    gcn::Image* p_kugel_plop_image;
    gcn::Image* p_kaputt_image[4];
    gcn::Image* p_verzoeger_image;

    gcn::Icon kanone_icon, burg_icon, kugel_icon;
    gcn::Icon kaputt_icon[4];
    gcn::PressButton haupt;
    gcn::FadingImageButton trank_knopf;
    gcn::Label trank_zahl;
    gcn::Label aufgabe_label;
    gcn::StyledTextField antwort;
};

#endif

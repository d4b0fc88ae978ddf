#ifndef ZEF_BRUCH_H
#define ZEF_BRUCH_H

// The fraction game's screen: the pizza on its plate, the piece buttons, the task row
// with its fraction bars and answer fields. The rules live in BruchSpiel.

#include "gui/gfw_buttonbar.h"
#include "gui/gfw_graphics.h"
#include "zef_bruch_regeln.h"
#include "zef_minispiel.h"

#include <guichan/mouselistener.hpp>
#include <guichan/widget.hpp>
#include <guichan/widgets/icon.hpp>
#include <guichan/widgets/label.hpp>

#include <memory>

// The pizza on its plate over the task box, with a fraction bar under each column.
class BruchWidget : public gcn::Widget, public gcn::MouseListener {
public:
    static constexpr int Breite = 450, Hoehe = 490;

    // pizza[i] shows i eighths (9: the pizza is gone); pizza[0] is unused.
    BruchWidget(BruchModus modus, BITMAP* teller, BITMAP* const pizza[10]);
    void draw(gcn::Graphics* graphics) override;

    void setPizza(int achtel) { pizza_index = achtel; }
    int getPizza() const { return pizza_index; }
    void setKuerzen(bool an) { kuerzen_flag = an; }
    bool getKuerzen() const { return kuerzen_flag; }
    // The fraction bars go with the task; the result shows without one.
    void setBalken(bool an) { balken_an = an; }
    // Bar k (0 to 3) from x0 to x1 in widget coordinates, so it lies under its column.
    void balkenSetzen(int k, int x0, int x1);
    bool balkenSichtbar(int k) const;

private:
    BruchModus modus;
    BITMAP* pizza_teller_;
    BITMAP* pizza_bitmap_[10];
    int pizza_index = 0;
    bool kuerzen_flag = false;
    bool balken_an = true;
    int balken_x0[4] = {20, 120, 220, 320};
    int balken_x1[4] = {55, 155, 255, 355};
};

class BruchMenue : public ZefMiniSpiel {
public:
    BruchMenue();

    void action(const gcn::ActionEvent& event) override;

    // for tests and the screens tool
    BruchSpiel& spiel() { return bruch; }
    const BruchWidget& pizza() const { return *pizza_widget; }
    gcn::ImageButton& stueckKnopf(BruchStueck s) { return stueck_knopf[static_cast<int>(s)]; }
    const gcn::ButtonVBar& knopfLeiste() const { return leiste; }
    gcn::PressButton& okKnopf() { return ok; }
    gcn::PressButton& kuerzenKnopf() { return kuerzen; }
    gcn::PressButton& beendenKnopf() { return beenden; }
    ZefZahlFeld& antwortZaehler() { return antwort_zaehler; }
    ZefZahlFeld& antwortNenner() { return antwort_nenner; }
    ZefZahlFeld& gekuerztZaehler() { return gek_zaehler; }
    ZefZahlFeld& gekuerztNenner() { return gek_nenner; }
    const ZefMeldung& meldung() const { return meldung_label; }
    const gcn::Label& hinweis() const { return hinweis_label; }
    const gcn::Label& zaehlerLabel(int k) const { return zaehler_label[k]; }
    const gcn::Label& nennerLabel(int k) const { return nenner_label[k]; }
    const gcn::Label& faktorLabel() const { return faktor_label; }
    const gcn::Label& nennerGezeigt() const { return gezeigter_nenner_label; }
    const gcn::Icon& opIcon() const { return op_icon; }
    const gcn::Label& ergebnisLabel() const { return ergebnis_label; }

protected:
    void aktivieren() override;
    void spielLogik(long jetzt) override;
    void enter() override;
    bool taste(int key) override;
    bool bewegen(Richtung r) override;

private:
    void stueckLegen(BruchStueck s);
    void kuerzenDruecken();
    void pruefen();
    void zeigen(long jetzt);
    void aufgabeZeigen();
    void meldungZeigen(long jetzt);
    void regelnWaehlen();
    void endeZeigen();
    bool feldSichtbar(ZefZahlFeld& f);

    BruchSpiel bruch;
    std::unique_ptr<BruchWidget> pizza_widget;
    int gezeigte_aufgabe = -1;
    long aufgabe_seit = 0;   // when the task on screen showed
    BruchMeldung gezeigte_meldung = BruchMeldung::Keine;
    long gezeigte_meldung_zeit = -1;
    int gezeigte_achtel = 0;

    gcn::Image* p_stueck_image[4];
    gcn::Image* p_plus_image;
    gcn::Image* p_minus_image;
    gcn::Image* p_mal_image;
    gcn::Image* p_geteilt_image;
    gcn::Image* p_gleich_image;

    gcn::ButtonVBar leiste;
    gcn::FadingImageButton stueck_knopf[4];
    gcn::PressButton ok, kuerzen, beenden, regeln;
    gcn::Icon op_icon, gleich_icon[2];
    gcn::Label zaehler_label[2], nenner_label[2], faktor_label, gezeigter_nenner_label;
    ZefZahlFeld antwort_zaehler, antwort_nenner, gek_zaehler, gek_nenner;
    ZefMeldung meldung_label;
    gcn::Label hinweis_label, modus_label, anleitung_label, ergebnis_label;
};

#endif

#ifndef ZEF_CODEKNACK_H
#define ZEF_CODEKNACK_H

// The barrel code game: four coloured pegs out of six colours are hidden; nine
// guesses, each answered with black pegs (right colour, right place) and white pegs
// (right colour, other place). A quick solution brings a ring.

#include "gui/gfw_buttonbar.h"
#include "zef_minispiel.h"

#include <guichan/mouselistener.hpp>
#include <guichan/widget.hpp>
#include <guichan/widgets/imagebutton.hpp>
#include <guichan/widgets/label.hpp>

#include <cstdint>

class CodeKnack {
public:
    static constexpr int Reihen = 9;
    static constexpr int Farben = 6;
    static constexpr int Schwarz = 7;   // right colour, right place
    static constexpr int Weiss = 6;     // right colour, other place
    enum Zustand { Eingabe = 0, ReiheVoll = 1, Geloest = 2, GeloestRing = 3, Verloren = 4 };

    // A new code from the ring counter; start is the time in seconds.
    void erzeugen(int ringe, int64_t start);
    // Reveals the peg at position p in every row still to come.
    void aufdecken(int p);
    // Sets colour f at column c of the row being entered; false when that peg cannot change.
    bool setzen(int c, int f);
    // The next free peg of the row being entered; -1 when it is full.
    int naechste_freie() const;
    // Clears the pegs of the row being entered that no hint fixes.
    void leeren();
    // Checks the row being entered. ringe is the counter before; it may rise.
    void pruefen(int64_t jetzt, int& ringe, int& ergebnis);
    // Whether the row being entered is full (then the check may follow).
    void zustand_aktualisieren();

    int eingabe_reihe() const { return reihe + 1; }

    int zustand = Eingabe;
    int code[4] = {0, 0, 0, 0};
    int code_anzahl[Farben] = {};
    int reihe = -1;
    int64_t start_zeit = 0;
    int64_t dauer = 0;
    int hinweis = -1;
    int feld[Reihen][8];
    bool trank_benutzt = false;
    int ringe_start = 0;
};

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
    void keyPressed(gcn::KeyEvent& event) override;

    // for tests and the screens tool
    CodeKnack& spiel() { return k; }
    CodeKnackWidget& brett() { return widget; }
    gcn::ImageButton& pruefKnopf() { return pruefen; }
    gcn::ImageButton& leerKnopf() { return leeren; }

protected:
    void aktivieren() override;
    void spielLogik(long jetzt) override;
    void ergebnisLogik(long jetzt) override;
    void enter() override;
    bool trank() override;

private:
    void ende(int64_t jetzt_s);

    CodeKnack k;
    CodeKnackWidget widget;
    gcn::ButtonHBar leiste;
    gcn::FadingImageButton pruefen, leeren;
    gcn::PressButton regeln, verlassen;
    gcn::Icon ring_icon, trank_icon;
    gcn::Label trank_zahl, countdown, ueberschrift;
    gcn::Image* p_haken_image;
    gcn::Image* p_kreuz_image;
    gcn::Image* p_ring_image;
    gcn::Image* p_trank_image;
    bool gewertet = false;
    int64_t ende_s = 0;
    bool ergebnis_gezeigt = false;
};

#endif

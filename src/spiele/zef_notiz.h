#ifndef ZEF_NOTIZ_H
#define ZEF_NOTIZ_H

// How it goes: the one note every game shows a worked solution in. After a miss it
// stands beside the play area for about three seconds or until the next key; a lost
// game's solution stays while the result shows. Nothing in it stops the game's clock.
// Its lines are labels, so the readability test reads them in every language.

#include "zef_aufgabe.h"

#include <guichan/graphics.hpp>
#include <guichan/image.hpp>
#include <guichan/widgets/container.hpp>
#include <guichan/widgets/label.hpp>

class ZefNotiz : public gcn::Container {
public:
    static const int MaxZeilen = 8;
    static const long Dauer = 3000;   // ms a note after a miss stays without a key

    ZefNotiz();
    // Where the note's top left corner stands and how wide and high it may grow.
    void stellen(int x, int y, int breite, int hoehe);
    // Shows the solution from jetzt on for dauer ms; 0 keeps it until verbergen().
    // zifferblatt: the small dial a clock picture needs.
    void zeigen(const ZefLoesung& l, long jetzt, long dauer, gcn::Image* zifferblatt = nullptr);
    // Each frame: a note whose time is over goes.
    void schritt(long jetzt);
    // A key was pressed: a note after a miss goes, a lost game's solution stays.
    void taste();
    void verbergen() { setVisible(false); }

    const ZefLoesung& loesung() const { return l; }
    int zeilenZahl() const { return anzahl; }
    const gcn::Label& zeile(int i) const { return zeilen_label[i]; }
    // The lines as one text, joined by blanks where they were wrapped.
    std::string text() const;
    int maxBreite() const { return max_breite; }
    int maxHoehe() const { return max_hoehe; }

    void draw(gcn::Graphics* graphics) override;

private:
    // The child's amount shows beside the right one where it is one of eighths.
    bool mitKind() const;
    // Where the middle of the child's pizza (0) and of the right one (1) stands in the picture.
    int pizzaMitte(int k) const;
    void bildGroesse(int& w, int& h) const;
    void bildZeichnen(gcn::Graphics* g, int x, int y);

    ZefLoesung l;
    gcn::Image* zifferblatt = nullptr;
    gcn::Label zeilen_label[MaxZeilen];
    gcn::Label pizza_label[2];   // under the two pizzas: the child's and the right one
    int anzahl = 0;
    int max_breite = 360, max_hoehe = 200;
    int bild_x = 0, bild_y = 0;
    long seit = 0, dauer = 0;
};

#endif

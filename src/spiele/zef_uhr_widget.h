#ifndef ZEF_UHR_WIDGET_H
#define ZEF_UHR_WIDGET_H

// The clock face of both clock games, drawn once: the dial picture and two hands as
// filled triangles, the long thin blue minute hand under the short thick red hour hand.
// The small clocks on the tower's stones use the same drawing with their own hands.

#include "zef_zeit_regeln.h"

#include <guichan/widgets/icon.hpp>

namespace gcn {
class AlphaGraphics;
}

// A hand: two base points across the centre and the tip, in box coordinates.
struct ZefDreieck {
    int x[3];
    int y[3];
};

// How long and how wide the hands are: lengths as parts of the half box, the bases as half
// their width. On the big face the minute hand ends inside the ring of numerals, so the
// numeral it points at stays readable, and the hour hand is clearly shorter and thicker.
struct ZefZeigerForm {
    double minute = 0.47;
    double stunde = 0.33;
    int halbe_breite_minute = 4;
    int halbe_breite_stunde = 8;
    bool umriss = true;   // a dark edge as every picture of the game has; too heavy on the small clocks
};

// The hand at angle phi in a box of breite x hoehe, its tip at laenge times the half box.
ZefDreieck zef_zeiger_dreieck(int breite, int hoehe, double phi, double laenge, int halbe_breite);
// Both hands of a time in the box at (x, y).
void zef_zeiger_zeichnen(gcn::AlphaGraphics* g, int x, int y, int breite, int hoehe, ZefZeit zeit,
                         const ZefZeigerForm& form = ZefZeigerForm());

// The big clock face: the dial picture with the hands of the time it points to.
class ClockWidget : public gcn::Icon {
public:
    ClockWidget() = default;
    void setZifferblatt(gcn::Image* bild);
    // The time the hands show, owned by the game; nothing is drawn without one.
    void setZeit(const ZefZeit* z) { zeit = z; }
    void draw(gcn::Graphics* graphics) override;

private:
    const ZefZeit* zeit = nullptr;
};

#endif

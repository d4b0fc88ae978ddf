#ifndef ZEF_UHR_MENUE_H
#define ZEF_UHR_MENUE_H

// What the two clock screens share: the dial and the digital clock with its large
// digits, and the bar at the bottom with the leave button, the won or broken glove and
// the countdown of the result.

#include "zef_minispiel.h"
#include "zef_uhr_widget.h"

#include <guichan/widgets/icon.hpp>
#include <guichan/widgets/label.hpp>

class UhrMenueBasis : public ZefMiniSpiel {
public:
    const ClockWidget& zifferblatt() const { return uhr_widget; }
    const gcn::Label& digitalZeit() const { return digi_label; }

protected:
    // quelle names the game's source for missing-picture messages.
    explicit UhrMenueBasis(const char* quelle);
    // The bar at y: the way out (asking before the end), the glove, the countdown sized for
    // its template; answers the x right of the countdown.
    int leisteBauen(int y, const char* countdown_vorlage);
    // The face at (x, y) with the hands of the time, the digital clock in the same place.
    void uhrenBauen(int x, int y, const ZefZeit* zeit);
    // The digital clock shows the time.
    void digitalSetzen(const ZefZeit& z);

    gcn::Image* p_ziffernblatt;
    gcn::Image* p_digiuhr;
    gcn::Image* p_handschuh_image;
    ClockWidget uhr_widget;
    gcn::Icon digi_icon;
    gcn::Label digi_label, countdown;
    gcn::PressButton haupt;
};

#endif

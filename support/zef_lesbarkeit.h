#ifndef ZEF_LESBARKEIT_H
#define ZEF_LESBARKEIT_H

// What a child can read on the screen as it is drawn now: every visible widget lies on
// the screen, every text fits its widget, and every line of text, a widget's or one a
// game draws itself on its board, stands out from what lies under each of its glyphs
// (4.5:1, or 3:1 for text of 24 pixels and more) and is not cut by its widget.

#include "zef_headless.h"

#include <string>
#include <vector>

struct ZefLesbarFehler {
    std::string widget;   // class and place on the screen
    std::string text;     // what it shows
    std::string was;      // what is wrong, with the measured figure
};

// Checks the screen and the dialog on top of it in the last drawn frame.
std::vector<ZefLesbarFehler> zef_lesbarkeit_pruefen(ZefHeadless& h);

// One line per finding, for a test's message.
std::string zef_lesbar_zeile(const ZefLesbarFehler& f);

#endif

/*
 * Draws clock hands as filled triangles over a dial picture. zef_zeiger_dreieck turns an angle and
 * a length into three corner points in box coordinates. zef_zeiger_zeichnen draws the minute hand
 * first, then the hour hand over it, then a dark cap on the centre. ClockWidget draws its image
 * first and then the hands of the time it was given.
 */
#include "zef_uhr_widget.h"

#include "gui/gfw_graphics.h"

#include <algorithm>
#include <cmath>

namespace {
const gcn::Color MINUTENZEIGER(0, 0, 255);
const gcn::Color STUNDENZEIGER(255, 0, 0);
const gcn::Color MITTE(42, 32, 53);   // the outline colour of the pictures

// Corners are offsets from (x, y). The outline runs k to (k + 1) % 3, so the third corner joins
// back to the first.
void dreieck(gcn::AlphaGraphics* g, int x, int y, const ZefDreieck& d, const gcn::Color& farbe, bool umriss)
{
    g->setColor(farbe);
    g->fillTriangle(x + d.x[0], y + d.y[0], x + d.x[1], y + d.y[1], x + d.x[2], y + d.y[2]);
    if (!umriss) return;
    g->setColor(MITTE);
    for (int k = 0; k < 3; ++k) {
        int n = (k + 1) % 3;
        g->drawLine(x + d.x[k], y + d.y[k], x + d.x[n], y + d.y[n]);
    }
}
}

ZefDreieck zef_zeiger_dreieck(int breite, int hoehe, double phi, double laenge, int b)
{
    // Integer halves: a 61-pixel box centres at 30.
    const int cx = breite / 2, cy = hoehe / 2;
    ZefDreieck d;
    // 1.57 as the quarter turn, as the face has always been drawn
    d.x[0] = static_cast<int>(cx - std::sin(phi - 1.57) * b);
    d.y[0] = static_cast<int>(cy + std::cos(phi - 1.57) * b);
    d.x[1] = static_cast<int>(cx - std::sin(phi + 1.57) * b);
    d.y[1] = static_cast<int>(cy + std::cos(phi + 1.57) * b);
    // For an even box, breite - cx equals cx. With 60 x 60, phi 0 and laenge 0.5, the tip is (30,
    // 15), straight up from the centre, and the base points lie about b to either side of the
    // centre.
    d.x[2] = static_cast<int>(breite - (cx - std::sin(phi) * cy * laenge));
    d.y[2] = static_cast<int>(cy - std::cos(phi) * cx * laenge);
    return d;
}

void zef_zeiger_zeichnen(gcn::AlphaGraphics* g, int x, int y, int breite, int hoehe, ZefZeit zeit,
                         const ZefZeigerForm& form)
{
    dreieck(g, x, y, zef_zeiger_dreieck(breite, hoehe, zef_winkel_minute(zeit), form.minute, form.halbe_breite_minute),
            MINUTENZEIGER, form.umriss);
    dreieck(g, x, y, zef_zeiger_dreieck(breite, hoehe, zef_winkel_stunde(zeit), form.stunde, form.halbe_breite_stunde),
            STUNDENZEIGER, form.umriss);
    // a cap over the axis holds the two hands together
    g->setColor(MITTE);
    // The radius is half the hour hand's half width: the default 8 gives 4, and anything below 4
    // still gets 2.
    g->fillCircle(x + breite / 2, y + hoehe / 2, std::max(2, form.halbe_breite_stunde / 2));
}

void ClockWidget::setZifferblatt(gcn::Image* bild)
{
    setImage(bild);
    // The widget takes the picture's size, so the hands' box is the dial itself; bild is
    // dereferenced and must not be null.
    setSize(bild->getWidth(), bild->getHeight());
}

void ClockWidget::draw(gcn::Graphics* graphics)
{
    gcn::Icon::draw(graphics);
    auto* g = dynamic_cast<gcn::AlphaGraphics*>(graphics);
    // Hands are drawn only on graphics that can fill triangles, and only with a time set; they use
    // widget-local (0, 0).
    if (!g || !zeit) return;
    zef_zeiger_zeichnen(g, 0, 0, getWidth(), getHeight(), *zeit);
}

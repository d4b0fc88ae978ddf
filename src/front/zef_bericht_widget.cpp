/*
 * Draws the report's three small charts with plain lines and rectangles. The trend chart plots
 * values from 0 to 100 inside a four-pixel margin and skips negative ones. The bar chart scales
 * every bar to a stored maximum that setWerte must fix before drawing. The tries widget sizes
 * itself in setVersuche and draws one tick or cross per stored try.
 */
#include "zef_bericht_widget.h"

#include <guichan/graphics.hpp>

#include <algorithm>

namespace {

const gcn::Color TINTE(42, 32, 53);
const gcn::Color LINIE(176, 48, 96);
const gcn::Color RASTER(214, 200, 190);
const gcn::Color BALKEN(58, 140, 214);
const gcn::Color GRUEN(26, 127, 55);
const gcn::Color ROT(198, 40, 40);

// A line `dicke` pixels thick, drawn as neighbouring thin lines.
void dicke_linie(gcn::Graphics* g, int x1, int y1, int x2, int y2, int dicke)
{
    // A mostly horizontal line is thickened by shifting copies up and down; a steep one is shifted
    // sideways, so the added width always lies across the stroke.
    const bool flach = std::abs(x2 - x1) >= std::abs(y2 - y1);
    // Offsets run from -(dicke/2) up to dicke-dicke/2-1: dicke 3 gives -1, 0, 1, and dicke 2 gives
    // -1, 0.
    for (int d = -(dicke / 2); d < dicke - dicke / 2; ++d) {
        if (flach)
            g->drawLine(x1, y1 + d, x2, y2 + d);
        else
            g->drawLine(x1 + d, y1, x2 + d, y2);
    }
}

void punkt(gcn::Graphics* g, int x, int y, int r)
{
    for (int dy = -r; dy <= r; ++dy) {
        int dx = 0;
        while ((dx + 1) * (dx + 1) + dy * dy <= r * r) ++dx;
        g->fillRectangle(gcn::Rectangle(x - dx, y + dy, 2 * dx + 1, 1));
    }
}

}   // namespace

void ZefTrendWidget::draw(gcn::Graphics* g)
{
    const int w = getWidth(), h = getHeight(), r = 4;
    g->setColor(gcn::Color(255, 255, 255));
    g->fillRectangle(gcn::Rectangle(0, 0, w, h));
    g->setColor(RASTER);
    g->drawRectangle(gcn::Rectangle(0, 0, w, h));
    // The grid line halfway up marks the value 50.
    g->drawLine(1, h / 2, w - 2, h / 2);
    if (werte.empty()) return;
    const int n = static_cast<int>(werte.size());
    // Several values spread evenly from the left margin to the right one; a single value sits in
    // the middle, which also keeps n-1 from being a divisor.
    auto x = [&](int i) { return r + 2 + (n > 1 ? i * (w - 2 * r - 4) / (n - 1) : (w - 2 * r - 4) / 2); };
    // Values are clamped to 0..100, with 0 at the bottom: for h 100, 0 maps to y 94 and 100 maps
    // to y 2.
    auto y = [&](int p) { return h - r - 2 - std::clamp(p, 0, 100) * (h - 2 * r - 4) / 100; };
    g->setColor(LINIE);
    for (int i = 1; i < n; ++i)
        if (werte[i - 1] >= 0 && werte[i] >= 0) dicke_linie(g, x(i - 1), y(werte[i - 1]), x(i), y(werte[i]), 2);
    for (int i = 0; i < n; ++i)
        if (werte[i] >= 0) punkt(g, x(i), y(werte[i]), 3);
}

void ZefBalkenWidget::setWerte(const std::vector<int>& w, int mindestens)
{
    werte = w;
    // The scale is never below 1, so draw never divides by zero. For values {2, 5} with mindestens
    // 4, the scale is 5.
    hoechster = std::max(1, mindestens);
    for (int v : werte) hoechster = std::max(hoechster, v);
}

int ZefBalkenWidget::mitte(int i) const
{
    const int n = std::max<int>(1, static_cast<int>(werte.size()));
    // The centre of slot i, matching the slots draw uses: width 300 with 30 values gives slots of
    // 10 and mitte(0) = 5.
    return i * getWidth() / n + getWidth() / n / 2;
}

void ZefBalkenWidget::draw(gcn::Graphics* g)
{
    const int w = getWidth(), h = getHeight();
    const int n = std::max<int>(1, static_cast<int>(werte.size()));
    g->setColor(RASTER);
    // Four grid lines at each quarter of the scale above the base line.
    for (int k = 1; k <= 4; ++k) g->drawLine(0, h - 2 - k * (h - 4) / 4, w - 1, h - 2 - k * (h - 4) / 4);
    for (int i = 0; i < static_cast<int>(werte.size()); ++i) {
        const int hb = werte[i] * (h - 4) / hoechster;
        const int x0 = i * w / n + 2, breite = std::max(2, w / n - 4);
        // Zero and negative values draw no bar, but they still take their slot.
        if (hb <= 0) continue;
        g->setColor(BALKEN);
        g->fillRectangle(gcn::Rectangle(x0, h - 2 - hb, breite, hb));
        g->setColor(TINTE);
        g->drawRectangle(gcn::Rectangle(x0, h - 2 - hb, breite, hb));
    }
    g->setColor(TINTE);
    g->fillRectangle(gcn::Rectangle(0, h - 2, w, 2));
}

void ZefVersucheWidget::setVersuche(const std::vector<bool>& v)
{
    versuche = v;
    // Each mark takes ZEICHEN + 4 = 22 pixels; an empty list still keeps one slot's width, so the
    // widget never has zero size.
    setSize(std::max<int>(1, static_cast<int>(v.size())) * (ZEICHEN + 4), ZEICHEN + 4);
}

void ZefVersucheWidget::draw(gcn::Graphics* g)
{
    const int z = ZEICHEN;
    for (size_t i = 0; i < versuche.size(); ++i) {
        const int x = static_cast<int>(i) * (z + 4) + 2, y = 2;
        if (versuche[i]) {
            g->setColor(GRUEN);
            // The tick is made of two strokes that meet at two fifths of the width near the
            // bottom.
            dicke_linie(g, x + 2, y + z / 2, x + z * 2 / 5, y + z - 3, 3);
            dicke_linie(g, x + z * 2 / 5, y + z - 3, x + z - 2, y + 3, 3);
        } else {
            g->setColor(ROT);
            dicke_linie(g, x + 3, y + 3, x + z - 3, y + z - 3, 3);
            dicke_linie(g, x + z - 3, y + 3, x + 3, y + z - 3, 3);
        }
    }
}

/*
 * Draws the bubble game's cells directly with the graphics primitives on every call. Each colour
 * kind becomes stacked circles with a sign, and bomb and fire are drawn from the two bitmaps
 * handed to the constructor. The grid base calls zelleZeichnen per cell and obenZeichnen
 * afterwards, and both lead into steinZeichnen, which chooses between bitmap, bubble and nothing.
 * The falling triple is drawn on top only in the Faellt and Setzt states.
 */
#include "zef_bubble_wid.h"

#include "gui/gfw_graphics.h"

#include <algorithm>

namespace {
const gcn::Color UMRISS(42, 32, 53);
const gcn::Color HELL_ZEICHEN(255, 255, 255);

struct BubbleFarbe {
    gcn::Color farbe;
    gcn::Color schatten;
    bool helles_zeichen;   // a white sign on dark colours, a dark one on light colours
};

const BubbleFarbe FARBEN[8] = {
    {gcn::Color(255, 0, 0), gcn::Color(176, 0, 0), true},         // red: a dot
    {gcn::Color(255, 255, 0), gcn::Color(196, 176, 0), false},    // yellow: a plus
    {gcn::Color(0, 255, 0), gcn::Color(0, 170, 0), false},        // green: a triangle
    {gcn::Color(0, 0, 255), gcn::Color(0, 0, 160), true},         // blue: a square
    {gcn::Color(255, 165, 0), gcn::Color(196, 112, 0), false},    // orange: a ring
    {gcn::Color(255, 0, 255), gcn::Color(168, 0, 168), true},     // magenta: a cross
    {gcn::Color(255, 255, 255), gcn::Color(190, 190, 200), false},// white: a bar
    {gcn::Color(0, 0, 0), gcn::Color(80, 80, 92), true},          // black: a diamond
};
}

BubbleGameWidget::BubbleGameWidget(BITMAP* bombe, BITMAP* brand)
    : ZefGitterBrett(BubbleSpiel::Spalten, BubbleSpiel::Zeilen, Zelle, 5, Spaltenstreifen), bombe_bild(bombe),
      brand_bild(brand)
{
    setBaseColor(gcn::Color(216, 208, 176, 255));
}

void BubbleGameWidget::bubbleZeichnen(gcn::AlphaGraphics* g, int art, int cx, int cy)
{
    // Kinds outside 0 to 7 take the nearest table entry for their colours, while the switch below
    // sends any kind other than 0 to 6 to the diamond.
    const BubbleFarbe& f = FARBEN[std::clamp(art, 0, 7)];
    g->setColor(UMRISS);
    g->fillCircle(cx, cy, Radius);
    g->setColor(f.schatten);
    g->fillCircle(cx, cy, Radius - 1);
    // the colour sits a little up and left, so the shade shows as a rim below right
    int x = cx - 1, y = cy - 1;
    g->setColor(f.farbe);
    g->fillCircle(x, y, Radius - 2);
    g->setColor(f.helles_zeichen ? HELL_ZEICHEN : UMRISS);
    switch (art) {
    case 0: g->fillCircle(x, y, 2); break;
    case 1:
        g->fillRectangle(gcn::Rectangle(x - 3, y - 1, 7, 2));
        g->fillRectangle(gcn::Rectangle(x - 1, y - 3, 2, 7));
        break;
    case 2: g->fillTriangle(x, y - 3, x - 3, y + 2, x + 3, y + 2); break;
    case 3: g->fillRectangle(gcn::Rectangle(x - 2, y - 2, 5, 5)); break;
    case 4:
        g->drawCircle(x, y, 3);
        g->drawCircle(x, y, 2);
        break;
    case 5:
        // Each step lays a 2×1 rect on each diagonal: d = -3 puts pixels at (x-3, y-3) and (x-3,
        // y+3), and d = 3 puts them at (x+3, y+3) and (x+3, y-3).
        for (int d = -3; d <= 3; ++d) {
            g->fillRectangle(gcn::Rectangle(x + d, y + d, 2, 1));
            g->fillRectangle(gcn::Rectangle(x + d, y - d, 2, 1));
        }
        break;
    case 6: g->fillRectangle(gcn::Rectangle(x - 3, y - 1, 7, 3)); break;
    default:
        g->fillTriangle(x, y - 3, x - 3, y, x + 3, y);
        g->fillTriangle(x, y + 3, x - 3, y, x + 3, y);
        break;
    }
}

void BubbleGameWidget::steinZeichnen(gcn::AlphaGraphics* g, int art, int spalte, int zeile)
{
    if (art == BubbleLeer) return;
    if (art == BubbleBombe || art == BubbleBrand) {
        g->drawBitmapAlpha(art == BubbleBombe ? bombe_bild : brand_bild, zelleX(spalte), zelleY(zeile));
        return;
    }
    // Bubbles are centred 15 pixels into the cell from its top-left corner, computed from Zelle
    // rather than from zelleX and zelleY.
    bubbleZeichnen(g, art, Zelle * spalte + 15, Zelle * zeile + 15);
}

void BubbleGameWidget::zelleZeichnen(gcn::AlphaGraphics* g, int i, int j, int, int)
{
    // The grid passes column i and row j, but the rules' zelle takes the row first.
    steinZeichnen(g, spiel.zelle(j, i).art, i, j);
}

void BubbleGameWidget::obenZeichnen(gcn::AlphaGraphics* g)
{
    if (spiel.zustand != BubbleZustand::Faellt && spiel.zustand != BubbleZustand::Setzt) return;
    for (const BubbleStein& s : spiel.tripel) steinZeichnen(g, s.art, s.spalte, s.zeile);
}

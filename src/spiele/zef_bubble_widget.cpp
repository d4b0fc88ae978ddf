#include "zef_bubble_widget.h"

#include "gfw_error.h"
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
    {gcn::Color(255, 0, 0), gcn::Color(176, 0, 0), true},          // red: a dot
    {gcn::Color(255, 255, 0), gcn::Color(196, 176, 0), false},     // yellow: a plus
    {gcn::Color(0, 255, 0), gcn::Color(0, 170, 0), false},         // green: a triangle
    {gcn::Color(0, 0, 255), gcn::Color(0, 0, 160), true},          // blue: a square
    {gcn::Color(255, 165, 0), gcn::Color(196, 112, 0), false},     // orange: a ring
    {gcn::Color(255, 0, 255), gcn::Color(168, 0, 168), true},      // magenta: a cross
    {gcn::Color(255, 255, 255), gcn::Color(190, 190, 200), false}, // white: a bar
    {gcn::Color(0, 0, 0), gcn::Color(80, 80, 92), true},           // black: a diamond
};

int farbe(const gcn::Color& c) { return makeacol32(c.r, c.g, c.b, 255); }

// One bubble of a colour kind centred at (cx, cy) of the bitmap: outline, shade, colour and sign.
void bubbleMalen(BITMAP* b, int art, int cx, int cy, int radius)
{
    const BubbleFarbe& f = FARBEN[std::clamp(art, 0, 7)];
    circlefill(b, cx, cy, radius, farbe(UMRISS));
    circlefill(b, cx, cy, radius - 1, farbe(f.schatten));
    // the colour sits a little up and left, so the shade shows as a rim below right
    int x = cx - 1, y = cy - 1;
    circlefill(b, x, y, radius - 2, farbe(f.farbe));
    int z = farbe(f.helles_zeichen ? HELL_ZEICHEN : UMRISS);
    switch (art) {
    case 0: circlefill(b, x, y, 2, z); break;
    case 1:
        rectfill(b, x - 3, y - 1, x + 3, y, z);
        rectfill(b, x - 1, y - 3, x, y + 3, z);
        break;
    case 2: triangle(b, x, y - 3, x - 3, y + 2, x + 3, y + 2, z); break;
    case 3: rectfill(b, x - 2, y - 2, x + 2, y + 2, z); break;
    case 4:
        circle(b, x, y, 3, z);
        circle(b, x, y, 2, z);
        break;
    case 5:
        for (int d = -3; d <= 3; ++d) {
            rectfill(b, x + d, y + d, x + d + 1, y + d, z);
            rectfill(b, x + d, y - d, x + d + 1, y - d, z);
        }
        break;
    case 6: rectfill(b, x - 3, y - 1, x + 3, y + 1, z); break;
    default:
        triangle(b, x, y - 3, x - 3, y, x + 3, y, z);
        triangle(b, x, y + 3, x - 3, y, x + 3, y, z);
        break;
    }
}
}

BubbleGameWidget::BubbleGameWidget(BITMAP* bombe, BITMAP* brand)
    : ZefGitterBrett(BubbleSpiel::Spalten, BubbleSpiel::Zeilen, Zelle, 5, Spaltenstreifen)
{
    setBaseColor(gcn::Color(216, 208, 176, 255));
    // every kind on both stripes, drawn once; a frame only copies these tiles
    for (int streifen = 0; streifen < 2; ++streifen) {
        const gcn::Color& c = streifen == 0 ? ZefGitterBrett::Hell : ZefGitterBrett::Dunkel;
        for (int art = 0; art < BubbleLeer; ++art) {
            BITMAP* k = create_bitmap_ex(32, Zelle, Zelle);
            if (!k) gfw_assert_fail("src/zef_bubble_wid", __LINE__, "kacheln");
            clear_to_color(k, farbe(c));
            if (art == BubbleBombe || art == BubbleBrand) gfw_blit_alpha(art == BubbleBombe ? bombe : brand, k, 0, 0);
            else bubbleMalen(k, art, 10, 10, Radius);
            kacheln[streifen][art] = k;
        }
    }
}

BubbleGameWidget::~BubbleGameWidget()
{
    for (auto& streifen : kacheln)
        for (BITMAP* k : streifen) destroy_bitmap(k);
}

void BubbleGameWidget::steinZeichnen(gcn::AlphaGraphics* g, int art, int spalte, int zeile)
{
    if (art < 0 || art >= BubbleLeer) return;
    const gcn::ClipRectangle& clip = g->getCurrentClipArea();
    blit(kacheln[spalte % 2][art], g->getTarget(), 0, 0, zelleX(spalte) + clip.xOffset, zelleY(zeile) + clip.yOffset,
         Zelle, Zelle);
}

void BubbleGameWidget::zelleZeichnen(gcn::AlphaGraphics* g, int i, int j, int, int)
{
    steinZeichnen(g, spiel.zelle(j, i).art, i, j);
}

void BubbleGameWidget::obenZeichnen(gcn::AlphaGraphics* g)
{
    if (spiel.zustand != BubbleZustand::Faellt && spiel.zustand != BubbleZustand::Setzt) return;
    for (const BubbleStein& s : spiel.tripel) steinZeichnen(g, s.art, s.spalte, s.zeile);
}

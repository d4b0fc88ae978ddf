/*
 * Lays out and paints a note that shows a worked solution. The solution's text lines are wrapped
 * into at most MaxZeilen labels, and a picture (dots, one or two pizzas, a clock face with hands,
 * or a path on a small board) stands beside or below them. zeigen copies the solution, measures
 * the picture with bildGroesse, chooses the layout within the bounds given to stellen, and stores
 * the picture's corner in bild_x and bild_y. draw then paints the picture there through
 * bildZeichnen. schritt and taste hide the note again according to the duration that zeigen
 * stored.
 */
#include "zef_notiz.h"

#include "gui/gfw_graphics.h"
#include "zef_texte.h"
#include "zef_uhr_widget.h"

#include <guichan/font.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
// RAND is both the text colour and the dark outline of the note and of every picture in it.
const gcn::Color GRUND(255, 248, 222), RAND(42, 32, 53);
const gcn::Color PUNKT(61, 139, 253), TELLER(236, 236, 236), KAESE(255, 196, 70), SALAMI(200, 50, 50);
const gcn::Color FELD_HELL(216, 208, 176), SEIL(255, 150, 30);
const int PAD = 10, ABSTAND = 10;
const int PUNKT_SCHRITT = 9, GRUPPEN_LUECKE = 5;   // dots in fives, a gap after each five
const int PIZZA_R = 30;
const int ZELLE = 12;                              // a cell of the small board
// A quarter turn in radians. Angles start at minus this, which is twelve o'clock because screen y
// grows downward, and they grow clockwise.
const double VIERTEL = 1.5707963267948966;

// The words of a line in lines no wider than breite; a single longer word stands alone.
std::vector<std::string> umbrechen(const std::string& text, const gcn::Font* f, int breite)
{
    std::vector<std::string> zeilen;
    std::string zeile;
    size_t a = 0;
    // The bound is <= so that the last word, which ends at text.size(), is still taken; after it a
    // becomes size + 1 and the loop stops. An empty text yields one empty line, and two blanks in
    // a row give an empty word that is kept with its blanks.
    while (a <= text.size()) {
        size_t e = text.find(' ', a);
        if (e == std::string::npos) e = text.size();
        std::string wort = text.substr(a, e - a), laenger = zeile.empty() ? wort : zeile + " " + wort;
        // A word moves to a new line only when the current line already holds something, so a word
        // wider than breite stands alone and overflows. Example with words of 30 px, a blank of 5
        // px and breite 70: "a b" is 65 px and fits; adding c makes 100 px, so "a b" is pushed and
        // c starts the next line.
        if (!zeile.empty() && f->getWidth(laenger) > breite) {
            zeilen.push_back(zeile);
            zeile = wort;
        } else {
            zeile = laenger;
        }
        a = e + 1;
    }
    // The last line is pushed even when it is empty, so the result always has at least one line.
    zeilen.push_back(zeile);
    return zeilen;
}

// Dots in rows of n, grouped in fives: how far they reach.
int punkte_weite(int n) { return n * PUNKT_SCHRITT + (std::max(1, n) - 1) / 5 * GRUPPEN_LUECKE; }

// A pizza of achtel eighths on its plate, the first eighth from twelve o'clock on.
void pizza(gcn::AlphaGraphics* g, int cx, int cy, int achtel)
{
    g->setColor(TELLER);
    g->fillCircle(cx, cy, PIZZA_R);
    // More than eight eighths draw a whole pizza, and zero or fewer leave the plate empty.
    for (int k = 0; k < std::min(achtel, 8); ++k) {
        const int teile = 6;
        for (int t = 0; t < teile; ++t) {
            // Each eighth spans VIERTEL / 2 and is filled as a fan of six thin triangles, so its
            // rounded edge stays close to the circle. Eighth k starts at -VIERTEL + k * VIERTEL /
            // 2; for example, k = 2 starts at 0, which is three o'clock.
            double w0 = -VIERTEL + (k + static_cast<double>(t) / teile) * VIERTEL / 2;
            double w1 = -VIERTEL + (k + static_cast<double>(t + 1) / teile) * VIERTEL / 2;
            g->setColor(KAESE);
            g->fillTriangle(cx, cy, cx + static_cast<int>(std::lround(PIZZA_R * std::cos(w0))),
                            cy + static_cast<int>(std::lround(PIZZA_R * std::sin(w0))),
                            cx + static_cast<int>(std::lround(PIZZA_R * std::cos(w1))),
                            cy + static_cast<int>(std::lround(PIZZA_R * std::sin(w1))));
        }
        // The salami slice sits on the eighth's middle angle at 0.6 of the radius.
        double mitte = -VIERTEL + (k + 0.5) * VIERTEL / 2;
        g->setColor(SALAMI);
        g->fillCircle(cx + static_cast<int>(PIZZA_R * 0.6 * std::cos(mitte)),
                      cy + static_cast<int>(PIZZA_R * 0.6 * std::sin(mitte)), 4);
    }
    // the cuts show the eighths also where the plate is empty
    g->setColor(RAND);
    for (int k = 0; k < 8; ++k) {
        double w = -VIERTEL + k * VIERTEL / 2;
        g->drawLine(cx, cy, cx + static_cast<int>(std::lround(PIZZA_R * std::cos(w))),
                    cy + static_cast<int>(std::lround(PIZZA_R * std::sin(w))));
    }
    // Two circles one pixel apart give a rim two pixels thick.
    g->drawCircle(cx, cy, PIZZA_R);
    g->drawCircle(cx, cy, PIZZA_R - 1);
}
}

ZefNotiz::ZefNotiz()
{
    // The note is opaque with GRUND as its base colour, so the container fills its background; it
    // stays hidden until zeigen.
    setOpaque(true);
    setBaseColor(GRUND);
    setVisible(false);
    // All labels are children from the start, so zeigen only changes their captions, positions and
    // visibility.
    for (gcn::Label& z : zeilen_label) {
        z.setForegroundColor(RAND);
        add(&z);
    }
    for (gcn::Label& p : pizza_label) {
        p.setForegroundColor(RAND);
        add(&p);
    }
    pizza_label[0].setCaption(zef_text(TXT_NOTIZ_DEINE));
    pizza_label[1].setCaption(zef_text(TXT_NOTIZ_RICHTIGE));
    // The caption sizes are fixed here, so pizzaMitte can rely on their widths.
    for (gcn::Label& p : pizza_label) p.adjustSize();
}

void ZefNotiz::stellen(int x, int y, int breite, int hoehe)
{
    // Only stores the bounds; the size is worked out in zeigen, so a change takes effect on the
    // next zeigen.
    setPosition(x, y);
    max_breite = breite;
    max_hoehe = hoehe;
}

// A child's pizza is drawn only for a pizza picture whose b is a count of eighths from 0 to 8;
// otherwise the right pizza stands alone.
bool ZefNotiz::mitKind() const { return l.bild == ZefLoesung::Bild::Pizza && l.b >= 0 && l.b <= 8; }

int ZefNotiz::pizzaMitte(int k) const
{
    // each pizza stands over its caption, as wide as the wider of the two
    int spalte = std::max(2 * PIZZA_R + 2, std::max(pizza_label[0].getWidth(), pizza_label[1].getWidth()));
    // Each column is as wide as the plate (2 * PIZZA_R + 2 = 62) or the wider caption. Example:
    // captions of 50 and 80 px give spalte 80, so the child's middle is 40 and the right one is
    // 130; without a child, both k give 40.
    return mitKind() && k == 1 ? spalte + ABSTAND + spalte / 2 : spalte / 2;
}

void ZefNotiz::bildGroesse(int& w, int& h) const
{
    // Unknown picture kinds, and a clock without a dial, measure 0 x 0, which zeigen treats as
    // having no picture.
    w = h = 0;
    switch (l.bild) {
    case ZefLoesung::Bild::Punkte:
        // b counts the dots in a row and a counts the rows, matching the loops in bildZeichnen.
        w = punkte_weite(l.b);
        h = punkte_weite(l.a);
        break;
    case ZefLoesung::Bild::Pizza:
        w = 2 * pizzaMitte(1);
        // The plate is 2 * PIZZA_R + 2 high, then 2 px, then the caption, so the caption's top
        // lands at 2 * PIZZA_R + 4, where zeigen places it.
        h = 2 * PIZZA_R + 2 + 2 + pizza_label[0].getHeight();
        break;
    case ZefLoesung::Bild::Uhr:
        if (zifferblatt) {
            w = zifferblatt->getWidth();
            h = zifferblatt->getHeight();
        }
        break;
    case ZefLoesung::Bild::Weg:
        // a cells across and b cells down, plus one pixel of frame on each side.
        w = l.a * ZELLE + 2;
        h = l.b * ZELLE + 2;
        break;
    default: break;
    }
}

void ZefNotiz::zeigen(const ZefLoesung& loesung, long jetzt, long d, gcn::Image* blatt)
{
    // The solution is copied into l, while the dial is kept only as a pointer.
    l = loesung;
    zifferblatt = blatt;
    seit = jetzt;
    dauer = d;
    int bw, bh;
    bildGroesse(bw, bh);
    const gcn::Font* f = zeilen_label[0].getFont();
    const int zh = f->getHeight();
    int breiteste = 0;
    // Refills the labels from the first one each time. Parts beyond MaxZeilen are dropped, and
    // breiteste ends as the width of the widest label.
    auto zeilen_setzen = [&](int text_breite) {
        anzahl = 0;
        breiteste = 0;
        for (const std::string& zeile : l.zeilen) {
            for (const std::string& teil : umbrechen(zeile, f, text_breite)) {
                if (anzahl == MaxZeilen) break;
                gcn::Label& z = zeilen_label[anzahl++];
                z.setCaption(teil);
                z.adjustSize();
                breiteste = std::max(breiteste, z.getWidth());
            }
        }
    };
    // The picture stands right of the lines where each of them fits beside it, else below
    // them; where below is too low for the place, beside them with the lines wrapped.
    int text_max = max_breite - 2 * PAD, laengste = 0;
    for (const std::string& zeile : l.zeilen) laengste = std::max(laengste, f->getWidth(zeile));
    // Example with max_breite 320: text_max is 300. A dot picture of 7 columns is 68 px wide,
    // which leaves 300 - 68 - 10 = 222 px beside it, so a longest unwrapped line of up to 222 px
    // puts the picture on the right.
    bool rechts = bw > 0 && laengste <= text_max - bw - ABSTAND;
    zeilen_setzen(rechts ? text_max - bw - ABSTAND : text_max);
    // In the below layout, if the wrapped lines plus the picture exceed max_hoehe, the lines are
    // wrapped again to the narrower width beside the picture.
    if (bw > 0 && !rechts && PAD + anzahl * zh + ABSTAND + bh + PAD > max_hoehe) {
        rechts = true;
        zeilen_setzen(text_max - bw - ABSTAND);
    }
    const int text_h = anzahl * zh;
    int w, h, text_y;
    if (rechts) {
        // Text and picture are each centred vertically within the taller of their two heights.
        int innen = std::max(text_h, bh);
        w = PAD + breiteste + ABSTAND + bw + PAD;
        h = PAD + innen + PAD;
        text_y = PAD + (innen - text_h) / 2;
        bild_x = PAD + breiteste + ABSTAND;
        bild_y = PAD + (innen - bh) / 2;
    } else {
        int innen_w = std::max(breiteste, bw);
        w = PAD + innen_w + PAD;
        // ABSTAND separates text and picture only when both exist; without a picture, nothing is
        // added below the text.
        h = PAD + text_h + (bh ? (anzahl ? ABSTAND : 0) + bh : 0) + PAD;
        text_y = PAD;
        bild_x = PAD + (innen_w - bw) / 2;
        bild_y = PAD + text_h + (anzahl ? ABSTAND : 0);
    }
    setSize(w, h);
    // Every label is repositioned and the unused ones are hidden, so lines from an earlier note do
    // not remain.
    for (int i = 0; i < MaxZeilen; ++i) {
        zeilen_label[i].setVisible(i < anzahl);
        zeilen_label[i].setPosition(PAD, text_y + i * zh);
    }
    // the captions under the pizzas: the child's left, the right amount beside it
    bool mit_pizza = l.bild == ZefLoesung::Bild::Pizza;
    for (int k = 0; k < 2; ++k) {
        // The right amount's caption shows with every pizza picture, and the child's caption only
        // when mitKind holds; each is centred under its own pizza.
        pizza_label[k].setVisible(mit_pizza && (k == 1 || mitKind()));
        pizza_label[k].setPosition(bild_x + pizzaMitte(k) - pizza_label[k].getWidth() / 2, bild_y + 2 * PIZZA_R + 4);
    }
    setVisible(true);
}

std::string ZefNotiz::text() const
{
    std::string t;
    // Wrapped parts came from splitting at blanks, so joining them with blanks gives back the
    // words; separate lines of the solution are joined in the same way.
    for (int i = 0; i < anzahl; ++i) t += (i ? " " : "") + zeilen_label[i].getCaption();
    return t;
}

void ZefNotiz::schritt(long jetzt)
{
    // Example: seit 1000 and dauer 3000 hide the note at the first frame with jetzt >= 4000; dauer
    // 0 keeps it.
    if (isVisible() && dauer > 0 && jetzt - seit >= dauer) verbergen();
}

void ZefNotiz::taste()
{
    // Only timed notes go on a key; a note shown with dauer 0 stays until verbergen.
    if (dauer > 0) verbergen();
}

void ZefNotiz::draw(gcn::Graphics* graphics)
{
    // Draws the background and labels first, then a frame two pixels thick, then the picture on
    // top.
    gcn::Container::draw(graphics);
    graphics->setColor(RAND);
    for (int k = 0; k < 2; ++k) graphics->drawRectangle(gcn::Rectangle(k, k, getWidth() - 2 * k, getHeight() - 2 * k));
    bildZeichnen(graphics, bild_x, bild_y);
}

void ZefNotiz::bildZeichnen(gcn::Graphics* graphics, int x, int y)
{
    // Every picture needs the circles and triangles of AlphaGraphics; with any other Graphics,
    // nothing is painted.
    auto* g = dynamic_cast<gcn::AlphaGraphics*>(graphics);
    if (!g) return;
    switch (l.bild) {
    case ZefLoesung::Bild::Punkte:
        for (int i = 0; i < l.a; ++i) {
            for (int j = 0; j < l.b; ++j) {
                // Dot centres sit half a step in. For example, j = 5 begins a new group at 5 * 9 +
                // 1 * 5 + 4 = x + 54, against x + 40 for j = 4.
                int px = x + j * PUNKT_SCHRITT + j / 5 * GRUPPEN_LUECKE + PUNKT_SCHRITT / 2;
                int py = y + i * PUNKT_SCHRITT + i / 5 * GRUPPEN_LUECKE + PUNKT_SCHRITT / 2;
                g->setColor(PUNKT);
                g->fillCircle(px, py, 3);
                g->setColor(RAND);
                g->drawCircle(px, py, 3);
            }
        }
        break;
    case ZefLoesung::Bild::Pizza:
        // y + PIZZA_R + 1 centres each plate in its 2 * PIZZA_R + 2 rows; the child's pizza has b
        // eighths and the right one has a.
        if (mitKind()) pizza(g, x + pizzaMitte(0), y + PIZZA_R + 1, l.b);
        pizza(g, x + pizzaMitte(1), y + PIZZA_R + 1, l.a);
        break;
    case ZefLoesung::Bild::Uhr:
        if (!zifferblatt) break;
        g->drawImage(zifferblatt, x, y);
        // The hands get a and b of the solution as a ZefZeit, placed within the dial image's size
        // at x, y.
        zef_zeiger_zeichnen(g, x, y, zifferblatt->getWidth(), zifferblatt->getHeight(), ZefZeit{l.a, l.b},
                            ZefZeigerForm{0.8, 0.55, 3, true});
        break;
    case ZefLoesung::Bild::Weg: {
        g->setColor(FELD_HELL);
        g->fillRectangle(gcn::Rectangle(x, y, l.a * ZELLE + 2, l.b * ZELLE + 2));
        g->setColor(RAND);
        g->drawRectangle(gcn::Rectangle(x, y, l.a * ZELLE + 2, l.b * ZELLE + 2));
        // Draws only the inner grid lines, since the rectangle above is the border; each cell is
        // ZELLE pixels inside it.
        for (int i = 1; i < l.a; ++i) g->drawLine(x + 1 + i * ZELLE, y + 1, x + 1 + i * ZELLE, y + l.b * ZELLE);
        for (int j = 1; j < l.b; ++j) g->drawLine(x + 1, y + 1 + j * ZELLE, x + l.a * ZELLE, y + 1 + j * ZELLE);
        // the way as a thick rope through the cells' middles, a knot where it starts
        auto mitte = [&](const std::pair<int, int>& c, int& mx, int& my) {
            mx = x + 1 + c.first * ZELLE + ZELLE / 2;
            my = y + 1 + c.second * ZELLE + ZELLE / 2;
        };
        // the dark edge first along the whole way, then the rope over it
        for (int lage = 0; lage < 2; ++lage) {
            // The two passes run over the whole way, because drawing both layers segment by
            // segment would let the next segment's dark edge cover the rope at each joint.
            g->setColor(lage == 0 ? RAND : SEIL);
            // The k + 1 < size test avoids size() - 1 on an empty way; a way of a single cell gets
            // no rope, only the knot.
            for (size_t k = 0; k + 1 < l.weg.size(); ++k) {
                int ax, ay, bx, by;
                mitte(l.weg[k], ax, ay);
                mitte(l.weg[k + 1], bx, by);
                // ZELLE + 1 overlapping circles from one cell middle to the next form a solid
                // line; for a step to the right, the centres run ax, ax + 1, ..., ax + 12.
                for (int s = 0; s <= ZELLE; ++s)
                    g->fillCircle(ax + (bx - ax) * s / ZELLE, ay + (by - ay) * s / ZELLE, lage == 0 ? 3 : 2);
            }
        }
        if (!l.weg.empty()) {
            int sx, sy;
            mitte(l.weg.front(), sx, sy);
            g->setColor(RAND);
            g->fillCircle(sx, sy, 4);
        }
        break;
    }
    default: break;
    }
}

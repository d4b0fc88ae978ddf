/*
 * Runs the jewel game's screen around the rules in JuwelSpiel. JuwelGameWidget draws each cell
 * from tiles blended once in its constructor, and it turns clicks and the keyboard cursor into the
 * rules' klick at the screen's game time. JuwelMenue loads and fits the pictures, builds the board
 * from the player's record and pays through zef_bonus_bezahlen on its first activation. After
 * that, spielLogik steps the rules each frame, zeigen mirrors their state in labels and icons, and
 * beenden hands the result to ZefMiniSpiel once the clock runs out or the child gives up. Until
 * the payment succeeds the board stays disabled, and key, mouse and logic handlers return early.
 */
#include "zef_juwel.h"

#include "gfw_error.h"
#include "gfw_platform.h"
#include "gfw_settings.h"
#include "gui/gfw_graphics.h"
#include "zef_inventar.h"
#include "zef_spieler.h"
#include "zef_texte.h"

#include <guichan/font.hpp>
#include <guichan/mouseevent.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

// Instantiates the shared factory for this screen, so code that only sees the template can create
// it.
template GfwSubMenuIfc* zef_spiel_neu<JuwelMenue>(int);

namespace {
const int UNTEN = 550;
const gcn::Color BRETT_FARBE(102, 255, 102, 255);
const gcn::Color AUSWAHL(200, 255, 200, 150);
const gcn::Color SCHWARZ(0, 0, 0);
const int GLAS_X = 10, GLAS_Y = 250;

// Indexed by item kind 0 to 6, with the explosion picture last at index 7; the constructor loads
// them in this order.
const char* const ITEM_PFADE[8] = {"data/heiltrank.png", "data/gold.png",  "data/minikorb.png",
                                   "data/verzoegertrank.png", "data/helm.png", "data/schuh.png",
                                   "data/waffe_1.png", "data/j_knall.png"};

// A picture fitted into a square tile of n pixels: a larger one is scaled down by
// averaging the pixels each new pixel covers, weighted by their alpha, so the larger
// equipment pictures stay smooth; either way it keeps its shape and sits in the middle.
// Null when the picture is that square already.
BITMAP* einpassen(BITMAP* src, int n)
{
    // Also null when the new bitmap can't be made, so the caller keeps the original picture in
    // both cases.
    if (src->w == n && src->h == n) return nullptr;
    BITMAP* dst = create_bitmap_ex(32, n, n);
    if (!dst) return nullptr;
    clear_to_color(dst, makeacol32(0, 0, 0, 0));
    // f is the shrink factor, never below 1, so a smaller picture keeps its size and is only
    // centred. For a 60 x 45 source and n = 30: f = 2, w = 30, h = 22, ox = 0, oy = 4.
    const double f = std::max(1.0, static_cast<double>(std::max(src->w, src->h)) / n);
    const int w = static_cast<int>(src->w / f), h = static_cast<int>(src->h / f);
    const int ox = (n - w) / 2, oy = (n - h) / 2;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Each target pixel covers the source square [x*f, (x+1)*f) by [y*f, (y+1)*f); with f
            // = 2 that is four whole source pixels.
            double x0 = x * f, x1 = (x + 1) * f, y0 = y * f, y1 = (y + 1) * f;
            double a = 0, r = 0, g = 0, b = 0, flaeche = 0;
            for (int sy = static_cast<int>(y0); sy < src->h && sy < y1; ++sy) {
                // wy and wx are the parts of one source pixel that fall inside the covered square,
                // so a non-integer f weights partly covered edge pixels less.
                double wy = std::min(y1, sy + 1.0) - std::max(y0, static_cast<double>(sy));
                for (int sx = static_cast<int>(x0); sx < src->w && sx < x1; ++sx) {
                    double wx = std::min(x1, sx + 1.0) - std::max(x0, static_cast<double>(sx));
                    int p = getpixel(src, sx, sy);
                    // Colours are summed weighted by alpha, so transparent pixels don't darken the
                    // edges; the covered area flaeche is counted whatever the alpha.
                    double pa = geta32(p) / 255.0 * wx * wy;
                    a += pa;
                    r += getr32(p) * pa;
                    g += getg32(p) * pa;
                    b += getb32(p) * pa;
                    flaeche += wx * wy;
                }
            }
            // A fully transparent square keeps the cleared transparent pixel, and this check also
            // keeps the divisions by a below from dividing by zero.
            if (a <= 0) continue;
            // Alpha is the average coverage. In a 2 x 2 square with two opaque and two transparent
            // pixels, a = 2 and flaeche = 4, so alpha = lround(127.5) = 128.
            int alpha = static_cast<int>(std::lround(a / flaeche * 255));
            putpixel(dst, ox + x, oy + y,
                     makeacol32(static_cast<int>(r / a), static_cast<int>(g / a), static_cast<int>(b / a), alpha));
        }
    }
    return dst;
}
}

// The board is JuwelSpiel::Spalten by Zeilen cells of Kachel pixels, with the cursor starting in
// the middle cell.
JuwelGameWidget::JuwelGameWidget(JuwelSpiel& s, BITMAP* const bilder[8], BITMAP* glas, const ZefMiniSpiel& m)
    : ZefGitterBrett(JuwelSpiel::Spalten, JuwelSpiel::Zeilen, Kachel, 5, Spaltenstreifen), spiel(s), screen(m)
{
    setBaseColor(BRETT_FARBE);
    cursorSetzen(JuwelSpiel::Spalten / 2, JuwelSpiel::Zeilen / 2);
    cursorZeigen(true);
    // Builds 2 x (JuwelLeer + 1) x 2 opaque tiles: the stripe colour, then the item picture, then
    // the glass on top. Failing to create any of them stops the program through gfw_assert_fail.
    for (int streifen = 0; streifen < 2; ++streifen) {
        const gcn::Color& c = streifen == 0 ? ZefGitterBrett::Hell : ZefGitterBrett::Dunkel;
        for (int art = 0; art <= JuwelLeer; ++art) {
            for (int g = 0; g < 2; ++g) {
                BITMAP* k = create_bitmap_ex(32, Kachel, Kachel);
                if (!k) gfw_assert_fail("src/zef_juwel", __LINE__, "kacheln");
                clear_to_color(k, makeacol32(c.r, c.g, c.b, 255));
                // The empty kind has no picture in bilder, so its tile is the bare stripe, with
                // glass if the cell has glass.
                if (art != JuwelLeer) gfw_blit_alpha(bilder[art], k, 0, 0);
                if (g) gfw_blit_alpha(glas, k, 0, 0);
                kacheln[streifen][art][g] = k;
            }
        }
    }
}

JuwelGameWidget::~JuwelGameWidget()
{
    // The tiles belong to the widget; the pictures they were blended from belong to JuwelMenue.
    for (auto& streifen : kacheln)
        for (auto& art : streifen)
            for (BITMAP* k : art) destroy_bitmap(k);
}

void JuwelGameWidget::zelleZeichnen(gcn::AlphaGraphics* g, int i, int j, int x, int y)
{
    JuwelZelle& z = spiel.zelle(i, j);
    const gcn::ClipRectangle& clip = g->getCurrentClipArea();
    // opaque tiles copy straight into the screen, clipped like everything else
    blit(kacheln[i % 2][std::clamp(z.art, 0, static_cast<int>(JuwelLeer))][z.glas ? 1 : 0], g->getTarget(), 0, 0,
         x + clip.xOffset, y + clip.yOffset, Kachel, Kachel);
    // A selected cell gets a translucent overlay, but not while it explodes or is empty.
    if (z.markiert && z.art != JuwelKnall && z.art != JuwelLeer) {
        g->setColor(AUSWAHL);
        g->fillRectangle(gcn::Rectangle(x, y, Kachel, Kachel));
    }
    if (z.bonus && z.art != JuwelKnall && !z.markiert) {
        long t = gfw_clock_ms();
        // the number shows for a whole second from its first drawing; a quiet board clears it too
        if (!z.bonus_zeit) z.bonus_zeit = t ? t : 1;
        // Integer seconds must exceed one: at 1999 ms the number still shows, and from 2000 ms it
        // is cleared.
        if ((t - z.bonus_zeit) / 1000 > 1) {
            z.bonus = 0;
            z.bonus_zeit = 0;
        } else {
            std::string text = std::to_string(z.bonus);
            g->setFont(getFont());
            g->setColor(SCHWARZ);
            g->drawText(text, x + (Kachel - getFont()->getWidth(text)) / 2, y + (Kachel - getFont()->getHeight()) / 2);
        }
    }
    // In debug mode above 1, each item shows its lauf value in its top-left corner.
    if (ggfw_settings.debug_enable > 1 && z.art != JuwelLeer) {
        g->setFont(getFont());
        g->setColor(SCHWARZ);
        g->drawText(std::to_string(z.lauf), x + 1, y);
    }
}

void JuwelGameWidget::zelleGeklickt(int i, int j)
{
    // A disabled board, meaning unpaid, ignores clicks, even for the cursor.
    if (!isEnabled()) return;
    cursorSetzen(i, j);
    spiel.klick(i, j, screen.jetzt());
}

void JuwelGameWidget::amCursorWaehlen()
{
    if (isEnabled()) spiel.klick(cursorSpalte(), cursorZeile(), screen.jetzt());
}

JuwelMenue::JuwelMenue() : ZefMiniSpiel("src/zef_juwel")
{
    BITMAP* bilder[8];
    for (int k = 0; k < 8; ++k) {
        // The second argument is only the name reported if loading fails; the base class owns and
        // frees these bitmaps.
        bilder[k] = bitmap(ITEM_PFADE[k], k == 7 ? "p_knall_image" : "item_bilder[k]");
        // A fitted copy replaces the loaded picture for the tiles and is kept in verkleinerte, so
        // the destructor can free it.
        if (BITMAP* klein = einpassen(bilder[k], JuwelGameWidget::Kachel)) {
            verkleinerte.push_back(klein);
            bilder[k] = klein;
        }
    }
    BITMAP* glas = bitmap("data/glas.png", "p_glas_bitmap");
    p_bombe_image = bild("data/bombe_1.png", "p_bombe_image");
    p_bombe_aktiv_image = bild("data/bombe_aktiv.png", "p_bombe_aktiv_image");
    p_stern_image = bild("data/stern.png", "p_stern_image");
    p_stern_aktiv_image = bild("data/stern_aktiv.png", "p_stern_aktiv_image");
    p_sanduhr_image = bild("data/sanduhr.png", "p_sanduhr_image");
    p_glas_image = bild("data/glas.png", "p_glas_image");

    const Spieler& s = gzef_aktueller_spieler;
    // The board is built from the current player's jewel record, which also drives the charge
    // targets shown later.
    juwel.bauen(s.juwel_rekord);
    // A provisional start, so zeigen below can fill the clock; aktivieren sets it again once the
    // gold is paid.
    start_zeit = jetzt();
    brett_widget = std::make_unique<JuwelGameWidget>(juwel, bilder, glas, *this);
    add(brett_widget.get(), 80, 40);

    verlassenBauen(verlassen, TXT_ZURUECK_SPIEL, TXT_AUFGEBEN_BONUS);
    add(&verlassen, 20, UNTEN);
    char text[128];
    snprintf(text, sizeof text, zef_text(TXT_REKORD), s.juwel_rekord);
    rekord_label.setCaption(text);
    rekord_label.adjustSize();
    add(&rekord_label, 20, UNTEN - 2 - rekord_label.getHeight());

    auto icon = [](gcn::Icon& i, gcn::Image* b) {
        i.setImage(b);
        i.setSize(b->getWidth(), b->getHeight());
    };
    // The bottom row is laid out left to right, and each label's width comes from its template
    // text, so longer numbers don't shift the widgets after it.
    int x = 20 + verlassen.getWidth() + 20;
    zef_label_vorlage(punkte_label, "00000");
    add(&punkte_label, x, UNTEN);
    x += punkte_label.getWidth() + 20;
    icon(bomben_icon, p_bombe_image);
    add(&bomben_icon, x, UNTEN);
    x += bomben_icon.getWidth() + 20;
    zef_label_vorlage(bomben_label, "00 / 100");
    add(&bomben_label, x, UNTEN);
    x += bomben_label.getWidth() + 20;
    icon(stern_icon, p_stern_image);
    add(&stern_icon, x, UNTEN);
    x += stern_icon.getWidth() + 10;
    zef_label_vorlage(stern_label, "00 / 50");
    add(&stern_label, x, UNTEN);
    x += stern_label.getWidth() + 10;
    icon(sanduhr_icon, p_sanduhr_image);
    sanduhr_icon.setVisible(false);
    add(&sanduhr_icon, x, UNTEN);
    zef_label_vorlage(zeit_label, "00000");
    add(&zeit_label, 600, UNTEN);
    // Only the bomb and star icons report mouse releases to this screen; see mouseReleased.
    for (gcn::Icon* i : {&bomben_icon, &stern_icon}) i->addMouseListener(this);

    icon(glas_icon, p_glas_image);
    add(&glas_icon, GLAS_X, GLAS_Y);
    zef_label_vorlage(glas_label, "00");
    add(&glas_label, GLAS_X, GLAS_Y + glas_icon.getHeight() + 10);

    // the keys are in the rules; the board leaves room for the button beside its top corner
    regelnKnopfBauen(regeln, TXT_REGELN, TXT_INV_JUWEL_REGELN_TITEL, TXT_INV_JUWEL_REGELN);
    add(&regeln, 800 - 5 - regeln.getWidth(), 5);

    // Closing the end dialog leaves for the calling screen.
    ende_art = EndeDialogDannZurueck;
    // Fills every label and icon before the first frame.
    zeigen(start_zeit);
}

JuwelMenue::~JuwelMenue()
{
    for (BITMAP* b : verkleinerte) destroy_bitmap(b);
}

void JuwelMenue::aktivieren()
{
    // Called again on every return to this screen, so the gold is taken at most once.
    if (gold_genommen) return;
    // the gold goes when the game really starts, here, not when the shop's button is pressed;
    // without it the board only shows, its clock stands and only the way back works
    gold_genommen = zef_bonus_bezahlen();
    brett_widget->setEnabled(gold_genommen);
    // The five minutes count from the payment, not from building the screen.
    if (gold_genommen) start_zeit = jetzt();
}

void JuwelMenue::zahl(gcn::Label& label, const char* format, int wert)
{
    char text[32];
    snprintf(text, sizeof text, format, wert);
    // The caption is only replaced when its text changed, so an unchanged frame leaves the label
    // alone.
    if (label.getCaption() != text) label.setCaption(text);
}

void JuwelMenue::ladung(gcn::Label& label, int wert, int ziel)
{
    char text[32];
    // The charge is capped at its target: 30 against 25 shows "25 / 25".
    snprintf(text, sizeof text, "%d / %d", std::min(wert, ziel), ziel);
    if (label.getCaption() != text) label.setCaption(text);
}

void JuwelMenue::spielLogik(long t)
{
    if (!gold_genommen || beendet) return;
    const double punkte = juwel.punkte;
    juwel.schritt(t);
    // A sound plays only in frames where a step raised the score.
    if (juwel.punkte > punkte) zef_klang(KlangJuwel);
    juwel.schwelleAnpassen();
    zeigen(t);
    // Ticks for each of the last five seconds.
    restSekundenHoeren(JuwelSpiel::restSekunden(t - start_zeit));
    // With Spielzeit in seconds, the game ends in the first frame at or after Spielzeit * 1000 ms
    // of game time.
    if (t - start_zeit >= JuwelSpiel::Spielzeit * 1000L) beenden(t);
}

void JuwelMenue::zeigen(long t)
{
    // Clamped at zero, so a late frame never shows a negative time; 125 s left shows " 2:05".
    int rest = std::max(0, JuwelSpiel::restSekunden(t - start_zeit));
    char text[32];
    snprintf(text, sizeof text, "%2d:%02d", rest / 60, rest % 60);
    if (zeit_label.getCaption() != text) zeit_label.setCaption(text);
    zahl(glas_label, "%d", juwel.glasAnzahl());
    zahl(punkte_label, "%d", juwel.punkteGanz());
    // how far each charge has come, against its target, which grows with the record
    ladung(bomben_label, juwel.bomben_ladung, juwel.schwelle());
    // The star's target is half the bomb's, rounded down: a threshold of 25 gives "x / 25" and "x
    // / 12".
    ladung(stern_label, juwel.stern_ladung, juwel.schwelle() / 2);
    // a full or armed bomb shows ready; an armed one waits for the click on the board
    bool bombe = juwel.bombeVoll() || juwel.bombe == JuwelSprengZustand::Scharf;
    bomben_icon.setImage(bombe ? p_bombe_aktiv_image : p_bombe_image);
    // The ready picture replaces the count, so a full charge shows no numbers.
    bomben_label.setVisible(!bombe);
    bool stern = juwel.sternVoll() || juwel.stern == JuwelSprengZustand::Scharf;
    stern_icon.setImage(stern ? p_stern_aktiv_image : p_stern_image);
    stern_label.setVisible(!stern);
    // The hourglass shows while the rules lock clicks.
    sanduhr_icon.setVisible(juwel.klickGesperrt());
}

void JuwelMenue::beenden(long t)
{
    beendet = true;
    sanduhr_icon.setVisible(false);
    int glas = juwel.glasAnzahl();
    std::string meldung = zef_format(TXT_JUWEL_ENDE, juwel.punkteGanz());
    if (glas > 0) meldung += "\n" + zef_format(TXT_JUWEL_GLAS_REST, glas);
    // spielBeenden applies the result and shows the result board before the dialog is built, so
    // ergebnisDialog can place the dialog below the board.
    ZefErgebnis e = juwel.ergebnis();
    if (e.rekord != REKORD_KEINER) meldung += zef_text(TXT_JUWEL_REKORD_NEU);
    spielBeenden(e, t);
    ergebnisDialog(zef_text(TXT_JUWEL_ENDE_TITEL), meldung);
}

void JuwelMenue::mouseReleased(gcn::MouseEvent& event)
{
    if (beendet || !gold_genommen) return;
    // Arming only, through the rules; the armed bomb or star goes off with the next click on the
    // board.
    if (event.getSource() == &bomben_icon) juwel.bombeScharf();
    else if (event.getSource() == &stern_icon) juwel.sternScharf();
}

void JuwelMenue::enter()
{
    // After the end, Enter does nothing here, not even the base class's main button.
    if (!beendet) brett_widget->amCursorWaehlen();
}

bool JuwelMenue::trank()
{
    enter();
    return true;
}

bool JuwelMenue::bewegen(Richtung r)
{
    // Moves the cursor in every phase and always reports the key as used.
    brett_widget->cursorBewegen(r);
    return true;
}

bool JuwelMenue::taste(int key)
{
    if (beendet || !gold_genommen) return false;
    if (key == 'b' || key == 'B') {
        juwel.bombeScharf();
        return true;
    }
    if (key == 's' || key == 'S') {
        juwel.sternScharf();
        return true;
    }
    // Other keys go on to the base class's handling.
    return false;
}

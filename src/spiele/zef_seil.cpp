/*
 * Draws and runs the rope game screen. SeilWidget paints the board straight from the SeilSpiel it
 * refers to: each cell's piece and nail first, then the rope in two passes, then the fixed points
 * and the colour marks. SeilMenue owns that SeilSpiel k and builds the board on it. Each frame,
 * spielLogik advances k with schritt and copies its state into the labels, the preview and the
 * start button. Once k reports vorbei, auswerten reports the task, shows the result and ends the
 * game. Clicks, Enter and the cursor keys lay pieces through k.legen, and the start button or its
 * letter key calls k.schnell.
 */
#include "zef_seil.h"

#include "gfw_display.h"
#include "gui/gfw_graphics.h"
#include "zef_spieler.h"
#include "zef_texte.h"

#include <guichan/graphics.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

// Instantiates zef_spiel_neu for SeilMenue in this file, so other code can create this screen
// through it.
template GfwSubMenuIfc* zef_spiel_neu<SeilMenue>(int);

namespace {
// Colours for the fixed points, the green and red side marks, the rope's dark outline and the rope
// itself.
const gcn::Color FEST_PUNKT(0, 0, 140), GRUEN(20, 200, 30), ROT(220, 20, 20);
const gcn::Color UMRISS(42, 32, 53), SEIL(255, 150, 30);

// Tile images in the order of SeilZelle::kachel, which indexes tile_bitmap_ directly. The first
// Kachelarten entries also serve as the preview pictures.
const char* const kachel_pfade[9] = {"data/Seil/tile_0.png", "data/Seil/tile_1.png", "data/Seil/tile_2.png",
                                     "data/Seil/tile_3.png", "data/Seil/tile_4.png", "data/Seil/tile_5.png",
                                     "data/Seil/tile_6.png", "data/Seil/tile_anfang.png", "data/Seil/schere.png"};

// The middle of a side of the cell whose top left corner is (px, py).
void seitenMitte(int px, int py, int seite, double& x, double& y)
{
    // Half a cell. The centre is moved by dx and dy of the side times h, so with Kachel 60 a side
    // with dx -1 and dy 0 lands at (px, py + 30).
    const int h = SeilWidget::Kachel / 2;
    x = px + h + SeilSpiel::dx(seite) * h;
    y = py + h + SeilSpiel::dy(seite) * h;
}

// The rope through a cell from side von to side nach, as far as the share bis (0 to 1),
// stamped with discs so curves follow the arc of the piece; von 0 starts at the centre.
void seilStueck(gcn::AlphaGraphics* g, int px, int py, int von, int nach, double bis, int radius)
{
    double ax, ay, bx, by;
    if (von) seitenMitte(px, py, von, ax, ay);
    else ax = px + SeilWidget::Kachel / 2, ay = py + SeilWidget::Kachel / 2;
    seitenMitte(px, py, nach, bx, by);
    // A piece is a curve when the rope leaves on a side other than the one opposite its entry. A
    // start piece (von 0) is always drawn straight from the centre.
    bool kurve = von && nach != SeilSpiel::gegenseite(von);
    // a curve turns round the corner between its two sides
    double cx = kurve ? (von & (SeiteLinks | SeiteRechts) ? ax : bx) : 0;
    double cy = kurve ? (von & (SeiteOben | SeiteUnten) ? ay : by) : 0;
    const int schritte = 24;
    // bis limits the discs: 1.0 stamps i = 0..24 (25 discs), while 0.5 stops at i = 12, at the
    // middle of the piece.
    for (int i = 0; i <= schritte * bis; ++i) {
        double t = static_cast<double>(i) / schritte, x, y;
        if (kurve) {
            // w runs from 0 to a quarter turn. For left to top with corner (px, py), this gives x
            // = px + 30·sin w and y = py + 30·cos w: a quarter circle of radius 30 from (px, py +
            // 30) to (px + 30, py).
            double w = t * 1.5707963267948966;
            x = cx + (ax - cx) * std::cos(w) + (bx - cx) * std::sin(w);
            y = cy + (ay - cy) * std::cos(w) + (by - cy) * std::sin(w);
        } else {
            x = ax + (bx - ax) * t;
            y = ay + (by - ay) * t;
        }
        g->fillCircle(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), radius);
    }
}
}

SeilWidget::SeilWidget(SeilSpiel& s, BITMAP* const kacheln[9], BITMAP* nagel)
    : ZefGitterBrett(SeilSpiel::Spalten, SeilSpiel::Zeilen, Kachel, Rand), spiel(s), nagel_bitmap_(nagel)
{
    // The cursor starts one cell right of the start cell; cursorSetzen clamps it to the board.
    std::copy(kacheln, kacheln + 9, tile_bitmap_);
    cursorSetzen(SeilSpiel::StartX + 1, SeilSpiel::StartY);
}

void SeilWidget::draw(gcn::Graphics* graphics)
{
    // Set on every draw, so the cursor follows legenErlaubt without any other notice.
    cursorZeigen(spiel.legenErlaubt());
    ZefGitterBrett::draw(graphics);
}

void SeilWidget::zelleGeklickt(int i, int j)
{
    if (!spiel.legenErlaubt()) return;
    // The cursor moves to the clicked cell before legen is tried, whatever legen then does.
    cursorSetzen(i, j);
    spiel.legen(i, j);
}

void SeilWidget::seilZeichnen(gcn::AlphaGraphics* g, int radius, const gcn::Color& farbe)
{
    g->setColor(farbe);
    for (const SeilStueck& st : spiel.weg) seilStueck(g, zelleX(st.x), zelleY(st.y), st.von, st.nach, 1.0, radius);
    // the head has come in but not yet through: half its way
    if (spiel.lauf == SeilLauf::Durchgang && spiel.richtung) {
        // The head entered on the side opposite its direction of travel. When the piece has no
        // exit for that side, ausgang gives 0 and no half piece is drawn.
        int ein = SeilSpiel::gegenseite(spiel.richtung);
        int aus = spiel.feld(spiel.kopf_x, spiel.kopf_y).ausgang(ein);
        if (aus) seilStueck(g, zelleX(spiel.kopf_x), zelleY(spiel.kopf_y), ein, aus, 0.5, radius);
    }
}

void SeilWidget::zelleZeichnen(gcn::AlphaGraphics* g, int i, int j, int px, int py)
{
    const SeilZelle& c = spiel.feld(i, j);
    // A negative kachel is an empty cell with no picture.
    if (c.kachel >= 0) g->drawBitmapAlpha(tile_bitmap_[c.kachel], px, py);
    // a passed nail stays under the rope, so the child sees where it was
    if (c.nagel || c.war_nagel) g->drawBitmapAlpha(nagel_bitmap_, px, py);
}

void SeilWidget::obenZeichnen(gcn::AlphaGraphics* g)
{
    // The outline is stamped with radius 7, then the rope with radius 5 on top of it, which leaves
    // a 2 px dark edge round the rope.
    seilZeichnen(g, 7, UMRISS);
    seilZeichnen(g, 5, SEIL);
    for (int x = 0; x < SeilSpiel::Spalten; ++x) {
        for (int y = 0; y < SeilSpiel::Zeilen; ++y) {
            const SeilZelle& c = spiel.feld(x, y);
            int cx = zelleX(x) + Kachel / 2, cy = zelleY(y) + Kachel / 2;
            // No fixed dot is drawn on the scissors tile.
            if (c.fest && c.kachel != KachelSchere) {
                g->setColor(FEST_PUNKT);
                g->fillCircle(cx, cy, 5);
            }
            // With Kachel 60, d is 18, so each side's mark sits 18 px from the centre toward that
            // side. The marks come after the rope, so it never covers them.
            const int d = Kachel * 3 / 10;
            for (int seite : {SeiteLinks, SeiteRechts, SeiteOben, SeiteUnten}) {
                int f = c.farbe(seite);
                if (f == NoFarbe) continue;
                g->setColor(f == FarbeGruen ? GRUEN : ROT);
                g->fillCircle(cx + SeilSpiel::dx(seite) * d, cy + SeilSpiel::dy(seite) * d, 5);
            }
        }
    }
}

SeilMenue::SeilMenue() : ZefMiniSpiel("src/zef_seil")
{
    const Spieler& s = gzef_aktueller_spieler;
    BITMAP* kacheln[9];
    for (int i = 0; i < 9; ++i) kacheln[i] = bitmap(kachel_pfade[i], "tile_bitmap_[i]");
    BITMAP* nagel = bitmap("data/seil/nagel.png", "nagel_bitmap_");
    for (int i = 0; i < SeilSpiel::Kachelarten; ++i) vorschau_bilder[i] = bild(kachel_pfade[i]);
    gcn::Image* p_armreif_image = bild("data/armreif.png", "p_armreif_image");

    // k is built from the player's armreifen before the board is made, because the board only
    // refers to k. k is declared before widget, so the board is destroyed first.
    k.bauen(s.armreifen);
    widget = std::make_unique<SeilWidget>(k, kacheln, nagel);
    add(widget.get(), 20, 20);

    for (int i = 0; i < 3; ++i) {
        vorschau[i].setSize(SeilWidget::Kachel, SeilWidget::Kachel);
        add(&vorschau[i], 520, 50 + 70 * i);
    }
    // Called after k.bauen, so the preview shows the queue that was just built.
    vorschauZeigen();
    zef_label_vorlage(naechste, zef_text(TXT_SEIL_NAECHSTE), zef_text(TXT_SEIL_NAECHSTE));
    add(&naechste, 585, 50);

    // the seconds until the rope starts and the length of the path so far
    countdown_label.setFont(ggfw_display->getMiddleFont());
    add(&countdown_label, 520, 265);
    add(&weg_label, 520, 300);

    int y = 350;
    text(ziel_label, TXT_SEIL_ZIEL, k.ziel_laenge);
    add(&ziel_label, 520, y);
    y += ziel_label.getHeight() + 5;
    zef_label_vorlage(naegel_label, zef_text(TXT_SEIL_NAEGEL), zef_text(TXT_SEIL_NAEGEL));
    // The nails line is shown and placed only when the board has nails; spielLogik hides it once
    // none are left.
    naegel_label.setVisible(k.naegel > 0);
    if (k.naegel > 0) {
        add(&naegel_label, 520, y);
        y += naegel_label.getHeight() + 5;
    }
    text(ersetzt_label, TXT_SEIL_ERSETZT, 0);
    add(&ersetzt_label, 520, y);

    y = 60;
    for (gcn::Label* l : {&rekord, &punkte_label}) {
        l->setFont(ggfw_display->getMiddleFont());
        l->setVisible(false);
    }
    ergebnis.setVisible(false);
    zef_label_vorlage(rekord, zef_text(TXT_SEIL_REKORD), zef_text(TXT_SEIL_REKORD));
    add(&rekord, 530, y);
    y += rekord.getHeight() + 10;
    zef_label_vorlage(ergebnis, zef_text(TXT_SEIL_GEWONNEN), zef_text(TXT_SEIL_GEWONNEN));
    add(&ergebnis, 530, y);
    y += ergebnis.getHeight() + 10;
    // Sized for four digits; it stays hidden until the result.
    zef_label_vorlage(punkte_label, "0000", "0000");
    add(&punkte_label, 530, y);
    add(&figur_icon, 560, y + punkte_label.getHeight() + 20);

    const int unten = 550;
    verlassenBauen(verlassen, TXT_ZURUECK_SPIEL, TXT_AUFGEBEN_KAPUTT);
    add(&verlassen, 20, unten);
    int x = 20 + verlassen.getWidth() + 20;
    knopfBauen(start, TXT_SEIL_START);
    start.setCaption(start.getCaption() + " (" + zef_text(TXT_SEIL_START_TASTE) + ")");
    start.adjustSize();
    // Disabled until spielLogik finds the path long enough.
    start.setEnabled(false);
    add(&start, x, unten);
    x += start.getWidth() + 5;
    // once per game whatever the stock holds; the stock is only shown, never used up
    trankLeisteBauen(trank_leiste_verz, ZefTrankLeiste::Verzoegertrank, "data/verzoegertrank_space.png", x, unten - 8,
                     [this] { return k.trank(); }, false);
    trank_leiste_verz.nurEinmal();
    x += trank_leiste_verz.getWidth();
    armreif_icon.setImage(p_armreif_image);
    armreif_icon.setSize(p_armreif_image->getWidth(), p_armreif_image->getHeight());
    // Shown only when the result adds to the counter.
    armreif_icon.setVisible(false);
    add(&armreif_icon, x, unten - 5);
    x += armreif_icon.getWidth() + 10;
    countdown.setFont(ggfw_display->getBigFont());
    zef_label_vorlage(countdown, "0");
    countdown.setVisible(false);
    add(&countdown, x, unten - 10);
    countdownSetzen(countdown, ergebnis_sekunden);
    // over the board, beside the words that say why the rope failed, and high enough that a
    // lost rope's right way fits under it above the buttons
    tafelStellen(40, 25);
    notizStellen(40, 25 + ZefErgebnisTafel::Hoehe + 8, ZefErgebnisTafel::Breite);
    regelnKnopfBauen(regeln, TXT_REGELN, TXT_SEIL_TITEL, TXT_SEIL_REGELN);
    add(&regeln, 780 - regeln.getWidth(), unten);
    // Enter lays pieces, so a child still pressing it does not skip the result: Escape goes on
    weiter_text = TXT_TAFEL_ESCAPE;

    regelnZeigen();
    // beginn is taken when the game starts, so the times reported for a task count from there.
    beginn = jetzt();
    k.starten(beginn);
}

void SeilMenue::text(gcn::Label& label, int nummer, int wert)
{
    std::string puffer = zef_format(nummer, wert);
    // An unchanged number leaves the label alone, so calling this every frame resizes the label
    // only when the value changes.
    if (label.getCaption() == puffer) return;
    label.setCaption(puffer);
    label.adjustSize();
}

void SeilMenue::aufgeben()
{
    // a rope given up counts as a task not done, for the practice history
    aufgabeMelden(zef_seil_aufgabe(k, false, jetzt() - beginn));
    ZefMiniSpiel::aufgeben();
}

void SeilMenue::vorschauZeigen()
{
    // Each of the first three queued kinds is clamped to 0..Kachelarten-1, so vorschau_bilder is
    // never indexed outside its range.
    for (int i = 0; i < 3; ++i) vorschau[i].setImage(vorschau_bilder[std::clamp(k.schlange[i], 0, SeilSpiel::Kachelarten - 1)]);
}

void SeilMenue::action(const gcn::ActionEvent& event)
{
    gcn::Widget* q = event.getSource();
    if (q == &start) {
        k.schnell();
        // Disabled at once, so schnell is asked for only once.
        start.setEnabled(false);
    }
}

bool SeilMenue::taste(int key)
{
    // The start letter is consumed even while the button is disabled; pressIfEnabled then does
    // nothing.
    if (!zef_buchstaben_taste(key, TXT_SEIL_START_TASTE)) return false;
    start.pressIfEnabled();
    return true;
}

void SeilMenue::enter()
{
    // In the result phase, Enter lays nothing.
    if (!istErgebnis()) k.legen(widget->cursorSpalte(), widget->cursorZeile());
}

bool SeilMenue::bewegen(Richtung r)
{
    widget->cursorBewegen(r);
    return true;
}

void SeilMenue::spielLogik(long t)
{
    k.schritt(t);
    int pfad = k.pfadLaenge();
    // Start becomes active once the path reaches the goal and the game is neither in fast mode nor
    // over. With a goal of 12, a path of 12 enables it.
    if (!(start.isEnabled() && start.isVisible()) && k.lege != SeilLegen::Schnell && k.lege != SeilLegen::Vorbei &&
        pfad >= k.ziel_laenge)
        start.setEnabled(true);
    if (k.lege == SeilLegen::Gelegt) {
        vorschauZeigen();
        // Gezeigt marks the preview as refreshed, so it is updated once per laid piece, not on
        // every frame.
        k.lege = SeilLegen::Gezeigt;
    }
    text(ersetzt_label, TXT_SEIL_ERSETZT, k.ersetzt);
    if (k.naegel == 0) naegel_label.setVisible(false);
    countdown_label.setVisible(k.lauf == SeilLauf::Countdown);
    if (k.lauf == SeilLauf::Countdown) {
        text(countdown_label, TXT_SEIL_COUNTDOWN, k.restSekunden(t));
        // The same remaining seconds drive the countdown sound hook.
        restSekundenHoeren(k.restSekunden(t));
    }
    text(weg_label, TXT_SEIL_WEG, pfad);
    if (k.vorbei() || k.lege == SeilLegen::Schnell) {
        naechste.setVisible(false);
        for (gcn::Icon& v : vorschau) v.setVisible(false);
        // Setting Vorbei keeps the start condition above from enabling the button again.
        k.lege = SeilLegen::Vorbei;
        if (k.vorbei()) auswerten(t);
    }
}

void SeilMenue::auswerten(long t)
{
    ZefErgebnis e = k.ergebnis(gzef_aktueller_spieler.seil_rekord);
    aufgabeMelden(zef_seil_aufgabe(k, e.gewonnen, t - beginn));
    if (!e.gewonnen) loesungZeigen(zef_seil_loesung(k));
    if (!e.gewonnen) {
        // A lost game on a board with nails names the missing nail; otherwise the rope was too
        // short.
        ergebnis.setCaption(zef_text(k.naegel > 0 ? TXT_SEIL_NAGEL_FEHLT : TXT_SEIL_ZU_KURZ));
        ergebnis.adjustSize();
    }
    ergebnis.setVisible(true);
    armreif_icon.setVisible(e.zaehler_delta > 0);
    rekord.setVisible(e.rekord != REKORD_KEINER);
    // points below 0 show as 0
    text(punkte_label, TXT_SEIL_PUNKTE, std::max(0, k.punkte(k.stufe)));
    punkte_label.setVisible(true);
    start.setEnabled(false);
    countdown_label.setVisible(false);
    weg_label.setVisible(false);
    spielBeenden(e, t);
    // the rope has stopped: the potion has nothing left to delay
    trank_leiste_verz.knopf().setEnabled(false);
}

void SeilMenue::ergebnisLogik(long t)
{
    // the stopped rope's last state change (stopped, then finished)
    k.schritt(t);
    ZefMiniSpiel::ergebnisLogik(t);
}

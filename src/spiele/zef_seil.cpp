#include "zef_seil.h"

#include "gfw_display.h"
#include "gfw_error.h"
#include "gfw_platform.h"
#include "gfw_settings.h"
#include "gui/gfw_graphics.h"
#include "zef_spieler.h"
#include "zef_texte.h"

#include <guichan/graphics.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {
const gcn::Color RAHMEN(60, 83, 60);
const gcn::Color HELL(192, 196, 172), DUNKEL(172, 192, 152);
const gcn::Color FEST_PUNKT(0, 0, 140), GRUEN(20, 200, 30), ROT(220, 20, 20);
const gcn::Color UMRISS(42, 32, 53), SEIL(255, 150, 30), CURSOR(255, 230, 40);

const char* const kachel_pfade[9] = {"data/Seil/tile_0.png", "data/Seil/tile_1.png", "data/Seil/tile_2.png",
                                     "data/Seil/tile_3.png", "data/Seil/tile_4.png", "data/Seil/tile_5.png",
                                     "data/Seil/tile_6.png", "data/Seil/tile_anfang.png", "data/Seil/schere.png"};

// The middle of a side of the cell whose top left corner is (px, py).
void seitenMitte(int px, int py, int seite, double& x, double& y)
{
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
    bool kurve = von && nach != SeilSpiel::gegenseite(von);
    // a curve turns round the corner between its two sides
    double cx = kurve ? (von & (SeiteLinks | SeiteRechts) ? ax : bx) : 0;
    double cy = kurve ? (von & (SeiteOben | SeiteUnten) ? ay : by) : 0;
    const int schritte = 24;
    for (int i = 0; i <= schritte * bis; ++i) {
        double t = static_cast<double>(i) / schritte, x, y;
        if (kurve) {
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

SeilWidget::SeilWidget(SeilSpiel& s, BITMAP* const kacheln[9], BITMAP* nagel) : spiel(s), nagel_bitmap_(nagel)
{
    std::copy(kacheln, kacheln + 9, tile_bitmap_);
    const int seite = SeilSpiel::Spalten * Kachel + 2 * Rand;
    setSize(seite, seite);
    addMouseListener(this);
}

bool SeilWidget::zelle(int mx, int my, int& x, int& y)
{
    // truncation toward zero: a click on the border left of or above the cells counts for 0
    x = (mx - Rand) / Kachel;
    y = (my - Rand) / Kachel;
    return mx >= 0 && my >= 0 && SeilSpiel::imFeld(x, y);
}

void SeilWidget::mouseReleased(gcn::MouseEvent& event)
{
    int x, y;
    if (!spiel.legenErlaubt() || !zelle(event.getX(), event.getY(), x, y)) return;
    cursor_x = x;
    cursor_y = y;
    spiel.legen(x, y);
}

void SeilWidget::cursorBewegen(int dx, int dy)
{
    cursor_x = std::clamp(cursor_x + dx, 0, SeilSpiel::Spalten - 1);
    cursor_y = std::clamp(cursor_y + dy, 0, SeilSpiel::Zeilen - 1);
}

bool SeilWidget::legenAmCursor() { return spiel.legen(cursor_x, cursor_y); }

void SeilWidget::logic() { spiel.schritt(gfw_clock_ms()); }

void SeilWidget::seilZeichnen(gcn::AlphaGraphics* g, int radius, const gcn::Color& farbe)
{
    g->setColor(farbe);
    auto ecke = [](int i) { return Rand + Kachel * i; };
    for (const SeilStueck& st : spiel.weg) seilStueck(g, ecke(st.x), ecke(st.y), st.von, st.nach, 1.0, radius);
    // the head has come in but not yet through: half its way
    if (spiel.lauf == LaufDurchgang && spiel.richtung) {
        int ein = SeilSpiel::gegenseite(spiel.richtung);
        int aus = spiel.feld(spiel.kopf_x, spiel.kopf_y).ausgang(ein);
        if (aus) seilStueck(g, ecke(spiel.kopf_x), ecke(spiel.kopf_y), ein, aus, 0.5, radius);
    }
}

void SeilWidget::draw(gcn::Graphics* graphics)
{
    auto* g = dynamic_cast<gcn::AlphaGraphics*>(graphics);
    if (!g) return;
    const int n = SeilSpiel::Spalten;
    g->setColor(RAHMEN);
    g->fillRectangle(gcn::Rectangle(0, 0, n * Kachel + 2 * Rand, n * Kachel + 2 * Rand));
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < SeilSpiel::Zeilen; ++y) {
            const SeilZelle& c = spiel.feld(x, y);
            int px = Rand + Kachel * x, py = Rand + Kachel * y;
            g->setColor((x + y) % 2 == 0 ? HELL : DUNKEL);
            g->fillRectangle(gcn::Rectangle(px, py, Kachel, Kachel));
            if (c.kachel >= 0) g->drawBitmapAlpha(tile_bitmap_[c.kachel], px, py);
            // a passed nail stays under the rope, so the child sees where it was
            if (c.nagel || c.war_nagel) g->drawBitmapAlpha(nagel_bitmap_, px, py);
        }
    }
    seilZeichnen(g, 7, UMRISS);
    seilZeichnen(g, 5, SEIL);
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < SeilSpiel::Zeilen; ++y) {
            const SeilZelle& c = spiel.feld(x, y);
            int cx = Rand + Kachel * x + Kachel / 2, cy = Rand + Kachel * y + Kachel / 2;
            if (c.fest && c.kachel != KachelSchere) {
                g->setColor(FEST_PUNKT);
                g->fillCircle(cx, cy, 5);
            }
            const int d = Kachel * 3 / 10;
            for (int seite : {SeiteLinks, SeiteRechts, SeiteOben, SeiteUnten}) {
                int f = c.farbe(seite);
                if (f == NoFarbe) continue;
                g->setColor(f == FarbeGruen ? GRUEN : ROT);
                g->fillCircle(cx + SeilSpiel::dx(seite) * d, cy + SeilSpiel::dy(seite) * d, 5);
            }
        }
    }
    if (spiel.legenErlaubt()) {
        g->setColor(CURSOR);
        int px = Rand + Kachel * cursor_x, py = Rand + Kachel * cursor_y;
        for (int i = 0; i < 3; ++i) g->drawRectangle(gcn::Rectangle(px + i, py + i, Kachel - 2 * i, Kachel - 2 * i));
        g->setColor(UMRISS);
        g->drawRectangle(gcn::Rectangle(px + 3, py + 3, Kachel - 6, Kachel - 6));
    }
}

SeilMenue::SeilMenue() : ZefMiniSpiel("src/zef_seil")
{
    Spieler& s = gzef_aktueller_spieler;
    armreifen = s.armreifen;
    BITMAP* kacheln[9];
    for (int i = 0; i < 9; ++i) kacheln[i] = bitmap(kachel_pfade[i], "tile_bitmap_[i]");
    BITMAP* nagel = bitmap("data/seil/nagel.png", "nagel_bitmap_");
    for (int i = 0; i < SeilSpiel::Kachelarten; ++i) vorschau_bilder[i] = bild(kachel_pfade[i]);
    gcn::Image* p_armreif_image = bild("data/armreif.png", "p_armreif_image");
    gcn::Image* p_verzoeger_image = bild("data/verzoegertrank_space.png", "p_verzoeger_image");

    k.bauen(armreifen);
    ziel_laenge = SeilSpiel::ziel(armreifen);
    widget = std::make_unique<SeilWidget>(k, kacheln, nagel);
    add(widget.get(), 20, 20);

    for (int i = 0; i < 3; ++i) {
        vorschau[i].setSize(SeilWidget::Kachel, SeilWidget::Kachel);
        add(&vorschau[i], 520, 50 + 70 * i);
    }
    vorschauZeigen();
    naechste.setCaption(zef_text(TXT_SEIL_NAECHSTE));
    naechste.adjustSize();
    add(&naechste, 585, 50);

    // the seconds until the rope starts and the length of the path so far
    countdown_label.setFont(ggfw_display->getMiddleFont());
    add(&countdown_label, 520, 265);
    add(&weg_label, 520, 300);

    int y = 350;
    text(ziel_label, TXT_SEIL_ZIEL, ziel_laenge);
    add(&ziel_label, 520, y);
    y += ziel_label.getHeight() + 5;
    naegel_label.setCaption(zef_text(TXT_SEIL_NAEGEL));
    naegel_label.adjustSize();
    naegel_label.setVisible(k.naegel > 0);
    if (armreifen > 20) {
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
    rekord.setCaption(zef_text(TXT_SEIL_REKORD));
    rekord.adjustSize();
    add(&rekord, 530, y);
    y += rekord.getHeight() + 10;
    ergebnis.setCaption(zef_text(TXT_SEIL_GEWONNEN));
    ergebnis.adjustSize();
    add(&ergebnis, 530, y);
    y += ergebnis.getHeight() + 10;
    punkte_label.setCaption("0000");
    punkte_label.adjustSize();
    add(&punkte_label, 530, y);
    add(&figur_icon, 560, y + punkte_label.getHeight() + 20);

    const int unten = 550;
    knopfBauen(verlassen, TXT_ZURUECK_SPIEL);
    add(&verlassen, 20, unten);
    int x = 20 + verlassen.getWidth() + 20;
    knopfBauen(start, TXT_SEIL_START);
    start.setEnabled(false);
    add(&start, x, unten);
    x += start.getWidth() + 5;
    zef_bild_knopf(trank_knopf, p_verzoeger_image, this);
    add(&trank_knopf, x, unten - 8);
    x += trank_knopf.getWidth() + 5;
    trank_zahl.setCaption("000");
    trank_zahl.adjustSize();
    trank_zahl.setCaption(std::to_string(s.verzoegertraenke));
    add(&trank_zahl, x, unten + 5);
    x += trank_zahl.getWidth();
    armreif_icon.setImage(p_armreif_image);
    armreif_icon.setSize(p_armreif_image->getWidth(), p_armreif_image->getHeight());
    armreif_icon.setVisible(false);
    add(&armreif_icon, x, unten - 5);
    x += armreif_icon.getWidth() + 10;
    countdown.setFont(ggfw_display->getBigFont());
    countdown.setCaption("0");
    countdown.adjustSize();
    countdown.setVisible(false);
    add(&countdown, x, unten - 10);
    knopfBauen(regeln, TXT_REGELN);
    add(&regeln, 780 - regeln.getWidth(), unten);
    // Enter lays a piece; a focused button would take it instead
    for (gcn::Widget* b : {static_cast<gcn::Widget*>(&verlassen), static_cast<gcn::Widget*>(&start),
                           static_cast<gcn::Widget*>(&trank_knopf), static_cast<gcn::Widget*>(&regeln)})
        b->setFocusable(false);
    escape_knopf = &verlassen;

    {
        regelnSetzen(TXT_SEIL_TITEL, TXT_SEIL_REGELN);
        regelnZeigen();
    }
    k.starten(jetzt());
}

void SeilMenue::text(gcn::Label& label, int nummer, int wert)
{
    char puffer[256];
    snprintf(puffer, sizeof puffer, zef_text(nummer), wert);
    if (label.getCaption() == puffer) return;
    label.setCaption(puffer);
    label.adjustSize();
}

void SeilMenue::vorschauZeigen()
{
    for (int i = 0; i < 3; ++i) vorschau[i].setImage(vorschau_bilder[std::clamp(k.schlange[i], 0, SeilSpiel::Kachelarten - 1)]);
}

void SeilMenue::action(const gcn::ActionEvent& event)
{
    gcn::Widget* q = event.getSource();
    if (q == &verlassen) {
        zurueck();
    } else if (q == &start) {
        k.schnell();
        start.setEnabled(false);
    } else if (q == &trank_knopf) {
        // once per game, whatever the stock holds; the stock is only shown
        trank_knopf.setEnabled(false);
        k.trank();
    } else if (q == &regeln) {
        {
        regelnSetzen(TXT_SEIL_TITEL, TXT_SEIL_REGELN);
        regelnZeigen();
    }
    }
}

void SeilMenue::enter()
{
    if (!ausgewertet) widget->legenAmCursor();
}

bool SeilMenue::trank()
{
    if (trank_knopf.isEnabled() && trank_knopf.isVisible()) {
        gcn::ActionEvent e(&trank_knopf, "");
        action(e);
    }
    return true;
}

bool SeilMenue::bewegen(Richtung r)
{
    static const int dx[4] = {0, 1, -1, 0}, dy[4] = {-1, 0, 0, 1};
    widget->cursorBewegen(dx[r], dy[r]);
    return true;
}

void SeilMenue::spielLogik(long t)
{
    int pfad = k.pfadLaenge();
    if (!(start.isEnabled() && start.isVisible()) && k.lege != LegenSchnell && k.lege != LegenVorbei && pfad >= ziel_laenge)
        start.setEnabled(true);
    if (k.lege == LegenGelegt) {
        vorschauZeigen();
        k.lege = LegenGezeigt;
    }
    if (k.lauf == LaufHalt || k.lege == LegenSchnell) {
        naechste.setVisible(false);
        for (gcn::Icon& v : vorschau) v.setVisible(false);
        k.lege = LegenVorbei;
        ende_zeit = t;
        if (k.lauf == LaufHalt) auswerten(t);
    }
    text(ersetzt_label, TXT_SEIL_ERSETZT, k.ersetzt);
    if (k.naegel == 0) naegel_label.setVisible(false);
    countdown_label.setVisible(k.lauf == LaufCountdown);
    if (k.lauf == LaufCountdown) text(countdown_label, TXT_SEIL_COUNTDOWN, k.restSekunden(t));
    text(weg_label, TXT_SEIL_WEG, pfad);
}

void SeilMenue::auswerten(long t)
{
    ausgewertet = true;
    Spieler& s = gzef_aktueller_spieler;
    int punkte = k.punkte(armreifen);
    bool sieg = k.gewonnen(ziel_laenge);
    if (sieg) {
        gzef_spiel_ergebnis = 1;
    } else {
        ergebnis.setCaption(zef_text(k.naegel > 0 ? TXT_SEIL_NAGEL_FEHLT : TXT_SEIL_ZU_KURZ));
        ergebnis.adjustSize();
    }
    ergebnis.setVisible(true);
    bool speichern = false;
    if (punkte > 15) {
        ++s.armreifen;
        armreif_icon.setVisible(true);
        // a bracelet is kept even when the points set no record
        speichern = true;
    }
    if (s.seil_rekord < punkte) {
        rekord.setVisible(true);
        s.seil_rekord = punkte;
        speichern = true;
    }
    if (speichern) spieler_speichern();
    text(punkte_label, TXT_SEIL_PUNKTE, std::max(0, punkte));
    punkte_label.setVisible(true);
    start.setEnabled(false);
    trank_knopf.setEnabled(false);
    countdown_label.setVisible(false);
    weg_label.setVisible(false);
    ergebnisStarten(sieg, t);
}

void SeilMenue::ergebnisLogik(long t)
{
    long sekunden = (t - ende_zeit) / 1000;
    countdown.setCaption(std::to_string(5 - sekunden));
    countdown.setVisible(sekunden <= 5);
    ZefMiniSpiel::ergebnisLogik(t);
}

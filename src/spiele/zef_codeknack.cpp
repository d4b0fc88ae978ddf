#include "zef_codeknack.h"

#include "gfw_display.h"
#include "gfw_error.h"
#include "gfw_platform.h"
#include "gfw_settings.h"
#include "gui/gfw_graphics.h"
#include "zef_karte.h"
#include "zef_screens.h"
#include "zef_spieler.h"
#include "zef_texte.h"

#include <guichan/graphics.hpp>
#include <guichan/key.hpp>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {
const gcn::Color farben[CodeKnack::Farben] = {gcn::Color(255, 0, 0),   gcn::Color(255, 255, 0), gcn::Color(0, 255, 0),
                                              gcn::Color(0, 0, 255),   gcn::Color(255, 180, 0), gcn::Color(112, 0, 112)};
const gcn::Color SCHWARZ(0, 0, 0), WEISS(255, 255, 255);
}

void CodeKnack::erzeugen(int ringe, int64_t start)
{
    std::vector<int> pool;
    if (ringe <= 19) {
        pool = {0, 1, 2, 3, 4, 5};
    } else if (ringe <= 49) {
        for (int f = 0; f < Farben; ++f) pool.insert(pool.end(), {f, f});
    } else {
        pool = {0, 0, 0, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 0};
    }
    int n = static_cast<int>(pool.size());
    for (int i = 0; i < 4; ++i) {
        int j = i + zef_zufall(n - i);
        std::swap(pool[i], pool[j]);
        code[i] = pool[i];
    }
    for (auto& r : feld)
        for (int& x : r) x = -1;
    zustand = Eingabe;
    reihe = -1;
    hinweis = -1;
    trank_benutzt = false;
    ringe_start = ringe;
    if (ringe < 5) aufdecken(0);
    start_zeit = start;
    std::fill(std::begin(code_anzahl), std::end(code_anzahl), 0);
    for (int f : code) ++code_anzahl[f];
}

void CodeKnack::aufdecken(int p)
{
    hinweis = p;
    for (int w = reihe + 1; w < Reihen; ++w) feld[w][p] = code[p];
}

bool CodeKnack::setzen(int c, int f)
{
    int w = eingabe_reihe();
    if (zustand >= Geloest || w >= Reihen || c < 0 || c > 3 || f < 0 || f >= Farben) return false;
    if (feld[w][c] >= 0) return false;
    feld[w][c] = f;
    zustand_aktualisieren();
    return true;
}

int CodeKnack::naechste_freie() const
{
    int w = eingabe_reihe();
    if (w >= Reihen) return -1;
    for (int c = 0; c < 4; ++c)
        if (feld[w][c] < 0) return c;
    return -1;
}

void CodeKnack::zustand_aktualisieren()
{
    if (zustand > ReiheVoll) return;
    zustand = naechste_freie() < 0 && eingabe_reihe() < Reihen ? ReiheVoll : Eingabe;
}

void CodeKnack::leeren()
{
    int w = eingabe_reihe();
    if (w >= Reihen || zustand >= Geloest) return;
    for (int c = hinweis + 1; c < 4; ++c) feld[w][c] = -1;
    zustand = Eingabe;
}

void CodeKnack::pruefen(int64_t jetzt, int& ringe, int& ergebnis)
{
    if (zustand != ReiheVoll) return;
    zustand = Eingabe;
    ++reihe;
    int* r = feld[reihe];
    int rate_anzahl[Farben] = {};
    for (int c = 0; c < 4; ++c) ++rate_anzahl[r[c]];
    int gleich = 0;
    for (int f = 0; f < Farben; ++f) gleich += std::min(code_anzahl[f], rate_anzahl[f]);
    int slot = 4, treffer = 0;
    for (int c = 0; c < 4; ++c) {
        if (r[c] == code[c]) {
            r[slot++] = Schwarz;
            ++treffer;
        }
    }
    if (treffer == 4) {
        dauer = jetzt - start_zeit;
        zustand = Geloest;
        ergebnis = 1;
        bool ohne_trank = hinweis == -1 || (hinweis == 0 && ringe_start < 5);
        if (reihe < 5 && ohne_trank) {
            zustand = GeloestRing;
            if (ringe == 0) ergebnis = 2;
            ringe += dauer < 60 ? 2 : 1;
        }
        return;
    }
    for (int k = 0; k < gleich - treffer; ++k) r[slot++] = Weiss;
    if (reihe > 7) zustand = Verloren;
}

CodeKnackWidget::CodeKnackWidget(CodeKnack& s) : spiel(s)
{
    setSize(250, 500);
    addMouseListener(this);
}

bool CodeKnackWidget::waehlen(int mx, int my, int& spalte, int& reihe, int& farbe)
{
    spalte = reihe = -1;
    for (int c = 0; c < 4 && spalte < 0; ++c)
        if ((c + 1) * Zelle >= mx) spalte = c;
    for (int w = 0; w < CodeKnack::Reihen && reihe < 0; ++w)
        if ((w + 1) * Zelle >= my) reihe = w;
    if (spalte < 0 || reihe < 0) return false;
    int oben = reihe * Zelle + 8;
    if (my < oben || my > oben + 33) return false;
    int unten = my > oben + Waehler ? 1 : 0;
    int x = mx - spalte * Zelle;
    int k = x <= 16 ? 0 : x <= 33 ? 1 : 2;
    farbe = 3 * unten + k;
    return true;
}

void CodeKnackWidget::mouseReleased(gcn::MouseEvent& event)
{
    int c, w, f;
    if (!waehlen(event.getX(), event.getY(), c, w, f)) return;
    if (w != spiel.eingabe_reihe()) return;
    spiel.setzen(c, f);
}

namespace {
// Each colour also has its own sign, so the pegs can be told apart without colour.
void zeichen(gcn::AlphaGraphics* g, int f, int x, int y)
{
    g->setColor(f == 1 || f == 4 ? SCHWARZ : WEISS);
    switch (f) {
    case 0: g->fillCircle(x, y, 4); break;                                   // dot
    case 1: g->drawLine(x - 6, y, x + 6, y); g->drawLine(x, y - 6, x, y + 6);  // plus
            g->drawLine(x - 6, y + 1, x + 6, y + 1); g->drawLine(x + 1, y - 6, x + 1, y + 6); break;
    case 2: for (int k = 0; k < 7; ++k) g->drawLine(x - k, y - 4 + k, x + k, y - 4 + k); break;   // triangle
    case 3: g->fillRectangle(gcn::Rectangle(x - 4, y - 4, 9, 9)); break;     // square
    case 4: g->drawCircle(x, y, 6); g->drawCircle(x, y, 5); break;           // ring
    default: for (int k = -5; k <= 5; ++k) {                                  // cross
                 g->fillRectangle(gcn::Rectangle(x + k - 1, y + k - 1, 2, 2));
                 g->fillRectangle(gcn::Rectangle(x + k - 1, y - k - 1, 2, 2));
             }
             break;
    }
}

void stift(gcn::AlphaGraphics* g, int f, int x, int y)
{
    g->setColor(farben[f]);
    g->fillCircle(x, y, 14);
    g->setColor(SCHWARZ);
    g->drawCircle(x, y, 14);
    zeichen(g, f, x, y);
}
}

void CodeKnackWidget::draw(gcn::Graphics* graphics)
{
    auto* g = dynamic_cast<gcn::AlphaGraphics*>(graphics);
    for (int s = 0; s < 10; ++s) {
        graphics->setColor(s % 2 ? gcn::Color(172, 192, 152) : gcn::Color(192, 196, 172));
        graphics->fillRectangle(gcn::Rectangle(0, s * Zelle, 250, Zelle));
    }
    if (!g) return;
    int eingabe = spiel.eingabe_reihe();
    for (int w = 0; w < CodeKnack::Reihen; ++w) {
        for (int c = 0; c < 4; ++c) {
            int f = spiel.feld[w][c];
            if (f >= 0) {
                stift(g, f, c * Zelle + 25, w * Zelle + 25);
            } else if (w == eingabe && spiel.zustand == CodeKnack::Eingabe) {
                for (int j = 0; j < 2; ++j) {
                    for (int k = 0; k < 3; ++k) {
                        gcn::Rectangle q(c * Zelle + Waehler * k, w * Zelle + 8 + Waehler * j, Waehler, Waehler);
                        graphics->setColor(farben[3 * j + k]);
                        graphics->fillRectangle(q);
                        graphics->setColor(SCHWARZ);
                        graphics->drawRectangle(q);
                    }
                }
            }
        }
        for (int l = 0; l < 2; ++l) {
            for (int k = 0; k < 2; ++k) {
                int m = spiel.feld[w][4 + k + 2 * l];
                int x = 212 + 25 * k, y = w * Zelle + 12 + 25 * l;
                if (m == CodeKnack::Schwarz || m == CodeKnack::Weiss) {
                    g->setColor(m == CodeKnack::Schwarz ? SCHWARZ : WEISS);
                    g->fillCircle(x, y, 6);
                }
                g->setColor(SCHWARZ);
                g->drawCircle(x, y, 6);
            }
        }
    }
    graphics->setColor(SCHWARZ);
    graphics->drawLine(0, 450, 300, 450);
    if (spiel.zustand == CodeKnack::Verloren)
        for (int c = 0; c < 4; ++c) stift(g, spiel.code[c], c * Zelle + 25, 475);
}

FassOeffnenMenue::FassOeffnenMenue() : ZefMiniSpiel("src/zef_codeknack"), widget(k)
{
    p_haken_image = bild("data/mm_haken.png", "p_haken_image");
    p_kreuz_image = bild("data/mm_kreuz.png", "p_kreuz_image");
    p_ring_image = bild("data/ring_1.png", "p_ring_image");
    p_trank_image = bild("data/heiltrank_space.png", "p_trank_image");
    k.erzeugen(gzef_aktueller_spieler.ringe, gfw_time_s());

    widget.setBaseColor(gcn::Color(216, 208, 176, 255));
    add(&widget, 275, 40);
    zef_bild_knopf(pruefen, p_haken_image, this);
    zef_bild_knopf(leeren, p_kreuz_image, this);
    // laid out by hand: the bar's own sizing would squeeze picture buttons to their caption
    int x = 5;
    for (auto* b : {&pruefen, &leeren}) {
        leiste.add(b, x, 5);
        x += b->getWidth() + 5;
    }
    pruefen.setEnabled(false);
    leiste.setSize(x, p_haken_image->getHeight() + 16);
    add(&leiste, std::min(185, 270 - x), 41);   // next to the row, never over the board

    knopfBauen(regeln, TXT_REGELN_TITEL);
    add(&regeln, 780 - regeln.getWidth(), 550);
    knopfBauen(verlassen, TXT_FASS_VERLASSEN);
    add(&verlassen, 20, 550);
    ring_icon.setImage(p_ring_image);
    ring_icon.setSize(p_ring_image->getWidth(), p_ring_image->getHeight());
    ring_icon.setVisible(false);
    add(&ring_icon, verlassen.getWidth() + 30, 545);
    trank_icon.setImage(p_trank_image);
    trank_icon.setSize(p_trank_image->getWidth(), p_trank_image->getHeight());
    add(&trank_icon, 150, 545);
    trank_zahl.setCaption("999");
    trank_zahl.adjustSize();
    trank_zahl.setCaption(std::to_string(gzef_aktueller_spieler.heiltraenke));
    add(&trank_zahl, 150 + trank_icon.getWidth() + 5, 555);
    add(&figur_icon, 240, 540);
    countdown.setFont(ggfw_display->getBigFont());
    countdown.setCaption("000");
    countdown.adjustSize();
    countdown.setCaption("");
    add(&countdown, 10, 10);
    ueberschrift.setCaption("");
    add(&ueberschrift, 200, 10);
    escape_knopf = &verlassen;
}

void FassOeffnenMenue::aktivieren()
{
    int r = gzef_aktueller_spieler.ringe;
    ueberschrift.setCaption(zef_text(r >= 50 ? TXT_FASS_CODE_SCHWER : r >= 20 ? TXT_FASS_CODE_MITTEL : TXT_FASS_CODE_LEICHT));
    ueberschrift.adjustSize();
}

void FassOeffnenMenue::keyPressed(gcn::KeyEvent& event)
{
    int key = event.getKey().getValue();
    // the digits choose colours for the next free peg, for children without a mouse
    if (!event.isConsumed() && key >= '1' && key <= '6') {
        int c = k.naechste_freie();
        if (c >= 0 && k.zustand == CodeKnack::Eingabe) k.setzen(c, key - '1');
        event.consume();
        return;
    }
    ZefMiniSpiel::keyPressed(event);
}

void FassOeffnenMenue::enter()
{
    if (k.zustand >= CodeKnack::Geloest) {
        zurueck();
        return;
    }
    if (pruefen.isEnabled() && pruefen.isVisible()) {
        gcn::ActionEvent e(&pruefen, "");
        action(e);
    }
}

bool FassOeffnenMenue::trank()
{
    Spieler& s = gzef_aktueller_spieler;
    if (s.heiltraenke <= 0 || k.trank_benutzt || k.zustand >= CodeKnack::Geloest) return true;
    --s.heiltraenke;
    spieler_speichern();
    trank_zahl.setCaption(std::to_string(s.heiltraenke));
    k.trank_benutzt = true;
    k.aufdecken(k.hinweis < 0 ? 0 : 1);
    k.zustand_aktualisieren();
    return true;
}

void FassOeffnenMenue::action(const gcn::ActionEvent& event)
{
    gcn::Widget* q = event.getSource();
    if (q == &pruefen) {
        if (k.zustand != CodeKnack::ReiheVoll) return;
        int ringe = gzef_aktueller_spieler.ringe;
        k.pruefen(gfw_time_s(), ringe, gzef_spiel_ergebnis);
        gzef_aktueller_spieler.ringe = ringe;
        if (k.zustand == CodeKnack::Eingabe) {
            leiste.setY(leiste.getY() + CodeKnackWidget::Zelle);
        } else {
            pruefen.setVisible(false);
            leeren.setVisible(false);
        }
    } else if (q == &leeren) {
        k.leeren();
    } else if (q == &regeln) {
        {
        regelnSetzen(TXT_REGELN_TITEL, TXT_FASS_REGELN);
        regelnZeigen();
    }
    } else if (q == &verlassen) {
        ggfw_menu_handler.callMenu(ZEF_START);
    }
}

void FassOeffnenMenue::spielLogik(long)
{
    k.zustand_aktualisieren();
    if (k.zustand == CodeKnack::Eingabe || k.zustand == CodeKnack::ReiheVoll) {
        pruefen.setEnabled(k.zustand == CodeKnack::ReiheVoll);
        return;
    }
    ende(gfw_time_s());
}

void FassOeffnenMenue::ende(int64_t jetzt_s)
{
    pruefen.setEnabled(false);
    leeren.setEnabled(false);
    bool sieg = k.zustand == CodeKnack::Geloest || k.zustand == CodeKnack::GeloestRing;
    if (sieg && !gewertet) {
        verlassen.setCaption(zef_text(TXT_BEENDEN));
        verlassen.adjustSize();
        int e = static_cast<int>(k.dauer);
        int bonus = 0;
        if (e <= 100) {
            int x = 100 - e;
            bonus = x < 5 ? 1 : x < 20 ? 2 : 3;
        }
        int punkte = 12 - k.reihe + bonus - (k.trank_benutzt ? 3 : 0);
        if (punkte > 0) punkteGutschreiben(punkte);
        gewertet = true;
        abschliessen();
    }
    if (ende_s == 0) ende_s = jetzt_s;
    if (!ergebnis_gezeigt) {
        ergebnis_gezeigt = true;
        ergebnisStarten(sieg, jetzt());
    }
}

void FassOeffnenMenue::ergebnisLogik(long)
{
    if (k.zustand == CodeKnack::GeloestRing) {
        trank_icon.setVisible(false);
        trank_zahl.setVisible(false);
        ring_icon.setVisible(true);
    }
    int64_t s = gfw_time_s() - ende_s;
    char text[16];
    snprintf(text, sizeof text, "%3d", static_cast<int>(6 - s));
    countdown.setCaption(text);
    if (s > 5) ggfw_menu_handler.callMenu(ZEF_START);
}

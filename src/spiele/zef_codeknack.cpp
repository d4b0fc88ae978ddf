/*
 * Shows the code-guessing game as a board of guess rows, each with four pegs and a 2×2 block of
 * black or white marks, over one CodeKnack that both the board widget and the screen use. A mouse
 * release goes through waehlen, which turns a pixel into column, row and colour, and it sets a peg
 * only in the row being entered; the digit keys fill the next free peg instead. The check button,
 * Enter and the per-frame spielLogik drive the rules, move the button bar down after each check
 * and end the game, after which a countdown leads back to the map.
 */
#include "zef_codeknack.h"

#include "gfw_display.h"
#include "gui/gfw_graphics.h"
#include "zef_screens.h"
#include "zef_spieler.h"
#include "zef_texte.h"

#include <guichan/graphics.hpp>

#include <algorithm>

template GfwSubMenuIfc* zef_spiel_neu<FassOeffnenMenue>(int);

namespace {
const gcn::Color farben[CodeKnack::Farben] = {gcn::Color(255, 0, 0),   gcn::Color(255, 255, 0), gcn::Color(0, 255, 0),
                                              gcn::Color(0, 0, 255),   gcn::Color(255, 180, 0), gcn::Color(112, 0, 112)};
const gcn::Color SCHWARZ(0, 0, 0), WEISS(255, 255, 255);
}

CodeKnackWidget::CodeKnackWidget(CodeKnack& s) : spiel(s)
{
    setSize(250, 500);
    addMouseListener(this);
}

// Column and row are the first cells whose far edge reaches the pointer, and inside the cell the
// chooser covers a band from 8 to 41 pixels down, split at Waehler into an upper and a lower line
// of three. Example: (120, 80) gives column 2 and row 1, a band from 58 to 91, the lower line
// since 80 > 74, and x = 20 so k = 1, which makes colour 3·1+1 = 4, the same index draw uses for
// that square.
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
    // Yellow (1) and orange (4) are light, so their sign is black, and every other colour gets a
    // white sign.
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
    // The stripes use only plain Graphics calls, so they appear even when the cast fails;
    // everything after them needs the alpha graphics.
    for (int s = 0; s < 10; ++s) {
        graphics->setColor(s % 2 ? ZefGitterBrett::Dunkel : ZefGitterBrett::Hell);
        graphics->fillRectangle(gcn::Rectangle(0, s * Zelle, 250, Zelle));
    }
    if (!g) return;
    int eingabe = spiel.eingabe_reihe();
    for (int w = 0; w < CodeKnack::Reihen; ++w) {
        for (int c = 0; c < 4; ++c) {
            int f = spiel.feld[w][c];
            if (f >= 0) {
                stift(g, f, c * Zelle + 25, w * Zelle + 25);
            } else if (w == eingabe && spiel.zustand == CodeZustand::Eingabe) {
                // An empty peg in the input row shows the six colours as a 2×3 grid of Waehler
                // squares, laid out the way waehlen reads them back.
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
        // The marks for row w sit in feld[w][4] to feld[w][7] and are read as a 2×2 block to the
        // right of the pegs; a mark that is neither black nor white is drawn as an empty outline.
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
    // After a lost game the hidden code is shown below the line at y 450.
    if (spiel.zustand == CodeZustand::Verloren)
        for (int c = 0; c < 4; ++c) stift(g, spiel.code[c], c * Zelle + 25, 475);
}


// The board widget keeps a reference to k, which is declared before it and so is already
// constructed; the code is created here from the player's ring count and the current time.
FassOeffnenMenue::FassOeffnenMenue() : ZefMiniSpiel("src/zef_codeknack"), widget(k)
{
    p_haken_image = bild("data/mm_haken.png", "p_haken_image");
    p_kreuz_image = bild("data/mm_kreuz.png", "p_kreuz_image");
    p_ring_image = bild("data/ring_1.png", "p_ring_image");
    k.erzeugen(gzef_aktueller_spieler.ringe, jetzt());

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
    // With x as the bar's width, its right edge stays at or left of 270, short of the board that
    // starts at 275.
    add(&leiste, std::min(185, 270 - x), 41);   // next to the row, never over the board

    regelnKnopfBauen(regeln, TXT_REGELN_TITEL, TXT_REGELN_TITEL, TXT_FASS_REGELN);
    add(&regeln, 780 - regeln.getWidth(), 550);
    knopfBauen(verlassen, TXT_FASS_VERLASSEN);
    add(&verlassen, 20, 550);
    ring_icon.setImage(p_ring_image);
    ring_icon.setSize(p_ring_image->getWidth(), p_ring_image->getHeight());
    ring_icon.setVisible(false);
    add(&ring_icon, verlassen.getWidth() + 30, 545);
    // the potion's picture stays where the child knows it; the button's frame goes round it
    trankLeisteBauen(trank_leiste_heil, ZefTrankLeiste::Heiltrank, "data/heiltrank_space.png", 147, 542,
                     [this] { return k.trank(); });
    trank_leiste_heil.nurEinmal();
    add(&figur_icon, 240, 540);
    countdown.setFont(ggfw_display->getBigFont());
    zef_label_vorlage(countdown, "000");
    add(&countdown, 10, 10);
    countdownSetzen(countdown, ergebnis_sekunden + 1, "%3d");
    add(&ueberschrift, 200, 10);
    escape_knopf = &verlassen;
    // the countdown leaves for the map by itself (ergebnisLogik), Enter returns
    ende_art = EndeBleibt;
    // left of the code the board shows under its rows after a lost game
    notizStellen(20, widget.getY() + 450, widget.getX() - 25);
}

void FassOeffnenMenue::aktivieren()
{
    int r = gzef_aktueller_spieler.ringe;
    // The ring count picks the heading: 50 or more is hard, 20 to 49 is medium and fewer is easy,
    // so 20 rings read as medium.
    ueberschrift.setCaption(zef_text(r >= 50 ? TXT_FASS_CODE_SCHWER : r >= 20 ? TXT_FASS_CODE_MITTEL : TXT_FASS_CODE_LEICHT));
    ueberschrift.adjustSize();
}

bool FassOeffnenMenue::taste(int key)
{
    // for children without a mouse
    if (key < '1' || key > '6') return false;
    // The digits map to colours 0 to 5, and a digit is reported as handled even when no peg is
    // free or no row is being entered.
    int c = k.naechste_freie();
    if (c >= 0 && k.zustand == CodeZustand::Eingabe) k.setzen(c, key - '1');
    return true;
}

void FassOeffnenMenue::enter()
{
    if (istErgebnis()) zurueck();
    else raten();
}

void FassOeffnenMenue::raten()
{
    long t = jetzt();
    if (!k.pruefen(t)) return;
    // the code is one task, not one per row: a guess that narrows it down is no miss
    if (k.vorbei()) aufgabeMelden(zef_code_aufgabe(k, t - k.start_zeit));
    // the board shows the code under its last row; the note says what it is
    if (k.zustand == CodeZustand::Verloren) loesungZeigen(zef_code_loesung());
    // While the game goes on, the bar steps down one row to stay beside the next row to enter;
    // once the game is over, the buttons are hidden.
    if (!k.vorbei()) {
        leiste.setY(leiste.getY() + CodeKnackWidget::Zelle);
    } else {
        pruefen.setVisible(false);
        leeren.setVisible(false);
    }
}

void FassOeffnenMenue::action(const gcn::ActionEvent& event)
{
    gcn::Widget* q = event.getSource();
    if (q == &pruefen) raten();
    else if (q == &leeren) k.leeren();
    else if (q == &verlassen && istErgebnis()) ggfw_menu_handler.callMenu(ZEF_START);
    else if (q == &verlassen) aufgebenFragen([] { ggfw_menu_handler.callMenu(ZEF_START); });
}

void FassOeffnenMenue::spielLogik(long t)
{
    // State is refreshed each frame, and the check button is enabled only while the input row is
    // full.
    k.zustand_aktualisieren();
    if (!k.vorbei()) {
        pruefen.setEnabled(k.zustand == CodeZustand::ReiheVoll);
        return;
    }
    pruefen.setEnabled(false);
    leeren.setEnabled(false);
    if (k.gewonnen()) {
        verlassen.setCaption(zef_text(TXT_BEENDEN));
        verlassen.adjustSize();
    }
    if (k.zustand == CodeZustand::GeloestRing) {
        trank_leiste_heil.setVisible(false);
        ring_icon.setVisible(true);
    }
    spielBeenden(k.ergebnis(), t);
}

void FassOeffnenMenue::ergebnisLogik(long t)
{
    // The countdown was set to ergebnis_sekunden + 1, so the switch to the map comes once it has
    // run out.
    ZefMiniSpiel::ergebnisLogik(t);
    // unlike the other games the chest leaves for the map, not back to where it came from
    if (sekundenSeit(ende_zeit) > ergebnis_sekunden) ggfw_menu_handler.callMenu(ZEF_START);
}

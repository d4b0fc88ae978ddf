/*
 * Runs the boxes game's screen around KistenPuzzle. KistenWidget draws the room from thirteen
 * pictures: floor everywhere first, then walls, numbered boxes, the exit with the next number due,
 * and the figure. KistenMenue picks the level from the player's amulets, builds the puzzle, and
 * sends cursor keys to the rules. The move that solves the room ends the game through
 * spielBeenden, and the screen stays open until the figure has walked out. Giving up resets the
 * room and plays a computed solution step by step under the result board, then returns to the map.
 */
#include "zef_kistenschieben.h"

#include "gfw_display.h"
#include "gfw_error.h"
#include "gfw_settings.h"
#include "gui/gfw_graphics.h"
#include "zef_spieler.h"
#include "zef_texte.h"

#include <guichan/font.hpp>
#include <guichan/graphics.hpp>

#include <algorithm>
#include <string>

template GfwSubMenuIfc* zef_spiel_neu<KistenMenue>(int);

// The floor picture's width sets the tile size, which falls back to 40 without a floor picture,
// and the widget is sized to fit the whole room.
KistenWidget::KistenWidget(KistenPuzzle& p, BITMAP* const b[13]) : puzzle(p), bilder(b)
{
    groesse = bilder[KBoden] ? bilder[KBoden]->w : 40;
    setSize(puzzle.w * groesse, puzzle.h * groesse);
}

void KistenWidget::draw(gcn::Graphics* graphics)
{
    auto* g = dynamic_cast<gcn::AlphaGraphics*>(graphics);
    // Without alpha graphics nothing is drawn.
    if (!g) return;
    const int t = groesse;
    for (int x = 0; x < puzzle.w; ++x)
        for (int y = 0; y < puzzle.h; ++y) g->drawBitmapAlpha(bilder[KBoden], x * t, y * t);
    gcn::Font* font = getFont();
    graphics->setFont(font);
    graphics->setColor(gcn::Color(0, 0, 0));
    for (int x = 0; x < puzzle.w; ++x) {
        for (int y = 0; y < puzzle.h; ++y) {
            int c = puzzle.feld(x, y);
            if (c == KBoden) continue;
            if (c == KSpieler) {
                // the figure stands a little higher, its feet in the cell
                g->drawBitmapAlpha(bilder[KSpieler], x * t + (t - bilder[KSpieler]->w) / 2, y * t + t - bilder[KSpieler]->h - 2);
                continue;
            }
            g->drawBitmapAlpha(bilder[c], x * t, y * t);
            std::string zahl;
            // Values 1 to 9 are the boxes, each showing its number centred on its picture.
            if (c >= 1 && c <= 9) zahl = std::to_string(c);
            // While the room is unsolved, the exit shows the number of the box it takes next.
            if (c == KAusgang && !puzzle.geloest()) zahl = std::to_string(puzzle.naechste);
            if (!zahl.empty())
                graphics->drawText(zahl, x * t + (t - font->getWidth(zahl)) / 2, y * t + (t - font->getHeight()) / 2);
        }
    }
}

KistenMenue::KistenMenue() : ZefMiniSpiel("src/zef_kistenschieben")
{
    static const char* const pfade[13] = {"data/kisten/boden.png",  "data/kisten/kiste1.png", "data/kisten/kiste2.png",
                                          "data/kisten/kiste3.png", "data/kisten/kiste4.png", "data/kisten/kiste5.png",
                                          "data/kisten/kiste6.png", "data/kisten/kiste7.png", "data/kisten/kiste8.png",
                                          "data/kisten/kiste9.png", "data/kisten/ziel.png",   "data/kisten/wand.png",
                                          "data/minime.png"};
    for (int i = 0; i < 13; ++i) bilder[i] = bitmap(pfade[i], pfade[i]);

    // The player's amulets choose the level.
    p.stufe_waehlen(gzef_aktueller_spieler.amulette);
    // If no way out was found, the puzzle is kept as built and only a debug line records it.
    if (!zef_kisten_bauen(p)) gfw_debug(1, 4, "boxes: no way out found, puzzle kept");
    // walking away before the last box is out wins nothing
    zef_ergebnis_leeren();

    feld = new KistenWidget(p, bilder);
    feld->setFont(ggfw_display->getMiddleFont());
    // Centred horizontally and within the 550 px above the button row; a taller room starts at the
    // top.
    add(feld, (getWidth() - feld->getWidth()) / 2, std::max(0, (550 - feld->getHeight()) / 2));

    const int y = 550;
    knopfBauen(verlassen, TXT_ZURUECK_SPIEL);
    add(&verlassen, 20, y);
    // A title of 0 means the rules dialog has no title.
    regelnKnopfBauen(regeln, TXT_REGELN, 0, TXT_KISTEN_REGELN);
    add(&regeln, 780 - regeln.getWidth(), y);
    int x = 20 + verlassen.getWidth() + 20;
    zef_label_vorlage(zeit, "00000", "0");
    // The time per box is only visible above debug level 1, though spielLogik updates it every
    // frame.
    zeit.setVisible(ggfw_settings.debug_level > 1);
    add(&zeit, x, y + 5);
    x += zeit.getWidth() + 20;
    // The healing potion puts the boxes back on their starts; once the room is solved it does
    // nothing and answers false.
    trankLeisteBauen(trank_leiste_heil, ZefTrankLeiste::Heiltrank, "data/heiltrank_space.png", x, y - 8, [this] {
        if (p.geloest()) return false;
        p.zuruecksetzen();
        return true;
    });
    x += trank_leiste_heil.getWidth() + 20;
    gcn::Image* amulett_bild = bild("data/amulett_silber.png");
    amulett_icon.setImage(amulett_bild);
    amulett_icon.setSize(amulett_bild->getWidth(), amulett_bild->getHeight());
    amulett_icon.setVisible(false);
    add(&amulett_icon, x, y - 5);
    add(&figur_icon, x + amulett_bild->getWidth() + 10, y - 10);
    // Esc presses the leave button, which reaches action through the listener set by knopfBauen.
    escape_knopf = &verlassen;
    // after the last box the child walks the figure out through the exit
    ende_art = EndeBleibt;
    // over the room's top wall: the way out plays below it
    notizStellen(20, 8, getWidth() - 40);
}

bool KistenMenue::bewegen(Richtung r)
{
    // after giving up the figure walks by itself
    if (aufgegeben) return true;
    // The end runs only on the move that turns the room from unsolved to solved; later moves just
    // walk the figure toward the exit.
    bool vorher = p.geloest();
    long t = jetzt();
    p.bewegen(r, t);
    if (!vorher && p.geloest()) {
        aufgabeMelden(zef_kisten_aufgabe(p, true, t - p.start_zeit));
        const Spieler& s = gzef_aktueller_spieler;
        // The result is judged against the player's amulets and average time per box, then shown
        // and applied once through spielBeenden.
        p.auswerten(s.amulette, s.kisten_schnitt);
        zeit.setCaption(std::to_string(p.zeit_pro_kiste(t)));
        amulett_icon.setVisible(p.amulett);
        spielBeenden(p.ergebnis(), t);
    }
    return true;
}

void KistenMenue::action(const gcn::ActionEvent& event)
{
    if (event.getSource() != &verlassen) return;
    // Once the result shows, the button leaves at once; before that it asks whether to give up.
    if (istErgebnis()) zurueck();
    else aufgebenFragen([this] { aufgeben(); });
}

void KistenMenue::aufgeben()
{
    long t = jetzt();
    // The task is reported as failed, with the time since the start, or 0 if the room never
    // started.
    aufgabeMelden(zef_kisten_aufgabe(p, false, p.start_zeit ? t - p.start_zeit : 0));
    // The room shows how it goes: the boxes back on their starts, then the figure pushes
    // them out one step after the other, under the result board once it has gone.
    p.zuruecksetzen();
    vorfuehrung = zef_kisten_loesung(p);
    // Without a solution to show, the screen leaves at once.
    if (vorfuehrung.empty()) {
        zurueck();
        return;
    }
    aufgegeben = true;
    ZefLoesung l;
    l.zeilen.push_back(zef_text(TXT_NOTIZ_KISTEN));
    // A duration of 0 for the note.
    loesungZeigen(l);
    // Starts the result phase as lost; beendet stays false, so nothing is applied beyond the
    // result cleared in the constructor.
    ergebnisStarten(false, t);
}

void KistenMenue::enter()
{
    if (aufgegeben) zurueck();
}

void KistenMenue::spielLogik(long t) { zeit.setCaption(std::to_string(p.zeit_pro_kiste(t))); }

void KistenMenue::ergebnisLogik(long t)
{
    // The figure has left through the exit, whether walked by the child or by the demonstration.
    if (p.draussen) zurueck();
    // The demonstration waits until the base class hides the result board, 4000 ms after the end
    // under EndeBleibt.
    if (!aufgegeben || ergebnisTafel().isVisible()) return;
    if (vorgefuehrt < vorfuehrung.size()) {
        // One move every VorfuehrSchritt = 250 ms, counted from the previous move, or from the end
        // for the first one.
        if (t - schritt_zeit < VorfuehrSchritt) return;
        p.bewegen(vorfuehrung[vorgefuehrt++], t);
        schritt_zeit = t;
    } else if (t - schritt_zeit > 3000) {
        // the boxes are out: the room goes back to the map by itself
        zurueck();
    }
}

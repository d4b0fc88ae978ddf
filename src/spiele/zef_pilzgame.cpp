/*
 * Runs the mushroom game's screen on top of PilzSpiel, which holds the rules. The constructor lets
 * pilz lay out its places, then builds per place a mushroom icon, a snail icon, two calculation
 * labels and a small basket button at those coordinates. Each frame, spielLogik or ergebnisLogik
 * advances pilz.schritt, and zeigen copies the rule state into the widgets, comparing with the
 * gezeigt_ fields so that only changed places are touched. Basket clicks, Space, digits and arrow
 * keys move cursor_platz or call pfluecken. Decided mushrooms are reported as answered tasks, and
 * when a step or the main button ends the game, beenden passes pilz.ergebnis() to spielBeenden.
 */
#include "zef_pilzgame.h"

#include "gfw_display.h"
#include "gfw_error.h"
#include "zef_spieler.h"
#include "zef_texte.h"

#include <guichan/font.hpp>
#include <guichan/graphics.hpp>
#include <guichan/key.hpp>

#include <algorithm>
#include <string>

// Explicitly instantiates zef_spiel_neu for this screen type, so its code is emitted in this
// translation unit.
template GfwSubMenuIfc* zef_spiel_neu<PilzgameMenue>(int);

namespace {
const int UNTEN = 550;
const int KORB_Y = 500;
const int ZAHL_Y = 530;
// These offsets are measured from the top left corner of a place, as are KNOPF_XY and MatschTiefer
// below.
const int AUFGABE_X = 17, AUFGABE_Y = 10, AUSDRUCK_Y = 80;   // the labels on a mushroom
const int KNOPF_XY = 44;                                      // the small basket on a mushroom
// A calculation wider than this leaves the cap or the stem; it gets the smaller font.
const int TEXT_PLATZ = 95;
const gcn::Color RAHMEN_GELB(255, 230, 40), RAHMEN_DUNKEL(42, 32, 53);
const gcn::Color SPALTEN_FARBE(0, 0, 0);   // pale green read at only 3.5:1 on the green
const int SPALTEN_Y = 424;
}

PilzgameMenue::PilzgameMenue() : ZefMiniSpiel("src/zef_pilzgame")
{
    p_korb_image = bild("data/Pilz/Korb.png", "p_korb_image");
    p_pfanne_image = bild("data/Pilz/pfanne.png");
    p_pfanne_gammel_image = bild("data/Pilz/pfanne_gammel.png");
    p_minikorb_image = bild("data/minikorb.png", "p_minikorb_image");
    p_schwert_image = bild("data/waffe_1.png", "p_schwert_image");
    p_korb_matsch_image = bild("data/Pilz/Korb_matsch.png");
    p_korb_voll_image = bild("data/Pilz/Korb_voll.png", "p_korb_voll_image");
    p_pilz_image = bild("data/Pilz/Pilz_1.png", "p_pilz_image");
    p_pilz_2_image = bild("data/Pilz/Pilz_2.png", "p_pilz_2_image");
    p_matsch_image = bild("data/Pilz/Matsch.png", "p_matsch_image");
    p_blume_image = bild("data/Pilz/Blume.png");
    p_schneckel_image = bild("data/Pilz/Schnecke_links.png", "p_schneckel_image");
    p_schneckel_satt_image = bild("data/Pilz/Schnecke_satt_links.png", "p_schneckel_satt_image");
    p_schnecker_image = bild("data/Pilz/Schnecke_rechts.png", "p_schnecker_image");
    p_schnecker_satt_image = bild("data/Pilz/Schnecke_satt_rechts.png");
    p_pilz_schn_image = bild("data/Pilz/Pilz_schn.png", "p_pilz_schn_image");
    p_pilz_gefr_image = bild("data/Pilz/Pilz_gefr.png", "p_pilz_gefr_image");
    p_schnecke_kotzt_image = bild("data/Pilz/Schnecke_kotzt.png", "p_schnecke_kotzt_image");

    const int w = getWidth(), h = getHeight();
    // The places must be laid out before any widget is added, because every position below is read
    // from pilz.platz.
    pilz.plaetzeLegen();
    // Starting every place as Leer makes the first platzZeigen see each new mushroom as a change
    // from Leer, so its calculation labels are written.
    std::fill(gezeigt_zustand, gezeigt_zustand + PilzSpiel::Plaetze, PilzZustand::Leer);

    // Mushrooms first, then the snails on them, the calculations and the small baskets
    // on top: a click on a basket always reaches it, whatever grows around it.
    for (int p = 0; p < PilzSpiel::Plaetze; ++p) {
        const PilzPlatz& pl = pilz.platz[p];
        pilz_icon[p].setImage(p_pilz_image);
        pilz_icon[p].setSize(p_pilz_image->getWidth(), p_pilz_image->getHeight());
        pilz_icon[p].setVisible(false);
        add(&pilz_icon[p], pl.x, pl.y);
    }
    for (int p = 0; p < PilzSpiel::Plaetze; ++p) {
        schnecke_auf_icon[p].setImage(p_pilz_schn_image);
        schnecke_auf_icon[p].setSize(p_pilz_schn_image->getWidth(), p_pilz_schn_image->getHeight());
        schnecke_auf_icon[p].setVisible(false);
        add(&schnecke_auf_icon[p], pilz.platz[p].x, pilz.platz[p].y);
    }
    for (int p = 0; p < PilzSpiel::Plaetze; ++p) {
        // Added without a position, because beschriften places these labels when a mushroom
        // appears.
        for (gcn::Label* l : {&aufgabe_label[p], &ausdruck_label[p]}) {
            l->setVisible(false);
            add(l);
        }
    }
    for (int p = 0; p < PilzSpiel::Plaetze; ++p) {
        zef_bild_knopf(korb_knopf[p], p_minikorb_image, this);
        korb_knopf[p].setVisible(false);
        // The button sits KNOPF_XY pixels right of and below the place's corner.
        add(&korb_knopf[p], pilz.platz[p].x + KNOPF_XY, pilz.platz[p].y + KNOPF_XY);
    }

    gcn::Image* schnecken[2] = {p_schneckel_image, p_schnecker_image};
    for (int k = 0; k < 2; ++k) {
        schnecke_icon[k].setImage(schnecken[k]);
        schnecke_icon[k].setSize(schnecken[k]->getWidth(), schnecken[k]->getHeight());
        schnecke_icon[k].setVisible(false);
        // Both snails share this row; zeigen sets their x, and only one is shown, chosen by
        // pilz.schnecke_links.
        add(&schnecke_icon[k], 0, h - 120);
    }
    korb_icon.setImage(p_korb_image);
    korb_icon.setSize(p_korb_image->getWidth(), p_korb_image->getHeight());
    add(&korb_icon, (w - korb_icon.getWidth()) / 2, KORB_Y);
    zef_label_vorlage(zahl_label, "00");
    zahl_label.setAlignment(gcn::Graphics::CENTER);
    add(&zahl_label, (w - zahl_label.getWidth()) / 2, ZAHL_Y);
    // keyboard play: the digit of each column under the meadow
    for (int k = 0; k < PilzSpiel::Spalten; ++k) {
        zef_label_vorlage(spalten_label[k], "0", std::to_string(k + 1));
        spalten_label[k].setForegroundColor(SPALTEN_FARBE);
        // The digit label is centred on this x, computed from the column's left edge SpaltenBreite
        // * k plus half of SpaltenBreite + PilzGroesse / 4.
        int mitte = PilzSpiel::SpaltenBreite * k + (PilzSpiel::SpaltenBreite - PilzSpiel::PilzGroesse * 3 / 4 + PilzSpiel::PilzGroesse) / 2;
        add(&spalten_label[k], mitte - spalten_label[k].getWidth() / 2, SPALTEN_Y);
    }
    add(&ausruestung_icon, 20, KORB_Y);
    // The figure icon stands right of a gap as wide as the sword image plus 5 px, next to the
    // equipment icon.
    add(&figur_icon, 20 + p_schwert_image->getWidth() + 5, KORB_Y);

    knopfBauen(haupt, TXT_PILZ_NAECHSTER);
    add(&haupt, 20, UNTEN);
    countdown_label.setFont(ggfw_display->getMiddleFont());
    zef_label_vorlage(countdown_label, "00");
    // Set beside haupt, and moved again in spielLogik when haupt's caption changes width.
    add(&countdown_label, haupt.getX() + haupt.getWidth() + 10, UNTEN - 4);
    regelnKnopfBauen(regeln, TXT_REGELN, TXT_REGELN_TITEL, TXT_PILZ_REGELN);
    add(&regeln, 780 - regeln.getWidth(), UNTEN);

    haupt_knopf = &haupt;
    // right of the big basket, under the meadow: the sword and the figure stand left of it
    notizStellen(460, SPALTEN_Y + 28, 320);
    countdownSetzen(countdown_label, 5);
    ergebnis_sekunden = 4;
}

void PilzgameMenue::aktivieren()
{
    // the meadow never opens another screen; a second activation must not start over
    if (pilz.phase != PilzPhase::Gebaut) return;
    // The game takes the current player's schwert and tempo, and the snail's side is only known
    // after starten.
    const Spieler& s = gzef_aktueller_spieler;
    pilz.starten(s.schwert, s.tempo, jetzt());
    schnecke_icon[0].setVisible(pilz.schnecke_links);
    schnecke_icon[1].setVisible(!pilz.schnecke_links);
    zeigen();
}

void PilzgameMenue::beschriften(gcn::Label& label, const std::string& text, int x, int y)
{
    gcn::Font* gross = ggfw_display->getMiddleFont();
    // The middle font is used unless the text would be wider than TEXT_PLATZ in it; then the
    // default font keeps it on the mushroom.
    label.setFont(gross->getWidth(text) > TEXT_PLATZ ? ggfw_display->getDefaultFont() : gross);
    label.setCaption(text);
    label.adjustSize();
    label.setPosition(x, y);
}

void PilzgameMenue::platzZeigen(int p)
{
    const PilzPlatz& pl = pilz.platz[p];
    gcn::Icon& icon = pilz_icon[p];
    // Widgets change only when the state or the standing flag differs from what is shown; the
    // calculation texts are written only when a place goes from Leer to a mushroom, and they stay
    // through its later states.
    if (pl.zustand != gezeigt_zustand[p] || pl.steht != gezeigt_steht[p]) {
        if (gezeigt_zustand[p] == PilzZustand::Leer && pl.zustand != PilzZustand::Leer) {
            const PilzAufgabe& t = pilz.aufgabeAuf(p);
            beschriften(aufgabe_label[p], t.text(zef_zeichen_mal(), zef_zeichen_geteilt()), pl.x + AUFGABE_X,
                        pl.y + AUFGABE_Y);
            beschriften(ausdruck_label[p], t.ausdruck(), pl.x + AUFGABE_X, pl.y + AUSDRUCK_Y);
        }
        gezeigt_zustand[p] = pl.zustand;
        gezeigt_steht[p] = pl.steht;
        gcn::Image* b = p_pilz_image;
        int x = pl.x, y = pl.y;
        switch (pl.zustand) {
        // A good mushroom that was eaten shows the eaten image, while an eaten bad one shows the
        // sick snail.
        case PilzZustand::Gefressen: b = pl.gut ? p_pilz_gefr_image : p_schnecke_kotzt_image; break;
        case PilzZustand::Gepflueckt:
            if (pl.gut) {
                // the flower grows where the mushroom stood
                b = p_blume_image;
                // The flower is centred horizontally on the place and stands 6 px above its bottom
                // edge; example: a 40 px flower on a 100 px place moves 30 px right.
                x += (PilzSpiel::PilzGroesse - b->getWidth()) / 2;
                y += PilzSpiel::PilzGroesse - b->getHeight() - 6;
            } else {
                b = p_matsch_image;
            }
            break;
        case PilzZustand::Fault: b = p_pilz_2_image; break;
        case PilzZustand::Matsch: b = p_matsch_image; break;
        default: break;
        }
        if (pl.matschUnten()) y += PilzSpiel::MatschTiefer;
        icon.setImage(b);
        icon.setSize(b->getWidth(), b->getHeight());
        icon.setPosition(x, y);
        // Nothing of the place shows while pl.steht is false, and the calculations show only while
        // the mushroom can be picked.
        icon.setVisible(pl.steht);
        schnecke_auf_icon[p].setVisible(pl.steht && pl.zustand == PilzZustand::Schnecke);
        aufgabe_label[p].setVisible(pl.pflueckbar());
        ausdruck_label[p].setVisible(pl.pflueckbar());
    }
    // Checked outside the cache, because pilz.vorbei() can turn true without any place changing
    // state, and the buttons must then go.
    bool knopf = pl.pflueckbar() && !pilz.vorbei();
    if (knopf != gezeigt_knopf[p]) {
        gezeigt_knopf[p] = knopf;
        korb_knopf[p].setVisible(knopf);
    }
}

void PilzgameMenue::zeigen()
{
    // every mushroom the child decided on is one answered task; the first miss shows how
    if (!pilz.entschieden.empty()) {
        std::vector<ZefAufgabe> aufgaben;
        ZefLoesung l;
        for (const PilzEntscheidung& e : pilz.entschieden) {
            const PilzAufgabe& a = pilz.aufgaben[e.aufgabe];
            aufgaben.push_back(zef_pilz_aufgabe(a, e.gepflueckt, e.richtig, e.ms));
            // Only the first wrong decision of this batch fills l; with no miss, l stays empty.
            if (!e.richtig && l.zeilen.empty()) l = zef_pilz_loesung(a);
        }
        // Cleared so that each decision is reported only once.
        pilz.entschieden.clear();
        aufgabenMelden(aufgaben, &l);
    }
    for (int p = 0; p < PilzSpiel::Plaetze; ++p) platzZeigen(p);
    if (pilz.gut_gepflueckt != gezeigt_gut) {
        gezeigt_gut = pilz.gut_gepflueckt;
        // Zero shows an empty label; gezeigt_gut starting at -1 forces the first call to write it.
        zahl_label.setCaption(gezeigt_gut > 0 ? std::to_string(gezeigt_gut) : "");
    }
    if (pilz.korb != gezeigt_korb) {
        gezeigt_korb = pilz.korb;
        gcn::Image* const bilder[] = {p_korb_image, p_korb_voll_image, p_korb_matsch_image, p_pfanne_image,
                                      p_pfanne_gammel_image};
        // The array is indexed by the PilzKorb value, so its order must follow the enum's order.
        korb_icon.setImage(bilder[static_cast<int>(gezeigt_korb)]);
    }
    gcn::Icon& s = schnecke_icon[pilz.schnecke_links ? 0 : 1];
    // schneckeX gets the widest x that keeps the snail icon inside the screen.
    s.setX(pilz.schneckeX(getWidth() - s.getWidth()));
}

void PilzgameMenue::spielLogik(long t)
{
    // Both values are taken before the step, so the test below sees what schritt added.
    bool nichts_da = !pilz.pflueckbarIrgendwo();
    int vorher = pilz.gezeigt;
    bool ende = pilz.schritt(t);
    // keyboard play: the frame goes to a new mushroom when it had nothing to choose from
    if (nichts_da && pilz.gezeigt > vorher) cursor_platz = pilz.platz[pilz.gezeigt - 1].aufgabe_platz;
    // Comparing with the caption makes the change happen once, and the countdown moves because the
    // button's width changed.
    if (pilz.phase == PilzPhase::AlleDa && haupt.getCaption() != zef_text(TXT_BEENDEN)) {
        haupt.setCaption(zef_text(TXT_BEENDEN));
        haupt.adjustSize();
        countdown_label.setX(haupt.getX() + haupt.getWidth() + 10);
    }
    // zeigen runs before beenden, so the final step's state is on screen when the game ends.
    zeigen();
    if (ende) beenden(t);
}

void PilzgameMenue::ergebnisLogik(long t)
{
    // the meadow goes on living while the result shows
    pilz.schritt(t);
    zeigen();
    ZefMiniSpiel::ergebnisLogik(t);
}

void PilzgameMenue::pfluecken(int p)
{
    // The frame follows a mouse pick as well, so mouse and keyboard share one cursor; the screen
    // is redrawn only when pilz accepts the pick.
    cursor_platz = p;
    if (!pilz.pfluecken(p, jetzt())) return;
    zeigen();
}

bool PilzgameMenue::taste(int key)
{
    // Once the game is over, keys are left unhandled.
    if (pilz.vorbei()) return false;
    if (key >= '1' && key < '1' + PilzSpiel::Spalten) {
        // Example: key '3' asks platzInSpalte for the place in column 2, given the current cursor.
        cursor_platz = pilz.platzInSpalte(key - '1', cursor_platz);
        return true;
    }
    if (key == gcn::Key::SPACE) {
        pfluecken(cursor_platz);
        return true;
    }
    return false;
}

bool PilzgameMenue::bewegen(Richtung r)
{
    // Example with five columns: place 7 is column 2 of row 1, and moving right gives 8; at the
    // edge column the clamp keeps the cursor where it is.
    int i = std::clamp(cursor_platz % PilzSpiel::Spalten + richtung_dx(r), 0, PilzSpiel::Spalten - 1);
    int j = std::clamp(cursor_platz / PilzSpiel::Spalten + richtung_dy(r), 0, PilzSpiel::Zeilen - 1);
    cursor_platz = PilzSpiel::Spalten * j + i;
    return true;
}

void PilzgameMenue::action(const gcn::ActionEvent& event)
{
    gcn::Widget* q = event.getSource();
    if (q == &haupt) {
        // While the result shows, the main button leaves the screen; before that, pilz.weiter
        // decides whether the game ends.
        if (ergebnis_laeuft) {
            zurueck();
            return;
        }
        long t = jetzt();
        if (pilz.weiter(t)) beenden(t);
        return;
    }
    for (int p = 0; p < PilzSpiel::Plaetze; ++p) {
        // A hidden button is ignored, so a pick needs a mushroom that is still pickable.
        if (q == &korb_knopf[p] && korb_knopf[p].isVisible()) {
            pfluecken(p);
            return;
        }
    }
}

void PilzgameMenue::beenden(long t)
{
    zeigen();
    // The column digits serve only keyboard play, so they go when the game ends.
    for (gcn::Label& l : spalten_label) l.setVisible(false);
    // The fed snail's image replaces the plain one on the side it is crawling.
    if (pilz.schnecke_satt) {
        gcn::Icon& s = schnecke_icon[pilz.schnecke_links ? 0 : 1];
        s.setImage(pilz.schnecke_links ? p_schneckel_satt_image : p_schnecker_satt_image);
    }
    spielBeenden(pilz.ergebnis(), t);
}

void PilzgameMenue::draw(gcn::Graphics* graphics)
{
    ZefMiniSpiel::draw(graphics);
    // The frame shows only while a game runs, not before starten or after the end.
    if (pilz.vorbei() || pilz.phase == PilzPhase::Gebaut) return;
    const PilzPlatz& pl = pilz.platz[cursor_platz];
    const int n = PilzSpiel::PilzGroesse;
    graphics->setColor(RAHMEN_GELB);
    for (int k = 0; k < 3; ++k) graphics->drawRectangle(gcn::Rectangle(pl.x - 3 + k, pl.y - 3 + k, n + 6 - 2 * k, n + 6 - 2 * k));
    graphics->setColor(RAHMEN_DUNKEL);
    graphics->drawRectangle(gcn::Rectangle(pl.x - 4, pl.y - 4, n + 8, n + 8));
    graphics->drawRectangle(gcn::Rectangle(pl.x, pl.y, n, n));
}

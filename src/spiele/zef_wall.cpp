/*
 * Runs the number wall's screen: it builds its widgets once and mirrors WallSpiel's state into
 * them each frame. The constructor builds the wall through wall.bauen, stacks brick icons over the
 * glupsch, and puts a number label and an input field on every brick of the wall's triangle.
 * spielLogik reads the fields, steps the game, and calls wandZeigen once the intro has ended,
 * while zeigen copies the bricks, the glupsch and its hand onto the icons. Enter or the main
 * button go through pruefen, which reports the tasks and ends the game once wall.pruefen accepts.
 * Keyboard focus moves among open bricks through tabben and bewegen, and only while tippbar holds.
 */
#include "zef_wall.h"

#include "gfw_display.h"
#include "zef_spieler.h"
#include "zef_texte.h"

#include <guichan/key.hpp>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

template GfwSubMenuIfc* zef_spiel_neu<WallMenue>(int);

namespace {
const int UNTEN = 550;
const int SCHUH_BREITE = 40;   // the shoe pictures, won and broken
const int RAHMEN = 3;          // the frame of a field
const gcn::Color FELD_GRUND(216, 176, 116);
const gcn::Color FELD_RAHMEN(150, 100, 60);
const gcn::Color FELD_FOKUS(255, 210, 40);   // the brick the keys type into

void icon_setzen(gcn::Icon& icon, gcn::Image* bild)
{
    icon.setImage(bild);
    icon.setSize(bild->getWidth(), bild->getHeight());
}
}

// Bricks are 100 wide, and each wall row is shifted 50 right of the one before, so brick l of row
// k sits over the joint of two bricks. With groesse 4, q = 3 - 1 = 2 and brick 0 of row 0 centres
// at 250. With groesse 6, q = 0 and the centre is 50. With groesse 7, (1 / 2) - 1 = -1, and
// std::max holds q at 0.
int WallMenue::mitteX(int groesse, int k, int l)
{
    // Centred on the bricks' grid; a first row of seven would begin half a brick left of
    // the playing area, so it starts at its left edge like a row of six.
    int q = std::max(0, (15 - 2 * groesse) / 2 - 1);
    return 100 * q + 50 + 50 * k + 100 * l;
}

WallMenue::WallMenue() : ZefMiniSpiel("src/zef_wall")
{
    p_wall_image = bild("data/wall/wall.png", "p_wall_image");
    p_glupsch_image = bild("data/wall/glupsch.png", "p_glupsch_image");
    p_glupsch_gew_image = bild("data/wall/glupsch_gew.png", "p_glupsch_gew_image");
    p_glupsch_auge_image = bild("data/wall/glupsch_auge.png", "p_glupsch_auge_image");
    p_glupschhand_image = bild("data/wall/glupsch_hand.png", "p_glupschhand_image");
    p_glupschhand_oben_image = bild("data/wall/glupsch_hand_oben.png", "p_glupschhand_oben_image");

    const Spieler& s = gzef_aktueller_spieler;
    // The wall is built here from the current player's shoes and tempo, before the labels below
    // read its numbers.
    wall.bauen(s.schuhe, s.tempo, jetzt());

    feld_container.setDimension(gcn::Rectangle(FeldX, FeldY, FeldBreite, FeldHoehe));
    feld_container.setBaseColor(gcn::Color(216, 208, 176, 255));
    feld_container.setOpaque(true);
    add(&feld_container);

    // the glupsch first, so the bricks cover it but where one is missing
    icon_setzen(glupsch_icon, p_glupsch_image);
    // Widgets added later cover those added earlier: the eye lies over the glupsch, and the bricks
    // lie over both.
    feld_container.add(&glupsch_icon, Glupsch::HeimX, Glupsch::HeimY);
    icon_setzen(auge_icon, p_glupsch_auge_image);
    feld_container.add(&auge_icon, Glupsch::HeimX, Glupsch::HeimY);
    auge_icon.setVisible(false);
    for (int i = 0; i < Glupsch::Zeilen; ++i) {
        for (int j = 0; j < Glupsch::Spalten; ++j) {
            icon_setzen(steine[i][j], p_wall_image);
            feld_container.add(&steine[i][j], Glupsch::steinX(i, j), Glupsch::steinY(i));
        }
    }

    const ZahlenMauer& m = wall.mauer;
    const int n = m.groesse();
    gcn::Font* schrift = ggfw_display->getMiddleFont();
    for (int k = 0; k < n; ++k) {
        for (int l = 0; l < n - k; ++l) {
            int mitte = mitteX(n, k, l);
            gcn::Label& z = zahlen[k][l];
            z.setFont(schrift);
            // Every value gets its label now, hidden; wandZeigen later shows it only on closed
            // bricks.
            z.setCaption(std::to_string(m.wert(k, l)));
            z.adjustSize();
            // Rows stand 50 apart. The label sits at 60 + 50k and the field two pixels higher,
            // both centred on mitteX.
            feld_container.add(&z, mitte - z.getWidth() / 2, 60 + 50 * k);
            z.setVisible(false);
            ZefZahlFeld& f = felder[k][l];
            f.setFont(schrift);
            f.vorlage("00000");
            // At most five characters, matching the five-digit template that sizes the field.
            f.setMaxBytes(5);
            f.setBackgroundColor(FELD_GRUND);
            f.setBaseColor(FELD_RAHMEN);
            f.setFrameSize(RAHMEN);
            // the field's frame stays on its brick, 50 high with the field 8 below its top
            f.setHeight(std::min(f.getHeight(), 50 - 8 - 2 * RAHMEN));
            feld_container.add(&f, mitte - f.getWidth() / 2, 58 + 50 * k);
            f.setVisible(false);
        }
    }
    icon_setzen(hand_icon, p_glupschhand_image);
    // Added after the bricks, so the hand is drawn over the wall.
    feld_container.add(&hand_icon, Glupsch::HeimX, Glupsch::HeimY);
    hand_icon.setVisible(false);

    knopfBauen(haupt, TXT_BEENDEN);
    // Disabled until spielLogik sees the game move from Arbeit to Voll.
    haupt.setEnabled(false);
    add(&haupt, 20, UNTEN);
    int x = haupt.getX() + haupt.getWidth() + 20;
    add(&ausruestung_icon, x, UNTEN - 5);
    add(&figur_icon, x + SCHUH_BREITE + 5, UNTEN - 8);
    regelnKnopfBauen(regeln, TXT_REGELN, TXT_WALL_REGELN_TITEL, TXT_WALL_REGELN, gcn::Color(130, 130, 130, 255),
                     TXT_DIALOG_ABBRECHEN);
    add(&regeln, 780 - regeln.getWidth(), UNTEN);
    // the wrong bricks' sums stand under the result board, over the vanished wall
    notizStellen((getWidth() - ZefErgebnisTafel::Breite) / 2, ZefErgebnisTafel::Hoehe + 115, ZefErgebnisTafel::Breite);
    // a minus wall reads like a plus wall at first sight: the bar says which one it is
    art_label.setCaption(zef_text(wall.mauer.istAddition() ? TXT_WALL_PLUS : TXT_WALL_MINUS));
    art_label.adjustSize();
    // The label is centred on the screen unless that would overlap the shoe and figure icons; then
    // it starts 15 pixels right of them.
    int frei = x + SCHUH_BREITE + 5 + figur_icon.getWidth() + 15;
    add(&art_label, std::max(frei, (getWidth() - art_label.getWidth()) / 2), UNTEN + (haupt.getHeight() - art_label.getHeight()) / 2);
    // OK checks the wall, so the way out is a button of its own until the end
    verlassenBauen(weg, TXT_ZURUECK_SPIEL, TXT_AUFGEBEN_MONSTER);
    add(&weg, regeln.getX() - 20 - weg.getWidth(), UNTEN);

    haupt_knopf = &haupt;
    // back by itself once five whole seconds have passed
    ergebnis_sekunden = 4;
    // The icons start matching the glupsch's initial state.
    zeigen();
}

void WallMenue::spielLogik(long t)
{
    // voll tells the game whether every open field holds a readable number.
    bool voll = felderLesen();
    WallPhase vorher = wall.phase;
    wall.schritt(t, voll);
    // Phase changes are found by comparing before and after the step, so each reaction runs once,
    // on the frame where the change happens.
    if (vorher == WallPhase::Intro && wall.phase != WallPhase::Intro) wandZeigen();
    if (vorher == WallPhase::Arbeit && wall.phase == WallPhase::Voll) {
        // The button turns from its end caption into OK and checks the wall when pressed.
        haupt.setCaption(zef_text(TXT_OK));
        haupt.adjustSize();
        haupt.setEnabled(true);
    }
    zeigen();
}

void WallMenue::ergebnisLogik(long t)
{
    // the glupsch keeps blinking while the result shows
    wall.schritt(t, false);
    zeigen();
    // The base's result logic runs after this frame's glupsch step.
    ZefMiniSpiel::ergebnisLogik(t);
}

bool WallMenue::felderLesen()
{
    const int n = wall.mauer.groesse();
    for (int k = 0; k < n; ++k) {
        for (int l = 0; l < n - k; ++l) {
            // Closed bricks show fixed numbers and need no input.
            if (!wall.offen(k, l)) continue;
            ZefZahlFeld& f = felder[k][l];
            int zahl;
            // an empty field only stops the scan; an unreadable one is emptied as well
            if (f.leer() || !f.lesen(zahl)) return false;
        }
    }
    return true;
}

WallEintraege WallMenue::eintraege() const
{
    WallEintraege e;
    const int n = wall.mauer.groesse();
    for (int k = 0; k < n; ++k)
        for (int l = 0; l < n - k; ++l)
            if (wall.offen(k, l)) e.zahl[k][l] = felder[k][l].wert();
    return e;
}

void WallMenue::wandZeigen()
{
    // From here on tippbar is true until a result runs.
    wand_gezeigt = true;
    const int n = wall.mauer.groesse();
    for (int k = 0; k < n; ++k) {
        for (int l = 0; l < n - k; ++l) {
            zahlen[k][l].setVisible(!wall.offen(k, l));
            felder[k][l].setVisible(wall.offen(k, l));
        }
    }
    // No field has focus yet, so this puts the keys on the first empty brick.
    tabben(1);
}

void WallMenue::zeigen()
{
    const Glupsch& g = wall.glupsch;
    for (int i = 0; i < Glupsch::Zeilen; ++i) {
        for (int j = 0; j < Glupsch::Spalten; ++j) {
            bool da = !g.stein_weg[i][j];
            // Visibility changes only when the game's brick state differs.
            if (steine[i][j].isVisible() != da) steine[i][j].setVisible(da);
        }
    }
    glupsch_icon.setImage(g.grinst ? p_glupsch_gew_image : p_glupsch_image);
    glupsch_icon.setPosition(g.x, g.y);
    auge_icon.setPosition(g.x, g.y);
    auge_icon.setVisible(g.auge_zu);
    hand_icon.setVisible(g.hand_sichtbar);
    if (g.hand_sichtbar) {
        hand_icon.setImage(g.hand_oben ? p_glupschhand_oben_image : p_glupschhand_image);
        hand_icon.setPosition(g.hand_x, g.hand_y);
    }
    // Once the wall is hidden or the result runs, the field frames are left as they are.
    if (!tippbar()) return;
    const int n = wall.mauer.groesse();
    for (int k = 0; k < n; ++k)
        for (int l = 0; l < n - k; ++l)
            if (wall.offen(k, l)) felder[k][l].setBaseColor(felder[k][l].isFocused() ? FELD_FOKUS : FELD_RAHMEN);
}

void WallMenue::pruefen()
{
    bool voll = felderLesen();
    WallEintraege e = eintraege();
    // ms is the time since the game started, taken before the check, for the task report.
    long t = jetzt(), ms = t - wall.start_zeit;
    // When the game declines the check, nothing is reported and play goes on.
    if (!wall.pruefen(e, voll, t)) return;
    ZefLoesung l = zef_wall_loesung(wall, e);
    aufgabenMelden(zef_wall_aufgaben(wall, e, ms), &l);
    beenden();
}

void WallMenue::beenden()
{
    haupt.setCaption(zef_text(TXT_BEENDEN));
    haupt.adjustSize();
    // a wall checked straight from typing never enabled the button; now it leads back
    haupt.setEnabled(true);
    weg.setVisible(false);
    // After the end, Escape presses the main button.
    escape_knopf = &haupt;
    const int n = wall.mauer.groesse();
    for (int k = 0; k < n; ++k) {
        for (int l = 0; l < n - k; ++l) {
            gcn::Label& z = zahlen[k][l];
            bool offen = wall.offen(k, l);
            if (wall.gewonnen && offen) {
                // The label is re-centred on its old middle: x 40 and width 20 give middle 50, and
                // a new width of 30 moves it to x 35.
                int mitte = z.getX() + z.getWidth() / 2;
                // A won wall shows the child's own numbers on the bricks that were open.
                z.setCaption(std::to_string(felder[k][l].wert()));
                z.adjustSize();
                z.setX(mitte - z.getWidth() / 2);
            }
            // a lost wall disappears: the glupsch grins through its hole
            z.setVisible(wall.gewonnen);
            felder[k][l].setVisible(false);
        }
    }
    // The result is recorded with the game's end time, not the current time.
    spielBeenden(wall.ergebnis(), wall.ende_zeit);
    zeigen();
}

void WallMenue::enter()
{
    // After the end, Enter leaves the screen; before it, Enter checks the wall.
    if (ergebnis_laeuft) {
        zurueck();
        return;
    }
    pruefen();
}

void WallMenue::action(const gcn::ActionEvent& event)
{
    // Other buttons such as rules and leaving are not handled here.
    if (event.getSource() != &haupt) return;
    if (ergebnis_laeuft) zurueck();
    else pruefen();
}

bool WallMenue::tippbar() const { return wand_gezeigt && !ergebnis_laeuft; }

void WallMenue::keyPressed(gcn::KeyEvent& event)
{
    // Shift+Tab is taken here so it steps backwards; a plain Tab reaches taste through the base
    // class.
    if (!event.isConsumed() && tippbar() && event.getKey().getValue() == gcn::Key::TAB && event.isShiftPressed()) {
        tabben(-1);
        event.consume();
        return;
    }
    ZefMiniSpiel::keyPressed(event);
}

bool WallMenue::taste(int key)
{
    if (!tippbar()) return false;
    if (key == gcn::Key::TAB) {
        tabben(1);
        return true;
    }
    // A digit with no focused field first moves the keys to a brick. Returning false lets the key
    // go on.
    if (key >= '0' && key <= '9') {
        int k, l;
        if (!fokus(k, l)) tabben(1);
        return false;
    }
    // only digits go into a brick; letters, spaces and signs are swallowed
    return (key >= 32 && key < 127) || (key >= 160 && key < gcn::Key::LEFT_ALT) || key > gcn::Key::DOWN;
}

bool WallMenue::fokus(int& k, int& l) const
{
    const int n = wall.mauer.groesse();
    // Row k holds n - k bricks. When nothing is found, k and l are left past the end and mean
    // nothing to the caller.
    for (k = 0; k < n; ++k)
        for (l = 0; l < n - k; ++l)
            if (wall.offen(k, l) && felder[k][l].isFocused()) return true;
    return false;
}

void WallMenue::fokusSetzen(int k, int l)
{
    ZefZahlFeld& f = felder[k][l];
    f.requestFocus();
    // The caret goes to the end, so typing appends to what is already there.
    f.setCaretPosition(static_cast<unsigned>(f.getText().size()));
}

void WallMenue::tabben(int schritt)
{
    // Open bricks are collected in row order and then brick order; this is the tab order.
    std::vector<std::pair<int, int>> offene;
    const int n = wall.mauer.groesse();
    for (int k = 0; k < n; ++k)
        for (int l = 0; l < n - k; ++l)
            if (wall.offen(k, l)) offene.emplace_back(k, l);
    if (offene.empty()) return;
    int k, l;
    if (!fokus(k, l)) {
        // nothing has the keys yet: the first brick still to fill
        auto leer = std::find_if(offene.begin(), offene.end(), [this](const std::pair<int, int>& p) {
            return felder[p.first][p.second].leer();
        });
        auto ziel = leer != offene.end() ? *leer : offene.front();
        fokusSetzen(ziel.first, ziel.second);
        return;
    }
    // The focused brick is always among the open ones, because fokus only reports open bricks.
    int i = static_cast<int>(std::find(offene.begin(), offene.end(), std::make_pair(k, l)) - offene.begin());
    int anzahl = static_cast<int>(offene.size());
    // The double modulo wraps negative steps: with i 0, schritt -1 and five bricks, (-1 % 5 + 5) %
    // 5 = 4, the last brick.
    auto ziel = offene[((i + schritt) % anzahl + anzahl) % anzahl];
    fokusSetzen(ziel.first, ziel.second);
}

bool WallMenue::bewegen(Richtung r)
{
    if (!tippbar()) return false;
    int k, l;
    if (!fokus(k, l)) {
        tabben(1);
        return true;
    }
    const int n = wall.mauer.groesse();
    int dl = richtung_dx(r), dk = richtung_dy(r);
    if (dk == 0) {
        // Moving sideways skips closed bricks in the same row. If none is left before the edge,
        // focus stays where it was.
        for (int m = l + dl; m >= 0 && m < n - k; m += dl) {
            if (wall.offen(k, m)) {
                fokusSetzen(k, m);
                break;
            }
        }
        return true;
    }
    // up or down: the open brick nearest below or above, rows without one are skipped
    int x = mitteX(n, k, l);
    for (int z = k + dk; z >= 0 && z < n; z += dk) {
        int beste = -1;
        for (int m = 0; m < n - z; ++m)
            if (wall.offen(z, m) && (beste < 0 || std::abs(mitteX(n, z, m) - x) < std::abs(mitteX(n, z, beste) - x)))
                beste = m;
        if (beste >= 0) {
            fokusSetzen(z, beste);
            break;
        }
    }
    return true;
}

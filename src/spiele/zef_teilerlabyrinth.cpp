/*
 * Builds and runs the divisor labyrinth screen. It shows a board of number tiles, the figure, the
 * chest and a bong mark for a wrong step. Below the board is a bar with the leave button, the
 * countdown, the healing potions, the divisor and a key. aktivieren starts the LabSpiel from the
 * player's helmet and speed and the map's level, writes the numbers into the tiles and places the
 * chest and the figure. bewegen hands each arrow step to the rules, reports the answered tasks and
 * repaints the tiles. The chest reached in bewegen and a true answer from the timed step in
 * spielLogik both lead to beenden, which unlocks the leave button and hands the result on.
 */
#include "zef_teilerlabyrinth.h"

#include "gfw_display.h"
#include "zef_karte.h"
#include "zef_spieler.h"
#include "zef_texte.h"

#include <guichan/graphics.hpp>

#include <algorithm>
#include <string>

// The registration's factory is instantiated here, where LabMenue is complete.
template GfwSubMenuIfc* zef_spiel_neu<LabMenue>(int);

namespace {
const gcn::Color WEG_FARBE(204, 153, 102);
const gcn::Color ROT(255, 0, 0);
const int KACHEL = 40;
}

// The ground is filled before the label draws, so the number stands on the colour; without a
// ground the label draws as it would anyway.
void LabFeldLabel::draw(gcn::Graphics* graphics)
{
    if (mit_grund) {
        graphics->setColor(grund);
        graphics->fillRectangle(gcn::Rectangle(0, 0, getWidth(), getHeight()));
    }
    gcn::Label::draw(graphics);
}

// felder is sized from the model's columns and rows, so every tile index the loops below use is in
// range.
LabMenue::LabMenue() : ZefMiniSpiel("src/zef_teilerlabyrinth"), felder(LabModell::Spalten, LabModell::Zeilen)
{
    p_minime_image = bild("data/minime.png", "p_minime_image");
    p_minime_bong_image = bild("data/Lab/bong.png", "p_minime_bong_image");
    p_truhe_image = bild("data/Lab/truhe.png", "p_truhe_image");
    p_truhe_win_image = bild("data/Lab/truhe_win.png", "p_truhe_win_image");
    p_helm_image = bild("data/helm.png", "p_helm_image");
    bild("data/helm_kaputt.png");
    p_key_image = bild("data/Lab/Key.png", "p_key_image");
    p_monster_image = bild("data/Monster_1.png", "p_monster_image");

    brett.setDimension(gcn::Rectangle(0, 0, 760, 520));
    brett.setBaseColor(gcn::Color(216, 208, 176));
    brett.setOpaque(true);
    brett.setFrameSize(3);
    add(&brett, 20, 20);
    for (int i = 0; i < LabModell::Spalten; ++i) {
        for (int j = 0; j < LabModell::Zeilen; ++j) {
            LabFeldLabel& l = felder(i, j);
            l.setSize(KACHEL, KACHEL);
            l.setFrameSize(1);
            l.setAlignment(gcn::Graphics::CENTER);
            l.setCaption("#");
            // Tile (i, j) sits at pixel (40·i, 40·j): column 3, row 2 lands at (120, 80) on the
            // board. "#" stays on walls; aktivieren writes the numbers into the inner tiles.
            brett.add(&l, KACHEL * i, KACHEL * j);
        }
    }
    bong_icon.setImage(p_minime_bong_image);
    bong_icon.setSize(KACHEL, KACHEL);
    bong_icon.setVisible(false);
    brett.add(&bong_icon);
    truhe_icon.setImage(p_truhe_image);
    truhe_icon.setSize(KACHEL, KACHEL);
    brett.add(&truhe_icon);
    // the walking figure is the figure that cheers or cries at the end
    figur_icon.setVisible(true);
    brett.add(&figur_icon);

    const int y = 550;
    knopfBauen(haupt, TXT_BEENDEN);
    // Leaving stays disabled until beenden enables it at the end of the game.
    haupt.setEnabled(false);
    add(&haupt, 20, y);
    int x = 20 + haupt.getWidth() + 20;
    countdown.setCaption("");
    countdown.setSize(30, haupt.getHeight());
    add(&countdown, x, y + 5);
    add(&ausruestung_icon, x + countdown.getWidth() + 5, y - 5);
    countdownSetzen(countdown, 6);
    // a potion takes one wrong step back; it is only drunk when there is one
    trankLeisteBauen(trank_leiste, ZefTrankLeiste::Heiltrank, "data/heiltrank_space.png", x, 0, [this] {
        // Healing changes which tiles are red, so they are coloured again before the callback
        // answers true.
        if (!lab.heilen()) return false;
        felderFaerben();
        return true;
    });
    // Centres the bar on the button's height: a bar 60 high beside a button 40 high moves up by
    // 10.
    trank_leiste.setY(y - (trank_leiste.getHeight() - haupt.getHeight()) / 2);
    x += trank_leiste.getWidth() + 80;
    teiler_text.setCaption(zef_text(TXT_LAB_TEILER));
    teiler_text.adjustSize();
    add(&teiler_text, x, y + 5);
    x += teiler_text.getWidth() + 10;
    teiler_label.setFont(ggfw_display->getBigFont());
    zef_label_vorlage(teiler_label, "00");
    // the large digits stand on the bar but stay inside the window
    add(&teiler_label, x, std::min(y - 5, 600 - teiler_label.getHeight()));
    x += teiler_label.getWidth() + 10;
    key_icon.setImage(p_key_image);
    key_icon.setSize(p_key_image->getWidth(), p_key_image->getHeight());
    add(&key_icon, x, 552);
    regelnKnopfBauen(regeln, TXT_REGELN, TXT_REGELN_TITEL, TXT_LAB_REGELN);
    add(&regeln, 780 - regeln.getWidth(), y);
    escape_knopf = &haupt;
    // over the lowest rows: after a wrong step the figure is back at the opening up top
    notizStellen(160, 425, 480);
    (void)p_monster_image;
    (void)p_helm_image;
}

void LabMenue::aktivieren()
{
    const Spieler& s = gzef_aktueller_spieler;
    // The class is read from lab after starten has set up this game, and the map keeps it for the
    // next try.
    lab.starten(s.helm, s.tempo, gzef_karte.stufe_am_ziel(), jetzt());
    // the map counts the try and keeps the class, so a retry gets a divisor of the same class
    gzef_karte.am_ziel_merken(1, lab.klasse());
    // The counter is read after am_ziel_merken, so it already includes this try.
    lab.versuche = gzef_karte.zaehler_am_ziel();
    const LabModell& m = lab.modell();
    for (int i = 0; i < LabModell::Spalten; ++i) {
        for (int j = 0; j < LabModell::Zeilen; ++j) {
            felder(i, j).setCaption(LabModell::innen(i, j) ? std::to_string(m.zelle(i, j).zahl) : "#");
        }
    }
    felderFaerben();
    teiler_label.setCaption(std::to_string(lab.teiler()));
    truhe_icon.setPosition(KACHEL * m.truhe_x, KACHEL * m.truhe_y);
    // The figure starts in the top row at the opening's column, one pixel in so that it sits
    // inside the tile's frame.
    figur_icon.setPosition(KACHEL * m.start_spalte + 1, 1);
    schritt_zeit = jetzt();
}

void LabMenue::felderFaerben()
{
    for (int i = 0; i < LabModell::Spalten; ++i) {
        for (int j = 0; j < LabModell::Zeilen; ++j) {
            LabFeldLabel& l = felder(i, j);
            if (lab.istRot(i, j)) l.setGrund(ROT, true);
            else l.setGrund(WEG_FARBE, !LabModell::innen(i, j) || lab.istGegangen(i, j));
        }
    }
}

bool LabMenue::bewegen(Richtung r)
{
    long t = jetzt();
    const int von_x = lab.fx, von_y = lab.fy;
    const int nach_x = von_x + richtung_dx(r), nach_y = von_y + richtung_dy(r);
    // neu is taken before lab.bewegen, so it still sees whether the target tile was unwalked
    // before this step.
    const bool neu = LabModell::innen(nach_x, nach_y) && !lab.istGegangen(nach_x, nach_y);
    LabTritt tritt = lab.bewegen(r, t);
    // A refused step moves nothing, but the key still counts as handled.
    if (tritt == LabTritt::Keiner) return true;
    // each first step on a number of the path, and each wrong one, answers a task
    bool falsch = tritt == LabTritt::Fehler || tritt == LabTritt::Verloren;
    if (falsch || (tritt == LabTritt::Weg && neu)) {
        int zahl = lab.modell().zelle(lab.tritt_x, lab.tritt_y).zahl;
        // The solution is built with the next number as seen from the tile the step left.
        ZefLoesung l = zef_lab_loesung(zahl, lab.teiler(), zef_lab_naechste_zahl(lab, von_x, von_y));
        // The time for the task runs from the previous report, or from aktivieren, to this step;
        // it is reset here for the next one.
        aufgabeMelden(zef_lab_aufgabe(zahl, lab.teiler(), !falsch, t - schritt_zeit), &l);
        schritt_zeit = t;
    }
    figur_icon.setPosition(KACHEL * lab.fx, KACHEL * lab.fy);
    felderFaerben();
    switch (tritt) {
    case LabTritt::Truhe:
        truhe_icon.setImage(p_truhe_win_image);
        gzef_karte.am_ziel_merken(-1, -1);
        beenden(t);
        break;
    case LabTritt::Weg:
        bong_icon.setVisible(false);
        break;
    case LabTritt::Fehler:
        bong_icon.setPosition(KACHEL * lab.tritt_x, KACHEL * lab.tritt_y);
        bong_icon.setVisible(true);
        break;
    default:
        break;
    }
    return true;
}

void LabMenue::enter()
{
    // Once the result shows, Enter leaves; before that it opens the rules.
    if (ergebnis_laeuft) zurueck();
    else regeln.pressIfEnabled();
}

void LabMenue::action(const gcn::ActionEvent& event)
{
    if (event.getSource() == &haupt) zurueck();
}

void LabMenue::spielLogik(long t)
{
    // A true answer from the rules' timed step ends the game the same way the chest does.
    if (lab.schritt(t)) beenden(t);
}

void LabMenue::beenden(long t)
{
    haupt.setEnabled(true);
    // the countdown stands where the potion was
    trank_leiste.setVisible(false);
    spielBeenden(lab.ergebnis(), t);
}

#include "zef_schlange.h"

#include "gfw_display.h"
#include "zef_zufall.h"
#include "zef_spieler.h"
#include "zef_texte.h"

#include <algorithm>
#include <string>

template GfwSubMenuIfc* zef_spiel_neu<SchlaMenue>(int);

namespace {
// The start number stands clear of the head, on the body before the first mark, so
// even a single digit is in full view.
const int segment_pos[SchlangenKette::MaxSegmente][2] = {
    {86, 52},   {140, 52},  {210, 52},  {280, 52},  {350, 52},  {420, 52},  {490, 52},  {560, 52},  {630, 52},
    {660, 90},  {640, 130}, {580, 130}, {510, 130}, {440, 130}, {370, 130}, {300, 130}, {230, 130}, {160, 130},
    {90, 130},  {40, 170},  {70, 230},  {130, 260}, {200, 260}, {270, 260}, {340, 260}, {410, 260}, {480, 260},
    {550, 260}, {620, 260}, {690, 300}, {690, 360}, {630, 400}, {560, 400}, {490, 400}, {420, 400}, {350, 400},
    {280, 400}, {210, 400}, {140, 400}, {70, 400},  {50, 430}};
}

SchlaMenue::SchlaMenue() : ZefMiniSpiel("src/zef_schlange")
{
    const Spieler& s = gzef_aktueller_spieler;
    d_summe = s.ruestung + s.schwert + s.helm + s.schuhe + s.tempo;
    p_schlange_image = bild("data/Snake/schlange.png", "p_schlange_image");
    p_rekord_image = bild("data/mini_schlange.png");
    p_haken_image = bild("data/Snake/haken.png");
    p_smile_image = bild("data/Snake/smile.png");

    schlange_icon.setImage(p_schlange_image);
    schlange_icon.setSize(p_schlange_image->getWidth(), p_schlange_image->getHeight());
    add(&schlange_icon, 10, 10);
    for (int i = 0; i < SchlangenKette::MaxSegmente; ++i) {
        segmente[i].setFont(ggfw_display->getMiddleFont());
        segmente[i].setCaption(" + aaa");
        segmente[i].adjustSize();
        segmente[i].setVisible(false);
        add(&segmente[i], segment_pos[i][0], segment_pos[i][1]);
    }

    const int y = 550;
    knopfBauen(weiter_knopf, TXT_SCHLANGE_WEITER);
    add(&weiter_knopf, 20, y);
    int x = 20 + weiter_knopf.getWidth() + 30;
    // wide enough for both captions of the ready button
    knopfBauen(fertig, TXT_SCHLANGE_FERTIG);
    int breite = fertig.getFont()->getWidth(zef_text(TXT_OK)) + 8;
    fertig.setWidth(std::max(breite, fertig.getWidth()));
    fertig.setEnabled(false);
    add(&fertig, x, y);
    x += fertig.getWidth() + 30;
    // the middle font keeps the field inside the window at the bar's height
    antwort.setFont(ggfw_display->getMiddleFont());
    antwort.vorlage("000");
    antwort.setVisible(false);
    add(&antwort, x, y);
    x += antwort.getWidth() + 10;
    add(&figur_icon, x, y - 10);
    x += figur_icon.getWidth() + 5;
    antwort_icon.setSize(p_haken_image->getWidth(), p_haken_image->getHeight());
    antwort_icon.setVisible(false);
    add(&antwort_icon, x, y - 5);
    x += p_haken_image->getWidth() + 5;
    zef_label_vorlage(countdown, "00");
    countdown.setVisible(false);
    add(&countdown, x, y + 5);
    countdownSetzen(countdown, 5);
    x += countdown.getWidth() + 10;
    rekord_icon.setImage(p_rekord_image);
    rekord_icon.setSize(p_rekord_image->getWidth(), p_rekord_image->getHeight());
    rekord_icon.setVisible(false);
    add(&rekord_icon, x, y - 5);
    verlassenBauen(verlassen, TXT_BEENDEN, TXT_AUFGEBEN_MONSTER);
    add(&verlassen, 780 - verlassen.getWidth(), y);
    regelnKnopfBauen(regeln, TXT_REGELN, TXT_REGELN_TITEL, TXT_SCHLANGE_REGELN);
    add(&regeln, verlassen.getX() - 20 - regeln.getWidth(), y);
    // under the result board, over the snake's tail
    // just under the result board (which stands at y 110)
    notizStellen((getWidth() - ZefErgebnisTafel::Breite) / 2, ZefErgebnisTafel::Hoehe + 115, ZefErgebnisTafel::Breite);
    // the game starts as the screen is built: every encounter builds a fresh one
    schlange.starten(s.level, d_summe, s.schlangen_rekord, jetzt());
    segmenteZeigen();
}

void SchlaMenue::segmenteZeigen()
{
    const SchlangenKette& k = schlange.kette();
    for (int i = 0; i < SchlangenKette::MaxSegmente; ++i) {
        gcn::Label& l = segmente[i];
        l.setVisible(i < k.anzahl);
        if (i >= k.anzahl) continue;
        // school signs for times and divided by; a forgotten segment shows a question mark,
        // so no sign has two meanings on the snake
        std::string text = schlange.vergessen(i) ? "?" : k.text(i, zef_zeichen_mal(), zef_zeichen_geteilt());
        if (l.getCaption() != text) l.setCaption(text);
    }
}

void SchlaMenue::naechsterSchritt()
{
    if (schlange.phase != SchlangenPhase::Rechnet) return;
    if (!schlange.weiter()) {
        // the chain is full: the answer is asked for
        antwortFragen();
        return;
    }
    segmenteZeigen();
    fertig.setEnabled(schlange.fertig_frei);
}

void SchlaMenue::antwortFragen()
{
    schlange.fragen();
    antwort.setText("");
    antwort.setVisible(true);
    antwort.requestFocus();
    weiter_knopf.setEnabled(false);
    fertig.setEnabled(true);
    fertig.setCaption(zef_text(TXT_OK));
}

void SchlaMenue::pruefen()
{
    long t = jetzt();
    antwort.setEnabled(false);
    fertig.setEnabled(false);
    schlange.pruefen(antwort.wert(), t);
    ZefLoesung l = zef_schlange_loesung(schlange.kette());
    aufgabeMelden(zef_schlange_aufgabe(schlange.kette(), antwort.wert(), schlange.richtig, t - schlange.start_zeit), &l);
    antwort_icon.setImage(schlange.richtig ? p_haken_image : p_smile_image);
    antwort_icon.setVisible(true);
    rekord_icon.setVisible(schlange.neuer_rekord);
    spielBeenden(schlange.ergebnis(), t);
}

void SchlaMenue::ergebnisLogik(long t)
{
    if (!gewonnen) schlange_icon.setPosition(9 + zef_zufall(2), 9 + zef_zufall(2));
    ZefMiniSpiel::ergebnisLogik(t);
}

bool SchlaMenue::taste(int key)
{
    // Ready has a key of its own: the letter its caption shows (R, F or P)
    if (schlange.phase != SchlangenPhase::Rechnet || !zef_buchstaben_taste(key, TXT_SCHLANGE_FERTIG)) return false;
    fertig.pressIfEnabled();
    return true;
}

void SchlaMenue::enter()
{
    switch (schlange.phase) {
    case SchlangenPhase::Antwortet: pruefen(); break;
    case SchlangenPhase::Geprueft: zurueck(); break;
    default: naechsterSchritt(); break;
    }
}

void SchlaMenue::action(const gcn::ActionEvent& event)
{
    gcn::Widget* q = event.getSource();
    if (q == &weiter_knopf) {
        naechsterSchritt();
    } else if (q == &fertig) {
        if (schlange.phase == SchlangenPhase::Rechnet) antwortFragen();
        else if (schlange.phase == SchlangenPhase::Antwortet) pruefen();
    }
}

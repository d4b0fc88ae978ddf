#include "zef_schlange.h"

#include "gfw_display.h"
#include "gfw_error.h"
#include "gfw_platform.h"
#include "zef_karte.h"
#include "zef_spieler.h"
#include "zef_start.h"
#include "zef_texte.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {
const int segment_pos[SchlangenKette::MaxSegmente][2] = {
    {70, 52},   {140, 52},  {210, 52},  {280, 52},  {350, 52},  {420, 52},  {490, 52},  {560, 52},  {630, 52},
    {660, 90},  {640, 130}, {580, 130}, {510, 130}, {440, 130}, {370, 130}, {300, 130}, {230, 130}, {160, 130},
    {90, 130},  {40, 170},  {70, 230},  {130, 260}, {200, 260}, {270, 260}, {340, 260}, {410, 260}, {480, 260},
    {550, 260}, {620, 260}, {690, 300}, {690, 360}, {630, 400}, {560, 400}, {490, 400}, {420, 400}, {350, 400},
    {280, 400}, {210, 400}, {140, 400}, {70, 400},  {50, 430}};
}

void SchlangenKette::starten(int level)
{
    anzahl = 0;
    wert = zef_zufall(5 * level + 15) + 1;
    zeichen[0] = 0;
    operand[0] = wert;
    anzahl = 1;
}

int SchlangenKette::teiler_suchen()
{
    // one candidate, 2 to 9; weiter tries up to twenty of them
    return zef_zufall(8) + 2;
}

int SchlangenKette::gedaechtnis(int level) { return std::max(3, 10 - level / 2); }

bool SchlangenKette::weiter(int level)
{
    if (anzahl >= MaxSegmente) return false;
    auto suche = [this]() {
        for (int n = 0; n < 20; ++n) {
            int a = teiler_suchen();
            if (wert % a == 0) return a;
        }
        return 1;
    };
    char z = 0;
    int op = 0;
    if (wert <= 10) {
        z = '*';
        op = zef_zufall(9) + 2;
        wert *= op;
    } else {
        int r = zef_zufall(100);
        if (r < 25 && wert < 80) {
            if (suche() != 1) {
                z = ':';
                op = suche();
                wert /= op;
            }
        }
        if (!z) {
            int n = zef_zufall(5 * level + 15) + 1;
            if (r < 70 && n < wert) {
                z = '-';
                wert -= n;
            } else {
                z = '+';
                wert += n;
            }
            op = n;
        }
    }
    zeichen[anzahl] = z;
    operand[anzahl] = op;
    ++anzahl;
    return true;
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
    antwort.setFont(ggfw_display->getBigFont());
    antwort.setText("000");
    antwort.adjustSize();
    antwort.setText("");
    antwort.setVisible(false);
    add(&antwort, x, y - 8);
    x += antwort.getWidth() + 10;
    add(&figur_icon, x, y - 10);
    x += figur_icon.getWidth() + 5;
    antwort_icon.setSize(p_haken_image->getWidth(), p_haken_image->getHeight());
    antwort_icon.setVisible(false);
    add(&antwort_icon, x, y - 5);
    x += p_haken_image->getWidth() + 5;
    countdown.setCaption("00");
    countdown.adjustSize();
    countdown.setVisible(false);
    add(&countdown, x, y + 5);
    x += countdown.getWidth() + 10;
    rekord_icon.setImage(p_rekord_image);
    rekord_icon.setSize(p_rekord_image->getWidth(), p_rekord_image->getHeight());
    rekord_icon.setVisible(false);
    add(&rekord_icon, x, y - 5);
    knopfBauen(verlassen, TXT_BEENDEN);
    verlassen.setEnabled(false);
    add(&verlassen, 780 - verlassen.getWidth(), y);
    knopfBauen(regeln, TXT_REGELN);
    add(&regeln, verlassen.getX() - 20 - regeln.getWidth(), y);
    escape_knopf = &verlassen;
    starten();
}

void SchlaMenue::starten()
{
    for (auto& l : segmente) l.setVisible(false);
    antwort.setText("");
    antwort.setVisible(false);
    antwort.setEnabled(true);
    start_zeit = jetzt();
    k.starten(gzef_aktueller_spieler.level);
    segmente[0].setCaption(std::to_string(k.wert));
    segmente[0].setVisible(true);
    phase = 1;
    fokus_neu = true;   // the screen is not on the GUI yet
}

void SchlaMenue::spielLogik(long)
{
    if (!fokus_neu) return;
    fokus_neu = false;
    weiter_knopf.requestFocus();
}

void SchlaMenue::naechsterSchritt()
{
    if (phase != 1) return;
    int level = gzef_aktueller_spieler.level;
    if (k.anzahl >= SchlangenKette::MaxSegmente) {
        phase = 2;
        antwortFragen();
        return;
    }
    k.weiter(level);
    int i = k.anzahl - 1;
    char text[32];
    snprintf(text, sizeof text, "%c %d", k.zeichen[i], k.operand[i]);
    segmente[i].setCaption(text);
    segmente[i].setVisible(true);
    int g = SchlangenKette::gedaechtnis(level);
    if (i >= g) segmente[i - g].setCaption("*");
    if (k.anzahl > d_summe / 4 || k.anzahl > 4) {
        fertig.setEnabled(true);
        weiter_knopf.requestFocus();
    }
}

void SchlaMenue::antwortFragen()
{
    antwort.setText("");
    antwort.setVisible(true);
    antwort.requestFocus();
    weiter_knopf.setEnabled(false);
    fertig.setCaption(zef_text(TXT_OK));
    phase = 3;
}

void SchlaMenue::pruefen()
{
    Spieler& s = gzef_aktueller_spieler;
    pruef_zeit = jetzt();
    antwort.setEnabled(false);
    fertig.setEnabled(false);
    int zahl = -1;
    if (sscanf(antwort.getText().c_str(), "%d", &zahl) != 1) zahl = -1;
    bool richtig = zahl == k.wert;
    if (richtig) {
        gzef_spiel_ergebnis = 1;
        antwort_icon.setImage(p_haken_image);
        int a = static_cast<int>((2 * k.anzahl - (pruef_zeit - start_zeit) / 1000) / k.anzahl);
        if (a > -5) tempoPlus();
        if (a < -15) tempoMinus();
        int punkte = a + k.anzahl;
        if (k.anzahl > s.schlangen_rekord) {
            rekord_icon.setVisible(true);
            s.schlangen_rekord = k.anzahl;
        }
        // slow answers give negative points; they lower the experience, never below 0
        punkteGutschreiben(punkte, true);
        s.welten_befriedet += 1;
        s.befriedet_am = gfw_time_s();
        abschliessen(true);
    } else {
        antwort_icon.setImage(p_smile_image);
    }
    antwort_icon.setVisible(true);
    phase = 4;
    verlassen.setEnabled(true);
    countdown.setVisible(true);
    ergebnis_sekunden = 5;
    ergebnisStarten(richtig, pruef_zeit);
}

void SchlaMenue::ergebnisLogik(long t)
{
    long sek = (t - pruef_zeit) / 1000;
    countdown.setCaption(std::to_string(5 - sek));
    if (!gewonnen) schlange_icon.setPosition(9 + zef_zufall(2), 9 + zef_zufall(2));
    ZefMiniSpiel::ergebnisLogik(t);
}

void SchlaMenue::enter()
{
    if (phase == 3) pruefen();
    else if (phase == 4) zurueck();
    else naechsterSchritt();
}

void SchlaMenue::action(const gcn::ActionEvent& event)
{
    gcn::Widget* q = event.getSource();
    if (q == &weiter_knopf) {
        naechsterSchritt();
    } else if (q == &fertig) {
        if (phase == 1) antwortFragen();
        else if (phase == 3) pruefen();
    } else if (q == &verlassen) {
        zurueck();
    } else if (q == &regeln) {
        regelnZeigen(TXT_REGELN_TITEL, TXT_SCHLANGE_REGELN);
    }
}

#include "zef_burg.h"

#include "gfw_display.h"
#include "gfw_error.h"
#include "zef_karte.h"
#include "zef_spieler.h"
#include "zef_start.h"
#include "zef_texte.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <string>

namespace {
const int UNTEN = 550;
const int TREFFER_HOEHE = 260;   // where a ball meets the tower on screen
const int BOGEN_HOEHE = 220;     // how high the drawn arc rises above the straight line
}

int BurgAufgabe::ergebnis() const
{
    switch (op) {
    case 0: return a + b;
    case 1: return a - b;
    case 2: return a * b;
    default: return b ? a / b : 0;
    }
}

std::string BurgAufgabe::text() const
{
    static const char* const format[4] = {"%d + %d", "%d - %d", "%d * %d", "%d : %d"};
    char s[32];
    snprintf(s, sizeof s, format[op & 3], a, b);
    return s;
}

void BurgAufgabenTabelle::tabelle(int ruestung)
{
    if (ruestung <= 2) {
        int n = 0;
        for (int j = 1; j <= 10; ++j) {
            for (int k = 1; k <= 20; ++k, ++n) {
                BurgAufgabe& t = aufgabe[n];
                if (zef_zufall(10) > 4) {
                    t.a = j + k;
                    t.b = j;
                    t.op = 1;
                } else {
                    t.a = j;
                    t.b = k;
                    t.op = 0;
                }
            }
        }
        return;
    }
    static const int faktor[13] = {2, 5, 10, 3, 4, 9, 6, 7, 8, 11, 12, 15, 20};
    reihe = ruestung <= 5 ? 3 : ruestung <= 14 ? 6 : ruestung <= 24 ? 9 : 13;
    neuner = ruestung < 25;
    int letzte = neuner ? 10 : 12;
    int n = 0;
    for (int j = 2; j <= letzte; ++j) {
        for (int k = 0; k < reihe; ++k, ++n) {
            BurgAufgabe& t = aufgabe[n];
            int m = faktor[k];
            if (zef_zufall(10) < 5) {
                t.a = j;
                t.b = m;
                t.op = 2;
            } else {
                t.a = j * m;
                t.b = j;
                t.op = 3;
            }
        }
    }
}

void BurgAufgabenTabelle::erzeugen(int ruestung)
{
    aufgabe.resize(200);
    reihe = 0;
    neuner = true;
    // the table is laid anew for every position; all those draws belong to the game
    for (int i = 0; i < 200; ++i) {
        aufgabe[i].index = i;
        tabelle(ruestung);
    }
    int n = anzahl();
    for (int i = 0; i <= 14; ++i) {
        int j = i + 1 + zef_zufall(n - i - 1);
        std::swap(aufgabe[i].index, aufgabe[j].index);
    }
}

int BurgAufgabenTabelle::anzahl() const { return reihe == 0 ? 200 : reihe * (neuner ? 9 : 11); }

const BurgAufgabe& BurgAufgabenTabelle::an(int k) const { return aufgabe[aufgabe[k].index]; }

BurgMenue::BurgMenue() : ZefMiniSpiel("src/zef_burg")
{
    p_kanone_image = bild("data/Burg/kanone2.png", "p_kanone_image");
    p_kanone_kaputt_image = bild("data/Burg/kanone_kaputt.png", "p_kanone_kaputt_image");
    p_burg_image = bild("data/Burg/turm.png", "p_burg_image");
    p_burg_kaputt_image = bild("data/Burg/turm_kaputt.png");
    p_kugel_image = bild("data/Burg/kugel.png", "p_kugel_image");
    p_kugel_plop_image = bild("data/Burg/kugel_plop.png", "p_kugel_plop_image");
    for (auto& k : p_kaputt_image) k = bild("data/Burg/kaputt.png", "p_kaputt_image");
    p_verzoeger_image = bild("data/verzoegertrank_space.png", "p_verzoeger_image");

    kanone_icon.setImage(p_kanone_image);
    kanone_icon.setSize(p_kanone_image->getWidth(), p_kanone_image->getHeight());
    add(&kanone_icon, 10, UNTEN - p_kanone_image->getHeight() - 20);
    burg_icon.setImage(p_burg_image);
    burg_icon.setSize(p_burg_image->getWidth(), p_burg_image->getHeight());
    add(&burg_icon, burg_x - 10, 40);
    kugel_x0 = p_kanone_image->getWidth() - 60;
    kugel_y0 = UNTEN - p_kanone_image->getHeight() - 40;
    kugel_icon.setImage(p_kugel_image);
    kugel_icon.setSize(p_kugel_plop_image->getWidth(), p_kugel_plop_image->getHeight());
    add(&kugel_icon, kugel_x0, kugel_y0);
    kugel_icon.setVisible(false);
    for (int i = 0; i < 4; ++i) {
        kaputt_icon[i].setImage(p_kaputt_image[i]);
        kaputt_icon[i].setSize(p_kaputt_image[i]->getWidth(), p_kaputt_image[i]->getHeight());
        add(&kaputt_icon[i], 600, 400);
        kaputt_icon[i].setVisible(false);
    }

    int x = 20;
    knopfBauen(haupt, TXT_BEENDEN);
    haupt.setEnabled(false);
    add(&haupt, x, UNTEN);
    x += haupt.getWidth() + 20;
    zef_bild_knopf(trank_knopf, p_verzoeger_image, this);
    add(&trank_knopf, x, UNTEN - (trank_knopf.getHeight() - haupt.getHeight()) / 2);
    x += trank_knopf.getWidth() + 5;
    trank_zahl.setCaption("0000");
    trank_zahl.adjustSize();
    trank_zahl.setCaption(std::to_string(gzef_aktueller_spieler.verzoegertraenke));
    add(&trank_zahl, x, UNTEN + 5);
    x += trank_zahl.getWidth();
    add(&ausruestung_icon, x, UNTEN - 5);
    add(&figur_icon, x + 45, UNTEN - 10);

    aufgabe_label.setFont(ggfw_display->getBigFont());
    aufgabe_label.setCaption("aa * bbb");
    aufgabe_label.adjustSize();
    aufgabe_label.setCaption("");
    // the large digits would cover the cannon at the usual height; they stand just above it
    add(&aufgabe_label, 50, std::min(420, kanone_icon.getY() - aufgabe_label.getHeight() - 5));
    antwort.setFont(ggfw_display->getBigFont());
    antwort.setText("aaaa");
    antwort.adjustSize();
    antwort.setText("");
    antwort.addFocusListener(this);
    add(&antwort, 500, 30);

    haupt_knopf = escape_knopf = &haupt;
}

gcn::Widget* BurgMenue::getTopWidget()
{
    fokusHook();
    return this;
}

void BurgMenue::fokusHook()
{
    aufgaben.erzeugen(gzef_aktueller_spieler.ruestung);
    regelnZeigen(TXT_BURG_REGELN_TITEL, TXT_BURG_REGELN);
    phase = 1;
}

void BurgMenue::naechsteAufgabe(long t)
{
    ++aufgabe_nr;
    aufgabe_label.setCaption(aufgaben.an(aufgabe_nr).text());
    aufgabe_start = t;
    phase = 3;
}

void BurgMenue::spielLogik(long t)
{
    switch (phase) {
    case 1:
        gfw_debug(1, 4, "anfangszeit gesetzt");
        start_zeit = t;
        antwort.requestFocus();
        phase = 2;
        naechsteAufgabe(t);
        break;
    case 4:
        if (t - platz_zeit >= 1000) {
            phase = 2;
            platz_zeit = 0;
            kugel_icon.setImage(p_kugel_image);
            kugel_icon.setVisible(false);
            naechsteAufgabe(t);
        }
        break;
    case 3:
        if ((t - aufgabe_start) * spiel_tempo / 1000 >= schuss_verzoegerung) {
            kugel_icon.setVisible(true);
            kugel_vx = zef_zufall(4) + 18;
            phase = 6;
        }
        break;
    case 5:
    case 6: {
        int v = spiel_tempo;
        if (phase == 5) {
            v = 6;
            if (!kugel_icon.isVisible()) {
                kugel_icon.setVisible(true);
                kugel_vx = zef_zufall(4) + 18;
            }
        }
        long t_flug = (t - aufgabe_start) * v / 1000 - schuss_verzoegerung;
        long x = kugel_vx * t_flug + kugel_x0;
        if (x >= burg_x) {
            antwort.setText("");
            kugel_icon.setVisible(false);
            phase = 2;
            if (treffer < 4) {
                // the marks sit on the tower around the height the ball is drawn to hit
                int y = TREFFER_HOEHE - 100 + zef_zufall(200);
                kaputt_icon[treffer].setPosition(burg_x + 20 + 50 * treffer, y);
                kaputt_icon[treffer].setVisible(true);
                ++falsche;
                ++treffer;
            }
            naechsteAufgabe(t);
            if (treffer == 4) beenden(t);
            break;
        }
        // The rules move the ball in whole steps and on a curve that would leave the
        // window below; it is drawn between the steps on a high arc to the tower.
        double tf = static_cast<double>(t - aufgabe_start) * v / 1000.0 - schuss_verzoegerung;
        if (tf < t_flug) tf = static_cast<double>(t_flug);
        double xf = kugel_vx * tf + kugel_x0;
        double p = (xf - kugel_x0) / std::max(1, burg_x - kugel_x0);
        p = std::min(1.0, std::max(0.0, p));
        double yf = kugel_y0 + (TREFFER_HOEHE - kugel_y0) * p - BOGEN_HOEHE * 4 * p * (1 - p);
        if (xf > burg_x - kugel_icon.getWidth() / 2) xf = burg_x - kugel_icon.getWidth() / 2;
        kugel_icon.setPosition(static_cast<int>(xf), static_cast<int>(yf));
        break;
    }
    default:
        break;
    }
}

void BurgMenue::enter()
{
    if (ergebnis_laeuft) {
        zurueck();
        return;
    }
    antworten();
}

void BurgMenue::antworten()
{
    // an answer counts only while a task is shown; typing on during the burst or the
    // fast ball would check a task the child cannot see
    if (phase != 3 && phase != 6) return;
    int zahl;
    if (sscanf(antwort.getText().c_str(), "%d", &zahl) != 1) {
        antwort.setText("");
        antwort.requestFocus();
        return;
    }
    long t = jetzt();
    const BurgAufgabe& a = aufgaben.an(aufgabe_nr);
    bool richtig = zahl == a.ergebnis();
    if (richtig) {
        ++richtige;
        kugel_icon.setImage(p_kugel_plop_image);
        platz_zeit = t;
        phase = 4;
    } else {
        ++aufgabe_nr;
        phase = 5;
    }
    gfw_debug(2, 4, "richtige %2d, falsche %2d", richtige, falsche);
    gfw_debug(2, 4, "%s = %d", a.text().c_str(), zahl);
    antwort.setText("");
    aufgabe_label.setCaption("");
    if (aufgabe_nr >= 14) {
        // the last wrong answer's ball never flies; it still is a mistake
        if (!richtig) ++falsche;
        phase = 7;
        if (falsche == 0) kanone_icon.setImage(p_kanone_kaputt_image);
        beenden(t);
    }
}

bool BurgMenue::trank()
{
    // only a potion the child has; the count never goes below 0
    if (gzef_aktueller_spieler.verzoegertraenke <= 0) return true;
    schuss_verzoegerung += 3;
    gzef_aktueller_spieler.verzoegertraenke -= 1;
    trank_zahl.setCaption(std::to_string(gzef_aktueller_spieler.verzoegertraenke));
    return true;
}

void BurgMenue::action(const gcn::ActionEvent& event)
{
    if (event.getSource() == &haupt) {
        spieler_speichern();
        zurueck();
    } else if (event.getSource() == &trank_knopf) {
        trank();
    }
}

void BurgMenue::beenden(long t)
{
    antwort.setEnabled(false);
    antwort.setVisible(false);
    haupt.setEnabled(true);
    aufgabe_label.setVisible(false);
    kugel_icon.setVisible(false);

    int punkte = richtige - falsche;
    if (punkte < 0) {
        punkte = 0;
    } else if (falsche == 0) {
        int bonus = 59 - static_cast<int>((t - start_zeit) / 1000);
        if (bonus > 0 && aufgabe_nr > 13) {
            if (bonus > 10) {
                tempoPlus();
                bonus = 10;
            }
            punkte += bonus;
        }
    }
    bool sieg = falsche < 4;
    if (falsche >= 1 && falsche <= 3) tempoMinus();
    if (sieg) {
        gzef_spiel_ergebnis = 1;
    } else {
        burg_icon.setImage(p_burg_kaputt_image);
        if (zef_zufall(10) > 7) ausruestungAendern(AUSR_RUESTUNG, -1);
    }
    if (falsche == 0) {
        int r = zef_zufall(10);
        if (r > 6 || punkte > 17) ausruestungAendern(AUSR_RUESTUNG, punkte < 20 ? 1 : 2);
    }
    punkteGutschreiben(punkte);
    phase = 8;
    abschliessen();
    ergebnisStarten(sieg, t);
}

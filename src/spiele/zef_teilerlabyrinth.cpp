#include "zef_teilerlabyrinth.h"

#include "gfw_display.h"
#include "gfw_error.h"
#include "zef_karte.h"
#include "zef_spieler.h"
#include "zef_texte.h"

#include <guichan/graphics.hpp>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {
const gcn::Color WEG_FARBE(204, 153, 102);
const gcn::Color ROT(255, 0, 0);
const int KACHEL = 40;
}

LabModell::LabModell() : zelle(Spalten, Zeilen) {}

int LabModell::klasse_von(int a)
{
    if (a <= 0) return 0;
    if (a <= 2) return 1;
    if (a <= 5) return 2;
    if (a <= 9) return 3;
    return 4;
}

const std::vector<int>& LabModell::teiler_der_klasse(int k)
{
    static const std::vector<int> liste[5] = {
        {2, 5, 10}, {3, 4, 9, 20}, {6, 7, 8}, {11, 12, 15, 16}, {13, 14, 17, 18, 19}};
    return liste[std::max(0, std::min(4, k))];
}

void LabModell::teiler_waehlen(int helm, int tempo, int stufe)
{
    int a = 0;
    if (stufe < 0) {
        if (helm > 4) {
            int s = helm + tempo;
            int n = s <= 21 ? 3 : s <= 34 ? 6 : s <= 47 ? 10 : 15;
            a = zef_zufall(n);
        }
    } else {
        zef_zufall(2);   // drawn and not used, so a retry keeps the order of draws
        static const int nach_stufe[5] = {0, 2, 4, 7, 11};
        a = stufe >= 1 && stufe <= 4 ? nach_stufe[stufe] : 0;
    }
    klasse = klasse_von(a);
    const std::vector<int>& l = teiler_der_klasse(klasse);
    teiler = l[zef_zufall(static_cast<int>(l.size()))];
}

void LabModell::rand_setzen()
{
    for (int i = 0; i < Spalten; ++i)
        for (int j = 0; j < Zeilen; ++j)
            if (i == 0 || j == 0 || i == Spalten - 1 || j == Zeilen - 1) zelle(i, j).zustand = LabRand;
}

void LabModell::innen_leeren()
{
    for (int i = 1; i <= 17; ++i)
        for (int j = 1; j <= 11; ++j) zelle(i, j) = LabZelle();
}

bool LabModell::schritt()
{
    LabZelle& hier = zelle(x, y);
    if (hier.zustand == LabRand) {
        hier.zustand = LabWeg;
        ++y;
        return true;
    }
    const int di[4] = {-1, 0, 1, 0}, dj[4] = {0, -1, 0, 1};
    bool frei[4] = {x - 1 >= 1, y - 1 >= 1, x + 1 <= 17, y + 1 <= 11};
    int anzahl = 0;
    for (int r = 0; r < 4; ++r) {
        frei[r] = frei[r] && zelle(x + di[r], y + dj[r]).zustand == LabFrei;
        anzahl += frei[r];
    }
    if (anzahl == 0) {
        if (weglaenge >= ziel - 15) {
            fertig = true;
            return true;
        }
        innen_leeren();
        weglaenge = 0;
        return false;
    }
    int d = zef_zufall(anzahl);
    int nx = x, ny = y;
    for (int r = 0, k = 0; r < 4; ++r) {
        if (!frei[r]) continue;
        if (k++ == d) {
            nx = x + di[r];
            ny = y + dj[r];
        } else {
            zelle(x + di[r], y + dj[r]).zustand = LabGesperrt;
        }
    }
    x = nx;
    y = ny;
    return true;
}

void LabModell::weg_erzeugen(int helm)
{
    ziel = std::min(35, 2 * helm + 10);
    fertig = false;
    weglaenge = 0;
    start_spalte = x = zef_zufall(16) + 1;
    y = 0;
    int fehlversuche = 0;
    while (weglaenge <= ziel && !fertig) {
        if (schritt()) {
            zelle(x, y).zustand = LabWeg;
            zelle(x, y).zahl = 1;
            ++weglaenge;
        } else {
            // a dead end too early: start again from another opening
            if (++fehlversuche > MaxFehlversuche) ziel = 15;
            start_spalte = x = zef_zufall(16) + 1;
            y = 0;
        }
    }
    zelle(x, y).zustand = LabTruhe;
    truhe_x = x;
    truhe_y = y;
    gfw_debug(1, 4, "truhe %2d %2d", x, y);
}

void LabModell::nummerieren(int helm)
{
    // a very low helmet counter would leave no number to draw; 90 always has some
    int bereich = std::max(90, 5 * helm + 90);
    for (int i = 1; i <= 17; ++i) {
        for (int j = 1; j <= 11; ++j) {
            LabZelle& z = zelle(i, j);
            if (z.zustand == LabWeg) {
                z.zahl = (2 + zef_zufall(9)) * teiler;
            } else {
                do {
                    z.zahl = zef_zufall(bereich);
                } while (z.zahl % teiler == 0);
            }
        }
    }
}

void LabFeldLabel::draw(gcn::Graphics* graphics)
{
    if (mit_grund) {
        graphics->setColor(grund);
        graphics->fillRectangle(gcn::Rectangle(0, 0, getWidth(), getHeight()));
    }
    gcn::Label::draw(graphics);
}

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
    p_heiltrank_image = bild("data/heiltrank_space.png");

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
    haupt.setEnabled(false);
    add(&haupt, 20, y);
    int x = 20 + haupt.getWidth() + 20;
    countdown.setCaption("");
    countdown.setSize(30, haupt.getHeight());
    add(&countdown, x, y + 5);
    add(&ausruestung_icon, x + countdown.getWidth() + 5, y - 5);
    trank_icon.setImage(p_heiltrank_image);
    trank_icon.setSize(p_heiltrank_image->getWidth(), p_heiltrank_image->getHeight());
    trank_icon.addMouseListener(this);
    add(&trank_icon, x, y - 5);
    x += trank_icon.getWidth();
    trank_zahl.setCaption("999");
    trank_zahl.adjustSize();
    trank_zahl.setFrameSize(1);
    trank_zahl.setCaption(std::to_string(gzef_aktueller_spieler.heiltraenke));
    trank_zahl.addMouseListener(this);
    add(&trank_zahl, x, y + 5);
    x += trank_zahl.getWidth() + 80;
    teiler_text.setCaption(zef_text(TXT_LAB_TEILER));
    teiler_text.adjustSize();
    add(&teiler_text, x, y + 5);
    x += teiler_text.getWidth() + 10;
    teiler_label.setFont(ggfw_display->getBigFont());
    teiler_label.setCaption("00");
    teiler_label.adjustSize();
    add(&teiler_label, x, y - 5);
    x += teiler_label.getWidth() + 10;
    key_icon.setImage(p_key_image);
    key_icon.setSize(p_key_image->getWidth(), p_key_image->getHeight());
    add(&key_icon, x, 552);
    knopfBauen(regeln, TXT_REGELN);
    add(&regeln, 780 - regeln.getWidth(), y);
    haupt_knopf = &regeln;
    escape_knopf = &haupt;
    (void)p_monster_image;
    (void)p_helm_image;
}

void LabMenue::aktivieren()
{
    neuesLabyrinth();
}

void LabMenue::neuesLabyrinth()
{
    const Spieler& s = gzef_aktueller_spieler;
    gfw_debug(1, 4, "start neues labyrinth");
    start_zeit = jetzt();
    lab.teiler_waehlen(s.helm, s.tempo, gzef_karte.stufe_am_ziel());
    gzef_karte.am_ziel_merken(1, lab.klasse);
    phase = 0;
    lab.rand_setzen();
    lab.weg_erzeugen(s.helm);
    fx = lab.start_spalte;
    fy = 0;
    gfw_debug(1, 4, "versuch mit wegl=%d", lab.weglaenge);
    lab.nummerieren(s.helm);
    for (int i = 0; i < LabModell::Spalten; ++i) {
        for (int j = 0; j < LabModell::Zeilen; ++j) {
            LabFeldLabel& l = felder(i, j);
            const LabZelle& z = lab.zelle(i, j);
            bool innen = i >= 1 && i <= 17 && j >= 1 && j <= 11;
            l.setCaption(innen ? std::to_string(z.zahl) : "#");
            l.setGrund(WEG_FARBE, !innen);
        }
    }
    teiler_label.setCaption(std::to_string(lab.teiler));
    truhe_icon.setPosition(KACHEL * lab.truhe_x, KACHEL * lab.truhe_y);
    figur_icon.setPosition(KACHEL * lab.start_spalte + 1, 1);
}

bool LabMenue::bewegen(Richtung r)
{
    if (phase == 2 || phase == 4 || ergebnis_laeuft) return true;
    bool geht = (r == 3 && fy <= 10) || (r == 0 && fy >= 2) || (r == 2 && fx >= 2 && fy > 0) ||
                (r == 1 && fx <= 16 && fy > 0);
    if (!geht) return true;
    if (r == 3) ++fy;
    if (r == 0) --fy;
    if (r == 2) --fx;
    if (r == 1) ++fx;
    figur_icon.setPosition(KACHEL * fx, KACHEL * fy);
    betreten();
    return true;
}

void LabMenue::betreten()
{
    LabZelle& z = lab.zelle(fx, fy);
    gfw_debug(1, 4, "Kachelzustand %d", z.zustand);
    switch (z.zustand) {
    case LabTruhe:
        truhe_icon.setImage(p_truhe_win_image);
        phase = 4;
        gewonnen = true;
        gzef_spiel_ergebnis = 1;
        trank_icon.setVisible(false);
        trank_zahl.setVisible(false);
        auswerten(jetzt());
        break;
    case LabWeg:
        felder(fx, fy).setGrund(WEG_FARBE, true);
        bong_icon.setVisible(false);
        break;
    case LabFrei:
        break;
    default:
        phase = 1;
        if (z.zustand == LabGesperrt) {
            felder(fx, fy).setGrund(ROT, true);
            rote.insert({fx, fy});
        }
        ++fehler;
        if (fehler > 2) {
            phase = 2;
            gewonnen = false;
            if (gzef_aktueller_spieler.helm >= 1 && zef_zufall(10) >= 4) {
                ausruestungAendern(AUSR_HELM, -1);
                helm_geaendert = true;
            }
        } else {
            bong_icon.setPosition(KACHEL * fx, KACHEL * fy);
            bong_icon.setVisible(true);
            fx = lab.start_spalte;
            fy = 0;
            figur_icon.setPosition(KACHEL * fx, KACHEL * fy);
        }
        break;
    }
}

bool LabMenue::trank()
{
    Spieler& s = gzef_aktueller_spieler;
    if (s.heiltraenke < 1 || rote.empty() || ergebnis_laeuft) return true;
    auto erste = rote.begin();
    felder(erste->first, erste->second).setGrund(ROT, false);
    --fehler;
    --s.heiltraenke;
    spieler_speichern();
    trank_zahl.setCaption(std::to_string(s.heiltraenke));
    rote.erase(erste);
    trank_benutzt = true;
    return true;
}

void LabMenue::mouseReleased(gcn::MouseEvent& event)
{
    if (event.getSource() == &trank_icon || event.getSource() == &trank_zahl) trank();
}

void LabMenue::enter()
{
    if (phase == 4) zurueck();
    else regeln.pressIfEnabled();
}

void LabMenue::action(const gcn::ActionEvent& event)
{
    if (event.getSource() == &haupt) zurueck();
    else if (event.getSource() == &regeln) {
        regelnSetzen(TXT_REGELN_TITEL, TXT_LAB_REGELN);
        regelnZeigen();
    }
}

void LabMenue::auswerten(long t)
{
    Spieler& s = gzef_aktueller_spieler;
    haupt.setEnabled(true);
    int k = lab.klasse;
    if (k > 3) k = 2 * k;
    else if (k <= 1 && s.helm > 10) k = k - 1;
    long vergangen = (t - start_zeit) / 1000;
    zeit_pro_feld = static_cast<double>(vergangen - 2 * k);
    double x = zeit_pro_feld / std::max(1, lab.weglaenge);
    if (x < 0.8) tempoPlus();
    else if (x > 2.0) tempoMinus();
    int punkte = x > 0 ? static_cast<int>((15 - fehler) / x) : 0;
    punkte -= 2 * gzef_karte.zaehler_am_ziel();
    gzef_spiel_ergebnis = 1;
    if (fehler == 0 && !trank_benutzt) {
        int r = zef_zufall(10);
        if (punkte > 17 || r > 6) {
            ausruestungAendern(AUSR_HELM, punkte >= 20 ? 2 : 1);
            gfw_debug(1, 4, "Helm gewonnen");
            helm_geaendert = true;
        }
    }
    if (punkte < 0) punkte = 0;
    gzef_karte.am_ziel_merken(-1, -1);
    punkteGutschreiben(punkte);
    abschliessen(true);
    ergebnisStarten(true, t);
}

void LabMenue::spielLogik(long t)
{
    gfw_debug(1, 4, "spielzustand %d", phase);
    if (phase == 2) {
        phase = 4;
        gzef_spiel_ergebnis = 0;
        haupt.setEnabled(true);
        ergebnisStarten(false, t);
    }
}

void LabMenue::ergebnisLogik(long t)
{
    long s = (t - ende_zeit) / 1000;
    countdown.setCaption(std::to_string(6 - s));
    countdown.adjustSize();
    // the countdown stands where the potion was
    trank_icon.setVisible(false);
    trank_zahl.setVisible(false);
    ausruestung_icon.setVisible(helm_geaendert);
    ZefMiniSpiel::ergebnisLogik(t);
}

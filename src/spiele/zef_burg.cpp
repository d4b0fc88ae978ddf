#include "zef_burg.h"

#include "gfw_display.h"
#include "gfw_error.h"
#include "zef_spieler.h"
#include "zef_texte.h"

#include <algorithm>
#include <string>

template GfwSubMenuIfc* zef_spiel_neu<BurgMenue>(int);

namespace {
const int UNTEN = 550;
const int BURG_X = 500;
const int TREFFER_HOEHE = 260;   // where a ball meets the tower on screen
const int BOGEN_HOEHE = 220;     // how high the drawn arc rises above the straight line
}

BurgMenue::BurgMenue() : ZefMiniSpiel("src/zef_burg")
{
    p_kanone_image = bild("data/Burg/kanone2.png", "p_kanone_image");
    p_kanone_kaputt_image = bild("data/Burg/kanone_kaputt.png", "p_kanone_kaputt_image");
    p_burg_image = bild("data/Burg/turm.png", "p_burg_image");
    p_burg_kaputt_image = bild("data/Burg/turm_kaputt.png");
    p_kugel_image = bild("data/Burg/kugel.png", "p_kugel_image");
    p_kugel_plop_image = bild("data/Burg/kugel_plop.png", "p_kugel_plop_image");
    for (auto& k : p_kaputt_image) k = bild("data/Burg/kaputt.png", "p_kaputt_image");

    kanone_icon.setImage(p_kanone_image);
    kanone_icon.setSize(p_kanone_image->getWidth(), p_kanone_image->getHeight());
    add(&kanone_icon, 10, UNTEN - p_kanone_image->getHeight() - 20);
    burg_icon.setImage(p_burg_image);
    burg_icon.setSize(p_burg_image->getWidth(), p_burg_image->getHeight());
    add(&burg_icon, BURG_X - 10, 40);
    burg = BurgSpiel(p_kanone_image->getWidth() - 60, BURG_X);
    kugel_icon.setImage(p_kugel_image);
    kugel_icon.setSize(p_kugel_plop_image->getWidth(), p_kugel_plop_image->getHeight());
    add(&kugel_icon, 0, UNTEN - p_kanone_image->getHeight() - 40);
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
    trankLeisteBauen(trank_leiste_verzoeger, ZefTrankLeiste::Verzoegertrank, "data/verzoegertrank_space.png", x, 0,
                     [this] {
                         burg.trank();
                         return true;
                     });
    trank_leiste_verzoeger.setY(UNTEN - (trank_leiste_verzoeger.getHeight() - haupt.getHeight()) / 2);
    x += trank_leiste_verzoeger.getWidth();
    add(&ausruestung_icon, x, UNTEN - 5);
    add(&figur_icon, x + 45, UNTEN - 10);

    aufgabe_label.setFont(ggfw_display->getBigFont());
    zef_label_vorlage(aufgabe_label, "aa × bbb");
    // the large digits would cover the cannon at the usual height; they stand just above it
    add(&aufgabe_label, 50, std::min(420, kanone_icon.getY() - aufgabe_label.getHeight() - 5));
    antwort.setFont(ggfw_display->getBigFont());
    antwort.vorlage("aaaa");
    add(&antwort, 500, 30);

    regelnKnopfBauen(regeln, TXT_REGELN, TXT_BURG_REGELN_TITEL, TXT_BURG_REGELN);
    add(&regeln, getWidth() - 20 - regeln.getWidth(), UNTEN);

    haupt_knopf = escape_knopf = &haupt;
    // below the tower's marks, beside the task the child reads at the cannon
    notizStellen(BURG_X - 20, 425, 300);
}

void BurgMenue::aktivieren()
{
    burg.aktivieren(gzef_aktueller_spieler.ruestung);
    regelnZeigen();
}

void BurgMenue::spielLogik(long t)
{
    bool war_aktiviert = burg.phase == BurgPhase::Aktiviert;
    // a ball that flies unanswered and hits the tower is a missed task
    bool unbeantwortet = burg.phase == BurgPhase::Fliegt;
    int nr = burg.aufgabe_nr, treffer = burg.treffer;
    long seit = burg.aufgabe_start;
    bool ende = burg.schritt(t);
    if (unbeantwortet && burg.treffer > treffer) melden(burg.tabelle().an(nr), "", false, t - seit);
    if (ende) {
        beenden(t);
        return;
    }
    if (war_aktiviert) antwort.requestFocus();
    zeigen(t);
}

void BurgMenue::zeigen(long t)
{
    BurgPhase p = burg.phase;
    // the task shows only while it can be answered; during the burst and the fast ball the line is empty
    std::string text = p == BurgPhase::Wartet || p == BurgPhase::Fliegt ? burg.aktuelleAufgabe().text(zef_zeichen_mal(), zef_zeichen_geteilt()) : "";
    if (text != aufgabe_label.getCaption()) aufgabe_label.setCaption(text);
    while (gezeigte_treffer < burg.treffer) {
        int k = gezeigte_treffer++;
        // the marks sit on the tower around the height the ball is drawn to hit
        kaputt_icon[k].setPosition(BURG_X + 20 + 50 * k, TREFFER_HOEHE + burg.treffer_y[k]);
        kaputt_icon[k].setVisible(true);
        antwort.setText("");
    }
    if (p != gezeigt) {
        gezeigt = p;
        kugel_icon.setImage(p == BurgPhase::Platzt ? p_kugel_plop_image : p_kugel_image);
    }
    bool fliegt = (p == BurgPhase::Fliegt || p == BurgPhase::Schnell) && burg.kugelUnterwegs();
    kugel_icon.setVisible(fliegt || (p == BurgPhase::Platzt && burg.kugelUnterwegs()));
    if (!fliegt) return;
    // The rules move the ball in whole steps and on a curve that would leave the window
    // below; it is drawn between the steps on a high arc to the tower.
    const int x0 = p_kanone_image->getWidth() - 60;
    const int y0 = UNTEN - p_kanone_image->getHeight() - 40;
    double xf = burg.kugel_vx * burg.flugzeit(t) + x0;
    double q = std::min(1.0, std::max(0.0, (xf - x0) / std::max(1, BURG_X - x0)));
    double yf = y0 + (TREFFER_HOEHE - y0) * q - BOGEN_HOEHE * 4 * q * (1 - q);
    xf = std::min(xf, static_cast<double>(BURG_X - kugel_icon.getWidth() / 2));
    kugel_icon.setPosition(static_cast<int>(xf), static_cast<int>(yf));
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
    int zahl;
    if (!antwort.lesen(zahl)) return;
    long t = jetzt();
    int nr = burg.aufgabe_nr;
    long seit = burg.aufgabe_start;
    if (!burg.antworten(zahl, t)) return;
    const BurgAufgabe& a = burg.tabelle().an(nr);
    melden(a, std::to_string(zahl), zahl == a.ergebnis(), t - seit);
    antwort.setText("");
    zeigen(t);
    if (burg.vorbei()) beenden(t);
}

void BurgMenue::melden(const BurgAufgabe& a, const std::string& antwort_text, bool richtig, long ms)
{
    ZefLoesung l = zef_burg_loesung(a);
    aufgabeMelden(zef_burg_aufgabe(a, antwort_text, richtig, ms), &l);
}

void BurgMenue::action(const gcn::ActionEvent& event)
{
    if (event.getSource() == &haupt) {
        spieler_speichern();
        zurueck();
    }
}

void BurgMenue::beenden(long t)
{
    antwort.setEnabled(false);
    antwort.setVisible(false);
    haupt.setEnabled(true);
    aufgabe_label.setVisible(false);
    kugel_icon.setVisible(false);
    if (burg.kanone_kaputt) kanone_icon.setImage(p_kanone_kaputt_image);
    zeigen(t);
    kugel_icon.setVisible(false);
    if (!burg.ergebnis().gewonnen) burg_icon.setImage(p_burg_kaputt_image);
    spielBeenden(burg.ergebnis(), t);
}

#include "zef_uhrturm.h"

#include "gfw_display.h"
#include "gfw_platform.h"
#include "gui/gfw_graphics.h"
#include "zef_spieler.h"
#include "zef_texte.h"

#include <guichan/font.hpp>

#include <cstdio>
#include <string>

template GfwSubMenuIfc* zef_spiel_neu<Clock2Menue>(int);

namespace {
const int UNTEN = 550;
// the stones' small clocks: shorter and thinner hands than the big face
const ZefZeigerForm STEIN_ZEIGER{25.0 / 30.0, 18.0 / 30.0, 3, false};
const gcn::Color SCHRIFT(0, 0, 0);
}

ClSpielfeldWidget::ClSpielfeldWidget(UhrTurmSpiel& s, const ZefMiniSpiel& m)
    : ZefGitterBrett(UhrTurm::Spalten, UhrTurm::Zeilen, Zelle), spiel(s), screen(m)
{
}

void ClSpielfeldWidget::logic() { spiel.brettSchritt(gfw_clock_ms()); }

void ClSpielfeldWidget::zelleZeichnen(gcn::AlphaGraphics* g, int spalte, int zeile, int x, int y)
{
    const TurmZelle& c = spiel.turm.zelle(zeile, spalte);
    int typ = static_cast<int>(c.typ);
    if (typ < 0 || typ > 4) return;
    int stufe = std::min(std::max(spiel.stufe, 1), 3);
    g->drawBitmapAlpha(c.typ == TurmTyp::Uhrstein ? uhrstein_bild[stufe - 1] : kachel_bild[typ], x, y);
    if (c.typ == TurmTyp::Uhrstein && c.id >= 0 && c.id < UhrTurmSpiel::Antworten) {
        if (stufe == 1) {
            zef_zeiger_zeichnen(g, x, y, Zelle, Zelle, spiel.antwort(c.id), STEIN_ZEIGER);
        } else {
            // one or two lines, centred on the stone's window
            std::string text = spiel.antwortText(c.id);
            size_t nl = text.find('\n');
            std::string zeilen[2] = {text.substr(0, nl), nl == std::string::npos ? "" : text.substr(nl + 1)};
            int n = zeilen[1].empty() ? 1 : 2;
            gcn::Font* f = getFont();
            g->setFont(f);
            g->setColor(SCHRIFT);
            // the font's line box is tall; digits and small letters fit two lines closer together
            const int abstand = 19;
            int y0 = y + (Zelle - f->getHeight()) / 2 - (n - 1) * abstand / 2;
            for (int k = 0; k < n; ++k)
                g->drawText(zeilen[k], x + (Zelle - f->getWidth(zeilen[k])) / 2, y0 + k * abstand);
        }
    }
    if (c.gebumst) g->drawBitmapAlpha(bums_bild, x, y);
}

void ClSpielfeldWidget::figurZeichnen(gcn::AlphaGraphics* g, BITMAP* b, int zeile, int spalte, float rechts)
{
    g->drawBitmapAlpha(b, zelleX(spalte) + 15 + static_cast<int>(rechts * Zelle), zelleY(zeile) + 5);
}

void ClSpielfeldWidget::obenZeichnen(gcn::AlphaGraphics* g)
{
    const UhrTurm& t = spiel.turm;
    // what the figures have brought up so far waits in the top right cell
    if (t.figur >= 1) figurZeichnen(g, minime_bilder[0], 0, UhrTurm::Spalten - 1);
    if (t.figur >= 2) figurZeichnen(g, t.glas_voll ? glas_voll_bild : minime_bilder[1], 0, UhrTurm::Spalten - 1);
    if (t.figur >= 3) {
        BITMAP* b = screen.figurJubelt() ? minime_bilder[4] : screen.figurWeint() ? minime_bilder[5] : minime_bilder[3];
        figurZeichnen(g, b, t.zeile, t.spalte);
        return;
    }
    if (t.zustand == TurmZustand::Dachlauf) figurZeichnen(g, minime_bilder[t.figur], t.zeile - 1, t.spalte, t.fortschritt);
    else figurZeichnen(g, minime_bilder[t.figur], t.zeile, t.spalte);
}

Clock2Menue::Clock2Menue() : UhrMenueBasis("src/zef_clock2"), brett_widget(turm, *this)
{
    p_spicker_image = bild("data/Clock/spicker_uhr2.png", "p_spicker_image");

    ClSpielfeldWidget& b = brett_widget;
    b.kachel_bild[0] = bitmap("data/Clock/uhr_stein.png", "kachel_bild[0]");
    b.kachel_bild[1] = bitmap("data/Clock/uhr_stein_ziff.png", "kachel_bild[1]");
    b.kachel_bild[2] = bitmap("data/Clock/uhr_weg.png", "kachel_bild[2]");
    b.kachel_bild[3] = bitmap("data/Clock/uhr_stein_geheim.png", "kachel_bild[3]");
    b.kachel_bild[4] = bitmap("data/Clock/uhr_dach.png", "kachel_bild[4]");
    b.uhrstein_bild[0] = b.kachel_bild[1];
    b.uhrstein_bild[1] = bitmap("data/Clock/uhr_stein_digi.png", "kachel_bild[1]");
    b.uhrstein_bild[2] = bitmap("data/Clock/uhr_stein_paper.png", "kachel_bild[1]");
    b.bums_bild = bitmap("data/Clock/uhr_bums.png", "bums_bild");
    const char* figuren[6] = {"data/Clock/sand_gestell.png", "data/Clock/sand_glas.png", "data/Sack.png",
                              "data/minime.png", "data/minime_jubel.png", "data/minime_weint.png"};
    for (int i = 0; i < 6; ++i) b.minime_bilder[i] = bitmap(figuren[i], "minime_bilder[i]");
    b.glas_voll_bild = bitmap("data/Clock/sand_glas_voll.png", "glas_voll_bild");
    add(&brett_widget, 247, 170);

    uhrenBauen(5, 5, &turm.gezeigt);
    spicker_icon.setImage(p_spicker_image);
    spicker_icon.setSize(p_spicker_image->getWidth(), p_spicker_image->getHeight());
    add(&spicker_icon, 5, 5);
    for (int k = 0; k < 4; ++k) {
        zef_label_vorlage(spicker_label[k], zef_text(TXT_UHRTURM_SPICKER + k), zef_text(TXT_UHRTURM_SPICKER + k));
        add(&spicker_label[k], 45, 20 + k * spicker_label[0].getHeight());
    }
    frage_label.setFont(ggfw_display->getMiddleFont());
    zef_label_vorlage(frage_label, "Text");
    add(&frage_label, uhr_widget.getX() + uhr_widget.getWidth() + 5, 5);
    dauer_label.setFont(ggfw_display->getMiddleFont());
    zef_label_vorlage(dauer_label, "Text");
    add(&dauer_label, spicker_icon.getX() + spicker_icon.getWidth() + 5, 5);

    leisteBauen(UNTEN, "aa");
    // the tower reaches down to the bottom; the rules wait above the bar on the left
    regelnKnopfBauen(regeln, TXT_REGELN, TXT_UHRTURM_TITEL, TXT_UHRTURM_REGELN);
    add(&regeln, 20, UNTEN - regeln.getHeight() - 15);
    // between the question and the tower, right of the face
    notizStellen(frage_label.getX(), 46, getWidth() - frage_label.getX() - 5, brett_widget.getY() - 48);
}

void Clock2Menue::aktivieren()
{
    turm.aktivieren(gzef_aktueller_spieler.handschuhe, gzef_aktueller_spieler.tempo, jetzt());
    gezeigte_stufe = 0;
    frage_seit = jetzt();
    // the climb starts at once; the rules wait behind their button
    zeigen();
}

void Clock2Menue::zeigen()
{
    const int stufe = turm.stufe;
    if (stufe >= 4) return;
    char s[256];
    if (stufe != gezeigte_stufe) {
        gezeigte_stufe = stufe;
        uhr_widget.setVisible(stufe == 1);
        digi_icon.setVisible(stufe == 2);
        digi_label.setVisible(stufe == 2);
        spicker_icon.setVisible(stufe == 3);
        for (gcn::Label& l : spicker_label) l.setVisible(stufe == 3);
        frage_label.setVisible(stufe != 3);
        dauer_label.setVisible(stufe == 3);
    }
    if (stufe == 2) digitalSetzen(turm.gezeigt);
    snprintf(s, sizeof s, zef_text(turm.frageText()), turm.frageZahl1(), turm.frageZahl2());
    gcn::Label& l = stufe == 3 ? dauer_label : frage_label;
    if (l.getCaption() != s) {
        l.setCaption(s);
        l.adjustSize();
    }
}

void Clock2Menue::spielLogik(long t)
{
    // the tower's own frame ran with the children; here the stage moves on or the game ends
    int stufe = turm.stufe;
    if (turm.schritt(t)) {
        beenden(t);
        return;
    }
    if (turm.stufe != stufe) frage_seit = t;
    zeigen();
}

bool Clock2Menue::bewegen(Richtung r)
{
    if (ergebnis_laeuft) return true;
    long t = jetzt();
    // climbing into a clock stone answers the question with its time: the report is
    // made from the question as it stood, before a right clock brings the next one
    const UhrTurm& tm = turm.turm;
    const TurmZelle* stein = r == RichtungOben && tm.zeile > 0 ? &tm.zelle(tm.zeile - 1, tm.spalte) : nullptr;
    bool antwortet = stein && stein->typ == TurmTyp::Uhrstein && stein->id >= 0 && tm.zustand == TurmZustand::Spielt;
    ZefAufgabe a;
    ZefLoesung l;
    if (antwortet) {
        a = zef_uhrturm_aufgabe(turm, stein->id, stein->begehbar, t - frage_seit);
        l = zef_uhrturm_loesung(turm);
    }
    turm.bewegen(r, t);
    if (antwortet) {
        aufgabeMelden(a, &l);
        if (a.richtig) frage_seit = t;
    }
    zeigen();
    return true;
}

void Clock2Menue::enter()
{
    // Enter plays no part in the climb; after the end it leaves
    if (ergebnis_laeuft) zurueck();
}

void Clock2Menue::beenden(long t)
{
    dauer_label.setVisible(false);
    for (int k = 1; k < 4; ++k) spicker_label[k].setVisible(false);
    gcn::Label& kopf = spicker_label[0];
    // the two result words the game has always shown as they stand
    kopf.setCaption(turm.ergebnis().gewonnen ? "Geschafft" : "Verloren");
    kopf.adjustSize();
    kopf.setVisible(true);
    haupt.setEnabled(true);
    spielBeenden(turm.ergebnis(), t);
}

void Clock2Menue::action(const gcn::ActionEvent& event)
{
    if (event.getSource() == &haupt) zurueck();
}

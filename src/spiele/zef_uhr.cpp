#include "zef_uhr.h"

#include "gfw_display.h"
#include "gfw_error.h"
#include "gfw_settings.h"
#include "zef_loesung.h"
#include "zef_spieler.h"
#include "zef_texte.h"

#include <guichan/key.hpp>

#include <cstdio>
#include <initializer_list>
#include <string>

template GfwSubMenuIfc* zef_spiel_neu<ClockMenue>(int);

namespace {
const int UNTEN = 550;
const int LISTEN_BREITE = 200;

std::string eintrag(int nummer)
{
    if (nummer == 0) return "";
    return nummer < 0 ? "notfound" : zef_text(nummer);
}

std::string format(int nummer, int a, int b = 0)
{
    char s[256];
    snprintf(s, sizeof s, zef_text(nummer), a, b);
    return s;
}
}

std::string MinutenList::getElementAt(int i) { return eintrag(zef_minuten_text(i)); }

std::string StundenList::getElementAt(int i) { return eintrag(zef_stunden_text(i)); }

ClockMenue::ClockMenue() : UhrMenueBasis("src/zef_clock"), sprache(zef_sprache(ggfw_settings.language)), uhr(sprache)
{
    p_monster_image = bild("data/Monster_4.png", "p_monster_image");
    p_loch_image = bild("data/Clock/loch.png", "p_loch_image");

    // the bar at the bottom: leave, the won or broken glove, the countdown, the figure
    add(&figur_icon, leisteBauen(UNTEN, "0") + 20, UNTEN - 10);
    regelnKnopfBauen(regeln, TXT_REGELN, TXT_UHR_TITEL, TXT_UHR_REGELN);
    add(&regeln, getWidth() - regeln.getWidth() - 20, UNTEN);

    aufgabe_label.setFont(ggfw_display->getMiddleFont());
    zef_label_vorlage(aufgabe_label, "Text");
    aufgabe_label.setVisible(false);
    add(&aufgabe_label, 50, 10);
    const int y1 = 10 + aufgabe_label.getHeight() + 10;

    uhrenBauen(50, y1, &uhr.gezeigt);
    vormittag_label.setVisible(false);
    add(&vormittag_label, 100, y1 + uhr_widget.getHeight() + 10);

    // the monster falls over the face into a hole above the bottom bar
    UhrMonster& m = uhr.monster;
    m.start_x = 50;
    m.start_y = y1 + uhr_widget.getHeight() / 2;
    m.streuung = uhr_widget.getWidth();
    m.hoehe = p_monster_image->getHeight();
    m.loch_y = UNTEN - p_loch_image->getHeight() - 5;
    m.x = m.start_x;
    m.y = m.start_y;
    loch_icon.setImage(p_loch_image);
    loch_icon.setSize(p_loch_image->getWidth(), p_loch_image->getHeight());
    loch_icon.setVisible(false);
    add(&loch_icon, m.start_x, m.loch_y);
    monster_icon.setImage(p_monster_image);
    monster_icon.setSize(p_monster_image->getWidth(), p_monster_image->getHeight());
    monster_icon.setVisible(false);
    add(&monster_icon, m.start_x, m.start_y);

    // the answer: hours : minutes with OK beside them, the two word lists below
    const int x1 = 50 + uhr_widget.getWidth() + 20;
    for (ZefZahlFeld* f : {&stunden_feld, &minuten_feld}) {
        f->setFont(ggfw_display->getBigFont());
        f->vorlage("00");
        f->setMaxBytes(2);
        f->setVisible(false);
    }
    trenner.setFont(ggfw_display->getBigFont());
    trenner.setCaption(" : ");
    trenner.adjustSize();
    trenner.setVisible(false);
    int x = x1;
    add(&stunden_feld, x, y1);
    x += stunden_feld.getWidth();
    add(&trenner, x, y1);
    x += trenner.getWidth();
    add(&minuten_feld, x, y1);
    x += minuten_feld.getWidth() + 50;
    knopfBauen(ok, TXT_OK);
    add(&ok, x, y1 + (stunden_feld.getHeight() - ok.getHeight()) / 2);

    // the lists stand right below the answer row, so that an open list shows all its words on the screen
    const int y_listen = y1 + stunden_feld.getHeight() + 20;
    // French names the hour first, so its list stands first
    const bool stunde_zuerst = sprache == ZefSprache::Franzoesisch;
    for (ZefAuswahlListe* d : {&minuten_dd, &stunden_dd}) {
        d->setSchritte(ZEF_UHR_LEER);
        d->setWidth(LISTEN_BREITE);
        d->setBaseColor(ggfw_settings.button_color);
        d->setBackgroundColor(gcn::Color(255, 255, 255));
        d->setSelected(ZEF_UHR_LEER);
        d->addSelectionListener(this);
        d->setVisible(false);
    }
    add(&minuten_dd, stunde_zuerst ? x1 + 210 : x1, y_listen);
    add(&stunden_dd, stunde_zuerst ? x1 : x1 + 210, y_listen);

    // how it goes, after a miss: low on the screen, under the result board of the end
    notizStellen(20, 425, 520);
}

void ClockMenue::aktivieren()
{
    // the game starts at the first frame after the rules are closed
    regelnZeigen();
}

void ClockMenue::spielLogik(long t)
{
    if (!uhr.gestartet()) {
        uhr.starten(gzef_aktueller_spieler.handschuhe, t);
        aufgabeZeigen();
    }
    uhr.schritt(t);
    monsterZeigen();
    if (stunden_feld.isVisible() && auto_tab && stunden_feld.getText().size() == 2 && minuten_feld.leer()) {
        minuten_feld.requestFocus();
        auto_tab = false;
    }
}

void ClockMenue::aufgabeZeigen()
{
    if (uhr.vorbei()) {
        for (gcn::Widget* w : std::initializer_list<gcn::Widget*>{&vormittag_label, &stunden_feld, &minuten_feld, &trenner,
                                                                  &minuten_dd, &stunden_dd, &aufgabe_label, &digi_label})
            w->setVisible(false);
        minuten_dd.zuklappen();
        stunden_dd.zuklappen();
        // the face stays, at twelve
        digi_icon.setVisible(false);
        uhr_widget.setVisible(true);
        ok.setEnabled(false);
        return;
    }
    frage_seit = jetzt();
    const bool digital = uhr.digitalUhr();
    const bool getippt = uhr.getippt();
    uhr_widget.setVisible(!digital);
    digi_icon.setVisible(digital);
    digi_label.setVisible(digital);
    if (digital) digitalSetzen(uhr.gezeigt);

    int text = uhr.aufgabeText();
    if (text) aufgabe_label.setCaption(format(text, uhr.aufgabeZahl1(), uhr.aufgabeZahl2()));
    else aufgabe_label.setCaption(zef_text(getippt ? TXT_UHR_FRAGE_TIPPEN : TXT_UHR_FRAGE_WORTE));
    aufgabe_label.adjustSize();
    aufgabe_label.setVisible(true);

    // before or after noon tells 3:00 from 15:00 on the face; a digital clock shows it itself
    const bool vom_zifferblatt = uhr.art == UhrArt::Getippt;
    vormittag_label.setCaption(zef_text(uhr.gezeigt.stunde > 11 ? TXT_UHR_NACHMITTAG : TXT_UHR_VORMITTAG));
    vormittag_label.adjustSize();
    vormittag_label.setVisible(vom_zifferblatt);

    for (gcn::Widget* w : std::initializer_list<gcn::Widget*>{&stunden_feld, &minuten_feld, &trenner}) w->setVisible(getippt);
    minuten_dd.zuklappen();
    stunden_dd.zuklappen();
    minuten_dd.setVisible(!getippt);
    stunden_dd.setVisible(!getippt);
    if (getippt) {
        stunden_feld.setText("");
        minuten_feld.setText("");
        stunden_feld.requestFocus();
    } else {
        minuten_dd.setSelected(ZEF_UHR_LEER);
        stunden_dd.setSelected(ZEF_UHR_LEER);
        // the list on the left takes the keys first
        (sprache == ZefSprache::Franzoesisch ? stunden_dd : minuten_dd).requestFocus();
    }
}

void ClockMenue::monsterZeigen()
{
    const UhrMonster& m = uhr.monster;
    monster_icon.setVisible(m.sichtbar);
    if (m.sichtbar) monster_icon.setPosition(m.x, m.y);
    loch_icon.setVisible(m.loch_sichtbar);
    if (m.loch_sichtbar) loch_icon.setPosition(m.loch_x + (monster_icon.getWidth() - loch_icon.getWidth()) / 2, m.loch_y);
}

void ClockMenue::pruefen()
{
    if (!uhr.gestartet() || uhr.vorbei()) return;
    auto_tab = true;
    long t = jetzt();
    const bool getippt = uhr.getippt();
    int h = 0, m = 0;
    if (getippt && (!stunden_feld.lesen(h) || !minuten_feld.lesen(m))) return;
    std::string antwort_text = getippt ? zef_uhrzeit_text(h, m)
                                       : zef_uhr_worte_zeit(uhr.gewaehlte_stunde, uhr.gewaehlte_minuten, sprache);
    // the question as the child answered it: the answer moves on to the next one
    ZefAufgabe a = zef_uhr_aufgabe(uhr, antwort_text, false, t - frage_seit);
    ZefLoesung l = zef_uhr_loesung(uhr, sprache);
    a.richtig = getippt ? uhr.tippen(h, m, t) : uhr.sprechen(t);
    aufgabeMelden(a, &l);
    aufgabeZeigen();
    if (uhr.vorbei()) beenden(t);
}

void ClockMenue::beenden(long t)
{
    haupt.setEnabled(true);
    spielBeenden(uhr.ergebnis(), t);
}

void ClockMenue::enter()
{
    gfw_debug(1, 4, "status %d", static_cast<int>(uhr.art));
    if (ergebnis_laeuft) zurueck();
    else pruefen();
}

bool ClockMenue::taste(int key)
{
    // Enter and Escape first close an open list; the answer goes with the next Enter
    if (key != gcn::Key::ENTER && key != gcn::Key::ESCAPE) return false;
    for (ZefAuswahlListe* d : {&minuten_dd, &stunden_dd}) {
        if (d->offen()) {
            d->zuklappen();
            return true;
        }
    }
    return false;
}

bool ClockMenue::bewegen(Richtung r)
{
    if (r != RichtungLinks && r != RichtungRechts) return false;
    // left and right go from one answer box to the other, as they stand on the screen
    gcn::Widget* links;
    gcn::Widget* rechts;
    if (stunden_feld.isVisible()) {
        links = &stunden_feld;
        rechts = &minuten_feld;
    } else if (minuten_dd.isVisible()) {
        bool fr = sprache == ZefSprache::Franzoesisch;
        links = fr ? static_cast<gcn::Widget*>(&stunden_dd) : &minuten_dd;
        rechts = fr ? static_cast<gcn::Widget*>(&minuten_dd) : &stunden_dd;
    } else {
        return false;
    }
    minuten_dd.zuklappen();
    stunden_dd.zuklappen();
    (r == RichtungLinks ? links : rechts)->requestFocus();
    return true;
}

void ClockMenue::valueChanged(const gcn::SelectionEvent& event)
{
    if (event.getSource() == &minuten_dd) uhr.minutenWaehlen(minuten_dd.getSelected());
    else if (event.getSource() == &stunden_dd) uhr.stundeWaehlen(stunden_dd.getSelected());
}

void ClockMenue::action(const gcn::ActionEvent& event)
{
    if (event.getSource() == &haupt) {
        zurueck();
    } else if (event.getSource() == &ok) {
        if (ergebnis_laeuft) zurueck();
        else pruefen();
    }
}

/*
 * Screen of the fraction game. BruchWidget draws the plate, the pizza of the eighths built, the
 * task box and up to four fraction bars. BruchMenue builds every widget, lays out the task row,
 * and turns clicks, keys and frames into calls on the rules object bruch. After each change it
 * calls zeigen. zeigen compares its remembered copies (gezeigte_aufgabe, gezeigte_achtel,
 * gezeigte_meldung and its time) with bruch, so a new task, pizza or message is applied only when
 * it changes. Once bruch is over and no result is running, endeZeigen hides the task and hands the
 * result to spielBeenden.
 */
#include "zef_bruch.h"

#include "gfw_display.h"
#include "gfw_error.h"
#include "zef_spieler.h"
#include "zef_texte.h"

#include <guichan/key.hpp>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>

// Explicit instantiation: the code of zef_spiel_neu for this game is generated in this file.
template GfwSubMenuIfc* zef_spiel_neu<BruchMenue>(int);

namespace {
const int WIDGET_X = 20, WIDGET_Y = 20;
const int RAUM = 11;   // between the elements of the task row
// Numerator row at 340 and denominator row at 385; the operator and equals signs sit at 356 and
// the times factor at 362, between the two rows.
const int ZAEHLER_Y = 340, NENNER_Y = 385, ZEICHEN_Y = 356, FAKTOR_Y = 362;
const int UNTEN = 550;
const int BALKEN_UEBERSTAND = 6;   // a fraction bar reaches this far beyond its digits

const gcn::Color HELL(192, 196, 172), DUNKEL(172, 192, 152), SCHWARZ(0, 0, 0);

// Indexed by the eighths built; index 8 is the whole pizza a won game shows, and index 0 has no
// picture, which draw skips.
const char* const PIZZA_PFADE[10] = {nullptr,
                                     "data/Bruch/pizza_18.png",
                                     "data/Bruch/pizza_14.png",
                                     "data/Bruch/pizza_38.png",
                                     "data/Bruch/pizza_12.png",
                                     "data/Bruch/pizza_58.png",
                                     "data/Bruch/pizza_34.png",
                                     "data/Bruch/pizza_78.png",
                                     "data/Bruch/pizza_ganz.png",
                                     "data/Bruch/pizza_weg.png"};

// The order must match BruchStueck, since action casts a button's index straight to the piece.
const char* const STUECK_PFADE[4] = {"data/Bruch/12_button_p.png", "data/Bruch/14_button_p.png",
                                     "data/Bruch/18_button_p.png", "data/Bruch/rueck_button_p.png"};

// Children learn the signs of their school: a dot or a cross for times, a colon or a
// bar with dots for divided by. The language's sign picks the picture.
const char* mal_bild() { return std::string(zef_zeichen_mal()) == "·" ? "data/Bruch/br_mal_punkt.png" : "data/Bruch/br_mal.png"; }
// Compares the sign's text, so only an exact colon picks the dotted picture; any other sign gets
// the bar picture.
const char* geteilt_bild()
{
    return std::string(zef_zeichen_geteilt()) == ":" ? "data/Bruch/br_geteilt_punkte.png" : "data/Bruch/br_geteilt.png";
}

std::string zahl(int n) { return std::to_string(n); }

std::string format(int text, int a, int b)
{
    // The text is a format with two int conversions; snprintf cuts the result at 255 characters.
    char s[256];
    snprintf(s, sizeof s, zef_text(text), a, b);
    return s;
}

void icon(gcn::Icon& i, gcn::Image* bild)
{
    // The icon takes the picture's size so the layout can step on by its width.
    i.setImage(bild);
    i.setSize(bild->getWidth(), bild->getHeight());
}
}

BruchWidget::BruchWidget(BruchModus m, BITMAP* teller, BITMAP* const pizza[10]) : modus(m), pizza_teller_(teller)
{
    // The ten pointers are copied; slot 0 holds what the caller passed, which BruchMenue leaves
    // null.
    std::copy(pizza, pizza + 10, pizza_bitmap_);
    setSize(Breite, Hoehe);
    // the pizza answers no clicks; the piece buttons build it
    addMouseListener(this);
}

void BruchWidget::balkenSetzen(int k, int x0, int x1)
{
    balken_x0[k] = x0;
    balken_x1[k] = x1;
}

bool BruchWidget::balkenSichtbar(int k) const
{
    // Bar k lies under column k of the task row: 0 the first fraction, 1 the second addend, 2 the
    // answer, 3 the reduced answer; balken_an switches them all off at the end.
    if (!balken_an) return false;
    switch (k) {
    case 0: return true;
    case 1: return modus == BruchModus::Addieren;
    case 2: return modus != BruchModus::Lesen;
    default: return kuerzen_flag;
    }
}

void BruchWidget::draw(gcn::Graphics* graphics)
{
    auto* g = dynamic_cast<gcn::AlphaGraphics*>(graphics);
    // Alpha bitmaps need AlphaGraphics; with any other graphics nothing is drawn.
    if (!g) return;
    g->setColor(getBaseColor());
    g->fillRectangle(gcn::Rectangle(0, 0, Breite, Hoehe));
    g->setColor(HELL);
    g->fillRectangle(gcn::Rectangle(0, 0, 450, 490));
    g->setColor(DUNKEL);
    g->fillRectangle(gcn::Rectangle(0, 300, 450, 190));
    if (modus != BruchModus::MalGeteilt) {
        g->drawBitmapAlpha(pizza_teller_, 25, 25);
        // Guards the index, since setPizza takes the count of eighths as it comes.
        if (pizza_index > 0 && pizza_index <= BruchSpiel::Weg) g->drawBitmapAlpha(pizza_bitmap_[pizza_index], 30, 30);
    }
    // the task box and its fraction bars, drawn thick so a child reads them at once
    g->setColor(SCHWARZ);
    // Two rectangles one pixel apart give a border two pixels thick.
    for (int i = 0; i < 2; ++i) g->drawRectangle(gcn::Rectangle(10 + i, 310 + i, 431 - 2 * i, 101 - 2 * i));
    for (int k = 0; k < 4; ++k) {
        if (!balkenSichtbar(k)) continue;
        // The bar ends come from balkenSetzen in widget coordinates; each bar is 4 pixels high at
        // y 358.
        g->fillRectangle(gcn::Rectangle(balken_x0[k], 358, balken_x1[k] - balken_x0[k], 4));
    }
}

BruchMenue::BruchMenue() : ZefMiniSpiel("src/zef_bruch")
{
    const Spieler& s = gzef_aktueller_spieler;
    BITMAP* pizza[10] = {nullptr};
    // Pictures 1 to Weg are loaded; slot 0 stays null, matching the empty plate.
    for (int i = 1; i <= BruchSpiel::Weg; ++i) pizza[i] = bitmap(PIZZA_PFADE[i], "pizza_bitmap_[i]");
    BITMAP* teller = bitmap("data/Bruch/pizza_teller.png", "pizza_teller_");
    static const char* const stueck_namen[4] = {"p_halb_image", "p_viertel_image", "p_achtel_image", "p_rueck_image"};
    for (int k = 0; k < 4; ++k) p_stueck_image[k] = bild(STUECK_PFADE[k], stueck_namen[k]);
    p_plus_image = bild("data/Bruch/br_plus.png", "p_plus_image");
    p_minus_image = bild("data/Bruch/br_minus.png", "p_minus_image");
    p_mal_image = bild(mal_bild(), "p_mal_image");
    p_geteilt_image = bild(geteilt_bild(), "p_geteilt_image");
    p_gleich_image = bild("data/Bruch/br_gleich.png", "p_gleich_image");

    // The game is created before any widget, because its mode decides which widgets show and which
    // rules text is used.
    bruch.erzeugen(s.beinschienen, s.tempo);
    const BruchModus m = bruch.modus;

    pizza_widget = std::make_unique<BruchWidget>(m, teller, pizza);
    pizza_widget->setBaseColor(getBaseColor());
    add(pizza_widget.get(), WIDGET_X, WIDGET_Y);

    for (int k = 0; k < 4; ++k) {
        zef_bild_knopf(stueck_knopf[k], p_stueck_image[k], this);
        leiste.add(&stueck_knopf[k]);
    }
    leiste.setSpacing(5, 5);
    leiste.adjustLayout(0);
    add(&leiste, 475, 5);

    anleitung_label.setCaption(zef_text(m == BruchModus::MalGeteilt ? TXT_BRUCH_ANLEITUNG_MAL : TXT_BRUCH_ANLEITUNG_PLUS));
    anleitung_label.adjustSize();
    anleitung_label.setVisible(false);
    add(&anleitung_label, 220, 30);
    meldung_label.setVisible(false);
    add(&meldung_label, 40, 300);
    hinweis_label.setCaption(zef_text(TXT_BRUCH_HINWEIS));
    hinweis_label.adjustSize();
    hinweis_label.setVisible(false);
    add(&hinweis_label, 25, 25);
    // the end says how it went, large, where the task stood
    ergebnis_label.setFont(ggfw_display->getMiddleFont());
    ergebnis_label.setVisible(false);
    add(&ergebnis_label, 50, 362);

    // the task row: each element 11 pixels right of the one before
    gcn::Font* ziffern = ggfw_display->getMiddleFont();
    for (gcn::Label* l : {&zaehler_label[0], &nenner_label[0], &zaehler_label[1], &nenner_label[1], &faktor_label,
                          &gezeigter_nenner_label}) {
        l->setFont(ziffern);
        l->setAlignment(gcn::Graphics::CENTER);
        // "00" sizes each label for two digits, so the row's layout does not move when the numbers
        // change.
        zef_label_vorlage(*l, "00");
    }
    for (ZefZahlFeld* f : {&antwort_zaehler, &antwort_nenner, &gek_zaehler, &gek_nenner}) {
        f->setFont(ziffern);
        f->vorlage("00");
        // numerator and denominator boxes keep the fraction bar between them free
        f->setHeight(std::min(f->getHeight(), NENNER_Y - ZAEHLER_Y - 9));
        f->setVisible(false);
    }
    // The row is laid out left to right; x moves on by each element's width plus RAUM, and each
    // column's start and width are kept for its bar.
    int x = 50;
    add(&zaehler_label[0], x, ZAEHLER_Y);
    add(&nenner_label[0], x, NENNER_Y);
    const int spalte0 = x, breite0 = zaehler_label[0].getWidth();
    x += zaehler_label[0].getWidth() + RAUM;
    icon(op_icon, p_plus_image);
    op_icon.setVisible(false);
    add(&op_icon, x, ZEICHEN_Y);
    x += op_icon.getWidth() + RAUM;
    add(&zaehler_label[1], x, ZAEHLER_Y);
    add(&nenner_label[1], x, NENNER_Y);
    add(&faktor_label, x, FAKTOR_Y);
    for (gcn::Label* l : {&zaehler_label[1], &nenner_label[1], &faktor_label}) l->setVisible(false);
    const int spalte1 = x, breite1 = zaehler_label[1].getWidth();
    x += zaehler_label[1].getWidth() + RAUM;
    for (gcn::Icon& i : gleich_icon) {
        icon(i, p_gleich_image);
        i.setVisible(false);
    }
    add(&gleich_icon[0], x, ZEICHEN_Y);
    x += gleich_icon[0].getWidth() + RAUM;
    add(&antwort_zaehler, x, ZAEHLER_Y);
    // Centres the fixed denominator under the answer numerator box, where the times and divided
    // mode has its denominator box instead.
    add(&gezeigter_nenner_label, x + (antwort_zaehler.getWidth() - gezeigter_nenner_label.getWidth()) / 2, NENNER_Y);
    gezeigter_nenner_label.setVisible(false);
    add(&antwort_nenner, x, NENNER_Y);
    const int spalte2 = x, breite2 = antwort_zaehler.getWidth();
    x += antwort_zaehler.getWidth() + RAUM;
    add(&gleich_icon[1], x, ZEICHEN_Y);
    x += gleich_icon[1].getWidth() + RAUM;
    add(&gek_zaehler, x, ZAEHLER_Y);
    add(&gek_nenner, x, NENNER_Y);
    const int spalte3 = x, breite3 = gek_zaehler.getWidth();
    const int spalten[4][2] = {{spalte0, breite0}, {spalte1, breite1}, {spalte2, breite2}, {spalte3, breite3}};
    for (int k = 0; k < 4; ++k) {
        // Screen x becomes widget x by taking off WIDGET_X, and each bar reaches 6 pixels past
        // both sides; the first column at 50 gives a bar from 24 to 24 plus its width plus 12.
        int x0 = spalten[k][0] - WIDGET_X - BALKEN_UEBERSTAND;
        pizza_widget->balkenSetzen(k, x0, x0 + spalten[k][1] + 2 * BALKEN_UEBERSTAND);
    }

    knopfBauen(ok, TXT_OK);
    add(&ok, 150, 440);
    knopfBauen(kuerzen, TXT_BRUCH_KUERZEN);
    add(&kuerzen, 20 + ok.getWidth() + 140, 440);
    // reducing belongs to adding; a times or divided-by task is typed reduced at once
    kuerzen.setVisible(m == BruchModus::Addieren);
    knopfBauen(beenden, TXT_ZURUECK_SPIEL);
    add(&beenden, 20, UNTEN);
    modus_label.setCaption(zef_text(m == BruchModus::Lesen ? TXT_BRUCH_MODUS_LESEN : TXT_BRUCH_MODUS_RECHNEN));
    modus_label.adjustSize();
    add(&modus_label, beenden.getWidth() + 25, UNTEN + (beenden.getHeight() - modus_label.getHeight()) / 2);
    add(&figur_icon, 2 * beenden.getWidth() + 40, UNTEN);
    anleitung_label.setVisible(m != BruchModus::Lesen);

    regelnKnopfBauen(regeln, TXT_REGELN, TXT_BRUCH_TITEL,
                     m == BruchModus::Lesen      ? TXT_BRUCH_REGELN_LESEN
                     : m == BruchModus::Addieren ? TXT_BRUCH_REGELN_PLUS
                                                 : TXT_BRUCH_REGELN_MAL);
    add(&regeln, 780 - regeln.getWidth(), UNTEN);

    haupt_knopf = &ok;
    ergebnis_sekunden = 4;   // back when five whole seconds have passed
    tafelStellen((getWidth() - ZefErgebnisTafel::Breite) / 2, 10);   // above the row of right and wrong answers
    // Reading: where the piece buttons stood, which a miss takes away while the right
    // pizza shows on the plate. Calculating: over the plate, which only helps to count
    // there; the task row below it and the piece buttons stay in sight.
    if (m == BruchModus::Lesen) notizStellen(WIDGET_X + BruchWidget::Breite + 12, WIDGET_Y, 800 - WIDGET_X - BruchWidget::Breite - 20);
    else notizStellen(WIDGET_X + 20, WIDGET_Y + 40, BruchWidget::Breite - 40, ZAEHLER_Y - 12 - WIDGET_Y - 40);
}

void BruchMenue::aktivieren()
{
    // Nothing is started again once a task has been shown (gezeigte_aufgabe 0 or more), so coming
    // back to the screen keeps the game running.
    if (gezeigte_aufgabe >= 0) return;
    bruch.starten(jetzt());
    zeigen(jetzt());
    regelnZeigen();
}

// guichan's requestFocus needs a focus handler, so a field counts as usable only when visible and
// added to the GUI.
bool BruchMenue::feldSichtbar(ZefZahlFeld& f) { return f.isVisible() && f._getFocusHandler(); }

void BruchMenue::spielLogik(long t)
{
    // Read before schritt: on the step that leaves Gebaut, the first task shows and only then the
    // numerator box gets the focus.
    bool erster = bruch.phase == BruchPhase::Gebaut;
    bruch.schritt(t);
    zeigen(t);
    if (erster && feldSichtbar(antwort_zaehler)) antwort_zaehler.requestFocus();
}

void BruchMenue::aufgabeZeigen()
{
    // Remembers which task is shown and when, for the time reported with the answer.
    gezeigte_aufgabe = bruch.aufgabe_nr;
    aufgabe_seit = jetzt();
    const BruchAufgabe& a = bruch.aufgabe();
    const BruchModus m = bruch.modus;
    zaehler_label[0].setCaption(zahl(a.zaehler1));
    nenner_label[0].setCaption(zahl(a.nenner1));
    // Any typed answers of the last task are cleared.
    for (ZefZahlFeld* f : {&antwort_zaehler, &antwort_nenner, &gek_zaehler, &gek_nenner}) f->setText("");
    bool plus = m == BruchModus::Addieren, mal = m == BruchModus::MalGeteilt;
    // Addition always shows plus; otherwise the task's op picks times or divided, and reading
    // hides the icon.
    op_icon.setImage(plus ? p_plus_image : a.op == BruchMal ? p_mal_image : p_geteilt_image);
    op_icon.setVisible(plus || mal);
    zaehler_label[1].setCaption(zahl(a.zaehler2));
    nenner_label[1].setCaption(zahl(a.nenner2));
    zaehler_label[1].setVisible(plus);
    nenner_label[1].setVisible(plus);
    faktor_label.setCaption(zahl(a.faktor));
    faktor_label.setVisible(mal);
    gleich_icon[0].setVisible(plus || mal);
    antwort_zaehler.setVisible(plus || mal);
    // Addition shows the common denominator as fixed text; only times and divided tasks type a
    // denominator.
    gezeigter_nenner_label.setCaption(zahl(bruch.gezeigter_nenner));
    gezeigter_nenner_label.setVisible(plus);
    antwort_nenner.setVisible(mal);
    if (feldSichtbar(antwort_zaehler)) antwort_zaehler.requestFocus();
}

void BruchMenue::zeigen(long t)
{
    // A new task is laid out only when its number changes and never after the end, so the end view
    // is not overwritten.
    if (bruch.aufgabe_nr != gezeigte_aufgabe && !bruch.vorbei()) aufgabeZeigen();
    leiste.setVisible(bruch.leiste_sichtbar);
    ok.setEnabled(bruch.ok_frei);
    kuerzen.setEnabled(bruch.kuerzen_frei);
    bool offen = bruch.kuerzen_offen;
    gleich_icon[1].setVisible(offen);
    gek_zaehler.setVisible(offen);
    gek_nenner.setVisible(offen);
    pizza_widget->setKuerzen(offen);
    hinweis_label.setVisible(bruch.hinweis_sichtbar);

    // Times and divided tasks have no pizza, so they count as 0 eighths and the gone message never
    // shows for them.
    int achtel = bruch.modus == BruchModus::MalGeteilt ? 0 : bruch.gebaute_achtel;
    // The gone message shows only on the change to Weg. When the pizza comes back, setting
    // gezeigte_meldung_zeit to -1 makes meldungZeigen treat the current rule message as new and
    // show it again.
    if (achtel != gezeigte_achtel && achtel == BruchSpiel::Weg)
        meldung_label.zeigen(zef_text(TXT_BRUCH_WEG), t, BruchSpiel::MeldungSekunden);
    else if (gezeigte_achtel == BruchSpiel::Weg && achtel != BruchSpiel::Weg) {
        // a message of the rules that the gone pizza covered shows again
        if (bruch.meldung == BruchMeldung::Keine) meldung_label.verbergen();
        else gezeigte_meldung_zeit = -1;
    }
    gezeigte_achtel = achtel;
    pizza_widget->setPizza(achtel);

    meldungZeigen(t);
    meldung_label.pruefen(t);
    if (bruch.vorbei() && !ergebnis_laeuft) endeZeigen();
}

void BruchMenue::meldungZeigen(long t)
{
    // Only a new message or the same message raised at a new time is shown.
    if (bruch.meldung == gezeigte_meldung && bruch.meldung_zeit == gezeigte_meldung_zeit) return;
    BruchMeldung vorher = gezeigte_meldung;
    gezeigte_meldung = bruch.meldung;
    gezeigte_meldung_zeit = bruch.meldung_zeit;
    std::string text;
    switch (bruch.meldung) {
    case BruchMeldung::Keine:
        if (vorher != BruchMeldung::Keine) meldung_label.verbergen();
        return;
    case BruchMeldung::Falsch:
    case BruchMeldung::KuerzenFalsch:
        // a miss says how it goes in the note, which the answer put up
        meldung_label.verbergen();
        return;
    case BruchMeldung::NichtKuerzbar: text = zef_text(TXT_BRUCH_NICHT_KUERZBAR); break;
    case BruchMeldung::BitteKuerzen: text = zef_text(TXT_BRUCH_BITTE_KUERZEN); break;
    }
    // The message's own time is used, so its duration counts from when bruch raised it and not
    // from this frame.
    meldung_label.zeigen(text, bruch.meldung_zeit, BruchSpiel::MeldungSekunden);
    (void)t;
}

void BruchMenue::endeZeigen()
{
    // the plate shows the whole pizza for a won game and crumbs for a lost one
    for (gcn::Widget* w : std::initializer_list<gcn::Widget*>{&zaehler_label[0], &nenner_label[0], &zaehler_label[1],
                                                              &nenner_label[1], &faktor_label, &gezeigter_nenner_label,
                                                              &op_icon, &gleich_icon[0], &gleich_icon[1], &antwort_zaehler,
                                                              &antwort_nenner, &gek_zaehler, &gek_nenner})
        w->setVisible(false);
    // 8 is the whole pizza's picture.
    pizza_widget->setPizza(bruch.ergebnis().gewonnen ? 8 : BruchSpiel::Weg);
    pizza_widget->setKuerzen(false);
    pizza_widget->setBalken(false);
    modus_label.setVisible(false);
    anleitung_label.setVisible(false);
    hinweis_label.setVisible(false);
    leiste.setVisible(false);
    ok.setEnabled(false);
    kuerzen.setEnabled(false);
    meldung_label.verbergen();
    // 88 and 88 give the label's template, as "00" does for the task labels, and the counts of
    // right and wrong answers give its text.
    zef_label_vorlage(ergebnis_label, format(TXT_BRUCH_ERGEBNIS, 88, 88), format(TXT_BRUCH_ERGEBNIS, bruch.richtige, bruch.falsche));
    ergebnis_label.setVisible(true);
    // The result goes on only after the end view is set up.
    spielBeenden(bruch.ergebnis(), bruch.ende_zeit);
}

void BruchMenue::stueckLegen(BruchStueck s)
{
    if (ergebnis_laeuft) return;
    // The view is refreshed only when bruch accepted the piece.
    if (bruch.stueck(s)) zeigen(jetzt());
}

void BruchMenue::kuerzenDruecken()
{
    long t = jetzt();
    // Nothing happens while the result runs or when bruch refuses; only an opened reduce box moves
    // the focus into it.
    if (ergebnis_laeuft || !bruch.kuerzenDruecken(t)) return;
    zeigen(t);
    if (bruch.kuerzen_offen && feldSichtbar(gek_zaehler)) gek_zaehler.requestFocus();
}

void BruchMenue::pruefen()
{
    if (ergebnis_laeuft) return;
    BruchAntwort a;
    auto lesen = [](ZefZahlFeld& f, int& wert) {
        // An empty or unreadable box becomes -1, so the rules see no number.
        if (!f.lesen(wert)) wert = -1;
    };
    if (bruch.modus == BruchModus::Addieren) {
        lesen(antwort_zaehler, a.zaehler);
        // The reduced answer is read only when its box is open and its numerator has been typed.
        if (gek_zaehler.isVisible() && !gek_zaehler.leer()) {
            a.gekuerzt_eingegeben = true;
            lesen(gek_zaehler, a.gekuerzt_zaehler);
            lesen(gek_nenner, a.gekuerzt_nenner);
        }
    } else if (bruch.modus == BruchModus::MalGeteilt) {
        lesen(antwort_zaehler, a.zaehler);
        lesen(antwort_nenner, a.nenner);
    }
    long t = jetzt();
    // Copied before bruch.pruefen, so the note and the history describe the task and pizza as they
    // were answered, whatever the check changes.
    const BruchAufgabe aufgabe = bruch.aufgabe();
    const int gebaut = bruch.gebaute_achtel;
    if (!bruch.pruefen(a, t)) return;
    // A reduce miss counts only when raised at this very time t, that is by this check, and not by
    // an older message.
    bool kuerzen_falsch = bruch.meldung == BruchMeldung::KuerzenFalsch && bruch.meldung_zeit == t;
    ZefLoesung l = zef_bruch_loesung(bruch.modus, aufgabe, a, gebaut);
    // The task's time is measured from the moment it was laid out in aufgabeZeigen.
    aufgabeMelden(zef_bruch_aufgabe(bruch.modus, aufgabe, a, gebaut, bruch.richtig && !kuerzen_falsch, t - aufgabe_seit), &l);
    zeigen(t);
    // After a check the focus goes back to the numerator box for the next answer.
    if (!bruch.vorbei() && feldSichtbar(antwort_zaehler)) antwort_zaehler.requestFocus();
}

void BruchMenue::action(const gcn::ActionEvent& event)
{
    gcn::Widget* q = event.getSource();
    for (int k = 0; k < 4; ++k) {
        if (q == &stueck_knopf[k]) {
            // The button's index is the piece, in the order of STUECK_PFADE.
            stueckLegen(static_cast<BruchStueck>(k));
            return;
        }
    }
    if (q == &ok) {
        pruefen();
    } else if (q == &kuerzen) {
        kuerzenDruecken();
    } else if (q == &beenden) {
        // leaving gives nothing and stores nothing
        zef_ergebnis_leeren();
        zurueck();
    }
}

void BruchMenue::enter()
{
    // While the result shows, Enter leaves the game.
    if (ergebnis_laeuft) {
        zurueck();
        return;
    }
    // Enter in a numerator whose denominator box is still empty goes down to it first
    if (gek_zaehler.isFocused() && feldSichtbar(gek_nenner) && gek_nenner.leer() && !gek_zaehler.leer()) {
        gek_nenner.requestFocus();
        return;
    }
    if (antwort_zaehler.isFocused() && feldSichtbar(antwort_nenner) && antwort_nenner.leer() && !antwort_zaehler.leer()) {
        antwort_nenner.requestFocus();
        return;
    }
    // Otherwise Enter checks, but only while bruch has the OK button enabled.
    ok.pressIfEnabled();
}

bool BruchMenue::taste(int key)
{
    if (ergebnis_laeuft) return false;
    // digits and Backspace type into the answer boxes; only reading has none
    const bool lesen = bruch.modus == BruchModus::Lesen;
    switch (key) {
    case gcn::Key::F2: stueckLegen(BruchStueck::Halb); return true;
    case gcn::Key::F4: stueckLegen(BruchStueck::Viertel); return true;
    case gcn::Key::F8: stueckLegen(BruchStueck::Achtel); return true;
    case gcn::Key::ESCAPE:
        // Escape clears the pizza only while the piece buttons show; otherwise it is passed on.
        if (!leiste.isVisible()) return false;
        stueckLegen(BruchStueck::Leeren);
        return true;
    default: break;
    }
    // In the calculating modes digits and Backspace are not taken here, so they reach the answer
    // boxes.
    if (!lesen) return false;
    switch (key) {
    case '2': stueckLegen(BruchStueck::Halb); return true;
    case '4': stueckLegen(BruchStueck::Viertel); return true;
    case '8': stueckLegen(BruchStueck::Achtel); return true;
    case '0':
    case gcn::Key::BACKSPACE: stueckLegen(BruchStueck::Leeren); return true;
    default: return false;
    }
}

bool BruchMenue::bewegen(Richtung r)
{
    // Reading has no boxes, so the arrow keys are passed on there.
    if (ergebnis_laeuft || bruch.modus == BruchModus::Lesen) return false;
    if (bruch.modus == BruchModus::MalGeteilt) {
        if (r == RichtungOben && feldSichtbar(antwort_zaehler)) antwort_zaehler.requestFocus();
        if (r == RichtungUnten && feldSichtbar(antwort_nenner)) antwort_nenner.requestFocus();
        return true;
    }
    switch (r) {
    case RichtungRechts:
        // Right first opens the reduce box through its button; once it is open, right moves into
        // it.
        if (!bruch.kuerzen_offen) kuerzen.pressIfEnabled();
        else if (feldSichtbar(gek_zaehler)) gek_zaehler.requestFocus();
        break;
    case RichtungLinks:
        if (feldSichtbar(antwort_zaehler)) antwort_zaehler.requestFocus();
        break;
    case RichtungOben:
        if (feldSichtbar(gek_zaehler)) gek_zaehler.requestFocus();
        break;
    case RichtungUnten:
        if (feldSichtbar(gek_nenner)) gek_nenner.requestFocus();
        break;
    }
    return true;
}

/*
 * Shared base of the mini games' screens, which loads and owns their pictures and routes keys to
 * small virtual hooks (taste, enter, trank, bewegen). It builds the leave button with its give-up
 * question, shows the rules once per player, and keeps a game clock that stops while those first
 * rules are read. A game ends by calling spielBeenden: the result is applied to the player once,
 * then logic switches from spielLogik to the result phase, which animates the figure and the
 * result board, plays the result sound after any answer sound, and hands over to ergebnisLogik.
 * zurueck returns to the calling screen only once, and ZefErgebnisTafel lays out and animates the
 * board's rows.
 */
#include "zef_minispiel.h"

#include "gfw_dialog.h"
#include "gfw_display.h"
#include "gfw_error.h"
#include "gfw_gameloop.h"
#include "gfw_platform.h"
#include "gfw_settings.h"
#include "gui/gfw_graphics.h"
#include "zef_spieler.h"
#include "zef_texte.h"

#include <guichan/exception.hpp>
#include <guichan/key.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

bool zef_buchstaben_taste(int key, int text)
{
    // Only the text's first character counts, and only if it is an ASCII letter. A text starting
    // with "Z" matches the keys z and Z.
    unsigned char c = static_cast<unsigned char>(zef_text(text)[0]);
    return c < 128 && std::isalpha(c) && (key == std::tolower(c) || key == std::toupper(c));
}

const char* zef_ausruestung_bild(int art, bool kaputt)
{
    switch (art) {
    case AUSR_RUESTUNG: return kaputt ? "data/mini_ruestung_kaputt.png" : "data/mini_ruestung.png";
    case AUSR_HELM: return kaputt ? "data/helm_kaputt.png" : "data/helm.png";
    case AUSR_SCHUHE: return kaputt ? "data/wall/schuh_kaputt.png" : "data/schuh.png";
    case AUSR_SCHWERT: return kaputt ? "data/Pilz/waffe_kaputt.png" : "data/waffe_1.png";
    case AUSR_HANDSCHUHE: return kaputt ? "data/handschuh_kaputt.png" : "data/handschuh.png";
    // Other kinds give null, and ausruestungZeigen then shows no picture.
    default: return nullptr;
    }
}

namespace {
// The large drawings of the result board, under data/gross/.
const char* const GROSSE_FIGUR[3] = {"data/gross/minime.png", "data/gross/minime_jubel.png",
                                      "data/gross/minime_weint.png"};

const char* gross_bild(int zaehler, bool kaputt)
{
    switch (zaehler) {
    case AUSR_RUESTUNG: return kaputt ? "data/gross/mini_ruestung_kaputt.png" : "data/gross/mini_ruestung.png";
    case AUSR_HELM: return kaputt ? "data/gross/helm_kaputt.png" : "data/gross/helm.png";
    case AUSR_SCHUHE: return kaputt ? "data/gross/schuh_kaputt.png" : "data/gross/schuh.png";
    case AUSR_SCHWERT: return kaputt ? "data/gross/waffe_kaputt.png" : "data/gross/waffe_1.png";
    case AUSR_HANDSCHUHE: return kaputt ? "data/gross/handschuh_kaputt.png" : "data/gross/handschuh.png";
    // These kinds have only an unbroken large picture.
    case AUSR_BEINSCHIENEN: return "data/gross/beinschienen.png";
    case ZAEHLER_RINGE: return "data/gross/ring_1.png";
    case ZAEHLER_AMULETTE: return "data/gross/amulett_silber.png";
    case ZAEHLER_ARMREIFEN: return "data/gross/armreif.png";
    default: return nullptr;
    }
}

// "+3" or "−3" (a real minus sign, as in the tasks)
std::string mit_vorzeichen(int n)
{
    return (n < 0 ? "\u2212" : "+") + std::to_string(std::abs(n));
}

const gcn::Color TAFEL_GRUND(255, 248, 222, 255), TAFEL_RAND(42, 32, 53, 255);
const gcn::Color ZEILE_GUT(20, 110, 30, 255), ZEILE_NOCHMAL(160, 40, 40, 255);
}

ZefErgebnisTafel::ZefErgebnisTafel()
{
    setSize(Breite, Hoehe);
    setOpaque(true);
    setBaseColor(TAFEL_GRUND);
    // Hidden until zeigen fills it.
    setVisible(false);
    if (ggfw_display) zeile_label.setFont(ggfw_display->getBigFont());
    add(&zeile_label);
    add(&figur, 40, 90);
    for (int i = 0; i < MaxPosten; ++i) {
        wert_label[i].setForegroundColor(TAFEL_RAND);
        add(&bild_icon[i]);
        add(&wert_label[i]);
    }
    weiter_label.setForegroundColor(TAFEL_RAND);
    add(&weiter_label);
}

void ZefErgebnisTafel::zeigen(bool gewonnen, gcn::Image* const bilder[3], const std::vector<Posten>& posten,
                              const std::string& weiter)
{
    figuren = bilder;
    zeile_label.setCaption(zef_text(gewonnen ? TXT_ERGEBNIS_GUT : TXT_ERGEBNIS_NOCHMAL));
    zeile_label.setForegroundColor(gewonnen ? ZEILE_GUT : ZEILE_NOCHMAL);
    zeile_label.adjustSize();
    zeile_label.setPosition((Breite - zeile_label.getWidth()) / 2, 14);
    // Rows past MaxPosten are dropped.
    anzahl = std::min<int>(MaxPosten, static_cast<int>(posten.size()));
    // figures in the large font, lines of words in the middle one
    int hoehen[MaxPosten] = {}, summe = 0;
    for (int i = 0; i < anzahl; ++i) {
        gcn::Label& l = wert_label[i];
        if (ggfw_display) l.setFont(posten[i].bild ? ggfw_display->getBigFont() : ggfw_display->getMiddleFont());
        l.setCaption(posten[i].text);
        l.adjustSize();
        // A row with a picture is as tall as the taller of the picture and its text.
        hoehen[i] = posten[i].bild ? std::max(posten[i].bild->getHeight(), l.getHeight()) : l.getHeight();
        summe += hoehen[i];
    }
    // the rows share the space right of the figure, evenly, above the line with the key
    const int oben = 74, unten = Hoehe - 44, rechts = 170;
    // Spare height is split into anzahl + 1 equal gaps. With 200 px between oben and unten and two
    // rows of 40 px, each gap is 40, so the rows start at 114 and 194. With no rows the divisor is
    // 1.
    int luecke = std::max(0, (unten - oben - summe) / (anzahl + 1));
    int y = oben + luecke;
    for (int i = 0; i < MaxPosten; ++i) {
        bool da = i < anzahl;
        gcn::Image* b = da ? posten[i].bild : nullptr;
        bild_icon[i].setVisible(b != nullptr);
        wert_label[i].setVisible(da);
        if (!da) continue;
        gcn::Label& l = wert_label[i];
        if (b) {
            bild_icon[i].setImage(b);
            bild_icon[i].setSize(b->getWidth(), b->getHeight());
            // The picture is centred on x = 260 and its text starts at 320, both centred
            // vertically in the row. A text-only row is centred in the space right of x = 170.
            bild_y[i] = y + (hoehen[i] - b->getHeight()) / 2;
            bild_icon[i].setPosition(260 - b->getWidth() / 2, bild_y[i]);
            l.setPosition(320, y + (hoehen[i] - l.getHeight()) / 2);
        } else {
            l.setPosition(rechts + std::max(0, (Breite - 15 - rechts - l.getWidth()) / 2), y);
        }
        faellt[i] = posten[i].faellt;
        y += hoehen[i] + luecke;
    }
    weiter_label.setCaption(weiter);
    weiter_label.adjustSize();
    weiter_label.setPosition((Breite - weiter_label.getWidth()) / 2, Hoehe - 8 - weiter_label.getHeight());
    // Puts the figure in place and the pictures at their first animation offsets before the board
    // shows.
    schritt(0, 0);
    setVisible(true);
}

// ms is the time since the end. figur_bild indexes the three figure pictures, where 1 is the
// cheering one, which is drawn 12 px higher.
void ZefErgebnisTafel::schritt(long ms, int figur_bild)
{
    // Before the first zeigen there are no pictures to place.
    if (!figuren) return;
    gcn::Image* b = figuren[figur_bild];
    figur.setImage(b);
    figur.setSize(b->getWidth(), b->getHeight());
    // the cheering figure hops, the crying one stays on the ground
    // alone on the board when nothing changed, else left of what was won or lost
    int figur_x = anzahl ? 40 : (Breite - b->getWidth()) / 2;
    figur.setPosition(figur_x, (Hoehe - 44 - b->getHeight()) + (figur_bild == 1 ? -12 : 0));
    for (int i = 0; i < anzahl; ++i) {
        if (!bild_icon[i].isVisible()) continue;
        int x = 260 - bild_icon[i].getWidth() / 2;
        if (faellt[i]) {
            // a broken piece shakes for a second, then sinks a little
            int dx = ms < 1000 ? ((ms / 80) % 2 ? 4 : -4) : 0;
            bild_icon[i].setPosition(x + dx, bild_y[i] + static_cast<int>(std::min(ms, 1500L) / 150));
        } else {
            // a won piece rises into its place
            bild_icon[i].setPosition(x, bild_y[i] + static_cast<int>(std::max(0L, 800 - ms) * 30 / 800));
        }
    }
}

void ZefErgebnisTafel::draw(gcn::Graphics* graphics)
{
    gcn::Container::draw(graphics);
    graphics->setColor(TAFEL_RAND);
    // Three nested one-pixel rectangles give a 3 px frame.
    for (int k = 0; k < 3; ++k) graphics->drawRectangle(gcn::Rectangle(k, k, getWidth() - 2 * k, getHeight() - 2 * k));
}

namespace {
// A dialog whose closing leaves the game for the calling screen.
class ZefErgebnisDialog : public GfwDialog {
public:
    ZefErgebnisDialog(const std::string& titel, const std::string& text)
        : GfwDialog(titel.c_str(), text.c_str(), zef_text(TXT_DIALOG_OK))
    {
    }
    void onButton1() override { ggfw_menu_handler.returnMenu(); }
};

// The give-up question. It starts on No, so a second key after the one that asked
// never ends the game by mistake; Yes stays one Tab or one letter away.
class ZefAufgebenFrage : public GfwDialog {
public:
    ZefAufgebenFrage(int frage, std::function<void()> w)
        : GfwDialog(nullptr, zef_text(frage), zef_text(TXT_JA), zef_text(TXT_NEIN)), weg(std::move(w))
    {
        setColor(gcn::Color(160, 160, 160, 255));
    }
    // Starts on No.
    gcn::Widget* initialFocus() override { return &second; }
    void onButton1() override { weg(); }
    void keyPressed(gcn::KeyEvent& event) override
    {
        // the first letter of yes in any of the three languages, and n for no
        int k = event.getKey().getValue();
        // Only while no other handler took the key; a button that is disabled leaves the key
        // unconsumed.
        if (!event.isConsumed() && (k == 'y' || k == 'Y' || k == 'j' || k == 'J' || k == 'o' || k == 'O')) {
            if (button1().pressIfEnabled()) event.consume();
        } else if (!event.isConsumed() && (k == 'n' || k == 'N')) {
            if (button2().pressIfEnabled()) event.consume();
        }
        // Every key still reaches the dialog's own handling.
        GfwDialog::keyPressed(event);
    }

private:
    std::function<void()> weg;
};
}

void ZefMiniSpiel::verlassenBauen(gcn::PressButton& knopf, int text, int frage, int taste)
{
    verlassen_knopf = &knopf;
    verlassen_frage = frage;
    verlassen_taste = taste;
    // Esc as the key makes the button the escape button; any other key text makes its first letter
    // press the button in keyPressed.
    verlassen_mit_buchstabe = taste != TXT_TASTE_ESC;
    if (!verlassen_mit_buchstabe) escape_knopf = &knopf;
    zef_knopf(knopf, "", &verlassen_hoerer);
    // Not focusable, so keys keep going to the screen's keyPressed.
    knopf.setFocusable(false);
    verlassenBeschriften(text);
}

void ZefMiniSpiel::verlassenBeschriften(int text)
{
    if (!verlassen_knopf) return;
    // The caption names the key: the text, then the key's text in brackets.
    verlassen_knopf->setCaption(std::string(zef_text(text)) + " (" + zef_text(verlassen_taste) + ")");
    verlassen_knopf->adjustSize();
}

void ZefMiniSpiel::verlassenGedrueckt()
{
    // Outside a running game, leaving needs no question.
    if (!spielLaeuft()) {
        gehen();
        return;
    }
    // named in the log, so a report or a test can tell it from the rules
    gfw_debug(2, 2, "give-up question");
    // Yes calls the virtual aufgeben, so each game decides what giving up does.
    ggfw_game_loop->showDialog(new ZefAufgebenFrage(verlassen_frage, [this] { aufgeben(); }));
}

void ZefMiniSpiel::aufgeben()
{
    // The default leaves nothing won and returns.
    zef_ergebnis_leeren();
    zurueck();
}

ZefMiniSpiel::ZefMiniSpiel(const char* q) : quelle(q)
{
    setDimension(gcn::Rectangle(0, 0, ggfw_display->getWidth(), ggfw_display->getHeight()));
    setBaseColor(ggfw_settings.back_color);
    setOpaque(true);
    // The three figures are indexed 0 for standing, 1 for a win and 2 for a loss; see logic.
    minime_bilder[0] = bild("data/minime.png", "minime_bilder[0]");
    minime_bilder[1] = bild("data/minime_jubel.png", "minime_bilder[1]");
    minime_bilder[2] = bild("data/minime_weint.png", "minime_bilder[2]");
    figur_icon.setImage(minime_bilder[0]);
    figur_icon.setSize(minime_bilder[0]->getWidth(), minime_bilder[0]->getHeight());
    figur_icon.setVisible(false);
    ausruestung_icon.setVisible(false);
    // The result board sits centred, 110 px from the top.
    add(&tafel, (getWidth() - ZefErgebnisTafel::Breite) / 2, 110);
    add(&notiz_widget, 20, 20);
}

ZefMiniSpiel::~ZefMiniSpiel()
{
    // Everything handed out by bild and bitmap is owned here and freed with the screen.
    for (gcn::Image* b : bilder) delete b;
    for (BITMAP* b : bitmaps) destroy_bitmap(b);
}

gcn::Image* ZefMiniSpiel::bild(const char* pfad, const char* member)
{
    bilder.push_back(zef_bild_laden(pfad, quelle, member));
    return bilder.back();
}

BITMAP* ZefMiniSpiel::bitmap(const char* pfad, const char* member)
{
    BITMAP* b = gfw_load_bitmap(pfad);
    // A failed load stops the program, naming the member or, without one, the path.
    if (!b) gfw_assert_fail(quelle, 0, member ? member : pfad);
    bitmaps.push_back(b);
    return b;
}

void ZefMiniSpiel::knopfBauen(gcn::PressButton& knopf, int text)
{
    zef_knopf(knopf, zef_text(text), this);
    knopf.setFocusable(false);
}

void ZefMiniSpiel::regelnKnopfBauen(gcn::PressButton& knopf, int caption, int titel, int text, const gcn::Color& farbe,
                                    int knopf2)
{
    // the key that opens the rules stands on the button, so a child finds it without the mouse
    zef_knopf(knopf, std::string(zef_text(caption)) + " (F1)", &regeln_hoerer);
    knopf.setFocusable(false);
    regeln_knopf = &knopf;
    regelnSetzen(titel, text, farbe, knopf2);
}

void ZefMiniSpiel::regelnSetzen(int titel, int text, const gcn::Color& farbe, int knopf2)
{
    regeln_titel = titel;
    regeln_text = text;
    regeln_farbe = farbe;
    regeln_knopf2 = knopf2;
}

void ZefMiniSpiel::regelnZeigen()
{
    // Marks the rules as shown, so ersteRegeln doesn't open them a second time.
    regeln_gezeigt = true;
    // A title of 0 means an empty title, and a knopf2 of 0 means one button.
    auto* d = new GfwDialog(regeln_titel ? zef_text(regeln_titel) : "", zef_text(regeln_text), zef_text(TXT_DIALOG_OK),
                            regeln_knopf2 ? zef_text(regeln_knopf2) : nullptr);
    d->setColor(regeln_farbe);
    ggfw_game_loop->showDialog(d);
}

void ZefMiniSpiel::trankLeisteBauen(ZefTrankLeiste& leiste, ZefTrankLeiste::Art art, const char* bild_pfad, int x,
                                    int y, std::function<bool()> wirkung, bool vom_vorrat)
{
    leiste.bauen(art, bild(bild_pfad), std::move(wirkung), vom_vorrat);
    add(&leiste, x, y);
    // Space then drinks from this bar instead of calling trank.
    trank_leiste = &leiste;
}

// Game time is the clock minus the time paused for the first rules; all game timing uses it, so
// reading the rules costs no playing time.
long ZefMiniSpiel::jetzt() const { return gfw_clock_ms() - pause_ms; }

gcn::Widget* ZefMiniSpiel::getTopWidget()
{
    // The loop asks for the container before it puts it into its GUI: on the first
    // activation, and again on each return, the widgets have no focus handler of their own.
    bool ausserhalb = !_getFocusHandler();
    // A temporary focus handler lets widgets ask for focus during aktivieren; the widget focused
    // then is kept in fokus_nach_aktivierung.
    if (ausserhalb) _setFocusHandler(&fokus_vor_der_gui);
    aktivieren();
    ersteRegeln();
    fokus_nach_aktivierung = ausserhalb ? fokus_vor_der_gui.getFocused() : nullptr;
    if (ausserhalb) _setFocusHandler(nullptr);
    return this;
}

void ZefMiniSpiel::ersteRegeln()
{
    // erste_regeln is a bit position, used up on the first call: 3 checks and sets bit 8 in the
    // player's regeln_gesehen, which is then saved.
    if (erste_regeln <= 0) return;
    const int bit = 1 << erste_regeln;
    erste_regeln = 0;
    Spieler& s = gzef_aktueller_spieler;
    if (s.regeln_gesehen & bit) return;
    // a game that shows its rules at every start has shown them already and starts after them
    if (!regeln_gezeigt && regeln_text) {
        regelnZeigen();
        // The next logic call adds the time since this moment to pause_ms.
        pause_seit = gfw_clock_ms();
    }
    s.regeln_gesehen |= bit;
    spieler_speichern();
}

void ZefMiniSpiel::keyPressed(gcn::KeyEvent& event)
{
    // the child goes on: a note after a miss makes room
    notiz_widget.taste();
    if (event.isConsumed()) return;
    int key = event.getKey().getValue();
    // The game's own keys come first, then the leave letter, then the common keys.
    bool benutzt = taste(key);
    if (!benutzt && verlassen_mit_buchstabe && zef_buchstaben_taste(key, verlassen_taste)) {
        // A hidden or disabled leave button leaves the key unused.
        benutzt = verlassen_knopf->isVisible() && verlassen_knopf->pressIfEnabled();
    } else if (!benutzt) {
        switch (key) {
        case gcn::Key::ENTER:
            // the game's own action, also after a click left a button focused
            enter();
            benutzt = true;
            break;
        case gcn::Key::ESCAPE:
            if (escape_knopf && escape_knopf->isVisible()) benutzt = escape_knopf->pressIfEnabled();
            break;
        case gcn::Key::SPACE:
            if (trank_leiste) {
                // With a potion bar, Space is always taken, but it only drinks before the result
                // phase.
                if (!ergebnis_laeuft) trank_leiste->trinken();
                benutzt = true;
            } else {
                benutzt = trank();
            }
            break;
        case gcn::Key::UP: benutzt = bewegen(RichtungOben); break;
        case gcn::Key::RIGHT: benutzt = bewegen(RichtungRechts); break;
        case gcn::Key::LEFT: benutzt = bewegen(RichtungLinks); break;
        case gcn::Key::DOWN: benutzt = bewegen(RichtungUnten); break;
        case gcn::Key::F1:
            // in debug mode F1 stays the developers' quit key
            if (ggfw_settings.debug_enable > 0) break;
            [[fallthrough]];
        case '?':
            if (regeln_knopf && regeln_knopf->isVisible()) {
                regeln_knopf->pressIfEnabled();
                benutzt = true;
            }
            break;
        default: break;
        }
    }
    // Unused keys go on to the menu's default handling.
    if (benutzt) event.consume();
    else GfwSubMenuIfc::keyPressed(event);
}

void ZefMiniSpiel::enter()
{
    if (haupt_knopf) haupt_knopf->pressIfEnabled();
}

void ZefMiniSpiel::logic()
{
    // the game stood still while its first rules were read
    if (pause_seit) {
        // The pause is settled before jetzt() is read below, so this frame already sees the
        // corrected time.
        pause_ms += gfw_clock_ms() - pause_seit;
        pause_seit = 0;
    }
    gcn::Container::logic();
    long t = jetzt();
    notiz_widget.schritt(t);
    // Before the end only the game's own logic runs; after it, only the result phase runs.
    if (!ergebnis_laeuft) {
        spielLogik(t);
        return;
    }
    figur_icon.setVisible(true);
    // A result sound held back by ergebnisStarten plays once its time comes, and -1 means none is
    // waiting.
    if (ergebnis_klang_um >= 0 && gfw_clock_ms() >= ergebnis_klang_um) {
        ergebnis_klang_um = -1;
        zef_klang(ergebnis_klang);
    }
    // The figure alternates every 250 ms after a win and every 500 ms after a loss, between
    // standing and cheering or crying.
    int takt = gewonnen ? 250 : 500;
    if (t - anim_zeit >= takt) {
        anim_zeit = t;
        figurSetzen(figur_bild == 0 ? (gewonnen ? 1 : 2) : 0);
    }
    // the board stays while the game waits to leave; a game that stays open for more
    // play (the boxes' way out) gets its board back after a few seconds
    tafel.schritt(t - ende_zeit, figur_bild);
    // Under EndeBleibt, the board is hidden once 4000 ms have passed since the end.
    if (ende_art == EndeBleibt && tafel.isVisible() && t - ende_zeit > 4000) tafel.setVisible(false);
    ergebnisLogik(t);
}

void ZefMiniSpiel::ergebnisLogik(long t)
{
    long s = zef_sekunden_seit(t, ende_zeit);
    if (countdown_label) {
        char text[16];
        // Counts down whole seconds since the end: with countdown_von 5 and 2 s gone it shows 3,
        // and later it can go below zero.
        snprintf(text, sizeof text, countdown_format, static_cast<int>(countdown_von - s));
        countdown_label->setCaption(text);
        countdown_label->setVisible(true);
    }
    // Returns once more than ergebnis_sekunden whole seconds have passed.
    if (ende_art == EndeZurueckNachZeit && s > ergebnis_sekunden) zurueck();
}

void ZefMiniSpiel::countdownSetzen(gcn::Label& label, int von, const char* format)
{
    countdown_label = &label;
    countdown_von = von;
    countdown_format = format;
}

void ZefMiniSpiel::figurSetzen(int welches)
{
    figur_bild = welches;
    figur_icon.setImage(minime_bilder[welches]);
}

void ZefMiniSpiel::ausruestungZeigen(int art, int delta)
{
    const char* pfad = zef_ausruestung_bild(art, delta < 0);
    if (!pfad) return;
    // One cached picture for a gain at index 0 and one for a loss at index 1, each loaded on first
    // use.
    int k = delta < 0 ? 1 : 0;
    if (!ausruestung_bilder[k]) ausruestung_bilder[k] = bild(pfad);
    ausruestung_icon.setImage(ausruestung_bilder[k]);
    ausruestung_icon.setSize(ausruestung_bilder[k]->getWidth(), ausruestung_bilder[k]->getHeight());
    ausruestung_icon.setVisible(true);
}

void ZefMiniSpiel::spielBeenden(const ZefErgebnis& e, long ende, bool zweiter_spieler)
{
    // an end runs once, whatever the screen's phases do afterwards
    if (beendet) return;
    beendet = true;
    ergebnis = e;
    // The level before and after applying the result decides the level-up sound.
    const int level = gzef_aktueller_spieler.level;
    // The player is changed and stored here, before any animation.
    zef_ergebnis_anwenden(e, zweiter_spieler);
    level_auf = gzef_aktueller_spieler.level > level;
    // The hook gets points only for results that carry experience, and 0 otherwise.
    if (gzef_spielende_hook) gzef_spielende_hook(spiel_key, e.gewonnen, e.mit_erfahrung ? e.punkte : 0);
    if (e.zaehler_delta != 0) ausruestungZeigen(e.zaehler, e.zaehler_delta);
    if (trank_leiste) trank_leiste->aktualisieren();
    ergebnisStarten(e.gewonnen, ende);
}

void ZefMiniSpiel::ergebnisStarten(bool g, long ende)
{
    gewonnen = g;
    ende_zeit = ende;
    anim_zeit = ende;
    ergebnis_laeuft = true;
    figurSetzen(0);
    figur_icon.setVisible(true);
    // The board's rows come from ergebnis, which spielBeenden has already set.
    tafelZeigen();
    gfw_debug(1, 4, g ? "gewonnen-Jubel" : "verloren-heule");
    // a new level outshines the win it came with
    ergebnis_klang = level_auf ? KlangLevel : g ? KlangGewonnen : KlangVerloren;
    const long jetzt_ms = gfw_clock_ms();
    // If an answer sound started less than AntwortKlangMs ago, the result sound waits until
    // AntwortKlangMs after it, and logic plays it then.
    if (antwort_klang_ms >= 0 && jetzt_ms < antwort_klang_ms + AntwortKlangMs)
        ergebnis_klang_um = antwort_klang_ms + AntwortKlangMs;
    else
        zef_klang(ergebnis_klang);
}

void ZefMiniSpiel::restSekundenHoeren(int sekunden)
{
    // Ticks once per new value between 5 and 1: the sequence 6, 5, 5, 4 ticks at 5 and at 4.
    if (sekunden != tick_sekunde && sekunden >= 1 && sekunden <= 5) zef_klang(KlangTick);
    tick_sekunde = sekunden;
}

void ZefMiniSpiel::tafelZeigen()
{
    for (int k = 0; k < 3; ++k)
        if (!gross_bilder[k]) gross_bilder[k] = bild(GROSSE_FIGUR[k]);
    std::vector<ZefErgebnisTafel::Posten> posten;
    const ZefErgebnis& e = ergebnis;
    // Rows for the won or lost counter, points and record come only from a result applied by
    // spielBeenden.
    if (beendet) {
        if (e.zaehler_delta != 0)
            if (const char* pfad = gross_bild(e.zaehler, e.zaehler_delta < 0))
                posten.push_back({bild(pfad), mit_vorzeichen(e.zaehler_delta), e.zaehler_delta < 0});
        if (e.mit_erfahrung && e.punkte != 0)
            posten.push_back({bild("data/Quest/stern1.png"), mit_vorzeichen(e.punkte), e.punkte < 0});
        if (e.rekord != REKORD_KEINER) posten.push_back({nullptr, zef_format(TXT_TAFEL_REKORD, e.rekord_wert), false});
    }
    // Potions drunk from the stock are shown as a loss.
    if (trank_leiste && trank_leiste->ausVorrat() && trank_leiste->benutzt() > 0) {
        bool heil = trank_leiste->sorte() == ZefTrankLeiste::Heiltrank;
        posten.push_back({bild(heil ? "data/gross/heiltrank.png" : "data/gross/verzoegertrank.png"),
                          mit_vorzeichen(-trank_leiste->benutzt()), true});
    }
    // nothing won: a short reason, so an empty board never looks like a fault
    if (std::all_of(posten.begin(), posten.end(), [](const ZefErgebnisTafel::Posten& p) { return p.faellt; })) {
        std::string grund = e.fehler > 0      ? zef_format(TXT_TAFEL_FEHLER, e.fehler)
                            : e.tempo.runter ? zef_text(TXT_TAFEL_ZU_LANGSAM)
                                             : zef_text(TXT_TAFEL_KEIN_PREIS);
        posten.insert(posten.begin(), {nullptr, grund, false});
    }
    // A game's own text wins; otherwise games that stay open name Esc and the others Enter.
    int weiter = weiter_text ? weiter_text : ende_art == EndeBleibt ? TXT_TAFEL_ESCAPE : TXT_TAFEL_ENTER;
    tafel.zeigen(gewonnen, gross_bilder, posten, zef_text(weiter));
    moveToTop(&tafel);
    // a note beside the board stays in sight; one where the board now stands makes room
    gcn::Rectangle n = notiz_widget.getDimension(), t = tafel.getDimension();
    // Checks whether the note's rectangle and the board's rectangle intersect.
    bool ueber = n.x < t.x + t.width && t.x < n.x + n.width && n.y < t.y + t.height && t.y < n.y + n.height;
    if (ueber) notiz_widget.verbergen();
    else moveToTop(&notiz_widget);
}

void ZefMiniSpiel::aufgabeMelden(const ZefAufgabe& a, const ZefLoesung* loesung)
{
    aufgabenMelden({a}, loesung);
}

void ZefMiniSpiel::aufgabenMelden(const std::vector<ZefAufgabe>& aufgaben, const ZefLoesung* loesung)
{
    // An empty list reports nothing and plays no sound.
    if (aufgaben.empty()) return;
    bool alle_richtig = true;
    for (const ZefAufgabe& a : aufgaben) {
        alle_richtig = alle_richtig && a.richtig;
        gfw_debug(2, 4, "Aufgabe %s: %s = %s, %s, %ld ms", spiel_key, a.aufgabe.c_str(), a.antwort.c_str(),
                  a.richtig ? "richtig" : "falsch", a.ms);
        if (gzef_aufgaben_hook) gzef_aufgaben_hook(spiel_key, a);
    }
    // One answer sound for the whole list, right only if every task was right.
    zef_antwort_klang(alle_richtig);
    // Stamps the sound for the result sound's delay in ergebnisStarten.
    antwort_klang_ms = gfw_clock_ms();
    // A note shows only when a task was wrong and a solution was given.
    if (!alle_richtig && loesung) notizZeigen(*loesung, ZefNotiz::Dauer);
}

// A duration of 0 here, where aufgabenMelden uses ZefNotiz::Dauer.
void ZefMiniSpiel::loesungZeigen(const ZefLoesung& loesung) { notizZeigen(loesung, 0); }

// Static, so it switches notes for every game screen at once.
bool ZefMiniSpiel::notizen_an = true;

void ZefMiniSpiel::notizZeigen(const ZefLoesung& loesung, long dauer)
{
    if (!notizen_an || loesung.zeilen.empty()) return;
    // the small dial only comes with the first clock a game shows
    if (loesung.bild == ZefLoesung::Bild::Uhr && !kleines_zifferblatt)
        kleines_zifferblatt = bild("data/Clock/ziffernblatt_klein.png", "kleines_zifferblatt");
    notiz_widget.zeigen(loesung, jetzt(), dauer, kleines_zifferblatt);
    moveToTop(&notiz_widget);
}

void ZefMiniSpiel::ergebnisDialog(const std::string& titel, const std::string& text)
{
    // Under EndeDialogDannZurueck, OK also leaves the game; otherwise it only closes the dialog.
    GfwDialog* d = ende_art == EndeDialogDannZurueck
                       ? new ZefErgebnisDialog(titel, text)
                       : new GfwDialog(titel.c_str(), text.c_str(), zef_text(TXT_DIALOG_OK));
    d->setColor(gcn::Color(160, 160, 160, 255));
    // the game's own end words stand below the result board, which stays in sight
    if (tafel.isVisible()) {
        gcn::Window& w = d->getWindow();
        // a tall dialog lifts the board as far as the screen allows
        int zu_tief = tafel.getY() + tafel.getHeight() + 8 + w.getHeight() + 4 - getHeight();
        if (zu_tief > 0) tafel.setY(std::max(4, tafel.getY() - zu_tief));
        int unten = tafel.getY() + tafel.getHeight() + 8;
        w.setY(std::max(0, std::min(unten, getHeight() - w.getHeight() - 4)));
    }
    ggfw_game_loop->showDialog(d);
}

void ZefMiniSpiel::zurueck()
{
    // the result may show a few more frames until the switch; leave only once
    if (zurueck_gegangen) return;
    zurueck_gegangen = true;
    // The later frames of the result may call this again; only the first call returns to the
    // calling screen.
    ggfw_menu_handler.returnMenu();
}

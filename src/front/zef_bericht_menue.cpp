/*
 * Holds the report screen and the sum question that guards it. The question dialog opens the
 * report menu only after a right answer, and otherwise asks a new sum. Each time the report menu
 * comes to the top, it reloads the current player's history, rebuilds the report and fills four
 * paper pages with widgets it owns, showing one page at a time behind its tab. Tabs, number keys
 * and page keys switch pages. The export button writes the page and table files, then names the
 * paths in a dialog.
 */
#include "zef_bericht_menue.h"

#include "gfw_display.h"
#include "gfw_gameloop.h"
#include "gfw_platform.h"
#include "gfw_settings.h"
#include "gui/gfw_focus.h"
#include "zef_bericht_widget.h"
#include "zef_farben.h"
#include "zef_oberflaeche.h"
#include "zef_screens.h"
#include "zef_spieler.h"
#include "zef_texte.h"

#include <guichan/font.hpp>
#include <guichan/key.hpp>
#include <guichan/widgets/icon.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

const gcn::Color PAPIER(255, 244, 214);
const gcn::Color TINTE(42, 32, 53);
const gcn::Color BLASS(92, 80, 96);
const gcn::Color REITER_AKTIV(255, 210, 63);

const int RAND = 14;
const char* const POKAL = "data/bericht/pokal.png";
const char* const WELT = "data/bericht/welt.png";
// The top and height of every paper page; the hint line sits just below them.
const int PAPIER_Y = 96, PAPIER_H = 414;

int breite(const std::string& s, const gcn::Font* f = nullptr)
{
    // Measures with the display's default font unless another is given.
    return (f ? f : ggfw_display->getDefaultFont())->getWidth(s);
}

// A path as a person reads it: the home folder as "~".
std::string kurz(const std::string& pfad)
{
    // With HOME /h, only a path under "/h/" is shortened: /h/a becomes ~/a, while /ha stays as it
    // is.
    const char* home = std::getenv("HOME");
    std::string h = home ? home : "";
    if (!h.empty() && h.back() == '/') h.pop_back();
    if (!h.empty() && pfad.compare(0, h.size() + 1, h + "/") == 0) return "~" + pfad.substr(h.size());
    return pfad;
}

}   // namespace

// --- the question for grown-ups ---

uint32_t zef_erwachsenen_seed()
{
    // Mixes the performance counter with the millisecond clock, folding the high 32 bits into the
    // low ones.
    const uint64_t t = static_cast<uint64_t>(gfw_perf_counter()) ^ static_cast<uint64_t>(gfw_time_ms());
    return static_cast<uint32_t>(t ^ (t >> 32));
}

ZefErwachsenenDialog::ZefErwachsenenDialog(uint32_t seed)
    : GfwDialogBase(zef_text(TXT_BERICHT_FRAGE_TITEL), zef_text(TXT_DIALOG_OK), zef_text(TXT_DIALOG_ABBRECHEN)),
      zufall(seed)
{
    // The question is read-only text that cannot take the focus, so only the answer field does.
    box.setEditable(false);
    box.setFocusable(false);
    box.setOpaque(false);
    // Sums reach at most 89+89 = 178, so four bytes are plenty.
    feld.setMaxBytes(4);
    feld.setWidth(breite("00000") + 8);
    feld.setHeight(feld.getFont()->getHeight() + 4);
    feld.setBackgroundColor(gcn::Color(255, 255, 255));
    content.add(&box, 0, 0);
    content.add(&feld, 0, 0);
    neueFrage(TXT_BERICHT_FRAGE);
}

void ZefErwachsenenDialog::neueFrage(int text_nummer)
{
    // two numbers of two digits whose ones carry: more than a six-year-old adds in the head
    const int alt = a + b;
    // Each number is 27 to 89. A pair whose ones add to less than 10 is drawn again, as is a pair
    // with the previous sum, so a retry never asks for the same answer: 38 and 45 pass (8+5 = 13),
    // while 32 and 45 are redrawn.
    do {
        a = 27 + static_cast<int>(zufall.next() % 63);
        b = 27 + static_cast<int>(zufall.next() % 63);
    } while (a % 10 + b % 10 < 10 || a + b == alt);
    text = zef_text_mit(text_nummer, a, b);
    box.setText(text);
    box.setSize(box.getFont()->getWidth(box.getTextRow(0)) + 4, 0);
    int w = 0;
    for (unsigned r = 0; r < box.getNumberOfRows(); ++r)
        w = std::max(w, box.getFont()->getWidth(box.getTextRow(static_cast<int>(r))));
    // The box is sized to its widest row and to all rows' height, and the field is centred 8 below
    // it.
    box.setSize(w + 4, box.getFont()->getHeight() * static_cast<int>(box.getNumberOfRows()));
    feld.setText("");
    feld.setPosition((w + 4 - feld.getWidth()) / 2, box.getHeight() + 8);
    adjustLayout();
}

gcn::Widget* ZefErwachsenenDialog::getTopWidget()
{
    // the field can take the focus only once the dialog's GUI holds it
    if (!fokus_gesetzt && feld._getFocusHandler()) {
        feld.requestFocus();
        fokus_gesetzt = true;
    }
    return &window;
}

void ZefErwachsenenDialog::onButton1()
{
    const std::string& t = feld.getText();
    char* ende = nullptr;
    long antwort = std::strtol(t.c_str(), &ende, 10);
    // The whole text must be a number equal to the sum; an empty field or trailing characters
    // fail.
    if (!t.empty() && ende && *ende == '\0' && antwort == a + b) {
        ggfw_menu_handler.callMenu(ZEF_BERICHT);
        return;
    }
    // keepOpen stops this OK from closing the dialog, and a fresh sum replaces the missed one.
    keepOpen();
    neueFrage(TXT_BERICHT_FRAGE_NOCHMAL);
    if (feld._getFocusHandler()) feld.requestFocus();
}

// --- the report ---

BerichtMenue::BerichtMenue()
{
    const int W = ggfw_display->getWidth(), H = ggfw_display->getHeight();
    setDimension(gcn::Rectangle(0, 0, W, H));
    setBaseColor(ZEF_HIMBEERE);
    setOpaque(true);

    titel.setFont(ggfw_display->getMiddleFont());
    zef_auf_himbeere({&titel});
    add(&titel, RAND, 12);

    const int texte[SEITEN] = {TXT_BERICHT_SEITE_KOENNEN, TXT_BERICHT_SEITE_UEBEN, TXT_BERICHT_SEITE_ZEIT,
                               TXT_BERICHT_SEITE_SIEGE};
    int x = RAND;
    for (int s = 0; s < SEITEN; ++s) {
        zef_knopf(reiter[s], zef_text(texte[s]), this);
        add(&reiter[s], x, 52);
        x += reiter[s].getWidth() + 8;
        papier[s].setBaseColor(PAPIER);
        papier[s].setOpaque(true);
        papier[s].setFrameSize(2);
        // All pages share one size and place; seiteZeigen makes only one of them visible.
        papier[s].setSize(W - 2 * RAND - 4, PAPIER_H);
        add(&papier[s], RAND + 2, PAPIER_Y);
    }
    zef_knopf(zurueck, zef_text(TXT_ZURUECK), this);
    add(&zurueck, 20, 550);
    zef_knopf(export_knopf, zef_text(TXT_BERICHT_EXPORT), this);
    add(&export_knopf, W - export_knopf.getWidth() - 10, 550);

    // what the report could not show, on a line between the page and the buttons
    zef_auf_himbeere({&hinweis_label});
    add(&hinweis_label, RAND + 2, PAPIER_Y + PAPIER_H + 6);

    // missing pictures stop the game at once, not when the last page is built
    for (const char* p : {POKAL, WELT}) bild(p);
}

BerichtMenue::~BerichtMenue()
{
    // The pages release their child widgets before the members go.
    for (auto& c : papier) c.clear();
}

gcn::Image* BerichtMenue::bild(const char* pfad)
{
    // each picture is loaded once, however often the pages are built
    std::unique_ptr<gcn::Image>& b = bilder[pfad];
    // Loads the image the first time a path is asked for and returns that same image after that.
    if (!b) b.reset(zef_bild_laden(pfad, __FILE__));
    return b.get();
}

template <class W>
W* BerichtMenue::neu(gcn::Container& in, int x, int y)
{
    // inhalt owns every widget made here, and zeigen frees them all. The pages must let go of them
    // first.
    inhalt.emplace_back(new W);
    W* w = static_cast<W*>(inhalt.back().get());
    in.add(w, x, y);
    return w;
}

gcn::Label* BerichtMenue::label(gcn::Container& in, const std::string& text, int x, int y, gcn::Font* font)
{
    // Labels default to ink colour and are sized to their text.
    gcn::Label* l = neu<gcn::Label>(in, x, y);
    if (font) l->setFont(font);
    l->setCaption(text);
    l->adjustSize();
    l->setForegroundColor(TINTE);
    return l;
}

gcn::Widget* BerichtMenue::getTopWidget()
{
    // Every time the menu comes up, the report is rebuilt with the time of that moment.
    const int64_t jetzt = gfw_time_s();
    zeigen(zef_historie_laden(gzef_aktueller_spieler.name), jetzt);
    return this;
}

gcn::Widget* BerichtMenue::initialFocus() { return &reiter[aktuelle_seite]; }

void BerichtMenue::zeigen(const ZefHistorie& h, int64_t jetzt)
{
    historie = h;
    // The history is kept for export; one without a name takes the current player's name.
    if (historie.name.empty()) historie.name = gzef_aktueller_spieler.name;
    stand = jetzt;
    daten = ZefBericht::bauen(historie, jetzt);
    daten.name = historie.name;
    // The pages are cleared before inhalt frees the widgets, so no page keeps a pointer to a
    // deleted one.
    for (auto& c : papier) c.clear();
    inhalt.clear();

    titel.setCaption(zef_text_mit(TXT_BERICHT_TITEL, daten.name) + "   " + zef_datum_text(daten.heute));
    titel.adjustSize();
    seiteKoennen();
    seiteUeben();
    seiteZeit();
    seiteSiege();

    hinweis_text.clear();
    // The skipped readings note wins over the empty-report note.
    if (daten.bilanz.summe() > 0)
        hinweis_text = zef_text_mit(TXT_BERICHT_AUSGELASSEN, daten.bilanz.summe());
    else if (daten.leer())
        hinweis_text = zef_text(TXT_BERICHT_LEER);
    hinweis_label.setCaption(hinweis_text);
    hinweis_label.adjustSize();
    hinweis_label.setVisible(!hinweis_text.empty());
    // The page shown before stays shown after a rebuild.
    seiteZeigen(aktuelle_seite);
}

void BerichtMenue::seiteZeigen(int s)
{
    // Any page number is clamped into 0 to SEITEN-1.
    aktuelle_seite = std::clamp(s, 0, SEITEN - 1);
    for (int i = 0; i < SEITEN; ++i) {
        papier[i].setVisible(i == aktuelle_seite);
        // The shown page's tab is yellow, and the others keep the settings' button colour.
        reiter[i].setBaseColor(i == aktuelle_seite ? REITER_AKTIV : ggfw_settings.button_color);
    }
    // the ring stays on the page shown, however it was chosen
    if (reiter[aktuelle_seite]._getFocusHandler()) gfw_focus_on(reiter[aktuelle_seite]);
}

void BerichtMenue::seiteKoennen()
{
    gcn::Container& p = papier[KOENNEN];
    const int spalten_texte[] = {TXT_BERICHT_SPALTE_WOCHE, TXT_BERICHT_SPALTE_GESAMT, TXT_BERICHT_SPALTE_RICHTIG,
                                 TXT_BERICHT_SPALTE_ZEIT};
    // each column as wide as its widest text, the numbers right-aligned under their heading
    int name_b = breite(zef_text(TXT_BERICHT_SPALTE_FERTIGKEIT));
    for (const auto& z : daten.fertigkeiten) name_b = std::max(name_b, breite(zef_fertigkeit_text(z.fertigkeit)));
    int spalte_b[4];
    for (int c = 0; c < 4; ++c) spalte_b[c] = std::max(breite(zef_text(spalten_texte[c])), breite("100 %"));
    const int trend_b = std::max(breite(zef_text(TXT_BERICHT_SPALTE_TREND)), 130);
    int rest = p.getWidth() - 2 * RAND - name_b - trend_b;
    for (int b : spalte_b) rest -= b;
    // The width left over is shared among the five gaps, at least 10 each.
    const int abstand = std::max(10, rest / 5);

    int x[6];
    x[0] = RAND;
    x[1] = x[0] + name_b + abstand;
    // x[c+1] starts value column c, which follows the one before it plus a gap.
    for (int c = 1; c < 5; ++c) x[c + 1] = x[c] + spalte_b[c - 1] + abstand;
    const int zeile_h = 37, y0 = 8;
    label(p, zef_text(TXT_BERICHT_SPALTE_FERTIGKEIT), x[0], y0)->setForegroundColor(BLASS);
    for (int c = 0; c < 4; ++c) {
        gcn::Label* l = label(p, zef_text(spalten_texte[c]), 0, y0);
        // Headings and values end at the same right edge, column start plus column width.
        l->setX(x[c + 1] + spalte_b[c] - l->getWidth());
        l->setForegroundColor(BLASS);
    }
    label(p, zef_text(TXT_BERICHT_SPALTE_TREND), x[5], y0)->setForegroundColor(BLASS);

    // Rows are 37 high, starting 34 below the headings.
    int y = y0 + 34;
    for (const ZefFertigkeitZeile& z : daten.fertigkeiten) {
        gcn::Label* name = label(p, zef_fertigkeit_text(z.fertigkeit), x[0], y + 6);
        if (z.gesamt == 0) {
            label(p, zef_text(TXT_BERICHT_NOCH_NICHT), x[1], y + 6)->setForegroundColor(BLASS);
            name->setForegroundColor(BLASS);
            y += zeile_h;
            continue;
        }
        const std::string werte[4] = {std::to_string(z.woche), std::to_string(z.gesamt),
                                      zef_text_mit(TXT_BERICHT_PROZENT, z.prozent()),
                                      z.median_ms >= 0 ? zef_sekunden_text(z.median_ms) : std::string("-")};
        for (int c = 0; c < 4; ++c) {
            gcn::Label* l = label(p, werte[c], 0, y + 6);
            l->setX(x[c + 1] + spalte_b[c] - l->getWidth());
        }
        ZefTrendWidget* t = neu<ZefTrendWidget>(p, x[5], y + 4);
        t->setSize(trend_b, zeile_h - 8);
        // The trend array is passed as a vector, -1 marking a week without tasks.
        t->setWerte(std::vector<int>(z.trend.begin(), z.trend.end()));
        y += zeile_h;
    }
    label(p, zef_text(TXT_BERICHT_TREND_ERKLAERT), RAND, y + 2)->setForegroundColor(BLASS);
}

void BerichtMenue::seiteUeben()
{
    gcn::Container& p = papier[UEBEN];
    int y = 8;
    label(p, zef_text(TXT_BERICHT_VERPASST), RAND, y)->setForegroundColor(BLASS);
    y += 32;
    if (daten.verpasst.empty()) {
        label(p, zef_text(TXT_BERICHT_NICHTS_VERPASST), RAND, y);
        y += 40;
    } else {
        // two columns of five: the fact, its last tries, how often it went wrong
        const int spalte = (p.getWidth() - 2 * RAND) / 2;
        int aufgabe_b = 0;
        for (const ZefVerpasst& v : daten.verpasst) aufgabe_b = std::max(aufgabe_b, breite(v.aufgabe));
        // The marks start after the widest fact, but never so far right that five marks and the
        // count no longer fit the column.
        const int marken_x = std::min(aufgabe_b + 14, spalte - 5 * (ZefVersucheWidget::ZEICHEN + 4) - 110);
        for (size_t i = 0; i < daten.verpasst.size(); ++i) {
            const ZefVerpasst& v = daten.verpasst[i];
            const int x = RAND + static_cast<int>(i / 5) * spalte, zy = y + static_cast<int>(i % 5) * 30;
            label(p, v.aufgabe, x, zy);
            ZefVersucheWidget* m = neu<ZefVersucheWidget>(p, x + marken_x, zy + 2);
            m->setVersuche(v.versuche);
            label(p, zef_text_mit(TXT_BERICHT_FEHLER, v.fehler),
                  x + marken_x + 5 * (ZefVersucheWidget::ZEICHEN + 4) + 10, zy)
                ->setForegroundColor(BLASS);
        }
        // The list takes the height of at most five rows.
        y += static_cast<int>(std::min<size_t>(daten.verpasst.size(), 5)) * 30 + 2;
        label(p, zef_text(TXT_BERICHT_VERSUCHE), RAND, y)->setForegroundColor(BLASS);
        y += 44;
    }
    label(p, zef_text(TXT_BERICHT_RUHT), RAND, y)->setForegroundColor(BLASS);
    y += 32;
    if (daten.vernachlaessigt.empty()) {
        label(p, zef_text(TXT_BERICHT_NICHTS_RUHT), RAND, y);
        return;
    }
    // three columns of three hold every skill
    const int spalte = (p.getWidth() - 2 * RAND) / 3;
    for (size_t i = 0; i < daten.vernachlaessigt.size(); ++i) {
        const ZefFertigkeit f = daten.vernachlaessigt[i];
        // Skill i goes to column i%3 and row i/3, each row 46 high.
        const int x = RAND + static_cast<int>(i % 3) * spalte, zy = y + static_cast<int>(i / 3) * 46;
        label(p, zef_fertigkeit_text(f), x, zy);
        label(p, zef_text_mit(TXT_BERICHT_ZULETZT, zef_datum_text(daten.fertigkeiten[static_cast<int>(f)].letzter_tag)),
              x, zy + 22)
            ->setForegroundColor(BLASS);
    }
}

void BerichtMenue::seiteZeit()
{
    gcn::Container& p = papier[ZEIT];
    label(p, zef_text(TXT_BERICHT_MINUTEN), RAND, 8)->setForegroundColor(BLASS);
    int summe = 0;
    for (int m : daten.minuten) summe += m;
    // Room on the left for a three-digit scale label.
    const int links = RAND + breite("000") + 10;
    ZefBalkenWidget* b = neu<ZefBalkenWidget>(p, links, 56);
    b->setSize(p.getWidth() - links - RAND - 10, 280);
    // The bar widget gets the same minimum scale of 10 minutes as the page.
    b->setWerte(std::vector<int>(daten.minuten.begin(), daten.minuten.end()), 10);
    // the scale at the top and the bottom of the bars
    gcn::Label* oben = label(p, std::to_string(b->skala()), 0, b->getY() - 10);
    oben->setX(links - 8 - oben->getWidth());
    gcn::Label* null = label(p, "0", 0, b->getY() + b->getHeight() - 14);
    null->setX(links - 8 - null->getWidth());
    // a date under every seventh day, counted back from today
    for (int i = ZEF_MINUTEN_TAGE - 1; i >= 0; i -= 7) {
        const int tag = daten.heute - (ZEF_MINUTEN_TAGE - 1 - i);
        const std::string t = i == ZEF_MINUTEN_TAGE - 1 ? std::string(zef_text(TXT_BERICHT_HEUTE))
                                                        : std::to_string(std::atoi(zef_datum(tag).c_str() + 8));
        gcn::Label* l = label(p, t, 0, b->getY() + b->getHeight() + 4);
        l->setX(std::min(p.getWidth() - RAND - l->getWidth(), links + b->mitte(i) - l->getWidth() / 2));
    }
    label(p, zef_text_mit(TXT_BERICHT_MINUTEN_SUMME, summe), RAND, b->getY() + b->getHeight() + 40);
}

void BerichtMenue::seiteSiege()
{
    gcn::Container& p = papier[SIEGE];
    int y = 10;
    if (daten.welten() == 0) {
        label(p, zef_text(TXT_BERICHT_KEINE_WELT), RAND, y + 8);
    } else {
        gcn::Image* welt = bild(WELT);
        // At most 10 globes here, with the count in full beside them.
        const int zeigen = std::min(daten.welten(), 10);
        int x = RAND;
        for (int i = 0; i < zeigen; ++i) {
            gcn::Icon* icon = neu<gcn::Icon>(p, x, y);
            icon->setImage(welt);
            icon->setSize(welt->getWidth(), welt->getHeight());
            x += welt->getWidth() + 4;
        }
        label(p, zef_text_mit(TXT_BERICHT_WELTEN, daten.welten()), x + 10, y);
        label(p, zef_text_mit(TXT_BERICHT_ZULETZT, zef_datum_text(daten.welten_tage.back())), x + 10, y + 22)
            ->setForegroundColor(BLASS);
    }
    y += 50;
    label(p, zef_text(TXT_BERICHT_SIEGE), RAND, y)->setForegroundColor(BLASS);
    y += 28;
    if (daten.spiele.empty()) {
        label(p, zef_text(TXT_BERICHT_KEINE_SPIELE), RAND, y);
        return;
    }
    // two columns: the game as the map shows it, a cup when it was won, its name and score
    gcn::Image* pokal = bild(POKAL);
    const int spalte = (p.getWidth() - 2 * RAND) / 2, zeile = 46;
    // At most 14 games, two to a row, in order of play count.
    for (size_t i = 0; i < daten.spiele.size() && i < 14; ++i) {
        const ZefSpielZeile& s = daten.spiele[i];
        const int x = RAND + static_cast<int>(i % 2) * spalte, zy = y + static_cast<int>(i / 2) * zeile;
        if (const char* pfad = zef_spiel_bild(s.spiel)) {
            gcn::Image* b = bild(pfad);
            // the wide chest and the big snake are shown as high as the monsters
            gcn::Icon* icon = neu<gcn::Icon>(p, x + (60 - std::min(60, b->getWidth())) / 2,
                                             zy + (zeile - std::min(zeile - 2, b->getHeight())) / 2);
            icon->setImage(b);
            // The icon is capped at 60 wide and 44 high and centred in that box.
            icon->setSize(std::min(60, b->getWidth()), std::min(zeile - 2, b->getHeight()));
        }
        if (s.gewonnen > 0) {
            gcn::Icon* c = neu<gcn::Icon>(p, x + 64, zy + (zeile - pokal->getHeight()) / 2);
            c->setImage(pokal);
            c->setSize(pokal->getWidth(), pokal->getHeight());
        }
        label(p, zef_spiel_name(s.spiel), x + 100, zy + 2);
        label(p, zef_text_mit(TXT_BERICHT_SIEGE_ZEILE, s.gewonnen, s.gespielt), x + 100, zy + 22)
            ->setForegroundColor(BLASS);
    }
}

gcn::PressButton& BerichtMenue::knopf(const std::string& was)
{
    // "export" and "seite0" to "seite3" pick their buttons; any other name gives the back button.
    if (was == "export") return export_knopf;
    for (int s = 0; s < SEITEN; ++s)
        if (was == "seite" + std::to_string(s)) return reiter[s];
    return zurueck;
}

void BerichtMenue::keyPressed(gcn::KeyEvent& event)
{
    if (event.isConsumed()) return;
    const int key = event.getKey().getValue();
    // Escape acts as the back button.
    if (key == gcn::Key::ESCAPE) {
        zurueck.pressIfEnabled();
        event.consume();
        return;
    }
    // Keys 1 to 4 jump straight to a page.
    if (key >= '1' && key < '1' + SEITEN) {
        seiteZeigen(key - '1');
        event.consume();
        return;
    }
    if (key == gcn::Key::PAGE_DOWN || key == gcn::Key::PAGE_UP) {
        // Page keys wrap around: PAGE_UP on page 0 gives (0+3)%4 = 3.
        seiteZeigen((aktuelle_seite + (key == gcn::Key::PAGE_DOWN ? 1 : SEITEN - 1)) % SEITEN);
        event.consume();
        return;
    }
    GfwSubMenuIfc::keyPressed(event);
}

void BerichtMenue::action(const gcn::ActionEvent& event)
{
    gcn::Widget* q = event.getSource();
    for (int s = 0; s < SEITEN; ++s)
        if (q == &reiter[s]) seiteZeigen(s);
    // A tab switches the page; the back button returns to the previous menu.
    if (q == &zurueck)
        ggfw_menu_handler.returnMenu();
    else if (q == &export_knopf)
        exportieren();
}

void BerichtMenue::exportieren()
{
    // A folder set in export_ordner takes the place of the documents folder.
    const std::string ordner = export_ordner.empty() ? zef_dokumente_ordner() : export_ordner;
    // stand, the time of the last build, names the files and dates the page, so both match what
    // was shown.
    letzter_export = zef_bericht_exportieren(historie, daten, ordner, stand);
    GfwDialog* d;
    if (letzter_export.ok) {
        char buf[2048];
        // The dialog shows both paths with the home folder as "~".
        snprintf(buf, sizeof buf, zef_text(TXT_BERICHT_GESPEICHERT), kurz(letzter_export.html).c_str(),
                 kurz(letzter_export.csv).c_str());
        d = new GfwDialog("", buf, zef_text(TXT_DIALOG_OK));
    } else {
        d = new GfwDialog("", zef_text(TXT_BERICHT_NICHT_GESPEICHERT), zef_text(TXT_DIALOG_OK));
    }
    d->setColor(gcn::Color(160, 160, 160, 255));
    // The same grey dialog shows either outcome.
    ggfw_game_loop->showDialog(d);
}

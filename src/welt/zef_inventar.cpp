/*
 * Builds the inventory screen around the current player. It shows the figure with armour overlays,
 * counter badges and quest medals, a column of goods with potion-selling buttons, the two bonus
 * games' buttons, the best-three lists, and a debug test bar. The constructor loads every picture
 * through bild, which keeps them for the destructor, and lays everything out once. auffrischen
 * copies the player's values into captions, pictures, visibility and enabled states, and runs
 * again each time getTopWidget is called. action handles the buttons: selling potions for gold and
 * saving, starting bonus games, showing rules, best threes and numbered texts, and opening test
 * screens, at debug level 3 or above after a seed dialog. The free helpers pick and format the
 * best three, parse bounded integers and pay the bonus price.
 */
#include "zef_inventar.h"
#include "zef_oberflaeche.h"

#include "gfw_display.h"
#include "gfw_error.h"
#include "gfw_gameloop.h"
#include "gfw_random.h"
#include "gfw_settings.h"
#include "gfw_strings.h"
#include "gui/gfw_focus.h"
#include "zef_farben.h"
#include "zef_klang.h"
#include "zef_screens.h"
#include "zef_spiele.h"
#include "zef_spieler.h"
#include "zef_texte.h"

#include <guichan/exception.hpp>
#include <guichan/font.hpp>
#include <guichan/graphics.hpp>
#include <guichan/key.hpp>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdint>
#include <cstdlib>

namespace {

const int FIGUR_X = 80, FIGUR_Y = 100;

std::string formatiert(const char* format, int wert)
{
    char text[32];
    // A 32-byte buffer is enough for one formatted int; snprintf truncates anything longer.
    snprintf(text, sizeof text, format, wert);
    return text;
}

void meldung(const std::string& titel, const std::string& text)
{
    // The dialog is created with new and handed to the game loop.
    ggfw_game_loop->showDialog(new GfwDialog(titel.c_str(), text.c_str(), zef_text(TXT_DIALOG_OK)));
}

}

// Clears the three slots of the given row, then fills them with the first three positive records
// in the map's key order. Each later record replaces the smallest slot when it is equal or larger,
// and a final stable sort puts them in descending order. Example: 5, 3 and 8 fill the slots, and a
// fourth 3 replaces the first 3, giving 8, 5, 3.
void top_drei_waehlen(const std::map<std::string, Spieler>& alle, int Spieler::*rekord, Feld2D<TopDreiEintrag>& tabelle,
                      int zeile)
{
    for (int i = 0; i < 3; ++i) tabelle(i, zeile) = TopDreiEintrag();
    int gefuellt = 0;
    for (const auto& kv : alle) {
        int wert = kv.second.*rekord;
        // Zero and negative records never enter, so with fewer than three players holding records
        // some slots keep their default entry.
        if (wert <= 0) continue;
        if (gefuellt < 3) {
            tabelle(gefuellt++, zeile) = {kv.second.name, wert};
            continue;
        }
        int kleinste = 0;
        // kleinste is the first slot holding the minimum value.
        for (int i = 1; i < 3; ++i)
            if (tabelle(i, zeile).wert < tabelle(kleinste, zeile).wert) kleinste = i;
        // an equal value replaces: the later profile takes the place
        if (wert >= tabelle(kleinste, zeile).wert) tabelle(kleinste, zeile) = {kv.second.name, wert};
    }
    TopDreiEintrag reihe[3] = {tabelle(0, zeile), tabelle(1, zeile), tabelle(2, zeile)};
    // A stable sort keeps equal values in slot order.
    std::stable_sort(reihe, reihe + 3, [](const TopDreiEintrag& a, const TopDreiEintrag& b) { return a.wert > b.wert; });
    for (int i = 0; i < 3; ++i) tabelle(i, zeile) = reihe[i];
}

std::string top_drei_text(const Feld2D<TopDreiEintrag>& tabelle, int zeile)
{
    std::string text;
    for (int i = 0; i < 3; ++i) {
        const TopDreiEintrag& e = tabelle(i, zeile);
        if (e.wert <= 0) continue;
        const char* format = zef_text_fuer(TXT_INV_TOP_ZEILE, e.wert);
        // A first call with no buffer measures the line, and a negative result skips the entry.
        // The format is chosen for the value and takes the value first, then the name.
        int n = snprintf(nullptr, 0, format, e.wert, e.name.c_str());
        if (n < 0) continue;
        // The extra byte holds the NUL that snprintf writes; resize drops it again.
        std::string zeile_text(static_cast<size_t>(n) + 1, '\0');
        snprintf(&zeile_text[0], zeile_text.size(), format, e.wert, e.name.c_str());
        zeile_text.resize(static_cast<size_t>(n));
        text += zeile_text;
    }
    return text;
}

bool zef_bonus_bezahlen()
{
    Spieler& s = gzef_aktueller_spieler;
    // Without enough gold, nothing changes and nothing is saved.
    if (s.gold < ZEF_BONUS_PREIS) return false;
    s.gold -= ZEF_BONUS_PREIS;
    // The payment is saved at once.
    spieler_speichern();
    return true;
}

// Trims spaces only, then accepts an optional sign followed by 1 to 18 digits within [min_wert,
// max_wert]. For example, " -42 " gives -42. On false, wert is left untouched.
bool zef_zahl_lesen(const std::string& text, long long min_wert, long long max_wert, long long& wert)
{
    size_t a = text.find_first_not_of(' ');
    size_t e = text.find_last_not_of(' ');
    // Empty or all-blank text is rejected.
    if (a == std::string::npos) return false;
    std::string kern = text.substr(a, e - a + 1);
    size_t ziffern_ab = (kern[0] == '-' || kern[0] == '+') ? 1 : 0;
    // more digits than any long long holds would overflow strtoll silently
    if (kern.size() == ziffern_ab || kern.size() - ziffern_ab > 18) return false;
    for (size_t i = ziffern_ab; i < kern.size(); ++i)
        if (!isdigit(static_cast<unsigned char>(kern[i]))) return false;
    long long w = strtoll(kern.c_str(), nullptr, 10);
    if (w < min_wert || w > max_wert) return false;
    wert = w;
    return true;
}

ZefSeedDialog::ZefSeedDialog(int ziel) : GfwDialogBase("Neue Seed", "Weiter", "Cancel"), ziel_screen(ziel)
{
    // Eleven bytes fit -2147483648 (sign plus ten digits) as well as 4294967295.
    feld.setMaxBytes(11);
    feld.setText("");
    // The field is wide enough for ten digits, plus 8 pixels.
    feld.setWidth(feld.getFont()->getWidth("0000000000") + 8);
    feld.setHeight(feld.getFont()->getHeight() + 4);
    content.add(&feld, 0, 0);
    adjustLayout();
}

gcn::Widget* ZefSeedDialog::getTopWidget()
{
    // the field can take the focus only once the dialog's GUI holds it
    if (!fokus_gesetzt && feld._getFocusHandler()) {
        feld.requestFocus();
        fokus_gesetzt = true;
    }
    return &window;
}

void ZefSeedDialog::onButton1()
{
    long long seed = 0;
    // a seed is 32 bits; negative numbers wrap as the generator's unsigned type does
    if (!zef_zahl_lesen(feld.getText(), INT_MIN, UINT32_MAX, seed)) {
        feld.setText("");
        if (feld._getFocusHandler()) feld.requestFocus();
        // A bad entry empties the field, returns focus to it, and keeps the dialog open.
        keepOpen();
        return;
    }
    ggfw_random.seed_mt(static_cast<uint32_t>(seed));
    gfw_debug(1, 4, "seed %u", static_cast<unsigned>(static_cast<uint32_t>(seed)));
    // Only a valid seed opens the target screen, after seeding the generator.
    ggfw_menu_handler.callMenu(ziel_screen);
}

void ZaehlerLabel::draw(gcn::Graphics* graphics)
{
    const std::string& text = getCaption();
    size_t a = text.find_first_not_of(' ');
    if (a != std::string::npos) {
        // The box starts where the leading blanks end, so it wraps only the digits with a 3-pixel
        // margin; an all-blank or empty caption gets no box.
        int x = getFont()->getWidth(text.substr(0, a));
        int w = getFont()->getWidth(text.substr(a));
        graphics->setColor(gcn::Color(255, 250, 225, 215));
        graphics->fillRectangle(gcn::Rectangle(x - 3, 2, w + 6, getHeight() - 3));
        graphics->setColor(gcn::Color(42, 32, 53));
        graphics->drawRectangle(gcn::Rectangle(x - 3, 2, w + 6, getHeight() - 3));
    }
    gcn::Label::draw(graphics);
}

gcn::Image* InventarMenue::bild(const char* pfad, const char* member)
{
    // Every picture is kept in bilder and deleted in the destructor.
    bilder.push_back(zef_bild_laden(pfad, __FILE__, member));
    return bilder.back();
}

void InventarMenue::knopfBauen(gcn::PressButton& b, const std::string& text) { zef_knopf(b, text, this); }

InventarMenue::InventarMenue() : top_drei(3, 3)
{
    const int W = ggfw_display->getWidth(), H = ggfw_display->getHeight();
    setDimension(gcn::Rectangle(0, 0, W, H));
    setBaseColor(ZEF_HIMBEERE);
    setOpaque(true);

    gcn::Image* minime = bild("data/minime.png", "p_minime_image");
    minime_icon.setImage(minime);
    minime_icon.setSize(minime->getWidth(), minime->getHeight());
    add(&minime_icon, 100, 50);
    zef_auf_himbeere({&name_label});
    add(&name_label, 100 + minime->getWidth() + 5, 50);

    p_maxime_image = bild("data/maxime_nackt.png", "p_maxime_image");
    figur_icon.setImage(p_maxime_image);
    figur_icon.setSize(p_maxime_image->getWidth(), p_maxime_image->getHeight());
    add(&figur_icon, FIGUR_X, FIGUR_Y);

    // drawn in this order: the sword lies over the breastplate, the gloves close over the sword
    struct OverlayBild {
        const char* normal;
        const char* normal_member;
        const char* gold;
        const char* gold_member;
    };
    const OverlayBild overlay_bilder[TEILE] = {
        {"data/maxi_beinsch.png", "p_maxi_beinsch_image", nullptr, nullptr},
        {"data/schuh_maxi.png", "p_schuh_image", "data/schuh_gold.png", "p_goldschuh_image"},
        {"data/ruestung.png", "p_maxi_ruestung_image", "data/ruestung_gold.png", "p_maxi_ruestung_gold_image"},
        {"data/maxi_schwert.png", "p_maxi_schwert_image", "data/maxi_schwert_gold.png", "p_maxi_schwert_gold_image"},
        {"data/maxi_handschuh.png", "p_maxi_handschuh_image", "data/maxi_handschuh_gold.png",
         "p_maxi_handschuh_gold_image"},
        {"data/helm_max.png", "p_helm_image", "data/goldhelm_max.png", "p_goldhelm_image"},
    };
    for (int t = 0; t < TEILE; ++t) {
        bild_normal[t] = bild(overlay_bilder[t].normal, overlay_bilder[t].normal_member);
        // The greaves have no gold picture, so their gold slot stays null and they never turn
        // gold.
        bild_gold[t] = overlay_bilder[t].gold ? bild(overlay_bilder[t].gold, overlay_bilder[t].gold_member) : nullptr;
        overlays[t].setImage(bild_normal[t]);
        // The overlay is sized by its normal picture; auffrischen later swaps in the gold one
        // without resizing.
        overlays[t].setSize(bild_normal[t]->getWidth(), bild_normal[t]->getHeight());
        overlays[t].setVisible(false);
        add(&overlays[t], FIGUR_X, FIGUR_Y);
    }

    const char* orden_bilder[7] = {"data/Quest/keks_orden.png",    "data/Quest/algo_orden.png",
                                   "data/Quest/anna_orden.png",    "data/Quest/drachen_orden.png",
                                   "data/Quest/gral_orden.png",    "data/Quest/sinus_orden.png",
                                   "data/Quest/tiefbart_orden.png"};
    const int orden_pos[7][2] = {{120, 250}, {115, 155}, {162, 230}, {160, 320}, {120, 283}, {140, 283}, {146, 95}};
    for (int q = 0; q < 7; ++q) {
        gcn::Image* b = bild(orden_bilder[q], "p_orden_image");
        orden_icons[q].setImage(b);
        orden_icons[q].setSize(b->getWidth(), b->getHeight());
        orden_icons[q].setVisible(false);
        add(&orden_icons[q], orden_pos[q][0], orden_pos[q][1]);
    }

    // the counters stand in badges beside the figure, each with a small picture of its piece:
    // on the figure they covered its face and belly
    const char* plakette_bilder[TEILE] = {"data/mini_beinschienen.png", "data/schuh.png", "data/mini_ruestung.png",
                                          "data/waffe_1.png", "data/handschuh.png", "data/helm.png"};
    for (int t = 0; t < TEILE; ++t) {
        gcn::Image* b = bild(plakette_bilder[t], "p_plakette_image");
        plakette_icons[t].setImage(b);
        plakette_icons[t].setSize(b->getWidth(), b->getHeight());
        plakette_icons[t].setVisible(false);
        add(&plakette_icons[t]);
        // The helmet's counter is one character wider than the others; captions are set now so
        // that plaketteSetzen has sizes to work with.
        zaehler_labels[t].setCaption(formatiert(t == HELM ? "%5d" : "%4d", 0));
        zaehler_labels[t].adjustSize();
        zaehler_labels[t].setVisible(false);
        add(&zaehler_labels[t]);
    }

    // the right column
    knopfBauen(heil_verkaufen, zef_text(TXT_INV_VERKAUFEN));
    knopfBauen(verz_verkaufen, zef_text(TXT_INV_VERKAUFEN));
    knopfBauen(seil_top, zef_text(TXT_INV_SEIL_TOP));
    p_amulett_silber = bild("data/amulett_silber.png", "p_amulett_image");
    p_amulett_gold = bild("data/amulett_gold.png", "p_amulett_gold_image");
    gcn::Image* zeilen_bilder[ZEILEN] = {
        bild("data/gold.png", "p_gold_image"),
        bild("data/heiltrank.png", "p_heiltrank_image"),
        bild("data/verzoegertrank.png", "p_verzoegertrank_image"),
        bild("data/ring_1.png", "p_ring_image"),
        bild("data/armreif.png", "p_armreif_image"),
        p_amulett_silber,
        bild("data/mini_schlange.png", "p_mini_schlange"),
    };
    gcn::PressButton* zeilen_knopf[ZEILEN] = {nullptr, &heil_verkaufen, &verz_verkaufen, nullptr, nullptr, nullptr, nullptr};
    // pictures are 30 or 40 pixels wide: centred in one column, the numbers line up
    int spalte = 0;
    // The widest picture sets the column width, and each picture is centred within it.
    for (gcn::Image* b : zeilen_bilder) spalte = std::max(spalte, b->getWidth());
    // each picture has its name after the number; the buttons line up after the longest name
    int namen_breite = 0;
    for (int z = 0; z < ZEILEN; ++z) {
        // Name text ids are consecutive from TXT_INV_NAME_GOLD, in the same order as
        // zeilen_bilder.
        namen[z].setCaption(zef_text(TXT_INV_NAME_GOLD + z));
        namen[z].adjustSize();
        zef_auf_himbeere({&namen[z]});
        namen_breite = std::max(namen_breite, namen[z].getWidth());
    }
    int y = 50;
    for (int z = 0; z < ZEILEN; ++z) {
        gcn::Image* b = zeilen_bilder[z];
        zeilen_icons[z].setImage(b);
        zeilen_icons[z].setSize(b->getWidth(), b->getHeight());
        // Sized for five digits, so the names placed after the numbers leave room for any value up
        // to 99999.
        werte[z].setCaption(formatiert("%5d", 99999));
        werte[z].adjustSize();
        zef_auf_himbeere({&werte[z]});
        // rows keep apart by the taller of picture and label, so the 40-pixel pictures never overlap
        int hoehe = std::max(b->getHeight(), werte[z].getHeight());
        add(&zeilen_icons[z], 400 + (spalte - b->getWidth()) / 2, y + (hoehe - b->getHeight()) / 2);
        add(&werte[z], 400 + spalte + 10, y + (hoehe - werte[z].getHeight()) / 2);
        int namen_x = werte[z].getX() + werte[z].getWidth() + 8;
        add(&namen[z], namen_x, werte[z].getY());
        // Only the two potion rows have a sell button.
        if (gcn::PressButton* k = zeilen_knopf[z]) add(k, namen_x + namen_breite + 10, y + (hoehe - k->getHeight()) / 2);
        y += hoehe + 10;
    }
    // The sell buttons stand at one of these two x positions; testLeisteAuffrischen chooses
    // between them.
    knopf_x_mit_namen = namen[0].getX() + namen_breite + 10;
    knopf_x_ohne_namen = namen[0].getX() + 2;

    // back and the two bonus-game columns
    knopfBauen(zurueck, zef_text(TXT_ZURUECK_SPIEL));
    add(&zurueck, 20, 550);
    knopfBauen(juwel_regeln, zef_text(TXT_INV_JUWEL_REGELN_TITEL));
    knopfBauen(juwel_top, zef_text(TXT_INV_JUWEL_TOP));
    knopfBauen(juwel_spielen, zef_text(TXT_INV_JUWEL_SPIELEN));
    knopfBauen(bubble_regeln, zef_text(TXT_INV_BUBBLE_REGELN_TITEL));
    knopfBauen(bubble_top, zef_text(TXT_INV_BUBBLE_TOP));
    knopfBauen(bubble_spielen, zef_text(TXT_INV_BUBBLE_SPIELEN));
    int spalten_y = 574 - 3 * zurueck.getHeight();
    int x = zurueck.getX() + zurueck.getWidth() + 5;
    // Each column stacks rules, best three and play from top to bottom; the next column starts 10
    // pixels to the right.
    for (gcn::ButtonVBar* spalte : {&juwel_spalte, &bubble_spalte}) {
        spalte->setSpacing(5, 0);
        bool juwel = spalte == &juwel_spalte;
        spalte->add(juwel ? &juwel_regeln : &bubble_regeln);
        spalte->add(juwel ? &juwel_top : &bubble_top);
        spalte->add(juwel ? &juwel_spielen : &bubble_spielen);
        spalte->adjustLayout(0);
        add(spalte, x, spalten_y);
        x += spalte->getWidth() + 10;
    }
    // the rope's best three stand with the other best threes, not in a row of the counters
    seil_top.setWidth(std::max(seil_top.getWidth(), bubble_top.getWidth()));
    // Aligned with the row of the best-three buttons inside the columns.
    add(&seil_top, x, spalten_y + bubble_top.getY());

    // the test bar of debug mode
    test_leiste.setSpacing(3, 0);
    for (const ZefSpiel& spiel : ZEF_SPIELE_TABELLE) {
        if (!spiel.test) continue;
        test_knoepfe.push_back(std::make_unique<gcn::PressButton>());
        // test_ziele runs in step with test_knoepfe: index k of one belongs to index k of the
        // other.
        test_ziele.push_back(spiel.screen);
        knopfBauen(*test_knoepfe.back(), spiel.test);
        test_leiste.add(test_knoepfe.back().get());
    }
    // The same eleven bytes as the seed field.
    text_eingabe.setMaxBytes(11);
    test_leiste.add(&text_eingabe);
    knopfBauen(text_knopf, "test_text");
    test_leiste.add(&text_knopf);
    add(&test_leiste);
    (void)H;
    // The first refresh fills every caption and visibility before the screen is first shown.
    auffrischen();
}

InventarMenue::~InventarMenue()
{
    // Frees every picture loaded through bild.
    for (gcn::Image* b : bilder) delete b;
}

gcn::PressButton& InventarMenue::knopf(const std::string& name)
{
    // Maps names to member pointers, built once and shared by all instances.
    static const std::map<std::string, gcn::PressButton InventarMenue::*> knoepfe = {
        {"zurueck", &InventarMenue::zurueck},           {"heil_verkaufen", &InventarMenue::heil_verkaufen},
        {"verz_verkaufen", &InventarMenue::verz_verkaufen}, {"seil_top", &InventarMenue::seil_top},
        {"juwel_regeln", &InventarMenue::juwel_regeln}, {"juwel_top", &InventarMenue::juwel_top},
        {"juwel_spielen", &InventarMenue::juwel_spielen}, {"bubble_regeln", &InventarMenue::bubble_regeln},
        {"bubble_top", &InventarMenue::bubble_top},     {"bubble_spielen", &InventarMenue::bubble_spielen},
        {"test_text", &InventarMenue::text_knopf},
    };
    auto it = knoepfe.find(name);
    if (it != knoepfe.end()) return this->*(it->second);
    for (auto& k : test_knoepfe)
        if (name == k->getCaption()) return *k;
    // An unknown name is an assertion failure.
    gfw_assert_fail(__FILE__, __LINE__, "knopf(name)");
}

void InventarMenue::testLeisteAuffrischen()
{
    int stufe = ggfw_settings.debug_enable;
    // Debug level 1 shows the text input; level 2 and up also shows the game test buttons.
    for (auto& k : test_knoepfe) k->setVisible(stufe > 1);
    text_eingabe.setVisible(stufe > 0);
    text_knopf.setVisible(stufe > 0);
    test_leiste.setVisible(stufe > 0);
    test_leiste.adjustLayout(1);
    // The test bar sits in the top right corner with a 10-pixel margin.
    test_leiste.setPosition(getWidth() - 10 - test_leiste.getWidth(), 10);

    // the developers' test bar would cover the shop's buttons: the names give way to them
    bool namen_zeigen = true;
    for (gcn::PressButton* k : {&heil_verkaufen, &verz_verkaufen}) {
        // This is where the button would stand with the names shown.
        gcn::Rectangle r(knopf_x_mit_namen, k->getY(), k->getWidth(), k->getHeight());
        if (test_leiste.isVisible() && r.isIntersecting(test_leiste.getDimension())) namen_zeigen = false;
    }
    // If either button would overlap the test bar, all names are hidden and both buttons move
    // left.
    for (auto& n : namen) n.setVisible(namen_zeigen);
    for (gcn::PressButton* k : {&heil_verkaufen, &verz_verkaufen})
        k->setX(namen_zeigen ? knopf_x_mit_namen : knopf_x_ohne_namen);
}

void InventarMenue::plaketteSetzen(int t)
{
    // one column right of the figure, from head to foot, each piece in a slot of its own so
    // that a badge never moves when another one appears
    const int reihe[TEILE] = {4, 5, 1, 3, 2, 0};   // greaves, shoes, breastplate, sword, gloves, helmet
    // x is 270. Slot 0, the helmet, starts at y 105 and slot 4, the greaves, at 305; each slot is
    // 40 high and the icon and counter are centred in it.
    const int x = FIGUR_X + 190, y = FIGUR_Y + 5 + 50 * reihe[t];
    gcn::Icon& icon = plakette_icons[t];
    ZaehlerLabel& zahl = zaehler_labels[t];
    const std::string& text = zahl.getCaption();
    // the digits start after the leading blanks of the counter's format
    int blanks = zahl.getFont()->getWidth(text.substr(0, text.find_first_not_of(' ')));
    icon.setPosition(x, y + (40 - icon.getHeight()) / 2);
    // Subtracting the width of the blanks makes the digits start 48 pixels right of the slot for
    // any padding.
    zahl.setPosition(x + 40 + 8 - blanks, y + (40 - zahl.getHeight()) / 2);
}

void InventarMenue::auffrischen()
{
    const Spieler& s = gzef_aktueller_spieler;
    name_label.setCaption(s.name);
    name_label.adjustSize();

    const int werte_teile[TEILE] = {s.beinschienen, s.schuhe, s.ruestung, s.schwert, s.handschuhe, s.helm};
    for (int t = 0; t < TEILE; ++t) {
        int n = werte_teile[t];
        // A piece turns gold only if it has a gold picture and the count reaches ZEF_GOLD_AB. A
        // gold piece hides its counter and badge.
        bool gold = bild_gold[t] && n >= ZEF_GOLD_AB;
        overlays[t].setVisible(n > 0);
        overlays[t].setImage(gold ? bild_gold[t] : bild_normal[t]);
        overlay_gold[t] = gold;
        zaehler_labels[t].setVisible(n > 0 && !gold);
        zaehler_labels[t].setCaption(formatiert(t == HELM ? "%5d" : "%4d", n));
        zaehler_labels[t].adjustSize();
        plakette_icons[t].setVisible(zaehler_labels[t].isVisible());
        plaketteSetzen(t);
    }
    // Bit q of erledigte_quests shows medal q.
    for (int q = 0; q < 7; ++q) orden_icons[q].setVisible((s.erledigte_quests & (1 << q)) != 0);

    const int zeilen_werte[ZEILEN] = {s.gold, s.heiltraenke, s.verzoegertraenke, s.ringe, s.armreifen, s.amulette,
                                      s.schlangen_rekord};
    for (int z = 0; z < ZEILEN; ++z) {
        werte[z].setCaption(formatiert("%5d", zeilen_werte[z]));
        werte[z].adjustSize();
    }
    amulett_gold = s.amulette >= ZEF_AMULETT_GOLD_AB;
    zeilen_icons[Z_AMULETT].setImage(amulett_gold ? p_amulett_gold : p_amulett_silber);

    juwel_spielen.setEnabled(s.gold >= ZEF_BONUS_PREIS);
    bubble_spielen.setEnabled(s.gold >= ZEF_BONUS_PREIS);
    // Selling takes two potions, so the buttons need at least two.
    heil_verkaufen.setEnabled(s.heiltraenke > 1);
    verz_verkaufen.setEnabled(s.verzoegertraenke > 1);
    testLeisteAuffrischen();
}

gcn::Widget* InventarMenue::getTopWidget()
{
    // The screen refreshes from the player each time it is asked for its top widget.
    auffrischen();
    return this;
}

void InventarMenue::keyPressed(gcn::KeyEvent& event)
{
    if (event.isConsumed()) return;
    if (event.getKey().getValue() == gcn::Key::ESCAPE) {
        // Escape is consumed only when the back button is enabled and pressed.
        if (zurueck.pressIfEnabled()) event.consume();
        return;
    }
    GfwSubMenuIfc::keyPressed(event);
}

void InventarMenue::topDreiZeigen(int zeile)
{
    // after a failed store the file is older than memory; reading it would undo the child's progress
    if (zef_spieler_datei_aktuell()) aktuellen_spieler_laden();
    // The records of every player are read before the three lists are picked.
    spieler_laden();
    top_drei_waehlen(gzef_alle_spieler, &Spieler::juwel_rekord, top_drei, TOP_JUWEL);
    top_drei_waehlen(gzef_alle_spieler, &Spieler::bubble_rekord, top_drei, TOP_BUBBLE);
    top_drei_waehlen(gzef_alle_spieler, &Spieler::seil_rekord, top_drei, TOP_SEIL);
    const int titel[3] = {TXT_INV_JUWEL_TOP, TXT_INV_BUBBLE_TOP, TXT_INV_SEIL_TOP};
    std::string text = top_drei_text(top_drei, zeile);
    meldung(zef_text(titel[zeile]), text.empty() ? zef_text(TXT_INV_TOP_LEER) : text);
}

void InventarMenue::textZeigen()
{
    long long n = 0;
    if (!zef_zahl_lesen(text_eingabe.getText(), INT_MIN, INT_MAX, n)) {
        text_eingabe.setText("");
        if (text_eingabe._getFocusHandler()) text_eingabe.requestFocus();
        return;
    }
    text_eingabe.setText("");
    try {
        int nr = static_cast<int>(n);
        // Numbers above 99 are raw text ids. Smaller ones, negatives included, are offsets from
        // the title and message bases.
        if (nr > 99) meldung("Text", zef_text(nr));
        else meldung(zef_text(TXT_INV_TEXT_TITEL + nr), zef_text(TXT_INV_TEXT_MELDUNG + nr));
    } catch (const GfwException&) {
        // a number without a text just shows nothing
    }
}

void InventarMenue::action(const gcn::ActionEvent& event)
{
    gcn::Widget* q = event.getSource();
    Spieler& s = gzef_aktueller_spieler;
    if (q == &zurueck) {
        ggfw_menu_handler.returnMenu();
    } else if (q == &heil_verkaufen || q == &verz_verkaufen) {
        int& traenke = q == &heil_verkaufen ? s.heiltraenke : s.verzoegertraenke;
        // Two potions give one gold, and the sale is saved at once.
        if (traenke < 2) return;
        traenke -= 2;
        s.gold += 1;
        zef_klang(KlangGold);
        spieler_speichern();
        auffrischen();
        // a button that greys out loses the focus: it goes on to one that still works
        auto* k = static_cast<gcn::PressButton*>(q);
        gcn::PressButton& andere = k == &heil_verkaufen ? verz_verkaufen : heil_verkaufen;
        // A button greyed out by this sale hands focus to the other seller, or to back if that one
        // is disabled too.
        if (k->isFocused() && !k->isEnabled()) gfw_focus_on(andere.isEnabled() ? andere : zurueck);
    } else if (q == &juwel_spielen || q == &bubble_spielen) {
        // the game takes the gold itself once it starts (zef_bonus_bezahlen)
        if (s.gold < ZEF_BONUS_PREIS) return;
        ggfw_menu_handler.callMenu(q == &juwel_spielen ? ZEF_JUWEL : ZEF_BUBBLE);
    } else if (q == &juwel_regeln) {
        meldung(zef_text(TXT_INV_JUWEL_REGELN_TITEL), zef_text(TXT_INV_JUWEL_REGELN));
    } else if (q == &bubble_regeln) {
        meldung(zef_text(TXT_INV_BUBBLE_REGELN_TITEL), zef_text(TXT_INV_BUBBLE_REGELN));
    } else if (q == &juwel_top) {
        topDreiZeigen(TOP_JUWEL);
    } else if (q == &bubble_top) {
        topDreiZeigen(TOP_BUBBLE);
    } else if (q == &seil_top) {
        topDreiZeigen(TOP_SEIL);
    } else if (q == &text_knopf) {
        textZeigen();
    } else {
        for (size_t k = 0; k < test_knoepfe.size(); ++k) {
            if (q != test_knoepfe[k].get()) continue;
            // At debug level 3 or above, a seed is asked for before the test screen opens.
            if (ggfw_settings.debug_enable >= 3) ggfw_game_loop->showDialog(new ZefSeedDialog(test_ziele[k]));
            else ggfw_menu_handler.callMenu(test_ziele[k]);
        }
    }
}

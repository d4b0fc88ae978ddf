/*
 * Builds the main menu screen: a title, the chosen player's name with a gold figure, a row of
 * buttons, a settings button and up to three boxes naming the latest pacifications. The
 * constructor lays everything out once and reads the profiles. auffrischen runs each time the menu
 * becomes the top widget and brings the name, the gold figure and the button states up to date
 * with the current player. Keys and button actions lead to the other menus through the menu
 * handler.
 */
#include "zef_menu_main.h"

#include "gfw_display.h"
#include "gfw_error.h"
#include "gfw_platform.h"
#include "gfw_settings.h"
#include "gfw_strings.h"
#include "gui/gfw_graphics.h"
#include "zef_farben.h"
#include "zef_karte.h"
#include "zef_oberflaeche.h"
#include "zef_screens.h"
#include "zef_spieler.h"
#include "zef_texte.h"

#include <guichan/key.hpp>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {
const char* text(int n) { return ggfw_string_mgr.getString(n); }
}

// Picks the row that is widest in the box's font, not the one with the most characters. Of rows of
// equal width the first wins, and an empty box gives an empty string.
static std::string zeile_laengste(const gcn::TextBox& box)
{
    std::string best;
    for (unsigned i = 0; i < box.getNumberOfRows(); ++i) {
        const std::string& z = box.getTextRow(i);
        if (box.getFont()->getWidth(z) > box.getFont()->getWidth(best)) best = z;
    }
    return best;
}

// Keeps the three latest positive befriedet_am dates, in no particular slot order. The first three
// players with a date fill the slots in map order; each further one replaces the earliest slot
// only if its date is strictly later. Example: slots 5, 9, 7 and a player at 8: slot 0 holds the
// earliest, 8 > 5, so the slots become 8, 9, 7. Unused slots stay empty with date 0.
void befriedungen_waehlen(const std::map<std::string, Spieler>& alle, BefriedungsPlatz plaetze[3])
{
    for (int s = 0; s < 3; ++s) plaetze[s] = BefriedungsPlatz();
    int gefuellt = 0;
    for (const auto& kv : alle) {
        const Spieler& sp = kv.second;
        if (sp.befriedet_am <= 0) continue;
        if (gefuellt < 3) {
            plaetze[gefuellt++] = {sp.name, sp.befriedet_am};
            continue;
        }
        // the first slot whose date is not later than the other two
        int frueh = 0;
        for (int s = 0; s < 3; ++s) {
            if (plaetze[s].datum <= plaetze[(s + 1) % 3].datum && plaetze[s].datum <= plaetze[(s + 2) % 3].datum) {
                frueh = s;
                break;
            }
        }
        if (sp.befriedet_am > plaetze[frueh].datum) plaetze[frueh] = {sp.name, sp.befriedet_am};
    }
}

HauptMenue::HauptMenue()
{
    const int W = ggfw_display->getWidth(), H = ggfw_display->getHeight();
    // the title always stands on the screen's plain background: blended onto it once
    p_zef_image = gfw_load_flat_image("data/titel.png", ZEF_HIMBEERE);
    if (!p_zef_image) gfw_assert_fail(__FILE__, __LINE__, "p_zef_image");
    titel_icon.setImage(p_zef_image);
    titel_icon.setSize(p_zef_image->getWidth(), p_zef_image->getHeight());
    p_gold_image = gcn::Image::load("data/minime_gold.png", true);
    gold_icon.setImage(p_gold_image);
    gold_icon.setSize(p_gold_image->getWidth(), p_gold_image->getHeight());

    titel.setCaption(text(TXT_TITEL));
    // Sizes the label for a long name, then empties it; auffrischen sizes it again to the actual
    // name.
    name.setCaption("LangerNamePlatzhalter");
    name.adjustSize();
    name.setCaption("");
    beenden.setCaption(text(TXT_BEENDEN));
    spieler.setCaption(text(TXT_SPIELER_WAEHLEN));
    spielen.setCaption(text(TXT_SPIELEN));
    credits.setCaption(text(TXT_CREDITS));
    inventar.setCaption(std::string(text(TXT_INVENTAR)) + " (I)");

    setDimension(gcn::Rectangle(0, 0, W, H));
    setBaseColor(ZEF_HIMBEERE);
    setOpaque(true);

    zef_auf_himbeere({&titel, &name});
    titel.adjustSize();
    // Centred, then shifted 50 px left to leave room for the player's name that follows it.
    int x = (W - titel.getWidth()) / 2 - 50;
    add(&titel, x, 20);
    name_x = x + titel.getWidth() + 10;
    add(&name, name_x, 20);
    // Starts at the name's position, hidden; auffrischen moves it 10 px right of the name once a
    // player is chosen.
    add(&gold_icon, name_x, 20);
    gold_icon.setVisible(false);
    add(&titel_icon, 270, 70);

    spieler.adjustSize();
    spieler.addActionListener(this);
    spieler.setBaseColor(ggfw_settings.button_color);
    add(&spieler, 20, 70);

    button_x = 20;
    for (gcn::PressButton* b : {&spielen, &beenden}) {
        b->adjustSize();
        b->addActionListener(this);
        b->setBaseColor(ggfw_settings.button_color);
        add(b, button_x, button_y);
        button_x += b->getWidth() + 20;
    }
    // Play and the inventory need a chosen player; auffrischen enables them.
    spielen.setEnabled(false);
    credits.adjustSize();
    credits.addActionListener(this);
    add(&credits, button_x, button_y);
    inventar.adjustSize();
    inventar.addActionListener(this);
    inventar.setBaseColor(ggfw_settings.button_color);
    add(&inventar, W - inventar.getWidth() - 10, button_y);
    inventar.setEnabled(false);
    // the settings in the corner above everything else, where no other button stands
    p_zahnrad_image = zef_bild_laden("data/zahnrad.png", __FILE__, "p_zahnrad_image");
    zef_bild_knopf(einstellungen, p_zahnrad_image, this);
    einstellungen.setFocusable(true);
    add(&einstellungen, W - einstellungen.getWidth() - 10, 8);

    // The current player first, then every profile, so befriedungen_waehlen sees the whole player
    // file.
    aktuellen_spieler_laden();
    spieler_laden();
    befriedungen_waehlen(gzef_alle_spieler, plaetze);
    static const int pos[3][2] = {{500, 60}, {30, 160}, {570, 450}};
    for (int s = 0; s < 3; ++s) {
        int tag, monat, jahr;
        // A slot without a date, or one the calendar cannot convert, gets no box at all.
        if (plaetze[s].datum <= 0 || !gfw_calendar_date(plaetze[s].datum, tag, monat, jahr)) continue;
        char zeile[512];
        snprintf(zeile, sizeof zeile, text(TXT_BEFRIEDET_ZEILE), tag, monat, jahr, plaetze[s].name.c_str());
        boxen[s].setText(zeile);
        boxen[s].setEditable(false);
        boxen[s].setFocusable(false);
        boxen[s].setOpaque(true);
        // a long name would be cut off at 150: widen the box to its longest line
        int breite = std::max(150, boxen[s].getFont()->getWidth(zeile_laengste(boxen[s])) + 4);
        // Clamped so the box ends 5 px inside the right edge; it is three title heights tall.
        boxen[s].setSize(std::min(breite, W - pos[s][0] - 5), 3 * titel.getHeight());
        boxen[s].setBackgroundColor(ZEF_HIMBEERE);
        zef_auf_himbeere({&boxen[s]});
        add(&boxen[s], pos[s][0], pos[s][1]);
    }
}

HauptMenue::~HauptMenue()
{
    delete p_zef_image;
    delete p_gold_image;
    delete p_zahnrad_image;
}

// Runs each time the menu is shown, so a player chosen, created or deleted in another menu appears
// here. The gold figure shows only when alles_gold is set, and Play and Inventory are enabled only
// while a name is chosen.
void HauptMenue::auffrischen()
{
    name.setCaption(gzef_aktueller_spieler.name);
    name.adjustSize();
    name.setVisible(true);
    spieler_gewaehlt = !gzef_aktueller_spieler.name.empty();
    spielen.setEnabled(spieler_gewaehlt);
    inventar.setEnabled(spieler_gewaehlt);
    if (spieler_gewaehlt) {
        gold_icon.setX(name_x + name.getWidth() + 10);
        gold_icon.setVisible(gzef_aktueller_spieler.alles_gold);
    } else {
        gold_icon.setVisible(false);
    }
}

gcn::Widget* HauptMenue::getTopWidget()
{
    auffrischen();
    return this;
}

gcn::Widget* HauptMenue::initialFocus() { return spieler_gewaehlt ? &spielen : &spieler; }

void HauptMenue::keyPressed(gcn::KeyEvent& event)
{
    if (event.isConsumed()) return;
    int key = event.getKey().getValue();
    gcn::PressButton* b = nullptr;
    if (key == gcn::Key::ESCAPE) b = &beenden;
    else if (key == gcn::Key::ENTER) b = spieler_gewaehlt ? &spielen : &spieler;
    else if (key == 'i') b = &inventar;
    // A button key is consumed only when pressIfEnabled reports a press, and it never reaches the
    // base class: 'i' with the inventory disabled is left unconsumed.
    if (b) {
        if (b->pressIfEnabled()) event.consume();
        return;
    }
    // Both cases, unlike 'i', and consumed even when the settings button does not press.
    if (key == 's' || key == 'S') {
        einstellungen.pressIfEnabled();
        event.consume();
        return;
    }
    GfwSubMenuIfc::keyPressed(event);
}

void HauptMenue::action(const gcn::ActionEvent& event)
{
    gcn::Widget* q = event.getSource();
    if (q == &beenden) ggfw_menu_handler.callMenu(ZEF_ENDE);
    else if (q == &spielen) {
        // The map is reset before every new game.
        gzef_karte.zuruecksetzen();
        ggfw_menu_handler.callMenu(ZEF_START);
    } else if (q == &spieler) ggfw_menu_handler.callMenu(ZEF_SPIELERMENUE);
    else if (q == &credits) ggfw_menu_handler.callMenu(ZEF_CREDITS);
    else if (q == &inventar) ggfw_menu_handler.callMenu(ZEF_INVENTAR);
    else if (q == &einstellungen) ggfw_menu_handler.callMenu(ZEF_EINSTELLUNGEN);
}

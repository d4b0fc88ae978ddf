/*
 * The player-choice screen: it lists the stored profiles and lets a child pick one, create one
 * under a checked name, delete one or retire one, then starts the game with the chosen profile.
 * SpielerList feeds the list box from gzef_alle_spieler in name order. SpielerMenue keeps a step
 * number, modus, which the buttons set and which logic, auffrischen and the OK handler read: 0
 * nothing chosen, 1 typing a new name, 2 picking, 3 picking to delete, 4 a profile chosen. While
 * gzef_zweiter_spieler_wahl is set, the choice goes into gzef_zweiter_spieler instead, deleting
 * and the report are hidden, and the second player must differ from the first.
 */
#include "zef_spieler_menue.h"

#include "gfw_display.h"
#include "gfw_gameloop.h"
#include "gfw_settings.h"
#include "gfw_strings.h"
#include "zef_bericht_menue.h"
#include "zef_farben.h"
#include "zef_karte.h"
#include "zef_screens.h"
#include "zef_spieler.h"
#include "zef_texte.h"

#include <guichan/font.hpp>
#include <guichan/widget.hpp>
#include <guichan/key.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>

namespace {
const char* text(int n) { return ggfw_string_mgr.getString(n); }

// Returns the k-th profile in the map's key order, which is the order the list box shows. It walks
// the map from its start, so each call is linear in the count. Returns null for an index outside
// the map, including -1 (no selection).
const Spieler* profil(int k)
{
    if (k < 0 || k >= static_cast<int>(gzef_alle_spieler.size())) return nullptr;
    auto it = gzef_alle_spieler.begin();
    std::advance(it, k);
    return &it->second;
}

// The profile the menu writes a choice into: the second player while a two-player game is being
// set up, otherwise the current player.
Spieler& ziel() { return gzef_zweiter_spieler_wahl ? gzef_zweiter_spieler : gzef_aktueller_spieler; }

int text_breite(const std::string& s) { return ggfw_display->getDefaultFont()->getWidth(s); }
}

int SpielerList::getNumberOfElements() { return static_cast<int>(gzef_alle_spieler.size()); }

std::string SpielerList::getElementAt(int i)
{
    const Spieler* s = profil(i);
    // snprintf cuts the row at 511 bytes, so an overlong name cannot overrun buf.
    if (!s) return "notfound";
    char buf[512];
    // the label in the child's language (German keeps "Welten befriedet")
    snprintf(buf, sizeof buf, text(TXT_SPIELER_ZEILE), s->name.c_str(), s->level, s->welten_befriedet);
    return buf;
}

ZefLoeschenDialog::ZefLoeschenDialog(SpielerMenue* m)
    : GfwDialog("", text(TXT_LOESCHEN_FRAGE), text(TXT_DIALOG_OK), text(TXT_DIALOG_ABBRECHEN)), menue(m)
{
    setColor(gcn::Color(130, 130, 130, 255));
}

void ZefLoeschenDialog::onButton1()
{
    spieler_loeschen();
    menue->auffrischen();
}

// gewaehlt has already made the marked profile current (and stored its name) before this dialog
// opened, so cancelling must undo that choice as well.
void ZefLoeschenDialog::onButton2()
{
    // the profile stays in the file, but nobody is chosen
    gzef_aktueller_spieler = Spieler();
    aktuellen_namen_speichern();
    menue->auffrischen();
}

ZefUnsterblichDialog::ZefUnsterblichDialog(SpielerMenue* m)
    : GfwDialog("", text(TXT_UNSTERBLICH_FRAGE), text(TXT_DIALOG_OK), text(TXT_DIALOG_ABBRECHEN)), menue(m)
{
    setColor(gcn::Color(152, 152, 128, 255));
}

void ZefUnsterblichDialog::onButton1()
{
    unsterblich_machen();
    menue->auffrischen();
}

void ZefUnsterblichDialog::onButton2() { menue->auffrischen(); }

SpielerMenue::SpielerMenue() : list_box(&spieler_liste)
{
    const int W = ggfw_display->getWidth(), H = ggfw_display->getHeight();
    setDimension(gcn::Rectangle(0, 0, W, H));
    setBaseColor(ZEF_HIMBEERE);
    setOpaque(true);

    // Every button gets the same caption, size, colour and listener, so a new button only needs an
    // entry in this list.
    struct K { gcn::PressButton* b; int t; };
    for (K k : {K{&auswaehlen, TXT_AUSWAEHLEN}, K{&neu, TXT_NEU}, K{&loeschen, TXT_LOESCHEN},
                K{&unsterblich, TXT_UNSTERBLICH}, K{&zurueck, TXT_ZURUECK}, K{&ok, TXT_OK}, K{&inventar, TXT_INVENTAR},
                K{&bericht, TXT_BERICHT_KNOPF}}) {
        k.b->setCaption(text(k.t));
        k.b->adjustSize();
        k.b->setBaseColor(ggfw_settings.button_color);
        k.b->addActionListener(this);
    }
    unsterblich.setBaseColor(gcn::Color(224, 172, 32, 255));
    zef_auf_himbeere({&name_frage, &aktueller_label, &hinweis_label, &name_label});
    name_frage.setCaption(text(TXT_NAME_FRAGE));
    name_frage.adjustSize();
    aktueller_label.setCaption(text(TXT_AKTUELLER_SPIELER));
    aktueller_label.adjustSize();
    hinweis_label.setCaption(text(TXT_ZWEITER_SPIELER_HINWEIS));
    hinweis_label.adjustSize();
    // The label is sized once for a long sample name and then emptied, so a chosen name later fits
    // in the room this reserves. The same sample sets the input width and, in
    // namenPruefenUndAnlegen, the widest name allowed.
    name_label.setCaption("LangerNamePlatzhalter");
    name_label.adjustSize();
    name_label.setCaption("");
    name_eingabe.setWidth(text_breite("LangerNamePlatzhalter") + 10);
    name_eingabe.setMaxBytes(128);
    name_eingabe.adjustHeight();
    name_eingabe.setBackgroundColor(gcn::Color(255, 255, 255, 255));

    // Widgets are stacked from y = 70 downwards, each row placed at the previous row's height plus
    // a gap; the bottom buttons sit at a fixed y of 550.
    int y = 70;
    add(&auswaehlen, 20, y);
    y += auswaehlen.getHeight() + 10;
    add(&neu, 20, y);
    y += neu.getHeight() + 20;
    add(&name_frage, 20, y + (name_eingabe.getHeight() - name_frage.getHeight()) / 2);
    add(&name_eingabe, 20 + name_frage.getWidth() + 20, y);
    y += name_eingabe.getHeight() + 20;
    add(&loeschen, 20, y);
    y += loeschen.getHeight() + 20;
    add(&unsterblich, 20, y);
    y += unsterblich.getHeight() + 20;
    add(&aktueller_label, 20, y);
    add(&name_label, 20 + aktueller_label.getWidth() + 5, y);
    y += aktueller_label.getHeight() + 20;
    add(&hinweis_label, 20, y);
    add(&zurueck, 20, 550);
    add(&ok, 20 + zurueck.getWidth() + 20, 550);
    add(&inventar, W - inventar.getWidth() - 10, 550);

    name_frage.setVisible(false);
    name_eingabe.setVisible(false);
    unsterblich.setVisible(false);
    name_label.setVisible(false);
    hinweis_label.setVisible(false);
    ok.setEnabled(false);
    inventar.setEnabled(false);
    if (gzef_zweiter_spieler_wahl) {
        loeschen.setVisible(false);
        loeschen.setEnabled(false);
    }

    list_box.setWidth(390);
    list_box.addSelectionListener(this);
    list_box.setBackgroundColor(gcn::Color(255, 240, 245, 255));
    scroll.setContent(&list_box);
    // The list box shows nine rows before it scrolls.
    scroll.setSize(390, 9 * list_box.getFont()->getHeight());
    scroll.setFrameSize(5);
    scroll.setBaseColor(ZEF_HIMBEERE);
    scroll.setHorizontalScrollPolicy(gcn::ScrollArea::SHOW_NEVER);
    add(&scroll, 20 + auswaehlen.getWidth() + 10, 70);
    scroll.setVisible(false);
    // the grown-ups' report stands beside the list, for the player chosen
    add(&bericht, std::min(scroll.getX() + scroll.getWidth() + 15, W - bericht.getWidth() - 10), 70);
    bericht.setEnabled(false);
    if (gzef_zweiter_spieler_wahl) bericht.setVisible(false);
}

SpielerMenue::~SpielerMenue() { list_box.removeSelectionListener(this); }

// Looks up a button by its name; any other text yields OK.
gcn::PressButton& SpielerMenue::knopf(const std::string& was)
{
    if (was == "neu") return neu;
    if (was == "auswaehlen") return auswaehlen;
    if (was == "loeschen") return loeschen;
    if (was == "unsterblich") return unsterblich;
    if (was == "zurueck") return zurueck;
    if (was == "inventar") return inventar;
    if (was == "bericht") return bericht;
    return ok;
}

void SpielerMenue::auffrischen()
{
    scroll.setVisible(false);
    name_frage.setVisible(false);
    name_eingabe.setVisible(false);
    auswaehlen.setEnabled(true);
    neu.setEnabled(true);
    if (gzef_zweiter_spieler_wahl) {
        // With no second player chosen yet, the early return leaves OK and the name label as they
        // were.
        if (gzef_zweiter_spieler.name.empty()) return;
        name_label.setCaption(gzef_zweiter_spieler.name);
        name_label.adjustSize();
        name_label.setVisible(true);
        inventar.setEnabled(false);
        ok.setEnabled(true);
        modus = 4;
        return;
    }
    loeschen.setEnabled(true);
    name_eingabe.setText(gzef_aktueller_spieler.name);
    // as the frame's logic will, at once: the focus starts on OK when it can play
    ok.setEnabled(!gzef_aktueller_spieler.name.empty());
    inventar.setEnabled(ok.isEnabled());
    if (!gzef_aktueller_spieler.name.empty()) {
        unsterblich.setVisible(gzef_aktueller_spieler.alles_gold);
        name_label.setCaption(gzef_aktueller_spieler.name);
        name_label.adjustSize();
        name_label.setVisible(true);
        modus = 4;
    } else {
        modus = 0;
    }
    berichtErlaubt();
}

gcn::Widget* SpielerMenue::getTopWidget()
{
    auffrischen();
    return this;
}

gcn::Widget* SpielerMenue::initialFocus()
{
    // Focus goes to OK when a profile can play, otherwise to New when no profiles are in memory,
    // otherwise to Choose.
    if (ok.isEnabled()) return &ok;
    return gzef_alle_spieler.empty() ? &neu : &auswaehlen;
}

void SpielerMenue::logic()
{
    // Runs each frame and recomputes which buttons are enabled from the current state.
    const Spieler& s = ziel();
    if (s.name.empty()) name_label.setCaption("");
    unsterblich.setVisible(modus == 4 && !gzef_zweiter_spieler_wahl && gzef_aktueller_spieler.alles_gold &&
                           !gzef_aktueller_spieler.name.empty());
    bool hat_text = !name_eingabe.getText().empty();
    // In two-player mode an empty input must not disable the OK that auffrischen enabled for an
    // already chosen second player, so OK follows the text only once something is typed.
    if (!gzef_zweiter_spieler_wahl || hat_text) {
        ok.setEnabled(hat_text);
        if (!gzef_zweiter_spieler_wahl) inventar.setEnabled(hat_text);
    }
    berichtErlaubt();
    gcn::Container::logic();
}

void SpielerMenue::keyPressed(gcn::KeyEvent& event)
{
    if (event.isConsumed()) return;
    int key = event.getKey().getValue();
    if (list_box.isFocused() && scroll.isVisible()) {
        // up and down walk the list without choosing; Enter takes the marked profile
        int n = spieler_liste.getNumberOfElements(), k = list_box.getSelected();
        if (key == gcn::Key::UP || key == gcn::Key::DOWN) {
            // The index is clamped to 0..n-1. From no selection (-1), both UP and DOWN mark row 0.
            k = key == gcn::Key::UP ? std::max(0, k - 1) : std::min(n - 1, k + 1);
            // nur_markieren makes valueChanged ignore this selection change, so arrows only mark a
            // row.
            nur_markieren = true;
            list_box.setSelected(k);
            nur_markieren = false;
            event.consume();
            return;
        }
        if (key == gcn::Key::ENTER && k >= 0) {
            event.consume();
            gewaehlt(k);
            return;
        }
    }
    gcn::PressButton* b = nullptr;
    if (key == gcn::Key::ESCAPE) b = &zurueck;
    else if (key == gcn::Key::ENTER) b = &ok;
    else if (key == 'i' && !name_eingabe.isFocused()) b = &inventar;
    else if (!name_eingabe.isFocused() && key < 128 &&
             key == std::tolower(static_cast<unsigned char>(text(TXT_BERICHT_KNOPF)[0])))
        b = &bericht;
    if (b) {
        // A shortcut for a disabled button is not consumed, and it is not passed to the base
        // handler either.
        if (b->pressIfEnabled()) event.consume();
        return;
    }
    GfwSubMenuIfc::keyPressed(event);
}

void SpielerMenue::namenEingabeStarten()
{
    neu.setEnabled(false);
    name_frage.setVisible(true);
    name_eingabe.setText("");
    name_eingabe.setVisible(true);
    name_eingabe.requestFocus();
}

void SpielerMenue::listeZeigen()
{
    // Reloads the profiles from the file before showing them, so the list matches what is stored.
    spieler_laden();
    list_box.setListModel(&spieler_liste);
    list_box.adjustSize();
    list_box.setWidth(390);
    // With no profiles there is nothing to pick or delete, so the menu switches straight to typing
    // a new name.
    if (gzef_alle_spieler.empty()) {
        modus = 1;
        loeschen.setEnabled(false);
        namenEingabeStarten();
        return;
    }
    // Nothing starts selected, so even the first row fires valueChanged when clicked.
    list_box.setSelected(-1);
    scroll.setVisible(true);
    list_box.requestFocus();
}

void SpielerMenue::action(const gcn::ActionEvent& event)
{
    gcn::Widget* q = event.getSource();
    if (q == &neu) {
        hinweis_label.setVisible(false);
        modus = 1;
        auswaehlen.setEnabled(false);
        loeschen.setEnabled(false);
        namenEingabeStarten();
    } else if (q == &auswaehlen) {
        hinweis_label.setVisible(false);
        modus = 2;
        neu.setEnabled(false);
        loeschen.setEnabled(false);
        ok.setEnabled(true);
        listeZeigen();
    } else if (q == &loeschen) {
        hinweis_label.setVisible(false);
        modus = 3;
        neu.setEnabled(false);
        auswaehlen.setEnabled(false);
        listeZeigen();
    } else if (q == &ok) {
        if (gzef_zweiter_spieler_wahl) {
            // A second player is accepted only under a name different from the first player's. A
            // new name is checked and created first, and the comparison then uses the result.
            if (gzef_zweiter_spieler.name != gzef_aktueller_spieler.name || modus == 1) {
                if (modus == 1) namenPruefenUndAnlegen();
                if (modus == 4 && gzef_zweiter_spieler.name != gzef_aktueller_spieler.name) {
                    gzef_zweiter_spieler_wahl = false;
                    ggfw_menu_handler.returnMenu();
                } else if (modus == 4) {
                    hinweis_label.setVisible(true);
                }
            } else {
                hinweis_label.setVisible(true);
            }
        } else if (modus == 1) {
            hinweis_label.setVisible(false);
            namenPruefenUndAnlegen();
        } else {
            // OK outside name entry starts the game with a fresh map for the chosen profile.
            gzef_karte.zuruecksetzen();
            ggfw_menu_handler.callMenu(ZEF_START);
        }
    } else if (q == &inventar) {
        ggfw_menu_handler.callMenu(ZEF_INVENTAR);
    } else if (q == &bericht) {
        ggfw_game_loop->showDialog(new ZefErwachsenenDialog(zef_erwachsenen_seed()));
    } else if (q == &unsterblich) {
        ggfw_game_loop->showDialog(new ZefUnsterblichDialog(this));
    } else if (q == &zurueck) {
        // Back from typing or picking only returns the menu to its idle view; any other step
        // leaves the menu and ends the second-player choice.
        if (modus == 1 || modus == 2) {
            modus = 0;
            auffrischen();
        } else {
            gzef_zweiter_spieler_wahl = false;
            ggfw_menu_handler.returnMenu();
        }
    }
}

void SpielerMenue::berichtErlaubt()
{
    bericht.setEnabled(modus == 4 && !gzef_zweiter_spieler_wahl && !gzef_aktueller_spieler.name.empty());
}

void SpielerMenue::waehlen(int k)
{
    Spieler& z = ziel();
    // The name is cleared first, so an index outside the map leaves the target with no name, which
    // the rest of the menu reads as nothing chosen.
    z.name.clear();
    if (const Spieler* s = profil(k)) z = *s;
    // Only the first player's choice is stored as the current name; the second player lives in
    // memory only.
    if (!gzef_zweiter_spieler_wahl) aktuellen_namen_speichern();
}

void SpielerMenue::valueChanged(const gcn::SelectionEvent&)
{
    int k = list_box.getSelected();
    if (k < 0 || nur_markieren) return;
    gewaehlt(k);
}

void SpielerMenue::gewaehlt(int k)
{
    waehlen(k);
    // In delete mode the choice is made first, so the dialog's OK deletes the profile that was
    // just made current.
    if (modus == 2) auffrischen();
    else if (modus == 3) ggfw_game_loop->showDialog(new ZefLoeschenDialog(this));
}

void SpielerMenue::namenPruefenUndAnlegen()
{
    name_label.setCaption("");
    // Reloads the profiles so the name is compared with what the file now holds, not an older
    // copy.
    spieler_laden();
    std::string name = name_eingabe.getText();
    if (name.empty()) return;
    // Retired players keep their names, so they are loaded when none are in memory and counted as
    // used.
    if (gzef_unsterbliche.empty()) unsterbliche_laden();
    // names that would break the player file or not fit on screen are refused like a used one
    int grund = zef_name_pruefen(name, text_breite("LangerNamePlatzhalter"), text_breite);
    // Width and character faults get their own messages; every other reason shares one message for
    // an invalid name.
    int meldung = grund == ZEF_NAME_ZU_LANG   ? TXT_NAME_ZU_LANG
                  : grund == ZEF_NAME_ZEICHEN ? TXT_NAME_ZEICHEN
                  : grund != ZEF_NAME_OK      ? TXT_NAME_UNGUELTIG
                                              : 0;
    if (!meldung && (gzef_alle_spieler.count(name) || gzef_unsterbliche.count(name))) meldung = TXT_NAME_VERGEBEN;
    if (!meldung) {
        spieler_anlegen(name);
        modus = 4;
        auffrischen();
        return;
    }
    auto* d = new GfwDialog("", text(meldung), text(TXT_DIALOG_OK));
    d->setColor(gcn::Color(160, 160, 160, 255));
    ggfw_game_loop->showDialog(d);
    // After a refusal the menu returns to its idle step; Delete comes back only outside two-player
    // mode, where it is allowed.
    neu.setEnabled(true);
    auswaehlen.setEnabled(true);
    loeschen.setEnabled(!gzef_zweiter_spieler_wahl);
    name_eingabe.setText("");
    name_eingabe.setVisible(false);
    name_frage.setVisible(false);
    modus = 0;
}

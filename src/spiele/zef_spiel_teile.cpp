/*
 * Widgets shared by the mini-games. ZefTrankLeiste ties a picture button to the current player's
 * potion stock and to a callback from the game. ZefZahlFeld reads whole numbers with sscanf, and
 * zef_label_vorlage sizes a label to a template text. ZefGitterBrett maps mouse positions to cells
 * and draws the ground, then the subclass hooks, then the cursor. ZefMeldung hides itself when
 * polled after its time, and ZefAuswahlListe drives a drop-down list with the keys.
 */
#include "zef_spiel_teile.h"

#include "gfw_settings.h"
#include "gui/gfw_graphics.h"
#include "zef_klang.h"
#include "zef_spieler.h"

#include <guichan/font.hpp>
#include <guichan/key.hpp>
#include <guichan/listmodel.hpp>
#include <guichan/mouseevent.hpp>

#include <algorithm>
#include <cstdio>

void ZefTrankLeiste::bauen(Art a, gcn::Image* bild, std::function<bool()> w, bool vorrat_noetig)
{
    art = a;
    vom_vorrat = vorrat_noetig;
    wirkung = std::move(w);
    setOpaque(false);
    trank_knopf.setImage(bild);
    // The button is 6 px larger than its picture in each direction.
    trank_knopf.setSize(bild->getWidth() + 6, bild->getHeight() + 6);
    // a picture button never takes the focus, so Enter stays with the game
    trank_knopf.setFocusable(false);
    trank_knopf.setBaseColor(ggfw_settings.button_color);
    trank_knopf.addActionListener(this);
    add(&trank_knopf, 0, 0);
    zef_label_vorlage(zahl_label, "0000");
    // The count sits centred in height beside the button and is sized for four digits. The bar
    // ends where the label ends.
    add(&zahl_label, trank_knopf.getWidth() + 5, (trank_knopf.getHeight() - zahl_label.getHeight()) / 2);
    setSize(zahl_label.getX() + zahl_label.getWidth(), trank_knopf.getHeight());
    aktualisieren();
}

int& ZefTrankLeiste::vorrat() const
{
    Spieler& s = gzef_aktueller_spieler;
    // Returns a reference into the current player, so trinken lowers the stored count itself.
    return art == Heiltrank ? s.heiltraenke : s.verzoegertraenke;
}

void ZefTrankLeiste::nurEinmal()
{
    einmal = true;
    aktualisieren();
}

bool ZefTrankLeiste::trinken()
{
    // Refused while the bar is hidden, when a stock potion has none left, or when a once-only
    // potion was already drunk.
    if (!isVisible() || (vom_vorrat && vorrat() <= 0) || (einmal && anzahl_benutzt > 0)) return false;
    // A missing or refusing effect takes nothing and leaves the use count unchanged.
    if (!wirkung || !wirkung()) return false;
    ++anzahl_benutzt;
    zef_klang(KlangTrank);
    // Only stock potions are taken from the player and saved.
    if (vom_vorrat) {
        --vorrat();
        spieler_speichern();
    }
    aktualisieren();
    return true;
}

void ZefTrankLeiste::aktualisieren()
{
    int n = vorrat();
    // A negative stock shows no number.
    zahl_label.setCaption(n >= 0 ? std::to_string(n) : "");
    // Enabled when the potion needs no stock or some is left, and it is not a once-only potion
    // already drunk.
    trank_knopf.setEnabled((!vom_vorrat || n > 0) && !(einmal && anzahl_benutzt > 0));
}

void ZefTrankLeiste::action(const gcn::ActionEvent&) { trinken(); }

void ZefZahlFeld::vorlage(const std::string& text)
{
    setText(text);
    adjustSize();
    setText("");
}

int ZefZahlFeld::wert() const
{
    int zahl;
    // %d reads an optional sign and the leading digits, so "12ab" gives 12 and "ab" gives -1.
    return sscanf(getText().c_str(), "%d", &zahl) == 1 ? zahl : -1;
}

bool ZefZahlFeld::lesen(int& zahl)
{
    if (sscanf(getText().c_str(), "%d", &zahl) == 1) return true;
    setText("");
    // Focus is requested only when the field has a focus handler.
    if (_getFocusHandler()) requestFocus();
    return false;
}

void zef_label_vorlage(gcn::Label& label, const std::string& vorlage, const std::string& text)
{
    label.setCaption(vorlage);
    label.adjustSize();
    label.setCaption(text);
}

const gcn::Color ZefGitterBrett::Rahmen(60, 83, 60);
const gcn::Color ZefGitterBrett::Hell(192, 196, 172);
const gcn::Color ZefGitterBrett::Dunkel(172, 192, 152);

ZefGitterBrett::ZefGitterBrett(int sp, int ze, int z, int r, Muster m)
    : n_spalten(sp), n_zeilen(ze), groesse(z), rand_px(r), muster(m)
{
    // The cells plus a frame on each side: 8 columns of 60 with a 5 px frame give 490 px.
    setSize(sp * z + 2 * r, ze * z + 2 * r);
    addMouseListener(this);
}

bool ZefGitterBrett::zelleBei(int mx, int my, int& i, int& j) const
{
    // truncation toward zero: a click on the frame left of or above the cells counts for the first
    i = (mx - rand_px) / groesse;
    j = (my - rand_px) / groesse;
    // mx and my must not be negative, because truncation would turn -1..-55 into column 0 too.
    // With 8 columns of 60, mx 485 gives i = 8, which is refused.
    return mx >= 0 && my >= 0 && i < n_spalten && j < n_zeilen;
}

void ZefGitterBrett::cursorBewegen(Richtung r) { cursorSetzen(cursor_i + richtung_dx(r), cursor_j + richtung_dy(r)); }

void ZefGitterBrett::cursorSetzen(int i, int j)
{
    // A move past an edge stays on the edge cell.
    cursor_i = std::clamp(i, 0, n_spalten - 1);
    cursor_j = std::clamp(j, 0, n_zeilen - 1);
}

void ZefGitterBrett::draw(gcn::Graphics* graphics)
{
    auto* g = dynamic_cast<gcn::AlphaGraphics*>(graphics);
    if (!g) return;
    g->setColor(Rahmen);
    g->fillRectangle(gcn::Rectangle(0, 0, getWidth(), getHeight()));
    for (int i = 0; i < n_spalten; ++i) {
        for (int j = 0; j < n_zeilen; ++j) {
            bool hell = muster == Schachbrett ? (i + j) % 2 == 0 : i % 2 == 0;
            g->setColor(hell ? Hell : Dunkel);
            g->fillRectangle(gcn::Rectangle(zelleX(i), zelleY(j), groesse, groesse));
            // Each cell's contents are drawn right after its ground; obenZeichnen follows all
            // cells, so it lies over every one of them.
            zelleZeichnen(g, i, j, zelleX(i), zelleY(j));
        }
    }
    obenZeichnen(g);
    if (cursor_an) {
        int px = zelleX(cursor_i), py = zelleY(cursor_j);
        g->setColor(gcn::Color(255, 230, 40));
        // Three yellow 1 px frames, each shrinking inward, then one dark frame inside them.
        for (int k = 0; k < 3; ++k) g->drawRectangle(gcn::Rectangle(px + k, py + k, groesse - 2 * k, groesse - 2 * k));
        g->setColor(gcn::Color(42, 32, 53));
        g->drawRectangle(gcn::Rectangle(px + 3, py + 3, groesse - 6, groesse - 6));
    }
}

void ZefGitterBrett::mouseReleased(gcn::MouseEvent& event)
{
    int i, j;
    // A click counts only when the button is released over a cell.
    if (zelleBei(event.getX(), event.getY(), i, j)) zelleGeklickt(i, j);
}

void ZefGitterBrett::mouseMoved(gcn::MouseEvent& event)
{
    if (!zelleBei(event.getX(), event.getY(), maus_i, maus_j)) maus_i = maus_j = -1;
}

void ZefGitterBrett::mouseExited(gcn::MouseEvent&) { maus_i = maus_j = -1; }

void ZefMeldung::zeigen(const std::string& text, long jetzt, int sekunden)
{
    setCaption(text);
    adjustSize();
    setVisible(true);
    aktiv = true;
    seit = jetzt;
    dauer = sekunden;
}

bool ZefMeldung::pruefen(long jetzt)
{
    // Whole seconds only: with dauer 3, (jetzt - seit) of 3999 ms gives 2, so the message hides
    // from 4000 ms on.
    if (aktiv && (jetzt - seit) / 1000 >= dauer) verbergen();
    return aktiv;
}

void ZefMeldung::verbergen()
{
    aktiv = false;
    setVisible(false);
}

void ZefAuswahlListe::keyPressed(gcn::KeyEvent& event)
{
    if (event.isConsumed()) return;
    int k = event.getKey().getValue();
    // schritte limits the steps; 0 uses the model's size, and there is none without a model.
    int n = schritte > 0 ? schritte : (getListModel() ? getListModel()->getNumberOfElements() : 0);
    if ((k == gcn::Key::UP || k == gcn::Key::DOWN) && n > 0) {
        int s = getSelected();
        // With no selection, or one past n, down goes to the first entry and up to the last.
        // Otherwise the list wraps: with n = 4, down from 3 gives 0 and up from 0 gives 3.
        if (s < 0 || s >= n) s = k == gcn::Key::DOWN ? 0 : n - 1;
        else s = (s + (k == gcn::Key::DOWN ? 1 : n - 1)) % n;
        setSelected(s);
        event.consume();
    } else if (k == gcn::Key::SPACE) {
        if (mDroppedDown) foldUp();
        else dropDown();
        event.consume();
    } else if ((k == gcn::Key::ENTER || k == gcn::Key::ESCAPE) && mDroppedDown) {
        foldUp();
        event.consume();
    }
}

void ZefAuswahlListe::draw(gcn::Graphics* graphics)
{
    gcn::DropDown::draw(graphics);
    if (!isFocused()) return;
    // On an open list, the frame surrounds only the folded part, not the rows below it.
    int h = mDroppedDown ? mFoldedUpHeight : getHeight();
    graphics->setColor(gcn::Color(255, 230, 40));
    for (int i = 0; i < 3; ++i) graphics->drawRectangle(gcn::Rectangle(i, i, getWidth() - 2 * i, h - 2 * i));
}

/*
 * Runs the settings screen: language, sound on or off, cue and music volume, and window size or
 * full screen. beschriften sets every caption and lays the rows out again, so it runs in the
 * constructor and after each language switch, since captions change width. auffrischen copies the
 * current global state into the chosen dots, the volume bars and which sizes are enabled. It runs
 * on showing, on every logic tick and after every action. Language and size buttons are created
 * one per entry from gfw_languages and gfw_window_sizes, so their vectors keep the same indices.
 */
#include "zef_einstellungen.h"

#include "gfw_display.h"
#include "gfw_settings.h"
#include "gfw_sound.h"
#include "gui/gfw_graphics.h"
#include "zef_farben.h"
#include "zef_oberflaeche.h"
#include "zef_screens.h"
#include "zef_texte.h"

#include <guichan/key.hpp>

#include <algorithm>
#include <cstdio>

namespace {
const char* text(int n) { return ggfw_string_mgr.getString(n); }

const int PUNKT = 8;             // radius of the dot of a choice
const int TITEL_X = 104;         // where the names of the rows begin
const int KNOPF_X = 290;         // where the choices begin
const int ABSTAND = 12;          // between two buttons of a row
const gcn::Color DUNKEL(42, 32, 53, 255);

// Puts the buttons in a row from KNOPF_X, on as many lines as they need; answers the
// y below the last line.
int reihe(gcn::Container& c, const std::vector<gcn::Widget*>& knoepfe, int y)
{
    int x = KNOPF_X;
    int unten = y;
    for (gcn::Widget* k : knoepfe) {
        if (x > KNOPF_X && x + k->getWidth() > c.getWidth() - 10) {
            x = KNOPF_X;
            // The new line starts ABSTAND below the lowest button so far, so buttons of unequal
            // height never overlap.
            y = unten + ABSTAND;
        }
        // Adding only when the widget is not already a child lets beschriften run again and just
        // move the buttons.
        if (k->getParent() != &c) c.add(k);
        k->setPosition(x, y);
        x += k->getWidth() + ABSTAND;
        unten = std::max(unten, y + k->getHeight());
    }
    return unten;
}
}

void AuswahlKnopf::beschriften(const std::string& caption)
{
    setCaption(caption);
    setAlignment(gcn::Graphics::RIGHT);
    adjustSize();
    // The caption is right-aligned and the button is widened by 2 * PUNKT + 8 = 24 pixels, leaving
    // room on the left for the dot.
    setWidth(getWidth() + 2 * PUNKT + 8);
}

void AuswahlKnopf::draw(gcn::Graphics* graphics)
{
    gcn::PressButton::draw(graphics);
    auto* g = dynamic_cast<gcn::AlphaGraphics*>(graphics);
    // The dot needs the circle calls of AlphaGraphics; on any other graphics the button is drawn
    // without it.
    if (!g) return;
    const int x = getSpacing() + PUNKT, y = getHeight() / 2;
    g->setColor(isEnabled() ? gcn::Color(255, 255, 255, 255) : gcn::Color(235, 235, 235, 255));
    g->fillCircle(x, y, PUNKT);
    g->setColor(DUNKEL);
    g->drawCircle(x, y, PUNKT);
    // A chosen button gets an inner filled dot of radius PUNKT / 2 + 1 = 5.
    if (gewaehlt) g->fillCircle(x, y, PUNKT / 2 + 1);
}

LautstaerkeBalken::LautstaerkeBalken(int n) : stufen(n)
{
    // Each step is 12 pixels wide with a 3-pixel gap, and the last gap is dropped: 5 steps give 72
    // pixels.
    setSize(n * 15 - 3, 32);
    setFocusable(false);
}

void LautstaerkeBalken::draw(gcn::Graphics* graphics)
{
    // louder steps stand taller, as on every volume a child has seen
    for (int i = 0; i < stufen; ++i) {
        // Heights rise evenly from 10 to the full 32: with 5 steps, step 0 is 10 high and step 4
        // is 32 high.
        const int h = 10 + (getHeight() - 10) * i / (stufen - 1);
        const gcn::Rectangle r(i * 15, getHeight() - h, 12, h);
        // Steps below wert are lit yellow with a dark edge; the rest take the background colour
        // with a white edge.
        graphics->setColor(i < wert ? gcn::Color(255, 221, 0, 255) : ZEF_HIMBEERE);
        graphics->fillRectangle(r);
        graphics->setColor(i < wert ? DUNKEL : gcn::Color(255, 255, 255, 255));
        graphics->drawRectangle(r);
    }
}

EinstellungsMenue::EinstellungsMenue()
{
    const int W = ggfw_display->getWidth(), H = ggfw_display->getHeight();
    setDimension(gcn::Rectangle(0, 0, W, H));
    setBaseColor(ZEF_HIMBEERE);
    setOpaque(true);
    p_zahnrad_image = zef_bild_laden("data/zahnrad.png", __FILE__, "p_zahnrad_image");
    p_sprache_image = zef_bild_laden("data/sprache.png", __FILE__, "p_sprache_image");
    p_ton_image = zef_bild_laden("data/lautsprecher_an.png", __FILE__, "p_ton_image");
    p_fenster_image = zef_bild_laden("data/fenster.png", __FILE__, "p_fenster_image");
    for (auto [icon, bild] : {std::make_pair(&zahnrad, p_zahnrad_image), std::make_pair(&sprache_bild, p_sprache_image),
                              std::make_pair(&ton_bild, p_ton_image), std::make_pair(&fenster_bild, p_fenster_image)}) {
        icon->setImage(bild);
        icon->setSize(bild->getWidth(), bild->getHeight());
    }
    add(&zahnrad, 20, 12);
    add(&sprache_bild, 24, 76);
    add(&ton_bild, 24, 168);
    add(&fenster_bild, 24, 344);

    sprachen = gfw_languages(TXT_SPRACHE_NAME);
    for (size_t i = 0; i < sprachen.size(); ++i) sprache_knoepfe.push_back(std::make_unique<AuswahlKnopf>());
    groessen_werte = gfw_window_sizes(W, H);
    for (size_t i = 0; i < groessen_werte.size(); ++i) groessen.push_back(std::make_unique<AuswahlKnopf>());

    // Every button, including the generated ones, gets the same colour and this screen as its
    // listener; the volume bars are not buttons and are left out.
    std::vector<gcn::Button*> alle = {&ton_an, &ton_aus, &vollbild, &zurueck};
    for (auto& k : sprache_knoepfe) alle.push_back(k.get());
    for (auto& k : groessen) alle.push_back(k.get());
    for (int k = 0; k < 2; ++k) {
        alle.push_back(&leiser[k]);
        alle.push_back(&lauter[k]);
    }
    for (gcn::Button* b : alle) {
        b->setBaseColor(ggfw_settings.button_color);
        b->addActionListener(this);
    }
    for (gcn::Label* l : {&titel, &sprache_titel, &ton_titel, &fenster_titel, &hinweis, &lautstaerke_titel[0], &lautstaerke_titel[1]})
        zef_auf_himbeere({l});
    beschriften();
    // The layout is built before the state is read, so the buttons exist when auffrischen marks
    // them.
    auffrischen();
}

EinstellungsMenue::~EinstellungsMenue()
{
    delete p_zahnrad_image;
    delete p_sprache_image;
    delete p_ton_image;
    delete p_fenster_image;
}

void EinstellungsMenue::beschriften()
{
    // Adding only once lets this lambda run again after a language switch.
    auto setze = [this](gcn::Label& l, int n, int x, int y) {
        l.setCaption(text(n));
        l.adjustSize();
        if (l.getParent() != this) add(&l);
        l.setPosition(x, y);
    };
    setze(titel, TXT_EINSTELLUNGEN, 80, 22);
    setze(sprache_titel, TXT_EINST_SPRACHE, TITEL_X, 96);
    setze(ton_titel, TXT_EINST_TON, TITEL_X, 188);
    setze(lautstaerke_titel[0], TXT_EINST_GERAEUSCHE, TITEL_X + 20, 244);
    setze(lautstaerke_titel[1], TXT_EINST_MUSIK, TITEL_X + 20, 300);
    setze(fenster_titel, TXT_EINST_FENSTER, TITEL_X, 364);

    std::vector<gcn::Widget*> zeile;
    for (size_t i = 0; i < sprachen.size(); ++i) {
        // each language in its own words, whatever language the screen is in
        sprache_knoepfe[i]->beschriften(sprachen[i].name);
        zeile.push_back(sprache_knoepfe[i].get());
    }
    reihe(*this, zeile, 90);
    ton_an.beschriften(text(TXT_EINST_AN));
    ton_aus.beschriften(text(TXT_EINST_AUS));
    reihe(*this, {&ton_an, &ton_aus}, 182);
    for (int k = 0; k < 2; ++k) {
        leiser[k].setCaption(text(TXT_EINST_LEISER));
        lauter[k].setCaption(text(TXT_EINST_LAUTER));
        for (gcn::Button* b : {&leiser[k], &lauter[k]}) {
            // the signs larger than the words: they are what a child looks for
            b->setFont(ggfw_display->getMiddleFont());
            b->adjustSize();
            // Each sign button is made at least as wide as it is high.
            b->setWidth(std::max(b->getWidth() + 16, b->getHeight()));
        }
        reihe(*this, {&leiser[k], &balken[k], &lauter[k]}, 238 + 56 * k);
        // The bar is centred vertically on the minus button of its row.
        balken[k].setY(leiser[k].getY() + (leiser[k].getHeight() - balken[k].getHeight()) / 2);
    }
    zeile.clear();
    for (size_t i = 0; i < groessen.size(); ++i) {
        char groesse[64];
        // The text for a size takes the width and height as its two numbers; the result is cut to
        // 63 characters.
        snprintf(groesse, sizeof groesse, text(TXT_EINST_GROESSE), groessen_werte[i].first, groessen_werte[i].second);
        groessen[i]->beschriften(groesse);
        zeile.push_back(groessen[i].get());
    }
    vollbild.beschriften(text(TXT_EINST_VOLLBILD));
    zeile.push_back(&vollbild);
    int unten = reihe(*this, zeile, 358);
    // The note is placed 14 pixels below the size row, whose height depends on how many lines it
    // wrapped onto.
    setze(hinweis, TXT_EINST_F11, KNOPF_X, unten + 14);
    zurueck.setCaption(text(TXT_ZURUECK));
    zurueck.adjustSize();
    if (zurueck.getParent() != this) add(&zurueck);
    zurueck.setPosition(20, getHeight() - 50);
}

void EinstellungsMenue::auffrischen()
{
    for (size_t i = 0; i < sprachen.size(); ++i) sprache_knoepfe[i]->setGewaehlt(sprachen[i].code == ggfw_settings.language);
    ton_an.setGewaehlt(ggfw_sound.enabled());
    ton_aus.setGewaehlt(!ggfw_sound.enabled());
    balken[0].setWert(ggfw_sound.cueVolume());
    balken[1].setWert(ggfw_sound.musicVolume());
    int dw = 0, dh = 0;
    ggfw_display->desktopSize(dw, dh);
    const GfwWindowSetting& gezeigt = ggfw_display->windowShown();
    for (size_t i = 0; i < groessen.size(); ++i) {
        const auto [w, h] = groessen_werte[i];
        // a size larger than the desktop cannot be chosen
        groessen[i]->setEnabled(gfw_window_fits(w, h, dw, dh));
        // A size counts as chosen only in a window whose width and height match exactly; in full
        // screen no size is marked.
        groessen[i]->setGewaehlt(!gezeigt.fullscreen && gezeigt.width == w && gezeigt.height == h);
    }
    // Full screen can be chosen only when a desktop size is known.
    vollbild.setEnabled(dw > 0 && dh > 0);
    vollbild.setGewaehlt(gezeigt.fullscreen);
}

void EinstellungsMenue::logic()
{
    // Refreshing on every tick keeps the dots in line with settings changed outside this screen.
    auffrischen();
    gcn::Container::logic();
}

gcn::Widget* EinstellungsMenue::getTopWidget()
{
    auffrischen();
    return this;
}

gcn::Widget* EinstellungsMenue::initialFocus()
{
    for (auto& k : sprache_knoepfe)
        if (k->istGewaehlt()) return k.get();
    return &zurueck;
}

AuswahlKnopf& EinstellungsMenue::spracheKnopf(const std::string& code)
{
    for (size_t i = 0; i < sprachen.size(); ++i)
        if (sprachen[i].code == code) return *sprache_knoepfe[i];
    return *sprache_knoepfe.front();
}

void EinstellungsMenue::keyPressed(gcn::KeyEvent& event)
{
    if (event.isConsumed()) return;
    if (event.getKey().getValue() == gcn::Key::ESCAPE) {
        // Escape is consumed even when the back button is disabled, so it never reaches the base
        // handler.
        zurueck.pressIfEnabled();
        event.consume();
        return;
    }
    GfwSubMenuIfc::keyPressed(event);
}

void EinstellungsMenue::action(const gcn::ActionEvent& event)
{
    gcn::Widget* q = event.getSource();
    // A language is switched only when it differs from the current one, and the layout is redone
    // only when the switch succeeds.
    for (size_t i = 0; i < sprachen.size(); ++i)
        if (q == sprache_knoepfe[i].get() && sprachen[i].code != ggfw_settings.language &&
            ggfw_string_mgr.switchLanguage(sprachen[i].code))
            beschriften();
    if (q == &ton_an || q == &ton_aus) {
        ggfw_sound.setEnabled(q == &ton_an);
        ggfw_sound.store();
    }
    for (int k = 0; k < 2; ++k) {
        // +1 for the louder button and -1 for the quieter one; index 0 is the cues and 1 is the
        // music.
        const int schritt = q == &lauter[k] ? 1 : q == &leiser[k] ? -1 : 0;
        if (schritt == 0) continue;
        if (k == 0)
            ggfw_sound.setCueVolume(ggfw_sound.cueVolume() + schritt);
        else
            ggfw_sound.setMusicVolume(ggfw_sound.musicVolume() + schritt);
        ggfw_sound.store();
    }
    for (size_t i = 0; i < groessen.size(); ++i)
        if (q == groessen[i].get()) gfw_window_choose({groessen_werte[i].first, groessen_werte[i].second, false});
    if (q == &vollbild) {
        // Full screen keeps the current window size and only sets the flag.
        GfwWindowSetting s = ggfw_display->windowShown();
        s.fullscreen = true;
        gfw_window_choose(s);
    }
    if (q == &zurueck) ggfw_menu_handler.callMenu(ZEF_HAUPTMENUE);
    // After any action, including a language switch, the marks are set again from the new state.
    auffrischen();
}

#ifndef ZEF_EINSTELLUNGEN_H
#define ZEF_EINSTELLUNGEN_H

// The settings a parent changes for a child: the language, the sound and how large the
// game is shown. Every choice acts at once and is kept in the user ini.

#include "gfw_menu.h"
#include "gfw_strings.h"
#include "gfw_window.h"
#include "gui/gfw_button.h"

#include <guichan/actionlistener.hpp>
#include <guichan/image.hpp>
#include <guichan/widgets/container.hpp>
#include <guichan/widgets/icon.hpp>
#include <guichan/widgets/label.hpp>

#include <memory>
#include <string>
#include <vector>

// A button of a row of which one is chosen; the chosen one shows a dot, as on a radio.
class AuswahlKnopf : public gcn::PressButton {
public:
    void setGewaehlt(bool g) { gewaehlt = g; }
    bool istGewaehlt() const { return gewaehlt; }
    // The caption, with room for the dot before it.
    void beschriften(const std::string& text);
    void draw(gcn::Graphics* graphics) override;

private:
    bool gewaehlt = false;
};

// A volume as steps that grow from left to right, the ones up to the volume filled.
class LautstaerkeBalken : public gcn::Widget {
public:
    explicit LautstaerkeBalken(int stufen);
    void setWert(int w) { wert = w; }
    void draw(gcn::Graphics* graphics) override;

private:
    int stufen;
    int wert = 0;
};

class EinstellungsMenue : public GfwSubMenuIfc, public gcn::Container, public gcn::ActionListener {
public:
    EinstellungsMenue();
    ~EinstellungsMenue() override;
    gcn::Widget* getTopWidget() override;
    gcn::Widget* initialFocus() override;
    void keyPressed(gcn::KeyEvent& event) override;
    void action(const gcn::ActionEvent& event) override;
    // M and F11 change the sound and the window from outside: the dots follow.
    void logic() override;

    // For tests: the buttons a child presses.
    AuswahlKnopf& spracheKnopf(const std::string& code);
    AuswahlKnopf& groesseKnopf(int i) { return *groessen[static_cast<size_t>(i)]; }
    AuswahlKnopf& vollbildKnopf() { return vollbild; }
    gcn::PressButton& lauterKnopf(int i) { return lauter[i]; }
    gcn::PressButton& zurueckKnopf() { return zurueck; }
    const std::string& titelText() const { return titel.getCaption(); }

private:
    // Every caption from the texts and every place after it: after a new language too.
    void beschriften();
    void auffrischen();

    gcn::Image* p_zahnrad_image = nullptr;
    gcn::Image* p_sprache_image = nullptr;
    gcn::Image* p_ton_image = nullptr;
    gcn::Image* p_fenster_image = nullptr;
    gcn::Icon zahnrad, sprache_bild, ton_bild, fenster_bild;
    gcn::Label titel, sprache_titel, ton_titel, fenster_titel, hinweis;
    gcn::Label lautstaerke_titel[2];
    std::vector<GfwLanguage> sprachen;
    std::vector<std::unique_ptr<AuswahlKnopf>> sprache_knoepfe;
    AuswahlKnopf ton_an, ton_aus;
    gcn::PressButton leiser[2], lauter[2];
    LautstaerkeBalken balken[2] = {LautstaerkeBalken(10), LautstaerkeBalken(10)};
    std::vector<std::pair<int, int>> groessen_werte;
    std::vector<std::unique_ptr<AuswahlKnopf>> groessen;
    AuswahlKnopf vollbild;
    gcn::PressButton zurueck;
};

#endif

#ifndef ZEF_INVENTAR_H
#define ZEF_INVENTAR_H

// The inventory: the dressed figure with its counters and medals, the shop for
// potions, the two bonus games with their rules and top-three lists, and the
// test tools of debug mode (mini-game buttons, seed dialog, text viewer).

#include "gfw_dialog.h"
#include "gfw_menu.h"
#include "gui/gfw_button.h"
#include "gui/gfw_buttonbar.h"
#include "gui/gfw_style.h"
#include "zef_feld.h"

#include <guichan/actionlistener.hpp>
#include <guichan/image.hpp>
#include <guichan/widgets/container.hpp>
#include <guichan/widgets/icon.hpp>
#include <guichan/widgets/label.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Spieler;

static const int ZEF_BONUS_PREIS = 5;       // gold for one bonus game
static const int ZEF_AMULETT_GOLD_AB = 66;  // from here on the gold amulet shows

// A bonus game takes its gold from the current player when it really starts, never when
// its screen merely opens; false, and nothing taken, below the price. The gold is gone
// from memory at once, so a store that fails cannot leave gold taken without the game:
// the game runs and the next store writes the file.
bool zef_bonus_bezahlen();

// One place of a top-three list; value 0 is an empty place.
struct TopDreiEintrag {
    std::string name;
    int wert = 0;
};

// Rows of the top-three table.
enum ZefTopDreiZeile { TOP_JUWEL = 0, TOP_BUBBLE = 1, TOP_SEIL = 2 };

// Fills row zeile (3 places) from the profiles in name order, best first.
void top_drei_waehlen(const std::map<std::string, Spieler>& alle, int Spieler::*rekord, Feld2D<TopDreiEintrag>& tabelle,
                      int zeile);

// The dialog text of a top-three row: one line per filled place.
std::string top_drei_text(const Feld2D<TopDreiEintrag>& tabelle, int zeile);

// Reads one whole decimal integer (blanks around it allowed) in [min_wert, max_wert].
bool zef_zahl_lesen(const std::string& text, long long min_wert, long long max_wert, long long& wert);

// Asks for a seed for the random generator, then opens a mini-game.
class ZefSeedDialog : public GfwDialogBase {
public:
    explicit ZefSeedDialog(int ziel);
    gcn::Widget* getTopWidget() override;
    void onButton1() override;
    gcn::StyledTextField& eingabe() { return feld; }
    int ziel() const { return ziel_screen; }

private:
    int ziel_screen;
    bool fokus_gesetzt = false;
    gcn::StyledTextField feld;
};

// A counter on the figure: a pale box behind the digits keeps them readable on any piece.
class ZaehlerLabel : public gcn::Label {
public:
    void draw(gcn::Graphics* graphics) override;
};

class InventarMenue : public GfwSubMenuIfc, public gcn::Container, public gcn::ActionListener {
public:
    InventarMenue();
    ~InventarMenue() override;
    InventarMenue(const InventarMenue&) = delete;
    InventarMenue& operator=(const InventarMenue&) = delete;

    gcn::Widget* getTopWidget() override;
    gcn::Widget* initialFocus() override { return &zurueck; }
    void keyPressed(gcn::KeyEvent& event) override;
    void action(const gcn::ActionEvent& event) override;
    // the loop of the screen the inventory was opened from goes on, also after a bonus game
    int music() override { return GfwSound::MusicKeep; }

    // for tests and the screens tool
    enum Teil { BEINSCHIENEN, SCHUHE, RUESTUNG, SCHWERT, HANDSCHUHE, HELM, TEILE };
    const gcn::Icon& overlay(int teil) const { return overlays[teil]; }
    bool overlayIstGold(int teil) const { return overlays[teil].isVisible() && overlay_gold[teil]; }
    const gcn::Label& zaehler(int teil) const { return zaehler_labels[teil]; }
    const gcn::Icon& orden(int quest) const { return orden_icons[quest]; }
    bool amulettIstGold() const { return amulett_gold; }
    const gcn::Label& wertLabel(int zeile) const { return werte[zeile]; }
    gcn::PressButton& knopf(const std::string& name);
    gcn::TextField& textFeld() { return text_eingabe; }
    const Feld2D<TopDreiEintrag>& topDrei() const { return top_drei; }
    const gcn::Container& testLeiste() const { return test_leiste; }

    // Rows of the right column.
    enum Zeile { Z_GOLD, Z_HEILTRANK, Z_VERZOEGERTRANK, Z_RING, Z_ARMREIF, Z_AMULETT, Z_SCHLANGE, ZEILEN };

private:
    gcn::Image* bild(const char* pfad, const char* member);
    void auffrischen();
    void plaketteSetzen(int teil);
    void testLeisteAuffrischen();
    void topDreiZeigen(int zeile);
    void textZeigen();
    void knopfBauen(gcn::PressButton& b, const std::string& text);

    std::vector<gcn::Image*> bilder;
    gcn::Icon minime_icon;
    gcn::Label name_label;
    gcn::Image* p_maxime_image = nullptr;
    gcn::Icon figur_icon;
    gcn::Image* bild_normal[TEILE] = {};
    gcn::Image* bild_gold[TEILE] = {};
    gcn::Icon overlays[TEILE];
    bool overlay_gold[TEILE] = {};
    ZaehlerLabel zaehler_labels[TEILE];
    gcn::Icon plakette_icons[TEILE];
    gcn::Icon orden_icons[7];

    gcn::Image* p_amulett_silber = nullptr;
    gcn::Image* p_amulett_gold = nullptr;
    bool amulett_gold = false;
    gcn::Icon zeilen_icons[ZEILEN];
    gcn::Label werte[ZEILEN];
    gcn::Label namen[ZEILEN];
    int knopf_x_mit_namen = 0, knopf_x_ohne_namen = 0;
    gcn::PressButton heil_verkaufen;
    gcn::PressButton verz_verkaufen;
    gcn::PressButton seil_top;

    gcn::PressButton zurueck;
    gcn::ButtonVBar juwel_spalte;
    gcn::PressButton juwel_regeln;
    gcn::PressButton juwel_top;
    gcn::PressButton juwel_spielen;
    gcn::ButtonVBar bubble_spalte;
    gcn::PressButton bubble_regeln;
    gcn::PressButton bubble_top;
    gcn::PressButton bubble_spielen;

    // one button per game of the table that has a test name, and the screen it opens
    std::vector<std::unique_ptr<gcn::PressButton>> test_knoepfe;
    std::vector<int> test_ziele;
    gcn::ButtonVBar test_leiste;
    gcn::StyledTextField text_eingabe;
    gcn::PressButton text_knopf;

    Feld2D<TopDreiEintrag> top_drei;
};

#endif

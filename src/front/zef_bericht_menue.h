#ifndef ZEF_BERICHT_MENUE_H
#define ZEF_BERICHT_MENUE_H

// The parents' report of the chosen profile, behind a sum for grown-ups: four pages
// (skills, what to practise, time played, wins) and a button that saves it for printing.

#include "gfw_dialog.h"
#include "gfw_menu.h"
#include "gfw_random.h"
#include "gui/gfw_button.h"
#include "gui/gfw_style.h"
#include "zef_bericht_daten.h"
#include "zef_bericht_export.h"

#include <guichan/actionlistener.hpp>
#include <guichan/image.hpp>
#include <guichan/widgets/container.hpp>
#include <guichan/widgets/label.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A sum a young child cannot do in the head, new each time. Its generator is its own,
// so asking never moves a game's draws. Right: the report opens; wrong: a new sum.
class ZefErwachsenenDialog : public GfwDialogBase {
public:
    explicit ZefErwachsenenDialog(uint32_t seed);
    gcn::Widget* getTopWidget() override;
    void onButton1() override;
    gcn::StyledTextField& eingabe() { return feld; }
    int summand(int i) const { return i == 0 ? a : b; }
    const std::string& frage() const { return text; }

private:
    void neueFrage(int text_nummer);

    GfwRandom zufall;
    int a = 0, b = 0;
    std::string text;
    bool fokus_gesetzt = false;
    gcn::StyledTextBox box;
    gcn::StyledTextField feld;
};

// A seed for the next question: the clock's nanoseconds, not a game's generator.
uint32_t zef_erwachsenen_seed();

class BerichtMenue : public GfwSubMenuIfc, public gcn::Container, public gcn::ActionListener {
public:
    enum Seite { KOENNEN, UEBEN, ZEIT, SIEGE, SEITEN };

    BerichtMenue();
    ~BerichtMenue() override;
    BerichtMenue(const BerichtMenue&) = delete;
    BerichtMenue& operator=(const BerichtMenue&) = delete;

    // Reads the chosen profile's history afresh.
    gcn::Widget* getTopWidget() override;
    gcn::Widget* initialFocus() override;
    void keyPressed(gcn::KeyEvent& event) override;
    void action(const gcn::ActionEvent& event) override;

    // Builds the pages from a history as it stands at jetzt.
    void zeigen(const ZefHistorie& h, int64_t jetzt);
    void seiteZeigen(int s);
    int seite() const { return aktuelle_seite; }

    // for tests and the screens tool
    gcn::PressButton& knopf(const std::string& was);
    const ZefBericht& bericht() const { return daten; }
    const ZefExport& letzterExport() const { return letzter_export; }
    const std::string& hinweis() const { return hinweis_text; }
    // The export goes here instead of the documents folder.
    void exportOrdner(const std::string& ordner) { export_ordner = ordner; }

private:
    template <class W>
    W* neu(gcn::Container& in, int x, int y);
    gcn::Label* label(gcn::Container& in, const std::string& text, int x, int y, gcn::Font* font = nullptr);
    gcn::Image* bild(const char* pfad);
    void seiteKoennen();
    void seiteUeben();
    void seiteZeit();
    void seiteSiege();
    void exportieren();

    ZefHistorie historie;
    ZefBericht daten;
    int64_t stand = 0;
    int aktuelle_seite = KOENNEN;
    ZefExport letzter_export;
    std::string hinweis_text;
    std::string export_ordner;

    gcn::Label titel;
    gcn::PressButton reiter[SEITEN];
    gcn::Container papier[SEITEN];
    gcn::PressButton zurueck, export_knopf;
    gcn::Label hinweis_label;
    std::vector<std::unique_ptr<gcn::Widget>> inhalt;
    std::map<std::string, std::unique_ptr<gcn::Image>> bilder;
};

#endif

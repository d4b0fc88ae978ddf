// Screens by keys alone: one table of key strokes, each from a fresh start, and what they
// must have done.
#include "gfw_gameloop.h"
#include "zef_bubble.h"
#include "zef_inventar.h"
#include "zef_screens.h"
#include "zef_seil.h"
#include "zef_spieler_menue.h"
#include "zef_start.h"
#include "zef_test_basis.h"

#include <guichan/key.hpp>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace {

// One key stroke: wert is a gcn::Key constant or a character, shift adds Shift, and gehalten makes
// druecken send it as a held key.
struct Taste {
    int wert;
    bool shift = false;
    bool gehalten = false;   // pressed, repeated a few frames later, then released
};

class TastaturTest : public ZefScreenTest {
protected:
    // A plain stroke goes through h->key and gets two frames. A held one sends keyDown twice,
    // three frames apart, and then keyUp, so the screen sees a repeated press and a late release.
    void druecken(const Taste& t)
    {
        if (!t.gehalten) {
            h->key(t.wert, t.shift);
            h->frames(2);
            return;
        }
        for (int i = 0; i < 2; ++i) {   // the keyboard's repeat
            h->keyDown(t.wert);
            h->frames(3);
        }
        h->keyUp(t.wert);
        h->frames(3);
    }
    // Three frames after callMenu let the screen build before any key arrives.
    void oeffnen(int id)
    {
        ggfw_menu_handler.callMenu(id);
        h->frames(3);
    }
    InventarMenue* inv() { return instanz<InventarMenue>(ZEF_INVENTAR); }
};

TEST_F(TastaturTest, EveryStepByKeysAlone)
{
    // Brace initialisation leaves shift and gehalten false, so these three are plain strokes.
    const Taste ESC{gcn::Key::ESCAPE}, ENTER{gcn::Key::ENTER}, TAB{gcn::Key::TAB};
    // Sets both potion counts and puts the focus on the healing potion's sell button, so that the
    // first Enter of the case sells there.
    auto verkaufen = [this](int heil, int verz) {
        gzef_aktueller_spieler.heiltraenke = heil;
        gzef_aktueller_spieler.verzoegertraenke = verz;
        oeffnen(ZEF_INVENTAR);
        inv()->knopf("heil_verkaufen").requestFocus();
    };
    // One row of the table: vorher prepares the screen, the keys in tasten are pressed in order,
    // and then richtig is checked, with was printed if it fails.
    struct Fall {
        const char* was;
        std::function<void()> vorher;   // brings the screen the keys start on
        std::vector<Taste> tasten;
        std::function<bool()> richtig;
    };
    const Fall faelle[] = {
        {"bubbles: 1 starts one player and takes the gold", [&] { oeffnen(ZEF_BUBBLE); }, {{'1'}},
         [&] { return instanz<BubbleMenue>(ZEF_BUBBLE)->zustand() == BubbleMenueZustand::EinSpieler && gzef_aktueller_spieler.gold == 35; }},
        {"bubbles: Right and Enter choose player 2 under a title", [&] { oeffnen(ZEF_BUBBLE); }, {{gcn::Key::RIGHT}, ENTER},
         [&] { return screen() == ZEF_SPIELERMENUE && instanz<SpielerMenue>(ZEF_SPIELERMENUE)->titel().isVisible(); }},
        {"inventory: Shift+Tab undoes Tab", [&] { oeffnen(ZEF_INVENTAR); }, {TAB, TAB, {gcn::Key::TAB, true}},
         [&] { return inv()->knopf("juwel_regeln").isFocused(); }},
        {"inventory: a sell button that greys out hands the focus to the other", [&] { verkaufen(2, 5); }, {ENTER},
         [&] { return inv()->knopf("verz_verkaufen").isFocused() && gzef_aktueller_spieler.heiltraenke == 0; }},
        {"inventory: with nothing left to sell the focus goes to Back", [&] { verkaufen(2, 1); }, {ENTER},
         [&] { return inv()->knopf("zurueck").isFocused(); }},
        {"player selection: after a new name, OK has the focus",
         [&] {
             zef_spieler_vergessen();   // with nobody there, New player has the focus
             oeffnen(ZEF_SPIELERMENUE);
         },
         {ENTER, {'K'}, {'a'}, {'i'}, ENTER},
         [&] { return instanz<SpielerMenue>(ZEF_SPIELERMENUE)->knopf("ok").isFocused() && gzef_aktueller_spieler.name == "Kai"; }},
        {"world: Tab shows the focus on a button", [&] { oeffnen(ZEF_START); }, {TAB},
         [&] { return instanz<StartMenue>(ZEF_START)->aufgebenKnopf().isFocused(); }},
        {"rope: its letter presses Go!",
         [&] {
             oeffnen(ZEF_SEIL);
             druecken(ENTER);   // the rules
             // The button is enabled by hand so that the letter has something to press; the check
             // is that it is disabled again afterwards.
             instanz<SeilMenue>(ZEF_SEIL)->startKnopf().setEnabled(true);
         },
         {{std::tolower(static_cast<unsigned char>(zef_text(TXT_SEIL_START_TASTE)[0]))}},
         [&] { return !instanz<SeilMenue>(ZEF_SEIL)->startKnopf().isEnabled(); }},
        // a key held while a screen or dialog closes does nothing on the next one
        {"jewels: a held Enter closes the board, and the inventory stays",
         [&] {
             oeffnen(ZEF_INVENTAR);
             oeffnen(ZEF_JUWEL);
             druecken(ESC);
             druecken({'y'});
         },
         {{gcn::Key::ENTER, false, true}}, [&] { return screen() == ZEF_INVENTAR; }},
        {"the freed world: a held Space ends the moment, and the main menu stays",
         [&] {
             // Marking the world finished and running 60 frames brings up the moment's screen
             // before Space is held.
             oeffnen(ZEF_START);
             gzef_welt_fertig = true;
             h->frames(60);
         },
         {{gcn::Key::SPACE, false, true}}, [&] { return screen() == ZEF_HAUPTMENUE; }},
    };
    // Each case gets a new harness and player, so nothing from an earlier case, such as focus, a
    // held key or an open dialog, reaches the next.
    for (const Fall& f : faelle) {
        delete h;
        zef_spieler_vergessen();
        h = new ZefHeadless(ZEF_RUN_DIR);
        h->frames(2);
        spieler_anlegen("Kim");
        zef_regeln_bekannt();
        // With 40 gold at the start, the first case's expected 35 means that starting one player
        // took 5.
        gzef_aktueller_spieler.gold = 40;
        f.vorher();
        for (const Taste& t : f.tasten) druecken(t);
        EXPECT_TRUE(f.richtig()) << f.was;
    }
}

}

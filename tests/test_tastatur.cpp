// Every game and screen by keys alone: one table of key strokes, each from a fresh start,
// and what they must have done.
#include "gfw_dialog.h"
#include "gfw_gameloop.h"
#include "zef_bubble.h"
#include "zef_inventar.h"
#include "zef_minispiel.h"
#include "zef_screens.h"
#include "zef_seil.h"
#include "zef_spiele.h"
#include "zef_spieler_menue.h"
#include "zef_start.h"
#include "zef_test_basis.h"

#include <guichan/key.hpp>

#include <functional>
#include <string>
#include <vector>

namespace {

struct Taste {
    int wert;
    bool shift = false;
    bool gehalten = false;   // pressed, repeated a few frames later, then released
};

struct Fall {
    std::string was;
    std::function<void()> vorher;         // brings the screen the keys start on
    std::vector<Taste> tasten;
    std::function<std::string()> falsch;   // what went wrong, empty when right
};

class TastaturTest : public ZefScreenTest {
protected:
    void neu()
    {
        delete h;
        zef_spieler_vergessen();
        h = new ZefHeadless(ZEF_RUN_DIR);
        h->frames(2);
        spieler_anlegen("Ada");
        spieler_anlegen("Kim");
        gzef_aktueller_spieler.gold = 40;
        gzef_aktueller_spieler.heiltraenke = gzef_aktueller_spieler.verzoegertraenke = 5;
        spieler_speichern();
    }
    void oeffnen(int id)
    {
        ggfw_menu_handler.callMenu(id);
        h->frames(3);
    }
    void druecken(const Taste& t)
    {
        if (!t.gehalten) {
            h->key(t.wert, t.shift);
            h->frames(2);
            return;
        }
        h->keyDown(t.wert);
        h->frames(3);
        h->keyDown(t.wert);   // the keyboard's repeat
        h->frames(3);
        h->keyUp(t.wert);
        h->frames(3);
    }
    std::string fokus() const
    {
        auto* c = dynamic_cast<gcn::Container*>(ggfw_menu_handler.instance(screen()));
        gcn::Widget* f = c && c->_getFocusHandler() ? c->_getFocusHandler()->getFocused() : nullptr;
        auto* b = dynamic_cast<gcn::Button*>(f);
        return b ? b->getCaption() : f ? "a field" : "nothing";
    }
    static std::string soll(bool ok, const std::string& text) { return ok ? "" : text; }
    InventarMenue* inventar() { return instanz<InventarMenue>(ZEF_INVENTAR); }
    BubbleMenue* blasen() { return instanz<BubbleMenue>(ZEF_BUBBLE); }
    ZefMiniSpiel* spiel(int id) { return instanz<ZefMiniSpiel>(id); }
    // The key its way-out button shows: Escape, or the letter in brackets.
    static int wegTaste(const ZefMiniSpiel& s)
    {
        const std::string& c = s.wegKnopf()->getCaption();
        if (c.size() > 4 && c.compare(c.size() - 3, 1, "(") == 0) return std::tolower(c[c.size() - 2]);
        return gcn::Key::ESCAPE;
    }
};

TEST_F(TastaturTest, EveryStepByKeysAlone)
{
    const Taste ESC{gcn::Key::ESCAPE}, ENTER{gcn::Key::ENTER}, TAB{gcn::Key::TAB}, SHIFT_TAB{gcn::Key::TAB, true};
    const std::string kim_im_inventar = "Kim's inventory";
    auto inventar_auf = [this] { oeffnen(ZEF_INVENTAR); };
    auto blasen_auf = [this] {
        oeffnen(ZEF_INVENTAR);
        oeffnen(ZEF_BUBBLE);
    };
    std::vector<Fall> faelle = {
        {"bubbles: 1 starts one player", blasen_auf, {{'1'}},
         [this] { return soll(blasen()->zustand() == BubbleMenueZustand::EinSpieler && gzef_aktueller_spieler.gold == 35, "not started"); }},
        {"bubbles: Enter presses One player, which has the focus", blasen_auf, {ENTER},
         [this] { return soll(blasen()->zustand() == BubbleMenueZustand::EinSpieler, "not started"); }},
        {"bubbles: the arrows walk to Two players; the choice says it is for player 2", blasen_auf,
         {{gcn::Key::RIGHT}, ENTER},
         [this] {
             auto* m = instanz<SpielerMenue>(ZEF_SPIELERMENUE);
             return soll(m && m->titel().isVisible(), "no titled choice of player 2");
         }},
        {"bubbles: Enter plays once the second player is chosen",
         [&] {
             gzef_zweiter_spieler = gzef_alle_spieler["Ada"];
             blasen_auf();
         },
         {ENTER}, [this] { return soll(blasen()->zustand() == BubbleMenueZustand::ZweiSpieler && blasen()->laeuft(), "not started"); }},
        {"inventory: Shift+Tab from Back goes back to the rope's top three", inventar_auf, {SHIFT_TAB},
         [this] { return soll(inventar()->knopf("seil_top").isFocused(), fokus()); }},
        {"inventory: Shift+Tab undoes Tab", inventar_auf, {TAB, TAB, SHIFT_TAB},
         [this] { return soll(inventar()->knopf("juwel_regeln").isFocused(), fokus()); }},
        {"inventory: selling the last two healing potions hands the focus on",
         [&] {
             gzef_aktueller_spieler.heiltraenke = 2;
             inventar_auf();
             inventar()->knopf("heil_verkaufen").requestFocus();
         },
         {ENTER}, [this] { return soll(inventar()->knopf("verz_verkaufen").isFocused() && gzef_aktueller_spieler.heiltraenke == 0, fokus()); }},
        {"inventory: with nothing left to sell the focus goes to Back",
         [&] {
             gzef_aktueller_spieler.heiltraenke = 2;
             gzef_aktueller_spieler.verzoegertraenke = 1;
             inventar_auf();
             inventar()->knopf("heil_verkaufen").requestFocus();
         },
         {ENTER}, [this] { return soll(inventar()->knopf("zurueck").isFocused(), fokus()); }},
        {"player selection: after a new name, OK has the focus",
         [&] {
             zef_spieler_vergessen();
             oeffnen(ZEF_SPIELERMENUE);
         },
         {ENTER, {'K'}, {'a'}, {'i'}, ENTER},
         [this] { return soll(instanz<SpielerMenue>(ZEF_SPIELERMENUE)->knopf("ok").isFocused() && gzef_aktueller_spieler.name == "Kai", fokus()); }},
        {"world: Tab shows the focus on a button, a step takes it away", [&] { oeffnen(ZEF_START); }, {TAB},
         [this] { return soll(instanz<StartMenue>(ZEF_START)->aufgebenKnopf().isFocused(), fokus()); }},
        {"world: Escape asks, and Enter keeps playing", [&] { oeffnen(ZEF_START); }, {ESC, ENTER},
         [this] { return soll(screen() == ZEF_START && ggfw_game_loop->dialogCount() == 0, "the world was left"); }},
        {"world: Escape and Enter typed at once still keep playing",
         [&] {
             oeffnen(ZEF_START);
             h->key(gcn::Key::ESCAPE);   // the Enter comes in the same frame, before the question shows
         },
         {ENTER}, [this] { return soll(screen() == ZEF_START, "the world was left"); }},
        {"rope: its letter presses Go!",
         [&] {
             oeffnen(ZEF_SEIL);
             druecken(ENTER);   // the rules
             instanz<SeilMenue>(ZEF_SEIL)->startKnopf().setEnabled(true);
         },
         {{std::tolower(static_cast<unsigned char>(zef_text(TXT_SEIL_START_TASTE)[0]))}},
         [this] { return soll(!instanz<SeilMenue>(ZEF_SEIL)->startKnopf().isEnabled(), "Go! was not pressed"); }},
        // a key held down while a screen or dialog closes does nothing on the next one
        {"the jewels' end: a held Enter closes the result, and the inventory stays",
         [&] {
             inventar_auf();
             oeffnen(ZEF_JUWEL);
             druecken(ESC);
             druecken({'y'});
         },
         {{gcn::Key::ENTER, false, true}}, [this] { return soll(screen() == ZEF_INVENTAR, "left the inventory too"); }},
        {"the freed world: a held Space ends the moment, and the main menu stays",
         [&] {
             oeffnen(ZEF_START);
             gzef_welt_fertig = true;
             h->frames(60);
         },
         {{gcn::Key::SPACE, false, true}}, [this] { return soll(screen() == ZEF_HAUPTMENUE, "a new world started"); }},
    };
    // every game of the table: its way out asks first, No is where the question starts,
    // and yes leaves (a bonus game shows its end first)
    for (const ZefSpiel& g : ZEF_SPIELE_TABELLE) {
        auto starten = [this, g, inventar_auf] {
            inventar_auf();
            oeffnen(g.screen);
            for (int i = 0; i < 3 && ggfw_game_loop->dialogCount() > 0; ++i) druecken({gcn::Key::ENTER});   // the rules
            if (g.screen == ZEF_BUBBLE) druecken({'1'});
        };
        auto taste = [this, g] { return Taste{wegTaste(*spiel(g.screen))}; };
        faelle.push_back({std::string(g.key) + ": the way out asks and starts on No", starten, {},
                          [this, g, taste] {
                              druecken(taste());
                              if (ggfw_game_loop->dialogCount() != 1) return std::string("no question");
                              druecken({gcn::Key::ENTER});
                              return soll(screen() == g.screen && !spiel(g.screen)->istErgebnis(), "Enter gave up");
                          }});
        faelle.push_back({std::string(g.key) + ": yes to the question leaves", starten, {},
                          [this, g, taste] {
                              druecken(taste());
                              druecken({'y'});
                              return soll(screen() != g.screen || spiel(g.screen)->istErgebnis(), "still playing");
                          }});
    }
    for (const Fall& f : faelle) {
        neu();
        f.vorher();
        for (const Taste& t : f.tasten) druecken(t);
        EXPECT_EQ("", f.falsch()) << f.was;
    }
}

}

// The bubble game's screen on the headless display: one player and two, the second
// player chosen through the player selection screen and stored in its own profile,
// the keys of both wells, bombs as attacks, the end, the shop's gold on every path
// (started, backed out, store failed) and a whole seeded game played by a script.
#include "gfw_dialog.h"
#include "gfw_platform.h"
#include "gfw_random.h"
#include "zef_bubble.h"
#include "zef_inventar.h"
#include "zef_karte.h"
#include "zef_screens.h"
#include "zef_spieler_menue.h"
#include "zef_test_basis.h"
#include "zef_texte.h"

#include <gtest/gtest.h>
#include <guichan/key.hpp>

#include <string>
#include <vector>

namespace {

class BubbleTest : public ZefScreenTest {
protected:
    void SetUp() override
    {
        ZefScreenTest::SetUp();
        spieler_anlegen("Zoe");
        zef_regeln_bekannt();
        gzef_aktueller_spieler.bubble_rekord = 100;
        gzef_aktueller_spieler.gold = 3;
        spieler_speichern();
        spieler_anlegen("Ben");
        zef_regeln_bekannt();
        gzef_aktueller_spieler.gold = 12;
        spieler_speichern();
    }
    // The inventory is the calling screen, as in the game.
    BubbleMenue* oeffnen(uint32_t seed = 7)
    {
        if (screen() != ZEF_INVENTAR) {
            ggfw_menu_handler.callMenu(ZEF_INVENTAR);
            h->frames(2);
        }
        ggfw_random.seed_mt(seed);
        ggfw_menu_handler.callMenu(ZEF_BUBBLE);
        h->frames(2);
        return instanz<BubbleMenue>(ZEF_BUBBLE);
    }
    GfwDialog* dialog() const { return dynamic_cast<GfwDialog*>(ggfw_game_loop->topDialog()); }
    // The second player picked from the list of the player selection, then OK.
    void zweitenWaehlen(BubbleMenue* m, const std::string& name)
    {
        // the mouse comes from elsewhere: a screen built anew may stand where the last one was
        h->display->input().pushMouse(1, 1, gcn::MouseInput::EMPTY, gcn::MouseInput::MOVED);
        zef_klick_auf(*h, m->rechterKnopf());
        h->frames(2);
        ASSERT_EQ(ZEF_SPIELERMENUE, screen());
        auto* sm = instanz<SpielerMenue>(ZEF_SPIELERMENUE);
        EXPECT_FALSE(sm->knopf("loeschen").isVisible()) << "nobody is deleted from here";
        sm->knopf("auswaehlen").pressIfEnabled();
        h->frames(1);
        int k = 0;
        for (const auto& kv : gzef_alle_spieler) {
            if (kv.first == name) break;
            ++k;
        }
        sm->liste().setSelected(k);
        h->frames(1);
        taste(gcn::Key::ENTER, 2);
    }
    // Drives a well to its end: each new triple goes to the next of a few columns and is
    // dropped; with a second well, that one only falls (or drops too, when beide).
    void spielen(BubbleMenue* m, bool beide = false)
    {
        BubbleSpiel& a = m->erstesBrett().spiel;
        BubbleSpiel& b = m->zweitesBrett().spiel;
        int n = 0;
        for (int f = 0; f < 40000 && ggfw_game_loop->dialogCount() == 0; ++f) {
            if (a.zustand == BubbleZustand::Faellt) {
                int ziel = (n * 3) % 8;
                if (a.tripel[0].spalte != ziel) {
                    h->key(a.tripel[0].spalte < ziel ? gcn::Key::RIGHT : gcn::Key::LEFT);
                } else {
                    h->key(gcn::Key::DOWN);
                    ++n;
                }
            }
            if (beide && b.zustand == BubbleZustand::Faellt) h->key('s');
            gfw_clock_advance_ms(100);
            h->frames(1);
        }
        ASSERT_EQ(1u, ggfw_game_loop->dialogCount());
    }
};

TEST_F(BubbleTest, OnePlayerStartsWithAClickTakesTheGoldAndPlaysWithTheCursorKeys)
{
    BubbleMenue* m = oeffnen();
    ASSERT_NE(nullptr, m);
    EXPECT_EQ(BubbleMenueZustand::NichtGestartet, m->zustand());
    EXPECT_EQ("Ben", m->nameLabel(false).getCaption());
    EXPECT_EQ("Player 2", m->nameLabel(true).getCaption());
    EXPECT_EQ("Record: 0", m->rekordLabel(false).getCaption());
    taste(gcn::Key::RIGHT);
    taste('a', 40);
    EXPECT_EQ(BubbleZustand::Ruht, m->erstesBrett().spiel.zustand) << "arrows and letters start nothing";
    EXPECT_EQ(12, gzef_aktueller_spieler.gold) << "an open screen costs nothing";

    zef_klick_auf(*h, m->linkerKnopf());
    h->frames(1);
    EXPECT_EQ(BubbleMenueZustand::EinSpieler, m->zustand());
    EXPECT_EQ(7, gzef_aktueller_spieler.gold);
    EXPECT_EQ(7, zef_gespeichert("Ben").gold);
    EXPECT_EQ("Back (Esc)", m->linkerKnopf().getCaption());
    EXPECT_FALSE(m->rechterKnopf().isEnabled());
    EXPECT_FALSE(m->zweitesBrett().isVisible());

    BubbleSpiel& s = m->erstesBrett().spiel;
    ASSERT_EQ(BubbleZustand::Faellt, s.zustand);
    int erste = s.tripel[0].art, zweite = s.tripel[1].art;
    taste(gcn::Key::LEFT);
    EXPECT_EQ(2, s.tripel[0].spalte);
    taste(gcn::Key::RIGHT);
    taste(gcn::Key::RIGHT);
    EXPECT_EQ(4, s.tripel[0].spalte);
    taste(gcn::Key::UP);
    EXPECT_EQ(zweite, s.tripel[0].art);
    taste('a');
    EXPECT_EQ(4, s.tripel[0].spalte) << "the letters belong to a second player";
    // Enter after the click on the button drops the triple: the button kept nothing
    taste(gcn::Key::ENTER, 1);
    EXPECT_EQ(zweite, s.zelle(BubbleSpiel::Zeilen - 1, 4).art);
    EXPECT_EQ(erste, s.zelle(BubbleSpiel::Zeilen - 1, 6).art);
}

TEST_F(BubbleTest, AOnePlayerGameEndsWhenTheWellIsFullAndStoresABeatenRecord)
{
    BubbleMenue* m = oeffnen(31);
    m->linkerKnopf().pressIfEnabled();
    h->frames(1);
    spielen(m);
    BubbleSpiel& s = m->erstesBrett().spiel;
    ASSERT_TRUE(s.vorbei());
    EXPECT_EQ(BubbleMenueZustand::Vorbei, m->zustand());
    ASSERT_GT(s.punkte, 0);
    EXPECT_EQ(zef_text(TXT_BUBBLE_ENDE_TITEL), dialog()->getWindow().getCaption());
    EXPECT_EQ(std::to_string(s.punkte) + " points!\nNew record!", dialog()->getText());
    EXPECT_EQ(s.punkte, zef_gespeichert("Ben").bubble_rekord);
    EXPECT_EQ("Record: " + std::to_string(s.punkte), m->rekordLabel(false).getCaption());

    // closed, the screen stays; keys do nothing; the left button returns
    taste(gcn::Key::ENTER, 2);
    ASSERT_EQ(0u, ggfw_game_loop->dialogCount());
    int punkte = s.punkte;
    taste(gcn::Key::DOWN);
    taste(gcn::Key::ENTER, 200);
    EXPECT_EQ(ZEF_BUBBLE, screen());
    EXPECT_EQ(punkte, s.punkte);
    taste(gcn::Key::ESCAPE, 2);
    EXPECT_EQ(ZEF_INVENTAR, screen());

    // the same seed played the same way ends the same; an equal score is no record
    m = oeffnen(31);
    m->linkerKnopf().pressIfEnabled();
    h->frames(1);
    spielen(m);
    EXPECT_EQ(punkte, m->erstesBrett().spiel.punkte);
    EXPECT_EQ(std::to_string(punkte) + " points!", dialog()->getText());
    EXPECT_TRUE(m->istGewonnen()) << "a full well ends every game of one player; the board cheers, record or not";
    EXPECT_EQ(2, zef_gespeichert("Ben").gold);
}

TEST_F(BubbleTest, TheSecondPlayerComesFromThePlayerSelectionAndWinsIntoItsOwnProfile)
{
    BubbleMenue* m = oeffnen(5);
    InventarMenue* inventar = instanz<InventarMenue>(ZEF_INVENTAR);
    zweitenWaehlen(m, "Zoe");
    ASSERT_EQ(ZEF_BUBBLE, screen());
    EXPECT_EQ(m, instanz<BubbleMenue>(ZEF_BUBBLE)) << "the same screen waits for the start";
    EXPECT_EQ(inventar, instanz<InventarMenue>(ZEF_INVENTAR)) << "the shop below stays";
    EXPECT_EQ(BubbleMenueZustand::ZweiSpieler, m->zustand());
    EXPECT_EQ("Zoe", m->nameLabel(true).getCaption());
    EXPECT_EQ("Record: 100", m->rekordLabel(true).getCaption());
    EXPECT_EQ("Back (Esc)", m->linkerKnopf().getCaption());
    EXPECT_EQ("Play (Enter)", m->rechterKnopf().getCaption());
    EXPECT_EQ(12, gzef_aktueller_spieler.gold) << "choosing costs nothing";

    zef_klick_auf(*h, m->rechterKnopf());
    h->frames(1);
    EXPECT_EQ(7, gzef_aktueller_spieler.gold);
    EXPECT_FALSE(m->rechterKnopf().isEnabled());
    BubbleSpiel& a = m->erstesBrett().spiel;
    BubbleSpiel& b = m->zweitesBrett().spiel;
    ASSERT_EQ(BubbleZustand::Faellt, a.zustand);
    ASSERT_EQ(BubbleZustand::Faellt, b.zustand);
    taste('a');
    taste('A');
    EXPECT_EQ(1, b.tripel[0].spalte);
    EXPECT_EQ(3, a.tripel[0].spalte) << "the letters move only the left well";
    taste('d');
    EXPECT_EQ(2, b.tripel[0].spalte);
    taste(gcn::Key::RIGHT);
    EXPECT_EQ(4, a.tripel[0].spalte);

    // a bomb earned in the right well drops the left well's triple at once
    a.bombe = BubbleBombenZustand::Verdient;
    h->frames(1);
    EXPECT_EQ(BubbleBombenZustand::Naechste, a.bombe);
    EXPECT_TRUE(b.angriff);
    EXPECT_NE(BubbleZustand::Faellt, b.zustand);

    // the right well is dropped until it is full; the left one wins with 2000 points more
    spielen(m);
    ASSERT_TRUE(a.vorbei());
    EXPECT_TRUE(b.sieger);
    EXPECT_GE(b.punkte, BubbleSpiel::SiegBonus);
    EXPECT_EQ("Zoe wins!", dialog()->getWindow().getCaption());
    EXPECT_EQ(b.punkte, zef_gespeichert("Zoe").bubble_rekord) << "stored under the second player's name";
    EXPECT_EQ(0, zef_gespeichert("Ben").bubble_rekord);
    EXPECT_EQ(7, zef_gespeichert("Ben").gold);
    EXPECT_EQ(3, zef_gespeichert("Zoe").gold) << "the second player's profile is otherwise as it was";
    EXPECT_TRUE(gzef_zweiter_spieler.name.empty());
    taste(gcn::Key::ENTER, 2);
    taste('a');
    EXPECT_EQ(BubbleMenueZustand::Vorbei, m->zustand());
    zef_klick_auf(*h, m->linkerKnopf());
    h->frames(2);
    EXPECT_EQ(ZEF_INVENTAR, screen());
}

TEST_F(BubbleTest, BackingOutOfTheScreenOrTheSecondPlayersChoiceCostsNothing)
{
    BubbleMenue* m = oeffnen();
    taste(gcn::Key::ESCAPE, 2);
    EXPECT_EQ(ZEF_INVENTAR, screen());

    // into the player selection and straight back, then out
    m = oeffnen();
    zef_klick_auf(*h, m->rechterKnopf());
    h->frames(2);
    ASSERT_EQ(ZEF_SPIELERMENUE, screen());
    taste(gcn::Key::ESCAPE, 2);
    ASSERT_EQ(ZEF_BUBBLE, screen());
    EXPECT_EQ(BubbleMenueZustand::NichtGestartet, m->zustand());
    zef_klick_auf(*h, m->zurueckKnopf());
    h->frames(2);
    EXPECT_EQ(ZEF_INVENTAR, screen());

    // a second player chosen, then back before the start
    m = oeffnen();
    zweitenWaehlen(m, "Zoe");
    ASSERT_EQ(BubbleMenueZustand::ZweiSpieler, m->zustand());
    taste(gcn::Key::ESCAPE, 2);
    EXPECT_EQ(ZEF_INVENTAR, screen());
    EXPECT_TRUE(gzef_zweiter_spieler.name.empty());

    // picking oneself and backing out is no second player
    m = oeffnen();
    zweitenWaehlen(m, "Ben");
    ASSERT_EQ(ZEF_SPIELERMENUE, screen()) << "the hint keeps the choice open";
    taste(gcn::Key::ESCAPE, 2);
    ASSERT_EQ(ZEF_BUBBLE, screen());
    EXPECT_EQ(BubbleMenueZustand::NichtGestartet, m->zustand());
    taste(gcn::Key::ESCAPE, 2);

    EXPECT_EQ(12, gzef_aktueller_spieler.gold);
    EXPECT_EQ(12, zef_gespeichert("Ben").gold);

    // below the price nothing can start
    gzef_aktueller_spieler.gold = 4;
    m = oeffnen();
    EXPECT_FALSE(m->linkerKnopf().isEnabled());
    EXPECT_FALSE(m->rechterKnopf().isEnabled());
    m->action(gcn::ActionEvent(&m->linkerKnopf(), ""));
    h->frames(1);
    EXPECT_FALSE(m->laeuft());
    EXPECT_EQ(4, gzef_aktueller_spieler.gold);
}

TEST_F(BubbleTest, AStoreThatFailsStillStartsTheGameItWasPaidFor)
{
    BubbleMenue* m = oeffnen(31);
    {
        ZefVollePlatte voll(16);   // as a full disk would
        zef_klick_auf(*h, m->linkerKnopf());
        h->frames(1);
    }
    // the notice that the game could not be saved comes over the running game
    h->frames(1);
    ASSERT_EQ(1u, ggfw_game_loop->dialogCount());
    h->key(gcn::Key::ENTER);
    h->frames(1);
    ASSERT_EQ(0u, ggfw_game_loop->dialogCount());

    EXPECT_FALSE(zef_spieler_datei_aktuell());
    EXPECT_TRUE(m->laeuft()) << "the gold is gone, so the game runs";
    EXPECT_EQ(7, gzef_aktueller_spieler.gold);
    EXPECT_EQ(12, zef_gespeichert("Ben").gold) << "the file is behind";
    // the record at the end stores again, gold and all
    spielen(m);
    EXPECT_TRUE(zef_spieler_datei_aktuell());
    EXPECT_EQ(7, zef_gespeichert("Ben").gold);
    EXPECT_GT(zef_gespeichert("Ben").bubble_rekord, 0);
}

TEST_F(BubbleTest, FromTheAdventureTheSecondPlayersChoiceKeepsTheWorld)
{
    ggfw_menu_handler.callMenu(ZEF_SPIELERMENUE);
    h->frames(2);
    ggfw_random.seed_mt(4711);
    taste(gcn::Key::ENTER, 2);
    ASSERT_EQ(ZEF_START, screen());
    auto* welt = instanz<StartMenue>(ZEF_START);
    std::vector<int> karte;
    for (int j = 0; j < 14; ++j)
        for (int i = 0; i < 25; ++i) karte.push_back(gzef_karte.inhalt(i, j));

    taste('i', 2);
    ASSERT_EQ(ZEF_INVENTAR, screen());
    auto* inventar = instanz<InventarMenue>(ZEF_INVENTAR);
    zef_klick_auf(*h, inventar->knopf("bubble_spielen"));
    h->frames(2);
    ASSERT_EQ(ZEF_BUBBLE, screen());
    BubbleMenue* m = instanz<BubbleMenue>(ZEF_BUBBLE);
    zweitenWaehlen(m, "Zoe");
    ASSERT_EQ(ZEF_BUBBLE, screen());
    zef_klick_auf(*h, m->rechterKnopf());
    h->frames(1);
    spielen(m, true);
    taste(gcn::Key::ENTER, 2);
    taste(gcn::Key::ESCAPE, 2);
    ASSERT_EQ(ZEF_INVENTAR, screen());
    EXPECT_EQ("    7", inventar->wertLabel(InventarMenue::Z_GOLD).getCaption());
    taste(gcn::Key::ESCAPE, 2);
    ASSERT_EQ(ZEF_START, screen());
    EXPECT_EQ(welt, instanz<StartMenue>(ZEF_START)) << "the adventure goes on";
    std::vector<int> danach;
    for (int j = 0; j < 14; ++j)
        for (int i = 0; i < 25; ++i) danach.push_back(gzef_karte.inhalt(i, j));
    EXPECT_EQ(karte, danach) << "in the same world";
}

}

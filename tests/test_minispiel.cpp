// The end of a game and the result animation that every mini-game shares.
#include "gfw_platform.h"
#include "zef_headless.h"
#include "zef_karte.h"
#include "zef_minispiel.h"
#include "zef_screens.h"
#include "zef_spieler.h"
#include "zef_start.h"

#include <gtest/gtest.h>
#include <guichan/key.hpp>

namespace {

// A game that ends when the test says so.
class Probespiel : public ZefMiniSpiel {
public:
    Probespiel() : ZefMiniSpiel("tests/test_minispiel")
    {
        knopfBauen(zurueck_knopf, 1009);
        zurueck_knopf.setEnabled(false);
        add(&zurueck_knopf, 20, 550);
        add(&figur_icon, 300, 500);
        add(&ausruestung_icon, 340, 500);
        haupt_knopf = escape_knopf = &zurueck_knopf;
    }
    gcn::Widget* getTopWidget() override { return this; }
    void action(const gcn::ActionEvent&) override { zurueck(); }
    void spielLogik(long) override { ++frames; }
    bool trank() override
    {
        ++traenke;
        return true;
    }
    void beenden(bool g, int tempo, int art, int delta, int punkte, bool negativ)
    {
        if (tempo > 0) tempoPlus();
        if (tempo < 0) tempoMinus();
        if (g) gzef_spiel_ergebnis = 1;
        ausruestungAendern(art, delta);
        punkteGutschreiben(punkte, negativ);
        abschliessen();
        zurueck_knopf.setEnabled(true);
        ergebnisStarten(g, jetzt());
    }
    gcn::PressButton zurueck_knopf;
    int frames = 0;
    int traenke = 0;
};

GfwSubMenuIfc* probe(int) { return new Probespiel; }

class MinispielTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gzef_alle_spieler.clear();
        gzef_aktueller_spieler = Spieler();
        gzef_spiel_ergebnis = 0;
        h = new ZefHeadless(ZEF_RUN_DIR, "en", false);
        ggfw_menu_handler.registerMenu(ZEF_HAUPTMENUE, [](int id) -> GfwSubMenuIfc* { return new ZefPlatzhalterMenue(id); }, 1,
                                       false, false);
        ggfw_menu_handler.registerMenu(ZEF_BURG, probe, 3, false, false);
        ggfw_menu_handler.callMenu(ZEF_HAUPTMENUE);
        h->frames(2);
        spieler_anlegen("Mia");
        ggfw_menu_handler.callMenu(ZEF_BURG);
        h->frames(2);
        p = dynamic_cast<Probespiel*>(ggfw_menu_handler.instance(ZEF_BURG));
        ASSERT_NE(nullptr, p);
    }
    void TearDown() override
    {
        delete h;
        gzef_alle_spieler.clear();
        gzef_aktueller_spieler = Spieler();
        gzef_spiel_ergebnis = 0;
    }
    ZefHeadless* h = nullptr;
    Probespiel* p = nullptr;
};

TEST_F(MinispielTest, TheFirstPieceGivesResultTwoALaterOneResultOne)
{
    Spieler& s = gzef_aktueller_spieler;
    p->beenden(true, +1, AUSR_RUESTUNG, 2, 25, false);
    EXPECT_EQ(2, gzef_spiel_ergebnis);
    EXPECT_EQ(2, s.ruestung);
    EXPECT_EQ(11, s.tempo);
    EXPECT_EQ(25, s.erfahrungs_punkte);
    EXPECT_TRUE(p->ausruestungsIcon().isVisible());
    EXPECT_EQ(25, gzef_alle_spieler["Mia"].erfahrungs_punkte) << "stored";

    gzef_spiel_ergebnis = 0;
    p->beenden(true, 0, AUSR_RUESTUNG, 1, 0, false);
    EXPECT_EQ(1, gzef_spiel_ergebnis);
    EXPECT_EQ(3, s.ruestung);
}

TEST_F(MinispielTest, TempoNeverFallsBelowOneAndPointsStayInRange)
{
    Spieler& s = gzef_aktueller_spieler;
    s.tempo = 1;
    s.erfahrungs_punkte = 5;
    p->beenden(false, -1, AUSR_HELM, 0, -20, false);
    EXPECT_EQ(1, s.tempo);
    EXPECT_EQ(5, s.erfahrungs_punkte) << "negative points raised to 0";
    p->beenden(false, 0, AUSR_HELM, -1, -20, true);
    EXPECT_EQ(0, s.erfahrungs_punkte) << "never below 0";
    EXPECT_EQ(-1, s.helm);

    EXPECT_EQ(999, zef_punkte_addieren(990, 5000, false));
    EXPECT_EQ(0, zef_punkte_addieren(3, -5000, true));
    EXPECT_EQ(3, zef_punkte_addieren(3, -5000, false));
}

TEST_F(MinispielTest, LevelUpAtThreeHundredOneStepPerGame)
{
    Spieler& s = gzef_aktueller_spieler;
    s.erfahrungs_punkte = 299;
    p->beenden(true, 0, AUSR_RUESTUNG, 0, 1, false);
    EXPECT_EQ(2, s.level);
    EXPECT_EQ(0, s.erfahrungs_punkte);
    s.erfahrungs_punkte = 599;
    p->beenden(true, 0, AUSR_RUESTUNG, 0, 1, false);
    EXPECT_EQ(3, s.level);
    EXPECT_EQ(300, s.erfahrungs_punkte);
}

TEST_F(MinispielTest, TheFigureCheersOrCriesAndTheGameReturnsAfterFiveSeconds)
{
    p->beenden(true, 0, AUSR_RUESTUNG, 0, 3, false);
    EXPECT_TRUE(p->istErgebnis());
    int wechsel = 0;
    bool vorher = p->figurJubelt();
    for (int k = 0; k < 40; ++k) {   // one second at 40 frames a second
        h->frame();
        if (p->figurJubelt() != vorher) ++wechsel;
        vorher = p->figurJubelt();
    }
    EXPECT_EQ(4, wechsel) << "every 250 ms";
    EXPECT_TRUE(p->figur().isVisible());
    EXPECT_EQ(ZEF_BURG, ggfw_menu_handler.currentId());
    h->frames(40 * 5 + 5);
    EXPECT_EQ(ZEF_HAUPTMENUE, ggfw_menu_handler.currentId()) << "back where it came from";
}

TEST_F(MinispielTest, KeysEnterEscapeAndSpace)
{
    h->key(gcn::Key::SPACE);
    h->frames(1);
    EXPECT_EQ(1, p->traenke);
    h->key(gcn::Key::ESCAPE);
    h->frames(2);
    EXPECT_EQ(ZEF_BURG, ggfw_menu_handler.currentId()) << "the back button is disabled while the game runs";
    p->beenden(false, 0, AUSR_RUESTUNG, 0, 0, false);
    EXPECT_TRUE(p->figurWeint() || !p->figurJubelt());
    h->key(gcn::Key::ENTER);
    h->frames(2);
    EXPECT_NE(ZEF_BURG, ggfw_menu_handler.currentId());
}

}

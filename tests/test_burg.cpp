// The castle game: its task table from the breastplate counter, and whole games
// played through the screen with the driven clock.
#include "gfw_platform.h"
#include "gfw_random.h"
#include "zef_burg.h"
#include "zef_headless.h"
#include "zef_test_basis.h"
#include "zef_screens.h"
#include "zef_spieler.h"
#include "zef_start.h"

#include <gtest/gtest.h>
#include <guichan/key.hpp>

#include <algorithm>
#include <set>

namespace {

BurgAufgabenTabelle tabelle(int ruestung, uint32_t seed = 1)
{
    ggfw_random.seed_mt(seed);
    BurgAufgabenTabelle t;
    t.erzeugen(ruestung);
    return t;
}

TEST(BurgAufgaben, AdditionAndSubtractionUpToTwoAtTheBreastplate)
{
    BurgAufgabenTabelle t = tabelle(2);
    EXPECT_EQ(200, t.anzahl());
    for (int n = 0; n < 200; ++n) {
        const BurgAufgabe& a = t.roh()[n];
        int j = n / 20 + 1, k = n % 20 + 1;
        if (a.op == 0) {
            EXPECT_EQ(j, a.a);
            EXPECT_EQ(k, a.b);
        } else {
            ASSERT_EQ(1, a.op);
            EXPECT_EQ(j + k, a.a);
            EXPECT_EQ(j, a.b);
            EXPECT_EQ(k, a.ergebnis());
        }
    }
}

TEST(BurgAufgaben, MultipliersGrowWithTheBreastplate)
{
    BurgAufgabenTabelle t3 = tabelle(3);
    EXPECT_EQ(27, t3.anzahl());
    std::set<int> faktoren;
    for (int n = 0; n < t3.anzahl(); ++n) {
        const BurgAufgabe& a = t3.roh()[n];
        ASSERT_TRUE(a.op == 2 || a.op == 3);
        faktoren.insert(a.ergebnis() > 0 && a.op == 3 ? a.ergebnis() : a.b);
        if (a.op == 3) {
            EXPECT_EQ(0, a.a % a.b) << "division is exact";
        }
    }
    EXPECT_EQ((std::set<int>{2, 5, 10}), faktoren);

    BurgAufgabenTabelle t25 = tabelle(25);
    EXPECT_EQ(13 * 11, t25.anzahl());
    int groesste_reihe = 0;
    faktoren.clear();
    for (int n = 0; n < t25.anzahl(); ++n) {
        const BurgAufgabe& a = t25.roh()[n];
        groesste_reihe = std::max(groesste_reihe, a.op == 2 ? a.a : a.b);
        faktoren.insert(a.op == 3 ? a.ergebnis() : a.b);
    }
    EXPECT_EQ(12, groesste_reihe);
    for (int m : {11, 12, 15, 20}) EXPECT_TRUE(faktoren.count(m)) << m;
}

TEST(BurgAufgaben, OnlyTheFirstFifteenAreShuffledAndTheSeedRepeats)
{
    BurgAufgabenTabelle t = tabelle(3, 99);
    std::vector<int> index;
    for (int k = 0; k < 200; ++k) index.push_back(t.roh()[k].index);
    for (int k = 15; k < 200; ++k) EXPECT_TRUE(index[k] == k || index[k] < 15) << k;
    std::vector<int> sortiert = index;
    std::sort(sortiert.begin(), sortiert.end());
    for (int k = 0; k < 200; ++k) ASSERT_EQ(k, sortiert[k]);
    BurgAufgabenTabelle u = tabelle(3, 99);
    for (int k = 0; k < 15; ++k) {
        EXPECT_EQ(t.an(k).text(), u.an(k).text());
        EXPECT_EQ(index[k], u.roh()[k].index);
    }
}

class BurgTest : public ZefScreenTest {
protected:
    void SetUp() override
    {
        ZefScreenTest::SetUp();
        spieler_anlegen("Ben");
    }
    BurgMenue* starten()
    {
        ggfw_random.seed_mt(5);
        ggfw_menu_handler.callMenu(ZEF_BURG);
        h->frames(2);
        h->key(gcn::Key::ENTER);   // closes the rules
        h->frames(2);
        return dynamic_cast<BurgMenue*>(ggfw_menu_handler.instance(ZEF_BURG));
    }
    void antworte(BurgMenue* b, int zahl)
    {
        b->antwortFeld().setText(std::to_string(zahl));
        h->key(gcn::Key::ENTER);
        h->frames(1);
    }
};

TEST_F(BurgTest, FifteenRightAnswersQuicklyBreakTheCannonAndBringTwoBreastplates)
{
    gzef_aktueller_spieler.ruestung = 3;
    BurgMenue* b = starten();
    ASSERT_NE(nullptr, b);
    for (int n = 0; n < 15; ++n) {
        while (b->getPhase() != 3 && b->getPhase() != 6) h->frame();
        ASSERT_LT(b->getPhase(), 7);
        antworte(b, b->aktuelleAufgabe().ergebnis());
    }
    EXPECT_TRUE(b->istErgebnis());
    EXPECT_TRUE(b->istGewonnen());
    EXPECT_EQ(15, b->getRichtige());
    EXPECT_EQ(0, b->getFalsche());
    const Spieler& s = gzef_aktueller_spieler;
    EXPECT_EQ(25, s.erfahrungs_punkte);
    EXPECT_EQ(11, s.tempo);
    EXPECT_EQ(5, s.ruestung);
    EXPECT_EQ(1, gzef_spiel_ergebnis);
    EXPECT_EQ(25, gzef_alle_spieler["Ben"].erfahrungs_punkte) << "stored";
}

TEST_F(BurgTest, FourHitsLoseAndAnswersDuringTheBurstDoNotCount)
{
    BurgMenue* b = starten();
    while (b->getPhase() != 3) h->frame();
    antworte(b, b->aktuelleAufgabe().ergebnis());
    EXPECT_EQ(4, b->getPhase());
    antworte(b, 0);   // nothing to answer while the ball bursts
    EXPECT_EQ(4, b->getPhase());
    EXPECT_EQ(0, b->getFalsche());
    for (int f = 0; f < 40 * 120 && !b->istErgebnis(); ++f) h->frame();
    EXPECT_TRUE(b->istErgebnis());
    EXPECT_EQ(4, b->getTreffer());
    EXPECT_FALSE(b->istGewonnen());
    EXPECT_EQ(0, gzef_spiel_ergebnis);
    EXPECT_EQ(0, gzef_aktueller_spieler.erfahrungs_punkte) << "1 right - 4 wrong is 0";
    EXPECT_EQ(ZEF_BURG, ggfw_menu_handler.currentId());
    h->key(gcn::Key::ENTER);
    h->frames(2);
    EXPECT_NE(ZEF_BURG, ggfw_menu_handler.currentId());
}

TEST_F(BurgTest, ADelayPotionMakesTheShotComeLaterButOnlyWhileOneIsLeft)
{
    gzef_aktueller_spieler.verzoegertraenke = 2;
    BurgMenue* b = starten();
    for (int k = 0; k < 3; ++k) h->key(gcn::Key::SPACE);
    h->frames(1);
    EXPECT_EQ(11, b->getSchussVerzoegerung());
    EXPECT_EQ(0, gzef_aktueller_spieler.verzoegertraenke);
    while (b->getPhase() != 3) h->frame();
    long start = gfw_clock_ms();
    while (b->getPhase() == 3) h->frame();
    EXPECT_NEAR(5500, gfw_clock_ms() - start, 50) << "11 steps at game speed 2";
}

}

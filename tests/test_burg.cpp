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
#include "gfw_random.h"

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

// A whole game on the rules alone: the clock moves in 25 ms frames, answer(task) gives
// the typed number (or nothing) for each shown task.
template <class Antwort>
void spielen(BurgSpiel& b, Antwort antwort, long& t)
{
    while (!b.vorbei() && t < 10 * 60 * 1000) {
        b.schritt(t);
        if (b.phase == BurgPhase::Wartet || b.phase == BurgPhase::Fliegt) {
            int zahl;
            if (antwort(b.aktuelleAufgabe(), zahl)) b.antworten(zahl, t);
        }
        t += 25;
    }
}

TEST(BurgSpiel, FifteenRightAnswersQuicklyRaiseSpeedAndBringTwoBreastplates)
{
    ggfw_random.seed_mt(5);
    BurgSpiel b(100, 500);
    b.aktivieren(3);
    long t = 1000;
    spielen(b, [](const BurgAufgabe& a, int& z) { z = a.ergebnis(); return true; }, t);
    ASSERT_TRUE(b.vorbei());
    EXPECT_TRUE(b.kanone_kaputt);
    const ZefErgebnis& e = b.ergebnis();
    EXPECT_TRUE(e.gewonnen);
    EXPECT_EQ(25, e.punkte) << "15 right and the full time bonus of 10";
    EXPECT_TRUE(e.tempo.hoch);
    EXPECT_FALSE(e.tempo.runter);
    EXPECT_EQ(AUSR_RUESTUNG, e.zaehler);
    EXPECT_EQ(2, e.zaehler_delta);
}

TEST(BurgSpiel, MistakesLowerSpeedAndTheLastWrongAnswerCounts)
{
    ggfw_random.seed_mt(8);
    BurgSpiel b(100, 500);
    b.aktivieren(0);
    long t = 0;
    int n = 0;
    // every fifth answer is wrong: tasks 0, 5, 10 and the last one (14) by skipping
    spielen(b, [&n](const BurgAufgabe& a, int& z) { z = a.ergebnis() + (n++ % 5 == 0 ? 1 : 0); return true; }, t);
    ASSERT_TRUE(b.vorbei());
    EXPECT_GE(b.falsche, 1);
    EXPECT_LE(b.falsche, 3);
    const ZefErgebnis& e = b.ergebnis();
    EXPECT_TRUE(e.gewonnen);
    EXPECT_TRUE(e.tempo.runter);
    EXPECT_EQ(0, e.zaehler_delta) << "only a game without a mistake brings a breastplate";
    EXPECT_EQ(std::max(0, b.richtige - b.falsche), e.punkte);
    EXPECT_FALSE(b.kanone_kaputt);
}

TEST(BurgSpiel, FourHitsLoseAndTheBreastplateBreaksOnTwoDrawsInTen)
{
    int gebrochen = 0, heil = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        ggfw_random.seed_mt(seed);
        BurgSpiel b(100, 500);
        b.aktivieren(5);
        long t = 0;
        // nobody answers: every ball hits; just before the fourth hit the next draws are known
        GfwRandom vorher;
        while (!b.vorbei()) {
            if (b.treffer == 3) vorher = ggfw_random;
            b.schritt(t);
            t += 25;
        }
        EXPECT_EQ(4, b.treffer);
        const ZefErgebnis& e = b.ergebnis();
        EXPECT_FALSE(e.gewonnen);
        EXPECT_EQ(0, e.punkte);
        EXPECT_FALSE(e.tempo.hoch);
        // the hit mark draws first, then the breaking draw
        vorher.next();
        bool bricht = static_cast<int>(vorher.next() / 4294967295.0 * 10) > 7;
        EXPECT_EQ(bricht ? -1 : 0, e.zaehler_delta) << seed;
        (bricht ? gebrochen : heil)++;
    }
    EXPECT_GT(gebrochen, 3);
    EXPECT_GT(heil, 30);
}

TEST(BurgSpiel, ARightAnswerBeforeTheShotBurstsAndTheNextTaskFollowsAfterASecond)
{
    ggfw_random.seed_mt(3);
    BurgSpiel c(100, 500);
    c.aktivieren(0);
    c.schritt(0);
    ASSERT_EQ(BurgPhase::Wartet, c.phase);
    EXPECT_TRUE(c.antworten(c.aktuelleAufgabe().ergebnis(), 100));
    EXPECT_EQ(BurgPhase::Platzt, c.phase);
    EXPECT_FALSE(c.kugelUnterwegs()) << "nothing visible flies";
    EXPECT_FALSE(c.antworten(0, 200)) << "nothing to answer while the ball bursts";
    c.schritt(1099);
    EXPECT_EQ(BurgPhase::Platzt, c.phase);
    c.schritt(1100);
    EXPECT_EQ(BurgPhase::Wartet, c.phase);
    EXPECT_EQ(1, c.aufgabe_nr);
    // each potion adds 3 steps: at game speed 2 the shot comes 1.5 s later
    c.trank();
    c.schritt(1100 + 3999);
    EXPECT_EQ(BurgPhase::Wartet, c.phase);
    c.schritt(1100 + 4000);
    EXPECT_EQ(BurgPhase::Fliegt, c.phase);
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
        while (b->getPhase() != BurgPhase::Wartet && b->getPhase() != BurgPhase::Fliegt) h->frame();
        ASSERT_FALSE(b->spiel().vorbei());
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
    while (b->getPhase() != BurgPhase::Wartet) h->frame();
    antworte(b, b->aktuelleAufgabe().ergebnis());
    EXPECT_EQ(BurgPhase::Platzt, b->getPhase());
    antworte(b, 0);   // nothing to answer while the ball bursts
    EXPECT_EQ(BurgPhase::Platzt, b->getPhase());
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
    while (b->getPhase() != BurgPhase::Wartet) h->frame();
    long start = gfw_clock_ms();
    while (b->getPhase() == BurgPhase::Wartet) h->frame();
    EXPECT_NEAR(5500, gfw_clock_ms() - start, 50) << "11 steps at game speed 2";
}

TEST_F(BurgTest, EnterAnswersAfterAClickOnThePotion)
{
    gzef_aktueller_spieler.verzoegertraenke = 1;
    BurgMenue* b = starten();
    while (b->getPhase() != BurgPhase::Wartet) h->frame();
    b->antwortFeld().setText(std::to_string(b->aktuelleAufgabe().ergebnis()));
    zef_klick_auf(*h, b->trankLeiste()->knopf());
    h->frames(1);
    EXPECT_EQ(0, gzef_aktueller_spieler.verzoegertraenke) << "the click drank";
    h->key(gcn::Key::ENTER);
    h->frames(1);
    EXPECT_EQ(BurgPhase::Platzt, b->getPhase()) << "Enter still answers";
}

}

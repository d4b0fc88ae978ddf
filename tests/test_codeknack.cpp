// The barrel code game: codes by the ring counter, marks, hints, the ring rule,
// points, and a game played with the digit keys on the screen.
#include "gfw_random.h"
#include "zef_codeknack.h"
#include "zef_screens.h"
#include "zef_test_basis.h"

#include <gtest/gtest.h>
#include <guichan/key.hpp>

#include <set>

namespace {

CodeKnack neu(int ringe, uint32_t seed = 1)
{
    ggfw_random.seed_mt(seed);
    CodeKnack k;
    k.erzeugen(ringe, 1000);
    return k;
}

void reihe(CodeKnack& k, std::initializer_list<int> farben)
{
    int c = 0;
    for (int f : farben) {
        if (k.feld[k.eingabe_reihe()][c] < 0) k.setzen(c, f);
        ++c;
    }
}

int marken(const CodeKnack& k, int w, int art)
{
    int n = 0;
    for (int s = 4; s < 8; ++s) n += k.feld[w][s] == art;
    return n;
}

TEST(CodeKnack, CodesFollowTheRingCounter)
{
    for (uint32_t seed = 0; seed < 300; ++seed) {
        CodeKnack a = neu(5, seed);
        EXPECT_EQ(4u, std::set<int>(a.code, a.code + 4).size()) << "four different colours";
        CodeKnack b = neu(20, seed);
        for (int f = 0; f < 6; ++f) EXPECT_LE(b.code_anzahl[f], 2);
        CodeKnack c = neu(50, seed);
        for (int f = 0; f < 6; ++f) EXPECT_LE(c.code_anzahl[f], f == 0 ? 4 : 3);
    }
    CodeKnack x = neu(7, 42), y = neu(7, 42);
    EXPECT_TRUE(std::equal(x.code, x.code + 4, y.code));
}

TEST(CodeKnack, BelowFiveRingsTheFirstPegIsGivenAndStays)
{
    CodeKnack k = neu(4);
    EXPECT_EQ(0, k.hinweis);
    for (int w = 0; w < CodeKnack::Reihen; ++w) EXPECT_EQ(k.code[0], k.feld[w][0]);
    EXPECT_FALSE(k.setzen(0, (k.code[0] + 1) % 6));
    k.setzen(1, 2);
    k.leeren();
    EXPECT_EQ(k.code[0], k.feld[0][0]);
    EXPECT_EQ(-1, k.feld[0][1]);
    EXPECT_EQ(1, k.naechste_freie());
}

TEST(CodeKnack, MarksCountEachColourOnlyAsOftenAsTheCodeHasIt)
{
    CodeKnack k = neu(10);
    k.code[0] = 0; k.code[1] = 1; k.code[2] = 2; k.code[3] = 3;
    std::fill(std::begin(k.code_anzahl), std::end(k.code_anzahl), 1);
    k.code_anzahl[4] = k.code_anzahl[5] = 0;
    reihe(k, {4, 0, 0, 5});   // two reds against one
    int ringe = 10, erg = 0;
    k.pruefen(1010, ringe, erg);
    EXPECT_EQ(0, marken(k, 0, CodeKnack::Schwarz));
    EXPECT_EQ(1, marken(k, 0, CodeKnack::Weiss));
    reihe(k, {0, 2, 1, 3});
    k.pruefen(1020, ringe, erg);
    EXPECT_EQ(2, marken(k, 1, CodeKnack::Schwarz));
    EXPECT_EQ(2, marken(k, 1, CodeKnack::Weiss));
    EXPECT_EQ(0, erg);
}

TEST(CodeKnack, QuickSolutionsWinARingLateOrHelpedOnesDoNot)
{
    CodeKnack k = neu(10);
    int ringe = 10, erg = 0;
    reihe(k, {k.code[0], k.code[1], k.code[2], k.code[3]});
    k.pruefen(1030, ringe, erg);
    EXPECT_EQ(CodeKnack::GeloestRing, k.zustand);
    EXPECT_EQ(12, ringe) << "under a minute: two rings";
    EXPECT_EQ(1, erg);

    CodeKnack erst = neu(0);
    ringe = 0;
    erg = 0;
    reihe(erst, {erst.code[0], erst.code[1], erst.code[2], erst.code[3]});
    erst.pruefen(1100, ringe, erg);
    EXPECT_EQ(1, ringe);
    EXPECT_EQ(2, erg) << "the first ring";

    CodeKnack spaet = neu(10);
    ringe = 10;
    int falsch = (spaet.code[0] + 1) % 6;
    for (int n = 0; n < 5; ++n) {
        reihe(spaet, {falsch, falsch, falsch, falsch});
        spaet.pruefen(1000, ringe, erg);
    }
    reihe(spaet, {spaet.code[0], spaet.code[1], spaet.code[2], spaet.code[3]});
    spaet.pruefen(1010, ringe, erg);
    EXPECT_EQ(CodeKnack::Geloest, spaet.zustand) << "sixth guess: no ring";
    EXPECT_EQ(10, ringe);

    CodeKnack hilfe = neu(10);
    hilfe.aufdecken(0);
    reihe(hilfe, {hilfe.code[0], hilfe.code[1], hilfe.code[2], hilfe.code[3]});
    hilfe.pruefen(1010, ringe, erg);
    EXPECT_EQ(CodeKnack::Geloest, hilfe.zustand) << "a potion hint: no ring";
}

TEST(CodeKnack, TheNinthWrongGuessLoses)
{
    CodeKnack k = neu(10);
    int ringe = 10, erg = 0, falsch = (k.code[0] + 1) % 6;
    for (int n = 0; n < 9; ++n) {
        EXPECT_NE(CodeKnack::Verloren, k.zustand);
        reihe(k, {falsch, falsch, falsch, falsch});
        k.pruefen(1000, ringe, erg);
    }
    EXPECT_EQ(CodeKnack::Verloren, k.zustand);
    EXPECT_EQ(0, erg);
    EXPECT_EQ(10, ringe);
}

TEST(CodeKnackWidget, TheChooserSquaresPickColours)
{
    int c, w, f;
    ASSERT_TRUE(CodeKnackWidget::waehlen(5, 10, c, w, f));
    EXPECT_EQ(0, c); EXPECT_EQ(0, w); EXPECT_EQ(0, f);
    ASSERT_TRUE(CodeKnackWidget::waehlen(50 + 40, 100 + 8 + 20, c, w, f));
    EXPECT_EQ(1, c); EXPECT_EQ(2, w); EXPECT_EQ(5, f);
    EXPECT_FALSE(CodeKnackWidget::waehlen(10, 3, c, w, f)) << "above the chooser";
    EXPECT_FALSE(CodeKnackWidget::waehlen(260, 10, c, w, f));
}

class FassTest : public ZefScreenTest {
protected:
    FassOeffnenMenue* starten(int ringe, int traenke)
    {
        spieler_anlegen("Ida");
        gzef_aktueller_spieler.ringe = ringe;
        gzef_aktueller_spieler.heiltraenke = traenke;
        ggfw_random.seed_mt(9);
        ggfw_menu_handler.callMenu(ZEF_FASS);
        h->frames(2);
        return instanz<FassOeffnenMenue>(ZEF_FASS);
    }
    void tippe(const CodeKnack& k, std::initializer_list<int> farben)
    {
        int c = 0;
        for (int f : farben) {
            if (k.feld[k.eingabe_reihe()][c++] < 0) taste('1' + f);
        }
        taste(gcn::Key::ENTER, 2);
    }
};

TEST_F(FassTest, SolvedWithTheKeysQuicklyGivesPointsAndARing)
{
    FassOeffnenMenue* m = starten(6, 0);
    ASSERT_NE(nullptr, m);
    CodeKnack& k = m->spiel();
    int falsch = (k.code[0] + 1) % 6;
    tippe(k, {falsch, falsch, falsch, falsch});
    EXPECT_EQ(0, k.reihe);
    gfw_time_set_s(1765000030);
    tippe(k, {k.code[0], k.code[1], k.code[2], k.code[3]});
    EXPECT_EQ(CodeKnack::GeloestRing, k.zustand);
    h->frames(2);
    EXPECT_TRUE(m->istErgebnis());
    EXPECT_EQ(8, gzef_aktueller_spieler.ringe);
    EXPECT_EQ(12 - 1 + 3, gzef_aktueller_spieler.erfahrungs_punkte) << "30 s: bonus 3";
    EXPECT_EQ(1, gzef_spiel_ergebnis);
    gfw_time_set_s(1765000035);
    h->frames(2);
    EXPECT_EQ(ZEF_FASS, screen()) << "five seconds are not more than five";
    gfw_time_set_s(1765000036);
    h->frames(2);
    EXPECT_NE(ZEF_FASS, screen());
}

TEST_F(FassTest, ThePotionWorksOnceAndOnlyWithOneInStock)
{
    FassOeffnenMenue* m = starten(3, 1);
    CodeKnack& k = m->spiel();
    taste(gcn::Key::SPACE);
    EXPECT_EQ(1, k.hinweis) << "below five rings the potion shows the second peg";
    EXPECT_EQ(0, gzef_aktueller_spieler.heiltraenke);
    taste(gcn::Key::SPACE);
    EXPECT_EQ(1, k.hinweis);

    FassTest::TearDown();
    FassTest::SetUp();
    FassOeffnenMenue* n = starten(10, 0);
    taste(gcn::Key::SPACE);
    EXPECT_EQ(-1, n->spiel().hinweis) << "no potion, no hint";
}

TEST_F(FassTest, NineWrongGuessesLoseWithoutPointsAndShowTheCode)
{
    FassOeffnenMenue* m = starten(10, 0);
    CodeKnack& k = m->spiel();
    int falsch = (k.code[0] + 1) % 6;
    for (int n = 0; n < 9; ++n) tippe(k, {falsch, falsch, falsch, falsch});
    h->frames(2);
    EXPECT_EQ(CodeKnack::Verloren, k.zustand);
    EXPECT_TRUE(m->istErgebnis());
    EXPECT_FALSE(m->istGewonnen());
    EXPECT_EQ(0, gzef_aktueller_spieler.erfahrungs_punkte);
    EXPECT_EQ(0, gzef_spiel_ergebnis);
    taste(gcn::Key::ENTER, 2);
    EXPECT_NE(ZEF_FASS, screen()) << "Enter returns after the end";
}

}

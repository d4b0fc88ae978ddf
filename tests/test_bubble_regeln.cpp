// The bubble game's rules: bursts by connected area, chains, the bomb and its attack in
// the two-player game, falling speed and the end.
#include "gfw_random.h"
#include "zef_bubble_regeln.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Lays rows from the bottom up: one string a row, '.' empty, digits colours, 'B' a bomb.
void legen(BubbleSpiel& s, const std::vector<std::string>& von_unten)
{
    for (size_t r = 0; r < von_unten.size(); ++r) {
        int zeile = BubbleSpiel::Zeilen - 1 - static_cast<int>(r);
        for (int sp = 0; sp < BubbleSpiel::Spalten && sp < static_cast<int>(von_unten[r].size()); ++sp) {
            char c = von_unten[r][sp];
            s.zelle(zeile, sp).art = c == '.' ? BubbleLeer : c == 'B' ? BubbleBombe : c - '0';
        }
    }
}

int belegt(const BubbleSpiel& s)
{
    int n = 0;
    for (int z = 0; z < BubbleSpiel::Zeilen; ++z)
        for (int sp = 0; sp < BubbleSpiel::Spalten; ++sp) n += s.zelle(z, sp).art != BubbleLeer;
    return n;
}

BubbleSpiel leer()
{
    BubbleSpiel s;
    ggfw_random.seed_mt(9);
    s.starten(0);
    s.zustand = BubbleZustand::Platzt;
    return s;
}

TEST(BubbleRegeln, AConnectedAreaBurstsNotARowAndTheSearchNeverGoesDown)
{
    BubbleSpiel s = leer();
    // four 1s in an L burst; four 2s in a row too; three 3s stay
    legen(s, {"1112222.3.",
              "1.......3.",
              "........3."});
    s.platzPruefung(1000);
    EXPECT_EQ(BubbleZustand::Platzt, s.zustand);
    EXPECT_EQ(1, s.kette);
    EXPECT_EQ(2 * (10 * 4 + 20 * 4 - 80), s.punkte);
    EXPECT_EQ(3, belegt(s));
    EXPECT_EQ(BubbleBombenZustand::Keine, s.bombe);

    // an arch: a bar on top with two legs hanging down. Scanned from the bottom, the left
    // leg finds the bar, the right leg below the bar is never reached: two groups
    BubbleSpiel t = leer();
    legen(t, {"4..4", "4..4", "4444"});
    t.platzPruefung(0);
    EXPECT_EQ(2, belegt(t)) << "the left leg and the bar burst, the right leg stays";
    EXPECT_EQ(BubbleBombenZustand::Verdient, t.bombe) << "six at once earn a bomb";
}

TEST(BubbleRegeln, TwoBurstsInARowEarnABombAndBigAreasToo)
{
    BubbleSpiel s = leer();
    // after the 1s burst, the 2s fall into a row of four
    legen(s, {"1111.222",
              "....2..."});
    s.platzPruefung(0);
    ASSERT_EQ(1, s.kette);
    s.platzPruefung(500);
    EXPECT_EQ(2, s.kette);
    EXPECT_EQ(0, belegt(s));
    s.platzPruefung(1000);
    EXPECT_EQ(BubbleBombenZustand::Verdient, s.bombe) << "a chain of two earns a bomb";
    EXPECT_EQ(0, s.kette);
    EXPECT_EQ(BubbleZustand::Faellt, s.zustand) << "and the next triple comes";

    BubbleSpiel g = leer();
    legen(g, {"555555"});
    g.platzPruefung(0);
    EXPECT_EQ(BubbleBombenZustand::Verdient, g.bombe) << "more than five at once";
}

TEST(BubbleRegeln, ABombNeedsTwoChecksAndTheSecondBurnsItsArea)
{
    BubbleSpiel s = leer();
    s.bombe = BubbleBombenZustand::ImSpiel;
    legen(s, {"12121", "21B12", "12121"});
    s.platzPruefung(0);
    EXPECT_EQ(BubbleBrand, s.zelle(BubbleSpiel::Zeilen - 2, 2).art);
    EXPECT_EQ(BubbleBrand, s.zelle(BubbleSpiel::Zeilen - 1, 1).art);
    EXPECT_EQ(15, belegt(s));
    EXPECT_EQ(BubbleZustand::Platzt, s.zustand) << "a bomb in play keeps the check going";
    s.platzPruefung(500);
    EXPECT_EQ(BubbleBombenZustand::Keine, s.bombe);
    EXPECT_EQ(6, belegt(s)) << "the nine burning cells are gone";
    EXPECT_EQ(10 * 5 + 20 * 5 - 80, s.punkte);
}

TEST(BubbleRegeln, TriplesFallMoveRotateAndDropAndTheSpeedRisesWithTheLevel)
{
    ggfw_random.seed_mt(4);
    std::mt19937 ref(4);
    BubbleSpiel s;
    s.starten(0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(static_cast<int>(ref() / 4294967295.0 * 5), s.tripel[i].art);
    int a = s.tripel[0].art, b = s.tripel[1].art, c = s.tripel[2].art;
    EXPECT_TRUE(s.drehen());
    EXPECT_EQ(b, s.tripel[0].art);
    EXPECT_EQ(c, s.tripel[1].art);
    EXPECT_EQ(a, s.tripel[2].art);
    for (int k = 0; k < 5; ++k) s.links();
    EXPECT_EQ(0, s.tripel[0].spalte);
    EXPECT_FALSE(s.links()) << "the wall stops it";
    s.schritt(999);
    EXPECT_EQ(0, s.tripel[0].zeile);
    s.schritt(1000);
    EXPECT_EQ(1, s.tripel[0].zeile) << "one row a second at level 0";
    s.level = 1;   // the drop pays the rows times the level
    EXPECT_TRUE(s.fallenLassen());
    EXPECT_FALSE(s.links()) << "keys act only while the triple falls";
    s.schritt(1001);
    EXPECT_EQ(3, belegt(s)) << "three bubbles at the bottom, no burst";
    EXPECT_EQ(BubbleSpiel::Zeilen - 2, s.punkte) << "dropped from row 1 to the bottom";
    EXPECT_EQ(BubbleZustand::Faellt, s.zustand) << "the next triple falls";

    BubbleSpiel f;
    f.starten(0);
    f.level = 5;
    f.schritt(499);
    EXPECT_EQ(0, f.tripel[0].zeile);
    f.schritt(500);
    EXPECT_EQ(1, f.tripel[0].zeile) << "half a second a row from level 5";

    // the next triple raises the level once the points since the last rise reach
    // level * 125 + 500: at level 0 and 2, one point short and exactly there
    struct Fall {
        int level, punkte_levelup, punkte, neues_level;
    };
    const Fall faelle[] = {{0, 100, 599, 0}, {0, 100, 600, 1}, {2, 0, 749, 2}, {2, 0, 750, 3}};
    for (const Fall& l : faelle) {
        BubbleSpiel g;
        g.starten(0);
        g.level = l.level;
        g.punkte_levelup = l.punkte_levelup;
        g.punkte = l.punkte;
        g.fall_strecke = 0;
        g.fallenLassen();
        g.schnell = false;
        g.schritt(1);
        SCOPED_TRACE(testing::Message() << l.punkte << " points at level " << l.level);
        ASSERT_EQ(3, belegt(g));
        EXPECT_EQ(l.neues_level, g.level);
        EXPECT_EQ(5 + l.neues_level - l.level, g.arten);
    }
}

TEST(BubbleRegeln, AnAttackDropsTheTripleAtOnceAndAFullWellEnds)
{
    ggfw_random.seed_mt(5);
    BubbleSpiel s;
    s.starten(0);
    s.angreifen();
    EXPECT_EQ(BubbleZustand::Setzt, s.zustand) << "the falling triple drops at once";
    EXPECT_TRUE(s.angriff) << "and so will the next";
    s.schritt(10);
    for (long t = 10; t < 5000 && s.zustand != BubbleZustand::Faellt && s.zustand != BubbleZustand::Setzt; t += 25)
        s.schritt(t);
    EXPECT_EQ(BubbleZustand::Setzt, s.zustand) << "the next triple came down at once";
    EXPECT_FALSE(s.angriff);

    BubbleSpiel voll = leer();
    for (int z = 0; z < BubbleSpiel::Zeilen; ++z)
        for (int sp = 0; sp < BubbleSpiel::Spalten; ++sp) voll.zelle(z, sp).art = (z + sp) % 2 ? 1 : 2;
    voll.platzPruefung(0);
    EXPECT_TRUE(voll.vorbei()) << "a new triple without room ends the game";
    voll.angreifen();
    EXPECT_TRUE(voll.vorbei()) << "an attack does not wake a finished well";
}

TEST(BubbleRegeln, TheWinnerGetsTwoThousandAndRecordsOnlyWhenBeaten)
{
    BubbleSpiel s = leer();
    s.punkte = 300;
    EXPECT_EQ(REKORD_KEINER, s.ergebnis(300).rekord);
    s.gewinnen();
    EXPECT_TRUE(s.vorbei());
    EXPECT_TRUE(s.sieger);
    ZefErgebnis e = s.ergebnis(300);
    EXPECT_EQ(REKORD_BUBBLE, e.rekord);
    EXPECT_EQ(2300, e.rekord_wert);
    EXPECT_FALSE(e.mit_erfahrung);
    EXPECT_FALSE(e.ergebnis_setzen);
}

}

// The jewel game's rules on hand-built boards: the match finder (L, T, five in a row),
// glass, the cascade with its chain and the charges of bomb and star.
#include "gfw_random.h"
#include "zef_juwel_regeln.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

// A board without any two equal neighbours: kinds 0..3 only, so 4, 5 and 6 can be laid
// as shapes that nothing around them joins.
void ruhigesBrett(JuwelSpiel& s)
{
    for (int i = 0; i < JuwelSpiel::Spalten; ++i)
        for (int j = 0; j < JuwelSpiel::Zeilen; ++j) s.zelle(i, j) = JuwelZelle{(i + 2 * j) % 4};
    s.modus = JuwelModus::Spiel;
}

std::set<std::pair<int, int>> leere(const JuwelSpiel& s)
{
    std::set<std::pair<int, int>> out;
    for (int i = 0; i < JuwelSpiel::Spalten; ++i)
        for (int j = 0; j < JuwelSpiel::Zeilen; ++j)
            if (s.zelle(i, j).art == JuwelLeer) out.insert({i, j});
    return out;
}

std::set<std::pair<int, int>> legen(JuwelSpiel& s, int art, std::vector<std::pair<int, int>> zellen)
{
    for (auto [i, j] : zellen) s.zelle(i, j).art = art;
    return {zellen.begin(), zellen.end()};
}

bool sammeln(JuwelSpiel& s)
{
    s.laeufeZeilen();
    s.laeufeSpalten();
    return s.sammeln(1000);
}

TEST(JuwelRegeln, LAndTShapesAndFiveInARowAreFoundWhole)
{
    JuwelSpiel s;
    ruhigesBrett(s);
    auto l = legen(s, 4, {{2, 2}, {3, 2}, {4, 2}, {2, 3}, {2, 4}});
    auto t = legen(s, 5, {{10, 5}, {11, 5}, {12, 5}, {11, 6}, {11, 7}});
    auto f = legen(s, 6, {{3, 12}, {4, 12}, {5, 12}, {6, 12}, {7, 12}});
    auto zwei = legen(s, 4, {{16, 10}, {17, 10}});   // two alone are no match
    s.kette = 0;
    ASSERT_TRUE(sammeln(s));
    std::set<std::pair<int, int>> erwartet = l;
    erwartet.insert(t.begin(), t.end());
    erwartet.insert(f.begin(), f.end());
    EXPECT_EQ(erwartet, leere(s));
    // a run of five charges the bomb by two for each of its cells; the L and T runs are three long
    EXPECT_EQ(10, s.bomben_ladung);
    // each cell scores (chain + level + 1) times the factor, at least half a point
    EXPECT_DOUBLE_EQ(15 * 2 * 0.5, s.punkte);

    // the level rises with more than 1000 and 2000 points, not at them: a run of three
    // scores 3 * (level + 1) * 1.5
    struct Fall {
        double punkte;
        int stufe, neue_stufe, arten;
    };
    const Fall faelle[] = {{991, 1, 1, 5}, {991.5, 1, 2, 6}, {1986.5, 2, 2, 5}, {1987, 2, 3, 7}};
    for (const Fall& f : faelle) {
        JuwelSpiel j;
        ruhigesBrett(j);
        legen(j, 4, {{5, 5}, {6, 5}, {7, 5}});
        j.kette = 0;
        j.punkte = f.punkte;
        j.punkte_stufe = f.stufe;
        j.arten = 5;
        ASSERT_TRUE(sammeln(j));
        EXPECT_DOUBLE_EQ(f.punkte + 3 * (f.stufe + 1) * 1.5, j.punkte);
        EXPECT_EQ(f.neue_stufe, j.punkte_stufe) << f.punkte;
        EXPECT_EQ(f.arten, j.arten) << f.punkte;
    }
}

TEST(JuwelRegeln, GlassBreaksOnlyInPlayAndNoChargeWhileTheStarIsArmed)
{
    JuwelSpiel s;
    ruhigesBrett(s);
    legen(s, 6, {{3, 12}, {4, 12}, {5, 12}, {6, 12}, {7, 12}});
    s.zelle(5, 12).glas = true;
    s.modus = JuwelModus::Aufbau;
    sammeln(s);
    EXPECT_TRUE(s.zelle(5, 12).glas) << "building keeps the glass";
    EXPECT_EQ(0, s.punkte);

    ruhigesBrett(s);
    legen(s, 6, {{3, 12}, {4, 12}, {5, 12}, {6, 12}, {7, 12}});
    s.zelle(5, 12).glas = true;
    s.modus = JuwelModus::SternScharf;
    s.kette = 0;
    sammeln(s);
    EXPECT_FALSE(s.zelle(5, 12).glas);
    EXPECT_EQ(JuwelSpiel::GlasBonus, s.zelle(5, 12).bonus);
    EXPECT_DOUBLE_EQ(5 * 2 * 0.5 + 10, s.punkte);
    EXPECT_EQ(0, s.bomben_ladung);
}

TEST(JuwelRegeln, AChainOfThreeChargesTheStar)
{
    // c2 holds three 4s over each other; above them a 5 that falls beside two 5s, and a 6
    // that after the second fall stands beside two 6s of which one did not fall.
    JuwelSpiel s;
    ggfw_random.seed_mt(11);
    ruhigesBrett(s);
    legen(s, 4, {{2, 12}, {2, 13}, {2, 14}});
    legen(s, 5, {{0, 14}, {1, 14}, {2, 11}});
    legen(s, 6, {{1, 13}, {2, 10}, {3, 14}});
    s.kette = 0;
    s.schritt_phase = 0;
    long t = 0;
    for (int k = 0; k < 3; ++k) {
        s.schritt(t);                         // runs of the rows
        t += 1000;
        s.schritt(t);                         // the columns, collect, fall, refill
        EXPECT_EQ(k + 1, s.kette) << k;
    }
    EXPECT_EQ(1, s.stern_ladung) << "the third link of a chain charges the star";
    for (int k = 0; k < 100 && s.kaskadeLaeuft(); ++k) s.schritt(t += 1000);
    EXPECT_FALSE(s.kaskadeLaeuft());
    EXPECT_TRUE(leere(s).empty()) << "every hole is filled again";
}

TEST(JuwelRegeln, SwapsOnlyNeighboursThatMakeARun)
{
    JuwelSpiel s;
    ruhigesBrett(s);
    legen(s, 4, {{5, 5}, {6, 5}, {8, 5}});
    JuwelZelle vorher = s.zelle(7, 5);
    s.klick(7, 5, 0);
    s.klick(9, 5, 0);   // not a neighbour
    EXPECT_EQ(vorher.art, s.zelle(7, 5).art);
    EXPECT_FALSE(s.kaskadeLaeuft());
    s.klick(7, 6, 0);
    s.klick(7, 5, 0);   // neighbours, but no run of three
    EXPECT_EQ(vorher.art, s.zelle(7, 5).art);
    EXPECT_FALSE(s.zelle(7, 5).markiert);
    s.klick(8, 5, 0);
    s.klick(7, 5, 0);   // 4 4 4 in a row
    EXPECT_EQ(4, s.zelle(7, 5).art);
    EXPECT_TRUE(s.kaskadeLaeuft());
    EXPECT_EQ(0, s.kette);
    s.klick(1, 1, 0);
    EXPECT_EQ(0, s.auswahl_anzahl) << "clicks during a cascade are ignored";
}

TEST(JuwelRegeln, OnlyAFullChargeArmsAndTheExplosionsClearAndRefill)
{
    JuwelSpiel s;
    ggfw_random.seed_mt(3);
    s.bauen(0);
    EXPECT_EQ(25, s.schwelle());
    EXPECT_FALSE(s.bombeScharf()) << "an empty bomb does nothing";
    s.bomben_ladung = 25;
    ASSERT_TRUE(s.bombeScharf());
    EXPECT_EQ(0, s.bomben_ladung);
    s.zelle(0, 0).glas = true;
    s.klick(0, 0, 100);
    EXPECT_EQ(JuwelKnall, s.zelle(1, 1).art);
    EXPECT_NE(JuwelKnall, s.zelle(2, 0).art) << "a corner cuts the 3 x 3 block";
    s.schritt(599);
    EXPECT_EQ(JuwelKnall, s.zelle(0, 0).art);
    s.schritt(600);
    EXPECT_FALSE(s.zelle(0, 0).glas);
    EXPECT_GE(s.punkte, 10.0);
    long t = 600;
    for (int k = 0; k < 200 && (s.kaskadeLaeuft() || s.schritt_phase >= 0); ++k) s.schritt(t += 250);
    EXPECT_TRUE(leere(s).empty());

    s.stern_ladung = s.schwelle() / 2;
    ASSERT_TRUE(s.sternScharf());
    EXPECT_EQ(JuwelModus::SternScharf, s.modus);
    int art = s.zelle(10, 10).art, anzahl = 0;
    for (int i = 0; i < JuwelSpiel::Spalten; ++i)
        for (int j = 0; j < JuwelSpiel::Zeilen; ++j) anzahl += s.zelle(i, j).art == art;
    s.klick(10, 10, t);
    int knall = 0;
    for (int i = 0; i < JuwelSpiel::Spalten; ++i)
        for (int j = 0; j < JuwelSpiel::Zeilen; ++j) knall += s.zelle(i, j).art == JuwelKnall;
    EXPECT_EQ(anzahl, knall) << "every item of the clicked kind explodes";
}

TEST(JuwelRegeln, BuildingRepeatsForASeedAndLeavesNoMatch)
{
    auto bauen = [](uint32_t seed) {
        ggfw_random.seed_mt(seed);
        JuwelSpiel s;
        s.bauen(1200);
        return s;
    };
    JuwelSpiel a = bauen(77), b = bauen(77);
    int glas = 0;
    for (int i = 0; i < JuwelSpiel::Spalten; ++i) {
        for (int j = 0; j < JuwelSpiel::Zeilen; ++j) {
            EXPECT_EQ(a.zelle(i, j).art, b.zelle(i, j).art);
            EXPECT_LT(a.zelle(i, j).art, 5);
            glas += a.zelle(i, j).glas;
        }
    }
    EXPECT_EQ(glas, a.glasAnzahl());
    EXPECT_GE(glas, 1);
    EXPECT_LE(glas, 1200 / 500 + 10 + 8 - 1);
    a.laeufeZeilen();
    a.laeufeSpalten();
    EXPECT_FALSE(a.sammeln(0)) << "the board starts without a match";
    EXPECT_EQ(0, a.punkte);
}

TEST(JuwelRegeln, TheBoardIsDrawnColumnByColumnThenTheGlass)
{
    ggfw_random.seed_mt(2024);
    JuwelSpiel s;
    s.auslegen(2600);
    std::mt19937 ref(2024);
    auto rand = [&ref](int n) { return static_cast<int>(ref() / 4294967295.0 * n); };
    for (int i = 0; i < JuwelSpiel::Spalten; ++i) {
        for (int j = 0; j < JuwelSpiel::Zeilen; ++j) {
            ASSERT_EQ(rand(5), s.zelle(i, j).art) << i << "," << j;
            rand(1000);
        }
    }
    std::set<std::pair<int, int>> glas;
    for (int k = rand(2600 / 500 + 10) + 8; k > 0; --k) {
        int b = rand(21 * 15);
        glas.insert({b % 21, b / 21});
    }
    EXPECT_EQ(static_cast<int>(glas.size()), s.glasAnzahl());
    for (auto [i, j] : glas) EXPECT_TRUE(s.zelle(i, j).glas);
    EXPECT_EQ(ref(), ggfw_random.next()) << "no draw more, no draw less";
}

TEST(JuwelRegeln, EveryNewBoardOffersASwapAndTheOfferedSwapIsTaken)
{
    // a board without a move would leave the child nothing to do for five minutes
    for (uint32_t seed = 1; seed <= 2000; ++seed) {
        ggfw_random.seed_mt(seed);
        JuwelSpiel s;
        s.bauen(static_cast<int>(seed % 7) * 1000);
        JuwelPos a, b;
        ASSERT_TRUE(s.zugSuchen(a, b)) << seed;
        ASSERT_FALSE(s.zelle(a.spalte, a.zeile).glas || s.zelle(b.spalte, b.zeile).glas) << seed;
        s.klick(a.spalte, a.zeile, 0);
        s.klick(b.spalte, b.zeile, 0);
        ASSERT_TRUE(s.kaskadeLaeuft()) << "the rules take the swap they offered, seed " << seed;
    }
    // a board whose free cells stand only between glass has none
    JuwelSpiel leer;
    ruhigesBrett(leer);
    for (int i = 0; i < JuwelSpiel::Spalten; ++i)
        for (int j = 0; j < JuwelSpiel::Zeilen; ++j) leer.zelle(i, j).glas = (i + j) % 2 == 0;
    JuwelPos a, b;
    EXPECT_FALSE(leer.zugSuchen(a, b));
}

TEST(JuwelRegeln, TheRecordIsStoredOnlyWhenBeaten)
{
    JuwelSpiel s;
    s.rekord = 500;
    s.punkte = 500.7;
    EXPECT_EQ(REKORD_KEINER, s.ergebnis().rekord);
    s.punkte = 501;
    ZefErgebnis e = s.ergebnis();
    EXPECT_EQ(REKORD_JUWEL, e.rekord);
    EXPECT_EQ(501, e.rekord_wert);
    EXPECT_FALSE(e.mit_erfahrung);
    EXPECT_FALSE(e.ergebnis_setzen);
    EXPECT_EQ(300, JuwelSpiel::restSekunden(0));
    EXPECT_EQ(1, JuwelSpiel::restSekunden(299999));
    EXPECT_EQ(0, JuwelSpiel::restSekunden(300000));
}

}

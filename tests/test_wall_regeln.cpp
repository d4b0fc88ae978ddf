// The number wall's rules: the wall and its hint pattern in the order of their draws,
// every wall solvable with one filling, the glupsch's timers and the scoring.
#include "gfw_random.h"
#include "zef_wall_regeln.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>

namespace {

int ref_rand(std::mt19937& r, int n) { return static_cast<int>(r() / 4294967295.0 * n); }
// The next draw of a copy of the game's generator, as rand(n).
int naechste(GfwRandom& g, int n) { return static_cast<int>(g.next() / 4294967295.0 * n); }

const int N = ZahlenMauer::MaxGroesse;

// The wall and its givens drawn from a plain MT19937 the way the game must draw them.
struct RefWand {
    bool addition = true;
    int n = 4;
    int wert[N][N] = {};
    std::set<std::pair<int, int>> gegeben;
    std::mt19937 danach;   // the generator after the wall's draws
};

RefWand ref_wand(uint32_t seed, int schuhe, int tempo)
{
    std::mt19937 r(seed);
    RefWand w;
    w.addition = ref_rand(r, 100) >= 50;
    w.n = schuhe >= 15 ? 7 : schuhe >= 10 ? 6 : schuhe >= 5 ? 5 : 4;
    int a = schuhe + tempo, f = a <= 21 ? 1 : a <= 39 ? 2 : a <= 49 ? 3 : 4;
    int plus[N][N] = {};
    for (int l = 0; l < w.n; ++l) plus[0][l] = 1 + ref_rand(r, 5 * f);
    for (int k = 1; k < w.n; ++k)
        for (int l = 0; l < w.n - k; ++l) plus[k][l] = plus[k - 1][l] + plus[k - 1][l + 1];
    for (int k = 0; k < w.n; ++k)
        for (int l = 0; l < w.n - k; ++l) w.wert[k][l] = w.addition ? plus[k][l] : plus[w.n - 1 - k - l][l];
    const int n = w.n;
    auto reihe = [&](int k) {
        for (int l = 0; l < n - k; ++l) w.gegeben.insert({k, l});
    };
    auto stein = [&](int k, int l) {
        if (k < n && l < n - k) w.gegeben.insert({k, l});
    };
    int p = ref_rand(r, 4);
    if (p == 0) {
        reihe(0);
        stein(1, ref_rand(r, n - 1));
    } else if (p == 1) {
        reihe(1);
        stein(2, ref_rand(r, n - 2));
        stein(0, ref_rand(r, n));
    } else if (p == 2) {
        reihe(2);
        stein(3, ref_rand(r, n - 3));
        int c = ref_rand(r, n - 1);
        stein(1, c);
        stein(0, c);
    } else {
        reihe(3);
        stein(4, ref_rand(r, n - 4));
        int c = ref_rand(r, n - 2);
        for (int k = 0; k <= 2; ++k) stein(k, c);
        if (n == 4) reihe(2);
    }
    w.danach = r;
    return w;
}

WallSpiel gebaut(uint32_t seed, int schuhe, int tempo, long jetzt = 0)
{
    ggfw_random.seed_mt(seed);
    WallSpiel w;
    w.bauen(schuhe, tempo, jetzt);
    return w;
}

TEST(ZahlenMauer, WallAndHintPatternFollowTheDrawsInOrder)
{
    // shoes and speed on both sides of every size and range threshold
    const int werte[][2] = {{4, 17}, {5, 17}, {9, 30}, {10, 30}, {14, 35}, {15, 35}, {20, 40}};
    for (const auto& sw : werte) {
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            WallSpiel w = gebaut(seed, sw[0], sw[1]);
            RefWand r = ref_wand(seed, sw[0], sw[1]);
            const ZahlenMauer& m = w.mauer;
            ASSERT_EQ(r.addition, m.istAddition()) << seed;
            ASSERT_EQ(r.n, m.groesse());
            for (int k = 0; k < N; ++k) {
                for (int l = 0; l < N; ++l) {
                    bool drin = k < r.n && l < r.n - k;
                    ASSERT_EQ(drin, m.imDreieck(k, l));
                    if (!drin) continue;
                    ASSERT_EQ(r.wert[k][l], m.wert(k, l)) << seed << " brick " << k << "," << l;
                    ASSERT_EQ(r.gegeben.count({k, l}) == 1, w.gegeben[k][l]) << seed << " brick " << k << "," << l;
                }
            }
            ASSERT_EQ(r.danach(), ggfw_random.next()) << "no other draw, seed " << seed;
        }
    }
}

// Fills the wall from its given bricks alone, one brick at a time from a relation whose
// other two bricks are known, as a child does. Answers how many bricks stayed unknown.
int von_hand_loesen(const WallSpiel& w, int ergebnis[N][N])
{
    const ZahlenMauer& m = w.mauer;
    const int n = m.groesse();
    bool bekannt[N][N] = {};
    for (int k = 0; k < n; ++k)
        for (int l = 0; l < n - k; ++l)
            if ((bekannt[k][l] = w.gegeben[k][l])) ergebnis[k][l] = m.wert(k, l);
    bool weiter = true;
    while (weiter) {
        weiter = false;
        for (int k = 0; k + 1 < n; ++k) {
            for (int l = 0; l + 1 < n - k; ++l) {
                int& a = ergebnis[k][l];
                int& b = ergebnis[k][l + 1];
                int& c = ergebnis[k + 1][l];
                bool& ka = bekannt[k][l];
                bool& kb = bekannt[k][l + 1];
                bool& kc = bekannt[k + 1][l];
                if (ka + kb + kc != 2) continue;
                // plus wall: c = a + b; minus wall: c = a - b
                bool plus = m.istAddition();
                if (!kc) c = plus ? a + b : a - b;
                else if (!ka) a = plus ? c - b : c + b;
                else b = plus ? c - a : a - c;
                ka = kb = kc = weiter = true;
            }
        }
    }
    int offen = 0;
    for (int k = 0; k < n; ++k)
        for (int l = 0; l < n - k; ++l) offen += !bekannt[k][l];
    return offen;
}

// What the hint patterns guarantee: one whole row r and, above it, one brick per row in
// one column; a whole row and one brick of the row above fix that row brick by brick, so
// the given bricks fix the first row and with it every brick. Every wall therefore has
// exactly one filling, found one brick at a time. One relation with all three bricks
// given tells a plus wall from a minus wall (no brick is 0).
TEST(WallRegeln, TenThousandWallsEachHaveExactlyOneFillingFoundBrickByBrick)
{
    const int schuhe[] = {0, 5, 10, 15, 20};
    const int tempo[] = {1, 10, 25, 40};
    std::set<std::pair<int, int>> groesse_und_muster;
    int minus = 0;
    for (uint32_t seed = 1; seed <= 10000; ++seed) {
        WallSpiel w = gebaut(seed, schuhe[seed % 5], tempo[(seed / 5) % 4]);
        const ZahlenMauer& m = w.mauer;
        const int n = m.groesse();
        groesse_und_muster.insert({n, w.muster});
        minus += !m.istAddition();
        int offene = 0, verraet = 0;
        for (int k = 0; k < n; ++k) {
            for (int l = 0; l < n - k; ++l) {
                ASSERT_GT(m.wert(k, l), 0) << seed;
                ASSERT_LT(m.wert(k, l), 100000) << "fits the field of five digits";
                offene += w.offen(k, l);
                if (k + 1 < n && l + 1 < n - k) {
                    ASSERT_TRUE(m.passt(m.wert(k, l), m.wert(k, l + 1), m.wert(k + 1, l))) << seed;
                    if (w.gegeben[k][l] && w.gegeben[k][l + 1] && w.gegeben[k + 1][l]) ++verraet;
                }
            }
        }
        ASSERT_GT(offene, 0) << seed;
        ASSERT_GT(verraet, 0) << "the kind of wall shows in its given bricks, seed " << seed;
        int loesung[N][N] = {};
        ASSERT_EQ(0, von_hand_loesen(w, loesung)) << "seed " << seed << " pattern " << w.muster;
        WallEintraege e;
        for (int k = 0; k < n; ++k) {
            for (int l = 0; l < n - k; ++l) {
                ASSERT_EQ(m.wert(k, l), loesung[k][l]) << seed;
                if (w.offen(k, l)) e.zahl[k][l] = loesung[k][l];
            }
        }
        ASSERT_EQ(0, w.fehlerZaehlen(e));
    }
    EXPECT_EQ(16u, groesse_und_muster.size()) << "every pattern on every size";
    EXPECT_GT(minus, 4500);
    EXPECT_LT(minus, 5500);
}

TEST(WallRegeln, MistakesAreBrokenRelationsAndAnyConsistentFillingCounts)
{
    const int erste[4] = {1, 2, 3, 4};
    WallSpiel w;
    w.mauer.ausErsterReihe(true, 4, erste);
    // only the bottom brick given: 20 can also be built from 4, 2, 3, 1
    for (auto& zeile : w.gegeben)
        for (bool& g : zeile) g = false;
    w.gegeben[3][0] = true;
    ZahlenMauer andere;
    const int andere_reihe[4] = {4, 2, 3, 1};
    andere.ausErsterReihe(true, 4, andere_reihe);
    ASSERT_EQ(w.mauer.wert(3, 0), andere.wert(3, 0));
    WallEintraege e;
    for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 4 - k; ++l) e.zahl[k][l] = andere.wert(k, l);
    EXPECT_EQ(0, w.fehlerZaehlen(e)) << "another consistent filling is right too";
    // one wrong brick in the middle breaks the three relations it takes part in
    e.zahl[1][1] += 1;
    EXPECT_EQ(3, w.fehlerZaehlen(e));
    // an empty field counts as -1
    e.zahl[1][1] = -1;
    EXPECT_EQ(3, w.fehlerZaehlen(e));
    WallEintraege leer;
    EXPECT_EQ(6, w.fehlerZaehlen(leer)) << "all empty: every relation with an open brick is broken";
}

TEST(WallSpiel, TheGlupschLooksThroughItsHoleBlinksAndThenTheWallAppears)
{
    WallSpiel w = gebaut(3, 0, 10, 1000);
    w.schritt(1000, false);
    EXPECT_EQ(WallPhase::Intro, w.phase);
    for (int i = 0; i < Glupsch::Zeilen; ++i)
        for (int j = 0; j < Glupsch::Spalten; ++j)
            EXPECT_EQ(i >= 1 && i <= 4 && (j == 2 || j == 3), w.glupsch.stein_weg[i][j]) << i << "," << j;
    EXPECT_FALSE(w.pruefen(WallEintraege(), true, 1500)) << "nothing to check before the wall";
    w.schritt(2999, false);
    EXPECT_EQ(WallPhase::Intro, w.phase);
    EXPECT_FALSE(w.glupsch.auge_zu);
    w.schritt(3000, false);
    EXPECT_EQ(WallPhase::Arbeit, w.phase);
    EXPECT_TRUE(w.glupsch.auge_zu) << "a blink after more than one whole second";
    EXPECT_EQ(3000, w.start_zeit) << "the work time and the blinks count from the wall";
    EXPECT_FALSE(w.glupsch.stein_weg[2][2]);
    EXPECT_FALSE(w.pruefen(WallEintraege(), false, 3100)) << "empty fields: no check";
    w.schritt(4300, false);
    EXPECT_FALSE(w.glupsch.auge_zu);
    // the next blink more than three seconds into the wall, for one step
    w.schritt(7000, false);
    EXPECT_TRUE(w.glupsch.auge_zu);
    w.schritt(7025, false);
    EXPECT_FALSE(w.glupsch.auge_zu);
    w.schritt(7050, true);
    EXPECT_EQ(WallPhase::Voll, w.phase);
}

TEST(WallSpiel, TheGlupschPopsOutEverySixteenSecondsWavesAndHidesAfterThree)
{
    int gesehen_oben = 0, gesehen_unten = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        WallSpiel w = gebaut(seed, seed % 2 ? 0 : 15, 10);
        w.schritt(2000, false);
        ASSERT_EQ(WallPhase::Arbeit, w.phase);
        long t = 2000;
        while (t < 2000 + 16000 - 25) {
            t += 25;
            w.schritt(t, false);
            ASSERT_FALSE(w.glupsch.draussen) << t;
        }
        GfwRandom vorher = ggfw_random;
        w.schritt(t += 25, false);
        ASSERT_TRUE(w.glupsch.draussen) << "16 s after the wall appeared";
        int r = naechste(vorher, 10);
        GlupschRichtung richtung = r >= 6 ? GlupschRichtung::Oben : r >= 3 ? GlupschRichtung::Unten : GlupschRichtung::Keine;
        int zeile = 9 - naechste(vorher, 4);
        int spalte = zeile < w.mauer.groesse() + 2 ? 1 + naechste(vorher, 3) : 1 + naechste(vorher, 5);
        if (naechste(vorher, 10) > 5) spalte = 7 - spalte;
        ASSERT_EQ(richtung, w.glupsch.richtung) << seed;
        ASSERT_TRUE(w.glupsch.stein_weg[zeile][spalte]);
        EXPECT_EQ(100 * spalte - 103, w.glupsch.x);
        EXPECT_EQ(50 * zeile - 50 - (richtung == GlupschRichtung::Oben ? 50 : 0), w.glupsch.y);
        EXPECT_FALSE(w.glupsch.hand_sichtbar);
        long raus = t;
        int haende = 0;
        while (w.glupsch.draussen) {
            vorher = ggfw_random;
            int x_vorher = w.glupsch.hand_x;
            w.schritt(t += 25, false);
            if (w.glupsch.hand_sichtbar && (t - raus) % 500 == 0 && w.glupsch.draussen) {
                ++haende;
                EXPECT_EQ(Glupsch::steinX(zeile, spalte) + 70 + naechste(vorher, 20), w.glupsch.hand_x);
                EXPECT_EQ(50 * zeile + (richtung == GlupschRichtung::Oben ? -50 : 50), w.glupsch.hand_y);
                EXPECT_EQ(richtung == GlupschRichtung::Oben, w.glupsch.hand_oben);
            } else if (w.glupsch.draussen) {
                EXPECT_EQ(x_vorher, w.glupsch.hand_x) << "the hand moves only every half second";
            }
        }
        EXPECT_EQ(raus + 3000, t) << "hidden after three seconds";
        EXPECT_EQ(richtung == GlupschRichtung::Keine ? 0 : 5, haende);
        (richtung == GlupschRichtung::Oben ? gesehen_oben : gesehen_unten) += richtung != GlupschRichtung::Keine;
        EXPECT_FALSE(w.glupsch.stein_weg[zeile][spalte]);
        EXPECT_FALSE(w.glupsch.hand_sichtbar);
        EXPECT_EQ(GlupschRichtung::Keine, w.glupsch.richtung);
        EXPECT_EQ(t, w.ruhe_zeit);
    }
    EXPECT_GT(gesehen_oben, 0);
    EXPECT_GT(gesehen_unten, 0);
}

// A checked plus or minus wall of four, every brick open, after the given seconds of
// work, with the given number of broken relations.
struct Wertung {
    ZefErgebnis e;
    int punkte = 0;
    int r = 0;               // the next draw of rand(10) at the check
    bool gezogen = false;    // whether the check drew at all
};

Wertung werten(bool addition, int sekunden, int fehler, int schuhe, uint32_t seed)
{
    WallSpiel w = gebaut(seed, schuhe, 10);
    const int erste[4] = {2, 5, 1, 3};
    w.mauer.ausErsterReihe(addition, 4, erste);
    for (auto& zeile : w.gegeben)
        for (bool& g : zeile) g = false;
    w.schritt(2000, false);
    WallEintraege e;
    for (int k = 0; k < 4; ++k)
        for (int l = 0; l < 4 - k; ++l) e.zahl[k][l] = w.mauer.wert(k, l);
    // each of these wrong bricks breaks one more relation
    const int falsch[4][2] = {{3, 0}, {0, 0}, {0, 3}, {0, 1}};
    for (int f = 0; f < fehler; ++f) e.zahl[falsch[f][0]][falsch[f][1]] += 100;
    GfwRandom vorher = ggfw_random, kopie = ggfw_random;
    Wertung r;
    r.r = naechste(kopie, 10);
    EXPECT_TRUE(w.pruefen(e, true, 2000 + 1000L * sekunden));
    EXPECT_EQ(WallPhase::Ergebnis, w.phase);
    EXPECT_EQ(fehler, w.fehler);
    r.e = w.ergebnis();
    r.punkte = w.punkte;
    r.gezogen = vorher.next() != ggfw_random.next();
    return r;
}

TEST(WallSpiel, PointsSpeedAndShoesFromTimeAndMistakes)
{
    struct Fall {
        bool addition;
        int sekunden, fehler, schuhe;
        int punkte;
        int tempo;     // +1 up, -1 down
        int schuhe_sicher;   // the shoe change whatever the draw; 9: by the draw
    };
    // a wall of four has six bricks below its first row: 5 seconds each (plus), 6 (minus)
    const Fall faelle[] = {
        {true, 5, 0, 0, 20, +1, 2},     // full bonus: always two shoes
        {true, 20, 0, 0, 20, 0, 2},     // a bonus of exactly 10: two shoes, but no speed
        {true, 21, 0, 0, 19, 0, 1},     // 19 points: one shoe for sure, the second needs 20
        {true, 22, 0, 0, 18, 0, 1},     // more than 17 points: one shoe for sure
        {true, 23, 0, 0, 17, 0, 9},     // 17 points: the shoe only by the draw
        {true, 25, 0, 3, 15, 0, 9},     // one shoe when rand(10) > 6
        {false, 30, 0, 0, 16, 0, 9},    // 36 - 30
        {true, 40, 0, 0, 10, -1, 9},    // too slow, still won
        {true, 5, 1, 0, 17, 0, 0},      // no shoe to break, and no draw for it
        {true, 5, 1, 4, 17, 0, 9},      // a shoe breaks when rand(10) > 2
        {true, 40, 3, 0, 1, -1, 0},     // three mistakes without bonus leave one point
        {true, 40, 4, 2, -2, -1, 9},    // never below 0 for the player
    };
    for (const Fall& f : faelle) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            Wertung w = werten(f.addition, f.sekunden, f.fehler, f.schuhe, seed);
            SCOPED_TRACE(testing::Message() << f.sekunden << " s, " << f.fehler << " mistakes, seed " << seed);
            EXPECT_EQ(f.fehler == 0, w.e.gewonnen);
            EXPECT_EQ(f.punkte, w.punkte);
            EXPECT_EQ(std::max(0, f.punkte), w.e.punkte);
            EXPECT_EQ(f.tempo > 0, w.e.tempo.hoch);
            EXPECT_EQ(f.tempo < 0, w.e.tempo.runter);
            EXPECT_EQ(AUSR_SCHUHE, w.e.zaehler);
            int erwartet = f.schuhe_sicher != 9 ? f.schuhe_sicher : f.fehler == 0 ? (w.r > 6 ? 1 : 0) : (w.r > 2 ? -1 : 0);
            EXPECT_EQ(erwartet, w.e.zaehler_delta);
            EXPECT_EQ(f.fehler == 0 || f.schuhe > 0, w.gezogen);
        }
    }
}

}

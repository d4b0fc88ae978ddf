// The barrel code game's rules: codes from the ring counter in their draw order, marks,
// hints and the potion, the ring rule, the points with the time bonus, and the result.
#include "gfw_random.h"
#include "zef_codeknack_regeln.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

// Scales a 32-bit draw of std::mt19937 by n / 4294967295 and truncates it. The tests compare this
// with the game's draws, so it must use the same formula.
int ref_rand(std::mt19937& r, int n) { return static_cast<int>(r() / 4294967295.0 * n); }

// 1000 is the start time in ms. A check at 1000 + ms comes ms after the start, as the time bonus
// cases rely on.
CodeKnack neu(int ringe, uint32_t seed = 1)
{
    ggfw_random.seed_mt(seed);
    CodeKnack k;
    k.erzeugen(ringe, 1000);
    return k;
}

// Only empty cells (below zero) are set, so given or revealed pegs stay. c advances for every
// colour, so each colour lands in its own column.
void reihe(CodeKnack& k, std::initializer_list<int> farben)
{
    int c = 0;
    for (int f : farben) {
        if (k.feld[k.eingabe_reihe()][c] < 0) k.setzen(c, f);
        ++c;
    }
}

void richtig(CodeKnack& k) { reihe(k, {k.code[0], k.code[1], k.code[2], k.code[3]}); }

// code[0] plus one modulo 6 never matches column 0, so the row is always wrong.
void falsch(CodeKnack& k)
{
    int f = (k.code[0] + 1) % 6;
    reihe(k, {f, f, f, f});
}

// Solved with the given guess, the ones before it wrong.
CodeKnack geloest_mit(int versuch)
{
    // Wrong rows are checked at the start time and the right one 10 ms later, so the full time
    // bonus applies.
    CodeKnack k = neu(10);
    for (int n = 1; n < versuch; ++n) {
        falsch(k);
        k.pruefen(1000);
    }
    richtig(k);
    k.pruefen(1010);
    return k;
}

// Columns 4 to 7 of a row hold its marks, after the four colours.
int marken(const CodeKnack& k, int w, int art)
{
    int n = 0;
    for (int s = 4; s < 8; ++s) n += k.feld[w][s] == art;
    return n;
}

// 5 rings give four different colours and 20 at most two of each. 50 allow up to four of colour 0
// and three of each other colour. The same seed gives the same code.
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

// The pools in their order, and four draws of a partial shuffle, from the published generator.
TEST(CodeKnack, ThePoolsOrderAndBoundariesGiveTheDrawnCode)
{
    const std::vector<int> leicht = {0, 1, 2, 3, 4, 5};
    const std::vector<int> mittel = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
    // The hard pool holds each colour three times plus a fourth 0. The cases sit on both sides of
    // 20 and 50.
    const std::vector<int> schwer = {0, 0, 0, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 0};
    const struct {
        int ringe;
        const std::vector<int>& pool;
    } stufen[] = {{0, leicht}, {19, leicht}, {20, mittel}, {49, mittel}, {50, schwer}, {400, schwer}};
    for (const auto& st : stufen) {
        EXPECT_EQ(st.pool, CodeKnack::pool(st.ringe)) << st.ringe;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            CodeKnack k = neu(st.ringe, seed);
            std::mt19937 ref(seed);
            std::vector<int> p = st.pool;
            // A partial shuffle: peg i swaps in a pick from position i to the end. With the easy
            // pool the four picks range over 6, 5, 4 and 3 values.
            for (int i = 0; i < 4; ++i) {
                int j = i + ref_rand(ref, static_cast<int>(p.size()) - i);
                std::swap(p[i], p[j]);
                ASSERT_EQ(p[i], k.code[i]) << "ringe " << st.ringe << " seed " << seed << " peg " << i;
            }
            // The game's next draw must equal the reference's fifth, so erzeugen takes exactly
            // four draws.
            EXPECT_EQ(ref_rand(ref, 1000), gfw_random_int(1000)) << "four draws and no more";
        }
    }
}

TEST(CodeKnack, BelowFiveRingsTheFirstPegIsGivenAndStays)
{
    CodeKnack k = neu(4);
    EXPECT_EQ(0, k.hinweis);
    // Every row holds code[0] in column 0. setzen refuses to change it, leeren keeps it, and the
    // first free cell is 1.
    for (int w = 0; w < CodeKnack::Reihen; ++w) EXPECT_EQ(k.code[0], k.feld[w][0]);
    EXPECT_FALSE(k.setzen(0, (k.code[0] + 1) % 6));
    k.setzen(1, 2);
    k.leeren();
    EXPECT_EQ(k.code[0], k.feld[0][0]);
    EXPECT_EQ(-1, k.feld[0][1]);
    EXPECT_EQ(1, k.naechste_freie());
    EXPECT_EQ(-1, neu(5).hinweis) << "from five rings on no peg is given";
}

TEST(CodeKnack, MarksCountEachColourOnlyAsOftenAsTheCodeHasIt)
{
    CodeKnack k = neu(10);
    // The code is set by hand to colours 0 to 3 with matching counts, so the marks below follow
    // from the rows alone.
    k.code[0] = 0; k.code[1] = 1; k.code[2] = 2; k.code[3] = 3;
    std::fill(std::begin(k.code_anzahl), std::end(k.code_anzahl), 1);
    k.code_anzahl[4] = k.code_anzahl[5] = 0;
    EXPECT_FALSE(k.pruefen(1005)) << "nothing to check before the row is full";
    reihe(k, {4, 0, 0, 5});   // two reds against one
    EXPECT_EQ(CodeZustand::ReiheVoll, k.zustand);
    // Against 0, 1, 2, 3, the row 4, 0, 0, 5 has no colour in place. Colour 0 appears twice but
    // the code holds it once, so there is one white mark.
    EXPECT_TRUE(k.pruefen(1010));
    EXPECT_EQ(0, marken(k, 0, CodeKnack::Schwarz));
    EXPECT_EQ(1, marken(k, 0, CodeKnack::Weiss));
    reihe(k, {0, 2, 1, 3});
    k.pruefen(1020);
    // In 0, 2, 1, 3 the 0 and the 3 are in place and 1 and 2 are swapped: two black, two white.
    // The game then goes back to input.
    EXPECT_EQ(2, marken(k, 1, CodeKnack::Schwarz));
    EXPECT_EQ(2, marken(k, 1, CodeKnack::Weiss));
    EXPECT_EQ(CodeZustand::Eingabe, k.zustand);
    EXPECT_FALSE(k.vorbei());
}

TEST(CodeKnack, QuickSolutionsWinARingLateOrHelpedOnesDoNot)
{
    CodeKnack k = neu(10);
    richtig(k);
    k.pruefen(1030);
    EXPECT_EQ(CodeZustand::GeloestRing, k.zustand);
    ZefErgebnis e = k.ergebnis();
    EXPECT_TRUE(e.gewonnen);
    EXPECT_EQ(ZAEHLER_RINGE, e.zaehler);
    EXPECT_EQ(2, e.zaehler_delta) << "under a minute: two rings";
    EXPECT_TRUE(e.erstes_stueck_melden) << "a first ring is news for the map";

    CodeKnack minute = neu(10);
    richtig(minute);
    minute.pruefen(1000 + 59999);
    EXPECT_EQ(2, minute.ergebnis().zaehler_delta) << "59.999 s are 59 whole seconds";
    minute = neu(10);
    richtig(minute);
    minute.pruefen(1000 + 60000);
    EXPECT_EQ(1, minute.ergebnis().zaehler_delta) << "a minute or more: one ring";

    CodeKnack spaet = geloest_mit(6);
    EXPECT_EQ(CodeZustand::Geloest, spaet.zustand) << "sixth guess: no ring";
    EXPECT_EQ(0, spaet.ergebnis().zaehler_delta);
    EXPECT_TRUE(spaet.ergebnis().gewonnen);

    EXPECT_EQ(CodeZustand::GeloestRing, geloest_mit(5).zustand) << "the fifth guess still wins a ring";
    EXPECT_EQ(12 - 4 + 3, geloest_mit(5).ergebnis().punkte) << "a point less for each guess before";

    CodeKnack hilfe = neu(10);
    hilfe.aufdecken(0);
    richtig(hilfe);
    hilfe.pruefen(1010);
    EXPECT_EQ(CodeZustand::Geloest, hilfe.zustand) << "a potion hint: no ring";

    CodeKnack frei = neu(3);
    richtig(frei);
    frei.pruefen(1010);
    EXPECT_EQ(CodeZustand::GeloestRing, frei.zustand) << "the free first peg is no help";
}

TEST(CodeKnack, TheNinthWrongGuessLosesAndChangesNothing)
{
    CodeKnack k = neu(10);
    // The state is checked before each of the nine rows, so only the ninth may end the game.
    for (int n = 0; n < 9; ++n) {
        EXPECT_NE(CodeZustand::Verloren, k.zustand);
        falsch(k);
        k.pruefen(1000);
    }
    EXPECT_EQ(CodeZustand::Verloren, k.zustand);
    EXPECT_TRUE(k.vorbei());
    EXPECT_FALSE(k.setzen(0, 0));
    ZefErgebnis e = k.ergebnis();
    EXPECT_FALSE(e.gewonnen);
    EXPECT_FALSE(e.mit_erfahrung) << "no points, and nothing stored";
    EXPECT_EQ(0, e.zaehler_delta);
}

TEST(CodeKnack, TheTimeBonusEndsAtOneHundredSeconds)
{
    // solved in the first guess: 12 points and the bonus
    const struct {
        long ms;
        int punkte;
    } faelle[] = {{0, 15},      {80000, 15},  {80999, 15}, {81000, 14},  {95000, 14}, {96000, 13},
                  {99000, 13},  {100000, 13}, {100999, 13}, {101000, 12}, {500000, 12}};
    // Whole seconds decide the bonus: up to 80 s it is 3, 81 to 95 s 2, 96 to 100 s 1, and from
    // 101 s none. So 80999 ms still counts as 80 s.
    for (const auto& f : faelle) {
        CodeKnack k = neu(10);
        richtig(k);
        k.pruefen(1000 + f.ms);
        EXPECT_EQ(f.punkte, k.ergebnis().punkte) << f.ms << " ms";
    }
}

TEST(CodeKnack, ThePotionShowsTheNextPegOnceAndCostsThreePoints)
{
    CodeKnack k = neu(10);
    // At ten rings no peg is given, so the potion reveals peg 0. Its cost of 3 cancels the bonus
    // of 3, leaving 12 points.
    EXPECT_TRUE(k.trank());
    EXPECT_EQ(0, k.hinweis);
    EXPECT_FALSE(k.trank()) << "once per game";
    EXPECT_EQ(0, k.hinweis);
    richtig(k);
    k.pruefen(1000);
    ZefErgebnis e = k.ergebnis();
    EXPECT_EQ(12 + 3 - 3, e.punkte);
    EXPECT_EQ(0, e.zaehler_delta) << "no ring after a potion";
    EXPECT_EQ(1, e.heiltraenke_benutzt);

    CodeKnack klein = neu(2);
    // A wrong colour goes into column 1 first, so the potion has something to overwrite with
    // code[1].
    klein.setzen(1, (klein.code[1] + 1) % 6);
    EXPECT_TRUE(klein.trank());
    EXPECT_EQ(1, klein.hinweis) << "below five rings the second peg";
    EXPECT_EQ(klein.code[1], klein.feld[0][1]) << "it replaces what the row held";

    CodeKnack voll = neu(10);
    reihe(voll, {0, 1, 2, 3});
    // Column 0 is emptied by hand and zustand_aktualisieren recomputes the state, leaving the row
    // one peg short. The revealed peg fills it.
    voll.feld[0][0] = -1;
    voll.zustand_aktualisieren();
    voll.trank();
    EXPECT_EQ(CodeZustand::ReiheVoll, voll.zustand) << "a revealed peg can complete the row";

    CodeKnack fertig = neu(10);
    richtig(fertig);
    fertig.pruefen(1000);
    EXPECT_FALSE(fertig.trank()) << "nothing to reveal after the end";
}

}

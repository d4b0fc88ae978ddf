// The fraction game's rules without a screen: the mode from greaves and speed, the
// tasks and their draws against an independent generator, the fewest pieces, the
// answers of the three modes, the messages and the end.
#include "gfw_error.h"
#include "gfw_random.h"
#include "gfw_settings.h"
#include "zef_bruch_regeln.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <queue>
#include <random>
#include <set>
#include <vector>

namespace {

// Reference draw the tests mirror: scales a 32-bit number by n / 4294967295 and truncates; r() =
// 2147483648 with n = 6 gives 3.
int ref_rand(std::mt19937& r, int n) { return static_cast<int>(r() / 4294967295.0 * n); }

BruchSpiel spiel(int beinschienen, int tempo, uint32_t seed)
{
    // Seeds, builds the tasks from greaves and speed, starts at time 0 and steps once so the first
    // task is current.
    ggfw_random.seed_mt(seed);
    BruchSpiel b;
    b.erzeugen(beinschienen, tempo);
    b.starten(0);
    b.schritt(0);
    return b;
}

// The fewest pieces of 4, 2 and 1 eighths that make n eighths, never above a whole pizza.
int fewest_pieces(int n)
{
    // Breadth-first over 0..8 eighths adding 4, 2 or 1 per click, skipping totals above 8; dist[n]
    // is the fewest clicks, so 7 = 4 + 2 + 1 gives 3.
    std::vector<int> dist(9, -1);
    std::queue<int> q;
    dist[0] = 0;
    q.push(0);
    while (!q.empty()) {
        int v = q.front();
        q.pop();
        for (int p : {4, 2, 1}) {
            if (v + p > 8 || dist[v + p] >= 0) continue;
            dist[v + p] = dist[v] + 1;
            q.push(v + p);
        }
    }
    return dist[n];
}

// The pieces that build n eighths in the fewest clicks.
std::vector<BruchStueck> pieces_for(int n)
{
    std::vector<BruchStueck> s;
    // Halves first, then quarters, then eighths; with these sizes this matches the fewest clicks,
    // so 6 gives a half and a quarter.
    for (; n >= 4; n -= 4) s.push_back(BruchStueck::Halb);
    for (; n >= 2; n -= 2) s.push_back(BruchStueck::Viertel);
    for (; n >= 1; n -= 1) s.push_back(BruchStueck::Achtel);
    return s;
}

// Answers the current task right (or wrong), taking one second per task.
void answer(BruchSpiel& b, long& t, bool right, bool reduce = true)
{
    // Every answer comes one second after the previous one, so 13 right answers end at 13000 ms.
    t += 1000;
    BruchAntwort a;
    const BruchAufgabe& x = b.aufgabe();
    switch (b.modus) {
    case BruchModus::Lesen:
        // Reading: builds the task's eighths, or one less for a wrong answer.
        for (BruchStueck s : pieces_for(x.zaehler1 * 8 / x.nenner1 - (right ? 0 : 1))) b.stueck(s);
        // A wrong one-eighth answer would leave an empty plate, so a half is laid instead.
        if (!right && x.zaehler1 * 8 / x.nenner1 == 1) b.stueck(BruchStueck::Halb);
        break;
    case BruchModus::Addieren:
        a.zaehler = b.rechterZaehler() + (right ? 0 : 1);
        // Opens the reduce boxes first; the press returns false when it is refused.
        if (reduce && b.summeKuerzbar()) {
            ASSERT_TRUE(b.kuerzenDruecken(t));
            a.gekuerzt_eingegeben = true;
            b.gekuerzteSumme(a.gekuerzt_zaehler, a.gekuerzt_nenner);
        }
        break;
    case BruchModus::MalGeteilt:
        // Multiplying: a numerator one too big makes the answer wrong while the denominator stays
        // right.
        a.zaehler = b.rechterZaehler() + (right ? 0 : 1);
        a.nenner = b.rechterNenner();
        break;
    }
    // pruefen returns false when it checks nothing; here it must check.
    ASSERT_TRUE(b.pruefen(a, t));
    EXPECT_EQ(right, b.richtig);
    if (!right) {
        // the right answer shows for more than two whole seconds, then the next task
        b.schritt(t + 2999);
        EXPECT_TRUE(b.meldungLaeuft());
        t += 3000;
        b.schritt(t);
        EXPECT_FALSE(b.meldungLaeuft());
    }
}

TEST(BruchRegeln, ModesFollowGreavesPlusSpeed)
{
    // The mode follows greaves plus speed: up to 17 reading, 18 to 24 adding, from 25 multiplying,
    // as the cases at 17/18 and 24/25 show.
    struct Fall {
        int beinschienen, tempo;
        BruchModus modus;
    } faelle[] = {{0, 1, BruchModus::Lesen},      {16, 1, BruchModus::Lesen},     {17, 0, BruchModus::Lesen},
                  {16, 2, BruchModus::Addieren},  {18, 0, BruchModus::Addieren},  {1, 23, BruchModus::Addieren},
                  {20, 5, BruchModus::MalGeteilt}, {25, 0, BruchModus::MalGeteilt}, {40, 9, BruchModus::MalGeteilt}};
    for (const Fall& f : faelle) {
        BruchSpiel b = spiel(f.beinschienen, f.tempo, 3);
        EXPECT_EQ(f.modus, b.modus) << f.beinschienen << "+" << f.tempo;
        EXPECT_EQ(f.modus != BruchModus::MalGeteilt, b.leiste_sichtbar) << "piece buttons only with a pizza";
        EXPECT_EQ(f.modus == BruchModus::Addieren, b.kuerzen_frei);
    }
}

TEST(BruchRegeln, ReadingTasksAndTheirFewestPiecesCheckedByASearch)
{
    // Reading holds fifteen different fractions whose denominators divide 8.
    BruchSpiel b = spiel(0, 1, 11);
    std::set<std::pair<int, int>> brueche;
    for (int i = 0; i < 15; ++i) {
        const BruchAufgabe& a = b.roh()[i];
        EXPECT_EQ(BruchKeine, a.op);
        ASSERT_EQ(0, 8 % a.nenner1);
        int achtel = a.zaehler1 * 8 / a.nenner1;
        ASSERT_LE(achtel, 8);
        // min_klicks must equal the breadth-first count.
        EXPECT_EQ(fewest_pieces(achtel), a.min_klicks) << a.zaehler1 << "/" << a.nenner1;
        brueche.insert({a.zaehler1, a.nenner1});
    }
    EXPECT_EQ(15u, brueche.size());
    // roh() keeps the fractions in this fixed order; only their index is shuffled.
    const int erwartet[15][3] = {{1, 8, 1}, {2, 8, 1}, {3, 8, 2}, {4, 8, 1}, {5, 8, 2}, {6, 8, 2}, {7, 8, 3}, {8, 8, 2},
                                 {1, 4, 1}, {2, 4, 1}, {3, 4, 2}, {4, 4, 2}, {1, 2, 1}, {2, 2, 2}, {1, 1, 2}};
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(erwartet[i][0], b.roh()[i].zaehler1) << i;
        EXPECT_EQ(erwartet[i][1], b.roh()[i].nenner1) << i;
        EXPECT_EQ(erwartet[i][2], b.roh()[i].min_klicks) << i;
    }
}

// The permutation of reading and multiplying, drawn by a reference generator.
std::vector<int> ref_permutation(std::mt19937& r)
{
    // Thirty places, 0..14 in the first fifteen; only those are compared.
    std::vector<int> index(30, 0);
    std::iota(index.begin(), index.begin() + 15, 0);
    // Each of the 14 steps swaps place i with place i + 1 + ref_rand(13 − i); at i = 13 the range
    // is 0, yet a draw is still used.
    for (int i = 0; i < 14; ++i) std::swap(index[i], index[i + 1 + ref_rand(r, 14 - i - 1)]);
    return index;
}

TEST(BruchRegeln, TasksAreDrawnInTheirOrderForEveryMode)
{
    for (uint32_t seed : {1u, 77u, 4242u}) {
        // reading: only the permutation draws
        std::mt19937 r(seed);
        BruchSpiel b = spiel(0, 1, seed);
        std::vector<int> index = ref_permutation(r);
        for (int i = 0; i < 15; ++i) EXPECT_EQ(index[i], b.roh()[i].index) << seed << " " << i;
        EXPECT_EQ(r(), ggfw_random.next()) << "no other draw";

        // adding: sum, first numerator, the first fraction's halving coins
        r.seed(seed);
        b = spiel(18, 0, seed);
        for (int i = 0; i < 14; ++i) {
            // Adding: a sum s of 2..7 eighths is split into z1 = 1..s − 1 and z2 = s − z1; s = 4,
            // z1 = 2 gives 2/8 + 2/8.
            int s = ref_rand(r, 6) + 2;
            // The first fraction halves only while both parts are even and a 0..9 coin shows more
            // than 4, so no coin is drawn once a part is odd; the second is always fully reduced
            // without a draw, so 2/8 becomes 1/4.
            int z1 = ref_rand(r, s - 1) + 1, n1 = 8, z2 = s - z1, n2 = 8;
            while (z1 % 2 == 0 && n1 % 2 == 0 && ref_rand(r, 10) > 4) z1 /= 2, n1 /= 2;
            while (z2 % 2 == 0 && n2 % 2 == 0) z2 /= 2, n2 /= 2;
            const BruchAufgabe& a = b.roh()[i];
            EXPECT_EQ(z1, a.zaehler1) << seed << " " << i;
            EXPECT_EQ(n1, a.nenner1);
            EXPECT_EQ(z2, a.zaehler2);
            EXPECT_EQ(n2, a.nenner2);
            EXPECT_EQ(i, a.index) << "adding asks the tasks in their order";
            EXPECT_EQ(BruchPlus, a.op);
        }
        EXPECT_EQ(r(), ggfw_random.next());

        // multiplying: operation and factor per task, then the permutation
        r.seed(seed);
        b = spiel(30, 2, seed);
        for (int i = 0; i < 15; ++i) {
            // Multiplying: per task a 0..99 draw below 40 makes a division, then a factor 2 or 3
            // is drawn, then the same shuffle as reading follows.
            int op = ref_rand(r, 100) < 40 ? BruchGeteilt : BruchMal;
            int faktor = ref_rand(r, 2) + 2;
            EXPECT_EQ(op, b.roh()[i].op) << seed << " " << i;
            EXPECT_EQ(faktor, b.roh()[i].faktor);
        }
        index = ref_permutation(r);
        for (int i = 0; i < 15; ++i) EXPECT_EQ(index[i], b.roh()[i].index);
        EXPECT_EQ(r(), ggfw_random.next());
    }
}

TEST(BruchRegeln, OverManySeedsTasksAreSoundAndThirteenAreAsked)
{
    // Ten thousand seeds, cycling greaves 0, 20 and 30 with speed 1 through the three modes.
    for (uint32_t seed = 1; seed <= 10000; ++seed) {
        ggfw_random.seed_mt(seed);
        BruchSpiel b;
        b.erzeugen(seed % 3 == 0 ? 0 : seed % 3 == 1 ? 20 : 30, 1);
        if (b.modus != BruchModus::Addieren) {
            std::vector<int> index;
            for (int i = 0; i < 15; ++i) index.push_back(b.roh()[i].index);
            std::sort(index.begin(), index.end());
            for (int i = 0; i < 15; ++i) ASSERT_EQ(i, index[i]) << "a permutation, seed " << seed;
        }
        b.starten(0);
        std::set<int> gesehen;
        long t = 0;
        for (int k = 0; k < BruchSpiel::Aufgaben; ++k) {
            ASSERT_FALSE(b.vorbei()) << seed;
            const BruchAufgabe& a = b.aufgabe();
            // The task's place in roh(); thirteen distinct places must be asked.
            gesehen.insert(&a - &b.roh()[0]);
            if (b.modus == BruchModus::Addieren) {
                // Sum in eighths: 8 / denominator × numerator for each fraction.
                int s = 8 / a.nenner1 * a.zaehler1 + 8 / a.nenner2 * a.zaehler2;
                ASSERT_GE(s, 2);
                ASSERT_LE(s, 7) << "every sum is below one pizza";
                ASSERT_EQ(s, b.erwartete_achtel);
                ASSERT_EQ(std::max(a.nenner1, a.nenner2), b.gezeigter_nenner);
                // For 1/4 + 1/8: shown denominator 8, sum 3 eighths, 3 % 1 = 0.
                ASSERT_EQ(0, s % (8 / b.gezeigter_nenner)) << "the numerator over the shown denominator is whole";
                ASSERT_EQ(1, std::gcd(a.zaehler2, a.nenner2)) << "the second fraction is reduced";
            } else if (b.modus == BruchModus::MalGeteilt) {
                ASSERT_TRUE(a.faktor == 2 || a.faktor == 3);
                int z = b.rechterZaehler(), n = b.rechterNenner();
                ASSERT_EQ(1, std::gcd(z, n));
                // Cross-multiplied check that z/n equals the task's value: for 3/4 × 2 the answer
                // 3/2 gives 3 × 4 = 2 × 3 × 2.
                long links = static_cast<long>(z) * a.nenner1 * (a.op == BruchGeteilt ? a.faktor : 1);
                long rechts = static_cast<long>(n) * a.zaehler1 * (a.op == BruchMal ? a.faktor : 1);
                ASSERT_EQ(links, rechts) << "the reduced answer has the task's value";
            }
            answer(b, t, true);
        }
        ASSERT_TRUE(b.vorbei());
        ASSERT_EQ(13u, gesehen.size()) << "thirteen different tasks";
        ASSERT_EQ(0, b.aufgabenzaehler);
    }
}

TEST(BruchRegeln, BuildingMoreThanAWholePizzaLosesItAndTheNextPieceStartsAgain)
{
    BruchSpiel b = spiel(0, 1, 5);
    // Half, quarter and quarter make exactly a whole (8 eighths, 3 clicks); the next eighth
    // overshoots.
    EXPECT_TRUE(b.stueck(BruchStueck::Halb));
    EXPECT_TRUE(b.stueck(BruchStueck::Viertel));
    EXPECT_TRUE(b.stueck(BruchStueck::Viertel));
    EXPECT_EQ(8, b.gebaute_achtel);
    EXPECT_EQ(3, b.klicks);
    EXPECT_TRUE(b.stueck(BruchStueck::Achtel));
    EXPECT_EQ(BruchSpiel::Weg, b.gebaute_achtel);
    EXPECT_EQ(0, b.klicks);
    EXPECT_FALSE(b.ok_frei);
    EXPECT_FALSE(b.pruefen(BruchAntwort(), 10)) << "OK does nothing while the pizza is gone";
    // After a gone pizza the next piece starts on an empty plate.
    EXPECT_TRUE(b.stueck(BruchStueck::Viertel));
    EXPECT_EQ(2, b.gebaute_achtel) << "an empty plate first";
    EXPECT_EQ(1, b.klicks);
    EXPECT_TRUE(b.ok_frei);
    b.stueck(BruchStueck::Leeren);
    EXPECT_EQ(0, b.gebaute_achtel);
    EXPECT_EQ(0, b.klicks);

    // adding: the pizza only helps to count, so a gone one does not stop the answer
    b = spiel(20, 0, 5);
    // Three halves overshoot here too.
    for (int k = 0; k < 3; ++k) b.stueck(BruchStueck::Halb);
    EXPECT_EQ(BruchSpiel::Weg, b.gebaute_achtel);
    EXPECT_TRUE(b.ok_frei);
    BruchAntwort a;
    a.zaehler = b.rechterZaehler();
    EXPECT_TRUE(b.pruefen(a, 10));
    EXPECT_TRUE(b.richtig);
}

// A seed whose first adding task is 3/8 + 1/8.
uint32_t seed_drei_plus_eins()
{
    // Tries seeds below 100000; 0 means none was found, which the test asserts against.
    for (uint32_t s = 1; s < 100000; ++s) {
        BruchSpiel b = spiel(20, 0, s);
        const BruchAufgabe& a = b.aufgabe();
        if (a.zaehler1 == 3 && a.nenner1 == 8 && a.zaehler2 == 1 && a.nenner2 == 8) return s;
    }
    return 0;
}

TEST(BruchRegeln, AddingThreeEighthsAndOneEighthAndItsReduction)
{
    const uint32_t seed = seed_drei_plus_eins();
    ASSERT_NE(0u, seed);

    // the numerator alone is right, the missed reduction is counted and said
    BruchSpiel b = spiel(20, 0, seed);
    // 3/8 + 1/8 = 4/8 is shown over 8 and reduces to 1/2.
    EXPECT_EQ(8, b.gezeigter_nenner);
    EXPECT_TRUE(b.summeKuerzbar());
    BruchAntwort a;
    a.zaehler = 4;
    ASSERT_TRUE(b.pruefen(a, 1000));
    EXPECT_TRUE(b.richtig);
    EXPECT_EQ(1, b.richtige);
    EXPECT_EQ(1, b.nicht_gekuerzt);
    EXPECT_EQ(BruchMeldung::BitteKuerzen, b.meldung);
    EXPECT_EQ(BruchPhase::BitteKuerzen, b.phase);
    EXPECT_EQ(2, b.aufgabe_nr) << "the next task already shows";
    // The reminder to reduce is over by 4000 ms.
    b.schritt(4000);
    EXPECT_EQ(BruchPhase::Wartet, b.phase);
    EXPECT_EQ(2, b.aufgabe_nr) << "and stays after the message";

    // the reduce button opens the boxes once
    auto gekuerzt = [&](int z, int n) {
        // Each call restarts the same game, so the cases share no state.
        b = spiel(20, 0, seed);
        EXPECT_TRUE(b.kuerzenDruecken(500));
        EXPECT_EQ(BruchPhase::KuerzenOffen, b.phase);
        EXPECT_TRUE(b.kuerzen_offen);
        EXPECT_FALSE(b.kuerzenDruecken(600)) << "once per task";
        a.gekuerzt_eingegeben = true;
        a.gekuerzt_zaehler = z;
        a.gekuerzt_nenner = n;
        EXPECT_TRUE(b.pruefen(a, 1000));
        EXPECT_FALSE(b.kuerzen_offen);
        EXPECT_EQ(1, b.richtige);
        EXPECT_EQ(2, b.aufgabe_nr);
    };
    // 1/2 is accepted
    gekuerzt(1, 2);
    EXPECT_EQ(0, b.falsche);
    EXPECT_EQ(0, b.nicht_gekuerzt);
    EXPECT_FALSE(b.meldungLaeuft());

    // 2/4 is a wrong reduction but a right sum
    gekuerzt(2, 4);
    // 2/4 has the right value but is not reduced: it counts as a mistake, and the message gives
    // 1/2.
    EXPECT_EQ(1, b.falsche);
    EXPECT_EQ(BruchMeldung::KuerzenFalsch, b.meldung);
    EXPECT_EQ(1, b.meldung_zaehler);
    EXPECT_EQ(2, b.meldung_nenner);

    // a wrong sum tells the right one and shows it on the pizza
    b = spiel(20, 0, seed);
    a = BruchAntwort();
    a.zaehler = 5;
    ASSERT_TRUE(b.pruefen(a, 1000));
    EXPECT_FALSE(b.richtig);
    EXPECT_EQ(BruchMeldung::Falsch, b.meldung);
    EXPECT_EQ(4, b.meldung_zaehler);
    EXPECT_EQ(8, b.meldung_nenner);
    // The right 4/8 is laid on the pizza.
    EXPECT_EQ(4, b.gebaute_achtel);
    EXPECT_EQ(0, b.nicht_gekuerzt) << "a wrong sum is not also a missed reduction";
    EXPECT_FALSE(b.kuerzenDruecken(1500)) << "no reducing while the right answer shows";
}

// A second missed reduction while the message about the first still shows is not counted
// again; from the moment the message ends, the next one is.
TEST(BruchRegeln, AMissedReductionCountsOnceWhileItsMessageShows)
{
    // 2999 ms after the first answer its message still shows; at 3000 ms it has ended.
    for (long abstand : {2999L, 3000L}) {
        for (uint32_t seed = 1; seed < 500; ++seed) {
            BruchSpiel b = spiel(20, 0, seed);
            BruchAntwort a;
            a.zaehler = b.rechterZaehler();
            // Needs a seed whose first sum is reducible, whose first answer is checked and whose
            // next task, already shown, is reducible too; the pruefen call here is that first
            // answer.
            if (!b.summeKuerzbar() || !b.pruefen(a, 1000) || !b.summeKuerzbar()) continue;
            b.schritt(1000 + abstand);
            a.zaehler = b.rechterZaehler();
            ASSERT_TRUE(b.pruefen(a, 1000 + abstand));
            EXPECT_EQ(2, b.richtige);
            EXPECT_EQ(abstand < 3000 ? 1 : 2, b.nicht_gekuerzt) << abstand << " ms apart, seed " << seed;
            break;
        }
    }
}

// With the games' log on, the tasks' order is written before and after the shuffle.
TEST(BruchRegeln, TheShuffleLogsEveryTaskBeforeAndAfter)
{
    GfwAppSettings alt = ggfw_settings;
    ggfw_settings.debug_level = 1;
    ggfw_settings.debug_ltype = 4;
    ggfw_console.clear();
    BruchSpiel b = spiel(0, 1, 21);
    // Settings are restored right after the game is built; the log lines stay in the console.
    ggfw_settings = alt;
    std::vector<std::string> z;
    for (const GfwConsoleLine& l : ggfw_console) z.push_back(l.text);
    auto vorher = std::find(z.begin(), z.end(), "vorher:"), nachher = std::find(z.begin(), z.end(), "nachher:");
    // Fifteen "i: index" lines lie between the two headers; the last one before the shuffle is 14:
    // 14.
    ASSERT_EQ(16, nachher - vorher) << "fifteen tasks";
    EXPECT_EQ("14: 14", *(vorher + 15));
    EXPECT_EQ("14: " + std::to_string(b.roh()[14].index), *(nachher + 15));
}

TEST(BruchRegeln, ReduceIsJudgedOnTheSumAsItIsWritten)
{
    // over many tasks: the button opens the boxes exactly when the shown sum can be reduced
    int offen = 0, nicht = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        BruchSpiel b = spiel(20, 0, seed);
        int zaehler = b.rechterZaehler(), nenner = b.gezeigter_nenner;
        // Reducible as written: 6 over a shown 8 has gcd 2, while 3 over 8 has gcd 1.
        bool kuerzbar = std::gcd(zaehler, nenner) > 1;
        ASSERT_TRUE(b.kuerzenDruecken(100));
        EXPECT_EQ(kuerzbar, b.kuerzen_offen) << zaehler << "/" << nenner;
        if (kuerzbar) ++offen;
        else {
            ++nicht;
            EXPECT_EQ(BruchMeldung::NichtKuerzbar, b.meldung);
            EXPECT_EQ(BruchPhase::NichtKuerzbar, b.phase);
            int nr = b.aufgabe_nr;
            // 3100 ms is past the three-second message that started with the press at 100.
            b.schritt(3100);
            EXPECT_EQ(BruchPhase::Wartet, b.phase);
            EXPECT_EQ(nr, b.aufgabe_nr) << "the same task stays";
        }
    }
    // Both kinds must occur often in 300 seeds for the check to mean much.
    EXPECT_GT(offen, 30);
    EXPECT_GT(nicht, 30);
}

TEST(BruchRegeln, AWrongAnswerDuringAReduceMessageStillMovesOn)
{
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        BruchSpiel b = spiel(20, 0, seed);
        // Needs a sum that cannot be reduced, so the press shows the not-reducible message.
        if (b.summeKuerzbar()) continue;
        b.kuerzenDruecken(100);
        ASSERT_EQ(BruchPhase::NichtKuerzbar, b.phase);
        BruchAntwort a;
        // 0 is a wrong numerator for any sum, as every sum is at least 2 eighths.
        a.zaehler = 0;
        b.pruefen(a, 200);
        int nr = b.aufgabe_nr;
        b.schritt(3200);
        EXPECT_EQ(nr + 1, b.aufgabe_nr) << "no second try for a wrong task";
        EXPECT_EQ(1, b.falsche);
        EXPECT_EQ(0, b.richtige);
        return;
    }
    FAIL() << "no sum that cannot be reduced";
}

TEST(BruchRegeln, MultiplyingWantsTheReducedResult)
{
    BruchSpiel b = spiel(30, 0, 50);
    long t = 0;
    for (int k = 0; k < 12; ++k) {
        const BruchAufgabe& x = b.aufgabe();
        // The unreduced result: 3/4 × 2 = 6/4, 3/4 : 2 = 3/8.
        int z = x.op == BruchMal ? x.zaehler1 * x.faktor : x.zaehler1;
        int n = x.op == BruchMal ? x.nenner1 : x.nenner1 * x.faktor;
        // Results already reduced are answered right until a reducible one comes.
        if (std::gcd(z, n) == 1) {
            answer(b, t, true);
            continue;
        }
        BruchAntwort a;
        a.zaehler = z;
        a.nenner = n;
        // 6/4 has the right value but is wrong because it is not reduced; the message gives 3/2.
        ASSERT_TRUE(b.pruefen(a, t += 100));
        EXPECT_FALSE(b.richtig) << z << "/" << n << " is not reduced";
        EXPECT_EQ(b.rechterZaehler(), b.meldung_zaehler);
        EXPECT_EQ(b.rechterNenner(), b.meldung_nenner);
        // After the message, the next task gets a denominator of 0.
        b.schritt(t += 3000);
        a.zaehler = 1;
        a.nenner = 0;
        ASSERT_TRUE(b.pruefen(a, t += 100));
        EXPECT_FALSE(b.richtig) << "a denominator of 0 is simply wrong";
        return;
    }
    FAIL() << "no task with a result to reduce";
}

TEST(BruchRegeln, APerfectQuickGameGivesThirteenPointsAndTwoGreaves)
{
    for (BruchModus m : {BruchModus::Lesen, BruchModus::Addieren, BruchModus::MalGeteilt}) {
        // Greaves 0, 20 and 30 with speed 1 select the three modes.
        int beinschienen = m == BruchModus::Lesen ? 0 : m == BruchModus::Addieren ? 20 : 30;
        BruchSpiel b = spiel(beinschienen, 1, 21);
        long t = 0;
        while (!b.vorbei()) answer(b, t, true);
        EXPECT_EQ(13, b.richtige);
        const ZefErgebnis& e = b.ergebnis();
        EXPECT_TRUE(e.gewonnen);
        EXPECT_EQ(13, e.punkte);
        EXPECT_EQ(AUSR_BEINSCHIENEN, e.zaehler);
        EXPECT_EQ(2, e.zaehler_delta);
        EXPECT_FALSE(e.tempo.hoch);
        EXPECT_FALSE(e.tempo.runter) << "the fraction game leaves the speed alone";
    }
}

TEST(BruchRegeln, TimeExtraClicksMissedReductionsAndMistakesCostPoints)
{
    // reading, 45 s over the allowance of 42: 13 - 45/4 = 2; then the greaves draw
    BruchSpiel b = spiel(0, 1, 21);
    long t = 0;
    while (!b.vorbei()) answer(b, t, true);
    // A flawless game at one second per task ends at 13000 ms, well within the allowance.
    ASSERT_EQ(13000, b.ende_zeit);
    b = spiel(0, 1, 21);
    t = 0;
    for (int k = 0; k < 12; ++k) answer(b, t, true);
    // Moves the clock so the thirteenth answer lands at 87000 ms: 87 s − 42 s = 45 s over, 45 / 4
    // = 11 points off.
    t = 87000 - 1000;
    // Copy of the generator, to read the greaves draw made at the end.
    GfwRandom vorher = ggfw_random;
    answer(b, t, true);
    ASSERT_TRUE(b.vorbei());
    EXPECT_EQ(2, b.ergebnis().punkte);
    // The greaves come when a 0..9 draw exceeds 5.
    bool greaves = static_cast<int>(vorher.next() / 4294967295.0 * 10) > 5;
    EXPECT_EQ(greaves ? 1 : 0, b.ergebnis().zaehler_delta);

    // reading with three extra clicks costs one point: 12 points bring one piece
    b = spiel(0, 1, 21);
    t = 0;
    for (int k = 0; k < 3; ++k) {
        // An eighth is laid and cleared before the task's own pieces.
        b.stueck(BruchStueck::Achtel);
        b.stueck(BruchStueck::Leeren);
        const BruchAufgabe& x = b.aufgabe();
        int achtel = x.zaehler1 * 8 / x.nenner1;
        // a quarter built from two eighths where one quarter would do
        if (achtel >= 2) {
            b.stueck(BruchStueck::Achtel);
            b.stueck(BruchStueck::Achtel);
            for (BruchStueck s : pieces_for(achtel - 2)) b.stueck(s);
            ASSERT_TRUE(b.pruefen(BruchAntwort(), t += 1000));
        } else {
            answer(b, t, true);
            // Tasks under two eighths are answered plainly and not counted among the three.
            --k;
        }
    }
    while (!b.vorbei()) answer(b, t, true);
    EXPECT_GE(b.extra_klicks, 3);
    // Two extra clicks cost one point: 3 / 2 = 1.
    EXPECT_EQ(13 - b.extra_klicks / 2, b.ergebnis().punkte);

    // adding: each missed reduction costs a point; one mistake still wins
    b = spiel(20, 1, 21);
    t = 0;
    int verpasst = 0;
    for (int k = 0; k < 13; ++k) {
        bool kuerzbar = b.summeKuerzbar();
        // Skips the reduction on the first two reducible tasks, never on task 5, which is answered
        // wrong.
        bool ohne = kuerzbar && verpasst < 2 && k != 5;
        if (ohne) ++verpasst;
        answer(b, t, k != 5, !ohne);
        // Lets the reduce message end so the next missed reduction is counted again.
        if (ohne) b.schritt(t += 3000);
    }
    ASSERT_TRUE(b.vorbei());
    EXPECT_EQ(2, b.nicht_gekuerzt);
    EXPECT_EQ(1, b.falsche);
    EXPECT_TRUE(b.ergebnis().gewonnen);
    // 12 right, less one mistake and two missed reductions.
    EXPECT_EQ(12 - 1 - 2, b.ergebnis().punkte);
    EXPECT_EQ(0, b.ergebnis().zaehler_delta) << "only a game without a mistake brings greaves";
}

TEST(BruchRegeln, TwoMistakesLoseAndPointsNeverFallBelowZero)
{
    BruchSpiel b = spiel(30, 0, 8);
    long t = 0;
    // Alternating: tasks 0, 2, …, 12 right (7) and the rest wrong (6), so 7 − 6 = 1 point.
    for (int k = 0; k < 13; ++k) answer(b, t, k % 2 == 0);
    ASSERT_TRUE(b.vorbei());
    EXPECT_EQ(7, b.richtige);
    EXPECT_EQ(6, b.falsche);
    EXPECT_FALSE(b.ergebnis().gewonnen);
    EXPECT_EQ(1, b.ergebnis().punkte);
    EXPECT_EQ(0, b.ergebnis().zaehler_delta);

    b = spiel(0, 1, 8);
    t = 0;
    // Only the first answer is right.
    for (int k = 0; k < 13; ++k) answer(b, t, k == 0);
    EXPECT_FALSE(b.ergebnis().gewonnen);
    EXPECT_EQ(0, b.ergebnis().punkte) << "1 - 12 is raised to 0";
    EXPECT_FALSE(b.pruefen(BruchAntwort(), t + 1000)) << "nothing is checked after the end";
    EXPECT_FALSE(b.stueck(BruchStueck::Halb));
    // The counter is back at 0 after the end.
    EXPECT_EQ(0, b.aufgabenzaehler);
}

}

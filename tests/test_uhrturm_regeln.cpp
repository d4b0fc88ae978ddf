// The clock maze's rules without a screen: the tower as it is built, every question and
// answer of a whole game in the exact order of draws, the moves with their mistakes,
// every tower climbable with one right clock only, and the scoring.
#include "gfw_random.h"
#include "zef_texte.h"
#include "zef_uhr_ref.h"
#include "zef_uhrturm_regeln.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

using Ref = ZefUhrRef;

// One question with its answers and the order of the clocks, worked out with the reference generator.
struct Frage {
    // ziel is the right answer; a[0] holds it in every case except the pure-minutes form of stage
    // 3, where it is written as hour 0 plus all the minutes.
    ZefZeit gezeigt, ziel;
    ZefZeit a[5];
    // Starts as the identity and is turned by the shuffles into the clock ids in column order.
    int p[5] = {0, 1, 2, 3, 4};
};

// Each position q from s up to n-2 swaps with a later one at offset q+1 plus a drawn value, in the
// pattern of Sattolo's shuffle. For s=0 and n=5 the draws are rand(4), rand(3), rand(2), rand(1),
// in that order, and this order has to match the game's.
void sattolo(Ref& r, int* p, int s, int n)
{
    for (int q = s; q <= n - 2; ++q) std::swap(p[q], p[q + 1 + r.rand(n - q - 1)]);
}

// The reference generator shares the game's seed, so every draw here must happen in the game's
// exact order. One extra or missing draw shifts every later question.
Frage ref_frage(Ref& r, int stufe, int ebene, int g, int tempo)
{
    Frage f;
    // Drawn first at every stage, even in stage 3 where v goes unused, because the game also
    // spends this draw.
    int v = r.rand(24) <= 12 ? 1 : -1;
    if (stufe == 1) {
        f.gezeigt = r.uhrzeit();
        // The span of hours is clamped to 2..6: 18 gloves give 4, and 20 or more gloves give 6.
        // The loop then rejects a zero offset.
        int a = std::min(std::max(g - 14, 2), 6), h, m;
        do {
            h = r.rand(a);
            m = 5 * r.rand(12);
        } while (h == 0 && m == 0);
        f.ziel = f.a[0] = zef_ref_plus(f.gezeigt, v * (60 * h + m));
        // The wrong answers follow a fixed pattern: the mirror shift in the other direction, then
        // the target off by one minute step, by one hour, and finally either by 15 plus a multiple
        // of five minutes or by whole hours starting at two.
        f.a[1] = zef_ref_plus(f.gezeigt, -v * (60 * h + m));
        // The step follows the target's minute: 35 gives a step of 5, and 40 gives a step of 10.
        int schritt = f.ziel.minute % 10 ? 5 : 10;
        f.a[2] = zef_ref_plus(f.ziel, r.rand(10) < 6 ? schritt : -schritt);
        f.a[3] = zef_ref_plus(f.ziel, r.rand(10) < 6 ? 60 : -60);
        if (r.rand(10) < 6) {
            int w = r.rand(100) < 51 ? 1 : -1;
            f.a[4] = zef_ref_plus(f.ziel, w * (5 * r.rand(5) + 15));
        } else {
            int w = r.rand(100) < 51 ? 1 : -1;
            f.a[4] = zef_ref_plus(f.ziel, w * 60 * (r.rand(2) + 2));
        }
    } else if (stufe == 2) {
        f.gezeigt.stunde = r.rand(24);
        f.gezeigt.minute = r.rand(60);
        // With 18 gloves and speed 6 the span is min(8, 30), so the offset is rand(8) plus 10. Low
        // gloves can make the span negative, which is tested further down.
        int versatz = r.rand(std::min(2 * (g + tempo - 20), 30)) + 10;
        f.ziel = f.a[0] = zef_ref_plus(f.gezeigt, v * versatz);
        f.a[1] = zef_ref_plus(f.gezeigt, -v * versatz);
        // Stage 2 takes its up-or-down choices from real() rather than rand(), so the draw types
        // must line up with the game as well.
        f.a[2] = zef_ref_plus(f.ziel, r.real() * 10 > 5 ? 10 : -10);
        f.a[3] = zef_ref_plus(f.ziel, r.real() * 10 > 5 ? 30 : -30);
        f.a[4] = r.real() * 10 > 5 ? zef_ref_plus(f.ziel, r.rand(12)) : zef_ref_plus(f.ziel, -r.rand(12));
        // A wrong answer that equals the target is pushed on by five minutes; the answers are not
        // compared with one another.
        for (int k = 1; k < 5; ++k)
            if (f.a[k] == f.ziel) f.a[k] = zef_ref_plus(f.a[k], 5);
    } else {
        // d is in minutes, 60 plus a multiple of 15, and never below 75. With 18 gloves and speed
        // 6 the range is rand(14)+1, giving 75 to 270. When g+tempo-10 is zero or less, the max
        // keeps d at 75.
        int d = std::max(75, (r.rand(std::min(g + tempo - 10, 40)) + 1) * 15 + 60);
        f.ziel = ZefZeit{d / 60, d % 60};
        bool in_minuten = r.rand(10) < 6;
        // Moves the minutes by 15, 30 or 45, up with chance 6 in 10, and adds 60 to a negative
        // result.
        auto daneben = [&r](int basis) {
            bool p = r.rand(10) < 6;
            int w = 15 * (r.rand(3) + 1);
            int m = p ? basis + w : basis - w;
            return m < 0 ? m + 60 : m;
        };
        if (in_minuten) {
            f.a[0] = f.ziel;
            do {
                for (int k = 1; k <= 3; ++k) f.a[k] = ZefZeit{f.ziel.stunde, daneben(f.ziel.minute)};
            } while (f.a[2].minute == f.a[3].minute);
            f.a[4] = ZefZeit{f.ziel.stunde + (r.rand(10) < 6 ? 1 : -1), f.ziel.minute};
            // Minutes above 59 carry into the hour only after the redraw loop, so the loop
            // compared the uncarried minutes.
            for (int k = 1; k <= 3; ++k)
                if (f.a[k].minute > 59) f.a[k] = ZefZeit{f.a[k].stunde + 1, f.a[k].minute - 60};
        } else {
            // In this form every answer is hour 0 with all the minutes. Because d is at least 75,
            // subtracting 45 still leaves 30, so the wrap in the lambda never applies here.
            f.a[0] = ZefZeit{0, d};
            do {
                for (int k = 1; k <= 4; ++k) f.a[k] = ZefZeit{0, daneben(d)};
            } while (f.a[2].minute == f.a[3].minute || f.a[2].minute == f.a[4].minute ||
                     f.a[3].minute == f.a[4].minute);
        }
    }
    // The middle wall carries five clocks, so all five ids are shuffled. The other walls carry
    // four: ids 1..4 are shuffled first, then positions 0..3, and only p[0..3] are compared. In
    // both cases id 0 leaves position 0, so the right clock is never the first clock of its wall.
    if (ebene == 1) {
        sattolo(r, f.p, 0, 5);
    } else {
        sattolo(r, f.p, 1, 5);
        sattolo(r, f.p, 0, 4);
    }
    return f;
}

// The column of the right clock on the wall in front; -1 when there is none.
int richtige_spalte(const UhrTurmSpiel& s)
{
    // Scans the row of the wall in front; if several cells matched, the last one would win.
    int zeile = UhrTurm::mauerZeile(s.turm.mauer_ebene), spalte = -1;
    for (int c = 0; c < UhrTurm::Spalten; ++c) {
        const TurmZelle& z = s.turm.zelle(zeile, c);
        if (z.typ == TurmTyp::Uhrstein && z.id == 0) spalte = c;
    }
    return spalte;
}

// Steps one column per move toward the target, all at the same time t.
void gehe_zu(UhrTurmSpiel& s, int spalte, long t)
{
    while (s.turm.spalte != spalte) s.bewegen(s.turm.spalte < spalte ? RichtungRechts : RichtungLinks, t);
}

// Frames of 25 ms until the tower stands still again (next stage or the end).
void bis_ruhe(UhrTurmSpiel& s, long& t)
{
    // The do-while always runs at least one frame, and the board step comes before the game step
    // in each frame.
    do {
        t += 25;
        s.brettSchritt(t);
        s.schritt(t);
    } while (s.turm.zustand == TurmZustand::Dachlauf);
}

// In a tower that has not been activated, row 0 is the walkable roof and rows 2, 4 and 6 are
// paths. Rows 1, 3 and 5 are walls of stones, secret cells and clocks alternating by column.
TEST(UhrTurm, WallsAlternateStonesAndClocksAcrossTheRows)
{
    UhrTurm t;
    for (int s = 0; s < UhrTurm::Spalten; ++s) {
        EXPECT_EQ(TurmTyp::Dach, t.zelle(0, s).typ);
        EXPECT_TRUE(t.zelle(0, s).begehbar);
        for (int z : {2, 4, 6}) EXPECT_EQ(TurmTyp::Weg, t.zelle(z, s).typ);
        EXPECT_EQ(s % 2 ? TurmTyp::Geheim : TurmTyp::Stein, t.zelle(1, s).typ);
        EXPECT_EQ(s % 2 ? TurmTyp::Stein : TurmTyp::Geheim, t.zelle(3, s).typ);
        EXPECT_EQ(s % 2 ? TurmTyp::Uhrstein : TurmTyp::Stein, t.zelle(5, s).typ);
        // Column 3, for example, holds clock id 1; plain stones carry id -1.
        EXPECT_EQ(s % 2 ? s / 2 : -1, t.zelle(5, s).id);
        for (int z : {1, 3, 5}) EXPECT_FALSE(t.zelle(z, s).begehbar);
    }
    // The figure starts bottom right, at row 6, column 8.
    EXPECT_EQ(6, t.zeile);
    EXPECT_EQ(8, t.spalte);
    EXPECT_EQ(5, t.naechste_geheime_zeile);
}

TEST(UhrTurm, AWholeGameDrawsItsQuestionsAnswersAndClocksInOrder)
{
    for (uint32_t seed : {1u, 17u, 2024u}) {
        // The gloves vary with the seed: 1 gives 19, 17 gives 37, and 2024 gives 22.
        const int g = 18 + static_cast<int>(seed % 20), tempo = 6;
        ggfw_random.seed_mt(seed);
        Ref ref(seed);
        UhrTurmSpiel s;
        long t = 0;
        s.aktivieren(g, tempo, t);
        for (int stufe = 1; stufe <= 3; ++stufe) {
            for (int ebene = 0; ebene < 3; ++ebene) {
                // The reference question is drawn before the checks because the game has already
                // drawn its question on activation or after the previous wall.
                Frage f = ref_frage(ref, stufe, ebene, g, tempo);
                ASSERT_EQ(stufe, s.stufe);
                ASSERT_EQ(ebene, s.turm.mauer_ebene);
                // The reference never sets a shown time for stage 3, so that comparison is skipped
                // there.
                if (stufe < 3) {
                    ASSERT_EQ(f.gezeigt, s.gezeigt) << seed << " " << stufe << " " << ebene;
                }
                ASSERT_EQ(f.ziel, s.ziel);
                for (int k = 0; k < 5; ++k) ASSERT_EQ(f.a[k], s.antwort(k)) << seed << " " << stufe << " " << ebene << " " << k;
                int zeile = UhrTurm::mauerZeile(ebene), n = 0;
                for (int c = 0; c < UhrTurm::Spalten; ++c) {
                    const TurmZelle& z = s.turm.zelle(zeile, c);
                    if (z.typ != TurmTyp::Uhrstein) continue;
                    ASSERT_EQ(f.p[n++], z.id);
                    // Only the right clock can be walked through.
                    ASSERT_EQ(z.id == 0, z.begehbar);
                }
                ASSERT_EQ(ebene == 1 ? 5 : 4, n);
                gehe_zu(s, richtige_spalte(s), t);
                s.bewegen(RichtungOben, t += 500);
            }
            // After the third wall of each stage the roof walk has to end before the next stage's
            // question exists.
            bis_ruhe(s, t);
        }
        EXPECT_TRUE(s.vorbei());
        EXPECT_EQ(0, s.falsche);
        // a game without mistakes ends with one draw for the glove
        ref.r();
        EXPECT_EQ(ref.r(), ggfw_random.next()) << "no draw more, none less";
    }
}

TEST(UhrTurm, EveryTowerCanBeClimbedAndOnlyOneClockIsRight)
{
    // A separate generator picks gloves 16..45 and speed 1..20 for each seed, without touching the
    // game's generator.
    std::mt19937 werte(99);
    for (uint32_t seed = 1; seed <= 10000; ++seed) {
        const int g = 16 + static_cast<int>(werte() % 30), tempo = 1 + static_cast<int>(werte() % 20);
        ggfw_random.seed_mt(seed);
        UhrTurmSpiel s;
        long t = 0;
        s.aktivieren(g, tempo, t);
        int waende = 0;
        // The cap on walls stops the loop if the game never ends.
        while (!s.vorbei() && waende < 9) {
            int zeile = UhrTurm::mauerZeile(s.turm.mauer_ebene), rechts = -1, uhren = 0;
            for (int c = 0; c < UhrTurm::Spalten; ++c) {
                const TurmZelle& z = s.turm.zelle(zeile, c);
                if (z.typ != TurmTyp::Uhrstein) continue;
                ++uhren;
                ASSERT_EQ(z.id == 0, z.begehbar);
                if (z.id == 0) {
                    ASSERT_EQ(-1, rechts) << "one right clock";
                    rechts = c;
                }
            }
            ASSERT_NE(-1, rechts) << "seed " << seed << ": the right clock is on the wall";
            int links = 0;
            while (s.turm.zelle(zeile, links).typ != TurmTyp::Uhrstein) ++links;
            ASSERT_NE(links, rechts) << "the right clock is never the leftmost";
            for (int c = 0; c < UhrTurm::Spalten; ++c) {
                const TurmZelle& z = s.turm.zelle(zeile, c);
                if (z.typ == TurmTyp::Uhrstein && z.id != 0) {
                    // No wrong clock may show the same thing as the right answer.
                    ASSERT_FALSE(s.gleichAufStein(0, z.id)) << "seed " << seed << " stage " << s.stufe << ": "
                                                            << s.antwortText(0) << " twice";
                }
            }
            ASSERT_EQ(zeile == 3 ? 5 : 4, uhren);
            gehe_zu(s, rechts, t);
            s.bewegen(RichtungOben, t += 300);
            ++waende;
            if (s.turm.zustand == TurmZustand::Dachlauf) {
                bis_ruhe(s, t);
                if (s.stufe == 2 || s.stufe == 3) {
                    // A new stage begins after exactly 3 or 6 walls.
                    ASSERT_EQ(waende, 3 * (s.stufe - 1));
                }
            }
        }
        ASSERT_TRUE(s.vorbei()) << seed;
        ASSERT_EQ(9, waende);
        ASSERT_EQ(0, s.falsche);
        ASSERT_TRUE(s.ergebnis().gewonnen);
    }
}

TEST(UhrTurm, ClimbsThatFailAreMistakesAndAWrongClockSendsTheFigureBack)
{
    ggfw_random.seed_mt(5);
    UhrTurmSpiel s;
    long t = 0;
    s.aktivieren(20, 10, t);
    // under a plain stone
    gehe_zu(s, 8, t);
    s.bewegen(RichtungOben, t);
    EXPECT_EQ(1, s.falsche);
    EXPECT_EQ(6, s.turm.zeile);
    // under a wrong clock: bumped, back to the bottom right
    int rechts = richtige_spalte(s), falsch = rechts == 1 ? 3 : 1;
    gehe_zu(s, falsch, t);
    s.bewegen(RichtungOben, t);
    EXPECT_EQ(2, s.falsche);
    EXPECT_TRUE(s.turm.zelle(5, falsch).gebumst);
    EXPECT_EQ(6, s.turm.zeile);
    EXPECT_EQ(8, s.turm.spalte);
    // through the right clock, then bumped on the next wall: the way through the first stays open
    gehe_zu(s, rechts, t);
    s.bewegen(RichtungOben, t);
    EXPECT_EQ(4, s.turm.zeile) << "passed the wall and stands on the path above it";
    EXPECT_EQ(TurmTyp::Weg, s.turm.zelle(5, rechts).typ);
    for (int c = 0; c < UhrTurm::Spalten; ++c)
        if (c != rechts) {
            EXPECT_EQ(TurmTyp::Stein, s.turm.zelle(5, c).typ);
        }
    // Picks column 0, or 2 when 0 is the right one.
    int falsch2 = richtige_spalte(s) == 0 ? 2 : 0;
    gehe_zu(s, falsch2, t);
    s.bewegen(RichtungOben, t);
    EXPECT_EQ(3, s.falsche);
    EXPECT_EQ(6, s.turm.zeile);
    gehe_zu(s, rechts, t);
    s.bewegen(RichtungOben, t);
    // The two up-moves end on row 4 again without adding a mistake.
    s.bewegen(RichtungOben, t);
    EXPECT_EQ(4, s.turm.zeile) << "back up through the open stone";
    EXPECT_EQ(3, s.falsche);
    // the last wall of the stage: on the roof walk an up-move is a mistake, the figure may go down
    gehe_zu(s, richtige_spalte(s), t);
    s.bewegen(RichtungOben, t);
    gehe_zu(s, richtige_spalte(s), t);
    s.bewegen(RichtungOben, t);
    ASSERT_EQ(TurmZustand::Dachlauf, s.turm.zustand);
    EXPECT_EQ(1, s.turm.zeile);
    s.bewegen(RichtungOben, t);
    EXPECT_EQ(4, s.falsche) << "up below the roof";
    s.bewegen(RichtungUnten, t);
    EXPECT_EQ(2, s.turm.zeile);
    bis_ruhe(s, t);
    EXPECT_EQ(2, s.stufe);
    EXPECT_EQ(1, s.turm.figur);
    EXPECT_EQ(0, s.turm.mauer_ebene) << "the new stage's first question is on the lowest wall";
    EXPECT_FALSE(s.turm.zelle(5, falsch).gebumst) << "a fresh tower";
}

// A whole game at the right clocks, with extra bumps into plain stones first.
const ZefErgebnis& spielen(UhrTurmSpiel& s, uint32_t seed, int fehler, long stufe3_dauer)
{
    ggfw_random.seed_mt(seed);
    long t = 0;
    // Plays with 22 gloves and speed 8 every time.
    s.aktivieren(22, 8, t);
    while (!s.vorbei()) {
        // fehler counts down to zero, so all the bumps happen at the very first wall.
        for (; fehler > 0; --fehler) {
            gehe_zu(s, 0, t);
            s.bewegen(RichtungOben, t);   // column 0 of row 5 is a plain stone
        }
        gehe_zu(s, richtige_spalte(s), t);
        // The extra time is added only before the last wall of stage 3, so it measures that stage
        // alone.
        if (s.stufe == 3 && s.turm.mauer_ebene == 2) t += stufe3_dauer;
        s.bewegen(RichtungOben, t += 100);
        if (s.turm.zustand == TurmZustand::Dachlauf) bis_ruhe(s, t);
    }
    return s.ergebnis();
}

TEST(UhrTurm, ScoringCountsOnlyTheThirdStagesTimeAndLetsPointsGoBelowNought)
{
    // ergebnis() returns a reference into the same s, so each result has to be checked before the
    // next game overwrites it.
    UhrTurmSpiel s;
    const ZefErgebnis& schnell = spielen(s, 3, 0, 20000);
    EXPECT_TRUE(schnell.gewonnen);
    EXPECT_EQ(19, schnell.punkte) << "9 and 10 for the time left";
    EXPECT_TRUE(schnell.tempo.hoch);
    EXPECT_EQ(AUSR_HANDSCHUHE, schnell.zaehler);
    EXPECT_EQ(2, schnell.zaehler_delta);
    EXPECT_TRUE(schnell.negative_punkte);

    const ZefErgebnis& langsam = spielen(s, 3, 0, 125000);
    EXPECT_TRUE(langsam.tempo.runter);
    // Without time points, nine walls give 9.
    EXPECT_EQ(9, langsam.punkte);

    const ZefErgebnis& zwei = spielen(s, 3, 2, 1000);
    EXPECT_TRUE(zwei.gewonnen);
    // The numbers fit two points lost per mistake with no time points: 9 minus 4 gives 5, and 9
    // minus 10 gives -1.
    EXPECT_EQ(5, zwei.punkte);
    EXPECT_EQ(0, zwei.zaehler_delta);

    const ZefErgebnis& fuenf = spielen(s, 3, 5, 1000);
    EXPECT_FALSE(fuenf.gewonnen);
    EXPECT_EQ(-1, fuenf.punkte);
    EXPECT_LE(fuenf.zaehler_delta, 0);
}

TEST(UhrTurm, FewGlovesGiveNegativeRangesThatDrawLikeRand)
{
    // with 0 gloves and speed 1 the digital span is 2 * (1 - 20) = -38
    int nicht_positiv = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        ggfw_random.seed_mt(seed);
        UhrTurmSpiel s;
        long t = 0;
        s.aktivieren(0, 1, t);
        for (int w = 0; w < 3; ++w) {
            gehe_zu(s, richtige_spalte(s), t);
            s.bewegen(RichtungOben, t);
        }
        bis_ruhe(s, t);
        ASSERT_EQ(2, s.stufe);
        // With the span at -38, the offset stays between 10-37 and 10.
        ASSERT_GE(s.minuten_versatz, 10 - 37);
        ASSERT_LE(s.minuten_versatz, 10);
        nicht_positiv += s.minuten_versatz <= 0;
        // the question reads the span the other way round, never below nought
        ASSERT_GE(s.frageZahl1(), 0);
        // The target is the shown time moved by the offset in the direction that spaeter picks.
        ASSERT_EQ(s.ziel, zef_zeit_verschieben(s.gezeigt, 0, s.minuten_versatz, s.spaeter));
        ASSERT_EQ(s.minuten_versatz < 0 ? !s.spaeter : s.spaeter, s.frageText() == TXT_UHR_MINUTEN_SPAETER);
    }
    // More than 20 of the 200 seeds must produce a non-positive offset.
    EXPECT_GT(nicht_positiv, 20);
    // gloves and speed of 10 together: every duration is 75 minutes; below, it stays at 75
    for (int g : {9, 5, 0}) {
        ggfw_random.seed_mt(11);
        UhrTurmSpiel s;
        long t = 0;
        // g plus speed is 10 for 9 gloves and for 5 gloves, and 5 for 0 gloves, so g+tempo-10 is
        // never above 0 and the duration stays at its floor.
        s.aktivieren(g, 10 - g + (g == 0 ? -5 : 0), t);
        while (s.stufe < 3) {
            gehe_zu(s, richtige_spalte(s), t);
            s.bewegen(RichtungOben, t);
            if (s.turm.zustand == TurmZustand::Dachlauf) bis_ruhe(s, t);
        }
        EXPECT_EQ(75, s.dauer) << g;
    }
}

}

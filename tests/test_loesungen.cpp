// The worked solution of every game on hand-picked tasks: the lines a child reads after
// a miss, with the signs of its language, the picture beside them, and the short form
// the practice history keeps.
#include "gfw_strings.h"
#include "zef_bruch_regeln.h"
#include "zef_burg_regeln.h"
#include "zef_pilzgame_regeln.h"
#include "zef_schlange_regeln.h"
#include "zef_seil_regeln.h"
#include "zef_teilerlabyrinth_regeln.h"
#include "zef_uhr_regeln.h"
#include "zef_uhrturm_regeln.h"
#include "zef_wall_regeln.h"
#include "zef_zufall.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Bild = ZefLoesung::Bild;

// Replaces every string with the given language's file from the run directory.
void sprache(const std::string& code)
{
    ggfw_string_mgr.clear();
    ggfw_string_mgr.load_file(std::string(ZEF_RUN_DIR) + "/data/zef." + code + ".txt");
}

std::string zeilen(const ZefLoesung& l)
{
    std::string s;
    // Lines are joined with " | ", so {"a", "b"} gives "a | b" and no lines give an empty string.
    for (const std::string& z : l.zeilen) s += (s.empty() ? "" : " | ") + z;
    return s;
}

struct Erwartet {
    std::string zeilen;
    Bild bild;
    // The two numbers are checked only when a picture is expected.
    int a, b;
};

void pruefen(const ZefLoesung& l, const Erwartet& e, const std::string& wo)
{
    EXPECT_EQ(e.zeilen, zeilen(l)) << wo;
    EXPECT_EQ(e.bild, l.bild) << wo;
    if (e.bild != Bild::Keins) {
        EXPECT_EQ(std::make_pair(e.a, e.b), std::make_pair(l.a, l.b)) << wo;
    }
}

class Loesungen : public ::testing::Test {
protected:
    // Both SetUp and TearDown load English, so a case that switches language cannot leak into the
    // next test.
    void SetUp() override { sprache("en"); }
    void TearDown() override { sprache("en"); }
};

TEST_F(Loesungen, CastleShowsTheResultAndDotsUpToTenTimesTen)
{
    struct Fall {
        int a, b, op;
        const char* sprache;
        const char* kurz;
        Erwartet e;
    } faelle[] = {
        {7, 8, 2, "en", "7×8", {"7 × 8 = 56", Bild::Punkte, 7, 8}},
        {10, 10, 2, "fr", "10×10", {"10 × 10 = 100", Bild::Punkte, 10, 10}},
        {11, 10, 2, "en", "11×10", {"11 × 10 = 110", Bild::Keins, 0, 0}},
        {56, 8, 3, "de", "56:8", {"56 : 8 = 7", Bild::Punkte, 7, 8}},
        {110, 10, 3, "en", "110:10", {"110 ÷ 10 = 11", Bild::Keins, 0, 0}},
        {17, 5, 1, "en", "17-5", {"17 − 5 = 12", Bild::Keins, 0, 0}},
        {9, 4, 0, "en", "9+4", {"9 + 4 = 13", Bild::Keins, 0, 0}},
    };
    for (const Fall& f : faelle) {
        sprache(f.sprache);
        BurgAufgabe a;
        a.a = f.a;
        a.b = f.b;
        a.op = f.op;
        pruefen(zef_burg_loesung(a), f.e, f.kurz);
        // The short form uses ×, :, - and + without spaces whatever the language, while the lines
        // use the signs of the loaded language.
        EXPECT_EQ(f.kurz, zef_burg_aufgabe(a, "54", false, 0).aufgabe);
    }
}

TEST_F(Loesungen, SnakeShowsItsLastThreeStepsAndTheDotsOfTheLastSmallProduct)
{
    struct Fall {
        std::vector<std::pair<char, int>> kette;
        const char* kurz;
        Erwartet e;
    } faelle[] = {
        {{{0, 12}}, "12", {"12", Bild::Keins, 0, 0}},
        {{{0, 12}, {'+', 5}, {'*', 3}, {'-', 4}}, "12+5×3-4", {"12 + 5 = 17 | 17 × 3 = 51 | 51 − 4 = 47", Bild::Keins, 0, 0}},
        {{{0, 12}, {'+', 5}, {'-', 9}, {'*', 4}, {':', 2}},
         "12+5-9×4:2",
         {"… 17 − 9 = 8 | 8 × 4 = 32 | 32 ÷ 2 = 16", Bild::Punkte, 8, 4}},
    };
    for (const Fall& f : faelle) {
        SchlangenKette k;
        for (const auto& [zeichen, zahl] : f.kette) {
            // The first link, with sign 0, holds the start number; each further link adds a sign
            // and a number.
            k.zeichen[k.anzahl] = zeichen;
            k.operand[k.anzahl++] = zahl;
        }
        pruefen(zef_schlange_loesung(k), f.e, f.kurz);
        EXPECT_EQ(f.kurz, zef_schlange_aufgabe(k, -1, false, 0).aufgabe);
        EXPECT_EQ("", zef_schlange_aufgabe(k, -1, false, 0).antwort) << "nothing typed";
    }
}

TEST_F(Loesungen, LabyrinthWritesTheRemainderOutAndTheFittingNumberBeside)
{
    struct Fall {
        int zahl, teiler, passend;
        const char* sprache;
        const char* zeilen;
    } faelle[] = {
        {43, 2, 42, "en", "43 = 2 × 21 + 1: 1 left over. | 42 = 2 × 21: this one fits!"},
        {59, 9, 0, "de", "59 = 9 · 6 + 5: Rest 5."},
        {7, 9, 0, "fr", "7 = 9 × 0 + 7 : il reste 7."},
        {36, 9, 0, "en", "36 = 9 × 4: this one fits!"},
    };
    for (const Fall& f : faelle) {
        sprache(f.sprache);
        pruefen(zef_lab_loesung(f.zahl, f.teiler, f.passend), {f.zeilen, Bild::Keins, 0, 0}, f.zeilen);
    }
    EXPECT_EQ("43:2", zef_lab_aufgabe(43, 2, false, 0).aufgabe);
}

TEST_F(Loesungen, WallGivesEachWrongBrickItsSumThreeToALineNineAtMost)
{
    // plus wall 1 2 3 4 / 3 5 7 / 8 12 / 20; the minus wall turns it: 20 12 7 4 / 8 5 3 / 3 2 / 1
    const int reihe[7] = {1, 2, 3, 4, 5, 6, 7};
    struct Fall {
        bool plus;
        int groesse;
        std::vector<std::pair<int, int>> falsch;
        std::string zeilen;
    } faelle[] = {
        {true, 4, {{2, 1}}, "12 = 5 + 7"},
        {true, 4, {{0, 0}, {0, 3}}, "1 = 3 − 2     4 = 7 − 3"},
        {false, 4, {{0, 0}, {0, 3}, {2, 0}}, "20 = 8 + 12     4 = 7 − 3     3 = 8 − 5"},
        {false, 4, {}, ""},
    };
    for (const Fall& f : faelle) {
        WallSpiel w;
        w.mauer.ausErsterReihe(f.plus, f.groesse, reihe);
        WallEintraege e;
        for (int k = 0; k < f.groesse; ++k)
            for (int l = 0; l < f.groesse - k; ++l) e.zahl[k][l] = w.mauer.wert(k, l);
        for (const auto& [k, l] : f.falsch) e.zahl[k][l] += 1;
        EXPECT_EQ(f.zeilen, zeilen(zef_wall_loesung(w, e))) << f.zeilen;
        // A wall of four has 4 + 3 + 2 + 1 = 10 bricks, and 1000 ms shared among them gives 100 ms
        // each.
        std::vector<ZefAufgabe> a = zef_wall_aufgaben(w, e, 1000);
        EXPECT_EQ(10u, a.size()) << "every brick is open";
        int richtig = 0;
        for (const ZefAufgabe& x : a) richtig += x.richtig;
        EXPECT_EQ(10 - static_cast<int>(f.falsch.size()), richtig);
        EXPECT_EQ(100, a[0].ms) << "the wall's time shared";
    }
    // a wall of seven: nine wrong sums fill three lines, a tenth ends them with dots
    for (int n : {9, 10}) {
        WallSpiel w;
        w.mauer.ausErsterReihe(true, 7, reihe);
        WallEintraege e;
        for (int k = 0, gesetzt = 0; k < 7; ++k)
            for (int l = 0; l < 7 - k; ++l) e.zahl[k][l] = w.mauer.wert(k, l) + (gesetzt++ < n ? 1 : 0);
        ZefLoesung l = zef_wall_loesung(w, e);
        ASSERT_EQ(3u, l.zeilen.size()) << n;
        // Nine wrong sums fill three lines of three; the tenth ends the last line with "…" instead
        // of opening a fourth.
        EXPECT_EQ(n == 10, l.zeilen.back().find("…") != std::string::npos) << n;
    }
}

TEST_F(Loesungen, MushroomWorksOutBothSides)
{
    struct Fall {
        int a, b, typ, f, d;
        bool plus_form;
        const char* sprache;
        const char* kurz;
        const char* zeilen;
    } faelle[] = {
        {3, 4, 0, 2, 5, true, "en", "3+4=2+5", "3 + 4 = 7,  2 + 5 = 7 | The same: pick it!"},
        {3, 4, 3, 4, 15, false, "de", "3×4=15-4", "3 · 4 = 12,  15 − 4 = 11 | Nicht gleich: stehen lassen!"},
        {12, 3, 4, 2, 3, true, "fr", "12:3=2+3", "12 : 3 = 4,  2 + 3 = 5 | Pas pareil : laisse-le !"},
    };
    for (const Fall& f : faelle) {
        sprache(f.sprache);
        PilzAufgabe a;
        a.a = f.a;
        a.b = f.b;
        a.typ = f.typ;
        a.f = f.f;
        a.d = f.d;
        a.plus_form = f.plus_form;
        EXPECT_EQ(f.zeilen, zeilen(zef_pilz_loesung(a))) << f.kurz;
        EXPECT_EQ(f.kurz, zef_pilz_aufgabe(a, true, false, 0).aufgabe);
    }
}

TEST_F(Loesungen, FractionShowsTheRightAmountAndTheStep)
{
    struct Fall {
        BruchModus modus;
        BruchAufgabe a;
        BruchAntwort antwort;
        int gebaut;
        const char* sprache;
        Erwartet e;
    } faelle[] = {
        {BruchModus::Lesen, BruchAufgabe{3, 4, 0, 1, 0, 0, BruchKeine}, BruchAntwort{-1, -1}, 1, "en",
         {"Not quite! It is 3/4. | 3/4 = 6/8", Bild::Pizza, 6, 1}},
        {BruchModus::Lesen, BruchAufgabe{3, 8, 0, 1, 0, 0, BruchKeine}, BruchAntwort{-1, -1}, BruchSpiel::Weg, "en",
         {"Not quite! It is 3/8.", Bild::Pizza, 3, -1}},
        {BruchModus::Addieren, BruchAufgabe{1, 2, 1, 4, 0, 0, BruchPlus}, BruchAntwort{2, -1}, 0, "en",
         {"Not quite! It is 3/4. | 1/2 + 1/4 = 2/4 + 1/4 = 3/4", Bild::Pizza, 6, 4}},
        {BruchModus::Addieren, BruchAufgabe{1, 8, 3, 8, 0, 0, BruchPlus}, BruchAntwort{4, -1, true, 1, 3}, 0, "en",
         {"The sum is right, but reduced it is 1/2. | 1/8 + 3/8 = 4/8 = 1/2", Bild::Pizza, 4, 4}},
        {BruchModus::MalGeteilt, BruchAufgabe{3, 4, 0, 1, 2, 0, BruchMal}, BruchAntwort{6, 4}, 0, "en",
         {"Not quite! It is 3/2. | 3/4 × 2 = 6/4 = 3/2", Bild::Keins, 0, 0}},
        {BruchModus::MalGeteilt, BruchAufgabe{1, 2, 0, 1, 2, 0, BruchGeteilt}, BruchAntwort{1, 3}, 0, "de",
         {"Leider falsch! Richtig ist 1/4. | 1/2 : 2 = 1/4", Bild::Pizza, 2, -1}},
    };
    for (const Fall& f : faelle) {
        sprache(f.sprache);
        pruefen(zef_bruch_loesung(f.modus, f.a, f.antwort, f.gebaut), f.e, f.e.zeilen);
    }
    sprache("en");
    EXPECT_EQ("1/8+3/8", zef_bruch_aufgabe(BruchModus::Addieren, faelle[3].a, faelle[3].antwort, 0, false, 0).aufgabe);
    // The short answer keeps what the child gave, 4/8 reduced to 1/3, not the right 1/2.
    EXPECT_EQ("4/8=1/3", zef_bruch_aufgabe(BruchModus::Addieren, faelle[3].a, faelle[3].antwort, 0, false, 0).antwort);
    EXPECT_EQ("3/4×2", zef_bruch_aufgabe(BruchModus::MalGeteilt, faelle[4].a, faelle[4].antwort, 0, false, 0).aufgabe);
}

TEST_F(Loesungen, ClockNamesTheRightTimeWithItsStepAlsoOverMidnight)
{
    struct Fall {
        UhrArt art;
        ZefZeit gezeigt;
        bool digital, spaeter;
        int stunden, minuten;
        const char* sprache;
        const char* kurz;
        Erwartet e;
    } faelle[] = {
        {UhrArt::Getippt, {15, 30}, false, true, 0, 0, "en", "15:30 face",
         {"Not quite! The right answer was 15:30.", Bild::Uhr, 15, 30}},
        {UhrArt::GesprochenAnalog, {15, 25}, false, true, 0, 0, "fr", "15:25 spoken",
         {"Pas tout à fait ! C’était trois heures vingt-cinq.", Bild::Uhr, 15, 25}},
        {UhrArt::Rechnen, {23, 50}, true, true, 0, 20, "en", "23:50+20min",
         {"Not quite! The right answer was 0:10. | 23:50 + 20 min = 0:10", Bild::Uhr, 0, 10}},
        {UhrArt::Rechnen, {1, 15}, false, false, 2, 30, "de", "1:15-2h30min",
         {"Nicht ganz! Richtig war: Viertel vor elf. | 1:15 − 2 h 30 min = 22:45", Bild::Uhr, 22, 45}},
    };
    for (const Fall& f : faelle) {
        sprache(f.sprache);
        UhrSpiel u(zef_sprache(f.sprache));
        u.art = f.art;
        u.gezeigt = f.gezeigt;
        u.rechnen_digital = f.digital;
        u.spaeter = f.spaeter;
        u.minuten_versatz = f.minuten;
        u.rechne_stunden = f.stunden;
        u.rechne_minuten = f.minuten;
        // The target is worked out here with the same shift the game uses, so the case tests the
        // wording and not the arithmetic.
        u.ziel = zef_zeit_verschieben(f.gezeigt, f.stunden, f.minuten, f.spaeter);
        pruefen(zef_uhr_loesung(u, zef_sprache(f.sprache)), f.e, f.kurz);
        EXPECT_EQ(f.kurz, zef_uhr_aufgabe(u, "", false, 0).aufgabe);
    }
    // the words name a time: German names the next hour from twenty past on
    EXPECT_EQ("2:30", zef_uhr_worte_zeit(3, 30, ZefSprache::Deutsch));
    EXPECT_EQ("3:30", zef_uhr_worte_zeit(3, 30, ZefSprache::Englisch));
    // German words with hour 3 and 30 minutes mean 2:30, while English means 3:30.
    EXPECT_EQ("12:20", zef_uhr_worte_zeit(12, 20, ZefSprache::Deutsch));
    EXPECT_EQ("?", zef_uhr_worte_zeit(12, 60, ZefSprache::Englisch)) << "the empty minutes entry";
}

TEST_F(Loesungen, ClockTowerWorksOutTimesAndDurations)
{
    struct Fall {
        int stufe;
        ZefZeit gezeigt;
        bool spaeter;
        int stunden, minuten, dauer;
        bool in_minuten;
        const char* sprache;
        const char* kurz;
        const char* antwort;
        Erwartet e;
    } faelle[] = {
        {1, {3, 15}, true, 1, 20, 0, false, "en", "3:15+1h20min", "4:35", {"3:15 + 1 h 20 min = 4:35", Bild::Uhr, 4, 35}},
        {2, {23, 55}, true, 0, -10, 0, false, "en", "23:55-10min", "23:45", {"23:55 − 10 min = 23:45", Bild::Uhr, 23, 45}},
        {3, {0, 0}, true, 0, 0, 135, true, "en", "135min=h+min", "2h15min",
         {"135 min = 2 h 15 min | 2 h = 2 × 60 min = 120 min | 120 min + 15 min = 135 min", Bild::Keins, 0, 0}},
        {3, {0, 0}, true, 0, 0, 75, false, "de", "1h15min=min", "75min",
         {"1 h 15 min = 75 min | 1 h = 1 · 60 min = 60 min | 60 min + 15 min = 75 min", Bild::Keins, 0, 0}},
    };
    for (const Fall& f : faelle) {
        sprache(f.sprache);
        UhrTurmSpiel s;
        s.stufe = f.stufe;
        s.gezeigt = f.gezeigt;
        s.spaeter = f.spaeter;
        s.rechne_stunden = f.stunden;
        s.rechne_minuten = f.minuten;
        s.minuten_versatz = f.minuten;
        s.dauer = f.dauer;
        s.dauer_in_minuten = f.in_minuten;
        // At level 3 the target is the duration split into hours and minutes, so 135 gives 2 h 15
        // min.
        s.ziel = f.stufe == 3 ? ZefZeit{f.dauer / 60, f.dauer % 60}
                              : zef_zeit_verschieben(f.gezeigt, f.stunden, f.minuten, f.spaeter);
        // When the task asks for minutes, the answer holds them all as 0 h and 75 min, which the
        // short form writes as 75min.
        s.antworten[0] = f.stufe == 3 && !f.in_minuten ? ZefZeit{0, f.dauer} : s.ziel;
        pruefen(zef_uhrturm_loesung(s), f.e, f.e.zeilen);
        ZefAufgabe a = zef_uhrturm_aufgabe(s, 0, true, 0);
        EXPECT_EQ(f.kurz, a.aufgabe);
        EXPECT_EQ(f.antwort, a.antwort);
    }
}

// The rope's right way, on boards of every level: from the start through neighbouring
// cells, past every nail of the board as built, at least as long as the goal.
TEST_F(Loesungen, RopeWayRunsFromTheStartPastEveryNailToTheGoal)
{
    // Each armlet count builds its own kind of board, tried with eight seeds.
    for (int armreifen : {0, 3, 9, 20, 40}) {
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            ggfw_random.seed_mt(seed);
            SeilSpiel s;
            s.bauen(armreifen);
            ZefLoesung l = zef_seil_loesung(s);
            ASSERT_EQ(Bild::Weg, l.bild) << armreifen << "/" << seed;
            ASSERT_FALSE(l.weg.empty());
            EXPECT_EQ(std::make_pair(SeilSpiel::StartX, SeilSpiel::StartY), l.weg.front());
            // The way's length in steps is its size minus one, and it must reach the board's goal
            // length.
            EXPECT_GE(static_cast<int>(l.weg.size()) - 1, s.ziel_laenge) << armreifen << "/" << seed;
            // Every step moves exactly one cell up, down, left or right.
            for (size_t k = 1; k < l.weg.size(); ++k)
                EXPECT_EQ(1, std::abs(l.weg[k].first - l.weg[k - 1].first) + std::abs(l.weg[k].second - l.weg[k - 1].second));
            // Every nail of the board as built must lie somewhere on the way.
            for (int x = 0; x < SeilSpiel::Spalten; ++x)
                for (int y = 0; y < SeilSpiel::Zeilen; ++y)
                    if (s.gebaut(x, y).nagel) {
                        EXPECT_NE(l.weg.end(), std::find(l.weg.begin(), l.weg.end(), std::make_pair(x, y)));
                    }
        }
    }
}

}

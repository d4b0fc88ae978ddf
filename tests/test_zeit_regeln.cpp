// The time rules both clock games share: wrapping times, random clock times, moving a
// time on, the hands' angles and triangles, and how a child says a time in German,
// English and French, checked over every minute of the day.
#include "gfw_random.h"
#include "zef_headless.h"
#include "zef_test_basis.h"
#include "zef_texte.h"
#include "zef_uhr_ref.h"
#include "zef_uhr_widget.h"
#include "zef_zeit_regeln.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Normalising as the carrying is written down: minute by minute, hour by hour.
ZefZeit schrittweise(ZefZeit z)
{
    while (z.minute >= 60) { z.minute -= 60; ++z.stunde; }
    while (z.stunde >= 24) z.stunde -= 24;
    while (z.minute < 0) { z.minute += 60; --z.stunde; }
    while (z.stunde < 0) z.stunde += 24;
    return z;
}

TEST(ZeitRegeln, NormalisingCarriesLikeCountingAndMovingIsUndone)
{
    for (int h = -30; h <= 50; h += 7) {
        for (int m = -200; m <= 200; ++m) {
            ZefZeit z = zef_zeit_normalisieren(ZefZeit{h, m});
            ASSERT_EQ(schrittweise(ZefZeit{h, m}), z) << h << ":" << m;
            ASSERT_TRUE(z.stunde >= 0 && z.stunde < 24 && z.minute >= 0 && z.minute < 60);
        }
    }
    for (int t = 0; t < 24 * 60; ++t) {
        ZefZeit z{t / 60, t % 60};
        for (int dh : {0, 1, 5, 23}) {
            for (int dm : {0, 5, 39, 55, 59}) {
                ZefZeit s = zef_zeit_verschieben(z, dh, dm, true);
                ASSERT_EQ(((t + 60 * dh + dm) % 1440), s.stunde * 60 + s.minute);
                ASSERT_EQ(z, zef_zeit_verschieben(s, dh, dm, false)) << t << " " << dh << " " << dm;
            }
        }
    }
    EXPECT_EQ((ZefZeit{0, 10}), zef_zeit_verschieben(ZefZeit{23, 50}, 0, 20, true)) << "past midnight";
    EXPECT_EQ((ZefZeit{23, 45}), zef_zeit_verschieben(ZefZeit{1, 5}, 1, 20, false));
    EXPECT_TRUE(zef_gleich_auf_zifferblatt(ZefZeit{15, 30}, ZefZeit{3, 30}));
    EXPECT_FALSE(zef_gleich_auf_zifferblatt(ZefZeit{15, 30}, ZefZeit{3, 35}));
}

TEST(ZeitRegeln, RandomClockTimesDrawHoursThenMinutesAndSkipTwelveSharp)
{
    int viertel = 0, fuenfer = 0;
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        ggfw_random.seed_mt(seed);
        ZefZeit z = zef_zufalls_uhrzeit();
        ZefUhrRef ref(seed);
        ASSERT_EQ(ref.uhrzeit(), z) << seed;
        ASSERT_EQ(ref.r(), ggfw_random.next()) << "no draw more, none less";
        ASSERT_FALSE(z.minute == 0 && z.stunde % 12 == 0);
        viertel += z.minute == 15;
        fuenfer += z.minute == 5;
    }
    EXPECT_GT(viertel, fuenfer * 3 / 2) << "quarter past comes twice as often as five past";
}

// The hour a child names, worked out afresh: the next hour once the minutes pass the
// language's limit, on a twelve-hour face.
int genannte_stunde(int t, int grenze)
{
    int h = (t / 60 + (t % 60 >= grenze ? 1 : 0)) % 12;
    return h == 0 ? 12 : h;
}

TEST(ZeitRegeln, TheNamedHourTurnsAtTwentyOneMinutesInGermanAndThirtyOneElsewhere)
{
    for (int t = 0; t < 24 * 60; ++t) {
        ZefZeit z{t / 60, t % 60};
        ASSERT_EQ(genannte_stunde(t, 21), zef_gesprochene_stunde(z, ZefSprache::Deutsch)) << t;
        ASSERT_EQ(genannte_stunde(t, 31), zef_gesprochene_stunde(z, ZefSprache::Englisch)) << t;
        ASSERT_EQ(genannte_stunde(t, 31), zef_gesprochene_stunde(z, ZefSprache::Franzoesisch)) << t;
    }
    EXPECT_EQ(4, zef_gesprochene_stunde(ZefZeit{3, 25}, ZefSprache::Deutsch));
    EXPECT_EQ(3, zef_gesprochene_stunde(ZefZeit{3, 25}, ZefSprache::Englisch));
    EXPECT_EQ(4, zef_gesprochene_stunde(ZefZeit{3, 35}, ZefSprache::Englisch));
    EXPECT_EQ(1, zef_gesprochene_stunde(ZefZeit{12, 40}, ZefSprache::Deutsch));
    EXPECT_EQ(12, zef_gesprochene_stunde(ZefZeit{0, 10}, ZefSprache::Franzoesisch));
    EXPECT_EQ(ZefSprache::Deutsch, zef_sprache("de"));
    EXPECT_EQ(ZefSprache::Englisch, zef_sprache("en"));
    EXPECT_EQ(ZefSprache::Franzoesisch, zef_sprache("fr"));
}

TEST(ZeitRegeln, ListEntriesStandForFiveMinuteStepsAndHoursWithTwelveFirst)
{
    EXPECT_EQ(TXT_UHR_MIN_00, zef_minuten_text(0));
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(2106 + k, zef_minuten_text(k));
    EXPECT_EQ(2117, zef_minuten_text(11));
    EXPECT_EQ(2120, zef_stunden_text(0));
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(2120 + k, zef_stunden_text(k));
    EXPECT_EQ(2132, zef_stunden_text(11));
    EXPECT_EQ(0, zef_minuten_text(ZEF_UHR_LEER));
    EXPECT_EQ(0, zef_stunden_text(ZEF_UHR_LEER));
    EXPECT_EQ(-1, zef_minuten_text(13));
    EXPECT_EQ(-1, zef_stunden_text(-1));
    EXPECT_EQ(12, zef_stunde_aus_eintrag(0));
    EXPECT_EQ(12, zef_stunde_aus_eintrag(ZEF_UHR_LEER)) << "the empty hour counts as twelve";
    EXPECT_EQ(7, zef_stunde_aus_eintrag(7));
    EXPECT_EQ(45, zef_minuten_aus_eintrag(9));
}

std::string gesagt(ZefZeit z, ZefSprache s, std::map<int, std::string>& texte)
{
    std::pair<int, int> t = zef_zeit_texte(z, s);
    return texte[t.first] + " " + texte[t.second];
}

// Every minutes phrase of the game at three o'clock, word for word, as a child hears it.
TEST(ZeitRegeln, EveryPhraseReadsAsAChildSaysItInEachLanguage)
{
    const char* deutsch[12] = {"Punkt drei", "fünf nach drei", "zehn nach drei", "Viertel nach drei",
                               "zwanzig nach drei", "fünf vor halb vier", "halb vier", "fünf nach halb vier",
                               "zwanzig vor vier", "Viertel vor vier", "zehn vor vier", "fünf vor vier"};
    const char* englisch[12] = {"three o'clock", "five past three", "ten past three", "quarter past three",
                                "twenty past three", "twenty-five past three", "half past three", "twenty-five to four",
                                "twenty to four", "quarter to four", "ten to four", "five to four"};
    const char* franzoesisch[12] = {"trois heures pile", "trois heures cinq", "trois heures dix",
                                    "trois heures et quart", "trois heures vingt", "trois heures vingt-cinq",
                                    "trois heures et demie", "quatre heures moins vingt-cinq", "quatre heures moins vingt",
                                    "quatre heures moins le quart", "quatre heures moins dix", "quatre heures moins cinq"};
    struct Sprache {
        const char* code;
        ZefSprache s;
        const char** erwartet;
    } sprachen[3] = {{"de", ZefSprache::Deutsch, deutsch}, {"en", ZefSprache::Englisch, englisch},
                     {"fr", ZefSprache::Franzoesisch, franzoesisch}};
    for (Sprache& sp : sprachen) {
        auto texte = zef_sprachtabelle(sp.code);
        for (int k = 0; k < 12; ++k) EXPECT_EQ(sp.erwartet[k], gesagt(ZefZeit{15, 5 * k}, sp.s, texte)) << sp.code;
    }
    // the hour words at the turn of the day and around noon
    auto de = zef_sprachtabelle("de");
    auto en = zef_sprachtabelle("en");
    auto fr = zef_sprachtabelle("fr");
    EXPECT_EQ("halb eins", gesagt(ZefZeit{12, 30}, ZefSprache::Deutsch, de));
    EXPECT_EQ("fünf nach zwölf", gesagt(ZefZeit{0, 5}, ZefSprache::Deutsch, de));
    EXPECT_EQ("Viertel vor elf", gesagt(ZefZeit{22, 45}, ZefSprache::Deutsch, de));
    EXPECT_EQ("half past twelve", gesagt(ZefZeit{0, 30}, ZefSprache::Englisch, en));
    EXPECT_EQ("quarter to twelve", gesagt(ZefZeit{23, 45}, ZefSprache::Englisch, en));
    EXPECT_EQ("one o'clock", gesagt(ZefZeit{13, 0}, ZefSprache::Englisch, en));
    EXPECT_EQ("une heure et demie", gesagt(ZefZeit{13, 30}, ZefSprache::Franzoesisch, fr));
    EXPECT_EQ("douze heures et quart", gesagt(ZefZeit{0, 15}, ZefSprache::Franzoesisch, fr));
    EXPECT_EQ("onze heures moins le quart", gesagt(ZefZeit{10, 45}, ZefSprache::Franzoesisch, fr));
    const char* stunden[3][12] = {
        {"zwölf", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun", "zehn", "elf"},
        {"twelve", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven"},
        {"douze heures", "une heure", "deux heures", "trois heures", "quatre heures", "cinq heures", "six heures",
         "sept heures", "huit heures", "neuf heures", "dix heures", "onze heures"}};
    for (int s = 0; s < 3; ++s) {
        auto texte = zef_sprachtabelle(sprachen[s].code);
        for (int k = 0; k < 12; ++k) EXPECT_EQ(stunden[s][k], texte[zef_stunden_text(k)]) << sprachen[s].code << k;
    }
}

// Every five minutes of the day in every language: the phrase is the minutes' entry, the
// word is the named hour's entry, and only French and the English full hour say the hour first.
TEST(ZeitRegeln, EveryFiveMinutesOfTheDayPutsPhraseAndHourInTheLanguagesOrder)
{
    for (ZefSprache s : {ZefSprache::Deutsch, ZefSprache::Englisch, ZefSprache::Franzoesisch}) {
        for (int t = 0; t < 24 * 60; t += 5) {
            ZefZeit z{t / 60, t % 60};
            int phrase = zef_minuten_text(z.minute / 5);
            int h = zef_gesprochene_stunde(z, s);
            int wort = zef_stunden_text(h == 12 ? 0 : h);
            bool stunde_zuerst = s == ZefSprache::Franzoesisch || (s == ZefSprache::Englisch && z.minute == 0);
            std::pair<int, int> erwartet = stunde_zuerst ? std::make_pair(wort, phrase) : std::make_pair(phrase, wort);
            ASSERT_EQ(erwartet, zef_zeit_texte(z, s)) << t;
        }
    }
}

// Angle of a point seen from the centre, clockwise from twelve, in degrees.
double grad(int x, int y, int cx, int cy)
{
    double g = std::atan2(x - cx, cy - y) * 180 / M_PI;
    return g < 0 ? g + 360 : g;
}

// Whether a point lies in a hand's triangle, either way round.
bool im_dreieck(const ZefDreieck& d, int x, int y)
{
    auto seite = [&](int a, int b) {
        return (d.x[b] - d.x[a]) * (y - d.y[a]) - (d.y[b] - d.y[a]) * (x - d.x[a]);
    };
    int s0 = seite(0, 1), s1 = seite(1, 2), s2 = seite(2, 0);
    return (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
}

// The hands as the big face draws them, over the rendered dial: each points where a child
// reads the time, the hour hand is the shorter and thicker one, and neither touches a
// numeral at any minute (3:00, 9:45, 12:30 and 6:35 among them).
TEST(ZifferblattZeichnung, HandsPointWhereAChildReadsTheTimeAndLeaveTheNumeralsFree)
{
    ZefHeadless h(ZEF_RUN_DIR, "en", false);
    BITMAP* blatt = load_bitmap("data/Clock/ziffernblatt.png", nullptr);
    ASSERT_NE(nullptr, blatt);
    const int B = blatt->w, M = B / 2;
    // the numerals are the dark ink between the axis and the ring of marks
    std::vector<std::pair<int, int>> ziffern;
    for (int y = 0; y < B; ++y)
        for (int x = 0; x < B; ++x) {
            int c = getpixel(blatt, x, y), r = static_cast<int>(std::hypot(x - M, y - M));
            if (r > 20 && r < 86 && getr_depth(bitmap_color_depth(blatt), c) < 100) ziffern.push_back({x, y});
        }
    destroy_bitmap(blatt);
    ASSERT_GT(ziffern.size(), 12u * 40);
    const ZefZeigerForm f;
    EXPECT_LT(f.stunde, f.minute);
    EXPECT_GT(f.halbe_breite_stunde, f.halbe_breite_minute);
    for (int t = 0; t < 12 * 60; ++t) {
        ZefZeit z{t / 60, t % 60};
        ZefDreieck min = zef_zeiger_dreieck(B, B, zef_winkel_minute(z), f.minute, f.halbe_breite_minute);
        ZefDreieck std_ = zef_zeiger_dreieck(B, B, zef_winkel_stunde(z), f.stunde, f.halbe_breite_stunde);
        // 6.28 for a full turn leaves the hands a hair behind 360 degrees
        double soll_min = 6.0 * z.minute * 6.28 / (2 * M_PI);
        double soll_std = (30.0 * (z.stunde % 12) + z.minute / 2.0) * 6.28 / (2 * M_PI);
        double d_min = std::fabs(grad(min.x[2], min.y[2], M, M) - soll_min);
        double d_std = std::fabs(grad(std_.x[2], std_.y[2], M, M) - soll_std);
        ASSERT_LT(std::min(d_min, 360 - d_min), 1.5) << t;
        ASSERT_LT(std::min(d_std, 360 - d_std), 2.5) << t;
        for (const auto& [x, y] : ziffern)
            ASSERT_FALSE(im_dreieck(min, x, y) || im_dreieck(std_, x, y)) << z.stunde << ":" << z.minute << " at " << x << "," << y;
    }
}

}

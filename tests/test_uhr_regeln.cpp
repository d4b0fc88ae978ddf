// The clock game's rules without a screen: the questions in their exact order of draws,
// typed and spoken answers, the scoring with its glove rule, and the falling monster.
#include "gfw_random.h"
#include "zef_texte.h"
#include "zef_uhr_ref.h"
#include "zef_uhr_regeln.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// The draws the game must make, worked out with the reference generator.
using Ref = ZefUhrRef;

// Answers the present question right or wrong through the rules' own inputs.
void antworten(UhrSpiel& u, const ZefZeit& richtig, ZefSprache s, bool recht, long t)
{
    // A typed answer is made wrong by adding one minute.
    if (u.getippt()) {
        u.tippen(richtig.stunde, richtig.minute + (recht ? 0 : 1), t);
        return;
    }
    // This is the hour the spoken answer names. German moves on to the next hour after 20 minutes,
    // as in "five to half past four" for 3:25, and the other languages move on after 30. The % 12
    // maps both 12 and 0 to entry 0.
    int h = (richtig.stunde + (richtig.minute > (s == ZefSprache::Deutsch ? 20 : 30) ? 1 : 0)) % 12;
    u.minutenWaehlen(richtig.minute / 5);
    // A wrong spoken answer names the following hour.
    u.stundeWaehlen(recht ? h : (h + 1) % 12);
    u.sprechen(t);
}

TEST(UhrRegeln, EveryKindDrawsItsQuestionsInOrder)
{
    // Glove counts chosen to reach every kind, including the mixed band from 12 to 15.
    for (int g : {0, 5, 9, 13, 25, 40}) {
        for (uint32_t seed = 1; seed <= 150; ++seed) {
            ggfw_random.seed_mt(seed);
            UhrSpiel u(ZefSprache::Deutsch);
            u.starten(g, 0);
            Ref ref(seed);
            int art = g <= 3 ? 1 : g <= 7 ? 2 : g <= 24 ? 3 : 5;
            for (int n = 0; n < 5; ++n) {
                if (g >= 12 && g <= 15) art = ref.rand(3) + 1;
                ASSERT_EQ(art, static_cast<int>(u.art)) << g << " " << seed;
                ZefZeit richtig;
                // In kind 5, a draw below 6 of 10 asks for an offset on a digital clock. Its draws
                // come in this order: hour, minute, later or earlier, offset.
                if (art == 5 && ref.rand(10) < 6) {
                    ZefZeit z;
                    z.stunde = ref.rand(24);
                    z.minute = ref.rand(60);
                    // 13 of the 24 values mean later.
                    bool spaeter = ref.rand(24) < 13;
                    int versatz = ref.rand(30) + 10;
                    ASSERT_TRUE(u.getippt() && u.digitalUhr());
                    ASSERT_EQ(z, u.gezeigt);
                    ASSERT_EQ(versatz, u.minuten_versatz);
                    ASSERT_GE(versatz, 10);
                    ASSERT_LE(versatz, 39);
                    ASSERT_EQ(spaeter ? TXT_UHR_MINUTEN_SPAETER : TXT_UHR_MINUTEN_FRUEHER, u.aufgabeText());
                    richtig = zef_ref_plus(z, spaeter ? versatz : -versatz);
                } else if (art == 5) {
                    // Arithmetic questions draw again until the shift is not zero, so it runs from
                    // 5 minutes to 1 hour 55. For example, 1 hour 15 earlier moves the shown time
                    // back by 75 minutes.
                    ZefZeit z = ref.uhrzeit();
                    bool spaeter = ref.rand(24) < 13;
                    int h, m;
                    do {
                        h = ref.rand(2);
                        m = 5 * ref.rand(12);
                    } while (h == 0 && m == 0);
                    ASSERT_FALSE(u.getippt() || u.digitalUhr());
                    ASSERT_EQ(z, u.gezeigt);
                    ASSERT_EQ(h, u.rechne_stunden);
                    ASSERT_EQ(m, u.rechne_minuten);
                    richtig = zef_ref_plus(z, (spaeter ? 1 : -1) * (60 * h + m));
                    ASSERT_EQ(richtig, u.ziel);
                } else {
                    richtig = ref.uhrzeit();
                    ASSERT_EQ(richtig, u.gezeigt);
                    ASSERT_EQ(art == 1, u.getippt());
                    ASSERT_EQ(art == 3, u.digitalUhr());
                }
                // every second answer is wrong: two mistakes end the game without a draw
                antworten(u, richtig, ZefSprache::Deutsch, n % 2 == 0, 1000 * (n + 1));
            }
            ASSERT_TRUE(u.vorbei());
            EXPECT_EQ(3, u.richtige);
            EXPECT_EQ(2, u.falsche);
            // Compares the next raw output of both generators, so a single draw too many or too
            // few fails.
            EXPECT_EQ(ref.r(), ggfw_random.next()) << "no draw more, none less";
        }
    }
}

// Five answers, right or wrong as given, the last one at ende milliseconds.
const ZefErgebnis& spielen(UhrSpiel& u, int g, uint32_t seed, int falsche, long ende)
{
    ggfw_random.seed_mt(seed);
    u.starten(g, 0);
    // The first falsche answers are wrong and the rest are right, each given at 1000 * n
    // milliseconds except the last, which comes at ende.
    for (int n = 0; n < 5; ++n) antworten(u, u.antwortZeit(), ZefSprache::Englisch, n >= falsche, n == 4 ? ende : 1000 * n);
    return u.ergebnis();
}

TEST(UhrRegeln, APerfectQuickGameGivesTheTimeBonusAndGloves)
{
    UhrSpiel u(ZefSprache::Englisch);
    const ZefErgebnis& e = spielen(u, 2, 7, 0, 20000);
    EXPECT_TRUE(e.gewonnen);
    EXPECT_EQ(15, e.punkte) << "5 right and 10 for the time left";
    EXPECT_TRUE(e.tempo.hoch);
    EXPECT_EQ(AUSR_HANDSCHUHE, e.zaehler);
    EXPECT_EQ(2, e.zaehler_delta) << "more than 12 points bring a glove, 15 or more two";
    EXPECT_TRUE(e.negative_punkte);

    const ZefErgebnis& langsam = spielen(u, 2, 7, 0, 60000);
    EXPECT_TRUE(langsam.tempo.runter) << "no time left after 55 seconds";
    EXPECT_EQ(5, langsam.punkte);
    // arithmetic questions allow 110 seconds
    const ZefErgebnis& rechnen = spielen(u, 30, 7, 0, 60000);
    EXPECT_FALSE(rechnen.tempo.runter);
    EXPECT_TRUE(rechnen.tempo.hoch);
    EXPECT_EQ(15, rechnen.punkte);
}

TEST(UhrRegeln, MistakesCostPointsBelowNoughtAndThreeLose)
{
    UhrSpiel u(ZefSprache::Englisch);
    // Three right and two wrong give -1, which fits two points lost for each mistake, as the -10
    // for five wrong answers below also does.
    const ZefErgebnis& zwei = spielen(u, 0, 3, 2, 9000);
    EXPECT_TRUE(zwei.gewonnen);
    EXPECT_EQ(-1, zwei.punkte);
    EXPECT_EQ(0, zwei.zaehler_delta);
    EXPECT_FALSE(zwei.tempo.hoch || zwei.tempo.runter);

    int gebrochen = 0;
    for (uint32_t seed = 1; seed <= 80; ++seed) {
        ggfw_random.seed_mt(seed);
        u.starten(0, 0);
        GfwRandom vorher;
        for (int n = 0; n < 5; ++n) {
            // Keeps a copy of the generator from before each answer; after the loop it holds the
            // state before the fifth.
            vorher = ggfw_random;
            antworten(u, u.antwortZeit(), ZefSprache::Englisch, false, 1000 * n);
        }
        const ZefErgebnis& e = u.ergebnis();
        EXPECT_FALSE(e.gewonnen);
        EXPECT_EQ(-10, e.punkte) << "five wrong answers";
        // after the last answer no question is drawn: the one draw left may break a glove
        bool bricht = static_cast<int>(vorher.next() / 4294967295.0 * 10) > 7;
        EXPECT_EQ(bricht ? -1 : 0, e.zaehler_delta) << seed;
        gebrochen += bricht;
    }
    EXPECT_GT(gebrochen, 5);
    EXPECT_LT(gebrochen, 35);
}

TEST(UhrRegeln, SpokenAnswersTakeTheNamedHourAndTheEmptyHourIsTwelve)
{
    ggfw_random.seed_mt(1);
    UhrSpiel u(ZefSprache::Deutsch);
    u.starten(5, 0);
    u.gezeigt = ZefZeit{3, 25};
    // Minute entry 5 and hour 3 would say "five past half three". German names four for 3:25, so
    // the answer is wrong.
    u.minutenWaehlen(5);
    u.stundeWaehlen(3);
    EXPECT_FALSE(u.sprechen(100)) << "3:25 is five to half past four in German";
    EXPECT_EQ((ZefZeit{3, 25}), u.letzte_richtige);
    u.gezeigt = ZefZeit{12, 15};
    u.minutenWaehlen(3);
    // 12:15 names twelve, and the empty hour entry is accepted in its place.
    u.stundeWaehlen(ZEF_UHR_LEER);
    EXPECT_TRUE(u.sprechen(200));
    u.gezeigt = ZefZeit{0, 10};
    u.minutenWaehlen(2);
    u.stundeWaehlen(0);
    EXPECT_TRUE(u.sprechen(300)) << "0:10 names twelve";
    // a new question starts with both lists empty
    EXPECT_EQ(60, u.gewaehlte_minuten);
    EXPECT_FALSE(u.sprechen(400));

    UhrSpiel e(ZefSprache::Englisch);
    e.starten(5, 0);
    e.gezeigt = ZefZeit{15, 35};
    // Minute entry 7 with hour 4 is the English "twenty-five to four" for 15:35.
    e.minutenWaehlen(7);
    e.stundeWaehlen(4);
    EXPECT_TRUE(e.sprechen(100)) << "twenty-five to four";
    e.gezeigt = ZefZeit{15, 30};
    EXPECT_FALSE(e.tippen(15, 30, 200)) << "a spoken question takes no typed answer";
}

TEST(UhrRegeln, TypedAnswersMustTellMorningFromAfternoon)
{
    ggfw_random.seed_mt(2);
    UhrSpiel u(ZefSprache::Englisch);
    u.starten(0, 0);
    u.gezeigt = ZefZeit{15, 30};
    EXPECT_FALSE(u.tippen(3, 30, 100));
    EXPECT_EQ((ZefZeit{15, 30}), u.letzte_richtige);
    u.gezeigt = ZefZeit{15, 30};
    EXPECT_TRUE(u.tippen(15, 30, 200));
    EXPECT_EQ(1, u.richtige);
    EXPECT_EQ(2, u.aufgaben_rest) << "two answered, the third on show";
}

TEST(UhrRegeln, TheMonsterFallsAfterSeventeenSecondsIntoItsHoleAndComesBack)
{
    ggfw_random.seed_mt(4);
    UhrSpiel u(ZefSprache::Englisch);
    UhrMonster& m = u.monster;
    // Sets the monster's place and the hole before starten, so the start x is drawn from 50 to
    // 289.
    m.start_x = 50;
    m.start_y = 150;
    m.streuung = 240;
    m.hoehe = 45;
    m.loch_y = 525;
    u.starten(0, 1000);
    long t = 1000;
    // In 25 ms steps up to 18975, only 17 whole seconds have passed since the start at 1000, so
    // the monster still waits.
    for (; t < 19000; t += 25) u.schritt(t);
    EXPECT_EQ(0, m.zustand) << "17 whole seconds are not more than 17";
    Ref ref(4);
    // The first question draws a time first, and the monster's x is the draw right after it.
    ref.uhrzeit();   // the first question
    int x = 50 + ref.rand(240);
    u.schritt(t);
    ASSERT_EQ(1, m.zustand);
    EXPECT_TRUE(m.sichtbar);
    EXPECT_EQ(x, m.x);
    EXPECT_EQ(150, m.y);
    long fall = t;
    bool loch_vorher = false;
    while (m.zustand == 1 && t < fall + 20000) {
        u.schritt(t += 25);
        if (m.loch_sichtbar && m.zustand == 1) loch_vorher = true;
    }
    EXPECT_TRUE(loch_vorher) << "the hole opens before the monster drops in";
    EXPECT_EQ(2, m.zustand);
    EXPECT_FALSE(m.sichtbar);
    // Once hidden, the monster has dropped more than 15 below the hole's line.
    EXPECT_GT(m.y, 525 + 15);
    EXPECT_LT(t - fall, 5000) << "the fall speeds up";
    long unten = t;
    while (m.zustand == 2) u.schritt(t += 25);
    // It stays down for at least a second, then comes back with the hole closed.
    EXPECT_GE(t - unten, 1000);
    EXPECT_FALSE(m.loch_sichtbar);
    EXPECT_EQ(0, m.zustand);
}

}

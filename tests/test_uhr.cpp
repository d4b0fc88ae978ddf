// The clock game on the headless display: whole games played with the keys alone,
// typed and spoken, the auto-tab and the word lists, won and lost through the one
// result path, the French order of the lists, and Enter after a click.
#include "gfw_random.h"
#include "zef_uhr.h"
#include "zef_screens.h"
#include "zef_test_basis.h"
#include "zef_texte.h"
#include "zef_uhr_spieler.h"

#include <gtest/gtest.h>
#include <guichan/font.hpp>
#include <guichan/image.hpp>

#include <memory>
#include <guichan/key.hpp>

namespace {

// Fixture for the clock menu on the headless display. Every test plays as the player Ida, and
// several of them check that player's stored record under that same name.
class ClockTest : public ZefScreenTest {
protected:
    void SetUp() override
    {
        ZefScreenTest::SetUp();
        spieler_anlegen("Ida");
    }
    // Sets the glove count before the menu opens and seeds the shared generator, so the draws made
    // from here on repeat for a given seed. It expects the rules dialog, closes it with Enter and
    // returns the live menu. The glove count decides which kind of question is asked.
    ClockMenue* starten(int handschuhe, uint32_t seed = 5)
    {
        gzef_aktueller_spieler.handschuhe = handschuhe;
        ggfw_random.seed_mt(seed);
        ggfw_menu_handler.callMenu(ZEF_UHR);
        h->frames(2);
        EXPECT_EQ(1u, ggfw_game_loop->dialogCount()) << "the rules greet the child";
        taste(gcn::Key::ENTER, 2);
        return instanz<ClockMenue>(ZEF_UHR);
    }
    void mehrmals(int k, int n)
    {
        for (int i = 0; i < n; ++i) taste(k);
    }
    // Replaces the headless display with one in the given language. The player has to be created
    // again on the new display, so call this before starten.
    void neue_sprache(const char* sprache)
    {
        delete h;
        h = new ZefHeadless(ZEF_RUN_DIR, sprache);
        h->frames(2);
        spieler_anlegen("Ida");
    }
};

TEST_F(ClockTest, FiveTypedAnswersWithTheKeysWinTwoGlovesAndAreStored)
{
    ClockMenue* m = starten(0);
    ASSERT_NE(nullptr, m);
    EXPECT_TRUE(m->stundenFeld().isFocused());
    EXPECT_TRUE(m->vormittag().isVisible()) << "before or after noon tells 3:00 from 15:00";
    // zef_uhr_antworten with true gives the right answer through the menu's own controls, once per
    // question.
    for (int n = 0; n < 5; ++n) zef_uhr_antworten(*h, m, true);
    ASSERT_TRUE(m->istErgebnis());
    EXPECT_TRUE(m->istGewonnen());
    const Spieler& s = gzef_aktueller_spieler;
    EXPECT_EQ(15, s.erfahrungs_punkte) << "five right and ten for the time";
    EXPECT_EQ(2, s.handschuhe);
    // The quick game raised the speed as well as adding the gloves.
    EXPECT_EQ(11, s.tempo);
    EXPECT_EQ(2, gzef_spiel_ergebnis) << "the first gloves";
    EXPECT_EQ(2, gzef_alle_spieler["Ida"].handschuhe) << "stored";
    EXPECT_TRUE(m->ausruestungsIcon().isVisible());
    // The OK button is off on the result screen, so the following Enter leaves the screen instead
    // of answering.
    EXPECT_FALSE(m->okKnopf().isEnabled());
    taste(gcn::Key::ENTER, 2);
    EXPECT_NE(ZEF_UHR, screen());
}

TEST_F(ClockTest, TwoDigitsJumpToTheMinutesAndAnEmptyFieldAsksAgain)
{
    ClockMenue* m = starten(0);
    UhrSpiel& u = m->spiel();
    // Setting the shown time directly fixes the expected answer at 15:30.
    u.gezeigt = ZefZeit{15, 30};
    taste('1');
    taste('5');
    EXPECT_TRUE(m->minutenFeld().isFocused());
    // Enter with the minute field still empty keeps the focus there and counts neither a right nor
    // a wrong answer.
    taste(gcn::Key::ENTER);
    EXPECT_TRUE(m->minutenFeld().isFocused()) << "no minutes yet";
    EXPECT_EQ(0, u.richtige + u.falsche);
    // setText fills the fields without key events; the hours 3 against a shown 15 make the answer
    // wrong.
    m->stundenFeld().setText("3");
    m->minutenFeld().setText("30");
    taste(gcn::Key::ENTER);
    EXPECT_EQ(1, u.falsche) << "3:30 is not 15:30";
    EXPECT_TRUE(m->notiz().isVisible());
    EXPECT_NE(std::string::npos, m->notiz().text().find("15:30"));
    EXPECT_TRUE(m->stundenFeld().getText().empty());
    EXPECT_TRUE(m->stundenFeld().isFocused());
    // At 40 frames a second, 80 frames are two seconds and the note must still show. The 42 frames
    // after that pass three seconds.
    h->frames(2 * 40);
    EXPECT_TRUE(m->notiz().isVisible());
    h->frames(40 + 2);
    EXPECT_FALSE(m->notiz().isVisible()) << "the note goes after three seconds";
}

TEST_F(ClockTest, TheWordListsOpenMoveAndChooseWithKeysAndEnterAnswersOnlyWhenTheyAreClosed)
{
    ClockMenue* m = starten(5);
    UhrSpiel& u = m->spiel();
    ASSERT_FALSE(u.getippt());
    // 15:45 is answered with minute entry 9 (45 / 5) and hour entry 4, because past the half hour
    // English names the next hour: (15 + 1) % 12 = 4.
    u.gezeigt = ZefZeit{15, 45};
    EXPECT_TRUE(m->minutenListe().isFocused());
    taste(gcn::Key::SPACE);
    EXPECT_TRUE(m->minutenListe().offen());
    // Starting from the empty entry, the first Down reaches entry 0, so ten Downs end on entry 9.
    mehrmals(gcn::Key::DOWN, 10);
    taste(gcn::Key::ENTER);
    EXPECT_FALSE(m->minutenListe().offen()) << "Enter chose and closed the list";
    EXPECT_EQ(9, m->minutenListe().getSelected());
    EXPECT_EQ(0, u.richtige + u.falsche) << "and answered nothing";
    // In English the minute list is on the left, so Right moves the keys to the hour list.
    taste(gcn::Key::RIGHT);
    EXPECT_TRUE(m->stundenListe().isFocused());
    // Up from the empty entry wraps to 11. Five Downs then go 0, 1, 2, 3, 4, wrapping past the
    // empty entry rather than stopping on it.
    taste(gcn::Key::UP);
    EXPECT_EQ(11, m->stundenListe().getSelected()) << "up from the empty entry goes to the last word";
    mehrmals(gcn::Key::DOWN, 5);
    EXPECT_EQ(4, m->stundenListe().getSelected()) << "and round to the first";
    taste(gcn::Key::ENTER);
    EXPECT_EQ(1, u.richtige) << "quarter to four";
    EXPECT_EQ(ZEF_UHR_LEER, m->minutenListe().getSelected()) << "the next question starts empty";

    // the mouse: a click opens the list, a click on a word chooses it
    zef_klick_auf(*h, m->minutenListe());
    h->frames(1);
    ASSERT_TRUE(m->minutenListe().offen());
    int x, y;
    m->minutenListe().getAbsolutePosition(x, y);
    const int zeile = m->minutenListe().getFont()->getHeight();
    // Aims at the middle of the seventh row of a block of 13 rows that ends at the list's bottom
    // edge. The test expects that row to be entry 6.
    h->click(x + 20, y + m->minutenListe().getHeight() - zeile * 13 + zeile * 6 + zeile / 2);
    h->frames(1);
    EXPECT_FALSE(m->minutenListe().offen());
    EXPECT_EQ(6, m->minutenListe().getSelected()) << "half past";
    // Entry 6 times five minutes gives 30.
    EXPECT_EQ(30, u.gewaehlte_minuten);

    u.gezeigt = ZefZeit{3, 25};
    zef_uhr_antworten(*h, m, false);
    EXPECT_EQ(1, u.falsche);
    EXPECT_EQ("Not quite! The right answer was twenty-five past three.", m->notiz().text());
}

TEST_F(ClockTest, FrenchPutsTheHourListFirstAndSaysTheHourFirst)
{
    neue_sprache("fr");
    ClockMenue* m = starten(9);
    EXPECT_LT(m->stundenListe().getX(), m->minutenListe().getX());
    EXPECT_TRUE(m->stundenListe().isFocused()) << "the list on the left takes the keys";
    // French names the coming hour for 10:45, so the note must say eleven.
    m->spiel().gezeigt = ZefZeit{10, 45};
    zef_uhr_antworten(*h, m, false);
    EXPECT_EQ("Pas tout à fait ! C’était onze heures moins le quart.", m->notiz().text());
    // With nine gloves the question shows a digital clock.
    EXPECT_TRUE(m->digitalZeit().isVisible());
    zef_uhr_antworten(*h, m, true);
    EXPECT_EQ(1, m->spiel().richtige);
}

TEST_F(ClockTest, EveryWrongAnswerNoteFitsBesideTheClockInEveryLanguage)
{
    for (const char* code : {"en", "de", "fr"}) {
        neue_sprache(code);
        ClockMenue* m = starten(9);
        // the game's note in its place, with the small face the game gives it
        ZefNotiz n;
        // A fresh note placed at the game note's position and within its size limits, filled the
        // way the game fills it.
        n.stellen(m->notiz().getX(), m->notiz().getY(), m->notiz().maxBreite(), m->notiz().maxHoehe());
        // The unique_ptr releases the small clock face once all languages are done.
        std::unique_ptr<gcn::Image> blatt(gcn::Image::load("data/Clock/ziffernblatt_klein.png"));
        UhrSpiel u(zef_sprache(code));
        // Both kinds, every five minutes of a whole day: 288 times for each kind and language.
        for (UhrArt art : {UhrArt::Getippt, UhrArt::GesprochenAnalog})
            for (int minute = 0; minute < 24 * 60; minute += 5) {
                u.art = art;
                u.gezeigt = ZefZeit{minute / 60, minute % 60};
                n.zeigen(zef_uhr_loesung(u, zef_sprache(code)), 0, 0, blatt.get());
                // The note's right edge must not pass 800 and its bottom must stay above 545.
                EXPECT_LE(n.getX() + n.getWidth(), 800) << code << ": " << n.text();
                EXPECT_LE(n.getY() + n.getHeight(), 545) << code << ": " << n.text() << " reaches the bar";
            }
    }
}

TEST_F(ClockTest, FiveMistakesLoseAndLowerTheExperienceButNotBelowNought)
{
    // Starting at 4, ten lost points clamp to 0; starting at 20, they leave 10.
    for (int vorher : {4, 20}) {
        gzef_aktueller_spieler.erfahrungs_punkte = vorher;
        // Stores the value first, so the stored record and the live player start out equal.
        spieler_speichern();
        ClockMenue* m = starten(3, 22);
        for (int n = 0; n < 5; ++n) zef_uhr_antworten(*h, m, false);
        ASSERT_TRUE(m->istErgebnis());
        EXPECT_FALSE(m->istGewonnen());
        EXPECT_EQ(0, gzef_spiel_ergebnis);
        EXPECT_EQ(std::max(0, vorher - 10), gzef_aktueller_spieler.erfahrungs_punkte);
        EXPECT_EQ(gzef_aktueller_spieler.erfahrungs_punkte, gzef_alle_spieler["Ida"].erfahrungs_punkte);
        // Escape leaves the result screen, and the frames let the menu change before the next
        // round opens it again.
        taste(gcn::Key::ESCAPE, 2);
        EXPECT_NE(ZEF_UHR, screen());
        h->frames(2);
    }
}

TEST_F(ClockTest, EnterAnswersAfterAClickOnOk)
{
    ClockMenue* m = starten(0);
    UhrSpiel& u = m->spiel();
    // antwortZeit gives the time the present question expects, which is then typed into both
    // fields.
    ZefZeit z = u.antwortZeit();
    m->stundenFeld().setText(std::to_string(z.stunde));
    m->minutenFeld().setText(std::to_string(z.minute));
    zef_klick_auf(*h, m->okKnopf());
    h->frames(1);
    EXPECT_EQ(1, u.richtige) << "the click answered";
    z = u.antwortZeit();
    m->stundenFeld().setText(std::to_string(z.stunde));
    m->minutenFeld().setText(std::to_string(z.minute));
    taste(gcn::Key::ENTER);
    EXPECT_EQ(2, u.richtige) << "Enter still answers";
}

TEST_F(ClockTest, TwelveToFifteenGlovesMixTheKinds)
{
    // With 13 gloves each question draws its own kind, so seed 3 is expected to give both typed
    // and word questions within five answers.
    ClockMenue* m = starten(13, 3);
    int getippt = 0, worte = 0;
    for (int n = 0; n < 5; ++n) {
        (m->spiel().getippt() ? getippt : worte)++;
        // Only the controls for the present kind are visible: the fields for typed questions, the
        // lists for word questions.
        EXPECT_EQ(m->spiel().getippt(), m->stundenFeld().isVisible());
        EXPECT_EQ(!m->spiel().getippt(), m->minutenListe().isVisible());
        zef_uhr_antworten(*h, m, true);
    }
    EXPECT_GT(getippt, 0);
    EXPECT_GT(worte, 0);
}

TEST_F(ClockTest, TheMonsterFallsIntoItsHoleNowAndThen)
{
    ClockMenue* m = starten(0, 4);
    EXPECT_FALSE(m->monster().isVisible());
    // 18 seconds of frames plus two, just past the time at which the monster starts to fall.
    h->frames(40 * 18 + 2);
    EXPECT_TRUE(m->monster().isVisible());
    bool loch = false;
    // Watches for at most six seconds, or until the monster is gone, and notes whether the hole
    // showed at any frame.
    for (int f = 0; f < 40 * 6 && m->monster().isVisible(); ++f) {
        h->frame();
        loch = loch || m->loch().isVisible();
    }
    EXPECT_TRUE(loch);
    EXPECT_FALSE(m->monster().isVisible());
    EXPECT_EQ(0, m->spiel().richtige + m->spiel().falsche) << "only decoration";
}

}

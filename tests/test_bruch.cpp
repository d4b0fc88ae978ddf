// The fraction game's screen on the headless display: whole games played with the
// keys, won and lost through the one result path, the mouse and Enter, leaving, and a
// pizza monster met on the map and beaten.
#include "gfw_random.h"
#include "zef_bruch.h"
#include "zef_bruch_tasten.h"
#include "zef_headless.h"
#include "zef_kartengenerator.h"
#include "zef_screens.h"
#include "zef_spieler.h"
#include "zef_test_basis.h"
#include "zef_texte.h"
#include "zef_welt_laeufer.h"
#include "zef_zufall.h"

#include <gtest/gtest.h>
#include <guichan/key.hpp>

#include <string>

namespace {

class BruchTest : public ZefScreenTest {
protected:
    void SetUp() override
    {
        ZefScreenTest::SetUp();
        spieler_anlegen("Ben");
    }
    // Greaves and speed choose the mode; the player is stored, the generator seeded for repeatable
    // tasks, the game opened and its rules dialog closed with Enter.
    BruchMenue* starten(int beinschienen, int tempo, uint32_t seed = 5)
    {
        gzef_aktueller_spieler.beinschienen = beinschienen;
        gzef_aktueller_spieler.tempo = tempo;
        spieler_speichern();
        ggfw_random.seed_mt(seed);
        ggfw_menu_handler.callMenu(ZEF_BRUCH);
        h->frames(2);
        EXPECT_EQ(1u, h->loop->dialogCount()) << "the rules greet the child";
        taste(gcn::Key::ENTER, 2);
        return instanz<BruchMenue>(ZEF_BRUCH);
    }
    void tippen(const std::string& s)
    {
        for (char c : s) taste(c);
    }
    // Reading: the pieces by keys, right or one eighth off, then Enter.
    void lesen(BruchMenue* m, bool richtig)
    {
        const BruchAufgabe& a = m->spiel().aufgabe();
        // Pieces are counted in eighths: 3/4 gives 3 × 8 / 4 = 6.
        int achtel = a.zaehler1 * 8 / a.nenner1;
        // Wrong means one eighth less, except for a one-eighth task, where 0 would be an empty
        // plate, so 2 is built instead.
        tippen(zef_bruch_tasten(richtig ? achtel : achtel == 1 ? 2 : achtel - 1));
        taste(gcn::Key::ENTER);
    }
    // Waits out a message (more than two whole seconds).
    void warten(BruchMenue* m)
    {
        // At 40 frames per second, 200 frames are five seconds, longer than any message lasts.
        for (int n = 0; n < 200 && m->spiel().meldungLaeuft(); ++n) h->frame();
    }
};

TEST_F(BruchTest, ReadingWonWithTheKeysBringsTheFirstGreavesWithoutAPicture)
{
    // Greaves 0 and speed 1 give the reading mode.
    BruchMenue* m = starten(0, 1);
    ASSERT_NE(nullptr, m);
    EXPECT_EQ(BruchModus::Lesen, m->spiel().modus);
    EXPECT_FALSE(m->kuerzenKnopf().isVisible());
    // Thirteen tasks, each answered right by typing its fraction's eighths.
    for (int k = 0; k < 13; ++k) {
        ASSERT_FALSE(m->istErgebnis());
        const BruchAufgabe& a = m->spiel().aufgabe();
        EXPECT_EQ(std::to_string(a.zaehler1), m->zaehlerLabel(0).getCaption());
        EXPECT_EQ(std::to_string(a.nenner1), m->nennerLabel(0).getCaption());
        int achtel = a.zaehler1 * 8 / a.nenner1;
        tippen(zef_bruch_tasten(achtel));
        EXPECT_EQ(achtel, m->pizza().getPizza()) << "the pizza shows what the keys built";
        taste(gcn::Key::ENTER);
    }
    ASSERT_TRUE(m->istErgebnis());
    EXPECT_TRUE(m->istGewonnen());
    EXPECT_EQ(0, m->spiel().extra_klicks);
    const Spieler& s = gzef_aktueller_spieler;
    // Greaves go from 0 to 2 for a game without a mistake.
    EXPECT_EQ(2, s.beinschienen);
    EXPECT_EQ(13, s.erfahrungs_punkte);
    EXPECT_EQ(1, s.tempo) << "the speed stays";
    EXPECT_EQ(2, gzef_spiel_ergebnis) << "the first greaves";
    EXPECT_EQ(2, gzef_alle_spieler["Ben"].beinschienen) << "stored";
    EXPECT_FALSE(m->ausruestungsIcon().isVisible()) << "greaves have no picture to show";
    EXPECT_TRUE(m->figur().isVisible());
    EXPECT_TRUE(m->ergebnisLabel().isVisible());
    EXPECT_NE(std::string::npos, m->ergebnisLabel().getCaption().find("13"));
    EXPECT_EQ(8, m->pizza().getPizza()) << "the whole pizza for a won game";
    // back by itself when five whole seconds have passed
    h->frames(40 * 5 - 2);
    EXPECT_EQ(ZEF_BRUCH, screen());
    h->frames(4);
    EXPECT_NE(ZEF_BRUCH, screen());
}

TEST_F(BruchTest, TwoWrongPizzasLoseAndEachShowsTheRightOneFirst)
{
    gzef_aktueller_spieler.beinschienen = 3;
    BruchMenue* m = starten(3, 1);
    for (int k = 0; k < 13; ++k) {
        // Tasks 2 and 7 go wrong and the rest right: 11 right, two mistakes.
        bool richtig = k != 2 && k != 7;
        const BruchAufgabe& a = m->spiel().aufgabe();
        int achtel = a.zaehler1 * 8 / a.nenner1;
        lesen(m, richtig);
        if (richtig) continue;
        EXPECT_EQ(achtel, m->pizza().getPizza()) << "the right amount";
        EXPECT_TRUE(m->hinweis().isVisible());
        EXPECT_FALSE(m->knopfLeiste().isVisible());
        EXPECT_FALSE(m->okKnopf().isEnabled());
        // A piece key is ignored while the right answer shows.
        taste('2');
        EXPECT_EQ(achtel, m->pizza().getPizza()) << "no pieces while the right pizza shows";
        warten(m);
        EXPECT_EQ(0, m->pizza().getPizza()) << "the next task starts on an empty plate";
        EXPECT_FALSE(m->hinweis().isVisible());
    }
    ASSERT_TRUE(m->istErgebnis());
    EXPECT_FALSE(m->istGewonnen());
    EXPECT_EQ(0, gzef_spiel_ergebnis);
    EXPECT_EQ(3, gzef_aktueller_spieler.beinschienen);
    EXPECT_EQ(11 - 2, gzef_aktueller_spieler.erfahrungs_punkte) << "a lost game still counts its points";
    EXPECT_EQ(9, gzef_alle_spieler["Ben"].erfahrungs_punkte);
    // The lost result waits for a key; Enter leaves it without the five-second wait.
    taste(gcn::Key::ENTER, 2);
    EXPECT_NE(ZEF_BRUCH, screen()) << "Enter leaves the result at once";
}

TEST_F(BruchTest, EnterChecksAfterAClickOnAPieceButton)
{
    BruchMenue* m = starten(0, 1);
    const BruchAufgabe& a = m->spiel().aufgabe();
    int achtel = a.zaehler1 * 8 / a.nenner1;
    // With at least four eighths, all but a half is typed and the half laid by a mouse click;
    // otherwise the plate is cleared, one eighth clicked and the rest typed.
    tippen(zef_bruch_tasten(achtel - (achtel >= 4 ? 4 : 0)));
    if (achtel >= 4) zef_klick_auf(*h, m->stueckKnopf(BruchStueck::Halb));
    else {
        taste(gcn::Key::ESCAPE);
        EXPECT_EQ(0, m->pizza().getPizza()) << "Escape clears the plate";
        zef_klick_auf(*h, m->stueckKnopf(BruchStueck::Achtel));
        tippen(zef_bruch_tasten(achtel - 1));
    }
    // One frame for the click to be handled.
    h->frames(1);
    ASSERT_EQ(achtel, m->spiel().gebaute_achtel) << "the click laid a piece";
    taste(gcn::Key::ENTER);
    EXPECT_EQ(1, m->spiel().richtige) << "Enter still checks";
}

TEST_F(BruchTest, MoreThanAWholePizzaIsGoneAndOkWaitsForTheNextPiece)
{
    BruchMenue* m = starten(0, 1);
    // Three halves overshoot a whole pizza.
    tippen("222");
    EXPECT_EQ(BruchSpiel::Weg, m->pizza().getPizza());
    EXPECT_FALSE(m->okKnopf().isEnabled());
    EXPECT_TRUE(m->meldung().isVisible());
    EXPECT_EQ(zef_text(TXT_BRUCH_WEG), m->meldung().getCaption());
    taste(gcn::Key::ENTER);
    EXPECT_EQ(0, m->spiel().falsche + m->spiel().richtige) << "nothing was checked";
    // '8' lays one eighth on a fresh plate after the gone pizza, which enables OK again.
    taste('8');
    EXPECT_EQ(1, m->pizza().getPizza());
    EXPECT_TRUE(m->okKnopf().isEnabled());
    EXPECT_FALSE(m->meldung().isVisible());
}

TEST_F(BruchTest, AddingIsTypedAndReducedWithTheKeys)
{
    // Greaves 16 plus speed 2 is 18, the adding mode.
    BruchMenue* m = starten(16, 2);
    ASSERT_EQ(BruchModus::Addieren, m->spiel().modus);
    EXPECT_TRUE(m->kuerzenKnopf().isVisible());
    int gespielt = 0;
    // Up to four tasks answered right, reducing wherever the sum allows it.
    for (int k = 0; k < 13 && gespielt < 4; ++k) {
        BruchSpiel& b = m->spiel();
        EXPECT_TRUE(m->antwortZaehler().isFocused());
        EXPECT_EQ(std::to_string(b.gezeigter_nenner), m->nennerGezeigt().getCaption());
        // the pizza is a help: F2 lays a half, digits still type
        taste(gcn::Key::F2);
        EXPECT_EQ(4, m->pizza().getPizza());
        taste(gcn::Key::ESCAPE);
        tippen(std::to_string(b.rechterZaehler()));
        EXPECT_EQ(std::to_string(b.rechterZaehler()), m->antwortZaehler().getText());
        EXPECT_EQ(0, m->pizza().getPizza()) << "digits are no pieces here";
        // Reducibility is read before RIGHT, which opens the reduced boxes or shows the
        // not-reducible message.
        bool kuerzbar = b.summeKuerzbar();
        taste(gcn::Key::RIGHT);
        if (kuerzbar) {
            ASSERT_TRUE(m->gekuerztZaehler().isVisible());
            EXPECT_TRUE(m->gekuerztZaehler().isFocused());
            EXPECT_TRUE(m->pizza().getKuerzen()) << "the fourth fraction bar";
            int z, n;
            b.gekuerzteSumme(z, n);
            tippen(std::to_string(z));
            taste(gcn::Key::ENTER);
            EXPECT_TRUE(m->gekuerztNenner().isFocused()) << "Enter goes down to the empty denominator first";
            tippen(std::to_string(n));
        } else {
            EXPECT_EQ(zef_text(TXT_BRUCH_NICHT_KUERZBAR), m->meldung().getCaption());
            warten(m);
        }
        int richtige = b.richtige;
        // Checks the whole answer; the reduced boxes close again for the next task.
        taste(gcn::Key::ENTER);
        EXPECT_EQ(richtige + 1, b.richtige);
        EXPECT_FALSE(m->gekuerztZaehler().isVisible());
        ++gespielt;
    }
    EXPECT_EQ(0, m->spiel().falsche);
    EXPECT_EQ(0, m->spiel().nicht_gekuerzt);

    // a wrong sum: the note says the right one, and goes after three seconds
    BruchSpiel& b = m->spiel();
    // One more than the right numerator.
    tippen(std::to_string(b.rechterZaehler() + 1));
    std::string richtig = std::to_string(b.rechterZaehler()) + "/" + std::to_string(b.gezeigter_nenner);
    taste(gcn::Key::ENTER);
    EXPECT_FALSE(m->meldung().isVisible());
    EXPECT_TRUE(m->notiz().isVisible());
    EXPECT_NE(std::string::npos, m->notiz().text().find(richtig));
    // Three seconds at 40 frames: four frames short the note still shows, four frames later it has
    // gone.
    h->frames(40 * 3 - 4);
    EXPECT_TRUE(m->notiz().isVisible());
    h->frames(4);
    EXPECT_FALSE(m->notiz().isVisible());
}

TEST_F(BruchTest, MultiplyingTypesNumeratorThenDenominator)
{
    // Greaves 25 and speed 0 give the multiplying and dividing mode.
    BruchMenue* m = starten(25, 0);
    ASSERT_EQ(BruchModus::MalGeteilt, m->spiel().modus);
    EXPECT_FALSE(m->knopfLeiste().isVisible());
    EXPECT_FALSE(m->kuerzenKnopf().isVisible()) << "the result is typed reduced";
    for (int k = 0; k < 13; ++k) {
        BruchSpiel& b = m->spiel();
        ASSERT_FALSE(b.vorbei());
        EXPECT_TRUE(m->opIcon().isVisible());
        EXPECT_EQ(std::to_string(b.aufgabe().faktor), m->faktorLabel().getCaption());
        // Enter after the numerator moves to the denominator; the second Enter checks.
        tippen(std::to_string(b.rechterZaehler()));
        taste(gcn::Key::ENTER);
        ASSERT_TRUE(m->antwortNenner().isFocused());
        tippen(std::to_string(b.rechterNenner()));
        taste(gcn::Key::ENTER);
    }
    EXPECT_TRUE(m->istGewonnen());
    EXPECT_EQ(13, m->spiel().richtige);
    // 25 plus 2 greaves for a flawless game.
    EXPECT_EQ(27, gzef_aktueller_spieler.beinschienen);
    EXPECT_EQ(1, gzef_spiel_ergebnis);
}

TEST_F(BruchTest, LeavingGivesNothingAndStoresNothing)
{
    BruchMenue* m = starten(0, 1);
    lesen(m, true);
    Spieler vorher = gzef_alle_spieler["Ben"];
    // Leaves by the end button in the middle of the game.
    zef_klick_auf(*h, m->beendenKnopf());
    h->frames(2);
    EXPECT_NE(ZEF_BRUCH, screen());
    EXPECT_EQ(0, gzef_spiel_ergebnis);
    EXPECT_EQ(vorher.erfahrungs_punkte, gzef_aktueller_spieler.erfahrungs_punkte);
    EXPECT_EQ(vorher.beinschienen, gzef_alle_spieler["Ben"].beinschienen);
}

// A player with pizza monsters walks to one on a generated map and beats it by reading
// the sums from the game and typing them.
TEST_F(BruchTest, APizzaMonsterOnTheMapIsBeatenWithTheKeyboard)
{
    Spieler& s = gzef_aktueller_spieler;
    // Armour and helmet at 8 and fraction games turned on, stored before any map is made.
    s.ruestung = s.helm = 8;
    s.bruch_aktiv = true;
    s.tempo = 19;   // adding
    spieler_speichern();
    uint32_t seed = 0;
    KartenPos ziel = KartenPos::keine();
    // Tries seeds 1 to 199 for a map whose pizza monster can be reached, keeping the first such
    // seed.
    for (uint32_t k = 1; k < 200 && ziel == KartenPos::keine(); ++k) {
        ggfw_random.seed_mt(k);
        gzef_karte.zuruecksetzen();
        zef_zufall(7);   // the map widget draws its theme before the world is made
        KartenGenerator gen;
        gen.generieren();
        KartenPos p = zef_finde(gzef_karte, [](int kain, int, int) { return kain == MonsterBruch; });
        if (p != KartenPos::keine() && !zef_weg_zu(gzef_karte, p).empty()) {
            seed = k;
            ziel = p;
        }
    }
    ASSERT_NE(0u, seed) << "no map with a pizza monster in reach";
    // The same seed again, so opening the start screen builds that very map.
    ggfw_random.seed_mt(seed);
    gzef_karte.zuruecksetzen();
    ggfw_menu_handler.callMenu(ZEF_START);
    h->frames(2);
    // Closes up to three greeting dialogs.
    for (int n = 0; n < 3 && h->loop->dialogCount() > 0; ++n) taste(gcn::Key::ENTER, 2);
    ASSERT_EQ(ZEF_START, screen());
    // Proves the replayed map matches the searched one.
    ASSERT_EQ(MonsterBruch, gzef_karte.inhalt(ziel));
    // Walks to the monster and bumps into it, which opens the fraction game.
    for (int k : zef_weg_zu(gzef_karte, ziel)) taste(k);
    h->frames(2);
    ASSERT_EQ(ZEF_BRUCH, screen());
    auto* m = instanz<BruchMenue>(ZEF_BRUCH);
    taste(gcn::Key::ENTER, 2);   // the rules
    ASSERT_EQ(BruchModus::Addieren, m->spiel().modus);
    while (!m->istErgebnis()) {
        BruchSpiel& b = m->spiel();
        tippen(std::to_string(b.rechterZaehler()));
        // RIGHT opens the reduced boxes and DOWN moves to their denominator; a sum that cannot be
        // reduced is checked with the numerator alone.
        if (b.summeKuerzbar()) {
            int z, n;
            b.gekuerzteSumme(z, n);
            taste(gcn::Key::RIGHT);
            tippen(std::to_string(z));
            taste(gcn::Key::DOWN);
            tippen(std::to_string(n));
        }
        taste(gcn::Key::ENTER);
    }
    ASSERT_TRUE(m->istGewonnen());
    // Enter leaves the won result; three frames to get back to the map.
    taste(gcn::Key::ENTER, 3);
    ASSERT_EQ(ZEF_START, screen());
    EXPECT_EQ(Beute, gzef_karte.inhalt(ziel)) << "the monster turned into loot";
    EXPECT_GE(gzef_alle_spieler["Ben"].beinschienen, 2);
}

}

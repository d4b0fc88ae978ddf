// The rope game screen: keyboard and mouse play, the Go button, the potion, the result,
// the bracelet and the record, and the way back.
#include "gfw_gameloop.h"
#include "gfw_platform.h"
#include "gfw_random.h"
#include "zef_screens.h"
#include "zef_seil.h"
#include "zef_test_basis.h"
#include "zef_texte.h"

#include <gtest/gtest.h>
#include <guichan/key.hpp>

#include <vector>

namespace {

class SeilTest : public ZefScreenTest {
protected:
    // The bracelet count and record are set before the screen opens, and seed 11 fixes the random
    // draws.
    SeilMenue* starten(int armreifen, uint32_t seed = 11, int rekord = 0)
    {
        spieler_anlegen("Ida");
        gzef_aktueller_spieler.armreifen = armreifen;
        gzef_aktueller_spieler.seil_rekord = rekord;
        ggfw_random.seed_mt(seed);
        ggfw_menu_handler.callMenu(ZEF_SEIL);
        h->frames(2);
        // The rules dialog opens on entry and the following Enter closes it before play.
        EXPECT_EQ(1, ggfw_game_loop->dialogCount()) << "the rules greet the child";
        taste(gcn::Key::ENTER, 2);
        return instanz<SeilMenue>(ZEF_SEIL);
    }
    // Moves the yellow frame with the cursor keys and lays the given piece with Enter.
    void legen(SeilMenue* m, int x, int y, int kachel)
    {
        SeilWidget& b = m->brett();
        while (b.cursorSpalte() != x) taste(b.cursorSpalte() < x ? gcn::Key::RIGHT : gcn::Key::LEFT);
        while (b.cursorZeile() != y) taste(b.cursorZeile() < y ? gcn::Key::DOWN : gcn::Key::UP);
        // Overwriting the first queued piece makes Enter lay exactly the wanted piece.
        m->spiel().schlange[0] = kachel;
        taste(gcn::Key::ENTER);
    }
    std::vector<SeilZug> weg(SeilMenue* m, int laenge)
    {
        std::vector<SeilZug> w;
        // loesbar fills w with moves that reach the given length and returns false if none exist,
        // which fails the test.
        EXPECT_TRUE(m->spiel().loesbar(laenge, &w));
        return w;
    }
    // Lets the countdown run out and the rope run at its fastest beat to its end.
    void laufenLassen(SeilMenue* m)
    {
        // 45 seconds outlast the countdown even after a potion; then up to 400 steps of 200 ms, 80
        // seconds, give the rope time to finish.
        gfw_clock_advance_ms(45000);
        for (int n = 0; n < 400 && !m->istErgebnis(); ++n) {
            gfw_clock_advance_ms(200);
            h->frames(1);
        }
        ASSERT_TRUE(m->istErgebnis());
    }
};

TEST_F(SeilTest, AWayLaidWithTheKeysWinsAndTheScreenReturnsAfterSixSeconds)
{
    SeilMenue* m = starten(15);
    ASSERT_NE(nullptr, m);
    EXPECT_EQ(8, m->ziel());
    // The frame starts at column 1, row 3, next to the start piece at column 0.
    EXPECT_EQ(1, m->brett().cursorSpalte());
    EXPECT_EQ(3, m->brett().cursorZeile());
    taste(gcn::Key::LEFT);
    taste(gcn::Key::LEFT);
    EXPECT_EQ(0, m->brett().cursorSpalte()) << "the frame stays on the board";
    taste(gcn::Key::ENTER);
    EXPECT_EQ(KachelAnfang, m->spiel().feld(0, 3).kachel) << "nothing is laid on the start";

    std::vector<SeilZug> w = weg(m, m->ziel());
    for (size_t i = 0; i < w.size(); ++i) {
        EXPECT_FALSE(m->startKnopf().isEnabled()) << "Go waits for a path as long as the goal";
        legen(m, w[i].x, w[i].y, w[i].kachel);
    }
    EXPECT_GE(m->spiel().pfadLaenge(), m->ziel());
    EXPECT_TRUE(m->startKnopf().isEnabled());
    m->startKnopf().pressIfEnabled();
    h->frames(1);
    EXPECT_FALSE(m->startKnopf().isEnabled());
    EXPECT_EQ(SeilLegen::Vorbei, m->spiel().lege);
    EXPECT_EQ(SeilLauf::Countdown, m->spiel().lauf) << "Go does not shorten the countdown";
    // Enter after Go must not lay or replace anything, so the replaced count stays the same.
    int gelegt = m->spiel().ersetzt;
    taste(gcn::Key::ENTER);
    EXPECT_EQ(gelegt, m->spiel().ersetzt);

    laufenLassen(m);
    EXPECT_TRUE(m->istGewonnen());
    EXPECT_EQ(1, gzef_spiel_ergebnis);
    EXPECT_TRUE(m->ergebnisLabel().isVisible());
    EXPECT_EQ(std::string(zef_text(TXT_SEIL_GEWONNEN)), m->ergebnisLabel().getCaption());
    EXPECT_EQ(0, gzef_aktueller_spieler.erfahrungs_punkte) << "the rope game gives no experience";
    taste(gcn::Key::ENTER, 2);
    EXPECT_EQ(ZEF_SEIL, screen()) << "Enter, pressed to lay pieces, does not skip the result";
    // The result stays for five seconds and is gone after six.
    gfw_clock_advance_ms(5000);
    h->frames(1);
    EXPECT_EQ(ZEF_SEIL, screen());
    gfw_clock_advance_ms(1000);
    h->frames(2);
    EXPECT_NE(ZEF_SEIL, screen());
}

TEST_F(SeilTest, ClicksLayPiecesAndTheBorderCountsForTheFirstCell)
{
    SeilMenue* m = starten(0);
    SeilSpiel& s = m->spiel();
    // Cells are 60 pixels wide and start 20 pixels plus the border in from the window's corner.
    const int links = 20 + SeilWidget::Rand, oben = 20 + SeilWidget::Rand;
    int erste = s.schlange[0];
    // The centre of cell (1, 3).
    h->click(links + 60 + 30, oben + 3 * 60 + 30);
    h->frames(2);
    EXPECT_EQ(erste, s.feld(1, 3).kachel);
    EXPECT_EQ(1, m->brett().cursorSpalte()) << "the frame follows the mouse";
    h->click(links + 2 * 60 + 10, 21);
    h->frames(2);
    EXPECT_NE(KachelLeer, s.feld(2, 0).kachel) << "the border above the cells counts for row 0";
    // x = 21 lies in the left border and counts for column 0, here in row 7.
    h->click(21, oben + 7 * 60 + 10);
    h->frames(2);
    EXPECT_NE(KachelLeer, s.feld(0, 7).kachel);
    // A second click on (1, 3) replaces the piece there, counted once.
    h->click(links + 60 + 30, oben + 3 * 60 + 30);
    h->frames(2);
    EXPECT_EQ(1, s.ersetzt);
    // Both clicks lie beside the cells in row 0 and must lay nothing.
    h->click(links + 8 * 60 + 2, oben + 30);
    h->click(links - 40, oben + 30);
    h->frames(2);
    EXPECT_EQ(1, s.ersetzt);
    int n = 0;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) n += s.feld(x, y).kachel != KachelLeer;
    EXPECT_EQ(4, n) << "start and three laid; clicks beside the cells lay nothing";
}

TEST_F(SeilTest, ThePotionGivesFifteenSecondsOnceWhateverTheStock)
{
    SeilMenue* m = starten(0);
    // The stock is empty, yet the first drink still works.
    ASSERT_EQ(0, gzef_aktueller_spieler.verzoegertraenke);
    taste(gcn::Key::SPACE);
    EXPECT_EQ(45, m->spiel().countdown);
    EXPECT_FALSE(m->trankKnopf().isEnabled());
    // A second drink adds nothing and leaves the stock at 0.
    taste(gcn::Key::SPACE);
    EXPECT_EQ(45, m->spiel().countdown);
    EXPECT_EQ(0, gzef_aktueller_spieler.verzoegertraenke);
    // After 40 seconds the countdown still runs; after 45 the rope is under way.
    gfw_clock_advance_ms(40000);
    h->frames(2);
    EXPECT_EQ(SeilLauf::Countdown, m->spiel().lauf);
    gfw_clock_advance_ms(5000);
    h->frames(2);
    EXPECT_EQ(SeilLauf::Durchgang, m->spiel().lauf);
}

TEST_F(SeilTest, AStoppedRopeSaysWhyItLost)
{
    SeilMenue* m = starten(25);
    // With 25 bracelets the board holds one nail.
    ASSERT_EQ(1, m->spiel().naegel);
    laufenLassen(m);
    EXPECT_FALSE(m->istGewonnen());
    EXPECT_EQ(0, gzef_spiel_ergebnis);
    EXPECT_EQ(std::string(zef_text(TXT_SEIL_NAGEL_FEHLT)), m->ergebnisLabel().getCaption());
    // The cell next to the start marks where the rope stopped, with its farbe_li_ set to FarbeRot.
    EXPECT_EQ(FarbeRot, m->spiel().feld(1, 3).farbe_li_);
    EXPECT_EQ(1, gzef_aktueller_spieler.seil_rekord) << "no piece replaced under the allowance of 10 gives a point";

    // TearDown and SetUp reset the fixture so that a second game starts fresh within the same
    // test.
    SeilTest::TearDown();
    SeilTest::SetUp();
    SeilMenue* n = starten(5);
    // A single horizontal piece leaves the rope too short to reach the goal.
    legen(n, 1, 3, KachelWaagrecht);
    laufenLassen(n);
    EXPECT_EQ(std::string(zef_text(TXT_SEIL_ZU_KURZ)), n->ergebnisLabel().getCaption());
    EXPECT_EQ(1, gzef_aktueller_spieler.seil_rekord);
    EXPECT_EQ(1, gzef_alle_spieler["Ida"].seil_rekord) << "a record is stored";
}

TEST_F(SeilTest, ALongRopeWinsABraceletThatIsKeptWithoutARecord)
{
    // A record of 40 means a rope of 17 sets no new record but still earns a bracelet.
    SeilMenue* m = starten(0, 11, 40);
    for (const SeilZug& z : weg(m, 17)) legen(m, z.x, z.y, z.kachel);
    laufenLassen(m);
    EXPECT_GE(m->spiel().seil_laenge, 17);
    EXPECT_TRUE(m->armreifIcon().isVisible());
    EXPECT_FALSE(m->rekordLabel().isVisible());
    EXPECT_EQ(1, gzef_aktueller_spieler.armreifen);
    EXPECT_EQ(1, gzef_alle_spieler["Ida"].armreifen) << "the bracelet is stored at once";
    EXPECT_EQ(40, gzef_alle_spieler["Ida"].seil_rekord);
}

TEST_F(SeilTest, EscapeAsksBeforeTheSackBreaks)
{
    starten(0);
    // Escape opens a question instead of leaving, and 'y' confirms it with a lost result.
    taste(gcn::Key::ESCAPE, 2);
    ASSERT_EQ(ZEF_SEIL, screen());
    ASSERT_EQ(1u, ggfw_game_loop->dialogCount());
    taste('y', 2);
    EXPECT_NE(ZEF_SEIL, screen());
    EXPECT_EQ(0, gzef_spiel_ergebnis);
}

TEST_F(SeilTest, EnterLaysAPieceAfterAClickOnTheButtons)
{
    SeilMenue* m = starten(0);
    // Clicks on the potion and rules buttons come first so that the later Enter is pressed after
    // the mouse last touched them.
    zef_klick_auf(*h, m->trankKnopf());
    h->frames(1);
    EXPECT_EQ(45, m->spiel().countdown) << "the click drank";
    zef_klick_auf(*h, *m->regelnKnopf());
    h->frames(2);
    ASSERT_EQ(1, ggfw_game_loop->dialogCount());
    taste(gcn::Key::ENTER, 2);   // closes the rules
    ASSERT_EQ(0, ggfw_game_loop->dialogCount());
    taste(gcn::Key::ENTER);
    EXPECT_NE(KachelLeer, m->spiel().feld(1, 3).kachel) << "Enter laid a piece under the frame";
    EXPECT_EQ(0, ggfw_game_loop->dialogCount()) << "and opened no rules";
    EXPECT_EQ(45, m->spiel().countdown);
}

}

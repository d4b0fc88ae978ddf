// The end of a game and the result animation that every mini-game shares.
#include "gfw_platform.h"
#include "zef_headless.h"
#include "zef_karte.h"
#include "zef_minispiel.h"
#include "zef_screens.h"
#include "zef_spieler.h"
#include "zef_start.h"
#include "zef_ergebnis_anwenden.h"
#include "zef_screens_shots.h"
#include "zef_spiele.h"
#include "zef_test_basis.h"
#include "zef_texte.h"

#include "gfw_dialog.h"
#include "gfw_gameloop.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <guichan/key.hpp>
#include <guichan/widgets/textfield.hpp>

namespace {

// A game that ends when the test says so.
class Probespiel : public ZefMiniSpiel {
public:
    // Builds the screen every fixture test drives: a back button (text 1009) that starts disabled,
    // the figure and equipment icons, a rules button, a potion bar answering Space, and a
    // countdown label set to 5 seconds.
    Probespiel() : ZefMiniSpiel("tests/test_minispiel")
    {
        knopfBauen(zurueck_knopf, 1009);
        // The button stays disabled until beenden enables it, so Escape cannot leave a running
        // game; KeysEnterEscapeAndSpace relies on this.
        zurueck_knopf.setEnabled(false);
        add(&zurueck_knopf, 20, 550);
        add(&figur_icon, 300, 500);
        add(&ausruestung_icon, 340, 500);
        // Enter and Escape are routed through the same button, so after the end both leave the
        // game by way of action() and zurueck().
        haupt_knopf = escape_knopf = &zurueck_knopf;
        regelnKnopfBauen(regeln, 1001, 1105, 1101);
        add(&regeln, 600, 550);
        // The callback counts every time the bar asks the game, and its return value decides
        // whether the potion is taken. ThePotionBar test sets wirkt to false to show that a
        // refused potion stays in stock but is still counted.
        trankLeisteBauen(leiste, ZefTrankLeiste::Heiltrank, "data/heiltrank_space.png", 150, 540, [this] {
            ++traenke;
            return wirkt;
        });
        add(&countdown, 400, 550);
        // The countdown starts at 5; the countdown test reads "5" one frame after the end and "3"
        // after 80 more frames at 40 frames a second.
        countdownSetzen(countdown, 5);
    }
    // Counts each Enter that reaches the game before the base class handles it, so a test can tell
    // whether a button kept the key.
    void enter() override
    {
        ++enters;
        ZefMiniSpiel::enter();
    }
    // Stores how the game ends; the countdown test switches between staying and returning after a
    // dialog.
    void endeArt(EndeArt a) { ende_art = a; }
    void dialog() { ergebnisDialog("Fertig", "Gut gemacht"); }
    // Any action event returns, and the only action source here is the back button.
    void action(const gcn::ActionEvent&) override { zurueck(); }
    // Counts logic frames only; the tests never read the count.
    void spielLogik(long) override { ++frames; }
    // Enables the back button first, so that Enter or Escape on the result screen can leave; then
    // it ends the game at the game's own clock time.
    void beenden(const ZefErgebnis& e)
    {
        zurueck_knopf.setEnabled(true);
        spielBeenden(e, jetzt());
    }
    gcn::PressButton zurueck_knopf, regeln;
    ZefTrankLeiste leiste;
    gcn::Label countdown;
    // traenke counts requests from the potion bar, enters counts Enter presses, and wirkt is the
    // bar's answer.
    int frames = 0;
    int traenke = 0;
    int enters = 0;
    bool wirkt = true;
};

// Factory registered for the game screen; the int argument is ignored.
GfwSubMenuIfc* probe(int) { return new Probespiel; }

// A game that asks for the focus each time it becomes current, as an answer field would.
class FokusSpiel : public Probespiel {
public:
    FokusSpiel() { add(&feld, 20, 20); }
    // Runs each time the screen becomes current; the test expects two calls, one on the first
    // entry and one on the way back from credits.
    void aktivieren() override
    {
        feld.requestFocus();
        ++aktivierungen;
    }
    gcn::TextField feld;
    int aktivierungen = 0;
};

// Builds a result from compact arguments: the sign of tempo sets exactly one of hoch or runter, so
// +1 sets hoch, -1 sets runter and 0 sets neither. Every other field keeps its default.
ZefErgebnis ergebnis(bool g, int tempo, ZefZaehler art, int delta, int punkte, bool negativ)
{
    ZefErgebnis e;
    e.gewonnen = g;
    e.tempo.hoch = tempo > 0;
    e.tempo.runter = tempo < 0;
    e.zaehler = art;
    e.zaehler_delta = delta;
    e.punkte = punkte;
    e.negative_punkte = negativ;
    return e;
}

class MinispielTest : public ::testing::Test {
protected:
    // Resets the global player state, then opens the main menu before the game, so that returning
    // from the game lands on the main menu. The test player is created in between so the game
    // starts with a current profile. Two frames after each call let the menu handler switch
    // screens.
    void SetUp() override
    {
        gzef_alle_spieler.clear();
        gzef_aktueller_spieler = Spieler();
        gzef_spiel_ergebnis = ERGEBNIS_NICHTS;
        h = new ZefHeadless(ZEF_RUN_DIR, "en", false);
        ggfw_menu_handler.registerMenu(ZEF_HAUPTMENUE, [](int) -> GfwSubMenuIfc* { return new ZefLeerMenue; }, GFW_DELETE_ALL,
                                       false, false);
        ggfw_menu_handler.registerMenu(ZEF_BURG, probe, GFW_DELETE_NONE, false, false);
        ggfw_menu_handler.callMenu(ZEF_HAUPTMENUE);
        h->frames(2);
        spieler_anlegen("Mia");
        ggfw_menu_handler.callMenu(ZEF_BURG);
        h->frames(2);
        // Takes the game instance through a cast; the ASSERT stops every test whose screen is not
        // a Probespiel.
        p = dynamic_cast<Probespiel*>(ggfw_menu_handler.instance(ZEF_BURG));
        ASSERT_NE(nullptr, p);
    }
    // Deletes the headless instance first, then clears the globals, including the second player
    // that one test fills.
    void TearDown() override
    {
        delete h;
        gzef_alle_spieler.clear();
        gzef_aktueller_spieler = Spieler();
        gzef_spiel_ergebnis = ERGEBNIS_NICHTS;
        gzef_zweiter_spieler = Spieler();
    }
    ZefHeadless* h = nullptr;
    Probespiel* p = nullptr;
};

TEST_F(MinispielTest, AFocusRequestInTheActivationReachesItsFieldEveryTime)
{
    // Credits is registered only to have a screen to leave to and return from.
    ggfw_menu_handler.registerMenu(ZEF_PILZ, [](int) -> GfwSubMenuIfc* { return new FokusSpiel; }, GFW_DELETE_NONE, false, false);
    ggfw_menu_handler.registerMenu(ZEF_CREDITS, [](int) -> GfwSubMenuIfc* { return new ZefLeerMenue; }, GFW_DELETE_NONE,
                                   false, false);
    ggfw_menu_handler.callMenu(ZEF_PILZ);
    h->frames(2);
    auto* f = dynamic_cast<FokusSpiel*>(ggfw_menu_handler.instance(ZEF_PILZ));
    ASSERT_NE(nullptr, f);
    EXPECT_TRUE(f->feld.isFocused()) << "asked before the screen was in the GUI";
    ggfw_menu_handler.callMenu(ZEF_CREDITS);
    h->frames(2);
    ggfw_menu_handler.returnMenu();
    h->frames(2);
    // Two activations: one on the first entry and one on returnMenu; each one must regain the
    // focus.
    EXPECT_EQ(2, f->aktivierungen);
    EXPECT_TRUE(f->feld.isFocused()) << "asked again on the way back";
}

TEST_F(MinispielTest, TheFirstPieceGivesResultTwoALaterOneResultOne)
{
    Spieler& s = gzef_aktueller_spieler;
    // First armour piece: ruestung goes from 0 to 2, tempo steps up from 10 to 11, 25 points are
    // added, and result 2 is set. The stored profile is updated too.
    p->beenden(ergebnis(true, +1, AUSR_RUESTUNG, 2, 25, false));
    EXPECT_EQ(2, gzef_spiel_ergebnis);
    EXPECT_EQ(2, s.ruestung);
    EXPECT_EQ(11, s.tempo);
    EXPECT_EQ(25, s.erfahrungs_punkte);
    EXPECT_TRUE(p->ausruestungsIcon().isVisible());
    EXPECT_EQ(25, gzef_alle_spieler["Mia"].erfahrungs_punkte) << "stored";

    gzef_spiel_ergebnis = ERGEBNIS_NICHTS;
    // Applied directly, without the screen: a later piece (2+1=3) only sets result 1.
    zef_ergebnis_anwenden(ergebnis(true, 0, AUSR_RUESTUNG, 1, 0, false));
    EXPECT_EQ(1, gzef_spiel_ergebnis);
    EXPECT_EQ(3, s.ruestung);
}

TEST_F(MinispielTest, TempoNeverFallsBelowOneAndPointsStayInRange)
{
    Spieler& s = gzef_aktueller_spieler;
    s.tempo = 1;
    s.erfahrungs_punkte = 5;
    // Tempo already at 1 with a step down stays 1. Points of -20 without negativ are raised to 0,
    // so the 5 points stay.
    zef_ergebnis_anwenden(ergebnis(false, -1, AUSR_HELM, 0, -20, false));
    EXPECT_EQ(1, s.tempo);
    EXPECT_EQ(5, s.erfahrungs_punkte) << "negative points raised to 0";
    // With negativ set, 5-20 is clamped to 0. A helm delta of -1 from 0 gives -1, so pieces may go
    // below zero.
    zef_ergebnis_anwenden(ergebnis(false, 0, AUSR_HELM, -1, -20, true));
    EXPECT_EQ(0, s.erfahrungs_punkte) << "never below 0";
    EXPECT_EQ(-1, s.helm);

    // The cap is 999 (990+5000 gives 999). A negative sum gives 0 when negatives are allowed, and
    // the old value 3 when they are not.
    EXPECT_EQ(999, zef_punkte_addieren(990, 5000, false));
    EXPECT_EQ(0, zef_punkte_addieren(3, -5000, true));
    EXPECT_EQ(3, zef_punkte_addieren(3, -5000, false));
}

TEST_F(MinispielTest, LevelUpAtThreeHundredOneStepPerGame)
{
    Spieler& s = gzef_aktueller_spieler;
    s.erfahrungs_punkte = 299;
    // 299+1 reaches 300: level 2 with 0 points left.
    zef_ergebnis_anwenden(ergebnis(true, 0, AUSR_RUESTUNG, 0, 1, false));
    EXPECT_EQ(2, s.level);
    EXPECT_EQ(0, s.erfahrungs_punkte);
    s.erfahrungs_punkte = 599;
    // 599+1=600 gives only one level (3), leaving 300 points, so a single game never climbs two
    // levels.
    zef_ergebnis_anwenden(ergebnis(true, 0, AUSR_RUESTUNG, 0, 1, false));
    EXPECT_EQ(3, s.level);
    EXPECT_EQ(300, s.erfahrungs_punkte);
}

TEST_F(MinispielTest, TheFigureCheersOrCriesAndTheGameReturnsAfterFiveSeconds)
{
    p->beenden(ergebnis(true, 0, AUSR_RUESTUNG, 0, 3, false));
    EXPECT_TRUE(p->istErgebnis());
    int wechsel = 0;
    bool vorher = p->figurJubelt();
    // At 40 frames a second and a toggle every 250 ms, one second of frames gives four changes.
    for (int k = 0; k < 40; ++k) {   // one second at 40 frames a second
        h->frame();
        if (p->figurJubelt() != vorher) ++wechsel;
        vorher = p->figurJubelt();
    }
    EXPECT_EQ(4, wechsel) << "every 250 ms";
    EXPECT_TRUE(p->figur().isVisible());
    EXPECT_EQ(ZEF_BURG, ggfw_menu_handler.currentId());
    // Five seconds plus 5 spare frames; the return goes to the main menu that SetUp opened first.
    h->frames(40 * 5 + 5);
    EXPECT_EQ(ZEF_HAUPTMENUE, ggfw_menu_handler.currentId()) << "back where it came from";
}

TEST_F(MinispielTest, TheResultBoardSaysWonOrLostAndShowsWhatChanged)
{
    const ZefErgebnisTafel& t = p->ergebnisTafel();
    EXPECT_FALSE(t.isVisible()) << "no board while the game runs";
    gzef_aktueller_spieler.heiltraenke = 3;
    // Space with 3 potions drinks one before the end, which gives the board its third row.
    h->key(gcn::Key::SPACE);
    h->frames(1);
    p->beenden(ergebnis(true, 0, AUSR_HELM, 2, 35, false));
    h->frames(2);
    ASSERT_TRUE(t.isVisible());
    EXPECT_EQ(zef_text(TXT_ERGEBNIS_GUT), t.zeile().getCaption());
    ASSERT_EQ(3, t.postenZahl()) << "the piece, the points and the potion drunk";
    EXPECT_EQ("+2", t.postenText(0).getCaption());
    EXPECT_EQ("+35", t.postenText(1).getCaption());
    // The potion row uses U+2212, the minus sign, not an ASCII hyphen.
    EXPECT_EQ("\u22121", t.postenText(2).getCaption());
    // drawn over everything the game shows, on the screen
    const auto* letztes = dynamic_cast<const gcn::Widget*>(&t);
    // getWidgetAt returns the topmost widget at the point, so equality shows that the board covers
    // the game there.
    EXPECT_EQ(letztes, p->getWidgetAt(400, 150));
}

TEST_F(MinispielTest, ALostGameSaysTryAgainAndShowsTheBrokenPiece)
{
    gzef_aktueller_spieler.helm = 4;
    // A lost helm: delta -1 from 4, shown as its own row after the reason row.
    p->beenden(ergebnis(false, 0, AUSR_HELM, -1, 0, false));
    h->frames(2);
    const ZefErgebnisTafel& t = p->ergebnisTafel();
    ASSERT_TRUE(t.isVisible());
    EXPECT_EQ(zef_text(TXT_ERGEBNIS_NOCHMAL), t.zeile().getCaption());
    ASSERT_EQ(2, t.postenZahl()) << "no points row for nothing won, but why";
    EXPECT_EQ(zef_text(TXT_TAFEL_KEIN_PREIS), t.postenText(0).getCaption());
    EXPECT_EQ("\u22121", t.postenText(1).getCaption());
}

// A board that shows nothing won says why: the mistakes, too slow, or no luck; a new
// record or a single point is something won. Every board says the key that goes on.
TEST_F(MinispielTest, ABoardWithNothingWonSaysWhy)
{
    // Each case ends a won game with no piece and expects exactly one row. Mistakes give the
    // count. With no mistakes, a tempo of -1 gives the too-slow text. With fehler -1 and nothing
    // else, the row is the no-prize text. A single point wins over mistakes and slowness, and a
    // record gives its value.
    const struct {
        int fehler, tempo, punkte, rekord;
        std::string zeile;
    } faelle[] = {{1, -1, 0, 0, "1 mistake"},
                  {3, 0, 0, 0, "3 mistakes"},
                  {0, -1, 0, 0, zef_text(TXT_TAFEL_ZU_LANGSAM)},
                  {-1, 0, 0, 0, zef_text(TXT_TAFEL_KEIN_PREIS)},
                  {2, -1, 1, 0, "+1"},
                  {-1, 0, 0, 12, "New record: 12"}};
    for (const auto& f : faelle) {
        // Each case reenters the game from the main menu and takes the instance anew instead of
        // using p.
        ggfw_menu_handler.callMenu(ZEF_HAUPTMENUE);
        h->frames(2);
        ggfw_menu_handler.callMenu(ZEF_BURG);
        h->frames(2);
        auto* q = dynamic_cast<Probespiel*>(ggfw_menu_handler.instance(ZEF_BURG));
        ASSERT_NE(nullptr, q);
        ZefErgebnis e = ergebnis(true, f.tempo, AUSR_HELM, 0, f.punkte, false);
        e.fehler = f.fehler;
        // The comma operator sets both record fields, and only for a nonzero record.
        if (f.rekord) e.rekord = REKORD_SEIL, e.rekord_wert = f.rekord;
        q->beenden(e);
        h->frames(1);
        const ZefErgebnisTafel& t = q->ergebnisTafel();
        ASSERT_EQ(1, t.postenZahl()) << f.zeile;
        EXPECT_EQ(f.zeile, t.postenText(0).getCaption());
        EXPECT_EQ(zef_text(TXT_TAFEL_ENTER), t.weiterZeile().getCaption());
    }
}

TEST_F(MinispielTest, KeysEnterEscapeAndSpace)
{
    // With one potion, Space drinks it and the bar asks the game once.
    gzef_aktueller_spieler.heiltraenke = 1;
    h->key(gcn::Key::SPACE);
    h->frames(1);
    EXPECT_EQ(1, p->traenke);
    h->key(gcn::Key::ESCAPE);
    h->frames(2);
    EXPECT_EQ(ZEF_BURG, ggfw_menu_handler.currentId()) << "the back button is disabled while the game runs";
    p->beenden(ergebnis(false, 0, AUSR_RUESTUNG, 0, 0, false));
    // After a lost game the figure cries, or at least does not cheer.
    EXPECT_TRUE(p->figurWeint() || !p->figurJubelt());
    // The back button is enabled now, so Enter leaves the game.
    h->key(gcn::Key::ENTER);
    h->frames(2);
    EXPECT_NE(ZEF_BURG, ggfw_menu_handler.currentId());
}

TEST_F(MinispielTest, ThePotionBarDrinksOnlyFromAStockAndOnlyWhenThePotionActs)
{
    Spieler& s = gzef_aktueller_spieler;
    s.heiltraenke = 2;
    // The bar shows the stock only after aktualisieren reads the player's count.
    p->leiste.aktualisieren();
    EXPECT_EQ("2", p->leiste.zahl().getCaption());
    p->wirkt = false;
    h->key(gcn::Key::SPACE);
    h->frames(1);
    EXPECT_EQ(2, s.heiltraenke) << "a potion that cannot act now is not taken";
    p->wirkt = true;
    // Clicking the button drinks like Space does. Together with the following Space, the stock
    // drops 2 to 0; the third Space finds it empty and does not ask the game.
    zef_klick_auf(*h, p->leiste.knopf());
    h->frames(1);
    h->key(gcn::Key::SPACE);
    h->frames(1);
    h->key(gcn::Key::SPACE);
    h->frames(1);
    EXPECT_EQ(0, s.heiltraenke);
    EXPECT_EQ(3, p->traenke) << "the empty stock asks the game no more";
    EXPECT_EQ(2, p->leiste.benutzt());
    EXPECT_EQ("0", p->leiste.zahl().getCaption());
    EXPECT_FALSE(p->leiste.knopf().isEnabled());
    EXPECT_EQ(0, gzef_alle_spieler["Mia"].heiltraenke) << "drinking stores at once";
}

TEST_F(MinispielTest, EnterIsTheGamesAfterAClickOnAnyButton)
{
    // The click opens the rules and leaves the rules button focused; the test then checks that
    // Enter still reaches the game's enter().
    zef_klick_auf(*h, p->regeln);
    h->frames(2);
    ASSERT_EQ(1u, h->loop->dialogCount()) << "the click opened the rules";
    // With a dialog open, Enter goes to the dialog and not to the game.
    h->key(gcn::Key::ENTER);   // closes the rules
    h->frames(2);
    ASSERT_EQ(0u, h->loop->dialogCount());
    int vorher = p->enters;
    h->key(gcn::Key::ENTER);
    h->frames(1);
    EXPECT_EQ(vorher + 1, p->enters) << "the rules button did not keep Enter";
    EXPECT_EQ(0u, h->loop->dialogCount());
}

TEST_F(MinispielTest, F1OrAQuestionMarkOpensTheRules)
{
    // The rules caption must show its key, F1.
    EXPECT_NE(std::string::npos, p->regeln.getCaption().find("F1")) << "the key stands on the button";
    // Both keys must open exactly one dialog, and Enter must close it before the next key.
    for (int key : {static_cast<int>(gcn::Key::F1), static_cast<int>('?')}) {
        h->key(key);
        h->frames(2);
        ASSERT_EQ(1u, h->loop->dialogCount()) << key;
        h->key(gcn::Key::ENTER);
        h->frames(2);
        ASSERT_EQ(0u, h->loop->dialogCount());
    }
}

TEST_F(MinispielTest, TheCountdownRunsAndTheThreeWaysToEnd)
{
    // After the end, the default way back counts down from 5, one step per second.
    p->beenden(ergebnis(true, 0, AUSR_RUESTUNG, 0, 3, false));
    h->frames(1);
    EXPECT_EQ("5", p->countdown.getCaption());
    h->frames(40 * 2);
    EXPECT_EQ("3", p->countdown.getCaption());

    // a game that stays until its button returns
    ggfw_menu_handler.returnMenu();
    h->frames(2);
    ggfw_menu_handler.callMenu(ZEF_BURG);
    h->frames(2);
    auto* q = dynamic_cast<Probespiel*>(ggfw_menu_handler.instance(ZEF_BURG));
    ASSERT_NE(nullptr, q);
    q->endeArt(Probespiel::EndeBleibt);
    // EndeBleibt: even after ten seconds the game stays until its button returns.
    q->beenden(ergebnis(false, 0, AUSR_RUESTUNG, 0, 0, false));
    h->frames(40 * 10);
    EXPECT_EQ(ZEF_BURG, ggfw_menu_handler.currentId());

    // a game that ends with a dialog returns when it is closed
    q->endeArt(Probespiel::EndeDialogDannZurueck);
    // The dialog keeps the game current until Enter closes it; only then does the game return to
    // the main menu.
    q->dialog();
    h->frames(2);
    EXPECT_EQ(ZEF_BURG, ggfw_menu_handler.currentId());
    h->key(gcn::Key::ENTER);
    h->frames(3);
    EXPECT_EQ(ZEF_HAUPTMENUE, ggfw_menu_handler.currentId());
}

TEST_F(MinispielTest, RecordsWorldsAndGamesWithoutExperience)
{
    Spieler& s = gzef_aktueller_spieler;
    s.erfahrungs_punkte = 299;
    // The rope game gives no experience, so 299 points and level 1 stay. With erstes_stueck_melden
    // off, the first bracelet sets result 1 instead of 2. The record and the bracelet reach the
    // stored profile.
    ZefErgebnis seil;
    seil.gewonnen = true;
    seil.mit_erfahrung = false;
    seil.punkte = 40;
    seil.zaehler = ZAEHLER_ARMREIFEN;
    seil.zaehler_delta = 1;
    seil.erstes_stueck_melden = false;
    seil.rekord = REKORD_SEIL;
    seil.rekord_wert = 40;
    EXPECT_TRUE(zef_ergebnis_anwenden(seil));
    EXPECT_EQ(1, gzef_spiel_ergebnis) << "the first bracelet is no news for the map";
    EXPECT_EQ(299, s.erfahrungs_punkte);
    EXPECT_EQ(1, s.level);
    EXPECT_EQ(40, gzef_alle_spieler["Mia"].seil_rekord);
    EXPECT_EQ(1, gzef_alle_spieler["Mia"].armreifen);

    // the snake stores before the level-up: the file keeps the points that made it
    ZefErgebnis schlange;
    schlange.gewonnen = true;
    schlange.punkte = 1;
    // With speichern_vor_level, the file keeps level 1 with 299+1=300 points while the live player
    // moves to level 2; the pacified world and its timestamp are stored as well.
    schlange.speichern_vor_level = true;
    schlange.welt_befriedet = true;
    schlange.rekord = REKORD_SCHLANGE;
    schlange.rekord_wert = 12;
    zef_ergebnis_anwenden(schlange);
    EXPECT_EQ(2, s.level);
    EXPECT_EQ(1, gzef_alle_spieler["Mia"].level);
    EXPECT_EQ(300, gzef_alle_spieler["Mia"].erfahrungs_punkte);
    EXPECT_EQ(1, gzef_alle_spieler["Mia"].welten_befriedet);
    EXPECT_NE(0, gzef_alle_spieler["Mia"].befriedet_am);
    EXPECT_EQ(12, s.schlangen_rekord);

    // a bonus game leaves the encounter result alone and stores the second player under its name
    gzef_zweiter_spieler_wahl = true;
    spieler_anlegen("Noah");
    gzef_zweiter_spieler_wahl = false;
    ASSERT_EQ("Noah", gzef_zweiter_spieler.name);
    gzef_spiel_ergebnis = ERGEBNIS_ERSTES_STUECK;
    ZefErgebnis bubble;
    bubble.gewonnen = true;
    bubble.mit_erfahrung = false;
    bubble.ergebnis_setzen = false;
    bubble.rekord = REKORD_BUBBLE;
    bubble.rekord_wert = 2300;
    // The second argument stores the bonus record under the second player. With ergebnis_setzen
    // off, the earlier result is kept, and the current player gets no record.
    zef_ergebnis_anwenden(bubble, true);
    EXPECT_EQ(ERGEBNIS_ERSTES_STUECK, gzef_spiel_ergebnis);
    EXPECT_EQ(2300, gzef_alle_spieler["Noah"].bubble_rekord);
    EXPECT_EQ(0, gzef_alle_spieler["Mia"].bubble_rekord);
    EXPECT_EQ(0, s.bubble_rekord);
}

TEST(ZefZahlFeld, ReadsLikePercentD)
{
    ZefZahlFeld f;
    int z = 0;
    // Reads a leading integer like %d: "12a" gives 12 and keeps its text, and " -7" skips the
    // leading space.
    f.setText("12a");
    EXPECT_TRUE(f.lesen(z));
    EXPECT_EQ(12, z);
    EXPECT_EQ("12a", f.getText());
    f.setText(" -7");
    EXPECT_TRUE(f.lesen(z));
    EXPECT_EQ(-7, z);
    // Each input with no leading number fails, clears the field and makes wert() -1.
    for (const char* schlecht : {"", "a12", "-", " "}) {
        f.setText(schlecht);
        EXPECT_FALSE(f.lesen(z)) << schlecht;
        EXPECT_EQ("", f.getText()) << "cleared";
        EXPECT_EQ(-1, f.wert());
    }
}

// Every game of the table: F1 and ? open its rules dialog, with the table's title and
// text (one of them where the game has one per mode), after any greeting is closed.
class RegelnTest : public ZefScreenTest, public ::testing::WithParamInterface<ZefSpiel> {};

// Drops spaces and newlines so that text compares equal however the dialog wrapped it.
std::string ohne_umbruch(std::string text)
{
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; }), text.end());
    return text;
}

TEST_P(RegelnTest, F1AndQuestionMarkOpenTheRules)
{
    const ZefSpiel& spiel = GetParam();
    // Opens the table's game through the shared helper with 20 gold. At most three Enters close
    // any greeting before the keys are tried.
    ASSERT_NE(nullptr, spiel_oeffnen<ZefMiniSpiel>(*h, spiel.screen, 7, [](Spieler& s) { s.gold = 20; }));
    for (int n = 0; n < 3 && ggfw_game_loop->dialogCount() > 0; ++n) taste(gcn::Key::ENTER, 2);
    ASSERT_EQ(0u, ggfw_game_loop->dialogCount());
    for (int k : {int(gcn::Key::F1), int('?')}) {
        taste(k, 2);
        auto* d = dynamic_cast<GfwDialog*>(ggfw_game_loop->topDialog());
        ASSERT_NE(nullptr, d) << "key " << k;
        bool regeln = false;
        // A game may have regeln_texte consecutive rules texts starting at spiel.regeln (one per
        // mode); any one of them matching is enough.
        for (int i = 0; i < spiel.regeln_texte; ++i) regeln |= ohne_umbruch(d->getText()) == ohne_umbruch(zef_text(spiel.regeln + i));
        EXPECT_TRUE(regeln) << d->getText();
        // The title is checked only where the table gives one (nonzero).
        if (spiel.regeln_titel) {
            EXPECT_EQ(zef_text(spiel.regeln_titel), d->getWindow().getCaption());
        }
        taste(gcn::Key::ENTER, 2);
        EXPECT_EQ(0u, ggfw_game_loop->dialogCount());
    }
    // Closing the rules must leave the same game on screen.
    EXPECT_EQ(spiel.screen, screen());
}

// The first meeting of a profile with a game shows the rules by themselves, once, while
// the game's clock waits; the profile keeps it, so the next meeting starts as the game
// always starts (some greet every time with their rules).
TEST_P(RegelnTest, TheFirstMeetingShowsTheRulesOnceAndTheProfileKeepsIt)
{
    const ZefSpiel& spiel = GetParam();
    auto oeffnen = [&] {
        ggfw_menu_handler.callMenu(ZEF_HAUPTMENUE);
        h->frames(2);
        ggfw_menu_handler.callMenu(spiel.screen);
        h->frames(2);
        return dynamic_cast<ZefMiniSpiel*>(ggfw_menu_handler.instance(spiel.screen));
    };
    spiel_oeffnen<ZefMiniSpiel>(*h, spiel.screen, 7, [](Spieler& s) { s.gold = 20; });
    // gruss is the number of dialogs an ordinary opening shows, used later as the baseline.
    const size_t gruss = ggfw_game_loop->dialogCount();
    while (ggfw_game_loop->dialogCount() > 0) taste(gcn::Key::ENTER, 2);
    // Clearing the seen bits makes the next opening a first meeting.
    gzef_aktueller_spieler.regeln_gesehen = 0;
    ZefMiniSpiel* m = oeffnen();
    ASSERT_NE(nullptr, m);
    ASSERT_EQ(1u, ggfw_game_loop->dialogCount()) << "the rules, and only once";
    auto* d = dynamic_cast<GfwDialog*>(ggfw_game_loop->topDialog());
    ASSERT_NE(nullptr, d);
    // Only the first ten characters of the shown text are looked up in the first rules text, after
    // line breaks are removed.
    EXPECT_NE(std::string::npos, ohne_umbruch(zef_text(spiel.regeln)).find(ohne_umbruch(d->getText()).substr(0, 10)));
    // The stored profile gets the screen's bit, 1 << screen.
    EXPECT_EQ(1 << spiel.screen, zef_gespeichert("Tilda").regeln_gesehen);
    long vorher = m->jetzt();
    // Twenty seconds pass while the rules are open. Without a greeting, the game clock must have
    // moved less than one second, so the wait did not count.
    gfw_clock_advance_ms(20000);
    taste(gcn::Key::ENTER, 2);
    if (gruss == 0) {
        EXPECT_LT(m->jetzt() - vorher, 1000) << "reading the first rules takes none of the game's time";
    }
    while (ggfw_game_loop->dialogCount() > 0) taste(gcn::Key::ENTER, 2);
    // The second opening must show exactly the baseline dialogs.
    oeffnen();
    EXPECT_EQ(gruss, ggfw_game_loop->dialogCount()) << "the second meeting starts as the game always does";
}

// One instance per table entry, named by the entry's key.
INSTANTIATE_TEST_SUITE_P(JedesSpiel, RegelnTest, ::testing::ValuesIn(ZEF_SPIELE_TABELLE),
                         [](const ::testing::TestParamInfo<ZefSpiel>& info) { return std::string(info.param.key); });

}

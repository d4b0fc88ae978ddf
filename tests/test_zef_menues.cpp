// The main menu, the player selection and the credits, driven like a child would.
#include "gfw_dialog.h"
#include "gfw_ini.h"
#include "gfw_gameloop.h"
#include "gfw_msg.h"
#include "gui/gfw_focus.h"
#include "gui/gfw_font.h"
#include "gui/gfw_input.h"
#include "gfw_platform.h"
#include "gfw_settings.h"
#include "gfw_strings.h"
#include "zef_credits.h"
#include "zef_headless.h"
#include "zef_menu_main.h"
#include "zef_screens.h"
#include "zef_spieler.h"
#include "zef_spieler_menue.h"
#include "zef_test_basis.h"

#include <gtest/gtest.h>
#include <guichan/key.hpp>

namespace {

// Empties every global player structure, the retired players and the second-player choice
// included; it runs before and after each fixture test so that no profile leaks from one test into
// the next.
void reset_players()
{
    gzef_alle_spieler.clear();
    gzef_unsterbliche.clear();
    gzef_aktueller_spieler = Spieler();
    gzef_zweiter_spieler = Spieler();
    gzef_zweiter_spieler_wahl = false;
}

// Each test gets a fresh headless game that has already run two frames, and it is deleted again in
// TearDown.
class MenueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_players();
        h = new ZefHeadless(ZEF_RUN_DIR);
        h->frames(2);
    }
    void TearDown() override
    {
        delete h;
        reset_players();
    }
    // Yields nullptr when the menu with that id is not of type T.
    template <class T>
    T* screen(int id)
    {
        return dynamic_cast<T*>(ggfw_menu_handler.instance(id));
    }
    // Sends each byte as its own key press and lets two frames pass only after the whole string.
    void type(const std::string& s)
    {
        for (unsigned char c : s) h->key(c);
        h->frames(2);
    }
    void press(int key)
    {
        h->key(key);
        h->frames(2);
    }
    ZefHeadless* h = nullptr;
};

// Slots keep their places between calls: adding "f" at 40 replaces the earliest slot (10, slot 0)
// while 20 stays in slot 1. Dates 5 and 0 never get a slot while three later ones exist. After the
// map is emptied and only "x" at 7 is added, slot 0 holds 7 and slot 1 drops back to 0.
TEST(Befriedungen, LatestThreeReplaceTheEarliest)
{
    std::map<std::string, Spieler> alle;
    auto add = [&](const char* n, int d) {
        Spieler s;
        s.name = n;
        s.befriedet_am = d;
        alle[n] = s;
    };
    add("a", 10);
    add("b", 20);
    add("c", 30);
    add("d", 5);
    add("e", 0);
    BefriedungsPlatz p[3];
    befriedungen_waehlen(alle, p);
    EXPECT_EQ(10, p[0].datum);
    EXPECT_EQ(20, p[1].datum);
    EXPECT_EQ(30, p[2].datum);
    add("f", 40);
    befriedungen_waehlen(alle, p);
    EXPECT_EQ("f", p[0].name);
    EXPECT_EQ(20, p[1].datum);
    alle.clear();
    add("x", 7);
    befriedungen_waehlen(alle, p);
    EXPECT_EQ(7, p[0].datum);
    EXPECT_EQ(0, p[1].datum);
}

TEST_F(MenueTest, MainMenuWithoutPlayer)
{
    auto* m = screen<HauptMenue>(ZEF_HAUPTMENUE);
    ASSERT_NE(nullptr, m);
    EXPECT_FALSE(m->spielenKnopf().isEnabled());
    // Without a player, 'i' does not leave the main menu.
    press('i');
    EXPECT_EQ(ZEF_HAUPTMENUE, ggfw_menu_handler.currentId());
    press(gcn::Key::ENTER);
    EXPECT_EQ(ZEF_SPIELERMENUE, ggfw_menu_handler.currentId());
}

TEST_F(MenueTest, EscapeOnTheMainMenuEndsTheGame)
{
    h->key(gcn::Key::ESCAPE);
    h->frame();
    // A false result from step() means the game loop ends.
    EXPECT_FALSE(h->loop->step());
}

TEST_F(MenueTest, NewPlayerByTypingIsStoredAndChosen)
{
    press(gcn::Key::ENTER);   // no player yet: Enter opens the selection
    auto* s = screen<SpielerMenue>(ZEF_SPIELERMENUE);
    ASSERT_NE(nullptr, s);
    s->knopf("neu").pressIfEnabled();
    h->frames(2);
    // Mode 1 is the name entry that "neu" opens; after a valid name and Enter the menu is in mode
    // 4.
    EXPECT_EQ(1, s->getModus());
    type("J\xc3\xbcrgen");   // the headless keyboard sends bytes; the field keeps UTF-8 either way
    EXPECT_TRUE(s->knopf("ok").isEnabled());
    press(gcn::Key::ENTER);
    EXPECT_EQ(4, s->getModus());
    EXPECT_EQ(1u, gzef_alle_spieler.size());
    GfwIniFile user;
    // The chosen name is kept in two files: the user ini under [aktuell] spieler, and the shared
    // player file as a section.
    user.load(ggfw_settings.user_ini_path());
    EXPECT_EQ(gzef_aktueller_spieler.name, user.get_string("aktuell", "spieler", ""));
    GfwIniFile players;
    players.load(ggfw_settings.all_users_root + "zef_spieler.ini");
    EXPECT_TRUE(players.has_section(gzef_aktueller_spieler.name));
}

// The letters of the Latin, Greek and Cyrillic alphabets, and every code that the GUI
// library also uses for a special key (1000 to 1042).
std::vector<uint32_t> alle_buchstaben()
{
    // The ranges leave out the Latin-1 signs × and ÷ and the Greek and Cyrillic codes that are not
    // letters.
    std::vector<uint32_t> b;
    auto bereich = [&b](uint32_t von, uint32_t bis) {
        for (uint32_t c = von; c <= bis; ++c) b.push_back(c);
    };
    bereich('A', 'Z');
    bereich('a', 'z');
    bereich(0xc0, 0xd6);
    bereich(0xd8, 0xf6);
    bereich(0xf8, 0x24f);
    b.push_back(0x386);
    bereich(0x388, 0x38a);
    b.push_back(0x38c);
    bereich(0x38e, 0x3a1);
    bereich(0x3a3, 0x3ce);
    bereich(0x400, 0x481);
    bereich(0x48a, 0x52f);
    bereich(1000, 1042);
    return b;
}

TEST_F(MenueTest, EveryLetterTypedOnTheKeyboardReachesTheNameField)
{
    press(gcn::Key::ENTER);
    auto* s = screen<SpielerMenue>(ZEF_SPIELERMENUE);
    ASSERT_NE(nullptr, s);
    s->knopf("neu").pressIfEnabled();
    h->frames(2);
    ASSERT_EQ(1, s->getModus());

    // the real keyboard path: Allegro's key buffer read by the game's input object
    static auto keine_taste = []() { return 0; };
    // Hooks that always answer 0 keep the Allegro keyboard functions from reading a real device
    // while keypresses are simulated.
    install_keyboard_hooks(keine_taste, keine_taste);
    gcn::AllegroInputRepeat tastatur;
    // Swaps the headless input for the Allegro repeat input, so keys go through the game's own
    // key-buffer path.
    h->loop->screenGui()->setInput(&tastatur);
    // One simulated keypress with the given character and scancode, then one frame so the GUI
    // handles it.
    auto tippen = [&](uint32_t c, int scancode) {
        simulate_ukeypress(static_cast<int>(c), scancode);
        h->frame();
    };
    const std::vector<uint32_t> buchstaben = alle_buchstaben();
    std::string getippt, erwartet;
    for (size_t i = 0; i < buchstaben.size(); ++i) {
        // Every character is sent with the scancode of A, so only the character code decides what
        // the field receives.
        tippen(buchstaben[i], KEY_A);
        erwartet += gfw_utf8_encode(buchstaben[i]);
        // the field holds 128 bytes: look at it and empty it in between
        if (erwartet.size() > 100 || i + 1 == buchstaben.size()) {
            getippt += s->namensFeld().getText();
            EXPECT_EQ(erwartet, s->namensFeld().getText()) << "up to U+" << std::hex << buchstaben[i];
            // The field and its caret are reset together, so the next batch starts at position 0.
            s->namensFeld().setText("");
            s->namensFeld().setCaretPosition(0);
            erwartet.clear();
        }
    }
    EXPECT_EQ(ZEF_SPIELERMENUE, ggfw_menu_handler.currentId());
    // No key may have been taken as the screenshot key; that would leave an entry in the message
    // history.
    EXPECT_TRUE(ggfw_msg.history.empty()) << "a letter was taken for Print Screen";

    // a name from those letters becomes a profile
    for (uint32_t c : {0x411u, 0x43eu, 0x440u, 0x438u, 0x441u}) tippen(c, KEY_B);
    // Character 13 with the Enter scancode confirms the name.
    tippen(13, KEY_ENTER);
    h->frames(2);
    // The headless input comes back and the Allegro keyboard is removed before the checks, so a
    // failing check leaves no hooks behind.
    h->loop->screenGui()->setInput(&h->display->input());
    remove_keyboard();
    // The five code points U+0411, U+043E, U+0440, U+0438, U+0441 in UTF-8.
    EXPECT_EQ("\xd0\x91\xd0\xbe\xd1\x80\xd0\xb8\xd1\x81", gzef_aktueller_spieler.name);   // Boris
    EXPECT_EQ(1u, gzef_alle_spieler.count(gzef_aktueller_spieler.name));
}

TEST_F(MenueTest, AStoreThatFailsIsToldOnceAndTheGameGoesOn)
{
    spieler_anlegen("Anna");
    h->frames(2);
    const std::string datei = ggfw_settings.all_users_root + "zef_spieler.ini";
    std::string vorher;
    gfw_read_file(datei, vorher);
    // A hundred extra players make the player file large enough for the store to fail while
    // ZefVollePlatte is in scope.
    for (int i = 0; i < 100; ++i) gzef_alle_spieler["Kind" + std::to_string(i)].name = "Kind" + std::to_string(i);

    {
        // The failure lasts only as long as this object lives; leaving the block lets stores
        // succeed again.
        ZefVollePlatte voll;   // the file grows past what may be written
        gzef_aktueller_spieler.gold = 3;
        spieler_speichern();
        h->frames(2);
        auto* d = dynamic_cast<GfwDialog*>(ggfw_game_loop->topDialog());
        ASSERT_NE(nullptr, d) << "the failed store went unnoticed";
        EXPECT_EQ(ggfw_string_mgr.getString(TXT_STORE_FAILED_TITLE), d->getWindow().getCaption());
        press(gcn::Key::ENTER);
        EXPECT_EQ(0u, ggfw_game_loop->dialogCount());
        // A second failure in a row must not open another dialog.
        spieler_speichern();   // still failing: told once is enough
        h->frames(2);
        EXPECT_EQ(0u, ggfw_game_loop->dialogCount());
    }
    std::string danach;
    gfw_read_file(datei, danach);
    // The failed stores must leave the file as it was before.
    EXPECT_EQ(vorher, danach);   // nothing already stored is lost
    EXPECT_EQ(ZEF_HAUPTMENUE, ggfw_menu_handler.currentId());   // and the game goes on

    // stored again, then failing again: told again
    spieler_speichern();
    // The successful store marks the file as current again, which rearms the dialog for the next
    // failure.
    EXPECT_TRUE(zef_spieler_datei_aktuell());
    {
        ZefVollePlatte voll;
        spieler_speichern();
    }
    h->frames(2);
    EXPECT_EQ(1u, ggfw_game_loop->dialogCount());
}

TEST_F(MenueTest, UsedRetiredAndBrokenNamesAreRefused)
{
    spieler_anlegen("Anna");
    Unsterblicher u;
    u.name = "Ben";
    u.level = 3;
    gzef_unsterbliche["Ben"] = u;
    unsterbliche_speichern();
    ggfw_menu_handler.callMenu(ZEF_SPIELERMENUE);
    h->frames(2);
    auto* s = screen<SpielerMenue>(ZEF_SPIELERMENUE);
    // An existing name, a retired name, brackets, a leading space and a leading '#' are each
    // refused with exactly one dialog, and the menu returns to mode 0.
    for (const char* name : {"Anna", "Ben", "[x]", " Lea", "#1"}) {
        s->knopf("neu").pressIfEnabled();
        h->frames(1);
        s->namensFeld().setText(name);
        h->frames(1);
        press(gcn::Key::ENTER);
        ASSERT_EQ(1u, ggfw_game_loop->dialogCount()) << name;
        EXPECT_EQ(0, s->getModus());
        press(gcn::Key::ENTER);   // close the dialog
        EXPECT_EQ(0u, ggfw_game_loop->dialogCount());
    }
    EXPECT_EQ(1u, gzef_alle_spieler.size());
    EXPECT_EQ("Anna", gzef_aktueller_spieler.name);
}

TEST(SpielerListe, EachLanguageLabelsTheListInItsOwnWords)
{
    const std::pair<const char*, const char*> erwartet[] = {{"de", "Anna  Level: 3  Welten befriedet: 2"},
                                                            {"fr", "Anna  Niveau : 3  Mondes libérés : 2"}};
    for (const auto& e : erwartet) {
        reset_players();
        ZefHeadless h(ZEF_RUN_DIR, e.first);
        spieler_anlegen("Anna");
        gzef_alle_spieler["Anna"].level = 3;
        gzef_alle_spieler["Anna"].welten_befriedet = 2;
        // The first list entry is built in the headless game's language, from the level and the
        // number of freed worlds.
        EXPECT_EQ(e.second, SpielerList().getElementAt(0));
    }
    reset_players();
}

TEST_F(MenueTest, ASecondClickOnTheSameSpotAfterAScreenChangeNeedsNoMouseMove)
{
    // "Choose player" stands at the same place on the main menu and on the player screen
    spieler_anlegen("Anna");
    // The click at (25, 75) opens the player screen; its own button at the same spot must then
    // react to a press and release without any mouse move in between.
    h->click(25, 75);
    h->frames(2);
    auto* s = screen<SpielerMenue>(ZEF_SPIELERMENUE);
    ASSERT_NE(nullptr, s);
    ASSERT_NE(2, s->getModus());
    h->display->input().pushMouse(25, 75, gcn::MouseInput::LEFT, gcn::MouseInput::PRESSED);
    h->display->input().pushMouse(25, 75, gcn::MouseInput::LEFT, gcn::MouseInput::RELEASED);
    h->frames(2);
    EXPECT_EQ(2, s->getModus());
}

TEST_F(MenueTest, ChooseDeleteAndCancel)
{
    spieler_anlegen("Anna");
    spieler_anlegen("Bert");
    gzef_aktueller_spieler = Spieler();
    aktuellen_namen_speichern();
    ggfw_menu_handler.callMenu(ZEF_SPIELERMENUE);
    h->frames(2);
    auto* s = screen<SpielerMenue>(ZEF_SPIELERMENUE);
    // the label speaks the child's language; the German list keeps "Welten befriedet"
    EXPECT_EQ("Anna  Level: 1  Worlds freed: 0", SpielerList().getElementAt(0));
    // An index past the last profile yields "notfound".
    EXPECT_EQ("notfound", SpielerList().getElementAt(2));
    s->knopf("auswaehlen").pressIfEnabled();
    h->frames(1);
    // After "auswaehlen", marking a row in the list chooses that profile at once.
    s->liste().setSelected(1);
    h->frames(1);
    EXPECT_EQ("Bert", gzef_aktueller_spieler.name);
    EXPECT_EQ(4, s->getModus());

    s->knopf("loeschen").pressIfEnabled();
    h->frames(1);
    s->liste().setSelected(0);
    h->frames(1);
    ASSERT_EQ(1u, ggfw_game_loop->dialogCount());
    // Escape cancels the delete dialog: both profiles stay, and the current player stays empty as
    // it was.
    press(gcn::Key::ESCAPE);   // cancel: Anna stays, nobody is chosen
    EXPECT_EQ(2u, gzef_alle_spieler.size());
    EXPECT_EQ("", gzef_aktueller_spieler.name);
    EXPECT_FALSE(s->knopf("ok").isEnabled());

    s->knopf("loeschen").pressIfEnabled();
    h->frames(1);
    s->liste().setSelected(0);
    h->frames(1);
    press(gcn::Key::ENTER);
    EXPECT_EQ(1u, gzef_alle_spieler.size());
    EXPECT_EQ(0u, gzef_alle_spieler.count("Anna"));
}

TEST_F(MenueTest, RetireOnlyWithAllGoldAndGoldFigureStaysPut)
{
    spieler_anlegen("Gold");
    // Four pieces at 30 without gloves are not enough; the retire button appears only once the
    // gloves reach 30 too.
    gzef_aktueller_spieler.ruestung = gzef_aktueller_spieler.helm = gzef_aktueller_spieler.schwert = 30;
    gzef_aktueller_spieler.schuhe = 30;
    spieler_speichern();
    ggfw_menu_handler.callMenu(ZEF_SPIELERMENUE);
    h->frames(2);
    auto* s = screen<SpielerMenue>(ZEF_SPIELERMENUE);
    EXPECT_FALSE(s->knopf("unsterblich").isVisible());
    gzef_aktueller_spieler.handschuhe = 30;
    spieler_speichern();
    h->frames(1);
    EXPECT_TRUE(s->knopf("unsterblich").isVisible());

    press(gcn::Key::ESCAPE);   // back to a new main menu
    auto* m = screen<HauptMenue>(ZEF_HAUPTMENUE);
    ASSERT_NE(nullptr, m);
    EXPECT_TRUE(m->goldFigur().isVisible());
    int x = m->goldFigur().getX();
    // Going to the credits and back three times must return the same main menu object, with the
    // gold figure at the same x.
    for (int i = 0; i < 3; ++i) {
        ggfw_menu_handler.callMenu(ZEF_CREDITS);
        h->frames(2);
        press(gcn::Key::ESCAPE);
        EXPECT_EQ(m, screen<HauptMenue>(ZEF_HAUPTMENUE));   // the same main menu, refreshed
    }
    EXPECT_EQ(x, m->goldFigur().getX());

    ggfw_menu_handler.callMenu(ZEF_SPIELERMENUE);
    h->frames(2);
    s = screen<SpielerMenue>(ZEF_SPIELERMENUE);
    s->knopf("unsterblich").pressIfEnabled();
    h->frames(1);
    // Confirming moves the player into the retired list, removes the profile and leaves no current
    // player.
    press(gcn::Key::ENTER);
    EXPECT_EQ(1u, gzef_unsterbliche.count("Gold"));
    EXPECT_EQ(0u, gzef_alle_spieler.count("Gold"));
    EXPECT_EQ("", gzef_aktueller_spieler.name);
}

TEST_F(MenueTest, SecondPlayerMustDiffer)
{
    spieler_anlegen("Anna");
    spieler_anlegen("Bert");
    spieler_anlegen("Anna2");
    gzef_aktueller_spieler = gzef_alle_spieler["Anna"];
    ggfw_menu_handler.callMenu(ZEF_CREDITS);   // stands for the calling bubble game
    h->frames(2);
    // With the second-player choice set, the delete button is hidden and the first player cannot
    // be picked.
    gzef_zweiter_spieler_wahl = true;
    ggfw_menu_handler.callMenu(ZEF_SPIELERMENUE);
    h->frames(2);
    auto* s = screen<SpielerMenue>(ZEF_SPIELERMENUE);
    EXPECT_FALSE(s->knopf("loeschen").isVisible());
    s->knopf("auswaehlen").pressIfEnabled();
    h->frames(1);
    s->liste().setSelected(0);   // Anna, the first player
    h->frames(1);
    press(gcn::Key::ENTER);
    // Picking the first player again shows the hint and stays on the player screen.
    EXPECT_TRUE(s->hinweis().isVisible());
    EXPECT_EQ(ZEF_SPIELERMENUE, ggfw_menu_handler.currentId());
    s->knopf("auswaehlen").pressIfEnabled();
    h->frames(1);
    s->liste().setSelected(2);   // Bert
    h->frames(1);
    press(gcn::Key::ENTER);
    EXPECT_EQ("Bert", gzef_zweiter_spieler.name);
    EXPECT_EQ("Anna", gzef_aktueller_spieler.name);
    EXPECT_FALSE(gzef_zweiter_spieler_wahl);
    // A valid second player clears the flag and returns to the calling screen, here the credits.
    EXPECT_EQ(ZEF_CREDITS, ggfw_menu_handler.currentId());
}

TEST_F(MenueTest, CreditsListsAndReturn)
{
    ggfw_menu_handler.callMenu(ZEF_CREDITS);
    h->frames(2);
    auto* c = screen<CreditsMenue>(ZEF_CREDITS);
    ASSERT_NE(nullptr, c);
    gcn::ListModel* t = c->uebersetzerListe().getListModel();
    // Row 0 starts selected; index 4 lies past the last of the four rows.
    EXPECT_EQ(0, c->uebersetzerListe().getSelected());
    ASSERT_EQ(4, t->getNumberOfElements());
    EXPECT_EQ("Deutsch  (de)", t->getElementAt(1));
    EXPECT_EQ("English  (en)", t->getElementAt(2));
    EXPECT_EQ("notfound", t->getElementAt(4));
    EXPECT_EQ(7, c->mitwirkendeListe().getListModel()->getNumberOfElements());
    press(gcn::Key::ENTER);
    EXPECT_EQ(ZEF_HAUPTMENUE, ggfw_menu_handler.currentId());
}


// The ring round the focused widget is drawn on the screen, bright inside, dark outside.
bool ring_um(ZefHeadless& h, const gcn::Widget& w)
{
    // Takes the widget's rectangle on the screen and reads pixels from the bitmap shown last.
    gcn::Rectangle r = gfw_screen_rect(&w);
    BITMAP* b = h.display->getShown();
    int tiefe = bitmap_color_depth(b);
    auto farbe = [&](int x, int y) {
        int c = getpixel(b, x, y);
        return gcn::Color(getr_depth(tiefe, c), getg_depth(tiefe, c), getb_depth(tiefe, c), 255);
    };
    auto gleich = [](gcn::Color a, gcn::Color c) { return a.r == c.r && a.g == c.g && a.b == c.b; };
    int mx = r.x + r.width / 2;
    // Checks the middle column: light 3 px above the top, dark 5 px above, light 2 px below the
    // bottom edge.
    return gleich(farbe(mx, r.y - 3), GFW_RING_LIGHT) && gleich(farbe(mx, r.y - 5), GFW_RING_DARK) &&
           gleich(farbe(mx, r.y + r.height + 2), GFW_RING_LIGHT);
}

TEST_F(MenueTest, KeysAloneMakeANewPlayerAndStartPlayingWithTheFocusInSight)
{
    auto* haupt = screen<HauptMenue>(ZEF_HAUPTMENUE);
    ASSERT_NE(nullptr, haupt);
    h->frames(1);
    EXPECT_TRUE(ring_um(*h, *haupt->initialFocus())) << "the ring shows what Enter does";
    press(gcn::Key::ENTER);
    ASSERT_EQ(ZEF_SPIELERMENUE, ggfw_menu_handler.currentId());
    auto* m = screen<SpielerMenue>(ZEF_SPIELERMENUE);
    // no profile yet: New is where the focus starts; with profiles the arrows walk to it
    EXPECT_TRUE(m->knopf("neu").isFocused());
    // With no profile, New starts with the focus; Up reaches "auswaehlen" and Down goes back.
    press(gcn::Key::UP);
    EXPECT_TRUE(m->knopf("auswaehlen").isFocused());
    press(gcn::Key::DOWN);
    EXPECT_TRUE(m->knopf("neu").isFocused());
    EXPECT_TRUE(ring_um(*h, m->knopf("neu")));
    press(gcn::Key::ENTER);
    EXPECT_TRUE(m->namensFeld().isFocused());
    type("Ida");
    press(gcn::Key::ENTER);
    EXPECT_EQ("Ida", gzef_aktueller_spieler.name);
    // Enter on the main menu after choosing a player starts the game screen.
    press(gcn::Key::ENTER);
    EXPECT_EQ(ZEF_START, ggfw_menu_handler.currentId());
}

TEST_F(MenueTest, TheArrowsMarkAProfileInTheListAndEnterChoosesIt)
{
    for (const char* n : {"Anna", "Ben", "Cem"}) spieler_anlegen(n);
    gzef_aktueller_spieler = Spieler();
    ggfw_menu_handler.callMenu(ZEF_SPIELERMENUE);
    h->frames(2);
    auto* m = screen<SpielerMenue>(ZEF_SPIELERMENUE);
    EXPECT_TRUE(m->knopf("auswaehlen").isFocused());
    press(gcn::Key::ENTER);
    ASSERT_TRUE(m->liste().isFocused());
    // Two Down presses mark index 1; marking alone does not choose, Enter does.
    press(gcn::Key::DOWN);
    press(gcn::Key::DOWN);
    EXPECT_EQ(1, m->liste().getSelected());
    EXPECT_TRUE(gzef_aktueller_spieler.name.empty()) << "marking is not choosing";
    press(gcn::Key::ENTER);
    EXPECT_EQ("Ben", gzef_aktueller_spieler.name);
    EXPECT_EQ(4, m->getModus());
}

TEST_F(MenueTest, InADialogTheArrowsReachTheSecondButton)
{
    for (const char* n : {"Anna", "Ben"}) spieler_anlegen(n);
    ggfw_menu_handler.callMenu(ZEF_SPIELERMENUE);
    h->frames(2);
    auto* m = screen<SpielerMenue>(ZEF_SPIELERMENUE);
    m->knopf("loeschen").pressIfEnabled();
    h->frames(2);
    m->liste().setSelected(0);
    h->frames(2);
    auto* d = dynamic_cast<GfwDialogBase*>(ggfw_game_loop->topDialog());
    ASSERT_NE(nullptr, d);
    // The delete dialog opens with its first button focused and ringed; Right moves the focus to
    // the second, which cancels.
    EXPECT_TRUE(d->button1().isFocused());
    EXPECT_TRUE(ring_um(*h, d->button1()));
    press(gcn::Key::RIGHT);
    EXPECT_TRUE(d->button2().isFocused());
    press(gcn::Key::ENTER);
    EXPECT_EQ(0u, ggfw_game_loop->dialogCount());
    EXPECT_EQ(2u, gzef_alle_spieler.size()) << "the second button keeps the profile";
}

}

// The inventory: pieces and their gold forms, the shop, the bonus games, the
// top-three lists and the test tools of debug mode.
#include "gfw_dialog.h"
#include "zef_bubble.h"
#include "gfw_random.h"
#include "gfw_settings.h"
#include "gfw_strings.h"
#include "zef_inventar.h"
#include "zef_screens.h"
#include "zef_test_basis.h"
#include "zef_texte.h"

#include <guichan/key.hpp>

#include <cstdio>
#include <random>

namespace {

// Builds a profile with only the name and the three game records set. The bubble and rope records
// default to zero, so the jewel tests pass a single value.
Spieler profil(const std::string& name, int juwel, int bubble = 0, int seil = 0)
{
    Spieler s;
    s.name = name;
    s.juwel_rekord = juwel;
    s.bubble_rekord = bubble;
    s.seil_rekord = seil;
    return s;
}

// Copies the three entries of one top-three row into name/value pairs, so a whole row is checked
// with one EXPECT_EQ. The table is indexed as t(place, row), and place 0 is the best.
std::vector<std::pair<std::string, int>> reihe(const Feld2D<TopDreiEintrag>& t, int zeile)
{
    std::vector<std::pair<std::string, int>> r;
    for (int i = 0; i < 3; ++i) r.push_back({t(i, zeile).name, t(i, zeile).wert});
    return r;
}

using Reihe = std::vector<std::pair<std::string, int>>;

}

// The map iterates a, b, c, d in key order. a, b and c fill the three places. d ties the smallest
// value, b's 5, and replaces it, so the row reads a 10, c 10, d 5.
TEST(InventarTopDrei, EqualValueReplacesTheSmallestAndRowsAreSortedBestFirst)
{
    std::map<std::string, Spieler> alle;
    alle["a"] = profil("a", 10);
    alle["b"] = profil("b", 5);
    alle["c"] = profil("c", 10);
    alle["d"] = profil("d", 5);
    Feld2D<TopDreiEintrag> t(3, 3);
    top_drei_waehlen(alle, &Spieler::juwel_rekord, t, TOP_JUWEL);
    EXPECT_EQ((Reihe{{"a", 10}, {"c", 10}, {"d", 5}}), reihe(t, TOP_JUWEL));

    // a smaller later value stays out, a larger one takes the first of two smallest
    alle["e"] = profil("e", 4);
    alle["f"] = profil("f", 12);
    // Traced in order: a, b and c fill the places and d replaces b. e's 4 is below every entry,
    // and f's 12 replaces d, the only 5 left. Sorted, that gives f, a, c.
    top_drei_waehlen(alle, &Spieler::juwel_rekord, t, TOP_JUWEL);
    EXPECT_EQ((Reihe{{"f", 12}, {"a", 10}, {"c", 10}}), reihe(t, TOP_JUWEL));
}

// Records of zero or below never get a place. Each call rewrites only the row it is given, so the
// rope record of 7 shows in the rope row alone.
TEST(InventarTopDrei, ZeroRecordsStayOutAndRowsAreIndependent)
{
    std::map<std::string, Spieler> alle;
    alle["Null"] = profil("Null", 0, 0, 0);
    alle["Minus"] = profil("Minus", -3, 0, 0);
    alle["Seil"] = profil("Seil", 0, 0, 7);
    Feld2D<TopDreiEintrag> t(3, 3);
    t(0, TOP_JUWEL) = {"alt", 99};   // an earlier press must not linger
    top_drei_waehlen(alle, &Spieler::juwel_rekord, t, TOP_JUWEL);
    top_drei_waehlen(alle, &Spieler::bubble_rekord, t, TOP_BUBBLE);
    top_drei_waehlen(alle, &Spieler::seil_rekord, t, TOP_SEIL);
    // The jewel row is cleared although no entry qualified, so the old 99 does not survive the new
    // choice.
    EXPECT_EQ((Reihe{{"", 0}, {"", 0}, {"", 0}}), reihe(t, TOP_JUWEL));
    EXPECT_EQ((Reihe{{"", 0}, {"", 0}, {"", 0}}), reihe(t, TOP_BUBBLE));
    EXPECT_EQ((Reihe{{"Seil", 7}, {"", 0}, {"", 0}}), reihe(t, TOP_SEIL));
}

// Surrounding spaces and a leading minus are accepted. Anything else besides digits, an empty
// text, or a value outside the limits makes the read fail.
TEST(InventarZahl, OnlyAWholeNumberInRangeIsRead)
{
    long long w = -1;
    EXPECT_TRUE(zef_zahl_lesen(" 42 ", 0, 100, w));
    EXPECT_EQ(42, w);
    EXPECT_TRUE(zef_zahl_lesen("-7", -10, 10, w));
    EXPECT_EQ(-7, w);
    // The last entry is past the range of long long, so an overflow has to fail rather than wrap
    // into some value.
    for (const char* falsch : {"", "   ", "-", "12a", "a12", "1 2", "4.5", "0x10", "99999999999999999999999"})
        EXPECT_FALSE(zef_zahl_lesen(falsch, -1000000, 1000000, w)) << falsch;
    EXPECT_FALSE(zef_zahl_lesen("101", 0, 100, w));
    EXPECT_FALSE(zef_zahl_lesen("-1", 0, 100, w));
}

// Adds helpers to the screen test base: open the inventory, force a refresh from the player, reach
// the top dialog and reread the saved profile.
class InventarTest : public ZefScreenTest {
protected:
    void TearDown() override
    {
        // Puts the debug level back to zero so that a test-bar test cannot leave its buttons
        // visible for the next test.
        ggfw_settings.debug_enable = 0;
        ZefScreenTest::TearDown();
    }
    // Two frames let the screen switch finish before the check and before the instance is fetched.
    InventarMenue* oeffnen()
    {
        ggfw_menu_handler.callMenu(ZEF_INVENTAR);
        h->frames(2);
        EXPECT_EQ(ZEF_INVENTAR, screen());
        return instanz<InventarMenue>(ZEF_INVENTAR);
    }
    // Back on top: the screen refreshes from the player.
    void auffrischen()
    {
        // Calling any other screen and returning puts the inventory on top again. Two frames after
        // each step let both switches complete.
        ggfw_menu_handler.callMenu(ZEF_CREDITS);
        h->frames(2);
        ggfw_menu_handler.returnMenu();
        h->frames(2);
    }
    // Gives null when there is no top dialog or it is not a GfwDialog, so callers ASSERT on it
    // before use.
    GfwDialog* dialog() { return dynamic_cast<GfwDialog*>(ggfw_game_loop->topDialog()); }
    // The stored profile, read back from the file.
    Spieler gespeichert()
    {
        std::string name = gzef_aktueller_spieler.name;
        // Emptying the map makes the returned profile come from what spieler_laden reads, not from
        // memory.
        gzef_alle_spieler.clear();
        zef_spieler_dateien_vergessen();   // the file itself, not what this run knows of it
        spieler_laden();
        // operator[] inserts a default Spieler if the name was not in the file, so a missing save
        // shows up as zeros.
        return gzef_alle_spieler[name];
    }
};

// At zero the overlays and counters are hidden. Below 30 the plain overlay shows with a counter.
// At 30, five pieces switch to their gold form and lose the counter.
TEST_F(InventarTest, GoldFormsStartAtThirtyAndHideTheCounter)
{
    spieler_anlegen("Tilda");
    InventarMenue* m = oeffnen();
    ASSERT_NE(nullptr, m);
    for (int t = 0; t < InventarMenue::TEILE; ++t) {
        EXPECT_FALSE(m->overlay(t).isVisible()) << t;
        EXPECT_FALSE(m->zaehler(t).isVisible()) << t;
    }

    Spieler& s = gzef_aktueller_spieler;
    // 29 is one short of the gold form, so every piece shows plain and counted.
    s.helm = s.schuhe = s.handschuhe = s.schwert = s.ruestung = s.beinschienen = 29;
    auffrischen();
    for (int t = 0; t < InventarMenue::TEILE; ++t) {
        EXPECT_TRUE(m->overlay(t).isVisible()) << t;
        EXPECT_FALSE(m->overlayIstGold(t)) << t;
        EXPECT_TRUE(m->zaehler(t).isVisible()) << t;
    }
    // The padding differs by piece: the helmet caption is five characters wide and the sword
    // caption four.
    EXPECT_EQ("   29", m->zaehler(InventarMenue::HELM).getCaption());
    EXPECT_EQ("  29", m->zaehler(InventarMenue::SCHWERT).getCaption());
    // every counter sits beside the figure, never on it, and no two badges touch
    gcn::Rectangle figur(80, 100, 180, 300);
    for (int t = 0; t < InventarMenue::TEILE; ++t) {
        gcn::Rectangle z = m->zaehler(t).getDimension();
        EXPECT_FALSE(z.isIntersecting(figur)) << t;
        // Starting u at t + 1 checks each pair of counters once.
        for (int u = t + 1; u < InventarMenue::TEILE; ++u) EXPECT_FALSE(z.isIntersecting(m->zaehler(u).getDimension())) << t << " " << u;
    }

    s.helm = s.schuhe = s.handschuhe = s.schwert = s.ruestung = s.beinschienen = 30;
    auffrischen();
    for (int t : {InventarMenue::HELM, InventarMenue::SCHUHE, InventarMenue::HANDSCHUHE, InventarMenue::SCHWERT,
                  InventarMenue::RUESTUNG}) {
        EXPECT_TRUE(m->overlayIstGold(t)) << t;
        EXPECT_FALSE(m->zaehler(t).isVisible()) << t;
    }
    // the greaves have no gold form and keep counting
    EXPECT_FALSE(m->overlayIstGold(InventarMenue::BEINSCHIENEN));
    EXPECT_EQ("  30", m->zaehler(InventarMenue::BEINSCHIENEN).getCaption());
    EXPECT_TRUE(m->zaehler(InventarMenue::BEINSCHIENEN).isVisible());

    // a counter spoilt in the file shows nothing rather than a negative piece
    s.helm = -4;
    auffrischen();
    // With a negative count the overlay hides as well, just as it does at zero.
    EXPECT_FALSE(m->overlay(InventarMenue::HELM).isVisible());
    EXPECT_FALSE(m->zaehler(InventarMenue::HELM).isVisible());
}

TEST_F(InventarTest, AmuletTurnsGoldAtSixtySixAndMedalsFollowTheQuestBits)
{
    spieler_anlegen("Tilda");
    gzef_aktueller_spieler.amulette = 65;
    // Bits 1 and 6 are set, so of the seven medals only medals 1 and 6 may show.
    gzef_aktueller_spieler.erledigte_quests = (1 << 1) | (1 << 6);
    InventarMenue* m = oeffnen();
    EXPECT_FALSE(m->amulettIstGold());
    EXPECT_EQ("   65", m->wertLabel(InventarMenue::Z_AMULETT).getCaption());
    for (int q = 0; q < 7; ++q) EXPECT_EQ(q == 1 || q == 6, m->orden(q).isVisible()) << q;

    gzef_aktueller_spieler.amulette = 66;
    // 0x7f sets the lowest seven bits, one per medal, so all of them show.
    gzef_aktueller_spieler.erledigte_quests = 0x7f;
    auffrischen();
    EXPECT_TRUE(m->amulettIstGold());
    for (int q = 0; q < 7; ++q) EXPECT_TRUE(m->orden(q).isVisible()) << q;
}

TEST_F(InventarTest, SellingTakesTwoPotionsForOneGoldAndStores)
{
    spieler_anlegen("Tilda");
    gzef_aktueller_spieler.heiltraenke = 3;
    gzef_aktueller_spieler.verzoegertraenke = 1;
    InventarMenue* m = oeffnen();
    // Selling needs at least two potions of a kind: three healing potions allow it, and a single
    // delay potion does not.
    EXPECT_TRUE(m->knopf("heil_verkaufen").isEnabled());
    EXPECT_FALSE(m->knopf("verz_verkaufen").isEnabled());
    // pressIfEnabled does nothing on a disabled button and returns false.
    EXPECT_FALSE(m->knopf("verz_verkaufen").pressIfEnabled());

    m->knopf("heil_verkaufen").pressIfEnabled();
    h->frames(1);
    EXPECT_EQ(1, gzef_aktueller_spieler.heiltraenke);
    EXPECT_EQ(1, gzef_aktueller_spieler.gold);
    EXPECT_EQ("    1", m->wertLabel(InventarMenue::Z_GOLD).getCaption());
    // one potion left: nothing more to sell, the counter cannot go below zero
    EXPECT_FALSE(m->knopf("heil_verkaufen").isEnabled());
    // The reread file already holds the sale: 3 − 2 = 1 potion and 1 gold, with the delay potion
    // untouched.
    Spieler f = gespeichert();
    EXPECT_EQ(1, f.heiltraenke);
    EXPECT_EQ(1, f.gold);
    EXPECT_EQ(1, f.verzoegertraenke);
}

TEST_F(InventarTest, BonusGamesCostFiveGoldAndComeBackRefreshed)
{
    spieler_anlegen("Tilda");
    gzef_aktueller_spieler.gold = 4;
    InventarMenue* m = oeffnen();
    // 4 gold is one short of the price, so both games stay disabled.
    EXPECT_FALSE(m->knopf("juwel_spielen").isEnabled());
    EXPECT_FALSE(m->knopf("bubble_spielen").isEnabled());

    gzef_aktueller_spieler.gold = 5;
    auffrischen();
    // The jewel game takes its 5 gold on entry, saves at once, and leaves exactly 0.
    ASSERT_TRUE(m->knopf("juwel_spielen").pressIfEnabled());
    h->frames(2);
    EXPECT_EQ(ZEF_JUWEL, screen());
    EXPECT_EQ(0, gzef_aktueller_spieler.gold);
    EXPECT_EQ(0, gespeichert().gold);

    // Escape leads back to the inventory, which refreshes: with 0 gold the button is disabled
    // again and the label reads 0.
    taste(gcn::Key::ESCAPE, 2);
    EXPECT_EQ(ZEF_INVENTAR, screen());
    EXPECT_FALSE(m->knopf("juwel_spielen").isEnabled());
    EXPECT_EQ("    0", m->wertLabel(InventarMenue::Z_GOLD).getCaption());

    gzef_aktueller_spieler.gold = 11;
    auffrischen();
    ASSERT_TRUE(m->knopf("bubble_spielen").pressIfEnabled());
    h->frames(2);
    EXPECT_EQ(ZEF_BUBBLE, screen());
    EXPECT_EQ(11, gzef_aktueller_spieler.gold) << "the bubbles take their gold when a game starts";
    ASSERT_TRUE(instanz<BubbleMenue>(ZEF_BUBBLE)->linkerKnopf().pressIfEnabled());
    h->frames(1);
    // Starting a bubble game takes the 5 gold: 11 − 5 = 6, both in memory and in the file.
    EXPECT_EQ(6, gzef_aktueller_spieler.gold);
    EXPECT_EQ(6, gespeichert().gold);
}

TEST_F(InventarTest, EscapeAndBackReturnToTheCallingScreen)
{
    spieler_anlegen("Tilda");
    oeffnen();
    taste(gcn::Key::ESCAPE, 2);
    // The inventory was opened from the main menu, so Escape lands there.
    EXPECT_EQ(ZEF_HAUPTMENUE, screen());
}

// The jewel records repeat the 10, 5, 10, 5 case above, so Ben drops out when Dora ties his 5.
// Only Ben has a rope record, of 3.
TEST_F(InventarTest, RulesAndTopThreeDialogs)
{
    const char* namen[] = {"Anna", "Ben", "Cleo", "Dora"};
    const int juwel[] = {10, 5, 10, 5};
    for (int i = 0; i < 4; ++i) {
        spieler_anlegen(namen[i]);
        gzef_aktueller_spieler.juwel_rekord = juwel[i];
        gzef_aktueller_spieler.seil_rekord = i == 1 ? 3 : 0;
        spieler_speichern();
    }
    InventarMenue* m = oeffnen();
    m->knopf("juwel_regeln").pressIfEnabled();
    h->frames(1);
    ASSERT_NE(nullptr, dialog());
    EXPECT_EQ(zef_text(TXT_INV_JUWEL_REGELN_TITEL), dialog()->getWindow().getCaption());
    // Enter closes the rules dialog and leaves no dialog open.
    taste(gcn::Key::ENTER, 2);
    EXPECT_EQ(0u, ggfw_game_loop->dialogCount());

    m->knopf("juwel_top").pressIfEnabled();
    h->frames(1);
    ASSERT_NE(nullptr, dialog());
    EXPECT_EQ(zef_text(TXT_INV_JUWEL_TOP), dialog()->getWindow().getCaption());
    std::string text = dialog()->getText();
    EXPECT_NE(std::string::npos, text.find("10 points: Anna"));
    EXPECT_NE(std::string::npos, text.find("10 points: Cleo"));
    EXPECT_NE(std::string::npos, text.find("5 points: Dora"));
    EXPECT_EQ(std::string::npos, text.find("Ben"));
    taste(gcn::Key::ENTER, 2);

    m->knopf("seil_top").pressIfEnabled();
    h->frames(1);
    ASSERT_NE(nullptr, dialog());
    EXPECT_EQ(zef_text(TXT_INV_SEIL_TOP), dialog()->getWindow().getCaption());
    EXPECT_NE(std::string::npos, dialog()->getText().find("3 points: Ben"));
    // Showing the lists leaves the current player as the last one created.
    EXPECT_EQ("Dora", gzef_aktueller_spieler.name);
}

// Level 0 hides the bar. Level 1 shows the text viewer but no screen jumps, and level 2 adds the
// clock-tower jump.
TEST_F(InventarTest, TestBarFollowsTheDebugLevel)
{
    spieler_anlegen("Tilda");
    InventarMenue* m = oeffnen();
    EXPECT_FALSE(m->testLeiste().isVisible());

    ggfw_settings.debug_enable = 1;
    auffrischen();
    EXPECT_TRUE(m->knopf("test_text").isVisible());
    EXPECT_FALSE(m->knopf("test_burg").isVisible());

    ggfw_settings.debug_enable = 2;
    auffrischen();
    ASSERT_TRUE(m->knopf("test_clock").isVisible());
    // the test bar stays inside the screen at its right edge
    EXPECT_EQ(800 - 10, m->testLeiste().getX() + m->testLeiste().getWidth());
    m->knopf("test_clock").pressIfEnabled();
    h->frames(2);
    EXPECT_EQ(ZEF_UHRTURM, screen());
    // At level 2 the clock button switches screens at once, with no seed dialog.
    EXPECT_EQ(0u, ggfw_game_loop->dialogCount());
}

TEST_F(InventarTest, SeedDialogReseedsOrKeepsAskingForANumber)
{
    spieler_anlegen("Tilda");
    // Level 3 makes the castle button ask for a seed before it switches screens.
    ggfw_settings.debug_enable = 3;
    InventarMenue* m = oeffnen();
    m->knopf("test_burg").pressIfEnabled();
    h->frames(2);
    EXPECT_EQ(ZEF_INVENTAR, screen());
    auto* d = dynamic_cast<ZefSeedDialog*>(ggfw_game_loop->topDialog());
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(ZEF_BURG, d->ziel());
    EXPECT_TRUE(d->eingabe().isFocused());

    // Each rejected input clears the field and keeps the same dialog. 99999999999 exceeds 32 bits.
    for (const char* falsch : {"abc", "12x", "", "99999999999"}) {
        d->eingabe().setText(falsch);
        d->button1().pressIfEnabled();
        h->frames(2);
        ASSERT_EQ(d, ggfw_game_loop->topDialog()) << falsch;
        EXPECT_EQ("", d->eingabe().getText());
        EXPECT_EQ(ZEF_INVENTAR, screen());
    }

    d->eingabe().setText("12345");
    d->button1().pressIfEnabled();
    // The check comes before any frame, so the seeding happens on the button press itself. It must
    // match a std::mt19937 seeded with the same number.
    std::mt19937 referenz(12345);
    EXPECT_EQ(referenz(), ggfw_random.next());
    h->frames(2);
    EXPECT_EQ(ZEF_BURG, screen());
    EXPECT_EQ(nullptr, dynamic_cast<ZefSeedDialog*>(ggfw_game_loop->topDialog()));
}

TEST_F(InventarTest, SeedDialogCancelStaysAndANegativeSeedWraps)
{
    spieler_anlegen("Tilda");
    ggfw_settings.debug_enable = 3;
    InventarMenue* m = oeffnen();
    m->knopf("test_pilz").pressIfEnabled();
    h->frames(2);
    auto* d = dynamic_cast<ZefSeedDialog*>(ggfw_game_loop->topDialog());
    ASSERT_NE(nullptr, d);
    // The second button cancels: the dialog closes and the screen stays the inventory.
    d->button2().pressIfEnabled();
    h->frames(2);
    EXPECT_EQ(0u, ggfw_game_loop->dialogCount());
    EXPECT_EQ(ZEF_INVENTAR, screen());

    m->knopf("test_lab").pressIfEnabled();
    h->frames(2);
    d = dynamic_cast<ZefSeedDialog*>(ggfw_game_loop->topDialog());
    ASSERT_NE(nullptr, d);
    d->eingabe().setText("-1");
    d->button1().pressIfEnabled();
    // −1 converted to an unsigned 32-bit seed gives 4294967295, and the generator must start from
    // that.
    std::mt19937 referenz(4294967295u);
    EXPECT_EQ(referenz(), ggfw_random.next());
}

TEST_F(InventarTest, TextViewerShowsTextsByNumberAndIgnoresMissingOnes)
{
    spieler_anlegen("Tilda");
    FILE* f = tmpfile();
    ASSERT_NE(nullptr, f);
    // Each line holds a text number and its text. 20005 and 20105 serve the short number 5 below.
    fputs("20005 Five\n20105 Title five\n", f);
    rewind(f);
    ggfw_string_mgr.load_stream(f);
    fclose(f);
    ggfw_settings.debug_enable = 1;
    InventarMenue* m = oeffnen();

    // A number such as 1208 is shown under the caption "Text", and afterwards the field is
    // emptied.
    m->textFeld().setText("1208");
    m->knopf("test_text").pressIfEnabled();
    h->frames(1);
    ASSERT_NE(nullptr, dialog());
    EXPECT_EQ("Text", dialog()->getWindow().getCaption());
    EXPECT_EQ(zef_text(TXT_INV_VERKAUFEN), dialog()->getText());
    EXPECT_EQ("", m->textFeld().getText());
    taste(gcn::Key::ENTER, 2);

    // up to 99 the number picks a title and a message of its own
    m->textFeld().setText("5");
    m->knopf("test_text").pressIfEnabled();
    h->frames(1);
    ASSERT_NE(nullptr, dialog());
    EXPECT_EQ("Title five", dialog()->getWindow().getCaption());
    EXPECT_EQ("Five", dialog()->getText());
    taste(gcn::Key::ENTER, 2);

    // 99 has no loaded entries, 123456 and −30000 find no text, and "zwölf" is not a number. Each
    // opens no dialog and clears the field.
    for (const char* leer : {"99", "123456", "-30000", "zwölf"}) {
        m->textFeld().setText(leer);
        m->knopf("test_text").pressIfEnabled();
        h->frames(1);
        EXPECT_EQ(0u, ggfw_game_loop->dialogCount()) << leer;
        EXPECT_EQ("", m->textFeld().getText()) << leer;
        EXPECT_EQ(ZEF_INVENTAR, screen());
    }
}

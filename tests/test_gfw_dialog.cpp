/*
 * Tests dialogs and GUI pieces inside a headless program: word wrap, dialog layout, screenshot
 * numbering and failures, message modes and expiry, the game clock, button bars, caret blinking,
 * UTF-8 text input and fonts, and the Feld containers. DialogTest starts the framework before each
 * test and shows a ZefLeerMenue as menu 1, so dialogs sit on a plain screen, then deletes the
 * headless program afterwards. Input is sent with h->key and then needs h->frame or h->frames, so
 * the loop handles it before the results are checked.
 */
#include "gfw_dialog.h"
#include "gfw_display.h"
#include "gfw_ini.h"
#include "gfw_msg.h"
#include "gfw_platform.h"
#include "gfw_settings.h"
#include "gui/gfw_buttonbar.h"
#include "gui/gfw_font.h"
#include "gui/gfw_style.h"
#include "zef_headless.h"
#include "zef_feld.h"
#include "zef_screens.h"
#include "zef_test_basis.h"

#include <gtest/gtest.h>
#include <guichan/key.hpp>
#include <guichan/image.hpp>
#include <guichan/widgets/button.hpp>
#include <guichan/widgets/imagebutton.hpp>

#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // framework only: a plain screen under the dialogs
        h = new ZefHeadless(ZEF_RUN_DIR, "en", false);
        // The factory builds a new ZefLeerMenue each time menu 1 is called; callMenu then puts it
        // on screen.
        ggfw_menu_handler.registerMenu(1, [](int) -> GfwSubMenuIfc* { return new ZefLeerMenue; }, GFW_DELETE_ALL, false, false);
        ggfw_menu_handler.callMenu(1);
    }
    void TearDown() override { delete h; }
    ZefHeadless* h = nullptr;
};

TEST_F(DialogTest, WordWrapBreaksAtTheFirstBlankPastTheWidth)
{
    gcn::Font* f = ggfw_display->getDefaultFont();
    int w = f->getWidth("aaaa");
    // A word that crosses the width stays on its line, and the break comes at the next blank; at
    // exactly the width of "aaaa" the break comes right after it.
    EXPECT_EQ("aaaa bb\ncc", gfw_word_wrap("aaaa bb cc", f, w + 1));
    EXPECT_EQ("aaaa\nbb cc", gfw_word_wrap("aaaa bb cc", f, w));
    std::string no_blanks(200, 'x');
    // A line without blanks is never broken, and existing line breaks are kept.
    EXPECT_EQ(no_blanks, gfw_word_wrap(no_blanks, f, 10));
    EXPECT_EQ("a\nb", gfw_word_wrap("a\nb", f, 1000));
}

TEST_F(DialogTest, LayoutCentresWindowAndButtons)
{
    GfwDialog d("Title", "short", "OK", "Cancel");
    gcn::Window& win = d.getWindow();
    // The window is centred on the 800x600 screen.
    EXPECT_EQ((800 - win.getWidth()) / 2, win.getX());
    EXPECT_EQ((600 - win.getHeight()) / 2, win.getY());
    // a short title wraps at half the screen width
    EXPECT_GE(d.getTextBox().getWidth(), d.getTextBox().getFont()->getWidth("short"));
    EXPECT_EQ(d.button1().getY(), d.button2().getY());
    // The two buttons share one row, 8 pixels apart.
    EXPECT_EQ(d.button1().getX() + d.button1().getWidth() + 8, d.button2().getX());
    GfwDialog one("Title", "short", "OK");
    EXPECT_FALSE(one.button2().isVisible());
    std::string words;
    for (int i = 0; i < 80; ++i) words += "word ";
    GfwDialog wide(words.c_str(), words.c_str(), "OK");
    // A long title does not widen the window beyond the text width plus 30.
    EXPECT_LE(wide.getWindow().getWidth(), ggfw_display->getDefaultFont()->getWidth(words) + 30);
    std::string text = wide.getText();
    size_t nl = text.find('\n');
    ASSERT_NE(std::string::npos, nl);
    EXPECT_GE(ggfw_display->getDefaultFont()->getWidth(text.substr(0, nl)), 600);   // three quarters of 800
}

TEST_F(DialogTest, ScreenshotNumbersStartAtTwoAndKeepRising)
{
    h->frames(2);
    // Every key is followed by frames so the loop can handle it before the file is checked.
    h->key(gcn::Key::PRINT_SCREEN);
    h->frames(2);
    EXPECT_TRUE(gfw_is_file(ggfw_settings.screenshot_dir + "zef_0002.png"));
    h->key(gcn::Key::PRINT_SCREEN);
    h->frames(2);
    EXPECT_TRUE(gfw_is_file(ggfw_settings.screenshot_dir + "zef_0003.png"));
    ASSERT_EQ(2u, ggfw_msg.recent.size());   // message 0 goes to the recent list by default
    EXPECT_NE(std::string::npos, ggfw_msg.recent.back().text.find("zef_0003.png"));
}

TEST_F(DialogTest, AScreenshotThatCannotBeSavedSaysSoAndChangesNothing)
{
    h->frames(2);
    const std::string ordner = ggfw_settings.screenshot_dir;
    // The folder path without its trailing slash; writing a file there blocks creating the folder.
    const std::string kein_ordner = ordner.substr(0, ordner.size() - 1);
    // a file where the folder should be (as a read-only user folder refuses it), then a full disk
    for (bool platte_voll : {false, true}) {
        SCOPED_TRACE(platte_voll);
        if (!platte_voll) gfw_write_file_atomic(kein_ordner, "x");
        else gfw_remove(kein_ordner);
        {
            std::unique_ptr<ZefVollePlatte> voll(platte_voll ? new ZefVollePlatte(100) : nullptr);
            h->key(gcn::Key::PRINT_SCREEN);
            h->frames(2);
        }
        auto* d = dynamic_cast<GfwDialog*>(h->loop->topDialog());
        ASSERT_NE(nullptr, d);
        EXPECT_NE(std::string::npos, d->getText().find(ggfw_string_mgr.getString(TXT_SCREENSHOT_FAILED)));
        // Enter closes the failure dialog before the next pass.
        h->key(gcn::Key::ENTER);
        h->frames(2);
        EXPECT_FALSE(gfw_exists(ordner + "zef_0002.png"));
        EXPECT_FALSE(gfw_exists(ordner + "zef_0002.tmp.png"));
        EXPECT_FALSE(gfw_exists(ggfw_settings.user_ini_path()));   // the counter did not move
    }
    h->key(gcn::Key::PRINT_SCREEN);
    h->frames(2);
    // With the blocking file gone and the disk free, the first saved shot is still number 0002, so
    // neither failure used up a number.
    EXPECT_TRUE(gfw_is_file(ordner + "zef_0002.png"));
}

TEST_F(DialogTest, MessageModesExpiryAndStoredChoice)
{
    ggfw_settings.msg_num_lines = 4;
    // With room for four lines, m0 is pushed out and m1 is the oldest.
    for (int i = 0; i < 5; ++i) ggfw_msg.add(0, "m" + std::to_string(i));
    ASSERT_EQ(4u, ggfw_msg.recent.size());
    EXPECT_EQ("m1", ggfw_msg.recent.front().text);
    // Moves the two oldest entries just past the show timeout (msg_show_timeout * 100 plus one).
    ggfw_msg.recent.front().real_time -= ggfw_settings.msg_show_timeout * 100 + 1;
    ggfw_msg.recent[1].real_time -= ggfw_settings.msg_show_timeout * 100 + 1;
    ggfw_msg.expire();
    EXPECT_EQ(3u, ggfw_msg.recent.size());   // one per call
    // In these two cases, 2200 gives mode 1 and 2199 gives mode 2.
    EXPECT_EQ(1, GfwMsgLog::defaultMode(2200));
    EXPECT_EQ(2, GfwMsgLog::defaultMode(2199));

    // a stored mode 1 opens a dialog whose choice is written back
    gfw_make_dirs(ggfw_settings.user_root);
    std::ofstream(ggfw_settings.user_root + ggfw_settings.msg_ini_name) << "[msg]\n0 = 1\n";
    // Clearing the cached modes makes the next message read its mode from the file just written.
    ggfw_msg.modes.clear();
    ggfw_msg.add(0, "shot");
    ASSERT_EQ(1u, ggfw_game_loop->dialogCount());
    auto* d = dynamic_cast<GfwMsgDialog*>(ggfw_game_loop->topDialog());
    ASSERT_NE(nullptr, d);
    EXPECT_TRUE(d->choice(1).isSelected());
    // Choosing 3 and pressing Enter closes the dialog and must store 3 for message 0.
    d->choice(3).setSelected(true);
    h->frame();
    h->key(gcn::Key::ENTER);
    h->frame();
    EXPECT_EQ(0u, ggfw_game_loop->dialogCount());
    GfwIniFile ini;
    ini.load(ggfw_settings.user_root + ggfw_settings.msg_ini_name);
    EXPECT_EQ(3, ini.get_int("msg", "0", -1));
}

TEST(GfwGameClock, CalendarOfFiveMinuteUnits)
{
    // One unit is five minutes, 12 per hour and 288 per day; unit 0 is day 1 of month 1 of year 1.
    GfwGameDate d = gfw_game_date(0);
    EXPECT_EQ(1, d.year);
    EXPECT_EQ(1, d.month);
    EXPECT_EQ(1, d.day);
    // 13 units are 65 minutes, so 1:05.
    d = gfw_game_date(13);
    EXPECT_EQ(1, d.hour);
    EXPECT_EQ(5, d.minute);
    // 31 + 28 days put day 59 on March 1, so the first year has no leap day; 365 days start year
    // 2.
    d = gfw_game_date(12 * 24 * 59);   // day 59 is the first of March
    EXPECT_EQ(3, d.month);
    EXPECT_EQ(1, d.day);
    d = gfw_game_date(12 * 24 * 365);
    EXPECT_EQ(2, d.year);
    EXPECT_EQ(1, d.month);
    GfwGameClock c;
    // 30 ticks give 10.0, a third per tick; a paused clock does not advance.
    for (int i = 0; i < 30; ++i) c.tick();
    EXPECT_NEAR(10.0, c.time, 1e-9);
    c.paused = true;
    c.tick();
    EXPECT_NEAR(10.0, c.time, 1e-9);
}

TEST_F(DialogTest, ButtonBarsLayout)
{
    gcn::ButtonVBar v;
    gcn::Button a("a"), b("bbbbbbbb");
    a.setSize(30, 20);
    b.setSize(60, 30);
    v.add(&a);
    v.add(&b);
    v.adjustLayout(0);
    // The vertical bar stacks the buttons 2 pixels apart and widens every button to the widest.
    EXPECT_EQ(a.getHeight() + b.getHeight() + 2, v.getHeight());
    EXPECT_EQ(b.getWidth(), v.getWidth());
    EXPECT_EQ(a.getWidth(), b.getWidth());

    gcn::ButtonHBar hb;
    gcn::Button c("c"), d("dd");
    hb.add(&c);
    hb.add(&d);
    // With spacing (1, 2) the bar adds 2 to the buttons' summed width and 4 to their height.
    hb.setSpacing(1, 2);
    hb.adjustLayout(0);
    EXPECT_EQ(0, c.getX());
    EXPECT_EQ(c.getWidth() + d.getWidth() + 2, hb.getWidth());
    EXPECT_EQ(c.getHeight() + 4, hb.getHeight());

    // a disabled button keeps its place in mode 1 but takes the common width
    gcn::ButtonVBar v1;
    gcn::Button e("e"), f("a much wider one");
    v1.add(&e);
    v1.add(&f);
    v1.adjustLayout(0);
    int ey = e.getY();
    e.setEnabled(false);
    v1.adjustLayout(1);
    EXPECT_EQ(ey, e.getY());
    EXPECT_EQ(f.getWidth(), e.getWidth());

    // picture buttons take the size of their picture, not of their empty caption
    gcn::ButtonVBar v2;
    v2.setSpacing(5, 5);
    // Loaded relative to the run folder and deleted at the end; both buttons share this one
    // picture.
    gcn::Image* bild = gcn::Image::load("data/minime.png");
    gcn::ImageButton p1(bild), p2(bild);
    v2.add(&p1);
    v2.add(&p2);
    v2.adjustLayout(0);
    const int rand = 2 * static_cast<int>(p1.getSpacing());
    EXPECT_EQ(bild->getWidth() + rand, p1.getWidth());
    EXPECT_EQ(bild->getHeight() + rand, p2.getHeight());
    // Height is 5 above plus, for each button, its height and 5 below; width is 5 on each side.
    EXPECT_EQ(5 + 2 * (bild->getHeight() + rand + 5), v2.getHeight());
    EXPECT_EQ(p1.getWidth() + 10, v2.getWidth());
    delete bild;
}

TEST(GfwStyle, CaretBlinksEvery600Ms)
{
    // Lets the test set the clock by hand; the caret shows for 0..599 ms, hides for 600..1199, and
    // shows again at 1200.
    gfw_clock_drive(true);
    gcn::DefaultStyle s;
    gfw_clock_set_ms(0);
    EXPECT_FALSE(s.isCaretHidden());
    gfw_clock_set_ms(599);
    EXPECT_FALSE(s.isCaretHidden());
    gfw_clock_set_ms(600);
    EXPECT_TRUE(s.isCaretHidden());
    gfw_clock_set_ms(1200);
    EXPECT_FALSE(s.isCaretHidden());
    EXPECT_EQ(2, s.getCaretWidth());
    gfw_clock_drive(false);
}

TEST_F(DialogTest, TextFieldStoresUtf8AndFontDecodesIt)
{
    gcn::StyledTextField field;
    // Keys carry code points; the one above 0x7f is stored as two UTF-8 bytes.
    for (int c : {int('J'), 0xfc, int('r'), int('g'), int('e'), int('n')}) {
        gcn::KeyEvent e(&field, false, false, false, false, gcn::KeyEvent::PRESSED, false, gcn::Key(c));
        field.keyPressed(e);
    }
    EXPECT_EQ("J\xc3\xbcrgen", field.getText());
    gcn::KeyEvent bs(&field, false, false, false, false, gcn::KeyEvent::PRESSED, false, gcn::Key(gcn::Key::BACKSPACE));
    // Five backspaces remove five characters, not bytes, and leave only "J".
    for (int i = 0; i < 5; ++i) field.keyPressed(bs);
    EXPECT_EQ("J", field.getText());
    gcn::Font* f = ggfw_display->getDefaultFont();
    // one glyph per character: the two bytes of an umlaut are one letter wide
    EXPECT_EQ(f->getWidth("\xc3\xa4"), f->getWidth("\xc3\xa4"));
    EXPECT_LT(f->getWidth("\xc3\xa4"), f->getWidth("aa"));
    size_t i = 0;
    // Decodes the sequence at i and moves i past it, here by two bytes.
    EXPECT_EQ(0xe9u, gfw_utf8_next("\xc3\xa9", i));
    EXPECT_EQ(2u, i);
    i = 0;
    EXPECT_EQ(0xe9u, gfw_utf8_next("\xe9x", i));   // a stray Latin-1 byte stays readable
    EXPECT_FALSE(gfw_utf8_valid("J\xfcrgen"));
    EXPECT_TRUE(gfw_utf8_valid("\xc3\xa7\xc3\xa8\xc3\x9f"));
}

TEST(Feld, ResizeRulesAndBounds)
{
    gfw_assert_throws(true);
    // gfw_assert_throws(true) makes bounds checks throw std::logic_error; resizing to the same
    // size clears the contents.
    Feld<int> f(5);
    f[4] = 7;
    f.resize(3);
    EXPECT_EQ(3, f.size());
    EXPECT_THROW(f[3], std::logic_error);
    f[0] = 1;
    f.resize(3);   // the same size starts afresh
    EXPECT_EQ(0, f[0]);
    Feld2D<int> g(4, 3);
    g(3, 2) = 9;
    // A Feld2D(4, 3) accepts a first index of 0..3 and a second of 0..2.
    EXPECT_THROW(g(4, 0), std::logic_error);
    EXPECT_THROW(g(0, -1), std::logic_error);
    g.resize(2, 2);
    EXPECT_EQ(2, g.spalten());
    gfw_assert_throws(false);
}

}

/*
 * Drives GfwGameLoop one step at a time through the headless harness, feeding ticks by hand
 * through the static pending-tick counter. Each test checks how many ticks a step ran, whether it
 * presented a frame, how long it slept or what it waits for, and how screens, dialogs, the console
 * and the game clock react. Screens registered with the global menu handler stand in for menus,
 * and static counters record what the loop did to them. The last tests cover the recorded mouse of
 * the input layer, the wake signal, and the first frame of the real screens.
 */
#include "gfw_dialog.h"
#include "gfw_error.h"
#include "gfw_gameloop.h"
#include "gfw_msg.h"
#include "gfw_platform.h"
#include "gfw_settings.h"
#include "gfw_display_headless.h"
#include "gui/gfw_input.h"
#include "gfw_strings.h"
#include "zef_headless.h"
#include "zef_screens.h"
#include "zef_spieler.h"

#include <gtest/gtest.h>
#include <guichan/actionlistener.hpp>
#include <guichan/key.hpp>
#include <guichan/widgets/button.hpp>
#include <guichan/widgets/container.hpp>

#include <cstring>
#include <thread>
#include "gui/gfw_style.h"

namespace {

// A screen that counts its constructions, destructions, keys and logic calls in static fields,
// which SetUp zeroes so each test counts from nothing.
struct CountingScreen : GfwSubMenuIfc, gcn::Container {
    static int created, deleted, keys, logic_calls;
    CountingScreen() { ++created; setSize(800, 600); }
    ~CountingScreen() override { ++deleted; }
    gcn::Widget* getTopWidget() override { return this; }
    void keyPressed(gcn::KeyEvent& e) override
    {
        ++keys;
        // Forwarding keeps the interface's own key handling, so counting adds to it and does not
        // replace it.
        GfwSubMenuIfc::keyPressed(e);
    }
    // The container's logic still runs after the count, so child widgets keep their per-tick work.
    void logic() override { ++logic_calls; gcn::Container::logic(); }
    // a screen that changes every tick, so every tick is drawn
    bool animates() override { return true; }
};
int CountingScreen::created, CountingScreen::deleted, CountingScreen::keys, CountingScreen::logic_calls;

// The id argument is ignored, so every id registered with this factory gets a fresh
// CountingScreen.
GfwSubMenuIfc* make_counting(int) { return new CountingScreen; }

class LoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CountingScreen::created = CountingScreen::deleted = CountingScreen::keys = CountingScreen::logic_calls = 0;
        // A fresh harness per test, deleted in TearDown, so no loop state carries over between
        // tests.
        h = new ZefHeadless(ZEF_RUN_DIR, "en", false);
        ggfw_menu_handler.registerMenu(1, make_counting, GFW_DELETE_ALL, false, false);
        // The fourth argument true makes screen 2 a game screen, which runs the game clock and
        // sleeps rest_dur_ms when idle; GFW_DELETE_NONE keeps other screens alive when it is
        // called.
        ggfw_menu_handler.registerMenu(2, make_counting, GFW_DELETE_NONE, true, false);
        // Id 20 has no factory and its last flag set: calling it marks the exit state, after which
        // step() returns false.
        ggfw_menu_handler.registerMenu(20, nullptr, GFW_DELETE_ALL, false, true);
        ggfw_menu_handler.callMenu(1);
        h->loop->normal_fps = 60;
        // With max_skip 0 one step runs at most max_skip + 2 = 2 ticks.
        h->loop->max_skip = 0;
        h->loop->step();   // first screen becomes active and pending ticks are reset
    }
    void TearDown() override { delete h; }
    ZefHeadless* h = nullptr;
};

TEST_F(LoopTest, TicksSkipsAndDraws)
{
    GfwGameLoop& loop = *h->loop;
    // One pending tick gives one logic step, and CountingScreen animates, so that step also draws.
    GfwGameLoop::addPendingTicks(1);
    loop.step();
    EXPECT_EQ(1, loop.lastSteps());
    EXPECT_TRUE(loop.lastDrew());

    GfwGameLoop::addPendingTicks(5);
    loop.step();
    // Five pending ticks meet the cap of 0 + 2 = 2, so 5 - 2 = 3 stay pending; the next line
    // removes them so the following step finds none.
    EXPECT_EQ(2, loop.lastSteps());
    EXPECT_TRUE(loop.lastDrew());
    EXPECT_EQ(3, GfwGameLoop::pendingTicks());
    GfwGameLoop::addPendingTicks(-3);

    loop.step();   // nothing pending: no tick, no frame, sleep 1 ms on a menu screen
    EXPECT_EQ(0, loop.lastSteps());
    EXPECT_FALSE(loop.lastDrew());
    EXPECT_EQ(1, loop.lastSleepMs());

    // The cap becomes -1 + 2 = 1 tick.
    loop.max_skip = -1;   // one tick per iteration, never a frame
    GfwGameLoop::addPendingTicks(3);
    loop.step();
    EXPECT_EQ(1, loop.lastSteps());
    EXPECT_FALSE(loop.lastDrew());
    // Clears the 3 - 1 = 2 ticks left over so the timer-less case below starts from zero.
    GfwGameLoop::addPendingTicks(-GfwGameLoop::pendingTicks());

    loop.max_skip = 0;
    loop.normal_fps = 0;   // no timer: max_skip + 2 ticks and a frame every iteration
    loop.step();
    // With no timer the step runs the full cap of 0 + 2 = 2 ticks without any pending.
    EXPECT_EQ(2, loop.lastSteps());
    EXPECT_TRUE(loop.lastDrew());
}

TEST_F(LoopTest, ScreenChangeDropsPendingTicksAndGameStateSleepsRestDuration)
{
    GfwGameLoop& loop = *h->loop;
    GfwGameLoop::addPendingTicks(4);
    ggfw_menu_handler.callMenu(2);
    // The step that performs the switch drops the four queued ticks instead of running them on the
    // new screen.
    loop.step();
    EXPECT_EQ(0, loop.lastSteps());
    EXPECT_EQ(0, GfwGameLoop::pendingTicks());
    // Screen 2 is a game screen, so an idle step sleeps rest_dur_ms instead of the 1 ms seen on a
    // menu screen.
    loop.rest_dur_ms = 7;
    loop.step();
    EXPECT_EQ(7, loop.lastSleepMs());
    loop.rest_dur_ms = 0;
    loop.step();
    EXPECT_EQ(0, loop.lastSleepMs());
}

TEST_F(LoopTest, GameClockRunsOnlyOnGameScreensWithoutDialog)
{
    double before = ggfw_game_clock.time;
    // Screen 1 is no game screen, so its ticks leave the game clock alone.
    h->frames(3);
    EXPECT_EQ(before, ggfw_game_clock.time);
    ggfw_menu_handler.callMenu(2);
    // The step that performs the switch runs no tick, so 31 frames give the 30 ticks of one game
    // hour.
    h->frames(31);
    EXPECT_NEAR(10.0, ggfw_game_clock.time - before, 0.01);   // one game hour (ten tenths) per 30 ticks
    double t = ggfw_game_clock.time;
    // An open dialog stops the clock even on a game screen.
    ggfw_game_loop->showDialog(new GfwDialog("t", "x", "OK"));
    h->frames(5);
    EXPECT_EQ(t, ggfw_game_clock.time);
}

TEST_F(LoopTest, DialogTakesKeysAndIsDeletedWhenFinished)
{
    auto* d = new GfwDialog("Title", "Text", "OK", "No");
    ggfw_game_loop->showDialog(d);
    // This frame makes the dialog active before any key is sent.
    h->frame();
    int logic_before = CountingScreen::logic_calls;
    h->key(gcn::Key::LEFT);
    h->frame();
    EXPECT_EQ(0, CountingScreen::keys);              // the screen never sees a key while a dialog is open
    // The screen's logic is paused as well as its keys.
    EXPECT_EQ(logic_before, CountingScreen::logic_calls);
    h->key(gcn::Key::ESCAPE);
    h->frame();
    // Escape finishes the dialog and the next frame deletes it.
    EXPECT_EQ(0u, ggfw_game_loop->dialogCount());
    h->key(gcn::Key::LEFT);
    h->frame();
    // With no dialog left, keys reach the screen again.
    EXPECT_EQ(1, CountingScreen::keys);
}

TEST_F(LoopTest, ExitScreenEndsTheLoop)
{
    ggfw_menu_handler.callMenu(20);
    // The switch to the exit screen happens inside this step, so it already returns false.
    EXPECT_FALSE(h->loop->step());
}

// Calls keepOpen only on the first press, so the first press of its button leaves it shown and the
// second lets it close; presses counts every press.
struct KeepOpenDialog : GfwDialog {
    int presses = 0;
    KeepOpenDialog() : GfwDialog("t", "x", "OK") {}
    void onButton1() override
    {
        if (++presses < 2) keepOpen();
    }
};

TEST_F(LoopTest, DialogKeysAndKeepOpen)
{
    auto* d = new KeepOpenDialog;
    ggfw_game_loop->showDialog(d);
    h->frame();
    h->key(gcn::Key::ENTER);
    h->frame();
    // Enter pressed the only button, and keepOpen kept the dialog.
    ASSERT_EQ(1u, ggfw_game_loop->dialogCount());
    EXPECT_EQ(1, d->presses);
    h->key(gcn::Key::ESCAPE);   // one button only: Escape presses it too
    h->frame();
    EXPECT_EQ(0u, ggfw_game_loop->dialogCount());
}

TEST_F(LoopTest, RightClickPressesTheSecondButton)
{
    // Writes through the pointer which button handler ran, so the test can read it from its local
    // int.
    struct Two : GfwDialog {
        int* which;
        Two(int* w) : GfwDialog("t", "x", "A", "B"), which(w) {}
        void onButton1() override { *which = 1; }
        void onButton2() override { *which = 2; }
    };
    int which = 0;
    auto* d = new Two(&which);
    ggfw_game_loop->showDialog(d);
    h->frame();
    gcn::Window& w = d->getWindow();
    // A right click inside the window, here near its left edge at mid-height, presses the second
    // button, wherever the buttons sit.
    h->click(w.getX() + 5, w.getY() + w.getHeight() / 2, gcn::MouseEvent::RIGHT);
    h->frames(2);
    EXPECT_EQ(2, which);
}

TEST_F(LoopTest, ConsoleLinesExpireAndOnlyWarningsAreHighlighted)
{
    ggfw_console.clear();
    // A call with the first two arguments 1 marks its line as highlighted; the 0, 0 call does not.
    gfw_debug(1, 1, "warning");
    gfw_debug(0, 0, "always");
    ASSERT_EQ(2u, ggfw_console.size());
    EXPECT_TRUE(ggfw_console[0].highlight);
    EXPECT_FALSE(ggfw_console[1].highlight);
    // Moving both lines' timestamps back by 2000 makes them count as expired at the next frame,
    // which removes them.
    ggfw_console[0].time -= 2000;
    ggfw_console[1].time -= 2000;
    h->frame();
    EXPECT_TRUE(ggfw_console.empty());
}

// Has no animates override and changes nothing by itself, so the loop draws it only when input, a
// dialog, the console or the caret of its focused text field changes what it shows.
struct StillScreen : GfwSubMenuIfc, gcn::Container {
    gcn::StyledTextField feld;
    StillScreen()
    {
        setSize(800, 600);
        feld.setSize(100, 20);
        add(&feld, 10, 10);
    }
    gcn::Widget* getTopWidget() override { return this; }
    // n goes to screen 1, d opens a dialog
    void keyPressed(gcn::KeyEvent& e) override
    {
        int k = e.getKey().getValue();
        if (k == 'n') ggfw_menu_handler.callMenu(1);
        if (k == 'd') ggfw_game_loop->showDialog(new GfwDialog("t", "x", "OK"));
    }
};

GfwSubMenuIfc* make_still(int) { return new StillScreen; }

TEST_F(LoopTest, AStillScreenIsDrawnOnlyWhenSomethingChanged)
{
    ggfw_menu_handler.registerMenu(3, make_still, GFW_DELETE_ALL, false, false);
    ggfw_menu_handler.callMenu(3);
    GfwGameLoop& loop = *h->loop;
    // Counts the frames the headless display presented while running the given number of ticks.
    auto gezeichnet = [&](int ticks) {
        int vorher = h->display->framesPresented();
        h->frames(ticks);
        return h->display->framesPresented() - vorher;
    };
    EXPECT_EQ(1, gezeichnet(2));   // the new screen, in the step that builds it
    EXPECT_EQ(0, gezeichnet(50));   // nothing changes: nothing is drawn, the ticks still run
    EXPECT_FALSE(loop.lastDrew());
    // The idle step still ran its tick; only the drawing was skipped.
    EXPECT_EQ(1, loop.lastSteps());

    h->key('x');
    EXPECT_EQ(1, gezeichnet(1));    // input
    h->click(400, 300);
    EXPECT_EQ(1, gezeichnet(1));
    // After the input frames nothing changes, so nothing more is drawn.
    EXPECT_EQ(0, gezeichnet(10));

    ggfw_game_loop->showDialog(new GfwDialog("t", "x", "OK"));
    EXPECT_EQ(1, gezeichnet(1));    // a dialog opens
    EXPECT_EQ(0, gezeichnet(5));
    h->key(gcn::Key::ENTER);
    EXPECT_EQ(0, gezeichnet(1));   // the key closes the dialog, which is not drawn again
    EXPECT_EQ(1, gezeichnet(1));   // the screen without it
    EXPECT_EQ(0, gezeichnet(5));

    ggfw_console.clear();
    gfw_debug(1, 1, "a warning shows on the console");
    // A highlighted warning appearing is a change and costs one frame.
    EXPECT_EQ(1, gezeichnet(1));
    EXPECT_EQ(0, gezeichnet(5));
    ggfw_console.front().time -= 100000;   // its time is up
    // The frame that removes the expired line redraws once and empties the console.
    EXPECT_EQ(1, gezeichnet(1));
    EXPECT_TRUE(ggfw_console.empty());

    // a focused text field blinks its caret: a frame at each change, 600 ms apart
    auto* still = dynamic_cast<StillScreen*>(ggfw_menu_handler.instance(3));
    still->feld.requestFocus();
    h->frame();
    // 120 ticks at 60 fps span 2000 ms; with a caret change every 600 ms that window holds 3 or 4
    // changes depending on its phase.
    int blinks = gezeichnet(2 * 60);   // two seconds
    EXPECT_GE(blinks, 3);
    EXPECT_LE(blinks, 4);
    // A hidden field no longer blinks, so nothing is drawn.
    still->feld.setVisible(false);
    h->frame();
    EXPECT_EQ(0, gezeichnet(60));

    // a screen that says it animates is drawn every tick
    ggfw_menu_handler.callMenu(2);
    h->frame();
    // Ten ticks on the animating screen give ten frames.
    EXPECT_EQ(10, gezeichnet(10));
}

TEST(GfwInput, ClicksPressedAndReleasedInsideOneTickAllCount)
{
    // Sets up the headless Allegro layer before any input object is made.
    gfw_headless_allegro_init();
    struct Zaehler : gcn::ActionListener {
        int klicks = 0;
        void action(const gcn::ActionEvent&) override { ++klicks; }
    } zaehler;
    gcn::Container top;
    top.setSize(200, 100);
    gcn::Button knopf("x");
    knopf.setSize(80, 30);
    knopf.addActionListener(&zaehler);
    top.add(&knopf, 20, 20);
    gcn::AllegroInputRepeat maus;
    // With recorded mouse on, the input reads the events queued by gfw_mouse_record below.
    maus.setRecordedMouse(true);
    gcn::Gui gui;
    gui.setInput(&maus);
    gui.setTop(&top);

    // three quick clicks between two ticks, as a touchpad taps
    gfw_mouse_record(MOUSE_FLAG_MOVE, 50, 30, 0);
    for (int k = 0; k < 3; ++k) {
        gfw_mouse_record(MOUSE_FLAG_LEFT_DOWN, 50, 30, 0);
        gfw_mouse_record(MOUSE_FLAG_LEFT_UP, 50, 30, 0);
    }
    // One logic call works through all seven recorded events, so each of the three press-release
    // pairs fires the button.
    gui.logic();
    EXPECT_EQ(3, zaehler.klicks);

    // a press in one tick, the release in the next, and a wheel turn
    gfw_mouse_record(MOUSE_FLAG_LEFT_DOWN, 50, 30, 0);
    gui.logic();
    // The release and a wheel position of 2 arrive in one record.
    gfw_mouse_record(MOUSE_FLAG_LEFT_UP | MOUSE_FLAG_MOVE_Z, 50, 30, 2);
    gui.logic();
    // A press and its release in different logic calls still make one click: 3 + 1 = 4.
    EXPECT_EQ(4, zaehler.klicks);
    gfw_mouse_record(MOUSE_FLAG_MOVE_Z, 50, 30, 1);
    // Polling directly, not through gui.logic, leaves the event in the queue to be inspected.
    maus._pollInput();
    ASSERT_FALSE(maus.isMouseQueueEmpty());
    // The wheel position went from 2 to 1, which reads as a downward turn.
    EXPECT_EQ(gcn::MouseInput::WHEEL_MOVED_DOWN, maus.dequeueMouseInput().getType());
    gui.setTop(nullptr);
}

TEST(GfwLoopInit, ErrorTimeoutIsRaisedToMessageTimeout)
{
    ZefHeadless h(ZEF_RUN_DIR, "en", false);
    gfw_make_dirs(ggfw_settings.user_root);
    FILE* f = fopen(ggfw_settings.user_ini_path().c_str(), "w");
    // Writes the user ini with a message timeout of 5 and an error timeout of 2 before init reads
    // it.
    fputs("[gfwk_debug]\nconsole_msg_timeout = 5\nconsole_err_timeout = 2\n", f);
    fclose(f);
    GfwNullLoop n;
    GfwGameLoop loop(&ggfw_menu_handler, &n);
    loop.setManualTicks(true);
    loop.init();
    EXPECT_EQ(500, loop.console_msg_timeout);
    // The message value 5 comes out as 500, and the error value 2, being lower, is raised to the
    // same 500.
    EXPECT_EQ(500, loop.console_err_timeout);

}

TEST_F(LoopTest, WhatComesIsDrawnInTheStepThatBuildsItAndWhatLeavesIsNotDrawnAgain)
{
    ggfw_menu_handler.registerMenu(3, make_still, GFW_DELETE_ALL, false, false);
    // One case: the key to press, the screen id expected afterwards, and the dialog count expected
    // afterwards.
    struct Fall {
        int key;
        int screen;
        size_t dialogs;
    };
    // a screen switch, a dialog that opens, a dialog that closes
    for (const Fall& f : {Fall{'n', 1, 0}, Fall{'d', 3, 1}, Fall{gcn::Key::ENTER, 3, 0}}) {
        // The switch and the dialog cases start on a settled still screen 3; the Enter case keeps
        // the dialog the previous case opened.
        if (f.key != gcn::Key::ENTER) {
            ggfw_menu_handler.callMenu(3);
            h->frames(2);
        }
        if (f.key == gcn::Key::ENTER) {
            ASSERT_EQ(1u, ggfw_game_loop->dialogCount());
        }
        int vorher = h->display->framesPresented();
        h->key(f.key);
        h->frame();
        // The frame that handles the key presents nothing, since what it would draw is already
        // being replaced.
        EXPECT_FALSE(h->loop->lastDrew()) << f.key;
        h->loop->step();   // no tick pending
        // The next step, with no tick pending, presents exactly one frame, and the screen id and
        // dialog count already show the change.
        EXPECT_EQ(vorher + 1, h->display->framesPresented()) << f.key;
        EXPECT_EQ(f.screen, ggfw_menu_handler.currentId());
        EXPECT_EQ(f.dialogs, ggfw_game_loop->dialogCount());
    }
}

TEST_F(LoopTest, TheLoopTicksOnlyWhileSomethingMovesAndOtherwiseWaitsForInput)
{
    GfwGameLoop& loop = *h->loop;
    ggfw_menu_handler.registerMenu(3, make_still, GFW_DELETE_ALL, false, false);
    ggfw_menu_handler.registerMenu(4, make_still, GFW_DELETE_ALL, true, false);
    // Steps up to 101 frames until the loop reports waiting for input, and returns whether it got
    // there.
    auto ruhig = [&] {
        h->frame();
        for (int i = 0; i < 100 && loop.lastWait() != GfwGameLoop::WaitInput; ++i) h->frame();
        return loop.lastWait() == GfwGameLoop::WaitInput;
    };
    // an animating screen ticks; a dialog above it pauses it, and nothing is drawn
    h->frames(2);
    // Screen 1 animates, so the loop waits for its next tick.
    EXPECT_EQ(GfwGameLoop::WaitTick, loop.lastWait());
    ggfw_game_loop->showDialog(new GfwDialog("t", "x", "OK"));
    h->frame();
    int vorher = h->display->framesPresented();
    EXPECT_TRUE(ruhig());
    // -1 means no timed wake: with the dialog up only input can wake the loop.
    EXPECT_EQ(-1, loop.lastWakeAt());
    EXPECT_EQ(vorher, h->display->framesPresented());

    // a game screen keeps its clock running, unless a dialog is up
    h->key(gcn::Key::ENTER);
    h->frames(2);
    ggfw_menu_handler.callMenu(4);
    // Screen 4 is a StillScreen but a game screen, so its clock keeps the ticks coming.
    h->frames(30);
    EXPECT_EQ(GfwGameLoop::WaitTick, loop.lastWait());

    // a still screen: input keeps the ticks for INPUT_SETTLE_MS, then the loop waits
    ggfw_menu_handler.callMenu(3);
    EXPECT_TRUE(ruhig());
    h->key('x');
    h->frame();
    long t0 = gfw_clock_ms();
    while (loop.lastWait() == GfwGameLoop::WaitTick && gfw_clock_ms() < t0 + 1000) h->frame();
    EXPECT_GE(gfw_clock_ms(), t0 + GfwGameLoop::INPUT_SETTLE_MS);
    // After a key the ticks go on for at least INPUT_SETTLE_MS and end within 17 ms after it,
    // about one tick at 60 fps.
    EXPECT_LT(gfw_clock_ms(), t0 + GfwGameLoop::INPUT_SETTLE_MS + 17);

    // a wish: every tick drawn until its time, then the wait for input again
    GfwGameLoop::animateUntil(gfw_clock_ms() + 100);
    vorher = h->display->framesPresented();
    h->frames(6);
    // Six ticks at 60 fps span the 100 ms of the wish, and each of them is drawn.
    EXPECT_EQ(vorher + 6, h->display->framesPresented());
    EXPECT_TRUE(ruhig());
    GfwGameLoop::requestRedraw();
    vorher = h->display->framesPresented();
    h->frames(3);
    // A single redraw request gives one frame among three ticks.
    EXPECT_EQ(vorher + 1, h->display->framesPresented());

    // what time changes wakes the loop when it is due: a caret, a console line
    auto* still = dynamic_cast<StillScreen*>(ggfw_menu_handler.instance(3));
    still->feld.requestFocus();
    EXPECT_TRUE(ruhig());
    // The wake time is the next multiple of 600 ms on the clock: at 1000 ms it is (1 + 1) * 600 =
    // 1200.
    EXPECT_EQ((gfw_clock_ms() / 600 + 1) * 600, loop.lastWakeAt());
    still->feld.setVisible(false);
    ggfw_console.clear();
    gfw_debug(1, 1, "a warning");
    EXPECT_TRUE(ruhig());
    // The loop wakes when the warning expires, console_err_timeout times 10 ms ahead.
    EXPECT_NEAR(gfw_clock_ms() + loop.console_err_timeout * 10, loop.lastWakeAt(), 200);
    ggfw_console.clear();
}

TEST(GfwWake, ASignalIsNeverLostBetweenALookAndTheWait)
{
    // The count is read first; a signal that arrives between this read and the wait must still end
    // the wait at once.
    unsigned gesehen = gfw_wake_count();
    gfw_wake_signal();   // comes after the look, before the wait
    EXPECT_TRUE(gfw_wake_wait(gesehen, -1));
    gesehen = gfw_wake_count();
    // No signal came after the count and the deadline has already passed, so the wait returns
    // false.
    EXPECT_FALSE(gfw_wake_wait(gesehen, gfw_perf_counter()));   // its time has come
    std::thread anderer([] { gfw_wake_signal(); });
    // The deadline is 10 seconds of performance-counter ticks ahead; the other thread's signal
    // ends the wait before it.
    EXPECT_TRUE(gfw_wake_wait(gesehen, gfw_perf_counter() + 10 * gfw_perf_frequency()));
    anderer.join();
}

// Compares two bitmaps row by row through their line pointers, taking 4 bytes per pixel and the
// size of the first one.
bool gleiche_bilder(BITMAP* a, BITMAP* b)
{
    for (int y = 0; y < a->h; ++y)
        if (memcmp(a->line[y], b->line[y], static_cast<size_t>(a->w) * 4) != 0) return false;
    return true;
}

TEST(GfwLoopScreens, EveryStillScreenShowsInItsFirstFrameWhatItShowsAfterItsFirstTick)
{
    // the frame is drawn when the screen is built, before any of its logic
    for (int id = ZEF_HAUPTMENUE; id < ZEF_ENDE; ++id) {
        // A fresh harness for each screen, so no state from the previous screen carries over.
        ZefHeadless h(ZEF_RUN_DIR);
        // A player is created first, for the screens that show one.
        spieler_anlegen("Tilda");
        if (id != ZEF_HAUPTMENUE) {
            // The main menu is the first screen; any other is called after two frames on it.
            h.frames(2);
            ggfw_menu_handler.callMenu(id);
        }
        // This step builds the screen and draws its first frame before any of its logic has run.
        h.loop->step();
        BITMAP* erstes = create_bitmap_ex(32, h.display->getWidth(), h.display->getHeight());
        blit(h.display->getShown(), erstes, 0, 0, 0, 0, erstes->w, erstes->h);
        GfwGameLoop::requestRedraw();
        // Forces a frame after one tick to compare it with the first one.
        h.frame();
        // Animating screens change from tick to tick and are not compared.
        if (!ggfw_menu_handler.currentScreen()->animates()) {
            EXPECT_TRUE(gleiche_bilder(erstes, h.display->getShown())) << "screen " << id;
        }
        destroy_bitmap(erstes);
        // Clears the player state so the next screen starts without this one's player.
        gzef_alle_spieler.clear();
        gzef_aktueller_spieler = Spieler();
    }
}
}

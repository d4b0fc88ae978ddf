#ifndef GFW_GAMELOOP_H
#define GFW_GAMELOOP_H

#include "gfw_menu.h"

#include <guichan/gui.hpp>
#include <guichan/keylistener.hpp>

#include <deque>
#include <string>

class GfwDialogIfc;
namespace gcn {
class Style;
}

class GfwLoopGameIfc {
public:
    virtual ~GfwLoopGameIfc() = default;
    virtual void gameLogic() = 0;
    virtual void closeRequested() = 0;
};

class GfwNullLoop : public GfwLoopGameIfc {
public:
    void gameLogic() override {}
    void closeRequested() override {}
};

struct GfwLoopStats {
    int logic_ticks = 0, frames = 0, iterations = 0;
    int logic_pct = 0, draw_pct = 0, flip_pct = 0;
};

// The loop runs logic ticks at normal_fps while something needs them and draws a
// frame only when the picture changes. A new screen or dialog is drawn in the step
// that builds it, without waiting for a tick. While nothing moves the loop sleeps
// until input comes (keys, the mouse, the close button, a signal to end), so a still
// screen costs what an empty window costs. Ticks run while
//  - the screen animates(), or under a dialog the dialog does: the screen below gets
//    no logic then, so it is still;
//  - the game clock runs (a game screen without a dialog);
//  - input came in the last moments (a key's release, a click's second half);
//  - someone asked with animateUntil() or requestRedraw().
// A caret that blinks or a console line whose time is up wakes the loop when it is due.
// Anything that changes what is shown without input and without animating (a symbol
// shown for a moment, a picture a sound thread wants drawn) calls animateUntil() or
// requestRedraw(); both may be called from any thread and wake the loop at once.
class GfwGameLoop : public gcn::KeyListener {
public:
    GfwGameLoop(GfwMenuHandlerIfc* menu_handler, GfwLoopGameIfc* game);
    ~GfwGameLoop() override;

    // Reads the settings; installs the timers unless the loop is stepped by hand.
    void init();
    void run();
    void showDialog(GfwDialogIfc* dialog);
    void keyPressed(gcn::KeyEvent& event) override;
    // The next tick draws the screen even if nothing the loop sees has changed.
    static void requestRedraw();
    // A tick and a frame every 1/normal_fps s until gfw_clock_ms() reaches ms (the
    // latest of all such wishes counts).
    static void animateUntil(long ms);
    // How long the loop keeps ticking after a wake by input: Allegro may report a key
    // before it is in its buffer, and a held key or button ends with a release.
    static const int INPUT_SETTLE_MS = 250;
    // Draws and presents what is there now, without a tick (tools take their pictures so).
    void drawNow();

    // Stepping: setup once, then one iteration per step() until it returns false.
    void setup();
    bool step();
    void teardown();
    // Tests and tools drive the tick counter themselves instead of a timer.
    void setManualTicks(bool on) { manual_ticks = on; }
    static void addPendingTicks(int n);
    static int pendingTicks();
    static void requestClose();
    // Counts one second for the statistics (tests; the loop counts them itself).
    static void countSecond();

    int max_skip = 0;
    int rest_dur_ms = 1;
    int normal_fps = 0;
    int loop_display = 0;
    int loop_x = 0;
    int loop_y = -1;
    int console_msg_timeout = 300;
    int console_err_timeout = 900;

    // What the last step did (tests).
    int lastSteps() const { return last_steps; }
    bool lastDrew() const { return last_drew; }
    int lastSleepMs() const { return last_sleep_ms; }
    // What the last step waited for (without a timer: for nothing, stepping by hand: what
    // it would have waited for): the next tick, or input until gfw_clock_ms() reaches
    // lastWakeAt() (-1: no time, only input).
    enum Wait { WaitNone, WaitTick, WaitInput };
    Wait lastWait() const { return last_wait; }
    long lastWakeAt() const { return last_wake_at; }
    const GfwLoopStats& stats() const { return snapshot; }
    GfwDialogIfc* topDialog() const { return dialogs.empty() ? nullptr : dialogs.back(); }
    size_t dialogCount() const { return dialogs.size(); }
    gcn::Gui* screenGui() { return screen_gui; }
    gcn::Gui* dialogGui() { return dialog_gui; }
    std::string statsLine() const;

private:
    void drawFrame(gcn::Gui* active);
    void drawOverlay();
    // Drops console lines whose time is up; true when one went.
    bool expireConsole();
    // How long console lines stay, in hundredths of a second.
    uint32_t consoleTimeout() const;
    bool consoleShown() const;
    // The focused text field or editable text box of gui, if any.
    static gcn::Widget* typingWidget(gcn::Gui* gui);
    // Blink phase of the caret of a focused text widget of gui; -1 when none shows one.
    static int caretPhase(gcn::Gui* gui);
    // A focused text widget takes letter keys.
    static bool takesLetters(gcn::Gui* gui);
    // The style of the focused text widget of gui that shows a caret; null when none does.
    static gcn::Style* caretStyle(gcn::Gui* gui);
    bool animates(GfwDialogIfc* dialog);
    // Turns the time that passed into pending ticks; the first tick after a rest comes at once.
    void countTicks();
    // The next tick comes one period after now.
    void restartTicks();
    // A screen switch or a dialog that opens or closes is waiting for the next step.
    bool changePending(GfwDialogIfc* dialog);
    // Waits for the next tick, or while nothing needs ticks, for input or the next
    // change that time brings (a caret, a console line).
    void rest(GfwDialogIfc* dialog, bool animating, gcn::Gui* active);
    void logFrame();

    GfwMenuHandlerIfc* menu_handler;
    GfwLoopGameIfc* game;
    std::deque<GfwDialogIfc*> dialogs;
    gcn::Gui* screen_gui = nullptr;
    gcn::Gui* dialog_gui = nullptr;
    bool manual_ticks = false;
    bool first_frame_logged = false;
    bool frame_now = true;   // a new screen or dialog: draw without waiting for a tick
    bool ticks_running = false;
    int64_t next_tick_ns = 0;
    int64_t next_second_ns = 0;
    long settle_until = 0;   // gfw_clock_ms() until which input may still come in
    unsigned wake_seen = 0;   // gfw_wake_count() at the last look at the input
    int last_steps = 0;
    bool last_drew = false;
    int last_sleep_ms = 0;
    Wait last_wait = WaitNone;
    long last_wake_at = -1;
    // What the last drawn frame showed, to know when the next one differs.
    bool redraw_due = true;
    int caret_drawn = -1;
    bool speaker_drawn = false;
    size_t console_drawn = 0;
    int count_ticks = 0, count_frames = 0, count_iterations = 0;
    double time_logic = 0, time_draw = 0, time_flip = 0;
    GfwLoopStats snapshot;
};

extern GfwGameLoop* ggfw_game_loop;

#endif

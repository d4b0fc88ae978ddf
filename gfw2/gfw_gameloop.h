#ifndef GFW_GAMELOOP_H
#define GFW_GAMELOOP_H

#include "gfw_menu.h"

#include <guichan/gui.hpp>
#include <guichan/keylistener.hpp>

#include <deque>
#include <set>
#include <string>

class GfwDialogIfc;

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

class GfwGameLoop : public gcn::KeyListener {
public:
    GfwGameLoop(GfwMenuHandlerIfc* menu_handler, GfwLoopGameIfc* game);
    ~GfwGameLoop() override;

    // Reads the settings; installs the timers unless the loop is stepped by hand.
    void init();
    void run();
    void showDialog(GfwDialogIfc* dialog);
    void keyPressed(gcn::KeyEvent& event) override;
    void keyReleased(gcn::KeyEvent& event) override;
    // The next tick draws the screen even if nothing the loop sees has changed.
    void requestRedraw() { redraw_due = true; }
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
    // Counts one second for the statistics (timer callback, or tests).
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
    bool consoleShown() const;
    // The focused text field or editable text box of gui, if any.
    static gcn::Widget* typingWidget(gcn::Gui* gui);
    // Blink phase of the caret of a focused text widget of gui; -1 when none shows one.
    static int caretPhase(gcn::Gui* gui);
    // A focused text widget takes letter keys.
    static bool takesLetters(gcn::Gui* gui);
    bool animates(GfwDialogIfc* dialog);
    // A screen or dialog came or went: the keys held now belong to the one before.
    void keysGoStale() { stale_keys = held_keys; }

    GfwMenuHandlerIfc* menu_handler;
    GfwLoopGameIfc* game;
    std::deque<GfwDialogIfc*> dialogs;
    // Keys pressed and not yet released; those held across a change of screen or dialog
    // (their repeats and their release) reach nobody, so a key that closed one thing
    // never presses a button of the next.
    std::set<int> held_keys, stale_keys;
    gcn::Gui* screen_gui = nullptr;
    gcn::Gui* dialog_gui = nullptr;
    bool manual_ticks = false;
    bool first_frame_logged = false;
    int last_steps = 0;
    bool last_drew = false;
    int last_sleep_ms = 0;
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

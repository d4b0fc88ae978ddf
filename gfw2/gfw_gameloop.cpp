/*
 * A main loop that runs GUI and game logic in ticks and draws only when the picture changes. Each
 * step() ends on a close or quit request, installs a screen the menu handler built or the top
 * dialog, runs a bounded number of pending ticks on the active gui, decides whether to draw, then
 * rests until the next tick or input, and finally drops a finished dialog and refreshes the
 * per-second statistics. The tick and second counters and the close flag live at file scope for
 * the static methods; redraw and animation wishes are atomics. init() comes before setup(),
 * setup() before the first step().
 */
#include "gfw_gameloop.h"

#include "gfw_dialog.h"
#include "gfw_display.h"
#include "gfw_error.h"
#include "gfw_ini.h"
#include "gfw_msg.h"
#include "gfw_platform.h"
#include "gfw_settings.h"
#include "gfw_sound.h"
#include "gfw_strings.h"
#include "gfw_window.h"
#include "gui/gfw_focus.h"
#include "gui/gfw_graphics.h"
#include "gui/gfw_gui.h"
#include "gui/gfw_style.h"

#include <allegro.h>
#include <guichan/focushandler.hpp>
#include <guichan/graphics.hpp>
#include <guichan/input.hpp>
#include <guichan/key.hpp>

#include <atomic>
#include <cstdio>

GfwGameLoop* ggfw_game_loop = nullptr;

namespace {
// Ticks and seconds are counted on the game thread (tests add their own).
int pending_ticks = 0;
int seconds_counter = 0;
// Set by the close-button callback outside the game thread; step() reads it at its start and ends
// the loop.
volatile int close_flag = 0;
// Wishes from any thread.
std::atomic<bool> redraw_asked{false};
std::atomic<long> animate_until{0};

// Installed by init() unless ticks are manual; the wake signal ends a sleep in rest() so the close
// is seen at once.
void close_callback()
{
    close_flag = 1;
    gfw_wake_signal();
}
}

void GfwGameLoop::addPendingTicks(int n) { pending_ticks += n; }
int GfwGameLoop::pendingTicks() { return pending_ticks; }
void GfwGameLoop::requestClose()
{
    close_flag = 1;
    gfw_wake_signal();
}
void GfwGameLoop::countSecond() { ++seconds_counter; }

void GfwGameLoop::requestRedraw()
{
    redraw_asked = true;
    gfw_wake_signal();
}

void GfwGameLoop::animateUntil(long ms)
{
    // Keeps the latest deadline: a failed exchange reloads before, and the loop stops once the
    // stored value is at least ms. Example: stored 5000, a call with 3000 leaves 5000.
    long before = animate_until.load();
    while (before < ms && !animate_until.compare_exchange_weak(before, ms)) continue;
    gfw_wake_signal();
}

GfwGameLoop::GfwGameLoop(GfwMenuHandlerIfc* mh, GfwLoopGameIfc* g) : menu_handler(mh), game(g)
{
    // Only one loop is reachable through the global; the destructor clears it only if it still
    // points here.
    ggfw_game_loop = this;
}

GfwGameLoop::~GfwGameLoop()
{
    // The guis go first, then the loop deletes every dialog it still holds, as it owns them.
    teardown();
    for (GfwDialogIfc* d : dialogs) delete d;
    dialogs.clear();
    if (ggfw_game_loop == this) ggfw_game_loop = nullptr;
}

void GfwGameLoop::init()
{
    if (!manual_ticks) set_close_button_callback(close_callback);
    // The debug keys below are read while the user file overrides the configuration; the override
    // is cleared before the timer keys are read.
    gfw_config::override_config_file(ggfw_settings.user_ini_path());
    loop_display = gfw_config::get_int("gfwk_debug", "loop_display", loop_display);
    // places and times from a hand-edited file stay where sums and hundredths cannot overflow
    loop_x = gfw_config::get_int_in("gfwk_debug", "loop_x", loop_x, -10000, 10000);
    loop_y = gfw_config::get_int_in("gfwk_debug", "loop_y", loop_y, -10000, 10000);
    // The file gives seconds, the field holds hundredths: a default of 300 is read as 3, and a
    // file value of 5 becomes 500.
    console_msg_timeout = gfw_config::get_int_in("gfwk_debug", "console_msg_timeout", console_msg_timeout / 100, 0, 86400) * 100;
    console_err_timeout = gfw_config::get_int_in("gfwk_debug", "console_err_timeout", console_err_timeout / 100, 0, 86400) * 100;
    if (console_err_timeout < console_msg_timeout) console_err_timeout = console_msg_timeout;
    gfw_config::override_config_file("");
    max_skip = gfw_config::get_int_in("gfwk_timers", "max_skip", max_skip, 0, 1000);
    rest_dur_ms = gfw_config::get_int_in("gfwk_timers", "rest_dur_ms", rest_dur_ms, 0, 1000);
    normal_fps = gfw_config::get_int_in("gfwk_timers", "normal_fps", normal_fps, 0, 1000);
    pending_ticks = 0;
    seconds_counter = 0;
    redraw_asked = false;
    animate_until = 0;
    ticks_running = false;
    // The first statistics second ends one counter frequency after init.
    next_second_ns = gfw_perf_counter() + gfw_perf_frequency();
}

void GfwGameLoop::showDialog(GfwDialogIfc* dialog)
{
    // The loop takes ownership of the dialog and deletes it once it is finished; null only asks
    // for a redraw.
    if (dialog) dialogs.push_back(dialog);
    redraw_due = true;
}

bool GfwGameLoop::animates(GfwDialogIfc* dialog)
{
    // the speaker after M shows for a moment, then the frame without it
    if (gfw_clock_ms() < animate_until.load() || ggfw_sound.speakerShown()) return true;
    // a dialog pauses the screen below it: only the dialog can move
    if (dialog) return dialog->animates();
    GfwSubMenuIfc* screen = menu_handler->currentScreen();
    return screen && screen->animates();
}

void GfwGameLoop::countTicks()
{
    // Example at 60 fps: the period is a sixtieth of the counter frequency; when now is 40 ms past
    // next_tick_ns, ticks fall at 0, 16.7 and 33.3 ms, so three are added and the next one is due
    // at 50 ms.
    if (manual_ticks || normal_fps <= 0) return;
    const int64_t now = gfw_perf_counter();
    const int64_t period = gfw_perf_frequency() / normal_fps;
    if (!ticks_running) {
        ticks_running = true;
        next_tick_ns = now;
    }
    while (next_tick_ns <= now) {
        ++pending_ticks;
        next_tick_ns += period;
    }
    // The next second is counted from now, not from the old mark, so a long stall counts as one
    // second.
    if (now >= next_second_ns) {
        ++seconds_counter;
        next_second_ns = now + gfw_perf_frequency();
    }
}

void GfwGameLoop::restartTicks()
{
    pending_ticks = 0;
    if (manual_ticks || normal_fps <= 0) return;
    ticks_running = true;
    // Ticks that piled up while a screen was built are dropped, and the first tick comes a full
    // period later.
    next_tick_ns = gfw_perf_counter() + gfw_perf_frequency() / normal_fps;
}

bool GfwGameLoop::changePending(GfwDialogIfc* dialog)
{
    // A dialog that differs from the top one means one was pushed or removed since this step took
    // it.
    return menu_handler->switchPending() || topDialog() != dialog || (dialog && dialog->isFinished());
}

void GfwGameLoop::rest(GfwDialogIfc* dialog, bool animating, gcn::Gui* active)
{
    last_wake_at = -1;
    // Without a timer the loop does not pace itself; it sleeps the milliseconds step() chose.
    if (normal_fps <= 0) {
        last_wait = WaitNone;
        if (!manual_ticks) gfw_sleep_ms(last_sleep_ms);
        return;
    }
    const long now = gfw_clock_ms();
    const bool game_clock = !dialog && menu_handler->isGameState();
    // Any of these needs ticks soon, so the loop sleeps only until the next tick is due.
    if (animating || redraw_due || pending_ticks > 0 || game_clock || loop_display || now < settle_until) {
        last_wait = WaitTick;
        if (!manual_ticks) gfw_sleep_until(next_tick_ns);
        return;
    }
    // nothing moves: sleep until input, or until time changes what is shown
    last_wait = WaitInput;
    // After this sleep countTicks restarts from the wake time, giving one tick at once instead of
    // a burst for the whole sleep.
    ticks_running = false;
    if (gcn::Style* caret = caretStyle(active)) last_wake_at = caret->nextCaretChange(now);
    if (!ggfw_console.empty() && (consoleShown() || console_drawn > 0)) {
        uint32_t expiry = ggfw_console.front().time + consoleTimeout();
        // Example: the oldest line at 1000 with a timeout of 300 expires at 1300; at hundredth
        // 1250 that is 500 ms after now. Signed arithmetic keeps an expiry already past before
        // now.
        long console_due = now + (static_cast<long>(expiry) - static_cast<long>(gfw_hundredths())) * 10;
        if (last_wake_at < 0 || console_due < last_wake_at) last_wake_at = console_due;
    }
    if (manual_ticks) return;
    // -1 waits for input alone; otherwise the deadline is the earliest time-driven change.
    const int64_t deadline = last_wake_at < 0 ? -1 : gfw_perf_counter() + (last_wake_at - now) * 1000000LL;
    // After a wake the settle window keeps ticks running for INPUT_SETTLE_MS.
    if (gfw_wake_wait(wake_seen, deadline)) settle_until = gfw_clock_ms() + INPUT_SETTLE_MS;
}

gcn::Widget* GfwGameLoop::typingWidget(gcn::Gui* gui)
{
    gcn::FocusHandler* f = gui && gui->getTop() ? gui->getTop()->_getFocusHandler() : nullptr;
    gcn::Widget* w = f ? f->getFocused() : nullptr;
    if (!w || !w->isVisible()) return nullptr;
    auto* box = dynamic_cast<gcn::StyledTextBox*>(w);
    // Only text fields and editable text boxes count as typing widgets.
    if (!dynamic_cast<gcn::StyledTextField*>(w) && !(box && box->isEditable())) return nullptr;
    return w;
}

int GfwGameLoop::caretPhase(gcn::Gui* gui)
{
    gcn::Widget* w = typingWidget(gui);
    if (!w) return -1;
    // 0 while the blink hides the caret, 1 while it shows; step() compares this with caret_drawn
    // to redraw on each blink.
    return gcn::styleInEffect(w)->isCaretHidden() ? 0 : 1;
}

gcn::Style* GfwGameLoop::caretStyle(gcn::Gui* gui)
{
    gcn::Widget* w = typingWidget(gui);
    return w ? gcn::styleInEffect(w) : nullptr;
}

bool GfwGameLoop::consoleShown() const
{
    int cs = ggfw_settings.console_show;
    if (cs <= 0 || ggfw_console.empty()) return false;
    // console_show 0 hides the console, 1 shows it only while a highlighted line exists, above 1
    // always.
    if (cs > 1) return true;
    for (const auto& l : ggfw_console)
        if (l.highlight) return true;
    return false;
}

uint32_t GfwGameLoop::consoleTimeout() const
{
    bool any_high = false;
    for (const auto& l : ggfw_console) any_high = any_high || l.highlight;
    // One highlighted line gives every line the longer error timeout.
    return static_cast<uint32_t>(any_high ? console_err_timeout : console_msg_timeout);
}

bool GfwGameLoop::expireConsole()
{
    if (ggfw_console.empty()) return false;
    uint32_t now = gfw_hundredths();
    uint32_t timeout = consoleTimeout();
    size_t before = ggfw_console.size();
    while (!ggfw_console.empty() && now >= ggfw_console.front().time + timeout) ggfw_console.pop_front();
    return ggfw_console.size() != before;
}

void GfwGameLoop::keyPressed(gcn::KeyEvent& event)
{
    if (event.isConsumed()) return;
    // While any dialog is open, keys are judged against the dialog gui.
    gcn::Gui* gui = dialogs.empty() ? screen_gui : dialog_gui;
    gcn::Widget* top = gui ? gui->getTop() : nullptr;
    int key = event.getKey().getValue();
    // Keys in stale_keys are consumed here and again on their release, which removes them.
    if (stale_keys.count(key)) {
        event.consume();
        return;
    }
    held_keys.insert(key);
    // a button the child moved to with the arrows (or clicked) is what Enter presses
    if (key == gcn::Key::ENTER && gfw_press_focused(top)) {
        event.consume();
        return;
    }
    // F11 shows the game on the whole desktop, or in its window again, on every screen
    if (key == gcn::Key::F11) {
        gfw_window_toggle_fullscreen();
        redraw_due = true;
        event.consume();
        return;
    }
    // M switches all sound off and on in every screen and dialog, but a name being
    // typed keeps its letter
    if ((key == 'm' || key == 'M') && !takesLetters(gui)) {
        ggfw_sound.toggle();
        event.consume();
        return;
    }
    // Only the top dialog gets the key; the screen gets it only when no dialog is open.
    if (!dialogs.empty()) dialogs.back()->keyPressed(event);
    else menu_handler->keyPressed(event);
    if (event.isConsumed()) return;
    // arrows a screen does not use walk the focus through its widgets; Tab and Shift+Tab
    // go round them, on every screen
    int dx = key == gcn::Key::LEFT ? -1 : key == gcn::Key::RIGHT ? 1 : 0;
    int dy = key == gcn::Key::UP ? -1 : key == gcn::Key::DOWN ? 1 : 0;
    bool moved = (dx || dy) && gfw_focus_step(top, dx, dy);
    if (key == gcn::Key::TAB) {
        // Tab is consumed even when the focus could not move.
        moved = gfw_focus_tab(top, event.isShiftPressed());
        event.consume();
    }
    if (!moved) return;
    ggfw_sound.play(GfwSound::CueFocus);
    event.consume();
}

bool GfwGameLoop::takesLetters(gcn::Gui* gui)
{
    auto* field = dynamic_cast<gcn::StyledTextField*>(typingWidget(gui));
    // An editable text box always takes letters; a text field decides itself.
    return field ? field->takesLetters() : typingWidget(gui) != nullptr;
}

void GfwGameLoop::keyReleased(gcn::KeyEvent& event)
{
    int key = event.getKey().getValue();
    held_keys.erase(key);
    if (stale_keys.erase(key)) event.consume();
}

void GfwGameLoop::setup()
{
    // Calling setup again keeps the existing guis.
    if (screen_gui) return;
    screen_gui = new gcn::GfwGui;
    dialog_gui = new gcn::GfwGui;
    for (gcn::Gui* g : {screen_gui, dialog_gui}) {
        // Without a display the guis get no graphics or input attached.
        if (ggfw_display) ggfw_display->attachGui(*g);
        g->addGlobalKeyListener(this);
    }
}

void GfwGameLoop::teardown()
{
    for (gcn::Gui** g : {&screen_gui, &dialog_gui}) {
        if (!*g) continue;
        (*g)->removeGlobalKeyListener(this);
        delete *g;
        *g = nullptr;
    }
}

void GfwGameLoop::run()
{
    setup();
    while (step()) {}
    teardown();
}

bool GfwGameLoop::step()
{
    // between two steps the game thread stores nothing: the safe moment to end
    if (gfw_display_lost()) gfw_quit_without_display();
    if (close_flag || gfw_quit_requested()) {
        if (gfw_quit_requested()) gfw_debug(0, 0, "ending on signal %d", gfw_quit_signal());
        // The game hears of the close before run() leaves its loop.
        game->closeRequested();
        return false;
    }
    gcn::Widget* top = menu_handler->updateState();
    if (menu_handler->isExitState()) return false;
    // A non-null top is a screen built in this step: it is shown, focused and drawn in this same
    // step.
    if (top) {
        screen_gui->setTop(top);
        if (gcn::Widget* f = menu_handler->initialFocus()) gfw_focus_on(*f);
        menu_handler->deleteInactiveMenus();
        restartTicks();
        redraw_due = frame_now = true;
        keysGoStale();
        if (GfwSubMenuIfc* screen = menu_handler->currentScreen()) ggfw_sound.music(screen->music());
    }
    if (!screen_gui->getTop()) gfw_assert_fail(__FILE__, __LINE__, "no top widget for gui");
    // a store that failed is never silent: the child or a parent learns that nothing was saved
    if (gfw_take_store_failure_notice() && ggfw_string_mgr.hasString(TXT_STORE_FAILED))
        showDialog(new GfwDialog(ggfw_string_mgr.getString(TXT_STORE_FAILED_TITLE), ggfw_string_mgr.getString(TXT_STORE_FAILED),
                                 ggfw_string_mgr.getString(TXT_MSG_OK)));

    int64_t t0 = gfw_perf_counter();
    GfwDialogIfc* dialog = topDialog();
    // A dialog not yet in the dialog gui is installed here, pushed this step or uncovered by a
    // closed one.
    if (dialog && dialog_gui->getTop() != dialog->getTopWidget()) {
        dialog_gui->setTop(dialog->getTopWidget());
        if (gcn::Widget* f = dialog->initialFocus()) gfw_focus_on(*f);
        redraw_due = frame_now = true;
        keysGoStale();
        // from this line in the log on, keys reach the dialog and its focus
        gfw_debug(2, 1, "dialog %zu shows", dialogs.size());
    }
    ggfw_msg.expire();
    gcn::Gui* active = dialog ? dialog_gui : screen_gui;
    if (redraw_asked.exchange(false)) redraw_due = true;
    // a screen that stops animating in this tick still shows its last change
    bool animating = animates(dialog);
    // A step that installed a new screen skips counting time, so the build time adds no ticks.
    if (!top) countTicks();

    int steps = 0;
    bool ticked = false;
    // With normal_fps 0 pending_ticks never drops, so only the breaks below end the loop.
    while (pending_ticks > 0 || normal_fps == 0) {
        // input changes what is shown; the library reads it again in logic(), which takes nothing twice
        if (gcn::Input* in = active->getInput()) {
            // The wake count is taken before polling so a wake that comes during this step is seen
            // by rest().
            wake_seen = gfw_wake_count();
            in->_pollInput();
            if (!in->isKeyQueueEmpty() || !in->isMouseQueueEmpty()) {
                redraw_due = true;
                settle_until = gfw_clock_ms() + INPUT_SETTLE_MS;
            }
        }
        active->logic();
        ++count_ticks;
        if (normal_fps > 0) --pending_ticks;
        ++steps;
        if (!dialog && menu_handler->isGameState()) {
            ggfw_game_clock.tick();
            game->gameLogic();
        }
        // The break follows the tick that made steps - 1 exceed max_skip, so at most max_skip + 2
        // ticks run per step; max_skip 0 allows two.
        if (steps - 1 > max_skip) break;
        ticked = true;
        // the leaving screen or dialog gets no more logic
        if (changePending(dialog)) break;
    }
    animating = animating || animates(dialog);
    // A console change forces a frame only when the console is visible or was drawn last time.
    if (expireConsole() || ggfw_console.size() != console_drawn) redraw_due = redraw_due || consoleShown() || console_drawn > 0;
    if (caretPhase(active) != caret_drawn) redraw_due = true;
    // the speaker goes in the step after its time is up, whenever that step comes
    if (ggfw_sound.speakerShown() != speaker_drawn) redraw_due = true;
    // What comes next is drawn at once in the next step; the picture of what leaves
    // is not drawn once more before it.
    const bool leaving = changePending(dialog);
    // A frame is drawn only after a tick or for a new screen or dialog, and only if something
    // changed or moves.
    const bool draw = !leaving && (ticked || frame_now) && (redraw_due || animating);
    int64_t t1 = gfw_perf_counter();
    time_logic += static_cast<double>(t1 - t0);
    last_steps = steps;
    last_drew = draw;
    last_sleep_ms = 0;

    if (draw) {
        drawFrame(active);
        int64_t t2 = gfw_perf_counter();
        time_draw += static_cast<double>(t2 - t1);
        if (ggfw_display) ggfw_display->present();
        time_flip += static_cast<double>(gfw_perf_counter() - t2);
        ++count_frames;
        if (frame_now) logFrame();
        frame_now = false;
    } else if (!leaving) {
        // Without a timer, a game screen sleeps rest_dur_ms and any other screen 1 ms.
        last_sleep_ms = menu_handler->isGameState() ? (rest_dur_ms > 0 ? rest_dur_ms : 0) : 1;
    }
    last_wait = WaitNone;
    if (!leaving) rest(dialog, animating, active);

    // The finished dialog is searched by pointer because a newer dialog may lie above it.
    if (dialog && dialog->isFinished()) {
        redraw_due = frame_now = true;
        keysGoStale();
        dialog_gui->setTop(nullptr);
        // a hook may have pushed a new dialog above the finished one
        for (auto it = dialogs.begin(); it != dialogs.end(); ++it)
            if (*it == dialog) { dialogs.erase(it); break; }
        delete dialog;
        gfw_debug(2, 1, "dialog closes, %zu open", dialogs.size());
    }
    ++count_iterations;
    // Time sums are in counter units, so dividing by the frequency gives the share of one second:
    // a quarter of the frequency spent in logic gives 25.
    if (seconds_counter > 0) {
        snapshot.logic_ticks = count_ticks;
        snapshot.frames = count_frames;
        snapshot.iterations = count_iterations;
        double f = static_cast<double>(gfw_perf_frequency());
        snapshot.logic_pct = static_cast<int>(time_logic * 100 / f);
        snapshot.draw_pct = static_cast<int>(time_draw * 100 / f);
        snapshot.flip_pct = static_cast<int>(time_flip * 100 / f);
        count_ticks = count_frames = count_iterations = 0;
        time_logic = time_draw = time_flip = 0;
        seconds_counter = 0;
        if (loop_display) redraw_due = true;   // the figures of the last second
    }
    return true;
}

void GfwGameLoop::logFrame()
{
    if (!first_frame_logged) {
        first_frame_logged = true;
        gfw_debug(2, 1, "first frame after %ld ms", gfw_clock_ms());
    }
    // the wall-clock time a new screen or dialog reached the window, for benchmarks
    // that set it against the moment of a key
    const int64_t us = gfw_wall_us();
    gfw_debug(2, 1, "screen %d, dialogs %zu, shown at %lld.%06lld", menu_handler->currentId(), dialogs.size(),
              static_cast<long long>(us / 1000000), static_cast<long long>(us % 1000000));
}

void GfwGameLoop::drawFrame(gcn::Gui* active)
{
    redraw_due = false;
    caret_drawn = caretPhase(active);
    speaker_drawn = ggfw_sound.speakerShown();
    screen_gui->draw();
    // The dialog is drawn over the screen, which is drawn first as it stands.
    if (dialog_gui->getTop()) dialog_gui->draw();
    gfw_draw_focus_ring(*active);
    drawOverlay();
    // A hidden console records 0 lines drawn, so a later change redraws only if it becomes
    // visible.
    console_drawn = consoleShown() ? ggfw_console.size() : 0;
}

void GfwGameLoop::drawNow()
{
    if (!screen_gui || !screen_gui->getTop()) return;
    // The dialog gui is active whenever it has a top widget.
    drawFrame(dialog_gui->getTop() ? dialog_gui : screen_gui);
    if (ggfw_display) ggfw_display->present();
}

std::string GfwGameLoop::statsLine() const
{
    char buf[128];
    snprintf(buf, sizeof buf, "fps=%3d/%3d/%3d cpu=%3d/%3d/%3d", snapshot.logic_ticks, snapshot.frames, snapshot.iterations,
             snapshot.logic_pct, snapshot.draw_pct, snapshot.flip_pct);
    return buf;
}

void GfwGameLoop::drawOverlay()
{
    gcn::Graphics* g = screen_gui->getGraphics();
    if (!g || !ggfw_display) return;
    ggfw_sound.drawSpeaker(g, ggfw_display->getWidth());
    gcn::Font* font = ggfw_display->getOverlayFont() ? ggfw_display->getOverlayFont() : ggfw_display->getDefaultFont();
    if (!font) return;
    // the step before the frame has dropped the lines whose time is up
    bool show_console = consoleShown();
    if (!show_console && !loop_display) return;
    g->_beginDraw();
    g->setFont(font);
    int lh = font->getHeight() + 2;
    if (show_console) {
        int n = static_cast<int>(ggfw_console.size());
        // A negative loop_y counts from the bottom: height 600, three lines of 12 and loop_y -1
        // give 563.
        int top = loop_y >= 0 ? loop_y : ggfw_display->getHeight() - n * lh + loop_y;
        int j = 0;
        for (const auto& l : ggfw_console) {
            g->setColor(gcn::Color(0, 0, 0, 180));
            g->fillRectangle(gcn::Rectangle(loop_x, top + j * lh, font->getWidth(l.text) + 2, lh));
            g->setColor(gcn::Color(255, 255, 255, 255));
            g->drawText(l.text, loop_x + 1, top + j * lh);
            ++j;
        }
    } else {
        std::string text = statsLine();
        // The statistics line uses the same anchoring, with one line height.
        int y = loop_y >= 0 ? loop_y : ggfw_display->getHeight() - font->getHeight() + loop_y;
        g->setColor(gcn::Color(0, 0, 0, 180));
        g->fillRectangle(gcn::Rectangle(loop_x, y, font->getWidth(text) + 4, font->getHeight() + 4));
        g->setColor(gcn::Color(255, 255, 255, 255));
        g->drawText(text, loop_x + 2, y + 2);
    }
    g->_endDraw();
}

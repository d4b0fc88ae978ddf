/*
 * Declares the game clock, the message record and date, the message log and its dialog, all shared
 * through the globals ggfw_game_clock and ggfw_msg. The clock's time in tenths of an hour becomes
 * a message's game_time in five-minute units, which gfw_game_date turns into a calendar date. Each
 * message number has a display mode, 1 dialog, 2 recent list or 3 history only, and GfwMsgDialog
 * lets the player change it.
 */
#ifndef GFW_MSG_H
#define GFW_MSG_H

#include "gfw_dialog.h"
#include "gui/gfw_buttonbar.h"

#include <guichan/widgets/radiobutton.hpp>

#include <cstdint>
#include <deque>
#include <map>
#include <string>

class GfwGameClock {
public:
    virtual ~GfwGameClock() = default;
    virtual void tick();

    // The speed bounds are stored here and are not applied by tick itself.
    int min_speed = 10;
    int max_speed = 600;
    int clock_rate = 30;
    int ms_per_hour = 1000;
    double time = 0.0;      // tenths of a game hour
    int speed = 100;
    bool paused = false;
};

extern GfwGameClock ggfw_game_clock;

struct GfwMessage {
    uint32_t real_time;
    int game_time;          // five-minute units
    int number;
    std::string text;
};

struct GfwGameDate {
    int year, month, day, hour, minute;
};
GfwGameDate gfw_game_date(int units);

class GfwMsgLog {
public:
    void add(int number, const std::string& text);
    void expire();
    int modeFor(int number);
    void setMode(int number, int mode);
    // Numbers below 2200 default to the recent list (2), and all others to a dialog (1).
    static int defaultMode(int number) { return number < 2200 ? 2 : 1; }
    void clear();

    // recent holds what is shown now and is trimmed by add and expire; history keeps every message
    // until clear.
    std::deque<GfwMessage> recent;
    std::deque<GfwMessage> history;
    std::map<int, int> modes;
};

extern GfwMsgLog ggfw_msg;

// Shows one message and lets the player choose how such messages appear.
class GfwMsgDialog : public GfwDialogBase {
public:
    GfwMsgDialog(int number, const std::string& text);
    void onButton1() override;
    // Takes a 1-based mode, so choice(1) is radio[0].
    gcn::RadioButton& choice(int mode) { return radio[mode - 1]; }

private:
    int number;
    gcn::ButtonVBar vbar;
    gcn::StyledTextBox text_box;
    gcn::ButtonHBar hbar;
    gcn::RadioButton radio[3];
};

#endif

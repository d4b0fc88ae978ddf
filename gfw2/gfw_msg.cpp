/*
 * Keeps the game clock, converts game time to a calendar date, and logs numbered messages.
 * GfwMsgLog::add stamps each message with real and game time and stores it in history. It then
 * routes the message by its mode: 1 opens a GfwMsgDialog, 2 adds it to the short recent list, and
 * 3 keeps it in history only. Modes are read from the user's message ini once and then cached. The
 * dialog writes the player's choice back through setMode.
 */
#include "gfw_msg.h"

#include "gfw_error.h"
#include "gfw_gameloop.h"
#include "gfw_ini.h"
#include "gfw_settings.h"
#include "gfw_strings.h"

GfwGameClock ggfw_game_clock;
GfwMsgLog ggfw_msg;

void GfwGameClock::tick()
{
    if (paused) return;
    // With the defaults (speed 100, clock_rate 30, ms_per_hour 1000), each tick adds 100/30*0.1*1
    // ≈ 0.333 tenths, so 30 ticks make one game hour.
    time += static_cast<double>(speed) / clock_rate * 0.1 * (1000.0 / ms_per_hour);
}

// The calendar has 365-day years and no leap days, and year and day count from 1. Example: u =
// 8966 gives minute 10, hour 3 and day 31; the loop subtracts January's 31, so the date is year 1,
// February 1, 03:10.
GfwGameDate gfw_game_date(int u)
{
    static const int month_len[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    GfwGameDate d;
    d.minute = (u % 12) * 5;
    d.hour = (u / 12) % 24;
    int day = u / 12 / 24;
    d.year = day / 365 + 1;
    int rest = day % 365;
    d.month = 1;
    while (d.month < 12 && rest >= month_len[d.month - 1]) rest -= month_len[d.month++ - 1];
    d.day = rest + 1;
    return d;
}

void GfwMsgLog::add(int number, const std::string& text)
{
    // A tenth of a game hour is six minutes, which is 1.2 five-minute units, so time*1.2 converts
    // the clock into game_time's unit.
    GfwMessage m{gfw_hundredths(), static_cast<int>(ggfw_game_clock.time * 1.2), number, text};
    history.push_back(m);
    GfwGameDate d = gfw_game_date(m.game_time);
    gfw_debug(2, 1, "m: %d rt=%u gt=%04d/%02d/%02d-%02d:%02d %s", number, m.real_time, d.year, d.month, d.day, d.hour,
              d.minute, text.c_str());
    switch (modeFor(number)) {
    case 1:
        if (ggfw_game_loop) ggfw_game_loop->showDialog(new GfwMsgDialog(number, text));
        break;
    case 2:
        recent.push_back(m);
        while (static_cast<int>(recent.size()) > ggfw_settings.msg_num_lines) recent.pop_front();
        break;
    default:
        break;
    }
}

void GfwMsgLog::expire()
{
    // Drops at most one message per call, always the oldest, once it is older than the timeout
    // (scaled by 100 to the stamp's unit); repeated calls clear a backlog one by one.
    if (!recent.empty() && recent.front().real_time + static_cast<uint32_t>(ggfw_settings.msg_show_timeout) * 100 < gfw_hundredths())
        recent.pop_front();
}

int GfwMsgLog::modeFor(int number)
{
    auto it = modes.find(number);
    if (it != modes.end()) return it->second;
    // Saves and restores the config state so that the caller's current config file is unchanged
    // after the read.
    gfw_config::push_config_state();
    gfw_config::set_config_file(ggfw_settings.user_root + ggfw_settings.msg_ini_name);
    int m = gfw_config::get_int("msg", std::to_string(number), defaultMode(number));
    gfw_config::pop_config_state();
    // Any stored value other than 2 or 3 falls back to 1, the dialog.
    if (m != 3 && m != 2) m = 1;
    modes[number] = m;
    return m;
}

void GfwMsgLog::setMode(int number, int mode)
{
    modes[number] = mode;
    gfw_config::push_config_state();
    gfw_config::set_config_file(ggfw_settings.user_root + ggfw_settings.msg_ini_name);
    for (const auto& kv : modes)
        if (kv.second != defaultMode(kv.first)) gfw_config::set_int("msg", std::to_string(kv.first), kv.second);
    gfw_config::flush_config_file();
    gfw_config::pop_config_state();
}

void GfwMsgLog::clear()
{
    recent.clear();
    history.clear();
    // Emptying modes makes the next modeFor read the ini file again.
    modes.clear();
}

GfwMsgDialog::GfwMsgDialog(int num, const std::string& text)
    : GfwDialogBase("", ggfw_string_mgr.getString(TXT_MSG_OK)), number(num)
{
    text_box.setText(text);
    text_box.setBackgroundColor(ggfw_settings.button_color);
    text_box.setEditable(false);
    vbar.add(&text_box);
    int mode = ggfw_msg.modeFor(number);
    for (int i = 0; i < 3; ++i) {
        radio[i].setCaption(ggfw_string_mgr.getString(TXT_MSG_MODE_DIALOG + i));
        radio[i].setGroup("rb");
        // Radio i stands for mode i+1, and its caption is string TXT_MSG_MODE_DIALOG + i.
        radio[i].setSelected(mode == i + 1);
        hbar.add(&radio[i]);
    }
    hbar.setSpacing(16, 0);
    vbar.add(&hbar);
    vbar.adjustLayout(0);
    content.add(&vbar);
    adjustLayout();
}

void GfwMsgDialog::onButton1()
{
    // Maps the selected radio back to a mode; if neither of the first two is selected, the result
    // is 3.
    int mode = radio[0].isSelected() ? 1 : radio[1].isSelected() ? 2 : 3;
    ggfw_msg.setMode(number, mode);
}

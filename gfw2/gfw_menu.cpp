/*
 * Switches between registered menu screens and takes screenshots. Menus are registered by id with
 * a creator. callMenu, callMenuOnTop and returnMenu only record the wanted id; updateState
 * performs the switch, keeps a call stack for returning, creates the menu's instance on first use
 * and returns its top widget. deleteInactiveMenus frees other instances by the new menu's delete
 * policy, unless the last switch was made on top. gfw_take_screenshot numbers pictures through a
 * counter in the user ini file and reports the result to the player.
 */
#include "gfw_menu.h"

#include "gfw_dialog.h"
#include "gfw_display.h"
#include "gfw_error.h"
#include "gfw_gameloop.h"
#include "gfw_ini.h"
#include "gfw_msg.h"
#include "gfw_platform.h"
#include "gfw_settings.h"
#include "gfw_strings.h"

#include <guichan/key.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

GfwMenuHandler ggfw_menu_handler;

void GfwSubMenuIfc::keyPressed(gcn::KeyEvent& event)
{
    if (event.isConsumed()) return;
    int key = event.getKey().getValue();
    // F1 quits the program at once when debugging is on, without consuming the event.
    if (key == gcn::Key::F1) {
        if (ggfw_settings.debug_enable > 0) exit(0);
    } else if (key == gcn::Key::PRINT_SCREEN) {
        gfw_take_screenshot();
        event.consume();
    }
}

namespace {
// Past this the numbers start again at 1, skipping the pictures still there.
const int LAST_SCREENSHOT = 99999999;

// The short name is cut to 8 bytes and the number padded to four digits: short name "game", 7 and
// suffix "png" give "game_0007.png"; at most 8+1+8+1 bytes go into buf.
std::string screenshot_name(int n)
{
    char buf[32];
    snprintf(buf, sizeof buf, "%s_%04d.", ggfw_settings.short_name.substr(0, 8).c_str(), n);
    return buf + ggfw_settings.screenshot_suffix.substr(0, 255);
}
}

std::string gfw_take_screenshot()
{
    // The user file is made the override, so the counter is read from it and written to it ahead
    // of the current settings file.
    gfw_config::override_config_file(ggfw_settings.user_ini_path());
    // The stored counter is the last number used; the range 0..LAST_SCREENSHOT guards against a
    // hand-edited value.
    int n = gfw_config::get_int_in("screenshots", "counter", 1, 0, LAST_SCREENSHOT);
    std::string file;
    for (int tries = 0; tries < 1000; ++tries) {
        // n advances before each try, so it starts one past the counter and wraps to 1 after
        // LAST_SCREENSHOT; existing files are skipped for up to 1000 numbers.
        n = n >= LAST_SCREENSHOT ? 1 : n + 1;
        file = screenshot_name(n);
        if (!gfw_exists(ggfw_settings.screenshot_dir + file)) break;
    }
    // a picture that cannot be taken changes nothing, not even the counter
    bool ok = false;
    try {
        gfw_make_dirs(ggfw_settings.screenshot_dir);
        ok = ggfw_display && ggfw_display->saveScreenshot(ggfw_settings.screenshot_dir + file);
    } catch (const GfwException& e) {
        gfw_debug(0, 0, "no screenshot: %s", e.what());
    }
    if (ok) gfw_config::set_int("screenshots", "counter", n);
    // Removing the override writes the user file, which saves the counter when it changed.
    gfw_config::override_config_file("");
    if (!ok) {
        // told as a failed store is told: the person who pressed the key sees it at once
        if (ggfw_game_loop)
            ggfw_game_loop->showDialog(new GfwDialog(ggfw_string_mgr.getString(TXT_STORE_FAILED_TITLE),
                                                     ggfw_string_mgr.getString(TXT_SCREENSHOT_FAILED),
                                                     ggfw_string_mgr.getString(TXT_MSG_OK)));
        return "";
    }
    char msg[512];
    // snprintf cuts msg at 511 bytes.
    snprintf(msg, sizeof msg, "%s %s", ggfw_string_mgr.getString(TXT_SCREENSHOT), file.c_str());
    ggfw_msg.add(0, msg);
    return file;
}

void GfwMenuHandler::registerMenu(int id, menuCreator creator, GfwDeletePolicy deletePolicy, bool gameRunning,
                                  bool exitState)
{
    // Ids must be positive and unique, and only an exit state may have no creator; each break of
    // these goes to gfw_error.
    if (id <= 0) gfw_error("id must be > 0: %d", id);
    if (table.count(id)) gfw_error("menu already registered: %d", id);
    if (!exitState && !creator) gfw_error("missing pointer to creator instance for id=%d", id);
    MenuEntry e;
    e.creator = creator;
    e.deletePolicy = deletePolicy;
    e.gameRunning = gameRunning;
    e.exitState = exitState;
    table[id] = e;
}

void GfwMenuHandler::callMenu(int id)
{
    // Only records the wish, and the switch happens in updateState; asking for the current menu
    // does nothing.
    if (id == current_id) return;
    next_id = id;
    on_top_next = false;
}

void GfwMenuHandler::callMenuOnTop(int id)
{
    // on_top_next makes the next deleteInactiveMenus keep every other instance, so the menu below
    // survives.
    if (id == current_id) return;
    next_id = id;
    on_top_next = true;
}

void GfwMenuHandler::returnMenu()
{
    // The target is the top of call_stack; updateState pops it because it matches next_id.
    if (call_stack.empty()) gfw_error("call stack is empty");
    next_id = call_stack.back();
    on_top_next = false;
}

gcn::Widget* GfwMenuHandler::initialFocus()
{
    auto it = table.find(current_id);
    return it != table.end() && it->second.instance ? it->second.instance->initialFocus() : nullptr;
}

void GfwMenuHandler::keyPressed(gcn::KeyEvent& event)
{
    if (event.isConsumed()) return;
    auto it = table.find(current_id);
    if (it != table.end() && it->second.instance) it->second.instance->keyPressed(event);
}

gcn::Widget* GfwMenuHandler::updateState()
{
    if (current_id == next_id) return nullptr;
    // Going to the menu on top of the stack counts as a return and pops it.
    if (!call_stack.empty() && call_stack.back() == next_id) {
        call_stack.pop_back();
    } else {
        // Otherwise current_id is pushed, after dropping it and all older entries if it is already
        // there: stack [5,7] with current 5 going to 9 becomes [7,5].
        auto pos = std::find(call_stack.begin(), call_stack.end(), current_id);
        if (pos != call_stack.end()) call_stack.erase(call_stack.begin(), pos + 1);
        call_stack.push_back(current_id);
    }
    current_id = next_id;
    // a log that says which screen was on makes a child's report easy to follow
    gfw_debug(2, 1, "screen %d", current_id);
    // The on-top flag moves to spare_others for deleteInactiveMenus and is cleared for the next
    // call.
    spare_others = on_top_next;
    on_top_next = false;
    auto it = table.find(current_id);
    if (it == table.end()) gfw_error("new state is not registered: %d", current_id);
    MenuEntry& e = it->second;
    // The instance is made once and kept until a delete policy or reset frees it; an exit state
    // without a creator has none and gives nullptr.
    if (!e.instance && e.creator) e.instance = e.creator(current_id);
    return e.instance ? e.instance->getTopWidget() : nullptr;
}

void GfwMenuHandler::deleteInactiveMenus()
{
    // After an on-top switch, the other instances are kept this once.
    if (spare_others) {
        spare_others = false;
        return;
    }
    auto cur = table.find(current_id);
    if (cur == table.end()) return;
    GfwDeletePolicy policy = cur->second.deletePolicy;
    for (auto& kv : table) {
        if (kv.first == current_id || !kv.second.instance) continue;
        GfwDeletePolicy other = kv.second.deletePolicy;
        // GFW_DELETE_ALL frees every other instance; GFW_DELETE_OTHER_KINDS frees those whose own
        // policy differs from it; any other policy frees none.
        if (policy == GFW_DELETE_ALL || (policy == GFW_DELETE_OTHER_KINDS && other != GFW_DELETE_OTHER_KINDS)) {
            delete kv.second.instance;
            kv.second.instance = nullptr;
        }
    }
}

bool GfwMenuHandler::isExitState()
{
    // Id 0 means no switch has happened yet.
    if (current_id == 0) return false;
    auto it = table.find(current_id);
    if (it == table.end()) gfw_error("wrong current state");
    return it->second.exitState;
}

bool GfwMenuHandler::isGameState()
{
    if (current_id == 0) return false;
    auto it = table.find(current_id);
    if (it == table.end()) gfw_error("wrong current state");
    return it->second.gameRunning;
}

GfwSubMenuIfc* GfwMenuHandler::instance(int id) const
{
    auto it = table.find(id);
    return it == table.end() ? nullptr : it->second.instance;
}

void GfwMenuHandler::reset()
{
    // Deletes every instance still alive before the table is emptied.
    for (auto& kv : table) delete kv.second.instance;
    table.clear();
    call_stack.clear();
    current_id = next_id = 0;
    on_top_next = spare_others = false;
}

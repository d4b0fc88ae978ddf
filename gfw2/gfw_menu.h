#ifndef GFW_MENU_H
#define GFW_MENU_H

#include "gfw_sound.h"

#include <guichan/keyevent.hpp>
#include <guichan/widget.hpp>

#include <deque>
#include <map>

class GfwSubMenuIfc {
public:
    virtual ~GfwSubMenuIfc() = default;
    // Default keys of every screen: F1 quits in debug mode, Print Screen saves a screenshot.
    virtual void keyPressed(gcn::KeyEvent& event);
    // Called each time the screen becomes active; screens refresh their content here.
    virtual gcn::Widget* getTopWidget() = 0;
    // The widget that has the keyboard focus when the screen becomes active (the one
    // Enter would press), or none.
    virtual gcn::Widget* initialFocus() { return nullptr; }
    // True while the screen changes by itself, without input: a running game, a
    // countdown, an animation. The loop draws only what changed, so a screen that
    // says no here is drawn again after input, a screen or dialog change, a console
    // line or a caret that blinks, and not in between; and while no dialog above it
    // animates, the loop sleeps until input comes. A screen under a dialog is not
    // asked: it gets no logic until the dialog closes.
    virtual bool animates() { return false; }
    // The music loop of the screen (a number the game gave the sound), or
    // GfwSound::MusicNone, MusicKeep or MusicDefault.
    virtual int music() { return GfwSound::MusicDefault; }
};

class GfwMenuHandlerIfc {
public:
    virtual ~GfwMenuHandlerIfc() = default;
    virtual void keyPressed(gcn::KeyEvent& event) = 0;
    virtual gcn::Widget* updateState() = 0;
    virtual void deleteInactiveMenus() = 0;
    virtual bool isExitState() = 0;
    virtual bool isGameState() = 0;
    virtual gcn::Widget* initialFocus() { return nullptr; }
    // The active screen, null before the first one (asked whether it animates).
    virtual GfwSubMenuIfc* currentScreen() { return nullptr; }
    virtual int currentId() const { return 0; }
    // A switch to another screen waits for the next updateState().
    virtual bool switchPending() const { return false; }
};

typedef GfwSubMenuIfc* (*menuCreator)(int id);

// Which screens are deleted when a screen becomes active (the values are those of the
// registration tables).
enum GfwDeletePolicy {
    GFW_DELETE_ALL = 1,           // every other screen: a fresh start (the main menu)
    GFW_DELETE_OTHER_KINDS = 2,   // every screen of another policy: screens of this one keep each other
    GFW_DELETE_NONE = 3           // none: the screen opens over the ones that called it
};

struct MenuEntry {
    GfwSubMenuIfc* instance = nullptr;
    menuCreator creator = nullptr;
    GfwDeletePolicy deletePolicy = GFW_DELETE_ALL;
    bool gameRunning = false;
    bool exitState = false;
};

class GfwMenuHandler : public GfwMenuHandlerIfc {
public:
    void registerMenu(int id, menuCreator creator, GfwDeletePolicy deletePolicy, bool gameRunning, bool exitState);
    void callMenu(int id);
    // Switches to a screen opened for a moment that returns to its caller: this once its
    // delete policy spares the screens below, so the caller and the screens under it
    // keep their state (a world, a game about to start).
    void callMenuOnTop(int id);
    void returnMenu();

    void keyPressed(gcn::KeyEvent& event) override;
    gcn::Widget* updateState() override;
    void deleteInactiveMenus() override;
    bool isExitState() override;
    bool isGameState() override;
    gcn::Widget* initialFocus() override;
    GfwSubMenuIfc* currentScreen() override { return instance(current_id); }

    int currentId() const override { return current_id; }
    bool switchPending() const override { return next_id != current_id; }
    int nextId() const { return next_id; }
    const std::deque<int>& callStack() const { return call_stack; }
    GfwSubMenuIfc* instance(int id) const;
    // Deletes every instance and forgets all registrations (tests, shutdown).
    void reset();

private:
    int current_id = 0;
    int next_id = 0;
    bool on_top_next = false;    // the pending switch spares the screens below
    bool spare_others = false;   // the switch just made spares them
    std::deque<int> call_stack;
    std::map<int, MenuEntry> table;
};

extern GfwMenuHandler ggfw_menu_handler;

// Screenshot of the current screen into the user's screenshot folder; returns the file
// name, or "" when it could not be saved (a dialog says so).
std::string gfw_take_screenshot();

#endif

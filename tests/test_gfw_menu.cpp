/*
 * Tests GfwMenuHandler without a loop: each move is callMenu or returnMenu, then updateState,
 * which performs the pending switch, then deleteInactiveMenus, which applies the delete policies;
 * go and back run that order. The tests check the call stack, which instances survive under
 * GFW_DELETE_ALL, GFW_DELETE_OTHER_KINDS and GFW_DELETE_NONE, callMenuOnTop, the exit screen and
 * the errors raised as GfwException.
 */
#include "gfw_error.h"
#include "gfw_menu.h"

#include <gtest/gtest.h>
#include <guichan/widgets/container.hpp>

#include <deque>

namespace {

struct Screen : GfwSubMenuIfc, gcn::Container {
    // Counts the live instances, so a test can check how many screens the policies left.
    static int alive;
    Screen() { ++alive; }
    ~Screen() override { --alive; }
    gcn::Widget* getTopWidget() override { return this; }
};
int Screen::alive = 0;
GfwSubMenuIfc* make(int) { return new Screen; }

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m.registerMenu(1, make, GFW_DELETE_ALL, false, false);
        // Screens 4 and 5 share a policy but differ in the game-screen flag, so each is the
        // other's kind.
        m.registerMenu(4, make, GFW_DELETE_OTHER_KINDS, true, false);
        m.registerMenu(5, make, GFW_DELETE_OTHER_KINDS, false, false);
        m.registerMenu(7, make, GFW_DELETE_NONE, false, false);
        m.registerMenu(20, nullptr, GFW_DELETE_ALL, false, true);
    }
    void TearDown() override { m.reset(); }
    void go(int id)
    {
        m.callMenu(id);
        m.updateState();
        m.deleteInactiveMenus();
    }
    void back()
    {
        m.returnMenu();
        m.updateState();
        m.deleteInactiveMenus();
    }
    std::deque<int> stack() const { return m.callStack(); }
    GfwMenuHandler m;
};

TEST_F(MenuTest, TypicalFlowKeepsStackAndPolicies)
{
    go(1);
    EXPECT_EQ(std::deque<int>({0}), stack());
    go(4);
    EXPECT_EQ(std::deque<int>({0, 1}), stack());
    EXPECT_EQ(nullptr, m.instance(1));           // policy 2 deletes the main menu
    EXPECT_TRUE(m.isGameState());
    go(7);
    EXPECT_EQ(std::deque<int>({0, 1, 4}), stack());
    GfwSubMenuIfc* adventure = m.instance(4);
    ASSERT_NE(nullptr, adventure);
    back();
    EXPECT_EQ(4, m.currentId());
    EXPECT_EQ(adventure, m.instance(4));         // the same adventure continues
    EXPECT_EQ(nullptr, m.instance(7));           // the mini-game is gone
    go(5);
    go(4);                                       // a return by callMenu pops the 4
    EXPECT_NE(nullptr, m.instance(5));           // policy 2 keeps the other policy-2 screen
    go(1);
    EXPECT_EQ(std::deque<int>({0}), stack());
    // Only the main menu's instance is left.
    EXPECT_EQ(1, Screen::alive);
}

TEST_F(MenuTest, CallingTheCurrentScreenOrTwiceInOneIteration)
{
    go(1);
    m.callMenu(1);
    // Calling the screen already shown yields no new state.
    EXPECT_EQ(nullptr, m.updateState());
    m.callMenu(4);
    m.callMenu(5);
    m.updateState();
    // Of two calls before one updateState the later one wins.
    EXPECT_EQ(5, m.currentId());
}

TEST_F(MenuTest, AScreenCalledOnTopSparesTheScreensBelowOnce)
{
    m.registerMenu(3, make, GFW_DELETE_ALL, false, false);
    go(1);
    go(4);
    go(5);
    go(7);
    GfwSubMenuIfc* adventure = m.instance(4);
    GfwSubMenuIfc* game = m.instance(7);
    // Screen 3 has the delete-all policy, yet called on top it spares the screens below.
    m.callMenuOnTop(3);
    m.updateState();
    m.deleteInactiveMenus();
    EXPECT_EQ(adventure, m.instance(4)) << "the world below is kept";
    EXPECT_EQ(game, m.instance(7));
    EXPECT_NE(nullptr, m.instance(5));
    back();
    // Each back walks down the stack: 7, then 5, then 4.
    EXPECT_EQ(7, m.currentId());
    EXPECT_EQ(game, m.instance(7));
    back();
    back();
    EXPECT_EQ(adventure, m.instance(4));

    // a plain call of the same screen deletes everything else, as its policy says
    go(5);
    go(7);
    m.callMenuOnTop(1);
    // The plain call replaces the pending on-top call, so screen 3's own policy applies in full.
    m.callMenu(3);
    m.updateState();
    m.deleteInactiveMenus();
    EXPECT_EQ(nullptr, m.instance(4));
    EXPECT_EQ(nullptr, m.instance(7));
}

TEST_F(MenuTest, StackLosesEntriesUpToTheCurrentScreen)
{
    go(1);
    go(4);
    go(7);
    go(5);   // stack 0 1 4 7
    EXPECT_EQ(std::deque<int>({0, 1, 4, 7}), stack());
    go(4);   // 4 is not on top: push 5 after cutting nothing
    EXPECT_EQ(std::deque<int>({0, 1, 4, 7, 5}), stack());
    go(1);   // current 4 is in the stack: drop 0 1 4, then push 4
    EXPECT_EQ(std::deque<int>({7, 5, 4}), stack());
}

TEST_F(MenuTest, ErrorsAreReported)
{
    // Id 0 is refused; it is the mark below the first screen in the stack.
    EXPECT_THROW(m.registerMenu(0, make, GFW_DELETE_ALL, false, false), GfwException);
    EXPECT_THROW(m.registerMenu(1, make, GFW_DELETE_ALL, false, false), GfwException);
    // A null factory is allowed only for an exit screen.
    EXPECT_THROW(m.registerMenu(9, nullptr, GFW_DELETE_ALL, false, false), GfwException);
    EXPECT_THROW(m.returnMenu(), GfwException);
    // An unknown id is accepted here and only fails when updateState performs the switch.
    m.callMenu(99);
    EXPECT_THROW(m.updateState(), GfwException);
    try {
        m.callMenu(13);
        m.updateState();
    } catch (const GfwException& e) {
        EXPECT_STREQ("new state is not registered: 13", e.what());
    }
}

TEST_F(MenuTest, ReturnFromTheFirstScreenFailsOnIdZero)
{
    go(1);
    // The stack holds 0 below the first screen, so returning from it asks for id 0.
    m.returnMenu();
    try {
        m.updateState();
        FAIL();
    } catch (const GfwException& e) {
        EXPECT_STREQ("new state is not registered: 0", e.what());
    }
}

TEST_F(MenuTest, ExitScreenHasNoInstance)
{
    go(1);
    m.callMenu(20);
    EXPECT_EQ(nullptr, m.updateState());
    EXPECT_TRUE(m.isExitState());
    EXPECT_FALSE(m.isGameState());
}

}

#ifndef GFW_FOCUS_H
#define GFW_FOCUS_H

// Keyboard focus that a child can see and move: a thick ring round the focused widget,
// the arrow keys step to the nearest widget in their direction, and Enter presses a
// focused button.

#include <guichan/color.hpp>
#include <guichan/rectangle.hpp>

#include <vector>

namespace gcn {
class Gui;
class Widget;
}

// The children of a container (scroll area, window, drop-down included) in drawing order;
// empty for other widgets.
std::vector<gcn::Widget*> gfw_children(gcn::Widget* widget);

// A widget and all its parents are visible.
bool gfw_really_visible(const gcn::Widget* widget);

// The widget's rectangle on the screen.
gcn::Rectangle gfw_screen_rect(const gcn::Widget* widget);

// Moves the focus from the focused widget under top to the nearest visible, enabled,
// focusable widget in direction (dx, dy); with nothing focused, to the first such widget.
// A focused list keeps up and down for its rows, a text field left and right for its
// caret: then nothing moves. Answers whether the focus moved.
bool gfw_focus_step(gcn::Widget* top, int dx, int dy);

// Tab and Shift+Tab: moves the focus to the next (backwards: the previous) visible, enabled,
// focusable widget under top in drawing order, round from the last to the first; with
// nothing focused, to the first (backwards: the last). Answers whether the focus moved.
bool gfw_focus_tab(gcn::Widget* top, bool backwards);

// Presses the focused button under top, as a click would. False when no enabled button
// has the focus.
bool gfw_press_focused(gcn::Widget* top);

// Focuses a widget when it can take the focus now (visible, enabled, focusable).
void gfw_focus_on(gcn::Widget& widget);

// Draws the focus ring round the focused widget of the gui, if it shows.
void gfw_draw_focus_ring(gcn::Gui& gui);

// The ring's colours: a bright band between two dark lines reads on every background.
extern const gcn::Color GFW_RING_LIGHT;
extern const gcn::Color GFW_RING_DARK;

#endif

/*
 * Moves keyboard focus through guichan widgets and shows where it is. collect_focusable walks the
 * container tree through gfw_children in drawing order. The arrow keys pick the nearest widget by
 * geometry, Tab takes the next one in that order, and Enter presses a focused PressButton or
 * FadingImageButton. Every function reads the focus from the top widget's focus handler and checks
 * visibility up the parent chain, so a widget inside a hidden container counts as unfocused.
 */
#include "gui/gfw_focus.h"

#include "gui/gfw_button.h"

#include <guichan/basiccontainer.hpp>
#include <guichan/focushandler.hpp>
#include <guichan/graphics.hpp>
#include <guichan/gui.hpp>
#include <guichan/widgets/button.hpp>
#include <guichan/widgets/dropdown.hpp>
#include <guichan/widgets/listbox.hpp>
#include <guichan/widgets/textbox.hpp>
#include <guichan/widgets/textfield.hpp>

#include <algorithm>
#include <climits>
#include <cstdlib>

const gcn::Color GFW_RING_LIGHT(255, 221, 0, 255);
const gcn::Color GFW_RING_DARK(20, 20, 40, 255);

namespace {
// The library keeps a container's children to itself; a member pointer taken through a
// derived class reads them without changing the library.
struct ChildAccess : gcn::BasicContainer {
    static const WidgetList& of(const gcn::BasicContainer* c) { return c->*(&ChildAccess::mWidgets); }
};

// Parent before children gives drawing order. A hidden widget hides its whole subtree, but a
// disabled container's children are still visited.
void collect_focusable(gcn::Widget* w, std::vector<gcn::Widget*>& out)
{
    if (!w->isVisible()) return;
    if (w->isFocusable() && w->isEnabled()) out.push_back(w);
    // the list inside a drop-down belongs to the drop-down
    if (dynamic_cast<gcn::DropDown*>(w)) return;
    for (gcn::Widget* c : gfw_children(w)) collect_focusable(c, out);
}

// Null for a null top or for one without a focus handler.
gcn::Widget* focused_under(gcn::Widget* top)
{
    gcn::FocusHandler* fh = top ? top->_getFocusHandler() : nullptr;
    return fh ? fh->getFocused() : nullptr;
}

// These widgets use up and down themselves; a text box also keeps left and right, as the next
// check shows.
bool keeps_vertical(gcn::Widget* w)
{
    return dynamic_cast<gcn::ListBox*>(w) || dynamic_cast<gcn::DropDown*>(w) || dynamic_cast<gcn::TextBox*>(w);
}

bool keeps_horizontal(gcn::Widget* w)
{
    return dynamic_cast<gcn::TextField*>(w) || dynamic_cast<gcn::TextBox*>(w);
}
}

std::vector<gcn::Widget*> gfw_children(gcn::Widget* widget)
{
    auto* c = dynamic_cast<gcn::BasicContainer*>(widget);
    if (!c) return {};
    const auto& list = ChildAccess::of(c);
    return std::vector<gcn::Widget*>(list.begin(), list.end());
}

bool gfw_really_visible(const gcn::Widget* widget)
{
    // Walks to the root; any hidden ancestor makes the widget hidden. A null widget gives false.
    for (const gcn::Widget* w = widget; w; w = w->getParent())
        if (!w->isVisible()) return false;
    return widget != nullptr;
}

gcn::Rectangle gfw_screen_rect(const gcn::Widget* widget)
{
    int x = 0, y = 0;
    widget->getAbsolutePosition(x, y);
    return gcn::Rectangle(x, y, widget->getWidth(), widget->getHeight());
}

bool gfw_focus_step(gcn::Widget* top, int dx, int dy)
{
    if (!top) return false;
    gcn::Widget* from = focused_under(top);
    // Focus on a hidden widget counts as none, so the next step restarts at the first widget.
    if (from && !gfw_really_visible(from)) from = nullptr;
    // Returns before collecting, so the focused list or field gets the arrow key instead.
    if (from && ((dy != 0 && keeps_vertical(from)) || (dx != 0 && keeps_horizontal(from)))) return false;
    std::vector<gcn::Widget*> all;
    collect_focusable(top, all);
    if (all.empty()) return false;
    if (!from) {
        all.front()->requestFocus();
        return true;
    }
    gcn::Rectangle a = gfw_screen_rect(from);
    int ax = a.x + a.width / 2, ay = a.y + a.height / 2;
    gcn::Widget* best = nullptr;
    long best_score = LONG_MAX;
    for (gcn::Widget* w : all) {
        if (w == from) continue;
        gcn::Rectangle b = gfw_screen_rect(w);
        int bx = b.x + b.width / 2, by = b.y + b.height / 2;
        // how far it lies along the arrow, and how far off to the side
        long along = static_cast<long>(bx - ax) * dx + static_cast<long>(by - ay) * dy;
        long side = std::labs(static_cast<long>(bx - ax) * dy) + std::labs(static_cast<long>(by - ay) * dx);
        // Widgets level with or behind the focused one are never candidates.
        if (along <= 0) continue;
        long score = along + 3 * side;
        // The strict comparison gives ties to the widget first in drawing order.
        if (score < best_score) {
            best_score = score;
            best = w;
        }
    }
    if (!best) return false;
    best->requestFocus();
    return true;
}

bool gfw_focus_tab(gcn::Widget* top, bool backwards)
{
    if (!top) return false;
    std::vector<gcn::Widget*> all;
    collect_focusable(top, all);
    if (all.empty()) return false;
    gcn::Widget* from = focused_under(top);
    auto at = std::find(all.begin(), all.end(), from);
    const int n = static_cast<int>(all.size());
    // A focus not in the list starts at the end for Tab, so the step lands on the first widget,
    // and at the start for Shift+Tab, so it lands on the last.
    int i = at == all.end() ? (backwards ? 0 : n - 1) : static_cast<int>(at - all.begin());
    // The extra +n makes -1 wrap: with n 4 and i 0 backwards, (-1 % 4 + 4) % 4 is 3.
    gcn::Widget* to = all[((backwards ? i - 1 : i + 1) % n + n) % n];
    // With a single focusable widget that already has the focus, nothing moves.
    if (to == from) return false;
    to->requestFocus();
    return true;
}

bool gfw_press_focused(gcn::Widget* top)
{
    gcn::Widget* f = focused_under(top);
    if (!f || !gfw_really_visible(f)) return false;
    // Only these two button types can be pressed; any other focused widget answers false.
    if (auto* b = dynamic_cast<gcn::PressButton*>(f)) return b->pressIfEnabled();
    if (auto* b = dynamic_cast<gcn::FadingImageButton*>(f)) return b->pressIfEnabled();
    return false;
}

void gfw_focus_on(gcn::Widget& widget)
{
    // The handler check keeps requestFocus away from widgets not yet placed under a gui.
    if (widget.isFocusable() && widget.isEnabled() && gfw_really_visible(&widget) && widget._getFocusHandler())
        widget.requestFocus();
}

void gfw_draw_focus_ring(gcn::Gui& gui)
{
    gcn::Widget* f = focused_under(gui.getTop());
    gcn::Graphics* g = gui.getGraphics();
    if (!f || !g || !gfw_really_visible(f)) return;
    gcn::Rectangle r = gfw_screen_rect(f);
    // The rectangles are drawn outside the widget, in screen coordinates, between the begin and
    // end calls of the graphics.
    g->_beginDraw();
    // a dark line, a bright band three pixels wide, a dark line: thick enough to see from
    // the sofa, and readable on the raspberry, green and grey backgrounds alike
    for (int k = 1; k <= 5; ++k) {
        g->setColor(k == 1 || k == 5 ? GFW_RING_DARK : GFW_RING_LIGHT);
        // For a 100x40 widget at (10,10), the innermost dark line is (9,9,102,42) and the
        // outermost (5,5,110,50).
        g->drawRectangle(gcn::Rectangle(r.x - k, r.y - k, r.width + 2 * k, r.height + 2 * k));
    }
    g->_endDraw();
}

/*
 * Lines up a container's children in a column (ButtonVBar) or a row (ButtonHBar), and fits a
 * FitContainer around its children. Each layout sizes every qualifying child through
 * gfw_adjust_widget_size, which passes the same mode on to nested bars, then places it after the
 * one before and stretches all children to the widest or tallest. The bar then takes the size of
 * what it placed.
 */
#include "gfw_buttonbar.h"

#include <guichan/widgets/button.hpp>
#include <guichan/widgets/checkbox.hpp>
#include <guichan/image.hpp>
#include <guichan/widgets/imagebutton.hpp>
#include <guichan/widgets/label.hpp>
#include <guichan/widgets/listbox.hpp>
#include <guichan/widgets/radiobutton.hpp>
#include <guichan/widgets/textfield.hpp>

#include <algorithm>

namespace gcn {

namespace {
// Mode 0 keeps everything; any other mode keeps only children that are enabled and visible.
bool qualifies(Widget* w, int mode) { return mode == 0 || (w->isEnabled() && w->isVisible()); }
}

// ImageButton is tested before Button because it is a kind of Button, and Button's adjustSize
// would size it to its caption. A 48x48 picture with spacing 4 gives a 56x56 button. Text fields
// keep their width in a row.
void gfw_adjust_widget_size(Widget* w, int mode, bool vertical)
{
    if (auto* b = dynamic_cast<ImageButton*>(w)) {
        // the library sizes every button to its caption; a picture button's content is its picture
        const Image* bild = b->getImage();
        const int rand = 2 * static_cast<int>(b->getSpacing());
        if (bild) b->setSize(bild->getWidth() + rand, bild->getHeight() + rand);
        else b->adjustSize();
    } else if (auto* b2 = dynamic_cast<Button*>(w)) b2->adjustSize();
    else if (auto* c = dynamic_cast<RadioButton*>(w)) c->adjustSize();
    else if (auto* c2 = dynamic_cast<CheckBox*>(w)) c2->adjustSize();
    else if (auto* l = dynamic_cast<Label*>(w)) l->adjustSize();
    else if (auto* t = dynamic_cast<TextField*>(w)) { if (vertical) t->adjustSize(); }
    else if (auto* lb = dynamic_cast<ListBox*>(w)) lb->adjustSize();
    else if (auto* vb = dynamic_cast<ButtonVBar*>(w)) vb->adjustLayout(mode);
    else if (auto* hb = dynamic_cast<ButtonHBar*>(w)) hb->adjustLayout(mode);
}

void ButtonVBar::adjustLayout(int mode)
{
    // Two 20-high buttons with margin 2 and spacing 1 sit at y 2 and 23, giving the bar a height
    // of 44: the top margin plus one trailing spacing, with no bottom margin.
    int y = mMargin, widest = 0;
    for (Widget* w : mWidgets) {
        if (!qualifies(w, mode)) continue;
        gfw_adjust_widget_size(w, mode, true);
        widest = std::max(widest, w->getWidth());
        w->setPosition(mMargin, y);
        y += w->getHeight() + mSpacing;
    }
    // All children are stretched, the skipped ones too, though only qualifying ones were measured.
    for (Widget* w : mWidgets) w->setWidth(widest);
    setSize(widest + 2 * mMargin, y);
}

void ButtonHBar::adjustLayout(int mode)
{
    // The row starts at x 0, so the margin applies only above the children; the width ends with
    // one trailing spacing.
    int x = 0, tallest = 0;
    for (Widget* w : mWidgets) {
        if (!qualifies(w, mode)) continue;
        gfw_adjust_widget_size(w, mode, false);
        tallest = std::max(tallest, w->getHeight());
        w->setPosition(x, mMargin);
        x += mSpacing + w->getWidth();
    }
    for (Widget* w : mWidgets) w->setHeight(tallest);
    setSize(x, tallest + 2 * mMargin);
}

void FitContainer::fitToContent()
{
    // The box is measured from the container's origin: children at negative positions add nothing,
    // and no children give 0x0.
    int w = 0, h = 0;
    for (Widget* c : mWidgets) {
        w = std::max(w, c->getX() + c->getWidth());
        h = std::max(h, c->getY() + c->getHeight());
    }
    setSize(w, h);
}

}

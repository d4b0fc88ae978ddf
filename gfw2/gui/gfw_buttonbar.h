#ifndef GFW_BUTTONBAR_H
#define GFW_BUTTONBAR_H

#include <guichan/widgets/container.hpp>

#include <cstdint>

namespace gcn {

// Lines up buttons and other small widgets; mode 0 takes all children,
// modes 1 and 2 only the enabled and visible ones.
class ButtonVBar : public Container {
public:
    ButtonVBar() { setOpaque(false); }
    void setSpacing(uint8_t spacing, uint8_t margin) { mSpacing = spacing; mMargin = margin; }
    void adjustLayout(int mode);

protected:
    uint8_t mSpacing = 1;
    uint8_t mMargin = 0;
};

class ButtonHBar : public Container {
public:
    ButtonHBar() { setOpaque(false); }
    void setSpacing(uint8_t spacing, uint8_t margin) { mSpacing = spacing; mMargin = margin; }
    void adjustLayout(int mode);

protected:
    uint8_t mSpacing = 1;
    uint8_t mMargin = 0;
};

// A container that can take the size of its children.
class FitContainer : public Container {
public:
    void fitToContent();
};

// Lets a widget size itself to its content the way the bars expect.
void gfw_adjust_widget_size(Widget* w, int mode, bool vertical);

}

#endif

#ifndef GFW_CONTRAST_H
#define GFW_CONTRAST_H

// How well text reads on a background: relative luminance and contrast ratio as the
// web's accessibility rules define them (4.5:1 for body text, 3:1 for large text).

#include <guichan/color.hpp>

#include <cmath>

inline double gfw_luminance(const gcn::Color& c)
{
    auto lin = [](int v) {
        double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

inline double gfw_contrast(const gcn::Color& a, const gcn::Color& b)
{
    double la = gfw_luminance(a), lb = gfw_luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

// Black or white, whichever reads better on the background.
inline gcn::Color gfw_readable_on(const gcn::Color& background)
{
    gcn::Color black(0, 0, 0, 255), white(255, 255, 255, 255);
    return gfw_contrast(black, background) >= gfw_contrast(white, background) ? black : white;
}

#endif

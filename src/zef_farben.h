#ifndef ZEF_FARBEN_H
#define ZEF_FARBEN_H

// The raspberry of the menus, the inventory and the quest screen, and the text colour
// that reads on it (black on the raspberry reads at only 3.4:1, white at 6.1:1).

#include <guichan/color.hpp>
#include <guichan/widget.hpp>

#include <initializer_list>

const gcn::Color ZEF_HIMBEERE(176, 48, 96, 255);
const gcn::Color ZEF_TEXT_AUF_HIMBEERE(255, 255, 255, 255);

// Labels and text boxes that stand on the raspberry.
inline void zef_auf_himbeere(std::initializer_list<gcn::Widget*> texte)
{
    for (gcn::Widget* w : texte) w->setForegroundColor(ZEF_TEXT_AUF_HIMBEERE);
}

#endif

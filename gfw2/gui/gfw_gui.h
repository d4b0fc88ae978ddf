#ifndef GFW_GUI_H
#define GFW_GUI_H

#include <guichan/gui.hpp>

namespace gcn {

// The GUI library learns which widget is under the mouse only from motion: after a
// screen change a button under a resting mouse never hears that the mouse is on it,
// and a click there only focuses it. Every press is therefore first taken as a move
// to the place of the press.
class GfwGui : public Gui {
protected:
    void handleMousePressed(const MouseInput& mouseInput) override;
};

}

#endif

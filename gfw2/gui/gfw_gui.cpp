/*
 * Handles each press as a buttonless move to its position first, then as the normal press.
 */
#include "gfw_gui.h"

#include <guichan/mouseinput.hpp>

namespace gcn {

void GfwGui::handleMousePressed(const MouseInput& mouseInput)
{
    MouseInput moved(mouseInput);
    moved.setType(MouseInput::MOVED);
    moved.setButton(MouseInput::EMPTY);
    handleMouseMoved(moved);
    Gui::handleMousePressed(mouseInput);
}

}

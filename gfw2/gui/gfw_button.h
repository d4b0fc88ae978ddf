#ifndef GFW_BUTTON_H
#define GFW_BUTTON_H

#include <guichan/widgets/button.hpp>

namespace gcn {

// A button that keys can press as if it were clicked.
class PressButton : public Button {
public:
    PressButton() = default;
    explicit PressButton(const std::string& caption) : Button(caption) {}
    // Sends the click's action when enabled; false when the button is disabled.
    bool pressIfEnabled()
    {
        if (!isEnabled()) return false;
        distributeActionEvent();
        return true;
    }
};

}

#endif

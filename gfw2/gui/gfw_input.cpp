#include "gfw_input.h"

#include "gfw_font.h"

#include <guichan/key.hpp>

int gfw_char_key_value(uint32_t code)
{
    const bool wie_taste = code >= static_cast<uint32_t>(gcn::Key::LEFT_ALT) && code <= static_cast<uint32_t>(gcn::Key::DOWN);
    return static_cast<int>(wie_taste ? code + GFW_KEY_CHAR_SHIFT : code);
}

uint32_t gfw_key_value_char(int value)
{
    if (value >= GFW_KEY_CHAR_SHIFT + gcn::Key::LEFT_ALT && value <= GFW_KEY_CHAR_SHIFT + gcn::Key::DOWN)
        return static_cast<uint32_t>(value - GFW_KEY_CHAR_SHIFT);
    if (value < 32 || (value >= 127 && value < 160)) return 0;                   // control characters
    if (value >= gcn::Key::LEFT_ALT && value <= gcn::Key::DOWN) return 0;         // special keys
    if (value >= 0xd800 && value <= 0xdfff) return 0;                             // not characters
    if (value >= GFW_KEY_CHAR_SHIFT) return 0;
    return static_cast<uint32_t>(value);
}

namespace gcn {

void AllegroInputRepeat::pollKeyInput()
{
    if (keyboard_needs_poll()) poll_keyboard();
    while (keypressed()) {
        int scancode;
        int unicode = ureadkey(&scancode);
        if (drop_repeat && mPressedKeys.count(scancode)) continue;
        Key keyObj = convertToKey(scancode, unicode);
        // the library passes a typed character on as its code; keep it apart from the special keys
        if (keyObj.getValue() == unicode && unicode > 0) keyObj = Key(gfw_char_key_value(static_cast<uint32_t>(unicode)));
        KeyInput keyInput(keyObj, KeyInput::PRESSED);
        keyInput.setNumericPad(isNumericPad(scancode));
        keyInput.setShiftPressed((key_shifts & KB_SHIFT_FLAG) != 0);
        keyInput.setAltPressed((key_shifts & KB_ALT_FLAG) != 0);
        keyInput.setControlPressed((key_shifts & KB_CTRL_FLAG) != 0);
        mKeyQueue.push(keyInput);
        mPressedKeys[scancode] = keyInput;
    }
    for (auto it = mPressedKeys.begin(); it != mPressedKeys.end();) {
        if (!key[it->first]) {
            KeyInput keyInput(it->second.getKey(), KeyInput::RELEASED);
            keyInput.setNumericPad(it->second.isNumericPad());
            keyInput.setShiftPressed(it->second.isShiftPressed());
            keyInput.setAltPressed(it->second.isAltPressed());
            keyInput.setControlPressed(it->second.isControlPressed());
            mKeyQueue.push(keyInput);
            it = mPressedKeys.erase(it);
        } else {
            ++it;
        }
    }
}

}

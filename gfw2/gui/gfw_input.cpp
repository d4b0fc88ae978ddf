#include "gfw_input.h"

#include "gfw_font.h"

namespace gcn {

void AllegroInputRepeat::pollKeyInput()
{
    if (keyboard_needs_poll()) poll_keyboard();
    while (keypressed()) {
        int scancode;
        int unicode = ureadkey(&scancode);
        if (drop_repeat && mPressedKeys.count(scancode)) continue;
        Key keyObj = convertToKey(scancode, unicode);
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

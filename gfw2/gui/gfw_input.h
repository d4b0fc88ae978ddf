#ifndef GFW_INPUT_H
#define GFW_INPUT_H

#include <allegro.h>
#include <guichan/allegro/allegroinput.hpp>

#include <cstdint>
#include <map>

class GfwScale;

// The GUI library gives special keys the values 1000 to 1042 and typed characters
// their code, so a typed "Б" (1041) would read as the Up key. A typed character in
// that range therefore travels with the key value code + GFW_KEY_CHAR_SHIFT, past
// the end of Unicode, and every place that turns key values into text asks these two.
const int GFW_KEY_CHAR_SHIFT = 0x110000;
// The key value of a typed character.
int gfw_char_key_value(uint32_t code);
// The character a key value types; 0 for special keys and control characters.
uint32_t gfw_key_value_char(int value);

// Allegro reports every change of the mouse here, from its input thread. The changes
// wait until the next logic tick takes them, so a click pressed and released within
// one tick (a quick click, a touchpad tap) is not lost between two looks at the buttons.
void gfw_mouse_record(int flags, int x, int y, int z);
// Makes Allegro report its mouse changes to gfw_mouse_record, or stops it. Every
// recorded change wakes the game loop.
void gfw_mouse_recording(bool on);
// Makes every key pressed or released wake the game loop, or stops it. The library
// may call this before the key is in its buffer; the loop therefore looks at the
// input for a short while after each wake.
void gfw_keys_wake_loop(bool on);

namespace gcn {

// Allegro input that can drop the auto-repeated presses of a held key, and that can
// take the mouse from the recorded changes instead of its state at each poll.
class AllegroInputRepeat : public AllegroInput {
public:
    virtual void setDropKeyRepeat(bool drop) { drop_repeat = drop; }
    virtual bool getDropKeyRepeat() const { return drop_repeat; }
    void setRecordedMouse(bool on) { recorded_mouse = on; }
    // Where the frame lies in the window: the GUI gets every position in the frame.
    void setMouseScale(const GfwScale* scale) { mouse_scale = scale; }

protected:
    void pollKeyInput() override;
    void pollMouseInput() override;

private:
    // A press read while the key still counts as held: was the key let go in between?
    bool releasedSince(int scancode) const;
    void pushRelease(const KeyInput& pressed);

    bool drop_repeat = false;
    bool recorded_mouse = false;
    // how many times each held key had been let go when its press was read
    std::map<int, unsigned> releases_at_press;
    const GfwScale* mouse_scale = nullptr;
};

}

#endif

/*
 * Brings Allegro keyboard and mouse input into the GUI library. Allegro's thread writes mouse
 * changes into a lock-free single-writer ring, which pollMouseInput drains into the library's
 * mouse queue at frame coordinates. A low-level key callback counts releases per scancode, so
 * pollKeyInput can tell a quick release and re-press from a held key and can drop auto-repeat.
 * Both callbacks wake the game loop. Typed characters inside the special-key range are shifted
 * past Unicode.
 */
#include "gfw_input.h"

#include "gfw_font.h"

#include "gfw_platform.h"
#include "gfw_scale.h"

#include <guichan/key.hpp>
#include <guichan/mouseinput.hpp>

#include <atomic>

namespace {
// One change: its MOUSE_FLAG bits, the position and wheel at that moment, and the gfw_clock_ms
// time it was recorded.
struct MouseChange {
    int flags, x, y, z;
    long ms;
};
// One writer (Allegro's thread), one reader (the game): the ring needs no lock.
const unsigned MOUSE_RING = 256;
MouseChange mouse_ring[MOUSE_RING];
// Both counters only grow and may wrap as unsigned values. head - tail is the number waiting, and
// a slot is the count mod 256.
std::atomic<unsigned> mouse_head{0};
std::atomic<unsigned> mouse_tail{0};

void allegro_mouse_changed(int flags) { gfw_mouse_record(flags, mouse_x, mouse_y, mouse_z); }
}

void gfw_mouse_record(int flags, int x, int y, int z)
{
    unsigned head = mouse_head.load(std::memory_order_relaxed);
    // A full ring drops the new change and never overwrites unread ones.
    if (head - mouse_tail.load(std::memory_order_acquire) >= MOUSE_RING) return;   // nobody reads
    mouse_ring[head % MOUSE_RING] = {flags, x, y, z, gfw_clock_ms()};
    // The release store publishes the slot's contents before the reader can see the new head.
    mouse_head.store(head + 1, std::memory_order_release);
    gfw_wake_signal();
}

void gfw_mouse_recording(bool on)
{
    mouse_callback = on ? allegro_mouse_changed : nullptr;
}

namespace {
// Releases counted as they happen: a key pressed, let go and pressed again between
// two polls is still down at the second poll, and the count tells it from a held key.
std::atomic<unsigned> key_releases[128];

void allegro_key_changed(int scancode)
{
    // Bit 7 marks a release. Only the change in a wrapping count is ever compared, so overflow
    // does no harm.
    if (scancode & 0x80) key_releases[scancode & 0x7f].fetch_add(1, std::memory_order_relaxed);
    gfw_wake_signal();
}
END_OF_FUNCTION(allegro_key_changed)
}

void gfw_keys_wake_loop(bool on)
{
    // Allegro needs functions it calls from its input handler to be locked; END_OF_FUNCTION above
    // marks where this one ends.
    LOCK_FUNCTION(allegro_key_changed);
    keyboard_lowlevel_callback = on ? allegro_key_changed : nullptr;
}

int gfw_char_key_value(uint32_t code)
{
    // Example: a typed 1041 lies in the special-key range and becomes 0x110000 + 1041.
    const bool wie_taste = code >= static_cast<uint32_t>(gcn::Key::LEFT_ALT) && code <= static_cast<uint32_t>(gcn::Key::DOWN);
    return static_cast<int>(wie_taste ? code + GFW_KEY_CHAR_SHIFT : code);
}

uint32_t gfw_key_value_char(int value)
{
    // The shift is undone first, so 0x110000 + 1041 gives back 1041.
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
        auto held = mPressedKeys.find(scancode);
        // When the scancode is already held and its release count has moved since the press, the
        // release is queued before this press. Without such a release it is an auto-repeat,
        // skipped while drop_repeat is set.
        if (held != mPressedKeys.end() && releasedSince(scancode)) {
            pushRelease(held->second);
            mPressedKeys.erase(held);
        } else if (drop_repeat && held != mPressedKeys.end()) {
            continue;
        }
        Key keyObj = convertToKey(scancode, unicode);
        // with Shift held the X keyboard reports Tab as a key without a character; that,
        // not the Shift state at the time of reading, tells a Shift+Tab typed just before
        // a plain Tab from it
        const bool tab = scancode == KEY_TAB;
        if (tab) keyObj = Key(Key::TAB);
        // the library passes a typed character on as its code; keep it apart from the special keys
        if (keyObj.getValue() == unicode && unicode > 0) keyObj = Key(gfw_char_key_value(static_cast<uint32_t>(unicode)));
        KeyInput keyInput(keyObj, KeyInput::PRESSED);
        keyInput.setNumericPad(isNumericPad(scancode));
        // For Tab, the Shift flag comes from the character read: a Tab without '\t' counts as
        // Shift+Tab.
        keyInput.setShiftPressed(tab ? unicode != '\t' : (key_shifts & KB_SHIFT_FLAG) != 0);
        keyInput.setAltPressed((key_shifts & KB_ALT_FLAG) != 0);
        keyInput.setControlPressed((key_shifts & KB_CTRL_FLAG) != 0);
        mKeyQueue.push(keyInput);
        // The newest press replaces the stored one, and its release count is kept for the next
        // releasedSince.
        mPressedKeys[scancode] = keyInput;
        if (scancode > 0 && scancode < 128) releases_at_press[scancode] = key_releases[scancode].load(std::memory_order_relaxed);
    }
    // Every key Allegro no longer reports down gets its release, with the modifiers of its press.
    for (auto it = mPressedKeys.begin(); it != mPressedKeys.end();) {
        if (!key[it->first]) {
            pushRelease(it->second);
            it = mPressedKeys.erase(it);
        } else {
            ++it;
        }
    }
}

bool AllegroInputRepeat::releasedSince(int scancode) const
{
    // False for a scancode with no snapshot, such as 0 or 128 and above.
    auto it = releases_at_press.find(scancode);
    return it != releases_at_press.end() &&
           key_releases[scancode].load(std::memory_order_relaxed) != it->second;
}

void AllegroInputRepeat::pushRelease(const KeyInput& pressed)
{
    KeyInput keyInput(pressed.getKey(), KeyInput::RELEASED);
    keyInput.setNumericPad(pressed.isNumericPad());
    keyInput.setShiftPressed(pressed.isShiftPressed());
    keyInput.setAltPressed(pressed.isAltPressed());
    keyInput.setControlPressed(pressed.isControlPressed());
    mKeyQueue.push(keyInput);
}

void AllegroInputRepeat::pollMouseInput()
{
    if (!recorded_mouse) {
        AllegroInput::pollMouseInput();
        return;
    }
    if (mouse_needs_poll()) poll_mouse();
    // Each change is turned into events in a fixed order (move, presses, releases, wheel), all at
    // its scaled position and recorded time.
    unsigned tail = mouse_tail.load(std::memory_order_relaxed);
    const unsigned head = mouse_head.load(std::memory_order_acquire);
    for (; tail != head; ++tail) {
        const MouseChange& c = mouse_ring[tail % MOUSE_RING];
        int x = c.x, y = c.y;
        if (mouse_scale) mouse_scale->toFrame(x, y);
        auto melden = [&](unsigned button, unsigned type) {
            mMouseQueue.push(MouseInput(button, type, x, y, static_cast<int>(c.ms)));
        };
        if (c.flags & MOUSE_FLAG_MOVE) melden(MouseInput::EMPTY, MouseInput::MOVED);
        if (c.flags & MOUSE_FLAG_LEFT_DOWN) melden(MouseInput::LEFT, MouseInput::PRESSED);
        if (c.flags & MOUSE_FLAG_RIGHT_DOWN) melden(MouseInput::RIGHT, MouseInput::PRESSED);
        if (c.flags & MOUSE_FLAG_MIDDLE_DOWN) melden(MouseInput::MIDDLE, MouseInput::PRESSED);
        if (c.flags & MOUSE_FLAG_LEFT_UP) melden(MouseInput::LEFT, MouseInput::RELEASED);
        if (c.flags & MOUSE_FLAG_RIGHT_UP) melden(MouseInput::RIGHT, MouseInput::RELEASED);
        if (c.flags & MOUSE_FLAG_MIDDLE_UP) melden(MouseInput::MIDDLE, MouseInput::RELEASED);
        if (c.flags & MOUSE_FLAG_MOVE_Z) {
            // The wheel direction comes from comparing z with the last value seen.
            if (c.z > mLastMouseZ) melden(MouseInput::EMPTY, MouseInput::WHEEL_MOVED_UP);
            else if (c.z < mLastMouseZ) melden(MouseInput::EMPTY, MouseInput::WHEEL_MOVED_DOWN);
            mLastMouseZ = c.z;
        }
        mLastMouseX = x;
        mLastMouseY = y;
    }
    // Storing tail frees the slots that were read, so the writer can use them again.
    mouse_tail.store(tail, std::memory_order_release);
}

}

// The window's keyboard: the key codes each SDL key event gives RT_KEY.
// With text input off every key comes once, from its key press: printable
// keys as the characters they type, full-width forms as their ASCII
// characters; every other key a page can wait on has a code; lone modifier
// and input-switch keys, and text, say nothing.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/window_keys.h"

namespace lesson::platform_detail {
namespace {

// Builds a key press with every other field of the event left zero, so each case differs only in
// the key code, the scancode and the modifier mask it passes.
SDL_Event key_down(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = sym;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = mod;
    return event;
}

SDL_Event text_input(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // Copies at most one byte less than the buffer holds; the event was zeroed, so the last byte
    // stays zero and the text always ends even when a longer string is cut short.
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    return event;
}

// Same as text_input, but for a composition still being edited, which the cases expect to give no
// code either.
SDL_Event text_editing(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTEDITING;
    std::strncpy(event.edit.text, utf8, sizeof event.edit.text - 1);
    return event;
}

// One case of the table. `name` is printed when the case fails. `codes` is the whole sequence the
// event must give, in order; an empty list means the event gives nothing at all.
struct KeyCase {
    const char* name;
    SDL_Event event;
    std::vector<int> codes;
};

// Passed as the modifier mask to say Num Lock is on. Without it, keypad digits read as navigation
// keys: keypad 6 gives right, 28, and keypad 0 gives Insert, 5.
constexpr Uint16 num_lock = KMOD_NUM;

// Caps Lock and Shift cancel each other on letters, so Caps Lock with Right Shift on 'x' gives
// 'x'. Ctrl or Alt with a printable key gives nothing.
TEST(WindowKeys, EachEventGivesItsCodes) {
    // The function keys run consecutively from F1 at 14, so F5 is 14 + 4 = 18 and F12 is 14 + 11 =
    // 25. Keys with no code of their own share 26: F13, Pause, Print Screen, Menu, a letter beyond
    // ASCII, and Shift with a sign the layout alone knows.
    const KeyCase cases[] = {
        // the keys the lessons name
        {"Enter", key_down(SDLK_RETURN, SDL_SCANCODE_RETURN, 0), {13}},
        {"keypad Enter", key_down(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, num_lock), {13}},
        {"Backspace", key_down(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 0), {8}},
        {"Delete clears", key_down(SDLK_DELETE, SDL_SCANCODE_DELETE, 0), {12}},
        {"right", key_down(SDLK_RIGHT, SDL_SCANCODE_RIGHT, 0), {28}},
        {"left", key_down(SDLK_LEFT, SDL_SCANCODE_LEFT, 0), {29}},
        {"up", key_down(SDLK_UP, SDL_SCANCODE_UP, 0), {30}},
        {"down", key_down(SDLK_DOWN, SDL_SCANCODE_DOWN, 0), {31}},
        {"keypad 6 without Num Lock is right", key_down(SDLK_KP_6, SDL_SCANCODE_KP_6, 0), {28}},
        {"keypad 5 without Num Lock clears", key_down(SDLK_KP_5, SDL_SCANCODE_KP_5, 0), {12}},
        // printable keys, once, from their key presses
        {"digit", key_down(SDLK_7, SDL_SCANCODE_7, 0), {'7'}},
        {"number signs", key_down(SDLK_MINUS, SDL_SCANCODE_MINUS, 0), {'-'}},
        {"slash", key_down(SDLK_SLASH, SDL_SCANCODE_SLASH, 0), {'/'}},
        {"space", key_down(SDLK_SPACE, SDL_SCANCODE_SPACE, 0), {' '}},
        {"letter", key_down(SDLK_x, SDL_SCANCODE_X, 0), {'x'}},
        {"Shift+letter", key_down(SDLK_x, SDL_SCANCODE_X, KMOD_LSHIFT), {'X'}},
        {"letter with Caps Lock", key_down(SDLK_x, SDL_SCANCODE_X, KMOD_CAPS), {'X'}},
        {"Shift+letter with Caps Lock", key_down(SDLK_x, SDL_SCANCODE_X, KMOD_CAPS | KMOD_RSHIFT), {'x'}},
        {"Shift+digit stays the digit (French layout)", key_down(SDLK_1, SDL_SCANCODE_1, KMOD_LSHIFT), {'1'}},
        {"Shift+sign, which only the layout knows", key_down(SDLK_MINUS, SDL_SCANCODE_MINUS, KMOD_LSHIFT), {26}},
        {"Ctrl+letter is the desktop's", key_down(SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL), {}},
        {"Alt+digit is the desktop's", key_down(SDLK_2, SDL_SCANCODE_2, KMOD_LALT), {}},
        {"keypad 7 with Num Lock", key_down(SDLK_KP_7, SDL_SCANCODE_KP_7, num_lock), {'7'}},
        {"keypad 0 with Num Lock", key_down(SDLK_KP_0, SDL_SCANCODE_KP_0, num_lock), {'0'}},
        {"keypad point with Num Lock", key_down(SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, num_lock), {'.'}},
        {"keypad divide", key_down(SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, 0), {'/'}},
        {"keypad plus", key_down(SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 0), {'+'}},
        {"keypad minus", key_down(SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, num_lock), {'-'}},
        {"a key that types a full-width digit", key_down(0xFF12, SDL_SCANCODE_2, 0), {'2'}},
        {"a key that types a full-width letter", key_down(0xFF21, SDL_SCANCODE_A, 0), {'A'}},
        // text says nothing: the window never turns text input on, and a key
        // whose text came as well would be typed twice
        {"text", text_input("7"), {}},
        {"a full-width commit", text_input("２"), {}},
        {"a composition", text_editing("２"), {}},
        // keys no lesson names: a code each
        {"Esc", key_down(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0), {27}},
        {"Tab", key_down(SDLK_TAB, SDL_SCANCODE_TAB, 0), {9}},
        {"Shift+Tab", key_down(SDLK_TAB, SDL_SCANCODE_TAB, KMOD_LSHIFT), {9}},
        {"Home", key_down(SDLK_HOME, SDL_SCANCODE_HOME, 0), {1}},
        {"End", key_down(SDLK_END, SDL_SCANCODE_END, 0), {2}},
        {"Page Up", key_down(SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 0), {3}},
        {"Page Down", key_down(SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 0), {4}},
        {"Insert", key_down(SDLK_INSERT, SDL_SCANCODE_INSERT, 0), {5}},
        {"keypad 7 without Num Lock is Home", key_down(SDLK_KP_7, SDL_SCANCODE_KP_7, 0), {1}},
        {"keypad 3 without Num Lock is Page Down", key_down(SDLK_KP_3, SDL_SCANCODE_KP_3, 0), {4}},
        {"keypad 0 without Num Lock is Insert", key_down(SDLK_KP_0, SDL_SCANCODE_KP_0, 0), {5}},
        {"F1", key_down(SDLK_F1, SDL_SCANCODE_F1, 0), {14}},
        {"F5", key_down(SDLK_F5, SDL_SCANCODE_F5, 0), {18}},
        {"F12", key_down(SDLK_F12, SDL_SCANCODE_F12, 0), {25}},
        {"F13", key_down(SDLK_F13, SDL_SCANCODE_F13, 0), {26}},
        {"Pause", key_down(SDLK_PAUSE, SDL_SCANCODE_PAUSE, 0), {26}},
        {"Print Screen", key_down(SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, 0), {26}},
        {"Menu", key_down(SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, 0), {26}},
        {"a letter beyond ASCII", key_down(0xE9, SDL_SCANCODE_2, 0), {26}},
        // lone modifiers, locks, input switches and the computer's own keys
        {"Shift", key_down(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT), {}},
        {"Ctrl", key_down(SDLK_RCTRL, SDL_SCANCODE_RCTRL, KMOD_RCTRL), {}},
        {"Alt", key_down(SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT), {}},
        {"AltGr", key_down(SDLK_MODE, SDL_SCANCODE_MODE, KMOD_MODE), {}},
        {"Windows key", key_down(SDLK_LGUI, SDL_SCANCODE_LGUI, KMOD_LGUI), {}},
        {"Caps Lock", key_down(SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 0), {}},
        {"Num Lock", key_down(SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR, 0), {}},
        {"Henkan", key_down(SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_INTERNATIONAL4),
                            SDL_SCANCODE_INTERNATIONAL4, 0), {}},
        {"Muhenkan", key_down(SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_INTERNATIONAL5),
                              SDL_SCANCODE_INTERNATIONAL5, 0), {}},
        {"Katakana/Hiragana", key_down(SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_INTERNATIONAL2),
                                       SDL_SCANCODE_INTERNATIONAL2, 0), {}},
        {"Zenkaku/Hankaku", key_down(SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_LANG5), SDL_SCANCODE_LANG5, 0), {}},
        {"a key SDL cannot name", key_down(SDLK_UNKNOWN, SDL_SCANCODE_GRAVE, 0), {}},
        {"volume up", key_down(SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP, 0), {}},
        {"play", key_down(SDLK_AUDIOPLAY, SDL_SCANCODE_AUDIOPLAY, 0), {}},
        // events that are no key presses
        {"key up", [] {
             // Starts from the Esc press, which on its own gives 27, and changes only the event
             // type. The empty result therefore comes from the key release alone.
             SDL_Event e = key_down(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0);
             e.type = SDL_KEYUP;
             return e;
         }(), {}},
    };
    // EXPECT_EQ rather than ASSERT_EQ, so a failing case does not end the loop; every mismatch is
    // reported, each tagged with its case name.
    for (const KeyCase& c : cases) EXPECT_EQ(key_codes_of(c.event), c.codes) << c.name;
}

// The full-width block U+FF01-U+FF5E mirrors ASCII "!" to "~"; nothing
// around it, nor a control character, is a lesson's character.
TEST(WindowKeys, LessonCharacterOfEachForm) {
    // `typed` is a code point and `read` is the ASCII character a lesson sees for it, or -1 when
    // it is not a lesson character. The full-width block starts at U+FF01 for '!' (0x21), so each
    // form sits 0xFEE0 above its ASCII character. 0xFF00 and 0xFF5F lie one step outside the block
    // at either end, and 0x1F and 0x7F are control characters just outside printable ASCII.
    const struct {
        char32_t typed;
        int read;
    } cases[] = {
        {U'7', '7'},    {U' ', ' '},    {U'~', '~'},    {0x1F, -1},     {0x7F, -1},
        {U'０', '0'},   {U'９', '9'},   {U'！', '!'},   {U'～', '~'},   {U'Ｚ', 'Z'},
        {U'ｚ', 'z'},   {U'　', ' '},   {0xFF00, -1},   {0xFF5F, -1},   {U'あ', -1},
        {U'é', -1},
    };
    // A failure prints the code point in hex, because most of these characters do not show legibly
    // in test output.
    for (const auto& c : cases)
        EXPECT_EQ(lesson_character(c.typed), c.read) << "U+" << std::hex << static_cast<unsigned>(c.typed);
}

}  // namespace
}  // namespace lesson::platform_detail

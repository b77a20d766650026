#include "window_keys.h"

#include "runtime.h"

namespace lesson::platform_detail {

namespace {

constexpr int no_code = -1;

// Keys that change what other keys do, switch the input method, or work the
// computer rather than the lesson (sound, media, brightness): pressed alone,
// they say nothing to a page that waits for a key.
bool silent(SDL_Scancode scancode) {
    switch (scancode) {
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_LGUI:
    case SDL_SCANCODE_RCTRL:
    case SDL_SCANCODE_RSHIFT:
    case SDL_SCANCODE_RALT:
    case SDL_SCANCODE_RGUI:
    case SDL_SCANCODE_MODE:
    case SDL_SCANCODE_CAPSLOCK:
    case SDL_SCANCODE_NUMLOCKCLEAR:
    case SDL_SCANCODE_SCROLLLOCK:
    case SDL_SCANCODE_INTERNATIONAL2:  // katakana / hiragana
    case SDL_SCANCODE_INTERNATIONAL4:  // henkan
    case SDL_SCANCODE_INTERNATIONAL5:  // muhenkan
    case SDL_SCANCODE_POWER:
    case SDL_SCANCODE_MUTE:
    case SDL_SCANCODE_VOLUMEUP:
    case SDL_SCANCODE_VOLUMEDOWN:
        return true;
    default:
        break;
    }
    // The language keys (kana, eisu, hangul, zenkaku/hankaku ...), and the
    // media and application keys after the keyboard's own.
    return (scancode >= SDL_SCANCODE_LANG1 && scancode <= SDL_SCANCODE_LANG9) ||
           scancode >= SDL_SCANCODE_AUDIONEXT;
}

// The character a keypad key types (the digits only with Num Lock on), or
// -1 for a key off the keypad.
int keypad_character(SDL_Keycode sym) {
    switch (sym) {
    case SDLK_KP_DIVIDE:
        return '/';
    case SDLK_KP_MULTIPLY:
        return '*';
    case SDLK_KP_MINUS:
        return '-';
    case SDLK_KP_PLUS:
        return '+';
    case SDLK_KP_EQUALS:
    case SDLK_KP_EQUALSAS400:
        return '=';
    case SDLK_KP_COMMA:
        return ',';
    case SDLK_KP_PERIOD:
        return '.';
    case SDLK_KP_LEFTPAREN:
        return '(';
    case SDLK_KP_RIGHTPAREN:
        return ')';
    case SDLK_KP_SPACE:
        return ' ';
    case SDLK_KP_0:
        return '0';
    default:
        return sym >= SDLK_KP_1 && sym <= SDLK_KP_9 ? '1' + static_cast<int>(sym - SDLK_KP_1) : -1;
    }
}

// The character a printable key types when it is read from its key-down
// event. SDL names the key by what it types unshifted; Shift makes a letter
// a capital (Caps Lock the other way round) and leaves a digit a digit (on
// some layouts, the French one, digits are typed with Shift). What Shift
// makes of a sign only the layout knows, and no lesson reads one, so it is a
// key like any other. With Ctrl, Alt or the Windows key held the key is a
// shortcut of the desktop and types nothing, as with text input.
int character_of_key_down(const SDL_Keysym& key) {
    if (key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return no_code;
    const int sym = static_cast<int>(key.sym);
    const bool shift = (key.mod & KMOD_SHIFT) != 0;
    if (sym >= 'a' && sym <= 'z') return shift != ((key.mod & KMOD_CAPS) != 0) ? sym - 'a' + 'A' : sym;
    if ((sym >= '0' && sym <= '9') || !shift) return sym;
    return key_codes::other;
}

int code_of_key_down(const SDL_Keysym& key) {
    using namespace key_codes;
    switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
        return enter;
    case SDLK_BACKSPACE:
    case SDLK_KP_BACKSPACE:
        return backspace;
    case SDLK_DELETE:
    case SDLK_CLEAR:
    case SDLK_KP_CLEAR:
        return clear;
    case SDLK_RIGHT:
        return right;
    case SDLK_LEFT:
        return left;
    case SDLK_UP:
        return up;
    case SDLK_DOWN:
        return down;
    default:
        break;
    }
    // The keypad without Num Lock: its arrows, its clearing key (5), its Del
    // and the page keys.
    if (!(key.mod & KMOD_NUM)) {
        switch (key.sym) {
        case SDLK_KP_6:
            return right;
        case SDLK_KP_4:
            return left;
        case SDLK_KP_8:
            return up;
        case SDLK_KP_2:
            return down;
        case SDLK_KP_5:
        case SDLK_KP_PERIOD:
            return clear;
        case SDLK_KP_7:
            return home;
        case SDLK_KP_1:
            return end;
        case SDLK_KP_9:
            return page_up;
        case SDLK_KP_3:
            return page_down;
        case SDLK_KP_0:
            return insert;
        default:
            break;
        }
    }
    // A key that types a printable character, or a full-width one (a layout
    // or an on-screen keyboard may have such keys), types it.
    if (key.sym >= 0x20 && key.sym < 0x7F) return character_of_key_down(key);
    if (key.sym > 0x7F && key.sym < SDLK_SCANCODE_MASK) {
        if (int c = lesson_character(static_cast<char32_t>(key.sym)); c >= 0) return c;
    }
    if (key.sym == SDLK_UNKNOWN || silent(key.scancode)) return no_code;
    if (int c = keypad_character(key.sym); c >= 0) return c;
    switch (key.sym) {
    case SDLK_TAB:
    case SDLK_KP_TAB:
        return tab;
    case SDLK_ESCAPE:
        return escape;
    case SDLK_HOME:
        return home;
    case SDLK_END:
        return end;
    case SDLK_PAGEUP:
        return page_up;
    case SDLK_PAGEDOWN:
        return page_down;
    case SDLK_INSERT:
        return insert;
    default:
        break;
    }
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return f1 + static_cast<int>(key.sym - SDLK_F1);
    // Everything else: F13 and beyond, Pause, Print Screen, Menu, and the
    // letters beyond ASCII (é, ü), whose text no lesson reads.
    return other;
}

}  // namespace

int lesson_character(char32_t c) {
    if (c >= 0x20 && c < 0x7F) return static_cast<int>(c);
    if (c >= 0xFF01 && c <= 0xFF5E) return static_cast<int>(c - 0xFF01 + 0x21);  // "！" to "～"
    if (c == 0x3000) return ' ';  // the full-width space
    return -1;
}

std::vector<int> key_codes_of(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN) return {};
    if (int code = code_of_key_down(event.key.keysym); code != no_code) return {code};
    return {};
}

}  // namespace lesson::platform_detail

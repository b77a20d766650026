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

// Keypad keys that type their character (the digits only with Num Lock on).
bool keypad_character(SDL_Keycode sym) {
    switch (sym) {
    case SDLK_KP_DIVIDE:
    case SDLK_KP_MULTIPLY:
    case SDLK_KP_MINUS:
    case SDLK_KP_PLUS:
    case SDLK_KP_EQUALS:
    case SDLK_KP_EQUALSAS400:
    case SDLK_KP_COMMA:
    case SDLK_KP_PERIOD:
    case SDLK_KP_LEFTPAREN:
    case SDLK_KP_RIGHTPAREN:
    case SDLK_KP_SPACE:
        return true;
    default:
        return sym >= SDLK_KP_1 && sym <= SDLK_KP_0;
    }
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
    // A key that types a printable character arrives as text.
    if (key.sym >= 0x20 && key.sym < 0x7F) return no_code;
    if (key.sym == SDLK_UNKNOWN || silent(key.scancode)) return no_code;
    if (keypad_character(key.sym)) return no_code;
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

std::vector<int> key_codes_of(const SDL_Event& event) {
    std::vector<int> codes;
    if (event.type == SDL_TEXTINPUT) {
        // Printable keys as typed: digits, signs and letters, the keypad's
        // included. Characters beyond ASCII are not keys of the lessons.
        for (const char* c = event.text.text; *c; ++c) {
            unsigned char byte = static_cast<unsigned char>(*c);
            if (byte >= 0x20 && byte < 0x7F) codes.push_back(byte);
        }
    } else if (event.type == SDL_KEYDOWN) {
        if (int code = code_of_key_down(event.key.keysym); code != no_code) codes.push_back(code);
    }
    return codes;
}

}  // namespace lesson::platform_detail

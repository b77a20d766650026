// The window's keyboard: which key codes (RT_KEY's, see key_codes in
// runtime.h) one SDL event gives. Printable keys arrive as the characters
// they type (text input, so the keyboard's layout decides them); every other
// key arrives from its key-down event, so no key is delivered twice.
#pragma once

#include <SDL.h>

#include <vector>

namespace lesson::platform_detail {

// The key codes of one event in the order typed: none for an event that is
// not a key, for a key that types a character (its text event carries it),
// and for a lone modifier or input-switch key.
std::vector<int> key_codes_of(const SDL_Event& event);

}  // namespace lesson::platform_detail

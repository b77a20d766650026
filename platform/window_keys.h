// The window's keyboard: which key codes (RT_KEY's, see key_codes in
// runtime.h) one SDL event gives. The window keeps SDL's text input off, so
// that no input method is given a key: every key, printable or not, arrives
// from its key-down event, the printable ones as the characters they type.
#pragma once

#include <SDL.h>

#include <vector>

namespace lesson::platform_detail {

// The character a lesson reads for `c`, a character a key types: the
// printable ASCII characters as they stand, their full-width forms (what a
// layout or an on-screen keyboard in full-width mode types for a digit or a
// letter: "２", "－", "Ａ") as the ASCII ones, the full-width space as a
// space; -1 for any other.
int lesson_character(char32_t c);

// The key codes of one event: none for an event that is not a key press
// (text, should any arrive, says nothing), and none for a lone modifier or
// input-switch key.
std::vector<int> key_codes_of(const SDL_Event& event);

}  // namespace lesson::platform_detail

// The window's keyboard: which key codes (RT_KEY's, see key_codes in
// runtime.h) one SDL event gives. Printable keys arrive as the characters
// they type: as text while no input method is in the way (so the keyboard's
// layout decides them), from their key-down events once one has shown itself
// and the window keeps it out. Every other key arrives from its key-down
// event. Either way no key is delivered twice.
#pragma once

#include <SDL.h>

#include <vector>

namespace lesson::platform_detail {

// Where the printable keys come from. `text`: SDL's text input is on and
// types them (a key's own key-down event says nothing). `key_presses`: text
// input is off, so an input method never sees a key and cannot hold one back
// in a composition; a key-down event types its character, and text that still
// arrives from before the switch says nothing.
enum class PrintableKeys { text, key_presses };

// The character a lesson reads for `c`, a character typed or committed: the
// printable ASCII characters as they stand, their full-width forms (what an
// input method in kana mode commits for a digit or a letter: "２", "－",
// "Ａ") as the ASCII ones, the full-width space as a space; -1 for any other.
int lesson_character(char32_t c);

// The key codes of one event in the order typed: none for an event that is
// not a key, for a key whose character arrives the other way, and for a lone
// modifier or input-switch key. An input method's composition (a key it held
// back before the window switched it off) gives its characters, a character
// no lesson reads as the key `other`.
std::vector<int> key_codes_of(const SDL_Event& event, PrintableKeys from = PrintableKeys::text);

}  // namespace lesson::platform_detail

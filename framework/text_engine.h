// The lesson-text printer: built-up fractions, the tall root, and the
// hand-off of every other character to the formula glyphs.
#pragma once

#include "globals.h"

namespace lesson {

void PUT_TEXT();
// PUT_TEXT of `text` at (x, y), through DSM1, DSM2 and KKAI.
void print_at(const Text& text, float x, float y);
// PUT_TEXT for a text that holds a name, such as the menu heading with the
// program's title: its letters stay plain gothic letters, each with the
// advance of any other single-byte letter, and none turns into a formula
// letter.
void put_name_text();
// PUT_TEXT for a figure's value in the small type (set_small_type): an
// angle's degrees where the opening has no room for them at full size.
void put_small_text();
void PUT_FRACTION();
void MEASURE_TEXT();

}  // namespace lesson

// The lesson-text printer: built-up fractions, the tall root, and the
// hand-off of every other character to the formula glyphs.
#pragma once

#include "globals.h"

namespace lesson {

void PUT_TEXT();
void PUT_FRACTION();
void MEASURE_TEXT();

}  // namespace lesson

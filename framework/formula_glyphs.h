// Characters of lesson text drawn as mathematical glyphs.
#pragma once

#include "globals.h"

namespace lesson {

void PUT_FORMULA_TEXT();
// While set, a, c, x and l are drawn as plain letters of the gothic face like
// every other letter instead of italic and script letters: a name is not a
// formula.
void set_plain_letters(bool plain);
// While set, the signs of a figure's value (digits, the decimal point, the
// prime and the degree sign, "%" printed as °) are drawn in a type two thirds
// of the lesson's size: for an angle whose opening is too narrow to hold its
// value at full size near its vertex. Every other sign keeps its size.
void set_small_type(bool small);

}  // namespace lesson

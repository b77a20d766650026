// Characters of lesson text drawn as mathematical glyphs.
#pragma once

#include "globals.h"

namespace lesson {

void PUT_FORMULA_TEXT();
// While set, a, c, x and l are drawn as plain letters of the gothic face like
// every other letter instead of italic and script letters: a name is not a
// formula.
void set_plain_letters(bool plain);

}  // namespace lesson

// Characters of lesson text drawn as mathematical glyphs.
#pragma once

#include "globals.h"

namespace lesson {

void PUT_FORMULA_TEXT();

}  // namespace lesson

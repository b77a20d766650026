// The numbers of a random worked example as texts that pages join into
// their formulas, and the key table of the last key read.
#pragma once

#include "globals.h"

namespace lesson {

// ZX(k) = text of T(k) for k = 1..80, TITLE(k) = text of F(k) for k = 1..40,
// without blanks; KAKU and ZX0 from the key in GGY.
void NUMBERS_TO_TEXT();
// The text of a number without blanks: "5", "-2", ".5"; left in A too.
Text number_text(float x);

}  // namespace lesson

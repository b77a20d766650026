// Variables of the similarity-conditions unit that its pages share. They live
// for the whole run, like the framework's, but in the unit's own namespace so
// that no other unit linked into the same runner can collide with them.
#pragma once

#include "framework/framework.h"

namespace lesson::similarity_conditions {

// The folded-paper page: the turning angle of the second sheet, in degrees
// counter-clockwise on the screen.
inline float AX = 0;

// The example proof with ratios: x where "AO:CO=" begins, under which the
// next line starts, and x of the closing column beside the proof.
inline float ratio_terms_x = 0;
inline float closing_column_x = 0;

}  // namespace lesson::similarity_conditions

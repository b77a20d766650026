// Variables of the measuring-similar-figures unit that its pages share. They
// live for the whole run, like the framework's, but in the unit's own
// namespace so that no other unit linked into the same runner can collide
// with them.
#pragma once

#include "framework/framework.h"

namespace lesson::measuring_similar {

// The triangle of the construction page: how far the apex A lies from B and
// from C (A - B and A - C). The enlargements by 2 and 3 from A step these
// differences away from A, so they follow wherever the learner moved A.
inline float apex_from_b_x = 0;
inline float apex_from_b_y = 0;
inline float apex_from_c_x = 0;
inline float apex_from_c_y = 0;

// True while the screen shows the triangle of the construction page with
// what the pages of the enlargements by 2 and 3 added to it; the section's
// banner and its other pages clear that screen.
inline bool triangle_screen_in_view = false;

// True once the enlargement by 2, with its four copies of ABC, stands on
// that screen; laying the screen out afresh clears it.
inline bool enlargement_by_2_in_view = false;

// The summary of the solids: x where "表面積の比は " begins, so that
// "体積の比は " stands right under it.
inline float ratios_column_x = 0;

// The pentagon figure of section 2: 1 pauses for a key after each stage of
// the drawing, 0 draws it at once.
inline float pentagon_pauses = 0;

}  // namespace lesson::measuring_similar

// Variables of the parallel-lines unit that its pages share. They live for
// the whole run, like the framework's, but in the unit's own namespace so
// that no other unit linked into the same runner can collide with them.
#pragma once

#include "framework/framework.h"
#include "units/page_shapes/page_shapes.h"

namespace lesson::parallel_lines {

// The triangle that many figures are built from by the law of cosines: the
// unit direction (JYOU_COS, TANI_SIN) from B up towards A and the unit
// direction (AINP_COS, XW_SIN) from C up towards A.
inline float JYOU_COS = 0;
inline float TANI_SIN = 0;
inline float AINP_COS = 0;
inline float XW_SIN = 0;

// The line demonstration between parallels: how far line m is slid sideways
// from its place through A, in px (one grid cell per arrow key).
inline float M4 = 0;

// The second-ray point of an angle mark, or the third point of a path.
inline float N4 = 0;

// x of a page heading that the solution column is measured from.
inline float II_PAGE = 0;

}  // namespace lesson::parallel_lines

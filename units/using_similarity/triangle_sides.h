// Triangles of the review pages built from their three sides (the shared
// triangle_from_sides), in grid units of the page's frame (y upwards).
#pragma once

#include "unit_state.h"

namespace lesson::using_similarity {

// From the sides BC = C, CA = ZX1 and AB = ZY2 (cells): JYOU_COS, HABA_SIN,
// the direction from B towards A, and AINP_COS, NAGASA_SIN, the direction
// from C towards A.
void triangle_directions();

// The triangle itself as points of the table, in grid units: B (point 2) at
// (bx, by), C (point 3) = B + (BC, 0), A (point 1) = B + AB along the
// direction from B towards A.
void place_triangle_from_sides(float bx, float by);

}  // namespace lesson::using_similarity

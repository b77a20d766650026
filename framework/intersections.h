// Plane geometry on lines given by two points, in screen coordinates:
// where two lines cross, the foot of a perpendicular, and the missing
// coordinate of a point on a line. A line is kept as slope and intercept,
// with the slope 1000 standing for a vertical line.
#pragma once

#include "globals.h"

namespace lesson {

// The crossing of the line (PI, BX)-(HENK1, CX) with the line
// (CCC0, HENK3)-(CY, AAAX) into (AY1, BY1); parallel lines leave the last
// result in place.
void INTERSECT_LINES();
// The foot of the perpendicular from (CCC0, HENK3) to the line
// (PI, BX)-(HENK1, CX) into (DY, Y22), marked by a small gap.
void MARK_PERPENDICULAR_FOOT();
// Completes (CCC0, HENK3) on the line (PI, BX)-(HENK1, CX): the negative
// coordinate is the one found; the result goes to (DS1, AINP_Y).
void POINT_ON_LINE();

}  // namespace lesson

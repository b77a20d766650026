// The random triangle of the ratio drills that two units show: the parallel
// lines unit (a segment PQ parallel to BC cuts AB and AC in equal ratios)
// and the converse unit (equal ratios make PQ parallel to BC). Both draw the
// same triangles with the same numbers; each unit then draws and asks its own
// way.
#pragma once

#include "point_figures.h"

namespace lesson {

// Draws AP:PB at random as 1:1, 2:1 or 1:2 (T(1):T(2), T(3) their sum) and
// takes the triangle whose every part is a whole number of centimetres:
// BC = C, CA = ZX1, AB = ZY2 of 10, 14, 12 for 1:1 and 9, 12, 18 otherwise.
// Leaves AP, AB, PB in T(4), T(5), T(6) and AQ, AC, QC in T(7), T(8), T(9)
// (Q cuts AC in the same ratio). The unit lays the triangle out from C, ZX1
// and ZY2 (triangle_from_sides).
void ratio_drill_triangle();

}  // namespace lesson

// The quadrilateral ABCD with the quadrilateral PQRS of its sides' midpoints,
// shared by the arrow-key page and the special-case pages of
// "4　四角形の中点を結ぶ図形".
//
// Point table (px): 1-4 A, B, C, D; 5-8 P, Q, R, S (midpoints of AB, BC, CD,
// DA); 9 O, where the diagonals cross; 31, 32 the corners of the figure's
// frame and 33 its reference point (1072, 264). t0016(5..10) hold PQ, QR,
// RS, SP, AC and BD in cm (one cell of CCC2 = 20 px is 1 cm), BAIX(9) and
// BAIX(10) the angles AOB and SPQ in degrees.
#pragma once

#include "units/page_shapes/point_figures.h"

namespace lesson::midpoint_connector {

// The starting figure: A (972, 264), B (752, 564), C (1072, 564),
// D (1152, 364); leaves CCC2 = 20 and TAKASA = 3.14159.
void SET_QUAD_FIGURE();
// Erases the page area and draws ABCD, PQRS, the diagonals and O, the
// length of BC, the measured values and the angle marks at O and P. A page
// whose figure puts BC's length on another label moves it by `bc_label_shift`.
void DRAW_QUAD_MIDPOINTS(Spot bc_label_shift = {0, 0});
// Moves A one cell per arrow key, within its range, redrawing the whole
// figure after each key, until Enter.
void MOVE_VERTEX_A();

}  // namespace lesson::midpoint_connector

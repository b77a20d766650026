// The quadrilateral ABCD with the quadrilateral PQRS of its sides' midpoints,
// shared by the arrow-key page and the special-case pages of
// "4　四角形の中点を結ぶ図形".
//
// Point table (px): 1-4 A, B, C, D; 5-8 P, Q, R, S (midpoints of AB, BC, CD,
// DA); 9 O, where the diagonals cross; 31, 32 the corners of the figure's
// frame and 33 its reference point (1072, 264). t0016(5..10) hold PQ, QR,
// RS, SP, AC and BD in cm (one cell of CCC2 = 20 px is 1 cm), BAIX(9) and
// BAIX(10) the angles AOB and SPQ in degrees, each between its two rays
// (0 to 180).
#pragma once

#include "units/page_shapes/point_figures.h"

namespace lesson::midpoint_connector {

// Where a page moves the figure's labels off the places the figure gives
// them, clear of a text or a stroke beside them (px, right and down): BC's
// length, the name of C, the names of P, Q, R and S, and O's.
struct QuadLabelShifts {
    Spot bc_length{0, 0};
    Spot c{0, 0};
    Spot p{0, 0}, q{0, 0}, r{0, 0}, s{0, 0};
    Spot o{0, 0};
};

// The starting figure: A (972, 264), B (752, 564), C (1072, 564),
// D (1152, 364); leaves CCC2 = 20 and TAKASA = 3.14159.
void SET_QUAD_FIGURE();
// Erases the page area and draws ABCD, PQRS, the diagonals and O, the
// length of BC, the measured values and the angle marks at O and P (O with
// its name and mark only where it stands in the figure's area), with the
// labels the page moves moved by `shifts`; on the page where the learner
// moves A (`follow_a`), each name finds itself a place by its point
// instead, and BC's length and arc make room for them where they must.
void DRAW_QUAD_MIDPOINTS(const QuadLabelShifts& shifts = {}, bool follow_a = false);
// Moves A one cell per arrow key, within its range, redrawing the whole
// figure after each key, until Enter.
void MOVE_VERTEX_A();

}  // namespace lesson::midpoint_connector

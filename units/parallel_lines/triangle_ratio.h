// Lesson 1 (a line parallel to one side of a triangle): the variables its
// pages share, its figure routines and the small helpers that hand points of
// the point table (1 A, 2 B, 3 C, 4 P, 5 Q, 6 F) to the framework's marks.
#pragma once

#include <initializer_list>

#include "table_marks.h"
#include "unit_state.h"

namespace lesson::parallel_lines {

// The example counter of the drills: which labelling of the figure comes next.
inline float TKAI1 = 0;
// Point numbers of a marked segment (first and second end).
inline float XT = 0;
// Point numbers of the four length arcs of a drill example (first and second
// end of arcs 1 to 4).
inline float TKAI2_PAGE = 0;
inline float HOUKOU_PAGE = 0;
inline float N2 = 0;
inline float B_PAGE = 0;
inline float N3_PAGE = 0;
inline float AA = 0;
// Notes at the top right of the second proof: their x and current line y.
inline float XI2_PAGE = 0;
inline float B3 = 0;
// The external division of the last answer: AP:BA = XJ2:XJ1, B4_PAGE the sum.
inline float XJ1 = 0;
inline float XJ2 = 0;
inline float B4_PAGE = 0;

// The base figure: ABC with P on AB and Q on AC, PB = AB/3, QC = CA/3, and
// F on BC with FC = PQ; drawn in the grid frame laid last.
void DRAW_TRIANGLE_PQ();
// How far a page moves the labels of the braces on AP, AQ, PQ and BC off
// their usual places, where its figure puts one on another text or a line.
struct SidePartShifts {
    Spot ap{0, 0}, aq{0, 0}, pq{0, 0}, bc{0, 0};
};
// The "○" of AP, AQ and PQ on the base figure, moved clear of the sides
// AB, AC and PQ they stand beside (and of the thick outline a highlight
// draws there): AP's 4 px left, AQ's 6 px right and 4 up, PQ's 4 px left,
// further from PQ's chevron, and 5 down, clear of the touching dots of its
// brace.
inline const SidePartShifts base_figure_part_shifts{.ap = {-4, -1}, .aq = {6, -4}, .pq = {-4, 5}};
// Braces pairing AP, AQ, PQ with AB, AC, BC and a chevron on PQ.
void MARK_SIDE_PARTS(const SidePartShifts& shifts = {});
// Braces pairing AP with PB and AQ with QC.
void MARK_SIDE_PARTS_F();
// The label variants of the two drills: member TKAI1 sets the ends and
// labels of the four arcs and the text of the length asked, ZX(12).
void SET_TRIANGLE_RATIO_INTRO_LABELS();
void SET_TRIANGLE_RATIO_SIM_2_LABELS();
// The explanation page's two figures in their own 35-px frame.
void DRAW_PQ_ON_SIDES();
void DRAW_PQ_BEYOND_A();
// The theorem page's figure with P and Q beyond A, F beyond C, chevrons.
void DRAW_PQ_BEYOND_A_MARKED();

namespace lesson1 {

// B at grid point (bx, by), C = B + (C, 0) and A = B + ZY2 along the left
// side, after the directions of the triangle are worked out from C, ZX1, ZY2.
void place_triangle(float bx, float by);
// Point k laid off from point `from` by `length` grid units along (dx, dy).
inline void set_along(float k, float from, float length, float dx, float dy) {
    GY5(k) = GY5(from) + length * dx;
    t0014(k) = t0014(from) + length * dy;
}
// A text beside point k: its pen (dx, dy) px from the point.
void letter_at(float k, float dx, float dy, float colour, const Text& letter);
// The look of a length arc: dot colour, label colour, side, dot step and
// height.
inline LengthArcLook arc_look(float dots, float label, float side, float step, float height) {
    return {.side = side,
            .dot_step = step,
            .height = height,
            .dot_colour = dots,
            .label_colour = label};
}
// An angle mark at vertex v between the rays towards points p and r (the
// first ray's point `lift` px higher), unlabelled.
void angle_arc(float v, float p, float r, float outline, float colour, float size, float count,
               float order, float lift = 0);
// One chevron in `colour`, `size` px, at the middle of P->Q and then B->C.
void mark_pq_and_bc(float colour, float size = 24);
// The small triangle APQ filled in 13 and the large one ABC outlined thick
// in 9; the line width is 5 afterwards.
void highlight_apq_in_abc();

}  // namespace lesson1

}  // namespace lesson::parallel_lines

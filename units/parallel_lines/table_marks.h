// Points of the lesson figures laid off in grid units, the parallels drawn
// from their left ends, and the lesson's own look of length arcs and parallel
// chevrons; every stroke and mark goes through the shared figure calls
// (point_figures.h).
#pragma once

#include <initializer_list>

#include "framework/framework.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::parallel_lines {

// Point k in grid units: point `from` moved `length` along the unit
// direction (dx, dy).
inline void set_grid_along(float k, float from, float length, float dx, float dy) {
    GY5(k) = GY5(from) + length * dx;
    t0014(k) = t0014(from) + length * dy;
}

// Point k in grid units: point `from` moved `dx` to the right.
inline void set_grid_right_of(float k, float from, float dx) {
    GY5(k) = GY5(from) + dx;
    t0014(k) = t0014(from);
}

// A parallel running right from point k, `length` px long.
inline void parallel_from(float k, float length, float colour) {
    RT_LINE(GY5(k), t0014(k), true, length, 0, colour);
}

// One chevron pointing right on the first 40 px of the parallel that starts
// at point k, from the middle of that piece: how every parallel of the
// lesson is marked.
inline const ParallelMarkLook left_end_chevron{.count = 1, .from_a = 1, .to_b = 1, .size = 20, .colour = 7};
inline void chevron_at_left_end(float k) {
    const Spot left = table_point(k);
    parallel_marks(left, {left.x + 40, left.y}, left_end_chevron);
}
// Where that chevron's strokes will stand.
inline std::vector<std::array<Spot, 2>> chevron_at_left_end_spots(float k) {
    const Spot left = table_point(k);
    return parallel_mark_spots(left, {left.x + 40, left.y}, left_end_chevron);
}

// One dotted length arc of a figure, 20 px high: its ends, its label, the
// side it lies on (1 right of the way from the first point to the second as
// seen on the screen, -1 left), its dot step in degrees, the colour of its
// dots and of its label.
struct LengthArc {
    float from, to;
    Text label;
    float side, dot_step, dot_colour, label_colour;
    float label_dx = 0, label_dy = 0;  // px the label moves off its place (right, down)
};

inline void draw_length_arcs(std::initializer_list<LengthArc> arcs) {
    for (const LengthArc& arc : arcs) {
        LengthArcLook look{.side = arc.side,
                           .dot_step = arc.dot_step,
                           .height = 20,
                           .dot_colour = arc.dot_colour,
                           .label_colour = arc.label_colour};
        if (arc.label_dx != 0) look.label_dx = arc.label_dx;
        if (arc.label_dy != 0) look.label_dy = arc.label_dy;
        length_arc(arc.from, arc.to, arc.label, look);
    }
}

// The unit directions of a triangle with base C, left side ZY2 and right
// side ZX1: (JYOU_COS, TANI_SIN) from the left base corner up the left side,
// (AINP_COS, XW_SIN) from the right base corner up the right side.
void triangle_directions();

}  // namespace lesson::parallel_lines

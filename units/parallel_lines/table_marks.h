// Handing points of the page's point table (GY5, t0014) to the framework's
// figure marks. Each helper sets exactly the globals that name the mark's
// points and calls the mark, so every other input (colour, size, side, dot
// step, label colour) keeps what the page set before.
#pragma once

#include <initializer_list>

#include "framework/framework.h"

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

// A straight stroke of the figure from point p to point r.
inline void line_between(float p, float r, float colour) {
    RT_LINE(GY5(p), t0014(p), false, GY5(r), t0014(r), colour);
}

// A parallel running right from point k, `length` px long.
inline void parallel_from(float k, float length, float colour) {
    RT_LINE(GY5(k), t0014(k), true, length, 0, colour);
}

// The segment from point p to point r as the chevrons and ticks read it.
inline void set_marked_segment(float p, float r) {
    PI = GY5(p);
    BX = t0014(p);
    HENK1 = GY5(r);
    CX = t0014(r);
}

// Chevrons (Q, NO, SIZE1, ENZAN:B as set) on the segment p -> r.
inline void chevrons_on(float p, float r) {
    set_marked_segment(p, r);
    DRAW_PARALLEL_MARK();
}

// One chevron pointing right on the first 40 px of the parallel that starts
// at point k, from the middle of that piece: how every parallel of the
// lesson is marked.
inline void chevron_at_left_end(float k) {
    NO = 7;
    SIZE1 = 20;
    Q = 1;
    ENZAN = 1;
    B = 1;
    PI = GY5(k);
    BX = t0014(k);
    HENK1 = GY5(k) + 40;
    CX = t0014(k);
    DRAW_PARALLEL_MARK();
}

// Equal-length ticks (Q, NO, SIZE1, GGX, GY0 as set) across p -> r.
inline void ticks_on(float p, float r) {
    set_marked_segment(p, r);
    DRAW_TICK_MARKS();
}

// A dotted length arc over p -> r labelled `label` (YMOTO, NO, KAKUDAI,
// TANI and Y as set).
inline void length_arc(float p, float r, const Text& label) {
    D = GY5(p);
    AAA = t0014(p);
    ZY0 = GY5(r);
    A21 = t0014(r);
    YOKO = label;
    DRAW_LENGTH_ARC();
}

// One dotted length arc of a figure, 20 px high: its ends, its label, the
// side it lies on (KAKUDAI: 1 right of the way from the first point to the
// second as seen on the screen, -1 left), its dot step in degrees (TANI),
// the colour of its dots (NO) and of its label (YMOTO).
struct LengthArc {
    float from, to;
    Text label;
    float side, dot_step, dot_colour, label_colour;
};

inline void draw_length_arcs(std::initializer_list<LengthArc> arcs) {
    for (const LengthArc& arc : arcs) {
        YMOTO = arc.label_colour;
        NO = arc.dot_colour;
        KAKUDAI = arc.side;
        TANI = arc.dot_step;
        Y = 20;
        length_arc(arc.from, arc.to, arc.label);
    }
}

// The vertex v and the points p, r on its first and second ray.
inline void set_angle_points(float v, float p, float r) {
    D = GY5(v);
    AAA = t0014(v);
    ZY0 = GY5(p);
    A21 = t0014(p);
    ZY1 = GY5(r);
    t0000 = t0014(r);
}

// Point k = the crossing of the line through points p1, p2 with the line
// through points q1, q2.
inline void crossing_into(float k, float p1, float p2, float q1, float q2) {
    PI = GY5(p1);
    BX = t0014(p1);
    HENK1 = GY5(p2);
    CX = t0014(p2);
    CCC0 = GY5(q1);
    HENK3 = t0014(q1);
    CY = GY5(q2);
    AAAX = t0014(q2);
    INTERSECT_LINES();
    GY5(k) = AY1;
    t0014(k) = BY1;
}

// The unit directions of a triangle with base C, left side ZY2 and right
// side ZX1 (law of cosines): (JYOU_COS, TANI_SIN) from the left base corner
// up the left side, (AINP_COS, XW_SIN) from the right base corner up the
// right side.
void triangle_directions();

}  // namespace lesson::parallel_lines

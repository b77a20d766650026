// The triangles of the lesson on the converse ("1　線分の比と平行線"): a
// triangle ABC built from its three sides, P laid off on BA and Q on CA, and
// the marks the pages put on it. Points live in the point table (1 A, 2 B,
// 3 C, 4 P, 5 Q and what a page adds), in grid units until the page maps them.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "unit_state.h"
#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::midpoint_connector::converse_figure {

// The unit directions from B towards A (JYOU_COS, TANI_SIN) and from C towards
// A (AINP_COS, XW_SIN) of the triangle with BC = C, CA = ZX1 and AB = ZY2.
inline void side_directions() {
    const SideDirections d = triangle_from_sides(C, ZX1, ZY2);
    JYOU_COS = d.b_cos;
    TANI_SIN = d.b_sin;
    AINP_COS = d.c_cos;
    XW_SIN = d.c_sin;
}

// B at (2, 2), C = B + (C, 0) and A = B + ZY2 along BA, in grid units.
inline void set_base_triangle() {
    set_point(2, 2, 2);
    set_point(3, 2 + C, 2);
    set_point(1, 2 + ZY2 * JYOU_COS, 2 + ZY2 * TANI_SIN);
}

// Point k laid off `length` grid units from point `from` along the direction.
inline void set_along_ba(float k, float from, float length) {
    set_point(k, GY5(from) + length * JYOU_COS, t0014(from) + length * TANI_SIN);
}
inline void set_along_ca(float k, float from, float length) {
    set_point(k, GY5(from) + length * AINP_COS, t0014(from) + length * XW_SIN);
}

// The triangle ABC with P = B + bp along BA and Q = C + cq along CA: points
// 1 to 5 set in grid units, after the sides C, ZX1, ZY2 have been set.
inline void set_triangle_with_pq(float bp, float cq) {
    side_directions();
    set_base_triangle();
    set_along_ba(4, 2, bp);
    set_along_ca(5, 3, cq);
}

// How far each vertex name of a triangle moves from where the polygon puts
// it (right and down, px), in the order the vertices are given.
struct NameMoves {
    Spot first{0, 0}, second{0, 0}, third{0, 0};
};

// A triangle through three points of the table, 5 px wide in colour 0, with
// its vertices lettered from `labels` ("A" gives A, B, C; "1" the names in
// X(1..3)), or unlabelled. A name that stands too close to a side or another
// text moves by its own offset in `moves`.
inline void triangle(int a, int b, int c, float label_distance, const Text& labels,
                     const NameMoves& moves = {}) {
    int j = 1;
    for (int k : {a, b, c}) {
        R1A(j, 1) = GY5(k);
        R1A(j, 2) = t0014(k);
        ++j;
    }
    table_polygon_with_moved_labels(3, {5, 0, 0, label_distance, labels},
                                    {{1, moves.first.x, moves.first.y},
                                     {2, moves.second.x, moves.second.y},
                                     {3, moves.third.x, moves.third.y}});
}

// The same with the second and third vertices named and no name at the first
// (the first is a vertex the triangle shares with one already lettered).
inline void named_triangle(int a, int b, int c, float label_distance, const Text& second,
                           const Text& third, const NameMoves& moves = {}) {
    X(1) = Text();
    X(2) = second;
    X(3) = third;
    triangle(a, b, c, label_distance, "1", moves);
}

// The middle of the segment between two points of the table.
inline float middle_x(float p, float r) { return (GY5(p) + GY5(r)) / 2; }
inline float middle_y(float p, float r) { return (t0014(p) + t0014(r)) / 2; }

// An angle mark at v between the rays towards p and r, `arcs` arcs (or a
// sector for 0) in `colour`, without a label; `raised` lifts the first ray's
// point by one pixel (the page aims just above it).
inline void angle_at(float v, float p, float r, float arcs, float size, float colour,
                     float ray_order, bool raised = false) {
    const Spot first = table_point(p);
    angle_sector(table_point(v), {first.x, first.y - (raised ? 1 : 0)}, table_point(r),
                 {.arcs = arcs,
                  .radius = size,
                  .border = 3,
                  .fill = colour,
                  .side = ray_order,
                  .label = Text()});
}

// ------------------------------------------------------------ labels clear of the figure
// The drills draw their triangles at random, so a label that would stand on a
// side or against another label is moved by what the figure's geometry asks,
// not by a fixed offset. The ink of a label (letters and digits at the
// figure's size) is taken as a box: its printed width less 1 px on the left
// and 2 on the right, from 3.5 px below its top to 42 px (a Q's tail).
struct LabelInk {
    Spot centre;
    float half_width, half_height;
};

inline LabelInk label_ink(float left, float top, float width) {
    return {{left + width / 2 - 1, top + 22.75f}, width / 2 - 2, 19.25f};
}

inline LabelInk moved(LabelInk ink, Spot move) {
    ink.centre = {ink.centre.x + move.x, ink.centre.y + move.y};
    return ink;
}

// The width the text engine prints a text in.
inline float printed_width(const Text& text) {
    A = text;
    MEASURE_TEXT();
    return N;
}

// The unit normal of the segment from point a to point b on `side` (1 right
// of a→b as seen on the screen, -1 left), as a length arc takes it.
inline Spot side_normal(float a, float b, float side) {
    const float dx = GY5(b) - GY5(a), dy = t0014(b) - t0014(a);
    const float length = std::hypot(dx, dy);
    return {-side * dy / length, side * dx / length};
}

// The ink of the label a length arc of `height` px prints beside a-b on
// `side`: its box stands on the normal through the arc's middle.
inline LabelInk arc_label_ink(float a, float b, float side, float height, const Text& label) {
    const Spot n = side_normal(a, b, side);
    const float width = printed_width(label);
    const float x = middle_x(a, b) + height * n.x, y = middle_y(a, b) + height * n.y;
    return label_ink(x + (n.x - 1) / 2 * width, y + 22 * n.y - 22, width);
}

// The ink of the name the polygon prints at vertex v, between the rays
// towards p and r: `distance` px out along the outer bisector.
inline LabelInk vertex_name_ink(float v, float p, float r, float distance, const Text& name) {
    const float ux = GY5(p) - GY5(v), uy = t0014(p) - t0014(v);
    const float wx = GY5(r) - GY5(v), wy = t0014(r) - t0014(v);
    const float lu = std::hypot(ux, uy), lw = std::hypot(wx, wy);
    float ox = -(ux / lu + wx / lw), oy = -(uy / lu + wy / lw);
    const float lo = std::hypot(ox, oy);
    ox /= lo;
    oy /= lo;
    const float width = printed_width(name);
    return label_ink(GY5(v) + distance * ox + (ox - 1) / 2 * width,
                     t0014(v) + distance * oy - 22 * (1 - oy), width);
}

// The move along the normal of the line through points a and b that takes
// the ink 3 px clear of the 5 px stroke on it, out on the side where the
// ink's middle stands; none where it stands clear already.
inline Spot move_clear_of_line(const LabelInk& ink, float a, float b) {
    Spot n = side_normal(a, b, 1);
    float from_line = (ink.centre.x - GY5(a)) * n.x + (ink.centre.y - t0014(a)) * n.y;
    if (from_line < 0) {
        n = {-n.x, -n.y};
        from_line = -from_line;
    }
    const float reach = ink.half_width * std::fabs(n.x) + ink.half_height * std::fabs(n.y);
    const float short_by = 2.5f + 3 + 1.5f + reach - from_line;
    if (short_by <= 0) return {0, 0};
    return {short_by * n.x, short_by * n.y};
}

// The move along the unit `direction` that takes the ink 10 px clear of the
// other ink, in whole pixels; none where it stands clear already.
inline Spot move_clear_of_ink(const LabelInk& ink, const LabelInk& other, Spot direction) {
    for (int step = 0; step <= 80; ++step) {
        const LabelInk at = moved(ink, {step * direction.x, step * direction.y});
        const float across = std::fabs(at.centre.x - other.centre.x) - at.half_width - other.half_width;
        const float down = std::fabs(at.centre.y - other.centre.y) - at.half_height - other.half_height;
        if (std::max(across, down) >= 11) return {step * direction.x, step * direction.y};
    }
    return {0, 0};
}

// One chevron from the middle of each of PQ and BC: the parallel sides.
inline void pq_parallel_bc(float size, float colour) {
    // Parallel sides carry chevrons pointing the same way: with P right of Q
    // (P and Q beyond A) PQ's runs from Q to P, as BC's runs from B to C.
    const bool p_right_of_q = GY5(4) > GY5(5);
    parallel_marks(p_right_of_q ? 5 : 4, p_right_of_q ? 4 : 5,
                   {.count = 1, .from_a = 1, .to_b = 1, .size = size, .colour = colour});
    parallel_marks(2, 3, {.count = 1, .from_a = 1, .to_b = 1, .size = size, .colour = colour});
}

}  // namespace lesson::midpoint_connector::converse_figure

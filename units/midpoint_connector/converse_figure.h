// The triangles of the lesson on the converse ("1　線分の比と平行線"): a
// triangle ABC built from its three sides, P laid off on BA and Q on CA, and
// the marks the pages put on it. Points live in the point table (1 A, 2 B,
// 3 C, 4 P, 5 Q and what a page adds), in grid units until the page maps them.
#pragma once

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

// A triangle through three points of the table, 5 px wide in colour 0, with
// its vertices lettered from `labels` ("A" gives A, B, C), or unlabelled.
inline void triangle(int a, int b, int c, float label_distance, const Text& labels) {
    int j = 1;
    for (int k : {a, b, c}) {
        R1A(j, 1) = GY5(k);
        R1A(j, 2) = t0014(k);
        ++j;
    }
    HABA = 3;
    XW = 5;
    NO = 0;
    YMOTO = 0;
    SIZE1 = label_distance;
    YOKO = labels;
    DRAW_POLYGON();
}

// The same with the second and third vertices named and no name at the first
// (the first is a vertex the triangle shares with one already lettered).
inline void named_triangle(int a, int b, int c, float label_distance, const Text& second,
                           const Text& third) {
    X(1) = Text();
    X(2) = second;
    X(3) = third;
    triangle(a, b, c, label_distance, "1");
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

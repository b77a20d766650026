// The triangles of the lesson on the converse ("1　線分の比と平行線"): a
// triangle ABC built from its three sides, P laid off on BA and Q on CA, and
// the marks the pages put on it. Points live in the point table (1 A, 2 B,
// 3 C, 4 P, 5 Q and what a page adds), in grid units until the page maps them.
#pragma once

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "framework/label_placer.h"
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

// ------------------------------------------------------------ labels placed as the figure is drawn
// The drills draw their triangles at random, so where a label stands is left
// to the framework's placer (framework/label_placer.h): a figure says what
// each label names and where it would print it, and measures that from the
// very routine that prints it.

// The ink of the name the polygon prints at vertex v, between the rays
// towards the next vertex p and the one after, r: `distance` px out along
// the outer bisector, as the polygon's label printer puts it.
inline labels::Ink vertex_name_ink(float v, float p, float r, float distance, const Text& name) {
    return labels::label_routine_ink([&] {
        D = GY5(v);
        AAA = t0014(v);
        ZY0 = GY5(p);
        A21 = t0014(p);
        ZY1 = GY5(r);
        t0000 = t0014(r);
        GGX = -1;
        SIZE1 = distance;
        YOKO = name;
        X13 = 0;
        CCC3 = 0;
        LABEL_AT_ANGLE();
    });
}

// The ink of the label a length arc over a-b, `height` px high on `side`,
// prints outside the arc's middle (beside the part's middle for height 0).
inline labels::Ink length_label_ink(float a, float b, float side, float height, const Text& label) {
    return labels::label_routine_ink([&] {
        D = GY5(a);
        AAA = t0014(a);
        ZY0 = GY5(b);
        A21 = t0014(b);
        KAKUDAI = side;
        Y = height;
        YOKO = label;
        X13 = 0;
        CCC3 = 0;
        length_arc_label();
    });
}

// The ink of a point's name printed (dx, dy) px from point k (point_name).
inline labels::Ink point_name_ink(float k, float dx, float dy, const Text& name) {
    return labels::text_ink({GY5(k) + dx, t0014(k) + dy}, name);
}

// The places of the dots of the length arc over a-b, `height` px high on
// `side`, one every `step` degrees.
inline std::vector<Spot> length_arc_dot_spots(float a, float b, float side, float height, float step) {
    return length_arc_spots(a, b, Text(), {.side = side, .dot_step = step, .height = height}).dots;
}

// A ground for a drill's labels: the sides between the given pairs of points
// of the table (5 px wide, as the triangles draw them) and every text the
// page already shows: the names on the figure, and the question above it,
// which a label searching far for room could otherwise land on.
inline labels::Ground figure_ground(std::initializer_list<std::pair<float, float>> sides) {
    labels::Ground ground;
    for (const auto& [a, b] : sides) ground.add_line(table_point(a), table_point(b), 5);
    ground.add_page_texts(0, 0, 1440, 900);
    return ground;
}

// Point k's name: nearer to it than to any of the others.
inline labels::Belongs by_point(float k, std::initializer_list<float> others) {
    std::vector<Spot> spots;
    for (float o : others) spots.push_back(table_point(o));
    return labels::names::point(table_point(k), spots);
}

// A length or a ratio of the part a-b, on `side` of it (0 either), read by
// the part (and by its arc's dots) rather than by any of the other sides.
inline labels::Belongs by_part(float a, float b, float side, const std::vector<Spot>& arc,
                               std::initializer_list<std::pair<float, float>> sides) {
    std::vector<labels::names::Part> others;
    for (const auto& [p, r] : sides) others.push_back({table_point(p), table_point(r)});
    return labels::names::part({table_point(a), table_point(b), arc}, others, labels::length_margin, side);
}

// The whole-pixel move that brings the ink `from` to where `to` stands (their
// middles within half a pixel): a label printed by one routine wished where
// another would print it.
inline std::pair<int, int> move_between(const labels::Ink& from, const labels::Ink& to) {
    const Spot f = from.middle(), t = to.middle();
    return {static_cast<int>(std::lround(t.x - f.x)), static_cast<int>(std::lround(t.y - f.y))};
}

// The width the text engine prints a text in.
inline float printed_width(const Text& text) {
    A = text;
    MEASURE_TEXT();
    return N;
}

// The unit normal of the part from point a to point b on `side` (1 right of
// a->b as seen on the screen, -1 left), as a length arc takes it.
inline Spot side_normal(float a, float b, float side) {
    const float dx = GY5(b) - GY5(a), dy = t0014(b) - t0014(a);
    const float length = std::hypot(dx, dy);
    return {-side * dy / length, side * dx / length};
}

// The place `along` of the way from a to b, `out` px off the part on `side`.
inline Spot beside_part(float a, float b, float along, float side, float out) {
    const Spot n = side_normal(a, b, side);
    return {GY5(a) + along * (GY5(b) - GY5(a)) + out * n.x, t0014(a) + along * (t0014(b) - t0014(a)) + out * n.y};
}

// The move that centres the label a length arc prints beside a-b (height 0)
// on `side` on the place `along` of the way from a to b, `out` px off the
// part: its printed box (its width, the line 44 px high) stands centred there
// instead of beside the part's middle, as the arc puts it.
inline Spot centre_beside(float a, float b, float along, float side, float out, const Text& label) {
    const Spot n = side_normal(a, b, side);
    const float width = printed_width(label);
    const float left = middle_x(a, b) + (n.x - 1) / 2 * width, top = middle_y(a, b) + 22 * n.y - 22;
    const Spot from = {left + width / 2, top + 22};
    const Spot to = beside_part(a, b, along, side, out);
    return {to.x - from.x, to.y - from.y};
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

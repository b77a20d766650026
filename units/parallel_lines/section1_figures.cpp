// The base figure of lesson 1 and its two sets of side braces, and the
// helpers the lesson's pages mark their figures with.
#include <vector>

#include "triangle_ratio.h"

namespace lesson::parallel_lines {

namespace lesson1 {

void place_triangle(float bx, float by) {
    triangle_directions();
    set_grid_point(2, bx, by);
    GY5(3) = GY5(2) + C;
    t0014(3) = t0014(2);
    set_along(1, 2, ZY2, JYOU_COS, TANI_SIN);
}

void letter_at(float k, float dx, float dy, float colour, const Text& letter) {
    label_at(GY5(k) + dx, t0014(k) + dy, colour, letter);
}

void angle_arc(float v, float p, float r, float outline, float colour, float size, float count,
               float order, float lift) {
    ENZAN = v;
    B = p;
    N4 = r;
    const Spot first = table_point(p);
    angle_sector(table_point(v), {first.x, first.y - lift}, table_point(r),
                 {.arcs = count,
                  .radius = size,
                  .border = outline,
                  .fill = colour,
                  .side = order,
                  .label = Text()});
}

// Parallel sides carry chevrons pointing the same way: with P right of Q
// (P and Q beyond A) PQ's runs from Q to P, as BC's runs from B to C.
void mark_pq(const ParallelMarkLook& look) {
    const bool p_right_of_q = GY5(4) > GY5(5);
    XT = p_right_of_q ? 5 : 4;
    SOSU = p_right_of_q ? 4 : 5;
    parallel_marks(XT, SOSU, look);
}

void mark_pq_and_bc(float colour, float size) {
    const ParallelMarkLook look{.count = 1, .from_a = 1, .to_b = 1, .size = size, .colour = colour};
    mark_pq(look);
    XT = 2;
    SOSU = 3;
    parallel_marks(XT, SOSU, look);
}

void highlight_apq_in_abc() {
    closed_path({1, 4, 5}, 0, 13);
    RT_SET_LINE_WIDTH(8);
    closed_path({1, 2, 3}, 9);
    RT_SET_LINE_WIDTH(5);
}

}  // namespace lesson1

using namespace lesson1;

void DRAW_TRIANGLE_PQ() {
    C = 10;
    ZX1 = 14;
    ZY2 = 12;
    place_triangle(2, 2);
    T(6) = ZY2 / 3;
    T(9) = ZX1 / 3;
    set_along(4, 2, T(6), JYOU_COS, TANI_SIN);
    set_along(5, 3, T(9), AINP_COS, XW_SIN);
    // F on BC with FC = PQ: PFCQ is a parallelogram, so PF is parallel to AC.
    set_grid_point(6, GY5(3) - (GY5(5) - GY5(4)), t0014(2));
    map_grid_points(1, 6);
    polygon_from_points(1, 3, {5, 0, 0, 10, "A"});
    XT = 4;
    SOSU = 5;
    segment(XT, SOSU, 0);
    letter_at(4, -40, -25, 0, "P");
    letter_at(5, 10, -42, 0, "Q");  // 2 px up, clear of the touching dots at the end of AQ's brace
}

void MARK_SIDE_PARTS(const SidePartShifts& shifts) {
    // The big triangle's sides carry braces 40 px high, the small one's
    // parts are drawn over in the same colour: AB with AP in 5, AC with AQ
    // in 3, BC with PQ in 7. Each part comes before its side, so that the
    // side's high brace, which runs past the part's "○", breaks around it.
    struct Brace {
        float from, to;
        Text label;
        float colour, side, step, height;
    };
    static const Brace braces[] = {
        {1, 4, "○"_sj, 5, 1, 1, 0},  {1, 2, "△"_sj, 5, 1, 3, 40}, {1, 5, "○"_sj, 3, -1, 1, 0},
        {1, 3, "△"_sj, 3, -1, 3, 40}, {4, 5, "○"_sj, 7, 1, 1, 0},  {2, 3, "△"_sj, 7, 1, 3, 40},
    };
    for (const Brace& brace : braces) {
        XT = brace.from;
        SOSU = brace.to;
        LengthArcLook look =
            arc_look(brace.colour, brace.colour, brace.side, brace.step, brace.height);
        // The "○" of PQ sits below PQ's middle; moved left it clears the chevron.
        if (brace.from == 4) look.label_dx = -30;
        const Spot shift = brace.from == 4   ? shifts.pq
                           : brace.from == 2 ? shifts.bc
                           : brace.to == 4   ? shifts.ap
                           : brace.to == 5   ? shifts.aq
                                             : Spot{0, 0};
        if (shift.x != 0) look.label_dx = look.label_dx.value_or(0) + shift.x;
        if (shift.y != 0) look.label_dy = shift.y;
        length_arc(XT, SOSU, brace.label, look);
    }
    mark_pq({.count = 1, .from_a = 1, .to_b = 1, .size = 24, .colour = 3});
}

void MARK_SIDE_PARTS_F() {
    struct Brace {
        float from, to;
        Text label;
        float side, step;
    };
    static const Brace braces[] = {
        {1, 4, "○"_sj, 1, 5}, {4, 2, "△"_sj, 1, 8}, {1, 5, "●"_sj, -1, 5}, {5, 3, "▲"_sj, -1, 8}};
    for (const Brace& brace : braces) {
        ENZAN = brace.from;
        B = brace.to;
        length_arc(ENZAN, B, brace.label, arc_look(9, 5, brace.side, brace.step, 20));
    }
}

}  // namespace lesson::parallel_lines

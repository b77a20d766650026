// ①導入, ②定理説明 and ③問1 of "3　中点連結定理": the midpoints of a
// triangle's sides, the midpoint connector theorem, and the perimeter of the
// triangle of the midpoints.
#include "pages.h"
#include "unit_state.h"
#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::midpoint_connector {

namespace {

// Triangle ABC from its sides BC = a, CA = b, AB = c (grid units): B (point
// 2) at (bx, by), C (3) a cells to its right, A (1) above; the directions
// from B towards A and from C towards A are kept for the points on AB and CA.
void place_triangle_from_sides(float a, float b, float c, float bx, float by) {
    const SideDirections d = triangle_from_sides(a, b, c);
    JYOU_COS = d.b_cos;
    TANI_SIN = d.b_sin;
    AINP_COS = -d.c_cos;  // kept pointing from A towards C: the points on CA subtract it
    XW_SIN = d.c_sin;
    set_point(2, bx, by);
    set_point(3, bx + a, by);
    set_point(1, bx + c * JYOU_COS, by + c * TANI_SIN);
}

// Point k at distance t from B towards A.
void set_point_from_b(float k, float t) { set_point(k, GY5(2) + t * JYOU_COS, t0014(2) + t * TANI_SIN); }

// Point k at distance t from C towards A.
void set_point_from_c(float k, float t) { set_point(k, GY5(3) - t * AINP_COS, t0014(3) + t * XW_SIN); }

// A triangle of three consecutive points, edges 5 px wide; the labels a page
// moves clear of a text or a stroke are moved by their shifts.
void triangle(int first, float colour, const Text& labels, float label_distance,
              const std::vector<VertexLabelMove>& shifts = {}) {
    polygon_with_moved_labels(first, 3, {5, colour, colour, label_distance, labels}, shifts);
}

// Each midpoint segment gets the chevrons of the side it is parallel to,
// then its length, half of that side's.
void MARK_MIDPOINT_HALVES() {
    next_step();
    parallel_marks(4, 6, {.count = 1, .from_a = 2, .to_b = 3, .size = 16, .colour = 5});  // FE
    parallel_marks(2, 3, {.count = 1, .from_a = 1, .to_b = 2, .size = 16, .colour = 5});  // BC
    next_step();
    parallel_marks(5, 6, {.count = 2, .from_a = 2, .to_b = 3, .size = 16, .colour = 5});  // DE
    parallel_marks(2, 1, {.count = 2, .from_a = 1, .to_b = 2, .size = 16, .colour = 5});  // BA
    next_step();
    parallel_marks(4, 5, {.count = 3, .from_a = 2, .to_b = 3, .size = 16, .colour = 5});  // FD
    parallel_marks(1, 3, {.count = 3, .from_a = 1, .to_b = 2, .size = 16, .colour = 5});  // AC
    next_step();
    // "5cm" 5 px right, clear of AB, and 2 px up, clear of its arc's dots,
    // which run together under it.
    length_arc(4, 6, "5cm"_sj,
               {.side = -1, .dot_step = 5, .height = 20, .dot_colour = 0, .label_colour = 5, .label_dx = 5,
                .label_dy = -2});
    next_step();
    // "8cm" down and left, clear of CA.
    length_arc(5, 6, "8cm"_sj,
               {.side = 1, .dot_step = 5, .height = 20, .dot_colour = 0, .label_colour = 5, .label_dx = -15,
                .label_dy = 21});
    next_step();
    // The label below the arc, clear of the segment's own label and of AB.
    length_arc(4, 5, "7cm"_sj,
               {.side = 1,
                .dot_step = 5,
                .height = 20,
                .dot_colour = 0,
                .label_colour = 5,
                .label_dx = 21,
                .label_dy = 30});
}

}  // namespace

// ①導入: △ABC with sides 10, 14 and 16 cm and the midpoints D, E, F; what
// the midpoint segments have in common.
void MIDPOINT_INTRO() {
    erase_page();
    squared_paper(680, 100, 30, 11, 15, 15);
    place_triangle_from_sides(10, 14, 16, 1, 1);
    set_point_from_b(4, 8);               // F, the midpoint of AB
    set_point(5, GY5(2) + 5, t0014(2));   // D, the midpoint of BC
    set_point_from_c(6, 7);               // E, the midpoint of CA
    map_grid_points(1, 6);

    triangle(1, 3, "A"_sj, 30);
    RT_SET_LINE_WIDTH(5);
    length_arc(1, 4, "8cm"_sj,
               {.side = 1, .dot_step = 5, .height = 20, .dot_colour = 0, .label_colour = 0});
    length_arc(4, 2, "8cm"_sj,
               {.side = 1, .dot_step = 5, .height = 20, .dot_colour = 0, .label_colour = 0});
    // BD's and DC's lengths 2 px down, clear of their arcs' dots, which run
    // together above them.
    length_arc(2, 5, "5cm"_sj,
               {.side = 1, .dot_step = 5, .height = 20, .dot_colour = 0, .label_colour = 0, .label_dy = 2});
    length_arc(5, 3, "5cm"_sj,
               {.side = 1, .dot_step = 5, .height = 20, .dot_colour = 0, .label_colour = 0, .label_dy = 2});
    length_arc(3, 6, "7cm"_sj,
               {.side = 1, .dot_step = 5, .height = 20, .dot_colour = 0, .label_colour = 0});
    length_arc(6, 1, "7cm"_sj,
               {.side = 1, .dot_step = 5, .height = 20, .dot_colour = 0, .label_colour = 0});
    X(1) = "F"_sj;
    X(2) = "D"_sj;
    X(3) = "E"_sj;
    triangle(4, 3, "1"_sj, 10,
             {{2, 5, 4},    // D right, clear of the touching dots where the arcs on BC meet and of "5cm"
              {3, 6, 0}});  // E right, clear of the dots where the arcs on CA meet
    text_at(36, 30, 0, "辺BC,CA,ABの中点をD,E,Fとする。"_sj);
    text_at(36, 90, 3, "どんなことがいえそうですか。"_sj);
    next_step();

    text_at(72, 150, 0, "・DE∥BA,EF∥CB,FD∥AC"_sj);
    text_at(72, 210, 0, "・4つの三角形は合同"_sj);
    text_at(72, 270, 0, "・△ABC∽△DEF"_sj);
    MARK_MIDPOINT_HALVES();
    next_step();
    text_at(72, 330, 5, "中点を結べば、平行で、長さがﾀ1/2ﾀ"_sj);
}

// ②定理説明: M and N the midpoints of AB and AC; MN ∥ BC and MN = ½BC.
void MIDPOINT_THEOREM() {
    erase_page();
    squared_paper(360, 130, 28, 14, 16, 15);
    place_triangle_from_sides(10, 14, 12, 2, 2);
    set_point_from_b(4, 12.0f / 2);                     // M
    set_point_from_c(5, 14.0f / 2);                     // N
    set_point(6, (GY5(2) + GY5(3)) / 2, t0014(2));      // K, the midpoint of BC
    map_grid_points(1, 6);

    triangle(1, 0, "A"_sj, 10, {{1, -2, 0}});  // A 2 px left, clear of the lesson line beside it
    tick_marks(1, 4, {.count = 1, .spacing = 8, .shift = 0, .half_length = 16, .colour = 3});  // AM
    tick_marks(4, 2,
               {.count = 1,
                .shift = 0,
                .half_length = 16,
                .colour = 3});  // MB: one spacing farther out than AM's tick
    tick_marks(1, 5, {.count = 2, .spacing = 8, .shift = 0, .half_length = 16, .colour = 3});  // AN
    tick_marks(5, 3, {.count = 2, .spacing = 8, .shift = 0, .half_length = 16, .colour = 3});  // NC
    RT_SET_LINE_WIDTH(5);
    segment(4, 5, 0);
    point_name(4, -34, -20, 0, "M"_sj);  // 4 px left, clear of AB
    point_name(5, 7, -36, 0, "N"_sj);    // up and right, clear of AC
    parallel_marks(4, 5, {.count = 1, .from_a = 1, .to_b = 1, .size = 25, .colour = 5});
    parallel_marks(2, 3, {.count = 1, .from_a = 1, .to_b = 2, .size = 25, .colour = 5});
    length_arc(4, 5, ""_sj,
               {.side = 1, .dot_step = 5, .height = 30, .dot_colour = 5, .label_colour = YMOTO});
    length_arc(2, 6, ""_sj,
               {.side = 1, .dot_step = 5, .height = 30, .dot_colour = 5, .label_colour = YMOTO});
    length_arc(6, 3, ""_sj,
               {.side = 1, .dot_step = 5, .height = 30, .dot_colour = 5, .label_colour = YMOTO});
    text_at(40, 30, 3, "<中点連結定理>"_sj);
    text_at(40, 90, 0, "△ABCの辺AB,AC上に点M,Nがあって、"_sj);
    text_at(40, 140, 3, "M,Nが中点ならば"_sj);
    text_at(40, 200, 0, "① "_sj);
    text_same_line(5, "MN∥BC"_sj);
    next_step();

    text_at(GY1, XI1 - 100, 3, "MN:BC="_sj);
    GX3(1) = DSM1;  // "1:2" follows here after the pause
    GY3(1) = DSM2;
    next_step();
    text_at(GX3(1), GY3(1), 5, "1:2"_sj);
    next_step();
    text_at(40, 260, 0, "② "_sj);
    text_same_line(5, "MN=ﾀ1/2ﾀBC"_sj);
    next_step();
    text_at(44, 570, 7, "教科書P142 問1　をしなさい。"_sj);
}

// ③問1: the triangle of the midpoints of a triangle with sides 7, 8 and 9 cm
// has half its perimeter, 12 cm.
void MIDPOINT_Q1() {
    erase_page();
    squared_paper(680, 50, 50, 10, 9, 15);
    place_triangle_from_sides(8, 9, 7, 1, 1);
    set_midpoint(4, 1, 2);  // D
    set_midpoint(5, 2, 3);  // E
    set_midpoint(6, 3, 1);  // F
    map_grid_points(1, 6);

    triangle(1, 0, "A"_sj, 10);
    triangle(4, 0, "D"_sj, 10, {{2, 0, -5}});  // E 5 px up, clear of the "8cm" below it
    // "7cm" 18 px left, a character's room clear of the label D beside it.
    length_arc(1, 2, "7cm"_sj,
               {.side = 1, .dot_step = 5, .height = 40, .dot_colour = 7, .label_colour = 7, .label_dx = -18});
    length_arc(2, 3, "8cm"_sj,
               {.side = 1, .dot_step = 5, .height = 40, .dot_colour = 7, .label_colour = 7});
    // "9cm" stands 14 px right, clear of the label F.
    length_arc(3, 1, "9cm"_sj,
               {.side = 1, .dot_step = 5, .height = 40, .dot_colour = 7, .label_colour = 7, .label_dx = 14});
    // One tick for the halves of AB, two for those of BC, three for CA. The
    // second single tick stands one spacing farther out; the third call finds
    // the spacing grown past its limit and starts again from 8.
    tick_marks(1, 4, {.count = 1, .spacing = 8, .shift = 0, .half_length = 16, .colour = 3});  // AD
    tick_marks(4, 2, {.count = 1, .shift = 0, .half_length = 16, .colour = 3});                // DB
    tick_marks(5, 6, {.count = 1, .shift = 0, .half_length = 16, .colour = 3});                // EF
    tick_marks(2, 5, {.count = 2, .spacing = 8, .shift = 0, .half_length = 16, .colour = 3});  // BE
    tick_marks(5, 3, {.count = 2, .spacing = 8, .shift = 0, .half_length = 16, .colour = 3});  // EC
    tick_marks(4, 6, {.count = 2, .spacing = 8, .shift = 0, .half_length = 16, .colour = 3});  // DF
    tick_marks(3, 6, {.count = 3, .spacing = 8, .shift = 0, .half_length = 16, .colour = 3});  // CF
    tick_marks(6, 1, {.count = 3, .spacing = 8, .shift = 0, .half_length = 16, .colour = 3});  // FA
    tick_marks(4, 5, {.count = 3, .spacing = 8, .shift = 0, .half_length = 16, .colour = 3});  // DE
    text_at(42, 30, 3, "教科書P142 問1 解答"_sj);
    next_step();

    text_at(72, 90, 0, "△DEFの周の長さは、"_sj);
    text_at(72, 160, 0, "△ABCの周の長さのﾀ1/2ﾀ だから"_sj);
    next_step();
    text_at(72, 230, 0, " ﾀ1/2ﾀ*(7+8+9)"_sj);
    text_at(72, 300, 0, "=ﾀ1/2ﾀ*24="_sj);
    text_same_line(3, "12"_sj);
    next_step();
    text_at(72, 370, 5, "答 12cm"_sj);
    next_step();
    text_at(72, 450, 5, "相似比がﾀ1/2ﾀで、△ABCと相似な三角形"_sj);
}

}  // namespace lesson::midpoint_connector

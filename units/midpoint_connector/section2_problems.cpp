// ①問9, ②問10 and ③問11 of "2　問9～練習問題": enlargement from a centre
// drawn step by step, the triangles' proof with answer boxes filled one per
// key, a quadrilateral doubled from four different centres, and the sector
// of two concentric circles halved.
#include <cmath>

#include "pages.h"
#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::midpoint_connector {

namespace {

// Point k = m * point p - (m - 1) * point o: the image of p enlarged m times
// from o (grid units).
void set_enlarged(float k, float p, float o, float m) {
    set_point(k, m * GY5(p) - (m - 1) * GY5(o), m * t0014(p) - (m - 1) * t0014(o));
}

// One third of a ray of 問9 in colour 3, with one tick of its group's colour.
void ray_third(float p, float r, float tick_colour) {
    segment(p, r, 3);
    tick_marks(p, r,
               {.count = 1, .spacing = 8, .shift = 0, .half_length = 15, .colour = tick_colour});
}

// The image vertex reached: its dot and its name.
void image_vertex(float k, float dx, float dy, const Text& name) {
    point_dot(k, 6, 5);
    point_name(k, dx, dy, 0, name);
}

// The answer boxes of 問9; box ④ holds a longer answer.
const AnswerBoxLook q9_box{5, 3, 13, 135, 48};
const AnswerBoxLook q9_wide_box{5, 3, 13, 216, 48};

}  // namespace

// ①問9: △ABC enlarged 3 times from O; each ray divided into three equal
// parts, then the proof that the triangles are similar.
void CONVERSE_Q9() {
    begin_page(40);
    text_at(40, 30, 3, "教科書P140 問9 解答"_sj);
    squared_paper(640, 30, 20, 30, 19, 15);
    set_point(0, 1, 11);                      // O
    set_point(1, GY5(0) + 5, t0014(0) + 2);   // A
    set_point(2, GY5(1) + 1, t0014(1) - 5);   // B
    set_point(3, GY5(1) + 4, t0014(1) - 2);   // C
    for (int k = 1; k <= 3; ++k) {
        set_enlarged(k + 3, k, 0, 3);  // A', B', C'
        set_enlarged(k + 6, k, 0, 2);  // two thirds of the way to them
    }
    map_grid_points(0, 9);

    point_dot(0, 6, 5);
    point_name(0, -14, -51, 5, "O"_sj);  // 1 px up, clear of its dot
    open_path({1, 2, 3, 1}, 0);
    point_name(1, -14, -50, 0, "A"_sj);
    point_name(2, -14, 10, 0, "B"_sj);
    point_name(3, 0, -50, 0, "C"_sj);
    next_step();

    RT_SET_LINE_WIDTH(4);
    ray_third(0, 1, 0);
    next_step();
    ray_third(1, 7, 0);
    next_step();
    ray_third(7, 4, 0);
    image_vertex(4, -14, -50, "A'"_sj);  // 6 px up, clear of its dot
    next_step();
    ray_third(0, 2, 7);
    next_step();
    ray_third(2, 8, 7);
    next_step();
    ray_third(8, 5, 7);
    image_vertex(5, -14, 10, "B'"_sj);
    next_step();
    ray_third(0, 3, 5);
    next_step();
    ray_third(3, 9, 5);
    next_step();
    ray_third(9, 6, 5);
    image_vertex(6, -25, -54, "C'"_sj);  // 4 px up, clear of the side A'C'
    next_step();
    polygon_from_points(4, 3, {5, 5, YMOTO, 10, ""_sj});
    next_step();

    text_at(40, 80, 3, "△OA'B'で、"_sj);
    text_at(40, 130, 0, "OA:OA'=OB:OB'=1:3 だから、"_sj);
    text_at(40, 180, 0, "AB∥A'B' となり、"_sj);
    text_at(40, 230, 0, "AB:A'B'="_sj);
    pen_same_line();
    put_answer_box(1, q9_box, "①"_sj);
    text_at(40, 290, 3, "△OB'C',△OC'A'についても同様に、"_sj);
    text_at(40, 340, 0, "BC∥B'C' となり、"_sj);
    text_same_line(0, "BC:B'C'="_sj);
    pen_same_line();
    put_answer_box(2, q9_box, "②"_sj);
    text_at(40, 390, 0, "CA∥C'A' となり、"_sj);
    text_same_line(0, "CA:C'A'="_sj);
    pen_same_line();
    put_answer_box(3, q9_box, "③"_sj);
    text_at(40, 450, 0, "△ABCと△A'B'C'で、"_sj);
    pen_same_line();
    put_answer_box(4, q9_wide_box, "④"_sj);
    text_same_line(0, "がそれぞれ等しいので"_sj);
    text_at(40, 500, 3, "△ABC∽△A'B'C'"_sj);
    text_at(40, 560, 0, "相似比は、"_sj);
    pen_same_line();
    put_answer_box(5, q9_box, "⑤"_sj);
    next_step();

    reveal_answer_box(1, q9_box, "1:3"_sj);
    next_step();
    reveal_answer_box(2, q9_box, "1:3"_sj);
    next_step();
    reveal_answer_box(3, q9_box, "1:3"_sj);
    next_step();
    reveal_answer_box(4, q9_wide_box, "3組の辺の比"_sj);
    next_step();
    reveal_answer_box(5, q9_box, "1:3"_sj);
}

namespace {

// Where the labels of one pass stand off their usual places, clear of the
// rays from that pass's centre: ABCD's vertex labels, and O's.
struct Q10LabelShifts {
    std::vector<VertexLabelMove> vertices;
    Spot o{0, 0};
};

// One pass of 問10: ABCD on squared paper, enlarged twice from the centre
// (cx, cy), the rays drawn one vertex at a time.
void q10_pass(float cx, float cy, const Q10LabelShifts& shifts) {
    squared_paper(72, 100, 40, 17, 12, 0);
    set_point(1, 7, 7);   // A
    set_point(2, 5, 3);   // B
    set_point(3, 10, 3);  // C
    set_point(4, 9, 6);   // D
    erase_box(0, A1, 1760, 1800);  // the previous pass goes; the heading stays
    squared_paper(72, 100, 40, 17, 12, 0);
    set_point(0, cx, cy);  // O
    for (int k = 1; k <= 4; ++k) set_enlarged(k + 10, k, 0, 2);
    map_grid_points(0, 4);
    map_grid_points(11, 14);

    polygon_with_moved_labels(1, 4, {5, 7, 0, 10, "A"_sj}, shifts.vertices);
    next_step();
    point_dot(0, 5, 5);
    point_name(0, -16 + shifts.o.x, -50 + shifts.o.y, 5, "O"_sj);
    next_step();
    for (int k = 1; k <= 4; ++k) {
        RT_SET_LINE_WIDTH(4);
        segment(0, k + 10, 3);  // through the vertex to its image
        next_step();
        point_dot(k + 10, 5, 5);
        next_step();
    }
    next_step();
    polygon_from_points(11, 4, {5, 5, YMOTO, 10, ""_sj});
    next_step();
}

}  // namespace

// ②問10: ABCD enlarged twice, four times over, each time from another centre
// (the third centre is B itself, so B' falls on B).
void CONVERSE_Q10() {
    begin_page(72);
    text_at(B1 - 30, 30, 0, "教科書P141 問10 解答"_sj);
    q10_pass(8, 4,
             {.vertices = {{1, 15, -4},   // A right of the ray through it
                           {2, 0, -27},   // B above the ray through it, clear of B'C' below
                           {3, 8, -46},   // C above the ray through it, clear of B'C' below
                           {4, 6, 1}},    // D clear of CD and the ray through it
              .o = {6, -22}});            // O up between the rays to A' and D'
    q10_pass(4, 4,
             {.vertices = {{1, -1, -1},   // A clear of the ray through it
                           {3, 4, -50},   // C above the ray through it, clear of B'C' below
                           {4, 10, 19}}});  // D below the ray through it
    q10_pass(5, 3,
             {.vertices = {{1, -7, -3},   // A left, clear of the side A'B' through it
                           {4, 9, 14}},   // D below the ray through it
              .o = {-1, -7}});            // O up, clear of A'B' and of the label B
    q10_pass(7, 3,
             {.vertices = {{1, -14, 0},   // A left of the ray through it
                           {2, 0, 14},    // B below B'C'
                           {4, 8, 4}},    // D clear of the ray through it
              .o = {-13, 0}});            // O left of the ray to A'
}

// ③問11: circles of radius 6 cm and 3 cm about O; the sector OAB halved from
// O is the sector OA'B'.
void CONVERSE_Q11() {
    begin_page(40);
    text_at(40, 30, 7, "問11 解答"_sj);
    squared_paper(640, 50, 45, 12, 12, 15);
    set_point(0, 6, 6);  // O
    for (int k = 1; k <= 6; ++k) {
        const float angle = static_cast<float>(k - 1) * TAKASA / 3;
        set_point(k, GY5(0) + 6 * std::cos(angle), t0014(0) + 6 * std::sin(angle));
        set_point(10 + k, GY5(0) + 3 * std::cos(angle), t0014(0) + 3 * std::sin(angle));
    }
    map_grid_points(0, 6);
    map_grid_points(11, 16);
    // The page uses B (1) and A (2) on the large circle, B' (11) and A' (12)
    // on the small one.

    point_dot(0, 6, 3);
    point_name(0, -40, -25, 3, "O"_sj);
    RT_CIRCLE(GY5(0), t0014(0), 270, 0);
    next_step();
    RT_CIRCLE(GY5(0), t0014(0), 135, 0);
    next_step();
    segment(0, 1, 0);
    length_arc(0, 11, "3cm"_sj,
               {.side = 1, .dot_step = 9, .height = -20, .dot_colour = 3, .label_colour = 3});
    length_arc(11, 1, "3cm"_sj,
               {.side = 1, .dot_step = 9, .height = -20, .dot_colour = 3, .label_colour = 3});
    next_step();

    text_at(40, 80, 3, "半径6cmの円O"_sj);
    text_same_line(0, "は、点Oを中心として、"_sj);
    text_at(40, 130, 3, "半径3cmの円O"_sj);
    text_same_line(0, "を2倍に拡大した図"_sj);
    text_at(40, 180, 0, "だから"_sj);
    text_same_line(3, "相似"_sj);
    text_same_line(0, "である。"_sj);
    next_step();

    text_at(40, 230, 0, "したがって、"_sj);
    text_at(40, 300, 3, "おうぎ形OAB"_sj);
    text_same_line(0, "のﾀ1/2ﾀの縮図は、"_sj);
    RT_CIRCLE(GY5(0), t0014(0), 270, 7, 1, 5.0f / 6, 0);  // from A down to B
    segment(0, 1, 7);
    segment(0, 2, 7);
    angle_sector(0, 1, 2,
                 {.arcs = 1,
                  .radius = 40,
                  .border = 7,
                  .fill = 7,
                  .side = 1,
                  .label_colour = 3,
                  .label_dx = 0,
                  .label_dy = 0,
                  .label = "60%"_sj});
    point_name(2, 10, -50, 3, "A"_sj);
    point_name(1, 10, -25, 3, "B"_sj);
    next_step();

    text_at(40, 370, 5, "おうぎ形OA'B'"_sj);
    text_same_line(0, "になる。"_sj);
    RT_CIRCLE(GY5(0), t0014(0), 135, 5, 1, 5.0f / 6, 0);
    segment(0, 11, 5);
    segment(0, 12, 5);
    point_name(12, -23, -56, 5, "A'"_sj);  // clear of the small circle and OA
    point_name(11, 3, -45, 5, "B'"_sj);    // above OB, clear of it, the small circle and the "3cm" below
}

}  // namespace lesson::midpoint_connector

// "2　相似の利用": distances and a height found from reduced drawings, one
// proportion per step.
#include <cmath>

#include "page_conventions.h"
#include "pages.h"

namespace lesson::using_similarity {

namespace {

// The triangle with sides AB = 14, BC = 12 and CA = 10 cells, A at (2, 10)
// and C below AB; the pond page and its reduced drawing share it.
void triangle_from_three_sides() {
    // The base AB, the side BC opposite A and the side AC: the direction
    // from A towards C comes out as triangle_from_sides' direction at its
    // first corner.
    const SideDirections at_a = triangle_from_sides(14, 12, 10);
    JYOU_COS = at_a.b_cos;
    HABA_SIN = at_a.b_sin;
    set_grid_point(1, 2, 10);
    set_grid_point(2, GY5(1) + 14, t0014(1));
    set_grid_point(3, GY5(1) + 10 * JYOU_COS, t0014(1) - 10 * HABA_SIN);
}

}  // namespace

// ①縮図から: buildings A and C stand 300 m apart; △ABC, their reduced
// drawing, gives the distance between B and C.
void APPLY_BUILDING_DISTANCE() {
    // The page keeps the line width in force for nothing: it sets its own
    // before every stroke.
    begin_page(40, 30, 0);
    squared_paper(640, 150, 28, 21, 16, 15);
    text_at(B1, B2, 0, "AビルとCビルの距離は300mで、△ABCはその縮図である。"_sj);
    text_new_line(50, 0, "BビルとCビルの距離は何mですか。"_sj);
    set_grid_point(2, 12, 9);
    set_grid_point(3, GY5(2) + 8, t0014(2));
    set_grid_point(1, GY5(2) + 1, t0014(2) + 7);
    set_grid_point(12, 1, 1);
    set_grid_point(13, GY5(12) + 16, t0014(12));
    set_grid_point(11, GY5(12) + 2, t0014(12) + 14);
    map_grid_points({1, 2, 3, 11, 12, 13});

    polygon_from_points(1, 3, {5, 3, 3, 10, "A"_sj});
    RT_SET_LINE_WIDTH(4);
    length_arc(1, 3, "15cm"_sj,
               {.side = -1, .dot_step = 10, .height = 20, .dot_colour = 0, .label_colour = 0});
    length_arc(2, 3, "12cm"_sj,
               {.side = 1, .dot_step = 10, .height = 20, .dot_colour = 0, .label_colour = 0});
    X(1) = "Aビル"_sj;
    X(2) = "Bビル"_sj;
    X(3) = "Cビル"_sj;
    for (int k = 1; k <= 3; ++k) label_at(GY5(10 + k), t0014(10 + k) - 50, 0, X(k));
    RT_SET_LINE_WIDTH(4);
    length_arc(11, 13, "300m"_sj,
               {.side = 1, .dot_step = 3, .height = 0, .dot_colour = 0, .label_colour = 0});
    for (int k = 11; k <= 13; ++k) point_dot(k, 10, 7);
    RT_SET_LINE_WIDTH(5);

    next_step();
    text_new_line(60, 7, "<解答>"_sj);
    next_step();
    text_new_line(60, 3, "求める距離をxmとすると"_sj);
    length_arc(12, 13, "xm"_sj,
               {.side = 1, .dot_step = 3, .height = 0, .dot_colour = 3, .label_colour = 3});
    RT_SET_LINE_WIDTH(5);
    next_step();
    text_new_line_at(B1 + 50, 60, 0, "x:300=12:15"_sj);
    next_step();
    text_new_line_at(B1 + 50, 60, 0, "15x=300*12"_sj);
    next_step();
    text_new_line_at(B1 + 50, 80, 0, "x=ﾀ300*12/15ﾀ"_sj);
    next_step();
    // Under the "=" of the fraction line above.
    text_new_line_at(B1 + 50 + 27, 80, 0, "=20*12"_sj);
    next_step();
    text_same_line(3, "=240"_sj);
    next_step();
    text_new_line_at(B1 + 50, 80, 5, "答　240m"_sj);
}

// ②例１: the distance AB across a pond from a third point C, two sides and
// the angle between them.
void APPLY_POND_DISTANCE() {
    // The pond's outline is drawn in the width in force when the page opens.
    begin_unit_page(40, 72, 0);
    text_at(II_LEFT, 30, 3, "池をはさんだ2地点間の距離ABを求めよう。"_sj);
    squared_paper(600, 100, 35, 17, 14, 15);
    triangle_from_three_sides();
    set_grid_point(4, GY5(1) + 2, t0014(1));
    set_grid_point(5, GY5(2) - 2, t0014(2));
    set_grid_point(6, (GY5(4) + GY5(5)) / 2, (t0014(4) + t0014(5)) / 2);
    set_grid_point(11, GY5(1), t0014(1) + 4);
    set_grid_point(12, GY5(1) - 1, t0014(1) + 1);
    set_grid_point(13, GY5(1) + 1, t0014(1) + 1);
    set_grid_point(14, GY5(2), t0014(2) + 4);
    set_grid_point(15, GY5(2) - 1, t0014(2) + 1);
    set_grid_point(16, GY5(2) + 1, t0014(2) + 1);
    map_grid_points(1, 6);
    map_grid_points(11, 16);

    RT_CIRCLE(GY5(6), t0014(6), (GY5(5) - GY5(4)) / 2, 11, 0.3f, 0, 0, true);
    // The two marker posts, topped by their triangles.
    RT_SET_LINE_WIDTH(10);
    RT_LINE(GY5(11), t0014(11) + 10, false, GY5(1), t0014(1), 0);
    RT_LINE(GY5(14), t0014(14) + 10, false, GY5(2), t0014(2), 0);
    RT_SET_LINE_WIDTH(5);
    closed_path({11, 12, 13}, 9, 9);
    closed_path({14, 15, 16}, 9, 9);
    point_dot(1, 6, 0);
    label_at(GY5(1) - 22, t0014(1) + 11, 3, "A"_sj);  // 8 px left, 3 down, 3 px clear of CA's run of touching dots and of its arc
    point_dot(2, 6, 0);
    label_at(GY5(2) - 4, t0014(2) + 17, 3, "B"_sj);  // 10 px right, 9 down, 3 px clear of CB's run of touching dots and of its arc
    length_arc(1, 2, ""_sj,
               {.side = 1, .dot_step = 5, .height = 0, .dot_colour = 0, .label_colour = 3});

    next_step();
    text_new_line_at(II_LEFT, 60, 7, "縮図をかくには？"_sj);
    next_step();
    text_new_line_at(II_LEFT, 60, 3, "①地点Cを決める。"_sj);
    point_dot(3, 6, 0);
    label_at(GY5(3) - 14, t0014(3) + 8, 3, "C"_sj);
    next_step();
    text_new_line_at(II_LEFT, 60, 3, "②必要な長さや角の大きさを測る。"_sj);
    next_step();
    text_new_line(60, 0, "三角形の相似条件を考えると、"_sj);
    length_arc(3, 2, ""_sj,
               {.side = 1, .dot_step = 5, .height = 0, .dot_colour = 0, .label_colour = 3});
    length_arc(1, 3, ""_sj,
               {.side = 1, .dot_step = 5, .height = 0, .dot_colour = 0, .label_colour = 3});
    next_step();
    text_new_line(50, 7, "2組の辺の長さとその間の角"_sj);
    text_new_line(50, 0, "がわかればよい。"_sj);
    next_step();
    text_same_line(3, "CA,CB,∠C"_sj);
    next_step();
    text_new_line(60, 3, "CA=35m,CB=42m,∠C=78°"_sj);
    length_arc(3, 1, "35m"_sj,
               {.side = -1, .dot_step = 3, .height = 20, .dot_colour = 5, .label_colour = 5});
    length_arc(2, 3, "42m"_sj,
               {.side = -1, .dot_step = 3, .height = 20, .dot_colour = 5, .label_colour = 5});
    angle_sector(3, 2, 1,
                 {.arcs = 0,
                  .radius = 60,
                  .border = 0,
                  .fill = 5,
                  .side = 1,
                  .label_colour = 5,
                  .label_dy = -2,  // 2 px up, clear of the sector's arc
                  .label = "78°"_sj});
    next_step();
    text_new_line(90, 0, "教科書P155 問3 をやろう。"_sj);
}

// ③問3: the reduced drawing with C'A' = 5 cm; A'B' of about 7 cm gives AB.
void APPLY_POND_SCALE_DRAWING() {
    begin_unit_page(40, 72, 5);
    text_at(II_LEFT, 30, 0, "C'A'=5cm とした縮図"_sj);
    squared_paper(600, 30, 35, 17, 14, 15);
    triangle_from_three_sides();
    map_grid_points(1, 3);

    open_path({1, 3, 2, 1}, 0);
    point_dot(1, 6, 0);
    label_at(GY5(1) - 14, t0014(1) - 52, 0, "A'"_sj);  // 2 px up, clear of the touching dots at the end of the arc of A'B'
    point_dot(2, 6, 0);
    label_at(GY5(2) - 14, t0014(2) - 52, 0, "B'"_sj);  // 2 px up, clear of the touching dots at the end of the arc of A'B'
    point_dot(3, 6, 0);
    label_at(GY5(3) - 14, t0014(3) + 8, 0, "C'"_sj);
    length_arc(3, 1, "5cm"_sj,
               {.side = -1, .dot_step = 3, .height = 20, .dot_colour = 3, .label_colour = 3});
    length_arc(2, 3, "6cm"_sj,
               {.side = -1, .dot_step = 3, .height = 20, .dot_colour = 3, .label_colour = 3});
    angle_sector(3, 2, 1,
                 {.arcs = 0,
                  .radius = 60,
                  .border = 0,
                  .fill = 3,
                  .side = 1,
                  .label_colour = 3,
                  .label_dy = -2,  // 2 px up, clear of the sector's arc
                  .label = "78°"_sj});

    next_step();
    text_new_line(60, 3, "A'B'は約7cm"_sj);
    text_same_line(0, " だから"_sj);
    length_arc(1, 2, "7cm"_sj,
               {.side = -1, .dot_step = 3, .height = 20, .dot_colour = 3, .label_colour = 3});
    next_step();
    text_new_line(60, 3, "ABの長さをxcmとすると"_sj);
    next_step();
    text_new_line_at(B1 + 50, 60, 0, "x:7=3500:5"_sj);
    next_step();
    text_new_line_at(B1 + 50, 60, 0, "5x=3500*7"_sj);
    next_step();
    text_new_line_at(B1 + 50, 80, 0, "x=ﾀ3500*7/5ﾀ"_sj);
    next_step();
    text_new_line_at(B1 + 50 + 27, 80, 0, "=700*7"_sj);
    next_step();
    text_same_line(3, "=4900(cm)"_sj);
    next_step();
    text_new_line_at(B1 + 50, 60, 5, "答　約49m"_sj);
    next_step();
    text_new_line(90, 0, "教科書P155 問4 をやろう。"_sj);
}

// ④問4: the school building's height from two similar right triangles whose
// hypotenuses make 40° with the vertical.
void APPLY_SCHOOL_HEIGHT() {
    // The building's border keeps the width in force when the page opens.
    begin_page(40, 30, 0);
    text_at(B1, B2, 3, "教科書P155 問4 解答"_sj);
    squared_paper(B1 + 600, 100, 28, 22, 16, 15);
    HABA_SIN = std::sin(40 * TAKASA / 180);
    JYOU_COS = std::cos(40 * TAKASA / 180);
    set_grid_point(2, 1, 3);
    set_grid_point(3, GY5(2) + 8 * HABA_SIN, t0014(2));
    set_grid_point(1, GY5(3), t0014(3) + 8 * JYOU_COS);
    set_grid_point(12, 10, 3);
    set_grid_point(13, GY5(12) + 16 * HABA_SIN, t0014(12));
    set_grid_point(11, GY5(13), t0014(13) + 16 * JYOU_COS);
    map_grid_points({1, 2, 3, 11, 12, 13});

    RT_LINE(GY5(11), t0014(11), false, GY5(13) + 30, t0014(13), 0, 2, 11);
    // The labelled triangle leaves the width at 5 for the rest of the page.
    polygon_from_points(11, 3, {5, 7, 7, 10, "A"_sj});
    length_arc(12, 13, "8.4m"_sj,
               {.side = 1, .dot_step = 3, .height = 20, .dot_colour = 0, .label_colour = 0});
    right_angle_mark(13, 11, 12, {.size = 50, .colour = 5, .side = -1});

    next_step();
    X(1) = "A'"_sj;
    X(2) = "B'"_sj;
    X(3) = "C'"_sj;
    polygon_from_points(1, 3, {5, 3, 3, 10, "1"_sj});
    right_angle_mark(3, 1, 2, {.size = 30, .colour = 5, .side = -1});
    next_step();
    length_arc(2, 3, "0.9m"_sj,
               {.side = 1, .dot_step = 9, .height = 20, .dot_colour = 0, .label_colour = 0});
    next_step();
    length_arc(3, 1, "1.5m"_sj,
               {.side = 1, .dot_step = 9, .height = 20, .dot_colour = 0, .label_colour = 0});
    next_step();
    text_new_line(80, 3, "校舎の高さをxmとすると、"_sj);
    length_arc(11, 13, "xm"_sj,
               {.side = 1, .dot_step = 5, .height = 20, .dot_colour = 3, .label_colour = 3});
    next_step();
    text_new_line(60, 0, "1.5:x=0.9:8.4"_sj);
    next_step();
    text_new_line(60, 0, "0.9x=1.5*8.4"_sj);
    next_step();
    text_new_line_at(B1 + 40, 60, 7, "両辺に100をかけて"_sj);
    next_step();
    text_new_line(60, 0, "90x=15*84 "_sj);
    next_step();
    text_new_line(80, 0, "x=ﾀ15*84/90ﾀ="_sj);
    next_step();
    text_same_line(0, "1*14="_sj);
    next_step();
    text_same_line(5, "14"_sj);
    next_step();
    text_new_line(80, 5, "校舎の高さは、14m"_sj);
}

}  // namespace lesson::using_similarity

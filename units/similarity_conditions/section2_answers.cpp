// ④問3 and ⑤練習問題 of "2　相似条件を使って": the worked answers of the
// exercises, each figure drawn to the lengths and angles of the exercise.
#include <cmath>
#include <utility>

#include "pages.h"
#include "unit_state.h"
#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/placed_labels.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::similarity_conditions {

namespace {

// A hidden grid that only places the figure.
void set_hidden_grid(float left, float top, float columns, float rows, float cell) {
    squared_paper(left, top, cell, columns, rows, 15);
}

// Point k = point `from` moved `length` px in the direction `angle` (radians,
// counter-clockwise on the screen).
void set_point_towards(int k, int from, float length, float angle) {
    GY5(k) = GY5(from) + length * std::cos(angle);
    t0014(k) = t0014(from) - length * std::sin(angle);
}

float radians(float degrees) { return degrees * TAKASA / 180; }

// The answer triangles: black edges 5 px wide, labels 10 px out.
void answer_triangle(int first, const Text& labels, const std::vector<VertexLabelMove>& moves = {}) {
    polygon_with_moved_labels(first, 3, {5, 0, 0, 10, labels}, moves);
}

// The triangle cut off by the segment 4-5 filled in magenta, and the whole
// triangle 1-2-3 outlined thickly in colour 7 over it.
void point_at_small_triangle() {
    closed_path({1, 4, 5}, 0, 13);
    RT_SET_LINE_WIDTH(8);
    closed_path({1, 2, 3}, 7);
    RT_SET_LINE_WIDTH(5);
}

// How far from its vertex an angle's value may stand, ink to vertex, px.
constexpr float angle_value_reach = 80;

// An angle's value belongs to the angle at vertex v between the rays towards
// p and r while the middle of its ink stands inside the opening and its ink
// within angle_value_reach of v; it is read by the vertex, in sight of it.
labels::Belongs by_angle(float v, float p, float r) {
    return angle_names(table_point(v), table_point(p), table_point(r), angle_value_reach);
}

// The "50%" of the angle AED in (1): 13 px left and 13 up of the place the
// angle's mark gives it, and as little further as the placer
// (framework/label_placer.h) must move it to stand clear of the sides AC
// and DE, of its mark's arc and of the names, by its angle. It is printed
// twice at that place, at the first step and again over the small
// triangle's fill at the next, where AC is drawn 8 px wide: the ground
// holds the strokes of both.
Spot placed_angle_aed_value() {
    constexpr float recorded_dx = -13, recorded_dy = -13;
    const labels::Ink ink = labels::label_routine_ink([] {
        set_angle_points(5, 1, 4);
        SIZE1 = 50;
        GGX = 1;
        YOKO = "50%"_sj;
        X13 = recorded_dx;
        CCC3 = recorded_dy;
        LABEL_AT_ANGLE();
    });
    labels::Ground ground;
    // The mark's arc, 8 px inside its 50 px (one arc), laid with its sector:
    // a value standing inside it would read as part of the mark.
    const AngleArcLimits arc = angle_sector_limits(5, 1, 4, {.radius = 50, .side = 1});
    ground.add_sector(table_point(5), 42, arc.start, arc.end, 5);
    ground.add_line(table_point(4), table_point(5), 5);
    for (const auto& [a, b] : {std::pair{1, 2}, {2, 3}, {3, 1}}) ground.add_line(table_point(a), table_point(b), 8);
    ground.add_page_texts(0, 0, 1440, 900);
    const labels::Placed placed = labels::place(ground, {ink, by_angle(5, 1, 4)});
    return {recorded_dx + static_cast<float>(placed.dx), recorded_dy + static_cast<float>(placed.dy)};
}

void q3_heading(const Text& part) {
    erase_page();
    text_at(91, 30, 3, "教科書P128 問3 解答"_sj);
    text_at(40, 90, 0, part);
}

}  // namespace

// ④問3: (1) DE cuts △ABC with ∠AED = ∠B; (2) ST cuts △PQR in equal ratios.
void USING_Q3_ANSWER() {
    q3_heading("(1)"_sj);
    set_hidden_grid(640, 30, 6, 7, 70);
    set_grid_point(2, 1, 1);
    map_grid_points({2});
    set_point_towards(1, 2, 420, radians(50));  // A: six cells from B at 50°
    GY5(3) = GY5(2) + 350;                      // C: five cells right of B
    t0014(3) = t0014(2);
    set_segment_points(3, 1);
    RAY_ANGLE();
    set_point_towards(5, 3, 70, NAGASA1);                   // E: one cell from C towards A
    set_point_towards(0, 5, 350, NAGASA1 + radians(50));   // the ray from E with ∠AED = 50°
    crossing_point(4, 2, 1, 5, 0);                         // D: where that ray meets AB

    answer_triangle(1, "A"_sj);
    label_at(GY5(4) - 40, t0014(4) - 30, 0, "D"_sj);
    label_at(GY5(5) + 10, t0014(5) - 20, 0, "E"_sj);
    segment(4, 5, 0);  // at the 5 px the labelled triangle leaves
    // Placed from 13 px left and up, clear of the sides AC and DE and of its arc.
    const Spot aed_value = placed_angle_aed_value();
    angle_sector(5, 1, 4,
                 {.arcs = 1,
                  .radius = 50,
                  .border = 3,
                  .fill = 3,
                  .side = 1,
                  .label_colour = 3,
                  .label_dx = aed_value.x,
                  .label_dy = aed_value.y,
                  .label = "50%"_sj});
    // "50%" at B 3 px right and down, clear of the side AB.
    angle_sector(2, 3, 1, {.radius = 50, .side = 1, .label_dx = 3, .label_dy = 3, .label = "50%"_sj});
    next_step();
    point_at_small_triangle();
    angle_sector(5, 1, 4,
                 {.arcs = 1,
                  .radius = 50,
                  .border = 3,
                  .fill = 3,
                  .side = 1,
                  .label_colour = 3,
                  .label_dx = aed_value.x,
                  .label_dy = aed_value.y,  // again, over the fill, at the same place
                  .label = "50%"_sj});
    next_step();
    angle_sector(1, 2, 3,
                 {.arcs = 0,
                  .radius = 50,
                  .border = 7,
                  .fill = 3,
                  .side = 1,
                  .label_colour = 3,
                  .label = ""_sj});
    next_step();
    text_at(121, 90, 7, "△ABC∽△AED"_sj);
    text_at(121, 150, 7, "2組の角がそれぞれ等しい"_sj);
    text_at(121, 210, 0, "∠A=∠A,∠B=∠AED"_sj);
    next_step();

    q3_heading("(2)"_sj);
    set_hidden_grid(640, 30, 15, 12, 40);
    set_grid_point(2, 1, 1);
    map_grid_points({2});
    // The angle at Q of the triangle with QR = 13, PQ = 10 and PR = 12.
    float cos_q = DIV(13.0f * 13 + 10 * 10 - 12 * 12, 2.0f * 13 * 10);
    float sin_q = SQR(1 - cos_q * cos_q);
    GY5(1) = GY5(2) + 400 * cos_q;  // P: ten cells from Q
    t0014(1) = t0014(2) - 400 * sin_q;
    GY5(4) = GY5(2) + 160 * cos_q;  // S: four cells from Q on QP
    t0014(4) = t0014(2) - 160 * sin_q;
    GY5(3) = GY5(2) + 520;  // R: thirteen cells right of Q
    t0014(3) = t0014(2);
    set_segment_points(3, 1);
    RAY_ANGLE();
    set_point_towards(5, 3, 280, NAGASA1);  // T: seven cells from R on RP

    answer_triangle(1, "P"_sj, {{3, 1, 0}});  // R 1 px right, clear of the touching dots where RP's 12cm arc leaves R
    label_at(GY5(4) - 43, t0014(4) - 30, 0, "S"_sj);  // 3 px left, clear of the touching dots where SQ's arc leaves S
    label_at(GY5(5) + 15, t0014(5) - 25, 0, "T"_sj);  // clear of the side PR
    segment(4, 5, 0);
    length_arc(1, 4, "6cm"_sj,
               {.side = 1, .dot_step = 10, .height = 20, .dot_colour = 3, .label_colour = 3});
    length_arc(4, 2, "4cm"_sj);
    length_arc(5, 1, "5cm"_sj);
    length_arc(3, 5, "7cm"_sj, {.dot_step = 6});
    next_step();
    point_at_small_triangle();
    next_step();
    angle_sector(1, 2, 3,
                 {.arcs = 0, .radius = 50, .border = 3, .fill = 5, .side = 1, .label = ""_sj});
    next_step();
    // The sides of the two ratios, each pair in its own colour.
    length_arc(5, 1, "5cm"_sj,
               {.side = 1, .dot_step = 10, .height = 20, .dot_colour = 7, .label_colour = 7});
    length_arc(1, 2, "10cm"_sj, {.dot_step = 3, .height = 80, .dot_colour = 7, .label_colour = 7});
    length_arc(1, 4, "6cm"_sj, {.dot_step = 10, .height = 20, .dot_colour = 5, .label_colour = 5});
    length_arc(3, 1, "12cm"_sj, {.dot_step = 3, .height = 80, .dot_colour = 5, .label_colour = 5});
    next_step();
    text_at(121, 90, 7, "△PQR∽△PTS"_sj);
    text_at(121, 150, 7, "2組の辺の比と"_sj);
    text_at(121, 200, 7, "その間の角がそれぞれ等しい"_sj);
    text_at(121, 260, 0, "PQ:PT=10:5=2:1"_sj);
    text_at(121, 320, 0, "PR:PS=12:6=2:1"_sj);
    text_at(121, 380, 0, "∠Pは共通"_sj);
}

// ⑤練習問題: △ABC ∽ △DEF by two sides in ratio 3:5 and the angle between,
// then the ratio of similarity and the missing side DF.
void USING_PRACTICE_ANSWER() {
    erase_page();
    text_at(91, 30, 3, "教科書P128 練習問題 解答"_sj);
    text_at(40, 90, 0, "(1)"_sj);
    set_hidden_grid(680, 30, 12, 14, 40);
    set_grid_point(2, 1, 8);
    set_grid_point(3, GY5(2) + 4.5f, t0014(2));
    set_grid_point(5, 4, 1);
    set_grid_point(6, GY5(5) + 7.5f, t0014(5));
    map_grid_points({2, 3, 5, 6});
    set_point_towards(1, 2, 240, radians(50));  // A: AB = 6 cells at 50°
    set_point_towards(4, 5, 400, radians(50));  // D: DE = 10 cells at 50°

    answer_triangle(1, "A"_sj);
    answer_triangle(4, "D"_sj, {{3, 1, 0}});  // F 1 px right, clear of the touching dots where the arc of DF ends
    length_arc(1, 2, "6cm"_sj,
               {.side = 1, .dot_step = 8, .height = 20, .dot_colour = 3, .label_colour = 3});
    length_arc(2, 3, "4.5cm"_sj, {.dot_step = 9});
    length_arc(4, 5, "10cm"_sj, {.dot_step = 3});
    length_arc(5, 6, "7.5cm"_sj, {.dot_step = 6});
    angle_sector(5, 6, 4,
                 {.arcs = 0,
                  .radius = 50,
                  .border = 0,
                  .fill = 3,
                  .side = 1,
                  .label_colour = 3,
                  .label = ""_sj});
    angle_sector(2, 3, 1, {.radius = 50, .side = 1, .label = ""_sj});
    next_step();
    text_at(121, 90, 5, "2組の辺の比とその間の角が、"_sj);
    text_at(121, 140, 5, "それぞれ等しいから"_sj);
    next_step();
    text_at(121, 190, 0, "∠B=∠E…①"_sj);
    text_at(121, 240, 0, "AB:DE=6:10=3:5…②"_sj);
    text_at(121, 290, 0, "BC:EF=4.5:7.5=3:5…③"_sj);
    next_step();
    text_at(40, 350, 0, "(2)AB:DE="_sj);
    next_step();
    text_same_line(5, "3:5"_sj);
    next_step();
    text_at(40, 410, 0, "(3)DF=xcm とすると、"_sj);
    // The labels name the third sides; the drawn lengths do not match them.
    length_arc(1, 3, "9cm"_sj,
               {.side = -1, .dot_step = 7, .height = 20, .dot_colour = 7, .label_colour = 7});
    length_arc(4, 6, "xcm"_sj,
               {.side = -1, .dot_step = 6, .height = 20, .dot_colour = 7, .label_colour = 7});
    next_step();
    text_at(121, 460, 0, "AB:DE=AC:DF だから"_sj);
    next_step();
    text_at(121, 510, 0, "3:5=9:x"_sj);
    next_step();
    text_at(121, 560, 0, "3x=45"_sj);
    next_step();
    text_at(121, 610, 0, "x="_sj);
    next_step();
    text_same_line(5, "15 (cm) "_sj);
}

}  // namespace lesson::similarity_conditions

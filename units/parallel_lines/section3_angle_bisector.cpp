// "3　角の2等分線": the angle bisector theorem AB:AC = BD:DC, proved with the
// auxiliary point E on BA extended (CE ∥ AD makes △ACE isosceles), and the
// worked answers of the exercise that uses it.
#include <cmath>
#include <utility>
#include <vector>

#include "pages.h"
#include "units/page_shapes/placed_labels.h"
#include "table_marks.h"
#include "unit_state.h"

namespace lesson::parallel_lines {

namespace {

// A triangle ABC (points 1, 2, 3) with BC = C, CA = ZX1 and AB = ZY2 in grid
// units, B at grid (bx, by), BC level: A from the angle at B.
void set_triangle_from_sides(float bx, float by) {
    triangle_directions();
    set_grid_point(2, bx, by);
    set_grid_right_of(3, 2, C);
    set_grid_along(1, 2, ZY2, JYOU_COS, TANI_SIN);
}

// D (point 4): where the bisector of the angle at A meets BC, so that
// BD:DC = BA:AC.
void set_bisector_foot() { set_grid_right_of(4, 2, DIV(C * ZY2, ZX1 + ZY2)); }

// An equal angle marked by "●" alone, inside the angle at point v between
// the rays towards p and r, `distance` px out along its bisector (and
// `shift` px off that place, right and down).
void equal_angle_dot(float v, float p, float r, float distance, Spot shift = {0, 0}) {
    set_angle_points(v, p, r);
    YOKO = "●"_sj;
    YMOTO = 3;
    GGX = -1;
    SIZE1 = distance;
    X13 = shift.x;
    CCC3 = shift.y;
    LABEL_AT_ANGLE();
}

// The shift of the dot of the angle at v (between the rays towards p and
// r, `distance` px out), placed by the placer (units/page_shapes/
// placed_labels.h) from the shift `recorded`, as little further as it must
// to stand clear of the figure's lines (pen 5, as the page draws them, AE
// and CE among them) and of what `ground` holds, inside its angle and in
// sight of its vertex, whatever the font's ink.
Spot placed_dot_shift(float v, float p, float r, float distance, Spot recorded, labels::Ground ground) {
    add_table_lines(ground, 5, {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {1, 5}, {3, 5}});
    const Spot move =
        placed_label_move([&] { equal_angle_dot(v, p, r, distance, recorded); },
                          angle_names(table_point(v), table_point(p), table_point(r), distance + 25), std::move(ground));
    return {recorded.x + move.x, recorded.y + move.y};
}

// The dot of ∠BAD from 6 px left and 4 down, deeper and further out in its
// narrow angle: clear of AB and AD, of the dots the arcs of BA and AC drawn
// at the next step keep beside a text, and a character's room from the dot
// of ∠DAC printed beside it.
Spot placed_bad_dot_shift(Spot dac_shift) {
    labels::Ground ground;
    for (const auto& [a, b] : {std::pair{2.0f, 1.0f}, {1.0f, 3.0f}})  // drawn with a pen of 4
        ground.add_dotted_arc(length_arc_spots(a, b, "○"_sj, {.side = -1, .dot_step = 3, .height = 20}).dots, 4, false);
    ground.add_text(labels::label_routine_ink([&] { equal_angle_dot(1, 3, 4, 45, dac_shift); }));
    return placed_dot_shift(1, 4, 2, 50, {-6, 4}, std::move(ground));
}

// One tick in colour 7 across the segment p -> r, 12 px from its middle
// towards p: AE = AC.
void equal_length_tick(float p, float r) {
    tick_marks(p, r, {.count = 1, .spacing = 8, .shift = -20, .half_length = 16, .colour = 7});
}

// One answer figure: the triangle with its bisector AD, a disc in `dot`
// colour on each half of the angle at A, and the side lengths as arcs.
void answer_figure(float dot, std::initializer_list<LengthArc> arcs) {
    polygon_from_points(1, 3, {5, 0, 0, 10, ""_sj});
    segment(1, 4, 0);
    const float halves[2][2] = {{2, 4}, {4, 3}};  // ∠BAD, then ∠DAC
    for (const auto& half : halves) {
        set_angle_points(1, half[0], half[1]);
        SIZE1 = 60;
        GGX = 1;
        RAY_ANGLES();
        RT_CIRCLE(GY5(1) + 60 * std::cos(KAKKO1), t0014(1) - 60 * std::sin(KAKKO1), 8, dot, 1, 0, 0,
                  true, dot);
    }
    draw_length_arcs(arcs);
}

// AE's "△" (the length AE = AC), moved (dx, dy) px off the place its arc
// gives it, as the placer finds it (framework/label_placer.h): from 8 px
// left and 5 up, as little further as it must to stand clear of the dots
// its arc keeps beside a text (its ends and its runs of touching dots: at
// this step the whole arc), of the figure's lines (pen 5, as the page draws
// them) and of the texts, among them the dot of the angle AEC printed at the
// next step, by the part AE read by its arc. The other sides' arcs stand
// beyond its reach, and the tick AE gets later stands inside its arc.
Spot placed_ae_sign() {
    constexpr float recorded_dx = -8, recorded_dy = -5;
    const LengthArcLook look{.side = -1, .dot_step = 3, .height = 20, .label_dx = recorded_dx, .label_dy = recorded_dy};
    const LengthArcSpots arc = length_arc_spots(1, 5, "△"_sj, look);
    const std::pair<float, float> sides[] = {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {1, 5}, {3, 5}};
    labels::Ground ground;
    const float pen = RT_GET_LINE_WIDTH();  // the figure's lines and AE's arc are drawn with it
    for (const auto& [a, b] : sides) ground.add_line(table_point(a), table_point(b), pen);
    ground.add_dotted_arc(arc.dots, pen, false);
    ground.add_page_texts(0, 0, 1440, 900);
    ground.add_text(labels::label_routine_ink([] { equal_angle_dot(5, 3, 2, 50); }));
    // Read by AE rather than by any other side (BA, on AE's line, reads as AE).
    std::vector<labels::names::Part> others;
    for (const auto& [a, b] : sides)
        if (a != 1 || b != 5) others.push_back({table_point(a), table_point(b)});
    const labels::Placed placed = labels::place(
        ground, {labels::text_ink(arc.label, "△"_sj),
                 labels::names::part({table_point(1), table_point(5), arc.dots}, others, labels::length_margin, -1)});
    return {recorded_dx + static_cast<float>(placed.dx), recorded_dy + static_cast<float>(placed.dy)};
}

}  // namespace

// ①角二等分線: the figure mark by mark, the point E and its marks, then the
// proof line by line.
void ANGLE_BISECTOR_THEOREM() {
    begin_page(40, 30, 0);
    text_at(40, 30, 7, "∠BAD=∠DAC ならば AB:AC=BD:DC"_sj);
    squared_paper(720, 50, 35, 15, 15, 15);
    C = 10;
    ZX1 = 7;
    ZY2 = 9;
    set_triangle_from_sides(2, 2);
    set_bisector_foot();
    set_grid_along(5, 2, ZY2 + ZX1, JYOU_COS, TANI_SIN);  // E: AE = AC beyond A
    map_grid_points(1, 5);
    // A 13 px left and 10 up, clear of AE drawn through it later and of the
    // touching dots at the end of AE's arc.
    polygon_with_moved_labels(1, 3, {5, 0, 0, 10, "A"_sj}, {{1, -13, -10}});
    next_step();
    RT_SET_LINE_WIDTH(5);
    segment(1, 4, 0);
    label_at(GY5(4) - 12, t0014(4) + 12, 0, "D"_sj);  // 4 px right and 12 down, clear of BC, AD and the touching dots that end the arcs
    // The two dots at A stand side by side in their narrow angles: each a
    // little deeper and further out (∠BAD's placed from 6 px left and 4
    // down, ∠DAC's 4 px right and 8 down), a character's room apart.
    const Spot dac_shift{4, 8};
    equal_angle_dot(1, 4, 2, 50, placed_bad_dot_shift(dac_shift));  // ∠BAD
    equal_angle_dot(1, 3, 4, 45, dac_shift);                         // ∠DAC
    next_step();
    RT_SET_LINE_WIDTH(4);
    draw_length_arcs({{2, 1, "○"_sj, -1, 3, 5, 5}, {1, 3, "△"_sj, -1, 3, 5, 5}});
    next_step();
    // BD's "●" 4 px down, clear of the touching dots of its arc.
    draw_length_arcs({{2, 4, "●"_sj, 1, 3, 5, 5, 0, 4}, {4, 3, "▲"_sj, 1, 5, 5, 5}});
    next_step();
    RT_SET_LINE_WIDTH(5);
    segment(1, 5, 0);
    segment(3, 5, 0);
    parallel_marks(1, 4, {.count = 1, .from_a = 1, .to_b = 1, .size = 20, .colour = 3});
    parallel_marks(5, 3);
    label_at(GY5(5) - 16, t0014(5) - 48, 0, "E"_sj);
    next_step();
    RT_SET_LINE_WIDTH(5);
    // Placed from 8 px left and 5 up, clear of the touching dots of its arc.
    const Spot ae_sign = placed_ae_sign();
    draw_length_arcs({{1, 5, "△"_sj, -1, 3, 3, 3, ae_sign.x, ae_sign.y}});
    next_step();
    equal_angle_dot(5, 3, 2, 50);  // ∠AEC
    next_step();
    equal_angle_dot(3, 1, 5, 50);  // ∠ACE
    next_step();
    RT_SET_LINE_WIDTH(5);
    equal_length_tick(1, 5);
    next_step();
    equal_length_tick(1, 3);
    next_step();
    B1 = 36;
    B2 = 30;
    text_at(B1 + 30, B2 + 50, 3, "<証明>"_sj);
    next_step();
    text_new_line(60, 0, "AD∥EC だから三角形と比の定理から"_sj);
    next_step();
    text_new_line(60, 3, "BA:AE=BD:DC…①"_sj);
    next_step();
    text_new_line(60, 0, "平行線の同位角、錯角は等しいから"_sj);
    next_step();
    text_new_line(60, 0, "∠BAD=∠AEC…② ∠DAC=∠ACE…③"_sj);
    next_step();
    text_new_line(60, 0, "仮定より ∠BAD=∠DAC…④ "_sj);
    next_step();
    text_new_line(60, 0, "②,③,④より "_sj);
    text_same_line(3, "∠AEC=∠ACE "_sj);
    next_step();
    text_new_line(60, 0, "△ACEは二等辺三角形だから "_sj);
    text_same_line(3, "AE=AC…⑤"_sj);
    next_step();
    text_new_line(60, 0, "①,⑤より "_sj);
    text_same_line(5, "AB:AC=BD:DC"_sj);
    next_step();
    text_new_line_at(44, 50, 7, "教科書P131 問5　をしなさい。"_sj);
}

// ②問6: (1) BD from AB = 12, AC = 8, DC = 4; (2) DC from AB = 12, AC = 16,
// BC = 14; both figures first, then the solutions one line per key.
void ANGLE_BISECTOR_Q6() {
    begin_page(72, 30, 5);
    // (2): BC = 14, CA = 16, BA = 12, so BD = 6 and DC = 8.
    squared_paper(560, 225, 30, 15, 14, 15);
    C = 14;
    ZX1 = 16;
    ZY2 = 12;
    set_triangle_from_sides(0, 2);
    set_bisector_foot();
    map_grid_points(1, 4);
    // The figure's number first, at the frame's corner, 1 px left of it, clear
    // of the touching dots of the arc of AB, which passes just below it and
    // breaks around it.
    label_at(t0001 - 1, A1, 7, "(2)"_sj);
    answer_figure(7, {
                         {1, 2, "12cm"_sj, 1, 5, 3, 3},
                         {2, 3, "14cm"_sj, 1, 4, 3, 3},
                         {3, 1, "16cm"_sj, 1, 3, 3, 3},
                         {4, 3, "ycm"_sj, -1, 8, 3, 5},
                     });
    // (1): BC = 10, CA = 8, BA = 12, so BD = 6 and DC = 4.
    squared_paper(800, 30, 35, 11, 8, 15);
    C = 10;
    ZX1 = 8;
    ZY2 = 12;
    set_triangle_from_sides(0, 0);
    set_bisector_foot();
    map_grid_points(1, 4);
    answer_figure(3, {
                         {1, 2, "12cm"_sj, 1, 5, 3, 3},
                         {4, 3, "4cm"_sj, 1, 8, 3, 3},
                         {3, 1, "8cm"_sj, 1, 3, 3, 3},
                         // "xcm" stands clear above the "16cm" of the figure below.
                         {2, 4, "xcm"_sj, 1, 8, 3, 5, 0, -16},
                     });
    label_at(t0001 + 3 * CCC2, A1, 7, "(1)"_sj);
    B1 = 72;
    B2 = 30;
    text_at(B1 - 30, B2, 7, "<問6 解答>"_sj);
    next_step();
    text_new_line_at(B1 - 48, 50, 3, "(1)"_sj);
    text_same_line(0, "12:8=x:4"_sj);
    next_step();
    text_new_line(50, 0, "8x=12*4"_sj);
    next_step();
    text_new_line(70, 0, "x=ﾀ12*4/8ﾀ="_sj);
    next_step();
    text_same_line(5, "6"_sj);
    next_step();
    text_new_line_at(B1 - 48, 70, 3, "(2)"_sj);
    text_same_line(0, "12:16=(14-y):y"_sj);
    next_step();
    text_new_line(50, 0, "16(14-y)=12y"_sj);
    next_step();
    text_new_line(50, 0, "16*14-16y=12y"_sj);
    next_step();
    text_new_line(50, 0, "-16y-12y=-16*14"_sj);
    next_step();
    text_new_line(50, 0, "-28y=-16*14"_sj);
    next_step();
    text_new_line(70, 0, "y=ﾀ-16*14/-28ﾀ="_sj);
    next_step();
    text_same_line(0, "4*2="_sj);
    next_step();
    text_same_line(5, "8"_sj);
}

}  // namespace lesson::parallel_lines

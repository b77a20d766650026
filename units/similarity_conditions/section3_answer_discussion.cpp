// The answer to exercise 2 on page 131 (△OAD∽△OCB by two ratios and the
// included angle, and so AD∥BC by equal alternate angles) and the discussion
// of the right triangle cut by its altitude into two triangles similar to it.
#include <cmath>

#include "pages.h"
#include "proof_figures.h"
#include "unit_state.h"

namespace lesson::similarity_conditions {

namespace {

// The boxes of the exercise's proof: border 3 on fill 13, 48 px high, the
// circled number and later the answer in colour 5.
AnswerBoxLook exercise_box(float width) { return {5, 3, 13, width, 48}; }

// A dotted length arc over the segment from point p to point r: dots in
// `colour`, the label in the same colour beside the arc's middle, moved
// (dx, dy) px where a page moves it.
void marked_length(float p, float r, float colour, float side, float step, float height,
                   const Text& label, float dx = 0, float dy = 0) {
    length_arc(p, r, label,
               {.side = side,
                .dot_step = step,
                .height = height,
                .part = 0,
                .dot_colour = colour,
                .label_colour = colour,
                .label_dx = dx,
                .label_dy = dy});
}

// A filled sector at vertex v between the rays through p and r.
void filled_angle(float v, float p, float r, float radius, float border, float fill, float side) {
    angle_sector(v, p, r,
                 {.arcs = 0,
                  .radius = radius,
                  .border = border,
                  .fill = fill,
                  .side = side,
                  .label = Text()});
}

// The dot of radius 8 that marks an angle, `distance` px from vertex v along
// the bisector of the angle between the rays through p and r.
void angle_dot(float v, float p, float r, float distance, float colour) {
    set_angle_points(v, p, r);
    SIZE1 = distance;
    GGX = 1;
    RAY_ANGLES();
    dot_at(GY5(v) + SIZE1 * std::cos(KAKKO1), t0014(v) - SIZE1 * std::sin(KAKKO1), 8, colour);
}

// One chevron at the middle of the segment from point p to point r: the sign
// of parallel lines.
void parallel_mark(float p, float r) {
    parallel_marks(p, r, {.count = 1, .from_a = 1, .to_b = 1, .size = 20, .colour = 5});
}

// The small square of the right angle at vertex v between the rays through
// p and r, in colour 3.
void right_angle(float v, float p, float r) {
    right_angle_mark(v, p, r, {.size = 30, .colour = 3, .side = -1});
}

}  // namespace

void PROOF_Q2_ANSWER() {
    begin_page(40, 30, 5);
    text_at(40, 30, 7, "教科書P131 問2 解答"_sj);

    // B at the grid origin, A and D on the top line, C on the bottom line;
    // O where AC and BD cross, so OA:OC = OD:OB = 1:2.
    hidden_grid(720, 100, 10, 6, 50);
    GY5(2) = 0;
    t0014(2) = 0;
    GY5(1) = GY5(2) + 3;
    t0014(1) = t0014(2) + 6;
    GY5(3) = GY5(2) + 10;
    t0014(3) = t0014(2);
    GY5(4) = GY5(3) - 2;
    t0014(4) = t0014(1);
    map_grid_points(1, 4);
    crossing_point(0, 1, 3, 2, 4);

    segment(1, 2, 0);
    segment(3, 4, 0);
    closed_path({1, 4, 0}, 0);
    closed_path({3, 2, 0}, 0);
    letter_at(1, -14, -50, 0, "A"_sj);
    letter_at(4, -14, -50, 0, "D"_sj);
    letter_at(3, -14, 5, 0, "C"_sj);
    letter_at(2, -14, 5, 0, "B"_sj);
    // O right of the crossing, where no length stands on its line (AO's 3cm
    // fills the left); printed before the arcs, which break around it.
    letter_at(0, 29, -18, 0, "O"_sj);
    marked_length(1, 0, 3, 1, 10, 20, "3cm"_sj);
    length_arc(0, 3, "6cm"_sj,
               {.side = -1,
                .dot_step = 6,
                .height = 20,
                .part = 0,
                .dot_colour = 3,
                .label_colour = 3,
                .label_dx = -13,
                .label_dy = -2});  // clear of the side CD and the "②" below it
    length_arc(2, 0, "8cm"_sj,
               {.side = -1,
                .dot_step = 6,
                .height = 20,
                .part = 0,
                .dot_colour = 3,
                .label_colour = 3,
                .label_dx = 28,
                .label_dy = -15});  // clear of the side AB and of the touching dots of the ratio ① on it
    marked_length(0, 4, 3, 1, 10, 20, "4cm"_sj);
    next_step();

    closed_path({1, 4, 0}, 0, 11);
    closed_path({3, 2, 0}, 0, 13);
    next_step();

    // The sides in ratio, traced dot by dot along the segments.
    // Each ratio a few px further into its face, clear of the outline.
    marked_length(1, 0, 7, -1, 1, 0, "①"_sj, 9, -5);  // 1 px further right, clear of its touching dots
    marked_length(0, 3, 7, 1, 1, 0, "②"_sj, -4, 6);
    next_step();
    marked_length(2, 0, 5, 1, 1, 0, "②"_sj, 6, 6);
    marked_length(0, 4, 5, -1, 1, 0, "①"_sj, -8, -4);
    next_step();

    YMOTO = 3;
    filled_angle(0, 4, 1, 40, 0, 7, 1);
    YMOTO = 3;
    filled_angle(0, 2, 3, 40, 0, 7, 1);
    next_step();

    parallel_mark(1, 4);
    parallel_mark(2, 3);
    next_step();

    // The alternate angles ∠ADO and ∠CBO, each marked by a dot.
    angle_dot(4, 1, 2, 40, 5);
    next_step();
    angle_dot(2, 3, 4, 40, 5);
    next_step();

    text_at(40, 80, 0, "△OADと△OCBで、"_sj);
    text_at(40, 130, 0, "OA:OC=3:6=1:2"_sj);
    text_at(40, 180, 0, "OD:OB="_sj);
    pen_same_line(8);
    put_answer_box(1, exercise_box(216), "①"_sj);
    text_at(40, 230, 0, "よって、OA:OC=OD:OB"_sj);
    text_same_line_gap(4, 3, "…ア"_sj);
    text_at(40, 280, 0, "対頂角は等しいから、"_sj);
    text_at(40, 330, 0, "∠AOD="_sj);
    pen_same_line(4);
    put_answer_box(2, exercise_box(135), "②"_sj);
    text_same_line(3, "…イ "_sj);
    text_at(40, 380, 0, "ア、イから、"_sj);
    pen_same_line(4);
    put_answer_box(3, exercise_box(416), "③"_sj);
    text_at(40, 430, 0, "がそれぞれ等しいので、"_sj);
    text_same_line(3, "△OAD∽△OCB"_sj);
    text_at(40, 480, 0, "相似な図形では、"_sj);
    pen_same_line(4);
    put_answer_box(4, exercise_box(192), "④"_sj);
    text_same_line_gap(4, 0, "は等しいから、"_sj);
    text_at(40, 530, 0, "∠ADO="_sj);
    pen_same_line(4);
    put_answer_box(5, exercise_box(135), "⑤"_sj);
    text_at(40, 580, 3, "錯角が等しいから　AD∥BC"_sj);
    next_step();

    reveal_answer_box(1, exercise_box(216), "4:8=1:2"_sj);
    next_step();
    reveal_answer_box(2, exercise_box(135), "∠COB"_sj);
    next_step();
    reveal_answer_box(3, exercise_box(416), "2組の辺の比とその間の角"_sj);
    next_step();
    reveal_answer_box(4, exercise_box(192), "対応する角"_sj);
    next_step();
    reveal_answer_box(5, exercise_box(135), "∠CBO"_sj);
}

void DISCUSS_RIGHT_TRIANGLE() {
    // The page sets no line width before its first figure: △ABC's edges take
    // theirs from the polygon's own edge width.
    begin_page(40, 30, 0);
    text_at(40, 30, 0, "相似な三角形は？"_sj);

    // △ABC with the right angle at A, its altitude AH, and a copy of △HBA
    // (points 11 to 13) laid with BA along the bottom.
    hidden_grid(720, 20, 15, 17, 32);
    GY5(2) = 1;
    t0014(2) = 9;
    GY5(3) = GY5(2) + 12.5f;
    t0014(3) = t0014(2);
    GY5(1) = GY5(2) + 8;
    t0014(1) = t0014(2) + 6;
    GY5(4) = GY5(2) + 8;
    t0014(4) = t0014(2);
    GY5(12) = 1;
    t0014(12) = 1;
    GY5(13) = GY5(12) + 10;
    t0014(13) = t0014(12);
    GY5(11) = GY5(12) + 6.4f;
    t0014(11) = t0014(12) + 4.8f;
    map_grid_points(1, 4);
    map_grid_points(11, 13);

    polygon_from_points(1, 3, {5, 0, 0, 10, "A"_sj});
    RT_SET_LINE_WIDTH(5);
    right_angle(1, 2, 3);
    next_step();
    letter_at(4, -20, 3, 0, "H"_sj);  // 3 px down, clear of BC and AH where they meet
    segment(1, 4, 0);
    right_angle(4, 2, 1);
    next_step();
    text_same_line(5, "△ABC,△HBA,△HAC"_sj);
    next_step();

    text_at(40, 100, 3, "<説明>"_sj);
    closed_path({1, 2, 4}, 0, 13);
    RT_SET_LINE_WIDTH(8);
    closed_path({1, 2, 3}, 7);
    RT_SET_LINE_WIDTH(5);
    right_angle(1, 2, 3);
    right_angle(4, 2, 1);
    next_step();

    X(1) = "H"_sj;
    X(2) = "B"_sj;
    X(3) = "A"_sj;
    polygon_from_points(11, 3, {5, 0, 0, 10, "1"_sj});
    closed_path({11, 12, 13}, 0, 13);
    RT_SET_LINE_WIDTH(5);
    right_angle(11, 12, 13);
    next_step();

    text_at(40, 155, 0, "△ABCと△HBAで、"_sj);
    next_step();
    text_at(40, 210, 0, "仮定から　∠BAC=∠BHA=90°…①"_sj);
    next_step();
    filled_angle(2, 1, 3, 50, 7, 3, -1);
    next_step();
    filled_angle(12, 13, 11, 50, 0, 3, 1);
    next_step();
    text_at(40, 265, 0, "∠Bは共通…②"_sj);
    text_at(40, 315, 0, "①,②から"_sj);
    next_step();
    text_at(40, 370, 0, "2組の角がそれぞれ等しいので"_sj);
    text_at(40, 425, 3, "△ABC∽△HBA"_sj);
    next_step();
    text_at(40, 475, 0, "相似な図形の対応する角は等しいから"_sj);
    text_at(40, 525, 3, "∠BAH=∠C"_sj);
    angle_dot(1, 2, 4, 50, 3);
    angle_dot(3, 1, 2, 50, 3);
    next_step();
    right_angle(4, 3, 1);
    text_at(40, 575, 0, "よって、"_sj);
    text_same_line(3, "2組の角がそれぞれ等しくなり相似である。"_sj);
}

}  // namespace lesson::similarity_conditions

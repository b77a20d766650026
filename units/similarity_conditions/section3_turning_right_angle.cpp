// "P130説明しよう": the top-left corner of a square sheet is folded onto the
// right edge. The learner folds the sheet step by step (the corner and the
// left edge turn over the fold line while their dotted trails grow); then the
// folded figure shows two right triangles at the right edge, △ABC above and
// △BDE below, and a fill-in explanation shows that they are similar.
#include <cmath>

#include "pages.h"
#include "proof_figures.h"
#include "unit_state.h"

namespace lesson::similarity_conditions {

namespace {

// The answer boxes of the explanation: border 0 on fill 13, 48 px high.
AnswerBoxLook explanation_box(float text_colour, float width) { return {text_colour, 0, 13, width, 48}; }

void blank_box(int k, float width, const Text& mark) { put_answer_box(k, explanation_box(3, width), mark); }

void answer_box(int k, float width, const Text& answer) {
    reveal_answer_box(k, explanation_box(5, width), answer);
}

// The figure box that the folding loop erases between two pictures. It
// starts 4 px above the sheet, so that it takes the whole first dot of the
// corner's trail, which stands on the top edge and rises above it.
void erase_sheet_box() { RT_LINE(t0001, A1 - 4, false, GY1, XI1, 15, 2, 15); }

// The 5 x 5 sheet on a hidden grid of 90 px cells, and the points of the
// fold that brings corner 1 onto point 5 of the right edge.
void build_folded_sheet() {
    hidden_grid(640, 100, 6, 6, 90);
    GY5(2) = 1;
    t0014(2) = 1;
    GY5(1) = GY5(2);
    t0014(1) = t0014(2) + 5;
    GY5(3) = GY5(2) + 5;
    t0014(3) = t0014(2);
    GY5(4) = GY5(3);
    t0014(4) = t0014(1);
    GY5(5) = GY5(3);
    t0014(5) = t0014(3) + 3;
    map_grid_points(1, 5);

    // The fold line is the perpendicular bisector of corner 1 and point 5:
    // through their midpoint 0 and point 10, far above the page.
    GY5(0) = (GY5(1) + GY5(5)) / 2;
    t0014(0) = (t0014(1) + t0014(5)) / 2;
    set_segment_points(5, 1);
    RAY_ANGLE();
    GY5(10) = GY5(0) + 3 * CCC2 * std::cos(NAGASA1 - TAKASA / 2);
    t0014(10) = t0014(0) - 3 * CCC2 * std::sin(NAGASA1 - TAKASA / 2);
    // Point 6 (A), where the fold line meets the top edge.
    crossing_point(6, 0, 10, 1, 4);
    // Point 7, where corner 2 lands: a side's length from point 5, square to
    // the folded top edge 5-6.
    set_segment_points(5, 6);
    RAY_ANGLE();
    GY5(7) = GY5(5) + 5 * CCC2 * std::cos(NAGASA1 + TAKASA / 2);
    t0014(7) = t0014(5) - 5 * CCC2 * std::sin(NAGASA1 + TAKASA / 2);
    // Point 8 (D), where the folded left edge crosses the bottom edge, and
    // point 9, where the fold line meets it.
    crossing_point(8, 5, 7, 2, 3);
    crossing_point(9, 0, 6, 2, 3);
}

// Moving point k (of the second point table) at the fold parameter KAKUDO on
// the segment from point `from` to point `to`: the start at 180 degrees, the
// middle at 270, the end at 360.
void move_along(float k, float from, float to) {
    set_segment_points(from, to);
    KAKUDAI = 1;
    Y = 0;
    POINT_ON_SEGMENT_ARC();
    GX3(k) = LT1;
    GY3(k) = GY2;
}

// The dotted trail from the start of the segment `from`-`to` up to where its
// moving point stands (parameter 180 to KAKUDO), a dot every `step` degrees.
void trail(float from, float to, float step) {
    length_arc(from, to, Text(),
               {.side = 1, .dot_step = step, .height = 0, .part = KAKUDO - 180, .dot_colour = 7});
}

// The part of the sheet's outline that stays where it is: moving point 3
// along the bottom edge, corners 3 and 4, and point 6 on the top edge.
void DRAW_MOVING_PATH() {
    RT_POLYLINE({GX3(3), GY3(3), GY5(3), t0014(3), GY5(4), t0014(4), GY5(6), t0014(6)}, 0);
}

void right_angle(float v, float p, float r) {
    right_angle_mark(v, p, r, {.size = 30, .colour = 7, .side = -1});
}

void filled_angle(float v, float p, float r, float fill) {
    angle_sector(v, p, r,
                 {.arcs = 0,
                  .radius = 60,
                  .border = 0,
                  .fill = fill,
                  .side = 1,
                  .label_colour = 5,
                  .label = Text()});
}

}  // namespace

void EXPLAIN_ABC_BDE() {
    begin_page(40, 30, 5);
    text_at(40, 30, 3, "P130説明しよう"_sj);
    build_folded_sheet();
    RT_LINE(GY5(1), t0014(1), false, GY5(3), t0014(3), 0, 1);
    next_step();

    // The folding loop: 10 degrees of the fold per key, from the plain square
    // (180) to the folded sheet (360) and round again, until "1".
    AINP = 5;
    KAKUDO = 180;
    GX3(1) = GY5(1);
    GY3(1) = t0014(1);
    GX3(2) = GY5(2);
    GY3(2) = t0014(2);
    GX3(3) = GY5(2);
    GY3(3) = t0014(2);
    while (AINP != 1) {
        // While the flap is still left of the fold line, the outline that stays
        // starts at point 9 and no fold line shows.
        if (GY5(9) > GX3(3)) {
            GX3(3) = GY5(9);
            GY3(3) = t0014(9);
        } else {
            segment(6, 9, 0);
        }
        DRAW_MOVING_PATH();
        RT_POLYLINE({GY5(9), t0014(9), GX3(2), GY3(2), GX3(1), GY3(1), GY5(6), t0014(6)}, 0);
        // An EX of 0 would draw the whole segment: the plain square has no trail.
        if (KAKUDO != 180) {
            trail(1, 5, 3);
            trail(2, 7, 10);
        }
        KKAI = "１で次のステップ。他のキーで動かす。"_sj;
        SHOW_MESSAGE_WAIT();
        if (GGY == "1") {
            AINP = 1;
        } else {
            erase_sheet_box();
        }
        if (AINP != 1) {
            KAKUDO = KAKUDO + 10;
            if (KAKUDO > 360) KAKUDO = 180;
        }
        move_along(1, 1, 5);
        move_along(2, 2, 7);
        const Spot crossing =
            line_crossing({GX3(1), GY3(1)}, {GX3(2), GY3(2)}, table_point(2), table_point(3));
        GX3(3) = crossing.x;
        GY3(3) = crossing.y;
    }

    // The folded sheet: △ABC, △BDE and the folded flap.
    erase_sheet_box();
    closed_path({6, 5, 4}, 0, 13);
    closed_path({5, 8, 3}, 0, 11);
    closed_path({9, 7, 5, 6}, 0);
    next_step();

    letter_at(6, -14, -50, 0, "A"_sj);
    letter_at(5, 4, -25, 0, "B"_sj);
    letter_at(4, -14, -50, 0, "C"_sj);
    right_angle(4, 6, 5);
    letter_at(8, 4, 8, 0, "D"_sj);
    letter_at(3, -14, 8, 0, "E"_sj);
    right_angle(3, 8, 5);
    right_angle(5, 6, 8);
    next_step();

    text_at(40, 80, 7, "△ABC∽△BDE を説明しよう！"_sj);
    next_step();

    // "●" marks ∠ABC, on its bisector 50 px from B.
    set_angle_points(5, 4, 6);
    SIZE1 = 50;
    GGX = 1;
    RAY_ANGLES();
    dot_at(GY5(5) + 50 * std::cos(KAKKO1), t0014(5) - 50 * std::sin(KAKKO1), 10, 3);
    next_step();
    filled_angle(6, 5, 4, 7);
    next_step();
    text_at(t0001, t0014(1) - 50, 3, "∠BAC=90%-●"_sj);
    next_step();
    filled_angle(5, 8, 3, 3);
    text_at(640, 110, 3, "∠DBE="_sj);
    next_step();
    text_same_line(3, "90%-●"_sj);
    next_step();
    // ∠DBE takes the colour of ∠BAC: the two angles are equal.
    filled_angle(5, 8, 3, 7);
    next_step();

    // The explanation with its blanks ア to オ.
    text_at(40, 150, 0, "△ABCと△BDEで、"_sj);
    text_at(40, 205, 0, "仮定から、"_sj);
    text_same_line(0, "∠ACB="_sj);
    pen_same_line(10);
    blank_box(1, 128, "ア"_sj);
    text_same_line_gap(4, 0, "=90%"_sj);
    text_same_line_gap(4, 3, "…①"_sj);
    text_at(40, 260, 0, "∠BAC=180%-90%-"_sj);
    pen_same_line(10);
    blank_box(2, 128, "イ"_sj);
    text_same_line_gap(10, 0, "=90%-"_sj);
    pen_same_line(10);
    blank_box(3, 128, "イ"_sj);
    text_at(40, 315, 0, "∠ABD=90%だから"_sj);
    text_at(40, 370, 0, "∠DBE=180%-90%-"_sj);
    pen_same_line(10);
    blank_box(4, 128, "ウ"_sj);
    text_same_line_gap(10, 0, "=90%-"_sj);
    pen_same_line(10);
    blank_box(5, 128, "ウ"_sj);
    text_at(40, 425, 0, "したがって"_sj);
    text_same_line_gap(20, 0, "∠BAC="_sj);
    pen_same_line(10);
    blank_box(6, 128, "エ"_sj);
    text_same_line_gap(4, 3, "…②"_sj);
    text_at(40, 480, 0, "①②から、"_sj);
    pen_at(50, 535);
    blank_box(7, 160, "オ"_sj);
    text_same_line_gap(20, 0, "がそれぞれ等しいので、"_sj);
    text_at(40, 590, 0, "△ABC∽△BDE"_sj);
    next_step();

    answer_box(1, 128, "∠BED"_sj);
    next_step();
    answer_box(2, 128, "∠ABC"_sj);
    next_step();
    answer_box(3, 128, "∠ABC"_sj);
    next_step();
    answer_box(4, 128, "∠ABC"_sj);
    next_step();
    answer_box(5, 128, "∠ABC"_sj);
    next_step();
    answer_box(6, 128, "∠DBE"_sj);
    next_step();
    answer_box(7, 160, "2組の角"_sj);
}

}  // namespace lesson::similarity_conditions

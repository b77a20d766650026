// "P129 ひろげよう": two equal square sheets lie one over the other, the
// second turned about one of its corners. The learner turns the second sheet
// step by step and watches the eight right triangles outside the overlap
// change; then the page marks their right angles and equal acute angles.
#include "pages.h"
#include "proof_figures.h"
#include "unit_state.h"

namespace lesson::similarity_conditions {

namespace {

// The crossings of the edges of the two sheets, in order around their
// overlap: point, line 1 through two corners of the second sheet, line 2
// through two corners of the first sheet.
constexpr float sheet_crossings[8][5] = {
    {11, 5, 8, 1, 2}, {12, 5, 6, 1, 2}, {13, 6, 5, 2, 3}, {14, 6, 7, 2, 3},
    {15, 7, 6, 3, 4}, {16, 7, 8, 3, 4}, {17, 8, 7, 4, 1}, {18, 8, 5, 4, 1},
};

// The sixteen equal acute angles: at each crossing the two vertically opposite
// angles, so each of the eight triangles gets one sector of each colour
// (vertex, first ray through, second ray through, fill).
constexpr float acute_angles[16][4] = {
    {11, 5, 2, 7}, {11, 8, 1, 7}, {13, 5, 2, 7}, {13, 6, 3, 7},
    {15, 6, 3, 7}, {15, 7, 4, 7}, {17, 8, 1, 7}, {17, 7, 4, 7},
    {12, 1, 5, 5}, {12, 2, 6, 5}, {14, 2, 6, 5}, {14, 3, 7, 5},
    {16, 3, 7, 5}, {16, 4, 8, 5}, {18, 4, 8, 5}, {18, 1, 5, 5},
};

// The box the animation erases between two pictures: the hidden grid with
// 20 px more above and below, so the turned sheet's corners stay inside it.
void erase_figure_box() { RT_LINE(t0001, A1 - 20, false, GY1, XI1 + 20, 15, 2, 15); }

// The hidden 10 x 10 grid of 60 px cells and the first sheet: corners 1 to 4
// (top left, bottom left, bottom right, top right) and the turning corner 5
// one cell left of its left edge, at mid-height.
void SET_ORIGAMI_GRID() {
    hidden_grid(680, 50, 10, 10, 60);
    GY5(2) = 1;
    t0014(2) = 2;
    GY5(1) = GY5(2);
    t0014(1) = t0014(2) + 6;
    GY5(3) = GY5(2) + 6;
    t0014(3) = t0014(2);
    GY5(4) = GY5(2) + 6;
    t0014(4) = t0014(2) + 6;
    GY5(5) = GY5(2) - 1;
    t0014(5) = t0014(2) + 3;
    map_grid_points(1, 5);
}

// The second sheet turned by AX degrees about corner 5, the crossings of the
// edges, and the three filled shapes: first sheet, second sheet, and their
// overlap on top.
void DRAW_TWO_SHEETS() {
    lay_off_point(6, 5, 6, AX - 90);
    lay_off_point(7, 6, 6, AX);
    lay_off_point(8, 5, 6, AX);
    for (const auto& c : sheet_crossings) crossing_point(c[0], c[1], c[2], c[3], c[4]);
    closed_path({1, 2, 3, 4}, 0, 11);
    closed_path({5, 6, 7, 8}, 0, 13);
    closed_path({11, 12, 13, 14, 15, 16, 17, 18}, 0, 9);
}

// The small square of the right angle at vertex v between the rays through
// points p and r.
void right_angle(float v, float p, float r) {
    right_angle_mark(v, p, r, {.size = 20, .colour = 5, .side = -1});
}

}  // namespace

void FOLDED_PAPER_PAGE() {
    begin_page(40, 30, 5);
    text_at(40, 30, 7, "P129 ひろげよう"_sj);
    text_at(40, 80, 0, "2枚の折り紙が重なっていない部分"_sj);
    text_at(40, 130, 0, "にできる三角形の関係は？"_sj);

    // The turned sheet's corners are needed before it is shown.
    AX = 40;
    SET_ORIGAMI_GRID();
    DRAW_TWO_SHEETS();
    erase_figure_box();

    closed_path({1, 2, 3, 4}, 0, 11);
    next_step();
    closed_path({5, 6, 7, 8}, 0, 13);
    next_step();
    DRAW_TWO_SHEETS();
    next_step();

    // The learner turns the sheet 3 degrees per key, from 30 to 60 degrees and
    // round again, until "1". Each picture is drawn afresh over the erased box.
    AX = 30;
    for (;;) {
        erase_figure_box();
        DRAW_TWO_SHEETS();
        KKAI = "１で次のステップ。他のキーで動かす。"_sj;
        SHOW_MESSAGE_WAIT();
        if (GGY == "1") break;
        AX = AX + 3;
        if (AX > 60) AX = 30;
    }

    erase_figure_box();
    AX = 40;
    SET_ORIGAMI_GRID();
    DRAW_TWO_SHEETS();
    next_step();

    text_at(72, 190, 5, "直角三角形"_sj);
    next_step();
    // Each corner's square between the rays to the next and the previous
    // corner of its sheet.
    for (float k = 1; k <= 4; ++k) {
        right_angle(k, k == 4 ? 1 : k + 1, k == 1 ? 4 : k - 1);
        right_angle(4 + k, k == 4 ? 5 : 4 + k + 1, k == 1 ? 8 : 4 + k - 1);
    }
    next_step();

    text_at(72, 250, 5, "すべての三角形が相似"_sj);
    next_step();
    text_at(72, 310, 0, "相似条件は？"_sj);
    next_step();

    text_at(72, 370, 5, "2組の角がそれぞれ等しい"_sj);
    for (const auto& a : acute_angles) {
        angle_sector(a[0], a[1], a[2],
                     {.arcs = 0,
                      .radius = 40,
                      .border = 0,
                      .fill = a[3],
                      .side = 1,
                      .label_colour = 3,
                      .label = Text()});
    }
    next_step();

    text_at(72, 430, 0, "直角三角形でないときも"_sj);
    text_at(72, 480, 3, "∠A=∠C"_sj);
    text_same_line(0, "ならば"_sj);
    text_same_line(3, "△AOD∽△COB"_sj);
    text_at(72, 540, 0, "といえるだろうか？"_sj);
    letter_at(1, -14, -50, 3, "A"_sj);
    letter_at(11, -41, -27, 3, "D"_sj);  // clear of the arc of the angle at D
    letter_at(18, -14, -51, 3, "O"_sj);  // clear of the arc of the angle at O
    letter_at(8, -14, -50, 3, "C"_sj);
    letter_at(17, 10, -50, 3, "B"_sj);
}

}  // namespace lesson::similarity_conditions

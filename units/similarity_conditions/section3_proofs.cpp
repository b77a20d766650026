// The two proofs about segments AB and DC crossing at O: with ∠A=∠C the
// triangles AOD and COB are similar by two angles (page ②), and with
// AO = 2CO, DO = 2BO by two ratios and the included angle (page ④). Both
// draw the same crossed triangles, page ④ 50 px lower, and reveal the blanks
// of their proofs one per key.
#include "pages.h"
#include "proof_figures.h"
#include "unit_state.h"

namespace lesson::similarity_conditions {

namespace {

// The answer boxes of both pages: border 4 on fill 13, 48 px high.
AnswerBoxLook proof_box(float text_colour, float width) { return {text_colour, 4, 13, width, 48}; }

// Box k at the pen of the flow, showing `mark` in colour 3 (the blanks of a
// proof) or in colour 5 (the questions at the top of page ②).
void blank_box(int k, float text_colour, float width, const Text& mark) {
    put_answer_box(k, proof_box(text_colour, width), mark);
}

void answer_box(int k, float width, const Text& answer) { reveal_answer_box(k, proof_box(5, width), answer); }

// The crossed triangles AOD (filled 11) and COB (filled 13) with their
// letters. O is placed on a hidden grid whose top is `grid_top`; A, B, C and
// D are laid off from O: A and B on one line (150 and -30 degrees), D and C
// on another (200 and 20 degrees), OA:OC = OD:OB = 3:2. The letter A stands
// `a_drop` px lower where the page's heading reaches over it.
void draw_crossed_triangles(float grid_top, float a_drop) {
    hidden_grid(720, grid_top, 10, 6, 50);
    GY5(0) = 6;
    t0014(0) = 3;
    map_grid_points(0, 0);
    lay_off_point(1, 0, 5, 150);
    lay_off_point(4, 0, 6, 200);
    lay_off_point(3, 0, 10.0f / 3.0f, 20);
    lay_off_point(2, 0, 4, -30);
    closed_path({1, 4, 0}, 0, 11);
    closed_path({3, 2, 0}, 0, 13);
    letter_at(1, -14, -50 + a_drop, 0, "A"_sj);
    letter_at(4, -8, 5, 0, "D"_sj);
    letter_at(0, -14, -51, 0, "O"_sj);  // 1 px up, clear of the side OA and the arc at O
    letter_at(3, -14, -50, 0, "C"_sj);
    letter_at(2, -30, 5, 0, "B"_sj);
}

// A filled sector of radius `radius` at vertex v between the rays through p
// and r, bordered in 0.
void filled_angle(float v, float p, float r, float radius, float fill) {
    angle_sector(v, p, r,
                 {.arcs = 0,
                  .radius = radius,
                  .border = 0,
                  .fill = fill,
                  .side = 1,
                  .label_colour = 3,
                  .label = Text()});
}

// The dotted overlay of the segment from point p to point r with its ratio
// label beside the middle, on the side `side` selects, moved (dx, dy) px.
void ratio_mark(float p, float r, float colour, float side, const Text& label, float dx, float dy) {
    length_arc(p, r, label,
               {.side = side,
                .dot_step = 1,
                .height = 0,
                .part = 0,
                .dot_colour = colour,
                .label_colour = colour,
                .label_dx = dx,
                .label_dy = dy});
}

}  // namespace

void PROOF_AOD_COB() {
    begin_page(40, 30, 5);
    text_at(40, 30, 3, "∠A=∠C"_sj);
    text_same_line(0, " ならば "_sj);
    text_same_line(3, "△AOD∽△COB"_sj);
    draw_crossed_triangles(50, 0);

    // Hypothesis, conclusion and condition, each asked in a box.
    text_at(40, 85, 0, "仮定…"_sj);
    pen_same_line(10);
    blank_box(1, 5, 160, "ア"_sj);
    text_same_line_gap(10, 0, "結論…"_sj);
    pen_same_line(10);
    blank_box(2, 5, 272, "イ"_sj);
    text_at(40, 145, 0, "相似条件…"_sj);
    pen_same_line(10);
    blank_box(3, 5, 416, "ウ"_sj);
    next_step();

    answer_box(1, 160, "∠A=∠C"_sj);
    filled_angle(1, 4, 0, 40, 3);
    filled_angle(3, 0, 2, 40, 3);
    next_step();
    answer_box(2, 272, "△AOD∽△COB"_sj);
    next_step();
    filled_angle(0, 1, 4, 60, 7);
    filled_angle(0, 2, 3, 60, 7);
    next_step();
    answer_box(3, 416, "2組の角がそれぞれ等しい"_sj);
    next_step();

    // The written proof; its blanks take over the box positions 1 to 3.
    text_at(72, 195, 3, "<証明>"_sj);
    text_at(72, 245, 0, "△AODと△COBで、"_sj);
    text_at(72, 300, 0, "仮定より、"_sj);
    text_same_line(0, "∠A="_sj);
    pen_same_line(10);
    blank_box(1, 3, 96, "ア"_sj);
    text_same_line_gap(4, 3, "…①"_sj);
    text_at(72, 355, 0, "対頂角は等しいから"_sj);
    text_at(184, 410, 0, "∠AOD="_sj);
    pen_same_line(10);
    blank_box(2, 3, 128, "イ"_sj);
    text_same_line_gap(4, 3, "…②"_sj);
    text_at(72, 465, 0, "①②から、"_sj);
    pen_at(82, 520);
    blank_box(3, 3, 160, "ウ"_sj);
    text_same_line_gap(20, 0, "がそれぞれ等しいので、"_sj);
    text_at(72, 575, 0, "△AOD∽△COB"_sj);
    next_step();

    answer_box(1, 96, "∠C"_sj);
    next_step();
    answer_box(2, 128, "∠COB"_sj);
    next_step();
    answer_box(3, 160, "2組の角"_sj);
}

void EXAMPLE_PROOF_RATIO() {
    begin_page(40, 30, 5);
    text_at(40, 30, 3, "AO=2CO,DO=2BO"_sj);
    text_same_line(0, " ならば "_sj);
    text_same_line(3, "△AOD∽△COB"_sj);
    draw_crossed_triangles(100, 1);  // A 1 px down, clear of the heading

    // The question: its box is empty until the condition is found.
    text_at(40, 90, 0, "相似条件…"_sj);
    pen_same_line(10);
    blank_box(1, 5, 416, Text());
    text_at(400, 145, 0, "がそれぞれ等しい"_sj);
    next_step();

    // Each ratio a few px further out from its segment, clear of the
    // outline of the face beside it.
    ratio_mark(1, 0, 3, -1, "②"_sj, 5, -8);
    ratio_mark(0, 3, 3, -1, "①"_sj, -2, -8);
    next_step();
    ratio_mark(4, 0, 7, 1, "②"_sj, 4, 8);
    ratio_mark(0, 2, 7, 1, "①"_sj, -4, 7);
    next_step();
    filled_angle(0, 1, 4, 60, 7);
    filled_angle(0, 2, 3, 60, 7);
    next_step();
    answer_box(1, 416, "2組の辺の比とその間の角"_sj);
    next_step();

    // The proof, with five blanks; the question's box keeps its answer.
    text_at(40, 145, 3, "<証明>"_sj);
    text_at(40, 195, 0, "△AODと△COBで、"_sj);
    text_at(40, 250, 0, "仮定より、"_sj);
    ratio_terms_x = YI1;
    text_same_line(0, "AO:CO="_sj);
    pen_same_line(10);
    blank_box(1, 3, 108, "ア"_sj);
    text_at(ratio_terms_x, 305, 0, "DO:BO="_sj);
    pen_same_line(10);
    blank_box(2, 3, 108, "イ"_sj);
    text_at(40, 360, 0, "したがって、"_sj);
    text_same_line(0, "AO:CO="_sj);
    pen_same_line(10);
    blank_box(3, 3, 162, "ウ"_sj);
    text_same_line_gap(4, 3, "…①"_sj);
    text_at(40, 415, 0, "対頂角は等しいから"_sj);
    text_same_line_gap(30, 0, "∠AOD="_sj);
    pen_same_line(10);
    blank_box(4, 3, 128, "エ"_sj);
    text_same_line_gap(4, 3, "…②"_sj);
    closing_column_x = YI1 + 40;
    text_at(40, 470, 0, "①,②から、"_sj);
    pen_same_line();
    blank_box(5, 3, 416, "オ"_sj);
    text_at(40, 525, 0, "がそれぞれ等しいので、"_sj);
    text_at(40, 580, 0, "△AOD∽△COB"_sj);
    next_step();

    answer_box(1, 108, "2:1"_sj);
    next_step();
    answer_box(2, 108, "2:1"_sj);
    next_step();
    answer_box(3, 162, "DO:BO"_sj);
    next_step();
    answer_box(4, 128, "∠COB"_sj);
    next_step();
    answer_box(5, 416, "2組の辺の比とその間の角"_sj);
    next_step();

    // What the similarity gives: AD is twice CB.
    text_at(closing_column_x, 415, 7, "P130 問1 をやろう。"_sj);
    next_step();
    text_at(closing_column_x, 465, 3, "相似比は2:1 だから"_sj);
    next_step();
    text_at(closing_column_x, 515, 3, "AD:CB=2:1"_sj);
    next_step();
    text_at(closing_column_x, 565, 3, "よって、AD=2CB "_sj);
    next_step();
    text_at(closing_column_x, 615, 5, "2倍になる。"_sj);
}

}  // namespace lesson::similarity_conditions

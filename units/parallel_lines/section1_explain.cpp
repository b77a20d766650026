// The explanation and the theorem of lesson 1: the statement shown on the
// base figure, then again with P and Q beyond A, where the equal angles are
// vertical angles and the triangle APQ stands upside down above A.
#include "pages.h"
#include "triangle_ratio.h"

namespace lesson::parallel_lines {

using namespace lesson1;

namespace {

// The explanation's figures, in their own frame of 35-px cells: the sides
// BC, CA, BA and how far along BA and CA (from B and C) P and Q lie.
void explanation_figure(float side_bc, float side_ca, float side_ba, float along) {
    squared_paper(840, 50, 35, 11, 16, 15);
    C = side_bc;
    ZX1 = side_ca;
    ZY2 = side_ba;
    place_triangle(2, 1);
    T(6) = along * ZY2;
    T(9) = along * ZX1;
    set_along(4, 2, T(6), JYOU_COS, TANI_SIN);
    set_along(5, 3, T(9), AINP_COS, XW_SIN);
    for (GX2 = 1; GX2 <= 5; GX2 = GX2 + 1) map_grid_points({static_cast<int>(GX2)});
}

// Erases the frame laid last, widened by `above` px over and `below` px under it.
void erase_frame(float above, float below) {
    erase_box(t0001, A1 - above, GY1 - t0001, XI1 - A1 + above + below);
}

}  // namespace

void DRAW_PQ_ON_SIDES() {
    explanation_figure(8, 15, 14, 0.3f);
    closed_path({1, 2, 3}, 0);
    segment(4, 5, 0);
    letter_at(1, -14, -50, 0, "A");
    letter_at(4, -30, -25, 0, "P");
    letter_at(5, 7, -25, 0, "Q");  // 3 px right, clear of the side AC
    letter_at(2, -40, -25, 0, "B");
    letter_at(3, 10, -25, 0, "C");
}

void DRAW_PQ_BEYOND_A() {
    explanation_figure(8, 11, 10, 1.5f);
    SO = 4;
    closed_path({2, 3, 5, 4}, 0);
    // The braces of AB and AC, drawn last on the explanation, set out from
    // A, B and C: A stands 18 px left and 12 up, over the brace of AB and
    // clear of the side AB and of the touching dots where that brace sets
    // out; B 9 px left and 4 down, C 6 px right and 1 down, clear of the
    // touching dots at the ends of the braces that meet at them.
    letter_at(1, -53, -28, 0, "A");
    letter_at(2, -39, -21, 0, "B");
    letter_at(3, 10, -24, 0, "C");
    letter_at(4, 10, -25, 0, "P");
    letter_at(5, -30, -25, 0, "Q");
}

void TRIANGLE_RATIO_EXPLAIN() {
    erase_page();
    II_PAGE = 40;
    B1 = II_PAGE + 32;
    B2 = 30;
    RT_SET_LINE_WIDTH(5);
    text_at(B1, B2, 7, "<自分のことばで説明しよう>"_sj);
    text_at(II_PAGE, 90, 3, "PQ∥BC"_sj);
    text_same_line(0, " ならば "_sj);
    text_same_line(5, "AP:AB=AQ:AC=PQ:BC"_sj);
    squared_paper(840, 90, 28, 14, 16, 15);
    DRAW_TRIANGLE_PQ();
    next_step();

    erase_frame(0, 0);
    DRAW_PQ_ON_SIDES();
    next_step();
    // The letter A of the figure on the sides reaches over the frame's top.
    erase_frame(50, 0);
    DRAW_PQ_BEYOND_A();
    next_step();
    // 50 px more above and below: the letters P and Q of the figure beyond A
    // reach over the frame's top.
    erase_frame(50, 50);
    DRAW_PQ_ON_SIDES();
    next_step();

    // Case 1: P and Q on the sides, the angle at A common.
    text_at(II_PAGE, 150, 7, "①"_sj);
    text_same_line(0, "PQ∥BC だから "_sj);
    mark_pq_and_bc(3);
    next_step();
    // With P and Q on the sides, ∠APQ at P and ∠ABC at B stand alike on AB:
    // corresponding angles (case ② keeps its alternate angles).
    text_same_line(0, "同位角は等しいので"_sj);
    angle_arc(2, 1, 3, 3, 3, 50, 1, -1);
    next_step();
    text_at(B1, 200, 3, "∠P=∠ABC   "_sj);
    angle_arc(4, 5, 1, 3, 3, 50, 1, 1, 1);
    next_step();
    text_same_line(3, "∠Aは共通"_sj);
    angle_arc(1, 2, 3, 3, 3, 60, 2, 1);
    next_step();
    text_at(B1, 250, 0, "2組の角がそれぞれ等しいので "_sj);
    text_same_line(3, "△APQ∽△ABC"_sj);
    next_step();
    text_at(B1, 300, 0, "相似な図形の対応する辺の比は等しいから"_sj);
    text_at(B1, 350, 5, "AP:AB=AQ:AC=PQ:BC"_sj);
    next_step();

    // Case 2: P and Q beyond A, the angles at A vertical angles; the letter A
    // of the figure on the sides goes with it.
    erase_frame(50, 0);
    DRAW_PQ_BEYOND_A();
    next_step();
    text_at(II_PAGE, 410, 7, "②"_sj);
    text_same_line(0, "PQ∥BC だから "_sj);
    mark_pq_and_bc(3);
    next_step();
    text_same_line(0, "錯角は等しいので"_sj);
    angle_arc(2, 1, 3, 3, 3, 50, 1, -1);
    next_step();
    text_same_line(3, "∠P=∠B   "_sj);
    angle_arc(4, 5, 1, 3, 3, 50, 1, 1, 1);
    next_step();
    text_at(B1, 460, 0, "対頂角は等しいので "_sj);
    angle_arc(1, 2, 3, 3, 3, 50, 2, 1);
    next_step();
    text_same_line(3, "∠PAQ=∠BAC"_sj);
    angle_arc(1, 4, 5, 3, 3, 50, 2, 1);
    next_step();
    text_at(B1, 510, 0, "2組の角がそれぞれ等しいので "_sj);
    text_same_line(3, "△APQ∽△ABC"_sj);
    next_step();
    text_at(B1, 560, 0, "相似な図形の対応する辺の比は等しいから"_sj);
    text_at(B1, 610, 5, "AP:AB=AQ:AC=PQ:BC"_sj);
    next_step();
    // BC's "△" 19 px up, clear of the number field the bar shows under the
    // page; with P and Q beyond A the "○" of AP 5 px right, of AQ 5 px left
    // and 1 down, clear of the sides they stand beside and of the touching
    // dots of AB's and AC's braces, and of PQ 6 px up, clear of PQ.
    MARK_SIDE_PARTS({.ap = {5, 0}, .aq = {-5, 1}, .pq = {0, -6}, .bc = {0, -19}});
    next_step();
}

void DRAW_PQ_BEYOND_A_MARKED() {
    C = 8;
    ZX1 = 11;
    ZY2 = 10;
    place_triangle(2, 2);
    T(6) = 1.5f * ZY2;
    T(9) = 1.5f * ZX1;
    set_along(4, 2, T(6), JYOU_COS, TANI_SIN);
    set_along(5, 3, T(9), AINP_COS, XW_SIN);
    // F on BC beyond C with CF = PQ: PQCF is a parallelogram, PF parallel to AC.
    set_grid_point(6, GY5(3) - (GY5(5) - GY5(4)), t0014(2));
    for (GX2 = 1; GX2 <= 6; GX2 = GX2 + 1) map_grid_points({static_cast<int>(GX2)});
    ENZAN = 2;
    B = 3;
    N4 = 5;
    SO = 4;
    closed_path({ENZAN, B, N4, SO}, 0);
    // A 22 px left and 11 up, clear of the side PB and over the brace of AB,
    // clear of the touching dots where it sets out from A; C 5 px right and
    // down, clear of the touching dots at the ends of the braces of AC and BC.
    letter_at(1, -57, -27, 0, "A");
    letter_at(2, -30, 10, 0, "B");
    letter_at(3, -9, 15, 0, "C");
    letter_at(4, 10, -50, 0, "P");
    letter_at(5, -30, -50, 0, "Q");
    mark_pq_and_bc(3);
}

namespace {

// Two chevrons on P->F, past the point dividing it 2:3 from P.
void mark_pf() {
    parallel_marks(4, 6, {.count = 2, .from_a = 2, .to_b = 3, .size = 16, .colour = 3});
}

// A brace of the last figure: ends, label, colour, side, dot step, height,
// and how far its label moves off its place (right, down).
void theorem_brace(float from, float to, const Text& label, float colour, float side,
                   float step, float height, Spot shift = {0, 0}) {
    XT = from;
    SOSU = to;
    LengthArcLook look = arc_look(colour, colour, side, step, height);
    look.label_dx = shift.x;
    if (shift.y != 0) look.label_dy = shift.y;
    length_arc(XT, SOSU, label, look);
}

// "① " or "② ", the premise and the ratios on the line below at x 104.
void theorem_statement(float y, const Text& number, const Text& ratios) {
    text_at(B1, y, 0, number);
    text_same_line(3, "PQ∥BC"_sj);
    text_same_line(0, "　ならば "_sj);
    text_at(B1 + 64, y + 60, 5, ratios);
}

}  // namespace

void TRIANGLE_RATIO_THEOREM() {
    erase_page();
    B1 = 40;
    B2 = 30;
    RT_SET_LINE_WIDTH(5);
    squared_paper(680, 150, 28, 14, 16, 15);
    DRAW_TRIANGLE_PQ();
    mark_pq_and_bc(3);
    text_at(B1, B2, 3, "<平行線と線分の比>"_sj);
    text_at(B1, 90, 0, "△ABCの辺AB,AC上の点を"_sj);
    text_at(B1, 140, 0, "それぞれP,Qとするとき"_sj);
    next_step();

    theorem_statement(200, "① "_sj, "AP:AB=AQ:AC=PQ:BC"_sj);
    MARK_SIDE_PARTS(base_figure_part_shifts);
    next_step();

    theorem_statement(320, "② "_sj, "AP:PB=AQ:QC"_sj);
    erase_box(680, 150, 1760, 1800);
    DRAW_TRIANGLE_PQ();
    mark_pq_and_bc(3);
    MARK_SIDE_PARTS_F();
    next_step();

    // Both statements hold with P and Q beyond A.
    erase_box(680, 0, 1760, 1800);
    squared_paper(680, 50, 28, 15, 19, 15);
    DRAW_PQ_BEYOND_A_MARKED();
    next_step();
    angle_arc(2, 1, 3, 3, 3, 50, 1, -1);
    next_step();
    angle_arc(4, 5, 1, 3, 3, 50, 1, 1, 1);
    next_step();
    angle_arc(1, 2, 3, 3, 3, 50, 2, 1);
    next_step();
    angle_arc(1, 4, 5, 3, 3, 50, 2, 1);
    next_step();
    // With P and Q beyond A the "○" of AP 5 px right and 2 down, of AQ 4 px
    // left and 1 down, clear of the sides they stand beside and of the
    // touching dots of AB's and AC's braces; PQ's stands 55 px right and 8
    // up, between PQ's chevron and the name P, a character's room from the
    // names P and Q; BC's "△" 4 px down, clear of the touching dots of its
    // brace.
    MARK_SIDE_PARTS({.ap = {5, 2}, .aq = {-4, 1}, .pq = {55, -8}, .bc = {0, 4}});
    next_step();

    erase_box(680, 50, 1100 - 680, 632 - 50);
    squared_paper(680, 50, 28, 15, 19, 15);
    DRAW_PQ_BEYOND_A_MARKED();
    next_step();
    segment(3, 6, 0);
    segment(4, 6, 0);
    letter_at(6, -15, 10, 3, "F");
    mark_pf();
    parallel_marks(5, 3, {.count = 2, .from_a = 1, .to_b = 1, .size = 16, .colour = 3});
    next_step();
    closed_path({1, 4, 5}, 0, 13);
    RT_SET_LINE_WIDTH(8);
    closed_path({4, 2, 6}, 9);
    RT_SET_LINE_WIDTH(5);
    mark_pq_and_bc(3);
    mark_pf();
    next_step();
    angle_arc(4, 5, 2, 7, 7, 50, 1, 1);
    next_step();
    angle_arc(2, 3, 1, 3, 7, 50, 1, 1);
    next_step();
    angle_arc(5, 1, 4, 3, 7, 50, 2, 1);
    angle_arc(3, 1, 2, 3, 7, 50, 2, 1);
    next_step();
    angle_arc(6, 4, 2, 3, 7, 50, 2, 1);
    next_step();
    // PA's "○" 1 px left and PB's "△" 8 px left and 1 up, clear of the
    // thick side PB.
    theorem_brace(4, 1, "○"_sj, 5, -1, 10, 20, {-1, 0});
    theorem_brace(4, 2, "△"_sj, 5, 1, 1, 0, {-8, -1});
    next_step();
    theorem_brace(5, 1, "●"_sj, 3, 1, 10, 20);
    theorem_brace(4, 6, "▲"_sj, 3, 1, 1, 0);
    next_step();
    // QC's "▲" 3 px left and 2 down, clear of the chevrons of PF.
    theorem_brace(5, 3, "▲"_sj, 3, 1, 1, 0, {-3, 2});
    next_step();
    text_at(B1, 600, 7, "教科書P135 問3 をやろう。"_sj);
}

}  // namespace lesson::parallel_lines

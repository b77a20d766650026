// The two random drills of lesson 1: a triangle cut by PQ parallel to BC in
// a random ratio AP:PB, three lengths given and a fourth asked, the labels
// taken in a fixed cycle of variants.
#include "pages.h"
#include "triangle_ratio.h"
#include "units/page_shapes/ratio_drill.h"

namespace lesson::parallel_lines {

using namespace lesson1;

namespace {

// Which of the two drills runs: their arcs, colours and cycles differ.
bool sim_2_page = false;

// One arc of a variant: its ends and its label (the length's text and "cm",
// or "xcm" for the length asked).
void set_arcs(float a1, float a2, const Text& l1, float b1, float b2, const Text& l2, float c1,
              float c2, const Text& l3, float d1, float d2, const Text& l4, float asked) {
    TKAI2_PAGE = a1;
    SOSU1 = a2;
    YY = l1;
    HOUKOU_PAGE = b1;
    CCC5 = b2;
    T_TEXT = l2;
    N2 = c1;
    B_PAGE = c2;
    U = l3;
    N3_PAGE = d1;
    AA = d2;
    V = l4;
    ZX(12) = ZX(asked);
}

// The label of the given length T(k): its text and "cm".
Text cm(int k) { return ZX(k) + "cm"; }
const Text& x_cm() { return "xcm"_sj; }

// Point numbers of the segments the arcs lie over.
enum : int { A_ = 1, B_ = 2, C_ = 3, P_ = 4, Q_ = 5 };

// The twelve labellings of the introduction: AP and AB, AQ and AC or PQ and
// BC given, and a second pair of which one length is asked.
void intro_1() { set_arcs(A_, P_, cm(4), A_, B_, cm(5), Q_, A_, x_cm(), C_, A_, cm(8), 7); }
void intro_2() { set_arcs(A_, P_, cm(4), A_, B_, cm(5), Q_, A_, cm(7), C_, A_, x_cm(), 8); }
void intro_3() { set_arcs(A_, P_, cm(4), A_, B_, cm(5), P_, Q_, x_cm(), B_, C_, cm(11), 10); }
void intro_4() { set_arcs(A_, P_, cm(4), A_, B_, cm(5), P_, Q_, cm(10), B_, C_, x_cm(), 11); }
void intro_5() { set_arcs(Q_, A_, cm(7), C_, A_, cm(8), A_, P_, x_cm(), A_, B_, cm(5), 4); }
void intro_6() { set_arcs(Q_, A_, cm(7), C_, A_, cm(8), A_, P_, cm(4), A_, B_, x_cm(), 5); }
void intro_7() { set_arcs(Q_, A_, cm(7), C_, A_, cm(8), P_, Q_, x_cm(), B_, C_, cm(11), 10); }
void intro_8() { set_arcs(Q_, A_, cm(7), C_, A_, cm(8), P_, Q_, cm(10), B_, C_, x_cm(), 11); }
void intro_9() { set_arcs(P_, Q_, cm(10), B_, C_, cm(11), A_, P_, x_cm(), A_, B_, cm(5), 4); }
void intro_10() { set_arcs(P_, Q_, cm(10), B_, C_, cm(11), A_, P_, cm(4), A_, B_, x_cm(), 5); }
void intro_11() { set_arcs(P_, Q_, cm(10), B_, C_, cm(11), Q_, A_, x_cm(), C_, A_, cm(8), 7); }
void intro_12() { set_arcs(P_, Q_, cm(10), B_, C_, cm(11), Q_, A_, cm(7), C_, A_, x_cm(), 8); }

// The four labellings of the second drill: the parts of AB and of AC.
void sim_1() { set_arcs(A_, P_, cm(4), P_, B_, cm(6), Q_, A_, x_cm(), C_, Q_, cm(9), 7); }
void sim_2() { set_arcs(A_, P_, cm(4), P_, B_, cm(6), Q_, A_, cm(7), C_, Q_, x_cm(), 9); }
void sim_3() { set_arcs(Q_, A_, cm(7), C_, Q_, cm(9), A_, P_, x_cm(), P_, B_, cm(6), 4); }
void sim_4() { set_arcs(Q_, A_, cm(7), C_, Q_, cm(9), A_, P_, cm(4), P_, B_, x_cm(), 6); }

}  // namespace

void SET_TRIANGLE_RATIO_INTRO_LABELS() {
    RT_CALL_BY_INDEX(TKAI1, {intro_1, intro_2, intro_3, intro_4, intro_5, intro_6, intro_7,
                             intro_8, intro_9, intro_10, intro_11, intro_12});
}

void SET_TRIANGLE_RATIO_SIM_2_LABELS() {
    RT_CALL_BY_INDEX(TKAI1, {sim_1, sim_2, sim_3, sim_4});
}

namespace {

void one_ratio_example() {
    // From just below the heading, so that it takes the top of the last
    // example's "A" too (with AP:PB = 1:1 the apex's letter rises above y = 90).
    erase_box(0, 80, 1760, 1810);
    // AP:PB is 1:1, 2:1 or 1:2; the triangle is chosen so that every part
    // is a whole number of centimetres.
    ratio_drill_triangle();
    T(10) = DIV(C * T(1), T(3));
    T(11) = C;
    NUMBERS_TO_TEXT();

    squared_paper(B1 + 240, 90, 28, 18, 16, 15);
    place_triangle(2, 2);
    set_along(4, 2, T(6), JYOU_COS, TANI_SIN);
    set_along(5, 3, T(9), AINP_COS, XW_SIN);
    map_grid_points(1, 5);
    polygon_from_points(1, 3, {5, 0, 0, 30, "A"});
    RT_SET_LINE_WIDTH(5);
    segment(4, 5, 0);
    // Where AB runs flatter than 45 degrees it passes under P's name: the
    // name stands 5 px left and 6 up, clear of the side AB.
    const bool ab_flat = GY5(1) - GY5(2) > t0014(2) - t0014(1);
    letter_at(4, ab_flat ? -35 : -30, ab_flat ? -28 : -22, 0, "P");
    // AC runs through Q, under the top of its name where AC leans right
    // going up, under its foot where AC leans left: Q's name stands 7 px
    // right and down in the one case, 9 px right and 5 up in the other,
    // clear of the side AC and of PQ's end.
    const bool ac_leans_right = GY5(1) > GY5(3);
    letter_at(5, ac_leans_right ? 7 : 9, ac_leans_right ? -15 : -27, 0, "Q");
    mark_pq_and_bc(3);

    const float cycle = sim_2_page ? 5 : 13;
    if (TKAI1 == cycle) TKAI1 = 1;
    if (sim_2_page)
        SET_TRIANGLE_RATIO_SIM_2_LABELS();
    else
        SET_TRIANGLE_RATIO_INTRO_LABELS();

    // Arcs 1 and 3 are over the parts, 2 and 4 over the whole sides; on the
    // introduction the whole sides' arcs stand twice as high, outside.
    RT_SET_LINE_WIDTH(3);
    const float dot_step_long = 3;
    const float dot_step_short = sim_2_page ? 3 : 5;
    const float height_long = sim_2_page ? 20 : 40;
    // A few labels stand off the middle of their arcs, clear of what the
    // triangle puts beside them.
    const auto arc = [&](float from, float to, const Text& label, LengthArcLook look) {
        const auto over = [&](int a, int b) { return from == a && to == b; };
        // AP:PB = 2:1 puts AP's label beside AB's: AB's stands 2 px lower, clear of it.
        if (over(A_, B_) && !sim_2_page && T(1) > T(2)) look.label_dy = 2;
        // AP:PB = 1:1 puts P at AB's middle, level with AB's label: that
        // stands 10 px further left, a character's room from the name P.
        if (over(A_, B_) && !sim_2_page && T(1) == T(2)) look.label_dx = -10;
        // AP:PB = 1:2 makes PQ short: its label stands 35 px left and 5 down,
        // clear of the side AC.
        if (over(P_, Q_) && T(1) < T(2)) {
            look.label_dx = -35;
            look.label_dy = 5;
        }
        // Where AC leans left, Q is its middle: AC's label 15 px right, clear of the name Q.
        if (over(C_, A_) && !ac_leans_right) look.label_dx = 15;
        length_arc(from, to, label, look);
    };
    arc(TKAI2_PAGE, SOSU1, YY, arc_look(7, 7, 1, dot_step_short, 20));
    arc(HOUKOU_PAGE, CCC5, T_TEXT, arc_look(3, 3, 1, dot_step_long, height_long));
    arc(N2, B_PAGE, U, arc_look(7, 7, 1, dot_step_short, 20));
    arc(N3_PAGE, AA, V, arc_look(3, 3, 1, dot_step_long, height_long));
    if (sim_2_page) RT_SET_LINE_WIDTH(2);
    next_step();

    // Every example's answer stands on the same line under the heading.
    label_at(B1, B2 + 100, 5, "答 x="_sj + ZX(12));
    TKAI1 = TKAI1 + 1;
}

void ratio_drill(bool second_drill) {
    sim_2_page = second_drill;
    erase_page();
    B1 = 40;
    B2 = 30;
    text_at(B1, B2, 0, "問　PQ∥BCのとき、xの値を求めなさい。"_sj);
    TKAI1 = 1;
    worked_example_loop(one_ratio_example);

    B1 = 800;
    B2 = 100;
    text_at(B1, B2, second_drill ? 3 : 7, "なぜ？"_sj);
    next_step();
    text_new_line(60, 0, "比が等しいから"_sj);
    next_step();
    text_new_line_at(B1 + 40, 60, 5, "証明しよう！"_sj);
}

}  // namespace

void TRIANGLE_RATIO_INTRO() { ratio_drill(false); }

void TRIANGLE_RATIO_SIM_2() { ratio_drill(true); }

}  // namespace lesson::parallel_lines

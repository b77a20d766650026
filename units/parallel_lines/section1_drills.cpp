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

// The three triangles a drill draws: AP:PB = 1:1, 2:1 and 1:2.
enum Ratio { one_to_one, two_to_one, one_to_two };

Ratio drawn_ratio() { return T(1) == T(2) ? one_to_one : T(1) > T(2) ? two_to_one : one_to_two; }

// The pens of the names P and Q, from their points.
struct NamePens {
    Spot p, q;
};

// The arcs over AP, AQ and PQ end at P and Q, and near their ends their
// dots touch and run solid, through the names' places beside the points:
// each name stands where the arcs of its triangle leave it room, in every
// labelling.
const NamePens intro_names[] = {
    // 1:1: P 6 px left and 33 down, under the end of AP's arc, between AB
    // and AB's high arc; Q 9 px right and 5 up, clear of the side AC.
    {{-36, 11}, {9, -27}},
    // 2:1: P 5 px left and 6 up, clear of the flat side AB; Q 26 px left
    // and 28 up, in the corner of PQ and AC, where no arc runs.
    {{-35, -28}, {-26, -50}},
    // 1:2: P as with 2:1; Q 2 px left and 25 down, under its point, between
    // AC and AC's high arc, clear of the touching dots of AQ's arc.
    {{-35, -28}, {-2, 3}},
};
// On the second drill the arcs of AP and PB meet at P, those of AQ and QC
// at Q, and they run solid all along (see below): P stands further left, Q
// further right, clear of both arcs at its point.
const NamePens sim_2_names[] = {
    {{-36, -22}, {16, -35}},  // 1:1: P 6 px left; Q 16 px right and 13 up
    {{-44, -39}, {13, -9}},   // 2:1: P 14 px left and 17 up; Q 13 px right and 13 down
    {{-42, -32}, {15, -6}},   // 1:2: P 12 px left and 10 up; Q 15 px right and 16 down
};

// A label moved off the middle of its arc, right and down: the arc by its
// first and second point as the labelling draws it.
struct ArcLabelShift {
    Ratio ratio;
    float from, to;
    Spot shift;
};

const ArcLabelShift intro_shifts[] = {
    // P at AB's middle, level with AB's label: that stands 10 px further
    // left, a character's room from the name P.
    {one_to_one, A_, B_, {-10, 0}},
    // Q at AC's middle: AC's label 15 px right, clear of the name Q.
    {one_to_one, C_, A_, {15, 0}},
    // AP's label beside AB's: AB's stands 2 px lower, clear of it.
    {two_to_one, A_, B_, {0, 2}},
    // PQ is short: its label stands 35 px left and 5 down, clear of the side AC.
    {one_to_two, P_, Q_, {-35, 5}},
    // AQ is short and AC's high arc runs close over it: AQ's label stands
    // 10 px right and 2 up, clear of that arc's dots.
    {one_to_two, Q_, A_, {10, -2}},
};
// On the second drill every arc is 20 px high with a dot every 3 degrees:
// its dots touch and it shows solid, so it leaves no gap for its label. Each
// label stands a few px further out, clear of its arc by a stroke's room;
// over the slanting side AB of 2:1 and 1:2, 13 px higher.
const ArcLabelShift sim_2_shifts[] = {
    {one_to_one, A_, P_, {-4, -1}},   {one_to_one, P_, B_, {-5, 0}},
    {one_to_one, Q_, A_, {5, -9}},    {one_to_one, C_, Q_, {10, -5}},
    {two_to_one, P_, B_, {-3, -13}},  {two_to_one, C_, Q_, {3, 2}},
    {one_to_two, A_, P_, {-4, -13}},  {one_to_two, Q_, A_, {7, -5}},
};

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
    const Ratio ratio = drawn_ratio();

    squared_paper(B1 + 240, 90, 28, 18, 16, 15);
    place_triangle(2, 2);
    set_along(4, 2, T(6), JYOU_COS, TANI_SIN);
    set_along(5, 3, T(9), AINP_COS, XW_SIN);
    map_grid_points(1, 5);
    polygon_from_points(1, 3, {5, 0, 0, 30, "A"});
    RT_SET_LINE_WIDTH(5);
    segment(4, 5, 0);
    const NamePens& names = (sim_2_page ? sim_2_names : intro_names)[ratio];
    letter_at(4, names.p.x, names.p.y, 0, "P");
    letter_at(5, names.q.x, names.q.y, 0, "Q");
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
    const auto arc = [&](float from, float to, const Text& label, LengthArcLook look) {
        const auto moved = [&](const auto& shifts) {
            for (const ArcLabelShift& s : shifts)
                if (s.ratio == ratio && s.from == from && s.to == to) {
                    look.label_dx = s.shift.x;
                    look.label_dy = s.shift.y;
                }
        };
        if (sim_2_page)
            moved(sim_2_shifts);
        else
            moved(intro_shifts);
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

// ①,② of "5　練習問題": the worked answers of the two practice problems on the
// midpoint connector theorem: the segment joining the midpoints of a
// trapezoid's legs, and the rhombus of four midpoints.
#include <cmath>

#include "pages.h"
#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::midpoint_connector {

namespace {

// A box 48 px high with its text centred: placed with its top edge at y, or
// (on_line) about the text line that starts at y. The pen is left at its
// right edge and at y.
void text_box(bool on_line, const Text& text, float x, float y, float width, float border,
              float fill, float text_colour) {
    pen_at(x, y);
    A = text;
    TANI = width;
    X8 = 48;
    NO = border;
    TKAI2 = fill;
    YMOTO = text_colour;
    if (on_line)
        BOX_TEXT_ON_LINE();
    else
        BOX_TEXT();
}

// "練習問題" and the problem number in two boxes side by side.
void practice_heading(const Text& number) {
    text_box(false, "練習問題"_sj, 40, 30, 160, 3, 13, 5);
    text_box(false, number, 230, 30, 44, 4, 11, 5);
}

// A blank of the proof of problem 2, 10 px after the text before it; the pen
// where it was drawn is kept in GX3(k), GY3(k) for its answer.
void proof_blank(int k, bool on_line, const Text& mark, float width) {
    GX3(k) = YI1 + 10;
    GY3(k) = B2;
    text_box(on_line, mark, GX3(k), GY3(k), width, 3, 13, 5);
    YI1 = DSM1;
    B2 = DSM2;
}

// The answer of blank k in a line box at the blank's place.
void proof_answer(int k, const Text& answer, float width) {
    text_box(true, answer, GX3(k), GY3(k), width, 3, 13, 5);
}

}  // namespace

// ①: trapezoid ABCD with AD ∥ BC, AD = 4 cm, BC = 10 cm; EF through the
// midpoints of AB and DC is EG + GF = 2 + 5 = 7 cm.
void MIDPOINT_PRACTICE_1() {
    erase_page();
    RT_SET_LINE_WIDTH(5);
    practice_heading("1"_sj);
    GX3(0) = DSM1;  // the end of the heading, where the remark on G follows
    GY3(0) = DSM2;
    squared_paper(680, 100, 40, 11, 12, 15);
    set_point(2, 1, 1);                        // B
    set_point(1, GY5(2) + 4, t0014(2) + 10);   // A
    set_point(3, GY5(2) + 10, t0014(2));       // C
    set_point(4, GY5(3) - 2, t0014(1));        // D
    set_midpoint(5, 1, 2);                     // E
    set_midpoint(6, 2, 4);                     // G
    set_midpoint(7, 3, 4);                     // F
    map_grid_points(1, 7);

    // A 4 px left and 5 px up, clear of the touching dots where AD's arc leaves it.
    polygon_with_moved_labels(1, 4, {5, 0, 0, 10, "A"_sj}, {{1, -4, -5}});
    RT_SET_LINE_WIDTH(5);
    segment(5, 7, 0);
    point_name(5, -35, -24, 0, "E"_sj);  // up and left, clear of AB
    point_name(7, 10, -20, 0, "F"_sj);
    parallel_marks(1, 4, {.count = 1, .from_a = 1, .to_b = 1, .size = 25, .colour = 3});
    parallel_marks(2, 3, {.count = 1, .from_a = 1, .to_b = 1, .size = 25, .colour = 3});
    parallel_marks(5, 7, {.count = 1, .from_a = 1, .to_b = 1, .size = 25, .colour = 3});
    tick_marks(1, 5, {.count = 1, .spacing = 8, .shift = 0, .half_length = 16, .colour = 3});  // AE
    tick_marks(
        5, 2,
        {.count = 1, .shift = 0, .half_length = 16, .colour = 3});  // EB, one spacing farther out
    // "4cm" 1 px up, clear of its arc's touching dots under it.
    length_arc(1, 4, "4cm"_sj,
               {.side = -1, .dot_step = 5, .height = 30, .dot_colour = 3, .label_colour = 3, .label_dy = -1});
    length_arc(2, 3, "10cm"_sj,
               {.side = 1, .dot_step = 5, .height = 30, .dot_colour = 3, .label_colour = 3});
    next_step();

    text_at(GX3(0) + 30, GY3(0), 7, "BDとEFの交点をGとする。"_sj);
    segment(2, 4, 0);
    point_name(6, 0, 3, 0, "G"_sj);  // 3 px down, clear of EF
    next_step();

    text_at(40, 90, 0, "AD,EF,BCは平行で、AE=BE だから"_sj);
    text_at(40, 140, 0, "BG=DG,CF=DF"_sj);
    tick_marks(2, 6, {.count = 2, .spacing = 8, .shift = 0, .half_length = 16, .colour = 3});  // BG
    tick_marks(6, 4, {.count = 2, .spacing = 8, .shift = 0, .half_length = 16, .colour = 3});  // GD
    tick_marks(3, 7, {.count = 3, .spacing = 8, .shift = 0, .half_length = 16, .colour = 3});  // CF
    tick_marks(7, 4, {.count = 3, .spacing = 8, .shift = 0, .half_length = 16, .colour = 3});  // FD
    next_step();

    text_at(40, 230, 7, "EG=ﾀ1/2ﾀAD"_sj);
    text_same_line(0, " だから "_sj);
    text_same_line(3, "EG="_sj);
    text_same_line(0, "ﾀ1/2ﾀ*4="_sj);
    text_same_line(3, "2"_sj);
    next_step();
    text_at(40, 320, 7, "GF=ﾀ1/2ﾀBC"_sj);
    text_same_line(0, " だから "_sj);
    text_same_line(3, "GF="_sj);
    text_same_line(0, "ﾀ1/2ﾀ*10="_sj);
    text_same_line(3, "5"_sj);
    next_step();
    text_at(40, 410, 0, "EF=EG+GF だから"_sj);
    text_at(40, 470, 0, "EF=2+5="_sj);
    text_same_line(3, "7"_sj);
    text_same_line_gap(72, 5, "答 7cm"_sj);
}

// ②: ABCD with AB = CD; the midpoints P, Q, R, S of AD, BC, BD and AC form
// a rhombus. The proof's four blanks are filled one per key.
void MIDPOINT_PRACTICE_2() {
    erase_page();
    RT_SET_LINE_WIDTH(5);
    practice_heading("2"_sj);
    squared_paper(760, 50, 40, 11, 12, 15);
    set_point(2, 0, 0);                         // B
    set_point(1, GY5(2) + 1, t0014(2) + 11);    // A
    set_point(3, GY5(2) + 11, t0014(2));        // C
    set_point(6, GY5(2) + 5.5f, t0014(2));      // Q, the midpoint of BC
    map_grid_points({1, 2, 3, 6});
    // D at 110° from C, as far from C as A is from B: CD = AB in px. The
    // length and the direction are held in ENZAN and B, free between marks.
    ENZAN = SQR((GY5(1) - GY5(2)) * (GY5(1) - GY5(2)) + (t0014(1) - t0014(2)) * (t0014(1) - t0014(2)));
    B = 110 * TAKASA / 180;
    set_point(4, GY5(3) + ENZAN * std::cos(B), t0014(3) - ENZAN * std::sin(B));
    set_midpoint(5, 1, 4);  // P
    set_midpoint(7, 2, 4);  // R
    set_midpoint(8, 1, 3);  // S

    polygon_with_moved_labels(1, 4, {5, 0, 0, 4, "A"_sj},
                              {{3, 1, 1},     // C clear of AC
                               {4, 5, -3}});  // D clear of CD and DB
    RT_SET_LINE_WIDTH(5);
    open_path({5, 7, 6, 8, 5}, 7);
    segment(1, 3, 0);
    segment(2, 4, 0);
    point_name(5, -14, -50, 3, "P"_sj);
    point_name(7, -39, -30, 3, "R"_sj);  // up and left, clear of DB
    point_name(6, -14, 10, 3, "Q"_sj);
    point_name(8, 13, -28, 3, "S"_sj);  // up and right, clear of AC
    tick_marks(1, 2, {.count = 1, .spacing = 8, .shift = 0, .half_length = 16, .colour = 3});  // AB
    tick_marks(
        4, 3,
        {.count = 1, .shift = 0, .half_length = 16, .colour = 3});  // DC, one spacing farther out
    next_step();

    text_at(40, 80, 0, "△ABDで、点P,Rは、それぞれ、辺AD,"_sj);
    text_at(40, 130, 0, "対角線DBの中点だから、中点連結定理より、"_sj);
    text_at(40, 200, 0, "PR=ﾀ1/2ﾀ"_sj);
    proof_blank(1, true, "①"_sj, 108);
    text_at(40, 260, 0, "同じように、△BCD,△ABC,△CDAで、"_sj);
    text_at(40, 330, 0, "RQ=ﾀ1/2ﾀ"_sj);
    proof_blank(2, false, "②"_sj, 108);
    text_at(YI1 + 4, B2 + 1.8f, 0, ",　QS=ﾀ1/2ﾀBA, SP=ﾀ1/2ﾀCD "_sj);
    text_at(40, 386.8f, 0, "仮定より、AB=CD だから、"_sj);
    text_at(40, 441.8f, 0, "PR=RQ="_sj);
    proof_blank(3, false, "③"_sj, 189);
    text_at(40, 498.6f, 0, "4つの辺の長さがすべて等しいので、"_sj);
    text_at(40, 553.6f, 0, "四角形PRQSは"_sj);
    proof_blank(4, false, "④"_sj, 108);
    text_at(YI1 + 4, B2 + 1.8f, 0, "である。"_sj);
    next_step();

    proof_answer(1, "AB"_sj, 108);
    next_step();
    proof_answer(2, "DC"_sj, 108);
    next_step();
    proof_answer(3, "QS=SP"_sj, 189);
    next_step();
    proof_answer(4, "ひし形"_sj, 108);
}

}  // namespace lesson::midpoint_connector

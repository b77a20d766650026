// ①Q導入 to ④定理説 of "2　平行線にはさまれた線分の比": the opening question,
// the two proofs that three parallels cut two lines in the same ratio, and
// the theorem page with the line m that the learner slides onto l'.
#include <utility>

#include "pages.h"
#include "parallel_figure.h"
#include "table_marks.h"
#include "unit_state.h"

namespace lesson::parallel_lines {

namespace {

// Two chevrons on each of the segments, at the division point that the
// parallels' own chevrons left (their middles).
void two_chevrons_on(std::initializer_list<std::pair<float, float>> segments) {
    for (const auto& [p, r] : segments) parallel_marks(p, r, {.count = 2, .size = 20, .colour = 7});
}

// Q ticks in colour 3 across each of the segments: the opposite sides of a
// parallelogram.
void equal_ticks(float count, std::initializer_list<std::pair<float, float>> segments) {
    for (const auto& [p, r] : segments) {
        tick_marks(p, r,
                   {.count = count, .spacing = 16, .shift = 0, .half_length = 20, .colour = 3});
    }
}

}  // namespace

// ①Q導入: the parallels a, b, c cut the lines l and m; find x, y and z.
void PARALLEL_LINES_INTRO() {
    begin_page(40, 30, 5);
    text_at(40, 30, 3, "a∥b∥c のとき、x,y,zの値を求めなさい。"_sj);
    SET_PARALLEL_FIGURE();
    segment(14, 17, 0);  // l, through A, D, E
    segment(15, 18, 0);  // the line through A, B, C has no name here
    segment(16, 19, 0);  // m, through A', B', C'
    const float length = GY5(8) - GY5(11) + 25;
    for (int k = 11; k <= 13; ++k) parallel_from(k, length, 0);
    label_at(GY5(11) - 30, t0014(11) - 23, 0, "a"_sj);
    label_at(GY5(12) - 30, t0014(12) - 23, 0, "b"_sj);
    label_at(GY5(13) - 30, t0014(13) - 23, 0, "c"_sj);
    label_at(GY5(14) - 30, t0014(14) - 44, 0, "l"_sj);
    label_at(GY5(16) - 30, t0014(16) - 44, 0, "m"_sj);
    MARK_PARALLEL_LINES();
    two_chevrons_on({{14, 17}, {16, 19}});
    draw_length_arcs({
        {1, 4, "10"_sj, 1, 5, 3, 3},
        {4, 2, "5"_sj, 1, 10, 3, 3},
        {1, 5, "12"_sj, -1, 5, 3, 3},
        {5, 3, "x"_sj, -1, 10, 3, 3},
        {6, 7, "y"_sj, -1, 5, 3, 3},
        {7, 8, "z"_sj, -1, 10, 3, 3},
    });
    B1 = 72;
    B2 = 30;
    text_at(B1 - 30, B2 + 50, 7, "<解答>"_sj);  // 10 px down, clear of the question above it
    B2 -= 10;                                      // the answer's lines keep their places
    next_step();
    text_new_line_at(B1 - 36, 60, 0, "①b∥c だから"_sj);
    text_new_line(60, 0, "12:x=10:5=2:1"_sj);
    text_new_line(60, 0, "2x=12 "_sj);
    text_same_line(3, "x=6"_sj);
    next_step();
    text_new_line_at(B1 - 36, 60, 0, "②a∥b,l∥m で、"_sj);
    text_new_line(60, 0, "平行四辺形の対辺は等しいので、"_sj);
    text_new_line(50, 3, "y=12"_sj);
    next_step();
    text_new_line_at(B1 - 36, 60, 0, "③b∥c,l∥m で"_sj);
    text_new_line(60, 0, "平行四辺形の対辺は等しいので、"_sj);
    text_new_line(50, 3, "z=x=6"_sj);
}

// ②証明1: a line m through A parallel to l' makes two parallelograms, so
// the ratio on l carries over to l'.
void PARALLEL_LINES_PROOF_1() {
    begin_page(40, 30, 0);
    SET_PARALLEL_FIGURE();
    text_at(40, 30, 3, "p∥q∥r　ならば AB:BC=A'B':B'C'"_sj);
    text_at(40, 100, 7, "<証明>"_sj);
    DRAW_PARALLEL_LINES();
    // The names stand clear of the parallels under them, of l' and of the
    // chevrons drawn next at the parallels' left ends.
    label_at(GY5(1) - 50, t0014(1) - 45, 3, "A"_sj);
    label_at(GY5(2) - 27, t0014(2) - 50, 3, "C"_sj);
    label_at(GY5(4) - 28, t0014(4) - 47, 3, "B"_sj);
    label_at(GY5(6) + 19, t0014(6) - 45, 3, "A'"_sj);  // 17 px right and 2 down, a character's room from the name l'
    label_at(GY5(7) + 4, t0014(7) - 48, 3, "B'"_sj);  // 4 px right and 4 up, clear of the touching dots that end the arcs at B'
    label_at(GY5(8) + 5, t0014(8) - 49, 3, "C'"_sj);  // 5 px right and 5 up, clear of the touching dots that end the arc at C'
    next_step();
    MARK_PARALLEL_LINES();
    next_step();
    RT_SET_LINE_WIDTH(3);
    draw_length_arcs({{1, 4, "○"_sj, -1, 3, 5, 5}, {4, 2, "△"_sj, -1, 5, 5, 5}});
    next_step();
    // The "●" 1 px up, clear of the tick drawn later across A'B'.
    draw_length_arcs({{6, 7, "●"_sj, -1, 3, 5, 5, 0, -1}, {7, 8, "▲"_sj, -1, 5, 5, 5}});
    next_step();
    text_at(40, 160, 0, "点Aを通りl'∥mとなる直線mをひき"_sj);
    RT_SET_LINE_WIDTH(5);
    segment(14, 17, 0);
    // m's top end stands 16 px left of l's, under the name "l": m's name
    // stands up and left of it, over m's way out, nearer m than l and clear
    // above-left of "l".
    label_at(GY5(14) - 36, t0014(14) - 94, 0, "m"_sj);
    two_chevrons_on({{14, 17}, {16, 19}});
    next_step();
    // m meets the parallels q and r of this figure at D and E.
    text_at(40, 220, 0, "q,rとの交点をD,Eとする"_sj);
    label_at(GY5(5) + 6, t0014(5) - 48, 3, "D"_sj);  // 6 px right and 4 up, clear of q, m and the touching dots that end the arcs
    label_at(GY5(3) + 1, t0014(3) - 45, 3, "E"_sj);  // 1 px right and up, clear of r and m
    next_step();
    RT_SET_LINE_WIDTH(3);
    // The "●" 1 px up, clear of the tick drawn later across AD.
    draw_length_arcs({{1, 5, "●"_sj, -1, 3, 5, 5, 0, -1}, {3, 5, "▲"_sj, -1, 5, 5, 5}});
    next_step();
    RT_SET_LINE_WIDTH(5);
    equal_ticks(1, {{1, 5}, {6, 7}});  // AD = A'B'
    next_step();
    equal_ticks(2, {{3, 5}, {8, 7}});  // DE = B'C'
    next_step();
    text_at(40, 280, 0, "△ACEにおいて"_sj);
    next_step();
    text_same_line_gap(40, 0, "BD∥CE だから"_sj);
    next_step();
    text_new_line(60, 3, "AB:BC=AD:DE …①"_sj);
    next_step();
    text_new_line(60, 0, "四角形ADB'A'と四角形DEC'B'は"_sj);
    text_new_line(50, 0, "平行四辺形だから"_sj);
    next_step();
    text_new_line(60, 3, "AD=A'B',DE=B'C' …②"_sj);
    next_step();
    text_new_line(60, 0, "①,②より "_sj);
    text_same_line(5, "AB:BC=A'B':B'C'"_sj);
}

// ③証明2: from a:b = a':b' to a:a' = b:b' through the ratio values, the
// equation growing one factor per key.
void PARALLEL_LINES_PROOF_2() {
    II_PAGE = 40;
    begin_page(II_PAGE, 30, 5);
    SET_PARALLEL_FIGURE();
    text_at(40, 30, 3, "p∥q∥r　ならば a:a'=b:b'"_sj);
    text_at(40, 100, 7, "<証明>"_sj);
    DRAW_PARALLEL_LINES();
    MARK_PARALLEL_LINES();
    draw_length_arcs({
        {1, 4, "a"_sj, -1, 5, 3, 5},
        {4, 2, "b"_sj, -1, 8, 7, 5},
        {6, 7, "a'"_sj, -1, 4, 3, 5},
        {7, 8, "b'"_sj, -1, 7, 7, 5},
    });
    next_step();
    text_new_line(60, 0, "p∥q∥r だから "_sj);
    text_same_line(3, "a:b="_sj);
    next_step();
    text_same_line(3, "a':b'"_sj);
    next_step();
    text_new_line(80, 0, "比の値で表すと "_sj);
    text_same_line(3, "ﾀa/bﾀ="_sj);
    next_step();
    text_same_line(3, "ﾀa'/b'ﾀ"_sj);
    next_step();
    text_new_line(80, 0, "両辺に "_sj);
    text_same_line(3, "ﾀb/a'ﾀ"_sj);
    text_same_line(0, " をかけると"_sj);
    next_step();
    text_new_line_at(B1 + 60, 80, 0, "ﾀa/bﾀ*"_sj);
    next_step();
    text_same_line(3, "ﾀb/a'ﾀ"_sj);
    next_step();
    text_same_line(0, "=ﾀa'/b'ﾀ*"_sj);
    next_step();
    text_same_line(3, "ﾀb/a'ﾀ"_sj);
    next_step();
    text_new_line_at(B1 + 60, 80, 3, "ﾀa/a'ﾀ=ﾀb/b'ﾀ"_sj);
    next_step();
    text_new_line(80, 0, "したがって、"_sj);
    text_same_line(5, "a:a'=b:b'"_sj);
}

// ④定理説: the theorem in its two forms beside the figure with m, then the
// learner slides m onto l' to compare a:b with a':b'.
void PARALLEL_LINES_THEOREM() {
    begin_page(40, 30, 0);
    text_at(40, 30, 7, "平行線にはさまれた線分の比"_sj);
    text_new_line(60, 0, "図において"_sj);
    text_new_line(60, 0, " "_sj);
    text_same_line(3, "p∥q∥r"_sj);
    text_same_line(0, "　ならば "_sj);
    text_new_line(60, 3, "① "_sj);
    text_same_line(5, "a:b=a':b'"_sj);
    text_new_line(60, 3, "② "_sj);
    text_same_line(5, "a:a'=b:b'"_sj);
    // The parallels start 12 cells left of the figure so that m has room to
    // slide; m is drawn through A, so its slide starts there on every visit.
    build_parallel_table(760, -12);
    M4 = 0;
    DRAW_PARALLEL_LINES();
    MARK_PARALLEL_LINES();
    next_step();
    DRAW_LINE_M();
    next_step();
    LABEL_SEGMENTS_AB();
    next_step();
    DRAG_LINE_M();
    next_step();
    text_at(40, 600, 3, "教科書P137 問4 をやろう。"_sj);
}

}  // namespace lesson::parallel_lines

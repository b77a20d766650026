// ⑥練習 of "2　平行線にはさまれた線分の比": two drills on three parallels l, m,
// n cut by two lines. Each example labels three segments with random whole
// numbers and the fourth with x, and solves for x one line per key; the
// figure of a drill stays the same, only its numbers change.
#include "pages.h"
#include "table_marks.h"
#include "unit_state.h"

namespace lesson::parallel_lines {

namespace {

// The numbers of one example: T(1):T(2) = T(3):T(4) = 1:F(0), the larger
// pair on the second line, and the cross product T(5) = T(2)·T(3).
void draw_example_numbers() {
    F(0) = random_whole(6, 2);
    F(2) = random_whole(9, 2);
    F(4) = random_whole(9, 2);
    if (F(4) == F(2)) {
        F(4) = F(4) + 1;
    } else if (F(4) < F(2)) {
        RT_EXCHANGE(F(2), F(4));
    }
    T(1) = F(2);
    T(2) = F(2) * F(0);
    T(3) = F(4);
    T(4) = F(4) * F(0);
    T(5) = T(2) * T(3);
    NUMBERS_TO_TEXT();
}

// The names of the three parallels that start at points a, b, c, and one
// chevron near each left end.
void name_and_mark_parallels(float a, float b, float c) {
    label_at(GY5(a) - 30, t0014(a) - 23, 0, "l"_sj);
    label_at(GY5(b) - 30, t0014(b) - 23, 0, "m"_sj);
    label_at(GY5(c) - 30, t0014(c) - 23, 0, "n"_sj);
    chevron_at_left_end(a);
    chevron_at_left_end(b);
    chevron_at_left_end(c);
}

// The worked solution of one example, one line per key, then the answer in
// colour 5 behind the fraction.
void solve_for_x(const Text& heading, const Text& proportion, const Text& cross_product,
                 const Text& fraction, const Text& answer) {
    text_at(II_PAGE, 30, 0, heading);
    text_same_line(3, "xの値を求めなさい。"_sj);
    text_at(B1 + 36, B2 + 70, 3, "<解答>"_sj);
    next_step();
    text_new_line(60, 0, "l,m,n　が平行だから"_sj);
    next_step();
    text_new_line(60, 0, proportion);
    next_step();
    text_new_line(60, 0, cross_product);
    next_step();
    text_new_line(80, 0, fraction);
    next_step();
    text_same_line(5, answer);
}

// Drill 1: the left line is the side of a triangle (base 22, sides 21 and
// 28) and the right line its other side moved six cells right; m cuts both
// at 15/21 = 20/28 of the way up, so l, m, n are parallel.
void set_up_drill_1() {
    squared_paper(680, 200, 16, 20, 20, 15);
    C = 22;
    ZX1 = 28;
    ZY2 = 21;
    triangle_directions();
    set_grid_point(2, 2, 2);
    set_grid_right_of(3, 2, C);
    set_grid_along(1, 2, ZY2, JYOU_COS, TANI_SIN);
    set_grid_along(4, 2, 15, JYOU_COS, TANI_SIN);
    set_grid_along(5, 3, 20, AINP_COS, XW_SIN);
    set_grid_right_of(6, 1, 6);
    set_grid_right_of(7, 5, 6);
    set_grid_right_of(8, 3, 6);
    set_grid_point(11, 0, t0014(1));
    set_grid_point(12, 0, t0014(4));
    set_grid_point(13, 0, t0014(2));
    set_grid_along(15, 2, ZY2 + 1, JYOU_COS, TANI_SIN);
    set_grid_along(18, 2, -1, JYOU_COS, TANI_SIN);
    set_grid_along(14, 3, ZX1 + 1, AINP_COS, XW_SIN);
    set_grid_along(17, 3, -1, AINP_COS, XW_SIN);
    set_grid_right_of(16, 14, 6);
    set_grid_right_of(19, 17, 6);
    map_grid_points({1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 19});
}

void drill_1_example() {
    erase_page(3520, 2400);
    draw_example_numbers();
    segment(15, 18, 0);
    segment(16, 19, 0);
    SOSU = GY5(8) - GY5(11) + 25;
    for (int k = 11; k <= 13; ++k) parallel_from(k, SOSU, 0);
    name_and_mark_parallels(11, 12, 13);
    RT_SET_LINE_WIDTH(5);
    draw_length_arcs({
        {1, 4, "x"_sj, -1, 10, 3, 3},
        {4, 2, ZX(2), -1, 5, 3, 3},
        {6, 7, ZX(3), -1, 10, 3, 3, 0, 6},  // 6 px down, clear of l
        {7, 8, ZX(4), -1, 5, 3, 3},
    });
    solve_for_x("練習1 "_sj, "x:"_sj + ZX(2) + "=" + ZX(3) + ":" + ZX(4),
                ZX(4) + "x=" + ZX(2) + "*" + ZX(3) + "=" + ZX(5),
                "x=ﾀ"_sj + ZX(5) + "/" + ZX(4) + "ﾀ="_sj, ZX(1));
}

// Drill 2: two lines that cross between m and n; where they meet m is found
// from the drawn lines.
void set_up_drill_2() {
    squared_paper(680, 100, 40, 10, 10, 15);
    set_grid_point(11, 0, 9);   // l
    set_grid_point(12, 10, 9);
    set_grid_point(13, 0, 7);   // m
    set_grid_point(14, 10, 7);
    set_grid_point(15, 0, 1);   // n
    set_grid_point(16, 10, 1);
    set_grid_point(1, 8, 9);    // the first line, from l down to n
    set_grid_point(3, 5, 1);
    set_grid_point(4, 2, 9);    // the second line
    set_grid_point(6, 8, 1);
    map_grid_points({1, 3, 4, 6, 11, 12, 13, 14, 15, 16});
    crossing_point(2, 1, 3, 13, 14);
    crossing_point(5, 4, 6, 13, 14);
}

void drill_2_example() {
    erase_page(3520, 2400);
    draw_example_numbers();
    segment(11, 12, 0);
    segment(13, 14, 0);
    segment(15, 16, 0);
    segment(1, 3, 0);
    segment(4, 6, 0);
    name_and_mark_parallels(11, 13, 15);
    RT_SET_LINE_WIDTH(5);
    // The two lines cross between m and n, and the arcs of their lower parts
    // cross there too: at the middle of its arc each of those lengths would
    // stand nearer the other line than its own. Each stands instead beside
    // the upper half of its own arc, above the crossing, on the outer side of
    // its own line (m to n on the first line right of it, on the second left).
    draw_length_arcs({
        {1, 2, ZX(1), -1, 10, 3, 3, 10, -10},  // 10 px right, clear of the touching dots of its arc, and 10 up, nearer its own line than m
        {2, 3, ZX(2), -1, 5, 3, 3, 28, -46},
        {4, 5, ZX(3), 1, 10, 3, 3, 0, -9},  // 9 px up, clear of m
        {5, 6, "x"_sj, 1, 5, 3, 3, -48, -58},
    });
    solve_for_x("練習2 "_sj, ZX(3) + ":x=" + ZX(1) + ":" + ZX(2),
                ZX(1) + "x=" + ZX(2) + "*" + ZX(3) + "=" + ZX(5),
                "x=ﾀ"_sj + ZX(5) + "/" + ZX(1) + "ﾀ="_sj, ZX(4));
}

// The text column of both drills: headings at x 40, the solution at 120.
void start_drill_texts() {
    II_PAGE = 40;
    B1 = II_PAGE + 80;
    B2 = 30;
    RT_SET_LINE_WIDTH(5);
}

}  // namespace

// ⑥練習: drill 1 until the learner enters 1, a key, drill 2 likewise, a key,
// and the exercise to do next.
void PARALLEL_LINES_PRACTICE() {
    erase_page();
    set_up_drill_1();
    start_drill_texts();
    worked_example_loop(drill_1_example);
    next_step();
    erase_page();
    set_up_drill_2();
    start_drill_texts();
    worked_example_loop(drill_2_example);
    next_step();
    text_at(44, 570, 7, "教科書P137 問5　をしなさい。"_sj);
}

}  // namespace lesson::parallel_lines

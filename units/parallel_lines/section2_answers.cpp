// ⑤問4 and ⑦問5 of "2　平行線にはさまれた線分の比": four parallels p, q, r, s
// cut by two or three lines, and the worked answers written one line per key.
#include "pages.h"
#include "table_marks.h"
#include "unit_state.h"

namespace lesson::parallel_lines {

namespace {

// The four parallels (left ends 21-24, right ends 25-28, 5, 9 and 4 cells
// apart), the first line from 1 down to 6 and the second from 7 down to 12,
// with their crossings: 2-5 on the first line, 8-11 on the second. The
// second line leans by `second_lean` cells. With a third line (from 18 up
// to 13, through the second line's crossing 9 on q) its crossings are 14-17.
void build_four_parallels(float second_lean, bool third_line) {
    squared_paper(720, 100, 23, 20, 20, 15);
    set_grid_point(21, 0, 19);
    set_grid_point(22, 0, t0014(21) - 5);
    set_grid_point(23, 0, t0014(22) - 9);
    set_grid_point(24, 0, t0014(23) - 4);
    for (int k = 1; k <= 4; ++k) set_grid_right_of(24 + k, 20 + k, 20);
    set_grid_point(6, 2, 0);
    set_grid_point(1, GY5(6) + 3, 20);
    set_grid_point(12, GY5(28) - 1, 0);
    set_grid_point(7, GY5(12) - second_lean, 20);
    if (third_line) {
        set_grid_point(18, GY5(6) + 2, 0);
        set_grid_point(29, 0, t0014(1));  // the top edge, where the third line ends
        set_grid_point(30, 20, t0014(1));
        map_grid_points({1, 6, 7, 12, 18, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30});
    } else {
        map_grid_points({1, 6, 7, 12, 21, 22, 23, 24, 25, 26, 27, 28});
    }
    for (int k = 1; k <= 4; ++k) {
        crossing_point(1 + k, 20 + k, 24 + k, 1, 6);
        crossing_point(7 + k, 20 + k, 24 + k, 7, 12);
    }
    if (third_line) {
        crossing_point(13, 29, 30, 18, 9);
        for (int k = 1; k <= 4; ++k) crossing_point(13 + k, 20 + k, 24 + k, 18, 9);
    }
}

void draw_four_parallels(bool third_line) {
    for (int k = 1; k <= 4; ++k) segment(20 + k, 24 + k, 0);
    segment(1, 6, 0);
    segment(7, 12, 0);
    if (third_line) segment(18, 13, 0);
    label_at(GY5(21) - 30, t0014(21) - 25, 0, "p"_sj);
    label_at(GY5(22) - 30, t0014(22) - 25, 0, "q"_sj);
    label_at(GY5(23) - 30, t0014(23) - 25, 0, "r"_sj);
    label_at(GY5(24) - 30, t0014(24) - 25, 0, "s"_sj);
    // One chevron on each parallel, near its left end (1/21 of the way).
    for (int k = 1; k <= 4; ++k) {
        parallel_marks(20 + k, 24 + k,
                       {.count = 1, .from_a = 1, .to_b = 20, .size = 20, .colour = 7});
    }
}

}  // namespace

// ⑤問4: the theorem applied to p, q, r and then to q, r, s gives
// a:a' = b:b' = c:c'.
void PARALLEL_LINES_Q4() {
    begin_page(72, 30, 5);
    text_at(40, 30, 3, "p∥q∥r∥s のとき、a:a'=b:b'=c:c'"_sj);
    build_four_parallels(12, false);
    draw_four_parallels(false);
    draw_length_arcs({
        {2, 3, "a"_sj, -1, 8, 3, 5},
        {3, 4, "b"_sj, -1, 5, 3, 5},
        {4, 5, "c"_sj, -1, 9, 3, 5},
        {8, 9, "a'"_sj, -1, 10, 3, 5},
        {9, 10, "b'"_sj, -1, 5, 3, 5},
        {10, 11, "c'"_sj, -1, 10, 3, 5, 0, 3},  // 3 px down, clear of s
    });
    B1 = 72;
    text_at(B1 - 30, 80, 7, "<解答>"_sj);  // 10 px down, clear of the question above it
    B2 = 70;                               // the answer's lines keep their places
    next_step();
    text_new_line(60, 0, "p∥q∥r だから"_sj);
    text_same_line(3, "a:a'="_sj);
    next_step();
    text_same_line(3, "b:b'"_sj);
    next_step();
    text_new_line(60, 0, "q∥r∥s だから"_sj);
    text_same_line(3, "b:b'="_sj);
    next_step();
    text_same_line(3, "c:c'"_sj);
    next_step();
    text_new_line(60, 0, "したがって、"_sj);
    text_new_line(60, 5, "a:a'=b:b'=c:c'"_sj);
}

// ⑦問5: three lines across the four parallels, two of them crossing on q;
// x, y and z each from a proportion, a cross product and a fraction.
void PARALLEL_LINES_Q5() {
    begin_page(72, 30, 5);
    build_four_parallels(8, true);
    draw_four_parallels(true);
    draw_length_arcs({
        {2, 3, "x"_sj, -1, 8, 3, 5},
        {15, 16, "y"_sj, -1, 4, 3, 5},
        {14, 15, "z"_sj, -1, 9, 3, 5},
        {3, 4, "24"_sj, -1, 3, 3, 3, 5, 0},  // 5 px right, clear of the touching dots of its arc
        {8, 9, "18"_sj, 1, 10, 3, 3},
        {9, 10, "27"_sj, -1, 5, 3, 3},
        {10, 11, "9"_sj, 1, 10, 3, 3},
        {16, 17, "10"_sj, -1, 10, 3, 3, 0, -6},  // 6 px up, clear of s and nearer its own line than s
    });
    B1 = 72;
    text_at(B1 - 30, 30, 7, "<解答>"_sj);
    next_step();
    text_same_line(0, "直線p,q,r,sは平行だから、"_sj);
    text_new_line(50, 0, "18:27=x:24"_sj);
    next_step();
    text_new_line(50, 0, "27x=18*24"_sj);
    next_step();
    text_new_line(70, 0, "x=ﾀ18*24/27ﾀ="_sj);
    next_step();
    text_same_line(0, "2*8="_sj);
    next_step();
    text_same_line(5, "16"_sj);
    next_step();
    text_new_line(70, 0, "27:9=y:10"_sj);
    next_step();
    text_new_line(50, 0, "9y=27*10"_sj);
    next_step();
    text_new_line(70, 0, "y=ﾀ27*10/9ﾀ="_sj);
    next_step();
    text_same_line(0, "3*10="_sj);
    next_step();
    text_same_line(5, "30"_sj);
    next_step();
    text_new_line(70, 0, "18:27=z:30"_sj);
    next_step();
    text_new_line(50, 0, "27z=18*30"_sj);
    next_step();
    text_new_line(70, 0, "z=ﾀ18*30/27ﾀ="_sj);
    next_step();
    text_same_line(0, "2*10="_sj);
    next_step();
    text_same_line(5, "20"_sj);
}

}  // namespace lesson::parallel_lines

// "3　学びをたしかめよう" ④: segment ratios, in a triangle cut by a line
// parallel to its base, then on two lines crossing four parallel lines.
#include "page_conventions.h"
#include "pages.h"
#include "triangle_sides.h"

namespace lesson::using_similarity {

namespace {

// Both screens open the same way: margins, width 5 and the boxes "4".
void parallel_ratios_screen() {
    begin_unit_page(40, 40 + 54, 5);
    heading_and_number(check_learning_heading(), "4"_sj);
}

// (1) △ABC with sides BC = 7.5, CA = 6, AB = 9 cells and PQ ∥ BC a third of
// the way from B and C; x = QC and y = BC.
void triangle_cut_by_parallel() {
    parallel_ratios_screen();
    squared_paper(480, 150, 70, 9, 6, 15);
    C = 7.5f;
    ZX1 = 6;
    ZY2 = 9;
    place_triangle_from_sides(1, 1);
    T(6) = ZY2 / 3;
    set_grid_point(4, GY5(2) + T(6) * JYOU_COS, t0014(2) + T(6) * HABA_SIN);
    T(9) = ZX1 / 3;
    set_grid_point(5, GY5(3) + T(9) * AINP_COS, t0014(3) + T(9) * NAGASA_SIN);
    map_grid_points(1, 5);

    polygon_from_points(1, 3, {5, 0, 0, 10, "A"_sj});
    segment(4, 5);
    label_at(GY5(4) - 40, t0014(4) - 30, 0, "P"_sj);
    label_at(GY5(5) + 15, t0014(5) - 20, 0, "Q"_sj);  // 5 px right, clear of the touching dots at the end of the arc of CQ
    length_arc(1, 4, "6cm"_sj,
               {.side = 1, .dot_step = 3, .height = 20, .dot_colour = 3, .label_colour = 3});
    length_arc(5, 1, "4cm"_sj,
               {.side = 1, .dot_step = 5, .height = 20, .dot_colour = 3, .label_colour = 3});
    length_arc(4, 2, "3cm"_sj,
               {.side = 1, .dot_step = 7, .height = 20, .dot_colour = 3, .label_colour = 3});
    length_arc(3, 5, "xcm"_sj,
               {.side = 1, .dot_step = 10, .height = 20, .dot_colour = 3, .label_colour = 5});
    length_arc(4, 5, "5cm"_sj,
               {.side = 1, .dot_step = 4, .height = 20, .dot_colour = 3, .label_colour = 3});
    length_arc(2, 3, "ycm"_sj,
               {.side = 1, .dot_step = 2, .height = 20, .dot_colour = 3, .label_colour = 5});

    next_step();
    parallel_marks(4, 5, {.count = 1, .from_a = 1, .to_b = 1, .size = 20, .colour = 7});
    parallel_marks(2, 3, {.count = 1, .from_a = 1, .to_b = 1, .size = 20, .colour = 7});
    text_new_line_at(II_LEFT, 70, 0, "(1)PQ∥BC だから、"_sj);
    next_step();
    text_new_line(50, 0, "6:3=4:x"_sj);
    next_step();
    text_new_line(50, 0, "6x=12"_sj);
    next_step();
    text_new_line(50, 5, "x=2"_sj);
    next_step();
    text_new_line(50, 0, "6:(6+3)=5:y"_sj);
    next_step();
    text_new_line(50, 0, "6:9=5:y"_sj);
    next_step();
    text_new_line(50, 0, "6y=45"_sj);
    next_step();
    text_new_line(50, 5, "y=7.5"_sj);
}

// (2) Parallel lines p, q, r, s (spacings 3, 9, 6) cut by two lines; the
// parts x and y from proportions.
void lines_across_parallels() {
    parallel_ratios_screen();
    squared_paper(720, 100, 23, 20, 20, 15);
    set_grid_point(21, 0, 19);
    set_grid_point(22, 0, t0014(21) - 3);
    set_grid_point(23, 0, t0014(22) - 9);
    set_grid_point(24, 0, t0014(23) - 6);
    for (int k = 21; k <= 24; ++k) set_grid_point(k + 4, GY5(k) + 20, t0014(k));
    set_grid_point(6, 2, 0);
    set_grid_point(1, GY5(6) + 3, 20);
    set_grid_point(12, GY5(28), t0014(6));
    set_grid_point(7, GY5(12) - 14, t0014(1));
    map_grid_points({1, 6, 7, 12});
    map_grid_points(21, 28);
    for (int k = 1; k <= 4; ++k) {
        crossing_point(k + 1, 20 + k, 24 + k, 1, 6);
        crossing_point(k + 7, 20 + k, 24 + k, 7, 12);
    }

    for (int k = 1; k <= 4; ++k) segment(20 + k, 24 + k);
    segment(1, 6);
    segment(7, 12);
    label_at(GY5(21) - 30, t0014(21) - 25, 0, "p"_sj);
    label_at(GY5(22) - 30, t0014(22) - 25, 0, "q"_sj);
    label_at(GY5(23) - 30, t0014(23) - 25, 0, "r"_sj);
    label_at(GY5(24) - 30, t0014(24) - 25, 0, "s"_sj);
    // The mark overwrites GX2, so the lines are counted in XI2_LOOP.
    for (XI2_LOOP = 1; XI2_LOOP <= 4; ++XI2_LOOP) {
        const int k = static_cast<int>(XI2_LOOP);
        parallel_marks(20 + k, 24 + k,
                       {.count = 1, .from_a = 1, .to_b = 20, .size = 20, .colour = 7});
    }
    length_arc(2, 3, "9"_sj,
               {.side = -1,
                .dot_step = 11,
                .height = 20,
                .dot_colour = 3,
                .label_colour = 3,
                .label_dx = 3,    // 3 px right and 1 down, clear of its arc's dots
                .label_dy = 1});  // and of the run of touching dots at its end
    length_arc(3, 4, "27"_sj,
               {.side = -1, .dot_step = 5, .height = 20, .dot_colour = 3, .label_colour = 3});
    length_arc(9, 10, "36"_sj,
               {.side = -1, .dot_step = 5, .height = 20, .dot_colour = 3, .label_colour = 3});
    length_arc(10, 11, "24"_sj,
               {.side = -1, .dot_step = 10, .height = 20, .dot_colour = 3, .label_colour = 3});
    length_arc(4, 5, "y"_sj,
               {.side = -1, .dot_step = 9, .height = 20, .dot_colour = 3, .label_colour = 5});
    length_arc(8, 9, "x"_sj,
               {.side = -1,
                .dot_step = 10,
                .height = 20,
                .dot_colour = 3,
                .label_colour = 5,
                .label_dy = 1});  // 1 px down, clear of the line p

    next_step();
    text_new_line_at(II_LEFT, 70, 0, "(2)直線p,q,r,sは平行だから、"_sj);
    next_step();
    text_new_line(50, 0, "9:27=x:36"_sj);
    next_step();
    text_new_line(50, 0, "27x=9*36"_sj);
    next_step();
    text_new_line(70, 5, "x="_sj);
    text_same_line(0, "ﾀ9*36/27ﾀ="_sj);
    next_step();
    text_same_line(0, "1*12="_sj);
    next_step();
    text_same_line(5, "12"_sj);
    next_step();
    text_new_line(70, 0, "27:y=36:24"_sj);
    next_step();
    text_new_line(50, 0, "36y=27*24"_sj);
    next_step();
    text_new_line(70, 5, "y="_sj);
    text_same_line(0, "ﾀ27*24/36ﾀ="_sj);
    next_step();
    text_same_line(0, "3*6="_sj);
    next_step();
    text_same_line(5, "18"_sj);
}

}  // namespace

// ④ The two parts of the problem on two screens; the key after "y=7.5"
// clears the page for the second.
void CHECK_PARALLEL_RATIOS() {
    triangle_cut_by_parallel();
    next_step();
    lines_across_parallels();
}

}  // namespace lesson::using_similarity

// Section 1, the worked example: the area of the larger of two similar
// triangles from the area of the smaller and two corresponding sides, with
// new numbers until the learner has seen enough.
#include "framework/fractions.h"
#include "pages.h"
#include "unit_state.h"
#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::measuring_similar {

namespace {

constexpr int point_b = 2, point_c = 3, point_e = 6, point_f = 7;

// The ratio m:n (T(1) < F(1), no common factor), the area factor and the
// side factor, and every number the steps print.
void draw_triangle_numbers() {
    do {
        T(1) = random_whole(5, 2);
        F(1) = random_whole(5, 2);
        X_NUM = F(1);
        R1B = T(1);
        REDUCE_FRACTION();
    } while (DB != 3);
    if (T(1) > F(1)) RT_EXCHANGE(T(1), F(1));
    T(2) = random_whole(3, 1);
    T(3) = RT_POWER(T(1), 2) * T(2);
    F(3) = RT_POWER(F(1), 2) * T(2);
    T(4) = RT_POWER(T(1), 2);
    F(4) = RT_POWER(F(1), 2);
    T(5) = random_whole(4, 2);
    T(6) = T(1) * T(5);
    F(6) = F(1) * T(5);
    NUMBERS_TO_TEXT();
}

void side_arc(int from, int to, float dot_step, const Text& label) {
    length_arc(from, to, label,
               {.side = 1, .dot_step = dot_step, .height = 20, .dot_colour = 6, .label_colour = 3});
}

// The two triangles are the same drawing for every problem; only the side
// labels change.
void draw_example_triangles() {
    squared_paper(720, 90, 40, 13, 12, 15);
    set_grid_point(1, 5.2f, 10.6f);  // A
    set_grid_point(2, 1, 7);         // B
    set_grid_point(3, 7, 7);         // C
    set_grid_point(4, 5.2f, 7);      // H
    set_grid_point(5, 9, 7);         // D
    set_grid_point(6, 2, 1);         // E
    set_grid_point(7, 12, 1);        // F
    set_grid_point(8, 9, 1);         // K
    map_grid_points(1, 8);
    polygon_from_points(1, 3, {5, 0, 0, 10, "A"});
    polygon_from_points(5, 3, {5, 0, 0, 10, "D"});
    side_arc(point_b, point_c, 6, ZX(6) + "cm");
    side_arc(point_e, point_f, 4, TITLE(6) + "cm");
}

void one_triangle_example() {
    erase_page(3520, 2400);
    draw_triangle_numbers();
    draw_example_triangles();

    B1 = 50;
    B2 = 30;
    text_at(B1, B2, 3, "△ABC∽△DEF,△ABC="_sj + ZX(3) + "cm^2 のとき、△DEFの面積は？"_sj);
    text_new_line(70, 4, "<解答>"_sj);
    next_step();
    text_new_line(60, 0, "相似比は、"_sj);
    next_step();
    text_same_line(0, ZX(6) + ":" + TITLE(6) + "=");
    next_step();
    text_same_line(3, ZX(1) + ":" + TITLE(1));
    next_step();
    text_same_line(0, " だから "_sj);
    next_step();
    text_new_line(60, 0, "△DEF=xcm^2 とすると、"_sj);
    next_step();
    text_new_line(60, 0, ZX(3) + ":x=");
    next_step();
    text_same_line(0, ZX(1) + "^2:" + TITLE(1) + "^2=");
    next_step();
    text_same_line(3, ZX(4) + ":" + TITLE(4));
    next_step();
    text_new_line(80, 0, ZX(4) + "x=" + ZX(3) + "*" + TITLE(4));
    next_step();
    text_same_line_gap(50, 0, "x=ﾀ"_sj + ZX(3) + "*" + TITLE(4) + "/" + ZX(4) + "ﾀ="_sj);
    next_step();
    text_same_line(3, TITLE(3));
    next_step();
    text_new_line(80, 0, "答 "_sj);
    next_step();
    text_same_line(5, TITLE(3) + "cm^2");
}

}  // namespace

void TRIANGLE_AREA_EXAMPLE() {
    erase_page();
    worked_example_loop(one_triangle_example);
}

}  // namespace lesson::measuring_similar

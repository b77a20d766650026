// ②問3 to ④問5 of "4　表面積・体積を求めること": the worked answers of the
// textbook's exercises, one step per key: a surface area and a volume from
// the ratio 3:2, two similar cones, and a pyramid cut parallel to its base.
#include "pages.h"
#include "unit_state.h"
#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::measuring_similar {

// ②問3: text only, the surface area on the left and the volume in a second
// column placed from the width of the first heading.
void SOLID_MEASURE_Q3_ANSWER() {
    begin_page(108, 30, 0);
    text_at(78, 30, 3, "教科書P151 問3 解答"_sj);
    text_at(36, 90, 3, "①Fの表面積を xcm^2　とすると"_sj);
    GY5(1) = DSM1 + 108;
    t0014(1) = 90;
    next_step();
    text_at(108, 140, 0, "x:256="_sj);
    next_step();
    text_same_line(0, "3^2:2^2="_sj);
    text_same_line(3, "9:4"_sj);
    next_step();
    text_at(108, 200, 0, "4x=256*9"_sj);
    next_step();
    text_at(108, 280, 0, " x=ﾀ256*9/4ﾀ="_sj);
    next_step();
    text_same_line(0, "64*9="_sj);
    text_same_line(3, "576"_sj);
    text_at(108, 360, 5, "答　576cm^2"_sj);
    B1 = GY5(1);
    B2 = t0014(1);
    next_step();
    text_at(B1 - 72, 90, 7, "②Fの体積を ycm^3　とすると"_sj);
    text_at(B1, 140, 0, "y:256="_sj);
    next_step();
    text_same_line(0, "3^3:2^3="_sj);
    text_same_line(3, "27:8"_sj);
    next_step();
    text_at(B1, 200, 0, "8y=256*27"_sj);
    next_step();
    text_at(B1, 280, 0, " y=ﾀ256*27/8ﾀ="_sj);
    next_step();
    text_same_line(0, "32*27="_sj);
    text_same_line(3, "864"_sj);
    text_at(B1, 360, 5, "答　864cm^3"_sj);
    next_step();
    text_at(44, 590, 7, "教科書P152 問4　をしなさい。"_sj);
}

// ③問4: two similar cones F and G, heights 3:4; the ratios of the base
// circumferences and of the surface areas, and G's volume from F's 135π.
void SOLID_MEASURE_Q4_ANSWER() {
    begin_page(121, 30, 5);
    squared_paper(680, 150, 35, 15, 9, 15);
    set_grid_point(1, 0, 1);
    set_grid_point(2, 6, 1);
    set_grid_point(3, 3, 1);
    set_grid_point(4, 3, 7);
    set_grid_point(11, 7, 1);
    set_grid_point(12, 15, 1);
    set_grid_point(13, 11, 1);
    set_grid_point(14, 11, 9);
    map_grid_points(1, 4);
    map_grid_points(11, 14);

    // The bases: near halves densely dotted, far halves sparsely.
    length_arc(1, 2, Text(), {.side = 1, .dot_step = 2, .height = -20, .dot_colour = 0});
    length_arc(1, 2, Text(), {.side = -1, .dot_step = 8, .height = -20, .dot_colour = 0});
    length_arc(11, 12, Text(), {.side = 1, .dot_step = 1, .height = 40, .dot_colour = 0});
    length_arc(11, 12, Text(), {.side = -1, .dot_step = 5, .height = 40, .dot_colour = 0});
    // The heights, a dot every degree, with their numbers.
    length_arc(4, 3, "③"_sj,
               {.side = 1,
                .dot_step = 1,
                .height = 0,
                .dot_colour = 3,
                .label_colour = 3,
                .label_dx = -5});  // 5 px left, clear of the dotted height, a run of touching dots
    length_arc(14, 13, "④"_sj,
               {.side = 1,
                .dot_step = 1,
                .height = 0,
                .dot_colour = 3,
                .label_colour = 3,
                .label_dx = -6});  // 6 px left, clear of the dotted height, a run of touching dots
    segment(4, 1, 0);
    segment(4, 2, 0);
    segment(14, 11, 0);
    segment(14, 12, 0);
    right_angle_mark(3, 4, 1, {.size = 20, .colour = 5, .side = -1});
    right_angle_mark(13, 14, 11, {.size = 30, .colour = 5, .side = -1});
    label_at(t0001 + 80, A1, 3, "F"_sj);
    label_at(GY5(11) + 40, A1, 3, "G"_sj);
    text_at(40, 30, 3, "<問4 解答>"_sj);
    next_step();
    text_at(YI1 + 30, 30, 0, "相似な円錐の高さの比が3:4 だから"_sj);
    text_same_line(3, "相似比は 3:4"_sj);
    next_step();
    text_at(40, 100, 3, "(1)"_sj);
    text_same_line(0, "円周の長さの比は相似比と等しいから"_sj);
    next_step();
    text_at(121, 150, 5, "3:4"_sj);
    next_step();
    text_at(40, 200, 3, "(2)"_sj);
    text_same_line(0, "表面積の比は相似比の2乗になるから"_sj);
    next_step();
    text_at(121, 250, 0, "3^2:4^2="_sj);
    text_same_line(5, "9:16"_sj);
    next_step();
    text_at(40, 300, 3, "(3)"_sj);
    text_same_line(0, "体積の比は相似比の3乗になるから"_sj);
    text_at(121, 350, 0, "Gの体積をxcm^3 とすると"_sj);
    next_step();
    text_at(121, 400, 0, "135π:x="_sj);
    next_step();
    text_same_line(0, "3^3:4^3="_sj);
    text_same_line(3, "27:64"_sj);
    next_step();
    text_at(121, 460, 0, "27x=135π*64"_sj);
    next_step();
    text_at(121, 540, 3, "x"_sj);
    text_same_line(0, "=ﾀ135π*64/27ﾀ"_sj);
    text_same_line(0, "=5π*64"_sj);
    text_same_line(5, "=320π (cm^3)"_sj);
    next_step();
    text_at(44, 610, 7, "教科書P152 問5　をしなさい。"_sj);
}

// ④問5: the pyramid OABC cut by the plane L through D with OD:DA = 2:1,
// parallel to the base; the small pyramid P and the rest Q are in 8:19.
void SOLID_MEASURE_Q5_ANSWER() {
    begin_page(40, 30, 5);
    squared_paper(720, 30, 45, 10, 13, 15);
    set_grid_point(0, 6, 11);
    set_grid_point(1, 1, 3);
    set_grid_point(2, 6, 1);
    set_grid_point(3, 9, 4);
    // D, E, F two thirds of the way from O to A, B, C.
    for (int k = 1; k <= 3; ++k)
        set_grid_point(3 + k, (GY5(0) + 2 * GY5(k)) / 3, (t0014(0) + 2 * t0014(k)) / 3);
    map_grid_points(0, 6);

    closed_path({4, 5, 6}, 11, 11);
    closed_path({0, 4, 5}, 0);
    closed_path({0, 5, 6}, 0);
    length_arc(4, 6, Text(), {.side = 1, .dot_step = 4, .height = 0, .dot_colour = 0});
    closed_path({4, 1, 2, 5}, 0, 13);
    closed_path({5, 2, 3, 6}, 0, 13);
    length_arc(1, 3, Text(), {.side = 1, .dot_step = 4, .height = 0, .dot_colour = 0});
    label_at(GY5(0) - 14, t0014(0) - 50, 0, "O"_sj);
    label_at(GY5(1) - 30, t0014(1) - 25, 0, "A"_sj);
    label_at(GY5(2) - 14, t0014(2) + 4, 0, "B"_sj);
    label_at(GY5(3) + 4, t0014(3) - 25, 0, "C"_sj);
    label_at(GY5(4) - 36, t0014(4) - 25, 0, "D"_sj);
    label_at(GY5(4) + 89, t0014(4) - 10, 0, "L"_sj);  // between the hidden edge DF and the edge DE
    length_arc(0, 4, "P"_sj,
               {.side = -1,
                .dot_step = 20,
                .height = 0,
                .dot_colour = 0,
                .label_colour = 3,
                .label_dx = 20});
    length_arc(1, 4, "Q"_sj,
               {.side = 1,
                .dot_step = 20,
                .height = 0,
                .dot_colour = 0,
                .label_colour = 3,
                .label_dx = 60});
    length_arc(0, 4, "②"_sj,
               {.side = 1,
                .dot_step = 20,
                .height = 0,
                .dot_colour = 0,
                .label_colour = 5,
                .label_dx = -5,  // clear of the edge OD
                .label_dy = -5});
    length_arc(1, 4, "①"_sj,
               {.side = -1,
                .dot_step = 20,
                .height = 0,
                .dot_colour = 0,
                .label_colour = 5,
                .label_dx = -5,  // clear of the edge DA
                .label_dy = -4});
    text_at(40, 30, 3, "<問5 解答>"_sj);
    next_step();
    text_at(YI1 + 30, 30, 0, "平面Lは底面ABCに平行な面だから、"_sj);
    text_at(40, 90, 0, "三角錐OABCと三角錐Pは相似である。"_sj);
    next_step();
    text_at(40, 140, 0, "OD:DA=2:1 だから"_sj);
    text_at(40, 190, 0, "OD:OA=2:3となり、"_sj);
    next_step();
    text_at(40, 240, 0, "2つの三角錐の"_sj);
    text_same_line(3, "相似比は、2:3"_sj);
    text_same_line(0, "である。"_sj);
    next_step();
    text_at(40, 290, 0, "体積比は、2^3:3^3=8:27 だから、"_sj);
    next_step();
    text_at(40, 340, 3, "Pの体積を8x"_sj);
    text_same_line(0, "とすると、"_sj);
    text_at(40, 390, 0, "三角錐OABCの体積は"_sj);
    text_same_line(3, "27x"_sj);
    text_same_line(0, "となる。"_sj);
    next_step();
    text_at(40, 440, 0, "したがって、"_sj);
    text_at(40, 490, 3, "Qの体積は、"_sj);
    text_same_line(0, "27x-8x="_sj);
    text_same_line(3, "19x"_sj);
    text_same_line(0, "となり、"_sj);
    next_step();
    text_at(40, 540, 3, " (Pの体積):(Qの体積)"_sj);
    next_step();
    text_at(40, 590, 0, "=8x:19x"_sj);
    next_step();
    text_same_line(5, "=8:19"_sj);
}

}  // namespace lesson::measuring_similar

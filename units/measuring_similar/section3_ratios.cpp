// ③表面積比 to ⑥まとめ of "3　表面積と体積の比": on the cuboids F and F'
// the surface areas come out in the square and the volumes in the cube of
// the ratio of similarity; two spheres work the same out for radii m and n;
// a summary closes the section.
#include "pages.h"
#include "unit_state.h"
#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::measuring_similar {

namespace {

// The cuboids in the frame of the exploring page, so that F and F' stand at
// the same pixels on all three pages.
void cuboids_page() {
    begin_page(40, 30, 0);
    squared_paper(836, 90, 30, 16, 16, 15);
    DRAW_SIMILAR_CUBOIDS();
}

}  // namespace

// ③表面積比: every face of F' is 9/4 of the matching face of F.
void SOLID_RATIO_SURFACE() {
    cuboids_page();
    text_at(40, 30, 3, "直方体F∽直方体F'、相似比が 2:3"_sj);
    next_step();
    label_at(GY5(11) + 10, t0014(11) + 40, 5, "4a"_sj);
    label_at(GY5(13) + 20, t0014(13) + 16, 5, "4b"_sj);  // left of the hidden edges that cross the side face
    label_at(GY5(11) + 80 - 9, t0014(17) - 32, 5, "4c"_sj);  // above the top face, clear of its edges
    text_at(40, 90, 7, "(1)"_sj);
    text_same_line(0, "Fの水色の長方形の面積を"_sj);
    text_same_line(3, "4a"_sj);
    text_same_line(0, " とすると"_sj);
    text_at(121, 140, 0, "F'の対応する面の面積は？"_sj);
    T(1) = DSM1;
    F(1) = DSM2;
    text_at(40, 200, 7, "(2)"_sj);
    text_same_line(0, "Fの他の面の面積を"_sj);
    text_same_line(3, "4b,4c"_sj);
    text_same_line(0, " とすると"_sj);
    text_at(121, 250, 0, "対応する面の面積は？"_sj);
    T(2) = DSM1;
    F(2) = DSM2;
    text_at(40, 310, 7, "(3)"_sj);
    text_same_line(0, "表面積の比は？"_sj);
    next_step();
    text_at(T(1) + 40, F(1), 5, "9a"_sj);
    label_at(GY5(1) + 30, t0014(1) + 70, 5, "9a"_sj);
    next_step();
    text_at(T(2) + 40, F(2), 5, "9b,9c"_sj);
    label_at(GY5(3) + 60, t0014(3) + 20, 5, "9b"_sj);  // left of the hidden edge from the back top corner
    label_at(GY5(1) + 120 - 2, t0014(7) - 24, 5, "9c"_sj);  // above the top face, clear of its edges
    next_step();
    text_at(121, 370, 0, " 2(4a+4b+4c):2(9a+9b+9c)"_sj);
    next_step();
    // All three faces carry over from the line above: a, b and c.
    text_at(85, 430, 0, "=2*4(a+b+c):2*9(a+b+c)"_sj);
    next_step();
    text_at(85, 490, 5, "=4:9 (2^2:3^2)"_sj);
    next_step();
    text_at(121, 570, 7, "表面積の比は、相似比の2乗に等しい。"_sj);
}

// ④体積比: with the ratio m:n the edges of F' are na, nb, nc, and the
// volumes come out as m^3:n^3.
void SOLID_RATIO_VOLUME() {
    cuboids_page();
    text_at(40, 30, 3, "直方体F∽直方体F'、相似比が m:n"_sj);
    RT_SET_LINE_WIDTH(4);
    length_arc(14, 16, "mb"_sj,
               {.side = 1, .dot_step = 7, .height = 1, .dot_colour = 3, .label_colour = 3});
    length_arc(12, 14, "ma"_sj,
               {.side = 1,
                .dot_step = 11,
                .height = 1,
                .dot_colour = 3,
                .label_colour = 3,
                .label_dy = -6});  // 6 px up, clear of the name F'
    length_arc(15, 16, "mc"_sj,
               {.side = -1, .dot_step = 9, .height = 1, .dot_colour = 3, .label_colour = 3});
    next_step();
    auto keep_answer_place = [](int k) {
        GX3(k) = DSM1;
        GY3(k) = DSM2;
    };
    text_at(40, 80, 7, "(1)"_sj);
    text_same_line(0, "Fの縦,横,高さを図のように決めると、"_sj);
    text_at(121, 130, 0, "F'の縦→ "_sj);
    keep_answer_place(1);
    text_at(121, 180, 0, "F'の横→ "_sj);
    keep_answer_place(2);
    text_at(121, 230, 0, "F'の高さ→ "_sj);
    keep_answer_place(3);
    next_step();
    text_at(40, 300, 7, "(2)"_sj);
    text_same_line(0, "Fの体積→ "_sj);
    keep_answer_place(5);
    text_at(121, 350, 0, "F'の体積→ "_sj);
    keep_answer_place(6);
    text_at(121, 400, 0, "体積の比→ "_sj);
    keep_answer_place(7);
    next_step();
    text_at(GX3(1), GY3(1), 5, "na"_sj);
    length_arc(2, 4, "na"_sj,
               {.side = 1, .dot_step = 7, .height = 1, .dot_colour = 3, .label_colour = 3});
    next_step();
    text_at(GX3(2), GY3(2), 5, "nb"_sj);
    length_arc(4, 6, "nb"_sj,
               {.side = 1, .dot_step = 4, .height = 1, .dot_colour = 3, .label_colour = 3});
    next_step();
    text_at(GX3(3), GY3(3), 5, "nc"_sj);
    length_arc(5, 6, "nc"_sj,
               {.side = 1, .dot_step = 7, .height = 1, .dot_colour = 3, .label_colour = 3});
    next_step();
    text_at(GX3(5), GY3(5), 0, "ma*mb*mc"_sj);
    next_step();
    text_same_line(5, "=m^3*abc"_sj);
    next_step();
    text_at(GX3(6), GY3(6), 0, "na*nb*nc"_sj);
    next_step();
    text_same_line(5, "=n^3*abc"_sj);
    next_step();
    text_at(GX3(7), GY3(7), 0, "m^3*abc:n^3*abc"_sj);
    next_step();
    text_same_line(5, "=m^3:n^3"_sj);
    next_step();
    text_at(121, 480, 7, "体積の比は、相似比の3乗に等しい。"_sj);
    next_step();
    text_at(44, 540, 3, "教科書P150 問2　をしなさい。"_sj);
}

// ⑤問2: two spheres of radii m and n; surface areas m^2:n^2, volumes m^3:n^3.
void SOLID_RATIO_Q2() {
    begin_page(40, 30, 5);
    squared_paper(680, 120, 40, 13, 8, 15);
    set_grid_point(1, 2, 2);
    set_grid_point(2, 0, 2);
    set_grid_point(3, 4, 2);
    set_grid_point(11, 9, 4);
    set_grid_point(12, 5, 4);
    set_grid_point(13, 13, 4);
    map_grid_points(1, 3);
    map_grid_points(11, 13);

    RT_CIRCLE(GY5(1), t0014(1), 2 * CCC2, 0, 1);
    RT_CIRCLE(GY5(11), t0014(11), 4 * CCC2, 0, 1);
    // The radii first, one dot per degree, with their names: the equators
    // drawn after them break where m and n stand.
    length_arc(1, 2, "m"_sj,
               {.side = 1,
                .dot_step = 1,
                .height = 0,
                .dot_colour = 3,
                .label_colour = 3,
                .label_dy = -2});  // 2 px up, clear of the radius's touching dots
    length_arc(11, 12, "n"_sj,
               {.side = 1,
                .dot_step = 1,
                .height = 0,
                .dot_colour = 3,
                .label_colour = 3,
                .label_dy = -1});  // 1 px up, clear of the radius's touching dots
    // Each equator: the near half densely dotted, the far half sparsely,
    // with the sphere's name by the far half.
    length_arc(2, 3, Text(), {.side = 1, .dot_step = 2, .height = -20, .dot_colour = 0});
    length_arc(2, 3, "O"_sj,
               {.side = -1,
                .dot_step = 8,
                .height = -20,
                .dot_colour = 0,
                .label_colour = 5,
                .label_dx = 17,   // 2 px right, clear of the radius's last dots
                .label_dy = 37});  // 3 px up, clear of the near half's touching dots
    length_arc(12, 13, Text(), {.side = 1, .dot_step = 1, .height = 40, .dot_colour = 0});
    length_arc(12, 13, "O'"_sj,
               {.side = -1,
                .dot_step = 5,
                .height = 40,
                .dot_colour = 0,
                .label_colour = 5,
                .label_dx = 20,
                .label_dy = 40});
    text_at(t0001 + 50, XI1 + 30, 3, "表面積…4πr^2"_sj);
    text_at(t0001 + 50, XI1 + 110, 3, "体積…ﾀ4/3ﾀπr^3"_sj);
    text_at(40, 30, 3, "教科書P150 問2 解答"_sj);
    next_step();
    text_at(40, 90, 0, "球Oの表面積=4*π*m^2="_sj);
    text_same_line(3, "4πm^2"_sj);
    next_step();
    text_at(40, 150, 0, "球O'の表面積=4*π*n^2="_sj);
    text_same_line(3, "4πn^2"_sj);
    next_step();
    text_at(40, 210, 3, "表面積の比は、"_sj);
    text_same_line(0, "4πm^2:4πn^2="_sj);
    text_same_line(5, "m^2:n^2"_sj);
    next_step();
    text_at(40, 300, 0, "球Oの体積=ﾀ4/3ﾀ*π*m^3="_sj);
    text_same_line(3, "ﾀ4/3ﾀπm^3"_sj);
    next_step();
    text_at(40, 390, 0, "球O'の体積=ﾀ4/3ﾀ*π*n^3="_sj);
    text_same_line(3, "ﾀ4/3ﾀπn^3"_sj);
    next_step();
    text_at(40, 480, 3, "体積の比は、"_sj);
    text_same_line(0, "ﾀ4/3ﾀπm^3:ﾀ4/3ﾀπn^3="_sj);
    text_same_line(5, "m^3:n^3"_sj);
}

// ⑥まとめ: the properties of similar solids and the ratios of their surface
// areas and volumes, each in its frame.
void SOLID_RATIO_SUMMARY() {
    begin_page(60, 30, 7);
    text_at(60, 30, 3, "<まとめ>"_sj);
    RT_LINE(30, 90, true, 1080, 260, 9, 1);
    text_at(60, 110, 0, "形を変えずに拡大,縮小した立体は、もとの立体と"_sj);
    text_same_line(5, "相似"_sj);
    text_same_line(0, "である。"_sj);
    text_at(60, 180, 0, "①対応する線分の長さの比は、すべて等しい。"_sj);
    text_same_line_gap(20, 3, "(相似比)"_sj);
    text_at(60, 230, 0, "②対応する面は、それぞれ相似である。"_sj);
    text_at(60, 280, 0, "③対応する角の大きさは、それぞれ等しい。"_sj);
    next_step();
    RT_LINE(40, 380, true, 792, 200, 4, 1);
    text_at(60, 400, 5, "<相似な立体の表面積と体積>"_sj);
    text_at(60, 460, 0, "相似比が "_sj);
    text_same_line(5, "m:n "_sj);
    text_same_line(0, "なら "_sj);
    // The two ratios stand one under the other from here.
    ratios_column_x = YI1;
    text_same_line(3, "表面積の比は "_sj);
    text_same_line(5, "m^2:n^2 "_sj);
    text_at(ratios_column_x, 520, 3, "体積の比は "_sj);
    text_same_line(5, "m^3:n^3"_sj);
}

}  // namespace lesson::measuring_similar

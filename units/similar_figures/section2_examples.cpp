// Section 2, side lengths: the random proportion drill, the random side
// length of two similar triangles, and the textbook example and exercise on
// two similar quadrilaterals.
#include "unit_state.h"

#include "framework/fractions.h"

namespace lesson::similar_figures {

namespace {

// One proportion x : T(4) = T(2) : T(3) with a whole answer, solved in three
// lines. T(3) is drawn from 2..5 and taken out of the list 1..5, so that
// T(2) is one of the four other numbers.
void one_proportion() {
    for (int k = 1; k <= 5; ++k) GY5(k) = static_cast<float>(k);
    const float p = random_whole(4, 2);
    T(3) = GY5(p);
    for (float k = p; k <= 4; ++k) GY5(k) = GY5(k + 1);
    const float q = random_whole(4, 1);
    T(2) = GY5(q);
    T(1) = random_whole(2, 2);
    T(4) = T(1) * T(3);
    T(5) = T(2) * T(1);
    T(7) = T(4) * T(2);
    NUMBERS_TO_TEXT();

    erase_box(0, 90, 1760, 1800);
    text_at(88, 100, 0, "x:"_sj + ZX(4) + "=" + ZX(2) + ":" + ZX(3));
    next_step();
    text_at(88, 180, 0, ZX(3) + "x=" + ZX(7));
    next_step();
    text_at(88, 260, 5, "x=" + ZX(5));
}

// One pair of similar triangles with AB, DE and CA drawn at random and the
// side DF = DE * CA / AB found as a reduced fraction.
void one_side_length() {
    T(1) = random_whole(15, 5);
    T(2) = T(1) + random_whole(2, 1);
    T(3) = T(1) - random_whole(2, 2);
    T(4) = T(2) * T(3);
    NUMBERS_TO_TEXT();
    X_NUM = T(4);
    R1B = T(1);
    REDUCE_FRACTION();
    X(1) = T_TEXT;

    RT_SET_LINE_WIDTH(5);
    erase_box(0, 0, 2400, 1800);
    text_at(40, 30, 0, "例　△ABC∽△DEF　のとき、"_sj);
    text_at(112, 80, 0, "辺DFの長さを求めなさい。"_sj);
    DRAW_EXAMPLE_TRIANGLES();
    next_step();

    text_at(112, 150, 3, "DF=xcmとすると"_sj);
    // x's length 4 px right and 3 px down, clear of the touching dots that
    // run into D when the apex is at its flattest.
    length_arc(6, 4, "xcm"_sj,
               {.side = 1,
                .dot_step = 7,
                .height = 2,
                .dot_colour = 7,
                .label_dx = 4,
                .label_dy = 3});  // labelled in the colour of the line above
    text_at(112, 210, 0, ZX(1) + ":" + ZX(2) + "=" + ZX(3) + ":x");
    next_step();
    text_at(112, 290, 0, ZX(1) + "x=" + ZX(2) + "*" + ZX(3));
    next_step();
    text_at(112, 370, 0, "x=ﾀ"_sj + ZX(2) + "*" + ZX(3) + "/" + ZX(1) + "ﾀ"_sj);
    next_step();
    text_same_line(5, "=" + X(1));
    text_same_line(0, " (cm)"_sj);
}

// Every arc on the quadrilateral pages: label colour 3, dots in colour 7,
// 32 px high.
void quad_arc(int from, int to, float dot_step, const Text& label, float label_dx = 0) {
    length_arc(from, to, label,
               {.side = 1,
                .dot_step = dot_step,
                .height = 2,
                .dot_colour = 7,
                .label_colour = 3,
                .label_dx = label_dx});
}

}  // namespace

void PROPORTION_REVIEW() {
    erase_page();
    text_at(44, 20, 0, "復　次の比例式で、xの値を求めなさい。"_sj);
    worked_example_loop(one_proportion);
    text_at(220, 360, 3, "＜比例式の性質＞"_sj);
    text_at(132, 430, 5, "a:b=c:d ならば ad=bc"_sj);
}

void SIDE_LENGTH_EXAMPLE() {
    RT_SET_LINE_WIDTH(5);
    worked_example_loop(one_side_length);
}

void DRAW_EXAMPLE_TRIANGLES() {
    squared_paper(720, 30, 25, 17, 21, 15);
    set_grid_point(2, 2, 13);   // B
    set_grid_point(3, 11, 13);  // C
    set_grid_point(5, 2, 2);    // E
    set_grid_point(6, 14, 2);   // F

    // The angle at B from the law of cosines for sides of 10 and 8 cells
    // enclosing it and a third side that grows with CA / AB; the drawn BC
    // stays 9 cells.
    const float c = T(1) < 10 ? DIV(10 * T(3), T(1)) : DIV(8 * T(3), T(1));
    const float cos_b = (10 * 10 + 8 * 8 - c * c) / (2 * 10 * 8);
    const float sin_b = SQR(1 - cos_b * cos_b);

    map_grid_points({2, 3, 5, 6});
    GY5(1) = GY5(2) + 200 * cos_b;  // A, 8 cells from B
    t0014(1) = t0014(2) - 200 * sin_b;
    GY5(4) = GY5(5) + 240 * cos_b;  // D, 9.6 cells from E
    t0014(4) = t0014(5) - 240 * sin_b;

    length_arc(1, 2, ZX(1) + "cm", {.side = 1, .dot_step = 7, .height = 2, .dot_colour = 7});
    length_arc(3, 1, ZX(3) + "cm", {.side = 1, .dot_step = 10, .height = 2, .dot_colour = 7});
    polygon_from_points(1, 3, {5, 3, 3, 10, "A"});
    polygon_from_points(4, 3, {5, 3, 3, 10, "D"});
    length_arc(4, 5, ZX(2) + "cm",
               {.side = 1, .dot_step = 5, .height = 2, .dot_colour = 7, .label_colour = 0});
}

void DRAW_EXAMPLE_QUADS() {
    squared_paper(720, 50, 27, 17, 20, 15);
    set_grid_point(12, 1, 1);                                        // F
    set_grid_point(11, GY5(12) + 4, t0014(12) + 9);                  // E
    set_grid_point(13, GY5(12) + 14, t0014(12));                     // G
    set_grid_point(14, GY5(13) - 2, t0014(11) - 2);                  // H
    // ABCD is EFGH reduced by 2/3.
    set_grid_point(2, 6, 13);                                        // B
    set_grid_point(1, GY5(2) + 8.0f / 3, t0014(2) + 6);              // A
    set_grid_point(3, GY5(2) + 28.0f / 3, t0014(2));                 // C
    set_grid_point(4, GY5(3) - 4.0f / 3, t0014(1) - 4.0f / 3);       // D
    map_grid_points({1, 2, 3, 4, 11, 12, 13, 14});

    RT_SET_LINE_WIDTH(5);
    quad_arc(1, 2, 6, "4cm"_sj);
    quad_arc(2, 3, 5, "5cm"_sj);
    // EF's length 5 px right: a character's room from the lesson line that
    // the answer of exercise 5 prints beside it.
    quad_arc(11, 12, 5, "6cm"_sj, 5);
    // B 5 px left and 2 px down, F 4 px left, clear of the touching dots that
    // run into them from AB's and EF's arcs; C and G 3 px right and 2 px
    // down, clear of CD and GH and of the touching dots of BC's and FG's arcs;
    // D 12 px right and 18 px up, H 15 px right and 12 px up, above the
    // touching dots with which the arcs of CD and GH end at them and clear of
    // the slanted edges.
    polygon_with_moved_labels(1, 4, {5, 0, 0, 4, "A"}, {{2, -5, 2}, {3, 3, 2}, {4, 12, -18}});
    polygon_with_moved_labels(11, 4, {5, 0, 0, 4, "E"}, {{2, -4, 0}, {3, 3, 2}, {4, 15, -12}});
}

void SIMILAR_QUADS_EXAMPLE_1() {
    erase_page(1320, 1300);
    DRAW_EXAMPLE_QUADS();
    text_at(44, 30, 0, "例題1　四角形ABCD∽四角形EFGH　のとき、"_sj);
    text_at(116, 80, 0, "FGの長さを求めなさい。"_sj);
    next_step();
    text_at(124, 140, 3, "<解答>"_sj);
    next_step();
    text_at(88, 190, 0, "FG=xcmとすると"_sj);
    quad_arc(12, 13, 4, "xcm"_sj);
    next_step();
    text_at(88, 250, 0, "4:6=5:x"_sj);
    next_step();
    text_at(88, 310, 0, "4x=30"_sj);
    next_step();
    text_at(88, 370, 3, "x=7.5"_sj);
    next_step();
    text_at(88, 430, 5, "答　7.5cm"_sj);
    next_step();
    text_at(44, 570, 7, "教科書P125 問5　をしなさい。"_sj);
}

void SIMILAR_QUADS_Q5_ANSWER() {
    erase_page(1320, 1300);
    DRAW_EXAMPLE_QUADS();
    quad_arc(13, 14, 5, "4.5cm"_sj);
    text_at(88, 30, 3, "<問5 解答>"_sj);
    next_step();
    text_at(88, 80, 0, "CD=xcmとすると"_sj);
    quad_arc(3, 4, 7, "xcm"_sj);
    next_step();
    text_at(88, 140, 0, "4:6=x:4.5"_sj);
    next_step();
    text_at(88, 200, 0, "6x=18"_sj);
    text_at(88, 260, 3, "x=3"_sj);
    text_at(88, 320, 5, "答　3cm"_sj);
    next_step();

    // The angle D of 120 degrees, one arc inside the angle ADC; its label
    // 26 px right and 19 px down, under the arc and against DC: clear of
    // the arc and of DC, and near enough to D to read as its angle.
    angle_sector(4, 1, 3,
                 {.arcs = 1,
                  .radius = 50,
                  .border = 3,
                  .fill = 3,
                  .side = 1,
                  .label_colour = 3,
                  .label_dx = 26,
                  .label_dy = 19,
                  .label = "120%"_sj});
    text_at(88, 380, 0, "相似な図形の対応する角は等しいので、"_sj);
    text_at(88, 430, 0, "∠H=∠D="_sj);
    next_step();
    text_same_line(3, "120%"_sj);
    text_at(88, 490, 5, "答　120%"_sj);
}

}  // namespace lesson::similar_figures

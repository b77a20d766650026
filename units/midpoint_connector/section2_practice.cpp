// ④練習問題(1) and ⑤練習問題(2) of "2　問9～練習問題": the whole figure with
// its lengths first, then the proportion worked out one line per key.
#include "pages.h"
#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::midpoint_connector {

// ④練習問題(1): AB ∥ EF ∥ CD through the crossing of AC and BD; x = 16/3
// from the triangles at the crossing, y = 25/2 from the lower triangle.
void CONVERSE_PRACTICE_1() {
    begin_page(80);
    text_at(80, 30, 3, "練習問題①(1)解答"_sj);
    squared_paper(720, 50, 45, 8, 12, 15);
    set_point(3, 0, 0);                           // C
    set_point(1, 6.25f + 1, 11.5f);               // A
    set_point(2, GY5(1) - 10.0f / 3, t0014(1));   // B, AB = 10/3 cells
    set_point(4, 6.25f, 0);                       // D
    map_grid_points(1, 4);
    crossing_point(7, 1, 3, 2, 4);  // where AC meets BD
    // E and F divide the lower halves of the diagonals 6 : 9 from the crossing.
    set_point(5, (6 * GY5(3) + 9 * GY5(7)) / 15, (6 * t0014(3) + 9 * t0014(7)) / 15);
    set_point(6, (6 * GY5(4) + 9 * GY5(7)) / 15, (6 * t0014(4) + 9 * t0014(7)) / 15);

    open_path({2, 7, 1, 2}, 0);
    open_path({7, 3, 4, 7}, 0);
    segment(5, 6, 0);
    // A 3 px further right and 1 down, and B 5 px further left and 2 px up,
    // clear of the touching dots with which the arcs from them to the
    // crossing end; C 1 px further left, clear of the touching dots with
    // which the arc of y leaves it; E 7 px further left and 8 px up, clear of
    // the arcs of its two parts that meet at it; F 2 px further right, clear
    // of the touching dots at the end of the arc from the crossing.
    point_name(1, 7, -24, 0, "A"_sj);
    point_name(2, -35, -27, 0, "B"_sj);
    point_name(3, -31, -25, 0, "C"_sj);
    point_name(4, 4, -25, 0, "D"_sj);
    point_name(5, -47, -33, 0, "E"_sj);
    point_name(6, 12, -25, 0, "F"_sj);
    length_arc(2, 7, "x"_sj,
               {.side = 1, .dot_step = 6, .height = 20, .dot_colour = 3, .label_colour = 5});
    length_arc(3, 4, "y"_sj,
               {.side = 1, .dot_step = 5, .height = 20, .dot_colour = 3, .label_colour = 5});
    // 6 3 px left and up, clear of the touching dots where its arc meets EF's at E.
    length_arc(7, 5, "6"_sj,
               {.side = 1, .dot_step = 5, .height = 20, .dot_colour = 3, .label_colour = 3, .label_dx = -3,
                .label_dy = -3});
    length_arc(5, 3, "9"_sj,
               {.side = 1, .dot_step = 4, .height = 20, .dot_colour = 3, .label_colour = 3});
    length_arc(5, 6, "5"_sj,
               {.side = 1, .dot_step = 10, .height = 20, .dot_colour = 3, .label_colour = 3});
    length_arc(1, 7, "8"_sj,
               {.side = -1, .dot_step = 7, .height = 20, .dot_colour = 3, .label_colour = 3});
    length_arc(7, 6, "4"_sj,
               {.side = -1, .dot_step = 10, .height = 20, .dot_colour = 3, .label_colour = 3});
    next_step();

    text_at(80, 80, 0, "8:6=x:4"_sj);
    next_step();
    text_at(80, 130, 0, "6x=32"_sj);
    next_step();
    text_at(80, 200, 5, "x="_sj);
    text_same_line(0, "ﾀ32/6ﾀ="_sj);
    next_step();
    text_same_line(5, "ﾀ16/3ﾀ"_sj);
    next_step();
    text_at(80, 260, 0, "6:(6+9)=5:y"_sj);
    next_step();
    text_at(80, 310, 0, "6:15=5:y"_sj);
    next_step();
    text_at(80, 360, 0, "6y=75"_sj);
    next_step();
    // y is brought to lowest terms on its line, one key later, as x is.
    text_at(80, 430, 5, "y="_sj);
    text_same_line(0, "ﾀ75/6ﾀ="_sj);
    next_step();
    text_same_line(5, "ﾀ25/2ﾀ"_sj);
    next_step();
}

namespace {

// Point k and point k + 1: the line through p and r drawn one twelfth of its
// length beyond each end.
void set_extended_line(float k, float p, float r) {
    set_point(k, (13 * GY5(p) - GY5(r)) / 12, (13 * t0014(p) - t0014(r)) / 12);
    set_point(k + 1, (13 * GY5(r) - GY5(p)) / 12, (13 * t0014(r) - t0014(p)) / 12);
}

// One chevron near the left end of a parallel line.
void parallel_line_mark(float left, float right) {
    parallel_marks(left, right, {.count = 1, .from_a = 1, .to_b = 30, .size = 20, .colour = 7});
}

}  // namespace

// ⑤練習問題(2): three lines cut the parallels p, q, r; x = 8 from the middle
// line, y = 14/3 from the right one.
void CONVERSE_PRACTICE_2() {
    begin_page(80);
    text_at(80, 30, 3, "練習問題①(2)解答"_sj);
    squared_paper(680, 50, 45, 12, 10, 15);
    set_point(3, 0, 0);   // lower end of the left line
    set_point(1, 3, 9);   // upper end of the left line
    set_point(2, 8, 9);   // upper end of the right line
    set_point(4, 10, 0);  // lower end of the right line
    set_point(7, 4, 9);   // upper end of the middle line
    set_point(8, 4, 0);   // lower end of the middle line
    set_point(9, 3, 6);   // two points of q
    set_point(10, 0, 6);
    map_grid_points(1, 4);
    map_grid_points(7, 10);
    crossing_point(5, 1, 3, 9, 10);        // the left line on q
    crossing_point(6, 2, 4, 9, 10);        // the right line on q
    crossing_point(11, 5, 6, 7, 8);        // the middle line on q
    set_point(21, GY5(3) - 45, t0014(1));  // p, one cell left of the figure ...
    set_point(22, GY5(4) + 90, t0014(1));  // ... to two cells right of it
    set_point(23, GY5(21), t0014(5));      // q
    set_point(24, GY5(22), t0014(5));
    set_point(25, GY5(21), t0014(3));      // r
    set_point(26, GY5(22), t0014(3));
    set_extended_line(31, 1, 3);
    set_extended_line(33, 2, 4);
    set_extended_line(35, 7, 8);

    segment(21, 22, 0);
    segment(23, 24, 0);
    segment(25, 26, 0);
    segment(31, 32, 0);
    segment(33, 34, 0);
    segment(35, 36, 0);
    point_name(21, -30, -25, 0, "p"_sj);
    point_name(23, -30, -25, 0, "q"_sj);
    point_name(25, -30, -25, 0, "r"_sj);
    parallel_line_mark(21, 22);
    parallel_line_mark(23, 24);
    parallel_line_mark(25, 26);
    length_arc(11, 8, "x"_sj,
               {.side = 1, .dot_step = 4, .height = 20, .dot_colour = 3, .label_colour = 5});
    length_arc(2, 6, "y"_sj,
               {.side = 1, .dot_step = 8, .height = 20, .dot_colour = 3, .label_colour = 5});
    length_arc(1, 5, "5"_sj,
               {.side = 1, .dot_step = 6, .height = 20, .dot_colour = 3, .label_colour = 3});
    length_arc(5, 3, "10"_sj,
               {.side = 1, .dot_step = 4, .height = 20, .dot_colour = 3, .label_colour = 3});
    length_arc(7, 11, "4"_sj,
               {.side = 1, .dot_step = 10, .height = 20, .dot_colour = 3, .label_colour = 3});
    length_arc(2, 4, "14"_sj,
               {.side = -1, .dot_step = 3, .height = 50, .dot_colour = 3, .label_colour = 3});
    next_step();

    text_at(80, 80, 0, "5:10=4:x"_sj);
    next_step();
    text_at(80, 130, 0, "5x=40"_sj);
    next_step();
    text_at(80, 200, 5, "x="_sj);
    text_same_line(0, "ﾀ40/5ﾀ="_sj);
    next_step();
    text_same_line(5, "8"_sj);
    next_step();
    text_at(80, 270, 0, "5:10=y:(14-y)"_sj);
    next_step();
    text_at(80, 320, 0, "10y=5(14-y)"_sj);
    next_step();
    text_at(80, 370, 0, "10y=70-5y"_sj);
    next_step();
    text_at(80, 420, 0, "10y+5y=70"_sj);
    next_step();
    text_at(80, 470, 0, "15y=70"_sj);
    next_step();
    text_at(80, 540, 5, "y="_sj);
    text_same_line(0, "ﾀ70/15ﾀ="_sj);
    next_step();
    text_same_line(5, "ﾀ14/3ﾀ"_sj);
}

}  // namespace lesson::midpoint_connector

// ①例1, ②問２, ③例2 of "2　相似条件を使って": two worked examples that name
// the condition by which two triangles are similar, and the answers to the
// exercise between them.
#include "pages.h"
#include "unit_state.h"
#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::similarity_conditions {

namespace {

// Both examples place their figures on the same hidden grid: 18 x 18 cells of
// 28 px from (640, 90), origin (640, 594).
void set_example_grid() { squared_paper(640, 90, 28, 18, 18, 15); }

// Vertex letters and edges of the example triangles in colour 3.
void example_triangle(int first, const Text& labels) { polygon_from_points(first, 3, {5, 3, 3, 10, labels}); }

}  // namespace

// ①例1: two angles known in △ABC and in △DEF; the third angle of △DEF shows
// that two pairs of angles are equal.
void USING_EXAMPLE_1() {
    erase_page();
    text_at(40, 30, 0, "Q1　△ABC∽△DEF　である理由をいいなさい。"_sj);
    set_example_grid();
    set_grid_point(2, 0, 11);
    set_grid_point(3, GY5(2) + 8, t0014(2));
    set_grid_point(1, GY5(2) + 6, t0014(2) + 5);
    set_grid_point(12, 2, 2);
    set_grid_point(13, GY5(12) + 16, t0014(12));
    set_grid_point(11, GY5(12) + 12, t0014(12) + 10);
    map_grid_points(1, 3);
    map_grid_points(11, 13);

    example_triangle(1, "A"_sj);
    // No width is set before these sectors: they keep the 5 px the labelled
    // triangle leaves.
    angle_sector(2, 3, 1,
                 {.arcs = 0,
                  .radius = 50,
                  .border = 3,
                  .fill = 9,
                  .side = 1,
                  .label_colour = 7,
                  // Below BC, right under its own sector by the vertex rather than
                  // under the middle of BC: the angle at B leaves no room for it clear
                  // of AB, BC and the "70°" at A, which fills the triangle's middle.
                  .label_dx = -35,
                  .label_dy = 52,
                  .label = "50°"_sj});
    angle_sector(1, 2, 3,
                 {.arcs = 0,
                  .radius = 50,
                  .border = 3,
                  .fill = 9,
                  .side = 1,
                  .label_dx = 2,
                  .label_dy = 8,  // clear of the side AC and the sector's arc
                  .label = "70°"_sj});
    RT_SET_LINE_WIDTH(4);
    length_arc(1, 2, "5cm"_sj,
               {.side = 1, .dot_step = 10, .height = 20, .dot_colour = 0, .label_colour = 0});

    example_triangle(11, "D"_sj);
    angle_sector(12, 13, 11,
                 {.arcs = 0,
                  .radius = 50,
                  .border = 3,
                  .fill = 9,
                  .side = 1,
                  .label_colour = 7,
                  .label_dx = 12,  // clear of the side DE and the sector's arc
                  .label = "50°"_sj});
    angle_sector(13, 11, 12,
                 {.arcs = 0, .radius = 50, .border = 3, .fill = 9, .side = 1, .label = "60°"_sj});
    RT_SET_LINE_WIDTH(4);
    length_arc(11, 12, "10cm"_sj,
               {.side = 1, .dot_step = 5, .height = 20, .dot_colour = 0, .label_colour = 0});
    length_arc(12, 13, "11cm"_sj);  // the arc before gave every other input
    RT_SET_LINE_WIDTH(2);
    next_step();

    text_at(40, 100, 3, "<解答>"_sj);
    next_step();
    text_at(40, 170, 0, "∠D=180°-50°-60°=70° で"_sj);
    angle_sector(11, 12, 13,
                 {.arcs = 0,
                  .radius = 50,
                  .border = 3,
                  .fill = 9,
                  .side = 1,
                  .label_colour = 7,
                  .label_dy = 6,  // clear of the side DF and the sector's arc
                  .label = "70°"_sj});
    next_step();
    text_at(40, 240, 5, "2組の角がそれぞれ等しいから"_sj);
    next_step();
    text_at(44, 570, 0, "教科書P128 問2　をしなさい。"_sj);
}

// ②問２: the pairs of similar triangles of the exercise, with their conditions.
void USING_Q2_ANSWER() {
    erase_page();
    text_at(42, 30, 0, "教科書P128 問2 解答"_sj);
    next_step();
    text_at(72, 90, 0, "アとウ "_sj);
    text_same_line(5, "(3組の辺の比が、すべて等しい。)"_sj);
    text_at(72, 170, 0, "イとキ"_sj);
    text_same_line(5, "(2組の辺の比とその間の角がそれぞれ等しい)"_sj);
    text_at(72, 250, 0, "エとオとカ"_sj);
    text_same_line(5, "(2組の角が、それぞれ等しい。)"_sj);
}

// ③例2: D on AB and E on AC cut off △AED, which is similar to △ABC by two
// pairs of sides in equal ratio and the angle A between them.
void USING_EXAMPLE_2() {
    erase_page();
    text_at(40, 30, 0, "Q2　図で、相似な三角形をいいなさい。"_sj);
    set_example_grid();
    set_grid_point(2, 1, 1);
    set_grid_point(3, GY5(2) + 14, t0014(2));
    set_grid_point(1, GY5(2) + 4, t0014(2) + 12);
    set_grid_point(4, GY5(2) + 4.0f / 3, t0014(2) + 4);     // D: AD = 2/3 of AB
    set_grid_point(5, GY5(1) + 3.75f, t0014(1) - 4.5f);    // E: AE = 3/8 of AC
    // △AED turned over beside △ABC, AE along AB and AD along AC, half as long.
    set_grid_point(12, 10, 12);
    set_grid_point(13, GY5(12) + 7, t0014(12));
    set_grid_point(11, GY5(12) + 2, t0014(12) + 6);
    map_grid_points(1, 5);
    map_grid_points(11, 13);

    example_triangle(1, "A"_sj);
    label_at(GY5(4) - 40, t0014(4) - 20, 3, "D"_sj);
    // 3 px right and 5 px up, clear of the side AC and of the close dots where AE's arc leaves E
    label_at(GY5(5) + 4, t0014(5) - 45, 3, "E"_sj);  // 1 px right, clear of the touching dots where AE's arc ends
    RT_SET_LINE_WIDTH(4);
    segment(4, 5, 3);
    length_arc(1, 2, "6"_sj,
               {.side = 1, .dot_step = 5, .height = 50, .dot_colour = 0, .label_colour = 0});
    length_arc(1, 4, "4"_sj,
               {.side = 1, .dot_step = 8, .height = 16});  // colours as the arc before
    // AE's "3" before AC's arc, which then breaks where the "3" stands on it.
    length_arc(5, 1, "3"_sj, {.side = 1, .dot_step = 8, .height = 16});
    length_arc(1, 3, "8"_sj, {.side = -1, .dot_step = 4, .height = 50});
    next_step();

    text_at(40, 100, 3, "<解答>"_sj);
    next_step();
    closed_path({1, 4, 5}, 3, 13);
    next_step();
    X(1) = "A"_sj;
    X(2) = "E"_sj;
    X(3) = "D"_sj;
    // Its E 3 px up, clear of the dots of AC's arc below it.
    polygon_with_moved_labels(11, 3, {5, 3, 3, 10, "1"_sj}, {{2, 0, -3}});
    RT_SET_LINE_WIDTH(4);
    length_arc(11, 12, "3"_sj,
               {.side = 1, .dot_step = 5, .height = 20, .dot_colour = 0, .label_colour = 0});
    length_arc(11, 13, "4"_sj, {.side = -1, .dot_step = 5, .height = 20});
    RT_SET_LINE_WIDTH(2);
    next_step();
    angle_sector(1, 2, 3,
                 {.arcs = 0, .radius = 50, .border = 3, .fill = 5, .side = 1, .label = ""_sj});
    next_step();
    angle_sector(11, 12, 13,
                 {.arcs = 0, .radius = 50, .border = 3, .fill = 5, .side = 1, .label = ""_sj});
    next_step();
    text_at(40, 160, 0, "AB:AE=6:3=2:1…①"_sj);
    text_at(40, 220, 0, "AC:AD=8:4=2:1…②"_sj);
    next_step();
    text_at(40, 280, 0, "∠A=∠A…③"_sj);
    text_at(40, 340, 0, "①,②,③から　2組の辺の比と"_sj);
    text_at(40, 400, 0, "その間の角がそれぞれ等しいから"_sj);
    text_at(40, 470, 5, "△ABC∽△AED"_sj);
    next_step();
    text_at(44, 570, 0, "教科書P128 問3　をしなさい。"_sj);
}

}  // namespace lesson::similarity_conditions

// Section 2, from rectangles to any polygon: two similar rectangles tiled
// with "ab" boxes, two similar pentagons cut into triangles, the sum of the
// triangle areas, and the two circles of the first textbook problem.
#include <cmath>
#include <utility>
#include <vector>

#include "pages.h"
#include "unit_state.h"
#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/placed_labels.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::measuring_similar {

namespace {

// Every length arc of this section: labelled and dotted in colour 3.
LengthArcLook marked_look(float dot_step) {
    return {.side = 1, .dot_step = dot_step, .height = 20, .dot_colour = 3, .label_colour = 3};
}
void marked_length(int from, int to, float dot_step, const Text& label) {
    length_arc(from, to, label, marked_look(dot_step));
}

// The second rectangle's name at its vertex B' (point 12), moved (dx, dy) px
// off the place the polygon's label printer gives it (10 px out on the outer
// bisector between the next vertex and the one after), as the placer finds
// it (framework/label_placer.h): from 6 px left, as little further as it
// must to stand clear of the rectangle's sides, of the dots that the arcs 4a
// and 4b drawn at the next step keep beside a text (their ends and their runs
// of touching dots, where they meet at B') and of the texts, by its point.
VertexLabelMove placed_b_prime() {
    constexpr float recorded_dx = -6;
    const labels::Ink ink = labels::label_routine_ink([] {
        set_angle_points(12, 13, 14);
        GGX = -1;
        SIZE1 = 10;
        YOKO = "B'";
        X13 = recorded_dx;
        CCC3 = 0;
        LABEL_AT_ANGLE();
    });
    labels::Ground ground;
    for (int k = 0; k < 4; ++k) ground.add_line(table_point(11 + k), table_point(11 + (k + 1) % 4), 5);
    const float pen = RT_GET_LINE_WIDTH();  // the arcs are drawn with it
    ground.add_dotted_arc(length_arc_spots(11, 12, Text(), marked_look(8)).dots, pen, false);
    ground.add_dotted_arc(length_arc_spots(12, 13, Text(), marked_look(6)).dots, pen, false);
    ground.add_page_texts(0, 0, 1440, 900);
    const labels::Belongs by_b_prime =
        labels::names::point(table_point(12), {table_point(11), table_point(13), table_point(14)});
    const labels::Placed placed = labels::place(ground, {ink, by_b_prime});
    return {2, recorded_dx + static_cast<float>(placed.dx), static_cast<float>(placed.dy)};
}

// The move of the "③" on the side between B's first two vertices, printed
// at (x, y) inside B, to where the placer puts it (units/page_shapes/
// placed_labels.h): by that side, clear of both pentagons' sides and the
// diagonals from B's top vertex.
Spot placed_side_mark_move(float x, float y, const Text& mark) {
    labels::Ground ground;
    add_table_lines(ground, 5, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}, {1, 3}, {1, 4}});
    add_table_lines(ground, 5, {{11, 12}, {12, 13}, {13, 14}, {14, 15}, {15, 11}, {11, 13}, {11, 14}});
    std::vector<labels::names::Part> others;
    for (const auto& [a, b] : {std::pair{12, 13}, {13, 14}, {14, 15}, {15, 11}, {11, 13}, {11, 14}})
        others.push_back({table_point(static_cast<float>(a)), table_point(static_cast<float>(b))});
    return placed_label_at_move(x, y, mark,
                                labels::names::part({table_point(11), table_point(12)}, others, labels::length_margin, -1),
                                std::move(ground));
}

// A pause between two stages of the pentagon figure, when the page asked
// for them.
void pentagon_stage_done() {
    if (pentagon_pauses == 1) next_step();
}

// Pentagon vertices first..first+4 around the centre point: a regular
// pentagon of the radius with its top vertex straight up, except that the
// fourth vertex is turned on to make the pentagon irregular.
void pentagon_points(int centre, int first, float radius) {
    T(1) = 5;
    const float s = 2 * TAKASA / T(1);
    const auto vertex = [&](int k, float turn) {
        const float theta = s * turn + TAKASA / 2;
        GY5(first + k - 1) = GY5(centre) + radius * std::cos(theta);
        t0014(first + k - 1) = t0014(centre) - radius * std::sin(theta);
    };
    for (int k = 1; k <= 5; ++k) vertex(k, static_cast<float>(k - 1));
    vertex(4, 3.2f);
}

// The pentagon named `name` at its top vertex only.
void named_pentagon(int first, const Text& name) {
    X(1) = name;
    for (int k = 2; k <= 5; ++k) X(k) = "";
    polygon_from_points(first, 5, {5, 0, 5, 10, "1"});
}

// The rule "相似比が m:n なら ... m^2:n^2" inside a filled box at the rule's
// column and first line.
void rule_box(float width, float border, const Text& heading, const Text& middle) {
    RT_LINE(B1 - 20, B2 - 20, true, width, 140, border, 2, 13);
    text_at(B1, B2, 3, heading);
    text_at(B1, B2 + 60, 0, "相似比が "_sj);
    text_same_line(5, "m:n ");
    text_same_line(0, "なら "_sj);
    if (!middle.empty()) text_same_line(3, middle);
    text_same_line(5, "m^2:n^2");
}

// A rectangle tiled with "ab" boxes, each 2 by 1 cells, row by row from the
// top-left corner, a key after every box.
void tile_with_ab(float left, float top, int rows, int columns) {
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c) {
            DSM1 = left + 2 * CCC2 * static_cast<float>(c - 1);
            DSM2 = top + CCC2 * static_cast<float>(r - 1);
            TANI = 2 * CCC2;
            X8 = CCC2;
            NO = 0;
            TKAI2 = 13;
            YMOTO = 3;
            A = "ab";
            BOX_TEXT();
            next_step();
        }
    }
}

}  // namespace

void POLYGON_AREA_RECTANGLES() {
    begin_page(40, 30, 5);
    squared_paper(760, 90, 45, 10, 11, 15);
    set_grid_point(12, 1, 1);
    set_grid_point(11, GY5(12), t0014(12) + 4);
    set_grid_point(13, GY5(12) + 8, t0014(12));
    set_grid_point(14, GY5(13), t0014(11));
    set_grid_point(2, 1, t0014(11) + 2);
    set_grid_point(1, 1, t0014(2) + 3);
    set_grid_point(3, GY5(2) + 6, t0014(2));
    set_grid_point(4, GY5(3), t0014(1));
    map_grid_points({1, 2, 3, 4, 11, 12, 13, 14});
    marked_length(1, 2, 10, "3a");
    marked_length(2, 3, 7, "3b");
    // B 1 px left and 1 down, clear of the touching dots where the arcs 3a and 3b meet at B.
    polygon_with_moved_labels(1, 4, {5, 0, 0, 10, "A"}, {{2, -1, 1}});
    X(1) = "A'";
    X(2) = "B'";
    X(3) = "C'";
    X(4) = "D'";
    // B' placed by the placer from 6 px left, clear of the touching dots where the arcs 4a and 4b meet at B'.
    polygon_with_moved_labels(11, 4, {5, 0, 0, 10, "1"}, {placed_b_prime()});

    text_at(40, 30, 0, "Q1　長方形ABCD∽長方形A'B'C'D',相似比が 3:4"_sj);
    text_at(40, 100, 0, "(1)A'B',B'C'の長さは？"_sj);
    next_step();
    text_at(112, 170, 5, "A'B'=4a,B'C'=4b");
    marked_length(11, 12, 8, "4a");
    marked_length(12, 13, 6, "4b");
    next_step();
    text_at(40, 230, 0, "(2)面積の比は？"_sj);
    next_step();
    text_at(148, 290, 0, "3a*3b:4a*4b");
    next_step();
    text_at(112, 350, 0, "=9ab:16ab");
    next_step();
    text_same_line(5, "=9:16 (3^2:4^2)");
    next_step();
    tile_with_ab(GY5(1), t0014(1), 3, 3);
    tile_with_ab(GY5(11), t0014(11), 4, 4);
}

void DRAW_SIMILAR_PENTAGONS() {
    squared_paper(760, 90, 60, 8, 9, 15);
    set_grid_point(10, 5, 3);
    set_grid_point(0, 2, 6.5f);
    map_grid_points({0, 10});
    pentagon_points(0, 1, 2 * CCC2);
    pentagon_points(10, 11, 3 * CCC2);
    named_pentagon(1, "A");
    named_pentagon(11, "B");

    B1 = 30;
    B2 = 30;
    text_at(30, 30, 0, "Q2　五角形A∽五角形B,相似比が 2:3"_sj);
    pentagon_stage_done();
    for (int j = 1; j <= 2; ++j) {
        segment(1, j + 2);
        segment(11, j + 12);
    }
    pentagon_stage_done();
    // P up towards the top vertex and R down towards vertex 4: the wide
    // middles of the two narrow triangles stay free for their areas.
    label_at(GY5(2) + 65, t0014(2) - 45, 5, "P");
    label_at(GY5(3) + 60, t0014(2) + 20, 5, "Q");
    label_at(GY5(4) - 20, t0014(2) + 22, 5, "R");
    pentagon_stage_done();
    label_at(GY5(12) + 50, t0014(12), 5, "P'");
    label_at(GY5(13) + 90, t0014(12) + 20, 5, "Q'");
    label_at(GY5(14) - 45, t0014(12) - 10, 5, "R'");
    pentagon_stage_done();
}

void POLYGON_AREA_PENTAGONS() {
    erase_page();
    pentagon_pauses = 1;
    DRAW_SIMILAR_PENTAGONS();
    text_at(30, 90, 0, "(1)△P∽△P' 相似条件は？"_sj);
    next_step();
    // Each mark moved (dx, dy) px off the middle of its side, beside the side.
    const auto side_mark = [](int p, int q, float colour, const Text& mark, float dx, float dy) {
        label_at((GY5(p) + GY5(q)) / 2 - 18 + dx, (t0014(p) + t0014(q)) / 2 - 20 + dy, colour, mark);
    };
    side_mark(1, 2, 3, "②"_sj, -19, -22);  // outside, clear of the side it marks
    const Spot pentagon_b_mark_move = placed_side_mark_move(
        (GY5(11) + GY5(12)) / 2 - 18 + 14, (t0014(11) + t0014(12)) / 2 - 20 + 24, "③"_sj);
    // Inside B, placed by the placer from 14 px right and 24 down, clear of
    // its side, B's diagonals and the corner of A whatever the font's ink.
    side_mark(11, 12, 3, "③"_sj, 14 + pentagon_b_mark_move.x, 24 + pentagon_b_mark_move.y);
    next_step();
    side_mark(2, 3, 7, "②"_sj, -20, 7);  // outside, clear of the side it marks
    side_mark(12, 13, 7, "③"_sj, -22, 4);  // outside, clear of the side it marks
    next_step();
    for (int vertex : {2, 12}) {
        angle_sector(vertex, vertex - 1, vertex + 1,
                     {.arcs = 0, .radius = 30, .border = 0, .fill = 3, .side = -1, .label = ""});
    }
    next_step();
    text_at(102, 150, 5, "2組の辺の比とその間の角がそれぞれ等しい"_sj);
    next_step();
    text_at(30, 210, 0, "(2)△Pと△P'の面積の比は？"_sj);
    next_step();
    text_at(138, 270, 0, "2^2:3^2=");
    next_step();
    text_same_line(5, "4:9");
    next_step();
    text_at(102, 330, 3, "△P:△P'=△Q:△Q'=△R:△R'=4:9"_sj);
    next_step();
    text_at(30, 390, 0, "(3)△P=4a とすると、△P'は？"_sj);
    next_step();
    text_same_line(5, " △P'=9a"_sj);
    next_step();
    text_at(102, 450, 0, "△Q=4b とすると △Q'=9b"_sj);
    // The third face is 4c, written as the faces 4a and 4b are.
    text_at(102, 510, 0, "△R=4c とすると △R'=9c"_sj);
    next_step();
    text_at(44, 570, 7, "面積の比を求めよう。"_sj);
}

void POLYGON_AREA_RATIO() {
    erase_page();
    pentagon_pauses = 0;
    DRAW_SIMILAR_PENTAGONS();
    text_at(102, 90, 0, "五角形Aと五角形Bの面積の比は？"_sj);
    // The areas of the narrow triangles P and R inside them, in their wide
    // middles between the sides and the names.
    label_at(GY5(2) + 17, t0014(2) + 2, 3, "4a");
    label_at(GY5(3) + 40, t0014(2) + 60 + 9, 3, "4b");  // 9 px down, clear of the name Q
    label_at(GY5(4) - 42, t0014(2) - 20, 3, "4c");
    label_at(GY5(12) + 50 - 4, t0014(12) + 40 + 7, 3, "9a");  // clear of the name P'
    label_at(GY5(13) + 90, t0014(12) + 60 + 10, 3, "9b");  // 10 px down, clear of the name Q'
    label_at(GY5(14) - 45 + 2, t0014(12) + 30 + 7, 3, "9c");  // clear of the name R'
    next_step();
    text_at(30, 150, 3, "五角形Aの面積="_sj);
    next_step();
    text_same_line(0, "4a+4b+4c=");
    next_step();
    text_same_line(3, "4(a+b+c)");
    next_step();
    text_at(30, 210, 3, "五角形Bの面積="_sj);
    next_step();
    text_same_line(0, "9a+9b+9c=");
    next_step();
    text_same_line(3, "9(a+b+c)");
    next_step();
    text_at(30, 270, 5, "(五角形Aの面積):(五角形Bの面積)"_sj);
    next_step();
    text_at(30, 330, 3, "=4(a+b+c):9(a+b+c)=");
    next_step();
    text_same_line(5, "4:9");
    next_step();
    text_same_line(5, "=2^2:3^2");
    next_step();
    B1 += 40;
    B2 += 80;
    rule_box(578, 3, "<多角形の面積比>"_sj, "");
    next_step();
    text_at(44, 570, 3, "教科書P147 問1　をやろう。"_sj);
}

void POLYGON_AREA_Q1() {
    erase_page();
    squared_paper(760, 30, 40, 12, 15, 15);
    set_grid_point(10, 7, 5);
    set_grid_point(0, 3, 12);
    map_grid_points({0, 10});
    GY5(1) = GY5(0) + 3 * CCC2;
    t0014(1) = t0014(0);
    GY5(11) = GY5(10) + 5 * CCC2;
    t0014(11) = t0014(10);
    RT_SET_LINE_WIDTH(5);
    label_at(GY5(0) - 20, t0014(0) - 46, 3, "O");
    label_at(GY5(10) - 20, t0014(10) - 50, 3, "O'");
    RT_CIRCLE(GY5(0), t0014(0), 3 * CCC2, 0);
    RT_CIRCLE(GY5(10), t0014(10), 5 * CCC2, 0);
    segment(0, 1);
    segment(10, 11);
    marked_length(0, 1, 9, "1");
    marked_length(10, 11, 6, "k");

    B1 = 30;
    B2 = 30;
    text_at(30, 30, 3, "<問1 解答>"_sj);
    next_step();
    text_at(30, 90, 0, "相似比は半径の比 だから "_sj);
    next_step();
    text_same_line(5, "1:k");
    next_step();
    text_at(30, 150, 0, "円Oの面積は、"_sj);
    next_step();
    text_same_line(0, "π*1^2="_sj);
    next_step();
    text_same_line(3, "π"_sj);
    next_step();
    text_at(30, 210, 0, "円O'の面積は、"_sj);
    next_step();
    text_same_line(0, "π*k^2="_sj);
    next_step();
    text_same_line(3, "πk^2"_sj);
    next_step();
    text_at(30, 270, 3, "面積の比は、"_sj);
    next_step();
    text_same_line(0, "π:πk^2="_sj);
    next_step();
    text_same_line(5, "1:k^2");
    next_step();
    B1 += 40;
    B2 += 80;
    rule_box(748, 0, "<相似な図形の面積の比>"_sj, "面積の比は "_sj);
}

}  // namespace lesson::measuring_similar

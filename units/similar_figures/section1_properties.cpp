// Section 1, similar figures: the properties of similar figures on two
// triangles with their heights, and the answer to the textbook exercise.
#include "unit_state.h"

namespace lesson::similar_figures {

namespace {

// The height from apex `apex` to its foot `foot` in colour 7, with the
// right-angle mark at the foot towards `apex` and the base point `base`.
void height_with_right_angle(int apex, int foot, int base) {
    segment(apex, foot, 7);
    right_angle_mark(foot, apex, base, {.size = 20, .colour = 5, .side = -1});
}

// The mid-x of points p and q moved 16 px left, at the mid-y of r and s: where
// a triangle's name stands inside it.
void name_point(int k, int p, int q, int r, int s) {
    GY5(k) = (GY5(p) + GY5(q)) / 2 - 16;
    t0014(k) = (t0014(r) + t0014(s)) / 2;
}

}  // namespace

void SIMILAR_FIGURE_PROPERTIES() {
    // The page keeps the line width in force: its labelled triangles leave 5.
    erase_page(1320, 1300);
    squared_paper(36, 60, 30, 21, 8, 0);
    set_grid_point(1, 4, 4);             // A
    set_grid_point(2, 1, 1);             // B
    set_grid_point(3, 6, 1);             // C
    set_grid_point(4, 16, 7);            // D
    set_grid_point(5, 10, 1);            // E
    set_grid_point(6, 20, 1);            // F
    set_grid_point(7, GY5(1), 1);        // foot of the height from A
    set_grid_point(8, GY5(4), 1);        // foot of the height from D
    map_grid_points(1, 8);
    polygon_from_points(1, 3, {5, 3, 0, 10, "A"});
    polygon_from_points(4, 3, {5, 3, 0, 10, "D"});
    next_step();

    B1 = GY1 + 30;
    B2 = 30;
    text_at(B1, B2, 3, "対応する線分の長さを比で表すと、"_sj);
    next_step();
    for (const Text& pair : {"AB:DE="_sj, "BC:EF="_sj, "CA:FD="_sj}) {
        text_new_line(60, 0, pair);
        next_step();
        text_same_line(0, "1:2"_sj);
        next_step();
    }

    text_new_line(60, 0, "高さの比⇒"_sj);
    height_with_right_angle(1, 7, 3);
    height_with_right_angle(4, 8, 6);
    next_step();
    text_same_line(0, "1:2"_sj);
    next_step();

    // The properties in a box below the grid.
    B1 = 50;
    B2 = XI1 + 50;
    RT_LINE(B1 - 20, B2 - 20, true, 720, 208, 0, 2, 13);
    text_at(B1, B2, 3, "<相似な図形の性質>"_sj);
    text_same_line_gap(50, 0, "相似な図形では、"_sj);
    text_new_line(52, 5, "① 対応する部分の長さの比はすべて等しい。"_sj);
    text_new_line(52, 5, "② 対応する角の大きさはそれぞれ等しい。"_sj);
    next_step();
    text_at(50, 600, 0, "教科書P124 問2 をやろう。"_sj);
}

void SIMILAR_FIGURES_Q2_ANSWER() {
    erase_page(1320, 1300);
    B1 = 40;
    B2 = 30;
    text_at(B1, B2, 3, "<問2 解答>"_sj);
    squared_paper(36, B2 + 60, 30, 26, 10, 15);

    // Three triangles from the base a, the apex offset b and the height h:
    // DEF is ABC enlarged by 1.5, GHI is DEF mirrored left to right.
    const float a = 2, b = 5, h = 5;
    set_grid_point(2, 1, 1);                                          // B
    set_grid_point(1, GY5(2) + a, t0014(2) + h);                      // A
    set_grid_point(3, GY5(2) + b, t0014(2));                          // C
    set_grid_point(5, GY5(3) + 4, t0014(3));                          // E
    set_grid_point(4, GY5(5) + 1.5f * a, t0014(5) + 1.5f * h);        // D
    set_grid_point(6, GY5(5) + 1.5f * b, t0014(5));                   // F
    set_grid_point(8, GY5(6) + 4, t0014(5));                          // H
    set_grid_point(7, GY5(8) + 1.5f * (b - a), t0014(8) + 1.5f * h);  // G
    set_grid_point(9, GY5(8) + 1.5f * b, t0014(8));                   // I
    map_grid_points(1, 9);
    name_point(11, 2, 3, 1, 2);
    name_point(12, 5, 6, 4, 5);
    name_point(13, 8, 9, 7, 8);

    // C and F 1 px right, clear of the ends of CA and FD.
    polygon_with_moved_labels(1, 3, {5, 0, 0, 4, "A"}, {{3, 1, 0}});
    polygon_with_moved_labels(4, 3, {5, 0, 0, 4, "D"}, {{3, 1, 0}});
    X(1) = "G";
    X(2) = "H";
    X(3) = "I";
    polygon_from_points(7, 3, {5, 0, 0, 4, "1"});
    label_at(GY5(11), t0014(11), 3, "ア"_sj);
    label_at(GY5(12), t0014(12), 3, "イ"_sj);
    label_at(GY5(13), t0014(13), 3, "ウ"_sj);
    next_step();

    text_at(B1, XI1 + 50, 5, "△ABC∽△DEF "_sj);
    text_same_line(0, "(対応する頂点を順に並べる。）"_sj);
    next_step();
    text_new_line(60, 5, "△ABC∽△GIH"_sj);
    text_same_line(0, "(対応する頂点を順に並べる。）"_sj);
}

}  // namespace lesson::similar_figures

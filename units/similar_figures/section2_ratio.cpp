// Section 2, ratio of similarity: the ratio of two fixed similar triangles,
// and the worked answers of the two textbook exercises that follow it.
#include "unit_state.h"

namespace lesson::similar_figures {

namespace {

// The triangles of these pages: edges 5 px wide in colour 7, labels in
// colour 3, 5 px from their vertices, but for the few `moves` takes clear
// of an edge.
void ratio_triangle(int first, const Text& labels, const std::vector<VertexLabelMove>& moves = {}) {
    polygon_with_moved_labels(first, 3, {5, 7, 3, 5, labels}, moves);
}

// Every arc of these pages: dots in colour 3, 20 px high.
void ratio_arc(int from, int to, float dot_step, const Text& label) {
    length_arc(from, to, label, {.side = 1, .dot_step = dot_step, .height = 20, .dot_colour = 3});
}

// The frame of the exercise figures (no lines drawn) and the four base
// points of its two triangles, given in cells; the apexes (entries 1 and 4)
// are laid off at 30 degrees from the bottom-left vertices.
void exercise_triangles(float right_of_c, float ab_cells, float second_apex_cells) {
    squared_paper(720, 30, 35, 12, 16, 15);
    set_grid_point(2, 1, 10);
    set_grid_point(3, right_of_c, 10);
    set_grid_point(5, 1, 2);
    set_grid_point(6, 11, 2);
    map_grid_points({2, 3, 5, 6});
    point_at_angle(1, 2, ab_cells, 35, 30);
    point_at_angle(4, 5, second_apex_cells, 35, 30);
}

void name_second_triangle(const char* apex, const char* left, const char* right) {
    X(1) = apex;
    X(2) = left;
    X(3) = right;
}

}  // namespace

void SIMILARITY_RATIO_INTRO() {
    erase_page(1320, 1300);
    squared_paper(720, 100, 25, 17, 18, 15);
    set_grid_point(1, 8, 16);                     // A
    set_grid_point(2, 2, 12);                     // B
    set_grid_point(3, 10, 12);                    // C
    set_grid_point(4, 11, 8);                     // D
    set_grid_point(5, GY5(4) - 9, t0014(4) - 6);  // E
    set_grid_point(6, GY5(4) + 3, t0014(4) - 6);  // F
    map_grid_points(1, 6);

    // No colour is set for the first three labels: they show in the echo
    // colour the bar's number field left, as the learner has always seen them.
    RT_SET_LINE_WIDTH(4);
    ratio_arc(1, 2, 7, "6cm"_sj);
    ratio_arc(2, 3, 7, "8cm"_sj);
    ratio_arc(3, 1, 10, "4cm"_sj);
    ratio_triangle(1, "A"_sj, {{3, 2, 1}});  // C 2 px right and 1 down, clear of CA and of the touching dots that end BC's arc
    ratio_triangle(4, "D"_sj, {{3, 4, 1}});  // F 4 px right and 1 down, clear of the touching dots of FD's and EF's arcs
    RT_SET_LINE_WIDTH(4);
    YMOTO = 0;
    ratio_arc(4, 5, 5, "9cm"_sj);
    ratio_arc(5, 6, 7, "12cm"_sj);
    ratio_arc(6, 4, 7, "6cm"_sj);

    RT_SET_LINE_WIDTH(2);
    text_at(40, 30, 0, "△ABC∽△DEF　のとき、対応する辺の長さの比は？"_sj);
    next_step();
    const std::pair<Text, Text> rows[] = {{"AB:DE="_sj, "6:9="_sj},
                                          {"BC:EF="_sj, "8:12="_sj},
                                          {"CA:FD="_sj, "4:6="_sj}};
    float y = 90;
    for (const auto& [sides, lengths] : rows) {
        text_at(40, y, 0, sides);
        next_step();
        text_same_line(0, lengths);
        next_step();
        text_same_line(5, "2:3"_sj);
        next_step();
        y += 60;
    }

    RT_LINE(30, 290, true, 414, 208, 0, 2, 13);
    text_at(50, 310, 5, "<相似比>"_sj);
    text_at(50, 362, 3, "相似な図形で、"_sj);
    text_at(50, 414, 3, "対応する線分の長さの比"_sj);
    next_step();
    text_at(44, 510, 0, "教科書P124 問3　をやろう。"_sj);
}

void SIMILARITY_RATIO_Q3_Q4() {
    begin_page(40, 30, 5);
    text_at(40, 30, 3, "教科書P124 問3　解答"_sj);
    // Exercise 3: A B C, and F E D with the ratio 8 : 10.
    exercise_triangles(8.2f, 8, 9);
    next_step();

    // AB's length takes the heading's colour 3, still in force.
    ratio_arc(1, 2, 7, "8cm"_sj);
    // A 2 px up, clear of the touching dots of AB's arc; C 1 px right, clear of CA.
    ratio_triangle(1, "A"_sj, {{1, 0, -2}, {3, 1, 0}});
    name_second_triangle("F", "E", "D");
    ratio_triangle(4, "1", {{3, 3, 0}});  // D 3 px right, clear of the sides that meet at it
    YMOTO = 0;
    ratio_arc(4, 5, 5, "9cm"_sj);
    ratio_arc(5, 6, 7, "10cm"_sj);
    next_step();

    // The corresponding sides drawn over: AB with ED, BC with EF.
    segment(1, 2, 5);
    segment(5, 6, 5);
    segment(2, 3, 3);
    segment(5, 4, 3);
    next_step();

    text_at(40, 90, 0, "ABとDEが対応しているから、相似比は"_sj);
    next_step();
    text_at(40, 140, 0, "8:10="_sj);
    next_step();
    text_same_line(5, "4:5"_sj);
    next_step();
    text_at(40, 210, 7, "教科書P124 問4　をやろう。"_sj);
    next_step();

    // Exercise 4 replaces the figure; the texts at the left stay.
    RT_LINE(t0001, A1, false, GY1, XI1, 15, 2, 15);
    exercise_triangles(11, 9, 9);
    // The first label takes the colour of the exercise line, still in force.
    ratio_arc(1, 2, 5, "9cm"_sj);
    ratio_triangle(1, "A"_sj, {{3, 1, 0}});  // C 1 px right, clear of CA
    name_second_triangle("P", "Q", "R");
    ratio_triangle(4, "1", {{3, 1, 0}});  // R 1 px right, clear of RP
    YMOTO = 0;
    ratio_arc(4, 5, 5, "9cm"_sj);
    next_step();

    text_at(80, 270, 5, "△ABC≡△PQR"_sj);
    next_step();
    text_at(40, 320, 0, "△ABCと△PQRで、"_sj);
    next_step();
    const std::pair<Text, Text> reasons[] = {{"AB:PQ=1:1 だから"_sj, "AB=PQ…①"_sj},
                                             {"BC:QR=1:1 だから"_sj, "BC=QR…②"_sj},
                                             {"CA:RP=1:1 だから"_sj, "CA=RP…③"_sj}};
    float y = 370;
    for (const auto& [ratio, equal] : reasons) {
        text_at(40, y, 0, ratio);
        next_step();
        text_same_line_gap(4, 0, equal);
        next_step();
        y += 50;
    }
    text_at(40, 520, 0, "①,②,③より、"_sj);
    text_at(40, 570, 0, "3組の辺がそれぞれ等しいので"_sj);
    next_step();
    text_at(40, 620, 3, "△ABC≡△PQR"_sj);
}

}  // namespace lesson::similar_figures

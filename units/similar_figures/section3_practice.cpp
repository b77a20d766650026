// Section 3, practice: the worked answers about two similar quadrilaterals,
// ABCD and EFGH, where EFGH is ABCD reduced in the ratio 5:3 and turned over.
#include "unit_state.h"
#include "units/page_shapes/placed_labels.h"

namespace lesson::similar_figures {

namespace {

// An angle mark at `vertex` between the rays to `first` and `second`, its
// label moved (dx, dy) px from its place on the bisector; the colours and
// GGX are whatever the page set before its first mark.
void angle_mark(int vertex, int first, int second, float radius, float arcs, const Text& label,
                float dx = 0, float dy = 0) {
    angle_sector(vertex, first, second,
                 {.arcs = arcs, .radius = radius, .label_dx = dx, .label_dy = dy, .label = label});
}

// Every arc of the page: label colour 3, dots in colour 3; the label moved
// (dx, dy) px from its place outside the arc's middle.
void practice_arc(int from, int to, float dot_step, float height, const Text& label, float dx = 0,
                  float dy = 0) {
    length_arc(from, to, label,
               {.side = 1,
                .dot_step = dot_step,
                .height = height,
                .dot_colour = 3,
                .label_colour = 3,
                .label_dx = dx,
                .label_dy = dy});
}

}  // namespace

void PRACTICE_ANSWER() {
    // No line width of its own: the labelled quadrilaterals leave 5 for every
    // later stroke of the page.
    erase_page(1320, 1300);
    squared_paper(840, 50, 35, 10, 17, 15);
    set_grid_point(2, 1, 8);     // B
    set_grid_point(3, 8.5f, 8);  // C
    set_grid_point(8, 2, 6);     // F
    set_grid_point(7, 6.5f, 6);  // G
    map_grid_points({2, 3, 7, 8});
    point_at_angle(1, 2, 8, 35, 80);    // A
    point_at_angle(4, 1, 5, 35, -15);   // D
    point_at_angle(5, 8, 4.8f, 35, -80);  // E
    point_at_angle(6, 5, 3, 35, 15);    // H

    // A 1 px left and 2 px up, B 2 px left, clear of the touching dots with
    // which AB's arc leaves A and reaches B; C 1 px and D 4 px right, clear of CD.
    polygon_with_moved_labels(1, 4, {5, 0, 0, 4, "A"}, {{1, -1, -2}, {2, -2, 0}, {3, 1, 0}, {4, 4, 0}});
    // The name of H is left empty in the table and printed by the page itself.
    X(1) = "E";
    X(2) = "";
    X(3) = "G";
    X(4) = "F";
    // E 7 px left and 3 px down, clear of the touching dots with which the
    // arc over EF of answer (4) ends at it. G placed by the placer from its
    // own place, clear of GF and GH (the sector of answer (3) lies between
    // them) whatever the font's ink.
    const PolygonLook efgh{5, 0, 0, 4, "1"};
    polygon_with_moved_labels(5, 4, efgh, {{1, -7, 3}, placed_vertex_name(5, 4, efgh, {3, 0, 0}, {})});
    label_at(GY5(6) + 20, t0014(6) - 25, 0, "H");

    practice_arc(1, 2, 5, 20, "8cm"_sj);
    practice_arc(4, 1, 7, 16, "5cm"_sj);
    // EH's length 5 px up, clear of the number field under the figure, and
    // 14 px right, where the dots rising towards H leave it room.
    practice_arc(5, 6, 10, 1, "3cm"_sj, 14, -5);

    // GGX is set once: the first mark resets it for the second, and neither
    // value turns the rays.
    YMOTO = 3;
    NO = 0;
    TKAI2 = 3;
    GGX = 1;
    // 80 degrees 1 px right and 2 px up, clear of its arc; 75 degrees 3 px
    // left, clear of CD.
    angle_mark(2, 3, 1, 30, 1, "80%"_sj, 1, -2);
    angle_mark(3, 4, 2, 30, 1, "75%"_sj, -3, 0);

    A1_LEFT = 40;
    B1 = A1_LEFT + 81;
    B2 = 30;
    text_at(209, 30, 3, "<練習問題 解答>"_sj);
    next_step();

    text_at(A1_LEFT, 80, 0, "(1)"_sj);
    segment(1, 2, 3);
    segment(5, 8, 3);
    segment(2, 3, 5);
    segment(8, 7, 5);
    segment(3, 4, 7);
    segment(7, 6, 7);
    next_step();

    text_same_line(5, "点Eと点A,点Fと点B,"_sj);
    text_new_line(50, 5, "点Gと点C,点Hと点D "_sj);
    text_new_line_at(A1_LEFT, 50, 0, "(2)AD:EH="_sj);
    next_step();

    text_same_line(5, "5:3"_sj);
    text_new_line_at(A1_LEFT, 50, 0, "(3)∠G=∠C="_sj);
    YMOTO = 3;
    NO = 0;
    TKAI2 = 3;
    GGX = 1;
    angle_mark(7, 8, 6, 50, 0, "");
    next_step();

    text_same_line(5, "75%"_sj);
    text_new_line_at(A1_LEFT, 50, 0, "(4)EF=xcm とすると、"_sj);
    text_new_line(50, 0, "EF:AB=EH:AD だから"_sj);
    practice_arc(8, 5, 5, 20, "xcm"_sj);
    next_step();

    text_new_line(50, 0, "x:8=3:5"_sj);
    next_step();
    text_new_line(50, 0, "5x=24"_sj);
    next_step();
    text_new_line(50, 0, "x="_sj);
    next_step();
    text_same_line(5, "4.8 (cm) "_sj);
}

}  // namespace lesson::similar_figures

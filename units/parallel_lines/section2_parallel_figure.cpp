// The figure that the first pages of "2　平行線にはさまれた線分の比" share:
// three parallels cut by l and l', the line m through A parallel to l', the
// arcs that name the segments a, b, a', b', and the demonstration in which
// the learner slides m across until it lies on l'.
#include <algorithm>

#include "parallel_figure.h"
#include "table_marks.h"
#include "unit_state.h"

namespace lesson::parallel_lines {

namespace {

// m's five points as drawn: its base points 14, 1, 5, 3, 17 moved M4 px.
void place_line_m(float shift) {
    const int base[] = {14, 1, 5, 3, 17};
    for (int j = 0; j < 5; ++j) {
        GY5(21 + j) = GY5(base[j]) + shift;
        t0014(21 + j) = t0014(base[j]);
    }
}

}  // namespace

void triangle_directions() {
    const SideDirections d = triangle_from_sides(C, ZX1, ZY2);
    JYOU_COS = d.b_cos;
    TANI_SIN = d.b_sin;
    AINP_COS = d.c_cos;
    XW_SIN = d.c_sin;
}

void build_parallel_table(float frame_left, float left_end) {
    squared_paper(frame_left, 100, 23, 20, 20, 15);
    C = 12;
    ZX1 = 18;
    ZY2 = 15;
    triangle_directions();
    set_grid_point(2, 2, 2);                                // C: l meets r
    set_grid_right_of(3, 2, C);                             // E: m's base line meets r
    set_grid_along(1, 2, ZY2, JYOU_COS, TANI_SIN);          // A: l meets p
    set_grid_along(4, 2, 5, JYOU_COS, TANI_SIN);            // B: l meets q
    set_grid_along(5, 3, 6, AINP_COS, XW_SIN);              // D: m's base line meets q
    set_grid_right_of(6, 1, 6);                             // A', B', C': l' is m's base
    set_grid_right_of(7, 5, 6);                             // line six cells to the right
    set_grid_right_of(8, 3, 6);
    set_grid_point(11, left_end, t0014(1));                 // left ends of p, q, r
    set_grid_point(12, left_end, t0014(4));
    set_grid_point(13, left_end, t0014(2));
    set_grid_along(15, 2, ZY2 + 1, JYOU_COS, TANI_SIN);     // l runs one cell past A
    set_grid_along(18, 2, -1, JYOU_COS, TANI_SIN);          // and past C,
    set_grid_along(14, 3, ZX1 + 1, AINP_COS, XW_SIN);       // m's base line likewise
    set_grid_along(17, 3, -1, AINP_COS, XW_SIN);
    set_grid_right_of(16, 14, 6);                           // and l'
    set_grid_right_of(19, 17, 6);
    map_grid_points({1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    place_line_m(0);
}

void SET_PARALLEL_FIGURE() { build_parallel_table(720, 0); }

void DRAW_PARALLEL_LINES() {
    // The names of p, q, r stand left of this edge and are only drawn again.
    RT_LINE(GY5(11), 0, false, 1600, 1500, 15, 2, 15);
    RT_SET_LINE_WIDTH(5);
    segment(15, 18, 0);                          // l
    segment(16, 19, 0);                          // l'
    const float length = GY5(8) - GY5(11) + 25;  // 25 px past C'
    for (int k = 11; k <= 13; ++k) parallel_from(k, length, 0);
    label_at(GY5(11) - 30, t0014(11) - 25, 0, "p"_sj);
    label_at(GY5(12) - 30, t0014(12) - 25, 0, "q"_sj);
    label_at(GY5(13) - 30, t0014(13) - 25, 0, "r"_sj);
    label_at(GY5(15) - 15, t0014(15) - 51, 0, "l"_sj);  // 7 px up, clear of the end of l
    label_at(GY5(16) - 30, t0014(16) - 44, 0, "l'"_sj);
}

void MARK_PARALLEL_LINES() {
    for (int k = 11; k <= 13; ++k) chevron_at_left_end(k);
}

void DRAW_LINE_M() {
    segment(21, 25, 0);
    // Through A, m's top end stands 16 px left of l's, under the name "l":
    // there m's name stands up and left of m's top, over the line's way out,
    // nearer m than l and clear above-left of "l". Within two cells right of
    // l's top it stands right of m's top, nearer m than l and a character's
    // room from "l". Never left of the area that a redraw erases.
    const float from_l = GY5(21) - GY5(15);
    if (from_l <= 0 && from_l > -2 * CCC2) {
        label_at(std::max(GY5(21) - 36, GY5(11) + 2), t0014(21) - 94, 0, "m"_sj);
    } else if (from_l > 0 && from_l < 2 * CCC2) {
        label_at(GY5(21) + 16, t0014(21) - 70, 0, "m"_sj);
    } else {
        label_at(GY5(21) - 5, t0014(21) - 70, 0, "m"_sj);
    }
    // The division point is the one the parallels' chevrons left (1:1).
    parallel_marks(21, 25, {.count = 2, .size = 20, .colour = 7});
    parallel_marks(16, 19);
}

void LABEL_SEGMENTS_AB() {
    RT_SET_LINE_WIDTH(5);
    // The a-segments dotted in colour 3, the b-segments in colour 7, every
    // label in colour 5; on m the arcs follow m wherever it stands. "a" 1 px
    // right and each "a'" 5 px right and 3 up, clear of their arcs.
    draw_length_arcs({
        {1, 4, "a"_sj, -1, 3, 3, 5, 1, 0},
        {4, 2, "b"_sj, -1, 8, 7, 5},
        {22, 23, "a'"_sj, -1, 3, 3, 5, 5, -3},
        {23, 24, "b'"_sj, -1, 7, 7, 5},
        {6, 7, "a'"_sj, -1, 3, 3, 5, 5, -3},
        {7, 8, "b'"_sj, -1, 6, 7, 5},
    });
}

void DRAG_LINE_M() {
    for (;;) {
        KKAI = "方向キーで直線mを動かす。Enterキーで決定"_sj;
        SHOW_MESSAGE_WAIT();
        if (GGY == "\r") return;
        if (GGY == "\x1c") {
            M4 = M4 + CCC2;
        } else if (GGY == "\x1d") {
            M4 = M4 - CCC2;
        } else {
            continue;  // up, down and every other key only bring the message back
        }
        // m stays inside the area that the redraw erases: 8 cells right, 15 left.
        if (M4 > 8 * CCC2) M4 = 8 * CCC2;
        if (M4 < -15 * CCC2) M4 = -15 * CCC2;
        place_line_m(M4);
        DRAW_PARALLEL_LINES();
        MARK_PARALLEL_LINES();
        DRAW_LINE_M();
        LABEL_SEGMENTS_AB();
    }
}

}  // namespace lesson::parallel_lines

// The figure that the first pages of "2　平行線にはさまれた線分の比" share:
// three parallels cut by l and l', the line m through A parallel to l', the
// arcs that name the segments a, b, a', b', and the demonstration in which
// the learner slides m across until it lies on l'.
#include "figure_labels.h"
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
    // The names of l and l' stand clear of m and its name wherever m is:
    // the figure's labels are worked out now, before any of them is printed.
    work_out_figure_labels();
    const FigureLabelPlaces& places = figure_label_places();
    label_at(places.l.x, places.l.y, 0, "l"_sj);
    label_at(places.l_prime.x, places.l_prime.y, 0, "l'"_sj);
}

void MARK_PARALLEL_LINES() {
    for (int k = 11; k <= 13; ++k) chevron_at_left_end(k);
}

void DRAW_LINE_M() {
    segment(21, 25, 0);
    // m's name over m's top end, beside the top of l or l' where m comes
    // near it, and clear of both names wherever m is.
    const Spot name = figure_label_places().m;
    label_at(name.x, name.y, 0, "m"_sj);
    parallel_marks(21, 25, m_chevrons);
    parallel_marks(16, 19, m_chevrons);
}

void LABEL_SEGMENTS_AB() {
    RT_SET_LINE_WIDTH(5);
    // Every label in colour 5; on m the arcs follow m wherever it stands,
    // and each label stands where figure_label_places puts it.
    const FigureLabelPlaces& places = figure_label_places();
    for (std::size_t i = 0; i < segment_arcs().size(); ++i) {
        const SegmentArc& arc = segment_arcs()[i];
        draw_length_arcs({{arc.from, arc.to, Text(arc.label), -1, arc.dot_step, arc.dot_colour, 5,
                           places.arc_moves[i].x, places.arc_moves[i].y}});
    }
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

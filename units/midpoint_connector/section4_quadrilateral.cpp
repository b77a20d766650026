// ①シミュレート of "4　四角形の中点を結ぶ図形": the learner moves vertex A
// of ABCD with the arrow keys and sees the quadrilateral PQRS of the
// midpoints stay a parallelogram, with its sides, the diagonals and the
// angles AOB and SPQ measured after every move.
#include "pages.h"
#include "quad_figure.h"
#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::midpoint_connector {

namespace {

// The distance between two points in cm (one cell is 1 cm).
float length_cm(float p, float r) {
    return SQR((GY5(r) - GY5(p)) * (GY5(r) - GY5(p)) + (t0014(r) - t0014(p)) * (t0014(r) - t0014(p))) /
           CCC2;
}

// A value to one decimal place, whole values without a point, in the
// platform's own number form (a blank before a positive value).
Text value_text(float v) { return RT_FORMAT_NUMBER(static_cast<float>(to_int(v * 10)) / 10); }

// The direction of the ray from point p towards point r, in degrees
// counter-clockwise on the screen from +x (0 up to 360).
float ray_degrees(float p, float r) {
    D = GY5(p);
    AAA = t0014(p);
    ZY0 = GY5(r);
    A21 = t0014(r);
    RAY_ANGLE();
    return NAGASA1 * 180 / TAKASA;
}

// The turn from the ray v->p counter-clockwise to the ray v->r.
float turn_degrees(float v, float p, float r) {
    float turn = ray_degrees(v, r) - ray_degrees(v, p);
    if (turn < 0) turn += 360;
    return turn;
}

// The angle at v between the rays towards p and r marked with a filled
// sector; with GGX = -1 it spans the turn from r round to p, the angle whose
// value is printed.
void filled_sector(float v, float p, float r, float border, float fill) {
    angle_sector(v, p, r,
                 {.arcs = 0,
                  .radius = 30,
                  .border = border,
                  .fill = fill,
                  .side = -1,
                  .label_colour = 3,
                  .label = ""_sj});
}

void right_angle_square(float v, float p, float r) {
    right_angle_mark(v, p, r, {.size = 30, .colour = 5, .side = -1});
}

}  // namespace

void SET_QUAD_FIGURE() {
    for (int k = 1; k <= 8; ++k) {
        GY5(k) = 0;
        t0014(k) = 0;
        T(k) = 0;
        F(k) = 0;
        BAIX(k) = 0;
        t0016(k) = 0;
    }
    set_point(31, 800, 56);
    set_point(32, 1344, 688);
    // A hidden grid: it draws nothing and only fixes the cell, 20 px = 1 cm.
    squared_paper(GY5(31) - 64, t0014(31) + 48, 20, 27, 25, 15);
    set_point(33, (GY5(31) + GY5(32)) / 2, t0014(31) + 208);
    GY5(1) = GY5(33) - 5 * CCC2;
    GY5(2) = GY5(1) - 11 * CCC2;
    GY5(3) = GY5(1) + 5 * CCC2;
    GY5(4) = GY5(1) + 9 * CCC2;
    t0014(1) = t0014(33);
    t0014(2) = t0014(1) + 15 * CCC2;
    t0014(3) = t0014(2);
    t0014(4) = t0014(1) + 5 * CCC2;
}

void DRAW_QUAD_MIDPOINTS(const QuadLabelShifts& shifts) {
    erase_box(0, 0, 1600, 1500);
    label_at(40, 30, 3, "四角形PQRSはどんな図形？"_sj);
    for (int k = 1; k <= 4; ++k) set_midpoint(k + 4, k, k % 4 + 1);
    // O where the diagonals cross. Parallel diagonals have no crossing: the
    // figure then has no O, and no angle AOB is drawn or measured.
    const bool diagonals_cross = (GY5(3) - GY5(1)) * (t0014(4) - t0014(2)) !=
                                 (t0014(3) - t0014(1)) * (GY5(4) - GY5(2));
    crossing_point(9, 1, 3, 2, 4);
    polygon_from_points(1, 4, {5, 0, 0, 10, "A"_sj});
    polygon_with_moved_labels(5, 4, {5, 3, 3, 10, "P"_sj},
                              {{1, shifts.p.x, shifts.p.y},
                               {2, shifts.q.x, shifts.q.y},
                               {3, shifts.r.x, shifts.r.y},
                               {4, shifts.s.x, shifts.s.y}});
    RT_SET_LINE_WIDTH(4);

    // BC's length beside its arc, clear of the label C.
    LengthArcLook bc_look{.side = 1, .dot_step = 5, .height = 30, .dot_colour = 0, .label_colour = 0,
                          .label_dx = 50 + shifts.bc_length.x};
    if (shifts.bc_length.y != 0) bc_look.label_dy = shifts.bc_length.y;
    length_arc(2, 3, value_text(length_cm(2, 3)) + "cm"_sj, bc_look);
    segment(1, 3, 0);
    segment(2, 4, 0);
    if (diagonals_cross) {
        set_angle_points(9, 3, 2);
        SIZE1 = 10;
        GGX = -1;
        YMOTO = 0;
        YOKO = "O"_sj;
        X13 = shifts.o.x;
        CCC3 = shifts.o.y;
        LABEL_AT_ANGLE();
    }

    for (int k = 5; k <= 8; ++k) t0016(k) = length_cm(k, k % 4 + 5);
    t0016(9) = length_cm(1, 3);
    t0016(10) = length_cm(2, 4);
    BAIX(9) = diagonals_cross ? turn_degrees(9, 1, 2) : 0;  // AOB
    BAIX(10) = turn_degrees(5, 6, 8);  // SPQ

    label_at(272, 200, 0, "PQ="_sj + value_text(t0016(5)) + "cm"_sj);
    label_at(272, 250, 0, "QR="_sj + value_text(t0016(6)) + "cm"_sj);
    label_at(272, 300, 0, "RS="_sj + value_text(t0016(7)) + "cm"_sj);
    label_at(272, 350, 0, "SP="_sj + value_text(t0016(8)) + "cm"_sj);
    label_at(272, 425, 0, "AC="_sj + value_text(t0016(9)) + "cm"_sj);
    label_at(272, 475, 0, "BD="_sj + value_text(t0016(10)) + "cm"_sj);
    // Without O the line keeps its name and shows no value.
    label_at(272, 525, 0, diagonals_cross ? "∠AOB="_sj + value_text(BAIX(9)) + "°"_sj : "∠AOB="_sj);
    label_at(272, 575, 0, "∠SPQ="_sj + value_text(BAIX(10)) + "°"_sj);

    // Where the shown angle is 90 the diagonals are perpendicular: squares
    // mark the right angles at O and P.
    if (diagonals_cross && to_int(BAIX(9) * 10) == 900) {
        RT_SET_LINE_WIDTH(6);
        right_angle_square(9, 2, 1);
        right_angle_square(5, 8, 6);
        RT_SET_LINE_WIDTH(2);
    } else {
        if (diagonals_cross) filled_sector(9, 2, 1, 0, 7);
        filled_sector(5, 8, 6, 3, 5);
    }
}

void MOVE_VERTEX_A(const QuadLabelShifts& shifts) {
    for (;;) {
        KKAI = "方向キーで点Aを動かす。Enterキーで決定"_sj;
        SHOW_MESSAGE_WAIT();
        const int key = RT_CODE_OF_CHAR(GGY);
        if (key == 13) return;
        if (key < 28 || key > 31) continue;  // only the arrows move A
        if (key == 28) GY5(1) = GY5(1) + CCC2;
        if (key == 29) GY5(1) = GY5(1) - CCC2;
        if (key == 30) t0014(1) = t0014(1) - CCC2;
        if (key == 31) t0014(1) = t0014(1) + CCC2;
        // A stays in its range: above BC by at least one cell, so that ABCD
        // never flattens; a key past the range redraws A where it was.
        if (GY5(1) > GY5(3) + 5 * CCC2) GY5(1) = GY5(3) + 5 * CCC2;
        if (GY5(1) < GY5(2) - 8 * CCC2) GY5(1) = GY5(2) - 8 * CCC2;
        if (t0014(1) < t0014(2) - 25 * CCC2) t0014(1) = t0014(2) - 25 * CCC2;
        if (t0014(1) > t0014(2) - CCC2) t0014(1) = t0014(2) - CCC2;
        DRAW_QUAD_MIDPOINTS(shifts);
    }
}

// ①シミュレート: every visit starts from the starting figure; the first key
// only closes the message, then each arrow key moves A until Enter.
void QUAD_SIMULATE() {
    erase_page();
    SET_QUAD_FIGURE();
    // Q 3 px down, clear of BC; O 2 px down, clear of the sector at O.
    const QuadLabelShifts shifts{.q = {0, 3}, .o = {0, 2}};
    DRAW_QUAD_MIDPOINTS(shifts);
    B1 = 40;
    text_at(40, 80, 7, "四角形ABCDの4辺AB,BC,CD,DAの中点をそれぞれ、P,Q,R,S、"_sj);
    text_at(40, 130, 7, "対角線の交点をOとする。"_sj);
    KKAI = "方向キーで点Aを動かす。Enterキーで決定"_sj;
    SHOW_MESSAGE_WAIT();
    MOVE_VERTEX_A(shifts);
}

}  // namespace lesson::midpoint_connector

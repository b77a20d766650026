// ②証明1 to ⑩正方形 of "4　四角形の中点を結ぶ図形": the two proofs that the
// midpoints of a quadrilateral's sides form a parallelogram, and the seven
// special cases: what the diagonals of ABCD need for PQRS to be a rhombus,
// a rectangle or a square, and what PQRS is when ABCD is a parallelogram, a
// rhombus, a rectangle or a square. Every text line starts at the section's
// column B1, left by the banner or by ①.
#include <cmath>

#include "pages.h"
#include "quad_figure.h"
#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::midpoint_connector {

namespace {

// The figure of both proofs: ABCD on a hidden grid of 30 px cells and PQRS
// of its midpoints, then the width for the marks.
void proof_figure() {
    erase_page();
    squared_paper(800, 60, 30, 14, 14, 15);
    set_point(2, 1, 1);                      // B
    set_point(1, GY5(2) + 1, t0014(2) + 7);  // A
    set_point(3, GY5(2) + 12, t0014(2));     // C
    set_point(4, GY5(3) - 1, t0014(2) + 12); // D
    for (int k = 1; k <= 4; ++k) set_midpoint(k + 4, k, k % 4 + 1);
    map_grid_points(1, 8);
    polygon_from_points(1, 4, {5, 0, 0, 10, "A"_sj});
    polygon_with_moved_labels(5, 4, {5, 3, 3, 10, "P"_sj}, {{4, 0, -1}});  // S 1 px up, clear of DA
    next_step();
    RT_SET_LINE_WIDTH(5);
}

// One chevron at the middle of p-r.
void parallel_mark(float p, float r, float colour) {
    parallel_marks(p, r, {.count = 1, .from_a = 1, .to_b = 1, .size = 25, .colour = colour});
}

// `count` ticks on p-r, shifted along it, in the colour of the parallel mark
// drawn before them.
void equal_ticks(float p, float r, float count, float shift) {
    tick_marks(p, r, {.count = count, .spacing = 16, .shift = shift, .half_length = 20});
}

}  // namespace

// ②証明1: SR and PQ are both parallel to AC and half as long, so one pair of
// opposite sides is parallel and equal.
void QUAD_PROOF_1() {
    proof_figure();
    segment(1, 3, 7);
    next_step();
    parallel_mark(1, 3, 5);
    parallel_mark(8, 7, 5);
    next_step();
    equal_ticks(1, 3, 2, -60);
    equal_ticks(8, 7, 1, -60);
    next_step();
    parallel_mark(5, 6, 5);
    equal_ticks(5, 6, 1, -60);
    text_at(B1, 30, 3, "＜証明＞"_sj);
    next_step();
    text_at(B1, 80, 0, "△ADCにおいて、中点連結定理より"_sj);
    text_at(B1, 160, 0, "SR∥AC…①　SR=ﾀ1/2ﾀAC…②"_sj);
    next_step();
    text_at(B1, 240, 0, "△ABCにおいて、中点連結定理より"_sj);
    text_at(B1, 320, 0, "PQ∥AC…③　PQ=ﾀ1/2ﾀAC…④"_sj);
    next_step();
    text_at(B1, 400, 0, "①,③から SR∥PQ　②,④から　SR=PQ"_sj);
    next_step();
    text_at(B1, 460, 5, "1組の対辺が平行で長さが等しいから、"_sj);
    text_at(B1, 520, 5, "四角形PQRSは平行四辺形である。"_sj);
}

// ③証明2: through AC for SR and PQ and through BD for PS and QR, both pairs
// of opposite sides are parallel, and both pairs are equal.
void QUAD_PROOF_2() {
    proof_figure();
    segment(1, 3, 0);
    next_step();
    parallel_mark(8, 7, 5);
    equal_ticks(8, 7, 1, -70);
    parallel_mark(5, 6, 5);
    equal_ticks(5, 6, 1, -70);
    next_step();
    segment(2, 4, 7);
    next_step();
    parallel_mark(2, 4, 7);
    equal_ticks(2, 4, 2, -90);
    parallel_mark(5, 8, 7);
    equal_ticks(5, 8, 1, -60);
    parallel_mark(6, 7, 7);
    equal_ticks(6, 7, 1, -60);
    text_at(B1, 30, 3, "＜証明＞"_sj);
    next_step();
    text_at(B1, 80, 0, "△ADCと△ABCにおいて、中点連結定理より"_sj);
    text_at(B1, 140, 0, "SR∥AC,PQ∥AC だから SR∥PQ…①　"_sj);
    text_at(B1, 200, 0, "SR=PQ=ﾀ1/2ﾀAC…②"_sj);
    next_step();
    text_at(B1, 270, 0, "△ABDと△CBDにおいても同様にして、"_sj);
    text_at(B1, 330, 0, "PS∥QR…③　PS=QR=ﾀ1/2ﾀBD…④"_sj);
    next_step();
    text_at(B1, 400, 7, "①,③から 2組の対辺がそれぞれ平行だから、"_sj);
    text_at(B1 + 180, 460, 7, "四角形PQRSは平行四辺形である。"_sj);
    next_step();
    text_at(B1, 530, 3, "②,④から 2組の対辺がそれぞれ等しいから、"_sj);
    text_at(B1 + 180, 590, 3, "四角形PQRSは平行四辺形である。"_sj);
}

namespace {

// The corners of the special-case figures are placed from the reference
// point (1072, 264), point 33 of the starting figure.
float reference_x() { return GY5(33); }
float reference_y() { return t0014(33); }

// Point k = point from + length px in the direction `angle` (radians,
// counter-clockwise on the screen).
void set_point_towards(float k, float from, float length, float angle) {
    set_point(k, GY5(from) + length * std::cos(angle), t0014(from) - length * std::sin(angle));
}

// The figure of a special case drawn with its values, the case in colour 3,
// and after a key what it means in colour 5; the labels moved by `shifts`
// where they would stand on another label or a side.
void show_special_case(const Text& case_line, const Text& conclusion, const QuadLabelShifts& shifts = {}) {
    DRAW_QUAD_MIDPOINTS(shifts);
    text_at(B1, 80, 3, case_line);
    next_step();
    text_at(B1, 130, 5, conclusion);
}

}  // namespace

// ④: diagonals of equal length make PQRS a rhombus.
void QUAD_PQRS_RHOMBUS() {
    SET_QUAD_FIGURE();
    set_point(1, reference_x() - 240, reference_y() - 128);
    set_point(2, GY5(1) - 160, t0014(1) + 160);
    set_point_towards(3, 1, 320, -4 * TAKASA / 7);
    set_point_towards(4, 2, 320, TAKASA / 10);
    show_special_case("１　四角形PQRS がひし形になるとき"_sj, "  四角形の対角線の長さが等しい。"_sj,
                      {.bc_length = {-27, 29},  // below the arc's middle, clear of BC and its touching dots
                       .q = {51, -56},          // inside PQRS at its corner, off BC's arc
                       .r = {1, 1},             // clear of CD
                       .s = {0, -1},            // clear of DA
                       .o = {-9, 10}});         // clear of the diagonals and the sector at O
}

// ⑤: perpendicular diagonals make PQRS a rectangle.
void QUAD_PQRS_RECTANGLE() {
    SET_QUAD_FIGURE();
    set_point(1, reference_x() - 240, reference_y() - 128);
    set_point(2, GY5(1) - 160, t0014(1) + 160);
    set_point_towards(3, 1, 320, 3 * TAKASA / 2);
    set_point_towards(4, 2, 256, 2 * TAKASA);
    show_special_case("２　四角形PQRS が長方形になるとき"_sj, "  四角形の対角線が直交する。"_sj,
                      {.bc_length = {-1, 28},  // below the arc's middle, clear of BC
                       .q = {42, -41},         // inside PQRS at its corner, off BC's arc
                       .r = {3, 1},            // clear of CD
                       .o = {0, 1}});          // clear of BD
}

// ⑥: equal, perpendicular diagonals make PQRS a square.
void QUAD_PQRS_SQUARE() {
    SET_QUAD_FIGURE();
    set_point(1, reference_x() - 240, reference_y() - 128);
    set_point(2, GY5(1) - 160, t0014(1) + 240);
    set_point_towards(3, 1, 320, 3 * TAKASA / 2);
    set_point_towards(4, 2, 320, 2 * TAKASA);
    show_special_case("3　四角形PQRS が正方形になるとき"_sj, "  四角形の対角線が等しく、直交する。"_sj,
                      {.bc_length = {-31, 53},  // under the label Q, clear of it and of C
                       .c = {7, 5},             // clear of the touching dots where BC's arc ends at C
                       .q = {-7, 37},           // just outside the arc's middle, off it
                       .o = {-30, -47}});       // clear of BD, QR and the right angle at O
}

// ⑦: ABCD a parallelogram: PQRS is a parallelogram.
void QUAD_ABCD_PARALLELOGRAM() {
    SET_QUAD_FIGURE();
    set_point(1, reference_x() - 240, reference_y() - 128);
    set_point(2, GY5(1) - 160, t0014(1) + 240);
    set_point(3, GY5(1) + 160, t0014(2));
    set_point(4, GY5(3) + 160, t0014(1));
    show_special_case("1　四角形が平行四辺形のとき"_sj, "  四角形PQRSは平行四辺形になる。"_sj,
                      {.c = {1, 1},     // clear of the touching dots where BC's arc ends at C
                       .q = {27, -59},  // inside PQRS at its corner, off BC's arc
                       .r = {1, 0},      // clear of CD
                       .s = {0, -3}});   // clear of DA
}

// ⑧: ABCD a rhombus: PQRS is a rectangle.
void QUAD_ABCD_RHOMBUS() {
    SET_QUAD_FIGURE();
    set_point(1, reference_x() - 240, reference_y() - 192);
    set_point(2, GY5(1) - 240, reference_y());
    set_point(3, GY5(1), reference_y() + 192);
    set_point(4, GY5(1) + 240, reference_y());
    show_special_case("2　四角形がひし形のとき"_sj, "  四角形PQRSは長方形になる。"_sj,
                      {.bc_length = {-4, 18},  // below the arc's middle, clear of BC
                       .q = {43, -38},         // inside PQRS at its corner, off BC's arc
                       .s = {1, -2},           // clear of DA
                       .o = {0, 1}});          // clear of BD
}

// ⑨: ABCD a rectangle: PQRS is a rhombus.
void QUAD_ABCD_RECTANGLE() {
    SET_QUAD_FIGURE();
    set_point(1, reference_x() - 240, reference_y() - 80);
    set_point(2, GY5(1), t0014(1) + 240);
    set_point(3, GY5(1) + 320, t0014(2));
    set_point(4, GY5(3), t0014(1));
    show_special_case("3　四角形が長方形のとき"_sj, "  四角形PQRSはひし形になる。"_sj,
                      {.q = {12, -67}});  // inside PQRS at its corner, off BC's arc
}

// ⑩: ABCD a square: PQRS is a square.
void QUAD_ABCD_SQUARE() {
    SET_QUAD_FIGURE();
    set_point(1, reference_x() - 240, reference_y() - 80);
    set_point(2, GY5(1), t0014(1) + 240);
    set_point(3, GY5(1) + 240, t0014(2));
    set_point(4, GY5(3), t0014(1));
    show_special_case("4　四角形が正方形のとき"_sj, "  四角形PQRSは正方形になる。"_sj,
                      {.bc_length = {-4, 7},  // clear of the label C
                       .q = {11, -69}});      // inside PQRS at its corner, off BC's arc
}

}  // namespace lesson::midpoint_connector

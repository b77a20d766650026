// ④逆説 of "1　線分の比と平行線": the converse stated in its two forms, each
// ratio shown with its signs on a triangle, and then the case of P and Q
// beyond A, proved with the vertical angle at A and the auxiliary point R.
#include "converse_figure.h"
#include "pages.h"

namespace lesson::midpoint_connector {

using namespace converse_figure;

namespace {

// A sign printed at the middle of the segment between two points, moved by
// (dx, dy).
void sign_at_middle(float p, float r, float dx, float dy, float colour, const Text& sign) {
    label_at(middle_x(p, r) + dx, middle_y(p, r) + dy, colour, sign);
}

// Figure 1: P and Q on the sides, AP:PB = AQ:QC = 2:1.
void figure_on_the_sides() {
    squared_paper(680, 150, 28, 14, 16, 15);
    C = 10;
    ZX1 = 14;
    ZY2 = 12;
    T(6) = ZY2 / 3;
    T(9) = ZX1 / 3;
    set_triangle_with_pq(T(6), T(9));
    map_grid_points(1, 5);
}

void triangles_on_the_sides() {
    triangle(1, 2, 3, 10, "A");
    // P 1 px left, clear of the side AB; Q 12 px right and 5 px up, clear of AC.
    named_triangle(1, 4, 5, 10, "P", "Q", {.second = {-1, 0}, .third = {12, -5}});
    RT_SET_LINE_WIDTH(5);
}

// Figure 2: P and Q beyond A on the rays BA and CA (AP = 5, AQ = 5.5), and R
// completing the parallelogram PBCR.
void figure_beyond_a() {
    squared_paper(760, 50, 28, 14, 19, 15);
    C = 8;
    ZX1 = 11;
    ZY2 = 10;
    T(6) = ZY2 * 1.5f;
    T(9) = ZX1 * 1.5f;
    set_triangle_with_pq(T(6), T(9));
    set_point(6, GY5(4) + (GY5(3) - GY5(2)), t0014(4));
    map_grid_points(1, 6);
}

// A stands above the angle it shares with APQ, so it is lettered by hand.
// 13 px further left, clear of the sides AB and AC that cross there, and 3
// px down, clear of the touching dots where the arcs of AP and QA end at A.
void letter_a() { point_name(1, -43, -13, 0, "A"); }

// "① " or "② ", its ratio and "　ならば ", then "PQ∥BC" on the next line.
void statement(float gap, const Text& number, const Text& ratio) {
    text_new_line(gap, 0, number);
    text_same_line(3, ratio);
    text_same_line(0, "　ならば "_sj);
    text_new_line_at(B1 + 64, 60, 5, "PQ∥BC"_sj);
}

}  // namespace

void CONVERSE_THEOREM() {
    erase_page();
    figure_on_the_sides();
    triangles_on_the_sides();
    B1 = 40;
    B2 = 30;
    text_at(40, 30, 3, "<線分の比と平行線>"_sj);
    text_new_line(60, 0, "△ABCの辺AB,AC上の点を"_sj);
    text_new_line(50, 0, "それぞれP,Qとするとき"_sj);
    statement(60, "① "_sj, "AP:AB=AQ:AC"_sj);
    next_step();

    // Statement ①: ○ of △ (AP of AB) as ● of ▲ (AQ of AC).
    length_arc(1, 2, "△"_sj,
               {.side = 1, .dot_step = 3, .height = 40, .dot_colour = 3, .label_colour = 3});
    sign_at_middle(1, 4, -1, 4, 3, "○"_sj);  // inside the triangle, clear of the side AB
    next_step();
    length_arc(1, 3, "▲"_sj,
               {.side = -1, .dot_step = 3, .height = 40, .dot_colour = 3, .label_colour = 3});
    sign_at_middle(1, 5, -21, 14, 3, "●"_sj);  // inside the triangle, clear of the side AC
    next_step();
    pq_parallel_bc(25, 5);
    next_step();

    // Statement ②: ○ to □ (AP to PB) as ● to ■ (AQ to QC), on a clean figure.
    statement(60, "② "_sj, "AP:PB=AQ:QC"_sj);
    GX3(1) = YI1 + 160;
    GY3(1) = B2;
    erase_box(680, 0, 1760, 1800);
    triangles_on_the_sides();
    next_step();
    // The signs beside their sides, clear of them: □ and ○ inside, ■ outside, ● inside.
    sign_at_middle(2, 4, 2, 5, 7, "□"_sj);
    sign_at_middle(1, 4, -1, 4, 3, "○"_sj);
    next_step();
    sign_at_middle(5, 3, 22, -15, 7, "■"_sj);
    sign_at_middle(1, 5, -21, 14, 3, "●"_sj);
    next_step();
    pq_parallel_bc(25, 5);
    next_step();

    // P and Q beyond A: the triangles APQ and ABC share the vertical angle.
    erase_box(680, 0, 1760, 1800);
    figure_beyond_a();
    named_triangle(1, 2, 3, 30, "B", "C");
    letter_a();
    named_triangle(1, 4, 5, 30, "P", "Q");
    RT_SET_LINE_WIDTH(5);
    // The signs beside their sides, clear of them and of the angle marks at A
    // and P: ■, ● and □ outside the triangles, ○ outside APQ.
    sign_at_middle(2, 4, -64, 53, 7, "■"_sj);
    sign_at_middle(1, 4, 9, -32, 3, "●"_sj);
    sign_at_middle(3, 5, 53, 46, 7, "□"_sj);
    sign_at_middle(1, 5, -47, -30, 3, "○"_sj);
    next_step();
    angle_at(1, 2, 3, 2, 70, 7, 1);
    next_step();
    angle_at(1, 4, 5, 2, 70, 7, 1);
    next_step();
    label_at(GY5(4), t0014(1), 3, "△ABC∽△APQ"_sj);
    next_step();
    angle_at(2, 1, 3, 1, 50, 5, -1);
    next_step();
    angle_at(4, 5, 1, 1, 50, 5, 1, true);
    next_step();
    pq_parallel_bc(24, 5);
    next_step();

    // The same figure with the lengths: AP (▲) and PB (●), QA (△) and QC (○).
    erase_box(760, 0, 1760, 1800);
    named_triangle(1, 2, 3, 10, "B", "C");
    letter_a();
    triangle(1, 4, 5, 10, Text());
    // P and Q raised 1 and 5 px, clear of the line PQ.
    point_name(4, 0, -46, 0, "P");
    point_name(5, 0, -49, 0, "Q");
    length_arc(1, 4, "▲"_sj,
               {.side = 1, .dot_step = 6, .height = 20, .dot_colour = 3, .label_colour = 3});
    // PB's ● beside it a quarter of the way up from B: at its middle AB takes
    // its chevrons and, later, the ticks of PB = CR.
    const Spot pb = centre_beside(2, 4, 0.25f, -1, 24, "●"_sj);
    length_arc(2, 4, "●"_sj,
               {.side = -1, .dot_step = 1, .height = 0, .dot_colour = 3, .label_colour = 3,
                .label_dx = pb.x, .label_dy = pb.y});
    length_arc(5, 1, "△"_sj,
               {.side = 1, .dot_step = 6, .height = 20, .dot_colour = 7, .label_colour = 7});
    // QC's ○ 6 px right and 2 px up, clear of the side AC its middle lies on.
    length_arc(5, 3, "○"_sj,
               {.side = -1, .dot_step = 1, .height = 0, .dot_colour = 7, .label_colour = 7,
                .label_dx = 6, .label_dy = -2});
    next_step();

    // R on the line PQ with RC∥AB.
    RT_SET_LINE_WIDTH(5);
    segment(3, 6, 0);
    segment(4, 6, 0);
    point_name(6, -15, -46, 0, "R");  // raised 2 px, clear of the line PR
    parallel_marks(1, 2, {.count = 2, .from_a = 2, .to_b = 3, .size = 24, .colour = 3});
    parallel_marks(6, 3, {.count = 2, .from_a = 1, .to_b = 1, .size = 24, .colour = 3});
    next_step();
    angle_at(1, 4, 5, 1, 50, 5, 1, true);
    angle_at(3, 6, 5, 1, 50, 5, 1, true);
    angle_at(5, 1, 4, 2, 50, 5, 1, true);
    next_step();

    // The right-hand column beside statement ②.
    B1 = GX3(1);
    B2 = GY3(1);
    text_at(B1, B2, 7, "△QAP∽△QCR"_sj);
    next_step();
    text_new_line(50, 7, "AP:CR=QA:QC"_sj);
    // RC's ● beside it a quarter of the way up from C, as PB's: at its middle
    // RC has its chevrons and takes the ticks of PB = CR next.
    const Spot rc = centre_beside(6, 3, 0.75f, -1, 24, "●"_sj);
    length_arc(6, 3, "●"_sj,
               {.side = -1, .dot_step = 1, .height = 0, .dot_colour = 3, .label_colour = 3,
                .label_dx = rc.x, .label_dy = rc.y});
    next_step();
    text_new_line(50, 7, "AP:PB=QA:QC"_sj);
    next_step();
    // CR = PB: two ticks on each.
    tick_marks(6, 3, {.count = 2, .spacing = 8, .shift = -50, .half_length = 16, .colour = 5});
    tick_marks(1, 2, {.count = 2, .spacing = 8, .shift = -80, .half_length = 16, .colour = 5});
    next_step();
    pq_parallel_bc(24, 5);
}

}  // namespace lesson::midpoint_connector

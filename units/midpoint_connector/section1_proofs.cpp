// ②証明1 and ③証明2 of "1　線分の比と平行線": the two proofs of the converse.
// The givens are marked first, then a chain of reasons is built on the right
// backwards from PQ∥BC, and last the proof is written in the left column,
// its conclusion first and the hypotheses filling the gap above it.
#include "converse_figure.h"
#include "pages.h"

namespace lesson::midpoint_connector {

using namespace converse_figure;

namespace {

// The triangle of both proofs: BC 10, CA 14, AB 12, with P and Q a third of
// the way up from B and C, so that AP:AB = AQ:AC = 2:3.
void set_proof_triangle() {
    C = 10;
    ZX1 = 14;
    ZY2 = 12;
    T(6) = ZY2 / 3;
    T(9) = ZX1 / 3;
    set_triangle_with_pq(T(6), T(9));
}

// The left column's two saved pens: where the hypotheses go and where the
// conclusion goes; the proof is written out of order between them.
void save_pens(float first_y, float second_y) {
    GX3(1) = B1;
    GY3(1) = first_y;
    GX3(2) = B1;
    GY3(2) = second_y;
}

void move_to_pen(int k) {
    B1 = GX3(k);
    B2 = GY3(k);
}

// The signs of proof 2 beside BP and QC, inside the triangle: clear of the
// sides and of BP's chevrons.
void sign_on_bp() { label_at(middle_x(2, 4) - 1, middle_y(2, 4) + 6, 7, "△"_sj); }
void sign_on_qc() { label_at(middle_x(5, 3) - 37, middle_y(5, 3) - 19, 7, "▲"_sj); }

// PQ∥BC and the two chevrons of BP∥CR.
void proof_2_parallel_marks() {
    pq_parallel_bc(25, 5);
    parallel_marks(2, 4, {.count = 2, .from_a = 1, .to_b = 1, .size = 20, .colour = 3});
    parallel_marks(3, 6, {.count = 2, .from_a = 1, .to_b = 1, .size = 20, .colour = 3});
}

}  // namespace

void CONVERSE_PROOF_1() {
    erase_page();
    squared_paper(680, 90, 28, 14, 16, 15);
    set_proof_triangle();
    map_grid_points(1, 5);
    triangle(1, 2, 3, 30, "A");
    // Q 2 px right and 2 px up, clear of the side AC.
    named_triangle(1, 4, 5, 30, "P", "Q", {.third = {2, -2}});
    B1 = 40;
    B2 = 30;
    text_at(40, 30, 3, "AP:AB=AQ:AC　ならば PQ∥BC"_sj);
    text_new_line(70, 3, "<証明>"_sj);
    text_same_line(7, " 問7"_sj);
    next_step();

    // The given ratio: AP (○) of AB (△) and AQ (○) of AC (△), every arc
    // outside the triangle. The ○ of AP and of AQ stand inside it beside
    // their parts, moved as little as they must to stand clear of the sides
    // and the names: outside, between the arcs of AP and AB (20 px apart), a
    // ○ would stand on AB's dots. Each is printed by its part's arc.
    labels::Ground ground = figure_ground({{1, 2}, {2, 3}, {3, 1}, {4, 5}});
    auto inside_beside = [&ground](float a, float b, float inside) {
        const labels::Ink printed = length_label_ink(a, b, -inside, 20, "○"_sj);
        const auto [dx, dy] = move_between(printed, length_label_ink(a, b, inside, 0, "○"_sj));
        const labels::Placed placed = labels::place(
            ground, {labels::shifted(printed, dx, dy), by_part(a, b, inside, {}, {{1, 2}, {2, 3}, {3, 1}, {4, 5}})});
        return Spot{static_cast<float>(dx + placed.dx), static_cast<float>(dy + placed.dy)};
    };
    const Spot ap = inside_beside(1, 4, -1), aq = inside_beside(1, 5, 1);
    RT_SET_LINE_WIDTH(5);
    length_arc(1, 2, "△"_sj,
               {.side = 1, .dot_step = 3, .height = 40, .dot_colour = 3, .label_colour = 3});
    length_arc(1, 4, "○"_sj,
               {.side = 1, .dot_step = 5, .height = 20, .dot_colour = 7, .label_colour = 7,
                .label_dx = ap.x, .label_dy = ap.y});
    length_arc(1, 3, "△"_sj,
               {.side = -1, .dot_step = 3, .height = 40, .dot_colour = 3, .label_colour = 3});
    length_arc(1, 5, "○"_sj,
               {.side = -1, .dot_step = 5, .height = 20, .dot_colour = 7, .label_colour = 7,
                .label_dx = aq.x, .label_dy = aq.y});
    next_step();

    pq_parallel_bc(25, 5);
    next_step();

    // The chain of reasons, from the goal upwards.
    label_at(960, 210, 0, "  PQ∥BC"_sj);
    next_step();
    label_at(960, 150, 0, "∠ABC=∠APQ"_sj);
    angle_at(2, 1, 3, 1, 50, 3, -1);
    angle_at(4, 5, 1, 1, 50, 3, 1, true);
    next_step();
    label_at(960, 90, 0, "△ABC∽△APQ"_sj);
    next_step();
    label_at(800, 30, 0, "2組の辺の比とその間の角"_sj);
    angle_at(1, 2, 3, 2, 80, 3, 1);
    next_step();

    // The proof: its frame, then the conclusion, then the hypotheses.
    text_new_line(60, 0, "△ABCと△APQにおいて"_sj);
    save_pens(160, 400);
    next_step();
    move_to_pen(2);
    text_new_line(60, 3, "△ABC∽△APQ"_sj);
    next_step();
    text_new_line(60, 0, "したがって"_sj);
    text_same_line_gap(40, 0, "∠ABC=∠APQ"_sj);
    next_step();
    text_new_line(60, 0, "同位角が等しいので"_sj);
    text_same_line_gap(40, 5, "PQ∥BC"_sj);
    move_to_pen(1);
    next_step();
    text_new_line(60, 0, "仮定より、AP:AB=AQ:AC…①"_sj);
    next_step();
    text_new_line(60, 0, "∠Aは共通…②"_sj);
    text_new_line(60, 0, "①,②より"_sj);
    next_step();
    text_same_line_gap(40, 0, "2組の辺の比と"_sj);
    text_new_line(60, 0, "その間の角がそれぞれ等しいから"_sj);
}

void CONVERSE_PROOF_2() {
    erase_page();
    squared_paper(840, 150, 28, 14, 16, 15);
    set_proof_triangle();
    // R completes the parallelogram PBCR: RC∥AB and Q on PR.
    set_point(6, GY5(4) + C, t0014(4));
    map_grid_points(1, 6);
    // C 12 px lower, clear of the △ that RC takes beside its lower end.
    triangle(1, 2, 3, 10, "A", {.third = {0, 12}});
    triangle(1, 4, 5, 30, Text());
    point_name(4, -40, -25, 0, "P");
    point_name(5, 6, -48, 0, "Q");  // raised 4 px, clear of the line PR
    B1 = 40;
    B2 = 30;
    text_at(40, 30, 3, "AP:PB=AQ:QC　ならば PQ∥BC"_sj);
    text_new_line(50, 3, "<証明>"_sj);
    next_step();

    // The given ratio: AP (○) to PB (△) as AQ (●) to QC (▲).
    RT_SET_LINE_WIDTH(5);
    sign_on_bp();
    label_at(middle_x(1, 4) - 1, middle_y(1, 4) + 4, 3, "○"_sj);  // inside, clear of the side AP
    sign_on_qc();
    label_at(middle_x(1, 5) - 21, middle_y(1, 5) + 14, 3, "●"_sj);  // inside, clear of the side AQ
    next_step();

    pq_parallel_bc(25, 5);
    next_step();

    // The auxiliary point R with RC∥AB.
    RT_SET_LINE_WIDTH(5);
    segment(4, 6, 0);
    segment(3, 6, 0);
    point_name(6, -12, -45, 0, "R");  // 3 px right and 5 px up, clear of the lines PR and RC
    parallel_marks(2, 4, {.count = 2, .from_a = 1, .to_b = 1, .size = 20, .colour = 3});
    parallel_marks(3, 6, {.count = 2, .from_a = 1, .to_b = 1, .size = 20, .colour = 3});
    next_step();

    // The chain of reasons, from the goal upwards.
    label_at(1040, 270, 0, "  PQ∥BC"_sj);
    next_step();
    label_at(1040, 210, 0, "平行四辺形"_sj);
    closed_path({4, 2, 3, 6}, 0, 13);
    segment(5, 3, 0);
    sign_on_bp();
    sign_on_qc();
    proof_2_parallel_marks();
    next_step();
    label_at(1040, 150, 5, "PB=RC"_sj);
    // RC's △ beside it a quarter of the way up from C: at its middle RC has
    // its chevrons.
    const Spot rc_sign = beside_part(6, 3, 0.75f, -1, 27);
    label_at(rc_sign.x - printed_width("△"_sj) / 2, rc_sign.y - 22, 7, "△"_sj);
    next_step();
    label_at(968, 90, 0, "△APQ∽△CRQ"_sj);
    next_step();
    label_at(1040, 30, 0, "2組の角"_sj);
    angle_at(6, 3, 5, 1, 40, 3, -1);
    angle_at(4, 5, 1, 1, 50, 3, 1, true);
    next_step();
    angle_at(3, 5, 6, 2, 60, 3, -1);
    angle_at(1, 2, 3, 2, 70, 3, 1, true);
    next_step();

    // The proof: its frame, the conclusion and the middle column, then the
    // hypotheses.
    text_new_line(50, 7, "△APQと△CRQ"_sj);
    text_same_line(0, "において"_sj);
    save_pens(130, 430);
    move_to_pen(2);
    next_step();
    text_new_line(50, 3, "△APQ∽△CRQ"_sj);
    text_new_line(50, 0, "したがって"_sj);
    next_step();
    B1 = 480;
    B2 = 30;
    text_new_line(80, 7, "AP:CR=AQ:CQ"_sj);
    text_same_line(0, "…③"_sj);
    next_step();
    text_new_line(50, 0, "仮定より"_sj);
    text_new_line(50, 7, "AP:PB=AQ:CQ"_sj);
    text_same_line(0, "…④"_sj);
    next_step();
    text_new_line(50, 0, "③,④より"_sj);
    text_same_line_gap(40, 3, "PB=CR"_sj);
    next_step();
    text_new_line(50, 7, "四角形PBCRは、"_sj);
    next_step();
    text_new_line(50, 0, "PB∥RC,PB=CR"_sj);
    text_new_line(50, 0, "だから"_sj);
    text_same_line_gap(10, 3, "平行四辺形"_sj);
    next_step();
    text_new_line(50, 0, "したがって"_sj);
    text_new_line(50, 5, "PQ∥BC"_sj);
    move_to_pen(1);
    next_step();
    text_new_line(50, 0, "平行線の錯角は等しい"_sj);
    text_new_line(50, 0, "ので、AB∥RCより、"_sj);
    text_new_line(50, 7, "∠APQ=∠CRQ"_sj);
    text_same_line(0, "…①"_sj);
    next_step();
    text_new_line(50, 7, "∠QAP=∠QCR"_sj);
    text_same_line(0, "…②"_sj);
    text_new_line(50, 0, "①,②より"_sj);
    next_step();
    text_same_line_gap(40, 0, "2組の角が"_sj);
    text_new_line(50, 0, "それぞれ等しいから"_sj);
}

}  // namespace lesson::midpoint_connector

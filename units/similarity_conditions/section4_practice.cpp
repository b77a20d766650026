// The worked answers to the practice problems on page 131: the trapezoid
// whose diagonal cuts it into two similar triangles (so AD∥BC), the
// isosceles triangle with CD = 4.9 cm, and the right triangle's altitude
// with CH = 4 cm. The first two fill their blanks one per key.
#include <cmath>

#include "pages.h"
#include "proof_figures.h"
#include "unit_state.h"

namespace lesson::similarity_conditions {

namespace {

// "練習問題" and the problem's number in two boxes at the top left; the text
// column starts 50 px below them.
void practice_title(float title_colour, const Text& number) {
    DSM1 = 40;
    DSM2 = 30;
    TANI = 160;
    X8 = 48;
    NO = 3;
    TKAI2 = 13;
    YMOTO = title_colour;
    A = "練習問題"_sj;
    BOX_TEXT();
    DSM1 = DSM1 + 30;
    TANI = 44;
    X8 = 48;
    NO = 4;
    TKAI2 = 11;
    YMOTO = 5;
    A = number;
    BOX_TEXT();
}

// Box k of the solution, `width` px wide, showing `shown`. It stands 4 px after
// the pen of the flow with its top 1.9 px above the line's top; the page keeps
// the pen x before the gap and the line's top in T(k), F(k) for the answer.
void draw_practice_box(float k, float width, const Text& shown) {
    DSM1 = T(k) + 4;
    DSM2 = F(k) - 1.9f;
    TANI = width;
    X8 = 48;
    NO = 3;
    TKAI2 = 13;
    YMOTO = 5;
    A = shown;
    BOX_TEXT();
}

// An empty box at the end of the flow's line; the line goes on 4 px after it.
void practice_box(float k, float width, const Text& circled_number) {
    T(k) = YI1;
    F(k) = B2;
    draw_practice_box(k, width, circled_number);
    YI1 = DSM1 + 4;
    B2 = DSM2 + 1.9f;
}

// A box that opens its line at the column.
void practice_box_at_column(float k, float y, float width, const Text& circled_number) {
    YI1 = B1;
    B2 = y;
    practice_box(k, width, circled_number);
}

// A dotted length arc over the segment from point p to point r with its label,
// the label moved (dx, dy) px where a page moves it clear of a stroke.
void marked_length(float p, float r, float label_colour, float dots_colour, float side, float step,
                   float height, const Text& label, float dx = 0, float dy = 0) {
    length_arc(p, r, label,
               {.side = side,
                .dot_step = step,
                .height = height,
                .part = 0,
                .dot_colour = dots_colour,
                .label_colour = label_colour,
                .label_dx = dx,
                .label_dy = dy});
}

// A mark of the angle at vertex v between the rays through p and r: a filled
// sector (arcs = 0) or that many arcs, in colour 7, radius 60.
void angle_mark(float v, float p, float r, float arcs) {
    angle_sector(v, p, r,
                 {.arcs = arcs,
                  .radius = 60,
                  .border = 0,
                  .fill = 7,
                  .side = 1,
                  .label_colour = 3,
                  .label_dx = 0,
                  .label_dy = 0,
                  .label = Text()});
}

void right_angle(float v, float p, float r) {
    right_angle_mark(v, p, r, {.size = 30, .colour = 5, .side = -1});
}

void letters_around(float a, float b, float c, float d) {
    letter_at(a, -14, -50, 0, "A"_sj);
    letter_at(d, -14, -50, 0, "D"_sj);
    letter_at(c, -14, 5, 0, "C"_sj);
    letter_at(b, -14, 5, 0, "B"_sj);
}

}  // namespace

void TRIANGLE_PRACTICE_1() {
    begin_page(40, 80, 5);
    practice_title(5, "1"_sj);
    // Trapezoid ABCD (AD∥BC) and its diagonal BD.
    hidden_grid(720, 100, 16, 6, 30);
    GY5(2) = 0;
    t0014(2) = 0;
    GY5(1) = GY5(2) + 2.5f;
    t0014(1) = t0014(2) + 6;
    GY5(3) = GY5(2) + 16;
    t0014(3) = t0014(2);
    GY5(4) = GY5(3) - 4.5f;
    t0014(4) = t0014(1);
    map_grid_points(1, 4);
    segment(4, 2, 0);
    closed_path({1, 2, 3, 4}, 0);
    letters_around(1, 2, 3, 4);
    next_step();

    closed_path({1, 2, 4}, 0, 13);
    closed_path({4, 2, 3}, 0, 11);
    marked_length(1, 2, 3, 0, 1, 10, 0, "6cm"_sj, -7, -8);     // clear of the side AB
    marked_length(2, 4, 3, 0, -1, 6, 0, "12cm"_sj, -11, -13);  // clear of the diagonal BD
    marked_length(2, 3, 3, 0, 1, 3, 0, "16cm"_sj, 0, 3);       // clear of the side BC
    marked_length(3, 4, 3, 0, 1, 7, 0, "8cm"_sj, 6, -11);      // clear of the side CD
    marked_length(1, 4, 3, 0, -1, 7, 0, "9cm"_sj, 0, -2);      // clear of the side AD
    next_step();

    angle_mark(4, 1, 2, 0);
    text_at(40, 80, 0, "△ABDと△DCBで、"_sj);
    text_at(40, 130, 0, "AB:DC=6:8=3:4"_sj);
    text_at(40, 180, 0, "BD:CB=12:16=3:4"_sj);
    text_at(40, 230, 0, "DA:BD="_sj);
    practice_box(1, 270, "①"_sj);
    text_at(40, 280, 0, "よって、AB:DC=BD:CB=DA:BD"_sj);
    practice_box_at_column(2, 330, 216, "②"_sj);
    text_same_line(0, "がすべて等しいので、"_sj);
    text_at(40, 380, 0, "△ABD∽△DCB"_sj);
    text_at(40, 430, 0, "相似な図形では、"_sj);
    practice_box(3, 189, "③"_sj);
    text_same_line(0, "は等しいので、"_sj);
    text_at(40, 480, 0, "∠ADB="_sj);
    practice_box(4, 135, "④"_sj);
    practice_box_at_column(5, 530, 81, "⑤"_sj);
    text_same_line(0, "が等しいから、"_sj);
    text_at(40, 580, 0, "AD∥BC"_sj);
    next_step();

    draw_practice_box(1, 270, "9:12=3:4"_sj);
    next_step();
    draw_practice_box(2, 216, "3組の辺の比"_sj);
    next_step();
    draw_practice_box(3, 189, "対応する角"_sj);
    next_step();
    draw_practice_box(4, 135, "∠DBC"_sj);
    angle_mark(2, 3, 4, 0);
    next_step();
    draw_practice_box(5, 81, "錯角"_sj);
}

void TRIANGLE_PRACTICE_2() {
    begin_page(40, 80, 5);
    practice_title(5, "2"_sj);
    // The isosceles triangle ABC with AB = AC = 10 and BC = 7 (cells of 40 px),
    // and D on CA, 4.9 cells from C.
    hidden_grid(800, 50, 8, 11, 40);
    GY5(2) = 0;
    t0014(2) = 0;
    GY5(1) = GY5(2) + 3.5f;
    t0014(1) = t0014(2) + SQR(10 * 10 - 3.5f * 3.5f);
    GY5(3) = GY5(2) + 7;
    t0014(3) = t0014(2);
    map_grid_points(1, 3);
    set_segment_points(3, 1);
    RAY_ANGLE();
    GY5(4) = GY5(3) + 40 * 4.9f * std::cos(NAGASA1);
    t0014(4) = t0014(3) - 40 * 4.9f * std::sin(NAGASA1);
    segment(1, 2, 0);
    segment(3, 4, 0);
    closed_path({4, 2, 3}, 0, 13);
    RT_SET_LINE_WIDTH(8);
    closed_path({1, 2, 3}, 3);
    segment(2, 3, 0);
    RT_SET_LINE_WIDTH(5);
    letter_at(1, -14, -50, 0, "A"_sj);
    letter_at(4, 10, -50, 0, "D"_sj);
    letter_at(3, -14, 5, 0, "C"_sj);
    letter_at(2, -14, 5, 0, "B"_sj);
    next_step();

    angle_mark(3, 1, 2, 1);
    text_at(40, 80, 0, "△ABCと△BDCで、"_sj);
    text_at(40, 130, 0, "∠Cは共通だから、∠ACB="_sj);
    practice_box(1, 162, "①"_sj);
    text_same_line(0, "…ア"_sj);
    text_at(40, 180, 0, "二等辺三角形の2つの底角は等しいので、"_sj);
    text_at(40, 230, 0, "∠ABC=∠ACB ,∠ACB="_sj);
    practice_box(2, 162, "②"_sj);
    text_at(40, 280, 0, "よって、∠ABC="_sj);
    practice_box(3, 162, "③"_sj);
    text_same_line(0, "…イ"_sj);
    text_at(40, 330, 0, "アイから、"_sj);
    practice_box(4, 162, "④"_sj);
    text_same_line(0, "がそれぞれ等しいので、"_sj);
    text_at(40, 380, 0, "△ABC∽△BDC"_sj);
    next_step();

    draw_practice_box(1, 162, "∠BCD"_sj);
    angle_mark(2, 3, 1, 1);
    next_step();
    draw_practice_box(2, 162, "∠BDC"_sj);
    angle_mark(4, 2, 3, 1);
    next_step();
    draw_practice_box(3, 162, "∠BDC"_sj);
    next_step();
    draw_practice_box(4, 162, "2組の角"_sj);
    next_step();

    marked_length(1, 2, 3, 3, 1, 10, 0, "10cm"_sj, -8, -9);  // clear of the side AB
    length_arc(2, 3, "7cm"_sj,
               {.side = 1,
                .dot_step = 6,
                .height = 0,
                .part = 0,
                .dot_colour = 0,
                .label_colour = 3,
                .label_dy = 10});
    marked_length(4, 3, 5, 0, -1, 6, 20, "xcm"_sj);
    // The proportion starts 72 px below the line of "△ABC∽△BDC".
    text_new_line(72, 0, "したがって、AB:BD=BC:DC"_sj);
    text_new_line(50, 0, "CD=xcmとすると、"_sj);
    next_step();
    text_same_line_gap(20, 0, "10:7=7:x"_sj);
    next_step();
    text_new_line(50, 0, "10x=49"_sj);
    next_step();
    text_same_line_gap(80, 0, "x=4.9"_sj);
    next_step();
    text_same_line_gap(80, 5, "CD=4.9cm"_sj);
}

void TRIANGLE_PRACTICE_3() {
    begin_page(67, 80, 5);
    practice_title(0, "3"_sj);
    // The right triangle ABC (right angle at A) and the foot H of its altitude.
    hidden_grid(720, 20, 15, 17, 32);
    GY5(2) = 1;
    t0014(2) = 9;
    GY5(3) = GY5(2) + 12.5f;
    t0014(3) = t0014(2);
    GY5(1) = GY5(2) + 8;
    t0014(1) = t0014(2) + 6;
    GY5(4) = GY5(2) + 8;
    t0014(4) = t0014(2);
    map_grid_points(1, 4);
    polygon_from_points(1, 3, {5, 0, 0, 10, "A"_sj});
    right_angle(1, 2, 3);
    letter_at(4, -1, 12, 0, "H"_sj);  // below the foot, clear of the touching dots of the 9 cm arc that ends there
    segment(1, 4, 0);
    right_angle(4, 3, 1);
    // "6cm" 20 px down, away from the side AB above it, so that it reads by its own arc of AH
    marked_length(1, 4, 3, 3, 1, 10, 20, "6cm"_sj, 0, 20);
    marked_length(2, 4, 3, 3, 1, 4, 50, "9cm"_sj);  // BH, the 9 cm the solution uses
    next_step();

    text_at(67, 80, 0, "△ABH∽△CAH だから"_sj);
    next_step();
    text_at(67, 130, 0, "AH:CH=BH:AH"_sj);
    next_step();
    text_at(67, 180, 0, "CH=xcmとすると、"_sj);
    // x cm 13 px right, a character's room from the H beside it.
    marked_length(4, 3, 5, 5, 1, 10, 20, "xcm"_sj, 13, 0);
    next_step();
    text_at(67, 230, 0, "6:x=9:6"_sj);
    next_step();
    text_at(67, 280, 0, "9x=36"_sj);
    next_step();
    text_at(67, 330, 0, "x=4"_sj);
    next_step();
    text_at(67, 380, 5, "CH=4cm"_sj);
}

}  // namespace lesson::similarity_conditions

// The worked answers of lesson 1's exercises: a triangle cut by PQ parallel
// to BC with its given lengths, then the proportions solved line by line.
#include <vector>

#include "pages.h"
#include "triangle_ratio.h"

namespace lesson::parallel_lines {

using namespace lesson1;

namespace {

// One dotted length arc of an answer figure: its ends, side, dot step,
// height, dot and label colours, label and label offsets.
struct AnswerArc {
    float from, to, side, step, height, dots, label_colour;
    Text label;
    float shift_x = 0, shift_y = 0;
};

void draw_answer_arcs(const std::vector<AnswerArc>& arcs) {
    for (const AnswerArc& arc : arcs) {
        ENZAN = arc.from;
        B = arc.to;
        LengthArcLook look = arc_look(arc.dots, arc.label_colour, arc.side, arc.step, arc.height);
        look.label_dx = arc.shift_x;
        look.label_dy = arc.shift_y;
        length_arc(ENZAN, B, arc.label, look);
    }
}

// One chevron in colour 5 on the upper parallel (first -> second) and on BC.
void answer_parallel_marks(float first, float second) {
    const ParallelMarkLook look{.count = 1, .from_a = 1, .to_b = 1, .size = 24, .colour = 5};
    XT = first;
    SOSU = second;
    parallel_marks(XT, SOSU, look);
    parallel_marks(2, 3, look);
}

// The small triangle APQ filled and ABC outlined, chevrons drawn again over it.
void answer_highlight(float first, float second) {
    highlight_apq_in_abc();
    answer_parallel_marks(first, second);
}

// How far a figure moves the names A, P and Q off their usual places, where
// a side or the thick outline drawn over it later runs through one.
struct NameShifts {
    Spot a{0, 0}, p{0, 0}, q{0, 0};
};

// ABC labelled by the polygon routine, PQ, its letters and the arcs; P and Q
// are on the sides, so both chevrons run from left to right.
void answer_figure_on_sides(const std::vector<AnswerArc>& arcs, const NameShifts& shifts = {}) {
    const PolygonLook look{5, 0, 0, 10, "A"};
    if (shifts.a.x != 0 || shifts.a.y != 0)
        polygon_with_moved_labels(1, 3, look, {{1, shifts.a.x, shifts.a.y}});
    else
        polygon_from_points(1, 3, look);
    segment(4, 5, 0);
    letter_at(4, -40 + shifts.p.x, -25 + shifts.p.y, 0, "P");
    letter_at(5, 10 + shifts.q.x, -25 + shifts.q.y, 0, "Q");
    draw_answer_arcs(arcs);
    answer_parallel_marks(4, 5);
}

// The heading of an exercise answer: the solution column starts at x 121,
// on the line 60 px below the heading.
void answer_heading(const Text& heading) {
    erase_page();
    II_PAGE = 40;
    B1 = II_PAGE + 81;
    B2 = 30;
    label_at(B1 - 30, B2, 3, heading);
}

// A solved line: the equation, then the answer in colour 5 30 px after it.
void equation_and_answer(float gap, const Text& equation, const Text& answer) {
    text_new_line(gap, 0, equation);
    text_same_line_gap(30, 5, answer);
}

}  // namespace

void TRIANGLE_RATIO_Q1() {
    erase_page();
    squared_paper(600, 50, 60, 10, 8, 15);
    C = 7.5f;
    ZX1 = 9;
    ZY2 = 6;
    place_triangle(1, 1);
    set_along(4, 2, 2, JYOU_COS, TANI_SIN);
    set_along(5, 3, 3, AINP_COS, XW_SIN);
    map_grid_points(1, 5);
    polygon_from_points(1, 3, {5, 0, 0, 10, "A"});
    RT_SET_LINE_WIDTH(5);
    answer_parallel_marks(4, 5);

    // Each side carries two braces, one inside and one outside the
    // triangle; the colour of a brace not changed stays from the one before.
    struct Brace {
        float from, to;
        Text label;
        float colour, side, step, height;
    };
    const Brace braces[] = {
        {1, 5, "xcm"_sj, 5, 1, 5, 20}, {2, 3, "ycm"_sj, 5, 1, 3, 20},
        {1, 3, "9cm"_sj, 3, -1, 2, 50}, {4, 5, "5cm"_sj, 3, 1, 5, 20},
        {1, 4, "4cm"_sj, 3, -1, 5, 20}, {1, 2, "6cm"_sj, 3, 1, 5, 50},
    };
    for (const Brace& brace : braces) {
        XT = brace.from;
        SOSU = brace.to;
        LengthArcLook look =
            arc_look(brace.colour, brace.colour, brace.side, brace.step, brace.height);
        if (brace.from == 1 && brace.to == 5) look.label_dy = 15;
        length_arc(XT, SOSU, brace.label, look);
    }
    segment(4, 5, 0);
    letter_at(4, -40, -25, 0, "P");
    letter_at(5, 14, -29, 0, "Q");  // 4 px right and up, clear of the side AC

    B1 = 80;
    B2 = 30;
    text_at(B1, B2, 3, "問1 解答"_sj);
    next_step();
    text_new_line(60, 0, "4:6=x:9"_sj);
    next_step();
    text_new_line(50, 0, "6x=36"_sj);
    next_step();
    text_new_line(50, 0, "x=6"_sj);
    next_step();
    text_new_line(60, 5, "答 6cm"_sj);
    next_step();
    text_new_line(80, 0, "5:y=4:6"_sj);
    next_step();
    text_new_line(50, 0, "4y=30"_sj);
    next_step();
    text_new_line(50, 0, "y=7.5"_sj);
    next_step();
    text_new_line(60, 5, "答 7.5cm"_sj);
}

void TRIANGLE_RATIO_Q2() {
    answer_heading("教科書P135 問2 解答"_sj);
    B2 = 90;
    squared_paper(640, 200, 40, 14, 8, 15);
    C = 10.5f;
    ZX1 = 9;
    ZY2 = 12;
    place_triangle(1, 1);
    T(6) = 4 * ZY2 / 12;
    T(9) = 3 * ZX1 / 9;
    set_along(4, 2, T(6), JYOU_COS, TANI_SIN);
    set_along(5, 3, T(9), AINP_COS, XW_SIN);
    map_grid_points(1, 5);
    // P 2 px left and 5 up, Q 7 px right and 5 up, clear of the touching
    // dots at the ends of the arcs that meet at them.
    answer_figure_on_sides(
        {
            {4, 2, 1, 6, -15, 3, 3, "4"},
            {1, 4, 1, 4, -20, 3, 3, "8"},
            {2, 3, 1, 3, -20, 3, 5, "y"},
            {1, 5, -1, 5, -20, 3, 3, "6"},
            {5, 3, -1, 7, -20, 3, 5, "x"},
            {4, 5, 1, 4, -20, 3, 3, "7"},
        },
        {.p = {-2, -5}, .q = {7, -5}});
    next_step();

    answer_highlight(4, 5);
    next_step();
    text_at(B1, B2, 0, "△ABCで、PQ∥BC だから"_sj);
    text_new_line(50, 0, "6:x="_sj);
    next_step();
    text_same_line(0, "8:4=2:1"_sj);
    next_step();
    equation_and_answer(50, "2x=6 "_sj, "x=3"_sj);
    next_step();
    draw_answer_arcs({{1, 2, 1, 4, -60, 5, 5, "12"}});
    text_new_line(60, 0, "7:y="_sj);
    next_step();
    text_same_line(0, "8:(8+4)=8:12=2:3"_sj);
    next_step();
    equation_and_answer(50, "2y=21 "_sj, "y=10.5"_sj);
}

namespace {

// The screen of one part of the third exercise: heading, part number and
// the frame; the triangle ABC in grid units from the side lengths.
void part_start(const Text& part, float left, float top, float side_bc, float side_ca,
                float side_ba) {
    answer_heading("教科書P135 問3 解答"_sj);
    label_at(II_PAGE, B2 + 60, 3, part);
    B2 = 90;
    squared_paper(left, top, 40, 14, 8, 15);
    C = side_bc;
    ZX1 = side_ca;
    ZY2 = side_ba;
    place_triangle(1, 1);
}

// P and Q on the sides: BP and CQ given in grid units, then all five points
// mapped to px.
void part_points_on_sides(float bp, float cq) {
    T(6) = bp;
    T(9) = cq;
    set_along(4, 2, T(6), JYOU_COS, TANI_SIN);
    set_along(5, 3, T(9), AINP_COS, XW_SIN);
    map_grid_points(1, 5);
}

}  // namespace

void TRIANGLE_RATIO_Q3() {
    part_start("(1)", 480, 150, 10, 7, 15);
    part_points_on_sides(ZY2 * 9 / 15, ZX1 * 4.2f / 7);
    // A 2 px right, P 3 px left and 8 up: clear of the sides and of the
    // thick outline drawn next. Q 17 px left and 37 down, under its point
    // right of AC: beside and above it the arcs of AQ and PQ end at Q.
    answer_figure_on_sides(
        {
            // AP's arc before AB's: AB's, higher, runs past the "6" over AP
            // and breaks around it.
            {1, 4, 1, 6, -20, 3, 3, "6"},
            {1, 2, 1, 4, -60, 3, 3, "15"},
            {2, 3, 1, 3, -20, 3, 3, "10"},
            {1, 5, -1, 10, -20, 3, 5, "y", 0, -6},  // 6 px up, off the line of the name Q
            {1, 3, -1, 5, -50, 3, 3, "7"},
            {4, 5, 1, 8, -20, 3, 5, "x"},
        },
        {.a = {2, 0}, .p = {-3, -8}, .q = {-17, 37}});
    next_step();
    answer_highlight(4, 5);
    next_step();
    text_at(B1, B2, 0, "△ABCで、PQ∥BC だから"_sj);
    text_new_line(50, 0, "x:10="_sj);
    next_step();
    text_same_line(0, "6:15=2:5"_sj);
    next_step();
    equation_and_answer(50, "5x=20 "_sj, "x=4"_sj);
    next_step();
    text_new_line(60, 0, "y:7=6:15=2:5  "_sj);
    equation_and_answer(50, "5y=14 "_sj, "y=2.8"_sj);
    next_step();

    part_start("(2)", 640, 200, 12.5f, 8, 10);
    part_points_on_sides(ZY2 * 6 / 10, ZX1 * 4.8f / 8);
    // Q 2 px right and up, clear of the side AC and of the thick outline
    // drawn next.
    answer_figure_on_sides(
        {
            {4, 2, 1, 6, -15, 3, 3, "6"},
            {1, 4, 1, 8, -20, 3, 3, "4"},
            {2, 3, 1, 3, -20, 3, 5, "y"},
            {1, 5, -1, 8, -20, 3, 5, "x"},
            {1, 3, -1, 4, -40, 3, 3, "8", 10, 0},  // 10 px right, a character's room from the name Q
            {4, 5, 1, 4, -20, 3, 3, "5"},
        },
        {.q = {2, -2}});
    next_step();
    answer_highlight(4, 5);
    next_step();
    text_at(B1, B2, 0, "△ABCで、PQ∥BC だから"_sj);
    text_new_line(50, 0, "x:8="_sj);
    draw_answer_arcs({{1, 2, 1, 4, -60, 5, 5, "10"}});
    next_step();
    text_same_line(0, "4:(4+6)=4:10=2:5"_sj);
    next_step();
    equation_and_answer(50, "5x=16 "_sj, "x=3.2"_sj);
    next_step();
    text_new_line(60, 0, "5:y="_sj);
    next_step();
    text_same_line(0, "4:10=2:5"_sj);
    next_step();
    equation_and_answer(50, "2y=25 "_sj, "y=12.5"_sj);
    next_step();

    // P and Q beyond A: AP = BA/3 and AQ = CA/3, divided externally in px.
    part_start("(3)", 640, 200, 12, 7, 6);
    map_grid_points(1, 3);
    XJ1 = 3;
    XJ2 = 1;
    B4_PAGE = XJ1 + XJ2;
    GY5(4) = (B4_PAGE * GY5(1) - XJ2 * GY5(2)) / XJ1;
    t0014(4) = (B4_PAGE * t0014(1) - XJ2 * t0014(2)) / XJ1;
    GY5(5) = (B4_PAGE * GY5(1) - XJ2 * GY5(3)) / XJ1;
    t0014(5) = (B4_PAGE * t0014(1) - XJ2 * t0014(3)) / XJ1;
    ENZAN = 1;
    B = 2;
    N4 = 3;
    closed_path({1, 2, 3}, 0);
    letter_at(1, -14, 8, 0, "A");
    letter_at(2, -14, 10, 0, "B");
    letter_at(3, -14, 10, 0, "C");
    closed_path({4, 5, 1}, 0);
    letter_at(4, 10, -50, 0, "P");
    letter_at(5, -40, -50, 0, "Q");
    draw_answer_arcs({
        {4, 5, 1, 8, -15, 7, 7, "4"},
        {1, 4, 1, 10, -10, 7, 7, "2", 50, -27},  // 3 px down, clear of the name P
        {5, 1, 1, 10, -10, 7, 5, "y", -50, -30},
        {2, 3, 1, 4, -20, 3, 5, "x"},
        {1, 3, -1, 5, -20, 3, 3, "7"},
        {1, 2, 1, 6, -20, 3, 3, "6", -23, 5},  // "6" stands a character's room from the "y" beside it, not reading "6y"
    });
    // P lies right of Q: the upper chevron runs from Q to P, pointing right.
    answer_parallel_marks(5, 4);
    next_step();
    answer_highlight(5, 4);
    next_step();
    text_at(B1, B2, 0, "PQ∥BC だから"_sj);
    text_new_line(50, 0, "x:4="_sj);
    next_step();
    text_same_line(0, "6:2=3:1"_sj);
    next_step();
    text_new_line(50, 5, "x=12 "_sj);
    next_step();
    text_new_line(60, 0, "7:y="_sj);
    next_step();
    text_same_line(0, "6:2=3:1"_sj);
    next_step();
    equation_and_answer(70, "3y=7 "_sj, "y=ﾀ7/3ﾀ"_sj);
}

}  // namespace lesson::parallel_lines

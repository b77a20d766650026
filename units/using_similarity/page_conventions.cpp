/*
 * Lays out the using-similarity pages through the framework's shared globals. The box routines
 * load BOX_TEXT's inputs, then copy its resulting position into YI1 and B2, so heading_and_number
 * can place the number box 10 px past the heading. polar_point and equal_angle_dot place points
 * and marks in the GY5/t0014 point table.
 */
#include "page_conventions.h"

#include <cmath>
#include <vector>

namespace lesson::using_similarity {

// ------------------------------------------------------------ page set-up

void begin_unit_page(float left, float indent, float line_width) {
    begin_page(indent, 30, line_width);
    II_LEFT = left;
}

// ------------------------------------------------------------ heading and number boxes

Text check_learning_heading() { return "学びをたしかめよう"_sj; }
Text mastery_heading() { return "学びを身につけよう"_sj; }

namespace {

// One box of the page's head, its text centred; the pen is followed after it.
void head_box(float x, float y, const Text& text, float width, float border, float fill,
              float text_colour) {
    DSM1 = x;
    DSM2 = y;
    TANI = width;
    X8 = 48;
    NO = border;
    TKAI2 = fill;
    YMOTO = text_colour;
    A = text;
    BOX_TEXT();
    // heading_and_number reads YI1 and B2 from this hand-over of DSM1 and DSM2.
    YI1 = DSM1;
    B2 = DSM2;
}

}  // namespace

void heading_box(const Text& heading) { head_box(II_LEFT, B2, heading, 360, 3, 13, 0); }

void number_box_at(float x, float y, const Text& number, float width) {
    head_box(x, y, number, width, 4, 3, 13);
}

void heading_and_number(const Text& heading, const Text& number, float number_width) {
    heading_box(heading);
    // A heading at II_LEFT = 40 and 360 wide leaves YI1 = 400, so the number box starts at x =
    // 410.
    number_box_at(YI1 + 10, B2, number, number_width);
}

// ------------------------------------------------------------ points

void polar_point(int xt, int from, float cells, float degrees) {
    const float turn = degrees * TAKASA / 180;
    GY5(xt) = GY5(from) + CCC2 * cells * std::cos(turn);
    // y is subtracted because screen y grows downward; at 0 degrees xt lies cells * CCC2 px
    // straight right of from.
    t0014(xt) = t0014(from) - CCC2 * cells * std::sin(turn);
}

// ------------------------------------------------------------ marks

void equal_angle_dot(int v, int p, int r, float distance, float colour) {
    set_angle_points(v, p, r);
    GGX = 1;
    SIZE1 = distance;
    RAY_ANGLES();
    // The dot's centre is SIZE1 px from (D, AAA) along the angle KAKKO1 that RAY_ANGLES left.
    RT_CIRCLE(D + SIZE1 * std::cos(KAKKO1), AAA - SIZE1 * std::sin(KAKKO1), 8, colour, 1, 0, 0,
              true);
}

}  // namespace lesson::using_similarity

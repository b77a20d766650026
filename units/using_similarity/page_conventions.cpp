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
    number_box_at(YI1 + 10, B2, number, number_width);
}

// ------------------------------------------------------------ points

void polar_point(int xt, int from, float cells, float degrees) {
    const float turn = degrees * TAKASA / 180;
    GY5(xt) = GY5(from) + CCC2 * cells * std::cos(turn);
    t0014(xt) = t0014(from) - CCC2 * cells * std::sin(turn);
}

void crossing_point(int k, int a, int b, int c, int d) {
    PI = GY5(a);
    BX = t0014(a);
    HENK1 = GY5(b);
    CX = t0014(b);
    CCC0 = GY5(c);
    HENK3 = t0014(c);
    CY = GY5(d);
    AAAX = t0014(d);
    INTERSECT_LINES();
    GY5(k) = AY1;
    t0014(k) = BY1;
}

// ------------------------------------------------------------ strokes

void segment(int a, int b) { RT_LINE(GY5(a), t0014(a), false, GY5(b), t0014(b), 0); }

namespace {

std::vector<float> path_of(std::initializer_list<int> points, bool closed) {
    std::vector<float> xy;
    for (int k : points) {
        xy.push_back(GY5(k));
        xy.push_back(t0014(k));
    }
    if (closed) {
        xy.push_back(GY5(*points.begin()));
        xy.push_back(t0014(*points.begin()));
    }
    return xy;
}

}  // namespace

void open_path(std::initializer_list<int> points, float colour) {
    RT_POLYLINE(path_of(points, false), colour);
}

void closed_path(std::initializer_list<int> points, float colour, float fill) {
    RT_POLYLINE(path_of(points, true), colour, fill >= 0, fill);
}

void point_dot(int k, float r, float colour) {
    RT_CIRCLE(GY5(k), t0014(k), r, colour, 1, 0, 0, true);
}

// ------------------------------------------------------------ marks

namespace {

void set_angle_points(int v, int p, int r) {
    D = GY5(v);
    AAA = t0014(v);
    ZY0 = GY5(p);
    A21 = t0014(p);
    ZY1 = GY5(r);
    t0000 = t0014(r);
}

void set_segment_ends(int a, int b) {
    PI = GY5(a);
    BX = t0014(a);
    HENK1 = GY5(b);
    CX = t0014(b);
}

}  // namespace

void length_arc(int a, int b, const LengthArcLook& look, const Text& label, float label_dy) {
    D = GY5(a);
    AAA = t0014(a);
    ZY0 = GY5(b);
    A21 = t0014(b);
    KAKUDAI = look.side;
    TANI = look.dot_step;
    Y = look.height;
    NO = look.dot_colour;
    YMOTO = look.label_colour;
    YOKO = label;
    CCC3 = label_dy;
    DRAW_LENGTH_ARC();
}

void angle_arc(int v, int p, int r, float arcs, float radius, float border, float fill,
               float label_colour, const Text& label) {
    set_angle_points(v, p, r);
    Q = arcs;
    SIZE1 = radius;
    NO = border;
    TKAI2 = fill;
    GGX = 1;
    YMOTO = label_colour;
    YOKO = label;
    DRAW_ANGLE_ARC();
}

void equal_angle_dot(int v, int p, int r, float distance, float colour) {
    set_angle_points(v, p, r);
    GGX = 1;
    SIZE1 = distance;
    RAY_ANGLES();
    RT_CIRCLE(D + SIZE1 * std::cos(KAKKO1), AAA - SIZE1 * std::sin(KAKKO1), 8, colour, 1, 0, 0,
              true);
}

void right_angle_mark(int v, int p, int r, float size, float colour) {
    set_angle_points(v, p, r);
    SIZE1 = size;
    NO = colour;
    GGX = -1;
    DRAW_RIGHT_ANGLE_MARK();
}

void parallel_mark(int a, int b, float from_a, float to_b, float count, float size,
                   float colour) {
    set_segment_ends(a, b);
    ENZAN = from_a;
    B = to_b;
    Q = count;
    SIZE1 = size;
    NO = colour;
    DRAW_PARALLEL_MARK();
}

void tick_marks(int a, int b, float count, float half_length) {
    set_segment_ends(a, b);
    GY0 = 8;
    GGX = 0;
    Q = count;
    SIZE1 = half_length;
    NO = 3;
    DRAW_TICK_MARKS();
}

void double_arrow(int a, int b, float colour) {
    D = GY5(a);
    AAA = t0014(a);
    LT1 = GY5(b);
    GY2 = t0014(b);
    NO = colour;
    SIZE1 = 16;
    IROIRO = -1;
    TXM = 2;
    DRAW_ARROW_LINE();
}

}  // namespace lesson::using_similarity

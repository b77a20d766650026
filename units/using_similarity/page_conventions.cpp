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

// ------------------------------------------------------------ polygons

void polygon_with_moved_labels(int first, int count, const PolygonLook& look,
                               std::initializer_list<VertexLabelMove> moves) {
    for (int j = 1; j <= count; ++j) {
        R1A(j, 1) = GY5(first + j - 1);
        R1A(j, 2) = t0014(first + j - 1);
    }
    table_polygon_with_moved_labels(count, look, moves);
}

void table_polygon_with_moved_labels(int count, const PolygonLook& look,
                                     std::initializer_list<VertexLabelMove> moves) {
    HABA = static_cast<float>(count);
    XW = look.edge_width;
    NO = look.edge_colour;
    YMOTO = look.label_colour;
    SIZE1 = look.label_distance;
    YOKO.clear();
    DRAW_POLYGON();
    if (look.labels.empty()) return;
    // The labels are printed with the outline's width in force and leave it
    // in force, as the polygon's own labels do.
    RT_SET_LINE_WIDTH(look.edge_width);

    // Each label on the outer bisector at its vertex, between the rays to the
    // next vertex and the one after, as the polygon labels its vertices.
    const bool by_name = look.labels == "1";
    const float first_code = by_name ? 0.0f : static_cast<float>(RT_CODE_OF_CHAR(look.labels));
    for (int j = 1; j <= count; ++j) {
        const int k1 = j % count + 1;
        const int k2 = k1 % count + 1;
        D = R1A(j, 1);
        AAA = R1A(j, 2);
        ZY0 = R1A(k1, 1);
        A21 = R1A(k1, 2);
        ZY1 = R1A(k2, 1);
        t0000 = R1A(k2, 2);
        GGX = -1;
        SIZE1 = look.label_distance;
        YOKO = by_name ? X(static_cast<float>(j))
                       : RT_CHAR_OF_CODE(first_code + static_cast<float>(j) - 1);
        for (const VertexLabelMove& m : moves) {
            if (m.vertex != j) continue;
            X13 = m.dx;
            CCC3 = m.dy;
        }
        LABEL_AT_ANGLE();
    }
    GX2 = static_cast<float>(count + 1);  // the polygon's loop counter, left past the last vertex
}

// ------------------------------------------------------------ marks

void equal_angle_dot(int v, int p, int r, float distance, float colour) {
    set_angle_points(v, p, r);
    GGX = 1;
    SIZE1 = distance;
    RAY_ANGLES();
    RT_CIRCLE(D + SIZE1 * std::cos(KAKKO1), AAA - SIZE1 * std::sin(KAKKO1), 8, colour, 1, 0, 0,
              true);
}

}  // namespace lesson::using_similarity

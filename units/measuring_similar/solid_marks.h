// Drawing the solids of the third to fifth sections from the page's point
// table: segments and faces between numbered points, and the dotted lines
// that the length-arc routine draws between two points (a hidden edge, a
// dimension with its length, a label standing by an edge, a dotted half
// ellipse for the far side of a round base).
#pragma once

#include <initializer_list>
#include <vector>

#include "framework/framework.h"

namespace lesson::measuring_similar::solids {

// A plain segment between two points of the table, in the width in force.
inline void draw_segment(int p, int r, float colour) {
    RT_LINE(GY5(p), t0014(p), false, GY5(r), t0014(r), colour);
}

// A face through points of the table, the first point repeated at the end so
// that the outline closes; filled with `fill` when `filled`.
inline void draw_face(std::initializer_list<int> points, float colour, bool filled, float fill = -1) {
    std::vector<float> xy;
    for (int k : points) {
        xy.push_back(GY5(k));
        xy.push_back(t0014(k));
    }
    xy.push_back(GY5(*points.begin()));
    xy.push_back(t0014(*points.begin()));
    RT_POLYLINE(xy, colour, filled, fill);
}

// The length-arc routine over points p -> r: arc height, side, degrees
// between dots, dot colour and label (printed in the colour YMOTO holds). A
// height of 0 puts the dots on the segment itself.
inline void dotted_arc(int p, int r, float height, float side, float step, float dot_colour,
                       const Text& label = Text()) {
    D = GY5(p);
    AAA = t0014(p);
    ZY0 = GY5(r);
    A21 = t0014(r);
    Y = height;
    KAKUDAI = side;
    TANI = step;
    NO = dot_colour;
    YOKO = label;
    DRAW_LENGTH_ARC();
}

// A hidden edge: dots on the segment p -> r.
inline void dotted_edge(int p, int r, float step, float dot_colour) {
    dotted_arc(p, r, 0, 1, step, dot_colour);
}

// A label beside the middle of the segment p -> r on side `side`; over an
// edge already drawn in the dot colour only the label shows.
inline void edge_label(int p, int r, const Text& label, float side, float step, float dot_colour,
                       float label_colour) {
    YMOTO = label_colour;
    dotted_arc(p, r, 0, side, step, dot_colour, label);
}

// A length written beside an edge on a dotted arc 16 px high, dots and
// label in colour 3.
inline void dimension_arc(int p, int r, const Text& label, float side, float step) {
    YMOTO = 3;
    dotted_arc(p, r, 1, side, step, 3, label);
}

// The right-angle mark at point v between the rays towards p and r.
inline void right_angle_at(int v, int p, int r, float size, float colour) {
    D = GY5(v);
    AAA = t0014(v);
    ZY0 = GY5(p);
    A21 = t0014(p);
    ZY1 = GY5(r);
    t0000 = t0014(r);
    SIZE1 = size;
    NO = colour;
    GGX = -1;
    DRAW_RIGHT_ANGLE_MARK();
}

// Equal-length ticks across the segment p -> r, from its middle. Their
// spacing is GY0 as the caller left it: a page sets it once for a group of
// marked segments, and the tick routine enlarges it after every segment, so
// the ticks of the later segments of the group stand wider apart.
inline void ticks_on(int p, int r, float count, float half_length, float colour) {
    PI = GY5(p);
    BX = t0014(p);
    HENK1 = GY5(r);
    CX = t0014(r);
    Q = count;
    SIZE1 = half_length;
    GGX = 0;
    NO = colour;
    DRAW_TICK_MARKS();
}

}  // namespace lesson::measuring_similar::solids

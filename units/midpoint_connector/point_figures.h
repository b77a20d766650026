// Figures drawn from the pages' point table: point k stands at (GY5(k),
// t0014(k)), in grid units until the page maps it, in px afterwards. Each
// helper sets exactly the inputs of the framework mark it calls, so every
// other input keeps what the page (or the mark before) left in it.
#pragma once

#include <initializer_list>
#include <vector>

#include "framework/framework.h"
#include "units/page_shapes/page_shapes.h"

namespace lesson::midpoint_connector::point_figures {

inline void set_point(float k, float x, float y) {
    GY5(k) = x;
    t0014(k) = y;
}

// Point k halfway between points p and r.
inline void set_midpoint(float k, float p, float r) {
    set_point(k, (GY5(p) + GY5(r)) / 2, (t0014(p) + t0014(r)) / 2);
}

// A plain segment between two points in the line width in force.
inline void segment(float p, float r, float colour) {
    RT_LINE(GY5(p), t0014(p), false, GY5(r), t0014(r), colour);
}

// A solid dot on a point.
inline void dot(float k, float radius, float colour) {
    RT_CIRCLE(GY5(k), t0014(k), radius, colour, 1, 0, 0, true);
}

// A point's name printed at a fixed offset from it.
inline void point_label(float k, float dx, float dy, float colour, const Text& name) {
    label_at(GY5(k) + dx, t0014(k) + dy, colour, name);
}

// An open polyline through the points in order (repeat the first to close it).
inline void polyline(std::initializer_list<float> points, float colour) {
    std::vector<float> xy;
    for (float k : points) {
        xy.push_back(GY5(k));
        xy.push_back(t0014(k));
    }
    RT_POLYLINE(xy, colour);
}

// The segment p-r as the segment of the parallel and tick marks.
inline void set_marked_segment(float p, float r) {
    PI = GY5(p);
    BX = t0014(p);
    HENK1 = GY5(r);
    CX = t0014(r);
}

// `count` chevrons on p-r from the point dividing it m : n.
inline void chevrons(float p, float r, float count, float m, float n, float size, float colour) {
    set_marked_segment(p, r);
    Q = count;
    ENZAN = m;
    B = n;
    SIZE1 = size;
    NO = colour;
    DRAW_PARALLEL_MARK();
}

// `count` ticks across p-r, `spacing` apart, shifted `shift` along it.
inline void ticks(float p, float r, float count, float spacing, float size, float colour,
                  float shift = 0) {
    set_marked_segment(p, r);
    Q = count;
    GY0 = spacing;
    GGX = shift;
    SIZE1 = size;
    NO = colour;
    DRAW_TICK_MARKS();
}

// Ticks at the spacing the previous tick call left in GY0 (it grows with
// every tick drawn); a page relies on that spacing to set a second tick group
// apart from the first.
inline void more_ticks(float p, float r, float count, float size, float colour) {
    set_marked_segment(p, r);
    Q = count;
    GGX = 0;
    SIZE1 = size;
    NO = colour;
    DRAW_TICK_MARKS();
}

// A dotted length arc over p-r with its label.
inline void length_arc(float p, float r, const Text& label, float label_colour, float side,
                       float dot_step, float height, float dot_colour) {
    D = GY5(p);
    AAA = t0014(p);
    ZY0 = GY5(r);
    A21 = t0014(r);
    YOKO = label;
    YMOTO = label_colour;
    KAKUDAI = side;
    TANI = dot_step;
    Y = height;
    NO = dot_colour;
    DRAW_LENGTH_ARC();
}

// The vertex v with rays towards p (first) and r (second), for the angle
// marks and labels.
inline void set_angle_points(float v, float p, float r) {
    D = GY5(v);
    AAA = t0014(v);
    ZY0 = GY5(p);
    A21 = t0014(p);
    ZY1 = GY5(r);
    t0000 = t0014(r);
}

// The lines p1-p2 and q1-q2 crossed; the crossing into point k.
inline void set_crossing(float k, float p1, float p2, float q1, float q2) {
    set_marked_segment(p1, p2);
    CCC0 = GY5(q1);
    HENK3 = t0014(q1);
    CY = GY5(q2);
    AAAX = t0014(q2);
    INTERSECT_LINES();
    set_point(k, AY1, BY1);
}

}  // namespace lesson::midpoint_connector::point_figures

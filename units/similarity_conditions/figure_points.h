// Handing points of the page's point table to the framework's figure marks.
// A mark reads its points from named globals; these set exactly those
// globals, so every other input of a mark keeps what the page (or the mark
// before) left in it.
#pragma once

#include "framework/framework.h"

namespace lesson::similarity_conditions {

// An angle at point v between the ray towards point p and the ray towards
// point r: the vertex and ray points of DRAW_ANGLE_ARC and RAY_ANGLES.
inline void set_angle_points(float v, float p, float r) {
    D = GY5(v);
    AAA = t0014(v);
    ZY0 = GY5(p);
    A21 = t0014(p);
    ZY1 = GY5(r);
    t0000 = t0014(r);
}

// A segment from point p to point r: the ends of DRAW_LENGTH_ARC and RAY_ANGLE.
inline void set_segment_points(float p, float r) {
    D = GY5(p);
    AAA = t0014(p);
    ZY0 = GY5(r);
    A21 = t0014(r);
}

// A plain segment of the figure between two points of the table.
inline void draw_segment(float p, float r, float colour) {
    RT_LINE(GY5(p), t0014(p), false, GY5(r), t0014(r), colour);
}

// A closed outline through points of the table (first point repeated at the
// end), optionally filled.
inline void draw_closed_path(std::initializer_list<float> points, float colour, bool filled,
                             float fill = -1) {
    std::vector<float> xy;
    for (float k : points) {
        xy.push_back(GY5(k));
        xy.push_back(t0014(k));
    }
    xy.push_back(GY5(*points.begin()));
    xy.push_back(t0014(*points.begin()));
    RT_POLYLINE(xy, colour, filled, fill);
}

}  // namespace lesson::similarity_conditions

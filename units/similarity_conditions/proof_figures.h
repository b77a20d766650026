// Figure helpers of the proof and practice pages, beside those that every
// page of the unit uses (figure_points.h): open paths, letters placed
// relative to a point, points laid off by distance and direction, crossings
// of two lines, and the hidden squared paper that sets up a figure's frame.
#pragma once

#include <cmath>
#include <initializer_list>
#include <vector>

#include "figure_points.h"
#include "units/page_shapes/page_shapes.h"

namespace lesson::similarity_conditions {

// The open path through the listed points of the table, in one colour.
inline void draw_open_path(std::initializer_list<float> points, float colour) {
    std::vector<float> xy;
    for (float k : points) {
        xy.push_back(GY5(k));
        xy.push_back(t0014(k));
    }
    RT_POLYLINE(xy, colour);
}

// A vertex letter (or any short text) placed relative to point k. It stands
// outside the page's text flow: the flow's line and continuation are kept.
inline void letter_at(float k, float dx, float dy, float colour, const Text& letter) {
    DSM1 = GY5(k) + dx;
    DSM2 = t0014(k) + dy;
    YMOTO = colour;
    KKAI = letter;
    PUT_TEXT();
}

// Point k laid off from point `from`: `cells` cells of CCC2 px in the
// direction `degrees`, counter-clockwise on the screen from +x, with pi taken
// as TAKASA.
inline void lay_off_point(float k, float from, float cells, float degrees) {
    GY5(k) = GY5(from) + cells * CCC2 * std::cos(degrees * TAKASA / 180);
    t0014(k) = t0014(from) - cells * CCC2 * std::sin(degrees * TAKASA / 180);
}

// Point k where the line through points a1, a2 meets the line through b1, b2.
inline void crossing_point(float k, float a1, float a2, float b1, float b2) {
    PI = GY5(a1);
    BX = t0014(a1);
    HENK1 = GY5(a2);
    CX = t0014(a2);
    CCC0 = GY5(b1);
    HENK3 = t0014(b1);
    CY = GY5(b2);
    AAAX = t0014(b2);
    INTERSECT_LINES();
    GY5(k) = AY1;
    t0014(k) = BY1;
}

// Squared paper with no lines drawn: it only sets up the figure's frame
// (origin TATE, GX1 and the edges) for the points the page places on it.
inline void hidden_grid(float left, float top, float columns, float rows, float cell) {
    A41 = left;
    I = top;
    IB8 = columns;
    X8 = rows;
    CCC2 = cell;
    NO = 15;
    DRAW_SQUARE_GRID();
}

// A filled disc of radius r in one colour: the "●" marks of equal angles.
inline void dot_at(float x, float y, float r, float colour) { RT_CIRCLE(x, y, r, colour, 1, 0, 0, true); }

}  // namespace lesson::similarity_conditions

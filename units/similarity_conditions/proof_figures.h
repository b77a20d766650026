// Figure helpers of the proof and practice pages, beside the strokes and
// marks of the point table (point_figures.h): letters placed relative to a
// point, points laid off by distance and direction, and the hidden squared
// paper that sets up a figure's frame.
#pragma once

#include <cmath>
#include <initializer_list>

#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::similarity_conditions {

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

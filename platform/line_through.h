// A line of a figure through a point: one rule for the halos that break the
// lines through a point round its name (halos.cpp) and for the label engine
// that says which lines those are and where a name stands beside them
// (framework/labels). A line passes through a point where its middle line,
// as the page strokes it, comes within half its pen of the point: its
// pixels cover the point (a hundredth of a pixel spared for rounding).
#pragma once

#include <algorithm>
#include <cmath>

namespace lesson {

// The distance from the point (px, py) to the middle line of a line from
// (x1, y1) to (x2, y2), its ends included, px.
inline double from_middle_line(double x1, double y1, double x2, double y2, double px, double py) {
    const double dx = x2 - x1, dy = y2 - y1, length_squared = dx * dx + dy * dy;
    const double along =
        length_squared > 0 ? std::clamp(((px - x1) * dx + (py - y1) * dy) / length_squared, 0.0, 1.0) : 0;
    return std::hypot(px - (x1 + along * dx), py - (y1 + along * dy));
}

// Whether a line from (x1, y1) to (x2, y2) drawn with `pen` passes through
// the point (px, py).
inline bool line_through_point(double x1, double y1, double x2, double y2, double pen, double px, double py) {
    return from_middle_line(x1, y1, x2, y2, px, py) <= pen / 2 + 0.01;
}

}  // namespace lesson

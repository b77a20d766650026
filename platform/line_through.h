// A line of a figure and a point, or a line and a name: the one home of the
// questions the halos that break lines round a point's name (halos.cpp) and
// the label engine that places the name (framework/labels) both ask, each
// answered once here:
// - a line passes through a point where its middle line, as the page
//   strokes it, comes within half its pen of the point: its pixels cover the
//   point (line_through_point). Those are the point's own lines, which a
//   halo round its name breaks;
// - of those, a line runs on through the point where it does not end there
//   (the diagonals through their crossing, a side through its midpoint):
//   its name stands in one of the angles between two such (runs_on_through);
// - a line runs by a point for the eye where its middle line comes within
//   a few px of it (a side ending at a vertex, a length arc whose last dot
//   falls short of its end): it does not stand between the point and its
//   name (runs_by_point);
// - a line drawn is one a halo was given where its ends are the same, either
//   way round (same_line);
// - a line runs under a name where its pen comes into the name's ink or
//   onto the pixels beside it, and stands clear of it a blank pixel off;
//   between the two it would be neither broken nor clear (under_a_name).
#pragma once

#include <algorithm>
#include <cmath>

namespace lesson {

// The way to the point (px, py) from the nearest point of the middle line
// of a line from (x1, y1) to (x2, y2), its ends included: across and down,
// px, worked out in the numbers given (float where a search asks it of
// every move) ...
template <class Number>
struct OffAMiddleLine {
    Number x, y;
};
template <class Number>
inline OffAMiddleLine<Number> off_middle_line(Number x1, Number y1, Number x2, Number y2, Number px, Number py) {
    const Number dx = x2 - x1, dy = y2 - y1, length_squared = dx * dx + dy * dy;
    const Number along = length_squared > 0
                             ? std::clamp(((px - x1) * dx + (py - y1) * dy) / length_squared, Number{0}, Number{1})
                             : Number{0};
    return {px - (x1 + along * dx), py - (y1 + along * dy)};
}
// ... and its length: the distance from the point to that middle line, px.
inline double from_middle_line(double x1, double y1, double x2, double y2, double px, double py) {
    const OffAMiddleLine<double> off = off_middle_line(x1, y1, x2, y2, px, py);
    // (A page's distances never near overflow: the root of the squares,
    // which the engine asks of every place it weighs, costs a fraction of
    // std::hypot.)
    return std::sqrt(off.x * off.x + off.y * off.y);
}

// Whether a line from (x1, y1) to (x2, y2) drawn with `pen` passes through
// the point (px, py): its pixels cover it (a hundredth of a pixel spared for
// rounding).
inline bool line_through_point(double x1, double y1, double x2, double y2, double pen, double px, double py) {
    return from_middle_line(x1, y1, x2, y2, px, py) <= pen / 2 + 0.01;
}

// Whether such a line passes through the point and runs on past it: neither
// of its ends lies within half its pen of the point.
inline bool runs_on_through(double x1, double y1, double x2, double y2, double pen, double px, double py) {
    return line_through_point(x1, y1, x2, y2, pen, px, py) &&
           std::min(std::hypot(px - x1, py - y1), std::hypot(px - x2, py - y2)) > pen / 2;
}

// How near a line's middle line comes to a point, px, and still runs by it
// for the eye.
inline constexpr double runs_by_within = 5;

// Whether a line (or a piece of a stroke) from (x1, y1) to (x2, y2) runs by
// the point (px, py) for the eye.
inline bool runs_by_point(double x1, double y1, double x2, double y2, double px, double py) {
    return from_middle_line(x1, y1, x2, y2, px, py) <= runs_by_within;
}

// Whether the line from (x1, y1) to (x2, y2) is the line from (u1, v1) to
// (u2, v2), either way round (a hundredth of a pixel spared for rounding).
inline bool same_line(double x1, double y1, double x2, double y2, double u1, double v1, double u2, double v2) {
    auto same = [](double a, double b) { return std::fabs(a - b) <= 0.01; };
    return (same(x1, u1) && same(y1, v1) && same(x2, u2) && same(y2, v2)) ||
           (same(x1, u2) && same(y1, v2) && same(x2, u1) && same(y2, v1));
}

// How a line stands to a name, by how far its pen reaches into the name's
// ink (px; below 0 where it stays that many px clear of it): under it, where
// it comes into the ink or onto the pixels beside it; clear of it, a blank
// pixel off at least; or in between, where a halo would leave it neither
// broken round the name nor clear of it.
enum class UnderAName { under, in_between, clear };
inline UnderAName under_a_name(double reach) {
    if (reach > -0.25) return UnderAName::under;
    if (reach > -1.5) return UnderAName::in_between;
    return UnderAName::clear;
}

}  // namespace lesson

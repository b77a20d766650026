// The pixels of a small solid disc, worked out as Cairo fills it without
// smoothing. Dotted arcs draw their dots by the hundred, each a disc one to
// five pixels across; finding their pixels here and setting them directly
// costs a fraction of a fill through Cairo, and sets the same pixels.
#pragma once

#include <vector>

namespace lesson::platform_detail {

// One row of device pixels x0 <= x < x1 at height y.
struct PixelRun {
    int y, x0, x1;
};

// Device radii the shortcut knows: Cairo draws a whole circle this small as
// two half-circle curves.
inline constexpr double small_disc_largest_radius = 5.0;

// The pixels Cairo sets when it fills, without smoothing and at its default
// tolerance, the circle about (x, y) of radius `radius` (all in device
// pixels, radius from 0.5 to small_disc_largest_radius) that `cairo_arc`
// builds from 0 to 2π: those whose centres lie inside the polygon Cairo
// flattens the circle's two curves into. False when Cairo's own rounding
// could decide one of them either way (a centre too near the polygon's edge,
// a flattening step too near the tolerance): the caller fills through Cairo
// then.
bool small_disc_pixels(double x, double y, double radius, std::vector<PixelRun>& runs);

}  // namespace lesson::platform_detail

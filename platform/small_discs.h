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
// tolerance, a path that starts at (start_x, start_y) and goes on with the
// circle `cairo_arc` builds from 0 to 2π about (x, y) with radius `radius`
// (all in device pixels, the radius from 0.5 to small_disc_largest_radius;
// the start is where the caller moved to, on or next to the circle): the
// polygon Cairo flattens the path into, scan-converted as Cairo does it.
// False for a disc it does not know (a radius outside that range, a centre
// far off): the caller fills through Cairo then.
bool small_disc_pixels(double x, double y, double radius, double start_x, double start_y,
                       std::vector<PixelRun>& runs);

}  // namespace lesson::platform_detail

#include "small_discs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lesson::platform_detail {

namespace {

// Cairo's path coordinates: whole 256ths of a device pixel.
using Fixed = std::int64_t;
struct Point {
    Fixed x, y;
};

Fixed to_fixed(double v) { return static_cast<Fixed>(std::nearbyint(v * 256)); }
double to_pixels(Fixed v) { return static_cast<double>(v) / 256; }

// Cairo's flattening tolerance (its default, which we keep).
constexpr double tolerance = 0.1;
// How near the tolerance (both squared) a flattening step may come before the
// decision is left to Cairo, should it round a point otherwise than here.
constexpr double decision_margin = 0.0002;
// How near the polygon's edge a pixel centre may lie before Cairo decides:
// Cairo's own rounding decides centres up to about 0.005 pixels from it. A
// row whose centre passes exactly through a corner of the polygon is Cairo's
// to decide near that corner too.
constexpr double edge_margin = 0.01;

Point half_way(Point a, Point b) { return {a.x + ((b.x - a.x) >> 1), a.y + ((b.y - a.y) >> 1)}; }

// The farther of the inner control points from the chord a-d, squared.
double flatness_squared(Point a, Point b, Point c, Point d) {
    double bdx = to_pixels(b.x - a.x), bdy = to_pixels(b.y - a.y);
    double cdx = to_pixels(c.x - a.x), cdy = to_pixels(c.y - a.y);
    if (a.x != d.x || a.y != d.y) {
        const double dx = to_pixels(d.x - a.x), dy = to_pixels(d.y - a.y);
        const double v = dx * dx + dy * dy;
        auto off_chord = [&](double& px, double& py) {
            const double u = px * dx + py * dy;
            if (u <= 0) return;
            if (u >= v) {
                px -= dx;
                py -= dy;
            } else {
                px -= u / v * dx;
                py -= u / v * dy;
            }
        };
        off_chord(bdx, bdy);
        off_chord(cdx, cdy);
    }
    return std::max(bdx * bdx + bdy * bdy, cdx * cdx + cdy * cdy);
}

// Splits the curve in halves until each is flat within the tolerance and
// adds the start of each flat piece. False when a step came too near the
// tolerance to be sure of.
bool flatten(Point a, Point b, Point c, Point d, int depth, std::vector<Point>& polygon) {
    const double error = flatness_squared(a, b, c, d);
    if (std::fabs(error - tolerance * tolerance) < decision_margin || depth > 12) return false;
    if (error < tolerance * tolerance) {
        polygon.push_back(a);
        return true;
    }
    const Point ab = half_way(a, b), bc = half_way(b, c), cd = half_way(c, d);
    const Point abc = half_way(ab, bc), bcd = half_way(bc, cd), middle = half_way(abc, bcd);
    return flatten(a, ab, abc, middle, depth + 1, polygon) && flatten(middle, bcd, cd, d, depth + 1, polygon);
}

// A flattened circle, its corners relative to the start of its first curve.
// Cairo's halving steps depend only on the differences between the curves'
// points, so circles whose points round alike to 256ths flatten alike: a
// handful of shapes serve every dot of one size.
struct Shape {
    std::vector<Point> key;  // the curves' points relative to the first
    bool certain = false;
    std::vector<Point> corners;
};

const Shape& shape_of(const Point (&points)[8]) {
    static std::vector<Shape> shapes;
    static std::size_t last = 0;
    auto matches = [&](const Shape& shape) {
        for (int i = 0; i < 8; ++i)
            if (shape.key[i].x != points[i].x - points[0].x || shape.key[i].y != points[i].y - points[0].y) return false;
        return true;
    };
    if (last < shapes.size() && matches(shapes[last])) return shapes[last];
    for (std::size_t i = 0; i < shapes.size(); ++i)
        if (matches(shapes[i])) return shapes[last = i];
    if (shapes.size() >= 256) shapes.clear();
    Shape shape;
    for (const Point& p : points) shape.key.push_back({p.x - points[0].x, p.y - points[0].y});
    const std::vector<Point>& k = shape.key;
    shape.certain = flatten(k[0], k[1], k[2], k[3], 0, shape.corners) && flatten(k[4], k[5], k[6], k[7], 0, shape.corners);
    shapes.push_back(std::move(shape));
    last = shapes.size() - 1;
    return shapes.back();
}

}  // namespace

bool small_disc_pixels(double x, double y, double radius, std::vector<PixelRun>& runs) {
    runs.clear();
    if (!(radius >= 0.5 && radius <= small_disc_largest_radius) || !std::isfinite(x) || !std::isfinite(y) ||
        std::fabs(x) > 1e6 || std::fabs(y) > 1e6)
        return false;
    // cairo_arc draws a whole circle as two halves, each one curve whose
    // inner control points stand 4/3 of the radius off its ends.
    constexpr double h = 4.0 / 3.0;
    auto at = [&](double ux, double uy) { return Point{to_fixed(x + radius * ux), to_fixed(y + radius * uy)}; };
    const Point points[8] = {at(1, 0), at(1, h), at(-1, h), at(-1, 0), at(-1, 0), at(-1, -h), at(1, -h), at(1, 0)};
    const Shape& shape = shape_of(points);
    if (!shape.certain) return false;

    // The polygon's edges in pixels: a start, a direction, and one over its
    // length; and the rows whose centres pass through a corner.
    struct Edge {
        double x0, y0, dx, dy, per_length, x_per_y;
        Fixed y0_fixed, y1_fixed;
    };
    const std::size_t n = shape.corners.size();
    Edge edges[64];
    if (n < 3 || n > 64) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const Point a{shape.corners[i].x + points[0].x, shape.corners[i].y + points[0].y};
        const Point& next = shape.corners[i + 1 == n ? 0 : i + 1];
        const Point b{next.x + points[0].x, next.y + points[0].y};
        Edge& e = edges[i];
        e.x0 = to_pixels(a.x);
        e.y0 = to_pixels(a.y);
        e.dx = to_pixels(b.x - a.x);
        e.dy = to_pixels(b.y - a.y);
        const double length = std::sqrt(e.dx * e.dx + e.dy * e.dy);
        e.per_length = length > 0 ? 1 / length : 0;
        e.x_per_y = e.dy != 0 ? e.dx / e.dy : 0;
        e.y0_fixed = a.y;
        e.y1_fixed = b.y;
    }

    // Centres well inside the circle are inside the polygon (its edges cut
    // at most the tolerance into the curve, which lies on or just outside
    // the circle), centres well outside it are outside; only those between
    // are measured against the polygon: inside by the crossings of its
    // edges, and too near when nearer than the margin to the line of any
    // edge (for a polygon that bulges outward everywhere, no nearer than its
    // outline).
    const double surely_in = radius - tolerance - 0.03;
    const double surely_out = radius * 1.02 + 0.04;
    const double in_squared = surely_in > 0 ? surely_in * surely_in : 0;
    const double out_squared = surely_out * surely_out;
    const int top = static_cast<int>(std::floor(y - surely_out));
    const int bottom = static_cast<int>(std::ceil(y + surely_out));
    const int left = static_cast<int>(std::floor(x - surely_out));
    const int right = static_cast<int>(std::ceil(x + surely_out));
    for (int row = top; row <= bottom; ++row) {
        const double py = row + 0.5, dy = py - y;
        if (dy * dy > out_squared) continue;
        const Fixed row_fixed = Fixed{row} * 256 + 128;
        bool through_corner = false;
        for (std::size_t i = 0; i < n; ++i) through_corner |= edges[i].y0_fixed == row_fixed;
        int first = 0, last = -1;  // the row's pixels inside, first..last
        for (int column = left; column <= right; ++column) {
            const double px = column + 0.5, dx = px - x;
            const double d2 = dx * dx + dy * dy;
            bool in = d2 < in_squared;
            if (!in && d2 <= out_squared) {
                int crossings = 0;
                for (std::size_t i = 0; i < n; ++i) {
                    const Edge& e = edges[i];
                    const double off_line = std::fabs((px - e.x0) * e.dy - (py - e.y0) * e.dx) * e.per_length;
                    if (off_line < edge_margin) return false;
                    if ((e.y0 <= py) != (e.y0 + e.dy <= py) && e.x0 + (py - e.y0) * e.x_per_y < px) ++crossings;
                }
                in = crossings % 2 == 1;
                if (through_corner) {
                    for (std::size_t i = 0; i < n; ++i)
                        if (edges[i].y0_fixed == row_fixed && std::fabs(edges[i].x0 - px) < 1.5) return false;
                }
            }
            if (!in) continue;
            if (last < first) {
                first = column;
            } else if (column != last + 1) {
                return false;  // not one run: not the convex polygon expected
            }
            last = column;
        }
        if (last >= first) runs.push_back({row, first, last + 1});
    }
    return true;
}

}  // namespace lesson::platform_detail

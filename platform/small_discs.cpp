#include "small_discs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "cairo_fixed.h"

namespace lesson::platform_detail {

namespace {

using namespace cairo_fixed;

double to_pixels(Fixed v) { return static_cast<double>(v) / 256; }

// Cairo's flattening tolerance (its default, which we keep).
constexpr double tolerance = 0.1;

Point half_way(Point a, Point b) { return {a.x + ((b.x - a.x) >> 1), a.y + ((b.y - a.y) >> 1)}; }

// The farther of the inner control points from the chord a-d, squared,
// computed as Cairo computes it: the decision to halve must come out the
// same to the last bit.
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

// Splits the curve in halves (in 256ths, halves rounding down) until each
// is flat within the tolerance and adds the start of each flat piece.
bool flatten(Point a, Point b, Point c, Point d, int depth, std::vector<Point>& polygon) {
    if (depth > 12) return false;  // no circle of the sizes known goes so deep
    if (flatness_squared(a, b, c, d) < tolerance * tolerance) {
        polygon.push_back(a);
        return true;
    }
    const Point ab = half_way(a, b), bc = half_way(b, c), cd = half_way(c, d);
    const Point abc = half_way(ab, bc), bcd = half_way(bc, cd), middle = half_way(abc, bcd);
    return flatten(a, ab, abc, middle, depth + 1, polygon) && flatten(middle, bcd, cd, d, depth + 1, polygon);
}

// The points of Cairo's path for the circle, in order: where the path
// starts (the caller's move), then the two curves, each from its start
// through its two control points to its end; from the last the path closes
// back to its start.
constexpr int path_points = 9;

// A flattened circle, its corners relative to the first curve's start.
// Cairo's halving steps depend only on the differences between the curves'
// points, so circles whose points round alike to 256ths flatten alike: a
// handful of shapes serve every dot of one size.
struct Shape {
    Point key[path_points];  // the path's points relative to the first curve's start
    bool flattened = false;
    std::vector<Point> corners;
    // The polygon's slanting and upright edges, each from its upper end
    // (relative, as the corners), and the highest and lowest of their ends.
    struct Edge {
        Point top;
        Fixed dx, dy;  // dy > 0
    };
    std::vector<Edge> edges;
    Fixed highest = INT64_MAX, lowest = INT64_MIN;
};

const Shape& shape_of(const Point (&points)[path_points]) {
    static std::vector<Shape> shapes;
    static std::size_t last = 0;
    const Point origin = points[1];
    auto matches = [&](const Shape& shape) {
        for (int i = 0; i < path_points; ++i)
            if (shape.key[i].x != points[i].x - origin.x || shape.key[i].y != points[i].y - origin.y) return false;
        return true;
    };
    if (last < shapes.size() && matches(shapes[last])) return shapes[last];
    for (std::size_t i = 0; i < shapes.size(); ++i)
        if (matches(shapes[i])) return shapes[last = i];
    if (shapes.size() >= 256) shapes.clear();
    Shape shape;
    for (int i = 0; i < path_points; ++i) shape.key[i] = {points[i].x - origin.x, points[i].y - origin.y};
    const Point(&k)[path_points] = shape.key;
    // Each flat piece adds its start; the path's start and the last
    // curve's end are corners of their own.
    shape.corners.push_back(k[0]);
    shape.flattened = flatten(k[1], k[2], k[3], k[4], 0, shape.corners) && flatten(k[5], k[6], k[7], k[8], 0, shape.corners);
    shape.corners.push_back(k[8]);
    // Moved by the origin, every end moves alike: which ends are level and
    // which is upper is the same wherever the circle stands.
    const std::size_t n = shape.corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        Point a = shape.corners[i], b = shape.corners[i + 1 == n ? 0 : i + 1];
        if (a.y == b.y) continue;  // a level edge crosses no row
        if (a.y > b.y) std::swap(a, b);
        shape.edges.push_back({a, b.x - a.x, b.y - a.y});
        shape.highest = std::min(shape.highest, a.y);
        shape.lowest = std::max(shape.lowest, b.y);
    }
    shapes.push_back(std::move(shape));
    last = shapes.size() - 1;
    return shapes.back();
}

// The points of one half of the circle from angle a to angle b, as
// cairo_arc computes them on the unit circle.
void half_circle(double a, double b, double (&u)[4][2]) {
    const double sin_a = std::sin(a), cos_a = std::cos(a), sin_b = std::sin(b), cos_b = std::cos(b);
    const double h = 4.0 / 3.0 * std::tan((b - a) / 4.0);
    u[0][0] = cos_a;
    u[0][1] = sin_a;
    u[1][0] = cos_a - h * sin_a;
    u[1][1] = sin_a + h * cos_a;
    u[2][0] = cos_b + h * sin_b;
    u[2][1] = sin_b - h * cos_b;
    u[3][0] = cos_b;
    u[3][1] = sin_b;
}

}  // namespace

bool small_disc_pixels(double x, double y, double radius, double start_x, double start_y,
                       std::vector<PixelRun>& runs) {
    runs.clear();
    if (!(radius >= 0.5 && radius <= small_disc_largest_radius))
        return false;
    for (double v : {x, y, start_x, start_y})
        if (!std::isfinite(v) || std::fabs(v) > 1e6) return false;
    // cairo_arc draws a whole circle as two halves, each one curve, and
    // takes each point from the unit circle to the device as radius times
    // the point plus the centre.
    static double first[4][2], second[4][2];
    static bool known = false;
    if (!known) {
        half_circle(0, M_PI, first);
        half_circle(M_PI, 2 * M_PI, second);
        known = true;
    }
    auto at = [&](const double (&u)[2]) { return Point{to_fixed(radius * u[0] + x), to_fixed(radius * u[1] + y)}; };
    const Point points[path_points] = {{to_fixed(start_x), to_fixed(start_y)},
                                       at(first[0]), at(first[1]), at(first[2]), at(first[3]),
                                       at(second[0]), at(second[1]), at(second[2]), at(second[3])};
    const Shape& shape = shape_of(points);
    if (!shape.flattened) return false;
    const Point origin = points[1];

    // The polygon's slanting and upright edges, each from its upper end,
    // where the circle stands.
    const std::size_t n = shape.corners.size();
    Shape::Edge edges[64];
    const std::size_t count = shape.edges.size();
    if (n < 3 || n > 64) return false;
    for (std::size_t i = 0; i < count; ++i) {
        const Shape::Edge& e = shape.edges[i];
        edges[i] = {{e.top.x + origin.x, e.top.y + origin.y}, e.dx, e.dy};
    }
    const Fixed highest = count > 0 ? shape.highest + origin.y : INT64_MAX;
    const Fixed lowest = count > 0 ? shape.lowest + origin.y : INT64_MIN;

    // Cairo fills a pixel when its centre lies inside the polygon, in its own
    // arithmetic: an edge counts on a row when its upper end lies at or
    // above the row's centre and its lower end below it; it meets the row
    // at the 256th of a pixel found by rounding down, one 256th above the
    // centre; and the pixels from the left edge's nearest whole pixel
    // boundary (halves rounding down) to the right edge's are filled.
    auto nearest_boundary = [](Fixed v) { return static_cast<int>(floor_div(v + 127, 256)); };
    const int first_row = static_cast<int>(floor_div(highest - 128 + 255, 256));
    const int last_row = static_cast<int>(floor_div(lowest - 129, 256));
    // A run a row at most: room for them all at once.
    if (last_row >= first_row) runs.reserve(static_cast<std::size_t>(last_row - first_row + 1));
    for (int row = first_row; row <= last_row; ++row) {
        const Fixed centre = Fixed{row} * 256 + 128;
        Fixed cross[2];
        int crossings = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Shape::Edge& e = edges[i];
            if (e.top.y > centre || e.top.y + e.dy <= centre) continue;
            if (crossings == 2) return false;  // not the convex polygon expected
            cross[crossings++] = e.top.x + floor_div((centre - 1 - e.top.y) * e.dx, e.dy);
        }
        if (crossings == 0) continue;
        if (crossings != 2) return false;
        const int from = nearest_boundary(std::min(cross[0], cross[1]));
        const int to = nearest_boundary(std::max(cross[0], cross[1]));
        if (from < to) runs.push_back({row, from, to});
    }
    return true;
}

}  // namespace lesson::platform_detail

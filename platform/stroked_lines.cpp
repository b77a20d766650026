#include "stroked_lines.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "cairo_fixed.h"

namespace lesson::platform_detail {

namespace {

using namespace cairo_fixed;

// Cairo's order of directions: the smaller turn from a to b decides, and of
// two directions exactly opposite, the one pointing right (or up where both
// stand upright) comes first.
int direction_order(Point a, Point b) {
    const __int128 ady_bdx = static_cast<__int128>(a.y) * b.x, bdy_adx = static_cast<__int128>(b.y) * a.x;
    if (ady_bdx != bdy_adx) return ady_bdx < bdy_adx ? -1 : 1;
    if (a.x == 0 && a.y == 0 && b.x == 0 && b.y == 0) return 0;
    if (a.x == 0 && a.y == 0) return 1;
    if (b.x == 0 && b.y == 0) return -1;
    if ((a.x ^ b.x) < 0 || (a.y ^ b.y) < 0) return a.x > 0 || (a.x == 0 && a.y < 0) ? -1 : 1;
    return 0;
}

// The pen: a polygon about the pen's centre with as many corners as keep
// it within the tolerance of its circle, and the direction of each side
// into and out of each corner.
struct Pen {
    double width = 0;
    std::vector<Point> corners, in, out;
};

const Pen& pen_of(double width) {
    // The figures draw with a handful of pens: each is made once.
    static std::vector<Pen> pens;
    for (const Pen& p : pens)
        if (p.width == width) return p;
    if (pens.size() >= 16) pens.clear();
    Pen pen;
    const double radius = width / 2, tolerance = 0.1;
    int n = 4;
    if (tolerance >= 4 * radius) {
        n = 1;
    } else if (tolerance < radius) {
        const double divisor = std::acos(1 - tolerance / radius);
        if (divisor != 0.0) {
            n = static_cast<int>(std::ceil(2 * M_PI / divisor));
            if (n % 2) ++n;
            n = std::max(n, 4);
        }
    }
    pen.width = width;
    for (int i = 0; i < n; ++i) {
        const double theta = 2 * M_PI * i / static_cast<double>(n);
        pen.corners.push_back({to_fixed(radius * std::cos(theta)), to_fixed(radius * std::sin(theta))});
    }
    for (int i = 0; i < n; ++i) {
        const Point prev = pen.corners[static_cast<std::size_t>((i + n - 1) % n)];
        const Point at = pen.corners[static_cast<std::size_t>(i)];
        const Point next = pen.corners[static_cast<std::size_t>((i + 1) % n)];
        pen.in.push_back({at.x - prev.x, at.y - prev.y});
        pen.out.push_back({next.x - at.x, next.y - at.y});
    }
    pens.push_back(std::move(pen));
    return pens.back();
}

// The pen's corners a round cap turns through, counterclockwise from the
// direction `from` to `to`: from `start` down to `stop`, not included.
void cap_corners(const Pen& pen, Point from, Point to, int& start, int& stop) {
    const int n = static_cast<int>(pen.corners.size());
    int lo = 0, hi = n, i = (lo + hi) >> 1;
    do {
        if (direction_order(from, pen.out[static_cast<std::size_t>(i)]) < 0)
            lo = i;
        else
            hi = i;
        i = (lo + hi) >> 1;
    } while (hi - lo > 1);
    if (direction_order(from, pen.out[static_cast<std::size_t>(i)]) < 0)
        if (++i == n) i = 0;
    start = i;
    if (direction_order(pen.in[static_cast<std::size_t>(i)], to) <= 0) {
        lo = i, hi = i + n, i = (lo + hi) >> 1;
        do {
            const int j = i >= n ? i - n : i;
            if (direction_order(to, pen.out[static_cast<std::size_t>(j)]) > 0)
                hi = i;
            else
                lo = i;
            i = (lo + hi) >> 1;
        } while (hi - lo > 1);
        if (i >= n) i -= n;
    }
    stop = i;
}

// A side of the outline, from its upper end, and which way round it runs.
struct Edge {
    Point top;
    Fixed dx, dy;  // dy > 0
    int winding;
};

void add_edges(const std::vector<Point>& points, int winding, std::vector<Edge>& edges) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        Point a = points[i], b = points[i + 1];
        if (a.y == b.y) continue;  // a level side crosses no row
        int w = winding;
        if (a.y > b.y) std::swap(a, b), w = -w;
        edges.push_back({a, b.x - a.x, b.y - a.y, w});
    }
}

}  // namespace

bool stroked_line_pixels(double x1, double y1, double x2, double y2, double width, bool moved,
                         std::vector<PixelRun>& runs) {
    runs.clear();
    for (double v : {x1, y1, x2, y2})
        if (!std::isfinite(v) || std::fabs(v) > 1e5) return false;
    if (!(width >= 1 && width <= 1000)) return false;
    const Point a{to_fixed(x1), to_fixed(y1)}, b{to_fixed(x2), to_fixed(y2)};
    if (a.x == b.x && a.y == b.y) return false;
    const Pen& pen = pen_of(width);
    if (pen.corners.size() < 4) return false;

    // The sides: the pen's half width across the line's direction, taken
    // to the nearest 256th. With a translation in force Cairo takes the
    // direction through the matrix's inverse and to length one again.
    const Point along{b.x - a.x, b.y - a.y};
    double ux = static_cast<double>(along.x) / 256, uy = static_cast<double>(along.y) / 256;
    auto to_length_one = [&] {
        if (ux == 0.0) {
            uy = uy > 0 ? 1.0 : -1.0;
        } else if (uy == 0.0) {
            ux = ux > 0 ? 1.0 : -1.0;
        } else {
            const double length = std::hypot(ux, uy);
            ux /= length, uy /= length;
        }
    };
    to_length_one();
    if (moved) to_length_one();
    const double half = width / 2;
    const Point side{to_fixed(-uy * half), to_fixed(ux * half)};
    const Point start_left{a.x + side.x, a.y + side.y}, start_right{a.x - side.x, a.y - side.y};
    const Point end_left{b.x + side.x, b.y + side.y}, end_right{b.x - side.x, b.y - side.y};

    // The outline as the stroker leaves it: one side with the far cap,
    // the near cap, and the other side; each cap the pen's corners about
    // its end, counterclockwise from the line's direction out of it.
    const Point back{-along.x, -along.y};
    const int n = static_cast<int>(pen.corners.size());
    auto fan = [&](std::vector<Point>& points, Point from, Point to, Point centre) {
        int i = 0, stop = 0;
        cap_corners(pen, from, to, i, stop);
        while (i != stop) {
            const Point& c = pen.corners[static_cast<std::size_t>(i)];
            points.push_back({centre.x + c.x, centre.y + c.y});
            if (i-- == 0) i += n;
        }
    };
    thread_local std::vector<Edge> edges;
    thread_local std::vector<Point> points;
    edges.clear();
    points.assign({start_left, end_left});
    fan(points, along, back, b);
    points.push_back(end_right);
    add_edges(points, -1, edges);
    points.assign({start_right});
    fan(points, back, along, a);
    points.push_back(start_left);
    add_edges(points, -1, edges);
    add_edges({start_right, end_right}, 1, edges);

    // A row meets an edge 1/256 above its centre; an edge that starts on
    // the centre is met above its end, and where it runs flat that lands
    // far off: those are left to Cairo.
    Fixed highest = INT64_MAX, lowest = INT64_MIN;
    for (const Edge& e : edges) {
        if (((e.top.y % 256) + 256) % 256 == 128 && std::llabs(e.dx) >= 64 * e.dy) return false;
        highest = std::min(highest, e.top.y), lowest = std::max(lowest, e.top.y + e.dy);
    }
    if (edges.empty()) return true;
    std::sort(edges.begin(), edges.end(), [](const Edge& p, const Edge& q) { return p.top.y < q.top.y; });

    // Row by row, the pixels whose centres the outline holds, winding
    // counted as Cairo counts it: a span ends where the winding comes back
    // to nothing, unless the next edge stands within a pixel.
    auto nearest_boundary = [](Fixed v) { return static_cast<int>(floor_div(v + 127, 256)); };
    const int first_row = static_cast<int>(floor_div(highest - 128 + 255, 256));
    const int last_row = static_cast<int>(floor_div(lowest - 129, 256));
    thread_local std::vector<const Edge*> active;
    thread_local std::vector<std::pair<Fixed, int>> crossings;
    active.clear();
    std::size_t next = 0;
    Fixed ends = INT64_MAX;  // the highest lower end among the active edges
    for (int row = first_row; row <= last_row; ++row) {
        const Fixed centre = Fixed{row} * 256 + 128;
        while (next < edges.size() && edges[next].top.y <= centre) {
            active.push_back(&edges[next++]);
            ends = std::min(ends, active.back()->top.y + active.back()->dy);
        }
        if (ends <= centre) {
            std::erase_if(active, [centre](const Edge* e) { return e->top.y + e->dy <= centre; });
            ends = INT64_MAX;
            for (const Edge* e : active) ends = std::min(ends, e->top.y + e->dy);
        }
        crossings.clear();
        for (const Edge* e : active) {
            // In order of x as they come (a few at a time).
            const std::pair<Fixed, int> c{e->top.x + floor_div((centre - 1 - e->top.y) * e->dx, e->dy), e->winding};
            std::size_t at = crossings.size();
            crossings.push_back(c);
            for (; at > 0 && crossings[at - 1].first > c.first; --at) crossings[at] = crossings[at - 1];
            crossings[at] = c;
        }
        int winding = 0, from = INT_MIN;
        for (std::size_t i = 0; i < crossings.size(); ++i) {
            const int to = nearest_boundary(crossings[i].first);
            winding += crossings[i].second;
            if (winding == 0) {
                if (i + 1 < crossings.size() && nearest_boundary(crossings[i + 1].first) <= to + 1) continue;
                if (from < to) runs.push_back({row, from, to});
                from = INT_MIN;
            } else if (from == INT_MIN) {
                from = to;
            }
        }
    }
    return true;
}

}  // namespace lesson::platform_detail

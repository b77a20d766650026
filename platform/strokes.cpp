// The strokes: lines, boxes and filled boxes (RT_LINE), circles, arcs and
// ellipses (RT_CIRCLE), polylines and polygons (RT_POLYLINE), the pen's
// width, and the places each stroke marks as drawn.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "cairo_answers.h"
#include "drawn_places.h"
#include "kept_page.h"
#include "surface_state.h"
#include "text_ink.h"

namespace lesson {

namespace platform_detail {

namespace {

// What a stroke touches lies within half the pen of its path (its caps and
// joins are round), and a fill within the path's bounding box. The marks
// follow the path piece by piece, so that a long slanting line or a bent
// polyline does not mark the whole box around it, only a band along it.
// The path's own points cost next to nothing; Cairo's exact extents would
// cost as much again as the drawing, which matters for the many small dots
// of a dotted arc.
void mark_segment(double x0, double y0, double x1, double y1, double half) {
    const double dx = x1 - x0, dy = y1 - y0;
    // Pieces about 24 pixels across the slant: an upright or level line is
    // one piece.
    const int pieces = static_cast<int>(std::clamp(std::ceil(std::min(std::fabs(dx), std::fabs(dy)) / 24), 1.0, 64.0));
    for (int k = 0; k < pieces; ++k) {
        double ax = x0 + dx * k / pieces, ay = y0 + dy * k / pieces;
        double bx = x0 + dx * (k + 1) / pieces, by = y0 + dy * (k + 1) / pieces;
        mark_changed(std::min(ax, bx) - half, std::min(ay, by) - half, std::max(ax, bx) + half,
                     std::max(ay, by) + half);
    }
}

void mark_stroke(double half) {
    cairo_path_t* path = cairo_copy_path(cr);
    if (path->status != CAIRO_STATUS_SUCCESS) {
        double x0, y0, x1, y1;
        cairo_path_extents(cr, &x0, &y0, &x1, &y1);
        mark_changed(x0 - half, y0 - half, x1 + half, y1 + half);
        cairo_path_destroy(path);
        return;
    }
    double x = 0, y = 0, start_x = 0, start_y = 0;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* d = &path->data[i];
        switch (d->header.type) {
        case CAIRO_PATH_MOVE_TO:
            x = start_x = d[1].point.x;
            y = start_y = d[1].point.y;
            break;
        case CAIRO_PATH_LINE_TO:
            mark_segment(x, y, d[1].point.x, d[1].point.y, half);
            x = d[1].point.x;
            y = d[1].point.y;
            break;
        case CAIRO_PATH_CURVE_TO: {
            // A curve lies within the box of its control points.
            double x0 = std::min({x, d[1].point.x, d[2].point.x, d[3].point.x});
            double x1 = std::max({x, d[1].point.x, d[2].point.x, d[3].point.x});
            double y0 = std::min({y, d[1].point.y, d[2].point.y, d[3].point.y});
            double y1 = std::max({y, d[1].point.y, d[2].point.y, d[3].point.y});
            mark_changed(x0 - half, y0 - half, x1 + half, y1 + half);
            x = d[3].point.x;
            y = d[3].point.y;
            break;
        }
        case CAIRO_PATH_CLOSE_PATH:
            mark_segment(x, y, start_x, start_y, half);
            x = start_x;
            y = start_y;
            break;
        }
    }
    cairo_path_destroy(path);
}

// The colour and the pen in force set for a stroke of the current path, and
// the places it touches marked; the pen's width, as strokes draw with it.
double set_pen(int colour) {
    set_colour(colour);
    const double width = std::clamp<double>(draw.line_width, 1, 1000);
    cairo_set_line_width(cr, width);
    mark_stroke(width / 2);
    return width;
}

// Strokes and fills paint across the halos round points' names: only a
// line RT_LINE draws breaks there (stroke_line_in).
void stroke_in(int colour) {
    set_pen(colour);
    cairo_stroke(cr);
}

// A line from (x1, y1) to (x2, y2) as RT_LINE takes it, its path current:
// it leaves blank the halos round the names of the points it passes through
// (halos.cpp), as a line broken round a name says the point lies on it.
void stroke_line_in(int colour, double x1, double y1, double x2, double y2) {
    const double width = set_pen(colour);
    paint_line_outside_its_halos(x1, y1, x2, y2, width, [] { cairo_stroke(cr); });
}

void fill_in(int colour, bool keep_path = false) {
    set_colour(colour);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    mark_changed(x0, y0, x1, y1);
    if (keep_path)
        cairo_fill_preserve(cr);
    else
        cairo_fill(cr);
}

// Cuts a segment to the far-away square so that its direction survives the
// clamping (Liang-Barsky). Returns false when nothing of it is left.
bool clip_segment(double& x1, double& y1, double& x2, double& y2) {
    double t0 = 0, t1 = 1, dx = x2 - x1, dy = y2 - y1;
    auto edge = [&](double p, double q) {
        if (p == 0) return q >= 0;
        double t = q / p;
        if (p < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    if (!edge(-dx, x1 + far_away) || !edge(dx, far_away - x1) || !edge(-dy, y1 + far_away) ||
        !edge(dy, far_away - y1))
        return false;
    double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = nx1;
    y1 = ny1;
    return true;
}

}  // namespace

bool line_path(cairo_t* c, double x1, double y1, double x2, double y2) {
    if (!clip_segment(x1, y1, x2, y2)) return false;
    cairo_move_to(c, x1 + 0.5, y1 + 0.5);
    cairo_line_to(c, x2 + 0.5, y2 + 0.5);
    return true;
}

}  // namespace platform_detail

using namespace platform_detail;

void RT_LINE(float x1, float y1, bool step, float x2, float y2, float colour, int mode,
             float fill, Loc loc) {
    RT_EVENT_CHECK();
    require_finite({x1, y1, x2, y2}, loc);
    if (step) {
        x2 += x1;
        y2 += y1;
        require_finite({x2, y2}, loc);
    }
    int c = colour_index(colour, loc);
    if (mode < 0 || mode > 2) raise_error(error_illegal_call, loc);
    int f = c;
    if (mode == 2 && fill >= 0) f = colour_index(fill, loc);
    if (mode == 2 && !std::isfinite(fill)) raise_error(error_overflow, loc);
    if (!drawing()) return;
    ensure_surface();
    if (tracing()) {
        if (mode == 0)
            trace_line("line" + fields({x1, y1, x2, y2, colour, draw.line_width}));
        else if (mode == 1)
            trace_line("box" + fields({x1, y1, x2, y2, colour, draw.line_width}));
        else
            trace_line("fill" + fields({x1, y1, x2, y2, colour, fill, draw.line_width}));
    }
    KeptForRedraw keep([&] {
        return KeptCall{{1, x1, y1, x2, y2, static_cast<float>(mode)}, {},
                        [=] { RT_LINE(x1, y1, false, x2, y2, colour, mode, fill); }};
    });
    if (mode == 0) {
        if (line_path(cr, x1, y1, x2, y2)) stroke_line_in(c, x1, y1, x2, y2);
        return;
    }
    double left = clamp_far(std::min(x1, x2)), right = clamp_far(std::max(x1, x2));
    double top = clamp_far(std::min(y1, y2)), bottom = clamp_far(std::max(y1, y2));
    // A filled box covers the texts inside it, its right and bottom pixels
    // included, and the halos it covers whole.
    if (mode == 2) forget_text_ink_inside(left - 1, top - 1, right + 2, bottom + 2);
    if (mode == 2) forget_halos_inside(left - 1, top - 1, right + 2, bottom + 2);
    if (mode == 2 && !fill_whole_box(left, top, right, bottom, f)) {
        cairo_rectangle(cr, left, top, right - left + 1, bottom - top + 1);
        fill_in(f);
    }
    cairo_rectangle(cr, left + 0.5, top + 0.5, right - left, bottom - top);
    stroke_in(c);
}

namespace {

// An arc of the ellipse with radii (rx, ry) from angle a0 to a1 (radians,
// a1 >= a0, clockwise on the screen), continuing the context's current path.
void ellipse_arc(cairo_t* cr, double cx, double cy, double rx, double ry, double a0, double a1) {
    if (rx > 1e-6 && ry > 1e-6) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, a0, a1);
        cairo_restore(cr);
        return;
    }
    // A flat ellipse is a line: walk it point by point.
    const int steps = 64;
    for (int i = 0; i <= steps; ++i) {
        double a = a0 + (a1 - a0) * i / steps;
        cairo_line_to(cr, cx + rx * std::cos(a), cy + ry * std::sin(a));
    }
}

}  // namespace

void platform_detail::disc_path(cairo_t* c, double x, double y, double radius) {
    cairo_move_to(c, x + radius, y);
    ellipse_arc(c, x, y, radius, radius, 0, 2 * M_PI);
    cairo_close_path(c);
}

void RT_CIRCLE(float cx, float cy, float r, float colour, float aspect, float start, float end,
               bool filled, float fill, Loc loc) {
    RT_EVENT_CHECK();
    require_finite({cx, cy, r, aspect, start, end, fill}, loc);
    int c = colour_index(colour, loc);
    int f = (filled && fill >= 0) ? colour_index(fill, loc) : c;
    if (!drawing()) return;
    ensure_surface();
    if (tracing())
        trace_line("circle" + fields({cx, cy, r, colour, aspect, start, end, filled ? 1.0 : 0.0,
                                      fill, draw.line_width}));
    KeptForRedraw keep([&] {
        return KeptCall{{2, cx, cy, r, aspect, start, end, filled ? 1.0f : 0.0f}, {},
                        [=] { RT_CIRCLE(cx, cy, r, colour, aspect, start, end, filled, fill); }};
    });
    double rx = std::min<double>(std::fabs(r), far_away);
    double ry = std::min<double>(std::fabs(r * aspect), far_away);
    double x = clamp_far(cx) + 0.5, y = clamp_far(cy) + 0.5;
    bool whole = start == end;
    double a0 = 0, a1 = 2 * M_PI;
    if (!whole) {
        a0 = 2 * M_PI * std::fmod(static_cast<double>(start), 1.0);
        a1 = 2 * M_PI * std::fmod(static_cast<double>(end), 1.0);
        while (a1 <= a0) a1 += 2 * M_PI;
    }
    cairo_new_path(cr);
    const double half_pen = std::clamp<double>(draw.line_width, 1, 1000) / 2;
    if (whole && (rx <= half_pen || ry <= half_pen)) {
        // The pen covers the whole of a circle this small: what it leaves is
        // one solid disc (stroking the outline would leave a ring with a hole).
        if (rx == ry) {
            disc_path(cr, x, y, rx + half_pen);
        } else {
            cairo_move_to(cr, x + rx + half_pen, y);
            ellipse_arc(cr, x, y, rx + half_pen, ry + half_pen, 0, 2 * M_PI);
            cairo_close_path(cr);
        }
        fill_in(c);
        return;
    }
    if (whole) {
        cairo_move_to(cr, x + rx, y);
        ellipse_arc(cr, x, y, rx, ry, a0, a1);
        cairo_close_path(cr);
    } else if (filled) {
        cairo_move_to(cr, x, y);
        ellipse_arc(cr, x, y, rx, ry, a0, a1);
        cairo_close_path(cr);
    } else {
        cairo_move_to(cr, x + rx * std::cos(a0), y + ry * std::sin(a0));
        ellipse_arc(cr, x, y, rx, ry, a0, a1);
    }
    if (filled) fill_in(f, true);
    stroke_in(c);
}

namespace {

// False: each dot of draw_dots is filled through Cairo on its own (to
// compare the two).
bool dots_filled_together = true;

}  // namespace

void platform_detail::fill_dots_one_by_one(bool always) { dots_filled_together = !always; }

void draw_dots(const std::vector<DotPlace>& places, float colour, Loc loc) {
    if (!dots_filled_together) {
        for (const DotPlace& dot : places)
            if (dot.drawn) RT_CIRCLE(dot.x, dot.y, 0.5f, colour, 1, 0, 0, true, -1, loc);
        return;
    }
    const int c = colour_index(colour, loc);
    std::vector<float> xy;
    for (const DotPlace& dot : places)
        if (dot.drawn) {
            require_finite({dot.x, dot.y}, loc);
            xy.insert(xy.end(), {dot.x, dot.y});
        }
    const float r = 0.5f, aspect = 1, start = 0, end = 0, fill = -1;
    const double radius = r + std::clamp<double>(draw.line_width, 1, 1000) / 2;
    for (std::size_t i = 0; i < xy.size(); i += 2) {
        RT_EVENT_CHECK();
        if (!drawing()) continue;
        ensure_surface();
        const float cx = xy[i], cy = xy[i + 1];
        if (tracing())
            trace_line("circle" + fields({cx, cy, r, colour, aspect, start, end, 1.0, fill, draw.line_width}));
        KeptForRedraw keep([&] {
            return KeptCall{{2, cx, cy, r, aspect, start, end, 1.0f}, {},
                            [=] { RT_CIRCLE(cx, cy, r, colour, aspect, start, end, true, fill); }};
        });
        // The dot's device pixels as Cairo fills it, measured for the whole
        // run at its first dot, set straight into the surface.
        const double x = clamp_far(cx) + 0.5, y = clamp_far(cy) + 0.5;
        const std::vector<PixelRun>* pixels = device_dot_pixels(xy, i);
        if (pixels && set_runs(*pixels, shape_pixel(c))) {
            mark_changed(x - radius, y - radius * 4 / 3, x + radius, y + radius * 4 / 3);
            continue;
        }
        cairo_new_path(cr);
        disc_path(cr, x, y, radius);
        fill_in(c);
    }
}

void RT_POLYLINE(const std::vector<float>& xy, float colour, bool filled, float fill, Loc loc) {
    RT_EVENT_CHECK();
    if (xy.size() % 2 != 0) raise_error(error_illegal_call, loc);
    for (float v : xy)
        if (!std::isfinite(v)) raise_error(error_overflow, loc);
    int c = colour_index(colour, loc);
    int f = (filled && fill >= 0) ? colour_index(fill, loc) : c;
    if (filled && !std::isfinite(fill)) raise_error(error_overflow, loc);
    if (!drawing() || xy.empty()) return;
    ensure_surface();
    if (tracing()) {
        std::string line = "poly" + fields({colour, filled ? 1.0 : 0.0, fill, draw.line_width});
        for (float v : xy) line += "\t" + trace_number(v);
        trace_line(line);
    }
    KeptForRedraw keep([&] {
        std::vector<float> shape{3, filled ? 1.0f : 0.0f};
        shape.insert(shape.end(), xy.begin(), xy.end());
        return KeptCall{std::move(shape), {}, [=] { RT_POLYLINE(xy, colour, filled, fill); }};
    });
    cairo_new_path(cr);
    for (std::size_t i = 0; i < xy.size(); i += 2)
        cairo_line_to(cr, clamp_far(xy[i]) + 0.5, clamp_far(xy[i + 1]) + 0.5);
    if (xy.size() == 2) cairo_line_to(cr, clamp_far(xy[0]) + 0.5, clamp_far(xy[1]) + 0.5);
    if (filled) fill_in(f, true);
    stroke_in(c);
}

void RT_SET_LINE_WIDTH(float width, Loc loc) {
    RT_EVENT_CHECK();
    if (!std::isfinite(width)) raise_error(error_overflow, loc);
    // The pen has whole pixels and is at least one pixel wide.
    draw.line_width = whole_pen(width);
}

float RT_GET_LINE_WIDTH() {
    RT_EVENT_CHECK();
    return draw.line_width;
}

namespace {

// A line by its ends and its pen.
struct LineKey {
    float x1, y1, x2, y2, pen;
    auto fields() const { return std::tie(x1, y1, x2, y2, pen); }
};

// The line's pixels as Cairo strokes it.
InkRuns line_ink_of_cairo(float x1, float y1, float x2, float y2);

}  // namespace

const InkRuns& line_ink(float x1, float y1, float x2, float y2) {
    static const InkRuns none;
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return none;
    // A figure asks again for the lines that stay put while a point moves:
    // each line's pixels are remembered, by its ends and its pen.
    static CairoAnswers<LineKey, InkRuns> known(4096);
    return known({x1, y1, x2, y2, draw.line_width}, [&] { return line_ink_of_cairo(x1, y1, x2, y2); });
}

const InkRuns& line_ink(float x1, float y1, float x2, float y2, float pen) {
    const PenInForce with(pen);
    return line_ink(x1, y1, x2, y2);
}

namespace {

InkRuns line_ink_of_cairo(float x1, float y1, float x2, float y2) {
    double ax = x1, ay = y1, bx = x2, by = y2;
    if (!clip_segment(ax, ay, bx, by)) return {};
    const double width = std::clamp<double>(draw.line_width, 1, 1000);
    // A pixel is the line's where its centre falls within half the pen of
    // the segment (the round caps drawn to a tenth of a pixel): on a row,
    // only within the reach of the part of the segment as high as it.
    const double reach = width / 2 + 2;
    auto columns = [=](int y) -> std::pair<int, int> {
        const double centre = y + 0.5, top = centre - reach, bottom = centre + reach;
        const double sy0 = ay + 0.5, sy1 = by + 0.5, sx0 = ax + 0.5, sx1 = bx + 0.5;
        double t0 = 0, t1 = 1;
        if (sy1 != sy0) {
            t0 = (top - sy0) / (sy1 - sy0), t1 = (bottom - sy0) / (sy1 - sy0);
            if (t0 > t1) std::swap(t0, t1);
            t0 = std::max(t0, 0.0), t1 = std::min(t1, 1.0);
            if (t0 > t1) return {0, 0};
        } else if (sy0 < top || sy0 > bottom) {
            return {0, 0};
        }
        const double xa = sx0 + t0 * (sx1 - sx0), xb = sx0 + t1 * (sx1 - sx0);
        return {static_cast<int>(std::floor(std::min(xa, xb) - reach)) - 1,
                static_cast<int>(std::ceil(std::max(xa, xb) + reach)) + 1};
    };
    return ink_of_shape(std::min(ax, bx) - width, std::min(ay, by) - width, std::max(ax, bx) + width,
                        std::max(ay, by) + width, [=](cairo_t* c) {
                            cairo_set_line_width(c, width);
                            cairo_move_to(c, ax + 0.5, ay + 0.5);
                            cairo_line_to(c, bx + 0.5, by + 0.5);
                            cairo_stroke(c);
                        }, columns);
}

}  // namespace

InkRuns arc_ink(float cx, float cy, float r, float start, float end) {
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r) || !std::isfinite(start) ||
        !std::isfinite(end))
        return {};
    const double width = std::clamp<double>(draw.line_width, 1, 1000);
    const double radius = std::min<double>(std::fabs(r), far_away);
    const double x = clamp_far(cx) + 0.5, y = clamp_far(cy) + 0.5;
    double a0 = 0, a1 = 2 * M_PI;
    const bool whole = start == end;
    if (!whole) {
        a0 = 2 * M_PI * std::fmod(static_cast<double>(start), 1.0);
        a1 = 2 * M_PI * std::fmod(static_cast<double>(end), 1.0);
        while (a1 <= a0) a1 += 2 * M_PI;
    }
    const double reach = radius + width;
    return ink_of_shape(x - reach, y - reach, x + reach, y + reach, [=](cairo_t* c) {
        cairo_set_line_width(c, width);
        cairo_new_path(c);
        if (whole && radius <= width / 2) {
            // As RT_CIRCLE: a circle the pen covers is one solid disc.
            disc_path(c, x, y, radius + width / 2);
            cairo_fill(c);
            return;
        }
        cairo_move_to(c, x + radius * std::cos(a0), y + radius * std::sin(a0));
        ellipse_arc(c, x, y, radius, radius, a0, a1);
        if (whole) cairo_close_path(c);
        cairo_stroke(c);
    });
}

InkRuns arc_ink(float cx, float cy, float r, float start, float end, float pen) {
    const PenInForce with(pen);
    return arc_ink(cx, cy, r, start, end);
}

}  // namespace lesson

// Inside the runtime's drawing: the state the drawing files share (the
// surface and its Cairo context, its scale, the pen and font in force), the
// checks every drawing call makes first, and the few routines one drawing
// file lends another. Only platform/*.cpp include this header.
//
// Shapes and glyphs are rasterised without anti-aliasing, so that drawing the
// same thing again in the background colour erases it without a ghost. A
// logical point (x, y) is the pixel whose top-left corner is (x, y): strokes
// run through pixel centres and a filled box covers both corner pixels.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>

#include "backend.h"

namespace lesson::platform_detail {

// Coordinates are clamped to this range before they reach Cairo, whose
// fixed-point numbers would overflow far outside the surface.
inline constexpr double far_away = 100000;

// The surface (surface.cpp).
extern cairo_surface_t* surface;
extern cairo_t* cr;
// Device pixels per logical pixel across and down, and the surface's size
// in device pixels. The window draws at the scale of its own pixels, which
// need not be a whole number.
extern double scale_x, scale_y;
extern int width_px, height_px;

// The pen and the font in force, and how deep in measuring passes the
// program is (nothing is drawn while it measures).
struct DrawState {
    float line_width = 1;
    Text font_name;
    float font_size = 16;
    bool bold = false;
    bool italic = false;
    int measuring = 0;
    bool operator==(const DrawState&) const = default;
};
extern DrawState draw;

// A pen as the page takes it: whole pixels, at least one pixel wide.
inline float whole_pen(float width) { return std::isfinite(width) ? std::max(1.0f, std::nearbyint(width)) : 1.0f; }
// The pen in force set to `pen` while it lives, and set back after: the
// ink of a stroke asked with a pen of its own, whatever pen the page has in
// force.
class PenInForce {
public:
    explicit PenInForce(float pen) : was_(draw.line_width) { draw.line_width = whole_pen(pen); }
    ~PenInForce() { draw.line_width = was_; }
    PenInForce(const PenInForce&) = delete;
    PenInForce& operator=(const PenInForce&) = delete;

private:
    float was_;
};

// A fresh drawing context on the surface with our settings.
void open_context();
// Our settings on any context: no smoothing, round caps and joins, and the
// glyphs' hinting.
void set_drawing_options(cairo_t* c);
void set_colour(int c);
// Makes sure there is a surface and a context that draws: Cairo stops
// drawing for good once one of its operations failed, so such a context is
// replaced rather than leaving the rest of the lesson blank.
void ensure_surface();
inline double clamp_far(double v) { return std::clamp(v, -far_away, far_away); }
void require_finite(std::initializer_list<float> values, Loc loc);
// The palette index a colour argument names; an error for none.
int colour_index(float colour, Loc loc);
inline bool drawing() { return draw.measuring == 0; }

// One row of device pixels x0 <= x < x1 at height y.
struct PixelRun {
    int y, x0, x1;
};

// A solid disc about (x, y), as RT_CIRCLE fills a circle its pen covers
// whole (the dots of dotted arcs): the path, added to the context's path.
void disc_path(cairo_t* c, double x, double y, double radius);

// The value a pixel of the surface holds in palette colour c where Cairo
// fills a curved shape over it: as a set pixel, but with the unused top
// byte that Cairo's scan converter leaves set.
std::uint32_t shape_pixel(int c);
// ... and where Cairo strokes a line over it.
std::uint32_t stroke_pixel(int c);

// Sets the device pixels of `runs` (each a row y and the columns x0 to x1,
// x1 not included), moved (dx, dy), to `pixel`, past what Cairo draws, and
// tells Cairo where they changed; false where the surface has no pixels.
template <class Runs>
bool set_runs(const Runs& runs, std::uint32_t pixel, int dx = 0, int dy = 0) {
    unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data) return false;
    int x0 = std::numeric_limits<int>::max(), y0 = x0, x1 = std::numeric_limits<int>::min(), y1 = x1;
    for (const auto& r : runs)
        if (r.x1 > r.x0)
            x0 = std::min(x0, r.x0), x1 = std::max(x1, r.x1), y0 = std::min(y0, r.y), y1 = std::max(y1, r.y + 1);
    if (x0 >= x1) return true;
    x0 += dx, x1 += dx, y0 += dy, y1 += dy;
    cairo_surface_flush(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Most runs of a glyph or a slanting line are a few pixels long, and
    // most stand wholly on the surface: then they are set as they are.
    const bool inside = x0 >= 0 && y0 >= 0 && x1 <= width_px && y1 <= height_px;
    for (const auto& r : runs) {
        const int y = r.y + dy;
        int from = r.x0 + dx, to = r.x1 + dx;
        if (!inside) {
            if (y < 0 || y >= height_px) continue;
            from = std::max(from, 0), to = std::min(to, width_px);
        }
        if (from >= to) continue;
        std::uint32_t* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        std::fill(row + from, row + to, pixel);
    }
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, width_px), y1 = std::min(y1, height_px);
    if (x0 < x1 && y0 < y1) cairo_surface_mark_dirty_rectangle(surface, x0, y0, x1 - x0, y1 - y0);
    return true;
}

// A filled box whose corners are whole logical pixels covers exactly the
// device pixels between them: those are set directly. False for a box
// between fractions of a pixel, which Cairo fills.
bool fill_whole_box(double left, double top, double right, double bottom, int colour);

// The path RT_LINE strokes for a line from (x1, y1) to (x2, y2): through
// the pixels' centres, cut to the far-away square (strokes.cpp). False, with
// nothing added, when none of it is left.
bool line_path(cairo_t* c, double x1, double y1, double x2, double y2);

// Halos (halos.cpp): where the lines through a point break round its name.
// `paint` (the stroke of a line from (x1, y1) to (x2, y2) with `pen`, as
// RT_LINE takes it, its path current) run with the halos of the points the
// line passes through cut out of what it may set, the path kept; the halos
// an erase covers whole forgotten, and all of them with the page.
void paint_line_outside_its_halos(double x1, double y1, double x2, double y2, double pen,
                                  const std::function<void()>& paint);
void forget_halos_inside(double left, double top, double right, double bottom);
void forget_all_halos();

// The numbers of a trace line, each after a tab (trace.cpp).
std::string fields(std::initializer_list<double> numbers);

}  // namespace lesson::platform_detail

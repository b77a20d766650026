// Where the glyphs of printed texts stand on the page, for marks that make
// room for a text: a dotted length arc leaves out its dots beside a label, as
// a dimension line breaks for its text. A glyph counts from its printing
// until a filled box covers it, the same text is printed over it in the
// page's colour, or the surface is cleared; a preview counts the glyphs a
// text would have, printed in a measuring pass, until it is forgotten.
//
// Each glyph is kept as the box around its ink and the way to paint it. Only
// where a dot comes near the box is its ink worked out, pixel for pixel as
// the page shows it at one device pixel a logical pixel; the dots are
// measured the same way, so that the room a dot keeps from a glyph is the
// room a learner sees.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "kept_page.h"
#include "runtime.h"
#include "small_discs.h"
#include "surface_state.h"
#include "text_ink.h"

namespace lesson {

namespace platform_detail {

namespace {

// The pixels of a shape at one device pixel a logical pixel: a mask over a
// box of logical pixels.
struct Mask {
    int x0 = 0, y0 = 0, width = 0, height = 0;
    std::vector<unsigned char> on;
    bool at(int x, int y) const {
        x -= x0, y -= y0;
        return x >= 0 && y >= 0 && x < width && y < height && on[static_cast<std::size_t>(y) * width + x];
    }
};

struct Glyph {
    double x0, y0, x1, y1;  // the box around its ink
    GlyphPainter paint;
    std::shared_ptr<Mask> ink;  // worked out the first time a dot comes near
};

// Glyphs printed on the page; past `most_standing` (a figure moved for a very
// long time, its names printed again at every move without a box over them)
// the older half goes, as those texts were long since covered.
std::vector<Glyph> standing;
constexpr std::size_t most_standing = 4096;
std::vector<Glyph> previewed;
int preview_depth = 0;  // the measuring pass whose texts are previewed (0: none)

// The glyph's pixels, painted alone on a mask as the page paints them.
const Mask& ink_of(Glyph& glyph) {
    if (glyph.ink) return *glyph.ink;
    auto mask = std::make_shared<Mask>();
    mask->x0 = static_cast<int>(std::floor(glyph.x0)) - 3;
    mask->y0 = static_cast<int>(std::floor(glyph.y0)) - 3;
    mask->width = static_cast<int>(std::ceil(glyph.x1)) + 4 - mask->x0;
    mask->height = static_cast<int>(std::ceil(glyph.y1)) + 4 - mask->y0;
    mask->on.assign(static_cast<std::size_t>(mask->width) * mask->height, 0);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_A8, mask->width, mask->height);
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        cairo_t* c = cairo_create(image);
        set_drawing_options(c);
        cairo_translate(c, -mask->x0, -mask->y0);
        cairo_set_source_rgba(c, 0, 0, 0, 1);
        glyph.paint(c);
        cairo_destroy(c);
        cairo_surface_flush(image);
        const unsigned char* data = cairo_image_surface_get_data(image);
        const int stride = cairo_image_surface_get_stride(image);
        for (int y = 0; y < mask->height && data; ++y)
            for (int x = 0; x < mask->width; ++x)
                mask->on[static_cast<std::size_t>(y) * mask->width + x] = data[y * stride + x] != 0;
    }
    cairo_surface_destroy(image);
    glyph.ink = std::move(mask);
    return *glyph.ink;
}

// The pixels of a dot of the dotted arcs (a disc of radius 0.5 drawn with
// the pen in force) at (x, y), as RT_CIRCLE sets them at one device pixel a
// logical pixel.
std::vector<PixelRun> dot_pixels(float x, float y) {
    const double radius = 0.5 + std::clamp<double>(draw.line_width, 1, 1000) / 2;
    const double cx = clamp_far(x) + 0.5, cy = clamp_far(y) + 0.5;
    std::vector<PixelRun> runs;
    if (small_disc_pixels(cx, cy, radius, cx + radius, cy, runs)) return runs;
    // A pen too wide for the shortcut: the pixels whose centres the disc covers.
    runs.clear();
    for (int py = static_cast<int>(std::floor(cy - radius)); py <= static_cast<int>(std::ceil(cy + radius)); ++py) {
        const double dy = py + 0.5 - cy;
        if (dy * dy > radius * radius) continue;
        const double half = std::sqrt(radius * radius - dy * dy);
        const int x0 = static_cast<int>(std::ceil(cx - half - 0.5)), x1 = static_cast<int>(std::floor(cx + half - 0.5)) + 1;
        if (x1 > x0) runs.push_back({py, x0, x1});
    }
    return runs;
}

// Whether some pixel of `runs` and some pixel of the glyph stand within
// `reach` pixels of each other across, down or slanting.
bool within(const std::vector<PixelRun>& runs, Glyph& glyph, int reach) {
    const Mask& ink = ink_of(glyph);
    for (const PixelRun& run : runs)
        for (int y = run.y - reach; y <= run.y + reach; ++y)
            for (int x = run.x0 - reach; x < run.x1 + reach; ++x)
                if (ink.at(x, y)) return true;
    return false;
}

bool box_near(const Glyph& glyph, double x, double y, double reach) {
    return x > glyph.x0 - reach && x < glyph.x1 + reach && y > glyph.y0 - reach && y < glyph.y1 + reach;
}

}  // namespace

bool noting_text_ink() {
    if (drawing()) return !redrawing;
    return preview_depth > 0 && draw.measuring == preview_depth;
}

void note_text_ink(double x0, double y0, double x1, double y1, int colour, GlyphPainter paint) {
    if (!noting_text_ink()) return;
    if (!drawing()) {
        previewed.push_back({x0, y0, x1, y1, std::move(paint), nullptr});
        return;
    }
    // A glyph printed in the page's colour erases the glyph it retraces.
    if (colour == 15) {
        forget_text_ink_inside(x0 - 1, y0 - 1, x1 + 1, y1 + 1);
        return;
    }
    if (standing.size() >= most_standing) standing.erase(standing.begin(), standing.begin() + most_standing / 2);
    standing.push_back({x0, y0, x1, y1, std::move(paint), nullptr});
}

void forget_text_ink_inside(double left, double top, double right, double bottom) {
    if (redrawing) return;
    std::erase_if(standing, [&](const Glyph& g) {
        return g.x0 >= left && g.y0 >= top && g.x1 <= right && g.y1 <= bottom;
    });
}

void forget_all_text_ink() { standing.clear(); }

void end_text_ink_preview() {
    previewed.clear();
    preview_depth = 0;
}

}  // namespace platform_detail

using namespace platform_detail;

bool dot_clear_of_text(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return true;
    std::vector<PixelRun> dot;
    const double reach = 0.5 + std::clamp<double>(draw.line_width, 1, 1000) / 2 + 4;
    for (std::vector<Glyph>* glyphs : {&standing, &previewed})
        for (Glyph& glyph : *glyphs) {
            if (!box_near(glyph, x + 0.5, y + 0.5, reach)) continue;
            if (dot.empty()) dot = dot_pixels(x, y);
            // Two blank pixels at least between the dot's ink and the glyph's.
            if (within(dot, glyph, 2)) return false;
        }
    return true;
}

bool dots_touch(float x1, float y1, float x2, float y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
    const std::vector<PixelRun> a = dot_pixels(x1, y1), b = dot_pixels(x2, y2);
    // No blank pixel between them, across, down or slanting.
    for (const PixelRun& p : a)
        for (const PixelRun& q : b)
            if (std::abs(p.y - q.y) <= 1 && p.x0 <= q.x1 && q.x0 <= p.x1) return true;
    return false;
}

void begin_text_preview() {
    RT_BEGIN_MEASURE();
    previewed.clear();
    preview_depth = draw.measuring;
}

void end_text_preview() {
    preview_depth = 0;
    RT_END_MEASURE();
}

void forget_text_preview() { end_text_ink_preview(); }

}  // namespace lesson

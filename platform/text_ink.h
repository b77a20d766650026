// The drawing files' side of where texts stand (text_ink.cpp): the glyphs
// they print and the boxes and clears that cover them. Only platform/*.cpp
// include this header.
#pragma once

#include <cairo.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "runtime.h"
#include "surface_state.h"

namespace lesson::platform_detail {

// Paints one glyph's ink, in the source colour of the context, in logical
// coordinates: the same glyph or shape the page shows.
using GlyphPainter = std::function<void(cairo_t*)>;

// The device pixels of the dot at (xy[i], xy[i + 1]) (a dot of a dotted
// arc, RT_CIRCLE of radius 0.5 with the pen in force) at the surface's scale,
// as Cairo fills it; asked with i = 0 first, which measures the dots of `xy`
// not measured yet all at once. None where the surface's scale differs
// across and down, or the record would not keep them all.
const std::vector<PixelRun>* device_dot_pixels(const std::vector<float>& xy, std::size_t i);

// Whether the glyph being laid out counts: printed on the page (not drawn
// again for a new window size), or measured in a text preview.
bool noting_text_ink();
// One glyph: the box around its ink, how to paint it (for its exact ink,
// worked out only where a mark comes near), and its colour (15, the page's
// colour, erases).
void note_text_ink(double x0, double y0, double x1, double y1, int colour, GlyphPainter paint);
// A font as Cairo sets glyphs from it: its face and its matrix (size,
// stretch, slant). The glyph caches tell fonts apart by it; those that keep
// a glyph's pixels at the surface's scale key it with that scale too.
struct FontInForce {
    const void* face;
    double xx, yx, xy, yy;
    auto fields() const { return std::tie(face, xx, yx, xy, yy); }
    bool operator==(const FontInForce&) const = default;
};
// What a glyph painter paints, up to a move by whole pixels: a glyph of the
// font with its origin at the same fraction of a pixel paints the same
// pixels wherever it stands, moved with it. Glyphs noted with a key share
// the pixels Cairo paints for it, asked once. The pen is put on a whole
// pixel before the glyph is painted (move_to_glyph_origin), so what a
// version of Cairo does with a glyph between two pixels never counts: the
// fraction only tells which whole pixel the pen goes to (the nearest, as
// Cairo's own rounding of the pen's place decides at a half). The key holds
// the exact fraction, finer than that needs, so that glyphs share pixels
// only where that rounding cannot tell them apart.
struct GlyphKey {
    FontInForce font;
    std::string text;
    double fraction_x, fraction_y;  // of the origin, past its whole pixel
    auto fields() const { return std::tie(font, text, fraction_x, fraction_y); }
    bool operator==(const GlyphKey&) const = default;
};
// A glyph noted as above, `key` saying what it paints with its origin at
// whole pixel (origin_x, origin_y) plus the key's fractions.
void note_text_ink(double x0, double y0, double x1, double y1, int colour, GlyphPainter paint, GlyphKey key,
                   int origin_x, int origin_y);
// The pixels of a glyph noted with `key` when its origin stands at (0, 0)
// plus the key's fractions, painted once for each key.
const InkRuns& glyph_runs(const GlyphKey& key, double x0, double y0, double x1, double y1, const GlyphPainter& paint,
                          int origin_x, int origin_y);
// A filled box covers every glyph wholly inside it; a clear covers all.
void forget_text_ink_inside(double left, double top, double right, double bottom);
void forget_all_text_ink();
// The pixels a painter sets in logical coordinates within the box (and a
// few pixels round it), as the page paints them at one device pixel a
// logical pixel.
InkRuns ink_of_shape(double x0, double y0, double x1, double y1, const std::function<void(cairo_t*)>& paint);
// The same where the caller knows, for each pixel row y, the columns
// [from, to) outside which the shape sets no pixel: only those are read.
InkRuns ink_of_shape(double x0, double y0, double x1, double y1, const std::function<void(cairo_t*)>& paint,
                     const std::function<std::pair<int, int>(int y)>& columns);
// Where ink_of_shape places its mask for a box starting at v (across or
// down): a few whole pixels short of it. The mask is painted moved by that.
int shape_mask_edge(double v);
// The error trap ends a preview with the measuring pass it ran in.
void end_text_ink_preview();

}  // namespace lesson::platform_detail

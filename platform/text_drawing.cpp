// The drawing of texts: RT_TEXT cell by cell in the font in force (a glyph
// the face lacks from the gothic face, a shaped sign as a shape of its own),
// the font's RT_ setters and getters, and the measuring passes in which
// nothing is drawn.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "cairo_answers.h"
#include "drawn_places.h"
#include "fonts.h"
#include "kept_page.h"
#include "surface_state.h"
#include "text_ink.h"

namespace lesson {

namespace platform_detail {

void end_measuring() {
    draw.measuring = 0;
    end_text_ink_preview();
}

}  // namespace platform_detail

using namespace platform_detail;

namespace {

// Where a glyph drawn from the font goes when its ink is placed (GlyphInk):
// the pen and baseline that put its ink's centre where asked, on whole pixels
// of a surface of that scale, so that the same sign looks the same wherever
// it stands.
void place_ink(const cairo_text_extents_t& ink, const GlyphInk& shape, double& pen, double& baseline,
               double across, double down) {
    if (shape.centre_x) pen = std::round((*shape.centre_x - ink.x_bearing - ink.width / 2) * across) / across;
    if (shape.centre_y) baseline = std::round((*shape.centre_y - ink.y_bearing - ink.height / 2) * down) / down;
}

// A round dot of diameter `d` centred on (cx, cy).
void paint_dot(cairo_t* c, double cx, double cy, double d) {
    cairo_new_path(c);
    cairo_arc(c, cx, cy, d / 2, 0, 2 * M_PI);
    cairo_fill(c);
}

// A multiplication sign of arms `em` across and strokes `width` wide.
void paint_cross(cairo_t* c, double cx, double cy, double em, double width) {
    const double half = em / 2;
    cairo_save(c);
    cairo_set_line_width(c, width);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_BUTT);
    cairo_new_path(c);
    cairo_move_to(c, cx - half, cy - half);
    cairo_line_to(c, cx + half, cy + half);
    cairo_move_to(c, cx + half, cy - half);
    cairo_line_to(c, cx - half, cy + half);
    cairo_stroke(c);
    cairo_restore(c);
}

// A sign drawn as a shape of its own rather than from the font: a round dot
// or a multiplication sign; false when the glyph comes from the font. Only
// its ink is noted where `paint` is off.
bool draw_shape(const GlyphInk& shape, double cell_centre_x, double baseline, int colour, bool paint) {
    if (shape.dot > 0) {
        const double d = shape.dot, r = d / 2;
        const double cx = shape.centre_x.value_or(cell_centre_x);
        const double cy = shape.centre_y.value_or(baseline - r);
        note_text_ink(cx - r, cy - r, cx + r, cy + r, colour, [=](cairo_t* c) { paint_dot(c, cx, cy, d); });
        if (!paint) return true;
        paint_dot(cr, cx, cy, d);
        mark_changed(cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1);
        return true;
    }
    if (shape.cross > 0 && shape.em > 0) {
        const double em = shape.em, width = shape.cross, half = em / 2;
        const double cx = shape.centre_x.value_or(cell_centre_x);
        const double cy = shape.centre_y.value_or(baseline - half);
        const double reach = half + width / 2;
        note_text_ink(cx - reach, cy - reach, cx + reach, cy + reach, colour,
                      [=](cairo_t* c) { paint_cross(c, cx, cy, em, width); });
        if (!paint) return true;
        paint_cross(cr, cx, cy, em, width);
        mark_changed(cx - reach - width / 2, cy - reach - width / 2, cx + reach + width / 2,
                     cy + reach + width / 2);
        return true;
    }
    return false;
}

// Puts the current point where a glyph for a pen at (x, y) stands: on the
// whole device pixel nearest the point as the path keeps it. The glyphs are
// drawn without smoothing, and from a whole pixel the same letter sets the
// same pixels wherever it stands, whatever the Cairo in use does with a
// glyph between two pixels (one version sets it at the nearest whole pixel,
// a later one at a quarter-pixel phase): a page looks the same with either,
// and a glyph's ink measured on a mask is the ink the page shows.
void move_to_glyph_origin(cairo_t* c, double x, double y) {
    cairo_move_to(c, x, y);
    cairo_get_current_point(c, &x, &y);
    cairo_user_to_device(c, &x, &y);
    x = std::floor(x + 0.5);
    y = std::floor(y + 0.5);
    cairo_device_to_user(c, &x, &y);
    cairo_move_to(c, x, y);
}

void lay_out_glyphs(float x, float y, const Text& text, float h, float v, int c, const GlyphInk* shape, bool paint);

FontInForce font_in_force() {
    cairo_matrix_t m;
    cairo_get_font_matrix(cr, &m);
    return {cairo_get_font_face(cr), m.xx, m.yx, m.xy, m.yy};
}

// The surface's scale as the page's context applies it (its matrix, where
// it stands on the page aside): the same font sets other pixels, and other
// extents, at another scale.
struct DeviceScale {
    double xx, yx, xy, yy;
    auto fields() const { return std::tie(xx, yx, xy, yy); }
    bool operator==(const DeviceScale&) const = default;
};

DeviceScale device_scale() {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    return {m.xx, m.yx, m.xy, m.yy};
}

// The device pixels of one glyph of the font set on `cr`, as Cairo paints it
// at the surface's scale with its origin on a whole device pixel (where
// move_to_glyph_origin puts it), as runs from that pixel; and the value
// Cairo writes for a glyph in each palette colour. Asked of Cairo once for
// each glyph, face and size and kept: a page prints the same letters over and
// over, and setting a glyph's runs costs a small part of compositing its
// mask, which is most of what a text costs in the window.
struct DeviceGlyph {
    std::vector<PixelRun> runs;  // empty: the glyph sets no pixel
};

// A glyph of a font at a scale.
struct DeviceGlyphKey {
    FontInForce font;
    DeviceScale scale;
    unsigned long index;
    auto fields() const { return std::tie(font, scale, index); }
};

DeviceGlyph device_glyph_of_cairo(unsigned long index, const cairo_text_extents_t& ink) {
    cairo_matrix_t font, device;
    cairo_get_font_matrix(cr, &font);
    cairo_get_matrix(cr, &device);
    DeviceGlyph glyph;
    // The glyph alone on a mask, its origin on the device pixel (left, top)
    // of the mask, with pixels to spare round its ink for the hinting.
    const double spare = 2 + (font.yy * device.yy) / 8;
    const int left = static_cast<int>(std::ceil(std::max(0.0, -ink.x_bearing * device.xx + spare)));
    const int top = static_cast<int>(std::ceil(std::max(0.0, -ink.y_bearing * device.yy + spare)));
    const int width = left + static_cast<int>(std::ceil(std::max(0.0, (ink.x_bearing + ink.width) * device.xx + spare)));
    const int height = top + static_cast<int>(std::ceil(std::max(0.0, (ink.y_bearing + ink.height) * device.yy + spare)));
    if (width > 0 && height > 0 && static_cast<double>(width) * height < 4e6) {
        cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
        cairo_t* c = cairo_create(mask);
        set_drawing_options(c);
        cairo_matrix_t at_origin = device;
        at_origin.x0 = left, at_origin.y0 = top;
        cairo_set_matrix(c, &at_origin);
        cairo_set_font_face(c, cairo_get_font_face(cr));
        cairo_set_font_matrix(c, &font);
        cairo_set_source_rgba(c, 0, 0, 0, 1);
        move_to_glyph_origin(c, 0, 0);
        cairo_glyph_t shown{index, 0, 0};
        cairo_get_current_point(c, &shown.x, &shown.y);
        cairo_show_glyphs(c, &shown, 1);
        cairo_destroy(c);
        cairo_surface_flush(mask);
        const unsigned char* data = cairo_image_surface_get_data(mask);
        const int stride = cairo_image_surface_get_stride(mask);
        for (int y = 0; data && y < height; ++y)
            for (int x = 0; x < width;) {
                if (!data[y * stride + x]) {
                    ++x;
                    continue;
                }
                const int from = x;
                while (x < width && data[y * stride + x]) ++x;
                glyph.runs.push_back({y - top, from - left, x - left});
            }
        cairo_surface_destroy(mask);
    }
    return glyph;
}

const DeviceGlyph& device_glyph(unsigned long index, const cairo_text_extents_t& ink) {
    static CairoAnswers<DeviceGlyphKey, DeviceGlyph> known(1 << 14);
    return known({font_in_force(), device_scale(), index}, [&] { return device_glyph_of_cairo(index, ink); });
}

// False: every glyph is drawn through Cairo (to compare the two).
bool glyph_pixels_set = true;

// The value a pixel of the surface holds where Cairo draws a glyph in
// palette colour c, learnt from the first glyph Cairo draws in it, at
// device pixel (x, y) of one of its runs.
std::uint32_t glyph_pixel_of[16];
bool glyph_pixel_known[16];

void learn_glyph_pixel(int x, int y, int c) {
    if (glyph_pixel_known[c] || x < 0 || y < 0 || x >= width_px || y >= height_px) return;
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data) return;
    const int stride = cairo_image_surface_get_stride(surface);
    glyph_pixel_of[c] = *reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride +
                                                                4 * static_cast<std::size_t>(x));
    glyph_pixel_known[c] = true;
}

// One character in the font set on `cr` as it stands (face, size and the
// surface's scale): its glyph and its ink's extents. A page prints the
// same characters in the same few fonts over and over; each is looked up in
// the font once. `single` is false where the character takes other than one
// glyph, which is then shown as a text.
struct FontGlyph {
    bool single = false;
    unsigned long index = 0;
    cairo_text_extents_t ink{};
};

// A character in a font at a scale.
struct FontGlyphKey {
    FontInForce font;
    DeviceScale scale;
    std::string character;
    auto fields() const { return std::tie(font, scale, character); }
};

FontGlyph font_glyph_of_cairo(const std::string& character) {
    FontGlyph g;
    cairo_text_extents(cr, character.c_str(), &g.ink);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), 0, 0, character.c_str(), -1, &glyphs, &count,
                                         nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
        count == 1)
        g.single = true, g.index = glyphs[0].index;
    cairo_glyph_free(glyphs);
    return g;
}

const FontGlyph& font_glyph(const std::string& character) {
    static CairoAnswers<FontGlyphKey, FontGlyph> known(1 << 14);
    return known({font_in_force(), device_scale(), character}, [&] { return font_glyph_of_cairo(character); });
}

// A character's ink's extents in the font set on `cr` at one device pixel a
// logical pixel, the scale the record of where texts stand is kept at
// (text_ink.cpp). The extents at the window's scale, hinted on its pixels,
// differ from these by a fraction of a pixel, and a glyph placed by its ink
// lands on another logical pixel: a dot of an arc beside it, or a label
// placed clear of it, would decide otherwise at each window size, and a
// window resized would keep what it decided at its old size.
const cairo_text_extents_t& ink_at_one_pixel(const std::string& character) {
    static constexpr DeviceScale one{1, 0, 0, 1};
    if (device_scale() == one) return font_glyph(character).ink;
    static CairoAnswers<FontGlyphKey, cairo_text_extents_t> known(1 << 14);
    return known({font_in_force(), one, character}, [&] {
        static cairo_surface_t* const blank = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
        cairo_t* c = cairo_create(blank);
        set_drawing_options(c);
        cairo_matrix_t font;
        cairo_get_font_matrix(cr, &font);
        cairo_set_font_face(c, cairo_get_font_face(cr));
        cairo_set_font_matrix(c, &font);
        cairo_text_extents_t ink{};
        cairo_text_extents(c, character.c_str(), &ink);
        cairo_destroy(c);
        return ink;
    });
}

void draw_text(float x, float y, const Text& text, float h, float v, float colour, const GlyphInk* shape,
               Loc loc) {
    RT_EVENT_CHECK();
    require_finite({x, y, h, v}, loc);
    int c = colour_index(colour, loc);
    if (!drawing()) {
        // A measuring pass lays the glyphs out only where a preview notes their ink.
        if (noting_text_ink()) {
            ensure_surface();
            lay_out_glyphs(x, y, text, h, v, c, shape, false);
        }
        return;
    }
    ensure_surface();
    if (tracing())
        trace_line("text" + fields({x, y, colour, h, v}) + "\t" + to_utf8(draw.font_name) + "\t" +
                   trace_number(draw.font_size) + "\t" + (draw.bold ? "1" : "0") + "\t" +
                   (draw.italic ? "1" : "0") + "\t" + to_utf8(text));
    KeptForRedraw keep([&] {
        if (!shape) return KeptCall{{4, x, y, h, v}, text, [=] { RT_TEXT(x, y, text, h, v, colour); }};
        // A sign drawn as a shape of its own is drawn again as that shape.
        const GlyphInk ink = *shape;
        return KeptCall{{5, x, y, h, v, ink.em, ink.centre_x ? 1.f : 0.f, ink.centre_x.value_or(0),
                         ink.centre_y ? 1.f : 0.f, ink.centre_y.value_or(0), ink.dot, ink.cross},
                        text,
                        [=] { RT_TEXT(x, y, text, h, v, colour, ink); }};
    });
    lay_out_glyphs(x, y, text, h, v, c, shape, true);
}

// The glyphs of a text cell by cell from (x, y), in colour c; each glyph's
// ink is noted, and drawn where `paint` is on.
void lay_out_glyphs(float x, float y, const Text& text, float h, float v, int c, const GlyphInk* shape, bool paint) {
    const OneText one_text;  // a text of its own, unless it is part of one being printed
    double em_x = static_cast<double>(h) * draw.font_size;
    double em_y = static_cast<double>(v) * draw.font_size;
    if (!(em_x > 0 && em_y > 0) || em_x > far_away || em_y > far_away) return;
    const ResolvedFace& resolved = resolve_face(draw.font_name);
    const FontFace& face = font_face(resolved.family, draw.bold, draw.italic);
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, em_x, em_y);
    if (paint) set_colour(c);
    double pen = x;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        unsigned code = lead;
        double cell = em_x / 2;
        if (is_lead_byte(lead) && i + 1 < text.size()) {
            code = (code << 8) | static_cast<unsigned char>(text[i + 1]);
            cell = em_x;
            i += 2;
        } else {
            i += 1;
        }
        const std::string* glyph = &char_utf8(code);
        static const std::string script_l = "\xE2\x84\x93";  // ℓ
        if (resolved.script_l && code == 'l') glyph = &script_l;
        // A character the face lacks (kana in a Latin face) comes from the
        // gothic face, in the same cell.
        const FontFace* used = &face;
        if (!face.has(*glyph)) used = &font_face(gothic_family, draw.bold, draw.italic);
        const bool on_line = resolved.letters_on_line && used == &face;
        double baseline = y + em_y * (on_line ? serif_baseline_share : used->ascent_share);
        if (!glyph->empty() && pen > -far_away && pen < far_away && std::fabs(baseline) < far_away) {
            // Otherwise the face's whole height, ascent and descent, fills
            // the cell, so a face with tall extents keeps its glyphs inside it.
            cairo_matrix_t fitted = matrix;
            if (on_line)
                cairo_matrix_init_scale(&fitted, em_y * serif_em_share, em_y * serif_em_share);
            else
                cairo_matrix_scale(&fitted, used->em_per_cell, used->em_per_cell);
            cairo_set_font_face(cr, used->face);
            cairo_set_font_matrix(cr, &fitted);
            if (shape && draw_shape(*shape, pen + cell / 2, baseline, c, paint)) {
                pen += cell;
                continue;
            }
            if (shape && shape->em > 0) {
                cairo_matrix_init_scale(&fitted, shape->em, shape->em);
                cairo_set_font_matrix(cr, &fitted);
            }
            // The glyph's ink, which bold, slanted and overhanging glyphs
            // take a little out of their cell, with a pixel and more to spare
            // for the hinting of its outline.
            const FontGlyph& found = font_glyph(*glyph);
            const cairo_text_extents_t ink = found.ink;
            double at = pen;
            const double cell_baseline = baseline;
            if (shape) place_ink(ink, *shape, at, baseline, scale_x, scale_y);
            // The glyph's ink is noted where the page at one device pixel a
            // logical pixel has it, whatever the surface's scale.
            const cairo_text_extents_t seen = noting_text_ink() ? ink_at_one_pixel(*glyph) : ink;
            if (seen.width > 0 && seen.height > 0 && noting_text_ink()) {
                double pen_at = pen, line_at = cell_baseline;
                if (shape) place_ink(seen, *shape, pen_at, line_at, 1, 1);
                // The glyph's ink is painted alone, where a mark comes near
                // it, as the page paints it; glyphs of one key share it.
                cairo_matrix_t font_matrix;
                cairo_get_font_matrix(cr, &font_matrix);
                cairo_font_face_t* font = used->face;
                const FontInForce in_force = font_in_force();
                const std::string& shown = *glyph;
                GlyphPainter painter = [=](cairo_t* mask) {
                    cairo_set_font_face(mask, font);
                    cairo_set_font_matrix(mask, &font_matrix);
                    move_to_glyph_origin(mask, pen_at, line_at);
                    cairo_show_text(mask, shown.c_str());
                };
                const double whole_x = std::floor(pen_at), whole_y = std::floor(line_at);
                const double left = pen_at + seen.x_bearing, top = line_at + seen.y_bearing;
                note_text_ink(left, top, left + seen.width, top + seen.height, c, std::move(painter),
                              GlyphKey{in_force, shown, pen_at - whole_x, line_at - whole_y},
                              static_cast<int>(whole_x), static_cast<int>(whole_y));
            }
            if (!paint) {
                pen += cell;
                continue;
            }
            move_to_glyph_origin(cr, at, baseline);
            if (found.single) {
                cairo_glyph_t shown{found.index, 0, 0};
                cairo_get_current_point(cr, &shown.x, &shown.y);
                // The glyph's device pixels as Cairo paints it, set straight
                // into the surface once Cairo has shown what it writes in
                // this colour.
                const DeviceGlyph& pixels = device_glyph(found.index, ink);
                double dx = shown.x, dy = shown.y;
                cairo_user_to_device(cr, &dx, &dy);
                const int origin_x = static_cast<int>(std::lround(dx)), origin_y = static_cast<int>(std::lround(dy));
                if (!glyph_pixels_set || !glyph_pixel_known[c] ||
                    !set_runs(pixels.runs, glyph_pixel_of[c], origin_x, origin_y)) {
                    cairo_show_glyphs(cr, &shown, 1);
                    if (!pixels.runs.empty())
                        learn_glyph_pixel(origin_x + pixels.runs[0].x0, origin_y + pixels.runs[0].y, c);
                }
            } else {
                cairo_show_text(cr, glyph->c_str());
            }
            cairo_new_path(cr);
            const double spare = 1 + em_y / 32;
            if (ink.width > 0 && ink.height > 0)
                mark_changed(at + ink.x_bearing - spare, baseline + ink.y_bearing - spare,
                             at + ink.x_bearing + ink.width + spare, baseline + ink.y_bearing + ink.height + spare);
        }
        pen += cell;
    }
}

}  // namespace

void platform_detail::draw_glyphs_through_cairo(bool always) { glyph_pixels_set = !always; }

void RT_TEXT(float x, float y, const Text& text, float h, float v, float colour, Loc loc) {
    draw_text(x, y, text, h, v, colour, nullptr, loc);
}

void RT_TEXT(float x, float y, const Text& text, float h, float v, float colour, const GlyphInk& ink, Loc loc) {
    draw_text(x, y, text, h, v, colour, &ink, loc);
}

void RT_SET_FONT_NAME(const Text& face) {
    RT_EVENT_CHECK();
    draw.font_name = face;
}

void RT_SET_FONT_SIZE(float size, Loc loc) {
    RT_EVENT_CHECK();
    if (!std::isfinite(size)) raise_error(error_overflow, loc);
    draw.font_size = size;
}

void RT_SET_FONT_BOLD(bool on) {
    RT_EVENT_CHECK();
    draw.bold = on;
}

void RT_SET_FONT_ITALIC(bool on) {
    RT_EVENT_CHECK();
    draw.italic = on;
}

Text RT_GET_FONT_NAME() {
    RT_EVENT_CHECK();
    return draw.font_name;
}

float RT_GET_FONT_SIZE() {
    RT_EVENT_CHECK();
    return draw.font_size;
}

bool RT_GET_FONT_BOLD() {
    RT_EVENT_CHECK();
    return draw.bold;
}

bool RT_GET_FONT_ITALIC() {
    RT_EVENT_CHECK();
    return draw.italic;
}

void RT_BEGIN_MEASURE() {
    RT_EVENT_CHECK();
    ++draw.measuring;
}

void RT_END_MEASURE() {
    RT_EVENT_CHECK();
    if (draw.measuring > 0) --draw.measuring;
}

}  // namespace lesson

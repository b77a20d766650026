// The drawing surface itself: its Cairo surface and context, created at a
// size and destroyed, its pixels for the window and the PNG, the checks every
// drawing call makes first, the boxes set to one colour (the erasing boxes
// and the cleared page), and RT_CLEAR and the window's set-up calls.
//
// The other drawing files: strokes.cpp (lines, circles, polylines),
// text_drawing.cpp and fonts.cpp (texts and their faces), drawn_places.cpp
// (where the surface was drawn on), kept_page.cpp (the page drawn again after
// a resize), trace.cpp (the trace).
//
// Shapes and glyphs are rasterised without anti-aliasing, so that drawing the
// same thing again in the background colour erases it without a ghost. A
// logical point (x, y) is the pixel whose top-left corner is (x, y): strokes
// run through pixel centres and a filled box covers both corner pixels.
#include <cairo.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "backend.h"
#include "drawn_places.h"
#include "kept_page.h"
#include "palette.h"
#include "surface_state.h"
#include "text_ink.h"

namespace lesson {

namespace platform_detail {

cairo_surface_t* surface = nullptr;
cairo_t* cr = nullptr;
double scale_x = 1, scale_y = 1;
int width_px = logical_width, height_px = logical_height;

namespace {

int generation = 0;

}  // namespace

DrawState draw;

void set_colour(int c) {
    unsigned rgb = palette_rgb[c];
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                         (rgb & 0xFF) / 255.0);
}

// Makes sure there is a surface and a context that draws: Cairo stops
// drawing for good once one of its operations failed, so such a context is
// replaced rather than leaving the rest of the lesson blank.
void ensure_surface() {
    if (!surface) create_surface(logical_width, logical_height);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) open_context();
}

void require_finite(std::initializer_list<float> values, Loc loc) {
    for (float v : values)
        if (!std::isfinite(v)) raise_error(error_overflow, loc);
}

int colour_index(float colour, Loc loc) {
    if (!std::isfinite(colour)) raise_error(error_overflow, loc);
    float c = std::nearbyint(colour);
    if (c < 0 || c > 15) raise_error(error_illegal_call, loc);
    return static_cast<int>(c);
}

namespace {

// The middle pixel of a small surface of its own on which `draw` drew in
// palette colour c: a pixel value exactly as Cairo writes it.
std::uint32_t pixel_drawn(int c, void (*draw)()) {
    cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 5, 5);
    cairo_t* page_context = cr;
    cr = cairo_create(small);
    set_colour(c);
    draw();
    cairo_destroy(cr);
    cr = page_context;
    cairo_surface_flush(small);
    const unsigned char* data = cairo_image_surface_get_data(small);
    const int stride = cairo_image_surface_get_stride(small);
    const std::uint32_t pixel = data ? *reinterpret_cast<const std::uint32_t*>(data + 2 * stride + 2 * 4) : 0;
    cairo_surface_destroy(small);
    return pixel;
}

}  // namespace

namespace {

// The value a pixel of the surface holds in each palette colour where
// `draw` drew it, learnt once for each colour.
std::uint32_t pixel_learnt(std::uint32_t (&pixels)[16], bool (&known)[16], int c, void (*draw)()) {
    if (!known[c]) pixels[c] = pixel_drawn(c, draw), known[c] = true;
    return pixels[c];
}

}  // namespace

// The value a pixel of the surface holds in palette colour c where it is
// set to that colour (the boxes that erase, the cleared page).
std::uint32_t palette_pixel(int c) {
    static std::uint32_t pixels[16];
    static bool known[16];
    return pixel_learnt(pixels, known, c, [] {
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
    });
}

// The value a pixel of the surface holds in palette colour c where Cairo
// fills a curved shape over it: as a set pixel, but with the unused top
// byte that Cairo's scan converter leaves set.
std::uint32_t shape_pixel(int c) {
    static std::uint32_t pixels[16];
    static bool known[16];
    return pixel_learnt(pixels, known, c, [] {
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_arc(cr, 2.5, 2.5, 2, 0, 2 * M_PI);
        cairo_fill(cr);
    });
}

// The same where Cairo strokes a line over it.
std::uint32_t stroke_pixel(int c) {
    static std::uint32_t pixels[16];
    static bool known[16];
    return pixel_learnt(pixels, known, c, [] {
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, 0, 2.5);
        cairo_line_to(cr, 5, 2.5);
        cairo_stroke(cr);
    });
}

namespace {

// Sets the device pixels `area` (inside the surface) to `pixel`: a row, then
// copies of it.
void set_pixels(const ChangedArea& area, std::uint32_t pixel) {
    unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data || area.empty()) return;
    const int stride = cairo_image_surface_get_stride(surface);
    const std::size_t row_bytes = static_cast<std::size_t>(area.x1 - area.x0) * 4;
    unsigned char* first = data + static_cast<std::size_t>(area.y0) * stride + static_cast<std::size_t>(area.x0) * 4;
    std::fill_n(reinterpret_cast<std::uint32_t*>(first), area.x1 - area.x0, pixel);
    for (int y = area.y0 + 1; y < area.y1; ++y)
        std::memcpy(first + static_cast<std::size_t>(y - area.y0) * stride, first, row_bytes);
}

// False: a box erased in the page's colour sets every pixel inside it (to
// compare the two).
bool erase_by_tiles = true;

// Sets the device pixels `area` to one colour: the boxes that erase parts of
// a page, and the clearing of the whole page. Setting the pixels directly is
// several times quicker than Cairo's general fill, and in the page's own
// colour only what was drawn on it needs setting, which the window's
// large surface feels at every new page. The window is told which
// of its pixels can have changed, so that it need not copy or filter the inside.
void fill_flat(const ChangedArea& area, std::uint32_t pixel) {
    if (area.empty()) return;
    cairo_surface_flush(surface);
    AreaList parts{32};
    if (pixel == base_pixel) {
        // Only the drawn tiles inside the box need setting: the rest hold
        // the page's colour already.
        auto erase = [&parts](const ChangedArea& part) {
            set_pixels(part, base_pixel);
            if (showing_changes) parts.add(part);
        };
        if (erase_by_tiles)
            drawn_tiles.each_part(area, erase);
        else
            erase(area);
        drawn_tiles.remove_inside(area);
    } else {
        set_pixels(area, pixel);
        if (showing_changes) parts.add(area);
        drawn_tiles.add(area);
    }
    cairo_surface_mark_dirty_rectangle(surface, area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
    if (showing_changes) {
        // What was drawn inside it and not yet shown is gone; a flat area
        // inside it hands on the pixels it was to set.
        changed.remove_inside(area);
        std::erase_if(flats, [&](const FlatArea& f) {
            if (!inside(f.area, area)) return false;
            for (const ChangedArea& part : f.parts) parts.add(part);
            return true;
        });
        if (flats.size() >= 16) {
            changed.add(flats.front().area);
            flats.erase(flats.begin());
        }
        if (!parts.areas.empty()) flats.push_back({area, pixel, std::move(parts.areas)});
    }
    const ChangedArea page{0, 0, width_px, height_px};
    if (inside(page, area)) {
        drawn_tiles.reset(width_px, height_px);
        base_pixel = pixel;
        // Nothing drawn before shows any more.
        if (!redrawing) {
            page_calls.clear();
            page_complete = true;
        }
    }
    // Its edges are filtered with what lies around them.
    const ChangedArea& a = area;
    for (const ChangedArea& edge : {ChangedArea{a.x0 - 1, a.y0 - 1, a.x1 + 1, a.y0 + 1},
                                    ChangedArea{a.x0 - 1, a.y1 - 1, a.x1 + 1, a.y1 + 1},
                                    ChangedArea{a.x0 - 1, a.y0 - 1, a.x0 + 1, a.y1 + 1},
                                    ChangedArea{a.x1 - 1, a.y0 - 1, a.x1 + 1, a.y1 + 1}}) {
        ChangedArea cut = intersection(edge, page);
        if (!cut.empty() && showing_changes) changed.add(cut);
    }
}

void fill_background() {
    const ChangedArea page{0, 0, width_px, height_px};
    fill_flat(page, palette_pixel(15));
}

}  // namespace

void erase_whole_boxes(bool always) { erase_by_tiles = !always; }

// A filled box whose corners are whole logical pixels covers exactly the
// device pixels between them: those are set directly. False for a box
// between fractions of a pixel, which Cairo fills.
bool fill_whole_box(double left, double top, double right, double bottom, int colour) {
    for (double v : {left, top, right, bottom})
        if (v != std::floor(v)) return false;
    // A device pixel belongs to the box when its centre does, as when Cairo
    // fills it without smoothing; at a whole scale these are the corners
    // times the scale.
    auto device = [](double v, double per, int size) {
        return static_cast<int>(std::clamp<double>(std::ceil(v * per - 0.5), 0, size));
    };
    ChangedArea area{device(left, scale_x, width_px), device(top, scale_y, height_px),
                     device(right + 1, scale_x, width_px), device(bottom + 1, scale_y, height_px)};
    fill_flat(area, palette_pixel(colour));
    return true;
}

void set_drawing_options(cairo_t* c) {
    cairo_set_antialias(c, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(c, options);
    cairo_font_options_destroy(options);
}

// A fresh drawing context on the surface with our settings.
void open_context() {
    if (cr) cairo_destroy(cr);
    cr = cairo_create(surface);
    cairo_scale(cr, scale_x, scale_y);
    set_drawing_options(cr);
}

namespace {

// The surface's pixels in memory of their own, asked for in large pages: the
// window's surface is 7 to 30 MB, and touching it a small page at a time
// costs the window's start-up thousands of page faults.
cairo_surface_t* surface_in_large_pages(int width, int height) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width);
    constexpr std::size_t large_page = 2 << 20;
    const std::size_t bytes = (static_cast<std::size_t>(stride) * static_cast<std::size_t>(height) + large_page - 1) /
                              large_page * large_page;
    void* memory = std::aligned_alloc(large_page, bytes);
    if (!memory) return cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    madvise(memory, bytes, MADV_HUGEPAGE);
    cairo_surface_t* made = cairo_image_surface_create_for_data(static_cast<unsigned char*>(memory),
                                                                CAIRO_FORMAT_RGB24, width, height, stride);
    static cairo_user_data_key_t owner;
    if (cairo_surface_status(made) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(made, &owner, memory, std::free) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(made);
        std::free(memory);
        return cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    }
    return made;
}

// Sets every pixel of a fresh surface. Its memory is new to the process, and
// taking it costs far more than setting it (the kernel clears every page
// first): a large surface (30 MB for the window of a common screen) is taken
// by four threads at once.
void set_fresh_pixels(std::uint32_t pixel) {
    unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data) return;
    const int stride = cairo_image_surface_get_stride(surface);
    const int width = width_px, height = height_px;
    auto set_rows = [=](int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            std::fill_n(reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride), width, pixel);
    };
    const int parts = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height) > (8u << 20) ? 4 : 1;
    std::vector<std::jthread> helpers;
    for (int i = 1; i < parts; ++i) helpers.emplace_back(set_rows, height * i / parts, height * (i + 1) / parts);
    set_rows(0, height / parts);
}

}  // namespace

void create_surface(int width, int height) {
    destroy_surface();
    width_px = std::max(1, width);
    height_px = std::max(1, height);
    scale_x = static_cast<double>(width_px) / logical_width;
    scale_y = static_cast<double>(height_px) / logical_height;
    ++generation;
    surface = surface_in_large_pages(width_px, height_px);
    open_context();
    // A new surface is a cleared page; the window has yet to show any of it.
    changed.areas.clear();
    flats.clear();
    drawn_tiles.reset(width_px, height_px);
    base_pixel = palette_pixel(15);
    set_fresh_pixels(base_pixel);
    cairo_surface_mark_dirty(surface);
    fill_background();
}

void destroy_surface() {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
    cr = nullptr;
    surface = nullptr;
}

const unsigned char* surface_pixels() {
    ensure_surface();
    cairo_surface_flush(surface);
    return cairo_image_surface_get_data(surface);
}

int surface_stride() {
    ensure_surface();
    return cairo_image_surface_get_stride(surface);
}

int surface_scale() { return static_cast<int>(std::lround(scale_x)); }
int surface_width() { return width_px; }
int surface_height() { return height_px; }
int surface_generation() { return generation; }

bool write_surface_png(std::FILE* out) {
    if (!out) return false;
    ensure_surface();
    cairo_surface_flush(surface);
    const auto write = [](void* closure, const unsigned char* data, unsigned int length) {
        return std::fwrite(data, 1, length, static_cast<std::FILE*>(closure)) == length ? CAIRO_STATUS_SUCCESS
                                                                                      : CAIRO_STATUS_WRITE_ERROR;
    };
    bool written = cairo_surface_write_to_png_stream(surface, write, out) == CAIRO_STATUS_SUCCESS;
    if (std::ferror(out)) written = false;
    if (std::fclose(out) != 0) written = false;
    return written;
}

void reset_draw_state() {
    draw = DrawState{};
    draw.font_name = "ｺﾞｼｯｸ"_sj;
    // A window shows what changes (the headless runner says otherwise).
    showing_changes = true;
    // A new run starts on an empty page, with no halos.
    forget_all_text_ink();
    forget_all_halos();
    end_text_ink_preview();
}

}  // namespace platform_detail

using namespace platform_detail;

// ---------------------------------------------------------------- window set-up, and clearing the page

void RT_SET_PIXEL_UNITS() { RT_EVENT_CHECK(); }

void RT_MAXIMIZE_WINDOW() {
    RT_EVENT_CHECK();
    backend().maximize();
}

void RT_SET_WINDOW_TITLE(const Text& title) {
    RT_EVENT_CHECK();
    backend().set_title(to_utf8(title));
}

void RT_CLEAR() {
    RT_EVENT_CHECK();
    if (!drawing()) return;
    ensure_surface();
    if (tracing()) trace_line("clear");
    KeptForRedraw keep([] { return KeptCall{{0}, {}, [] { RT_CLEAR(); }}; });
    if (!redrawing) forget_all_text_ink();
    forget_all_halos();
    fill_background();
}

}  // namespace lesson

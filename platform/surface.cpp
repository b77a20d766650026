// The drawing surface: palette, pen, lines, boxes, circles, polylines, texts
// and fonts, and the trace of what was drawn.
//
// Shapes and glyphs are rasterised without anti-aliasing, so that drawing the
// same thing again in the background colour erases it without a ghost. A
// logical point (x, y) is the pixel whose top-left corner is (x, y): strokes
// run through pixel centres and a filled box covers both corner pixels.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "backend.h"
#include "palette.h"
#include "small_discs.h"

namespace lesson {

namespace platform_detail {

void open_context();

namespace {

// Coordinates are clamped to this range before they reach Cairo, whose
// fixed-point numbers would overflow far outside the surface.
constexpr double far_away = 100000;

cairo_surface_t* surface = nullptr;
cairo_t* cr = nullptr;
// Device pixels per logical pixel across and down, and the surface's size
// in device pixels. The window draws at the scale of its own pixels, which
// need not be a whole number.
double scale_x = 1, scale_y = 1;
int width_px = logical_width, height_px = logical_height;
int generation = 0;

std::FILE* trace_file = nullptr;
bool trace_close_at_end = false;
std::function<void(const std::string&)> trace_sink;

struct DrawState {
    float line_width = 1;
    Text font_name;
    float font_size = 16;
    bool bold = false;
    bool italic = false;
    int measuring = 0;
    bool operator==(const DrawState&) const = default;
};
DrawState draw;

// What the page drew since it was last covered whole, kept by the window so
// that a new window size can take a new surface at once and draw the page
// on it again. Each call is kept with the pen and font it drew with. Past
// `most_kept` calls (a figure moved for a very long time) the page is no
// longer kept; a new size then scales the old pixels until the next page.
struct KeptCall {
    std::vector<float> shape;  // the call's kind and numbers, all but its colours
    Text text;                 // what RT_TEXT wrote
    std::function<void()> call;
    DrawState state = {};  // the pen and font it drew with
};
constexpr std::size_t most_kept = 50000;
std::vector<KeptCall> page_calls;
bool keeping_page = false;
bool page_complete = true;
// The kept calls are drawing again: no trace, nothing kept twice.
bool redrawing = false;

void keep_call(KeptCall kept) {
    if (!keeping_page || redrawing || !page_complete) return;
    kept.state = draw;
    // The same shapes as the last call, in any colours, set exactly the
    // pixels it set (nothing is smoothed): the last call no longer shows. A
    // blinking cursor, drawn on every pass of a key loop, keeps one call.
    if (!page_calls.empty()) {
        const KeptCall& last = page_calls.back();
        if (last.shape == kept.shape && last.text == kept.text && last.state == kept.state) page_calls.pop_back();
    }
    if (page_calls.size() >= most_kept) {
        page_complete = false;
        std::vector<KeptCall>().swap(page_calls);
        return;
    }
    page_calls.push_back(std::move(kept));
}

// Kept once the drawing call has drawn, so that a call which covers the
// whole page starts the page's list. `make` gives the KeptCall; it is asked
// only when the page is kept, so the headless runner copies nothing.
template <class Make>
class KeptForRedraw {
public:
    explicit KeptForRedraw(Make make) : make_(make) {}
    KeptForRedraw(const KeptForRedraw&) = delete;
    KeptForRedraw& operator=(const KeptForRedraw&) = delete;
    ~KeptForRedraw() {
        if (keeping_page && !redrawing) keep_call(make_());
    }

private:
    Make make_;
};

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

double clamp_far(double v) { return std::clamp(v, -far_away, far_away); }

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

bool drawing() { return draw.measuring == 0; }

bool inside(const ChangedArea& a, const ChangedArea& outer) {
    return a.x0 >= outer.x0 && a.y0 >= outer.y0 && a.x1 <= outer.x1 && a.y1 <= outer.y1;
}

// Rectangles of device pixels. Rectangles that overlap, or whose join costs
// little more than both, become one; past `most` the new one joins the
// rectangle it grows least.
class AreaList {
public:
    explicit AreaList(std::size_t most) : most_(most) {}

    void add(ChangedArea area) {
        // Inside the rectangle added last (the dots of a dotted arc, one
        // after another): joining would only move that rectangle to the end,
        // where it is.
        if (!areas.empty() && inside(area, areas.back())) return;
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t i = 0; i < areas.size(); ++i) {
                ChangedArea both = joined(areas[i], area);
                if (area_of(both) <= area_of(areas[i]) + area_of(area) + join_allowance) {
                    area = both;
                    areas.erase(areas.begin() + static_cast<long>(i));
                    grew = true;  // the larger rectangle may now reach others
                    break;
                }
            }
            if (!grew && areas.size() >= most_) {
                std::size_t best = 0;
                long least = -1;
                for (std::size_t i = 0; i < areas.size(); ++i) {
                    long growth = area_of(joined(areas[i], area)) - area_of(areas[i]);
                    if (least < 0 || growth < least) {
                        least = growth;
                        best = i;
                    }
                }
                area = joined(areas[best], area);
                areas.erase(areas.begin() + static_cast<long>(best));
                grew = true;
            }
        }
        areas.push_back(area);
    }

    // Forgets the rectangles that lie inside `outer`.
    void remove_inside(const ChangedArea& outer) {
        std::erase_if(areas, [&](const ChangedArea& a) { return inside(a, outer); });
    }

    std::vector<ChangedArea> areas;

private:
    static constexpr long join_allowance = 64 * 64;  // device pixels a join may add for free
    static long area_of(const ChangedArea& a) { return static_cast<long>(a.x1 - a.x0) * (a.y1 - a.y0); }
    static ChangedArea joined(const ChangedArea& a, const ChangedArea& b) {
        return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
    }
    std::size_t most_;
};

ChangedArea intersection(const ChangedArea& a, const ChangedArea& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The parts of the surface drawn since the window last showed them. Each
// drawing call adds the rectangle it touched, so that a step which writes in
// one corner and erases in another makes the window filter and send those
// two places, not everything between them.
AreaList changed{256};
// Boxes set to one colour since the window last showed the surface, in order.
std::vector<FlatArea> flats;
// Outside these rectangles the surface is `base_pixel`, the colour it was
// last cleared to: a new page need only erase what the last one drew.
AreaList drawn{256};
std::uint32_t base_pixel = 0;

void mark_changed(double x0, double y0, double x1, double y1) {
    int a = static_cast<int>(std::floor(std::max(0.0, x0) * scale_x)) - 1;
    int b = static_cast<int>(std::floor(std::max(0.0, y0) * scale_y)) - 1;
    int c = static_cast<int>(std::ceil(std::min<double>(logical_width, x1) * scale_x)) + 1;
    int d = static_cast<int>(std::ceil(std::min<double>(logical_height, y1) * scale_y)) + 1;
    a = std::max(a, 0);
    b = std::max(b, 0);
    c = std::min(c, width_px);
    d = std::min(d, height_px);
    if (c <= a || d <= b) return;
    changed.add({a, b, c, d});
    drawn.add({a, b, c, d});
}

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

// The value a pixel of the surface holds in palette colour c where it is
// set to that colour (the boxes that erase, the cleared page).
std::uint32_t palette_pixel(int c) {
    static std::uint32_t pixels[16];
    static bool known[16];
    if (!known[c]) {
        pixels[c] = pixel_drawn(c, [] {
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_paint(cr);
        });
        known[c] = true;
    }
    return pixels[c];
}

// The value a pixel of the surface holds in palette colour c where Cairo
// fills a curved shape over it: as a set pixel, but with the unused top
// byte that Cairo's scan converter leaves set.
std::uint32_t shape_pixel(int c) {
    static std::uint32_t pixels[16];
    static bool known[16];
    if (!known[c]) {
        pixels[c] = pixel_drawn(c, [] {
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
            cairo_arc(cr, 2.5, 2.5, 2, 0, 2 * M_PI);
            cairo_fill(cr);
        });
        known[c] = true;
    }
    return pixels[c];
}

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
        for (const ChangedArea& d : drawn.areas) {
            ChangedArea part = intersection(d, area);
            if (part.empty()) continue;
            set_pixels(part, pixel);
            parts.add(part);
        }
        drawn.remove_inside(area);
    } else {
        set_pixels(area, pixel);
        parts.add(area);
        drawn.add(area);
    }
    cairo_surface_mark_dirty_rectangle(surface, area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
    // What was drawn inside it and not yet shown is gone; a flat area inside
    // it hands on the pixels it was to set.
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
    const ChangedArea page{0, 0, width_px, height_px};
    if (inside(page, area)) {
        drawn.areas.clear();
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
        if (!cut.empty()) changed.add(cut);
    }
}

void fill_background() {
    const ChangedArea page{0, 0, width_px, height_px};
    fill_flat(page, palette_pixel(15));
}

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

void stroke_in(int colour) {
    set_colour(colour);
    const double width = std::clamp<double>(draw.line_width, 1, 1000);
    cairo_set_line_width(cr, width);
    mark_stroke(width / 2);
    cairo_stroke(cr);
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

// ---------------------------------------------------------------- fonts

struct FontFace {
    cairo_font_face_t* face = nullptr;
    double ascent_share = 0.88;  // ascent / (ascent + descent)
    double em_per_cell = 1.0;    // em / (ascent + descent): a tall face is shrunk to fit its cell
    FcCharSet* characters = nullptr;  // what the face has glyphs for (nullptr: unknown)
    bool has(const std::string& utf8) const {
        if (!characters || utf8.empty()) return true;
        FcChar32 c = 0;
        FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(utf8.data()), &c, static_cast<int>(utf8.size()));
        return FcCharSetHasChar(characters, c);
    }
};

struct ResolvedFace {
    std::string family;
    bool script_l = false;  // "l" is drawn as the script letter ℓ
    // The letters keep their own shape and stand on the line below the
    // cell rather than filling it (the serif of formula letters).
    bool letters_on_line = false;
};

// Formula letters in the serif face (the italic a, x and c) get a cell set
// high above the gothic text they stand in, 56 pixels tall from 22 above the
// line's top in lesson text, 40 from 16 above it in a fraction. Filling that
// cell would stretch a letter to the cell's width and lift it far off the
// line. So a serif letter keeps its own proportions, with an em of
// `serif_em_share` of the cell's height (a lower-case letter about three
// fifths as tall as the digits beside it, and narrow enough to leave a prime
// after it clear), and stands on a baseline `serif_baseline_share` of the
// cell's height below the cell's top: the line on which the gothic digits
// beside it stand, in lesson text and in fractions alike.
constexpr double serif_baseline_share = 13.0 / 12.0;
constexpr double serif_em_share = 0.84;

const std::string gothic_family = "IPAGothic";
const std::string serif_family = "Liberation Serif";

ResolvedFace resolve_face(const Text& name) {
    std::string utf8 = to_utf8(name);
    std::string lower;
    for (char c : utf8) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "times new roman") return {serif_family, false, true};
    if (lower == "mt extra") return {serif_family, true, false};
    // "ｺﾞｼｯｸ", "ゴシック" and every face we do not know: the Japanese gothic.
    return {gothic_family, false};
}

// The installed font of that file as the font cache describes it, before
// any configuration made it look bold or slanted.
const FcPattern* installed_font(const FcChar8* file, int index) {
    FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* f = nullptr;
        int k = 0;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &f) != FcResultMatch) continue;
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &k);
        if (k == index && std::strcmp(reinterpret_cast<const char*>(f), reinterpret_cast<const char*>(file)) == 0)
            return fonts->fonts[i];
    }
    return nullptr;
}

FontFace make_face(const std::string& family, bool bold, bool italic) {
    FontFace result;
    FcPattern* want = FcPatternCreate();
    FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(want, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(want, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult fc_result;
    FcPattern* found = FcFontMatch(nullptr, want, &fc_result);
    FcPatternDestroy(want);

    // Only the file goes to Cairo, opened as a face of its own so that the
    // system's hinting and emboldening settings cannot change our glyphs and
    // the bold and slanted variants of one file stay apart. Whether the file
    // itself is bold or italic is read from the installed font's description.
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcChar8* file = nullptr;
    int index = 0;
    FT_Face ft_face = nullptr;
    if (found && FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(found, FC_INDEX, 0, &index);
        if (const FcPattern* own = installed_font(file, index)) {
            FcPatternGetInteger(own, FC_WEIGHT, 0, &weight);
            FcPatternGetInteger(own, FC_SLANT, 0, &slant);
            FcCharSet* chars = nullptr;
            if (FcPatternGetCharSet(own, FC_CHARSET, 0, &chars) == FcResultMatch)
                result.characters = FcCharSetCopy(chars);
        }
        static FT_Library library = nullptr;
        if (!library) FT_Init_FreeType(&library);
        if (library && FT_New_Face(library, reinterpret_cast<const char*>(file), index, &ft_face) != 0)
            ft_face = nullptr;
    }
    if (found) FcPatternDestroy(found);
    if (ft_face) {
        // The face lives as long as the program: faces are cached.
        result.face = cairo_ft_font_face_create_for_ft_face(ft_face, FT_LOAD_NO_BITMAP);
    } else {
        FcPattern* by_name = FcPatternCreate();
        FcPatternAddString(by_name, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        result.face = cairo_ft_font_face_create_for_pattern(by_name);
        FcPatternDestroy(by_name);
    }

    unsigned synthesize = 0;
    if (bold && weight < FC_WEIGHT_DEMIBOLD) synthesize |= CAIRO_FT_SYNTHESIZE_BOLD;
    if (italic && slant == FC_SLANT_ROMAN) synthesize |= CAIRO_FT_SYNTHESIZE_OBLIQUE;
    if (synthesize) cairo_ft_font_face_set_synthesize(result.face, synthesize);

    // The share of the cell above the baseline, read at a large size so that
    // no rounding of the metrics enters.
    cairo_matrix_t size, identity;
    cairo_matrix_init_scale(&size, 1000, 1000);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_scaled_font_t* scaled = cairo_scaled_font_create(result.face, &size, &identity, options);
    cairo_font_extents_t extents;
    cairo_scaled_font_extents(scaled, &extents);
    if (cairo_scaled_font_status(scaled) == CAIRO_STATUS_SUCCESS && extents.ascent > 0 &&
        extents.ascent + extents.descent > 0) {
        result.ascent_share = extents.ascent / (extents.ascent + extents.descent);
        result.em_per_cell = std::min(1.0, 1000.0 / (extents.ascent + extents.descent));
    }
    cairo_scaled_font_destroy(scaled);
    cairo_font_options_destroy(options);
    return result;
}

const FontFace& font_face(const std::string& family, bool bold, bool italic) {
    static std::map<std::tuple<std::string, bool, bool>, FontFace> faces;
    auto key = std::make_tuple(family, bold, italic);
    auto it = faces.find(key);
    if (it == faces.end()) it = faces.emplace(key, make_face(family, bold, italic)).first;
    return it->second;
}

// The UTF-8 form of one CP932 character, or "" when it has no glyph.
const std::string& char_utf8(unsigned code) {
    static std::unordered_map<unsigned, std::string> cache;
    auto it = cache.find(code);
    if (it != cache.end()) return it->second;
    Text bytes;
    if (code > 0xFF) bytes += static_cast<char>(code >> 8);
    bytes += static_cast<char>(code & 0xFF);
    std::string utf8;
    if (code >= 0x21 && code != 0x7F) {
        utf8 = to_utf8(bytes);
        if (utf8 == "\xEF\xBF\xBD") utf8.clear();  // not a CP932 character
    }
    return cache.emplace(code, utf8).first->second;
}

}  // namespace

void load_first_faces() {
    // The gothic face in both weights (every menu and page) and the serif
    // letters of formulas: reading the font configuration and opening
    // these files is most of what the first page costs before its first
    // glyph.
    font_face(gothic_family, false, false);
    font_face(gothic_family, true, false);
    font_face(serif_family, false, true);
}

// ---------------------------------------------------------------- surface

// A fresh drawing context on the surface with our settings.
void open_context() {
    if (cr) cairo_destroy(cr);
    cr = cairo_create(surface);
    cairo_scale(cr, scale_x, scale_y);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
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
    drawn.areas.clear();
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

void keep_page_drawing(bool on) {
    keeping_page = on;
    page_complete = true;
    page_calls.clear();
}

void resize_surface(int width, int height) {
    if (width == width_px && height == height_px) return;
    // Without the page's calls the old pixels are scaled into the new size.
    cairo_surface_t* old = surface && !page_complete ? cairo_surface_reference(surface) : nullptr;
    const int old_width = width_px, old_height = height_px;
    const DrawState now = draw;
    redrawing = true;
    create_surface(width, height);
    if (old) {
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_scale(cr, static_cast<double>(width_px) / old_width, static_cast<double>(height_px) / old_height);
        cairo_set_source_surface(cr, old, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(old);
        drawn.add({0, 0, width_px, height_px});
    } else {
        for (const KeptCall& kept : page_calls) {
            draw = kept.state;
            kept.call();
        }
    }
    redrawing = false;
    draw = now;
}

bool surface_changed() { return !changed.areas.empty() || !flats.empty(); }

SurfaceChanges take_whole_surface() {
    SurfaceChanges whole;
    const ChangedArea page{0, 0, width_px, height_px};
    whole.flats.push_back({page, base_pixel, {page}});
    whole.areas = drawn.areas;
    changed.areas.clear();
    flats.clear();
    return whole;
}

SurfaceChanges take_surface_changes() {
    SurfaceChanges changes;
    changes.areas.swap(changed.areas);
    changes.flats.swap(flats);
    return changes;
}

bool write_surface_png(const std::string& path) {
    ensure_surface();
    cairo_surface_flush(surface);
    return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void reset_draw_state() {
    draw = DrawState{};
    draw.font_name = "ｺﾞｼｯｸ"_sj;
}

void end_measuring() { draw.measuring = 0; }

// ---------------------------------------------------------------- trace

void open_trace(std::FILE* file, bool close_at_end) {
    close_trace();
    trace_file = file;
    trace_close_at_end = close_at_end;
}

void open_trace_sink(std::function<void(const std::string&)> sink) { trace_sink = std::move(sink); }

void close_trace() {
    trace_sink = nullptr;
    if (!trace_file) return;
    if (trace_close_at_end)
        std::fclose(trace_file);
    else
        std::fflush(trace_file);
    trace_file = nullptr;
}

bool tracing() { return (trace_file != nullptr || trace_sink) && draw.measuring == 0 && !redrawing; }

void trace_line(const std::string& line) {
    if (trace_sink) trace_sink(line);
    if (!trace_file) return;
    std::fputs(line.c_str(), trace_file);
    std::fputc('\n', trace_file);
}

std::string trace_number(double x) {
    if (x == 0) x = 0;  // no "-0"
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%g", x);
    return buffer;
}

}  // namespace platform_detail

using namespace platform_detail;

namespace {

std::string fields(std::initializer_list<double> numbers) {
    std::string out;
    for (double n : numbers) {
        out += '\t';
        out += trace_number(n);
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------- window set-up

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
    fill_background();
}

// ---------------------------------------------------------------- shapes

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
        double ax = x1, ay = y1, bx = x2, by = y2;
        if (!clip_segment(ax, ay, bx, by)) return;
        cairo_move_to(cr, ax + 0.5, ay + 0.5);
        cairo_line_to(cr, bx + 0.5, by + 0.5);
        stroke_in(c);
        return;
    }
    double left = clamp_far(std::min(x1, x2)), right = clamp_far(std::max(x1, x2));
    double top = clamp_far(std::min(y1, y2)), bottom = clamp_far(std::max(y1, y2));
    if (mode == 2 && !fill_whole_box(left, top, right, bottom, f)) {
        cairo_rectangle(cr, left, top, right - left + 1, bottom - top + 1);
        fill_in(f);
    }
    cairo_rectangle(cr, left + 0.5, top + 0.5, right - left, bottom - top);
    stroke_in(c);
}

namespace {

bool small_disc_shortcut = true;

}  // namespace

void platform_detail::fill_small_discs_through_cairo(bool always) { small_disc_shortcut = !always; }

namespace {

// A small solid disc (the dots of a dotted arc) set straight into the
// surface's pixels, the pixels Cairo fills for the path RT_CIRCLE builds:
// a move to `start_x` on the centre's row, then the circle. False when
// Cairo is to fill it.
bool set_small_disc(double x, double y, double radius, double start_x, int colour) {
    if (!small_disc_shortcut || scale_x != scale_y) return false;
    static std::vector<PixelRun> runs;
    if (!small_disc_pixels(x * scale_x, y * scale_y, radius * scale_x, start_x * scale_x, y * scale_y, runs))
        return false;
    unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data) return false;
    cairo_surface_flush(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const std::uint32_t pixel = shape_pixel(colour);
    for (const PixelRun& run : runs) {
        if (run.y < 0 || run.y >= height_px) continue;
        const int x0 = std::max(run.x0, 0), x1 = std::min(run.x1, width_px);
        if (x0 < x1)
            std::fill_n(reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(run.y) * stride) + x0, x1 - x0,
                        pixel);
    }
    if (!runs.empty()) {
        const int top = std::max(runs.front().y, 0), bottom = std::min(runs.back().y + 1, height_px);
        if (top < bottom) cairo_surface_mark_dirty_rectangle(surface, 0, top, width_px, bottom - top);
    }
    // Within the curves' control points, as a fill through Cairo marks it.
    mark_changed(x - radius, y - radius * 4 / 3, x + radius, y + radius * 4 / 3);
    return true;
}

// An arc of the ellipse with radii (rx, ry) from angle a0 to a1 (radians,
// a1 >= a0, clockwise on the screen), continuing the current path.
void ellipse_arc(double cx, double cy, double rx, double ry, double a0, double a1) {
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
        if (rx == ry && set_small_disc(x, y, rx + half_pen, x + rx + half_pen, c)) return;
        cairo_move_to(cr, x + rx + half_pen, y);
        ellipse_arc(x, y, rx + half_pen, ry + half_pen, 0, 2 * M_PI);
        cairo_close_path(cr);
        fill_in(c);
        return;
    }
    if (whole) {
        cairo_move_to(cr, x + rx, y);
        ellipse_arc(x, y, rx, ry, a0, a1);
        cairo_close_path(cr);
    } else if (filled) {
        cairo_move_to(cr, x, y);
        ellipse_arc(x, y, rx, ry, a0, a1);
        cairo_close_path(cr);
    } else {
        cairo_move_to(cr, x + rx * std::cos(a0), y + ry * std::sin(a0));
        ellipse_arc(x, y, rx, ry, a0, a1);
    }
    if (filled) fill_in(f, true);
    stroke_in(c);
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
    draw.line_width = std::max(1.0f, std::nearbyint(width));
}

float RT_GET_LINE_WIDTH() {
    RT_EVENT_CHECK();
    return draw.line_width;
}

// ---------------------------------------------------------------- text

namespace {

// Where a glyph drawn from the font goes when its ink is placed (GlyphInk):
// the pen and baseline that put its ink's centre where asked, on whole device
// pixels, so that the same sign looks the same wherever it stands.
void place_ink(const cairo_text_extents_t& ink, const GlyphInk& shape, double& pen, double& baseline) {
    if (shape.centre_x) pen = std::round((*shape.centre_x - ink.x_bearing - ink.width / 2) * scale_x) / scale_x;
    if (shape.centre_y)
        baseline = std::round((*shape.centre_y - ink.y_bearing - ink.height / 2) * scale_y) / scale_y;
}

// A sign drawn as a shape of its own rather than from the font: a round dot
// or a multiplication sign; false when the glyph comes from the font.
bool draw_shape(const GlyphInk& shape, double cell_centre_x, double baseline) {
    if (shape.dot > 0) {
        const double r = shape.dot / 2;
        const double cx = shape.centre_x.value_or(cell_centre_x);
        const double cy = shape.centre_y.value_or(baseline - r);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_fill(cr);
        mark_changed(cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1);
        return true;
    }
    if (shape.cross > 0 && shape.em > 0) {
        const double half = shape.em / 2;
        const double cx = shape.centre_x.value_or(cell_centre_x);
        const double cy = shape.centre_y.value_or(baseline - half);
        cairo_save(cr);
        cairo_set_line_width(cr, shape.cross);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - half, cy - half);
        cairo_line_to(cr, cx + half, cy + half);
        cairo_move_to(cr, cx + half, cy - half);
        cairo_line_to(cr, cx - half, cy + half);
        cairo_stroke(cr);
        cairo_restore(cr);
        const double reach = half + shape.cross;
        mark_changed(cx - reach, cy - reach, cx + reach, cy + reach);
        return true;
    }
    return false;
}

void draw_text(float x, float y, const Text& text, float h, float v, float colour, const GlyphInk* shape,
               Loc loc) {
    RT_EVENT_CHECK();
    require_finite({x, y, h, v}, loc);
    int c = colour_index(colour, loc);
    if (!drawing()) return;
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
    double em_x = static_cast<double>(h) * draw.font_size;
    double em_y = static_cast<double>(v) * draw.font_size;
    if (!(em_x > 0 && em_y > 0) || em_x > far_away || em_y > far_away) return;
    ResolvedFace resolved = resolve_face(draw.font_name);
    const FontFace& face = font_face(resolved.family, draw.bold, draw.italic);
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, em_x, em_y);
    set_colour(c);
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
            if (shape && draw_shape(*shape, pen + cell / 2, baseline)) {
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
            cairo_text_extents_t ink;
            cairo_text_extents(cr, glyph->c_str(), &ink);
            double at = pen;
            if (shape) place_ink(ink, *shape, at, baseline);
            cairo_move_to(cr, at, baseline);
            cairo_show_text(cr, glyph->c_str());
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

void RT_TRACE_PRINT(const char* kind, float x, float y, float colour, const Text& text) {
    if (!tracing()) return;
    trace_line(std::string(kind) + fields({x, y, colour}) + "\t" + to_utf8(text));
}

}  // namespace lesson

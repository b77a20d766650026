// Where the glyphs of printed texts stand on the page, for marks that make
// room for a text: a dotted length arc leaves out its dots beside a label, as
// a dimension line breaks for its text. A glyph counts from its printing
// until a filled box covers it, the same text is printed over it in the
// page's colour, or the surface is cleared; a preview counts the glyphs a
// text would have, printed in a measuring pass, until it is forgotten.
//
// Each glyph is kept as the box around its ink, the way to paint it and the
// text it was printed in (the glyphs of one label, or of one line of the
// lesson, read as one text). Only where a dot comes near a text is its ink
// worked out, pixel for pixel as the page shows it at one device pixel a
// logical pixel; the dots are measured the same way, so that the room a dot
// keeps from a text is the room a learner sees.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include "cairo_answers.h"
#include "kept_page.h"
#include "runtime.h"
#include "surface_state.h"
#include "text_ink.h"

namespace lesson {

namespace platform_detail {

int shape_mask_edge(double v) { return static_cast<int>(std::floor(clamp_far(v))) - 3; }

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

// Where runs of ink stand: the rows and columns they span (y0 <= y <= y1,
// x0 <= x < x1), and the box of those that hold pixels (the pixels ink_x0 <=
// x < ink_x1 of the rows ink_y0 <= y < ink_y1; empty, ink_x1 <= ink_x0,
// where none does).
struct RunsBounds {
    int x0 = 0, y0 = 0, x1 = 0, y1 = -1;
    int ink_x0 = 0, ink_y0 = 0, ink_x1 = 0, ink_y1 = 0;
};

RunsBounds bounds_of(const InkRuns& runs) {
    RunsBounds b;
    if (runs.empty()) return b;
    b.x0 = b.y0 = b.ink_x0 = b.ink_y0 = std::numeric_limits<int>::max();
    b.x1 = b.y1 = b.ink_x1 = b.ink_y1 = std::numeric_limits<int>::min();
    for (const InkRun& q : runs) {
        b.x0 = std::min(b.x0, q.x0), b.x1 = std::max(b.x1, q.x1), b.y0 = std::min(b.y0, q.y), b.y1 = std::max(b.y1, q.y);
        if (q.x1 > q.x0)
            b.ink_x0 = std::min(b.ink_x0, q.x0), b.ink_x1 = std::max(b.ink_x1, q.x1),
            b.ink_y0 = std::min(b.ink_y0, q.y), b.ink_y1 = std::max(b.ink_y1, q.y + 1);
    }
    if (b.ink_x0 >= b.ink_x1) b.ink_x0 = b.ink_y0 = b.ink_x1 = b.ink_y1 = 0;
    return b;
}

struct Glyph {
    double x0, y0, x1, y1;  // the box around its ink
    GlyphPainter paint;
    std::optional<GlyphKey> key{};  // what it paints, up to a move of its origin
    int origin_x = 0, origin_y = 0;  // the whole pixel of its origin
    std::shared_ptr<const InkRuns> runs{};  // its ink as runs, worked out the first time a dot comes near
    RunsBounds bounds{};                     // with the runs: where they stand
    int text = 0;  // the text it was printed in: glyphs of one text stand together, in the order printed
};

// Glyphs printed on the page; past `most_standing` (a figure moved for a very
// long time, its names printed again at every move without a box over them)
// the older half goes, as those texts were long since covered.
std::vector<Glyph> standing;
constexpr std::size_t most_standing = 4096;
// Counts the changes to `standing` (a glyph noted, glyphs forgotten).
unsigned standing_changes = 0;
std::vector<Glyph> previewed;
// Counts the changes to `previewed` (a glyph noted, the preview emptied).
unsigned previewed_changes = 0;
int preview_depth = 0;  // the measuring pass whose texts are previewed (0: none)

// The text being printed: the glyphs noted while one is open belong to it.
// Texts are counted up, so that the glyphs of one text stand next to each
// other in the record, and a later text after an earlier one.
int texts_open = 0;
int text_printed = 0;

// Paints `paint` alone on an image over the box (grown by a few pixels for
// the pen's rounding) as the page paints it, and hands `read` the image's
// rows: read(data, stride, x0, y0, width, height), x0 and y0 the logical
// pixel of its first byte. Nothing is read of a box far too large (no
// lesson draws one), rather than asking for an image of gigabytes. With
// `on_kept_blank` the image is one kept blank between paintings, not a new
// one cleared whole: `read` leaves it blank again, clearing what the
// painter set.
template <class Read>
void paint_alone(double x0, double y0, double x1, double y1, const GlyphPainter& paint, Read read,
                 bool on_kept_blank = false) {
    const int left = shape_mask_edge(x0);
    const int top = shape_mask_edge(y0);
    const int width = static_cast<int>(std::ceil(clamp_far(x1))) + 4 - left;
    const int height = static_cast<int>(std::ceil(clamp_far(y1))) + 4 - top;
    if (width <= 0 || height <= 0 || static_cast<double>(width) * height > 16e6) return;
    cairo_surface_t* image = nullptr;
    if (on_kept_blank) {
        static std::vector<unsigned char> blank;
        const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width);
        const std::size_t size = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
        if (blank.size() < size) blank.assign(size, 0);
        image = cairo_image_surface_create_for_data(blank.data(), CAIRO_FORMAT_A8, width, height, stride);
    } else {
        image = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    }
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        cairo_t* c = cairo_create(image);
        set_drawing_options(c);
        cairo_translate(c, -left, -top);
        cairo_set_source_rgba(c, 0, 0, 0, 1);
        paint(c);
        cairo_destroy(c);
        cairo_surface_flush(image);
        unsigned char* data = cairo_image_surface_get_data(image);
        if (data) read(data, cairo_image_surface_get_stride(image), left, top, width, height);
    }
    cairo_surface_destroy(image);
}

// The pixels a painter sets inside the box, as a mask.
std::shared_ptr<Mask> paint_mask(double x0, double y0, double x1, double y1, const GlyphPainter& paint) {
    auto mask = std::make_shared<Mask>();
    paint_alone(x0, y0, x1, y1, paint,
                [&mask](const unsigned char* data, int stride, int left, int top, int width, int height) {
                    mask->x0 = left, mask->y0 = top, mask->width = width, mask->height = height;
                    mask->on.assign(static_cast<std::size_t>(width) * height, 0);
                    for (int y = 0; y < height; ++y)
                        for (int x = 0; x < width; ++x)
                            mask->on[static_cast<std::size_t>(y) * width + x] = data[y * stride + x] != 0;
                });
    return mask;
}

// A mask's pixels as rows of runs, added to `runs`.
void add_runs(const Mask& mask, InkRuns& runs) {
    for (int y = 0; y < mask.height; ++y) {
        const unsigned char* row = mask.on.data() + static_cast<std::size_t>(y) * mask.width;
        for (int x = 0; x < mask.width;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < mask.width && row[x]) ++x;
            runs.push_back({mask.y0 + y, mask.x0 + from, mask.x0 + x});
        }
    }
}

// Runs top row first, and left to right within a row.
void sort_runs(InkRuns& runs) {
    std::sort(runs.begin(), runs.end(),
              [](const InkRun& a, const InkRun& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; });
}

// The pixels of a dot of the dotted arcs (a disc of radius 0.5 drawn with
// the pen in force) at (x, y), as RT_CIRCLE fills it at one device pixel a
// logical pixel: asked of Cairo, and remembered. A figure asks the pixels of
// one dot several times (drawing it, whether it touches its neighbours,
// whether a label keeps clear of it), and a moving figure's dots come back
// to the same places.
struct DotPixels {
    std::vector<PixelRun> runs;
    bool known = true;  // false: off the page at a scale its pixels are not worked out at
};
struct DotKey {
    float x, y;
    double pen;
    double scale = 1;  // device pixels per logical pixel it is measured at
    auto fields() const { return std::tie(x, y, pen, scale); }
    bool operator==(const DotKey&) const = default;
};
// The dots measured so far. A dot is asked about again and again as a
// figure is drawn (drawn, whether it touches each neighbour, whether a text
// keeps clear of it).
CairoAnswers<DotKey, DotPixels> dots_known(1 << 14);

// A mask of the page's size at one scale, kept blank between measurings:
// a dot painted on it at its own place is worked out by Cairo with the very
// numbers the page's own fill works with, so it sets the same pixels (moved
// elsewhere, its curves' points could round otherwise in their last bit).
struct PageMask {
    double scale = 0;
    cairo_surface_t* surface = nullptr;
    int width = 0, height = 0;
};

PageMask& page_mask(double scale) {
    static PageMask masks[2];  // the headless page's scale and the window's
    for (PageMask& m : masks)
        if (m.scale == scale) return m;
    PageMask& m = masks[scale == 1 ? 0 : 1];
    if (m.surface) cairo_surface_destroy(m.surface);
    m.scale = scale;
    m.width = static_cast<int>(std::ceil(logical_width * scale));
    m.height = static_cast<int>(std::ceil(logical_height * scale));
    m.surface = cairo_image_surface_create(CAIRO_FORMAT_A8, m.width, m.height);
    return m;
}

// Measures the dots of `keys` (none of them measured yet, each once, all
// with one pen at one scale) through Cairo, and records them: each painted
// at its own place on the page's mask, a fill for dots that keep apart (a
// fill of discs that overlap may set a pixel between them that neither sets
// alone). A dot off the page is painted alone, moved onto a mask of its own.
void measure_new_dots(const std::vector<DotKey>& keys) {
    if (keys.empty()) return;
    dots_known.make_room(keys.size());
    const double scale = keys.front().scale;
    const double radius = 0.5 + std::clamp<double>(keys.front().pen, 1, 1000) / 2;
    std::vector<DotPixels> measured(keys.size());
    PageMask& mask = page_mask(scale);
    struct Box {
        int x0, y0, x1, y1;  // device pixels, x1 and y1 past the end
    };
    auto box_of = [&](const DotKey& k) {
        const double cx = (clamp_far(k.x) + 0.5) * scale, cy = (clamp_far(k.y) + 0.5) * scale, r = radius * scale;
        return Box{static_cast<int>(std::floor(cx - r)) - 2, static_cast<int>(std::floor(cy - r)) - 2,
                   static_cast<int>(std::ceil(cx + r)) + 3, static_cast<int>(std::ceil(cy + r)) + 3};
    };
    std::vector<std::vector<std::size_t>> fills;
    std::vector<Box> boxes(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Box b = boxes[i] = box_of(keys[i]);
        const bool on_page = mask.surface && b.x0 >= 0 && b.y0 >= 0 && b.x1 <= mask.width && b.y1 <= mask.height;
        if (!on_page) {
            const double cx = clamp_far(keys[i].x) + 0.5, cy = clamp_far(keys[i].y) + 0.5;
            const InkRuns runs = ink_of_shape(cx - radius, cy - radius, cx + radius, cy + radius, [&](cairo_t* c) {
                disc_path(c, cx, cy, radius);
                cairo_fill(c);
            });
            if (scale == 1)
                for (const InkRun& r : runs) measured[i].runs.push_back({r.y, r.x0, r.x1});
            else
                measured[i].known = false;
            continue;
        }
        auto apart = [&](const std::vector<std::size_t>& fill) {
            return std::none_of(fill.begin(), fill.end(), [&](std::size_t j) {
                const Box& o = boxes[j];
                return b.x0 < o.x1 && o.x0 < b.x1 && b.y0 < o.y1 && o.y0 < b.y1;
            });
        };
        auto room = std::find_if(fills.begin(), fills.end(), apart);
        if (room == fills.end()) room = fills.insert(fills.end(), std::vector<std::size_t>{});
        room->push_back(i);
    }
    for (const std::vector<std::size_t>& fill : fills) {
        cairo_t* c = cairo_create(mask.surface);
        set_drawing_options(c);
        cairo_scale(c, scale, scale);
        cairo_set_source_rgba(c, 0, 0, 0, 1);
        for (const std::size_t i : fill)
            disc_path(c, clamp_far(keys[i].x) + 0.5, clamp_far(keys[i].y) + 0.5, radius);
        cairo_fill(c);
        cairo_destroy(c);
        cairo_surface_flush(mask.surface);
        unsigned char* data = cairo_image_surface_get_data(mask.surface);
        const int stride = cairo_image_surface_get_stride(mask.surface);
        for (const std::size_t i : fill) {
            const Box& b = boxes[i];
            for (int y = b.y0; data && y < b.y1; ++y) {
                unsigned char* row = data + static_cast<std::size_t>(y) * stride;
                for (int x = b.x0; x < b.x1;) {
                    if (!row[x]) {
                        ++x;
                        continue;
                    }
                    const int from = x;
                    while (x < b.x1 && row[x]) ++x;
                    measured[i].runs.push_back({y, from, x});
                }
                std::fill(row + b.x0, row + b.x1, 0);
            }
        }
        cairo_surface_mark_dirty(mask.surface);
    }
    for (std::size_t i = 0; i < keys.size(); ++i) dots_known.keep(keys[i], std::move(measured[i]));
}

// Measures the dots of `xy` at that scale, those not measured yet, a few
// hundred at a time.
void measure_dots_at(const std::vector<float>& xy, double scale) {
    std::vector<DotKey> keys;
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
        if (!std::isfinite(xy[i]) || !std::isfinite(xy[i + 1])) continue;
        const DotKey key{xy[i], xy[i + 1], draw.line_width, scale};
        // A dot asked twice in one arc is measured once.
        if (dots_known.find(key) || std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
        keys.push_back(key);
        if (keys.size() == 512) measure_new_dots(keys), keys.clear();
    }
    measure_new_dots(keys);
}

const DotPixels& dot_measured(float x, float y) {
    const DotKey key{x, y, draw.line_width};
    if (const DotPixels* known = dots_known.find(key)) return *known;
    measure_new_dots({key});
    return *dots_known.find(key);
}

const std::vector<PixelRun>& dot_pixels(float x, float y) { return dot_measured(x, y).runs; }

}  // namespace

const std::vector<PixelRun>* device_dot_pixels(const std::vector<float>& xy, std::size_t i) {
    if (scale_x != scale_y || !dots_known.has_room(xy.size() / 2)) return nullptr;
    if (i == 0) measure_dots_at(xy, scale_x);
    const DotPixels* dot = dots_known.find({xy[i], xy[i + 1], draw.line_width, scale_x});
    return dot && dot->known ? &dot->runs : nullptr;
}

namespace {

// The glyph's pixels as runs, painted alone as the page paints them. A
// glyph of the font is painted once for each key: the same letter again, at
// the same fraction of a pixel, sets the same pixels moved with it.
const InkRuns& runs_of(Glyph& glyph) {
    if (glyph.runs) return *glyph.runs;
    auto runs = std::make_shared<InkRuns>();
    if (!glyph.key) {
        add_runs(*paint_mask(glyph.x0, glyph.y0, glyph.x1, glyph.y1, glyph.paint), *runs);
    } else {
        const InkRuns& at_origin =
            glyph_runs(*glyph.key, glyph.x0, glyph.y0, glyph.x1, glyph.y1, glyph.paint, glyph.origin_x, glyph.origin_y);
        runs->reserve(at_origin.size());
        for (const InkRun& r : at_origin)
            runs->push_back({r.y + glyph.origin_y, r.x0 + glyph.origin_x, r.x1 + glyph.origin_x});
    }
    glyph.bounds = bounds_of(*runs);
    glyph.runs = std::move(runs);
    return *glyph.runs;
}

// Whether the glyph is a digit of the font, half or full width (a sign drawn
// as a shape of its own, a decimal point or a multiplication sign, is none).
bool is_digit(const Glyph& glyph) {
    if (!glyph.key) return false;
    const std::string& shown = glyph.key->text;
    if (shown.size() == 1) return shown[0] >= '0' && shown[0] <= '9';
    // U+FF10 .. U+FF19 in UTF-8: EF BC 90 .. EF BC 99.
    return shown.size() == 3 && static_cast<unsigned char>(shown[0]) == 0xEF &&
           static_cast<unsigned char>(shown[1]) == 0xBC && static_cast<unsigned char>(shown[2]) >= 0x90 &&
           static_cast<unsigned char>(shown[2]) <= 0x99;
}

// What the glyphs from `first` to `end` of `glyphs`, taken as one text, are.
TextSigns signs_of(const std::vector<Glyph>& glyphs, std::size_t first, std::size_t end) {
    TextSigns signs;
    signs.several = end - first > 1;
    for (std::size_t i = first; i < end && !signs.number; ++i) signs.number = is_digit(glyphs[i]);
    return signs;
}

// The texts among `glyphs`: the glyphs of each (from `first` to `end`), their
// boxes taken together and what the text is. The glyphs of a text stand next
// to each other.
struct TextGroup {
    std::size_t first, end;
    double x0, y0, x1, y1;
    TextSigns signs;
};

void group_texts(const std::vector<Glyph>& glyphs, std::vector<TextGroup>& groups) {
    groups.clear();
    for (std::size_t first = 0; first < glyphs.size();) {
        std::size_t end = first + 1;
        double x0 = glyphs[first].x0, y0 = glyphs[first].y0, x1 = glyphs[first].x1, y1 = glyphs[first].y1;
        for (; end < glyphs.size() && glyphs[end].text == glyphs[first].text; ++end) {
            const Glyph& g = glyphs[end];
            x0 = std::min(x0, g.x0), y0 = std::min(y0, g.y0), x1 = std::max(x1, g.x1), y1 = std::max(y1, g.y1);
        }
        groups.push_back({first, end, x0, y0, x1, y1, signs_of(glyphs, first, end)});
        first = end;
    }
}

// The texts among `glyphs`, grouped again only once `changes` has moved
// since they were last grouped: a dotted arc asks them at each of its dots.
struct GroupedTexts {
    std::vector<TextGroup> groups;
    unsigned grouped_at = ~0u;
    const std::vector<TextGroup>& of(const std::vector<Glyph>& glyphs, unsigned changes) {
        if (grouped_at != changes) group_texts(glyphs, groups), grouped_at = changes;
        return groups;
    }
};

// The texts standing on the page (grouped again once a glyph has come or
// gone), and those previewed (once a glyph has come or the preview emptied).
const std::vector<TextGroup>& standing_texts() {
    static GroupedTexts grouped;
    return grouped.of(standing, standing_changes);
}
const std::vector<TextGroup>& previewed_texts() {
    static GroupedTexts grouped;
    return grouped.of(previewed, previewed_changes);
}

// Calls `each` with every text of `groups` (among `glyphs`) whose glyphs'
// boxes, taken together and grown by `reach`, hold (x, y). Stops, false, at
// the first text for which `each` answers false.
template <class Each>
bool all_texts_near(const std::vector<TextGroup>& groups, double x, double y, double reach, Each each) {
    for (const TextGroup& t : groups)
        if (x > t.x0 - reach && x < t.x1 + reach && y > t.y0 - reach && y < t.y1 + reach && !each(t)) return false;
    return true;
}

// A dotted arc keeps a separate dot only where this many blank pixels at
// least stand between the dot's ink and a text's, and between it and the
// place of a number's full stop; and the end dot of a run of touching dots
// only where they stand between it and the places past a number's ends
// where its signs would stand.
constexpr int dot_room_from_text = 2;
// Past either end of a number, this many columns of its lowest this many
// rows are where a full stop or a further decimal point would stand (the
// lessons' decimal point is 6 px across and 6 high, on the digits' line).
constexpr int number_end_room = 6;

// A part of a text's ink: its runs and where they stand.
struct TextPart {
    const InkRuns* runs;
    const RunsBounds* bounds;
};

// What a dot of an arc keeps clear of in a text: the text's ink, the room
// between its glyphs and the place of a number's full stop (a dot standing
// alone, one of a row of separate dots), or only the places of a number's
// signs past either end (the dot at the end of a run of touching dots,
// dots_kept_beside).
enum class DotRules { all, number_signs };

// Whether a dot at (x, y) keeps clear of a text whose ink is the runs of
// `parts` taken together (dot_clear_of_ink). A part's runs are read only
// where the dot's pixels come within the room of the rows and columns they
// span: a long line of text beside a dotted arc holds hundreds of runs, and
// a dot nears a few of its glyphs.
bool dot_clear_of_parts(float x, float y, std::span<const TextPart> parts, TextSigns signs,
                        DotRules rules = DotRules::all) {
    // The text's box: the pixels x0 <= x < x1 of the rows y0 <= y < y1.
    int x0 = std::numeric_limits<int>::max(), y0 = x0, x1 = std::numeric_limits<int>::min(), y1 = x1;
    for (const TextPart& part : parts) {
        const RunsBounds& b = *part.bounds;
        if (b.ink_x1 > b.ink_x0)
            x0 = std::min(x0, b.ink_x0), x1 = std::max(x1, b.ink_x1), y0 = std::min(y0, b.ink_y0), y1 = std::max(y1, b.ink_y1);
    }
    if (x0 >= x1) return true;
    const int d = dot_room_from_text, e = number_end_room;
    for (const PixelRun& p : dot_pixels(x, y)) {
        // Between two glyphs of a text a dot reads as one of its signs (a
        // second decimal point in "15.4cm"): no dot stands on the text's rows
        // with its ink both before and after it. Beside a mark of one sign,
        // or beside the outer side of a text's first or last glyph, the dot
        // keeps the ink's room only: the text stands beside the arc, not on it.
        if (rules == DotRules::all && signs.several && p.y >= y0 && p.y < y1 && x0 < p.x0 && p.x1 < x1)
            return false;
        // Any dot just past a number's end on its line reads as its full
        // stop ("6cm." where the arc passes its label's end, "11.3cm." where
        // it curls into its point there): on the number's lowest e rows it
        // keeps d blank px from the e columns past its end. The end dot of a
        // run of touching dots keeps as far from the e columns before its
        // start, where it reads as a decimal point (".8cm"); a separate dot
        // there reads as one of its row, which goes on before the number at
        // the same step. Under the line a dot reads as no sign.
        if (signs.number && p.y >= y1 - e && p.y < y1) {
            if (p.x0 - d < x1 + e && x1 < p.x1 + d) return false;
            if (rules == DotRules::number_signs && p.x0 - d < x0 && x0 - e < p.x1 + d) return false;
        }
        if (rules == DotRules::number_signs) continue;
        // Everywhere it keeps d blank px from the glyphs' ink.
        for (const TextPart& part : parts) {
            const RunsBounds& b = *part.bounds;
            if (b.y1 < p.y - d || b.y0 > p.y + d || b.x0 >= p.x1 + d || p.x0 - d >= b.x1) continue;
            for (const InkRun& q : *part.runs)
                if (std::abs(q.y - p.y) <= d && q.x0 < p.x1 + d && p.x0 - d < q.x1) return false;
        }
    }
    return true;
}

// dot_clear_of_parts of the text `t` of `glyphs`, a glyph a part.
bool dot_clear_of_glyphs(float x, float y, std::vector<Glyph>& glyphs, const TextGroup& t,
                         DotRules rules = DotRules::all) {
    thread_local std::vector<TextPart> parts;
    parts.clear();
    for (std::size_t i = t.first; i < t.end; ++i) parts.push_back({&runs_of(glyphs[i]), &glyphs[i].bounds});
    return dot_clear_of_parts(x, y, parts, t.signs, rules);
}

// How far from a text's box a dot's middle may stand and still come within
// its room: the dot's radius with the pen in force, its room and a pixel to
// spare, past the places of a number's signs.
double reach_of_dots() {
    return 0.5 + std::clamp<double>(draw.line_width, 1, 1000) / 2 + 4 + number_end_room;
}

// Whether a dot at (x, y) keeps clear of every text on the page and of a
// previewed text, by `rules`.
bool dot_clear_of_page_texts(float x, float y, DotRules rules) {
    if (!std::isfinite(x) || !std::isfinite(y)) return true;
    const double reach = reach_of_dots();
    return all_texts_near(standing_texts(), x + 0.5, y + 0.5, reach,
                          [&](const TextGroup& t) { return dot_clear_of_glyphs(x, y, standing, t, rules); }) &&
           all_texts_near(previewed_texts(), x + 0.5, y + 0.5, reach,
                          [&](const TextGroup& t) { return dot_clear_of_glyphs(x, y, previewed, t, rules); });
}

// Which dots of an arc at (xy[0], xy[1]), (xy[2], xy[3]) ... it keeps where
// texts stand, `clear(i, rules)` telling whether dot i keeps clear of them.
// Its two ends stay, so that it reaches the points it measures between. A
// dot with touching dots on both sides stays: it is inside a run that shows
// as a solid line (a side coloured by an arc of height 0), and a gap in it
// would let what lies under it show as a mark. A run's end dot keeps off the
// places of a number's signs only: there it reads as a full stop ("11.3cm."
// where an arc curls into its point past its label), and the run is
// shortened from that end, one dot after another, never broken. Any other
// dot keeps its room from every text and off a number's full stop.
template <class Clear>
std::vector<char> dots_kept(const std::vector<float>& xy, const Clear& clear) {
    const std::size_t n = xy.size() / 2;
    std::vector<char> kept(n, 1);
    if (n < 3) return kept;
    measure_dots(xy);
    // touch[i]: dot i touches dot i + 1.
    std::vector<char> touch(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i) touch[i] = dots_touch(xy[2 * i], xy[2 * i + 1], xy[2 * i + 2], xy[2 * i + 3]);
    for (std::size_t i = 1; i + 1 < n; ++i)
        if (!touch[i - 1] && !touch[i]) kept[i] = clear(i, DotRules::all);
    // Each run of touching dots, first to last, from its ends inwards.
    for (std::size_t first = 0; first + 1 < n;) {
        if (!touch[first]) {
            ++first;
            continue;
        }
        std::size_t last = first + 1;
        while (last + 1 < n && touch[last]) ++last;
        std::size_t a = first, b = last;
        if (a > 0)
            while (a <= b && a + 1 < n && !clear(a, DotRules::number_signs)) kept[a++] = 0;
        if (last + 1 < n)
            while (b >= a && b > 0 && !clear(b, DotRules::number_signs)) kept[b--] = 0;
        first = last;
    }
    return kept;
}

}  // namespace

const InkRuns& glyph_runs(const GlyphKey& key, double x0, double y0, double x1, double y1, const GlyphPainter& paint,
                          int origin_x, int origin_y) {
    static CairoAnswers<GlyphKey, InkRuns> painted(1 << 14);  // each with its origin at (0, 0)
    return painted(key, [&] {
        InkRuns at_origin;
        add_runs(*paint_mask(x0, y0, x1, y1, paint), at_origin);
        for (InkRun& r : at_origin) r.y -= origin_y, r.x0 -= origin_x, r.x1 -= origin_x;
        return at_origin;
    });
}

bool noting_text_ink() {
    if (drawing()) return !redrawing;
    return preview_depth > 0 && draw.measuring == preview_depth;
}

namespace {

void note_glyph(Glyph glyph, int colour) {
    if (!noting_text_ink()) return;
    // A glyph printed outside any text stands alone, a text of its own.
    glyph.text = texts_open > 0 ? text_printed : ++text_printed;
    if (!drawing()) {
        previewed.push_back(std::move(glyph));
        ++previewed_changes;
        return;
    }
    // A glyph printed in the page's colour erases the glyph it retraces.
    if (colour == 15) {
        forget_text_ink_inside(glyph.x0 - 1, glyph.y0 - 1, glyph.x1 + 1, glyph.y1 + 1);
        return;
    }
    // A glyph printed again in place over itself (a name a figure prints at
    // each redraw outside the box it erases) sets no pixel the record does
    // not hold already: the record keeps it once. The glyphs printed lately
    // are looked through, where a redraw's own stand.
    constexpr std::size_t looked_through = 64;
    if (glyph.key)
        for (std::size_t i = standing.size(); i-- > 0 && standing.size() - i <= looked_through;) {
            const Glyph& g = standing[i];
            if (g.origin_x == glyph.origin_x && g.origin_y == glyph.origin_y && g.x0 == glyph.x0 && g.y0 == glyph.y0 &&
                g.x1 == glyph.x1 && g.y1 == glyph.y1 && g.key && *g.key == *glyph.key)
                return;
        }
    if (standing.size() >= most_standing) standing.erase(standing.begin(), standing.begin() + most_standing / 2);
    standing.push_back(std::move(glyph));
    ++standing_changes;
}

}  // namespace

void note_text_ink(double x0, double y0, double x1, double y1, int colour, GlyphPainter paint) {
    note_glyph({x0, y0, x1, y1, std::move(paint)}, colour);
}

void note_text_ink(double x0, double y0, double x1, double y1, int colour, GlyphPainter paint, GlyphKey key,
                   int origin_x, int origin_y) {
    note_glyph({x0, y0, x1, y1, std::move(paint), std::move(key), origin_x, origin_y}, colour);
}

void forget_text_ink_inside(double left, double top, double right, double bottom) {
    if (redrawing) return;
    ++standing_changes;
    std::erase_if(standing, [&](const Glyph& g) {
        return g.x0 >= left && g.y0 >= top && g.x1 <= right && g.y1 <= bottom;
    });
}

void forget_all_text_ink() {
    standing.clear();
    ++standing_changes;
}

void end_text_ink_preview() {
    previewed.clear();
    ++previewed_changes;
    preview_depth = 0;
}

}  // namespace platform_detail

using namespace platform_detail;

void begin_one_text() {
    if (texts_open++ == 0) ++text_printed;
}

void end_one_text() {
    if (texts_open > 0) --texts_open;
}

bool dot_clear_of_text(float x, float y) { return dot_clear_of_page_texts(x, y, DotRules::all); }

bool dot_clear_of_ink(float x, float y, const InkRuns& ink, TextSigns signs, bool run_end) {
    if (!std::isfinite(x) || !std::isfinite(y)) return true;
    const RunsBounds bounds = bounds_of(ink);
    const TextPart whole{&ink, &bounds};
    return dot_clear_of_parts(x, y, {&whole, 1}, signs, run_end ? DotRules::number_signs : DotRules::all);
}

std::vector<char> dots_kept_beside_texts(const std::vector<float>& xy) {
    return dots_kept(xy, [&xy](std::size_t i, DotRules rules) {
        return dot_clear_of_page_texts(xy[2 * i], xy[2 * i + 1], rules);
    });
}

std::vector<char> dots_kept_beside(const std::vector<float>& xy, std::span<const TextBesideDots> texts) {
    struct Near {
        TextPart whole;
        RunsBounds bounds;
        TextSigns signs;
    };
    std::vector<Near> near;
    near.reserve(texts.size());
    for (const TextBesideDots& t : texts) near.push_back({{t.ink, nullptr}, bounds_of(*t.ink), t.signs});
    for (Near& t : near) t.whole.bounds = &t.bounds;
    const double reach = reach_of_dots();
    return dots_kept(xy, [&](std::size_t i, DotRules rules) {
        const float x = xy[2 * i], y = xy[2 * i + 1];
        if (!std::isfinite(x) || !std::isfinite(y)) return true;
        const double cx = x + 0.5, cy = y + 0.5;
        for (const Near& t : near) {
            const RunsBounds& b = t.bounds;
            if (b.ink_x1 <= b.ink_x0 || cx <= b.ink_x0 - reach || cx >= b.ink_x1 + reach || cy <= b.ink_y0 - reach ||
                cy >= b.ink_y1 + reach)
                continue;
            if (!dot_clear_of_parts(x, y, {&t.whole, 1}, t.signs, rules)) return false;
        }
        return true;
    });
}

void measure_dots(const std::vector<float>& xy) { measure_dots_at(xy, 1); }

bool dots_touch(float x1, float y1, float x2, float y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
    // Room for both in the record first: the first stays put while the
    // second is measured.
    dots_known.make_room(2);
    const std::vector<PixelRun>& a = dot_pixels(x1, y1);
    const std::vector<PixelRun>& b = dot_pixels(x2, y2);
    // No blank pixel between them, across, down or slanting.
    for (const PixelRun& p : a)
        for (const PixelRun& q : b)
            if (std::abs(p.y - q.y) <= 1 && p.x0 <= q.x1 && q.x0 <= p.x1) return true;
    return false;
}

void begin_text_preview() {
    RT_BEGIN_MEASURE();
    previewed.clear();
    ++previewed_changes;
    preview_depth = draw.measuring;
}

void end_text_preview() {
    preview_depth = 0;
    RT_END_MEASURE();
}

void forget_text_preview() { end_text_ink_preview(); }

InkRuns previewed_text_ink() {
    InkRuns runs;
    for (Glyph& glyph : previewed) {
        const InkRuns& own = runs_of(glyph);
        runs.insert(runs.end(), own.begin(), own.end());
    }
    sort_runs(runs);
    return runs;
}

TextSigns previewed_text_signs() { return signs_of(previewed, 0, previewed.size()); }

std::vector<InkRuns> standing_text_ink(float left, float top, float right, float bottom) {
    std::vector<InkRuns> glyphs;
    for (Glyph& glyph : standing) {
        if (glyph.x1 < left || glyph.x0 > right || glyph.y1 < top || glyph.y0 > bottom) continue;
        if (const InkRuns& runs = runs_of(glyph); !runs.empty()) glyphs.push_back(runs);
    }
    return glyphs;
}

namespace {

// The runs of one row of a mask painted alone, read from column `from` to
// `to`: a stroke's box is mostly blank, so its rows are read 32 and eight
// bytes at a time where they are.
void read_row_runs(const unsigned char* row, int from, int to, int y, int left, InkRuns& runs) {
    // Eight bytes as one number, the first byte lowest: where the machine
    // keeps them so, the first set or blank byte of eight is found at once.
    constexpr bool low_first = std::endian::native == std::endian::little;
    for (int x = from; x < to;) {
        if (x + 32 <= to) {
            std::uint64_t four[4];
            std::memcpy(four, row + x, 32);
            if ((four[0] | four[1] | four[2] | four[3]) == 0) {
                x += 32;
                continue;
            }
        }
        if (x + 8 <= to) {
            std::uint64_t eight;
            std::memcpy(&eight, row + x, 8);
            if (eight == 0) {
                x += 8;
                continue;
            }
            if constexpr (low_first) x += std::countr_zero(eight) / 8;
        }
        if (!row[x]) {
            ++x;
            continue;
        }
        const int start = x;
        if constexpr (low_first) {
            // The first blank byte: (v - 1) & ~v sets the top bit of a byte
            // that is 0, and may set more only past the first such byte.
            while (x + 8 <= to) {
                std::uint64_t eight;
                std::memcpy(&eight, row + x, 8);
                const std::uint64_t blank = (eight - 0x0101010101010101ull) & ~eight & 0x8080808080808080ull;
                if (blank) {
                    x += std::countr_zero(blank) / 8;
                    break;
                }
                x += 8;
            }
        }
        while (x < to && row[x]) ++x;
        runs.push_back({y, left + start, left + x});
    }
}

}  // namespace

InkRuns platform_detail::ink_of_shape(double x0, double y0, double x1, double y1, const std::function<void(cairo_t*)>& paint) {
    InkRuns runs;
    paint_alone(x0, y0, x1, y1, paint,
                [&runs](const unsigned char* data, int stride, int left, int top, int width, int height) {
                    for (int y = 0; y < height; ++y)
                        read_row_runs(data + static_cast<std::size_t>(y) * stride, 0, width, top + y, left, runs);
                });
    return runs;
}

InkRuns platform_detail::ink_of_shape(double x0, double y0, double x1, double y1, const std::function<void(cairo_t*)>& paint,
                                      const std::function<std::pair<int, int>(int y)>& columns) {
    InkRuns runs;
    // The shape sets no pixel outside its columns: it is painted on an image
    // kept blank between shapes, and only the columns it read are cleared
    // after (a line's box is mostly blank, and clearing it whole for every
    // line cost more than painting the line).
    paint_alone(
        x0, y0, x1, y1, paint,
        [&](unsigned char* data, int stride, int left, int top, int width, int height) {
            for (int y = 0; y < height; ++y) {
                const auto [from, to] = columns(top + y);
                const int a = std::clamp(from - left, 0, width), b = std::clamp(to - left, 0, width);
                unsigned char* row = data + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
                read_row_runs(row, a, b, top + y, left, runs);
                if (a < b) std::fill(row + a, row + b, 0);
            }
        },
        true);
    return runs;
}

InkRuns dot_ink(float x, float y) {
    InkRuns runs;
    if (!std::isfinite(x) || !std::isfinite(y)) return runs;
    const std::vector<PixelRun>& pixels = dot_pixels(x, y);
    runs.reserve(pixels.size());
    for (const PixelRun& run : pixels) runs.push_back({run.y, run.x0, run.x1});
    return runs;
}

ArcDotsInk arc_dots_ink(const std::vector<float>& xy, float pen) {
    const PenInForce with(pen);
    measure_dots(xy);
    ArcDotsInk arc;
    const std::size_t n = xy.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
        arc.dots.push_back(dot_ink(xy[2 * i], xy[2 * i + 1]));
        auto touches = [&](std::size_t j) { return dots_touch(xy[2 * i], xy[2 * i + 1], xy[2 * j], xy[2 * j + 1]); };
        arc.touching.push_back((i > 0 && touches(i - 1)) || (i + 1 < n && touches(i + 1)));
    }
    return arc;
}

std::vector<char> dots_kept_beside(const std::vector<float>& xy, std::span<const TextBesideDots> texts, float pen) {
    const PenInForce with(pen);
    return dots_kept_beside(xy, texts);
}


}  // namespace lesson

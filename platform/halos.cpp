// Halos: where the lines through a point break round the point's name, when
// no place leaves the name clear of the figure, as a technical drawing breaks
// a dimension line for its text. In a figure a line broken round a name says
// the point lies on it, so the lines through the name's point break
// (line_through.h), and only those and a line the label engine found running
// under the name within reach of its point: a halo clears those drawn before
// from round the name's ink at once, and such a line drawn after leaves it
// blank, until an erase covers it. Everything else (other lines, arcs, dots,
// polylines, fills, boxes and texts, the name itself printed after) shows
// whole across it.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "drawn_places.h"
#include "kept_page.h"
#include "line_through.h"
#include "surface_state.h"
#include "text_ink.h"

namespace lesson {

namespace platform_detail {

namespace {

// A halo: rows of pixels, each row's runs apart and in order, with the box
// around them (pixels, inclusive), the point whose lines break there, and
// the lines it was asked to break (its point's, and any other running
// under the name).
struct Halo {
    InkRuns rows;
    int x0, y0, x1, y1;
    double px, py;
    std::vector<DrawnLine> lines;
};
std::vector<Halo> halos;

// Spans of pixels [x0, x1) by row.
using SpansByRow = std::map<int, std::vector<std::pair<int, int>>>;

// Adds row y's spans to `rows` as runs, sorting them and joining those that
// meet or overlap, so that no pixel stands in two runs.
void add_row(InkRuns& rows, int y, std::vector<std::pair<int, int>>& spans) {
    std::sort(spans.begin(), spans.end());
    for (const auto& [x0, x1] : spans) {
        if (!rows.empty() && rows.back().y == y && x0 <= rows.back().x1)
            rows.back().x1 = std::max(rows.back().x1, x1);
        else
            rows.push_back({y, x0, x1});
    }
}

// The spans as row runs, each row's spans joined where they meet or
// overlap.
InkRuns joined(SpansByRow& by_row) {
    InkRuns rows;
    for (auto& [y, spans] : by_row) add_row(rows, y, spans);
    return rows;
}

// The ink filled across each row from its first pixel to its last (the
// inside of an "O" or an "A" with it: a line through it would read as a
// stroke of the letter), grown by `blank` px across, down and slanting,
// each row's runs joined where they meet.
InkRuns grown(const InkRuns& ink, int blank) {
    if (ink.empty()) return {};
    // Each row's first and last pixel, by row from the first (the runs stand
    // row by row, but any order will do).
    int top = ink.front().y, bottom = top;
    for (const InkRun& r : ink) top = std::min(top, r.y), bottom = std::max(bottom, r.y);
    std::vector<std::pair<int, int>> filled(static_cast<std::size_t>(bottom - top + 1), {0, 0});
    for (const InkRun& r : ink) {
        std::pair<int, int>& span = filled[static_cast<std::size_t>(r.y - top)];
        span = span.first < span.second ? std::pair{std::min(span.first, r.x0), std::max(span.second, r.x1)}
                                        : std::pair{r.x0, r.x1};
    }
    // Each row of the grown ink: the spans of the rows within `blank` of it,
    // grown across, joined where they meet or overlap.
    InkRuns rows;
    std::vector<std::pair<int, int>> spans;
    for (int y = top - blank; y <= bottom + blank; ++y) {
        spans.clear();
        for (int from = std::max(y - blank, top); from <= std::min(y + blank, bottom); ++from) {
            const auto [x0, x1] = filled[static_cast<std::size_t>(from - top)];
            if (x0 < x1) spans.push_back({x0 - blank, x1 + blank});
        }
        add_row(rows, y, spans);
    }
    return rows;
}

// Row runs less the pixels of `cut` (runs of any rows, in any order).
InkRuns without(const InkRuns& rows, const std::vector<InkRuns>& cut) {
    SpansByRow holes;
    for (const InkRuns& glyph : cut)
        for (const InkRun& r : glyph) holes[r.y].push_back({r.x0, r.x1});
    InkRuns left;
    for (const InkRun& r : rows) {
        auto found = holes.find(r.y);
        if (found == holes.end()) {
            left.push_back(r);
            continue;
        }
        std::vector<std::pair<int, int>>& spans = found->second;
        std::sort(spans.begin(), spans.end());
        int from = r.x0;
        for (const auto& [x0, x1] : spans) {
            if (x1 <= from || x0 >= r.x1) continue;
            if (x0 > from) left.push_back({r.y, from, x0});
            from = std::max(from, x1);
        }
        if (from < r.x1) left.push_back({r.y, from, r.x1});
    }
    return left;
}

void add_rows_to_path(cairo_t* c, const InkRuns& rows) {
    for (const InkRun& r : rows) cairo_rectangle(c, r.x0, r.y, r.x1 - r.x0, 1);
}

// Clears what the lines set within `rows` (the box round them x0 to x1, y0
// to y1, pixels inclusive), each line as RT_LINE drew it with its pen: the
// lines are stroked in the page's colour on a layer of their own, and the
// layer painted over the rows. On the surface's own pixels, however many it
// holds a logical pixel, what the lines set there goes and nothing else. (A
// clip of the rows would not do: Cairo strokes a round-capped line across
// a gap of one pixel between a clip's boxes, such as a glyph's stem leaves.)
void clear_lines_within(const InkRuns& rows, int x0, int y0, int x1, int y1, const std::vector<DrawnLine>& lines) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    cairo_clip(cr);
    cairo_push_group(cr);
    set_colour(15);
    for (const DrawnLine& line : lines) {
        if (!std::isfinite(line.pen) || !line_path(cr, line.x1, line.y1, line.x2, line.y2)) continue;
        cairo_set_line_width(cr, std::clamp<double>(line.pen, 1, 1000));
        cairo_stroke(cr);
    }
    cairo_pop_group_to_source(cr);
    add_rows_to_path(cr, rows);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Whether the line from (x1, y1) to (x2, y2) is one of `lines`.
bool one_of(const std::vector<DrawnLine>& lines, double x1, double y1, double x2, double y2) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const DrawnLine& l) { return same_line(l.x1, l.y1, l.x2, l.y2, x1, y1, x2, y2); });
}

}  // namespace

void paint_line_outside_its_halos(double x1, double y1, double x2, double y2, double pen,
                                  const std::function<void()>& paint) {
    SpansByRow by_row;
    for (const Halo& h : halos)
        if (line_through_point(x1, y1, x2, y2, pen, h.px, h.py) || one_of(h.lines, x1, y1, x2, y2))
            for (const InkRun& r : h.rows) by_row[r.y].push_back({r.x0, r.x1});
    if (by_row.empty()) return paint();
    // The halos' rows joined where they overlap, so that the even-odd rule
    // leaves out every pixel of them once.
    const InkRuns rows = joined(by_row);
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, -far_away, -far_away, 2 * far_away, 2 * far_away);
    add_rows_to_path(cr, rows);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    paint();
    cairo_restore(cr);
    cairo_path_destroy(path);
}

void forget_halos_inside(double left, double top, double right, double bottom) {
    std::erase_if(halos, [&](const Halo& h) { return h.x0 >= left && h.y0 >= top && h.x1 < right && h.y1 < bottom; });
}

void forget_all_halos() { halos.clear(); }

}  // namespace platform_detail

using namespace platform_detail;

InkRuns halo_pixels(const InkRuns& ink, int blank) { return grown(ink, std::max(blank, 0)); }

void break_strokes_around(const InkRuns& ink, int blank, float px, float py, const std::vector<DrawnLine>& drawn,
                          const InkRuns& taken) {
    if (!drawing() || ink.empty()) return;
    ensure_surface();
    Halo halo{grown(ink, std::max(blank, 0)), 0, 0, -1, -1, px, py, drawn};
    halo.x0 = halo.rows.front().x0, halo.x1 = halo.rows.front().x1 - 1;
    halo.y0 = halo.rows.front().y, halo.y1 = halo.rows.back().y;
    for (const InkRun& r : halo.rows) halo.x0 = std::min(halo.x0, r.x0), halo.x1 = std::max(halo.x1, r.x1 - 1);
    // The box of every pixel it clears: the pieces taken with it stand
    // beside the name's.
    int x0 = halo.x0, y0 = halo.y0, x1 = halo.x1, y1 = halo.y1;
    for (const InkRun& r : taken) x0 = std::min(x0, r.x0), x1 = std::max(x1, r.x1 - 1), y0 = std::min(y0, r.y), y1 = std::max(y1, r.y);
    if (tracing())
        trace_line("halo" +
                   fields({static_cast<double>(halo.x0), static_cast<double>(halo.y0), static_cast<double>(halo.x1),
                           static_cast<double>(halo.y1), static_cast<double>(blank), px, py}) +
                   (taken.empty() ? std::string() : fields({static_cast<double>(x0), static_cast<double>(y0),
                                                            static_cast<double>(x1), static_cast<double>(y1)})));
    KeptForRedraw keep([&] {
        std::vector<float> shape{9, static_cast<float>(blank), px, py, static_cast<float>(drawn.size())};
        for (const DrawnLine& l : drawn) shape.insert(shape.end(), {l.x1, l.y1, l.x2, l.y2, l.pen});
        for (const InkRun& r : ink) shape.insert(shape.end(), {static_cast<float>(r.y), static_cast<float>(r.x0),
                                                              static_cast<float>(r.x1)});
        shape.push_back(static_cast<float>(taken.size()));
        for (const InkRun& r : taken) shape.insert(shape.end(), {static_cast<float>(r.y), static_cast<float>(r.x0),
                                                                static_cast<float>(r.x1)});
        return KeptCall{std::move(shape), {},
                        [ink, blank, px, py, drawn, taken] { break_strokes_around(ink, blank, px, py, drawn, taken); }};
    });
    if (!taken.empty()) {
        SpansByRow by_row;
        for (const InkRun& r : halo.rows) by_row[r.y].push_back({r.x0, r.x1});
        for (const InkRun& r : taken) by_row[r.y].push_back({r.x0, r.x1});
        halo.rows = joined(by_row);
    }
    halo.x0 = x0, halo.y0 = y0, halo.x1 = x1, halo.y1 = y1;
    // What the lines through the point drew there goes; the glyphs of texts
    // stay.
    if (!drawn.empty()) {
        const InkRuns clear = without(
            halo.rows, standing_text_ink(static_cast<float>(halo.x0), static_cast<float>(halo.y0),
                                         static_cast<float>(halo.x1), static_cast<float>(halo.y1)));
        if (!clear.empty()) {
            mark_changed(halo.x0, halo.y0, halo.x1 + 1, halo.y1 + 1);
            clear_lines_within(clear, halo.x0, halo.y0, halo.x1, halo.y1, drawn);
        }
    }
    halos.push_back(std::move(halo));
}

}  // namespace lesson

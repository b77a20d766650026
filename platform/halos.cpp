// Halos: where a figure's strokes break round a label that found no place
// they leave clear, as a technical drawing breaks a dimension line for its
// text. A halo clears what the strokes drew round the label's ink at once,
// and keeps the strokes, dots and filled marks drawn after it out, until an
// erase covers it. Texts are never broken: the label itself, printed after,
// shows whole.
#include <cairo.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "drawn_places.h"
#include "kept_page.h"
#include "surface_state.h"
#include "text_ink.h"

namespace lesson {

namespace platform_detail {

namespace {

// A halo: rows of pixels, each row's runs apart and in order, with the box
// around them (pixels, inclusive).
struct Halo {
    InkRuns rows;
    int x0, y0, x1, y1;
};
std::vector<Halo> halos;

// Spans of pixels [x0, x1) by row.
using SpansByRow = std::map<int, std::vector<std::pair<int, int>>>;

// The spans as row runs, each row's spans joined where they meet or
// overlap, so that no pixel stands in two runs.
InkRuns joined(SpansByRow& by_row) {
    InkRuns rows;
    for (auto& [y, spans] : by_row) {
        std::sort(spans.begin(), spans.end());
        for (const auto& [x0, x1] : spans) {
            if (!rows.empty() && rows.back().y == y && x0 <= rows.back().x1)
                rows.back().x1 = std::max(rows.back().x1, x1);
            else
                rows.push_back({y, x0, x1});
        }
    }
    return rows;
}

// The ink filled across each row from its first pixel to its last (the
// inside of an "O" or an "A" with it: a line through it would read as a
// stroke of the letter), grown by `blank` px across, down and slanting,
// each row's runs joined where they meet.
InkRuns grown(const InkRuns& ink, int blank) {
    std::map<int, std::pair<int, int>> filled;
    for (const InkRun& r : ink) {
        auto [at, fresh] = filled.try_emplace(r.y, r.x0, r.x1);
        if (!fresh) at->second = {std::min(at->second.first, r.x0), std::max(at->second.second, r.x1)};
    }
    SpansByRow by_row;
    for (const auto& [row, span] : filled)
        for (int y = row - blank; y <= row + blank; ++y) by_row[y].push_back({span.first - blank, span.second + blank});
    return joined(by_row);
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

}  // namespace

bool halo_meets(double left, double top, double right, double bottom) {
    for (const Halo& h : halos)
        if (h.x0 <= right && left <= h.x1 + 1 && h.y0 <= bottom && top <= h.y1 + 1) return true;
    return false;
}

void paint_outside_halos(const std::function<void()>& paint) {
    if (halos.empty()) return paint();
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    const double pen = std::clamp<double>(draw.line_width, 1, 1000);
    SpansByRow by_row;
    for (const Halo& h : halos) {
        if (h.x0 > x1 + pen || x0 - pen > h.x1 + 1 || h.y0 > y1 + pen || y0 - pen > h.y1 + 1) continue;
        for (const InkRun& r : h.rows) by_row[r.y].push_back({r.x0, r.x1});
    }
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

void break_strokes_around(const InkRuns& ink, int blank, float px, float py, const std::vector<DrawnLine>& drawn) {
    if (!drawing() || ink.empty()) return;
    ensure_surface();
    Halo halo{grown(ink, std::max(blank, 0)), 0, 0, -1, -1};
    halo.x0 = halo.rows.front().x0, halo.x1 = halo.rows.front().x1 - 1;
    halo.y0 = halo.rows.front().y, halo.y1 = halo.rows.back().y;
    for (const InkRun& r : halo.rows) halo.x0 = std::min(halo.x0, r.x0), halo.x1 = std::max(halo.x1, r.x1 - 1);
    if (tracing()) trace_line("halo" + fields({static_cast<double>(halo.x0), static_cast<double>(halo.y0),
                                                 static_cast<double>(halo.x1), static_cast<double>(halo.y1),
                                                 static_cast<double>(blank)}));
    KeptForRedraw keep([&] {
        std::vector<float> shape{9, static_cast<float>(blank)};
        for (const InkRun& r : ink) shape.insert(shape.end(), {static_cast<float>(r.y), static_cast<float>(r.x0),
                                                              static_cast<float>(r.x1)});
        return KeptCall{std::move(shape), {}, [ink, blank, px, py, drawn] { break_strokes_around(ink, blank, px, py, drawn); }};
    });
    // What the strokes drew there goes; the glyphs of texts stay.
    const InkRuns clear = without(
        halo.rows, standing_text_ink(static_cast<float>(halo.x0), static_cast<float>(halo.y0),
                                     static_cast<float>(halo.x1), static_cast<float>(halo.y1)));
    if (!clear.empty()) {
        cairo_new_path(cr);
        add_rows_to_path(cr, clear);
        set_colour(15);
        mark_changed(halo.x0, halo.y0, halo.x1 + 1, halo.y1 + 1);
        cairo_fill(cr);
    }
    halos.push_back(std::move(halo));
}

}  // namespace lesson

// A watch over the surface while a program draws: it follows every pixel to
// the drawing call whose ink it shows, and reports where a text covers
// another text, where an erase leaves a piece of what it erased, and (through
// label_rules.h) where a figure label stands too close to something.
//
// A printed text is one group: its glyphs and the strokes the text engine
// draws for it (minus signs, fraction bars, root signs). Where a text's ink
// lands on pixels that still show the ink of another printed text, one of
// them can no longer be read: that is a collision. Not a collision: a text
// drawn in the colour of its ground (an erase), the same text drawn again on
// itself (in another colour, say), and ink that only touches.
//
// A dotted arc (a `dots` event lists every place it has a dot for, and
// whether it drew the dot there) must keep its end dots, so that it reaches
// the points it measures between; it may leave out a dot only where the dot
// would come within 2 px of a text's ink (beside a mark of one sign, such as
// a triangle, that is the only break), stand between two glyphs of a text
// of several, or come within 2 px of the places past either end of a number
// on its lowest rows where its full stop or a further decimal point would
// stand; and it must leave out such a dot, but for its ends. No dot but its
// ends stands where a number's full stop would, past its end on its line. It
// never leaves out a dot with touching dots on both sides: a run of touching
// dots shows as a solid line, and a gap in it as a mark; only a run's end
// dot goes where it would read as a number's sign, which shortens the run.
// For the same reason a label keeps a stroke's room from such a dot, not a
// dot's.
//
// An erase (a filled box, or anything drawn in the colour of its ground) that
// takes a part of a text, or the larger part of a mark, and leaves the rest
// standing above or beside the box, leaves a piece behind: a failure when the
// piece still stands when the program next waits for a key.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "headless_run.h"
#include "label_places/label_places.h"
#include "label_rules.h"
#include "platform/backend.h"
#include "platform/palette.h"

namespace lesson::text_watch {

using label_places::LabelException;
using testing::TraceEvent;

// Labels that must stand clear of every mark of the figure, not only of
// other texts: where dots run through a point's name, the name can't be read.
struct ClearLabel {
    std::string program, page, text;
};
inline const std::vector<ClearLabel> labels_clear_of_marks = {
    // Draskel's third practice answer: the dotted 9 cm arc ends at H.
    {"draskel", "4-3", "H"},
    {"velquin", "4-3", "H"},
};

// Places where no spot beside what a label names keeps it as clear as the
// rule asks, from every unit.
inline const std::vector<LabelException>& label_exceptions() {
    static const std::vector<LabelException> all = [] {
        std::vector<LabelException> all;
        for (auto unit : {label_places::exceptions_similar_figures, label_places::exceptions_similarity_conditions,
                          label_places::exceptions_parallel_lines, label_places::exceptions_midpoint_connector,
                          label_places::exceptions_midpoint_connector_converse,
                          label_places::exceptions_measuring_similar, label_places::exceptions_using_similarity})
            for (LabelException& x : unit()) all.push_back(std::move(x));
        return all;
    }();
    return all;
}

// A colour outside the palette, painted under a text or mark while it is drawn.
constexpr std::uint32_t unpainted = 0x00FE01FD;

inline std::uint32_t* pixel_row(int y) {
    // The watch reads the surface and, for the moment a text or mark is
    // drawn, paints under it (see TextWatch::paint_under); it puts back every
    // pixel the call left alone before anything else is drawn.
    return reinterpret_cast<std::uint32_t*>(const_cast<unsigned char*>(platform_detail::surface_pixels()) +
                                            static_cast<std::size_t>(y) * platform_detail::surface_stride());
}

// One drawing call whose pixels the watch follows.
struct Item {
    std::string kind;       // text, line, poly, circle, box, fill, halo
    std::string text;       // a text's characters
    std::string signature;  // the call as traced: the same call drawn again has the same one
    int colour = 0;
    int group = -1;         // the printed text it belongs to, or -1 for a mark of the figure
    int print = -1;         // a text's: the print it was drawn in, wherever it stands (a wide italic letter too)
    bool eraser = false;    // drawn in the colour of its ground: it erases what it covers
    int ink = 0;            // pixels it drew
    int live = 0;           // pixels that still show it
    int erased = 0;         // pixels an erase took from it
    bool reported = false;
    bool stroke = false;             // a solid stroke of the figure: a side, a segment, a circle, an arc
    bool dot = false;                // a dot: a point's, or one of a dotted arc or a hidden edge
    bool touching = false;           // a dot of a dotted arc touching the one before or after it
    bool paper = false;              // a line of squared paper
    std::vector<label_rules::Segment> segments;  // a line's or an outline's straight pieces, in px
    label_rules::Curve curve;        // a stroke's middle line, point to point, in px
    std::vector<std::size_t> edge;   // a filled face's outline: the pixels of its pen, both sides
    std::vector<std::size_t> drawn;  // a stroke's ink as drawn, also where a label now covers it
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // device pixels around its ink
};

// A printed text: what the printer was asked to print, where, in what colour.
struct Group {
    std::string text;
    double x = 0, y = 0;
    int colour = 0;
    int line = -1;  // the first group of the line of lesson text it continues (itself when it starts one)
    bool prompt = false;  // printed by the framework's prompt printer (the bar, the pauses, "入力")
};

struct Finding {
    std::string what;         // the whole message
    bool dotted_arc = false;  // about the dots a dotted arc draws or leaves out
};

// A label closer to something than the rules ask, as the watch words it:
// the blank px it keeps, what it keeps them from, and what it asks.
struct Short {
    int gap = 0, asked = 0;
    std::string from;  // "text", "text beside it", "stroke", "dot"
};
inline std::optional<Short> short_of(const std::string& finding) {
    static const std::regex form(
        "stands (-?[0-9]+) px from the (text beside it|text|stroke|dot) .*it needs ([0-9]+)\\)");
    std::smatch m;
    if (!std::regex_search(finding, m, form)) return std::nullopt;
    return Short{std::stoi(m[1]), std::stoi(m[3]), m[2]};
}

class TextWatch {
public:
    // `page` names the page being drawn, `keys` gives the keys that replay
    // the run up to now.
    // `walk_count`, on a walk, gives how many keys the walk has typed since
    // the program started.
    TextWatch(std::string program, std::function<std::string()> page, std::function<std::string()> keys,
              std::function<std::size_t()> walk_count = {})
        : program_(std::move(program)),
          page_of_(std::move(page)),
          keys_of_(std::move(keys)),
          walk_count_(std::move(walk_count)) {
        const int s = platform_detail::surface_scale();
        width_ = platform_detail::logical_width * s;
        height_ = platform_detail::logical_height * s;
        owner_.assign(static_cast<std::size_t>(width_) * height_, -1);
    }

    void on_event(const TraceEvent& e) {
        finish();
        if (page_of_() != page_) {
            page_ = page_of_();
            step_ = 1;
        }
        if (e.kind == "clear") {
            std::fill(owner_.begin(), owner_.end(), -1);
            for (Item& item : items_) item.live = 0;
            group_open_ = false;
            line_ends_.clear();
        } else if (e.kind == "print" || e.kind == "plain") {
            const int id = static_cast<int>(groups_.size());
            // A print that starts on a line of lesson text right after its
            // last glyph continues the same sentence or formula, also when
            // the page printed something else in between (a formula finished
            // after a key), as long as that glyph still shows: a line erased
            // since is continued by nothing. Lines of lesson text stand on
            // whole pixels; a label placed from the figure's points rarely
            // does, and never continues a line.
            int line = id;
            const auto whole = [](double v) { return v == std::floor(v); };
            if (whole(e.num(0)) && whole(e.num(1)))
                for (auto end = line_ends_.rbegin(); end != line_ends_.rend(); ++end)
                    if (end->y == e.num(1) && e.num(0) > end->last_glyph_x && e.num(0) <= end->last_glyph_x + 48 &&
                        items_[static_cast<std::size_t>(end->last_glyph)].live > 0) {
                        line = end->line;
                        break;
                    }
            groups_.push_back({e.last(), e.num(0), e.num(1), static_cast<int>(std::lround(e.num(2))), line,
                               e.kind == "plain"});
            group_open_ = true;
            group_top_ = e.num(1);
            group_right_ = e.num(0);
        } else if (e.kind == "text") {
            start_text(e);
        } else if (e.kind == "dots") {
            DotRun run;
            run.pen = e.num(0);
            for (std::size_t i = 1; i + 2 < e.fields.size(); i += 3)
                run.places.push_back({e.num(i), e.num(i + 1), e.num(i + 2) != 0});
            run.items.assign(run.places.size(), -1);
            run.texts_before = static_cast<int>(groups_.size());
            dot_runs_.push_back(std::move(run));
            dotted_curves_.emplace_back();
            for (const DotPlace& place : dot_runs_.back().places) dotted_curves_.back().curve.push_back({place.x, place.y});
            group_open_ = false;
            // The dots it drew follow, one circle each, in the order of its places.
            run_drawing_ = true;
            next_place_ = 0;
        } else if (e.kind == "halo") {
            // The strokes break round a label: what it clears, it erases.
            run_drawing_ = false;
            start_mark(e);
        } else if (e.kind == "line" || e.kind == "poly" || e.kind == "circle" || e.kind == "box" ||
                   e.kind == "fill") {
            const int arc_place = e.kind == "circle" ? next_arc_dot(e) : (run_drawing_ = false, -1);
            start_mark(e);
            pending_.arc_place = arc_place;
        } else {
            group_open_ = false;
            run_drawing_ = false;
        }
    }

    // The program waits for a key: what stands now is what the learner sees.
    void on_wait() {
        finish();
        run_drawing_ = false;
        for (int id : erased_items_) {
            Item& item = items_[static_cast<std::size_t>(id)];
            // A piece is left of a text that an erase took a part of, and of a
            // mark whose larger part it took (an erase that takes a corner of
            // a large filled shape or a bite of a long line leaves that shape).
            if (item.reported || item.live == 0 || (item.kind != "text" && item.erased < item.live)) continue;
            item.reported = true;
            const auto [x0, y0, x1, y1] = live_box(id);
            std::ostringstream m;
            m << place() << ": an erase left " << item.live << " pixels of " << describe(id)
              << " standing at (" << x0 << ", " << y0 << ")-(" << x1 << ", " << y1 << ")";
            findings.push_back({m.str()});
        }
        erased_items_.clear();
        check_dot_runs();
        check_labels();
        ++step_;
    }

    // The pixels that still show the text last printed as `text` (device
    // pixels of the surface, as indices); none when no such text shows.
    std::vector<std::size_t> printed_ink(const std::string& text) const {
        const auto all = printed_inks(text);
        return all.empty() ? std::vector<std::size_t>{} : all.front();
    }

    // The same for every print of `text` that still shows, the last first.
    std::vector<std::vector<std::size_t>> printed_inks(const std::string& text) const {
        std::vector<std::vector<std::size_t>> all;
        for (std::size_t g = groups_.size(); g-- > 0;) {
            if (groups_[g].text != text) continue;
            std::vector<std::size_t> ink;
            for (std::size_t id = 0; id < items_.size(); ++id) {
                const Item& item = items_[id];
                if (item.group != static_cast<int>(g) || item.live == 0) continue;
                for (int y = item.y0; y < item.y1; ++y)
                    for (int x = item.x0; x < item.x1; ++x)
                        if (owner_[static_cast<std::size_t>(y) * width_ + x] == static_cast<int>(id))
                            ink.push_back(static_cast<std::size_t>(y) * width_ + x);
            }
            if (!ink.empty()) all.push_back(std::move(ink));
        }
        return all;
    }
    int surface_width() const { return width_; }

    // The drawing call whose ink a device pixel of the surface shows, or
    // none where it shows nothing (never drawn, or erased since).
    const Item* shown_at(std::size_t at) const {
        const int id = owner_[at];
        return id < 0 ? nullptr : &items_[static_cast<std::size_t>(id)];
    }

    // A dot of a dotted arc that shows: its pixels, and whether the arc
    // keeps it wherever texts stand (an end of the arc, or a dot touching the
    // one before or after it: a piece of a solid line), and whether it
    // touches both (inside a run; the end of a run still keeps off the
    // places of a number's signs).
    struct ArcDot {
        std::vector<std::size_t> ink;
        bool end = false, touching = false, inside_run = false;
    };
    std::vector<ArcDot> shown_arc_dots() const {
        std::vector<ArcDot> all;
        for (const DottedCurve& dotted : dotted_curves_)
            for (std::size_t k = 0; k < dotted.items.size(); ++k) {
                const int id = dotted.items[k];
                const Item& item = items_[static_cast<std::size_t>(id)];
                if (item.live == 0) continue;
                const bool end = k == 0 || k + 1 == dotted.items.size();
                ArcDot dot{{}, end, item.touching,
                           !end && dots_touch(id, dotted.items[k - 1]) && dots_touch(id, dotted.items[k + 1])};
                for (int y = item.y0; y < item.y1; ++y)
                    for (int x = item.x0; x < item.x1; ++x)
                        if (owner_[static_cast<std::size_t>(y) * width_ + x] == id)
                            dot.ink.push_back(static_cast<std::size_t>(y) * width_ + x);
                all.push_back(std::move(dot));
            }
        return all;
    }

    // The straight pieces of the figure's strokes that still show, in px.
    std::vector<label_rules::Segment> shown_segments() const {
        std::vector<label_rules::Segment> all;
        for (int id : shown_) {
            const Item& item = items_[static_cast<std::size_t>(id)];
            if (item.stroke && item.live > 0) all.insert(all.end(), item.segments.begin(), item.segments.end());
        }
        return all;
    }

    // The strokes of the figure that show, as the eye meets them between a
    // label and what it names: each solid stroke's middle line, and each
    // dotted arc as the curve through its places (while a dot of it shows).
    label_rules::Strokes shown_strokes() const {
        label_rules::Strokes all;
        for (int id : shown_) {
            const Item& item = items_[static_cast<std::size_t>(id)];
            if (item.stroke && item.live > 0 && item.curve.size() >= 2) all.solid.push_back(item.curve);
        }
        for (const DottedCurve& dotted : dotted_curves_)
            for (int id : dotted.items)
                if (id >= 0 && items_[static_cast<std::size_t>(id)].live > 0) {
                    all.dotted.push_back(dotted.curve);
                    break;
                }
        return all;
    }

    std::vector<Finding> findings;
    std::vector<Finding> label_findings;  // labels too close to another text or a stroke
    int texts = 0;

    // After a walk of every page of the program: the exceptions to the label
    // rules recorded for it that no longer hold as recorded, each with why.
    // One the walk never met stands for a label that now keeps its room, or
    // stands elsewhere; one met keeping more than its gap at every step is
    // recorded short of what the label now keeps. Each carries its own reason.
    std::vector<std::string> stale_exceptions() const {
        std::vector<std::string> stale;
        const std::vector<LabelException>& exceptions = label_exceptions();
        std::set<std::string> reasons;
        for (std::size_t k = 0; k < exceptions.size(); ++k) {
            const LabelException& x = exceptions[k];
            if (x.program != program_) continue;
            std::ostringstream m;
            m << "the exception for the label \"" << x.label << "\" on " << x.program << " page " << x.page
              << " against " << x.other << " (" << x.gap << " px): ";
            const auto met = exceptions_met_.find(k);
            if (x.why.empty())
                stale.push_back(m.str() + "it gives no reason");
            else if (!reasons.insert(x.why).second)
                stale.push_back(m.str() + "it shares its reason with another; each says its own");
            if (met == exceptions_met_.end())
                stale.push_back(m.str() + "the walk never meets it any more; the label keeps its room there now, "
                                          "or stands elsewhere: the exception is stale, take it out of "
                                          "tests/label_places/");
            else if (met->second > x.gap)
                stale.push_back(m.str() + "the label keeps " + std::to_string(met->second) +
                                " px there now at the least: the recorded gap is stale");
        }
        return stale;
    }

private:
    struct Pending {
        int id = -1;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int inner_x0 = 0, inner_y0 = 0, inner_x1 = 0, inner_y1 = 0;  // a filled box's inside
        bool painted = false;  // the box was painted under the call
        int arc_place = -1;    // a dot of the dotted arc drawn last: its place on the arc
    };

    std::string place() const {
        std::ostringstream m;
        m << program_ << " page " << page_ << " step " << step_ << " (keys '" << keys_of_() << "'";
        if (walk_count_) m << "; with the random numbers the walk drew: the walk's first " << walk_count_() << " keys";
        m << ")";
        return m.str();
    }

    std::string describe(int id) const {
        const Item& item = items_[static_cast<std::size_t>(id)];
        std::ostringstream m;
        if (item.group >= 0) {
            const Group& g = groups_[static_cast<std::size_t>(item.group)];
            m << "\"" << g.text << "\" (printed at (" << g.x << ", " << g.y << ") in colour " << g.colour;
            if (item.kind == "text" && item.text != g.text) m << ", its \"" << item.text << "\"";
            if (item.kind != "text") m << ", its " << item.kind << " " << item.signature;
            m << ")";
        } else if (item.kind == "text") {
            m << "\"" << item.text << "\" (" << item.signature << ")";
        } else {
            m << "the " << item.kind << " " << item.signature;
        }
        return m.str();
    }

    // Device pixels of a logical box, cut to the surface.
    void device_box(double left, double top, double right, double bottom, Pending& p) const {
        const int s = platform_detail::surface_scale();
        p.x0 = std::clamp(static_cast<int>(std::floor(left * s)), 0, width_);
        p.y0 = std::clamp(static_cast<int>(std::floor(top * s)), 0, height_);
        p.x1 = std::clamp(static_cast<int>(std::ceil(right * s)), 0, width_);
        p.y1 = std::clamp(static_cast<int>(std::ceil(bottom * s)), 0, height_);
    }

    // The pixels of the box before the call draws.
    void save_before(const Pending& p) {
        before_.clear();
        for (int y = p.y0; y < p.y1; ++y) {
            const std::uint32_t* row = pixel_row(y);
            for (int x = p.x0; x < p.x1; ++x) before_.push_back(row[x] & 0xFFFFFF);
        }
    }

    // `colour_field`: the field that holds the call's colour, left out of its
    // signature so that the same call in another colour has the same one.
    int new_item(const TraceEvent& e, const std::string& kind, std::size_t colour_field) {
        Item item;
        item.kind = kind;
        std::ostringstream sig;
        for (std::size_t i = 0; i < e.fields.size(); ++i)
            if (i != colour_field) sig << (i ? " " : "") << e.fields[i];
        item.signature = sig.str();
        items_.push_back(item);
        return static_cast<int>(items_.size()) - 1;
    }

    void paint_under(Pending& p) {
        p.painted = true;
        for (int y = p.y0; y < p.y1; ++y) std::fill(pixel_row(y) + p.x0, pixel_row(y) + p.x1, unpainted);
    }

    // A text is about to be drawn: the pixels under it are painted a colour
    // outside the palette, so that afterwards its own ink is known exactly,
    // also where it lands on ink of its own colour.
    void start_text(const TraceEvent& e) {
        const double x = e.num(0), y = e.num(1), h = e.num(3), v = e.num(4), size = e.num(6);
        const double em_x = h * size, em_y = v * size;
        double width = 0;
        const std::string& s = e.last();
        for (std::size_t i = 0; i < s.size();) {
            const unsigned char c = static_cast<unsigned char>(s[i]);
            const std::size_t bytes = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            width += bytes == 1 ? em_x / 2 : em_x;
            i += bytes;
        }
        Pending p;
        // Glyphs may leave their cells a little (slanted, bold, standing on
        // the line below a high cell).
        device_box(x - em_x / 2, y - em_y / 2, x + width + em_x / 2, y + em_y * 1.5, p);
        if (p.x1 <= p.x0 || p.y1 <= p.y0) return;
        p.id = new_item(e, "text", 2);
        Item& item = items_[static_cast<std::size_t>(p.id)];
        item.text = s;
        item.colour = static_cast<int>(std::lround(e.num(2)));
        item.group = in_group(x, y, x + width, y + em_y) ? static_cast<int>(groups_.size()) - 1 : -1;
        item.print = group_open_ ? static_cast<int>(groups_.size()) - 1 : -1;
        if (item.group >= 0) {
            group_right_ = std::max(group_right_, x + width);
            // Where the line this print belongs to now ends, if it stands on whole pixels.
            const Group& g = groups_[static_cast<std::size_t>(item.group)];
            const Group& first = groups_[static_cast<std::size_t>(g.line)];
            if (first.x == std::floor(first.x) && first.y == std::floor(first.y)) {
                std::erase_if(line_ends_, [&](const LineEnd& l) { return l.line == g.line; });
                line_ends_.push_back({g.line, first.y, x, p.id});
            }
        }
        save_before(p);
        paint_under(p);
        pending_ = std::move(p);
        ++texts;
    }

    // Whether a call at this place belongs to the text being printed: the
    // text engine's glyphs and strokes stand on the printed line, from where
    // the print began to a little past its last glyph.
    bool in_group(double left, double top, double right, double bottom) const {
        if (!group_open_) return false;
        const Group& g = groups_.back();
        return left >= g.x - 12 && right <= group_right_ + 64 && top >= group_top_ - 40 && bottom <= group_top_ + 80;
    }

    void start_mark(const TraceEvent& e) {
        Pending p;
        const std::string& kind = e.kind;
        double left, top, right, bottom, pen;
        int colour;
        if (kind == "line" || kind == "box") {
            left = std::min(e.num(0), e.num(2)), right = std::max(e.num(0), e.num(2));
            top = std::min(e.num(1), e.num(3)), bottom = std::max(e.num(1), e.num(3));
            colour = static_cast<int>(std::lround(e.num(4)));
            pen = e.num(5);
        } else if (kind == "fill") {
            left = std::min(e.num(0), e.num(2)), right = std::max(e.num(0), e.num(2));
            top = std::min(e.num(1), e.num(3)), bottom = std::max(e.num(1), e.num(3));
            colour = static_cast<int>(std::lround(e.num(5) >= 0 ? e.num(5) : e.num(4)));
            pen = e.num(6);
        } else if (kind == "halo") {  // its box, first to last pixel, then how far it reaches
            // (the box of all it clears, where it takes pieces of line beyond the name's)
            const std::size_t box = e.fields.size() >= 11 ? 7 : 0;
            left = e.num(box), top = e.num(box + 1), right = e.num(box + 2) + 1, bottom = e.num(box + 3) + 1;
            colour = 15;
            pen = 0;
        } else if (kind == "circle") {
            const double r = std::fabs(e.num(2)), ry = std::fabs(e.num(2) * e.num(4));
            left = e.num(0) - r, right = e.num(0) + r, top = e.num(1) - ry, bottom = e.num(1) + ry;
            colour = static_cast<int>(std::lround(e.num(3)));
            pen = e.num(9);
        } else {  // poly: colour, filled, fill, pen, then the points
            colour = static_cast<int>(std::lround(e.num(0)));
            pen = e.num(3);
            left = top = 1e9;
            right = bottom = -1e9;
            for (std::size_t i = 4; i + 1 < e.fields.size(); i += 2) {
                left = std::min(left, e.num(i)), right = std::max(right, e.num(i));
                top = std::min(top, e.num(i + 1)), bottom = std::max(bottom, e.num(i + 1));
            }
        }
        if (kind == "fill") {
            // Its inside, right and bottom included.
            Pending inside;
            device_box(left, top, right + 1, bottom + 1, inside);
            p.inner_x0 = inside.x0, p.inner_y0 = inside.y0, p.inner_x1 = inside.x1, p.inner_y1 = inside.y1;
        }
        const double reach = pen + 3;
        device_box(left - reach, top - reach, right + reach, bottom + reach, p);
        filled_ = (kind == "poly" && e.num(1) != 0) || (kind == "circle" && e.num(7) != 0);
        if (filled_) {
            const double fill = kind == "poly" ? e.num(2) : e.num(8);
            fill_colour_ = fill >= 0 ? static_cast<int>(std::lround(fill)) : colour;
        }
        dot_ = kind == "circle" && std::fabs(e.num(2)) <= 10;  // a point's dot, a dot of a dotted arc
        // Only a text whose characters the text engine draws with strokes
        // (fraction bars, root signs, plus and minus signs) owns the lines
        // drawn while it is printed; a mark drawn right after a label (a
        // right angle, a tick) belongs to the figure.
        const bool ours = kind != "fill" && kind != "circle" && kind != "halo" && group_open_ &&
                          drawn_with_strokes(groups_.back().text) &&
                          in_group(left, top, right, bottom);
        if (!ours) group_open_ = false;
        if (p.x1 <= p.x0 || p.y1 <= p.y0) return;
        p.id = new_item(e, kind, kind == "poly" ? 0 : kind == "circle" ? 3 : kind == "halo" ? e.fields.size() : 4);
        Item& item = items_[static_cast<std::size_t>(p.id)];
        item.colour = colour;
        item.group = ours ? static_cast<int>(groups_.size()) - 1 : -1;
        if (kind == "line") {
            item.segments.push_back({e.num(0), e.num(1), e.num(2), e.num(3)});
            item.curve = {{e.num(0), e.num(1)}, {e.num(2), e.num(3)}};
        } else if (kind == "poly") {
            for (std::size_t i = 4; i + 3 < e.fields.size(); i += 2)
                item.segments.push_back({e.num(i), e.num(i + 1), e.num(i + 2), e.num(i + 3)});
            for (std::size_t i = 4; i + 1 < e.fields.size(); i += 2) item.curve.push_back({e.num(i), e.num(i + 1)});
        } else if (kind == "circle" && !dot_) {
            item.curve = circle_curve(e);
        }
        save_before(p);
        // A filled box takes every pixel inside it; any other mark is painted
        // under, as a text is, so that its ink is known where it retraces ink
        // of its own colour (a dot drawn again on its place).
        if (kind != "fill") paint_under(p);
        pending_ = std::move(p);
    }

    // The call drawn last has left its pixels: follow them.
    void finish() {
        if (pending_.id < 0) return;
        Pending p = std::move(pending_);
        pending_ = Pending{};
        Item& item = items_[static_cast<std::size_t>(p.id)];
        const int w = p.x1 - p.x0;
        auto index = [&](int x, int y) { return static_cast<std::size_t>(y - p.y0) * w + (x - p.x0); };
        // Its ink, and the ground around it: the colour most pixels of its box
        // had that showed no other call's ink.
        std::vector<std::size_t>& ink = ink_;
        ink.clear();
        std::vector<std::pair<std::uint32_t, int>> ground;  // colour, pixels
        auto count_ground = [&ground](std::uint32_t rgb) {
            for (auto& [colour, n] : ground)
                if (colour == rgb) return void(++n);
            ground.push_back({rgb, 1});
        };
        bool ink_on_edge = false;
        for (int y = p.y0; y < p.y1; ++y) {
            std::uint32_t* row = pixel_row(y);
            for (int x = p.x0; x < p.x1; ++x) {
                const std::uint32_t was = before_[index(x, y)], now = row[x] & 0xFFFFFF;
                const bool drawn = p.painted ? now != unpainted : now != was;
                if (p.painted && !drawn) row[x] = (row[x] & 0xFF000000) | was;
                if (drawn) {
                    ink.push_back(static_cast<std::size_t>(y) * width_ + x);
                    ink_on_edge = ink_on_edge || x == p.x0 || x == p.x1 - 1 || y == p.y0 || y == p.y1 - 1;
                } else if (owner_[static_cast<std::size_t>(y) * width_ + x] < 0) {
                    count_ground(was);  // the ground: what no call's ink holds
                }
            }
        }
        // A filled box takes every pixel inside it, whatever colour they had.
        if (item.kind == "fill")
            for (int y = p.inner_y0; y < p.inner_y1; ++y) {
                const std::uint32_t* row = pixel_row(y);
                for (int x = p.inner_x0; x < p.inner_x1; ++x)
                    if ((row[x] & 0xFFFFFF) == palette_rgb[item.colour] && (row[x] & 0xFFFFFF) == before_[index(x, y)])
                        ink.push_back(static_cast<std::size_t>(y) * width_ + x);
            }
        // Ink up to the edge of the painted box may have run past it.
        const bool at_surface_edge = p.x0 == 0 || p.y0 == 0 || p.x1 == width_ || p.y1 == height_;
        if (p.painted && ink_on_edge && !at_surface_edge && !item.reported) {
            item.reported = true;
            findings.push_back({place() + ": the watch painted too small a box under " + describe(p.id)});
        }
        int most = 0;
        std::uint32_t ground_rgb = palette_rgb[15];
        for (auto [rgb, n] : ground)
            if (n > most) most = n, ground_rgb = rgb;
        // A box filled in the page's own colour erases wherever it stands.
        item.eraser = palette_rgb[item.colour] == ground_rgb || (item.kind == "fill" && item.colour == 15) ||
                      item.kind == "halo";
        item.ink = static_cast<int>(ink.size());
        item.x0 = p.x1, item.y0 = p.y1, item.x1 = p.x0, item.y1 = p.y0;

        std::map<int, int> shared;  // earlier calls whose ink this one landed on
        for (std::size_t at : ink) {
            const int x = static_cast<int>(at % width_), y = static_cast<int>(at / width_);
            item.x0 = std::min(item.x0, x), item.y0 = std::min(item.y0, y);
            item.x1 = std::max(item.x1, x + 1), item.y1 = std::max(item.y1, y + 1);
            const int before = owner_[at];
            if (before == p.id) continue;
            if (before >= 0) {
                Item& old = items_[static_cast<std::size_t>(before)];
                --old.live;
                ++shared[before];
                // A halo breaks the strokes round a label on purpose: what
                // it leaves of them is no piece left by an erase.
                if (item.eraser && item.kind != "halo") {
                    ++old.erased;
                    erased_items_.insert(before);
                }
            }
            owner_[at] = item.eraser ? -1 : p.id;
            if (!item.eraser) ++item.live;
        }
        if (!item.eraser) check_collisions(p.id, shared);
        if (!item.eraser && item.live > 0) {
            fresh_.push_back(p.id);
            shown_.push_back(p.id);
            if (item.group < 0 && item.kind == "circle" && dot_) {
                item.dot = true;
                item.drawn = ink;  // also where a label drawn later covers it
                if (p.arc_place >= 0) follow_arc_dot(p.id, p.arc_place);
            }
            if (item.group < 0 && figure_stroke(item)) {
                item.stroke = true;
                const std::uint32_t outline = palette_rgb[item.colour];
                if (filled_ && outline != palette_rgb[fill_colour_]) {
                    // A filled face's outline is a stroke like a side: its
                    // whole pen counts, the side towards the face as well.
                    for (std::size_t at : ink)
                        if ((pixel_row(static_cast<int>(at / width_))[at % width_] & 0xFFFFFF) == outline)
                            item.edge.push_back(at);
                } else if (filled_) {
                    // A face outlined in its own colour shows its edge only
                    // where it meets another colour: a label may stand inside
                    // it, and on the seam of two faces of one colour.
                    std::set<std::size_t> inside(ink.begin(), ink.end());
                    const std::size_t last = static_cast<std::size_t>(width_) * height_;
                    auto shows_against = [&](std::size_t at, std::size_t beside) {
                        if (beside >= last || inside.count(beside)) return false;
                        const int y = static_cast<int>(at / width_), by = static_cast<int>(beside / width_);
                        const std::uint32_t here = pixel_row(y)[at % width_] & 0xFFFFFF;
                        return (pixel_row(by)[beside % width_] & 0xFFFFFF) != here;
                    };
                    for (std::size_t at : ink) {
                        const std::size_t x = at % width_;
                        if ((x > 0 && shows_against(at, at - 1)) || (x + 1 < static_cast<std::size_t>(width_) && shows_against(at, at + 1)) ||
                            (at >= static_cast<std::size_t>(width_) && shows_against(at, at - width_)) ||
                            shows_against(at, at + width_))
                            item.edge.push_back(at);
                    }
                }
                item.drawn = item.edge.empty() ? ink : item.edge;
            } else if (item.group < 0 && item.kind == "line") {
                item.paper = true;
                item.drawn = ink;
            }
        }
    }

    bool clear_label(const Item& item) const {
        if (item.kind != "text") return false;
        for (const ClearLabel& c : labels_clear_of_marks)
            if (c.program == program_ && c.page == page_ && c.text == item.text) return true;
        return false;
    }

    void check_collisions(int id, const std::map<int, int>& shared) {
        const Item& item = items_[static_cast<std::size_t>(id)];
        for (auto [other, pixels] : shared) {
            const Item& old = items_[static_cast<std::size_t>(other)];
            const bool texts = item.group >= 0 && old.group >= 0 && item.group != old.group;
            const bool label_and_mark = (clear_label(item) && old.group < 0 && old.kind != "text") ||
                                        (clear_label(old) && item.group < 0 && item.kind != "text");
            if (!texts && !label_and_mark) continue;
            if (old.eraser) continue;
            // The same call again (a text recoloured in place) hides nothing.
            if (item.kind == old.kind && item.signature == old.signature) continue;
            // Once a page for each pair of texts, and for each label the marks run through.
            const std::string key = page_ + "|" + (texts ? describe(id) + "|" + describe(other)
                                                         : describe(clear_label(item) ? id : other));
            if (!reported_.insert(key).second) continue;
            std::ostringstream m;
            m << place() << ": " << describe(id) << " covers " << pixels << " pixels of " << describe(other);
            findings.push_back({m.str()});
        }
    }


    // ------------------------------------------------ labels read on their own
    // At every wait the texts, strokes and dots that show go to the label
    // rules (label_rules.h) as one scene.

    // A solid stroke of the figure: not a dot, not a grid line of squared paper.
    bool figure_stroke(const Item& item) const {
        if (item.kind == "circle") return !dot_;
        if (item.kind == "poly") return true;
        if (item.kind != "line") return false;
        // Squared paper: thin lines in the paper's colours and the thick
        // dark-yellow ones, straight across or down.
        std::istringstream in(item.signature);
        double x1, y1, x2, y2, pen;
        in >> x1 >> y1 >> x2 >> y2 >> pen;
        const bool straight = x1 == x2 || y1 == y2;
        return !(straight && (pen <= 1 || item.colour == 14));
    }

    // Whether the text engine draws some of a text's characters with
    // strokes: fractions, root signs, the parallelogram sign, plus and minus.
    static bool drawn_with_strokes(const std::string& s) {
        for (const char* sign : {"\xEF\xBE\x80" /* ﾀ */, "#", "!", "\xE2\x88\x9A" /* √ */, "&", "-", "+"})
            if (s.find(sign) != std::string::npos) return true;
        return false;
    }

    std::string line_text(int line) const {
        std::string text;
        for (std::size_t g = static_cast<std::size_t>(line); g < groups_.size(); ++g)
            if (groups_[g].line == line) text += groups_[g].text;
        return text;
    }

    std::string describe_line(int line) const {
        const Group& g = groups_[static_cast<std::size_t>(line)];
        std::ostringstream m;
        m << "\"" << line_text(line) << "\" (printed at (" << g.x << ", " << g.y << ") in colour " << g.colour << ")";
        return m.str();
    }

    // What shows now: each line of text, each stroke and each dot with the
    // pixels that still show it.
    label_rules::Scene scene() {
        std::erase_if(shown_, [this](int id) {
            Item& item = items_[static_cast<std::size_t>(id)];
            if (item.live > 0) return false;
            // Gone from the screen: its pixels are no longer needed.
            item.edge = {};
            item.drawn = {};
            return true;
        });
        std::set<int> fresh(fresh_.begin(), fresh_.end());
        fresh_.clear();
        label_rules::Scene scene;
        scene.width = width_;
        scene.height = height_;
        std::map<int, std::size_t> text_of_line;
        scene_lines_.clear();
        for (int id : shown_) {
            const Item& item = items_[static_cast<std::size_t>(id)];
            if (item.group < 0 && !item.stroke && !item.dot && !item.paper) continue;
            label_rules::Ink* ink;
            bool* is_fresh;
            if (item.group >= 0) {
                const int line = groups_[static_cast<std::size_t>(item.group)].line;
                auto [at, added] = text_of_line.try_emplace(line, scene.texts.size());
                if (added) {
                    scene.texts.push_back({line_text(line), describe_line(line), {}, false, false,
                                           groups_[static_cast<std::size_t>(line)].prompt});
                    scene_lines_.push_back(line);
                }
                ink = &scene.texts[at->second].ink;
                is_fresh = &scene.texts[at->second].fresh;
            } else {
                label_rules::ShownMark mark;
                // A run of touching dots reads as a line: its dots ask a stroke's room.
                mark.kind = item.dot && !item.touching ? label_rules::ShownMark::Kind::dot
                            : item.paper               ? label_rules::ShownMark::Kind::paper
                                                       : label_rules::ShownMark::Kind::stroke;
                mark.description = describe(id);
                if (item.touching) mark.description += " (a dot of a run of touching dots)";
                for (std::size_t at : item.drawn) mark.drawn.add(at, width_);
                scene.marks.push_back(std::move(mark));
                ink = &scene.marks.back().ink;
                is_fresh = &scene.marks.back().fresh;
            }
            *is_fresh = *is_fresh || fresh.count(id);
            if (!item.edge.empty()) {
                for (std::size_t at : item.edge)
                    if (owner_[at] == id) ink->add(at, width_);
                continue;
            }
            for (int y = item.y0; y < item.y1; ++y)
                for (int x = item.x0; x < item.x1; ++x) {
                    const std::size_t at = static_cast<std::size_t>(y) * width_ + x;
                    if (owner_[at] == id) ink->add(at, width_);
                }
        }
        // Texts and marks wholly covered since: nothing of them shows.
        for (std::size_t t = scene.texts.size(); t-- > 0;)
            if (scene.texts[t].ink.empty()) {
                scene.texts.erase(scene.texts.begin() + static_cast<std::ptrdiff_t>(t));
                scene_lines_.erase(scene_lines_.begin() + static_cast<std::ptrdiff_t>(t));
            }
        std::erase_if(scene.marks, [](const label_rules::ShownMark& m) { return m.ink.empty(); });
        label_rules::find_labels(scene);
        return scene;
    }

    void check_labels() {
        const label_rules::Scene now = scene();
        for (const label_rules::Finding& f : label_rules::check(now)) report_label(now, f);
    }

    // Whether the pixel `at` (an index into the surface's pixels) lies in the
    // exception's box, where it has one.
    bool holds(const std::optional<LabelException::Box>& within, std::size_t at) const {
        if (!within) return true;
        const double s = static_cast<double>(width_) / platform_detail::logical_width;
        const double x = static_cast<double>(at % static_cast<std::size_t>(width_)) / s,
                     y = static_cast<double>(at / static_cast<std::size_t>(width_)) / s;
        return x >= within->left && x <= within->right && y >= within->top && y <= within->bottom;
    }

    void report_label(const label_rules::Scene& now, const label_rules::Finding& f) {
        const int line = scene_lines_[f.label];
        const Group& g = groups_[static_cast<std::size_t>(line)];
        const std::string& text = now.texts[f.label].text;
        const std::vector<LabelException>& exceptions = label_exceptions();
        for (std::size_t k = 0; k < exceptions.size(); ++k) {
            const LabelException& x = exceptions[k];
            if (x.program == program_ && x.page == page_ && x.label == text &&
                f.other.find(x.other) != std::string::npos && f.gap >= x.gap && holds(x.within, f.other_at)) {
                const auto [met, first] = exceptions_met_.emplace(k, f.gap);
                if (!first) met->second = std::min(met->second, f.gap);
                return;
            }
        }
        std::ostringstream key;
        key << page_ << "|" << text << "|" << g.x << "|" << g.y << "|" << f.other;
        if (!reported_.insert(key.str()).second) return;
        std::ostringstream m;
        m << place() << (now.texts[f.label].label ? ": the label " : ": the text ") << now.texts[f.label].description
          << " stands " << std::max(f.gap, 0)
          << " px from the " << f.what << " " << f.other << " (at (" << f.at % width_ << ", " << f.at / width_
          << ") and (" << f.other_at % width_ << ", " << f.other_at / width_ << "); it needs " << f.need << ")";
        const int s = platform_detail::surface_scale();
        if (const auto move = label_rules::clearing_move(now, f.label))
            m << "; the shortest move that clears it at this step: (" << move->first / s << ", " << move->second / s
              << ") px";
        else
            m << "; no move of up to 60 px clears it at this step";
        label_findings.push_back({m.str()});
    }
    // ------------------------------------------------ the breaks of dotted arcs
    struct DotPlace {
        double x, y;
        bool drawn;
    };
    struct DotRun {
        double pen = 1;
        std::vector<DotPlace> places;
        std::vector<int> items;  // the dot drawn at each place, -1 none
        int texts_before = 0;    // the prints before it: its own label, printed right after it, is this one
    };

    // A circle's middle line as RT_CIRCLE draws it (circle x y r colour
    // aspect start end filled fill pen; the fractions of a turn run clockwise
    // on the screen, y down): the arc in chords of a few degrees, a filled
    // sector round from its vertex and back.
    static label_rules::Curve circle_curve(const TraceEvent& e) {
        const double cx = e.num(0), cy = e.num(1), rx = std::fabs(e.num(2)), ry = std::fabs(e.num(2) * e.num(4));
        const double start = e.num(5), end = e.num(6);
        const bool whole = start == end, filled = e.num(7) != 0;
        double a0 = 0, a1 = 2 * M_PI;
        if (!whole) {
            a0 = 2 * M_PI * std::fmod(start, 1.0);
            a1 = 2 * M_PI * std::fmod(end, 1.0);
            while (a1 <= a0) a1 += 2 * M_PI;
        }
        label_rules::Curve curve;
        if (filled && !whole) curve.push_back({cx, cy});
        const int chords = std::max(1, static_cast<int>(std::ceil((a1 - a0) / (2 * M_PI / 72))));
        for (int i = 0; i <= chords; ++i) {
            const double a = a0 + (a1 - a0) * i / chords;
            curve.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
        }
        if (filled && !whole) curve.push_back({cx, cy});
        return curve;
    }

    // A circle drawn right after a dotted arc's `dots` event is the arc's
    // next drawn dot when it stands at that place: its place, or -1.
    int next_arc_dot(const TraceEvent& e) {
        if (!run_drawing_) return -1;
        const std::vector<DotPlace>& places = dot_runs_.back().places;
        while (next_place_ < places.size() && !places[next_place_].drawn) ++next_place_;
        if (next_place_ == places.size() || places[next_place_].x != e.num(0) || places[next_place_].y != e.num(1)) {
            run_drawing_ = false;
            return -1;
        }
        return static_cast<int>(next_place_++);
    }

    // A dot of a dotted arc has left its ink: where no blank pixel stands
    // between it and the arc's dot before it, both belong to a run of
    // touching dots, which shows as a solid line.
    void follow_arc_dot(int id, int place) {
        DotRun& run = dot_runs_.back();
        const Item& item = items_[static_cast<std::size_t>(id)];
        if (!item.dot) return;
        run.items[static_cast<std::size_t>(place)] = id;
        if (!dotted_curves_.empty()) dotted_curves_.back().items.push_back(id);
        const int before = place > 0 ? run.items[static_cast<std::size_t>(place) - 1] : -1;
        if (before < 0) return;
        Item& other = items_[static_cast<std::size_t>(before)];
        for (std::size_t p : item.drawn)
            for (std::size_t q : other.drawn) {
                const int dx = static_cast<int>(p % width_) - static_cast<int>(q % width_);
                const int dy = static_cast<int>(p / width_) - static_cast<int>(q / width_);
                if (std::abs(dx) <= 1 && std::abs(dy) <= 1) {
                    items_[static_cast<std::size_t>(id)].touching = other.touching = true;
                    return;
                }
            }
    }

    // Whether the ink of a text that shows stands within `reach` blank px of
    // where a dot of `radius` at (x, y) would have its ink.
    bool text_near_dot(double x, double y, double radius, int reach) const {
        const int s = platform_detail::surface_scale();
        const double cx = (x + 0.5) * s, cy = (y + 0.5) * s, r = radius * s;
        const int x0 = static_cast<int>(std::floor(cx - r)) - reach - 1, x1 = static_cast<int>(std::ceil(cx + r)) + reach + 1;
        const int y0 = static_cast<int>(std::floor(cy - r)) - reach - 1, y1 = static_cast<int>(std::ceil(cy + r)) + reach + 1;
        for (int y = std::max(0, y0); y <= std::min(height_ - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(width_ - 1, x1); ++x) {
                const int owner = owner_[static_cast<std::size_t>(y) * width_ + x];
                if (owner < 0 || items_[static_cast<std::size_t>(owner)].kind != "text") continue;
                // The blank pixels between this pixel and the nearest pixel of the dot.
                const double dx = std::max(0.0, std::fabs(x + 0.5 - cx) - r), dy = std::max(0.0, std::fabs(y + 0.5 - cy) - r);
                if (std::max(dx, dy) <= reach + 1) return true;
            }
        return false;
    }

    // A printed text that shows, as a dotted arc beside it reads it: the box
    // of its glyphs' ink (device pixels x0 <= x < x1 of the rows y0 <= y <
    // y1), how many glyphs it has and whether it is a number (a digit among
    // them). A text printed alone by its call is one of its own.
    struct TextBox {
        std::string text;
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
        int glyphs = 0;
        bool number = false;
        int print = -1;  // its print (-1: printed alone)
    };
    std::vector<TextBox> shown_text_boxes() const {
        std::map<int, TextBox> boxes;  // by print; a text printed alone by its call
        for (std::size_t id = 0; id < items_.size(); ++id) {
            const Item& item = items_[id];
            if (item.kind != "text" || item.live == 0) continue;
            const int key = item.print >= 0 ? item.print : -1 - static_cast<int>(id);
            TextBox& b = boxes[key];
            b.print = item.print;
            b.text += item.text;
            b.x0 = std::min(b.x0, item.x0), b.y0 = std::min(b.y0, item.y0);
            b.x1 = std::max(b.x1, item.x1), b.y1 = std::max(b.y1, item.y1);
            for (std::size_t i = 0; i < item.text.size();) {
                const unsigned char c = static_cast<unsigned char>(item.text[i]);
                const std::size_t bytes = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                const std::string one = item.text.substr(i, bytes);
                i += bytes;
                if (one == " " || one == "\xE3\x80\x80") continue;  // a space, half or full width
                ++b.glyphs;
                // 0-9, and the full-width digits U+FF10 .. U+FF19.
                b.number = b.number || (bytes == 1 && c >= '0' && c <= '9') ||
                           (bytes == 3 && c == 0xEF && static_cast<unsigned char>(one[1]) == 0xBC &&
                            static_cast<unsigned char>(one[2]) >= 0x90 && static_cast<unsigned char>(one[2]) <= 0x99);
            }
        }
        std::vector<TextBox> all;
        for (auto& [key, box] : boxes) all.push_back(std::move(box));
        return all;
    }

    // Whether a dot's ink stands between two glyphs of a text of several: on
    // the text's rows with the text's ink both before and after it. With
    // `whole_row` a row of the dot stands there whole (a dot drawn, as the
    // arc leaves it out), else any pixel (the reach of a dot left out).
    static bool between_glyphs(const std::vector<std::size_t>& dot, int width, const TextBox& t, bool whole_row) {
        if (t.glyphs < 2) return false;
        std::map<int, std::pair<int, int>> rows;  // the dot's first and last column on each row
        for (std::size_t at : dot) {
            const int x = static_cast<int>(at % width), y = static_cast<int>(at / width);
            if (y < t.y0 || y >= t.y1) continue;
            if (!whole_row && x > t.x0 && x < t.x1 - 1) return true;
            auto [row, fresh] = rows.try_emplace(y, x, x);
            if (!fresh) row->second = {std::min(row->second.first, x), std::max(row->second.second, x)};
        }
        for (const auto& [y, columns] : rows)
            if (whole_row && columns.first > t.x0 && columns.second < t.x1 - 1) return true;
        return false;
    }
    // Whether a dot's ink, on the lowest `reach` rows of number `t`, comes
    // within `room` blank px of the `reach` columns past its end, where its
    // full stop would stand, or (`before_start`) of those before its start,
    // where a decimal point would.
    static bool at_number_sign(const std::vector<std::size_t>& dot, int width, const TextBox& t, int reach, int room,
                               bool before_start = true) {
        if (!t.number) return false;
        for (std::size_t at : dot) {
            const int x = static_cast<int>(at % width), y = static_cast<int>(at / width);
            if (y < t.y1 - reach || y >= t.y1) continue;
            if ((x >= t.x1 - room && x < t.x1 + reach + room) ||
                (before_start && x >= t.x0 - reach - room && x < t.x0 + room))
                return true;
        }
        return false;
    }

    // The device pixels a dot of `radius` at (x, y) would set, with a pixel
    // of slack round it: for a dot left out, whose ink is not on the page.
    std::vector<std::size_t> dot_reach(double x, double y, double radius) const {
        const int s = platform_detail::surface_scale();
        const double cx = (x + 0.5) * s, cy = (y + 0.5) * s, r = radius * s + 1;
        std::vector<std::size_t> pixels;
        for (int py = std::max(0, static_cast<int>(std::floor(cy - r))); py <= std::min(height_ - 1, static_cast<int>(std::ceil(cy + r))); ++py)
            for (int px = std::max(0, static_cast<int>(std::floor(cx - r))); px <= std::min(width_ - 1, static_cast<int>(std::ceil(cx + r))); ++px)
                if (std::hypot(px + 0.5 - cx, py + 0.5 - cy) <= r + 0.5) pixels.push_back(static_cast<std::size_t>(py) * width_ + px);
        return pixels;
    }

    // Whether two drawn dots touch: no blank pixel between their inks.
    bool dots_touch(int a, int b) const {
        for (std::size_t p : items_[static_cast<std::size_t>(a)].drawn)
            for (std::size_t q : items_[static_cast<std::size_t>(b)].drawn) {
                const int dx = static_cast<int>(p % width_) - static_cast<int>(q % width_);
                const int dy = static_cast<int>(p / width_) - static_cast<int>(q / width_);
                if (std::abs(dx) <= 1 && std::abs(dy) <= 1) return true;
            }
        return false;
    }

    void check_dot_runs() {
        const std::size_t found_before = findings.size();
        const int s = platform_detail::surface_scale();
        const int sign_reach = label_rules::number_sign_reach * s, room = label_rules::dot_gap * s;
        const std::vector<TextBox> texts = shown_text_boxes();
        for (const DotRun& run : dot_runs_) {
            if (run.places.empty()) continue;
            const double radius = 0.5 + std::max(run.pen, 1.0) / 2;
            auto where = [](const DotPlace& p) {
                std::ostringstream m;
                m << "(" << p.x << ", " << p.y << ")";
                return m.str();
            };
            const DotPlace &first = run.places.front(), &last = run.places.back();
            const std::string arc = "a dotted arc from " + where(first) + " to " + where(last);
            for (const DotPlace* end : {&first, &last})
                if (!end->drawn) findings.push_back({place() + ": " + arc + " leaves out its end dot at " + where(*end)});
            const std::size_t n = run.places.size();
            // touch[i]: the dots at places i and i + 1 touch, as the places stand.
            std::vector<char> touch(n, 0);
            for (std::size_t i = 0; i + 1 < n; ++i)
                touch[i] = std::hypot(run.places[i].x - run.places[i + 1].x, run.places[i].y - run.places[i + 1].y) <=
                           2 * radius;
            // Whether dot i may touch a dot next to it: two dots a pixel and
            // a half further apart than their radii can still touch at a
            // corner, where their edges round to pixels.
            auto may_touch_a_neighbour = [&](std::size_t i) {
                auto near = [&](std::size_t j) {
                    return std::hypot(run.places[i].x - run.places[j].x, run.places[i].y - run.places[j].y) <=
                           2 * radius + 1.5;
                };
                return (i > 0 && near(i - 1)) || (i + 1 < n && near(i + 1));
            };
            for (std::size_t i = 0; i < n; ++i) {
                const DotPlace& p = run.places[i];
                if (p.drawn) continue;
                // The run of touching dots it belongs to, first to last.
                std::size_t a = i, b = i;
                while (a > 0 && touch[a - 1]) --a;
                while (b + 1 < n && touch[b]) ++b;
                bool drawn_before = false, drawn_after = false;
                for (std::size_t j = a; j < i; ++j) drawn_before = drawn_before || run.places[j].drawn;
                for (std::size_t j = i + 1; j <= b; ++j) drawn_after = drawn_after || run.places[j].drawn;
                const std::vector<std::size_t> reach = dot_reach(p.x, p.y, radius);
                auto at_a_number_sign = [&](bool before_start) {
                    return std::any_of(texts.begin(), texts.end(), [&](const TextBox& t) {
                        return at_number_sign(reach, width_, t, sign_reach, room, before_start);
                    });
                };
                if (drawn_before && drawn_after) {
                    findings.push_back({place() + ": " + arc + " leaves a gap at " + where(p) + " in a run of dots that touch"});
                } else if (a < b) {
                    // A run is shortened from its end, only where its end
                    // dot would read as a number's full stop or decimal point.
                    if (!at_a_number_sign(true))
                        findings.push_back({place() + ": " + arc + " leaves out the dot at " + where(p) +
                                            " of a run of dots that touch, beside no number's end"});
                } else if (!text_near_dot(p.x, p.y, radius, label_rules::dot_gap) &&
                           std::none_of(texts.begin(), texts.end(),
                                        [&](const TextBox& t) { return between_glyphs(reach, width_, t, false); }) &&
                           !at_a_number_sign(may_touch_a_neighbour(i))) {
                    // A separate dot before a number's start reads as one
                    // of its row: the place of a decimal point there is no
                    // reason to leave it out. (A dot whose pixels, not on the
                    // page, may touch a neighbour's may end a run.)
                    findings.push_back({place() + ": " + arc + " leaves out its dot at " + where(p) + ", with no text's ink within " +
                                        std::to_string(label_rules::dot_gap) + " px of it, between no text's glyphs and " +
                                        "at no number's full stop"});
                }
            }
            // The dots it draws: none where it reads as a sign of a text
            // standing when it was drawn or of its own label, printed right
            // after it. Its ends and the dots inside its runs of touching
            // dots stand wherever they fall, a run's end dot wherever it
            // reads as no number's sign, and a separate dot anywhere but
            // between a text's glyphs and at a number's full stop.
            for (std::size_t i = 1; i + 1 < n; ++i) {
                const int id = run.items[i];
                if (id < 0 || items_[static_cast<std::size_t>(id)].live == 0) continue;
                const int before = run.items[i - 1], after = run.items[i + 1];
                const int touching = (before >= 0 && dots_touch(id, before)) + (after >= 0 && dots_touch(id, after));
                if (touching == 2) continue;
                const std::vector<std::size_t>& ink = items_[static_cast<std::size_t>(id)].drawn;
                for (const TextBox& t : texts) {
                    if (t.print > run.texts_before) continue;
                    if (touching == 0 && between_glyphs(ink, width_, t, true))
                        findings.push_back({place() + ": " + arc + " draws a dot at " + where(run.places[i]) +
                                            " between the glyphs of \"" + t.text + "\""});
                    else if (touching == 0 && at_number_sign(ink, width_, t, sign_reach, room, false))
                        findings.push_back({place() + ": " + arc + " draws a dot at " + where(run.places[i]) +
                                            " where a full stop of \"" + t.text + "\" would stand"});
                    else if (touching == 1 && at_number_sign(ink, width_, t, sign_reach, room))
                        findings.push_back({place() + ": " + arc + " draws a dot at " + where(run.places[i]) +
                                            " where a full stop or decimal point of \"" + t.text + "\" would stand"});
                }
            }
        }
        for (std::size_t i = found_before; i < findings.size(); ++i) findings[i].dotted_arc = true;
        dot_runs_.clear();
    }

    // The box around the pixels that still show an item.
    std::array<int, 4> live_box(int id) const {
        const Item& item = items_[static_cast<std::size_t>(id)];
        int ax = item.x1, ay = item.y1, bx = item.x0, by = item.y0;
        for (int y = item.y0; y < item.y1; ++y)
            for (int x = item.x0; x < item.x1; ++x)
                if (owner_[static_cast<std::size_t>(y) * width_ + x] == id) {
                    ax = std::min(ax, x), ay = std::min(ay, y);
                    bx = std::max(bx, x + 1), by = std::max(by, y + 1);
                }
        return {ax, ay, bx, by};
    }

    std::string program_;
    std::function<std::string()> page_of_, keys_of_;
    std::function<std::size_t()> walk_count_;
    int width_ = 0, height_ = 0;
    std::vector<int> owner_;  // per device pixel: the call whose ink it shows, -1 none
    std::vector<Item> items_;
    std::vector<Group> groups_;
    bool group_open_ = false;
    // The lines of lesson text on the page: where each one's last glyph stands.
    struct LineEnd {
        int line;
        double y, last_glyph_x;
        int last_glyph;  // the item of its last glyph
    };
    std::vector<LineEnd> line_ends_;
    bool filled_ = false, dot_ = false;  // the pending mark is a filled shape, a dot
    int fill_colour_ = 0;                // the pending filled shape's fill
    std::vector<int> scene_lines_;       // the line of text each text of the last scene shows
    std::vector<int> fresh_;             // calls drawn since the program last waited
    std::vector<int> shown_;             // calls whose ink may still show
    double group_top_ = 0, group_right_ = 0;
    Pending pending_;
    std::vector<std::uint32_t> before_;  // the pending call's box before it drew
    std::vector<std::size_t> ink_;       // the pixels the call drew
    std::set<int> erased_items_;
    std::vector<DotRun> dot_runs_;  // dotted arcs drawn since the last wait
    // Every dotted arc drawn, as the curve through its places, with its dots.
    struct DottedCurve {
        label_rules::Curve curve;
        std::vector<int> items;
    };
    std::vector<DottedCurve> dotted_curves_;
    bool run_drawing_ = false;      // the last dotted arc's dots are being drawn
    std::size_t next_place_ = 0;    // ... and its place that the next drawn dot takes
    std::set<std::string> reported_;
    // The exceptions to the label rules met (by their place in
    // label_exceptions()), each with the least gap met.
    std::map<std::size_t, int> exceptions_met_;
    std::string page_ = "menu";
    int step_ = 1;
};

}  // namespace lesson::text_watch

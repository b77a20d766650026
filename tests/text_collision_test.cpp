// No text covers another text, and no erase leaves a piece of what it
// erased: every page of every program, walked as a learner walks them
// (tools/page_walk.h), is watched pixel by pixel at every step.
//
// The watch keeps, for every pixel of the surface, the drawing call whose ink
// it shows. A printed text is one group: its glyphs and the strokes the text
// engine draws for it (minus signs, fraction bars, root signs). Where a text's
// ink lands on pixels that still show the ink of another printed text, one of
// them can no longer be read: that is a collision. Not a collision: a text
// drawn in the colour of its ground (an erase), the same text drawn again on
// itself (in another colour, say), and ink that only touches. Labels crossed
// by the figure's lines, arcs and dots are not checked, but for the labels
// listed below, which must stand clear of the figure's marks as well.
//
// An erase (a filled box, or anything drawn in the colour of its ground) that
// takes a part of a text, or the larger part of a mark, and leaves the rest
// standing above or beside the box, leaves a piece behind: a failure when the
// piece still stands when the program next waits for a key.
//
// A table of the places where a label once stood on or against another text
// checks that they now read apart; it also replays an example the walk does
// not meet (a drill whose random ratio is 1:1).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "framework/startup.h"
#include "headless_run.h"
#include "label_places/label_places.h"
#include "platform/backend.h"
#include "platform/palette.h"
#include "programs/program_table.h"

using lesson::testing::PageWalk;
using lesson::testing::TraceEvent;

namespace lesson {
namespace {

// Labels that must stand clear of every mark of the figure, not only of
// other texts: where dots run through a point's name, the name can't be read.
struct ClearLabel {
    std::string program, page, text;
};
const std::vector<ClearLabel> labels_clear_of_marks = {
    // Draskel's third practice answer: the dotted 9 cm arc ends at H.
    {"draskel", "4-3", "H"},
    {"velquin", "4-3", "H"},
};

using label_places::LabelException;
using label_places::MovedLabel;

// Places where no spot beside what a label names keeps it as clear as the
// rule asks, from every unit.
const std::vector<LabelException>& label_exceptions() {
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

std::uint32_t* pixel_row(int y) {
    // The watch reads the surface and, for the moment a text or mark is
    // drawn, paints under it (see TextWatch::paint_under); it puts back every
    // pixel the call left alone before anything else is drawn.
    return reinterpret_cast<std::uint32_t*>(const_cast<unsigned char*>(platform_detail::surface_pixels()) +
                                            static_cast<std::size_t>(y) * platform_detail::surface_stride());
}

// One drawing call whose pixels the watch follows.
struct Item {
    std::string kind;       // text, line, poly, circle, box, fill
    std::string text;       // a text's characters
    std::string signature;  // the call as traced: the same call drawn again has the same one
    int colour = 0;
    int group = -1;         // the printed text it belongs to, or -1 for a mark of the figure
    bool eraser = false;    // drawn in the colour of its ground: it erases what it covers
    int ink = 0;            // pixels it drew
    int live = 0;           // pixels that still show it
    int erased = 0;         // pixels an erase took from it
    bool reported = false;
    bool stroke = false;             // a solid stroke of the figure: a side, a segment, a circle, an arc
    std::vector<std::size_t> edge;   // a filled shape's outline: the pixels of its ink at its edge
    std::vector<std::size_t> drawn;  // a stroke's ink as drawn, also where a label now covers it
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // device pixels around its ink
};

// A printed text: what the printer was asked to print, where, in what colour.
struct Group {
    std::string text;
    double x = 0, y = 0;
    int colour = 0;
    int line = -1;  // the first group of the line of lesson text it continues (itself when it starts one)
};

struct Finding {
    std::string what;  // the whole message
};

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
            group_open_line_ = false;
        } else if (e.kind == "print" || e.kind == "plain") {
            const int id = static_cast<int>(groups_.size());
            // A print that starts on the line the last one printed, right
            // after its last glyph, continues the same sentence or formula.
            // Lines of lesson text stand on whole pixels; a label placed from
            // the figure's points rarely does, and never continues a line.
            int line = id;
            const auto whole = [](double v) { return v == std::floor(v); };
            if (id > 0 && group_open_line_ && whole(e.num(0)) && whole(e.num(1))) {
                const Group& last = groups_.back();
                if (whole(last.x) && last.y == e.num(1) && e.num(0) > last_glyph_x_ &&
                    e.num(0) <= last_glyph_x_ + 48)
                    line = last.line;
            }
            groups_.push_back({e.last(), e.num(0), e.num(1), static_cast<int>(std::lround(e.num(2))), line});
            group_open_ = true;
            group_open_line_ = true;
            group_top_ = e.num(1);
            group_right_ = e.num(0);
        } else if (e.kind == "text") {
            start_text(e);
        } else if (e.kind == "line" || e.kind == "poly" || e.kind == "circle" || e.kind == "box" ||
                   e.kind == "fill") {
            start_mark(e);
        } else {
            group_open_ = false;
        }
    }

    // The program waits for a key: what stands now is what the learner sees.
    void on_wait() {
        finish();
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
        check_labels();
        ++step_;
    }

    // The pixels that still show the text last printed as `text` (device
    // pixels of the surface, as indices); none when no such text shows.
    std::vector<std::size_t> printed_ink(const std::string& text) const {
        std::vector<std::size_t> ink;
        for (std::size_t g = groups_.size(); g-- > 0 && ink.empty();) {
            if (groups_[g].text != text) continue;
            for (std::size_t id = 0; id < items_.size(); ++id) {
                const Item& item = items_[id];
                if (item.group != static_cast<int>(g) || item.live == 0) continue;
                for (int y = item.y0; y < item.y1; ++y)
                    for (int x = item.x0; x < item.x1; ++x)
                        if (owner_[static_cast<std::size_t>(y) * width_ + x] == static_cast<int>(id))
                            ink.push_back(static_cast<std::size_t>(y) * width_ + x);
            }
        }
        return ink;
    }
    int surface_width() const { return width_; }

    std::vector<Finding> findings;
    std::vector<Finding> label_findings;  // labels too close to another text or a stroke
    int texts = 0;

private:
    struct Pending {
        int id = -1;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int inner_x0 = 0, inner_y0 = 0, inner_x1 = 0, inner_y1 = 0;  // a filled box's inside
        bool painted = false;  // the box was painted under the call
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
        if (item.group >= 0) {
            group_right_ = std::max(group_right_, x + width);
            last_glyph_x_ = x;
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
        dot_ = kind == "circle" && std::fabs(e.num(2)) <= 10;  // a point's dot, a dot of a dotted arc
        // Only a text whose characters the text engine draws with strokes
        // (fraction bars, root signs, plus and minus signs) owns the lines
        // drawn while it is printed; a mark drawn right after a label (a
        // right angle, a tick) belongs to the figure.
        const bool ours = kind != "fill" && kind != "circle" && group_open_ && drawn_with_strokes(groups_.back().text) &&
                          in_group(left, top, right, bottom);
        if (!ours) group_open_ = false;
        if (p.x1 <= p.x0 || p.y1 <= p.y0) return;
        p.id = new_item(e, kind, kind == "poly" ? 0 : kind == "circle" ? 3 : 4);
        Item& item = items_[static_cast<std::size_t>(p.id)];
        item.colour = colour;
        item.group = ours ? static_cast<int>(groups_.size()) - 1 : -1;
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
        item.eraser = palette_rgb[item.colour] == ground_rgb || (item.kind == "fill" && item.colour == 15);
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
                if (item.eraser) {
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
            if (item.group < 0 && figure_stroke(item)) {
                item.stroke = true;
                if (filled_) {
                    // Only its outline counts, where it shows against what
                    // lies beside it: a label may stand inside a filled face,
                    // and on the seam of two faces of one colour.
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
    // A figure label is a short printed text near the figure's strokes. At
    // every wait each label must stand `label_gap` blank pixels from the ink
    // of every other text on screen (a line of lesson text printed in pieces
    // is one text), and `stroke_gap` from every solid stroke of the figure
    // (dotted arcs, dots, squared paper, boxes and fills are not strokes).
    static constexpr int label_gap = 10, stroke_gap = 3;
    static constexpr int label_characters = 8;  // the longest label, in characters
    static constexpr int figure_reach = 40;      // px: a label stands this close to a stroke at most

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

    struct Shown {
        std::vector<std::size_t> ink;
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
        bool fresh = false;
        void add(std::size_t at, int w) {
            ink.push_back(at);
            const int x = static_cast<int>(at % w), y = static_cast<int>(at / w);
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
        }
        bool near(const Shown& o, int d) const {
            return x0 - d < o.x1 && o.x0 - d < x1 && y0 - d < o.y1 && o.y0 - d < y1;
        }
    };

    // Fewest blank pixels between two inks, across, down or slanting (-1: they share a pixel).
    int ink_gap(const Shown& a, const Shown& b, int limit, std::size_t& at_a, std::size_t& at_b) const {
        int gap = limit;
        std::vector<std::size_t> near_b;
        for (std::size_t q : b.ink) {
            const int x = static_cast<int>(q % width_), y = static_cast<int>(q / width_);
            if (x >= a.x0 - limit - 1 && x < a.x1 + limit + 1 && y >= a.y0 - limit - 1 && y < a.y1 + limit + 1)
                near_b.push_back(q);
        }
        for (std::size_t p : a.ink) {
            const int px = static_cast<int>(p % width_), py = static_cast<int>(p / width_);
            for (std::size_t q : near_b) {
                const int d = std::max(std::abs(px - static_cast<int>(q % width_)),
                                       std::abs(py - static_cast<int>(q / width_))) - 1;
                if (d < gap) gap = d, at_a = p, at_b = q;
            }
        }
        return gap;
    }

    static int characters(const std::string& s) {
        int n = 0;
        for (unsigned char c : s)
            if ((c & 0xC0) != 0x80 && c != ' ') ++n;
        return n;
    }

    // Whether the text engine draws some of a text's characters with
    // strokes: fractions, root signs, the parallelogram sign, plus and minus.
    static bool drawn_with_strokes(const std::string& s) {
        for (const char* sign : {"\xEF\xBE\x80" /* ﾀ */, "#", "!", "\xE2\x88\x9A" /* √ */, "&", "-", "+"})
            if (s.find(sign) != std::string::npos) return true;
        return false;
    }

    // Whether a text reads as a label: a few letters, digits and signs
    // (a name, a length, an angle, a ratio, a mark); a sentence (kana or
    // kanji) or a formula (an equals sign) is lesson text.
    static bool label_like(const std::string& s) {
        if (characters(s) == 0 || characters(s) > label_characters || s.find('=') != std::string::npos) return false;
        for (std::size_t i = 0; i + 2 < s.size(); ++i) {
            const unsigned char a = static_cast<unsigned char>(s[i]), b = static_cast<unsigned char>(s[i + 1]);
            // U+3040-U+30FF (kana) is E3 81 80 .. E3 83 BF; U+4E00-U+9FFF (kanji) is E4 B8 80 .. E9 BF BF.
            if (a == 0xE3 && b >= 0x81 && b <= 0x83) return false;
            if ((a == 0xE4 && b >= 0xB8) || (a >= 0xE5 && a <= 0xE9)) return false;
        }
        return true;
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

    void check_labels() {
        std::erase_if(shown_, [this](int id) {
            Item& item = items_[static_cast<std::size_t>(id)];
            if (item.live > 0) return false;
            // Gone from the screen: its pixels are no longer needed.
            item.edge = {};
            item.drawn = {};
            return true;
        });
        std::map<int, Shown> lines;  // by line: its ink that shows
        std::map<int, Shown> strokes;
        std::set<int> fresh(fresh_.begin(), fresh_.end());
        fresh_.clear();
        for (int id : shown_) {
            const Item& item = items_[static_cast<std::size_t>(id)];
            if (item.group < 0 && !item.stroke) continue;
            Shown& shown = item.group >= 0 ? lines[groups_[static_cast<std::size_t>(item.group)].line] : strokes[id];
            shown.fresh = shown.fresh || fresh.count(id);
            if (!item.edge.empty()) {
                for (std::size_t at : item.edge)
                    if (owner_[at] == id) shown.add(at, width_);
                continue;
            }
            for (int y = item.y0; y < item.y1; ++y)
                for (int x = item.x0; x < item.x1; ++x) {
                    const std::size_t at = static_cast<std::size_t>(y) * width_ + x;
                    if (owner_[at] == id) shown.add(at, width_);
                }
        }
        std::erase_if(lines, [](const auto& l) { return l.second.ink.empty(); });
        std::erase_if(strokes, [](const auto& l) { return l.second.ink.empty(); });
        std::map<int, bool> label;
        for (const auto& [line, ink] : lines) {
            bool near_figure = false;
            for (const auto& [id, stroke] : strokes) near_figure = near_figure || ink.near(stroke, figure_reach);
            label[line] = near_figure && label_like(line_text(line));
        }
        for (auto a = lines.begin(); a != lines.end(); ++a)
            for (auto b = std::next(a); b != lines.end(); ++b) {
                if (!a->second.fresh && !b->second.fresh) continue;
                if (!label[a->first] && !label[b->first]) continue;
                if (!a->second.near(b->second, label_gap + 1)) continue;
                std::size_t pa = 0, pb = 0;
                const int gap = ink_gap(a->second, b->second, label_gap, pa, pb);
                if (gap >= label_gap) continue;
                // The label first, then the text it stands against.
                const bool a_label = label[a->first] && (!label[b->first] || a->first > b->first);
                report_label(a_label ? a->first : b->first, describe_line(a_label ? b->first : a->first), gap,
                             a_label ? pa : pb, a_label ? pb : pa, "text", lines, strokes);
            }
        for (const auto& [line, ink] : lines) {
            if (!label[line]) continue;
            for (const auto& [id, stroke] : strokes) {
                if (!ink.fresh && !stroke.fresh) continue;
                if (!ink.near(stroke, stroke_gap + 1)) continue;
                std::size_t pa = 0, pb = 0;
                const int gap = ink_gap(ink, stroke, stroke_gap, pa, pb);
                if (gap >= stroke_gap) continue;
                report_label(line, describe(id), gap, pa, pb, "stroke", lines, strokes);
            }
        }
    }

    // The shortest move of a label's ink that clears every text and stroke
    // around it as it stands now (none within `reach` px).
    std::optional<std::pair<int, int>> clearing_move(int line, const std::map<int, Shown>& lines,
                                                     const std::map<int, Shown>& strokes) const {
        constexpr int reach = 60;
        const Shown& label = lines.at(line);
        const int margin = reach + label_gap + 1;
        const int x0 = label.x0 - margin, y0 = label.y0 - margin;
        const int w = label.x1 - label.x0 + 2 * margin, h = label.y1 - label.y0 + 2 * margin;
        // Where the label's ink may not go: near another text or a stroke.
        std::vector<char> blocked(static_cast<std::size_t>(w) * h, 0);
        auto block = [&](const Shown& ink, int d) {
            if (!ink.near(Shown{{}, x0, y0, x0 + w, y0 + h}, d)) return;
            for (std::size_t at : ink.ink) {
                const int x = static_cast<int>(at % width_) - x0, y = static_cast<int>(at / width_) - y0;
                if (x < -d || y < -d || x >= w + d || y >= h + d) continue;
                for (int yy = std::max(0, y - d); yy <= std::min(h - 1, y + d); ++yy)
                    for (int xx = std::max(0, x - d); xx <= std::min(w - 1, x + d); ++xx)
                        blocked[static_cast<std::size_t>(yy) * w + xx] = 1;
            }
        };
        for (const auto& [other, ink] : lines)
            if (other != line) block(ink, label_gap);
        // A stroke blocks its whole ink as drawn: where the label stands on
        // it, moving the label uncovers it.
        for (const auto& [id, ink] : strokes) {
            Shown drawn;
            for (std::size_t at : items_[static_cast<std::size_t>(id)].drawn) drawn.add(at, width_);
            block(drawn.ink.empty() ? ink : drawn, stroke_gap);
        }
        std::vector<std::pair<int, int>> moves;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (dx * dx + dy * dy <= reach * reach) moves.push_back({dx, dy});
        std::stable_sort(moves.begin(), moves.end(), [](auto a, auto b) {
            return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
        });
        for (auto [dx, dy] : moves) {
            bool clear = true;
            for (std::size_t at : label.ink) {
                const int x = static_cast<int>(at % width_) + dx, y = static_cast<int>(at / width_) + dy;
                if (x < 0 || y < 0 || x >= width_ || y >= height_ || blocked[static_cast<std::size_t>(y - y0) * w + (x - x0)]) {
                    clear = false;
                    break;
                }
            }
            if (clear) return std::make_pair(dx, dy);
        }
        return std::nullopt;
    }

    void report_label(int line, const std::string& other, int gap, std::size_t at, std::size_t other_at,
                      const char* what, const std::map<int, Shown>& lines, const std::map<int, Shown>& strokes) {
        const Group& g = groups_[static_cast<std::size_t>(line)];
        const std::string text = line_text(line);
        for (const LabelException& x : label_exceptions())
            if (x.program == program_ && x.page == page_ && x.label == text && other.find(x.other) != std::string::npos &&
                gap >= x.gap)
                return;
        std::ostringstream key;
        key << page_ << "|" << text << "|" << g.x << "|" << g.y << "|" << other;
        if (!reported_.insert(key.str()).second) return;
        std::ostringstream m;
        m << place() << ": the label " << describe_line(line) << " stands " << std::max(gap, 0)
          << " px from the " << what << " " << other << " (at (" << at % width_ << ", " << at / width_ << ") and ("
          << other_at % width_ << ", " << other_at / width_ << "); it needs "
          << (std::string(what) == "text" ? label_gap : stroke_gap) << ")";
        const int s = platform_detail::surface_scale();
        if (const auto move = clearing_move(line, lines, strokes))
            m << "; the shortest move that clears it at this step: (" << move->first / s << ", " << move->second / s << ") px";
        else
            m << "; no move of up to 60 px clears it at this step";
        label_findings.push_back({m.str()});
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
    bool group_open_line_ = false;
    bool filled_ = false, dot_ = false;  // the pending mark is a filled shape, a dot
    std::vector<int> fresh_;             // calls drawn since the program last waited
    std::vector<int> shown_;             // calls whose ink may still show  // a print may continue the line of the last one
    double last_glyph_x_ = 0;       // where the last glyph of the last print stands
    double group_top_ = 0, group_right_ = 0;
    Pending pending_;
    std::vector<std::uint32_t> before_;  // the pending call's box before it drew
    std::vector<std::size_t> ink_;       // the pixels the call drew
    std::set<int> erased_items_;
    std::set<std::string> reported_;
    std::string page_ = "menu";
    int step_ = 1;
};

class TextCollision : public ::testing::TestWithParam<std::string> {};

TEST_P(TextCollision, NoTextCoversAnotherAndNoEraseLeavesAPiece) {
    const std::string id = GetParam();
    PageWalk walk(id);
    TextWatch watch(
        id, [&walk] { return walk.page(); }, [&walk] { return walk.page_keys(); },
        [&walk] { return walk.walk_keys().size(); });
    const int status = walk.run([&](const TraceEvent& e) { watch.on_event(e); }, [&] { watch.on_wait(); });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(walk.ended_at_exit()) << "the walk did not reach the menu's exit";
    for (const std::string& problem : walk.problems()) ADD_FAILURE() << problem;
    EXPECT_GT(walk.pages(), 10);
    for (const Finding& f : watch.findings) ADD_FAILURE() << f.what;
    for (const Finding& f : watch.label_findings) ADD_FAILURE() << f.what;
    if (!watch.findings.empty() || !watch.label_findings.empty()) {
        // The walk's keys, one a line, to replay a page that draws random
        // numbers as the walk saw it.
        const std::string path = std::filesystem::absolute("text_collision_" + id + "_walk_keys.txt").string();
        std::ofstream file(path);
        for (int key : walk.walk_keys()) file << testing::notation_of_keys({key}) << "\n";
        ADD_FAILURE() << "the walk's keys are in " << path << "; its first N keys replay a step: lesson-headless "
                      << id << " --keys \"$(head -n N " << path << " | tr -d '\\n')\" --png step.png";
    }
    std::printf("%s: %d pages, %d texts\n", id.c_str(), walk.pages(), watch.texts);
}

// One trace line as the watch reads it: its kind, then its fields.
TraceEvent event_of(const std::string& line) {
    TraceEvent e;
    std::size_t start = 0;
    for (bool first = true;; first = false) {
        const std::size_t tab = line.find('\t', start);
        const std::string field = line.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        if (first) e.kind = field;
        else e.fields.push_back(field);
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return e;
}

// Runs a program from its start through `keys`, one key at each wait, so
// that the watch looks at every step on the way.
int replay(TextWatch& watch, const std::string& program_id, const std::string& keys, const std::vector<float>& random) {
    program = find_program(program_id);
    if (!program) return -1;
    const std::vector<int> typed = testing::keys_of_notation(keys);
    std::size_t next = 0;
    HeadlessOptions options;
    options.random_values = random;
    options.trace_sink = [&](const std::string& line) { watch.on_event(event_of(line)); };
    options.more_keys = [&]() -> std::vector<int> {
        watch.on_wait();
        if (next == typed.size()) return {};
        return {typed[next++]};
    };
    return run_headless(PROGRAM_START, options);
}

// Two labels read apart when this many blank pixels at least stand between
// their inks.
constexpr int gap_between_labels = 10;

// Places where a label stood on, or right against, another text, or where an
// erase left a piece of the last example: each is drawn as the learner sees
// it, and the label must stand clear.
struct ClearCase {
    std::string name, program, page, keys;
    std::vector<float> random;
    std::string later, earlier;  // the label moved and the text it stood on (none: nothing to compare)
    int gap = gap_between_labels;  // blank pixels at least between them
};

// Any key at each of n step pauses.
std::string steps(int n) {
    std::string keys;
    for (int k = 0; k < n; ++k) keys += "{enter}";
    return keys;
}

// Every example of Tamerlo's converse drill in one visit: AP:PB from 1:5 to
// 5:1 with each of the four places of P and Q, as the drill draws them at random.
ClearCase converse_drill_every_example() {
    ClearCase c{"converse_drill_every_example", "tamerlo", "1-5", "1{enter}5{enter}", {}, "", ""};
    for (int ratio = 1; ratio <= 5; ++ratio)
        for (int place = 1; place <= 4; ++place) {
            c.random.push_back((ratio - 0.5f) / 5);
            c.random.push_back((place - 0.5f) / 4);
            c.keys += ratio == 5 && place == 4 ? "{enter}1{enter}" : "{enter}2{enter}";
        }
    return c;
}

// Tamerlo's quadrilateral of midpoints with A moved by the arrow keys over
// its whole range, row by row two cells apart: the names of P, Q, R, S and O
// follow the moving figure and must stand clear of its lines wherever A is.
ClearCase quad_simulation_every_place_of_a() {
    ClearCase c{"quad_simulation_every_place_of_a", "tamerlo", "4-1", "4{enter}1{enter}{right}", {}, "", ""};
    auto repeat = [&c](const char* key, int n) {
        for (int k = 0; k < n; ++k) c.keys += key;
    };
    // From A's start (972, 264) to the top left corner of its range (592, 64).
    repeat("{up}", 10);
    repeat("{left}", 19);
    for (int row = 0; row < 13; ++row) {
        repeat(row % 2 == 0 ? "{right}" : "{left}", 29);
        if (row < 12) repeat("{down}", 2);
    }
    c.keys += "{enter}";
    return c;
}

std::vector<ClearCase> clear_cases() {
    return {
        {"trapezoid_x_beside_9", "sorvane", "4-3", "4{enter}3{enter}" + steps(4), {}, "x", "9"},
        {"trapezoid_9_minus_y_above_6", "sorvane", "4-3", "4{enter}3{enter}" + steps(8), {}, "9-y", "6"},
        {"bisector_xcm_above_16cm", "peltrix", "3-2", "3{enter}2{enter}" + steps(6), {}, "xcm", "16cm"},
        {"beyond_a_6_beside_y", "peltrix", "1-9", "1{enter}9{enter}" + steps(14), {}, "6", "y"},
        // "<解答>" stands halfway between the question above it and the first
        // line of the answer below, with room for 5 blank pixels on each side.
        {"parallels_answer_heading", "peltrix", "2-1", "2{enter}1{enter}" + steps(1), {}, "<解答>", "a∥b∥c のとき、x,y,zの値を求めなさい。", 5},
        {"parallels_answer_first_line", "peltrix", "2-1", "2{enter}1{enter}" + steps(1), {}, "<解答>", "①b∥c だから", 5},
        {"parallels_answers_heading", "peltrix", "2-5", "2{enter}5{enter}" + steps(1), {}, "<解答>", "p∥q∥r∥s のとき、a:a'=b:b'=c:c'", 5},
        {"parallels_answers_first_line", "peltrix", "2-5", "2{enter}5{enter}" + steps(1), {}, "<解答>", "p∥q∥r だから", 5},
        {"proof_m_beside_l", "peltrix", "2-2", "2{enter}2{enter}" + steps(6), {}, "m", "l"},
        {"theorem_m_beside_l", "peltrix", "2-4", "2{enter}4{enter}" + steps(1), {}, "m", "l"},
        {"sector_b_prime_beside_3cm", "tamerlo", "2-3", "2{enter}3{enter}" + steps(12), {}, "B'", "3cm"},
        converse_drill_every_example(),
        quad_simulation_every_place_of_a(),
        {"explain_bc_sign_above_the_field", "peltrix", "1-4", "1{enter}4{enter}" + steps(19), {}, "△", "入力"},
        {"midpoint_question_9cm_beside_f", "tamerlo", "3-3", "3{enter}3{enter}", {}, "9cm", "F"},
        // BC's measured length on the special cases of the quadrilateral of midpoints.
        {"pqrs_rhombus_bc_length_below_q", "tamerlo", "4-4", "4{enter}4{enter}", {}, " 8.8cm", "Q"},
        {"pqrs_rectangle_bc_length_below_q", "tamerlo", "4-5", "4{enter}5{enter}", {}, " 11.3cm", "Q"},
        {"pqrs_square_bc_length_below_q", "tamerlo", "4-6", "4{enter}6{enter}", {}, " 8.9cm", "Q"},
        {"pqrs_square_bc_length_beside_c", "tamerlo", "4-6", "4{enter}6{enter}", {}, " 8.9cm", "C"},
        {"abcd_rhombus_bc_length_below_q", "tamerlo", "4-8", "4{enter}8{enter}", {}, " 15.4cm", "Q"},
        // The dots of the 9 cm arc end at H and stay clear of it.
        {"practice_h_clear_of_the_dots", "draskel", "4-3", "4{enter}3{enter}" + steps(3), {}, "", ""},
        // AP:PB = 1:1 puts A's top above the line the next example erases from.
        {"drill_after_ratio_1_to_1", "peltrix", "1-1", "1{enter}1{enter}{enter}2{enter}", {0.1f, 0.5f}, "", ""},
        {"drill_2_after_ratio_1_to_1", "peltrix", "1-5", "1{enter}5{enter}{enter}2{enter}", {0.1f, 0.5f}, "", ""},
    };
}

// Cases print as their name, not as bytes, in the test output.
void PrintTo(const ClearCase& c, std::ostream* out) { *out << c.name; }

class LabelsStandClear : public ::testing::TestWithParam<ClearCase> {};

TEST_P(LabelsStandClear, WhereTheyStoodOnAnotherText) {
    const ClearCase& c = GetParam();
    TextWatch watch(c.program, [&c] { return c.page; }, [&c] { return c.keys; });
    ASSERT_EQ(replay(watch, c.program, c.keys, c.random), 0);
    for (const Finding& f : watch.findings) ADD_FAILURE() << f.what;
    for (const Finding& f : watch.label_findings) ADD_FAILURE() << f.what;
    if (c.later.empty()) return;
    const std::vector<std::size_t> later = watch.printed_ink(c.later), earlier = watch.printed_ink(c.earlier);
    ASSERT_TRUE(!later.empty() && !earlier.empty()) << "\"" << c.later << "\" or \"" << c.earlier << "\" is not on the page";
    // The fewest blank pixels between the two inks, across, down or slanting.
    const int w = watch.surface_width();
    int gap = 1 << 20;
    std::size_t near_later = 0, near_earlier = 0;
    for (std::size_t a : later)
        for (std::size_t b : earlier) {
            const int dx = std::abs(static_cast<int>(a % w) - static_cast<int>(b % w));
            const int dy = std::abs(static_cast<int>(a / w) - static_cast<int>(b / w));
            if (std::max(dx, dy) - 1 < gap) gap = std::max(dx, dy) - 1, near_later = a, near_earlier = b;
        }
    std::printf("%s: %d blank pixels between \"%s\" and \"%s\"\n", c.name.c_str(), gap, c.later.c_str(),
                c.earlier.c_str());
    EXPECT_GE(gap, c.gap)
        << c.program << " page " << c.page << " (keys '" << c.keys << "'): \"" << c.later << "\" comes within "
        << gap << " blank pixels of \"" << c.earlier << "\" (at (" << near_later % w << ", " << near_later / w
        << ") and (" << near_earlier % w << ", " << near_earlier / w << "))";
}

INSTANTIATE_TEST_SUITE_P(Examples, LabelsStandClear, ::testing::ValuesIn(clear_cases()),
                         [](const ::testing::TestParamInfo<ClearCase>& info) { return info.param.name; });

// Every label moved clear of a text or a stroke, replayed to the step where
// it stood too close: it is on the page and reads on its own there.
std::vector<MovedLabel> moved_labels() {
    std::vector<MovedLabel> all;
    for (auto unit : {label_places::moved_labels_similar_figures, label_places::moved_labels_similarity_conditions,
                      label_places::moved_labels_parallel_lines, label_places::moved_labels_midpoint_connector,
                      label_places::moved_labels_midpoint_connector_converse,
                      label_places::moved_labels_measuring_similar, label_places::moved_labels_using_similarity})
        for (MovedLabel& c : unit()) all.push_back(std::move(c));
    return all;
}

class MovedLabels : public ::testing::TestWithParam<MovedLabel> {};

TEST_P(MovedLabels, ReadOnTheirOwn) {
    const MovedLabel& c = GetParam();
    TextWatch watch(c.program, [&c] { return c.page; }, [&c] { return c.keys; });
    ASSERT_EQ(replay(watch, c.program, c.keys, c.random), 0);
    EXPECT_FALSE(watch.printed_ink(c.label).empty()) << "\"" << c.label << "\" is not on the page";
    const std::string named = "the label \"" + c.label + "\"";
    for (const Finding& f : watch.label_findings)
        if (f.what.find(named) != std::string::npos) ADD_FAILURE() << f.what;
}

INSTANTIATE_TEST_SUITE_P(Table, MovedLabels, ::testing::ValuesIn(moved_labels()),
                         [](const ::testing::TestParamInfo<MovedLabel>& info) { return info.param.name; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(MovedLabels);

std::vector<std::string> program_ids() {
    std::vector<std::string> ids;
    for (const ProgramSettings& settings : all_programs()) ids.push_back(settings.id);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, TextCollision, ::testing::ValuesIn(program_ids()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace lesson

// A label's ink: the pixels the page sets for it, measured from the font as
// the page paints it (a text preview of the very routine that prints it),
// never from glyph shapes typed into code; how near an ink comes to a point;
// and what is worked out from two inks, kept by them for the figures to come.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/globals.h"

namespace lesson {

// A place on the page in px (or grid units).
struct Spot {
    float x, y;
};

}  // namespace lesson

namespace lesson::labels {

inline float squared(float v) { return v * v; }
// Whether two points stand on one spot (within half a pixel): a name's point
// and another named there (O on a vertex), or the same end of two parts.
inline bool same_spot(Spot a, Spot b) { return std::hypot(a.x - b.x, a.y - b.y) < 0.5f; }
// The cross product of the moves o->a and o->b: its sign says on which side
// of the line through o and a the point b lies.
inline float cross(Spot o, Spot a, Spot b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The least distance between the segment from (ax, ay) to (bx, by) and the
// box [x0, x1] x [y0, y1]: 0 where the segment runs through the box, else
// from an end to the box or from a corner of the box to the segment. One
// rule in either precision: the room rule counts how deep a line's pen
// reaches into a label in float (line_reach), and the maps of the moves a
// pen surely reaches too deep ask it in double (deeper_moves).
template <class Number>
Number segment_to_box(Number ax, Number ay, Number bx, Number by, Number x0, Number y0, Number x1, Number y1) {
    // Where the segment runs through the box (clipped to it, as a line is).
    Number t0 = 0, t1 = 1;
    const Number d[2] = {bx - ax, by - ay}, from[2] = {ax, ay}, low[2] = {x0, y0}, high[2] = {x1, y1};
    bool through = true;
    for (int k = 0; k < 2 && through; ++k) {
        if (d[k] == 0) {
            through = from[k] >= low[k] && from[k] <= high[k];
            continue;
        }
        Number ta = (low[k] - from[k]) / d[k], tb = (high[k] - from[k]) / d[k];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta), t1 = std::min(t1, tb);
        through = t0 <= t1;
    }
    if (through) return 0;
    // A length: the squares added up in double (exact for a move in float)
    // and the root rounded to the number type asked.
    auto length = [](Number x, Number y) {
        const double dx = x, dy = y;
        return static_cast<Number>(std::sqrt(dx * dx + dy * dy));
    };
    auto end_to_box = [&](Number px, Number py) {
        return length(std::max({x0 - px, Number{0}, px - x1}), std::max({y0 - py, Number{0}, py - y1}));
    };
    auto corner_to_segment = [&](Number px, Number py) {
        const Number dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
        const Number t = length2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / length2, Number{0}, Number{1}) : 0;
        return length(px - ax - t * dx, py - ay - t * dy);
    };
    return std::min({end_to_box(ax, ay), end_to_box(bx, by), corner_to_segment(x0, y0), corner_to_segment(x1, y0),
                     corner_to_segment(x0, y1), corner_to_segment(x1, y1)});
}

// Pixels as the page sets them, rows of runs, with the box around them.
struct Ink {
    InkRuns runs;
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // the box, first to last pixel (empty: x1 < x0)
    // Of a text measured in a preview, what it is for the dots of an arc
    // beside it (a mark of one sign, several glyphs, a number: TextSigns);
    // any other ink, a glyph of the page among them, reads as one sign.
    TextSigns signs{};
    bool empty() const { return x1 < x0; }
    // The middle of its box, a pixel's centre at +0.5 (as ink_distance counts).
    Spot middle() const { return {(x0 + x1 + 1) / 2.0f, (y0 + y1 + 1) / 2.0f}; }
};
Ink ink_from(InkRuns runs);
// The same ink moved by whole pixels.
Ink shifted(const Ink& ink, int dx, int dy);
// The same into `out`, reusing its runs' memory.
void shift_into(Ink& out, const Ink& ink, int dx, int dy);
// The ink a search moves to each place in turn, now `from` moved (dx, dy):
// one ink, reused, as a search moves one label to thousands of places.
// Good until it is moved again; what one place asks of it twice (its pixel
// nearest the point a label names, for the label's belonging and its line
// of sight) is found once.
const Ink& moving_ink(const Ink& from, int dx, int dy);

// The ink of what `print` prints at `at`, measured in a text preview (the
// page is left as it was; globals the routine changes are the caller's).
Ink ink_of_print(Spot at, const std::function<void(Spot at)>& print);
// The ink of `text` printed by the text engine at (x, y) (as a figure
// prints its names and lengths), leaving the engine's work texts and the pen
// as they were.
Ink text_ink(Spot at, const Text& text);
// The ink of a label printed by one of the framework's label routines
// (LABEL_AT_ANGLE, as a polygon names its vertices; length_arc_label, as a
// length arc labels itself): `print` sets the routine's inputs and calls it.
// Measured as text_ink measures; the globals the routines set or consume
// (their inputs and work values, the pen, the text engine's work texts) are
// left as they were, so that the figure draws on as if nothing was measured.
Ink label_routine_ink(const std::function<void()>& print);
// Runs `work` (a figure asking the framework's mark routines where they
// would draw, as length_arc_dots answers) and leaves the same globals as
// they were.
void keeping_label_globals(const std::function<void()>& work);

// Whether two inks are the same pixels: the same box and the same runs.
bool same_ink(const Ink& a, const Ink& b);
// A hash of the ink's box and runs, to keep what is found of it by.
std::uint64_t ink_key(const Ink& ink);

// What is worked out from two inks and a reach (one ink: the second empty),
// kept by them for the figures to come. A figure the learner moves meets new
// inks at every place: what is kept is forgotten all at once past `most`.
template <class Value>
class KeptByInks {
public:
    explicit KeptByInks(std::size_t most) : most_(most) {}
    // The value kept for the inks and reach; where there is none, `make()`'s, kept.
    template <class Make>
    std::shared_ptr<Value> get(const Ink& a, const Ink& b, int reach, const Make& make) {
        if (count_ >= most_) kept_.clear(), count_ = 0;
        std::vector<Kept>& alike = kept_[key(a, b, reach)];
        for (const Kept& k : alike)
            if (k.reach == reach && same_ink(k.a, a) && same_ink(k.b, b)) return k.value;
        alike.push_back({a, b, reach, make()});
        ++count_;
        return alike.back().value;
    }
    // The value kept for the inks and reach; none where none is.
    std::shared_ptr<Value> find(const Ink& a, const Ink& b, int reach) const {
        if (const auto alike = kept_.find(key(a, b, reach)); alike != kept_.end())
            for (const Kept& k : alike->second)
                if (k.reach == reach && same_ink(k.a, a) && same_ink(k.b, b)) return k.value;
        return nullptr;
    }

private:
    struct Kept {
        Ink a, b;
        int reach;
        std::shared_ptr<Value> value;
    };
    static std::uint64_t key(const Ink& a, const Ink& b, int reach) {
        return (ink_key(a) * 1099511628211ull) ^ ink_key(b) ^ static_cast<std::uint64_t>(reach);
    }
    std::unordered_map<std::uint64_t, std::vector<Kept>> kept_;
    std::size_t count_ = 0, most_;
};

// The least distance from the point to a pixel centre of the ink.
float ink_distance(const Ink& ink, Spot p);
// Whether ink_distance(ink, p) <= distance: the same answer, found at the
// first pixel near enough.
bool ink_within(const Ink& ink, Spot p, float distance);
// The same of the ink's body: each row filled from its first pixel to its
// last (the inside of an "O" or a "P" with it, where a point would stand
// inside the letter).
bool body_within(const Ink& ink, Spot p, float distance);
// The ink's pixel centre nearest the point (of several as near, the one on
// the first of their runs), its squared distance, and its run (none: an
// ink of no pixels). Runs stand row by row, as the page reads them.
struct NearestPixel {
    Spot at{};
    float distance2 = 1e30f;
    std::size_t run = static_cast<std::size_t>(-1);
};
NearestPixel nearest_pixel(const Ink& ink, Spot p);

}  // namespace lesson::labels

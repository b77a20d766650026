// Where the labels of the figure with the line m stand (figure_labels.h).
//
// Every label is worked out in the order the page prints it. It keeps the
// place the figure gives it where its ink stands clear of everything around
// it: 3 blank px from every stroke (the lines and the chevrons), 2 px from
// every dot the arcs draw there, 10 px from the ink of every label worked
// out before it (24 px from one beside it on its line). Where it does not,
// it takes the nearest place that is clear and still stands by what it
// names: the middle of its ink nearer to its own part or arc than to any
// other line or arc by 10 px (a line's name nearer to its own line than to
// any other by 3 px), inside the area a redraw erases. Where no place
// within reach is both, it takes the place beside what it names that comes
// nearest to clear.
//
// The work is done in whole pixels, as the page shows them: the strokes
// and dots as the surface sets their pixels, the labels' ink as measured
// where the figure prints them.
#include "figure_labels.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "unit_state.h"

namespace lesson::parallel_lines {

const std::array<SegmentArc, 6>& segment_arcs() {
    // The a-segments dotted in colour 3, the b-segments in colour 7. "a" 1 px
    // right and each "a'" 5 px right and 3 up, clear of their arcs.
    static const std::array<SegmentArc, 6> arcs = {{
        {1, 4, "a", 3, 3, {1, 0}},
        {4, 2, "b", 8, 7, {0, 0}},
        {22, 23, "a'", 3, 3, {5, -3}},
        {23, 24, "b'", 7, 7, {0, 0}},
        {6, 7, "a'", 3, 3, {5, -3}},
        {7, 8, "b'", 6, 7, {0, 0}},
    }};
    return arcs;
}

namespace {

constexpr float arc_height = 20;
constexpr float half_pen = 2.5f;  // the figure's strokes are 5 px wide
constexpr float dot_radius = 3;   // a dot of radius 0.5 drawn with that pen
constexpr int stroke_gap = 3, dot_gap = 2, text_gap = 10, beside_gap = 24;
constexpr int reach = 100;        // px: the farthest a label moves
// px nearer to what it names than to any other line or arc: a length among
// crossing arcs by a clear margin, a line's name beside the line's end.
constexpr float length_margin = 10, name_margin = 3;

// Whole pixels, first to last; pixel (x, y) has its centre at page px
// (x, y), as the surface draws a stroke through page px (x, y) over the
// pixels round it.
struct Pixels {
    int x0, y0, x1, y1;
};

Pixels grown(Pixels p, int by) { return {p.x0 - by, p.y0 - by, p.x1 + by, p.y1 + by}; }

// A piece of a label's ink: the pixels from floor(x + left) to before
// floor(x + right) across and from floor(y + top) to before floor(y +
// bottom) down, for a label printed at (x, y).
struct Piece {
    float left, top, right, bottom;
};

Pixels pixels_of(const Piece& p, Spot at) {
    return {static_cast<int>(std::floor(at.x + p.left)), static_cast<int>(std::floor(at.y + p.top)),
            static_cast<int>(std::floor(at.x + p.right)) - 1, static_cast<int>(std::floor(at.y + p.bottom)) - 1};
}

// A glyph's ink from `top` down, row by row: `rows` rows from `left` to
// `right`, then the next run of rows.
struct Rows {
    float left, right;
    int rows;
};

void add_glyph(std::vector<Piece>& ink, float top, std::initializer_list<Rows> runs) {
    for (const Rows& r : runs) {
        ink.push_back({r.left, top, r.right, top + static_cast<float>(r.rows)});
        top += static_cast<float>(r.rows);
    }
}

// The ink of the figure's labels as the lessons' faces print them: the
// italic a, the upright b and m, the script l, and the primes high beside
// them; measured on the page where the figure prints them (a label moves
// by whole pixels, and m by whole cells, so its glyphs keep their pixels).
std::vector<Piece> ink_of(const Text& label) {
    std::vector<Piece> ink;
    const std::string letter = label.substr(0, 1);
    if (letter == "a")
        add_glyph(ink, 17.4f, {{13.8f, 25.8f, 1}, {10.8f, 25.8f, 1}, {9.8f, 25.8f, 1}, {7.8f, 25.8f, 2},
                               {6.8f, 25.8f, 1}, {5.8f, 24.8f, 2}, {4.8f, 24.8f, 2}, {3.8f, 24.8f, 1},
                               {3.8f, 23.8f, 6}, {3.8f, 22.8f, 1}, {4.8f, 22.8f, 2}, {5.8f, 24.8f, 1},
                               {7.8f, 24.8f, 1}});
    if (letter == "b")
        add_glyph(ink, 4.7f, {{4.3f, 10.3f, 10}, {4.3f, 18.3f, 1}, {4.3f, 20.3f, 1}, {4.3f, 21.3f, 1},
                              {4.3f, 22.3f, 2}, {4.3f, 23.3f, 3}, {4.3f, 24.3f, 10}, {4.3f, 23.3f, 3},
                              {4.3f, 22.3f, 2}, {4.3f, 21.3f, 2}, {4.3f, 20.3f, 1}, {12.3f, 18.3f, 1}});
    if (letter == "m") add_glyph(ink, 14.8f, {{8.3f, 21.3f, 1}, {2.3f, 23.3f, 2}, {2.3f, 24.3f, 23}});
    if (letter == "l")
        add_glyph(ink, 11.7f, {{13.4f, 18.4f, 1}, {11.4f, 19.4f, 1}, {10.4f, 20.4f, 2}, {9.4f, 21.4f, 8},
                               {9.4f, 20.4f, 3}, {9.4f, 19.4f, 1}, {9.4f, 18.4f, 2}, {9.4f, 17.4f, 1},
                               {9.4f, 15.4f, 1}, {9.4f, 14.4f, 1}, {6.4f, 13.4f, 1}, {4.4f, 13.4f, 2},
                               {9.4f, 13.4f, 3}, {9.4f, 23.4f, 3}, {9.4f, 22.4f, 1}, {10.4f, 22.4f, 1},
                               {10.4f, 21.4f, 1}, {11.4f, 20.4f, 1}, {13.4f, 19.4f, 1}});
    if (letter == "p" || letter == "q" || letter == "r") ink.push_back({2.5f, 14.5f, 24.5f, 46.5f});
    // The prime stands high, right of its letter: after the narrow a and b
    // as the lengths print it, after the script l a little further right.
    if (label.size() > 1 && (letter == "a" || letter == "b" || letter == "l")) {
        const float x = letter == "a" ? 0 : letter == "b" ? -0.4f : 4.7f;
        const float y = letter == "a" ? 0 : letter == "b" ? 0.9f : 0.5f;
        add_glyph(ink, 0.3f + y, {{31.6f + x, 39.6f + x, 7}, {33.6f + x, 39.6f + x, 1}, {33.6f + x, 38.6f + x, 2},
                                  {32.6f + x, 37.6f + x, 1}, {31.6f + x, 37.6f + x, 1}, {31.6f + x, 36.6f + x, 1},
                                  {30.6f + x, 35.6f + x, 1}, {29.6f + x, 35.6f + x, 1}});
    }
    return ink;
}

float distance(Spot a, Spot b) { return std::hypot(a.x - b.x, a.y - b.y); }

float segment_distance(Spot p, Spot a, Spot b) {
    const float dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    const float t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0f, 1.0f) : 0;
    return distance(p, {a.x + t * dx, a.y + t * dy});
}

struct Stroke {
    Spot a, b;
};

// Whether the stroke lies on the line through a and b.
bool on_line(const Stroke& s, Spot a, Spot b) {
    const float length = distance(a, b);
    auto off = [&](Spot p) { return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length; };
    return off(s.a) <= 3 && off(s.b) <= 3;
}

// The unit normal of a-b on the side the figure's arcs take (KAKUDAI = -1:
// left of the way from a to b as seen on the screen).
Spot arc_normal(Spot a, Spot b) {
    const float length = distance(a, b);
    return {(b.y - a.y) / length, -(b.x - a.x) / length};
}

// The chevrons DRAW_PARALLEL_MARK draws on a-b: `count` of them, 20 px, the
// first from the middle (every page runs MARK_PARALLEL_LINES first, which
// leaves the division point at 1:1).
void add_chevrons(std::vector<Stroke>& strokes, Spot a, Spot b, int count) {
    const float length = distance(a, b);
    const Spot u = {(b.x - a.x) / length, (b.y - a.y) / length};
    const Spot middle = {(a.x + b.x) / 2, (a.y + b.y) / 2};
    for (int k = 1; k <= count; ++k) {
        const Spot tip = {middle.x + 16 * k * u.x, middle.y + 16 * k * u.y};
        const Spot back = {tip.x - 20 * u.x, tip.y - 20 * u.y};
        strokes.push_back({{back.x - 10 * u.y, back.y + 10 * u.x}, tip});
        strokes.push_back({{back.x + 10 * u.y, back.y - 10 * u.x}, tip});
    }
}

// The pixels of every stroke, with the count of them in every box from the
// corner of the area, so that a box's strokes are counted at once.
class StrokePixels {
public:
    StrokePixels(const std::vector<Stroke>& strokes, Pixels area) : area_(area) {
        width_ = area.x1 - area.x0 + 2;
        height_ = area.y1 - area.y0 + 2;
        sums_.assign(static_cast<std::size_t>(width_) * height_, 0);
        std::vector<char> set(sums_.size(), 0);
        for (const Stroke& s : strokes) {
            const int x0 = std::max(area.x0, static_cast<int>(std::floor(std::min(s.a.x, s.b.x) - half_pen)));
            const int x1 = std::min(area.x1, static_cast<int>(std::ceil(std::max(s.a.x, s.b.x) + half_pen)));
            const int y0 = std::max(area.y0, static_cast<int>(std::floor(std::min(s.a.y, s.b.y) - half_pen)));
            const int y1 = std::min(area.y1, static_cast<int>(std::ceil(std::max(s.a.y, s.b.y) + half_pen)));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    if (segment_distance({static_cast<float>(x), static_cast<float>(y)}, s.a, s.b) < half_pen)
                        set[index(x, y)] = 1;
        }
        for (int y = 0; y + 1 < height_; ++y)
            for (int x = 0; x + 1 < width_; ++x) {
                const std::size_t at = static_cast<std::size_t>(y + 1) * width_ + (x + 1);
                sums_[at] = set[static_cast<std::size_t>(y) * width_ + x] + sums_[at - 1] + sums_[at - width_] -
                            sums_[at - width_ - 1];
            }
    }

    // Whether some stroke sets a pixel of the box.
    bool any(Pixels p) const {
        p = {std::max(p.x0, area_.x0), std::max(p.y0, area_.y0), std::min(p.x1, area_.x1), std::min(p.y1, area_.y1)};
        if (p.x0 > p.x1 || p.y0 > p.y1) return false;
        auto sum = [this](int x, int y) {  // the pixels before (x, y), across and down
            return sums_[static_cast<std::size_t>(y - area_.y0) * width_ + (x - area_.x0)];
        };
        return sum(p.x1 + 1, p.y1 + 1) - sum(p.x0, p.y1 + 1) - sum(p.x1 + 1, p.y0) + sum(p.x0, p.y0) > 0;
    }

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y - area_.y0) * width_ + (x - area_.x0);
    }
    Pixels area_;
    int width_ = 0, height_ = 0;
    std::vector<int> sums_;
};

// A dot of an arc and its pixels (whose centres lie within its radius).
struct Dot {
    Spot at;
    bool kept;  // an end of its arc, or touching a neighbour: drawn whatever stands at it
    Pixels box;
};

// Blank px between the dot's pixels and the box's, at most `limit`.
int blank_to_dot(const Dot& d, Pixels p, int limit) {
    if (d.box.x0 > p.x1 + limit + 1 || d.box.x1 < p.x0 - limit - 1 || d.box.y0 > p.y1 + limit + 1 ||
        d.box.y1 < p.y0 - limit - 1)
        return limit;
    int blank = limit;
    for (int y = d.box.y0; y <= d.box.y1; ++y)
        for (int x = d.box.x0; x <= d.box.x1; ++x) {
            if (distance({static_cast<float>(x), static_cast<float>(y)}, d.at) >= dot_radius) continue;
            const int across = std::max({0, p.x0 - x, x - p.x1}), down = std::max({0, p.y0 - y, y - p.y1});
            blank = std::min(blank, std::max(across, down) - 1);
        }
    return blank;
}

// An arc as DRAW_LENGTH_ARC draws it over a-b: a dot every `step` degrees
// from b round to a; it keeps its two ends and every dot that touches a
// neighbour, and leaves out another only where a text stands at it.
std::vector<Dot> arc_dots(Spot a, Spot b, float step) {
    std::vector<Spot> at;
    const float half = distance(a, b) / 2;
    const Spot u = {(b.x - a.x) / (2 * half), (b.y - a.y) / (2 * half)};
    const Spot n = arc_normal(a, b);
    for (float t = 0; t <= 180; t += step) {
        const float r = t * 3.14159f / 180;
        const float along = half * (1 + std::cos(r)), out = arc_height * std::sin(r);
        at.push_back({a.x + along * u.x + out * n.x, a.y + along * u.y + out * n.y});
    }
    std::vector<Dot> dots;
    const std::size_t last = at.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        auto touches = [&](std::size_t j) { return dots_touch(at[i].x, at[i].y, at[j].x, at[j].y); };
        const bool kept = i == 0 || i == last || touches(i - 1) || touches(i + 1);
        const Pixels box = {static_cast<int>(std::floor(at[i].x - dot_radius)),
                            static_cast<int>(std::floor(at[i].y - dot_radius)),
                            static_cast<int>(std::ceil(at[i].x + dot_radius)),
                            static_cast<int>(std::ceil(at[i].y + dot_radius))};
        dots.push_back({at[i], kept, box});
    }
    return dots;
}

// The width the text engine prints a text in, leaving the engine's work
// texts as they were.
float printed_width(const Text& text) {
    const Text was = A;
    const float width = N, brackets = AA1;
    A = text;
    MEASURE_TEXT();
    const float measured = N;
    A = was;
    N = width;
    AA1 = brackets;
    return measured;
}

// Where the arc's label stands before any nudge: LABEL_AT_ANGLE at the
// arc's middle, its box (as wide as the text, 44 px high) touching that
// point from outside the arc.
Spot arc_label_base(Spot a, Spot b, const Text& label) {
    const Spot n = arc_normal(a, b);
    const Spot middle = {(a.x + b.x) / 2 + arc_height * n.x, (a.y + b.y) / 2 + arc_height * n.y};
    return {middle.x + (n.x - 1) / 2 * printed_width(label), middle.y - 22 * (1 - n.y)};
}

// Every move of whole px at most `reach` long, shortest first; of moves as
// long, the first going round from the right, downwards.
const std::vector<std::pair<int, int>>& moves_by_length() {
    static const std::vector<std::pair<int, int>> moves = [] {
        std::vector<std::pair<int, int>> all;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (dx * dx + dy * dy <= reach * reach) all.push_back({dx, dy});
        auto turn = [](const std::pair<int, int>& m) {
            const double t = std::atan2(m.second, m.first);
            return t < 0 ? t + 2 * 3.141592653589793 : t;
        };
        std::stable_sort(all.begin(), all.end(), [&turn](const auto& p, const auto& q) {
            const int lp = p.first * p.first + p.second * p.second, lq = q.first * q.first + q.second * q.second;
            return lp != lq ? lp < lq : turn(p) < turn(q);
        });
        return all;
    }();
    return moves;
}

// A label worked out: its text, where it is printed and the pixels of its ink.
struct Label {
    Text text;
    Spot at;
    std::vector<Pixels> ink;
    Pixels whole;
    int arc = -1;  // its arc in `segment_arcs`, -1 for a name
};

Label label_at_place(const Text& text, const std::vector<Piece>& pieces, Spot at, int arc) {
    Label label{text, at, {}, {}, arc};
    for (const Piece& p : pieces) label.ink.push_back(pixels_of(p, at));
    label.whole = label.ink.front();
    for (const Pixels& p : label.ink)
        label.whole = {std::min(label.whole.x0, p.x0), std::min(label.whole.y0, p.y0), std::max(label.whole.x1, p.x1),
                       std::max(label.whole.y1, p.y1)};
    return label;
}

// Two inks stand side by side on one line where they share at least half
// the rows of the smaller one.
bool side_by_side(Pixels a, Pixels b) {
    const int shared = std::min(a.y1, b.y1) - std::max(a.y0, b.y0) + 1;
    return shared > 0 && 2 * shared >= std::min(a.y1 - a.y0, b.y1 - b.y0) + 1;
}

// Blank px between two boxes, across, down or slanting (-1 or less where they overlap).
int blank_between(Pixels a, Pixels b) {
    return std::max(std::max(b.x0 - a.x1, a.x0 - b.x1), std::max(b.y0 - a.y1, a.y0 - b.y1)) - 1;
}

class Placer {
public:
    Placer() {
        const float x11 = GY5(11);
        left_edge_ = static_cast<int>(std::ceil(x11)) + 2;
        const float length = GY5(8) - x11 + 25;
        for (int k = 11; k <= 13; ++k) lines_.push_back({table_point(k), {x11 + length, t0014(k)}});
        lines_.push_back({table_point(15), table_point(18)});  // l
        lines_.push_back({table_point(16), table_point(19)});  // l'
        lines_.push_back({table_point(21), table_point(25)});  // m
        std::vector<Stroke> strokes = lines_;
        for (int k = 11; k <= 13; ++k) add_chevrons(strokes, table_point(k), {GY5(k) + 40, t0014(k)}, 1);
        add_chevrons(strokes, table_point(21), table_point(25), 2);
        add_chevrons(strokes, table_point(16), table_point(19), 2);
        strokes_ = std::make_unique<StrokePixels>(
            strokes, Pixels{left_edge_ - 2 - reach, -reach, static_cast<int>(x11 + length) + reach + 60, 600 + reach});
        for (const SegmentArc& arc : segment_arcs()) {
            parts_.push_back({table_point(arc.from), table_point(arc.to)});
            arcs_.push_back(arc_dots(table_point(arc.from), table_point(arc.to), arc.dot_step));
        }
    }

    // A label that stays where it is printed (the parallels' names, left of
    // everything that moves).
    void keep(const Text& text, Spot at) { placed_.push_back(label_at_place(text, ink_of(text), at, -1)); }

    // The label's place: `wanted` where that is clear, else the nearest clear
    // place beside what it names (the part `own`, with its arc), else the
    // place beside it nearest to clear.
    Spot place(const Text& text, Spot wanted, Stroke own, int arc = -1) {
        const std::vector<std::pair<int, int>>& moves = moves_by_length();
        auto at = [&wanted](const std::pair<int, int>& m) {
            return Spot{wanted.x + static_cast<float>(m.first), wanted.y + static_cast<float>(m.second)};
        };
        const std::vector<Piece> pieces = ink_of(text);
        const Label* best = nullptr;
        Label candidate;
        for (const auto& m : moves) {
            candidate = label_at_place(text, pieces, at(m), arc);
            if (stays(candidate, own) && short_of_clear(candidate, 0) <= 0) {
                best = &candidate;
                break;
            }
        }
        Label nearest_to_clear = label_at_place(text, pieces, wanted, arc);
        if (!best) {
            int least = 1 << 20;
            for (const auto& m : moves) {
                candidate = label_at_place(text, pieces, at(m), arc);
                if (!stays(candidate, own)) continue;
                const int s = short_of_clear(candidate, least - 1);
                if (s < least) least = s, nearest_to_clear = candidate;
            }
            best = &nearest_to_clear;
        }
        placed_.push_back(*best);
        return best->at;
    }

private:
    // Whether the label stands by what it names, inside the area that a
    // redraw erases.
    bool stays(const Label& label, Stroke own) const {
        if (label.whole.x0 < left_edge_ || label.whole.y0 < 0) return false;
        const Spot c = {(label.whole.x0 + label.whole.x1) / 2.0f, (label.whole.y0 + label.whole.y1) / 2.0f};
        const float margin = label.arc >= 0 ? length_margin : name_margin;
        float nearest = segment_distance(c, own.a, own.b);
        if (label.arc >= 0)
            for (const Dot& d : arcs_[static_cast<std::size_t>(label.arc)])
                nearest = std::min(nearest, distance(c, d.at));
        for (const Stroke& line : lines_) {
            if (on_line(line, own.a, own.b)) continue;
            if (segment_distance(c, line.a, line.b) < nearest + margin) return false;
        }
        // Nor may it read as another arc's: m's arcs cross those of l, and
        // b's arc runs on from a's. An arc lying on its own (m on l') is the same arc.
        for (std::size_t i = 0; i < arcs_.size(); ++i) {
            const std::vector<Dot>& arc = arcs_[i];
            if (static_cast<int>(i) == label.arc) continue;
            if (distance(parts_[i].a, own.a) < 1 && distance(parts_[i].b, own.b) < 1) continue;
            for (const Dot& d : arc)
                if (distance(c, d.at) < nearest + margin) return false;
        }
        return true;
    }

    // How many px the label falls short of the room it must keep, at most
    // (0 or less where it stands clear); the count stops once it passes
    // `enough`.
    int short_of_clear(const Label& label, int enough) const {
        int worst = -1;
        for (const Pixels& p : label.ink) {
            for (int blank = stroke_gap; blank >= 0 && strokes_->any(grown(p, blank)); --blank)
                worst = std::max(worst, stroke_gap - blank + 1);
            if (worst > enough) return worst;
        }
        for (std::size_t i = 0; i < arcs_.size(); ++i)
            for (const Dot& d : arcs_[i]) {
                if (blank_to_dot(d, label.whole, dot_gap) >= dot_gap || !drawn_beside(label, i, d)) continue;
                for (const Pixels& p : label.ink) worst = std::max(worst, dot_gap - blank_to_dot(d, p, dot_gap));
                if (worst > enough) return worst;
            }
        for (const Label& other : placed_) {
            // The same text on the same place (m lying on l') is the same ink.
            if (other.text == label.text && distance(other.at, label.at) < 0.5f) continue;
            const int need = side_by_side(label.whole, other.whole) ? beside_gap : text_gap;
            if (blank_between(label.whole, other.whole) >= need) continue;
            for (const Pixels& a : label.ink)
                for (const Pixels& b : other.ink) worst = std::max(worst, need - blank_between(a, b));
            if (worst > enough) return worst;
        }
        return worst;
    }

    // Whether the dot of arc i shows beside the label. An arc breaks for
    // the texts on the page and its own label, except at its ends and its
    // touching dots: for a label printed before the arc, or the arc's own,
    // the arc breaks where the label stands; for one printed after it, the
    // arc shows all its dots but where a text printed before it stood.
    bool drawn_beside(const Label& label, std::size_t i, const Dot& d) const {
        if (d.kept) return true;
        if (label.arc < 0 || static_cast<std::size_t>(label.arc) <= i) return false;
        for (const Label& other : placed_) {
            if (other.arc > static_cast<int>(i)) break;
            for (const Pixels& p : other.ink)
                if (blank_to_dot(d, p, dot_gap) < dot_gap) return false;
        }
        return true;
    }

    int left_edge_ = 0;
    std::vector<Stroke> lines_;  // p, q, r, l, l', m: what a label may be read as naming
    std::unique_ptr<StrokePixels> strokes_;  // those and the chevrons
    std::vector<Stroke> parts_;  // the parts the arcs measure
    std::vector<std::vector<Dot>> arcs_;
    std::vector<Label> placed_;
};

// Where the figure puts m's name: over m's top end, or, while that end
// stands near the top end of l or of l', beside it. Through A, m's top end
// stands 16 px left of l's, under the name "l": there m's name stands up and
// left of m's top, over the line's way out, nearer m than l and clear
// above-left of "l"; so too within two cells left of l' and on l'. Within
// two cells right of the other top it stands right of m's top, nearer m and
// a character's room from the other name. Never left of the area that a
// redraw erases.
Spot wanted_m_name() {
    const float to_l = GY5(21) - GY5(15), to_l_prime = GY5(21) - GY5(16);
    const float from_other = std::fabs(to_l) < std::fabs(to_l_prime) ? to_l : to_l_prime;
    if (from_other <= 0 && from_other > -2.5f * CCC2) return {std::max(GY5(21) - 36, GY5(11) + 2), t0014(21) - 94};
    if (from_other > 0 && from_other < 2 * CCC2) return {GY5(21) + 16, t0014(21) - 70};
    return {GY5(21) - 5, t0014(21) - 70};
}

FigureLabelPlaces work_out() {
    Placer placer;
    placer.keep("p"_sj, {GY5(11) - 30, t0014(11) - 25});
    placer.keep("q"_sj, {GY5(12) - 30, t0014(12) - 25});
    placer.keep("r"_sj, {GY5(13) - 30, t0014(13) - 25});
    FigureLabelPlaces places{};
    const Stroke l = {table_point(15), table_point(18)}, l_prime = {table_point(16), table_point(19)};
    // "l" 7 px up, clear of the end of l.
    places.l = placer.place("l"_sj, {GY5(15) - 15, t0014(15) - 51}, l);
    places.l_prime = placer.place("l'"_sj, {GY5(16) - 30, t0014(16) - 44}, l_prime);
    places.m = placer.place("m"_sj, wanted_m_name(), {table_point(21), table_point(25)});
    for (std::size_t i = 0; i < segment_arcs().size(); ++i) {
        const SegmentArc& arc = segment_arcs()[i];
        const Spot a = table_point(arc.from), b = table_point(arc.to);
        const Text label = Text(arc.label);
        const Spot base = arc_label_base(a, b, label);
        const Spot at = placer.place(label, {base.x + arc.nudge.x, base.y + arc.nudge.y}, {a, b}, static_cast<int>(i));
        places.arc_moves[i] = {at.x - base.x, at.y - base.y};
    }
    return places;
}

}  // namespace

const FigureLabelPlaces& figure_label_places() {
    // One entry for each place of m the learner has shown, in each frame.
    static std::map<std::array<float, 6>, FigureLabelPlaces> worked_out;
    const std::array<float, 6> figure = {GY5(8), GY5(11), GY5(15), GY5(16), GY5(21), t0014(21)};
    auto found = worked_out.find(figure);
    if (found == worked_out.end()) found = worked_out.emplace(figure, work_out()).first;
    return found->second;
}

}  // namespace lesson::parallel_lines

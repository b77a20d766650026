// The triangles of the lesson on the converse ("1　線分の比と平行線"): a
// triangle ABC built from its three sides, P laid off on BA and Q on CA, and
// the marks the pages put on it. Points live in the point table (1 A, 2 B,
// 3 C, 4 P, 5 Q and what a page adds), in grid units until the page maps them.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "unit_state.h"
#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::midpoint_connector::converse_figure {

// The unit directions from B towards A (JYOU_COS, TANI_SIN) and from C towards
// A (AINP_COS, XW_SIN) of the triangle with BC = C, CA = ZX1 and AB = ZY2.
inline void side_directions() {
    const SideDirections d = triangle_from_sides(C, ZX1, ZY2);
    JYOU_COS = d.b_cos;
    TANI_SIN = d.b_sin;
    AINP_COS = d.c_cos;
    XW_SIN = d.c_sin;
}

// B at (2, 2), C = B + (C, 0) and A = B + ZY2 along BA, in grid units.
inline void set_base_triangle() {
    set_point(2, 2, 2);
    set_point(3, 2 + C, 2);
    set_point(1, 2 + ZY2 * JYOU_COS, 2 + ZY2 * TANI_SIN);
}

// Point k laid off `length` grid units from point `from` along the direction.
inline void set_along_ba(float k, float from, float length) {
    set_point(k, GY5(from) + length * JYOU_COS, t0014(from) + length * TANI_SIN);
}
inline void set_along_ca(float k, float from, float length) {
    set_point(k, GY5(from) + length * AINP_COS, t0014(from) + length * XW_SIN);
}

// The triangle ABC with P = B + bp along BA and Q = C + cq along CA: points
// 1 to 5 set in grid units, after the sides C, ZX1, ZY2 have been set.
inline void set_triangle_with_pq(float bp, float cq) {
    side_directions();
    set_base_triangle();
    set_along_ba(4, 2, bp);
    set_along_ca(5, 3, cq);
}

// How far each vertex name of a triangle moves from where the polygon puts
// it (right and down, px), in the order the vertices are given.
struct NameMoves {
    Spot first{0, 0}, second{0, 0}, third{0, 0};
};

// A triangle through three points of the table, 5 px wide in colour 0, with
// its vertices lettered from `labels` ("A" gives A, B, C; "1" the names in
// X(1..3)), or unlabelled. A name that stands too close to a side or another
// text moves by its own offset in `moves`.
inline void triangle(int a, int b, int c, float label_distance, const Text& labels,
                     const NameMoves& moves = {}) {
    int j = 1;
    for (int k : {a, b, c}) {
        R1A(j, 1) = GY5(k);
        R1A(j, 2) = t0014(k);
        ++j;
    }
    table_polygon_with_moved_labels(3, {5, 0, 0, label_distance, labels},
                                    {{1, moves.first.x, moves.first.y},
                                     {2, moves.second.x, moves.second.y},
                                     {3, moves.third.x, moves.third.y}});
}

// The same with the second and third vertices named and no name at the first
// (the first is a vertex the triangle shares with one already lettered).
inline void named_triangle(int a, int b, int c, float label_distance, const Text& second,
                           const Text& third, const NameMoves& moves = {}) {
    X(1) = Text();
    X(2) = second;
    X(3) = third;
    triangle(a, b, c, label_distance, "1", moves);
}

// The middle of the segment between two points of the table.
inline float middle_x(float p, float r) { return (GY5(p) + GY5(r)) / 2; }
inline float middle_y(float p, float r) { return (t0014(p) + t0014(r)) / 2; }

// An angle mark at v between the rays towards p and r, `arcs` arcs (or a
// sector for 0) in `colour`, without a label; `raised` lifts the first ray's
// point by one pixel (the page aims just above it).
inline void angle_at(float v, float p, float r, float arcs, float size, float colour,
                     float ray_order, bool raised = false) {
    const Spot first = table_point(p);
    angle_sector(table_point(v), {first.x, first.y - (raised ? 1 : 0)}, table_point(r),
                 {.arcs = arcs,
                  .radius = size,
                  .border = 3,
                  .fill = colour,
                  .side = ray_order,
                  .label = Text()});
}

// ------------------------------------------------------------ labels clear of the figure
// The drills draw their triangles at random, so a label that would stand on a
// side or against another label is moved by what the figure's geometry asks,
// not by a fixed offset. The ink of a label is taken as a box: of letters and
// digits at the figure's size, its printed width less 1 px on the left and 2
// on the right, from 3.5 px below its top to 42 px (a Q's tail); of the
// full-width signs (○, △, the circled numbers), its whole printed width, from
// 1 px above its top to 45 px.
struct LabelInk {
    Spot centre;
    float half_width, half_height;
};

inline LabelInk label_ink(float left, float top, float width, bool full_width = false) {
    if (full_width) return {{left + width / 2, top + 22}, width / 2, 23};
    return {{left + width / 2 - 1, top + 22.75f}, width / 2 - 2, 19.25f};
}

// Whether a label is a full-width sign: its bytes are a double-byte character.
inline bool full_width(const Text& label) {
    return !label.empty() && static_cast<unsigned char>(label[0]) >= 0x81;
}

inline LabelInk moved(LabelInk ink, Spot move) {
    ink.centre = {ink.centre.x + move.x, ink.centre.y + move.y};
    return ink;
}

// The width the text engine prints a text in.
inline float printed_width(const Text& text) {
    A = text;
    MEASURE_TEXT();
    return N;
}

// The unit normal of the segment from point a to point b on `side` (1 right
// of a→b as seen on the screen, -1 left), as a length arc takes it.
inline Spot side_normal(float a, float b, float side) {
    const float dx = GY5(b) - GY5(a), dy = t0014(b) - t0014(a);
    const float length = std::hypot(dx, dy);
    return {-side * dy / length, side * dx / length};
}

// The ink of the label a length arc of `height` px prints beside a-b on
// `side`: its box stands on the normal through the arc's middle.
inline LabelInk arc_label_ink(float a, float b, float side, float height, const Text& label) {
    const Spot n = side_normal(a, b, side);
    const float width = printed_width(label);
    const float x = middle_x(a, b) + height * n.x, y = middle_y(a, b) + height * n.y;
    return label_ink(x + (n.x - 1) / 2 * width, y + 22 * n.y - 22, width, full_width(label));
}

// The ink of the name the polygon prints at vertex v, between the rays
// towards p and r: `distance` px out along the outer bisector.
inline LabelInk vertex_name_ink(float v, float p, float r, float distance, const Text& name) {
    const float ux = GY5(p) - GY5(v), uy = t0014(p) - t0014(v);
    const float wx = GY5(r) - GY5(v), wy = t0014(r) - t0014(v);
    const float lu = std::hypot(ux, uy), lw = std::hypot(wx, wy);
    float ox = -(ux / lu + wx / lw), oy = -(uy / lu + wy / lw);
    const float lo = std::hypot(ox, oy);
    ox /= lo;
    oy /= lo;
    const float width = printed_width(name);
    return label_ink(GY5(v) + distance * ox + (ox - 1) / 2 * width,
                     t0014(v) + distance * oy - 22 * (1 - oy), width);
}

// The move along the normal of the line through points a and b that takes
// the ink 3 px clear of the 5 px stroke on it, out on the side where the
// ink's middle stands; none where it stands clear already.
inline Spot move_clear_of_line(const LabelInk& ink, float a, float b) {
    Spot n = side_normal(a, b, 1);
    float from_line = (ink.centre.x - GY5(a)) * n.x + (ink.centre.y - t0014(a)) * n.y;
    if (from_line < 0) {
        n = {-n.x, -n.y};
        from_line = -from_line;
    }
    const float reach = ink.half_width * std::fabs(n.x) + ink.half_height * std::fabs(n.y);
    const float short_by = 2.5f + 3 + 1.5f + reach - from_line;
    if (short_by <= 0) return {0, 0};
    return {short_by * n.x, short_by * n.y};
}

// Whether two inks stand side by side on one line: they share at least half
// the rows of the smaller one, and then read as one word unless a
// character's room stands between them.
inline bool side_by_side(const LabelInk& a, const LabelInk& b) {
    const float shared = std::min(a.centre.y + a.half_height, b.centre.y + b.half_height) -
                         std::max(a.centre.y - a.half_height, b.centre.y - b.half_height);
    return shared >= std::min(a.half_height, b.half_height);
}

// Whether the ink stands clear of the other ink: 10 px apart, or a
// character's room (24 px) where the two stand side by side on one line;
// one pixel more in the box model for the rounding of the glyphs.
inline bool clear_of(const LabelInk& ink, const LabelInk& other) {
    const float across = std::fabs(ink.centre.x - other.centre.x) - ink.half_width - other.half_width;
    const float down = std::fabs(ink.centre.y - other.centre.y) - ink.half_height - other.half_height;
    return down >= 11 || across >= (side_by_side(ink, other) ? 25 : 11);
}

// The move along the unit `direction` that takes the ink clear of all the
// other inks, in whole pixels; none where it stands clear already.
inline Spot move_clear_of_inks(const LabelInk& ink, const std::vector<LabelInk>& others, Spot direction) {
    for (int step = 0; step <= 120; ++step) {
        const Spot move = {step * direction.x, step * direction.y};
        const LabelInk at = moved(ink, move);
        if (std::all_of(others.begin(), others.end(), [&at](const LabelInk& o) { return clear_of(at, o); }))
            return move;
    }
    return {0, 0};
}

// The distance from a place to the segment between points a and b.
inline float distance_to_segment(Spot s, float a, float b) {
    const float dx = GY5(b) - GY5(a), dy = t0014(b) - t0014(a);
    const float along = std::clamp(((s.x - GY5(a)) * dx + (s.y - t0014(a)) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(s.x - GY5(a) - along * dx, s.y - t0014(a) - along * dy);
}

// Whether the ink stands 3 px clear of the 5 px stroke between points a and
// b (`rounding` px more for the rounding of the glyphs): the ink's box holds
// no point of the stroke nearer than that.
inline bool clear_of_stroke(const LabelInk& ink, float a, float b, float rounding = 1.5f) {
    const float reach = 2.5f + 3 + rounding;
    // The box's edges, then the stroke walked in steps of a pixel.
    const float x0 = ink.centre.x - ink.half_width - reach, x1 = ink.centre.x + ink.half_width + reach;
    const float y0 = ink.centre.y - ink.half_height - reach, y1 = ink.centre.y + ink.half_height + reach;
    const float dx = GY5(b) - GY5(a), dy = t0014(b) - t0014(a);
    const int n = static_cast<int>(std::hypot(dx, dy)) + 1;
    for (int k = 0; k <= n; ++k) {
        const float x = GY5(a) + dx * k / n, y = t0014(a) + dy * k / n;
        if (x > x0 && x < x1 && y > y0 && y < y1) return false;
    }
    return true;
}

// A side of the figure: the segment between two points of the table.
struct Stroke {
    float a, b;
};

// Whether the stroke lies on the line through points a and b (a whole side
// that a part of it lies on).
inline bool on_line(const Stroke& s, float a, float b) {
    const Spot n = side_normal(a, b, 1);
    auto off = [&](float k) { return std::fabs((GY5(k) - GY5(a)) * n.x + (t0014(k) - t0014(a)) * n.y); };
    return off(s.a) < 1 && off(s.b) < 1;
}

// The dots of the length arc over a-b on `side`, `height` px high, one every
// `step` degrees, where the arc draws them (its dots left out for a text
// aside).
inline std::vector<Spot> arc_dots(float a, float b, float side, float height, float step) {
    const float dx = GY5(b) - GY5(a), dy = t0014(b) - t0014(a);
    const float half = std::hypot(dx, dy) / 2;
    const Spot n = side_normal(a, b, side);
    std::vector<Spot> dots;
    for (float t = side > 0 ? 180.0f : 0.0f, end = t + 180; t <= end; t += step) {
        const float r = t * 3.14159f / 180;
        const float along = half * (1 + std::cos(r)), out = height * std::fabs(std::sin(r));
        dots.push_back({GY5(a) + along * dx / (2 * half) + out * n.x, t0014(a) + along * dy / (2 * half) + out * n.y});
    }
    return dots;
}

// Whether the ink keeps 2 px from a dot of 3 px radius (a dot drawn at a
// line width of 5), `rounding` px more for the rounding of the glyphs.
inline bool clear_of_dot(const LabelInk& ink, Spot dot, float rounding = 1) {
    const float across = std::max(0.0f, std::fabs(dot.x - ink.centre.x) - ink.half_width);
    const float down = std::max(0.0f, std::fabs(dot.y - ink.centre.y) - ink.half_height);
    return std::hypot(across, down) >= 3 + 2 + rounding;
}

// What a label must stand clear of: the figure's strokes, the dots of its
// arcs and the labels printed before it.
struct Around {
    std::vector<Stroke> strokes;
    std::vector<Spot> dots;
    std::vector<LabelInk> labels;
};

// Where a ratio number (or a sign) stands beside the part a-b on its `side`
// (as a length arc takes it): clear of the part's own stroke, then slid along
// the part from its middle, 2 px at a time to either side in turn, until its
// ink stands clear of everything `around` it and nearer to its own part than
// to any other stroke, so that it reads as that part's number. Where no place
// within the middle 60 % of the part serves, it stays at the middle.
inline Spot move_beside_part(float a, float b, float side, const Text& number, const Around& around) {
    const LabelInk at_middle = arc_label_ink(a, b, side, 0, number);
    const Spot off_side = move_clear_of_line(at_middle, a, b);
    const float dx = GY5(b) - GY5(a), dy = t0014(b) - t0014(a);
    const float length = std::hypot(dx, dy);
    for (int k = 0; 2 * k <= length * 0.3f; ++k) {
        for (const float shift : {2.0f * k, -2.0f * k}) {
            const Spot move = {off_side.x + shift * dx / length, off_side.y + shift * dy / length};
            const LabelInk ink = moved(at_middle, move);
            const float own = distance_to_segment(ink.centre, a, b);
            auto stroke_clear = [&](const Stroke& s) {
                return on_line(s, a, b) ||
                       (clear_of_stroke(ink, s.a, s.b) && distance_to_segment(ink.centre, s.a, s.b) > own);
            };
            auto dot_clear = [&ink](Spot d) { return clear_of_dot(ink, d); };
            auto label_clear = [&ink](const LabelInk& o) { return clear_of(ink, o); };
            if (std::all_of(around.strokes.begin(), around.strokes.end(), stroke_clear) &&
                std::all_of(around.dots.begin(), around.dots.end(), dot_clear) &&
                std::all_of(around.labels.begin(), around.labels.end(), label_clear))
                return move;
        }
    }
    return off_side;
}

// The dots of that arc which it keeps wherever a text stands: its two ends,
// and every dot that touches the dot before or after it, measured as the
// arc measures them, in the line width in force (the width the arc will be
// drawn in).
inline std::vector<Spot> arc_kept_dots(float a, float b, float side, float height, float step) {
    const std::vector<Spot> dots = arc_dots(a, b, side, height, step);
    auto touching = [&dots](std::size_t i, std::size_t j) {
        return dots_touch(dots[i].x, dots[i].y, dots[j].x, dots[j].y);
    };
    std::vector<Spot> kept;
    for (std::size_t i = 0; i < dots.size(); ++i)
        if (i == 0 || i + 1 == dots.size() || touching(i, i - 1) || touching(i, i + 1)) kept.push_back(dots[i]);
    return kept;
}

// Whether the ink stands clear of everything around it: 3 px from the
// strokes, 2 px from the dots, 10 px from the labels (24 beside one on its
// line), each with half a pixel more for the rounding of the glyphs.
inline bool clear_of_around(const LabelInk& ink, const Around& around) {
    return std::all_of(around.labels.begin(), around.labels.end(),
                       [&ink](const LabelInk& o) { return clear_of(ink, o); }) &&
           std::all_of(around.dots.begin(), around.dots.end(),
                       [&ink](Spot d) { return clear_of_dot(ink, d, 0.5f); }) &&
           std::all_of(around.strokes.begin(), around.strokes.end(),
                       [&ink](const Stroke& s) { return clear_of_stroke(ink, s.a, s.b, 0.5f); });
}

// The distance from a place to the nearest edge of the ink's box.
inline float box_distance(const LabelInk& ink, Spot s) {
    return std::hypot(std::max(0.0f, std::fabs(s.x - ink.centre.x) - ink.half_width),
                      std::max(0.0f, std::fabs(s.y - ink.centre.y) - ink.half_height));
}

// Whether a point's name still stands by point k: its ink within 36 px of
// the point (the box of the ink reaches a little beyond the ink), and its
// middle nearer to it, by 3 px, than to any of the other named points.
inline bool by_point(const LabelInk& ink, float k, std::initializer_list<float> others) {
    if (box_distance(ink, table_point(k)) > 36) return false;
    const float own = std::hypot(ink.centre.x - GY5(k), ink.centre.y - t0014(k));
    return std::all_of(others.begin(), others.end(), [&](float o) {
        return std::hypot(ink.centre.x - GY5(o), ink.centre.y - t0014(o)) > own + 3;
    });
}

// Whether a length or a ratio still reads as the part a-b's: its middle
// nearer, by 3 px, to the part (or to a dot of its arc, `arc`) than to any
// side of `sides` that does not lie on the line through a and b.
inline bool by_part(const LabelInk& ink, float a, float b, const std::vector<Spot>& arc,
                    const std::vector<Stroke>& sides) {
    float own = distance_to_segment(ink.centre, a, b);
    for (Spot d : arc) own = std::min(own, std::hypot(ink.centre.x - d.x, ink.centre.y - d.y));
    return std::all_of(sides.begin(), sides.end(), [&](const Stroke& s) {
        return on_line(s, a, b) || distance_to_segment(ink.centre, s.a, s.b) > own + 3;
    });
}

// Every move of whole pixels at most `reach` long, shortest first; of moves
// as short, the first going round from the right, downwards.
inline const std::vector<std::pair<int, int>>& moves_by_length(int reach) {
    static std::map<int, std::vector<std::pair<int, int>>> made;
    std::vector<std::pair<int, int>>& moves = made[reach];
    if (!moves.empty()) return moves;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (dx * dx + dy * dy <= reach * reach) moves.push_back({dx, dy});
    auto turn = [](const std::pair<int, int>& m) {
        const double t = std::atan2(m.second, m.first);
        return t < 0 ? t + 2 * 3.141592653589793 : t;
    };
    std::stable_sort(moves.begin(), moves.end(), [&turn](const auto& p, const auto& q) {
        const int lp = p.first * p.first + p.second * p.second, lq = q.first * q.first + q.second * q.second;
        return lp != lq ? lp < lq : turn(p) < turn(q);
    });
    return moves;
}

// Whether the ink's middle stands on `side` of the line through points a
// and b (1 right of a→b as seen on the screen, -1 left), as a length arc's
// label stands.
inline bool on_side(const LabelInk& ink, float a, float b, float side) {
    const Spot n = side_normal(a, b, side);
    return (ink.centre.x - GY5(a)) * n.x + (ink.centre.y - t0014(a)) * n.y > 0;
}

// The shortest move (as `moves_by_length` orders them) that takes the ink
// clear of everything around it to a place where `stays` holds (the label
// still stands by what it names). None where no such place lies within reach.
template <typename Stays>
inline Spot shortest_clear_move(const LabelInk& ink, const Around& around, Stays stays, int reach = 60) {
    for (const auto& [dx, dy] : moves_by_length(reach)) {
        const Spot move = {static_cast<float>(dx), static_cast<float>(dy)};
        const LabelInk at = moved(ink, move);
        if (stays(at) && clear_of_around(at, around)) return move;
    }
    return {0, 0};
}

// The shortest move that takes the name of point k, printed where `at`
// stands, clear of everything around it while it still stands by its point
// among the `others`; the name then counts among the labels around.
inline Spot move_name_clear(Around& around, float k, const LabelInk& at, std::initializer_list<float> others) {
    const Spot move = shortest_clear_move(at, around, [&](const LabelInk& ink) { return by_point(ink, k, others); });
    around.labels.push_back(moved(at, move));
    return move;
}

// The same for the label of the length arc over a-b on `side`, `height` px
// high with a dot every `step` degrees: it stays on that side of the part and
// reads as the part's rather than as one of the `sides`.
inline Spot move_length_clear(Around& around, float a, float b, float side, float height, float step,
                              const Text& label, const std::vector<Stroke>& sides) {
    const LabelInk at = arc_label_ink(a, b, side, height, label);
    const std::vector<Spot> arc = height > 0 ? arc_dots(a, b, side, height, step) : std::vector<Spot>{};
    const Spot move = shortest_clear_move(
        at, around, [&](const LabelInk& ink) { return on_side(ink, a, b, side) && by_part(ink, a, b, arc, sides); });
    around.labels.push_back(moved(at, move));
    return move;
}

// The move that takes the label a length arc of `height` px prints beside
// a-b on `side` to where the ink `to` stands.
inline Spot move_to(float a, float b, float side, float height, const Text& label, const LabelInk& to) {
    const LabelInk from = arc_label_ink(a, b, side, height, label);
    return {to.centre.x - from.centre.x, to.centre.y - from.centre.y};
}

// The ink of a label centred `out` px off the segment a-b on `side` (as a
// length arc takes it), beside the point `along` of the way from a to b.
inline LabelInk ink_beside(float a, float b, float along, float side, float out, const Text& label) {
    const Spot n = side_normal(a, b, side);
    const LabelInk ink = arc_label_ink(a, b, side, 0, label);
    const Spot at = {GY5(a) + along * (GY5(b) - GY5(a)) + out * n.x,
                     t0014(a) + along * (t0014(b) - t0014(a)) + out * n.y};
    return moved(ink, {at.x - ink.centre.x, at.y - ink.centre.y});
}

// One chevron from the middle of each of PQ and BC: the parallel sides.
inline void pq_parallel_bc(float size, float colour) {
    // Parallel sides carry chevrons pointing the same way: with P right of Q
    // (P and Q beyond A) PQ's runs from Q to P, as BC's runs from B to C.
    const bool p_right_of_q = GY5(4) > GY5(5);
    parallel_marks(p_right_of_q ? 5 : 4, p_right_of_q ? 4 : 5,
                   {.count = 1, .from_a = 1, .to_b = 1, .size = size, .colour = colour});
    parallel_marks(2, 3, {.count = 1, .from_a = 1, .to_b = 1, .size = size, .colour = colour});
}

}  // namespace lesson::midpoint_connector::converse_figure

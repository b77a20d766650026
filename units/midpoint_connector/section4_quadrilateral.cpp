// ①シミュレート of "4　四角形の中点を結ぶ図形": the learner moves vertex A
// of ABCD with the arrow keys and sees the quadrilateral PQRS of the
// midpoints stay a parallelogram, with its sides, the diagonals and the
// angles AOB and SPQ measured after every move.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <optional>
#include <utility>
#include <vector>

#include "pages.h"
#include "quad_figure.h"
#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::midpoint_connector {

namespace {

// The distance between two points in cm (one cell is 1 cm).
float length_cm(float p, float r) {
    return SQR((GY5(r) - GY5(p)) * (GY5(r) - GY5(p)) + (t0014(r) - t0014(p)) * (t0014(r) - t0014(p))) /
           CCC2;
}

// A value to one decimal place, whole values without a point, in the
// platform's own number form (a blank before a positive value).
Text value_text(float v) { return RT_FORMAT_NUMBER(static_cast<float>(to_int(v * 10)) / 10); }

// The direction of the ray from point p towards point r, in degrees
// counter-clockwise on the screen from +x (0 up to 360).
float ray_degrees(float p, float r) {
    D = GY5(p);
    AAA = t0014(p);
    ZY0 = GY5(r);
    A21 = t0014(r);
    RAY_ANGLE();
    return NAGASA1 * 180 / TAKASA;
}

// The turn from the ray v->p counter-clockwise to the ray v->r.
float turn_degrees(float v, float p, float r) {
    float turn = ray_degrees(v, r) - ray_degrees(v, p);
    if (turn < 0) turn += 360;
    return turn;
}

// The angle between the rays from v towards two points: the smaller of the
// two openings between them, from the ray towards `from` counter-clockwise
// to the ray towards `to`, and its size, 0 to 180 degrees. While ABCD is
// convex the turn from the first ray named to the second is that opening;
// once A folds ABCD in or makes it cross itself the turn may go the long
// way round, and the angle is the opening the other way. A turn that still
// shows as 180 keeps its side, as a straight angle has no smaller opening.
struct Opening {
    int from, to;
    float degrees;
};

Opening opening_at(int v, int p, int r) {
    const float turn = turn_degrees(v, p, r);
    if (to_int(turn * 10) <= 1800) return {p, r, std::min(turn, 180.0f)};
    return {r, p, 360 - turn};
}

// The figure's area: the part of the page right of the column of measured
// values and above the bottom band. The values stand at x = 272, their
// widest line (an angle of three digits, "∠SPQ= 172.9°") ending before
// x = 580; the band, from y = 657 down, holds the message box and the
// section's bar. The figure's hidden frame (800, 56)-(1344, 688) only fixes
// its grid: A's range carries the figure past it on the left (A to
// x = 592) and O past it on the right (to x = 1392), and its foot reaches
// into the band, so it is not the area's edge. Where the lines of the
// diagonals cross outside the area (off the page, or in the band where
// ABCD crosses itself with A beside C) the crossing is no point of the
// figure the learner looks at: O, its name and its mark are left out, and
// the angle AOB is still measured.
constexpr float figure_area_left = 580, figure_area_right = 1440, figure_area_bottom = 657;

bool in_figure_area(float x, float y) {
    return x > figure_area_left && x < figure_area_right && y > 0 && y < figure_area_bottom;
}

// The angle at v between the rays towards p and r marked with a filled
// sector; with GGX = -1 it spans the turn from r round to p, the angle whose
// value is printed.
void filled_sector(float v, float p, float r, float border, float fill, float radius) {
    angle_sector(v, p, r,
                 {.arcs = 0,
                  .radius = radius,
                  .border = border,
                  .fill = fill,
                  .side = -1,
                  .label_colour = 3,
                  .label = ""_sj});
}

void right_angle_square(float v, float p, float r) {
    right_angle_mark(v, p, r, {.size = 30, .colour = 5, .side = -1});
}

// ------------------------------------------------------------ names that follow A
// Once the learner moves A, the sides, the diagonals and PQRS turn with it,
// and the places the polygons give their names would put some of them on a
// line. Each name then stands by its point: its ink within 40 px of it and
// its middle nearer to it than to any other named point, so that the class
// sees at a glance which point it names; on this page that matters more
// than a wide margin round it. By its point a name takes the nearest place
// that keeps the room labels keep: 3 blank px from the figure's lines and
// marks, 2 from the dots of BC's arc, 10 from any other text and 24 from a
// text beside it on its line. Where A presses the figure flat or close to
// another point, no place by the point may keep all of that: the name takes
// the place by its point that comes closest, its ink touching no other text
// and no stroke overlapping it. Where even that is not to be had by the
// point (a point hemmed in by lines on every side), a side or a diagonal may
// graze the name: the place by its point, in one of the openings the lines
// leave there, whose edge the lines overlap least, never more than a pixel
// or two and never with a line's middle inside the ink. Failing that, it
// takes the nearest clear place in such an opening further out, up to 60 px,
// that still stands nearer to its own point than to any other; failing that,
// the place by its point that other ink runs into least. Points that meet (A
// on D, O on a vertex) share their place, and their names stand round it
// apart.

constexpr float pi = 3.14159265f;
// The page, in px.
constexpr float page_width = 1440, page_height = 900;
// A name's ink stands within this many px of its point ...
constexpr float name_reach = 40;
// ... or, hemmed in there, at most this far.
constexpr float farthest_reach = 60;
// A place whose ink may come this near to the reach counts as within it:
// half a pixel to spare.
constexpr float within_reach = name_reach - 0.5f;

struct Box {
    float left, top, right, bottom;
};

// Blank px between two boxes, across, down or slanting (negative: they overlap).
float box_gap(const Box& a, const Box& b) {
    return std::max(std::max(b.left - a.right, a.left - b.right), std::max(b.top - a.bottom, a.top - b.bottom));
}

// Two texts read as one word when they stand side by side on one line: their
// inks share half the rows of the smaller one (a little less counts here, as
// a box may hold a little more than the ink).
bool side_by_side(const Box& a, const Box& b) {
    const float shared = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return shared > 0 && 2 * (shared + 2) >= std::min(a.bottom - a.top, b.bottom - b.top);
}

// How far the segment p-q stands from the box across, down or slanting: the
// least r at which the box grown by r on every side meets it.
float box_to_segment(const Box& b, Spot p, Spot q) {
    const float dx = q.x - p.x, dy = q.y - p.y;
    // Along the segment t runs from 0 to 1; the grown box holds the points
    // with t between lower bounds (at - slope * r) and upper ones (at + slope * r).
    struct Bound {
        float at, slope;
    };
    Bound lower[3] = {{0, 0}}, upper[3] = {{1, 0}};
    int bounds = 1;
    float r = 0;
    auto axis = [&](float from, float step, float low, float high) {
        if (step == 0) {
            r = std::max({r, low - from, from - high});
            return;
        }
        const float per_px = 1 / std::fabs(step);
        lower[bounds] = {((step > 0 ? low : high) - from) / step, per_px};
        upper[bounds] = {((step > 0 ? high : low) - from) / step, per_px};
        ++bounds;
    };
    axis(p.x, dx, b.left, b.right);
    axis(p.y, dy, b.top, b.bottom);
    for (int i = 0; i < bounds; ++i)
        for (int j = 0; j < bounds; ++j) {
            const float slopes = lower[i].slope + upper[j].slope;
            if (slopes > 0) r = std::max(r, (lower[i].at - upper[j].at) / slopes);
            else if (lower[i].at > upper[j].at) r = 1e9f;
        }
    return r;
}

float cross(Spot o, Spot a, Spot b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool segments_cross(Spot a, Spot b, Spot c, Spot d) {
    const float d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

float point_to_segment(Spot p, Spot a, Spot b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length2 = dx * dx + dy * dy;
    const float t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0f, 1.0f) : 0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

bool inside_polygon(Spot p, const std::vector<Spot>& corners) {
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Spot a = corners[i], b = corners[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// How the ink of a name sits in its cell, measured from the font as label_at
// prints it at a whole pixel: the box of its ink (px right of and below
// where it is printed), the blank corners outside its round or slanting
// strokes (px along the top or bottom edge, then down or up the side; top
// left, top right, bottom right, bottom left), and how much farther than
// that outline its ink may stand from a point 30 to 40 px away.
struct NameInk {
    float left = 0, top = 0, right = 0, bottom = 0;
    float corners[4][2] = {};
    float farther = 0;
};

// The name's ink, measured once for each name in the font in force.
const NameInk& ink_of(const Text& name);

// A name's ink printed at (x, y): the outline of its cell's ink, corners cut.
struct Outline {
    Box box;
    Spot corners[8];

    Outline(const NameInk& ink, float x, float y) : box{x + ink.left, y + ink.top, x + ink.right, y + ink.bottom} {
        const auto& c = ink.corners;
        const Box& b = box;
        const Spot all[8] = {{b.left + c[0][0], b.top},     {b.right - c[1][0], b.top},
                             {b.right, b.top + c[1][1]},    {b.right, b.bottom - c[2][1]},
                             {b.right - c[2][0], b.bottom}, {b.left + c[3][0], b.bottom},
                             {b.left, b.bottom - c[3][1]},  {b.left, b.top + c[0][1]}};
        std::copy(std::begin(all), std::end(all), corners);
    }
    Spot middle() const { return {(box.left + box.right) / 2, (box.top + box.bottom) / 2}; }
    bool holds(Spot p) const {
        for (int i = 0; i < 8; ++i)
            if (cross(corners[i], corners[(i + 1) % 8], p) < 0) return false;
        return true;
    }
    // How far the point stands from the outline (0 inside it).
    float distance_to(Spot p) const {
        if (holds(p)) return 0;
        float least = 1e9f;
        for (int i = 0; i < 8; ++i) least = std::min(least, point_to_segment(p, corners[i], corners[(i + 1) % 8]));
        return least;
    }
    // How far a stroke of pen `half_width` * 2 along p-q stands from the
    // outline across, down or slanting (negative where its pen overlaps it;
    // where its middle line enters the outline, as deep as its whole pen and
    // more). Along the stroke its pen reaches across and down the less the
    // more it slants (half its width over |cos| + |sin| of its slant); at its
    // ends by half its width.
    float reach_to(Spot p, Spot q, float half_width) const {
        const float through = -2 * half_width - 2;
        if (holds(p) || holds(q)) return through;
        const float dx = q.x - p.x, dy = q.y - p.y, length = std::hypot(dx, dy);
        const float along = length > 0 ? half_width * length / (std::fabs(dx) + std::fabs(dy)) : half_width;
        float least = 1e9f;
        for (int i = 0; i < 8; ++i) {
            const Spot a = corners[i], b = corners[(i + 1) % 8];
            if (segments_cross(a, b, p, q)) return through;
            // From the corner to the line through p and q, and to the segment.
            const float to_segment = box_to_segment({a.x, a.y, a.x, a.y}, p, q);
            const float to_line = length > 0 ? std::fabs(cross(p, q, a)) / (std::fabs(dx) + std::fabs(dy)) : to_segment;
            least = std::min(least, to_segment - (to_segment <= to_line + 0.01f ? along : half_width));
            least = std::min({least, box_to_segment({p.x, p.y, p.x, p.y}, a, b) - half_width,
                              box_to_segment({q.x, q.y, q.x, q.y}, a, b) - half_width});
        }
        return least;
    }
};

namespace {
// The blank corner of a name's ink: a cut along the edge (at most
// `most_along`) and down the side (at most `most_down`) that leaves every
// pixel of the ink outside it.
// `outside(x, y, a, b)` says whether the pixel at (x, y) stands outside the
// cut of a px along and b down.
template <typename Outside>
void blank_corner(const labels::Ink& ink, int most_along, int most_down, Outside outside, float (&corner)[2]) {
    auto clear = [&](int a, int b) {
        for (const InkRun& r : ink.runs)
            for (int x = r.x0; x < r.x1; ++x)
                if (!outside(x, r.y, a, b)) return false;
        return true;
    };
    // A round corner is cut square across (as long along as down); a long
    // slanting stroke (the sides of an A) along its slant, where that cuts
    // off more than twice as much.
    int even = 0;
    while (even + 1 <= std::min(most_along, most_down) && clear(even + 1, even + 1)) ++even;
    int best_a = even, best_b = even;
    for (int a = 1; a <= most_along; ++a)
        for (int b = 1; b <= most_down; ++b)
            if (a * b > std::max(best_a * best_b, 2 * even * even) && clear(a, b)) best_a = a, best_b = b;
    corner[0] = static_cast<float>(best_a);
    corner[1] = static_cast<float>(best_b);
}
}  // namespace

const NameInk& ink_of(const Text& name) {
    static std::map<std::tuple<Text, Text, float, bool, bool>, NameInk> measured;
    const auto key = std::make_tuple(name, RT_GET_FONT_NAME(), RT_GET_FONT_SIZE(), RT_GET_FONT_BOLD(),
                                     RT_GET_FONT_ITALIC());
    auto found = measured.find(key);
    if (found != measured.end()) return found->second;
    // Printed at a whole pixel, its ink moves with it pixel for pixel.
    const labels::Ink ink = labels::text_ink({0, 0}, name);
    NameInk shape;
    if (!ink.empty()) {
        const int left = ink.x0, top = ink.y0, right = ink.x1 + 1, bottom = ink.y1 + 1;
        shape.left = static_cast<float>(left), shape.top = static_cast<float>(top);
        shape.right = static_cast<float>(right), shape.bottom = static_cast<float>(bottom);
        const int width = right - left, height = bottom - top;
        // The top corners first, each at most half the width along; the
        // bottom ones down to where the top one on their side ends.
        auto& c = shape.corners;
        blank_corner(ink, width / 2, height,
                     [&](int x, int y, int a, int b) { return (x - left) * b + (y - top) * a >= a * b; }, c[0]);
        blank_corner(ink, width / 2, height,
                     [&](int x, int y, int a, int b) { return (right - x - 1) * b + (y - top) * a >= a * b; },
                     c[1]);
        blank_corner(ink, width / 2, height - static_cast<int>(c[1][1]),
                     [&](int x, int y, int a, int b) {
                         return (right - x - 1) * b + (bottom - y - 1) * a >= a * b;
                     },
                     c[2]);
        blank_corner(ink, width / 2, height - static_cast<int>(c[0][1]),
                     [&](int x, int y, int a, int b) { return (x - left) * b + (bottom - y - 1) * a >= a * b; },
                     c[3]);
        // How much farther the ink's pixels stand than the outline, from
        // points 30 to 40 px out all round.
        const Outline outline(shape, 0, 0);
        const Spot middle = outline.middle();
        for (int turn = 0; turn < 360; turn += 3) {
            const float cx = std::cos(static_cast<float>(turn) * pi / 180), cy = std::sin(static_cast<float>(turn) * pi / 180);
            for (float r = 0; r < 120; r += 0.5f) {
                const Spot p{middle.x + r * cx, middle.y + r * cy};
                const float out = outline.distance_to(p);
                if (out < 30) continue;
                if (out > 40) break;
                shape.farther = std::max(shape.farther, labels::ink_distance(ink, p) - out);
            }
        }
    }
    return measured.emplace(key, shape).first->second;
}

// A stroke of the figure: its middle line and half its pen; a dot is a
// stroke without length.
struct Stroke {
    Spot from, to;
    float half_width;
    bool dot = false;
    // A side or a diagonal, drawn before the names: a name printed over its
    // edge keeps its ink whole. The angle marks are drawn after the names
    // and would cover what they overlap.
    bool under = false;
    // Blank px a name keeps from it at least.
    float asked() const { return dot ? 2 : 3; }
    // Where a name's ink comes near enough for it to matter.
    Box near() const {
        const float pad = half_width + 1 + asked();
        return {std::min(from.x, to.x) - pad, std::min(from.y, to.y) - pad, std::max(from.x, to.x) + pad,
                std::max(from.y, to.y) + pad};
    }
};

bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// What the names keep clear of: the lines of the figure, the dots of BC's
// arc, the filled sectors at O and P (drawn after the names, they would hide
// a name inside them) and the texts.
struct Surroundings {
    std::vector<Stroke> strokes;  // the sides, the diagonals and the angle marks
    std::vector<Box> near;        // where each stroke matters
    std::vector<Stroke> dots;     // the dots of BC's arc
    Box near_dots{};              // where they matter, all of them
    std::vector<std::vector<Spot>> faces;
    std::vector<Box> texts;       // the texts that stay put
    Box bc_length{};              // the ink of BC's length
    std::vector<int> named;       // the points that carry a name
};
Surroundings around;

// A side or a diagonal whose pen overlaps the edge of a name's ink grazes
// it while its pen reaches at most this many px into the ink's outline (the
// outline stands up to a pixel outside the ink), its middle line outside;
// deeper, it runs through the name.
constexpr float graze_depth = 3;

// How a place keeps clear: the least room beyond what each neighbour asks
// (negative: closer than asked), and the fewest blank px to another text, to
// a side or a diagonal and to a mark (an angle mark, a dot of BC's arc).
// Inks stand on whole pixels, so the blank between them is whole: an
// estimate that may fall short of it by less than a pixel counts as the
// next whole number up. Room beyond what is asked makes no difference to the
// choice, and is not looked for.
struct Room {
    enum class Of { text, line, mark };
    float beyond = 0, from_texts = 1, from_lines = 0, from_marks = 0;
    // How deep the pen of a side or a diagonal reaches into the outline, the
    // deepest (a middle line inside the outline counts deeper than any pen).
    float deepest = 0;
    void add(float gap, float asked, Of of) {
        const float whole = std::ceil(gap - 0.01f);
        beyond = std::min(beyond, whole - asked);
        float& blank = of == Of::text ? from_texts : of == Of::line ? from_lines : from_marks;
        blank = std::min(blank, whole);
    }
    bool clear() const { return beyond >= 0; }
    // Where it keeps less room than asked, its ink still touches no other
    // text's ink, and no stroke of the figure overlaps it (a stroke may touch it).
    bool apart() const { return from_texts >= 1 && from_lines >= 0 && from_marks >= 0; }
    // Or, failing that, a side or a diagonal grazes the edge of its ink: its
    // pen overlaps a pixel or two of it, its middle line stays outside.
    bool grazed() const { return from_texts >= 1 && from_marks >= 0 && deepest <= graze_depth; }
    // The room kept from both this and `other`'s neighbours.
    Room with(const Room& other) const {
        return {std::min(beyond, other.beyond), std::min(from_texts, other.from_texts),
                std::min(from_lines, other.from_lines), std::min(from_marks, other.from_marks),
                std::max(deepest, other.deepest)};
    }
};

void add_text(Room& room, const Box& ink, const Box& text) {
    room.add(box_gap(ink, text), side_by_side(ink, text) ? 24 : 10, Room::Of::text);
}

// The room a name's ink keeps from the figure and the texts other than
// names. Blank px to a stroke: how far its middle line stands, less half its
// pen and the pixel its soft edge may take.
void add_stroke(Room& room, const Outline& ink, const Stroke& s) {
    const float asked = s.asked();
    // The outline stands at least as far off as its box.
    const float off = box_to_segment(ink.box, s.from, s.to) - s.half_width - 1;
    if (off - asked >= room.beyond && off >= (s.under ? room.from_lines : room.from_marks)) return;
    const float gap = ink.reach_to(s.from, s.to, s.half_width) - 1;
    room.add(gap, asked, s.under ? Room::Of::line : Room::Of::mark);
    if (s.under && gap < 0) room.deepest = std::max(room.deepest, s.half_width - ink.reach_to(s.from, s.to, 0));
}

// The room a name's ink keeps from the figure's lines and angle marks and
// from the texts that stay put.
Room figure_room(const Outline& ink) {
    Room room;
    for (const Box& t : around.texts) add_text(room, ink.box, t);
    for (std::size_t i = 0; i < around.strokes.size(); ++i)
        if (overlap(ink.box, around.near[i])) add_stroke(room, ink, around.strokes[i]);
    for (const auto& face : around.faces)
        if (inside_polygon(ink.middle(), face)) room.add(-1, 0, Room::Of::mark);
    return room;
}

// ... and from BC's arc and length, which may move.
Room arc_room(const Outline& ink) {
    Room room;
    add_text(room, ink.box, around.bc_length);
    if (overlap(ink.box, around.near_dots))
        for (const Stroke& dot : around.dots) add_stroke(room, ink, dot);
    return room;
}

// The direction of the ray from point k towards point j, in radians
// counter-clockwise on the screen.
float ray_radians(int k, int j) { return std::atan2(t0014(k) - t0014(j), GY5(j) - GY5(k)); }

// One place for a name, printed at a whole pixel, with how far its ink
// stands from the point at most and, once asked, how it keeps clear of the
// figure and the texts other than names where they stand now.
struct Place {
    float x, y;
    Outline ink;
    float reach;
    Spot point;
    mutable std::optional<Room> by_figure, by_arc, kept;
    const Room& room() const {
        if (!by_figure) by_figure = figure_room(ink);
        if (!by_arc) by_arc = arc_room(ink);
        if (!kept) kept = by_figure->with(*by_arc);
        return *kept;
    }
    // No side or diagonal runs between the point and the middle of the ink:
    // the name stands in one of the openings the lines leave at its point.
    bool faces() const {
        const Spot m = ink.middle();
        for (const Stroke& line : around.strokes)
            if (line.under && segments_cross(point, m, line.from, line.to)) return false;
        return true;
    }
};

// A name with its places by its point, nearest first: around the point from
// the middle of the widest opening between the segments that leave it
// towards `towards`, as the label routine sets a label beside an angle,
// turned a step at a time either way and set further out, a ring of places
// at a time as they are asked for. A place belongs to the point where its
// middle stands nearer to it than to any other named point (a point on the
// same spot shares it).
class Name {
public:
    Name(int point, const std::vector<int>& towards, const Text& text, float colour)
        : point(point), text(text), colour(colour), shape_(ink_of(text)), at_{GY5(point), t0014(point)} {
        std::vector<float> angles;
        for (int j : towards)
            if (GY5(j) != at_.x || t0014(j) != at_.y) angles.push_back(ray_radians(point, j));
        std::sort(angles.begin(), angles.end());
        float widest = -1;
        for (std::size_t i = 0; i < angles.size(); ++i) {
            float width = (i + 1 < angles.size() ? angles[i + 1] : angles[0] + 2 * pi) - angles[i];
            if (width > widest) widest = width, middle_ = angles[i] + width / 2;
        }
        for (int step = 0; step < 48; ++step) {
            const float direction = middle_ + (step % 2 == 0 ? 1 : -1) * ((step + 1) / 2) * pi / 24;
            directions_[step] = {std::cos(direction), std::sin(direction)};
        }
        for (int j : around.named) {
            const Spot other{GY5(j), t0014(j)};
            if (j != point && (other.x - at_.x) * (other.x - at_.x) + (other.y - at_.y) * (other.y - at_.y) >= 0.25f)
                others_.push_back(other);
        }
    }

    // Place i, its ring `distance` px out from the point at most `farthest`;
    // none past the last.
    const Place* place(std::size_t i, float farthest) const {
        while (i >= places_.size() && ring_ + 2 <= farthest) add_ring(ring_ += 2);
        return i < places_.size() && rings_[i] <= farthest ? &places_[i] : nullptr;
    }
    const Place& chosen(int i) const { return places_[static_cast<std::size_t>(i)]; }
    // The places keep their rooms for the surroundings they were found in:
    // BC's arc and length moved, and with `figure` the angle marks too.
    void surroundings_changed(bool figure) const {
        for (const Place& p : places_) {
            p.kept.reset();
            p.by_arc.reset();
            if (figure) p.by_figure.reset();
        }
    }

    int point;
    Text text;
    float colour;

private:
    void add_ring(float distance) const {
        const float width = shape_.left + shape_.right, height = shape_.top + shape_.bottom;
        for (const Spot& direction : directions_) {
            const float c = direction.x, s = direction.y;
            // The ink's box `distance` px out from the point in that direction.
            const float x = std::round(at_.x + distance * c + (c - 1) / 2 * width);
            const float y = std::round(at_.y - distance * s - (s + 1) / 2 * height);
            const Outline ink(shape_, x, y);
            if (ink.box.left < 0 || ink.box.top < 0 || ink.box.right > page_width || ink.box.bottom > page_height)
                continue;
            const Spot m = ink.middle();
            const float own = std::hypot(m.x - at_.x, m.y - at_.y) + 1;
            bool belongs = true;
            for (const Spot& other : others_)
                belongs = belongs && (m.x - other.x) * (m.x - other.x) + (m.y - other.y) * (m.y - other.y) > own * own;
            if (!belongs) continue;
            places_.push_back({x, y, ink, ink.distance_to(at_) + shape_.farther, at_, {}, {}, {}});
            rings_.push_back(distance);
        }
    }

    const NameInk& shape_;
    Spot at_;
    std::vector<Spot> others_;  // the other named points, but those on the same spot
    float middle_ = pi / 2;
    Spot directions_[48];  // cos and sin of the directions, turned from the middle a step either way
    mutable float ring_ = 0;
    mutable std::vector<Place> places_;
    mutable std::vector<float> rings_;
};

// The names placed one after another in `order`: each takes its nearest
// place within reach that keeps clear of everything, the names placed before
// it too; where none does, the place within reach that comes closest while
// keeping apart; where none does either, the place within reach where a
// side or a diagonal grazes it least; where none does even that, the
// nearest place further out that keeps apart, the less room it keeps the
// farther it counts.
struct Choice {
    std::vector<int> place;  // for each name (-1: none)
    int run_into = 0;        // names other ink runs into
    int out_of_reach = 0;    // names further than 40 px from their point
    int grazed = 0;          // names whose edge a line grazes
    int short_of_room = 0;   // names that keep less room than asked
    float worst = 0;         // the least room beyond what is asked
    int rank = 0;            // the places' ranks, added up: nearer is better
    bool better_than(const Choice& o) const {
        if (run_into != o.run_into) return run_into < o.run_into;
        if (out_of_reach != o.out_of_reach) return out_of_reach < o.out_of_reach;
        if (grazed != o.grazed) return grazed < o.grazed;
        if (worst != o.worst) return worst > o.worst;
        if (short_of_room != o.short_of_room) return short_of_room < o.short_of_room;
        return rank < o.rank;
    }
    void count(const Place& p, const Room& room, int at) {
        rank += at;
        if (p.reach > within_reach) ++out_of_reach;
        if (!room.grazed()) ++run_into;
        else if (!room.apart()) ++grazed;
        if (!room.clear()) ++short_of_room, worst = std::min(worst, room.beyond);
    }
};

Choice choose_places(const std::vector<Name>& names, const std::vector<int>& order) {
    Choice choice;
    choice.place.assign(names.size(), -1);
    std::vector<Box> placed;
    for (int n : order) {
        const Name& name = names[static_cast<std::size_t>(n)];
        auto room_at = [&](const Place& p) {
            Room room = p.room();
            for (const Box& other : placed) add_text(room, p.ink.box, other);
            return room;
        };
        int clear = -1, closest = -1, grazing = -1, further = -1;
        float closest_room = -1e9f, further_cost = 1e9f;
        Room least_grazed;
        for (std::size_t i = 0; const Place* p = name.place(i, name_reach); ++i) {
            if (p->reach > within_reach || !p->room().apart()) continue;
            const Room room = room_at(*p);
            if (room.clear()) {
                clear = static_cast<int>(i);
                break;
            }
            if (room.apart() && room.beyond > closest_room) closest = static_cast<int>(i), closest_room = room.beyond;
        }
        // No place by the point keeps every stroke off its ink: the one a
        // line overlaps least, and of those the one that keeps most room.
        if (clear < 0 && closest < 0)
            for (std::size_t i = 0; const Place* p = name.place(i, name_reach); ++i) {
                if (p->reach > within_reach || !p->room().grazed() || !p->faces()) continue;
                const Room room = room_at(*p);
                if (!room.grazed()) continue;
                if (grazing < 0 || room.deepest < least_grazed.deepest ||
                    (room.deepest == least_grazed.deepest && room.beyond > least_grazed.beyond))
                    grazing = static_cast<int>(i), least_grazed = room;
            }
        if (clear < 0 && closest < 0 && grazing < 0)
            for (std::size_t i = 0; const Place* p = name.place(i, farthest_reach); ++i) {
                if (p->reach <= within_reach || !p->room().apart() || !p->faces()) continue;
                const Room room = room_at(*p);
                const float cost = p->reach - std::min(room.beyond, 0.0f);
                if (room.apart() && cost < further_cost) further = static_cast<int>(i), further_cost = cost;
            }
        // Hemmed in on every side: the place by the point that other ink
        // runs into least.
        int least_into = -1;
        float deepest = -1e9f;
        if (clear < 0 && closest < 0 && grazing < 0 && further < 0)
            for (std::size_t i = 0; const Place* p = name.place(i, name_reach); ++i) {
                if (p->reach > within_reach) continue;
                const Room room = room_at(*p);
                const float into = std::min({room.from_lines, room.from_marks, room.from_texts - 1});
                if (into > deepest) least_into = static_cast<int>(i), deepest = into;
            }
        const int chosen = clear >= 0     ? clear
                           : closest >= 0 ? closest
                           : grazing >= 0 ? grazing
                           : further >= 0 ? further
                                          : least_into;
        choice.place[static_cast<std::size_t>(n)] = chosen;
        if (chosen < 0) {
            ++choice.run_into;
            continue;
        }
        const Place& p = name.chosen(chosen);
        choice.count(p, room_at(p), chosen);
        placed.push_back(p.ink.box);
    }
    return choice;
}

// How a whole choice keeps clear: each name against the figure and against
// all the other names.
Choice judged(const std::vector<Name>& names, std::vector<int> place) {
    Choice choice;
    choice.place = std::move(place);
    for (std::size_t n = 0; n < names.size(); ++n) {
        const int at = choice.place[n];
        if (at < 0) {
            ++choice.run_into;
            continue;
        }
        const Place& p = names[n].chosen(at);
        Room room = p.room();
        for (std::size_t m = 0; m < names.size(); ++m)
            if (m != n && choice.place[m] >= 0) add_text(room, p.ink.box, names[m].chosen(choice.place[m]).ink.box);
        choice.count(p, room, at);
    }
    return choice;
}

// Two names that stand too close to each other for the rules, placed again
// together: of all their places by their points, the two that keep the most
// room from each other and from everything else.
Choice part_pairs(const std::vector<Name>& names, Choice best) {
    for (std::size_t n = 0; n < names.size(); ++n)
        for (std::size_t m = n + 1; m < names.size(); ++m) {
            const int at_n = best.place[n], at_m = best.place[m];
            if (at_n < 0 || at_m < 0) continue;
            const Place &pn = names[n].chosen(at_n), &pm = names[m].chosen(at_m);
            if (pn.reach > within_reach || pm.reach > within_reach) continue;
            Room between;
            add_text(between, pn.ink.box, pm.ink.box);
            if (between.clear()) continue;
            // Each one's places with the room they keep from all but the two.
            auto rooms = [&](std::size_t k) {
                std::vector<std::pair<int, Room>> kept;
                for (std::size_t i = 0; const Place* p = names[k].place(i, name_reach); ++i) {
                    if (p->reach > within_reach || !p->room().apart()) continue;
                    Room room = p->room();
                    for (std::size_t o = 0; o < names.size(); ++o)
                        if (o != n && o != m && best.place[o] >= 0)
                            add_text(room, p->ink.box, names[o].chosen(best.place[o]).ink.box);
                    if (room.apart()) kept.push_back({static_cast<int>(i), room});
                }
                return kept;
            };
            const auto for_n = rooms(n), for_m = rooms(m);
            const Choice now = judged(names, best.place);
            float most = -1e9f;
            int rank = 0;
            std::vector<int> place = best.place;
            for (const auto& [i, room_n] : for_n) {
                if (room_n.beyond < most) continue;
                for (const auto& [j, room_m] : for_m) {
                    Room a = room_n, b = room_m;
                    const Box &box_n = names[n].chosen(i).ink.box, &box_m = names[m].chosen(j).ink.box;
                    add_text(a, box_n, box_m);
                    add_text(b, box_m, box_n);
                    if (!a.apart() || !b.apart()) continue;
                    const float least = std::min(a.beyond, b.beyond);
                    if (least > most || (least == most && i + j < rank))
                        most = least, rank = i + j, place[n] = i, place[m] = j;
                }
            }
            const Choice tried = judged(names, place);
            if (tried.better_than(now)) best = tried;
        }
    return best;
}

// The names in their places: first in the order they are listed; where
// some stand too close or too far, again with each of those placed first,
// keeping the better outcome; then any two still too close to each other
// placed again together.
Choice choose_places(const std::vector<Name>& names) {
    std::vector<int> order(names.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    Choice best = judged(names, choose_places(names, order).place);
    for (int round = 0; round < 2 && (best.short_of_room > 0 || best.out_of_reach > 0 || best.run_into > 0); ++round) {
        const Choice from = best;
        for (std::size_t n = 0; n < names.size(); ++n) {
            const int at = from.place[n];
            if (at >= 0 && names[n].chosen(at).room().clear() && names[n].chosen(at).reach <= within_reach)
                continue;
            std::vector<int> first{static_cast<int>(n)};
            for (int m : order)
                if (m != static_cast<int>(n)) first.push_back(m);
            const Choice tried = judged(names, choose_places(names, first).place);
            if (tried.better_than(best)) best = tried, order = first;
        }
    }
    return best.short_of_room > 0 ? part_pairs(names, best) : best;
}

// The figure's lines and marks, and the texts around it, as the names that
// follow A keep clear of them.
void gather_surroundings(bool o_shown, bool right_angles, Box bc_length, float arc_height,
                         float sector_radius) {
    around = {};
    around.named = {1, 2, 3, 4, 5, 6, 7, 8};
    if (o_shown) around.named.push_back(9);
    auto line = [](int p, int r, float width) {
        around.strokes.push_back({{GY5(p), t0014(p)}, {GY5(r), t0014(r)}, width / 2, false, true});
    };
    for (int k = 1; k <= 4; ++k) {
        line(k, k % 4 + 1, 5);      // ABCD
        line(k + 4, k % 4 + 5, 5);  // PQRS
    }
    line(1, 3, 4);
    line(2, 4, 4);
    // The marks of the angles AOB and SPQ, from the ray towards `from`
    // counter-clockwise to the ray towards `to`: a square of side 30 (pen 6)
    // where the angle shows 90, else a filled sector of `sector_radius` (pen 4).
    auto angle_mark_at = [right_angles, sector_radius](int v, int from, int to) {
        const float start = ray_radians(v, from);
        float turn = ray_radians(v, to) - start;
        while (turn < 0) turn += 2 * pi;
        const float vx = GY5(v), vy = t0014(v);
        const float x0 = vx + 30 * std::cos(start), y0 = vy - 30 * std::sin(start);
        const float x1 = vx + 30 * std::cos(start + turn), y1 = vy - 30 * std::sin(start + turn);
        if (right_angles) {
            const float cx = x0 + (x1 - vx), cy = y0 + (y1 - vy);
            around.strokes.push_back({{x0, y0}, {cx, cy}, 3});
            around.strokes.push_back({{x1, y1}, {cx, cy}, 3});
            return;
        }
        std::vector<Spot> face{{vx, vy}};
        const int chords = 12;
        for (int i = 0; i <= chords; ++i) {
            const float a = start + turn * i / chords;
            face.push_back({vx + sector_radius * std::cos(a), vy - sector_radius * std::sin(a)});
        }
        for (std::size_t i = 0; i + 1 < face.size(); ++i)
            around.strokes.push_back({face[i], face[i + 1], 2});
        around.strokes.push_back({face.back(), {vx, vy}, 2});
        around.faces.push_back(std::move(face));
    };
    const Opening aob = opening_at(9, 1, 2), spq = opening_at(5, 6, 8);
    if (o_shown) angle_mark_at(9, aob.from, aob.to);
    angle_mark_at(5, spq.from, spq.to);
    // BC's dotted arc, `arc_height` px out on the right of B->C as seen on
    // the screen, one dot every 5 degrees (pen 4): a name on it would break it.
    // Dots that touch the dot before or after them (near the arc's ends) show
    // as a line, and a name keeps a line's room from them.
    {
        const float ux = (GY5(3) - GY5(2)) / 2, uy = (t0014(3) - t0014(2)) / 2;
        const float half = std::hypot(ux, uy);
        const float nx = half > 0 ? -uy / half : 0, ny = half > 0 ? ux / half : 0;
        std::vector<Spot> at;
        for (int i = 0; i <= 36; ++i) {
            const float a = pi + pi * static_cast<float>(i) / 36;
            at.push_back({GY5(2) + ux * (1 + std::cos(a)) - arc_height * std::sin(a) * nx,
                          t0014(2) + uy * (1 + std::cos(a)) - arc_height * std::sin(a) * ny});
        }
        const float pen = RT_GET_LINE_WIDTH();
        RT_SET_LINE_WIDTH(4);
        auto touch = [&at](std::size_t i, std::size_t j) { return dots_touch(at[i].x, at[i].y, at[j].x, at[j].y); };
        for (std::size_t i = 0; i < at.size(); ++i) {
            const bool in_run = (i > 0 && touch(i, i - 1)) || (i + 1 < at.size() && touch(i, i + 1));
            around.dots.push_back({at[i], at[i], 2.5f, !in_run});
        }
        RT_SET_LINE_WIDTH(pen);
    }
    for (const Stroke& s : around.strokes) around.near.push_back(s.near());
    Box dots{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Stroke& s : around.dots) {
        const Box near = s.near();
        dots = {std::min(dots.left, near.left), std::min(dots.top, near.top), std::max(dots.right, near.right),
                std::max(dots.bottom, near.bottom)};
    }
    around.near_dots = dots;
    around.bc_length = bc_length;
    // The heading (the two lesson lines under it went with the first
    // redraw), the measured values on the left and the message band.
    A = "四角形PQRSはどんな図形？"_sj;
    MEASURE_TEXT();
    around.texts.push_back({40, 30, 40 + N, 71});
    around.texts.push_back({272, 200, 560, 620});
    around.texts.push_back({16, 657, 496, 693});
}

// The names that follow A, and where they go.
struct NamePlan {
    std::vector<Name> names;
    Choice choice;
};

std::vector<Name> names_to_place(bool o_shown) {
    struct Named {
        int point;
        std::vector<int> towards;
        const char* text;
        float colour;
    };
    const Named named[] = {{1, {2, 4, 3, 5, 8}, "A", 0}, {2, {1, 3, 4, 5, 6}, "B", 0},
                           {3, {2, 4, 1, 6, 7}, "C", 0}, {4, {3, 1, 2, 7, 8}, "D", 0},
                           {5, {1, 2, 6, 8}, "P", 3},    {6, {2, 3, 5, 7}, "Q", 3},
                           {7, {3, 4, 6, 8}, "R", 3},    {8, {4, 1, 7, 5}, "S", 3},
                           {9, {1, 2, 3, 4}, "O", 0}};
    std::vector<Name> names;
    for (const Named& n : named) {
        // O where the lines of the diagonals cross outside the figure's area has no name.
        if (n.point == 9 && !o_shown) continue;
        names.emplace_back(n.point, n.towards, Text(n.text), n.colour);
    }
    return names;
}

// Where the names of one figure were printed, with BC's length and arc and
// the sectors as they made room for them.
struct PlacedNames {
    struct Printed {
        float x, y, colour;
        Text text;
    };
    std::vector<Printed> names;
    float length_dx = 0, arc_height = 0, sector_radius = 0;
};

PlacedNames placed_names(const NamePlan& plan) {
    PlacedNames placed;
    for (std::size_t n = 0; n < plan.names.size(); ++n) {
        const int chosen = plan.choice.place[n];
        if (chosen < 0) continue;
        const Place& p = plan.names[n].chosen(chosen);
        placed.names.push_back({p.x, p.y, plan.names[n].colour, plan.names[n].text});
    }
    return placed;
}

void print_names(const PlacedNames& placed) {
    RT_SET_LINE_WIDTH(5);
    for (const PlacedNames::Printed& name : placed.names) label_at(name.x, name.y, name.colour, name.text);
    RT_SET_LINE_WIDTH(4);
}

// The search for the names' places costs a few ms a figure; the learner
// moving A back and forth draws the same figures again, so each figure's
// outcome is kept, by its four vertices and BC's length's shift (at most
// one for each of A's 750 places on the page).
std::map<std::array<float, 10>, PlacedNames> placed_for_figure;

// The ink of BC's length printed outside the middle of its arc (`height` px
// out on the right of B->C) and `dx` px to the right, as the length arc
// prints it: the box of its ink, measured from the font.
Box length_ink(const Text& length, float dx, float height) {
    const float ux = (GY5(3) - GY5(2)) / 2, uy = (t0014(3) - t0014(2)) / 2;
    const float half = std::hypot(ux, uy);
    const float nx = half > 0 ? -uy / half : 0, ny = half > 0 ? ux / half : 0;
    const float ax = GY5(2) + ux + height * nx, ay = t0014(2) + uy + height * ny;
    A = length;
    MEASURE_TEXT();
    const float x = ax + (nx - 1) / 2 * N + dx, y = ay - 22 * (1 - ny);
    // Printed a whole pixel further, the ink moves with it pixel for pixel:
    // each length is measured once for each part of a pixel it starts at.
    static std::map<std::tuple<Text, float, float, Text, float>, Box> measured;
    const float whole_x = std::floor(x), whole_y = std::floor(y);
    const auto key = std::make_tuple(length, x - whole_x, y - whole_y, RT_GET_FONT_NAME(), RT_GET_FONT_SIZE());
    auto found = measured.find(key);
    if (found == measured.end()) {
        const labels::Ink ink = labels::text_ink({x - whole_x, y - whole_y}, length);
        const Box box = ink.empty() ? Box{0, 0, 0, 0}
                                    : Box{static_cast<float>(ink.x0), static_cast<float>(ink.y0),
                                          static_cast<float>(ink.x1 + 1), static_cast<float>(ink.y1 + 1)};
        found = measured.emplace(key, box).first;
    }
    const Box& b = found->second;
    return {b.left + whole_x, b.top + whole_y, b.right + whole_x, b.bottom + whole_y};
}

}  // namespace

void SET_QUAD_FIGURE() {
    for (int k = 1; k <= 8; ++k) {
        GY5(k) = 0;
        t0014(k) = 0;
        T(k) = 0;
        F(k) = 0;
        BAIX(k) = 0;
        t0016(k) = 0;
    }
    set_point(31, 800, 56);
    set_point(32, 1344, 688);
    // A hidden grid: it draws nothing and only fixes the cell, 20 px = 1 cm.
    squared_paper(GY5(31) - 64, t0014(31) + 48, 20, 27, 25, 15);
    set_point(33, (GY5(31) + GY5(32)) / 2, t0014(31) + 208);
    GY5(1) = GY5(33) - 5 * CCC2;
    GY5(2) = GY5(1) - 11 * CCC2;
    GY5(3) = GY5(1) + 5 * CCC2;
    GY5(4) = GY5(1) + 9 * CCC2;
    t0014(1) = t0014(33);
    t0014(2) = t0014(1) + 15 * CCC2;
    t0014(3) = t0014(2);
    t0014(4) = t0014(1) + 5 * CCC2;
}

void DRAW_QUAD_MIDPOINTS(const QuadLabelShifts& shifts, bool follow_a) {
    erase_box(0, 0, 1600, 1500);
    label_at(40, 30, 3, "四角形PQRSはどんな図形？"_sj);
    for (int k = 1; k <= 4; ++k) set_midpoint(k + 4, k, k % 4 + 1);
    // O where the diagonals cross. Parallel diagonals have no crossing: the
    // figure then has no O, and no angle AOB is drawn or measured.
    const bool diagonals_cross = (GY5(3) - GY5(1)) * (t0014(4) - t0014(2)) !=
                                 (t0014(3) - t0014(1)) * (GY5(4) - GY5(2));
    crossing_point(9, 1, 3, 2, 4);
    // O is drawn, named and marked only where it stands in the figure's area.
    const bool o_shown = diagonals_cross && in_figure_area(GY5(9), t0014(9));
    if (!follow_a) {
        polygon_with_moved_labels(1, 4, {5, 0, 0, 10, "A"_sj}, {{3, shifts.c.x, shifts.c.y}});
        polygon_with_moved_labels(5, 4, {5, 3, 3, 10, "P"_sj},
                                  {{1, shifts.p.x, shifts.p.y},
                                   {2, shifts.q.x, shifts.q.y},
                                   {3, shifts.r.x, shifts.r.y},
                                   {4, shifts.s.x, shifts.s.y}});
    } else {
        // A has moved: the names are printed once the lines they keep clear
        // of are known, below.
        polygon_from_points(1, 4, {5, 0, 0, 10, ""_sj});
        polygon_from_points(5, 4, {5, 3, 3, 10, ""_sj});
    }
    RT_SET_LINE_WIDTH(4);

    for (int k = 5; k <= 8; ++k) t0016(k) = length_cm(k, k % 4 + 5);
    t0016(9) = length_cm(1, 3);
    t0016(10) = length_cm(2, 4);
    // The angles between the rays OA and OB and between PS and PQ.
    const Opening aob = opening_at(9, 1, 2), spq = opening_at(5, 6, 8);
    BAIX(9) = diagonals_cross ? aob.degrees : 0;
    BAIX(10) = spq.degrees;
    // Where the shown angle is 90 the diagonals are perpendicular: squares
    // mark the right angles at O and P.
    const bool right_angles = diagonals_cross && to_int(BAIX(9) * 10) == 900;

    // BC's length beside its arc, clear of the label C. Once A has moved,
    // where the names do not all find room by their points with the arc and
    // the length in their places, the length may stand further right,
    // leaving Q room under the middle of the arc, and the arc may reach
    // further out, leaving the names of the points pressed against BC room
    // between BC and the arc. Where a name still finds no place by its point
    // that the sectors at O and P leave whole, the sectors shrink to a
    // radius of 12.
    const Text bc_length = value_text(length_cm(2, 3)) + "cm"_sj;
    float length_dx = 50 + shifts.bc_length.x, arc_height = 30, sector_radius = 30;
    const std::array<float, 10> figure{GY5(1), t0014(1), GY5(2), t0014(2), GY5(3),
                                       t0014(3), GY5(4), t0014(4), shifts.bc_length.x, shifts.bc_length.y};
    const auto known = follow_a ? placed_for_figure.find(figure) : placed_for_figure.end();
    PlacedNames placed;
    if (known != placed_for_figure.end()) {
        placed = known->second;
        length_dx = placed.length_dx, arc_height = placed.arc_height, sector_radius = placed.sector_radius;
    } else if (follow_a) {
        NamePlan plan;
        struct LengthPlace {
            float dx, height, sector_radius;
        };
        const LengthPlace places[] = {{50, 30, 30}, {72, 30, 30}, {50, 56, 30}, {72, 56, 30},
                                      {50, 30, 12}, {72, 30, 12}, {50, 56, 12}, {72, 56, 12}};
        float marks_radius = 30;  // the angle marks the places' rooms were found with
        for (const LengthPlace& at : places) {
            const Choice& c = plan.choice;
            // The sectors keep their size unless a name finds no place by its
            // point that they leave whole.
            if (at.sector_radius < 30 && c.run_into == 0 && c.out_of_reach == 0) break;
            gather_surroundings(o_shown, right_angles, length_ink(bc_length, at.dx, at.height), at.height,
                                at.sector_radius);
            if (plan.names.empty()) plan.names = names_to_place(o_shown);
            for (const Name& name : plan.names) name.surroundings_changed(at.sector_radius != marks_radius);
            marks_radius = at.sector_radius;
            const Choice tried = choose_places(plan.names);
            const bool better = at.sector_radius < 30 ? std::pair(tried.run_into, tried.out_of_reach) <
                                                            std::pair(c.run_into, c.out_of_reach)
                                                      : c.place.empty() || tried.better_than(c);
            if (better)
                plan.choice = tried, length_dx = at.dx, arc_height = at.height, sector_radius = at.sector_radius;
            if (c.short_of_room == 0 && c.out_of_reach == 0 && c.run_into == 0) break;
        }
        placed = placed_names(plan);
        placed.length_dx = length_dx, placed.arc_height = arc_height, placed.sector_radius = sector_radius;
        placed_for_figure.emplace(figure, placed);
    }
    LengthArcLook bc_look{.side = 1, .dot_step = 5, .height = arc_height, .dot_colour = 0, .label_colour = 0,
                          .label_dx = length_dx};
    if (shifts.bc_length.y != 0) bc_look.label_dy = shifts.bc_length.y;
    length_arc(2, 3, bc_length, bc_look);
    segment(1, 3, 0);
    segment(2, 4, 0);

    // The angle marks at O and P. Once A has moved they come before the
    // names: where points crowd together (A pressed against D, with S and O
    // between them) a name may have no place by its point but on a sector,
    // and there it must show on the sector rather than under it.
    auto angle_marks = [&] {
        if (right_angles) {
            RT_SET_LINE_WIDTH(6);
            if (o_shown) right_angle_square(9, 2, 1);
            right_angle_square(5, 8, 6);
            RT_SET_LINE_WIDTH(2);
        } else {
            if (o_shown) filled_sector(9, aob.to, aob.from, 0, 7, sector_radius);
            filled_sector(5, spq.to, spq.from, 3, 5, sector_radius);
        }
    };
    if (follow_a) {
        angle_marks();
        print_names(placed);
        if (right_angles) RT_SET_LINE_WIDTH(2);
    } else if (o_shown) {
        set_angle_points(9, 3, 2);
        SIZE1 = 10;
        GGX = -1;
        YMOTO = 0;
        YOKO = "O"_sj;
        X13 = shifts.o.x;
        CCC3 = shifts.o.y;
        LABEL_AT_ANGLE();
    }

    label_at(272, 200, 0, "PQ="_sj + value_text(t0016(5)) + "cm"_sj);
    label_at(272, 250, 0, "QR="_sj + value_text(t0016(6)) + "cm"_sj);
    label_at(272, 300, 0, "RS="_sj + value_text(t0016(7)) + "cm"_sj);
    label_at(272, 350, 0, "SP="_sj + value_text(t0016(8)) + "cm"_sj);
    label_at(272, 425, 0, "AC="_sj + value_text(t0016(9)) + "cm"_sj);
    label_at(272, 475, 0, "BD="_sj + value_text(t0016(10)) + "cm"_sj);
    // Without O the line keeps its name and shows no value.
    label_at(272, 525, 0, diagonals_cross ? "∠AOB="_sj + value_text(BAIX(9)) + "°"_sj : "∠AOB="_sj);
    label_at(272, 575, 0, "∠SPQ="_sj + value_text(BAIX(10)) + "°"_sj);

    if (!follow_a) angle_marks();
}

void MOVE_VERTEX_A(const QuadLabelShifts& shifts) {
    for (;;) {
        KKAI = "方向キーで点Aを動かす。Enterキーで決定"_sj;
        SHOW_MESSAGE_WAIT();
        const int key = RT_CODE_OF_CHAR(GGY);
        if (key == 13) return;
        if (key < 28 || key > 31) continue;  // only the arrows move A
        if (key == 28) GY5(1) = GY5(1) + CCC2;
        if (key == 29) GY5(1) = GY5(1) - CCC2;
        if (key == 30) t0014(1) = t0014(1) - CCC2;
        if (key == 31) t0014(1) = t0014(1) + CCC2;
        // A stays in its range: above BC by at least one cell, so that ABCD
        // never flattens; a key past the range redraws A where it was.
        if (GY5(1) > GY5(3) + 5 * CCC2) GY5(1) = GY5(3) + 5 * CCC2;
        if (GY5(1) < GY5(2) - 8 * CCC2) GY5(1) = GY5(2) - 8 * CCC2;
        if (t0014(1) < t0014(2) - 25 * CCC2) t0014(1) = t0014(2) - 25 * CCC2;
        if (t0014(1) > t0014(2) - CCC2) t0014(1) = t0014(2) - CCC2;
        DRAW_QUAD_MIDPOINTS(shifts, true);
    }
}

// ①シミュレート: every visit starts from the starting figure; the first key
// only closes the message, then each arrow key moves A until Enter.
void QUAD_SIMULATE() {
    erase_page();
    SET_QUAD_FIGURE();
    // C 2 px right and 1 down, clear of the touching dots where BC's arc
    // ends at C; Q inside PQRS at its corner, off BC's arc below BC; O 2 px
    // down, clear of the sector at O.
    const QuadLabelShifts shifts{.c = {2, 1}, .q = {32, -62}, .o = {0, 2}};
    DRAW_QUAD_MIDPOINTS(shifts);
    B1 = 40;
    text_at(40, 80, 7, "四角形ABCDの4辺AB,BC,CD,DAの中点をそれぞれ、P,Q,R,S、"_sj);
    text_at(40, 130, 7, "対角線の交点をOとする。"_sj);
    KKAI = "方向キーで点Aを動かす。Enterキーで決定"_sj;
    SHOW_MESSAGE_WAIT();
    MOVE_VERTEX_A(shifts);
}

}  // namespace lesson::midpoint_connector

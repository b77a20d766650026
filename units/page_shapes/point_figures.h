// Figures drawn from the point table: point k stands at (GY5(k), t0014(k)),
// in grid units until the page maps it (map_grid_points), in px afterwards.
// Every unit draws its strokes and marks between points of the table with
// these calls, and only these calls (and the framework itself) hand points
// and looks to the framework's marks.
//
// One order throughout: the points first (a segment from its first to its
// second point; an angle by its vertex, then a point on its first ray and one
// on its second), then the label where the mark has one, then the look.
//
// A look is a small struct with named fields. A field the page leaves out
// keeps the value in force: the marks share their settings the way the
// framework's routines do, so a page names only what it changes, e.g.
//   angle_sector(2, 1, 3, {.arcs = 0, .radius = 50, .fill = 3});
// (the named fields stand in the order they are declared here).
// Remember that the marks themselves reset some of their settings after
// drawing (an angle mark its side, radius and label; a length arc its label;
// the tick marks widen their spacing by one step a tick).
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include "framework/framework.h"

namespace lesson {

// Point k of the table as a place.
Spot table_point(float k);

// ------------------------------------------------------------ setting points
// Point k = (x, y).
void set_point(float k, float x, float y);
// Point k halfway between points p and r.
void set_midpoint(float k, float p, float r);
// Point k = where the line through points p1, p2 crosses the line through
// points q1, q2 (INTERSECT_LINES; parallel lines leave the last crossing).
void crossing_point(float k, float p1, float p2, float q1, float q2);
// The same for places outside the table: where the line through a1, a2
// crosses the line through b1, b2.
Spot line_crossing(Spot a1, Spot a2, Spot b1, Spot b2);

// ------------------------------------------------------------ strokes
// A straight segment from point a to point b in the line width in force.
void segment(float a, float b, float colour = 0);
// An open line through the points in order.
void open_path(std::initializer_list<float> points, float colour);
// A closed outline through the points and back to the first; filled when a
// fill is given (-1 fills in the outline's colour).
void closed_path(std::initializer_list<float> points, float colour,
                 std::optional<float> fill = std::nullopt);
// A filled disc of radius r on point k.
void point_dot(float k, float radius, float colour);
// A point's name printed (dx, dy) px from it, outside the text flow.
void point_name(float k, float dx, float dy, float colour, const Text& name);
// A segment from point a to point b with an arrowhead at each end.
void double_arrow(float a, float b, float colour, float head_size = 16);

// ------------------------------------------------------------ length arcs
struct LengthArcLook {
    std::optional<float> side{};      // KAKUDAI: 1 right of a→b as seen on the screen, -1 left
    std::optional<float> dot_step{};  // TANI, degrees between two dots
    std::optional<float> height{};    // Y, px (1..15 count in 16 px steps; 0 puts the dots on a-b)
    std::optional<float> part{};  // EX: degrees of the half ellipse, where the program draws parts
    std::optional<float> dot_colour{};    // NO
    std::optional<float> label_colour{};  // YMOTO
    std::optional<float> label_dx{};      // X13, px the label moves right
    std::optional<float> label_dy{};      // CCC3, px the label moves down
};
// The dotted half ellipse over a→b with its label outside its middle
// (DRAW_LENGTH_ARC). An empty label draws the dots only.
void length_arc(float a, float b, const Text& label, const LengthArcLook& look = {});
void length_arc(Spot a, Spot b, const Text& label, const LengthArcLook& look = {});

// ------------------------------------------------------------ marks on segments
struct TickLook {
    std::optional<float> count{};        // Q
    std::optional<float> spacing{};      // GY0, px; left out: the spacing the last ticks left
    std::optional<float> shift{};        // GGX, px along a→b from the middle
    std::optional<float> half_length{};  // SIZE1
    std::optional<float> colour{};       // NO
};
// Equal-length ticks across a-b from its middle (DRAW_TICK_MARKS). The
// spacing grows by one step for every tick drawn; a page that leaves the
// spacing out for a later segment sets that segment's ticks wider apart.
void tick_marks(float a, float b, const TickLook& look = {});
void tick_marks(Spot a, Spot b, const TickLook& look = {});

struct ParallelMarkLook {
    std::optional<float> count{};   // Q
    std::optional<float> from_a{};  // ENZAN: the first chevron starts at the point
    std::optional<float> to_b{};    // B:     dividing a-b from_a : to_b
    std::optional<float> size{};    // SIZE1
    std::optional<float> colour{};  // NO
};
// Chevrons on a→b pointing towards b (DRAW_PARALLEL_MARK).
void parallel_marks(float a, float b, const ParallelMarkLook& look = {});
void parallel_marks(Spot a, Spot b, const ParallelMarkLook& look = {});

// ------------------------------------------------------------ where marks will stand
// For a figure that places its labels clear of marks it has yet to draw:
// where those marks will stand, worked out by the marks' own steps from the
// same points and look. Nothing is drawn, and every setting in force is
// left as it was, so a field left out reads the value in force now.
// The chevrons' strokes, each from its first end to its second.
std::vector<std::array<Spot, 2>> parallel_mark_spots(Spot a, Spot b, const ParallelMarkLook& look = {});
std::vector<std::array<Spot, 2>> parallel_mark_spots(float a, float b, const ParallelMarkLook& look = {});
// A length arc's dots (every one, as if no text stood there to break it)
// and where its label is printed (the pen for PUT_TEXT, the look's move
// included).
struct LengthArcSpots {
    std::vector<Spot> dots;
    Spot label{};
};
LengthArcSpots length_arc_spots(Spot a, Spot b, const Text& label, const LengthArcLook& look = {});
LengthArcSpots length_arc_spots(float a, float b, const Text& label, const LengthArcLook& look = {});

// ------------------------------------------------------------ marks at an angle
struct AngleLook {
    std::optional<float> arcs{};    // Q: that many arcs; 0 or less a filled sector
    std::optional<float> radius{};  // SIZE1
    std::optional<float> border{};  // NO: the sector's outline
    std::optional<float> fill{};    // TKAI2: the arcs' colour, the sector's fill
    std::optional<float> side{};    // GGX: 1 from the first ray to the second, -1 the other way
    std::optional<float> label_colour{};  // YMOTO
    std::optional<float> label_dx{};      // X13, px the label moves right
    std::optional<float> label_dy{};      // CCC3, px the label moves down
    std::optional<Text> label{};          // YOKO, beside the vertex along the bisector
};
// Arcs or a filled sector at vertex v between the rays towards p and r
// (DRAW_ANGLE_ARC).
void angle_sector(float v, float p, float r, const AngleLook& look = {});
void angle_sector(Spot v, Spot p, Spot r, const AngleLook& look = {});
// Where that sector's arc runs, from `start` to `end` (fractions of a turn,
// as RT_CIRCLE takes them); nothing drawn.
AngleArcLimits angle_sector_limits(float v, float p, float r, const AngleLook& look = {});

struct RightAngleLook {
    std::optional<float> size{};    // SIZE1
    std::optional<float> colour{};  // NO
    std::optional<float> side{};    // GGX
};
// The small square of a right angle at v between the rays towards p and r
// (DRAW_RIGHT_ANGLE_MARK).
void right_angle_mark(float v, float p, float r, const RightAngleLook& look = {});
void right_angle_mark(Spot v, Spot p, Spot r, const RightAngleLook& look = {});
// Where that square's two outer sides run: from the corner on the first ray
// to the far corner, and on to the corner on the second; nothing drawn.
std::array<Spot, 3> right_angle_mark_corners(float v, float p, float r, const RightAngleLook& look = {});

// The vertex v with p on its first ray and r on its second, for the angle
// routines that draw no mark (RAY_ANGLES, LABEL_AT_ANGLE, ANGLE_DEGREES_TEXT).
void set_angle_points(float v, float p, float r);
// The segment from point a to point b as RAY_ANGLE reads it.
void set_segment_points(float a, float b);

// ------------------------------------------------------------ triangle from three sides
// The unit directions of the triangle with base BC = C, CA = ZX1 and AB = ZY2
// (law of cosines): the cosine from B towards A into `b_cos`, its sine into
// `b_sin`, the cosine from C towards A into `c_cos` and its sine into `c_sin`.
// Computed in single precision in the one order the figures are pinned to.
struct SideDirections {
    float b_cos, b_sin, c_cos, c_sin;
};
SideDirections triangle_from_sides(float bc, float ca, float ab);

}  // namespace lesson

/*
 * Connects table points and look structs to the framework's routines, which read their inputs from
 * shared globals. Each call writes its points into those globals and runs one routine. Optional
 * look fields are written only when present, so any setting left out keeps the value in force. The
 * *_spots, *_limits and corners functions wrap their writes in a Kept of the inputs they touch.
 * They read positions back from the framework's place routines instead of drawing.
 */
#include "point_figures.h"

#include <vector>

#include "framework/kept_values.h"
#include "page_shapes.h"

namespace lesson {

namespace {

// A look's field goes into the mark's input only where the page named it.
template <class T>
void apply(T& input, const std::optional<T>& field) {
    // An empty optional leaves input as it was: a look of {.radius = 50} writes SIZE1 and nothing
    // else.
    if (field) input = *field;
}

// Flattens the points into x, y pairs; closed repeats the first point, so {1, 2, 3} gives 8
// floats, and an empty list gives an empty vector even when closed.
std::vector<float> path_through(std::initializer_list<float> points, bool closed) {
    std::vector<float> xy;
    for (float k : points) {
        xy.push_back(GY5(k));
        xy.push_back(t0014(k));
    }
    if (closed && points.size() > 0) {
        xy.push_back(GY5(*points.begin()));
        xy.push_back(t0014(*points.begin()));
    }
    return xy;
}

// Stores the vertex first, then the point on the first ray, then the one on the second;
// set_angle_points and every angle mark here use these same six inputs.
void set_angle_spots(Spot v, Spot p, Spot r) {
    D = v.x;
    AAA = v.y;
    ZY0 = p.x;
    A21 = p.y;
    ZY1 = r.x;
    t0000 = r.y;
}

// The segment as the chevrons and ticks read it.
void set_marked_segment(Spot a, Spot b) {
    PI = a.x;
    BX = a.y;
    HENK1 = b.x;
    CX = b.y;
}

}  // namespace

Spot table_point(float k) { return {GY5(k), t0014(k)}; }

// ------------------------------------------------------------ setting points

void set_point(float k, float x, float y) {
    GY5(k) = x;
    t0014(k) = y;
}

void set_midpoint(float k, float p, float r) {
    // Both coordinates are read before set_point writes, so k may equal p or r; p at (0, 0) and r
    // at (10, 4) put k at (5, 2).
    set_point(k, (GY5(p) + GY5(r)) / 2, (t0014(p) + t0014(r)) / 2);
}

Spot line_crossing(Spot a1, Spot a2, Spot b1, Spot b2) {
    // The first line goes in through the marked-segment inputs and the second through four more;
    // INTERSECT_LINES leaves the crossing in AY1, BY1.
    set_marked_segment(a1, a2);
    CCC0 = b1.x;
    HENK3 = b1.y;
    CY = b2.x;
    AAAX = b2.y;
    INTERSECT_LINES();
    return {AY1, BY1};
}

void crossing_point(float k, float p1, float p2, float q1, float q2) {
    const Spot crossing =
        line_crossing(table_point(p1), table_point(p2), table_point(q1), table_point(q2));
    // The crossing is computed from the table before k is written, so k may be one of the four
    // points.
    set_point(k, crossing.x, crossing.y);
}

// ------------------------------------------------------------ strokes

void segment(float a, float b, float colour) {
    RT_LINE(GY5(a), t0014(a), false, GY5(b), t0014(b), colour);
}

void open_path(std::initializer_list<float> points, float colour) {
    RT_POLYLINE(path_through(points, false), colour);
}

void closed_path(std::initializer_list<float> points, float colour, std::optional<float> fill) {
    // Without a fill the flag is false and -1 is passed as the fill value.
    RT_POLYLINE(path_through(points, true), colour, fill.has_value(), fill.value_or(-1));
}

void point_dot(float k, float radius, float colour) {
    RT_CIRCLE(GY5(k), t0014(k), radius, colour, 1, 0, 0, true);
}

void point_name(float k, float dx, float dy, float colour, const Text& name) {
    // The offset is added to the table point's px; the name is then printed there by label_at.
    label_at(GY5(k) + dx, t0014(k) + dy, colour, name);
}

void double_arrow(float a, float b, float colour, float head_size) {
    D = GY5(a);
    AAA = t0014(a);
    LT1 = GY5(b);
    GY2 = t0014(b);
    NO = colour;
    SIZE1 = head_size;
    // These two inputs are fixed for every double arrow; only the ends, colour and head size vary
    // between calls.
    IROIRO = -1;
    TXM = 2;
    DRAW_ARROW_LINE();
}

// ------------------------------------------------------------ length arcs

namespace {

// The inputs of DRAW_LENGTH_ARC for the arc over a→b with its label and look.
void set_length_arc(Spot a, Spot b, const Text& label, const LengthArcLook& look) {
    // The ends and label are written on every call; the look fields only when given, so they can
    // carry over from an earlier arc.
    D = a.x;
    AAA = a.y;
    ZY0 = b.x;
    A21 = b.y;
    YOKO = label;
    apply(KAKUDAI, look.side);
    apply(Y, look.height);
    apply(EX, look.part);
    apply(TANI, look.dot_step);
    apply(NO, look.dot_colour);
    apply(YMOTO, look.label_colour);
    apply(X13, look.label_dx);
    apply(CCC3, look.label_dy);
}

}  // namespace

void length_arc(Spot a, Spot b, const Text& label, const LengthArcLook& look) {
    set_length_arc(a, b, label, look);
    // length_arc_spots uses the same set_length_arc, so the positions it reports match what this
    // draws for the same arguments.
    DRAW_LENGTH_ARC();
}

void length_arc(float a, float b, const Text& label, const LengthArcLook& look) {
    length_arc(table_point(a), table_point(b), label, look);
}

// ------------------------------------------------------------ marks on segments

void tick_marks(float a, float b, const TickLook& look) {
    // The table version converts both points and forwards, so both overloads set the same inputs.
    tick_marks(table_point(a), table_point(b), look);
}

void tick_marks(Spot a, Spot b, const TickLook& look) {
    set_marked_segment(a, b);
    apply(Q, look.count);
    apply(GY0, look.spacing);
    apply(GGX, look.shift);
    apply(SIZE1, look.half_length);
    apply(NO, look.colour);
    DRAW_TICK_MARKS();
}

void parallel_marks(Spot a, Spot b, const ParallelMarkLook& look) {
    set_marked_segment(a, b);
    apply(Q, look.count);
    apply(ENZAN, look.from_a);
    apply(B, look.to_b);
    apply(SIZE1, look.size);
    apply(NO, look.colour);
    DRAW_PARALLEL_MARK();
}

void parallel_marks(float a, float b, const ParallelMarkLook& look) {
    parallel_marks(table_point(a), table_point(b), look);
}

// ------------------------------------------------------------ where marks will stand

std::vector<std::array<Spot, 2>> parallel_mark_spots(Spot a, Spot b, const ParallelMarkLook& look) {
    // Sets the same inputs as parallel_marks, but leaves out the colour, and reads the strokes
    // from parallel_mark_strokes instead of drawing.
    const Kept inputs(PI, BX, HENK1, CX, Q, ENZAN, B, SIZE1, NO);
    set_marked_segment(a, b);
    apply(Q, look.count);
    apply(ENZAN, look.from_a);
    apply(B, look.to_b);
    apply(SIZE1, look.size);
    std::vector<std::array<Spot, 2>> strokes;
    // Each stroke becomes a pair of Spots, first end then second.
    for (const MarkStroke& s : parallel_mark_strokes()) strokes.push_back({Spot{s.x1, s.y1}, Spot{s.x2, s.y2}});
    return strokes;
}

std::vector<std::array<Spot, 2>> parallel_mark_spots(float a, float b, const ParallelMarkLook& look) {
    return parallel_mark_spots(table_point(a), table_point(b), look);
}

LengthArcSpots length_arc_spots(Spot a, Spot b, const Text& label, const LengthArcLook& look) {
    const Kept inputs(D, AAA, ZY0, A21, YOKO, KAKUDAI, Y, EX, TANI, NO, YMOTO, X13, CCC3);
    set_length_arc(a, b, label, look);
    // The dots and the label position come from length_arc_places, run on the inputs just set.
    const LengthArcPlaces places = length_arc_places();
    LengthArcSpots spots;
    for (const auto& [x, y] : places.dots) spots.dots.push_back({x, y});
    spots.label = {places.label_x, places.label_y};
    return spots;
}

LengthArcSpots length_arc_spots(float a, float b, const Text& label, const LengthArcLook& look) {
    return length_arc_spots(table_point(a), table_point(b), label, look);
}

// ------------------------------------------------------------ marks at an angle

void angle_sector(Spot v, Spot p, Spot r, const AngleLook& look) {
    set_angle_spots(v, p, r);
    apply(Q, look.arcs);
    apply(SIZE1, look.radius);
    apply(NO, look.border);
    apply(TKAI2, look.fill);
    apply(GGX, look.side);
    apply(YMOTO, look.label_colour);
    apply(X13, look.label_dx);
    apply(CCC3, look.label_dy);
    // The label too goes through apply, so a look without one keeps the YOKO in force.
    apply(YOKO, look.label);
    DRAW_ANGLE_ARC();
}

void angle_sector(float v, float p, float r, const AngleLook& look) {
    angle_sector(table_point(v), table_point(p), table_point(r), look);
}

AngleArcLimits angle_sector_limits(float v, float p, float r, const AngleLook& look) {
    const Kept inputs(D, AAA, ZY0, A21, ZY1, t0000, SIZE1, GGX);
    // Only the look's radius and side are written; the other AngleLook fields do not reach the
    // inputs here.
    set_angle_points(v, p, r);
    apply(SIZE1, look.radius);
    apply(GGX, look.side);
    return angle_arc_limits();
}

std::array<Spot, 3> right_angle_mark_corners(float v, float p, float r, const RightAngleLook& look) {
    const Kept inputs(D, AAA, ZY0, A21, ZY1, t0000, SIZE1, GGX);
    set_angle_points(v, p, r);
    apply(SIZE1, look.size);
    apply(GGX, look.side);
    // The qualified call with no arguments picks the overload that reads the inputs just set; its
    // six values become the corner on the first ray, the far corner and the corner on the second.
    const auto [x1, y1, xc, yc, x2, y2] = lesson::right_angle_mark_corners();
    return {Spot{x1, y1}, Spot{xc, yc}, Spot{x2, y2}};
}

void right_angle_mark(float v, float p, float r, const RightAngleLook& look) {
    right_angle_mark(table_point(v), table_point(p), table_point(r), look);
}

void right_angle_mark(Spot v, Spot p, Spot r, const RightAngleLook& look) {
    set_angle_spots(v, p, r);
    apply(SIZE1, look.size);
    apply(NO, look.colour);
    apply(GGX, look.side);
    DRAW_RIGHT_ANGLE_MARK();
}

void set_angle_points(float v, float p, float r) {
    set_angle_spots(table_point(v), table_point(p), table_point(r));
}

void set_segment_points(float a, float b) {
    // These are the same four inputs as the vertex and first-ray point of set_angle_spots, so this
    // overwrites an angle's first two points.
    D = GY5(a);
    AAA = t0014(a);
    ZY0 = GY5(b);
    A21 = t0014(b);
}

// ------------------------------------------------------------ triangle from three sides

SideDirections triangle_from_sides(float bc, float ca, float ab) {
    SideDirections d{};
    // Law of cosines at B: for bc 10, ca 14, ab 12 the quotient is (100 + 144 − 196) / 240 = 0.2.
    d.b_cos = DIV(bc * bc + ab * ab - ca * ca, 2 * bc * ab);
    d.b_sin = SQR(1 - d.b_cos * d.b_cos);
    // Negated, so the direction from C points back along the base towards A: for 10, 14, 12 it is
    // −152/280.
    d.c_cos = -DIV(bc * bc + ca * ca - ab * ab, 2 * bc * ca);
    d.c_sin = SQR(1 - d.c_cos * d.c_cos);
    return d;
}

}  // namespace lesson

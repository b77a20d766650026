// ①シミュレート of "4　四角形の中点を結ぶ図形": the learner moves vertex A
// of ABCD with the arrow keys and sees the quadrilateral PQRS of the
// midpoints stay a parallelogram, with its sides, the diagonals and the
// angles AOB and SPQ measured after every move.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>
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

// The square of a right angle at v, between the rays towards p and r.
constexpr RightAngleLook square_look{.size = 30, .colour = 5, .side = -1};
void right_angle_square(float v, float p, float r) { right_angle_mark(v, p, r, square_look); }

// Where the angle marks at O and P stand, as the page draws them: the
// sector's arc, and the square's corners.
AngleArcLimits sector_limits(float v, float p, float r, float radius) {
    return angle_sector_limits(v, p, r, {.radius = radius, .side = -1});
}

// The page, in px.
constexpr float page_width = 1440, page_height = 900;

// The measured values on the left of the figure, where they are printed.
struct ShownValue {
    Spot at;
    Text text;
};

std::vector<ShownValue> measured_values(bool aob_measured) {
    return {{{272, 200}, "PQ="_sj + value_text(t0016(5)) + "cm"_sj},
            {{272, 250}, "QR="_sj + value_text(t0016(6)) + "cm"_sj},
            {{272, 300}, "RS="_sj + value_text(t0016(7)) + "cm"_sj},
            {{272, 350}, "SP="_sj + value_text(t0016(8)) + "cm"_sj},
            {{272, 425}, "AC="_sj + value_text(t0016(9)) + "cm"_sj},
            {{272, 475}, "BD="_sj + value_text(t0016(10)) + "cm"_sj},
            // Without the angle AOB the line keeps its name and shows no value.
            {{272, 525}, aob_measured ? "∠AOB="_sj + value_text(BAIX(9)) + "°"_sj : "∠AOB="_sj},
            {{272, 575}, "∠SPQ="_sj + value_text(BAIX(10)) + "°"_sj}};
}

// ------------------------------------------------------------ names that follow A
// Once the learner moves A, the sides, the diagonals and PQRS turn with it,
// and the places the polygons give their names would put some of them on a
// line. The framework's placer (label_placer.h) then places each name by its
// point. On this page a class must tell at a glance which point a name
// names, and that matters more than a wide margin round it: a name hemmed in
// where A presses the figure flat or onto another point may let a side or a
// diagonal graze the edge of its ink, or stand further out from its point.
// Points that meet (A on D, O on a vertex) share their place, and their
// names stand round it apart.

// A name that follows A: its point, the polygon's next two corners after
// it (the label printer sets the name outside the angle at its point
// between the rays towards them, 10 px out), its letter and its colour. O's
// name stands where the figure's first drawing puts it, beside the angle
// COB.
struct FollowingName {
    int point, next, after;
    const char* text;
    float colour;
};
constexpr FollowingName following_names[] = {{1, 2, 3, "A", 0}, {2, 3, 4, "B", 0}, {3, 4, 1, "C", 0},
                                              {4, 1, 2, "D", 0}, {5, 6, 7, "P", 3}, {6, 7, 8, "Q", 3},
                                              {7, 8, 5, "R", 3}, {8, 5, 6, "S", 3}, {9, 3, 2, "O", 0}};
// A name's ink within this many px of its point, where a class looks for
// it beside its point (a line not its point's broken under it there before
// it goes further out); hemmed in there, at most this far out on its
// point's side, and past that across a line from it (a name carried
// further out reads as another point's).
constexpr float name_reach = 30, farthest_reach = 50;
// Points closer than this stand together (A pressed onto D, with S between
// them 10 px from each): their names are told apart by their middles and
// read in the order the points stand, px.
constexpr float points_together = 21;
// How deep a side's or a diagonal's pen may reach into a name it grazes, px.
constexpr float graze_depth = 2.5f;

// What the placer keeps for this figure: what each name found of its
// places, the inks of the names and the values, and where the names went for
// every figure drawn so far (the learner moving A back and forth draws the
// same figures again).
labels::Memory& names_memory() {
    static labels::Memory memory;
    return memory;
}

// Where the polygon's label printer would print the name (its pen), to
// the whole pixel: printed there, a name's ink is the same pixels wherever
// it stands, moved with it.
Spot name_pen(const FollowingName& name) {
    Spot pen{};
    labels::keeping_label_globals([&] {
        set_angle_points(name.point, name.next, name.after);
        GGX = -1;
        SIZE1 = 10;
        YOKO = Text(name.text);
        X13 = 0;
        CCC3 = 0;
        label_at_angle_pen();
        pen = {std::round(DSM1), std::round(DSM2)};
    });
    return pen;
}

// The heading, printed before the figure.
const Text& heading() {
    static const Text text = "四角形PQRSはどんな図形？"_sj;
    return text;
}
constexpr Spot heading_at{40, 30};

// The figure's lines and the texts around it, as the names that follow A
// keep clear of them: ABCD and PQRS (pen 5), the diagonals (pen 4), the
// heading and the measured values on the left (printed after the names,
// measured where they will stand). The angle marks and BC's arc and length,
// which may change, are laid on it by each try.
labels::Ground figure_ground(bool o_shown, const std::vector<ShownValue>& values) {
    labels::Ground ground;
    ground.keep_inside(0, 0, page_width - 1, figure_area_bottom - 1);
    for (int k = 1; k <= 4; ++k) {
        ground.add_line(table_point(k), table_point(k % 4 + 1), 5);
        ground.add_line(table_point(k + 4), table_point(k % 4 + 5), 5);
    }
    ground.add_line(table_point(1), table_point(3), 4);
    ground.add_line(table_point(2), table_point(4), 4);
    labels::Memory& memory = names_memory();
    ground.add_text(memory.text_ink(heading_at, heading()));
    // The values' column ends before the figure's area: a name comes near it
    // only from a point within its reach of the area's left edge.
    bool near_values = false;
    for (int k = 1; k <= (o_shown ? 9 : 8); ++k) near_values = near_values || GY5(k) < figure_area_left + 150;
    if (near_values)
        for (const ShownValue& value : values) ground.add_text(memory.text_ink(value.at, value.text));
    return ground;
}

// The marks of the angles AOB and SPQ as the page draws them, with the same
// points: filled sectors of `sector_radius` (pen 4), or squares of side 30
// (pen 6).
void lay_angle_marks(labels::Ground& ground, bool o_marked, bool right_angles, float sector_radius) {
    auto right_angle_at = [&](float v, float p, float r) {
        const std::array<Spot, 3> corners = right_angle_mark_corners(v, p, r, square_look);
        ground.add_mark_sides({corners.begin(), corners.end()}, 6);
    };
    auto sector_at = [&](float v, const Opening& opening) {
        const AngleArcLimits arc = sector_limits(v, opening.to, opening.from, sector_radius);
        ground.add_sector(table_point(v), sector_radius, arc.start, arc.end, 4);
    };
    if (right_angles) {
        if (o_marked) right_angle_at(9, 2, 1);
        right_angle_at(5, 8, 6);
    } else {
        if (o_marked) sector_at(9, opening_at(9, 1, 2));
        sector_at(5, opening_at(5, 6, 8));
    }
}

// BC's length stands this many px right of where its arc would print it,
// clear of the name C.
constexpr float bc_length_dx = 50;

// BC's length arc, `height` px out on the right of B->C as seen on the
// screen, one dot every 5 degrees (pen 4), and its length outside the
// arc's middle, moved (dx, dy) px, laid on the ground as DRAW_QUAD_MIDPOINTS
// draws them.
void lay_bc_arc(labels::Ground& ground, const Text& length, float dx, float dy, float height) {
    // B, C and the length stay while the learner moves A: the arc's dots and
    // the length's ink are measured once for each way the tries lay them.
    struct Measured {
        labels::Ground::DottedArc dots;
        labels::Ink length;
    };
    static std::map<std::tuple<std::array<float, 7>, Text, Text, float>, Measured> measured;
    const auto key = std::make_tuple(std::array<float, 7>{GY5(2), t0014(2), GY5(3), t0014(3), dx, dy, height}, length,
                                     RT_GET_FONT_NAME(), RT_GET_FONT_SIZE());
    auto found = measured.find(key);
    if (found == measured.end()) {
        LengthArcLook look{.side = 1, .dot_step = 5, .height = height, .dot_colour = 0, .label_colour = 0,
                           .label_dx = dx};
        if (dy != 0) look.label_dy = dy;
        const LengthArcSpots spots = length_arc_spots(2, 3, length, look);
        Measured m{labels::Ground::dotted_arc(spots.dots, 4), labels::text_ink(spots.label, length)};
        found = measured.emplace(key, std::move(m)).first;
    }
    ground.add_dotted_arc(found->second.dots);
    ground.add_text(found->second.length);
}

// The names to place, in the order of following_names (O only where it is
// shown), each with the pen where the polygon's label printer would put it.
std::vector<const FollowingName*> names_shown(bool o_shown) {
    std::vector<const FollowingName*> shown;
    for (const FollowingName& n : following_names)
        if (n.point != 9 || o_shown) shown.push_back(&n);
    return shown;
}

// Each name by its point among the other named points, from where the
// polygon's label printer would put it.
std::vector<labels::Wish> names_to_place(const std::vector<const FollowingName*>& shown) {
    std::vector<labels::Wish> wishes;
    for (const FollowingName* n : shown) {
        const Spot at = table_point(n->point);
        // Every other named point, one on the same spot too (O on a vertex):
        // the two names then stand by it together.
        std::vector<Spot> others;
        for (const FollowingName* o : shown)
            if (o != n) others.push_back(table_point(o->point));
        labels::Wish wish;
        wish.ink = names_memory().text_ink(name_pen(*n), Text(n->text));
        wish.belongs = labels::names::point(at, others, name_reach, 1, points_together);
        wish.further = labels::names::point(at, others, farthest_reach, 1, points_together);
        wish.graze = graze_depth;
        // The farthest a name moves from where the printer puts it, px: round
        // its point, and out to places up to farthest_reach from it.
        wish.reach = 80;
        wishes.push_back(std::move(wish));
    }
    return wishes;
}

// The ways the figure may lay BC's arc and its angle marks, for its names:
// first as the figure draws them; then, where a name falls short of its room
// near BC, the arc further out, leaving the names of the points pressed
// against BC room between BC and the arc, on their points' side of it; last,
// where a name near P or O is still out of sight, run into or further out,
// the sectors at O and P shrunk to a radius of 12. (BC's length stays beside
// the arc's middle, bc_length_dx right of where the arc puts it, in every
// layout: Q's name, by its point above BC, never wants it moved.)
struct ArcLayout {
    float arc_height, sector_radius;
};
constexpr ArcLayout arc_layouts[] = {{30, 30}, {56, 30}, {30, 12}, {56, 12}};

// The names placed for the figure as it stands, on the best of its layouts:
// which layout, and where each name went.
const labels::Tried& place_names(bool o_shown, bool o_marked, bool right_angles, const Text& bc_length,
                                 const QuadLabelShifts& shifts,
                                 const std::vector<ShownValue>& values) {
    std::vector<labels::Try> tries;
    // BC's arc and length reach at most 56 px and a line of text below BC.
    const labels::Box bc{GY5(2), t0014(2), GY5(3) + 72, t0014(3) + 56 + 44};
    const labels::Box p_mark{GY5(5) - 30, t0014(5) - 30, GY5(5) + 30, t0014(5) + 30};
    const labels::Box o_mark{GY5(9) - 30, t0014(9) - 30, GY5(9) + 30, t0014(9) + 30};
    for (const ArcLayout& at : arc_layouts) {
        const bool smaller_marks = at.sector_radius < 30;
        labels::Try attempt;
        attempt.lay = [&bc_length, at, o_marked, right_angles, dy = shifts.bc_length.y](labels::Ground& ground) {
            lay_angle_marks(ground, o_marked, right_angles, at.sector_radius);
            lay_bc_arc(ground, bc_length, bc_length_dx, dy, at.arc_height);
        };
        attempt.changes = {bc};
        if (smaller_marks) attempt.changes = o_marked ? std::vector{p_mark, o_mark} : std::vector{p_mark};
        attempt.last_resort = smaller_marks;
        tries.push_back(std::move(attempt));
    }
    const std::vector<float> figure{GY5(1), t0014(1), GY5(2), t0014(2), GY5(3),
                                    t0014(3), GY5(4), t0014(4), shifts.bc_length.x, shifts.bc_length.y};
    return labels::place_on_best_try(
        figure, [&] { return figure_ground(o_shown, values); }, tries,
        [&] { return names_to_place(names_shown(o_shown)); }, names_memory());
}

void print_names(bool o_shown, const labels::Tried& placed) {
    RT_SET_LINE_WIDTH(5);
    const std::vector<const FollowingName*> shown = names_shown(o_shown);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Spot pen = name_pen(*shown[i]);
        label_at(pen.x + static_cast<float>(placed.placed[i].dx), pen.y + static_cast<float>(placed.placed[i].dy),
                 shown[i]->colour, Text(shown[i]->text));
    }
    RT_SET_LINE_WIDTH(4);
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
    label_at(heading_at.x, heading_at.y, 3, heading());
    for (int k = 1; k <= 4; ++k) set_midpoint(k + 4, k, k % 4 + 1);
    // O where the diagonals cross. Parallel diagonals have no crossing: the
    // figure then has no O, and no angle AOB is drawn or measured.
    const bool diagonals_cross = (GY5(3) - GY5(1)) * (t0014(4) - t0014(2)) !=
                                 (t0014(3) - t0014(1)) * (GY5(4) - GY5(2));
    crossing_point(9, 1, 3, 2, 4);
    // O is drawn, named and marked only where it stands in the figure's area.
    const bool o_shown = diagonals_cross && in_figure_area(GY5(9), t0014(9));
    // O on a vertex (A on BD, or on CD beyond D): the ray OA or OB has no
    // length and no direction, so the angle AOB has no value and no mark, as
    // where the diagonals are parallel; O keeps its name, beside the vertex's.
    bool o_on_vertex = false;
    for (int k = 1; k <= 4; ++k)
        o_on_vertex = o_on_vertex || std::hypot(GY5(9) - GY5(k), t0014(9) - t0014(k)) < 0.5f;
    const bool aob_measured = diagonals_cross && !o_on_vertex;
    const bool o_marked = o_shown && aob_measured;
    if (!follow_a) {
        polygon_with_moved_labels(1, 4, {5, 0, 0, 10, "A"_sj}, {{3, shifts.c.x, shifts.c.y}});
        polygon_with_moved_labels(5, 4, {5, 3, 3, 10, "P"_sj},
                                  {{1, shifts.p.x, shifts.p.y},
                                   {2, shifts.q.x, shifts.q.y},
                                   {3, shifts.r.x, shifts.r.y},
                                   {4, shifts.s.x, shifts.s.y}});
    }
    RT_SET_LINE_WIDTH(4);

    for (int k = 5; k <= 8; ++k) t0016(k) = length_cm(k, k % 4 + 5);
    t0016(9) = length_cm(1, 3);
    t0016(10) = length_cm(2, 4);
    // The angles between the rays OA and OB and between PS and PQ.
    const Opening aob = opening_at(9, 1, 2), spq = opening_at(5, 6, 8);
    BAIX(9) = aob_measured ? aob.degrees : 0;
    BAIX(10) = spq.degrees;
    // Where the shown angle is 90 the diagonals are perpendicular: squares
    // mark the right angles at O and P (without ∠AOB, by ∠SPQ).
    const bool right_angles = to_int((aob_measured ? BAIX(9) : BAIX(10)) * 10) == 900;

    // BC's length beside its arc, clear of the label C. Once A has moved,
    // where the names do not all find room by their points with the arc and
    // the length in their places, the length may stand further right,
    // leaving Q room under the middle of the arc, and the arc may reach
    // further out, leaving the names of the points pressed against BC room
    // between BC and the arc. Where a name still finds no place by its point
    // that the sectors at O and P leave whole, the sectors shrink to a
    // radius of 12.
    const Text bc_length = value_text(length_cm(2, 3)) + "cm"_sj;
    const float length_dx = bc_length_dx + shifts.bc_length.x;
    float arc_height = 30, sector_radius = 30;
    const std::vector<ShownValue> values = measured_values(aob_measured);
    const labels::Tried* placed = nullptr;
    if (follow_a) {
        // A has moved: the names are placed before the figure is drawn, so
        // that a name's halo breaks the lines through its point as they are
        // drawn and nothing else; they are printed once the figure is.
        placed = &place_names(o_shown, o_marked, right_angles, bc_length, shifts, values);
        const ArcLayout& chosen = arc_layouts[placed->chosen];
        arc_height = chosen.arc_height, sector_radius = chosen.sector_radius;
        polygon_from_points(1, 4, {5, 0, 0, 10, ""_sj});
        polygon_from_points(5, 4, {5, 3, 3, 10, ""_sj});
        RT_SET_LINE_WIDTH(4);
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
            if (o_marked) right_angle_square(9, 2, 1);
            right_angle_square(5, 8, 6);
            RT_SET_LINE_WIDTH(2);
        } else {
            if (o_marked) filled_sector(9, aob.to, aob.from, 0, 7, sector_radius);
            filled_sector(5, spq.to, spq.from, 3, 5, sector_radius);
        }
    };
    if (follow_a) {
        angle_marks();
        print_names(o_shown, *placed);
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

    for (const ShownValue& value : values) label_at(value.at.x, value.at.y, 0, value.text);

    if (!follow_a) angle_marks();
}

void MOVE_VERTEX_A() {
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
        DRAW_QUAD_MIDPOINTS({}, true);
    }
}

// ①シミュレート: every visit starts from the starting figure; the first key
// only closes the message, then each arrow key moves A until Enter.
void QUAD_SIMULATE() {
    erase_page();
    SET_QUAD_FIGURE();
    // The names are placed by their points as after every move, so that the
    // same figure names its points alike whenever it is drawn.
    DRAW_QUAD_MIDPOINTS({}, true);
    B1 = 40;
    text_at(40, 80, 7, "四角形ABCDの4辺AB,BC,CD,DAの中点をそれぞれ、P,Q,R,S、"_sj);
    text_at(40, 130, 7, "対角線の交点をOとする。"_sj);
    KKAI = "方向キーで点Aを動かす。Enterキーで決定"_sj;
    SHOW_MESSAGE_WAIT();
    MOVE_VERTEX_A();
}

}  // namespace lesson::midpoint_connector

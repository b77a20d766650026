// "学びを身につけよう", problems 5 to 8: the midpoint connector twice in one
// figure (FG), three parallel planes, the parallelogram cut by a line in three
// screens and the area ratios in a trapezoid.
#include <cmath>
#include <vector>

#include "page_conventions.h"
#include "pages.h"
#include "units/page_shapes/placed_labels.h"

namespace lesson::using_similarity {

namespace {

// ------------------------------------------------------------ three parallel planes

// Corners k of the planes (second table) mapped from grid units to pixels.
void map_plane_corners(int first, int last) {
    for (int k = first; k <= last; ++k) {
        GX3(k) = TATE + CCC2 * GX3(k);
        GY3(k) = GX1 - CCC2 * GY3(k);
    }
}

// Point k: where the line through points a and b crosses the plane's edge
// from corner c1 to corner c2.
void crossing_with_edge(int k, int c1, int c2, int a, int b) {
    const Spot crossing =
        line_crossing({GX3(c1), GY3(c1)}, {GX3(c2), GY3(c2)}, table_point(a), table_point(b));
    set_point(k, crossing.x, crossing.y);
}

// A plane as a parallelogram filled in colour 13 through its four corners,
// starting at corner `first`.
void draw_plane(int first) {
    std::vector<float> xy;
    for (int k : {first, first + 1, first + 2, first + 3, first}) {
        xy.push_back(GX3(k));
        xy.push_back(GY3(k));
    }
    RT_POLYLINE(xy, 0, true, 13);
}

// The part of a line hidden under a plane: dots on the segment itself.
void hidden_piece(int a, int b, float dot_step) {
    length_arc(a, b, ""_sj,
               {.side = 1, .dot_step = dot_step, .height = 0, .dot_colour = 0, .label_colour = 3});
}

// A point of the figure: a dot and its name, dx and dy from the point.
void named_point(int k, float dx, float dy, const Text& name) {
    point_dot(k, 6, 3);
    label_at(GY5(k) + dx, t0014(k) + dy, 3, name);
}

// A plane's name inside the plane, up and right of its front-left corner
// (corner k of the second table), moved `by` px off that place.
Spot plane_name_at(int k) { return {GX3(k) + 70, GY3(k) - 50}; }
void plane_name(int k, const Text& name, Spot by = {0, 0}) {
    const Spot at = plane_name_at(k);
    label_at(at.x + by.x, at.y + by.y, 0, name);
}

// Whether the point stands inside the plane whose corners are `first` to
// first + 3 of the second table (a parallelogram, its corners in order).
bool inside_plane(int first, Spot p) {
    float turn = 0;
    for (int k = 0; k < 4; ++k) {
        const int a = first + k, b = first + (k + 1) % 4;
        const float side = labels::cross({GX3(a), GY3(a)}, {GX3(b), GY3(b)}, p);
        if (side == 0 || (turn != 0 && (side > 0) != (turn > 0))) return false;
        turn = side;
    }
    return true;
}

// How far the name of the plane through corners `first` to first + 3 moves
// off its place inside the front-left corner, as the placer finds it
// (framework/label_placer.h): as little as it must to stand clear of the
// plane's edges (the pen in force, the planes' own), of the names already
// on the page and of the points' names printed after it. It belongs to the
// plane while its ink stands wholly inside it, and asks no line of sight: a
// region's name is read by what it is printed on. The lines through the
// plane and their dots stand beyond its reach.
Spot plane_name_move(int first, const Text& name, const std::vector<std::pair<Spot, Text>>& names_after) {
    labels::Ground ground;
    const float pen = RT_GET_LINE_WIDTH();  // the plane's edges are drawn with it
    for (int k = 0; k < 4; ++k) {
        const int a = first + k, b = first + (k + 1) % 4;
        ground.add_line({GX3(a), GY3(a)}, {GX3(b), GY3(b)}, pen);
    }
    ground.add_page_texts(0, 0, 1440, 900);
    for (const auto& [at, text] : names_after) ground.add_text(labels::text_ink(at, text));
    const labels::Belongs in_plane([first](const labels::Ink& ink) {
        const float x0 = static_cast<float>(ink.x0), y0 = static_cast<float>(ink.y0);
        const float x1 = static_cast<float>(ink.x1 + 1), y1 = static_cast<float>(ink.y1 + 1);
        return inside_plane(first, {x0, y0}) && inside_plane(first, {x1, y0}) && inside_plane(first, {x0, y1}) &&
               inside_plane(first, {x1, y1});
    });
    const labels::Placed placed =
        labels::place(ground, {labels::text_ink(plane_name_at(first + 1), name), in_plane});
    return {static_cast<float>(placed.dx), static_cast<float>(placed.dy)};
}

void planes_marks(int a, int b, float count) {
    parallel_marks(a, b, {.count = count, .from_a = 1, .to_b = 1, .size = 20, .colour = 7});
}

// ------------------------------------------------------------ parallelogram of problem 7

// Filled triangle through three points (border 0, fill 13).
void filled_triangle(float a, float b, float c) { closed_path({a, b, c}, 0, 13); }

// Thick triangle outline, width 8 only while it is drawn.
void thick_triangle(float a, float b, float c, float colour) {
    RT_SET_LINE_WIDTH(8);
    closed_path({a, b, c}, colour);
    RT_SET_LINE_WIDTH(5);
}

// The parallelogram ABCD with E on AD (AE:ED = 1:2), the line EC meeting BA
// extended at F and the diagonal BD at G; the same on all three screens but
// for the name G, which with `g_above_crossing` stands above the crossing.
void DRAW_PROBLEM7_FIGURE(bool g_above_crossing = false) {
    closed_path({1, 2, 3, 4}, 0);
    closed_path({6, 1, 5}, 0);
    segment(5, 3);
    segment(2, 4);
    label_at(GY5(1) - 34, t0014(1) - 25, 0, "A"_sj);
    label_at(GY5(2) - 14, t0014(2) + 8, 0, "B"_sj);
    label_at(GY5(3) - 14, t0014(3) + 8, 0, "C"_sj);
    label_at(GY5(4) - 14, t0014(4) - 50, 0, "D"_sj);
    label_at(GY5(5) + 4, t0014(5) - 50, 0, "E"_sj);
    label_at(GY5(6) - 34, t0014(6) - 25, 0, "F"_sj);
    if (g_above_crossing)
        label_at(GY5(7) - 9, t0014(7) - 56, 0, "G"_sj);  // between EG and GD, clear of GC's labels in GCD
    else
        label_at(GY5(7) + 28, t0014(7) - 15, 0, "G"_sj);  // 4 px right and 3 down, clear of BD
    parallel_marks(1, 4, {.count = 1, .from_a = 1, .to_b = 1, .size = 20, .colour = 3});
    parallel_marks(2, 3, {.count = 1, .from_a = 1, .to_b = 1, .size = 20, .colour = 3});
    parallel_marks(2, 1, {.count = 2, .from_a = 1, .to_b = 1, .size = 20, .colour = 3});
    parallel_marks(3, 4, {.count = 2, .from_a = 1, .to_b = 1, .size = 20, .colour = 3});
    // Both 7 or 8 px down, clear of the side AD they stand on.
    LengthArcLook ratio_on_ad{.side = 1,
                              .dot_step = 30,
                              .height = 0,
                              .dot_colour = 0,
                              .label_colour = 3,
                              .label_dy = 7};
    length_arc(1, 5, "①"_sj, ratio_on_ad);
    ratio_on_ad.label_dy = 8;
    length_arc(5, 4, "②"_sj, ratio_on_ad);
}

// One screen of problem 7: the boxes with its number and the figure.
void problem7_screen(const Text& number) {
    begin_unit_page(40, 40, 5);
    heading_and_number(mastery_heading(), number, 160);
}

// The ratio 2:3 of EG and GC, dots in `dot_colour`, both numbers 6 px left
// and 5 down, clear of the segment EC they stand on. EG's "②" always stands
// on the side of EC towards B, below the "②" of ED and not beside it on its
// line. With `beside_arcs` (the second screen, whose length arcs of GC and
// EC fill that side of EC) EG's "②" stands out beyond EC's arc and GC's
// "③" on EC's far side, under GC's "6cm".
void eg_gc_ratio(float dot_colour, bool beside_arcs = false) {
    LengthArcLook look{.side = 1,
                       .dot_step = 30,
                       .height = 0,
                       .dot_colour = dot_colour,
                       .label_colour = 7,
                       .label_dx = -6,
                       .label_dy = 5};
    if (beside_arcs) {
        look.label_dx = -37;  // left beyond EC's arc, which runs too near EG to leave it room inside
        look.label_dy = 7;
    }
    length_arc(5, 7, "②"_sj, look);
    if (beside_arcs) {
        look.side = -1;
        look.label_dx = 21;  // down GC beyond EC, 6 px clear of GC's "6cm", EC's outline and the angle's dot at C
        look.label_dy = 6;
    }
    length_arc(7, 3, "③"_sj, look);
}

// ------------------------------------------------------------ trapezoid of problem 8

void trapezoid_bases_marks() {
    parallel_marks(1, 4, {.count = 1, .from_a = 1, .to_b = 1, .size = 20, .colour = 3});
    parallel_marks(2, 3, {.count = 1, .from_a = 1, .to_b = 1, .size = 20, .colour = 3});
}

// PB's "③" (the ratio DP:PB = 2:3), inside the filled triangle PBC by PB,
// as the placer finds it (units/page_shapes/placed_labels.h): from 5 px
// right and 6 down, as little further as it must to stand clear of the
// triangle's outline, the diagonals, the trapezoid's sides, QR and the thick
// outline of PDA, by PB rather than PC or BC, whatever the font's ink.
LengthArcLook trapezoid_pb_ratio_look() {
    LengthArcLook look{
        .side = -1, .dot_step = 15, .height = 0, .dot_colour = 0, .label_colour = 3, .label_dx = 5, .label_dy = 6};
    const LengthArcSpots arc = length_arc_spots(5, 2, "③"_sj, look);
    labels::Ground ground;
    add_table_lines(ground, 5, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}, {2, 4}, {6, 7}, {5, 2}, {3, 5}});
    add_table_lines(ground, 8, {{5, 4}, {4, 1}, {1, 5}});
    const std::vector<labels::names::Part> others = {
        {table_point(5), table_point(3)}, {table_point(2), table_point(3)}, {table_point(5), table_point(1)},
        {table_point(1), table_point(2)}, {table_point(6), table_point(7)}};
    const Spot move = placed_label_at_move(
        arc.label.x, arc.label.y, "③"_sj,
        labels::names::part({table_point(5), table_point(2)}, others, labels::length_margin, -1), std::move(ground));
    look.label_dx = *look.label_dx + move.x;
    look.label_dy = *look.label_dy + move.y;
    return look;
}

}  // namespace

// Problem 5: D, E trisect AB, F halves AC, DF meets BC extended at G; the
// midpoint connector gives DF = 3 cm, BC = CG and DG = 12 cm, so FG = 9 cm.
void MASTERY_MIDPOINT_FG() {
    begin_unit_page(40, 121, 5);
    heading_and_number(mastery_heading(), "5"_sj);

    // AB 6 cells at 60 degrees, BC = CG = 5 cells; EC is not to scale.
    squared_paper(600, 0, 55, 12, 7, 15);
    set_grid_point(2, 1, 1);
    set_grid_point(3, GY5(2) + 5, t0014(2));
    set_grid_point(7, GY5(2) + 10, t0014(2));
    set_grid_point(1, GY5(2) + 6 * std::cos(60 * TAKASA / 180),
                   t0014(2) + 6 * std::sin(60 * TAKASA / 180));
    set_grid_point(4, (GY5(2) + 2 * GY5(1)) / 3, (t0014(2) + 2 * t0014(1)) / 3);
    set_grid_point(5, (GY5(2) + GY5(4)) / 2, (t0014(2) + t0014(4)) / 2);
    set_grid_point(6, (GY5(1) + GY5(3)) / 2, (t0014(1) + t0014(3)) / 2);
    map_grid_points(1, 7);

    open_path({1, 2, 3, 1}, 0);
    open_path({4, 5, 3, 7, 4}, 0);
    label_at(GY5(1) - 14, t0014(1) - 50, 0, "A"_sj);
    label_at(GY5(4) - 40, t0014(4) - 25, 0, "D"_sj);
    label_at(GY5(5) - 40, t0014(5) - 25, 0, "E"_sj);
    label_at(GY5(2) - 14, t0014(2) + 8, 0, "B"_sj);
    label_at(GY5(3) - 14, t0014(3) + 8, 0, "C"_sj);
    label_at(GY5(6) + 13, t0014(6) - 39, 0, "F"_sj);  // 3 px right and 4 up, clear of DG
    label_at(GY5(7) - 14, t0014(7) + 8, 0, "G"_sj);
    tick_marks(1, 6, {.count = 2, .spacing = 8, .shift = 0, .half_length = 8, .colour = 3});
    tick_marks(6, 3, {.count = 2, .spacing = 8, .shift = 0, .half_length = 8, .colour = 3});
    tick_marks(1, 4, {.count = 1, .spacing = 8, .shift = 0, .half_length = 10, .colour = 3});
    tick_marks(4, 5, {.count = 1, .spacing = 8, .shift = 0, .half_length = 10, .colour = 3});
    tick_marks(5, 2, {.count = 1, .spacing = 8, .shift = 0, .half_length = 10, .colour = 3});
    length_arc(5, 3, "6cm"_sj,
               {.side = 1,
                .dot_step = 10,
                .height = -15,
                .dot_colour = 3,
                .label_colour = 3,
                .label_dx = -40,
                .label_dy = -20});
    next_step();

    text_new_line_at(II_LEFT, 60, 3, "(1)"_sj);
    text_at(B1, B2, 0, "△AECで、AD=ED,AF=CF "_sj);
    text_new_line(80, 0, "だから "_sj);
    next_step();

    text_same_line(3, "DF="_sj);
    text_same_line(0, "ﾀ1/2ﾀEC="_sj);
    text_same_line(5, "3(cm)"_sj);
    length_arc(4, 6, "3cm"_sj,
               {.side = 1, .dot_step = 10, .height = -15, .dot_colour = 3, .label_colour = 3});
    next_step();

    text_new_line_at(II_LEFT, 60, 3, "(2)"_sj);
    text_at(B1, B2, 0, "△AECで、中点連結定理から "_sj);
    text_new_line(50, 3, "DF∥EC"_sj);
    parallel_marks(4, 6, {.count = 1, .from_a = 1, .to_b = 1, .size = 20, .colour = 9});
    parallel_marks(5, 3, {.count = 1, .from_a = 1, .to_b = 1, .size = 20, .colour = 9});
    next_step();

    text_new_line(50, 0, "△BGDで、"_sj);
    text_same_line(3, "DG∥EC"_sj);
    text_same_line(0, " だから"_sj);
    open_path({2, 7, 4, 2}, 7);
    next_step();

    text_new_line(50, 3, "BC:CG=BE:ED=1:1"_sj);
    tick_marks(2, 3, {.count = 3, .spacing = 8, .shift = 0, .half_length = 8, .colour = 3});
    tick_marks(3, 7, {.count = 3, .spacing = 8, .shift = 0, .half_length = 8, .colour = 3});
    next_step();

    text_new_line(50, 0, "よって "_sj);
    text_same_line(5, "BC=CG"_sj);
    next_step();

    text_new_line_at(II_LEFT, 60, 3, "(3)"_sj);
    text_at(B1, B2, 0, "△BGDで、中点連結定理から "_sj);
    next_step();

    text_same_line(3, "DG="_sj);
    text_same_line(0, "2EC="_sj);
    text_same_line(3, "12(cm)"_sj);
    length_arc(4, 7, "12cm"_sj,
               {.side = -1, .dot_step = 5, .height = -20, .dot_colour = 5, .label_colour = 5});
    next_step();

    text_new_line(50, 3, "FG="_sj);
    text_same_line(0, "DG-DF=12-3="_sj);
    text_same_line(5, "9(cm)"_sj);
}

// Problem 6: three parallel planes P, Q, R cut by two lines; the parallel to
// A'C' through A shows AB:BC = A'B':B'C'.
void MASTERY_PARALLEL_PLANES() {
    begin_unit_page(40, 40, 5);
    heading_and_number(mastery_heading(), "6"_sj);

    squared_paper(680, 20, 40, 14, 15, 15);
    // The planes R, Q, P one above another, each a parallelogram with the
    // corners back-left, front-left, front-right, back-right.
    const float plane_r[4][2] = {{4, 4}, {0, 1}, {10, 1}, {14, 4}};
    for (int k = 1; k <= 4; ++k) {
        GX3(k) = plane_r[k - 1][0];
        GY3(k) = plane_r[k - 1][1];
    }
    for (int k = 5; k <= 12; ++k) {
        GX3(k) = GX3(k - 4);
        GY3(k) = GY3(k - 4) + 5;
    }
    map_plane_corners(1, 12);

    // A, C and A', C' on the two lines; E = A moved by C' - A'; the top and
    // bottom lines of the frame, where the drawn lines end.
    set_grid_point(2, 6, 12);
    set_grid_point(4, 4, 3);
    set_grid_point(7, 10, 13);
    set_grid_point(9, 12, 3);
    set_grid_point(12, GY5(2) + GY5(9) - GY5(7), t0014(2) + t0014(9) - t0014(7));
    set_grid_point(21, 0, 15);
    set_grid_point(22, 15, 15);
    set_grid_point(23, 0, 0);
    set_grid_point(24, 15, 0);
    map_grid_points({2, 4, 7, 9, 12, 21, 22, 23, 24});

    crossing_point(1, 2, 4, 21, 22);
    crossing_point(5, 2, 4, 23, 24);
    GY5(3) = (GY5(2) + GY5(4)) / 2;
    t0014(3) = (t0014(2) + t0014(4)) / 2;
    crossing_point(6, 7, 9, 21, 22);
    crossing_point(10, 7, 9, 23, 24);
    GY5(8) = (GY5(7) + GY5(9)) / 2;
    t0014(8) = (t0014(7) + t0014(9)) / 2;
    crossing_point(13, 2, 12, 23, 24);
    GY5(11) = (GY5(2) + GY5(12)) / 2;
    t0014(11) = (t0014(2) + t0014(12)) / 2;
    // Where each line leaves the plane it pierces: AC and AE through the
    // front edges, A'C' through the right edges.
    crossing_with_edge(14, 10, 11, 2, 5);
    crossing_with_edge(15, 6, 7, 2, 5);
    crossing_with_edge(16, 2, 3, 2, 5);
    crossing_with_edge(17, 11, 12, 6, 10);
    crossing_with_edge(18, 7, 8, 6, 10);
    crossing_with_edge(19, 3, 4, 6, 10);
    crossing_with_edge(20, 10, 11, 2, 13);
    crossing_with_edge(21, 6, 7, 2, 13);
    crossing_with_edge(22, 2, 3, 2, 13);

    draw_plane(1);
    draw_plane(5);
    draw_plane(9);
    // The points' names, each (dx, dy) px from its point, printed after the
    // planes' names.
    struct PointName {
        int k;
        float dx, dy;
        Text name;
    };
    const PointName point_names[] = {
        {2, -33, -25, "A"_sj},  // 1 px left, clear of A's dot
        {3, -34, -25, "B"_sj},  // 2 px left, clear of B's dot
        {4, -33, -16, "C"_sj},  // 1 px left and 9 down, clear of R's edge and C's dot
        {7, 8, -25, "A'"_sj},
        {8, 8, -25, "B'"_sj},
        // Below and right of C', outside R's slanted edge: inside the plane the
        // edge, the line A'C' and later EC' leave no room for it.
        {9, 17, 6, "C'"_sj},
    };
    std::vector<std::pair<Spot, Text>> names_after;
    for (const PointName& p : point_names) names_after.push_back({{GY5(p.k) + p.dx, t0014(p.k) + p.dy}, p.name});
    // Each plane's name inside its front-left corner, printed over the fill:
    // outside the plane it would read as a mark of the edge beside it.
    plane_name(2, "R"_sj);
    // Q moved by the placer as little as it must, clear of its plane's edges and of the points' names.
    plane_name(6, "Q"_sj, plane_name_move(5, "Q"_sj, names_after));
    plane_name(10, "P"_sj);
    for (const PointName& p : point_names) named_point(p.k, p.dx, p.dy, p.name);
    // Each line is solid in the open and dotted under a plane.
    segment(1, 2);
    hidden_piece(2, 14, 30);
    segment(14, 3);
    hidden_piece(3, 15, 20);
    segment(15, 4);
    hidden_piece(4, 16, 20);
    segment(16, 5);
    segment(6, 7);
    hidden_piece(7, 17, 20);
    segment(17, 8);
    hidden_piece(8, 18, 20);
    segment(18, 9);
    hidden_piece(9, 19, 40);
    segment(19, 10);
    next_step();

    text_new_line(60, 3, "AからA'C'に平行な直線をひき、"_sj);
    text_new_line(50, 3, "平面Q,Rとの交点をD,Eとする。"_sj);
    next_step();

    named_point(11, 8, -51, "D"_sj);  // 1 px up, clear of the segment DB'
    named_point(12, 8, -53, "E"_sj);  // 3 px up, clear of the segment EC'
    hidden_piece(2, 20, 30);
    segment(20, 11);
    hidden_piece(11, 21, 30);
    segment(21, 12);
    hidden_piece(12, 22, 20);
    segment(22, 13);
    planes_marks(2, 11, 3);
    planes_marks(7, 8, 3);
    next_step();

    text_new_line(60, 0, "3つの平面P,Q,Rは平行だから、"_sj);
    segment(2, 7);
    segment(11, 8);
    segment(12, 9);
    planes_marks(2, 7, 2);
    planes_marks(11, 8, 2);
    planes_marks(12, 9, 2);
    next_step();

    text_new_line(50, 3, "四角形ADB'A',四角形DEC'B'"_sj);
    text_new_line(50, 0, "は平行四辺形である。"_sj);
    next_step();

    text_same_line(0, "したがって"_sj);
    text_new_line(50, 3, "AD=A'B',DE=B'C'"_sj);
    text_same_line(0, "…①"_sj);
    next_step();

    text_new_line(60, 0, "△ACEで、BD∥CE だから"_sj);
    segment(11, 3);
    segment(12, 4);
    planes_marks(3, 11, 1);
    planes_marks(4, 12, 1);
    next_step();

    text_new_line(50, 3, "AB:BC="_sj);
    next_step();

    text_same_line(3, "AD:DE"_sj);
    text_same_line(0, "…②"_sj);
    next_step();

    text_new_line_at(II_LEFT, 60, 0, "①,②から、"_sj);
    text_same_line(5, "AB:BC=A'B':B'C'"_sj);
}

// Problem 7: parallelogram ABCD, E on AD with AE:ED = 1:2, EC meeting BD at G
// and BA extended at F; three screens (1), (2), (3) on the same figure.
void MASTERY_PARALLELOGRAM() {
    // ---------------------------------------------------------------- 7(1)
    problem7_screen("7(1)"_sj);
    squared_paper(720, 30, 60, 9, 8, 15);
    set_grid_point(2, 1, 1);
    set_grid_point(1, GY5(2) + 1, t0014(2) + 4);
    set_grid_point(3, GY5(2) + 6, t0014(2));
    set_grid_point(4, GY5(1) + 6, t0014(1));
    set_grid_point(5, GY5(1) + 2, t0014(1));
    map_grid_points(1, 5);
    crossing_point(6, 5, 3, 1, 2);
    crossing_point(7, 5, 3, 2, 4);
    DRAW_PROBLEM7_FIGURE();
    next_step();

    text_new_line(55, 0, "△GDEと△GBCで、"_sj);
    filled_triangle(7, 2, 3);
    thick_triangle(7, 4, 5, 7);
    parallel_marks(1, 4, {.count = 1, .from_a = 1, .to_b = 1, .size = 20, .colour = 3});
    parallel_marks(2, 3, {.count = 1, .from_a = 1, .to_b = 1, .size = 20, .colour = 3});
    next_step();

    text_new_line(55, 0, "AD∥BCで、錯角は等しいから"_sj);
    text_new_line(55, 3, "∠GDE=∠GBC,∠GED=∠GCB"_sj);
    equal_angle_dot(4, 5, 7, 50, 3);
    equal_angle_dot(2, 3, 7, 50, 3);
    equal_angle_dot(5, 7, 4, 50, 0);
    equal_angle_dot(3, 7, 2, 50, 0);
    next_step();

    text_new_line(55, 0, "2組の角がそれぞれ等しいので"_sj);
    text_new_line(55, 3, "△GDE∽△GBC"_sj);
    next_step();

    text_new_line(55, 0, "対応する辺の比は等しいから"_sj);
    text_new_line(55, 3, "EG:GC=DE:BC"_sj);
    next_step();

    text_new_line(55, 0, "仮定より、AE:DE=1:2だから"_sj);
    text_new_line(55, 3, "DE:AD=2:3"_sj);
    next_step();

    text_same_line_gap(40, 0, "四角形ABCDは平行四辺形だから"_sj);
    text_same_line_gap(30, 3, "AD=BC"_sj);
    length_arc(2, 3, "③"_sj,
               {.side = 1,
                .dot_step = 30,
                .height = 0,
                .dot_colour = 0,
                .label_colour = 3,
                .label_dx = -34,  // left along BC, off the mark at its middle
                .label_dy = 7});  // and 7 px down, clear of the side
    next_step();

    text_new_line(55, 0, "よって、"_sj);
    text_same_line(3, "EG:GC=DE:BC"_sj);
    text_same_line(5, "=2:3"_sj);
    next_step();

    // ---------------------------------------------------------------- 7(2)
    problem7_screen("7(2)"_sj);
    DRAW_PROBLEM7_FIGURE(true);
    length_arc(7, 3, "6cm"_sj,
               {.side = 1,
                .dot_step = 6,
                .height = 20,
                .dot_colour = 0,
                .label_colour = 3,
                .label_dx = 68,  // across GC into the triangle GCD: GC's and EC's arcs leave 17 px between them
                .label_dy = -79});  // high in it, leaving GC's "③" 6 px under it above the angle's dot at C
    next_step();

    text_new_line(55, 0, "EG:GC=2:3 だから EG=xcm とすると"_sj);
    text_new_line(55, 3, "x:6=2:3"_sj);
    eg_gc_ratio(0, true);
    next_step();

    text_same_line_gap(40, 0, "3x=12  x=4"_sj);
    text_new_line(55, 0, "したがって、"_sj);
    text_same_line(3, "EC=10cm"_sj);
    length_arc(5, 3, "10cm"_sj,
               {.side = 1,
                .dot_step = 6,
                .height = 40,
                .dot_colour = 7,
                .label_colour = 7,
                .label_dx = 15,  // down below BD, clear of EG's "②" beyond the arc's half towards E
                .label_dy = 27});
    next_step();

    text_new_line(55, 0, "△EFAと△ECDで、"_sj);
    filled_triangle(5, 6, 1);
    thick_triangle(5, 3, 4, 9);
    next_step();

    text_new_line(55, 0, "2組の角がそれぞれ等しいので"_sj);
    text_new_line(55, 3, "△EFA∽△ECD"_sj);
    equal_angle_dot(6, 1, 5, 30, 3);
    equal_angle_dot(3, 4, 5, 40, 3);
    equal_angle_dot(1, 5, 6, 30, 7);
    equal_angle_dot(4, 5, 3, 40, 7);
    next_step();

    text_new_line(55, 0, "対応する辺の比は等しいから"_sj);
    text_new_line(55, 0, "EF:EC=EA:ED よって"_sj);
    next_step();

    text_new_line(55, 3, "EF:10=1:2  "_sj);
    next_step();

    text_same_line(0, "2EF=10"_sj);
    text_new_line(55, 5, "EF=5(cm)"_sj);
    next_step();

    // ---------------------------------------------------------------- 7(3)
    problem7_screen("7(3)"_sj);
    DRAW_PROBLEM7_FIGURE();
    filled_triangle(5, 6, 1);
    thick_triangle(5, 3, 4, 9);
    eg_gc_ratio(9);
    next_step();

    text_new_line(55, 0, "△ECD で、EG:GC=2:3 だから"_sj);
    text_new_line(55, 3, "△EDG:△CDG=2:3"_sj);
    next_step();

    text_new_line(55, 0, "△EDG=2a,△CDG=3a とすると"_sj);
    text_new_line(55, 3, " △ECD=5a"_sj);
    next_step();

    text_new_line(55, 0, "△EFA∽△ECD で、相似比が1:2 だから"_sj);
    text_new_line(55, 3, "△EFA:△ECD="_sj);
    text_same_line(0, "1^2:2^2="_sj);
    text_same_line(3, "1:4"_sj);
    next_step();

    text_new_line(55, 3, "△EFA=x とすると x:5a=1:4"_sj);
    text_new_line(65, 0, "4x=5a "_sj);
    text_same_line(3, "x=ﾀ5/4ﾀa"_sj);
    text_same_line(0, " したがって、"_sj);
    next_step();

    text_new_line(65, 5, "△AEF:△CDG="_sj);
    text_same_line(0, "ﾀ5/4ﾀa:3a="_sj);
    next_step();

    text_same_line(5, "5:12"_sj);
}

// Problem 8: trapezoid ABCD (AD∥BC, AD 6 cm, BC 9 cm), diagonals meeting at
// P and QR through P parallel to BC. After part (2) the text column is
// erased and parts (3) and (4) are written in its place.
void MASTERY_TRAPEZOID_AREA() {
    begin_unit_page(30, 30, 5);
    heading_and_number(mastery_heading(), "8"_sj);

    squared_paper(760, 90, 50, 9, 6, 15);
    set_grid_point(2, 0, 0);
    set_grid_point(1, GY5(2) + 1, t0014(2) + 6);
    set_grid_point(3, GY5(2) + 9, t0014(2));
    set_grid_point(4, GY5(3) - 2, t0014(1));
    map_grid_points(1, 4);
    crossing_point(5, 1, 3, 2, 4);
    // Q on AB and R on DC with AQ:QB = DR:RC = 2:3, level with P.
    GY5(6) = (2 * GY5(2) + 3 * GY5(1)) / 5;
    t0014(6) = (2 * t0014(2) + 3 * t0014(1)) / 5;
    GY5(7) = (2 * GY5(3) + 3 * GY5(4)) / 5;
    t0014(7) = (2 * t0014(3) + 3 * t0014(4)) / 5;

    polygon_from_points(1, 4, {5, 0, 0, 10, "A"_sj});
    segment(1, 3);
    segment(2, 4);
    label_at(GY5(5) - 14, t0014(5) - 60, 0, "P"_sj);
    segment(6, 7);
    label_at(GY5(6) - 36, t0014(6) - 25, 0, "Q"_sj);
    label_at(GY5(7) + 8, t0014(7) - 26, 0, "R"_sj);  // 1 px up, clear of the side DC
    length_arc(1, 4, "6cm"_sj,
               {.side = -1, .dot_step = 5, .height = 20, .dot_colour = 3, .label_colour = 3});
    length_arc(2, 3, "9cm"_sj,
               {.side = 1, .dot_step = 3, .height = -20, .dot_colour = 3, .label_colour = 3});
    trapezoid_bases_marks();
    next_step();

    text_new_line_at(II_LEFT, 60, 7, "(1)"_sj);
    GY3(1) = B2;
    text_same_line(0, "△PDAと△PBCで、"_sj);
    closed_path({5, 2, 3}, 0, 13);
    RT_SET_LINE_WIDTH(8);
    closed_path({5, 4, 1}, 9);
    RT_SET_LINE_WIDTH(5);
    trapezoid_bases_marks();
    next_step();

    text_new_line(55, 0, "AD∥BCで、錯角は等しいから"_sj);
    text_new_line(55, 3, "∠PDA=∠PBC,∠PAD=∠PCB"_sj);
    equal_angle_dot(4, 1, 5, 50, 3);
    equal_angle_dot(2, 3, 5, 50, 3);
    equal_angle_dot(1, 5, 4, 50, 0);
    equal_angle_dot(3, 5, 2, 50, 0);
    next_step();

    text_new_line(55, 0, "2組の角がそれぞれ等しいので"_sj);
    text_new_line(55, 3, "△PDA∽△PBC"_sj);
    next_step();

    text_new_line_at(II_LEFT, 60, 7, "(2)"_sj);
    text_same_line(3, "AD:BC=6:9=2:3 だから"_sj);
    text_new_line(55, 0, "AP:PC=DP:PB=2:3"_sj);
    // Each ratio number moved off the diagonal it stands on, clear of its thick
    // or thin stroke.
    length_arc(5, 4, "②"_sj,
               {.side = -1,
                .dot_step = 5,
                .height = 0,
                .dot_colour = 9,
                .label_colour = 3,
                .label_dx = -6,
                .label_dy = -7});
    length_arc(5, 2, "③"_sj, trapezoid_pb_ratio_look());
    length_arc(5, 1, "②"_sj,
               {.side = -1,
                .dot_step = 5,
                .height = 0,
                .dot_colour = 9,
                .label_colour = 3,
                .label_dx = -6,
                .label_dy = 6});
    length_arc(5, 3, "③"_sj,
               {.side = -1,
                .dot_step = 15,
                .height = 0,
                .dot_colour = 0,
                .label_colour = 3,
                .label_dx = 6,
                .label_dy = -6});
    next_step();

    text_same_line(3, " △ABCで"_sj);
    text_new_line(55, 0, "PQ:9=2:5 5PQ=18 "_sj);
    text_same_line(3, "PQ=3.6"_sj);
    next_step();

    text_new_line(55, 3, "△DBCで、"_sj);
    text_same_line(0, "PR:9=2:5 "_sj);
    text_same_line(3, "PR=3.6"_sj);
    next_step();

    text_new_line(55, 0, "よって、"_sj);
    text_same_line(5, "PQ=3.6cm,QR=7.2cm"_sj);
    next_step();

    // The text column is erased from the first answer line down; the boxes
    // above it and the figure beside it stay.
    RT_LINE(0, GY3(1), false, 680, 1800, 15, 2, 15);
    B2 = GY3(1);
    text_new_line_at(II_LEFT, 0, 7, "(3)"_sj);
    text_same_line(3, "相似比が2:3 だから"_sj);
    text_new_line(55, 0, "△PDA:△PBC=2^2:3^2="_sj);
    text_same_line(5, "4:9"_sj);
    next_step();

    text_new_line(55, 0, "PB:PD=3:2 で高さは等しいので "_sj);
    text_new_line(55, 0, "△PBC:△PDC="_sj);
    text_same_line(5, "3:2"_sj);
    next_step();

    text_new_line_at(II_LEFT, 60, 7, "(4)"_sj);
    text_same_line(3, "△PBC=9a(cm^2)とすると"_sj);
    text_new_line(55, 3, "△PDA=4a,△PDC=3*2a=6a"_sj);
    next_step();

    text_new_line(55, 0, "△PBC:△PAB=3:2 だから"_sj);
    text_same_line(3, "△PAB=6a"_sj);
    next_step();

    text_new_line(55, 0, "よって、台形ABCD=9a+6a+4a+6a="_sj);
    text_same_line(3, "25a"_sj);
    next_step();

    text_new_line(70, 0, "ﾀ25a/9aﾀ=ﾀ25/9ﾀ"_sj);
    text_same_line(5, "  ﾀ25/9ﾀ倍"_sj);
}

}  // namespace lesson::using_similarity

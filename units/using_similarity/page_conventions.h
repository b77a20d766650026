// How every page of the using-similarity unit is laid out and drawn: the
// page set-up with its margins, the heading and number boxes of the review
// sections, points placed by angle and distance, and the figure marks taken
// between points of the page's point table (x in GY5, y in t0014).
//
// A mark helper sets exactly the inputs it names and then calls the
// framework's routine; the text flow (text_at, text_new_line, ...), the key
// step (next_step), the point table (squared_paper, set_grid_point,
// map_grid_points), polygons and answer boxes come from page_shapes.h.
#pragma once

#include <initializer_list>

#include "unit_state.h"
#include "units/page_shapes/page_shapes.h"

namespace lesson::using_similarity {

// ------------------------------------------------------------ page set-up
// Page clear, then the margins: II_LEFT = left, B1 = indent, B2 = 30,
// YI1 = B1, and the line width (0: the page keeps the width in force).
void begin_unit_page(float left, float indent, float line_width);

// ------------------------------------------------------------ heading and number boxes
// The heading texts of the two review sections.
Text check_learning_heading();  // "学びをたしかめよう"
Text mastery_heading();         // "学びを身につけよう"
// The heading box at (II_LEFT, B2): 360 x 48, border 3, fill 13, text 0.
// Afterwards YI1 is its right edge and B2 its top.
void heading_box(const Text& heading);
// The number box at (x, y): width x 48, border 4, fill 3, text colour 13.
// Afterwards YI1 is its right edge and B2 its top.
void number_box_at(float x, float y, const Text& number, float width = 44);
// Both boxes of a review page: the heading box, then the number box 10 px
// to its right.
void heading_and_number(const Text& heading, const Text& number, float number_width = 44);

// ------------------------------------------------------------ points
// Point xt placed from point from at `cells` cells of the current frame
// (CCC2) and `degrees` counterclockwise on the screen, in pixels.
void polar_point(int xt, int from, float cells, float degrees);
// Point k (pixels) copied from the crossing of the lines a-b and c-d.
void crossing_point(int k, int a, int b, int c, int d);

// ------------------------------------------------------------ strokes
// A segment of the figure from point a to point b, colour 0.
void segment(int a, int b);
// An open line through the points in order, in one colour.
void open_path(std::initializer_list<int> points, float colour);
// A closed outline through the points and back to the first; filled with
// `fill` when given (fill >= 0).
void closed_path(std::initializer_list<int> points, float colour, float fill = -1);
// A filled disc of radius r at point k.
void point_dot(int k, float r, float colour);

// ------------------------------------------------------------ marks
// How a dotted length arc looks (DRAW_LENGTH_ARC's inputs).
struct LengthArcLook {
    float side;          // KAKUDAI: 1 right of a→b on the screen, -1 left
    float dot_step;      // TANI, degrees
    float height;        // Y, px (0: the dots lie on the segment)
    float dot_colour;    // NO
    float label_colour;  // YMOTO
};
// The dotted arc over the segment from point a to point b with its label.
// `label_dy` moves the label up (negative) or down (CCC3).
void length_arc(int a, int b, const LengthArcLook& look, const Text& label, float label_dy = 0);

// The angle at point v from the ray towards p to the ray towards r (GGX = 1,
// counterclockwise on the screen): `arcs` open arcs, or a filled sector for
// arcs = 0, radius `radius`, arc/fill colour `fill`, sector border `border`,
// label in `label_colour` (empty: none).
void angle_arc(int v, int p, int r, float arcs, float radius, float border, float fill,
               float label_colour, const Text& label);
// The equal-angle dot: a disc of radius 8 `distance` px from v along the
// bisector of the angle from the ray towards p to the ray towards r.
void equal_angle_dot(int v, int p, int r, float distance, float colour);
// The right-angle square at v between the rays towards p and r.
void right_angle_mark(int v, int p, int r, float size, float colour);
// The parallel mark on the segment a→b: `count` chevrons of size `size`
// starting at the point dividing a-b as from_a : to_b.
void parallel_mark(int a, int b, float from_a, float to_b, float count, float size,
                   float colour);
// Equal-length ticks across the segment a-b (spacing 8, colour 3).
void tick_marks(int a, int b, float count, float half_length);
// A segment between points a and b with an arrowhead at each end.
void double_arrow(int a, int b, float colour);

}  // namespace lesson::using_similarity

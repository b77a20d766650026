// How every page of the using-similarity unit is laid out and drawn: the
// page set-up with its margins, the heading and number boxes of the review
// sections, points placed by angle and distance, and the equal-angle dot.
//
// The text flow (text_at, text_new_line, ...), the key step (next_step), the
// point table (squared_paper, set_grid_point, map_grid_points), polygons and
// answer boxes come from page_shapes.h; the strokes and marks between points
// of the table from point_figures.h.
#pragma once

#include <initializer_list>

#include "unit_state.h"
#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/point_figures.h"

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

// ------------------------------------------------------------ marks
// The equal-angle dot: a disc of radius 8 `distance` px from v along the
// bisector of the angle from the ray towards p to the ray towards r.
void equal_angle_dot(int v, int p, int r, float distance, float colour);

}  // namespace lesson::using_similarity

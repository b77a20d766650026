// The page shapes that every lesson unit is built from: the aim banner, the
// sub-menu loop, the page skeleton and its text flow, the squared-paper point
// table, polygons drawn from that table, fill-in answer boxes revealed one
// group per key, and the random worked-example loop. Each unit calls these
// with its own values (texts, indents, box colours and sizes); none of them
// knows which unit calls it.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "framework/boxed_text.h"
#include "framework/framework.h"
#include "framework/number_texts.h"

namespace lesson {

// The text flow lives with the framework's globals (A_NUM the bar choice;
// B1 the column x, B2 the top of the current line, YI1 where it continues).

// ------------------------------------------------------------ aim banner
// Prints "<めあて>" in colour 3 at (44, 240), then each aim line in colour 0,
// 65 px lower each, at x 44 + aim_indent; leaves B1, B2, YI1 and YMOTO = 0.
void show_aim_banner(std::initializer_list<Text> aim_lines, float aim_indent);

// ------------------------------------------------------------ sub-menu loop
// Shows the bar in the bottom band and runs the page of each choice 1..N-1
// (N = pages + 1); returns on choice N so that MAIN_MENU draws the menu
// again. A choice out of range, not finite or without a number shows the bar
// again; an in-range fraction runs the page of its rounded value.
void run_sub_menu(const Text& bar, std::initializer_list<void (*)()> pages);

// ------------------------------------------------------------ page skeleton
// Erases the page in colour 15: a filled box from (0, 0), 1760 x 1800 by
// default (the whole page with the bottom band), or the size given.
void erase_page(float width = 1760, float height = 1800);
// Starts a page: erases it, sets the text column B1, the first line's top B2
// (YI1 = B1) and the line width for the page's figure lines (0 keeps the
// width in force, for pages that set none of their own).
void begin_page(float column_x, float first_line_y = 30, float line_width = 5,
                float erase_width = 1760, float erase_height = 1800);
// The step pause between two steps of a page (the framework's WAIT_KEY).
void next_step();

// ------------------------------------------------------------ text flow
// Pen placement in the flow; the text or box that follows is printed there.
void pen_new_line(float n);               // DSM1 = B1, DSM2 = B2 + n
void pen_new_line_at(float x, float n);   // DSM1 = x,  DSM2 = B2 + n
void pen_same_line(float gap = 0);        // DSM1 = YI1 + gap, DSM2 = B2
void pen_at(float x, float y);            // DSM1 = x,  DSM2 = y
// Prints the text at the pen in the colour through PUT_TEXT; then YI1 = DSM1
// and B2 = DSM2 (the flow follows every text).
void put_text_here(float colour, const Text& text);
// The five text placements of the flow: place the pen, print, follow.
void text_new_line(float n, float colour, const Text& text);              // new line +n
void text_new_line_at(float x, float n, float colour, const Text& text);  // new line +n at x
void text_same_line(float colour, const Text& text);                      // same line
void text_same_line_gap(float gap, float colour, const Text& text);       // same line +g
void text_at(float x, float y, float colour, const Text& text);           // at (x, y)
// A text outside the flow (a grid's name, a figure label): printed at (x, y)
// in the colour; B2 and YI1 keep the line the page is writing.
void label_at(float x, float y, float colour, const Text& text);
// The same in a type two thirds of the lesson's size (put_small_text): an
// angle's value where its opening has no room for it at full size.
void small_label_at(float x, float y, float colour, const Text& text);

// ------------------------------------------------------------ point table
// Draws squared paper through DRAW_SQUARE_GRID: top-left corner, cell side,
// columns, rows and the colour of its thin lines (15 draws nothing and only
// sets up the frame: origin TATE, GX1; edges t0001, A1, GY1, XI1).
void squared_paper(float left, float top, float cell, float columns, float rows,
                   float line_colour);
// Sets point k of the table in grid units: gx cells right of and gy cells up
// from the origin of the grid just drawn.
void set_grid_point(int k, float gx, float gy);
// Maps points first..last of the table from grid units to px, once per visit:
// GY5(k) = TATE + CCC2 * GY5(k), t0014(k) = GX1 - CCC2 * t0014(k).
void map_grid_points(int first, int last);
// The same for a list of point numbers that are not consecutive.
void map_grid_points(std::initializer_list<int> points);

// ------------------------------------------------------------ polygon from the table
// How a polygon and its vertex labels are drawn (DRAW_POLYGON's inputs).
struct PolygonLook {
    float edge_width;      // XW
    float edge_colour;     // NO
    float label_colour;    // YMOTO
    float label_distance;  // SIZE1
    Text labels;           // YOKO: empty none, a letter for consecutive letters, "1" names in X
};
// Copies points first..first+count-1 of the table into R1A(1..count) and
// draws the polygon through DRAW_POLYGON (HABA = count).
void polygon_from_points(int first, int count, const PolygonLook& look);
// The polygon as polygon_from_points draws it (the same edges, the same
// labels in the same order, the same state left behind), with the listed
// vertex labels moved.
void polygon_with_moved_labels(int first, int count, const PolygonLook& look,
                               const std::vector<VertexLabelMove>& moves);
// The same for the polygon whose vertices R1A(1..count) holds now.
void table_polygon_with_moved_labels(int count, const PolygonLook& look,
                                     const std::vector<VertexLabelMove>& moves);

// ------------------------------------------------------------ fill-in answer boxes
// The look of a unit's answer boxes (BOX_TEXT_ON_LINE's inputs), the same
// when empty and when filled.
struct AnswerBoxLook {
    float text_colour;    // YMOTO
    float border_colour;  // NO
    float fill_colour;    // TKAI2
    float width;          // TANI
    float height;         // X8
};
// Draws the k-th answer box showing `mark` at the pen (placed by the flow),
// records the pen in T(k), F(k), and follows the flow (YI1, B2).
void put_answer_box(int k, const AnswerBoxLook& look, const Text& mark);
// Draws box k again at T(k), F(k) with the answer in it, covering the empty one.
void reveal_answer_box(int k, const AnswerBoxLook& look, const Text& answer);
// One answer group: the boxes revealed together on one key press.
using AnswerGroup = std::vector<std::pair<int, Text>>;
// For each group in turn: the step pause, then the group's boxes revealed.
void reveal_answer_groups(const AnswerBoxLook& look, const std::vector<AnswerGroup>& groups);

// ------------------------------------------------------------ random worked examples
// A whole number from c to c + k - 1, each equally likely: floor(r * k + c)
// for r = RT_RANDOM, held below c + k where single precision would round
// r * k + c up to it for r just below 1.
float random_whole(float k, float c);
// Runs one_example (draw numbers, erase the example's area, show its steps)
// until the learner answers the step prompt with 1; AINP = 3 first so that
// the first example always runs.
void worked_example_loop(void (*one_example)());

}  // namespace lesson

// The similar figures unit: its own variables, the look of its answer boxes
// and the routines of its sections.
#pragma once

#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::similar_figures {

// Colour of the grid figure of the first two pages.
inline float SENTAKU = 0;
// x of the answer numbers "(1)", "(2)", ... of the practice answer.
inline float A1_LEFT = 0;

// The aim lines of this unit stand 32 px right of "<めあて>".
inline constexpr float aim_indent = 32;

// The answer boxes of the fill-in page: answer text 5 on fill 13 with a
// border in 3, 128 x 50 px; the same values empty and filled.
inline const AnswerBoxLook answer_box{5, 3, 13, 128, 50};

// Figure helpers of the unit's pages (points are numbers of the point table).
// A filled disc of radius 7 in colour 3 marking point k.
void vertex_disc(int k);
// Point k laid off in px from point `from`: `cells` cells of `cell` px in the
// direction `degrees`, counter-clockwise on the screen from +x.
void point_at_angle(int k, int from, float cells, float cell, float degrees);

// Aim banners and sub-menus.
void SHOW_AIM_FIGURES();
void SHOW_AIM_RATIO();
void SIMILAR_FIGURES_MENU();
void RATIO_LENGTH_MENU();
void PRACTICE_MENU();

// The grid figure of the first two pages.
void SET_GRID_FIGURE();
void DRAW_FIGURE_FIRST_EDGES();
void DRAW_GRID_FIGURE();

// Section 1: similar figures.
void SAME_SHAPE_ON_GRIDS();
void ENLARGE_REDUCE_TERMS();
void SIMILARITY_DEFINITION();
void SIMILAR_QUADRILATERALS();
void SIMILAR_FIGURE_PROPERTIES();
void SIMILAR_FIGURES_Q2_ANSWER();

// Section 2: ratio of similarity and side lengths.
void SIMILARITY_RATIO_INTRO();
void SIMILARITY_RATIO_Q3_Q4();
void PROPORTION_REVIEW();
void SIDE_LENGTH_EXAMPLE();
void DRAW_EXAMPLE_TRIANGLES();
void SIMILAR_QUADS_EXAMPLE_1();
void SIMILAR_QUADS_Q5_ANSWER();
void DRAW_EXAMPLE_QUADS();

// Section 3: practice.
void PRACTICE_ANSWER();

}  // namespace lesson::similar_figures

// The routines of the measuring-similar-figures unit (Mondrec): the aim
// banners, the five section bars and every page they lead to. A page is run
// from its bar, draws itself step by step and returns to that bar.
#pragma once

namespace lesson::measuring_similar {

// ---------------------------------------------------------------- aim banners
void SHOW_AIM_TRIANGLE_AREA();
void SHOW_AIM_POLYGON_AREA();
void SHOW_AIM_SOLID_RATIO();
void SHOW_AIM_SOLID_MEASURE();

// ---------------------------------------------------------------- section bars
// Each shows its bar until the learner picks its last choice, then returns.
void TRIANGLE_AREA_MENU();
void POLYGON_AREA_MENU();
void SOLID_RATIO_MENU();
void SOLID_MEASURE_MENU();
void MEASURE_PRACTICE_MENU();

// ---------------------------------------------------------------- 1 area ratio of triangles
void TRIANGLE_AREA_CONSTRUCT();
// The arrow-key loop of the construction page: moves the apex A until Enter.
void MOVE_TRIANGLE_APEX();
void TRIANGLE_AREA_DOUBLE();
void TRIANGLE_AREA_TRIPLE();
void TRIANGLE_AREA_PROOF_4();
void TRIANGLE_AREA_PROOF_K();
void TRIANGLE_AREA_RATIO_MN();
void TRIANGLE_AREA_EXAMPLE();

// ---------------------------------------------------------------- 2 area ratio of polygons
void POLYGON_AREA_RECTANGLES();
void POLYGON_AREA_PENTAGONS();
void POLYGON_AREA_RATIO();
void POLYGON_AREA_Q1();
void POLYGON_AREA_EXAMPLE();
void POLYGON_AREA_Q2_ANSWER();
void POLYGON_AREA_PRACTICE_1();
void POLYGON_AREA_PRACTICE_2();
// The two similar pentagons cut into triangles, pausing after each stage
// when pentagon_pauses is 1.
void DRAW_SIMILAR_PENTAGONS();

// ---------------------------------------------------------------- 3 surface and volume ratios
void SOLID_RATIO_PYRAMIDS();
void SOLID_RATIO_EXPLORE();
void SOLID_RATIO_SURFACE();
void SOLID_RATIO_VOLUME();
void SOLID_RATIO_Q2();
void SOLID_RATIO_SUMMARY();
// The solids that several of these pages draw from the point table.
void DRAW_PYRAMID_ABCD();
void DRAW_ENLARGED_PYRAMID();
void DRAW_SIMILAR_CUBOIDS();

// ---------------------------------------------------------------- 4 finding surfaces and volumes
void SOLID_MEASURE_EXAMPLE();
void SOLID_MEASURE_Q3_ANSWER();
void SOLID_MEASURE_Q4_ANSWER();
void SOLID_MEASURE_Q5_ANSWER();

// ---------------------------------------------------------------- 5 practice answers
void MEASURE_PRACTICE_ANSWER_1();
void MEASURE_PRACTICE_ANSWER_2();

}  // namespace lesson::measuring_similar

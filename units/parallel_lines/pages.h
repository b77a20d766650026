// The routines of the parallel-lines unit (Peltrix): the aim banners, the
// three lesson bars and every page they lead to. A page is run from its bar,
// draws itself step by step and returns to that bar.
#pragma once

namespace lesson::parallel_lines {

// ---------------------------------------------------------------- aim banners
void SHOW_AIM_TRIANGLE_RATIO();
void SHOW_AIM_PARALLEL_LINES();
void SHOW_AIM_ANGLE_BISECTOR();

// ---------------------------------------------------------------- lesson bars
// Each shows its bar until the learner picks its last choice, then returns.
void TRIANGLE_RATIO_MENU();
void PARALLEL_LINES_MENU();
void ANGLE_BISECTOR_MENU();

// ---------------------------------------------------------------- 1 a line parallel to a side
void TRIANGLE_RATIO_INTRO();
void TRIANGLE_RATIO_PROOF_1();
void TRIANGLE_RATIO_Q1();
void TRIANGLE_RATIO_EXPLAIN();
void TRIANGLE_RATIO_SIM_2();
void TRIANGLE_RATIO_PROOF_2();
void TRIANGLE_RATIO_Q2();
void TRIANGLE_RATIO_THEOREM();
void TRIANGLE_RATIO_Q3();

// ---------------------------------------------------------------- 2 segments between parallel lines
void PARALLEL_LINES_INTRO();
void PARALLEL_LINES_PROOF_1();
void PARALLEL_LINES_PROOF_2();
void PARALLEL_LINES_THEOREM();
void PARALLEL_LINES_Q4();
void PARALLEL_LINES_PRACTICE();
void PARALLEL_LINES_Q5();

// ---------------------------------------------------------------- 3 the bisector of an angle
void ANGLE_BISECTOR_THEOREM();
void ANGLE_BISECTOR_Q6();

}  // namespace lesson::parallel_lines

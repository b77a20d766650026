// The routines of the midpoint-connector unit (Tamerlo): the aim banners, the
// five section bars and every page they lead to. A page is run from its bar,
// draws itself step by step and returns to that bar, whose last screen stays
// visible under it.
#pragma once

namespace lesson::midpoint_connector {

// ---------------------------------------------------------------- aim banners
void SHOW_AIM_CONVERSE();
void SHOW_AIM_PROBLEMS();
void SHOW_AIM_MIDPOINT();
void SHOW_AIM_QUAD();

// ---------------------------------------------------------------- section bars
// Each shows its bar until the learner picks its last choice, then returns.
void CONVERSE_MENU();
void CONVERSE_PROBLEMS_MENU();
void MIDPOINT_THEOREM_MENU();
void QUAD_MIDPOINTS_MENU();
void MIDPOINT_PRACTICE_MENU();

// ---------------------------------------------------------------- 1 ratios and parallel lines
void CONVERSE_INTRO();
void CONVERSE_PROOF_1();
void CONVERSE_PROOF_2();
void CONVERSE_THEOREM();
void CONVERSE_DRILL_1();
void CONVERSE_DRILL_2();
void CONVERSE_Q8();

// ---------------------------------------------------------------- 2 problems 9 to 11 and practice
void CONVERSE_Q9();
void CONVERSE_Q10();
void CONVERSE_Q11();
void CONVERSE_PRACTICE_1();
void CONVERSE_PRACTICE_2();

// ---------------------------------------------------------------- 3 the midpoint theorem
void MIDPOINT_INTRO();
void MIDPOINT_THEOREM();
void MIDPOINT_Q1();

// ---------------------------------------------------------------- 4 the quadrilateral of midpoints
void QUAD_SIMULATE();
void QUAD_PROOF_1();
void QUAD_PROOF_2();
void QUAD_PQRS_RHOMBUS();
void QUAD_PQRS_RECTANGLE();
void QUAD_PQRS_SQUARE();
void QUAD_ABCD_PARALLELOGRAM();
void QUAD_ABCD_RHOMBUS();
void QUAD_ABCD_RECTANGLE();
void QUAD_ABCD_SQUARE();

// ---------------------------------------------------------------- 5 practice answers
void MIDPOINT_PRACTICE_1();
void MIDPOINT_PRACTICE_2();

}  // namespace lesson::midpoint_connector

// The routines of the similarity-conditions unit (Draskel and Velquin): the
// aim banners, the four section bars and every page they lead to. A page is
// run from its bar, draws itself step by step and returns to that bar.
#pragma once

namespace lesson::similarity_conditions {

// ---------------------------------------------------------------- aim banners
void SHOW_AIM_CONDITIONS();
void SHOW_AIM_FIND_SIMILAR();
void SHOW_AIM_PROOF();

// ---------------------------------------------------------------- section bars
// Each shows its bar until the learner picks its last choice, then returns.
void SIMILARITY_CONDITIONS_MENU();
void USING_CONDITIONS_MENU();
void CONDITIONS_PROOF_MENU();
void TRIANGLE_PRACTICE_MENU();

// ---------------------------------------------------------------- 1 the three conditions
void CONDITION_THREE_SIDES();
void CONDITION_TWO_SIDES_ANGLE();
void CONDITION_TWO_ANGLES();
void CONDITIONS_SUMMARY();

// ---------------------------------------------------------------- 2 using the conditions
void USING_EXAMPLE_1();
void USING_Q2_ANSWER();
void USING_EXAMPLE_2();
void USING_Q3_ANSWER();
void USING_PRACTICE_ANSWER();

// ---------------------------------------------------------------- 3 conditions and proofs
void FOLDED_PAPER_PAGE();
void PROOF_AOD_COB();
void EXPLAIN_ABC_BDE();
void EXAMPLE_PROOF_RATIO();
void PROOF_Q2_ANSWER();
void DISCUSS_RIGHT_TRIANGLE();

// ---------------------------------------------------------------- 4 practice answers
void TRIANGLE_PRACTICE_1();
void TRIANGLE_PRACTICE_2();
void TRIANGLE_PRACTICE_3();

}  // namespace lesson::similarity_conditions

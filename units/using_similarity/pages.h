// The routines of the using-similarity unit (Sorvane): the aim banners, the
// four section bars and every page they lead to. A page is run from its bar,
// draws itself step by step and returns to that bar.
#pragma once

namespace lesson::using_similarity {

// ---------------------------------------------------------------- aim banners
void SHOW_AIM_BETTER_BUY();
void SHOW_AIM_APPLY_SIMILARITY();

// ---------------------------------------------------------------- section bars
// Each shows its bar until the learner picks its last choice, then returns.
void BETTER_BUY_MENU();
void APPLY_SIMILARITY_MENU();
void CHECK_LEARNING_MENU();
void MASTERY_MENU();

// ---------------------------------------------------------------- 1 which is cheaper
void BETTER_BUY_COMPARE_AB();
void BETTER_BUY_PRICE_OF_C();

// ---------------------------------------------------------------- 2 using similarity
void APPLY_BUILDING_DISTANCE();
void APPLY_POND_DISTANCE();
void APPLY_POND_SCALE_DRAWING();
void APPLY_SCHOOL_HEIGHT();

// ---------------------------------------------------------------- 3 checking what was learnt
void CHECK_SIMILARITY_RATIO();
void CHECK_SIMILAR_AED();
void CHECK_PROOF_EDC();
void CHECK_PARALLEL_RATIOS();
void CHECK_FIND_PARALLEL();
void CHECK_MIDPOINT_SEGMENT();
void CHECK_AREA_VOLUME();

// ---------------------------------------------------------------- 4 mastering what was learnt
void MASTERY_SIDE_LENGTHS();
void MASTERY_PROOF_DAC();
void MASTERY_TRAPEZOID_DIAGONALS();
void MASTERY_SEGMENT_EF();
void MASTERY_MIDPOINT_FG();
void MASTERY_PARALLEL_PLANES();
void MASTERY_PARALLELOGRAM();
void MASTERY_TRAPEZOID_AREA();

}  // namespace lesson::using_similarity

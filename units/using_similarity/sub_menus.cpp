// The aim banners and the four section bars of the unit. A bar runs the page
// of each choice and shows itself again over the finished page; its last
// choice returns to the main menu.
#include "pages.h"
#include "unit_state.h"
#include "units/page_shapes/page_shapes.h"

namespace lesson::using_similarity {

void SHOW_AIM_BETTER_BUY() {
    show_aim_banner({"相似な図形の性質を利用して問題を解決しよう。"_sj}, 0);
}

void SHOW_AIM_APPLY_SIMILARITY() {
    show_aim_banner({"相似の考え方を使って、高さや距離を求めよう。"_sj}, 0);
}

void BETTER_BUY_MENU() {
    run_sub_menu(" ①P154　②話しあおう　③終了"_sj,
                 {BETTER_BUY_COMPARE_AB, BETTER_BUY_PRICE_OF_C});
}

void APPLY_SIMILARITY_MENU() {
    run_sub_menu(" ①縮図から　②例１　③問3　④問4　⑤終了"_sj,
                 {APPLY_BUILDING_DISTANCE, APPLY_POND_DISTANCE, APPLY_POND_SCALE_DRAWING,
                  APPLY_SCHOOL_HEIGHT});
}

void CHECK_LEARNING_MENU() {
    run_sub_menu("P156(学びをたしかめよう)　①～⑥,⑦7,8解答　　⑧終了"_sj,
                 {CHECK_SIMILARITY_RATIO, CHECK_SIMILAR_AED, CHECK_PROOF_EDC,
                  CHECK_PARALLEL_RATIOS, CHECK_FIND_PARALLEL, CHECK_MIDPOINT_SEGMENT,
                  CHECK_AREA_VOLUME});
}

void MASTERY_MENU() {
    run_sub_menu("P158(学びを身につけよう)　①～⑧解答　　⑨終了"_sj,
                 {MASTERY_SIDE_LENGTHS, MASTERY_PROOF_DAC, MASTERY_TRAPEZOID_DIAGONALS,
                  MASTERY_SEGMENT_EF, MASTERY_MIDPOINT_FG, MASTERY_PARALLEL_PLANES,
                  MASTERY_PARALLELOGRAM, MASTERY_TRAPEZOID_AREA});
}

}  // namespace lesson::using_similarity

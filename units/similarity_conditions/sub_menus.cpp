// The aim banners and the four section bars of the unit. A bar runs the page
// of each choice and shows itself again over the finished page; its last
// choice returns to the main menu.
#include "pages.h"
#include "unit_state.h"
#include "units/page_shapes/page_shapes.h"

namespace lesson::similarity_conditions {

void SHOW_AIM_CONDITIONS() { show_aim_banner({" 三角形が相似になる条件を調べよう。"_sj}, 0); }

void SHOW_AIM_FIND_SIMILAR() {
    show_aim_banner({"三角形の相似条件を利用して、相似な三角形をさがそう。"_sj}, 0);
}

void SHOW_AIM_PROOF() { show_aim_banner({"三角形の相似条件を利用して、証明しよう。"_sj}, 0); }

void SIMILARITY_CONDITIONS_MENU() {
    run_sub_menu(" ①3辺　②2辺　③2角　④相似条件　⑤終了"_sj,
                 {CONDITION_THREE_SIDES, CONDITION_TWO_SIDES_ANGLE, CONDITION_TWO_ANGLES,
                  CONDITIONS_SUMMARY});
}

void USING_CONDITIONS_MENU() {
    run_sub_menu(" ①例1　②問２　③例2　④問3　⑤練習問題　⑥終了"_sj,
                 {USING_EXAMPLE_1, USING_Q2_ANSWER, USING_EXAMPLE_2, USING_Q3_ANSWER,
                  USING_PRACTICE_ANSWER});
}

void CONDITIONS_PROOF_MENU() {
    run_sub_menu(
        " ①P129ひろげ　②証明　③P130説明しよう　④例題１　⑤問２　⑥話しあおう　⑦終了"_sj,
        {FOLDED_PAPER_PAGE, PROOF_AOD_COB, EXPLAIN_ABC_BDE, EXAMPLE_PROOF_RATIO, PROOF_Q2_ANSWER,
         DISCUSS_RIGHT_TRIANGLE});
}

void TRIANGLE_PRACTICE_MENU() {
    run_sub_menu("P131(練習問題)の解答　①～③解答　　　④終了"_sj,
                 {TRIANGLE_PRACTICE_1, TRIANGLE_PRACTICE_2, TRIANGLE_PRACTICE_3});
}

}  // namespace lesson::similarity_conditions

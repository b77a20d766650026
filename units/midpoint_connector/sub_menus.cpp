// The aim banners and the five section bars of the unit. A bar runs the page
// of each choice and shows itself again over the finished page; its last
// choice returns to the main menu.
#include "pages.h"
#include "unit_state.h"
#include "units/page_shapes/page_shapes.h"

namespace lesson::midpoint_connector {

void SHOW_AIM_CONVERSE() {
    show_aim_banner({"1 平行線と線分の比の性質の逆を証明しよう。"_sj, "2 平行な線分をさがそう。"_sj}, 0);
}

void SHOW_AIM_PROBLEMS() { show_aim_banner({"線分の比と平行線の関係を使って問題を解こう。"_sj}, 0); }

void SHOW_AIM_MIDPOINT() { show_aim_banner({"中点を結んだ線分の性質を調べよう。"_sj}, 0); }

void SHOW_AIM_QUAD() { show_aim_banner({"中点連結定理を使って、図形の性質を調べよう。"_sj}, 0); }

void CONVERSE_MENU() {
    run_sub_menu(" ①導入　②証明1　③証明2　④逆説　⑤練習1　⑥練習2　⑦問8　⑧終了"_sj,
                 {CONVERSE_INTRO, CONVERSE_PROOF_1, CONVERSE_PROOF_2, CONVERSE_THEOREM,
                  CONVERSE_DRILL_1, CONVERSE_DRILL_2, CONVERSE_Q8});
}

void CONVERSE_PROBLEMS_MENU() {
    run_sub_menu(" ①問9　②問10　③問11　④練習問題(1)　⑤練習問題(2)　⑥終了"_sj,
                 {CONVERSE_Q9, CONVERSE_Q10, CONVERSE_Q11, CONVERSE_PRACTICE_1,
                  CONVERSE_PRACTICE_2});
}

void MIDPOINT_THEOREM_MENU() {
    run_sub_menu(" ①導入　②定理説明　③問1　④終了"_sj,
                 {MIDPOINT_INTRO, MIDPOINT_THEOREM, MIDPOINT_Q1});
}

void QUAD_MIDPOINTS_MENU() {
    run_sub_menu(
        " ①シミュレート　②証明1　③証明2　④PQRSひ　⑤長　⑥正　⑦ABCD平四　⑧ひし形　⑨長方形　⑩正方形　⑪終了"_sj,
        {QUAD_SIMULATE, QUAD_PROOF_1, QUAD_PROOF_2, QUAD_PQRS_RHOMBUS, QUAD_PQRS_RECTANGLE,
         QUAD_PQRS_SQUARE, QUAD_ABCD_PARALLELOGRAM, QUAD_ABCD_RHOMBUS, QUAD_ABCD_RECTANGLE,
         QUAD_ABCD_SQUARE});
}

void MIDPOINT_PRACTICE_MENU() {
    run_sub_menu("①,②解答　③終了"_sj, {MIDPOINT_PRACTICE_1, MIDPOINT_PRACTICE_2});
}

}  // namespace lesson::midpoint_connector

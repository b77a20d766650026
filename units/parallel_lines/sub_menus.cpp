// The aim banners and the three lesson bars of the unit. A bar runs the page
// of each choice and shows itself again over the finished page; its last
// choice returns to the main menu.
#include "pages.h"
#include "unit_state.h"
#include "units/page_shapes/page_shapes.h"

namespace lesson::parallel_lines {

void SHOW_AIM_TRIANGLE_RATIO() {
    show_aim_banner({"1 三角形の辺が平行なときの辺の比を調べよう。"_sj,
                     "2 平行線と線分の比の定理を証明し、使えるようになろう。"_sj},
                    0);
}

void SHOW_AIM_PARALLEL_LINES() {
    show_aim_banner({"1 平行線にはさまれた線分の比の性質を証明しよう。"_sj,
                     "2 平行線にはさまれた線分の長さを求めよう。"_sj},
                    0);
}

void SHOW_AIM_ANGLE_BISECTOR() {
    show_aim_banner({"平行線と線分の比の性質を使って図形の性質を証明しよう。"_sj}, 0);
}

void TRIANGLE_RATIO_MENU() {
    run_sub_menu(
        " ①導入　②証明1　③問1　④説明しよう　⑤シミュ2　⑥証明2　⑦問2　⑧定理説　⑨問３　⑩終了"_sj,
        {TRIANGLE_RATIO_INTRO, TRIANGLE_RATIO_PROOF_1, TRIANGLE_RATIO_Q1, TRIANGLE_RATIO_EXPLAIN,
         TRIANGLE_RATIO_SIM_2, TRIANGLE_RATIO_PROOF_2, TRIANGLE_RATIO_Q2, TRIANGLE_RATIO_THEOREM,
         TRIANGLE_RATIO_Q3});
}

void PARALLEL_LINES_MENU() {
    run_sub_menu(" ①Q導入　②証明1　③証明2　④定理説　⑤問4　⑥練習　⑦問5　⑧終了"_sj,
                 {PARALLEL_LINES_INTRO, PARALLEL_LINES_PROOF_1, PARALLEL_LINES_PROOF_2,
                  PARALLEL_LINES_THEOREM, PARALLEL_LINES_Q4, PARALLEL_LINES_PRACTICE,
                  PARALLEL_LINES_Q5});
}

void ANGLE_BISECTOR_MENU() {
    run_sub_menu(" ①角二等分線　②問6　③終了"_sj, {ANGLE_BISECTOR_THEOREM, ANGLE_BISECTOR_Q6});
}

}  // namespace lesson::parallel_lines

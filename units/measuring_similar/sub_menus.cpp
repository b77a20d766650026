// The aim banners and the five section bars of the unit. A bar runs the page
// of each choice and shows itself again over the finished page; its last
// choice returns to the main menu.
#include "pages.h"
#include "unit_state.h"
#include "units/page_shapes/page_shapes.h"

namespace lesson::measuring_similar {

// The first section opens on a page of its own; the others print their aim
// over the page the main menu has just cleared.
void SHOW_AIM_TRIANGLE_AREA() {
    erase_page();
    triangle_screen_in_view = false;
    show_aim_banner({"相似な三角形の面積比を調べよう。"_sj}, 0);
}

void SHOW_AIM_POLYGON_AREA() { show_aim_banner({"相似な多角形の面積比を調べよう。"_sj}, 0); }

void SHOW_AIM_SOLID_RATIO() {
    show_aim_banner({"相似な立体の表面積の比や体積の比を調べよう。"_sj}, 0);
}

void SHOW_AIM_SOLID_MEASURE() {
    show_aim_banner({"相似な立体の表面積の比や体積の比を使って問題を解こう。"_sj}, 0);
}

namespace {

// A page of the first section that clears the screen, so that the pages of
// the enlargements after it lay out the construction's screen again.
template <void (*page)()>
void clearing_triangle_screen() {
    triangle_screen_in_view = false;
    page();
}

}  // namespace

void TRIANGLE_AREA_MENU() {
    run_sub_menu(" ①作図　②2倍　③3倍予想　④4倍証明　⑤k倍証明　⑥m:n　⑦例　⑧終了"_sj,
                 {TRIANGLE_AREA_CONSTRUCT, TRIANGLE_AREA_DOUBLE, TRIANGLE_AREA_TRIPLE,
                  clearing_triangle_screen<TRIANGLE_AREA_PROOF_4>,
                  clearing_triangle_screen<TRIANGLE_AREA_PROOF_K>,
                  clearing_triangle_screen<TRIANGLE_AREA_RATIO_MN>,
                  clearing_triangle_screen<TRIANGLE_AREA_EXAMPLE>});
}

void POLYGON_AREA_MENU() {
    run_sub_menu(
        " ①長方形　②多角形　③面積比　④問1　⑤例題１　⑥問２　⑦練習問題１　⑧練習問題２　⑨終了"_sj,
        {POLYGON_AREA_RECTANGLES, POLYGON_AREA_PENTAGONS, POLYGON_AREA_RATIO, POLYGON_AREA_Q1,
         POLYGON_AREA_EXAMPLE, POLYGON_AREA_Q2_ANSWER, POLYGON_AREA_PRACTICE_1,
         POLYGON_AREA_PRACTICE_2});
}

void SOLID_RATIO_MENU() {
    run_sub_menu(" ①相似な立体　②ひろげよう　③表面積比　④体積比　⑤問2　⑥まとめ　⑦終了"_sj,
                 {SOLID_RATIO_PYRAMIDS, SOLID_RATIO_EXPLORE, SOLID_RATIO_SURFACE,
                  SOLID_RATIO_VOLUME, SOLID_RATIO_Q2, SOLID_RATIO_SUMMARY});
}

void SOLID_MEASURE_MENU() {
    run_sub_menu(" ①例　②問3　③問4　④問5　⑤終了"_sj,
                 {SOLID_MEASURE_EXAMPLE, SOLID_MEASURE_Q3_ANSWER, SOLID_MEASURE_Q4_ANSWER,
                  SOLID_MEASURE_Q5_ANSWER});
}

void MEASURE_PRACTICE_MENU() {
    run_sub_menu("P152(練習問題)　①,②解答　　③終了"_sj,
                 {MEASURE_PRACTICE_ANSWER_1, MEASURE_PRACTICE_ANSWER_2});
}

}  // namespace lesson::measuring_similar

// The main-menu items of the unit, its two aim banners and its three
// sub-menus.
#include "unit.h"
#include "unit_state.h"

namespace lesson::similar_figures {

namespace {

void figures_section() {
    SHOW_AIM_FIGURES();
    SIMILAR_FIGURES_MENU();
}

void ratio_section() {
    SHOW_AIM_RATIO();
    RATIO_LENGTH_MENU();
}

// Practice has no aim banner: its bar stands on a blank page.
void practice_section() { PRACTICE_MENU(); }

// Item 4 has no section: returning at once lets the menu draw itself again.
void menu_again() {}

}  // namespace

std::vector<MainMenuItem> main_menu_items() {
    return {
        {"1　相似な図形", figures_section},
        {"2　相似比、相似な図形の辺の長さ", ratio_section},
        {"3　練習問題", practice_section},
        {"4　", menu_again},
        {"5　終了"},
    };
}

void SHOW_AIM_FIGURES() {
    show_aim_banner({"大きさは違っても、形は同じ図形の性質を調べよう。"_sj}, aim_indent);
}

void SHOW_AIM_RATIO() {
    show_aim_banner({"相似な図形の相似比と辺の長さを求めよう。"_sj}, aim_indent);
}

void SIMILAR_FIGURES_MENU() {
    run_sub_menu(" ①P121　②拡大と縮小　③定義　④対称　⑤性質　⑥問2　⑦終了"_sj,
                 {SAME_SHAPE_ON_GRIDS, ENLARGE_REDUCE_TERMS, SIMILARITY_DEFINITION,
                  SIMILAR_QUADRILATERALS, SIMILAR_FIGURE_PROPERTIES, SIMILAR_FIGURES_Q2_ANSWER});
}

void RATIO_LENGTH_MENU() {
    run_sub_menu(" ①相似比　②問3,4　③復習　④例　⑤例題１　⑥問５　⑦終了"_sj,
                 {SIMILARITY_RATIO_INTRO, SIMILARITY_RATIO_Q3_Q4, PROPORTION_REVIEW,
                  SIDE_LENGTH_EXAMPLE, SIMILAR_QUADS_EXAMPLE_1, SIMILAR_QUADS_Q5_ANSWER});
}

void PRACTICE_MENU() { run_sub_menu("①解答　②終了"_sj, {PRACTICE_ANSWER}); }

}  // namespace lesson::similar_figures

// The main-menu items of the unit and the section each one opens.
#include "pages.h"
#include "unit.h"

namespace lesson::midpoint_connector {

namespace {

void open_converse() {
    SHOW_AIM_CONVERSE();
    CONVERSE_MENU();
}

void open_problems() {
    SHOW_AIM_PROBLEMS();
    CONVERSE_PROBLEMS_MENU();
}

void open_midpoint_theorem() {
    SHOW_AIM_MIDPOINT();
    MIDPOINT_THEOREM_MENU();
}

void open_quad_midpoints() {
    SHOW_AIM_QUAD();
    QUAD_MIDPOINTS_MENU();
}

// The practice answers have no aim banner: the bar stands on the blank page.
void open_practice() { MIDPOINT_PRACTICE_MENU(); }

}  // namespace

std::vector<MainMenuItem> main_menu_items() {
    return {
        {"1　線分の比と平行線", open_converse},
        {"2　問9～練習問題", open_problems},
        {"3　中点連結定理", open_midpoint_theorem},
        {"4　四角形の中点を結ぶ図形", open_quad_midpoints},
        {"5　練習問題", open_practice},
        {"6　終了"},
    };
}

}  // namespace lesson::midpoint_connector

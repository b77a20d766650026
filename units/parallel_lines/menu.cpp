// The main-menu items of the unit and the lesson each one opens. Item 4 is
// blank: typing it draws the menu again.
#include "pages.h"
#include "unit.h"

namespace lesson::parallel_lines {

namespace {

void open_triangle_ratio() {
    SHOW_AIM_TRIANGLE_RATIO();
    TRIANGLE_RATIO_MENU();
}

void open_parallel_lines() {
    SHOW_AIM_PARALLEL_LINES();
    PARALLEL_LINES_MENU();
}

void open_angle_bisector() {
    SHOW_AIM_ANGLE_BISECTOR();
    ANGLE_BISECTOR_MENU();
}

// Item 4 has no lesson: returning at once lets the menu draw itself again.
void menu_again() {}

}  // namespace

std::vector<MainMenuItem> main_menu_items() {
    return {
        {"1　平行線と線分の比", open_triangle_ratio},
        {"2　平行線にはさまれた線分の比", open_parallel_lines},
        {"3　角の2等分線", open_angle_bisector},
        {"4　", menu_again},
        {"5　終了"},
    };
}

}  // namespace lesson::parallel_lines

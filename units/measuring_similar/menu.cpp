// The main-menu items of the unit and the section each one opens. Item 6 is
// blank: typing it draws the menu again on the page the menu cleared.
#include "pages.h"
#include "unit.h"

namespace lesson::measuring_similar {

namespace {

void open_triangle_area() {
    SHOW_AIM_TRIANGLE_AREA();
    TRIANGLE_AREA_MENU();
}

void open_polygon_area() {
    SHOW_AIM_POLYGON_AREA();
    POLYGON_AREA_MENU();
}

void open_solid_ratio() {
    SHOW_AIM_SOLID_RATIO();
    SOLID_RATIO_MENU();
}

void open_solid_measure() {
    SHOW_AIM_SOLID_MEASURE();
    SOLID_MEASURE_MENU();
}

// The practice answers have no aim banner: the bar stands on the blank page.
void open_practice() { MEASURE_PRACTICE_MENU(); }

}  // namespace

std::vector<MainMenuItem> main_menu_items() {
    return {
        {"1　三角形の面積比", open_triangle_area},
        {"2　多角形の面積比", open_polygon_area},
        {"3　表面積と体積の比", open_solid_ratio},
        {"4　表面積・体積を求めること", open_solid_measure},
        {"5　P152(練習問題)", open_practice},
        {"6　"},
        {"7　終了"},
    };
}

}  // namespace lesson::measuring_similar

// The main-menu items of the unit and the section each one opens. Item 5 is
// blank: typing it draws the menu again.
#include "pages.h"
#include "unit.h"

namespace lesson::using_similarity {

namespace {

void open_better_buy() {
    SHOW_AIM_BETTER_BUY();
    BETTER_BUY_MENU();
}

void open_apply_similarity() {
    SHOW_AIM_APPLY_SIMILARITY();
    APPLY_SIMILARITY_MENU();
}

// The two review sections have no aim banner: the bar stands on the blank page.
void open_check_learning() { CHECK_LEARNING_MENU(); }
void open_mastery() { MASTERY_MENU(); }

}  // namespace

std::vector<MainMenuItem> main_menu_items() {
    return {
        {"1　どちらが割安かな?", open_better_buy},
        {"2　相似の利用", open_apply_similarity},
        {"3　学びをたしかめよう", open_check_learning},
        {"4　学びを身につけよう", open_mastery},
        {"5　"},
        {"6　終了"},
    };
}

}  // namespace lesson::using_similarity

// The main-menu items of the unit and the section each one opens. Item 5 is
// blank: typing it draws the menu again.
#include "pages.h"
#include "unit.h"

namespace lesson::similarity_conditions {

namespace {

void open_conditions() {
    SHOW_AIM_CONDITIONS();
    SIMILARITY_CONDITIONS_MENU();
}

void open_using_conditions() {
    SHOW_AIM_FIND_SIMILAR();
    USING_CONDITIONS_MENU();
}

void open_proofs() {
    SHOW_AIM_PROOF();
    CONDITIONS_PROOF_MENU();
}

// The practice answers have no aim banner: the bar stands on the blank page.
void open_practice() { TRIANGLE_PRACTICE_MENU(); }

}  // namespace

std::vector<MainMenuItem> main_menu_items() {
    return {
        {"1　三角形の相似条件", open_conditions},
        {"2　相似条件を使って", open_using_conditions},
        {"3　相似条件と証明", open_proofs},
        {"4　練習問題", open_practice},
        {"5　"},
        {"6　終了"},
    };
}

}  // namespace lesson::similarity_conditions

// The main-menu items of the unit.
// The unit's sections are not built yet: every item but the last draws the
// menu again.
#include "unit.h"

namespace lesson::using_similarity {

std::vector<MainMenuItem> main_menu_items() {
    return {
        {"1　どちらが割安かな?"},
        {"2　相似の利用"},
        {"3　学びをたしかめよう"},
        {"4　学びを身につけよう"},
        {"5　"},
        {"6　終了"},
    };
}

}  // namespace lesson::using_similarity

// The main-menu items of the unit.
// The unit's sections are not built yet: every item but the last draws the
// menu again.
#include "unit.h"

namespace lesson::measuring_similar {

std::vector<MainMenuItem> main_menu_items() {
    return {
        {"1　三角形の面積比"},
        {"2　多角形の面積比"},
        {"3　表面積と体積の比"},
        {"4　表面積・体積を求めること"},
        {"5　P152(練習問題)"},
        {"6　"},
        {"7　終了"},
    };
}

}  // namespace lesson::measuring_similar

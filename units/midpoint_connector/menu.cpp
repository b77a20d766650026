// The main-menu items of the unit.
// The unit's sections are not built yet: every item but the last draws the
// menu again.
#include "unit.h"

namespace lesson::midpoint_connector {

std::vector<MainMenuItem> main_menu_items() {
    return {
        {"1　線分の比と平行線"},
        {"2　問9～練習問題"},
        {"3　中点連結定理"},
        {"4　四角形の中点を結ぶ図形"},
        {"5　練習問題"},
        {"6　終了"},
    };
}

}  // namespace lesson::midpoint_connector

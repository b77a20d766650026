// The main-menu items of the unit.
// The unit's sections are not built yet: every item but the last draws the
// menu again.
#include "unit.h"

namespace lesson::parallel_lines {

std::vector<MainMenuItem> main_menu_items() {
    return {
        {"1　平行線と線分の比"},
        {"2　平行線にはさまれた線分の比"},
        {"3　角の2等分線"},
        {"4　"},
        {"5　終了"},
    };
}

}  // namespace lesson::parallel_lines

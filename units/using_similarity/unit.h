// The lesson unit's entry for the program table: its main-menu items.
#pragma once

#include <vector>

#include "framework/startup.h"

namespace lesson::using_similarity {

std::vector<MainMenuItem> main_menu_items();

}  // namespace lesson::using_similarity

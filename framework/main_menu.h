// The title menu: every program's main loop.
#pragma once

#include "globals.h"

namespace lesson {

// Shows the menu, reads an item number and runs that item's entry; the last
// item ends the program. Never returns.
[[noreturn]] void MAIN_MENU();

}  // namespace lesson

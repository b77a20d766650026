// The seven programs of the series: each binds the framework to one unit,
// a title and its two per-program settings.
#pragma once

#include <string>
#include <vector>

#include "framework/startup.h"

namespace lesson {

const std::vector<ProgramSettings>& all_programs();
// The program of that id ("hestira", ...), or nullptr.
const ProgramSettings* find_program(const std::string& id);
// Runs the program of that id in its window and ends the process (see
// run_in_window); the body of every program's main.
[[noreturn]] void run_program_in_window(const char* id);

}  // namespace lesson

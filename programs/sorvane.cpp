// Sorvane: the lesson framework with its unit, in a window.
#include "program_table.h"

int main() { lesson::run_program_in_window("sorvane"); }

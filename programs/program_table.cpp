/*
 * Keeps the series' programs in one table, built on the first call, each pairing an id and a title
 * with two flags and one unit's main menu items. find_program looks up an id, and
 * run_program_in_window stores the match in program before it hands the title to run_in_window.
 */
#include "program_table.h"

#include "units/measuring_similar/unit.h"
#include "units/midpoint_connector/unit.h"
#include "units/parallel_lines/unit.h"
#include "units/similar_figures/unit.h"
#include "units/similarity_conditions/unit.h"
#include "units/using_similarity/unit.h"

namespace lesson {

const std::vector<ProgramSettings>& all_programs() {
    // Velquin is Draskel under another title: the same unit, nothing copied.
    static const std::vector<ProgramSettings> programs = {
        {"hestira", "Hestira", false, true, similar_figures::main_menu_items},
        {"draskel", "Draskel", false, true, similarity_conditions::main_menu_items},
        {"velquin", "Velquin", false, true, similarity_conditions::main_menu_items},
        {"peltrix", "Peltrix", true, false, parallel_lines::main_menu_items},
        {"tamerlo", "Tamerlo", false, false, midpoint_connector::main_menu_items},
        {"mondrec", "Mondrec", true, false, measuring_similar::main_menu_items},
        {"sorvane", "Sorvane", false, false, using_similarity::main_menu_items},
    };
    return programs;
}

const ProgramSettings* find_program(const std::string& id) {
    // A linear scan in table order; the pointer returned points into the static table, so it stays
    // valid until the process ends.
    for (const ProgramSettings& p : all_programs())
        if (id == p.id) return &p;
    return nullptr;
}

void run_program_in_window(const char* id) {
    program = find_program(id);
    run_in_window(PROGRAM_START, program->title);
}

}  // namespace lesson

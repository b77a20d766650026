// Program start-up, the per-program build settings and the error trap.
#pragma once

#include <vector>

#include "globals.h"

namespace lesson {

// One main-menu item: its text (UTF-8 in the source, exactly as shown) and
// the entry it runs. An item without an entry draws the menu again; the last
// item ends the program and has no entry.
struct MainMenuItem {
    const char* text;
    void (*entry)() = nullptr;
};

// What makes one program of the series: its title, the two glyph/mark
// settings that differ between programs, and its unit's main-menu items.
struct ProgramSettings {
    const char* id;               // "hestira", ... (headless runner name)
    const char* title;            // "Hestira", ...
    bool large_script_l;          // the script letter l drawn large (Peltrix, Mondrec)
    bool partial_length_arcs;     // dotted length arcs may be drawn partially (EX)
    std::vector<MainMenuItem> (*menu_items)();
};

// The settings of the running program; set before PROGRAM_START runs.
inline const ProgramSettings* program = nullptr;

void PROGRAM_START();
void SEED_RANDOM();
void ERROR_TRAP();
void END_STUB();

}  // namespace lesson

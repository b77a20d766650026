// A small, markup-free companion of the lesson printer for the labels of
// graphs and tables: bold at size 15 with narrow fixed advances, italic a, x
// and c and a raised y; and table cells with one or two centred labels.
#pragma once

#include "globals.h"

namespace lesson {

// Prints KKAI (consumed) at the pen; leaves DSM1 after the label.
void PUT_LABEL();
// Width of the label A in N; the pen is put back, KKAI holds the label.
void MEASURE_LABEL();
// Cell with its top-left corner at the pen and the label A centred in it.
void DRAW_TABLE_CELL();
// Cell with two centred labels, YY above T_TEXT.
void DRAW_TABLE_CELL2();

}  // namespace lesson

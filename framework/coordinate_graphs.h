// Graph paper with x and y axes for lessons on functions: numbered axes,
// labelled points given in axis units, graphs of y = C/x, y = Cx^2,
// y = Cx + b and of the line Cx + by = c, and the slope triangle of two
// points. The frame is that of the squared paper: origin (TATE, GX1),
// edges t0001, A1, GY1, XI1, cell CCC2 px.
#pragma once

#include "globals.h"

namespace lesson {

// Graph paper for x from TBSI to JYOUK and y from TBSIYAKY to t000C (axis
// units, R1B_XSCALE and RTASKAI2 per cell), top-left at (A41, I).
void DRAW_COORD_GRID();
// The axis values at every fifth grid line, in axis units.
void DRAW_AXIS_SCALE();
// A dot of radius AIDA at (GX, GY) in axis units, labelled YOKO.
void PLOT_LABELLED_POINT();
// The graph of function kind R1B1 with coefficients C, ZX1, ZY2, labelled YOKO.
void DRAW_FUNCTION_GRAPH();
void PLOT_FUNCTION_DOTS();
void DRAW_VERTICAL_GRAPH_LINE();
// Increase arrows between (LT2, GX4) and (B2_END, XI3), with their values
// in cells when DX asks for them.
void DRAW_SLOPE_TRIANGLE();
void PUT_RUN_LABEL();
void PUT_RISE_LABEL();

}  // namespace lesson

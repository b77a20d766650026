// Marks on segments: parallel chevrons, equal-length ticks, dotted length
// arcs with their label, points on such an arc, and arrows.
//
// All of them draw in the current line width and in colour NO; none of them
// changes the width.
#pragma once

#include <utility>
#include <vector>

#include "globals.h"

namespace lesson {

// Q chevrons on (PI, BX)-(HENK1, CX), starting from the point that divides
// it ENZAN : B, pointing towards the second end.
void DRAW_PARALLEL_MARK();
// Q ticks across (PI, BX)-(HENK1, CX), GY0 apart, from the midpoint moved
// GGX along the segment; GY0 grows by one spacing per tick.
void DRAW_TICK_MARKS();
// A dotted half ellipse (or, where the program has partial arcs, EX degrees
// of one) over (D, AAA)-(ZY0, A21), Y high, on the side KAKUDAI, one dot
// every TANI degrees, labelled YOKO outside its middle.
void DRAW_LENGTH_ARC();
// Of the same arc, with the same inputs: the label alone, printed where
// DRAW_LENGTH_ARC prints it (for a figure that measures its label's ink
// before it draws the arc).
void length_arc_label();
// The point of that ellipse at parameter KAKUDO degrees, into (LT1, GY2).
void POINT_ON_SEGMENT_ARC();
// A segment from (D, AAA) to (LT1, GY2) with a head at (LT1, GY2), or at
// (D, AAA) when IROIRO = -1; TXM = 2 draws a second pass with the ends
// exchanged.
void DRAW_ARROW_LINE();

// Where two of these marks will stand before they are drawn, for a figure
// that keeps its labels clear of them: worked out by the routines' own
// steps from the same inputs, drawing nothing and leaving every variable as
// it was.
struct MarkStroke {
    float x1, y1, x2, y2;
};
// The strokes DRAW_PARALLEL_MARK would draw.
std::vector<MarkStroke> parallel_mark_strokes();
// The dots DRAW_LENGTH_ARC would set (every one, before its break for the
// texts standing there) and where its label YOKO would be printed.
struct LengthArcPlaces {
    std::vector<std::pair<float, float>> dots;
    float label_x = 0, label_y = 0;  // the pen, as LABEL_AT_ANGLE leaves it for PUT_TEXT
};
LengthArcPlaces length_arc_places();

}  // namespace lesson

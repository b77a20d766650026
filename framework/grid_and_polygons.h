// Squared paper, which also publishes the coordinate frame every figure
// point is placed in, and closed polygons from the vertex table R1A with
// their vertex labels.
#pragma once

#include <vector>

#include "globals.h"

namespace lesson {

// Squared paper from (A41, I), IB8 x X8 cells of CCC2 px, every fifth line
// thick; sets the frame (TATE, GX1, t0001, A1, GY1, XI1). NO = 15 sets the
// frame and draws nothing.
void DRAW_SQUARE_GRID();
// Whether the grid line at k (rounded) is a fifth one, thick and numbered.
bool multiple_of_five(float k);
// Whether a counted loop over grid lines goes on to GX2 + 1: while it is
// within the bound, and only as long as adding 1 still changes the counter
// (a range of billions of cells would otherwise never end). Steps GX2.
bool count_on(float bound);
// The closed outline through R1A(1..HABA) at width XW in colour NO; YOKO
// "1" labels the vertices with X(k), another text with consecutive letters
// from its first character.
void DRAW_POLYGON();
void LABEL_VERTICES_BY_LETTER();
void LABEL_VERTICES_BY_NAME();

// A vertex label's move in px, for a label a page moves clear of a text or a
// stroke beside it: `vertex` counts from 1 for the polygon's first point; dx
// to the right, dy down.
struct VertexLabelMove {
    int vertex;
    float dx, dy;
};
// The moves the next polygon's labels take; labelling the vertices uses them
// and clears them.
extern std::vector<VertexLabelMove> polygon_label_moves;

}  // namespace lesson

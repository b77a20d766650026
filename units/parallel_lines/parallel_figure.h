// The figure of "2　平行線にはさまれた線分の比": three horizontal parallels
// p, q, r cut by the line l (through A, B, C) and the line l' (through A',
// B', C'), and the line m through A parallel to l'. Its point table:
//   1 A, 4 B, 2 C on l; 5 D, 3 E where m's base line meets q and r;
//   6 A', 7 B', 8 C' on l'; 11-13 the left ends of p, q, r;
//   14/17 the top and bottom ends of m's base line, 15/18 of l, 16/19 of l';
//   21-25 line m as drawn (top end, on p, on q, on r, bottom end).
// In grid units l is cut 10 : 5 and m and l' 12 : 6, so a:b = a':b' = 2:1.
#pragma once

namespace lesson::parallel_lines {

// Builds the point table in px on an invisible 23 px grid whose top-left
// corner is at (frame_left, 100), the parallels' left ends at grid x
// `left_end` (0 beside the figure, -12 when the page leaves room for m to
// slide left); m at its place through A. Draws nothing.
void build_parallel_table(float frame_left, float left_end);

// The table in the standard place (grid corner at x 720, parallels from there).
void SET_PARALLEL_FIGURE();
// Erases everything right of the parallels' left ends and draws l, l', p, q,
// r and their names at line width 5.
void DRAW_PARALLEL_LINES();
// One chevron near the left end of each of p, q, r.
void MARK_PARALLEL_LINES();
// Line m, its name and two chevrons each on m and on l'.
void DRAW_LINE_M();
// The dotted arcs a, b on l, a', b' on m and on l'.
void LABEL_SEGMENTS_AB();
// The learner slides m with the left and right arrow keys, one grid cell a
// key, redrawing the figure each time, until Enter.
void DRAG_LINE_M();

}  // namespace lesson::parallel_lines

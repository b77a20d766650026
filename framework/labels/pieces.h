// The pieces of line a halo leaves, and the figure's points it must leave
// whole. Where the halos of a figure's names break a line, a stretch of it
// left standing between a break and the line's end, or between two breaks,
// shorter than shortest_piece_of_a_line px reads as a mark of its own (a
// prime beside the name, a dash beside it). Such a piece goes with the break
// beside it, unless it holds or meets a point of the figure: a corner, a
// midpoint or a crossing keeps the lines that reach it, and a name whose
// halo would leave one of them so stands elsewhere. Private to the placer.
#pragma once

#include <cstddef>
#include <vector>

#include "ground.h"
#include "placing.h"

namespace lesson::labels {

// The points of the figure whose ink no halo may take away: the ends of the
// ground's lines (corners, midpoints where a side of a figure of midpoints
// begins) and the points the wishes name, with the other named points each
// knows of (a crossing such as O), each once.
std::vector<Spot> figure_points(const Ground& ground, const std::vector<const Wish*>& wishes);

// Whether a point's name at `own`, its ink `ink`, with a halo breaking the
// lines `broken` round it, leaves every point of the figure (`points`) its
// ink: its body stands over no other point (clear_of_its_point px off), and
// each line it breaks still reaches every other point on it with a piece
// long enough to stand (so that no piece holding a point would go with the
// break), and leaves its own point no prime (a stub of one of its own lines
// at its point, longer than the joint of the lines there and shorter than a
// piece that stands).
bool halo_keeps_the_points(const Ground& ground, Spot own, const std::vector<Spot>& points, const Ink& ink,
                           const std::vector<const Ground::Line*>& broken);

// For the labels placed on `ground` as `placed` says, each with a halo given
// in its halo_taken the pixels of the short pieces of its lines it breaks
// with it: pixels its line sets that no other line (but one this halo breaks
// too), mark or dot of the ground sets, along the line from the break to the
// piece's end. A piece holding or meeting one of `points` stays whole.
void take_short_pieces(const Ground& ground, const std::vector<Spot>& points, std::vector<Placed>& placed);

}  // namespace lesson::labels

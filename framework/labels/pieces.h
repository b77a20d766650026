// The pieces of line a halo would leave beside a name: where the halos of a
// figure's names break a line, a stretch of it left standing between a break
// and the line's end, or between two breaks, shorter than
// shortest_piece_of_a_line px reads as a mark of its own (a prime beside the
// name, a dash beside it). Such a piece goes with the break beside it.
// Private to the placer.
#pragma once

#include <vector>

#include "ground.h"
#include "placing.h"

namespace lesson::labels {

// For the labels placed on `ground` as `placed` says, each with a halo given
// in its halo_taken the pixels of the short pieces of its lines it breaks
// with it: pixels its line alone sets (none another line, a mark or a dot of
// the ground sets), along the line from the break to the piece's end.
void take_short_pieces(const Ground& ground, std::vector<Placed>& placed);

}  // namespace lesson::labels

// A point's name beside the lines through its point: where no place keeps
// clear of the whole figure, the name may stand against its own lines (the
// sides and diagonals its point lies on), which a halo then breaks round it,
// so long as nothing else of the figure comes near it. Private to the placer.
#pragma once

#include <memory>
#include <vector>

#include "ground.h"
#include "move_maps.h"

namespace lesson::labels {

// The maps of the moves of a point's name over the ground with the lines
// through its point (lines_on) taken out: what else of the figure stands
// near it, and where its own lines meet it.
struct BesideOwnLines {
    std::vector<const Ground::Line*> own;
    // Over the name's body (its ink, each row filled from its first pixel to
    // its last, the inside of a letter with it), the moves at which it would
    // stand less than [k] blank px from a stroke or a mark that is not one
    // of its own lines (a pixel its own lines set counts as theirs unless
    // another line of the figure runs there too), and from a dot.
    std::vector<Moves> strokes, dots;
    // The moves at which its ink would overlap one of its own lines ([0]),
    // or touch one ([1]).
    std::vector<Moves> on_own;
    // The moves at which its ink would touch or overlap one of its own lines
    // that run on through the point, where two or more do (the diagonals
    // through their crossing): its name stands in one of the angles between
    // them. (A point on one line, a midpoint or a vertex pressed onto a
    // side, may have its name on it.)
    Moves running_on;
    // The moves at which the middle line of one of its own lines runs
    // through its ink: deeper than any graze.
    Moves deeper;
    // Blank px to the other strokes and to the dots at a move, up to
    // room_from_stroke and room_from_dot (-1: overlapping).
    int blank_strokes(int dx, int dy) const;
    int blank_dots(int dx, int dy) const;
};

// The maps for the name whose ink is `ink`, of the point `point`, over the
// moves within `reach`, with `taken_out` (lines of the ground) taken out as
// its own lines are: its own lines where none is given (none where none
// runs through the point). The lines running on through the point are
// always the point's own; with `taken_out` given, only `strokes`, `dots`
// and `running_on` are made. Made afresh at every call; a label's recall
// keeps what it made while the ground about the label stays
// (LabelRecall::beside).
std::shared_ptr<const BesideOwnLines> beside_own_lines(const Ground& ground, Spot point, const Ink& ink, int reach,
                                                       const std::vector<const Ground::Line*>* taken_out = nullptr);

// The ink with each row filled from its first pixel to its last.
Ink body_of(const Ink& ink);

// Whether the straight way from the point to the ink's pixel nearest it
// crosses the middle line of a line of the ground that the point does not
// lie on: the name would stand across that line from its point.
bool across_a_line(const Ground& ground, Spot point, const Ink& ink, const std::vector<const Ground::Line*>& own);

// Whether the middle of the ink's box stands on the point's side of the line
// (of its middle line, drawn on past its ends) and at least
// middle_off_a_broken_line px from it: a line broken under a name's edge
// leaves the name its point's, one broken through its middle makes it read
// as a point of that line.
bool middle_beside(const Ground::Line& line, Spot point, const Ink& ink);

}  // namespace lesson::labels

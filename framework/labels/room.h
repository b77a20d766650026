// The room rule: how a label's ink keeps clear of what stands on the ground
// (rules.h says how much room each thing asks).
#pragma once

#include <cstddef>
#include <vector>

#include "ground.h"
#include "rules.h"
#include "text_room.h"

namespace lesson::labels {

// How a label's ink keeps clear.
struct Room {
    int from_strokes = room_from_stroke;  // blank px, up to what is asked (-1: overlapping)
    int from_dots = room_from_dot;
    int from_texts = room_beside_text;  // to the nearest text short of its room (up to what each asks)
    int short_by = 0;  // the most px by which it falls short of one rule (0: clear)
    // Where a stroke overlaps the ink: blank px to the strokes that are not
    // lines (arcs, marks, runs of touching dots; -1: one overlaps it too;
    // where a label's maps answered it, only whether one overlaps it);
    // and, where only lines overlap it, how deep the pen of the deepest
    // reaches into the ink (line_depth).
    int from_marks = room_from_stroke;
    float line_depth = 0;
    bool in_face = false;
    bool inside = true;  // within the box labels keep inside
    // It keeps every room.
    bool clear() const { return short_by == 0 && !in_face && inside; }
    // No text stands nearer it than the texts' room.
    bool texts_kept() const { return from_texts >= room_beside_text; }
    // Legible, though short of room: nothing of the figure touches its ink
    // (a blank pixel at least between it and every stroke, mark, sector and
    // dot), no other text stands nearer it than their room, and it is
    // neither in a face nor outside the box. A learner reads it wherever it
    // stands so.
    bool legible() const {
        return from_strokes >= 1 && from_dots >= 1 && texts_kept() && !in_face && inside;
    }
    // Short of room but apart: no stroke or dot overlaps its ink, a blank
    // pixel at least stands between it and every other text, and it is
    // neither in a face nor outside the box.
    bool apart() const { return from_strokes >= 0 && from_dots >= 0 && from_texts >= 1 && !in_face && inside; }
    // Lines of the figure overlap it, and nothing else does: no other
    // stroke, no dot, no text, no face.
    bool only_lines_overlap() const {
        return from_strokes < 0 && from_marks >= 0 && from_dots >= 0 && from_texts >= 1 && !in_face;
    }
    // Grazed: only lines overlap it, inside the box, their pens reaching at
    // most `depth` px into its ink.
    bool grazed_within(float depth) const { return only_lines_overlap() && inside && line_depth <= depth; }
};

// The room the ink keeps on the ground; counting stops once it falls short
// by more than `enough`. Where the blank px to the strokes and to the dots
// are known already (`known`'s from_strokes and from_dots, as this counts
// them, from the maps of a label's moves), they are not counted again, nor,
// where a stroke overlaps the ink, whether one that is not a line does too
// (`known`'s from_marks: below 0 or not), nor how deep the lines reach
// (`known_depth`, where 0 or more).
// The texts' room is asked of `texts` where given (one search's asks).
Room room_of(const Ground& ground, const Ink& ink, int enough = 1 << 20, const Room* known = nullptr,
             float known_depth = -1, TextRooms* texts = nullptr);

// How deep the pens of the ground's lines reach into the ink, px: half a
// line's pen and half a pixel less the distance from its middle to the
// nearest pixel of the ink (0 where none reaches it); once one reaches
// deeper than `enough`, that depth. Of the lines from `first` to `last` in
// the order they were laid.
float line_depth(const Ground& ground, const Ink& ink, float enough = 1e9f, std::size_t first = 0,
                 std::size_t last = static_cast<std::size_t>(-1));
// How far the line's pen reaches into the ink, px, as line_depth counts it:
// below 0 where it stays clear, by that many px (-1 or less: a blank pixel
// at least between them; -2 where it passes the ink's box far off).
float line_reach(const Ground::Line& line, const Ink& ink);
// The lines of the ground through a point, as the platform's halos read
// them (platform/line_through.h): their middle line within half their pen
// of it. A point's own lines: its name stands in one of the angles between
// them (O on the crossing of the diagonals), and a halo round its name
// breaks them.
std::vector<const Ground::Line*> lines_on(const Ground& ground, Spot point);

}  // namespace lesson::labels

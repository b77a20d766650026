// The search's speed: maps of every move of a label's ink, a bit a move,
// that say at once where it would stand short of its room from the strokes
// and the dots, so that only the other places are asked by the room rule.
// Each map stands for the room rule (room.h) over those layers, and the
// placer's tests hold it to that rule. Private to the placer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "ground.h"

namespace lesson::labels {

// A bit for every move of the ink by whole px, up to `reach` each way: rows
// of 2 reach + 1 moves from dy = -reach down, dx = -reach first.
struct Moves {
    int reach = 0, row_words = 0;
    std::vector<std::uint64_t> bits;
    bool at(int dx, int dy) const {
        const int j = dx + reach;
        return (bits[static_cast<std::size_t>((dy + reach) * row_words + j / 64)] >> (j % 64)) & 1;
    }
};

// A map of moves of `reach` with none set.
Moves no_moves(int reach);

// The moves at which the ink would stand short of its room from the strokes
// (less than room_from_stroke blank px) or the dots (room_from_dot).
Moves blocked_moves(const Ground& ground, const Ink& ink, int reach);

// For one layer, for each `within` from 0 to `most` ([within]): the moves at
// which the ink would stand less than `within` px blank from a pixel of the
// layer (within 0: overlapping one).
std::vector<Moves> near_moves(const Ground& ground, const Ink& ink, int reach, Ground::Layer of, int most);

// Blank px at the move (dx, dy) by the maps near_moves makes ([g]: nearer
// than g px), up to the last of them (-1: overlapping).
inline int blank_at(const std::vector<Moves>& near, int dx, int dy) {
    int blank = static_cast<int>(near.size()) - 1;
    while (blank >= 0 && near[static_cast<std::size_t>(blank)].at(dx, dy)) --blank;
    return blank;
}

// The moves at which the ink would touch or overlap one of the lines (no
// blank pixel between them), each laid with its own pen.
Moves moves_on_lines(const std::vector<const Ground::Line*>& lines, const Ink& ink, int reach);

// The moves at which the ink would stand fewer than `blank` blank px from a
// pixel of one of the shapes (counted across, down or slanting, as
// blank_between counts them), on the rows of moves from dy = `first` to
// `last` (all of them by default; the others are left clear). The maps of
// the texts' room (text_room.h) are made of these.
Moves moves_nearer_than(std::span<const Ink> shapes, int blank, const Ink& ink, int reach, int first = -(1 << 20),
                        int last = 1 << 20);

// The moves at which a line of the ground (those from `first` to `last` in
// the order they were laid) surely reaches deeper than `graze` px into the
// ink (line_depth would say so): its middle line comes nearer than the pen
// leaves a graze to one of the ink's pixels, by a margin no rounding of
// line_depth's can cross. Other moves may reach deeper too; these need not
// be asked.
Moves deeper_moves(const Ground& ground, std::size_t first, std::size_t last, const Ink& ink, int reach, float graze);

}  // namespace lesson::labels

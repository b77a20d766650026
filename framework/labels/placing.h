// Placing labels: one label by what it names (search.cpp), labels that crowd
// one another together, and a figure's labels on the best of the ways it may
// lay a part of itself (solver.cpp).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "ground.h"
#include "platform/runtime.h"
#include "names.h"
#include "room.h"
#include "rules.h"
#include "standing.h"

namespace lesson::labels {

// One label to place: its ink where the figure prints it, what it names, and
// how far it may move from there.
struct Wish {
    Ink ink;
    Belongs belongs;
    // The farthest it moves, px; a label that may not move at all (0) keeps
    // its place however short of room it stands there.
    int reach = default_reach;
    // A label hemmed in, where no belonging place keeps all its room, may be
    // given two ways out, tried in turn where no belonging place keeps apart:
    // - `graze`: a line of the figure (Ground::add_line) may overlap the edge
    //   of its ink, its pen reaching at most this many px into it, while the
    //   ink keeps apart from everything else;
    // - `further`: a looser test of belonging (a point's name further out
    //   from its point), its places keeping apart.
    // Of the places each way offers, the best standing wins (standing.h).
    float graze = 0;
    Belongs further{};
};

// Where a label went: the move from its wish, and how it keeps clear there.
// The calls below that place labels for a figure break the lines through a
// point round its name where it has a halo (break_strokes_around) as they
// answer, so that those lines, drawn before or after, leave it legible.
struct Placed {
    using Way = labels::Way;
    int dx = 0, dy = 0;
    Room room;
    bool belongs = true;    // by what it names, by its ink
    Ink ink;                // where it stands
    Way way = Way::clear;
    bool in_sight = true;   // nothing of the figure between it and what it names
    // The lines through its point touch it where it stands, or no legible
    // place was found: those lines break round it (rules.h, halo_blank),
    // and only those.
    bool halo = false;
    // A point's name placed against the lines through its point, which a
    // halo breaks round it: legible so, and nothing else of the figure
    // comes near it.
    bool breaks_own_lines = false;
    // A point's name placed clear of every line but its own.
    bool off_other_lines = false;
    // A point's name within reach of its point where nothing else within
    // reach is legible, a line that is not its point's running under it:
    // the halo breaks that line round the name too (it is in halo_lines).
    bool breaks_other_lines = false;
    // A point's name standing further from its point than its reach: it
    // counts as further out, however it came there.
    bool beyond_reach = false;
    // A point's name where no place keeps it clear: the stage of its rule
    // it stands in (standing.h; none where it stands clear, or where no
    // legible place holds it).
    NameStage stage = NameStage::none;
    // A point's name with a halo: its point, and the lines of the figure
    // through it, the only strokes the halo breaks.
    Spot halo_point{};
    std::vector<DrawnLine> halo_lines{};
    // ... and the pixels of those lines beyond the halo that break with it:
    // the pieces too short to stand on their own beside it (pieces.h).
    InkRuns halo_taken{};
    // A legible place in sight was there but for another text standing by
    // it: placed again together with that text's label, it may find one.
    bool texts_in_the_way = false;
    // How it stands, its move counted.
    Standing standing() const;
};
// How labels placed together stand.
Standing standing_of(const std::vector<Placed>& placed);
// Breaks the lines through each named point round its name where it has a halo.
void break_strokes_round(const std::vector<Placed>& placed);

// The nearest place to the wish (moves of whole pixels, shortest first; of
// moves as long, the first going round from the right, downwards) that
// belongs, in sight of what it names, and keeps every room; where none does,
// the belonging place in sight that stands best (the wish's ways out among
// them); where none is in sight, the belonging place that stands best, out
// of sight; where none belongs, the wish. The placed label is added to the
// ground as a text.
Placed place(Ground& ground, const Wish& wish);
// Several labels: each placed in turn; where two of them end up short of
// the room between them, those two are placed again together, of their
// clear places the pair that moves least.
std::vector<Placed> place_all(Ground& ground, const std::vector<Wish>& wishes);

// What the placer keeps from one placing of a figure's labels to the next:
// for each label, its maps of the strokes and dots about it and where it went
// among which neighbours, for as long as the ground within its reach stays
// as it was; and the placings of the figures it has placed.
struct LabelRecall;
class Memory {
public:
    Memory();
    ~Memory();
    Memory(const Memory&) = delete;
    Memory& operator=(const Memory&) = delete;
    // The ink of `text` printed by the text engine with its pen at a whole
    // pixel, measured once for each text, face and size and moved with the pen.
    Ink text_ink(Spot pen, const Text& text);

private:
    friend struct MemoryAccess;
    std::vector<std::unique_ptr<LabelRecall>> recalls_;  // one a label
    struct Kept;
    std::unique_ptr<Kept> kept_;
};

// Several labels as place_all places them; where some end short of their
// room, placed again with each of those first in turn (a label hemmed in
// takes its place before its neighbours take theirs), for a few rounds,
// keeping the order whose labels stand best. With a memory, the same labels
// placed again on a ground that differs from the last one only here and
// there take from it what still holds.
std::vector<Placed> place_all_hemmed_first(Ground& ground, const std::vector<Wish>& wishes, Memory* memory = nullptr);

// ------------------------------------------------------------ a figure's tries
// A box on the page, px.
struct Box {
    float x0, y0, x1, y1;
};
// One way a figure may lay a part of itself (an arc further out, its label
// further along, a smaller mark), for its labels to be placed on.
struct Try {
    // What it adds to the figure's ground.
    std::function<void(Ground&)> lay;
    // Where it differs from the tries before it: another try is made only
    // where a label that does not stand clear stands within
    // reach_of_a_change px of one of these boxes.
    std::vector<Box> changes;
    // It departs from the figure as drawn (a mark made smaller): made only
    // where a label illegible, astray, out of sight, run into or further out stands near
    // what it changes, and taken only where it leaves fewer such labels.
    bool last_resort = false;
};
// The try whose labels stand best and where they went.
struct Tried {
    std::size_t chosen = 0;
    std::vector<Placed> placed;
};
// The labels placed on each try in turn (place_all_hemmed_first), until one
// leaves every label clear; `make_ground()` makes the figure's ground, once,
// for the tries to be laid on in turn. A figure placed before, standing as
// `figure` says (its points and whatever else fixes it), is answered from
// the memory.
const Tried& place_on_best_try(const std::vector<float>& figure, const std::function<Ground()>& make_ground,
                               const std::vector<Try>& tries, const std::function<std::vector<Wish>()>& wishes,
                               Memory& memory);

}  // namespace lesson::labels

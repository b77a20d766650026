// How a placing stands: the one ranking of the placer. A label at one of
// its places, labels placed together, a figure's tries: each is a Standing,
// and the better is the smaller, compared field by field in the order below:
// legible first (the fewest labels something of the figure touches, or
// another text crowds, then the fewest crowded), then belonging (the fewest
// labels astray from what they name, then out of sight of it), then the
// fewest run into, further out, breaking a line not through their point,
// grazed, then the shallowest graze, the
// fewest outside the box or in a face, the least short of room at worst,
// the fewest short, and last the least moved.
//
// One label's places are ranked as they stand there, before it is placed:
// the search tries them nearest first, and of places that stand alike the
// first tried stays. Placed labels count their moves too.
#pragma once

#include <compare>

#include "room.h"

namespace lesson::labels {

// How a label stands at a place: with all its room; short of it but legible
// (Room::legible: nothing touches its ink, no text crowds it); apart (its
// ink touching no other text, no stroke or dot overlapping it); grazed by a
// line of the figure (Wish::graze); further out than its name reaches
// (Wish::further); or run into.
enum class Way { clear, legible, apart, grazed, further, run_into };

// How a label with `room` stands where a line may graze it up to `graze` px.
Way way_of(const Room& room, float graze);

struct Standing {
    int illegible = 0;  // labels something of the figure touches, or another text crowds
    int crowded = 0;    // ... of them, labels another text stands nearer than their room
    int astray = 0;        // labels where none of their places belongs (left where the figure put them)
    int out_of_sight = 0;  // labels with something of the figure between them and what they name
    int run_into = 0;  // labels run into
    int further = 0;   // labels further out
    int breaking = 0;  // labels with a line not through their point broken under them
    int grazed = 0;    // labels grazed
    float depth = 0;   // the deepest a grazing line reaches into a label, px
    int outside = 0;   // labels run into outside the box labels keep inside
    int in_face = 0;   // ... inside a filled face
    int worst_short = 0;  // the most px a label falls short of one rule
    int short_of_room = 0;  // labels short of some room
    int moved = 0;     // px the placed labels moved, across and down, added up
    auto operator<=>(const Standing&) const = default;

    // A label standing `way` with `room` at a place. A label outside the box
    // counts as outside, whatever room it keeps there.
    static Standing of(const Room& room, Way way);
    // Labels placed together: their counts and moves add up, the worst
    // short and the deepest graze are the worst of any.
    Standing& operator+=(const Standing& other);
    // How the worst label stands.
    Way worst_way() const;
    bool all_clear() const { return short_of_room == 0 && astray == 0 && out_of_sight == 0; }
    // Only how many labels are illegible, crowded, astray, out of sight, run
    // into and further out: a figure that departs from its drawing for its
    // labels' sake does so only where that leaves fewer such labels.
    Standing hemmed() const {
        return {.illegible = illegible,
                .crowded = crowded,
                .astray = astray,
                .out_of_sight = out_of_sight,
                .run_into = run_into,
                .further = further};
    }
};

// ------------------------------------------------------------ a point's name
// Where no place keeps a point's name clear, it stands by the one rule a
// class reads a name by, stage by stage, each before the next (search.cpp
// goes through them): nearness makes a name its point's.
// 1. a legible place within reach of its point (Belongs::reach, by its
//    ink), in sight of it: the search's legible pass, before these;
// 2. the same against its own lines, the halo breaking them round it: in
//    sight of its point (within_in_sight), or on its point's side of every
//    other line (within_on_its_side);
// 3. within reach, a line not its point's broken under it where nothing
//    else within reach is legible (within_breaking_a_line): the halo breaks
//    that line under the name only, never a mark, an arc or a text; the
//    name stays on its point's side of every line not under it, and off its
//    point;
// 4. further out (the wish's looser test), on its point's side, in sight
//    of it first (further_in_sight, further_on_its_side);
// 5. across a line from its point, within reach, then further out
//    (across_within, across_further); last, touching the rest of the figure
//    (touching).
// Points standing together keep their own rule (names.h, `together`).
enum class NameStage {
    within_in_sight,
    within_on_its_side,
    within_breaking_a_line,
    further_in_sight,
    further_on_its_side,
    across_within,
    across_further,
    touching,
    none,
};

// Within a stage, where the name stands against its own lines: the places
// its own lines leave whole first, then those they touch (`on_own` 1),
// then those they run into (2) up to a graze, then deeper (`deeper`); of
// each, those keeping all their room from the rest (`full`) first. Where a
// line not its point's runs under it: the fewer such lines first, then
// those keeping all their room from the rest. Of places alike, the first
// in order stays.
struct NameRank {
    NameStage stage = NameStage::none;
    int rank = 0;
    auto operator<=>(const NameRank&) const = default;
    static int beside_own_lines(int on_own, bool deeper, bool full) { return 4 * on_own + 2 * (on_own == 2 && deeper) + !full; }
    static int breaking(int lines_under, bool full) { return 2 * lines_under + !full; }
    // Nothing betters a place in the first stage its own lines only touch
    // and keeping all its room, nor one with a single line under it.
    bool unbettered() const {
        return (stage == NameStage::within_in_sight && rank <= beside_own_lines(1, false, true)) ||
               (stage == NameStage::within_breaking_a_line && rank <= breaking(1, true));
    }
};

// ---------------------------------------------- where nothing is legible
// A label no legible place in sight holds (search.cpp), by the ranking
// above, in this order:
// 1. a point's name, legible out of sight: the place whose ink comes
//    nearest its point, close to it (nearest_legible_unseen);
// 2. of its places apart, then grazed, then run into, the one that stands
//    best (Standing); one run into gives way to the nearest place further
//    out where the wish allows one (`further_first`), nearest by its move
//    with each px short of its room counted as a px further
//    (`further_out_by`);
// 3. a point's name keeps off the lines through its point, unless another
//    text crowds it there and on them none does: a break of the strokes
//    mends no crowding (`own_lines_asked`, `on_own_lines_instead`);
// 4. belonging and in sight, however short of room, before any place out of
//    sight, so long as it touches no other text (`kept_in_sight`); where it
//    does, the place out of sight, unless that one touches a text too
//    (`in_sight_before`).
struct Placed;
// Whether the best of a label's places apart, grazed or run into (standing
// `best`) gives way to a place further out.
inline bool further_first(Way best) { return best == Way::run_into; }
// How far out a place further out stands: its move's length, and a px for
// each px it falls short of its room.
inline float further_out_by(float length, int short_by) { return length + static_cast<float>(short_by); }
// Whether a point's name looks on the lines through its point, given its
// place off them (none where it has none).
inline bool own_lines_asked(const Room* off) { return !off || !off->texts_kept(); }
// ... and whether it stands there, at a place with `on` room.
inline bool on_own_lines_instead(const Room* off, const Room& on) {
    return own_lines_asked(off) && (!off || on.texts_kept());
}
// Whether a label's place short of room is kept without a look out of sight.
bool kept_in_sight(const Placed& placed);
// Whether it is kept before the place found out of sight.
bool in_sight_before(const Placed& placed, const Placed& unseen);

}  // namespace lesson::labels

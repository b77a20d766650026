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
//
// Every choice of the placer is made here, each named once: how a place
// stands (Standing); a point's name's stages and their ranks, read from what
// a search found of a place (NameStage, NameRank, name_rank), and the order
// of the searches that find them (name_searches); what gives way to what
// where nothing is legible; two labels placed again together (PairRank); a
// name brought back within its reach, and a figure's tries
// (kept_within_reach_again, try_better). The searches and the solver only
// ask these: they report what they find.
#pragma once

#include <compare>
#include <iterator>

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
    int moved_across_and_down = 0;  // px the placed labels moved, |dx| + |dy| each, added up
    auto operator<=>(const Standing&) const = default;

    // A label standing `way` with `room` at a place. A label outside the box
    // counts as outside, whatever room it keeps there.
    static Standing of(const Room& room, Way way);
    // A label placed: as it stands at its place, and astray where it does
    // not belong there, out of sight where something of the figure stands
    // between it and what it names, breaking where a halo breaks a line not
    // through its point under it, further out where a point's name stands
    // beyond its reach (however it came there), its move (dx, dy) counted.
    struct Placing {
        bool belongs = true, in_sight = true, breaking = false, beyond_reach = false;
        int dx = 0, dy = 0;
    };
    static Standing of(const Room& room, Way way, const Placing& placing);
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
// class reads a name by, stage by stage, each before the next: nearness
// makes a name its point's, and a class reads a name as belonging to what
// its middle stands by.
// 1. a legible place within reach of its point (Belongs::reach, by its
//    ink), in sight of it (within_in_sight);
// 2. the same against its own lines, the halo breaking them round it: in
//    sight of its point (within_in_sight), or on its point's side of every
//    other line (within_on_its_side);
// 3. within reach, a line not its point's under its edge, broken under the
//    name only (within_breaking_a_line): never a mark, an arc or a text; the
//    name's middle stays on its point's side of that line and
//    middle_off_a_broken_line px off it, the name on its point's side of
//    every line not under it, and off its point;
// 4. further out (the wish's looser test), on its point's side, in sight
//    of it first (further_in_sight, further_on_its_side);
// 5. across a line from its point, within reach (in sight of it with a
//    halo, or legible out of sight close to it), then further out
//    (across_within, across_further).
// Where none of these is legible, a name within reach with a line not its
// point's broken under it, however near its middle (a class may take it for
// a point of that line, but reads it: breaking_through_its_middle), before
// one that something of the figure touches (touching).
// Points standing together keep their own rule (names.h, `together`).
enum class NameStage {
    within_in_sight,
    within_on_its_side,
    within_breaking_a_line,
    further_in_sight,
    further_on_its_side,
    across_within,
    across_further,
    breaking_through_its_middle,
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
    static constexpr int beside_own_lines(int on_own, bool deeper, bool full) {
        return 4 * on_own + 2 * (on_own == 2 && deeper) + !full;
    }
    static constexpr int breaking(int lines_under, bool full) { return 2 * lines_under + !full; }
    // Nothing betters a place in the first stage its own lines only touch
    // and keeping all its room, nor one with a single line under it.
    bool unbettered() const {
        return (stage == NameStage::within_in_sight && rank <= beside_own_lines(1, false, true)) ||
               ((stage == NameStage::within_breaking_a_line || stage == NameStage::breaking_through_its_middle) &&
                rank <= breaking(1, true));
    }
};

// What a search of a point's name's rule found of one of its places: the
// facts alone, which name_rank reads its stage and rank from. A search asks
// the costly facts last (across a line, in sight), each only where the
// place may still better what was found: one not yet asked it leaves as
// below, the best, so that name_rank gives the best the place may stand at.
struct NamePlace {
    // What the name stands against there, as the search that found it
    // looks: nothing, legible as the figure is drawn; its own lines (the
    // lines through its point), a halo breaking those that touch it, nothing
    // else of the figure near it; a line not its point's under its edge,
    // broken under it with its own lines, its middle on its point's side of
    // that line and off it (middle_beside); such a line with the name's
    // middle across it or near it.
    enum class Against { nothing, own_lines, a_line_under_its_edge, a_line_through_its_middle };
    Against against = Against::nothing;
    bool touched = false;  // something of the figure but its own lines touches it
    bool within = true;    // within its reach of its point; else further out, by the wish's looser test
    bool across = false;   // the way from its point to its ink's nearest pixel crosses a line not its own
    bool in_sight = true;  // nothing of the figure stands between it and its point (sight.h)
    int on_own = 0;        // its own lines clear of it (0), touching it (1) or running into it (2) ...
    bool deeper = false;   // ... the middle line of one of them through its ink
    int lines_under = 0;   // lines not its point's broken under it
    bool full = true;      // it keeps all its room from the rest of the figure (room_from_stroke, room_from_dot)
};

// The stage and rank of a point's name's place, from what its search found
// there (none where the place stands in no stage of the rule).
constexpr NameRank name_rank(const NamePlace& place) {
    using enum NameStage;
    using Against = NamePlace::Against;
    switch (place.against) {
        case Against::nothing:
            // Legible in sight: the search took the one that stands best
            // (Standing), before any other of the stage. Out of sight, close
            // to its point (legible_unseen_within): across a line, something
            // of the figure standing between them.
            if (place.in_sight) return {within_in_sight, 0};
            return {across_within, NameRank::beside_own_lines(0, false, place.full)};
        case Against::own_lines: {
            const int rank = NameRank::beside_own_lines(place.on_own, place.deeper, place.full);
            if (place.touched) return {touching, rank};
            if (place.across) return {place.within ? across_within : across_further, rank};
            if (!place.within) return {place.in_sight ? further_in_sight : further_on_its_side, rank};
            // One its own lines leave whole stands on its point's side: the
            // legible places in sight were asked before (legible_in_sight).
            return {place.on_own > 0 && place.in_sight ? within_in_sight : within_on_its_side, rank};
        }
        case Against::a_line_under_its_edge:
        case Against::a_line_through_its_middle:
            // Across a line not under it, it stands in neither stage.
            if (place.across) return {};
            return {place.against == Against::a_line_under_its_edge ? within_breaking_a_line
                                                                    : breaking_through_its_middle,
                    NameRank::breaking(place.lines_under, place.full)};
    }
    return {};
}

// The searches that find a point's name's places (search.cpp), in the order
// they are asked, and the best place each may find (best_found_by), whose
// stage is the first it finds places in (first_stage_of):
// - the legible places within reach in sight (stage 1);
// - the places against its own lines, or keeping off every other line,
//   within reach, further out and across a line (stages 2, 4 and 5);
// - the places within reach with a line not its point's under its edge
//   (stage 3);
// - the legible places out of sight whose ink comes within
//   legible_unseen_within px of its point: across a line within reach
//   (stage 5), nearest its point by its ink;
// - where none of these is legible, the places within reach with a line
//   not its point's under it, however near its middle: those the search
//   for stage 3 passed over for that line, so that it comes after that
//   search (which is left out only where a place of stage 3 or earlier was
//   found, and then so is this one).
// Of what they find, the place of the earliest stage stands, of the best
// rank in it; of places alike, the one found first.
enum class NameSearch {
    legible_in_sight,
    against_own_lines,
    breaking_a_line,
    legible_unseen,
    breaking_through_its_middle
};
inline constexpr NameSearch name_searches[] = {NameSearch::legible_in_sight, NameSearch::against_own_lines,
                                               NameSearch::breaking_a_line, NameSearch::legible_unseen,
                                               NameSearch::breaking_through_its_middle};
inline constexpr NamePlace best_found_by(NameSearch search) {
    using Against = NamePlace::Against;
    switch (search) {
        case NameSearch::legible_in_sight: return {};
        case NameSearch::against_own_lines: return {.against = Against::own_lines, .on_own = 1};
        case NameSearch::breaking_a_line: return {.against = Against::a_line_under_its_edge};
        case NameSearch::legible_unseen: return {.in_sight = false};
        case NameSearch::breaking_through_its_middle: return {.against = Against::a_line_through_its_middle};
    }
    return {};
}
inline constexpr NameStage first_stage_of(NameSearch search) { return name_rank(best_found_by(search)).stage; }
// Whether a search whose places stand in `earliest` at best may better what
// was found (it finds nothing past the stages from `earliest` on).
inline bool may_better(NameRank found, NameStage earliest) { return NameRank{earliest, 0} < found; }
// The search through a line's middle goes through the moves the search for
// stage 3 passed over: it is asked after it.
static_assert([] {
    int under_its_edge = -1, through_its_middle = -1;
    for (int k = 0; k < static_cast<int>(std::size(name_searches)); ++k) {
        if (name_searches[k] == NameSearch::breaking_a_line) under_its_edge = k;
        if (name_searches[k] == NameSearch::breaking_through_its_middle) through_its_middle = k;
    }
    return 0 <= under_its_edge && under_its_edge < through_its_middle;
}());

// ---------------------------------------------- where nothing is legible
// A label no legible place holds (none in sight, and for a point's name none
// by the stages above), by the ranking above, in this order:
// 1. of its places apart, then grazed, then run into, the one that stands
//    best (Standing); one run into gives way to the nearest place further
//    out where the wish allows one (`further_first`), nearest by its move
//    with each px short of its room counted as a px further
//    (`further_out_by`);
// 2. a point's name keeps off the lines through its point, unless another
//    text crowds it there and on them none does: a break of the strokes
//    mends no crowding (`own_lines_asked`, `on_own_lines_instead`);
// 3. belonging and in sight, however short of room, before any place out of
//    sight, so long as it touches no other text (`kept_in_sight`); where it
//    does, the place out of sight, unless that one touches a text too
//    (`in_sight_before`).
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
// Whether a label's place short of room, where it belongs and stands in
// sight (`belongs_in_sight`), is kept without a look out of sight.
inline bool kept_in_sight(bool belongs_in_sight, const Room& room) { return belongs_in_sight && room.from_texts >= 1; }
// Whether it is kept before the place found out of sight, with `unseen`.
inline bool in_sight_before(bool belongs_in_sight, const Room& unseen) {
    return belongs_in_sight && unseen.from_texts < 1;
}

// ---------------------------------------------- labels placed together
// Two labels that crowd each other placed again together, of their places
// apart: the pair that falls least short of its room (the two labels' px
// short added up) stands best, then the one that moves least by the squares
// of the two moves added up (two short moves before one long one, where
// Standing adds up the moves across and down); of pairs alike, the first
// found.
struct PairRank {
    int short_by = 1 << 30;
    int squared_moves = 1 << 30;  // dx * dx + dy * dy of each move, added up
    auto operator<=>(const PairRank&) const = default;
    // One label's place, as it counts in a pair: its px short, its move.
    static constexpr PairRank of(int short_by, int dx, int dy) { return {short_by, dx * dx + dy * dy}; }
    // The pair of two places.
    constexpr PairRank operator+(const PairRank& other) const {
        return {short_by + other.short_by, squared_moves + other.squared_moves};
    }
    // Whether, this the best pair found, the first label's places (nearest
    // first) are gone through no further from one (`first`, as it counts
    // alone) that falls as short as the best pair and moves as far: each
    // pair with it or a place after it moves as far or further. Of clear
    // places, which fall short of nothing, none of those pairs betters the
    // best; of legible ones, a place after it falling less short might, and
    // is not looked for.
    constexpr bool ends_the_search(const PairRank& first) const {
        return first.short_by >= short_by && first.squared_moves >= squared_moves;
    }
};

// A point's name carried beyond its reach, placed again before the
// neighbours that hold its place: the labels placed so (`tried`) are kept
// only where fewer of them stand illegible, astray, out of sight, run into
// or further out than `before` (a name brought within reach is not traded
// for another pushed out, nor for moves or room), and where they stand
// better than the best kept so far.
inline bool kept_within_reach_again(const Standing& before, const Standing& tried, const Standing& best) {
    return tried.hemmed() < before.hemmed() && tried < best;
}

// A figure's labels placed on one of its tries (`tried`) stand better than
// on the best try so far; a last resort, which departs from the figure as
// drawn, only where it leaves fewer labels hemmed in.
inline bool try_better(const Standing& tried, const Standing& best, bool last_resort) {
    return last_resort ? tried.hemmed() < best.hemmed() : tried < best;
}

}  // namespace lesson::labels

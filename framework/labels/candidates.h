// The places a label may take, in the order they are tried, and the one loop
// every search of the placer goes through them with. Private to the placer.
#pragma once

#include <span>

#include "placing.h"
#include "recall.h"

namespace lesson::labels {

// A move of a label's ink by whole px.
struct Move {
    int dx, dy;
};
// Every move at most `reach` long, shortest first; of moves as long, the
// first going round from the right, downwards.
std::span<const Move> moves_within(int reach);

// One place of a label: the k-th move and its ink moved there.
struct Candidate {
    std::size_t k;
    int dx, dy;
    const Ink& ink;
};

// The label placed at the candidate, standing `way` with `room` there.
inline Placed placed_at(const Candidate& c, const Room& room, Way way) {
    return {.dx = c.dx, .dy = c.dy, .room = room, .belongs = true, .ink = c.ink, .way = way};
}

// What a search says of a move before its ink is moved there: ask it, pass
// it over, or stop looking.
enum class Next { ask, pass, stop };

// Which test of belonging a search asks: the wish's own, or its looser one
// for places further out.
enum class Test { belongs, further };

// The ink moved to each place in turn (one ink, reused: a search moves one
// ink to thousands of places).
Ink& moved_ink();

// Placing one label: where it goes on the ground (search.cpp), not yet added
// to it; with a recall, what the label knows of its places is used and
// added to.
Placed find_place(const Ground& ground, const Wish& wish, LabelRecall* recall);

// The one loop: for each move within the wish's reach, in order, `before`
// (k, dx, dy) says from the maps whether to ask it; a place that does not
// belong by `test` is passed over (what the recall knows of it, or learns,
// spares asking again), and so is one out of sight of what it names on
// `in_sight_on` where that is given; `visit` (Candidate) sees the rest and
// answers whether to go on.
template <class Before, class Visit>
void for_each_place(const Wish& wish, Test test, LabelRecall* recall, const Ground* in_sight_on, Before before,
                    Visit visit) {
    const std::span<const Move> moves = moves_within(wish.reach);
    const bool remembered = recall && test == Test::belongs;
    const Belongs& names = test == Test::belongs ? wish.belongs : wish.further;
    const bool sighted = in_sight_on && !names.sight.empty();
    Ink& at = moved_ink();
    for (std::size_t k = 0; k < moves.size(); ++k) {
        const auto [dx, dy] = moves[k];
        if (remembered && recall->known_not_to_belong(k)) continue;
        const Next next = before(k, dx, dy);
        if (next == Next::stop) break;
        if (next == Next::pass) continue;
        shift_into(at, wish.ink, dx, dy);
        if (remembered) {
            if (!recall->belongs_at(k, wish, at)) continue;
        } else if (names && !names(at)) {
            continue;
        }
        if (sighted && !(remembered ? recall->in_sight_at(k, *in_sight_on, names.sight, at)
                                    : in_sight(*in_sight_on, at, names.sight)))
            continue;
        if (!visit(Candidate{k, dx, dy, at})) break;
    }
}

}  // namespace lesson::labels

// The places a label may take, in the order they are tried, and the one loop
// every search of the placer goes through them with. Private to the placer.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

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

// A label's ink moved to a place, moved only once something asks for it:
// most places are answered by what the maps and the recall already know.
class MovedInk {
public:
    MovedInk(const Ink& from, Ink& scratch) : from_(from), scratch_(scratch) {}
    void to(int dx, int dy) { dx_ = dx, dy_ = dy, moved_ = false; }
    const Ink& operator()() {
        if (!moved_) shift_into(scratch_, from_, dx_, dy_), moved_ = true;
        return scratch_;
    }

private:
    const Ink& from_;
    Ink& scratch_;
    int dx_ = 0, dy_ = 0;
    bool moved_ = false;
};

// One place of a label: the k-th move and its ink moved there.
struct Candidate {
    std::size_t k;
    int dx, dy;
    MovedInk& moved;
    const Ink& ink() const { return moved(); }
};

// The label placed at the candidate, standing `way` with `room` there.
inline Placed placed_at(const Candidate& c, const Room& room, Way way) {
    return {.dx = c.dx, .dy = c.dy, .room = room, .belongs = true, .ink = c.ink(), .way = way};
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
    MovedInk at(wish.ink, moved_ink());
    // A label placed again keeps the list of its moves whose box comes
    // within its name's reach: only those can belong.
    const std::vector<std::uint32_t>* within = nullptr;
    if (remembered && names.reach >= 0) {
        if (!recall->within_reach_made) {
            for (std::size_t k = 0; k < moves.size(); ++k)
                if (!names.too_far(wish.ink, moves[k].dx, moves[k].dy)) recall->within_reach.push_back(static_cast<std::uint32_t>(k));
            recall->within_reach_made = true;
        }
        within = &recall->within_reach;
    }
    const std::size_t count = within ? within->size() : moves.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t k = within ? (*within)[i] : i;
        const auto [dx, dy] = moves[k];
        if (remembered && (recall->known_not_to_belong(k) || (sighted && recall->known_out_of_sight(k)))) continue;
        const Next next = before(k, dx, dy);
        if (next == Next::stop) break;
        if (next == Next::pass) continue;
        at.to(dx, dy);
        if (!within && names.too_far(wish.ink, dx, dy)) {
            if (remembered) recall->know_not_to_belong(k);
            continue;
        }
        if (remembered) {
            if (!recall->belongs_at(k, wish, at)) continue;
        } else if (names && !names(at())) {
            continue;
        }
        if (sighted && !(remembered ? recall->in_sight_at(k, *in_sight_on, names.sight, at)
                                    : in_sight(*in_sight_on, at(), names.sight)))
            continue;
        if (!visit(Candidate{k, dx, dy, at})) break;
    }
}

}  // namespace lesson::labels

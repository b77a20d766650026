// The places a label may take, in the order they are tried, and the one loop
// every search of the placer goes through them with. Private to the placer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "placing.h"
#include "recall.h"
#include "room.h"

namespace lesson::labels {

// A move of a label's ink by whole px.
struct Move {
    int dx, dy;
    float length;  // std::hypot(dx, dy)
};
// Every move at most `reach` long, shortest first; of moves as long, the
// first going round from the right, downwards.
std::span<const Move> moves_within(int reach);
// The k-th move of that order (the same whatever the reach).
const Move& move_at(std::size_t k);
// For each move of a map of moves of `reach` (Moves), by its bit (row by
// row, a row `row_words` words), its place in that order (-1: a move longer
// than the reach); and the map of the moves within the reach.
const std::vector<std::int32_t>& order_of_bits(int reach);
const Moves& moves_of_reach(int reach);

// A label's ink moved to a place, moved only once something asks for it:
// most places are answered by what the maps and the recall already know.
class MovedInk {
public:
    explicit MovedInk(const Ink& from) : from_(from) {}
    void to(int dx, int dy) { dx_ = dx, dy_ = dy, moved_ = nullptr; }
    const Ink& operator()() {
        if (!moved_) moved_ = &moving_ink(from_, dx_, dy_);
        return *moved_;
    }

private:
    const Ink& from_;
    int dx_ = 0, dy_ = 0;
    const Ink* moved_ = nullptr;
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
enum class Test { belongs = 0, further = 1 };

// The lines of sight one label's search asks, for each test of belonging,
// gathered once for the box its places can reach: over the pieces the ground
// had before `split` (a figure's ground shared by its tries) and over those
// laid since (the try at hand), apart.
class Looking {
public:
    Looking(const Ground& ground, const Wish& wish, std::size_t split = static_cast<std::size_t>(-1))
        : ground_(ground), wish_(wish), split_(split) {}
    // The ground's pieces before this: the figure's shared ground.
    std::size_t split() const { return split_; }
    const LinesOfSight& lines(Test test) {
        std::optional<LinesOfSight>& made = lines_[static_cast<int>(test)];
        if (!made) {
            const Ink& ink = wish_.ink;
            const float reach = static_cast<float>(std::max(wish_.reach, 0)) + 1;
            const Sight& sight = (test == Test::belongs ? wish_.belongs : wish_.further).sight;
            const SightBox box = sight_box(sight, {static_cast<float>(ink.x0) - reach, static_cast<float>(ink.y0) - reach,
                                                   static_cast<float>(ink.x1) + 1 + reach,
                                                   static_cast<float>(ink.y1) + 1 + reach});
            made.emplace();
            made->shared = SightLines(ground_, sight, box, 0, split_);
            if (split_ < ground_.pieces().size()) made->part = SightLines(ground_, sight, box, split_);
        }
        return *made;
    }

private:
    const Ground& ground_;
    const Wish& wish_;
    std::size_t split_;
    std::optional<LinesOfSight> lines_[2];
};

// Whether the ink moved (dx, dy) stands in a filled face or outside the box
// labels keep inside: there it keeps no room, whatever the texts (asked
// before the room, it spares reading them).
inline bool faced_or_outside(const Ground& ground, const Ink& ink, int dx, int dy) {
    Ink box;
    box.x0 = ink.x0 + dx, box.x1 = ink.x1 + dx, box.y0 = ink.y0 + dy, box.y1 = ink.y1 + dy;
    return !ground.inside(box) || ground.in_face(box.middle());
}

// Placing one label: where it goes on the ground (search.cpp), not yet added
// to it; with a recall, what the label knows of its places is used and
// added to.
Placed find_place(const Ground& ground, const Wish& wish, LabelRecall* recall);

// The one loop: for each move within the wish's reach, in order, from the
// `from`-th on, `before` (k, dx, dy) says from the maps whether to ask it; a
// place that does not belong by `test` is passed over (what the recall knows
// of it, or learns, spares asking again), and so is one out of sight of what
// it names where `sight` is given (the lines of sight of the names `test`
// asks); `visit` (Candidate) sees the rest and answers whether to go on.
// Where a map of the moves `before` may ask (`open`) is given with a recall,
// only those of them not known to be passed over are gone through (their
// bits, put in order): the same places, in the same order, as going through
// every move. Where the map is one of the label's own on the whole ground
// (`opened` says which), the moves put in order are kept with it for the
// searches to come on that ground. With `sight_last`, the line of sight is left to `visit` to ask
// (after its cheaper questions), places known to be out of sight passed over
// still.
template <class Before, class Visit>
void for_each_place(const Wish& wish, Test test, LabelRecall* recall, const LinesOfSight* sight, Before before,
                    Visit visit, const Moves* open = nullptr, std::size_t from = 0, bool sight_last = false,
                    std::optional<Opened> opened = std::nullopt) {
    const std::span<const Move> moves = moves_within(wish.reach);
    const int t = static_cast<int>(test);
    const Belongs& names = test == Test::belongs ? wish.belongs : wish.further;
    const bool sighted = sight && !names.sight.empty();
    MovedInk at(wish.ink);
    // One place: false where the search stops.
    auto place = [&](std::size_t k) {
        const int dx = moves[k].dx, dy = moves[k].dy;
        if (recall && (recall->naming[t].known_not_to_belong(k) || (sighted && recall->naming[t].known_out_of_sight(k))))
            return true;
        const Next next = before(k, dx, dy);
        if (next == Next::stop) return false;
        if (next == Next::pass) return true;
        at.to(dx, dy);
        if (names.too_far(wish.ink, dx, dy)) {
            if (recall) recall->naming[t].know_not_to_belong(k);
            return true;
        }
        if (recall) {
            if (!recall->naming[t].belongs_at(k, names, at)) return true;
        } else if (names && !names(at())) {
            return true;
        }
        if (sighted && !sight_last && !(recall ? recall->naming[t].in_sight_at(k, *sight, at) : sight->clear(at())))
            return true;
        return visit(Candidate{k, dx, dy, at});
    };
    if (!open || !recall) {
        for (std::size_t k = from; k < moves.size(); ++k)
            if (!place(k)) return;
        return;
    }
    // The open moves not known to be passed over, put in order on a row of
    // bits by the moves' order; or as they were put for an earlier search.
    MovesInOrder* in_order = nullptr;
    if (opened) {
        std::list<WholeFinds::InOrder>& kept = recall->whole.in_order;
        auto found = std::find_if(kept.begin(), kept.end(), [&](const WholeFinds::InOrder& o) {
            return o.opened == *opened && o.test == t && o.sighted == sighted;
        });
        if (found == kept.end()) found = kept.insert(kept.end(), {*opened, t, sighted, {}});
        in_order = &found->moves;
    } else {
        thread_local MovesInOrder scratch;
        scratch.clear();
        in_order = &scratch;
    }
    if (in_order->empty()) {
        const Moves& not_named = recall->naming[t].not_named(wish, names);
        const Moves* unseen[2] = {nullptr, nullptr};
        if (sighted) {
            const auto [over_shared, over_part] = recall->naming[t].out_of_sight(wish.reach);
            unseen[0] = &over_shared, unseen[1] = &over_part;
        }
        const std::vector<std::int32_t>& order = order_of_bits(wish.reach);
        const Moves& within = moves_of_reach(wish.reach);
        in_order->assign((moves.size() + 63) / 64, 0);
        std::uint64_t* const into = in_order->data();
        for (std::size_t w = 0; w < open->bits.size(); ++w) {
            std::uint64_t bits = open->bits[w] & within.bits[w] & ~not_named.bits[w];
            if (sighted) bits &= ~unseen[0]->bits[w] & ~unseen[1]->bits[w];
            while (bits) {
                const std::int32_t k = order[64 * w + static_cast<std::size_t>(__builtin_ctzll(bits))];
                bits &= bits - 1;
                into[static_cast<std::size_t>(k) / 64] |= std::uint64_t{1} << (k % 64);
            }
        }
    }
    // From the `from`-th move on.
    for (std::size_t w = from / 64; w < in_order->size(); ++w) {
        std::uint64_t bits = (*in_order)[w];
        if (w == from / 64) bits &= ~std::uint64_t{0} << (from % 64);
        for (; bits; bits &= bits - 1)
            if (!place(64 * w + static_cast<std::size_t>(__builtin_ctzll(bits)))) return;
    }
}

}  // namespace lesson::labels

// What one label placed again and again keeps of its places (a figure trying
// a part of itself several ways, a figure the learner moves): private to the
// placer.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "move_maps.h"
#include "placing.h"

namespace lesson::labels {

// Where its ink would come near the strokes, dots and marks, for every move,
// the same however the other labels stand; how deep the lines reach into
// it; where it went among which neighbours. All of it holds while the ground
// within its reach (`seen`) stays as it was; what it names holds always.
struct LabelRecall {
    Ground::View seen;
    bool seen_kept = false;
    std::vector<Moves> strokes, dots;  // [g]: the moves at which it stands less than g px blank
    Moves marks;                       // ... at which a stroke not a line overlaps it
    // The same read off for each move (by the moves' order): blank px to the
    // strokes and to the dots, up to the room asked (-1: overlapping).
    std::vector<signed char> blank_strokes, blank_dots;
    bool made = false;
    // The moves at which it stands short of its room from strokes or dots,
    // over `reach` at least (the maps above answer for its whole reach).
    Moves blocked;
    bool blocked_made = false;
    // The moves (by their order) whose box comes within its name's reach:
    // the same on any ground.
    std::vector<std::uint32_t> within_reach;
    bool within_reach_made = false;
    // Whether the label names what it should at each move (by the moves'
    // order; -1: not yet asked): the same on any ground.
    std::vector<signed char> belongs;
    // Whether it stands in sight of what it names at each move, on the
    // ground it was asked on (-1: not yet asked).
    std::vector<signed char> sight;
    // How deep the lines reach into it at each move (by the moves' order;
    // below 0: not yet asked; a depth past the graze stands for any such).
    std::vector<float> depth;
    // Where it went with the texts within its reach standing as they stood
    // (each as its box, first run and number of runs): placed again in
    // another order among the same neighbours, it goes to the same place.
    std::map<std::vector<std::array<int, 8>>, Placed> placed_among;

    // Makes the maps of strokes, dots and marks for the wish's whole reach.
    void make(const Ground& ground, const Wish& wish);
    // The moves blocked by strokes or dots within `reach` at least.
    const Moves& blocked_within(const Ground& ground, const Wish& wish, int reach);
    // Whether it is known not to belong at the k-th move.
    bool known_not_to_belong(std::size_t k) const { return k < belongs.size() && belongs[k] == 0; }
    // Whether it is known to stand out of sight of what it names there.
    bool known_out_of_sight(std::size_t k) const { return k < sight.size() && sight[k] == 0; }
    // Whether it belongs at the k-th move, `at()` the ink moved there.
    template <class MovedInk>
    bool belongs_at(std::size_t k, const Wish& wish, MovedInk& at) {
        if (k >= belongs.size()) belongs.resize(k + 1, -1);
        if (belongs[k] < 0) belongs[k] = !wish.belongs || wish.belongs(at());
        return belongs[k] == 1;
    }
    // It is known not to belong at the k-th move (its box too far off).
    void know_not_to_belong(std::size_t k) {
        if (k >= belongs.size()) belongs.resize(k + 1, -1);
        belongs[k] = 0;
    }
    // Whether it stands in sight of what it names there, on the ground.
    template <class MovedInk>
    bool in_sight_at(std::size_t k, const Ground& ground, const Sight& of, MovedInk& at) {
        if (k >= sight.size()) sight.resize(k + 1, -1);
        if (sight[k] < 0) sight[k] = in_sight(ground, at(), of);
        return sight[k] == 1;
    }
    // The ground within its reach changed: what was found on it goes (what
    // it names stays).
    void forget_ground();
};

// The inks of texts and the placings of figures a memory keeps.
struct Memory::Kept {
    std::map<std::tuple<Text, Text, float>, Ink> texts;  // by text, face and size, the pen at the origin
    std::map<std::vector<float>, Tried> figures;         // by what fixes each figure
};

// What the solver reads of a memory.
struct MemoryAccess {
    static std::map<std::vector<float>, Tried>& of(Memory& memory) { return memory.kept_->figures; }
    static std::vector<std::unique_ptr<LabelRecall>>& recalls(Memory& memory) { return memory.recalls_; }
};

}  // namespace lesson::labels

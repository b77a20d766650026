// What a label names, and so the places it may take: a point's name stays
// by its point, a length or a ratio by its side or its arc, each with
// nothing of the figure between it and what it names (sight.h).
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "ink.h"
#include "rules.h"
#include "sight.h"

namespace lesson::labels {

// What a label names: whether a place of its ink keeps it by what it names
// (by the ink alone, the same on any ground), and where the eye goes from
// it to what it names (the line of sight, which asks the ground).
struct Belongs {
    std::function<bool(const Ink& ink)> test;
    Sight sight;
    // Where the test asks the ink to come within `reach` px of a point, the
    // point and the reach: a place whose box stands further off is known not
    // to belong before its ink is moved there.
    Spot near{};
    float reach = -1;
    // ... and the figure's other named points (one on the same spot too:
    // O on a vertex), which its name keeps off and leaves their ink.
    std::vector<Spot> others;
    // Whether another named point stands on the same spot as its point.
    bool shares_its_point() const {
        return std::any_of(others.begin(), others.end(), [this](Spot o) { return same_spot(o, near); });
    }
    // What the test is made of (its kind, its points, parts and margins),
    // for a memory to tell the same test met again; empty: a test it cannot
    // tell (its places are asked afresh each time).
    std::vector<float> key;
    // A first test every place that belongs passes by the middle of its ink
    // alone (a point's name nearer its point than any other point by its
    // middle), the one `test` asks: a map of the moves reads it off for all
    // of them at once, far cheaper than asking `test` of each.
    std::function<bool(Spot middle)> by_middle;
    // By how many px the middle passes that test (below 0: fails it),
    // about: it changes by at most two px for a px the middle moves, so that
    // a map need ask `by_middle` only where it comes near 0.
    std::function<double(Spot middle)> middle_margin;
    Belongs() = default;
    Belongs(std::nullptr_t) {}
    Belongs(std::function<bool(const Ink& ink)> t, Sight s = {}) : test(std::move(t)), sight(std::move(s)) {}
    explicit operator bool() const { return static_cast<bool>(test); }
    bool operator()(const Ink& ink) const { return test(ink); }
    // Whether the ink's box moved (dx, dy) stands too far to belong.
    bool too_far(const Ink& ink, int dx, int dy) const {
        if (reach < 0) return false;
        const float bx = std::max({static_cast<float>(ink.x0 + dx) + 0.5f - near.x, 0.0f,
                                   near.x - static_cast<float>(ink.x1 + dx) - 0.5f});
        const float by = std::max({static_cast<float>(ink.y0 + dy) + 0.5f - near.y, 0.0f,
                                   near.y - static_cast<float>(ink.y1 + dy) - 0.5f});
        return bx * bx + by * by > reach * reach;
    }
};

namespace names {
// A point's name: within `reach` of point p, and nearer to p than to any of
// the other named points (one on the same spot shares it) by `margin` px,
// both by its middle and by its ink's nearest pixel; in sight of p. Points
// closer to p than `together` px stand with it (A pressed onto D with S
// between them): a name is taller than the gap between them, so no ink
// stands nearer one of them than the others, and their names read in the
// order they stand. Of those, only its middle tells them apart.
Belongs point(Spot p, std::vector<Spot> others, float reach = name_reach, float margin = 0, float together = 0);
// A length or a ratio of the part a-b (with the dots of its arc, if any):
// its middle nearer to it than to any of the other parts by `margin`, on
// the given side of the line a-b (1 right of a->b on the screen, -1 left, 0
// either); other parts lying on the line through a and b are the same part.
// In sight of its arc, or of its side where it has none.
struct Part {
    Spot a, b;
    std::vector<Spot> arc{};
};
Belongs part(const Part& own, std::vector<Part> others, float margin = length_margin, float side = 0);
// The same for a part among arcs that share its line (a segment cut in two,
// each piece with its own arc, or the name of a line that carries arcs):
// another part with an arc is another part unless it has the same two ends
// (an arc lying on this one); only a part with no arc lying on the line
// through a and b is the same line.
Belongs part_among_arcs(const Part& own, std::vector<Part> others, float margin = length_margin);
}  // namespace names

}  // namespace lesson::labels

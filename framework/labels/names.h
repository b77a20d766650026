// What a label names, and so the places it may take: a point's name stays
// by its point, a length or a ratio by its side or its arc.
#pragma once

#include <functional>
#include <vector>

#include "ink.h"
#include "rules.h"

namespace lesson::labels {

// Whether a place of the label's ink keeps it by what it names.
using Belongs = std::function<bool(const Ink& ink)>;

namespace names {
// A point's name: within `reach` of point p and its middle nearer to p than
// to any of the other named points (one on the same spot shares it), by
// `margin` px.
Belongs point(Spot p, std::vector<Spot> others, float reach = name_reach, float margin = 0);
// A length or a ratio of the part a-b (with the dots of its arc, if any):
// its middle nearer to it than to any of the other parts by `margin`, on
// the given side of the line a-b (1 right of a->b on the screen, -1 left, 0
// either); other parts lying on the line through a and b are the same part.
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

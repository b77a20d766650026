// The line of sight: nothing of the figure stands between a label and what
// it names, as a cartographer keeps a town's name on its side of the river.
#pragma once

#include <cstddef>
#include <vector>

#include "ground.h"

namespace lesson::labels {

// What a label names as the eye goes to it from the label: a point, or the
// pieces of the side or the arc a length is read by; and the pieces of the
// figure that are what it names (its own side and arc), which stand in no
// one's way. Empty: the label asks no line of sight.
struct Sight {
    std::vector<Ground::Piece> target;
    std::vector<Ground::Piece> own;
    std::vector<Spot> ends;  // a side's ends: strokes meeting it there stand in no one's way
    bool empty() const { return target.empty(); }
    // What it names is one point.
    bool of_a_point() const;
};
Sight sight_of_point(Spot p);
// A length or a ratio of the part a-b, read by the arc through `arc` (its
// dots) where it has one, else by the side.
Sight sight_of_part(Spot a, Spot b, const std::vector<Spot>& arc);

// The rule: the straight way from the label's ink (its pixel nearest to what
// it names) to the nearest point of what it names crosses no piece of the
// figure on the ground, but the strokes through that point (and marks at it:
// a sector whose outline runs from it), the pieces at a side's ends, and what
// it names itself.
bool in_sight(const Ground& ground, const Ink& ink, const Sight& sight);

// The box the rule looks in for a label whose ink stays within `box`: the
// box and what it names.
struct SightBox {
    float x0, y0, x1, y1;
};
SightBox sight_box(const Sight& sight, SightBox box);

// The rule for one label at many places, with what does not hang on the
// place worked out once: the pieces of the ground (those from `first` to
// `last` in the order they were laid) that stand within the box where its
// way to what it names can run, and which of them stand in no one's way.
// The answers are in_sight's, piece for piece.
class SightLines {
public:
    SightLines() = default;
    SightLines(const Ground& ground, const Sight& sight, SightBox box, std::size_t first = 0,
               std::size_t last = static_cast<std::size_t>(-1));
    // Whether the ink stands in sight of what it names, as far as these
    // pieces go; the same for the way from the ink (way_from).
    bool clear(const Ink& ink) const;
    struct Way {
        Spot from, to;
    };
    Way way_from(const Ink& ink) const;
    bool clear(const Way& way) const;
    // No piece of the ground could stand in its way.
    bool none() const { return pieces_.empty(); }

private:
    const Sight* sight_ = nullptr;
    struct Kept {
        Ground::Piece piece;
        std::size_t stroke_from, stroke_to;  // the pieces of its stroke, within strokes_
        float from_point;  // where the label names a point: how near the piece comes to it
    };
    std::vector<Kept> pieces_;
    // Whether each piece stands aside wherever the label stands (it lies on
    // what the label names, or meets a side's end): asked once it first
    // meets a way (-1: not yet asked).
    mutable std::vector<signed char> aside_;
    std::vector<Ground::Piece> strokes_;  // the pieces of the kept pieces' strokes, stroke by stroke
};

// The line of sight of one label over a figure's ground shared by its tries
// and over what the try at hand laid on it, apart: what holds on the shared
// ground holds for every try.
struct LinesOfSight {
    SightLines shared, part;
    bool clear(const Ink& ink) const {
        if ((shared.none() && part.none()) || ink.empty()) return true;
        const SightLines::Way way = (shared.none() ? part : shared).way_from(ink);
        return shared.clear(way) && part.clear(way);
    }
};

}  // namespace lesson::labels

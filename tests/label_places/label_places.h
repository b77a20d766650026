// Labels moved clear of the texts and strokes around them, and the few
// places where no spot beside what a label names clears it as far as the
// rule asks, each with its reason. One file a unit, each adding its own
// cases; text_collision_test replays every moved label and holds the walk to
// the exceptions.
#pragma once

#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace lesson::label_places {

// A place on the page, in px.
struct Spot {
    double x, y;
};

// What a label names, so that the table can check that it stands beside it.
struct Names {
    enum class Kind { point, side, angle, region } kind = Kind::point;
    // The point; a side's two ends (and the middle of its length arc, where
    // the label reads by the arc); an angle's vertex, then a point on each of
    // its arms; a region's corners in order.
    std::vector<Spot> at;
    std::vector<Spot> others;  // a point's name: the figure's other named points
};

// A figure's named points as the page draws them, to name labels by.
struct Figure {
    std::vector<std::pair<std::string, Spot>> points;
    Spot operator[](const std::string& name) const;
};

// A point's name, beside point `name` of the figure and nearer to it than to
// the figure's other points.
Names point(const Figure& figure, const std::string& name);
// A length or a ratio on the side a-b, or on its arc with its middle at `arc_middle`.
Names side(Spot a, Spot b);
Names side(const Figure& figure, const std::string& a, const std::string& b);
Names arc(Spot a, Spot b, Spot arc_middle);
Names arc(const Figure& figure, const std::string& a, const std::string& b, Spot arc_middle);
// The middle of the dotted arc a length arc draws over a-b, `height` px out
// on `side` (1 right of the way from a to b as seen on the screen, -1 left),
// and the length read by that arc.
Spot arc_middle(Spot a, Spot b, int side, double height);
Names arc(const Figure& figure, const std::string& a, const std::string& b, int side, double height);
// An angle at vertex v between its arms towards p and r (the opening under 180°).
Names angle(Spot v, Spot p, Spot r);
Names angle(const Figure& figure, const std::string& v, const std::string& p, const std::string& r);
// An area or a region's mark, inside the polygon through the corners.
Names region(std::vector<Spot> corners);
Names region(const Figure& figure, std::initializer_list<const char*> corners);

// A label moved off the place it once had: replayed to the step where it
// stood against another text or a stroke, it must now read on its own.
struct MovedLabel {
    std::string name;     // what the case protects, as a test name
    std::string program;  // "tamerlo"
    std::string page;     // "4-6": main-menu item, then bar choice
    std::string keys;     // from the program's start to the step, in lesson-headless notation
    std::string label;    // the label as printed ("8.9cm" is " 8.9cm" where the page prints a space)
    Names names;          // what it names, where
    std::vector<float> random = {};  // the first random values, for a page that draws random numbers
    // Where no place beside what it names leaves it clear of the rest: why,
    // with the numbers. The check then expects it to stand apart, and says so.
    std::string unmet = {};
};

// Cases print as their name, not as bytes, in the test output.
inline void PrintTo(const MovedLabel& c, std::ostream* out) { *out << c.name; }

// A label that keeps less room than the rule asks, in the best place the
// page leaves beside what it names: `other` is a piece of the text or the
// stroke's trace line it stands against, `gap` the blank pixels it keeps
// there (the least at any step), `why` why no place beside what it names
// keeps more, with the numbers. The walk of the program holds it to that:
// it fails where the label keeps less, or more (the table's gap is then
// stale), or is never met there any more (the exception is stale).
struct LabelException {
    std::string program, page, label, other;
    int gap;
    std::string why;
    // Where the exception names a stretch of a mark rather than one piece of
    // it (the dots of an arc, whose pixels differ by one between font or
    // library versions where the label's do): the box, in px, that holds the
    // nearest pixel of every piece it covers. Left out: any place.
    struct Box {
        double left, top, right, bottom;
    };
    std::optional<Box> within = {};
};

// Any key at each of n step pauses.
inline std::string steps(int n) {
    std::string keys;
    for (int k = 0; k < n; ++k) keys += "{enter}";
    return keys;
}

std::vector<MovedLabel> moved_labels_similar_figures();
std::vector<MovedLabel> moved_labels_similarity_conditions();
std::vector<MovedLabel> moved_labels_parallel_lines();
std::vector<MovedLabel> moved_labels_midpoint_connector();
std::vector<MovedLabel> moved_labels_midpoint_connector_converse();
std::vector<MovedLabel> moved_labels_measuring_similar();
std::vector<MovedLabel> moved_labels_using_similarity();

std::vector<LabelException> exceptions_similar_figures();
std::vector<LabelException> exceptions_similarity_conditions();
std::vector<LabelException> exceptions_parallel_lines();
std::vector<LabelException> exceptions_midpoint_connector();
std::vector<LabelException> exceptions_midpoint_connector_converse();
std::vector<LabelException> exceptions_measuring_similar();
std::vector<LabelException> exceptions_using_similarity();

}  // namespace lesson::label_places

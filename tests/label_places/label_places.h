// Labels moved clear of the texts and strokes around them, and the few
// places where no spot beside what a label names clears it as far as the
// rule asks. One file a unit, each adding its own cases; text_collision_test
// replays every moved label and holds the walk to the exceptions.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace lesson::label_places {

// A label moved off the place it once had: replayed to the step where it
// stood against another text or a stroke, it must now read on its own.
struct MovedLabel {
    std::string name;     // what the case protects, as a test name
    std::string program;  // "tamerlo"
    std::string page;     // "4-6": main-menu item, then bar choice
    std::string keys;     // from the program's start to the step, in lesson-headless notation
    std::string label;    // the label as printed ("8.9cm" is " 8.9cm" where the page prints a space)
    std::vector<float> random = {};  // the first random values, for a page that draws random numbers
};

// Cases print as their name, not as bytes, in the test output.
inline void PrintTo(const MovedLabel& c, std::ostream* out) { *out << c.name; }

// A label that keeps less room than the rule asks, in the best place the
// page leaves beside what it names: `other` is a piece of the text or the
// stroke's trace line it stands against, `gap` the blank pixels it keeps.
struct LabelException {
    std::string program, page, label, other;
    int gap;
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

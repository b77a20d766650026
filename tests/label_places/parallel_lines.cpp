// Labels of peltrix moved clear of the texts and strokes around them.
#include "label_places.h"

namespace lesson::label_places {

std::vector<MovedLabel> moved_labels_parallel_lines() {
    return {
    };
}

std::vector<LabelException> exceptions_parallel_lines() {
    return {
    };
}

}  // namespace lesson::label_places

// Labels of hestira moved clear of the texts and strokes around them.
#include "label_places.h"

namespace lesson::label_places {

std::vector<MovedLabel> moved_labels_similar_figures() {
    return {
    };
}

std::vector<LabelException> exceptions_similar_figures() {
    return {
    };
}

}  // namespace lesson::label_places

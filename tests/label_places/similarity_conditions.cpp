// Labels of draskel/velquin moved clear of the texts and strokes around them.
#include "label_places.h"

namespace lesson::label_places {

std::vector<MovedLabel> moved_labels_similarity_conditions() {
    return {
    };
}

std::vector<LabelException> exceptions_similarity_conditions() {
    return {
    };
}

}  // namespace lesson::label_places

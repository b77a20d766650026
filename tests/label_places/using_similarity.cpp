// Labels of sorvane moved clear of the texts and strokes around them.
#include "label_places.h"

namespace lesson::label_places {

std::vector<MovedLabel> moved_labels_using_similarity() {
    return {
    };
}

std::vector<LabelException> exceptions_using_similarity() {
    return {
    };
}

}  // namespace lesson::label_places

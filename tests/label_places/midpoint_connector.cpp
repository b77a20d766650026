// Labels of tamerlo moved clear of the texts and strokes around them.
#include "label_places.h"

namespace lesson::label_places {

std::vector<MovedLabel> moved_labels_midpoint_connector() {
    return {
    };
}

std::vector<LabelException> exceptions_midpoint_connector() {
    return {
    };
}

}  // namespace lesson::label_places

// Labels of Tamerlo's first section (the converse and its drills) moved
// clear of the texts and strokes around them.
#include "label_places.h"

namespace lesson::label_places {

std::vector<MovedLabel> moved_labels_midpoint_connector_converse() {
    return {
    };
}

std::vector<LabelException> exceptions_midpoint_connector_converse() {
    return {
    };
}

}  // namespace lesson::label_places

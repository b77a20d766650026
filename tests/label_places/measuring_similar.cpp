// Labels of mondrec moved clear of the texts and strokes around them.
#include "label_places.h"

namespace lesson::label_places {

std::vector<MovedLabel> moved_labels_measuring_similar() {
    return {
    };
}

std::vector<LabelException> exceptions_measuring_similar() {
    return {
    };
}

}  // namespace lesson::label_places

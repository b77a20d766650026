// The figure marks of the section "2　相似条件を使って", as its pages name
// them: angle(V; P, R) and length(P → R). The page sets the other inputs
// right before; an input it does not set keeps what the mark before left.
#pragma once

#include "figure_points.h"

namespace lesson::similarity_conditions {

// A mark of the angle at point v from the ray towards p to the ray towards r;
// every angle mark of the section has radius 50 and marks that side. The
// examples always fill the sector (Q = 0); the answers choose Q themselves.
inline void angle_mark(float v, float p, float r) {
    set_angle_points(v, p, r);
    SIZE1 = 50;
    GGX = 1;
    DRAW_ANGLE_ARC();
}

// A dotted length arc over the segment from point p to point r.
inline void length_mark(float p, float r) {
    set_segment_points(p, r);
    DRAW_LENGTH_ARC();
}

}  // namespace lesson::similarity_conditions

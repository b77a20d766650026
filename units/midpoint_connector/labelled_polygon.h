// A polygon of the point table whose vertex labels stand where the polygon
// itself puts them, but for the few a page moves clear of a text or a stroke
// beside them. Used by the pages of sections 2 to 5 of the unit.
#pragma once

#include <vector>

#include "units/page_shapes/page_shapes.h"

namespace lesson::midpoint_connector {

// A vertex label's move in px: `vertex` counts from 1 for the polygon's first
// point; dx to the right, dy down.
struct VertexLabelShift {
    int vertex;
    float dx, dy;
};

// Draws the polygon and its labels as polygon_from_points does (the same
// edges, the same labels in the same order, the same state left behind),
// with the listed labels moved by their shift.
void polygon_with_label_shifts(int first, int count, const PolygonLook& look,
                               const std::vector<VertexLabelShift>& shifts);

}  // namespace lesson::midpoint_connector

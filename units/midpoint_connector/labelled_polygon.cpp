#include "labelled_polygon.h"

namespace lesson::midpoint_connector {

void polygon_with_label_shifts(int first, int count, const PolygonLook& look,
                               const std::vector<VertexLabelShift>& shifts) {
    PolygonLook edges = look;
    edges.labels.clear();
    polygon_from_points(first, count, edges);
    if (look.labels.empty()) return;
    // The labels are printed with the outline's width in force, and leave it
    // in force, as the polygon's own labels do.
    RT_SET_LINE_WIDTH(look.edge_width);

    // Each label on the outer bisector at its vertex, between the rays to the
    // next vertex and the one after, as the polygon labels its vertices.
    const bool by_name = look.labels == "1";
    const float first_code = by_name ? 0.0f : static_cast<float>(RT_CODE_OF_CHAR(look.labels));
    for (int j = 1; j <= count; ++j) {
        const int k1 = j % count + 1;
        const int k2 = k1 % count + 1;
        D = R1A(j, 1);
        AAA = R1A(j, 2);
        ZY0 = R1A(k1, 1);
        A21 = R1A(k1, 2);
        ZY1 = R1A(k2, 1);
        t0000 = R1A(k2, 2);
        GGX = -1;
        SIZE1 = look.label_distance;
        YOKO = by_name ? X(static_cast<float>(j)) : RT_CHAR_OF_CODE(first_code + static_cast<float>(j) - 1);
        for (const VertexLabelShift& s : shifts) {
            if (s.vertex != j) continue;
            X13 = s.dx;
            CCC3 = s.dy;
        }
        LABEL_AT_ANGLE();
    }
    GX2 = static_cast<float>(count + 1);  // the polygon's loop counter, left past the last vertex
}

}  // namespace lesson::midpoint_connector

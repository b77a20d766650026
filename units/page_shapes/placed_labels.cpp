/*
 * Wraps the label placer for pages. Each helper takes the ground by value, so the caller's ground
 * is never changed. It adds the page's texts across the whole page, gets the label's ink, and
 * returns the placer's dx, dy as a Spot. angle_names builds the rule for what an angle mark names.
 * placed_vertex_name rebuilds how a polygon's vertex name is printed, then adds the placer's move
 * to the recorded one.
 */
#include "units/page_shapes/placed_labels.h"

#include <vector>

#include "units/page_shapes/point_figures.h"

namespace lesson {

void add_table_lines(labels::Ground& ground, float width, std::initializer_list<std::pair<float, float>> lines) {
    // Each pair holds two table point numbers; the stroke goes onto the ground only, nothing is
    // drawn.
    for (const auto& [a, b] : lines) ground.add_line(table_point(a), table_point(b), width);
}

labels::Belongs angle_names(Spot v, Spot p, Spot r, float reach) {
    // The sign of turn records which way v→p turns towards r, so multiplying by it makes the test
    // work for either orientation; when p, v and r are collinear, turn is 0 and the mark names
    // nothing.
    const float turn = labels::cross(v, p, r);
    labels::Belongs belongs(
        [=](const labels::Ink& ink) {
            const Spot m = ink.middle();
            // With turn > 0, both cross products through the ink's middle m must be positive too,
            // that is strictly between the two rays; a middle on either ray fails.
            return turn != 0 && labels::cross(v, p, m) * turn > 0 && labels::cross(v, m, r) * turn > 0 &&
                   labels::ink_within(ink, v, reach);
        },
        labels::sight_of_point(v));
    // near and reach are stored as well as the rule, tying the label to v and the distance its ink
    // may stand from it.
    belongs.near = v;
    belongs.reach = reach;
    return belongs;
}

Spot placed_label_move(const std::function<void()>& print, const labels::Belongs& names, labels::Ground ground) {
    const labels::Ink ink = labels::label_routine_ink(print);
    // Added to this copy only, so each call places against the page as it stands now.
    ground.add_page_texts(0, 0, labels::Ground::width, labels::Ground::height);
    const labels::Placed placed = labels::place(ground, {ink, names});
    return {static_cast<float>(placed.dx), static_cast<float>(placed.dy)};
}

Spot placed_label_at_move(float x, float y, const Text& label, const labels::Belongs& names,
                          labels::Ground ground) {
    ground.add_page_texts(0, 0, labels::Ground::width, labels::Ground::height);
    // Measures the label as plain text at (x, y), not by running a label routine.
    const labels::Placed placed = labels::place(ground, {labels::text_ink({x, y}, label), names});
    return {static_cast<float>(placed.dx), static_cast<float>(placed.dy)};
}

VertexLabelMove placed_vertex_name(int first, int count, const PolygonLook& look, VertexLabelMove recorded,
                                   labels::Ground ground) {
    // Maps vertex k (from 1) onto the table cyclically, so v+1 and v+2 wrap: with first 5 and
    // count 4, k 5 gives 5 and k 0 gives 8.
    const auto point = [&](int k) { return static_cast<float>(first + (k - 1 + count) % count); };
    const int v = recorded.vertex;
    // The name as the polygon's labelling prints it: on the outer bisector
    // between the next vertex and the one after, its recorded move added.
    const Text name = look.labels == "1"
                          ? X(static_cast<float>(v))
                          : RT_CHAR_OF_CODE(static_cast<float>(RT_CODE_OF_CHAR(look.labels) + v - 1));
    // print only sets the routine's inputs and calls LABEL_AT_ANGLE; placed_label_move takes its
    // ink from it, with the recorded move already in.
    const auto print = [&] {
        set_angle_points(point(v), point(v + 1), point(v + 2));
        GGX = -1;
        SIZE1 = look.label_distance;
        YOKO = name;
        X13 = recorded.dx;
        CCC3 = recorded.dy;
        LABEL_AT_ANGLE();
    };
    // k = count reaches point(count+1), the first vertex, so the polygon is closed.
    for (int k = 1; k <= count; ++k) ground.add_line(table_point(point(k)), table_point(point(k + 1)), look.edge_width);
    std::vector<Spot> others;
    // Every vertex but v, so the name is read as naming v's point among the others.
    for (int k = 1; k <= count; ++k)
        if (k != v) others.push_back(table_point(point(k)));
    const Spot move = placed_label_move(print, labels::names::point(table_point(point(v)), others), std::move(ground));
    // The result is the recorded move plus the placer's, so a placer move of (0, 0) gives back the
    // recorded move unchanged.
    return {v, recorded.dx + move.x, recorded.dy + move.y};
}

}  // namespace lesson

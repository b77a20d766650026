// Labels of the fixed pages placed by the label placer (framework/label_placer.h)
// as the page is drawn, from the place the page prints them at: a vertex
// name, a side's mark, an angle's dot. The placer measures the label's ink
// from the fonts in use and takes the nearest place to the printed one that
// keeps every room, so a label that stands clear where it is printed does not
// move, and one that a wider glyph (another font version) brings against a
// stroke moves as little as it must. A page calls these instead of adding to
// a recorded offset that fits one font version only.
//
// The ground the page hands over holds what the label keeps clear of that is
// not on the page yet (the lines, arcs and texts drawn at later steps) and
// the strokes already drawn near it; the helpers add the page's texts.
#pragma once

#include <functional>
#include <initializer_list>
#include <utility>

#include "framework/label_placer.h"
#include "units/page_shapes/page_shapes.h"

namespace lesson {

// The lines between the table's points (a, b), as strokes with pen `width`
// (the pen in force is left as it was).
void add_table_lines(labels::Ground& ground, float width, std::initializer_list<std::pair<float, float>> lines);

// What a mark of the angle at v between the rays towards p and r names: the
// middle of its ink inside the opening, its ink within `reach` px of v; read
// by the vertex, in sight of it.
labels::Belongs angle_names(Spot v, Spot p, Spot r, float reach);

// The move, px, that takes the label `print` prints (a label routine with
// its inputs set, its recorded move among them) to where the placer puts it
// among the page's texts and what `ground` holds, by what it names.
Spot placed_label_move(const std::function<void()>& print, const labels::Belongs& names, labels::Ground ground);

// A label printed by label_at(x, y, ...): the move to where the placer puts it.
Spot placed_label_at_move(float x, float y, const Text& label, const labels::Belongs& names,
                          labels::Ground ground);

// The name of vertex `vertex` (from 1) of the polygon through the table's
// points first..first+count-1, as polygon_with_moved_labels prints it with
// `look` and the move `recorded`, placed among its sides (drawn at the look's
// width), the page's texts and what `ground` holds, by its point among the
// polygon's other vertices: the move to give polygon_with_moved_labels.
VertexLabelMove placed_vertex_name(int first, int count, const PolygonLook& look, VertexLabelMove recorded,
                                   labels::Ground ground);

}  // namespace lesson

// Where the labels of the figure with the line m stand (parallel_figure.h):
// the names of l, l' and m and the six length labels a, b, a', b'. While the
// learner slides m, m, its arcs and their labels cross l, l' and their labels
// and arcs; the framework's placer (framework/label_placer.h) then moves a
// label off the figure's place for it only as far as the label rules ask,
// keeping it by what it names.
#pragma once

#include <array>

#include "units/page_shapes/point_figures.h"

namespace lesson::parallel_lines {

// One of the figure's dotted length arcs, 20 px high on the left of the way
// from `from` to `to` as seen on the screen (KAKUDAI = -1), its label in
// colour 5, and where the figure puts that label: `nudge` px (right, down)
// from where the arc itself would.
struct SegmentArc {
    float from, to;
    const char* label;
    float dot_step, dot_colour;
    Spot nudge;
};

// The six arcs in the order they are drawn: a, b on l, a', b' on m, a', b'
// on l'.
const std::array<SegmentArc, 6>& segment_arcs();

// The chevrons on m and on l': two on each, the first from the middle.
inline const ParallelMarkLook m_chevrons{.count = 2, .from_a = 1, .to_b = 1, .size = 20, .colour = 7};

struct FigureLabelPlaces {
    // The names, as label_at prints them.
    Spot l, l_prime, m;
    // How far each length label stands from where its arc would print it
    // (right, down), its nudge included, in the order of `segment_arcs`.
    std::array<Spot, 6> arc_moves;
};

// Works out the places for the figure as the point table holds it now (m at
// points 21-25) and as the page shows it: at the start of a redraw, once the
// names p, q, r stand and before any label of the figure is printed. The
// line width in force must be the figure's (5), with which its strokes and
// dots are measured. A figure that reads the same (its points, the page's
// glyphs about it, the pen, the font) is worked out once.
void work_out_figure_labels();
// The places worked out for the figure being drawn (worked out now if the
// point table has changed since).
const FigureLabelPlaces& figure_label_places();

}  // namespace lesson::parallel_lines

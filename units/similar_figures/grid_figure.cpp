// The figure of the first two pages (a body with two arms, an inner
// rectangle and a roof, filling an 11 x 7 grid exactly) and the small figure
// helpers that every page of the unit uses.
#include "unit_state.h"

#include <cmath>

namespace lesson::similar_figures {

namespace {

// Its 16 points in grid units: cells right of and up from the grid origin.
constexpr float figure_points[16][2] = {
    {3, 6}, {3, 0}, {8, 0}, {8, 6}, {0, 6},  {0, 4},  {3, 4}, {11, 6},
    {11, 4}, {8, 4}, {4, 6}, {4, 4}, {7, 4}, {7, 6}, {5, 7}, {6, 7},
};

// The closed outlines: body, left arm, right arm, inner rectangle, roof.
constexpr int outlines[5][4] = {
    {1, 2, 3, 4}, {5, 6, 7, 1}, {8, 9, 10, 4}, {11, 12, 13, 14}, {15, 11, 14, 16},
};

}  // namespace

void SET_GRID_FIGURE() {
    for (int k = 1; k <= 16; ++k) set_grid_point(k, figure_points[k - 1][0], figure_points[k - 1][1]);
    map_grid_points(1, 16);
}

void DRAW_FIGURE_FIRST_EDGES() { open_path({1, 2, 3, 4}, SENTAKU); }

void DRAW_GRID_FIGURE() {
    for (const auto& outline : outlines) {
        std::vector<float> path;
        for (int k : outline) path.insert(path.end(), {GY5(k), t0014(k)});
        path.insert(path.end(), {GY5(outline[0]), t0014(outline[0])});
        RT_POLYLINE(path, SENTAKU);
    }
}

}  // namespace lesson::similar_figures

namespace lesson::similar_figures {

void vertex_disc(int k) { RT_CIRCLE(GY5(k), t0014(k), 7, 3, 1, 0, 0, true); }

void point_at_angle(int k, int from, float cells, float cell, float degrees) {
    const float direction = degrees * TAKASA / 180;
    GY5(k) = GY5(from) + cell * cells * std::cos(direction);
    t0014(k) = t0014(from) - cell * cells * std::sin(direction);
}

}  // namespace lesson::similar_figures

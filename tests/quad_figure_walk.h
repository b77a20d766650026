// Tamerlo's quadrilateral of midpoints (4-1) as the tests walk it: A's range
// and the points that stay put, the named points with A at a place, the keys
// that take A over rows of its range, and two things a class reads on the
// picture's pixels (something touching a name, O's name clear inside an
// angle of the diagonals), for every test that walks A over its range
// (quad_simulation_names_test.cpp) and for the report of the names'
// measures (quad_name_measures.cpp).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "headless_run.h"
#include "label_places/label_places.h"
#include "label_rules.h"
#include "platform/backend.h"
#include "platform/palette.h"
#include "text_watch.h"

namespace lesson::quad_walk {

using label_places::Spot;

// A's range on the page, in cells of 20 px; B, C and D stay put.
constexpr int left_x = 592, right_x = 1172, top_y = 64, bottom_y = 544, cell = 20;
constexpr Spot start{972, 264}, b{752, 564}, c{1072, 564}, d{1152, 364};
// The figure's area, where O and its name may stand: right of the column of
// measured values (its widest line ends before x = 580) and above the band
// of the message box and the section's bar (y = 657 on), on the page.
constexpr double area_left = 580, area_right = 1440, area_top = 0, area_bottom = 657;

// The named points of the figure with A at `a`; O only where the diagonals cross.
inline std::vector<std::pair<std::string, Spot>> named_points(Spot a) {
    auto middle = [](Spot p, Spot r) { return Spot{(p.x + r.x) / 2, (p.y + r.y) / 2}; };
    std::vector<std::pair<std::string, Spot>> points{{"A", a},
                                                     {"B", b},
                                                     {"C", c},
                                                     {"D", d},
                                                     {"P", middle(a, b)},
                                                     {"Q", middle(b, c)},
                                                     {"R", middle(c, d)},
                                                     {"S", middle(d, a)}};
    const double across = (c.x - a.x) * (d.y - b.y) - (c.y - a.y) * (d.x - b.x);
    if (across != 0) {
        const double t = ((b.x - a.x) * (d.y - b.y) - (b.y - a.y) * (d.x - b.x)) / across;
        points.push_back({"O", {a.x + t * (c.x - a.x), a.y + t * (c.y - a.y)}});
    }
    return points;
}

// Whether O at `o` stands in the figure's area, where the page names it.
inline bool in_area(Spot o) { return o.x > area_left && o.y > area_top && o.x < area_right && o.y < area_bottom; }

// The keys that open the page, close its message, take A from its start up
// or down to the row `top` and left to the end of it, then along each row
// and down to the next, one cell a key, to the row `bottom`, and end with
// Enter.
inline std::string keys_over_rows(int top, int bottom) {
    std::vector<std::pair<const char*, int>> moves;
    const int rows = (bottom - top) / cell, columns = (right_x - left_x) / cell;
    const int to_top = (top - static_cast<int>(start.y)) / cell;
    moves.push_back({to_top < 0 ? "{up}" : "{down}", std::abs(to_top)});
    moves.push_back({"{left}", (static_cast<int>(start.x) - left_x) / cell});
    for (int row = 0; row <= rows; ++row) {
        moves.push_back({row % 2 == 0 ? "{right}" : "{left}", columns});
        if (row < rows) moves.push_back({"{down}", 1});
    }
    std::string keys = "4{enter}1{enter}x";
    for (auto [key, n] : moves)
        for (int k = 0; k < n; ++k) keys += key;
    return keys + "{enter}";
}

// Where an arrow key takes A from `a` (other keys leave it).
inline Spot moved(Spot a, int key) {
    if (key == 28) a.x += cell;
    if (key == 29) a.x -= cell;
    if (key == 30) a.y -= cell;
    if (key == 31) a.y += cell;
    return a;
}

// Every drawing of the figure begins by erasing the whole surface, so that
// a watch started afresh there sees all that shows until the next one.
inline bool figure_drawn_afresh(const testing::TraceEvent& e) {
    return e.kind == "fill" && e.num(0) == 0 && e.num(1) == 0 && e.num(2) == 1600 && e.num(3) == 1500;
}

// Whether something touches a name's ink on the picture: a pixel beside it,
// across, down or slanting, that is neither the page's colour nor the
// name's own ink (a stroke, a sector, a dot, another text).
inline bool touched(const label_rules::Ink& ink, int width, int height) {
    const std::vector<std::size_t> sorted = [&] {
        std::vector<std::size_t> s = ink.at;
        std::sort(s.begin(), s.end());
        return s;
    }();
    auto own = [&](std::size_t at) { return std::binary_search(sorted.begin(), sorted.end(), at); };
    for (std::size_t at : ink.at) {
        const int x = static_cast<int>(at % width), y = static_cast<int>(at / width);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                if (own(static_cast<std::size_t>(ny) * width + nx)) continue;
                if ((text_watch::pixel_row(ny)[nx] & 0xFFFFFF) != palette_rgb[15]) return true;
            }
    }
    return false;
}

// Whether O's name stands inside one of the angles of the diagonals (A at
// `a`): no pixel under a diagonal's pen (4) as the line runs, whole or
// broken round the name, and none across it from the others, alongside the
// drawn diagonal.
inline bool o_inside_an_angle(const label_rules::Ink& ink, int width, Spot a) {
    for (auto [from, to] : {std::pair{a, c}, std::pair{b, d}}) {
        const double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
        int side = 0;
        for (std::size_t at : ink.at) {
            const double px = at % width + 0.5 - from.x - 0.5, py = at / width + 0.5 - from.y - 0.5;
            const double t = (px * dx + py * dy) / (length * length);
            const double across = (dx * py - dy * px) / length;
            const double off = t < 0 ? std::hypot(px, py) : t > 1 ? std::hypot(px - dx, py - dy) : std::fabs(across);
            if (off <= 2 + 0.5) return false;
            if (t < 0 || t > 1) continue;
            const int s = across > 0 ? 1 : -1;
            if (side != 0 && s != side) return false;
            side = s;
        }
    }
    return true;
}

}  // namespace lesson::quad_walk

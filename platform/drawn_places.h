// The tracking of drawn places: which device pixels of the surface the
// drawing calls touched since the window last showed them, which boxes were
// set to one colour, and where anything was drawn since the page was last
// cleared. The window sends only those places; a new page erases only them.
// Only platform/*.cpp include this header.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "backend.h"

namespace lesson::platform_detail {

inline bool inside(const ChangedArea& a, const ChangedArea& outer) {
    return a.x0 >= outer.x0 && a.y0 >= outer.y0 && a.x1 <= outer.x1 && a.y1 <= outer.y1;
}

// Rectangles of device pixels. Rectangles that overlap, or whose join costs
// little more than both, become one; past `most` the new one joins the
// rectangle it grows least.
class AreaList {
public:
    explicit AreaList(std::size_t most) : most_(most) {}

    void add(ChangedArea area) {
        // Inside the rectangle added last (the dots of a dotted arc, one
        // after another): joining would only move that rectangle to the end,
        // where it is.
        if (!areas.empty() && inside(area, areas.back())) return;
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t i = 0; i < areas.size(); ++i) {
                ChangedArea both = joined(areas[i], area);
                if (area_of(both) <= area_of(areas[i]) + area_of(area) + join_allowance) {
                    area = both;
                    areas.erase(areas.begin() + static_cast<long>(i));
                    grew = true;  // the larger rectangle may now reach others
                    break;
                }
            }
            if (!grew && areas.size() >= most_) {
                std::size_t best = 0;
                long least = -1;
                for (std::size_t i = 0; i < areas.size(); ++i) {
                    long growth = area_of(joined(areas[i], area)) - area_of(areas[i]);
                    if (least < 0 || growth < least) {
                        least = growth;
                        best = i;
                    }
                }
                area = joined(areas[best], area);
                areas.erase(areas.begin() + static_cast<long>(best));
                grew = true;
            }
        }
        areas.push_back(area);
    }

    // Forgets the rectangles that lie inside `outer`.
    void remove_inside(const ChangedArea& outer) {
        std::erase_if(areas, [&](const ChangedArea& a) { return inside(a, outer); });
    }

    std::vector<ChangedArea> areas;

private:
    static constexpr long join_allowance = 64 * 64;  // device pixels a join may add for free
    static long area_of(const ChangedArea& a) { return static_cast<long>(a.x1 - a.x0) * (a.y1 - a.y0); }
    static ChangedArea joined(const ChangedArea& a, const ChangedArea& b) {
        return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
    }
    std::size_t most_;
};

inline ChangedArea intersection(const ChangedArea& a, const ChangedArea& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The parts of the surface drawn since the window last showed them. Each
// drawing call adds the rectangle it touched, so that a step which writes in
// one corner and erases in another makes the window filter and send those
// two places, not everything between them.
extern AreaList changed;
// Whether a window shows the surface, and so asks what changed: a run that
// shows it nowhere (the headless runner) keeps neither the changed places
// nor the flat boxes, only what is drawn.
extern bool showing_changes;
// Boxes set to one colour since the window last showed the surface, in order.
extern std::vector<FlatArea> flats;
// Outside these rectangles the surface is `base_pixel`, the colour it was
// last cleared to: a new page need only erase what the last one drew.
extern AreaList drawn;
extern std::uint32_t base_pixel;

// Marks the logical rectangle (x0, y0) to (x1, y1), with a device pixel to
// spare all round, as changed and drawn.
void mark_changed(double x0, double y0, double x1, double y1);

}  // namespace lesson::platform_detail

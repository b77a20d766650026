// The tracking of drawn places: the rectangles the drawing calls touched, the
// tiles drawn on, and handing them to the window (what changed since it last
// looked, or the whole surface as its one colour and the places drawn on it).
#include "drawn_places.h"

#include <cmath>

#include "surface_state.h"

namespace lesson::platform_detail {

AreaList changed{256};
bool showing_changes = true;
std::vector<FlatArea> flats;
std::uint32_t base_pixel = 0;
DrawnTiles drawn_tiles;

void mark_changed(double x0, double y0, double x1, double y1) {
    int a = static_cast<int>(std::floor(std::max(0.0, x0) * scale_x)) - 1;
    int b = static_cast<int>(std::floor(std::max(0.0, y0) * scale_y)) - 1;
    int c = static_cast<int>(std::ceil(std::min<double>(logical_width, x1) * scale_x)) + 1;
    int d = static_cast<int>(std::ceil(std::min<double>(logical_height, y1) * scale_y)) + 1;
    a = std::max(a, 0);
    b = std::max(b, 0);
    c = std::min(c, width_px);
    d = std::min(d, height_px);
    if (c <= a || d <= b) return;
    if (showing_changes) changed.add({a, b, c, d});
    drawn_tiles.add({a, b, c, d});
}

bool surface_changed() { return !changed.areas.empty() || !flats.empty(); }

SurfaceChanges take_whole_surface() {
    SurfaceChanges whole;
    const ChangedArea page{0, 0, width_px, height_px};
    whole.flats.push_back({page, base_pixel, {page}});
    AreaList drawn{256};
    drawn_tiles.each_part(page, [&drawn](const ChangedArea& part) { drawn.add(part); });
    whole.areas = std::move(drawn.areas);
    changed.areas.clear();
    flats.clear();
    return whole;
}

SurfaceChanges take_surface_changes() {
    SurfaceChanges changes;
    changes.areas.swap(changed.areas);
    changes.flats.swap(flats);
    return changes;
}

}  // namespace lesson::platform_detail

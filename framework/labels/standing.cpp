// How a placing stands (standing.h).
#include "standing.h"

#include <algorithm>
#include <cstdlib>

namespace lesson::labels {

// Tests the ways from best to worst and returns the first that holds; grazed is tried only where a
// graze is allowed (graze > 0), and further is never returned here.
Way way_of(const Room& room, float graze) {
    if (room.clear()) return Way::clear;
    if (room.legible()) return Way::legible;
    if (room.apart()) return Way::apart;
    if (graze > 0 && room.grazed_within(graze)) return Way::grazed;
    return Way::run_into;
}

Standing Standing::of(const Room& room, Way way) {
    Standing s;
    // A clear place leaves every field zero, so only the other ways count as short of room.
    if (way == Way::clear) return s;
    s.short_of_room = 1;
    s.illegible = !room.legible();
    s.crowded = !room.texts_kept();
    // Run into outside the box, it counts as run into and outside only, without its px short,
    // depth or face.
    if (way == Way::run_into && !room.inside) {
        s.run_into = s.outside = 1;
        return s;
    }
    s.worst_short = room.short_by;
    s.run_into = way == Way::run_into;
    s.further = way == Way::further;
    s.grazed = way == Way::grazed;
    if (way == Way::grazed) s.depth = room.line_depth;
    if (way == Way::run_into) s.in_face = room.in_face;
    return s;
}

Standing Standing::of(const Room& room, Way way, const Placing& placing) {
    Standing s = of(room, way);
    s.astray = !placing.belongs;
    s.out_of_sight = !placing.in_sight;
    s.breaking = placing.breaking;
    if (placing.beyond_reach) s.further = 1;
    // The move counts as its length across plus down: dx = -3, dy = 4 adds 7.
    s.moved_across_and_down = std::abs(placing.dx) + std::abs(placing.dy);
    return s;
}

Standing& Standing::operator+=(const Standing& other) {
    illegible += other.illegible, crowded += other.crowded;
    astray += other.astray, out_of_sight += other.out_of_sight;
    run_into += other.run_into, further += other.further, grazed += other.grazed;
    breaking += other.breaking;
    // Depth and worst short keep the largest of the two, while the counts add up.
    depth = std::max(depth, other.depth);
    outside += other.outside, in_face += other.in_face;
    worst_short = std::max(worst_short, other.worst_short);
    short_of_room += other.short_of_room;
    moved_across_and_down += other.moved_across_and_down;
    return *this;
}

// Reads the worst way back from the counts, checking from run into down to clear.
Way Standing::worst_way() const {
    if (run_into) return Way::run_into;
    if (further) return Way::further;
    if (grazed) return Way::grazed;
    if (illegible) return Way::apart;
    if (short_of_room) return Way::legible;
    return Way::clear;
}


}  // namespace lesson::labels

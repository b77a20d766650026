// The line of sight (sight.h).
#include "sight.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/line_through.h"
#include "rules.h"

namespace lesson::labels {

namespace {

// The point of the segment a-b nearest to p.
Spot nearest_on(Spot p, Spot a, Spot b) {
    const float dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    const float t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0f, 1.0f) : 0;
    return {a.x + t * dx, a.y + t * dy};
}

float distance2(Spot a, Spot b) { return squared(a.x - b.x) + squared(a.y - b.y); }

// Whether the segments p-q and u-v meet.
bool segments_meet(Spot p, Spot q, Spot u, Spot v) {
    const float d1 = cross(u, v, p), d2 = cross(u, v, q), d3 = cross(p, q, u), d4 = cross(p, q, v);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // Touching: an end on the other segment.
    auto on = [](Spot a, Spot b, Spot c) { return distance2(nearest_on(c, a, b), c) < 1e-6f; };
    return on(u, v, p) || on(u, v, q) || on(p, q, u) || on(p, q, v);
}

// The nearest points of two segments: of a-b and of c-d.
void nearest_points(Spot a, Spot b, Spot c, Spot d, Spot& on_ab, Spot& on_cd) {
    if (segments_meet(a, b, c, d)) {
        // Where they cross: the ends' nearest pieces meet there, near enough.
        const float d1 = cross(c, d, a), d2 = cross(c, d, b);
        const float t = d1 == d2 ? 0 : d1 / (d1 - d2);
        on_ab = on_cd = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        return;
    }
    float best = 1e30f;
    auto consider = [&](Spot p, Spot q) {
        const float d = distance2(p, q);
        if (d < best) best = d, on_ab = p, on_cd = q;
    };
    consider(a, nearest_on(a, c, d));
    consider(b, nearest_on(b, c, d));
    consider(nearest_on(c, a, b), c);
    consider(nearest_on(d, a, b), d);
}

float distance_to_pieces2(Spot p, const std::vector<Ground::Piece>& pieces) {
    float best = 1e30f;
    for (const Ground::Piece& piece : pieces) best = std::min(best, distance2(p, nearest_on(p, piece.a, piece.b)));
    return best;
}

// A piece of the figure lies on what the label names: both its ends within
// a pixel of it.
bool lies_on(const Ground::Piece& piece, const std::vector<Ground::Piece>& own) {
    return !own.empty() && distance_to_pieces2(piece.a, own) <= 1 && distance_to_pieces2(piece.b, own) <= 1;
}

}  // namespace

Sight sight_of_point(Spot p) { return {{{p, p}}, {}, {}}; }

Sight sight_of_part(Spot a, Spot b, const std::vector<Spot>& arc) {
    Sight sight;
    for (std::size_t i = 0; i + 1 < arc.size(); ++i) sight.target.push_back({arc[i], arc[i + 1]});
    if (sight.target.empty()) sight.target.push_back({a, b});
    // Its own side: the line through a and b as far as the page goes (a
    // side's pieces, or the line it lies on), and its arc.
    const float dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    if (length > 0) {
        const float far = 4 * static_cast<float>(Ground::width) / length;
        sight.own.push_back({{a.x - far * dx, a.y - far * dy}, {b.x + far * dx, b.y + far * dy}});
    }
    for (std::size_t i = 0; i + 1 < arc.size(); ++i) sight.own.push_back({arc[i], arc[i + 1]});
    sight.ends = {a, b};
    return sight;
}

namespace {

// The way the eye goes from the ink to what it names: from the ink's pixel
// nearest to what it names (pixel centres at +0.5) to the nearest point of
// what it names.
void way_to(const Ink& ink, const Sight& sight, Spot& from, Spot& to) {
    float best = 1e30f;
    if (sight.of_a_point()) {
        to = sight.target[0].a;
        from = nearest_pixel(ink, to).at;
        return;
    }
    // The pieces of what it names nearest the ink's box first; a piece
    // further from the box than the nearest pair found is passed over, and
    // so is a run further from the piece's box: no pixel of it can come
    // nearer (a pixel's share of rounding aside, which the bound leaves).
    const float bx0 = static_cast<float>(ink.x0) + 0.5f, bx1 = static_cast<float>(ink.x1) + 0.5f;
    const float by0 = static_cast<float>(ink.y0) + 0.5f, by1 = static_cast<float>(ink.y1) + 0.5f;
    thread_local std::vector<std::pair<float, std::size_t>> order;
    order.clear();
    for (std::size_t i = 0; i < sight.target.size(); ++i) {
        const Ground::Piece& piece = sight.target[i];
        const float gx = std::max({std::min(piece.a.x, piece.b.x) - bx1, 0.0f, bx0 - std::max(piece.a.x, piece.b.x)});
        const float gy = std::max({std::min(piece.a.y, piece.b.y) - by1, 0.0f, by0 - std::max(piece.a.y, piece.b.y)});
        order.push_back({gx * gx + gy * gy, i});
    }
    std::sort(order.begin(), order.end());
    for (const auto& [lower, i] : order) {
        if (lower >= best) break;
        const Ground::Piece& piece = sight.target[i];
        const float px0 = std::min(piece.a.x, piece.b.x), px1 = std::max(piece.a.x, piece.b.x);
        const float py0 = std::min(piece.a.y, piece.b.y), py1 = std::max(piece.a.y, piece.b.y);
        for (const InkRun& r : ink.runs) {
            if (r.x1 <= r.x0) continue;
            const Spot a{static_cast<float>(r.x0) + 0.5f, static_cast<float>(r.y) + 0.5f};
            const Spot b{static_cast<float>(r.x1) - 0.5f, static_cast<float>(r.y) + 0.5f};
            const float gx = std::max({px0 - b.x, 0.0f, a.x - px1}), gy = std::max({py0 - a.y, 0.0f, a.y - py1});
            if (gx * gx + gy * gy > best * (1 + 1e-4f) + 1e-3f) continue;
            Spot p{}, q{};
            nearest_points(a, b, piece.a, piece.b, p, q);
            const float d = distance2(p, q);
            if (d < best) best = d, from = p, to = q;
        }
    }
}

// Whether a piece runs by the point for the eye (line_through.h).
bool runs_by(const Ground::Piece& piece, Spot point) {
    return runs_by_point(piece.a.x, piece.a.y, piece.b.x, piece.b.y, point.x, point.y);
}

// Whether a stroke runs by the point (one of its pieces does).
bool passes_near(const Ground::Piece* first, const Ground::Piece* last, Spot to) {
    return std::any_of(first, last, [&](const Ground::Piece& piece) { return runs_by(piece, to); });
}

// Whether the piece stands aside wherever the label stands: it lies on what
// the label names, or runs by a side's end.
bool aside_anywhere(const Ground::Piece& piece, const Sight& sight) {
    if (lies_on(piece, sight.own)) return true;
    return std::any_of(sight.ends.begin(), sight.ends.end(), [&](Spot e) { return runs_by(piece, e); });
}

// The pieces of the stroke the i-th piece belongs to: [from, to).
std::pair<std::size_t, std::size_t> stroke_of(const std::vector<Ground::Piece>& pieces, std::size_t i) {
    std::size_t from = i, to = i + 1;
    while (from > 0 && pieces[from - 1].stroke == pieces[i].stroke) --from;
    while (to < pieces.size() && pieces[to].stroke == pieces[i].stroke) ++to;
    return {from, to};
}

}  // namespace

bool Sight::of_a_point() const { return target.size() == 1 && distance2(target[0].a, target[0].b) == 0; }

bool in_sight(const Ground& ground, const Ink& ink, const Sight& sight) {
    if (sight.empty() || ink.empty()) return true;
    return SightLines(ground, sight, sight_box(sight, {static_cast<float>(ink.x0) - 1, static_cast<float>(ink.y0) - 1,
                                                        static_cast<float>(ink.x1) + 2, static_cast<float>(ink.y1) + 2}))
        .clear(ink);
}

SightLines::SightLines(const Ground& ground, const Sight& sight, SightBox box, std::size_t first, std::size_t last)
    : sight_(&sight) {
    if (sight.empty()) return;
    const std::vector<Ground::Piece>& pieces = ground.pieces();
    last = std::min(last, pieces.size());
    const bool point = sight.of_a_point();
    // Each stroke asked once: where it runs (within strokes_, for a label
    // that names a part) or whether it passes through the point named.
    int stroke_asked = -1;
    bool stroke_through = false;
    std::size_t stroke_from = 0, stroke_to = 0;
    for (std::size_t i = first; i < last; ++i) {
        const Ground::Piece& piece = pieces[i];
        // A piece wholly outside the box the way can run in never meets it.
        if (std::max(piece.a.x, piece.b.x) < box.x0 || std::min(piece.a.x, piece.b.x) > box.x1 ||
            std::max(piece.a.y, piece.b.y) < box.y0 || std::min(piece.a.y, piece.b.y) > box.y1)
            continue;
        if (piece.stroke != stroke_asked) {
            stroke_asked = piece.stroke;
            const auto [from, to] = stroke_of(pieces, i);
            // Where it names a point, a stroke through it stands aside
            // wherever the label stands.
            if (point) {
                stroke_through = passes_near(pieces.data() + from, pieces.data() + to, sight.target[0].a);
            } else {
                stroke_from = strokes_.size();
                strokes_.insert(strokes_.end(), pieces.begin() + static_cast<std::ptrdiff_t>(from),
                                pieces.begin() + static_cast<std::ptrdiff_t>(to));
                stroke_to = strokes_.size();
            }
        }
        if (point && stroke_through) continue;
        const float from_point = point ? std::sqrt(distance2(nearest_on(sight.target[0].a, piece.a, piece.b), sight.target[0].a)) : 0;
        pieces_.push_back({piece, stroke_from, stroke_to, from_point});
    }
    // Where the label names a point, the way to it is no longer than the
    // ink's distance from it: the pieces nearest the point first, so that
    // the search stops at the first beyond that.
    if (point)
        std::sort(pieces_.begin(), pieces_.end(), [](const Kept& a, const Kept& b) { return a.from_point < b.from_point; });
    aside_.assign(pieces_.size(), -1);
}

SightLines::Way SightLines::way_from(const Ink& ink) const {
    Way way{};
    if (sight_ && !ink.empty()) way_to(ink, *sight_, way.from, way.to);
    return way;
}

bool SightLines::clear(const Ink& ink) const {
    if (pieces_.empty() || ink.empty()) return true;
    return clear(way_from(ink));
}

bool SightLines::clear(const Way& way) const {
    if (pieces_.empty()) return true;
    const Spot from = way.from, to = way.to;
    const float x0 = std::min(from.x, to.x), x1 = std::max(from.x, to.x);
    const float y0 = std::min(from.y, to.y), y1 = std::max(from.y, to.y);
    const bool point = sight_->of_a_point();
    // Beyond the way's length from the point (and a rounding's worth), no
    // piece meets it.
    const float reach = point ? std::sqrt(distance2(from, to)) + 0.01f : 0;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const Kept& kept = pieces_[i];
        if (point && kept.from_point > reach) break;
        const Ground::Piece& piece = kept.piece;
        if (std::max(piece.a.x, piece.b.x) < x0 || std::min(piece.a.x, piece.b.x) > x1 ||
            std::max(piece.a.y, piece.b.y) < y0 || std::min(piece.a.y, piece.b.y) > y1)
            continue;
        if (!segments_meet(from, to, piece.a, piece.b)) continue;
        if (aside_[i] < 0) aside_[i] = aside_anywhere(piece, *sight_);
        if (aside_[i]) continue;
        // A stroke through the point the eye goes to (a side ending at a
        // vertex, an arc from it, a sector's outline from its vertex).
        if (!point && passes_near(strokes_.data() + kept.stroke_from, strokes_.data() + kept.stroke_to, to)) continue;
        return false;
    }
    return true;
}

SightBox sight_box(const Sight& sight, SightBox box) {
    for (const Ground::Piece& piece : sight.target)
        for (Spot p : {piece.a, piece.b})
            box.x0 = std::min(box.x0, p.x), box.y0 = std::min(box.y0, p.y), box.x1 = std::max(box.x1, p.x),
            box.y1 = std::max(box.y1, p.y);
    return box;
}

}  // namespace lesson::labels

// What a label names (names.h).
#include "names.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lesson::labels {

namespace {

// What a part adds to a test's key: its ends and its arc.
void add_to_key(std::vector<float>& key, const names::Part& part) {
    key.insert(key.end(), {part.a.x, part.a.y, part.b.x, part.b.y, static_cast<float>(part.arc.size())});
    for (Spot q : part.arc) key.insert(key.end(), {q.x, q.y});
}

float distance(Spot a, Spot b) { return std::hypot(a.x - b.x, a.y - b.y); }

float line_distance(Spot p, Spot a, Spot b) {
    const float length = distance(a, b);
    if (length == 0) return distance(p, a);
    return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length;
}

// A part as the pieces a label's middle is measured to: its segment and the
// arc through its dots, in bundles of a few pieces each with the box around
// them, so that pieces far from a place are passed over without measuring.
struct PieceBox {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    void take(Spot q) { x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y); }
};
struct Shape {
    std::vector<std::pair<Spot, Spot>> pieces;
    std::vector<std::pair<PieceBox, std::size_t>> bundles;  // a box and its first piece; a bundle's pieces run to the next's
    PieceBox box;
};

constexpr std::size_t bundle_size = 8;

Shape shape_of(const names::Part& part) {
    Shape shape;
    shape.pieces.push_back({part.a, part.b});
    for (std::size_t i = 0; i + 1 < part.arc.size(); ++i) shape.pieces.push_back({part.arc[i], part.arc[i + 1]});
    if (part.arc.size() == 1) shape.pieces.push_back({part.arc[0], part.arc[0]});
    for (std::size_t i = 0; i < shape.pieces.size(); ++i) {
        if (i % bundle_size == 0) shape.bundles.push_back({PieceBox{}, i});
        for (Spot q : {shape.pieces[i].first, shape.pieces[i].second}) shape.bundles.back().first.take(q), shape.box.take(q);
    }
    return shape;
}

float box_distance2(Spot p, const PieceBox& box) {
    return squared(std::max({box.x0 - p.x, 0.0f, p.x - box.x1})) + squared(std::max({box.y0 - p.y, 0.0f, p.y - box.y1}));
}

float segment_distance2(Spot p, Spot a, Spot b) {
    const float dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    const float t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0f, 1.0f) : 0;
    return squared(p.x - a.x - t * dx) + squared(p.y - a.y - t * dy);
}

// The squared distance from p to the part; where it is sure to be more than
// `beyond`, some squared distance more than that (enough to say it is further).
float part_distance2(Spot p, const Shape& shape, float beyond = 1e30f) {
    const float box = box_distance2(p, shape.box);
    if (box > beyond) return box;
    float d = 1e30f;
    for (std::size_t k = 0; k < shape.bundles.size(); ++k) {
        if (box_distance2(p, shape.bundles[k].first) >= d) continue;
        const std::size_t end = k + 1 < shape.bundles.size() ? shape.bundles[k + 1].second : shape.pieces.size();
        for (std::size_t i = shape.bundles[k].second; i < end; ++i)
            d = std::min(d, segment_distance2(p, shape.pieces[i].first, shape.pieces[i].second));
    }
    return d;
}

// Whether the middle m is nearer to `own` than to every one of `others` by `margin`.
bool nearest_part(Spot m, const Shape& own, const std::vector<Shape>& others, float margin) {
    const float d = std::sqrt(part_distance2(m, own));
    const float needed2 = squared(d + margin);
    for (const Shape& o : others)
        if (part_distance2(m, o, needed2) < needed2) return false;
    return true;
}

}  // namespace

namespace names {

Belongs point(Spot p, std::vector<Spot> others, float reach, float margin, float together) {
    const std::vector<Spot> named = others;
    std::erase_if(others, [p](Spot o) { return same_spot(o, p); });
    const std::vector<Spot> belongs_others = others;
    // The points standing with it, told apart by the middle alone.
    std::vector<Spot> apart = others;
    std::erase_if(apart, [p, together](Spot o) { return distance(o, p) < together; });
    // Its middle nearer to p than to any other point, by the margin.
    auto by_middle = [p, others, margin](Spot m) {
        const float own = distance(m, p);
        const float beyond2 = (own + margin) * (own + margin);
        for (Spot o : others)
            if ((m.x - o.x) * (m.x - o.x) + (m.y - o.y) * (m.y - o.y) <= beyond2) return false;
        return true;
    };
    auto test = [p, others = std::move(apart), reach, margin, by_middle](const Ink& ink) {
        // Its box further off than the reach: no pixel within it.
        const float bx = std::max({static_cast<float>(ink.x0) + 0.5f - p.x, 0.0f, p.x - static_cast<float>(ink.x1) - 0.5f});
        const float by = std::max({static_cast<float>(ink.y0) + 0.5f - p.y, 0.0f, p.y - static_cast<float>(ink.y1) - 0.5f});
        if (bx * bx + by * by > reach * reach) return false;
        if (!by_middle(ink.middle())) return false;
        // By the ink as a reader sees it: its nearest pixel too (a point
        // further from the ink's box than that cannot be nearer).
        const float own_ink = ink_distance(ink, p);
        if (own_ink > reach) return false;
        for (Spot o : others) {
            const float ox = std::max({static_cast<float>(ink.x0) + 0.5f - o.x, 0.0f, o.x - static_cast<float>(ink.x1) - 0.5f});
            const float oy = std::max({static_cast<float>(ink.y0) + 0.5f - o.y, 0.0f, o.y - static_cast<float>(ink.y1) - 0.5f});
            if (ox * ox + oy * oy > (own_ink + margin) * (own_ink + margin)) continue;
            if (ink_within(ink, o, own_ink + margin)) return false;
        }
        return true;
    };
    Belongs belongs{std::move(test), sight_of_point(p)};
    belongs.near = p, belongs.reach = reach;
    belongs.others = named;
    belongs.key = {1, p.x, p.y, reach, margin, together};
    for (Spot o : belongs_others) belongs.key.insert(belongs.key.end(), {o.x, o.y});
    belongs.by_middle = std::move(by_middle);
    belongs.middle_margin = [p, others = belongs_others, margin](Spot m) {
        auto squared = [](double v) { return v * v; };
        double nearest2 = 1e60;
        for (Spot o : others) nearest2 = std::min(nearest2, squared(double{m.x} - o.x) + squared(double{m.y} - o.y));
        return std::sqrt(nearest2) - std::sqrt(squared(double{m.x} - p.x) + squared(double{m.y} - p.y)) - margin;
    };
    return belongs;
}

Belongs part(const Part& own, std::vector<Part> others, float margin, float side) {
    std::erase_if(others, [&own](const Part& o) {
        return line_distance(o.a, own.a, own.b) <= 3 && line_distance(o.b, own.a, own.b) <= 3;
    });
    std::vector<Shape> other_shapes;
    for (const Part& o : others) other_shapes.push_back(shape_of(o));
    std::vector<float> key{2, margin, side};
    add_to_key(key, own);
    for (const Part& o : others) add_to_key(key, o);
    auto test = [own, own_shape = shape_of(own), others = std::move(other_shapes), margin, side](const Ink& ink) {
        const Spot m = ink.middle();
        if (side != 0 && cross(own.a, own.b, m) * side <= 0) return false;
        return nearest_part(m, own_shape, others, margin);
    };
    Belongs belongs{std::move(test), sight_of_part(own.a, own.b, own.arc)};
    belongs.key = std::move(key);
    return belongs;
}

Belongs part_among_arcs(const Part& own, std::vector<Part> others, float margin) {
    auto same_ends = [](Spot a, Spot b, Spot c, Spot d) {
        return (same_spot(a, c) && same_spot(b, d)) || (same_spot(a, d) && same_spot(b, c));
    };
    std::erase_if(others, [&](const Part& o) {
        if (!o.arc.empty()) return same_ends(o.a, o.b, own.a, own.b);
        return line_distance(o.a, own.a, own.b) <= 3 && line_distance(o.b, own.a, own.b) <= 3;
    });
    std::vector<Shape> other_shapes;
    for (const Part& o : others) other_shapes.push_back(shape_of(o));
    std::vector<float> key{3, margin};
    add_to_key(key, own);
    for (const Part& o : others) add_to_key(key, o);
    auto test = [own_shape = shape_of(own), others = std::move(other_shapes), margin](const Ink& ink) {
        return nearest_part(ink.middle(), own_shape, others, margin);
    };
    Belongs belongs{std::move(test), sight_of_part(own.a, own.b, own.arc)};
    belongs.key = std::move(key);
    return belongs;
}

}  // namespace names

}  // namespace lesson::labels

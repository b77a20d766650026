// What a table entry's label names: a point of a figure, a side, an angle,
// a region, with the places the check measures it by.
#include <cmath>
#include <stdexcept>

#include "label_places.h"

namespace lesson::label_places {

// Returns the first point with this name, so a later duplicate is never found; a name not in the
// figure throws.
Spot Figure::operator[](const std::string& name) const {
    for (const auto& [n, at] : points)
        if (n == name) return at;
    throw std::invalid_argument("the figure has no point named " + name);
}

// The named spot comes first, and every point with any other name goes into `others`, in the
// figure's order.
Names point(const Figure& figure, const std::string& name) {
    Names names{Names::Kind::point, {figure[name]}, {}};
    for (const auto& [n, at] : figure.points)
        if (n != name) names.others.push_back(at);
    return names;
}

Names side(Spot a, Spot b) { return {Names::Kind::side, {a, b}, {}}; }

Names side(const Figure& figure, const std::string& a, const std::string& b) { return side(figure[a], figure[b]); }

// An arc is recorded with kind `side`, its spots being both ends and then the arc's middle as a
// third.
Names arc(Spot a, Spot b, Spot arc_middle) { return {Names::Kind::side, {a, b, arc_middle}, {}}; }

Names arc(const Figure& figure, const std::string& a, const std::string& b, Spot arc_middle) {
    return arc(figure[a], figure[b], arc_middle);
}

// Moves the midpoint of ab by `height` along the normal (-dy, dx)/length, or against it when
// `side` is not positive. For a=(0,0), b=(10,0), side 1, height 20, that gives (5, 20).
Spot arc_middle(Spot a, Spot b, int side, double height) {
    const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    const double out = side > 0 ? height : -height;
    return {(a.x + b.x) / 2 - out * dy / length, (a.y + b.y) / 2 + out * dx / length};
}

Names arc(const Figure& figure, const std::string& a, const std::string& b, int side, double height) {
    return arc(figure[a], figure[b], arc_middle(figure[a], figure[b], side, height));
}

Names angle(Spot v, Spot p, Spot r) { return {Names::Kind::angle, {v, p, r}, {}}; }

Names angle(const Figure& figure, const std::string& v, const std::string& p, const std::string& r) {
    return angle(figure[v], figure[p], figure[r]);
}

Names region(std::vector<Spot> corners) { return {Names::Kind::region, std::move(corners), {}}; }

// Corners keep the order given, and each name is looked up by operator[], so an unknown one
// throws.
Names region(const Figure& figure, std::initializer_list<const char*> corners) {
    std::vector<Spot> at;
    for (const char* name : corners) at.push_back(figure[name]);
    return region(std::move(at));
}

}  // namespace lesson::label_places

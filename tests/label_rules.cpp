#include "label_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace lesson::label_rules {

void Ink::add(std::size_t index, int width) {
    at.push_back(index);
    const int x = static_cast<int>(index % width), y = static_cast<int>(index / width);
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
}

int ink_gap(const Ink& a, const Ink& b, int width, int limit, std::size_t& at_a, std::size_t& at_b) {
    int gap = limit;
    std::vector<std::size_t> near_b;
    for (std::size_t q : b.at) {
        const int x = static_cast<int>(q % width), y = static_cast<int>(q / width);
        if (x >= a.x0 - limit - 1 && x < a.x1 + limit + 1 && y >= a.y0 - limit - 1 && y < a.y1 + limit + 1)
            near_b.push_back(q);
    }
    for (std::size_t p : a.at) {
        const int px = static_cast<int>(p % width), py = static_cast<int>(p / width);
        for (std::size_t q : near_b) {
            const int d = std::max(std::abs(px - static_cast<int>(q % width)), std::abs(py - static_cast<int>(q / width))) - 1;
            if (d < gap) gap = d, at_a = p, at_b = q;
        }
    }
    return gap;
}

namespace {

int characters(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80 && c != ' ') ++n;
    return n;
}

// Whether a text reads as a label: a few letters, digits and signs (a name,
// a length, an angle, a ratio, a mark); a sentence (kana or kanji) or a
// formula (an equals sign) is lesson text.
bool label_like(const std::string& s) {
    if (characters(s) == 0 || characters(s) > label_characters || s.find('=') != std::string::npos) return false;
    for (std::size_t i = 0; i + 2 < s.size(); ++i) {
        const unsigned char a = static_cast<unsigned char>(s[i]), b = static_cast<unsigned char>(s[i + 1]);
        // U+3040-U+30FF (kana) is E3 81 80 .. E3 83 BF; U+4E00-U+9FFF (kanji) is E4 B8 80 .. E9 BF BF.
        if (a == 0xE3 && b >= 0x81 && b <= 0x83) return false;
        if ((a == 0xE4 && b >= 0xB8) || (a >= 0xE5 && a <= 0xE9)) return false;
    }
    return true;
}

}  // namespace

bool side_by_side(const Ink& a, const Ink& b) {
    const int shared = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
    return shared > 0 && 2 * shared >= std::min(a.y1 - a.y0, b.y1 - b.y0);
}

TextsGap texts_gap(const Ink& a, const Ink& b, int width) {
    TextsGap g;
    g.need = side_by_side(a, b) ? beside_gap : text_gap;
    std::size_t at_a = 0, at_b = 0;
    g.gap = ink_gap(a, b, width, g.need, at_a, at_b);
    return g;
}

void find_labels(Scene& scene) {
    for (ShownText& text : scene.texts) {
        if (!label_like(text.text)) continue;
        // Near the figure: some pixel of a stroke or a dot (a length beyond
        // its high arc stands far from any side) within reach of the text's
        // box (a long slanted outline's own box reaches far past its ink).
        const Ink& t = text.ink;
        for (const ShownMark& mark : scene.marks) {
            if (mark.kind == ShownMark::Kind::paper || !t.near(mark.ink, figure_reach)) continue;
            for (std::size_t at : mark.ink.at) {
                const int x = static_cast<int>(at % scene.width), y = static_cast<int>(at / scene.width);
                if (x > t.x0 - figure_reach && x < t.x1 + figure_reach && y > t.y0 - figure_reach &&
                    y < t.y1 + figure_reach) {
                    text.label = true;
                    break;
                }
            }
            if (text.label) break;
        }
    }
}

std::vector<Finding> check(const Scene& scene) {
    std::vector<Finding> findings;
    const auto& texts = scene.texts;
    for (std::size_t a = 0; a < texts.size(); ++a)
        for (std::size_t b = a + 1; b < texts.size(); ++b) {
            if (!texts[a].fresh && !texts[b].fresh) continue;
            if (!texts[a].label && !texts[b].label) continue;
            const bool beside = side_by_side(texts[a].ink, texts[b].ink);
            const int need = beside ? beside_gap : text_gap;
            if (!texts[a].ink.near(texts[b].ink, need + 1)) continue;
            std::size_t pa = 0, pb = 0;
            const int gap = ink_gap(texts[a].ink, texts[b].ink, scene.width, need, pa, pb);
            if (gap >= need) continue;
            // The label first (of two labels, the one printed later), then the text it stands against.
            const bool a_label = texts[a].label && !texts[b].label;
            const std::size_t label = a_label ? a : b, other = a_label ? b : a;
            findings.push_back({label, texts[other].description, beside ? "text beside it" : "text", gap, need,
                                a_label ? pa : pb, a_label ? pb : pa});
        }
    for (std::size_t t = 0; t < texts.size(); ++t) {
        for (const ShownMark& mark : scene.marks) {
            if (!texts[t].fresh && !mark.fresh) continue;
            // Dots ask room of labels; squared paper of the prompts.
            if (mark.kind == ShownMark::Kind::dot && !texts[t].label) continue;
            if (mark.kind == ShownMark::Kind::paper && !texts[t].prompt) continue;
            const bool dot = mark.kind == ShownMark::Kind::dot;
            const int need = dot ? dot_gap : stroke_gap;
            if (!texts[t].ink.near(mark.ink, need + 1)) continue;
            std::size_t pa = 0, pb = 0;
            const int gap = ink_gap(texts[t].ink, mark.ink, scene.width, need, pa, pb);
            if (gap < need)
                findings.push_back({t, mark.description,
                                    dot                                    ? "dot"
                                    : mark.kind == ShownMark::Kind::paper ? "squared paper line"
                                                                           : "stroke",
                                    gap, need, pa, pb});
        }
    }
    return findings;
}

std::optional<std::pair<int, int>> clearing_move(const Scene& scene, std::size_t label_index) {
    constexpr int reach = 60;
    const Ink& label = scene.texts[label_index].ink;
    const int margin = reach + beside_gap + 1;
    const int x0 = label.x0 - margin, y0 = label.y0 - margin;
    const int w = label.x1 - label.x0 + 2 * margin, h = label.y1 - label.y0 + 2 * margin;
    // Where the label's ink may not go: near another text or a mark.
    std::vector<char> blocked(static_cast<std::size_t>(w) * h, 0);
    auto block = [&](const Ink& ink, int dx, int dy) {
        Ink window;
        window.x0 = x0, window.y0 = y0, window.x1 = x0 + w, window.y1 = y0 + h;
        if (!ink.near(window, std::max(dx, dy))) return;
        for (std::size_t at : ink.at) {
            const int x = static_cast<int>(at % scene.width) - x0, y = static_cast<int>(at / scene.width) - y0;
            if (x < -dx || y < -dy || x >= w + dx || y >= h + dy) continue;
            for (int yy = std::max(0, y - dy); yy <= std::min(h - 1, y + dy); ++yy)
                for (int xx = std::max(0, x - dx); xx <= std::min(w - 1, x + dx); ++xx)
                    blocked[static_cast<std::size_t>(yy) * w + xx] = 1;
        }
    };
    // Another text: a character's room beside it on its line, 10 px elsewhere.
    for (std::size_t t = 0; t < scene.texts.size(); ++t)
        if (t != label_index) block(scene.texts[t].ink, beside_gap, text_gap);
    // A stroke blocks its whole ink as drawn: where the label stands on it,
    // moving the label uncovers it.
    for (const ShownMark& mark : scene.marks) {
        if (mark.kind == ShownMark::Kind::paper && !scene.texts[label_index].prompt) continue;
        const int d = mark.kind == ShownMark::Kind::dot ? dot_gap : stroke_gap;
        block(mark.drawn.empty() ? mark.ink : mark.drawn, d, d);
    }
    std::vector<std::pair<int, int>> moves;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (dx * dx + dy * dy <= reach * reach) moves.push_back({dx, dy});
    std::stable_sort(moves.begin(), moves.end(), [](auto a, auto b) {
        return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
    });
    for (auto [dx, dy] : moves) {
        bool clear = true;
        for (std::size_t at : label.at) {
            const int x = static_cast<int>(at % scene.width) + dx, y = static_cast<int>(at / scene.width) + dy;
            if (x < 0 || y < 0 || x >= scene.width || y >= scene.height ||
                blocked[static_cast<std::size_t>(y - y0) * w + (x - x0)]) {
                clear = false;
                break;
            }
        }
        if (!clear) continue;
        // The grid asks a character's room across only; a text the moved
        // label would stand beside asks it in every direction, as `check` does.
        Ink moved;
        for (std::size_t at : label.at)
            moved.add(static_cast<std::size_t>(static_cast<int>(at / scene.width) + dy) * scene.width +
                          static_cast<std::size_t>(static_cast<int>(at % scene.width) + dx),
                      scene.width);
        for (std::size_t t = 0; t < scene.texts.size() && clear; ++t) {
            const Ink& other = scene.texts[t].ink;
            if (t == label_index || !moved.near(other, beside_gap + 1) || !side_by_side(moved, other)) continue;
            std::size_t pa = 0, pb = 0;
            clear = ink_gap(moved, other, scene.width, beside_gap, pa, pb) >= beside_gap;
        }
        if (clear) return std::make_pair(dx, dy);
    }
    return std::nullopt;
}

// ------------------------------------------------------------ what a label names

namespace {

using label_places::Names;
using label_places::Spot;

double distance(Spot a, Spot b) { return std::hypot(a.x - b.x, a.y - b.y); }

double segment_distance(Spot p, Spot a, Spot b) {
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return distance(p, {a.x + t * dx, a.y + t * dy});
}

// The distance from p to the line through a and b.
double line_distance(Spot p, Spot a, Spot b) {
    const double length = distance(a, b);
    if (length == 0) return distance(p, a);
    return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length;
}

// The half ellipse over a-b through `middle`, as a length arc draws it.
double arc_distance(Spot p, Spot a, Spot b, Spot middle) {
    const Spot c{(a.x + b.x) / 2, (a.y + b.y) / 2};
    double best = 1e9;
    Spot last = a;
    for (int i = 1; i <= 64; ++i) {
        const double t = M_PI * i / 64;
        const Spot at{c.x + std::cos(t) * (a.x - c.x) + std::sin(t) * (middle.x - c.x),
                      c.y + std::cos(t) * (a.y - c.y) + std::sin(t) * (middle.y - c.y)};
        best = std::min(best, segment_distance(p, last, at));
        last = at;
    }
    return best;
}

double cross(Spot o, Spot a, Spot b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool inside_polygon(Spot p, const std::vector<Spot>& corners) {
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Spot a = corners[i], b = corners[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

std::string spot_text(Spot s) {
    std::ostringstream m;
    m << "(" << s.x << ", " << s.y << ")";
    return m.str();
}

}  // namespace

double anchor_distance(const Ink& label, const Names& names) {
    if (names.at.empty()) return 0;
    Spot anchor = names.at[0];
    if (names.kind == Names::Kind::angle && names.at.size() == 3) {
        // A step into the opening along the bisector: two angles at one
        // vertex have their labels on either side of it.
        const Spot v = names.at[0], p = names.at[1], r = names.at[2];
        const double lp = distance(v, p), lr = distance(v, r);
        if (lp > 0 && lr > 0) {
            const double bx = (p.x - v.x) / lp + (r.x - v.x) / lr, by = (p.y - v.y) / lp + (r.y - v.y) / lr;
            const double lb = std::hypot(bx, by);
            if (lb > 0) anchor = {v.x + 30 * bx / lb, v.y + 30 * by / lb};
        }
    } else if (names.kind == Names::Kind::side && names.at.size() >= 2) {
        anchor = {(names.at[0].x + names.at[1].x) / 2, (names.at[0].y + names.at[1].y) / 2};
    } else if (names.kind == Names::Kind::region) {
        anchor = {0, 0};
        for (Spot s : names.at) anchor.x += s.x / names.at.size(), anchor.y += s.y / names.at.size();
    }
    return distance({label.centre_x(), label.centre_y()}, anchor);
}

namespace {

Spot pixel_centre(std::size_t at, int width) {
    return {static_cast<double>(at % width) + 0.5, static_cast<double>(at / width) + 0.5};
}

Spot nearest_on(Spot p, Spot a, Spot b) {
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0;
    return {a.x + t * dx, a.y + t * dy};
}

// Whether the segments p-q and u-v meet.
bool segments_meet(Spot p, Spot q, Spot u, Spot v) {
    const double d1 = cross(u, v, p), d2 = cross(u, v, q), d3 = cross(p, q, u), d4 = cross(p, q, v);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    auto on = [](Spot a, Spot b, Spot c) { return distance(nearest_on(c, a, b), c) < 1e-3; };
    return on(u, v, p) || on(u, v, q) || on(p, q, u) || on(p, q, v);
}

// The half ellipse over a-b through `middle`, as a length arc draws it, in chords.
Curve arc_curve(Spot a, Spot b, Spot middle) {
    const Spot c{(a.x + b.x) / 2, (a.y + b.y) / 2};
    Curve curve{a};
    for (int i = 1; i <= 64; ++i) {
        const double t = M_PI * i / 64;
        curve.push_back({c.x + std::cos(t) * (a.x - c.x) + std::sin(t) * (middle.x - c.x),
                         c.y + std::cos(t) * (a.y - c.y) + std::sin(t) * (middle.y - c.y)});
    }
    return curve;
}

// Whether a stroke is a mark at the point: an arc about it (a curve of many
// chords whose points stand at one distance from it), or a right angle's
// square there (two sides, the point the corner they leave open).
bool marks(const Curve& curve, Spot p) {
    if (curve.size() == 3) {
        const Spot open{curve[0].x + curve[2].x - curve[1].x, curve[0].y + curve[2].y - curve[1].y};
        return distance(open, p) <= through_point;
    }
    if (curve.size() < 6) return false;
    double low = 1e9, high = 0;
    for (Spot q : curve) low = std::min(low, distance(q, p)), high = std::max(high, distance(q, p));
    return high - low <= through_point;
}

double curve_distance(Spot p, const Curve& curve) {
    double best = 1e9;
    for (std::size_t i = 0; i + 1 < curve.size(); ++i) best = std::min(best, segment_distance(p, curve[i], curve[i + 1]));
    if (curve.size() == 1) best = distance(p, curve[0]);
    return best;
}

}  // namespace

std::optional<std::string> sight_failure(const Ink& label, int width, const Names& names, const Strokes& strokes) {
    if (label.empty()) return std::nullopt;
    // What the eye goes to, and what it names itself (its side's line, its arc).
    Curve target;
    std::vector<Curve> own;
    std::vector<Spot> ends;  // a side's ends: strokes meeting it there do not stand in the way
    if (names.kind == Names::Kind::point && names.at.size() == 1) {
        target = {names.at[0]};
    } else if (names.kind == Names::Kind::side && names.at.size() >= 2) {
        const Spot a = names.at[0], b = names.at[1];
        // It is read by the dotted arc drawn between the side's ends where
        // there is one, else by the arc the table gives, else by the side.
        // (of two, such as a side coloured by dots and its length's arc, the
        // one nearer the label).
        const Spot centre{label.centre_x(), label.centre_y()};
        for (const Curve& curve : strokes.dotted)
            if (curve.size() >= 2 && ((distance(curve.front(), a) <= through_point && distance(curve.back(), b) <= through_point) ||
                                     (distance(curve.front(), b) <= through_point && distance(curve.back(), a) <= through_point)) &&
                (target.empty() || curve_distance(centre, curve) < curve_distance(centre, target)))
                target = curve;
        if (target.empty()) target = names.at.size() > 2 ? arc_curve(a, b, names.at[2]) : Curve{a, b};
        own.push_back(target);
        const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
        if (length > 0) {
            const double far = 6000 / length;
            own.push_back({{a.x - far * dx, a.y - far * dy}, {b.x + far * dx, b.y + far * dy}});
        }
        ends = {a, b};
    } else {
        return std::nullopt;
    }
    // The label's pixel nearest to it, and its nearest point.
    Spot from{}, to{};
    double best = 1e9;
    for (std::size_t at : label.at) {
        const Spot p = pixel_centre(at, width);
        for (std::size_t i = 0; i < target.size(); ++i) {
            const Spot q = target.size() == 1 ? target[0] : i + 1 < target.size() ? nearest_on(p, target[i], target[i + 1]) : target[i];
            if (distance(p, q) < best) best = distance(p, q), from = p, to = q;
        }
    }
    auto lies_on_own = [&](Spot a, Spot b) {
        for (const Curve& o : own)
            if (curve_distance(a, o) <= through_point && curve_distance(b, o) <= through_point) return true;
        return false;
    };
    std::vector<const Curve*> curves;
    for (const Curve& c : strokes.solid) curves.push_back(&c);
    for (const Curve& c : strokes.dotted) curves.push_back(&c);
    for (const Curve* stroke : curves) {
        const Curve& curve = *stroke;
        if (curve_distance(to, curve) <= through_point) continue;  // a stroke through the point the eye goes to
        if (marks(curve, to)) continue;                   // ... or a mark at it
        for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
            if (lies_on_own(curve[i], curve[i + 1])) continue;
            bool at_an_end = false;
            for (Spot e : ends) at_an_end = at_an_end || segment_distance(e, curve[i], curve[i + 1]) <= through_point;
            if (at_an_end) continue;
            if (segments_meet(from, to, curve[i], curve[i + 1])) {
                std::ostringstream m;
                m << "the stroke from " << spot_text(curve.front()) << " to " << spot_text(curve.back()) << ", at "
                  << spot_text(curve[i]) << "-" << spot_text(curve[i + 1]) << ", stands between its ink "
                  << spot_text(from) << " and what it names " << spot_text(to);
                return m.str();
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> names_failure(const Ink& label, int width, const Names& names,
                                         const std::vector<Segment>& sides, const Strokes* strokes) {
    if (strokes)
        if (auto why = sight_failure(label, width, names, *strokes)) return why;
    const Spot centre{label.centre_x(), label.centre_y()};
    std::ostringstream m;
    m << "its ink's centre " << spot_text(centre);
    switch (names.kind) {
    case Names::Kind::point: {
        if (names.at.size() != 1) return "the table does not say which point it names";
        const Spot own = names.at[0];
        double nearest = 1e9;
        for (std::size_t at : label.at)
            nearest = std::min(nearest, distance(own, {static_cast<double>(at % width) + 0.5,
                                                       static_cast<double>(at / width) + 0.5}));
        if (nearest > figure_reach) {
            m << ": its ink stands " << nearest << " px from its point " << spot_text(own) << ", more than "
              << figure_reach;
            return m.str();
        }
        for (Spot other : names.others)
            if (distance(centre, other) <= distance(centre, own)) {
                m << " stands nearer to the point " << spot_text(other) << " (" << distance(centre, other)
                  << " px) than to its own " << spot_text(own) << " (" << distance(centre, own) << " px)";
                return m.str();
            }
        // By its ink as a reader sees it: the nearest pixel.
        for (Spot other : names.others) {
            double to_other = 1e9;
            for (std::size_t at : label.at) to_other = std::min(to_other, distance(other, pixel_centre(at, width)));
            if (to_other <= nearest) {
                std::ostringstream n;
                n << "its ink stands nearer to the point " << spot_text(other) << " (" << to_other
                  << " px) than to its own " << spot_text(own) << " (" << nearest << " px)";
                return n.str();
            }
        }
        return std::nullopt;
    }
    case Names::Kind::side: {
        if (names.at.size() < 2) return "the table does not say which side it names";
        const Spot a = names.at[0], b = names.at[1];
        double own = segment_distance(centre, a, b);
        if (names.at.size() > 2) own = std::min(own, arc_distance(centre, a, b, names.at[2]));
        for (const Segment& s : sides) {
            const Spot p{s.x1, s.y1}, q{s.x2, s.y2};
            if (distance(p, q) < 35) continue;  // a tick, a chevron's wing, an arrowhead
            // The side itself, or a piece of it, or the line it lies on.
            if (line_distance(p, a, b) <= 3 && line_distance(q, a, b) <= 3) continue;
            const double d = segment_distance(centre, p, q);
            if (d <= own) {
                m << " stands nearer to the side " << spot_text(p) << "-" << spot_text(q) << " (" << d
                  << " px) than to its own " << spot_text(a) << "-" << spot_text(b) << " (" << own << " px)";
                return m.str();
            }
        }
        return std::nullopt;
    }
    case Names::Kind::angle: {
        if (names.at.size() != 3) return "the table does not say which angle it names";
        const Spot v = names.at[0], p = names.at[1], r = names.at[2];
        const double turn = cross(v, p, r), to_centre = cross(v, p, centre), from_centre = cross(v, centre, r);
        const bool inside = turn != 0 && to_centre * turn > 0 && from_centre * turn > 0;
        if (!inside) {
            m << " stands outside the opening of the angle at " << spot_text(v) << " between " << spot_text(p)
              << " and " << spot_text(r);
            return m.str();
        }
        double nearest = 1e9;
        for (std::size_t at : label.at)
            nearest = std::min(nearest, distance(v, {static_cast<double>(at % width) + 0.5,
                                                     static_cast<double>(at / width) + 0.5}));
        if (nearest > 80) {
            m << ": its ink stands " << nearest << " px from the vertex " << spot_text(v) << ", more than 80";
            return m.str();
        }
        return std::nullopt;
    }
    case Names::Kind::region: {
        if (names.at.size() < 3) return "the table does not say which region it names";
        if (inside_polygon(centre, names.at)) return std::nullopt;
        m << " stands outside its region";
        for (Spot s : names.at) m << " " << spot_text(s);
        return m.str();
    }
    }
    return std::nullopt;
}

}  // namespace lesson::label_rules

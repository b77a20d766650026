// A point's name beside the lines through its point (own_lines.h).
#include "own_lines.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "platform/line_through.h"
#include "room.h"
#include "rules.h"

namespace lesson::labels {

int BesideOwnLines::blank_strokes(int dx, int dy) const { return blank_at(strokes, dx, dy); }
int BesideOwnLines::blank_dots(int dx, int dy) const { return blank_at(dots, dx, dy); }

Ink body_of(const Ink& ink) {
    std::map<int, std::pair<int, int>> rows;
    for (const InkRun& r : ink.runs) {
        auto [at, fresh] = rows.try_emplace(r.y, r.x0, r.x1);
        if (!fresh) at->second = {std::min(at->second.first, r.x0), std::max(at->second.second, r.x1)};
    }
    InkRuns runs;
    for (const auto& [y, span] : rows) runs.push_back({y, span.first, span.second});
    return ink_from(std::move(runs));
}

std::shared_ptr<const BesideOwnLines> beside_own_lines(const Ground& ground, Spot point, const Ink& ink, int reach,
                                                       const std::vector<const Ground::Line*>* taken_out) {
    auto out = std::make_shared<BesideOwnLines>();
    const std::vector<const Ground::Line*> on_point = lines_on(ground, point);
    out->own = taken_out ? *taken_out : on_point;
    const Ink body = body_of(ink);
    // The pixels the own lines set, each with its own pen.
    thread_local Ground own_only, rest;
    own_only.clear(), rest.clear();
    for (const Ground::Line* line : out->own) own_only.add_line(line->a, line->b, 2 * line->half_pen);
    // The ground about the name but its own lines: a stroke's pixel stays
    // unless only the own lines set it (a mark's pixel always stays, and so
    // does one another line sets).
    const int wide = reach + room_from_stroke + 1;
    const int x0 = std::max(0, std::min(ink.x0, body.x0) - wide), x1 = std::min(Ground::width - 1, ink.x1 + wide);
    const int y0 = std::max(0, ink.y0 - wide), y1 = std::min(Ground::height - 1, ink.y1 + wide);
    // The other lines whose pen may come into the box.
    std::vector<const Ground::Line*> others;
    for (const Ground::Line& line : ground.lines()) {
        if (std::find(out->own.begin(), out->own.end(), &line) != out->own.end()) continue;
        const float pad = line.half_pen + 1;
        if (std::max(line.a.x, line.b.x) + pad < static_cast<float>(x0) ||
            std::min(line.a.x, line.b.x) - pad > static_cast<float>(x1) ||
            std::max(line.a.y, line.b.y) + pad < static_cast<float>(y0) ||
            std::min(line.a.y, line.b.y) - pad > static_cast<float>(y1))
            continue;
        others.push_back(&line);
    }
    // The pixels those other lines set, each with its own pen: a pixel an
    // own line sets stays where one of them sets it too, and only there.
    thread_local Ground other_lines;
    other_lines.clear();
    for (const Ground::Line* line : others) other_lines.add_line(line->a, line->b, 2 * line->half_pen);
    if (x0 <= x1 && y0 <= y1) {
        const int w0 = x0 / word_bits, w1 = x1 / word_bits;
        for (int y = y0; y <= y1; ++y) {
            const std::uint64_t* s = ground.row(Ground::Layer::strokes, y);
            const std::uint64_t* m = ground.row(Ground::Layer::marks, y);
            const std::uint64_t* d = ground.row(Ground::Layer::dots, y);
            const std::uint64_t* o = own_only.row(Ground::Layer::strokes, y);
            const std::uint64_t* l = other_lines.row(Ground::Layer::strokes, y);
            for (int w = w0; w <= w1; ++w) {
                rest.add_words(Ground::Layer::strokes, y, w, s[w] & ~(o[w] & ~m[w] & ~l[w]));
                rest.add_words(Ground::Layer::dots, y, w, d[w]);
            }
        }
    }
    out->strokes = near_moves(rest, body, reach, Ground::Layer::strokes, room_from_stroke);
    out->dots = near_moves(rest, body, reach, Ground::Layer::dots, room_from_dot);
    // The lines through the point that run on through it (not ending there):
    // where two or more do, the name stands in one of the angles between them.
    std::vector<const Ground::Line*> running_on;
    for (const Ground::Line* line : on_point)
        if (runs_on_through(line->a.x, line->a.y, line->b.x, line->b.y, 2 * line->half_pen, point.x, point.y))
            running_on.push_back(line);
    out->running_on = running_on.size() >= 2 ? moves_on_lines(running_on, ink, reach) : no_moves(reach);
    // With other lines taken out, only what else comes near is asked.
    if (taken_out) return out;
    out->on_own = near_moves(own_only, ink, reach, Ground::Layer::strokes, 1);
    // Deeper than any graze: the middle line of one of them runs through
    // the ink (a pen of one pixel along it meets the ink).
    thread_local Ground middles;
    middles.clear();
    for (const Ground::Line* line : out->own) middles.add_line(line->a, line->b, 1);
    out->deeper = near_moves(middles, ink, reach, Ground::Layer::strokes, 0)[0];
    return out;
}

bool across_a_line(const Ground& ground, Spot point, const Ink& ink, const std::vector<const Ground::Line*>& own) {
    const NearestPixel nearest = nearest_pixel(ink, {point.x + 0.5f, point.y + 0.5f});
    if (nearest.run == static_cast<std::size_t>(-1)) return false;
    // From the point to the pixel's middle, both as the page strokes them.
    const Spot p{point.x + 0.5f, point.y + 0.5f}, r{nearest.at.x - p.x, nearest.at.y - p.y};
    for (const Ground::Line& line : ground.lines()) {
        if (std::find(own.begin(), own.end(), &line) != own.end()) continue;
        const Spot q{line.a.x + 0.5f, line.a.y + 0.5f}, v{line.b.x - line.a.x, line.b.y - line.a.y};
        const float across = r.x * v.y - r.y * v.x;
        if (std::fabs(across) < 1e-9f) continue;
        const float t = ((q.x - p.x) * v.y - (q.y - p.y) * v.x) / across;
        const float u = ((q.x - p.x) * r.y - (q.y - p.y) * r.x) / across;
        if (t >= 0 && t <= 1 && u >= 0 && u <= 1) return true;
    }
    return false;
}

bool middle_beside(const Ground::Line& line, Spot point, const Ink& ink) {
    // The line's middle and the point as the page strokes them (a pixel's
    // centre at +0.5), the ink's middle as its box's.
    const Spot a{line.a.x + 0.5f, line.a.y + 0.5f}, b{line.b.x + 0.5f, line.b.y + 0.5f};
    const Spot p{point.x + 0.5f, point.y + 0.5f}, m = ink.middle();
    const float middle_side = cross(a, b, m), point_side = cross(a, b, p);
    if (middle_side * point_side <= 0) return false;
    // The middle's distance from the line's middle line, its ends included
    // (from_middle_line), squared: asked of every line at every move a
    // search for a line under a name goes through.
    const OffAMiddleLine<float> off = off_middle_line(a.x, a.y, b.x, b.y, m.x, m.y);
    return off.x * off.x + off.y * off.y >= middle_off_a_broken_line * middle_off_a_broken_line;
}

}  // namespace lesson::labels

// The room rule (room.h).
#include "room.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/line_through.h"

namespace lesson::labels {

float line_reach(const Ground::Line& line, const Ink& ink) {
    // A line further off than this from the ink's box reaches no nearer
    // than 1.5 px short of it: it answers -2.
    const float pad = line.half_pen + 2;
    if (std::min(line.a.x, line.b.x) - pad > ink.x1 + 1 || std::max(line.a.x, line.b.x) + pad < ink.x0 ||
        std::min(line.a.y, line.b.y) - pad > ink.y1 + 1 || std::max(line.a.y, line.b.y) + pad < ink.y0)
        return -2;
    // The ink's box: its middle and half its diagonal.
    const float cx = (ink.x0 + ink.x1 + 1) / 2.0f, cy = (ink.y0 + ink.y1 + 1) / 2.0f;
    const float half_diagonal = std::hypot(static_cast<float>(ink.x1 + 1 - ink.x0), static_cast<float>(ink.y1 + 1 - ink.y0)) / 2;
    // The line's middle as the page draws it (through a pixel's centre,
    // +0.5), to the nearest pixel of the ink (the square it covers): a
    // pen's reach counted to the pixel's edge, so that a pixel it comes
    // into anywhere counts.
    const Spot a{line.a.x + 0.5f, line.a.y + 0.5f}, b{line.b.x + 0.5f, line.b.y + 0.5f};
    const float length = line.length, ux = line.ux, uy = line.uy;
    // A line that passes the whole box further off than its pen reaches:
    // beyond the circle round the box, or with every corner of the box on
    // one side of it and further off than that.
    if (std::fabs(ux * (cy - a.y) - uy * (cx - a.x)) > half_diagonal + pad) return -2;
    {
        const float left = static_cast<float>(ink.x0) - a.x, right = static_cast<float>(ink.x1 + 1) - a.x;
        const float top = static_cast<float>(ink.y0) - a.y, bottom = static_cast<float>(ink.y1 + 1) - a.y;
        const float across[4] = {ux * top - uy * left, ux * top - uy * right, ux * bottom - uy * left,
                                 ux * bottom - uy * right};
        if (std::min({across[0], across[1], across[2], across[3]}) > pad ||
            std::max({across[0], across[1], across[2], across[3]}) < -pad)
            return -2;
    }
    float nearest = 1e9f;
    for (const InkRun& r : ink.runs) {
        const float half_width = static_cast<float>(r.x1 - r.x0) / 2;
        const float cx = static_cast<float>(r.x0) + half_width - a.x, cy = static_cast<float>(r.y) + 0.5f - a.y;
        // Across the line from its middle, and along it, the run's box
        // reaching this far either way.
        const float along = ux * cx + uy * cy, across = std::fabs(ux * cy - uy * cx);
        const float spread_along = std::fabs(ux) * half_width + std::fabs(uy) * 0.5f;
        const float spread_across = std::fabs(uy) * half_width + std::fabs(ux) * 0.5f;
        float apart;
        if (along - spread_along >= 0 && along + spread_along <= length)
            apart = std::max(0.0f, across - spread_across);  // beside the line, between its ends
        else
            apart = segment_to_box(a.x, a.y, b.x, b.y, static_cast<float>(r.x0), static_cast<float>(r.y),
                                   static_cast<float>(r.x1), static_cast<float>(r.y + 1));
        nearest = std::min(nearest, apart);
        if (nearest == 0) break;
    }
    return line.half_pen + 0.5f - nearest;
}

float line_depth(const Ground& ground, const Ink& ink, float enough, std::size_t first, std::size_t last) {
    float deepest = 0;
    const std::vector<Ground::Line>& lines = ground.lines();
    last = std::min(last, lines.size());
    for (std::size_t i = first; i < last; ++i) {
        deepest = std::max(deepest, line_reach(lines[i], ink));
        if (deepest > enough) break;
    }
    return deepest;
}

std::vector<const Ground::Line*> lines_on(const Ground& ground, Spot point) {
    std::vector<const Ground::Line*> on;
    for (const Ground::Line& line : ground.lines())
        if (line_through_point(line.a.x, line.a.y, line.b.x, line.b.y, 2 * line.half_pen, point.x, point.y))
            on.push_back(&line);
    return on;
}

Room room_of(const Ground& ground, const Ink& ink, int enough, const Room* known, float known_depth, TextRooms* texts) {
    Room room;
    room.inside = ground.inside(ink);
    // Blank px to a layer, up to `asked`: the widest grown runs that meet none of its pixels.
    using Layer = Ground::Layer;
    auto blank_to = [&](Layer layer, int asked) {
        if (!ground.any(layer, ink.x0 - asked, ink.y0 - asked, ink.x1 + asked, ink.y1 + asked)) return asked;
        for (int g = asked; g >= 0; --g) {
            bool met = false;
            for (const InkRun& r : ink.runs)
                if (ground.any(layer, r.x0 - g, r.y - g, r.x1 - 1 + g, r.y + g)) {
                    met = true;
                    break;
                }
            if (!met) return g;
            // Short by one at least: where no more is asked, that answers.
            if (enough < 1) return asked - 1;
        }
        return -1;
    };
    room.from_strokes = known ? known->from_strokes : blank_to(Layer::strokes, room_from_stroke);
    room.short_by = room_from_stroke - room.from_strokes;
    if (room.short_by > enough) return room;
    if (room.from_strokes < 0) room.from_marks = known ? known->from_marks : blank_to(Layer::marks, room_from_stroke);
    room.from_dots = known ? known->from_dots : blank_to(Layer::dots, room_from_dot);
    room.short_by = std::max(room.short_by, room_from_dot - room.from_dots);
    if (room.short_by > enough) return room;
    for (std::size_t i = 0; i < ground.texts.size(); ++i) {
        const Ink& text = ground.texts[i];
        const std::optional<TextGap> gap = short_of_text(ink, text, ground.beside_on_every_row, [&](int asked) {
            return texts ? texts->blank(ink, i, asked) : blank_between(ink, text, asked);
        });
        if (!gap) continue;
        room.from_texts = std::min(room.from_texts, gap->blank);
        room.short_by = std::max(room.short_by, gap->short_by());
        if (room.short_by > enough) return room;
    }
    room.in_face = ground.in_face(ink.middle());
    // How deep the lines reach, where only lines overlap the ink.
    if (room.only_lines_overlap() && !ground.lines().empty())
        room.line_depth = known_depth >= 0 ? known_depth : line_depth(ground, ink);
    return room;
}

}  // namespace lesson::labels

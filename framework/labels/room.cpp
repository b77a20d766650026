// The room rule (room.h).
#include "room.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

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
    // A line that passes the whole box further off than its pen reaches.
    if (std::fabs(ux * (cy - a.y) - uy * (cx - a.x)) > half_diagonal + pad) return -2;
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

std::vector<const Ground::Line*> lines_through(const Ground& ground, Spot point) {
    std::vector<const Ground::Line*> through;
    for (const Ground::Line& line : ground.lines()) {
        const Spot a{line.a.x + 0.5f, line.a.y + 0.5f};
        const float px = point.x + 0.5f - a.x, py = point.y + 0.5f - a.y;
        const float along = std::clamp(px * line.ux + py * line.uy, 0.0f, line.length);
        if (std::hypot(px - along * line.ux, py - along * line.uy) <= through_a_point) through.push_back(&line);
    }
    return through;
}

namespace {

// What the moves of one ink found of one text, a byte a move (row by row
// from dy = -reach, dx = -reach first): 0 not asked yet; below 128, that
// many blank px and 3 more, exactly; from 128 on, at least that many less
// 128.
using MoveAnswers = std::vector<unsigned char>;
constexpr int answers_at_least = 128;
constexpr int most_blank_kept = 100;

// What the moves of the ink found of the text, kept before (or, `make`,
// kept from now on); none where nothing is.
std::shared_ptr<MoveAnswers> answers_of(const Ink& ink, const Ink& text, int reach, bool make) {
    static auto* kept = new KeptByInks<MoveAnswers>(256);
    if (!make) return kept->find(ink, text, reach);
    const auto side = static_cast<std::size_t>(2 * reach + 1);
    return kept->get(ink, text, reach, [&] { return std::make_shared<MoveAnswers>(side * side, 0); });
}

}  // namespace

TextRooms::TextRooms(const Ground& ground, const Ink* moves_of, int reach)
    : ground_(ground),
      moves_of_(moves_of && !moves_of->empty() && reach >= 0 ? moves_of : nullptr),
      reach_(reach),
      last_short_(ground.texts.size()),
      asked_(ground.texts.size()),
      short_(ground.texts.size()),
      looked_up_(moves_of_ ? ground.texts.size() : 0),
      fields_(ground.texts.size()),
      answers_(moves_of_ ? ground.texts.size() : 0) {}

int TextRooms::blank(const Ink& ink, std::size_t text, int enough) {
    const int blank = blank_asked(ink, text, enough);
    if (blank < enough) ++short_[text], last_short_ = text;
    return blank;
}

int TextRooms::blank_asked(const Ink& ink, std::size_t text, int enough) {
    // A field costs as much as a few dozen asks pairing runs; what the moves
    // found is kept for a text asked as often (or found kept already).
    constexpr int asks_before_a_field = 8;
    const bool often = asked_[text] + 1 >= asks_before_a_field;
    // Where the ink is the searched one moved, what that move found before.
    unsigned char* kept = nullptr;
    if (moves_of_ && enough >= 0 && enough <= most_blank_kept) {
        const Ink& from = *moves_of_;
        const int dx = ink.x0 - from.x0, dy = ink.y0 - from.y0;
        if (std::abs(dx) <= reach_ && std::abs(dy) <= reach_ && ink.x1 - ink.x0 == from.x1 - from.x0 &&
            ink.y1 - ink.y0 == from.y1 - from.y0 && ink.runs.size() == from.runs.size()) {
            if (!looked_up_[text]) {
                answers_[text] = answers_of(from, ground_.texts[text], reach_, false);
                looked_up_[text] = true;
            }
            if (!answers_[text] && often) answers_[text] = answers_of(from, ground_.texts[text], reach_, true);
            if (answers_[text]) {
                const auto side = static_cast<std::size_t>(2 * reach_ + 1);
                kept = answers_[text]->data() + static_cast<std::size_t>(dy + reach_) * side +
                       static_cast<std::size_t>(dx + reach_);
                if (*kept >= answers_at_least) {
                    if (enough <= *kept - answers_at_least) return enough;
                } else if (*kept != 0) {
                    return std::min(*kept - 3, enough);
                }
            }
        }
    }
    const Ink& t = ground_.texts[text];
    ++asked_[text];
    if (!fields_[text] && enough <= TextField::margin && often) fields_[text] = text_field(t);
    const int blank = fields_[text] && enough <= TextField::margin ? fields_[text]->blank(ink, enough)
                                                                   : blank_between(ink, t, enough);
    // Counted up to `enough`: below it, the blank px exactly; at it, at least so many.
    if (kept) {
        if (blank < enough && blank >= -2)
            *kept = static_cast<unsigned char>(blank + 3);
        else if (blank == enough && answers_at_least + enough > *kept)
            *kept = static_cast<unsigned char>(answers_at_least + enough);
    }
    return blank;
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
        // Boxes further apart than any text asks: nothing to count.
        const int boxes = blank_between_boxes(ink, text);
        if (boxes >= room_beside_text) continue;
        int asked = room_between_texts(ink, text);
        if (boxes >= asked && !ground.beside_on_every_row) continue;
        int blank = texts ? texts->blank(ink, i, asked) : blank_between(ink, text, asked);
        if (ground.beside_on_every_row && asked < room_beside_text) {
            const int across = blank_across_shared_rows(ink, text, room_beside_text);
            if (across < room_beside_text && across - room_beside_text < blank - asked)
                asked = room_beside_text, blank = across;
        }
        if (blank >= asked) continue;
        room.from_texts = std::min(room.from_texts, blank);
        room.short_by = std::max(room.short_by, asked - blank);
        if (room.short_by > enough) return room;
    }
    room.in_face = ground.in_face(ink.middle());
    // How deep the lines reach, where only lines overlap the ink.
    if (room.only_lines_overlap() && !ground.lines().empty())
        room.line_depth = known_depth >= 0 ? known_depth : line_depth(ground, ink);
    return room;
}

}  // namespace lesson::labels

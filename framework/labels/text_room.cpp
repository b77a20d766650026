// The room between two texts (text_room.h).
#include "text_room.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace lesson::labels {

namespace {

// When what is kept pays: a text's field once a search has asked about the
// text this many times (a field costs as much as a few dozen asks pairing
// runs) ...
constexpr int asks_before_a_field = 8;
// ... a text's map of moves once it has left this many of a search's places
// short of its room ...
constexpr int short_before_a_map = 8;
// ... and for two labels placed again together, the second one's field and
// the map of the differences of their moves once asked this many times.
constexpr int asks_before_a_pair_field = 32;
constexpr int asks_before_a_pair_map = 256;

}  // namespace

// ------------------------------------------------------------ the distance

int blank_between_boxes(const Ink& a, const Ink& b) {
    return std::max(std::max(b.x0 - a.x1, a.x0 - b.x1), std::max(b.y0 - a.y1, a.y0 - b.y1)) - 1;
}

int blank_between(const Ink& a, const Ink& b, int enough) {
    if (a.empty() || b.empty()) return enough;
    if (blank_between_boxes(a, b) >= enough) return enough;
    int least = enough;
    // Runs are sorted by row: for each run of a, only b's rows within reach.
    std::size_t from = 0;
    for (const InkRun& p : a.runs) {
        // Across from all of b further than the least found: none nearer.
        if (std::max(b.x0 - (p.x1 - 1), p.x0 - b.x1) - 1 >= least) continue;
        while (from < b.runs.size() && b.runs[from].y < p.y - least - 1) ++from;
        for (std::size_t j = from; j < b.runs.size() && b.runs[j].y <= p.y + least + 1; ++j) {
            const InkRun& q = b.runs[j];
            const int across = std::max({0, q.x0 - (p.x1 - 1), p.x0 - (q.x1 - 1)});
            const int apart = std::max(across, std::abs(q.y - p.y)) - 1;
            if (apart < least) least = apart;
            if (least < 0) return -1;
        }
    }
    return least;
}

int blank_across_shared_rows(const Ink& a, const Ink& b, int enough) {
    if (a.empty() || b.empty() || a.y1 < b.y0 || b.y1 < a.y0) return enough;
    if (b.x0 - a.x1 - 1 >= enough || a.x0 - b.x1 - 1 >= enough) return enough;
    int least = enough;
    std::size_t from = 0;
    for (const InkRun& p : a.runs) {
        while (from < b.runs.size() && b.runs[from].y < p.y) ++from;
        for (std::size_t j = from; j < b.runs.size() && b.runs[j].y == p.y; ++j) {
            const InkRun& q = b.runs[j];
            const int across = std::max(q.x0 - p.x1, p.x0 - q.x1);  // blank px between the runs
            least = std::min(least, std::max(across, -1));
            if (least < 0) return -1;
        }
    }
    return least;
}

// ------------------------------------------------------------ the rule

bool side_by_side(const Ink& a, const Ink& b) {
    const int shared = std::min(a.y1, b.y1) - std::max(a.y0, b.y0) + 1;
    return shared > 0 && 2 * shared >= std::min(a.y1 - a.y0, b.y1 - b.y0) + 1;
}

int room_between_texts(const Ink& a, const Ink& b) { return side_by_side(a, b) ? room_beside_text : room_from_text; }

bool text_within(const Ink& text, const Ink& ink, int reach) {
    return !text.empty() && text.x1 + room_beside_text >= ink.x0 - reach && text.x0 - room_beside_text <= ink.x1 + reach &&
           text.y1 + room_beside_text >= ink.y0 - reach && text.y0 - room_beside_text <= ink.y1 + reach;
}

// ------------------------------------------------------------ what is kept

namespace {

// One more than a distance, 255 (farther than any asked) staying 255.
unsigned char one_more(unsigned char d) { return d < 255 ? static_cast<unsigned char>(d + 1) : d; }

// Pixels 1 to n of a row of distances each take one more than the nearest
// of the three pixels above (or below) them in `near`: 16 at a time, then
// the rest.
void take_from_row(unsigned char* row, const unsigned char* near, int n) {
    using Sixteen = unsigned char __attribute__((vector_size(16)));
    const Sixteen farthest = Sixteen{} + 254, one = Sixteen{} + 1;
    auto least = [](Sixteen a, Sixteen b) { return a < b ? a : b; };
    int x = 1;
    for (; x + 15 <= n; x += 16) {
        Sixteen left, middle, right, here;
        std::memcpy(&left, near + x - 1, 16);
        std::memcpy(&middle, near + x, 16);
        std::memcpy(&right, near + x + 1, 16);
        std::memcpy(&here, row + x, 16);
        here = least(here, least(least(least(left, middle), right), farthest) + one);
        std::memcpy(row + x, &here, 16);
    }
    for (; x <= n; ++x)
        row[x] = std::min(row[x], one_more(std::min({near[x - 1], near[x], near[x + 1]})));
}

}  // namespace

TextField::TextField(const Ink& text) {
    x0_ = text.x0 - margin, y0_ = text.y0 - margin;
    width_ = text.x1 - text.x0 + 1 + 2 * margin, height_ = text.y1 - text.y0 + 1 + 2 * margin;
    // A border of one pixel all round, never nearer than the pixels inside
    // it, spares the sweeps asking where a row or a column ends.
    const int w = width_ + 2, h = height_ + 2;
    std::vector<unsigned char> d(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 255);
    auto at = [&](int x, int y) -> unsigned char& { return d[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)]; };
    for (const InkRun& r : text.runs)
        for (int x = r.x0; x < r.x1; ++x) at(x - x0_ + 1, r.y - y0_ + 1) = 0;
    // Two sweeps, each pixel taking one more than its nearest neighbour
    // (across, down or slanting) swept before it: the distance in the
    // larger of the two directions, exactly. A row takes from the row swept
    // before it all at once, then from its own pixel swept before, in turn.
    for (int y = 1; y <= height_; ++y) {
        take_from_row(&at(0, y), &at(0, y - 1), width_);
        for (int x = 1; x <= width_; ++x) at(x, y) = std::min(at(x, y), one_more(at(x - 1, y)));
    }
    for (int y = height_; y >= 1; --y) {
        take_from_row(&at(0, y), &at(0, y + 1), width_);
        for (int x = width_; x >= 1; --x) at(x, y) = std::min(at(x, y), one_more(at(x + 1, y)));
    }
    auto distance = std::make_shared<std::vector<unsigned char>>(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    for (int y = 0; y < height_; ++y)
        std::copy_n(&at(1, y + 1), width_, distance->begin() + static_cast<std::ptrdiff_t>(y) * width_);
    distance_ = std::move(distance);
}

int TextField::blank(const Ink& ink, int enough, int dx, int dy) const {
    if (enough > margin || ink.empty()) return -2;
    int least = enough;
    for (const InkRun& r : ink.runs) {
        // Pixels outside the field stand further than the margin.
        const int y = r.y + dy - y0_;
        if (y < 0 || y >= height_) continue;
        const int from = std::max(r.x0 + dx - x0_, 0), to = std::min(r.x1 + dx - x0_, width_);
        const unsigned char* row = distance_->data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        for (int x = from; x < to; ++x)
            if (row[x] - 1 < least) {
                least = row[x] - 1;
                if (least < 0) return -1;
            }
    }
    return least;
}

std::shared_ptr<const TextField> text_field(const Ink& text) {
    static auto* kept = new KeptByInks<const TextField>(256);
    if (text.empty()) return kept->get(text, Ink{}, 0, [&] { return std::make_shared<const TextField>(text); });
    // Kept by the ink moved to the page's corner, and moved back to where
    // the text stands.
    const Ink shape = shifted(text, -text.x0, -text.y0);
    const std::shared_ptr<const TextField> at_corner =
        kept->get(shape, Ink{}, 0, [&] { return std::make_shared<const TextField>(shape); });
    return std::make_shared<const TextField>(at_corner->moved(text.x0, text.y0));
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
    // A text asked about often gets its field, and what the moves found of
    // it is kept from then on (or found kept already).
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

Moves moves_short_of_text(const Ink& text, const Ink& ink, int reach) {
    Moves short_of = no_moves(reach);
    if (ink.empty() || !text_within(text, ink, reach)) return short_of;
    // The ink stands short of the text's room where it comes nearer than
    // that room to it: a character's advance on the rows of moves where the
    // text stands beside the ink (side_by_side hangs on the rows alone, and
    // they run without a gap), room_from_text elsewhere.
    int first = reach + 1, last = -reach - 1;
    for (int dy = -reach; dy <= reach; ++dy) {
        Ink moved;
        moved.x0 = ink.x0, moved.x1 = ink.x1, moved.y0 = ink.y0 + dy, moved.y1 = ink.y1 + dy;
        if (room_between_texts(moved, text) == room_beside_text) first = std::min(first, dy), last = dy;
    }
    const std::span<const Ink> shape(&text, 1);
    for (const int room : {room_from_text, room_beside_text}) {
        if (room == room_beside_text && first > last) continue;
        const Moves near = room == room_from_text ? moves_nearer_than(shape, room, ink, reach)
                                                  : moves_nearer_than(shape, room, ink, reach, first, last);
        for (std::size_t i = 0; i < short_of.bits.size(); ++i) short_of.bits[i] |= near.bits[i];
    }
    return short_of;
}

std::shared_ptr<const Moves> kept_short_of_text(const Ink& text, const Ink& ink, int reach, bool make) {
    static auto* kept = new KeptByInks<const Moves>(256);
    if (!make) return kept->find(text, ink, reach);
    return kept->get(text, ink, reach,
                     [&] { return std::make_shared<const Moves>(moves_short_of_text(text, ink, reach)); });
}

Moves moves_touching(const std::vector<Ink>& texts, const Ink& ink, int reach) {
    // Touching: less than a blank pixel between them. The moves touching any
    // of the texts are those touching one of them; a text too far for any
    // move to come near it touches at none.
    static auto* kept = new KeptByInks<const Moves>(256);
    Moves touching = no_moves(reach);
    for (const Ink& text : texts) {
        if (!text_within(text, ink, reach)) continue;
        const std::shared_ptr<const Moves> of = kept->get(text, ink, reach, [&] {
            return std::make_shared<const Moves>(moves_nearer_than(std::span<const Ink>(&text, 1), 1, ink, reach));
        });
        for (std::size_t i = 0; i < touching.bits.size(); ++i) touching.bits[i] |= of->bits[i];
    }
    return touching;
}

void TextsShort::fell_short(const TextRooms& texts) {
    const std::size_t t = texts.last_short();
    if (ground_.beside_on_every_row || t >= mapped_.size() || mapped_[t] || texts.times_short(t) < short_before_a_map)
        return;
    mapped_[t] = true;
    const std::shared_ptr<const Moves> of = kept_short_of_text(ground_.texts[t], ink_, reach_);
    if (!map_) {
        map_ = *of;
        return;
    }
    for (std::size_t i = 0; i < map_->bits.size(); ++i) map_->bits[i] |= of->bits[i];
}

PairRoom::PairRoom(const Ink& a, const Ink& b, int span)
    : a_(a), b_(b), span_(span), short_by_difference_(kept_short_of_text(a, b, span, false)) {}

bool PairRoom::apart(const Ink& a_at, int adx, int ady, const Ink& b_at, int bdx, int bdy) {
    if (!short_by_difference_ && ++asked_in_all_ >= asks_before_a_pair_map)
        short_by_difference_ = kept_short_of_text(a_, b_, span_);
    if (short_by_difference_) return !short_by_difference_->at(bdx - adx, bdy - ady);
    if (!field_b_ && ++asked_ >= asks_before_a_pair_field && !b_.empty()) field_b_ = text_field(b_);
    // The blank px between them, of the second one's field where it is
    // made: the first one's ink moved by the difference of their moves.
    return !short_of_text(a_at, b_at, false, [&](int enough) {
        return field_b_ && enough <= TextField::margin && !a_.empty() ? field_b_->blank(a_, enough, adx - bdx, ady - bdy)
                                                                     : blank_between(a_at, b_at, enough);
    });
}

}  // namespace lesson::labels

// The search's maps of moves (move_maps.h).
#include "move_maps.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <unordered_map>
#include <utility>

#include "rules.h"

namespace lesson::labels {

namespace {

// 64 bits of a row of bits from bit `at` on (bits outside the row are 0).
inline std::uint64_t bits_at(const std::uint64_t* row, int words, int at) {
    const int word = at >> 6, offset = at & 63;
    const std::uint64_t low = word >= 0 && word < words ? row[word] >> offset : 0;
    const std::uint64_t high =
        offset != 0 && word + 1 >= 0 && word + 1 < words ? row[word + 1] << (64 - offset) : 0;
    return low | high;
}

// `count` words of a row of bits from bit `at` on (bits outside the row are
// 0), into `out`.
inline void words_at(const std::uint64_t* row, int words, int at, int count, std::uint64_t* out) {
    const int first = at >> 6, offset = at & 63;
    // Wholly inside the row: one shift a word; the row's last word has no
    // word after it to take bits from.
    if (first >= 0 && first + count <= words) {
        if (offset == 0) {
            std::copy_n(row + first, count, out);
        } else {
            const int followed = first + count < words ? count : count - 1;
            for (int k = 0; k < followed; ++k)
                out[k] = (row[first + k] >> offset) | (row[first + k + 1] << (word_bits - offset));
            if (followed < count) out[followed] = row[first + followed] >> offset;
        }
        return;
    }
    for (int k = 0; k < count; ++k) out[k] = bits_at(row, words, at + word_bits * k);
}

// Two words side by side, shifted and joined at once.
using TwoWords = std::uint64_t __attribute__((vector_size(16)));
inline TwoWords two_at(const std::uint64_t* p) {
    TwoWords v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void put_two(std::uint64_t* p, TwoWords v) { std::memcpy(p, &v, sizeof v); }

// A map of pixels over a box of the page, a bit a pixel, rows of words.
struct Blocked {
    int x0 = 0, y0 = 0, width = 0, height = 0, words = 0;
    std::vector<std::uint64_t> bits;
};

// Where the layer's pixels stand within `grow` px of each pixel of the box
// (grow 0: the layer itself), a bit a pixel.
Blocked grown_map(const Ground& ground, Ground::Layer layer, int grow, int x0, int y0, int x1, int y1) {
    Blocked b;
    b.x0 = x0, b.y0 = y0;
    b.width = std::max(0, x1 - x0 + 1), b.height = std::max(0, y1 - y0 + 1);
    b.words = (b.width + word_bits - 1) / word_bits;
    b.bits.assign(static_cast<std::size_t>(b.words) * b.height, 0);
    if (b.words == 0 || b.height == 0) return b;
    if (grow == 0) {
        // The layer itself: each page row of the box as it stands.
        for (int r = 0; r < b.height; ++r) {
            const int y = y0 + r;
            if (y < 0 || y >= Ground::height) continue;
            words_at(ground.row(layer, y), ground.row_words(), x0, b.words,
                     b.bits.data() + static_cast<std::size_t>(r) * b.words);
        }
    } else {
        // Each page row of the box, grown across: bit j of a grown row is set
        // where a pixel stands within `grow` of x0 + j. The row is read from
        // x0 - grow on, and grown one pixel each way `grow` times.
        const int rows = b.height + 2 * grow;
        const int span = b.words + 1;  // the words read: the box and `grow` px more each way
        std::vector<std::uint64_t> across(static_cast<std::size_t>(b.words) * rows, 0);
        std::vector<std::uint64_t> read(static_cast<std::size_t>(span) + 1, 0);
        for (int r = 0; r < rows; ++r) {
            const int y = y0 - grow + r;
            if (y < 0 || y >= Ground::height) continue;
            const std::uint64_t* page_row = ground.row(layer, y);
            words_at(page_row, ground.row_words(), x0 - grow, span, read.data());
            bool any_set = false;
            for (int k = 0; k < span; ++k) any_set |= read[k] != 0;
            if (!any_set) continue;
            for (int g = 0; g < grow; ++g) {
                // Each bit also set at its neighbours on either side.
                std::uint64_t carry_in = 0;
                for (int k = 0; k < span; ++k) {
                    const std::uint64_t w = read[k];
                    const std::uint64_t next = k + 1 < span ? read[k + 1] : 0;
                    read[k] = w | (w << 1) | carry_in | (w >> 1) | (next << 63);
                    carry_in = w >> 63;
                }
            }
            // Bit i of `read` stands at x0 - grow + i: the box's bit j at i = j + grow.
            std::uint64_t* out = across.data() + static_cast<std::size_t>(r) * b.words;
            for (int k = 0; k < b.words; ++k)
                out[k] = (read[k] >> grow) | (grow != 0 ? read[k + 1] << (64 - grow) : 0);
        }
        // ... then down.
        for (int r = 0; r < b.height; ++r) {
            std::uint64_t* out = b.bits.data() + static_cast<std::size_t>(r) * b.words;
            for (int d = 0; d <= 2 * grow; ++d) {
                const std::uint64_t* in = across.data() + static_cast<std::size_t>(r + d) * b.words;
                for (int k = 0; k < b.words; ++k) out[k] |= in[k];
            }
        }
    }
    // Bits past the box's right edge.
    if (b.width % word_bits != 0)
        for (int r = 0; r < b.height; ++r)
            b.bits[static_cast<std::size_t>(r) * b.words + b.words - 1] &= (1ull << (b.width % word_bits)) - 1;
    return b;
}

// Where an ink's pixel would stand short of the room from strokes or dots,
// over a box of the page: the strokes grown by room_from_stroke, the dots by
// room_from_dot (pixels outside the box are not blocked).
Blocked blocked(const Ground& ground, int x0, int y0, int x1, int y1) {
    Blocked b = grown_map(ground, Ground::Layer::strokes, room_from_stroke, x0, y0, x1, y1);
    // Dots further off than their room from the box block none of it.
    const int g = room_from_dot;
    if (!ground.any(Ground::Layer::dots, x0 - g, y0 - g, x1 + g, y1 + g)) return b;
    const Blocked dots = grown_map(ground, Ground::Layer::dots, g, x0, y0, x1, y1);
    for (std::size_t k = 0; k < b.bits.size(); ++k) b.bits[k] |= dots.bits[k];
    return b;
}

// The moves of the ink at which one of its pixels meets a bit of the map
// (the map over the ink's box grown by `reach` each way), on the rows of
// moves from dy = `first` to `last` (all of them by default; the others are
// left clear).
Moves moves_meeting(const Blocked& map, const Ink& ink, int reach, int first = -(1 << 20), int last = 1 << 20) {
    Moves moves;
    moves.reach = reach;
    const int side = 2 * reach + 1;
    moves.row_words = (side + word_bits - 1) / word_bits;
    moves.bits.assign(static_cast<std::size_t>(moves.row_words) * side, 0);
    first = std::max(first, -reach) + reach, last = std::min(last, reach) + reach;
    if (ink.empty() || first > last) return moves;
    // The map's rows from the first to the last with a bit set; none: the
    // ink meets nothing.
    const int words = map.words;
    int top = map.height, bottom = -1;
    for (int r = 0; r < map.height; ++r) {
        const std::uint64_t* row = map.bits.data() + static_cast<std::size_t>(r) * words;
        if (std::any_of(row, row + words, [](std::uint64_t w) { return w != 0; })) top = std::min(top, r), bottom = r;
    }
    if (bottom < 0) return moves;
    // For each width of run the ink has: bit j of a row set where the map
    // has a bit among j .. j + width - 1 (grown to the right by doubling),
    // so that a run of that width starting at j meets the map there. The
    // rows are kept with two blank words after each, so that the words a run
    // reads past the row's end read as blank.
    // The runs by width (of runs as wide, in the ink's order).
    thread_local std::vector<std::pair<int, const InkRun*>> by_width;
    by_width.clear();
    for (const InkRun& r : ink.runs)
        if (r.x1 > r.x0) by_width.push_back({r.x1 - r.x0, &r});
    std::stable_sort(by_width.begin(), by_width.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Only the map's rows from the first to the last with a bit are read.
    const int padded = words + 2;
    thread_local std::vector<std::uint64_t> spread;
    if (spread.size() < static_cast<std::size_t>(padded) * static_cast<std::size_t>(map.height))
        spread.resize(static_cast<std::size_t>(padded) * static_cast<std::size_t>(map.height));
    for (int r = top; r <= bottom; ++r) {
        std::uint64_t* row = spread.data() + static_cast<std::size_t>(r) * padded;
        std::copy_n(map.bits.data() + static_cast<std::size_t>(r) * words, words, row);
        row[words] = row[words + 1] = 0;
    }
    auto or_shifted = [&](int by) {  // each bit j of spread also takes bit j + by
        const int skip = by / word_bits, offset = by % word_bits;
        const int back = word_bits - offset;
        if (words == 3 && skip == 0 && offset != 0) {
            // The names' maps: three words a row, the last two after the first pair.
            for (int r = top; r <= bottom; ++r) {
                std::uint64_t* row = spread.data() + static_cast<std::size_t>(r) * padded;
                const std::uint64_t last = row[2] | (row[2] >> offset) | (row[3] << back);
                put_two(row, two_at(row) | (two_at(row) >> offset) | (two_at(row + 1) << back));
                row[2] = last;
            }
            return;
        }
        if (words == 1 && skip == 0 && offset != 0) {
            for (int r = top; r <= bottom; ++r) {
                std::uint64_t* row = spread.data() + static_cast<std::size_t>(r) * padded;
                row[0] |= (row[0] >> offset) | (row[1] << back);
            }
            return;
        }
        for (int r = top; r <= bottom; ++r) {
            std::uint64_t* row = spread.data() + static_cast<std::size_t>(r) * padded;
            // Ascending: word k reads words k + skip and after, not yet changed.
            for (int k = 0; k + skip < words; ++k) {
                const std::uint64_t low = row[k + skip], high = row[k + skip + 1];
                row[k] |= offset == 0 ? low : (low >> offset) | (high << back);
            }
        }
    };
    const int out_words = moves.row_words;
    int covered = 1;
    for (const auto& [width, run] : by_width) {
        while (covered < width) {
            const int by = std::min(covered, width - covered);
            or_shifted(by);
            covered += by;
        }
        const InkRun& r = *run;
        const int across = r.x0 - ink.x0, down = r.y - ink.y0;
        const int word = across / word_bits, offset = across % word_bits;
        // The run moved by (dx, dy) starts at map bit across + reach + dx
        // on map row down + reach + dy: only the map's rows with a bit.
        const int from = std::max(first, top - down), to = std::min(last, bottom - down);
        const std::uint64_t* row = spread.data() + static_cast<std::size_t>(down + from) * padded + word;
        std::uint64_t* out = moves.bits.data() + static_cast<std::size_t>(from) * out_words;
        if (offset == 0 && out_words == 3) {
            for (int dy = from; dy <= to; ++dy, row += padded, out += 3) {
                put_two(out, two_at(out) | two_at(row));
                out[2] |= row[2];
            }
        } else if (offset == 0) {
            for (int dy = from; dy <= to; ++dy, row += padded, out += out_words)
                for (int k = 0; k < out_words; ++k) out[k] |= row[k];
        } else if (out_words == 3) {
            // The usual reaches: three words a row of moves, two or one.
            const int back = word_bits - offset;
            for (int dy = from; dy <= to; ++dy, row += padded, out += 3) {
                put_two(out, two_at(out) | (two_at(row) >> offset) | (two_at(row + 1) << back));
                out[2] |= (row[2] >> offset) | (row[3] << back);
            }
        } else if (out_words == 2) {
            const int back = word_bits - offset;
            for (int dy = from; dy <= to; ++dy, row += padded, out += 2)
                put_two(out, two_at(out) | (two_at(row) >> offset) | (two_at(row + 1) << back));
        } else if (out_words == 1) {
            const int back = word_bits - offset;
            for (int dy = from; dy <= to; ++dy, row += padded, ++out) *out |= (row[0] >> offset) | (row[1] << back);
        } else {
            for (int dy = from; dy <= to; ++dy, row += padded, out += out_words)
                for (int k = 0; k < out_words; ++k) out[k] |= (row[k] >> offset) | (row[k + 1] << (word_bits - offset));
        }
}
    return moves;
}

// Each bit j of the rows from `top` to `bottom` (each `padded` words, the
// last two blank) also takes the bits j + 1 to j + length - 1 of its row.
void spread_across(std::vector<std::uint64_t>& rows, int padded, int top, int bottom, int length) {
    const int words = padded - 2;
    for (int covered = 1; covered < length;) {
        const int by = std::min(covered, length - covered), skip = by / word_bits, offset = by % word_bits;
        for (int r = top; r <= bottom; ++r) {
            std::uint64_t* row = rows.data() + static_cast<std::size_t>(r) * padded;
            // Ascending: word k reads words k + skip and after, not yet changed.
            for (int k = 0; k + skip < words; ++k) {
                const std::uint64_t low = row[k + skip], high = row[k + skip + 1];
                row[k] |= offset == 0 ? low : (low >> offset) | (high << (word_bits - offset));
            }
        }
        covered += by;
    }
}

// The shapes' pixels over a box of the page (x0, y0, width by height), grown
// by `room` px every way (across, down or slanting): grown across, then down,
// each by doubling the run of pixels a bit stands for.
Blocked grown_shapes(std::span<const Ink> shapes, int room, int x0, int y0, int width, int height) {
    Blocked b;
    b.x0 = x0, b.y0 = y0, b.width = std::max(width, 0), b.height = std::max(height, 0);
    b.words = (b.width + word_bits - 1) / word_bits;
    b.bits.assign(static_cast<std::size_t>(b.words) * static_cast<std::size_t>(b.height), 0);
    if (b.words == 0 || b.height == 0) return b;
    // The shapes' pixels from `room` px before the box on, across and down:
    // bit j of row r grown stands for the pixels j to j + 2 room of rows r
    // to r + 2 room, which is pixel (x0 + j, y0 + r) grown.
    const int fx0 = x0 - room, fy0 = y0 - room, fw = b.width + 2 * room, fh = b.height + 2 * room;
    const int padded = (fw + word_bits - 1) / word_bits + 2;
    thread_local std::vector<std::uint64_t> rows;
    rows.assign(static_cast<std::size_t>(padded) * static_cast<std::size_t>(fh), 0);
    int top = fh, bottom = -1;
    for (const Ink& shape : shapes)
        for (const InkRun& r : shape.runs) {
            const int y = r.y - fy0;
            const int from = std::max(r.x0 - fx0, 0), to = std::min(r.x1 - fx0, fw);
            if (y < 0 || y >= fh || from >= to) continue;
            std::uint64_t* row = rows.data() + static_cast<std::size_t>(y) * padded;
            for (int x = from; x < to;) {
                const int bit = x % word_bits, n = std::min(word_bits - bit, to - x);
                row[x / word_bits] |= (n == word_bits ? ~std::uint64_t{0} : ((std::uint64_t{1} << n) - 1)) << bit;
                x += n;
            }
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    if (bottom < 0) return b;
    const int length = 2 * room + 1;
    spread_across(rows, padded, top, bottom, length);
    // Down: each row also takes the rows after it, up to length - 1 further.
    for (int covered = 1; covered < length;) {
        const int by = std::min(covered, length - covered);
        // Ascending: row r reads row r + by, not yet changed.
        for (int r = std::max(top - (length - 1), 0); r + by <= bottom; ++r) {
            std::uint64_t* row = rows.data() + static_cast<std::size_t>(r) * padded;
            const std::uint64_t* below = row + static_cast<std::size_t>(by) * padded;
            for (int k = 0; k < padded - 2; ++k) row[k] |= below[k];
        }
        covered += by;
    }
    for (int r = 0; r < b.height; ++r)
        std::copy_n(rows.data() + static_cast<std::size_t>(r) * padded, b.words,
                    b.bits.data() + static_cast<std::size_t>(r) * b.words);
    if (b.width % word_bits != 0)
        for (int r = 0; r < b.height; ++r)
            b.bits[static_cast<std::size_t>(r) * b.words + b.words - 1] &= (1ull << (b.width % word_bits)) - 1;
    return b;
}

}  // namespace

Moves deeper_moves(const Ground& ground, std::size_t first, std::size_t last, const Ink& ink, int reach, float graze) {
    if (ink.empty()) return moves_meeting({}, ink, reach);
    // line_depth counts a pen's reach from the line's middle (through pixel
    // centres, +0.5) to the nearest pixel's square: deeper than the graze
    // where that distance is under half the pen and half a pixel less the
    // graze. A pixel nearer than that by `sure` is surely so.
    constexpr double sure = 0.01;
    Blocked map;
    map.x0 = ink.x0 - reach, map.y0 = ink.y0 - reach;
    map.width = ink.x1 - ink.x0 + 1 + 2 * reach, map.height = ink.y1 - ink.y0 + 1 + 2 * reach;
    map.words = (map.width + word_bits - 1) / word_bits;
    map.bits.assign(static_cast<std::size_t>(map.words) * static_cast<std::size_t>(map.height), 0);
    const std::vector<Ground::Line>& lines = ground.lines();
    last = std::min(last, lines.size());
    for (std::size_t i = first; i < last; ++i) {
        const Ground::Line& line = lines[i];
        const double within = static_cast<double>(line.half_pen) + 0.5 - graze - sure;
        if (within <= 0) continue;
        const double ax = line.a.x + 0.5, ay = line.a.y + 0.5, bx = line.b.x + 0.5, by = line.b.y + 0.5;
        // A pixel whose square stands further than `within` from the whole
        // line through the ends (by more than any rounding) stands further
        // from the segment: it is not asked.
        const double length = std::hypot(bx - ax, by - ay);
        const double nx = length > 0 ? (ay - by) / length : 0, ny = length > 0 ? (bx - ax) / length : 0;
        const double half_square = (std::fabs(nx) + std::fabs(ny)) / 2, beyond = within + 1e-9;
        auto clear_of_line = [&](int x, int y) {
            return length > 0 && std::fabs(nx * (x + 0.5 - ax) + ny * (y + 0.5 - ay)) - half_square > beyond;
        };
        // The pixels whose square comes within `within` of the middle: on
        // each row, those about where the middle crosses it.
        const int top = std::max(map.y0, static_cast<int>(std::floor(std::min(ay, by) - within)) - 1);
        const int bottom = std::min(map.y0 + map.height - 1, static_cast<int>(std::ceil(std::max(ay, by) + within)) + 1);
        for (int y = top; y <= bottom; ++y) {
            // Where the middle line stands across the row's band [y, y + 1].
            double left, right;
            if (ay == by) {
                left = std::min(ax, bx), right = std::max(ax, bx);
            } else {
                auto x_at = [&](double yy) {
                    const double t = std::clamp((yy - ay) / (by - ay), 0.0, 1.0);
                    return ax + t * (bx - ax);
                };
                const double xa = x_at(y - within), xb = x_at(y + 1 + within);
                left = std::min(xa, xb), right = std::max(xa, xb);
            }
            const int from = std::max(map.x0, static_cast<int>(std::floor(left - within)) - 1);
            const int to = std::min(map.x0 + map.width - 1, static_cast<int>(std::ceil(right + within)) + 1);
            for (int x = from; x <= to; ++x)
                if (!clear_of_line(x, y) &&
                    segment_to_box(ax, ay, bx, by, static_cast<double>(x), static_cast<double>(y), x + 1.0, y + 1.0) < within)
                    map.bits[static_cast<std::size_t>(y - map.y0) * static_cast<std::size_t>(map.words) +
                             static_cast<std::size_t>((x - map.x0) / word_bits)] |= std::uint64_t{1} << ((x - map.x0) % word_bits);
        }
    }
    return moves_meeting(map, ink, reach);
}

Moves moves_nearer_than(std::span<const Ink> shapes, int blank, const Ink& ink, int reach, int first, int last) {
    if (ink.empty()) return no_moves(reach);
    // The ink stands fewer than `blank` px from a shape where it meets the
    // shape grown by `blank` every way.
    const Blocked map = grown_shapes(shapes, blank, ink.x0 - reach, ink.y0 - reach, ink.x1 - ink.x0 + 1 + 2 * reach,
                                     ink.y1 - ink.y0 + 1 + 2 * reach);
    return moves_meeting(map, ink, reach, first, last);
}

Moves no_moves(int reach) { return moves_meeting({}, {}, reach); }

Moves blocked_moves(const Ground& ground, const Ink& ink, int reach) {
    if (ink.empty()) return moves_meeting({}, ink, reach);
    return moves_meeting(blocked(ground, ink.x0 - reach, ink.y0 - reach, ink.x1 + reach, ink.y1 + reach), ink, reach);
}

namespace {

// For each `within` from 0 to `most`, the moves (up to `reach` each way) at
// which the ink stands less than `within` px blank from a pixel of the map
// (the map over the ink's box grown by reach + most each way).
std::vector<Moves> near_map(const Blocked& pixels, const Ink& ink, int reach, int most) {
    // The moves at which the ink meets the map, over `most` more each way;
    // the ink comes within g px of it at a move exactly where it meets it
    // at a move at most g away (each way), so each further map is the one
    // before grown by a move each way, then cut to the reach.
    const int wide = reach + most;
    Moves meeting = moves_meeting(pixels, ink, wide);
    const int side = 2 * wide + 1, words = meeting.row_words;
    std::vector<Moves> near;
    thread_local std::vector<std::uint64_t> across;
    across.assign(meeting.bits.size(), 0);
    // Only the rows from the first to the last with a bit set change (one
    // more row each way at each growth).
    int top = side, bottom = -1;
    for (int r = 0; r < side; ++r) {
        const std::uint64_t* row = meeting.bits.data() + static_cast<std::size_t>(r) * words;
        if (std::any_of(row, row + words, [](std::uint64_t w) { return w != 0; })) top = std::min(top, r), bottom = r;
    }
    for (int g = 0; g <= most; ++g) {
        if (g > 0 && bottom >= 0) {
            for (int r = top; r <= bottom; ++r) {
                const std::uint64_t* row = meeting.bits.data() + static_cast<std::size_t>(r) * words;
                std::uint64_t* out = across.data() + static_cast<std::size_t>(r) * words;
                for (int k = 0; k < words; ++k)
                    out[k] = row[k] | (row[k] << 1) | (row[k] >> 1) | (k > 0 ? row[k - 1] >> 63 : 0) |
                             (k + 1 < words ? row[k + 1] << 63 : 0);
            }
            top = std::max(top - 1, 0), bottom = std::min(bottom + 1, side - 1);
            for (int r = top; r <= bottom; ++r) {
                std::uint64_t* row = meeting.bits.data() + static_cast<std::size_t>(r) * words;
                for (int k = 0; k < words; ++k) {
                    const std::size_t at = static_cast<std::size_t>(r) * words + static_cast<std::size_t>(k);
                    row[k] = across[at] | (r > 0 ? across[at - static_cast<std::size_t>(words)] : 0) |
                             (r + 1 < side ? across[at + static_cast<std::size_t>(words)] : 0);
                }
            }
        }
        Moves cut;
        cut.reach = reach;
        cut.row_words = (2 * reach + 1 + word_bits - 1) / word_bits;
        cut.bits.assign(static_cast<std::size_t>(cut.row_words) * (2 * reach + 1), 0);
        // Only the rows with a bit (the row of moves r is the map's row r + most).
        const int tail = (2 * reach + 1) % word_bits;
        const int last = std::min(bottom - most, 2 * reach);
        for (int r = std::max(top - most, 0); r <= last; ++r) {
            const std::uint64_t* row = meeting.bits.data() + static_cast<std::size_t>(r + most) * words;
            std::uint64_t* out = cut.bits.data() + static_cast<std::size_t>(r) * cut.row_words;
            for (int k = 0; k < cut.row_words; ++k)
                out[k] = (row[k] >> most) | (most != 0 && k + 1 < words ? row[k + 1] << (word_bits - most) : 0);
            if (tail != 0) out[cut.row_words - 1] &= (1ull << tail) - 1;
        }
        near.push_back(std::move(cut));
    }
    return near;
}

// Maps of the moves of an ink about the same pixels, kept by the ink, the
// reach and the pixels: a figure's tries and the figures to come lay much
// the same about a label (BC's arc beside the names by it, the lines that
// stay), and the same pixels give the same maps. Forgotten all at once past
// so many.
struct KeptNear {
    Ink ink;
    int reach, most;
    std::vector<std::uint64_t> pixels;
    std::vector<Moves> near;
};
constexpr std::size_t most_kept_near = 128;

}  // namespace

std::vector<Moves> near_moves(const Ground& ground, const Ink& ink, int reach, Ground::Layer of, int most) {
    // Where the layer has no pixel within reach, no move meets it.
    const int wide = reach + most;
    if (ink.empty() || !ground.any(of, ink.x0 - wide, ink.y0 - wide, ink.x1 + wide, ink.y1 + wide))
        return std::vector<Moves>(static_cast<std::size_t>(most) + 1, no_moves(reach));
    const Blocked pixels = grown_map(ground, of, 0, ink.x0 - wide, ink.y0 - wide, ink.x1 + wide, ink.y1 + wide);
    static auto* kept = new std::unordered_map<std::uint64_t, std::vector<KeptNear>>();
    static std::size_t count = 0;
    std::uint64_t key = ink_key(ink) ^ (static_cast<std::uint64_t>(reach) << 32) ^ static_cast<std::uint64_t>(most);
    for (const std::uint64_t w : pixels.bits) key = (key ^ w) * 1099511628211ull;
    if (const auto alike = kept->find(key); alike != kept->end())
        for (const KeptNear& k : alike->second)
            if (k.reach == reach && k.most == most && k.pixels == pixels.bits && same_ink(k.ink, ink)) return k.near;
    std::vector<Moves> near = near_map(pixels, ink, reach, most);
    if (count >= most_kept_near) kept->clear(), count = 0;
    (*kept)[key].push_back({ink, reach, most, pixels.bits, near});
    ++count;
    return near;
}

Moves moves_on_lines(const std::vector<const Ground::Line*>& lines, const Ink& ink, int reach) {
    Ground only;
    for (const Ground::Line* line : lines) only.add_line(line->a, line->b, 2 * line->half_pen);
    return near_moves(only, ink, reach, Ground::Layer::strokes, 1)[1];
}

}  // namespace lesson::labels

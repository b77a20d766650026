// The one placer of run-time labels (label_placer.h).
#include "label_placer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "text_engine.h"

namespace lesson::labels {

// ------------------------------------------------------------ ink

Ink ink_from(InkRuns runs) {
    Ink ink;
    ink.runs = std::move(runs);
    if (ink.runs.empty()) return ink;
    ink.x0 = ink.y0 = 1 << 30;
    ink.x1 = ink.y1 = -(1 << 30);
    for (const InkRun& r : ink.runs) {
        ink.x0 = std::min(ink.x0, r.x0);
        ink.x1 = std::max(ink.x1, r.x1 - 1);
        ink.y0 = std::min(ink.y0, r.y);
        ink.y1 = std::max(ink.y1, r.y);
    }
    return ink;
}

Ink shifted(const Ink& ink, int dx, int dy) {
    Ink moved = ink;
    for (InkRun& r : moved.runs) r = {r.y + dy, r.x0 + dx, r.x1 + dx};
    moved.x0 += dx, moved.x1 += dx, moved.y0 += dy, moved.y1 += dy;
    return moved;
}

Ink ink_of_print(Spot at, const std::function<void(Spot at)>& print) {
    begin_text_preview();
    print(at);
    end_text_preview();
    Ink ink = ink_from(previewed_text_ink());
    forget_text_preview();
    return ink;
}

Ink text_ink(Spot at, const Text& text) {
    // The text engine's pen and work texts, as the caller left them.
    const Text kkai = KKAI, a = A, xtake = XTAKE;
    const float dsm1 = DSM1, dsm2 = DSM2, ymoto = YMOTO, n = N, ds4 = DS4, sosu = SOSU, sosu1 = SOSU1,
                henk = HENK;
    Ink ink = ink_of_print(at, [&text](Spot p) {
        DSM1 = p.x;
        DSM2 = p.y;
        YMOTO = 0;
        KKAI = text;
        PUT_TEXT();
    });
    KKAI = kkai, A = a, XTAKE = xtake;
    DSM1 = dsm1, DSM2 = dsm2, YMOTO = ymoto, N = n, DS4 = ds4, SOSU = sosu, SOSU1 = sosu1, HENK = henk;
    return ink;
}

int blank_between(const Ink& a, const Ink& b, int enough) {
    if (a.empty() || b.empty()) return enough;
    const int boxes = std::max(std::max(b.x0 - a.x1, a.x0 - b.x1), std::max(b.y0 - a.y1, a.y0 - b.y1)) - 1;
    if (boxes >= enough) return enough;
    int least = enough;
    // Runs are sorted by row: for each run of a, only b's rows within reach.
    std::size_t from = 0;
    for (const InkRun& p : a.runs) {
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

bool side_by_side(const Ink& a, const Ink& b) {
    const int shared = std::min(a.y1, b.y1) - std::max(a.y0, b.y0) + 1;
    return shared > 0 && 2 * shared >= std::min(a.y1 - a.y0, b.y1 - b.y0) + 1;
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

float ink_distance(const Ink& ink, Spot p) {
    float least = 1e9f;
    for (const InkRun& r : ink.runs) {
        const float cy = static_cast<float>(r.y) + 0.5f;
        const float cx = std::clamp(p.x, static_cast<float>(r.x0) + 0.5f, static_cast<float>(r.x1) - 0.5f);
        least = std::min(least, std::hypot(cx - p.x, cy - p.y));
    }
    return least;
}

// ------------------------------------------------------------ ground

namespace {

constexpr int page_width = 1440, page_height = 900;
constexpr int word_bits = 64;

bool inside_polygon(Spot p, const std::vector<Spot>& corners) {
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Spot a = corners[i], b = corners[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace

Ground::Ground() : width_words_((page_width + word_bits - 1) / word_bits) {
    for (auto& layer : bits_) layer.assign(static_cast<std::size_t>(width_words_) * page_height, 0);
}

void Ground::set(int layer, const InkRuns& runs) {
    std::vector<unsigned long long>& bits = bits_[layer];
    for (const InkRun& r : runs) {
        if (r.y < 0 || r.y >= page_height) continue;
        const int x0 = std::max(r.x0, 0), x1 = std::min(r.x1, page_width);
        unsigned long long* row = bits.data() + static_cast<std::size_t>(r.y) * width_words_;
        for (int x = x0; x < x1; ++x) row[x / word_bits] |= 1ull << (x % word_bits);
    }
    set_grown(layer + 2, runs, layer == 0 ? room_from_stroke : room_from_dot);
}

void Ground::set_grown(int layer, const InkRuns& runs, int by) {
    std::vector<unsigned long long>& bits = bits_[layer];
    for (const InkRun& r : runs) {
        const int x0 = std::max(r.x0 - by, 0), x1 = std::min(r.x1 + by, page_width);
        for (int y = std::max(r.y - by, 0); y <= std::min(r.y + by, page_height - 1); ++y) {
            unsigned long long* row = bits.data() + static_cast<std::size_t>(y) * width_words_;
            for (int x = x0; x < x1; ++x) row[x / word_bits] |= 1ull << (x % word_bits);
        }
    }
}

bool Ground::any(int layer, int x0, int y0, int x1, int y1) const {
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, page_width - 1), y1 = std::min(y1, page_height - 1);
    if (x0 > x1 || y0 > y1) return false;
    const std::vector<unsigned long long>& bits = bits_[layer];
    const int w0 = x0 / word_bits, w1 = x1 / word_bits;
    const unsigned long long first = ~0ull << (x0 % word_bits);
    const unsigned long long last = x1 % word_bits == word_bits - 1 ? ~0ull : (1ull << (x1 % word_bits + 1)) - 1;
    for (int y = y0; y <= y1; ++y) {
        const unsigned long long* row = bits.data() + static_cast<std::size_t>(y) * width_words_;
        for (int w = w0; w <= w1; ++w) {
            unsigned long long m = row[w];
            if (w == w0) m &= first;
            if (w == w1) m &= last;
            if (m) return true;
        }
    }
    return false;
}

std::vector<bool> Ground::moves_too_near_marks(const Ink& ink, int reach) const {
    // Bits of a stretch of a row, bit k for pixel `from` + k.
    constexpr int words = 8;
    using Bits = std::array<unsigned long long, words>;
    const int side = 2 * reach + 1;
    if (ink.empty() || reach < 0 || side + (ink.x1 - ink.x0 + 1) > words * word_bits) return {};
    auto stretch = [this](int layer, int y, int from, int count) {
        Bits bits{};
        if (y < 0 || y >= page_height) return bits;
        const unsigned long long* row = bits_[layer].data() + static_cast<std::size_t>(y) * width_words_;
        auto word_at = [&](int w) { return w >= 0 && w < width_words_ ? row[w] : 0ull; };
        // 64 pixels from x (any x; off the page, none).
        auto from_x = [&](int x) {
            const int w = x >= 0 ? x / word_bits : -((-x + word_bits - 1) / word_bits);
            const int r = x - w * word_bits;
            return r == 0 ? word_at(w) : (word_at(w) >> r) | (word_at(w + 1) << (word_bits - r));
        };
        for (int i = 0; i * word_bits < count; ++i) {
            bits[i] = from_x(from + i * word_bits);
            const int left = count - i * word_bits;
            if (left < word_bits) bits[i] &= (1ull << left) - 1;
        }
        return bits;
    };
    auto shifted_down = [](const Bits& b, int by, int used) {  // bit k takes bit k + by
        Bits out{};
        const int w = by / word_bits, r = by % word_bits;
        for (int i = 0; i + w < used; ++i) {
            out[i] = b[i + w] >> r;
            if (r && i + w + 1 < used) out[i] |= b[i + w + 1] << (word_bits - r);
        }
        return out;
    };
    const int used = (side + (ink.x1 - ink.x0 + 1) + word_bits - 1) / word_bits;  // words of a stretch in use
    std::vector<bool> blocked(static_cast<std::size_t>(side) * side, false);
    for (int layer : {2, 3}) {
        for (int dy = -reach; dy <= reach; ++dy) {
            if (!any(layer, ink.x0 - reach, ink.y0 + dy, ink.x1 + reach, ink.y1 + dy)) continue;
            Bits row_blocked{};
            bool any_blocked = false;
            for (const InkRun& r : ink.runs) {
                // Bit k of the stretch is pixel x0 - reach + k; the move dx
                // meets a pixel where bits dx + reach .. dx + reach + width - 1 hold one.
                const int width = r.x1 - r.x0;
                if (width <= 0) continue;
                Bits window = stretch(layer, r.y + dy, r.x0 - reach, side + width - 1);
                bool empty = true;
                for (int i = 0; i < used; ++i) empty = empty && window[i] == 0;
                if (empty) continue;
                for (int span = 1; span < width;) {  // OR over `span` bits, doubling
                    const int step = std::min(span, width - span);
                    const Bits more = shifted_down(window, step, used);
                    for (int i = 0; i < used; ++i) window[i] |= more[i];
                    span += step;
                }
                for (int i = 0; i < used; ++i) row_blocked[i] |= window[i];
                any_blocked = true;
            }
            if (!any_blocked) continue;
            for (int k = 0; k < side; ++k)
                if (row_blocked[k / word_bits] >> (k % word_bits) & 1)
                    blocked[static_cast<std::size_t>(dy + reach) * side + k] = true;
        }
    }
    return blocked;
}

void Ground::add_stroke(const InkRuns& runs) { set(0, runs); }
void Ground::add_dot(const InkRuns& runs) { set(1, runs); }
void Ground::add_line(Spot a, Spot b) { add_stroke(line_ink(a.x, a.y, b.x, b.y)); }
void Ground::add_arc(Spot centre, float radius, float start, float end) {
    add_stroke(arc_ink(centre.x, centre.y, radius, start, end));
}

void Ground::add_dotted_arc(const std::vector<Spot>& dots, bool all_drawn) {
    const std::size_t n = dots.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto touches = [&](std::size_t j) { return dots_touch(dots[i].x, dots[i].y, dots[j].x, dots[j].y); };
        const bool touching = (i > 0 && touches(i - 1)) || (i + 1 < n && touches(i + 1));
        if (touching)
            add_stroke(dot_ink(dots[i].x, dots[i].y));
        else if (all_drawn || i == 0 || i + 1 == n)
            add_dot(dot_ink(dots[i].x, dots[i].y));
    }
}

void Ground::add_dotted_arc_breaking(const std::vector<Spot>& dots) {
    const std::size_t n = dots.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto touches = [&](std::size_t j) { return dots_touch(dots[i].x, dots[i].y, dots[j].x, dots[j].y); };
        const bool touching = (i > 0 && touches(i - 1)) || (i + 1 < n && touches(i + 1));
        const Ink dot = ink_from(dot_ink(dots[i].x, dots[i].y));
        if (touching) {
            add_stroke(dot.runs);
            continue;
        }
        bool clear = true;
        if (i > 0 && i + 1 < n)
            for (const Ink& text : texts)
                if (blank_between(dot, text, room_from_dot) < room_from_dot) {
                    clear = false;
                    break;
                }
        if (clear) add_dot(dot.runs);
    }
}

void Ground::add_face(const std::vector<Spot>& corners) {
    if (corners.size() >= 3) faces_.push_back(corners);
}

void Ground::add_text(const Ink& ink) {
    if (!ink.empty()) texts.push_back(ink);
}

void Ground::add_page_texts(float left, float top, float right, float bottom) {
    for (InkRuns& glyph : standing_text_ink(left, top, right, bottom)) add_text(ink_from(std::move(glyph)));
}

void Ground::keep_inside(float left, float top, float right, float bottom) {
    left_ = static_cast<int>(std::ceil(left)), top_ = static_cast<int>(std::ceil(top));
    right_ = static_cast<int>(std::floor(right)), bottom_ = static_cast<int>(std::floor(bottom));
}

Ground::Room Ground::room(const Ink& ink, int enough) const {
    Room room;
    room.inside = ink.x0 >= left_ && ink.y0 >= top_ && ink.x1 <= right_ && ink.y1 <= bottom_;
    // Blank px to a layer, up to `asked`: the widest grown runs that meet none of its pixels.
    auto blank_to = [&](int layer, int asked) {
        if (!any(layer, ink.x0 - asked, ink.y0 - asked, ink.x1 + asked, ink.y1 + asked)) return asked;
        // No pixel of the ink on the layer grown by the room: the room is kept.
        bool near = false;
        for (const InkRun& r : ink.runs)
            if (any(layer + 2, r.x0, r.y, r.x1 - 1, r.y)) {
                near = true;
                break;
            }
        if (!near) return asked;
        // Short by one at least: where no more is asked, that answers.
        if (enough < 1) return asked - 1;
        for (int g = asked; g >= 0; --g) {
            bool met = false;
            for (const InkRun& r : ink.runs)
                if (any(layer, r.x0 - g, r.y - g, r.x1 - 1 + g, r.y + g)) {
                    met = true;
                    break;
                }
            if (!met) return g;
        }
        return -1;
    };
    room.from_strokes = blank_to(0, room_from_stroke);
    room.short_by = room_from_stroke - room.from_strokes;
    if (room.short_by > enough) return room;
    room.from_dots = blank_to(1, room_from_dot);
    room.short_by = std::max(room.short_by, room_from_dot - room.from_dots);
    if (room.short_by > enough) return room;
    for (const Ink& text : texts) {
        int asked = side_by_side(ink, text) ? room_beside_text : room_from_text;
        int blank = blank_between(ink, text, asked);
        if (beside_on_every_row && asked < room_beside_text) {
            const int across = blank_across_shared_rows(ink, text, room_beside_text);
            if (across < room_beside_text && across - room_beside_text < blank - asked)
                asked = room_beside_text, blank = across;
        }
        if (blank >= asked) continue;
        room.from_texts = std::min(room.from_texts, blank);
        room.short_by = std::max(room.short_by, asked - blank);
        if (room.short_by > enough) return room;
    }
    const Spot m = ink.middle();
    for (const auto& face : faces_)
        if (inside_polygon(m, face)) room.in_face = true;
    return room;
}

// ------------------------------------------------------------ what a label names

namespace {

float distance(Spot a, Spot b) { return std::hypot(a.x - b.x, a.y - b.y); }

float segment_distance(Spot p, Spot a, Spot b) {
    const float dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    const float t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0f, 1.0f) : 0;
    return distance(p, {a.x + t * dx, a.y + t * dy});
}

float line_distance(Spot p, Spot a, Spot b) {
    const float length = distance(a, b);
    if (length == 0) return distance(p, a);
    return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length;
}

float cross(Spot o, Spot a, Spot b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float part_distance(Spot p, const names::Part& part) {
    float d = segment_distance(p, part.a, part.b);
    for (Spot dot : part.arc) d = std::min(d, distance(p, dot));
    // Between the dots of the arc, the arc itself.
    for (std::size_t i = 0; i + 1 < part.arc.size(); ++i) d = std::min(d, segment_distance(p, part.arc[i], part.arc[i + 1]));
    return d;
}

}  // namespace

namespace names {

Belongs point(Spot p, std::vector<Spot> others, float reach, float margin) {
    std::erase_if(others, [p](Spot o) { return distance(o, p) < 0.5f; });
    return [p, others = std::move(others), reach, margin](const Ink& ink) {
        const Spot m = ink.middle();
        const float own = distance(m, p);
        for (Spot o : others)
            if (distance(m, o) <= own + margin) return false;
        return ink_distance(ink, p) <= reach;
    };
}

Belongs part(const Part& own, std::vector<Part> others, float margin, float side) {
    std::erase_if(others, [&own](const Part& o) {
        return line_distance(o.a, own.a, own.b) <= 3 && line_distance(o.b, own.a, own.b) <= 3;
    });
    return [own, others = std::move(others), margin, side](const Ink& ink) {
        const Spot m = ink.middle();
        if (side != 0 && cross(own.a, own.b, m) * side <= 0) return false;
        const float d = part_distance(m, own);
        for (const Part& o : others)
            if (part_distance(m, o) < d + margin) return false;
        return true;
    };
}

Belongs part_among_arcs(const Part& own, std::vector<Part> others, float margin) {
    auto same_ends = [](Spot a, Spot b, Spot c, Spot d) {
        return (distance(a, c) < 0.5f && distance(b, d) < 0.5f) || (distance(a, d) < 0.5f && distance(b, c) < 0.5f);
    };
    std::erase_if(others, [&](const Part& o) {
        if (!o.arc.empty()) return same_ends(o.a, o.b, own.a, own.b);
        return line_distance(o.a, own.a, own.b) <= 3 && line_distance(o.b, own.a, own.b) <= 3;
    });
    return [own, others = std::move(others), margin](const Ink& ink) {
        const Spot m = ink.middle();
        const float d = part_distance(m, own);
        for (const Part& o : others)
            if (part_distance(m, o) < d + margin) return false;
        return true;
    };
}

Belongs angle(Spot v, Spot p, Spot r, float reach) {
    return [v, p, r, reach](const Ink& ink) {
        const Spot m = ink.middle();
        const float turn = cross(v, p, r);
        if (turn == 0 || cross(v, p, m) * turn <= 0 || cross(v, m, r) * turn <= 0) return false;
        return ink_distance(ink, v) <= reach;
    };
}

Belongs region(std::vector<Spot> corners) {
    return [corners = std::move(corners)](const Ink& ink) { return inside_polygon(ink.middle(), corners); };
}

}  // namespace names

// ------------------------------------------------------------ placing

namespace {

// Every move of whole px at most `reach` long, shortest first; of moves as
// long, the first going round from the right, downwards.
const std::vector<std::pair<int, int>>& moves_within(int reach) {
    static std::vector<std::vector<std::pair<int, int>>> made;
    if (reach < 0) reach = 0;
    if (static_cast<std::size_t>(reach) >= made.size()) made.resize(static_cast<std::size_t>(reach) + 1);
    std::vector<std::pair<int, int>>& moves = made[static_cast<std::size_t>(reach)];
    if (!moves.empty()) return moves;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (dx * dx + dy * dy <= reach * reach) moves.push_back({dx, dy});
    auto turn = [](const std::pair<int, int>& m) {
        const double t = std::atan2(m.second, m.first);
        return t < 0 ? t + 2 * 3.141592653589793 : t;
    };
    std::stable_sort(moves.begin(), moves.end(), [&turn](const auto& p, const auto& q) {
        const int lp = p.first * p.first + p.second * p.second, lq = q.first * q.first + q.second * q.second;
        return lp != lq ? lp < lq : turn(p) < turn(q);
    });
    return moves;
}

// How short a room falls, for ranking: apart before touching, then by the
// px it falls short.
int shortfall(const Ground::Room& room) {
    if (!room.inside) return 1 << 20;
    return (room.apart() ? 0 : 1000) + room.short_by + (room.in_face ? 100 : 0);
}

}  // namespace

Placed place(Ground& ground, const Wish& wish) {
    Placed best;
    best.ink = wish.ink;
    best.belongs = !wish.belongs || wish.belongs(wish.ink);
    best.room = ground.room(wish.ink);
    bool found_clear = best.belongs && best.room.clear();
    // The nearest clear place that belongs: the room first, which answers
    // at once for most places, then what the label names.
    if (!found_clear) {
        // The moves too near the marks, first for the short moves alone
        // (most labels find a place near their wish), then for all.
        int table_reach = std::min(wish.reach, 24);
        std::vector<bool> near_marks = ground.moves_too_near_marks(wish.ink, table_reach);
        for (const auto& [dx, dy] : moves_within(wish.reach)) {
            if (dx * dx + dy * dy > table_reach * table_reach) {
                table_reach = wish.reach;
                near_marks = ground.moves_too_near_marks(wish.ink, table_reach);
            }
            const int side = 2 * table_reach + 1;
            if (!near_marks.empty() && near_marks[static_cast<std::size_t>(dy + table_reach) * side + dx + table_reach])
                continue;
            const Ink at = shifted(wish.ink, dx, dy);
            const Ground::Room room = ground.room(at, 0);
            if (!room.clear() || (wish.belongs && !wish.belongs(at))) continue;
            best = {dx, dy, room, true, at};
            found_clear = true;
            break;
        }
    }
    if (!found_clear) {
        int least = best.belongs ? shortfall(best.room) : 1 << 30;
        for (const auto& [dx, dy] : moves_within(wish.reach)) {
            const Ink at = shifted(wish.ink, dx, dy);
            if (wish.belongs && !wish.belongs(at)) continue;
            const Ground::Room room = ground.room(at, least);
            const int s = shortfall(room);
            if (s < least) least = s, best = {dx, dy, room, true, at};
        }
    }
    ground.add_text(best.ink);
    return best;
}

std::vector<Placed> place_all(Ground& ground, const std::vector<Wish>& wishes) {
    const std::size_t base = ground.texts.size();
    std::vector<Placed> placed;
    for (const Wish& w : wishes) placed.push_back(place(ground, w));
    // Two labels short of the room between them: placed again together.
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const Ink& a = placed[i].ink;
            const Ink& b = placed[j].ink;
            const int asked = side_by_side(a, b) ? room_beside_text : room_from_text;
            if (blank_between(a, b, asked) >= asked) continue;
            // Every belonging place of each, within reach, that keeps its
            // room from all but the other; the pair apart that is nearest.
            Ground others = ground;
            others.texts.erase(others.texts.begin() + static_cast<std::ptrdiff_t>(base + i));
            others.texts.erase(others.texts.begin() + static_cast<std::ptrdiff_t>(base + j - 1));
            auto candidates = [&others](const Wish& w) {
                std::vector<Placed> all;
                for (const auto& [dx, dy] : moves_within(w.reach)) {
                    const Ink at = shifted(w.ink, dx, dy);
                    if (w.belongs && !w.belongs(at)) continue;
                    const Ground::Room room = others.room(at, 0);
                    if (room.clear()) all.push_back({dx, dy, room, true, at});
                    if (all.size() >= 400) break;
                }
                return all;
            };
            const std::vector<Placed> ci = candidates(wishes[i]), cj = candidates(wishes[j]);
            bool found = false;
            int best_cost = 1 << 30;
            Placed bi, bj;
            for (const Placed& p : ci)
                for (const Placed& q : cj) {
                    const int cost = p.dx * p.dx + p.dy * p.dy + q.dx * q.dx + q.dy * q.dy;
                    if (cost >= best_cost) continue;
                    const int need = side_by_side(p.ink, q.ink) ? room_beside_text : room_from_text;
                    if (blank_between(p.ink, q.ink, need) < need) continue;
                    best_cost = cost, bi = p, bj = q, found = true;
                }
            if (!found) continue;
            placed[i] = bi, placed[j] = bj;
            ground.texts[base + i] = bi.ink;
            ground.texts[base + j] = bj.ink;
        }
    return placed;
}

}  // namespace lesson::labels

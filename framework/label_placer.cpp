// The one placer of run-time labels (label_placer.h).
#include "label_placer.h"

#include <algorithm>
#include <tuple>
#include <optional>
#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <span>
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

void shift_into(Ink& out, const Ink& ink, int dx, int dy) {
    out.runs.resize(ink.runs.size());
    for (std::size_t k = 0; k < ink.runs.size(); ++k) {
        const InkRun& r = ink.runs[k];
        out.runs[k] = {r.y + dy, r.x0 + dx, r.x1 + dx};
    }
    out.x0 = ink.x0 + dx, out.x1 = ink.x1 + dx, out.y0 = ink.y0 + dy, out.y1 = ink.y1 + dy;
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

void keeping_label_globals(const std::function<void()>& work) {
    // The inputs and work values of LABEL_AT_ANGLE, of the length arcs and of
    // the text engine's printing and measuring.
    float* const numbers[] = {&D,    &AAA,   &ZY0,  &A21,     &ZY1,    &t0000, &GGX,  &SIZE1, &X13,  &CCC3,
                              &TAKASA, &NAGASA1, &t0004, &XX1, &YY1,  &AIDA1, &ZX2,  &KAKKO1, &SOSU1, &AAAX,
                              &O,    &ZX4,   &CCC0, &HENK3,   &LT1,    &GY2,   &GX2,  &KAKUDAI, &Y,   &EX,
                              &TANI, &DSM1,  &DSM2, &YMOTO,   &N,      &DS4,   &SOSU, &HENK,  &AA1,  &X1,
                              &TBSIYAKX, &RTASKAI1, &P, &AY};
    Text* const texts[] = {&KKAI, &A, &XTAKE, &YOKO};
    float kept_numbers[std::size(numbers)];
    Text kept_texts[std::size(texts)];
    for (std::size_t k = 0; k < std::size(numbers); ++k) kept_numbers[k] = *numbers[k];
    for (std::size_t k = 0; k < std::size(texts); ++k) kept_texts[k] = *texts[k];
    work();
    for (std::size_t k = 0; k < std::size(numbers); ++k) *numbers[k] = kept_numbers[k];
    for (std::size_t k = 0; k < std::size(texts); ++k) *texts[k] = std::move(kept_texts[k]);
}

Ink label_routine_ink(const std::function<void()>& print) {
    Ink ink;
    keeping_label_globals([&] { ink = ink_of_print({0, 0}, [&print](Spot) { print(); }); });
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

bool ink_within(const Ink& ink, Spot p, float reach) {
    const float reach2 = reach * reach;
    for (const InkRun& r : ink.runs) {
        const float cy = static_cast<float>(r.y) + 0.5f - p.y;
        const float cx = std::clamp(p.x, static_cast<float>(r.x0) + 0.5f, static_cast<float>(r.x1) - 0.5f) - p.x;
        if (cx * cx + cy * cy <= reach2) return true;
    }
    return false;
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
        const std::size_t row = static_cast<std::size_t>(r.y) * width_words_;
        for (int x = x0; x < x1;) {
            const int bit = x % word_bits, n = std::min(word_bits - bit, x1 - x);
            const unsigned long long mask = (n == word_bits ? ~0ull : ((1ull << n) - 1)) << bit;
            const std::size_t at = row + static_cast<std::size_t>(x / word_bits);
            if ((bits[at] | mask) != bits[at]) {
                if (journaling_) journal_.push_back({static_cast<std::size_t>(layer), at, bits[at]});
                bits[at] |= mask;
            }
            x += n;
        }
    }
}

Ground::Mark Ground::mark() {
    journaling_ = true;
    return {texts.size(), faces_.size(), lines_.size(), journal_.size()};
}

void Ground::back_to(const Mark& m) {
    while (journal_.size() > m.journal) {
        const Change& c = journal_.back();
        bits_[c.layer][c.at] = c.was;
        journal_.pop_back();
    }
    texts.resize(std::min(texts.size(), m.texts));
    faces_.resize(std::min(faces_.size(), m.faces));
    lines_.resize(std::min(lines_.size(), m.lines));
}

Ground::View Ground::view(int x0, int y0, int x1, int y1) const {
    View v;
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, page_width - 1), y1 = std::min(y1, page_height - 1);
    if (x0 <= x1 && y0 <= y1) {
        const int w0 = x0 / word_bits, w1 = x1 / word_bits;
        v.bits.reserve(3 * static_cast<std::size_t>((w1 - w0 + 1) * (y1 - y0 + 1)));
        for (const auto& layer : bits_)
            for (int y = y0; y <= y1; ++y) {
                const unsigned long long* row = layer.data() + static_cast<std::size_t>(y) * width_words_;
                v.bits.insert(v.bits.end(), row + w0, row + w1 + 1);
            }
    }
    for (const Line& line : lines_) v.shapes.insert(v.shapes.end(), {line.a.x, line.a.y, line.b.x, line.b.y, line.half_pen});
    for (const auto& face : faces_) {
        v.shapes.push_back(static_cast<float>(face.size()));
        for (Spot c : face) v.shapes.insert(v.shapes.end(), {c.x, c.y});
    }
    v.shapes.insert(v.shapes.end(), {static_cast<float>(left_), static_cast<float>(top_), static_cast<float>(right_),
                                     static_cast<float>(bottom_), beside_on_every_row ? 1.0f : 0.0f});
    return v;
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

void Ground::add_stroke(const InkRuns& runs) {
    set(static_cast<int>(Layer::strokes), runs);
    set(static_cast<int>(Layer::marks), runs);
}
void Ground::add_dot(const InkRuns& runs) { set(static_cast<int>(Layer::dots), runs); }
void Ground::add_line(Spot a, Spot b) {
    set(static_cast<int>(Layer::strokes), line_ink(a.x, a.y, b.x, b.y));
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    lines_.push_back({a, b, std::clamp(RT_GET_LINE_WIDTH(), 1.0f, 1000.0f) / 2, length,
                      length > 0 ? (b.x - a.x) / length : 1, length > 0 ? (b.y - a.y) / length : 0});
}
void Ground::add_arc(Spot centre, float radius, float start, float end) {
    add_stroke(arc_ink(centre.x, centre.y, radius, start, end));
}

Ground::DottedArc Ground::dotted_arc(const std::vector<Spot>& dots) {
    const std::size_t n = dots.size();
    DottedArc arc;
    arc.dots.resize(n);
    for (std::size_t i = 0; i < n; ++i) arc.dots[i] = dot_ink(dots[i].x, dots[i].y);
    // Two dots touch where no blank pixel stands between their inks, across,
    // down or slanting (as dots_touch measures them).
    auto touch = [&arc](std::size_t i, std::size_t j) {
        for (const InkRun& p : arc.dots[i])
            for (const InkRun& q : arc.dots[j])
                if (std::abs(p.y - q.y) <= 1 && p.x0 <= q.x1 && q.x0 <= p.x1) return true;
        return false;
    };
    arc.touching.assign(n, 0);
    for (std::size_t i = 0; i + 1 < n; ++i)
        if (touch(i, i + 1)) arc.touching[i] = arc.touching[i + 1] = 1;
    return arc;
}

void Ground::add_dotted_arc(const DottedArc& arc, bool all_drawn) {
    const std::size_t n = arc.dots.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (arc.touching[i])
            add_stroke(arc.dots[i]);
        else if (all_drawn || i == 0 || i + 1 == n)
            add_dot(arc.dots[i]);
    }
}

void Ground::add_dotted_arc(const std::vector<Spot>& dots, bool all_drawn) {
    add_dotted_arc(dotted_arc(dots), all_drawn);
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

void Ground::add_sector(Spot centre, float radius, float start, float end) {
    add_arc(centre, radius, start, end);
    // As RT_CIRCLE turns the fractions into angles on the screen (y down).
    const double turn = 2 * 3.141592653589793;
    const double a0 = turn * std::fmod(static_cast<double>(start), 1.0);
    double a1 = turn * std::fmod(static_cast<double>(end), 1.0);
    while (a1 <= a0) a1 += turn;
    auto on_arc = [&](double a) {
        return Spot{centre.x + radius * static_cast<float>(std::cos(a)), centre.y + radius * static_cast<float>(std::sin(a))};
    };
    const Spot from = on_arc(a0), to = on_arc(a1);
    add_stroke(line_ink(centre.x, centre.y, from.x, from.y));
    add_stroke(line_ink(centre.x, centre.y, to.x, to.y));
    std::vector<Spot> face{centre};
    const int chords = 12;
    for (int i = 0; i <= chords; ++i) face.push_back(on_arc(a0 + (a1 - a0) * i / chords));
    add_face(face);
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

namespace {

float segment_distance_to(Spot p, Spot a, Spot b) {
    const float dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    const float t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0f, 1.0f) : 0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// The least distance between the segment a-b and the box [x0, x1] x [y0, y1].
float segment_to_box(Spot a, Spot b, float x0, float y0, float x1, float y1) {
    // Where the segment runs through the box (clipped to it, as a line is).
    float t0 = 0, t1 = 1;
    const float d[2] = {b.x - a.x, b.y - a.y}, from[2] = {a.x, a.y}, low[2] = {x0, y0}, high[2] = {x1, y1};
    bool through = true;
    for (int k = 0; k < 2 && through; ++k) {
        if (d[k] == 0) {
            through = from[k] >= low[k] && from[k] <= high[k];
            continue;
        }
        float ta = (low[k] - from[k]) / d[k], tb = (high[k] - from[k]) / d[k];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta), t1 = std::min(t1, tb);
        through = t0 <= t1;
    }
    if (through) return 0;
    auto to_box = [&](Spot p) {
        return std::hypot(std::max({x0 - p.x, 0.0f, p.x - x1}), std::max({y0 - p.y, 0.0f, p.y - y1}));
    };
    return std::min({to_box(a), to_box(b), segment_distance_to({x0, y0}, a, b), segment_distance_to({x1, y0}, a, b),
                     segment_distance_to({x0, y1}, a, b), segment_distance_to({x1, y1}, a, b)});
}

}  // namespace

float Ground::line_depth(const Ink& ink, float enough) const {
    float deepest = 0;
    // The ink's box: its middle and half its diagonal.
    const float cx = (ink.x0 + ink.x1 + 1) / 2.0f, cy = (ink.y0 + ink.y1 + 1) / 2.0f;
    const float half_diagonal = std::hypot(static_cast<float>(ink.x1 + 1 - ink.x0), static_cast<float>(ink.y1 + 1 - ink.y0)) / 2;
    for (const Line& line : lines_) {
        const float pad = line.half_pen + 1;
        if (std::min(line.a.x, line.b.x) - pad > ink.x1 + 1 || std::max(line.a.x, line.b.x) + pad < ink.x0 ||
            std::min(line.a.y, line.b.y) - pad > ink.y1 + 1 || std::max(line.a.y, line.b.y) + pad < ink.y0)
            continue;
        // The line's middle as the page draws it (through a pixel's centre,
        // +0.5), to the nearest pixel of the ink (the square it covers): a
        // pen's reach counted to the pixel's edge, so that a pixel it comes
        // into anywhere counts.
        const Spot a{line.a.x + 0.5f, line.a.y + 0.5f}, b{line.b.x + 0.5f, line.b.y + 0.5f};
        const float length = line.length, ux = line.ux, uy = line.uy;
        // A line that passes the whole box further off than its pen reaches.
        if (std::fabs(ux * (cy - a.y) - uy * (cx - a.x)) > half_diagonal + pad) continue;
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
                apart = segment_to_box(a, b, static_cast<float>(r.x0), static_cast<float>(r.y),
                                       static_cast<float>(r.x1), static_cast<float>(r.y + 1));
            nearest = std::min(nearest, apart);
            if (nearest == 0) break;
        }
        deepest = std::max(deepest, line.half_pen + 0.5f - nearest);
        if (deepest > enough) break;
    }
    return deepest;
}

Ground::Room Ground::room(const Ink& ink, int enough) const { return room_knowing(ink, enough, nullptr); }

Ground::Room Ground::room_knowing(const Ink& ink, int enough, const Room* known) const {
    Room room;
    room.inside = ink.x0 >= left_ && ink.y0 >= top_ && ink.x1 <= right_ && ink.y1 <= bottom_;
    // Blank px to a layer, up to `asked`: the widest grown runs that meet none of its pixels.
    auto blank_to = [&](int layer, int asked) {
        if (!any(layer, ink.x0 - asked, ink.y0 - asked, ink.x1 + asked, ink.y1 + asked)) return asked;
        for (int g = asked; g >= 0; --g) {
            bool met = false;
            for (const InkRun& r : ink.runs)
                if (any(layer, r.x0 - g, r.y - g, r.x1 - 1 + g, r.y + g)) {
                    met = true;
                    break;
                }
            if (!met) return g;
            // Short by one at least: where no more is asked, that answers.
            if (enough < 1) return asked - 1;
        }
        return -1;
    };
    room.from_strokes = known ? known->from_strokes : blank_to(static_cast<int>(Layer::strokes), room_from_stroke);
    room.short_by = room_from_stroke - room.from_strokes;
    if (room.short_by > enough) return room;
    if (room.from_strokes < 0) room.from_marks = blank_to(static_cast<int>(Layer::marks), room_from_stroke);
    room.from_dots = known ? known->from_dots : blank_to(static_cast<int>(Layer::dots), room_from_dot);
    room.short_by = std::max(room.short_by, room_from_dot - room.from_dots);
    if (room.short_by > enough) return room;
    for (const Ink& text : texts) {
        // Boxes further apart than any text asks: nothing to count.
        const int boxes = std::max(std::max(text.x0 - ink.x1, ink.x0 - text.x1), std::max(text.y0 - ink.y1, ink.y0 - text.y1)) - 1;
        if (boxes >= room_beside_text) continue;
        int asked = side_by_side(ink, text) ? room_beside_text : room_from_text;
        if (boxes >= asked && !beside_on_every_row) continue;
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
    // How deep the lines reach, where only lines overlap the ink.
    if (room.from_strokes < 0 && room.from_marks >= 0 && room.from_dots >= 0 && room.from_texts >= 1 &&
        !room.in_face && !lines_.empty())
        room.line_depth = line_depth(ink);
    return room;
}

namespace {

// 64 bits of a row of bits from bit `at` on (bits outside the row are 0).
inline unsigned long long bits_at(const unsigned long long* row, int words, int at) {
    const int word = at >> 6, offset = at & 63;
    const unsigned long long low = word >= 0 && word < words ? row[word] >> offset : 0;
    const unsigned long long high =
        offset != 0 && word + 1 >= 0 && word + 1 < words ? row[word + 1] << (64 - offset) : 0;
    return low | high;
}

}  // namespace

Ground::Blocked Ground::blocked(int x0, int y0, int x1, int y1) const {
    Blocked b = grown_map(0, room_from_stroke, x0, y0, x1, y1);
    const Blocked dots = grown_map(1, room_from_dot, x0, y0, x1, y1);
    for (std::size_t k = 0; k < b.bits.size(); ++k) b.bits[k] |= dots.bits[k];
    return b;
}

Ground::Blocked Ground::grown_map(int layer, int grow, int x0, int y0, int x1, int y1) const {
    Blocked b;
    b.x0 = x0, b.y0 = y0;
    b.width = std::max(0, x1 - x0 + 1), b.height = std::max(0, y1 - y0 + 1);
    b.words = (b.width + word_bits - 1) / word_bits;
    b.bits.assign(static_cast<std::size_t>(b.words) * b.height, 0);
    if (b.words == 0 || b.height == 0) return b;
    {
        // Each page row of the box, grown across: bit j of a grown row is set
        // where a pixel stands within `grow` of x0 + j. The row is read from
        // x0 - grow on, and grown one pixel each way `grow` times.
        const int rows = b.height + 2 * grow;
        const int span = b.words + 1;  // the words read: the box and `grow` px more each way
        std::vector<unsigned long long> across(static_cast<std::size_t>(b.words) * rows, 0);
        std::vector<unsigned long long> read(static_cast<std::size_t>(span) + 1, 0);
        for (int r = 0; r < rows; ++r) {
            const int y = y0 - grow + r;
            if (y < 0 || y >= page_height) continue;
            const unsigned long long* page_row = bits_[layer].data() + static_cast<std::size_t>(y) * width_words_;
            bool any_set = false;
            for (int k = 0; k < span; ++k) any_set |= (read[k] = bits_at(page_row, width_words_, x0 - grow + 64 * k)) != 0;
            if (!any_set) continue;
            for (int g = 0; g < grow; ++g) {
                // Each bit also set at its neighbours on either side.
                unsigned long long carry_in = 0;
                for (int k = 0; k < span; ++k) {
                    const unsigned long long w = read[k];
                    const unsigned long long next = k + 1 < span ? read[k + 1] : 0;
                    read[k] = w | (w << 1) | carry_in | (w >> 1) | (next << 63);
                    carry_in = w >> 63;
                }
            }
            // Bit i of `read` stands at x0 - grow + i: the box's bit j at i = j + grow.
            unsigned long long* out = across.data() + static_cast<std::size_t>(r) * b.words;
            for (int k = 0; k < b.words; ++k)
                out[k] = (read[k] >> grow) | (grow != 0 ? read[k + 1] << (64 - grow) : 0);
        }
        // ... then down.
        for (int r = 0; r < b.height; ++r) {
            unsigned long long* out = b.bits.data() + static_cast<std::size_t>(r) * b.words;
            for (int d = 0; d <= 2 * grow; ++d) {
                const unsigned long long* in = across.data() + static_cast<std::size_t>(r + d) * b.words;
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

Ground::Moves Ground::blocked_moves(const Ink& ink, int reach) const {
    if (ink.empty()) return moves_meeting({}, ink, reach);
    return moves_meeting(blocked(ink.x0 - reach, ink.y0 - reach, ink.x1 + reach, ink.y1 + reach), ink, reach);
}

std::vector<Ground::Moves> Ground::near_moves(const Ink& ink, int reach, Layer of, int most) const {
    if (ink.empty()) return std::vector<Moves>(static_cast<std::size_t>(most) + 1, moves_meeting({}, ink, reach));
    // The moves at which the ink meets the layer, over `most` more each way;
    // the ink comes within g px of the layer at a move exactly where it
    // meets it at a move at most g away (each way), so each further map is
    // the one before grown by a move each way, then cut to the reach.
    const int wide = reach + most;
    Moves meeting = moves_meeting(grown_map(static_cast<int>(of), 0, ink.x0 - wide, ink.y0 - wide, ink.x1 + wide, ink.y1 + wide), ink, wide);
    const int side = 2 * wide + 1, words = meeting.row_words;
    std::vector<Moves> near;
    std::vector<unsigned long long> across(meeting.bits.size());
    for (int g = 0; g <= most; ++g) {
        if (g > 0) {
            for (int r = 0; r < side; ++r) {
                const unsigned long long* row = meeting.bits.data() + static_cast<std::size_t>(r) * words;
                unsigned long long* out = across.data() + static_cast<std::size_t>(r) * words;
                for (int k = 0; k < words; ++k)
                    out[k] = row[k] | (row[k] << 1) | (row[k] >> 1) | (k > 0 ? row[k - 1] >> 63 : 0) |
                             (k + 1 < words ? row[k + 1] << 63 : 0);
            }
            for (int r = 0; r < side; ++r) {
                unsigned long long* row = meeting.bits.data() + static_cast<std::size_t>(r) * words;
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
        for (int r = 0; r <= 2 * reach; ++r) {
            const unsigned long long* row = meeting.bits.data() + static_cast<std::size_t>(r + most) * words;
            unsigned long long* out = cut.bits.data() + static_cast<std::size_t>(r) * cut.row_words;
            for (int k = 0; k < cut.row_words; ++k) out[k] = bits_at(row, words, most + 64 * k);
            const int tail = (2 * reach + 1) % word_bits;
            if (tail != 0) out[cut.row_words - 1] &= (1ull << tail) - 1;
        }
        near.push_back(std::move(cut));
    }
    return near;
}

Ground::Moves Ground::moves_meeting(const Blocked& map, const Ink& ink, int reach) {
    Moves moves;
    moves.reach = reach;
    const int side = 2 * reach + 1;
    moves.row_words = (side + word_bits - 1) / word_bits;
    moves.bits.assign(static_cast<std::size_t>(moves.row_words) * side, 0);
    if (ink.empty() || std::all_of(map.bits.begin(), map.bits.end(), [](unsigned long long w) { return w == 0; }))
        return moves;
    // For each width of run the ink has: bit j of a row set where the map
    // has a bit among j .. j + width - 1 (grown to the right by doubling),
    // so that a run of that width starting at j meets the map there.
    std::vector<int> widths;
    for (const InkRun& r : ink.runs) widths.push_back(r.x1 - r.x0);
    std::sort(widths.begin(), widths.end());
    widths.erase(std::unique(widths.begin(), widths.end()), widths.end());
    const int words = map.words;
    std::vector<unsigned long long> spread, step(static_cast<std::size_t>(words));
    auto or_shifted = [&](int by) {  // each bit j of spread also takes bit j + by
        for (int r = 0; r < map.height; ++r) {
            unsigned long long* row = spread.data() + static_cast<std::size_t>(r) * words;
            for (int k = 0; k < words; ++k) step[static_cast<std::size_t>(k)] = bits_at(row, words, 64 * k + by);
            for (int k = 0; k < words; ++k) row[k] |= step[static_cast<std::size_t>(k)];
        }
    };
    // The widths in turn, each grown from the one before.
    spread = map.bits;
    int covered = 1;
    for (const int width : widths) {
        if (width <= 0) continue;
        while (covered < width) {
            const int by = std::min(covered, width - covered);
            or_shifted(by);
            covered += by;
        }
        // Rows of the spread map with no bit set meet nothing.
        std::vector<char> blank_row(static_cast<std::size_t>(map.height));
        for (int r = 0; r < map.height; ++r) {
            const unsigned long long* row = spread.data() + static_cast<std::size_t>(r) * words;
            blank_row[static_cast<std::size_t>(r)] = std::all_of(row, row + words, [](unsigned long long w) { return w == 0; });
        }
        for (const InkRun& r : ink.runs) {
            if (r.x1 - r.x0 != width) continue;
            const int across = r.x0 - ink.x0, down = r.y - ink.y0;
            // The run moved by (dx, dy) starts at map bit across + reach + dx
            // on map row down + reach + dy.
            for (int dy = 0; dy < side; ++dy) {
                if (blank_row[static_cast<std::size_t>(down + dy)]) continue;
                const unsigned long long* row = spread.data() + static_cast<std::size_t>(down + dy) * words;
                unsigned long long* out = moves.bits.data() + static_cast<std::size_t>(dy) * moves.row_words;
                for (int k = 0; k < moves.row_words; ++k) out[k] |= bits_at(row, words, across + 64 * k);
            }
        }
    }
    return moves;
}

// ------------------------------------------------------------ what a label names

namespace {

float distance(Spot a, Spot b) { return std::hypot(a.x - b.x, a.y - b.y); }

float line_distance(Spot p, Spot a, Spot b) {
    const float length = distance(a, b);
    if (length == 0) return distance(p, a);
    return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length;
}

float cross(Spot o, Spot a, Spot b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// A part as the pieces a label's middle is measured to: its segment and the
// arc through its dots, in bundles of a few pieces each with the box around
// them, so that pieces far from a place are passed over without measuring.
struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    void take(Spot q) { x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y); }
};
struct Shape {
    std::vector<std::pair<Spot, Spot>> pieces;
    std::vector<std::pair<Box, std::size_t>> bundles;  // a box and its first piece; a bundle's pieces run to the next's
    Box box;
};

constexpr std::size_t bundle_size = 8;

Shape shape_of(const names::Part& part) {
    Shape shape;
    shape.pieces.push_back({part.a, part.b});
    for (std::size_t i = 0; i + 1 < part.arc.size(); ++i) shape.pieces.push_back({part.arc[i], part.arc[i + 1]});
    if (part.arc.size() == 1) shape.pieces.push_back({part.arc[0], part.arc[0]});
    for (std::size_t i = 0; i < shape.pieces.size(); ++i) {
        if (i % bundle_size == 0) shape.bundles.push_back({Box{}, i});
        for (Spot q : {shape.pieces[i].first, shape.pieces[i].second}) shape.bundles.back().first.take(q), shape.box.take(q);
    }
    return shape;
}

float squared(float v) { return v * v; }

float box_distance2(Spot p, const Box& box) {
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

Belongs point(Spot p, std::vector<Spot> others, float reach, float margin) {
    std::erase_if(others, [p](Spot o) { return distance(o, p) < 0.5f; });
    return [p, others = std::move(others), reach, margin](const Ink& ink) {
        // Its box further off than the reach: no pixel within it.
        const float bx = std::max({static_cast<float>(ink.x0) + 0.5f - p.x, 0.0f, p.x - static_cast<float>(ink.x1) - 0.5f});
        const float by = std::max({static_cast<float>(ink.y0) + 0.5f - p.y, 0.0f, p.y - static_cast<float>(ink.y1) - 0.5f});
        if (bx * bx + by * by > reach * reach) return false;
        const Spot m = ink.middle();
        const float own = distance(m, p);
        const float beyond2 = (own + margin) * (own + margin);
        for (Spot o : others)
            if ((m.x - o.x) * (m.x - o.x) + (m.y - o.y) * (m.y - o.y) <= beyond2) return false;
        return ink_within(ink, p, reach);
    };
}

Belongs part(const Part& own, std::vector<Part> others, float margin, float side) {
    std::erase_if(others, [&own](const Part& o) {
        return line_distance(o.a, own.a, own.b) <= 3 && line_distance(o.b, own.a, own.b) <= 3;
    });
    std::vector<Shape> other_shapes;
    for (const Part& o : others) other_shapes.push_back(shape_of(o));
    return [own, own_shape = shape_of(own), others = std::move(other_shapes), margin, side](const Ink& ink) {
        const Spot m = ink.middle();
        if (side != 0 && cross(own.a, own.b, m) * side <= 0) return false;
        return nearest_part(m, own_shape, others, margin);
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
    std::vector<Shape> other_shapes;
    for (const Part& o : others) other_shapes.push_back(shape_of(o));
    return [own_shape = shape_of(own), others = std::move(other_shapes), margin](const Ink& ink) {
        return nearest_part(ink.middle(), own_shape, others, margin);
    };
}

Belongs angle(Spot v, Spot p, Spot r, float reach) {
    return [v, p, r, reach](const Ink& ink) {
        const Spot m = ink.middle();
        const float turn = cross(v, p, r);
        if (turn == 0 || cross(v, p, m) * turn <= 0 || cross(v, m, r) * turn <= 0) return false;
        return ink_within(ink, v, reach);
    };
}

Belongs region(std::vector<Spot> corners) {
    return [corners = std::move(corners)](const Ink& ink) { return inside_polygon(ink.middle(), corners); };
}

}  // namespace names

// ------------------------------------------------------------ placing

namespace {

// Every move of whole px at most `reach` long, shortest first; of moves as
// long, the first going round from the right, downwards. The moves within a
// shorter reach are the first of those within a longer one, so one list,
// made once for the longest reach asked, serves every reach.
std::span<const std::pair<int, int>> moves_within(int reach) {
    static std::vector<std::pair<int, int>> moves;
    static std::vector<std::size_t> within;  // within[r]: how many moves are at most r long
    if (reach < 0) reach = 0;
    if (static_cast<std::size_t>(reach) >= within.size()) {
        const int longest = std::max(reach, 100);
        // By length: the moves of each squared length gathered in turn ...
        const std::size_t lengths = static_cast<std::size_t>(longest * longest) + 1;
        std::vector<std::size_t> first(lengths + 1, 0);
        for (int dy = -longest; dy <= longest; ++dy)
            for (int dx = -longest; dx <= longest; ++dx)
                if (dx * dx + dy * dy <= longest * longest) ++first[static_cast<std::size_t>(dx * dx + dy * dy) + 1];
        for (std::size_t l = 1; l <= lengths; ++l) first[l] += first[l - 1];
        moves.assign(first[lengths], {0, 0});
        std::vector<std::size_t> next(first.begin(), first.end() - 1);
        for (int dy = -longest; dy <= longest; ++dy)
            for (int dx = -longest; dx <= longest; ++dx)
                if (dx * dx + dy * dy <= longest * longest) moves[next[static_cast<std::size_t>(dx * dx + dy * dy)]++] = {dx, dy};
        // ... and of moves as long, by their turn from the right, downwards:
        // the half turn each stands in, then which of two in one half comes first.
        auto lower_half = [](const std::pair<int, int>& m) { return m.second < 0 || (m.second == 0 && m.first < 0); };
        for (std::size_t l = 0; l < lengths; ++l)
            std::sort(moves.begin() + static_cast<std::ptrdiff_t>(first[l]), moves.begin() + static_cast<std::ptrdiff_t>(first[l + 1]),
                      [&lower_half](const auto& p, const auto& q) {
                          const bool hp = lower_half(p), hq = lower_half(q);
                          if (hp != hq) return !hp;
                          return p.first * q.second - p.second * q.first > 0;
                      });
        within.assign(static_cast<std::size_t>(longest) + 1, 0);
        std::size_t k = 0;
        for (int r = 0; r <= longest; ++r) {
            while (k < moves.size() && moves[k].first * moves[k].first + moves[k].second * moves[k].second <= r * r) ++k;
            within[static_cast<std::size_t>(r)] = k;
        }
    }
    return {moves.data(), within[static_cast<std::size_t>(reach)]};
}

// How short a room falls, for ranking: apart before touching, then by the
// px it falls short.
int shortfall(const Ground::Room& room) {
    if (!room.inside) return 1 << 20;
    return (room.apart() ? 0 : 1000) + room.short_by + (room.in_face ? 100 : 0);
}

// The ink of the place being asked, its runs' room kept from one place to
// the next.
thread_local Ink scratch;

// A place no stroke or dot blocks keeps all its room from them.
const Ground::Room full_room{};

// Its ink touches no other ink and no stroke or dot overlaps it.
bool keeps_apart(const Ground::Room& room) { return room.apart() && room.from_texts >= 1; }

// Only a line overlaps it, its pen no deeper than `graze` into the ink.
bool grazed(const Ground::Room& room, float graze) {
    return room.from_strokes < 0 && room.from_marks >= 0 && room.from_dots >= 0 && room.from_texts >= 1 &&
           !room.in_face && room.inside && room.line_depth <= graze;
}

// How a placed label stands, by its room.
Placed::Way way_of(const Ground::Room& room, float graze) {
    if (room.clear()) return Placed::Way::clear;
    if (keeps_apart(room)) return Placed::Way::apart;
    if (graze > 0 && grazed(room, graze)) return Placed::Way::grazed;
    return Placed::Way::run_into;
}

}  // namespace

// What a label placed again and again keeps of its places: where its ink
// would come near the strokes, dots and marks, for every move, the same
// however the other labels stand; how deep the lines reach into it; where
// it went among which neighbours. All of it holds while the ground within
// its reach (`seen`) stays as it was.
struct Nearness {
    Ground::View seen;
    bool seen_kept = false;
    std::vector<Ground::Moves> strokes, dots;  // [g]: the moves at which it stands less than g px blank
    Ground::Moves marks;                       // ... at which a stroke not a line overlaps it
    bool made = false;
    // The moves at which it stands short of its room from strokes or dots,
    // over `reach` at least (the maps above answer for its whole reach).
    Ground::Moves blocked;
    bool blocked_made = false;
    void make(const Ground& ground, const Wish& wish) {
        if (made) return;
        using Layer = Ground::Layer;
        strokes = ground.near_moves(wish.ink, wish.reach, Layer::strokes, room_from_stroke);
        dots = ground.near_moves(wish.ink, wish.reach, Layer::dots, room_from_dot);
        marks = ground.near_moves(wish.ink, wish.reach, Layer::marks, 0)[0];
        made = true;
    }
    const Ground::Moves& blocked_within(const Ground& ground, const Wish& wish, int reach) {
        if (blocked_made && blocked.reach >= reach) return blocked;
        // A label that finds no place within most of its reach is likely
        // hemmed in, and will want the maps above.
        if (reach >= wish.reach && (wish.graze > 0 || wish.further)) make(ground, wish);
        if (made) {
            blocked = strokes.back();
            const Ground::Moves& d = dots.back();
            for (std::size_t i = 0; i < blocked.bits.size(); ++i) blocked.bits[i] |= d.bits[i];
        } else {
            blocked = ground.blocked_moves(wish.ink, reach);
        }
        blocked_made = true;
        return blocked;
    }
    // Whether it is known not to belong at the k-th move.
    bool known_not_to_belong(std::size_t k) const { return !belongs.empty() && belongs[k] == 0; }
    // The ground within its reach changed: what was found on it goes (what
    // it names stays).
    void forget_ground() {
        strokes.clear(), dots.clear(), marks = {}, made = false;
        blocked = {}, blocked_made = false;
        depth.clear();
        placed_among.clear();
    }
    // Whether the label names what it should at each move (by the moves'
    // order; -1: not yet asked): the same on any ground.
    std::vector<signed char> belongs;
    // How deep the lines reach into it at each move (by the moves' order;
    // below 0: not yet asked; a depth past the graze stands for any such).
    std::vector<float> depth;
    // Whether it belongs at the k-th move, `at` the ink moved there.
    bool belongs_at(std::size_t k, const Wish& wish, const Ink& at) {
        if (belongs.empty()) belongs.assign(moves_within(wish.reach).size(), -1);
        if (belongs[k] < 0) belongs[k] = !wish.belongs || wish.belongs(at);
        return belongs[k] == 1;
    }
    // Where it went with the texts within its reach standing as they stood
    // (each as its box, first run and number of runs): placed again in
    // another order among the same neighbours, it goes to the same place.
    std::map<std::vector<std::array<int, 8>>, Placed> placed_among;
};

namespace {

// Where no belonging place keeps all its room: of the belonging places,
// apart before grazed before the rest, then the least short (the least deep
// for grazed ones), then the nearest; failing apart and grazed, the wish's
// places further out.
Placed place_hemmed(const Ground& ground, const Wish& wish, const Placed& at_wish, Nearness& near) {
    const int reach = wish.reach;
    near.make(ground, wish);
    using Rank = std::tuple<int, float, int>;
    auto rank_of = [&wish](const Ground::Room& room) -> Rank {
        if (keeps_apart(room)) return {0, 0.0f, room.short_by};
        if (wish.graze > 0 && grazed(room, wish.graze)) return {1, room.line_depth, room.short_by};
        return {2, 0.0f, shortfall(room)};
    };
    // Blank px to the strokes and the dots at a move, up to the room asked
    // (-1: overlapping one).
    auto blank_at = [](const std::vector<Ground::Moves>& within, int dx, int dy) {
        int blank = static_cast<int>(within.size()) - 1;
        while (blank >= 0 && within[static_cast<std::size_t>(blank)].at(dx, dy)) --blank;
        return blank;
    };
    std::optional<Placed> best;
    Rank best_rank{3, 0.0f, 0};
    // Looked for in turn: places apart, then places a line grazes, then the
    // rest; each pass asks only the places that could better what was found.
    // Each pass asks the nearest few hundred places that could better the
    // best found: a label hemmed in has thousands, and they differ little.
    constexpr int most_asked = 300;
    for (int pass = 0; pass < 3 && (!best || std::get<0>(best_rank) >= pass); ++pass) {
        int asked = 0;
        if (pass == 1 && wish.graze <= 0) continue;
        const std::span<const std::pair<int, int>> moves = moves_within(reach);
        for (std::size_t k = 0; k < moves.size(); ++k) {
            if (near.known_not_to_belong(k)) continue;
            const auto [dx, dy] = moves[k];
            // What the strokes and dots say of the room there: a rank it cannot better.
            const int blank_strokes = blank_at(near.strokes, dx, dy), blank_dots = blank_at(near.dots, dx, dy);
            const int short_by = std::max(room_from_stroke - blank_strokes, room_from_dot - blank_dots);
            Rank bound{2, 0.0f, 1000 + short_by};
            if (blank_strokes >= 0 && blank_dots >= 0) bound = {0, 0.0f, short_by};
            else if (wish.graze > 0 && blank_dots >= 0 && !near.marks.at(dx, dy)) bound = {1, 0.0f, short_by};
            if (std::get<0>(bound) != pass || !(bound < best_rank)) continue;
            Ink& at = scratch;
            shift_into(at, wish.ink, dx, dy);
            if (!near.belongs_at(k, wish, at)) continue;
            if (pass == 1) {
                // A line reaching deeper than the best grazed place found, or
                // deeper than a graze, cannot better it.
                const float most = std::get<0>(best_rank) == 1 ? std::get<1>(best_rank) : wish.graze;
                if (near.depth.empty()) near.depth.assign(moves.size(), -1);
                if (near.depth[k] < 0) near.depth[k] = ground.line_depth(at, wish.graze);
                if (near.depth[k] > most) continue;
            }
            if (++asked > most_asked) break;
            Ground::Room known;
            known.from_strokes = blank_strokes, known.from_dots = blank_dots;
            const Ground::Room room = ground.room_knowing(at, 1 << 20, &known);
            const Rank rank = rank_of(room);
            if (rank < best_rank) best_rank = rank, best = Placed{dx, dy, room, true, at};
        }
    }
    if (best && std::get<0>(best_rank) < 2) return *best;
    if (wish.further) {
        std::optional<Placed> out;
        float cost = 1e9f;
        for (const auto& [dx, dy] : moves_within(reach)) {
            const float length = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
            if (length >= cost) break;
            if (near.strokes[0].at(dx, dy) || near.dots[0].at(dx, dy)) continue;
            Ink& at = scratch;
            shift_into(at, wish.ink, dx, dy);
            if (!wish.further(at)) continue;
            Ground::Room known;
            known.from_strokes = blank_at(near.strokes, dx, dy), known.from_dots = blank_at(near.dots, dx, dy);
            const Ground::Room room = ground.room_knowing(at, static_cast<int>(cost - length), &known);
            if (!keeps_apart(room) || length + static_cast<float>(room.short_by) >= cost) continue;
            cost = length + static_cast<float>(room.short_by);
            out = Placed{dx, dy, room, true, at, Placed::Way::further};
        }
        if (out) return *out;
    }
    return best ? *best : at_wish;
}

Placed place_one(Ground& ground, const Wish& wish, Nearness* near) {
    Placed best;
    best.ink = wish.ink;
    best.belongs = !wish.belongs || wish.belongs(wish.ink);
    best.room = ground.room(wish.ink);
    bool found = best.belongs && best.room.clear();
    if (!found && !wish.ink.empty() && wish.reach > 0) {
        // The first move, in order, that keeps clear: most places fall short
        // of the strokes or the dots, which one map of the ground answers at
        // once; only the others are asked what they name and the texts.
        // Most labels find their place near the wish: the map is drawn over
        // a small box first, and over one three times as far each time the
        // moves go further (moves come shortest first, so none leaves a box
        // before the moves within it are done).
        // A label placed before keeps its maps.
        Ground::Moves own;
        auto blocked_within = [&](int reach) -> const Ground::Moves& {
            return near ? near->blocked_within(ground, wish, reach) : (own = ground.blocked_moves(wish.ink, reach));
        };
        const Ground::Moves* blocked = &blocked_within(std::min(wish.reach, 16));
        const std::span<const std::pair<int, int>> moves = moves_within(wish.reach);
        for (std::size_t k = 0; k < moves.size(); ++k) {
            const auto [dx, dy] = moves[k];
            if (dx * dx + dy * dy > blocked->reach * blocked->reach)
                blocked = &blocked_within(std::min(wish.reach, 3 * blocked->reach));
            if (blocked->at(dx, dy) || (near && near->known_not_to_belong(k))) continue;
            Ink& at = scratch;
            shift_into(at, wish.ink, dx, dy);
            if (near ? !near->belongs_at(k, wish, at) : wish.belongs && !wish.belongs(at)) continue;
            // Not blocked: all the room from strokes and dots.
            const Ground::Room room = ground.room_knowing(at, 0, &full_room);
            if (!room.clear()) continue;
            best = {dx, dy, room, true, at};
            found = true;
            break;
        }
    }
    if (!found && (wish.graze > 0 || wish.further) && !wish.ink.empty()) {
        Nearness own;
        best = place_hemmed(ground, wish, best, near ? *near : own);
    } else if (!found) {
        // None keeps every room: of the belonging places, the least short.
        int least = best.belongs ? shortfall(best.room) : 1 << 30;
        for (const auto& [dx, dy] : moves_within(wish.reach)) {
            Ink& at = scratch;
            shift_into(at, wish.ink, dx, dy);
            if (wish.belongs && !wish.belongs(at)) continue;
            const Ground::Room room = ground.room(at, least);
            const int s = shortfall(room);
            if (s < least) least = s, best = {dx, dy, room, true, at};
        }
    }
    if (best.way != Placed::Way::further) best.way = way_of(best.room, wish.graze);
    ground.add_text(best.ink);
    return best;
}

std::vector<Placed> place_all_near(Ground& ground, const std::vector<Wish>& wishes,
                                   const std::vector<Nearness*>& near) {
    const std::size_t base = ground.texts.size();
    std::vector<Placed> placed;
    for (std::size_t k = 0; k < wishes.size(); ++k) {
        if (!near[k]) {
            placed.push_back(place_one(ground, wishes[k], nullptr));
            continue;
        }
        // The texts that could make a difference: those within its reach
        // and the room texts keep.
        const Ink& ink = wishes[k].ink;
        const int around = wishes[k].reach + room_beside_text + 1;
        std::vector<std::array<int, 8>> neighbours;
        for (const Ink& t : ground.texts)
            if (t.x1 >= ink.x0 - around && t.x0 <= ink.x1 + around && t.y1 >= ink.y0 - around && t.y0 <= ink.y1 + around)
                neighbours.push_back({t.x0, t.y0, t.x1, t.y1, t.runs.empty() ? 0 : t.runs[0].y,
                                      t.runs.empty() ? 0 : t.runs[0].x0, t.runs.empty() ? 0 : t.runs[0].x1,
                                      static_cast<int>(t.runs.size())});
        auto known = near[k]->placed_among.find(neighbours);
        if (known != near[k]->placed_among.end()) {
            placed.push_back(known->second);
            ground.add_text(known->second.ink);
            continue;
        }
        placed.push_back(place_one(ground, wishes[k], near[k]));
        near[k]->placed_among.emplace(std::move(neighbours), placed.back());
    }
    // Two labels short of the room between them: placed again together.
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const Ink& a = placed[i].ink;
            const Ink& b = placed[j].ink;
            const int asked = side_by_side(a, b) ? room_beside_text : room_from_text;
            if (blank_between(a, b, asked) >= asked) continue;
            // Every belonging place of each, within reach, that keeps its
            // room from all but the other; the pair apart that is nearest.
            // The two are taken off the ground meanwhile (not copied: the
            // ground's maps are large), and put back after.
            std::vector<Ink> all_texts = std::move(ground.texts);
            ground.texts.clear();
            for (std::size_t k = 0; k < all_texts.size(); ++k)
                if (k != base + i && k != base + j) ground.texts.push_back(all_texts[k]);
            const Ground& others = ground;
            auto candidates = [&others](const Wish& w, Nearness* n) {
                std::vector<Placed> all;
                Ground::Moves own;
                const Ground::Moves& blocked = n ? n->blocked_within(others, w, w.reach) : (own = others.blocked_moves(w.ink, w.reach));
                const std::span<const std::pair<int, int>> moves = moves_within(w.reach);
                for (std::size_t k = 0; k < moves.size(); ++k) {
                    const auto [dx, dy] = moves[k];
                    if (blocked.at(dx, dy) || (n && n->known_not_to_belong(k))) continue;
                    Ink& at = scratch;
                    shift_into(at, w.ink, dx, dy);
                    if (n ? !n->belongs_at(k, w, at) : w.belongs && !w.belongs(at)) continue;
                    const Ground::Room room = others.room_knowing(at, 0, &full_room);
                    if (room.clear()) all.push_back({dx, dy, room, true, at});
                    if (all.size() >= 400) break;
                }
                return all;
            };
            const std::vector<Placed> ci = candidates(wishes[i], near[i]), cj = candidates(wishes[j], near[j]);
            ground.texts = std::move(all_texts);
            bool found = false;
            int best_cost = 1 << 30;
            Placed bi, bj;
            // Whether two places keep apart hangs only on how far the second
            // moved from the first: asked once for each such difference.
            const int span = wishes[i].reach + wishes[j].reach, side = 2 * span + 1;
            std::vector<signed char> apart_by(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), -1);
            auto apart = [&](const Placed& p, const Placed& q) {
                signed char& known = apart_by[static_cast<std::size_t>((q.dy - p.dy + span) * side + q.dx - p.dx + span)];
                if (known < 0) {
                    const int need = side_by_side(p.ink, q.ink) ? room_beside_text : room_from_text;
                    known = blank_between(p.ink, q.ink, need) >= need;
                }
                return known == 1;
            };
            // Each one's candidates come nearest first: past the best pair's
            // cost, none further on can better it.
            for (const Placed& p : ci) {
                if (p.dx * p.dx + p.dy * p.dy >= best_cost) break;
                for (const Placed& q : cj) {
                    const int cost = p.dx * p.dx + p.dy * p.dy + q.dx * q.dx + q.dy * q.dy;
                    if (cost >= best_cost) break;
                    if (!apart(p, q)) continue;
                    best_cost = cost, bi = p, bj = q, found = true;
                }
            }
            if (!found) continue;
            placed[i] = bi, placed[j] = bj;
            ground.texts[base + i] = bi.ink;
            ground.texts[base + j] = bj.ink;
        }
    return placed;
}

// How a set of placed labels stands, for ranking: smaller is better.
std::array<int, 6> standing(const std::vector<Placed>& placed) {
    std::array<int, 6> s{};
    for (const Placed& p : placed) {
        s[0] += p.way == Placed::Way::run_into;
        s[1] += p.way == Placed::Way::further;
        s[2] += p.way == Placed::Way::grazed;
        if (p.way != Placed::Way::clear) s[3] = std::max(s[3], p.room.short_by), ++s[4];
        s[5] += std::abs(p.dx) + std::abs(p.dy);
    }
    return s;
}

}  // namespace

Placed place(Ground& ground, const Wish& wish) { return place_one(ground, wish, nullptr); }

std::vector<Placed> place_all(Ground& ground, const std::vector<Wish>& wishes) {
    return place_all_near(ground, wishes, std::vector<Nearness*>(wishes.size(), nullptr));
}

Memory::Memory() = default;
Memory::~Memory() = default;

std::vector<Placed> place_all_hemmed_first(Ground& ground, const std::vector<Wish>& wishes, Memory* memory) {
    const std::size_t base = ground.texts.size();
    std::vector<std::size_t> order(wishes.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    Memory own;
    if (!memory) memory = &own;
    std::vector<std::unique_ptr<Nearness>>& near = memory->near_;
    if (near.size() != wishes.size()) {
        near.clear();
        for (std::size_t i = 0; i < wishes.size(); ++i) near.push_back(std::make_unique<Nearness>());
    }
    // What a label finds depends on the ground no further than its reach
    // and the room from strokes beyond it (the texts aside, which it asks
    // after itself). What it found holds while the ground there is the same.
    auto view_about = [&](std::size_t i) {
        const Ink& ink = wishes[i].ink;
        const int around = wishes[i].reach + room_from_stroke + 1;
        return ground.view(ink.x0 - around, ink.y0 - around, ink.x1 + around, ink.y1 + around);
    };
    for (std::size_t i = 0; i < wishes.size(); ++i) {
        if (near[i]->seen_kept) {
            Ground::View now = view_about(i);
            if (near[i]->seen == now) continue;
            near[i]->seen = std::move(now);
        }
        near[i]->forget_ground();
    }
    // The labels placed in `by`, answered in the wishes' order.
    auto placed_in = [&](const std::vector<std::size_t>& by) {
        ground.texts.resize(base);
        std::vector<Wish> in_turn;
        std::vector<Nearness*> near_in_turn;
        for (std::size_t i : by) in_turn.push_back(wishes[i]), near_in_turn.push_back(near[i].get());
        const std::vector<Placed> got = place_all_near(ground, in_turn, near_in_turn);
        std::vector<Placed> placed(wishes.size());
        for (std::size_t k = 0; k < by.size(); ++k) placed[by[k]] = got[k];
        return placed;
    };
    std::vector<Placed> best = placed_in(order);
    std::array<int, 6> best_standing = standing(best);
    // A second round only where the first bettered the order: otherwise it
    // would try the very orders the first tried, to the same end.
    for (int round = 0, bettered = 1; round < 2 && bettered && best_standing[4] > 0; ++round) {
        const std::vector<Placed> from = best;
        bettered = 0;
        for (std::size_t n = 0; n < wishes.size(); ++n) {
            if (from[n].way == Placed::Way::clear || order.front() == n) continue;
            std::vector<std::size_t> first{n};
            for (std::size_t m : order)
                if (m != n) first.push_back(m);
            std::vector<Placed> tried = placed_in(first);
            const std::array<int, 6> s = standing(tried);
            if (s < best_standing) best = std::move(tried), best_standing = s, order = first, bettered = 1;
        }
    }
    ground.texts.resize(base);
    for (const Placed& p : best) ground.add_text(p.ink);
    // Labels short of room: the figure may try again on a ground a little
    // changed, and what each label found here is kept with the ground it
    // found it on (the strokes, dots and shapes are as they were at the start).
    if (memory != &own && best_standing[4] > 0)
        for (std::size_t i = 0; i < wishes.size(); ++i)
            if (!near[i]->seen_kept) near[i]->seen = view_about(i), near[i]->seen_kept = true;
    return best;
}

}  // namespace lesson::labels

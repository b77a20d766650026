// A label's ink and the distances between inks (ink.h).
#include "ink.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/text_engine.h"
#include "rules.h"

namespace lesson::labels {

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

bool same_ink(const Ink& a, const Ink& b) {
    if (a.x0 != b.x0 || a.y0 != b.y0 || a.x1 != b.x1 || a.y1 != b.y1 || a.runs.size() != b.runs.size()) return false;
    for (std::size_t i = 0; i < a.runs.size(); ++i)
        if (a.runs[i].y != b.runs[i].y || a.runs[i].x0 != b.runs[i].x0 || a.runs[i].x1 != b.runs[i].x1) return false;
    return true;
}

std::uint64_t ink_key(const Ink& ink) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](int v) { h = (h ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))) * 1099511628211ull; };
    mix(ink.x0), mix(ink.y0), mix(ink.x1), mix(ink.y1), mix(static_cast<int>(ink.runs.size()));
    for (const InkRun& r : ink.runs) mix(r.y), mix(r.x0), mix(r.x1);
    return h;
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

bool side_by_side(const Ink& a, const Ink& b) {
    const int shared = std::min(a.y1, b.y1) - std::max(a.y0, b.y0) + 1;
    return shared > 0 && 2 * shared >= std::min(a.y1 - a.y0, b.y1 - b.y0) + 1;
}

int room_between_texts(const Ink& a, const Ink& b) { return side_by_side(a, b) ? room_beside_text : room_from_text; }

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

NearestPixel nearest_pixel(const Ink& ink, Spot p) {
    NearestPixel nearest;
    const std::vector<InkRun>& runs = ink.runs;
    auto take = [&](std::size_t i) {
        const InkRun& r = runs[i];
        if (r.x1 <= r.x0) return;  // a run of no pixels has none nearest
        const Spot q{std::clamp(p.x, static_cast<float>(r.x0) + 0.5f, static_cast<float>(r.x1) - 0.5f),
                     static_cast<float>(r.y) + 0.5f};
        const float d = (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y);
        if (d < nearest.distance2 || (d == nearest.distance2 && i < nearest.run)) nearest = {q, d, i};
    };
    // From the rows nearest the point outwards, each way until a row stands
    // further off than the nearest pixel found (rows as far may hold one as
    // near, on an earlier run).
    const std::size_t start = static_cast<std::size_t>(
        std::lower_bound(runs.begin(), runs.end(), p.y, [](const InkRun& r, float y) { return static_cast<float>(r.y) + 0.5f < y; }) -
        runs.begin());
    auto row_beyond = [&](std::size_t i) {
        const float dy = static_cast<float>(runs[i].y) + 0.5f - p.y;
        return dy * dy > nearest.distance2;
    };
    for (std::size_t i = start; i < runs.size() && !row_beyond(i); ++i) take(i);
    for (std::size_t i = start; i-- > 0 && !row_beyond(i);) take(i);
    return nearest;
}

float ink_distance(const Ink& ink, Spot p) { return std::sqrt(nearest_pixel(ink, p).distance2); }

bool ink_within(const Ink& ink, Spot p, float distance) {
    // The square root rises with what it is taken of: the nearest pixel is
    // near enough where any pixel is. Rows further than a pixel beyond the
    // distance hold none.
    const std::vector<InkRun>& runs = ink.runs;
    const float beyond = (distance + 1) * (distance + 1);
    const std::size_t start = static_cast<std::size_t>(
        std::lower_bound(runs.begin(), runs.end(), p.y, [](const InkRun& r, float y) { return static_cast<float>(r.y) + 0.5f < y; }) -
        runs.begin());
    auto near_enough = [&](const InkRun& r) {
        const float qx = std::clamp(p.x, static_cast<float>(r.x0) + 0.5f, static_cast<float>(r.x1) - 0.5f);
        const float qy = static_cast<float>(r.y) + 0.5f;
        return r.x1 > r.x0 && std::sqrt((p.x - qx) * (p.x - qx) + (p.y - qy) * (p.y - qy)) <= distance;
    };
    auto row_beyond = [&](std::size_t i) {
        const float dy = static_cast<float>(runs[i].y) + 0.5f - p.y;
        return dy * dy > beyond;
    };
    for (std::size_t i = start; i < runs.size() && !row_beyond(i); ++i)
        if (near_enough(runs[i])) return true;
    for (std::size_t i = start; i-- > 0 && !row_beyond(i);)
        if (near_enough(runs[i])) return true;
    return false;
}

}  // namespace lesson::labels

// A label's ink and the distances between inks (ink.h).
#include "ink.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "framework/text_engine.h"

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
    const std::size_t n = ink.runs.size();
    out.runs.resize(n);
    // Four runs at a time, as twelve whole numbers (y, x0, x1 each) in three
    // rows of four, each row moved by its own pattern of dy and dx.
    static_assert(sizeof(InkRun) == 3 * sizeof(int));
    using Four = int __attribute__((vector_size(16)));
    const Four first{dy, dx, dx, dy}, second{dx, dx, dy, dx}, third{dx, dy, dx, dx};
    const char* from = reinterpret_cast<const char*>(ink.runs.data());
    char* to = reinterpret_cast<char*>(out.runs.data());
    std::size_t k = 0;
    for (; k + 4 <= n; k += 4, from += 48, to += 48) {
        Four a, b, c;
        std::memcpy(&a, from, 16), std::memcpy(&b, from + 16, 16), std::memcpy(&c, from + 32, 16);
        a += first, b += second, c += third;
        std::memcpy(to, &a, 16), std::memcpy(to + 16, &b, 16), std::memcpy(to + 32, &c, 16);
    }
    for (; k < n; ++k) {
        const InkRun& r = ink.runs[k];
        out.runs[k] = {r.y + dy, r.x0 + dx, r.x1 + dx};
    }
    out.x0 = ink.x0 + dx, out.x1 = ink.x1 + dx, out.y0 = ink.y0 + dy, out.y1 = ink.y1 + dy;
    out.signs = ink.signs;
}

namespace {

// The ink a search moves, and how many times it has been moved: what was
// found of it holds while the count stays.
struct Moving {
    Ink ink;
    std::uint64_t moves = 0;
};
Moving& moving() {
    thread_local Moving m;
    return m;
}

}  // namespace

const Ink& moving_ink(const Ink& from, int dx, int dy) {
    Moving& m = moving();
    shift_into(m.ink, from, dx, dy);
    ++m.moves;
    return m.ink;
}

Ink ink_of_print(Spot at, const std::function<void(Spot at)>& print) {
    begin_text_preview();
    print(at);
    end_text_preview();
    Ink ink = ink_from(previewed_text_ink());
    ink.signs = previewed_text_signs();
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

namespace {

NearestPixel find_nearest_pixel(const Ink& ink, Spot p) {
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

}  // namespace

NearestPixel nearest_pixel(const Ink& ink, Spot p) {
    // The moving ink, asked again for the same point where it stands.
    thread_local struct {
        std::uint64_t moves = ~std::uint64_t{0};  // none yet
        Spot p{};
        NearestPixel found;
    } last;
    const Moving& m = moving();
    const bool kept = &ink == &m.ink;
    if (kept && last.moves == m.moves && last.p.x == p.x && last.p.y == p.y) return last.found;
    NearestPixel nearest = find_nearest_pixel(ink, p);
    if (kept) last.moves = m.moves, last.p = p, last.found = nearest;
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

bool body_within(const Ink& ink, Spot p, float distance) {
    // Each row's first and last pixel, of the rows near enough alone (runs
    // go row by row).
    const float reach2 = distance * distance;
    const std::vector<InkRun>& runs = ink.runs;
    const float first_row = p.y - distance - 1;
    std::size_t i = static_cast<std::size_t>(
        std::lower_bound(runs.begin(), runs.end(), first_row,
                         [](const InkRun& r, float y) { return static_cast<float>(r.y) < y; }) -
        runs.begin());
    while (i < runs.size() && static_cast<float>(runs[i].y) <= p.y + distance + 1) {
        const int y = runs[i].y;
        int x0 = runs[i].x0, x1 = runs[i].x1;
        for (++i; i < runs.size() && runs[i].y == y; ++i) x0 = std::min(x0, runs[i].x0), x1 = std::max(x1, runs[i].x1);
        const float dy = static_cast<float>(y) + 0.5f - p.y;
        if (x1 <= x0 || dy * dy > reach2) continue;
        const float qx = std::clamp(p.x, static_cast<float>(x0) + 0.5f, static_cast<float>(x1) - 0.5f);
        if ((p.x - qx) * (p.x - qx) + dy * dy <= reach2) return true;
    }
    return false;
}

}  // namespace lesson::labels

// A label's ink and the distances between inks (ink.h).
#include "ink.h"

#include <algorithm>
#include <cmath>
#include <iterator>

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

float ink_distance(const Ink& ink, Spot p) {
    float least = 1e18f;
    for (const InkRun& r : ink.runs) {
        const float cy = static_cast<float>(r.y) + 0.5f - p.y;
        const float cx = std::clamp(p.x, static_cast<float>(r.x0) + 0.5f, static_cast<float>(r.x1) - 0.5f) - p.x;
        least = std::min(least, cx * cx + cy * cy);
    }
    return std::sqrt(least);
}

}  // namespace lesson::labels

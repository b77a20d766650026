/*
 * Shrinks a picture drawn at `samples` pixels per target pixel along each axis into a target
 * rectangle, each target pixel being the rounded mean of its k×k block of source pixels. `layout`
 * sets the factor and the target, and must come before the rest. `affected` and `within` turn a
 * changed source rectangle into the target pixels it touches or wholly covers. `render` then fills
 * any such region, one output row per target row.
 */
#include "picture_scaler.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace lesson::platform_detail {

void PictureScaler::layout(int samples, PixelRect target) {
    // A factor below 1 becomes 1, so the divisions in `affected`, `within` and `render` never
    // divide by zero.
    samples_ = std::max(1, samples);
    target_ = target;
}

namespace {

// Rounds towards minus infinity for negative `a` (b > 0), e.g. floor_div(-3, 2) = -((3 + 1) / 2) =
// -2.
int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int ceil_div(int a, int b) { return -floor_div(-a, b); }

}  // namespace

// Rounds outwards: source columns 3 to 7 with k 2 give target columns 1 to 4 (3 / 2 floored, 7 / 2
// ceiled). The result is clipped to the target, and is an empty rectangle when nothing is left.
PixelRect PictureScaler::affected(int x0, int y0, int x1, int y1) const {
    const int k = samples_;
    int left = std::max(0, floor_div(x0, k)), top = std::max(0, floor_div(y0, k));
    int right = std::min(target_.w, ceil_div(x1, k)), bottom = std::min(target_.h, ceil_div(y1, k));
    if (right <= left || bottom <= top) return {};
    return {target_.x + left, target_.y + top, right - left, bottom - top};
}

// Rounds inwards: the same columns 3 to 7 give only column 2 to 3, the one block lying wholly
// inside.
PixelRect PictureScaler::within(int x0, int y0, int x1, int y1) const {
    const int k = samples_;
    int left = std::max(0, ceil_div(x0, k)), top = std::max(0, ceil_div(y0, k));
    int right = std::min(target_.w, floor_div(x1, k)), bottom = std::min(target_.h, floor_div(y1, k));
    if (right <= left || bottom <= top) return {};
    return {target_.x + left, target_.y + top, right - left, bottom - top};
}

void PictureScaler::render(const unsigned char* source, int source_stride, unsigned char* out_pixels,
                           int out_stride, PixelRect region) const {
    if (region.empty()) return;
    const int k = samples_;
    const std::size_t width = static_cast<std::size_t>(region.w);
    // The region's offset within the target; its source column is this times k.
    const int dx0 = region.x - target_.x;
    for (int wy = region.y; wy < region.y + region.h; ++wy) {
        const int sy = (wy - target_.y) * k;
        auto row = [&](int j) {
            return reinterpret_cast<const std::uint32_t*>(source + static_cast<std::size_t>(sy + j) * source_stride) +
                   static_cast<std::size_t>(dx0) * static_cast<std::size_t>(k);
        };
        auto* __restrict out =
            reinterpret_cast<std::uint32_t*>(out_pixels + static_cast<std::size_t>(wy - region.y) * out_stride);
        if (k == 2) {
            // The common case, written so that it vectorises: red and blue
            // add up together in one word (each sum below 2^10), green in
            // another; halving twice rounds to the nearest.
            const std::uint32_t* __restrict a = row(0);
            const std::uint32_t* __restrict b = row(1);
            for (std::size_t i = 0; i < width; ++i) {
                const std::uint32_t p = a[2 * i], q = a[2 * i + 1], r = b[2 * i], s = b[2 * i + 1];
                const std::uint32_t rb = (p & 0xFF00FFu) + (q & 0xFF00FFu) + (r & 0xFF00FFu) + (s & 0xFF00FFu);
                const std::uint32_t g = (p & 0xFF00u) + (q & 0xFF00u) + (r & 0xFF00u) + (s & 0xFF00u);
                // E.g. red samples 1, 1, 1, 0 sum to 3; 3 + 2 = 5, shifted by 2 gives 1, the
                // nearest to 0.75. Bits shifted out of a lane are masked off, and alpha is set
                // opaque.
                out[i] = 0xFF000000u | (((rb + 0x20002u) >> 2) & 0xFF00FFu) | (((g + 0x200u) >> 2) & 0xFF00u);
            }
            continue;
        }
        if (k == 1) {
            // With one sample the source row is copied as it is, alpha byte included.
            std::copy_n(row(0), width, out);
            continue;
        }
        // Any other number of samples (a window smaller than half the page):
        // the sums of each channel, rounded to the nearest.
        const std::uint32_t n = static_cast<std::uint32_t>(k * k);
        for (std::size_t i = 0; i < width; ++i) {
            std::uint32_t red = 0, green = 0, blue = 0;
            for (int j = 0; j < k; ++j) {
                const std::uint32_t* p = row(j) + i * static_cast<std::size_t>(k);
                for (int m = 0; m < k; ++m) {
                    red += (p[m] >> 16) & 0xFF;
                    green += (p[m] >> 8) & 0xFF;
                    blue += p[m] & 0xFF;
                }
            }
            // E.g. k 3, n 9: a red sum of 13 gives (13 + 4) / 9 = 1.
            out[i] = 0xFF000000u | (((red + n / 2) / n) << 16) | (((green + n / 2) / n) << 8) | ((blue + n / 2) / n);
        }
    }
}

}  // namespace lesson::platform_detail

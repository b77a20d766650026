#include "picture_scaler.h"

#include <algorithm>
#include <cmath>

namespace lesson::platform_detail {

void PictureScaler::Axis::build(int source, int target) {
    std::vector<std::vector<std::pair<int, double>>> all(static_cast<std::size_t>(target));
    double ratio = static_cast<double>(source) / target;
    for (int d = 0; d < target; ++d) {
        auto& taps_of = all[static_cast<std::size_t>(d)];
        if (ratio >= 1) {
            // Shrinking: each source pixel counts by how much of it the
            // window pixel covers.
            double a = d * ratio, b = (d + 1) * ratio;
            int last = std::min(source, static_cast<int>(std::ceil(b)));
            for (int i = static_cast<int>(std::floor(a)); i < last; ++i) {
                double cover = std::min(b, i + 1.0) - std::max(a, static_cast<double>(i));
                if (cover > 1e-9) taps_of.emplace_back(i, cover / ratio);
            }
        } else {
            // Growing: between the two nearest source pixels.
            double c = (d + 0.5) * ratio - 0.5;
            int i = static_cast<int>(std::floor(c));
            double t = c - i;
            int left = std::clamp(i, 0, source - 1), right = std::clamp(i + 1, 0, source - 1);
            if (left == right)
                taps_of.emplace_back(left, 1.0);
            else {
                taps_of.emplace_back(left, 1 - t);
                taps_of.emplace_back(right, t);
            }
        }
        if (taps_of.empty()) taps_of.emplace_back(std::clamp(static_cast<int>(d * ratio), 0, source - 1), 1.0);
    }
    taps = 1;
    for (const auto& t : all) taps = std::max(taps, static_cast<int>(t.size()));
    first.assign(static_cast<std::size_t>(target), 0);
    count.assign(static_cast<std::size_t>(target), 0);
    weight.assign(static_cast<std::size_t>(target) * static_cast<std::size_t>(taps), 0);
    for (int d = 0; d < target; ++d) {
        const auto& t = all[static_cast<std::size_t>(d)];
        first[static_cast<std::size_t>(d)] = t.front().first;
        count[static_cast<std::size_t>(d)] = static_cast<int>(t.size());
        // Whole weights summing to exactly 256, so that a flat colour stays
        // exactly that colour.
        int sum = 0;
        std::size_t biggest = 0;
        for (std::size_t k = 0; k < t.size(); ++k) {
            auto w = static_cast<std::uint16_t>(std::lround(t[k].second * 256));
            weight[static_cast<std::size_t>(d) * static_cast<std::size_t>(taps) + k] = w;
            sum += w;
            if (t[k].second > t[biggest].second) biggest = k;
        }
        weight[static_cast<std::size_t>(d) * static_cast<std::size_t>(taps) + biggest] =
            static_cast<std::uint16_t>(
                weight[static_cast<std::size_t>(d) * static_cast<std::size_t>(taps) + biggest] + 256 - sum);
    }
    start.assign(static_cast<std::size_t>(target), 0);
    even_weight.assign(static_cast<std::size_t>(target) * static_cast<std::size_t>(taps), 0);
    for (std::size_t d = 0; d < static_cast<std::size_t>(target); ++d) {
        // Moved back where the taps would run past the last source pixel.
        int s = std::max(0, std::min(first[d], source - taps));
        start[d] = s;
        for (int k = 0; k < count[d]; ++k)
            even_weight[d * static_cast<std::size_t>(taps) + static_cast<std::size_t>(first[d] - s + k)] =
                weight[d * static_cast<std::size_t>(taps) + static_cast<std::size_t>(k)];
    }
}

// The taps move forward with the window pixel, so both where they start and
// where they end grow with it: each question below is one binary search.
int PictureScaler::Axis::first_starting_at(int a) const {
    int l = 0, h = static_cast<int>(first.size());
    while (l < h) {
        int m = (l + h) / 2;
        if (first[static_cast<std::size_t>(m)] < a)
            l = m + 1;
        else
            h = m;
    }
    return l;
}

int PictureScaler::Axis::first_ending_after(int a) const {
    int l = 0, h = static_cast<int>(first.size());
    while (l < h) {
        int m = (l + h) / 2;
        std::size_t k = static_cast<std::size_t>(m);
        if (first[k] + count[k] <= a)
            l = m + 1;
        else
            h = m;
    }
    return l;
}

void PictureScaler::Axis::affected(int a, int b, int& lo, int& hi) const {
    lo = first_ending_after(a);
    hi = first_starting_at(b);
}

void PictureScaler::Axis::within(int a, int b, int& lo, int& hi) const {
    lo = first_starting_at(a);
    hi = first_ending_after(b);
}

void PictureScaler::layout(int source_width, int source_height, int window_width,
                           int window_height) {
    PixelRect t{0, 0, window_width, window_height};
    if (static_cast<long>(window_width) * source_height > static_cast<long>(window_height) * source_width) {
        t.w = static_cast<int>(static_cast<long>(window_height) * source_width / source_height);
        t.x = (window_width - t.w) / 2;
    } else {
        t.h = static_cast<int>(static_cast<long>(window_width) * source_height / source_width);
        t.y = (window_height - t.h) / 2;
    }
    target_ = t;
    if (t.empty()) return;
    x_.build(source_width, t.w);
    y_.build(source_height, t.h);
}

PixelRect PictureScaler::affected(int x0, int y0, int x1, int y1) const {
    if (target_.empty()) return {};
    int left, right, top, bottom;
    x_.affected(x0, x1, left, right);
    y_.affected(y0, y1, top, bottom);
    if (right <= left || bottom <= top) return {};
    return {target_.x + left, target_.y + top, right - left, bottom - top};
}

PixelRect PictureScaler::within(int x0, int y0, int x1, int y1) const {
    if (target_.empty()) return {};
    int left, right, top, bottom;
    x_.within(x0, x1, left, right);
    y_.within(y0, y1, top, bottom);
    if (right <= left || bottom <= top) return {};
    return {target_.x + left, target_.y + top, right - left, bottom - top};
}

void PictureScaler::render(const unsigned char* source, int source_stride, unsigned char* out_pixels,
                           int out_stride, PixelRect region) const {
    if (region.empty()) return;
    // Separable: each source row is filtered across once into the window's
    // columns, then the rows are weighted down into each window row. Red and
    // blue travel together in one 32-bit word (each sum stays below 2^16),
    // green in another. The sums are those of filtering each window pixel
    // directly, so a flat colour stays exactly that colour.
    const std::size_t width = static_cast<std::size_t>(region.w);
    const int dx0 = region.x - target_.x;
    const int slots = y_.taps;
    // Working rows, kept from call to call: a step shows many small places.
    static thread_local std::vector<std::uint32_t> across, red, green, blue;
    static thread_local std::vector<int> row_in_slot;
    across.resize(std::max(across.size(), width * 2 * static_cast<std::size_t>(slots)));
    red.resize(std::max(red.size(), width));
    green.resize(std::max(green.size(), width));
    blue.resize(std::max(blue.size(), width));
    row_in_slot.assign(static_cast<std::size_t>(slots), -1);
    // The source columns the region reads.
    const int sx0 = x_.first[static_cast<std::size_t>(dx0)];
    const int sx1 = x_.first[static_cast<std::size_t>(dx0 + region.w - 1)] +
                    x_.count[static_cast<std::size_t>(dx0 + region.w - 1)];
    auto filtered_row = [&](int sy) -> const std::uint32_t* {
        std::size_t slot = static_cast<std::size_t>(sy % slots);
        std::uint32_t* rb = &across[slot * 2 * width];
        if (row_in_slot[slot] == sy) return rb;
        row_in_slot[slot] = sy;
        std::uint32_t* g = rb + width;
        const auto* in = reinterpret_cast<const std::uint32_t*>(source + static_cast<std::size_t>(sy) * source_stride);
        // Where a source row is one colour all along, so is its filtering.
        const std::uint32_t* from = in + sx0;
        const std::uint32_t flat = from[0];
        if (std::all_of(from, in + sx1, [flat](std::uint32_t p) { return p == flat; })) {
            std::fill_n(rb, width, (flat & 0xFF00FFu) * 256);
            std::fill_n(g, width, (flat & 0xFF00u) * 256);
            return rb;
        }
        auto across_row = [&]<int taps>() {
            for (std::size_t i = 0; i < width; ++i) {
                std::size_t dx = static_cast<std::size_t>(dx0) + i;
                const std::uint32_t* p = in + x_.start[dx];
                const std::uint16_t* w = &x_.even_weight[dx * static_cast<std::size_t>(taps)];
                std::uint32_t sum_rb = 0, sum_g = 0;
                for (int k = 0; k < taps; ++k) {
                    sum_rb += (p[k] & 0xFF00FFu) * w[k];
                    sum_g += (p[k] & 0xFF00u) * w[k];
                }
                rb[i] = sum_rb;
                g[i] = sum_g;
            }
        };
        switch (x_.taps) {
        case 1: across_row.template operator()<1>(); break;
        case 2: across_row.template operator()<2>(); break;
        case 3: across_row.template operator()<3>(); break;
        default:
            for (std::size_t i = 0; i < width; ++i) {
                std::size_t dx = static_cast<std::size_t>(dx0) + i;
                const std::uint32_t* p = in + x_.first[dx];
                const std::uint16_t* w = &x_.weight[dx * static_cast<std::size_t>(x_.taps)];
                std::uint32_t sum_rb = 0, sum_g = 0;
                for (int k = 0, n = x_.count[dx]; k < n; ++k) {
                    sum_rb += (p[k] & 0xFF00FFu) * w[k];
                    sum_g += (p[k] & 0xFF00u) * w[k];
                }
                rb[i] = sum_rb;
                g[i] = sum_g;
            }
        }
        return rb;
    };
    for (int wy = region.y; wy < region.y + region.h; ++wy) {
        std::size_t dy = static_cast<std::size_t>(wy - target_.y);
        int row0 = y_.first[dy], rows = y_.count[dy];
        const std::uint16_t* row_weight = &y_.weight[dy * static_cast<std::size_t>(y_.taps)];
        std::fill_n(red.begin(), width, 0);
        std::fill_n(green.begin(), width, 0);
        std::fill_n(blue.begin(), width, 0);
        for (int j = 0; j < rows; ++j) {
            const std::uint32_t* __restrict rb = filtered_row(row0 + j);
            const std::uint32_t* __restrict g = rb + width;
            std::uint32_t* __restrict r_sum = red.data();
            std::uint32_t* __restrict g_sum = green.data();
            std::uint32_t* __restrict b_sum = blue.data();
            const std::uint32_t w = row_weight[j];
            for (std::size_t i = 0; i < width; ++i) {
                r_sum[i] += (rb[i] >> 16) * w;
                b_sum[i] += (rb[i] & 0xFFFFu) * w;
                g_sum[i] += (g[i] >> 8) * w;
            }
        }
        auto* out = reinterpret_cast<std::uint32_t*>(out_pixels + static_cast<std::size_t>(wy - region.y) * out_stride);
        for (std::size_t i = 0; i < width; ++i)
            out[i] = 0xFF000000u | (((red[i] + 32768) >> 16) << 16) | (((green[i] + 32768) >> 16) << 8) |
                     ((blue[i] + 32768) >> 16);
    }
}

}  // namespace lesson::platform_detail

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
}

void PictureScaler::Axis::affected(int a, int b, int& lo, int& hi) const {
    // The taps move forward with the window pixel: the first window pixel
    // whose taps end after a, and the first whose taps start at b or later.
    int n = static_cast<int>(first.size());
    int l = 0, h = n;
    while (l < h) {
        int m = (l + h) / 2;
        std::size_t k = static_cast<std::size_t>(m);
        if (first[k] + count[k] <= a)
            l = m + 1;
        else
            h = m;
    }
    lo = l;
    l = 0;
    h = n;
    while (l < h) {
        int m = (l + h) / 2;
        if (first[static_cast<std::size_t>(m)] < b)
            l = m + 1;
        else
            h = m;
    }
    hi = l;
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

void PictureScaler::render(const unsigned char* source, int source_stride, unsigned char* window,
                           int window_stride, PixelRect region) const {
    for (int wy = region.y; wy < region.y + region.h; ++wy) {
        std::size_t dy = static_cast<std::size_t>(wy - target_.y);
        int row0 = y_.first[dy], rows = y_.count[dy];
        const std::uint16_t* row_weight = &y_.weight[dy * static_cast<std::size_t>(y_.taps)];
        auto* out = reinterpret_cast<std::uint32_t*>(window + static_cast<std::size_t>(wy) * window_stride) +
                    region.x;
        for (int wx = region.x; wx < region.x + region.w; ++wx) {
            std::size_t dx = static_cast<std::size_t>(wx - target_.x);
            int col0 = x_.first[dx], cols = x_.count[dx];
            const std::uint16_t* col_weight = &x_.weight[dx * static_cast<std::size_t>(x_.taps)];
            // Most of a page is flat colour: there the average is that colour.
            const auto* corner = reinterpret_cast<const std::uint32_t*>(
                                     source + static_cast<std::size_t>(row0) * source_stride) +
                                 col0;
            std::uint32_t flat = corner[0] & 0xFFFFFF;
            bool is_flat = true;
            for (int j = 0; j < rows && is_flat; ++j) {
                const auto* in = reinterpret_cast<const std::uint32_t*>(
                                     reinterpret_cast<const unsigned char*>(corner) +
                                     static_cast<std::size_t>(j) * source_stride);
                for (int i = 0; i < cols; ++i)
                    if ((in[i] & 0xFFFFFF) != flat) {
                        is_flat = false;
                        break;
                    }
            }
            if (is_flat) {
                *out++ = 0xFF000000u | flat;
                continue;
            }
            std::uint32_t r = 0, g = 0, b = 0;
            for (int j = 0; j < rows; ++j) {
                const auto* in = reinterpret_cast<const std::uint32_t*>(
                                     source + static_cast<std::size_t>(row0 + j) * source_stride) +
                                 col0;
                std::uint32_t rr = 0, gg = 0, bb = 0;
                for (int i = 0; i < cols; ++i) {
                    std::uint32_t p = in[i], w = col_weight[i];
                    rr += ((p >> 16) & 0xFF) * w;
                    gg += ((p >> 8) & 0xFF) * w;
                    bb += (p & 0xFF) * w;
                }
                std::uint32_t w = row_weight[j];
                r += rr * w;
                g += gg * w;
                b += bb * w;
            }
            *out++ = 0xFF000000u | (((r + 32768) >> 16) << 16) | (((g + 32768) >> 16) << 8) |
                     ((b + 32768) >> 16);
        }
    }
}

}  // namespace lesson::platform_detail

// Cairo's numbers on the device, for the shortcuts that work out the pixels
// Cairo would set (small_discs.cpp, stroked_lines.cpp): whole 256ths of a
// device pixel, as Cairo keeps a path's points.
#pragma once

#include <cmath>
#include <cstdint>

namespace lesson::platform_detail::cairo_fixed {

using Fixed = std::int64_t;
struct Point {
    Fixed x, y;
};

// a / b rounded down (b > 0).
inline Fixed floor_div(Fixed a, Fixed b) {
    Fixed q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}

// The nearest 256th, halves to even, as Cairo takes a number in.
inline Fixed to_fixed(double v) { return static_cast<Fixed>(std::nearbyint(v * 256)); }

}  // namespace lesson::platform_detail::cairo_fixed

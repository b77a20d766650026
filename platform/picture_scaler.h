// Fits the drawing surface into a window of any size: the largest rectangle
// of the surface's shape that fits, centred, filtered (an area average when
// the picture shrinks, bilinear when it grows). Only the window pixels that
// depend on a changed part of the surface need to be computed again, so a
// blinking cursor costs a few hundred pixels, not the whole window.
#pragma once

#include <cstdint>
#include <vector>

namespace lesson::platform_detail {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
};

class PictureScaler {
public:
    // Sizes in pixels of the surface and of the window.
    void layout(int source_width, int source_height, int window_width, int window_height);
    // Where the picture lies in the window.
    PixelRect target() const { return target_; }
    // The window pixels computed from the surface pixels [x0, x1) x [y0, y1).
    PixelRect affected(int x0, int y0, int x1, int y1) const;
    // The window pixels computed from those surface pixels alone: where
    // they are all one colour, so are these window pixels.
    PixelRect within(int x0, int y0, int x1, int y1) const;
    // Computes the window pixels of `region` (inside the target) from the
    // surface into `out`, which holds the region's top-left pixel; both are
    // 32-bit XRGB pixels with the given row strides in bytes.
    void render(const unsigned char* source, int source_stride, unsigned char* out, int out_stride,
                PixelRect region) const;

private:
    // The source pixels and weights (summing to 256) of each window column
    // or row.
    struct Axis {
        int taps = 0;  // weights per window pixel
        std::vector<int> first;
        std::vector<int> count;
        std::vector<std::uint16_t> weight;  // taps per window pixel
        // The same taps, `taps` of them for every window pixel from `start`
        // on (those beyond `count` weigh nothing), for loops of one length.
        std::vector<int> start;
        std::vector<std::uint16_t> even_weight;
        void build(int source, int target);
        // Window pixels [lo, hi) whose taps touch source pixels [a, b).
        void affected(int a, int b, int& lo, int& hi) const;
        // Window pixels [lo, hi) whose taps all lie in source pixels [a, b).
        void within(int a, int b, int& lo, int& hi) const;
        // The first window pixel whose taps start at source pixel a or
        // later; the first whose taps end after source pixel a.
        int first_starting_at(int a) const;
        int first_ending_after(int a) const;
    };
    Axis x_, y_;
    PixelRect target_;
};

}  // namespace lesson::platform_detail

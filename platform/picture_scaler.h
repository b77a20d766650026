// Reduces the drawing surface to the window's picture: the surface holds
// `samples` x `samples` pixels for every window pixel, drawn without
// smoothing, and each window pixel is their average, so an edge pixel shows
// how much of it the drawing covers (in quarters with 2 x 2 samples). Only
// the window pixels over a changed part of the surface need to be computed
// again, so a blinking cursor costs a few hundred pixels, not the whole window.
#pragma once

namespace lesson::platform_detail {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
};

class PictureScaler {
public:
    // The picture lies at `target` in the window; the surface is `samples`
    // times its size across and down.
    void layout(int samples, PixelRect target);
    // Where the picture lies in the window.
    PixelRect target() const { return target_; }
    int samples() const { return samples_; }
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
    int samples_ = 1;
    PixelRect target_;
};

}  // namespace lesson::platform_detail

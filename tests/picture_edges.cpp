// picture_edges: do a slanted line's edges show in the window as blended
// pixels? Reads the window's picture (a binary PPM, as lesson-window
// --picture writes it) and walks the middle of a line given in window
// pixels; across the line at each step it looks for pixels between the
// line's colour and the page's (each channel part of the way from one to the
// other by the same share). A window that draws with one sample a pixel
// shows only the two colours, so no step finds one.
//
//   picture_edges PICTURE X0 Y0 X1 Y1 LINE_COLOUR PAGE_COLOUR
//
// The colours are palette numbers. Prints what it found; exit status 0 when
// at least nine steps in ten found a blended pixel, 1 otherwise, 2 on bad input.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/palette.h"

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    unsigned at(int x, int y) const {
        const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        return (unsigned{p[0]} << 16) | (unsigned{p[1]} << 8) | p[2];
    }
};

bool read_ppm(const char* path, Picture& picture) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int most = 0;
    if (!(in >> magic >> picture.width >> picture.height >> most) || magic != "P6" || most != 255) return false;
    in.get();
    picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(picture.rgb.data()), static_cast<std::streamsize>(picture.rgb.size())));
}

int channel(unsigned c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

// Part of the way from `page` to `line`, the same share in every channel
// (within rounding), and neither of them.
bool blended(unsigned c, unsigned line, unsigned page) {
    if (c == line || c == page) return false;
    int widest = 0;
    for (int shift : {0, 8, 16})
        if (std::abs(channel(line, shift) - channel(page, shift)) >
            std::abs(channel(line, widest) - channel(page, widest)))
            widest = shift;
    const double span = channel(line, widest) - channel(page, widest);
    const double share = (channel(c, widest) - channel(page, widest)) / span;
    if (!(share > 0 && share < 1)) return false;
    for (int shift : {0, 8, 16})
        if (std::fabs(channel(page, shift) + share * (channel(line, shift) - channel(page, shift)) - channel(c, shift)) > 2.5)
            return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 8) {
        std::fprintf(stderr, "usage: picture_edges PICTURE X0 Y0 X1 Y1 LINE_COLOUR PAGE_COLOUR\n");
        return 2;
    }
    Picture picture;
    if (!read_ppm(argv[1], picture)) {
        std::fprintf(stderr, "picture_edges: cannot read %s as a binary PPM\n", argv[1]);
        return 2;
    }
    const double x0 = std::atof(argv[2]), y0 = std::atof(argv[3]), x1 = std::atof(argv[4]), y1 = std::atof(argv[5]);
    const int line_index = std::atoi(argv[6]), page_index = std::atoi(argv[7]);
    if (line_index < 0 || line_index > 15 || page_index < 0 || page_index > 15) return 2;
    const unsigned line = lesson::palette_rgb[line_index], page = lesson::palette_rgb[page_index];
    // Across the line: down its columns when it runs more across than down,
    // else along its rows.
    const bool across_columns = std::fabs(x1 - x0) >= std::fabs(y1 - y0);
    const double length = std::max(std::fabs(x1 - x0), std::fabs(y1 - y0));
    int steps = 0, with_blend = 0, with_ink = 0;
    for (double t = 0.2; t <= 0.8; t += 1 / length) {
        const int cx = static_cast<int>(std::lround(x0 + t * (x1 - x0)));
        const int cy = static_cast<int>(std::lround(y0 + t * (y1 - y0)));
        bool blend = false, ink = false, other = false;
        for (int d = -8; d <= 8; ++d) {
            const int x = across_columns ? cx : cx + d, y = across_columns ? cy + d : cy;
            if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
            const unsigned c = picture.at(x, y);
            if (blended(c, line, page))
                blend = true;
            else if (c == line)
                ink = true;
            else if (c != page)
                other = true;  // something else drawn here: this step says nothing
        }
        if (other) continue;
        ++steps;
        if (blend) ++with_blend;
        if (blend || ink) ++with_ink;
    }
    std::printf("%d steps along the line: %d show its ink, %d a blended edge pixel\n", steps, with_ink, with_blend);
    return steps >= 20 && with_ink == steps && with_blend * 10 >= steps * 9 ? 0 : 1;
}

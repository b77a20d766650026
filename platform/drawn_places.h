// The tracking of drawn places: which device pixels of the surface the
// drawing calls touched since the window last showed them, which boxes were
// set to one colour, and where anything was drawn since the page was last
// cleared. The window sends only those places; a new page erases only them.
// Only platform/*.cpp include this header.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "backend.h"

namespace lesson::platform_detail {

inline bool inside(const ChangedArea& a, const ChangedArea& outer) {
    return a.x0 >= outer.x0 && a.y0 >= outer.y0 && a.x1 <= outer.x1 && a.y1 <= outer.y1;
}

// Rectangles of device pixels. Rectangles that overlap, or whose join costs
// little more than both, become one; past `most` the new one joins the
// rectangle it grows least.
class AreaList {
public:
    explicit AreaList(std::size_t most) : most_(most) {}

    void add(ChangedArea area) {
        // Inside the rectangle added last (the dots of a dotted arc, one
        // after another): joining would only move that rectangle to the end,
        // where it is.
        if (!areas.empty() && inside(area, areas.back())) return;
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t i = 0; i < areas.size(); ++i) {
                ChangedArea both = joined(areas[i], area);
                if (area_of(both) <= area_of(areas[i]) + area_of(area) + join_allowance) {
                    area = both;
                    areas.erase(areas.begin() + static_cast<long>(i));
                    grew = true;  // the larger rectangle may now reach others
                    break;
                }
            }
            if (!grew && areas.size() >= most_) {
                std::size_t best = 0;
                long least = -1;
                for (std::size_t i = 0; i < areas.size(); ++i) {
                    long growth = area_of(joined(areas[i], area)) - area_of(areas[i]);
                    if (least < 0 || growth < least) {
                        least = growth;
                        best = i;
                    }
                }
                area = joined(areas[best], area);
                areas.erase(areas.begin() + static_cast<long>(best));
                grew = true;
            }
        }
        areas.push_back(area);
    }

    // Forgets the rectangles that lie inside `outer`.
    void remove_inside(const ChangedArea& outer) {
        std::erase_if(areas, [&](const ChangedArea& a) { return inside(a, outer); });
    }

    std::vector<ChangedArea> areas;

private:
    static constexpr long join_allowance = 64 * 64;  // device pixels a join may add for free
    static long area_of(const ChangedArea& a) { return static_cast<long>(a.x1 - a.x0) * (a.y1 - a.y0); }
    static ChangedArea joined(const ChangedArea& a, const ChangedArea& b) {
        return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
    }
    std::size_t most_;
};

inline ChangedArea intersection(const ChangedArea& a, const ChangedArea& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The parts of the surface drawn since the window last showed them. Each
// drawing call adds the rectangle it touched, so that a step which writes in
// one corner and erases in another makes the window filter and send those
// two places, not everything between them.
extern AreaList changed;
// Whether a window shows the surface, and so asks what changed: a run that
// shows it nowhere (the headless runner) keeps neither the changed places
// nor the flat boxes, only what is drawn.
extern bool showing_changes;
// Boxes set to one colour since the window last showed the surface, in order.
extern std::vector<FlatArea> flats;
// Outside the drawn tiles the surface is `base_pixel`, the colour it was
// last cleared to: a new page need only erase what the last one drew.
extern std::uint32_t base_pixel;

// Where anything was drawn since the page was last cleared, in square tiles
// of the surface: a tile nothing was drawn on holds `base_pixel` alone. The
// tiles keep to what each drawing call touched (a slanting line marks a band
// along it, the texts beside a figure their own tiles), so that a box erased
// in the page's colour sets the drawn tiles inside it alone.
class DrawnTiles {
public:
    static constexpr int size = 16;  // device pixels a side

    // A surface `width` by `height` device pixels, nothing drawn on it.
    void reset(int width, int height) {
        columns_ = (width + size - 1) / size, rows_ = (height + size - 1) / size;
        width_ = width, height_ = height;
        words_ = (columns_ + 63) / 64;
        bits_.assign(static_cast<std::size_t>(words_) * static_cast<std::size_t>(rows_), 0);
    }
    // Something was drawn in the device pixels `a` (inside the surface).
    void add(const ChangedArea& a) {
        if (a.empty()) return;
        set_columns(a.x0 / size, (a.x1 - 1) / size, a.y0 / size, (a.y1 - 1) / size, true);
    }
    // The parts of `area` (inside the surface) on drawn tiles, a band of
    // tiles at a time, drawn tiles side by side taken together.
    template <class Part>
    void each_part(const ChangedArea& area, Part&& part) const {
        if (area.empty()) return;
        const int c0 = area.x0 / size, c1 = (area.x1 - 1) / size, r1 = (area.y1 - 1) / size;
        for (int r = area.y0 / size; r <= r1; ++r) {
            const int y0 = std::max(area.y0, r * size), y1 = std::min(area.y1, (r + 1) * size);
            const std::uint64_t* row = bits_.data() + static_cast<std::size_t>(r) * words_;
            // The drawn columns from c0 to c1, a run at a time.
            for (int c = c0; c <= c1;) {
                const int first = next_column(row, c, c1, true);
                if (first > c1) break;
                c = next_column(row, first, c1, false);
                part(ChangedArea{std::max(area.x0, first * size), y0, std::min(area.x1, c * size), y1});
            }
        }
    }
    // The tiles wholly inside `area` hold the page's colour again.
    void remove_inside(const ChangedArea& area) {
        if (area.empty()) return;
        // The first and last tiles each way that lie inside, their edges
        // at the surface's edge where they meet it.
        const int c0 = (area.x0 + size - 1) / size, r0 = (area.y0 + size - 1) / size;
        const int c1 = (area.x1 >= width_ ? columns_ : area.x1 / size) - 1;
        const int r1 = (area.y1 >= height_ ? rows_ : area.y1 / size) - 1;
        set_columns(c0, c1, r0, r1, false);
    }

private:
    // Columns c0 to c1 of rows r0 to r1 drawn on, or not.
    void set_columns(int c0, int c1, int r0, int r1, bool drawn) {
        if (c0 > c1) return;
        for (int w = c0 / 64; w <= c1 / 64; ++w) {
            const int from = w == c0 / 64 ? c0 % 64 : 0, to = w == c1 / 64 ? c1 % 64 : 63;
            const std::uint64_t mask = (~std::uint64_t{0} >> (63 - to)) & (~std::uint64_t{0} << from);
            for (int r = r0; r <= r1; ++r) {
                std::uint64_t& word = bits_[static_cast<std::size_t>(r) * words_ + static_cast<std::size_t>(w)];
                word = drawn ? word | mask : word & ~mask;
            }
        }
    }
    // The first column from c to `last` that is drawn on (or not), last + 1
    // where none is.
    static int next_column(const std::uint64_t* row, int c, int last, bool drawn) {
        while (c <= last) {
            std::uint64_t word = drawn ? row[c / 64] : ~row[c / 64];
            word &= ~std::uint64_t{0} << (c % 64);
            if (word) return std::min(last + 1, (c / 64) * 64 + std::countr_zero(word));
            c = (c / 64 + 1) * 64;
        }
        return last + 1;
    }
    int columns_ = 0, rows_ = 0, width_ = 0, height_ = 0, words_ = 0;
    std::vector<std::uint64_t> bits_;  // a row of tiles in `words_` words, a bit a tile
};
extern DrawnTiles drawn_tiles;

// Marks the logical rectangle (x0, y0) to (x1, y1), with a device pixel to
// spare all round, as changed and drawn.
void mark_changed(double x0, double y0, double x1, double y1);

}  // namespace lesson::platform_detail

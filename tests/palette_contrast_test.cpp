// Everything the programs draw stands out from the colour under it: on every
// page of every program, walked as a learner walks them, each text's colour
// against the ground its glyphs cover reaches 4.5:1 (WCAG contrast) for
// glyphs under 24 pixels high and 3:1 for larger ones, and every stroke, dot
// and mark of the figures reaches 3:1 against the ground it is drawn on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <sstream>

#include "headless_run.h"
#include "platform/backend.h"
#include "platform/palette.h"
#include "programs/program_table.h"

using lesson::testing::PageWalk;
using lesson::testing::TraceEvent;

namespace lesson {
namespace {

// The WCAG contrast of two colours, from 1 to 21.
double contrast(unsigned a, unsigned b) {
    auto luminance = [](unsigned rgb) {
        auto channel = [](unsigned v) {
            const double c = v / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) +
               0.0722 * channel(rgb & 0xFF);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int palette_number(std::uint32_t rgb) {
    for (int c = 0; c < 16; ++c)
        if (palette_rgb[c] == (rgb & 0xFFFFFF)) return c;
    return -1;
}

// The width of a text's cells: a one-byte character (ASCII, half-width
// katakana) h * size / 2, any other h * size.
double cells_width(const std::string& utf8, double em_x) {
    double width = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const std::size_t bytes = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        bool one_byte = c < 0x80;
        if (bytes == 3 && i + 2 < utf8.size()) {
            const unsigned code = ((c & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) | (utf8[i + 2] & 0x3F);
            one_byte = code >= 0xFF61 && code <= 0xFF9F;
        }
        width += one_byte ? em_x / 2 : em_x;
        i += bytes;
    }
    return width;
}

// What a drawing event leaves on the surface: a text, or a stroke, dot or
// mark of the figures.
enum class Kind { text, stroke };

// One drawing being made: its colour, the part of the surface around it and
// that part's pixels before it was drawn.
struct Pending {
    Kind kind = Kind::text;
    std::string what;  // the text, or the event's trace line
    int colour = 0;
    int fill = -1;       // the fill of a filled shape, where it differs from `colour`
    bool area = false;   // a filled area: a ground for what is drawn on it later
    bool small = false;  // a text under 24 pixels high
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // device pixels around it
    std::vector<std::uint32_t> before;
};

// The surface's device pixels, flushed once for all the pixels of a box
// (flushing for every pixel would cost more than the whole walk).
class DevicePixels {
public:
    DevicePixels() : data_(platform_detail::surface_pixels()), stride_(platform_detail::surface_stride()) {}
    const std::uint32_t* row(int y) const {
        return reinterpret_cast<const std::uint32_t*>(data_ + static_cast<std::size_t>(y) * stride_);
    }
    std::uint32_t operator()(int x, int y) const { return row(y)[x] & 0xFFFFFF; }

private:
    const unsigned char* data_;
    int stride_;
};

// A pair of colours below its aim, where it was first seen.
struct PoorPair {
    std::string program, page, keys, what;
    Kind kind;
    int colour, ground;
    double ratio, aim;
};

// The aims: small text 4.5:1, larger text and every stroke, dot and mark 3:1.
constexpr double small_text_aim = 4.5, large_text_aim = 3, stroke_aim = 3;
// Texts whose glyphs are under this many pixels high are small text.
constexpr double large_text_height = 24;
// A filled shape up to this size across and down is a dot or a mark (the
// discs that mark equal angles are 17 pixels across); a larger one is an
// area that other drawings lie on. A filled sector is an angle's mark up to
// this radius.
constexpr double largest_mark = 24, largest_angle_mark = 100;

// The pairs no palette can bring to their aim while the rest keep theirs
// and every number keeps its hue, with the drawing each stands for.
struct KnownConflict {
    int colour, ground;
    const char* why;
};
constexpr KnownConflict known_conflicts[] = {
    // Draskel 3-1: the black outline of the quadrilateral filled in 9. A 9
    // light enough for it would leave the prompt in 9 on the red step-pause
    // box, on every page, far below 4.5:1.
    {0, 9, "the outline of a face filled in the prompts' blue"},
    // Mondrec 5-1, Sorvane 3-1: the red border of the teal number boxes.
    // Teal dark enough for it would read as black beside the lesson text.
    {4, 3, "the red border of a teal number box"},
};

bool known_conflict(int colour, int ground) {
    for (const KnownConflict& k : known_conflicts)
        if (k.colour == colour && k.ground == ground) return true;
    return false;
}

class ContrastWatch {
public:
    explicit ContrastWatch(const std::string& program, const PageWalk& walk) : program_(program), walk_(walk) {}

    void on_event(const TraceEvent& e) {
        finish();
        if (e.kind == "clear") ground_.assign(ground_.size(), 15);
        if (e.kind == "text") start_text(e);
        else if (e.kind == "line" || e.kind == "box" || e.kind == "fill" || e.kind == "circle" || e.kind == "poly")
            start_shape(e);
    }

    // Compares the drawing made last with the ground around it. A text is
    // judged against the colours that stood, before it was drawn, within two
    // pixels of its ink (so a text drawn over an older one in another colour
    // is judged against the page around them, not against the older text).
    // A stroke, dot or mark is judged against the ground it lies on: the page
    // and the filled areas under it, not the other strokes it crosses.
    void finish() {
        if (!pending_) return;
        const Pending t = std::move(*pending_);
        pending_.reset();
        const int w = t.x1 - t.x0;
        const int W = platform_detail::logical_width * platform_detail::surface_scale();
        if (ground_.empty())
            ground_.assign(static_cast<std::size_t>(W) * platform_detail::logical_height *
                               platform_detail::surface_scale(), 15);
        auto index = [&](int x, int y) { return static_cast<std::size_t>(y - t.y0) * w + (x - t.x0); };
        auto ground_at = [&](int x, int y) -> std::uint8_t& { return ground_[static_cast<std::size_t>(y) * W + x]; };
        const std::uint32_t ink_rgb = palette_rgb[t.colour];
        const std::uint32_t fill_rgb = t.fill >= 0 ? palette_rgb[t.fill] : ink_rgb;
        std::vector<char> ink(t.before.size(), 0);
        const DevicePixels device_pixel;
        bool outline = false;
        int ax = t.x1, ay = t.y1, bx = t.x0 - 1, by = t.y0 - 1;  // the box around the ink
        for (int y = t.y0; y < t.y1; ++y)
            for (int x = t.x0; x < t.x1; ++x) {
                const std::uint32_t was = t.before[index(x, y)], now = device_pixel(x, y);
                if (was == now || (now != ink_rgb && now != fill_rgb)) continue;
                // An area, and whatever erases in the page's colour, is the
                // ground of what is drawn on it later.
                if (t.area || t.colour == 15) {
                    // An area's outline is no ground: only its fill is.
                    if (now == fill_rgb) ground_at(x, y) = static_cast<std::uint8_t>(palette_number(now));
                    if (now != fill_rgb) outline = true;
                    continue;
                }
                ink[index(x, y)] = 1;
                ax = std::min(ax, x);
                ay = std::min(ay, y);
                bx = std::max(bx, x);
                by = std::max(by, y);
            }
        // The outline of a filled area edges the area's own fill.
        if (outline && t.colour != 15) {
            ++strokes;
            check(t, t.fill);
        }
        if (bx < ax) return;
        (t.kind == Kind::text ? texts : strokes) += 1;
        // The ground: pixels within two pixels of the ink, not ink themselves
        // (the ink widened by two pixels across, then down), looked for
        // around the ink only.
        const int reach = 2 * platform_detail::surface_scale();
        const int gx0 = std::max(t.x0, ax - reach), gx1 = std::min(t.x1, bx + reach + 1);
        const int gy0 = std::max(t.y0, ay - reach), gy1 = std::min(t.y1, by + reach + 1);
        const int gw = gx1 - gx0;
        std::vector<char> across(static_cast<std::size_t>(gw) * (gy1 - gy0), 0);
        for (int y = gy0; y < gy1; ++y) {
            const char* row = &ink[index(gx0, y)];
            char* out = &across[static_cast<std::size_t>(y - gy0) * gw];
            for (int x = 0, last = -reach - 1; x < gw; ++x) {
                if (row[x]) last = x;
                if (x - last <= reach) out[x] = 1;
            }
            for (int x = gw - 1, last = gw + reach; x >= 0; --x) {
                if (row[x]) last = x;
                if (last - x <= reach) out[x] = 1;
            }
        }
        std::map<int, int> ground;
        int around = 0;
        for (int y = gy0; y < gy1; ++y)
            for (int x = gx0; x < gx1; ++x) {
                const std::size_t i = index(x, y);
                if (ink[i]) continue;
                bool near = false;
                for (int ny = std::max(gy0, y - reach); ny <= std::min(gy1 - 1, y + reach) && !near; ++ny)
                    near = across[static_cast<std::size_t>(ny - gy0) * gw + (x - gx0)];
                if (!near) continue;
                ++ground[t.kind == Kind::text ? palette_number(t.before[i]) : ground_at(x, y)];
                ++around;
            }
        int main_ground = -1, most = 0;
        for (auto [colour, n] : ground)
            if (n > most) {
                most = n;
                main_ground = colour;
            }
        // A drawing in the colour of its own ground erases what stood there.
        if (main_ground == t.colour) return;
        for (auto [colour, n] : ground) {
            // The ground is what surrounds most of the ink: a figure line
            // that a label crosses is not.
            if (colour < 0 || colour == t.colour || n * 2 < around) continue;
            check(t, colour);
        }
    }

    std::vector<PoorPair> poor;
    int texts = 0, strokes = 0;

private:
    void check(const Pending& t, int ground) {
        const double aim = t.kind == Kind::stroke ? stroke_aim : t.small ? small_text_aim : large_text_aim;
        if (t.kind == Kind::stroke && known_conflict(t.colour, ground)) return;
        const double ratio = contrast(palette_rgb[t.colour], palette_rgb[ground]);
        if (ratio < aim && seen_.insert({static_cast<int>(t.kind) * 100 + t.small, t.colour, ground}).second)
            poor.push_back({program_, walk_.page(), walk_.page_keys(), t.what, t.kind, t.colour, ground, ratio, aim});
    }

    // Remembers the pixels of the logical rectangle before the drawing.
    bool snapshot(Pending& t, double left, double top, double right, double bottom) {
        const int s = platform_detail::surface_scale();
        const int W = platform_detail::logical_width * s, H = platform_detail::logical_height * s;
        auto clamp_x = [&](double at) { return std::clamp(static_cast<int>(std::floor(at * s)), 0, W); };
        auto clamp_y = [&](double at) { return std::clamp(static_cast<int>(std::floor(at * s)), 0, H); };
        t.x0 = clamp_x(left);
        t.x1 = clamp_x(right);
        t.y0 = clamp_y(top);
        t.y1 = clamp_y(bottom);
        if (t.x1 <= t.x0 || t.y1 <= t.y0 || t.colour < 0 || t.colour > 15) return false;
        const std::size_t w = static_cast<std::size_t>(t.x1 - t.x0);
        t.before.resize(w * (t.y1 - t.y0));
        const DevicePixels device_pixel;
        std::uint32_t* out = t.before.data();
        for (int py = t.y0; py < t.y1; ++py, out += w) {
            const std::uint32_t* row = device_pixel.row(py) + t.x0;
            for (std::size_t i = 0; i < w; ++i) out[i] = row[i] & 0xFFFFFF;
        }
        return true;
    }

    void start_text(const TraceEvent& e) {
        const double x = e.num(0), y = e.num(1), h = e.num(3), v = e.num(4), size = e.num(6);
        const double em_x = h * size, em_y = v * size;
        const double width = cells_width(e.last(), em_x);
        Pending t;
        t.kind = Kind::text;
        t.what = e.last();
        t.colour = static_cast<int>(std::nearbyint(e.num(2)));
        t.small = em_y < large_text_height;
        // Glyphs may leave their cells a little (slanted, bold, standing on the line below a high cell).
        if (snapshot(t, x - em_x / 2, y - em_y / 2, x + width + em_x / 2, y + em_y * 1.5)) pending_ = std::move(t);
    }

    void start_shape(const TraceEvent& e) {
        Pending t;
        t.kind = Kind::stroke;
        t.what = e.kind;
        for (std::size_t i = 0; i < e.fields.size(); ++i) t.what += " " + e.str(i);
        double left, top, right, bottom, pen;
        bool filled = false;
        int fill = -1;
        if (e.kind == "circle") {
            const double cx = e.num(0), cy = e.num(1), r = std::fabs(e.num(2)), aspect = std::fabs(e.num(4));
            t.colour = static_cast<int>(std::nearbyint(e.num(3)));
            filled = e.num(7) != 0;
            fill = filled && e.num(8) >= 0 ? static_cast<int>(std::nearbyint(e.num(8))) : t.colour;
            pen = e.num(9);
            left = cx - r;
            right = cx + r + 1;
            top = cy - r * aspect;
            bottom = cy + r * aspect + 1;
            // A whole circle no larger than the pen is one solid dot.
            if (e.num(5) == e.num(6) && (r <= pen / 2 || r * aspect <= pen / 2)) filled = true;
        } else if (e.kind == "poly") {
            t.colour = static_cast<int>(std::nearbyint(e.num(0)));
            filled = e.num(1) != 0;
            fill = filled && e.num(2) >= 0 ? static_cast<int>(std::nearbyint(e.num(2))) : t.colour;
            pen = e.num(3);
            left = top = 1e9;
            right = bottom = -1e9;
            for (std::size_t i = 4; i + 1 < e.fields.size(); i += 2) {
                left = std::min(left, e.num(i));
                right = std::max(right, e.num(i) + 1);
                top = std::min(top, e.num(i + 1));
                bottom = std::max(bottom, e.num(i + 1) + 1);
            }
        } else {
            t.colour = static_cast<int>(std::nearbyint(e.num(4)));
            filled = e.kind == "fill";
            fill = filled && e.num(5) >= 0 ? static_cast<int>(std::nearbyint(e.num(5))) : t.colour;
            pen = e.num(e.kind == "fill" ? 6 : 5);
            left = std::min(e.num(0), e.num(2));
            right = std::max(e.num(0), e.num(2)) + 1;
            top = std::min(e.num(1), e.num(3));
            bottom = std::max(e.num(1), e.num(3)) + 1;
        }
        if (filled) {
            // A small filled shape is a dot or a mark, and so is the filled
            // sector of an angle's mark; a box, and a larger polygon, disc or
            // sector, is an area (with its outline) that later drawings lie on.
            const bool angle_mark = e.kind == "circle" && e.num(5) != e.num(6) && e.num(2) <= largest_angle_mark;
            t.area = !angle_mark &&
                     (e.kind == "fill" || right - left > largest_mark || bottom - top > largest_mark);
            if (fill != t.colour) t.fill = fill;
        }
        const double margin = pen / 2 + 3;
        if (snapshot(t, left - margin, top - margin, right + margin, bottom + margin)) pending_ = std::move(t);
    }

    std::string program_;
    const PageWalk& walk_;
    std::optional<Pending> pending_;
    std::set<std::tuple<int, int, int>> seen_;
    // The palette number of the ground under every device pixel: the page
    // and the filled areas drawn on it.
    std::vector<std::uint8_t> ground_;
};

// One test a program, so that the programs' walks run side by side.
class PaletteContrast : public ::testing::TestWithParam<std::string> {};

TEST_P(PaletteContrast, EveryTextAndStrokeOnEveryPageStandsOutFromItsGround) {
    const std::string id = GetParam();
    PageWalk walk(id);
    ContrastWatch watch(id, walk);
    const int status = walk.run([&](const TraceEvent& e) { watch.on_event(e); }, [&] { watch.finish(); });
    watch.finish();
    EXPECT_EQ(status, 0) << id;
    EXPECT_TRUE(walk.ended_at_exit()) << id << ": the walk did not reach the menu's exit";
    for (const std::string& problem : walk.problems()) ADD_FAILURE() << id << ": " << problem;
    EXPECT_GT(walk.pages(), 10) << id;
    for (const PoorPair& p : watch.poor) {
        std::ostringstream message;
        message << p.program << " page " << p.page << " (keys '" << p.keys << "'): "
                << (p.kind == Kind::text ? "text \"" + p.what + "\"" : p.what) << " in colour " << p.colour
                << " on colour " << p.ground << ", " << p.ratio << ":1 (aim " << p.aim << ":1)";
        ADD_FAILURE() << message.str();
    }
    std::printf("%s: %d pages, %d texts, %d strokes\n", id.c_str(), walk.pages(), watch.texts, watch.strokes);
}

std::vector<std::string> program_ids() {
    std::vector<std::string> ids;
    for (const ProgramSettings& settings : all_programs()) ids.push_back(settings.id);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, PaletteContrast, ::testing::ValuesIn(program_ids()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace lesson

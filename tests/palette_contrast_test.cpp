// Every text the programs draw stands out from the colour under it: on every
// page of every program, walked as a learner walks them, each text's colour
// against the ground its glyphs cover reaches 3:1 (WCAG contrast).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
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

// One text being drawn: its colour, the part of the surface around its cells
// and that part's pixels before the text was drawn.
struct PendingText {
    std::string text;
    int colour = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // device pixels around the cells
    std::vector<std::uint32_t> before;
};

std::uint32_t device_pixel(int x, int y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(platform_detail::surface_pixels() +
                                                             y * platform_detail::surface_stride());
    return row[x] & 0xFFFFFF;
}

// A pair of text colour and ground colour below 3:1, where it was first seen.
struct PoorPair {
    std::string program, page, keys, text;
    int text_colour, ground;
    double ratio;
};

class ContrastWatch {
public:
    explicit ContrastWatch(const std::string& program, const PageWalk& walk) : program_(program), walk_(walk) {}

    void on_event(const TraceEvent& e) {
        finish();
        if (e.kind == "text") start(e);
    }

    // Compares the text drawn last with the ground around its strokes: the
    // colours that stood, before it was drawn, within two pixels of its ink
    // (so a text drawn over an older one in another colour is judged against
    // the page around them, not against the older text).
    void finish() {
        if (!pending_) return;
        const PendingText t = std::move(*pending_);
        pending_.reset();
        ++texts;
        const int w = t.x1 - t.x0;
        auto index = [&](int x, int y) { return static_cast<std::size_t>(y - t.y0) * w + (x - t.x0); };
        const std::uint32_t ink_rgb = palette_rgb[t.colour];
        std::vector<char> ink(t.before.size(), 0);
        int ax = t.x1, ay = t.y1, bx = t.x0 - 1, by = t.y0 - 1;
        for (int y = t.y0; y < t.y1; ++y)
            for (int x = t.x0; x < t.x1; ++x) {
                const std::uint32_t was = t.before[index(x, y)], now = device_pixel(x, y);
                if (now != ink_rgb || was == now) continue;
                ink[index(x, y)] = 1;
                ax = std::min(ax, x);
                ay = std::min(ay, y);
                bx = std::max(bx, x);
                by = std::max(by, y);
            }
        if (bx < ax) return;
        // The ground: pixels within two pixels of the ink, not ink themselves.
        const int reach = 2 * platform_detail::surface_scale();
        std::map<int, int> ground;
        int around = 0;
        for (int y = std::max(t.y0, ay - reach); y <= std::min(t.y1 - 1, by + reach); ++y)
            for (int x = std::max(t.x0, ax - reach); x <= std::min(t.x1 - 1, bx + reach); ++x) {
                if (ink[index(x, y)]) continue;
                bool near = false;
                for (int ny = std::max(t.y0, y - reach); ny <= std::min(t.y1 - 1, y + reach) && !near; ++ny)
                    for (int nx = std::max(t.x0, x - reach); nx <= std::min(t.x1 - 1, x + reach) && !near; ++nx)
                        near = ink[index(nx, ny)];
                if (!near) continue;
                ++ground[palette_number(t.before[index(x, y)])];
                ++around;
            }
        int main_ground = -1, most = 0;
        for (auto [colour, n] : ground)
            if (n > most) {
                most = n;
                main_ground = colour;
            }
        // A text in the colour of its own ground erases what stood there.
        if (main_ground == t.colour) return;
        for (auto [colour, n] : ground) {
            // The ground is what surrounds most of the strokes: a figure line
            // that a label crosses is not.
            if (colour < 0 || colour == t.colour || n * 2 < around) continue;
            const double ratio = contrast(palette_rgb[t.colour], palette_rgb[colour]);
            if (ratio < 3 && seen_.insert({t.colour, colour}).second)
                poor.push_back({program_, walk_.page(), walk_.page_keys(), t.text, t.colour, colour, ratio});
        }
    }

    std::vector<PoorPair> poor;
    int texts = 0;

private:
    void start(const TraceEvent& e) {
        const double x = e.num(0), y = e.num(1), h = e.num(3), v = e.num(4), size = e.num(6);
        const double em_x = h * size, em_y = v * size;
        const double width = cells_width(e.last(), em_x);
        const int s = platform_detail::surface_scale();
        const int W = platform_detail::logical_width * s, H = platform_detail::logical_height * s;
        auto clamp_x = [&](double at) { return std::clamp(static_cast<int>(std::floor(at * s)), 0, W); };
        auto clamp_y = [&](double at) { return std::clamp(static_cast<int>(std::floor(at * s)), 0, H); };
        PendingText t;
        t.text = e.last();
        t.colour = static_cast<int>(std::nearbyint(e.num(2)));
        // Glyphs may leave their cells a little (slanted, bold, standing on the line below a high cell).
        t.x0 = clamp_x(x - em_x / 2);
        t.x1 = clamp_x(x + width + em_x / 2);
        t.y0 = clamp_y(y - em_y / 2);
        t.y1 = clamp_y(y + em_y * 1.5);
        if (t.x1 <= t.x0 || t.y1 <= t.y0 || t.colour < 0 || t.colour > 15) return;
        t.before.reserve(static_cast<std::size_t>(t.x1 - t.x0) * (t.y1 - t.y0));
        for (int py = t.y0; py < t.y1; ++py)
            for (int px = t.x0; px < t.x1; ++px) t.before.push_back(device_pixel(px, py));
        pending_ = std::move(t);
    }

    std::string program_;
    const PageWalk& walk_;
    std::optional<PendingText> pending_;
    std::set<std::pair<int, int>> seen_;
};

TEST(PaletteContrast, EveryTextOnEveryPageStandsOutFromItsGround) {
    for (const ProgramSettings& settings : all_programs()) {
        PageWalk walk(settings.id);
        ContrastWatch watch(settings.id, walk);
        const int status = walk.run([&](const TraceEvent& e) { watch.on_event(e); }, [&] { watch.finish(); });
        watch.finish();
        EXPECT_EQ(status, 0) << settings.id;
        EXPECT_TRUE(walk.ended_at_exit()) << settings.id << ": the walk did not reach the menu's exit";
        for (const std::string& problem : walk.problems()) ADD_FAILURE() << settings.id << ": " << problem;
        EXPECT_GT(walk.pages(), 10) << settings.id;
        for (const PoorPair& p : watch.poor) {
            std::ostringstream message;
            message << p.program << " page " << p.page << " (keys '" << p.keys << "'): \"" << p.text
                    << "\" in colour " << p.text_colour << " on colour " << p.ground << ", " << p.ratio
                    << ":1";
            ADD_FAILURE() << message.str();
        }
        std::printf("%s: %d pages, %d texts\n", settings.id, walk.pages(), watch.texts);
    }
}

}  // namespace
}  // namespace lesson

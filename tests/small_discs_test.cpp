// The dots of dotted arcs, set straight into the surface, are the pixels
// Cairo would have filled: disc by disc against Cairo itself, and on every
// step of every page of every program against the same walk with every dot
// filled through Cairo. The glyphs set from their pixels as Cairo painted
// them once, against the walk with every glyph drawn through Cairo; a box
// erased by tiles, against the walk with every pixel of each box set.
#include <gtest/gtest.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "headless_run.h"
#include "platform/backend.h"
#include "platform/small_discs.h"
#include "programs/program_table.h"

using lesson::testing::PageWalk;
using lesson::testing::TraceEvent;

namespace lesson {
namespace {

struct DiscCase {
    double scale;   // device pixels per logical pixel
    double radius;  // logical pixels: the pen's half width and the dot's 0.5
};

// Random centres, each disc drawn the way the runtime asks Cairo for it (a
// move to its rightmost point, then the arc on a translated and scaled unit
// circle), then compared pixel for pixel with the pixels the shortcut finds.
// Half the centres lie on a grid of 512ths of a pixel, where the curves'
// points round to 256ths exactly half-way. Every disc of these sizes is
// decided here, none left to Cairo.
TEST(SmallDiscs, SetExactlyThePixelsCairoFills) {
    const DiscCase cases[] = {{1, 1}, {1, 1.5}, {1, 2}, {1, 3}, {1.2, 1}, {1.2, 1.5}, {1.2, 3}, {1.2, 4},
                              {2, 1}, {2, 1.5}, {2, 2.5}, {1, 0.75}, {1.25, 3}, {3, 1}};
    const int size = 32;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size, size);
    std::vector<platform_detail::PixelRun> runs;
    std::mt19937 random(11);
    std::uniform_real_distribution<double> offset(0, 3);
    for (const DiscCase& c : cases) {
        cairo_t* cr = cairo_create(surface);
        cairo_scale(cr, c.scale, c.scale);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        const int discs = 4000;
        int decided = 0, wrong = 0;
        for (int i = 0; i < discs; ++i) {
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_paint(cr);
            cairo_set_source_rgb(cr, 0, 0, 0);
            // A float position, as the lessons compute them, and the half
            // pixel the runtime adds.
            double dx = offset(random), dy = offset(random);
            if (i % 2 == 1) {
                dx = std::floor(dx * 512) / 512;
                dy = std::floor(dy * 512) / 512;
            }
            const double x = static_cast<float>(8 / c.scale + dx) + 0.5;
            const double y = static_cast<float>(8 / c.scale + dy) + 0.5;
            cairo_new_path(cr);
            cairo_move_to(cr, x + c.radius, y);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, c.radius, c.radius);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_surface_flush(surface);
            const bool here = platform_detail::small_disc_pixels(x * c.scale, y * c.scale, c.radius * c.scale,
                                                                 (x + c.radius) * c.scale, y * c.scale, runs);
            if (here) {
                ++decided;
                std::vector<std::uint8_t> mine(size * size, 0);
                for (const platform_detail::PixelRun& run : runs)
                    for (int px = run.x0; px < run.x1; ++px) mine[run.y * size + px] = 1;
                const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
                const int stride = cairo_image_surface_get_stride(surface) / 4;
                int differ = 0;
                for (int py = 0; py < size; ++py)
                    for (int px = 0; px < size; ++px)
                        differ += ((data[py * stride + px] & 0xFFFFFF) == 0) != (mine[py * size + px] == 1);
                if (differ > 0 && ++wrong <= 3)
                    ADD_FAILURE() << "scale " << c.scale << ", radius " << c.radius << ": disc at (" << x << ", "
                                  << y << ") differs from Cairo's in " << differ << " pixels";
            }
            cairo_surface_mark_dirty(surface);
        }
        EXPECT_EQ(wrong, 0) << "scale " << c.scale << ", radius " << c.radius;
        EXPECT_EQ(decided, discs) << "scale " << c.scale << ", radius " << c.radius;
        cairo_destroy(cr);
    }
    cairo_surface_destroy(surface);
}

// The record of the dots measured is dropped whole when it fills: a dot
// asked about just before (answered since from the dots asked lately) is
// measured afresh after, to the same pixels.
TEST(SmallDiscs, ADotAskedAgainAfterTheRecordIsDroppedKeepsItsPixels) {
    static std::vector<InkRuns> first, again;
    run_headless(
        [] {
            RT_SET_LINE_WIDTH(2);
            const float x = 100.25f, y = 200.5f;
            first.push_back(dot_ink(x, y));
            // Far more dots than the record keeps, the first asked again
            // between them.
            for (int k = 0; k < 40000; ++k) {
                dot_ink(10 + 0.125f * static_cast<float>(k % 8000), 10 + 0.25f * static_cast<float>(k / 8000));
                if (k % 100 == 0) first.push_back(dot_ink(x, y));
            }
            again.push_back(dot_ink(x, y));
            // Two touching dots, asked after the record is full.
            for (int k = 0; k < 40000; ++k)
                dots_touch(10 + 0.125f * static_cast<float>(k % 8000), 300 + 0.25f * static_cast<float>(k / 8000),
                           x, y);
            again.push_back(dot_ink(x, y));
        },
        {});
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(first.front().empty());
    auto same = [](const InkRuns& a, const InkRuns& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const InkRun& p, const InkRun& q) {
            return p.y == q.y && p.x0 == q.x0 && p.x1 == q.x1;
        });
    };
    for (const InkRuns& runs : first) EXPECT_TRUE(same(runs, first.front()));
    for (const InkRuns& runs : again) EXPECT_TRUE(same(runs, first.front()));
}

// A fingerprint of the whole surface: every byte of every row, taken eight
// at a time. Each word goes through a step that maps different states to
// different states (an exclusive or, a multiplication by an odd number, a
// shift folded back in), so two pictures that differ in one word always
// differ in their fingerprints. Four words are taken side by side, each into
// its own state, so that the processor works on them at once.
std::uint64_t surface_fingerprint() {
    const unsigned char* pixels = platform_detail::surface_pixels();
    const int stride = platform_detail::surface_stride(), height = platform_detail::surface_height();
    const std::size_t row_bytes = static_cast<std::size_t>(platform_detail::surface_width()) * 4;
    constexpr std::uint64_t odd = 0x9E3779B97F4A7C15ull;
    auto step = [](std::uint64_t h, std::uint64_t word) {
        h = (h ^ word) * odd;
        return h ^ (h >> 29);
    };
    std::uint64_t lane[4] = {1469598103934665603ull, 1, 2, 3};
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = pixels + static_cast<std::size_t>(y) * stride;
        std::size_t i = 0;
        for (; i + 32 <= row_bytes; i += 32)
            for (int k = 0; k < 4; ++k) {
                std::uint64_t word;
                std::memcpy(&word, row + i + 8 * k, 8);
                lane[k] = step(lane[k], word);
            }
        for (; i < row_bytes; ++i) lane[0] = step(lane[0], row[i]);
    }
    std::uint64_t hash = 0;
    for (std::uint64_t h : lane) hash = step(hash, h);
    return hash;
}

struct Step {
    std::string page, keys;
    int dots = 0;  // filled discs drawn since the last step
    std::uint64_t fingerprint = 0;
};

std::vector<Step> walk_steps(const std::string& id, int scale) {
    PageWalk walk(id, scale);
    std::vector<Step> steps;
    int dots = 0;
    walk.run(
        [&](const TraceEvent& e) {
            if (e.kind == "circle") ++dots;
        },
        [&] {
            steps.push_back({walk.page(), walk.page_keys(), dots, surface_fingerprint()});
            dots = 0;
        });
    return steps;
}

// Walks every step of every page of every program twice, with a shortcut
// on and with `the_long_way(true)` doing without it (Cairo drawing
// everything the shortcut sets, or the like), and reports each program's
// first steps whose pictures differ. The steps walked with the shortcut.
std::vector<Step> expect_every_picture_as_the_long_way_draws(void (*the_long_way)(bool), int scale = 1) {
    std::vector<Step> all;
    for (const ProgramSettings& settings : all_programs()) {
        the_long_way(false);
        const std::vector<Step> direct = walk_steps(settings.id, scale);
        the_long_way(true);
        const std::vector<Step> drawn_the_long_way = walk_steps(settings.id, scale);
        the_long_way(false);
        EXPECT_EQ(direct.size(), drawn_the_long_way.size()) << settings.id;
        int reported = 0;
        for (std::size_t i = 0; i < std::min(direct.size(), drawn_the_long_way.size()); ++i)
            if (direct[i].fingerprint != drawn_the_long_way[i].fingerprint && ++reported <= 3)
                ADD_FAILURE() << settings.id << " at scale " << scale << ", page " << direct[i].page << " (keys '" << direct[i].keys
                              << "'): the picture differs from the one drawn the long way";
        all.insert(all.end(), direct.begin(), direct.end());
    }
    return all;
}

// Every picture a learner waits at is the same, pixel for pixel, whether
// the dots were set directly or every one filled through Cairo.
TEST(SmallDiscs, EveryStepOfEveryPageIsThePictureCairoDraws) {
    const std::vector<Step> steps =
        expect_every_picture_as_the_long_way_draws(platform_detail::fill_small_discs_through_cairo);
    const auto with_dots = std::count_if(steps.begin(), steps.end(), [](const Step& s) { return s.dots > 0; });
    EXPECT_GT(with_dots, 100) << "steps that draw dots";
    std::printf("%zu steps compared, %ld of them with dots\n", steps.size(), static_cast<long>(with_dots));
}

// The same for the glyphs of the texts, set from their pixels as Cairo
// painted each once or every one drawn through Cairo: every byte of every
// picture, at one device pixel a logical pixel and at two, as the window of a
// common screen draws.
TEST(Glyphs, EveryStepOfEveryPageIsThePictureCairoDraws) {
    const std::vector<Step> steps = expect_every_picture_as_the_long_way_draws(platform_detail::draw_glyphs_through_cairo);
    std::printf("%zu steps compared\n", steps.size());
}

TEST(Glyphs, EveryStepOfEveryPageIsThePictureCairoDrawsAtTheWindowsScale) {
    const std::vector<Step> steps =
        expect_every_picture_as_the_long_way_draws(platform_detail::draw_glyphs_through_cairo, 2);
    std::printf("%zu steps compared\n", steps.size());
}

// A box erased in the page's colour sets only the tiles drawn on inside it,
// the rest holding that colour already: every picture is the same as where
// every pixel of the box is set.
TEST(Erasing, EveryStepOfEveryPageIsThePictureOfWholeBoxesErased) {
    const std::vector<Step> steps = expect_every_picture_as_the_long_way_draws(platform_detail::erase_whole_boxes);
    std::printf("%zu steps compared\n", steps.size());
}

}  // namespace
}  // namespace lesson

// What the platform keeps of Cairo's pixels, or leaves undrawn, against
// Cairo drawing everything: the dots measured for labels and arcs against
// the dots filled on the page; on every step of every page of every program,
// the dots of an arc filled together against the walk with every dot filled
// on its own, the glyphs set from their pixels as Cairo painted them once
// against the walk with every glyph drawn through Cairo, and a box erased by
// tiles against the walk with every pixel of each box set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "headless_run.h"
#include "platform/backend.h"
#include "programs/program_table.h"

using lesson::testing::PageWalk;
using lesson::testing::TraceEvent;

namespace lesson {
namespace {

// Dots measured for the labels and the dotted arcs, many at once as an arc
// asks for its dots and one by one, are the pixels RT_CIRCLE then fills on
// the page: random centres as the lessons compute them, pens of every width
// the lessons use and wider.
TEST(Dots, AreMeasuredAsCairoFillsThem) {
    static int compared = 0, differing = 0;
    compared = differing = 0;
    run_headless(
        [] {
            std::mt19937 random(7);
            std::uniform_real_distribution<float> along(40, 1400), down(40, 860);
            for (const float pen : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 9.0f}) {
                RT_SET_LINE_WIDTH(pen);
                std::vector<float> xy;
                for (int k = 0; k < 200; ++k) {
                    float x = along(random), y = down(random);
                    // Half on whole and half pixels, where the curves' points fall on a 256th exactly.
                    if (k % 4 == 1) x = std::round(x), y = std::round(y);
                    if (k % 4 == 2) x = std::round(x) + 0.5f, y = std::round(y) - 0.5f;
                    xy.insert(xy.end(), {x, y});
                }
                // The first half asked of the platform together, the rest one by one.
                measure_dots({xy.begin(), xy.begin() + static_cast<long>(xy.size() / 2)});
                for (std::size_t i = 0; i < xy.size(); i += 2) {
                    const InkRuns measured = dot_ink(xy[i], xy[i + 1]);
                    RT_LINE(0, 0, false, 1439, 899, 15, 2, 15);
                    RT_CIRCLE(xy[i], xy[i + 1], 0.5f, 0, 1, 0, 0, true);
                    InkRuns painted;
                    const unsigned char* pixels = platform_detail::surface_pixels();
                    const int stride = platform_detail::surface_stride();
                    const int cx = static_cast<int>(xy[i]), cy = static_cast<int>(xy[i + 1]);
                    for (int y = cy - 12; y <= cy + 12; ++y)
                        for (int x = cx - 12; x <= cx + 12;) {
                            auto set = [&](int px) {
                                return (*reinterpret_cast<const std::uint32_t*>(pixels + y * stride + 4 * px) & 0xFFFFFF) !=
                                       0xFFFFFF;
                            };
                            if (!set(x)) {
                                ++x;
                                continue;
                            }
                            const int from = x;
                            while (x <= cx + 12 && set(x)) ++x;
                            painted.push_back({y, from, x});
                        }
                    ++compared;
                    const bool same = std::equal(measured.begin(), measured.end(), painted.begin(), painted.end(),
                                                 [](const InkRun& p, const InkRun& q) {
                                                     return p.y == q.y && p.x0 == q.x0 && p.x1 == q.x1;
                                                 });
                    if (!same && ++differing <= 3)
                        ADD_FAILURE() << "the dot at (" << xy[i] << ", " << xy[i + 1] << "), pen " << pen
                                      << ": measured in " << measured.size() << " runs, painted in " << painted.size();
                }
            }
        },
        {});
    EXPECT_EQ(compared, 7 * 200);
    EXPECT_EQ(differing, 0);
}

// The record of the dots measured is dropped whole when it fills: a dot
// asked about just before (answered since from the dots asked lately) is
// measured afresh after, to the same pixels.
TEST(Dots, AskedAgainAfterTheRecordIsDroppedKeepTheirPixels) {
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
    std::uint64_t fingerprint = 0;
};

std::vector<Step> walk_steps(const std::string& id, int scale) {
    PageWalk walk(id, scale);
    std::vector<Step> steps;
    walk.run({}, [&] { steps.push_back({walk.page(), walk.page_keys(), surface_fingerprint()}); });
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
// the dots of the dotted arcs were filled a few fills an arc or every one on
// its own, at one device pixel a logical pixel and at two.
TEST(Dots, EveryStepOfEveryPageIsThePictureOfDotsFilledOneByOne) {
    expect_every_picture_as_the_long_way_draws(platform_detail::fill_dots_one_by_one);
}

TEST(Dots, EveryStepOfEveryPageIsThePictureOfDotsFilledOneByOneAtTheWindowsScale) {
    expect_every_picture_as_the_long_way_draws(platform_detail::fill_dots_one_by_one, 2);
}

// Every picture a learner waits at is the same, pixel for pixel, whether
// the glyphs of the texts were set from their pixels as Cairo painted each
// once or every one drawn through Cairo: every byte of every picture, at one
// device pixel a logical pixel and at two, as the window of a common screen
// draws.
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

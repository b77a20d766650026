// What the label placer remembers from one placing to the next holds only
// while what it read stays: the same labels, the same ground, the same box.
// Each case places labels with a memory, then again after a change, and
// holds the second placing to the same labels placed afresh.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/framework.h"
#include "headless_run.h"

namespace lesson {
namespace {

using testing::run_case;

// Level lines from x = 0 to `right` whose middles stand a pixel beyond the
// ink's top and bottom rows, wherever it moves up or down by the lines'
// spacing: every place near it is overlapped by a pen, and a label may only
// be grazed.
void add_hemming_lines(labels::Ground& ground, const labels::Ink& ink, float right) {
    const int spacing = ink.y1 - ink.y0 + 3;
    for (int y = ink.y0 - 2 - 10 * spacing; y <= ink.y1 + 2 + 10 * spacing; y += spacing)
        ground.add_line({0, static_cast<float>(y)}, {right, static_cast<float>(y)}, RT_GET_LINE_WIDTH());
}

void expect_same_places(const std::vector<labels::Placed>& remembered, const std::vector<labels::Placed>& afresh,
                        const std::string& what) {
    ASSERT_EQ(remembered.size(), afresh.size()) << what;
    for (std::size_t i = 0; i < afresh.size(); ++i) {
        EXPECT_EQ(remembered[i].dx, afresh[i].dx) << what << ", label " << i;
        EXPECT_EQ(remembered[i].dy, afresh[i].dy) << what << ", label " << i;
        EXPECT_EQ(remembered[i].way, afresh[i].way) << what << ", label " << i;
    }
}

// A memory kept for one set of labels is the wrong memory for another set as
// long as the first: a label that now names another point, moves less far or
// has another ink is placed as if met for the first time.
TEST(LabelMemory, ALabelThatNamesAnotherThingIsPlacedAfresh) {
    struct Case {
        const char* name;
        std::function<labels::Wish(const labels::Ink& ink)> second;
    };
    auto hemmed = [](labels::Wish wish) {
        wish.graze = 2.5f;
        return wish;
    };
    const Case cases[] = {
        {"another point named",
         [&](const labels::Ink& ink) { return hemmed({ink, labels::names::point({230, 300}, {{160, 300}}), 80}); }},
        {"a shorter reach",
         [&](const labels::Ink& ink) { return hemmed({ink, labels::names::point({200, 300}, {{260, 300}}), 30}); }},
        {"another ink",
         [&](const labels::Ink& ink) {
             return hemmed({labels::shifted(ink, 7, 0), labels::names::point({200, 300}, {{260, 300}}), 80});
         }},
    };
    for (const Case& c : cases) {
        std::vector<labels::Placed> remembered, afresh;
        run_case([&] {
            RT_SET_LINE_WIDTH(5);
            const labels::Ink ink = labels::text_ink({180, 250}, to_cp932("A"));
            labels::Ground ground;
            add_hemming_lines(ground, ink, 1000);
            const labels::Ground::Mark bare = ground.mark();
            labels::Memory memory;
            labels::place_all_hemmed_first(ground, {hemmed({ink, labels::names::point({200, 300}, {{260, 300}}), 80})},
                                           &memory);
            ground.back_to(bare);
            remembered = labels::place_all_hemmed_first(ground, {c.second(ink)}, &memory);
            ground.back_to(bare);
            afresh = labels::place_all_hemmed_first(ground, {c.second(ink)});
        });
        expect_same_places(remembered, afresh, c.name);
    }
}

// A mark takes back the box labels keep inside and the rule for texts side
// by side on every row along with the strokes and texts laid after it.
TEST(LabelMemory, AGroundTakesBackItsBoxAndItsRuleForTextsSinceAMark) {
    run_case([&] {
        labels::Ground ground;
        const labels::Ink ink = labels::text_ink({180, 150}, to_cp932("A"));
        const labels::Ground::Mark mark = ground.mark();
        ground.keep_inside(0, 0, 100, 100);
        ground.beside_on_every_row = true;
        EXPECT_FALSE(ground.inside(ink));
        ground.back_to(mark);
        EXPECT_TRUE(ground.inside(ink)) << "the box labels keep inside comes back";
        EXPECT_FALSE(ground.beside_on_every_row) << "the rule for texts side by side comes back";
    });
}

}  // namespace
}  // namespace lesson

// A label is legible first: where its point leaves it no place in sight that
// nothing touches, it stands close by across a stroke; where no place is
// legible but with a line broken under it, the lines under it break round
// it, and a point's name keeps off the lines through its point. Small grounds of level lines, each case built so
// that only the rule it names decides where the name goes.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/framework.h"
#include "headless_run.h"

namespace lesson {
namespace {

using testing::run_case;



// A level line across the ground at y, with the pen in force.
void add_level(labels::Ground& ground, float y) { ground.add_line({0, y}, {600, y}, RT_GET_LINE_WIDTH()); }
// ... and a level stroke of a mark there (a halo never breaks one).
void add_level_mark(labels::Ground& ground, float y) { ground.add_mark_sides({{0, y}, {600, y}}, RT_GET_LINE_WIDTH()); }

// The name of a point standing in a gap between two level strokes of marks
// no wider than its ink (it touches one of them wherever it stands there),
// with a gap wide enough for it just above (a blank pixel each side): in
// sight of its point it cannot be read; across the stroke above it can,
// close by.
TEST(Legibility, ANameCloseByAcrossALineBeatsOneInSightThatALineTouches) {
    labels::Placed placed;
    Spot point{};
    run_case([&] {
        RT_SET_LINE_WIDTH(1);
        const labels::Ink ink = labels::text_ink({180, 250}, to_cp932("A"));
        const int h = ink.y1 - ink.y0 + 1;
        // The thin gap: h blank rows between its lines; the wide one above:
        // h + 2.
        const float top = static_cast<float>(ink.y0) - 1, bottom = top + static_cast<float>(h) + 1;
        labels::Ground ground;
        add_level_mark(ground, top - static_cast<float>(h) - 3);
        add_level_mark(ground, top);
        add_level_mark(ground, bottom);
        add_level_mark(ground, bottom + static_cast<float>(h) + 1);
        point = {static_cast<float>(ink.x1) + 12, (top + bottom) / 2};
        placed = labels::place(ground, {ink, labels::names::point(point, {}), 60});
    });
    EXPECT_TRUE(placed.belongs);
    EXPECT_TRUE(placed.room.legible()) << "blank px to the lines: " << placed.room.from_strokes;
    EXPECT_FALSE(placed.in_sight) << "the case needs no legible place in sight";
    EXPECT_FALSE(placed.halo);
    EXPECT_LE(labels::ink_distance(placed.ink, point), labels::legible_unseen_within);
}

// Level lines whose pens overlap every place within reach: no place is
// legible but with a line broken under it. The name stands by its point, a
// line under its edge, and the line breaks round it as it is placed: a halo
// in the trace over its ink grown by 2 px. Where its point lies on the
// crossing of two lines, it stands in one of their angles, a blank pixel at
// least from both.
TEST(Legibility, WhereNoPlaceIsLegibleTheStrokesBreakRoundTheName) {
    for (const bool on_a_crossing : {false, true}) {
        labels::Placed placed;
        labels::Room from_crossing, from_lines;
        const testing::HeadlessRun run = run_case([&] {
            RT_SET_LINE_WIDTH(5);
            const labels::Ink ink = labels::text_ink({180, 250}, to_cp932("O"));
            const int spacing = ink.y1 - ink.y0 + 3;
            labels::Ground ground, crossing;
            for (int y = ink.y0 - 2 - 10 * spacing; y <= ink.y1 + 2 + 10 * spacing; y += spacing)
                add_level(ground, static_cast<float>(y));
            const Spot point{200, static_cast<float>(ink.y0 + ink.y1) / 2};
            if (on_a_crossing) {
                RT_SET_LINE_WIDTH(4);
                for (labels::Ground* g : {&ground, &crossing}) {
                    g->add_line({point.x - 100, point.y - 60}, {point.x + 100, point.y + 60}, RT_GET_LINE_WIDTH());
                    g->add_line({point.x - 100, point.y + 60}, {point.x + 100, point.y - 60}, RT_GET_LINE_WIDTH());
                }
            }
            labels::Wish wish{ink, labels::names::point(point, {}), 60};
            wish.graze = 2.5f;
            placed = labels::place(ground, wish);
            from_crossing = labels::room_of(crossing, placed.ink);
            from_lines = labels::room_of(ground, placed.ink);
        });
        SCOPED_TRACE(on_a_crossing ? "its point on a crossing" : "its point between the lines");
        EXPECT_TRUE(placed.belongs);
        EXPECT_TRUE(placed.in_sight);
        EXPECT_FALSE(from_lines.legible()) << "the case needs no legible place without a halo";
        EXPECT_EQ(static_cast<int>(placed.stage), static_cast<int>(labels::NameStage::within_breaking_a_line));
        EXPECT_TRUE(placed.halo);
        const std::vector<testing::TraceEvent> halos = run.of_kind("halo");
        ASSERT_EQ(halos.size(), 1u);
        EXPECT_EQ(halos[0].num(0), placed.ink.x0 - 2);
        EXPECT_EQ(halos[0].num(1), placed.ink.y0 - 2);
        EXPECT_EQ(halos[0].num(2), placed.ink.x1 + 2);
        EXPECT_EQ(halos[0].num(3), placed.ink.y1 + 2);
        if (on_a_crossing) {
            EXPECT_GE(from_crossing.from_strokes, 1) << "the name stands on a line through its point";
        }
    }
}

}  // namespace
}  // namespace lesson

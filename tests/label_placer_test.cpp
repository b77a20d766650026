// The framework's label placer: a label's ink measured from the font is the
// ink the page paints, and the placer keeps the label rules' room from what
// it is given, by what the label names.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "framework/framework.h"
#include "framework/labels/move_maps.h"
#include "headless_run.h"

namespace lesson {
namespace {

using testing::run_case;
using testing::surface_colour;

// The pixels of colour 0 inside a box, as a set.
std::set<std::pair<int, int>> painted(int x0, int y0, int x1, int y1) {
    std::set<std::pair<int, int>> on;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (surface_colour(x, y) == 0) on.insert({x, y});
    return on;
}

std::set<std::pair<int, int>> pixels_of(const labels::Ink& ink) {
    std::set<std::pair<int, int>> on;
    for (const InkRun& r : ink.runs)
        for (int x = r.x0; x < r.x1; ++x) on.insert({x, r.y});
    return on;
}

void erase_all() { RT_LINE(0, 0, false, 1439, 899, 15, 2, 15); }

// What the placer measures is what the page then shows, pixel for pixel: the
// glyphs of the faces the labels print in, italic letters and primes too, at
// a place between pixels; a line and an arc with the pen in force.
TEST(LabelInk, TheMeasuredInkIsThePaintedInk) {
    struct Case {
        const char* name;
        std::function<labels::Ink()> measure;
        std::function<void()> draw;
    };
    auto text_case = [](const char* text, Spot at) {
        return Case{text, [=] { return labels::text_ink(at, to_cp932(text)); },
                    [=] {
                        DSM1 = at.x;
                        DSM2 = at.y;
                        YMOTO = 0;
                        KKAI = to_cp932(text);
                        PUT_TEXT();
                    }};
    };
    auto line_case = [](const char* name, float x1, float y1, float x2, float y2, float pen) {
        return Case{name,
                    [=] {
                        RT_SET_LINE_WIDTH(pen);
                        return labels::ink_from(line_ink(x1, y1, x2, y2));
                    },
                    [=] {
                        RT_SET_LINE_WIDTH(pen);
                        RT_LINE(x1, y1, false, x2, y2, 0);
                    }};
    };
    const Case cases[] = {
        text_case("A", {100.4f, 120.7f}),
        line_case("a steep line of pen 5", 900, 200, 930.5f, 640, 5),
        line_case("a shallow line of pen 4", 620, 700, 1300, 712.25f, 4),
        line_case("a level line of pen 5", 620, 760.5f, 1000, 760.5f, 5),
        line_case("an upright line of pen 1", 1350, 300, 1350, 600, 1),
        line_case("a line of no length, pen 6", 1380.5f, 820.5f, 1380.5f, 820.5f, 6),
        line_case("a line falling left, pen 3", 1400, 100, 1100.3f, 380.8f, 3),
        text_case("a'", {300, 120}),
        text_case("12cm", {500.2f, 118.3f}),
        text_case("∠x", {700, 120}),
        {"a line of pen 5",
         [] {
             RT_SET_LINE_WIDTH(5);
             return labels::ink_from(line_ink(100, 400, 260, 455));
         },
         [] {
             RT_SET_LINE_WIDTH(5);
             RT_LINE(100, 400, false, 260, 455, 0);
         }},
        {"an arc of pen 2",
         [] {
             RT_SET_LINE_WIDTH(2);
             return labels::ink_from(arc_ink(500, 450, 30, 0.6f, 0.9f));
         },
         [] {
             RT_SET_LINE_WIDTH(2);
             RT_CIRCLE(500, 450, 30, 0, 1, 0.6f, 0.9f);
         }},
    };
    for (const Case& c : cases) {
        std::set<std::pair<int, int>> measured, shown;
        run_case([&] {
            erase_all();
            const labels::Ink ink = c.measure();
            measured = pixels_of(ink);
            c.draw();
            shown = painted(ink.x0 - 20, ink.y0 - 20, ink.x1 + 20, ink.y1 + 20);
        });
        EXPECT_FALSE(measured.empty()) << c.name;
        EXPECT_EQ(measured, shown) << c.name;
    }
}

// A label keeps the room the rules ask, nearest to where the figure puts it,
// and stays by what it names; where no place by it keeps the room, it stays
// by what it names, as near to the room as it comes: among lines 8 px apart,
// every place is as short, and it takes the nearest with no line between it
// and its point.
TEST(LabelPlacer, NearestPlaceThatKeepsTheRoomByWhatItNames) {
    struct Case {
        const char* name;
        std::function<void(labels::Ground&)> ground;
        Spot wanted;
        bool belongs_to_point;  // the name of the point (200, 300), else anywhere
        int short_by;           // how short of the room it falls where it goes
        bool moves;
    };
    const Case cases[] = {
        {"a clear place is kept", [](labels::Ground&) {}, {180, 250}, true, 0, false},
        {"a name on a line moves off it", [](labels::Ground& g) { g.add_line({100, 270}, {400, 270}); },
         {180, 250}, true, 0, true},
        {"a name beside another text moves a character's room away",
         [](labels::Ground& g) { g.add_text(labels::text_ink({210, 250}, to_cp932("B"))); }, {180, 250}, true, 0,
         true},
        {"a name hemmed in by lines stays by its point, in sight of it, short of the room",
         [](labels::Ground& g) {
             for (int y = 180; y <= 420; y += 8) g.add_line({100, static_cast<float>(y)}, {300, static_cast<float>(y)});
         },
         {180, 250}, true, 4, true},
    };
    for (const Case& c : cases) {
        labels::Placed placed;
        labels::Ink ink;
        run_case([&] {
            RT_SET_LINE_WIDTH(5);
            labels::Ground ground;
            c.ground(ground);
            ink = labels::text_ink(c.wanted, to_cp932("A"));
            labels::Wish wish{ink, c.belongs_to_point ? labels::names::point({200, 300}, {{260, 300}}) : nullptr};
            placed = labels::place(ground, wish);
            EXPECT_EQ(labels::blank_between(ground.texts.back(), placed.ink, 0), -1)
                << c.name << ": the placed label counts among the texts";
        });
        EXPECT_EQ(placed.room.short_by, c.short_by) << c.name;
        EXPECT_EQ(placed.dx != 0 || placed.dy != 0, c.moves) << c.name;
        if (c.belongs_to_point) {
            EXPECT_TRUE(placed.belongs) << c.name;
            EXPECT_TRUE(placed.in_sight) << c.name;
            EXPECT_LE(labels::ink_distance(placed.ink, {200, 300}), labels::name_reach) << c.name;
        }
    }
}

// A name stands where a reader looks for it: with nothing of the figure
// between its ink and its point (a line through the point, or a mark there,
// does not count), and nearer its point than any other named point by its
// ink's nearest pixel, not only by its middle. Each case prints the name
// where it would keep all its room but breaks one of the two.
TEST(LabelPlacer, ANameStandsInSightOfItsPointAndNearestItByItsInk) {
    const Spot point{400, 300};
    struct Case {
        const char* name;
        std::function<void(labels::Ground&)> ground;
        Spot printed;                 // where the figure prints the name
        std::vector<Spot> others;     // the other named points
    };
    const Case cases[] = {
        {"a line passing near the point, the name printed beyond it",
         [](labels::Ground& g) { g.add_line({300, 285}, {520, 285}); }, {390, 230}, {}},
        {"a dotted arc of separate dots, the name printed beyond it",
         [](labels::Ground& g) {
             std::vector<Spot> dots;
             for (int k = 0; k <= 12; ++k) dots.push_back({340.0f + 10 * k, 282.0f + static_cast<float>(k % 2)});
             g.add_dotted_arc(dots);
         },
         {390, 230}, {}},
        {"a line through the point does not count, nor the sector at it",
         [](labels::Ground& g) {
             g.add_line({300, 300}, {520, 300});
             g.add_sector({400, 300}, 12, 0.6f, 0.9f);
         },
         {390, 235}, {}},
        {"another point 24 px right: by the middle the name is P's, by the ink B's", [](labels::Ground&) {},
         {405, 255}, {{424, 300}}},
    };
    for (const Case& c : cases) {
        labels::Placed placed;
        bool in_sight_where_printed = true;
        run_case([&] {
            RT_SET_LINE_WIDTH(5);
            labels::Ground ground;
            c.ground(ground);
            const labels::Wish wish{labels::text_ink(c.printed, to_cp932("P")), labels::names::point(point, c.others)};
            in_sight_where_printed = labels::in_sight(ground, wish.ink, wish.belongs.sight);
            placed = labels::place(ground, wish);
            EXPECT_TRUE(labels::in_sight(ground, placed.ink, wish.belongs.sight)) << c.name;
        });
        EXPECT_TRUE(placed.belongs && placed.in_sight && placed.room.clear()) << c.name;
        const float own = labels::ink_distance(placed.ink, point);
        EXPECT_LE(own, labels::name_reach) << c.name;
        for (Spot o : c.others) EXPECT_LT(own, labels::ink_distance(placed.ink, o)) << c.name;
        // The line through the point and the sector stand in no one's way:
        // printed in sight, the name stays.
        if (std::string(c.name).starts_with("a line through"))
            EXPECT_TRUE(in_sight_where_printed && placed.dx == 0 && placed.dy == 0) << c.name;
        else
            EXPECT_TRUE(placed.dx != 0 || placed.dy != 0) << c.name;
    }
}

// Two labels that crowd each other are placed again together, both clear.
TEST(LabelPlacer, CrowdingLabelsArePlacedTogether) {
    std::vector<labels::Placed> placed;
    run_case([&] {
        RT_SET_LINE_WIDTH(5);
        labels::Ground ground;
        ground.add_line({100, 300}, {400, 300});
        const std::vector<labels::Wish> wishes = {
            {labels::text_ink({190, 255}, to_cp932("P")), labels::names::point({200, 300}, {{240, 300}})},
            {labels::text_ink({225, 255}, to_cp932("Q")), labels::names::point({240, 300}, {{200, 300}})},
        };
        placed = labels::place_all(ground, wishes);
    });
    ASSERT_EQ(placed.size(), 2u);
    for (const labels::Placed& p : placed) EXPECT_TRUE(p.room.clear() && p.belongs);
    const int asked = labels::side_by_side(placed[0].ink, placed[1].ink) ? labels::room_beside_text
                                                                          : labels::room_from_text;
    EXPECT_GE(labels::blank_between(placed[0].ink, placed[1].ink, asked), asked);
}

// A label with no ink (a name pushed off the page, an empty text) takes no
// room among the texts, and the labels after it are placed as they would be
// without it: a crowding pair after it still moves apart, and every placed
// label stands among the ground's texts once.
TEST(LabelPlacer, AnEmptyLabelLeavesACrowdingPairToBePlacedTogether) {
    std::vector<labels::Placed> with_empty, without;
    std::vector<labels::Ink> texts_with_empty;
    run_case([&] {
        RT_SET_LINE_WIDTH(5);
        auto ground = [] {
            labels::Ground g;
            g.add_line({100, 400}, {400, 400});
            return g;
        };
        // Q, within a short reach of where it is printed, finds no place
        // clear of P alone: the two are placed again together.
        const labels::Wish p{labels::text_ink({190, 200}, to_cp932("P")), nullptr, 16};
        const labels::Wish q{labels::text_ink({214, 200}, to_cp932("Q")), nullptr, 16};
        const labels::Wish empty{labels::ink_from({}), nullptr};
        labels::Ground first = ground();
        with_empty = labels::place_all(first, {empty, p, q});
        texts_with_empty = first.texts;
        labels::Ground second = ground();
        without = labels::place_all(second, {p, q});
    });
    ASSERT_EQ(with_empty.size(), 3u);
    ASSERT_EQ(without.size(), 2u);
    ASSERT_TRUE(without[0].dx != 0 || without[0].dy != 0) << "the case needs P, clear where it is printed, moved with Q";
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(with_empty[i + 1].dx, without[i].dx) << i;
        EXPECT_EQ(with_empty[i + 1].dy, without[i].dy) << i;
    }
    EXPECT_TRUE(with_empty[1].room.clear() && with_empty[2].room.clear());
    ASSERT_EQ(texts_with_empty.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(texts_with_empty[i].x0, with_empty[i + 1].ink.x0) << i;
        EXPECT_EQ(texts_with_empty[i].y0, with_empty[i + 1].ink.y0) << i;
    }
}

// The maps the search reads its moves from stand for the room rule: over
// grounds of random lines, arcs, separate and touching dots and texts, a
// label's ink moved anywhere within reach is blocked, or comes within g px of
// the strokes, the dots and the marks, exactly where the room rule measures
// it so.
TEST(LabelPlacer, TheMapsOfMovesAgreeWithTheRoomRule) {
    run_case([&] {
        std::mt19937 random(7);
        auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
        const char* const letters[] = {"A", "Q", "12cm", "a'", "∠x"};
        for (int ground_number = 0; ground_number < 12; ++ground_number) {
            const Spot centre{uniform(60, 1380), uniform(60, 840)};
            auto near_centre = [&](float spread) {
                return Spot{centre.x + uniform(-spread, spread), centre.y + uniform(-spread, spread)};
            };
            labels::Ground ground;
            for (int k = 0; k < 3; ++k) {
                RT_SET_LINE_WIDTH(std::floor(uniform(1, 7)));
                ground.add_line(near_centre(60), near_centre(60));
            }
            RT_SET_LINE_WIDTH(std::floor(uniform(1, 5)));
            const Spot arc_centre = near_centre(40);
            ground.add_arc(arc_centre, uniform(5, 50), uniform(0, 1), uniform(0, 1));
            // A dotted arc: dots close enough to touch in one part, apart in the other.
            std::vector<Spot> dots;
            for (int d = 0; d < 12; ++d) dots.push_back({arc_centre.x - 40 + (d < 6 ? 2.0f : 7.0f) * d, arc_centre.y + uniform(-1, 1)});
            ground.add_dotted_arc(dots);
            for (int k = 0; k < 3; ++k) ground.add_dot(dot_ink(near_centre(50).x, near_centre(50).y));
            ground.add_text(labels::text_ink(near_centre(50), to_cp932("B")));
            const labels::Ink ink = labels::text_ink(near_centre(20), to_cp932(letters[ground_number % 5]));
            const int reach = 20;
            const labels::Moves blocked = labels::blocked_moves(ground, ink, reach);
            using Layer = labels::Ground::Layer;
            const auto strokes = labels::near_moves(ground, ink, reach, Layer::strokes, labels::room_from_stroke);
            const auto dots_near = labels::near_moves(ground, ink, reach, Layer::dots, labels::room_from_dot);
            const auto marks = labels::near_moves(ground, ink, reach, Layer::marks, 0);
            int disagreements = 0;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    const labels::Room room = labels::room_of(ground, labels::shifted(ink, dx, dy));
                    bool agree = blocked.at(dx, dy) == (room.from_strokes < labels::room_from_stroke ||
                                                        room.from_dots < labels::room_from_dot);
                    for (int g = 0; g <= labels::room_from_stroke; ++g)
                        agree = agree && strokes[static_cast<std::size_t>(g)].at(dx, dy) == (room.from_strokes < g);
                    for (int g = 0; g <= labels::room_from_dot; ++g)
                        agree = agree && dots_near[static_cast<std::size_t>(g)].at(dx, dy) == (room.from_dots < g);
                    agree = agree && marks[0].at(dx, dy) == (room.from_strokes < 0 && room.from_marks < 0);
                    if (!agree && ++disagreements <= 3)
                        ADD_FAILURE() << "ground " << ground_number << ", move (" << dx << ", " << dy
                                      << "): the maps and the room rule disagree (strokes " << room.from_strokes
                                      << ", dots " << room.from_dots << ", marks " << room.from_marks << ")";
                }
            EXPECT_EQ(disagreements, 0) << "ground " << ground_number;
        }
    });
}

// Level lines from x = 0 to `right` whose middles stand a pixel beyond the
// ink's top and bottom rows, wherever it moves up or down by the lines'
// spacing: every place near it is overlapped by a pen.
void add_hemming_lines(labels::Ground& ground, const labels::Ink& ink, float right) {
    const int spacing = ink.y1 - ink.y0 + 3;
    for (int y = ink.y0 - 2 - 10 * spacing; y <= ink.y1 + 2 + 10 * spacing; y += spacing)
        ground.add_line({0, static_cast<float>(y)}, {right, static_cast<float>(y)});
}

// A name hemmed in by lines, every place by its point overlapped by a pen:
// only a wish that lets a line graze it takes a place where the pens reach
// at most that deep into its ink, their middles outside; without, it stays
// run into, as near to the room as it comes.
TEST(LabelPlacer, AHemmedNameMayBeGrazedOnlyWhereTheWishAllows) {
    for (const float graze : {0.0f, 2.5f}) {
        labels::Placed placed;
        run_case([&] {
            RT_SET_LINE_WIDTH(5);
            const labels::Ink ink = labels::text_ink({180, 250}, to_cp932("A"));
            labels::Ground ground;
            add_hemming_lines(ground, ink, 600);
            labels::Wish wish{ink, labels::names::point({200, 300}, {{260, 300}}), 80};
            wish.graze = graze;
            placed = labels::place(ground, wish);
        });
        EXPECT_TRUE(placed.belongs) << graze;
        if (graze > 0) {
            EXPECT_EQ(placed.way, labels::Placed::Way::grazed);
            EXPECT_GT(placed.room.line_depth, 0);
            EXPECT_LE(placed.room.line_depth, graze);
        } else {
            EXPECT_EQ(placed.way, labels::Placed::Way::run_into);
        }
    }
}

// What a figure adds to the ground after a mark is taken off again: a label
// on a line added and taken back keeps its room as before.
TEST(LabelPlacer, AGroundTakesBackWhatWasAddedSinceAMark) {
    run_case([&] {
        RT_SET_LINE_WIDTH(5);
        labels::Ground ground;
        ground.add_line({100, 300}, {400, 300});
        const labels::Ink ink = labels::text_ink({180, 150}, to_cp932("A"));
        const labels::Ground::Mark mark = ground.mark();
        ground.add_line({100, 165}, {400, 165});
        ground.add_text(labels::text_ink({300, 100}, to_cp932("B")));
        EXPECT_FALSE(labels::room_of(ground, ink).clear());
        ground.back_to(mark);
        EXPECT_TRUE(labels::room_of(ground, ink).clear());
        EXPECT_TRUE(ground.texts.empty());
        // The line before the mark stays.
        EXPECT_FALSE(labels::room_of(ground, labels::shifted(ink, 0, 300 - ink.y0 - 5)).clear());
    });
}

// Labels placed again with a memory of the last time, on grounds that
// differ here and there (a figure trying one of its parts in several
// places), go where they go placed afresh: a label whose surroundings
// changed finds its place again, one whose surroundings stayed keeps it.
TEST(LabelPlacer, AMemoryOfTheLastPlacingHoldsOnlyWhereTheGroundStayed) {
    run_case([&] {
        RT_SET_LINE_WIDTH(5);
        // Two names hemmed in by lines, far apart: each may be grazed.
        const labels::Ink a = labels::text_ink({180, 250}, to_cp932("A"));
        labels::Ground ground;
        add_hemming_lines(ground, a, 1000);
        std::vector<labels::Wish> wishes = {
            {a, labels::names::point({200, 300}, {{260, 300}}), 80},
            {labels::text_ink({700, 250}, to_cp932("B")), labels::names::point({720, 300}, {{780, 300}}), 80},
        };
        for (labels::Wish& w : wishes) w.graze = 2.5f;
        const labels::Ground::Mark mark = ground.mark();
        labels::Memory memory;
        const std::vector<labels::Placed> first = labels::place_all_hemmed_first(ground, wishes, &memory);
        ASSERT_EQ(first.size(), 2u);
        ASSERT_NE(first[0].way, labels::Placed::Way::clear) << "the case needs labels short of room";
        ground.back_to(mark);
        // What each try adds: a dot where A went, then none, then a dot where B went.
        const std::vector<Spot> dots_at = {first[0].ink.middle(), {-100, -100}, first[1].ink.middle()};
        for (std::size_t t = 0; t < dots_at.size(); ++t) {
            ground.back_to(mark);
            if (dots_at[t].x > 0) ground.add_dot(dot_ink(dots_at[t].x, dots_at[t].y));
            const std::vector<labels::Placed> remembered = labels::place_all_hemmed_first(ground, wishes, &memory);
            ground.back_to(mark);
            if (dots_at[t].x > 0) ground.add_dot(dot_ink(dots_at[t].x, dots_at[t].y));
            const std::vector<labels::Placed> afresh = labels::place_all_hemmed_first(ground, wishes);
            for (std::size_t i = 0; i < 2; ++i) {
                EXPECT_EQ(remembered[i].dx, afresh[i].dx) << "try " << t << ", label " << i;
                EXPECT_EQ(remembered[i].dy, afresh[i].dy) << "try " << t << ", label " << i;
                EXPECT_EQ(remembered[i].way, afresh[i].way) << "try " << t << ", label " << i;
            }
            // The label the dot stood on moved off it.
            if (dots_at[t].x > 0) {
                const std::size_t on = t == 0 ? 0 : 1;
                EXPECT_FALSE(remembered[on].dx == first[on].dx && remembered[on].dy == first[on].dy) << "try " << t;
            }
        }
    });
}

}  // namespace
}  // namespace lesson

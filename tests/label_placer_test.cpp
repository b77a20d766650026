// The framework's label placer: a label's ink measured from the font is the
// ink the page paints, and the placer keeps the label rules' room from what
// it is given, by what the label names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/framework.h"
#include "framework/labels/move_maps.h"
#include "framework/labels/pieces.h"
#include "headless_run.h"
#include "platform/backend.h"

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

const char* way_name(labels::Way way) {
    switch (way) {
        case labels::Way::clear: return "clear";
        case labels::Way::legible: return "legible";
        case labels::Way::apart: return "apart";
        case labels::Way::grazed: return "grazed";
        case labels::Way::further: return "further";
        case labels::Way::run_into: return "run into";
    }
    return "?";
}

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
    std::vector<Case> cases = {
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
    // A text a hair off a whole or half pixel, as a label placed along an arc
    // comes to stand: the glyphs stand where the page keeps the pen, which
    // is not quite where it was asked for. Between them, quarters of a
    // pixel, where a Cairo that sets glyphs at a quarter-pixel phase sets
    // other pixels than one that sets them at the nearest whole pixel.
    for (const float fx : {0.001f, 0.2f, 0.3f, 0.499f, 0.501f, 0.7f, 0.8f, 0.999f})
        for (const float fy : {0.001f, 0.499f, 0.999f})
            cases.push_back(text_case("16cm", {920 + fx, 594 + fy}));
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

// How a label stands at a place, asked of the rules alone: none where it does
// not belong to what it names or stands out of sight of it.
std::optional<labels::Standing> standing_at(const labels::Ground& ground, const labels::Wish& wish,
                                            const labels::Ink& ink) {
    if (wish.belongs && !wish.belongs(ink)) return std::nullopt;
    if (!labels::in_sight(ground, ink, wish.belongs.sight)) return std::nullopt;
    const labels::Room room = labels::room_of(ground, ink);
    return labels::Standing::of(room, labels::way_of(room, wish.graze));
}

// Nearest: every place a shorter move away from where the figure prints the
// label (on the ground it was placed on, before it was added there) stands
// worse than where it went.
void expect_nothing_nearer_stands_as_well(const labels::Ground& ground, const labels::Wish& wish,
                                          const labels::Placed& placed, const std::string& name) {
    const std::optional<labels::Standing> went = standing_at(ground, wish, placed.ink);
    ASSERT_TRUE(went) << name << ": where it went, it does not belong or is out of sight";
    const int moved = placed.dx * placed.dx + placed.dy * placed.dy;
    for (int dy = -wish.reach; dy <= wish.reach; ++dy)
        for (int dx = -wish.reach; dx <= wish.reach; ++dx) {
            if (dx * dx + dy * dy >= moved) continue;
            const std::optional<labels::Standing> there = standing_at(ground, wish, labels::shifted(wish.ink, dx, dy));
            if (there && !(*went < *there)) {
                ADD_FAILURE() << name << ": moved (" << placed.dx << ", " << placed.dy << "), while the move (" << dx
                              << ", " << dy << ") is shorter and stands as well";
                return;
            }
        }
}

// A label keeps the room the rules ask, nearest to where the figure puts it,
// and stays by what it names; where no place by it keeps the room, it stays
// by what it names, as near to the room as it comes: among lines 8 px apart,
// every place is as short, and it takes the nearest with no line between it
// and its point. No shorter move leads to a place that stands as well.
TEST(LabelPlacer, NearestPlaceThatKeepsTheRoomByWhatItNames) {
    struct Case {
        const char* name;
        std::function<void(labels::Ground&)> ground;
        Spot wanted;
        bool belongs_to_point;  // the name of the point (200, 300), else anywhere
        int short_by;           // how short of the room it falls where it goes
        bool moves;
        bool halo = false;      // the lines under it broken round it
    };
    const Case cases[] = {
        {"a clear place is kept", [](labels::Ground&) {}, {180, 250}, true, 0, false},
        {"a name on a line moves off it", [](labels::Ground& g) { g.add_line({100, 270}, {400, 270}, RT_GET_LINE_WIDTH()); },
         {180, 250}, true, 0, true},
        {"a name beside another text moves a character's room away",
         [](labels::Ground& g) { g.add_text(labels::text_ink({210, 250}, to_cp932("B"))); }, {180, 250}, true, 0,
         true},
        {"a name hemmed in by lines stays by its point, in sight of it, the lines under it broken round it",
         [](labels::Ground& g) {
             for (int y = 180; y <= 420; y += 8) g.add_line({100, static_cast<float>(y)}, {300, static_cast<float>(y)}, RT_GET_LINE_WIDTH());
         },
         {180, 250}, true, 1, true, true},
        {"a label named for nothing, on a line, moves off it",
         [](labels::Ground& g) { g.add_line({100, 262}, {400, 262}, RT_GET_LINE_WIDTH()); }, {180, 250}, false, 0, true},
    };
    for (const Case& c : cases) {
        labels::Placed placed;
        labels::Ink ink;
        run_case([&] {
            RT_SET_LINE_WIDTH(5);
            labels::Ground ground;
            c.ground(ground);
            const labels::Ground before = ground;
            ink = labels::text_ink(c.wanted, to_cp932("A"));
            labels::Wish wish{ink, c.belongs_to_point ? labels::names::point({200, 300}, {{260, 300}}) : nullptr};
            placed = labels::place(ground, wish);
            EXPECT_EQ(labels::blank_between(ground.texts.back(), placed.ink, 0), -1)
                << c.name << ": the placed label counts among the texts";
            // (A place with lines broken round it stands by its halo, which
            // the rules alone do not see.)
            if (!c.halo) expect_nothing_nearer_stands_as_well(before, wish, placed, c.name);
        });
        EXPECT_EQ(placed.room.short_by, c.short_by) << c.name;
        EXPECT_EQ(placed.halo, c.halo) << c.name;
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
// ink's nearest pixel, not only by its middle. Each case but one prints the
// name where it would keep all its room but breaks one of the two; the one
// prints it in sight past strokes that stand in no one's way.
TEST(LabelPlacer, ANameStandsInSightOfItsPointAndNearestItByItsInk) {
    const Spot point{400, 300};
    // Where the figure prints the name, it is nearer its point than the other
    // point by its ink's nearest pixel but not by its middle, or the other
    // way round (alone: there is no other point).
    enum class Reads { alone, by_ink_not_middle, by_middle_not_ink };
    struct Case {
        const char* name;
        std::function<void(labels::Ground&)> ground;
        Spot printed;                 // where the figure prints the name
        std::vector<Spot> others;     // the other named points
        Reads reads;
        bool stays;                   // printed where it belongs, in sight
    };
    const Case cases[] = {
        {"a line passing near the point, the name printed beyond it",
         [](labels::Ground& g) { g.add_line({300, 285}, {520, 285}, RT_GET_LINE_WIDTH()); }, {390, 230}, {}, Reads::alone, false},
        {"a dotted arc of separate dots, the name printed beyond it",
         [](labels::Ground& g) {
             std::vector<Spot> dots;
             for (int k = 0; k <= 12; ++k) dots.push_back({340.0f + 10 * k, 282.0f + static_cast<float>(k % 2)});
             g.add_dotted_arc(dots, RT_GET_LINE_WIDTH());
         },
         {390, 230}, {}, Reads::alone, false},
        {"a line through the point does not count, nor the sector at it",
         [](labels::Ground& g) {
             g.add_line({300, 300}, {520, 300}, RT_GET_LINE_WIDTH());
             g.add_sector({400, 300}, 12, 0.6f, 0.9f, RT_GET_LINE_WIDTH());
         },
         {390, 235}, {}, Reads::alone, true},
        {"another point 24 px right: by the ink the name is P's, by the middle B's", [](labels::Ground&) {},
         {405, 255}, {{424, 300}}, Reads::by_ink_not_middle, false},
        {"another point up to the right: by the middle the name is P's, by the ink B's", [](labels::Ground&) {},
         {415, 270}, {{436, 260}}, Reads::by_middle_not_ink, false},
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
            // The case reads as its name says where the name is printed.
            for (Spot o : c.others) {
                const Spot m = wish.ink.middle();
                const bool by_middle = std::hypot(m.x - point.x, m.y - point.y) < std::hypot(m.x - o.x, m.y - o.y);
                const bool by_ink = labels::ink_distance(wish.ink, point) < labels::ink_distance(wish.ink, o);
                EXPECT_EQ(by_middle, c.reads == Reads::by_middle_not_ink) << c.name << ": by the middle";
                EXPECT_EQ(by_ink, c.reads == Reads::by_ink_not_middle) << c.name << ": by the ink";
            }
            placed = labels::place(ground, wish);
            EXPECT_TRUE(labels::in_sight(ground, placed.ink, wish.belongs.sight)) << c.name;
        });
        EXPECT_TRUE(placed.belongs && placed.in_sight && placed.room.clear()) << c.name;
        const float own = labels::ink_distance(placed.ink, point);
        EXPECT_LE(own, labels::name_reach) << c.name;
        for (Spot o : c.others) EXPECT_LT(own, labels::ink_distance(placed.ink, o)) << c.name;
        if (c.stays)
            EXPECT_TRUE(in_sight_where_printed && placed.dx == 0 && placed.dy == 0) << c.name;
        else
            EXPECT_TRUE(placed.dx != 0 || placed.dy != 0) << c.name;
    }
}

// Points closer together than a name is tall (A pressed onto D with S
// between them, 10 px from each): beside them, no ink of a name with a
// straight side ("H") stands nearer S than A and D, so by the ink it
// belongs nowhere there. Standing together, the three are told apart by the
// middle alone: S's name stands beside them with its middle between the
// other two's, in the order the points stand; a point further off is still
// kept apart by the ink.
TEST(LabelPlacer, NamesOfPointsStandingTogetherAreToldApartByTheirMiddles) {
    const Spot a{400, 290}, s{400, 300}, d{400, 310}, far{470, 300};
    labels::Placed placed;
    bool by_ink_alone = true;
    run_case([&] {
        RT_SET_LINE_WIDTH(5);
        labels::Ground ground;
        // The side A-D through the three: a name keeps off it.
        ground.add_line(a, d, RT_GET_LINE_WIDTH());
        const labels::Wish wish{labels::text_ink({420, 290}, to_cp932("H")),
                                labels::names::point(s, {a, d, far}, labels::name_reach, 1, 21), 60};
        placed = labels::place(ground, wish);
        by_ink_alone = labels::names::point(s, {a, d, far}, labels::name_reach, 1)(placed.ink);
    });
    ASSERT_TRUE(placed.belongs && placed.room.legible());
    EXPECT_FALSE(by_ink_alone) << "told apart by the ink too";
    const Spot m = placed.ink.middle();
    EXPECT_GT(m.y, (a.y + s.y) / 2) << "its middle on A's side";
    EXPECT_LT(m.y, (s.y + d.y) / 2) << "its middle on D's side";
    EXPECT_LT(labels::ink_distance(placed.ink, s) + 1, labels::ink_distance(placed.ink, far));
}

// Two labels that crowd each other are placed again together, both clear
// and apart: also where placing them in turn leaves them short of the room
// between them (the second, within its reach, finds no place clear of the
// first where the first went), so that only placed together are they clear.
TEST(LabelPlacer, CrowdingLabelsArePlacedTogether) {
    struct Case {
        const char* name;
        std::function<void(labels::Ground&)> ground;
        std::vector<labels::Wish> wishes;
        bool only_together;  // placed in turn, the two stand short of the room between them
    };
    std::vector<Case> cases;
    run_case([&] {
        cases = {
            {"two names over a line, printed a letter apart",
             [](labels::Ground& g) { g.add_line({100, 300}, {400, 300}, RT_GET_LINE_WIDTH()); },
             {{labels::text_ink({190, 255}, to_cp932("P")), labels::names::point({200, 300}, {{240, 300}})},
              {labels::text_ink({225, 255}, to_cp932("Q")), labels::names::point({240, 300}, {{200, 300}})}},
             false},
            {"two labels a letter apart that may move 16 px each",
             [](labels::Ground& g) { g.add_line({100, 400}, {400, 400}, RT_GET_LINE_WIDTH()); },
             {{labels::text_ink({190, 200}, to_cp932("P")), nullptr, 16},
              {labels::text_ink({214, 200}, to_cp932("Q")), nullptr, 16}},
             true},
        };
    });
    for (const Case& c : cases) {
        std::vector<labels::Placed> placed, in_turn;
        run_case([&] {
            RT_SET_LINE_WIDTH(5);
            labels::Ground ground, each;
            c.ground(ground);
            c.ground(each);
            placed = labels::place_all(ground, c.wishes);
            for (const labels::Wish& w : c.wishes) in_turn.push_back(labels::place(each, w));
        });
        ASSERT_EQ(placed.size(), 2u) << c.name;
        const auto apart = [](const std::vector<labels::Placed>& p) {
            const int asked = labels::room_between_texts(p[0].ink, p[1].ink);
            return labels::blank_between(p[0].ink, p[1].ink, asked) >= asked;
        };
        EXPECT_EQ(!apart(in_turn), c.only_together) << c.name << ": placed in turn";
        for (const labels::Placed& p : placed) EXPECT_TRUE(p.room.clear() && p.belongs) << c.name;
        EXPECT_TRUE(apart(placed)) << c.name;
    }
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
            g.add_line({100, 400}, {400, 400}, RT_GET_LINE_WIDTH());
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
                ground.add_line(near_centre(60), near_centre(60), RT_GET_LINE_WIDTH());
            }
            RT_SET_LINE_WIDTH(std::floor(uniform(1, 5)));
            const Spot arc_centre = near_centre(40);
            // An arc: a stroke that is not a line.
            ground.add_stroke(arc_ink(arc_centre.x, arc_centre.y, uniform(5, 50), uniform(0, 1), uniform(0, 1)));
            // A dotted arc: dots close enough to touch in one part, apart in the other.
            std::vector<Spot> dots;
            for (int d = 0; d < 12; ++d) dots.push_back({arc_centre.x - 40 + (d < 6 ? 2.0f : 7.0f) * d, arc_centre.y + uniform(-1, 1)});
            ground.add_dotted_arc(dots, RT_GET_LINE_WIDTH());
            for (int k = 0; k < 3; ++k) ground.add_dot(dot_ink(near_centre(50).x, near_centre(50).y));
            ground.add_text(labels::text_ink(near_centre(50), to_cp932("B")));
            const labels::Ink ink = labels::text_ink(near_centre(20), to_cp932(letters[ground_number % 5]));
            // Two long lines cross the whole reach, so that the farthest
            // moves meet the ground too.
            for (int k = 0; k < 2; ++k) {
                RT_SET_LINE_WIDTH(std::floor(uniform(1, 5)));
                const float slope = uniform(-1.5f, 1.5f), y = centre.y + uniform(-40, 40);
                ground.add_line({centre.x - 130, y - 130 * slope}, {centre.x + 130, y + 130 * slope}, RT_GET_LINE_WIDTH());
            }
            // A row of moves one word wide, two (the lengths' reach) and
            // three (the names'): at the wider reaches every move of every
            // seventh row, across the words' joins.
            for (const auto& [reach, row_step] : {std::pair{20, 1}, std::pair{60, 7}, std::pair{80, 7}}) {
                const labels::Moves blocked = labels::blocked_moves(ground, ink, reach);
                using Layer = labels::Ground::Layer;
                const auto strokes = labels::near_moves(ground, ink, reach, Layer::strokes, labels::room_from_stroke);
                const auto dots_near = labels::near_moves(ground, ink, reach, Layer::dots, labels::room_from_dot);
                const auto marks = labels::near_moves(ground, ink, reach, Layer::marks, 0);
                int disagreements = 0;
                for (int dy = -reach; dy <= reach; dy += row_step)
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
                            ADD_FAILURE() << "ground " << ground_number << ", reach " << reach << ", move (" << dx << ", " << dy
                                          << "): the maps and the room rule disagree (strokes " << room.from_strokes
                                          << ", dots " << room.from_dots << ", marks " << room.from_marks << ")";
                    }
                EXPECT_EQ(disagreements, 0) << "ground " << ground_number << ", reach " << reach;
            }
        }
    });
}

// Level lines from x = 0 to `right` whose middles stand a pixel beyond the
// ink's top and bottom rows, wherever it moves up or down by the lines'
// spacing: every place near it is overlapped by a pen.
void add_hemming_lines(labels::Ground& ground, const labels::Ink& ink, float right) {
    const int spacing = ink.y1 - ink.y0 + 3;
    for (int y = ink.y0 - 2 - 10 * spacing; y <= ink.y1 + 2 + 10 * spacing; y += spacing)
        ground.add_line({0, static_cast<float>(y)}, {right, static_cast<float>(y)}, RT_GET_LINE_WIDTH());
}

// A label hemmed in by lines, every place by what it names overlapped by a
// pen: only a wish that lets a line graze it takes a place where the pens
// reach at most that deep into its ink, their middles outside, the
// shallowest there is; without, or where every place is run into deeper than
// the wish allows, it stays run into, as near to the room as it comes.
// Printed across a line, it still finds the places a line only grazes. (A
// point's name there has a line broken under it: its own rule.)
TEST(LabelPlacer, AHemmedLabelMayBeGrazedOnlyWhereTheWishAllows) {
    struct Case {
        const char* name;
        float graze;
        bool across_a_line;  // printed with a line's middle through its ink
        labels::Way way;
    };
    const Case cases[] = {
        {"no graze allowed", 0, false, labels::Way::run_into},
        {"a graze of 2.5 px allowed", 2.5f, false, labels::Way::grazed},
        {"a graze of 2.5 px allowed, printed across a line", 2.5f, true, labels::Way::grazed},
        {"a graze allowed shallower than any line reaches", 1.0f, false, labels::Way::run_into},
    };
    for (const Case& c : cases) {
        labels::Placed placed;
        float shallowest = 1e9f;
        run_case([&] {
            RT_SET_LINE_WIDTH(5);
            const labels::Ink ink = labels::text_ink({180, 250}, to_cp932("A"));
            labels::Ground ground;
            add_hemming_lines(ground, ink, 600);
            const int spacing = ink.y1 - ink.y0 + 3;
            // Read by the spot (200, 300), within 40 px of it and in sight.
            const labels::Belongs by_the_spot(
                [](const labels::Ink& at) { return labels::ink_within(at, {200, 300}, 40); }, labels::sight_of_point({200, 300}));
            labels::Wish wish{c.across_a_line ? labels::shifted(ink, 0, spacing / 2) : ink, by_the_spot, 80};
            wish.graze = c.graze;
            // The least any line reaches into the ink at a place where only lines overlap it.
            for (int dy = -spacing; dy <= spacing; ++dy) {
                const labels::Room room = labels::room_of(ground, labels::shifted(ink, 0, dy));
                if (room.only_lines_overlap()) shallowest = std::min(shallowest, room.line_depth);
            }
            placed = labels::place(ground, wish);
        });
        std::printf("%s: %s, %.2f px deep (the shallowest %.2f)\n", c.name, way_name(placed.way),
                    placed.room.line_depth, shallowest);
        EXPECT_TRUE(placed.belongs) << c.name;
        EXPECT_STREQ(way_name(placed.way), way_name(c.way)) << c.name;
        if (c.way == labels::Way::grazed) {
            EXPECT_GT(placed.room.line_depth, 0) << c.name;
            EXPECT_LE(placed.room.line_depth, c.graze) << c.name;
            EXPECT_EQ(placed.room.line_depth, shallowest) << c.name;
        } else if (c.graze > 0) {
            EXPECT_GT(shallowest, c.graze) << c.name << ": the case needs every place reached deeper than the graze";
        }
    }
}

// A figure that may lay a part of itself several ways (tries) takes the
// first whose labels all stand clear, else the one whose labels stand best;
// a try whose changes stand far from every label short of room is not made,
// and a try that departs from the figure as drawn (a last resort) is taken
// only where it leaves fewer labels illegible, astray, out of sight, run
// into or further out. One label here, a name that may not move, so that where each
// try leaves it is what the try lays about it.
TEST(LabelPlacer, AFigureTakesTheTryWhoseLabelsStandBest) {
    enum class Lays { nothing, a_line_beside, a_line_through, a_line_through_in_a_face };
    struct Laid {
        Lays lays;
        bool changes_near = true;  // its changes stand by the label
        bool last_resort = false;
    };
    struct Case {
        const char* name;
        std::vector<Laid> tries;
        std::size_t chosen;
        labels::Way way;  // how the label stands on it
    };
    const Case cases[] = {
        {"the first try that leaves the label clear", {{Lays::a_line_through}, {Lays::nothing}, {Lays::a_line_beside}},
         1, labels::Way::clear},
        {"of tries none leaves clear, the best", {{Lays::a_line_beside}, {Lays::a_line_through}}, 0, labels::Way::legible},
        {"of tries none leaves clear, the best, tried last", {{Lays::a_line_through}, {Lays::a_line_beside}}, 1,
         labels::Way::legible},
        {"a try whose changes stand far from the label is not made",
         {{Lays::a_line_beside}, {Lays::nothing, false}}, 0, labels::Way::legible},
        {"a last resort that leaves no fewer labels illegible is not taken",
         {{Lays::a_line_beside}, {Lays::nothing, true, true}}, 0, labels::Way::legible},
        {"a last resort that leaves as many labels run into is not taken, though they stand better",
         {{Lays::a_line_through_in_a_face}, {Lays::a_line_through, true, true}}, 0, labels::Way::run_into},
        {"a last resort that leaves fewer labels run into is taken",
         {{Lays::a_line_through}, {Lays::nothing, true, true}}, 1, labels::Way::clear},
    };
    for (const Case& c : cases) {
        labels::Tried tried;
        run_case([&] {
            RT_SET_LINE_WIDTH(1);
            const labels::Ink ink = labels::text_ink({180, 250}, to_cp932("A"));
            // 2 blank px over the ink with pen 1 (not between it and its point, under it).
            const float above = static_cast<float>(ink.y0) - 3;
            const float across = (ink.y0 + ink.y1) / 2.0f;
            const labels::Box at_label{static_cast<float>(ink.x0), static_cast<float>(ink.y0),
                                       static_cast<float>(ink.x1), static_cast<float>(ink.y1)};
            const labels::Box far_off{1000, 700, 1100, 800};
            std::vector<labels::Try> tries;
            for (const Laid& t : c.tries)
                tries.push_back({[t, above, across](labels::Ground& g) {
                                     if (t.lays == Lays::a_line_beside) g.add_line({100, above}, {300, above}, RT_GET_LINE_WIDTH());
                                     if (t.lays == Lays::a_line_through || t.lays == Lays::a_line_through_in_a_face)
                                         g.add_line({100, across}, {300, across}, RT_GET_LINE_WIDTH());
                                     if (t.lays == Lays::a_line_through_in_a_face)
                                         g.add_face({{100, 150}, {300, 150}, {300, 400}, {100, 400}});
                                 },
                                 {t.changes_near ? at_label : far_off}, t.last_resort});
            labels::Memory memory;
            tried = labels::place_on_best_try(
                {1}, [] { return labels::Ground{}; }, tries,
                [&] { return std::vector<labels::Wish>{{ink, labels::names::point({200, 300}, {}), 0}}; }, memory);
        });
        EXPECT_EQ(tried.chosen, c.chosen) << c.name;
        ASSERT_EQ(tried.placed.size(), 1u) << c.name;
        EXPECT_STREQ(way_name(tried.placed[0].way), way_name(c.way)) << c.name;
    }
}

// A figure placed before, standing as it stood, is answered from the
// memory: no ground is made and no label placed again.
TEST(LabelPlacer, AFigurePlacedBeforeIsAnsweredFromTheMemory) {
    run_case([&] {
        RT_SET_LINE_WIDTH(5);
        const labels::Ink ink = labels::text_ink({180, 250}, to_cp932("A"));
        int grounds_made = 0;
        auto make_ground = [&] {
            ++grounds_made;
            labels::Ground g;
            g.add_line({100, 270}, {400, 270}, RT_GET_LINE_WIDTH());
            return g;
        };
        const std::vector<labels::Try> tries = {{[](labels::Ground&) {}, {}}};
        auto wishes = [&] { return std::vector<labels::Wish>{{ink, labels::names::point({200, 300}, {})}}; };
        labels::Memory memory;
        const labels::Tried first = labels::place_on_best_try({1, 2}, make_ground, tries, wishes, memory);
        const labels::Tried again = labels::place_on_best_try({1, 2}, make_ground, tries, wishes, memory);
        EXPECT_EQ(grounds_made, 1);
        ASSERT_EQ(again.placed.size(), 1u);
        EXPECT_EQ(again.placed[0].dx, first.placed[0].dx);
        EXPECT_EQ(again.placed[0].dy, first.placed[0].dy);
        // Another figure is placed afresh.
        labels::place_on_best_try({1, 3}, make_ground, tries, wishes, memory);
        EXPECT_EQ(grounds_made, 2);
    });
}

// The least distance from p to the segment a-b.
float to_segment(Spot p, Spot a, Spot b) {
    const float dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    const float t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0f, 1.0f) : 0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// The least distance from p to a part: its side and the curve through its arc's dots.
float to_part(Spot p, const labels::names::Part& part) {
    float d = to_segment(p, part.a, part.b);
    for (std::size_t i = 0; i + 1 < part.arc.size(); ++i) d = std::min(d, to_segment(p, part.arc[i], part.arc[i + 1]));
    return d;
}

// A length arc's dots over a-b, `height` px out on the left of the way from
// a to b as seen on the screen (above a side drawn from left to right), some
// 6 px apart.
std::vector<Spot> arc_dots(Spot a, Spot b, float height) {
    const float dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    const float nx = dy / length, ny = -dx / length;
    std::vector<Spot> dots;
    const int n = static_cast<int>(length / 6);
    for (int k = 0; k <= n; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(n), bulge = 4 * t * (1 - t) * height;
        dots.push_back({a.x + t * dx + bulge * nx, a.y + t * dy + bulge * ny});
    }
    return dots;
}

// A length or a ratio stands by its own side or arc: its middle nearer to
// that than to any other part by the margin (names.h), on its side of the
// line where the figure says which, and in sight of it. Printed where it
// reads as another part's, it moves; printed where it reads as its own, by
// an arc standing off its side, it stays.
TEST(LabelPlacer, ALengthStandsByItsOwnSideOrArc) {
    using Part = labels::names::Part;
    struct Case {
        const char* name;
        Part own;
        std::vector<Part> others;
        bool among_arcs;  // names::part_among_arcs: other arcs on the same line are other parts
        float side;       // names::part's side of the line (0 either)
        Spot printed;     // where the figure prints "5cm" (its ink 76 x 37 px, 2 px right and 4 down)
        bool stays;
    };
    const Spot a{200, 500}, m{400, 500}, b{600, 500};
    const Case cases[] = {
        {"a piece's length printed over the other piece's arc, the two on one line",
         Part{m, b, arc_dots(m, b, 30)}, {Part{a, m, arc_dots(a, m, 30)}}, true, 0, {330, 418}, false},
        {"a length printed on the side of its line the figure does not draw it on", Part{a, b}, {}, false, 1,
         {390, 450}, false},
        {"a length printed between its side and another, nearer its own by less than the margin",
         Part{{200, 400}, {600, 400}}, {Part{{200, 470}, {600, 470}}}, false, 0, {390, 410}, false},
        {"a length printed by its arc, nearer another side than its own", Part{a, b, arc_dots(a, b, 60)},
         {Part{{300, 360}, {500, 360}}}, false, 0, {360, 390}, true},
    };
    for (const Case& c : cases) {
        labels::Placed placed;
        labels::Ink printed;
        run_case([&] {
            RT_SET_LINE_WIDTH(2);
            labels::Ground ground;
            for (const Part& part : {c.own}) {
                ground.add_line(part.a, part.b, RT_GET_LINE_WIDTH());
                if (!part.arc.empty()) ground.add_dotted_arc(part.arc, RT_GET_LINE_WIDTH());
            }
            for (const Part& part : c.others) {
                ground.add_line(part.a, part.b, RT_GET_LINE_WIDTH());
                if (!part.arc.empty()) ground.add_dotted_arc(part.arc, RT_GET_LINE_WIDTH());
            }
            printed = labels::text_ink(c.printed, to_cp932("5cm"));
            const labels::Belongs belongs = c.among_arcs ? labels::names::part_among_arcs(c.own, c.others)
                                                         : labels::names::part(c.own, c.others, labels::length_margin, c.side);
            placed = labels::place(ground, {printed, belongs, 100});
        });
        EXPECT_TRUE(placed.belongs && placed.in_sight && placed.room.clear()) << c.name;
        EXPECT_EQ(placed.dx == 0 && placed.dy == 0, c.stays) << c.name << ": moved (" << placed.dx << ", " << placed.dy << ")";
        const Spot middle = placed.ink.middle();
        const float own = to_part(middle, c.own);
        for (const Part& o : c.others)
            EXPECT_GE(to_part(middle, o), own + labels::length_margin) << c.name << ": its middle " << own
                                                                       << " px from its own part";
        if (c.side != 0) {
            const float cross = (c.own.b.x - c.own.a.x) * (middle.y - c.own.a.y) - (c.own.b.y - c.own.a.y) * (middle.x - c.own.a.x);
            EXPECT_GT(cross * c.side, 0) << c.name << ": on the other side of its line";
        }
    }
}

// A label keeps out of what would hide it, or what it would hide: a filled
// face (its middle outside), the box labels keep inside (the page, unless a
// figure names a smaller one). Printed there, it moves out, clear.
TEST(LabelPlacer, NoLabelStandsInAFaceOrOutsideItsBox) {
    struct Case {
        const char* name;
        std::function<void(labels::Ground&)> ground;
        Spot printed;
        std::vector<Spot> face;          // the face it must stand out of, if any
        labels::Box box{0, 0, 1439, 899};  // the box it must stand inside
    };
    const std::vector<Spot> triangle = {{150, 200}, {300, 200}, {225, 320}};
    const Case cases[] = {
        {"a name printed in a filled face", [&](labels::Ground& g) { g.add_face(triangle); }, {215, 215}, triangle},
        {"a name printed in a filled sector", [](labels::Ground& g) { g.add_sector({500, 300}, 70, 0.05f, 0.2f, RT_GET_LINE_WIDTH()); },
         {505, 315}, {{500, 300}, {566, 321}, {549, 349}, {522, 366}}},
        {"a name printed across the edge of the box labels keep inside",
         [](labels::Ground& g) { g.keep_inside(400, 500, 900, 800); }, {390, 600}, {}, {400, 500, 900, 800}},
        {"a name printed past the page's edge", [](labels::Ground&) {}, {1430, 400}, {}},
    };
    for (const Case& c : cases) {
        labels::Placed placed;
        run_case([&] {
            RT_SET_LINE_WIDTH(2);
            labels::Ground ground;
            c.ground(ground);
            placed = labels::place(ground, {labels::text_ink(c.printed, to_cp932("A")), nullptr});
        });
        EXPECT_TRUE(placed.room.clear()) << c.name;
        EXPECT_TRUE(placed.dx != 0 || placed.dy != 0) << c.name;
        if (!c.face.empty()) {
            // Inside the polygon: a ray from the middle crosses its edges an odd number of times.
            const Spot p = placed.ink.middle();
            bool inside = false;
            for (std::size_t i = 0, j = c.face.size() - 1; i < c.face.size(); j = i++) {
                const Spot u = c.face[i], v = c.face[j];
                if ((u.y > p.y) != (v.y > p.y) && p.x < (v.x - u.x) * (p.y - u.y) / (v.y - u.y) + u.x) inside = !inside;
            }
            EXPECT_FALSE(inside) << c.name << ": its middle (" << p.x << ", " << p.y << ") stands in the face";
        }
        EXPECT_TRUE(placed.ink.x0 >= c.box.x0 && placed.ink.y0 >= c.box.y0 && placed.ink.x1 <= c.box.x1 &&
                    placed.ink.y1 <= c.box.y1)
            << c.name << ": its ink (" << placed.ink.x0 << ", " << placed.ink.y0 << ")-(" << placed.ink.x1 << ", "
            << placed.ink.y1 << ") leaves the box";
    }
}

// What a figure adds to the ground after a mark is taken off again, each
// kind of it as the placer reads it: the pixels of strokes, dots and marks
// (the room rule), the lines (how deep their pens reach into a label, the
// lines through a point), the pieces the eye meets (the line of sight), the
// faces, the texts, the box labels keep inside and the rule for texts side by
// side. What stood before the mark stays: the ground is as it was.
TEST(LabelPlacer, AGroundTakesBackWhatWasAddedSinceAMark) {
    using Layer = labels::Ground::Layer;
    using Reading = std::vector<float>;
    // A name and the point it names below it: each case adds something
    // about them, where the placer reads it.
    struct Probe {
        labels::Ink ink;
        Spot point;
        float left, right, middle;  // across the ink, and its middle row
    };
    auto room = [](const labels::Ground& g, const labels::Ink& ink) {
        const labels::Room r = labels::room_of(g, ink);
        return Reading{static_cast<float>(r.from_strokes), static_cast<float>(r.from_dots),
                       static_cast<float>(r.from_marks),   static_cast<float>(r.from_texts),
                       static_cast<float>(r.short_by),     r.line_depth,
                       r.in_face ? 1.0f : 0.0f,            r.inside ? 1.0f : 0.0f};
    };
    auto sight = [](const labels::Ground& g, const Probe& p) {
        return labels::in_sight(g, p.ink, labels::sight_of_point(p.point)) ? 1.0f : 0.0f;
    };
    // Between the name and its point.
    auto between = [](const Probe& p) { return (static_cast<float>(p.ink.y1) + p.point.y) / 2; };
    struct Case {
        const char* what;
        std::function<void(labels::Ground&, const Probe&)> add;
        std::function<Reading(const labels::Ground&, const Probe&)> read;
    };
    const Case cases[] = {
        {"a line over the name: its pixels",
         [](labels::Ground& g, const Probe& p) { g.add_line({p.left - 50, p.middle}, {p.right + 50, p.middle}, RT_GET_LINE_WIDTH()); },
         [&](const labels::Ground& g, const Probe& p) { return room(g, p.ink); }},
        {"a line over the name: how deep its pen reaches into it",
         [](labels::Ground& g, const Probe& p) { g.add_line({p.left - 50, p.middle}, {p.right + 50, p.middle}, RT_GET_LINE_WIDTH()); },
         [](const labels::Ground& g, const Probe& p) { return Reading{labels::line_depth(g, p.ink)}; }},
        {"a line through the point: the lines through it",
         [](labels::Ground& g, const Probe& p) { g.add_line({p.point.x - 80, p.point.y}, {p.point.x + 80, p.point.y}, RT_GET_LINE_WIDTH()); },
         [](const labels::Ground& g, const Probe& p) {
             return Reading{static_cast<float>(labels::lines_on(g, p.point).size())};
         }},
        {"a line between the name and its point: the line of sight",
         [&](labels::Ground& g, const Probe& p) { g.add_line({p.left - 80, between(p)}, {p.right + 80, between(p)}, RT_GET_LINE_WIDTH()); },
         [&](const labels::Ground& g, const Probe& p) { return Reading{sight(g, p)}; }},
        {"a dotted arc between the name and its point, a dot by the name: the dots and the line of sight",
         [&](labels::Ground& g, const Probe& p) {
             std::vector<Spot> dots;
             for (float x = p.left - 60; x <= p.right + 60; x += 8) dots.push_back({x, between(p)});
             g.add_dotted_arc(dots, RT_GET_LINE_WIDTH());
             // A dot by the end of the name's last row.
             const InkRun& last = p.ink.runs.back();
             g.add_dot(dot_ink(static_cast<float>(last.x1) + 2, static_cast<float>(last.y)));
         },
         [&](const labels::Ground& g, const Probe& p) {
             Reading r = room(g, p.ink);
             r.push_back(sight(g, p));
             return r;
         }},
        {"a right angle's mark between the name and its point: its sides and the line of sight",
         [&](labels::Ground& g, const Probe& p) {
             const float y = between(p);
             g.add_mark_sides({{p.left - 30, y + 10}, {p.left - 30, y}, {p.right + 30, y}, {p.right + 30, y + 10}}, RT_GET_LINE_WIDTH());
         },
         [&](const labels::Ground& g, const Probe& p) {
             const int x = static_cast<int>(p.left), y = static_cast<int>(between(p));
             return Reading{sight(g, p), g.any(Layer::marks, x - 40, y - 5, x + 40, y + 5) ? 1.0f : 0.0f};
         }},
        {"a filled sector under the name: its outline and its face",
         [](labels::Ground& g, const Probe& p) { g.add_sector({p.left - 10, p.middle}, 60, 0.9f, 0.1f, RT_GET_LINE_WIDTH()); },
         [&](const labels::Ground& g, const Probe& p) {
             Reading r = room(g, p.ink);
             r.push_back(g.in_face(p.ink.middle()) ? 1.0f : 0.0f);
             return r;
         }},
        {"a filled face under the name",
         [](labels::Ground& g, const Probe& p) {
             g.add_face({{p.left - 20, p.middle - 30}, {p.right + 20, p.middle - 30}, {p.right + 20, p.middle + 30},
                         {p.left - 20, p.middle + 30}});
         },
         [](const labels::Ground& g, const Probe& p) { return Reading{g.in_face(p.ink.middle()) ? 1.0f : 0.0f}; }},
        {"a text beside the name",
         [](labels::Ground& g, const Probe& p) { g.add_text(labels::text_ink({p.right + 6, p.middle - 12}, to_cp932("B"))); },
         [&](const labels::Ground& g, const Probe& p) {
             Reading r = room(g, p.ink);
             r.push_back(static_cast<float>(g.texts.size()));
             return r;
         }},
        {"a smaller box to keep inside",
         [](labels::Ground& g, const Probe& p) { g.keep_inside(p.left + 5, 0, 1439, 899); },
         [](const labels::Ground& g, const Probe& p) { return Reading{g.inside(p.ink) ? 1.0f : 0.0f}; }},
        {"the rule for texts side by side on every row they share",
         [](labels::Ground& g, const Probe&) { g.beside_on_every_row = true; },
         [&](const labels::Ground& g, const Probe& p) { return room(g, p.ink); }},
    };
    for (const Case& c : cases) {
        Reading before, added, after;
        bool same_view = false, same_texts = false;
        run_case([&] {
            RT_SET_LINE_WIDTH(5);
            const labels::Ink ink = labels::text_ink({180, 150}, to_cp932("A"));
            const Probe p{ink, {ink.middle().x, static_cast<float>(ink.y1) + 40}, static_cast<float>(ink.x0),
                          static_cast<float>(ink.x1 + 1), ink.middle().y};
            // What stands before the mark: a line, a face and a dot far off,
            // and a text up by the name's right, sharing a third of its rows
            // (not side by side, but on rows they share short of a
            // character's advance).
            labels::Ground ground;
            ground.add_line({100, 600}, {400, 600}, RT_GET_LINE_WIDTH());
            ground.add_face({{600, 600}, {700, 600}, {650, 700}});
            ground.add_dot(dot_ink(800, 650));
            const labels::Ink b = labels::text_ink({0, 0}, to_cp932("B"));
            const int height = ink.y1 - ink.y0 + 1;
            ground.add_text(labels::shifted(b, ink.x1 + 16 - b.x0, ink.y0 + 2 * height / 3 - b.y0));
            const labels::Ground::View view = ground.view(0, 0, labels::Ground::width - 1, labels::Ground::height - 1);
            const std::vector<labels::Ink> texts = ground.texts;
            before = c.read(ground, p);
            const labels::Ground::Mark mark = ground.mark();
            c.add(ground, p);
            added = c.read(ground, p);
            ground.back_to(mark);
            after = c.read(ground, p);
            same_view = ground.view(0, 0, labels::Ground::width - 1, labels::Ground::height - 1) == view;
            same_texts = ground.texts.size() == texts.size() &&
                         std::equal(texts.begin(), texts.end(), ground.texts.begin(), labels::same_ink);
        });
        EXPECT_NE(added, before) << c.what << ": the placer must read what the case adds";
        EXPECT_EQ(after, before) << c.what << ": still read after back_to";
        EXPECT_TRUE(same_view) << c.what << ": the ground's strokes, dots, marks, lines, pieces, faces or box differ";
        EXPECT_TRUE(same_texts) << c.what << ": the ground's texts differ";
    }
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

// A figure that works out where its arcs break before it draws them (the
// ground's add_dotted_arc_breaking) asks the platform the page's own rule:
// beside a mark, past a number's end, through a run of touching dots and
// where a run's end dot reads as a number's full stop, the dots it lays on
// the ground are the dots the page then draws, pixel for pixel.
TEST(LabelGround, ADottedArcBreaksOnTheGroundWhereItBreaksOnThePage) {
    struct Case {
        const char* name;
        const char* text;  // printed before the arc
        float step;        // the arc's step, degrees
        // Its two ends (a length arc of height 0), from the box of the text's ink.
        std::function<std::pair<Spot, Spot>(const labels::Ink& t)> ends;
    };
    const Case cases[] = {
        {"a run of touching dots under the foot of a mark", "▲", 1,
         [](const labels::Ink& t) {
             const float x = (t.x0 + t.x1 + 1) / 2.0f, y = t.y1 + 3.0f;
             return std::pair<Spot, Spot>{{x - 100, y}, {x + 100, y}};
         }},
        {"separate dots through the corner of the box of a mark", "△", 10,
         [](const labels::Ink& t) {
             return std::pair<Spot, Spot>{{t.x0 + 1.0f, t.y0 - 98.0f}, {t.x0 + 1.0f, t.y0 + 102.0f}};
         }},
        {"separate dots past the end of a number", "8cm", 10,
         [](const labels::Ink& t) {
             return std::pair<Spot, Spot>{{t.x1 + 6.5f, t.y1 - 102.0f}, {t.x1 + 6.5f, t.y1 + 98.0f}};
         }},
        {"a run whose end dot stands past the end of a number", "8cm", 9,
         [](const labels::Ink& t) {
             return std::pair<Spot, Spot>{{t.x1 + 202.5f, t.y1 - 2.0f}, {t.x1 + 2.5f, t.y1 - 2.0f}};
         }},
    };
    for (const Case& c : cases) {
        std::set<std::pair<int, int>> laid, drawn;
        const testing::HeadlessRun run = run_case([&] {
            RT_SET_FONT_SIZE(16);
            RT_SET_LINE_WIDTH(3);
            const labels::Ink text = labels::text_ink({400, 300}, to_cp932(c.text));
            DSM1 = 400;
            DSM2 = 300;
            YMOTO = 0;
            KKAI = to_cp932(c.text);
            PUT_TEXT();
            const auto [from, to] = c.ends(text);
            D = from.x, AAA = from.y, ZY0 = to.x, A21 = to.y;
            Y = 0, KAKUDAI = 1, TANI = c.step, NO = 1, EX = 0;
            YOKO.clear();
            std::vector<Spot> dots;
            for (const auto& [x, y] : length_arc_places().dots) dots.push_back({x, y});
            labels::Ground ground;
            ground.add_text(text);
            ground.add_dotted_arc_breaking(dots, RT_GET_LINE_WIDTH());
            for (const auto layer : {labels::Ground::Layer::strokes, labels::Ground::Layer::dots})
                for (int y = 0; y < labels::Ground::height; ++y) {
                    const std::uint64_t* row = ground.row(layer, y);
                    for (int x = 0; x < labels::Ground::width; ++x)
                        if ((row[x / labels::word_bits] >> (x % labels::word_bits)) & 1) laid.insert({x, y});
                }
            DRAW_LENGTH_ARC();
        });
        int left_out = 0;
        for (const testing::TraceEvent& e : run.events) {
            if (e.kind != "dots") continue;
            for (std::size_t i = 1; i + 2 < e.fields.size(); i += 3) {
                if (e.num(i + 2) == 0) {
                    ++left_out;
                    continue;
                }
                for (const InkRun& r : dot_ink(static_cast<float>(e.num(i)), static_cast<float>(e.num(i + 1))))
                    for (int x = r.x0; x < r.x1; ++x) drawn.insert({x, r.y});
            }
        }
        EXPECT_FALSE(drawn.empty()) << c.name;
        EXPECT_EQ(laid, drawn) << c.name << ": " << left_out << " dots left out on the page";
        std::printf("%s: %d dots left out\n", c.name, left_out);
    }
}

// Where no place keeps a point's name clear, it stands by its rule's stages,
// each before the next (labels/standing.h): 1. legible within reach; 2.
// against its own lines, which break round it, in sight of its point, then
// out of sight on its point's side; 3. within reach with a line not its
// point's under its edge, its middle on its point's side of that line and
// more than 4 px off it; 4. further out, on its point's side, in sight then
// out of sight; 5. across a line from its point, within reach then further
// out; then a line broken through its middle; then a place something
// touches. Each stage is the answer of a case that leaves it and the next
// one open, so that any two stages swapped (or the middle's rule left out)
// place the name in the later one. The lines and marks stand where the
// name's own ink decides, so that any face the fonts give reads the same.
TEST(LabelPlacer, APointsNameStandsByTheEarliestStageOfItsRule) {
    using labels::NameStage;
    const Spot p{400, 400};
    // The name's ink, px: the figure is laid out by it.
    struct Name {
        float width, height;
    };
    using Layer = std::function<void(labels::Ground&, const Name&)>;
    // Where something up and down right of the point stands, from the name.
    using RightOf = std::function<float(const Name&)>;
    // `apart` px right of the name's half width beyond the point's dot.
    auto past_half_width = [&](float apart) -> RightOf {
        return [=](const Name& n) { return p.x + 3 + n.width / 2 + apart; };
    };
    // Its own line through it, and a line above and below it, `apart` px
    // beyond its height: a name keeps a blank pixel from both where the
    // other lines stand 10 px beyond it, though not its room; 6 px beyond
    // it, it finds room only on its own line.
    auto flat_strip = [&](float apart) -> Layer {
        return [=](labels::Ground& ground, const Name& name) {
            ground.add_line({p.x - 150, p.y}, {p.x + 150, p.y}, 5);
            for (float side : {-1.0f, 1.0f}) {
                const float y = p.y + side * (name.height + apart - 2);
                ground.add_line({p.x - 150, y}, {p.x + 150, y}, 5);
            }
        };
    };
    // A ring of a mark 29 px round the point, open on its right; the point a
    // dot, its own line from it to the left, through the ring.
    const Layer ring = [&](labels::Ground& ground, const Name&) {
        ground.add_stroke(arc_ink(p.x, p.y, 29, 0.2f, 0.8f, 4));
        ground.add_dot(arc_ink(p.x, p.y, 0, 0, 1, 6));
        ground.add_line(p, {p.x - 150, p.y}, 5);
    };
    // A face over the left of the point, from the ring's ends round, out to
    // `radius` px: the ring's inside (27), or every place further out on
    // the left too (80).
    auto face_on_the_left = [&](float radius) -> Layer {
        return [=](labels::Ground& ground, const Name&) {
            std::vector<Spot> pie{p};
            for (int k = 0; k <= 12; ++k) {
                const float a = 2 * 3.14159265f * (0.15f + 0.7f / 12 * static_cast<float>(k));
                pie.push_back({p.x + radius * std::cos(a), p.y + radius * std::sin(a)});
            }
            ground.add_face(pie);
        };
    };
    // Another line up and down right of the point.
    auto line_at = [&](RightOf x) -> Layer {
        return [=](labels::Ground& ground, const Name& name) {
            ground.add_line({x(name), p.y - 120}, {x(name), p.y + 120}, 5);
        };
    };
    // A mark's side (a halo never breaks it; the places beyond it stand out
    // of the point's sight) from (x0, y0) to (x1, y1) about the point, or up
    // and down right of it with the pen `pen`.
    auto mark = [&](float x0, float y0, float x1, float y1) -> Layer {
        return [=](labels::Ground& ground, const Name&) {
            ground.add_mark_sides({{p.x + x0, p.y + y0}, {p.x + x1, p.y + y1}}, 1);
        };
    };
    auto mark_at = [&](RightOf x, float pen = 1) -> Layer {
        return [=](labels::Ground& ground, const Name& name) {
            ground.add_mark_sides({{x(name), p.y - 120}, {x(name), p.y + 120}}, pen);
        };
    };
    // The ring with its other line 3.5 px past the name's half width: within
    // reach between the two, only places with that line near the name's
    // middle; further out on the left, in sight of the point over the ring.
    const RightOf close = past_half_width(3.5f);
    const std::vector<Layer> ring_and_close_line{ring, face_on_the_left(27), line_at(close)};
    // A mark past that line, a name's width beyond it but 3 px: across the
    // line, no place within reach keeps off it.
    const Layer mark_past_the_line = mark_at([&](const Name& n) { return close(n) + n.width - 3; });
    // Two marks past it, a name's width beyond it and a name's width and 2
    // px beyond the first: across it, only places something touches, the
    // marks or the line, within reach and further out.
    const std::vector<Layer> marks_past_the_line{mark_at([&](const Name& n) { return close(n) + n.width; }),
                                                 mark_at([&](const Name& n) { return close(n) + 2 * n.width + 2; })};
    auto with = [](std::vector<Layer> figure, std::initializer_list<Layer> more, std::vector<Layer> and_more = {}) {
        figure.insert(figure.end(), more);
        figure.insert(figure.end(), and_more.begin(), and_more.end());
        return figure;
    };
    struct Case {
        const char* name;
        std::vector<Layer> figure;
        NameStage stage;
        bool halo;               // its lines broken round it
        float further_out = 50;  // how far out it may stand on its point's side
    };
    const Case cases[] = {
        {"legible with a blank pixel between its own line and another, before a halo on its own line",
         {flat_strip(10)}, NameStage::within_in_sight, false},
        {"its own line broken round it, before another line broken under its edge", {flat_strip(6)},
         NameStage::within_in_sight, true},
        {"its own line broken round it in sight, before out of sight past a mark across it",
         {flat_strip(6), mark_at([&](const Name&) { return p.x + 8; })}, NameStage::within_in_sight, true},
        {"legible out of sight past a mark before its point, before another line broken under its edge",
         {ring, face_on_the_left(27), line_at([&](const Name& n) { return p.x + n.width + 13; }), mark(6, -30, 6, 30)},
         NameStage::within_on_its_side, false},
        {"another line under its edge, its middle 5.5 px off, before further out",
         {ring, face_on_the_left(27), line_at(past_half_width(5))}, NameStage::within_breaking_a_line, true},
        {"further out on its side, before within reach with another line 4 px from its middle, or across it",
         ring_and_close_line, NameStage::further_in_sight, false},
        {"further out in sight below the ring, before nearer out of sight past a mark inside the ring",
         with(ring_and_close_line, {mark(-5, -20, -20, -5)}), NameStage::further_in_sight, false},
        {"further out past a wall round the ring, before across a line within reach",
         with(ring_and_close_line,
              {[&](labels::Ground& ground, const Name& name) {
                  const float x = close(name) - 2;
                  ground.add_mark_sides({{x, p.y - 34}, {p.x - 34, p.y - 34}, {p.x - 34, p.y + 34}, {x, p.y + 34}}, 1);
              }}),
         NameStage::further_on_its_side, false},
        {"across a line within reach, before that line broken through its middle", ring_and_close_line,
         NameStage::across_within, false, 30},
        {"across a line within reach, before across it further out", with(ring_and_close_line, {face_on_the_left(80)}),
         NameStage::across_within, false},
        {"across a line further out, before that line broken through its middle",
         with(ring_and_close_line, {face_on_the_left(80), mark_past_the_line}),
         NameStage::across_further, false},
        {"that line broken through its middle, before a place something touches across it",
         with(ring_and_close_line, {face_on_the_left(80)}, marks_past_the_line),
         NameStage::breaking_through_its_middle, true},
        {"touched by marks on both sides further out, where nothing else holds it",
         with({ring, face_on_the_left(80), mark_at(close, 5)}, {}, marks_past_the_line), NameStage::touching, false},
    };
    for (const Case& c : cases) {
        labels::Placed placed;
        int width = 0, height = 0;
        run_case([&] {
            labels::Ground ground;
            // The name printed over its point, up to its right.
            const labels::Ink ink = labels::text_ink({p.x - 4, p.y - 20}, to_cp932("P"));
            width = ink.x1 - ink.x0 + 1, height = ink.y1 - ink.y0 + 1;
            for (const Layer& layer : c.figure) layer(ground, {static_cast<float>(width), static_cast<float>(height)});
            labels::Wish wish{ink, labels::names::point(p, {}, 30, 1), 80};
            wish.further = labels::names::point(p, {}, c.further_out, 1);
            placed = labels::place(ground, wish);
        });
        EXPECT_EQ(static_cast<int>(placed.stage), static_cast<int>(c.stage))
            << c.name << " (the name " << width << " x " << height << " px, moved " << placed.dx << ", " << placed.dy
            << ")";
        EXPECT_EQ(placed.halo, c.halo) << c.name;
        EXPECT_EQ(placed.breaks_other_lines,
                  c.stage == NameStage::within_breaking_a_line || c.stage == NameStage::breaking_through_its_middle)
            << c.name;
    }
}


// A halo leaves no piece of a line shorter than 8 px beside a name: a piece
// its break would leave between the name and the line's end goes with the
// break, on the page too, and a longer one stays; so does another line's or
// a mark's pixel in it. The name here stands 4 px (or 12 px) from the end of
// a level line it breaks; a line across the stub, or a mark on it, keeps its
// pixels; a second line lying on the first (a side pressed onto a diagonal),
// which the halo breaks too, goes with its stub, and runs on past the name
// with the first: the piece there, though no pixel of it is the second
// line's alone, stays. Where the line's end is a point of the figure (a
// corner), the stub holds it and stays whole: a corner keeps its lines.
TEST(LabelPlacer, APieceOfLineTooShortToStandBreaksWithTheHalo) {
    enum class Across { nothing, a_line, a_mark, a_line_on_it };
    struct Case {
        const char* name;
        float from_the_end;  // px between the line's end and the name's ink
        Across across;
        bool taken;          // the stub goes with the break
        bool end_a_point = false;  // the line's end is one of the figure's points
    };
    const Case cases[] = {
        {"a stub of 4 px goes", 4, Across::nothing, true},
        {"a piece of 12 px stays", 12, Across::nothing, false},
        {"a stub of 4 px goes, another line's pixels across it stay", 4, Across::a_line, true},
        {"a stub of 4 px goes, a mark's pixels on it stay", 4, Across::a_mark, true},
        {"a stub of 4 px of two lines lying on each other goes, their piece past the name stays", 4,
         Across::a_line_on_it, true},
        {"a stub of 4 px holding a corner stays", 4, Across::nothing, false, true},
    };
    for (const Case& c : cases) {
        labels::Placed placed;
        std::set<std::pair<int, int>> stub, kept, blank_after, past_the_name;
        run_case([&] {
            erase_all();
            RT_SET_LINE_WIDTH(5);
            const Spot end{300, 400};
            const labels::Ink ink = labels::text_ink({end.x + c.from_the_end - 3, end.y - 20}, to_cp932("N"));
            const float first = static_cast<float>(ink.x0) - c.from_the_end;  // the line's end: its ink's distance left
            labels::Ground ground;
            ground.add_line({first, end.y}, {first + 200, end.y}, 5);
            if (c.across == Across::a_line) ground.add_line({first, end.y - 30}, {first, end.y + 30}, 1);
            if (c.across == Across::a_mark) ground.add_stroke(line_ink(first, end.y - 3, first, end.y + 3, 1));
            placed.ink = ink;
            placed.halo = true;
            placed.halo_point = {first + 200, end.y};
            placed.halo_lines = {{first, end.y, first + 200, end.y, 5}};
            if (c.across == Across::a_line_on_it) {
                ground.add_line({first, end.y}, {first + 150, end.y}, 5);
                placed.halo_lines.push_back({first, end.y, first + 150, end.y, 5});
            }
            std::vector<labels::Placed> all{placed};
            std::vector<Spot> points;
            if (c.end_a_point) points.push_back({first, end.y});
            labels::take_short_pieces(ground, points, all);
            placed = all[0];
            // On the page: the line drawn, the name's halo, then the line drawn again.
            RT_LINE(first, end.y, false, first + 200, end.y, 0);
            labels::break_strokes_round(all);
            RT_LINE(first, end.y, false, first + 200, end.y, 0);
            for (const InkRun& r : line_ink(first, end.y, first + 200, end.y, 5))
                for (int x = r.x0; x < r.x1; ++x)
                    if (x < ink.x0 - 2) stub.insert({x, r.y});
            for (const InkRun& r : placed.halo_taken)
                for (int x = r.x0; x < r.x1; ++x) kept.insert({x, r.y});
            for (const auto& [x, y] : stub)
                if (surface_colour(x, y) != 0) blank_after.insert({x, y});
            for (const auto& [x, y] : kept)
                if (x > ink.x1) past_the_name.insert({x, y});
        });
        EXPECT_TRUE(past_the_name.empty()) << c.name << ": " << past_the_name.size() << " px taken past the name";
        EXPECT_EQ(!placed.halo_taken.empty(), c.taken) << c.name;
        if (!c.taken) {
            EXPECT_TRUE(blank_after.empty()) << c.name << ": the piece shows";
            continue;
        }
        // The stub's pixels go, drawn before the halo or after it, but those
        // another line or a mark sets there.
        EXPECT_EQ(blank_after, kept) << c.name << ": the pixels taken are the pixels left blank";
        if (c.across == Across::nothing || c.across == Across::a_line_on_it)
            EXPECT_EQ(kept, stub) << c.name;
        else
            EXPECT_LT(kept.size(), stub.size()) << c.name;
    }
}

// A halo keeps every point of the figure its ink: a name whose halo would
// cut a line it breaks short of another point on it (leaving a piece that
// would go with the break, or a dash), whose body would stand over another
// point, or whose halo would leave a stub of its own line at its own point
// that reads as a prime, may not stand there; one whose halo leaves the
// line a piece long enough to stand may. The name "N" stands on a level
// line (pen 5) its halo breaks, its ink's left edge `from_the_end` px right
// of the line's left end; the point the table names is that end, another
// point on the line (a corner the line reaches), or the name's own point.
TEST(LabelPlacer, AHaloKeepsEveryPointOfTheFigureItsInk) {
    enum class End { another_point, its_own_point };
    struct Case {
        const char* name;
        float from_the_end;  // px between the line's left end and the name's ink
        End end;
        bool over_a_point;   // another point stands under the name's body
        bool keeps;          // the place keeps every point's ink
    };
    const Case cases[] = {
        {"a halo 4 px from a corner on the line it breaks cuts the corner's line short", 4, End::another_point, false,
         false},
        {"a halo 7 px from a corner leaves a dash that holds the corner", 7, End::another_point, false, false},
        {"a halo 16 px from a corner leaves the line a piece that stands", 16, End::another_point, false, true},
        {"a halo 6 px from its own point leaves a prime of its own line", 6, End::its_own_point, false, false},
        {"a halo 16 px from its own point leaves its own line a piece that stands", 16, End::its_own_point, false,
         true},
        {"a body over another point", 16, End::another_point, true, false},
    };
    for (const Case& c : cases) {
        bool keeps = !c.keeps;
        run_case([&] {
            const Spot end{300, 400};
            const labels::Ink ink = labels::text_ink({end.x + c.from_the_end - 3, end.y - 20}, to_cp932("N"));
            const float first = static_cast<float>(ink.x0) - c.from_the_end;  // the line's left end
            labels::Ground ground;
            ground.add_line({first, end.y}, {first + 200, end.y}, 5);
            const Spot corner{first, end.y}, middle{first + 100, end.y};
            std::vector<Spot> points{corner, {first + 200, end.y}, middle};
            if (c.over_a_point) {
                // A line ending under the name's body, its end a point.
                const Spot under{static_cast<float>(ink.x0 + ink.x1) / 2, static_cast<float>(ink.y0) + 4};
                ground.add_line(under, {under.x, under.y - 60}, 5);
                points.push_back(under);
            }
            const Spot own = c.end == End::its_own_point ? corner : middle;
            const std::vector<const labels::Ground::Line*> broken{&ground.lines().front()};
            keeps = labels::halo_keeps_the_points(ground, own, points, ink, broken);
        });
        EXPECT_EQ(keeps, c.keeps) << c.name;
    }
}

}  // namespace
}  // namespace lesson

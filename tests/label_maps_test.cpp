// The label placer's faster ways of asking give the rules' own answers: the
// maps its search reads moves from, the fields and nearest pixels it reads
// distances from, and the pieces its line of sight keeps, each held to the
// plain rule over varied grounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "framework/framework.h"
#include "framework/labels/candidates.h"
#include "framework/labels/move_maps.h"
#include "platform/line_through.h"
#include "framework/labels/own_lines.h"
#include "framework/labels/room.h"
#include "headless_run.h"

namespace lesson {
namespace {

using testing::run_case;
using Layer = labels::Ground::Layer;

// Random grounds about a centre: lines of every pen, a sector, a dotted arc
// whose dots touch in one part and stand apart in the other, dots and a
// text; what `lay` lays after the first mark stands for a try's part.
struct RandomGround {
    std::mt19937 random;
    explicit RandomGround(unsigned seed) : random(seed) {}
    float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    Spot near(Spot centre, float spread) {
        return {centre.x + uniform(-spread, spread), centre.y + uniform(-spread, spread)};
    }
    void lay_lines(labels::Ground& ground, Spot centre) {
        for (int k = 0; k < 3; ++k) {
            RT_SET_LINE_WIDTH(std::floor(uniform(1, 7)));
            ground.add_line(near(centre, 60), near(centre, 60), RT_GET_LINE_WIDTH());
        }
    }
    void lay_marks(labels::Ground& ground, Spot centre) {
        RT_SET_LINE_WIDTH(std::floor(uniform(1, 5)));
        const Spot at = near(centre, 40);
        ground.add_sector(at, uniform(5, 40), uniform(0, 1), uniform(0, 1), RT_GET_LINE_WIDTH());
        std::vector<Spot> dots;
        for (int d = 0; d < 12; ++d) dots.push_back({at.x - 40 + (d < 6 ? 2.0f : 7.0f) * d, at.y + uniform(-1, 1)});
        ground.add_dotted_arc(dots, RT_GET_LINE_WIDTH());
        for (int k = 0; k < 3; ++k) {
            const Spot dot = near(centre, 50);
            ground.add_dot(dot_ink(dot.x, dot.y));
        }
    }
};

const char* const letters[] = {"A", "Q", "12cm", "a'", "∠x"};

// A map of moves against the rule it stands for, move by move within reach:
// the first few moves where they disagree.
void expect_map(const labels::Moves& map, int reach, const std::function<bool(int dx, int dy)>& rule,
                const std::string& what) {
    int disagreements = 0;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (map.at(dx, dy) != rule(dx, dy) && ++disagreements <= 3)
                ADD_FAILURE() << what << ", move (" << dx << ", " << dy << "): the map says " << map.at(dx, dy);
    EXPECT_EQ(disagreements, 0) << what;
}

// A figure's ground shared by its tries and what a try lays on it, mapped
// apart and joined, are the whole ground mapped at once; and the try's part
// read off the ground's journal holds the pixels the try set.
TEST(LabelMaps, ASharedGroundAndATrysPartJoinedMapAsTheWholeGround) {
    run_case([&] {
        RandomGround make(11);
        for (int n = 0; n < 8; ++n) {
            const Spot centre{make.uniform(120, 1320), make.uniform(120, 780)};
            labels::Ground ground;
            make.lay_lines(ground, centre);
            const labels::Ground::Mark bare = ground.mark();
            make.lay_marks(ground, centre);
            if (n % 2) make.lay_lines(ground, centre);  // a try may lay lines too
            const labels::Ground part = ground.laid_since(bare);
            labels::Ground shared = ground;
            shared.back_to(bare);
            const labels::Ink ink = labels::text_ink(make.near(centre, 20), to_cp932(letters[n % 5]));
            const int reach = 20;
            for (const auto& [layer, most] : {std::pair{Layer::strokes, 3}, std::pair{Layer::dots, 2}, std::pair{Layer::marks, 0}}) {
                const auto whole = labels::near_moves(ground, ink, reach, layer, most);
                const auto a = labels::near_moves(shared, ink, reach, layer, most);
                const auto b = labels::near_moves(part, ink, reach, layer, most);
                for (int g = 0; g <= most; ++g) {
                    labels::Moves joined = a[static_cast<std::size_t>(g)];
                    for (std::size_t i = 0; i < joined.bits.size(); ++i) joined.bits[i] |= b[static_cast<std::size_t>(g)].bits[i];
                    expect_map(joined, reach,
                               [&](int dx, int dy) { return whole[static_cast<std::size_t>(g)].at(dx, dy); },
                               "ground " + std::to_string(n) + ", layer " + std::to_string(static_cast<int>(layer)) +
                                   ", within " + std::to_string(g));
                }
            }
            // A label's recall makes its maps of the whole ground from the
            // two parts the same (a try's marks among its strokes, the shared
            // maps kept for the next try).
            labels::Layers layers;
            layers.lay(ground, bare);
            labels::LabelRecall recall;
            recall.layers = &layers;
            const labels::Wish wish{ink, nullptr, reach};
            const labels::LabelMaps& maps = recall.make(ground, wish);
            for (const auto& [layer, most] : {std::pair{Layer::strokes, 3}, std::pair{Layer::dots, 2}, std::pair{Layer::marks, 0}}) {
                const auto whole = labels::near_moves(ground, ink, reach, layer, most);
                const std::vector<labels::Moves>& made =
                    layer == Layer::strokes ? maps.strokes : layer == Layer::dots ? maps.dots : std::vector{maps.marks};
                for (int g = 0; g <= most; ++g)
                    expect_map(made[static_cast<std::size_t>(g)], reach,
                               [&](int dx, int dy) { return whole[static_cast<std::size_t>(g)].at(dx, dy); },
                               "recall, ground " + std::to_string(n) + ", layer " + std::to_string(static_cast<int>(layer)));
            }
            // Whether the try set a pixel in a box is whether its part has one there.
            for (int k = 0; k < 20; ++k) {
                const Spot c = make.near(centre, 80);
                const int x0 = static_cast<int>(c.x), y0 = static_cast<int>(c.y), x1 = x0 + 15, y1 = y0 + 15;
                const bool any = part.any(Layer::strokes, x0, y0, x1, y1) || part.any(Layer::dots, x0, y0, x1, y1) ||
                                 part.any(Layer::marks, x0, y0, x1, y1);
                EXPECT_EQ(ground.laid_since_in(bare, x0, y0, x1, y1), any) << "ground " << n << ", box at " << x0 << ", " << y0;
            }
        }
    });
}

// A move a line surely reaches deeper into the ink than a graze is one where
// the line's depth, as the room rule counts it, is deeper than the graze.
TEST(LabelMaps, TheMovesALineSurelyReachesTooDeepForAGrazeAreTooDeep) {
    run_case([&] {
        RandomGround make(5);
        int surely = 0;
        for (int n = 0; n < 10; ++n) {
            const Spot centre{make.uniform(120, 1320), make.uniform(120, 780)};
            labels::Ground ground;
            make.lay_lines(ground, centre);
            const labels::Ink ink = labels::text_ink(make.near(centre, 20), to_cp932(letters[n % 5]));
            const int reach = 20;
            for (const float graze : {0.0f, 1.0f, 2.5f}) {
                const labels::Moves deeper = labels::deeper_moves(ground, 0, ground.lines().size(), ink, reach, graze);
                for (int dy = -reach; dy <= reach; ++dy)
                    for (int dx = -reach; dx <= reach; ++dx) {
                        if (!deeper.at(dx, dy)) continue;
                        ++surely;
                        EXPECT_GT(labels::line_depth(ground, labels::shifted(ink, dx, dy)), graze)
                            << "ground " << n << ", graze " << graze << ", move (" << dx << ", " << dy << ")";
                    }
            }
        }
        EXPECT_GT(surely, 1000) << "the grounds must hold moves a line surely reaches too deep";
    });
}

// The moves at which the ink crowds a text, and touches one, are where the
// room rule finds it short of the text's room, and of a blank pixel.
TEST(LabelMaps, TheMovesThatCrowdOrTouchATextAreWhereTheRoomRuleSaysSo) {
    run_case([&] {
        RandomGround make(9);
        for (int n = 0; n < 8; ++n) {
            const Spot centre{make.uniform(120, 1320), make.uniform(120, 780)};
            labels::Ground ground;
            const labels::Ink text = labels::text_ink(make.near(centre, 10), to_cp932(letters[(n + 2) % 5]));
            ground.add_text(text);
            const labels::Ink ink = labels::text_ink(make.near(centre, 25), to_cp932(letters[n % 5]));
            const int reach = 30;
            auto room = [&](int dx, int dy) { return labels::room_of(ground, labels::shifted(ink, dx, dy)); };
            expect_map(labels::moves_short_of_text(text, ink, reach), reach,
                       [&](int dx, int dy) { return room(dx, dy).short_by > 0; }, "crowding, ground " + std::to_string(n));
            expect_map(labels::moves_touching(ground.texts, ink, reach), reach,
                       [&](int dx, int dy) { return room(dx, dy).from_texts < 1; }, "touching, ground " + std::to_string(n));
        }
    });
}

// A text's field gives the blank px between an ink and the text that
// pairing their runs gives, at every move and for every room asked of it:
// made for the text, kept for it, and kept for the same text elsewhere (the
// field of its shape, moved).
TEST(LabelMaps, ATextsFieldGivesTheBlankPixelsItsRunsGive) {
    run_case([&] {
        RandomGround make(3);
        for (int n = 0; n < 6; ++n) {
            const Spot centre{make.uniform(120, 1320), make.uniform(120, 780)};
            const labels::Ink near_text = labels::text_ink(centre, to_cp932(letters[n % 5]));
            const labels::Ink near_ink = labels::text_ink(make.near(centre, 10), to_cp932(letters[(n + 1) % 5]));
            const labels::TextField made(near_text);
            const std::shared_ptr<const labels::TextField> kept = labels::text_field(near_text);
            // The same text and ink further on, its field kept by the shape.
            const int sx = 37 + 11 * n, sy = -23 + 5 * n;
            const labels::Ink far_text = labels::shifted(near_text, sx, sy), far_ink = labels::shifted(near_ink, sx, sy);
            const std::shared_ptr<const labels::TextField> moved = labels::text_field(far_text);
            struct Asked {
                const labels::TextField& field;
                const labels::Ink &text, &ink;
                const char* which;
            };
            int disagreements = 0;
            for (const Asked& a : {Asked{made, near_text, near_ink, "made"}, Asked{*kept, near_text, near_ink, "kept"},
                                   Asked{*moved, far_text, far_ink, "moved"}})
                for (int dy = -45; dy <= 45; ++dy)
                    for (int dx = -45; dx <= 45; ++dx)
                        for (const int enough : {1, labels::room_from_text, labels::room_beside_text}) {
                            const int plain = labels::blank_between(labels::shifted(a.ink, dx, dy), a.text, enough);
                            if (a.field.blank(a.ink, enough, dx, dy) != plain && ++disagreements <= 3)
                                ADD_FAILURE() << "ground " << n << ", " << a.which << ", move (" << dx << ", " << dy
                                              << "), enough " << enough;
                        }
            EXPECT_EQ(disagreements, 0) << "ground " << n;
        }
    });
}

// What the searches of one ink's moves keep of a text answers as the rule
// does when asked again, by another search of the same ink and with more or
// less room asked: the blank px exactly below the room asked, else the room.
TEST(LabelMaps, WhatAMoveKeptOfATextAnswersAsTheRuleAskedAgain) {
    run_case([&] {
        RandomGround make(5);
        for (int n = 0; n < 4; ++n) {
            const Spot centre{make.uniform(120, 1320), make.uniform(120, 780)};
            labels::Ground ground;
            ground.add_text(labels::text_ink(centre, to_cp932(letters[n % 5])));
            const labels::Ink ink = labels::text_ink(make.near(centre, 10), to_cp932(letters[(n + 1) % 5]));
            const int reach = 20;
            int disagreements = 0;
            // Three searches in turn, each asking every move with a room
            // drawn afresh: a small room first leaves only "at least" kept.
            for (int search = 0; search < 3; ++search) {
                labels::TextRooms texts(ground, &ink, reach);
                for (int dy = -reach; dy <= reach; ++dy)
                    for (int dx = -reach; dx <= reach; ++dx) {
                        const labels::Ink moved = labels::shifted(ink, dx, dy);
                        const int enough = std::uniform_int_distribution<int>(0, labels::room_beside_text)(make.random);
                        const int plain = labels::blank_between(moved, ground.texts[0], enough);
                        if (texts.blank(moved, 0, enough) != plain && ++disagreements <= 3)
                            ADD_FAILURE() << "ground " << n << ", search " << search << ", move (" << dx << ", " << dy
                                          << "), enough " << enough;
                    }
            }
            EXPECT_EQ(disagreements, 0) << "ground " << n;
        }
    });
}

// The pixel nearest a point, found from the rows nearest it outwards, is the
// one every run gives (of several as near, the first run's), and an ink comes
// within a distance of a point exactly where its nearest pixel does.
TEST(LabelMaps, TheNearestPixelIsTheOneEveryRunGives) {
    run_case([&] {
        RandomGround make(13);
        for (int n = 0; n < 40; ++n) {
            const labels::Ink ink = labels::text_ink({make.uniform(100, 1300), make.uniform(100, 800)}, to_cp932(letters[n % 5]));
            for (int k = 0; k < 50; ++k) {
                // Points about the ink, some on the half pixel, where pixels tie.
                Spot p = make.near(ink.middle(), 40);
                if (k % 3 == 0) p = {std::round(p.x) + 0.5f, std::round(p.y)};
                float best = 1e30f;
                Spot at{};
                for (const InkRun& r : ink.runs) {
                    const Spot q{std::clamp(p.x, static_cast<float>(r.x0) + 0.5f, static_cast<float>(r.x1) - 0.5f),
                                 static_cast<float>(r.y) + 0.5f};
                    const float d = (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y);
                    if (d < best) best = d, at = q;
                }
                const labels::NearestPixel found = labels::nearest_pixel(ink, p);
                EXPECT_EQ(found.distance2, best) << "ink " << n << ", point " << k;
                EXPECT_TRUE(found.at.x == at.x && found.at.y == at.y) << "ink " << n << ", point " << k;
                const float distance = std::sqrt(best);
                for (const float d : {distance, std::nextafter(distance, 0.0f), distance + 2, distance - 2})
                    EXPECT_EQ(labels::ink_within(ink, p, d), distance <= d) << "ink " << n << ", point " << k << ", distance " << d;
            }
        }
    });
}

// The moves a label's recall knows not to name its point are moves where the
// test of belonging fails; and of those whose box is within reach, every move
// whose middle stands nearer another point is among them.
TEST(LabelMaps, TheMovesKnownNotToNameAPointDoNotNameIt) {
    run_case([&] {
        RandomGround make(17);
        for (int n = 0; n < 12; ++n) {
            const Spot p{make.uniform(200, 1200), make.uniform(200, 700)};
            std::vector<Spot> others;
            for (int k = 0; k < 4; ++k) others.push_back(make.near(p, 70));
            labels::Wish wish{labels::text_ink(make.near(p, 30), to_cp932(letters[n % 5])),
                              labels::names::point(p, others, 40, n % 2 ? 1.0f : 0.0f), 60};
            labels::Naming naming;
            const labels::Moves& known = naming.not_named(wish, wish.belongs);
            int known_moves = 0;
            for (int dy = -wish.reach; dy <= wish.reach; ++dy)
                for (int dx = -wish.reach; dx <= wish.reach; ++dx) {
                    if (dx * dx + dy * dy > wish.reach * wish.reach) continue;
                    const labels::Ink moved = labels::shifted(wish.ink, dx, dy);
                    const bool by_middle = !wish.belongs.too_far(wish.ink, dx, dy) && wish.belongs.by_middle(moved.middle());
                    known_moves += known.at(dx, dy);
                    EXPECT_EQ(known.at(dx, dy), !by_middle) << "label " << n << ", move (" << dx << ", " << dy << ")";
                    if (known.at(dx, dy)) {
                        EXPECT_FALSE(wish.belongs(moved)) << "label " << n << ", move (" << dx << ", " << dy << ")";
                    }
                }
            EXPECT_GT(known_moves, 0) << "label " << n;
        }
    });
}

// The line of sight as the rule reads it, every piece of the ground asked:
// from the ink's pixel nearest to what the label names to the nearest point
// of it, crossing no piece but those through a named point, at a side's ends
// or on what it names.
bool plain_sight(const labels::Ground& ground, const labels::Ink& ink, const labels::Sight& sight) {
    if (sight.empty() || ink.empty()) return true;
    auto d2 = [](Spot a, Spot b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); };
    auto nearest_on = [](Spot p, Spot a, Spot b) {
        const float dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
        const float t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0f, 1.0f) : 0;
        return Spot{a.x + t * dx, a.y + t * dy};
    };
    auto cross = [](Spot o, Spot a, Spot b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    auto meet = [&](Spot p, Spot q, Spot u, Spot v) {
        const float c1 = cross(u, v, p), c2 = cross(u, v, q), c3 = cross(p, q, u), c4 = cross(p, q, v);
        if (((c1 > 0 && c2 < 0) || (c1 < 0 && c2 > 0)) && ((c3 > 0 && c4 < 0) || (c3 < 0 && c4 > 0))) return true;
        auto on = [&](Spot a, Spot b, Spot c) { return d2(nearest_on(c, a, b), c) < 1e-6f; };
        return on(u, v, p) || on(u, v, q) || on(p, q, u) || on(p, q, v);
    };
    // Only point targets here: the nearest pixel, of several as near the first run's.
    const Spot to = sight.target[0].a;
    Spot from{};
    float best = 1e30f;
    for (const InkRun& r : ink.runs) {
        const Spot q{std::clamp(to.x, static_cast<float>(r.x0) + 0.5f, static_cast<float>(r.x1) - 0.5f), static_cast<float>(r.y) + 0.5f};
        if (d2(to, q) < best) best = d2(to, q), from = q;
    }
    const float through2 = static_cast<float>(runs_by_within * runs_by_within);
    for (const labels::Ground::Piece& piece : ground.pieces()) {
        if (!meet(from, to, piece.a, piece.b)) continue;
        bool through = false;
        for (const labels::Ground::Piece& other : ground.pieces())
            if (other.stroke == piece.stroke && d2(nearest_on(to, other.a, other.b), to) <= through2) through = true;
        if (!through) return false;
    }
    return true;
}

// The line of sight asked of the pieces near a label, nearest the point
// first, over a figure's shared ground and a try's part apart, is the rule
// asked of every piece.
TEST(LabelMaps, TheLineOfSightOfThePiecesKeptIsTheRulesOverEveryPiece) {
    run_case([&] {
        RandomGround make(21);
        int out_of_sight = 0, asked = 0;
        for (int n = 0; n < 10; ++n) {
            const Spot centre{make.uniform(150, 1290), make.uniform(150, 750)};
            labels::Ground ground;
            make.lay_lines(ground, centre);
            const labels::Ground::Mark bare = ground.mark();
            make.lay_marks(ground, centre);
            const Spot p = make.near(centre, 30);
            const labels::Sight sight = labels::sight_of_point(p);
            const labels::Ink ink = labels::text_ink(make.near(p, 25), to_cp932(letters[n % 5]));
            const int reach = 40;
            const labels::Wish wish{ink, labels::names::point(p, {}), reach};
            labels::Looking looking(ground, wish, bare.pieces);
            const labels::LinesOfSight& lines = looking.lines(labels::Test::belongs);
            for (int dy = -reach; dy <= reach; dy += 2)
                for (int dx = -reach; dx <= reach; dx += 2) {
                    const labels::Ink moved = labels::shifted(ink, dx, dy);
                    const bool plain = plain_sight(ground, moved, sight);
                    ++asked, out_of_sight += !plain;
                    EXPECT_EQ(lines.clear(moved), plain) << "ground " << n << ", move (" << dx << ", " << dy << ")";
                    EXPECT_EQ(labels::in_sight(ground, moved, sight), plain) << "ground " << n << ", move (" << dx << ", " << dy << ")";
                }
        }
        EXPECT_GT(out_of_sight, asked / 20) << "the grounds must hide the point from many places";
    });
}

// An ink that holds a run of no pixels (a row it crosses without setting
// one) is in sight where its pixels are: the empty run has no pixel nearest
// the point, and the way from it through a line is no way at all.
TEST(LabelMaps, ARunOfNoPixelsHasNoWayToThePoint) {
    run_case([&] {
        labels::Ground ground;
        RT_SET_LINE_WIDTH(3);
        // A short line 7 px above the point, too far off to run through it.
        ground.add_line({180, 203}, {220, 203}, RT_GET_LINE_WIDTH());
        const Spot p{200, 210};
        // The ink's one pixel level with the point, beside the line's end;
        // an empty run just above the line, nearer the point.
        const labels::Ink pixel = labels::ink_from({{210, 320, 321}});
        const labels::Ink with_an_empty_run = labels::ink_from({{200, 200, 200}, {210, 320, 321}});
        EXPECT_TRUE(labels::in_sight(ground, pixel, labels::sight_of_point(p)));
        EXPECT_TRUE(labels::in_sight(ground, with_an_empty_run, labels::sight_of_point(p)))
            << "the way goes from the ink's one pixel, not from the empty run across the line";
    });
}

// A point's name beside the lines through its point: the room it keeps from
// the rest of the figure is the room on a ground without those lines (where
// another line crosses one of them, what that line sets stays, and only
// that: an own line's pixels kept wherever another line comes near would
// leave room short there); where two of them run on through the point (a
// crossing), touching either is marked, where one does (a midpoint) none
// is; and a name stands across a line from its point only across a line the
// point is not on.
TEST(LabelMaps, BesideItsOwnLinesANameKeepsRoomFromTheRestAlone) {
    run_case([&] {
        RT_SET_LINE_WIDTH(5);
        const Spot point{400, 400};
        const Spot left{300, 400}, right{520, 400}, below{400, 520}, above{400, 345};
        const Spot other_a{280, 330}, other_b{520, 330};  // 70 px above the point, not through it
        // A line crossing the own line 40 px right of the point, slanting.
        const Spot crossing_a{420, 460}, crossing_b{460, 340};
        const labels::Ink ink = labels::text_ink({390, 350}, to_cp932("A"));
        const int reach = 60;
        struct Case {
            const char* what;
            bool crossing;       // two own lines run on through the point
            bool another_cross;  // another line crosses an own line near the name
        };
        const Case cases[] = {{"one line runs on through the point", false, false},
                              {"two lines run on through the point", true, false},
                              {"another line crosses an own line beside the name", false, true}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const bool crossing = c.crossing;
            labels::Ground ground, rest;
            ground.add_line(left, right, RT_GET_LINE_WIDTH());
            if (crossing)
                ground.add_line(above, below, RT_GET_LINE_WIDTH());
            else
                ground.add_line(point, below, RT_GET_LINE_WIDTH());
            for (labels::Ground* g : {&ground, &rest}) {
                g->add_line(other_a, other_b, RT_GET_LINE_WIDTH());
                g->add_sector({250, 470}, 30, 0, 0.25f, RT_GET_LINE_WIDTH());
                if (c.another_cross) g->add_line(crossing_a, crossing_b, RT_GET_LINE_WIDTH());
            }
            const auto beside = labels::beside_own_lines(ground, point, ink, reach);
            ASSERT_EQ(beside->own.size(), 2u);
            const labels::Ink body = labels::body_of(ink);
            const auto strokes = labels::near_moves(rest, body, reach, Layer::strokes, labels::room_from_stroke);
            for (int g = 0; g <= labels::room_from_stroke; ++g)
                expect_map(beside->strokes[static_cast<std::size_t>(g)], reach,
                           [&](int dx, int dy) { return strokes[static_cast<std::size_t>(g)].at(dx, dy); },
                           "the other strokes within " + std::to_string(g));
            // Its own lines overlap it where the ground's lines do, the rest aside.
            const int on_line = static_cast<int>(point.y) - (ink.y0 + ink.y1) / 2;
            EXPECT_TRUE(beside->on_own[0].at(0, on_line));
            EXPECT_EQ(beside->blank_strokes(0, on_line), labels::room_from_stroke);
            EXPECT_EQ(beside->running_on.at(0, on_line), crossing);
            EXPECT_EQ(beside->running_on.at(-40, on_line), crossing) << "touching the line running on to the left";
            // Across the other line from the point, not across its own.
            std::vector<const labels::Ground::Line*> own = beside->own;
            EXPECT_TRUE(labels::across_a_line(ground, point, labels::shifted(ink, 0, -90), own));
            EXPECT_FALSE(labels::across_a_line(ground, point, ink, own));
            EXPECT_FALSE(labels::across_a_line(ground, point, labels::shifted(ink, 0, 80), own));
        }
    });
}

}  // namespace
}  // namespace lesson

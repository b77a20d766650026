// The figure marks of the lesson framework: ray directions and angle marks,
// segment marks and dotted length arcs, squared paper and labelled polygons,
// line intersections and the coordinate graphs. Each case runs in-process as
// the one menu item of a tiny program after the real start-up, and asserts
// on what it drew (the headless trace between two markers) and on the
// variables it left.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "framework/framework.h"
#include "headless_run.h"

using lesson::testing::HeadlessRun;
using lesson::testing::TraceEvent;

namespace lesson {
namespace {

// ------------------------------------------------------------------ running a case

struct Drawn {
    // Starts at -1 and is replaced by the headless run's status in run_marks; the trap cases
    // expect 3 here.
    int status = -1;
    // Becomes true once any event between the markers has the kind "trap", and stays true for the
    // rest of the scan.
    bool trapped = false;
    std::vector<TraceEvent> events;  // what the case drew, between the markers

    // Keeps the events of one kind in the order they were drawn, so indices such as lines[2] or
    // lines[pass * 3 + 1] follow drawing order. Returns an empty vector when none match.
    std::vector<TraceEvent> of_kind(const std::string& kind) const {
        std::vector<TraceEvent> found;
        for (const TraceEvent& e : events)
            if (e.kind == kind) found.push_back(e);
        return found;
    }
    // Builds the filtered copy only to take its size, so a count costs a full scan of the case's
    // events.
    std::size_t count(const std::string& kind) const { return of_kind(kind).size(); }
};

// Runs `body` in a program with or without partial length arcs.
Drawn run_marks(std::function<void()> body, bool partial_arcs = true) {
    // Brackets the case between two plain prints, "@begin" and "@end". The loop below keeps only
    // what lies between them, which leaves out whatever the start-up and the rest of the tiny
    // program draw.
    auto framed = [&body] {
        // The marker is printed before the options are cleared, so nothing the clearing might draw
        // falls outside the bracket.
        RT_TRACE_PRINT("plain", 0, 0, 0, "@begin");
        // Options that a mark consumes start clear, whatever an earlier case left.
        GGX = 0;
        X13 = 0;
        CCC3 = 0;
        EX = 0;
        AA1 = 0;
        YOKO.clear();
        // Any EXPECT inside body runs during the headless run and counts against the calling test
        // like any other check.
        body();
        RT_TRACE_PRINT("plain", 0, 0, 0, "@end");
    };
    // Only partial_length_arcs changes between cases here. PartialArcsAreABuildSetting passes
    // false to get a program without partial arcs.
    testing::CaseSettings settings;
    settings.partial_length_arcs = partial_arcs;
    HeadlessRun run = testing::run_case(framed, settings);
    Drawn drawn;
    drawn.status = run.status;
    // inside is true between the markers. began records that "@begin" was ever seen, so a run that
    // never reaches the case fails instead of passing with no events.
    bool inside = false;
    bool began = false;
    for (const TraceEvent& e : run.events) {
        // The markers are recognised by the event's last field, the printed text. Any other plain
        // print inside the bracket is kept as a drawn event.
        if (e.kind == "plain" && e.last() == "@begin") {
            inside = began = true;
        } else if (e.kind == "plain" && e.last() == "@end") {
            inside = false;
        } else if (inside) {
            drawn.events.push_back(e);
            drawn.trapped = drawn.trapped || e.kind == "trap";
        }
    }
    // Fails when no "@begin" reached the trace; run_marks still returns what it gathered.
    EXPECT_TRUE(began) << "the case never ran";
    return drawn;
}

// A line event's ends, colour and width.
struct Line {
    // Only the ends are held. Tests that check colour and width read fields 4 and 5 of the event
    // directly.
    double x1, y1, x2, y2;
};

// Fields 0 to 3 of a line event are read as x1, y1, x2, y2.
Line line_of(const TraceEvent& e) { return {e.num(0), e.num(1), e.num(2), e.num(3)}; }

// ASSERT_EQ in a void helper leaves only this helper when the kind is wrong; the caller's later
// checks still run. Each coordinate must match within 0.01 px.
void expect_line(const TraceEvent& e, Line want, const char* what) {
    ASSERT_EQ(e.kind, "line") << what;
    Line got = line_of(e);
    EXPECT_NEAR(got.x1, want.x1, 0.01) << what;
    EXPECT_NEAR(got.y1, want.y1, 0.01) << what;
    EXPECT_NEAR(got.x2, want.x2, 0.01) << what;
    EXPECT_NEAR(got.y2, want.y2, 0.01) << what;
}

// The angle cases pass the vertex (vx, vy) and the two ray points through these six globals. Each
// call writes all six, so nothing from an earlier case leaks in.
void set_angle(float vx, float vy, float x1, float y1, float x2, float y2) {
    D = vx;
    AAA = vy;
    ZY0 = x1;
    A21 = y1;
    ZY1 = x2;
    t0000 = y2;
}

// The segment cases pass their two ends through PI, BX, HENK1 and CX. The global PI is used here
// as a coordinate, apart from kPi.
void set_segment(float x1, float y1, float x2, float y2) {
    PI = x1;
    BX = y1;
    HENK1 = x2;
    CX = y2;
}

// The first line goes through set_segment and the second into four more globals. Doubles are
// narrowed to float, which the test values survive exactly.
void set_lines(Line one, Line two) {
    set_segment(static_cast<float>(one.x1), static_cast<float>(one.y1),
                static_cast<float>(one.x2), static_cast<float>(one.y2));
    CCC0 = static_cast<float>(two.x1);
    HENK3 = static_cast<float>(two.y1);
    CY = static_cast<float>(two.x2);
    AAAX = static_cast<float>(two.y2);
}

// The truncated pi the expected angles are written in, also the value TAKASA is expected to hold.
// Expected angles such as kPi / 2 therefore match within 1e-5.
constexpr float kPi = 3.14159f;

// ------------------------------------------------------------------ ray directions

TEST(RayDirections, TableOfRaysAndBisectors) {
    // The expected start and end are one minus each ray's direction over a full turn. The upward
    // ray at kPi / 2 gives 0.75, the right-hand ray at 0 gives 1, the left ray at kPi gives 0.5.
    struct Case {
        const char* name;
        float x1, y1, x2, y2, ggx;
        float first, second, start, end, bisector;
    };
    // With GGX at -1 the second case trades the rays' roles, and the bisector turns to the other
    // side, from kPi / 4 to 5 * kPi / 4. In the third case the first point lies straight below the
    // vertex and the second lies on the vertex itself.
    const Case cases[] = {
        {"right then up", 200, 100, 100, 0, 0, 0, kPi / 2, 0.75f, 1, kPi / 4},
        {"other side of right then up", 200, 100, 100, 0, -1, kPi / 2, 0, 1, 0.75f, 5 * kPi / 4},
        {"a ray point on the vertex points left", 100, 100, 100, 200, 0, kPi, 3 * kPi / 2, 0.25f,
         0.5f, 5 * kPi / 4},
    };
    // Each case gets its own headless run, so RAY_ANGLES always starts from the same state.
    for (const Case& c : cases) {
        run_marks([&] {
            set_angle(100, 100, c.x1, c.y1, c.x2, c.y2);
            GGX = c.ggx;
            // Besides the five angles, the checks pin that GGX is left as the case set it and that
            // TAKASA holds the figures' pi afterwards.
            RAY_ANGLES();
            EXPECT_NEAR(YY1, c.first, 1e-5) << c.name;
            EXPECT_NEAR(ZX2, c.second, 1e-5) << c.name;
            EXPECT_NEAR(AIDA1, c.start, 1e-6) << c.name;
            EXPECT_NEAR(XX1, c.end, 1e-6) << c.name;
            EXPECT_NEAR(KAKKO1, c.bisector, 1e-5) << c.name;
            EXPECT_EQ(GGX, c.ggx) << c.name;
            EXPECT_EQ(TAKASA, 3.14159f);
        });
    }
}

// The ray from (0, 0) through (1, 1) points down-right, seven eighths of a turn, 5.49778 with the
// truncated pi. EXPECT_NE pins that its degrees come out 315.00003 in float rather than exactly
// 315, so a change in the pi or in the conversion shows here.
TEST(RayDirections, DownRightIsJustOver315DegreesWithThePiOfTheFigures) {
    run_marks([] {
        set_angle(0, 0, 1, 1, 0, 0);
        RAY_ANGLE();
        EXPECT_NEAR(NAGASA1, 5.49778f, 1e-5);
        EXPECT_FLOAT_EQ(t0004, 315.00003f);
        EXPECT_NE(t0004, 315.0f);
    });
}

TEST(RayDirections, AngleDegreesText) {
    struct Case {
        float first_degrees, second_degrees, ggx;
        float degrees;
        const char* text;
    };
    // 350 and 10 degrees straddle zero. With GGX 0 the 20 degrees between them are reported, and
    // with GGX -1 the other side's 340, both as text in HH2.
    const Case cases[] = {{0, 90, 0, 90, "90"}, {350, 10, 0, 20, "20"}, {350, 10, -1, 340, "340"}};
    for (const Case& c : cases) {
        run_marks([&] {
            // Ray points lie 100 px from the vertex (500, 500). y subtracts the sine because
            // screen y grows downward, so 90 degrees points up.
            float a = c.first_degrees * kPi / 180;
            float b = c.second_degrees * kPi / 180;
            set_angle(500, 500, 500 + 100 * std::cos(a), 500 - 100 * std::sin(a),
                      500 + 100 * std::cos(b), 500 - 100 * std::sin(b));
            GGX = c.ggx;
            ANGLE_DEGREES_TEXT();
            EXPECT_NEAR(t0004, c.degrees, 0.01) << c.text;
            EXPECT_EQ(HH2, c.text);
        });
    }
}

// ------------------------------------------------------------------ angle marks

TEST(AngleArc, ArcsSpanTheQuarterFromTheRightRayUp) {
    // With Q at 2 and SIZE1 at 40 the quarter gets two arcs, of radius 32 and 24. The checks below
    // show that SIZE1 and YOKO are used up by the call while GGX is left alone.
    Drawn drawn = run_marks([] {
        set_angle(100, 100, 200, 100, 100, 0);
        Q = 2;
        SIZE1 = 40;
        TKAI2 = 4;
        GGX = 0;
        DRAW_ANGLE_ARC();
        EXPECT_EQ(SIZE1, 0);
        EXPECT_EQ(GGX, 0);
        EXPECT_TRUE(YOKO.empty());
    });
    auto arcs = drawn.of_kind("circle");
    ASSERT_EQ(arcs.size(), 2u);
    const double radii[] = {32, 24};
    for (std::size_t k = 0; k < 2; ++k) {
        // Circle fields as read here: 0 the centre x, 2 the radius, 3 the colour from TKAI2, 5 and
        // 6 the start and end as fractions of a turn, 7 whether it is filled.
        EXPECT_EQ(arcs[k].num(0), 100);
        EXPECT_EQ(arcs[k].num(2), radii[k]);
        EXPECT_EQ(arcs[k].num(3), 4);
        EXPECT_NEAR(arcs[k].num(5), 0.75, 1e-6);  // start: the upward ray
        EXPECT_NEAR(arcs[k].num(6), 1, 1e-6);     // end: the right-hand ray
        EXPECT_EQ(arcs[k].num(7), 0);             // not filled
    }
}

TEST(AngleArc, CountsAndRadii) {
    struct Case {
        const char* name;
        float q, size;
        std::size_t arcs;
        float q_after;
        bool sector;
    };
    // Out-of-range counts of 7 and 9 become 1 and leave 1 in Q. A count of 0 or below draws one
    // filled sector and leaves Q as it was. With SIZE1 at 20, a count of 3 keeps only two arcs,
    // and a sector of radius 0 draws nothing.
    const Case cases[] = {
        {"seven arcs mean one", 7, 40, 1, 1, false},
        {"nine arcs mean one", 9, 40, 1, 1, false},
        {"no count gives a sector", 0, 40, 1, 0, true},
        {"a negative count gives a sector", -2, 40, 1, -2, true},
        {"arcs whose radius comes out 0 or less are left out", 3, 20, 2, 3, false},
        {"a sector of no radius draws nothing", 0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        Drawn drawn = run_marks([&] {
            set_angle(300, 300, 400, 300, 300, 200);
            Q = c.q;
            SIZE1 = c.size;
            NO = 2;
            TKAI2 = 6;
            DRAW_ANGLE_ARC();
            EXPECT_EQ(Q, c.q_after) << c.name;
        });
        auto circles = drawn.of_kind("circle");
        ASSERT_EQ(circles.size(), c.arcs) << c.name;
        // Every drawn circle must have a positive radius. A sector takes its border colour (field
        // 3) from NO and its fill (field 8) from TKAI2.
        for (const TraceEvent& e : circles) {
            EXPECT_GT(e.num(2), 0) << c.name;
            EXPECT_EQ(e.num(7), c.sector ? 1 : 0) << c.name;
            if (c.sector) {
                EXPECT_EQ(e.num(3), 2) << c.name;  // border NO
                EXPECT_EQ(e.num(8), 6) << c.name;  // fill TKAI2
            }
        }
    }
}

TEST(AngleLabel, LabelAboveItsPointAndTheTallerFractionBox) {
    struct Case {
        const char* label;
        double top_above_point;
    };
    // The fraction label's box is taller, so its top stands 90 px above the point against 54 for a
    // single letter.
    const Case cases[] = {{"P", 54}, {"ﾀ1/2ﾀ", 90}};
    for (const Case& c : cases) {
        float measured = 0;
        Drawn drawn = run_marks([&] {
            // The label is converted to CP932 before measuring, as for drawing, and MEASURE_TEXT's
            // width is read from N before LABEL_AT_ANGLE runs.
            A = to_cp932(c.label);
            MEASURE_TEXT();
            measured = N;
            // The bisector of the rays left and right, swept over the top, points up.
            set_angle(400, 400, 500, 400, 300, 400);
            SIZE1 = 10;
            YMOTO = 0;
            YOKO = to_cp932(c.label);
            LABEL_AT_ANGLE();
            EXPECT_EQ(SIZE1, 0);
            EXPECT_TRUE(YOKO.empty());
        });
        auto prints = drawn.of_kind("print");
        ASSERT_EQ(prints.size(), 1u) << c.label;
        // Field 1 is the print's top and field 0 its left edge, so a label centred on x 400 starts
        // half its measured width to the left.
        EXPECT_NEAR(prints[0].num(1), 400 - c.top_above_point, 0.01) << c.label;
        EXPECT_NEAR(prints[0].num(0), 400 - measured / 2, 0.01) << c.label;
    }
}

TEST(RightAngleMark, TheTwoOuterSidesOfTheSquare) {
    // The vertex is at (100, 100) with rays right and up, and SIZE1 is 20. The mark is one
    // polyline from (120, 100) up to (120, 80) and left to (100, 80): the square's two sides away
    // from the rays.
    Drawn drawn = run_marks([] {
        set_angle(100, 100, 200, 100, 100, 0);
        SIZE1 = 20;
        NO = 1;
        DRAW_RIGHT_ANGLE_MARK();
        // Unlike the angle arcs and labels, the right-angle mark leaves SIZE1 as it was.
        EXPECT_EQ(SIZE1, 20);
    });
    auto polys = drawn.of_kind("poly");
    ASSERT_EQ(polys.size(), 1u);
    const double want[] = {120, 100, 120, 80, 100, 80};
    // Four leading fields, then three points of two coordinates each.
    ASSERT_EQ(polys[0].fields.size(), 4u + 6u);
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(polys[0].num(4 + k), want[k], 0.01);
}

// ------------------------------------------------------------------ parallel and tick marks

TEST(ParallelMark, ChevronsFromTheMidpoint) {
    // Each chevron is two lines meeting at a tip on the segment, with wings 10 px back and 5 px to
    // either side. The second chevron stands 16 px further along, tip 116 then 132.
    Drawn drawn = run_marks([] {
        set_segment(0, 100, 200, 100);
        ENZAN = 1;
        B = 1;
        Q = 2;
        SIZE1 = 10;
        NO = 3;
        DRAW_PARALLEL_MARK();
    });
    auto lines = drawn.of_kind("line");
    ASSERT_EQ(lines.size(), 4u);
    expect_line(lines[0], {106, 105, 116, 100}, "first chevron, first wing");
    expect_line(lines[1], {106, 95, 116, 100}, "first chevron, second wing");
    expect_line(lines[2], {122, 105, 132, 100}, "second chevron, first wing");
    expect_line(lines[3], {122, 95, 132, 100}, "second chevron, second wing");
}

TEST(ParallelMark, CountsAndDegenerateSegments) {
    struct Case {
        const char* name;
        float x2, enzan, b, q;
        std::size_t lines;
        float q_after;
    };
    // A Q of 0 or 7 draws one chevron (two lines) and leaves 1 in Q. The two cases that draw
    // nothing leave Q at 2, and no case reaches the error trap.
    const Case cases[] = {
        {"no count gives one chevron", 200, 1, 1, 0, 2, 1},
        {"seven give one chevron", 200, 1, 1, 7, 2, 1},
        {"a segment of no length draws nothing", 0, 1, 1, 2, 0, 2},
        {"a ratio without parts draws nothing", 200, 1, -1, 2, 0, 2},
    };
    for (const Case& c : cases) {
        Drawn drawn = run_marks([&] {
            set_segment(0, 100, c.x2, 100);
            ENZAN = c.enzan;
            B = c.b;
            Q = c.q;
            SIZE1 = 10;
            DRAW_PARALLEL_MARK();
            EXPECT_EQ(Q, c.q_after) << c.name;
            EXPECT_EQ(SIZE1, 10) << c.name;
        });
        EXPECT_EQ(drawn.count("line"), c.lines) << c.name;
        EXPECT_FALSE(drawn.trapped) << c.name;
    }
}

// The midpoint x 100 is shifted by GGX -50 to 50. Ticks then follow one spacing apart, 58 and 66,
// each 20 px tall about the segment. GY0 is left at 24: 8 times three, for two ticks.
TEST(TickMarks, TicksOneSpacingApartPastTheShiftedMidpoint) {
    Drawn drawn = run_marks([] {
        set_segment(0, 100, 200, 100);
        GY0 = 8;
        GGX = -50;
        Q = 2;
        SIZE1 = 10;
        DRAW_TICK_MARKS();
        EXPECT_EQ(GY0, 24);
        EXPECT_EQ(GGX, -50);
    });
    auto lines = drawn.of_kind("line");
    ASSERT_EQ(lines.size(), 2u);
    expect_line(lines[0], {58, 90, 58, 110}, "first tick");
    expect_line(lines[1], {66, 90, 66, 110}, "second tick");
}

TEST(TickMarks, SpacingAndCounts) {
    struct Case {
        const char* name;
        float x2, gy0, q;
        std::vector<double> tick_x;
        float gy0_after, q_after;
    };
    // GY0 comes back as the spacing used times one more than the number of ticks drawn. Spacing 40
    // is taken as 8, so one tick leaves 16. Spacing -5 with two ticks leaves -15, and the
    // zero-length segment still leaves 24.
    const Case cases[] = {
        {"no count still draws one tick", 200, 8, 0, {108}, 16, 0},
        {"a spacing over 30 means 8", 200, 40, 1, {108}, 16, 1},
        {"a negative spacing runs towards the first end", 200, -5, 2, {95, 90}, -15, 2},
        {"a count below 0 means one", 200, 8, -3, {108}, 16, 1},
        {"a segment of no length draws nothing, the spacing still grows", 0, 8, 2, {}, 24, 2},
    };
    for (const Case& c : cases) {
        Drawn drawn = run_marks([&] {
            set_segment(0, 100, c.x2, 100);
            GY0 = c.gy0;
            GGX = 0;
            Q = c.q;
            SIZE1 = 10;
            DRAW_TICK_MARKS();
            EXPECT_EQ(GY0, c.gy0_after) << c.name;
            EXPECT_EQ(Q, c.q_after) << c.name;
        });
        auto lines = drawn.of_kind("line");
        ASSERT_EQ(lines.size(), c.tick_x.size()) << c.name;
        for (std::size_t k = 0; k < lines.size(); ++k)
            EXPECT_NEAR(lines[k].num(0), c.tick_x[k], 0.01) << c.name;
    }
}

// GY0 carries over between calls. The first call uses 8 and leaves 16. The second uses 16 and
// leaves 32. The third reads 32, over 30, so it uses 8 again, giving 8, 16, 8, 16.
TEST(TickMarks, SpacingGrowsFrom8To16To32AndBackTo8) {
    std::vector<float> spacings;
    run_marks([&] {
        GY0 = 8;
        for (int call = 0; call < 4; ++call) {
            set_segment(0, 100, 200, 100);
            GGX = 0;
            Q = 1;
            SIZE1 = 10;
            DRAW_TICK_MARKS();
            spacings.push_back(GY0 / 2);  // one tick leaves twice the spacing used
        }
    });
    EXPECT_EQ(spacings, (std::vector<float>{8, 16, 8, 16}));
}

// ------------------------------------------------------------------ length arcs

TEST(LengthArc, DotCountsForSeveralSpacings) {
    struct Case {
        float tani;
        std::size_t dots;
    };
    // The counts fit one dot per TANI over 180 plus the first dot: 180 / 10 + 1 is 19, and 180 / 7
    // rounds down to 25, giving 26. A TANI of 0, below 0, or tiny yields the single first dot.
    const Case cases[] = {{10, 19}, {15, 13}, {7, 26}, {1, 181}, {200, 1}, {0, 1}, {-5, 1}, {1e-30f, 1}};
    for (const Case& c : cases) {
        Drawn drawn = run_marks([&] {
            D = 100;
            AAA = 200;
            ZY0 = 300;
            A21 = 200;
            Y = 2;
            KAKUDAI = 1;
            TANI = c.tani;
            EX = 0;
            NO = 1;
            DRAW_LENGTH_ARC();
        });
        auto dots = drawn.of_kind("circle");
        EXPECT_EQ(dots.size(), c.dots) << "TANI " << c.tani;
        ASSERT_FALSE(dots.empty());
        EXPECT_NEAR(dots[0].num(0), 100, 0.01) << "the first dot is the first end, TANI " << c.tani;
        EXPECT_NEAR(dots[0].num(1), 200, 0.01);
        // Every dot is a filled circle of radius 0.5 in the trace, whatever the pen.
        EXPECT_EQ(dots[0].num(2), 0.5);
        EXPECT_EQ(dots[0].num(7), 1);  // filled
    }
}

TEST(LengthArc, SideHeightMiddleAndLabel) {
    struct Case {
        const char* name;
        float x1, x2, y, kakudai;
        double middle_y, y_after, label_top;
        double first_dot_x;
    };
    // The middle of the arc sits 32 px off the segment for Y 2 and 240 px off for Y 15, both in
    // steps of 16 px. Y 16 and Y -40 give 16 and 40 px. Which side depends on KAKUDAI and the
    // direction of travel, and a label above has its top 44 px over the middle.
    const Case cases[] = {
        {"right of travel is below", 100, 300, 2, 1, 232, 32, 232, 100},
        {"left of travel is above, from the second end", 100, 300, 2, -1, 168, 32, 168 - 44, 300},
        {"travelling left, the right side is above", 300, 100, 2, 1, 168, 32, 168 - 44, 300},
        {"16 is px", 100, 300, 16, 1, 216, 16, 216, 100},
        {"15 is 15 steps of 16 px", 100, 300, 15, 1, 440, 240, 440, 100},
        {"a negative height is its magnitude", 100, 300, -40, 1, 240, 40, 240, 100},
        {"no height runs along the segment", 100, 300, 0, 1, 200, 0, 200, 100},
    };
    for (const Case& c : cases) {
        float label_width = 0;
        // Measures "4cm" on every call, even when the arc is drawn without a label, so label_width
        // is always the width the break is checked against.
        auto arc = [&](const char* label) {
            A = "4cm";
            MEASURE_TEXT();
            label_width = N;
            D = c.x1;
            AAA = 200;
            ZY0 = c.x2;
            A21 = 200;
            Y = c.y;
            KAKUDAI = c.kakudai;
            TANI = 10;
            NO = 1;
            YMOTO = 0;
            YOKO = label;
            DRAW_LENGTH_ARC();
        };
        Drawn drawn = run_marks([&] {
            arc("4cm");
            // After the arc, D and AAA are expected at the arc's middle, copied into LT1 and GY2,
            // with ZY0 and ZY1 holding the two ends' x.
            EXPECT_NEAR(D, 200, 0.01) << c.name;
            EXPECT_NEAR(AAA, c.middle_y, 0.01) << c.name;
            EXPECT_EQ(LT1, D);
            EXPECT_EQ(GY2, AAA);
            EXPECT_EQ(Y, c.y_after) << c.name;
            EXPECT_EQ(ZY0, c.x1);
            EXPECT_EQ(ZY1, c.x2);
            EXPECT_TRUE(YOKO.empty());
            EXPECT_EQ(SIZE1, 0);
            EXPECT_EQ(GGX, 0);
            EXPECT_EQ(KAKUDAI, c.kakudai);
        });
        auto prints = drawn.of_kind("print");
        ASSERT_EQ(prints.size(), 1u) << c.name;
        EXPECT_NEAR(prints[0].num(1), c.label_top, 0.01) << c.name;
        EXPECT_NEAR(prints[0].num(0), 200 - label_width / 2, 0.01) << c.name;

        // Without a label the arc has its 19 dots; with one, it breaks where
        // the label stands: the dots left out stand beside the label, above
        // or below its glyphs.
        auto all = run_marks([&] { arc(""); }).of_kind("circle");
        // TANI 10 gives 19 dots, so the tenth, index 9, is the middle one at middle_y.
        ASSERT_EQ(all.size(), 19u) << c.name;
        EXPECT_NEAR(all[0].num(0), c.first_dot_x, 0.01) << c.name;
        EXPECT_NEAR(all[9].num(1), c.middle_y, 0.01) << c.name;
        auto dots = drawn.of_kind("circle");
        // The label may remove at most four dots. Each removed dot must lie within half the
        // label's width plus 6 px of the middle x 200.
        EXPECT_GE(dots.size(), 15u) << c.name;
        for (const TraceEvent& dot : all) {
            bool kept = false;
            // Dots are matched by exact coordinates, since both runs compute them the same way.
            for (const TraceEvent& d : dots) kept = kept || (d.num(0) == dot.num(0) && d.num(1) == dot.num(1));
            if (!kept) {
                EXPECT_LT(std::fabs(dot.num(0) - 200), label_width / 2 + 6)
                    << c.name << ": the dot at (" << dot.num(0) << ", " << dot.num(1) << ")";
            }
        }
    }
}

// The arc breaks for a text only where a dot would stand by it (within 2 px
// of its ink, or in its box): never at its two ends, where it meets the
// points it measures between, and never inside a run of dots that touch,
// which shows as a solid coloured line.
TEST(LengthArc, TheBreakKeepsItsEndsAndItsTouchingRuns) {
    struct Case {
        const char* name;
        float y, tani;
        const char* name_at_first_end;  // a point's name printed over the first end
        const char* label;              // the arc's own label
        bool breaks;                    // some dot is left out
    };
    const Case cases[] = {
        {"a side coloured by touching dots stays whole under its label", 0, 2, "", "4cm", false},
        {"a sparse side breaks under its label", 0, 20, "", "4cm", true},
        {"an arc keeps its first dot under a point's name", 32, 20, "B", "", true},
    };
    for (const Case& c : cases) {
        auto arc = [&](bool with_texts) {
            return run_marks([&] {
                RT_SET_LINE_WIDTH(3);
                if (with_texts && *c.name_at_first_end) {
                    KKAI = c.name_at_first_end;
                    YMOTO = 0;
                    // Puts the name B at 94 and 178, close to the first end at (100, 200), so the
                    // first dot stands under a text.
                    DSM1 = 94;
                    DSM2 = 178;
                    PUT_TEXT();
                }
                D = 100;
                AAA = 200;
                ZY0 = 300;
                A21 = 200;
                Y = c.y;
                KAKUDAI = 1;
                TANI = c.tani;
                NO = 1;
                YMOTO = 0;
                YOKO = with_texts ? c.label : "";
                CCC3 = -16;  // the label 16 px up, over the dots of a side
                DRAW_LENGTH_ARC();
            });
        };
        // The run without texts gives every place of the arc, against which the flags of the run
        // with texts are read.
        const auto all = arc(false).of_kind("circle");
        const Drawn drawn = arc(true);
        const auto runs = drawn.of_kind("dots");
        // The single "dots" event holds the pen in field 0, then x, y and a drawn flag for each
        // place. That is 1 + 3 * n fields, so the last flag is field 3 * n, 57 for 19 places.
        ASSERT_EQ(runs.size(), 1u) << c.name;
        // The trace lists every place of the arc with 1 where it drew a dot.
        const TraceEvent& run = runs[0];
        EXPECT_EQ(run.num(0), 3) << c.name << ": the pen";
        ASSERT_EQ(run.fields.size(), 1 + 3 * all.size()) << c.name;
        std::size_t drawn_dots = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_NEAR(run.num(1 + 3 * i), all[i].num(0), 0.01) << c.name;
            EXPECT_NEAR(run.num(2 + 3 * i), all[i].num(1), 0.01) << c.name;
            drawn_dots += run.num(3 + 3 * i) != 0;
        }
        EXPECT_EQ(run.num(3), 1) << c.name << ": the first end";
        EXPECT_EQ(run.num(3 * all.size()), 1) << c.name << ": the last end";
        // Each place flagged 1 must also show as one circle event, so the flags and the drawn dots
        // agree.
        EXPECT_EQ(drawn.count("circle"), drawn_dots) << c.name;
        if (c.breaks) {
            EXPECT_LT(drawn_dots, all.size()) << c.name;
        } else {
            EXPECT_EQ(drawn_dots, all.size()) << c.name;
        }
    }
}

TEST(LengthArc, PartialArcsAreABuildSetting) {
    struct Case {
        const char* name;
        bool partial;
        float kakudai, ex;
        std::size_t dots;
        double first_x, last_x, last_y;
        float ex_after;
    };
    // With TANI 10, a quarter from either end has 90 / 10 + 1 = 10 dots. From the first end it
    // ends at the middle (200, 232) below, and from the second at (200, 168) above. EX is cleared
    // to 0. Without partial arcs the whole 19 dots are drawn and EX keeps 90.
    const Case cases[] = {
        {"a quarter from the first end", true, 1, 90, 10, 100, 200, 232, 0},
        {"from parameter 270 to the second end", true, 1, -270, 10, 200, 300, 200, 0},
        {"a quarter from the second end, above", true, -1, 90, 10, 300, 200, 168, 0},
        {"a program without partial arcs draws the half and keeps EX", false, 1, 90, 19, 100, 300,
         200, 90},
    };
    for (const Case& c : cases) {
        Drawn drawn = run_marks(
            [&] {
                D = 100;
                AAA = 200;
                ZY0 = 300;
                A21 = 200;
                Y = 32;
                KAKUDAI = c.kakudai;
                TANI = 10;
                EX = c.ex;
                DRAW_LENGTH_ARC();
                EXPECT_EQ(EX, c.ex_after) << c.name;
            },
            c.partial);
        auto dots = drawn.of_kind("circle");
        ASSERT_EQ(dots.size(), c.dots) << c.name;
        EXPECT_NEAR(dots.front().num(0), c.first_x, 0.01) << c.name;
        EXPECT_NEAR(dots.back().num(0), c.last_x, 0.01) << c.name;
        EXPECT_NEAR(dots.back().num(1), c.last_y, 0.01) << c.name;
    }
}

TEST(LengthArc, PointOnTheEllipse) {
    struct Case {
        float kakudo, y;
        double x, yy;
    };
    // KAKUDO 180 and 360 give the two ends and 270 the middle. With Y at 32, 270 lands 32 px below
    // the segment and 90 lands 32 px above. D and Y are left as they were.
    const Case cases[] = {{180, 0, 100, 200}, {270, 0, 200, 200}, {360, 0, 300, 200},
                          {270, 32, 200, 232}, {90, 32, 200, 168}};
    for (const Case& c : cases) {
        run_marks([&] {
            D = 100;
            AAA = 200;
            ZY0 = 300;
            A21 = 200;
            Y = c.y;
            KAKUDO = c.kakudo;
            POINT_ON_SEGMENT_ARC();
            EXPECT_NEAR(LT1, c.x, 0.01) << c.kakudo;
            EXPECT_NEAR(GY2, c.yy, 0.01) << c.kakudo;
            EXPECT_EQ(D, 100);
            EXPECT_EQ(Y, c.y);
        });
    }
}

// ------------------------------------------------------------------ arrows

TEST(ArrowLine, HeadsAndExchangedEnds) {
    struct Case {
        const char* name;
        float iroiro, txm;
        std::size_t lines;
        std::vector<double> head_x;  // x of the point each head's wings meet
        float d_after;
    };
    // IROIRO 0 puts the head at LT1 and -1 at D. TXM 2 draws two passes, six lines, with the ends
    // exchanged between them, so D ends at 300. IROIRO and TXM are always cleared.
    const Case cases[] = {
        {"one head at the caller's LT1", 0, 0, 3, {300}, 300},
        {"a head at D", -1, 0, 3, {100}, 100},
        {"heads at both ends", -1, 2, 6, {100, 300}, 300},
        {"the same arrow twice", 0, 2, 6, {300, 300}, 300},
    };
    for (const Case& c : cases) {
        Drawn drawn = run_marks([&] {
            D = 100;
            AAA = 200;
            LT1 = 300;
            GY2 = 200;
            IROIRO = c.iroiro;
            TXM = c.txm;
            SIZE1 = 16;
            NO = 0;
            DRAW_ARROW_LINE();
            EXPECT_EQ(IROIRO, 0) << c.name;
            EXPECT_EQ(TXM, 0) << c.name;
            EXPECT_EQ(D, c.d_after) << c.name;
        });
        auto lines = drawn.of_kind("line");
        ASSERT_EQ(lines.size(), c.lines) << c.name;
        for (std::size_t pass = 0; pass < c.head_x.size(); ++pass) {
            // Each pass is three lines, with the wing taken as the second. A wing ends at the
            // head, 16 px back along the shaft (SIZE1) and 8 px to the side.
            const TraceEvent& wing = lines[pass * 3 + 1];
            EXPECT_NEAR(wing.num(2), c.head_x[pass], 0.01) << c.name;
            EXPECT_NEAR(std::fabs(wing.num(0) - c.head_x[pass]), 16, 0.01) << c.name;
            EXPECT_NEAR(std::fabs(wing.num(1) - 200), 8, 0.01) << c.name;
        }
    }
}

TEST(ArrowLine, AnArrowOfNoLengthDrawsNothing) {
    // Both ends coincide, so nothing is drawn and nothing traps, yet IROIRO and TXM are still
    // cleared.
    Drawn drawn = run_marks([] {
        D = LT1 = 50;
        AAA = GY2 = 60;
        IROIRO = -1;
        TXM = 2;
        SIZE1 = 16;
        DRAW_ARROW_LINE();
        EXPECT_EQ(IROIRO, 0);
        EXPECT_EQ(TXM, 0);
    });
    EXPECT_EQ(drawn.count("line"), 0u);
    EXPECT_FALSE(drawn.trapped);
}

// ------------------------------------------------------------------ squared paper

TEST(SquareGrid, FrameWithoutLinesInColour15) {
    // With NO 15 nothing is drawn, but the grid's extent is still worked out. 100 plus 40 cells of
    // 20 gives the right edge 900, and 80 plus 12 cells of 40 gives the bottom 560. TKAI2 and the
    // pen are left as they were.
    Drawn drawn = run_marks([] {
        A41 = 100;
        I = 80;
        CCC2 = 40;
        IB8 = 20;
        X8 = 12;
        NO = 15;
        TKAI2 = 6;
        RT_SET_LINE_WIDTH(2);
        DRAW_SQUARE_GRID();
        EXPECT_EQ(t0001, 100);
        EXPECT_EQ(A1, 80);
        EXPECT_EQ(GY1, 900);
        EXPECT_EQ(XI1, 560);
        EXPECT_EQ(TATE, 100);
        EXPECT_EQ(GX1, 560);
        EXPECT_EQ(TAKASA, 3.14159f);
        EXPECT_EQ(TKAI2, 6);
        EXPECT_EQ(RT_GET_LINE_WIDTH(), 2);
    });
    EXPECT_TRUE(drawn.events.empty());
}

TEST(SquareGrid, SevenBySixCellsWithEveryFifthLineThick) {
    // Seven cells across and six down, 20 px each, from (100, 100). That gives 8 verticals from x
    // 100 to 240 and 7 horizontals from y 220 up to 100, then TKAI2 is left at 14 and the pen
    // restored to 2.
    Drawn drawn = run_marks([] {
        A41 = 100;
        I = 100;
        CCC2 = 20;
        IB8 = 7;
        X8 = 6;
        NO = 8;
        RT_SET_LINE_WIDTH(2);
        DRAW_SQUARE_GRID();
        EXPECT_EQ(TKAI2, 14);
        EXPECT_EQ(RT_GET_LINE_WIDTH(), 2);
    });
    auto lines = drawn.of_kind("line");
    ASSERT_EQ(lines.size(), 15u);
    for (int k = 0; k < 8; ++k) {
        bool thick = k % 5 == 0;
        expect_line(lines[k], {100.0 + 20 * k, 100, 100.0 + 20 * k, 220}, "vertical");
        EXPECT_EQ(lines[k].num(4), thick ? 14 : 8);
        EXPECT_EQ(lines[k].num(5), thick ? 3 : 1);
    }
    for (int k = 0; k < 7; ++k) {
        bool thick = k % 5 == 0;
        expect_line(lines[8 + k], {100, 220.0 - 20 * k, 240, 220.0 - 20 * k}, "horizontal");
        EXPECT_EQ(lines[8 + k].num(4), thick ? 14 : 8);
        EXPECT_EQ(lines[8 + k].num(5), thick ? 3 : 1);
    }
}

// ------------------------------------------------------------------ polygons

// A triangle listed counter-clockwise on the screen: A top, B bottom left, C bottom right.
void set_triangle() {
    // R1A(i, 1) and R1A(i, 2) hold vertex i's x and y, and HABA the count of vertices used.
    R1A(1, 1) = 300;
    R1A(1, 2) = 100;
    R1A(2, 1) = 200;
    R1A(2, 2) = 300;
    R1A(3, 1) = 400;
    R1A(3, 2) = 300;
    HABA = 3;
}

TEST(Polygon, LabelsAndTheWidthLeftBehind) {
    struct Case {
        const char* name;
        const char* yoko;
        std::vector<std::string> labels;
        float width_after, size_after;
    };
    // A letter in YOKO starts the labels from that letter, "1" takes the names in X(1) to X(3),
    // and an empty YOKO draws no labels. With labels, the pen is left at XW's 5 and SIZE1 cleared;
    // without, both are left as the caller set them.
    const Case cases[] = {
        {"letters from A", "A", {"A", "B", "C"}, 5, 0},
        {"letters from D", "D", {"D", "E", "F"}, 5, 0},
        {"names from X", "1", {"P", "Q", "R"}, 5, 0},
        {"no labels keep the caller's width", "", {}, 2, 30},
    };
    for (const Case& c : cases) {
        Drawn drawn = run_marks([&] {
            set_triangle();
            X(1) = "P";
            X(2) = "Q";
            X(3) = "R";
            XW = 5;
            NO = 0;
            SIZE1 = 30;
            YMOTO = 0;
            YOKO = c.yoko;
            RT_SET_LINE_WIDTH(2);
            DRAW_POLYGON();
            EXPECT_EQ(RT_GET_LINE_WIDTH(), c.width_after) << c.name;
            EXPECT_EQ(SIZE1, c.size_after) << c.name;
            EXPECT_TRUE(YOKO.empty()) << c.name;
        });
        auto lines = drawn.of_kind("line");
        ASSERT_EQ(lines.size(), 3u) << c.name;
        // The third side runs from C back to A, closing the outline.
        expect_line(lines[2], {400, 300, 300, 100}, "the outline closes");
        // The outline is drawn at XW's width 5 whether or not labels follow.
        EXPECT_EQ(lines[0].num(5), 5) << c.name;
        auto prints = drawn.of_kind("print");
        ASSERT_EQ(prints.size(), c.labels.size()) << c.name;
        for (std::size_t k = 0; k < prints.size(); ++k) EXPECT_EQ(prints[k].last(), c.labels[k]);
        if (!prints.empty()) {
            // A's label must stand more than 70 px above A; B's and C's more than 20 px beyond
            // their vertices to the left and right.
            EXPECT_LT(prints[0].num(1), 100 - 30 - 40) << "A's label stands above A";
            EXPECT_LT(prints[1].num(0), 200 - 20) << "B's label stands left of B";
            EXPECT_GT(prints[2].num(0), 400 + 20) << "C's label stands right of C";
        }
    }
}

TEST(Polygon, CountsAndLetterCodesBeyondTheirRangeReachTheErrorTrap) {
    struct Case {
        const char* name;
        float haba;
        std::string yoko;
    };
    // Eleven vertices, or a letter byte of 0xFE, stop the program at the error trap, and the run
    // reports status 3.
    const Case cases[] = {
        {"eleven vertices", 11, ""},
        {"letters past the one-byte codes", 3, std::string(1, '\xFE')},
    };
    for (const Case& c : cases) {
        Drawn drawn = run_marks([&] {
            set_triangle();
            HABA = c.haba;
            XW = 3;
            SIZE1 = 20;
            YOKO = c.yoko;
            DRAW_POLYGON();
        });
        EXPECT_TRUE(drawn.trapped) << c.name;
        EXPECT_EQ(drawn.status, 3) << c.name;
    }
}

// ------------------------------------------------------------------ lines

TEST(IntersectLines, CrossingsVerticalsAndParallels) {
    struct Case {
        const char* name;
        Line one, two;
        float ay1, by1;
    };
    // Every case starts from the result (-7, -9).
    const Case cases[] = {
        {"two slanted lines", {0, 0, 100, 100}, {0, 100, 100, 0}, 50, 50},
        {"line 1 vertical", {30, 0, 30, 200}, {0, 10, 100, 60}, 30, 25},
        {"horizontal and vertical", {0, 40, 100, 40}, {70, 0, 70, 100}, 70, 40},
        {"two horizontals keep the last result", {0, 40, 100, 40}, {0, 80, 100, 80}, -7, -9},
        {"equal slopes keep the last result", {0, 0, 100, 50}, {0, 20, 100, 70}, -7, -9},
        {"two verticals take line 2's x only", {10, 0, 10, 100}, {20, 0, 20, 100}, 20, -9},
        {"a slope of exactly 1000 is not vertical", {0, 0, 1, 1000}, {0, 500, 100, 500}, 0.5f, 500},
        {"a vertical line meets a slope of 1000", {5, 0, 5, 100}, {0, 0, 1, 1000}, 5, 5000},
    };
    for (const Case& c : cases) {
        run_marks([&] {
            AY1 = -7;
            BY1 = -9;
            set_lines(c.one, c.two);
            INTERSECT_LINES();
            // EXPECT_FLOAT_EQ allows four units in the last place, so the results must be exact up
            // to float rounding.
            EXPECT_FLOAT_EQ(AY1, c.ay1) << c.name;
            EXPECT_FLOAT_EQ(BY1, c.by1) << c.name;
        });
    }
}

TEST(PerpendicularFoot, FootMarkedByAGapAndPointsOnALine) {
    // The foot from (0, 100) onto the line through (0, 0) and (100, 100) is (50, 50). It is marked
    // by the only dot of the case, filled, of radius 2 and colour 15.
    Drawn drawn = run_marks([] {
        set_segment(0, 0, 100, 100);
        CCC0 = 0;
        HENK3 = 100;
        MARK_PERPENDICULAR_FOOT();
        EXPECT_FLOAT_EQ(DY, 50);
        EXPECT_FLOAT_EQ(Y22, 50);

        set_segment(0, 0, 100, 50);
        // A -1 in CCC0 asks for x from HENK3's y: y 20 on the line through (100, 50) gives x 40. A
        // -1 in HENK3 asks for y from x: 60 gives 30.
        CCC0 = -1;
        HENK3 = 20;
        POINT_ON_LINE();
        EXPECT_FLOAT_EQ(DS1, 40);
        EXPECT_FLOAT_EQ(AINP_Y, 20);
        CCC0 = 60;
        HENK3 = -1;
        POINT_ON_LINE();
        EXPECT_FLOAT_EQ(DS1, 60);
        EXPECT_FLOAT_EQ(AINP_Y, 30);
    });
    auto dots = drawn.of_kind("circle");
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].num(2), 2);
    EXPECT_EQ(dots[0].num(3), 15);
    EXPECT_EQ(dots[0].num(7), 1);
}

// ------------------------------------------------------------------ coordinate graphs

void set_coordinate_range(float x_scale) {
    // The paper runs from -10 to 10 across and from -5 to 15 up, with 20 px cells; the x scale
    // divides the range across.
    TBSI = -10;
    JYOUK = 10;
    TBSIYAKY = -5;
    t000C = 15;
    R1B_XSCALE = x_scale;
    RTASKAI2 = 1;
    A41 = 0;
    I = 0;
    CCC2 = 20;
    NO = 1;
}

TEST(CoordinateGrid, FrameNumbersAndScales) {
    Drawn drawn = run_marks([] {
        set_coordinate_range(1);
        RT_SET_LINE_WIDTH(2);
        DRAW_COORD_GRID();
        // The origin stands at (840, 480). 10 cells of 20 either side give x 640 to 1040, and 15
        // cells up and 5 down give y 180 to 580.
        EXPECT_EQ(TATE, 840);
        EXPECT_EQ(GX1, 480);
        EXPECT_EQ(t0001, 640);
        EXPECT_EQ(A1, 180);
        EXPECT_EQ(GY1, 1040);
        EXPECT_EQ(XI1, 580);
        EXPECT_EQ(XW, 26);
        EXPECT_EQ(RT_GET_LINE_WIDTH(), 2);

        // An x scale of 2 halves the range across, from -10..10 to -5..5.
        set_coordinate_range(2);
        DRAW_COORD_GRID();
        EXPECT_EQ(TBSI, -5);
        EXPECT_EQ(JYOUK, 5);
    });
    std::vector<std::string> texts;
    for (const TraceEvent& e : drawn.of_kind("text")) {
        texts.push_back(e.last());
        // The first grid's eleven texts are its x numbers, its y numbers, then the labels x, 0 and
        // y; later texts come from the second grid.
        if (texts.size() == 11) break;  // the first grid's numbers and labels
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"-10", "-5", "5", "10", "-5", "5", "10", "15", "x",
                                               "0", "y"}));
}

TEST(CoordinateGrid, AxisValuesBelowOneGetTheirZero) {
    Drawn drawn = run_marks([] {
        // With an x scale of 0.1 the range -1..1 has labels at half steps, and the check shows
        // that 0.5 keeps its leading zero.
        set_coordinate_range(0.1f);
        TBSI = -1;
        JYOUK = 1;
        R1I = -1;
        DRAW_COORD_GRID();
        DRAW_AXIS_SCALE();
    });
    // The label printer draws one character at a time, at size 15.
    std::string labels;
    for (const TraceEvent& e : drawn.of_kind("text"))
        if (e.num(6) == 15) labels += e.last();
    EXPECT_EQ(labels, "-1-0.50.51-551015");
}

TEST(FunctionGraph, EveryDotOnItsCurveFromEdgeToEdge) {
    // On the paper of x -10..10 and y -5..15 (origin (840, 480), 20 px a
    // cell), each graph's dots lie on its own curve, and they begin and end
    // where the curve enters and leaves the paper (or at its left and right
    // ends). The first dot stands exactly on the first x, -10, when the
    // curve is on the paper there.
    struct Case {
        const char* name;
        float kind, c, zx1, zy2;
        double (*f)(double x);
        double first_x, first_y, last_x, last_y;  // px
        double near;  // within one step of x (0.004 cells, 0.08 px) along the curve
    };
    // Worked ends: y = x^2/2 reaches 15 at x = ±√30, 20√30 px either side of 840. y = 2x + 1 is -5
    // at x = -3 (780 px) and 15 at x = 7 (980 px). y = 2/x at x = -10 is -0.2, 4 px below the
    // origin at 484.
    const Case cases[] = {
        {"y = 2/x, both branches, never at x = 0", 1, 2, 0, 0, [](double x) { return 2 / x; },
         640, 484, 1040, 476, 0.1},
        {"y = x^2/2, inside y <= 15", 2, 0.5f, 0, 0, [](double x) { return x * x / 2; },
         840 - 20 * std::sqrt(30.0), 180, 840 + 20 * std::sqrt(30.0), 180, 0.5},
        {"y = 2x + 1, from y = -5 to 15", 3, 2, 1, 0, [](double x) { return 2 * x + 1; },
         780, 580, 980, 180, 0.2},
        {"the line x + y = 3", 4, 1, 1, 3, [](double x) { return 3 - x; }, 640, 220, 1000, 580, 0.1},
    };
    for (const Case& c : cases) {
        Drawn drawn = run_marks([&] {
            set_coordinate_range(1);
            DRAW_COORD_GRID();
            R1B1 = c.kind;
            C = c.c;
            ZX1 = c.zx1;
            ZY2 = c.zy2;
            TKAI2 = 4;
            YOKO = "y";
            DRAW_FUNCTION_GRAPH();
        });
        EXPECT_FALSE(drawn.trapped) << c.name;
        std::vector<TraceEvent> dots;
        // Graph dots are the circles of radius 1 in TKAI2's colour 4, which leaves out the grid's
        // own circles.
        for (const TraceEvent& e : drawn.of_kind("circle"))
            if (e.num(2) == 1 && e.num(3) == 4) dots.push_back(e);
        // A step of 0.004 cells over 20 cells is 5000 steps, so a full curve gives well over 1000
        // dots.
        ASSERT_GT(dots.size(), 1000u) << c.name;
        for (const TraceEvent& dot : dots) {
            const double x = (dot.num(0) - 840) / 20;
            // A pixel is taken back to x through the origin 840 and 20 px a cell. ASSERT stops at
            // the first dot off its curve rather than reporting thousands.
            ASSERT_NEAR(dot.num(1), 480 - 20 * c.f(x), 0.05) << c.name << " at x = " << x;
            ASSERT_GE(dot.num(1), 180) << c.name << " above the paper at x = " << x;
            ASSERT_LE(dot.num(1), 580) << c.name << " below the paper at x = " << x;
        }
        EXPECT_NEAR(dots.front().num(0), c.first_x, c.near) << c.name;
        EXPECT_NEAR(dots.front().num(1), c.first_y, c.near) << c.name;
        EXPECT_NEAR(dots.back().num(0), c.last_x, c.near) << c.name;
        EXPECT_NEAR(dots.back().num(1), c.last_y, c.near) << c.name;
        // the label stands where the last dot was drawn
        std::vector<TraceEvent> labels = drawn.of_kind("print");
        ASSERT_FALSE(labels.empty()) << c.name;
        // The label's position must equal the last dot's exactly.
        EXPECT_EQ(labels.back().num(0), dots.back().num(0)) << c.name;
        EXPECT_EQ(labels.back().num(1), dots.back().num(1)) << c.name;
    }
}

TEST(LabelledPoint, DotAtTheAxisUnitsAndItsLabelAboveLeft) {
    // The frame of the paper above: origin (840, 480), 20 px a cell.
    struct Case {
        const char* name;
        float gx, gy, x_scale, y_scale, label_dx, label_dy;
        double dot_x, dot_y, label_x, label_y;
    };
    // P(3, 2) lands at 840 + 3 * 20 = 900 and 480 - 2 * 20 = 440, with the label 20 px left and 40
    // px up. Scales 2 and 4 turn (6, 8) into the same cell. The offsets 5 and -3 move the label to
    // (885, 397).
    const Case cases[] = {
        {"P(3, 2)", 3, 2, 1, 1, 0, 0, 900, 440, 880, 400},
        {"zero scales count as 1", -2, -1.5f, 0, 0, 0, 0, 800, 510, 780, 470},
        {"two units a cell across, four up", 6, 8, 2, 4, 0, 0, 900, 440, 880, 400},
        {"the label's own offsets", 3, 2, 1, 1, 5, -3, 900, 440, 885, 397},
    };
    for (const Case& c : cases) {
        // Captured by reference and copied inside the run, then checked once it has finished.
        float fy = 0, bsin1 = 0, colour = 0, dx_after = -1, dy_after = -1, x_scale_after = 0;
        Drawn drawn = run_marks([&] {
            TATE = 840;
            GX1 = 480;
            CCC2 = 20;
            R1B_XSCALE = c.x_scale;
            RTASKAI2 = c.y_scale;
            GX = c.gx;
            GY = c.gy;
            AIDA = 6;
            TKAI2 = 4;
            YOKO = "P";
            TBBO = c.label_dx;
            TBBOYAKX = c.label_dy;
            PLOT_LABELLED_POINT();
            fy = FY;
            bsin1 = BSIN1;
            colour = YMOTO;
            dx_after = TBBO;
            dy_after = TBBOYAKX;
            x_scale_after = R1B_XSCALE;
        });
        std::vector<TraceEvent> dots = drawn.of_kind("circle");
        ASSERT_EQ(dots.size(), 1u) << c.name;
        EXPECT_EQ(dots[0].num(0), c.dot_x) << c.name;
        EXPECT_EQ(dots[0].num(1), c.dot_y) << c.name;
        EXPECT_EQ(dots[0].num(2), 6) << c.name;
        EXPECT_EQ(dots[0].num(3), 4) << c.name;
        EXPECT_EQ(dots[0].num(7), 1) << c.name;  // filled
        std::vector<TraceEvent> labels = drawn.of_kind("print");
        ASSERT_EQ(labels.size(), 1u) << c.name;
        EXPECT_EQ(labels[0].last(), "P") << c.name;
        EXPECT_EQ(labels[0].num(0), c.label_x) << c.name;
        EXPECT_EQ(labels[0].num(1), c.label_y) << c.name;
        EXPECT_EQ(labels[0].num(2), 4) << c.name;
        EXPECT_EQ(fy, c.dot_x) << c.name;
        EXPECT_EQ(bsin1, c.dot_y) << c.name;
        EXPECT_EQ(colour, 4) << c.name;
        // The label offsets TBBO and TBBOYAKX are cleared after use. An x scale of 0 is left as 1,
        // while any other scale is kept.
        EXPECT_EQ(dx_after, 0) << c.name;
        EXPECT_EQ(dy_after, 0) << c.name;
        EXPECT_EQ(x_scale_after, c.x_scale == 0 ? 1 : c.x_scale) << c.name;
    }
}

TEST(FunctionGraph, VerticalLineOfCxEqualsC) {
    // With C 2 and ZY2 6 the vertical is x = 3, 840 + 3 * 20 = 900 px. It spans the paper from 580
    // up to 180 in colour 4 at width 5, and the pen is left at 3.
    Drawn drawn = run_marks([] {
        set_coordinate_range(1);
        DRAW_COORD_GRID();
        R1B1 = 4;
        C = 2;
        ZX1 = 0;
        ZY2 = 6;
        TKAI2 = 4;
        YOKO = "x=3";
        DRAW_FUNCTION_GRAPH();
        EXPECT_EQ(RT_GET_LINE_WIDTH(), 3);
    });
    auto lines = drawn.of_kind("line");
    ASSERT_FALSE(lines.empty());
    const TraceEvent& graph = lines.back();
    expect_line(graph, {900, 580, 900, 180}, "x = 3");
    EXPECT_EQ(graph.num(4), 4);
    EXPECT_EQ(graph.num(5), 5);
}

TEST(SlopeTriangle, PointsExchangedArrowsAndIncreases) {
    // The two points are exchanged first, so LT2 and B2_END come back as 200 and 300. The
    // horizontal increase of 100 px is 5 cells and the vertical of 60 px is 3. They are drawn in
    // colours 7 and 3 and printed as "5" and "3".
    Drawn drawn = run_marks([] {
        LT2 = 300;
        GX4 = 200;
        B2_END = 200;
        XI3 = 260;
        CCC2 = 20;
        DX = "yy";
        DRAW_SLOPE_TRIANGLE();
        EXPECT_EQ(LT2, 200);
        EXPECT_EQ(B2_END, 300);
        EXPECT_EQ(t0012, "5");
        EXPECT_EQ(MUKI, "3");
        EXPECT_EQ(RT_GET_LINE_WIDTH(), 5);
    });
    auto lines = drawn.of_kind("line");
    ASSERT_EQ(lines.size(), 6u);
    expect_line(lines[0], {200, 260, 300, 260}, "horizontal increase");
    expect_line(lines[3], {300, 260, 300, 200}, "vertical increase");
    EXPECT_EQ(lines[0].num(4), 7);
    EXPECT_EQ(lines[3].num(4), 3);
    auto prints = drawn.of_kind("print");
    ASSERT_EQ(prints.size(), 2u);
    EXPECT_EQ(prints[0].last(), "5");
    EXPECT_EQ(prints[1].last(), "3");
}

}  // namespace
}  // namespace lesson

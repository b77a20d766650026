// Mondrec's solids: the sections "3　表面積と体積の比", "4　表面積・体積を求めること"
// and "5　P152(練習問題)", driven headlessly the way a learner goes through
// them: every page's pauses, first and last texts and return to its bar, the
// figures that several pages share, and the random worked example.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "headless_run.h"
#include "trace_expectations.h"

using lesson::testing::expect_text;
using lesson::testing::PrintedText;
using lesson::testing::count_text;
using lesson::testing::figures_of_two_visits;
using lesson::testing::find_print;
using lesson::testing::HeadlessRun;
using lesson::testing::is_page_erase;
using lesson::testing::only;
using lesson::testing::page_events;
using lesson::testing::run_program;
using lesson::testing::TraceEvent;

namespace {

const std::string ratio_bar = " ①相似な立体　②ひろげよう　③表面積比　④体積比　⑤問2　⑥まとめ　⑦終了";
const std::string measure_bar = " ①例　②問3　③問4　④問5　⑤終了";
const std::string practice_bar = "P152(練習問題)　①,②解答　　③終了";

const std::string& bar_of(int item) {
    return item == 3 ? ratio_bar : item == 4 ? measure_bar : practice_bar;
}

std::string page_keys(int item, int choice, const std::string& keys) {
    return std::to_string(item) + "{enter}" + std::to_string(choice) + "{enter}" + keys;
}

// ------------------------------------------------------------------ every page

struct PageCase {
    const char* name;
    int item;
    int choice;
    std::string keys;  // the keys the page reads; the last one ends it
    int pauses;
    PrintedText first;
    PrintedText last;
    std::string random;  // values of the random generator, if the page draws any
};

// Worked example with a = 2, b = 3, k = 2: ten keys, 1 at the step prompt,
// one more key for the closing note.
const std::string example_keys = std::string(10, 'x') + "1{enter}x";

const PageCase pages[] = {
    {"Pyramids", 3, 1, std::string(15, 'x'), 15,
     {"O", 594, 487, 3},
     {"③対応する角の大きさは、それぞれ等しい。", 60, 190, 0}, ""},
    {"Explore", 3, 2, std::string(16, 'x'), 16, {"F'", 836, 330, 5}, {"8:27", NAN, 580, 5}, ""},
    {"Surface", 3, 3, std::string(7, 'x'), 7,
     {"F'", 836, 330, 5},
     {"表面積の比は、相似比の2乗に等しい。", 121, 570, 7}, ""},
    {"Volume", 3, 4, std::string(13, 'x'), 13,
     {"F'", 836, 330, 5},
     {"教科書P150 問2　をしなさい。", 44, 540, 3}, ""},
    // The radii and their names m and n come first, so that the equators
    // drawn after them break where the names stand.
    {"Spheres", 3, 5, std::string(6, 'x'), 6, {"m", NAN, NAN, 3}, {"m^3:n^3", NAN, 480, 5}, ""},
    {"Summary", 3, 6, "x", 1, {"<まとめ>", 60, 30, 3}, {"m^3:n^3", NAN, 520, 5}, ""},
    {"Example", 4, 1, example_keys, 11,
     {"例　相似な2つの立体F,Gがあり、相似比は ", 40, 30, 0},
     {"教科書P151 問3　をしなさい。", 44, 590, 7},
     "0,0.25,0"},
    {"Q3Answer", 4, 2, std::string(11, 'x'), 11,
     {"教科書P151 問3 解答", 78, 30, 3},
     {"教科書P152 問4　をしなさい。", 44, 590, 7}, ""},
    {"Q4Answer", 4, 3, std::string(11, 'x'), 11,
     {"③", NAN, NAN, 3},
     {"教科書P152 問5　をしなさい。", 44, 610, 7}, ""},
    {"Q5Answer", 4, 4, std::string(9, 'x'), 9, {"O", 976, 70, 0}, {"=8:19", NAN, 590, 5}, ""},
    {"Practice1", 5, 1, std::string(6, 'x'), 6, {"練習問題", NAN, NAN, 5}, {"およそ　27倍", 158, 380, 5}, ""},
    {"Practice2", 5, 2, std::string(6, 'x'), 6, {"練習問題", NAN, NAN, 5}, {"ﾀ140/3ﾀπ(cm^3)", NAN, 510, 5}, ""},
};

std::vector<std::string> random_args(const std::string& values) {
    if (values.empty()) return {};
    return {"--random", values};
}

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class EveryPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(EveryPage, PausesThenShowsTheBarOverTheFinishedPage) {
    const PageCase& c = GetParam();
    HeadlessRun run = run_program("mondrec", page_keys(c.item, c.choice, c.keys), random_args(c.random));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.pauses(), c.pauses);
    EXPECT_EQ(count_text(run.events, "plain", bar_of(c.item)), 2);
    EXPECT_EQ(run.events.back().kind, "end");
    // the texts the page shows (a figure's empty label prints nothing)
    std::vector<TraceEvent> prints;
    for (const TraceEvent& e : only(page_events(run, bar_of(c.item)), "print"))
        if (!e.last().empty()) prints.push_back(e);
    ASSERT_FALSE(prints.empty());
    expect_text(prints.front(), c.first, 0);
    expect_text(prints.back(), c.last, 0);
    // one key fewer: the page still waits, the bar has not come back
    std::string fewer = c.keys.substr(0, c.keys.size() - 1);
    HeadlessRun unfinished = run_program("mondrec", page_keys(c.item, c.choice, fewer), random_args(c.random));
    EXPECT_EQ(count_text(unfinished.events, "plain", bar_of(c.item)), 1);
    EXPECT_EQ(unfinished.status, 0);
}

TEST_P(EveryPage, AVisitAgainDrawsTheSameFigure) {
    const PageCase& c = GetParam();
    std::string keys = page_keys(c.item, c.choice, c.keys) + std::to_string(c.choice) + "{enter}" + c.keys;
    std::string twice = c.random.empty() ? "" : c.random + "," + c.random;
    HeadlessRun run = run_program("mondrec", keys, random_args(twice));
    const auto visits = figures_of_two_visits(run, bar_of(c.item));
    EXPECT_FALSE(visits[0].empty());
    EXPECT_EQ(visits[0], visits[1]);
}

INSTANTIATE_TEST_SUITE_P(Solids, EveryPage, ::testing::ValuesIn(pages),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ figures

std::vector<TraceEvent> page_of(int item, int choice, const std::string& keys) {
    return page_events(run_program("mondrec", page_keys(item, choice, keys)), bar_of(item));
}

bool has_line(const std::vector<TraceEvent>& events, double x1, double y1, double x2, double y2, double colour) {
    for (const TraceEvent& e : only(events, "line"))
        if (std::fabs(e.num(0) - x1) < 0.05 && std::fabs(e.num(1) - y1) < 0.05 && std::fabs(e.num(2) - x2) < 0.05 &&
            std::fabs(e.num(3) - y2) < 0.05 && e.num(4) == colour)
            return true;
    return false;
}

// The faces of a poly event: colour, filled, fill, then its points.
std::vector<double> poly_fields(const TraceEvent& e) {
    std::vector<double> v;
    for (std::size_t i = 0; i < e.fields.size(); ++i)
        if (i != 3) v.push_back(e.num(i));  // all but the line width
    return v;
}

TEST(Cuboids, FAndFPrimeStandAtTheSamePixelsOnTheThreePages) {
    // top, front and side of F', then of F: border 0, filled 8, 11 (light blue), 13
    const std::vector<std::vector<double>> faces = {
        {0, 1, 8, 1076, 330, 836, 390, 956, 390, 1196, 330, 1076, 330},
        {0, 1, 11, 836, 390, 836, 570, 956, 570, 956, 390, 836, 390},
        {0, 1, 13, 956, 390, 956, 570, 1196, 480, 1196, 330, 956, 390},
        {0, 1, 8, 996, 110, 836, 150, 916, 150, 1076, 110, 996, 110},
        {0, 1, 11, 836, 150, 836, 270, 916, 270, 916, 150, 836, 150},
        {0, 1, 13, 916, 150, 916, 270, 1076, 210, 1076, 110, 916, 150},
    };
    for (int choice : {2, 3, 4}) {
        SCOPED_TRACE(choice);
        std::vector<TraceEvent> polys = only(page_of(3, choice, ""), "poly");
        ASSERT_EQ(polys.size(), faces.size());
        for (std::size_t k = 0; k < faces.size(); ++k) {
            EXPECT_EQ(poly_fields(polys[k]), faces[k]);
            EXPECT_EQ(polys[k].num(3), 4);  // drawn 4 px wide
        }
    }
}

TEST(Pyramids, TheSecondScreenKeepsTheQuestionAndOnlyTheRaysThroughAAndB) {
    std::vector<TraceEvent> page = page_of(3, 1, std::string(6, 'x'));
    // the erase starts 48 px below the line of question (1)
    std::size_t erase = 0;
    for (std::size_t i = 0; i < page.size(); ++i)
        if (page[i].kind == "fill" && page[i].num(0) == 0 && page[i].num(1) == 178 && page[i].num(4) == 15) erase = i;
    ASSERT_GT(erase, 0u);
    std::vector<TraceEvent> before(page.begin(), page.begin() + static_cast<long>(erase));
    std::vector<TraceEvent> after(page.begin() + static_cast<long>(erase), page.end());
    // four rays before: O to A, B, C, D in blue, on from there in orange
    EXPECT_TRUE(has_line(before, 615, 465, 877.5, 342.5, 9));
    EXPECT_TRUE(has_line(before, 1140, 220, 877.5, 342.5, 7));
    EXPECT_TRUE(has_line(before, 615, 465, 930, 465, 9));
    EXPECT_TRUE(has_line(before, 1245, 465, 930, 465, 7));
    // two after: O to A' and O to B', with two ticks on OA, AA' and one on OB, BB'
    EXPECT_TRUE(has_line(after, 615, 465, 1140, 220, 9));
    EXPECT_TRUE(has_line(after, 615, 465, 965, 500, 7));
    EXPECT_FALSE(has_line(after, 615, 465, 930, 465, 9));
    int ticks = 0;
    for (const TraceEvent& e : only(after, "line")) ticks += e.num(4) == 7 && e.num(5) == 5;
    EXPECT_EQ(ticks, 7);  // the ray O-B' and six ticks
    // the enlarged pyramid names D' from its second face only
    int d_primes = 0;
    for (const TraceEvent& e : only(after, "print")) d_primes += e.last() == "D'";
    EXPECT_EQ(d_primes, 1);
    const TraceEvent* question = find_print(page, "対応する辺の比 AB:A'B' を求めなさい。");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->num(1), 130);
}

// The worked lines keep the ratios and the terms of the lines around them:
// the small pyramid's sides first (1:2, as AB:A'B' and "相似比が 1:2"), and all
// three faces a, b, c of the cuboid in the factored surface.
TEST(SolidRatioTexts, WorkedLinesAgreeWithTheLinesAroundThem) {
    struct Case {
        const char* name;
        int choice;
        int keys;
        PrintedText text;
        const char* not_printed;
    };
    const Case cases[] = {
        {"BC of the small pyramid to B'C'", 1, 14, {"上と同じようにして、BC:B'C'=1:2", 94, 340, 0},
         "上と同じようにして、BC:B'C'=2:1"},
        {"CA of the small pyramid to C'A'", 1, 14, {"CA:C'A'=1:2", 94, 390, 0}, "CA:C'A'=2:1"},
        {"the ratio the triangles follow", 1, 14, {"相似比が 1:2 だから", 94, 540, 0}, ""},
        {"c kept in the factored surface", 3, 7, {"=2*4(a+b+c):2*9(a+b+c)", 85, 430, 0},
         "=2*4(a+b):2*9(a+b)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TraceEvent> page = page_of(3, c.choice, std::string(c.keys, 'x'));
        expect_text(find_print(page, c.text.text), c.text, 0.01);
        if (*c.not_printed) {
            EXPECT_EQ(find_print(page, c.not_printed), nullptr);
        }
    }
}

TEST(Explore, EachEdgeOfFPrimeAppearsWithItsAnswer) {
    struct Step {
        int keys;
        const char* question;   // the line the answer continues
        const char* working;    // printed at the answer place
        const char* length;     // the edge's length, shown only once answered
    };
    const Step steps[] = {
        {1, "F'の縦→ ", "2/2=1 だから 1*3=", "3㎝"},
        {3, "F'の横→ ", "6/2=3 だから 3*3=", "9㎝"},
        {5, "F'の高さ→ ", "4/2=2 だから 2*3=", "6㎝"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.working);
        std::vector<TraceEvent> asked = page_of(3, 2, std::string(s.keys, 'x'));
        std::vector<TraceEvent> answered = page_of(3, 2, std::string(s.keys + 1, 'x'));
        const TraceEvent* question = find_print(asked, s.question);
        const TraceEvent* working = find_print(asked, s.working);
        ASSERT_NE(question, nullptr);
        ASSERT_NE(working, nullptr);
        EXPECT_EQ(working->num(1), question->num(1));
        EXPECT_GT(working->num(0), question->num(0));
        int lengths_asked = 0, lengths_answered = 0;
        for (const TraceEvent& e : only(asked, "print")) lengths_asked += e.last() == s.length;
        for (const TraceEvent& e : only(answered, "print")) lengths_answered += e.last() == s.length;
        // F has its own "6㎝" from the start
        EXPECT_EQ(lengths_answered, lengths_asked + 1);
    }
    const std::vector<TraceEvent> page = page_of(3, 2, std::string(9, 'x'));
    const TraceEvent* areas = find_print(page, " 2*(12+24+8):2*(27+54+18)");
    ASSERT_NE(areas, nullptr);
    EXPECT_EQ(areas->num(0), 121);
    EXPECT_EQ(areas->num(1), 330);
}

TEST(Spheres, TwoOutlinesAndTheFormulasUnderThem) {
    std::vector<TraceEvent> page = page_of(3, 5, "");
    std::vector<TraceEvent> outlines;
    for (const TraceEvent& e : only(page, "circle"))
        if (e.num(2) > 1) outlines.push_back(e);
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_EQ(outlines[0].num(0), 760);
    EXPECT_EQ(outlines[0].num(1), 360);
    EXPECT_EQ(outlines[0].num(2), 80);
    EXPECT_EQ(outlines[1].num(0), 1040);
    EXPECT_EQ(outlines[1].num(1), 280);
    EXPECT_EQ(outlines[1].num(2), 160);
    for (const auto& [text, y] : {std::pair{"表面積…4πr^2", 470}, std::pair{"体積…ﾀ4/3ﾀπr^3", 550}}) {
        const TraceEvent* e = find_print(page, text);
        ASSERT_NE(e, nullptr) << text;
        EXPECT_EQ(e->num(0), 730);
        EXPECT_EQ(e->num(1), y);
    }
}

TEST(Summary, TheVolumeRatioStandsUnderTheSurfaceRatio) {
    std::vector<TraceEvent> page = page_of(3, 6, "x");
    const TraceEvent* surface = find_print(page, "表面積の比は ");
    const TraceEvent* volume = find_print(page, "体積の比は ");
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->num(0), surface->num(0));
    EXPECT_EQ(surface->num(1), 460);
    EXPECT_EQ(volume->num(1), 520);
}

TEST(Q3Answer, TheSecondColumnIsPlacedFromTheFirstHeading) {
    std::vector<TraceEvent> page = page_of(4, 2, std::string(11, 'x'));
    const TraceEvent* heading = find_print(page, "①Fの表面積を xcm^2　とすると");
    const TraceEvent* second = find_print(page, "②Fの体積を ycm^3　とすると");
    const TraceEvent* line = find_print(page, "y:256=");
    ASSERT_NE(heading, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(second->num(1), 90);
    EXPECT_EQ(line->num(0) - second->num(0), 72);
    EXPECT_GT(second->num(0), heading->num(0));
}

TEST(Q5Answer, OAndEAndBStandOnOneVerticalAndEAndFAreNotNamed) {
    std::vector<TraceEvent> page = page_of(4, 4, "");
    std::vector<TraceEvent> polys = only(page, "poly");
    ASSERT_EQ(polys.size(), 5u);
    // the section DEF in light blue: D (840, 360), E (990, 420), F (1080, 330)
    EXPECT_EQ(poly_fields(polys[0]), (std::vector<double>{11, 1, 11, 840, 360, 990, 420, 1080, 330, 840, 360}));
    EXPECT_EQ(poly_fields(polys[3]),
              (std::vector<double>{0, 1, 13, 840, 360, 765, 480, 990, 570, 990, 420, 840, 360}));
    for (const TraceEvent& e : only(page, "print")) {
        EXPECT_NE(e.last(), "E");
        EXPECT_NE(e.last(), "F");
    }
}

TEST(Practice, TitleBoxesStandAtTheSamePlaceOnBothPages) {
    for (int choice : {1, 2}) {
        SCOPED_TRACE(choice);
        std::vector<TraceEvent> fills = only(page_of(5, choice, ""), "fill");
        ASSERT_GE(fills.size(), 3u);
        EXPECT_EQ(fills[1].num(0), 40);
        EXPECT_EQ(fills[1].num(1), 30);
        EXPECT_EQ(fills[1].num(2), 200);
        EXPECT_EQ(fills[1].num(3), 78);
        EXPECT_EQ(fills[1].num(4), 3);
        EXPECT_EQ(fills[1].num(5), 13);
        EXPECT_EQ(fills[2].num(0), 210);
        EXPECT_EQ(fills[2].num(2), 254);
        EXPECT_EQ(fills[2].num(4), 4);
        EXPECT_EQ(fills[2].num(5), 3);
    }
}

TEST(Practice2, TheConeIsShadedOnlyBelowTheCut) {
    std::vector<TraceEvent> page = page_of(5, 2, "");
    std::vector<TraceEvent> polys;
    for (const TraceEvent& e : only(page, "poly"))
        if (e.num(1) == 1) polys.push_back(e);  // the filled ones, not the right-angle mark
    ASSERT_EQ(polys.size(), 2u);
    EXPECT_EQ(poly_fields(polys[0]), (std::vector<double>{13, 1, 13, 945, 75, 765, 525, 1125, 525, 945, 75}));
    EXPECT_EQ(poly_fields(polys[1]), (std::vector<double>{15, 1, 15, 945, 75, 855, 300, 1035, 300, 945, 75}));
    bool cut = false;
    for (const TraceEvent& e : only(page, "circle"))
        cut |= e.num(0) == 945 && e.num(1) == 300 && e.num(2) == 90 && std::fabs(e.num(4) - 1.0 / 3) < 1e-6 &&
               e.num(7) == 1 && e.num(8) == 13;
    EXPECT_TRUE(cut);
    const HeadlessRun titled = run_program("mondrec", page_keys(5, 2, "x"));
    const TraceEvent* next_to_title = find_print(titled.events, "もとの円錐をP,小さな円錐をQ");
    ASSERT_NE(next_to_title, nullptr);
    EXPECT_EQ(next_to_title->num(0), 284);
    EXPECT_EQ(next_to_title->num(1), 30);
}

// The height's length stands on a dotted arc of its own from O to B beside
// the cone, at the height of M, so that it reads as OB and not as MB; the
// height OB itself stays dotted.
TEST(Practice2, TheHeightReadsAsOBOnItsOwnArcBesideTheCone) {
    std::vector<TraceEvent> page = page_of(5, 2, "");
    double axis_top = 1e9, axis_bottom = -1e9, arc_top = 1e9, arc_bottom = -1e9;
    double widest_x = -1e9, widest_y = 0;  // the arc's dot furthest out
    for (const TraceEvent& e : only(page, "circle")) {
        if (e.num(2) != 0.5 || e.num(3) != 3) continue;  // the height's dots
        if (std::fabs(e.num(0) - 945) < 0.01) {
            axis_top = std::min(axis_top, e.num(1));
            axis_bottom = std::max(axis_bottom, e.num(1));
        } else {
            arc_top = std::min(arc_top, e.num(1));
            arc_bottom = std::max(arc_bottom, e.num(1));
            if (e.num(0) > widest_x) widest_x = e.num(0), widest_y = e.num(1);
        }
    }
    EXPECT_NEAR(axis_top, 75, 0.5);
    EXPECT_NEAR(axis_bottom, 525, 0.5);
    EXPECT_NEAR(arc_top, 75, 2);
    EXPECT_NEAR(arc_bottom, 525, 2);
    EXPECT_GT(widest_x, 1035);  // clear of the cut, whose right end is at 1035
    EXPECT_NEAR(widest_y, 300, 25);
    const TraceEvent* label = find_print(page, "10cm");
    ASSERT_NE(label, nullptr);
    EXPECT_GE(label->num(0), widest_x);
    EXPECT_NEAR(label->num(1) + 20, 300, 10);  // its line's middle at the height of M
}

// The tick marks of a group of equal segments get their spacing set once: the
// tick routine widens it after each segment, so the later segments of the
// group carry their ticks further from the middle.
TEST(EqualSegmentTicks, TheSpacingIsSetOncePerGroupAndGrows) {
    struct Segment {
        double x1, y1, x2, y2;
        std::vector<double> offsets;  // tick centres from the middle, along the segment
    };
    struct Group {
        int item, choice;
        std::string keys;
        std::vector<Segment> segments;
    };
    const Group groups[] = {
        // O-A, A-A' two ticks each, then O-B, B-B' one each
        {3, 1, std::string(6, 'x'),
         {{615, 465, 877.5, 342.5, {8, 16}},
          {877.5, 342.5, 1140, 220, {24, 48}},
          {615, 465, 790, 482.5, {8}},
          {790, 482.5, 965, 500, {16}}}},
        // O-M and M-B, one tick each
        {5, 2, "", {{945, 75, 945, 300, {8}}, {945, 300, 945, 525, {16}}}},
    };
    for (const Group& g : groups) {
        std::vector<TraceEvent> ticks;
        for (const TraceEvent& e : only(page_of(g.item, g.choice, g.keys), "line"))
            if (e.num(4) == 7 && std::hypot(e.num(2) - e.num(0), e.num(3) - e.num(1)) < 40) ticks.push_back(e);
        std::size_t next = 0;
        for (const Segment& s : g.segments) {
            const double length = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
            const double ux = (s.x2 - s.x1) / length, uy = (s.y2 - s.y1) / length;
            for (double offset : s.offsets) {
                ASSERT_LT(next, ticks.size());
                const TraceEvent& t = ticks[next++];
                const double cx = (t.num(0) + t.num(2)) / 2, cy = (t.num(1) + t.num(3)) / 2;
                EXPECT_NEAR(cx, (s.x1 + s.x2) / 2 + offset * ux, 0.01) << g.item << "-" << g.choice;
                EXPECT_NEAR(cy, (s.y1 + s.y2) / 2 + offset * uy, 0.01) << g.item << "-" << g.choice;
            }
        }
        EXPECT_EQ(next, ticks.size());
    }
}

// ------------------------------------------------------------------ worked example

struct ExampleCase {
    const char* name;
    std::string random;
    const char* ratio;
    const char* area;     // F's surface area, given
    const char* volume;   // G's volume, given
    std::vector<std::string> answers;  // blanks ① to ⑩
    const char* area_answer;
    const char* volume_answer;
};

const std::vector<std::string> two_to_three = {"2^2:3^2", "4:9",  "8*9",       "ﾀ8*9/4ﾀ",
                                               "18",      "2^3:3^3", "8:27", "54*8",
                                               "ﾀ54*8/27ﾀ", "16"};

const ExampleCase examples[] = {
    {"TwoToThree", "0,0.25,0", "2:3", "8cm^2", "54cm^3", two_to_three, "答 18cm^2", "答 16cm^3"},
    // drawn the other way round, the pair is put in order
    {"DrawnLargerFirst", "0.25,0,0", "2:3", "8cm^2", "54cm^3", two_to_three, "答 18cm^2", "答 16cm^3"},
    // 2 and 4 share a factor: drawn again without being shown
    {"SharedFactorDrawnAgain", "0,0.5,0,0.25,0", "2:3", "8cm^2", "54cm^3", two_to_three, "答 18cm^2",
     "答 16cm^3"},
    {"Largest", "0.75,0.5,0.99", "4:5", "64cm^2", "500cm^3",
     {"4^2:5^2", "16:25", "64*25", "ﾀ64*25/16ﾀ", "100", "4^3:5^3", "64:125", "500*64", "ﾀ500*64/125ﾀ", "256"},
     "答 100cm^2", "答 256cm^3"},
};

void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.name; }

class WorkedExample : public ::testing::TestWithParam<ExampleCase> {};

std::vector<TraceEvent> blank_fills(const std::vector<TraceEvent>& events, double border) {
    std::vector<TraceEvent> found;
    for (const TraceEvent& e : only(events, "fill"))
        if (e.num(4) == border && e.num(5) == 15 && e.num(1) > 200) found.push_back(e);
    return found;
}

TEST_P(WorkedExample, TenBlanksFilledOnePerKeyInTheirPlaces) {
    const ExampleCase& c = GetParam();
    HeadlessRun run = run_program("mondrec", page_keys(4, 1, std::string(10, 'x')), {"--random", c.random});
    std::vector<TraceEvent> page = page_events(run, measure_bar);
    const TraceEvent* ratio = find_print(page, c.ratio);
    ASSERT_NE(ratio, nullptr);
    EXPECT_EQ(ratio->num(1), 30);
    EXPECT_EQ(ratio->num(2), 3);
    ASSERT_NE(find_print(page, c.area), nullptr);
    ASSERT_NE(find_print(page, c.volume), nullptr);
    const TraceEvent* area_answer = find_print(page, c.area_answer);
    ASSERT_NE(area_answer, nullptr);
    EXPECT_EQ(area_answer->num(0), 120);
    EXPECT_EQ(area_answer->num(1), 500);
    EXPECT_EQ(area_answer->num(2), 5);
    // the example waits at the step prompt
    EXPECT_EQ(run.pauses(), 10);
    EXPECT_EQ(count_text(run.events, "plain", "次のステップは１を入力。"), 1);
    std::vector<TraceEvent> empty = blank_fills(page, 3), filled = blank_fills(page, 4);
    ASSERT_EQ(empty.size(), 10u);
    ASSERT_EQ(filled.size(), 10u);
    const double heights[] = {50, 50, 50, 90, 90, 50, 50, 50, 90, 90};
    const double widths[] = {144, 144, 216, 216, 108, 144, 180, 216, 216, 108};
    for (std::size_t k = 0; k < 10; ++k) {
        SCOPED_TRACE(k + 1);
        for (int f = 0; f < 4; ++f) EXPECT_EQ(filled[k].num(f), empty[k].num(f));
        EXPECT_EQ(empty[k].num(2) - empty[k].num(0), widths[k]);
        EXPECT_EQ(empty[k].num(3) - empty[k].num(1), heights[k]);
        EXPECT_EQ(empty[k].num(6), 5);  // drawn 5 px wide
    }
    std::vector<std::string> shown;
    for (const TraceEvent& e : only(page, "print"))
        if (e.num(2) == 3 && e.num(1) >= 250) shown.push_back(e.last());
    EXPECT_EQ(shown, c.answers);
    const TraceEvent* volume_answer = find_print(page, c.volume_answer);
    ASSERT_NE(volume_answer, nullptr);
    EXPECT_EQ(volume_answer->num(1), 500);
    EXPECT_EQ(volume_answer->num(2), 5);
    // each answer box comes with its own key: one more before the step prompt
    HeadlessRun one_short = run_program("mondrec", page_keys(4, 1, std::string(9, 'x')), {"--random", c.random});
    EXPECT_EQ(blank_fills(page_events(one_short, measure_bar), 4).size(), 9u);
}

INSTANTIATE_TEST_SUITE_P(Draws, WorkedExample, ::testing::ValuesIn(examples),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WorkedExampleLoop, AnyOtherNumberDrawsANewExampleOnAClearedPage) {
    const std::string one = std::string(10, 'x');
    HeadlessRun run = run_program("mondrec", page_keys(4, 1, one + "2{enter}" + one + "1{enter}x"),
                                  {"--random", "0,0.25,0,0.5,0.75,0.5"});
    EXPECT_EQ(run.pauses(), 21);
    int erases = 0;
    for (const TraceEvent& e : page_events(run, measure_bar)) erases += is_page_erase(e);
    EXPECT_EQ(erases, 2);
    std::vector<TraceEvent> page = page_events(run, measure_bar);
    EXPECT_NE(find_print(page, "2:3"), nullptr);
    EXPECT_NE(find_print(page, "4:5"), nullptr);
    // the note comes only after one more key
    HeadlessRun waiting = run_program("mondrec", page_keys(4, 1, one + "1{enter}"), {"--random", "0,0.25,0"});
    EXPECT_EQ(find_print(waiting.events, "教科書P151 問3　をしなさい。"), nullptr);
    EXPECT_EQ(waiting.pauses(), 11);
}

}  // namespace

// Sorvane, the review sections "3　学びをたしかめよう" (checking what was
// learnt: problems 5 to 8; the first four stand in the page table of
// sorvane_better_buy_scale_drawings_test.cpp) and "4　学びを身につけよう"
// (mastering it: all eight problems), driven headlessly the way a learner
// goes through them: one key per step, then the section's bar again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "headless_run.h"
#include "trace_expectations.h"

using lesson::testing::expect_text;
using lesson::testing::PrintedText;
using lesson::testing::count_text;
using lesson::testing::find_print;
using lesson::testing::HeadlessRun;
using lesson::testing::is_page_erase;
using lesson::testing::only;
using lesson::testing::page_events;
using lesson::testing::run_here;
using lesson::testing::run_program;
using lesson::testing::surface_colour;
using lesson::testing::TraceEvent;

namespace {

const std::string check_bar = "P156(学びをたしかめよう)　①～⑥,⑦7,8解答　　⑧終了";
const std::string mastery_bar = "P158(学びを身につけよう)　①～⑧解答　　⑨終了";
const std::string pause_text = "何かキーを押して下さい。";

const std::string& bar_of(int item) { return item == 3 ? check_bar : mastery_bar; }

// Any key goes on a step: letters, Enter and the arrows alike.
std::string any_keys(int n) {
    static const char* const keys[] = {"x", "{enter}", "{right}", "a", "{down}", " "};
    std::string s;
    for (int k = 0; k < n; ++k) s += keys[k % 6];
    return s;
}

std::string page_keys(int item, int choice, int steps) {
    return std::to_string(item) + "{enter}" + std::to_string(choice) + "{enter}" + any_keys(steps);
}

// A page's events split at its step pauses: part 0 is what shows when the
// page opens, part k what the k-th key adds (without the pause's own band).
std::vector<std::vector<TraceEvent>> steps_of(const std::vector<TraceEvent>& page) {
    std::vector<std::vector<TraceEvent>> steps(1);
    for (const TraceEvent& e : page) {
        if (e.kind == "plain" && e.last() == pause_text) {
            steps.emplace_back();
        } else if (e.kind == "fill" && e.num(1) == 657) {
            continue;  // the pause's own box and its erase
        } else if (e.kind != "key" && e.kind != "text") {
            steps.back().push_back(e);
        }
    }
    return steps;
}

// ------------------------------------------------------------------ every page

struct PageCase {
    const char* name;
    int item, choice;
    int pauses;
    PrintedText first, last;
};

const PageCase pages[] = {
    {"FindParallel", 3, 5, 4, {"学びをたしかめよう", NAN, 32, 0}, {"答 DE", 72, 510, 5}},
    {"MidpointSegment", 3, 6, 7, {"学びをたしかめよう", NAN, 32, 0}, {"70%", NAN, 290, 5}},
    {"AreaVolume", 3, 7, 14, {"学びをたしかめよう", NAN, 32, 0}, {"答　375cm^3", 654, 480, 5}},
    {"SideLengths", 4, 1, 12, {"学びを身につけよう", NAN, 32, 0}, {"12(cm)", NAN, 610, 5}},
    {"ProofDAC", 4, 2, 12, {"学びを身につけよう", NAN, 32, 0}, {"DA=ﾀ32/3ﾀcm  ", NAN, 560, 5}},
    {"TrapezoidDiagonals", 4, 3, 9, {"学びを身につけよう", NAN, 32, 0},
     {"答 AO=2cm,BO=6cm", NAN, 590, 5}},
    {"SegmentEF", 4, 4, 5, {"学びを身につけよう", NAN, 32, 0}, {"答 EF=ﾀ24/5ﾀcm", 94, 450, 5}},
    {"MidpointFG", 4, 5, 9, {"学びを身につけよう", NAN, 32, 0}, {"9(cm)", NAN, 540, 5}},
    {"ParallelPlanes", 4, 6, 9, {"学びを身につけよう", NAN, 32, 0},
     {"AB:BC=A'B':B'C'", NAN, 520, 5}},
    {"Parallelogram", 4, 7, 22, {"学びを身につけよう", NAN, 32, 0}, {"5:12", NAN, 545, 5}},
    {"TrapezoidArea", 4, 8, 13, {"学びを身につけよう", NAN, 32, 0}, {"  ﾀ25/9ﾀ倍", NAN, 550, 5}},
};

// Cases print as their name, not as bytes, in the test output.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class SorvaneReviewPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(SorvaneReviewPage, StepsThenShowsTheBarOverTheFinishedPage) {
    const PageCase& c = GetParam();
    HeadlessRun run = run_program("sorvane", page_keys(c.item, c.choice, c.pauses));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.pauses(), c.pauses);
    EXPECT_EQ(count_text(run.events, "plain", bar_of(c.item)), 2);
    EXPECT_EQ(run.events.back().kind, "end");
    std::vector<TraceEvent> prints = only(page_events(run, bar_of(c.item)), "print");
    ASSERT_FALSE(prints.empty());
    expect_text(prints.front(), c.first, 0.05);
    expect_text(prints.back(), c.last, 0.05);

    // One key fewer: the page still waits, the bar has not come back.
    HeadlessRun unfinished = run_program("sorvane", page_keys(c.item, c.choice, c.pauses - 1));
    EXPECT_EQ(count_text(unfinished.events, "plain", bar_of(c.item)), 1);
}

TEST_P(SorvaneReviewPage, AVisitAgainDrawsTheSameFigure) {
    const PageCase& c = GetParam();
    // Another page of the section first, then this page twice.
    const PageCase* before = nullptr;
    for (const PageCase& p : pages)
        if (p.item == c.item && p.choice != c.choice && before == nullptr) before = &p;
    ASSERT_NE(before, nullptr);
    const std::string keys = page_keys(before->item, before->choice, before->pauses) +
                             std::to_string(c.choice) + "{enter}" + any_keys(c.pauses) +
                             std::to_string(c.choice) + "{enter}" + any_keys(c.pauses);
    HeadlessRun run = run_program("sorvane", keys);
    // Each visit from just after its page clear (drawn in whatever width the
    // page before left) up to the bar again.
    std::vector<std::vector<std::string>> visits[2];
    int visit = -2;
    bool cleared = false;
    for (const TraceEvent& e : run.events) {
        if (e.kind == "plain" && e.last() == bar_of(c.item)) {
            ++visit;
            cleared = false;
        } else if (!cleared) {
            cleared = is_page_erase(e);
        } else if (visit >= 0 && visit < 2 && e.kind != "key" && e.kind != "text") {
            visits[visit].push_back(e.fields);
        }
    }
    EXPECT_FALSE(visits[0].empty());
    EXPECT_EQ(visits[0], visits[1]);
}

INSTANTIATE_TEST_SUITE_P(Pages, SorvaneReviewPage, ::testing::ValuesIn(pages),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<std::vector<TraceEvent>> page_steps(int item, int choice, int pauses) {
    return steps_of(page_events(run_program("sorvane", page_keys(item, choice, pauses)), bar_of(item)));
}

bool inside_triangle(double x, double y, const double (&t)[3][2]) {
    double sign = 0;
    for (int k = 0; k < 3; ++k) {
        const double* p = t[k];
        const double* q = t[(k + 1) % 3];
        const double cross = (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0]);
        if (sign * cross < 0) return false;
        if (cross != 0) sign = cross;
    }
    return true;
}

// ------------------------------------------------------------------ section 3

TEST(SorvaneFindParallel, RatioLabelsStandInsideAndLengthsOutside) {
    auto steps = page_steps(3, 5, 4);
    ASSERT_EQ(steps.size(), 5u);
    // Triangle ABC as drawn: A (929.3, 88.1), B (600, 380), C (1140, 380).
    const double abc[3][2] = {{929.3, 88.1}, {600, 380}, {1140, 380}};
    int outside = 0;
    for (const TraceEvent& e : only(steps[0], "print")) {
        const std::string t = e.last();
        if (e.num(1) == 32) continue;  // the number box
        if (t == "6" || t == "5" || t == "7.5" || t == "4") {
            ++outside;
            EXPECT_EQ(e.num(2), 3) << t;
            EXPECT_FALSE(inside_triangle(e.num(0) + 14, e.num(1) + 22, abc)) << t;
        }
    }
    EXPECT_EQ(outside, 6);
    EXPECT_EQ(only(steps[0], "print").size(), 2u + 3 + 3 + 6);  // boxes, letters, names, lengths

    // Key 1: two lines and the four ratio labels of AB and CA, inside ABC.
    const std::vector<PrintedText> first_key = {
        {"①AF:FB=", 36, 90, 0}, {"6:5", NAN, 90, 3}, {"AE:EC=", 72, 150, 0}, {"5:4", NAN, 150, 3}};
    std::vector<TraceEvent> prints = only(steps[1], "print");
    ASSERT_EQ(prints.size(), 8u);
    for (std::size_t k = 0; k < first_key.size(); ++k) expect_text(prints[k], first_key[k], 0.05);
    const char* const labels[] = {"⑥", "⑤", "④", "⑤"};
    for (int k = 0; k < 4; ++k) {
        const TraceEvent& e = prints[4 + k];
        EXPECT_EQ(e.last(), labels[k]);
        EXPECT_EQ(e.num(2), 5);
        EXPECT_TRUE(inside_triangle(e.num(0) + 17, e.num(1) + 22, abc)) << labels[k];
    }
    EXPECT_EQ(only(steps[2], "print").size(), 6u);  // two lines, "⑤" and "④" on BC
    EXPECT_EQ(only(steps[3], "print").size(), 4u);
    expect_text(only(steps[4], "print").front(), {"だから、DE∥BA", 72, 450, 3}, 0.05);
}

TEST(SorvaneMidpointSegment, TicksFirstThenTextWithItsMarks) {
    auto steps = page_steps(3, 6, 7);
    ASSERT_EQ(steps.size(), 8u);
    // The opening figure: labels M and N at their places, "8cm" and "70%".
    expect_text(*find_print(steps[0], "M"), {"M", 733.75, 250.56, 0}, 0.05);
    expect_text(*find_print(steps[0], "N"), {"N", 938.75, 257.56, 0}, 0.05);
    ASSERT_NE(find_print(steps[0], "8cm"), nullptr);
    ASSERT_NE(find_print(steps[0], "70%"), nullptr);
    // The first key adds only the six tick strokes, in colour 3.
    EXPECT_EQ(steps[1].size(), 6u);
    for (const TraceEvent& e : steps[1]) {
        EXPECT_EQ(e.kind, "line");
        EXPECT_EQ(e.num(4), 3);
    }
    expect_text(only(steps[2], "print")[0], {"中点連結定理より、", 94, 100, 0}, 0.05);
    expect_text(only(steps[3], "print")[0], {"MN=ﾀ1/2ﾀBC=", 94, 170, 0}, 0.05);
    expect_text(only(steps[4], "print")[0], {"4cm", NAN, 170, 5}, 0.05);
    // Parallel marks, the line and the filled angle at M come together.
    // (The angle at M has no label: its print is empty.)
    std::vector<TraceEvent> prints = only(steps[5], "print");
    ASSERT_EQ(prints.size(), 2u);
    EXPECT_EQ(prints[1].last(), "");
    expect_text(prints[0], {"MN∥BCだから、同位角は等しいので", 94, 230, 0}, 0.05);
    EXPECT_EQ(only(steps[5], "line").size(), 4u);
    // The filled angle at M: a sector of radius 40 in colour 5, unlike B's in 3.
    std::vector<TraceEvent> sectors = only(steps[5], "circle");
    ASSERT_EQ(sectors.size(), 1u);
    EXPECT_EQ(sectors[0].num(2), 40);
    EXPECT_EQ(sectors[0].num(7), 1);
    EXPECT_EQ(sectors[0].num(8), 5);
    expect_text(only(steps[6], "print")[0], {"∠AMN=∠B=", 94, 290, 0}, 0.05);
}

TEST(SorvaneAreaVolume, TheSecondColumnOpensBesideTheFirst) {
    auto steps = page_steps(3, 7, 14);
    ASSERT_EQ(steps.size(), 15u);
    expect_text(only(steps[0], "print")[1], {"7", NAN, 82, 13}, 0.05);
    expect_text(only(steps[0], "print")[2], {"Gの面積を xcm^2　とすると", 40, 140, 3}, 0.05);
    expect_text(only(steps[5], "print")[0], {"16", NAN, 330, 3}, 0.05);
    expect_text(only(steps[5], "print")[1], {"答　16cm^2", 94, 410, 5}, 0.05);
    // After the sixth key: the box "8" at (600, 30), no erase of the page.
    for (const TraceEvent& e : steps[6]) EXPECT_FALSE(is_page_erase(e));
    const std::vector<TraceEvent> fills = only(steps[6], "fill");
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].num(0), 600);
    EXPECT_EQ(fills[0].num(1), 30);
    EXPECT_EQ(fills[0].num(2), 644);
    expect_text(only(steps[6], "print")[1], {"(1)", 600, 90, 7}, 0.05);
    expect_text(only(steps[10], "print")[1], {"Fの体積をxcm^3とすると", NAN, 210, 3}, 0.05);
    expect_text(only(steps[10], "print")[2], {"x:81=", 654, 260, 0}, 0.05);
}

// ------------------------------------------------------------------ section 4

TEST(SorvaneSideLengths, OnlyTheSecondFrameIsErasedBetweenCases) {
    auto steps = page_steps(4, 1, 12);
    ASSERT_EQ(steps.size(), 13u);
    expect_text(*find_print(steps[1], "①A'B'=9cm のとき"), {"①A'B'=9cm のとき", 494, 30, 3}, 0.05);
    expect_text(*find_print(steps[5], "②B'C'=9cm のとき"), {"②B'C'=9cm のとき", 40, 250, 3}, 0.05);
    expect_text(*find_print(steps[9], "③C'A'=9cm のとき"), {"③C'A'=9cm のとき", 40, 460, 3}, 0.05);
    for (int step : {5, 9}) {
        const TraceEvent erase = only(steps[step], "fill").front();
        EXPECT_EQ(erase.fields, (std::vector<std::string>{"760", "360", "1180", "600", "15", "15", "5"}));
        // The small triangle is drawn again at the same place with its names.
        EXPECT_NE(find_print(steps[step], "A'"), nullptr);
        EXPECT_EQ(only(steps[step], "line").size(), 3u);
    }
    // The small triangle's vertices: A' (913.75, 409.29), B' (790, 540), C' (1150, 540).
    const std::vector<TraceEvent> lines = only(steps[5], "line");
    EXPECT_NEAR(lines[0].num(0), 913.75, 0.05);
    EXPECT_NEAR(lines[0].num(1), 409.29, 0.05);
    EXPECT_EQ(lines[1].num(2), 1150);
    EXPECT_EQ(lines[1].num(3), 540);
}

TEST(SorvaneProofDAC, EachAnswerCoversItsOpenBox) {
    auto steps = page_steps(4, 2, 12);
    ASSERT_EQ(steps.size(), 13u);
    // The proof with its four open boxes, all in the fifth step.
    std::vector<TraceEvent> boxes = only(steps[5], "fill");
    ASSERT_EQ(boxes.size(), 4u);
    const char* const answers[] = {"18:12=3:2", "12:8=3:2", "∠DCA", "2組の辺の比とその間の角"};
    const double tops[] = {130, 180, 280, 330};
    for (int k = 0; k < 4; ++k) {
        const std::vector<TraceEvent> fill = only(steps[6 + k], "fill");
        ASSERT_EQ(fill.size(), 1u) << k;
        EXPECT_EQ(fill[0].fields, boxes[k].fields) << answers[k];
        EXPECT_EQ(boxes[k].num(1), tops[k] - 2);
        EXPECT_EQ(boxes[k].num(5), 13);
        expect_text(only(steps[6 + k], "print")[0], {answers[k], NAN, tops[k], 5}, 0.05);
    }
    EXPECT_EQ(boxes[0].num(2) - boxes[0].num(0), 270);
    EXPECT_EQ(boxes[3].num(2) - boxes[3].num(0), 416);
    expect_text(*find_print(steps[5], "△ABC∽△DAC"), {"△ABC∽△DAC", NAN, 380, 3}, 0.05);
    expect_text(only(steps[10], "print")[0], {"DA=xcm とすると", 40, 440, 7}, 0.05);
    expect_text(only(steps[12], "print")[0], {"3x=32  x=ﾀ32/3ﾀ  ", 40, 560, 0}, 0.05);
}

// Equal-angle dots: discs of radius 8 on the bisectors, where the figure puts them.
struct Dot {
    double x, y, colour;
};

struct DotsCase {
    const char* name;
    int choice, pauses;
    std::vector<Dot> dots;
};

const DotsCase dot_pages[] = {
    {"TrapezoidDiagonals", 3, 9,
     {{981.5, 216.3, 3}, {1133.5, 433.7, 3}, {1106.7, 211.6, 7}, {808.3, 438.4, 7}}},
    {"Parallelogram", 7, 22,
     {{1151.7, 222.8, 3}, {828.3, 437.2, 3}, {1004.7, 232.4, 0}, {1095.3, 427.6, 0},
      {875.9, 119.4, 3}, {1132.1, 410.8, 3}, {863.6, 191.5, 7}, {1168.5, 234.6, 7}}},
    {"TrapezoidArea", 8, 13,
     {{1063.1, 107.3, 3}, {806.9, 372.7, 3}, {857.4, 105.8, 0}, {1162.6, 374.2, 0}}},
};

// Cases print as their name, not as bytes, in the test output.
void PrintTo(const DotsCase& c, std::ostream* os) { *os << c.name; }

class SorvaneEqualAngles : public ::testing::TestWithParam<DotsCase> {};

TEST_P(SorvaneEqualAngles, DotsLieOnTheBisectors) {
    const DotsCase& c = GetParam();
    HeadlessRun run = run_program("sorvane", page_keys(4, c.choice, c.pauses));
    std::vector<TraceEvent> dots;
    for (const TraceEvent& e : only(page_events(run, mastery_bar), "circle"))
        if (e.num(2) == 8) dots.push_back(e);
    ASSERT_EQ(dots.size(), c.dots.size());
    for (std::size_t k = 0; k < dots.size(); ++k) {
        EXPECT_NEAR(dots[k].num(0), c.dots[k].x, 0.06) << k;
        EXPECT_NEAR(dots[k].num(1), c.dots[k].y, 0.06) << k;
        EXPECT_EQ(dots[k].num(3), c.dots[k].colour) << k;
        EXPECT_EQ(dots[k].num(7), 1) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, SorvaneEqualAngles, ::testing::ValuesIn(dot_pages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SorvaneTrapezoidDiagonals, FirstLineContinuesOnTheHeadingLine) {
    auto steps = page_steps(4, 3, 9);
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_TRUE(only(steps[0], "circle").size() > 0);  // the length arcs' dots only
    for (const TraceEvent& e : only(steps[0], "circle")) EXPECT_EQ(e.num(2), 0.5);
    expect_text(*find_print(steps[0], "O"), {"O", 1003, 306.33, 0}, 0.05);
    expect_text(only(steps[1], "print")[0], {"AD∥BC で 錯角は等しいので、", 494, 30, 0}, 0.05);
    expect_text(only(steps[1], "print")[1], {"∠OAD=∠OCB,∠ODA=∠OBC", 40, 90, 0}, 0.05);
    expect_text(*find_print(steps[6], "x=2"), {"x=2", NAN, 340, 3}, 0.05);
}

TEST(SorvaneSegmentEF, EveryLetterOnceAndTheRatioMarksInStepTwo) {
    auto steps = page_steps(4, 4, 5);
    ASSERT_EQ(steps.size(), 6u);
    for (const char* letter : {"A", "B", "C", "D", "E", "F"}) {
        int n = 0;
        for (const TraceEvent& e : only(steps[0], "print")) n += e.last() == letter;
        EXPECT_EQ(n, 1) << letter;
    }
    // EF: from E, where AD and BC cross, to F on BD with EF∥AB.
    std::vector<TraceEvent> lines = only(steps[0], "line");
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[6].fields, (std::vector<std::string>{"960", "320", "940", "440", "0", "5"}));
    EXPECT_TRUE(only(steps[1], "circle").empty());
    expect_text(only(steps[1], "print")[0], {"△ABE∽△DCE だから", 94, 80, 0}, 0.05);
    std::vector<TraceEvent> prints = only(steps[2], "print");
    ASSERT_EQ(prints.size(), 3u);
    EXPECT_EQ(prints[1].last(), "③");
    EXPECT_EQ(prints[2].last(), "②");
    EXPECT_EQ(prints[2].num(2), 5);
    expect_text(only(steps[5], "print")[1], {" x=ﾀ24/5ﾀ", 94, 370, 3}, 0.05);
}

TEST(SorvaneMidpointFG, LabelsAndMarksOfTheOpeningFigure) {
    auto steps = page_steps(4, 5, 9);
    ASSERT_EQ(steps.size(), 10u);
    // "A" stands partly above the drawing surface.
    expect_text(*find_print(steps[0], "A"), {"A", 806.0, -5.8, 0}, 0.05);
    expect_text(*find_print(steps[0], "G"), {"G", 1191, 338, 0}, 0.05);
    // Ticks: 2 + 2 on AF, FC and 1 + 1 + 1 on AD, DE, EB; two outlines.
    EXPECT_EQ(only(steps[0], "line").size(), 7u);
    EXPECT_EQ(only(steps[0], "poly").size(), 2u);
    expect_text(only(steps[1], "print")[0], {"(1)", 40, 90, 3}, 0.05);
    expect_text(only(steps[1], "print")[1], {"△AECで、AD=ED,AF=CF ", 121, 90, 0}, 0.05);
    expect_text(only(steps[1], "print")[2], {"だから ", 121, 170, 0}, 0.05);
    // Triangle BGD outlined in colour 7; triple ticks on BC and CG.
    std::vector<TraceEvent> poly = only(steps[4], "poly");
    ASSERT_EQ(poly.size(), 1u);
    EXPECT_EQ(poly[0].num(0), 7);
    EXPECT_EQ(only(steps[5], "line").size(), 6u);
}

TEST(SorvaneParallelPlanes, PointsPlanesAndHiddenPieces) {
    auto steps = page_steps(4, 6, 9);
    ASSERT_EQ(steps.size(), 10u);
    // Three filled planes, R first.
    std::vector<TraceEvent> planes = only(steps[0], "poly");
    ASSERT_EQ(planes.size(), 3u);
    EXPECT_EQ(planes[0].fields, (std::vector<std::string>{"0", "1", "13", "5", "840", "460", "680", "580", "1080",
                                                          "580", "1240", "460", "840", "460"}));
    EXPECT_EQ(planes[2].num(5), 60);
    // The dots of the named points (radius 6), then D and E after the second key.
    const double named[][2] = {{920, 140}, {880, 320}, {840, 500}, {1080, 100}, {1120, 300}, {1160, 500}};
    std::vector<TraceEvent> dots;
    for (const TraceEvent& e : only(steps[0], "circle"))
        if (e.num(2) == 6) dots.push_back(e);
    ASSERT_EQ(dots.size(), 6u);
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(dots[k].num(0), named[k][0], 0.01);
        EXPECT_NEAR(dots[k].num(1), named[k][1], 0.01);
    }
    std::vector<TraceEvent> de;
    for (const TraceEvent& e : only(steps[2], "circle"))
        if (e.num(2) == 6) de.push_back(e);
    ASSERT_EQ(de.size(), 2u);
    EXPECT_NEAR(de[0].num(0), 960, 0.01);
    EXPECT_NEAR(de[0].num(1), 340, 0.01);
    EXPECT_NEAR(de[1].num(0), 1000, 0.01);
    EXPECT_NEAR(de[1].num(1), 540, 0.01);
    // Hidden pieces: 7 + 10 + 10 dots on AC, 10 + 10 + 5 on A'C', every one:
    // a piece keeps its end dots, and the names beside "A", "C" and "A'"
    // stand clear of them.
    int small_dots = 0;
    for (const TraceEvent& e : only(steps[0], "circle")) small_dots += e.num(2) == 0.5;
    EXPECT_EQ(small_dots, 7 + 10 + 10 + 10 + 10 + 5);
    // Each plane's name inside the plane, up and right of its front-left corner.
    expect_text(*find_print(steps[0], "R"), {"R", 750, 530, 0}, 0.05);
    expect_text(*find_print(steps[0], "P"), {"P", 750, 130, 0}, 0.05);
    expect_text(only(steps[9], "print")[0], {"①,②から、", 40, 520, 0}, 0.05);
}

TEST(SorvaneParallelogram, ThreeScreensOnOneFigure) {
    HeadlessRun run = run_program("sorvane", page_keys(4, 7, 22));
    std::vector<TraceEvent> page = page_events(run, mastery_bar);
    int erases = 0;
    for (const TraceEvent& e : page) erases += is_page_erase(e);
    EXPECT_EQ(erases, 3);
    auto steps = steps_of(page);
    ASSERT_EQ(steps.size(), 23u);
    // The figure of every screen is the same: compare its outlines.
    auto outlines = [](const std::vector<TraceEvent>& step) { return only(step, "poly"); };
    EXPECT_EQ(outlines(steps[0])[0].fields, outlines(steps[8])[0].fields);
    EXPECT_EQ(outlines(steps[0])[1].fields, outlines(steps[16])[1].fields);
    EXPECT_EQ(outlines(steps[0])[0].fields,
              (std::vector<std::string>{"0", "0", "-1", "5", "840", "210", "780", "450", "1140", "450", "1200",
                                        "210", "840", "210"}));
    expect_text(*find_print(steps[0], "F"), {"F", 836, 65, 0}, 0.05);
    expect_text(*find_print(steps[0], "G"), {"G", 1060, 291, 0}, 0.05);
    expect_text(*find_print(steps[8], "7(2)"), {"7(2)", NAN, 32, 13}, 0.05);
    // "3x=12  x=4" continues 40 px after "x:6=2:3".
    const TraceEvent* x6 = find_print(steps[10], "3x=12  x=4");
    ASSERT_NE(x6, nullptr);
    EXPECT_EQ(x6->num(1), 140);
    // The thick triangle is drawn at width 8 and the width is 5 again after it.
    std::vector<TraceEvent> thick = only(steps[1], "poly");
    ASSERT_EQ(thick.size(), 2u);
    EXPECT_EQ(thick[1].num(3), 8);
    EXPECT_EQ(only(steps[1], "line").back().num(5), 5);
}

// ------------------------------------------------------------ screen 7(2)
// What the labels of the second screen of problem 7 name, from the trace:
// the parallelogram's points, its black lines, and the dotted arcs of GC
// (20 px out) and EC (40 px out) on the side of EC towards B.
namespace second_screen {

struct Spot {
    double x, y;
};
const Spot E{960, 210}, C{1140, 450}, G{1032, 306};
struct Line {
    const char* name;
    Spot a, b;
};
const Line black_lines[] = {{"AB", {840, 210}, {780, 450}}, {"BC", {780, 450}, C}, {"CD", C, {1200, 210}},
                            {"DA", {1200, 210}, {840, 210}}, {"FA", {870, 90}, {840, 210}},
                            {"FE", {870, 90}, E},           {"EC", E, C},          {"BD", {780, 450}, {1200, 210}}};
using Polyline = std::vector<Spot>;

Spot nearest_on_segment(Spot p, Spot a, Spot b) {
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0;
    return {a.x + t * dx, a.y + t * dy};
}
double distance(Spot p, Spot q) { return std::hypot(p.x - q.x, p.y - q.y); }
double distance_to(const Polyline& line, Spot p) {
    double best = 1e9;
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        best = std::min(best, distance(p, nearest_on_segment(p, line[i], line[i + 1])));
    return best;
}
double cross(Spot o, Spot a, Spot b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
// Whether the segments p-q and a-b cross each other.
bool crosses(Spot p, Spot q, Spot a, Spot b) {
    return cross(a, b, p) * cross(a, b, q) < 0 && cross(p, q, a) * cross(p, q, b) < 0;
}
bool crosses(Spot p, Spot q, const Polyline& line) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        if (crosses(p, q, line[i], line[i + 1])) return true;
    return false;
}

// The dotted arc a step draws from `from` to `to` that stands out from the
// segment between them (a ratio's dots lie on the segment itself).
Polyline arc_of(const std::vector<TraceEvent>& step, Spot from, Spot to) {
    for (const TraceEvent& e : only(step, "dots")) {
        Polyline dots;
        for (std::size_t i = 1; i + 2 < e.fields.size(); i += 3) dots.push_back({e.num(i), e.num(i + 1)});
        if (dots.size() < 2 || distance(dots.front(), from) > 0.5 || distance(dots.back(), to) > 0.5) continue;
        double out = 0;
        for (Spot d : dots) out = std::max(out, distance(d, nearest_on_segment(d, from, to)));
        if (out > 1) return dots;
    }
    return {};
}

// A label's ink as the page shows it: the pixels of its colour in the box
// its text fills from where it is printed (up to 108 px wide for "10cm",
// 50 high), in pieces of more than 60 px, which leaves out any dot of an arc
// (6 px across, some 30 px) that stands in a corner of that box.
struct Ink {
    std::vector<Spot> pixels;  // their centres
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    Spot centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};
Ink ink_of(const TraceEvent& print) {
    const double wide = print.last() == "10cm" ? 108 : print.last() == "6cm" ? 81 : 36;
    const int x0 = static_cast<int>(print.num(0)) - 2, y0 = static_cast<int>(print.num(1)) - 4;
    const int x1 = static_cast<int>(print.num(0) + wide), y1 = y0 + 54;
    const int colour = static_cast<int>(print.num(2));
    std::set<std::pair<int, int>> left;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (surface_colour(x, y) == colour) left.insert({x, y});
    Ink ink;
    while (!left.empty()) {
        std::vector<std::pair<int, int>> piece{*left.begin()};
        left.erase(left.begin());
        for (std::size_t i = 0; i < piece.size(); ++i)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (left.erase({piece[i].first + dx, piece[i].second + dy}))
                        piece.push_back({piece[i].first + dx, piece[i].second + dy});
        if (piece.size() <= 60) continue;
        for (auto [x, y] : piece) {
            ink.pixels.push_back({x + 0.5, y + 0.5});
            ink.left = std::min(ink.left, x + 0.0), ink.top = std::min(ink.top, y + 0.0);
            ink.right = std::max(ink.right, x + 1.0), ink.bottom = std::max(ink.bottom, y + 1.0);
        }
    }
    return ink;
}

// The ink's pixel nearest to a line, and its nearest point on the line.
std::pair<Spot, Spot> nearest_pair(const Ink& ink, const Polyline& line) {
    std::pair<Spot, Spot> best{{0, 0}, {1e9, 1e9}};
    for (Spot p : ink.pixels)
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            const Spot on = nearest_on_segment(p, line[i], line[i + 1]);
            if (distance(p, on) < distance(best.first, best.second)) best = {p, on};
        }
    return best;
}

// A label of the screen and what it names: the side a-b, and its arc when
// it has one. Its middle stands nearer to them than to any other black line
// by `margin` px; the straight way from its ink to what it names crosses
// only the line EC it lies on, or what `between` says stands there.
struct Reading {
    PrintedText printed;
    int step;  // of the page, where it is printed
    Spot a, b;
    const Polyline* arc;
    double margin;
    std::vector<std::string> between;
};

}  // namespace second_screen

// Screen 7(2): each label stands by what it names. GC's arc and EC's, 20 and
// 40 px out on the side of EC towards B, leave 17 px between them: GC's
// "6cm" and "③" stand across GC, EC's "10cm" outside its arc below BD, and
// EG's grey "②" on the side towards B (away from ED's teal "②") out beyond
// EC's arc, which runs too near EG to leave it room inside.
TEST(SorvaneParallelogram, SecondScreenLabelsStandByWhatTheyName) {
    using namespace second_screen;
    // Up to the step that draws EC's arc, where every label of the screen
    // shows; the surface stays as that step left it.
    HeadlessRun run = run_here("sorvane", page_keys(4, 7, 10));
    auto steps = steps_of(page_events(run, mastery_bar));
    ASSERT_GE(steps.size(), 11u);
    expect_text(*find_print(steps[8], "②"), {"②", 1063, 218, 3}, 0.05);  // ED's, on the figure
    expect_text(*find_print(steps[8], "G"), {"G", 1023, 250, 0}, 0.05);
    const Polyline gc_arc = arc_of(steps[8], G, C), ec_arc = arc_of(steps[10], E, C);
    ASSERT_FALSE(gc_arc.empty());
    ASSERT_FALSE(ec_arc.empty());

    // EC's arc keeps within 45 px of EC (its height is 40).
    double furthest = 0;
    for (Spot d : ec_arc) furthest = std::max(furthest, std::fabs(cross(E, C, d)) / distance(E, C));
    EXPECT_LE(furthest, 45) << "EC's arc stands " << furthest << " px from EC";
    EXPECT_GE(furthest, 39);

    // EG's "②" finds no room between EG and EC's arc: the way from it to EG
    // crosses that arc.
    const Reading readings[] = {
        // "6cm" stands high in GCD to leave "③" under it room from the dot
        // at C: its middle 3.5 px nearer GC than BD (10 only 307 px down or lower).
        {{"6cm", 1065.1, 302.2, 3}, 8, G, C, &gc_arc, 3, {}},
        {{"②", 928.4, 256.2, 7}, 9, E, G, nullptr, 0, {"EC's arc"}},
        {{"③", 1103.6, 348.8, 7}, 9, G, C, nullptr, 0, {}},
        {{"10cm", 935.8, 372.2, 7}, 10, E, C, &ec_arc, 10, {}},
    };
    std::map<std::string, Ink> inks;
    for (const Reading& r : readings) {
        SCOPED_TRACE(r.printed.text);
        const TraceEvent* print = find_print(steps[r.step], r.printed.text);
        ASSERT_NE(print, nullptr);
        expect_text(*print, r.printed, 0.05);
        const Ink ink = inks[r.printed.text] = ink_of(*print);
        ASSERT_GT(ink.pixels.size(), 500u);
        const Polyline side{r.a, r.b};
        const Polyline& own = r.arc ? *r.arc : side;
        // Its middle nearer to its side or arc than to any other black line
        // (EC is the line its side lies on).
        const Spot middle = ink.centre();
        const double near_own = std::min(distance_to(own, middle), distance_to(side, middle));
        for (const Line& line : black_lines) {
            if (std::string(line.name) == "EC") continue;
            EXPECT_GE(distance_to({line.a, line.b}, middle), near_own + r.margin) << "nearer " << line.name;
        }
        // The straight way from its ink to what it names.
        const auto [from, to] = nearest_pair(ink, own);
        std::vector<std::string> between;
        for (const Line& line : black_lines)
            if (std::string(line.name) != "EC" && crosses(from, to, line.a, line.b)) between.push_back(line.name);
        if (r.arc != &gc_arc && crosses(from, to, gc_arc)) between.push_back("GC's arc");
        if (r.arc != &ec_arc && crosses(from, to, ec_arc)) between.push_back("EC's arc");
        EXPECT_EQ(between, r.between) << "from (" << from.x << ", " << from.y << ") to (" << to.x << ", " << to.y
                                      << ")";
    }

    // "10cm" nearer EC's arc than any black line, EC too, by 10 px.
    const Spot ten = inks["10cm"].centre();
    for (const Line& line : black_lines)
        EXPECT_GE(distance_to({line.a, line.b}, ten), distance_to(ec_arc, ten) + 10) << "10cm nearer " << line.name;
    // "6cm" nearer GC's arc than EC's, by 10 px.
    const Spot six = inks["6cm"].centre();
    EXPECT_GE(distance_to(ec_arc, six), distance_to(gc_arc, six) + 10);
    // EG's "②" on the side of EC towards B, away from ED's.
    const Spot two = inks["②"].centre();
    EXPECT_GT(cross(E, C, two) * cross(E, C, {780, 450}), 0) << "EG's ② stands beyond EC";
    EXPECT_GE(distance(two, {1063 + 17, 218 + 22.5}), 100);
}

// Screen 7(2): GC's "③" stands across GC under its "6cm", above the dot of
// the angle at C. From the step that prints it to the last of the screen it
// keeps 6 blank px, on the page's pixels, from the dot at C (drawn three
// steps later) and from everything else drawn.
TEST(SorvaneParallelogram, GcsThreeKeepsSixPxFromTheDotAtCAndAllElse) {
    using namespace second_screen;
    constexpr int room = 6;
    const Spot dot_at_c{1132.1, 410.8};  // the angle ECD's dot, radius 8 (its pixels within 11)
    for (int step = 9; step <= 15; ++step) {
        SCOPED_TRACE("screen 7(2), step " + std::to_string(step - 8));
        HeadlessRun run = run_here("sorvane", page_keys(4, 7, step));
        auto steps = steps_of(page_events(run, mastery_bar));
        ASSERT_GT(steps.size(), static_cast<std::size_t>(step));
        const TraceEvent* print = find_print(steps[9], "③");
        ASSERT_NE(print, nullptr);
        const Ink three = ink_of(*print);
        ASSERT_GT(three.pixels.size(), 500u);
        std::set<std::pair<int, int>> own;
        for (Spot p : three.pixels) own.insert({static_cast<int>(p.x), static_cast<int>(p.y)});
        // Blank px between "③" and the nearest other ink (up to `room` + 1),
        // and the dot at C's.
        int to_all = room + 1, to_dot = room + 1, dot_pixels = 0;
        for (int y = static_cast<int>(three.top) - room - 1; y < three.bottom + room + 1; ++y)
            for (int x = static_cast<int>(three.left) - room - 1; x < three.right + room + 1; ++x) {
                if (surface_colour(x, y) == 15 || own.count({x, y})) continue;
                int gap = room + 1;
                for (auto [px, py] : own) gap = std::min(gap, std::max(std::abs(px - x), std::abs(py - y)) - 1);
                to_all = std::min(to_all, gap);
                if (surface_colour(x, y) == 3 && distance({x + 0.5, y + 0.5}, dot_at_c) <= 11) {
                    to_dot = std::min(to_dot, gap);
                    ++dot_pixels;
                }
            }
        std::printf("step %d: \"③\" keeps %d blank px from everything else (%d asked), %s\n", step - 8, to_all,
                    room, dot_pixels ? ("and " + std::to_string(to_dot) + " from the dot at C").c_str() : "no dot at C yet");
        EXPECT_GE(to_all, room);
        if (step >= 12) {
            EXPECT_GT(dot_pixels, 0) << "the dot at C stands further off than the room asked";
            EXPECT_GE(to_dot, room);
        }
    }
}

TEST(SorvaneTrapezoidArea, TheTextColumnIsErasedForPartsThreeAndFour) {
    auto steps = page_steps(4, 8, 13);
    ASSERT_EQ(steps.size(), 14u);
    expect_text(*find_print(steps[0], "P"), {"P", 956, 150, 0}, 0.05);
    expect_text(*find_print(steps[0], "Q"), {"Q", 754, 185, 0}, 0.05);
    expect_text(only(steps[1], "print")[0], {"(1)", 30, 90, 7}, 0.05);
    std::vector<TraceEvent> fills = only(steps[8], "fill");
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].fields, (std::vector<std::string>{"0", "90", "680", "1800", "15", "15", "5"}));
    EXPECT_EQ(fills.size(), 1u);
    expect_text(only(steps[8], "print")[0], {"(3)", 30, 90, 7}, 0.05);
    expect_text(only(steps[13], "print")[0], {"ﾀ25a/9aﾀ=ﾀ25/9ﾀ", 30, 550, 0}, 0.05);
}

}  // namespace

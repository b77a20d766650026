// Sorvane, the review sections "3　学びをたしかめよう" (problems 5 to 8) and
// "4　学びを身につけよう" (all eight problems), driven headlessly the way a
// learner goes through them: one key per step, then the section's bar again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
using lesson::testing::run_program;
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

// Screen 7(2): EG's grey "②" on the side of EC towards B, away from ED's
// teal "②"; GC's "6cm" by its own arc, with EC's arc 100 px out beyond it.
TEST(SorvaneParallelogram, SecondScreenLabelsStandByWhatTheyName) {
    HeadlessRun run = run_program("sorvane", page_keys(4, 7, 22));
    auto steps = steps_of(page_events(run, mastery_bar));
    ASSERT_EQ(steps.size(), 23u);
    // The dots of the length arcs a step draws, in order.
    auto arcs = [](const std::vector<TraceEvent>& step) {
        std::vector<std::vector<std::pair<double, double>>> all;
        for (const TraceEvent& e : only(step, "dots")) {
            all.emplace_back();
            for (std::size_t i = 1; i + 2 < e.fields.size(); i += 3) all.back().push_back({e.num(i), e.num(i + 1)});
        }
        return all;
    };
    auto nearest = [](const std::vector<std::pair<double, double>>& dots, double x, double y) {
        double best = 1e9;
        for (auto [dx, dy] : dots) best = std::min(best, std::hypot(dx - x, dy - y));
        return best;
    };
    // E (960, 210), C (1140, 450), B (780, 450): the side of EC a place is on.
    auto side_of_ec = [](double x, double y) { return (1140 - 960) * (y - 210) - (450 - 210) * (x - 960); };
    const double b_side = side_of_ec(780, 450);

    expect_text(*find_print(steps[8], "②"), {"②", 1063, 218, 3}, 0.05);  // ED's, on the figure
    expect_text(*find_print(steps[8], "6cm"), {"6cm", 1003.1, 381.2, 3}, 0.05);
    std::vector<TraceEvent> ratios = only(steps[9], "print");
    ASSERT_GE(ratios.size(), 4u);
    expect_text(ratios[2], {"②", 959.4, 254.2, 7}, 0.05);
    expect_text(ratios[3], {"③", 1092.6, 341.8, 7}, 0.05);
    EXPECT_GT(side_of_ec(ratios[2].num(0), ratios[2].num(1)) * b_side, 0) << "EG's ② stands beyond EC";
    EXPECT_GE(std::hypot(ratios[2].num(0) - 1063, ratios[2].num(1) - 218), 100);

    // GC's arc is drawn with the figure, EC's a step after the ratios.
    const auto gc = arcs(steps[8]), ec = arcs(steps[10]);
    ASSERT_FALSE(gc.empty());
    ASSERT_EQ(ec.size(), 1u);
    // The middle of "6cm" (printed at (1003.1, 381.2), its ink 76 x 43 px).
    const double six_x = 1003.1 + 38, six_y = 381.2 + 21;
    const double own = nearest(gc.back(), six_x, six_y), ecs = nearest(ec[0], six_x, six_y);
    EXPECT_LT(own + 10, ecs) << "6cm: " << own << " px from its own arc, " << ecs << " from EC's";
    expect_text(*find_print(steps[10], "10cm"), {"10cm", 824.8, 267.2, 7}, 0.05);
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

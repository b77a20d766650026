// Draskel and Velquin, the unit on the conditions for similar triangles:
// the menu items and the bars of both titles, and the pages of the sections
// "1　三角形の相似条件" and "2　相似条件を使って", driven headlessly the way a
// learner goes through them.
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

// Each bar text is looked up by exact match in the trace, so every full-width space and numbered
// mark must stay as the program prints it.
const std::string conditions_bar = " ①3辺　②2辺　③2角　④相似条件　⑤終了";
const std::string using_bar = " ①例1　②問２　③例2　④問3　⑤練習問題　⑥終了";
const std::string proof_bar = " ①P129ひろげ　②証明　③P130説明しよう　④例題１　⑤問２　⑥話しあおう　⑦終了";
const std::string practice_bar = "P131(練習問題)の解答　①～③解答　　　④終了";

std::string heading_of(const char* program) {
    return std::string("＜") + (std::string(program) == "draskel" ? "Draskel" : "Velquin") + "　メニュー＞";
}

// Builds the keys for one page: the menu item, the bar choice, then one 'x' per pause. For
// example, (1, 1, 18) gives "1{enter}1{enter}" followed by eighteen 'x'.
std::string keys_for_page(int item, int choice, int pauses) {
    return std::to_string(item) + "{enter}" + std::to_string(choice) + "{enter}" + std::string(pauses, 'x');
}

// ------------------------------------------------------------------ menus and bars

struct SectionCase {
    // Menu item number as typed at the menu.
    int item;
    // When present, the aim is checked as a print at (44, 305) in colour 0, just under the "<めあて>"
    // banner.
    const char* aim;  // nullptr: the section has no aim banner
    const std::string* bar;
    // The highest choice on the bar, the one that returns to the menu; the range test relies on 5
    // being the end of the conditions bar.
    int last_choice;
};

// Items 1 to 4 of both menus; only item 4 lacks an aim, so the banner test must skip its aim
// checks.
const SectionCase sections[] = {
    {1, " 三角形が相似になる条件を調べよう。", &conditions_bar, 5},
    {2, "三角形の相似条件を利用して、相似な三角形をさがそう。", &using_bar, 6},
    {3, "三角形の相似条件を利用して、証明しよう。", &proof_bar, 7},
    {4, nullptr, &practice_bar, 4},
};

// Runs each test once with "draskel" and once with "velquin" as the program name.
class BothTitles : public ::testing::TestWithParam<const char*> {};

// Entering an item and at once taking its last choice leaves a short trace, which the test then
// holds against the section's banner, aim and bar.
TEST_P(BothTitles, EachItemShowsItsBannerAndBarAndItsLastChoiceReturnsToTheMenu) {
    for (const SectionCase& s : sections) {
        SCOPED_TRACE(s.item);
        HeadlessRun run = run_program(GetParam(), std::to_string(s.item) + "{enter}" +
                                                      std::to_string(s.last_choice) + "{enter}");
        EXPECT_EQ(run.status, 0);
        // Two headings: one when the program starts and one when the last choice returns to the
        // menu.
        EXPECT_EQ(count_text(run.events, "print", heading_of(GetParam())), 2);
        const TraceEvent* bar = run.find_text("plain", *s.bar);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->num(0), 16);
        EXPECT_EQ(bar->num(1), 666);
        EXPECT_EQ(bar->num(2), 0);
        const TraceEvent* banner = run.find_text("print", "<めあて>");
        // Item 4 has no aim, so no banner may be printed; continue skips the aim checks that
        // follow.
        if (!s.aim) {
            EXPECT_EQ(banner, nullptr);
            continue;
        }
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->num(0), 44);
        EXPECT_EQ(banner->num(1), 240);
        EXPECT_EQ(banner->num(2), 3);
        const TraceEvent* aim = run.find_text("print", s.aim);
        ASSERT_NE(aim, nullptr);
        EXPECT_EQ(aim->num(0), 44);
        EXPECT_EQ(aim->num(1), 305);
        EXPECT_EQ(aim->num(2), 0);
    }
}

// The conditions bar accepts 1 to 5, so 0, 6 and -1 are all out of range.
TEST_P(BothTitles, ChoicesOutOfRangeShowTheBarAgainOverTheBanner) {
    HeadlessRun run = run_program(GetParam(), "1{enter}0{enter}6{enter}-1{enter}{enter}");
    EXPECT_EQ(run.status, 0);
    // One bar on entry plus one after each of the four entries, the empty one included, gives 5.
    EXPECT_EQ(count_text(run.events, "plain", conditions_bar), 5);
    EXPECT_EQ(count_text(run.events, "print", "<めあて>"), 1);
    // the page was erased once, by the menu, before the banner
    int erases = 0;
    // Counts whole-page erases that come after the only banner; zero shows the redrawn bars leave
    // the page standing.
    for (const TraceEvent& e : run.after_last("print", "<めあて>")) erases += is_page_erase(e);
    EXPECT_EQ(erases, 0);
    // The trace closes with "end", not the "exit" that item 6 gives, because the keys run out
    // while the bar is still waiting.
    EXPECT_EQ(run.events.back().kind, "end");
}

// Item 5 runs no page and brings the menu back, so the heading is counted twice; item 6 then ends
// the program with "exit".
TEST_P(BothTitles, BlankItemRedrawsTheMenuAndLastItemEnds) {
    HeadlessRun run = run_program(GetParam(), "5{enter}6{enter}");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(count_text(run.events, "print", heading_of(GetParam())), 2);
    EXPECT_EQ(run.events.back().kind, "exit");
}

// 8/3 is about 2.67 and rounds to 3, so the two-angles page must start; its first text is the one
// checked.
TEST_P(BothTitles, AFractionAtTheBarRunsThePageOfItsRoundedValue) {
    HeadlessRun run = run_program(GetParam(), "1{enter}8/3{enter}");
    EXPECT_NE(run.find_text("print", "EF=2a,∠E=∠B,∠F=∠C である△DEFを調べよう。"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Programs, BothTitles, ::testing::Values("draskel", "velquin"));

// ------------------------------------------------------------------ every page

struct PageCase {
    const char* name;
    int item;
    int choice;
    int pauses;
    // Expected first print of the page, given as text, two coordinates and a colour, as
    // expect_text receives them.
    PrintedText first;
    PrintedText last;
};

// pauses is the number of key presses the page waits for before the bar returns; each entry's
// first and last prints are taken from between the two bars.
const PageCase pages[] = {
    {"ThreeSides", 1, 1, 18,
     {"相似な三角形をかくには、3つの角と辺の比が必要なのか？", 42, 30, 3},
     {"3組の辺の比がすべて等しいとき、相似になる。", 72, 560, 5}},
    {"TwoSidesAndAngle", 1, 2, 12,
     {"EF=2a,DE=2c,∠E=∠B である△DEFを調べよう。", 42, 30, 0},
     {"2組の辺の比とその間の角がそれぞれ等しいとき、相似になる。", 72, 560, 5}},
    {"TwoAngles", 1, 3, 13,
     {"EF=2a,∠E=∠B,∠F=∠C である△DEFを調べよう。", 42, 30, 0},
     {"2組の角がそれぞれ等しいとき、相似になる。", 72, 560, 5}},
    // the figure (and its label A) comes before the text; the last answer
    // is centred in box 11
    {"Summary", 1, 4, 11, {"A", NAN, NAN, 0}, {"∠F", NAN, 570, 13}},
    {"Example1", 2, 1, 4,
     {"Q1　△ABC∽△DEF　である理由をいいなさい。", 40, 30, 0},
     {"教科書P128 問2　をしなさい。", 44, 570, 0}},
    {"Q2Answer", 2, 2, 1,
     {"教科書P128 問2 解答", 42, 30, 0},
     {"(2組の角が、それぞれ等しい。)", NAN, 250, 5}},
    {"Example2", 2, 3, 8,
     {"Q2　図で、相似な三角形をいいなさい。", 40, 30, 0},
     {"教科書P128 問3　をしなさい。", 44, 570, 0}},
    {"Q3Answer", 2, 4, 8,
     {"教科書P128 問3 解答", 91, 30, 3},
     {"∠Pは共通", 121, 380, 0}},
    {"PracticeAnswer", 2, 5, 10,
     {"教科書P128 練習問題 解答", 91, 30, 3},
     {"15 (cm) ", NAN, 610, 5}},
};

// Item 1 gives the conditions bar and every other item the using bar; the page table holds only
// items 1 and 2.
const std::string& bar_of(int item) { return item == 1 ? conditions_bar : using_bar; }

// Cases print as their name, not as bytes, in the test output.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

// Each PageCase is run against both programs inside the test body, not as a separate parameter.
class EveryPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(EveryPage, PausesThenShowsTheBarOverTheFinishedPage) {
    const PageCase& c = GetParam();
    for (const char* program : {"draskel", "velquin"}) {
        SCOPED_TRACE(program);
        HeadlessRun run = run_program(program, keys_for_page(c.item, c.choice, c.pauses));
        EXPECT_EQ(run.status, 0);
        // The page must wait exactly as many times as there are 'x' keys.
        EXPECT_EQ(run.pauses(), c.pauses);
        // The bar appears once on entry and once after the finished page.
        EXPECT_EQ(count_text(run.events, "plain", bar_of(c.item)), 2);
        EXPECT_EQ(run.events.back().kind, "end");
        // Keeps only the print events of the page, as page_events cuts it out by the bar.
        std::vector<TraceEvent> prints = only(page_events(run, bar_of(c.item)), "print");
        ASSERT_FALSE(prints.empty());
        expect_text(prints.front(), c.first, 0);
        expect_text(prints.back(), c.last, 0);
        // one key fewer: the page is still waiting, the bar has not come back
        HeadlessRun unfinished = run_program(program, keys_for_page(c.item, c.choice, c.pauses - 1));
        EXPECT_EQ(count_text(unfinished.events, "plain", bar_of(c.item)), 1);
    }
}

TEST_P(EveryPage, AVisitAgainDrawsTheSameFigure) {
    const PageCase& c = GetParam();
    // For ThreeSides the full run is "1{enter}1{enter}", eighteen 'x', "1{enter}" and eighteen 'x'
    // again, since the bar of the same item takes the choice directly.
    std::string once = keys_for_page(c.item, c.choice, c.pauses);
    HeadlessRun run = run_program("draskel", once + std::to_string(c.choice) + "{enter}" + std::string(c.pauses, 'x'));
    // each visit from its first erase of the whole page up to the bar; the
    // boxes of the prompts take whatever width the page before left
    const auto visits = figures_of_two_visits(run, bar_of(c.item));
    // A non-empty first visit keeps two empty lists from passing as equal.
    EXPECT_FALSE(visits[0].empty());
    EXPECT_EQ(visits[0], visits[1]);
}

// Test names come from the case name, so each name must be a unique valid identifier.
INSTANTIATE_TEST_SUITE_P(ConditionsAndUsing, EveryPage, ::testing::ValuesIn(pages),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ figure facts

HeadlessRun run_page(int item, int choice, int pauses) {
    // Only "draskel" is driven by the figure tests below.
    return run_program("draskel", keys_for_page(item, choice, pauses));
}

// A circle counts as filled when its eighth number is 1. A radius of 1 or less drops it, which
// leaves out dots such as the 0.5-radius ones counted in Example1.
std::vector<TraceEvent> circles(const std::vector<TraceEvent>& events, bool filled) {
    std::vector<TraceEvent> found;
    for (const TraceEvent& e : only(events, "circle"))
        if ((e.num(7) == 1) == filled && e.num(2) > 1) found.push_back(e);
    return found;
}

// Each coordinate may differ by up to 0.05, while colour and width must match exactly. Endpoints
// are matched in the given order, so a line drawn from the other end is not found.
bool has_line(const std::vector<TraceEvent>& events, double x1, double y1, double x2, double y2, double colour,
              double width) {
    for (const TraceEvent& e : only(events, "line"))
        if (std::fabs(e.num(0) - x1) < 0.05 && std::fabs(e.num(1) - y1) < 0.05 && std::fabs(e.num(2) - x2) < 0.05 &&
            std::fabs(e.num(3) - y2) < 0.05 && e.num(4) == colour && e.num(5) == width)
            return true;
    return false;
}

// The direction from (x0, y0) towards (x1, y1) as a fraction of a turn,
// clockwise on the screen (the way arcs are given).
double turns_towards(double x0, double y0, double x1, double y1) {
    // The y difference is reversed because screen y grows downward. From B (676, 410) towards A
    // (760, 298), atan2(112, 84) is about 0.9273 rad, giving about 0.8524 of a turn.
    double a = std::atan2(y0 - y1, x1 - x0);
    // Moves negative angles into [0, 2π) before they are turned into a clockwise fraction; due
    // east comes out as 1 rather than 0.
    if (a < 0) a += 2 * 3.14159;
    return 1 - a / (2 * 3.14159);
}

TEST(ThreeSides, CompassArcsRaysAndTheErasedLeftOfTheFrame) {
    std::vector<TraceEvent> page = page_events(run_page(1, 1, 18), conditions_bar);
    struct Arc {
        double cx, cy, tx, ty, half, colour;
    };
    // B (676, 410), A (760, 298), A' (844, 186), C (788, 410), G (732, 186),
    // E (984, 410), D (1152, 186), F (1208, 410)
    const Arc arcs[] = {
        {676, 410, 760, 298, 0.03, 0}, {676, 410, 844, 186, 0.04, 0}, {984, 410, 1152, 186, 0.04, 0},
        {788, 410, 760, 298, 0.03, 9}, {788, 410, 732, 186, 0.04, 9}, {1208, 410, 1152, 186, 0.05, 0},
    };
    // The six arcs are compared in drawing order against the table above.
    std::vector<TraceEvent> drawn = circles(page, false);
    ASSERT_EQ(drawn.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) {
        const Arc& a = arcs[k];
        const TraceEvent& e = drawn[k];
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(e.num(0), a.cx);
        EXPECT_EQ(e.num(1), a.cy);
        // Each arc's radius is its distance to the target point. For the first arc that is
        // hypot(84, 112) = 140.
        EXPECT_NEAR(e.num(2), std::hypot(a.tx - a.cx, a.ty - a.cy), 0.01);
        EXPECT_EQ(e.num(3), a.colour);
        // The middle of the arc, halfway between its start and end turns, must point at the
        // target, and its span must be twice the half-width.
        EXPECT_NEAR((e.num(5) + e.num(6)) / 2, turns_towards(a.cx, a.cy, a.tx, a.ty), 1e-4);
        EXPECT_NEAR(e.num(6) - e.num(5), 2 * a.half, 1e-5);
        EXPECT_EQ(e.num(9), 4);
    }
    EXPECT_TRUE(has_line(page, 676, 410, 886, 130, 0, 4));  // ray B -> R
    EXPECT_TRUE(has_line(page, 788, 410, 718, 130, 0, 4));  // ray C -> S
    EXPECT_TRUE(has_line(page, 984, 410, 1208, 410, 3, 5)); // EF laid down
    // Looks for a fill over (648, 130)–(928, 466) in colour 15 among all fills of the page.
    bool erased = false;
    for (const TraceEvent& e : only(page, "fill"))
        erased |= e.num(0) == 648 && e.num(1) == 130 && e.num(2) == 928 && e.num(3) == 466 && e.num(4) == 15;
    EXPECT_TRUE(erased);
    // E and F once, beside their vertices; △DEF names only D; △ABC twice
    const TraceEvent* e = find_print(page, "E");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->num(0), 968);
    EXPECT_EQ(e->num(1), 419);  // 9 px below E, clear of the touching dots where the arc of 2a leaves it
    // A label counts only when its last field equals the letter exactly, so "A'" is not counted as
    // "A".
    int e_labels = 0, f_labels = 0, d_labels = 0, a_labels = 0;
    for (const TraceEvent& p : only(page, "print")) {
        e_labels += p.last() == "E";
        f_labels += p.last() == "F";
        d_labels += p.last() == "D";
        a_labels += p.last() == "A";
    }
    EXPECT_EQ(e_labels, 1);
    EXPECT_EQ(f_labels, 1);
    EXPECT_EQ(d_labels, 1);
    EXPECT_EQ(a_labels, 2);
    EXPECT_NE(find_print(page, "A'"), nullptr);
    EXPECT_NE(find_print(page, "C'"), nullptr);
    const TraceEvent* since = find_print(page, "①,②から　");
    const TraceEvent* conclusion = find_print(page, "△ABC∽△DEF");
    ASSERT_NE(since, nullptr);
    ASSERT_NE(conclusion, nullptr);
    // The conclusion must stand right of x 72 on row 500 in colour 3.
    EXPECT_GT(conclusion->num(0), 72);
    EXPECT_EQ(conclusion->num(1), 500);
    EXPECT_EQ(conclusion->num(2), 3);
}

struct Sector {
    double cx, cy, r, fill;
};

// Compares the filled circles in drawing order. The border goes against the fourth number and the
// fill against the ninth; the width is checked only when it is positive.
void expect_sectors(const std::vector<TraceEvent>& page, const std::vector<Sector>& expected, double border,
                    double width) {
    std::vector<TraceEvent> drawn = circles(page, true);
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(drawn[k].num(0), expected[k].cx);
        EXPECT_EQ(drawn[k].num(1), expected[k].cy);
        EXPECT_EQ(drawn[k].num(2), expected[k].r);
        EXPECT_EQ(drawn[k].num(3), border);
        EXPECT_EQ(drawn[k].num(8), expected[k].fill);
        if (width > 0) {
            EXPECT_EQ(drawn[k].num(9), width);
        }
    }
}

// The marks at B and E share fill 5. No fill may start at (648, 130), the corner of the erase on
// the three-sides page.
TEST(TwoSidesAndAngle, EqualAnglesShareAFillAndNothingIsErased) {
    std::vector<TraceEvent> page = page_events(run_page(1, 2, 12), conditions_bar);
    expect_sectors(page, {{676, 410, 40, 5}, {984, 410, 80, 5}}, 3, 4);
    EXPECT_TRUE(has_line(page, 984, 410, 1236, 74, 0, 4));  // ray E -> T, above the frame
    std::vector<TraceEvent> arcs = circles(page, false);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].num(0), 984);
    // The single compass arc is centred on E with radius 280 and spans 0.08 of a turn.
    EXPECT_NEAR(arcs[0].num(2), 280, 0.01);
    EXPECT_NEAR(arcs[0].num(6) - arcs[0].num(5), 0.08, 1e-5);
    for (const TraceEvent& e : only(page, "fill")) EXPECT_FALSE(e.num(0) == 648 && e.num(1) == 130);
}

// Sectors use fill 5 for the first pair of equal angles and fill 7 for the second pair and the one
// at (900, 410). The page draws rays from E and F and no unfilled arc.
TEST(TwoAngles, FiveSectorsTwoRaysNoCompassArc) {
    std::vector<TraceEvent> page = page_events(run_page(1, 3, 13), conditions_bar);
    expect_sectors(page,
                   {{676, 410, 40, 5}, {788, 410, 40, 7}, {984, 410, 80, 5}, {1208, 410, 80, 7}, {900, 410, 40, 7}},
                   3, 4);
    EXPECT_TRUE(has_line(page, 984, 410, 1236, 74, 0, 4));
    EXPECT_TRUE(has_line(page, 1208, 410, 1124, 74, 0, 4));
    EXPECT_TRUE(circles(page, false).empty());
}

struct BoxRow {
    double top, width;
    const char* answer;
};

// The eleven answer boxes of the summary in drawing order, with each box's top, width and the
// answer that later fills it.
const BoxRow summary_boxes[] = {
    {147, 240, "3組の辺の比"}, {207, 80, "DE"}, {207, 80, "EF"}, {207, 80, "FD"},
    {297, 420, "2組の辺の比とその間の角"}, {417, 80, "DE"}, {417, 80, "EF"}, {417, 80, "∠E"},
    {507, 160, "2組の角"}, {567, 80, "∠E"}, {567, 80, "∠F"},
};

// Selects box fills by colour 9 and the given fill; the summary test uses fill 8 for empty boxes
// and fill 4 for answered ones.
std::vector<TraceEvent> box_fills(const std::vector<TraceEvent>& events, double fill) {
    std::vector<TraceEvent> found;
    for (const TraceEvent& e : only(events, "fill"))
        if (e.num(4) == 9 && e.num(5) == fill) found.push_back(e);
    return found;
}

TEST(Summary, ElevenEmptyBoxesThenOneAnswerPerKeyInThePlaceOfEach) {
    HeadlessRun run = run_page(1, 4, 11);
    std::vector<TraceEvent> page = page_events(run, conditions_bar);
    expect_sectors(page, {{788, 326, 40, 3}, {900, 326, 40, 5}, {984, 410, 50, 3}, {1208, 410, 50, 5}}, 0, 5);
    const TraceEvent* heading = find_print(page, "<三角形の相似条件>");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->num(0), 40);
    EXPECT_EQ(heading->num(2), 3);
    std::vector<TraceEvent> empty = box_fills(page, 8), filled = box_fills(page, 4);
    ASSERT_EQ(empty.size(), 11u);
    ASSERT_EQ(filled.size(), 11u);
    for (std::size_t k = 0; k < 11; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(empty[k].num(1), summary_boxes[k].top);
        // Every box is 50 px high; its width comes from the table.
        EXPECT_EQ(empty[k].num(3) - empty[k].num(1), 50);
        EXPECT_EQ(empty[k].num(2) - empty[k].num(0), summary_boxes[k].width);
        EXPECT_EQ(empty[k].num(6), 3);  // border width
        // Each answered box covers exactly the rectangle of its empty box.
        for (int f = 0; f < 4; ++f) EXPECT_EQ(filled[k].num(f), empty[k].num(f));
    }
    // box 1 stands 10 px after "①", the text after it 4 px after the box
    const TraceEvent* after_box1 = find_print(page, "が、すべて等しいとき");
    ASSERT_NE(after_box1, nullptr);
    // Box 1 is 240 wide, so the text after it begins at the box's right edge plus 4.
    EXPECT_EQ(after_box1->num(0), empty[0].num(2) + 4);
    // each key fills exactly the next box, with its answer in colour 13
    for (int keys : {1, 6}) {
        HeadlessRun partial = run_page(1, 4, keys);
        EXPECT_EQ(box_fills(partial.events, 4).size(), static_cast<std::size_t>(keys));
    }
    std::vector<std::string> answers;
    for (const TraceEvent& e : only(page, "print"))
        if (e.num(2) == 13 && !e.last().empty()) answers.push_back(e.last());
    ASSERT_EQ(answers.size(), 11u);
    for (std::size_t k = 0; k < 11; ++k) EXPECT_EQ(answers[k], summary_boxes[k].answer);
}

TEST(Example1, SectorsAfterTheTriangleKeepItsWidthAndMarksReuseTheirInputs) {
    std::vector<TraceEvent> page = page_events(run_page(2, 1, 4), using_bar);
    std::vector<TraceEvent> sectors = circles(page, true);
    ASSERT_EQ(sectors.size(), 5u);
    // Only the fifth sector, at (1032, 258), is drawn with width 2; the other four use 5.
    const double widths[] = {5, 5, 5, 5, 2};
    const double at[][2] = {{640, 286}, {808, 146}, {696, 538}, {1144, 538}, {1032, 258}};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(sectors[k].num(0), at[k][0]);
        EXPECT_EQ(sectors[k].num(1), at[k][1]);
        EXPECT_EQ(sectors[k].num(2), 50);
        EXPECT_EQ(sectors[k].num(3), 3);
        EXPECT_EQ(sectors[k].num(8), 9);
        EXPECT_EQ(sectors[k].num(9), widths[k]);
    }
    // The three angle labels are printed in colour 7.
    for (const char* label : {"50°", "70°", "60°"}) {
        const TraceEvent* e = find_print(page, label);
        ASSERT_NE(e, nullptr) << label;
        EXPECT_EQ(e->num(2), 7) << label;
    }
    // "11cm" takes colour, side, dot step and height from "10cm"
    const TraceEvent* eleven = find_print(page, "11cm");
    ASSERT_NE(eleven, nullptr);
    EXPECT_EQ(eleven->num(2), 0);
    // Counts the radius-0.5 dots drawn after "10cm" is printed and before "11cm" is; each must be
    // in colour 0 at width 4.
    int dots_after = 0;
    bool after = false;
    for (const TraceEvent& e : page) {
        if (e.kind == "print" && e.last() == "10cm") after = true;
        if (e.kind == "print" && e.last() == "11cm") break;
        if (after && e.kind == "circle" && e.num(2) == 0.5) {
            ++dots_after;
            EXPECT_EQ(e.num(3), 0);
            EXPECT_EQ(e.num(9), 4);
        }
    }
    // 180 degrees in steps of 5 is 37 dots. Only the one at (881.1, 557.7)
    // is left out: its ink would come within 1 px of the first "1" of the
    // arc's own "11cm". The next one, over the second "1", keeps 3 blank px
    // from that glyph's ink and stays, though it stands in the glyph's box.
    EXPECT_EQ(dots_after, 36);
}

TEST(Q2Answer, TheThreeAnswersComeTogetherAfterOneKey) {
    HeadlessRun run = run_page(2, 2, 1);
    // Only events after the last "何かキーを押して下さい。" are searched, so all three answers must follow the
    // single key.
    std::vector<TraceEvent> after_key = run.after_last("plain", "何かキーを押して下さい。");
    const char* lines[][2] = {{"アとウ ", "(3組の辺の比が、すべて等しい。)"},
                              {"イとキ", "(2組の辺の比とその間の角がそれぞれ等しい)"},
                              {"エとオとカ", "(2組の角が、それぞれ等しい。)"}};
    // The three rows sit 80 px apart. Each pair starts at x 72 in colour 0, and its reason follows
    // further right in colour 5.
    const double ys[] = {90, 170, 250};
    for (int k = 0; k < 3; ++k) {
        const TraceEvent* pair = find_print(after_key, lines[k][0]);
        const TraceEvent* why = find_print(after_key, lines[k][1]);
        ASSERT_NE(pair, nullptr);
        ASSERT_NE(why, nullptr);
        EXPECT_EQ(pair->num(0), 72);
        EXPECT_EQ(pair->num(1), ys[k]);
        EXPECT_EQ(pair->num(2), 0);
        EXPECT_GT(why->num(0), 72);
        EXPECT_EQ(why->num(1), ys[k]);
        EXPECT_EQ(why->num(2), 5);
    }
}

TEST(Example2, TheCutOffTriangleIsFilledAndTheTurnedTriangleNamedByName) {
    std::vector<TraceEvent> page = page_events(run_page(2, 3, 8), using_bar);
    std::vector<TraceEvent> polys = only(page, "poly");
    ASSERT_EQ(polys.size(), 1u);
    const TraceEvent& ade = polys[0];
    // The first numbers are 3, 1 and 13; later tests read the second as the fill flag of a poly.
    EXPECT_EQ(ade.num(0), 3);
    EXPECT_EQ(ade.num(1), 1);
    EXPECT_EQ(ade.num(2), 13);
    // The four points close back on (780, 230), giving 4 leading numbers plus 8 coordinates, 12
    // fields in all.
    const double xy[] = {780, 230, 705.333, 454, 885, 356, 780, 230};
    ASSERT_EQ(ade.fields.size(), 12u);
    for (int k = 0; k < 8; ++k) EXPECT_NEAR(ade.num(4 + k), xy[k], 0.01);
    const TraceEvent* d = find_print(page, "D");
    ASSERT_NE(d, nullptr);
    // The label D stands 40 px left of and 20 px above D at (705.333, 454).
    EXPECT_NEAR(d->num(0), 665.333, 0.01);
    EXPECT_EQ(d->num(1), 434);
    // the arc "4" keeps the colour of "6"
    const TraceEvent* four = find_print(page, "4");
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->num(2), 0);
    EXPECT_TRUE(has_line(page, 705.333, 454, 885, 356, 3, 4));  // DE
    // the separate triangle: A, E, D by name
    int a_labels = 0;
    for (const TraceEvent& e : only(page, "print")) a_labels += e.last() == "A";
    // "A" appears twice: once on the whole figure and once on the separate triangle.
    EXPECT_EQ(a_labels, 2);
}

TEST(Q3Answer, DrawnFiguresAreSimilarInFact) {
    HeadlessRun run = run_page(2, 4, 8);
    std::vector<TraceEvent> page = page_events(run, using_bar);
    // part (1): D on AB, E one cell from C, ∠AED = 50°
    const TraceEvent* d = find_print(page, "D");
    const TraceEvent* e = find_print(page, "E");
    ASSERT_NE(d, nullptr);
    ASSERT_NE(e, nullptr);
    // Each label is offset from its point: D's label sits 40 px left and 30 px above, E's 10 px
    // right and 20 px above. Adding those offsets back recovers the points joined by the checked
    // line.
    double dx = d->num(0) + 40, dy = d->num(1) + 30, ex = e->num(0) - 10, ey = e->num(1) + 20;
    EXPECT_NEAR(dx, 847.3, 0.1);
    EXPECT_NEAR(dy, 286.4, 0.1);
    EXPECT_NEAR(ex - dx, 195.8, 0.1);
    EXPECT_NEAR(ey, 382.1, 0.1);
    EXPECT_TRUE(has_line(page, dx, dy, ex, ey, 0, 5));
    // part (2): P, S, T
    const TraceEvent* s = find_print(page, "S");
    const TraceEvent* t = find_print(page, "T");
    ASSERT_NE(s, nullptr);
    ASSERT_NE(t, nullptr);
    // S stands 43 px left of its point, clear of the touching dots where the arc of SQ leaves it
    double sx = s->num(0) + 43, sy = s->num(1) + 30, tx = t->num(0) - 15, ty = t->num(1) + 25;
    EXPECT_NEAR(sx, 756.9, 0.1);
    EXPECT_NEAR(sy, 329.7, 0.1);
    EXPECT_NEAR(tx - sx, 251.9, 0.1);
    EXPECT_NEAR(ty, 265.4, 0.1);
    EXPECT_TRUE(has_line(page, sx, sy, tx, ty, 0, 5));
    // outlines in colour 7 at 8 px, the filled triangles before them
    int outlines = 0, fills = 0;
    // A poly with second number 1 counts as a fill in colour 13; every other poly must be an
    // outline in colour 7 at width 8.
    for (const TraceEvent& p : only(page, "poly")) {
        if (p.num(1) == 1) {
            ++fills;
            EXPECT_EQ(p.num(2), 13);
        } else {
            ++outlines;
            EXPECT_EQ(p.num(0), 7);
            EXPECT_EQ(p.num(3), 8);
        }
    }
    EXPECT_EQ(fills, 2);
    EXPECT_EQ(outlines, 2);
    const TraceEvent* fifty = find_print(page, "50%");
    ASSERT_NE(fifty, nullptr);
    EXPECT_EQ(fifty->num(2), 3);
    // both screens: the page is erased twice
    int erases = 0;
    // Both screens of this page begin with a whole-page erase, so exactly two are expected.
    for (const TraceEvent& ev : page) erases += is_page_erase(ev);
    EXPECT_EQ(erases, 2);
}

TEST(PracticeAnswer, TheRatioAndTheMissingSideContinueTheirLines) {
    std::vector<TraceEvent> page = page_events(run_page(2, 5, 10), using_bar);
    const TraceEvent* ratio_of = find_print(page, "(2)AB:DE=");
    const TraceEvent* ratio = find_print(page, "3:5");
    ASSERT_NE(ratio_of, nullptr);
    ASSERT_NE(ratio, nullptr);
    // The ratio continues the "(2)AB:DE=" line on row 350, right of x 40, in colour 5.
    EXPECT_GT(ratio->num(0), 40);
    EXPECT_EQ(ratio->num(1), 350);
    EXPECT_EQ(ratio->num(2), 5);
    for (const char* label : {"9cm", "xcm"}) {
        const TraceEvent* e = find_print(page, label);
        ASSERT_NE(e, nullptr) << label;
        EXPECT_EQ(e->num(2), 7) << label;
    }
    // both angles marked at E and B: filled, border 0, fill 3
    expect_sectors(page, {{840, 550, 50, 3}, {720, 270, 50, 3}}, 0, 5);
}

}  // namespace

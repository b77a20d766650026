// Mondrec, the main menu, the section bars and the two area sections
// ("1　三角形の面積比", "2　多角形の面積比"), driven headlessly the way a learner
// goes through them: every page's pauses, first and last texts, the arrow-key
// construction of the triangle, the random worked examples and the figures'
// key points.
#include <gtest/gtest.h>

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
using lesson::testing::only;
using lesson::testing::page_events;
using lesson::testing::run_program;
using lesson::testing::TraceEvent;

namespace {

const std::string triangle_bar =
    " ①作図　②2倍　③3倍予想　④4倍証明　⑤k倍証明　⑥m:n　⑦例　⑧終了";
const std::string polygon_bar =
    " ①長方形　②多角形　③面積比　④問1　⑤例題１　⑥問２　⑦練習問題１　⑧練習問題２　⑨終了";
const std::string menu_prompt = "番号を入力して下さい。";
const std::string apex_message = "←→キーで点Ａを動かす。Enterキーで決定";

const std::string& bar_of(int item) { return item == 1 ? triangle_bar : polygon_bar; }

std::string xs(int n) { return std::string(static_cast<std::size_t>(n), 'x'); }

// The pages that clear the screen, with the keys that take them back to the
// bar (the last key is the one that ends the page).
struct PageCase {
    const char* name;
    int item, choice;
    std::string keys;
    int pauses;
    PrintedText first, last;
};

// m = 3, n = 2, k = 5 for the polygon example; the triangle example draws
// 2 and 3, the area factor 2 and the side factor 4.
const std::vector<std::string> polygon_draws = {"--random", "0.7,0.1,0.0"};
const std::vector<std::string> triangle_draws = {"--random", "0.1,0.3,0.5,0.5"};

const PageCase pages[] = {
    {"Construct", 1, 1, "x{enter}", 0,
     {"△ABCと相似な三角形の面積比は？", 34, 30, 0}, {"C", 888, 237, 0}},
    {"Proof4", 1, 4, xs(17), 17,
     {"△ABC∽△DEF,相似比が 1:4　ならば 面積比は 1:16", 40, 30, 3},
     {"たしかめてみよう！ ", 40, 580, 7}},
    {"ProofK", 1, 5, xs(15), 15,
     {"△ABC∽△DEF,相似比が 1:k　ならば 面積比は 1:k^2", 40, 30, 3},
     {"相似比が m:n ならどうなるだろう！ ", 40, 510, 3}},
    {"RatioMN", 1, 6, xs(19), 19,
     {"Q △ABC∽△DEF で、相似比が次の場合の面積比を求めなさい。", 34, 30, 7},
     {"m^2:n^2", NAN, 270, 5}},
    {"Example", 1, 7, xs(13) + "1{enter}", 13,
     {"△ABC∽△DEF,△ABC=8cm^2 のとき、△DEFの面積は？", 50, 30, 3},
     {"18cm^2", NAN, 440, 5}},
    {"Rectangles", 2, 1, xs(31), 31,
     {"Q1　長方形ABCD∽長方形A'B'C'D',相似比が 3:4", 40, 30, 0},
     {"ab", NAN, NAN, 3}},
    {"Pentagons", 2, 2, xs(16), 16,
     {"Q2　五角形A∽五角形B,相似比が 2:3", 30, 30, 0}, {"面積の比を求めよう。", 44, 570, 7}},
    {"PentagonRatio", 2, 3, xs(12), 12,
     {"Q2　五角形A∽五角形B,相似比が 2:3", 30, 30, 0},
     {"教科書P147 問1　をやろう。", 44, 570, 3}},
    {"Circles", 2, 4, xs(12), 12, {"O", 860, 104, 3}, {"m^2:n^2", NAN, 410, 5}},
    {"PolygonExample", 2, 5, xs(5) + "1{enter}x", 6,
     {"例題1　相似な2つの図形F,Gがあります。", 40, 30, 0},
     {"教科書P148 問2　をしなさい。", 44, 620, 3}},
    {"Q2Answer", 2, 6, xs(2), 2, {"教科書P148 問2 解答", 78, 30, 3},
     {"答 500cm^2", 108, 360, 5}},
    {"Practice1", 2, 7, xs(13), 13, {"A", NAN, NAN, 0},
     {"Pの面積32cm^2,Qの面積40cm^2", 104, 558, 5}},
    // O 5 px left of its place beside the centre, clear of the centre's dot.
    {"Practice2", 2, 8, xs(19), 19, {"O", 965, 365, 0},
     {"Bの面積はAの3倍、Cの面積はAの5倍になる。", NAN, 600, 5}},
};

HeadlessRun run_page(const PageCase& c, const std::string& keys) {
    const bool example = c.choice == 7 && c.item == 1;
    const bool polygon_example = c.choice == 5 && c.item == 2;
    return run_program("mondrec",
                       std::to_string(c.item) + "{enter}" + std::to_string(c.choice) + "{enter}" +
                           keys,
                       example ? triangle_draws : polygon_example ? polygon_draws
                                                                  : std::vector<std::string>{});
}

// Cases print as their name, not as bytes, in the test output.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class EveryPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(EveryPage, PausesThenShowsTheBarOverTheFinishedPage) {
    const PageCase& c = GetParam();
    HeadlessRun run = run_page(c, c.keys);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.pauses(), c.pauses);
    EXPECT_EQ(count_text(run.events, "plain", bar_of(c.item)), 2);
    std::vector<TraceEvent> page = page_events(run, bar_of(c.item));
    std::vector<TraceEvent> prints = only(page, "print");
    ASSERT_FALSE(prints.empty());
    PrintedText first = c.first, last = c.last;
    if (std::isnan(first.y)) first.y = prints.front().num(1);
    if (std::isnan(last.y)) last.y = prints.back().num(1);
    expect_text(find_print(page, first.text), first, 0.01);
    expect_text(&prints.back(), last, 0.01);
    // One key fewer: the page still waits, the bar has not come back.
    std::string fewer = c.keys;
    if (fewer.back() == '}')
        fewer = fewer.substr(0, fewer.rfind('{'));
    else
        fewer.pop_back();
    EXPECT_EQ(count_text(run_page(c, fewer).events, "plain", bar_of(c.item)), 1);
}

INSTANTIATE_TEST_SUITE_P(Pages, EveryPage, ::testing::ValuesIn(pages),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ menu and bars

TEST(MainMenu, ItemsBannersAndChoicesAsTyped) {
    struct Case {
        const char* keys;
        const char* banner;  // the aim line shown, or "" for none
        int menus;           // how often the menu prompt was printed by the menu
    };
    const Case cases[] = {
        {"1{enter}", "相似な三角形の面積比を調べよう。", 1},
        {"2.3{enter}", "相似な多角形の面積比を調べよう。", 1},
        {"8/2{enter}", "相似な立体の表面積の比や体積の比を使って問題を解こう。", 1},
        {"3{enter}", "相似な立体の表面積の比や体積の比を調べよう。", 1},
        {"0{enter}8{enter}-1{enter}6{enter}", "", 5},
    };
    for (const Case& c : cases) {
        HeadlessRun run = run_program("mondrec", c.keys);
        EXPECT_EQ(run.status, 0) << c.keys;
        EXPECT_EQ(count_text(run.events, "plain", menu_prompt), 2 * c.menus) << c.keys;
        if (*c.banner) {
            expect_text(find_print(run.events, c.banner), {c.banner, 44, 305, 0}, 0.01);
            expect_text(find_print(run.events, "<めあて>"), {"<めあて>", 44, 240, 3}, 0.01);
        }
    }
    // 7 and 14/2 end the program at once.
    for (const char* keys : {"7{enter}x", "14/2{enter}x"}) {
        HeadlessRun run = run_program("mondrec", keys);
        EXPECT_EQ(run.status, 0);
        for (const TraceEvent& e : only(run.events, "key")) EXPECT_NE(e.fields.at(0), "120") << keys;
        EXPECT_EQ(count_text(run.events, "plain", menu_prompt), 2) << keys;
    }
}

TEST(TriangleBar, OutOfRangeShowsTheBarAgainAndTheLastChoiceLeaves) {
    HeadlessRun run = run_program("mondrec", "1{enter}0{enter}9{enter}7.6{enter}");
    EXPECT_EQ(count_text(run.events, "plain", triangle_bar), 3);
    EXPECT_EQ(count_text(run.events, "plain", menu_prompt), 4);  // the menu twice
    // The first item clears twice: the menu's clear, then the banner's.
    int erases = 0;
    for (const TraceEvent& e : run.events) erases += lesson::testing::is_page_erase(e);
    EXPECT_EQ(erases, 1 + 2 + 1);
}

// ------------------------------------------------------------------ the construction

// x of the apex in the last triangle drawn: the side from A to B.
double last_apex_x(const HeadlessRun& run) {
    double x = NAN;
    for (const TraceEvent& e : run.events)
        if (e.kind == "line" && e.num(1) == 100 && e.num(2) == 720 && e.num(3) == 261) x = e.num(0);
    return x;
}

TEST(Construction, ArrowsMoveTheApexWithinItsRange) {
    struct Case {
        const char* keys;
        double apex_x;
        int redraws;
    };
    const Case cases[] = {
        {"x{enter}", 820, 0},
        {"{right}{enter}", 820, 0},  // the first key only closes the message
        {"x{right}{right}{right}{enter}", 880, 3},
        {"x{right}{right}{right}{right}{enter}", 880, 4},
        {"x{left}{left}{left}{left}{left}{left}{enter}", 700, 6},
        {"x{left}{left}{left}{left}{left}{left}{left}{up}{down}a{enter}", 700, 7},
    };
    for (const Case& c : cases) {
        HeadlessRun run = run_program("mondrec", std::string("1{enter}1{enter}") + c.keys);
        EXPECT_EQ(last_apex_x(run), c.apex_x) << c.keys;
        int redraws = 0;
        for (const TraceEvent& e : run.events)
            redraws += e.kind == "fill" && e.num(0) == 640 && e.num(1) == 0 && e.num(2) == 1600;
        EXPECT_EQ(redraws, c.redraws) << c.keys;
        EXPECT_EQ(count_text(run.events, "plain", apex_message), 1);
        EXPECT_EQ(count_text(run.events, "plain", triangle_bar), 2) << c.keys;
    }
}

TEST(Construction, DoubleAndTripleBuildOnTheMovedTriangle) {
    HeadlessRun run = run_program(
        "mondrec", "1{enter}1{enter}x{right}{enter}2{enter}xxxx3{enter}xxxxx");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.pauses(), 4 + 5);
    // A at (840, 100): D = B - (A - B), E = C - (A - C), G two steps on.
    expect_text(find_print(run.events, "D"), {"D", 600 - 39, 422 - 24, 0}, 0.01);
    expect_text(find_print(run.events, "E"), {"E", 920 + 10, 422 - 24, 0}, 0.01);
    expect_text(find_print(run.events, "G"), {"G", 960 + 8, 583 - 24, 0}, 0.01);
    const PrintedText lines[] = {
        {"Q1 相似比が1:2 のとき", 34, 110, 0}, {"△ABCと△ADEの面積比は、", 34, 170, 0},
        {"1:4", NAN, 170, 7},                  {"Q2 相似比が1:3 のとき", 34, 250, 0},
        {"1:9", NAN, 310, 5},                  {"Q3 相似比が1:4 のとき", 34, 390, 0},
        {"面積比は、", 34, 450, 0},            {"1:16 ？", NAN, 450, 5},
    };
    for (const PrintedText& t : lines) expect_text(find_print(run.events, t.text), t, 0.01);
    EXPECT_EQ(count_text(run.events, "plain", triangle_bar), 4);
}

TEST(Construction, DoubleWithoutTheConstructionDrawsTheFirstTriangle) {
    HeadlessRun run = run_program("mondrec", "1{enter}4{enter}" + xs(17) + "2{enter}xxxx");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(last_apex_x(run), 820);
    const std::vector<TraceEvent> after_check = run.after_last("print", "たしかめてみよう！ ");
    expect_text(find_print(after_check, "D"),
                {"D", 620 - 39, 422 - 24, 0}, 0.01);
    EXPECT_EQ(count_text(run.events, "plain", triangle_bar), 3);
}

// Pages ② and ③ build on the screen of ①. Entered after another page, or
// right after the banner, they first lay that screen out as ① leaves it: the
// page cleared, the question on its first line and the triangle, with A where
// ① last left it while the point table still holds it; their text then
// follows the question.
TEST(Construction, DoubleAndTripleStartFromTheConstructionScreen) {
    struct Case {
        const char* name;
        std::string keys;
        bool cleared;          // the page laid out again
        double apex_x;         // A of the triangle drawn again (NAN: not drawn)
        PrintedText first;     // the page's own first line
    };
    const Case cases[] = {
        {"double after the construction", "1{enter}1{enter}x{enter}2{enter}xxxx", false, NAN,
         {"Q1 相似比が1:2 のとき", 34, 110, 0}},
        {"double twice", "1{enter}1{enter}x{enter}2{enter}xxxx2{enter}xxxx", false, NAN,
         {"Q1 相似比が1:2 のとき", 34, 250, 0}},
        {"double right after the banner", "1{enter}2{enter}xxxx", true, 820,
         {"Q1 相似比が1:2 のとき", 34, 110, 0}},
        {"triple right after the banner", "1{enter}3{enter}xxxxx", true, 820,
         {"Q2 相似比が1:3 のとき", 34, 110, 0}},
        {"double after the proof, which used the point table", "1{enter}4{enter}" + xs(17) + "2{enter}xxxx",
         true, 820, {"Q1 相似比が1:2 のとき", 34, 110, 0}},
        {"double after m:n, which kept the moved A", "1{enter}1{enter}x{right}{enter}6{enter}" + xs(19) +
         "2{enter}xxxx", true, 840, {"Q1 相似比が1:2 のとき", 34, 110, 0}},
        {"triple after the example", "1{enter}7{enter}" + xs(13) + "1{enter}3{enter}xxxxx", true, 820,
         {"Q2 相似比が1:3 のとき", 34, 110, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRun run = run_program("mondrec", c.keys, triangle_draws);
        EXPECT_EQ(run.status, 0);
        const std::vector<TraceEvent> page = lesson::testing::last_page_under(run, triangle_bar);
        ASSERT_FALSE(page.empty());
        int erases = 0;
        for (const TraceEvent& e : page) erases += lesson::testing::is_page_erase(e);
        EXPECT_EQ(erases, c.cleared ? 1 : 0);
        const TraceEvent* question = find_print(page, "△ABCと相似な三角形の面積比は？");
        EXPECT_EQ(question != nullptr, c.cleared);
        if (question) expect_text(question, {"△ABCと相似な三角形の面積比は？", 34, 30, 0}, 0.01);
        double apex_x = NAN;
        for (const TraceEvent& e : page)
            if (e.kind == "line" && e.num(1) == 100 && e.num(2) == 720 && e.num(3) == 261) apex_x = e.num(0);
        if (std::isnan(c.apex_x)) EXPECT_TRUE(std::isnan(apex_x));
        else EXPECT_EQ(apex_x, c.apex_x);
        expect_text(find_print(page, c.first.text), c.first, 0.01);
    }
}

// The figure on the screen that the construction page laid out: every line,
// disc and sector, and the letters of the points, in the order drawn, from
// the screen's erase on. The texts of the questions and the bar's input
// field below the figure are left out.
lesson::testing::DrawnFigure figure_on_the_triangle_screen(const HeadlessRun& run) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < run.events.size(); ++i)
        if (lesson::testing::is_page_erase(run.events[i])) start = i;
    lesson::testing::DrawnFigure figure;
    for (std::size_t i = start; i < run.events.size(); ++i) {
        const TraceEvent& e = run.events[i];
        const bool letter = e.kind == "print" && e.last().size() <= 1;
        const bool drawing = e.kind == "line" || e.kind == "circle" || letter;
        if (drawing && e.num(1) < 640) figure.push_back(e.fields);
    }
    return figure;
}

// ③ speaks of AFG made of nine copies of ABC, four of them inside ADE. Reached
// without ②, it draws ②'s figure first, at once, so that its screen shows
// the same figure as after ② and has the same pauses; after ② nothing is
// drawn twice.
TEST(Construction, TripleWithoutDoubleShowsTheFigureOfDoubleFirst) {
    struct Case {
        const char* name;
        std::string keys;            // ending on ③'s last pause
        std::string keys_with_double;  // the same with ② before ③
    };
    const Case cases[] = {
        {"right after the banner", "1{enter}3{enter}xxxxx",
         "1{enter}2{enter}xxxx3{enter}xxxxx"},
        {"after the construction", "1{enter}1{enter}x{enter}3{enter}xxxxx",
         "1{enter}1{enter}x{enter}2{enter}xxxx3{enter}xxxxx"},
        {"after the construction, A moved", "1{enter}1{enter}x{left}{left}{enter}3{enter}xxxxx",
         "1{enter}1{enter}x{left}{left}{enter}2{enter}xxxx3{enter}xxxxx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRun alone = run_program("mondrec", c.keys);
        HeadlessRun after_double = run_program("mondrec", c.keys_with_double);
        EXPECT_EQ(alone.status, 0);
        const std::vector<TraceEvent> triple = lesson::testing::last_page_under(alone, triangle_bar);
        ASSERT_FALSE(triple.empty());
        EXPECT_EQ(lesson::testing::count_text(triple, "plain", "何かキーを押して下さい。"), 5);
        EXPECT_EQ(figure_on_the_triangle_screen(alone), figure_on_the_triangle_screen(after_double));
        // D and E stand on the figure; the questions of ② do not.
        EXPECT_NE(find_print(triple, "D"), nullptr);
        EXPECT_NE(find_print(triple, "E"), nullptr);
        EXPECT_EQ(find_print(alone.events, "Q1 相似比が1:2 のとき"), nullptr);
        // After ②, ③ draws only its own part: no letter D or E again.
        const std::vector<TraceEvent> triple_after_double =
            lesson::testing::last_page_under(after_double, triangle_bar);
        EXPECT_EQ(find_print(triple_after_double, "D"), nullptr);
    }
    // ③ twice: the second leaves ②'s figure as the first drew it.
    HeadlessRun twice = run_program("mondrec", "1{enter}3{enter}xxxxx3{enter}xxxxx");
    const std::vector<TraceEvent> second = lesson::testing::last_page_under(twice, triangle_bar);
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(find_print(second, "D"), nullptr);
    EXPECT_NE(find_print(second, "Q2 相似比が1:3 のとき"), nullptr);
}

// Texts of the polygon pages that name a face or a page of the textbook.
TEST(PolygonTexts, FaceNamesAndHeadingsAsWritten) {
    struct Case {
        const char* name;
        std::string keys;
        PrintedText text;
        const char* not_printed;
    };
    const Case cases[] = {
        {"the third face is 4c, small as 4a and 4b", "2{enter}2{enter}" + xs(16),
         {"△R=4c とすると △R'=9c", 102, 510, 0}, "△R=4C とすると △R'=9c"},
        {"the answer's heading names the textbook once", "2{enter}6{enter}" + xs(2),
         {"教科書P148 問2 解答", 78, 30, 3}, "教科書教科書P148 問2 解答"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRun run = run_program("mondrec", c.keys);
        expect_text(find_print(run.events, c.text.text), c.text, 0.01);
        EXPECT_EQ(find_print(run.events, c.not_printed), nullptr);
    }
}

// ------------------------------------------------------------------ worked examples

TEST(TriangleExample, CoprimeRatioSmallerFirstAndTheWorkedSteps) {
    // 2 and 4 share a factor and 3, 3 are equal: both drawn again; 3 and 2
    // are exchanged into 2:3.
    HeadlessRun run = run_program("mondrec", "1{enter}7{enter}" + xs(13) + "1{enter}",
                                  {"--random", "0.1,0.5,0.3,0.3,0.3,0.1,0.5,0.5"});
    const char* texts[] = {"8cm", "12cm", "8:12=", "2:3", "8:x=", "2^2:3^2=", "4:9",
                           "4x=8*9", "x=ﾀ8*9/4ﾀ=", "18", "18cm^2"};
    for (const char* t : texts) EXPECT_NE(find_print(run.events, t), nullptr) << t;
    expect_text(find_print(run.events, "4x=8*9"), {"4x=8*9", 50, 360, 0}, 0.01);
    expect_text(find_print(run.events, "18cm^2"), {"18cm^2", NAN, 440, 5}, 0.01);
    // Another number at the step prompt poses a new problem.
    HeadlessRun again = run_program("mondrec", "1{enter}7{enter}" + xs(13) + "2{enter}" +
                                                   xs(13) + "1/1{enter}");
    EXPECT_EQ(again.pauses(), 26);
    EXPECT_EQ(count_text(again.events, "plain", triangle_bar), 2);
}

TEST(PolygonExample, BlanksFilledAtTheirPlaces) {
    HeadlessRun run = run_program("mondrec", "2{enter}5{enter}" + xs(5) + "1{enter}x",
                                  polygon_draws);
    expect_text(find_print(run.events, "相似比が 3:2 で"), {"相似比が 3:2 で", 108, 90, 0}, 0.01);
    expect_text(find_print(run.events, "Fの面積が45cm^2のとき、Gの面積を求めなさい。"),
                {"Fの面積が45cm^2のとき、Gの面積を求めなさい。", 108, 160, 0}, 0.01);
    // Each answer box covers its blank exactly.
    struct Blank {
        const char* mark;
        const char* answer;
    };
    const Blank blanks[] = {{"①", "3^2:2^2"}, {"②", "9:4"}, {"③", "45*4"},
                            {"④", "ﾀ45*4/9ﾀ"}, {"⑤", "20"}};
    std::vector<TraceEvent> fills = only(run.events, "fill");
    for (const Blank& b : blanks) {
        const TraceEvent* mark = find_print(run.events, b.mark);
        const TraceEvent* answer = find_print(run.events, b.answer);
        ASSERT_NE(mark, nullptr) << b.mark;
        ASSERT_NE(answer, nullptr) << b.answer;
        EXPECT_EQ(mark->num(1), answer->num(1)) << b.answer;
        int boxes_here = 0;
        for (const TraceEvent& f : fills)
            boxes_here += f.num(4) == 3 && f.num(5) == 13 && f.num(0) < mark->num(0) &&
                          f.num(2) > mark->num(0) && f.num(1) < mark->num(1) + 20 &&
                          f.num(3) > mark->num(1);
        EXPECT_EQ(boxes_here, 2) << b.mark;
    }
    expect_text(find_print(run.events, "答 20cm^2"), {"答 20cm^2", 553 + 40, 460, 5}, 0.01);
    expect_text(find_print(run.events, "相似比と面積比の関係を利用すれば問題を解決できる。"),
                {"相似比と面積比の関係を利用すれば問題を解決できる。", 44, 530, 5}, 0.01);
}

// ------------------------------------------------------------------ figure facts

TEST(PolygonFigures, PentagonsRectangleTilesAndTheCutTriangle) {
    HeadlessRun pentagons = run_program("mondrec", "2{enter}3{enter}" + xs(12));
    // Vertex 4 of pentagon A turned on to 320.4 degrees: (972.5, 316.5).
    bool found = false;
    for (const TraceEvent& e : pentagons.events)
        found |= e.kind == "line" && std::fabs(e.num(0) - 880) < 0.1 &&
                 std::fabs(e.num(1) - 120) < 0.1 && std::fabs(e.num(2) - 972.5) < 0.1 &&
                 std::fabs(e.num(3) - 316.5) < 0.1;
    EXPECT_TRUE(found) << "diagonal from the top vertex of A to its turned fourth vertex";

    HeadlessRun rectangles = run_program("mondrec", "2{enter}1{enter}" + xs(31));
    int tiles = 0;
    for (const TraceEvent& e : only(rectangles.events, "fill"))
        tiles += e.num(4) == 0 && e.num(5) == 13 && e.num(2) - e.num(0) == 90 &&
                 e.num(3) - e.num(1) == 45;
    EXPECT_EQ(tiles, 9 + 16);

    HeadlessRun cut = run_program("mondrec", "2{enter}7{enter}" + xs(13));
    expect_text(find_print(cut.events, "D"), {"D", 916.667, 300, 0}, 0.01);
    expect_text(find_print(cut.events, "E"), {"E", 1164, 300, 0}, 0.01);
    expect_text(find_print(cut.events, "l"), {"l", 866, 299, 0}, 0.01);
}

}  // namespace

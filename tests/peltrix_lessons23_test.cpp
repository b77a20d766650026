// Peltrix, lessons "2　平行線にはさまれた線分の比" and "3　角の2等分線": every
// page driven headlessly the way a learner goes through it, the arrow-key
// line demonstration, the random practice drills and the figures' key points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "headless_run.h"
#include "trace_expectations.h"
#include "units/page_shapes/page_shapes.h"
#include "units/parallel_lines/figure_labels.h"
#include "units/parallel_lines/parallel_figure.h"

using lesson::testing::expect_text;
using lesson::testing::PrintedText;
using lesson::testing::count_text;
using lesson::testing::find_print;
using lesson::testing::HeadlessRun;
using lesson::testing::Measured;
using lesson::testing::only;
using lesson::testing::page_events;
using lesson::testing::run_program;
using lesson::testing::run_untraced;
using lesson::testing::TraceEvent;

namespace {

const std::string parallel_bar = " ①Q導入　②証明1　③証明2　④定理説　⑤問4　⑥練習　⑦問5　⑧終了";
const std::string bisector_bar = " ①角二等分線　②問6　③終了";
const std::string drag_message = "方向キーで直線mを動かす。Enterキーで決定";

const std::string& bar_of(int item) { return item == 2 ? parallel_bar : bisector_bar; }

std::string page_keys(int item, int choice, const std::string& keys) {
    return std::to_string(item) + "{enter}" + std::to_string(choice) + "{enter}" + keys;
}

// Random values that make the drills draw F(0) = 3, F(2) = 4, F(4) = 6 in
// both drills: the numbers 4, 12, 6, 18 and 72.
const std::vector<std::string> fixed_draws = {"--random", "0.2,0.25,0.45,0.2,0.25,0.45"};

struct PageCase {
    const char* name;
    int item, choice;
    const char* keys;  // the last key is a plain one that ends the page
    int pauses;
    PrintedText heading, last;
};

const PageCase pages[] = {
    {"Intro", 2, 1, "xxx", 3,
     {"a∥b∥c のとき、x,y,zの値を求めなさい。", 40, 30, 3}, {"z=x=6", 72, 590, 3}},
    {"Proof1", 2, 2, "xxxxxxxxxxxxxx", 14,
     {"p∥q∥r　ならば AB:BC=A'B':B'C'", 40, 30, 3}, {"AB:BC=A'B':B'C'", NAN, 570, 5}},
    {"Proof2", 2, 3, "xxxxxxxxxxx", 11,
     {"p∥q∥r　ならば a:a'=b:b'", 40, 30, 3}, {"a:a'=b:b'", NAN, 560, 5}},
    {"Theorem", 2, 4, "xxx{enter}x", 4,
     {"平行線にはさまれた線分の比", 40, 30, 7}, {"教科書P137 問4 をやろう。", 40, 600, 3}},
    {"Exercise4", 2, 5, "xxxxx", 5,
     {"p∥q∥r∥s のとき、a:a'=b:b'=c:c'", 40, 30, 3}, {"a:a'=b:b'=c:c'", 72, 310, 5}},
    {"Practice", 2, 6, "xxxxx1{enter}xxxxxx1{enter}x", 12,
     {"練習1 ", 40, 30, 0}, {"教科書P137 問5　をしなさい。", 44, 570, 7}},
    {"Exercise5", 2, 7, "xxxxxxxxxxxxxxx", 15,
     {"<解答>", 42, 30, 7}, {"20", NAN, 580, 5}},
    {"BisectorTheorem", 3, 1, "xxxxxxxxxxxxxxxxxxx", 19,
     {"∠BAD=∠DAC ならば AB:AC=BD:DC", 40, 30, 7}, {"教科書P131 問5　をしなさい。", 44, 610, 7}},
    {"Exercise6", 3, 2, "xxxxxxxxxxxx", 12,
     {"<問6 解答>", 42, 30, 7}, {"8", NAN, 540, 5}},
};

HeadlessRun run_page(const PageCase& c, const std::string& keys) {
    return run_program("peltrix", page_keys(c.item, c.choice, keys), fixed_draws);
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
    EXPECT_EQ(run.events.back().kind, "end");
    std::vector<TraceEvent> page = page_events(run, bar_of(c.item));
    std::vector<TraceEvent> prints = only(page, "print");
    ASSERT_FALSE(prints.empty());
    expect_text(find_print(page, c.heading.text), c.heading);
    expect_text(&prints.back(), c.last);
    // One key fewer: the page still waits, the bar has not come back.
    std::string fewer = c.keys;
    fewer.pop_back();
    EXPECT_EQ(count_text(run_page(c, fewer).events, "plain", bar_of(c.item)), 1);
}

TEST_P(EveryPage, AVisitAgainDrawsTheSameScreen) {
    const PageCase& c = GetParam();
    if (c.item == 2 && c.choice == 6) GTEST_SKIP() << "the drills draw new numbers on each visit";
    // Another page of the lesson first, then this page twice.
    const PageCase& other = pages[c.item == 2 ? (c.choice == 1 ? 1 : 0) : (c.choice == 1 ? 8 : 7)];
    HeadlessRun run = run_program("peltrix", page_keys(other.item, other.choice, other.keys) +
                                                 std::to_string(c.choice) + "{enter}" + c.keys +
                                                 std::to_string(c.choice) + "{enter}" + c.keys);
    std::vector<std::vector<std::string>> visits[2];
    int visit = -2;
    for (const TraceEvent& e : run.events) {
        if (e.kind == "plain" && e.last() == bar_of(c.item)) ++visit;
        else if (visit >= 0 && visit < 2 && e.kind != "key" && e.kind != "text") visits[visit].push_back(e.fields);
    }
    EXPECT_FALSE(visits[0].empty());
    EXPECT_EQ(visits[0], visits[1]);
}

INSTANTIATE_TEST_SUITE_P(Pages, EveryPage, ::testing::ValuesIn(pages),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ figure facts

struct Stroke {
    double x1, y1, x2, y2;
};

struct FigureCase {
    const char* name;
    int item, choice;
    const char* keys;
    std::vector<Stroke> strokes;  // black lines at width 5 that the page draws
};

const FigureCase figures[] = {
    // l from one cell above A to one below C; p from its left end to 25 px past C'.
    {"IntroLines", 2, 1, "xxx",
     {{812, 148.886, 763.125, 536.820}, {720, 171.706, 1205, 171.706}, {720, 514, 1205, 514}}},
    // The theorem page's parallels start 12 cells further left; m through A.
    {"TheoremLines", 2, 4, "xxx{enter}x",
     {{484, 171.706, 1245, 171.706}, {852, 148.886, 803.125, 536.820}, {836.188, 152.690, 1094.938, 533.016}}},
    // Drill 2: the first line from l down to n, the second crossing it.
    {"PracticeLines", 2, 6, "xxxxx1{enter}xxxxxx1{enter}x", {{1000, 140, 880, 460}, {760, 140, 1000, 460}}},
    {"Exercise4Lines", 2, 5, "xxxxx", {{881, 100, 1157, 560}, {720, 123, 1180, 123}}},
    // The third line from its foot up to the top edge, through B' on q.
    {"Exercise5Lines", 2, 7, "xxxxxxxxxxxxxxx", {{812, 560, 1120.86, 100}, {973, 100, 1157, 560}}},
    // The bisector AD and the auxiliary segments AE, CE.
    {"BisectorLines", 3, 1, "xxxxxxxxxxxxxxxxxxx",
     {{1021, 290.84, 986.88, 505}, {1021, 290.84, 1200.67, 124.27}, {1140, 505, 1200.67, 124.27}}},
    {"Exercise6Lines", 3, 2, "xxxxxxxxxxxx", {{650, 236.4, 740, 585}, {1115, 32.2, 1010, 310}}},
};

// Cases print as their name, not as bytes, in the test output.
void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }

class Figures : public ::testing::TestWithParam<FigureCase> {};

TEST_P(Figures, DrawsItsLinesThroughThePointsOfItsTable) {
    const FigureCase& f = GetParam();
    HeadlessRun run = run_program("peltrix", page_keys(f.item, f.choice, f.keys), fixed_draws);
    std::vector<TraceEvent> lines = only(page_events(run, bar_of(f.item)), "line");
    for (const Stroke& s : f.strokes) {
        bool found = std::any_of(lines.begin(), lines.end(), [&](const TraceEvent& e) {
            // the figures' points are known to 0.1 px at least
            return std::abs(e.num(0) - s.x1) < 0.05 && std::abs(e.num(1) - s.y1) < 0.05 &&
                   std::abs(e.num(2) - s.x2) < 0.05 && std::abs(e.num(3) - s.y2) < 0.05 && e.num(4) == 0 &&
                   e.num(5) == 5;
        });
        EXPECT_TRUE(found) << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, Figures, ::testing::ValuesIn(figures),
                         [](const auto& info) { return std::string(info.param.name); });

// The first proof names the lines that m meets at D and E by the names the
// figure gives its parallels: D stands where m crosses q, E where it crosses r.
TEST(Proof1, DAndENamedOnTheParallelsTheyLieOn) {
    HeadlessRun run = run_program("peltrix", page_keys(2, 2, "xxxxxxxxxxxxxx"));
    const std::vector<TraceEvent> page = page_events(run, parallel_bar);
    expect_text(find_print(page, "q,rとの交点をD,Eとする"), {"q,rとの交点をD,Eとする", 40, 220, 0});
    // m, from one cell above A down to one below E
    const std::vector<TraceEvent> lines = only(page, "line");
    const TraceEvent* m = nullptr;
    for (const TraceEvent& e : lines)
        if (std::abs(e.num(0) - 796.188) < 0.05 && std::abs(e.num(1) - 152.690) < 0.05) m = &e;
    ASSERT_NE(m, nullptr);
    struct Crossing {
        const char* point;
        const char* line;
    };
    for (const Crossing& c : {Crossing{"D", "q"}, Crossing{"E", "r"}}) {
        SCOPED_TRACE(c.point);
        const TraceEvent* name = find_print(page, c.line);
        const TraceEvent* letter = find_print(page, c.point);
        ASSERT_NE(name, nullptr);
        ASSERT_NE(letter, nullptr);
        // a parallel's name stands 25 px above it, at its left end
        const double y = name->num(1) + 25;
        const double x = m->num(0) + (m->num(2) - m->num(0)) * (y - m->num(1)) / (m->num(3) - m->num(1));
        // the letter stands just above and right of the crossing
        EXPECT_NEAR(letter->num(0), x, 20);
        EXPECT_GT(letter->num(1), y - 60);
        EXPECT_LT(letter->num(1), y);
    }
}

TEST(Exercise6, TheEqualHalvesOfTheAngleAtAAreDiscsOnTheirBisectors) {
    HeadlessRun run = run_program("peltrix", page_keys(3, 2, "xxxxxxxxxxxx"));
    std::vector<std::vector<double>> discs;
    for (const TraceEvent& e : only(page_events(run, bisector_bar), "circle"))
        if (e.num(2) == 8) discs.push_back({e.num(0), e.num(1), e.num(3)});
    const std::vector<std::vector<double>> expected = {
        {650.0, 296.4, 7}, {679.0, 288.9, 7}, {1080.9, 81.6, 3}, {1107.9, 91.8, 3}};
    ASSERT_EQ(discs.size(), expected.size());
    for (std::size_t k = 0; k < discs.size(); ++k) {
        EXPECT_NEAR(discs[k][0], expected[k][0], 0.1) << k;
        EXPECT_NEAR(discs[k][1], expected[k][1], 0.1) << k;
        EXPECT_EQ(discs[k][2], expected[k][2]) << k;
    }
}

TEST(BisectorTheorem, TheEqualAnglesAreMarkedInsideThemAndBDCarriesADarkDisc) {
    std::vector<TraceEvent> page =
        page_events(run_program("peltrix", page_keys(3, 1, "xxxxxxxxxxxxxxxxxxx")), bisector_bar);
    int angle_dots = 0, brace_dots = 0;
    for (const TraceEvent& e : only(page, "print")) {
        if (e.last() != "●") continue;
        angle_dots += e.num(2) == 3;
        brace_dots += e.num(2) == 5;
    }
    EXPECT_EQ(angle_dots, 4);
    EXPECT_EQ(brace_dots, 1);
}

// ------------------------------------------------------------------ the line demonstration

// The x of line m's top end each time m is drawn: m's name stands on
// whichever side of m keeps it apart from l, so the line itself tells where
// m is. l' and m run between the same heights; each drawing draws l' first.
std::vector<double> m_top_positions(const std::vector<TraceEvent>& events) {
    std::vector<double> xs;
    bool l_prime = true;
    for (const TraceEvent& e : only(events, "line")) {
        if (std::abs(e.num(1) - 152.690) > 0.01 || std::abs(e.num(3) - 533.016) > 0.01) continue;
        if (!l_prime) xs.push_back(e.num(0));
        l_prime = !l_prime;
    }
    return xs;
}

std::vector<double> m_top_positions(const std::string& drag_keys) {
    HeadlessRun run = run_program("peltrix", page_keys(2, 4, "xxx" + drag_keys + "x"));
    return m_top_positions(page_events(run, parallel_bar));
}

std::string times(int n, const std::string& key) {
    std::string keys;
    for (int k = 0; k < n; ++k) keys += key;
    return keys;
}

struct DragCase {
    const char* name;
    std::string keys;  // before Enter
    int redraws;
    double last_shift;  // px from m's place through A
};

const DragCase drags[] = {
    {"EnterAtOnce", "", 0, 0},
    {"SixRightPutMOnLPrime", times(6, "{right}"), 6, 138},
    {"NineRightStopAtEightCells", times(9, "{right}"), 9, 184},
    {"SixteenLeftStopAtFifteenCells", times(16, "{left}"), 16, -345},
    {"BackAndForth", "{right}{right}{left}{right}{left}{left}{left}", 7, -23},
    {"OtherKeysOnlyShowTheMessage", "{up}{down}a5{bs}", 0, 0},
};

// Cases print as their name, not as bytes, in the test output.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class LineDemo : public ::testing::TestWithParam<DragCase> {};

TEST_P(LineDemo, MovesMOneCellPerArrowWithinItsLimits) {
    const DragCase& c = GetParam();
    std::vector<double> xs = m_top_positions(c.keys + "{enter}");
    ASSERT_EQ(xs.size(), static_cast<std::size_t>(c.redraws + 1));
    EXPECT_NEAR(xs.front(), 836.188, 0.001);
    EXPECT_NEAR(xs.back() - xs.front(), c.last_shift, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Keys, LineDemo, ::testing::ValuesIn(drags),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineDemo, EveryKeyShowsTheMessageAgainAndEachArrowRedrawsFromAnErasedFigure) {
    HeadlessRun run = run_program("peltrix", page_keys(2, 4, "xxx{up}{right}q{left}{enter}x"));
    std::vector<TraceEvent> page = page_events(run, parallel_bar);
    EXPECT_EQ(count_text(page, "plain", drag_message), 5);
    int erases = 0;
    for (const TraceEvent& e : only(page, "fill"))
        erases += e.num(0) == 484 && e.num(1) == 0 && e.num(2) == 1600 && e.num(3) == 1500 && e.num(4) == 15;
    EXPECT_EQ(erases, 3);  // the first drawing and the two arrows
    // The title ends left of the erased area and is never drawn again.
    int titles = 0;
    for (const TraceEvent& e : only(page, "print")) titles += e.last() == "平行線にはさまれた線分の比";
    EXPECT_EQ(titles, 1);
}

TEST(LineDemo, OnLPrimeTheArcsOfMLieOnThoseOfLPrime) {
    HeadlessRun run = run_program("peltrix", page_keys(2, 4, "xxx" + times(6, "{right}")));
    // The labels of each picture, from one message to the next; the last
    // picture stands before the last message: a', b' on m, then on l'.
    std::vector<std::vector<TraceEvent>> pictures(1);
    for (const TraceEvent& e : run.events) {
        if (e.kind == "plain" && e.last() == drag_message) pictures.emplace_back();
        else if (e.kind == "print" && (e.last() == "a'" || e.last() == "b'")) pictures.back().push_back(e);
    }
    ASSERT_EQ(pictures.size(), 8u);  // before the first message, then seven messages
    const std::vector<TraceEvent>& last_picture = pictures[6];
    ASSERT_EQ(last_picture.size(), 4u);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(last_picture[k].last(), last_picture[k + 2].last());
        EXPECT_NEAR(last_picture[k].num(0), last_picture[k + 2].num(0), 0.001);
        EXPECT_NEAR(last_picture[k].num(1), last_picture[k + 2].num(1), 0.001);
    }
}

TEST(LineDemo, ASecondVisitSlidesMFromWhereItIsDrawn) {
    HeadlessRun run = run_program(
        "peltrix", page_keys(2, 4, "xxx{right}{right}{right}{enter}x4{enter}xxx{right}{enter}x"));
    std::vector<double> xs = m_top_positions(run.events);
    ASSERT_EQ(xs.size(), 6u);
    EXPECT_NEAR(xs[3], 836.188 + 69, 0.01);
    EXPECT_NEAR(xs[4], 836.188, 0.01);       // the second visit draws m through A
    EXPECT_NEAR(xs[5], 836.188 + 23, 0.01);  // and one arrow moves it one cell
}

// The figure's labels keep clear of every text the page shows about the
// figure: worked out again with a text standing where a name went, the name
// moves off it, though m and the frame stand where they stood.
TEST(LineDemo, TheLabelsAreWorkedOutAgainWhereThePageShowsAnotherText) {
    lesson::testing::run_case([] {
        using namespace lesson;
        using namespace lesson::parallel_lines;
        SET_PARALLEL_FIGURE();
        RT_SET_LINE_WIDTH(5);
        work_out_figure_labels();
        const Spot free = figure_label_places().l;
        label_at(free.x, free.y, 0, "X"_sj);
        work_out_figure_labels();
        const Spot beside_the_text = figure_label_places().l;
        EXPECT_FALSE(beside_the_text.x == free.x && beside_the_text.y == free.y)
            << "l's name stays on the text printed where it stood";
    });
}

TEST(LineDemo, ThousandsOfArrowsHoldNoExtraMemory) {
    const int few = 20, many = 1000;
    Measured short_run = run_untraced("peltrix", page_keys(2, 4, "xxx" + times(few, "{right}{left}") + "{enter}x"));
    Measured long_run = run_untraced("peltrix", page_keys(2, 4, "xxx" + times(many, "{right}{left}") + "{enter}x"));
    EXPECT_EQ(short_run.status, 0);
    EXPECT_EQ(long_run.status, 0);
#if !defined(__SANITIZE_ADDRESS__)
    // Two thousand redraws more hold no memory of their own (allowing for noise).
    EXPECT_LT(long_run.max_rss_kb - short_run.max_rss_kb, 1024);
#endif
}

// ------------------------------------------------------------------ the practice drills

std::vector<std::string> texts_of(const std::vector<TraceEvent>& events) {
    std::vector<std::string> texts;
    for (const TraceEvent& e : only(events, "print")) texts.push_back(e.last());
    return texts;
}

bool has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(Practice, BothDrillsSolveTheSameNumbersForTheirOwnX) {
    HeadlessRun run = run_program("peltrix", page_keys(2, 6, "xxxxx1{enter}xxxxxx1{enter}x"), fixed_draws);
    std::vector<TraceEvent> page = page_events(run, parallel_bar);
    // Drill 2 starts where the page is erased a second time. Drill 1 asks for
    // the upper left segment, drill 2 for the lower right one.
    auto second = std::find_if(page.begin() + 1, page.end(), lesson::testing::is_page_erase);
    ASSERT_NE(second, page.end());
    const std::vector<TraceEvent> drills[2] = {{page.begin(), second}, {second, page.end()}};
    const std::vector<std::string> expected[2] = {
        {"x", "12", "6", "18", "x:12=6:18", "18x=12*6=72", "x=ﾀ72/18ﾀ=", "4"},
        {"4", "12", "6", "x", "6:x=4:12", "4x=12*6=72", "x=ﾀ72/4ﾀ=", "18"}};
    const char* answers[2] = {"4", "18"};
    for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE(d + 1);
        std::vector<std::string> texts = texts_of(drills[d]);
        for (const std::string& t : expected[d]) EXPECT_TRUE(has(texts, t)) << t;
        // The answer in colour 5 right behind the fraction's "=", before the
        // step prompt.
        std::vector<TraceEvent> prints = only(drills[d], "print");
        const TraceEvent* answer = nullptr;
        for (const TraceEvent& e : prints)
            if (e.last() == answers[d] && e.num(2) == 5) answer = &e;
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->num(1), 360);
        const TraceEvent* fraction = find_print(prints, expected[d][6]);
        ASSERT_NE(fraction, nullptr);
        EXPECT_GT(answer->num(0), fraction->num(0) + 60);
    }
}

struct DrawCase {
    const char* name;
    const char* draws;     // F(0), F(2), F(4) as random values
    const char* proportion;  // drill 1's proportion line
};

const DrawCase draw_cases[] = {
    {"EqualDrawsRaiseTheSecond", "0.2,0.9,0.9", "x:30=11:33"},       // 10 and 10 -> 10, 11
    {"ASmallerSecondDrawIsExchanged", "0.0,0.7,0.15", "x:6=8:16"},   // 8 and 3 -> 3, 8
    {"LargestDraws", "0.99,0.99,0.99", "x:70=11:77"},               // 7, 10, 10 -> 10, 11
};

// Cases print as their name, not as bytes, in the test output.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class PracticeDraws : public ::testing::TestWithParam<DrawCase> {};

TEST_P(PracticeDraws, TheLongerSegmentsAlwaysCarryTheLargerNumbers) {
    const DrawCase& c = GetParam();
    HeadlessRun run = run_program("peltrix", page_keys(2, 6, "xxxxx"), {"--random", c.draws});
    EXPECT_TRUE(has(texts_of(run.events), c.proportion));
}

INSTANTIATE_TEST_SUITE_P(Draws, PracticeDraws, ::testing::ValuesIn(draw_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Practice, AnyOtherNumberThanOneDrawsANewExampleAndTheSecondDrillWaitsForAKey) {
    // 2, an empty entry and 3/2 each give a new example; 2/2 is 1.
    HeadlessRun run = run_program(
        "peltrix", page_keys(2, 6, "xxxxx2{enter}xxxxx{enter}xxxxx3/2{enter}xxxxx2/2{enter}"));
    std::vector<std::string> texts = texts_of(run.events);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "練習1 "), 4);
    EXPECT_FALSE(has(texts, "練習2 "));
    EXPECT_EQ(run.pauses(), 4 * 5 + 1);  // the pause after drill 1 is waiting
}

}  // namespace

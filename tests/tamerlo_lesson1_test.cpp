// Tamerlo, the unit on the midpoint connector: its main menu and the five
// section bars, and the pages of the lesson "1　線分の比と平行線" (the
// converse: a segment that cuts two sides in equal ratios is parallel to the
// third side), driven headlessly the way a learner goes through them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "headless_run.h"
#include "units/midpoint_connector/converse_figure.h"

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

const std::string heading = "＜Tamerlo　メニュー＞";
const std::string converse_bar = " ①導入　②証明1　③証明2　④逆説　⑤練習1　⑥練習2　⑦問8　⑧終了";
const std::string problems_bar = " ①問9　②問10　③問11　④練習問題(1)　⑤練習問題(2)　⑥終了";
const std::string midpoint_bar = " ①導入　②定理説明　③問1　④終了";
const std::string quad_bar =
    " ①シミュレート　②証明1　③証明2　④PQRSひ　⑤長　⑥正　⑦ABCD平四　⑧ひし形　⑨長方形　⑩正方形　⑪終了";
const std::string practice_bar = "①,②解答　③終了";

void expect_at(const TraceEvent* e, const std::string& text, double x, double y, double colour) {
    ASSERT_NE(e, nullptr) << text;
    // NAN: a place the page does not fix (after a text of measured width)
    if (!std::isnan(x)) {
        EXPECT_NEAR(e->num(0), x, 0.05) << text;
    }
    if (!std::isnan(y)) {
        EXPECT_NEAR(e->num(1), y, 0.05) << text;
    }
    EXPECT_EQ(e->num(2), colour) << text;
}

void expect_print(const std::vector<TraceEvent>& events, const std::string& text, double x, double y,
                  double colour) {
    expect_at(find_print(events, text), text, x, y, colour);
}

// Lesson 1: choice `choice` at its bar, then the keys the page reads.
HeadlessRun run_lesson_page(int choice, const std::string& keys, const std::vector<std::string>& random = {}) {
    std::vector<std::string> extra;
    if (!random.empty()) {
        std::string values;
        for (const std::string& v : random) values += (values.empty() ? "" : ",") + v;
        extra = {"--random", values};
    }
    return run_program("tamerlo", "1{enter}" + std::to_string(choice) + "{enter}" + keys, extra);
}

std::vector<TraceEvent> lesson_page(const HeadlessRun& run) { return page_events(run, converse_bar); }

// The edges of the polygons a page drew, in order (5 px wide, colour 0).
std::vector<TraceEvent> edges(const std::vector<TraceEvent>& events) {
    std::vector<TraceEvent> found;
    for (const TraceEvent& e : only(events, "line"))
        if (e.num(4) == 0 && e.num(5) == 5) found.push_back(e);
    return found;
}

// The four length labels of a drill, printed in this order in the colours
// of the given lengths (3) and the other parts (7).
void expect_labels_in_order(const std::vector<TraceEvent>& page, const char* const (&labels)[4]) {
    const double colours[4] = {3, 7, 3, 7};
    std::size_t k = 0;
    for (const TraceEvent& e : only(page, "print")) {
        if (k < 4 && e.last() == labels[k]) {
            EXPECT_EQ(e.num(2), colours[k]) << labels[k];
            ++k;
        }
    }
    EXPECT_EQ(k, 4u);
}

// ------------------------------------------------------------------ menu and bars

struct SectionCase {
    int item;
    const char* aim;  // the first aim line, or nullptr for no banner
    const std::string* bar;
    int last_choice;
};

const SectionCase sections[] = {
    {1, "1 平行線と線分の比の性質の逆を証明しよう。", &converse_bar, 8},
    {2, "線分の比と平行線の関係を使って問題を解こう。", &problems_bar, 6},
    {3, "中点を結んだ線分の性質を調べよう。", &midpoint_bar, 4},
    {4, "中点連結定理を使って、図形の性質を調べよう。", &quad_bar, 11},
    {5, nullptr, &practice_bar, 3},
};

TEST(TamerloMenu, EachItemShowsItsBannerAndBarAndItsLastChoiceReturnsToTheMenu) {
    for (const SectionCase& s : sections) {
        SCOPED_TRACE(s.item);
        HeadlessRun run = run_program("tamerlo", std::to_string(s.item) + "{enter}" +
                                                     std::to_string(s.last_choice) + "{enter}6{enter}");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(count_text(run.events, "print", heading), 2);
        EXPECT_EQ(run.events.back().kind, "exit");
        expect_at(run.find_text("plain", *s.bar), *s.bar, 16, 666, 0);
        if (!s.aim) {
            EXPECT_EQ(run.find_text("print", "<めあて>"), nullptr);
            continue;
        }
        expect_at(run.find_text("print", "<めあて>"), "<めあて>", 44, 240, 3);
        expect_at(run.find_text("print", s.aim), s.aim, 44, 305, 0);
    }
    HeadlessRun first = run_program("tamerlo", "1{enter}");
    expect_at(first.find_text("print", "2 平行な線分をさがそう。"), "second aim", 44, 370, 0);
}

TEST(TamerloMenu, NumbersOutOfRangeShowTheMenuOrTheBarAgain) {
    HeadlessRun menu = run_program("tamerlo", "0{enter}7{enter}-1{enter}6{enter}");
    EXPECT_EQ(count_text(menu.events, "print", heading), 4);
    EXPECT_EQ(menu.events.back().kind, "exit");

    HeadlessRun bar = run_program("tamerlo", "1{enter}9{enter}0{enter}{enter}");
    EXPECT_EQ(count_text(bar.events, "plain", converse_bar), 4);
    EXPECT_EQ(count_text(bar.events, "print", "<めあて>"), 1);
    EXPECT_EQ(count_text(bar.events, "print", heading), 1);
    int erases = 0;
    for (const TraceEvent& e : bar.after_last("print", "<めあて>")) erases += is_page_erase(e);
    EXPECT_EQ(erases, 0);
}

// ------------------------------------------------------------------ every page of lesson 1

struct PageCase {
    const char* name;
    int choice;
    const char* keys;    // what the page reads, up to its last step
    const char* random;  // the first random values ("" for none)
    int pauses;
    const char* heading;  // the page's first line
    double heading_x, heading_y, heading_colour;
    const char* last;  // the last text, shown with the bar
    double last_x, last_y, last_colour;
};

const PageCase pages[] = {
    {"Intro", 1, "x1{enter}x", "0.1,0.1", 2, "問　PQ∥BCといえますか。", 40, 30, 0, "証明しよう！", 840, 220, 5},
    {"Proof1", 2, "xxxxxxxxxxxxx", "", 13, "AP:AB=AQ:AC　ならば PQ∥BC", 40, 30, 3, "その間の角がそれぞれ等しいから",
     40, 400, 0},
    {"Proof2", 3, "xxxxxxxxxxxxxxxxxxxx", "", 20, "AP:PB=AQ:QC　ならば PQ∥BC", 40, 30, 3, "それぞれ等しいから", 40,
     430, 0},
    {"Theorem", 4, "xxxxxxxxxxxxxxxxxxxxxx", "", 22, "<線分の比と平行線>", 40, 30, 3, "AP:PB=QA:QC", 406, 480, 7},
    {"Drill1", 5, "x1{enter}", "0.5,0.1", 1, "問　PQ∥BCといえますか。", 80, 30, 0, "AQ:QC=1:1", 80, 240, 0},
    {"Drill2", 6, "xxx1{enter}x", "0.5,0.5", 4, "図の線分DE,EF,FDのうちで、△ABCの辺に平行なものはどれですか。", 40, 30, 3,
     "教科書P140 問8　をしなさい。", 44, 600, 7},
    {"Answer8", 7, "xxxx", "", 4, "教科書P140 問8 解答", 42, 30, 3, "答 FD", 72, 510, 5},
};

std::vector<std::string> random_of(const PageCase& c) {
    if (std::string(c.random).empty()) return {};
    return {c.random};
}

// Cases print as their name, not as bytes, in the test output.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class EveryPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(EveryPage, PausesThenShowsTheBarOverTheFinishedPage) {
    const PageCase& c = GetParam();
    HeadlessRun run = run_lesson_page(c.choice, c.keys, random_of(c));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.pauses(), c.pauses);
    EXPECT_EQ(count_text(run.events, "plain", converse_bar), 2);
    EXPECT_EQ(run.events.back().kind, "end");
    std::vector<TraceEvent> page = lesson_page(run);
    ASSERT_FALSE(page.empty());
    expect_print(page, c.heading, c.heading_x, c.heading_y, c.heading_colour);
    std::vector<TraceEvent> prints = only(page, "print");
    expect_at(&prints.back(), c.last, c.last_x, c.last_y, c.last_colour);
    EXPECT_EQ(prints.back().last(), c.last);
    // without the last key the page still waits and the bar has not come back
    std::string keys = c.keys;
    if (keys.back() == '}')
        keys.erase(keys.rfind('{'));
    else
        keys.pop_back();
    HeadlessRun unfinished = run_lesson_page(c.choice, keys, random_of(c));
    EXPECT_EQ(count_text(unfinished.events, "plain", converse_bar), 1);
}

TEST_P(EveryPage, AVisitAgainDrawsTheSameFigure) {
    const PageCase& c = GetParam();
    std::string random = c.random;
    // the second visit draws the same numbers as the first
    if (!random.empty()) random += "," + random;
    HeadlessRun run = run_lesson_page(c.choice, std::string(c.keys) + std::to_string(c.choice) + "{enter}" + c.keys,
                                      random.empty() ? std::vector<std::string>{} : std::vector<std::string>{random});
    const auto visits = figures_of_two_visits(run, converse_bar);
    EXPECT_FALSE(visits[0].empty());
    EXPECT_EQ(visits[0], visits[1]);
}

INSTANTIATE_TEST_SUITE_P(Converse, EveryPage, ::testing::ValuesIn(pages),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ ①導入

struct IntroCase {
    const char* ratio;    // random value choosing AP:PB = 1:1, 2:1 or 1:2
    const char* variant;  // random value choosing case 1 to 4
    const char* labels[4];  // AP, AB, AQ, AC
    const char* answer;
    double px, py, qx, qy;
};

const IntroCase intro_cases[] = {
    {"0.1", "0.1", {"6", "12", "7", "14"}, "答 いえる", 369.6, 317.4, 509.6, 317.4},
    {"0.1", "0.3", {"7", "12", "8", "14"}, "答 いえない", 364.0, 344.8, 524.8, 340.9},
    {"0.5", "0.6", {"12", "18", "8", "12"}, "答 いえる", 471.3, 382.5, 639.3, 382.5},
    {"0.5", "0.9", {"11", "18", "7", "12"}, "答 いえない", 493.9, 365.9, 652.2, 357.6},
    {"0.9", "0.3", {"7", "18", "5", "12"}, "答 いえない", 584.1, 299.5, 677.8, 307.8},
    {"0.9", "0.9", {"5", "18", "3", "12"}, "答 いえない", 629.2, 266.3, 703.5, 258.0},
};

TEST(ConverseIntro, EachExampleLabelsItsLengthsAndAnswersFromTheRatios) {
    for (const IntroCase& c : intro_cases) {
        SCOPED_TRACE(std::string(c.ratio) + " " + c.variant);
        HeadlessRun run = run_lesson_page(1, "x1{enter}x", {std::string(c.ratio) + "," + c.variant});
        std::vector<TraceEvent> page = lesson_page(run);
        std::vector<TraceEvent> lines = edges(page);
        ASSERT_EQ(lines.size(), 6u);
        // ABC, then APQ: its second edge is PQ
        EXPECT_NEAR(lines[4].num(0), c.px, 0.06);
        EXPECT_NEAR(lines[4].num(1), c.py, 0.06);
        EXPECT_NEAR(lines[4].num(2), c.qx, 0.06);
        EXPECT_NEAR(lines[4].num(3), c.qy, 0.06);
        expect_labels_in_order(page, c.labels);
        expect_print(page, c.answer, 40, 130, 5);
        expect_print(page, "比が等しいとき平行", 800, 100, 0);
        expect_print(page, "なぜ？", 800, 160, 3);
    }
}

TEST(ConverseIntro, AnyNumberButOneDrawsANewExampleBelowTheQuestion) {
    HeadlessRun run = run_lesson_page(1, "x2{enter}x0{enter}x3/4{enter}x2/2{enter}x", {"0.1,0.1,0.5,0.9"});
    std::vector<TraceEvent> page = lesson_page(run);
    EXPECT_EQ(run.pauses(), 5);
    int example_erases = 0, answers = 0;
    for (const TraceEvent& e : page) {
        example_erases += e.kind == "fill" && e.num(0) == 0 && e.num(1) == 90 && e.num(4) == 15;
        answers += e.kind == "print" && e.last().rfind("答 ", 0) == 0;
    }
    EXPECT_EQ(example_erases, 4);
    EXPECT_EQ(answers, 4);
    EXPECT_EQ(count_text(run.events, "print", "問　PQ∥BCといえますか。"), 1);
}

// ------------------------------------------------------------------ ⑤練習1 and ⑥練習2

struct Drill1Case {
    const char* random;
    const char* labels[4];  // AP, PB, AQ, QC
    const char* answer;
    const char* ratios[2];
};

const Drill1Case drill_1_cases[] = {
    {"0.5,0.1", {"15cm", "15cm", "12cm", "12cm"}, "答 いえる", {"AP:PB=1:1", "AQ:QC=1:1"}},
    {"0.9,0.9", {"24cm", "6cm", "19cm", "5cm"}, "答 いえない", {"AP:PB=4:1", "AQ:QC=19:5"}},
    {"0.1,0.3", {"6cm", "24cm", "5cm", "19cm"}, "答 いえない", {"AP:PB=1:4", "AQ:QC=5:19"}},
};

TEST(ConverseDrill1, LengthsAnswerAndRatiosInLowestTerms) {
    for (const Drill1Case& c : drill_1_cases) {
        SCOPED_TRACE(c.random);
        std::vector<TraceEvent> page = lesson_page(run_lesson_page(5, "x1{enter}", {c.random}));
        expect_labels_in_order(page, c.labels);
        expect_print(page, c.answer, 80, 120, 5);
        expect_print(page, c.ratios[0], 80, 180, 0);
        expect_print(page, c.ratios[1], 80, 240, 0);
        expect_print(page, "P", NAN, NAN, 0);
    }
}

struct Drill2Case {
    const char* random;
    const char* parts[6];
    const char* ratio_lines[3];
    const char* reason;
    const char* answer;
    int parallel_edge;  // the edge of ABC drawn 400 px long: 1 BC, 2 CA, 0 AB
};

const Drill2Case drill_2_cases[] = {
    {"0.1,0.1",
     {"5cm", "7.5cm", "6cm", "8.4cm", "6cm", "4cm"},
     {"AF:FB=5:7.5=2:3", "BD:DC=6:8.4=5:7", "CE:EA=6:4=3:2"},
     "AF:FB=AE:EC=2:3",
     "答 EF",
     1},
    {"0.5,0.5",
     {"9cm", "6cm", "7cm", "10.5cm", "8cm", "11.2cm"},
     {"AF:FB=9:6=3:2", "BD:DC=7:10.5=2:3", "CE:EA=8:11.2=5:7"},
     "BF:FA=BD:DC=2:3",
     "答 FD",
     2},
    {"0.9,0.9",
     {"10cm", "14cm", "12cm", "8cm", "9cm", "13.5cm"},
     {"AF:FB=10:14=5:7", "BD:DC=12:8=3:2", "CE:EA=9:13.5=2:3"},
     "CE:EA=CD:DB=2:3",
     "答 DE",
     0},
};

TEST(ConverseDrill2, PartsRatiosAndTheSideDrawnFourHundredPixelsLong) {
    for (const Drill2Case& c : drill_2_cases) {
        SCOPED_TRACE(c.random);
        std::vector<TraceEvent> page = lesson_page(run_lesson_page(6, "xxx1{enter}x", {c.random}));
        std::vector<TraceEvent> prints = only(page, "print");
        std::size_t k = 0;
        for (const TraceEvent& e : prints)
            if (k < 6 && e.last() == c.parts[k] && e.num(2) == 3) ++k;
        EXPECT_EQ(k, 6u);
        for (int j = 0; j < 3; ++j) expect_print(page, c.ratio_lines[j], 40, 150 + 50 * j, 0);
        expect_print(page, c.reason, 40, 330, 3);
        expect_print(page, c.answer, 40, 400, 5);
        std::vector<TraceEvent> lines = edges(page);
        ASSERT_GE(lines.size(), 3u);
        const TraceEvent& side = lines[static_cast<std::size_t>(c.parallel_edge)];
        EXPECT_NEAR(std::hypot(side.num(2) - side.num(0), side.num(3) - side.num(1)), 400, 0.1);
    }
}

// The names of the triangles stand before the six arcs are drawn, so that an
// arc that ends at a vertex breaks for its name rather than running through
// it, and the arcs stand 60 px off the sides: under them each part's ratio
// number keeps clear of the dots beside its side.
TEST(ConverseDrill2, TheNamesComeBeforeTheArcsThatStandSixtyPixelsOffTheSides) {
    std::vector<TraceEvent> page = lesson_page(run_lesson_page(6, "xxx1{enter}x", {"0.5,0.7"}));
    std::size_t first_dot = page.size(), last_name = 0;
    double lowest_dot = 0;
    for (std::size_t k = 0; k < page.size(); ++k) {
        const TraceEvent& e = page[k];
        if (e.kind == "circle" && e.num(2) == 0.5) {
            first_dot = std::min(first_dot, k);
            lowest_dot = std::max(lowest_dot, e.num(1));
        }
        if (e.kind == "print" && e.num(2) == 0 && e.last().size() == 1 && e.last() >= "A" && e.last() <= "F")
            last_name = std::max(last_name, k);
    }
    EXPECT_LT(last_name, first_dot);
    // BC lies at y 500; the arcs of BD and DC hang below it.
    EXPECT_NEAR(lowest_dot, 560, 0.5);
}

// ------------------------------------------------------------------ proofs, theorem and answer 8

// The drills draw their question above the figure and erase only below it:
// the labels placed as a figure is drawn keep clear of every text still on
// the page, the question among them, wherever a search for room takes them.
TEST(ConverseDrills, TheLabelsKeepClearOfTheQuestionAboveTheFigure) {
    lesson::testing::run_case([] {
        using namespace lesson;
        text_at(40, 30, 0, to_cp932("問　PQ∥BCといえますか。"));
        const labels::Ground ground = midpoint_connector::converse_figure::figure_ground({});
        const labels::Ink on_the_question = labels::text_ink({60, 30}, to_cp932("P"));
        EXPECT_FALSE(labels::room_of(ground, on_the_question).clear()) << "a label on the question keeps no room";
        EXPECT_TRUE(labels::room_of(ground, labels::shifted(on_the_question, 0, 200)).clear());
    });
}

TEST(ConverseProof2, TheParallelogramIsFilledAndItsMarksDrawnAgainOverIt) {
    std::vector<TraceEvent> page = lesson_page(run_lesson_page(3, std::string(20, 'x')));
    std::vector<TraceEvent> polys = only(page, "poly");
    ASSERT_EQ(polys.size(), 1u);
    // filled, border 0, inside 13: P, B, C, R and P again
    EXPECT_EQ(polys[0].num(0), 0);
    EXPECT_EQ(polys[0].num(1), 1);
    EXPECT_EQ(polys[0].num(2), 13);
    const double corners[10] = {918.4, 432.3, 896, 542, 1176, 542, 1198.4, 432.3, 918.4, 432.3};
    for (int k = 0; k < 10; ++k) EXPECT_NEAR(polys[0].num(4 + static_cast<std::size_t>(k)), corners[k], 0.06);
    int triangles = 0, after = 0;
    bool filled = false;
    for (const TraceEvent& e : page) {
        if (e.kind == "poly") filled = true;
        if (filled && e.kind == "print" && e.last() == "△" && e.num(2) == 7) ++triangles;
        if (filled && e.kind == "print" && e.last() == "▲" && e.num(2) == 7) ++after;
    }
    EXPECT_EQ(triangles, 2);  // BP again, then RC
    EXPECT_EQ(after, 1);
    expect_print(page, "R", 1186.4, 387.3, 0);
    expect_print(page, "P", 878.4, 407.3, 0);
    expect_print(page, "Q", 1111.1, 384.3, 0);
}

TEST(ConverseTheorem, ThreeFigureErasesAndTheColumnBesideTheSecondStatement) {
    HeadlessRun run = run_lesson_page(4, std::string(22, 'x'));
    std::vector<TraceEvent> page = lesson_page(run);
    std::vector<double> erased_from;
    for (const TraceEvent& e : only(page, "fill"))
        if (e.num(1) == 0 && e.num(0) > 0 && e.num(4) == 15) erased_from.push_back(e.num(0));
    EXPECT_EQ(erased_from, (std::vector<double>{680, 680, 760}));
    expect_print(page, "PQ∥BC", 104, 260, 5);
    expect_print(page, "△ABC∽△APQ", 928.88, 256.30, 3);
    expect_print(page, "R", 1137.88, 75.45, 0);
    expect_print(page, "△QAP∽△QCR", 406, 380, 7);
    expect_print(page, "AP:CR=QA:QC", 406, 430, 7);
    // the last step's parallel marks come after the last pause, then the bar
    std::vector<TraceEvent> last_step = run.after_last("plain", "何かキーを押して下さい。");
    int chevron_strokes = 0;
    for (const TraceEvent& e : only(last_step, "line")) chevron_strokes += e.num(4) == 5;
    EXPECT_EQ(chevron_strokes, 4);
}

// Parallel marks on parallel segments point the same way: on both figures
// the chevron on PQ points as the one on BC does, from B towards C, also
// where P lies right of Q (P and Q beyond A).
TEST(ConverseTheorem, ChevronsOnPQPointAsThoseOnBC) {
    std::vector<TraceEvent> page = lesson_page(run_lesson_page(4, std::string(22, 'x')));
    const std::vector<TraceEvent> lines = only(page, "line");
    struct Chevron {
        double tip_x, tip_y, towards_x;
    };
    std::vector<Chevron> horizontal;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const TraceEvent &a = lines[i], &b = lines[i + 1];
        // two wings in colour 5 that meet at one tip
        if (a.num(4) != 5 || b.num(4) != 5 || a.num(2) != b.num(2) || a.num(3) != b.num(3)) continue;
        if (std::fabs((a.num(1) + b.num(1)) / 2 - a.num(3)) > 0.01) continue;
        horizontal.push_back({a.num(2), a.num(3), a.num(2) - a.num(0)});
        ++i;
    }
    // steps 4, 8, 15 and 23 each mark PQ and then BC
    ASSERT_EQ(horizontal.size(), 8u);
    for (const Chevron& c : horizontal) {
        SCOPED_TRACE("chevron tip at " + std::to_string(c.tip_x) + "," + std::to_string(c.tip_y));
        EXPECT_GT(c.towards_x, 0);
    }
    // P beyond A lies right of Q: the tip stands 16 px right of PQ's middle.
    EXPECT_NEAR(horizontal[4].tip_x, (928.88 + 816.88) / 2 + 16, 0.05);
    EXPECT_NEAR(horizontal[4].tip_y, 121.45, 0.05);
}

TEST(ConverseAnswer8, StepThreeLeavesARatioNumberOnEverySixthOfTheSides) {
    HeadlessRun run = run_lesson_page(7, "xxx");
    int circled = 0;
    for (const TraceEvent& e : only(run.events, "print"))
        for (const char* n : {"②", "③", "④", "⑤"}) circled += e.last() == n && e.num(2) == 5;
    EXPECT_EQ(circled, 6);
    std::vector<TraceEvent> page = only(run.events, "print");
    expect_print(page, "①AF:FB=4.5:3=", 36, 90, 0);
    expect_print(page, "AE:EC=", 72, 150, 0);
    expect_print(page, "5:4", NAN, 150, 3);
    expect_print(page, "BF:FA=", 72, 270, 0);
    std::vector<TraceEvent> lines = edges(run.events);
    ASSERT_GE(lines.size(), 6u);
    // FDE: F (752.7, 298.2), D (865, 415), E (1010.2, 285.2)
    EXPECT_NEAR(lines[3].num(0), 752.7, 0.06);
    EXPECT_NEAR(lines[3].num(1), 298.2, 0.06);
    EXPECT_NEAR(lines[4].num(0), 865, 0.06);
    EXPECT_NEAR(lines[5].num(0), 1010.25, 0.06);
}

}  // namespace

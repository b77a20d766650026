// Peltrix, the main menu and lesson "1　平行線と線分の比": the menu's items,
// the three bars, every lesson-1 page driven headlessly the way a learner goes
// through it, the two random drills with fixed random values, and the key
// points of the figures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "headless_run.h"

using lesson::testing::count_text;
using lesson::testing::find_print;
using lesson::testing::HeadlessRun;
using lesson::testing::only;
using lesson::testing::page_events;
using lesson::testing::run_program;
using lesson::testing::TraceEvent;

namespace {

const std::string ratio_bar =
    " ①導入　②証明1　③問1　④説明しよう　⑤シミュ2　⑥証明2　⑦問2　⑧定理説　⑨問３　⑩終了";
const std::string step_pause = "何かキーを押して下さい。";
// "x" advances a step pause and is ignored by the number field.
const std::string any_keys(40, 'x');

void expect_print(const TraceEvent* e, double x, double y, double colour) {
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(e->num(0), x, 0.5);
    EXPECT_NEAR(e->num(1), y, 0.5);
    EXPECT_EQ(e->num(2), colour);
}

std::vector<std::string> answers(const HeadlessRun& run) {
    std::vector<std::string> found;
    for (const TraceEvent& e : run.of_kind("print"))
        if (e.last().rfind("答 x=", 0) == 0) found.push_back(e.last());
    return found;
}

// ------------------------------------------------------------ menu and bars

TEST(PeltrixMenu, AimOfLessonOneStandsOverItsBar) {
    HeadlessRun run = run_program("peltrix", "1{enter}");
    expect_print(find_print(run.events, "<めあて>"), 44, 240, 3);
    expect_print(find_print(run.events, "1 三角形の辺が平行なときの辺の比を調べよう。"), 44, 305, 0);
    expect_print(find_print(run.events, "2 平行線と線分の比の定理を証明し、使えるようになろう。"),
                 44, 370, 0);
    EXPECT_EQ(count_text(run.events, "plain", ratio_bar), 1);
}

TEST(PeltrixMenu, OtherLessonsOpenWithTheirAimsAndBars) {
    HeadlessRun two = run_program("peltrix", "2{enter}");
    expect_print(find_print(two.events, "2 平行線にはさまれた線分の長さを求めよう。"), 44, 370, 0);
    EXPECT_EQ(count_text(two.events, "plain",
                         " ①Q導入　②証明1　③証明2　④定理説　⑤問4　⑥練習　⑦問5　⑧終了"),
              1);
    HeadlessRun three = run_program("peltrix", "3{enter}");
    expect_print(find_print(three.events, "平行線と線分の比の性質を使って図形の性質を証明しよう。"),
                 44, 305, 0);
    EXPECT_EQ(count_text(three.events, "plain", " ①角二等分線　②問6　③終了"), 1);
}

TEST(PeltrixMenu, BlankItemAndUnusableNumbersDrawTheMenuAgainAndFiveEnds) {
    HeadlessRun run = run_program("peltrix", "4{enter}0{enter}6{enter}{enter}10/2{enter}");
    EXPECT_EQ(count_text(run.events, "plain", "番号を入力して下さい。") >= 5, true);
    int headings = 0;
    for (const TraceEvent& e : run.of_kind("print")) headings += e.last() == "＜Peltrix　メニュー＞";
    EXPECT_EQ(headings, 5);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.events.back().kind, "exit");
}

TEST(PeltrixMenu, BarShowsItselfAgainOutOfRangeAndItsLastChoiceGoesToTheMenu) {
    HeadlessRun run = run_program("peltrix", "1{enter}11{enter}0{enter}10{enter}");
    EXPECT_EQ(count_text(run.events, "plain", ratio_bar), 3);
    int headings = 0;
    for (const TraceEvent& e : run.of_kind("print")) headings += e.last() == "＜Peltrix　メニュー＞";
    EXPECT_EQ(headings, 2);
}

// ------------------------------------------------------------ every page

struct PageCase {
    const char* name;
    int choice;
    int pauses;
    const char* heading;
    double heading_x, heading_y, heading_colour;
    const char* last_text;
    double last_x, last_y, last_colour;
};

const PageCase pages[] = {
    {"Proof1", 2, 12, "PQ∥BC　ならば AP:AB=AQ:AC=PQ:BC", 40, 30, 3, "教科書P133 問1 をやろう。", 40, 600, 7},
    {"Q1", 3, 8, "問1 解答", 80, 30, 3, "答 7.5cm", 80, 490, 5},
    // The braces of the last step draw each part before its side (so that
    // the side's high brace breaks around the part's "○"): BC's "△" comes last.
    {"Explain", 4, 19, "<自分のことばで説明しよう>", 72, 30, 7, "△", 0, 0, 7},
    {"Proof2", 6, 21, "PQ∥BC　ならば AP:PB=AQ:QC", 40, 30, 3, "教科書P135 問2 をやろう。", 460, 600, 7},
    {"Q2", 7, 7, "教科書P135 問2 解答", 91, 30, 3, "y=10.5", 0, 300, 5},
    {"Theorem", 8, 19, "<平行線と線分の比>", 40, 30, 3, "教科書P135 問3 をやろう。", 40, 600, 7},
    {"Q3", 9, 21, "教科書P135 問3 解答", 91, 30, 3, "y=ﾀ7/3ﾀ", 291, 320, 5},
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class LessonOnePage : public testing::TestWithParam<PageCase> {};

TEST_P(LessonOnePage, RunsItsStepsAndReturnsToItsBar) {
    const PageCase& c = GetParam();
    HeadlessRun run =
        run_program("peltrix", "1{enter}" + std::to_string(c.choice) + "{enter}" + any_keys);
    EXPECT_EQ(run.status, 0);
    std::vector<TraceEvent> page = page_events(run, ratio_bar);
    ASSERT_FALSE(page.empty());
    EXPECT_TRUE(lesson::testing::is_page_erase(page.front()));
    EXPECT_EQ(count_text(page, "plain", step_pause), c.pauses);

    expect_print(find_print(page, c.heading), c.heading_x, c.heading_y, c.heading_colour);
    std::vector<TraceEvent> prints = only(page, "print");
    ASSERT_FALSE(prints.empty());
    EXPECT_EQ(prints.back().last(), c.last_text);
    if (c.last_x > 0) {
        EXPECT_NEAR(prints.back().num(0), c.last_x, 0.5);
    }
    if (c.last_y > 0) {
        EXPECT_NEAR(prints.back().num(1), c.last_y, 0.5);
    }
    EXPECT_EQ(prints.back().num(2), c.last_colour);

    // The bar comes back at once, over the page's last screen.
    EXPECT_EQ(count_text(run.events, "plain", ratio_bar), 2);
    bool erased_after_page = false;
    for (auto it = run.events.rbegin(); it != run.events.rend(); ++it) {
        if (it->kind == "plain" && it->last() == ratio_bar) break;
        erased_after_page |= lesson::testing::is_page_erase(*it);
    }
    EXPECT_FALSE(erased_after_page);
}

INSTANTIATE_TEST_SUITE_P(Peltrix, LessonOnePage, testing::ValuesIn(pages),
                         [](const testing::TestParamInfo<PageCase>& info) {
                             return std::string(info.param.name);
                         });

// ------------------------------------------------------------ random drills

TEST(PeltrixDrills, IntroFirstExampleIsVariantOneAndEndsWithWhy) {
    HeadlessRun run = run_program("peltrix", "1{enter}1{enter}x1{enter}xx", {"--random", "0"});
    for (const char* label : {"6cm", "12cm", "14cm", "xcm"})
        EXPECT_NE(find_print(run.events, label), nullptr) << label;
    EXPECT_EQ(find_print(run.events, "7cm"), nullptr);
    expect_print(find_print(run.events, "答 x=7"), 40, 130, 5);
    expect_print(find_print(run.events, "問　PQ∥BCのとき、xの値を求めなさい。"), 40, 30, 0);
    expect_print(find_print(run.events, "なぜ？"), 800, 100, 7);
    expect_print(find_print(run.events, "比が等しいから"), 800, 160, 0);
    expect_print(find_print(run.events, "証明しよう！"), 840, 220, 5);
    EXPECT_EQ(count_text(run.events, "plain", ratio_bar), 2);
}

TEST(PeltrixDrills, IntroCyclesThroughTwelveVariantsAndStartsAgain) {
    std::string keys = "1{enter}1{enter}";
    for (int k = 0; k < 12; ++k) keys += "x2{enter}";
    keys += "x1{enter}xx";
    HeadlessRun run = run_program("peltrix", keys, {"--random", "0,0,0,0,0,0,0,0,0,0,0,0,0"});
    const std::vector<std::string> expected = {"答 x=7",  "答 x=14", "答 x=5",  "答 x=10", "答 x=6",
                                               "答 x=12", "答 x=5",  "答 x=10", "答 x=6",  "答 x=12",
                                               "答 x=7",  "答 x=14", "答 x=7"};
    EXPECT_EQ(answers(run), expected);
    // Every example keeps the answer on the same line under the heading.
    for (const TraceEvent& e : run.of_kind("print"))
        if (e.last().rfind("答 x=", 0) == 0) {
            EXPECT_NEAR(e.num(1), 130, 0.01);
        }
}

TEST(PeltrixDrills, SecondDrillWithRatioTwoToOneAsksForQC) {
    HeadlessRun run =
        run_program("peltrix", "1{enter}5{enter}x2{enter}x2/2{enter}xx", {"--random", "0.5,0.5"});
    std::vector<TraceEvent> second = run.after_last("print", "答 x=8");
    for (const char* label : {"12cm", "6cm", "8cm", "xcm"})
        EXPECT_NE(find_print(second, label), nullptr) << label;
    expect_print(find_print(second, "答 x=4"), 40, 130, 5);
    // A typed 2/2 is 1: the loop ends.
    expect_print(find_print(run.events, "なぜ？"), 800, 100, 3);
    EXPECT_EQ(answers(run), (std::vector<std::string>{"答 x=8", "答 x=4"}));
}

TEST(PeltrixDrills, ReenteringADrillStartsAgainAtVariantOne) {
    HeadlessRun run = run_program(
        "peltrix", "1{enter}5{enter}x2{enter}x1{enter}xx5{enter}x1{enter}xx", {"--random", "0,0,0"});
    EXPECT_EQ(answers(run), (std::vector<std::string>{"答 x=7", "答 x=7", "答 x=7"}));
}

// ------------------------------------------------------------ figures

TEST(PeltrixFigures, BaseFigureAndPointsOfTheSecondProofAndTheTheorem) {
    HeadlessRun proof = run_program("peltrix", "1{enter}6{enter}" + any_keys);
    std::vector<TraceEvent> page = page_events(proof, ratio_bar);
    // A, B, C of the base figure in the frame with origin (840, 598).
    const TraceEvent* ab = nullptr;
    const std::vector<TraceEvent> lines = only(page, "line");
    for (const TraceEvent& e : lines)
        if (std::fabs(e.num(0) - 963.2) < 0.1 && std::fabs(e.num(1) - 212.8) < 0.1) {
            ab = &e;
            break;
        }
    ASSERT_NE(ab, nullptr);
    EXPECT_NEAR(ab->num(2), 896, 0.1);
    EXPECT_NEAR(ab->num(3), 542, 0.1);
    expect_print(find_print(page, "F"), 974.3, 544, 0);
    expect_print(find_print(page, "PF=QC"), 1040, 150, 0);

    HeadlessRun theorem = run_program("peltrix", "1{enter}8{enter}" + any_keys);
    // F beyond C on BC, labelled in colour 3 under it.
    const std::vector<TraceEvent> theorem_page = page_events(theorem, ratio_bar);
    expect_print(find_print(theorem_page, "F"), 1057, 536, 3);
}

TEST(PeltrixFigures, ThirdAnswerPartThreePutsPAndQBeyondA) {
    HeadlessRun run = run_program("peltrix", "1{enter}9{enter}" + any_keys);
    std::vector<TraceEvent> part3 = run.after_last("print", "(3)");
    // P = (4A - B)/3 and Q = (4A - C)/3 in px: labels 50 px above them.
    expect_print(find_print(part3, "P"), 971.1 + 10, 347.1 - 50, 0);
    expect_print(find_print(part3, "Q"), 811.1 - 40, 347.1 - 50, 0);
    expect_print(find_print(part3, "x=12 "), 121, 190, 5);
}

TEST(PeltrixFigures, ExplanationFiguresStandWhereTheyDidOnEveryVisit) {
    const std::string steps(19, 'x');
    HeadlessRun run =
        run_program("peltrix", "1{enter}4{enter}" + steps + "4{enter}" + steps + "9{enter}" +
                                   any_keys + "4{enter}" + steps);
    std::vector<std::vector<std::string>> visits(1);
    for (const TraceEvent& e : run.events) {
        if (e.kind == "plain" && e.last() == ratio_bar) visits.emplace_back();
        if (e.kind == "print" && e.last().size() == 1)
            visits.back().push_back(e.last() + "@" + e.str(0) + "," + e.str(1));
    }
    // Visits 1, 2 and 4 of the explanation (visit 3 is the third answer).
    ASSERT_GE(visits.size(), 5u);
    EXPECT_EQ(visits[1], visits[2]);
    EXPECT_EQ(visits[1], visits[4]);
    // P and Q beyond A: their letters reach above the 35-px frame's top edge.
    std::vector<TraceEvent> page = page_events(run, ratio_bar);
    const std::vector<TraceEvent> after_common = run.after_last("print", "∠Aは共通");
    expect_print(find_print(after_common, "P"), 1061.1, 44.3, 0);
    expect_print(find_print(page, "A"), 945.3, 99.3, 0);
}

// Each case of the explanation gives the reason that fits its figure: with P
// and Q on the sides ∠APQ and ∠ABC are corresponding angles, with P and Q
// beyond A alternate angles.
TEST(PeltrixFigures, ExplanationNamesTheAnglesOfEachCaseRightly) {
    HeadlessRun run = run_program("peltrix", "1{enter}4{enter}" + std::string(19, 'x'));
    const std::vector<TraceEvent> page = page_events(run, ratio_bar);
    const std::vector<TraceEvent> prints = only(page, "print");
    struct Case {
        const char* name;
        const char* reason;
        double y;
    };
    const Case cases[] = {
        {"P and Q on the sides", "同位角は等しいので", 150},
        {"P and Q beyond A", "錯角は等しいので", 410},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TraceEvent* because = nullptr;
        for (const TraceEvent& e : prints)
            if (e.last() == "PQ∥BC だから " && e.num(1) == c.y) because = &e;
        ASSERT_NE(because, nullptr);
        const TraceEvent* reason = nullptr;
        for (const TraceEvent& e : prints)
            if (e.num(1) == c.y && e.num(0) > because->num(0) && e.last().find("角は等しいので") != std::string::npos)
                reason = &e;
        ASSERT_NE(reason, nullptr);
        EXPECT_EQ(reason->last(), c.reason);
        EXPECT_EQ(reason->num(2), 0);
    }
    EXPECT_EQ(count_text(page, "print", "錯角は等しいので"), 1);
}

TEST(PeltrixFigures, ExplanationErasesEveryLetterOfAFigureBeforeTheNext) {
    // Each figure on the right is erased before the next one is drawn; no
    // letter of it may stand out of the erased box, as the top of the A of
    // the figure on the sides would over the figure beyond A.
    HeadlessRun run = run_program("peltrix", "1{enter}4{enter}" + std::string(19, 'x'));
    std::vector<TraceEvent> page = page_events(run, ratio_bar);
    std::vector<TraceEvent> letters;
    int erases = 0;
    for (const TraceEvent& e : page) {
        if (e.kind == "print" && e.last().size() == 1 && e.num(0) >= 800) letters.push_back(e);
        if (e.kind != "fill" || e.num(0) != 840 || e.num(5) != 15) continue;
        ++erases;
        for (const TraceEvent& letter : letters) {
            SCOPED_TRACE(letter.last() + " at " + letter.str(0) + "," + letter.str(1));
            // the ink of these capitals lies within 24 px right of the pen
            // and 48 px below the top of the line
            EXPECT_LE(e.num(0), letter.num(0));
            EXPECT_LE(e.num(1), letter.num(1));
            EXPECT_GE(e.num(2), letter.num(0) + 24);
            EXPECT_GE(e.num(3), letter.num(1) + 48);
        }
        letters.clear();
    }
    EXPECT_EQ(erases, 4);  // steps 2, 3, 4 and 11
}

}  // namespace

// Parallel marks on parallel segments point the same way: every chevron on a
// level side (PQ and BC) points from left to right, also where P and Q lie
// beyond A and P stands right of Q (the explanation's second case, the
// theorem page).
TEST(PeltrixFigures, ChevronsOnPQPointAsThoseOnBC) {
    struct Case {
        int choice;
        int level_chevrons;
    };
    for (const Case& c : {Case{4, 5}, Case{8, 2}}) {
        SCOPED_TRACE("choice " + std::to_string(c.choice));
        HeadlessRun run = run_program("peltrix", "1{enter}" + std::to_string(c.choice) + "{enter}" + any_keys);
        const std::vector<TraceEvent> lines = only(run.events, "line");
        int level = 0;
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            const TraceEvent &a = lines[i], &b = lines[i + 1];
            // two wings of one colour that meet at one tip, level with the
            // middle of their open ends
            if (a.num(4) != b.num(4) || a.num(2) != b.num(2) || a.num(3) != b.num(3)) continue;
            if (a.num(0) != b.num(0) || a.num(1) == b.num(1)) continue;
            if (std::fabs((a.num(1) + b.num(1)) / 2 - a.num(3)) > 0.01) continue;
            ++level;
            EXPECT_GT(a.num(2) - a.num(0), 0) << "chevron tip at " << a.num(2) << "," << a.num(3);
            ++i;
        }
        EXPECT_GE(level, c.level_chevrons);
    }
}

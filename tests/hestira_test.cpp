// Hestira, the similar figures unit, driven the way a learner drives it:
// menu items, the aim banners, the three bars and every page, with scripted
// keys and fixed random values, checked on the trace of what was drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "headless_run.h"
#include "trace_expectations.h"

using lesson::testing::expect_text;
using lesson::testing::PrintedText;
using lesson::testing::has_fact;
using lesson::testing::HeadlessRun;
using lesson::testing::matches_fact;
using lesson::testing::run_program;
using lesson::testing::TraceEvent;

namespace {

const std::string figures_bar = " ①P121　②拡大と縮小　③定義　④対称　⑤性質　⑥問2　⑦終了";
const std::string ratio_bar = " ①相似比　②問3,4　③復習　④例　⑤例題１　⑥問５　⑦終了";
const std::string practice_bar = "①解答　②終了";
const std::string step_pause = "何かキーを押して下さい。";

const std::string& bar_of(int item) {
    return item == 1 ? figures_bar : item == 2 ? ratio_bar : practice_bar;
}

// Enough keys to go through any page: "x" advances a step and is ignored by
// the number field, so the run ends at the bar after the page.
const std::string any_keys(40, 'x');

// The events of one page: from the Enter that chose it at its bar up to the
// bar printed again under the finished page.
struct PageEvents {
    std::vector<TraceEvent> events;
    bool bar_after = false;

    std::vector<TraceEvent> prints() const {
        std::vector<TraceEvent> found;
        for (const TraceEvent& e : events)
            if (e.kind == "print") found.push_back(e);
        return found;
    }
    int pauses() const {
        int n = 0;
        for (const TraceEvent& e : events) n += e.kind == "plain" && e.last() == step_pause;
        return n;
    }
};

PageEvents page_events(const HeadlessRun& run, int enters_before, const std::string& bar) {
    PageEvents page;
    std::size_t i = 0;
    for (int seen = 0; i < run.events.size() && seen < enters_before; ++i)
        seen += run.events[i].kind == "key" && run.events[i].fields.at(0) == "13";
    for (; i < run.events.size(); ++i) {
        const TraceEvent& e = run.events[i];
        if (e.kind == "plain" && e.last() == bar) {
            page.bar_after = true;
            break;
        }
        page.events.push_back(e);
    }
    return page;
}

// ------------------------------------------------------------------ pages

struct PageCase {
    const char* name;
    int item;        // main-menu item
    int choice;      // choice at its bar
    std::string keys;    // keys on the page (default: any key until the bar)
    std::string random;  // values of the random generator
    int pauses;
    PrintedText first, last;
    std::vector<std::string> facts;  // events the page must draw
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

const double any = NAN;

const std::vector<PageCase> pages = {
    {"SameShapeOnGrids", 1, 1, "", "", 6,
     {"教科書P121 ", 40, 30, 0},
     {"角の大きさは等しい。", 441, 130, 3},
     {// the three grids: left edges thick in colour 14, right edges thin in 0; ア's
      // cell is 30 px, イ's half and ウ's twice, so that ウ ends above the bar
      "line|72|200|72|410|14|3", "line|402|200|402|410|0|1",
      "line|72|420|72|525|14|3", "line|237|420|237|525|0|1",
      "line|412|200|412|620|14|3", "line|1072|200|1072|620|0|1",
      // the first edges from point 1 on each paper, the roof reaching ア's top
      "poly|3|0|-1|5|162|230|162|410|312|410|312|230",
      "poly|3|0|-1|5|117|435|117|525|192|525|192|435",
      "poly|3|0|-1|5|592|260|592|620|892|620|892|260",
      "poly|3|0|-1|5|222|200|192|230|282|230|252|200|222|200",
      // ア and イ left of their papers, clear of the figure; ウ in its corner
      "print|34|200|7|ア", "print|34|420|7|イ", "print|412|200|7|ウ"}},
    {"EnlargeReduceTerms", 1, 2, "", "", 9,
     {"ア", 42, 400, 7},
     {"ﾀ1/2ﾀの縮図", any, 460, 5},
     {// box 1 three px above its line, the text after it at 178
      "fill|40|137|168|187|3|13", "print|178|140|0|するといい、一定の割合で大きくすることを",
      "print|87|140|5|①", "print|70|140|5|縮小", "print|40|400|0|ウの図形は、アの図形の",
      // the closing lines erase both grids and all below them
      "fill|0|400|1760|2200|15|15", "line|513|400|513|522.5|14|3"}},
    {"SimilarityDefinition", 1, 3, "", "", 20,
     {"2つの図形があって、一方の図形を", 40, 30, 0},
     {" と表す。", any, 620, 0},
     {"line|690|230|630|350|7|5", "line|630|350|720|350|7|5", "line|1140|290|1020|530|7|5",
      "line|1020|530|1200|530|7|5", "circle|870|290|7|3|1|0|0|1",
      "circle|750|530|7|3|1|0|0|1", "circle|930|530|7|3|1|0|0|1",
      "line|870|290|750|530|5|5", "print|40|140|7|Q1", "print|40|570|3|記号("}},
    {"SimilarQuadrilaterals", 1, 4, "", "", 19,
     {"Q1", 42, 30, 7},
     {"∠G=∠C,∠H=∠D", 738, 550, 0},
     {"line|126|150|66|270|7|5", "line|156|270|156|210|7|5", "line|156|210|126|150|7|5",
      "line|306|210|186|450|7|5", "line|366|450|366|330|7|5", "line|546|210|486|330|7|5",
      "line|486|330|486|450|7|5", "line|486|450|666|450|7|5", "circle|366|330|7|3|1|0|0|1",
      "print|738|80|0|四角形ABCDを2倍に拡大した", "print|702|230|0| だから"}},
    {"SimilarFigureProperties", 1, 5, "", "", 11,
     {"A", any, any, 0},
     {"教科書P124 問2 をやろう。", 50, 600, 0},
     {"line|156|180|66|270|3|5", "line|516|90|336|270|3|5", "line|156|180|156|270|7|5",
      "line|516|90|516|270|7|5", "fill|30|330|750|538|0|13", "print|696|30|3|対応する線分の長さを比で表すと、",
      "print|696|270|0|高さの比⇒", "print|50|402|5|① 対応する部分の長さの比はすべて等しい。"}},
    {"SimilarFiguresQ2Answer", 1, 6, "", "", 2,
     {"<問2 解答>", 40, 30, 3},
     {"(対応する頂点を順に並べる。）", any, 500, 0},
     {"line|126|210|66|360|0|5", "line|426|135|336|360|0|5", "line|816|135|681|360|0|5",
      "line|681|360|906|360|0|5", "print|125|285|3|ア", "print|432.5|247.5|3|イ",
      "print|777.5|247.5|3|ウ", "print|40|440|5|△ABC∽△DEF ", "print|40|500|5|△ABC∽△GIH"}},
    {"SimilarityRatioIntro", 2, 1, "", "", 11,
     // the first labels take the echo colour the bar's number field left
     {"6cm", any, any, 5},
     {"教科書P124 問3　をやろう。", 44, 510, 0},
     {"line|920|150|770|250|7|5", "line|995|350|770|500|7|5", "line|1070|500|995|350|7|5",
      "fill|30|290|444|498|0|13", "print|50|310|5|<相似比>", "print|40|90|0|AB:DE=",
      "print|40|30|0|△ABC∽△DEF　のとき、対応する辺の長さの比は？",
      "print|||5|8cm", "print|||5|4cm", "print|||0|9cm", "print|||0|12cm"}},
    {"SimilarityRatioQ3Q4", 2, 2, "", "", 17,
     {"教科書P124 問3　解答", 40, 30, 3},
     {"△ABC≡△PQR", 40, 620, 3},
     {"print|||3|8cm", "print|||0|10cm", "print|||7|9cm", "line|~997.5|100|755|240|7|5",
      "line|~1027.8|362.5|755|520|7|5", "line|755|520|1105|520|5|5", "line|755|240|1007|240|3|5",
      "fill|720|30|1140|590|15|15", "line|~1027.8|82.5|755|240|7|5", "print|180|140|5|4:5"}},
    {"ProportionReview", 2, 3, "xx1{enter}", "0.5,0.5,0.25", 2,
     {"復　次の比例式で、xの値を求めなさい。", 44, 20, 0},
     {"a:b=c:d ならば ad=bc", 132, 430, 5},
     {"print|88|100|0|x:8=3:4", "print|88|180|0|4x=24", "print|88|260|5|x=6",
      "fill|0|90|1760|1890|15|15", "print|220|360|3|＜比例式の性質＞"}},
    {"SideLengthExample", 2, 4, "xxxx1{enter}", "0.15,0.25,0.25", 4,
     {"例　△ABC∽△DEF　のとき、", 40, 30, 0},
     {" (cm)", any, 370, 0},
     {"print|112|210|0|7:8=5:x", "print|112|290|0|7x=8*5", "print|112|370|0|x=ﾀ8*5/7ﾀ",
      "print|||5|=ﾀ40/7ﾀ", "print|||0|7cm", "print|||0|5cm", "print|||0|8cm", "print|||3|xcm",
      "fill|0|0|2400|1800|15|15"}},
    {"SimilarQuadsExample1", 2, 5, "", "", 7,
     // the arcs come first, their lengths in colour 3, then the names
     {"4cm", any, any, 3},
     {"教科書P125 問5　をしなさい。", 44, 570, 7},
     {"line|954|77|882|239|0|5", "line|882|239|1134|239|0|5", "line|1134|239|1098|113|0|5",
      "line|855|320|747|563|0|5", "line|1125|563|1071|374|0|5", "print|||3|xcm",
      "print|88|370|3|x=7.5", "print|88|430|5|答　7.5cm"}},
    {"SimilarQuadsQ5Answer", 2, 6, "", "", 5,
     // the arcs come first, their lengths in colour 3, then the names
     {"4cm", any, any, 3},
     {"答　120%", 88, 490, 5},
     {"print|||3|4.5cm", "circle|1098|113|42|3", "print|||3|120%", "print|88|430|0|∠H=∠D=",
      "print|88|320|5|答　3cm"}},
    {"PracticeAnswer", 3, 1, "", "", 8,
     {"A", any, any, 0},
     {"4.8 (cm) ", any, 480, 5},
     {"line|~923.6|~89.3|875|365|0|5", "line|~1092.6|~134.5|~923.6|~89.3|0|5",
      "line|~939.2|~600.4|~1040.6|~573.3|0|5", "print|~1060.6|~548.3|0|H",
      "circle|1067.5|435|50|0|1|", "print|||3|80%", "print|||3|75%", "line|~923.6|~89.3|875|365|3|5",
      "line|875|365|1137.5|365|5|5", "print|40|230|0|(3)∠G=∠C=", "print|121|330|0|EF:AB=EH:AD だから"}},
};

class HestiraPage : public ::testing::TestWithParam<PageCase> {};

HeadlessRun run_page(const PageCase& c) {
    std::string keys = std::to_string(c.item) + "{enter}" + std::to_string(c.choice) + "{enter}" +
                       (c.keys.empty() ? any_keys : c.keys);
    std::vector<std::string> extra;
    if (!c.random.empty()) extra = {"--random", c.random};
    return run_program("hestira", keys, extra);
}

TEST_P(HestiraPage, StepsFirstAndLastTextsAndFigure) {
    const PageCase& c = GetParam();
    HeadlessRun run = run_page(c);
    ASSERT_EQ(run.status, 0);
    PageEvents page = page_events(run, 2, bar_of(c.item));
    EXPECT_TRUE(page.bar_after) << "the page returns to its bar";
    EXPECT_EQ(page.pauses(), c.pauses);
    std::vector<TraceEvent> prints = page.prints();
    ASSERT_FALSE(prints.empty());
    {
        SCOPED_TRACE("first text");
        expect_text(prints.front(), c.first, 0.05);
    }
    {
        SCOPED_TRACE("last text");
        expect_text(prints.back(), c.last, 0.05);
    }
    for (const std::string& fact : c.facts) EXPECT_TRUE(has_fact(page.events, fact)) << fact;
}

// Each visit places its points in grid units again and maps each once, so a
// second visit draws exactly what the first drew (a random example, given the
// same random values again, too).
TEST_P(HestiraPage, AVisitAgainDrawsTheSameFigure) {
    const PageCase& c = GetParam();
    std::string once = std::to_string(c.choice) + "{enter}" +
                       (c.keys.empty() ? std::string(c.pauses, 'x') : c.keys);
    std::vector<std::string> extra;
    if (!c.random.empty()) extra = {"--random", c.random + "," + c.random};
    HeadlessRun run =
        run_program("hestira", std::to_string(c.item) + "{enter}" + once + once, extra);
    PageEvents first = page_events(run, 2, bar_of(c.item));
    int enters_per_visit = 0;
    for (std::size_t at = once.find("{enter}"); at != std::string::npos; at = once.find("{enter}", at + 1))
        ++enters_per_visit;
    PageEvents second = page_events(run, 2 + enters_per_visit, bar_of(c.item));
    auto figure = [](const PageEvents& page) {
        std::vector<std::string> drawn;
        for (const TraceEvent& e : page.events)
            if (e.kind == "line" || e.kind == "poly" || e.kind == "circle" || e.kind == "print") {
                std::string line = e.kind;
                for (const std::string& f : e.fields) line += "|" + f;
                drawn.push_back(line);
            }
        return drawn;
    };
    ASSERT_TRUE(second.bar_after);
    std::vector<std::string> a = figure(first), b = figure(second);
    // The number field's blinking cursor is no part of the figure.
    auto cursor = [](const std::string& s) { return s.find("|656|4|") != std::string::npos; };
    std::erase_if(a, cursor);
    std::erase_if(b, cursor);
    EXPECT_EQ(a, b);
}

INSTANTIATE_TEST_SUITE_P(Pages, HestiraPage, ::testing::ValuesIn(pages),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ menu, banners and bars

struct SectionCase {
    const char* name;
    int item;
    const char* aim;  // nullptr: no banner
};

const std::vector<SectionCase> sections = {
    {"Figures", 1, "大きさは違っても、形は同じ図形の性質を調べよう。"},
    {"RatioAndLength", 2, "相似な図形の相似比と辺の長さを求めよう。"},
    {"Practice", 3, nullptr},
};

// Cases print as their name, not as bytes, in the test output.
void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.name; }

class HestiraSection : public ::testing::TestWithParam<SectionCase> {};

TEST_P(HestiraSection, BannerAndBarThenLastChoiceReturnsToTheMenu) {
    const SectionCase& c = GetParam();
    const std::string last_choice = c.item == 3 ? "2" : "7";
    HeadlessRun run = run_program(
        "hestira", std::to_string(c.item) + "{enter}" + last_choice + "{enter}5{enter}");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.events.back().kind, "exit");
    const TraceEvent* banner = run.find_text("print", "<めあて>");
    if (c.aim) {
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->num(0), 44);
        EXPECT_EQ(banner->num(1), 240);
        EXPECT_EQ(banner->num(2), 3);
        const TraceEvent* aim = run.find_text("print", c.aim);
        ASSERT_NE(aim, nullptr);
        EXPECT_EQ(aim->num(0), 76);
        EXPECT_EQ(aim->num(1), 305);
        EXPECT_EQ(aim->num(2), 0);
    } else {
        EXPECT_EQ(banner, nullptr);
    }
    const TraceEvent* bar = run.find_text("plain", bar_of(c.item));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->num(0), 16);
    EXPECT_EQ(bar->num(1), 666);
    // the menu is drawn twice: at the start and after the last choice
    int headings = 0;
    for (const TraceEvent& e : run.of_kind("print")) headings += e.last() == "＜Hestira　メニュー＞";
    EXPECT_EQ(headings, 2);
}

INSTANTIATE_TEST_SUITE_P(Sections, HestiraSection, ::testing::ValuesIn(sections),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HestiraMenu, ItemFourDrawsTheMenuAgainWithoutBanner) {
    HeadlessRun run = run_program("hestira", "4{enter}5{enter}");
    EXPECT_EQ(run.status, 0);
    int headings = 0;
    for (const TraceEvent& e : run.of_kind("print")) headings += e.last() == "＜Hestira　メニュー＞";
    EXPECT_EQ(headings, 2);
    EXPECT_EQ(run.find_text("print", "<めあて>"), nullptr);
}

// What a typed choice at the first bar does: shows the bar again (over the
// untouched banner) or runs the page of its rounded value.
struct ChoiceCase {
    const char* name;
    const char* typed;
    bool runs_page_3;
};

const std::vector<ChoiceCase> choices = {
    {"Zero", "0", false},
    {"AboveTheBar", "8", false},
    {"Negative", "-1", false},
    {"Empty", "", false},
    {"ZeroOverZero", "0/0", false},
    {"DivisionByZero", "1/0", false},
    {"LonePoint", ".", false},
    {"FractionRoundsToThree", "8/3", true},
};

// Cases print as their name, not as bytes, in the test output.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class HestiraBarChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(HestiraBarChoice, OutOfRangeShowsTheBarAgainAndFractionsRound) {
    const ChoiceCase& c = GetParam();
    HeadlessRun run = run_program("hestira", std::string("1{enter}") + c.typed + "{enter}" + any_keys);
    EXPECT_EQ(run.status, 0);
    PageEvents after = page_events(run, 2, figures_bar);
    const bool page_3 = has_fact(after.events, "print|40|30|0|2つの図形があって、一方の図形を");
    EXPECT_EQ(page_3, c.runs_page_3);
    if (!c.runs_page_3) {
        EXPECT_TRUE(after.bar_after);
        // nothing erased the page: the banner stays above the bar
        EXPECT_FALSE(has_fact(after.events, "fill|0|0|1760|1800"));
        EXPECT_EQ(after.prints().size(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, HestiraBarChoice, ::testing::ValuesIn(choices),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ random worked examples

// The road of one request: menu 2, page 3, new proportions until 1 is typed,
// the property of proportions, back to the bar, to the menu, and the end.
TEST(HestiraWorkedExamples, ProportionLoopRunsUntilOneThenClosesAndReturns) {
    HeadlessRun run = run_program(
        "hestira", "2{enter}3{enter}xx2{enter}xx0{enter}xx{enter}xx1{enter}7{enter}5{enter}",
        {"--random", "0.5,0.5,0.25"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.events.back().kind, "exit");
    int examples = 0;
    for (const TraceEvent& e : run.events) examples += matches_fact(e, "fill|0|90|1760|1890|15|15");
    EXPECT_EQ(examples, 4);  // 2, 0 and an empty entry each draw a new one
    EXPECT_EQ(run.pauses(), 8);
    std::vector<TraceEvent> after_loop = run.after_last("plain", "次のステップは１を入力。");
    EXPECT_TRUE(has_fact(after_loop, "print|220|360|3|＜比例式の性質＞"));
}

// Draws computed so that r just below 1 cannot reach past the last value of
// a draw: the drill's second draw then takes the last number of the list, and
// the example's lengths are the largest the draws allow.
TEST(HestiraWorkedExamples, DrawsAtTheTopOfTheRandomRangeStayInRange) {
    const std::string top = "0.99999994,0.99999994,0.99999994";
    HeadlessRun drill = run_program("hestira", "2{enter}3{enter}xx1{enter}", {"--random", top});
    EXPECT_TRUE(drill.find_text("print", "x:15=4:5"));
    EXPECT_TRUE(drill.find_text("print", "x=12"));
    HeadlessRun example = run_program("hestira", "2{enter}4{enter}xxxx1{enter}", {"--random", top});
    EXPECT_TRUE(example.find_text("print", "19:21=16:x"));
    EXPECT_TRUE(example.find_text("print", "=ﾀ336/19ﾀ"));
}

struct ExampleCase {
    const char* name;
    const char* random;
    const char* proportion;
    const char* answer;
    const char* apex_fact;  // the first edge of ABC, from A to B
};

const std::vector<ExampleCase> examples = {
    {"WholeAnswer", "0.1,0.75,0.75", "6:8=3:x", "=4", nullptr},
    {"ReducedFraction", "0.34,0.75,0.25", "10:12=8:x", "=ﾀ48/5ﾀ", nullptr},
    {"FlattestApex", "0,0,0.75", "5:6=2:x", "=ﾀ12/5ﾀ", "line|~955|~154|770|230|3|5"},
    {"SteepestApex", "0.27,0.75,0.25", "9:11=7:x", "=ﾀ77/9ﾀ", "line|~899|~77|770|230|3|5"},
    // r a hair below 4/15: 15r + 5 rounds to 9 in single precision, as every
    // draw of the lessons is formed, where a wider product would give 8.
    {"BorderDrawInSinglePrecision", "0.26666666,0.75,0.25", "9:11=7:x", "=ﾀ77/9ﾀ", nullptr},
};

// Cases print as their name, not as bytes, in the test output.
void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.name; }

class HestiraSideLength : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(HestiraSideLength, ProportionAnswerAndApex) {
    const ExampleCase& c = GetParam();
    HeadlessRun run = run_program("hestira", "2{enter}4{enter}xxxx1{enter}", {"--random", c.random});
    EXPECT_TRUE(run.find_text("print", c.proportion));
    EXPECT_TRUE(run.find_text("print", c.answer));
    if (c.apex_fact) {
        EXPECT_TRUE(has_fact(run.events, c.apex_fact));
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, HestiraSideLength, ::testing::ValuesIn(examples),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

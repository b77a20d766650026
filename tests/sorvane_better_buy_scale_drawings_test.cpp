// Sorvane, the using-similarity unit, driven as a learner drives it: the main
// menu's items, the aim banners and section bars, and the pages of section 1
// (the cans: which buy is better), section 2 (scale drawings) and the first
// four problems of section 3's review, which share their page table (the
// rest of the reviews: sorvane_check_mastery_test.cpp), checked on the trace
// of what was drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "headless_run.h"

using lesson::testing::count_facts;
using lesson::testing::count_text;
using lesson::testing::HeadlessRun;
using lesson::testing::matches_fact;
using lesson::testing::only;
using lesson::testing::page_events;
using lesson::testing::run_program;
using lesson::testing::TraceEvent;

namespace {

const std::string better_buy_bar = " ①P154　②話しあおう　③終了";
const std::string apply_bar = " ①縮図から　②例１　③問3　④問4　⑤終了";
const std::string check_bar = "P156(学びをたしかめよう)　①～⑥,⑦7,8解答　　⑧終了";
const std::string mastery_bar = "P158(学びを身につけよう)　①～⑧解答　　⑨終了";
const std::string step_pause = "何かキーを押して下さい。";
const std::string menu_heading = "＜Sorvane　メニュー＞";

// "x" advances a step and is ignored by the number field, so a run ends at
// the bar under the finished page.
const std::string any_keys(40, 'x');

int pauses_in(const std::vector<TraceEvent>& events) {
    return count_text(events, "plain", step_pause);
}

struct PageCase {
    const char* name;
    int item, choice;
    const std::string* bar;
    int pauses;
    int opening_pauses;      // key steps before the first text line
    const char* first_line;  // "print|x|y|colour|text" of the page's first text line
    const char* last_line;   // the last text the page prints
    std::vector<const char*> facts;  // further facts that must appear once or more
};

const std::vector<PageCase> pages = {
    {"cans_a_and_b", 1, 1, &better_buy_bar, 8, 0, "print|30|30|7|Q",
     "print|234|580|5|Bを2個買うほうが割安",
     {"fill|640|294|832|390|13|13", "fill|856|246|1144|390|11|11",
      "circle|736|390|96|0|0.25|0|0.5|0", "print|698.5|441|3|8cm", "print|640|488|7|1個100円",
      "print|896|510|7|1個300円", "print|722|150|7|A", "print|986|140|7|B",
      "print|30|380|0|体積の比は", "print||380|0| 2^3:3^3="}},
    {"cans_b_and_c", 1, 2, &better_buy_bar, 7, 0, "print|30|30|7|Q", "print|234|560|5|711円以下",
     {"print|682|441|3|12cm", "print|946|453|3|16cm", "print|896|510|7|1個x円",
      "print|722|150|7|B", "print|66|450|0|x=ﾀ64*300/27ﾀ=ﾀ6400/9ﾀ",
      "print|66|510|3| =711.111…(円)"}},
    {"three_buildings", 2, 1, &apply_bar, 8, 0,
     "print|40|30|0|AビルとCビルの距離は300mで、△ABCはその縮図である。",
     "print|90|560|5|答　240m",
     {"print|724|128|0|Aビル", "print|668|520|0|Bビル", "print|1116|520|0|Cビル",
      "circle|724|178|10|7", "print|117|480|0|=20*12", "print||480|3|=240"}},
    {"pond_distance", 2, 2, &apply_bar, 8, 0, "print|40|30|3|池をはさんだ2地点間の距離ABを求めよう。",
     "print|72|520|0|教科書P155 問3 をやろう。",
     {"circle|915|240|175|11|0.3|0|0|1", "line|670|110|670|240|0|10",
      "print|846|541.94|3|C", "print|72|370|0|がわかればよい。", "print||370|3|CA,CB,∠C"}},
    {"pond_scale_drawing", 2, 3, &apply_bar, 9, 0, "print|40|30|0|C'A'=5cm とした縮図",
     "print|72|580|0|教科書P155 問4 をやろう。",
     {"poly|0|0|-1|5|670|170|860|463.94|1160|170|670|170", "print|656|118|0|A'",
      "print|846|471.94|0|C'", "print|149|430|0|=700*7", "print|122|490|5|答　約49m"}},
    {"school_height", 2, 4, &apply_bar, 12, 0, "print|40|30|3|教科書P155 問4 解答",
     "print|40|510|5|校舎の高さは、14m",
     {"poly|5|0|-1|5|1157.97|464|1157.97|414|1207.97|414",
      "poly|5|0|-1|5|781.98|464|781.98|434|811.98|434", "print|40|350|0|90x=15*84 ",
      "print||430|5|14"}},
    {"similarity_ratio", 3, 1, &check_bar, 8, 1, "print|40|90|0|(1)相似比は、AC:DF だから、",
     "print|94|350|5|EF=15cm",
     {"fill|40|30|400|78|3|13", "fill|410|30|454|78|4|3", "print|94|140|0|2:6=",
      "print|94|250|0|5:x=1:3"}},
    {"similar_aed", 3, 2, &check_bar, 4, 3, "print|40|90|5|△ABC∽△AED",
     "print|40|150|3|2組の角がそれぞれ等しい",
     {"poly|0|1|13|5|894|259.1|779.4|339.4|1005.3|437.2|894|259.1"}},
    {"proof_edc", 3, 3, &check_bar, 8, 0, "print|30|100|0|△ABCと△EDCで、",
     "print|||5|2組の辺の比とその間の角",
     {"print|30|595|0|△ABC∽△EDC", "print|||3|ア", "print|||3|キ", "print|||5|対頂角",
      "print|||5|∠ECD"}},
    {"parallel_ratios", 3, 4, &check_bar, 20, 1, "print|40|100|0|(1)PQ∥BC だから、",
     "print|||5|18",
     {"print|94|450|5|y=7.5", "print|40|100|0|(2)直線p,q,r,sは平行だから、",
      "print|690|98|0|p", "print|690|512|0|s", "print|94|270|5|x=",
      "print|94|460|5|y=", "print|667.5|331.1|0|P"}},
};

// Cases print as their name, not as bytes, in the test output.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class SorvanePage : public ::testing::TestWithParam<PageCase> {};

TEST_P(SorvanePage, DrawsItsStepsAndReturnsToItsBar) {
    const PageCase& c = GetParam();
    const std::string keys = std::to_string(c.item) + "{enter}" + std::to_string(c.choice) +
                             "{enter}" + any_keys;
    HeadlessRun run = run_program("sorvane", keys);
    ASSERT_EQ(run.status, 0);
    std::vector<TraceEvent> page = page_events(run, *c.bar);
    ASSERT_FALSE(page.empty()) << "the page did not end at its bar";
    EXPECT_EQ(pauses_in(page), c.pauses);
    std::vector<TraceEvent> prints = only(page, "print");
    ASSERT_FALSE(prints.empty());
    EXPECT_GE(count_facts(page, c.first_line), 1) << c.first_line;
    // What stands with the figure when the page opens, and what only comes
    // with a key.
    int pauses_before_first_line = -1;
    for (std::size_t i = 0, n = 0; i < page.size(); ++i) {
        n += page[i].kind == "plain" && page[i].last() == step_pause;
        if (matches_fact(page[i], c.first_line)) {
            pauses_before_first_line = static_cast<int>(n);
            break;
        }
    }
    EXPECT_EQ(pauses_before_first_line, c.opening_pauses);
    EXPECT_TRUE(matches_fact(prints.back(), c.last_line))
        << c.last_line << " but last was " << prints.back().last();
    for (const char* fact : c.facts) EXPECT_GE(count_facts(page, fact), 1) << fact;
    // One page clear per screen: only the parallel-lines problem has two.
    EXPECT_EQ(count_facts(page, "fill|0|0|1760|1800|15|15"), c.pauses == 20 ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Pages, SorvanePage, ::testing::ValuesIn(pages),
                         [](const auto& info) { return std::string(info.param.name); });

// Every page shows the same picture on a second visit, whatever ran before.
TEST(SorvaneUnit, APageDrawnTwiceDrawsTheSame) {
    for (int choice = 1; choice <= 4; ++choice) {
        const std::string c = std::to_string(choice);
        const std::string other = std::to_string(choice % 4 + 1);
        HeadlessRun once = run_program("sorvane", "3{enter}" + c + "{enter}" + any_keys);
        HeadlessRun twice = run_program(
            "sorvane", "3{enter}" + other + "{enter}" + any_keys.substr(0, 20) + c + "{enter}" +
                           any_keys.substr(0, 20) + c + "{enter}" + any_keys);
        std::vector<TraceEvent> first = page_events(once, check_bar);
        std::vector<TraceEvent> last;
        // The last visit: from the last page erase to the last bar.
        std::size_t start = 0, end = twice.events.size();
        for (std::size_t i = 0; i < twice.events.size(); ++i) {
            const TraceEvent& e = twice.events[i];
            if (lesson::testing::is_page_erase(e) && (choice != 4 || i > 0)) start = i;
            if (e.kind == "plain" && e.last() == check_bar) end = i;
        }
        if (choice == 4) {
            // The two screens of page 4: start at the first of the last pair.
            int seen = 0;
            for (std::size_t i = twice.events.size(); i-- > 0;)
                if (lesson::testing::is_page_erase(twice.events[i]) && ++seen == 2) {
                    start = i;
                    break;
                }
        }
        last.assign(twice.events.begin() + static_cast<long>(start),
                    twice.events.begin() + static_cast<long>(end));
        std::vector<std::string> a, b;
        for (const TraceEvent& e : first)
            if (e.kind != "key") a.push_back(e.kind + ":" + e.fields.front());
        for (const TraceEvent& e : last)
            if (e.kind != "key") b.push_back(e.kind + ":" + e.fields.front());
        EXPECT_EQ(a, b) << "page " << choice;
    }
}

// The building's border on the school page takes the width in force: 3 when
// the page is the first one after start-up, 5 after another page.
TEST(SorvaneUnit, SchoolBuildingBorderKeepsTheWidthInForce) {
    HeadlessRun first = run_program("sorvane", "2{enter}4{enter}" + any_keys);
    EXPECT_EQ(count_facts(first.events, "fill|1207.97|120.81|1237.97|464|0|11|3"), 1);
    HeadlessRun after = run_program("sorvane", "2{enter}1{enter}" + any_keys.substr(0, 8) +
                                                   "4{enter}" + any_keys);
    EXPECT_EQ(count_facts(after.events, "fill|1207.97|120.81|1237.97|464|0|11|5"), 1);
}

// The main menu's items lead to their sections: banners for the first two,
// the bar alone for the review sections.
TEST(SorvaneMenus, ItemsOpenTheirSections) {
    struct Item {
        int item;
        const std::string* bar;
        const char* aim;
    };
    const std::vector<Item> items = {
        {1, &better_buy_bar, "相似な図形の性質を利用して問題を解決しよう。"},
        {2, &apply_bar, "相似の考え方を使って、高さや距離を求めよう。"},
        {3, &check_bar, nullptr},
        {4, &mastery_bar, nullptr},
    };
    for (const Item& it : items) {
        HeadlessRun run = run_program("sorvane", std::to_string(it.item) + "{enter}");
        EXPECT_EQ(count_facts(run.events, "plain|16|666|0|" + *it.bar), 1) << it.item;
        if (it.aim) {
            EXPECT_EQ(count_facts(run.events, "print|44|240|3|<めあて>"), 1);
            EXPECT_EQ(count_facts(run.events, std::string("print|44|305|0|") + it.aim), 1);
        } else {
            EXPECT_EQ(count_facts(run.events, "print|44|240|3|<めあて>"), 0);
        }
    }
}

// Out-of-range choices show the bar again; the last choice returns to the
// main menu; 5 at the main menu draws the menu again and 6 ends the program.
TEST(SorvaneMenus, BarsAndMenuHandleEveryNumber) {
    HeadlessRun run = run_program("sorvane", "1{enter}0{enter}4{enter}3{enter}");
    EXPECT_EQ(count_facts(run.events, "plain|16|666|0|" + better_buy_bar), 3);
    EXPECT_EQ(count_facts(run.events, "print|264|30|15|" + menu_heading), 2);

    HeadlessRun check = run_program("sorvane", "3{enter}9{enter}3/0{enter}8{enter}");
    EXPECT_EQ(count_facts(check.events, "plain|16|666|0|" + check_bar), 3);
    EXPECT_EQ(count_facts(check.events, "print|264|30|15|" + menu_heading), 2);

    HeadlessRun blank = run_program("sorvane", "5{enter}7{enter}0{enter}6{enter}");
    EXPECT_EQ(blank.status, 0);
    EXPECT_EQ(count_facts(blank.events, "print|264|30|15|" + menu_heading), 4);
    EXPECT_EQ(blank.events.back().kind, "exit");
}

}  // namespace

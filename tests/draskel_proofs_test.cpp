// Draskel and Velquin, the sections "3　相似条件と証明" and "4　練習問題": the
// folded-paper and folding animations, the proofs, the answer and discussion
// pages and the practice answers, driven headlessly the way a learner goes
// through them.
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
using lesson::testing::Measured;
using lesson::testing::only;
using lesson::testing::page_events;
using lesson::testing::run_program;
using lesson::testing::run_untraced;
using lesson::testing::TraceEvent;

namespace {

const std::string proof_bar = " ①P129ひろげ　②証明　③P130説明しよう　④例題１　⑤問２　⑥話しあおう　⑦終了";
const std::string practice_bar = "P131(練習問題)の解答　①～③解答　　　④終了";
const std::string turn_message = "１で次のステップ。他のキーで動かす。";

const std::string& bar_of(int item) { return item == 3 ? proof_bar : practice_bar; }

std::string section_keys(int item, int choice) {
    return std::to_string(item) + "{enter}" + std::to_string(choice) + "{enter}";
}

// Any key goes on: letters, Enter, the arrows and the keys that type nothing alike.
std::string keys_of(const char* pattern) {
    static const char* const any_keys[] = {"x",     "{enter}", "{right}", "a",    "{down}", " ",
                                           "{esc}", "{tab}",   "{f5}",    "{pgdn}", "{home}", "{other}"};
    constexpr int count = sizeof any_keys / sizeof any_keys[0];
    std::string keys;
    int k = 0;
    for (const char* p = pattern; *p; ++p) keys += *p == '#' ? any_keys[k++ % count] : std::string(1, *p);
    return keys;
}

// What the page of a choice draws in Draskel, driven by a keys pattern.
std::vector<TraceEvent> run_page(int item, int choice, const std::string& keys) {
    return page_events(run_program("draskel", section_keys(item, choice) + keys_of(keys.c_str())), bar_of(item));
}

void expect_at(const TraceEvent* e, double x, double y, double colour, double tolerance = 0.05) {
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(e->num(0), x, tolerance) << e->last();
    EXPECT_NEAR(e->num(1), y, tolerance) << e->last();
    EXPECT_EQ(e->num(2), colour) << e->last();
}

// Turning an animation `few` and then `many` times in one visit: the extra
// pictures must hold no extra memory and each must take far less than a
// screen refresh (16.7 ms).
void expect_endless_loop_is_cheap(int choice, const std::string& before, const std::string& after) {
    const int few = 100, many = 3100;
    Measured short_run = run_untraced("draskel", section_keys(3, choice) + before + std::string(few, 'x') + after);
    Measured long_run = run_untraced("draskel", section_keys(3, choice) + before + std::string(many, 'x') + after);
    EXPECT_EQ(short_run.status, 0);
    EXPECT_EQ(long_run.status, 0);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer keeps freed memory in quarantine and slows every step:
    // only the stack and the loop's end are checked there.
    (void)short_run.max_rss_kb;
#else
    EXPECT_LT(long_run.max_rss_kb - short_run.max_rss_kb, 1024);
    EXPECT_LT((long_run.cpu_seconds - short_run.cpu_seconds) / (many - few), 0.008);
#endif
}

// ------------------------------------------------------------------ every page

struct PageCase {
    const char* name;
    int item, choice;
    const char* keys;  // "#" for a step pause (any key), "1" ends an animation
    int pauses;
    PrintedText first, last;
};

const PageCase pages[] = {
    {"FoldedPaper", 3, 1, "###1######", 9,
     {"P129 ひろげよう", 40, 30, 7}, {"B", 1008.91, 120, 3}},
    {"CrossedTriangles", 3, 2, "########", 8,
     {"∠A=∠C", 40, 30, 3}, {"2組の角", NAN, 520, 5}},
    {"TurningRightAngle", 3, 3, "#1################", 17,
     {"P130説明しよう", 40, 30, 3}, {"2組の角", NAN, 535, 5}},
    {"ExampleWithRatios", 3, 4, "###############", 15,
     {"AO=2CO,DO=2BO", 40, 30, 3}, {"2倍になる。", NAN, 615, 5}},
    {"Exercise2Answer", 3, 5, "#############", 13,
     {"教科書P131 問2 解答", 40, 30, 7}, {"∠CBO", NAN, 530, 5}},
    {"RightTriangleDiscussion", 3, 6, "############", 12,
     {"相似な三角形は？", 40, 30, 0}, {"2組の角がそれぞれ等しくなり相似である。", NAN, 575, 3}},
    {"Practice1", 4, 1, "#######", 7, {"練習問題", NAN, 32, 5}, {"錯角", NAN, 530.1, 5}},
    {"Practice2", 4, 2, "##########", 10, {"練習問題", NAN, 32, 5}, {"CD=4.9cm", NAN, 552, 5}},
    {"Practice3", 4, 3, "#######", 7, {"練習問題", NAN, 32, 0}, {"CH=4cm", 67, 380, 5}},
};

// Cases print as their name, not as bytes, in the test output.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class EveryPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(EveryPage, PausesThenShowsTheBarOverTheFinishedPage) {
    const PageCase& c = GetParam();
    for (const char* program : {"draskel", "velquin"}) {
        SCOPED_TRACE(program);
        HeadlessRun run = run_program(program, section_keys(c.item, c.choice) + keys_of(c.keys));
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.pauses(), c.pauses);
        EXPECT_EQ(count_text(run.events, "plain", bar_of(c.item)), 2);
        EXPECT_EQ(run.events.back().kind, "end");
        std::vector<TraceEvent> prints = only(page_events(run, bar_of(c.item)), "print");
        ASSERT_FALSE(prints.empty());
        expect_text(prints.front(), c.first);
        expect_text(prints.back(), c.last);
    }
    // One key fewer: the page still waits, the bar has not come back.
    std::string fewer = c.keys;
    fewer.pop_back();
    HeadlessRun unfinished = run_program("draskel", section_keys(c.item, c.choice) + keys_of(fewer.c_str()));
    EXPECT_EQ(count_text(unfinished.events, "plain", bar_of(c.item)), 1);
}

TEST_P(EveryPage, AVisitAgainDrawsTheSameFigure) {
    const PageCase& c = GetParam();
    // Another page of the section first, then this page twice.
    const int other = c.choice == 1 ? 2 : 1;
    const PageCase& before = *std::find_if(std::begin(pages), std::end(pages),
                                           [&](const PageCase& p) { return p.item == c.item && p.choice == other; });
    HeadlessRun run = run_program("draskel", section_keys(c.item, other) + keys_of(before.keys) +
                                                 std::to_string(c.choice) + "{enter}" + keys_of(c.keys) +
                                                 std::to_string(c.choice) + "{enter}" + keys_of(c.keys));
    std::vector<std::vector<std::string>> visits[2];
    int visit = -2;
    for (const TraceEvent& e : run.events) {
        if (e.kind == "plain" && e.last() == bar_of(c.item)) ++visit;
        else if (visit >= 0 && visit < 2 && e.kind != "key" && e.kind != "text") visits[visit].push_back(e.fields);
    }
    EXPECT_FALSE(visits[0].empty());
    EXPECT_EQ(visits[0], visits[1]);
}

// The answer boxes: each is drawn empty once and once more with its answer,
// in the same place and of the same size, so no mark stays visible.
struct BoxCase {
    const char* name;
    int item, choice;
    const char* keys;
    double border;
    int boxes;
};

const BoxCase box_pages[] = {
    {"CrossedTriangles", 3, 2, "########", 4, 6},
    {"TurningRightAngle", 3, 3, "#1################", 0, 7},
    {"ExampleWithRatios", 3, 4, "###############", 4, 6},
    {"Exercise2Answer", 3, 5, "#############", 3, 5},
    {"Practice1", 4, 1, "#######", 3, 5},
    {"Practice2", 4, 2, "##########", 3, 4},
};

// Cases print as their name, not as bytes, in the test output.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class AnswerBoxes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(AnswerBoxes, EachAnswerCoversItsEmptyBoxExactly) {
    const BoxCase& c = GetParam();
    std::vector<TraceEvent> page = run_page(c.item, c.choice, c.keys);
    std::vector<std::vector<std::string>> rects;
    std::vector<int> drawn;
    for (const TraceEvent& e : only(page, "fill")) {
        if (e.num(5) != 13 || e.num(4) != c.border) continue;
        if (e.num(0) == 40 && e.num(1) == 30) continue;  // the title "練習問題"
        std::vector<std::string> rect(e.fields.begin(), e.fields.begin() + 4);
        auto it = std::find(rects.begin(), rects.end(), rect);
        if (it == rects.end()) {
            rects.push_back(rect);
            drawn.push_back(1);
        } else {
            ++drawn[static_cast<std::size_t>(it - rects.begin())];
        }
    }
    EXPECT_EQ(static_cast<int>(rects.size()), c.boxes);
    for (std::size_t k = 0; k < drawn.size(); ++k) EXPECT_EQ(drawn[k], 2) << "box " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(Pages, EveryPage, ::testing::ValuesIn(pages),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Pages, AnswerBoxes, ::testing::ValuesIn(box_pages),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ the folded-paper animation

// The pictures of an animation: the events after each message up to the next.
std::vector<std::vector<TraceEvent>> frames_after_messages(const std::vector<TraceEvent>& page) {
    std::vector<std::vector<TraceEvent>> frames(1);
    for (const TraceEvent& e : page) {
        if (e.kind == "plain" && e.last() == turn_message) frames.emplace_back();
        else frames.back().push_back(e);
    }
    return frames;
}

// The second sheet of a picture: the polygon filled in 13 (corners 5, 6, 7, 8).
const TraceEvent* second_sheet(const std::vector<TraceEvent>& events) {
    const TraceEvent* found = nullptr;
    for (const TraceEvent& e : events)
        if (e.kind == "poly" && e.num(0) == 0 && e.num(1) == 1 && e.num(2) == 13) found = &e;
    return found;
}

const TraceEvent* overlap(const std::vector<TraceEvent>& events) {
    const TraceEvent* found = nullptr;
    for (const TraceEvent& e : events)
        if (e.kind == "poly" && e.num(2) == 9) found = &e;
    return found;
}

// Corner k (1-based) of a polygon event: x and y.
double corner_x(const TraceEvent& poly, int k) { return poly.num(4 + 2 * (k - 1)); }
double corner_y(const TraceEvent& poly, int k) { return poly.num(5 + 2 * (k - 1)); }

// The turning angle a picture shows: the direction from corner 5 (680, 350)
// to corner 8, in degrees counter-clockwise on the screen.
double turning_angle(const TraceEvent& sheet) {
    return std::atan2(350 - corner_y(sheet, 4), corner_x(sheet, 4) - 680) * 180 / M_PI;
}

TEST(FoldedPaper, EachKeyButOneTurnsTheSheetThreeDegreesAndSixtyWrapsToThirty) {
    // 13 keys of all kinds, then 1: the pictures show 30, 33, ... 60, 30, 33, 36.
    std::vector<TraceEvent> page =
        run_page(3, 1, "###" + std::string("x{enter}{right}{left}{up}{down}ab/.-c{bs}") + "1######");
    std::vector<std::vector<TraceEvent>> frames = frames_after_messages(page);
    ASSERT_EQ(frames.size(), 15u);  // before the first message, 14 messages
    for (int k = 0; k < 14; ++k) {
        SCOPED_TRACE(k);
        // picture k is the last one drawn before message k
        const TraceEvent* sheet = second_sheet(frames[static_cast<std::size_t>(k)]);
        ASSERT_NE(sheet, nullptr);
        EXPECT_NEAR(turning_angle(*sheet), 30 + 3 * (k % 11), 0.001);
        // the corners stay inside the erased figure box (680, 30) - (1280, 670)
        for (int c = 1; c <= 4; ++c) {
            EXPECT_GE(corner_x(*sheet, c), 680);
            EXPECT_LE(corner_x(*sheet, c), 1280 - 90);
            EXPECT_GE(corner_y(*sheet, c), 30 + 8);
            EXPECT_LE(corner_y(*sheet, c), 670 - 8);
        }
        // every picture starts from an erased figure box
        bool erased = false;
        for (const TraceEvent& e : frames[static_cast<std::size_t>(k)])
            erased |= e.kind == "fill" && e.num(0) == 680 && e.num(1) == 30 && e.num(2) == 1280 &&
                      e.num(3) == 670 && e.num(5) == 15;
        EXPECT_TRUE(erased);
    }
    // 60 and the wrapped 30 are exact neighbours of the cycle: the picture at
    // 30 is drawn again to the pixel.
    EXPECT_EQ(second_sheet(frames[0])->fields, second_sheet(frames[11])->fields);
}

TEST(FoldedPaper, AtThirtyAndSixtyACornerTouchesAnEdgeAndTheOverlapStillCloses) {
    std::vector<TraceEvent> page = run_page(3, 1, "###" + std::string(10, 'x') + "1######");
    std::vector<std::vector<TraceEvent>> frames = frames_after_messages(page);
    // 30 degrees: corner 8 on the top edge, crossings 17 and 18 at it
    const TraceEvent* at30 = overlap(frames[0]);
    ASSERT_NE(at30, nullptr);
    EXPECT_NEAR(corner_y(*second_sheet(frames[0]), 4), 170, 0.001);
    EXPECT_NEAR(corner_x(*at30, 7), 991.769, 0.001);
    EXPECT_NEAR(corner_x(*at30, 8), 991.769, 0.001);
    // 60 degrees: corner 6 on the bottom edge, crossings 13 and 14 at it
    const TraceEvent* at60 = overlap(frames[10]);
    ASSERT_NE(at60, nullptr);
    EXPECT_NEAR(corner_y(*second_sheet(frames[10]), 2), 530, 0.001);
    EXPECT_NEAR(corner_x(*at60, 3), 991.769, 0.001);
    EXPECT_NEAR(corner_x(*at60, 4), 991.769, 0.001);
    EXPECT_EQ(at60->fields.size(), 4u + 18u);  // nine points, the first repeated
}

TEST(FoldedPaper, OneAtTheFirstMessageEndsTheLoopAndTheFigureReturnsToForty) {
    std::vector<TraceEvent> page = run_page(3, 1, "###1######");
    EXPECT_EQ(count_text(page, "plain", turn_message), 1);
    std::vector<std::vector<TraceEvent>> frames = frames_after_messages(page);
    EXPECT_NEAR(turning_angle(*second_sheet(frames[0])), 30, 0.001);
    // after the loop: the figure at 40 degrees, as in the first steps
    const TraceEvent* sheet = second_sheet(frames[1]);
    ASSERT_NE(sheet, nullptr);
    EXPECT_NEAR(corner_x(*sheet, 2), 911.404, 0.001);
    EXPECT_NEAR(corner_y(*sheet, 2), 625.776, 0.001);
    EXPECT_NEAR(corner_x(*sheet, 3) - corner_x(*sheet, 2), 275.8, 0.05);
    EXPECT_NEAR(corner_y(*sheet, 3), 394.372, 0.001);
    EXPECT_NEAR(corner_x(*sheet, 4), 955.776, 0.001);
    EXPECT_NEAR(corner_y(*sheet, 4), 118.597, 0.001);
    const TraceEvent* inner = overlap(frames[1]);
    ASSERT_NE(inner, nullptr);
    const double crossings[8][2] = {{740, 299.654}, {740, 421.505}, {831.038, 530}, {1025.55, 530},
                                    {1100, 467.525}, {1100, 290.476}, {998.909, 170}, {894.516, 170}};
    for (int k = 0; k < 8; ++k) {
        EXPECT_NEAR(corner_x(*inner, k + 1), crossings[k][0], 0.001) << "crossing " << 11 + k;
        EXPECT_NEAR(corner_y(*inner, k + 1), crossings[k][1], 0.001) << "crossing " << 11 + k;
    }
}

TEST(FoldedPaper, RightAnglesEqualAnglesAndTheLettersOfTheQuestion) {
    std::vector<TraceEvent> page = run_page(3, 1, "###1######");
    // eight right-angle squares of side 20 in colour 5
    int squares = 0;
    for (const TraceEvent& e : only(page, "poly")) squares += e.num(0) == 5 && e.num(1) == 0 && e.fields.size() == 10;
    EXPECT_EQ(squares, 8);
    // sixteen sectors of radius 40, eight filled 7 and eight filled 5
    int grey = 0, purple = 0;
    for (const TraceEvent& e : only(page, "circle")) {
        if (e.num(2) != 40) continue;
        EXPECT_EQ(e.num(3), 0);
        grey += e.num(8) == 7;
        purple += e.num(8) == 5;
    }
    EXPECT_EQ(grey, 8);
    EXPECT_EQ(purple, 8);
    expect_at(find_print(page, "直角三角形"), 72, 190, 5);
    expect_at(find_print(page, "∠A=∠C"), 72, 480, 3);
    expect_at(find_print(page, "といえるだろうか？"), 72, 540, 0);
    expect_at(find_print(page, "A"), 726, 120, 3);
    expect_at(find_print(page, "D"), 699, 272.654, 3);
    expect_at(find_print(page, "O"), 880.516, 119, 3);
    expect_at(find_print(page, "C"), 941.776, 68.597, 3);
    expect_at(find_print(page, "B"), 880.516 + 128.4, 120, 3, 0.05);
}

TEST(FoldedPaper, TheLoopRunsForAsLongAsTheLearnerLikes) {
    expect_endless_loop_is_cheap(1, keys_of("###"), keys_of("1######"));
    // and the page still ends as usual after thousands of pictures
    HeadlessRun run = run_program("draskel", section_keys(3, 1) + keys_of("###") + std::string(1000, 'x') +
                                                 keys_of("1######"));
    EXPECT_EQ(count_text(run.events, "plain", turn_message), 1001);
    EXPECT_EQ(count_text(run.events, "plain", proof_bar), 2);
}

// ------------------------------------------------------------------ the folding loop

struct FoldFrame {
    bool fold_line;      // the segment 6-9 (A to the bottom edge)
    double path_start;   // x of moving point 3, where the outline that stays begins
    int big_dots;        // dots of the trail from corner 1 to B (every 3 degrees)
    int small_dots;      // dots of the trail of corner 2 (every 10 degrees)
};

FoldFrame fold_frame(const std::vector<TraceEvent>& frame) {
    FoldFrame f{false, NAN, 0, 0};
    int trail = 0;
    for (const TraceEvent& e : frame) {
        if (e.kind == "line" && e.num(0) == 991 && e.num(1) == 100 && e.num(2) == 811 && e.num(3) == 550)
            f.fold_line = true;
        if (e.kind == "poly" && e.num(1) == 0 && e.fields.size() == 12 && corner_x(e, 2) == 1180 &&
            corner_y(e, 2) == 550)
            f.path_start = corner_x(e, 1);
        if (e.kind == "circle" && e.num(2) == 0.5 && e.num(3) == 7) {
            // the second trail starts at corner 2 (730, 550)
            if (e.num(0) == 730 && e.num(1) == 550) trail = 1;
            (trail == 0 ? f.big_dots : f.small_dots)++;
        }
    }
    return f;
}

TEST(TurningRightAngle, TenDegreesPerKeyWithGrowingTrailsAndTheFoldLineFrom280) {
    // 19 keys of all kinds reach 360 and wrap to 180.
    std::string turns;
    for (int k = 0; k < 19; ++k) turns += k % 3 == 0 ? "{enter}" : k % 3 == 1 ? "{left}" : "z";
    std::vector<TraceEvent> page = run_page(3, 3, "#" + turns + "1" + std::string(16, '#'));
    std::vector<std::vector<TraceEvent>> frames = frames_after_messages(page);
    ASSERT_EQ(frames.size(), 21u);
    struct Expected {
        int keys;
        FoldFrame frame;
    };
    const Expected expected[] = {
        {0, {false, 811, 0, 0}},          // 180: the plain square, no trail
        {1, {false, 811, 4, 2}},          // 190
        {9, {false, 811, 31, 10}},        // 270: a thousandth of a pixel short of point 9
        {10, {true, 827.781, 34, 11}},    // 280: the fold line shows
        {18, {true, 922.856, 61, 19}},    // 360: moving point 3 at D
        {19, {false, 811, 0, 0}},         // 180 again
    };
    for (const Expected& x : expected) {
        SCOPED_TRACE(x.keys);
        FoldFrame f = fold_frame(frames[static_cast<std::size_t>(x.keys)]);
        EXPECT_EQ(f.fold_line, x.frame.fold_line);
        EXPECT_NEAR(f.path_start, x.frame.path_start, 0.001);
        EXPECT_EQ(f.big_dots, x.frame.big_dots);
        EXPECT_EQ(f.small_dots, x.frame.small_dots);
    }
    // The flap at 270 and at 360: point 9 -> moving point 2 -> moving point 1 -> A.
    auto flap = [&](int keys) {
        for (const TraceEvent& e : frames[static_cast<std::size_t>(keys)])
            if (e.kind == "poly" && e.fields.size() == 12 && corner_x(e, 1) == 811 && corner_x(e, 2) != 1180 &&
                corner_y(e, 4) == 100)
                return e;
        return TraceEvent{};
    };
    TraceEvent at270 = flap(9), at360 = flap(18);
    ASSERT_EQ(at270.fields.size(), 12u);
    EXPECT_NEAR(corner_x(at270, 2), 799.827, 0.001);
    EXPECT_NEAR(corner_y(at270, 2), 577.931, 0.001);
    EXPECT_NEAR(corner_x(at270, 3), 955, 0.01);
    EXPECT_NEAR(corner_y(at270, 3), 190, 0.01);
    ASSERT_EQ(at360.fields.size(), 12u);
    EXPECT_NEAR(corner_x(at360, 2), 869.654, 0.01);
    EXPECT_NEAR(corner_y(at360, 2), 605.861, 0.01);
    EXPECT_NEAR(corner_x(at360, 3), 1180, 0.01);
    EXPECT_NEAR(corner_y(at360, 3), 280, 0.01);
}

TEST(TurningRightAngle, OneAtTheFirstMessageShowsNoTrailAndTheFoldedFigureFollows) {
    std::vector<TraceEvent> page = run_page(3, 3, "#1" + std::string(16, '#'));
    EXPECT_EQ(count_text(page, "plain", turn_message), 1);
    int dots = 0, figure_erases = 0;
    for (const TraceEvent& e : page) {
        dots += e.kind == "circle" && e.num(2) == 0.5;
        // The figure box, from 4 px above the sheet so that it takes the trail's whole first dot.
        figure_erases += e.kind == "fill" && e.num(0) == 640 && e.num(1) == 96 && e.num(2) == 1180 &&
                         e.num(3) == 640 && e.num(5) == 15;
    }
    EXPECT_EQ(dots, 0);
    EXPECT_EQ(figure_erases, 1);  // the key 1 erases nothing; the folded figure's step does
    // △ABC filled 13 and △BDE filled 11, D where the folded edge meets the bottom
    bool abc = false, bde = false;
    for (const TraceEvent& e : only(page, "poly")) {
        abc |= e.num(2) == 13 && corner_x(e, 1) == 991 && corner_y(e, 2) == 280;
        bde |= e.num(2) == 11 && std::fabs(corner_x(e, 2) - 922.856) < 0.001 && corner_y(e, 2) == 550;
    }
    EXPECT_TRUE(abc);
    EXPECT_TRUE(bde);
    expect_at(find_print(page, "A"), 977, 50, 0);
    expect_at(find_print(page, "B"), 1184, 255, 0);
    expect_at(find_print(page, "D"), 926.856, 558, 0);
    expect_at(find_print(page, "∠BAC=90%-●"), 640, 50, 3);
    expect_at(find_print(page, "∠DBE="), 640, 110, 3);
    // the mark "●" of ∠ABC, 50 px from B on the bisector
    bool mark = false;
    for (const TraceEvent& e : only(page, "circle"))
        mark |= e.num(2) == 10 && e.num(3) == 3 && std::fabs(e.num(0) - 1160.3) < 0.05 &&
                std::fabs(e.num(1) - 234.04) < 0.05;
    EXPECT_TRUE(mark);
}

TEST(TurningRightAngle, TheFoldingLoopRunsForAsLongAsTheLearnerLikes) {
    expect_endless_loop_is_cheap(3, keys_of("#"), keys_of(("1" + std::string(16, '#')).c_str()));
}

// ------------------------------------------------------------------ figure facts

struct Placed {
    const char* text;
    double x, y, colour;
};

struct FigureCase {
    const char* name;
    int item, choice;
    const char* keys;
    std::vector<Placed> texts;
};

const FigureCase figures[] = {
    {"CrossedTriangles", 3, 2, "########",
     {{"A", 789.5, 25, 0}, {"D", 730.1, 307.6, 0}, {"O", 1006, 149, 0}, {"C", 1162.6, 93, 0},
      {"B", 1163.2, 305, 0}, {"<証明>", 72, 195, 3}, {"△AODと△COBで、", 72, 245, 0}}},
    {"ExampleWithRatios", 3, 4, "###############",
     {{"A", 789.5, 76, 0}, {"D", 730.1, 357.6, 0}, {"O", 1006, 199, 0}, {"C", 1162.6, 143, 0},
      {"B", 1163.2, 355, 0}, {"<証明>", 40, 145, 3}, {"がそれぞれ等しい", 400, 145, 0},
      {"P130 問1 をやろう。", NAN, 415, 7}, {"よって、AD=2CB ", NAN, 565, 3}}},
    {"Exercise2Answer", 3, 5, "#############",
     // O right of the crossing, a character's room from the 3cm that fills the left.
     {{"O", 1015.7, 182, 0}, {"A", 856, 50, 0}, {"D", 1106, 50, 0}, {"C", 1206, 405, 0}, {"B", 706, 405, 0},
      {"錯角が等しいから　AD∥BC", 40, 580, 3}}},
    {"RightTriangleDiscussion", 3, 6, "############",
     {{"H", 988, 279, 0}, {"<説明>", 40, 100, 3}, {"仮定から　∠BAC=∠BHA=90°…①", 40, 210, 0},
      {"∠BAH=∠C", 40, 525, 3}, {"よって、", 40, 575, 0}}},
    {"Practice2", 4, 2, "##########",
     {{"D", 1021.4, 256.4, 0}, {"したがって、AB:BD=BC:DC", 40, 452, 0}, {"CD=xcmとすると、", 40, 502, 0},
      {"10x=49", 40, 552, 0}}},
    {"Practice3", 4, 3, "#######",
     // H below the foot, clear of the dots of the 9 cm arc that ends there.
     {{"H", 1007, 288, 0}, {"△ABH∽△CAH だから", 67, 80, 0}, {"6:x=9:6", 67, 230, 0}}},
};

// Cases print as their name, not as bytes, in the test output.
void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }

class FigureFacts : public ::testing::TestWithParam<FigureCase> {};

TEST_P(FigureFacts, TextsStandWhereTheFigureNeedsThem) {
    const FigureCase& c = GetParam();
    std::vector<TraceEvent> page = run_page(c.item, c.choice, c.keys);
    for (const Placed& t : c.texts) {
        SCOPED_TRACE(t.text);
        const TraceEvent* e = find_print(page, t.text);
        ASSERT_NE(e, nullptr);
        if (!std::isnan(t.x)) {
            EXPECT_NEAR(e->num(0), t.x, 0.1);
        }
        EXPECT_NEAR(e->num(1), t.y, 0.1);
        EXPECT_EQ(e->num(2), t.colour);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, FigureFacts, ::testing::ValuesIn(figures),
                         [](const auto& info) { return std::string(info.param.name); });

// Filled discs of one radius, in the order drawn: (x, y, colour).
std::vector<std::vector<double>> discs(const std::vector<TraceEvent>& page, double r) {
    std::vector<std::vector<double>> found;
    for (const TraceEvent& e : only(page, "circle"))
        if (e.num(2) == r && e.num(7) == 1 && e.num(5) == 0 && e.num(6) == 0)
            found.push_back({e.num(0), e.num(1), e.num(3)});
    return found;
}

TEST(CrossedTriangles, AnglesAtAAndCSmallerThanTheVerticalAnglesAtO) {
    std::vector<TraceEvent> page = run_page(3, 2, "########");
    std::vector<TraceEvent> sectors;
    for (const TraceEvent& e : only(page, "circle"))
        if (e.num(7) == 1 && e.num(2) >= 40) sectors.push_back(e);
    ASSERT_EQ(sectors.size(), 4u);
    const double expected[4][4] = {{803.5, 75, 40, 3}, {1176.6, 143, 40, 3}, {1020, 200, 60, 7}, {1020, 200, 60, 7}};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(sectors[static_cast<std::size_t>(k)].num(0), expected[k][0], 0.1);
        EXPECT_NEAR(sectors[static_cast<std::size_t>(k)].num(1), expected[k][1], 0.1);
        EXPECT_EQ(sectors[static_cast<std::size_t>(k)].num(2), expected[k][2]);
        EXPECT_EQ(sectors[static_cast<std::size_t>(k)].num(8), expected[k][3]);
        // about 76 degrees at A and C, 50 at O
        double span = sectors[static_cast<std::size_t>(k)].num(6) - sectors[static_cast<std::size_t>(k)].num(5);
        if (span < 0) span += 1;
        EXPECT_NEAR(span * 360, k < 2 ? 76 : 50, 1);
    }
}

TEST(Exercise2Answer, AlternateAngleDotsAndOneChevronOnEachParallel) {
    std::vector<TraceEvent> page = run_page(3, 5, "#############");
    std::vector<std::vector<double>> dots = discs(page, 8);
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_NEAR(dots[0][0], 1082, 0.5);
    EXPECT_NEAR(dots[0][1], 113, 0.5);
    EXPECT_NEAR(dots[1][0], 758, 0.5);
    EXPECT_NEAR(dots[1][1], 387, 0.5);
    int chevron_wings = 0;
    for (const TraceEvent& e : only(page, "line")) chevron_wings += e.num(4) == 5;
    EXPECT_EQ(chevron_wings, 4);
    // every stroke of the page is 5 px wide
    for (const TraceEvent& e : only(page, "poly")) EXPECT_EQ(e.num(3), 5);
    for (const TraceEvent& e : only(page, "line")) EXPECT_EQ(e.num(5), 5);
}

TEST(RightTriangleDiscussion, DotsOfTheEqualAnglesAndTheHighlightedOutline) {
    std::vector<TraceEvent> page = run_page(3, 6, "############");
    std::vector<std::vector<double>> dots = discs(page, 8);
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_NEAR(dots[0][0], 986, 0.5);
    EXPECT_NEAR(dots[0][1], 129, 0.5);
    EXPECT_NEAR(dots[1][0], 1107, 0.5);
    EXPECT_NEAR(dots[1][1], 254, 0.5);
    int highlighted = 0;
    for (const TraceEvent& e : only(page, "poly")) highlighted += e.num(0) == 7 && e.num(3) == 8;
    EXPECT_EQ(highlighted, 1);
    const TraceEvent* answer = find_print(page, "△ABC,△HBA,△HAC");
    const TraceEvent* heading = find_print(page, "相似な三角形は？");
    ASSERT_NE(answer, nullptr);
    ASSERT_NE(heading, nullptr);
    EXPECT_GT(answer->num(0), heading->num(0));
    EXPECT_EQ(answer->num(1), 30);
    EXPECT_EQ(answer->num(2), 5);
}

TEST(Practice2, DLiesOnCAWithBDEqualToBC) {
    std::vector<TraceEvent> page = run_page(4, 2, "##########");
    // the segment C-D, drawn from C (1080, 490)
    const TraceEvent* cd = nullptr;
    for (const TraceEvent& e : page)
        if (e.kind == "line" && e.num(0) == 1080 && e.num(1) == 490) cd = &e;
    ASSERT_NE(cd, nullptr);
    EXPECT_NEAR(cd->num(2), 1011.4, 0.1);
    EXPECT_NEAR(cd->num(3), 306.4, 0.1);
    EXPECT_NEAR(std::hypot(cd->num(2) - 800, cd->num(3) - 490), 280, 0.1);
    EXPECT_NEAR(std::hypot(cd->num(2) - 1080, cd->num(3) - 490), 196, 0.01);
}

TEST(Practice3, TheNineCentimetreArcStandsOnBHAsTheSolutionDoes) {
    // 6:x = 9:6 takes BH = 9 cm: the arc runs from B (752, 276) to the foot H
    // (1008, 276), not on to C, with its label below the middle of BH.
    std::vector<TraceEvent> page = run_page(4, 3, "#######");
    std::vector<TraceEvent> dots;
    bool after_six = false;
    for (const TraceEvent& e : page) {
        if (e.kind == "print" && e.last() == "9cm") break;
        if (e.kind == "print" && e.last() == "6cm") after_six = true;
        if (after_six && e.kind == "circle" && e.num(3) == 3) dots.push_back(e);
    }
    ASSERT_GT(dots.size(), 10u);
    EXPECT_NEAR(dots.front().num(0), 752, 1);
    EXPECT_NEAR(dots.front().num(1), 276, 4);
    EXPECT_NEAR(dots.back().num(0), 1008, 0.01);
    EXPECT_NEAR(dots.back().num(1), 276, 0.01);
    for (const TraceEvent& dot : dots) EXPECT_GE(dot.num(1), 276) << "below BC";
    const TraceEvent* label = find_print(page, "9cm");
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->num(0), 839.5, 0.01);
    EXPECT_NEAR(label->num(1), 326, 0.01);
    EXPECT_EQ(label->num(2), 3);
}

}  // namespace

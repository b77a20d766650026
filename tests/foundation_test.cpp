// The foundation every program stands on: start-up, the title menu, the
// number field and its parser, the step pause, the lesson-text engine and the
// error screen. Whole programs are driven through the headless runner; the
// engine's own cases run in-process through a tiny program whose one menu
// item runs the case.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "framework/framework.h"
#include "headless_run.h"
#include "programs/program_table.h"

using lesson::testing::HeadlessRun;
using lesson::testing::TraceEvent;
using lesson::testing::run_program;
using lesson::operator""_sj;

namespace {

// ------------------------------------------------------------------ menus

struct MenuCase {
    // Name given to run_program, and through the INSTANTIATE name generator also the suffix of
    // each test instance's name, so it has to stay a valid gtest parameter name (letters, digits,
    // underscores).
    const char* program;
    const char* heading;
    // Items in menu order; item k (from 1) is expected at y = 120 + 60(k − 1), and the count is
    // also the number typed to end the program, e.g. 5 items in hestira, so "5{enter}".
    std::vector<const char*> items;
};

// One case per program; both TEST_P suites of MainMenuOfEveryProgram run over this list.
const std::vector<MenuCase> menu_cases = {
    {"hestira", "＜Hestira　メニュー＞",
     {"1　相似な図形", "2　相似比、相似な図形の辺の長さ", "3　練習問題", "4　", "5　終了"}},
    {"draskel", "＜Draskel　メニュー＞",
     {"1　三角形の相似条件", "2　相似条件を使って", "3　相似条件と証明", "4　練習問題", "5　", "6　終了"}},
    {"velquin", "＜Velquin　メニュー＞",
     {"1　三角形の相似条件", "2　相似条件を使って", "3　相似条件と証明", "4　練習問題", "5　", "6　終了"}},
    {"peltrix", "＜Peltrix　メニュー＞",
     {"1　平行線と線分の比", "2　平行線にはさまれた線分の比", "3　角の2等分線", "4　", "5　終了"}},
    {"tamerlo", "＜Tamerlo　メニュー＞",
     {"1　線分の比と平行線", "2　問9～練習問題", "3　中点連結定理", "4　四角形の中点を結ぶ図形", "5　練習問題",
      "6　終了"}},
    {"mondrec", "＜Mondrec　メニュー＞",
     {"1　三角形の面積比", "2　多角形の面積比", "3　表面積と体積の比", "4　表面積・体積を求めること",
      "5　P152(練習問題)", "6　", "7　終了"}},
    {"sorvane", "＜Sorvane　メニュー＞",
     {"1　どちらが割安かな?", "2　相似の利用", "3　学びをたしかめよう", "4　学びを身につけよう", "5　", "6　終了"}},
};

// Cases print as their program, not as bytes, in the test output.
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.program; }

// Empty fixture; it exists only to carry MenuCase as the parameter of the two TEST_Ps.
class MainMenuOfEveryProgram : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MainMenuOfEveryProgram, ShowsHeadingItemsAndPromptThenEndsOnLastItem) {
    const MenuCase& c = GetParam();
    // Typing the last item's number, e.g. "5" for hestira, must exit with status 0 and leave
    // "exit" as the final event.
    const std::string last = std::to_string(c.items.size());
    HeadlessRun run = run_program(c.program, last + "{enter}");
    EXPECT_EQ(run.status, 0);
    ASSERT_FALSE(run.events.empty());
    EXPECT_EQ(run.events.back().kind, "exit");

    const TraceEvent* heading = run.find_text("print", c.heading);
    ASSERT_NE(heading, nullptr);
    // Fields 0 and 1 are the pen position and field 2 is the colour; the other checks in this
    // document rely on the same order.
    EXPECT_EQ(heading->num(0), 264);
    EXPECT_EQ(heading->num(1), 30);
    EXPECT_EQ(heading->num(2), 15);
    for (std::size_t k = 1; k <= c.items.size(); ++k) {
        const TraceEvent* item = run.find_text("print", c.items[k - 1]);
        ASSERT_NE(item, nullptr) << c.items[k - 1];
        EXPECT_EQ(item->num(0), 44);
        EXPECT_EQ(item->num(1), 120 + 60 * (k - 1));
        // Colours alternate from the first item on: odd items 13, even items 15, e.g. item 3 at y
        // 240 in colour 13.
        EXPECT_EQ(item->num(2), k % 2 == 1 ? 13 : 15);
    }
    // the panel, and the prompt printed by the menu and again by the number input
    bool panel = false;
    // Only a fill whose first four numbers and sixth field (num(5)) all match counts; num(4) is
    // not looked at.
    for (const TraceEvent& e : run.of_kind("fill"))
        panel |= e.num(0) == 22 && e.num(1) == 10 && e.num(2) == 1342 && e.num(3) == 610 && e.num(5) == 10;
    EXPECT_TRUE(panel);
    int prompts = 0;
    for (const TraceEvent& e : run.of_kind("plain"))
        if (e.last() == "番号を入力して下さい。") {
            EXPECT_EQ(e.num(0), 816);
            EXPECT_EQ(e.num(1), 648);
            EXPECT_EQ(e.num(2), 0);
            ++prompts;
        }
    // Exactly two, because the typed number ends the program on the first round and the menu is
    // never redrawn.
    EXPECT_EQ(prompts, 2);
}

// The generator names each instance after its program, e.g.
// Programs/MainMenuOfEveryProgram.ShowsHeading…/hestira.
INSTANTIATE_TEST_SUITE_P(Programs, MainMenuOfEveryProgram, ::testing::ValuesIn(menu_cases),
                         [](const auto& info) { return std::string(info.param.program); });

// How often a menu heading was drawn, in any program.
int headings(const HeadlessRun& run) {
    int n = 0;
    // Adding the bool counts 1 for each print event whose text ends with the menu suffix, so
    // headings from any of the programs count.
    for (const TraceEvent& e : run.of_kind("print")) n += e.last().ends_with("　メニュー＞");
    return n;
}

int enters(const std::string& keys) {
    int n = 0;
    // Each search resumes one byte past the last hit, so "/{enter}.{enter}--{enter}" gives 3 and a
    // string without "{enter}" gives 0.
    for (std::size_t at = keys.find("{enter}"); at != std::string::npos; at = keys.find("{enter}", at + 1)) ++n;
    return n;
}

// The main menu reads the number as typed: only the exit value ends the
// program, a number below 1 or above the last item draws the menu again,
// and a number in range opens the item nearest to it, unless that is the
// exit item or a blank one.
TEST(MainMenu, TypedNumbersRedrawOpenOrEnd) {
    enum Outcome { redrawn, opened, ended };
    struct Case {
        const char* program;
        std::string keys;
        Outcome outcome;
        // Defaults to "", and it is only consulted for the opened outcome.
        const char* bar = "";  // the bar of the item opened
    };
    // Bars drawn by the item that was opened, each checked as a plain event at (16, 666).
    const char* hestira_1 = " ①P121　②拡大と縮小　③定義　④対称　⑤性質　⑥問2　⑦終了";
    const char* hestira_2 = " ①相似比　②問3,4　③復習　④例　⑤例題１　⑥問５　⑦終了";
    const char* draskel_4 = "P131(練習問題)の解答　①～③解答　　　④終了";
    const char* peltrix_3 = " ①角二等分線　②問6　③終了";
    const char* tamerlo_5 = "①,②解答　③終了";
    const char* mondrec_2 =
        " ①長方形　②多角形　③面積比　④問1　⑤例題１　⑥問２　⑦練習問題１　⑧練習問題２　⑨終了";
    const char* sorvane_2 = " ①縮図から　②例１　③問3　④問4　⑤終了";
    // Worked readings: "1.4" is nearest to 1 and opens hestira's item 1, while "1.6" is nearest to
    // 2; "10/2" reads exactly 5, the exit value, and ends the program, but "4.6", though nearest
    // to 5, only redraws. Opening rounds the typed value, ending does not.
    const Case cases[] = {
        {"hestira", "0{enter}", redrawn},
        {"hestira", "6{enter}", redrawn},
        {"hestira", "-1{enter}", redrawn},
        {"hestira", "{enter}", redrawn},            // an empty field reads as 0
        {"hestira", "3/0{enter}", redrawn},         // a zero denominator reads as 0
        {"hestira", "/{enter}.{enter}--{enter}", redrawn},
        {"hestira", "0.6{enter}", redrawn},         // below the first item, though nearest to it
        {"hestira", "1/2{enter}", redrawn},
        {"hestira", "3/4{enter}", redrawn},
        {"hestira", "4{enter}", redrawn},           // the blank item
        {"hestira", "4.6{enter}", redrawn},         // nearest to the exit item, but not the exit value
        {"hestira", "5.4{enter}", redrawn},         // above the last item
        {"hestira", "1.4{enter}", opened, hestira_1},
        {"hestira", "1.6{enter}", opened, hestira_2},
        {"hestira", "5{enter}", ended},
        {"hestira", "10/2{enter}", ended},
        {"draskel", "5{enter}", redrawn},           // the blank item
        {"draskel", "5.6{enter}", redrawn},
        {"draskel", "6.4{enter}", redrawn},
        {"draskel", "4.4{enter}", opened, draskel_4},
        {"draskel", "6{enter}", ended},
        {"velquin", "6{enter}", ended},
        {"velquin", "6.5{enter}", redrawn},
        {"peltrix", "0.6{enter}", redrawn},
        {"peltrix", "5.4{enter}", redrawn},
        {"peltrix", "2.6{enter}", opened, peltrix_3},
        {"peltrix", "5{enter}", ended},
        {"tamerlo", "5.6{enter}", redrawn},
        {"tamerlo", "6.4{enter}", redrawn},
        {"tamerlo", "5.4{enter}", opened, tamerlo_5},
        {"tamerlo", "6{enter}", ended},
        {"tamerlo", "12/2{enter}", ended},
        {"mondrec", "6{enter}", redrawn},           // the blank item
        {"mondrec", "6.6{enter}", redrawn},
        {"mondrec", "7.3{enter}", redrawn},
        {"mondrec", "2.3{enter}", opened, mondrec_2},
        {"mondrec", "7{enter}", ended},
        {"mondrec", "14/2{enter}", ended},
        {"sorvane", "1/2{enter}", redrawn},
        {"sorvane", "9/2{enter}", redrawn},         // 4.5 is nearest to the blank item 5
        {"sorvane", "6.4{enter}", redrawn},
        {"sorvane", "2.4{enter}", opened, sorvane_2},
        {"sorvane", "6.0{enter}", ended},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.keys);
        HeadlessRun run = run_program(c.program, c.keys);
        EXPECT_EQ(run.status, 0);
        // A redraw happens on every enter, so a redrawn case shows the first heading plus one per
        // enter, e.g. 3 enters give 4 headings; the other outcomes draw only the first.
        EXPECT_EQ(headings(run), c.outcome == redrawn ? enters(c.keys) + 1 : 1);
        ASSERT_FALSE(run.events.empty());
        // Unless the program itself ended, the run has to finish with an "end" event rather than
        // "exit".
        EXPECT_EQ(run.events.back().kind, c.outcome == ended ? "exit" : "end");
        // Looked up for every case, including the empty default bar, but only checked for the
        // opened outcome.
        const TraceEvent* bar = run.find_text("plain", c.bar);
        if (c.outcome == opened) {
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(bar->num(0), 16);
            EXPECT_EQ(bar->num(1), 666);
        }
    }
}

TEST(NumberField, EchoesWidenedDigitsInColourFiveAndSqueezesThePoint) {
    // No enter is typed, so the run shows the echo of "3.14" without reading it as a number.
    HeadlessRun run = run_program("hestira", "3.14");
    std::vector<TraceEvent> echo;
    for (const TraceEvent& e : run.of_kind("text"))
        if (e.num(2) == 5) echo.push_back(e);
    ASSERT_EQ(echo.size(), 4u);
    const char* glyphs[] = {"３", "．", "１", "４"};
    // Worked advances: "３" to "．" is 12 and "．" to "１" only 4, so "３" to "１" is 16, the same step
    // as "１" to "４"; the point takes no more room than one digit's step. 1056 and 648 are the Y5
    // and Y6 anchor checked in StartUp.
    const double xs[] = {1056, 1068, 1072, 1088};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(echo[i].last(), glyphs[i]);
        EXPECT_EQ(echo[i].num(0), xs[i]);
        EXPECT_EQ(echo[i].num(1), 648);
        // Factors of 1 and 1, where lesson text draws its glyphs at 3 and 3.
        EXPECT_EQ(echo[i].num(3), 1);
        EXPECT_EQ(echo[i].num(4), 1);
    }
    const TraceEvent* label = run.find_text("plain", "入力");
    ASSERT_NE(label, nullptr);
    // The label stands 48 pixels left of the first echoed glyph, on the same row, in colour 0.
    EXPECT_EQ(label->num(0), 1008);
    EXPECT_EQ(label->num(1), 648);
    EXPECT_EQ(label->num(2), 0);
}

// Every sequence ends in "5{enter}". If a clearing key left stray digits behind, e.g. "12" after
// {bs}, the field would read 125, which is above the last item, so the menu would be redrawn and
// the run would end with "end" rather than "exit".
TEST(NumberField, ClearingKeysAndAFullFieldEmptyTheWholeField) {
    // Each sequence must read as 5 and so end Hestira.
    for (const char* keys : {"123{bs}5{enter}", "77{clear}5{enter}", "1234567890{enter}5{enter}",
                             "a{right}x5{enter}", "{esc}{tab}{home}{end}{pgup}{pgdn}{ins}{f1}{f12}{other}5{enter}",
                             "1234567890{esc}5{enter}"}) {
        HeadlessRun run = run_program("hestira", keys);
        EXPECT_EQ(run.events.back().kind, "exit") << keys;
    }
}

// ------------------------------------------------------------------ in-process cases

HeadlessRun run_in_process(std::function<void()> body, bool large_script_l = false,
                           const std::string& extra_keys = "", const std::string& clock = "00:00:00") {
    // keys_after supplies the keys that waits inside the body read, e.g. "\x1c" for WAIT_KEY; the
    // clock seeds the run, and "00:00:00" gives a seed of 0.
    lesson::testing::CaseSettings settings;
    settings.large_script_l = large_script_l;
    settings.keys_after = extra_keys;
    settings.clock = clock;
    return lesson::testing::run_case(std::move(body), settings);
}

// The text events drawn after the print event of `text`.
std::vector<TraceEvent> glyphs_of(const HeadlessRun& run, const std::string& text,
                                  bool texts_only = false) {
    std::vector<TraceEvent> found;
    bool inside = false;
    for (const TraceEvent& e : run.events) {
        if (e.kind == "print") {
            if (inside) break;
            inside = e.last() == text;
        } else if (inside && (!texts_only || e.kind == "text")) {
            found.push_back(e);
        }
    }
    return found;
}

// The title in the heading is a name: every letter of it, a, c, x and l
// included, is a plain gothic letter on the heading's line, in its colour,
// one 27-px cell after the other.
TEST_P(MainMenuOfEveryProgram, HeadingSpellsTheTitleInPlainLetters) {
    const MenuCase& c = GetParam();
    const std::string heading = c.heading;
    const std::string open = "＜", close = "　メニュー＞";
    // Byte offsets into UTF-8: the title starts after the 3-byte "＜" and stops before the suffix,
    // and the per-letter substr(k, 1) below only works because the titles are ASCII.
    const std::string title = heading.substr(open.size(), heading.size() - open.size() - close.size());
    HeadlessRun run = run_program(c.program, "");
    const std::vector<TraceEvent> g = glyphs_of(run, c.heading, true);
    // One glyph for "＜", one per title letter, then six for the suffix: the full-width space and
    // the five characters of "メニュー＞".
    ASSERT_EQ(g.size(), 1 + title.size() + 6);
    EXPECT_EQ(g[0].last(), open);
    EXPECT_EQ(g[0].num(0), 264);
    for (std::size_t k = 0; k < title.size(); ++k) {
        const TraceEvent& letter = g[1 + k];
        SCOPED_TRACE(letter.last());
        EXPECT_EQ(letter.last(), title.substr(k, 1));
        // "＜" at 264 takes 34 pixels and each letter then takes 27, e.g. hestira's "a" (k = 6) at
        // 298 + 162 = 460.
        EXPECT_EQ(letter.num(0), 298 + 27 * static_cast<double>(k));
        EXPECT_EQ(letter.num(1), 30);
        EXPECT_EQ(letter.num(2), 15);
        EXPECT_EQ(letter.num(3), 3);
        EXPECT_EQ(letter.num(4), 3);
        // Lower-case a, c, x and l are drawn italic or in the script face in lesson text (see
        // TextEngine), so this checks that the heading keeps them in the gothic face.
        EXPECT_EQ(letter.str(5), "ゴシック");
        EXPECT_EQ(letter.num(6), 16);
        EXPECT_EQ(letter.num(8), 0);  // not italic
    }
    EXPECT_EQ(g[1 + title.size()].last(), "　");
    EXPECT_EQ(g[1 + title.size()].num(0), 298 + 27 * static_cast<double>(title.size()));
}

// Colour, pen and text are all set before PUT_TEXT, which draws using those globals.
void print_at(float x, float y, const char* utf8) {
    lesson::YMOTO = 0;
    lesson::DSM1 = x;
    lesson::DSM2 = y;
    lesson::KKAI = lesson::to_cp932(utf8);
    lesson::PUT_TEXT();
}

// DS2 holds the typed text and PARSE_NUMBER leaves the value in AINP. A zero or missing
// denominator reads 0 rather than infinity, hence the isfinite check; "1/2/3" reads 0.5.
TEST(ParseNumber, TypedTextsAndTheirValues) {
    struct Case {
        const char* typed;
        float value;
    };
    const Case cases[] = {
        {"", 0},     {"12", 12},   {"3/4", 0.75f}, {"-6/3", -2}, {"1/2/3", 0.5f}, {"3.14", 3.14f},
        {"3/0", 0},  {"/", 0},     {"0/0", 0},     {".", 0},     {"--", 0},       {"10/2", 5},
        {"5/", 0},   {"-.5", -0.5f},
    };
    for (const Case& c : cases) {
        lesson::DS2 = c.typed;
        lesson::PARSE_NUMBER();
        EXPECT_TRUE(std::isfinite(lesson::AINP)) << c.typed;
        EXPECT_FLOAT_EQ(lesson::AINP, c.value) << c.typed;
    }
}

TEST(StartUp, EntersTheMenuWithFontWidthColourAndAnchor) {
    float width = 0, colour = 0, y5 = 0, y6 = 0, seed_sum = -1;
    std::string face;
    // The body runs after start-up and after the tiny program's menu has read the "1" that chose
    // the case, so these are the values the program is left with at that point.
    HeadlessRun run = run_in_process([&] {
        width = lesson::RT_GET_LINE_WIDTH();
        colour = lesson::YMOTO;
        y5 = lesson::Y5;
        y6 = lesson::Y6;
        seed_sum = lesson::ENZAN;
        face = lesson::to_utf8(lesson::RT_GET_FONT_NAME());
    });
    EXPECT_EQ(width, 3);
    EXPECT_EQ(y5, 1056);
    EXPECT_EQ(y6, 648);
    EXPECT_EQ(seed_sum, 0);  // the runner's clock starts at 00:00:00
    // the menu left its prompt colour: 5 after the echoed "1"
    EXPECT_EQ(colour, 5);
    EXPECT_EQ(face, "ゴシック");  // the menu's lesson text left the printer's face
}

TEST(StartUp, TheSeedIsTheSumOfTheClockFieldsAndFixesTheSequence) {
    // Sums of the fields: 23 + 59 + 59 = 141 and 12 + 30 + 5 = 47; "05:30:12" sums to the same 47,
    // so these two clocks give the same seed.
    for (auto [clock, seed] : {std::pair{"23:59:59", 141}, {"12:30:05", 47}, {"05:30:12", 47}}) {
        float sum = -1, first = -1;
        run_in_process(
            [&] {
                sum = lesson::ENZAN;
                first = lesson::RT_RANDOM();
            },
            false, "", clock);
        EXPECT_EQ(sum, seed) << clock;
        // Reseeding this process's generator with the expected sum has to reproduce the first draw
        // of the run.
        lesson::RT_SEED_RANDOM(seed);
        EXPECT_EQ(first, lesson::RT_RANDOM()) << clock;
    }
}

TEST(WaitKey, RestoresColourAndWidthAndReturnsTheKey) {
    float colour = 0, width = 0, pen_x = 0, pen_y = 0;
    std::string key;
    HeadlessRun run = run_in_process(
        [&] {
            // Colour 3 and width 2 are set before the pause, so the checks below show that
            // WAIT_KEY puts back values the caller chose, not fixed defaults.
            lesson::YMOTO = 3;
            lesson::RT_SET_LINE_WIDTH(2);
            lesson::WAIT_KEY();
            colour = lesson::YMOTO;
            width = lesson::RT_GET_LINE_WIDTH();
            pen_x = lesson::DSM1;
            pen_y = lesson::DSM2;
            key = lesson::GGY;
        },
        false, "\x1c");
    EXPECT_EQ(colour, 3);
    EXPECT_EQ(width, 2);
    // The pen is left at (320, 666), on the prompt's row, which starts at x 128 in colour 9.
    EXPECT_EQ(pen_x, 320);
    EXPECT_EQ(pen_y, 666);
    EXPECT_EQ(key, "\x1c");
    const TraceEvent* prompt = run.find_text("plain", "何かキーを押して下さい。");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->num(0), 128);
    EXPECT_EQ(prompt->num(1), 666);
    EXPECT_EQ(prompt->num(2), 9);
}

TEST(WaitKey, KeysThatTypeNothingEndAPauseAndAMessageLikeAnyOther) {
    // Esc, Tab, Home, F1 and any other key (the codes the window gives them).
    for (const char* key : {"\x1b", "\x09", "\x01", "\x0e", "\x1a"}) {
        std::string paused, messaged;
        HeadlessRun run = run_in_process(
            [&] {
                lesson::WAIT_KEY();
                paused = lesson::GGY;
                lesson::KKAI = lesson::to_cp932("次へ");
                lesson::SHOW_MESSAGE_WAIT();
                messaged = lesson::GGY;
            },
            false, std::string(key) + key);
        // The streamed int shows which key code failed.
        EXPECT_EQ(paused, key) << int(key[0]);
        EXPECT_EQ(messaged, key) << int(key[0]);
    }
}

TEST(TextEngine, PlainGlyphsEqualsSignAndItalicLetters) {
    HeadlessRun run = run_in_process([] { print_at(100, 300, "CH=4cm"); });
    std::vector<TraceEvent> g = glyphs_of(run, "CH=4cm", true);
    ASSERT_EQ(g.size(), 6u);
    struct Expect {
        const char* c;
        double x, y, h, v, size;
        const char* face;
    };
    const Expect expected[] = {
        {"C", 100, 300, 3, 3, 16, "ゴシック"}, {"H", 127, 300, 3, 3, 16, "ゴシック"},
        {"=", 158, 300, 3, 3, 14, "ゴシック"}, {"4", 186, 300, 3, 3, 16, "ゴシック"},
        {"c", 217, 278, 10, 7, 8, "Times New Roman"}, {"m", 240, 300, 3, 3, 16, "ゴシック"},
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(g[i].last(), expected[i].c);
        EXPECT_EQ(g[i].num(0), expected[i].x) << expected[i].c;
        EXPECT_EQ(g[i].num(1), expected[i].y) << expected[i].c;
        EXPECT_EQ(g[i].num(3), expected[i].h) << expected[i].c;
        EXPECT_EQ(g[i].num(4), expected[i].v) << expected[i].c;
        EXPECT_EQ(g[i].str(5), expected[i].face) << expected[i].c;
        EXPECT_EQ(g[i].num(6), expected[i].size) << expected[i].c;
    }
    // Field 8 is the italic flag, read as a string here.
    EXPECT_EQ(g[4].str(8), "1");  // italic
}

TEST(TextEngine, BuiltUpFractionCentredOnItsBar) {
    float pen_after = 0;
    HeadlessRun run = run_in_process([&] {
        lesson::RT_SET_LINE_WIDTH(3);
        lesson::YMOTO = 0;
        // 100 − 54 − 32 = 14: "M" and "N" take 27 each and "=" takes 32, which brings the fraction
        // to x = 100.
        lesson::DSM1 = 100 - 27 * 2 - 32;  // "MN=" puts the fraction at x = 100
        lesson::DSM2 = 200;
        lesson::KKAI = "MN=ﾀ1/2ﾀBC"_sj;
        lesson::PUT_TEXT();
        pen_after = lesson::DSM1;
    });
    std::vector<TraceEvent> g = glyphs_of(run, "MN=ﾀ1/2ﾀBC");
    // M N = | bar | 2 1 | B C
    ASSERT_GE(g.size(), 7u);
    // Event order: the bar comes right after "=", then the denominator, then the numerator.
    const TraceEvent& bar = g[3];
    EXPECT_EQ(bar.kind, "line");
    EXPECT_EQ(bar.num(0), 100);
    EXPECT_EQ(bar.num(1), 225);
    EXPECT_EQ(bar.num(2), 132);
    EXPECT_EQ(bar.num(3), 225);
    EXPECT_EQ(bar.num(5), 4);  // bar width
    EXPECT_EQ(g[4].last(), "2");
    EXPECT_EQ(g[4].num(0), 100);
    // The denominator sits 3 below the bar (225 + 3 = 228) and the numerator at 190, 10 above the
    // line at 200.
    EXPECT_EQ(g[4].num(1), 228);
    EXPECT_EQ(g[5].last(), "1");
    EXPECT_EQ(g[5].num(0), 100);
    EXPECT_EQ(g[5].num(1), 190);
    EXPECT_EQ(g[5].num(3), 4);  // fraction-mode factors (4, 2)
    EXPECT_EQ(g[6].last(), "B");
    EXPECT_EQ(g[6].num(0), 132);
    // "B" starts at the bar's right end, 132; after "BC" the pen stands at 132 + 54 = 186.
    EXPECT_EQ(pen_after, 132 + 27 * 2);
    // The bar is drawn at width 4, and the line width set before the call (3) has to be back
    // afterwards.
    EXPECT_EQ(lesson::RT_GET_LINE_WIDTH(), 3);
}

TEST(TextEngine, RootOverlineAndSmallRaisedAndExponentInFraction) {
    HeadlessRun run = run_in_process([] {
        lesson::P = 0;
        print_at(300, 100, "!2ﾝ");
        print_at(100, 400, "1:(ﾀ5/2ﾀ)\\2=");
        print_at(100, 500, "1:ﾀn^2/m^2ﾀ=");
    });
    std::vector<TraceEvent> root = glyphs_of(run, "!2ﾝ");
    ASSERT_EQ(root.size(), 3u);
    EXPECT_EQ(root[0].kind, "poly");
    EXPECT_EQ(root[1].last(), "2");
    EXPECT_EQ(root[1].num(0), 328);
    EXPECT_EQ(root[2].kind, "line");  // overline from x + 28 to x + 55 at y - 4
    EXPECT_EQ(root[2].num(0), 328);
    EXPECT_EQ(root[2].num(1), 96);
    EXPECT_EQ(root[2].num(2), 355);

    std::vector<TraceEvent> small = glyphs_of(run, "1:(ﾀ5/2ﾀ)\\2=");
    const TraceEvent* raised = nullptr;
    for (const TraceEvent& e : small)
        if (e.kind == "text" && e.last() == "2" && e.num(6) == 8) raised = &e;
    ASSERT_NE(raised, nullptr);
    EXPECT_EQ(raised->num(1), 390);
    EXPECT_EQ(raised->num(3), 6);
    EXPECT_EQ(raised->num(4), 3);

    std::vector<TraceEvent> powers = glyphs_of(run, "1:ﾀn^2/m^2ﾀ=");
    int exponents = 0;
    for (const TraceEvent& e : powers)
        if (e.kind == "text" && e.last() == "2") {
            EXPECT_EQ(e.num(6), 8);  // fraction-mode exponent: size 8, factors (6, 3)
            EXPECT_EQ(e.num(3), 6);
            ++exponents;
        }
    EXPECT_EQ(exponents, 2);
    // the denominator holds "^": its top is 36 below the line
    for (const TraceEvent& e : powers)
        if (e.kind == "text" && e.last() == "m") {
            // A denominator without "^" sits 28 below the line (228 against 200 in the fraction
            // test); one that holds an exponent drops to 36, i.e. 536.
            EXPECT_EQ(e.num(1), 536);
        }
}

TEST(TextEngine, ScriptLetterLInBothVariants) {
    for (bool large : {false, true}) {
        HeadlessRun run = run_in_process([] { print_at(100, 100, "l"); }, large);
        std::vector<TraceEvent> g = glyphs_of(run, "l", true);
        ASSERT_EQ(g.size(), 1u);
        EXPECT_EQ(g[0].str(5), "MT Extra");
        // The large hand is moved 4 pixels right, drawn at size 56 instead of 16, with field 3 at
        // 1 instead of 6.
        EXPECT_EQ(g[0].num(0), large ? 104 : 100);
        EXPECT_EQ(g[0].num(6), large ? 56 : 16);
        EXPECT_EQ(g[0].num(3), large ? 1 : 6);
    }
}

TEST(TextEngine, MeasuringLeavesNoTraceAndKeepsThePen) {
    float width = 0, pen = 0;
    HeadlessRun run = run_in_process([&] {
        lesson::DSM1 = 50;
        lesson::DSM2 = 60;
        lesson::A = "ﾀ1/2ﾀ"_sj;
        // MEASURE_TEXT reads A and leaves the width in N; 32 is the same span as the built-up
        // bar's 100 to 132.
        lesson::MEASURE_TEXT();
        width = lesson::N;
        pen = lesson::DSM1;
    });
    EXPECT_EQ(width, 32);
    EXPECT_EQ(pen, 50);
    for (const TraceEvent& e : run.events)
        if (e.kind == "text" || e.kind == "line") {
            // The test fails if measuring emits any text or line event at y 1800.
            EXPECT_NE(e.num(1), 1800);
        }
}

TEST(ErrorTrap, ShowsLineCodeAndMessageAndEndsTheRun) {
    int failing_line = 0;
    HeadlessRun run = run_in_process([&] {
        // Switching to Times New Roman first shows that the error screen sets its own face
        // (checked below), rather than keeping the one in use.
        lesson::RT_SET_FONT_NAME("Times New Roman"_sj);
        // __LINE__ + 1 names the assignment on the next line, which the trap has to report as
        // field 0, with code 9 as field 1.
        failing_line = __LINE__ + 1;
        lesson::GY5(41) = 1;
    });
    EXPECT_EQ(run.status, 3);
    ASSERT_GE(run.count("trap"), 1);
    const TraceEvent trap = run.of_kind("trap").front();
    EXPECT_EQ(trap.num(0), failing_line);
    EXPECT_EQ(trap.num(1), 9);
    std::vector<TraceEvent> after;
    bool seen = false;
    for (const TraceEvent& e : run.events) {
        if (e.kind == "trap") seen = true;
        else if (seen) after.push_back(e);
    }
    ASSERT_GE(after.size(), 2u);
    EXPECT_EQ(after[0].kind, "clear");
    EXPECT_EQ(after[1].kind, "text");
    EXPECT_EQ(after[1].num(0), 288);
    EXPECT_EQ(after[1].num(1), 432);
    EXPECT_EQ(after[1].num(2), 13);
    EXPECT_EQ(after[1].str(5), "ｺﾞｼｯｸ");
    // The message starts with a space, then the line number, ", 9", and the fixed text.
    EXPECT_EQ(after[1].last(), " " + std::to_string(failing_line) + ", 9エラーが発生しました。マウスで×をクリックして下さい。");
}

TEST(ErrorTrap, DivisionAndRemainderByZeroReachTheTrap) {
    for (int which = 0; which < 2; ++which) {
        HeadlessRun run = run_in_process([which] {
            // Zero is computed from AINP at run time rather than written as a literal.
            float zero = lesson::AINP - lesson::AINP;
            lesson::SO = which == 0 ? lesson::DIV(1, zero) : lesson::MOD(7, zero);
        });
        EXPECT_EQ(run.status, 3);
        ASSERT_EQ(run.count("trap"), 1);
        // Division and remainder both report code 11, and there is exactly one trap each time.
        EXPECT_EQ(run.of_kind("trap").front().num(1), 11);
    }
}

}  // namespace

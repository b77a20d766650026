// The runtime on its own: CP932 texts, numbers, checked arithmetic, random
// numbers, jumps, the headless run with its trace, and the pixels that texts
// and shapes leave on the surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>
#include <unistd.h>

#include "platform/backend.h"
#include "platform/cairo_answers.h"
#include "platform/palette.h"
#include "platform/picture_scaler.h"
#include "platform/runtime.h"

using namespace lesson;

namespace {

// ------------------------------------------------------------------ texts

TEST(CharacterTexts, TrailBytesThatEqualMarkupNeverMatch) {
    const Text parallel = "a∥b"_sj;  // "∥" is 0x81 0x61: its trail byte is "a"
    ASSERT_EQ(parallel, std::string("a\x81\x61" "b"));
    EXPECT_EQ(RT_LENGTH(parallel), 4);
    EXPECT_EQ(RT_CHAR_LENGTH(parallel), 3);
    EXPECT_EQ(RT_FIND(parallel, "a", 2), 3);       // bytes see the trail byte
    EXPECT_EQ(RT_CHAR_FIND(parallel, "a", 2), 0);  // characters do not
    EXPECT_EQ(RT_CHAR_FIND(parallel, "b"), 3);
    EXPECT_EQ(RT_CHAR_SUBSTRING(parallel, 2, 1), "∥"_sj);

    const Text table = "表\\予"_sj;  // both kanji end in a backslash byte
    EXPECT_EQ(RT_CHAR_LENGTH(table), 3);
    EXPECT_EQ(RT_CHAR_FIND(table, "\\"), 2);
    EXPECT_EQ(RT_CHAR_HEAD(table, 1), "表"_sj);
    EXPECT_EQ(RT_CHAR_TAIL(table, 1), "予"_sj);
    EXPECT_EQ(RT_CHAR_FIND("み"_sj, "ﾝ"_sj), 0);  // "み" ends in the byte of "ﾝ"
    EXPECT_EQ(RT_CHAR_LENGTH("ﾀ1ﾀﾝ"_sj), 4);      // half-width katakana are one byte
}

TEST(CharacterTexts, CountsAndPositionsAtTheEdges) {
    const Text s = "①ab"_sj;
    EXPECT_EQ(RT_CHAR_HEAD(s, 0), "");
    EXPECT_EQ(RT_CHAR_HEAD(s, -3), "");
    EXPECT_EQ(RT_CHAR_HEAD(s, 10), s);
    EXPECT_EQ(RT_CHAR_TAIL(s, 2), "ab");
    EXPECT_EQ(RT_CHAR_SUBSTRING(s, 2), "ab");
    EXPECT_EQ(RT_CHAR_SUBSTRING(s, 4), "");
    EXPECT_EQ(RT_HEAD(s, 2), "①"_sj);
    EXPECT_EQ(RT_TAIL(s, 99), s);
    EXPECT_EQ(RT_SUBSTRING("abcdef", 3, 2), "cd");
    EXPECT_EQ(RT_SUBSTRING("abcdef", 5), "ef");
    EXPECT_EQ(RT_FIND("abc", "", 2), 2);  // an empty pattern is found where the search starts
    EXPECT_EQ(RT_FIND("abc", "", 4), 0);
    EXPECT_EQ(RT_FIND("", "", 1), 0);
    EXPECT_EQ(RT_FIND("abcabc", "c", 4), 6);
    EXPECT_EQ(RT_CODE_OF_CHAR("A"), 65);
    EXPECT_EQ(RT_CHAR_OF_CODE(13), "\r");
}

TEST(CharacterTexts, Cp932RoundTrip) {
    // ①, ㎝, ∥ and ～ exist only in the Windows form; backslash and tilde stay ASCII.
    const std::string utf8 = "①⑳㎝∥～\\~ｱﾝ表";
    EXPECT_EQ(to_utf8(to_cp932(utf8)), utf8);
    EXPECT_EQ(to_cp932("\\~"), "\\~");
    EXPECT_EQ(to_cp932("ﾀ"), "\xC0");
}

// ------------------------------------------------------------------ numbers

TEST(Numbers, FormatTable) {
    const std::pair<float, const char*> cases[] = {
        {8.4f, " 8.4"},   {0.5f, " .5"},      {-0.5f, "-.5"},        {12, " 12"},
        {-2, "-2"},       {0, " 0"},          {-0.0f, " 0"},         {3.14f, " 3.14"},
        {1.0f / 3, " .3333333"}, {2.0f / 3, " .6666667"},           {100000, " 100000"},
        {1234567, " 1234567"},   {1e10f, " 1E+10"},  {0.001f, " .001"}, {1.5e-7f, " 1.5E-07"},
        {0.1f + 0.2f, " .3"},    {120, " 120"},
    };
    for (const auto& [x, text] : cases) EXPECT_EQ(RT_FORMAT_NUMBER(x), text) << x;
}

TEST(Numbers, ParseTable) {
    const std::pair<const char*, float> cases[] = {
        {"12", 12},   {"  3.5", 3.5f}, {"2/3", 2},    {".", 0},     {"--", 0},
        {"", 0},      {"-.5", -0.5f},  {"+7", 7},     {"8.4", 8.4f}, {"1e3", 1},
        {"abc", 0},   {"0.25x", 0.25f}, {"-", 0},     {"7.", 7},
    };
    for (const auto& [text, x] : cases) EXPECT_EQ(RT_PARSE_NUMBER(text), x) << text;
    EXPECT_TRUE(std::isfinite(RT_PARSE_NUMBER(std::string(60, '9'))));
}

// The error carries the line of the statement that faulted.
TEST(Numbers, FaultsCarryTheCallersLine) {
    struct Case {
        std::function<void()> run;
        int code;
        int line;
    };
    const Case cases[] = {
        {[] { MOD(5, 0); }, error_division_by_zero, __LINE__},
        {[] { MOD(5, 0.4f); }, error_division_by_zero, __LINE__},  // 0.4 is made whole: 0
        {[] { DIV(1, 0); }, error_division_by_zero, __LINE__},
        {[] { SQR(-1); }, error_illegal_call, __LINE__},
        {[] { RT_POWER(0, -1); }, error_division_by_zero, __LINE__},
        {[] { RT_POWER(-8, 0.5f); }, error_illegal_call, __LINE__},
        {[] { DIV(3e38f, 1e-10f); }, error_overflow, __LINE__},
        {[] { CHECKED(NAN); }, error_overflow, __LINE__},
        {[] { to_int(INFINITY); }, error_overflow, __LINE__},
        {[] { RT_JUMP_BY_INDEX(3, {[] {}, [] {}}); }, error_illegal_call, __LINE__},
        {[] { RT_CALL_BY_INDEX(0.4f, {[] {}}); }, error_illegal_call, __LINE__},
        {[] { RT_LINE(0, 0, false, 1, 1, 16); }, error_illegal_call, __LINE__},
        {[] { RT_CIRCLE(NAN, 0, 1, 0); }, error_overflow, __LINE__},
    };
    for (const Case& c : cases) {
        try {
            c.run();
            ADD_FAILURE() << "no error for the case of line " << c.line;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.code, c.code) << "line " << c.line;
            EXPECT_EQ(e.line, c.line);
        }
    }
}

TEST(Numbers, WholeNumberRemainder) {
    EXPECT_EQ(MOD(7, 3), 1);
    EXPECT_EQ(MOD(-7, 3), -1);  // the sign of the dividend
    EXPECT_EQ(MOD(7, -3), 1);
    EXPECT_EQ(MOD(7.6f, 3), 2);  // 8 mod 3
    EXPECT_EQ(RT_POWER(2, 10), 1024);
    EXPECT_EQ(RT_POWER(-2, 3), -8);
    EXPECT_EQ(to_int(2.6f), 3);
}

TEST(Numbers, JumpRunsTheChosenTarget) {
    static int chosen = 0;
    RT_JUMP_BY_INDEX(2.2f, {[] { chosen = 1; }, [] { chosen = 2; }, [] { chosen = 3; }});
    EXPECT_EQ(chosen, 2);
    RT_CALL_BY_INDEX(3, {[] { chosen = 1; }, [] { chosen = 2; }, [] { chosen = 3; }});
    EXPECT_EQ(chosen, 3);
}

TEST(Random, SameSeedSameSequence) {
    std::vector<float> first, second;
    RT_SEED_RANDOM(77);
    for (int i = 0; i < 100; ++i) first.push_back(RT_RANDOM());
    RT_SEED_RANDOM(77);
    for (int i = 0; i < 100; ++i) second.push_back(RT_RANDOM());
    EXPECT_EQ(first, second);
    for (float v : first) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LT(v, 1.0f);
    }
    RT_SEED_RANDOM(78);
    EXPECT_NE(RT_RANDOM(), first[0]);
}

// ------------------------------------------------------------------ headless runs

std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string temp_path(const std::string& name) {
    return ::testing::TempDir() + "platform_test_" + std::to_string(getpid()) + "_" + name;
}

// Runs `entry` headlessly and returns its trace.
std::string run_traced(void (*entry)(), HeadlessOptions options, int* status = nullptr) {
    options.trace_path = temp_path("trace.txt");
    int s = run_headless(entry, options);
    if (status) *status = s;
    return read_file(options.trace_path);
}

// The palette colour of the logical pixel (x, y) of the surface after a run.
unsigned pixel(int x, int y) {
    const unsigned char* data = platform_detail::surface_pixels();
    int stride = platform_detail::surface_stride();
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    return row[x] & 0xFFFFFF;
}

int non_white_pixels(int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = std::max(0, top); y < std::min(900, bottom); ++y)
        for (int x = std::max(0, left); x < std::min(1440, right); ++x)
            if (pixel(x, y) != 0xFFFFFF) ++n;
    return n;
}

TEST(HeadlessRun, TraceOfShapesKeysAndEnd) {
    auto entry = [] {
        RT_SET_LINE_WIDTH(3);
        RT_LINE(10, 20, true, 5, 5, 4);
        RT_LINE(10, 20, false, 30, 40, 2, 1);
        RT_LINE(10, 20, false, 30, 40, 13, 2, 4);
        RT_CIRCLE(100, 100, 20, 1, 1, 0.25f, 0.5f, true);
        RT_POLYLINE({1, 2, 3, 4, 5, 6}, 0);
        RT_SET_FONT_NAME("ゴシック"_sj);
        RT_SET_FONT_BOLD(true);
        RT_TEXT(288, 432, "番号"_sj, 1, 2, 9);
        RT_TRACE_PRINT("print", 5, 6, 4, "ﾀ1ﾀ"_sj);
        RT_BEGIN_MEASURE();
        RT_TEXT(0, 0, "x", 1, 1, 0);
        RT_SET_FONT_SIZE(11);
        RT_END_MEASURE();
        RT_SET_FONT_SIZE(RT_GET_FONT_SIZE() + 1);
        RT_TEXT(0, 0, "x", 1, 1, 0);
        for (;;) RT_KEY();
    };
    HeadlessOptions options;
    options.keys = {'2', 13};
    int status = -1;
    std::string trace = run_traced(entry, options, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(trace,
              "line\t10\t20\t15\t25\t4\t3\n"
              "box\t10\t20\t30\t40\t2\t3\n"
              "fill\t10\t20\t30\t40\t13\t4\t3\n"
              "circle\t100\t100\t20\t1\t1\t0.25\t0.5\t1\t-1\t3\n"
              "poly\t0\t0\t-1\t3\t1\t2\t3\t4\t5\t6\n"
              "text\t288\t432\t9\t1\t2\tゴシック\t16\t1\t0\t番号\n"
              "print\t5\t6\t4\tﾀ1ﾀ\n"
              "text\t0\t0\t0\t1\t1\tゴシック\t12\t1\t0\tx\n"
              "key\t50\n"
              "key\t13\n"
              "end\n");
}

TEST(HeadlessRun, ErrorReachesTheTrapWithItsLine) {
    static int fault_line = 0;
    auto trap = [] {
        RT_CLEAR();
        RT_TEXT(288, 432, RT_FORMAT_NUMBER(RT_ERROR_LINE()) + "," +
                              RT_FORMAT_NUMBER(RT_ERROR_CODE()), 1, 1, 13);
        for (;;) RT_IDLE();
    };
    static void (*trap_handler)() = trap;
    auto entry = [] {
        RT_SET_ERROR_HANDLER(trap_handler);
        RT_BEGIN_MEASURE();  // the trap draws even when the fault struck while measuring
        fault_line = __LINE__ + 1;
        MOD(1, 0);
    };
    int status = -1;
    std::string trace = run_traced(entry, {}, &status);
    EXPECT_EQ(status, 3);
    std::string line = std::to_string(fault_line);
    EXPECT_EQ(trace, "trap\t" + line + "\t11\nclear\ntext\t288\t432\t13\t1\t1\tｺﾞｼｯｸ\t16\t0\t0\t " +
                         line + ", 11\n");
}

TEST(HeadlessRun, ExitClockAndScriptedRandoms) {
    static std::string clock;
    static float first = 0, second = 0;
    auto entry = [] {
        clock = RT_TIME();
        first = RT_RANDOM();
        second = RT_RANDOM();
        RT_EXIT();
    };
    HeadlessOptions options;
    options.clock = "23:59:59";
    options.random_values = {0.5f, 0.25f};
    int status = -1;
    EXPECT_EQ(run_traced(entry, options, &status), "exit\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(clock, "23:59:59");
    EXPECT_EQ(first, 0.5f);
    EXPECT_EQ(second, 0.25f);
}

// A key wait that empties the queue first must not swallow the script.
TEST(HeadlessRun, DrainingTheQueueLeavesTheNextKey) {
    static std::string seen;
    auto entry = [] {
        seen.clear();
        for (int k = 0; k < 3; ++k) {
            while (!RT_KEY().empty()) {
            }
            Text key;
            while ((key = RT_KEY()).empty()) {
            }
            seen += key;
        }
        RT_EXIT();
    };
    HeadlessOptions options;
    options.keys = {'a', 'b', 'c'};
    run_traced(entry, options);
    EXPECT_EQ(seen, "abc");
}

// ------------------------------------------------------------------ pixels

TEST(Surface, TextFillsItsCell) {
    // A full-width block fills the em: it must stay inside its cell, which
    // is h * size wide and v * size tall, and cover the cell's middle.
    struct Case {
        float x, y, h, v;
    };
    static const Case cases[] = {{100, 100, 1, 1}, {300, 100, 2, 3}, {500, 100, 3, 2}};
    static const Case* current = nullptr;
    for (const Case& c : cases) {
        current = &c;
        run_headless(
            [] {
                RT_SET_FONT_SIZE(16);
                RT_TEXT(current->x, current->y, "■"_sj, current->h, current->v, 0);
            },
            {});
        int w = static_cast<int>(c.h * 16), h = static_cast<int>(c.v * 16);
        int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
        EXPECT_EQ(pixel(x + w / 2, y + h / 2), 0x000000u) << c.h << "x" << c.v;
        int inside = non_white_pixels(x, y, x + w, y + h);
        EXPECT_GT(inside, w * h / 2);
        EXPECT_EQ(non_white_pixels(0, 0, 1440, 900), inside) << "ink outside the cell";
    }
}

TEST(Surface, OneByteCellsAreHalfWide) {
    run_headless(
        [] {
            RT_SET_FONT_SIZE(16);
            RT_TEXT(100, 100, "|||"_sj, 2, 2, 0);  // three cells of 16 x 32
        },
        {});
    for (int k = 0; k < 3; ++k) EXPECT_GT(non_white_pixels(100 + 16 * k, 100, 116 + 16 * k, 132), 0);
    EXPECT_EQ(non_white_pixels(148, 0, 1440, 900), 0);
    EXPECT_EQ(non_white_pixels(0, 0, 100, 900), 0);
}

// A glyph stands on the whole pixel nearest its pen: from anywhere short of
// half a pixel past it, or from that far short of it, the same letters set
// the same pixels, whichever way the Cairo in use would set a glyph between
// two pixels (scripts/test-other-cairo.sh runs this with another Cairo).
TEST(Surface, AGlyphSetsThePixelsOfTheWholePixelNearestItsPen) {
    struct Place {
        float x, y;
    };
    static const Place places[] = {{200, 300},    {200.2f, 300},  {200.3f, 300}, {200.45f, 300},
                                   {199.6f, 300}, {199.8f, 300},  {199.55f, 300}};
    static const Place* current = nullptr;
    std::vector<std::uint32_t> first;
    for (const Place& p : places) {
        current = &p;
        run_headless(
            [] {
                RT_SET_FONT_SIZE(20);
                RT_TEXT(current->x, current->y, "AKg∠"_sj, 1, 1, 0);
            },
            {});
        std::vector<std::uint32_t> pixels;
        for (int y = 290; y < 330; ++y)
            for (int x = 190; x < 260; ++x) pixels.push_back(pixel(x, y));
        if (first.empty())
            first = pixels;
        else
            EXPECT_EQ(pixels, first) << "the text at (" << p.x << ", " << p.y << ")";
    }
}

TEST(Surface, ColoursAndCornersOfAFilledBox) {
    run_headless([] { RT_LINE(10, 10, false, 20, 15, 4, 2, 11); }, {});
    EXPECT_EQ(pixel(10, 10), palette_rgb[4]);  // border colour 4 on both corners
    EXPECT_EQ(pixel(20, 15), palette_rgb[4]);
    EXPECT_EQ(pixel(15, 12), palette_rgb[11]);  // light blue inside
    EXPECT_EQ(pixel(21, 16), 0xFFFFFFu);
    EXPECT_EQ(non_white_pixels(0, 0, 1440, 900), 11 * 6);
}

TEST(Surface, ErasingByRedrawingLeavesNoGhost) {
    run_headless(
        [] {
            for (int colour : {5, 15}) {
                RT_SET_LINE_WIDTH(3);
                RT_LINE(13.5f, 17.25f, false, 400.7f, 233.1f, colour);
                RT_CIRCLE(600.3f, 300.6f, 77.7f, colour, 0.6f, 0.1f, 0.7f);
                RT_CIRCLE(200, 600, 9, colour, 1, 0, 0, true);
                RT_POLYLINE({700, 100, 800.5f, 180, 750, 260.25f, 690, 140}, colour, true,
                            colour == 15 ? 15 : 10);
                RT_SET_FONT_BOLD(true);
                RT_SET_FONT_ITALIC(true);
                RT_TEXT(900.5f, 500.25f, "相似∽ﾀ1ﾀ"_sj, 3, 2, colour);
                RT_SET_FONT_NAME("Times New Roman");
                RT_TEXT(900, 600, "ax"_sj, 10, 7, colour);
                RT_SET_FONT_NAME("MT Extra");
                RT_TEXT(900, 700, "l"_sj, 6, 3, colour);
                RT_SET_FONT_NAME("ｺﾞｼｯｸ"_sj);
                RT_SET_FONT_BOLD(false);
                RT_SET_FONT_ITALIC(false);
            }
        },
        {});
    EXPECT_EQ(non_white_pixels(0, 0, 1440, 900), 0);
}

// A box erased in the page's colour takes everything drawn under it, however
// the drawing lay (slanting lines, arcs, dots, texts, filled boxes, at the
// page's edges), and leaves what lies outside it. Each erase stops short of
// the whole page, which clears it another way.
TEST(Surface, AnEraseInThePagesColourTakesAllThatWasDrawnUnderIt) {
    static int outside_before = -1, outside_after = -1, left_after = -1, second_left = -1, all_left = -1;
    run_headless(
        [] {
            auto draw = [](float dx) {
                RT_SET_LINE_WIDTH(5);
                RT_LINE(13.5f + dx, 17.25f, false, 700.7f + dx, 633.1f, 4);
                RT_LINE(690 + dx, 20, false, 20 + dx, 880, 2);
                RT_SET_LINE_WIDTH(1);
                RT_LINE(3 + dx, 897, false, 697 + dx, 898, 1);
                RT_CIRCLE(300.3f + dx, 300.6f, 177.7f, 5, 0.6f, 0.1f, 0.7f);
                RT_CIRCLE(400 + dx, 500, 40, 6, 1, 0.2f, 0.45f, true, 6);
                for (int k = 0; k < 40; ++k) RT_CIRCLE(50 + dx + 15.3f * k, 760 + 3.1f * k, 1.5f, 3, 1, 0, 0, true, 3);
                RT_POLYLINE({500 + dx, 100, 600.5f + dx, 180, 550 + dx, 260.25f, 490 + dx, 140}, 10, true, 11);
                RT_TEXT(100.5f + dx, 400.25f, "相似∽ﾀ1ﾀ"_sj, 3, 2, 9);
                RT_LINE(617 + dx, 700, false, 710 + dx, 899, 12, 2, 13);
            };
            draw(0);
            draw(720);
            outside_before = non_white_pixels(720, 0, 1440, 900);
            // The left half, its edge between tiles of the surface.
            RT_LINE(0, 0, false, 719, 899, 15, 2, 15);
            left_after = non_white_pixels(0, 0, 720, 900);
            outside_after = non_white_pixels(720, 0, 1440, 900);
            // Drawn again, then erased in boxes that end within tiles.
            draw(0);
            RT_LINE(346, 0, false, 719, 898, 15, 2, 15);
            RT_LINE(0, 1, false, 345, 899, 15, 2, 15);
            RT_LINE(346, 899, false, 719, 899, 15, 2, 15);
            RT_LINE(0, 0, false, 345, 0, 15, 2, 15);
            second_left = non_white_pixels(0, 0, 720, 900);
            RT_LINE(1, 0, false, 1439, 899, 15, 2, 15);
            RT_LINE(0, 0, false, 0, 899, 15, 2, 15);
            all_left = non_white_pixels(0, 0, 1440, 900);
        },
        {});
    EXPECT_GT(outside_before, 10000);
    EXPECT_EQ(left_after, 0) << "pixels left under the erased box";
    EXPECT_EQ(outside_after, outside_before) << "pixels outside the box erased";
    EXPECT_EQ(second_left, 0) << "pixels drawn again left under the boxes that erased them";
    EXPECT_EQ(all_left, 0);
}

TEST(Surface, MeasuringLeavesNoPixels) {
    run_headless(
        [] {
            RT_BEGIN_MEASURE();
            RT_BEGIN_MEASURE();
            RT_END_MEASURE();
            RT_TEXT(100, 100, "相似"_sj, 2, 3, 0);
            RT_LINE(0, 0, false, 500, 500, 0);
            RT_END_MEASURE();
        },
        {});
    EXPECT_EQ(non_white_pixels(0, 0, 1440, 900), 0);
}

// The whole surface, pixel for pixel.
std::vector<std::uint32_t> surface_copy() {
    const unsigned char* data = platform_detail::surface_pixels();
    const int stride = platform_detail::surface_stride();
    const int w = platform_detail::surface_width(), h = platform_detail::surface_height();
    std::vector<std::uint32_t> all;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < w; ++x) all.push_back(row[x] & 0xFFFFFF);
    }
    return all;
}

// A page as the window draws one: something on an earlier page, the page
// cleared, shapes, texts in several faces, erases drawn over in the
// ground colour and an erasing box.
void a_page_with_erases() {
    RT_LINE(0, 0, false, 1439, 899, 4);
    RT_CLEAR();
    RT_SET_LINE_WIDTH(3);
    RT_LINE(13.5f, 17.25f, false, 400.7f, 233.1f, 5);
    RT_CIRCLE(600.3f, 300.6f, 77.7f, 2, 0.6f, 0.1f, 0.7f);
    RT_CIRCLE(200, 600, 9, 1, 1, 0, 0, true, 14);
    RT_SET_LINE_WIDTH(1);
    for (int i = 0; i < 40; ++i) RT_CIRCLE(300 + 4.3f * i, 400 + 2.1f * i, 0, 6);
    RT_POLYLINE({700, 100, 800.5f, 180, 750, 260.25f, 690, 140}, 3, true, 10);
    RT_SET_FONT_ITALIC(true);
    RT_TEXT(900.5f, 500.25f, "相似∽ﾀ1ﾀ"_sj, 3, 2, 0);
    RT_SET_FONT_NAME("Times New Roman");
    RT_TEXT(900, 600, "ax"_sj, 10, 7, 8);
    // Signs drawn as shapes of their own: a decimal point, a multiplication
    // sign, a glyph placed by its ink's centre.
    RT_SET_FONT_NAME("ｺﾞｼｯｸ"_sj);
    RT_TEXT(1100, 200, "."_sj, 3, 3, 0, GlyphInk{.dot = 6});
    RT_TEXT(1150, 200, "*"_sj, 3, 3, 0, GlyphInk{.em = 16, .cross = 4});
    RT_TEXT(1200, 200, "'"_sj, 2, 2, 1, GlyphInk{.em = 10, .centre_x = 1210.f, .centre_y = 205.f});
    RT_LINE(13.5f, 17.25f, false, 400.7f, 233.1f, 15);
    RT_LINE(850, 480, false, 1000, 560, 15, 2, 15);
}

// Whether the page, drawn and then resized to twice the page's size, has
// the pixels a surface of that size has from the start.
bool redrawn_as_drawn_at_twice_the_size(void (*page)()) {
    platform_detail::keep_page_drawing(true);
    run_headless(page, {});
    platform_detail::resize_surface(2 * 1440, 2 * 900);
    const std::vector<std::uint32_t> redrawn = surface_copy();
    platform_detail::keep_page_drawing(false);
    HeadlessOptions twice;
    twice.scale = 2;
    run_headless(page, twice);
    return redrawn == surface_copy();
}

// A window resized while a page is shown draws the page again on a surface
// of the new size: the pixels a surface of that size has from the start.
TEST(Surface, ANewSizeDrawsThePageAgain) { EXPECT_TRUE(redrawn_as_drawn_at_twice_the_size(a_page_with_erases)); }

// A cursor blinking for a long time (the same circle drawn over and over in
// two colours) keeps one call, so the page is still drawn again exactly.
TEST(Surface, ALongBlinkingCursorStillDrawsThePageAgain) {
    auto page = [] {
        a_page_with_erases();
        RT_SET_LINE_WIDTH(3);
        for (int i = 0; i < 60001; ++i) RT_CIRCLE(1064, 656, 4, i % 2 ? 15 : 5, 1, 0, 0, true);
    };
    platform_detail::keep_page_drawing(true);
    run_headless(page, {});
    platform_detail::resize_surface(2 * 1440, 2 * 900);
    const std::vector<std::uint32_t> redrawn = surface_copy();
    platform_detail::keep_page_drawing(false);
    HeadlessOptions twice;
    twice.scale = 2;
    run_headless(page, twice);
    EXPECT_TRUE(redrawn == surface_copy());
}

// A figure moved for a very long time is no longer kept call by call: a new
// size then scales the old pixels, which keeps what the page shows.
TEST(Surface, ANewSizeAfterVeryManyCallsScalesThePage) {
    platform_detail::keep_page_drawing(true);
    run_headless(
        [] {
            RT_CLEAR();
            for (int i = 0; i < 60000; ++i) RT_LINE(100, 100, false, 140, 100 + i % 7, i % 2 ? 15 : 1);
            RT_LINE(400, 300, false, 500, 400, 0, 2, 4);
        },
        {});
    platform_detail::resize_surface(2 * 1440, 2 * 900);
    platform_detail::keep_page_drawing(false);
    ASSERT_EQ(platform_detail::surface_width(), 2880);
    const std::vector<std::uint32_t> scaled = surface_copy();
    EXPECT_EQ(scaled[static_cast<std::size_t>(700) * 2880 + 900], palette_rgb[4]);  // inside the box
    EXPECT_EQ(scaled[static_cast<std::size_t>(1500) * 2880 + 2500], 0xFFFFFFu);    // the page
}

// ------------------------------------------------------------------ Cairo's answers kept

// A key as the platform's records have them: numbers, a pointer, a text and
// a key of its own.
struct Inner {
    double a;
    auto fields() const { return std::tie(a); }
    bool operator==(const Inner&) const = default;
};
struct AnswerKey {
    float x;
    const void* face;
    std::string text;
    Inner inner;
    auto fields() const { return std::tie(x, face, text, inner); }
};

// An answer is kept for its question: asked again, with 0 for -0 too, the
// kept answer comes back and Cairo is not asked; a question that differs in
// any one field, also inside a field of its own fields, is asked afresh.
TEST(CairoAnswers, AQuestionAskedAgainFindsItsAnswerAndAnotherIsAskedAfresh) {
    platform_detail::CairoAnswers<AnswerKey, int> answers(100);
    int asked = 0;
    auto ask = [&](const AnswerKey& key) { return answers(key, [&] { return ++asked; }); };
    const int face = 0, other_face = 0;
    const AnswerKey key{0.0f, &face, "A", {0.0}};
    EXPECT_EQ(ask(key), 1);
    struct Case {
        const char* name;
        AnswerKey key;
        int answer;
    };
    const Case cases[] = {
        {"the same question", key, 1},
        {"-0 for 0, outside and inside", {-0.0f, &face, "A", {-0.0}}, 1},
        {"another number", {0.5f, &face, "A", {0.0}}, 2},
        {"another pointer", {0.0f, &other_face, "A", {0.0}}, 3},
        {"another text", {0.0f, &face, "B", {0.0}}, 4},
        {"another number in a key of its own", {0.0f, &face, "A", {1.0}}, 5},
        {"the first again", key, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(ask(c.key), c.answer) << c.name;
    EXPECT_EQ(asked, 5);
}

// Past its size the record is dropped whole and each answer asked afresh;
// an answer held while room is made for more first stays where it is.
TEST(CairoAnswers, PastItsSizeEachIsAskedAgainAndRoomMadeFirstKeepsWhatIsHeld) {
    platform_detail::CairoAnswers<AnswerKey, std::vector<int>> answers(8);
    int asked = 0;
    auto key = [](int i) { return AnswerKey{static_cast<float>(i), nullptr, "", {0}}; };
    auto ask = [&](int i) -> const std::vector<int>& {
        return answers(key(i), [&] { return std::vector<int>(100, ++asked); });
    };
    for (int i = 0; i < 8; ++i) ask(i);
    EXPECT_EQ(asked, 8);
    for (int i = 0; i < 8; ++i) EXPECT_NE(answers.find(key(i)), nullptr) << "kept: " << i;
    ask(8);  // the ninth drops the eight
    EXPECT_EQ(asked, 9);
    EXPECT_EQ(answers.find(key(0)), nullptr);
    EXPECT_NE(answers.find(key(8)), nullptr);
    answers.make_room(2);  // one kept, room for two more
    const std::vector<int>& held = ask(8);
    ask(9), ask(10);
    EXPECT_EQ(answers.find(key(8)), &held);
    EXPECT_EQ(held, std::vector<int>(100, 9));
    EXPECT_FALSE(answers.has_room(6));
    answers.make_room(6);  // drops them
    EXPECT_EQ(answers.find(key(9)), nullptr);
    ask(9);
    EXPECT_EQ(asked, 12);
}

// ------------------------------------------------------------------ dots beside texts

// Rows y0 <= y < y1 of pixels x0 <= x < x1.
InkRuns block(int x0, int y0, int x1, int y1) {
    InkRuns runs;
    for (int y = y0; y < y1; ++y) runs.push_back({y, x0, x1});
    return runs;
}

// A dot of a dotted arc keeps 2 blank px from a text's ink; beside a mark of
// one sign, and before a number's start, that is all. It stays off the rows
// of a text of several glyphs between its first ink and its last (there it
// reads as a sign of the text), and on a number's lowest 6 rows keeps 2
// blank px from the 6 columns past its end, where its full stop would stand.
// The end dot of a run of touching dots keeps none of the ink's room, but
// keeps that room from the 6 columns past either end of a number, where a
// full stop or a decimal point would stand.
TEST(DotsBesideTexts, ADotKeepsClearOfATextsInkAndOfWhereItsSignsWouldStand) {
    const InkRuns dot = dot_ink(200.3f, 200.3f);
    ASSERT_FALSE(dot.empty());
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;  // the dot's pixels
    for (const InkRun& r : dot) x0 = std::min(x0, r.x0), x1 = std::max(x1, r.x1), y0 = std::min(y0, r.y), y1 = std::max(y1, r.y + 1);
    // A glyph three rows above the dot's rows whose stem, far to the left,
    // reaches below them: the box's right end is `end`, its ink far off.
    auto text_ending_at = [&](int end) {
        InkRuns ink = block(x0 - 20, y0 - 10, end, y0 - 3);
        for (const InkRun& r : block(x0 - 20, y0 - 3, x0 - 17, y1 + 4)) ink.push_back(r);
        return ink;
    };
    auto two_glyphs_apart = [&](int gap) {
        InkRuns ink = block(x0 - gap - 3, y0 - 6, x0 - gap, y1 + 6);
        for (const InkRun& r : block(x1 + gap, y0 - 6, x1 + gap + 3, y1 + 6)) ink.push_back(r);
        return ink;
    };
    // Solid ink 30 rows high whose lowest row is `bottom` - 1, from column
    // `left` to `right` - 1.
    auto solid = [](int left, int right, int bottom) { return block(left, bottom - 30, right, bottom); };
    const TextSigns one_sign{}, several{.several = true}, number{.several = true, .number = true},
        one_digit{.number = true};
    struct Case {
        const char* name;
        InkRuns text;
        TextSigns signs;
        bool clear;
        bool run_end = false;  // the dot ends a run of touching dots
    };
    const Case cases[] = {
        {"between two glyphs, 3 blank px from each", two_glyphs_apart(3), several, false},
        {"between the strokes of a mark of one sign, 3 blank px from each", two_glyphs_apart(3), one_sign, true},
        {"one blank column past the end of a text, its ink far off", text_ending_at(x0 - 1), several, true},
        {"one blank column past the end of a mark, its ink far off", text_ending_at(x0 - 1), one_sign, true},
        {"two blank rows above the box", block(x0 - 10, y1 + 2, x1 + 10, y1 + 12), several, true},
        {"one blank row above a glyph's ink", block(x0 - 10, y1 + 1, x1 + 10, y1 + 12), one_sign, false},
        {"a run's end 7 blank px past a number's end on its lowest rows", solid(x0 - 27, x0 - 7, y1), number, false, true},
        {"a run's end 8 blank px past a number's end on its lowest rows", solid(x0 - 28, x0 - 8, y1), number, true, true},
        {"a run's end 7 blank px before a number's start on its lowest rows", solid(x1 + 7, x1 + 27, y1), number, false,
         true},
        {"a run's end just before a number's start on its lowest rows", solid(x1 + 1, x1 + 21, y1), number, false, true},
        {"a run's end 7 blank px past a one-digit number's end on its lowest rows", solid(x0 - 27, x0 - 7, y1), one_digit,
         false, true},
        {"a run's end 3 blank px past a number's end, above its lowest rows", solid(x0 - 23, x0 - 3, y1 + 10), number, true,
         true},
        {"a run's end under the end of a number, a blank row below it", solid(x0 - 27, x0 - 4, y0 - 1), number, true, true},
        {"a run's end 7 blank px past the end of a text that is no number", solid(x0 - 27, x0 - 7, y1), several, true, true},
        {"a run's end one blank row above a glyph's ink", block(x0 - 10, y1 + 1, x1 + 10, y1 + 12), one_sign, true, true},
        {"a run's end between two glyphs", two_glyphs_apart(3), several, true, true},
        // A separate dot past a number's end on its line reads as its full
        // stop; before its start, as one of its row.
        {"3 blank px past a number's end on its lowest rows", solid(x0 - 23, x0 - 3, y1), number, false},
        {"7 blank px past a number's end on its lowest rows", solid(x0 - 27, x0 - 7, y1), number, false},
        {"8 blank px past a number's end on its lowest rows", solid(x0 - 28, x0 - 8, y1), number, true},
        {"3 blank px past a one-digit number's end on its lowest rows", solid(x0 - 23, x0 - 3, y1), one_digit, false},
        {"3 blank px past a number's end, above its lowest rows", solid(x0 - 23, x0 - 3, y1 + 10), number, true},
        {"3 blank px past a number's end, under its line", solid(x0 - 23, x0 - 3, y0 - 2), number, true},
        {"3 blank px past the end of a text that is no number, on its lowest rows", solid(x0 - 23, x0 - 3, y1), several,
         true},
        {"3 blank px before a number's start on its lowest rows", solid(x1 + 3, x1 + 23, y1), number, true},
        {"one blank px before a number's start on its lowest rows", solid(x1 + 1, x1 + 21, y1), number, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dot_clear_of_ink(200.3f, 200.3f, c.text, c.signs, c.run_end), c.clear) << c.name;
}

// The glyphs printed as one text make one box: a dot between two of them is
// left out; between two texts each of one glyph it stays, well clear of both.
TEST(DotsBesideTexts, TheGlyphsOfOneTextMakeOneBox) {
    static bool one_text = false, clear = false;
    for (bool one : {true, false}) {
        one_text = one;
        run_headless(
            [] {
                RT_SET_FONT_SIZE(16);
                if (one_text) begin_one_text();
                RT_TEXT(100, 100, "1", 3, 3, 0);
                RT_TEXT(160, 100, "1", 3, 3, 0);
                if (one_text) end_one_text();
                clear = dot_clear_of_text(140, 124);
            },
            {});
        EXPECT_EQ(clear, !one) << (one ? "one text" : "two texts");
    }
}

// A dot beside a text of many glyphs keeps clear of it exactly as it keeps
// clear of the text's ink taken whole: at every place about a line of text
// (between its glyphs, past its ends, above and below, slanting off its
// corners).
TEST(DotsBesideTexts, ADotAsksATextOfManyGlyphsAsItsWholeInk) {
    static int places = 0, differ = 0, kept_out = 0;
    run_headless(
        [] {
            RT_SET_FONT_SIZE(16);
            begin_one_text();
            RT_TEXT(100, 100, "AB=12.5cm", 3, 3, 0);
            end_one_text();
            InkRuns whole;
            int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
            for (const InkRuns& glyph : standing_text_ink(0, 0, 2000, 2000))
                for (const InkRun& r : glyph) {
                    whole.push_back(r);
                    x0 = std::min(x0, r.x0), x1 = std::max(x1, r.x1), y0 = std::min(y0, r.y), y1 = std::max(y1, r.y);
                }
            for (float y = static_cast<float>(y0 - 6); y <= static_cast<float>(y1 + 6); y += 0.5f)
                for (float x = static_cast<float>(x0 - 6); x <= static_cast<float>(x1 + 6); x += 1.5f) {
                    ++places;
                    const bool clear = dot_clear_of_text(x, y);
                    differ += clear != dot_clear_of_ink(x, y, whole, {.several = true, .number = true});
                    kept_out += !clear;
                }
        },
        {});
    EXPECT_GT(places, 1000);
    EXPECT_GT(kept_out, 100);  // the dots near the text are kept out
    EXPECT_LT(kept_out, places);
    EXPECT_EQ(differ, 0);
}

// Where a text stands is noted as the page at one device pixel a logical
// pixel has it, whatever the surface's scale. A glyph placed by the centre of
// its ink goes to whole device pixels, and its ink's extents are hinted on
// them: noted from there, a dot of an arc or a label beside it would decide
// otherwise in each window size, and a window resized while the page is shown
// would keep what it decided at its old size.
TEST(DotsBesideTexts, AGlyphPlacedByItsInkIsNotedWhereTheOnePixelPageHasIt) {
    static float centre_x = 0, centre_y = 0;
    static std::vector<InkRun> noted;
    auto page = [] {
        RT_SET_FONT_NAME("Times New Roman"_sj);
        RT_SET_FONT_ITALIC(true);
        RT_TEXT(0, 0, "a", 1, 1, 7, GlyphInk{.em = 27, .centre_x = centre_x, .centre_y = centre_y});
        noted.clear();
        for (const InkRuns& glyph : standing_text_ink(0, 0, 1440, 900)) noted.insert(noted.end(), glyph.begin(), glyph.end());
    };
    auto as_text = [](const std::vector<InkRun>& runs) {
        std::string text;
        for (const InkRun& r : runs) text += std::to_string(r.y) + ":" + std::to_string(r.x0) + "-" + std::to_string(r.x1) + " ";
        return text;
    };
    for (int step = 0; step < 8; ++step) {
        centre_x = 400 + step * 0.125f, centre_y = 300 + step * 0.125f;
        run_headless(page, {});
        const std::string at_one = as_text(noted);
        ASSERT_FALSE(noted.empty());
        for (int scale : {2, 3}) {
            HeadlessOptions finer;
            finer.scale = scale;
            run_headless(page, finer);
            EXPECT_EQ(as_text(noted), at_one) << "centre (" << centre_x << ", " << centre_y << ") at scale " << scale;
        }
    }
}

// ------------------------------------------------------------------ halos

// The name of the point (200, 200) for the halos: an "O" of 12 x 16 px, its
// inside 6 px across, centred on the point. Its halo, 2 px round it with its
// inside, fills the box (192, 190)-(207, 209).
InkRuns ring_round_the_point() {
    InkRuns ring = block(194, 192, 206, 194);
    for (const InkRun& r : block(194, 206, 206, 208)) ring.push_back(r);
    for (int y = 194; y < 206; ++y) ring.push_back({y, 194, 197}), ring.push_back({y, 203, 206});
    return ring;
}

bool in_halo(int x, int y) { return x >= 192 && x <= 207 && y >= 190 && y <= 209; }

// The pixels about the halo, row by row.
std::vector<unsigned> pixels_about_the_halo() {
    std::vector<unsigned> all;
    for (int y = 140; y < 260; ++y)
        for (int x = 80; x < 320; ++x) all.push_back(pixel(x, y));
    return all;
}

// Only the lines through a name's point break round it: each shape, drawn
// before the halo (and handed to it as a line through the point, or not) or
// after it, leaves the halo blank or shows whole across it, and is left
// whole everywhere else, against the same shapes drawn with no halo.
TEST(Halos, OnlyTheLinesThroughTheNamesPointBreakRoundIt) {
    using Draw = void (*)();
    struct Case {
        const char* name;
        Draw before;
        std::vector<DrawnLine> handed;
        Draw after;
        bool broken;
    };
    const Draw nothing = [] {};
    const Case cases[] = {
        {"a line through the point, drawn before and handed to the halo",
         [] { RT_LINE(100, 200, false, 300, 200, 0); }, {{100, 200, 300, 200, 3}}, nothing, true},
        {"a line through the point, drawn after", nothing, {}, [] { RT_LINE(200, 150, false, 200, 250, 0); }, true},
        {"a line 2 px off the point, drawn after with a pen 5 px wide", nothing, {},
         [] {
             RT_SET_LINE_WIDTH(5);
             RT_LINE(100, 202, false, 300, 202, 0);
         },
         true},
        {"a line 2 px off the point, drawn after with a pen 3 px wide", nothing, {},
         [] { RT_LINE(100, 202, false, 300, 202, 0); }, false},
        {"a line off the point drawn before, one through it handed to the halo",
         [] { RT_LINE(100, 196, false, 300, 196, 0); }, {{100, 200, 300, 200, 3}}, nothing, false},
        {"a line through the point, drawn before and not handed to the halo",
         [] { RT_LINE(200, 150, false, 200, 250, 0); }, {}, nothing, false},
        {"a slanting line off the point, drawn after", nothing, {}, [] { RT_LINE(150, 160, false, 250, 260, 0); },
         false},
        {"a dot of a dotted arc on the point, drawn after", nothing, {},
         [] {
             RT_SET_LINE_WIDTH(1);
             RT_CIRCLE(200, 200, 0.5f, 0, 1, 0, 0, true, -1);
         },
         false},
        {"a run of dots across the point, drawn after", nothing, {},
         [] {
             RT_SET_LINE_WIDTH(1);
             draw_dots({{195, 198, true}, {200, 200, true}, {205, 202, true}}, 0);
         },
         false},
        {"a filled sector from the point, drawn after", nothing, {},
         [] { RT_CIRCLE(200, 200, 30, 5, 1, 0.0f, 0.25f, true, 5); }, false},
        {"a circle through the point, drawn after", nothing, {}, [] { RT_CIRCLE(200, 220, 20, 0, 1, 0, 0); }, false},
        {"a right-angle square at the point, drawn after", nothing, {},
         [] { RT_POLYLINE({190, 200, 190, 190, 200, 190}, 0); }, false},
        {"a box round the point, drawn after", nothing, {}, [] { RT_LINE(195, 195, false, 205, 205, 0, 1); }, false},
    };
    static const Case* current = nullptr;
    static bool with_halo = false;
    static std::vector<unsigned> seen;
    auto draw = [] {
        RT_SET_LINE_WIDTH(3);
        current->before();
        if (with_halo) break_strokes_around(ring_round_the_point(), 2, 200, 200, current->handed);
        current->after();
        seen = pixels_about_the_halo();
    };
    for (const Case& c : cases) {
        current = &c;
        with_halo = false;
        run_headless(draw, {});
        std::vector<unsigned> expected = seen;
        int shown_in_halo = 0;
        for (int y = 140, i = 0; y < 260; ++y)
            for (int x = 80; x < 320; ++x, ++i)
                if (in_halo(x, y)) {
                    shown_in_halo += expected[i] != 0xFFFFFFu;
                    if (c.broken) expected[i] = 0xFFFFFFu;
                }
        ASSERT_GT(shown_in_halo, 0) << c.name << ": the shape never reaches the halo";
        with_halo = true;
        run_headless(draw, {});
        EXPECT_TRUE(seen == expected) << c.name << (c.broken ? ": not broken round the name" : ": not whole");
    }
}

// The halo clears the lines through the point from round the name, never
// the glyphs of a text printed over them before it: there it leaves what the
// text alone leaves.
TEST(Halos, TheGlyphsOfATextPrintedBeforeTheHaloStay) {
    static bool with_lines = false;
    static std::vector<unsigned> in_halo_box;
    std::vector<unsigned> text_alone;
    for (bool lines : {false, true}) {
        with_lines = lines;
        run_headless(
            [] {
                RT_SET_LINE_WIDTH(3);
                if (with_lines) RT_LINE(100, 200, false, 300, 200, 0);
                RT_TEXT(194, 190, "O", 1, 1, 3);
                if (with_lines) break_strokes_around(ring_round_the_point(), 2, 200, 200, {{100, 200, 300, 200, 3}});
                in_halo_box.clear();
                for (int y = 190; y <= 209; ++y)
                    for (int x = 192; x <= 207; ++x) in_halo_box.push_back(pixel(x, y));
            },
            {});
        if (!lines) text_alone = in_halo_box;
    }
    EXPECT_TRUE(in_halo_box == text_alone) << "the halo clears pixels of a glyph, or leaves the line";
}

// A line through the point drawn after the halo breaks round the name until
// an erase covers the halo; the name printed after shows whole. The trace
// gives the halo's box, its blank and its point.
TEST(Halos, ALineThroughThePointBreaksUntilAnEraseCoversTheHalo) {
    static int broken = -1, label_shows = -1, after_erase = -1;
    const std::string trace = run_traced(
        [] {
            RT_SET_LINE_WIDTH(3);
            break_strokes_around(ring_round_the_point(), 2, 200, 200, {});
            RT_LINE(200, 150, false, 200, 250, 0);
            broken = non_white_pixels(192, 190, 208, 210) == 0;
            RT_TEXT(194, 192, "O", 1, 1, 3);
            label_shows = non_white_pixels(192, 190, 208, 210) > 0;
            RT_LINE(170, 170, false, 230, 230, 15, 2, 15);
            RT_LINE(200, 150, false, 200, 250, 0);
            after_erase = pixel(200, 200) == palette_rgb[0];
        },
        {});
    EXPECT_EQ(broken, 1) << "the line through the point drawn after shows in the halo";
    EXPECT_EQ(label_shows, 1) << "the name printed after the halo does not show";
    EXPECT_EQ(after_erase, 1) << "the halo outlives an erase that covers it";
    EXPECT_NE(trace.find("halo\t192\t190\t207\t209\t2\t200\t200\n"), std::string::npos) << trace.substr(0, 400);
}

// A window resized while a halo stands draws the page again as a surface of
// the new size draws it from the start: the halo clears the lines handed to
// it, not a line through its point drawn before it and not handed, and
// breaks the line through its point drawn after it.
TEST(Halos, ANewSizeDrawsTheHaloAgainAsItWasDrawn) {
    auto page = [] {
        RT_SET_LINE_WIDTH(3);
        RT_LINE(100, 200, false, 300, 200, 0);
        RT_LINE(150, 150, false, 250, 250, 0);
        break_strokes_around(ring_round_the_point(), 2, 200, 200, {{100, 200, 300, 200, 3}});
        RT_LINE(200, 150, false, 200, 250, 0);
    };
    EXPECT_TRUE(redrawn_as_drawn_at_twice_the_size(page));
}

// ------------------------------------------------------------------ the window's picture

// The surface shown in the window, each window pixel the average of its
// samples x samples surface pixels: a flat colour stays exactly that colour,
// an edge pixel takes the share of its samples that the drawing covers, and
// a change reaches only the window pixels over it.
TEST(PictureScaler, AveragesSamplesAndUpdatesLocally) {
    using platform_detail::PictureScaler;
    using platform_detail::PixelRect;
    struct Case {
        int samples;
        int window_w, window_h;
        PixelRect target;
    };
    const Case cases[] = {
        {2, 1920, 1080, {96, 0, 1728, 1080}},  // a common screen, pillarboxed
        {2, 1000, 1000, {0, 187, 1000, 625}},  // smaller than the page, letterboxed
        {3, 600, 375, {0, 0, 600, 375}},       // smaller than half the page
        {1, 3200, 2000, {0, 0, 3200, 2000}},   // a fine screen: copied
    };
    const std::uint32_t page = 0xFFFFFF, ink = 0x0000AA;
    for (const Case& c : cases) {
        const int k = c.samples, sw = c.target.w * k, sh = c.target.h * k;
        std::vector<std::uint32_t> source(static_cast<std::size_t>(sw) * sh, page);
        // One window pixel in the middle with one sample of ink in each row
        // of its samples: a share of 1 / k of it is covered.
        const int mx = c.target.w / 2, my = c.target.h / 2;
        for (int j = 0; j < k; ++j) source[static_cast<std::size_t>(my * k + j) * sw + mx * k] = ink;
        PictureScaler scaler;
        scaler.layout(k, c.target);
        const PixelRect t = scaler.target();
        std::vector<std::uint32_t> window(static_cast<std::size_t>(c.window_w) * c.window_h, 0);
        auto* out = reinterpret_cast<unsigned char*>(window.data() + static_cast<std::size_t>(t.y) * c.window_w + t.x);
        scaler.render(reinterpret_cast<const unsigned char*>(source.data()), sw * 4, out, c.window_w * 4, t);
        auto at = [&](int x, int y) { return window[static_cast<std::size_t>(t.y + y) * c.window_w + t.x + x] & 0xFFFFFF; };
        for (int y = 0; y < t.h; y += 7) {
            for (int x = 0; x < t.w; x += 7) {
                if (x == mx && y == my) continue;
                ASSERT_EQ(at(x, y), page) << k << " samples at " << x << "," << y;
            }
        }
        auto channel = [](std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); };
        for (int shift : {0, 8, 16}) {
            const int want = (channel(page, shift) * (k - 1) + channel(ink, shift)) * k;  // of k * k samples
            EXPECT_NEAR(channel(at(mx, my), shift) * k * k, want, k * k / 2 + 1) << k << " samples";
        }
        EXPECT_EQ(window[0] & 0xFFFFFF, c.target.x > 0 || c.target.y > 0 ? 0u : at(0, 0));

        // A small change in the middle of the surface reaches the window
        // pixels over it and no others.
        PixelRect r = scaler.affected(sw / 2, sh / 2, sw / 2 + 10, sh / 2 + 5);
        EXPECT_EQ(r.x, t.x + sw / 2 / k);
        EXPECT_EQ(r.y, t.y + sh / 2 / k);
        EXPECT_EQ(r.x + r.w, t.x + (sw / 2 + 10 + k - 1) / k);
        EXPECT_EQ(r.y + r.h, t.y + (sh / 2 + 5 + k - 1) / k);
        // The window pixels that read those surface pixels alone.
        PixelRect inner = scaler.within(sw / 2, sh / 2, sw / 2 + 10, sh / 2 + 5);
        EXPECT_EQ(inner.x, t.x + (sw / 2 + k - 1) / k);
        EXPECT_EQ(inner.x + inner.w, t.x + (sw / 2 + 10) / k);
    }
}

}  // namespace

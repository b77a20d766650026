// The ink that formula glyphs leave on the surface: italic letters and the
// script l stand on the line of the gothic digits beside them, at a lower-case
// letter's height, and leave the next glyph (a prime, "=", "m") a mark of its
// own; the window's finer surface shows the same placement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/framework.h"
#include "headless_run.h"

using lesson::testing::HeadlessRun;
using lesson::testing::Ink;
using lesson::testing::TraceEvent;

namespace lesson {
namespace {

// One glyph of a printed text: where its text event put it, and in which face.
struct Glyph {
    double x, y;
    std::string face, text;
};

// The glyphs drawn for the print event of `text` (UTF-8), in order.
std::vector<Glyph> glyphs_of(const HeadlessRun& run, const std::string& text) {
    std::vector<Glyph> glyphs;
    bool inside = false;
    for (const TraceEvent& e : run.events) {
        if (e.kind == "print") {
            if (inside) break;
            inside = e.last() == text;
            continue;
        }
        if (inside && e.kind == "text") glyphs.push_back({e.num(0), e.num(1), e.str(5), e.last()});
    }
    return glyphs;
}

// What one line of lesson text shows around an italic letter.
struct LineInk {
    Ink letter, digit, next;
    int marks = 0;  // separate marks from the letter up to the end of the next glyph
};

// The rows a line of lesson text may ink, from the top of its line.
struct Band {
    double top, bottom;
};
Band line_band(double line_top) { return {line_top - 24, line_top + 56}; }

// Ink of glyph `letter` (an index into `glyphs`), of the gothic glyph `digit`
// and of the glyph after the letter, in the rows of `band`.
LineInk line_ink(const std::vector<Glyph>& glyphs, std::size_t letter, std::size_t digit, int colour,
                 Band band) {
    auto column_end = [&](std::size_t i) { return i + 1 < glyphs.size() ? glyphs[i + 1].x : glyphs[i].x + 40; };
    const double top = band.top, bottom = band.bottom;
    LineInk ink;
    ink.letter = testing::ink_in(colour, glyphs[letter].x, top, column_end(letter), bottom);
    ink.digit = testing::ink_in(colour, glyphs[digit].x, top, column_end(digit), bottom);
    if (letter + 1 < glyphs.size()) {
        ink.next = testing::ink_in(colour, glyphs[letter + 1].x, top, column_end(letter + 1), bottom);
        ink.marks = testing::ink_marks(colour, glyphs[letter].x - 4, top, column_end(letter + 1), bottom);
    }
    return ink;
}

// A digit's height and foot against a lower-case letter's: the letter stands
// on the same line and is between half and nine tenths as tall.
void expect_lower_case_beside(const Ink& letter, const Ink& digit, const std::string& what) {
    ASSERT_GT(letter.pixels, 0) << what;
    ASSERT_GT(digit.pixels, 0) << what;
    EXPECT_NEAR(letter.bottom, digit.bottom, 3) << what << ": foot of the letter against the digit's";
    EXPECT_GE(letter.height(), 0.5 * digit.height()) << what;
    EXPECT_LE(letter.height(), 0.9 * digit.height()) << what;
    // Its own proportions: an italic a, c or x is about as wide as it is tall.
    EXPECT_LT(letter.width(), 1.6 * letter.height()) << what;
}

void wait_for_a_key() {
    while (RT_KEY().empty()) {
    }
}

void print_at(float x, float y, const char* text) {
    YMOTO = 0;
    DSM1 = x;
    DSM2 = y;
    KKAI = to_cp932(text);
    PUT_TEXT();
}

// ------------------------------------------------------------------ lesson text

struct TextCase {
    const char* name;
    const char* text;    // UTF-8 lesson markup, printed at (100, 300)
    std::size_t letter;  // index of the italic letter's glyph
    std::size_t digit;   // index of the gothic digit beside it
    int marks;           // separate marks from the letter to the end of the glyph after it
    bool next_on_line;   // the glyph after the letter stands on the line (not a prime)
};

TEST(FormulaGlyphInk, ItalicLettersStandOnTheLineOfTheDigits) {
    static const TextCase cases[] = {
        {"x between a digit and =", "4x=24", 1, 0, 3, false},
        {"c of cm after a digit", "4cm", 1, 0, 2, true},
        {"a before a prime", "2a'", 1, 0, 2, false},
        {"c before a prime", "3c'", 1, 0, 2, false},
        {"x before a letter", "6xy", 1, 0, 2, false},
        {"a before a colon", "5a:b", 1, 0, 3, false},
    };
    for (const TextCase& c : cases) {
        HeadlessRun run = testing::run_case([&] {
            print_at(100, 300, c.text);
            wait_for_a_key();
        });
        const std::vector<Glyph> glyphs = glyphs_of(run, c.text);
        ASSERT_GT(glyphs.size(), c.letter + 1) << c.name;
        ASSERT_EQ(glyphs[c.letter].face, "Times New Roman") << c.name;
        const LineInk ink = line_ink(glyphs, c.letter, c.digit, 0, line_band(300));
        expect_lower_case_beside(ink.letter, ink.digit, c.name);
        EXPECT_EQ(ink.marks, c.marks) << c.name << ": the letter runs into the glyph after it";
        // The gothic letter after it stands on the same line.
        if (c.next_on_line) {
            EXPECT_NEAR(ink.next.bottom, ink.digit.bottom, 3) << c.name;
        }
    }
}

// In a built-up fraction the letters and digits are smaller and wider spaced;
// numerator and denominator each keep their letters on their own line.
TEST(FormulaGlyphInk, ItalicLettersInAFraction) {
    HeadlessRun run = testing::run_case([] {
        print_at(100, 300, "ﾀ25a/9xﾀ");
        wait_for_a_key();
    });
    const std::vector<Glyph> glyphs = glyphs_of(run, "ﾀ25a/9xﾀ");
    // The denominator comes first: "9", "x", then the numerator "2", "5", "a".
    ASSERT_EQ(glyphs.size(), 5u);
    ASSERT_EQ(glyphs[1].text, "x");
    ASSERT_EQ(glyphs[4].text, "a");
    const double below = glyphs[0].y, above = glyphs[2].y;
    std::vector<Glyph> denominator(glyphs.begin(), glyphs.begin() + 2);
    std::vector<Glyph> numerator(glyphs.begin() + 2, glyphs.end());
    // The bar, 4 pixels wide on y = 325, covers rows 323 to 326.
    ASSERT_EQ(below, 328);
    ASSERT_EQ(above, 290);
    const LineInk low = line_ink(denominator, 1, 0, 0, {327, 400});
    const LineInk high = line_ink(numerator, 2, 1, 0, {240, 323});
    expect_lower_case_beside(low.letter, low.digit, "x under the bar");
    expect_lower_case_beside(high.letter, high.digit, "a over the bar");
    // Neither letter touches the bar.
    EXPECT_LT(high.letter.bottom, 323);
    EXPECT_GT(low.letter.top, 327);
}

// ------------------------------------------------------------------ the script l

// The script l of line names keeps its place: the standard hand stands on the
// digits' line, the large hand of Peltrix and Mondrec lets its loop reach a
// few pixels below it.
TEST(FormulaGlyphInk, ScriptLSitsOnTheLine) {
    struct Case {
        const char* name;
        bool large;
        double lowest, highest;  // foot of the l below the digits' foot, in pixels
    };
    static const Case cases[] = {
        {"standard l", false, -3, 3},
        {"large l", true, 0, 6},
    };
    for (const Case& c : cases) {
        testing::CaseSettings settings;
        settings.large_script_l = c.large;
        HeadlessRun run = testing::run_case(
            [&] {
                print_at(100, 300, "2l");
                wait_for_a_key();
            },
            settings);
        const std::vector<Glyph> glyphs = glyphs_of(run, "2l");
        ASSERT_EQ(glyphs.size(), 2u) << c.name;
        ASSERT_EQ(glyphs[1].face, "MT Extra") << c.name;
        const LineInk ink = line_ink(glyphs, 1, 0, 0, line_band(300));
        ASSERT_GT(ink.letter.pixels, 0) << c.name;
        EXPECT_GE(ink.letter.bottom - ink.digit.bottom, c.lowest) << c.name;
        EXPECT_LE(ink.letter.bottom - ink.digit.bottom, c.highest) << c.name;
    }
}

// ------------------------------------------------------------------ whole pages

// Hestira's drill: "4x=24" reads as four times x, not as a power, in the
// headless picture and on the window's finer surface alike.
TEST(FormulaGlyphInk, DrillLineOnBothSurfaces) {
    Ink letter_at[2], digit_at[2];
    for (int scale : {1, 2}) {
        HeadlessRun run = testing::run_here("hestira", "2{enter}3{enter}kk1{enter}",
                                            {.random = {0.6f, 0.6f, 0.2f}, .scale = scale});
        const std::vector<Glyph> glyphs = glyphs_of(run, "4x=24");
        ASSERT_GE(glyphs.size(), 4u) << "scale " << scale;
        const TraceEvent* line = run.find_text("print", "4x=24");
        ASSERT_NE(line, nullptr);
        const LineInk ink = line_ink(glyphs, 1, 0, static_cast<int>(line->num(2)), line_band(line->num(1)));
        expect_lower_case_beside(ink.letter, ink.digit, "scale " + std::to_string(scale));
        EXPECT_EQ(ink.marks, 3) << "scale " << scale;  // x and the two bars of "="
        letter_at[scale - 1] = ink.letter;
        digit_at[scale - 1] = ink.digit;
    }
    // The finer surface draws the same glyphs in the same places.
    EXPECT_NEAR(letter_at[1].bottom, letter_at[0].bottom, 1);
    EXPECT_NEAR(letter_at[1].top, letter_at[0].top, 1.5);
    EXPECT_NEAR(letter_at[1].left, letter_at[0].left, 1.5);
    EXPECT_NEAR(letter_at[1].right, letter_at[0].right, 1.5);
    EXPECT_NEAR(digit_at[1].bottom, digit_at[0].bottom, 1);
}

// Peltrix lesson 2: the heading "a:a'=b:b'" shows both primes.
TEST(FormulaGlyphInk, PrimeAfterAnItalicLetterInAHeading) {
    HeadlessRun run = testing::run_here("peltrix", "2{enter}3{enter}");
    const TraceEvent* heading = nullptr;
    for (const TraceEvent& e : run.events)
        if (e.kind == "print" && e.last().find("a:a'=b:b'") != std::string::npos) heading = &e;
    ASSERT_NE(heading, nullptr);
    const std::vector<Glyph> glyphs = glyphs_of(run, heading->last());
    std::size_t second_a = 0;
    for (std::size_t i = 0; i + 1 < glyphs.size(); ++i)
        if (glyphs[i].text == "a" && glyphs[i + 1].text == "'") second_a = i;
    ASSERT_GT(second_a, 0u);
    const int colour = static_cast<int>(heading->num(2));
    const double top = heading->num(1);
    const Band band = line_band(top);
    EXPECT_EQ(testing::ink_marks(colour, glyphs[second_a].x - 4, band.top, glyphs[second_a + 2].x, band.bottom), 2)
        << "the prime runs into the a before it";
}

}  // namespace
}  // namespace lesson

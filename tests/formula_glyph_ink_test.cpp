// The ink that formula glyphs leave on the surface: italic letters and the
// script l stand on the line of the gothic digits beside them, at a lower-case
// letter's height, and leave the next glyph (a prime, "=", "m") a mark of its
// own; the signs that misread when stretched to their cells (a fraction's
// prime, the decimal point, the multiplication sign) and the italic letters
// in their advances read as meant; an angle's value in the small type keeps
// its shape at two thirds of the size; the window's finer surface shows the
// same placement.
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

// ------------------------------------------------------------------ signs

// A piece of a printed line in a colour of its own, so that the ink of the
// sign under test stands apart from its neighbours' even where they touch.
struct Piece {
    const char* text;  // UTF-8 lesson markup
    int colour;
};

void print_pieces(float x, float y, const std::vector<Piece>& pieces) {
    DSM1 = x;
    DSM2 = y;
    for (const Piece& p : pieces) {
        YMOTO = static_cast<float>(p.colour);
        KKAI = to_cp932(p.text);
        PUT_TEXT();
    }
}

// Every glyph the case drew, from the print event of its first piece on.
std::vector<Glyph> glyphs_from(const HeadlessRun& run, const std::string& first) {
    std::vector<Glyph> glyphs;
    bool inside = false;
    for (const TraceEvent& e : run.events) {
        if (e.kind == "print" && e.last() == first) inside = true;
        if (inside && e.kind == "text") glyphs.push_back({e.num(0), e.num(1), e.str(5), e.last()});
    }
    return glyphs;
}

std::size_t index_of(const std::vector<Glyph>& glyphs, const std::string& text, std::size_t from = 0) {
    for (std::size_t i = from; i < glyphs.size(); ++i)
        if (glyphs[i].text == text) return i;
    return glyphs.size();
}

double centre_x(const Ink& ink) { return (ink.left + ink.right) / 2; }
double centre_y(const Ink& ink) { return (ink.top + ink.bottom) / 2; }

enum class Sign {
    prime_over_bar,      // a prime in a numerator
    prime_under_bar,     // a prime in a denominator
    decimal_point,       // the point between two digits, in colour 5
    decimal_point_in_fraction,  // the point between two digits of a numerator
    times,               // the multiplication sign between two numbers, in colour 5
    letter,              // an italic letter between gothic glyphs, in colour 5
    letter_in_fraction,  // an italic letter between the digits of a numerator or denominator
};

struct SignCase {
    const char* name;
    Sign sign;
    std::vector<Piece> pieces;  // printed at (100, 300)
    const char* glyph;          // the text event of the sign (UTF-8)
};

// The line's rows: lesson text, or the rows above and below a fraction's bar.
constexpr double line_top = 300;

// What a sign looks like beside the glyphs around it, on the surface of the
// run just made.
void check_sign(const SignCase& c, const HeadlessRun& run, const std::string& what) {
    const std::vector<Glyph> glyphs = glyphs_from(run, c.pieces.front().text);
    const std::size_t i = index_of(glyphs, c.glyph);
    ASSERT_LT(i, glyphs.size()) << what << ": no glyph " << c.glyph;
    const Glyph& g = glyphs[i];
    const Band band = line_band(line_top);
    switch (c.sign) {
    case Sign::prime_over_bar:
    case Sign::prime_under_bar: {
        // The fraction's row: a digit, the letter, the prime, a digit.
        ASSERT_GE(i, 2u) << what;
        ASSERT_LT(i + 1, glyphs.size()) << what;
        const double pen = g.x, letter_pen = glyphs[i - 1].x - 4, digit_pen = glyphs[i - 2].x;
        const Ink bar = testing::ink_in(0, digit_pen, line_top + 20, pen + 12, line_top + 30);
        ASSERT_GT(bar.pixels, 0) << what << ": no fraction bar";
        const bool over = c.sign == Sign::prime_over_bar;
        const double top = over ? band.top : bar.bottom, bottom = over ? bar.top : band.bottom;
        const Ink digit = testing::ink_in(0, digit_pen, top, letter_pen, bottom);
        const Ink letter = testing::ink_in(0, letter_pen, top, pen, bottom);
        // The prime's own marks: a letter set a pixel further right (Cairo
        // 1.18 places glyphs at quarter pixels) reaches with its bowl into
        // the prime's columns, and that ink is the letter's.
        const Ink prime = testing::ink_of_marks_from(0, pen - 1, letter_pen, top, pen + 12, bottom);
        const Ink next = testing::ink_in(0, pen + 12, top, pen + 44, bottom);
        ASSERT_TRUE(digit.pixels && letter.pixels && prime.pixels && next.pixels) << what;
        EXPECT_LE(prime.height(), 0.5 * digit.height()) << what << ": the prime as large as in lesson text";
        EXPECT_GE(prime.top, digit.top - 1) << what << ": the prime above the row's digits";
        EXPECT_LE(prime.bottom, letter.top + letter.height() / 2) << what << ": the prime not at the letter's top";
        EXPECT_LE(prime.left - letter.right, 8) << what << ": the prime far from its letter";
        EXPECT_GE(next.left - prime.right, 2) << what << ": the prime runs into the next glyph";
        if (!over) {
            EXPECT_GE(prime.top - bar.bottom, 3) << what << ": the prime hangs from the bar";
        }
        break;
    }
    case Sign::decimal_point: {
        const double pen = g.x + 3;  // the point's cell starts 3 pixels before its advance
        const Ink dot = testing::ink_in(5, pen - 10, band.top, pen + 18, band.bottom);
        const Ink before = testing::ink_in(0, pen - 30, band.top, pen, band.bottom);
        const Ink after = testing::ink_in(0, pen, band.top, pen + 36, band.bottom);
        ASSERT_TRUE(dot.pixels && before.pixels && after.pixels) << what;
        EXPECT_GE(dot.width(), 0.75 * dot.height()) << what << ": the point is not round";
        EXPECT_LE(dot.width(), 1.34 * dot.height()) << what << ": the point is not round";
        EXPECT_GE(dot.height(), 4) << what;
        EXPECT_NEAR(dot.bottom, before.bottom, 1) << what << ": the point off the digits' line";
        EXPECT_GE(dot.left, pen) << what << ": the point leaves its advance";
        EXPECT_LE(dot.right, pen + 8) << what << ": the point leaves its advance";
        EXPECT_GE(dot.left - before.right, 3) << what << ": the point against the digit before it";
        EXPECT_GE(after.left - dot.right, 3) << what << ": the point against the digit after it";
        break;
    }
    case Sign::decimal_point_in_fraction: {
        ASSERT_GE(i, 1u) << what;
        ASSERT_LT(i + 1, glyphs.size()) << what;
        const double pen = g.x + 3;
        const Ink bar = testing::ink_in(0, glyphs[i - 1].x, line_top + 20, pen + 40, line_top + 30);
        ASSERT_GT(bar.pixels, 0) << what << ": no fraction bar";
        const Ink dot = testing::ink_in(0, pen - 3, band.top, pen + 11, bar.top);
        const Ink before = testing::ink_in(0, glyphs[i - 1].x, band.top, pen - 3, bar.top);
        const Ink after = testing::ink_in(0, pen + 11, band.top, pen + 40, bar.top);
        ASSERT_TRUE(dot.pixels && before.pixels && after.pixels) << what << ": no point over the bar";
        EXPECT_GE(dot.width(), 0.75 * dot.height()) << what << ": the point is not round";
        EXPECT_LE(dot.width(), 1.34 * dot.height()) << what << ": the point is not round";
        EXPECT_NEAR(dot.bottom, before.bottom, 1) << what << ": the point off the digits' line";
        EXPECT_GE(dot.left, pen) << what << ": the point leaves its advance";
        EXPECT_LE(dot.right, pen + 8) << what << ": the point leaves its advance";
        EXPECT_GE(bar.top - dot.bottom, 3) << what << ": the point on the bar";
        break;
    }
    case Sign::times: {
        const double pen = g.x + 4;  // the sign's cell starts 4 pixels before its advance
        const Ink cross = testing::ink_in(5, pen - 20, band.top, pen + 47, band.bottom);
        const Ink before = testing::ink_in(0, pen - 27, band.top, pen, band.bottom);
        const Ink after = testing::ink_in(0, pen + 27, band.top, pen + 54, band.bottom);
        // "=" and the "+" after the next digit, whose heights the sign keeps.
        const std::size_t e = index_of(glyphs, "=");
        ASSERT_LT(e, glyphs.size()) << what;
        const Ink equals = testing::ink_in(0, glyphs[e].x, band.top, glyphs[e].x + 24, band.bottom);
        const Ink plus = testing::ink_in(0, pen + 54, band.top, pen + 80, band.bottom);
        ASSERT_TRUE(cross.pixels && before.pixels && after.pixels && equals.pixels && plus.pixels) << what;
        EXPECT_LE(cross.height(), 0.6 * before.height()) << what << ": the sign as tall as a digit";
        EXPECT_LE(cross.width(), 0.6 * before.height()) << what << ": the sign as wide as a digit";
        EXPECT_NEAR(centre_y(cross), (centre_y(equals) + centre_y(plus)) / 2, 1.5)
            << what << ": the sign off the height of = and +";
        EXPECT_NEAR(centre_x(cross), (centre_x(before) + centre_x(after)) / 2, 2)
            << what << ": the sign nearer one number than the other";
        EXPECT_GE(cross.left - before.right, 3) << what;
        EXPECT_GE(after.left - cross.right, 3) << what;
        break;
    }
    case Sign::letter: {
        const double pen = g.x - 4;  // the letter's cell starts 4 pixels into its advance
        const Ink letter = testing::ink_in(5, pen - 20, band.top, pen + 47, band.bottom);
        ASSERT_GT(letter.pixels, 0) << what;
        EXPECT_NEAR(centre_x(letter), pen + 13.5, 0.75) << what << ": the letter off the middle of its advance";
        break;
    }
    case Sign::letter_in_fraction: {
        const double pen = g.x - 4;
        const bool over = g.y < line_top - 10;
        // Clear of the bar on y = 325 (rows 323 to 327 on the finer surface).
        const double top = over ? band.top : line_top + 29, bottom = over ? line_top + 22 : band.bottom;
        const Ink letter = testing::ink_in(0, pen, top, pen + 32, bottom);
        ASSERT_GT(letter.pixels, 0) << what;
        EXPECT_NEAR(centre_x(letter), pen + 16, 0.75) << what << ": the letter off the middle of its advance";
        break;
    }
    }
}

TEST(FormulaGlyphInk, SignsReadAsTheyAreMeant) {
    static const SignCase cases[] = {
        {"prime over the bar", Sign::prime_over_bar, {{"ﾀ2a'5/7ﾀ", 0}}, "'"},
        {"prime after a gothic letter over the bar", Sign::prime_over_bar, {{"ﾀ2b'5/7ﾀ", 0}}, "'"},
        {"prime under the bar", Sign::prime_under_bar, {{"ﾀ7/2a'5ﾀ", 0}}, "'"},
        {"prime after a gothic letter under the bar", Sign::prime_under_bar, {{"ﾀ7/2b'5ﾀ", 0}}, "'"},
        {"decimal point after 7", Sign::decimal_point, {{"7", 0}, {".", 5}, {"3", 0}}, "."},
        {"decimal point after 1", Sign::decimal_point, {{"21", 0}, {".", 5}, {"9", 0}}, "."},
        {"decimal point before 0", Sign::decimal_point, {{"3", 0}, {".", 5}, {"05", 0}}, "."},
        {"decimal point in a numerator", Sign::decimal_point_in_fraction, {{"ﾀ1.5/3ﾀ", 0}}, "."},
        {"times between numbers", Sign::times, {{"9x=11", 0}, {"*", 5}, {"6+1", 0}}, "×"},
        {"a between a digit and +", Sign::letter, {{"4", 0}, {"a", 5}, {"+4", 0}}, "a"},
        {"x between digits", Sign::letter, {{"2", 0}, {"x", 5}, {"3", 0}}, "x"},
        {"c between a digit and m", Sign::letter, {{"4", 0}, {"c", 5}, {"m", 0}}, "c"},
        {"a between digits over the bar", Sign::letter_in_fraction, {{"ﾀ2a5/3ﾀ", 0}}, "a"},
        {"x between digits under the bar", Sign::letter_in_fraction, {{"ﾀ3/2x5ﾀ", 0}}, "x"},
    };
    for (const SignCase& c : cases)
        for (int scale : {1, 2}) {
            testing::CaseSettings settings;
            settings.scale = scale;
            HeadlessRun run = testing::run_case(
                [&] {
                    print_pieces(100, line_top, c.pieces);
                    wait_for_a_key();
                },
                settings);
            check_sign(c, run, std::string(c.name) + " at scale " + std::to_string(scale));
        }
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

// ------------------------------------------------------------------ the small type

// An angle's value in the small type reads as the lesson's own value at two
// thirds of its size, on both surfaces: as tall and as wide within 2 px, its
// 6, 0 and ° still three marks, the degree sign at the digits' top and clear
// of the 0 (a value that keeps its shape, not a squeezed one).
TEST(FormulaGlyphInk, SmallTypeIsTheValueAtTwoThirds) {
    for (int scale : {1, 2}) {
        const std::string what = "at scale " + std::to_string(scale);
        testing::CaseSettings settings;
        settings.scale = scale;
        HeadlessRun run = testing::run_case(
            [&] {
                print_at(100, 300, "60%");
                YMOTO = 0;
                DSM1 = 100;
                DSM2 = 500;
                KKAI = to_cp932("60%");
                put_small_text();
                wait_for_a_key();
            },
            settings);
        const Ink full = testing::ink_in(0, 90, 280, 220, 370);
        const Ink small = testing::ink_in(0, 90, 480, 220, 570);
        ASSERT_GT(full.pixels, 0) << what;
        ASSERT_GT(small.pixels, 0) << what;
        EXPECT_NEAR(small.height(), full.height() * 2 / 3, 2) << what;
        EXPECT_NEAR(small.width(), full.width() * 2 / 3, 2) << what;
        EXPECT_EQ(testing::ink_marks(0, 90, 480, 220, 570), 3) << what;
        // The 0 and the degree sign: the sign's own columns, right of the 0's.
        std::vector<double> pens;  // of the full-size value's three glyphs, then the small one's
        bool in_value = false;
        for (const TraceEvent& e : run.events) {
            if (e.kind == "print" || e.kind == "plain") in_value = e.last() == "60%";
            if (in_value && e.kind == "text") pens.push_back(e.num(0));
        }
        ASSERT_EQ(pens.size(), 6u) << what;
        const Ink zero = testing::ink_in(0, pens[4], 480, pens[5], 570);
        const Ink degree = testing::ink_in(0, pens[5], 480, 220, 570);
        EXPECT_GE(degree.left - zero.right, 1) << what << ": the degree sign against the 0";
        EXPECT_NEAR(degree.top, small.top, 1.5) << what << ": the degree sign below the digits' top";
        EXPECT_LT(degree.bottom, zero.top + zero.height() / 2) << what << ": the degree sign as low as the 0's middle";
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

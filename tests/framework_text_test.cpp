// The framework's text helpers: answer boxes, the compact label printer,
// numbers as texts, sign and root texts, divisors and prime factors, and the
// fraction arithmetic of the worked examples. Routines that only compute are
// called directly on the shared arrays; those that draw run as the one item
// of a small headless program and are checked on its trace.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "framework/framework.h"
#include "headless_run.h"

using lesson::testing::HeadlessRun;
using lesson::testing::TraceEvent;
using lesson::testing::only;

namespace lesson {
namespace {

// ------------------------------------------------------------------ set-up

// The shared arrays these routines use, with the bounds every program declares.
void declare_arrays() {
    // R1A is the only two-bound array; the factor tests read prime and exponent from its two
    // columns and the leftover cofactor from row 10, so it needs at least 10 rows.
    TITLE.declare(40);
    F.declare(40);
    ZX.declare(80);
    T.declare(80);
    R1A.declare(10, 2);
    GY5.declare(40);
    t0014.declare(40);
    t0016.declare(10);
}

// Runs `body` as the one menu item of a small program, after the real start-up.
HeadlessRun run_in_process(std::function<void()> body) { return testing::run_case(std::move(body)); }

// Events from the print event of `marker` on (the case's own drawing).
std::vector<TraceEvent> events_after(const HeadlessRun& run, const std::string& marker) {
    // The marker's own event is never collected, because an event is pushed only on the loop pass
    // after `inside` turns true. From then on every event is kept, later markers included; a
    // marker that never printed gives an empty list.
    std::vector<TraceEvent> found;
    bool inside = false;
    for (const TraceEvent& e : run.events) {
        if (inside) found.push_back(e);
        if (e.kind == "print" && e.last() == marker) inside = true;
    }
    return found;
}

// A note in the trace, drawing nothing, where a case's own drawing begins.
void mark(const char* name) { RT_TRACE_PRINT("print", 0, 0, 0, to_cp932(name)); }

// ------------------------------------------------------------------ boxes

struct BoxCase {
    // Every row runs with the pen at (100, 300) and TANI 120, so each box spans x 100 to 220; only
    // X8, the text and the routine differ between rows.
    const char* name;
    void (*routine)();
    float x8;
    const char* text;   // UTF-8, lesson markup
    float box_top;      // of the filled box drawn, pen at (100, 300)
    float box_bottom;
    float text_x;       // pen of the text's print event
    float text_y;
};

// "5" advances 27 pixels; the fraction of two single digits is 32 wide.
const BoxCase box_cases[] = {
    {"corner", BOX_TEXT, 60, "5", 300, 360, 146.5f, 308},
    {"corner_fraction", BOX_TEXT, 60, "ﾀ1/2ﾀ", 300, 360, 144, 305},
    {"corner_low_box_lifts_text_above_it", BOX_TEXT, 41, "5", 300, 341, 146.5f, 298},
    {"on_line", BOX_TEXT_ON_LINE, 50, "5", 297, 347, 146.5f, 300},
    {"on_line_fraction_stays_on_line", BOX_TEXT_ON_LINE, 50, "ﾀ1/2ﾀ", 297, 347, 144, 300},
    {"on_line_low_box_below_line_top", BOX_TEXT_ON_LINE, 40, "5", 302, 342, 146.5f, 300},
    {"text_wider_than_box_starts_at_left_edge", BOX_TEXT, 60, "12345678", 300, 360, 100, 308},
};

TEST(BoxedText, PlacesBoxAndTextAtCornerAndOnLine) {
    // Text x is the pen plus half the room beside the text: (120 - 27) / 2 = 46.5 gives 146.5,
    // (120 - 32) / 2 = 44 gives 144 for the fraction, and text wider than 120 gets no offset and
    // starts at 100.
    for (const BoxCase& c : box_cases) {
        // The -1 sentinels make a value that was never copied back stand out from a real zero.
        float pen_x = -1, pen_y = -1, x13 = -1, ccc3 = -1, ccc5 = 0, houkou = 0;
        Text text_after;
        // Globals are read back inside the body, while the small program still runs, and leave
        // through the by-reference captures; reading them after run_in_process returns would not
        // be the same check.
        HeadlessRun run = run_in_process([&] {
            mark(c.name);
            DSM1 = 100;
            DSM2 = 300;
            A = to_cp932(c.text);
            TANI = 120;
            X8 = c.x8;
            NO = 3;
            TKAI2 = 14;
            YMOTO = 1;
            X13 = 0;
            CCC3 = 0;
            c.routine();
            pen_x = DSM1;
            pen_y = DSM2;
            x13 = X13;
            ccc3 = CCC3;
            ccc5 = CCC5;
            houkou = HOUKOU;
            text_after = A;
        });
        std::vector<TraceEvent> drawn = events_after(run, c.name);
        ASSERT_GE(drawn.size(), 2u) << c.name;
        // Fill fields are x1, y1, x2, y2, then the values set in NO and TKAI2, checked as 3 and 14
        // below.
        EXPECT_EQ(drawn[0].kind, "fill") << c.name;
        EXPECT_EQ(drawn[0].num(0), 100) << c.name;
        // Corner boxes hang from the pen, bottom 300 + X8; on-line tops in the table fit 300 + (44
        // - X8) / 2, so 50 gives 297 and 40 gives 302.
        EXPECT_EQ(drawn[0].num(1), c.box_top) << c.name;
        EXPECT_EQ(drawn[0].num(2), 220) << c.name;
        EXPECT_EQ(drawn[0].num(3), c.box_bottom) << c.name;
        EXPECT_EQ(drawn[0].num(4), 3) << c.name;
        EXPECT_EQ(drawn[0].num(5), 14) << c.name;
        EXPECT_EQ(drawn[1].kind, "print") << c.name;
        // For the 60-high corner box the text sits at 300 + (60 - 44) / 2 = 308; the 41-high box
        // instead lifts it to 298, above the pen.
        EXPECT_FLOAT_EQ(drawn[1].num(0), c.text_x) << c.name;
        EXPECT_FLOAT_EQ(drawn[1].num(1), c.text_y) << c.name;
        // The print's third field equals YMOTO, set to 1 above.
        EXPECT_EQ(drawn[1].num(2), 1) << c.name;
        EXPECT_EQ(drawn[1].last(), c.text) << c.name;
        // the pen at the box's right edge, on the line or at the box top
        EXPECT_EQ(pen_x, 220) << c.name;
        EXPECT_EQ(pen_y, 300) << c.name;
        EXPECT_EQ(to_utf8(text_after), c.text) << c.name;
        // X13 and CCC3 enter as 0 and stay 0; CCC5 and HOUKOU are pinned to 20 and 3 for every
        // row, whichever routine ran.
        EXPECT_EQ(x13, 0) << c.name;
        EXPECT_EQ(ccc3, 0) << c.name;
        EXPECT_EQ(ccc5, 20) << c.name;
        EXPECT_EQ(houkou, 3) << c.name;
    }
}

TEST(BoxedText, CornerShiftIsUsedOnceAndTwoLineBoxCentresEachLine) {
    HeadlessRun run = run_in_process([] {
        mark("shift");
        DSM1 = 100;
        DSM2 = 300;
        TANI = 120;
        X8 = 90;
        NO = 3;
        TKAI2 = 3;
        A = "5";
        // X13 and CCC3 shift only the first box's text, 7 across and 4 up; the second BOX_TEXT
        // call draws unshifted.
        X13 = 7;
        CCC3 = -4;
        BOX_TEXT();
        BOX_TEXT();  // the shift was used up by the first box
        mark("two lines");
        DSM1 = 100;
        DSM2 = 300;
        YY = "5";
        T_TEXT = "55";
        BOX_TEXT_2LINES();
        mark("one line");
        DSM1 = 100;
        DSM2 = 300;
        T_TEXT.clear();
        BOX_TEXT_2LINES();
    });
    auto prints = [&](const std::string& marker) {
        std::vector<TraceEvent> found;
        for (const TraceEvent& e : events_after(run, marker)) {
            // Only non-empty prints are kept; the markers of later steps pass this filter too, so
            // only the leading entries of each list are checked.
            if (e.kind == "print" && !e.last().empty()) found.push_back(e);
        }
        return found;
    };
    std::vector<TraceEvent> shifted = prints("shift");
    ASSERT_GE(shifted.size(), 2u);
    // 146.5 is the centred x for a 120-wide box, and 23 is (90 - 44) / 2, the same drop the
    // table's 60-high boxes show.
    EXPECT_FLOAT_EQ(shifted[0].num(0), 146.5f + 7);
    EXPECT_FLOAT_EQ(shifted[0].num(1), 300 + 23 - 4);
    EXPECT_FLOAT_EQ(shifted[1].num(0), 220 + 46.5f);  // the second box starts where the first ended
    EXPECT_FLOAT_EQ(shifted[1].num(1), 300 + 23);
    // two lines in a 90-pixel box: tops at 300 + 0 and 300 + 44
    std::vector<TraceEvent> two = prints("two lines");
    ASSERT_GE(two.size(), 2u);
    EXPECT_FLOAT_EQ(two[0].num(0), 146.5f);
    EXPECT_FLOAT_EQ(two[0].num(1), 300);
    // "55" is 54 wide, so (120 - 54) / 2 = 33 puts the second line at 133.
    EXPECT_FLOAT_EQ(two[1].num(0), 133);
    EXPECT_FLOAT_EQ(two[1].num(1), 344);
    // a lone first line moves 25 pixels down
    std::vector<TraceEvent> one = prints("one line");
    ASSERT_GE(one.size(), 1u);
    EXPECT_FLOAT_EQ(one[0].num(1), 325);
}

TEST(BoxedText, EmptyTextDrawsTheBareBox) {
    float measured = -1;
    HeadlessRun run = run_in_process([&] {
        mark("empty");
        DSM1 = 100;
        DSM2 = 300;
        A.clear();
        TANI = 60;
        X8 = 48;
        BOX_TEXT_ON_LINE();
        // N holds the measured text width; empty text measures 0.
        measured = N;
        mark("done");
    });
    EXPECT_EQ(measured, 0);
    std::vector<TraceEvent> drawn = events_after(run, "empty");
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn[0].kind, "fill");
    // 298 follows the on-line rule 300 + (44 - X8) / 2 with X8 48.
    EXPECT_EQ(drawn[0].num(1), 298);
    // Only events up to the "done" marker count; between the markers there must be no text event,
    // so empty text draws just the box.
    for (const TraceEvent& e : drawn) {
        if (e.kind == "print" && e.last() == "done") break;
        EXPECT_NE(e.kind, "text");
    }
}

// ------------------------------------------------------------------ labels and cells

TEST(LabelPrinter, NarrowAdvancesAndCellCentring) {
    float after_label = 0, measured = 0, pen_after_cell = 0;
    HeadlessRun run = run_in_process([&] {
        mark("label");
        YMOTO = 0;
        DSM1 = 100;
        DSM2 = 200;
        // PUT_LABEL reads KKAI, while MEASURE_LABEL and DRAW_TABLE_CELL read A.
        KKAI = "3.5";
        PUT_LABEL();
        after_label = DSM1;
        A = "3.5";
        MEASURE_LABEL();
        measured = N;
        mark("cell");
        DSM1 = 300;
        DSM2 = 200;
        A = "3.5";
        TANI = 20;  // narrower than the label
        X8 = 40;
        DRAW_TABLE_CELL();
        pen_after_cell = DSM1;
    });
    std::vector<TraceEvent> label = events_after(run, "label");
    ASSERT_GE(label.size(), 3u);
    // Digits advance 20 and the point 8: glyphs at 100, 120 and 128, the pen ending at 148, so the
    // label measures 48.
    const float xs[] = {100, 120, 128};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(label[k].kind, "text");
        EXPECT_EQ(label[k].num(0), xs[k]);
        EXPECT_EQ(label[k].num(1), 200);
    }
    EXPECT_EQ(after_label, 148);
    EXPECT_EQ(measured, 48);
    std::vector<TraceEvent> cell = events_after(run, "cell");
    ASSERT_GE(cell.size(), 2u);
    EXPECT_EQ(cell[0].kind, "fill");
    EXPECT_EQ(cell[1].kind, "text");
    EXPECT_EQ(cell[1].num(0), 300);  // the label starts at the cell's left edge
    EXPECT_EQ(cell[1].num(1), 207);
    // The pen moves by TANI, 300 + 20, not by the 48-pixel label.
    EXPECT_EQ(pen_after_cell, 320);
}

TEST(LabelPrinter, TwoLineCellCentresEachLineAndDropsALoneLine) {
    // Labels advance 20 pixels a digit and 8 for a point: "12" is 40 wide,
    // "3.5" 48, centred in a 100-pixel cell at x 300.
    struct Case {
        const char* name;
        float x8;
        const char* second;  // T
        float first_top, second_top;
    };
    // An 80-high cell puts the first line at 207; a lone line drops 15 to 222; a 40-high cell
    // lifts both lines by 10. The second line is 30 below the first in each pair.
    const Case cases[] = {
        {"two lines in an 80-pixel cell", 80, "3.5", 207, 237},
        {"a lone line 15 pixels lower", 80, "", 222, NAN},
        {"a low cell lifts the lines above its top", 40, "3.5", 197, 227},
    };
    for (const Case& c : cases) {
        float pen_x = 0, pen_y = 0;
        HeadlessRun run = run_in_process([&] {
            mark(c.name);
            DSM1 = 300;
            DSM2 = 200;
            YY = "12";
            T_TEXT = c.second;
            TANI = 100;
            X8 = c.x8;
            NO = 2;
            TKAI2 = 3;
            YMOTO = 5;
            DRAW_TABLE_CELL2();
            pen_x = DSM1;
            pen_y = DSM2;
            mark("done");
        });
        std::vector<TraceEvent> fills, texts;
        for (const TraceEvent& e : events_after(run, c.name)) {
            if (e.kind == "print" && e.last() == "done") break;
            if (e.kind == "fill") fills.push_back(e);
            if (e.kind == "text") texts.push_back(e);
        }
        ASSERT_EQ(fills.size(), 1u) << c.name;
        EXPECT_EQ(fills[0].num(0), 300) << c.name;
        EXPECT_EQ(fills[0].num(1), 200) << c.name;
        EXPECT_EQ(fills[0].num(2), 400) << c.name;
        // The fill spans the cell, x 300 to 300 + TANI and y 200 to 200 + X8, in the colour from
        // NO with the TKAI2 value.
        EXPECT_EQ(fills[0].num(3), 200 + c.x8) << c.name;
        EXPECT_EQ(fills[0].num(4), 2) << c.name;
        EXPECT_EQ(fills[0].num(5), 3) << c.name;
        struct Glyph {
            const char* text;
            double x, y;
        };
        // "12" is 40 wide, so centring in 100 gives 300 + 30 = 330, and "2" follows 20 later.
        std::vector<Glyph> expected = {{"1", 330, c.first_top}, {"2", 350, c.first_top}};
        // The NAN second top is never read, because the second-line glyphs are expected only when
        // the row's second text is non-empty.
        if (*c.second) {
            // "3.5" is 48 wide: 300 + 26 = 326, then 346 after the digit and 354 after the point.
            expected.push_back({"3", 326, c.second_top});
            expected.push_back({".", 346, c.second_top});
            expected.push_back({"5", 354, c.second_top});
        }
        ASSERT_EQ(texts.size(), expected.size()) << c.name;
        for (std::size_t k = 0; k < expected.size(); ++k) {
            EXPECT_EQ(texts[k].last(), expected[k].text) << c.name << " " << k;
            EXPECT_EQ(texts[k].num(0), expected[k].x) << c.name << " " << k;
            EXPECT_EQ(texts[k].num(1), expected[k].y) << c.name << " " << k;
            // Each glyph carries YMOTO, 5 here, as its third field.
            EXPECT_EQ(texts[k].num(2), 5) << c.name << " " << k;
        }
        // The pen ends at the cell's right edge, 300 + TANI, with y unchanged.
        EXPECT_EQ(pen_x, 400) << c.name;
        EXPECT_EQ(pen_y, 200) << c.name;
    }
}

// ------------------------------------------------------------------ numbers to texts

TEST(NumbersToText, WholeNegativeAndNonWholeValues) {
    // Arrays are declared first so every index the test touches is in bounds.
    declare_arrays();
    struct Case {
        float value;
        const char* text;
    };
    // Whole values print without a point, fractions below 1 lose their leading zero, and 1/3 keeps
    // seven digits.
    const Case cases[] = {
        {12, "12"}, {-4, "-4"}, {0, "0"}, {0.5f, ".5"}, {-2.5f, "-2.5"}, {8.4f, "8.4"},
        {1.0f / 3, ".3333333"}, {100000, "100000"},
    };
    // T is filled from index 1 upward and F from 40 downward, so both ends of the range are
    // converted.
    for (int k = 0; k < 8; ++k) {
        T(k + 1) = cases[k].value;
        F(40 - k) = cases[k].value;
    }
    ZX(0) = "kept";
    NUMBERS_TO_TEXT();
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(ZX(k + 1), cases[k].text) << cases[k].value;
        EXPECT_EQ(TITLE(40 - k), cases[k].text) << cases[k].value;
    }
    EXPECT_EQ(ZX(80), "0");  // elements a page did not set
    // Index 0 is outside the converted range and keeps its text.
    EXPECT_EQ(ZX(0), "kept");
    // HENK is left at 41, one past the last index converted.
    EXPECT_EQ(HENK, 41);
    // A ends equal to the converted text at index 40.
    EXPECT_EQ(A, TITLE(40));
}

TEST(NumbersToText, KeyTable) {
    declare_arrays();
    struct Case {
        const char* key;
        float zx0;
        float kaku;  // KAKU set to 99 before; unchanged without a match
    };
    // Only "Q", "@", "]" and "S" match: ZX0 becomes 1 and KAKU takes the row's value. Lowercase
    // "s" and the other keys leave ZX0 at 0 and KAKU at 99.
    const Case cases[] = {{"Q", 1, 1}, {"@", 1, 6}, {"]", 1, 9}, {"S", 1, 10},
                          {"s", 0, 99}, {"\r", 0, 99}, {"", 0, 99}};
    for (const Case& c : cases) {
        GGY = c.key;
        // KAKU is reset on every pass, so an unchanged 99 shows that no key matched.
        KAKU = 99;
        NUMBERS_TO_TEXT();
        EXPECT_EQ(ZX0, c.zx0) << c.key;
        EXPECT_EQ(KAKU, c.kaku) << c.key;
    }
}

// ------------------------------------------------------------------ sign and root texts

TEST(SignTexts, Rules) {
    struct Case {
        void (*routine)();
        const char* given;
        const char* result;
    };
    // NEGATE_TERM_TEXT swaps a leading sign or adds "-" and leaves empty text empty;
    // STRIP_PLUS_SIGN drops only "+", STRIP_SIGN drops either sign, and PAREN_NEGATIVE wraps "3-x"
    // but leaves "3" bare.
    const Case cases[] = {
        {NEGATE_TERM_TEXT, "-3x", "+3x"}, {NEGATE_TERM_TEXT, "+△", "-△"},
        {NEGATE_TERM_TEXT, "a", "-a"},    {NEGATE_TERM_TEXT, "", ""},
        {STRIP_PLUS_SIGN, "+2", "2"},     {STRIP_PLUS_SIGN, "-2", "-2"},
        {STRIP_SIGN, "-2", "2"},          {STRIP_SIGN, "+2", "2"},
        {STRIP_SIGN, "2", "2"},           {PAREN_NEGATIVE, "3-x", "(3-x)"},
        {PAREN_NEGATIVE, "3", "3"},
    };
    for (const Case& c : cases) {
        A = to_cp932(c.given);
        c.routine();
        EXPECT_EQ(to_utf8(A), c.result) << c.given;
    }
}

TEST(SimplifyRoot, SquareFactorsComeOutAndZeroEnds) {
    struct Case {
        float given;
        float coefficient;
        float under_root;
        const char* coefficient_text;
        const char* simplified;  // BB1
        const char* equation;    // AA_A
    };
    // 72 = 36 x 2 gives coefficient 6 under root 2, and 12 = 4 x 3 gives 2 and 3. 7, 0 and 0.5
    // keep coefficient 1 with empty coefficient and equation texts, while 1 alone has coefficient
    // text "1".
    const Case cases[] = {
        {1, 1, 1, "1", "1ﾝ", ""},
        {4, 2, 1, "2", "2ﾝ", "!4ﾝ="},
        {12, 2, 3, "2", "2!3ﾝ", "!12ﾝ="},
        {72, 6, 2, "6", "6!2ﾝ", "!72ﾝ="},
        {7, 1, 7, "", "!7ﾝ", ""},
        {0, 1, 0, "", "!0ﾝ", ""},
        {0.5f, 1, 0.5f, "", "!.5ﾝ", ""},
    };
    for (const Case& c : cases) {
        TBSI1 = c.given;
        SIMPLIFY_ROOT_TEXT();
        EXPECT_EQ(HH4, c.coefficient) << c.given;
        // TBSI1 is overwritten with what stays under the root.
        EXPECT_EQ(TBSI1, c.under_root) << c.given;
        EXPECT_EQ(to_utf8(R1A_TEXT), c.coefficient_text) << c.given;
        EXPECT_EQ(to_utf8(BB1), c.simplified) << c.given;
        EXPECT_EQ(to_utf8(AA_A), c.equation) << c.given;
    }
}

// ------------------------------------------------------------------ divisors and primes

TEST(DivisorPairs, ListsPairsInOrder) {
    declare_arrays();
    AAAX = -12;
    LIST_DIVISOR_PAIRS();
    // A negative input is made positive before listing.
    EXPECT_EQ(AAAX, 12);
    ASSERT_EQ(NAGASA, 6);
    const float divisors[] = {1, 2, 3, 4, 6, 12};
    // GY5 holds the divisors in ascending order and t0014 each one's partner, 12 / d.
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(GY5(k), divisors[k - 1]);
        EXPECT_EQ(t0014(k), 12 / divisors[k - 1]);
    }
    // YA is 3 here and 0 below, half of NAGASA rounded down in both cases; RABM ends at 1.
    EXPECT_EQ(YA, 3);
    EXPECT_EQ(RABM, 1);

    AAAX = 0;  // the divisor 1 is tried once: the one pair 1 and 0
    LIST_DIVISOR_PAIRS();
    ASSERT_EQ(NAGASA, 1);
    EXPECT_EQ(GY5(1), 1);
    EXPECT_EQ(t0014(1), 0);
    EXPECT_EQ(YA, 0);

    AAAX = 0.5f;  // no whole quotient: nothing listed
    LIST_DIVISOR_PAIRS();
    EXPECT_EQ(NAGASA, 0);

    AAAX = 1073741824;  // 2^30: 31 divisors, found without counting to it
    LIST_DIVISOR_PAIRS();
    EXPECT_EQ(NAGASA, 31);
    // The last divisor listed is the number itself.
    EXPECT_EQ(GY5(31), 1073741824);
}

TEST(DivisorPairs, MoreThanFortyDivisorsReachTheErrorTrap) {
    declare_arrays();
    // 5040 = 2^4 x 3^2 x 5 x 7 has 5 x 3 x 2 x 2 = 60 divisors, more than GY5's 40 declared
    // elements.
    AAAX = 5040;  // 60 divisors
    try {
        LIST_DIVISOR_PAIRS();
        // Reaching this line means the listing returned without a run-time error.
        FAIL() << "no run-time error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.code, error_subscript);
    }
}

TEST(FactorPrimes, RowsAndCofactor) {
    declare_arrays();
    struct Case {
        float given;
        std::vector<std::pair<float, float>> rows;
        float cofactor;
    };
    // -360 = 2^3 x 3^2 x 5 with its sign dropped; 62 = 2 x 31 lists only 2 and leaves 31 as the
    // cofactor; 0 and 1 give no rows.
    const Case cases[] = {
        {58, {{2, 1}, {29, 1}}, 1},
        {62, {{2, 1}}, 31},
        {-360, {{2, 3}, {3, 2}, {5, 1}}, 1},
        {0, {}, 0},
        {1, {}, 1},
    };
    for (const Case& c : cases) {
        TX = c.given;
        FACTOR_PRIMES();
        ASSERT_EQ(GX0, c.rows.size()) << c.given;
        for (std::size_t k = 0; k < c.rows.size(); ++k) {
            EXPECT_EQ(R1A(k + 1, 1), c.rows[k].first) << c.given;
            EXPECT_EQ(R1A(k + 1, 2), c.rows[k].second) << c.given;
        }
        // Row 10 holds the cofactor, with 1 in its second column in every case.
        EXPECT_EQ(R1A(10, 1), c.cofactor) << c.given;
        EXPECT_EQ(R1A(10, 2), 1) << c.given;
        // TX is left as the absolute value of the input.
        EXPECT_EQ(TX, std::fabs(c.given)) << c.given;
        // t0016(10) is 29, the tenth prime; the 31 left over for 62 lies past it.
        EXPECT_EQ(t0016(10), 29);
    }
}

TEST(FactorLadder, DividesDownToTheLastPrime) {
    float bottom = 0, pause_flag = -1;
    HeadlessRun run = run_in_process([&] {
        mark("ladder");
        // The ladder is drawn after FACTOR_PRIMES has filled the rows for 12 = 2 x 2 x 3.
        TX = 12;
        FACTOR_PRIMES();
        LT = 100;
        P1 = 100;
        R1I = 0;
        DRAW_FACTOR_LADDER();
        bottom = P1;
        pause_flag = R1I;
    });
    struct Printed {
        const char* text;
        float x, y;
    };
    // numbers right-aligned in 30-pixel columns as wide as " 12"
    const Printed expected[] = {{" 2)", 100, 100}, {" 12", 130, 100}, {" 6", 160, 164},
                                {" 2)", 100, 164}, {" 6", 160, 164},  {" 3", 160, 228}};
    std::vector<TraceEvent> prints;
    std::vector<TraceEvent> rules;
    for (const TraceEvent& e : events_after(run, "ladder")) {
        if (e.kind == "print") prints.push_back(e);
        // Only lines starting at x 130, the number column, count as rules; other lines are
        // ignored.
        if (e.kind == "line" && e.num(0) == 130) rules.push_back(e);
    }
    ASSERT_GE(prints.size(), 6u);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(prints[k].last(), expected[k].text) << k;
        EXPECT_EQ(prints[k].num(0), expected[k].x) << k;
        EXPECT_EQ(prints[k].num(1), expected[k].y) << k;
    }
    // Two divisions by 2 give two rules, 46 below the rows at 100 and 164, each from x 130 to 220.
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].num(0), 130);
    EXPECT_EQ(rules[0].num(1), 146);
    EXPECT_EQ(rules[0].num(2), 220);
    EXPECT_EQ(rules[1].num(1), 210);
    // Rows are 64 apart, so P1 ends at the third row, 100 + 2 x 64 = 228.
    EXPECT_EQ(bottom, 228);
    EXPECT_EQ(pause_flag, 0);
}

TEST(LeftBrace, StrokesFromTheTopHookToTheMiddlePointAndDown) {
    // Pen (100, 200), 110 high: the brace ends at y 300, its point at 252.5.
    float width_after = 0;
    HeadlessRun run = run_in_process([&] {
        mark("brace");
        RT_SET_LINE_WIDTH(2);
        DSM1 = 100;
        DSM2 = 200;
        TANI = 110;
        YMOTO = 4;
        DRAW_LEFT_BRACE();
        width_after = RT_GET_LINE_WIDTH();
    });
    std::vector<TraceEvent> polys = only(events_after(run, "brace"), "poly");
    ASSERT_EQ(polys.size(), 1u);
    const TraceEvent& brace = polys[0];
    EXPECT_EQ(brace.num(0), 4);  // colour
    EXPECT_EQ(brace.num(1), 0);  // not filled
    EXPECT_EQ(brace.num(3), 5);  // line width
    // Seven x, y pairs: the top hook at 135, in to 123, out to the point at 108 halfway between
    // 205 and 300, then back in and down to the bottom hook.
    const double points[] = {135, 205, 123, 208, 123, 245.5, 108, 252.5, 123, 259.5, 123, 297, 135, 300};
    // Four leading fields come before the 14 coordinates.
    ASSERT_EQ(brace.fields.size(), 4u + 14u);
    for (std::size_t k = 0; k < 14; ++k) EXPECT_EQ(brace.num(4 + k), points[k]) << k;
    EXPECT_EQ(width_after, 2);
}

TEST(BracketDivision, DividendDivisorQuotientAndTheRuleUnderThem) {
    // 3 into 12 at pen (100, 300), rows 50 apart; the rule reaches 57 pixels
    // past the pen plus the wider of "12" and "4".
    float widest = 0, b2 = 0, gx5 = 0, width_after = 0;
    HeadlessRun run = run_in_process([&] {
        // "12" is measured before the marker, so anything that step draws stays out of the checked
        // events.
        A = "12";
        MEASURE_TEXT();
        widest = N;
        mark("division");
        RT_SET_LINE_WIDTH(1);
        DSM1 = 100;
        DSM2 = 300;
        YY = "12";
        XG = "3";
        T_TEXT = "4";
        Y = 50;
        NO = 2;
        DRAW_BRACKET_DIVISION();
        b2 = B2;
        gx5 = GX5;
        width_after = RT_GET_LINE_WIDTH();
    });
    EXPECT_GT(widest, 0);
    std::vector<TraceEvent> drawn = events_after(run, "division");
    struct Printed {
        const char* text;
        double x, y;
    };
    // The dividend sits 54 right of the pen, the divisor with ")" at the pen x and 6 below the
    // quotient's row, and the quotient one row, Y = 50, below the dividend.
    const Printed expected[] = {{"12", 154, 300}, {"3)", 100, 356}, {"4", 154, 350}};
    std::vector<TraceEvent> prints = only(drawn, "print");
    ASSERT_GE(prints.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(prints[k].last(), expected[k].text) << k;
        EXPECT_EQ(prints[k].num(0), expected[k].x) << k;
        EXPECT_EQ(prints[k].num(1), expected[k].y) << k;
    }
    std::vector<TraceEvent> lines = only(drawn, "line");
    ASSERT_EQ(lines.size(), 1u);
    // The rule lies at 300 + 2 x 50 = 400 and runs from 127 to 157 plus the width of "12", the
    // wider of dividend and quotient.
    EXPECT_EQ(lines[0].num(0), 127);
    EXPECT_EQ(lines[0].num(1), 400);
    EXPECT_EQ(lines[0].num(2), 157 + widest);
    EXPECT_EQ(lines[0].num(3), 400);
    EXPECT_EQ(lines[0].num(4), 2);  // colour
    EXPECT_EQ(lines[0].num(5), 3);  // width
    EXPECT_EQ(width_after, 1);
    // B2 ends at the quotient's y and GX5 at the dividend's x.
    EXPECT_EQ(b2, 350);
    EXPECT_EQ(gx5, 154);
}

// ------------------------------------------------------------------ fractions

TEST(FloorMod, RemainderTakesTheSignOfTheDivisor) {
    struct Case {
        float a, b, r;
    };
    // -7 mod 3 = -7 - 3 x floor(-7/3) = -7 + 9 = 2; 7 mod -3 = 7 - (-3)(-3) = -2; -0.5 mod 2 =
    // -0.5 + 2 = 1.5.
    const Case cases[] = {{7, 3, 1}, {-7, 3, 2}, {7, -3, -2}, {-7, -3, -1}, {6, 3, 0},
                          {-6, 3, 0}, {0, 5, 0}, {5.5f, 2, 1.5f}, {-0.5f, 2, 1.5f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(FLOOR_MOD(c.a, c.b), c.r) << c.a << " " << c.b;
    // A zero divisor raises a run-time error instead of returning a value.
    EXPECT_THROW(FLOOR_MOD(7, 0), RuntimeError);
}

TEST(GcdLcm, WholeNumbersAndTheGuards) {
    struct Case {
        float p, q, gcd, lcm;
    };
    // 0.3 in single precision is 10066330 / 2^25 and 0.5 is 2^24 / 2^25:
    // their greatest common divisor is 2 / 2^25, and 0.3 x 0.5 over it is
    // 10066330 / 4.
    const float two_over_2_25 = std::ldexp(1.0f, -24);
    // 0 with 5 gives gcd 5 and lcm 0, both zeros give gcd 1 and lcm 0, and lcm = p x q / gcd: 12 x
    // 18 / 6 = 36, 2.5 x 1 / 0.5 = 5.
    const Case cases[] = {{12, 18, 6, 36},     {6, 8, 2, 24},        {0, 5, 5, 0},
                          {0, 0, 1, 0},        {7, 1, 1, 7},         {0.5f, 0.25f, 0.25f, 0.5f},
                          {1.5f, 4.5f, 1.5f, 4.5f}, {2.5f, 1, 0.5f, 5},
                          {0.3f, 0.5f, two_over_2_25, 2516582.5f}};
    for (const Case& c : cases) {
        X_NUM = c.p;
        R1B = c.q;
        GCD_LCM();
        EXPECT_EQ(TKAI, c.gcd) << c.p << "/" << c.q;
        // The gcd is compared exactly; the lcm only within float tolerance, since its product and
        // division both round.
        EXPECT_FLOAT_EQ(TBBOYAKY, c.lcm) << c.p << "/" << c.q;
    }
}

TEST(GcdLcm, EndsOnAwkwardSinglePrecisionValues) {
    // Remainders of single-precision values far apart in size, or of mixed
    // signs: the loop ends, and for two positive numbers the divisor it finds
    // divides both exactly.
    struct Case {
        float p, q;
    };
    // The smallest positive subnormal float, paired with huge values, gives remainders far apart
    // in size.
    const float tiny = std::numeric_limits<float>::denorm_min();
    const Case cases[] = {{0.1f, 0.7f},   {1.0f / 3, 2.0f / 3}, {1e30f, 3e-30f}, {tiny, 1e38f},
                          {1e38f, tiny},  {16777215, 0.1f},     {-7, 3},         {7, -3},
                          {-1e-40f, 1},   {-2.5f, 1e-7f},       {0.1f, -1e20f}};
    for (const Case& c : cases) {
        X_NUM = c.p;
        R1B = c.q;
        GCD_LCM();
        // Every case must give a nonzero result, including mixed signs, where positivity is not
        // checked.
        EXPECT_NE(TKAI, 0) << c.p << "/" << c.q;
        if (c.p > 0 && c.q > 0) {
            EXPECT_GT(TKAI, 0) << c.p << "/" << c.q;
            // fmod is exact, so a zero remainder means TKAI divides the input exactly.
            EXPECT_EQ(std::fmod(c.p, TKAI), 0) << c.p << "/" << c.q;
            EXPECT_EQ(std::fmod(c.q, TKAI), 0) << c.p << "/" << c.q;
        }
    }
}

TEST(ReduceFraction, ClassesSignsAndTexts) {
    struct Case {
        float p, q;
        float num, den, db, db1;
        const char* given;   // YY
        const char* result;  // T_TEXT
        const char* signed_result;
        const char* equation;
        const char* signed_equation;
        const char* plain;
    };
    // In these rows DB is 1 for a whole result, 2 when the fraction changed, 3 when already
    // reduced and 0 without a denominator; DB1 is the sign, and a negative denominator moves its
    // sign to the numerator.
    const Case cases[] = {
        {6, 8, 3, 4, 2, 1, "ﾀ6/8ﾀ", "ﾀ3/4ﾀ", "+ﾀ3/4ﾀ", "ﾀ6/8ﾀ=ﾀ3/4ﾀ", "+ﾀ6/8ﾀ=+ﾀ3/4ﾀ", "3/4"},
        {-6, 8, -3, 4, 2, -1, "ﾀ-6/8ﾀ", "-ﾀ3/4ﾀ", "-ﾀ3/4ﾀ", "ﾀ-6/8ﾀ=-ﾀ3/4ﾀ", "ﾀ-6/8ﾀ=-ﾀ3/4ﾀ", "-3/4"},
        {3, 4, 3, 4, 3, 1, "ﾀ3/4ﾀ", "ﾀ3/4ﾀ", "+ﾀ3/4ﾀ", "ﾀ3/4ﾀ", "+ﾀ3/4ﾀ", "3/4"},
        {3, -4, -3, 4, 2, -1, "ﾀ3/-4ﾀ", "-ﾀ3/4ﾀ", "-ﾀ3/4ﾀ", "ﾀ3/-4ﾀ=-ﾀ3/4ﾀ", "ﾀ3/-4ﾀ=-ﾀ3/4ﾀ", "-3/4"},
        {-6, -8, 3, 4, 2, 1, "ﾀ-6/-8ﾀ", "ﾀ3/4ﾀ", "+ﾀ3/4ﾀ", "ﾀ-6/-8ﾀ=ﾀ3/4ﾀ", "+ﾀ-6/-8ﾀ=+ﾀ3/4ﾀ", "3/4"},
        {8, 4, 2, 1, 1, 1, "ﾀ8/4ﾀ", "2", "+2", "ﾀ8/4ﾀ=2", "+ﾀ8/4ﾀ=+2", "2"},
        {-8, 4, -2, 1, 1, -1, "ﾀ-8/4ﾀ", "-2", "-2", "ﾀ-8/4ﾀ=-2", "ﾀ-8/4ﾀ=-2", "-2"},
        {5, 5, 1, 1, 1, 1, "ﾀ5/5ﾀ", "1", "+1", "ﾀ5/5ﾀ=1", "+ﾀ5/5ﾀ=+1", "1"},
        {0, 5, 0, 1, 1, 1, "ﾀ0/5ﾀ", "0", "+0", "ﾀ0/5ﾀ=0", "+ﾀ0/5ﾀ=+0", "0"},
        {5, 1, 5, 1, 1, 1, "ﾀ5/1ﾀ", "5", "+5", "ﾀ5/1ﾀ=5", "+ﾀ5/1ﾀ=+5", "5"},
        // numbers that are not whole reduce by their greatest common divisor
        {1.5f, 4.5f, 1, 3, 2, 1, "ﾀ1.5/4.5ﾀ", "ﾀ1/3ﾀ", "+ﾀ1/3ﾀ", "ﾀ1.5/4.5ﾀ=ﾀ1/3ﾀ", "+ﾀ1.5/4.5ﾀ=+ﾀ1/3ﾀ", "1/3"},
        {0.5f, 0.25f, 2, 1, 1, 1, "ﾀ.5/.25ﾀ", "2", "+2", "ﾀ.5/.25ﾀ=2", "+ﾀ.5/.25ﾀ=+2", "2"},
        {1.5f, 3, 1, 2, 2, 1, "ﾀ1.5/3ﾀ", "ﾀ1/2ﾀ", "+ﾀ1/2ﾀ", "ﾀ1.5/3ﾀ=ﾀ1/2ﾀ", "+ﾀ1.5/3ﾀ=+ﾀ1/2ﾀ", "1/2"},
        // no denominator: the result texts stay as the case before left them
        {5, 0, 5, 0, 0, 1, "ﾀ5/0ﾀ", "ﾀ1/2ﾀ", "+ﾀ1/2ﾀ", "ﾀ5/0ﾀ", "+ﾀ5/0ﾀ", "5/0"},
    };
    // Rows run in order on shared globals; the last row's expected texts are the ones the 1.5/3
    // row left, so it must stay last.
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.p) + "/" + std::to_string(c.q);
        X_NUM = c.p;
        R1B = c.q;
        REDUCE_FRACTION();
        EXPECT_EQ(X_NUM, c.num) << name;
        EXPECT_EQ(R1B, c.den) << name;
        EXPECT_EQ(DB, c.db) << name;
        EXPECT_EQ(DB1, c.db1) << name;
        EXPECT_EQ(to_utf8(YY), c.given) << name;
        EXPECT_EQ(to_utf8(T_TEXT), c.result) << name;
        EXPECT_EQ(to_utf8(F_TEXT), c.signed_result) << name;
        EXPECT_EQ(to_utf8(U), c.equation) << name;
        EXPECT_EQ(to_utf8(DB_TEXT), c.signed_equation) << name;
        EXPECT_EQ(to_utf8(HYOUJI), c.plain) << name;
        // A ends holding the same plain text as HYOUJI.
        EXPECT_EQ(A, HYOUJI) << name;
    }
}

TEST(StripMarkup, RemovesMarksAndKeepsTwoByteCharacters) {
    A = to_cp932("ﾀ3/4ﾀ=x^2!2ﾝみ");  // "み" ends in the byte of "ﾝ"
    STRIP_MARKUP();
    // The marks ﾀ and ﾝ, "=" and "^" are dropped while "/" and "!" stay; removing that byte from
    // inside "み" would break the last character.
    EXPECT_EQ(to_utf8(A), "3/4x2!2み");
}

TEST(AddFractions, CommonDenominatorAndTexts) {
    struct Case {
        float a, b, c, d;
        float den, first, second, sum;
        const char* u;
        const char* e1;
        const char* v;
        const char* signed_sum;
    };
    // 1/4 + 2/6 uses denominator 12 with numerators 3 and 4, sum 7; a negative denominator moves
    // its sign to the numerator, so 1/-4 acts as -1/4. V has no leading "+", DBM2 does.
    const Case cases[] = {
        {1, 4, 2, 6, 12, 3, 4, 7, "ﾀ3+4/12ﾀ", "ﾀ3/12ﾀ+ﾀ4/12ﾀ", "ﾀ7/12ﾀ", "+ﾀ7/12ﾀ"},
        {-1, 4, 2, 6, 12, -3, 4, 1, "ﾀ-3+4/12ﾀ", "-ﾀ3/12ﾀ+ﾀ4/12ﾀ", "ﾀ1/12ﾀ", "+ﾀ1/12ﾀ"},
        {1, -4, 2, 6, 12, -3, 4, 1, "ﾀ-3+4/12ﾀ", "-ﾀ3/12ﾀ+ﾀ4/12ﾀ", "ﾀ1/12ﾀ", "+ﾀ1/12ﾀ"},
        {-1, -4, 2, 6, 12, 3, 4, 7, "ﾀ3+4/12ﾀ", "ﾀ3/12ﾀ+ﾀ4/12ﾀ", "ﾀ7/12ﾀ", "+ﾀ7/12ﾀ"},
        {1, 2, -1, 3, 6, 3, -2, 1, "ﾀ3-2/6ﾀ", "ﾀ3/6ﾀ-ﾀ2/6ﾀ", "ﾀ1/6ﾀ", "+ﾀ1/6ﾀ"},
        {2, 1, 1, 3, 3, 6, 1, 7, "ﾀ6+1/3ﾀ", "ﾀ6/3ﾀ+ﾀ1/3ﾀ", "ﾀ7/3ﾀ", "+ﾀ7/3ﾀ"},
        {0, 2, -1, 2, 2, 0, -1, -1, "ﾀ0-1/2ﾀ", "ﾀ0/2ﾀ-ﾀ1/2ﾀ", "-ﾀ1/2ﾀ", "-ﾀ1/2ﾀ"},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.a) + "/" + std::to_string(c.b) + " + " +
                                 std::to_string(c.c) + "/" + std::to_string(c.d);
        DS_ADD = c.a;
        A31 = c.b;
        YAK1 = c.c;
        LB8 = c.d;
        ADD_FRACTIONS();
        EXPECT_EQ(R1B, c.den) << name;
        EXPECT_EQ(KJ2, c.first) << name;
        EXPECT_EQ(X2, c.second) << name;
        EXPECT_EQ(X4, c.sum) << name;
        EXPECT_EQ(to_utf8(U), c.u) << name;
        EXPECT_EQ(to_utf8(E1), c.e1) << name;
        EXPECT_EQ(to_utf8(V), c.v) << name;
        EXPECT_EQ(to_utf8(DBM2), c.signed_sum) << name;
    }
    DS_ADD = 1;
    A31 = 0;
    YAK1 = 1;
    LB8 = 2;
    // A zero denominator in the first fraction raises a run-time error.
    EXPECT_THROW(ADD_FRACTIONS(), RuntimeError);
}

}  // namespace
}  // namespace lesson

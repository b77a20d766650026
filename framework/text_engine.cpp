#include "text_engine.h"

#include <algorithm>

#include "formula_glyphs.h"

namespace lesson {

void PUT_TEXT() {
    static const Text& fraction_mark = "ﾀ"_sj;
    RT_TRACE_PRINT("print", DSM1, DSM2, YMOTO, KKAI);
    // Its glyphs make one text, read as one: a dotted arc leaves no dot
    // between them.
    const OneText one_text;
    for (;;) {
        B4 = RT_GET_LINE_WIDTH();
        if (KKAI.empty()) {
            RT_SET_LINE_WIDTH(B4);
            return;
        }
        A = RT_CHAR_HEAD(KKAI, 1);
        KKAI = RT_CHAR_SUBSTRING(KKAI, 2);
        if (A == fraction_mark) {
            SOSU = static_cast<float>(RT_CHAR_FIND(KKAI, fraction_mark));
            if (SOSU == 0) continue;  // an unmatched mark is dropped
            A = RT_CHAR_HEAD(KKAI, SOSU - 1);
            KKAI = RT_CHAR_SUBSTRING(KKAI, SOSU + 1);
            PUT_FRACTION();
        } else if (A == "#") {
            // the tall root sign reaches down over the fraction that follows
            const float x = DSM1, y = DSM2;
            RT_SET_LINE_WIDTH(3);
            RT_POLYLINE({x + 4, y + 36, x + 8, y + 24, x + 16, y + 60, x + 30, y - 14, x + 38, y - 14},
                        YMOTO);
            P = 22;
            RT_SET_LINE_WIDTH(B4);
            DSM1 = x + 32;
            AY = DSM1;
        } else if (A == "^") {
            X1 = 1;
        } else {
            PUT_FORMULA_TEXT();
        }
    }
}

void put_name_text() {
    set_plain_letters(true);
    PUT_TEXT();
    set_plain_letters(false);
}

void put_small_text() {
    set_small_type(true);
    PUT_TEXT();
    set_small_type(false);
}

static bool holds(const Text& text, const Text& sign) { return RT_CHAR_FIND(text, sign) != 0; }

void PUT_FRACTION() {
    static const Text& root_sign = "√"_sj;
    const float x0 = DSM1, y0 = DSM2;
    const Text whole = A;
    const int divider = RT_CHAR_FIND(whole, "/");
    // Without a divider the whole text stands under an empty numerator.
    const Text numerator = divider == 0 ? Text() : RT_CHAR_HEAD(whole, static_cast<float>(divider - 1));
    const Text denominator = divider == 0 ? whole : RT_CHAR_SUBSTRING(whole, static_cast<float>(divider + 1));
    const bool has_root = holds(whole, "!") || holds(whole, root_sign);

    RTASKAI1 = 1;
    A = numerator;
    MEASURE_TEXT();
    const float numerator_width = N;
    RTASKAI1 = 1;
    A = denominator;
    MEASURE_TEXT();
    const float denominator_width = N;
    RTASKAI1 = 0;
    const float width = std::max(numerator_width, denominator_width);

    RT_SET_LINE_WIDTH(4);
    RT_LINE(x0, y0 + 25, false, x0 + width, y0 + 25, YMOTO);
    RT_SET_LINE_WIDTH(B4);
    if (P == 22) {  // the tall root before the fraction: its overline spans the whole fraction
        RT_SET_LINE_WIDTH(3);
        RT_LINE(x0, y0 - 14, false, x0 + width, y0 - 14, YMOTO);
        RT_SET_LINE_WIDTH(B4);
    }
    float denominator_top = y0 + ((holds(denominator, root_sign) || holds(denominator, "^")) ? 36 : 28);
    if (has_root) denominator_top += 8;

    RTASKAI1 = 1;
    DSM1 = x0 + (width - denominator_width) / 2;
    DSM2 = denominator_top;
    A = denominator;
    PUT_FORMULA_TEXT();
    RTASKAI1 = 1;
    DSM1 = x0 + (width - numerator_width) / 2;
    DSM2 = y0 - 10;
    A = numerator;
    PUT_FORMULA_TEXT();

    RTASKAI1 = 0;
    DSM1 = x0 + width;
    DSM2 = y0;
    N = denominator_width;
    A = numerator;
}

void MEASURE_TEXT() {
    // The printer itself runs off the page, so the engine state changes just
    // as printing would; nothing is drawn and the caller's pen, text and the
    // rest of a text being printed are put back.
    const float pen_x = DSM1, pen_y = DSM2;
    const Text measured = A, pending = KKAI;
    {
        struct MeasureScope {
            MeasureScope() { RT_BEGIN_MEASURE(); }
            ~MeasureScope() { RT_END_MEASURE(); }
        } scope;  // ends measuring also when an error leaves the printer
        DSM1 = 0;
        DSM2 = 1800;
        KKAI = measured;
        PUT_TEXT();
        N = DSM1;
    }
    DSM1 = pen_x;
    DSM2 = pen_y;
    A = measured;
    KKAI = pending;
}

void print_at(const Text& text, float x, float y) {
    DSM1 = x;
    DSM2 = y;
    KKAI = text;
    PUT_TEXT();
}

}  // namespace lesson

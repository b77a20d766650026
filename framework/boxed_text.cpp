#include "boxed_text.h"

#include <algorithm>
#include <cmath>

#include "fractions.h"
#include "text_engine.h"

namespace lesson {

namespace {

// Width of A as the lesson printer would print it. A tall ")" in the text
// would clear AA1 while measuring, before the real print needs it.
void measure_keeping_tall_brackets() {
    float tall_brackets = AA1;
    MEASURE_TEXT();
    AA1 = tall_brackets;
}

// Box from its corner, TANI by X8, border NO, filled TKAI2, in the current
// line width; sets the shared values the pages read after a box.
void draw_box(float left, float top) {
    RT_LINE(left, top, false, left + TANI, top + X8, NO, 2, TKAI2);
    CCC5 = X8 >= 80 ? 30 : 20;
    HOUKOU = TKAI2 == 3 ? 5 : 3;
}

}  // namespace

float centring_pad() { return std::max(0.0f, (TANI - N) / 2); }

void BOX_TEXT() {
    DS1 = DSM1;
    AINP_Y = DSM2;
    Text boxed = A;
    measure_keeping_tall_brackets();
    YY_PAD = centring_pad();
    SOSU1 = RT_CHAR_FIND(A, fraction_mark());
    // A fraction stands two rows high and is lifted a little more.
    float text_top = AINP_Y + std::floor((X8 - (SOSU1 > 0 ? 50 : 44)) / 2);
    draw_box(DS1, AINP_Y);
    print_at(boxed, DS1 + YY_PAD + X13, text_top + CCC3);
    X13 = 0;
    CCC3 = 0;
    DSM1 = DS1 + TANI;
    DSM2 = AINP_Y;
    A = boxed;  // pages box the same text again, so it is kept
}

void BOX_TEXT_ON_LINE() {
    DS1 = DSM1;
    AINP_Y = DSM2;
    Text boxed = A;
    measure_keeping_tall_brackets();
    YY_PAD = centring_pad();
    SOSU1 = RT_CHAR_FIND(A, fraction_mark());
    // The box grows equally above and below a 44-pixel text line.
    float above_line = std::floor((X8 - 44) / 2);
    draw_box(DS1, AINP_Y - above_line);
    print_at(boxed, DS1 + YY_PAD, AINP_Y);
    DSM1 = DS1 + TANI;
    DSM2 = AINP_Y;
    A = boxed;
}

void BOX_TEXT_2LINES() {
    DS1 = DSM1;
    AINP_Y = DSM2;
    Text caller_text = A;

    A = YY;
    measure_keeping_tall_brackets();
    YY_PAD = centring_pad();
    SOSU1 = RT_CHAR_FIND(YY, fraction_mark());
    float line_height = SOSU1 > 0 ? 50 : 44;
    float first_top = AINP_Y + std::floor((X8 / 2 - line_height) / 2);
    if (T_TEXT.empty()) first_top += 25;  // a lone line sits in the middle
    draw_box(DS1, AINP_Y);
    print_at(YY, DS1 + YY_PAD, first_top);

    A = T_TEXT;
    measure_keeping_tall_brackets();
    YY_PAD = centring_pad();
    SOSU1 = RT_CHAR_FIND(T_TEXT, fraction_mark());
    line_height = SOSU1 > 0 ? 50 : 44;
    float second_top = AINP_Y + line_height + std::floor((X8 / 2 - line_height) / 2);
    print_at(T_TEXT, DS1 + YY_PAD, second_top);

    DSM1 = DS1 + TANI;
    DSM2 = AINP_Y;
    A = caller_text;
}

}  // namespace lesson

#include "label_printer.h"

#include <algorithm>
#include <cmath>

#include "boxed_text.h"

namespace lesson {

void PUT_LABEL() {
    const OneText one_text;  // its glyphs read as one label
    X_COUNT = 0;
    while (!KKAI.empty()) {
        B4 = RT_GET_LINE_WIDTH();
        A = RT_CHAR_HEAD(KKAI, 1);
        KKAI = RT_CHAR_SUBSTRING(KKAI, 2);
        XTAKE = A;
        RT_SET_FONT_BOLD(true);
        RT_SET_FONT_SIZE(15);
        float x = DSM1;
        float y = DSM2;
        if (XTAKE == "." || XTAKE == ",") {
            RT_TEXT(x, y, XTAKE, 3, 2, YMOTO);
            HENK = 8;
        } else if (XTAKE == "(") {
            RT_TEXT(x - 8, y, XTAKE, 3, 2, YMOTO);
            HENK = 12;
        } else if (XTAKE == ")") {
            RT_TEXT(x, y, XTAKE, 3, 2, YMOTO);
            HENK = 8;
        } else if (XTAKE == " ") {
            HENK = 20;
        } else if (XTAKE.size() == 2) {
            RT_TEXT(x, y, XTAKE, 2, 2, YMOTO);
            HENK = 30;
        } else if (XTAKE == "a" || XTAKE == "x" || XTAKE == "c") {
            // Variables in italic serif, as in the lesson text.
            RT_SET_FONT_NAME("Times New Roman");
            RT_SET_FONT_SIZE(8);
            RT_SET_FONT_ITALIC(true);
            RT_TEXT(x + 4, y - 12, XTAKE, 7, 4, YMOTO);
            RT_SET_FONT_NAME("ゴシック"_sj);
            RT_SET_FONT_SIZE(13);
            RT_SET_FONT_ITALIC(false);
            HENK = 20;
        } else if (XTAKE == "y") {
            // y hangs below the line; raised, it lines up with the others.
            RT_TEXT(x, y - 6, XTAKE, 3, 2, YMOTO);
            HENK = 20;
        } else {
            RT_TEXT(x, y, XTAKE, 3, 2, YMOTO);
            HENK = 20;
        }
        DSM1 = x + HENK;
        X_COUNT = X_COUNT + 1;
    }
    RT_SET_FONT_BOLD(false);
    RT_SET_FONT_SIZE(16);
}

void MEASURE_LABEL() {
    float pen_x = DSM1;
    float pen_y = DSM2;
    Text label = A;
    DSM1 = 0;
    DSM2 = 1800;
    KKAI = label;
    RT_BEGIN_MEASURE();  // measuring leaves no pixels anywhere
    PUT_LABEL();
    RT_END_MEASURE();
    N = DSM1;
    DSM1 = pen_x;
    DSM2 = pen_y;
    KKAI = label;  // the cells print the label they measured from here
}

namespace {

// Width of the label A in N, keeping AA1 as it was.
void measure_cell_label() {
    float tall_brackets = AA1;
    MEASURE_LABEL();
    AA1 = tall_brackets;
}

void draw_cell(float left, float top) {
    RT_LINE(left, top, false, left + TANI, top + X8, NO, 2, TKAI2);
    HOUKOU = TKAI2 == 3 ? 5 : 3;
}

void print_label_at(const Text& label, float x, float y) {
    DSM1 = x;
    DSM2 = y;
    KKAI = label;
    PUT_LABEL();
}

}  // namespace

void DRAW_TABLE_CELL() {
    DS1 = DSM1;
    AINP_Y = DSM2;
    measure_cell_label();
    YY_PAD = centring_pad();
    draw_cell(DS1, AINP_Y);
    // A label line is 26 pixels tall.
    print_label_at(KKAI, DS1 + YY_PAD, AINP_Y + std::floor((X8 - 26) / 2));
    DSM1 = DS1 + TANI;
    DSM2 = AINP_Y;
}

void DRAW_TABLE_CELL2() {
    DS1 = DSM1;
    AINP_Y = DSM2;
    float first_top = AINP_Y + std::floor((X8 / 2 - 26) / 2);
    draw_cell(DS1, AINP_Y);

    A = YY;
    measure_cell_label();
    YY_PAD = centring_pad();
    print_label_at(YY, DS1 + YY_PAD, T_TEXT.empty() ? first_top + 15 : first_top);

    A = T_TEXT;
    measure_cell_label();
    YY_PAD = centring_pad();
    print_label_at(T_TEXT, DS1 + YY_PAD, first_top + 30);

    DSM1 = DS1 + TANI;
    DSM2 = AINP_Y;
}

}  // namespace lesson

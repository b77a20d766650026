#include "coordinate_graphs.h"

#include <cmath>

#include "grid_and_polygons.h"
#include "label_printer.h"
#include "number_texts.h"
#include "prompts.h"
#include "segment_marks.h"
#include "text_engine.h"

namespace lesson {

namespace {

// An axis scale of 0 means one unit per cell, a negative one its magnitude.
void normalise_scales() {
    if (R1B_XSCALE == 0) R1B_XSCALE = 1;
    if (RTASKAI2 == 0) RTASKAI2 = 1;
    R1B_XSCALE = std::fabs(R1B_XSCALE);
    RTASKAI2 = std::fabs(RTASKAI2);
}

void zero_scales_to_one() {
    if (R1B_XSCALE == 0) R1B_XSCALE = 1;
    if (RTASKAI2 == 0) RTASKAI2 = 1;
}

// The text of an axis value or an increase: the number formatter writes
// .5 without its zero, so the zero is put back, and the sign goes in front
// of that.
Text signed_value_text(float v) {
    Text text = number_text(std::fabs(v));
    if (std::fabs(v) > 0 && std::fabs(v) < 1) text = "0" + text;
    if (v < 0) text = "-" + text;
    return text;
}

// A grid number drawn with RT_TEXT in the current face at size factors (2, 1).
void grid_number(float x, float y) {
    if (!KKAI.empty()) RT_TEXT(x, y, KKAI, 2, 1, 0);
}

// Measures an axis value with the label printer and prints it in colour 0
// at the place that `place` gives for its width N.
template <class Place>
void axis_value(const Text& text, Place place) {
    A = text;
    MEASURE_LABEL();
    place();
    YMOTO = 0;
    KKAI = text;
    PUT_LABEL();
}

}  // namespace

void DRAW_COORD_GRID() {
    B4 = RT_GET_LINE_WIDTH();
    normalise_scales();
    TBSI = TBSI / R1B_XSCALE;
    JYOUK = JYOUK / R1B_XSCALE;
    TBSIYAKY = TBSIYAKY / RTASKAI2;
    t000C = t000C / RTASKAI2;
    if (A41 == 0 && I == 0) {
        A41 = 640;
        I = 180;
    }

    TATE = A41 + CCC2 * std::fabs(TBSI);
    GX1 = I + CCC2 * t000C;
    t0001 = A41;
    A1 = I;
    GY1 = TATE + CCC2 * JYOUK;
    XI1 = GX1 + CCC2 * std::fabs(TBSIYAKY);

    XW = CCC2 < 40 ? 26.0f : 30.0f;
    RT_SET_FONT_SIZE(XW);
    YMOTO = 0;

    if (NO != 0) {
        RT_SET_LINE_WIDTH(1);
        GX2 = TBSI;
        do {
            float x = TATE + CCC2 * GX2 - 0.5f;
            RT_LINE(x, A1, false, x, XI1, 0);
        } while (count_on(JYOUK));
        GX2 = TBSIYAKY;
        do {
            float y = GX1 - CCC2 * GX2 - 0.5f;
            RT_LINE(t0001, y, false, GY1, y, 0);
        } while (count_on(t000C));

        GX2 = TBSI;
        do {
            if (multiple_of_five(GX2)) {
                float x = TATE + CCC2 * GX2;
                RT_SET_LINE_WIDTH(3);
                RT_LINE(x, A1, false, x, XI1, 1);
                KKAI = GX2 == 0 || R1I == -1 ? Text() : number_text(GX2);
                grid_number(x - static_cast<float>(RT_LENGTH(KKAI)) / 2 * XW, GX1);
            }
        } while (count_on(JYOUK));
        GX2 = TBSIYAKY;
        do {
            if (multiple_of_five(GX2)) {
                float y = GX1 - CCC2 * GX2;
                RT_SET_LINE_WIDTH(3);
                RT_LINE(t0001, y, false, GY1, y, 1);
                KKAI = GX2 == 0 || R1I == -1 ? Text() : number_text(GX2);
                grid_number(TATE - XW * static_cast<float>(RT_LENGTH(KKAI)), y - XW / 2 - 4);
            }
        } while (count_on(t000C));
    }

    RT_SET_LINE_WIDTH(4);
    RT_LINE(TATE, A1, false, TATE, XI1, 0);
    RT_LINE(t0001, GX1, false, GY1, GX1, 0);

    RT_SET_FONT_BOLD(true);
    RT_SET_FONT_NAME("Times New Roman");
    RT_SET_FONT_SIZE(0.8f * XW);
    RT_SET_FONT_ITALIC(true);
    KKAI = "x";
    RT_TEXT(GY1 - 0.8f * XW, GX1 - 1.5f * XW, KKAI, 3, 2, 0);
    RT_SET_FONT_NAME("ゴシック"_sj);
    RT_SET_FONT_SIZE(XW);
    RT_SET_FONT_ITALIC(false);
    KKAI = "0";
    RT_TEXT(TATE - XW, GX1, KKAI, 2, 1, 0);
    KKAI = "y";
    RT_TEXT(TATE, A1 - XW / 2, KKAI, 2, 1, 0);

    RT_SET_FONT_BOLD(false);
    RT_SET_FONT_SIZE(16);
    RT_SET_LINE_WIDTH(B4);
    R1I = 0;
}

void DRAW_AXIS_SCALE() {
    GX2 = TBSI;
    do {
        if (GX2 != 0 && multiple_of_five(GX2)) {
            axis_value(signed_value_text(GX2 * R1B_XSCALE), [] {
                DSM1 = TATE + CCC2 * GX2 - N / 2;
                DSM2 = GX1 + 4;
            });
        }
    } while (count_on(JYOUK));
    GX2 = TBSIYAKY;
    do {
        if (GX2 != 0 && multiple_of_five(GX2)) {
            axis_value(signed_value_text(GX2 * RTASKAI2), [] {
                DSM1 = TATE - N - 10;
                DSM2 = GX1 - CCC2 * GX2 - XW / 2;
            });
        }
    } while (count_on(t000C));
}

void PLOT_LABELLED_POINT() {
    zero_scales_to_one();
    FY = TATE + CCC2 * GX / R1B_XSCALE;
    BSIN1 = GX1 - CCC2 * GY / RTASKAI2;
    if (AIDA > 0 && std::isfinite(FY) && std::isfinite(BSIN1) && std::isfinite(AIDA))
        RT_CIRCLE(FY, BSIN1, AIDA, TKAI2, 1, 0, 0, true);
    YMOTO = TKAI2;
    DSM1 = FY - 20 + TBBO;
    DSM2 = BSIN1 - 40 + TBBOYAKX;
    KKAI = YOKO;
    PUT_TEXT();
    TBBO = 0;
    TBBOYAKX = 0;
}

void DRAW_FUNCTION_GRAPH() {
    B4 = RT_GET_LINE_WIDTH();
    zero_scales_to_one();
    if (R1B1 == 4 && ZX1 == 0) {
        // C x = ZY2: a vertical line, unless C is 0 too (no line at all).
        if (C != 0) {
            ZY2 = ZY2 / C;
            DRAW_VERTICAL_GRAPH_LINE();
        }
    } else {
        if (R1B1 == 4) {
            C = -C / ZX1;
            ZX1 = ZY2 / ZX1;
            R1B1 = 3;
        }
        PLOT_FUNCTION_DOTS();
    }
    // The caller's width comes back before the label: the text printer
    // keeps the width it finds in the same slot, so afterwards the slot and
    // the width are the caller's again, also after a 5 px vertical line.
    RT_SET_LINE_WIDTH(B4);
    YMOTO = TKAI2;
    DSM1 = DSM1 + TBBO;
    DSM2 = DSM2 + TBBOYAKX;
    KKAI = YOKO;
    PUT_TEXT();
    TBBO = 0;
    TBBOYAKX = 0;
    R1B_XSCALE = 1;
    RTASKAI2 = 1;
}

void PLOT_FUNCTION_DOTS() {
    float x = TBSI;
    TANI = 5000;
    float step = (JYOUK - TBSI) / TANI;
    if (R1B1 != 3 && x == 0) x = 0.002f;
    auto value_at = [](float at) {
        if (R1B1 == 1) return C / at;
        if (R1B1 == 2) return C * (at * at);  // the square first, then C
        return C * at + ZX1;
    };
    float y = value_at(x);
    for (GX2 = 0; GX2 <= 5000; GX2 = GX2 + 1) {
        float px = TATE + CCC2 * x / R1B_XSCALE;
        float py = GX1 - CCC2 * y / RTASKAI2;
        // Only the vertical bounds are tested; a value that is no real
        // number (y = C/x at x = 0 with no step to leave it) is never drawn.
        if (py >= A1 && py <= XI1 && std::isfinite(px)) {
            DSM1 = px;
            DSM2 = py;
            FY = px;
            BSIN1 = py;
            RT_CIRCLE(px, py, 1, TKAI2, 1, 0, 0, true);
        }
        x = x + step;
        if (R1B1 != 3 && x == 0) x = x + step;
        y = value_at(x);
    }
}

void DRAW_VERTICAL_GRAPH_LINE() {
    RT_SET_LINE_WIDTH(5);
    float x = TATE + CCC2 * ZY2;
    float y1 = GX1 - CCC2 * TBSIYAKY / RTASKAI2;
    float y2 = GX1 - CCC2 * t000C / RTASKAI2;
    if (std::isfinite(x) && std::isfinite(y1) && std::isfinite(y2))
        RT_LINE(x, y1, false, x, y2, TKAI2);
    DSM1 = x + 10;
    DSM2 = y2;
}

void DRAW_SLOPE_TRIANGLE() {
    if (LT2 > B2_END) {
        RT_EXCHANGE(LT2, B2_END);
        RT_EXCHANGE(GX4, XI3);
    }
    RT_SET_LINE_WIDTH(5);

    D = LT2;
    AAA = GX4;
    LT1 = B2_END;
    GY2 = GX4;
    IROIRO = 1;
    NO = 7;
    SIZE1 = 16;
    DRAW_ARROW_LINE();

    D = B2_END;
    AAA = GX4;
    LT1 = B2_END;
    GY2 = XI3;
    IROIRO = 1;
    NO = 3;
    SIZE1 = 16;
    DRAW_ARROW_LINE();

    t0012 = number_text(DIV(B2_END - LT2, CCC2));
    MUKI = signed_value_text(DIV(GX4 - XI3, CCC2));
    if (RT_SUBSTRING(DX, 1, 1) == "y") PUT_RUN_LABEL();
    if (RT_SUBSTRING(DX, 2, 1) == "y") PUT_RISE_LABEL();
}

void PUT_RUN_LABEL() {
    YMOTO = 7;
    DSM1 = (LT2 + B2_END) / 2 - 14;
    DSM2 = XI3 < GX4 ? GX4 - 44 : GX4;
    KKAI = t0012;
    PUT_TEXT();
}

void PUT_RISE_LABEL() {
    YMOTO = 3;
    DSM1 = B2_END;
    DSM2 = (GX4 + XI3) / 2 - 16;
    KKAI = MUKI;
    PUT_TEXT();
}

}  // namespace lesson

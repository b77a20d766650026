#include "intersections.h"

#include <cmath>

namespace lesson {

namespace {

constexpr float vertical_slope = 1000;  // the slope recorded for a vertical line

}  // namespace

void INTERSECT_LINES() {
    // Which line is vertical is kept apart from the slope: a slanted line
    // whose slope happens to be exactly 1000 is not taken for a vertical one.
    bool line1_vertical = false;
    bool line2_vertical = false;

    if (CX == BX) {  // horizontal, also when the two points coincide
        II = 0;
        ZY = BX;
    } else if (HENK1 == PI) {
        II = vertical_slope;
        line1_vertical = true;
        AY1 = PI;
    } else {
        II = (CX - BX) / (HENK1 - PI);
        ZY = BX - II * PI;
    }

    if (AAAX == HENK3) {
        B1_SLOPE = 0;
        AA1_ICPT = HENK3;
    } else if (CY == CCC0) {
        B1_SLOPE = vertical_slope;
        line2_vertical = true;
        AY1 = CCC0;
    } else {
        B1_SLOPE = (AAAX - HENK3) / (CY - CCC0);
        AA1_ICPT = HENK3 - B1_SLOPE * CCC0;
    }

    // Parallel lines (two verticals, or equal slopes) have no crossing: the
    // last result stays, which pages that can meet them rely on.
    if (line1_vertical && line2_vertical) return;
    if (!line1_vertical && !line2_vertical && II == B1_SLOPE) return;

    if (line1_vertical) {
        BY1 = B1_SLOPE * AY1 + AA1_ICPT;
    } else if (line2_vertical) {
        BY1 = II * AY1 + ZY;
    } else {
        AY1 = (ZY - AA1_ICPT) / (B1_SLOPE - II);
        // The height is read off the flatter line: a nearly vertical line's
        // intercept is so large that single precision would lose the
        // crossing's height in it (by several pixels).
        BY1 = std::fabs(B1_SLOPE) < std::fabs(II) ? B1_SLOPE * AY1 + AA1_ICPT : II * AY1 + ZY;
    }
}

void MARK_PERPENDICULAR_FOOT() {
    if (HENK1 == PI) {
        DY = PI;
        Y22 = HENK3;
    } else if (CX == BX) {
        DY = CCC0;
        Y22 = BX;
    } else {
        TBSI = (CX - BX) / (HENK1 - PI);
        TBSIYAKY = BX - TBSI * PI;
        JYOUK = -1 / TBSI;
        t000C = HENK3 - JYOUK * CCC0;
        DY = (t000C - TBSIYAKY) / (TBSI - JYOUK);
        Y22 = (TBSI * t000C - JYOUK * TBSIYAKY) / (TBSI - JYOUK);
    }
    // A dot in the page colour: a small gap in the line at the foot.
    if (std::isfinite(DY) && std::isfinite(Y22)) RT_CIRCLE(DY, Y22, 2, 15, 1, 0, 0, true);
}

void POINT_ON_LINE() {
    if (HENK1 == PI) {
        DS1 = PI;
        AINP_Y = HENK3;
        return;
    }
    if (CX == BX) {
        DS1 = CCC0;
        AINP_Y = BX;
        return;
    }
    ENZAN = (CX - BX) / (HENK1 - PI);
    B = BX - ENZAN * PI;
    if (CCC0 < 0) {
        DS1 = (HENK3 - B) / ENZAN;
        AINP_Y = HENK3;
    }
    if (HENK3 < 0) {
        DS1 = CCC0;
        AINP_Y = ENZAN * CCC0 + B;
    }
}

}  // namespace lesson

#include "angle_marks.h"

#include <cmath>

#include "kept_values.h"
#include "prompts.h"
#include "text_engine.h"

namespace lesson {

namespace {

// Direction of the ray from (x0, y0) to (x1, y1), radians counter-clockwise
// on the screen. Two points at the same height give 0 or pi; so do two
// points that coincide (pi), which keeps every caller free of a division.
float ray_direction(float x0, float y0, float x1, float y1) {
    float dx = x1 - x0;
    float dy = y1 - y0;
    if (dy < 0) return TAKASA / 2 + RT_ARCTAN(dx / dy);
    if (dy > 0) return 3 * TAKASA / 2 + RT_ARCTAN(dx / dy);
    return x1 > x0 ? 0.0f : TAKASA;
}

bool finite(float a, float b, float c) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}

}  // namespace

void RAY_ANGLE() {
    TAKASA = 3.14159f;
    NAGASA1 = ray_direction(D, AAA, ZY0, A21);
    t0004 = NAGASA1 * 180 / TAKASA;
}

void RAY_ANGLES() {
    TAKASA = 3.14159f;
    NAGASA1 = ray_direction(D, AAA, ZY0, A21);
    XX1 = 1 - NAGASA1 / (2 * TAKASA);
    YY1 = NAGASA1;
    NAGASA1 = ray_direction(D, AAA, ZY1, t0000);
    AIDA1 = 1 - NAGASA1 / (2 * TAKASA);
    ZX2 = NAGASA1;
    if (GGX == -1) {
        RT_EXCHANGE(XX1, AIDA1);
        RT_EXCHANGE(YY1, ZX2);
    }
    KAKKO1 = (YY1 + ZX2) / 2;
    if (YY1 > ZX2) KAKKO1 = KAKKO1 + TAKASA;
}

void DRAW_ANGLE_ARC() {
    RAY_ANGLES();
    if (Q > 6) Q = 1;
    if (Q > 0) {
        // Arcs 8 px apart inwards from SIZE1; an arc whose radius comes out
        // 0 or less (a mark too small for its count) is left out.
        GX2 = 1;
        do {
            float radius = SIZE1 - 8 * GX2;
            if (radius > 0 && finite(D, AAA, radius))
                RT_CIRCLE(D, AAA, radius, TKAI2, 1, AIDA1, XX1);
            GX2 = GX2 + 1;
        } while (GX2 <= Q);
    } else if (SIZE1 > 0 && finite(D, AAA, SIZE1)) {
        RT_CIRCLE(D, AAA, SIZE1, NO, 1, AIDA1, XX1, true, TKAI2);
    }
    LABEL_AT_ANGLE();
    GGX = 0;
    YOKO.clear();
}

void LABEL_AT_ANGLE() {
    label_at_angle_pen();
    KKAI = YOKO;
    PUT_TEXT();

    GGX = 0;
    YOKO.clear();
    X13 = 0;
    CCC3 = 0;
    SIZE1 = 0;
}

void label_at_angle_pen() {
    // Measuring runs the text printer, which would clear a pending tall
    // bracket; the label is to be printed with it still pending.
    float tall_brackets = AA1;
    A = YOKO;
    MEASURE_TEXT();
    AA1 = tall_brackets;

    RAY_ANGLES();
    float k = KAKKO1;
    SOSU1 = static_cast<float>(RT_CHAR_FIND(YOKO, "ﾀ"_sj));
    AAAX = SOSU1 != 0 ? 40.0f : 22.0f;  // half height: a built-up fraction is two rows tall

    // The label's box, N wide and 2 * AAAX high, sits SIZE1 beyond the
    // point in the direction of the bisector.
    DSM1 = D + SIZE1 * std::cos(k) + (std::cos(k) - 1) / 2 * N + X13;
    DSM2 = AAA - SIZE1 * std::sin(k) - AAAX * (std::sin(k) + 1) + CCC3;
}

namespace {

// The square's corners from the rays' directions RAY_ANGLES leaves.
std::array<float, 6> square_corners() {
    float x1 = D + SIZE1 * std::cos(YY1);
    float y1 = AAA - SIZE1 * std::sin(YY1);
    float x2 = D + SIZE1 * std::cos(ZX2);
    float y2 = AAA - SIZE1 * std::sin(ZX2);
    float xc = x1 + SIZE1 * std::cos(ZX2);
    float yc = y1 - SIZE1 * std::sin(ZX2);
    return {x1, y1, xc, yc, x2, y2};
}

}  // namespace

void DRAW_RIGHT_ANGLE_MARK() {
    RAY_ANGLES();
    const auto [x1, y1, xc, yc, x2, y2] = square_corners();
    if (finite(x1, y1, xc) && finite(yc, x2, y2)) RT_POLYLINE({x1, y1, xc, yc, x2, y2}, NO);
}

AngleArcLimits angle_arc_limits() {
    const Kept work(TAKASA, NAGASA1, XX1, YY1, AIDA1, ZX2, KAKKO1);
    RAY_ANGLES();
    return {AIDA1, XX1};
}

std::array<float, 6> right_angle_mark_corners() {
    const Kept work(TAKASA, NAGASA1, XX1, YY1, AIDA1, ZX2, KAKKO1);
    RAY_ANGLES();
    return square_corners();
}

void ANGLE_DEGREES_TEXT() {
    RAY_ANGLES();
    if (YY1 > ZX2) ZX2 = ZX2 + 2 * TAKASA;
    KAKKO1 = ZX2 - YY1;
    t0004 = KAKKO1 * 180 / TAKASA;
    A = RT_FORMAT_NUMBER(std::nearbyint(10 * t0004) / 10);
    STRIP_SPACES();
    HH2 = A;
}

}  // namespace lesson

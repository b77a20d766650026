#include "segment_marks.h"

#include <cmath>
#include <vector>

#include "angle_marks.h"
#include "kept_values.h"
#include "startup.h"

namespace lesson {

namespace {

bool finite(float x1, float y1, float x2, float y2) {
    return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
}

// One stroke of a mark; a stroke whose ends are not real numbers (a
// degenerate input) is left out rather than handed to the drawing layer.
void mark_stroke(float x1, float y1, float x2, float y2) {
    if (finite(x1, y1, x2, y2)) RT_LINE(x1, y1, false, x2, y2, NO);
}

float distance(float dx, float dy) {
    return RT_POWER(RT_POWER(dx, 2) + RT_POWER(dy, 2), 0.5f);
}

// The segment (PI, BX)-(HENK1, CX) as the chevrons and ticks use it: its
// difference in (CCC0, HENK3), its length in SO and, when it has one, its
// unit vector in (CY, AAAX). A segment of length 0 has no direction.
bool measure_marked_segment() {
    CCC0 = HENK1 - PI;
    HENK3 = CX - BX;
    SO = distance(CCC0, HENK3);
    if (!(SO > 0)) return false;
    CY = CCC0 / SO;
    AAAX = HENK3 / SO;
    return true;
}

bool partial_arcs() { return program != nullptr && program->partial_length_arcs; }

// The point of parameter t (degrees) of the ellipse laid along +x from the
// first end (D, AAA), with semi-axes h and Y, turned about the first end by
// the segment's direction phi0. The point before the turn is left in
// (ZY0, A21), the ellipse's centre in (ZY1, t0000), its distance and
// direction from the first end in CCC0 and HENK3; the result goes to
// (LT1, GY2).
void turned_ellipse_point(float h, float phi0, float t) {
    float a = t * TAKASA / 180;
    ZY0 = D + h + h * std::cos(a);
    A21 = AAA - Y * std::sin(a);
    ZY1 = D + h;
    t0000 = AAA;
    RAY_ANGLE();
    CCC0 = distance(ZY0 - D, A21 - AAA);
    HENK3 = phi0 + NAGASA1;
    LT1 = D + CCC0 * std::cos(HENK3);
    GY2 = AAA - CCC0 * std::sin(HENK3);
}

// The chevrons of DRAW_PARALLEL_MARK, stroke by stroke in the order they
// are drawn.
std::vector<MarkStroke> chevron_strokes() {
    std::vector<MarkStroke> strokes;
    bool has_direction = measure_marked_segment();
    if (Q <= 0 || Q > 6) Q = 1;
    float parts = ENZAN + B;
    // A segment without length, or a ratio without parts, gives no point to
    // start from: the mark is left out and the page goes on.
    if (!has_direction || parts == 0) return strokes;
    float ratio = ENZAN / parts;
    AY1 = PI + ratio * CCC0;
    BY1 = BX + ratio * HENK3;
    float wing = SIZE1 / 2;
    GX2 = 1;
    do {
        float tip_x = AY1 + 16 * GX2 * CY;
        float tip_y = BY1 + 16 * GX2 * AAAX;
        float back_x = tip_x - SIZE1 * CY;
        float back_y = tip_y - SIZE1 * AAAX;
        // n = (-u_y, u_x): for a segment running right it points down.
        strokes.push_back({back_x - wing * AAAX, back_y + wing * CY, tip_x, tip_y});
        strokes.push_back({back_x + wing * AAAX, back_y - wing * CY, tip_x, tip_y});
        GX2 = GX2 + 1;
    } while (GX2 <= Q);
    return strokes;
}

}  // namespace

void DRAW_PARALLEL_MARK() {
    for (const MarkStroke& s : chevron_strokes()) mark_stroke(s.x1, s.y1, s.x2, s.y2);
}

void DRAW_TICK_MARKS() {
    if (GY0 == 0 || GY0 > 30) GY0 = 8;
    float spacing = GY0;
    bool has_direction = measure_marked_segment();
    if (Q < 0 || Q > 6) Q = 1;
    if (has_direction) {
        AY1 = (PI + HENK1) / 2 + GGX * CY;
        BY1 = (BX + CX) / 2 + GGX * AAAX;
    }
    // A segment without length has no across-direction: no tick is drawn,
    // but GY0 grows as usual, so the next call sees what a page expects.
    GX2 = 1;
    do {
        if (has_direction) {
            float centre_x = AY1 + GX2 * spacing * CY;
            float centre_y = BY1 + GX2 * spacing * AAAX;
            mark_stroke(centre_x + SIZE1 * AAAX, centre_y - SIZE1 * CY, centre_x - SIZE1 * AAAX,
                        centre_y + SIZE1 * CY);
        }
        GY0 = GY0 + spacing;
        GX2 = GX2 + 1;
    } while (GX2 <= Q);
}

namespace {

// A length arc's ends and the span of its parameter (degrees), from the
// inputs of DRAW_LENGTH_ARC; its half length in O and its direction in ZX4.
struct LengthArcSpan {
    float first_x, first_y, second_x, second_y, t1, t2;
};

LengthArcSpan length_arc_span() {
    if (Y > 0 && Y < 16) {
        Y = 16 * Y;  // small heights count in 16 px steps
    } else if (Y < 0) {
        Y = -Y;
    }

    LengthArcSpan span{D, AAA, ZY0, A21, 0, 180};
    O = distance(span.second_x - span.first_x, span.second_y - span.first_y) / 2;
    RAY_ANGLE();
    ZX4 = NAGASA1;

    float& t1 = span.t1;
    float& t2 = span.t2;
    if (partial_arcs()) {
        if (KAKUDAI > 0 && EX > 0) {
            t1 = 180;
            t2 = 180 + EX;
        } else if (KAKUDAI > 0 && EX < 0) {
            t1 = -EX;
            t2 = 360;
        } else if (KAKUDAI < 0 && EX > 0) {
            t1 = 0;
            t2 = EX;
        } else if (KAKUDAI < 0 && EX < 0) {
            t1 = -EX;
            t2 = 180;
        } else if (KAKUDAI > 0) {
            t1 = 180;
            t2 = 360;
        }
    } else if (KAKUDAI > 0) {
        t1 = 180;
        t2 = 360;
    }
    return span;
}

// The label stands outside the arc's middle, turned as the arc is: the
// inputs of LABEL_AT_ANGLE for it.
void set_length_arc_label_anchor(const LengthArcSpan& span) {
    turned_ellipse_point(O, ZX4, (span.t1 + span.t2) / 2);
    D = LT1;
    AAA = GY2;
    ZY0 = span.first_x;
    A21 = span.first_y;
    ZY1 = span.second_x;
    t0000 = span.second_y;
    SIZE1 = 0;
    GGX = KAKUDAI;
}

// One dot every TANI degrees from t1 (always that one). A step that no
// longer moves the parameter (TANI of 0, or too small to count) ends the
// dots instead of looping for ever.
std::vector<DotPlace> length_arc_dot_places(const LengthArcSpan& span) {
    std::vector<DotPlace> dots;
    GX2 = span.t1;
    for (;;) {
        turned_ellipse_point(O, ZX4, GX2);
        if (finite(LT1, GY2, 0, 0)) dots.push_back({LT1, GY2, true});
        float next = GX2 + TANI;
        if (!std::isfinite(next) || next == GX2) break;
        GX2 = next;
        if (TANI > 0 ? GX2 > span.t2 : GX2 < span.t2) break;
    }
    return dots;
}

}  // namespace

void DRAW_LENGTH_ARC() {
    const LengthArcSpan span = length_arc_span();

    // The arc breaks where a text stands, as a dimension line breaks for its
    // text: it leaves out a dot that would come within 2 px of the ink of its
    // own label (measured where it will be printed, before the dots, so that
    // the page draws in its order) or of a text already on the page, or stand
    // between the glyphs of such a text, or stand where a number's full stop
    // would, just past its end on its line (dots_kept_beside_texts). Beside a
    // mark of one sign, and before a number's start, it breaks only where the
    // ink stands within 2 px.
    if (!YOKO.empty()) {
        const Text label = YOKO;
        const float label_dx = X13, label_dy = CCC3;
        set_length_arc_label_anchor(span);
        begin_text_preview();
        LABEL_AT_ANGLE();
        end_text_preview();
        YOKO = label;
        X13 = label_dx;
        CCC3 = label_dy;
        D = span.first_x;
        AAA = span.first_y;
    }

    std::vector<DotPlace> dots = length_arc_dot_places(span);
    std::vector<float> xy;
    xy.reserve(2 * dots.size());
    for (const DotPlace& dot : dots) xy.insert(xy.end(), {dot.x, dot.y});
    // The break never cuts the arc's ends, so that it reaches the points it
    // measures between, nor a run of dots that touch: such a run shows as a
    // solid coloured line (a side coloured by an arc of height 0), and a gap
    // in it would let what lies under it show as a mark. A run only loses its
    // end dot where that would read as a number's full stop or decimal point.
    const std::vector<char> kept = dots_kept_beside_texts(xy);
    for (std::size_t i = 0; i < dots.size(); ++i) dots[i].drawn = kept[i] != 0;
    forget_text_preview();
    RT_TRACE_DOTS(dots);
    draw_dots(dots, NO);

    set_length_arc_label_anchor(span);
    LABEL_AT_ANGLE();
    YOKO.clear();
    if (partial_arcs()) EX = 0;
}

void length_arc_label() {
    const LengthArcSpan span = length_arc_span();
    set_length_arc_label_anchor(span);
    LABEL_AT_ANGLE();
    YOKO.clear();
}

std::vector<MarkStroke> parallel_mark_strokes() {
    const Kept kept(CCC0, HENK3, SO, CY, AAAX, Q, AY1, BY1, GX2);
    return chevron_strokes();
}

LengthArcPlaces length_arc_places() {
    // What the arc's steps and the label's pen set as they work.
    const Kept arc(Y, O, ZX4, D, AAA, ZY0, A21, ZY1, t0000, TAKASA, NAGASA1, t0004, GX2, CCC0, HENK3, LT1, GY2,
                   SIZE1, GGX);
    const Kept label(A, N, AA1, KKAI, XTAKE, DS4, SOSU, SOSU1, HENK, XX1, YY1, AIDA1, ZX2, KAKKO1, AAAX, DSM1, DSM2);
    LengthArcPlaces places;
    const LengthArcSpan span = length_arc_span();
    for (const DotPlace& dot : length_arc_dot_places(span)) places.dots.push_back({dot.x, dot.y});
    if (!YOKO.empty()) {
        set_length_arc_label_anchor(span);
        label_at_angle_pen();
        places.label_x = DSM1;
        places.label_y = DSM2;
    }
    return places;
}

void POINT_ON_SEGMENT_ARC() {
    float h = distance(ZY0 - D, A21 - AAA) / 2;
    RAY_ANGLE();
    ZX4 = NAGASA1;
    turned_ellipse_point(h, ZX4, KAKUDO);
}

void DRAW_ARROW_LINE() {
    for (;;) {
        RT_EXCHANGE(D, LT1);
        RT_EXCHANGE(AAA, GY2);
        if (IROIRO == -1) {
            RT_EXCHANGE(D, LT1);
            RT_EXCHANGE(AAA, GY2);
        }
        // The head goes at (D, AAA). An arrow without length has no
        // direction for its head and is left out.
        CCC0 = D - LT1;
        HENK3 = AAA - GY2;
        SO = distance(CCC0, HENK3);
        if (SO > 0) {
            mark_stroke(LT1, GY2, D, AAA);
            CY = CCC0 / SO;
            AAAX = HENK3 / SO;
            float base_x = D - SIZE1 * CY;
            float base_y = AAA - SIZE1 * AAAX;
            float wing = SIZE1 / 2;
            ZY0 = base_x - wing * AAAX;
            A21 = base_y + wing * CY;
            ZY1 = base_x + wing * AAAX;
            t0000 = base_y - wing * CY;
            mark_stroke(ZY0, A21, D, AAA);
            mark_stroke(ZY1, t0000, D, AAA);
        }
        if (TXM != 2) break;
        RT_EXCHANGE(D, LT1);
        RT_EXCHANGE(AAA, GY2);
        TXM = 0;
    }
    IROIRO = 0;
}

}  // namespace lesson

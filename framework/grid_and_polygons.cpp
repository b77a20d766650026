#include "grid_and_polygons.h"

#include <cmath>

#include "angle_marks.h"

namespace lesson {

bool multiple_of_five(float k) { return std::fmod(std::nearbyint(k), 5.0f) == 0; }

bool count_on(float bound) {
    float next = GX2 + 1;
    if (next == GX2) return false;
    GX2 = next;
    return GX2 <= bound;
}

std::vector<VertexLabelMove> polygon_label_moves;

namespace {

// One grid line: every fifth one 3 px wide in the thick colour, the others
// 1 px wide in the thin colour; the width is set right before each line.
void grid_line(float x1, float y1, float x2, float y2) {
    if (multiple_of_five(GX2)) {
        RT_SET_LINE_WIDTH(3);
        RT_LINE(x1, y1, false, x2, y2, TKAI2);
    } else {
        RT_SET_LINE_WIDTH(1);
        RT_LINE(x1, y1, false, x2, y2, NO);
    }
}

// Labels every vertex by LABEL_AT_ANGLE on the outer bisector between the
// next vertex and the one after (for a polygon listed counter-clockwise on
// the screen), with the text that `label_of` gives for vertex k.
template <class LabelOf>
void label_vertices(LabelOf label_of) {
    GX2 = 1;
    do {
        float k1 = GX2 + 1;
        float k2 = GX2 + 2;
        if (k1 > HABA) k1 = k1 - HABA;
        if (k2 > HABA) k2 = k2 - HABA;
        D = R1A(GX2, 1);
        AAA = R1A(GX2, 2);
        ZY0 = R1A(k1, 1);
        A21 = R1A(k1, 2);
        ZY1 = R1A(k2, 1);
        t0000 = R1A(k2, 2);
        GGX = -1;
        SIZE1 = polygon_label_distance;
        YOKO = label_of(GX2);
        for (const VertexLabelMove& m : polygon_label_moves) {
            if (static_cast<float>(m.vertex) != GX2) continue;
            X13 = m.dx;  // the label routine takes the move and clears it
            CCC3 = m.dy;
        }
        LABEL_AT_ANGLE();
    } while (count_on(HABA));
    polygon_label_moves.clear();
}

}  // namespace

void DRAW_SQUARE_GRID() {
    B4 = RT_GET_LINE_WIDTH();
    TAKASA = 3.14159f;
    t0001 = A41;
    A1 = I;
    GY1 = A41 + CCC2 * IB8;
    XI1 = I + CCC2 * X8;
    TATE = t0001;
    GX1 = XI1;
    if (NO != 15) {
        TKAI2 = 14;
        // All verticals first, then the horizontals counted up from the
        // bottom edge, so a horizontal lies on top at every crossing.
        GX2 = 0;
        do {
            float x = t0001 + CCC2 * GX2;
            grid_line(x, A1, x, XI1);
        } while (count_on(IB8));
        GX2 = 0;
        do {
            float y = XI1 - CCC2 * GX2;
            grid_line(t0001, y, GY1, y);
        } while (count_on(X8));
    }
    RT_SET_LINE_WIDTH(B4);
}

void DRAW_POLYGON() {
    B4 = RT_GET_LINE_WIDTH();
    GX2 = 1;
    do {
        float next = GX2 == HABA ? 1.0f : GX2 + 1;
        RT_SET_LINE_WIDTH(XW);
        RT_LINE(R1A(GX2, 1), R1A(GX2, 2), false, R1A(next, 1), R1A(next, 2), NO);
    } while (count_on(HABA));
    polygon_label_distance = SIZE1;
    if (YOKO == "1") {
        LABEL_VERTICES_BY_NAME();
    } else if (!YOKO.empty()) {
        LABEL_VERTICES_BY_LETTER();
    }
    YOKO.clear();
    // The label printer saved the width in force (XW) into the same slot,
    // so after labels the outline's width stays; pages rely on it.
    RT_SET_LINE_WIDTH(B4);
}

void LABEL_VERTICES_BY_LETTER() {
    float first_code = static_cast<float>(RT_CODE_OF_CHAR(YOKO));
    label_vertices([first_code](float k) {
        float code = first_code + k - 1;
        // A label is one byte: a run of letters past the last code is an error.
        if (code > 255) raise_error(error_illegal_call);
        return RT_CHAR_OF_CODE(code);
    });
}

void LABEL_VERTICES_BY_NAME() {
    label_vertices([](float k) { return X(k); });
}

}  // namespace lesson

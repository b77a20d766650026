// Ray directions and the marks of school geometry at an angle's vertex:
// arcs, a filled sector, the right-angle square, and labels placed beside a
// point on the bisector of two rays.
//
// Directions are radians counter-clockwise on the screen from +x, with pi
// taken as TAKASA = 3.14159; arc limits are the same directions as fractions
// of a turn clockwise on the screen, the form RT_CIRCLE takes.
#pragma once

#include <array>

#include "globals.h"

namespace lesson {

// Direction of the ray from (D, AAA) towards (ZY0, A21): NAGASA1 (radians)
// and t0004 (degrees).
void RAY_ANGLE();
// Directions of the rays from (D, AAA) towards (ZY0, A21) and (ZY1, t0000):
// YY1, ZX2, their arc limits XX1, AIDA1 and the bisector KAKKO1; GGX = -1
// takes the other side of the angle.
void RAY_ANGLES();
// Q arcs (or, for Q <= 0, a filled sector) at the vertex, then the label.
void DRAW_ANGLE_ARC();
// YOKO printed beside (D, AAA), SIZE1 out along the bisector.
void LABEL_AT_ANGLE();
// The pen (DSM1, DSM2) where LABEL_AT_ANGLE prints YOKO, as it sets it
// before printing; nothing printed.
void label_at_angle_pen();
// The two outer sides of the small square of a right angle.
void DRAW_RIGHT_ANGLE_MARK();

// Where the marks would stand, from the same inputs, for a figure that keeps
// its labels clear of them; nothing is drawn, and the work values the marks
// set are left as they were.
// The arc's limits as DRAW_ANGLE_ARC hands them to RT_CIRCLE (fractions of a
// turn, from `start` to `end`).
struct AngleArcLimits {
    float start, end;
};
AngleArcLimits angle_arc_limits();
// The square's two outer sides as DRAW_RIGHT_ANGLE_MARK draws them: the
// corners x1, y1, then the far corner, then x2, y2.
std::array<float, 6> right_angle_mark_corners();
// The angle's size in degrees: t0004, and HH2 to one decimal place.
void ANGLE_DEGREES_TEXT();

}  // namespace lesson

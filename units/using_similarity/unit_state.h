// Variables of the using-similarity unit that its pages share. They live for
// the whole run, like the framework's, but in the unit's own namespace so
// that no other unit linked into the same runner can collide with them.
#pragma once

#include "framework/framework.h"

namespace lesson::using_similarity {

// The page's left margin; B1, B2 and YI1 (the indented margin, the line top
// and the pen x after the last text) are the framework's text-flow globals.
inline float II_LEFT = 0;

// The two cans of the first section: the fill colours of the left and the
// right cylinder, and the horizontal radii of their ellipses.
inline float CCC2_COLOUR = 0;
inline float CCC3_COLOUR = 0;
inline float ZX0_RADIUS = 0;
inline float BB_RADIUS = 0;

// Triangles built from their three sides: cosines and sines of their angles.
inline float JYOU_COS = 0;
inline float HABA_SIN = 0;
inline float AINP_COS = 0;
inline float NAGASA_SIN = 0;

// A loop counter that survives the marks, which overwrite GX2.
inline float XI2_LOOP = 0;

}  // namespace lesson::using_similarity

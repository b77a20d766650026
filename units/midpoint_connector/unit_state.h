// Variables of the midpoint-connector unit that its pages share. They live
// for the whole run, like the framework's, but in the unit's own namespace so
// that no other unit linked into the same runner can collide with them.
#pragma once

#include "framework/framework.h"

namespace lesson::midpoint_connector {

// The law-of-cosines triangles: the unit directions from B towards A
// (JYOU_COS, TANI_SIN) and from C towards A (AINP_COS, XW_SIN).
inline float JYOU_COS = 0;
inline float TANI_SIN = 0;
inline float AINP_COS = 0;
inline float XW_SIN = 0;

}  // namespace lesson::midpoint_connector

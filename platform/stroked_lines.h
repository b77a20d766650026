// The pixels of a straight line with round caps, worked out as Cairo strokes
// it without smoothing. A figure that moves measures every line through the
// moving point anew at each place; finding the pixels here costs a fraction
// of stroking the line through Cairo onto a mask and reading it back, and
// gives the same pixels.
#pragma once

#include <vector>

#include "small_discs.h"

namespace lesson::platform_detail {

// The pixels Cairo sets, row by row from the top and left to right, when it
// strokes without smoothing, at its default tolerance and with round caps,
// the segment from (x1, y1) to (x2, y2) with a pen `width` wide (all in
// device pixels, the ends as the path is given them): the outline Cairo's
// stroker makes of it (the two sides, each cap a fan of its pen's corners),
// scan-converted as Cairo does it. `moved`: a translation is in force (the
// line painted on a mask of its own, placed at the line). False where it
// does not answer: ends that meet, a pen outside 1 to 1000 px, ends far off
// the page, and an outline with an edge that starts on a row's centre and
// runs flatter than one in 64 (there the row meets it where only Cairo
// knows); the caller strokes through Cairo then.
bool stroked_line_pixels(double x1, double y1, double x2, double y2, double width, bool moved,
                         std::vector<PixelRun>& runs);

}  // namespace lesson::platform_detail

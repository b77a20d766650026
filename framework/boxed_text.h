// Answer boxes and framed words: a filled, bordered box with a lesson text
// centred in it, placed by its corner or laid round the running text line.
#pragma once

#include "globals.h"

namespace lesson {

// Box with its top-left corner at the pen; the text A centred in it, shifted
// by X13 and CCC3 (both reset). Leaves the pen at the box's top-right corner.
void BOX_TEXT();
// Box laid round the text line whose top is the pen's y, so that the text A
// sits on the line the page is writing. Leaves the pen after the box.
void BOX_TEXT_ON_LINE();
// Box with its top-left corner at the pen and two centred lines, YY and T_TEXT.
void BOX_TEXT_2LINES();
// Left padding that centres a text of the measured width N in a box TANI
// wide; a text wider than the box starts at its left edge.
float centring_pad();

}  // namespace lesson

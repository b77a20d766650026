// The 16 colours of the lessons, by number, as 0xRRGGBB.
//
// Every text of the lessons stands out at least 3:1 (WCAG contrast) from the
// colour it is drawn on, every colour a figure line is drawn in stands out
// 3:1 from the white page, and each number keeps the hue a teacher names it
// by. The tightest pairs: purple text on the dark-grey face of a solid
// (3.1:1), pink on the red boxes (3.2:1), purple on pink (3.2:1), the blue
// prompt on the red step-pause box (3.3:1).
#pragma once

namespace lesson {

inline constexpr unsigned palette_rgb[16] = {
    0x000000,  //  0 black: lesson text, labels, figure lines, box borders
    0x0000AA,  //  1 blue: squared paper, axes, figure lines
    0x00AA00,  //  2 green: figure lines and marks
    0x007070,  //  3 teal: headings, aims, formulas; the ground of Sorvane's number boxes
    0xF80000,  //  4 red: the step-pause box, Draskel's summary boxes, answer headings
    0xC444C4,  //  5 purple: answers, typed numbers and the input cursor, figure labels
    0xAA5500,  //  6 brown: figure labels and lines
    0x767676,  //  7 grey: answers and earlier steps shown faded, figure lines
    0x303030,  //  8 dark grey: the hidden faces of solids, figure lines
    0x0000A0,  //  9 blue: the prompts on the step-pause and step-prompt boxes
    0x008000,  // 10 green: the main-menu panel
    0xB0F0FF,  // 11 light blue (water colour): filled figures and faces
    0xFF5555,  // 12 red: the step-prompt box, marks
    0xFFD4FF,  // 13 pink: menu items and texts on the red, teal and green boxes; filled figures
    0xFFFF55,  // 14 yellow: filled figures
    0xFFFFFF,  // 15 white: the page background; erasing
};

}  // namespace lesson

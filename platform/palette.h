// The 16 colours of the lessons, by number, as 0xRRGGBB.
//
// The aims the palette meets (WCAG contrast), on every page of every program:
// - a text whose glyphs are under 24 pixels high stands out at least 4.5:1
//   from the colour it is drawn on (the prompts on the step-pause and
//   step-prompt boxes, the menu's numbers), a larger text at least 3:1;
// - every stroke, dot and mark of a figure stands out at least 3:1 from the
//   ground it is drawn on: the white page, the filled face or box under it,
//   and for the outline of a filled face or box, that face's own fill;
// - each number keeps the hue a teacher names it by.
// The tightest pairs: the blue prompt on the red step-pause box (4.5:1),
// pink on the step-prompt box (3.1:1), purple labels on the grey hidden
// faces of solids (3.3:1), the dark-yellow squared-paper lines on white
// (3.1:1), red box borders on light blue (3.1:1). Two pairs cannot meet
// their aim together with the rest and keep their hues: the black outline
// of a face filled in 9 (the prompts' blue must stay dark for the prompt on
// the red box), and the red border of the teal number boxes (teal would
// have to turn nearly black).
#pragma once

namespace lesson {

inline constexpr unsigned palette_rgb[16] = {
    0x000000,  //  0 black: lesson text, labels, figure lines, box borders
    0x0000AA,  //  1 blue: squared paper, axes, figure lines
    0x00AA00,  //  2 green: figure lines and marks
    0x007070,  //  3 teal: headings, aims, formulas; the ground of Sorvane's number boxes
    0xFF1A1A,  //  4 red: the step-pause box, Draskel's summary boxes, answer headings
    0x821E82,  //  5 purple: answers, typed numbers and the input cursor, figure labels
    0xAA5500,  //  6 brown: figure labels and lines
    0x767676,  //  7 grey: answers and earlier steps shown faded, figure lines
    0xA0A0A0,  //  8 grey: the hidden faces of solids (black edges and labels on them), box fills
    0x000066,  //  9 dark blue: the prompts on the step-pause and step-prompt boxes
    0x008000,  // 10 green: the main-menu panel
    0xB0F0FF,  // 11 light blue (water colour): filled figures and faces
    0xFF3C3C,  // 12 red: the step-prompt box, marks
    0xFFE8FF,  // 13 pink: menu items and texts on the red, teal and green boxes; filled figures
    0xA89200,  // 14 dark yellow: the thick lines of squared paper, filled figures
    0xFFFFFF,  // 15 white: the page background; erasing
};

}  // namespace lesson

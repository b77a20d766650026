// The 16 colours of the lessons, by number, as 0xRRGGBB.
//
// Every text of the lessons stands out at least 3:1 (WCAG contrast) from the
// colour it is drawn on, and every colour keeps the hue a teacher names it
// by. The comments say where the lessons use each colour.
#pragma once

namespace lesson {

inline constexpr unsigned palette_rgb[16] = {
    0x000000,  //  0 black: lesson text, figure lines, box borders
    0x0000AA,  //  1 blue: grid lines, axes, figure lines
    0x00AA00,  //  2 green: figure lines and marks
    0x00AAAA,  //  3 teal: headings, aims, number boxes
    0xAA0000,  //  4 red: step-pause box, summary boxes, marks
    0xAA00AA,  //  5 purple: answers, echoed input, the input cursor
    0xAA5500,  //  6 brown: figure lines and labels
    0xAAAAAA,  //  7 grey: answers, earlier figures
    0x555555,  //  8 dark grey: figure lines
    0x5555FF,  //  9 blue: prompts on their boxes
    0x55FF55,  // 10 green: the menu panel
    0x55FFFF,  // 11 light blue (water colour): filled figures
    0xFF5555,  // 12 red: the step-prompt box, marks
    0xFF55FF,  // 13 pink: menu items, texts on coloured boxes
    0xFFFF55,  // 14 yellow: filled figures
    0xFFFFFF,  // 15 white: the page background, erasing
};

}  // namespace lesson

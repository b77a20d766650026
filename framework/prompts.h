// The framework's own fixed-pitch printer for prompts and the number echo:
// every character in a 16-pixel cell, widened to its full-width form.
#pragma once

#include "globals.h"

namespace lesson {

void STRIP_SPACES();
void WIDEN_CHAR();
void DRAW_GLYPHS();
void PUT_PLAIN_TEXT();

}  // namespace lesson

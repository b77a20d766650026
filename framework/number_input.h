// The number field at the prompt anchor, the prompts that use it, the
// parser of typed numbers and the fixed erasures of prompt areas and page.
#pragma once

#include "globals.h"

namespace lesson {

void READ_NUMBER();
void READ_NUMBER_KEYS();
void PARSE_NUMBER();
void ASK_MENU_NUMBER();
void ASK_NUMBER();
void STEP_PROMPT();
void CLEAR_MENU_PROMPT();
void CLEAR_PROMPT_BAND();
void CLEAR_PAGE();
void CLEAR_PROMPT_RIGHT();

// Erase a box given by its corner and size, in colour 15.
void erase_box(float x, float y, float width, float height);

}  // namespace lesson

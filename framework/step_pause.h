// The step pause and the message box that wait for one key.
#pragma once

#include "globals.h"

namespace lesson {

void WAIT_KEY();
void SHOW_MESSAGE_WAIT();
void CLOSE_MESSAGE_BAND();
void DRAIN_KEYS();

}  // namespace lesson

/*
 * Pauses until a key arrives. Each pause draws a band near the foot of the page, prints its text
 * there in colour 9, waits for a key and covers the band again, restoring the colour and pen width
 * saved in BCOS1 and B4.
 */
#include "step_pause.h"

#include "prompts.h"

namespace lesson {

void WAIT_KEY() {
    BCOS1 = YMOTO;
    B4 = RT_GET_LINE_WIDTH();
    RT_SET_LINE_WIDTH(3);
    RT_LINE(96, 657, false, 400, 693, 13, 2, 4);
    YMOTO = 9;
    DSM1 = 128;
    DSM2 = 666;
    KKAI = "何かキーを押して下さい。"_sj;
    PUT_PLAIN_TEXT();
    do {
        GGY = RT_KEY();
    } while (GGY.empty());
    RT_LINE(0, 657, false, 400, 693, 15, 2, 15);
    YMOTO = BCOS1;
    RT_SET_LINE_WIDTH(B4);
}

// Prints whatever text the caller left in KKAI.
void SHOW_MESSAGE_WAIT() {
    BCOS1 = YMOTO;
    B4 = RT_GET_LINE_WIDTH();
    RT_SET_LINE_WIDTH(3);
    RT_LINE(16, 657, true, 480, 36, 13, 2, 4);
    YMOTO = 9;
    DSM1 = 48;
    DSM2 = 666;
    PUT_PLAIN_TEXT();
    do {
        GGY = RT_KEY();
    } while (GGY.empty());
    CLOSE_MESSAGE_BAND();
}

// This relies on the BCOS1 and B4 values saved by SHOW_MESSAGE_WAIT.
void CLOSE_MESSAGE_BAND() {
    RT_LINE(0, 657, false, 992, 720, 15, 2, 15);
    YMOTO = BCOS1;
    RT_SET_LINE_WIDTH(B4);
}

// Discards any keys typed ahead.
void DRAIN_KEYS() {
    do {
        GGY = RT_KEY();
    } while (!GGY.empty());
}

}  // namespace lesson

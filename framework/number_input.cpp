#include "number_input.h"

#include <cmath>

#include "prompts.h"

namespace lesson {

void erase_box(float x, float y, float width, float height) {
    RT_LINE(x, y, true, width, height, 15, 2, 15);
}

// The colour the cursor dot shows now; the dot is redrawn only when its
// blink phase changes, so an idle field costs nothing.
static float cursor_colour = 15;

static void draw_cursor(float colour) {
    RT_CIRCLE(HONSU + 8, XI0 + 8, 4, colour, 1, 0, 0, true);
    cursor_colour = colour;
}

void READ_NUMBER() {
    HONSU = Y5;
    XI0 = Y6;
    DS2.clear();
    YMOTO = 0;
    DSM1 = HONSU - 48;
    DSM2 = XI0;
    KKAI = "入力"_sj;
    PUT_PLAIN_TEXT();
    READ_NUMBER_KEYS();
    erase_box(Y5 - 48, Y6 - 8, 240, 30);
}

void READ_NUMBER_KEYS() {
    cursor_colour = 15;
    for (;;) {
        const float blink = RT_CURSOR_PHASE() ? 5.0f : 15.0f;
        if (blink != cursor_colour) draw_cursor(blink);
        GGY = RT_KEY();
        if (GGY.empty()) continue;
        const unsigned char key = static_cast<unsigned char>(GGY[0]);
        // Backspace and the clearing key empty the whole field, and so does any
        // key once the field is full: a typing slip is retyped from the start.
        if (key == 8 || key == 12 || RT_CHAR_LENGTH(DS2) > 9) {
            erase_box(Y5, Y6 - 8, 192, 30);
            DS2.clear();
            GGY.clear();
            HONSU = Y5;
            XI0 = Y6;
            cursor_colour = 15;
            continue;
        }
        if (key == 13) {
            draw_cursor(15);
            return;
        }
        if (GGY.size() == 1 && key >= '-' && key <= '9') {  // "-", ".", "/" and the digits
            draw_cursor(15);
            YMOTO = 5;
            A = GGY;
            DSM1 = HONSU;
            DSM2 = XI0;
            DRAW_GLYPHS();
            HONSU = DS4;
            DS2 += GGY;
        }
    }
}

void PARSE_NUMBER() {
    SOSU = static_cast<float>(RT_CHAR_FIND(DS2, "/"));
    if (SOSU == 0) {
        AINP = RT_PARSE_NUMBER(DS2);
    } else {
        A = RT_CHAR_HEAD(DS2, SOSU - 1);
        XTAKE = RT_CHAR_SUBSTRING(DS2, SOSU + 1);
        const float denominator = RT_PARSE_NUMBER(XTAKE);
        // A zero or missing denominator gives 0, which no menu accepts, rather
        // than stopping the lesson.
        AINP = denominator == 0 ? 0.0f : RT_PARSE_NUMBER(A) / denominator;
    }
    if (!std::isfinite(AINP)) AINP = 0;
}

void ASK_MENU_NUMBER() {
    YMOTO = 0;
    DSM1 = Y5 - 240;
    DSM2 = Y6;
    KKAI = "番号を入力して下さい。"_sj;
    PUT_PLAIN_TEXT();
    READ_NUMBER();
    PARSE_NUMBER();
}

void ASK_NUMBER() {
    YMOTO = 0;
    DSM1 = 16;
    DSM2 = 666;
    PUT_PLAIN_TEXT();
    READ_NUMBER();
    PARSE_NUMBER();
}

void STEP_PROMPT() {
    B4 = RT_GET_LINE_WIDTH();
    RT_SET_LINE_WIDTH(2);
    RT_LINE(96, 639, false, 400, 675, 13, 2, 12);
    YMOTO = 9;
    DSM1 = 128;
    DSM2 = 648;
    KKAI = "次のステップは１を入力。"_sj;
    PUT_PLAIN_TEXT();
    READ_NUMBER();
    PARSE_NUMBER();
    erase_box(Y5 - 48, Y6 - 9, 160, 27);
    RT_LINE(96, 639, false, 400, 675, 15, 2, 15);
    RT_SET_LINE_WIDTH(B4);
}

void CLEAR_MENU_PROMPT() { erase_box(Y5 - 240, Y6 - 8, 1056, 50); }

void CLEAR_PROMPT_BAND() { RT_LINE(0, 657, false, 992, 720, 15, 2, 15); }

void CLEAR_PAGE() { RT_LINE(0, 54, false, 1440, 900, 15, 2, 15); }

void CLEAR_PROMPT_RIGHT() {
    DSM1 = Y5 + 80;
    DSM2 = Y6 - 72;
    erase_box(DSM1, DSM2, 1440, 90);
}

}  // namespace lesson

/*
 * Starts a lesson program: it installs ERROR_TRAP, sets up the window, type and pen, seeds the
 * random numbers from the clock, declares the shared arrays and then runs MAIN_MENU. The settings
 * in `program` must be set before PROGRAM_START, because the title is read from them.
 */
#include "startup.h"

#include "main_menu.h"

namespace lesson {

void SEED_RANDOM() {
    // hours + minutes + seconds: a seed from 0 to 141
    ENZAN = RT_PARSE_NUMBER(RT_HEAD(RT_TIME(), 2)) + RT_PARSE_NUMBER(RT_SUBSTRING(RT_TIME(), 4, 2)) +
            RT_PARSE_NUMBER(RT_TAIL(RT_TIME(), 2));
    RT_SEED_RANDOM(to_int(ENZAN));
}

// Each array takes indices from 0 to its bound, so R1A(10,1) and GY5(40) are in range.
static void declare_shared_arrays() {
    TITLE.declare(40);
    F.declare(40);
    ZX.declare(80);
    T.declare(80);
    // TA is the bound of KAIX.
    TA = 23;
    KAIX.declare(static_cast<int>(TA));
    t0017.declare(6);
    KASANARIY.declare(5, 2);
    YTAKE.declare(10);
    SFU.declare(5);
    KAIY.declare(5);
    R1A.declare(10, 2);
    GY5.declare(40);
    t0014.declare(40);
    t0016.declare(10);
    BAIX.declare(10);
    YW.declare(10);
    X.declare(20);
    Y_TEXTS.declare(20);
    HH.declare(5);
    HI.declare(5);
    SAIGO.declare(10);
    KAKUDO_TEXTS.declare(10);
    G.declare(10);
    GX3.declare(40);
    GY3.declare(40);
}

void PROGRAM_START() {
    // This is installed first, so an error in any later step reaches the trap.
    RT_SET_ERROR_HANDLER(ERROR_TRAP);
    RT_SET_PIXEL_UNITS();
    RT_MAXIMIZE_WINDOW();
    RT_SET_FONT_NAME("ｺﾞｼｯｸ"_sj);
    RT_SET_FONT_SIZE(16);
    RT_SET_LINE_WIDTH(3);
    SEED_RANDOM();
    YMOTO = 4;
    II1 = to_cp932(program->title);
    declare_shared_arrays();
    Y5 = 1056;
    Y6 = 648;
    MAIN_MENU();
}

void ERROR_TRAP() {
    RT_CLEAR();
    // The message begins with the error line and the code, joined by a comma.
    ENZAN = static_cast<float>(RT_ERROR_LINE());
    A = RT_FORMAT_NUMBER(ENZAN);
    B = static_cast<float>(RT_ERROR_CODE());
    XTAKE = RT_FORMAT_NUMBER(B);
    // The message must stay legible whatever face a page had selected.
    RT_SET_FONT_NAME("ｺﾞｼｯｸ"_sj);
    RT_SET_FONT_SIZE(16);
    RT_SET_FONT_ITALIC(false);
    RT_TEXT(288, 432, A + "," + XTAKE + "エラーが発生しました。マウスで×をクリックして下さい。"_sj, 1, 1, 13);
    // Nothing resumes after an error: only closing the window ends the program.
    for (;;) RT_IDLE();
}

void END_STUB() { RT_EVENT_CHECK(); }

}  // namespace lesson

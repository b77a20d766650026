/*
 * Formats the worked example's numbers into blank-free texts through A and STRIP_SPACES, and
 * matches the last key read against a ten-key table.
 */
#include "number_texts.h"

#include "prompts.h"

namespace lesson {

Text number_text(float x) {
    A = RT_FORMAT_NUMBER(x);
    STRIP_SPACES();
    return A;
}

void NUMBERS_TO_TEXT() {
    for (HENK = 1; HENK <= 80; HENK = HENK + 1) {
        A = RT_FORMAT_NUMBER(T(HENK));
        STRIP_SPACES();
        ZX(HENK) = A;
    }
    for (HENK = 1; HENK <= 40; HENK = HENK + 1) {
        A = RT_FORMAT_NUMBER(F(HENK));
        STRIP_SPACES();
        TITLE(HENK) = A;
    }
    // Keys 1 to 10 of the table, upper-case only.
    static const char* const keys[] = {"Q", "W", "E", "R", "T", "@", "I", "[", "]", "S"};
    for (int k = 0; k < 10; ++k) {
        // A match gives KAKU the key's position from 1, so "@" gives 6; a key not in the table
        // leaves KAKU as it was.
        if (GGY == keys[k]) {
            ZX0 = 1;
            KAKU = static_cast<float>(k + 1);
            return;
        }
    }
    ZX0 = 0;
}

}  // namespace lesson

#include "prompts.h"

namespace lesson {

void STRIP_SPACES() {
    // A blank byte is never part of a two-byte character, so walking bytes is safe.
    Text kept;
    for (char c : A)
        if (c != ' ') kept += c;
    A = kept;
}

void WIDEN_CHAR() {
    // Half-width letters, digits and signs become their full-width or
    // mathematical forms; "A" becomes the Greek capital alpha on purpose.
    static const Text& source1 = " XYABCDEFGHIJKLMNOPQRSTUVWZ"_sj;
    static const Text& target1 = "　ＸＹΑＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＺ"_sj;
    static const Text& source2 = " 0123456789 */+-ﾀ=.?()!$@&'[]<>,%xyabcdefghijklmnopqrstuvw~:"_sj;
    static const Text& target2 =
        "　０１２３４５６７８９　×÷＋－―＝．∽（）√≡±π∠≦≧＜＞，°χｙａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗ△："_sj;
    if (XTAKE.empty()) {  // a stripped blank: nothing to widen, the cell stays empty
        SOSU1 = 0;
        SOSU = 0;
        return;
    }
    SOSU1 = static_cast<float>(RT_CHAR_FIND(source1, XTAKE));
    if (SOSU1 != 0) XTAKE = RT_CHAR_SUBSTRING(target1, SOSU1, 1);
    SOSU = static_cast<float>(RT_CHAR_FIND(source2, XTAKE));
    if (SOSU != 0) XTAKE = RT_CHAR_SUBSTRING(target2, SOSU, 1);
}

void DRAW_GLYPHS() {
    static const Text& full_stop = "．"_sj;
    STRIP_SPACES();
    DS4 = DSM1;
    RT_SET_FONT_BOLD(true);
    const int count = RT_CHAR_LENGTH(A);
    int k = 1;
    do {  // runs once even for an empty text: a blank still takes its cell
        XTAKE = RT_CHAR_SUBSTRING(A, static_cast<float>(k), 1);
        if (XTAKE == "^") {
            X1 = 1;
            continue;
        }
        if (X1 != 1)
            WIDEN_CHAR();
        else
            X1 = 0;
        // a character left one byte wide sits 4 pixels higher
        const float rise = RT_LENGTH(XTAKE) == 1 ? 4.0f : 0.0f;
        // the decimal point is squeezed between two digits: it takes no cell of its own
        if (XTAKE == full_stop) DS4 = DS4 - 4;
        RT_TEXT(DS4, DSM2 - rise, XTAKE, 1, 1, YMOTO);
        if (XTAKE == full_stop) DS4 = DS4 - 12;
        DS4 = DS4 + 16;
    } while (++k <= count);
}

void PUT_PLAIN_TEXT() {
    RT_TRACE_PRINT("plain", DSM1, DSM2, YMOTO, KKAI);
    const OneText one_text;  // its glyphs read as one text
    while (!KKAI.empty()) {
        A = RT_CHAR_HEAD(KKAI, 1);
        KKAI = RT_CHAR_SUBSTRING(KKAI, 2);
        if (A == "^") {
            X1 = 1;
        } else {
            DRAW_GLYPHS();
            DSM1 = DS4;
        }
    }
}

}  // namespace lesson

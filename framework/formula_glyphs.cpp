#include "formula_glyphs.h"

#include <cctype>

#include "startup.h"

namespace lesson {

namespace {

bool plain_letters = false;
bool small_type = false;

const Text& gothic() { return "ゴシック"_sj; }

void glyph(float x, float y, const Text& c, float h, float v) { RT_TEXT(x, y, c, h, v, YMOTO); }

// A glyph in its cell whose ink is placed or shaped (see GlyphInk).
void glyph(float x, float y, const Text& c, float h, float v, const GlyphInk& ink) {
    RT_TEXT(x, y, c, h, v, YMOTO, ink);
}

void stroke(float x, float y, float dx, float dy) { RT_LINE(x, y, true, dx, dy, YMOTO); }

// The script letter l: standard in most programs, large in the two programs
// whose line names are set in a bigger hand.
void script_l(float x, float y, bool fraction) {
    RT_SET_FONT_NAME("MT Extra"_sj);
    RT_SET_FONT_BOLD(true);
    if (!program || !program->large_script_l) {
        RT_SET_FONT_SIZE(16);
        glyph(x, y, "l", 6, 3);
    } else if (fraction) {
        RT_SET_FONT_SIZE(38);
        glyph(x, y, "l", 3, 1);
    } else {
        RT_SET_FONT_SIZE(56);
        glyph(x + 4, y, "l", 1, 1);
    }
    RT_SET_FONT_NAME(gothic());
    RT_SET_FONT_SIZE(16);
    RT_SET_FONT_BOLD(false);
}

// An italic letter in its cell, its ink centred on `centre_x` (the middle of
// its advance), so that it stands as far from the glyph before it as from the
// glyph after it.
void italic_letter(float x, float y, const Text& c, float h, float v, float centre_x) {
    RT_SET_FONT_NAME("Times New Roman"_sj);
    RT_SET_FONT_SIZE(8);
    RT_SET_FONT_ITALIC(true);
    glyph(x, y, c, h, v, {.centre_x = centre_x});
    RT_SET_FONT_NAME(gothic());
    RT_SET_FONT_SIZE(16);
    RT_SET_FONT_ITALIC(false);
}

// Whether the small type holds the character: the signs of a figure's value.
bool in_small_type(const Text& c) {
    return c == "°"_sj || c == "'" || c == "." || (c.size() == 1 && std::isdigit(static_cast<unsigned char>(c[0])));
}

// One character of a figure's value in the small type, at the pen `x`,
// which it moves past the character. The lesson's own glyphs (bold gothic,
// 48 px) at 32 px, as far apart as they are at full size: a digit's advance
// 18 for 27, the degree sign's and the prime's 8 for 12, the decimal point's
// 6 for 8, its dot on the digits' foot.
void small_glyph(float& x, float y, const Text& c) {
    if (c == ".") {
        glyph(x - 2, y + 9, c, 2, 2, {.centre_x = x + 3, .centre_y = y + 25, .dot = 4});
        x += 6;
    } else if (c == "°"_sj || c == "'") {
        glyph(x, y, c, 2, 2);
        x += 8;
    } else {
        glyph(x, y, c, 2, 2);
        x += 18;
    }
}

}  // namespace

void set_plain_letters(bool plain) { plain_letters = plain; }
void set_small_type(bool small) { small_type = small; }

void PUT_FORMULA_TEXT() {
    static const Text& degree = "°"_sj;
    static const Text& times = "×"_sj;
    static const Text& divide = "÷"_sj;
    static const Text& plus_minus = "±"_sj;
    static const Text& root = "√"_sj;
    static const Text& close_root = "ﾝ"_sj;
    float x = DSM1;
    const float y = DSM2;
    B4 = RT_GET_LINE_WIDTH();
    RT_SET_FONT_NAME(gothic());
    RT_SET_FONT_SIZE(16);
    RT_SET_FONT_BOLD(true);
    const bool fraction = RTASKAI1 == 1;
    const int count = RT_CHAR_LENGTH(A);
    for (int k = 1; k <= count; ++k) {
        Text c = RT_CHAR_SUBSTRING(A, static_cast<float>(k), 1);
        if (c == "%") c = degree;
        else if (c == "*") c = times;
        else if (c == "/") c = divide;
        else if (c == "@") c = plus_minus;
        else if (c == "!") c = root;
        const bool one_byte = c.size() == 1;
        const bool italic = !plain_letters && (c == "a" || c == "x" || c == "c");
        bool overline = true;

        if (small_type && !fraction && in_small_type(c)) {
            small_glyph(x, y, c);
        } else if (c == "^") {
            X1 = 1;
            overline = false;
        } else if (c == "\\") {
            TBSIYAKX = 1;
            overline = false;
        } else if (c == close_root) {
            P = 0;
            overline = false;
        } else if (c == root && fraction) {
            RT_SET_LINE_WIDTH(3);
            RT_POLYLINE({x + 4, y + 24, x + 8, y + 13, x + 16, y + 29, x + 24, y - 6, x + 26, y - 6}, YMOTO);
            x += 26;
            P = 11;
            AY = x;
            overline = false;
        } else if (c == root) {
            RT_SET_LINE_WIDTH(3);
            RT_POLYLINE({x + 4, y + 36, x + 8, y + 24, x + 16, y + 40, x + 24, y - 4, x + 32, y - 4}, YMOTO);
            x += 28;
            P = 1;
            AY = x;
            overline = false;
        } else if (c == "&") {  // the parallelogram sign
            RT_SET_LINE_WIDTH(5);
            RT_POLYLINE({x + 4, y + 40, x + 25, y + 40, x + 32, y + 8, x + 11, y + 8, x + 4, y + 40}, YMOTO);
            x += 36;
            RT_SET_LINE_WIDTH(3);
            AY = x;
            overline = false;
        } else if (c == ".") {
            // A round dot as heavy as the digits' strokes, standing on their
            // foot (40 pixels below the line's top, 26 in a fraction's row),
            // in the middle of its narrow advance and so clear of both digits
            // ("7.3", not "73").
            if (fraction)
                glyph(x - 3, y + 14, c, 3, 2, {.centre_x = x + 4, .centre_y = y + 23.5f, .dot = 5});
            else
                glyph(x - 3, y + 14, c, 3, 2, {.centre_x = x + 4, .centre_y = y + 37, .dot = 6});
            x += 8;
        } else if (c == "'" && fraction) {
            // In a fraction's row the prime is as small as the row's glyphs
            // and stands at its letter's upper right, clear of the bar above
            // a denominator and of the glyph after it.
            glyph(x, y, c, 3, 3, {.em = 32, .centre_x = x + 4, .centre_y = y + 8});
            x += 12;
        } else if (c == "'" || c == degree) {
            glyph(x, y, c, 3, 3);
            x += 12;
        } else if (c == "(" && AA1 == 1) {
            glyph(x - 4, y - 6, c, 3, 4);
            x += 27;
        } else if (c == ")" && AA1 == 1) {
            glyph(x + 6, y - 6, c, 3, 4);
            x += 27;
            AA1 = 0;
        } else if (c == "=") {
            RT_SET_FONT_SIZE(14);
            RT_SET_FONT_BOLD(true);
            glyph(x + 4, y, c, 3, 3);
            x += 32;
            RT_SET_FONT_SIZE(16);
        } else if (TBSIYAKX == 1) {  // small and raised
            RT_SET_FONT_SIZE(8);
            glyph(x, y - 10, c, 6, 3);
            x += 24;
            TBSIYAKX = 0;
            RT_SET_FONT_SIZE(16);
        } else if (X1 == 1 && fraction) {  // an exponent inside a fraction
            RT_SET_FONT_SIZE(8);
            glyph(x, y - 4, c, 6, 3);
            x += 24;
            X1 = 0;
            RT_SET_FONT_SIZE(16);
        } else if (X1 == 1) {  // an exponent
            glyph(x, y, c, 3, 2);
            x += 24;
            X1 = 0;
        } else if (italic && fraction) {
            italic_letter(x + 4, y - 16, c, 12, 5, x + 16);
            x += 32;
        } else if (italic) {
            italic_letter(x + 4, y - 22, c, 10, 7, x + 13.5f);
            x += 27;
        } else if (c == "l" && !plain_letters) {
            script_l(x, y, fraction);
            x += 32;
        } else if (c == "-" && fraction) {
            RT_SET_LINE_WIDTH(5);
            stroke(x + 6, y + 14, 20, 0);
            x += 32;
            RT_SET_LINE_WIDTH(3);
        } else if (c == "+" && fraction) {
            RT_SET_LINE_WIDTH(5);
            stroke(x + 6, y + 14, 20, 0);
            stroke(x + 16, y + 4, 0, 20);
            x += 32;
            RT_SET_LINE_WIDTH(3);
        } else if (c == "-") {
            RT_SET_LINE_WIDTH(5);
            stroke(x + 4, y + 20, 19, 0);
            x += 27;
            RT_SET_LINE_WIDTH(3);
        } else if (c == "+") {
            RT_SET_LINE_WIDTH(5);
            stroke(x + 4, y + 22, 19, 0);
            stroke(x + 13, y + 10, 0, 24);
            x += 27;
            RT_SET_LINE_WIDTH(3);
        } else if (c == times && !fraction) {
            // A multiplication sign, not a letter X: smaller than a digit,
            // its strokes as heavy as those of "+", centred between the
            // digits beside it at the height of "=" and "+".
            glyph(x - 4, y, c, 2, 3, {.em = 14, .centre_x = x + 12.5f, .centre_y = y + 21.5f, .cross = 4});
            x += 27;
        } else if ((c == divide || c == plus_minus) && !fraction) {
            glyph(x - 4, y, c, 2, 3);
            x += 27;
        } else if (c == " ") {
            x += 27;
        } else if (!one_byte && fraction) {
            RT_SET_FONT_SIZE(11);
            glyph(x, y, c, 3, 3);
            x += 38;
            RT_SET_FONT_SIZE(16);
        } else if (!one_byte) {
            glyph(x, y, c, 2, 3);
            x += 34;
        } else if (fraction) {
            glyph(x, y, c, 4, 2);
            x += 32;
        } else {
            glyph(x, y, c, 3, 3);
            x += 27;
        }

        // An open root extends its overline over every glyph that follows.
        if (overline) {
            if (P == 1 || P == 11 || (P == 22 && !fraction)) {
                const float rise = P == 1 ? 4.0f : P == 11 ? 6.0f : 14.0f;
                RT_SET_LINE_WIDTH(3);
                RT_LINE(AY, y - rise, false, x, y - rise, YMOTO);
            } else {
                AY = x;
            }
        }
    }
    DSM1 = x;
    DSM2 = y;
    RT_SET_FONT_BOLD(false);
    RT_SET_LINE_WIDTH(B4);
}

}  // namespace lesson

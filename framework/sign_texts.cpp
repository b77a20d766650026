#include "sign_texts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "prompts.h"
#include "step_pause.h"
#include "text_engine.h"

namespace lesson {

namespace {

Text first_char() { return RT_CHAR_HEAD(A, 1); }
Text rest_after_first_char() { return RT_CHAR_SUBSTRING(A, 2); }

// Whether the whole part of x is a non-zero multiple of d. Zero is left out:
// it is a multiple of everything, and dividing it never ends.
bool whole_part_divisible(float x, double d) {
    double whole = std::trunc(static_cast<double>(x));
    return whole != 0 && std::isfinite(whole) && std::fmod(whole, d) == 0;
}

Text blank_free(const Text& text) {
    A = text;
    STRIP_SPACES();
    return A;
}

// The whole divisors of n in increasing order (none when n is not a positive
// whole number). A single-precision whole number is an odd number of at most
// 24 bits times a power of two, so its divisors come from the odd part's
// divisors, found by trial up to its square root, times each power of two.
std::vector<double> whole_divisors(float n) {
    std::vector<double> divisors;
    double value = n;
    if (!std::isfinite(value) || value < 1 || value != std::floor(value)) return divisors;
    double odd = value;
    int twos = 0;
    while (std::fmod(odd, 2) == 0) {
        odd /= 2;
        ++twos;
    }
    std::vector<double> odd_divisors;
    for (double d = 1; d * d <= odd; d += 1) {
        if (std::fmod(odd, d) == 0) {
            odd_divisors.push_back(d);
            if (d * d != odd) odd_divisors.push_back(odd / d);
        }
    }
    for (double o : odd_divisors) {
        double d = o;
        for (int k = 0; k <= twos; ++k, d *= 2) divisors.push_back(d);
    }
    std::sort(divisors.begin(), divisors.end());
    return divisors;
}

// Width of a text as the lesson printer prints it, AA1 kept.
float measured_width(const Text& text) {
    float tall_brackets = AA1;
    Text caller_text = A;
    A = text;
    MEASURE_TEXT();
    A = caller_text;
    AA1 = tall_brackets;
    return N;
}

}  // namespace

// ---------------------------------------------------------------- sign texts

void NEGATE_TERM_TEXT() {
    if (A.empty()) return;
    if (first_char() == "-") {
        A = "+" + rest_after_first_char();
    } else if (first_char() == "+") {
        A = "-" + rest_after_first_char();
    } else {
        A = "-" + A;
    }
}

void STRIP_PLUS_SIGN() {
    if (first_char() == "+") A = rest_after_first_char();
}

void STRIP_SIGN() {
    if (first_char() == "+" || first_char() == "-") A = rest_after_first_char();
}

void PAREN_NEGATIVE() {
    if (RT_CHAR_FIND(A, "-") > 0) A = "(" + A + ")";
}

// ---------------------------------------------------------------- roots

void SIMPLIFY_ROOT_TEXT() {
    float given = TBSI1;
    HH4 = 1;
    // Take every square factor t*t (t up to 200) out of the root, starting
    // again from 2 after each one. The root of 0 keeps its 0.
    for (float t = 2; t != 201;) {
        if (whole_part_divisible(TBSI1, static_cast<double>(t) * t)) {
            HH4 = HH4 * t;
            TBSI1 = TBSI1 / (t * t);
            t = 2;
        } else {
            t = t + 1;
        }
    }
    BB2 = TBSI1 != 1 ? "!" + RT_FORMAT_NUMBER(TBSI1) : Text();
    if (TBSI1 == 1 && HH4 == 1) {
        R1A_TEXT = "1";
    } else if (HH4 != 1) {
        R1A_TEXT = RT_FORMAT_NUMBER(HH4);
    } else {
        R1A_TEXT.clear();
    }
    BB1 = R1A_TEXT + BB2 + "ﾝ"_sj;
    AA_A = TBSI1 != given ? "!" + RT_FORMAT_NUMBER(given) + "ﾝ="_sj : Text();
    R1B_TEXT = BB2 + "ﾝ"_sj;
    R1A_TEXT = blank_free(R1A_TEXT);
    BB1 = blank_free(BB1);
    AA_A = blank_free(AA_A);
    R1B_TEXT = blank_free(R1B_TEXT);
}

// ---------------------------------------------------------------- divisors and primes

void LIST_DIVISOR_PAIRS() {
    AAAX = std::fabs(AAAX);
    NAGASA = 0;
    // The count from 1 always tries the divisor 1, also for 0, which it
    // divides: 0 lists the one pair 1 and 0.
    std::vector<double> divisors = AAAX == 0 ? std::vector<double>{1} : whole_divisors(AAAX);
    // More than 40 divisors runs past the end of the tables: the error trap.
    for (double d : divisors) {
        NAGASA = NAGASA + 1;
        GY5(NAGASA) = static_cast<float>(d);
        t0014(NAGASA) = static_cast<float>(AAAX / d);
    }
    YA = static_cast<float>(to_int(NAGASA / 2));  // an odd count rounds to the nearest even
    RABM = 1;
}

void FACTOR_PRIMES() {
    for (int row = 1; row <= 10; ++row) {
        R1A(row, 1) = 0;
        R1A(row, 2) = 0;
    }
    static const float primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
    for (int k = 1; k <= 10; ++k) t0016(k) = primes[k - 1];
    TX = std::fabs(TX);
    float given = TX;
    // Divide by each prime as often as it goes; a prime that divided takes
    // a row of its own.
    float row = 1;
    for (float i = 1; i <= 10;) {
        if (whole_part_divisible(TX, t0016(i))) {
            R1A(row, 1) = t0016(i);
            R1A(row, 2) = R1A(row, 2) + 1;
            TX = TX / t0016(i);
        } else {
            if (R1A(row, 2) > 0) row = row + 1;
            i = i + 1;
        }
    }
    GX0 = row - 1;
    R1A(10, 1) = TX;  // what no prime of the table divides
    R1A(10, 2) = 1;
    TX = given;
}

void DRAW_FACTOR_LADDER() {
    // Numbers are right-aligned in columns 30 pixels wide, as wide as the
    // text of TX with its leading blank.
    float quotient = TX;
    float columns = static_cast<float>(RT_CHAR_LENGTH(RT_FORMAT_NUMBER(TX)));
    auto right_aligned_x = [&](float value) {
        return LT + 30 * (1 + columns - static_cast<float>(RT_CHAR_LENGTH(RT_FORMAT_NUMBER(value))));
    };
    for (float row = 1; row <= GX0; row = row + 1) {
        float prime = R1A(row, 1);
        // The last division is left out: its quotient would be 1, and the
        // last prime stands at the foot of the ladder instead.
        float divisions = row == GX0 ? R1A(row, 2) - 1 : R1A(row, 2);
        for (float k = 1; k <= divisions; k = k + 1) {
            YMOTO = 0;
            print_at(RT_FORMAT_NUMBER(prime) + ")", LT, P1);
            print_at(RT_FORMAT_NUMBER(quotient), right_aligned_x(quotient), P1);
            P1 = P1 + 46;
            RT_LINE(LT + 30, P1, false, LT + 30 * (columns + 1), P1, 0);
            if (R1I == 1) WAIT_KEY();
            quotient = quotient / prime;
            P1 = P1 + 18;
            print_at(RT_FORMAT_NUMBER(quotient), right_aligned_x(quotient), P1);
            if (R1I == 1) WAIT_KEY();
        }
    }
    R1I = 0;
}

// ---------------------------------------------------------------- brace and division layout

void DRAW_LEFT_BRACE() {
    float x = DSM1;
    float y = DSM2;
    float bottom = y + TANI - 10;
    float middle = (y + 5 + bottom) / 2;
    B4 = RT_GET_LINE_WIDTH();
    RT_SET_LINE_WIDTH(5);
    RT_POLYLINE({x + 35, y + 5, x + 23, y + 8, x + 23, middle - 7, x + 8, middle,
                 x + 23, middle + 7, x + 23, bottom - 3, x + 35, bottom},
                YMOTO);
    RT_SET_LINE_WIDTH(B4);
}

void DRAW_BRACKET_DIVISION() {
    float x = DSM1;
    float y = DSM2;
    float dividend_width = measured_width(YY);
    float quotient_width = measured_width(T_TEXT);
    float widest = std::max(dividend_width, quotient_width);
    print_at(YY, x + 54, y);
    print_at(XG + ")", x, y + Y + 6);
    print_at(T_TEXT, x + 54, y + Y);
    B4 = RT_GET_LINE_WIDTH();
    RT_SET_LINE_WIDTH(3);
    RT_LINE(x + 27, y + 2 * Y, false, x + 57 + widest, y + 2 * Y, NO);
    RT_SET_LINE_WIDTH(B4);
    YI1 = x + 44 * (widest + 1.5f);
    B2 = y + Y;
    GX5 = x + 54;
}

}  // namespace lesson

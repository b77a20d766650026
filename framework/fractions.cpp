#include "fractions.h"

#include <cmath>

#include "number_texts.h"
#include "prompts.h"

namespace lesson {

const Text& fraction_mark() { return "ﾀ"_sj; }

namespace {

Text fraction_text(const Text& numerator, const Text& denominator) {
    return fraction_mark() + numerator + "/" + denominator + fraction_mark();
}

Text without_leading_minus(const Text& text) {
    return RT_CHAR_HEAD(text, 1) == "-" ? RT_CHAR_SUBSTRING(text, 2) : text;
}

void remove_every(const Text& mark) {
    for (int at = RT_CHAR_FIND(A, mark); at > 0; at = RT_CHAR_FIND(A, mark)) {
        A = RT_CHAR_HEAD(A, static_cast<float>(at - 1)) + RT_CHAR_SUBSTRING(A, static_cast<float>(at + 1));
    }
}

}  // namespace

float FLOOR_MOD(float a, float b, Loc loc) {
    if (b == 0) raise_error(error_division_by_zero, loc);
    // fmod is exact; moving it to the sign of b gives a - b * floor(a / b)
    // without the rounding of the quotient.
    double remainder = std::fmod(static_cast<double>(a), static_cast<double>(b));
    if (remainder != 0 && (remainder < 0) != (b < 0)) remainder += b;
    return CHECKED(static_cast<float>(remainder), loc);
}

void GCD_LCM() {
    // Euclid's algorithm on the numbers as given, so that 1.5/4.5 reduces to
    // 1/3. It always ends: FLOOR_MOD is exact, so after the first step both
    // numbers carry the divisor's sign and every remainder is a smaller
    // multiple of the finest step the two numbers share.
    DS1 = X_NUM;
    J = R1B;
    H_PROD = CHECKED(X_NUM * R1B);
    while (J != 0) {
        DS1 = FLOOR_MOD(DS1, J);
        RT_EXCHANGE(DS1, J);
    }
    // 0 and 0 have no greatest common divisor; 1 keeps the lcm a number.
    if (DS1 == 0) DS1 = 1;
    TKAI = DS1;
    TBBOYAKY = H_PROD / TKAI;
}

void REDUCE_FRACTION() {
    Y_DEN = R1B;
    DS1_TEXT = number_text(X_NUM);
    Text given_denominator = number_text(Y_DEN);
    DB1 = X_NUM * R1B < 0 ? -1 : 1;
    if (R1B == 0) {
        DB = 0;
    } else if (R1B == 1) {
        DB = 1;
    } else {
        X_NUM = std::fabs(X_NUM);
        R1B = std::fabs(R1B);
        GCD_LCM();
        X_NUM = DB1 * X_NUM / TKAI;
        R1B = R1B / TKAI;
        if (X_NUM == 0 || R1B == 1) {
            DB = 1;
        } else if (R1B == Y_DEN && DB1 == 1) {
            DB = 3;
        } else {
            DB = 2;
        }
    }

    Text given = fraction_text(DS1_TEXT, given_denominator);
    Text magnitude = without_leading_minus(number_text(X_NUM));
    Text denominator = number_text(R1B);
    YY = given;
    if (DB == 1) {
        T_TEXT = DB1 == -1 ? "-" + magnitude : magnitude;
        F_TEXT = DB1 == -1 ? T_TEXT : "+" + magnitude;
    } else if (DB == 2) {
        T_TEXT = (DB1 == -1 ? "-" : "") + fraction_text(magnitude, denominator);
        F_TEXT = DB1 == -1 ? T_TEXT : "+" + fraction_text(magnitude, denominator);
    } else if (DB == 3) {
        T_TEXT = given;
        F_TEXT = "+" + given;
    }
    XX_TEXT = DB1 == 1 ? "+" : "";
    if (DB == 3) {
        // Already in lowest terms: no equation.
        U = T_TEXT;
        DB_TEXT = F_TEXT;
    } else if (DB == 0) {
        // A zero denominator has no result to show: the fraction stands alone.
        U = given;
        DB_TEXT = XX_TEXT + given;
    } else {
        U = given + "=" + T_TEXT;
        DB_TEXT = XX_TEXT + given + "=" + F_TEXT;
    }
    A = DB == 0 ? given : T_TEXT;
    STRIP_MARKUP();
    HYOUJI = A;
}

void STRIP_MARKUP() {
    remove_every("^");
    remove_every("ﾝ"_sj);
    remove_every(fraction_mark());
    remove_every("=");
}

void ADD_FRACTIONS() {
    // Each fraction gets a positive denominator, the sign going to its
    // numerator; 0 - x keeps a zero numerator +0.
    if (A31 < 0) {
        DS_ADD = 0 - DS_ADD;
        A31 = 0 - A31;
    }
    if (LB8 < 0) {
        YAK1 = 0 - YAK1;
        LB8 = 0 - LB8;
    }
    // A fraction over 0 has no value, and neither has the sum.
    if (A31 == 0 || LB8 == 0) raise_error(error_division_by_zero);

    if (A31 == 1 && LB8 == 1) {
        R1B = 1;
        KJ2 = DS_ADD;
        X2 = YAK1;
    } else if (A31 == 1) {
        R1B = LB8;
        KJ2 = DS_ADD * LB8;
        X2 = YAK1;
    } else if (LB8 == 1) {
        R1B = A31;
        KJ2 = DS_ADD;
        X2 = YAK1 * A31;
    } else {
        X_NUM = A31;
        R1B = LB8;
        REDUCE_FRACTION();  // for the gcd and lcm of the denominators
        R1B = TBBOYAKY;
        KJ2 = DS_ADD * LB8 / TKAI;
        X2 = YAK1 * A31 / TKAI;
    }
    X4 = KJ2 + X2;

    A2_TEXT = number_text(std::fabs(KJ2));
    A3 = number_text(std::fabs(X2));
    DS4_TEXT = number_text(std::fabs(X4));
    Text denominator = number_text(R1B);
    DS1_TEXT = A2_TEXT;
    if (DS_ADD < 0) {
        X3 = A2_TEXT;
        DS1_TEXT = "-" + A2_TEXT;
    }
    DS2_ADD = (YAK1 < 0 ? "-" : "+") + A3;

    // A zero term or sum takes the plus form, as a positive one does.
    if (DS_ADD >= 0) {
        YY = fraction_text(A2_TEXT, denominator);
        RABM_TEXT = "+" + YY;
    } else {
        YY = "-" + fraction_text(A2_TEXT, denominator);
        RABM_TEXT = YY;
    }
    if (YAK1 >= 0) {
        T_TEXT = fraction_text(A3, denominator);
        F_TEXT = "+" + T_TEXT;
    } else {
        T_TEXT = "-" + fraction_text(A3, denominator);
        F_TEXT = T_TEXT;
    }
    if (X4 >= 0) {
        V = fraction_text(DS4_TEXT, denominator);
        DBM2 = "+" + V;
    } else {
        V = "-" + fraction_text(DS4_TEXT, denominator);
        DBM2 = V;
    }
    U = fraction_text(DS1_TEXT + DS2_ADD, denominator);
    E1 = DS_ADD >= 0 ? fraction_text(DS1_TEXT, denominator) + F_TEXT
                     : "-" + fraction_text(X3, denominator) + F_TEXT;
    A4 = fraction_text(A2_TEXT, denominator);
    A5 = fraction_text(A3, denominator);
}

}  // namespace lesson

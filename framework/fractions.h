// Fractions of the worked examples: reduction to lowest terms with the
// lesson texts of the fraction, the result and the equation between them;
// greatest common divisor and least common multiple; sums of two fractions.
#pragma once

#include "globals.h"

namespace lesson {

// Reduces X_NUM / R1B in place (sign in X_NUM, R1B positive); class in DB,
// sign in DB1; texts YY, T_TEXT, F_TEXT, XX_TEXT, U, DB_TEXT, HYOUJI.
void REDUCE_FRACTION();
// TKAI = greatest common divisor, TBBOYAKY = least common multiple of
// X_NUM and R1B.
void GCD_LCM();
// a - b * floor(a / b): the remainder with the sign of b. A remainder by
// zero goes to the error trap.
float FLOOR_MOD(float a, float b, Loc loc = Loc::current());
// DS_ADD / A31 + YAK1 / LB8 over their common denominator R1B, with the
// texts of the terms and of the (unreduced) sum.
void ADD_FRACTIONS();
// The mark that opens and closes a built-up fraction in a lesson text.
const Text& fraction_mark();
// Removes the markup "^", "ﾝ", "ﾀ" and "=" from A.
void STRIP_MARKUP();

}  // namespace lesson

// Small helpers of the algebra lessons: texts of signed terms, a square root
// taken apart into coefficient and root, the divisor pairs and the prime
// factors of a whole number, the ladder of divisions that shows a prime
// factorisation step by step, a drawn left brace and a bracketed division.
#pragma once

#include "globals.h"

namespace lesson {

// Sign texts, all on A.
void NEGATE_TERM_TEXT();  // "-3x" -> "+3x", "+a" -> "-a", "a" -> "-a"
void STRIP_PLUS_SIGN();   // drops a leading "+"
void STRIP_SIGN();        // drops a leading "+" or "-"
void PAREN_NEGATIVE();    // "(" A ")" when A holds a minus sign

// The root of TBSI1 as HH4 times the root of TBSI1 (simplified in place),
// with its lesson texts R1A_TEXT, BB1, AA_A, R1B_TEXT and BB2.
void SIMPLIFY_ROOT_TEXT();
// The divisors of |AAAX| in GY5(1..NAGASA), increasing, and the matching
// co-divisors in t0014; YA = half their count, made whole; RABM = 1.
void LIST_DIVISOR_PAIRS();
// The prime factors of |TX| among the ten primes up to 29: R1A(k,1) prime,
// R1A(k,2) exponent for k = 1..GX0; R1A(10,1) the cofactor left over.
void FACTOR_PRIMES();
// The ladder of divisions of TX by its prime factors (after FACTOR_PRIMES),
// from (LT, P1) downwards; pauses after each line when R1I = 1.
void DRAW_FACTOR_LADDER();
// A left brace TANI pixels tall at the pen, in colour YMOTO.
void DRAW_LEFT_BRACE();
// YY over the rule, XG and ")" before T_TEXT: the bracketed division layout
// at the pen, rows Y pixels apart, rule in colour NO; sets YI1, B2, GX5.
void DRAW_BRACKET_DIVISION();

}  // namespace lesson

// The program-wide state of the lesson framework.
//
// Framework routines take no arguments: a caller assigns the routine's input
// variables, calls it, and reads its outputs here afterwards. Numbers are
// single-precision reals (counts, colours and flags are whole values held as
// reals), texts are CP932 byte strings. Every variable starts at 0 or empty
// and lives for the whole run. Several work variables are also used by the
// unit pages as their own, so a framework call can change a value a page holds.
//
// The sections follow the framework's topics; a variable that several topics
// share stands in the first topic that needs it.
#pragma once

#include "platform/arrays.h"
#include "platform/runtime.h"

namespace lesson {

// ---------------------------------------------------------------- printers and pen
inline Text KKAI;          // text a printer prints (consumed), or a prompt line
inline float DSM1 = 0;     // pen x: where the next text starts
inline float DSM2 = 0;     // pen y: top of the text line
inline float YMOTO = 0;    // colour of texts and of the strokes the text engine draws
inline Text A;             // text handed to the measuring and box routines; one character inside printers
inline float N = 0;        // width measured by MEASURE_TEXT
inline Text XTAKE;         // one character being widened; work text
inline float DS4 = 0;      // pen x after DRAW_GLYPHS
inline float SOSU = 0;     // work: positions found in texts
inline float SOSU1 = 0;    // work: position found in the first widening table
inline float HENK = 0;     // work variable of the glyph routine

// ---------------------------------------------------------------- number input
inline float AINP = 0;     // the number the learner typed
inline Text DS2;           // the text typed into the number field
inline Text GGY;           // the last key read by a key loop
inline float HONSU = 0;    // x of the next echoed character in the number field
inline float XI0 = 0;      // y of the number field
inline float Y5 = 0;       // prompt anchor x (1056)
inline float Y6 = 0;       // prompt anchor y (648)

// ---------------------------------------------------------------- program start
inline Text II1;           // the program's title text
inline float ENZAN = 0;    // clock sum at start-up; error line inside the trap; a ratio part of the parallel mark
inline float B = 0;        // error code inside the trap; the other ratio part of the parallel mark
inline float TA = 0;       // bound of KAIX

// ---------------------------------------------------------------- save slots
inline float B4 = 0;       // the caller's line width while a framework routine draws
inline float BCOS1 = 0;    // the caller's YMOTO while a key wait shows its prompt

// ---------------------------------------------------------------- text engine state
inline float X1 = 0;        // 1: the next character is an exponent (drawn as typed by the prompt printer)
inline float TBSIYAKX = 0;  // 1: the next character is small and raised
inline float RTASKAI1 = 0;  // 1: a fraction's numerator or denominator is drawn or measured
inline float P = 0;         // root overline: 0 none, 1 root, 11 root inside a fraction, 22 tall root
inline float AY = 0;        // x where the current overline starts
inline float AA1 = 0;       // 1: the next "(" and ")" are tall

// ---------------------------------------------------------------- shared arrays
// Declared by PROGRAM_START, in this order, with the same bounds in every program.
inline Array1<Text> TITLE;          // texts of F(1..40)
inline Array1<float> F;             // numbers for NUMBERS_TO_TEXT; answer-box pen y
inline Array1<Text> ZX;             // texts of T(1..80)
inline Array1<float> T;             // numbers for NUMBERS_TO_TEXT; answer-box pen x
inline Array1<float> KAIX;
inline Array1<Text> t0017;
inline Array2<Text> KASANARIY;
inline Array1<Text> YTAKE;
inline Array1<float> SFU;
inline Array1<float> KAIY;
inline Array2<float> R1A;           // polygon vertices: (k,1) x, (k,2) y
inline Array1<float> GY5;           // point table x; divisors
inline Array1<float> t0014;         // point table y; co-divisors
inline Array1<float> t0016;         // prime table; a small table of some units
inline Array1<float> BAIX;
inline Array1<float> YW;
inline Array1<Text> X;              // vertex names
inline Array1<Text> Y_TEXTS;
inline Array1<float> HH;
inline Array1<float> HI;
inline Array1<Text> SAIGO;
inline Array1<Text> KAKUDO_TEXTS;
inline Array1<Text> G;
inline Array1<float> GX3;           // second point table x
inline Array1<float> GY3;           // second point table y

// ---------------------------------------------------------------- work variables shared with pages
inline float GX2 = 0;
inline float SO = 0;
inline float II = 0;
inline float O = 0;
inline float CCC5 = 0;
inline float HOUKOU = 0;
inline float ZX4 = 0;
inline float Y_SPARE = 0;
inline float AINP_Y = 0;

// ---------------------------------------------------------------- text flow of the unit pages
// The pages keep their text position here and copy the pen back after every
// text; a framework routine that lays out a block of rows leaves it here too.
inline float A_NUM = 0;     // the choice read at a sub-menu bar
inline float B1 = 0;        // x of the current page's text column
inline float B2 = 0;        // top of the current text line
inline float YI1 = 0;       // x where the current line continues

// ---------------------------------------------------------------- ray directions and angle marks
inline float D = 0;         // vertex of an angle, point of a label, first end of a length arc or arrow
inline float AAA = 0;       // the y belonging to D
inline float ZY0 = 0;       // point on the first ray; second end of a length arc
inline float A21 = 0;       // the y belonging to ZY0
inline float ZY1 = 0;       // point on the second ray
inline float t0000 = 0;     // the y belonging to ZY1
inline float GGX = 0;       // -1: the other side of an angle; shift of a tick group along its segment
inline float SIZE1 = 0;     // size of a mark: arc radius, label distance, chevron, half tick, arrowhead
inline float Q = 0;         // number of arcs, chevrons or ticks
inline Text YOKO;           // label of a mark; the labelling choice of a polygon
inline float NAGASA1 = 0;   // direction of a ray in radians
inline float t0004 = 0;     // direction of a ray, or the size of an angle, in degrees
inline float YY1 = 0;       // direction of the first ray in radians
inline float ZX2 = 0;       // direction of the second ray in radians
inline float XX1 = 0;       // arc limit of the first ray in turns
inline float AIDA1 = 0;     // arc limit of the second ray in turns
inline float KAKKO1 = 0;    // direction of an angle's bisector; the size of an angle in radians
inline Text HH2;            // the size of an angle in degrees, to one decimal place
inline float TAKASA = 0;    // pi as the figures use it, 3.14159, stored by the routines that need it

// ---------------------------------------------------------------- segment marks and length arcs
inline float PI = 0;        // first end of a marked segment, x (a coordinate, not the number pi)
inline float BX = 0;        // the y belonging to PI
inline float HENK1 = 0;     // second end of a marked segment, x
inline float CX = 0;        // the y belonging to HENK1
inline float GY0 = 0;       // spacing of ticks; grows by one spacing per tick drawn
inline float KAKUDAI = 0;   // side of a length arc: > 0 right of the direction of travel, else left
inline float EX = 0;        // degrees of a partial length arc, 0 the whole half (programs with partial arcs)
inline float KAKUDO = 0;    // parameter angle in degrees of a point on a length arc's ellipse
inline float LT1 = 0;       // head end of an arrow; middle of the last length arc; a point on an ellipse
inline float GY2 = 0;       // the y belonging to LT1
inline float IROIRO = 0;    // -1: the arrowhead goes at (D, AAA)
inline float TXM = 0;       // 2: an arrow gets a second pass with its ends exchanged
inline float CCC0 = 0;      // first point of line 2, x; work value of the marks
inline float HENK3 = 0;     // the y belonging to CCC0
inline float CY = 0;        // second point of line 2, x; work value of the marks
inline float AY1 = 0;       // crossing of two lines, x
inline float BY1 = 0;       // crossing of two lines, y

// ---------------------------------------------------------------- squared paper and polygons
inline float A41 = 0;       // x of the grid's top-left corner
inline float I = 0;         // y of the grid's top-left corner
inline float CCC2 = 0;      // side of a grid cell in px
inline float IB8 = 0;       // number of grid columns
inline float t0001 = 0;     // left edge of the grid
inline float A1 = 0;        // top edge of the grid
inline float GY1 = 0;       // right edge of the grid
inline float XI1 = 0;       // bottom edge of the grid
inline float TATE = 0;      // x of the grid origin (its left edge)
inline float GX1 = 0;       // y of the grid origin (its bottom edge)
inline float HABA = 0;      // number of polygon vertices in R1A
inline float XW = 0;        // edge width of a polygon; size of the numbers of a coordinate grid
inline float polygon_label_distance = 0;  // SIZE1 as the polygon found it, for every vertex label

// ---------------------------------------------------------------- lines and points on lines
inline float ZY = 0;        // intercept of line 1
inline float B1_SLOPE = 0;  // slope of line 2 (1000 for a vertical line)
inline float AA1_ICPT = 0;  // intercept of line 2
inline float DY = 0;        // foot of a perpendicular, x
inline float Y22 = 0;       // foot of a perpendicular, y
inline float TBSI = 0;      // least x of a coordinate grid; slope of a line whose foot is sought
inline float TBSIYAKY = 0;  // least y of a coordinate grid; intercept of that line
inline float JYOUK = 0;     // greatest x of a coordinate grid; slope of the perpendicular
inline float t000C = 0;     // greatest y of a coordinate grid; intercept of the perpendicular

// ---------------------------------------------------------------- coordinate graphs
inline float R1B_XSCALE = 0;  // axis units per cell on x (0 means 1)
inline float RTASKAI2 = 0;    // axis units per cell on y (0 means 1)
inline float GX = 0;        // x of a plotted point in axis units
inline float GY = 0;        // y of a plotted point in axis units
inline float AIDA = 0;      // radius of a plotted point's dot
inline float FY = 0;        // the last plotted point, x in px
inline float BSIN1 = 0;     // the last plotted point, y in px
inline float R1B1 = 0;      // kind of function: 1 C/x, 2 Cx^2, 3 Cx + ZX1, 4 the line Cx + ZX1 y = ZY2
inline float C = 0;         // coefficient of a function
inline float ZX1 = 0;       // second coefficient of a function
inline float ZY2 = 0;       // constant of the line Cx + ZX1 y = ZY2
inline float TBBO = 0;      // extra x shift of a graph or point label (reset after use)
inline float TBBOYAKX = 0;  // extra y shift of a graph or point label (reset after use)
inline float LT2 = 0;       // first point of a slope triangle, x
inline float GX4 = 0;       // first point of a slope triangle, y
inline float B2_END = 0;    // second point of a slope triangle, x
inline float XI3 = 0;       // second point of a slope triangle, y
inline Text DX;             // "y" in place 1 / 2: print the horizontal / vertical increase
inline Text t0012;          // the horizontal increase in cells, as text
inline Text MUKI;           // the vertical increase in cells, as text

// ---------------------------------------------------------------- boxed texts and table cells
inline float TANI = 0;      // box or cell width; dot step of a length arc; height of a drawn brace
inline float X8 = 0;        // box or cell height; row count of a grid
inline float NO = 0;        // border colour of boxes and cells; line colour of marks and polygons
inline float TKAI2 = 0;     // fill colour of boxes and cells; arc colour of angle marks
inline float X13 = 0;       // extra x shift of the next boxed text or label (reset after use)
inline float CCC3 = 0;      // extra y shift of the next boxed text or label (reset after use)
inline float DS1 = 0;       // left edge of the last box or cell; running value of the gcd
inline float YY_PAD = 0;    // left padding of the last text centred in a box or cell
inline Text YY;             // first line of a two-line box or cell; a given fraction as text
inline Text T_TEXT;         // second line of a two-line box or cell; a reduced fraction as text
inline float X_COUNT = 0;   // characters the compact label printer has drawn

// ---------------------------------------------------------------- number texts
inline float KAKU = 0;      // number 1-10 of the last key in the key table
inline float ZX0 = 0;       // 1 when the last key is in the key table

// ---------------------------------------------------------------- sign and root texts, factor ladders
inline float TBSI1 = 0;     // the number under a root; afterwards what stays under it
inline float HH4 = 0;       // the coefficient taken out of a root
inline Text R1A_TEXT;       // the coefficient as text ("1" for the root of 1)
inline Text BB1;            // the simplified root as lesson text
inline Text AA_A;           // "root of the given number =" as lesson text, when it simplifies
inline Text R1B_TEXT;       // the root part of the simplified root
inline Text BB2;            // the root sign with what stays under it
inline float AAAX = 0;      // number whose divisors are listed; y of line 2's second point
inline float NAGASA = 0;    // number of divisors listed
inline float YA = 0;        // half the number of divisors, made whole
inline float RABM = 0;      // set to 1 by the divisor list
inline float TX = 0;        // number to factor into primes
inline float GX0 = 0;       // rows of prime factors found
inline float LT = 0;        // left x of a factor ladder
inline float P1 = 0;        // top y of a factor ladder; below it afterwards
inline float R1I = 0;       // 1: pause after each line of a factor ladder
inline Text XG;             // divisor of a bracketed division layout
inline float Y = 0;         // row height of a bracketed division; height of a length arc
inline float GX5 = 0;       // x of the quotient column of a bracketed division

// ---------------------------------------------------------------- fractions
inline float X_NUM = 0;     // numerator in and out of the fraction reduction
inline float R1B = 0;       // denominator in and out; the common denominator of a sum
inline float DB = 0;        // class of a reduced fraction: 0 no denominator, 1 whole, 2 reduced, 3 already lowest
inline float DB1 = 0;       // sign of a fraction, -1 or 1
inline float TKAI = 0;      // greatest common divisor
inline float TBBOYAKY = 0;  // least common multiple
inline Text F_TEXT;         // the reduced fraction as text with an explicit sign
inline Text XX_TEXT;        // "+" when the fraction is not negative, else empty
inline Text U;              // the equation "given fraction = result"; the numerators of a sum over one bar
inline Text DB_TEXT;        // the same equation with explicit signs
inline Text HYOUJI;         // the reduced fraction without markup, for plain display
inline float Y_DEN = 0;     // the given denominator
inline Text DS1_TEXT;       // the given numerator as text; the first numerator of a sum as text
inline float J = 0;         // running value of the gcd, with DS1
inline float H_PROD = 0;    // product of the two numbers whose gcd is taken
inline float DS_ADD = 0;    // numerator of the first fraction of a sum
inline float A31 = 0;       // denominator of the first fraction of a sum
inline float YAK1 = 0;      // numerator of the second fraction of a sum
inline float LB8 = 0;       // denominator of the second fraction of a sum
inline float KJ2 = 0;       // first numerator over the common denominator
inline float X2 = 0;        // second numerator over the common denominator
inline float X4 = 0;        // numerator of the sum
inline Text RABM_TEXT;      // the first term with an explicit sign
inline Text V;              // the sum as text
inline Text DBM2;           // the sum with an explicit sign
inline Text E1;             // the two terms side by side
inline Text A4;             // magnitude of the first term as a fraction
inline Text A5;             // magnitude of the second term as a fraction
inline Text DS2_ADD;        // the second numerator with its sign
inline Text DS4_TEXT;       // magnitude of the numerator of the sum as text
inline Text A2_TEXT;        // magnitude of the first numerator as text
inline Text A3;             // magnitude of the second numerator as text
inline Text X3;             // magnitude of a negative first numerator as text

}  // namespace lesson

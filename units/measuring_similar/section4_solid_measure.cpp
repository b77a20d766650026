// ①例 of "4　表面積・体積を求めること": two similar solids F and G with a
// random ratio a:b and factor k; the surface area of G from that of F and
// the volume of F from that of G, worked out in ten blanks filled one per
// key, until the learner asks for no new example.
#include "pages.h"
#include "unit_state.h"
#include "units/page_shapes/page_shapes.h"

namespace lesson::measuring_similar {

namespace {

const char* const blank_marks[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩"};

// Width and height of blanks ① to ⑩; each answer box covers its blank.
const float blank_width[] = {144, 144, 216, 216, 108, 144, 180, 216, 216, 108};
const float blank_height[] = {50, 50, 50, 90, 90, 50, 50, 50, 90, 90};

void blank_box(int n, float text_colour, float border_colour, const Text& shown) {
    TANI = blank_width[n - 1];
    X8 = blank_height[n - 1];
    YMOTO = text_colour;
    NO = border_colour;
    TKAI2 = 15;
    A = shown;
    BOX_TEXT_ON_LINE();
}

// Blank n drawn empty 10 px after the pen; its place is kept as point n of
// the point table for the answer.
void empty_blank(int n) {
    DSM1 = DSM1 + 10;
    GY5(n) = DSM1;
    t0014(n) = DSM2;
    blank_box(n, 5, 3, to_cp932(blank_marks[n - 1]));
}

void answer_blank(int n, const Text& answer) {
    DSM1 = GY5(n);
    DSM2 = t0014(n);
    blank_box(n, 3, 4, answer);
}

// A text at the pen as the blank before it left it.
void text_after_blank(float gap, float colour, const Text& text) {
    text_at(DSM1 + gap, DSM2, colour, text);
}

// The ratio a:b (a < b, coprime, both from 2 to 5) and the factor k, with
// the squares and cubes, as the texts ZX and TITLE.
void draw_example_numbers() {
    do {
        T(1) = random_whole(4, 2);
        F(1) = random_whole(4, 2);
        R1B = T(1);
        X_NUM = F(1);
        REDUCE_FRACTION();
        T(1) = R1B;
        F(1) = X_NUM;
    } while (DB != 3);
    if (T(1) > F(1)) RT_EXCHANGE(T(1), F(1));
    T(2) = RT_POWER(T(1), 2);
    F(2) = RT_POWER(F(1), 2);
    T(3) = RT_POWER(T(1), 3);
    F(3) = RT_POWER(F(1), 3);
    T(10) = random_whole(3, 2);
    T(4) = T(10) * T(2);
    F(4) = T(10) * F(2);
    T(5) = T(10) * T(3);
    F(5) = T(10) * F(3);
    NUMBERS_TO_TEXT();
}

void one_example() {
    begin_page(80, 30, 5);
    draw_example_numbers();

    text_at(40, 30, 0, "例　相似な2つの立体F,Gがあり、相似比は "_sj);
    text_same_line(3, ZX(1) + ":" + TITLE(1));
    text_same_line(0, " です。"_sj);
    text_at(40, 80, 0, "(1)Fの表面積が"_sj);
    text_same_line(3, ZX(4) + "cm^2");
    text_same_line(0, "のとき、"_sj);
    text_same_line(3, "Gの表面積"_sj);
    text_same_line(0, "を求めなさい。"_sj);
    text_at(40, 130, 0, "(2)Gの体積が"_sj);
    text_same_line(3, TITLE(5) + "cm^3");
    text_same_line(0, "のとき、"_sj);
    text_same_line(3, "Fの体積"_sj);
    text_same_line(0, "を求めなさい。"_sj);

    // Part (1), and where part (2) will stand beside it.
    text_at(40, 190, 3, "(1)Gの表面積を xcm^2とすると"_sj);
    GX3(1) = DSM1 + 40;
    GY3(1) = 190;
    text_at(80, 250, 0, ZX(4) + ":x=");
    empty_blank(1);
    text_after_blank(0, 0, "="_sj);
    empty_blank(2);
    text_at(80, 310, 0, ZX(2) + "x=");
    empty_blank(3);
    text_at(80, 400, 0, "x="_sj);
    empty_blank(4);
    text_after_blank(10, 0, "="_sj);
    empty_blank(5);

    // Part (2) in the second column.
    text_at(GX3(1), GY3(1), 7, "(2)Fの体積を ycm^3　とすると"_sj);
    B1 = GX3(1) + 40;
    text_at(B1, 250, 0, "y:" + TITLE(5) + "=");
    empty_blank(6);
    text_after_blank(0, 0, "="_sj);
    empty_blank(7);
    text_at(B1, 310, 0, TITLE(3) + "y=");
    empty_blank(8);
    text_at(B1, 400, 0, "y="_sj);
    empty_blank(9);
    text_after_blank(10, 0, "="_sj);
    empty_blank(10);
    next_step();

    answer_blank(1, ZX(1) + "^2:" + TITLE(1) + "^2");
    next_step();
    answer_blank(2, ZX(2) + ":" + TITLE(2));
    next_step();
    answer_blank(3, ZX(4) + "*" + TITLE(2));
    next_step();
    answer_blank(4, "ﾀ"_sj + ZX(4) + "*" + TITLE(2) + "/" + ZX(2) + "ﾀ"_sj);
    next_step();
    answer_blank(5, TITLE(4));
    text_at(120, t0014(5) + 100, 5, "答 "_sj + TITLE(4) + "cm^2");
    next_step();
    answer_blank(6, ZX(1) + "^3:" + TITLE(1) + "^3");
    next_step();
    answer_blank(7, ZX(3) + ":" + TITLE(3));
    next_step();
    answer_blank(8, TITLE(5) + "*" + ZX(3));
    next_step();
    answer_blank(9, "ﾀ"_sj + TITLE(5) + "*" + ZX(3) + "/" + TITLE(3) + "ﾀ"_sj);
    next_step();
    answer_blank(10, ZX(5));
    text_at(B1 + 40, t0014(10) + 100, 5, "答 "_sj + ZX(5) + "cm^3");
}

}  // namespace

void SOLID_MEASURE_EXAMPLE() {
    worked_example_loop(one_example);
    next_step();
    text_at(44, 590, 7, "教科書P151 問3　をしなさい。"_sj);
}

}  // namespace lesson::measuring_similar

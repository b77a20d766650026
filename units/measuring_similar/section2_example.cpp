// Section 2, the worked example: the area of G from the area of F and a
// random ratio of similarity, with five blanks filled one per key, new
// numbers until the learner has seen enough.
#include "pages.h"
#include "unit_state.h"
#include "units/page_shapes/page_shapes.h"

namespace lesson::measuring_similar {

namespace {

// A blank (or its answer, drawn over it): a box across the text line at the
// pen, pink with a blue border and purple text. The blank's pen is kept in
// point k of the table, since T holds this example's numbers.
void blank_box(float width, float height, const Text& shown) {
    TANI = width;
    X8 = height;
    NO = 3;
    TKAI2 = 13;
    YMOTO = 5;
    A = shown;
    BOX_TEXT_ON_LINE();
}

void empty_blank(int k, float width, float height, const Text& mark) {
    DSM1 += 10;
    GY5(k) = DSM1;
    t0014(k) = DSM2;
    blank_box(width, height, mark);
}

void answer_blank(int k, float width, float height, const Text& answer) {
    DSM1 = GY5(k);
    DSM2 = t0014(k);
    blank_box(width, height, answer);
}

// The ratio m:n: the nine equally likely pairs of draws give different
// terms without a common factor, 2:3 twice.
void draw_ratio() {
    T(1) = random_whole(3, 1);
    if (T(1) == 1) T(1) = 5;
    T(2) = random_whole(3, 1);
    if (T(1) == 2 && T(2) == 1)
        T(2) = 3;
    else if (T(1) == 2 && T(2) == 2)
        T(2) = 5;
    if (T(1) == 3 && T(2) == 1)
        T(2) = 2;
    else if (T(1) == 3 && T(2) == 2)
        T(2) = 4;
    else if (T(1) == 3 && T(2) == 3)
        T(2) = 5;
    if (T(1) == 5 && T(2) == 1) T(2) = 4;
}

void one_polygon_example() {
    erase_box(0, 90, 1760, 1800);
    draw_ratio();
    T(3) = random_whole(9, 5);
    T(11) = T(1) * T(1);
    T(12) = T(2) * T(2);
    T(4) = T(11) * T(3);
    T(5) = T(12) * T(3);
    NUMBERS_TO_TEXT();

    B1 = 108;
    text_at(108, 90, 0, "相似比が "_sj + ZX(1) + ":" + ZX(2) + " で"_sj);
    text_at(108, 160, 0, "Fの面積が"_sj + ZX(4) + "cm^2のとき、Gの面積を求めなさい。"_sj);
    text_at(108, 250, 3, "Gの面積を xcm^2　とすると"_sj);
    text_at(108, 310, 0, ZX(4) + ":x=");
    empty_blank(1, 180, 50, "①"_sj);
    text_at(DSM1, 310, 0, "=");
    empty_blank(2, 180, 50, "②"_sj);
    text_at(108, 370, 0, ZX(11) + "x=");
    empty_blank(3, 216, 50, "③"_sj);
    text_at(108, 460, 0, "x=");
    empty_blank(4, 216, 90, "④"_sj);
    text_at(DSM1 + 10, 460, 0, "=");
    empty_blank(5, 108, 90, "⑤"_sj);
    next_step();

    answer_blank(1, 180, 50, ZX(1) + "^2:" + ZX(2) + "^2");
    next_step();
    answer_blank(2, 180, 50, ZX(11) + ":" + ZX(12));
    next_step();
    answer_blank(3, 216, 50, ZX(4) + "*" + ZX(12));
    next_step();
    answer_blank(4, 216, 90, "ﾀ"_sj + ZX(4) + "*" + ZX(12) + "/" + ZX(11) + "ﾀ"_sj);
    next_step();
    answer_blank(5, 108, 90, ZX(5));
    text_at(DSM1 + 40, 460, 5, "答 "_sj + ZX(5) + "cm^2");
}

}  // namespace

void POLYGON_AREA_EXAMPLE() {
    begin_page(40, 30, 0);
    text_at(40, 30, 0, "例題1　相似な2つの図形F,Gがあります。"_sj);
    worked_example_loop(one_polygon_example);
    text_at(44, B2 + 70, 5, "相似比と面積比の関係を利用すれば問題を解決できる。"_sj);
    next_step();
    text_at(44, 620, 3, "教科書P148 問2　をしなさい。"_sj);
}

}  // namespace lesson::measuring_similar

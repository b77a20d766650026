// The practice answers of "5　P152(練習問題)": the two balls taken as similar
// spheres, and the cone cut halfway up its height parallel to its base.
#include "pages.h"
#include "unit_state.h"
#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::measuring_similar {

namespace {

// The ellipses of the cone, seen from a little above: a third as high as wide.
constexpr float ellipse_aspect = 1.0f / 3.0f;

// The page with its title: a box "練習問題" and a box with the exercise's
// number, drawn in the width the page found; the line continues after them.
void practice_title(const Text& number) {
    erase_page();
    DSM1 = 40;
    DSM2 = 30;
    A = "練習問題"_sj;
    TANI = 160;
    X8 = 48;
    NO = 3;
    TKAI2 = 13;
    YMOTO = 5;
    BOX_TEXT();
    DSM1 = DSM1 + 10;
    A = number;
    TANI = 44;
    X8 = 48;
    NO = 4;
    TKAI2 = 3;
    YMOTO = 13;
    BOX_TEXT();
    YI1 = DSM1;
    B2 = 30;
}

}  // namespace

// ①: the baseball and the soccer ball in the ratio 7.3:21.9 = 1:3, so the
// soccer ball holds about 27 times as much.
void MEASURE_PRACTICE_ANSWER_1() {
    practice_title("1"_sj);
    B1 = 94;
    next_step();
    text_at(94, 80, 0, "2つのボールを球と考えると、 "_sj);
    text_at(94, 130, 0, "野球のボールとサッカーボールは相似で、"_sj);
    text_at(94, 180, 0, "相似比は、直径の比になるから、"_sj);
    next_step();
    text_at(94, 230, 0, "7.3:21.9=1:3"_sj);
    next_step();
    text_at(94, 280, 0, "よって、体積の比は、"_sj);
    next_step();
    text_at(94, 330, 0, "1^3:3^3="_sj);
    next_step();
    text_same_line(5, "1:27"_sj);
    next_step();
    text_at(B1 + 64, 380, 5, "およそ　27倍"_sj);
}

// ②: the cone P (radius 4 cm, height 10 cm) cut through the midpoint M of
// its height; the small cone Q is 1/8 of P, the lower part 7/8 of it.
void MEASURE_PRACTICE_ANSWER_2() {
    practice_title("2"_sj);
    B1 = 40;
    RT_SET_LINE_WIDTH(5);
    squared_paper(720, 30, 45, 10, 13, 15);
    set_grid_point(0, 5, 12);
    set_grid_point(1, 1, 2);
    set_grid_point(2, 5, 2);
    set_grid_point(3, 9, 2);
    // The cut's diameter and its centre M, halfway between O and the base.
    for (int k = 1; k <= 3; ++k)
        set_grid_point(3 + k, (GY5(k) + GY5(0)) / 2, (t0014(k) + t0014(0)) / 2);
    map_grid_points(0, 6);

    // The cone shaded below the cut: the whole side view and the near half
    // of the base, then the small cone Q painted over in the background.
    closed_path({0, 1, 3}, 13, 13);
    RT_CIRCLE(GY5(2), t0014(2), 4 * CCC2, 13, ellipse_aspect, 0, 0.5f, true, 13);
    closed_path({0, 4, 6}, 15, 15);
    RT_CIRCLE(GY5(5), t0014(5), 2 * CCC2, 0, ellipse_aspect, 0, 0, true, 13);
    RT_CIRCLE(GY5(2), t0014(2), 4 * CCC2, 0, ellipse_aspect, 0, 0.5f);
    length_arc(1, 3, Text(), {.side = -1, .dot_step = 5, .height = 4 * CCC2 / 3, .dot_colour = 0});
    segment(4, 1, 0);
    segment(6, 3, 0);
    length_arc(0, 4, Text(), {.side = 1, .dot_step = 5, .height = 0, .dot_colour = 0});
    length_arc(0, 6, Text(), {.side = 1, .dot_step = 5, .height = 0, .dot_colour = 0});
    // The height OB dotted, and its length on a dotted arc from O to B
    // beside the cone, so that 10cm reads as the whole height, not as MB.
    length_arc(0, 2, Text(), {.side = -1, .dot_step = 3, .height = 0, .dot_colour = 3});
    length_arc(0, 2, "10cm"_sj, {.side = -1, .dot_step = 3, .height = 7, .dot_colour = 3, .label_colour = 3});
    length_arc(1, 2, "4cm"_sj,
               {.side = -1, .dot_step = 8, .height = 0, .dot_colour = 3, .label_colour = 3});
    right_angle_mark(2, 1, 0, {.size = 30, .colour = 5, .side = -1});
    // The spacing is set once for both halves of the height.
    tick_marks(0, 5, {.count = 1, .spacing = 8, .shift = 0, .half_length = 15, .colour = 7});
    tick_marks(5, 2, {.count = 1, .shift = 0, .half_length = 15, .colour = 7});
    RT_CIRCLE(GY5(5), t0014(5), 6, 3, 1, 0, 0, true);
    RT_CIRCLE(GY5(2), t0014(2), 6, 3, 1, 0, 0, true);
    label_at(GY5(5) + 12, t0014(5) - 25, 0, "M"_sj);
    // B under the end of the arc that comes to B from the right, clear of its touching dots.
    label_at(GY5(2) + 20, t0014(2) - 2, 0, "B"_sj);
    label_at(GY5(0) - 14, t0014(0) - 50, 0, "O"_sj);
    label_at(GY5(1) - 30, t0014(1) - 25, 0, "A"_sj);
    next_step();
    text_at(YI1 + 30, 30, 0, "もとの円錐をP,小さな円錐をQ"_sj);
    text_at(40, 90, 0, "とすると、底面に平行な面でわけたから、"_sj);
    text_at(40, 150, 0, "PとQは相似である。"_sj);
    next_step();
    text_at(40, 200, 0, "OB:OM=2:1 だから "_sj);
    text_same_line(3, "相似比は、2:1"_sj);
    next_step();
    text_at(40, 260, 0, "体積比は、2^3:1^3=8:1 だから、"_sj);
    next_step();
    text_at(40, 320, 3, "Qの体積はPの体積のﾀ1/8ﾀ"_sj);
    next_step();
    text_at(40, 390, 3, "Pの体積は "_sj);
    text_same_line(0, "ﾀ1/3ﾀπ*4^2*10="_sj);
    text_same_line(0, "ﾀ160/3ﾀπ"_sj);
    next_step();
    text_at(40, 450, 0, "したがって、求める体積は、"_sj);
    text_at(40, 510, 0, "ﾀ160/3ﾀπ*ﾀ7/8ﾀ="_sj);
    text_same_line(5, "ﾀ140/3ﾀπ(cm^3)"_sj);
}

}  // namespace lesson::measuring_similar

// "1　どちらが割安かな?": two pairs of similar cylindrical cans, whose prices
// are compared through the ratio of their volumes.
#include "page_conventions.h"
#include "pages.h"

namespace lesson::using_similarity {

namespace {

// The two cans side by side on a hidden frame of 24 px cells: the left one 8
// cells wide and 4 high, the right one 12 wide and 6 high. The fill colours
// come from CCC2_COLOUR and CCC3_COLOUR.
void DRAW_CYLINDERS() {
    squared_paper(640, 150, 24, 28, 12, 15);
    set_grid_point(1, 0, 2);
    set_grid_point(2, GY5(1) + 8, t0014(1));
    set_grid_point(3, (GY5(1) + GY5(2)) / 2, (t0014(1) + t0014(2)) / 2);
    set_grid_point(4, GY5(1), t0014(1) + 4);
    set_grid_point(5, GY5(2), t0014(2) + 4);
    set_grid_point(6, GY5(3), t0014(3) + 4);
    set_grid_point(7, GY5(1), t0014(1) - 2);
    set_grid_point(8, GY5(2), t0014(2) - 2);
    set_grid_point(9, GY5(3), t0014(3) - 2);
    set_grid_point(11, GY5(2) + 1, t0014(2));
    set_grid_point(12, GY5(11) + 12, t0014(11));
    set_grid_point(13, (GY5(11) + GY5(12)) / 2, (t0014(11) + t0014(12)) / 2);
    set_grid_point(14, GY5(11), t0014(11) + 6);
    set_grid_point(15, GY5(12), t0014(12) + 6);
    set_grid_point(16, GY5(13), t0014(13) + 6);
    set_grid_point(17, GY5(11), t0014(11) - 2.5f);
    set_grid_point(18, GY5(12), t0014(12) - 2.5f);
    set_grid_point(19, GY5(13), t0014(13) - 2.5f);
    map_grid_points(1, 9);
    map_grid_points(11, 19);
    ZX0_RADIUS = CCC2 * 4;
    BB_RADIUS = CCC2 * 6;

    // Left can: body, bottom, top with its rim, the front rim solid and the
    // back rim dotted on the same ellipse, then the two sides.
    RT_LINE(GY5(4), t0014(4), false, GY5(2), t0014(2), CCC2_COLOUR, 2, CCC2_COLOUR);
    RT_CIRCLE(GY5(3), t0014(3), ZX0_RADIUS, CCC2_COLOUR, 0.25f, 0, 0, true, CCC2_COLOUR);
    RT_CIRCLE(GY5(6), t0014(6), ZX0_RADIUS, 0, 0.25f, 0, 0, true, CCC2_COLOUR);
    RT_CIRCLE(GY5(3), t0014(3), ZX0_RADIUS, 0, 0.25f, 0, 0.5f);
    length_arc(
        1, 2, ""_sj,
        {.side = -1, .dot_step = 5, .height = ZX0_RADIUS / 4, .dot_colour = 0, .label_colour = 3});
    segment(4, 1);
    segment(5, 2);

    // Right can, the same in its own colour.
    RT_LINE(GY5(14), t0014(14), false, GY5(12), t0014(12), CCC3_COLOUR, 2, CCC3_COLOUR);
    RT_CIRCLE(GY5(13), t0014(13), BB_RADIUS, CCC3_COLOUR, 0.25f, 0, 0, true, CCC3_COLOUR);
    RT_CIRCLE(GY5(16), t0014(16), BB_RADIUS, 0, 0.25f, 0, 0, true, CCC3_COLOUR);
    RT_CIRCLE(GY5(13), t0014(13), BB_RADIUS, 0, 0.25f, 0, 0.5f);
    length_arc(
        11, 12, ""_sj,
        {.side = -1, .dot_step = 5, .height = BB_RADIUS / 4, .dot_colour = 0, .label_colour = 3});
    segment(14, 11);
    segment(15, 12);
}

// The texts round the cans: heights, diameters, prices and names. The
// diameter of the left can is centred under its arrow by half its width.
struct CanLabels {
    Text left_height, right_height, left_diameter;
    float left_diameter_half_width;
    Text left_price, right_diameter, right_price, left_name, right_name;
};

void label_cylinders(const CanLabels& t) {
    length_arc(4, 1, t.left_height,
               {.side = 1, .dot_step = 10, .height = 20, .dot_colour = 3, .label_colour = 3});
    length_arc(15, 12, t.right_height,
               {.side = -1, .dot_step = 7, .height = 20, .dot_colour = 3, .label_colour = 3});
    double_arrow(7, 8, 7);
    // 3 px down, clear of the arrow above it.
    label_at(GY5(9) - t.left_diameter_half_width, t0014(9) + 3, 3, t.left_diameter);
    label_at(GY5(7), t0014(9) + 50, 7, t.left_price);
    double_arrow(17, 18, 7);
    label_at(GY5(19) - 54, t0014(19) + 3, 3, t.right_diameter);  // 3 px down, clear of the arrow above it
    label_at(GY5(17) + 40, t0014(19) + 60, 7, t.right_price);
    label_at(GY5(3) - 14, A1, 7, t.left_name);
    label_at(GY5(13) - 14, A1 - 10, 7, t.right_name);
}

void LABEL_CYLINDERS_AB() {
    // "8cm" stands 3 px right of its centre, clear of the price below it.
    label_cylinders({"4cm"_sj, "6cm"_sj, "8cm"_sj, 40.5f - 3, "1個100円"_sj, "12cm"_sj,
                     "1個300円"_sj, "A"_sj, "B"_sj});
}

void LABEL_CYLINDERS_BC() {
    label_cylinders({"6cm"_sj, "8cm"_sj, "12cm"_sj, 54, "1個300円"_sj, "16cm"_sj,
                     "1個x円"_sj, "B"_sj, "C"_sj});
}

// Both pages draw the cans in the same colours before their own labels.
void cans_page(float indent, void (*labels)()) {
    begin_unit_page(30, indent, 5);
    CCC2_COLOUR = 13;
    CCC3_COLOUR = 11;
    DRAW_CYLINDERS();
    labels();
}

}  // namespace

// ①P154: six of A or two of B for 600 yen; the volume ratio 8:27 makes two
// of B the better buy.
void BETTER_BUY_COMPARE_AB() {
    cans_page(30, LABEL_CYLINDERS_AB);
    text_at(II_LEFT, 30, 7, "Q"_sj);
    text_same_line(0, "600円で、Aを6個買うのとBを2個買うのとでは、どちらが割安？"_sj);
    next_step();
    text_new_line_at(II_LEFT, 50, 7, "問1"_sj);
    text_same_line(3, "AとBの体積の比は?"_sj);
    next_step();
    text_new_line_at(II_LEFT, 50, 0, "円柱AとBにおいて、"_sj);
    text_new_line_at(II_LEFT, 50, 0, "直径の比は、8:12="_sj);
    text_same_line(3, "2:3"_sj);
    text_new_line_at(II_LEFT, 50, 0, "高さの比は、4:6="_sj);
    text_same_line(3, "2:3"_sj);
    next_step();
    text_new_line_at(II_LEFT, 50, 0, "よって、円柱AとBは相似で、"_sj);
    text_new_line_at(II_LEFT, 50, 3, "相似比が"_sj);
    text_same_line(3, "2:3"_sj);
    next_step();
    text_new_line_at(II_LEFT, 50, 0, "体積の比は"_sj);
    text_same_line(0, " 2^3:3^3="_sj);
    text_same_line(3, "8:27"_sj);
    next_step();
    text_new_line_at(II_LEFT, 50, 7, "問2"_sj);
    text_same_line(3, "どちらが割安？"_sj);
    next_step();
    text_new_line_at(II_LEFT, 50, 3, "Aが6個、Bが2個"_sj);
    text_same_line(0, " だから "_sj);
    next_step();
    text_new_line_at(II_LEFT, 50, 0, "(6*8):(2*27)="_sj);
    text_same_line(3, "8:9"_sj);
    next_step();
    text_new_line_at(II_LEFT, 50, 0, "したがって、"_sj);
    text_same_line(5, "Bを2個買うほうが割安"_sj);
}

// ②話しあおう: the price of C at which it is as good a buy as B, from the
// volume ratio 27:64.
void BETTER_BUY_PRICE_OF_C() {
    cans_page(66, LABEL_CYLINDERS_BC);
    text_at(II_LEFT, 30, 7, "Q"_sj);
    text_same_line(0, "Cの値段が何円以下なら、Bよりも割安？"_sj);
    next_step();
    text_new_line_at(II_LEFT, 50, 7, "BとCの体積の比は?"_sj);
    next_step();
    text_new_line(50, 0, "相似比が 6:8="_sj);
    text_same_line(3, "3:4"_sj);
    next_step();
    text_new_line(50, 0, "体積の比は"_sj);
    text_same_line(0, " 3^3:4^3="_sj);
    text_same_line(3, "27:64"_sj);
    next_step();
    text_new_line_at(II_LEFT, 50, 7, "どちらも同じ場合の"_sj);
    text_new_line_at(II_LEFT, 50, 7, "Cの値段をx円とすると"_sj);
    next_step();
    text_new_line(50, 0, "300:x=27:64"_sj);
    next_step();
    text_new_line(50, 0, "27x=64*300"_sj);
    text_new_line(70, 0, "x=ﾀ64*300/27ﾀ=ﾀ6400/9ﾀ"_sj);
    next_step();
    text_new_line(60, 3, " =711.111…(円)"_sj);
    text_new_line_at(II_LEFT, 50, 0, "したがって、"_sj);
    text_same_line(5, "711円以下"_sj);
}

}  // namespace lesson::using_similarity

// Section 2, the answers of the textbook exercises: the area of F from G,
// the triangle cut by a line parallel to its base, and the three concentric
// circles.
#include "framework/intersections.h"
#include "pages.h"
#include "unit_state.h"
#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::measuring_similar {

namespace {

// A length label standing beside a side: the arc has no height, so its dots
// fall on the side itself. The label moves (dx, dy) px off its place.
void flat_length_arc(int from, int to, const Text& label, float dx = 0, float dy = 0) {
    LengthArcLook look{.side = 1, .dot_step = 10, .height = 0, .dot_colour = 0, .label_colour = 7};
    if (dx != 0) look.label_dx = dx;
    if (dy != 0) look.label_dy = dy;
    length_arc(from, to, label, look);
}

void parallel_mark(int p, int q) {
    parallel_marks(p, q, {.count = 1, .from_a = 1, .to_b = 1, .size = 16, .colour = 7});
}

void filled_triangle(float p, float q, float r, float fill) { closed_path({p, q, r}, 0, fill); }

}  // namespace

void POLYGON_AREA_Q2_ANSWER() {
    begin_page(108, 30, 0);
    // The book is named once, as in the headings of the other answers.
    text_at(B1 - 30, 30, 3, "教科書P148 問2 解答"_sj);
    next_step();
    text_at(108, 90, 0, "Fの面積を xcm^2　とすると"_sj);
    text_at(108, 150, 0, "x:180=5^2:3^2=25:9");
    next_step();
    text_at(108, 210, 0, "9x=180*25");
    text_at(108, 300, 0, " x=ﾀ180*25/9ﾀ=20*25="_sj);
    text_same_line(5, "500");
    text_at(108, 360, 5, "答 500cm^2"_sj);
}

void POLYGON_AREA_PRACTICE_1() {
    erase_page();
    squared_paper(840, 30, 40, 10, 12, 15);
    set_grid_point(2, 1, 1);
    set_grid_point(1, GY5(2) + 5, t0014(2) + 9);
    set_grid_point(3, GY5(2) + 8, t0014(2));
    set_grid_point(6, GY5(2), t0014(2) + 3);
    set_grid_point(7, GY5(3), t0014(6));
    set_grid_point(8, GY5(2) + 4.5f, t0014(2) + 6.5f);
    set_grid_point(9, GY5(8), t0014(2) + 2.5f);
    crossing_point(4, 1, 2, 6, 7);  // D on AB
    crossing_point(5, 1, 3, 6, 7);  // E on AC
    map_grid_points(1, 9);
    polygon_from_points(1, 3, {5, 0, 0, 10, "A"});
    RT_SET_LINE_WIDTH(5);
    filled_triangle(1, 2, 3, 13);
    filled_triangle(1, 4, 5, 11);
    segment(6, 7);
    label_at(GY5(6) - 14, t0014(6) - 51, 0, "l");  // 1 px up, clear of the line l
    label_at(GY5(4) - 30, t0014(4) - 50, 0, "D");
    parallel_mark(6, 7);
    parallel_mark(2, 3);
    label_at(GY5(8), t0014(8), 3, "P");
    label_at(GY5(9), t0014(9), 3, "Q");
    flat_length_arc(1, 4, "②"_sj, -5, -3);  // clear of the side AD
    flat_length_arc(4, 2, "①"_sj, -5, -3);  // clear of the side DB

    B1 = 40;
    B2 = 30;
    text_at(40, 30, 3, "教科書P148 練習問題① 解答"_sj);
    next_step();
    text_at(40, 80, 0, "lとACの交点をEとすると、 "_sj);
    label_at(GY5(5) + 4, t0014(5) - 50, 0, "E");
    next_step();
    text_same_line(0, "l∥BC から　"_sj);
    text_at(40, 130, 3, "△ADE∽△ABC "_sj);
    next_step();
    text_at(40, 180, 0, "AD:DB=2:1 だから "_sj);
    text_same_line(3, "相似比は、2:3"_sj);
    next_step();
    text_at(40, 240, 3, "△ADEの面積をxcm^2 とすると、"_sj);
    next_step();
    text_at(40, 290, 0, "x:72=2^2:3^2");
    next_step();
    text_at(40, 340, 0, "x:72=4:9");
    next_step();
    text_at(40, 390, 0, "9x=72*4");
    next_step();
    text_at(40, 450, 0, "x=ﾀ72*4/9ﾀ="_sj);
    next_step();
    text_same_line(0, "8*4=");
    next_step();
    text_same_line(5, "32");
    next_step();
    text_at(40, 510, 0, "Qの面積=72-32="_sj);
    next_step();
    text_same_line(5, "40");
    next_step();
    text_at(B1 + 64, B2 + 48, 5, "Pの面積32cm^2,Qの面積40cm^2"_sj);
}

void POLYGON_AREA_PRACTICE_2() {
    erase_page();
    squared_paper(760, 150, 40, 12, 12, 15);
    set_grid_point(0, 6, 6);
    map_grid_points({0});
    const auto from_centre = [](int k, float dx, float dy) {
        GY5(k) = GY5(0) + dx;
        t0014(k) = t0014(0) - dy;
    };
    from_centre(1, 6 * CCC2, 0);
    from_centre(2, 0, 6 * CCC2);
    from_centre(11, 4 * CCC2, 0);
    from_centre(12, 0, 4 * CCC2);
    from_centre(21, 2 * CCC2, 0);
    from_centre(22, 0, 2 * CCC2);
    RT_SET_LINE_WIDTH(5);
    // Largest first, so each smaller disc paints the inside of the ring
    // around it.
    RT_CIRCLE(GY5(0), t0014(0), 6 * CCC2, 0, 1, 0, 0, true, 11);
    RT_CIRCLE(GY5(0), t0014(0), 4 * CCC2, 0, 1, 0, 0, true, 13);
    RT_CIRCLE(GY5(0), t0014(0), 2 * CCC2, 0, 1, 0, 0, true, 15);
    RT_CIRCLE(GY5(0), t0014(0), 6, 0, 1, 0, 0, true);
    label_at(GY5(0) - 35, t0014(0) - 25, 0, "O");  // 5 px left, clear of the centre's dot
    label_at(GY5(2) - 18, t0014(2) + 10, 5, "C");
    label_at(GY5(12) - 18, t0014(12) + 10, 5, "B");
    label_at(GY5(22) - 18, t0014(22) + 8, 5, "A");  // 2 px up, clear of the name O
    segment(0, 1);
    // Each "10" 3 px down, clear of the radius.
    flat_length_arc(0, 21, "10", 0, 3);
    flat_length_arc(21, 11, "10", 0, 3);
    flat_length_arc(11, 1, "10", 0, 3);

    B1 = 36;
    B2 = 30;
    text_at(36, 30, 7, "教科書P148 練習問題② 解答"_sj);
    next_step();
    text_at(YI1 + 60, 30, 0, "円Oを中心とする3つの円を、"_sj);
    text_at(36, 80, 3, "小円"_sj);
    text_same_line(0, "(半径10cm),"_sj);
    text_same_line(3, "中円"_sj);
    text_same_line(0, "(半径20cm),"_sj);
    text_same_line(3, "大円"_sj);
    text_same_line(0, "(半径30cm)とすると、"_sj);
    text_at(36, 130, 0, "これらはすべて相似である。"_sj);
    next_step();
    text_same_line(3, "小円と中円"_sj);
    text_same_line(0, "の相似比は"_sj);
    text_at(36, 180, 0, "1:2だから、"_sj);
    text_same_line(0, "面積の比は、"_sj);
    next_step();
    text_same_line(0, "1^2:2^2=");
    next_step();
    text_same_line(5, "1:4");
    next_step();
    text_at(36, 230, 3, "小円と大円"_sj);
    text_same_line(0, "の相似比は1:3だから、"_sj);
    text_at(36, 280, 0, "面積の比は、"_sj);
    next_step();
    text_same_line(0, "1^2:3^2=");
    next_step();
    text_same_line(5, "1:9");
    next_step();
    text_at(36, 340, 3, "Aの部分（小円）の面積をSとすると、"_sj);
    next_step();
    text_at(36, 390, 0, "中円(A+B)の面積は4倍だから、"_sj);
    next_step();
    text_same_line(5, "4S");
    next_step();
    text_at(36, 440, 0, "したがって、Bの面積は、4S-S="_sj);
    next_step();
    text_same_line(5, "3S");
    next_step();
    text_at(36, 500, 0, "また、大円(A+B+C)の面積は"_sj);
    next_step();
    text_same_line(0, "9倍だから、"_sj);
    next_step();
    text_same_line(5, "9S");
    next_step();
    text_at(36, 550, 0, "したがって、Cの面積は、9S-4S="_sj);
    next_step();
    text_same_line(5, "5S");
    next_step();
    text_at(36, 600, 0, "つまり、"_sj);
    next_step();
    text_same_line(5, "Bの面積はAの3倍、Cの面積はAの5倍になる。"_sj);
}

}  // namespace lesson::measuring_similar

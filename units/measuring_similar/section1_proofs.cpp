// Section 1, from the pictures to the rule: the check of 1:16 with heights
// and bases, the same check with k, and the worked ratios ending in the rule
// for the areas of similar triangles.
#include "pages.h"
#include "unit_state.h"
#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::measuring_similar {

namespace {

constexpr int point_a = 1, point_b = 2, point_c = 3, point_h = 4, point_d = 5, point_e = 6,
              point_f = 7, point_k = 8;

// A label's move in px off the place its arc gives it: dx to the right, dy down.
struct LabelShift {
    float dx = 0, dy = 0;
};

// A dotted length arc over the segment from point `from` to point `to`.
void marked_length(int from, int to, float colour, float dot_step, float height,
                   const Text& label, LabelShift shift = {}) {
    LengthArcLook look{.side = 1,
                       .dot_step = dot_step,
                       .height = height,
                       .dot_colour = 6,
                       .label_colour = colour};
    if (shift.dx != 0) look.label_dx = shift.dx;
    if (shift.dy != 0) look.label_dy = shift.dy;
    length_arc(from, to, label, look);
}

void right_angle_here(int vertex, int first_ray, int second_ray, float side) {
    right_angle_mark(vertex, first_ray, second_ray, {.size = side, .colour = 5, .side = -1});
}

// What the check with numbers and the check with k say differently.
struct AreaCheck {
    float edge_colour;
    Text statement;
    Text height_of_def, height_label;
    LabelShift height_label_shift;  // where DEF's height label stands clear of the side DE
    Text base_of_def, base_label;
    Text area_of_def, area_of_def_value;
    Text ratio, ratio_value;
    bool rule_for_k;  // the check with numbers ends with the rule for 1:k
};

void check_area_ratio(const AreaCheck& check) {
    erase_page();
    squared_paper(720, 90, 40, 13, 12, 15);
    set_grid_point(point_e, 2, 1);
    set_grid_point(point_d, 2 + 7.0f, 1 + 6.0f);
    set_grid_point(point_f, 2 + 10.0f, 1);
    set_grid_point(point_b, 1, 7);
    set_grid_point(point_a, 1 + 4.2f, 7 + 3.6f);
    set_grid_point(point_c, 1 + 6.0f, 7);
    set_grid_point(point_h, GY5(point_a), t0014(point_b));
    set_grid_point(point_k, GY5(point_d), t0014(point_e));
    map_grid_points(1, 8);
    polygon_from_points(point_a, 3, {5, check.edge_colour, 0, 10, "A"});
    polygon_from_points(point_d, 3, {5, check.edge_colour, 0, 10, "D"});

    B1 = 40;
    B2 = 30;
    text_at(B1, B2, 3, check.statement);
    text_new_line(70, 9, "<たしかめ>"_sj);
    next_step();

    RT_LINE(GY5(point_a), t0014(point_a), false, GY5(point_h), t0014(point_h), 1);
    RT_LINE(GY5(point_d), t0014(point_d), false, GY5(point_k), t0014(point_k), 1);
    RT_SET_LINE_WIDTH(3);
    // 18 px right and 20 px down, clear of the side AB.
    marked_length(point_a, point_h, 6, 6, 20, "2cm", {18, 20});
    marked_length(point_b, point_c, 6, 5, 20, "3cm");
    RT_SET_LINE_WIDTH(5);
    right_angle_here(point_h, point_a, point_c, 20);
    right_angle_here(point_k, point_d, point_f, 30);
    next_step();

    text_new_line(60, 0, "△DEFの高さは、"_sj);
    next_step();
    text_same_line(0, check.height_of_def);
    marked_length(point_d, point_k, 6, 5, 30, check.height_label, check.height_label_shift);
    next_step();
    text_new_line(60, 0, "△DEFの底辺は、"_sj);
    next_step();
    text_same_line(0, check.base_of_def);
    marked_length(point_e, point_f, 6, 5, 20, check.base_label);
    next_step();
    text_new_line(60, 0, "△ABCの面積は、"_sj);
    next_step();
    text_same_line(0, "ﾀ1/2ﾀ*3*2="_sj);
    next_step();
    text_same_line(7, "3(cm^2)");
    next_step();
    text_new_line(80, 0, "△DEFの面積は、"_sj);
    next_step();
    text_same_line(0, check.area_of_def);
    next_step();
    text_same_line(7, check.area_of_def_value);
    next_step();
    text_new_line(80, 0, "面積の比は、"_sj);
    next_step();
    text_same_line(0, check.ratio);
    next_step();
    text_same_line(7, check.ratio_value);
    next_step();
    if (check.rule_for_k) {
        text_new_line(70, 3, "相似比が1:k なら "_sj);
        next_step();
        text_same_line(5, "1:k^2");
        next_step();
        text_new_line(70, 7, "たしかめてみよう！ "_sj);
    } else {
        text_new_line(70, 3, "相似比が m:n ならどうなるだろう！ "_sj);
    }
}

// One line of the rule box: "相似比が " ratio " なら " area ratio, a key each.
void rule_line(const Text& ratio, const Text& area_ratio) {
    text_new_line(60, 0, "相似比が "_sj);
    next_step();
    text_same_line(5, ratio);
    next_step();
    text_same_line(0, "なら "_sj);
    next_step();
    text_same_line(5, area_ratio);
}

}  // namespace

void TRIANGLE_AREA_PROOF_4() {
    check_area_ratio({0, "△ABC∽△DEF,相似比が 1:4　ならば 面積比は 1:16"_sj, "2*4=8(cm)", "8cm", {},
                      "3*4=12(cm)", "12cm", "ﾀ1/2ﾀ*12*8="_sj, "48(cm^2)", "3:48=", "1:16",
                      true});
}

void TRIANGLE_AREA_PROOF_K() {
    check_area_ratio({1, "△ABC∽△DEF,相似比が 1:k　ならば 面積比は 1:k^2"_sj, "2*k=2k(cm)",
                      "2kcm", {11, 10},  // 11 px right and 10 px down, clear of the side DE
                      "3*k=3k(cm)", "3kcm", "ﾀ1/2ﾀ*3k*2k="_sj, "3k^2(cm^2)", "3:3k^2=",
                      "1:k^2", false});
}

void TRIANGLE_AREA_RATIO_MN() {
    begin_page(102, 30, 0);
    text_at(B1 - 68, B2, 7, "Q △ABC∽△DEF で、相似比が次の場合の面積比を求めなさい。"_sj);

    text_at(B1 - 68, B2 + 70, 3, "(1)相似比 1:5"_sj);
    next_step();
    text_new_line(60, 0, "1:5^2=");
    next_step();
    text_same_line(5, "1:25");
    next_step();

    text_at(B1 - 68, B2 + 70, 3, "(2)相似比 2:5"_sj);
    next_step();
    AA1 = 1;  // tall brackets round the fraction
    text_new_line(60, 0, "1:(ﾀ5/2ﾀ)\\2="_sj);
    next_step();
    text_same_line(0, "1:ﾀ25/4ﾀ="_sj);
    next_step();
    text_same_line(5, "4:25");
    next_step();

    text_at(B1 - 68, B2 + 70, 3, "(3)相似比 m:n"_sj);
    next_step();
    AA1 = 1;
    text_new_line(60, 0, "1:(ﾀn/mﾀ)\\2="_sj);
    next_step();
    text_same_line(0, "1:ﾀn^2/m^2ﾀ="_sj);
    next_step();
    text_same_line(5, "m^2:n^2");

    B1 = 680;
    B2 = 150;
    next_step();
    RT_LINE(B1 - 20, B2 - 20, true, 578, 200, 3, 1);
    text_at(680, 150, 3, "<三角形の面積比>"_sj);
    next_step();
    rule_line("1:k ", "1:k^2");
    next_step();
    rule_line("m:n ", "m^2:n^2");
}

}  // namespace lesson::measuring_similar

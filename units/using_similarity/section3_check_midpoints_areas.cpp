// "学びをたしかめよう", problems 5 to 8: which side of the inner triangle is
// parallel to a side of ABC, the midpoint connector MN with its angle, and the
// ratios of areas and volumes written in two columns.
#include "page_conventions.h"
#include "pages.h"
#include "triangle_sides.h"

namespace lesson::using_similarity {

namespace {

PolygonLook triangle_look_letters() { return {5, 0, 0, 10, "A"_sj}; }
PolygonLook triangle_look_names() { return {5, 0, 0, 10, "1"_sj}; }

// The given lengths stand outside the triangle, the ratio numbers of a step
// on the side itself, inside the triangle.
const LengthArcLook outside_length{
    .side = 1, .dot_step = 0, .height = 20, .dot_colour = 3, .label_colour = 3};
LengthArcLook outside(float dot_step) {
    LengthArcLook look = outside_length;
    look.dot_step = dot_step;
    return look;
}
// A ratio number moved (dx, dy) px keeps clear of the side it stands on.
LengthArcLook ratio_on_side(float dot_step, float dx = 0, float dy = 0) {
    LengthArcLook look{.side = -1, .dot_step = dot_step, .height = 0, .dot_colour = 3, .label_colour = 5};
    if (dx != 0) look.label_dx = dx;
    if (dy != 0) look.label_dy = dy;
    return look;
}

}  // namespace

// Problem 5: only CE:EA = CD:DB, so DE∥BA.
void CHECK_FIND_PARALLEL() {
    begin_unit_page(40, 94, 5);
    heading_and_number(check_learning_heading(), "5"_sj);

    // Triangle ABC with BC 13.5, CA 9 and AB 11 cells; F on AB, D on BC and E
    // on CA, so that AF = 6, FB = 5, BD = 7.5, DC = 6, CE = 4 and EA = 5.
    squared_paper(560, 100, 40, 11, 8, 15);
    C = 13.5f;
    ZX1 = 9;
    ZY2 = 11;
    place_triangle_from_sides(1, 1);
    set_grid_point(4, GY5(2) + 5 * JYOU_COS, t0014(2) + 5 * HABA_SIN);
    set_grid_point(6, GY5(3) + 4 * AINP_COS, t0014(3) + 4 * NAGASA_SIN);
    set_grid_point(5, GY5(2) + 7.5f, t0014(2));
    map_grid_points(1, 6);
    polygon_from_points(1, 3, triangle_look_letters());
    X(1) = "F"_sj;
    X(2) = "D"_sj;
    X(3) = "E"_sj;
    // E 7 px right and 8 up, clear of the side CA and of the touching dots at the ends of the arcs of CE and EA.
    polygon_with_moved_labels(4, 3, triangle_look_names(), {{3, 7, -8}});
    RT_SET_LINE_WIDTH(5);
    length_arc(1, 4, "6"_sj, outside(5));
    length_arc(4, 2, "5"_sj, outside(7));
    length_arc(2, 5, "7.5"_sj, outside(7));
    length_arc(5, 3, "6"_sj, outside(5));
    length_arc(3, 6, "4"_sj, outside(7));
    length_arc(6, 1, "5"_sj, outside(6));
    B1 = 72;
    B2 = 30;
    next_step();

    text_new_line_at(B1 - 36, 60, 0, "①AF:FB="_sj);
    text_same_line(3, "6:5"_sj);
    text_new_line(60, 0, "AE:EC="_sj);
    text_same_line(3, "5:4"_sj);
    // Each 4 or 5 px down and 5 or 6 px into the triangle, clear of the side it stands on.
    length_arc(1, 4, "⑥"_sj, ratio_on_side(5, 6, 5));
    length_arc(4, 2, "⑤"_sj, ratio_on_side(7, 6, 5));
    length_arc(3, 6, "④"_sj, ratio_on_side(7, -5, 5));
    length_arc(6, 1, "⑤"_sj, ratio_on_side(6, -5, 4));
    next_step();

    text_new_line_at(B1 - 36, 60, 0, "②BD:DC=7.5:6="_sj);
    text_same_line(3, "5:4"_sj);
    text_new_line(60, 0, "BF:FA="_sj);
    text_same_line(3, "5:6"_sj);
    length_arc(2, 5, "⑤"_sj, ratio_on_side(7, 0, -8));  // 8 px up, clear of the side BC
    // 4 px left and 7 up, clear of the side BC and a character's room from the "④" of CE
    length_arc(5, 3, "④"_sj, ratio_on_side(5, -4, -7));
    next_step();

    text_new_line_at(B1 - 36, 60, 0, "③CE:EA="_sj);
    text_same_line(3, "4:5"_sj);
    text_new_line(60, 0, "CD:DB="_sj);
    text_same_line(3, "4:5"_sj);
    next_step();

    text_new_line(60, 3, "だから、DE∥BA"_sj);
    text_new_line(60, 5, "答 DE"_sj);
}

// Problem 6: MN = ½BC = 4cm and ∠AMN = ∠B = 70° by the midpoint connector.
void CHECK_MIDPOINT_SEGMENT() {
    begin_unit_page(40, 94, 5);
    heading_and_number(check_learning_heading(), "6"_sj);

    // A sketch, not to scale: BC is 6 cells but labelled 8cm, and angle B is
    // about 75.5 degrees but labelled 70°. M and N halve AB and AC.
    squared_paper(680, 50, 50, 9, 9, 15);
    C = 6;
    ZX1 = 8;
    ZY2 = 7;
    place_triangle_from_sides(1, 1);
    T(6) = ZY2 / 2;
    set_grid_point(4, GY5(2) + T(6) * JYOU_COS, t0014(2) + T(6) * HABA_SIN);
    T(9) = ZX1 / 2;
    set_grid_point(5, GY5(3) + T(9) * AINP_COS, t0014(3) + T(9) * NAGASA_SIN);
    map_grid_points(1, 5);
    polygon_from_points(1, 3, triangle_look_letters());
    segment(4, 5);
    label_at(GY5(4) - 40, t0014(4) - 30, 0, "M"_sj);
    label_at(GY5(5) + 15, t0014(5) - 23, 0, "N"_sj);  // 5 px right, 3 up, clear of the side AC
    length_arc(2, 3, "8cm"_sj, outside(6));
    angle_sector(2, 3, 1,
                 {.arcs = 0,
                  .radius = 40,
                  .border = 0,
                  .fill = 3,
                  .side = 1,
                  .label_colour = 3,
                  .label_dx = 7,  // 7 px right, 5 up, clear of the mark's arc
                  .label_dy = -5,
                  .label = "70%"_sj});
    next_step();

    tick_marks(1, 4, {.count = 1, .spacing = 8, .shift = 0, .half_length = 20, .colour = 3});
    tick_marks(4, 2, {.count = 1, .spacing = 8, .shift = 0, .half_length = 20, .colour = 3});
    tick_marks(1, 5, {.count = 2, .spacing = 8, .shift = 0, .half_length = 20, .colour = 3});
    tick_marks(5, 3, {.count = 2, .spacing = 8, .shift = 0, .half_length = 20, .colour = 3});
    next_step();

    text_new_line(70, 0, "中点連結定理より、"_sj);
    next_step();

    text_new_line(70, 0, "MN=ﾀ1/2ﾀBC="_sj);
    next_step();

    text_same_line(5, "4cm"_sj);
    next_step();

    parallel_marks(4, 5, {.count = 1, .from_a = 1, .to_b = 1, .size = 20, .colour = 7});
    parallel_marks(2, 3, {.count = 1, .from_a = 1, .to_b = 1, .size = 20, .colour = 7});
    text_new_line(60, 0, "MN∥BCだから、同位角は等しいので"_sj);
    angle_sector(4, 5, 1,
                 {.arcs = 0,
                  .radius = 40,
                  .border = 0,
                  .fill = 5,
                  .side = 1,
                  .label_colour = 3,
                  .label_dx = 0,
                  .label_dy = 0,
                  .label = ""_sj});
    next_step();

    text_new_line(60, 0, "∠AMN=∠B="_sj);
    next_step();

    text_same_line(5, "70%"_sj);
}

// Problems 7 and 8, text only: the area of G from 144 and 9:1 in the left
// column, the ratios of areas and volumes and the volume of F in the right.
void CHECK_AREA_VOLUME() {
    begin_unit_page(40, 94, 5);
    heading_box(check_learning_heading());
    number_box_at(II_LEFT, B2 + 50, "7"_sj);

    text_new_line_at(II_LEFT, 60, 3, "Gの面積を xcm^2　とすると"_sj);
    next_step();
    text_new_line(50, 0, "144:x="_sj);
    next_step();
    text_same_line(0, "3^2:1^2="_sj);
    text_same_line(3, "9:1"_sj);
    next_step();
    text_new_line(60, 0, "9x=144"_sj);
    next_step();
    text_new_line(80, 0, " x=ﾀ144/9ﾀ="_sj);
    next_step();
    text_same_line(3, "16"_sj);
    text_new_line(80, 5, "答　16cm^2"_sj);
    next_step();

    // The second column opens beside the first, which stays on the page.
    II_LEFT = 600;
    B1 = II_LEFT + 54;
    B2 = 30;
    RT_SET_LINE_WIDTH(5);
    number_box_at(II_LEFT, B2, "8"_sj);

    text_new_line_at(II_LEFT, 60, 7, "(1)"_sj);
    text_same_line(0, "5^2:3^2="_sj);
    next_step();
    text_same_line(5, "25:9"_sj);
    next_step();
    text_new_line_at(II_LEFT, 60, 7, "(2)"_sj);
    text_same_line(0, "5^3:3^3="_sj);
    next_step();
    text_same_line(5, "125:27"_sj);
    next_step();
    text_new_line_at(II_LEFT, 60, 7, "(3)"_sj);
    text_same_line(3, "Fの体積をxcm^3とすると"_sj);
    text_new_line(50, 0, "x:81="_sj);
    next_step();
    text_same_line(3, "125:27"_sj);
    next_step();
    text_new_line(60, 0, "27x=125*81"_sj);
    next_step();
    text_new_line(80, 0, " x=ﾀ125*81/27ﾀ="_sj);
    next_step();
    text_same_line(0, "125*3="_sj);
    text_same_line(3, "375"_sj);
    text_new_line(80, 5, "答　375cm^3"_sj);
}

}  // namespace lesson::using_similarity

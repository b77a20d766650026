// "学びを身につけよう", problems 1 to 4: the sides of a similar triangle in
// three cases, the fill-in proof of △ABC∽△DAC, the diagonals of a trapezoid
// and the segment EF between three parallels.
#include "page_conventions.h"
#include "pages.h"
#include "triangle_sides.h"

namespace lesson::using_similarity {

namespace {

PolygonLook triangle_letters() { return {5, 0, 0, 10, "A"_sj}; }
PolygonLook triangle_names() { return {5, 0, 0, 10, "1"_sj}; }

// DRAW_POLYGON on the vertices that R1A holds now, with the names in X.
void polygon_in_table(float vertices, const PolygonLook& look) {
    HABA = vertices;
    XW = look.edge_width;
    NO = look.edge_colour;
    YMOTO = look.label_colour;
    SIZE1 = look.label_distance;
    YOKO = look.labels;
    DRAW_POLYGON();
}

// Vertex j of the polygon table taken from point k of the point table.
void vertex_from_point(int j, int k) {
    R1A(j, 1) = GY5(k);
    R1A(j, 2) = t0014(k);
}

// The small triangle A'B'C' of problem 1 (points 1 to 3, names in X).
void draw_small_triangle() { polygon_from_points(1, 3, triangle_names()); }

// Frame 2's box erased and the small triangle drawn again, for the next case.
void small_triangle_afresh() {
    RT_LINE(t0001, A1, false, GY1, XI1, 15, 2, 15);
    draw_small_triangle();
}

}  // namespace

// Problem 1: triangle ABC (18, 36, 27 cm) and a similar triangle with one
// side of 9 cm, taken in turn as A'B', B'C' and C'A'.
void MASTERY_SIDE_LENGTHS() {
    begin_unit_page(40, 72, 5);
    heading_and_number(mastery_heading(), "1"_sj);
    RT_SET_LINE_WIDTH(5);

    // Both triangles have the sides 6, 12 and 9 cells; the large one on 35 px
    // cells, the small one below it on 30 px cells.
    squared_paper(720, 50, 35, 14, 8, 15);
    C = 12;
    ZX1 = 9;
    ZY2 = 6;
    place_triangle_from_sides(1, 2);
    map_grid_points(1, 3);
    polygon_from_points(1, 3, triangle_letters());
    const LengthArcLook side_length{
        .side = 1, .dot_step = 6, .height = 20, .dot_colour = 3, .label_colour = 3};
    length_arc(1, 2, "18cm"_sj, side_length);
    length_arc(2, 3, "36cm"_sj, side_length);
    length_arc(3, 1, "27cm"_sj, side_length);

    squared_paper(t0001 + 40, XI1 + 30, 30, 14, 8, 15);
    place_triangle_from_sides(1, 2);
    map_grid_points(1, 3);
    X(1) = "A'"_sj;
    X(2) = "B'"_sj;
    X(3) = "C'"_sj;
    draw_small_triangle();
    next_step();

    length_arc(1, 2, "9cm"_sj, side_length);
    text_at(YI1 + 40, B2, 3, "①A'B'=9cm のとき"_sj);
    text_new_line(60, 0, "相似比は2:1 だから"_sj);
    text_new_line(50, 0, "B'C'=36/2="_sj);
    next_step();
    text_same_line(5, "18(cm)"_sj);
    next_step();
    text_new_line(50, 0, "C'A'=27/2="_sj);
    next_step();
    text_same_line(5, "13.5(cm)"_sj);
    next_step();

    small_triangle_afresh();
    length_arc(2, 3, "9cm"_sj, side_length);
    text_new_line_at(II_LEFT, 60, 3, "②B'C'=9cm のとき"_sj);
    text_new_line(50, 0, "相似比は4:1 だから"_sj);
    text_new_line(50, 0, "A'B'=18/4="_sj);
    next_step();
    text_same_line(5, "4.5(cm)"_sj);
    next_step();
    text_new_line(50, 0, "C'A'=27/4="_sj);
    next_step();
    text_same_line(5, "6.75(cm)"_sj);
    next_step();

    small_triangle_afresh();
    length_arc(3, 1, "9cm"_sj, side_length);
    text_new_line_at(II_LEFT, 60, 3, "③C'A'=9cm のとき"_sj);
    text_new_line(50, 0, "相似比は3:1 だから"_sj);
    text_new_line(50, 0, "A'B'=18/3="_sj);
    next_step();
    text_same_line(5, "6(cm)"_sj);
    next_step();
    text_new_line(50, 0, "B'C'=36/3="_sj);
    next_step();
    text_same_line(5, "12(cm)"_sj);
}

// Problem 2: D on BC with DC = 8 cm; BC:AC = CA:CD = 3:2 and the common angle
// C give △ABC∽△DAC, so 16:x = 3:2 and DA = 32/3 cm. The proof is written with
// four open boxes that are filled one per key.
void MASTERY_PROOF_DAC() {
    begin_unit_page(40, 40, 5);
    heading_and_number(mastery_heading(), "2"_sj);
    RT_SET_LINE_WIDTH(5);

    // BC 18, CA 12 and AB 15 cells (the closing lines work with AB = 16 cm;
    // the figure shows no length on AB), D 8 cells left of C.
    squared_paper(720, 50, 25, 18, 11, 15);
    C = 18;
    ZX1 = 12;
    ZY2 = 15;
    place_triangle_from_sides(0, 0);
    set_grid_point(4, GY5(3) - 8, t0014(2));
    map_grid_points(1, 4);
    polygon_from_points(1, 3, triangle_letters());
    segment(1, 4);
    label_at(GY5(4) - 14, t0014(4) + 10, 0, "D"_sj);
    length_arc(1, 3, "12cm"_sj,
               {.side = -1, .dot_step = 6, .height = 20, .dot_colour = 3, .label_colour = 3});
    // DC's length before BC's: its "8cm" stands between the two arcs, and the
    // deeper arc of BC, drawn after it, leaves out the dots under it.
    length_arc(4, 3, "8cm"_sj,
               {.side = 1, .dot_step = 6, .height = -15, .dot_colour = 3, .label_colour = 3});
    length_arc(2, 3, "18cm"_sj,
               {.side = 1, .dot_step = 5, .height = 60, .dot_colour = 7, .label_colour = 7});
    next_step();

    // The two triangles: DAC filled, ABC outlined thick.
    closed_path({1, 4, 3}, 0, 13);
    RT_SET_LINE_WIDTH(10);
    closed_path({1, 2, 3}, 9);
    RT_SET_LINE_WIDTH(5);
    next_step();

    // The matching sides in the ratio 3:2, of △ABC and then of △DAC.
    length_arc(2, 3, "③"_sj,
               {.side = -1,
                .dot_step = 1,
                .height = 0,
                .dot_colour = 9,
                .label_colour = 5,
                .label_dx = -8,  // 8 px left and 10 up: clear of the thick side BC,
                .label_dy = -10});  // and nearer BC than the segment AD beside it
    length_arc(1, 3, "②"_sj,
               {.side = 1,
                .dot_step = 1,
                .height = 0,
                .dot_colour = 9,
                .label_colour = 5,
                .label_dx = -23,  // 3 px left and 2 down more, clear of the thick side CA
                .label_dy = -18});
    next_step();
    length_arc(1, 3, "③"_sj,
               {.side = 1,
                .dot_step = 1,
                .height = 0,
                .dot_colour = 0,
                .label_colour = 0,
                .label_dx = 8,  // 8 px right and 9 down more, along CA, clear of the "②" above it
                .label_dy = 29});
    length_arc(4, 3, "②"_sj,
               {.side = -1,
                .dot_step = 1,
                .height = 0,
                .dot_colour = 0,
                .label_colour = 0,
                .label_dx = -16,  // 16 px left and 10 up, clear of the "③" above it and the thick side BC
                .label_dy = -10});
    next_step();

    // The common angle C.
    angle_sector(3, 1, 2,
                 {.arcs = 0,
                  .radius = 40,
                  .border = 0,
                  .fill = 7,
                  .side = 1,
                  .label_colour = 0,
                  .label = ""_sj});
    next_step();

    const AnswerBoxLook box1{5, 3, 13, 270, 48};
    const AnswerBoxLook box2{5, 3, 13, 243, 48};
    const AnswerBoxLook box3{5, 3, 13, 135, 48};
    const AnswerBoxLook box4{5, 3, 13, 416, 48};
    text_new_line(50, 0, "△ABCと△DACで、"_sj);
    text_new_line(50, 0, "BC:AC="_sj);
    pen_same_line(8);
    put_answer_box(1, box1, "①"_sj);
    text_new_line(50, 0, "CA:CD="_sj);
    pen_same_line(8);
    put_answer_box(2, box2, "②"_sj);
    text_new_line(50, 0, "よって、BC:AC=CA:CD"_sj);
    text_same_line_gap(4, 3, "…ア"_sj);
    text_new_line(50, 0, "∠ACB="_sj);
    pen_same_line(4);
    put_answer_box(3, box3, "③"_sj);
    text_same_line(3, "…イ "_sj);
    text_new_line(50, 0, "ア、イから、"_sj);
    pen_same_line(4);
    put_answer_box(4, box4, "④"_sj);
    text_new_line(50, 0, "がそれぞれ等しいので、"_sj);
    text_same_line(3, "△ABC∽△DAC"_sj);
    GY3(1) = B2;
    next_step();

    reveal_answer_box(1, box1, "18:12=3:2"_sj);
    next_step();
    reveal_answer_box(2, box2, "12:8=3:2"_sj);
    next_step();
    reveal_answer_box(3, box3, "∠DCA"_sj);
    next_step();
    reveal_answer_box(4, box4, "2組の辺の比とその間の角"_sj);
    next_step();

    // The closing lines go on under the proof's last line.
    B2 = GY3(1);
    text_new_line(60, 7, "DA=xcm とすると"_sj);
    next_step();
    text_new_line(50, 0, "16:x=3:2"_sj);
    next_step();
    text_new_line(70, 0, "3x=32  x=ﾀ32/3ﾀ  "_sj);
    text_same_line(5, "DA=ﾀ32/3ﾀcm  "_sj);
}

// Problem 3: trapezoid ABCD (AD∥BC, AD 4, BC 8) with diagonals AC 6 and BD 9
// crossing at O; △OAD∽△OCB in the ratio 1:2 gives AO = 2 and BO = 6.
void MASTERY_TRAPEZOID_DIAGONALS() {
    begin_unit_page(40, 40, 5);
    heading_and_number(mastery_heading(), "3"_sj);
    RT_SET_LINE_WIDTH(5);

    squared_paper(720, 100, 50, 10, 8, 15);
    set_grid_point(2, 1, 1);
    set_grid_point(1, GY5(2) + 3.5f, t0014(2) + 5);
    set_grid_point(3, GY5(2) + 8, t0014(2));
    set_grid_point(4, GY5(3) - 0.5f, t0014(1));
    map_grid_points(1, 4);
    crossing_point(0, 1, 3, 2, 4);
    polygon_from_points(1, 4, {5, 0, 0, 20, "A"_sj});
    segment(2, 4);
    segment(1, 3);
    // 3 px left and 13 down, clear of the touching dots where the arcs of OC and BO end at O.
    label_at(GY5(0) - 17, t0014(0) + 23, 0, "O"_sj);
    parallel_marks(1, 4, {.count = 1, .from_a = 1, .to_b = 1, .size = 25, .colour = 3});
    parallel_marks(2, 3, {.count = 1, .from_a = 1, .to_b = 1, .size = 25, .colour = 3});
    RT_SET_LINE_WIDTH(4);
    length_arc(1, 4, "4"_sj,
               {.side = -1, .dot_step = 5, .height = 30, .dot_colour = 3, .label_colour = 3});
    length_arc(2, 3, "8"_sj,
               {.side = 1, .dot_step = 3, .height = 30, .dot_colour = 3, .label_colour = 3});
    length_arc(1, 3, "6"_sj,
               {.side = -1,
                .dot_step = 3,
                .height = 20,
                .dot_colour = 3,
                .label_colour = 3,
                .label_dx = 52,  // down along its arc towards C, where the "9-y" of OD will need the room
                .label_dy = 66});
    length_arc(2, 4, "9"_sj,
               {.side = -1, .dot_step = 3, .height = 20, .dot_colour = 3, .label_colour = 3});
    next_step();

    // The alternate angles at the parallel sides.
    equal_angle_dot(1, 3, 4, 40, 3);
    equal_angle_dot(3, 1, 2, 40, 3);
    equal_angle_dot(4, 1, 2, 40, 7);
    equal_angle_dot(2, 3, 4, 40, 7);
    text_same_line_gap(40, 0, "AD∥BC で 錯角は等しいので、"_sj);
    text_new_line(60, 0, "∠OAD=∠OCB,∠ODA=∠OBC"_sj);
    next_step();

    text_new_line(50, 0, "2組の角がそれぞれ等しいので "_sj);
    text_same_line(3, "△OAD∽△OCB"_sj);
    text_new_line(50, 0, "相似比は、4:8="_sj);
    next_step();

    text_same_line(3, "1:2"_sj);
    text_same_line(0, " だから "_sj);
    text_same_line(3, "AO:CO=1:2"_sj);
    next_step();

    // The unknown parts of the diagonals, each marked when it is named.
    const LengthArcLook unknown_part{
        .side = 1, .dot_step = 0, .height = 20, .dot_colour = 5, .label_colour = 5};
    LengthArcLook look = unknown_part;
    look.dot_step = 7;
    LengthArcLook x_look = look;
    // "x" stands up towards A beside its arc, above the "9" of BD's arc
    // rather than beside it, so the two don't read "9x".
    x_look.label_dx = -19;
    x_look.label_dy = -28;
    length_arc(1, 0, "x"_sj, x_look);
    text_new_line(50, 0, "AO="_sj);
    text_same_line(3, "xcm"_sj);
    text_same_line(0, " とすると "_sj);
    next_step();

    look.dot_step = 5;
    length_arc(0, 3, "6-x"_sj, look);
    text_same_line(0, " CO="_sj);
    text_same_line(3, "6-x(cm)"_sj);
    text_same_line(0, " だから "_sj);
    next_step();

    text_new_line(50, 0, "x:(6-x)=1:2"_sj);
    text_same_line_gap(40, 0, "6-x=2x"_sj);
    text_new_line(50, 0, "-x-2x=-6"_sj);
    text_same_line_gap(40, 0, "-3x=-6"_sj);
    text_same_line_gap(40, 3, "x=2"_sj);
    next_step();

    look.dot_step = 4;
    length_arc(2, 0, "y"_sj, look);
    text_new_line(50, 0, "BO="_sj);
    text_same_line(3, "ycm"_sj);
    text_same_line(0, " とすると "_sj);
    next_step();

    look.dot_step = 7;
    LengthArcLook nine_minus_y_look = look;
    // "9-y" stands a little left and down of its arc's middle, clear of the
    // side CD, in the room the "6" of AC left.
    nine_minus_y_look.label_dx = -12;
    nine_minus_y_look.label_dy = 7;
    length_arc(0, 4, "9-y"_sj, nine_minus_y_look);
    text_new_line(50, 0, "DO="_sj);
    text_same_line(3, "9-y(cm)"_sj);
    text_same_line(0, " だから "_sj);
    next_step();

    text_new_line(50, 0, "(9-y):y=1:2"_sj);
    text_same_line_gap(40, 0, "2(9-y)=y"_sj);
    text_new_line(50, 0, "18-2y=y"_sj);
    text_same_line_gap(40, 0, "-2y-y=-18"_sj);
    text_new_line(50, 0, "-3y=-18"_sj);
    text_same_line_gap(40, 3, "y=6"_sj);
    text_same_line_gap(80, 5, "答 AO=2cm,BO=6cm"_sj);
}

// Problem 4: AB∥EF∥DC with AB 12 and DC 8; △ABE∽△DCE gives AE:DE = 3:2,
// △DEF∽△DAB gives x:12 = 2:5, so EF = 24/5 cm.
void MASTERY_SEGMENT_EF() {
    begin_unit_page(40, 94, 5);
    heading_and_number(mastery_heading(), "4"_sj);
    RT_SET_LINE_WIDTH(5);

    // Point 3 is D and point 4 is C: A, B, D, C form a quadrilateral with
    // AB∥DC whose diagonals AD and BC cross at E; F on BD below E.
    squared_paper(680, 90, 50, 10, 8, 15);
    set_grid_point(2, 1, 1);
    set_grid_point(1, 2, 7);
    set_grid_point(3, GY5(2) + 7, t0014(2));
    set_grid_point(4, GY5(3) + 2.0f / 3, t0014(1) - 2);
    map_grid_points(1, 4);

    X(1) = "A"_sj;
    X(2) = "B"_sj;
    X(3) = "D"_sj;
    // D 5 px right and 4 down, clear of the touching dots at the end of the arc of CD.
    polygon_with_moved_labels(1, 3, triangle_names(), {{3, 5, 4}});
    // Triangle CBD adds CB and DC; only C gets a label.
    vertex_from_point(1, 4);
    X(1) = "C"_sj;
    X(2) = ""_sj;
    X(3) = ""_sj;
    polygon_in_table(3, triangle_names());

    crossing_point(5, 2, 4, 1, 3);
    GY5(6) = GY5(2) + DIV((GY5(5) - GY5(2)) * (GY5(3) - GY5(2)), GY5(4) - GY5(2));
    t0014(6) = t0014(2);
    // Triangle EFD adds EF.
    vertex_from_point(1, 5);
    vertex_from_point(2, 6);
    vertex_from_point(3, 3);
    X(1) = "E"_sj;
    X(2) = "F"_sj;
    X(3) = ""_sj;
    // E 5 px right and 6 up, clear of the diagonal AD.
    table_polygon_with_moved_labels(3, {5, 0, 0, 15, "1"_sj}, {{1, 5, -6}});

    length_arc(1, 2, "12"_sj,
               {.side = 1, .dot_step = 7, .height = 20, .dot_colour = 3, .label_colour = 3});
    length_arc(4, 3, "8"_sj,
               {.side = -1, .dot_step = 5, .height = 20, .dot_colour = 3, .label_colour = 3});
    length_arc(5, 6, "x"_sj,
               {.side = -1, .dot_step = 10, .height = 20, .dot_colour = 3, .label_colour = 3});
    parallel_marks(1, 2, {.count = 1, .from_a = 1, .to_b = 1, .size = 16, .colour = 7});
    parallel_marks(5, 6, {.count = 1, .from_a = 1, .to_b = 1, .size = 16, .colour = 7});
    parallel_marks(4, 3, {.count = 1, .from_a = 1, .to_b = 1, .size = 16, .colour = 7});
    next_step();

    text_new_line(50, 0, "△ABE∽△DCE だから"_sj);
    text_new_line(60, 0, "AE:DE=12:8="_sj);
    next_step();

    text_same_line(3, "3:2"_sj);
    // Both 5 px right and 6 up, clear of the diagonal AD they stand on.
    const LengthArcLook ratio_on_ad{.side = -1,
                                    .dot_step = 10,
                                    .height = 0,
                                    .dot_colour = 0,
                                    .label_colour = 5,
                                    .label_dx = 5,
                                    .label_dy = -6};
    length_arc(1, 5, "③"_sj, ratio_on_ad);
    length_arc(5, 3, "②"_sj, ratio_on_ad);
    next_step();

    text_new_line(50, 0, "△DEF∽△DAB だから"_sj);
    text_new_line(60, 0, "x:12="_sj);
    next_step();

    text_same_line(0, "2:(2+3)="_sj);
    text_same_line(3, "2:5"_sj);
    next_step();

    text_new_line(60, 0, "5x=24"_sj);
    text_new_line(60, 3, " x=ﾀ24/5ﾀ"_sj);
    text_new_line(80, 5, "答 EF=ﾀ24/5ﾀcm"_sj);
}

}  // namespace lesson::using_similarity

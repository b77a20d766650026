// "3　学びをたしかめよう" ①-③: the ratio of similarity of two triangles,
// similar triangles by two angles, and a fill-in proof of △ABC∽△EDC.
#include "page_conventions.h"
#include "pages.h"

namespace lesson::using_similarity {

// ① Two similar triangles with three given lengths: the ratio of similarity
// from AC and DF, then EF from a proportion.
void CHECK_SIMILARITY_RATIO() {
    begin_unit_page(40, 40 + 54, 5);
    heading_and_number(check_learning_heading(), "1"_sj);
    squared_paper(600, 90, 35, 16, 14, 15);
    set_grid_point(2, 0, 8);
    set_grid_point(12, 0, 1);
    map_grid_points({2, 12});
    polar_point(3, 2, 5, 10);
    polar_point(1, 3, 2, 120);
    polar_point(13, 12, 15, 10);
    polar_point(11, 13, 6, 120);

    polygon_from_points(1, 3, {5, 3, 3, 10, "A"_sj});
    length_arc(2, 3, "5cm"_sj,
               {.side = 1, .dot_step = 10, .height = 20, .dot_colour = 0, .label_colour = 0});
    length_arc(3, 1, "2cm"_sj,
               {.side = 1, .dot_step = 15, .height = 20, .dot_colour = 0, .label_colour = 0});
    polygon_from_points(11, 3, {5, 3, 3, 10, "D"_sj});
    length_arc(13, 11, "6cm"_sj,
               {.side = 1, .dot_step = 5, .height = 20, .dot_colour = 0, .label_colour = 0});

    next_step();
    text_new_line_at(II_LEFT, 60, 0, "(1)相似比は、AC:DF だから、"_sj);
    next_step();
    text_new_line(50, 0, "2:6="_sj);
    next_step();
    text_same_line(5, "1:3"_sj);
    next_step();
    text_new_line_at(II_LEFT, 60, 0, "(2)EF=xcmとすると、"_sj);
    next_step();
    text_new_line(50, 0, "5:x=1:3"_sj);
    next_step();
    text_new_line(50, 0, "x=5*3="_sj);
    next_step();
    text_same_line(5, "15"_sj);
    next_step();
    text_new_line(50, 5, "EF=15cm"_sj);
}

namespace {

// ∠ADE's arc and its 60°. The opening at D is narrow: at the lesson's size
// the value finds no place in it that keeps clear of DA, DE and the arc and
// stands much nearer D than A, so it read as the angle at A, whose sector
// fills the other end of DA. Two thirds the size, it stands against D's arc,
// its middle 71 px from D and 94 from A, 4 px clear of the arc and of DE.
void angle_mark_at_d() {
    angle_sector(4, 5, 1,
                 {.arcs = 1,
                  .radius = 50,
                  .border = 7,
                  .fill = 3,
                  .side = 1,
                  .label_colour = 3,
                  .label = ""_sj});
    small_label_at(GY5(4) + 47, t0014(4) - 11, 3, "60%"_sj);
}

}  // namespace

// ② D on AB and E on AC with ∠ADE = ∠ACB: △ADE is highlighted, the common
// angle A marked, and the similarity stated with its condition.
void CHECK_SIMILAR_AED() {
    begin_unit_page(40, 40 + 54, 5);
    heading_and_number(check_learning_heading(), "2"_sj);
    squared_paper(480, 150, 70, 9, 6, 15);
    set_grid_point(2, 1, 1);
    map_grid_points({2});
    polar_point(1, 2, 6, 35);
    polar_point(3, 1, 4, -58);
    // D one third of AB from A, E three quarters of AC from A.
    GY5(4) = (GY5(2) + 2 * GY5(1)) / 3;
    t0014(4) = (t0014(2) + 2 * t0014(1)) / 3;
    GY5(5) = (GY5(1) + 3 * GY5(3)) / 4;
    t0014(5) = (t0014(1) + 3 * t0014(3)) / 4;

    polygon_from_points(1, 3, {5, 0, 0, 10, "A"_sj});
    label_at(GY5(4) - 40, t0014(4) - 32, 0, "D"_sj);  // 2 px up, clear of the side AB
    label_at(GY5(5) + 15, t0014(5) - 26, 0, "E"_sj);  // 5 px right, 6 up, clear of the side AC
    segment(4, 5);
    angle_sector(3, 1, 2,
                 {.arcs = 1,
                  .radius = 50,
                  .border = 7,
                  .fill = 3,
                  .side = 1,
                  .label_colour = 3,
                  .label_dx = -4,  // 4 px left, 7 down, clear of the sides AC and DE and near C
                  .label_dy = 7,
                  .label = "60%"_sj});
    angle_mark_at_d();

    next_step();
    closed_path({1, 4, 5}, 0, 13);
    RT_SET_LINE_WIDTH(8);
    open_path({1, 2, 3, 1}, 7);
    RT_SET_LINE_WIDTH(5);
    // The fill covered the mark at D: it is drawn again on top.
    angle_mark_at_d();
    next_step();
    angle_sector(1, 2, 3,
                 {.arcs = 0,
                  .radius = 50,
                  .border = 7,
                  .fill = 3,
                  .side = 1,
                  .label_colour = 3,
                  .label = ""_sj});
    next_step();
    text_new_line_at(II_LEFT, 60, 5, "△ABC∽△AED"_sj);
    next_step();
    text_new_line_at(II_LEFT, 60, 3, "2組の角がそれぞれ等しい"_sj);
}

namespace {

// The answer boxes of the proof: a letter in colour 3 until the answer in
// colour 5 is written over it, both on the same 48 px box.
AnswerBoxLook proof_box(float width, float text_colour) {
    return {text_colour, 3, 13, width, 48};
}

// Box k of the proof, `gap` px after the pen, showing its letter.
void question_box(int k, float gap, float width, const Text& letter) {
    pen_same_line(gap);
    put_answer_box(k, proof_box(width, 3), letter);
}

void answer_box(int k, float width, const Text& answer) {
    reveal_answer_box(k, proof_box(width, 5), answer);
}

}  // namespace

// ③ AE and BD cross at C: the whole proof that △ABC∽△EDC with seven empty
// boxes, then one answer (or the vertical angle) per key.
void CHECK_PROOF_EDC() {
    begin_unit_page(30, 30, 5);
    heading_and_number(check_learning_heading(), "3"_sj);
    squared_paper(560, 50, 70, 8, 7, 15);
    set_grid_point(2, 1, 1);
    set_grid_point(1, GY5(2) + 1, t0014(2) + 5);
    set_grid_point(3, GY5(2) + 4, t0014(2) + 2);
    set_grid_point(4, GY5(3) + 2, t0014(3) + 1);
    set_grid_point(5, GY5(3) + 1.5f, t0014(3) - 1.5f);
    map_grid_points(1, 5);

    label_at(GY5(1) - 14, t0014(1) - 50, 0, "A"_sj);
    label_at(GY5(2) - 14, t0014(2) + 8, 0, "B"_sj);
    label_at(GY5(3) - 11, t0014(3) - 65, 0, "C"_sj);  // 3 px right and 5 up, clear of the touching dots at the end of the arc of CD
    label_at(GY5(4) + 4, t0014(4) - 50, 0, "D"_sj);
    label_at(GY5(5) + 4, t0014(5) + 10, 0, "E"_sj);
    segment(1, 5);
    segment(2, 4);
    segment(1, 2);
    segment(5, 4);
    length_arc(1, 3, "2cm"_sj,
               {.side = -1, .dot_step = 5, .height = 20, .dot_colour = 3, .label_colour = 3});
    length_arc(2, 3, "3cm"_sj,
               {.side = 1, .dot_step = 5, .height = 20, .dot_colour = 3, .label_colour = 3});
    length_arc(3, 4, "1.5cm"_sj,
               {.side = -1,
                .dot_step = 8,
                .height = 20,
                .dot_colour = 3,
                .label_colour = 3,
                .label_dx = 1,  // 1 px right, clear of the "2cm" of CA
                .label_dy = -20});
    length_arc(3, 5, "1cm"_sj,
               {.side = 1, .dot_step = 10, .height = 20, .dot_colour = 3, .label_colour = 3});
    angle_sector(3, 1, 2,
                 {.arcs = 0,
                  .radius = 50,
                  .border = 0,
                  .fill = 7,
                  .side = 1,
                  .label_colour = 3,
                  .label = ""_sj});

    // The proof, every line 55 px below the one before.
    text_new_line(70, 0, ""_sj);
    text_same_line(0, "△ABCと△EDCで、"_sj);
    text_new_line(55, 0, "AC:EC="_sj);
    question_box(1, 10, 40, "ア"_sj);
    text_same_line_gap(4, 0, ":"_sj);
    question_box(2, 10, 40, "イ"_sj);
    text_new_line(55, 0, "BC:DC=3:1.5="_sj);
    question_box(3, 10, 40, "ウ"_sj);
    text_same_line_gap(4, 0, ":"_sj);
    question_box(4, 10, 40, "エ"_sj);
    text_new_line(55, 0, "よって、AC:EC=BC:DC"_sj);
    text_same_line_gap(4, 3, "…①"_sj);
    pen_new_line(55);
    put_answer_box(5, proof_box(120, 3), "オ"_sj);
    text_same_line_gap(4, 0, "は等しいから、"_sj);
    text_new_line(55, 0, "∠ACB="_sj);
    question_box(6, 10, 120, "カ"_sj);
    text_same_line_gap(4, 3, "…②"_sj);
    text_new_line(55, 0, "①②から、"_sj);
    text_new_line(55, 0, ""_sj);
    question_box(7, 10, 432, "キ"_sj);
    text_new_line(55, 0, "がそれぞれ等しいので、"_sj);
    text_new_line(55, 0, "△ABC∽△EDC"_sj);

    next_step();
    answer_box(1, 40, "2"_sj);
    next_step();
    answer_box(2, 40, "1"_sj);
    next_step();
    answer_box(3, 40, "2"_sj);
    next_step();
    answer_box(4, 40, "1"_sj);
    next_step();
    angle_sector(3, 5, 4,
                 {.arcs = 0,
                  .radius = 50,
                  .border = 0,
                  .fill = 7,
                  .side = 1,
                  .label_colour = 3,
                  .label = ""_sj});
    next_step();
    answer_box(5, 120, "対頂角"_sj);
    next_step();
    answer_box(6, 120, "∠ECD"_sj);
    next_step();
    answer_box(7, 432, "2組の辺の比とその間の角"_sj);
}

}  // namespace lesson::using_similarity

// ⑦問8 of "1　線分の比と平行線": the worked answer of the textbook's
// exercise 8. F, D and E cut the sides of ABC; the three ratios show that
// only FD cuts two sides in the same ratio, so FD∥AC.
#include "converse_figure.h"
#include "pages.h"

namespace lesson::midpoint_connector {

using namespace converse_figure;

namespace {

// The ratio numbers dotted along a part, on the inner side of the triangle,
// moved (dx, dy) px into it, clear of the side.
void ratio_number(float p, float r, const Text& number, float dot_step, float dx, float dy) {
    length_arc(p, r, number,
               {.side = -1, .dot_step = dot_step, .height = 0, .dot_colour = 3, .label_colour = 5,
                .label_dx = dx, .label_dy = dy});
}

// A line of the working: its equation in colour 0, its result in colour 3.
void working_line(float x, const Text& equation, const Text& result) {
    text_new_line_at(x, 60, 0, equation);
    text_same_line(3, result);
}

}  // namespace

void CONVERSE_Q8() {
    erase_page();
    squared_paper(640, 100, 45, 11, 8, 15);
    // BC 10, CA 9, AB 7.5: AF 4.5, FB 3, BD 4, DC 6, CE 4, EA 5.
    C = 10;
    ZX1 = 9;
    ZY2 = 7.5f;
    side_directions();
    set_point(2, 1, 1);
    set_point(3, 1 + C, 1);
    set_along_ba(1, 2, ZY2);
    set_along_ba(4, 2, 3);
    set_point(5, 1 + 4, 1);
    set_along_ca(6, 3, 4);
    map_grid_points(1, 6);

    triangle(1, 2, 3, 10, "A");
    X(1) = "F";
    X(2) = "D";
    X(3) = "E";
    // D 3 px down, clear of the touching dots where the arcs of BD and DC
    // meet below it; E 8 px right and 8 up, clear of the side AC and of the
    // touching dots where the arcs of CE and EA meet beside it.
    triangle(4, 5, 6, 10, "1", {.second = {0, 3}, .third = {8, -8}});
    RT_SET_LINE_WIDTH(5);
    length_arc(1, 4, "4.5",
               {.side = 1, .dot_step = 5, .height = 20, .dot_colour = 3, .label_colour = 3});
    length_arc(4, 2, "3",
               {.side = 1, .dot_step = 7, .height = 20, .dot_colour = 3, .label_colour = 3});
    length_arc(2, 5, "4",
               {.side = 1, .dot_step = 7, .height = 20, .dot_colour = 3, .label_colour = 3});
    length_arc(5, 3, "6",
               {.side = 1, .dot_step = 5, .height = 20, .dot_colour = 3, .label_colour = 3});
    // CE's and EA's lengths 12 px up and right, further out from their arcs:
    // with the arc's dots running close past its lower left a length reads
    // as a decimal (".4").
    length_arc(3, 6, "4",
               {.side = 1, .dot_step = 7, .height = 20, .dot_colour = 3, .label_colour = 3,
                .label_dx = 12, .label_dy = -12});
    length_arc(6, 1, "5",
               {.side = 1, .dot_step = 6, .height = 20, .dot_colour = 3, .label_colour = 3,
                .label_dx = 12, .label_dy = -12});
    B1 = 72;
    B2 = 30;
    text_at(B1 - 30, B2, 3, "教科書P140 問8 解答"_sj);
    next_step();

    // The lines that begin with a circled number stand 36 px left of the
    // column, their second lines at the column.
    working_line(B1 - 36, "①AF:FB=4.5:3="_sj, "3:2");
    working_line(B1, "AE:EC="_sj, "5:4");
    // Those on AB 7 px right and 3 px down, those on AC 6 px left and 5 px
    // down: clear of the sides. FB's 14 px along FB towards F besides, so
    // that it stands above BD's number rather than beside it on one line.
    ratio_number(1, 4, "③"_sj, 5, 7, 3);
    ratio_number(4, 2, "②"_sj, 7, 14, -9);
    ratio_number(3, 6, "④"_sj, 7, -6, 5);
    ratio_number(6, 1, "⑤"_sj, 6, -6, 5);
    next_step();

    working_line(B1 - 36, "②BD:DC=4:6="_sj, "2:3");
    working_line(B1, "BF:FA="_sj, "2:3");
    // Those on BC 8 px up, clear of BC; BD's 15 px right as well, clear of
    // FB's ②, and DC's 4 px left, a character's room from CE's ④ beside it.
    ratio_number(2, 5, "②"_sj, 7, 15, -8);
    ratio_number(5, 3, "③"_sj, 5, -4, -8);
    next_step();

    working_line(B1 - 36, "③CE:EA="_sj, "4:5");
    working_line(B1, "CD:DB="_sj, "3:2");
    next_step();

    text_new_line(60, 3, "だから、FD∥AC"_sj);
    text_new_line(60, 5, "答 FD"_sj);
}

}  // namespace lesson::midpoint_connector

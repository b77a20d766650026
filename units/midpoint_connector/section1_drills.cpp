// ①導入, ⑤練習1 and ⑥練習2 of "1　線分の比と平行線": random triangles in
// which the learner judges whether a segment is parallel to a side from the
// ratios in which its ends cut the two other sides. Each example is drawn
// afresh below the question until the learner types 1 at the step prompt.
#include "converse_figure.h"
#include "pages.h"
#include "units/page_shapes/ratio_drill.h"

namespace lesson::midpoint_connector {

using namespace converse_figure;

namespace {

// ------------------------------------------------------------ ①導入

// The word that answers "PQ∥BCといえますか。": the cases 1 and 3 keep the
// ratios equal, 2 and 4 move P and Q by one.
Text answer_word(float variant) {
    return variant == 1 || variant == 3 ? "いえる"_sj : "いえない"_sj;
}

// AP and AQ one longer (variant 2) or one shorter (variant 4), so that the
// two ratios differ; PB and QC follow from the unchanged sides.
void move_p_and_q(float variant) {
    if (variant == 2) {
        T(4) = T(4) + 1;
        T(6) = T(5) - T(4);
        T(7) = T(7) + 1;
        T(9) = T(8) - T(7);
    } else if (variant == 4) {
        T(7) = T(7) - 1;
        T(9) = T(8) - T(7);
        T(4) = T(4) - 1;
        T(6) = T(5) - T(4);
    }
}

void intro_example() {
    erase_box(0, 90, 1760, 1800);
    // AP:PB is 1:1, 2:1 or 1:2 in the exact case.
    ratio_drill_triangle();
    side_directions();
    T(12) = random_whole(4, 1);
    move_p_and_q(T(12));
    NUMBERS_TO_TEXT();
    ZX(12) = answer_word(T(12));

    squared_paper(B1 + 240, 90, 28, 18, 16, 15);
    set_base_triangle();
    set_along_ba(4, 2, T(6));
    set_along_ca(5, 3, T(9));
    map_grid_points(1, 5);

    triangle(1, 2, 3, 10, "A");
    // P and Q 30 px outside APQ, AP's and AQ's lengths beside their sides,
    // AB's and AC's outside their arcs: each moved as little as it must to
    // stand clear of the sides, of the dots that AB's and AC's arcs keep
    // (their ends, and every run of dots that touch) and of the texts, by
    // what it names, in every triangle the page draws.
    const float arc_height = 60;
    struct Length {
        float a, b, height, colour;
        Text label;
    };
    const Length lengths[4] = {{1, 4, 0, 3, ZX(4)}, {1, 2, arc_height, 7, ZX(5)}, {5, 1, 0, 3, ZX(7)},
                               {3, 1, arc_height, 7, ZX(8)}};
    std::vector<Spot> dots[4];
    labels::Ground::DottedArc arcs[4];
    labels::Ground ground = figure_ground({{1, 2}, {2, 3}, {3, 1}, {4, 5}});
    for (int k = 0; k < 4; ++k) {
        dots[k] = length_arc_dot_spots(lengths[k].a, lengths[k].b, 1, lengths[k].height, 2);
        arcs[k] = labels::Ground::dotted_arc(dots[k], RT_GET_LINE_WIDTH());  // the pen they are drawn with
        ground.add_dotted_arc(arcs[k], false);
    }
    const labels::Placed p =
        labels::place(ground, {vertex_name_ink(4, 5, 1, 30, "P"), by_point(4, {1, 2, 3, 5})});
    const labels::Placed q =
        labels::place(ground, {vertex_name_ink(5, 1, 4, 30, "Q"), by_point(5, {1, 2, 3, 4})});
    named_triangle(1, 4, 5, 30, "P", "Q",
                   {.second = {static_cast<float>(p.dx), static_cast<float>(p.dy)},
                    .third = {static_cast<float>(q.dx), static_cast<float>(q.dy)}});
    for (int k = 0; k < 4; ++k) {
        const Length& l = lengths[k];
        const labels::Placed move = labels::place(
            ground, {length_label_ink(l.a, l.b, 1, l.height, l.label),
                     by_part(l.a, l.b, 1, l.height > 0 ? dots[k] : std::vector<Spot>{}, {{1, 2}, {2, 3}, {3, 1}, {4, 5}})});
        length_arc(l.a, l.b, l.label,
                   {.side = 1, .dot_step = 2, .height = l.height, .dot_colour = l.colour, .label_colour = l.colour,
                    .label_dx = static_cast<float>(move.dx), .label_dy = static_cast<float>(move.dy)});
        // A later label stands clear of every dot this arc drew.
        ground.add_dotted_arc(arcs[k]);
    }
    next_step();

    text_at(40, 130, 5, "答 "_sj + ZX(12));
}

// ------------------------------------------------------------ ⑤練習1

void drill_1_example() {
    erase_box(0, 90, 1760, 1800);
    T(1) = random_whole(5, 1);
    T(2) = 6 - T(1);
    T(3) = 6;
    C = 20;
    ZX1 = 24;
    ZY2 = 30;
    side_directions();
    T(4) = T(1) * ZY2 / T(3);
    T(5) = ZY2;
    T(6) = T(2) * ZY2 / T(3);
    T(7) = T(1) * ZX1 / T(3);
    T(8) = ZX1;
    T(9) = T(2) * ZX1 / T(3);
    T(12) = random_whole(4, 1);
    move_p_and_q(T(12));
    // AP:PB and AQ:QC in lowest terms.
    X_NUM = T(4);
    R1B = T(6);
    REDUCE_FRACTION();
    T(26) = R1B;
    T(24) = X_NUM;
    X_NUM = T(7);
    R1B = T(9);
    REDUCE_FRACTION();
    T(29) = R1B;
    T(27) = X_NUM;
    NUMBERS_TO_TEXT();
    ZX(12) = answer_word(T(12));
    ZX(21) = "AP:PB="_sj + ZX(24) + ":" + ZX(26);
    ZX(22) = "AQ:QC="_sj + ZX(27) + ":" + ZX(29);

    squared_paper(B1 + 240, 90, 15, 30, 30, 15);
    set_base_triangle();
    set_along_ba(4, 2, T(6));
    set_along_ca(5, 3, T(9));
    map_grid_points(1, 5);

    triangle(1, 2, 3, 30, "A");
    triangle(1, 4, 5, 30, Text());
    // The arcs are drawn 4 px wide: their dots are measured at that width.
    RT_SET_LINE_WIDTH(4);
    // The parts of AB arched on its left, those of AC on its right: all
    // outside, all meeting at P and at Q. The names P and Q (30 px left of P
    // and 45 up, 20 px right of Q and 44 up) and the four lengths (outside
    // their arcs) move as little as they must to stand clear of the sides,
    // of the dots the arcs keep (their ends, and every run of dots that
    // touch) and of the texts, by what they name, in every triangle the page
    // draws.
    const float arc_height = 40;
    struct Part {
        float a, b, side;
    };
    const Part parts[4] = {{1, 4, 1}, {4, 2, 1}, {1, 5, -1}, {5, 3, -1}};
    labels::Ground ground = figure_ground({{1, 2}, {2, 3}, {3, 1}, {4, 5}});
    std::vector<Spot> dots[4];
    labels::Ground::DottedArc arcs[4];
    for (int k = 0; k < 4; ++k) {
        dots[k] = length_arc_dot_spots(parts[k].a, parts[k].b, parts[k].side, arc_height, 3);
        arcs[k] = labels::Ground::dotted_arc(dots[k], RT_GET_LINE_WIDTH());  // the pen they are drawn with
        ground.add_dotted_arc(arcs[k], false);
    }
    const labels::Placed p = labels::place(ground, {point_name_ink(4, -30, -45, "P"), by_point(4, {1, 2, 3, 5})});
    const labels::Placed q = labels::place(ground, {point_name_ink(5, 20, -44, "Q"), by_point(5, {1, 2, 3, 4})});
    point_name(4, static_cast<float>(-30 + p.dx), static_cast<float>(-45 + p.dy), 0, "P");
    point_name(5, static_cast<float>(20 + q.dx), static_cast<float>(-44 + q.dy), 0, "Q");
    const Text lengths[4] = {ZX(4) + "cm", ZX(6) + "cm", ZX(7) + "cm", ZX(9) + "cm"};
    const float colours[4] = {3, 7, 3, 7};
    for (int k = 0; k < 4; ++k) {
        const Part& part = parts[k];
        const labels::Placed move =
            labels::place(ground, {length_label_ink(part.a, part.b, part.side, arc_height, lengths[k]),
                                   by_part(part.a, part.b, part.side, dots[k], {{1, 2}, {2, 3}, {3, 1}, {4, 5}})});
        length_arc(part.a, part.b, lengths[k],
                   {.side = part.side, .dot_step = 3, .height = arc_height, .dot_colour = colours[k],
                    .label_colour = colours[k], .label_dx = static_cast<float>(move.dx),
                    .label_dy = static_cast<float>(move.dy)});
        // A later label stands clear of every dot this arc drew.
        ground.add_dotted_arc(arcs[k]);
    }
    RT_SET_LINE_WIDTH(2);
    next_step();

    text_at(80, 120, 5, "答 "_sj + ZX(12));
    text_at(80, 180, 0, ZX(21));
    text_at(80, 240, 0, ZX(22));
}

// ------------------------------------------------------------ ⑥練習2

// What each of the three cases shows: which inner segment is parallel to a
// side, the three ratios in lowest terms, the ratio numbers on the six parts
// and the reason.
struct Drill2Case {
    const char* answer;
    const char* ratios[3];
    const char* ratio_numbers[6];
    const char* reason;
};

const Drill2Case drill_2_cases[] = {
    {"EF", {"2:3", "5:7", "3:2"}, {"2", "3", "5", "7", "3", "2"}, "AF:FB=AE:EC=2:3"},
    {"FD", {"3:2", "2:3", "5:7"}, {"3", "2", "2", "3", "5", "7"}, "BF:FA=BD:DC=2:3"},
    {"DE", {"5:7", "3:2", "2:3"}, {"5", "7", "3", "2", "2", "3"}, "CE:EA=CD:DB=2:3"},
};

void drill_2_example() {
    erase_box(0, 90, 1760, 1800);
    F(10) = random_whole(3, 1);
    F(1) = random_whole(5, 5);
    F(2) = F(1) * 3 / 2;
    F(3) = F(1) + 1;
    F(4) = F(3) * 7 / 5;
    F(6) = F(1) - 1;
    F(5) = F(6) * 3 / 2;
    // The pairs 2:3, 5:7 and 3:2 turned round the triangle, so that the
    // parallel segment is EF, FD or DE: T(1..6) are AF, FB, BD, DC, CE, EA.
    for (int k = 1; k <= 6; ++k) {
        int s = k + 2 * (to_int(F(10)) - 1);
        if (s > 6) s -= 6;
        T(s) = F(k);
    }
    NUMBERS_TO_TEXT();
    const Drill2Case& shown = drill_2_cases[to_int(F(10)) - 1];
    TITLE(10) = to_cp932(shown.answer);
    for (int k = 0; k < 3; ++k) TITLE(7 + k) = to_cp932(shown.ratios[k]);
    for (int k = 0; k < 6; ++k) TITLE(21 + k) = to_cp932(shown.ratio_numbers[k]);
    TITLE(12) = to_cp932(shown.reason);

    // The side parallel to the answer is drawn 5 cells long, the others in
    // proportion.
    C = T(3) + T(4);
    ZX1 = T(5) + T(6);
    ZY2 = T(1) + T(2);
    const float parallel_side = F(10) == 1 ? C : F(10) == 2 ? ZX1 : ZY2;
    const float scale = DIV(5, parallel_side);
    C = C * scale;
    ZX1 = ZX1 * scale;
    ZY2 = ZY2 * scale;
    side_directions();

    squared_paper(B1 + 480, 100, 80, 8, 7, 15);
    set_base_triangle();
    // D on BC, E on CA and F on AB, dividing them in the drawn ratios.
    set_point(4, DIV(T(4) * GY5(2) + T(3) * GY5(3), T(3) + T(4)),
              DIV(T(4) * t0014(2) + T(3) * t0014(3), T(3) + T(4)));
    set_point(5, DIV(T(5) * GY5(1) + T(6) * GY5(3), T(5) + T(6)),
              DIV(T(5) * t0014(1) + T(6) * t0014(3), T(5) + T(6)));
    set_point(6, DIV(T(1) * GY5(2) + T(2) * GY5(1), T(1) + T(2)),
              DIV(T(1) * t0014(2) + T(2) * t0014(1), T(1) + T(2)));
    map_grid_points(1, 6);

    // The names first, so that the arcs drawn next break for them where they
    // end at a vertex.
    triangle(1, 2, 3, 10, "A");
    // E 1 px right and 2 up, clear of the side CA and of the touching dots
    // where the arcs of CE and EA meet below it.
    triangle(4, 5, 6, 10, "D", {.second = {1, -2}});

    // The six parts, A F B D C E round the triangle. Each part's ratio number
    // stands beside it outside the triangle, under its arc; its length
    // outside the arc. Each moves as little as it must to stand clear of the
    // sides, of the arcs' dots and of the texts, by its own part, in every
    // triangle the page draws. The arcs are 60 px high: under a lower arc a
    // number beside a side that slants by 40 to 50 degrees would stand
    // against the arc's dots.
    const int ends[7] = {1, 6, 2, 4, 3, 5, 1};
    const float arc_height = 60;
    const std::initializer_list<std::pair<float, float>> sides = {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}};
    RT_SET_LINE_WIDTH(5);
    std::vector<Spot> dots[7];
    labels::Ground::DottedArc arcs[7];
    for (int k = 1; k <= 6; ++k) {
        dots[k] = length_arc_dot_spots(ends[k - 1], ends[k], 1, arc_height, 8);
        arcs[k] = labels::Ground::dotted_arc(dots[k], 5);
    }
    // The numbers come when every arc stands: they keep clear of all its dots.
    labels::Ground ground = figure_ground(sides);
    for (int k = 1; k <= 6; ++k) ground.add_dotted_arc(arcs[k]);
    labels::Placed numbers[7], lengths[7];
    for (int k = 1; k <= 6; ++k) {
        const float a = static_cast<float>(ends[k - 1]), b = static_cast<float>(ends[k]);
        numbers[k] = labels::place(ground, {length_label_ink(a, b, 1, 0, TITLE(20 + k)), by_part(a, b, 1, {}, sides)});
    }
    // Each length comes with its arc: it keeps clear of the dots of the arcs
    // drawn before it and of the dots that its own arc and the later ones
    // keep where a text stands, and of the numbers to come.
    labels::Ground length_ground = figure_ground(sides);
    for (int k = 1; k <= 6; ++k) {
        length_ground.add_dotted_arc(arcs[k], false);
        length_ground.add_text(numbers[k].ink);
    }
    for (int k = 1; k <= 6; ++k) {
        const float a = static_cast<float>(ends[k - 1]), b = static_cast<float>(ends[k]);
        lengths[k] = labels::place(length_ground, {length_label_ink(a, b, 1, arc_height, ZX(k) + "cm"),
                                                   by_part(a, b, 1, dots[k], sides)});
        length_ground.add_dotted_arc(arcs[k]);
    }
    for (int k = 1; k <= 6; ++k)
        length_arc(ends[k - 1], ends[k], ZX(k) + "cm",
                   {.side = 1, .dot_step = 8, .height = arc_height, .dot_colour = 3, .label_colour = 3,
                    .label_dx = static_cast<float>(lengths[k].dx), .label_dy = static_cast<float>(lengths[k].dy)});
    next_step();

    text_at(40, 150, 0, "AF:FB="_sj + ZX(1) + ":" + ZX(2) + "=" + TITLE(7));
    text_at(40, 200, 0, "BD:DC="_sj + ZX(3) + ":" + ZX(4) + "=" + TITLE(8));
    text_at(40, 250, 0, "CE:EA="_sj + ZX(5) + ":" + ZX(6) + "=" + TITLE(9));
    next_step();

    // The ratio numbers dotted along the sides.
    for (int k = 1; k <= 6; ++k)
        length_arc(ends[k - 1], ends[k], TITLE(20 + k),
                   {.side = 1, .dot_step = 8, .height = 0, .dot_colour = 0, .label_colour = 7,
                    .label_dx = static_cast<float>(numbers[k].dx),
                    .label_dy = static_cast<float>(numbers[k].dy)});
    next_step();

    text_at(40, 330, 3, TITLE(12));
    text_at(40, 400, 5, "答 "_sj + TITLE(10));
}

}  // namespace

void CONVERSE_INTRO() {
    begin_page(40, 30, 5);
    text_at(40, 30, 0, "問　PQ∥BCといえますか。"_sj);
    worked_example_loop(intro_example);
    B1 = 800;
    B2 = 100;
    text_at(800, 100, 0, "比が等しいとき平行"_sj);
    text_at(800, 160, 3, "なぜ？"_sj);
    next_step();
    text_at(840, 220, 5, "証明しよう！"_sj);
}

void CONVERSE_DRILL_1() {
    begin_page(80, 30, 0);
    text_at(80, 30, 0, "問　PQ∥BCといえますか。"_sj);
    worked_example_loop(drill_1_example);
}

void CONVERSE_DRILL_2() {
    begin_page(40, 30, 0);
    text_at(40, 30, 3, "図の線分DE,EF,FDのうちで、△ABCの辺に平行なものはどれですか。"_sj);
    worked_example_loop(drill_2_example);
    next_step();
    text_at(44, 600, 7, "教科書P140 問8　をしなさい。"_sj);
}

}  // namespace lesson::midpoint_connector

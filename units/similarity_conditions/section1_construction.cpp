// The pages of the three conditions: △DEF is built from two parts of △ABC
// doubled (three sides, two sides and the angle between, or two angles),
// △A'BC' is △ABC enlarged twice from B, and since △A'BC' ≡ △DEF the learner
// sees △ABC ∽ △DEF.
#include <vector>

#include "pages.h"
#include "unit_state.h"
#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/placed_labels.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::similarity_conditions {

namespace {

// Point numbers of the figure in the point table.
constexpr int pA = 1, pB = 2, pC = 3, pD = 4, pE = 5, pF = 6;
constexpr int pA2 = 7;  // A', the image of A
constexpr int pB2 = 8;  // the image of B, which is B itself
constexpr int pC2 = 9;  // C', the image of C
constexpr int pR = 10;  // end of the ray from B through A
constexpr int pS = 11;  // end of the ray from C through A
constexpr int pG = 12;  // twice CA from C on that ray
constexpr int pT = 13;  // end of the ray from E through D
constexpr int pU = 14;  // end of the ray from F through D

// The frame of the figure: 21 x 12 cells of 28 px from (648, 130), without
// lines, so the origin (648, 466) is set and nothing is drawn.
void set_figure_frame() { squared_paper(648, 130, 28, 21, 12, 15); }

// △ABC, △DEF (EF = 2a, DE = 2c, DF = 2b) and the enlargement A'BC' from B,
// in grid units.
void set_triangle_points() {
    set_grid_point(pB, 1, 2);
    set_grid_point(pA, GY5(pB) + 3, t0014(pB) + 4);
    set_grid_point(pC, GY5(pA) + 1, t0014(pB));
    set_grid_point(pA2, GY5(pB) + 2 * (GY5(pA) - GY5(pB)), t0014(pB) + 2 * (t0014(pA) - t0014(pB)));
    set_grid_point(pB2, GY5(pB), t0014(pB));
    set_grid_point(pC2, GY5(pB) + 2 * (GY5(pC) - GY5(pB)), t0014(pB) + 2 * (t0014(pC) - t0014(pB)));
    set_grid_point(pE, 12, 2);
    set_grid_point(pD, GY5(pE) + 6, t0014(pB) + 8);
    set_grid_point(pF, GY5(pD) + 2, t0014(pE));
}

// The ends of the rays that carry the angles at E and F.
void set_ray_ends_at_d() {
    set_grid_point(pT, GY5(pD) + 3, t0014(pD) + 4);
    set_grid_point(pU, GY5(pD) - 1, t0014(pD) + 4);
}

// A label's move in px from where the triangle puts it: right, down.
struct LabelShift {
    float dx = 0, dy = 0;
};

// One triangle of the figure in colour 3 with its labels 30 px out; the
// width is 4 afterwards for the dots of the length arcs and the rays.
void draw_triangle(int first, const Text& labels) {
    polygon_from_points(first, 3, {5, 3, 3, 30, labels});
    RT_SET_LINE_WIDTH(4);
}

// The same triangle with its labels moved by `shifts` (one a vertex, in the
// order of the points).
void draw_triangle(int first, const Text& labels, const LabelShift (&shifts)[3]) {
    polygon_with_moved_labels(first, 3, {5, 3, 3, 30, labels},
                              {{1, shifts[0].dx, shifts[0].dy}, {2, shifts[1].dx, shifts[1].dy},
                               {3, shifts[2].dx, shifts[2].dy}});
    RT_SET_LINE_WIDTH(4);
}

// A 6 px up, clear of the lines through it (the rays from B and C, the side
// A'B); C 3 px up, clear of the "2a" of BC' below it.
void draw_abc() { draw_triangle(pA, "A"_sj, {{0, -6}, {0, 0}, {0, -3}}); }

// △DEF names only D: E and F were printed when EF was laid down. D moves
// (d_dx, 0) where a page draws a ray from F through it.
void draw_def(float d_dx = 0) {
    X(1) = "D"_sj;
    X(2) = ""_sj;
    X(3) = ""_sj;
    if (d_dx == 0) {
        draw_triangle(pD, "1"_sj);
    } else {
        draw_triangle(pD, "1"_sj, {{d_dx, 0}, {0, 0}, {0, 0}});
    }
}

// C' 13 px left: a character's room from the "E" printed on its line.
void draw_a2bc2() {
    X(1) = "A'"_sj;
    X(2) = ""_sj;
    X(3) = "C'"_sj;
    draw_triangle(pA2, "1"_sj, {{0, 0}, {0, 0}, {-13, 0}});
}

// A dotted length arc bowed out of the triangle, dots and label in one colour.
void marked_length(int from, int to, const Text& label, float colour, float dot_step,
                   float height) {
    length_arc(from, to, label,
               {.side = 1,
                .dot_step = dot_step,
                .height = height,
                .dot_colour = colour,
                .label_colour = colour});
}

// The look of a length arc drawn by marked_length.
LengthArcLook marked_look(float colour, float dot_step, float height) {
    return {.side = 1, .dot_step = dot_step, .height = height, .dot_colour = colour, .label_colour = colour};
}

// A length read by its arc, its dots `own`, with the path of the arc
// `across` (its dots joined in order, drawn or broken round a text) not
// between them: no stretch of that path crosses the way from a dot of the
// arc over the ink to the ink's pixel nearest it.
labels::Belongs with_path_aside(labels::Belongs names, std::vector<Spot> own, std::vector<Spot> across) {
    const auto test = names.test;
    names.test = [test, own = std::move(own), across = std::move(across)](const labels::Ink& ink) {
        if (!test(ink)) return false;
        using labels::cross;
        // From each dot of the arc over the ink, to the ink's pixel nearest it.
        for (const Spot& dot : own) {
            if (dot.x < static_cast<float>(ink.x0) || dot.x > static_cast<float>(ink.x1 + 1)) continue;
            const Spot pixel = labels::nearest_pixel(ink, dot).at;
            for (std::size_t k = 1; k < across.size(); ++k) {
                const Spot a = across[k - 1], b = across[k];
                if (cross(pixel, dot, a) * cross(pixel, dot, b) < 0 && cross(a, b, pixel) * cross(a, b, dot) < 0)
                    return false;
            }
        }
        return true;
    };
    names.key.clear();  // a test of its own, which a memory cannot tell
    return names;
}

// BC's "a" under its arc, placed by the placer (units/page_shapes/
// placed_labels.h) from 5 px left, a character's room from the "2a" of BC'
// on its line: as little further as it must to stand clear of the sides,
// of the dots its own arc and, where A'BC' follows (`before_a2bc2`), the arc
// of 2a keep beside a text (their ends and their runs of touching dots), in
// sight of its own arc, with the path of the arc of 2a, which passes through
// its place and breaks round it, not between them, whatever the font's ink.
LengthArcLook bc_length_look(float dot_step, bool before_a2bc2) {
    LengthArcLook look = marked_look(7, dot_step, 16);
    look.label_dx = -5;
    constexpr float arc_pen = 4;  // the pen the arcs are drawn with
    const LengthArcSpots own = length_arc_spots(pB, pC, "a"_sj, look);
    const LengthArcSpots ab = length_arc_spots(pA, pB, "c"_sj, marked_look(7, dot_step, 16));
    const LengthArcSpots ca = length_arc_spots(pC, pA, "b"_sj, marked_look(7, dot_step, 16));
    labels::Ground ground;
    ground.add_dotted_arc(own.dots, arc_pen, false);
    ground.add_dotted_arc(ab.dots, arc_pen, false);
    ground.add_dotted_arc(ca.dots, arc_pen, false);
    // Read by BC's arc rather than AB's or CA's. The arc of 2a, which
    // passes through its place and breaks round it, is no other part here.
    const std::vector<labels::names::Part> others = {{table_point(pA), table_point(pB), ab.dots},
                                               {table_point(pC), table_point(pA), ca.dots}};
    std::vector<Spot> path_of_2a;
    if (before_a2bc2) {
        const LengthArcSpots bc2 = length_arc_spots(pB2, pC2, "2a"_sj, marked_look(0, 7, 40));
        ground.add_dotted_arc(bc2.dots, arc_pen, false);
        ground.add_text(labels::text_ink(bc2.label, "2a"_sj));
        path_of_2a = bc2.dots;
    }
    add_table_lines(ground, 5, {{pA, pB}, {pB, pC}, {pC, pA}});
    if (before_a2bc2) add_table_lines(ground, 5, {{pA2, pB2}, {pB2, pC2}, {pC2, pA2}});
    const Spot move = placed_label_at_move(
        own.label.x, own.label.y, "a"_sj,
        with_path_aside(labels::names::part_among_arcs({table_point(pB), table_point(pC), own.dots}, others), own.dots,
                        path_of_2a),
        std::move(ground));
    look.label_dx = *look.label_dx + move.x;
    look.label_dy = move.y;
    return look;
}

// △ABC's length arcs; `before_a2bc2` where △A'BC' and its arcs follow.
void abc_length_arcs(float dot_step, bool before_a2bc2) {
    marked_length(pA, pB, "c"_sj, 7, dot_step, 16);
    length_arc(pB, pC, "a"_sj, bc_length_look(dot_step, before_a2bc2));
    marked_length(pC, pA, "b"_sj, 7, dot_step, 16);
}

void a2bc2_length_arcs() {
    marked_length(pA2, pB2, "2c"_sj, 0, 7, 40);
    marked_length(pB2, pC2, "2a"_sj, 0, 7, 40);
    marked_length(pC2, pA2, "2b"_sj, 0, 7, 40);
}

// E and F printed 16 px left of their vertices and just below them, then
// EF = 2a laid down.
void lay_down_ef(float dot_step, float height) {
    // 9 px down, clear of EF, the strokes from E and the touching dots where the arc of 2a leaves E
    label_at(GY5(pE) - 16, t0014(pE) + 9, 3, "E"_sj);
    // 11 px down, clear of EF, the strokes from F and the touching dots where the arc of 2a reaches F
    label_at(GY5(pF) - 16, t0014(pF) + 11, 3, "F"_sj);
    RT_SET_LINE_WIDTH(5);
    segment(pE, pF, 3);
    RT_SET_LINE_WIDTH(4);
    marked_length(pE, pF, "2a"_sj, 0, dot_step, height);
}

// A compass arc about point o through point t, reaching half_turns of a
// turn to each side of the direction from o towards t; p is the first ray's
// point, which only orders the rays.
void compass_arc(int o, int t, int p, float half_turns, float colour) {
    set_angle_points(o, p, t);
    GGX = 1;
    RAY_ANGLES();
    float dx = GY5(t) - GY5(o);
    float dy = t0014(t) - t0014(o);
    RT_CIRCLE(GY5(o), t0014(o), SQR(dx * dx + dy * dy), colour, 1, AIDA1 - half_turns,
              AIDA1 + half_turns);
}

// A filled sector over the triangle's interior angle at v (rays towards p
// and r, drawn on their other side), bordered in colour 3.
void interior_angle(int v, int p, int r, float radius, float fill) {
    angle_sector(
        v, p, r,
        {.arcs = 0, .radius = radius, .border = 3, .fill = fill, .side = -1, .label = ""_sj});
}

// The argument every construction page makes: △A'BC' in similar position,
// its congruence with △DEF, and from ① and ② the condition for similarity.
void similar_position_heading(float y) { text_at(72, y, 0, "相似の位置にある△A'BC'をかくと、"_sj); }

void conclude_from_one_and_two(const Text& condition) {
    next_step();
    text_at(72, 500, 0, "①,②から　"_sj);
    text_same_line(3, "△ABC∽△DEF"_sj);
    next_step();
    text_at(72, 560, 5, condition);
}

}  // namespace

// ①3辺: △DEF with three sides twice those of △ABC, built with compass arcs.
void CONDITION_THREE_SIDES() {
    erase_page();
    text_at(42, 30, 3, "相似な三角形をかくには、3つの角と辺の比が必要なのか？"_sj);
    text_at(42, 80, 0, "教科書P126 ひろげよう"_sj);
    set_figure_frame();
    set_triangle_points();
    set_grid_point(pR, GY5(pA2) + 1.5f, t0014(pA2) + 2);
    set_grid_point(pS, 2.5f, 12);
    set_grid_point(pG, 3, 10);
    map_grid_points(1, 12);
    draw_abc();
    abc_length_arcs(12, false);
    next_step();

    lay_down_ef(7, 20);
    next_step();
    segment(pB, pR, 0);
    next_step();
    compass_arc(pB, pA, pC, 0.03f, 0);
    next_step();
    compass_arc(pB, pA2, pC, 0.04f, 0);
    next_step();
    compass_arc(pE, pD, pF, 0.04f, 0);
    next_step();
    segment(pC, pS, 0);
    next_step();
    compass_arc(pC, pA, pB, 0.03f, 9);
    next_step();
    compass_arc(pC, pG, pB, 0.04f, 9);
    next_step();
    compass_arc(pF, pD, pE, 0.05f, 0);  // crosses the arc about E at D
    next_step();
    draw_def();
    marked_length(pD, pE, "2c"_sj, 0, 7, 20);
    marked_length(pF, pD, "2b"_sj, 0, 7, 20);
    next_step();

    text_at(72, 140, 5, "△ABC∽△DEF　だろうか？"_sj);
    next_step();
    similar_position_heading(210);
    // The left ten columns go: △ABC, both rays and the arcs about B and C;
    // △DEF keeps the arcs that cross at D.
    erase_box(648, 130, 280, 336);
    draw_abc();
    abc_length_arcs(12, true);
    draw_a2bc2();
    a2bc2_length_arcs();
    next_step();
    text_at(72, 260, 3, "△ABC∽△A'BC' …①"_sj);
    next_step();
    text_at(72, 330, 0, "△A'BC'と△DEF　は、"_sj);
    next_step();
    text_at(72, 380, 0, "3組の辺がそれぞれ等しいので、"_sj);
    next_step();
    text_at(72, 430, 3, "△A'BC'≡△DEF …②"_sj);
    conclude_from_one_and_two("3組の辺の比がすべて等しいとき、相似になる。"_sj);
}

// What the two angle pages share: the first step (heading, △ABC with its
// arcs and the angle at B) and the steps from the question to △ABC ∽ △A'BC'.
namespace {

void angle_page_start(const Text& heading) {
    erase_page();
    text_at(42, 30, 0, heading);
    set_figure_frame();
    set_triangle_points();
    set_ray_ends_at_d();
    map_grid_points({pA, pB, pC, pD, pE, pF, pA2, pB2, pC2, pT, pU});
    draw_abc();
    abc_length_arcs(9, true);  // △A'BC' follows at the question
    interior_angle(pB, pA, pC, 40, 5);
}

void similar_position_steps() {
    text_at(72, 90, 5, "△ABC∽△DEF　だろうか？"_sj);
    next_step();
    similar_position_heading(160);
    draw_a2bc2();
    a2bc2_length_arcs();
    next_step();
    text_at(72, 210, 3, "△ABC∽△A'BC' …①"_sj);
}

}  // namespace

// ②2辺: △DEF with EF = 2a, DE = 2c and ∠E = ∠B.
void CONDITION_TWO_SIDES_ANGLE() {
    angle_page_start("EF=2a,DE=2c,∠E=∠B である△DEFを調べよう。"_sj);
    next_step();
    lay_down_ef(6, 16);
    next_step();
    interior_angle(pE, pD, pF, 80, 5);
    segment(pE, pT, 0);
    next_step();
    compass_arc(pE, pD, pF, 0.04f, 0);
    next_step();
    draw_def();
    marked_length(pD, pE, "2c"_sj, 0, 7, 16);
    next_step();
    similar_position_steps();
    next_step();
    text_at(72, 280, 0, "△A'BC'と△DEF　は、"_sj);
    next_step();
    text_at(72, 330, 0, "2組の辺とその間の角が"_sj);
    text_at(72, 380, 0, "それぞれ等しいので、"_sj);
    next_step();
    text_at(72, 430, 3, "△A'BC'≡△DEF …②"_sj);
    conclude_from_one_and_two("2組の辺の比とその間の角がそれぞれ等しいとき、相似になる。"_sj);
}

// ③2角: △DEF with EF = 2a, ∠E = ∠B and ∠F = ∠C.
void CONDITION_TWO_ANGLES() {
    angle_page_start("EF=2a,∠E=∠B,∠F=∠C である△DEFを調べよう。"_sj);
    interior_angle(pC, pB, pA, 40, 7);
    next_step();
    lay_down_ef(7, 16);
    next_step();
    interior_angle(pE, pD, pF, 80, 5);
    segment(pE, pT, 0);
    next_step();
    interior_angle(pF, pE, pD, 80, 7);
    segment(pF, pU, 0);
    next_step();
    draw_def(2);  // D 2 px right, clear of the ray from F
    next_step();
    similar_position_steps();
    next_step();
    interior_angle(pC2, pB2, pA2, 40, 7);
    next_step();
    text_at(72, 280, 0, "△A'BC'と△DEF　は、"_sj);
    next_step();
    text_at(72, 330, 0, "1組の辺とその両端の角が"_sj);
    text_at(72, 380, 0, "それぞれ等しいので、"_sj);
    next_step();
    text_at(72, 430, 3, "△A'BC'≡△DEF …②"_sj);
    conclude_from_one_and_two("2組の角がそれぞれ等しいとき、相似になる。"_sj);
}

}  // namespace lesson::similarity_conditions

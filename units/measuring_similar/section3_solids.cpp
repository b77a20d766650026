// ①相似な立体 and ②ひろげよう of "3　表面積と体積の比": a triangular pyramid
// enlarged from a centre O by 2, and two similar cuboids F and F' whose
// edges, surface areas and volumes are compared. The pyramids and the
// cuboids are drawn by the three figure routines here, which the next pages
// of the section use as well.
#include "pages.h"
#include "unit_state.h"
#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::measuring_similar {

namespace {

// Whether the rays through C and D are on the page: B' then stands under the
// ray through C, which passes 35 px below B'.
bool rays_through_c_and_d_shown = false;

// The disc at the centre of enlargement O (point 0).
void centre_disc() { RT_CIRCLE(GY5(0), t0014(0), 6, 0, 1, 0, 0, true, 8); }

// 3 px left and 16 px down, clear of the line of text that ends just above O.
void centre_label() { label_at(GY5(0) - 21, t0014(0) + 22, 3, "O"_sj); }

// The four rays from O through A, B, C, D (points 11-14) on to A', B', C', D'
// (points 1-4): blue up to the small pyramid, orange beyond it.
void rays_from_centre() {
    for (int k = 1; k <= 4; ++k) {
        segment(0, 10 + k, 9);
        segment(k, 10 + k, 7);
    }
}

// Triangle ABC with its letters, then ACD without: the small pyramid's
// visible faces, and its hidden edge BD dotted.
void small_pyramid_faces() {
    // A 1 px up and left, clear of the ray through it; B below the rays to B
    // and C; C 2 px down, clear of the ray through it.
    polygon_with_moved_labels(11, 3, {8, 3, 0, 10, "A"_sj}, {{1, -1, -1}, {2, -5, 26}, {3, 0, 2}});
    R1A(1, 1) = GY5(11);
    R1A(1, 2) = t0014(11);
    R1A(2, 1) = GY5(13);
    R1A(2, 2) = t0014(13);
    R1A(3, 1) = GY5(14);
    R1A(3, 2) = t0014(14);
    HABA = 3;
    XW = 8;
    NO = 3;
    SIZE1 = 10;
    YMOTO = 3;
    YOKO = ""_sj;
    DRAW_POLYGON();
    length_arc(14, 12, Text(),
               {.side = 1, .dot_step = 7, .height = 0, .dot_colour = 3, .label_colour = 3});
    label_at(GY5(14) + 10, t0014(14) - 45, 0, "D"_sj);  // above the ray through D, clear of it
}

// One face of the enlarged pyramid through points p, q, r, named from X(1..3),
// the listed names moved by their shift.
void enlarged_face(int p, int q, int r, const std::vector<VertexLabelMove>& moves = {}) {
    R1A(1, 1) = GY5(p);
    R1A(1, 2) = t0014(p);
    R1A(2, 1) = GY5(q);
    R1A(2, 2) = t0014(q);
    R1A(3, 1) = GY5(r);
    R1A(3, 2) = t0014(r);
    table_polygon_with_moved_labels(3, {8, 0, 3, 10, "1"_sj}, moves);
}

}  // namespace

// The small pyramid ABCD with the letter of the centre O.
void DRAW_PYRAMID_ABCD() {
    centre_label();
    small_pyramid_faces();
    RT_SET_LINE_WIDTH(5);
}

// The pyramid A'B'C'D' twice the size, then ABCD again on top of it.
void DRAW_ENLARGED_PYRAMID() {
    RT_SET_LINE_WIDTH(8);
    X(1) = "A'"_sj;
    X(2) = "B'"_sj;
    X(3) = "C'"_sj;
    // B' under its vertex, left of the edge B'C'; while the ray through C
    // runs below B', under that ray, a character's room right of C.
    if (rays_through_c_and_d_shown)
        enlarged_face(1, 2, 3, {{2, 9, 53}});
    else
        enlarged_face(1, 2, 3, {{2, 5, 19}});
    // The second face names only its new vertex D'.
    X(1) = ""_sj;
    X(2) = ""_sj;
    X(3) = "D'"_sj;
    enlarged_face(1, 3, 4);
    length_arc(4, 2, Text(),
               {.side = 1, .dot_step = 7, .height = 0, .dot_colour = 0, .label_colour = 3});
    small_pyramid_faces();
    RT_SET_LINE_WIDTH(5);
}

// The cuboids F' (points 1-8) and F (points 11-18) in the frame the caller
// set, each a front rectangle with its edges receding up to the right; the
// back edges are shorter, so the receding edges converge.
void DRAW_SIMILAR_CUBOIDS() {
    RT_SET_LINE_WIDTH(4);
    struct Cuboid {
        int first;
        float width, depth, top, height, rise;
    };
    const Cuboid cuboids[] = {
        {1, 4, 8, 6, 6, 3},
        {11, 8.0f / 3.0f, 16.0f / 3.0f, 14, 4, 2},
    };
    for (const Cuboid& c : cuboids) {
        const float back_top = c.top + 2 * c.rise / 3;
        const float back_bottom = c.top - c.height + c.rise;
        set_grid_point(c.first, 0, c.top);
        set_grid_point(c.first + 1, 0, c.top - c.height);
        set_grid_point(c.first + 2, c.width, c.top);
        set_grid_point(c.first + 3, c.width, c.top - c.height);
        set_grid_point(c.first + 4, c.width + c.depth, back_top);
        set_grid_point(c.first + 5, c.width + c.depth, back_bottom);
        set_grid_point(c.first + 6, c.depth, back_top);
        set_grid_point(c.first + 7, c.depth, back_bottom);
    }
    map_grid_points(1, 8);
    map_grid_points(11, 18);

    label_at(GY5(1), t0014(1) - 60, 5, "F'"_sj);
    closed_path({7, 1, 3, 5}, 0, 8);   // top
    closed_path({1, 2, 4, 3}, 0, 11);  // front, light blue
    closed_path({3, 4, 6, 5}, 0, 13);  // right side
    length_arc(7, 8, Text(), {.side = 1, .dot_step = 5, .height = 0, .dot_colour = 0});
    length_arc(2, 8, Text(), {.side = 1, .dot_step = 4, .height = 0, .dot_colour = 0});
    length_arc(6, 8, Text(), {.side = 1, .dot_step = 7, .height = 0, .dot_colour = 0});

    label_at(GY5(11), t0014(11) - 60, 5, "F"_sj);
    closed_path({17, 11, 13, 15}, 0, 8);
    closed_path({11, 12, 14, 13}, 0, 11);
    closed_path({13, 14, 16, 15}, 0, 13);
    length_arc(17, 18, Text(), {.side = 1, .dot_step = 7, .height = 0, .dot_colour = 0});
    length_arc(12, 18, Text(), {.side = 1, .dot_step = 5, .height = 0, .dot_colour = 0});
    length_arc(16, 18, Text(), {.side = 1, .dot_step = 9, .height = 0, .dot_colour = 0});
}

// ①相似な立体: ABCD enlarged from O by 2; the edge ratio 1:2, the face ratio
// 1:4, and the properties of similar solids.
void SOLID_RATIO_PYRAMIDS() {
    begin_page(40, 30, 5);
    squared_paper(580, 150, 35, 20, 13, 15);
    set_grid_point(0, 1, 4);
    set_grid_point(1, 16, 1 + 10);
    set_grid_point(2, 16 - 5, 1 + 2);
    set_grid_point(3, 16, 1);
    set_grid_point(4, 16 + 3, 1 + 3);
    // A, B, C, D halfway from O to A', B', C', D'.
    for (int k = 1; k <= 4; ++k)
        set_grid_point(10 + k, (GY5(0) + GY5(k)) / 2, (t0014(0) + t0014(k)) / 2);
    map_grid_points(0, 4);
    map_grid_points(11, 14);

    centre_disc();
    DRAW_PYRAMID_ABCD();
    next_step();
    rays_from_centre();
    DRAW_PYRAMID_ABCD();
    next_step();
    rays_through_c_and_d_shown = true;
    DRAW_ENLARGED_PYRAMID();
    next_step();
    text_at(40, 30, 0, "OA=AA',OB=BB',OC=CC',OD=DD' ならば"_sj);
    text_at(40, 80, 3, "三角錐ABCD∽三角錐A'B'C'D'"_sj);
    T(2) = DSM1;
    F(2) = DSM2;
    next_step();
    text_at(40, 130, 7, "(1)"_sj);
    text_same_line(0, "対応する辺の比 AB:A'B' を求めなさい。"_sj);
    T(1) = DSM1;
    F(1) = DSM2;
    next_step();

    // Only the rays through A and B stay, with the ticks of OA = AA' and
    // OB = BB', below the three lines of text.
    erase_box(0, F(1) + 48, 1760, 1800);
    centre_disc();
    centre_label();
    RT_SET_LINE_WIDTH(5);
    segment(0, 1, 9);
    segment(0, 2, 7);
    rays_through_c_and_d_shown = false;
    DRAW_ENLARGED_PYRAMID();
    RT_SET_LINE_WIDTH(5);
    // The spacing is set once for the four marked segments: the ticks of each
    // later one stand wider apart.
    tick_marks(0, 11, {.count = 2, .spacing = 8, .shift = 0, .half_length = 16, .colour = 7});
    tick_marks(11, 1, {.count = 2, .shift = 0, .half_length = 16, .colour = 7});
    tick_marks(0, 12, {.count = 1, .shift = 0, .half_length = 16, .colour = 7});
    tick_marks(12, 2, {.count = 1, .shift = 0, .half_length = 16, .colour = 7});
    next_step();
    text_at(94, 180, 0, "△OA'B'で、OA=AA',OB=BB'だから"_sj);
    next_step();
    length_arc(11, 12, "①"_sj,
               {.side = 1,
                .dot_step = 7,
                .height = 0,
                .dot_colour = 3,
                .label_colour = 5,
                .label_dx = -14,  // clear of AB and the ray through A
                .label_dy = 8});
    length_arc(1, 2, "②"_sj,
               {.side = 1,
                .dot_step = 7,
                .height = 0,
                .dot_colour = 0,
                .label_colour = 5,
                .label_dx = -7,  // clear of A'B'
                .label_dy = -4});
    next_step();
    text_at(T(1) + 40, F(1), 5, "1:2"_sj);
    next_step();
    text_at(T(2) + 40, F(2), 5, "相似比は　1:2"_sj);
    next_step();
    text_at(40, 240, 7, "(2)"_sj);
    text_same_line(0, "対応する面の面積の比"_sj);
    text_at(94, 290, 0, "△ABC:△A'B'C' を求めなさい。"_sj);
    next_step();
    // The small pyramid's sides come first, as in AB:A'B' = 1:2.
    text_at(94, 340, 0, "上と同じようにして、BC:B'C'=1:2"_sj);
    text_at(94, 390, 0, "CA:C'A'=1:2"_sj);
    next_step();
    text_at(94, 440, 0, "3組の辺の比がすべて等しいので"_sj);
    text_at(94, 490, 3, "△ABC∽△A'B'C'"_sj);
    next_step();
    text_at(94, 540, 0, "相似比が 1:2 だから"_sj);
    next_step();
    text_at(94, 590, 5, "1^2:2^2=1:4"_sj);
    next_step();

    erase_page();
    rays_from_centre();
    centre_disc();
    centre_label();
    rays_through_c_and_d_shown = true;
    DRAW_ENLARGED_PYRAMID();
    RT_LINE(40, 20, true, 918, 230, 5, 2, 13);
    text_at(60, 40, 3, "<相似な立体の性質>"_sj);
    text_at(60, 90, 0, "①対応する線分の長さの比は、すべて等しい。"_sj);
    text_same_line(5, "(相似比)"_sj);
    text_at(60, 140, 0, "②対応する面は、それぞれ相似である。"_sj);
    text_at(60, 190, 0, "③対応する角の大きさは、それぞれ等しい。"_sj);
}

// ②ひろげよう: F ∽ F' with ratio 2:3; the edges of F' one by one, then the
// surface areas 4:9 and the volumes 8:27.
void SOLID_RATIO_EXPLORE() {
    begin_page(40, 30, 0);
    squared_paper(836, 90, 30, 16, 16, 15);
    DRAW_SIMILAR_CUBOIDS();
    RT_SET_LINE_WIDTH(4);
    length_arc(14, 16, "6㎝"_sj,
               {.side = 1, .dot_step = 7, .height = 1, .dot_colour = 3, .label_colour = 3});
    length_arc(12, 14, "2㎝"_sj,
               {.side = 1,
                .dot_step = 11,
                .height = 1,
                .dot_colour = 3,
                .label_colour = 3,
                .label_dx = 2,    // 2 px right, clear of the touching dots at its arc's end
                .label_dy = -7});  // 7 px up, clear of the name F'
    length_arc(15, 16, "4㎝"_sj,
               {.side = -1, .dot_step = 9, .height = 1, .dot_colour = 3, .label_colour = 3});
    // The answer places a1-a7: where each answer will continue its question.
    auto keep_answer_place = [](int k) {
        GX3(k) = DSM1;
        GY3(k) = DSM2;
    };
    text_at(40, 30, 3, "直方体F∽直方体F'、相似比が2:3"_sj);
    text_same_line(0, " のとき"_sj);
    text_at(40, 80, 7, "(1)"_sj);
    text_same_line(0, "F'の縦→ "_sj);
    keep_answer_place(1);
    text_at(121, 130, 0, "F'の横→ "_sj);
    keep_answer_place(2);
    text_at(121, 180, 0, "F'の高さ→ "_sj);
    keep_answer_place(3);
    text_at(40, 280, 7, "(2)"_sj);
    text_same_line(0, "FとF'の表面積の比"_sj);
    // The surface areas are worked out on the line below the question.
    GX3(4) = DSM1;
    GY3(4) = DSM2 + 50;
    text_at(40, 480, 7, "(3)"_sj);
    text_same_line(0, "Fの体積→ "_sj);
    keep_answer_place(5);
    text_at(121, 530, 0, "F'の体積→ "_sj);
    keep_answer_place(6);
    text_at(121, 580, 0, "体積の比→ "_sj);
    keep_answer_place(7);
    next_step();

    text_at(GX3(1), GY3(1), 0, "2/2=1 だから 1*3="_sj);
    next_step();
    text_same_line(5, "3"_sj);
    length_arc(2, 4, "3㎝"_sj,
               {.side = 1, .dot_step = 7, .height = 1, .dot_colour = 3, .label_colour = 3});
    next_step();
    text_at(GX3(2), GY3(2), 0, "6/2=3 だから 3*3="_sj);
    next_step();
    text_same_line(5, "9"_sj);
    length_arc(4, 6, "9㎝"_sj,
               {.side = 1, .dot_step = 4, .height = 1, .dot_colour = 3, .label_colour = 3});
    next_step();
    text_at(GX3(3), GY3(3), 0, "4/2=2 だから 2*3="_sj);
    next_step();
    text_same_line(5, "6"_sj);
    length_arc(5, 6, "6㎝"_sj,
               {.side = 1, .dot_step = 7, .height = 1, .dot_colour = 3, .label_colour = 3});
    next_step();
    // ① and ③ mark the top edges of the front and the side face, as long as
    // the bottom edges under them: the hidden edges cross the faces' lower
    // parts and the lengths 2㎝ and 6㎝ stand under the bottom edges.
    length_arc(11, 13, "①"_sj,
               {.side = 1,
                .dot_step = 20,
                .height = 0,
                .dot_colour = 0,
                .label_colour = 5,
                .label_dy = 6});  // 6 px down, clear of the front face's top edge
    length_arc(13, 15, "③"_sj,
               {.side = 1,
                .dot_step = 20,
                .height = 0,
                .dot_colour = 0,
                .label_colour = 5,
                .label_dx = -37,  // left of the hidden edge from the back top corner
                .label_dy = 16});
    length_arc(15, 16, "②"_sj,
               {.side = 1,
                .dot_step = 20,
                .height = 0,
                .dot_colour = 0,
                .label_colour = 5,
                .label_dx = -7});  // 7 px left, clear of the side face's edge and of "4㎝"
    next_step();
    text_at(121, GY3(4), 0, " 2*(12+24+8):2*(27+54+18)"_sj);
    next_step();
    text_at(121, 380, 0, "=2*44:2*99"_sj);
    next_step();
    text_same_line(5, "=4:9"_sj);
    next_step();
    text_at(GX3(5), GY3(5), 0, "2*6*4="_sj);
    next_step();
    text_same_line(5, "48(cm^3)"_sj);
    next_step();
    text_at(GX3(6), GY3(6), 0, "3*9*6="_sj);
    next_step();
    text_same_line(5, "162(cm^3)"_sj);
    next_step();
    text_at(GX3(7), GY3(7), 0, "48:162="_sj);
    next_step();
    text_same_line(5, "8:27"_sj);
}

}  // namespace lesson::measuring_similar

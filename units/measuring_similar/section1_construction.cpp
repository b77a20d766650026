// Section 1, the triangle and its enlargements from A: the construction page
// where the learner moves the apex with the arrow keys, and the pages that
// fill the enlargements by 2 and by 3 with copies of the triangle.
#include "pages.h"
#include "unit_state.h"
#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::measuring_similar {

namespace {

constexpr int point_a = 1, point_b = 2, point_c = 3, point_d = 4, middle_of_de = 5,
              point_e = 6, point_f = 7, fg_near_f = 8, fg_near_g = 9, point_g = 10;

// Where the triangle stands when the construction page opens.
constexpr float apex_start_x = 820, apex_y = 100, base_y = 261, base_left = 720,
                base_right = 880;

// The lattice of the enlargements by 2 and 3 from A: every point lies one
// step of B - A or C - A from a point before it.
void enlargement_points() {
    apex_from_b_x = GY5(point_a) - GY5(point_b);
    apex_from_b_y = t0014(point_a) - t0014(point_b);
    apex_from_c_x = GY5(point_a) - GY5(point_c);
    apex_from_c_y = t0014(point_a) - t0014(point_c);
    const auto step_from_b = [](int k, int from) {
        GY5(k) = GY5(from) - apex_from_b_x;
        t0014(k) = t0014(from) - apex_from_b_y;
    };
    step_from_b(point_d, point_b);
    step_from_b(middle_of_de, point_c);
    GY5(point_e) = GY5(point_c) - apex_from_c_x;
    t0014(point_e) = t0014(point_c) - apex_from_c_y;
    step_from_b(point_f, point_d);
    step_from_b(fg_near_f, middle_of_de);
    step_from_b(fg_near_g, point_e);
    GY5(point_g) = GY5(point_e) - apex_from_c_x;
    t0014(point_g) = t0014(point_e) - apex_from_c_y;
}

// One copy of triangle ABC on the points p1, p2, p3 of the table: its sides,
// its three angles filled in the colours of A, B and C, and k ticks on each
// side k named in `marked`, so that equal sides of the copies can be matched.
void draw_abc_copy(int p1, int p2, int p3, std::initializer_list<int> marked) {
    const int points[3] = {p1, p2, p3};
    for (int k = 1; k <= 3; ++k) {
        T(k) = GY5(points[k - 1]);
        F(k) = t0014(points[k - 1]);
    }
    for (int k = 1; k <= 3; ++k) {
        const int n = k % 3 + 1;
        const int p = (k + 1) % 3 + 1;
        RT_LINE(T(k), F(k), false, T(n), F(n), 0);
        angle_sector({T(k), F(k)}, {T(p), F(p)}, {T(n), F(n)},
                     {.arcs = 0,
                      .radius = 40,
                      .border = 0,
                      .fill = static_cast<float>(9 + 2 * (k - 1)),
                      .side = -1});
        for (int side : marked) {
            if (side != k) continue;
            tick_marks({T(k), F(k)}, {T(n), F(n)},
                       {.count = static_cast<float>(k),
                        .spacing = 8,
                        .shift = -20,
                        .half_length = 16,
                        .colour = 9});
        }
    }
}

// Triangle ABC as the learner sees it on the construction page.
void draw_triangle_abc() {
    draw_abc_copy(point_a, point_b, point_c, {});
    label_at(GY5(point_a) - 16, t0014(point_a) - 45, 0, "A");  // 1 px up, clear of the apex
    label_at(GY5(point_b) - 39, t0014(point_b) - 24, 0, "B");
    label_at(GY5(point_c) + 8, t0014(point_c) - 24, 0, "C");
}

// The construction page's screen: the page cleared and its question on the
// first line.
void begin_construction_screen() {
    begin_page(34, 30, 0);
    enlargement_by_2_in_view = false;
    text_at(B1, B2, 0, "△ABCと相似な三角形の面積比は？"_sj);
}

// Pages 2 and 3 draw on the screen that the construction page left. Entered
// after another page, or right after the section's banner, they first lay
// the screen out as the construction page leaves it: the page cleared, the
// question, and the triangle where the learner left A, or as first shown
// when another page has used the point table since; their text then follows
// the question as it would after the construction page.
void keep_triangle_abc() {
    if (triangle_screen_in_view) {
        enlargement_points();
        return;
    }
    const bool left_by_construction =
        GY5(point_b) == base_left && t0014(point_b) == base_y && GY5(point_c) == base_right &&
        t0014(point_c) == base_y && t0014(point_a) == apex_y &&
        GY5(point_a) >= base_left - 20 && GY5(point_a) <= base_right;
    begin_construction_screen();
    if (!left_by_construction) {
        GY5(point_a) = apex_start_x;
        t0014(point_a) = apex_y;
        GY5(point_b) = base_left;
        t0014(point_b) = base_y;
        GY5(point_c) = base_right;
        t0014(point_c) = base_y;
    }
    enlargement_points();
    RT_SET_LINE_WIDTH(5);
    draw_triangle_abc();
    triangle_screen_in_view = true;
}

void label_d_and_e() {
    label_at(GY5(point_d) - 39, t0014(point_d) - 24, 0, "D");
    label_at(GY5(point_e) + 10, t0014(point_e) - 24, 0, "E");  // 2 px right, clear of EG
}

}  // namespace

void TRIANGLE_AREA_CONSTRUCT() {
    begin_construction_screen();
    for (int k = 1; k <= 8; ++k) {
        GY5(k) = 0;
        t0014(k) = 0;
        T(k) = 0;
        F(k) = 0;
    }
    GY5(point_a) = apex_start_x;
    t0014(point_a) = apex_y;
    GY5(point_b) = base_left;
    t0014(point_b) = base_y;
    GY5(point_c) = base_right;
    t0014(point_c) = base_y;
    enlargement_points();
    RT_SET_LINE_WIDTH(5);
    draw_triangle_abc();
    KKAI = "←→キーで点Ａを動かす。Enterキーで決定"_sj;
    SHOW_MESSAGE_WAIT();
    MOVE_TRIANGLE_APEX();
    CLOSE_MESSAGE_BAND();
    triangle_screen_in_view = true;
}

// The apex moves 20 px a key along its line, from 20 px left of B to straight
// above C; each arrow redraws the figure, the question at the left stays.
void MOVE_TRIANGLE_APEX() {
    constexpr int enter = 13, right_arrow = 28, left_arrow = 29;
    for (;;) {
        GGY = RT_KEY();
        if (GGY.empty()) continue;
        const int code = RT_CODE_OF_CHAR(GGY);
        if (code == enter) return;
        if (code == right_arrow)
            GY5(point_a) += 20;
        else if (code == left_arrow)
            GY5(point_a) -= 20;
        else
            continue;
        RT_LINE(640, 0, false, 1600, 1500, 15, 2, 15);
        if (GY5(point_a) > GY5(point_c)) GY5(point_a) = GY5(point_c);
        if (GY5(point_a) < GY5(point_b) - 20) GY5(point_a) = GY5(point_b) - 20;
        enlargement_points();
        draw_triangle_abc();
    }
}

namespace {

// The enlargement ADE by 2 filled with four copies of ABC, in the stages
// its page shows one key at a time: the sides BD, DE, EC; the middle of DE
// joined to B and C; the ticks of ABC and the middle copy; the two corner
// copies.
void enlargement_by_2_sides() {
    segment(point_b, point_d);
    segment(point_e, point_d);
    segment(point_e, point_c);
    label_d_and_e();
}

void enlargement_by_2_middle() {
    segment(middle_of_de, point_b);
    segment(point_c, middle_of_de);
}

void enlargement_by_2_middle_copy() {
    for (int k = 1; k <= 3; ++k) {  // the ticks of ABC itself
        const int n = k % 3 + 1;
        tick_marks(k, n,
                   {.count = static_cast<float>(k),
                    .spacing = 8,
                    .shift = -20,
                    .half_length = 16,
                    .colour = 9});
    }
    draw_abc_copy(middle_of_de, point_c, point_b, {1, 3});
}

void enlargement_by_2_corner_copies() {
    draw_abc_copy(point_b, point_d, middle_of_de, {1, 2});
    draw_abc_copy(point_c, middle_of_de, point_e, {2, 3});
    label_d_and_e();
}

}  // namespace

void TRIANGLE_AREA_DOUBLE() {
    keep_triangle_abc();
    text_new_line(80, 0, "Q1 相似比が1:2 のとき"_sj);
    text_new_line(60, 0, "△ABCと△ADEの面積比は、"_sj);
    enlargement_by_2_sides();
    next_step();
    enlargement_by_2_middle();
    next_step();
    enlargement_by_2_middle_copy();
    next_step();
    enlargement_by_2_corner_copies();
    enlargement_by_2_in_view = true;
    next_step();
    text_same_line(7, "1:4");
}

void TRIANGLE_AREA_TRIPLE() {
    keep_triangle_abc();
    // Four of AFG's nine copies fill ADE: reached without the page of the
    // enlargement by 2 on this screen, its figure is drawn first, at once.
    if (!enlargement_by_2_in_view) {
        enlargement_by_2_sides();
        enlargement_by_2_middle();
        enlargement_by_2_middle_copy();
        enlargement_by_2_corner_copies();
        enlargement_by_2_in_view = true;
    }
    text_new_line(80, 0, "Q2 相似比が1:3 のとき"_sj);
    text_new_line(60, 0, "△ABCと△AFGの面積比は、"_sj);
    segment(point_f, point_d);
    segment(point_f, point_g);
    segment(point_e, point_g);
    label_at(GY5(point_f) - 39, t0014(point_f) - 24, 0, "F");
    label_at(GY5(point_g) + 8, t0014(point_g) - 24, 0, "G");
    next_step();
    segment(middle_of_de, point_b);
    segment(point_c, middle_of_de);
    next_step();
    draw_abc_copy(point_d, point_f, fg_near_f, {1, 2, 3});
    draw_abc_copy(fg_near_f, middle_of_de, point_d, {});
    draw_abc_copy(middle_of_de, fg_near_f, fg_near_g, {1, 2, 3});
    draw_abc_copy(fg_near_g, point_e, middle_of_de, {});
    draw_abc_copy(point_e, fg_near_g, point_g, {1, 2, 3});
    next_step();
    text_same_line(5, "1:9");
    next_step();
    text_new_line(80, 0, "Q3 相似比が1:4 のとき"_sj);
    text_new_line(60, 0, "面積比は、"_sj);
    next_step();
    text_same_line(5, "1:16 ？"_sj);
}

}  // namespace lesson::measuring_similar

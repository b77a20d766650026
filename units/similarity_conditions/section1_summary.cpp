// ④相似条件: the three conditions for similar triangles as a fill-in text
// beside △ABC and △DEF with their corresponding angles marked; the eleven
// blanks are filled one per key.
#include "pages.h"
#include "unit_state.h"
#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::similarity_conditions {

namespace {

constexpr int pA = 1, pB = 2, pC = 3, pD = 4, pE = 5, pF = 6;

// Blanks are grey with a blue border; an answer shows in magenta on dark red.
// Every box is 50 px high; only the width changes from blank to blank.
AnswerBoxLook blank_box(float width) { return {13, 9, 8, width, 50}; }
AnswerBoxLook filled_box(float width) { return {13, 9, 4, width, 50}; }

struct SummaryBox {
    float width;
    const char* answer;
};

// The boxes in the order the learner fills them.
constexpr SummaryBox summary_boxes[] = {
    {240, "3組の辺の比"}, {80, "DE"}, {80, "EF"}, {80, "FD"},
    {420, "2組の辺の比とその間の角"}, {80, "DE"}, {80, "EF"}, {80, "∠E"},
    {160, "2組の角"}, {80, "∠E"}, {80, "∠F"},
};

void blank(int k) { put_answer_box(k, blank_box(summary_boxes[k - 1].width), ""_sj); }

// A filled sector over the interior angle at v (rays towards p and r, drawn
// on their other side), bordered in colour 0.
void interior_angle(int v, int p, int r, float radius, float fill) {
    angle_sector(
        v, p, r,
        {.arcs = 0, .radius = radius, .border = 0, .fill = fill, .side = -1, .label = ""_sj});
}

}  // namespace

void CONDITIONS_SUMMARY() {
    erase_page();
    squared_paper(648, 130, 28, 21, 12, 15);  // the frame of the construction pages
    set_grid_point(pB, 5, 5);
    set_grid_point(pA, GY5(pB) + 3, t0014(pB) + 4);
    set_grid_point(pC, GY5(pA) + 1, t0014(pB));
    set_grid_point(pE, 12, 2);
    set_grid_point(pD, GY5(pE) + 2 * (GY5(pA) - GY5(pB)), t0014(pE) + 2 * (t0014(pA) - t0014(pB)));
    set_grid_point(pF, GY5(pD) + 2, t0014(pE));
    map_grid_points(1, 6);
    polygon_from_points(pA, 3, {5, 0, 0, 10, "A"_sj});
    polygon_from_points(pD, 3, {5, 0, 0, 10, "D"_sj});
    // The sectors take the 5 px width the labelled triangles leave.
    interior_angle(pB, pA, pC, 40, 3);
    interior_angle(pC, pB, pA, 40, 5);
    interior_angle(pE, pD, pF, 50, 3);
    interior_angle(pF, pE, pD, 50, 5);

    RT_SET_LINE_WIDTH(3);  // the borders of the boxes
    text_at(40, 30, 3, "<三角形の相似条件>"_sj);
    text_at(40, 80, 0, "２つの三角形は、次の各場合に相似である。"_sj);

    text_at(40, 150, 0, "①"_sj);
    pen_same_line(10);
    blank(1);
    text_same_line_gap(4, 0, "が、すべて等しいとき"_sj);
    text_at(80, 210, 0, "AB:"_sj);
    pen_same_line();
    blank(2);
    text_same_line(0, "=BC:"_sj);
    pen_same_line();
    blank(3);
    text_same_line(0, "=CA:"_sj);
    pen_same_line();
    blank(4);

    text_at(40, 300, 0, "②"_sj);
    pen_same_line(10);
    blank(5);
    text_at(112, 360, 0, "が、それぞれ等しいとき"_sj);
    text_at(80, 420, 0, "AB:"_sj);
    pen_same_line();
    blank(6);
    text_same_line(0, "=BC:"_sj);
    pen_same_line();
    blank(7);
    text_same_line(0, ",∠B="_sj);
    pen_same_line();
    blank(8);

    text_at(40, 510, 0, "③"_sj);
    pen_same_line(10);
    blank(9);
    text_same_line(0, "が、それぞれ等しいとき"_sj);
    text_at(80, 570, 0, "∠B="_sj);
    pen_same_line();
    blank(10);
    text_same_line(0, ",∠C="_sj);
    pen_same_line();
    blank(11);

    for (int k = 1; k <= 11; ++k) {
        next_step();
        const SummaryBox& box = summary_boxes[k - 1];
        reveal_answer_box(k, filled_box(box.width), to_cp932(box.answer));
    }
}

}  // namespace lesson::similarity_conditions

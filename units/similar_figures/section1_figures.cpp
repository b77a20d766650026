// Section 1, similar figures: the same shape on three squared papers, the
// terms of enlargement and reduction, and the definition of similar figures
// on triangles and quadrilaterals.
#include "unit_state.h"

namespace lesson::similar_figures {

namespace {

// Keeps the edges of the grid just drawn, so that later grids can stand
// beside it: GX3(1), GY3(1) left and top, GX3(2), GY3(2) right and bottom.
void keep_grid_edges() {
    GX3(1) = t0001;
    GY3(1) = A1;
    GX3(2) = GY1;
    GY3(2) = XI1;
}

// Where a squared paper's name stands: in its top-left cell, or left of the
// paper, level with its top. In the corner cell of a small paper the
// figure's outline runs through the name, so those names stand outside.
enum class NamePlace { corner, left };

// The room a name left of its paper takes, with a few px on either side.
constexpr float name_room = 38;

// The 11 x 7 squared paper of the grid figure, named in colour 7, with the
// figure's points placed on it.
void figure_paper(float left, float top, float cell, const Text& name, NamePlace place = NamePlace::corner) {
    squared_paper(left, top, cell, 11, 7, 0);
    label_at(place == NamePlace::left ? left - name_room : left, top, 7, name);
    SET_GRID_FIGURE();
}

// The first page's papers: ア's cell is 30 px, イ's half of it and ウ's
// twice, so that ウ (7 cells high) ends above the bar and the number field
// at the foot of the page.
constexpr float first_page_cell = 30;

void paper_i_with(bool whole_figure) {
    figure_paper(GX3(1), GY3(2) + 10, first_page_cell / 2, "イ"_sj, NamePlace::left);
    DRAW_FIGURE_FIRST_EDGES();
    if (whole_figure) DRAW_GRID_FIGURE();
}

void paper_u_with(bool whole_figure) {
    figure_paper(GX3(2) + 10, GY3(1), first_page_cell * 2, "ウ"_sj);
    DRAW_FIGURE_FIRST_EDGES();
    if (whole_figure) DRAW_GRID_FIGURE();
}

// Triangles and quadrilaterals of the definition pages: edges 5 px wide,
// labels in colour 0, 10 px from their vertices.
PolygonLook figure_polygon(float edge_colour, const Text& labels) {
    return {5, edge_colour, 0, 10, labels};
}

// One text per key on the current line, in colour 0.
void one_per_key(std::initializer_list<Text> texts) {
    for (const Text& text : texts) {
        text_same_line(0, text);
        next_step();
    }
}

}  // namespace

void SAME_SHAPE_ON_GRIDS() {
    begin_page(40, 30, 5);
    text_at(40, 30, 0, "教科書P121 "_sj);
    text_same_line(7, "アと同じ形の図形をイ、ウにかこう。"_sj);
    SENTAKU = 3;
    figure_paper(72, 200, first_page_cell, "ア"_sj, NamePlace::left);
    keep_grid_edges();
    DRAW_FIGURE_FIRST_EDGES();
    DRAW_GRID_FIGURE();
    paper_i_with(false);
    paper_u_with(false);
    next_step();

    paper_i_with(true);
    next_step();
    paper_u_with(true);
    next_step();

    text_new_line(50, 0, "ア～ウの図形を比べてわかることは？"_sj);
    next_step();
    text_same_line(3, "ます目が半分と2倍。"_sj);
    next_step();
    text_new_line(50, 3, "線分の長さが半分と2倍。"_sj);
    next_step();
    text_same_line(3, "角の大きさは等しい。"_sj);
}

void ENLARGE_REDUCE_TERMS() {
    begin_page(40, 30, 5);
    SENTAKU = 3;
    figure_paper(80, 400, 35, "ア"_sj, NamePlace::left);
    keep_grid_edges();
    DRAW_FIGURE_FIRST_EDGES();
    DRAW_GRID_FIGURE();
    // イ stands a name's room further right, its name between the papers.
    figure_paper(GX3(2) + 10 + name_room, GY3(1), 17.5f, "イ"_sj, NamePlace::left);
    DRAW_FIGURE_FIRST_EDGES();
    DRAW_GRID_FIGURE();

    // The definitions with a box at every blank; the boxes are drawn after
    // the grids, which leave their thick-line colour in the fill colour.
    text_at(40, 30, 3, " ＜拡大と縮小＞　"_sj);
    text_new_line(60, 0, "ある図形を、その形を変えないで、一定の割合で小さくすることを"_sj);
    pen_new_line(50);
    put_answer_box(1, answer_box, "①"_sj);
    text_same_line_gap(10, 0, "するといい、一定の割合で大きくすることを"_sj);
    pen_same_line(10);
    put_answer_box(2, answer_box, "②"_sj);
    text_same_line_gap(10, 0, "するという。"_sj);
    pen_new_line(70);
    put_answer_box(3, answer_box, "①"_sj);
    text_same_line_gap(10, 0, "した図を"_sj);
    pen_same_line(10);
    put_answer_box(4, answer_box, "③"_sj);
    text_same_line_gap(10, 0, "、"_sj);
    pen_same_line(10);
    put_answer_box(5, answer_box, "②"_sj);
    text_same_line_gap(10, 0, "した図を"_sj);
    pen_same_line(10);
    put_answer_box(6, answer_box, "④"_sj);
    text_same_line_gap(10, 0, "という。"_sj);
    text_new_line(70, 0, "イの図形は、アの図形の"_sj);
    text_same_line(3, "ﾀ1/2ﾀの"_sj);
    pen_same_line(10);
    put_answer_box(7, answer_box, "⑤"_sj);
    text_same_line_gap(10, 0, "、アはイの"_sj);
    text_same_line(3, "2倍の"_sj);
    pen_same_line(10);
    put_answer_box(8, answer_box, "⑥"_sj);

    reveal_answer_groups(answer_box, {
        {{1, "縮小"_sj}, {3, "縮小"_sj}},
        {{2, "拡大"_sj}, {5, "拡大"_sj}},
        {{4, "縮図"_sj}},
        {{6, "拡大図"_sj}},
        {{7, "縮図"_sj}},
        {{8, "拡大図"_sj}},
    });
    next_step();

    text_new_line(60, 7, "教科書P122 問1 をやろう。"_sj);
    next_step();

    // Both grids and everything below them give way to the closing lines.
    erase_box(0, GY3(1), 1760, 1800);
    text_new_line(60, 0, "ウの図形は、アの図形の"_sj);
    text_same_line(5, "2倍の拡大図"_sj);
    next_step();
    text_new_line(60, 0, "アの図形は、ウの図形の"_sj);
    text_same_line(5, "ﾀ1/2ﾀの縮図"_sj);
}

void SIMILARITY_DEFINITION() {
    begin_page(40, 30, 5);
    squared_paper(600, 200, 30, 21, 13, 0);
    set_grid_point(1, 3, 12);                          // A
    set_grid_point(2, GY5(1) - 2, t0014(1) - 4);       // B
    set_grid_point(3, GY5(1) + 1, t0014(2));           // C
    set_grid_point(6, 9, 10);                          // A'
    set_grid_point(7, GY5(6) - 4, t0014(6) - 8);       // B'
    set_grid_point(8, GY5(6) + 2, t0014(7));           // C'
    set_grid_point(11, GY5(6) + 9, t0014(6));          // D
    set_grid_point(12, GY5(7) + 9, t0014(7));          // E
    set_grid_point(13, GY5(8) + 9, t0014(8));          // F
    map_grid_points({1, 2, 3, 6, 7, 8, 11, 12, 13});

    text_at(40, 30, 0, "2つの図形があって、一方の図形を"_sj);
    text_same_line(0, "拡大または縮小したものと、"_sj);
    text_new_line(50, 0, "他方の図形が合同であるとき、"_sj);
    text_same_line(0, "この2つの図形は、"_sj);
    text_same_line(5, "相似"_sj);
    text_same_line(0, "である。"_sj);
    polygon_from_points(1, 3, figure_polygon(7, "A"_sj));
    polygon_from_points(11, 3, figure_polygon(7, "D"_sj));
    next_step();

    text_new_line(60, 7, "Q1"_sj);
    text_same_line(3, "△ABCと△DEF は相似ですか？"_sj);
    next_step();

    text_new_line(50, 0, "△ABCを2倍に拡大した△A'B'C'"_sj);
    text_new_line(50, 0, "をかくと"_sj);
    for (int k = 6; k <= 8; ++k) {
        vertex_disc(k);
        next_step();
    }

    polygon_from_points(6, 3, figure_polygon(5, ""));
    X(1) = "A'";
    X(2) = "B'";
    X(3) = "C'";
    // B' 5 px left and C' 7 px left and 10 px down, clear of the dots on
    // their points; C' also keeps a character's room from E beside it.
    polygon_with_moved_labels(6, 3, figure_polygon(5, "1"), {{2, -5, 0}, {3, -7, 10}});
    next_step();

    text_same_line(3, "△DEF≡△A'B'C'"_sj);
    text_same_line(0, "だから"_sj);
    next_step();
    text_new_line(50, 5, "△ABCと△DEF は相似"_sj);
    text_same_line(0, "である"_sj);
    next_step();

    text_new_line(60, 7, "Q2"_sj);
    text_same_line(3, "対応する辺の長さは？"_sj);
    text_new_line(50, 0, "DE="_sj);
    next_step();
    one_per_key({"2AB"_sj, ",EF="_sj, "2BC"_sj, ",FD="_sj, "2CA"_sj});

    text_new_line(60, 7, "Q3"_sj);
    text_same_line(3, "対応する角の大きさは？"_sj);
    text_new_line(50, 0, "∠D="_sj);
    next_step();
    one_per_key({"∠A"_sj, ",∠E="_sj, "∠B"_sj, ",∠F="_sj, "∠C"_sj});

    text_new_line(60, 3, "記号("_sj);
    text_same_line(5, "∽"_sj);
    text_same_line(3, ")"_sj);
    text_same_line(0, "…"_sj);
    text_same_line(3, "△ABCと△DEFが相似"_sj);
    text_new_line(50, 0, "であることを、"_sj);
    text_same_line(5, "△ABC∽△DEF"_sj);
    text_same_line(0, " と表す。"_sj);
}

void SIMILAR_QUADRILATERALS() {
    begin_page(72, 30, 5);
    text_at(B1 - 30, 30, 7, "Q1"_sj);
    text_same_line(3, "四角形ABCD∽四角形EFGH ですか？"_sj);
    squared_paper(36, 120, 30, 21, 13, 0);
    set_grid_point(1, 3, 12);                          // A
    set_grid_point(2, GY5(1) - 2, t0014(1) - 4);       // B
    set_grid_point(3, GY5(1) + 1, t0014(2));           // C
    set_grid_point(4, GY5(3), t0014(1) - 2);           // D
    set_grid_point(6, 9, 10);                          // A'
    set_grid_point(7, GY5(6) - 4, t0014(6) - 8);       // B'
    set_grid_point(8, GY5(6) + 2, t0014(7));           // C'
    set_grid_point(9, GY5(8), t0014(6) - 4);           // D'
    set_grid_point(11, GY5(6) + 8, t0014(6));          // E
    set_grid_point(12, GY5(9) + 4, t0014(9));          // H
    set_grid_point(13, GY5(8) + 4, t0014(8));          // G
    set_grid_point(14, GY5(7) + 16, t0014(7));         // F
    map_grid_points({1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14});

    polygon_from_points(1, 4, figure_polygon(7, "A"_sj));
    X(1) = "E";
    X(2) = "H";
    X(3) = "G";
    X(4) = "F";
    // F 10 px left, under its vertex: it keeps a character's room from the
    // line "Q3..." that the text column later prints beside it.
    polygon_with_moved_labels(11, 4, figure_polygon(7, "1"), {{4, -10, 0}});
    next_step();

    for (int k = 6; k <= 9; ++k) {
        vertex_disc(k);
        next_step();
    }
    polygon_from_points(6, 4, figure_polygon(7, ""));
    next_step();
    X(1) = "A'";
    X(2) = "B'";
    X(3) = "C'";
    X(4) = "D'";
    // B' 1 px left and D' 1 px right, clear of the dots on their points.
    polygon_with_moved_labels(6, 4, figure_polygon(7, "1"), {{2, -1, 0}, {4, 1, 0}});
    next_step();

    // The text column moves right of the grid.
    B1 = GY1 + 36;
    B2 = 30;
    text_at(B1 + 36, B2 + 50, 0, "四角形ABCDを2倍に拡大した"_sj);
    text_at(B1 + 36, 130, 0, "四角形A'B'C'D'をかくと"_sj);
    next_step();
    text_at(B1 + 36, 180, 3, "四角形EFGH≡四角形A'B'C'D'"_sj);
    text_new_line(50, 0, " だから"_sj);
    next_step();
    text_same_line(5, "相似"_sj);
    text_same_line(0, "である"_sj);
    next_step();

    text_new_line(60, 7, "Q2"_sj);
    text_same_line(3, "対応する辺の長さは？"_sj);
    text_new_line_at(B1 + 36, 50, 0, "EF="_sj);
    next_step();
    one_per_key({"2AB"_sj, ",FG="_sj, "2BC"_sj});
    text_new_line_at(B1 + 36, 50, 0, "GH=2CD,HE=2DA"_sj);
    next_step();

    text_new_line(60, 7, "Q3"_sj);
    text_same_line(3, "対応する角の大きさは？"_sj);
    text_new_line_at(B1 + 36, 50, 0, "∠E="_sj);
    next_step();
    one_per_key({"∠A"_sj, ",∠F="_sj, "∠B"_sj});
    text_new_line_at(B1 + 36, 50, 0, "∠G=∠C,∠H=∠D"_sj);
}

}  // namespace lesson::similar_figures

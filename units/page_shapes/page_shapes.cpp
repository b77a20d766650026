#include "page_shapes.h"

#include <cmath>

namespace lesson {

// ------------------------------------------------------------ aim banner

void show_aim_banner(std::initializer_list<Text> aim_lines, float aim_indent) {
    B1 = 44;
    B2 = 240;
    text_at(B1, B2, 3, "<めあて>"_sj);
    for (const Text& line : aim_lines) text_new_line_at(B1 + aim_indent, 65, 0, line);
}

// ------------------------------------------------------------ sub-menu loop

void run_sub_menu(const Text& bar, std::initializer_list<void (*)()> pages) {
    const float last_choice = static_cast<float>(pages.size()) + 1;
    for (;;) {
        KKAI = bar;
        ASK_NUMBER();
        A_NUM = AINP;
        AINP = 10;
        CLEAR_PROMPT_BAND();
        // A choice that is no number at all (a division by zero typed in the
        // field) is out of range like any other: the bar is shown again.
        if (!std::isfinite(A_NUM) || A_NUM < 1 || A_NUM > last_choice) continue;
        const int choice = to_int(A_NUM);
        if (choice >= last_choice) return;  // MAIN_MENU draws the menu again
        pages.begin()[choice - 1]();
    }
}

// ------------------------------------------------------------ page skeleton

void erase_page(float width, float height) { erase_box(0, 0, width, height); }

void begin_page(float column_x, float first_line_y, float line_width, float erase_width,
                float erase_height) {
    erase_page(erase_width, erase_height);
    B1 = column_x;
    B2 = first_line_y;
    YI1 = B1;
    if (line_width > 0) RT_SET_LINE_WIDTH(line_width);
}

void next_step() { WAIT_KEY(); }

// ------------------------------------------------------------ text flow

void pen_new_line(float n) { pen_at(B1, B2 + n); }
void pen_new_line_at(float x, float n) { pen_at(x, B2 + n); }
void pen_same_line(float gap) { pen_at(YI1 + gap, B2); }
void pen_at(float x, float y) {
    DSM1 = x;
    DSM2 = y;
}

void put_text_here(float colour, const Text& text) {
    YMOTO = colour;
    KKAI = text;
    PUT_TEXT();
    YI1 = DSM1;
    B2 = DSM2;
}

void text_new_line(float n, float colour, const Text& text) {
    pen_new_line(n);
    put_text_here(colour, text);
}

void text_new_line_at(float x, float n, float colour, const Text& text) {
    pen_new_line_at(x, n);
    put_text_here(colour, text);
}

void text_same_line(float colour, const Text& text) {
    pen_same_line();
    put_text_here(colour, text);
}

void text_same_line_gap(float gap, float colour, const Text& text) {
    pen_same_line(gap);
    put_text_here(colour, text);
}

void text_at(float x, float y, float colour, const Text& text) {
    pen_at(x, y);
    put_text_here(colour, text);
}

void label_at(float x, float y, float colour, const Text& text) {
    pen_at(x, y);
    YMOTO = colour;
    KKAI = text;
    PUT_TEXT();
}

void small_label_at(float x, float y, float colour, const Text& text) {
    pen_at(x, y);
    YMOTO = colour;
    KKAI = text;
    put_small_text();
}

// ------------------------------------------------------------ point table

void squared_paper(float left, float top, float cell, float columns, float rows,
                   float line_colour) {
    A41 = left;
    I = top;
    CCC2 = cell;
    IB8 = columns;
    X8 = rows;
    NO = line_colour;
    DRAW_SQUARE_GRID();
}

void set_grid_point(int k, float gx, float gy) {
    GY5(k) = gx;
    t0014(k) = gy;
}

static void map_grid_point(int k) {
    GY5(k) = TATE + CCC2 * GY5(k);
    t0014(k) = GX1 - CCC2 * t0014(k);
}

void map_grid_points(int first, int last) {
    for (int k = first; k <= last; ++k) map_grid_point(k);
}

void map_grid_points(std::initializer_list<int> points) {
    for (int k : points) map_grid_point(k);
}

// ------------------------------------------------------------ polygon from the table

void polygon_from_points(int first, int count, const PolygonLook& look) {
    polygon_with_moved_labels(first, count, look, {});
}

void polygon_with_moved_labels(int first, int count, const PolygonLook& look,
                               const std::vector<VertexLabelMove>& moves) {
    for (int j = 1; j <= count; ++j) {
        R1A(j, 1) = GY5(first + j - 1);
        R1A(j, 2) = t0014(first + j - 1);
    }
    table_polygon_with_moved_labels(count, look, moves);
}

void table_polygon_with_moved_labels(int count, const PolygonLook& look,
                                     const std::vector<VertexLabelMove>& moves) {
    HABA = static_cast<float>(count);
    XW = look.edge_width;
    NO = look.edge_colour;
    YMOTO = look.label_colour;
    SIZE1 = look.label_distance;
    YOKO = look.labels;
    polygon_label_moves = moves;
    DRAW_POLYGON();
    polygon_label_moves.clear();  // also when the polygon had no labels to take them
}

// ------------------------------------------------------------ fill-in answer boxes

static void draw_answer_box(const AnswerBoxLook& look, const Text& shown) {
    YMOTO = look.text_colour;
    NO = look.border_colour;
    TKAI2 = look.fill_colour;
    TANI = look.width;
    X8 = look.height;
    A = shown;
    BOX_TEXT_ON_LINE();
}

void put_answer_box(int k, const AnswerBoxLook& look, const Text& mark) {
    T(k) = DSM1;
    F(k) = DSM2;
    draw_answer_box(look, mark);
    YI1 = DSM1;
    B2 = DSM2;
}

void reveal_answer_box(int k, const AnswerBoxLook& look, const Text& answer) {
    pen_at(T(k), F(k));
    draw_answer_box(look, answer);
}

void reveal_answer_groups(const AnswerBoxLook& look, const std::vector<AnswerGroup>& groups) {
    for (const AnswerGroup& group : groups) {
        WAIT_KEY();
        for (const auto& [k, answer] : group) reveal_answer_box(k, look, answer);
    }
}

// ------------------------------------------------------------ random worked examples

float random_whole(float k, float c) {
    // Formed in single precision like every number of the lessons, so a value
    // on the border between two draws falls where it always has; only the
    // top, where rounding can lift r just below 1 up to c + k, is held back
    // to the last value (it would read past the numbers a page drew from).
    const float r = RT_RANDOM();
    const float scaled = r * k;
    const float shifted = scaled + c;
    float drawn = std::floor(shifted);
    if (drawn > c + k - 1) drawn = c + k - 1;
    if (drawn < c) drawn = c;
    return drawn;
}

void worked_example_loop(void (*one_example)()) {
    AINP = 3;
    while (AINP != 1) {
        one_example();
        STEP_PROMPT();
    }
}

}  // namespace lesson

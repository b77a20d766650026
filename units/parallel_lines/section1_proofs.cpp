// The two proofs of lesson 1 beside the base figure: the ratios of the sides
// through the similar triangles ABC and APQ (fill-in boxes answered one per
// key), and AP:PB = AQ:QC through the point F on BC with PF parallel to AC.
#include <utility>
#include <vector>

#include "pages.h"
#include "triangle_ratio.h"
#include "units/page_shapes/placed_labels.h"

namespace lesson::parallel_lines {

using namespace lesson1;

namespace {

// The blanks of the first proof: letter in colour 3, answer in colour 5, on
// fill 13 with a black border, 48 px high; each blank has its own width.
AnswerBoxLook proof_box(float width, float text_colour) { return {text_colour, 0, 13, width, 48}; }

// The first proof's shifts of the parts' "○": AP's and AQ's placed by the
// placer (units/page_shapes/placed_labels.h) from their shifts on the base
// figure (AP's 4 px left and 1 up, AQ's 6 px right and 4 up), as little
// further as they must to stand clear of the thick outline of ABC and the
// outline of APQ the next step draws, of PQ, and of the dots the high braces
// of AB and AC keep beside a text (their ends and their runs of touching
// dots), each by its part, whatever the font's ink.
SidePartShifts proof_1_part_shifts() {
    SidePartShifts shifts = base_figure_part_shifts;
    const auto placed = [](float a, float b, float side, Spot shift, float high_brace_end) {
        LengthArcLook look = arc_look(3, 3, side, 1, 0);
        look.label_dx = shift.x;
        look.label_dy = shift.y;
        const LengthArcSpots part = length_arc_spots(a, b, "○"_sj, look);
        labels::Ground ground;
        const float pen = RT_GET_LINE_WIDTH();  // the arcs are drawn with it
        ground.add_dotted_arc(part.dots, pen, false);
        ground.add_dotted_arc(length_arc_spots(a, high_brace_end, "△"_sj, arc_look(3, 3, side, 3, 40)).dots, pen,
                              false);
        add_table_lines(ground, 8, {{1, 2}, {2, 3}, {3, 1}});
        add_table_lines(ground, 5, {{1, 4}, {4, 5}, {5, 1}});
        std::vector<labels::names::Part> others;
        for (const auto& [p, q] : {std::pair{1.0f, 4.0f}, {4.0f, 5.0f}, {2.0f, 3.0f}, {1.0f, 5.0f}})
            if (p != a || q != b) others.push_back({table_point(p), table_point(q)});
        const Spot move = placed_label_at_move(
            part.label.x, part.label.y, "○"_sj,
            labels::names::part({table_point(a), table_point(b), part.dots}, others, labels::length_margin, side),
            std::move(ground));
        return Spot{shift.x + move.x, shift.y + move.y};
    };
    shifts.ap = placed(1, 4, 1, shifts.ap, 2);
    shifts.aq = placed(1, 5, -1, shifts.aq, 3);
    return shifts;
}

}  // namespace

void TRIANGLE_RATIO_PROOF_1() {
    erase_page();
    squared_paper(840, 90, 28, 14, 16, 15);
    DRAW_TRIANGLE_PQ();
    next_step();

    RT_SET_LINE_WIDTH(5);
    mark_pq_and_bc(3);
    next_step();

    MARK_SIDE_PARTS(proof_1_part_shifts());
    B1 = 40;
    B2 = 30;
    text_at(B1, B2, 3, "PQ∥BC　ならば AP:AB=AQ:AC=PQ:BC"_sj);
    text_at(B1, 100, 7, "<証明>"_sj);
    next_step();

    text_at(B1, 160, 0, "△ABCと△APQにおいて"_sj);
    highlight_apq_in_abc();
    mark_pq_and_bc(3);
    next_step();

    angle_arc(2, 1, 3, 3, 3, 50, 1, -1);
    next_step();
    angle_arc(4, 5, 1, 3, 3, 50, 1, 1, 1);
    next_step();
    angle_arc(1, 2, 3, 3, 3, 60, 2, 1);
    next_step();

    text_new_line(55, 0, "PQ∥BCより、"_sj);
    pen_same_line(10);
    put_answer_box(1, proof_box(256, 3), "ア"_sj);
    text_same_line_gap(4, 0, "は等しいから"_sj);
    text_new_line(55, 0, "∠ABC="_sj);
    pen_same_line(4);
    put_answer_box(2, proof_box(128, 3), "イ"_sj);
    text_same_line_gap(4, 3, "…①"_sj);
    text_new_line(55, 0, ""_sj);
    pen_at(44, B2);
    put_answer_box(3, proof_box(96, 3), "ウ"_sj);
    text_same_line_gap(10, 0, "は共通"_sj);
    text_same_line_gap(4, 3, "…②"_sj);
    text_new_line(55, 0, "①,②より"_sj);
    text_new_line(55, 0, ""_sj);
    pen_at(50, B2);
    put_answer_box(4, proof_box(160, 3), "エ"_sj);
    text_same_line_gap(20, 0, "がそれぞれ等しいので、"_sj);
    text_new_line(55, 3, "△ABC∽△APQ"_sj);
    text_new_line(55, 0, "したがって、"_sj);
    text_same_line(3, "AP:AB=AQ:AC=PQ:BC"_sj);
    next_step();

    reveal_answer_box(1, proof_box(256, 5), "平行線の同位角"_sj);
    next_step();
    reveal_answer_box(2, proof_box(128, 5), "∠APQ"_sj);
    next_step();
    reveal_answer_box(3, proof_box(96, 5), "∠A"_sj);
    next_step();
    reveal_answer_box(4, proof_box(160, 5), "2組の角"_sj);
    next_step();

    text_new_line(55, 7, "教科書P133 問1 をやろう。"_sj);
}

void TRIANGLE_RATIO_PROOF_2() {
    erase_page();
    squared_paper(840, 150, 28, 14, 16, 15);
    DRAW_TRIANGLE_PQ();
    B1 = 40;
    B2 = 30;
    text_at(B1, B2, 3, "PQ∥BC　ならば AP:PB=AQ:QC"_sj);
    text_new_line(50, 3, "<証明>"_sj);
    next_step();

    RT_SET_LINE_WIDTH(5);
    mark_pq_and_bc(3);
    next_step();

    MARK_SIDE_PARTS_F();
    next_step();

    segment(4, 6, 0);
    letter_at(6, -15, 2, 0, "F");  // 2 px down, clear of BC and PF
    parallel_marks(4, 6, {.count = 2, .from_a = 2, .to_b = 3, .size = 16, .colour = 3});
    parallel_marks(5, 3);
    XI2_PAGE = 920;
    B3 = 30;
    next_step();

    label_at(XI2_PAGE + 120, B3 + 120, 0, "PF=QC"_sj);
    letter_at(6, -10, -65, 5, "▲"_sj);  // 20 px right and 15 up, clear of PF
    next_step();

    label_at(XI2_PAGE, B3, 0, "△APQと△PBFで"_sj);
    next_step();
    angle_arc(2, 1, 3, 0, 7, 50, 1, -1);
    next_step();
    angle_arc(4, 5, 1, 0, 7, 50, 1, 1, 1);
    next_step();
    angle_arc(1, 2, 3, 0, 7, 50, 2, 1);
    next_step();
    angle_arc(4, 2, 6, 0, 7, 50, 2, 1);
    next_step();

    erase_box(920, 0, 1760, 90);
    label_at(920, 30, 0, "△APQ∽△PBF"_sj);
    label_at(920, 90, 0, "AP:PB=AQ:PF"_sj);
    next_step();

    // The reasons are written last, in the gap this line leaves above the
    // similarity: the column goes on 350 px lower and comes back later.
    text_new_line(50, 0, "△APQと△PBFにおいて"_sj);
    GX3(1) = B1;
    GY3(1) = B2;
    GX3(2) = B1;
    GY3(2) = B2 + 350;
    B1 = GX3(2);
    B2 = GY3(2);
    next_step();

    text_new_line(50, 3, "△APQ∽△PBF"_sj);
    next_step();
    text_same_line_gap(40, 0, "よって"_sj);
    text_new_line(50, 3, "AP:PB=AQ:PF"_sj);
    text_same_line(0, "…③"_sj);
    next_step();

    B1 = 460;
    B2 = 30;
    text_new_line(80, 7, "四角形PFCQは、"_sj);
    next_step();
    text_new_line(50, 0, "PQ∥BC,PF∥ACだから"_sj);
    text_new_line(50, 7, "平行四辺形"_sj);
    next_step();
    text_new_line(50, 0, "平行四辺形の対辺は"_sj);
    text_new_line(50, 0, "等しいので、"_sj);
    text_new_line(50, 3, "PF=QC"_sj);
    text_same_line(0, "…④"_sj);
    next_step();
    text_new_line(50, 0, "③,④より"_sj);
    text_new_line(50, 5, "AP:PB=AQ:QC"_sj);
    B1 = GX3(1);
    B2 = GY3(1);
    next_step();

    text_new_line(50, 0, "平行線の同位角は等しい"_sj);
    text_new_line(50, 0, "ので、PQ∥BCより、"_sj);
    text_new_line(50, 7, "∠APQ=∠PBF"_sj);
    text_same_line(0, "…①"_sj);
    next_step();
    text_new_line(50, 0, "PF∥ACより、"_sj);
    text_new_line(50, 7, "∠QAP=∠FPB"_sj);
    text_same_line(0, "…②"_sj);
    next_step();
    text_new_line(50, 0, "①,②より"_sj);
    text_same_line_gap(40, 0, "2組の角が"_sj);
    text_new_line(50, 0, "それぞれ等しいから"_sj);
    next_step();

    text_at(460, 600, 7, "教科書P135 問2 をやろう。"_sj);
}

}  // namespace lesson::parallel_lines

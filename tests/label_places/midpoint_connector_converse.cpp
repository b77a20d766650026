// Labels of Tamerlo's first section (the converse and its drills) moved
// clear of the texts and strokes around them, each with what it names.
#include <iterator>
#include <string>
#include <utility>

#include "label_places.h"

namespace lesson::label_places {

namespace {

// The random values that draw choice `k` of `n` (the middle of its range).
float choice(int k, int n) { return (static_cast<float>(k) - 0.5f) / static_cast<float>(n); }

// ①導入: AP:PB 1:1, 2:1 or 1:2, and P and Q where the ratios are equal
// (variant 1), one longer (2) or one shorter (4). As the page draws them: P,
// Q, and the lengths AP, AB, AQ, AC. AP:PB 1:1 draws the triangle with BC 10,
// CA 14, AB 12, the others the one with BC 9, CA 12, AB 18.
struct IntroExample {
    int ratio, variant;
    Spot p, q;
    const char* lengths[4];
};

// ⑤練習1: AP:PB 1:5 to 5:1 before P and Q move (variants as above), on the
// one triangle ABC: P, Q, and the lengths AP, PB, AQ, QC.
struct Drill1Example {
    int ratio, variant;
    Spot p, q;
    const char* lengths[4];
};

// ⑥練習2: EF, FD or DE parallel to a side (case 1, 2, 3) with the part f
// from 5 to 9: A to F, the lengths of AF, FB, BD, DC, CE, EA and their ratio
// numbers.
struct Drill2Example {
    int parallel, f;
    Spot points[6];
    const char* lengths[6];
    const char* numbers[6];
};

const IntroExample intro_examples[] = {
    {1, 1, {369.6, 317.4}, {509.6, 317.4}, {"6", "12", "7", "14"}},
    {1, 2, {364.0, 344.8}, {524.8, 340.9}, {"7", "12", "8", "14"}},
    {1, 4, {375.2, 290.0}, {494.4, 293.9}, {"5", "12", "6", "14"}},
    {2, 1, {471.3, 382.5}, {639.3, 382.5}, {"12", "18", "8", "12"}},
    {2, 2, {448.8, 399.0}, {626.5, 407.3}, {"13", "18", "9", "12"}},
    {2, 4, {493.9, 365.9}, {652.2, 357.6}, {"11", "18", "7", "12"}},
    {3, 1, {606.7, 282.9}, {690.7, 282.9}, {"6", "18", "4", "12"}},
    {3, 2, {584.1, 299.5}, {677.8, 307.8}, {"7", "18", "5", "12"}},
    {3, 4, {629.2, 266.3}, {703.5, 258.0}, {"5", "18", "3", "12"}},
};
const Drill1Example drill_1_examples[] = {
    {1, 1, {576.2, 210.9}, {626.2, 210.9}, {"5cm", "25cm", "4cm", "20cm"}},
    {1, 2, {567.2, 222.9}, {627.4, 225.9}, {"6cm", "24cm", "5cm", "19cm"}},
    {1, 4, {585.3, 199.0}, {625.1, 196.0}, {"4cm", "26cm", "3cm", "21cm"}},
    {2, 1, {531.0, 270.8}, {631.0, 270.8}, {"10cm", "20cm", "8cm", "16cm"}},
    {2, 2, {522.0, 282.7}, {632.2, 285.7}, {"11cm", "19cm", "9cm", "15cm"}},
    {2, 4, {540.0, 258.8}, {629.8, 255.8}, {"9cm", "21cm", "7cm", "17cm"}},
    {3, 1, {485.8, 330.6}, {635.8, 330.6}, {"15cm", "15cm", "12cm", "12cm"}},
    {3, 2, {476.7, 342.5}, {636.9, 345.5}, {"16cm", "14cm", "13cm", "11cm"}},
    {3, 4, {494.8, 318.6}, {634.6, 315.6}, {"14cm", "16cm", "11cm", "13cm"}},
    {4, 1, {440.5, 390.4}, {640.5, 390.4}, {"20cm", "10cm", "16cm", "8cm"}},
    {4, 2, {431.4, 402.3}, {641.7, 405.3}, {"21cm", "9cm", "17cm", "7cm"}},
    {4, 4, {449.6, 378.4}, {639.3, 375.4}, {"19cm", "11cm", "15cm", "9cm"}},
    {5, 1, {395.2, 450.2}, {645.2, 450.2}, {"25cm", "5cm", "20cm", "4cm"}},
    {5, 2, {386.2, 462.2}, {646.4, 465.1}, {"26cm", "4cm", "21cm", "3cm"}},
    {5, 4, {404.3, 438.2}, {644.1, 435.2}, {"24cm", "6cm", "19cm", "5cm"}},
};
const Drill2Example drill_2_examples[] = {
    {1, 5, {{934.3, 263.5}, {680.0, 500.0}, {1080.0, 500.0}, {846.7, 500.0}, {992.6, 358.1}, {832.6, 358.1}},
     {"5cm", "7.5cm", "6cm", "8.4cm", "6cm", "4cm"},
     {"2", "3", "5", "7", "3", "2"}},
    {1, 6, {{928.7, 243.7}, {680.0, 500.0}, {1080.0, 500.0}, {846.7, 500.0}, {989.2, 346.2}, {829.2, 346.2}},
     {"6cm", "9cm", "7cm", "9.8cm", "7.5cm", "5cm"},
     {"2", "3", "5", "7", "3", "2"}},
    {1, 7, {{924.1, 229.2}, {680.0, 500.0}, {1080.0, 500.0}, {846.7, 500.0}, {986.4, 337.5}, {826.4, 337.5}},
     {"7cm", "10.5cm", "8cm", "11.2cm", "9cm", "6cm"},
     {"2", "3", "5", "7", "3", "2"}},
    {1, 8, {{920.2, 218.1}, {680.0, 500.0}, {1080.0, 500.0}, {846.7, 500.0}, {984.1, 330.8}, {824.1, 330.8}},
     {"8cm", "12cm", "9cm", "12.6cm", "10.5cm", "7cm"},
     {"2", "3", "5", "7", "3", "2"}},
    {1, 9, {{916.9, 209.3}, {680.0, 500.0}, {1080.0, 500.0}, {846.7, 500.0}, {982.1, 325.6}, {822.1, 325.6}},
     {"9cm", "13.5cm", "10cm", "14cm", "12cm", "8cm"},
     {"2", "3", "5", "7", "3", "2"}},
    {2, 5, {{734.3, 227.6}, {680.0, 500.0}, {1027.2, 500.0}, {818.9, 500.0}, {905.2, 386.5}, {701.7, 391.0}},
     {"6cm", "4cm", "5cm", "7.5cm", "6cm", "8.4cm"},
     {"3", "2", "2", "3", "5", "7"}},
    {2, 6, {{758.6, 212.9}, {680.0, 500.0}, {1037.1, 500.0}, {822.9, 500.0}, {921.1, 380.4}, {711.4, 385.2}},
     {"7.5cm", "5cm", "6cm", "9cm", "7cm", "9.8cm"},
     {"3", "2", "2", "3", "5", "7"}},
    {2, 7, {{776.8, 202.9}, {680.0, 500.0}, {1044.6, 500.0}, {825.8, 500.0}, {933.0, 376.2}, {718.7, 381.1}},
     {"9cm", "6cm", "7cm", "10.5cm", "8cm", "11.2cm"},
     {"3", "2", "2", "3", "5", "7"}},
    {2, 8, {{791.0, 195.5}, {680.0, 500.0}, {1050.4, 500.0}, {828.1, 500.0}, {942.3, 373.1}, {724.4, 378.2}},
     {"10.5cm", "7cm", "8cm", "12cm", "9cm", "12.6cm"},
     {"3", "2", "2", "3", "5", "7"}},
    {2, 9, {{802.3, 189.9}, {680.0, 500.0}, {1055.0, 500.0}, {830.0, 500.0}, {949.7, 370.8}, {728.9, 376.0}},
     {"12cm", "8cm", "9cm", "13.5cm", "10cm", "14cm"},
     {"3", "2", "2", "3", "5", "7"}},
    {3, 5, {{889.9, 159.5}, {680.0, 500.0}, {957.8, 500.0}, {846.7, 500.0}, {930.6, 363.8}, {802.4, 301.4}},
     {"6cm", "8.4cm", "6cm", "4cm", "5cm", "7.5cm"},
     {"5", "7", "3", "2", "2", "3"}},
    {3, 6, {{883.3, 155.5}, {680.0, 500.0}, {977.6, 500.0}, {858.6, 500.0}, {939.9, 362.2}, {798.6, 299.1}},
     {"7cm", "9.8cm", "7.5cm", "5cm", "6cm", "9cm"},
     {"5", "7", "3", "2", "2", "3"}},
    {3, 7, {{879.6, 153.3}, {680.0, 500.0}, {992.5, 500.0}, {867.5, 500.0}, {947.3, 361.3}, {796.4, 297.8}},
     {"8cm", "11.2cm", "9cm", "6cm", "7cm", "10.5cm"},
     {"5", "7", "3", "2", "2", "3"}},
    {3, 8, {{877.3, 152.0}, {680.0, 500.0}, {1004.1, 500.0}, {874.4, 500.0}, {953.3, 360.8}, {795.1, 297.0}},
     {"9cm", "12.6cm", "10.5cm", "7cm", "8cm", "12cm"},
     {"5", "7", "3", "2", "2", "3"}},
    {3, 9, {{875.7, 151.2}, {680.0, 500.0}, {1013.3, 500.0}, {880.0, 500.0}, {958.3, 360.5}, {794.2, 296.5}},
     {"10cm", "14cm", "12cm", "8cm", "9cm", "13.5cm"},
     {"5", "7", "3", "2", "2", "3"}},
};

const char* const variant_names[] = {"", "equal", "longer", "", "shorter"};

std::string intro_name(const IntroExample& e) {
    const char* ratios[] = {"", "1_to_1", "2_to_1", "1_to_2"};
    return std::string("converse_intro_") + ratios[e.ratio] + "_" + variant_names[e.variant] + "_";
}

std::string drill_1_name(const Drill1Example& e) {
    return "converse_drill_1_" + std::to_string(e.ratio) + "_to_" + std::to_string(6 - e.ratio) + "_" +
           variant_names[e.variant] + "_";
}

std::string drill_2_name(const Drill2Example& e) {
    const char* segments[] = {"", "ef", "fd", "de"};
    return std::string("converse_drill_2_") + segments[e.parallel] + "_parallel_f" + std::to_string(e.f) + "_";
}

// A moved label of a drill's example: the case's name, the label as
// printed and what it names.
struct ExampleLabel {
    std::string name, label;
    Names names;
};

Figure intro_figure(const IntroExample& e) {
    const Spot a = e.ratio == 1 ? Spot{403.2, 152.8} : Spot{742.0, 183.4};
    const Spot c = e.ratio == 1 ? Spot{616, 482} : Spot{588, 482};
    return {{{"A", a}, {"B", {336, 482}}, {"C", c}, {"P", e.p}, {"Q", e.q}}};
}

// P and Q moved clear of the sides they stand on and of the dots that AB's
// and AC's arcs keep near their ends; AP's and AQ's lengths clear of AP and
// AQ and of those dots, AB's and AC's clear of their arcs and of P and Q.
std::vector<ExampleLabel> intro_labels(const IntroExample& e) {
    const Figure fig = intro_figure(e);
    const std::string name = intro_name(e);
    return {
        {name + "p_clear_of_ab_and_its_arc", "P", point(fig, "P")},
        {name + "q_clear_of_ac_and_its_arc", "Q", point(fig, "Q")},
        {name + "ap_length_clear_of_ap_and_ab_arc", e.lengths[0], side(fig, "A", "P")},
        {name + "ab_length_clear_of_its_arc_and_p", e.lengths[1], arc(fig, "A", "B", 1, 60)},
        {name + "aq_length_clear_of_aq_and_ac_arc", e.lengths[2], side(fig, "Q", "A")},
        {name + "ac_length_clear_of_its_arc_and_q", e.lengths[3], arc(fig, "C", "A", 1, 60)},
    };
}

// The four arcs meet at P and at Q: the names stand clear of the dots that
// run together there, and the lengths of their own arcs' dots and of the names.
std::vector<ExampleLabel> drill_1_labels(const Drill1Example& e) {
    const Spot a = {621.5, 151.1}, b = {350, 510}, c = {650, 510};
    const Figure fig = {{{"A", a}, {"B", b}, {"C", c}, {"P", e.p}, {"Q", e.q}}};
    const std::string name = drill_1_name(e);
    return {
        {name + "p_clear_of_the_arcs_meeting_at_p", "P", point(fig, "P")},
        {name + "q_clear_of_the_arcs_meeting_at_q", "Q", point(fig, "Q")},
        {name + "ap_length_clear_of_its_arc_and_p", e.lengths[0], arc(fig, "A", "P", 1, 40)},
        {name + "pb_length_clear_of_its_arc_and_p", e.lengths[1], arc(fig, "P", "B", 1, 40)},
        {name + "aq_length_clear_of_its_arc_and_q", e.lengths[2], arc(fig, "A", "Q", -1, 40)},
        {name + "qc_length_clear_of_its_arc_and_q", e.lengths[3], arc(fig, "Q", "C", -1, 40)},
    };
}

Figure drill_2_figure(const Drill2Example& e) {
    Figure fig;
    for (int k = 0; k < 6; ++k) fig.points.push_back({std::string(1, "ABCDEF"[k]), e.points[k]});
    return fig;
}

// The names stand before the arcs are drawn, so that the arcs break for
// them; each part's ratio number beside it under its arc (60 px high), its
// length outside the arc clear of the names and the numbers.
std::vector<ExampleLabel> drill_2_labels(const Drill2Example& e) {
    const Figure fig = drill_2_figure(e);
    const std::string name = drill_2_name(e);
    const char* const parts[] = {"af", "fb", "bd", "dc", "ce", "ea"};
    const char* const ends = "AFBDCEA";
    std::vector<ExampleLabel> labels;
    for (int k = 0; k < 6; ++k) {
        const std::string a(1, ends[k]), b(1, ends[k + 1]);
        labels.push_back({name + parts[k] + "_ratio_under_its_arc", e.numbers[k], side(fig, a, b)});
        labels.push_back({name + parts[k] + "_length_clear_of_its_ratio", e.lengths[k],
                          arc(fig, a, b, 1, 60)});
    }
    for (const char* n : {"D", "E", "F"}) labels.push_back({name + n + "_clear_of_the_arcs", n, point(fig, n)});
    return labels;
}

}  // namespace

std::vector<MovedLabel> moved_labels_midpoint_connector_converse() {
    const std::string intro = "1{enter}1{enter}", proof_1 = "1{enter}2{enter}",
                      proof_2 = "1{enter}3{enter}", theorem = "1{enter}4{enter}",
                      drill_1 = "1{enter}5{enter}", drill_2 = "1{enter}6{enter}",
                      question_8 = "1{enter}7{enter}";
    // The two proofs' triangle (BC 10, CA 14, AB 12, AP:AB = 2:3), the
    // theorem's two figures (P and Q on the sides; P and Q beyond A, with
    // R) and the triangle of question 8 with F, D and E on its sides.
    const Figure proof_1_figure = {
        {{"A", {803.2, 152.8}}, {"B", {736, 482}}, {"C", {1016, 482}}, {"P", {758.4, 372.3}}, {"Q", {945.1, 372.3}}}};
    const Figure proof_2_figure = {{{"A", {963.2, 212.8}},
                                    {"B", {896, 542}},
                                    {"C", {1176, 542}},
                                    {"P", {918.4, 432.3}},
                                    {"Q", {1105.1, 432.3}},
                                    {"R", {1198.4, 432.3}}}};
    const Figure sides_figure = {
        {{"A", {803.2, 212.8}}, {"B", {736, 542}}, {"C", {1016, 542}}, {"P", {758.4, 432.3}}, {"Q", {945.1, 432.3}}}};
    const Figure beyond_a_figure = {{{"A", {891.25, 256.3}},
                                     {"B", {816, 526}},
                                     {"C", {1040, 526}},
                                     {"P", {928.9, 121.45}},
                                     {"Q", {816.9, 121.45}},
                                     {"R", {1152.9, 121.45}}}};
    const Figure question_8_figure = {{{"A", {854.3, 123.0}},
                                       {"B", {685, 415}},
                                       {"C", {1135, 415}},
                                       {"F", {752.7, 298.2}},
                                       {"D", {865, 415}},
                                       {"E", {1010.2, 285.2}}}};
    const Figure& q8 = question_8_figure;
    std::vector<MovedLabel> table = {
        // The first proof: the ○ of AP and of AQ inside the triangle, clear of
        // the arc of AB (and AC) that runs 20 px outside the arc of AP (AQ).
        {"converse_proof_1_q_clear_of_ac", "tamerlo", "1-2", proof_1, "Q", point(proof_1_figure, "Q")},
        {"converse_proof_1_ap_circle_inside_clear_of_the_arcs", "tamerlo", "1-2", proof_1 + steps(1), "○",
         side(proof_1_figure, "A", "P")},
        {"converse_proof_1_aq_circle_inside_clear_of_the_arcs", "tamerlo", "1-2", proof_1 + steps(6), "○",
         side(proof_1_figure, "A", "Q")},
        // The second proof with the parallelogram PBCR and its angle marks.
        {"converse_proof_2_circle_beside_ap", "tamerlo", "1-3", proof_2 + steps(9), "○",
         side(proof_2_figure, "A", "P")},
        {"converse_proof_2_dot_beside_aq", "tamerlo", "1-3", proof_2 + steps(9), "●", side(proof_2_figure, "A", "Q")},
        {"converse_proof_2_triangle_beside_pb", "tamerlo", "1-3", proof_2 + steps(9), "△",
         side(proof_2_figure, "P", "B")},
        {"converse_proof_2_triangle_beside_rc", "tamerlo", "1-3", proof_2 + steps(9), "△",
         side(proof_2_figure, "R", "C")},
        {"converse_proof_2_black_triangle_beside_qc", "tamerlo", "1-3", proof_2 + steps(9), "▲",
         side(proof_2_figure, "Q", "C")},
        {"converse_proof_2_q_clear_of_pr", "tamerlo", "1-3", proof_2 + steps(9), "Q", point(proof_2_figure, "Q")},
        {"converse_proof_2_r_clear_of_pr_and_rc", "tamerlo", "1-3", proof_2 + steps(9), "R",
         point(proof_2_figure, "R")},
        {"converse_proof_2_c_below_the_triangle_beside_rc", "tamerlo", "1-3", proof_2 + steps(9), "C",
         point(proof_2_figure, "C")},
        // The converse on the sides: the signs of AP, AQ, PB and QC.
        {"converse_theorem_circle_inside_beside_ap", "tamerlo", "1-4", theorem + steps(6), "○",
         side(sides_figure, "A", "P")},
        {"converse_theorem_dot_inside_beside_aq", "tamerlo", "1-4", theorem + steps(6), "●",
         side(sides_figure, "A", "Q")},
        {"converse_theorem_white_square_inside_beside_pb", "tamerlo", "1-4", theorem + steps(6), "□",
         side(sides_figure, "P", "B")},
        {"converse_theorem_black_square_outside_beside_qc", "tamerlo", "1-4", theorem + steps(6), "■",
         side(sides_figure, "Q", "C")},
        // The converse: P and Q beyond A with the vertical angles marked, then R.
        {"converse_theorem_circle_beside_aq", "tamerlo", "1-4", theorem + steps(13), "○",
         side(beyond_a_figure, "A", "Q")},
        {"converse_theorem_square_beside_qc", "tamerlo", "1-4", theorem + steps(13), "□",
         side(beyond_a_figure, "Q", "C")},
        {"converse_theorem_black_square_beside_pb", "tamerlo", "1-4", theorem + steps(13), "■",
         side(beyond_a_figure, "P", "B")},
        {"converse_theorem_qc_circle_clear_of_ac", "tamerlo", "1-4", theorem + steps(15), "○",
         side(beyond_a_figure, "Q", "C")},
        {"converse_theorem_pb_dot_clear_of_ticks", "tamerlo", "1-4", theorem + steps(21), "●",
         side(beyond_a_figure, "P", "B")},
        {"converse_theorem_rc_dot_clear_of_ticks_and_chevrons", "tamerlo", "1-4", theorem + steps(21), "●",
         side(beyond_a_figure, "R", "C")},
        // A 13 px left and 3 down, clear of AB, AC and the touching dots
        // where the arcs of AP and QA end at A.
        {"converse_theorem_a_between_ab_and_ac_clear_of_the_arcs_ending_at_a", "tamerlo", "1-4", theorem + steps(21),
         "A", point(beyond_a_figure, "A")},
        {"converse_theorem_p_clear_of_pr", "tamerlo", "1-4", theorem + steps(21), "P", point(beyond_a_figure, "P")},
        {"converse_theorem_q_clear_of_pr", "tamerlo", "1-4", theorem + steps(21), "Q", point(beyond_a_figure, "Q")},
        {"converse_theorem_r_clear_of_pr", "tamerlo", "1-4", theorem + steps(21), "R", point(beyond_a_figure, "R")},
        // The answer to question 8: D and E clear of the touching dots where
        // the arcs of their two parts meet; the circled ratio numbers inside the
        // triangle, FB's above BD's rather than beside it on one line; the
        // lengths of CE and EA clear of the dots that would read as a
        // decimal point before them.
        {"converse_question_8_d_clear_of_the_arcs_meeting_at_d", "tamerlo", "1-7", question_8 + steps(2), "D",
         point(q8, "D")},
        {"converse_question_8_e_clear_of_ca_and_the_arcs_meeting_at_e", "tamerlo", "1-7", question_8 + steps(2), "E",
         point(q8, "E")},
        {"converse_question_8_ea_length_not_read_as_a_decimal", "tamerlo", "1-7", question_8, "5",
         arc(q8, "E", "A", 1, 20)},
        {"converse_question_8_ce_length_not_read_as_a_decimal", "tamerlo", "1-7", question_8, "4",
         arc(q8, "C", "E", 1, 20)},
        {"converse_question_8_af_ratio_3_clear_of_ab", "tamerlo", "1-7", question_8 + steps(2), "③",
         side(q8, "A", "F")},
        {"converse_question_8_fb_ratio_2_above_bd_ratio", "tamerlo", "1-7", question_8 + steps(2), "②",
         side(q8, "F", "B")},
        {"converse_question_8_bd_ratio_2_clear_of_bc_and_fb_ratio", "tamerlo", "1-7", question_8 + steps(2), "②",
         side(q8, "B", "D")},
        {"converse_question_8_dc_ratio_3_beside_ce_ratio", "tamerlo", "1-7", question_8 + steps(2), "③",
         side(q8, "D", "C")},
        {"converse_question_8_ratio_4_clear_of_ac", "tamerlo", "1-7", question_8 + steps(2), "④", side(q8, "C", "E")},
        {"converse_question_8_ratio_5_clear_of_ac", "tamerlo", "1-7", question_8 + steps(2), "⑤", side(q8, "E", "A")},
    };

    // The drills' examples, each drawn by its own random values up to the
    // step that shows all its labels. Every label of ①導入 and of ⑤練習1 in
    // every example: the arcs keep their dots where the names and lengths
    // once broke them, and each label moves by what the drawn triangle asks.
    // Of ⑥練習2 two moved labels an example, taken in turn so that every
    // label of the figure comes up in several examples; all of those of the
    // example the issue names.
    auto some_of = [&table](const std::vector<ExampleLabel>& labels, std::size_t example, std::size_t count,
                            const std::string& page, const std::string& keys, const std::vector<float>& random) {
        for (std::size_t k = 0; k < count; ++k) {
            const ExampleLabel& l = labels[(example * count + k) % labels.size()];
            table.push_back({l.name, "tamerlo", page, keys, l.label, l.names, random});
        }
    };
    auto every_label = [&table](const std::vector<ExampleLabel>& labels, const std::string& page, const std::string& keys,
                           const std::vector<float>& random) {
        for (const ExampleLabel& l : labels) table.push_back({l.name, "tamerlo", page, keys, l.label, l.names, random});
    };
    for (const IntroExample& e : intro_examples)
        every_label(intro_labels(e), "1-1", intro, {choice(e.ratio, 3), choice(e.variant, 4)});
    for (const Drill1Example& e : drill_1_examples)
        every_label(drill_1_labels(e), "1-5", drill_1, {choice(e.ratio, 5), choice(e.variant, 4)});
    for (std::size_t i = 0; i < std::size(drill_2_examples); ++i) {
        const Drill2Example& e = drill_2_examples[i];
        const std::vector<ExampleLabel> labels = drill_2_labels(e);
        const std::vector<float> random = {choice(e.parallel, 3), choice(e.f - 4, 5)};
        // FD∥AC with f = 8 (AF 10.5 cm, FB 7 cm): the ratio numbers 3 and 2
        // once stood beside these lengths on one line, the arcs of AF and FB
        // ran through the name F, and D and E stood against the arcs' dots
        // (E, 2 px up, clear of the touching dots where CE's and EA's meet).
        if (e.parallel == 2 && e.f == 8)
            for (const ExampleLabel& l : labels)
                table.push_back({l.name, "tamerlo", "1-6", drill_2 + steps(2), l.label, l.names, random});
        else
            some_of(labels, i, 2, "1-6", drill_2 + steps(2), random);
    }

    // Every example of ①導入 and of ⑥練習2 in one visit, the labels that every
    // example prints (the names P and Q; the names D, E, F and the ratio
    // numbers) standing clear at each step; what they name is measured on
    // the last example.
    std::vector<float> intro_random, drill_2_random;
    std::string intro_keys = intro, drill_2_keys = drill_2;
    for (const IntroExample& e : intro_examples) {
        intro_random.insert(intro_random.end(), {choice(e.ratio, 3), choice(e.variant, 4)});
        intro_keys += &e == std::end(intro_examples) - 1 ? "" : "{enter}2{enter}";
    }
    for (const Drill2Example& e : drill_2_examples) {
        drill_2_random.insert(drill_2_random.end(), {choice(e.parallel, 3), choice(e.f - 4, 5)});
        drill_2_keys += &e == std::end(drill_2_examples) - 1 ? steps(2) : steps(3) + "2{enter}";
    }
    const Figure intro_last = intro_figure(std::end(intro_examples)[-1]);
    for (const char* n : {"P", "Q"})
        table.push_back({std::string("converse_intro_every_example_") + n + "_clear", "tamerlo", "1-1", intro_keys, n,
                         point(intro_last, n), intro_random});
    // The last example, DE∥AB with f = 9: ratio numbers 5, 7, 3, 2, 2, 3.
    const Figure drill_2_last = drill_2_figure(std::end(drill_2_examples)[-1]);
    const std::pair<const char*, Names> every_example_labels[] = {
        {"D", point(drill_2_last, "D")},     {"E", point(drill_2_last, "E")},     {"F", point(drill_2_last, "F")},
        {"5", side(drill_2_last, "A", "F")}, {"7", side(drill_2_last, "F", "B")}, {"3", side(drill_2_last, "B", "D")},
        {"2", side(drill_2_last, "D", "C")},
    };
    for (const auto& [label, names] : every_example_labels)
        table.push_back({std::string("converse_drill_2_every_example_") + label + "_clear", "tamerlo", "1-6",
                         drill_2_keys, label, names, drill_2_random});
    return table;
}

std::vector<LabelException> exceptions_midpoint_connector_converse() {
    return {
    };
}

}  // namespace lesson::label_places

// Labels of peltrix moved clear of the texts and strokes around them, each
// with what it names.

#include <cstdlib>

#include "label_places.h"

namespace lesson::label_places {

namespace {

// The keys that show example n of a ratio drill (1: its first).
std::string drill_example(const std::string& page, int n) {
    std::string keys = "1{enter}" + page + "{enter}";
    for (int k = 1; k < n; ++k) keys += "{enter}2{enter}";
    return keys;
}

// The random values of n examples of a ratio drill, all with the same ratio:
// 0.1 draws AP:PB = 1:1, 0.5 draws 2:1, 0.9 draws 1:2.
std::vector<float> drill_ratio(float value, int n) { return std::vector<float>(n, value); }

// One visit to a ratio drill through every example it can draw: each of its
// `labellings` with each ratio, the ratios in the order given; it ends
// showing the last example.
struct DrillVisit {
    std::string keys;
    std::vector<float> random;
};
DrillVisit every_example(const std::string& page, int labellings, std::initializer_list<float> ratios) {
    DrillVisit visit{"1{enter}" + page + "{enter}", {}};
    for (float ratio : ratios)
        for (int k = 0; k < labellings; ++k) {
            if (!visit.random.empty()) visit.keys += "{enter}2{enter}";
            visit.random.push_back(ratio);
        }
    return visit;
}

// Practice drill numbers F(0), F(2), F(4) as drawn (F(0) 2 to 7, the others 2 to 10).
std::vector<float> practice_draw(int f0, int f2, int f4) {
    return {(f0 - 1.5f) / 6, (f2 - 1.5f) / 9, (f4 - 1.5f) / 9};
}

// Practice drill numbers: F(0) = 5, F(2) = 2, and F(4) as given (3 to 10),
// so that the four labels of an example differ.
std::vector<float> practice_numbers(int f4) { return practice_draw(5, 2, f4); }
// The ratio drills' triangle for AP:PB = 1:1, 2:1 and 1:2 (B, C and A are
// the same for 2:1 and 1:2).
const Figure drill_1_1{{{"A", {403.2, 152.8}}, {"B", {336, 482}}, {"C", {616, 482}}, {"P", {369.6, 317.4}},
                        {"Q", {509.6, 317.4}}}};
const Figure drill_2_1{{{"A", {742.0, 183.4}}, {"B", {336, 482}}, {"C", {588, 482}}, {"P", {471.3, 382.5}},
                        {"Q", {639.3, 382.5}}}};
const Figure drill_1_2{{{"A", {742.0, 183.4}}, {"B", {336, 482}}, {"C", {588, 482}}, {"P", {606.7, 282.9}},
                        {"Q", {690.7, 282.9}}}};

// Lesson 1's base figure, drawn from three grid origins: the first proof and
// the explanation, the second proof, the theorem.
Figure base_figure(double dx, double dy) {
    const Figure at_840_538{{{"A", {963.2, 152.789}}, {"B", {896, 482}}, {"C", {1176, 482}},
                             {"P", {918.4, 372.263}}, {"Q", {1105.07, 372.263}}}};
    Figure f;
    for (const auto& [name, at] : at_840_538.points) f.points.push_back({name, {at.x + dx, at.y + dy}});
    return f;
}
const Figure proof_1 = base_figure(0, 0);
const Figure proof_2 = [] {
    Figure f = base_figure(0, 60);
    f.points.push_back({"F", {989.3, 542}});
    return f;
}();
const Figure theorem_base = base_figure(-160, 60);
// The explanation's figures: P and Q on the sides, P and Q beyond A.
const Figure explain_on_sides{{{"A", {986.562, 91.018}}, {"B", {910, 575}}, {"C", {1190, 575}},
                               {"P", {932.969, 429.806}}, {"Q", {1128.97, 429.806}}}};
const Figure explain_beyond_a{{{"A", {1004.06, 237.87}}, {"B", {910, 575}}, {"C", {1190, 575}},
                               {"P", {1051.09, 69.315}}, {"Q", {911.094, 69.315}}}};
// The theorem's figure with P and Q beyond A and F beyond C.
const Figure theorem_beyond_a{{{"A", {811.25, 256.30}}, {"B", {736, 526}}, {"C", {960, 526}},
                               {"P", {848.875, 121.452}}, {"Q", {736.875, 121.452}}, {"F", {1072, 526}}}};
// Exercise 2's triangle.
const Figure exercise_2{{{"A", {1010, 131.432}}, {"B", {680, 480}}, {"C", {1100, 480}}, {"P", {790, 363.81}},
                         {"Q", {1070, 363.81}}}};
// Exercise 1, and exercise 3's three parts.
const Figure exercise_1{{{"A", {705, 112.824}}, {"B", {660, 470}}, {"C", {1110, 470}}, {"P", {675, 350.941}},
                         {"Q", {975, 350.941}}}};
const Figure exercise_3_1{{{"A", {1072.0, 194.8}}, {"B", {520, 430}}, {"C", {920, 430}}, {"P", {851.2, 288.9}},
                           {"Q", {1011.2, 288.9}}}};
const Figure exercise_3_2{{{"A", {987.6, 224.3}}, {"B", {680, 480}}, {"C", {1180, 480}}, {"P", {864.6, 326.6}},
                           {"Q", {1064.6, 326.6}}}};
const Figure exercise_3_3{{{"A", {898.3, 380.3}}, {"B", {680, 480}}, {"C", {1160, 480}}, {"P", {971.1, 347.1}},
                           {"Q", {811.1, 347.1}}}};

// Lesson 2's figure of three parallels in the standard frame (m's points D,
// E; the ends of l, m and l'), and in the theorem's frame, 40 px right.
Figure parallel_figure(double dx) {
    const Figure standard{{{"A", {809.125, 171.706}}, {"B", {780.375, 399.902}}, {"C", {766, 514}},
                           {"D", {964.375, 399.902}}, {"E", {1042, 514}}, {"A'", {947.125, 171.706}},
                           {"B'", {1102.375, 399.902}}, {"C'", {1180, 514}}}};
    Figure f;
    for (const auto& [name, at] : standard.points) f.points.push_back({name, {at.x + dx, at.y}});
    return f;
}
const Figure parallels = parallel_figure(0);
const Figure theorem_parallels = parallel_figure(40);
// The lines' ends: l from its top (812, 148.886) to its bottom, m likewise.
const Names line_l = side({812, 148.886}, {763.125, 536.820});
const Names line_m = side({796.188, 152.690}, {1054.938, 533.016});
const Names theorem_line_l = side({852, 148.886}, {803.125, 536.820});
const Names theorem_line_m = side({836.188, 152.690}, {1094.938, 533.016});
const Names theorem_line_l_prime = side({974.188, 152.690}, {1232.938, 533.016});

// The theorem's line m slid with the arrow keys `cells` cells right (left
// where negative) from its place through A: the keys that show it, its
// name, and the arcs a' (A to D) and b' (D to E) it carries.
std::string theorem_m_slid(int cells) {
    std::string keys = "2{enter}4{enter}" + steps(3);
    for (int k = 0; k < std::abs(cells); ++k) keys += cells < 0 ? "{left}" : "{right}";
    return keys;
}
Spot slid(const std::string& point, int cells) {
    const Spot at = theorem_parallels[point];
    return {at.x + 23 * cells, at.y};
}
Names theorem_line_m_slid(int cells) { return side({836.188 + 23 * cells, 152.690}, {1094.938 + 23 * cells, 533.016}); }
Names theorem_m_arc(const std::string& a, const std::string& b, int cells) {
    return arc(slid(a, cells), slid(b, cells), arc_middle(slid(a, cells), slid(b, cells), -1, 20));
}

// The practice drills' points: drill 1 (two lines that do not meet), drill
// 2 (two lines crossing between m and n, at (920, 353.3)).
const Figure practice_1{{{"1", {763.3, 155.9}}, {"2", {712, 488}}, {"4", {748.6, 250.8}}, {"6", {859.3, 155.9}},
                         {"7", {945.2, 250.8}}, {"8", {1160, 488}}}};
const Figure practice_2{{{"1", {1000, 140}}, {"2", {970, 220}}, {"3", {880, 460}}, {"4", {760, 140}},
                         {"5", {820, 220}}, {"6", {1000, 460}}}};
// Exercises 4 and 5 on four parallels: the first and second lines' points on p, q, r, s.
const Figure exercise_4{{{"10", {1088, 445}}, {"11", {1143.2, 537}}}};
const Figure exercise_5{{{"3", {814.3, 238}}, {"4", {783.25, 445}}, {"16", {889.21, 445}}, {"17", {827.44, 537}}}};

// The angle bisector's figure, and the exercise's figure (1).
const Figure bisector{{{"A", {1021, 290.84}}, {"B", {790, 505}}, {"C", {1140, 505}}, {"D", {986.88, 505}},
                       {"E", {1200.67, 124.27}}}};
const Figure bisector_exercise_1{{{"A", {1115, 32.2}}, {"B", {800, 310}}, {"C", {1150, 310}}, {"D", {1010, 310}}}};
// The exercise's figure (2): the corner of its frame, where its number stands.
const Figure bisector_exercise_2{{{"frame corner", {560, 225}}}};

// A short AQ: its arc runs 20 px out inside AC's, 40 px out on the same
// side, and its length stands beyond AC's arc.
const std::string aq_between_arcs =
    "between AQ's arc and AC's no place keeps the room of AQ's length, so it stands beyond AC's arc";

}  // namespace

std::vector<MovedLabel> moved_labels_parallel_lines() {
    const std::vector<float> practice_2_keys_random = [] {
        std::vector<float> r = practice_numbers(9);
        for (float v : practice_numbers(6)) r.push_back(v);
        return r;
    }();
    // Drill 2 after one example of drill 1: the random numbers of both.
    const auto then_drill_2 = [](std::vector<float> drill_2) {
        std::vector<float> r = practice_numbers(9);
        r.insert(r.end(), drill_2.begin(), drill_2.end());
        return r;
    };
    const std::string drill_2_keys = "2{enter}6{enter}" + steps(5) + "1{enter}{enter}";
    // Every example of the two ratio drills in one visit each: AP:PB = 1:1,
    // 2:1 and 1:2 with every labelling. The first ends on 1:2 with AQ's
    // "4cm" and AC's "xcm"; the second on 1:2 (AQ's "4cm", AP's "6cm", PB's
    // "xcm"), or on 1:1 (AQ's and QC's "7cm").
    const DrillVisit intro_visit = every_example("1", 12, {0.1f, 0.5f, 0.9f});
    const DrillVisit sim_2_visit = every_example("5", 4, {0.1f, 0.5f, 0.9f});
    const DrillVisit sim_2_visit_ending_1_to_1 = every_example("5", 4, {0.5f, 0.9f, 0.1f});
    std::vector<MovedLabel> table = {
        // The ratio drills: P clear of a flat AB, Q clear of AC and PQ's end
        // on either side AC leans, and the lengths clear of each other, of AC
        // and of the names P and Q, in every example.
        {"drill_p_clear_of_a_flat_ab", "peltrix", "1-1", drill_example("1", 1), "P", point(drill_2_1, "P"),
         drill_ratio(0.5f, 1)},
        {"drill_q_clear_of_ac_leaning_left", "peltrix", "1-1", drill_example("1", 1), "Q", point(drill_1_1, "Q"),
         drill_ratio(0.1f, 1)},
        {"drill_ab_length_clear_of_ap_length", "peltrix", "1-1", drill_example("1", 1), "18cm",
         arc(drill_2_1, "A", "B", 1, 40), drill_ratio(0.5f, 1)},
        {"drill_ab_length_a_character_from_p_at_its_middle", "peltrix", "1-1", drill_example("1", 1), "12cm",
         arc(drill_1_1, "A", "B", 1, 40), drill_ratio(0.1f, 1)},
        {"drill_ab_length_x_a_character_from_p_at_its_middle", "peltrix", "1-1", drill_example("1", 6), "xcm",
         arc(drill_1_1, "A", "B", 1, 40), drill_ratio(0.1f, 6)},
        {"drill_short_pq_length_clear_of_ac", "peltrix", "1-1", drill_example("1", 4), "3cm",
         arc(drill_1_2, "P", "Q", 1, 20), drill_ratio(0.9f, 4)},
        {"drill_ac_length_x_clear_of_q", "peltrix", "1-1", drill_example("1", 2), "xcm",
         arc(drill_1_1, "C", "A", 1, 40), drill_ratio(0.1f, 2)},
        {"drill_ac_length_clear_of_q", "peltrix", "1-1", drill_example("1", 1), "14cm",
         arc(drill_1_1, "C", "A", 1, 40), drill_ratio(0.1f, 1)},
        // The arcs end at P and Q, where their dots run solid: with 1:1 P
        // under its point, with 2:1 Q in the corner of PQ and AC, with 1:2 Q
        // under its point; with 1:2 AQ's length clear of AC's high arc.
        {"drill_p_under_the_arcs_at_p", "peltrix", "1-1", drill_example("1", 1), "P", point(drill_1_1, "P"),
         drill_ratio(0.1f, 1)},
        {"drill_q_in_the_corner_of_pq_and_ac", "peltrix", "1-1", drill_example("1", 1), "Q", point(drill_2_1, "Q"),
         drill_ratio(0.5f, 1)},
        {"drill_q_under_its_point_on_a_short_aq", "peltrix", "1-1", drill_example("1", 1), "Q",
         point(drill_1_2, "Q"), drill_ratio(0.9f, 1)},
        {"drill_short_aq_length_x_clear_of_the_ac_arc", "peltrix", "1-1", drill_example("1", 1), "xcm",
         arc(drill_1_2, "Q", "A", 1, 20), drill_ratio(0.9f, 1), aq_between_arcs},
        {"drill_short_aq_length_clear_of_the_ac_arc", "peltrix", "1-1", drill_example("1", 2), "4cm",
         arc(drill_1_2, "Q", "A", 1, 20), drill_ratio(0.9f, 2), aq_between_arcs},
        {"drill_every_example_p_clear", "peltrix", "1-1", intro_visit.keys, "P", point(drill_1_2, "P"),
         intro_visit.random},
        {"drill_every_example_q_clear", "peltrix", "1-1", intro_visit.keys, "Q", point(drill_1_2, "Q"),
         intro_visit.random},
        {"drill_every_example_x_clear", "peltrix", "1-1", intro_visit.keys, "xcm", arc(drill_1_2, "C", "A", 1, 40),
         intro_visit.random},
        {"drill_every_example_aq_length_4_clear", "peltrix", "1-1", intro_visit.keys, "4cm",
         arc(drill_1_2, "Q", "A", 1, 20), intro_visit.random, aq_between_arcs},
        // The second drill: the arcs of AP and PB meet at P, of AQ and QC at
        // Q, and every arc runs solid, its dots touching: P and Q clear of
        // the arcs at their points, every length clear of its own arc.
        {"drill_2_p_clear_of_the_arcs_at_p", "peltrix", "1-5", drill_example("5", 1), "P", point(drill_1_1, "P"),
         drill_ratio(0.1f, 1)},
        {"drill_2_q_clear_of_the_arcs_at_q", "peltrix", "1-5", drill_example("5", 1), "Q", point(drill_1_1, "Q"),
         drill_ratio(0.1f, 1)},
        {"drill_2_p_clear_of_a_flat_ab_and_the_arcs_at_p", "peltrix", "1-5", drill_example("5", 1), "P",
         point(drill_2_1, "P"), drill_ratio(0.5f, 1)},
        {"drill_2_q_clear_of_ac_leaning_right_and_the_arcs_at_q", "peltrix", "1-5", drill_example("5", 1), "Q",
         point(drill_2_1, "Q"), drill_ratio(0.5f, 1)},
        {"drill_2_p_short_ap_clear_of_a_flat_ab_and_the_arcs_at_p", "peltrix", "1-5", drill_example("5", 1), "P",
         point(drill_1_2, "P"), drill_ratio(0.9f, 1)},
        {"drill_2_q_short_aq_clear_of_the_arcs_at_q", "peltrix", "1-5", drill_example("5", 1), "Q",
         point(drill_1_2, "Q"), drill_ratio(0.9f, 1)},
        {"drill_2_ap_length_clear_of_its_arc", "peltrix", "1-5", drill_example("5", 3), "xcm",
         arc(drill_1_1, "A", "P", 1, 20), drill_ratio(0.1f, 3)},
        {"drill_2_pb_length_clear_of_its_arc", "peltrix", "1-5", drill_example("5", 4), "xcm",
         arc(drill_1_1, "P", "B", 1, 20), drill_ratio(0.1f, 4)},
        {"drill_2_aq_length_clear_of_its_arc", "peltrix", "1-5", drill_example("5", 1), "xcm",
         arc(drill_1_1, "Q", "A", 1, 20), drill_ratio(0.1f, 1)},
        {"drill_2_qc_length_clear_of_its_arc", "peltrix", "1-5", drill_example("5", 2), "xcm",
         arc(drill_1_1, "C", "Q", 1, 20), drill_ratio(0.1f, 2)},
        {"drill_2_pb_length_clear_of_its_arc_on_a_flat_ab", "peltrix", "1-5", drill_example("5", 1), "6cm",
         arc(drill_2_1, "P", "B", 1, 20), drill_ratio(0.5f, 1)},
        {"drill_2_qc_length_clear_of_its_arc_on_ac_leaning_right", "peltrix", "1-5", drill_example("5", 1), "4cm",
         arc(drill_2_1, "C", "Q", 1, 20), drill_ratio(0.5f, 1)},
        {"drill_2_ap_length_clear_of_its_arc_on_a_flat_ab", "peltrix", "1-5", drill_example("5", 1), "6cm",
         arc(drill_1_2, "A", "P", 1, 20), drill_ratio(0.9f, 1)},
        {"drill_2_short_aq_length_clear_of_its_arc", "peltrix", "1-5", drill_example("5", 2), "4cm",
         arc(drill_1_2, "Q", "A", 1, 20), drill_ratio(0.9f, 2)},
        {"drill_2_every_example_p_clear", "peltrix", "1-5", sim_2_visit.keys, "P", point(drill_1_2, "P"),
         sim_2_visit.random},
        {"drill_2_every_example_q_clear", "peltrix", "1-5", sim_2_visit.keys, "Q", point(drill_1_2, "Q"),
         sim_2_visit.random},
        {"drill_2_every_example_x_clear", "peltrix", "1-5", sim_2_visit.keys, "xcm", arc(drill_1_2, "P", "B", 1, 20),
         sim_2_visit.random},
        {"drill_2_every_example_4_clear", "peltrix", "1-5", sim_2_visit.keys, "4cm", arc(drill_1_2, "Q", "A", 1, 20),
         sim_2_visit.random},
        {"drill_2_every_example_6_clear", "peltrix", "1-5", sim_2_visit.keys, "6cm", arc(drill_1_2, "A", "P", 1, 20),
         sim_2_visit.random},
        {"drill_2_every_example_7_clear", "peltrix", "1-5", sim_2_visit_ending_1_to_1.keys, "7cm",
         arc(drill_1_1, "C", "Q", 1, 20), sim_2_visit_ending_1_to_1.random},
        // The first proof: the "○" of AP, AQ and PQ clear of the sides, of
        // the thick outlines and, breaking them, of the high braces of AB and
        // AC; AP's and AQ's placed by the label placer from 4 px left and 1
        // up, and from 6 px right and 4 up, which follows the font's glyphs
        // (text_collision_test's LabelsPlacedFromARecord replays them with
        // other fonts).
        {"proof_1_ap_circle_clear_of_ab_and_its_brace", "peltrix", "1-2", "1{enter}2{enter}" + steps(3), "○",
         side(proof_1, "A", "P")},
        {"proof_1_aq_circle_clear_of_ac_and_its_brace", "peltrix", "1-2", "1{enter}2{enter}" + steps(3), "○",
         side(proof_1, "A", "Q")},
        {"proof_1_pq_circle_clear_of_pq", "peltrix", "1-2", "1{enter}2{enter}" + steps(3), "○",
         side(proof_1, "P", "Q")},
        // Exercise 1: Q clear of AC.
        {"exercise_1_q_clear_of_ac", "peltrix", "1-3", "1{enter}3{enter}", "Q", point(exercise_1, "Q")},
        // The explanation: Q clear of AC, BC's sign clear of the number
        // field, and with P and Q beyond A the "○" clear of the sides, A over
        // the brace of AB that sets out from it, B and C clear of the braces'
        // ends.
        {"explain_q_clear_of_ac", "peltrix", "1-4", "1{enter}4{enter}" + steps(1), "Q",
         point(explain_on_sides, "Q")},
        {"explain_a_over_the_brace_of_ab", "peltrix", "1-4", "1{enter}4{enter}" + steps(19), "A",
         point(explain_beyond_a, "A")},
        {"explain_b_clear_of_the_braces_at_b", "peltrix", "1-4", "1{enter}4{enter}" + steps(19), "B",
         point(explain_beyond_a, "B")},
        {"explain_c_clear_of_the_braces_at_c", "peltrix", "1-4", "1{enter}4{enter}" + steps(19), "C",
         point(explain_beyond_a, "C")},
        {"explain_bc_sign_clear_of_the_field", "peltrix", "1-4", "1{enter}4{enter}" + steps(19), "△",
         arc(explain_beyond_a, "B", "C", 1, 40)},
        {"explain_ap_circle_clear_of_ap", "peltrix", "1-4", "1{enter}4{enter}" + steps(19), "○",
         side(explain_beyond_a, "A", "P")},
        {"explain_aq_circle_clear_of_aq", "peltrix", "1-4", "1{enter}4{enter}" + steps(19), "○",
         side(explain_beyond_a, "A", "Q")},
        {"explain_pq_circle_clear_of_pq", "peltrix", "1-4", "1{enter}4{enter}" + steps(19), "○",
         side(explain_beyond_a, "P", "Q")},
        // The second proof: F clear of BC and PF, PF's sign clear of PF, Q
        // clear of the end of AQ's brace.
        {"proof_2_f_clear_of_bc_and_pf", "peltrix", "1-6", "1{enter}6{enter}" + steps(3), "F", point(proof_2, "F")},
        {"proof_2_q_clear_of_the_end_of_aq_brace", "peltrix", "1-6", "1{enter}6{enter}" + steps(2), "Q",
         point(proof_2, "Q")},
        // Exercise 2: P and Q clear of the ends of the arcs that meet at them.
        {"exercise_2_p_clear_of_the_arcs_at_p", "peltrix", "1-7", "1{enter}7{enter}", "P", point(exercise_2, "P")},
        {"exercise_2_q_clear_of_the_arcs_at_q", "peltrix", "1-7", "1{enter}7{enter}", "Q", point(exercise_2, "Q")},
        {"proof_2_pf_sign_clear_of_pf", "peltrix", "1-6", "1{enter}6{enter}" + steps(4), "▲",
         side(proof_2, "P", "F")},
        // The theorem: the "○" of AP, AQ and PQ clear of the sides on both
        // figures, Q clear of the end of AQ's brace; with P and Q beyond A, A
        // clear of PB and over the brace of AB, C clear of the braces' ends,
        // the signs clear of the thick side PB, of BC's brace and of PF's
        // chevrons, PQ's "○" clear of the name Q.
        {"theorem_q_clear_of_the_end_of_aq_brace", "peltrix", "1-8", "1{enter}8{enter}" + steps(2), "Q",
         point(theorem_base, "Q")},
        {"theorem_ap_circle_clear_of_ab", "peltrix", "1-8", "1{enter}8{enter}" + steps(1), "○",
         side(theorem_base, "A", "P")},
        {"theorem_aq_circle_clear_of_ac", "peltrix", "1-8", "1{enter}8{enter}" + steps(1), "○",
         side(theorem_base, "A", "Q")},
        {"theorem_pq_circle_clear_of_pq", "peltrix", "1-8", "1{enter}8{enter}" + steps(1), "○",
         side(theorem_base, "P", "Q")},
        {"theorem_beyond_a_ap_circle_clear_of_ap", "peltrix", "1-8", "1{enter}8{enter}" + steps(8), "○",
         side(theorem_beyond_a, "A", "P")},
        {"theorem_beyond_a_aq_circle_clear_of_aq", "peltrix", "1-8", "1{enter}8{enter}" + steps(8), "○",
         side(theorem_beyond_a, "A", "Q")},
        {"theorem_beyond_a_pq_circle_a_character_from_q", "peltrix", "1-8", "1{enter}8{enter}" + steps(8), "○",
         side(theorem_beyond_a, "P", "Q")},
        {"theorem_a_clear_of_pb", "peltrix", "1-8", "1{enter}8{enter}" + steps(11), "A",
         point(theorem_beyond_a, "A")},
        {"theorem_a_over_the_brace_of_ab", "peltrix", "1-8", "1{enter}8{enter}" + steps(8), "A",
         point(theorem_beyond_a, "A")},
        {"theorem_c_clear_of_the_braces_at_c", "peltrix", "1-8", "1{enter}8{enter}" + steps(8), "C",
         point(theorem_beyond_a, "C")},
        {"theorem_beyond_a_bc_triangle_clear_of_its_brace", "peltrix", "1-8", "1{enter}8{enter}" + steps(8), "△",
         arc(theorem_beyond_a, "B", "C", 1, 40)},
        {"theorem_pb_triangle_clear_of_pb", "peltrix", "1-8", "1{enter}8{enter}" + steps(16), "△",
         side(theorem_beyond_a, "P", "B")},
        {"theorem_qc_sign_clear_of_pf_chevrons", "peltrix", "1-8", "1{enter}8{enter}" + steps(18), "▲",
         side(theorem_beyond_a, "Q", "C")},
        // Exercise 3: A, P and Q clear of the sides and the thick outline, Q
        // under its point in part (1), clear of the arcs that end at Q, AQ's
        // y and AC's 8 a character's room from the name Q, AP's length clear
        // of the name P, AB's "6" a character's room from the "y".
        {"exercise_3_a_clear_of_the_outline", "peltrix", "1-9", "1{enter}9{enter}" + steps(1), "A",
         point(exercise_3_1, "A")},
        {"exercise_3_p_clear_of_ab", "peltrix", "1-9", "1{enter}9{enter}" + steps(1), "P", point(exercise_3_1, "P")},
        {"exercise_3_q_under_its_point", "peltrix", "1-9", "1{enter}9{enter}" + steps(1), "Q",
         point(exercise_3_1, "Q")},
        {"exercise_3_aq_length_a_character_from_q", "peltrix", "1-9", "1{enter}9{enter}", "y",
         arc(exercise_3_1, "A", "Q", -1, 20)},
        {"exercise_3_ac_length_a_character_from_q", "peltrix", "1-9", "1{enter}9{enter}" + steps(6), "8",
         arc(exercise_3_2, "A", "C", -1, 40)},
        {"exercise_3_q_clear_of_ac", "peltrix", "1-9", "1{enter}9{enter}" + steps(7), "Q", point(exercise_3_2, "Q")},
        {"exercise_3_ap_length_clear_of_p", "peltrix", "1-9", "1{enter}9{enter}" + steps(14), "2",
         arc(exercise_3_3, "A", "P", 1, 10)},
        {"exercise_3_ab_length_clear_of_y", "peltrix", "1-9", "1{enter}9{enter}" + steps(14), "6",
         arc(exercise_3_3, "A", "B", 1, 20)},
        // The parallels' figure: l clear of its end, m clear above l, "a" and
        // both "a'" clear of their arcs.
        {"parallels_l_clear_of_its_end", "peltrix", "2-3", "2{enter}3{enter}", "l", line_l},
        {"theorem_l_clear_of_its_end", "peltrix", "2-4", "2{enter}4{enter}", "l", theorem_line_l},
        {"theorem_m_clear_above_l", "peltrix", "2-4", "2{enter}4{enter}" + steps(1), "m", theorem_line_m},
        {"theorem_a_clear_of_its_arc", "peltrix", "2-4", "2{enter}4{enter}" + steps(2), "a",
         arc(theorem_parallels, "A", "B", -1, 20)},
        {"theorem_a_prime_on_m_clear_of_its_arc", "peltrix", "2-4", "2{enter}4{enter}" + steps(2), "a'",
         arc(theorem_parallels, "A", "D", -1, 20)},
        {"theorem_a_prime_on_l_prime_clear_of_its_arc", "peltrix", "2-4", "2{enter}4{enter}" + steps(2), "a'",
         arc(theorem_parallels, "A'", "B'", -1, 20)},
        // m slid across: where it crosses l, the lengths of l and of m each
        // stand by their own part, clear of the other line and arc; between
        // l' and m, m's lengths stand left of m and those of l' left of l'
        // once m has passed it; m's name stands clear of the names l and l'.
        {"theorem_slid_a_below_m", "peltrix", "2-4", theorem_m_slid(-2), "a",
         arc(theorem_parallels, "A", "B", -1, 20)},
        {"theorem_slid_a_above_the_crossing", "peltrix", "2-4", theorem_m_slid(-4), "a",
         arc(theorem_parallels, "A", "B", -1, 20)},
        {"theorem_slid_a_prime_below_the_crossing", "peltrix", "2-4", theorem_m_slid(-4), "a'",
         theorem_m_arc("A", "D", -4)},
        {"theorem_slid_b_above_b_prime", "peltrix", "2-4", theorem_m_slid(-10), "b",
         arc(theorem_parallels, "B", "C", -1, 20)},
        {"theorem_slid_b_prime_right_of_m", "peltrix", "2-4", theorem_m_slid(-10), "b'",
         theorem_m_arc("D", "E", -10)},
        {"theorem_slid_b_left_of_l", "peltrix", "2-4", theorem_m_slid(-9), "b",
         arc(theorem_parallels, "B", "C", -1, 20)},
        {"theorem_slid_b_prime_left_of_m_below_q", "peltrix", "2-4", theorem_m_slid(-11), "b'",
         theorem_m_arc("D", "E", -11)},
        {"theorem_slid_m_right_of_its_top", "peltrix", "2-4", theorem_m_slid(1), "m", theorem_line_m_slid(1)},
        {"theorem_slid_a_prime_left_of_m_near_l_prime", "peltrix", "2-4", theorem_m_slid(4), "a'",
         theorem_m_arc("A", "D", 4)},
        {"theorem_slid_b_prime_left_of_m_near_l_prime", "peltrix", "2-4", theorem_m_slid(4), "b'",
         theorem_m_arc("D", "E", 4)},
        {"theorem_slid_m_above_left_of_l_prime", "peltrix", "2-4", theorem_m_slid(5), "m", theorem_line_m_slid(5)},
        {"theorem_slid_l_prime_clear_of_m", "peltrix", "2-4", theorem_m_slid(5), "l'", theorem_line_l_prime},
        {"theorem_slid_m_on_l_prime", "peltrix", "2-4", theorem_m_slid(6), "m", theorem_line_m_slid(6)},
        {"theorem_slid_a_prime_left_of_l_prime", "peltrix", "2-4", theorem_m_slid(8), "a'",
         arc(theorem_parallels, "A'", "B'", -1, 20)},
        {"theorem_slid_b_prime_left_of_l_prime", "peltrix", "2-4", theorem_m_slid(8), "b'",
         arc(theorem_parallels, "B'", "C'", -1, 20)},
        // The first proof on the parallels: every name clear of the parallel
        // under it, of l, l' and m and of the chevrons, A' a character's room
        // from the name l', B', C' and D clear of the arcs that end at them;
        // the marks' signs clear of the ticks.
        {"proof_1_l_clear_of_its_end", "peltrix", "2-2", "2{enter}2{enter}", "l", line_l},
        {"proof_1_a_clear_of_the_chevron", "peltrix", "2-2", "2{enter}2{enter}" + steps(1), "A",
         point(parallels, "A")},
        {"proof_1_b_clear_of_the_chevron", "peltrix", "2-2", "2{enter}2{enter}" + steps(1), "B",
         point(parallels, "B")},
        {"proof_1_c_clear_of_the_chevron", "peltrix", "2-2", "2{enter}2{enter}" + steps(1), "C",
         point(parallels, "C")},
        {"proof_1_a_prime_a_character_from_l_prime", "peltrix", "2-2", "2{enter}2{enter}", "A'",
         point(parallels, "A'")},
        {"proof_1_b_prime_clear_of_l_prime_and_the_arcs", "peltrix", "2-2", "2{enter}2{enter}" + steps(3), "B'",
         point(parallels, "B'")},
        {"proof_1_c_prime_clear_of_r_and_the_arc", "peltrix", "2-2", "2{enter}2{enter}" + steps(3), "C'",
         point(parallels, "C'")},
        {"proof_1_m_clear_above_l", "peltrix", "2-2", "2{enter}2{enter}" + steps(4), "m", line_m},
        {"proof_1_d_clear_of_m_and_the_arcs", "peltrix", "2-2", "2{enter}2{enter}" + steps(6), "D",
         point(parallels, "D")},
        {"proof_1_e_clear_of_m", "peltrix", "2-2", "2{enter}2{enter}" + steps(5), "E", point(parallels, "E")},
        {"proof_1_dots_clear_of_the_ticks", "peltrix", "2-2", "2{enter}2{enter}" + steps(7), "●",
         arc(parallels, "A'", "B'", -1, 20)},
        // Exercise 4: c' clear of s.
        {"exercise_4_c_prime_clear_of_s", "peltrix", "2-5", "2{enter}5{enter}", "c'",
         arc(exercise_4, "10", "11", -1, 20)},
        // The practice drills: the length beside l, and beside m, clear of
        // it; the upper length of drill 2's first line clear of its arc
        // however narrow, and nearer its own line than m however wide.
        {"practice_1_length_clear_of_l", "peltrix", "2-6", "2{enter}6{enter}", "9",
         arc(practice_1, "6", "7", -1, 20), practice_numbers(9)},
        {"practice_2_length_clear_of_m", "peltrix", "2-6", drill_2_keys, "6", arc(practice_2, "4", "5", 1, 20),
         practice_2_keys_random},
        {"practice_2_two_digit_upper_length_nearer_its_line_than_m", "peltrix", "2-6", drill_2_keys, "10",
         arc(practice_2, "1", "2", -1, 20), then_drill_2(practice_draw(2, 10, 10))},
        {"practice_2_upper_length_7_clear_of_its_arc", "peltrix", "2-6", drill_2_keys, "7",
         arc(practice_2, "1", "2", -1, 20), then_drill_2(practice_draw(2, 7, 9))},
        // Where the two lines cross between m and n, each length from m to n
        // stands by its own line: read swapped, 4:x = 7:16 would give
        // x = 64/7 instead of 28.
        {"practice_2_crossing_lines_16_by_the_first_line", "peltrix", "2-6", drill_2_keys, "16",
         side(practice_2, "2", "3"), then_drill_2(practice_draw(4, 4, 7))},
        {"practice_2_crossing_lines_x_by_the_second_line", "peltrix", "2-6", drill_2_keys, "x",
         side(practice_2, "5", "6"), then_drill_2(practice_draw(4, 4, 7))},
        {"practice_2_crossing_lines_70_by_the_first_line", "peltrix", "2-6", drill_2_keys, "70",
         side(practice_2, "2", "3"), then_drill_2(practice_draw(7, 10, 10))},
        // Exercise 5: the 10 clear of s, the 24 clear of its arc.
        {"exercise_5_10_clear_of_s", "peltrix", "2-7", "2{enter}7{enter}", "10",
         arc(exercise_5, "16", "17", -1, 20)},
        {"exercise_5_24_clear_of_its_arc", "peltrix", "2-7", "2{enter}7{enter}", "24",
         arc(exercise_5, "3", "4", -1, 20)},
        // The bisector theorem: D clear of BC, AD and the braces that meet
        // at D, A clear of AE and its brace, the dot of the angle DAC a
        // character's room from the dot of BAD, the signs of BD and AE clear
        // of their braces (the dot of BAD placed by the label placer from 6 px
        // left and 4 down, which follows the font's glyphs); the exercise's
        // x cm clear above the 16 cm below it.
        {"bisector_d_clear_of_bc_and_the_braces", "peltrix", "3-1", "3{enter}1{enter}" + steps(3), "D",
         point(bisector, "D")},
        {"bisector_a_clear_of_ae_and_its_brace", "peltrix", "3-1", "3{enter}1{enter}" + steps(5), "A",
         point(bisector, "A")},
        {"bisector_bd_dot_clear_of_its_brace", "peltrix", "3-1", "3{enter}1{enter}" + steps(3), "●",
         arc(bisector, "B", "D", 1, 20)},
        // AE's sign is placed from 8 px left and 5 up by the label placer, which follows the font's
        // glyphs (text_collision_test's LabelsPlacedFromARecord replays it with other fonts).
        {"bisector_ae_triangle_clear_of_its_brace", "peltrix", "3-1", "3{enter}1{enter}" + steps(5), "△",
         arc(bisector, "A", "E", -1, 20)},
        {"bisector_dac_dot_a_character_from_the_bad_dot", "peltrix", "3-1", "3{enter}1{enter}" + steps(1), "●",
         angle(bisector, "A", "D", "C")},
        {"bisector_exercise_xcm_clear_of_16cm", "peltrix", "3-2", "3{enter}2{enter}", "xcm",
         arc(bisector_exercise_1, "B", "D", 1, 20)},
        // The exercise's figure number (2) 1 px left of its frame's corner,
        // clear of the touching dots of AB's arc, which breaks around it.
        {"bisector_exercise_2_number_clear_of_the_ab_arc", "peltrix", "3-2", "3{enter}2{enter}", "(2)",
         point(bisector_exercise_2, "frame corner")},
    };
    return table;
}

std::vector<LabelException> exceptions_parallel_lines() {
    return {
        {"peltrix", "3-1", "●", "the circle ", 0,
         "The bisector theorem: the dot of the angle ACE stands in its narrow opening at C, where the brace of "
         "AC, drawn five steps before, runs through the opening 20 px from AC. The opening is 52 px wide 80 px "
         "out from C and the dot 30 px wide: no spot inside it near enough to C to read as its angle's keeps "
         "2 px from the brace's dots. It touches the brace's dots along the 45 px of the brace from (1115.5, "
         "421.8) to (1131.5, 457.8) (two of them with the lessons' fonts on Debian 12, a third beside them "
         "with FreeType 2.13's ink of the dot), and nothing else there.",
         LabelException::Box{1110, 415, 1137, 463}},
    };
}

}  // namespace lesson::label_places

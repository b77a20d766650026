// Labels of peltrix moved clear of the texts and strokes around them.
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

// Practice drill numbers: F(0) = 5, F(2) = 2, and F(4) as given (3 to 10),
// so that the four labels of an example differ.
std::vector<float> practice_numbers(int f4) { return {3.5f / 6, 0.5f / 9, (f4 - 1.5f) / 9}; }

}  // namespace

std::vector<MovedLabel> moved_labels_parallel_lines() {
    const std::vector<float> practice_2 = [] {
        std::vector<float> r = practice_numbers(9);
        for (float v : practice_numbers(6)) r.push_back(v);
        return r;
    }();
    return {
        // The ratio drills: P clear of a flat AB, Q clear of AC and PQ's end
        // on either side AC leans, and the lengths clear of each other, of AC
        // and of the name Q, in every example.
        {"drill_p_clear_of_a_flat_ab", "peltrix", "1-1", drill_example("1", 1), "P", {}, drill_ratio(0.5f, 1)},
        {"drill_q_clear_of_ac_leaning_left", "peltrix", "1-1", drill_example("1", 1), "Q", {}, drill_ratio(0.1f, 1)},
        {"drill_ab_length_clear_of_ap_length", "peltrix", "1-1", drill_example("1", 1), "18cm", {}, drill_ratio(0.5f, 1)},
        {"drill_short_pq_length_clear_of_ac", "peltrix", "1-1", drill_example("1", 4), "3cm", {}, drill_ratio(0.9f, 4)},
        {"drill_ac_length_x_clear_of_q", "peltrix", "1-1", drill_example("1", 2), "xcm", {}, drill_ratio(0.1f, 2)},
        {"drill_ac_length_clear_of_q", "peltrix", "1-1", drill_example("1", 1), "14cm", {}, drill_ratio(0.1f, 1)},
        {"drill_2_p_clear_of_a_flat_ab", "peltrix", "1-5", drill_example("5", 1), "P", {}, drill_ratio(0.9f, 1)},
        {"drill_2_q_clear_of_ac_leaning_right", "peltrix", "1-5", drill_example("5", 1), "Q", {}, drill_ratio(0.5f, 1)},
        // The first proof: the "○" of AP, AQ and PQ clear of the thick outlines.
        {"proof_1_circles_clear_of_the_outlines", "peltrix", "1-2", "1{enter}2{enter}" + steps(3), "○"},
        // Exercise 1: Q clear of AC.
        {"exercise_1_q_clear_of_ac", "peltrix", "1-3", "1{enter}3{enter}", "Q"},
        // The explanation: Q and A clear of the sides, BC's sign clear of the number field.
        {"explain_q_clear_of_ac", "peltrix", "1-4", "1{enter}4{enter}" + steps(1), "Q"},
        {"explain_a_clear_of_ab", "peltrix", "1-4", "1{enter}4{enter}" + steps(2), "A"},
        {"explain_bc_sign_clear_of_the_field", "peltrix", "1-4", "1{enter}4{enter}" + steps(19), "△"},
        // The second proof: F clear of BC and PF, PF's sign clear of PF.
        {"proof_2_f_clear_of_bc_and_pf", "peltrix", "1-6", "1{enter}6{enter}" + steps(3), "F"},
        {"proof_2_pf_sign_clear_of_pf", "peltrix", "1-6", "1{enter}6{enter}" + steps(4), "▲"},
        // The theorem with P and Q beyond A: A clear of PB, the signs clear of
        // the thick side PB and of PF's chevrons.
        {"theorem_a_clear_of_pb", "peltrix", "1-8", "1{enter}8{enter}" + steps(11), "A"},
        {"theorem_pb_triangle_clear_of_pb", "peltrix", "1-8", "1{enter}8{enter}" + steps(16), "△"},
        {"theorem_qc_sign_clear_of_pf_chevrons", "peltrix", "1-8", "1{enter}8{enter}" + steps(18), "▲"},
        // Exercise 3: A, P and Q clear of the sides and the thick outline, AP's
        // length clear of the name P, AB's "6" clear of the "y".
        {"exercise_3_a_clear_of_the_outline", "peltrix", "1-9", "1{enter}9{enter}" + steps(1), "A"},
        {"exercise_3_p_clear_of_ab", "peltrix", "1-9", "1{enter}9{enter}" + steps(1), "P"},
        {"exercise_3_q_clear_of_ac", "peltrix", "1-9", "1{enter}9{enter}" + steps(7), "Q"},
        {"exercise_3_ap_length_clear_of_p", "peltrix", "1-9", "1{enter}9{enter}" + steps(14), "2"},
        {"exercise_3_ab_length_clear_of_y", "peltrix", "1-9", "1{enter}9{enter}" + steps(14), "6"},
        // The parallels' figure: l clear of its own end, m clear above l.
        {"parallels_l_clear_of_its_end", "peltrix", "2-3", "2{enter}3{enter}", "l"},
        {"theorem_l_clear_of_its_end", "peltrix", "2-4", "2{enter}4{enter}", "l"},
        {"theorem_m_clear_above_l", "peltrix", "2-4", "2{enter}4{enter}" + steps(1), "m"},
        // The first proof on the parallels: every name clear of the parallel
        // under it, of l, l' and m and of the chevrons; the marks' signs clear
        // of the ticks.
        {"proof_1_l_clear_of_its_end", "peltrix", "2-2", "2{enter}2{enter}", "l"},
        {"proof_1_a_clear_of_the_chevron", "peltrix", "2-2", "2{enter}2{enter}" + steps(1), "A"},
        {"proof_1_b_clear_of_the_chevron", "peltrix", "2-2", "2{enter}2{enter}" + steps(1), "B"},
        {"proof_1_c_clear_of_the_chevron", "peltrix", "2-2", "2{enter}2{enter}" + steps(1), "C"},
        {"proof_1_a_prime_clear_of_l_prime", "peltrix", "2-2", "2{enter}2{enter}", "A'"},
        {"proof_1_b_prime_clear_of_l_prime", "peltrix", "2-2", "2{enter}2{enter}", "B'"},
        {"proof_1_c_prime_clear_of_r", "peltrix", "2-2", "2{enter}2{enter}", "C'"},
        {"proof_1_m_clear_above_l", "peltrix", "2-2", "2{enter}2{enter}" + steps(4), "m"},
        {"proof_1_d_clear_of_m", "peltrix", "2-2", "2{enter}2{enter}" + steps(5), "D"},
        {"proof_1_e_clear_of_m", "peltrix", "2-2", "2{enter}2{enter}" + steps(5), "E"},
        {"proof_1_dots_clear_of_the_ticks", "peltrix", "2-2", "2{enter}2{enter}" + steps(7), "●"},
        // Exercise 4: c' clear of s.
        {"exercise_4_c_prime_clear_of_s", "peltrix", "2-5", "2{enter}5{enter}", "c'"},
        // The practice drills: the length beside l, and beside m, clear of it.
        {"practice_1_length_clear_of_l", "peltrix", "2-6", "2{enter}6{enter}", "9", {}, practice_numbers(9)},
        {"practice_2_length_clear_of_m", "peltrix", "2-6", "2{enter}6{enter}" + steps(5) + "1{enter}{enter}", "6",
         {}, practice_2},
        // Exercise 5: the 10 clear of s.
        {"exercise_5_10_clear_of_s", "peltrix", "2-7", "2{enter}7{enter}", "10"},
        // The bisector theorem: D clear of BC and AD, A clear of AE; the
        // exercise's x cm clear above the 16 cm below it.
        {"bisector_d_clear_of_bc", "peltrix", "3-1", "3{enter}1{enter}" + steps(1), "D"},
        {"bisector_a_clear_of_ae", "peltrix", "3-1", "3{enter}1{enter}" + steps(4), "A"},
        {"bisector_exercise_xcm_clear_of_16cm", "peltrix", "3-2", "3{enter}2{enter}", "xcm"},
    };
}

std::vector<LabelException> exceptions_parallel_lines() {
    return {
    };
}

}  // namespace lesson::label_places

// Labels of tamerlo moved clear of the texts and strokes around them.
#include "label_places.h"

namespace lesson::label_places {

std::vector<MovedLabel> moved_labels_midpoint_connector() {
    const std::string q10 = "2{enter}2{enter}";
    return {
        // 2: enlargements from a centre and the sector halved.
        {"q9_c_prime_clear_of_side_a_prime_c_prime", "tamerlo", "2-1", "2{enter}1{enter}" + steps(11), "C'"},
        {"q10_a_clear_of_the_rays", "tamerlo", "2-2", q10 + steps(39), "A"},
        {"q10_b_clear_of_the_rays_and_b_prime_c_prime", "tamerlo", "2-2", q10 + steps(48), "B"},
        {"q10_c_clear_of_the_rays_and_b_prime_c_prime", "tamerlo", "2-2", q10 + steps(24), "C"},
        {"q10_d_clear_of_the_rays_and_cd", "tamerlo", "2-2", q10 + steps(45), "D"},
        {"q10_o_clear_of_the_rays_and_b", "tamerlo", "2-2", q10 + steps(45), "O"},
        {"sector_a_prime_clear_of_the_small_circle", "tamerlo", "2-3", "2{enter}3{enter}" + steps(6), "A'"},
        {"sector_b_prime_above_ob_clear_of_3cm", "tamerlo", "2-3", "2{enter}3{enter}" + steps(6), "B'"},
        // 3: the midpoint connector theorem.
        {"midpoint_intro_fe_5cm_clear_of_ac", "tamerlo", "3-1", "3{enter}1{enter}" + steps(6), "5cm"},
        {"midpoint_intro_de_8cm_clear_of_ab", "tamerlo", "3-1", "3{enter}1{enter}" + steps(7), "8cm"},
        {"midpoint_intro_fd_7cm_clear_of_ac", "tamerlo", "3-1", "3{enter}1{enter}" + steps(8), "7cm"},
        {"midpoint_theorem_a_clear_of_the_lesson_line", "tamerlo", "3-2", "3{enter}2{enter}", "A"},
        {"midpoint_theorem_m_clear_of_ab", "tamerlo", "3-2", "3{enter}2{enter}", "M"},
        {"midpoint_theorem_n_clear_of_ac", "tamerlo", "3-2", "3{enter}2{enter}", "N"},
        {"midpoint_question_7cm_beside_d", "tamerlo", "3-3", "3{enter}3{enter}", "7cm"},
        {"midpoint_question_e_above_8cm", "tamerlo", "3-3", "3{enter}3{enter}", "E"},
        {"midpoint_question_9cm_clear_of_f", "tamerlo", "3-3", "3{enter}3{enter}", "9cm"},
        // 4: the quadrilateral of the midpoints.
        {"quad_simulate_q_clear_of_bc", "tamerlo", "4-1", "4{enter}1{enter}", "Q"},
        {"quad_simulate_o_clear_of_the_sector", "tamerlo", "4-1", "4{enter}1{enter}", "O"},
        {"quad_proof_1_s_clear_of_sp", "tamerlo", "4-2", "4{enter}2{enter}", "S"},
        {"quad_proof_2_s_clear_of_sp", "tamerlo", "4-3", "4{enter}3{enter}", "S"},
        {"pqrs_rhombus_bc_length_clear_of_q", "tamerlo", "4-4", "4{enter}4{enter}", " 8.8cm"},
        {"pqrs_rhombus_r_clear_of_qr", "tamerlo", "4-4", "4{enter}4{enter}", "R"},
        {"pqrs_rhombus_s_clear_of_rs", "tamerlo", "4-4", "4{enter}4{enter}", "S"},
        {"pqrs_rhombus_o_clear_of_the_diagonals", "tamerlo", "4-4", "4{enter}4{enter}", "O"},
        {"pqrs_rectangle_bc_length_clear_of_q_and_ab", "tamerlo", "4-5", "4{enter}5{enter}", " 11.3cm"},
        {"pqrs_rectangle_r_clear_of_qr", "tamerlo", "4-5", "4{enter}5{enter}", "R"},
        {"pqrs_rectangle_o_clear_of_ac", "tamerlo", "4-5", "4{enter}5{enter}", "O"},
        {"pqrs_square_bc_length_clear_of_q_and_c", "tamerlo", "4-6", "4{enter}6{enter}", " 8.9cm"},
        {"pqrs_square_q_clear_of_pq", "tamerlo", "4-6", "4{enter}6{enter}", "Q"},
        {"pqrs_square_o_clear_of_bd_and_qr", "tamerlo", "4-6", "4{enter}6{enter}", "O"},
        {"abcd_parallelogram_q_clear_of_bc", "tamerlo", "4-7", "4{enter}7{enter}", "Q"},
        {"abcd_parallelogram_r_clear_of_cd", "tamerlo", "4-7", "4{enter}7{enter}", "R"},
        {"abcd_parallelogram_s_clear_of_da", "tamerlo", "4-7", "4{enter}7{enter}", "S"},
        {"abcd_rhombus_bc_length_clear_of_q_and_bc", "tamerlo", "4-8", "4{enter}8{enter}", " 15.4cm"},
        {"abcd_rhombus_q_clear_of_pq", "tamerlo", "4-8", "4{enter}8{enter}", "Q"},
        {"abcd_rhombus_s_clear_of_da", "tamerlo", "4-8", "4{enter}8{enter}", "S"},
        {"abcd_rhombus_o_clear_of_bd", "tamerlo", "4-8", "4{enter}8{enter}", "O"},
        {"abcd_square_bc_length_clear_of_c", "tamerlo", "4-10", "4{enter}10{enter}", " 12cm"},
        // 5: the practice answers.
        {"trapezoid_e_clear_of_ab", "tamerlo", "5-1", "5{enter}1{enter}", "E"},
        {"trapezoid_g_clear_of_ef", "tamerlo", "5-1", "5{enter}1{enter}" + steps(1), "G"},
        {"midpoint_rhombus_c_clear_of_ac", "tamerlo", "5-2", "5{enter}2{enter}", "C"},
        {"midpoint_rhombus_d_clear_of_da_and_db", "tamerlo", "5-2", "5{enter}2{enter}", "D"},
        {"midpoint_rhombus_r_clear_of_db", "tamerlo", "5-2", "5{enter}2{enter}", "R"},
        {"midpoint_rhombus_s_clear_of_ac", "tamerlo", "5-2", "5{enter}2{enter}", "S"},
    };
}

std::vector<LabelException> exceptions_midpoint_connector() {
    return {
    };
}

}  // namespace lesson::label_places

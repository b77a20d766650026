// Labels of draskel/velquin moved clear of the texts and strokes around them.
#include "label_places.h"

namespace lesson::label_places {

std::vector<MovedLabel> moved_labels_similarity_conditions() {
    const std::string turned_sheet = "3{enter}1{enter}" + steps(8) + "1{enter}";
    return {
        {"three_sides_a_clear_of_the_rays_through_it", "draskel", "1-1", "1{enter}1{enter}" + steps(7), "A"},
        {"three_sides_c_clear_of_the_2a_below_it", "draskel", "1-1", "1{enter}1{enter}" + steps(13), "C"},
        {"three_sides_e_clear_of_ef", "draskel", "1-1", "1{enter}1{enter}" + steps(11), "E"},
        {"three_sides_f_clear_of_ef", "draskel", "1-1", "1{enter}1{enter}" + steps(2), "F"},
        {"two_sides_angle_a_clear_of_side_a_prime_b", "draskel", "1-2", "1{enter}2{enter}" + steps(7), "A"},
        {"two_sides_angle_c_clear_of_the_2a_below_it", "draskel", "1-2", "1{enter}2{enter}" + steps(7), "C"},
        {"two_sides_angle_e_clear_of_the_ray_and_its_arc", "draskel", "1-2", "1{enter}2{enter}" + steps(3), "E"},
        {"two_sides_angle_f_clear_of_ef_and_fd", "draskel", "1-2", "1{enter}2{enter}" + steps(5), "F"},
        {"two_angles_a_clear_of_side_a_prime_b", "draskel", "1-3", "1{enter}3{enter}" + steps(7), "A"},
        {"two_angles_c_clear_of_the_2a_below_it", "draskel", "1-3", "1{enter}3{enter}" + steps(7), "C"},
        {"two_angles_d_clear_of_the_ray_from_f", "draskel", "1-3", "1{enter}3{enter}" + steps(5), "D"},
        {"two_angles_e_clear_of_the_ray_and_its_arc", "draskel", "1-3", "1{enter}3{enter}" + steps(3), "E"},
        {"two_angles_f_clear_of_the_ray_and_its_sector", "draskel", "1-3", "1{enter}3{enter}" + steps(4), "F"},
        {"example_1_angles_50_clear_of_their_sides", "draskel", "2-1", "2{enter}1{enter}", "50°"},
        {"example_1_angles_70_clear_of_their_sides", "draskel", "2-1", "2{enter}1{enter}" + steps(3), "70°"},
        {"example_2_e_clear_of_side_ac", "draskel", "2-3", "2{enter}3{enter}" + steps(3), "E"},
        {"q3_angles_50_clear_of_their_sides", "draskel", "2-4", "2{enter}4{enter}" + steps(1), "50%"},
        {"q3_t_clear_of_side_pr", "draskel", "2-4", "2{enter}4{enter}" + steps(6), "T"},
        {"folded_paper_d_clear_of_its_sector", "draskel", "3-1", turned_sheet + steps(5), "D"},
        {"folded_paper_o_clear_of_its_sector", "draskel", "3-1", turned_sheet + steps(5), "O"},
        {"proof_aod_cob_o_clear_of_side_oc", "draskel", "3-2", "3{enter}2{enter}" + steps(4), "O"},
        {"ratio_proof_a_clear_of_the_heading", "draskel", "3-4", "3{enter}4{enter}", "A"},
        {"ratio_proof_o_clear_of_side_oc", "draskel", "3-4", "3{enter}4{enter}" + steps(4), "O"},
        {"q2_answer_6cm_clear_of_side_cd", "draskel", "3-5", "3{enter}5{enter}" + steps(3), "6cm"},
        {"q2_answer_8cm_clear_of_side_ab", "draskel", "3-5", "3{enter}5{enter}", "8cm"},
        {"q2_answer_o_clear_of_side_ao", "draskel", "3-5", "3{enter}5{enter}" + steps(5), "O"},
        {"right_triangle_h_clear_of_side_bc", "draskel", "3-6", "3{enter}6{enter}" + steps(4), "H"},
        {"trapezoid_6cm_clear_of_side_ab", "draskel", "4-1", "4{enter}1{enter}" + steps(2), "6cm"},
        {"trapezoid_12cm_clear_of_diagonal_bd", "draskel", "4-1", "4{enter}1{enter}" + steps(2), "12cm"},
        {"trapezoid_16cm_clear_of_side_bc", "draskel", "4-1", "4{enter}1{enter}" + steps(2), "16cm"},
        {"trapezoid_8cm_clear_of_side_cd", "draskel", "4-1", "4{enter}1{enter}" + steps(2), "8cm"},
        {"trapezoid_9cm_clear_of_side_ad", "draskel", "4-1", "4{enter}1{enter}" + steps(2), "9cm"},
        {"isosceles_10cm_clear_of_side_ab", "draskel", "4-2", "4{enter}2{enter}" + steps(7), "10cm"},
    };
}

std::vector<LabelException> exceptions_similarity_conditions() {
    return {
    };
}

}  // namespace lesson::label_places

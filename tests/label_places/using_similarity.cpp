// Labels of sorvane moved clear of the texts and strokes around them.
#include "label_places.h"

namespace lesson::label_places {

std::vector<MovedLabel> moved_labels_using_similarity() {
    return {
        // Which is cheaper: the diameters below their arrows.
        {"can_a_diameter_below_its_arrow", "sorvane", "1-1", "1{enter}1{enter}", "8cm"},
        {"can_b_diameter_below_its_arrow", "sorvane", "1-1", "1{enter}1{enter}", "12cm"},
        {"can_b_diameter_below_its_arrow_beside_c", "sorvane", "1-2", "1{enter}2{enter}", "12cm"},
        {"can_c_diameter_below_its_arrow", "sorvane", "1-2", "1{enter}2{enter}", "16cm"},
        // The angle C of the pond, measured and drawn to scale.
        {"pond_angle_c_clear_of_its_sector", "sorvane", "2-2", "2{enter}2{enter}" + steps(7), "78°"},
        {"pond_drawing_angle_c_clear_of_its_sector", "sorvane", "2-3", "2{enter}3{enter}", "78°"},
        // Similar triangles AED and ABC.
        {"aed_d_clear_of_side_ab", "sorvane", "3-2", "3{enter}2{enter}" + steps(1), "D"},
        {"aed_e_clear_of_side_ac", "sorvane", "3-2", "3{enter}2{enter}" + steps(1), "E"},
        {"aed_angles_clear_of_sides_and_the_mark_at_a", "sorvane", "3-2", "3{enter}2{enter}" + steps(2), "60%"},
        {"proof_edc_ce_length_beside_ca_length", "sorvane", "3-3", "3{enter}3{enter}", "1.5cm"},
        {"parallels_x_clear_of_line_p", "sorvane", "3-4", "3{enter}4{enter}" + steps(9), "x"},
        // Which side is parallel: E and the ratio numbers inside the triangle.
        {"find_parallel_e_clear_of_side_ca", "sorvane", "3-5", "3{enter}5{enter}", "E"},
        {"find_parallel_6_clear_of_side_ab", "sorvane", "3-5", "3{enter}5{enter}" + steps(1), "⑥"},
        {"find_parallel_5_clear_of_its_sides", "sorvane", "3-5", "3{enter}5{enter}" + steps(2), "⑤"},
        {"find_parallel_4_clear_of_its_sides", "sorvane", "3-5", "3{enter}5{enter}" + steps(2), "④"},
        {"midpoint_n_clear_of_side_ac", "sorvane", "3-6", "3{enter}6{enter}", "N"},
        {"midpoint_angle_b_clear_of_its_sector", "sorvane", "3-6", "3{enter}6{enter}", "70%"},
        // The proof of DAC: the ratio numbers on the thick sides.
        {"proof_dac_3_clear_of_bc_and_the_2_above", "sorvane", "4-2", "4{enter}2{enter}" + steps(3), "③"},
        {"proof_dac_2_clear_of_ca_and_dc", "sorvane", "4-2", "4{enter}2{enter}" + steps(3), "②"},
        {"trapezoid_x_clear_of_the_9", "sorvane", "4-3", "4{enter}3{enter}" + steps(4), "x"},
        {"trapezoid_9_minus_y_clear_of_the_6", "sorvane", "4-3", "4{enter}3{enter}" + steps(8), "9-y"},
        {"segment_ef_e_clear_of_ad", "sorvane", "4-4", "4{enter}4{enter}", "E"},
        {"segment_ef_3_clear_of_ad", "sorvane", "4-4", "4{enter}4{enter}" + steps(2), "③"},
        {"segment_ef_2_clear_of_ad", "sorvane", "4-4", "4{enter}4{enter}" + steps(2), "②"},
        {"midpoint_fg_f_clear_of_dg", "sorvane", "4-5", "4{enter}5{enter}" + steps(4), "F"},
        // The parallel planes: names clear of the planes' edges and the lines.
        {"planes_r_clear_of_its_edge", "sorvane", "4-6", "4{enter}6{enter}", "R"},
        {"planes_q_clear_of_its_edge", "sorvane", "4-6", "4{enter}6{enter}", "Q"},
        {"planes_c_clear_of_the_edge", "sorvane", "4-6", "4{enter}6{enter}", "C"},
        {"planes_c_prime_clear_of_the_edge", "sorvane", "4-6", "4{enter}6{enter}", "C'"},
        {"planes_d_clear_of_ab_prime", "sorvane", "4-6", "4{enter}6{enter}" + steps(3), "D"},
        {"planes_e_clear_of_dc_prime", "sorvane", "4-6", "4{enter}6{enter}" + steps(3), "E"},
        // The parallelogram of problem 7, on its three screens.
        {"parallelogram_g_clear_of_ec", "sorvane", "4-7", "4{enter}7{enter}" + steps(1), "G"},
        {"parallelogram_1_clear_of_ad", "sorvane", "4-7", "4{enter}7{enter}" + steps(11), "①"},
        {"parallelogram_2_clear_of_ad_and_ec", "sorvane", "4-7", "4{enter}7{enter}" + steps(11), "②"},
        {"parallelogram_3_clear_of_bc", "sorvane", "4-7", "4{enter}7{enter}" + steps(6), "③"},
        {"parallelogram_3_clear_of_ec", "sorvane", "4-7", "4{enter}7{enter}" + steps(11), "③"},
        {"parallelogram_10cm_clear_of_6cm_and_bd", "sorvane", "4-7", "4{enter}7{enter}" + steps(10), "10cm"},
        // The trapezoid of problem 8.
        {"trapezoid_area_r_clear_of_dc", "sorvane", "4-8", "4{enter}8{enter}", "R"},
        {"trapezoid_area_2_clear_of_the_diagonals", "sorvane", "4-8", "4{enter}8{enter}" + steps(4), "②"},
        {"trapezoid_area_3_clear_of_the_diagonals", "sorvane", "4-8", "4{enter}8{enter}" + steps(4), "③"},
    };
}

std::vector<LabelException> exceptions_using_similarity() {
    return {
        // "9-y" names OD of the trapezoid: between OD, the "6" of AC and the
        // side CD no spot leaves it room, so CD runs through its "y".
        {"sorvane", "4-3", "9-y", "line 1170 450 1145 200", 0},
    };
}

}  // namespace lesson::label_places

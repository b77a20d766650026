// Labels of mondrec moved clear of the texts and strokes around them.
#include "label_places.h"

namespace lesson::label_places {

std::vector<MovedLabel> moved_labels_measuring_similar() {
    return {
        {"triangle_apex_a_clear_of_its_sides", "mondrec", "1-1", "1{enter}1{enter}", "A"},
        {"enlargement_e_clear_of_side_eg", "mondrec", "1-3", "1{enter}3{enter}", "E"},
        {"area_check_2cm_clear_of_side_ab", "mondrec", "1-4", "1{enter}4{enter}" + steps(1), "2cm"},
        {"area_check_k_2cm_clear_of_side_ab", "mondrec", "1-5", "1{enter}5{enter}" + steps(1), "2cm"},
        {"area_check_k_2kcm_clear_of_side_de", "mondrec", "1-5", "1{enter}5{enter}" + steps(3), "2kcm"},
        {"pentagon_side_marks_2_clear_of_their_sides", "mondrec", "2-2", "2{enter}2{enter}" + steps(6), "②"},
        {"pentagon_side_marks_3_clear_of_their_sides", "mondrec", "2-2", "2{enter}2{enter}" + steps(6), "③"},
        {"pentagon_area_4a_clear_of_triangle_p", "mondrec", "2-3", "2{enter}3{enter}", "4a"},
        {"pentagon_area_4b_clear_of_the_name_q", "mondrec", "2-3", "2{enter}3{enter}", "4b"},
        {"pentagon_area_4c_clear_of_triangle_r", "mondrec", "2-3", "2{enter}3{enter}", "4c"},
        {"pentagon_area_9a_clear_of_the_name_p_prime", "mondrec", "2-3", "2{enter}3{enter}", "9a"},
        {"pentagon_area_9b_clear_of_the_name_q_prime", "mondrec", "2-3", "2{enter}3{enter}", "9b"},
        {"pentagon_area_9c_clear_of_the_name_r_prime", "mondrec", "2-3", "2{enter}3{enter}", "9c"},
        {"parallel_cut_name_l_clear_of_the_line_l", "mondrec", "2-7", "2{enter}7{enter}", "l"},
        {"parallel_cut_ad_mark_clear_of_side_ad", "mondrec", "2-7", "2{enter}7{enter}", "②"},
        {"parallel_cut_db_mark_clear_of_side_db", "mondrec", "2-7", "2{enter}7{enter}", "①"},
        {"three_circles_a_clear_of_the_name_o", "mondrec", "2-8", "2{enter}8{enter}", "A"},
        {"three_circles_radii_clear_of_the_radius", "mondrec", "2-8", "2{enter}8{enter}", "10"},
        {"pyramid_a_clear_of_the_ray_through_a", "mondrec", "3-1", "3{enter}1{enter}" + steps(5), "A"},
        {"pyramid_b_clear_of_the_rays_from_o", "mondrec", "3-1", "3{enter}1{enter}" + steps(5), "B"},
        {"pyramid_c_clear_of_the_ray_through_c", "mondrec", "3-1", "3{enter}1{enter}" + steps(1), "C"},
        {"pyramid_d_clear_of_the_ray_through_d", "mondrec", "3-1", "3{enter}1{enter}" + steps(2), "D"},
        {"pyramid_b_prime_clear_of_the_rays_from_o", "mondrec", "3-1", "3{enter}1{enter}" + steps(5), "B'"},
        {"pyramid_ab_mark_clear_of_ab", "mondrec", "3-1", "3{enter}1{enter}" + steps(7), "①"},
        {"pyramid_a_prime_b_prime_mark_clear_of_a_prime_b_prime", "mondrec", "3-1",
         "3{enter}1{enter}" + steps(7), "②"},
        {"pyramid_centre_o_clear_of_the_lesson_lines", "mondrec", "3-1", "3{enter}1{enter}" + steps(12), "O"},
        {"cuboid_2cm_clear_of_the_name_f_prime", "mondrec", "3-2", "3{enter}2{enter}", "2㎝"},
        {"cuboid_edge_mark_1_clear_of_the_front_face", "mondrec", "3-2", "3{enter}2{enter}" + steps(7), "①"},
        {"cuboid_edge_mark_3_clear_of_the_side_face", "mondrec", "3-2", "3{enter}2{enter}" + steps(7), "③"},
        {"cuboid_edge_mark_2_clear_of_the_side_face", "mondrec", "3-2", "3{enter}2{enter}" + steps(7), "②"},
        {"cuboid_top_face_4c_clear_of_its_edges", "mondrec", "3-3", "3{enter}3{enter}" + steps(1), "4c"},
        {"cuboid_top_face_9c_clear_of_its_edges", "mondrec", "3-3", "3{enter}3{enter}" + steps(3), "9c"},
        {"cuboid_ma_clear_of_the_name_f_prime", "mondrec", "3-4", "3{enter}4{enter}", "ma"},
        {"cut_pyramid_plane_l_clear_of_its_edge", "mondrec", "4-4", "4{enter}4{enter}", "L"},
        {"cut_pyramid_od_mark_clear_of_od", "mondrec", "4-4", "4{enter}4{enter}", "②"},
        {"cut_pyramid_da_mark_clear_of_da", "mondrec", "4-4", "4{enter}4{enter}", "①"},
        {"cut_cone_height_clear_of_the_rim_and_side", "mondrec", "5-2", "5{enter}2{enter}", "10cm"},
    };
}

// The "ab" boxes tile the rectangles one under another, 45 px a row: the
// text 37 px high leaves 8 px between two rows wherever it stands, and the
// rows touch the rectangle's top and bottom sides. Centred in their boxes
// they keep 1 px from the top side and 2 px from the bottom one.
std::vector<LabelException> exceptions_measuring_similar() {
    return {
        {"mondrec", "2-1", "ab", "\"ab\"", 8},
        {"mondrec", "2-1", "ab", "the line 1075 135 805 135", 1},
        {"mondrec", "2-1", "ab", "the line 805 270 1075 270", 2},
        {"mondrec", "2-1", "ab", "the line 1165 360 805 360", 1},
        {"mondrec", "2-1", "ab", "the line 805 540 1165 540", 2},
    };
}

}  // namespace lesson::label_places

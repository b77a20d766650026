// Labels of draskel/velquin moved clear of the texts and strokes around them,
// each with what it names.
#include "label_places.h"

namespace lesson::label_places {

namespace {

// △ABC, △DEF and △A'BC' of the three condition pages (B is the centre of the
// enlargement, so B' is B).
const Figure conditions{{{"A", {760, 298}},
                         {"B", {676, 410}},
                         {"C", {788, 410}},
                         {"A'", {844, 186}},
                         {"C'", {900, 410}},
                         {"D", {1152, 186}},
                         {"E", {984, 410}},
                         {"F", {1208, 410}}}};

// Example 1: △ABC and △DEF twice as large.
const Figure example_1{{{"A", {808, 146}},
                        {"B", {640, 286}},
                        {"C", {864, 286}},
                        {"D", {1032, 258}},
                        {"E", {696, 538}},
                        {"F", {1144, 538}}}};

// Example 2: △ABC cut by DE, and △AED turned over beside it (A2, E2, D2,
// printed as A, E, D).
const Figure example_2{{{"A", {780, 230}},
                        {"B", {668, 566}},
                        {"C", {1060, 566}},
                        {"D", {705.333f, 454}},
                        {"E", {885, 356}},
                        {"A2", {976, 90}},
                        {"E2", {920, 258}},
                        {"D2", {1116, 258}}}};

// Exercise 3 (1): DE cuts △ABC with ∠AED = ∠B.
const Figure q3_angles{{{"A", {979.971f, 128.262f}},
                        {"B", {710, 450}},
                        {"C", {1060, 450}},
                        {"D", {847.263f, 286.417f}},
                        {"E", {1043.1f, 382.07f}}}};

// Exercise 3 (2): ST cuts △PQR in equal ratios.
const Figure q3_ratios{{{"P", {872.308f, 119.261f}},
                        {"Q", {680, 470}},
                        {"R", {1200, 470}},
                        {"S", {756.923f, 329.704f}},
                        {"T", {1008.85f, 265.402f}}}};

// The two sheets at 40 degrees and the letters of the closing question.
const Figure folded_paper{{{"A", {740, 170}},
                           {"D", {740, 299.654f}},
                           {"O", {894.516f, 170}},
                           {"C", {955.776f, 118.597f}},
                           {"B", {998.909f, 170}}}};

// The crossed triangles AOD and COB, `drop` px lower on the ratio proof.
Figure crossed(float drop) {
    return {{{"O", {1020, 200 + drop}},
             {"A", {803.494f, 75 + drop}},
             {"D", {738.092f, 302.605f + drop}},
             {"C", {1176.62f, 142.997f + drop}},
             {"B", {1193.21f, 300 + drop}}}};
}

// Exercise 2 of page 131: AC and BD cross at O.
// The practice answer's triangles ABC and DEF, in ratio 3:5.
const Figure practice{{{"A", {874.269f, 86.1494f}},
                       {"B", {720, 270}},
                       {"C", {900, 270}},
                       {"D", {1097.12f, 243.582f}},
                       {"E", {840, 550}},
                       {"F", {1140, 550}}}};

const Figure q2_answer{{{"A", {870, 100}},
                        {"B", {720, 400}},
                        {"C", {1220, 400}},
                        {"D", {1120, 100}},
                        {"O", {986.667f, 200}}}};

// The right triangle, its altitude AH and the copy of △HBA below it.
const Figure right_triangle{{{"A", {1008, 84}},
                             {"B", {752, 276}},
                             {"C", {1152, 276}},
                             {"H", {1008, 276}},
                             {"H2", {956.8f, 378.4f}},
                             {"B2", {752, 532}},
                             {"A2", {1072, 532}}}};

// The practice pages: the trapezoid, the isosceles triangle, the altitude.
const Figure trapezoid{{{"A", {795, 100}}, {"B", {720, 280}}, {"C", {1200, 280}}, {"D", {1065, 100}}}};
const Figure isosceles{{{"A", {940, 115.3f}}, {"B", {800, 490}}, {"C", {1080, 490}}, {"D", {1011.4f, 306.4f}}}};
const Figure altitude{{{"A", {1008, 84}}, {"B", {752, 276}}, {"C", {1152, 276}}, {"H", {1008, 276}}}};

}  // namespace

std::vector<MovedLabel> moved_labels_similarity_conditions() {
    const std::string turned_sheet = "3{enter}1{enter}" + steps(8) + "1{enter}";
    const Figure& f = conditions;
    return {
        {"three_sides_a_clear_of_the_rays_through_it", "draskel", "1-1", "1{enter}1{enter}" + steps(7), "A",
         point(f, "A")},
        {"three_sides_c_clear_of_the_2a_below_it", "draskel", "1-1", "1{enter}1{enter}" + steps(13), "C",
         point(f, "C")},
        {"three_sides_e_clear_of_ef_and_the_dots_of_2a", "draskel", "1-1", "1{enter}1{enter}" + steps(11), "E",
         point(f, "E")},
        {"three_sides_f_clear_of_ef_and_the_dots_of_2a", "draskel", "1-1", "1{enter}1{enter}" + steps(2), "F",
         point(f, "F")},
        {"three_sides_c_prime_a_character_from_e", "draskel", "1-1", "1{enter}1{enter}" + steps(12), "C'",
         point(f, "C'")},
        // BC's "a" is placed by the label placer from 5 px left, which follows
        // the font's glyphs: in sight of its arc across the arc of 2a.
        {"three_sides_a_a_character_from_2a", "draskel", "1-1", "1{enter}1{enter}" + steps(12), "a",
         arc(f, "B", "C", {732, 426})},
        {"two_sides_angle_a_clear_of_side_a_prime_b", "draskel", "1-2", "1{enter}2{enter}" + steps(7), "A",
         point(f, "A")},
        {"two_sides_angle_c_clear_of_the_2a_below_it", "draskel", "1-2", "1{enter}2{enter}" + steps(7), "C",
         point(f, "C")},
        {"two_sides_angle_e_clear_of_the_ray_its_arc_and_the_dots_of_2a", "draskel", "1-2",
         "1{enter}2{enter}" + steps(3), "E",
         point(f, "E")},
        {"two_sides_angle_f_clear_of_ef_fd_and_the_dots_of_2a", "draskel", "1-2", "1{enter}2{enter}" + steps(5),
         "F",
         point(f, "F")},
        {"two_sides_angle_c_prime_a_character_from_e", "draskel", "1-2", "1{enter}2{enter}" + steps(6), "C'",
         point(f, "C'")},
        {"two_sides_angle_a_a_character_from_2a", "draskel", "1-2", "1{enter}2{enter}" + steps(6), "a",
         arc(f, "B", "C", {732, 426})},
        {"two_angles_a_clear_of_side_a_prime_b", "draskel", "1-3", "1{enter}3{enter}" + steps(7), "A",
         point(f, "A")},
        {"two_angles_c_clear_of_the_2a_below_it", "draskel", "1-3", "1{enter}3{enter}" + steps(7), "C",
         point(f, "C")},
        {"two_angles_d_clear_of_the_ray_from_f", "draskel", "1-3", "1{enter}3{enter}" + steps(5), "D",
         point(f, "D")},
        {"two_angles_e_clear_of_the_ray_its_arc_and_the_dots_of_2a", "draskel", "1-3", "1{enter}3{enter}" + steps(3),
         "E",
         point(f, "E")},
        {"two_angles_f_clear_of_the_ray_its_sector_and_the_dots_of_2a", "draskel", "1-3",
         "1{enter}3{enter}" + steps(4), "F",
         point(f, "F")},
        {"two_angles_c_prime_a_character_from_e", "draskel", "1-3", "1{enter}3{enter}" + steps(6), "C'",
         point(f, "C'")},
        {"two_angles_a_a_character_from_2a", "draskel", "1-3", "1{enter}3{enter}" + steps(6), "a",
         arc(f, "B", "C", {732, 426})},
        // The small triangle leaves no room for both of its angles' labels
        // inside: the 50° at B stands under its own mark by the vertex.
        {"example_1_50_at_b_names_its_angle", "draskel", "2-1", "2{enter}1{enter}", "50°",
         angle(example_1, "B", "C", "A"), {},
         "inside B's 39.8-degree opening the 67 x 41 px \"50°\" must stand at x 705-772 with its top at 198-239, "
         "where it comes within 10 px of the \"70°\" at A, whose only places inside A's opening clear of its arc are "
         "x 752-757, rows 202-243"},
        {"example_1_50_at_e_names_its_angle", "draskel", "2-1", "2{enter}1{enter}", "50°",
         angle(example_1, "E", "F", "D")},
        {"example_1_angles_70_clear_of_their_sides", "draskel", "2-1", "2{enter}1{enter}" + steps(3), "70°",
         angle(example_1, "A", "B", "C")},
        {"example_1_70_at_d_clear_of_side_df", "draskel", "2-1", "2{enter}1{enter}" + steps(3), "70°",
         angle(example_1, "D", "E", "F")},
        {"example_2_e_clear_of_side_ac_and_the_dots_of_ae", "draskel", "2-3", "2{enter}3{enter}" + steps(3), "E",
         point(example_2, "E")},
        {"example_2_turned_e_clear_of_the_dots_of_ac", "draskel", "2-3", "2{enter}3{enter}" + steps(3), "E",
         point(example_2, "E2")},
        {"example_2_3_breaks_the_arc_of_ac", "draskel", "2-3", "2{enter}3{enter}", "3",
         arc(example_2, "E", "A", {844.8f, 282.8f})},
        // The 50% at E is placed from 13 px left and up by the label placer, which follows the
        // font's glyphs (text_collision_test's LabelsPlacedFromARecord replays it with other fonts).
        {"q3_angles_50_clear_of_their_sides", "draskel", "2-4", "2{enter}4{enter}" + steps(1), "50%",
         angle(q3_angles, "E", "A", "D")},
        {"q3_angle_50_at_b_clear_of_side_ab", "draskel", "2-4", "2{enter}4{enter}" + steps(1), "50%",
         angle(q3_angles, "B", "C", "A")},
        {"q3_t_clear_of_side_pr", "draskel", "2-4", "2{enter}4{enter}" + steps(6), "T", point(q3_ratios, "T")},
        {"q3_s_clear_of_the_dots_of_sq", "draskel", "2-4", "2{enter}4{enter}" + steps(5), "S", point(q3_ratios, "S")},
        // R clear of the touching dots with which the 12cm arc of RP leaves it.
        {"q3_r_clear_of_the_touching_dots_of_rp", "draskel", "2-4", "2{enter}4{enter}" + steps(7), "R",
         point(q3_ratios, "R")},
        // F clear of the touching dots where the arc of DF ends at it.
        {"practice_f_clear_of_the_touching_dots_of_df", "draskel", "2-5", "2{enter}5{enter}" + steps(5), "F",
         point(practice, "F")},
        {"folded_paper_d_clear_of_its_sector", "draskel", "3-1", turned_sheet + steps(5), "D",
         point(folded_paper, "D")},
        {"folded_paper_o_clear_of_its_sector", "draskel", "3-1", turned_sheet + steps(5), "O",
         point(folded_paper, "O")},
        {"proof_aod_cob_o_clear_of_side_oc", "draskel", "3-2", "3{enter}2{enter}" + steps(4), "O",
         point(crossed(0), "O")},
        {"ratio_proof_a_clear_of_the_heading", "draskel", "3-4", "3{enter}4{enter}", "A", point(crossed(50), "A")},
        {"ratio_proof_o_clear_of_side_oc", "draskel", "3-4", "3{enter}4{enter}" + steps(4), "O",
         point(crossed(50), "O")},
        {"ratio_proof_2_of_ao_clear_of_the_face", "draskel", "3-4", "3{enter}4{enter}" + steps(2), "②",
         side(crossed(50), "A", "O")},
        {"ratio_proof_1_of_oc_clear_of_the_face", "draskel", "3-4", "3{enter}4{enter}" + steps(2), "①",
         side(crossed(50), "O", "C")},
        {"ratio_proof_2_of_do_clear_of_the_face", "draskel", "3-4", "3{enter}4{enter}" + steps(2), "②",
         side(crossed(50), "D", "O")},
        {"ratio_proof_1_of_ob_clear_of_the_face", "draskel", "3-4", "3{enter}4{enter}" + steps(2), "①",
         side(crossed(50), "O", "B")},
        {"q2_answer_3cm_a_character_from_o", "draskel", "3-5", "3{enter}5{enter}", "3cm",
         arc(q2_answer, "A", "O", {915.3f, 165.2f})},
        {"q2_answer_4cm_a_character_from_o", "draskel", "3-5", "3{enter}5{enter}", "4cm",
         arc(q2_answer, "O", "D", {1065.3f, 166})},
        {"q2_answer_6cm_clear_of_side_cd", "draskel", "3-5", "3{enter}5{enter}" + steps(3), "6cm",
         arc(q2_answer, "O", "C", {1116.3f, 284.8f})},
        {"q2_answer_8cm_clear_of_side_ab", "draskel", "3-5", "3{enter}5{enter}", "8cm",
         arc(q2_answer, "B", "O", {841.3f, 284})},
        // BO's 8cm clear of the run of touching dots with which ① marks AO.
        {"q2_answer_8cm_clear_of_the_touching_dots_of_1", "draskel", "3-5", "3{enter}5{enter}" + steps(3), "8cm",
         arc(q2_answer, "B", "O", {841.3f, 284})},
        {"q2_answer_o_clear_of_3cm_and_the_dots", "draskel", "3-5", "3{enter}5{enter}" + steps(5), "O",
         point(q2_answer, "O")},
        {"q2_answer_1_of_ao_clear_of_the_face", "draskel", "3-5", "3{enter}5{enter}" + steps(3), "①",
         side(q2_answer, "A", "O")},
        {"q2_answer_2_of_oc_clear_of_the_face", "draskel", "3-5", "3{enter}5{enter}" + steps(3), "②",
         side(q2_answer, "O", "C")},
        {"q2_answer_2_of_bo_clear_of_the_face", "draskel", "3-5", "3{enter}5{enter}" + steps(3), "②",
         side(q2_answer, "B", "O")},
        {"q2_answer_1_of_od_clear_of_the_face", "draskel", "3-5", "3{enter}5{enter}" + steps(3), "①",
         side(q2_answer, "O", "D")},
        {"right_triangle_h_clear_of_side_bc", "draskel", "3-6", "3{enter}6{enter}" + steps(4), "H",
         point(right_triangle, "H")},
        {"trapezoid_6cm_clear_of_side_ab", "draskel", "4-1", "4{enter}1{enter}" + steps(2), "6cm",
         side(trapezoid, "A", "B")},
        {"trapezoid_12cm_clear_of_diagonal_bd", "draskel", "4-1", "4{enter}1{enter}" + steps(2), "12cm",
         side(trapezoid, "B", "D")},
        {"trapezoid_16cm_clear_of_side_bc", "draskel", "4-1", "4{enter}1{enter}" + steps(2), "16cm",
         side(trapezoid, "B", "C")},
        {"trapezoid_8cm_clear_of_side_cd", "draskel", "4-1", "4{enter}1{enter}" + steps(2), "8cm",
         side(trapezoid, "C", "D")},
        {"trapezoid_9cm_clear_of_side_ad", "draskel", "4-1", "4{enter}1{enter}" + steps(2), "9cm",
         side(trapezoid, "A", "D")},
        {"isosceles_10cm_clear_of_side_ab", "draskel", "4-2", "4{enter}2{enter}" + steps(7), "10cm",
         side(isosceles, "A", "B")},
        {"altitude_h_below_the_foot_clear_of_the_9cm_dots", "draskel", "4-3", "4{enter}3{enter}", "H",
         point(altitude, "H")},
        // Where the arc of AH puts it, "6cm" stood 5 px under AB and read as AB's length.
        {"altitude_6cm_by_its_arc_clear_of_side_ab", "draskel", "4-3", "4{enter}3{enter}", "6cm",
         arc(altitude, "A", "H", 1, 20)},
        {"altitude_xcm_a_character_from_h", "draskel", "4-3", "4{enter}3{enter}" + steps(3), "xcm",
         arc(altitude, "H", "C", {1080, 296})},
    };
}

std::vector<LabelException> exceptions_similarity_conditions() {
    return {
    };
}

}  // namespace lesson::label_places

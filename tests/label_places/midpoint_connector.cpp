// Labels of tamerlo moved clear of the texts and strokes around them, each
// with what it names.
#include "label_places.h"

namespace lesson::label_places {

std::vector<MovedLabel> moved_labels_midpoint_connector() {
    const std::string q9 = "2{enter}1{enter}";
    const std::string q10 = "2{enter}2{enter}";
    const std::string q11 = "2{enter}3{enter}";
    // 問9: the triangle and its image three times as large from O.
    const Figure enlarged{{{"O", {660, 190}},
                           {"A", {760, 150}},
                           {"B", {780, 250}},
                           {"C", {840, 190}},
                           {"A'", {960, 70}},
                           {"B'", {1020, 370}},
                           {"C'", {1200, 190}}}};
    // 問10: ABCD on its squared paper, with the centre O of the third pass
    // (O on B) and of the fourth.
    const Figure doubled_from_b{
        {{"A", {352, 300}}, {"B", {272, 460}}, {"C", {472, 460}}, {"D", {432, 340}}, {"O", {272, 460}}}};
    const Figure doubled{
        {{"A", {352, 300}}, {"B", {272, 460}}, {"C", {472, 460}}, {"D", {432, 340}}, {"O", {352, 460}}}};
    // 問11: the sector OAB and its half OA'B'.
    const Figure sectors{
        {{"O", {910, 320}}, {"A", {1045, 86.2}}, {"B", {1180, 320}}, {"A'", {977.5, 203.1}}, {"B'", {1045, 320}}}};
    // 練習問題(1): AB ∥ EF ∥ CD through the crossing of AC and BD.
    const Figure opposite{{{"A", {1046.25, 72.5}},
                           {"B", {896.25, 72.5}},
                           {"C", {720, 590}},
                           {"D", {1001.25, 590}},
                           {"E", {847.66, 387.5}},
                           {"F", {960.16, 387.5}}}};
    const Spot crossing = {932.77, 252.5};
    const std::string practice_1 = "2{enter}4{enter}";
    // ①導入: △ABC with the midpoints D, E, F of its sides.
    const Figure intro{{{"A", {950, 104.3}},
                        {"B", {710, 520}},
                        {"C", {1010, 520}},
                        {"F", {830, 312.2}},
                        {"D", {860, 520}},
                        {"E", {980, 312.2}}}};
    // ②定理説明: M and N the midpoints of AB and AC.
    const Figure theorem{
        {{"A", {483.2, 192.8}}, {"B", {416, 522}}, {"C", {696, 522}}, {"M", {449.6, 357.4}}, {"N", {589.6, 357.4}}}};
    // ③問1: the triangle of the midpoints D, E, F of a triangle of 7, 8 and 9 cm.
    const Figure perimeter{{{"A", {830, 114.6}},
                            {"B", {730, 450}},
                            {"C", {1130, 450}},
                            {"D", {780, 282.3}},
                            {"E", {930, 450}},
                            {"F", {980, 282.3}}}};
    // The quadrilaterals of the midpoints: ABCD, PQRS and O where the
    // diagonals cross, as each page draws them.
    const Figure start{{{"A", {972, 264}},
                        {"B", {752, 564}},
                        {"C", {1072, 564}},
                        {"D", {1152, 364}},
                        {"P", {862, 414}},
                        {"Q", {912, 564}},
                        {"R", {1112, 464}},
                        {"S", {1062, 314}},
                        {"O", {1026.3, 426.9}}}};
    const Figure proof{{{"A", {860, 240}},
                        {"B", {830, 450}},
                        {"C", {1190, 450}},
                        {"D", {1160, 90}},
                        {"P", {845, 345}},
                        {"Q", {1010, 450}},
                        {"R", {1175, 270}},
                        {"S", {1010, 165}}}};
    const Figure pqrs_rhombus{{{"A", {832, 136}},
                               {"B", {672, 296}},
                               {"C", {760.8, 448}},
                               {"D", {976.3, 197.1}},
                               {"P", {752, 216}},
                               {"Q", {716.4, 372}},
                               {"R", {868.6, 322.5}},
                               {"S", {904.2, 166.6}},
                               {"O", {805.4, 252.7}}}};
    const Figure pqrs_rectangle{{{"A", {832, 136}},
                                 {"B", {672, 296}},
                                 {"C", {832, 456}},
                                 {"D", {928, 296}},
                                 {"P", {752, 216}},
                                 {"Q", {752, 376}},
                                 {"R", {880, 376}},
                                 {"S", {880, 216}},
                                 {"O", {832, 296}}}};
    const Figure pqrs_square{{{"A", {832, 136}},
                              {"B", {672, 376}},
                              {"C", {832, 456}},
                              {"D", {992, 376}},
                              {"P", {752, 256}},
                              {"Q", {752, 416}},
                              {"R", {912, 416}},
                              {"S", {912, 256}},
                              {"O", {832, 376}}}};
    const Figure abcd_parallelogram{{{"A", {832, 136}},
                                     {"B", {672, 376}},
                                     {"C", {992, 376}},
                                     {"D", {1152, 136}},
                                     {"P", {752, 256}},
                                     {"Q", {832, 376}},
                                     {"R", {1072, 256}},
                                     {"S", {992, 136}},
                                     {"O", {912, 256}}}};
    const Figure abcd_rhombus{{{"A", {832, 72}},
                               {"B", {592, 264}},
                               {"C", {832, 456}},
                               {"D", {1072, 264}},
                               {"P", {712, 168}},
                               {"Q", {712, 360}},
                               {"R", {952, 360}},
                               {"S", {952, 168}},
                               {"O", {832, 264}}}};
    const Figure abcd_rectangle{{{"A", {832, 184}},
                                 {"B", {832, 424}},
                                 {"C", {1152, 424}},
                                 {"D", {1152, 184}},
                                 {"P", {832, 304}},
                                 {"Q", {992, 424}},
                                 {"R", {1152, 304}},
                                 {"S", {992, 184}},
                                 {"O", {992, 304}}}};
    const Figure abcd_square{{{"A", {832, 184}},
                              {"B", {832, 424}},
                              {"C", {1072, 424}},
                              {"D", {1072, 184}},
                              {"P", {832, 304}},
                              {"Q", {952, 424}},
                              {"R", {1072, 304}},
                              {"S", {952, 184}},
                              {"O", {952, 304}}}};
    // 練習問題 1: the trapezoid ABCD with E, G, F on its midline.
    const Figure trapezoid{{{"A", {880, 140}},
                            {"B", {720, 540}},
                            {"C", {1120, 540}},
                            {"D", {1040, 140}},
                            {"E", {800, 340}},
                            {"G", {880, 340}},
                            {"F", {1080, 340}}}};
    // 練習問題 2: ABCD with AB = CD and the midpoints P, Q, R, S.
    const Figure equal_sides{{{"A", {800, 90}},
                              {"B", {760, 530}},
                              {"C", {1200, 530}},
                              {"D", {1048.9, 114.8}},
                              {"P", {924.4, 102.4}},
                              {"Q", {980, 530}},
                              {"R", {904.4, 322.4}},
                              {"S", {1000, 310}}}};
    return {
        // 2: enlargements from a centre and the sector halved.
        {"q9_o_above_its_dot", "tamerlo", "2-1", q9, "O", point(enlarged, "O")},
        {"q9_a_prime_above_its_dot", "tamerlo", "2-1", q9 + steps(3), "A'", point(enlarged, "A'")},
        {"q9_c_prime_clear_of_side_a_prime_c_prime", "tamerlo", "2-1", q9 + steps(11), "C'", point(enlarged, "C'")},
        {"q10_a_clear_of_the_rays", "tamerlo", "2-2", q10 + steps(39), "A", point(doubled, "A")},
        {"q10_b_clear_of_the_rays_and_b_prime_c_prime", "tamerlo", "2-2", q10 + steps(48), "B", point(doubled, "B")},
        {"q10_c_clear_of_the_rays_and_b_prime_c_prime", "tamerlo", "2-2", q10 + steps(24), "C",
         point(doubled_from_b, "C")},
        {"q10_d_clear_of_the_rays_and_cd", "tamerlo", "2-2", q10 + steps(45), "D", point(doubled, "D")},
        {"q10_o_clear_of_the_rays_and_b", "tamerlo", "2-2", q10 + steps(45), "O", point(doubled, "O")},
        {"sector_a_prime_clear_of_the_small_circle", "tamerlo", "2-3", q11 + steps(6), "A'", point(sectors, "A'")},
        {"sector_b_prime_above_ob_clear_of_3cm", "tamerlo", "2-3", q11 + steps(6), "B'", point(sectors, "B'")},
        // The ends of the arcs of practice (1): A, B and F clear of the
        // touching dots with which the arcs end at them, E and 6 of the two
        // that meet at E, C of the touching dots with which y's arc leaves it.
        {"practice_1_a_clear_of_the_end_of_its_arc", "tamerlo", "2-4", practice_1, "A", point(opposite, "A")},
        {"practice_1_b_clear_of_the_end_of_its_arc", "tamerlo", "2-4", practice_1, "B", point(opposite, "B")},
        {"practice_1_c_clear_of_the_start_of_ys_arc", "tamerlo", "2-4", practice_1, "C", point(opposite, "C")},
        {"practice_1_e_clear_of_the_arcs_meeting_at_e", "tamerlo", "2-4", practice_1, "E", point(opposite, "E")},
        {"practice_1_f_clear_of_the_end_of_its_arc", "tamerlo", "2-4", practice_1, "F", point(opposite, "F")},
        {"practice_1_6_clear_of_the_arcs_meeting_at_e", "tamerlo", "2-4", practice_1, "6",
         arc(crossing, opposite["E"], arc_middle(crossing, opposite["E"], 1, 20))},
        // 3: the midpoint connector theorem. D and the 5cm of BD, DC and FE
        // keep a stroke's room from their arcs' touching dots.
        {"midpoint_intro_d_clear_of_the_dots_and_5cm", "tamerlo", "3-1", "3{enter}1{enter}", "D", point(intro, "D")},
        {"midpoint_intro_e_clear_of_the_dots", "tamerlo", "3-1", "3{enter}1{enter}", "E", point(intro, "E")},
        {"midpoint_intro_bd_5cm_clear_of_its_arc", "tamerlo", "3-1", "3{enter}1{enter}", "5cm",
         arc(intro, "B", "D", 1, 20)},
        {"midpoint_intro_dc_5cm_clear_of_its_arc", "tamerlo", "3-1", "3{enter}1{enter}", "5cm",
         arc(intro, "D", "C", 1, 20)},
        {"midpoint_intro_fe_5cm_clear_of_ac_and_its_arc", "tamerlo", "3-1", "3{enter}1{enter}" + steps(6), "5cm",
         arc(intro, "F", "E", {905, 292.2})},
        {"midpoint_intro_de_8cm_clear_of_ab", "tamerlo", "3-1", "3{enter}1{enter}" + steps(7), "8cm",
         arc(intro, "D", "E", {937.3, 426.1})},
        {"midpoint_intro_fd_7cm_clear_of_ac", "tamerlo", "3-1", "3{enter}1{enter}" + steps(8), "7cm",
         arc(intro, "F", "D", {825.2, 419})},
        {"midpoint_theorem_a_clear_of_the_lesson_line", "tamerlo", "3-2", "3{enter}2{enter}", "A", point(theorem, "A")},
        {"midpoint_theorem_m_clear_of_ab", "tamerlo", "3-2", "3{enter}2{enter}", "M", point(theorem, "M")},
        {"midpoint_theorem_n_clear_of_ac", "tamerlo", "3-2", "3{enter}2{enter}", "N", point(theorem, "N")},
        {"midpoint_question_7cm_a_character_clear_of_d", "tamerlo", "3-3", "3{enter}3{enter}", "7cm",
         arc(perimeter, "A", "B", {741.7, 270.9})},
        {"midpoint_question_e_above_8cm", "tamerlo", "3-3", "3{enter}3{enter}", "E", point(perimeter, "E")},
        {"midpoint_question_9cm_clear_of_f", "tamerlo", "3-3", "3{enter}3{enter}", "9cm",
         arc(perimeter, "C", "A", {1009.8, 255.6})},
        // 4: the quadrilateral of the midpoints (the names that follow A as
        // the learner moves it are watched at every place of A in
        // quad_simulation_names_test.cpp). Q stands inside PQRS, off
        // the dotted arc of BC that runs outside BC below Q: on the arc, it
        // broke it and read as the O of the figure.
        {"quad_simulate_q_inside_pqrs_off_bcs_arc", "tamerlo", "4-1", "4{enter}1{enter}", "Q", point(start, "Q")},
        {"quad_simulate_o_clear_of_the_sector", "tamerlo", "4-1", "4{enter}1{enter}", "O", point(start, "O")},
        // C 2 px right and 1 down, clear of the touching dots where BC's arc ends at it.
        {"quad_simulate_c_clear_of_the_end_of_bcs_arc", "tamerlo", "4-1", "4{enter}1{enter}", "C",
         point(start, "C")},
        {"quad_proof_1_s_clear_of_sp", "tamerlo", "4-2", "4{enter}2{enter}", "S", point(proof, "S")},
        {"quad_proof_2_s_clear_of_sp", "tamerlo", "4-3", "4{enter}3{enter}", "S", point(proof, "S")},
        // 8.8cm 27 px left and 29 down, clear of BC and of its arc's touching dots.
        {"pqrs_rhombus_bc_length_clear_of_bc_and_its_dots", "tamerlo", "4-4", "4{enter}4{enter}", " 8.8cm",
         arc(pqrs_rhombus, "B", "C", {690.5, 387.1})},
        {"pqrs_rhombus_q_off_bcs_arc_reads_not_o", "tamerlo", "4-4", "4{enter}4{enter}", "Q",
         point(pqrs_rhombus, "Q")},
        {"pqrs_rhombus_r_clear_of_qr", "tamerlo", "4-4", "4{enter}4{enter}", "R", point(pqrs_rhombus, "R")},
        {"pqrs_rhombus_s_clear_of_rs", "tamerlo", "4-4", "4{enter}4{enter}", "S", point(pqrs_rhombus, "S")},
        {"pqrs_rhombus_o_clear_of_the_diagonals", "tamerlo", "4-4", "4{enter}4{enter}", "O",
         point(pqrs_rhombus, "O")},
        {"pqrs_rectangle_bc_length_clear_of_bc", "tamerlo", "4-5", "4{enter}5{enter}", " 11.3cm",
         arc(pqrs_rectangle, "B", "C", {730.8, 397.2})},
        {"pqrs_rectangle_q_inside_pqrs_off_bcs_arc", "tamerlo", "4-5", "4{enter}5{enter}", "Q",
         point(pqrs_rectangle, "Q")},
        {"pqrs_rectangle_r_clear_of_qr", "tamerlo", "4-5", "4{enter}5{enter}", "R", point(pqrs_rectangle, "R")},
        {"pqrs_rectangle_o_clear_of_ac", "tamerlo", "4-5", "4{enter}5{enter}", "O", point(pqrs_rectangle, "O")},
        // "8.9cm" and "C" stood 10 px apart on one line and read "8.9cmC".
        {"pqrs_square_bc_length_under_q_a_character_clear_of_c", "tamerlo", "4-6", "4{enter}6{enter}", " 8.9cm",
         arc(pqrs_square, "B", "C", {738.6, 442.8})},
        {"pqrs_square_q_outside_bcs_arc", "tamerlo", "4-6", "4{enter}6{enter}", "Q", point(pqrs_square, "Q"), {},
         "PQRS's corner at Q lies between BD and QR, 40 px apart, and below BC its arc runs 30 px out: no place "
         "in sight of Q keeps the room of its name, which stands outside the arc"},
        // C 7 px right and 5 down, clear of the touching dots where BC's arc
        // ends at it (lower, it would stand beside 8.9cm on one line).
        {"pqrs_square_c_under_the_end_of_bcs_arc", "tamerlo", "4-6", "4{enter}6{enter}", "C",
         point(pqrs_square, "C")},
        {"pqrs_square_o_clear_of_bd_and_qr", "tamerlo", "4-6", "4{enter}6{enter}", "O", point(pqrs_square, "O")},
        // C clear of the touching dots where BC's arc ends at it.
        {"abcd_parallelogram_c_clear_of_the_end_of_bcs_arc", "tamerlo", "4-7", "4{enter}7{enter}", "C",
         point(abcd_parallelogram, "C")},
        {"abcd_parallelogram_q_inside_pqrs_off_bcs_arc", "tamerlo", "4-7", "4{enter}7{enter}", "Q",
         point(abcd_parallelogram, "Q")},
        {"abcd_parallelogram_r_clear_of_cd", "tamerlo", "4-7", "4{enter}7{enter}", "R",
         point(abcd_parallelogram, "R")},
        {"abcd_parallelogram_s_clear_of_da", "tamerlo", "4-7", "4{enter}7{enter}", "S",
         point(abcd_parallelogram, "S")},
        {"abcd_rhombus_bc_length_clear_of_bc", "tamerlo", "4-8", "4{enter}8{enter}", " 15.4cm",
         arc(abcd_rhombus, "B", "C", {693.3, 383.4})},
        {"abcd_rhombus_q_inside_pqrs_off_bcs_arc", "tamerlo", "4-8", "4{enter}8{enter}", "Q",
         point(abcd_rhombus, "Q")},
        {"abcd_rhombus_s_clear_of_da", "tamerlo", "4-8", "4{enter}8{enter}", "S", point(abcd_rhombus, "S")},
        {"abcd_rhombus_o_clear_of_bd", "tamerlo", "4-8", "4{enter}8{enter}", "O", point(abcd_rhombus, "O")},
        {"abcd_rectangle_q_inside_pqrs_off_bcs_arc", "tamerlo", "4-9", "4{enter}9{enter}", "Q",
         point(abcd_rectangle, "Q")},
        {"abcd_square_bc_length_clear_of_c", "tamerlo", "4-10", "4{enter}10{enter}", " 12cm",
         arc(abcd_square, "B", "C", {952, 454})},
        {"abcd_square_q_inside_pqrs_off_bcs_arc", "tamerlo", "4-10", "4{enter}10{enter}", "Q",
         point(abcd_square, "Q")},
        // 5: the practice answers.
        {"trapezoid_a_clear_of_the_end_of_ads_arc", "tamerlo", "5-1", "5{enter}1{enter}", "A", point(trapezoid, "A")},
        // AD's 4cm 1 px up, clear of its arc's touching dots.
        {"trapezoid_ad_4cm_clear_of_its_arc", "tamerlo", "5-1", "5{enter}1{enter}", "4cm",
         arc(trapezoid, "A", "D", -1, 30)},
        {"trapezoid_e_clear_of_ab", "tamerlo", "5-1", "5{enter}1{enter}", "E", point(trapezoid, "E")},
        {"trapezoid_g_clear_of_ef", "tamerlo", "5-1", "5{enter}1{enter}" + steps(1), "G", point(trapezoid, "G")},
        {"midpoint_rhombus_c_clear_of_ac", "tamerlo", "5-2", "5{enter}2{enter}", "C", point(equal_sides, "C")},
        {"midpoint_rhombus_d_clear_of_da_and_db", "tamerlo", "5-2", "5{enter}2{enter}", "D", point(equal_sides, "D")},
        {"midpoint_rhombus_r_clear_of_db", "tamerlo", "5-2", "5{enter}2{enter}", "R", point(equal_sides, "R")},
        {"midpoint_rhombus_s_clear_of_ac", "tamerlo", "5-2", "5{enter}2{enter}", "S", point(equal_sides, "S")},
    };
}

std::vector<LabelException> exceptions_midpoint_connector() {
    return {
    };
}

}  // namespace lesson::label_places

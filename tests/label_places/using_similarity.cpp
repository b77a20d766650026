// Labels of sorvane moved clear of the texts and strokes around them, each
// with what it names, in the page's px as the trace draws them.

#include "label_places.h"

namespace lesson::label_places {

namespace {

// The cans of the first lesson: each diameter's arrow, under its can.
Names left_diameter() { return side(Spot{640, 438}, Spot{832, 438}); }
Names right_diameter() { return side(Spot{856, 450}, Spot{1144, 450}); }

// The pond ABC with the point C, and its reduced drawing A'B'C'.
const Figure pond{{{"A", {670, 240}}, {"B", {1160, 240}}, {"C", {860, 533.939}}}};
const Figure pond_drawing{{{"A'", {670, 170}}, {"B'", {1160, 170}}, {"C'", {860, 463.939}}}};
// Triangle ABC with D on AB and E on AC.
const Figure aed{{{"A", {894.044, 259.098}},
                  {"B", {550, 500}},
                  {"C", {1042.42, 496.551}},
                  {"D", {779.363, 339.399}},
                  {"E", {1005.33, 437.188}}}};
// Triangle ABC cut by PQ parallel to BC.
const Figure pq_parallel{{{"A", {1022.5, 83.2942}},
                          {"B", {550, 500}},
                          {"C", {1075, 500}},
                          {"P", {707.5, 361.098}},
                          {"Q", {1057.5, 361.098}}}};
// The first of two lines across the parallels p and q: where it meets them.
const Spot first_line_at_p{831.55, 123}, first_line_at_q{821.2, 192};
// AE and BD crossing at C.
const Figure edc{{{"A", {700, 120}}, {"B", {630, 470}}, {"C", {910, 330}}, {"D", {1050, 260}}, {"E", {1015, 435}}}};
// The second of two lines across the parallels p and q: where it meets them.
const Spot line_at_p{874.1, 123}, line_at_q{922.4, 192};
// Triangle ABC with F on AB, D on BC and E on CA.
const Figure find_parallel{{{"A", {929.259, 88.1296}},
                            {"B", {600, 380}},
                            {"C", {1140, 380}},
                            {"D", {900, 380}},
                            {"E", {1046.34, 250.28}},
                            {"F", {749.663, 247.332}}}};
// Triangle ABC with the midpoints M of AB and N of AC.
const Figure midpoints{{{"A", {817.5, 111.114}},
                        {"B", {730, 450}},
                        {"C", {1030, 450}},
                        {"M", {773.75, 280.557}},
                        {"N", {923.75, 280.557}}}};
// Triangle ABC with D on BC.
const Figure dac{{{"A", {1001.25, 76.9608}}, {"B", {720, 325}}, {"C", {1170, 325}}, {"D", {970, 325}}}};
// Trapezoid ABCD whose diagonals cross at O.
const Figure trapezoid{{{"A", {945, 200}},
                        {"B", {770, 450}},
                        {"C", {1170, 450}},
                        {"D", {1145, 200}},
                        {"O", {1020, 283.333}}}};
// AB ∥ EF ∥ DC: AD and BC cross at E, F on BD.
const Figure segment_ef{{{"A", {780, 140}},
                         {"B", {730, 440}},
                         {"C", {1113.33, 240}},
                         {"D", {1080, 440}},
                         {"E", {960, 320}},
                         {"F", {940, 440}}}};
// D and E trisect AB, F halves AC, G on BC extended.
const Figure midpoint_fg{{{"A", {820, 44.2117}},
                          {"B", {655, 330}},
                          {"C", {930, 330}},
                          {"D", {765, 139.474}},
                          {"E", {710, 234.737}},
                          {"F", {875, 187.106}},
                          {"G", {1205, 330}}}};
// Two lines through three parallel planes, and the parallel AE to A'C'.
const Figure planes{{{"A", {920, 140}},
                     {"B", {880, 320}},
                     {"C", {840, 500}},
                     {"A'", {1080, 100}},
                     {"B'", {1120, 300}},
                     {"C'", {1160, 500}},
                     {"D", {960, 340}},
                     {"E", {1000, 540}}}};
// The planes, each through its corners back-left, front-left, front-right, back-right.
Names plane(double raised) {
    return region({{840, 460 - raised}, {680, 580 - raised}, {1080, 580 - raised}, {1240, 460 - raised}});
}
// Parallelogram ABCD, E on AD, EC meeting BA extended at F and BD at G.
const Figure parallelogram{{{"A", {840, 210}},
                            {"B", {780, 450}},
                            {"C", {1140, 450}},
                            {"D", {1200, 210}},
                            {"E", {960, 210}},
                            {"F", {870, 90}},
                            {"G", {1032, 306}}}};
// Trapezoid ABCD, its diagonals crossing at P, QR through P.
const Figure trapezoid_area{{{"A", {810, 90}},
                             {"B", {760, 390}},
                             {"C", {1210, 390}},
                             {"D", {1110, 90}},
                             {"P", {970, 210}},
                             {"Q", {790, 210}},
                             {"R", {1150, 210}}}};

}  // namespace

std::vector<MovedLabel> moved_labels_using_similarity() {
    return {
        // Which is cheaper: the diameters below their arrows.
        {"can_a_diameter_below_its_arrow", "sorvane", "1-1", "1{enter}1{enter}", "8cm", left_diameter()},
        {"can_b_diameter_below_its_arrow", "sorvane", "1-1", "1{enter}1{enter}", "12cm", right_diameter()},
        {"can_b_diameter_below_its_arrow_beside_c", "sorvane", "1-2", "1{enter}2{enter}", "12cm", left_diameter()},
        {"can_c_diameter_below_its_arrow", "sorvane", "1-2", "1{enter}2{enter}", "16cm", right_diameter()},
        // A and B of the pond clear of the dots of CA and CB and of the arcs of
        // their lengths, which end at them.
        {"pond_a_clear_of_the_dots_of_ca", "sorvane", "2-2", "2{enter}2{enter}" + steps(7), "A", point(pond, "A")},
        {"pond_b_clear_of_the_dots_of_cb", "sorvane", "2-2", "2{enter}2{enter}" + steps(7), "B", point(pond, "B")},
        {"pond_drawing_a_prime_clear_of_the_arc_of_a_prime_b_prime", "sorvane", "2-3", "2{enter}3{enter}" + steps(1),
         "A'", point(pond_drawing, "A'")},
        {"pond_drawing_b_prime_clear_of_the_arc_of_a_prime_b_prime", "sorvane", "2-3", "2{enter}3{enter}" + steps(1),
         "B'", point(pond_drawing, "B'")},
        // The angle C of the pond, measured and drawn to scale.
        {"pond_angle_c_clear_of_its_sector", "sorvane", "2-2", "2{enter}2{enter}" + steps(7), "78°",
         angle(pond, "C", "B", "A")},
        {"pond_drawing_angle_c_clear_of_its_sector", "sorvane", "2-3", "2{enter}3{enter}", "78°",
         angle(pond_drawing, "C'", "B'", "A'")},
        // Similar triangles AED and ABC.
        {"aed_d_clear_of_side_ab", "sorvane", "3-2", "3{enter}2{enter}" + steps(1), "D", point(aed, "D")},
        {"aed_e_clear_of_side_ac", "sorvane", "3-2", "3{enter}2{enter}" + steps(1), "E", point(aed, "E")},
        // ADE's 60°, in the small type, against its own arc and well nearer D than A.
        {"aed_angle_d_against_its_arc", "sorvane", "3-2", "3{enter}2{enter}" + steps(2), "60%",
         angle(aed, "D", "E", "A")},
        {"aed_angles_clear_of_sides_and_the_mark_at_a", "sorvane", "3-2", "3{enter}2{enter}" + steps(2), "60%",
         angle(aed, "C", "A", "B")},
        {"proof_edc_c_clear_of_the_arc_of_cd", "sorvane", "3-3", "3{enter}3{enter}", "C", point(edc, "C")},
        {"proof_edc_ce_length_beside_ca_length", "sorvane", "3-3", "3{enter}3{enter}", "1.5cm",
         arc(edc, "C", "D", -1, 20)},
        {"pq_parallel_q_clear_of_the_arc_of_cq", "sorvane", "3-4", "3{enter}4{enter}", "Q", point(pq_parallel, "Q")},
        {"parallels_9_clear_of_its_arc", "sorvane", "3-4", "3{enter}4{enter}" + steps(9), "9",
         arc(first_line_at_p, first_line_at_q, arc_middle(first_line_at_p, first_line_at_q, -1, 20))},
        {"parallels_x_clear_of_line_p", "sorvane", "3-4", "3{enter}4{enter}" + steps(9), "x",
         arc(line_at_p, line_at_q, arc_middle(line_at_p, line_at_q, -1, 20))},
        // Which side is parallel: E and the ratio numbers inside the triangle.
        {"find_parallel_e_clear_of_side_ca_and_the_arcs_at_e", "sorvane", "3-5", "3{enter}5{enter}", "E",
         point(find_parallel, "E")},
        {"find_parallel_6_clear_of_side_ab", "sorvane", "3-5", "3{enter}5{enter}" + steps(1), "⑥",
         side(find_parallel, "A", "F")},
        {"find_parallel_5_clear_of_its_sides", "sorvane", "3-5", "3{enter}5{enter}" + steps(2), "⑤",
         side(find_parallel, "E", "A")},
        {"find_parallel_4_clear_of_its_sides", "sorvane", "3-5", "3{enter}5{enter}" + steps(2), "④",
         side(find_parallel, "C", "E")},
        // DC's ④ a character's room from CE's ④ beside it.
        {"find_parallel_4_of_dc_beside_the_4_of_ce", "sorvane", "3-5", "3{enter}5{enter}" + steps(2), "④",
         side(find_parallel, "D", "C")},
        {"midpoint_n_clear_of_side_ac", "sorvane", "3-6", "3{enter}6{enter}", "N", point(midpoints, "N")},
        {"midpoint_angle_b_clear_of_its_sector", "sorvane", "3-6", "3{enter}6{enter}", "70%",
         angle(midpoints, "B", "C", "A")},
        // The proof of DAC: DC's length between its arc and BC's, the ratio
        // numbers on the thick sides.
        {"proof_dac_8cm_between_the_arcs_of_dc_and_bc", "sorvane", "4-2", "4{enter}2{enter}", "8cm",
         arc(dac, "D", "C", 1, 15)},
        {"proof_dac_3_clear_of_bc_and_the_2_above", "sorvane", "4-2", "4{enter}2{enter}" + steps(3), "③",
         side(dac, "B", "C")},
        {"proof_dac_2_clear_of_ca_and_dc", "sorvane", "4-2", "4{enter}2{enter}" + steps(3), "②",
         side(dac, "C", "A")},
        // The trapezoid's diagonals: "x" above the "9" of BD's arc, not beside
        // it; "6" down its arc, leaving "9-y" the room by OD's.
        {"trapezoid_x_clear_of_the_9", "sorvane", "4-3", "4{enter}3{enter}" + steps(4), "x",
         arc(trapezoid, "A", "O", 1, 20)},
        {"trapezoid_9_minus_y_clear_of_the_6", "sorvane", "4-3", "4{enter}3{enter}" + steps(8), "9-y",
         arc(trapezoid, "O", "D", 1, 20)},
        {"trapezoid_6_down_its_arc_clear_of_9_minus_y", "sorvane", "4-3", "4{enter}3{enter}" + steps(8), "6",
         arc(trapezoid, "A", "C", -1, 20)},
        {"trapezoid_o_clear_of_the_arcs_of_oc_and_bo", "sorvane", "4-3", "4{enter}3{enter}" + steps(8), "O",
         point(trapezoid, "O")},
        {"segment_ef_d_clear_of_the_arc_of_cd", "sorvane", "4-4", "4{enter}4{enter}", "D", point(segment_ef, "D")},
        {"segment_ef_e_clear_of_ad", "sorvane", "4-4", "4{enter}4{enter}", "E", point(segment_ef, "E")},
        {"segment_ef_3_clear_of_ad", "sorvane", "4-4", "4{enter}4{enter}" + steps(2), "③",
         side(segment_ef, "A", "E")},
        {"segment_ef_2_clear_of_ad", "sorvane", "4-4", "4{enter}4{enter}" + steps(2), "②",
         side(segment_ef, "E", "D")},
        {"midpoint_fg_f_clear_of_dg", "sorvane", "4-5", "4{enter}5{enter}" + steps(4), "F", point(midpoint_fg, "F")},
        // The parallel planes: each name inside its plane, the points' names
        // clear of their dots, of the planes' edges and of the lines.
        {"planes_r_clear_of_its_edge", "sorvane", "4-6", "4{enter}6{enter}", "R", plane(0)},
        // Q is placed from its corner by the label placer, which follows the font's glyphs
        // (text_collision_test's LabelsPlacedFromARecord replays it with other fonts).
        {"planes_q_clear_of_its_edge", "sorvane", "4-6", "4{enter}6{enter}", "Q", plane(200)},
        {"planes_p_inside_its_plane", "sorvane", "4-6", "4{enter}6{enter}", "P", plane(400)},
        {"planes_a_clear_of_its_dot", "sorvane", "4-6", "4{enter}6{enter}", "A", point(planes, "A")},
        {"planes_b_clear_of_its_dot", "sorvane", "4-6", "4{enter}6{enter}", "B", point(planes, "B")},
        {"planes_c_clear_of_the_edge", "sorvane", "4-6", "4{enter}6{enter}" + steps(6), "C", point(planes, "C")},
        {"planes_c_prime_clear_of_the_edge", "sorvane", "4-6", "4{enter}6{enter}" + steps(6), "C'",
         point(planes, "C'"), {},
         "inside plane R its slanted edge, the line A'C' and later EC' leave no room for C', which stands "
         "beyond the edge"},
        {"planes_d_clear_of_ab_prime", "sorvane", "4-6", "4{enter}6{enter}" + steps(3), "D", point(planes, "D")},
        {"planes_e_clear_of_dc_prime", "sorvane", "4-6", "4{enter}6{enter}" + steps(3), "E", point(planes, "E")},
        // The parallelogram of problem 7, on its three screens.
        {"parallelogram_g_clear_of_ec", "sorvane", "4-7", "4{enter}7{enter}" + steps(1), "G",
         point(parallelogram, "G")},
        {"parallelogram_1_clear_of_ad", "sorvane", "4-7", "4{enter}7{enter}" + steps(11), "①",
         side(parallelogram, "A", "E")},
        // The second screen: G above the crossing, GC's "6cm" and "③" across
        // GC in the triangle GCD, EC's "10cm" below BD by its arc.
        {"parallelogram_g_above_the_crossing", "sorvane", "4-7", "4{enter}7{enter}" + steps(8), "G",
         point(parallelogram, "G")},
        // EG's ② on the side of EC towards B, as on the third screen, so that
        // it stands apart from ED's own ② beyond EC; out beyond EC's arc.
        {"parallelogram_2_of_eg_beyond_the_arc_of_ec", "sorvane", "4-7", "4{enter}7{enter}" + steps(15), "②",
         side(parallelogram, "E", "G"), {},
         "on EG's side towards B, EC's arc runs 26 px from EG, where the ink of ② needs 34 with its room; inside "
         "the arc it would stand in the arc's break and read as EC's, so it stands beyond the arc"},
        {"parallelogram_3_clear_of_bc", "sorvane", "4-7", "4{enter}7{enter}" + steps(6), "③",
         side(parallelogram, "B", "C")},
        {"parallelogram_3_clear_of_ec", "sorvane", "4-7", "4{enter}7{enter}" + steps(11), "③",
         side(parallelogram, "G", "C")},
        // GC's ③ beyond GC, under its "6cm" and above the angle's dot at C.
        {"parallelogram_3_beyond_gc_under_6cm", "sorvane", "4-7", "4{enter}7{enter}" + steps(9), "③",
         side(parallelogram, "G", "C")},
        // GC's "6cm" across GC: its arc and EC's leave no room between them.
        {"parallelogram_6cm_of_gc_across_gc", "sorvane", "4-7", "4{enter}7{enter}" + steps(15), "6cm",
         arc(parallelogram, "G", "C", 1, 20)},
        // EC's "10cm" outside its arc, below BD, clear of BC and of EG's ②.
        {"parallelogram_10cm_outside_its_arc", "sorvane", "4-7", "4{enter}7{enter}" + steps(10), "10cm",
         arc(parallelogram, "E", "C", 1, 40)},
        {"parallelogram_10cm_outside_its_arc_to_the_end", "sorvane", "4-7", "4{enter}7{enter}" + steps(15), "10cm",
         arc(parallelogram, "E", "C", 1, 40)},
        // The trapezoid of problem 8.
        {"trapezoid_area_r_clear_of_dc", "sorvane", "4-8", "4{enter}8{enter}", "R", point(trapezoid_area, "R")},
        {"trapezoid_area_2_clear_of_the_diagonals", "sorvane", "4-8", "4{enter}8{enter}" + steps(4), "②",
         side(trapezoid_area, "P", "D")},
        // PB's ③ clear of the inner side of the filled triangle PBC's outline,
        // placed by the label placer from 5 px right and 6 down, which follows
        // the font's glyphs.
        {"trapezoid_area_3_clear_of_the_diagonals", "sorvane", "4-8", "4{enter}8{enter}" + steps(4), "③",
         side(trapezoid_area, "P", "B")},
    };
}

std::vector<LabelException> exceptions_using_similarity() {
    return {
        {"sorvane", "4-7", "③", "\"6cm\"", 6,
         "The second screen of problem 7: GC's arc (20 px out) and EC's (40 px out) leave 17 px between them "
         "on the side of EC towards B, so GC's \"6cm\" and \"③\" both stand across GC in the triangle GCD. "
         "Between \"6cm\" (its ink's foot 341 px down, printed 302 px down, its middle 3.5 px nearer GC than BD) "
         "and the dot of the angle at C (its top 401 px down) \"③\", 47 px tall, keeps 6 px from each; EC's "
         "thick outline on its left and the dot's width on its right leave it no slanting way round."},
    };
}

}  // namespace lesson::label_places

// Labels of hestira moved clear of the texts and strokes around them.
#include <cmath>
#include <string>
#include <vector>

#include "label_places.h"

namespace lesson::label_places {

namespace {

// The definition page: ABC, its enlargement A'B'C' and DEF.
const Figure definition_triangles{{{"A", {690, 230}},
                                   {"B", {630, 350}},
                                   {"C", {720, 350}},
                                   {"A'", {870, 290}},
                                   {"B'", {750, 530}},
                                   {"C'", {930, 530}},
                                   {"D", {1140, 290}},
                                   {"E", {1020, 530}},
                                   {"F", {1200, 530}}}};

// The quadrilateral page: ABCD, its enlargement A'B'C'D' and EFGH.
const Figure definition_quadrilaterals{{{"A", {126, 150}},
                                        {"B", {66, 270}},
                                        {"C", {156, 270}},
                                        {"D", {156, 210}},
                                        {"A'", {306, 210}},
                                        {"B'", {186, 450}},
                                        {"C'", {366, 450}},
                                        {"D'", {366, 330}},
                                        {"E", {546, 210}},
                                        {"H", {486, 330}},
                                        {"G", {486, 450}},
                                        {"F", {666, 450}}}};

// The answer to exercise 2: ABC, DEF (ABC enlarged by 1.5) and GHI.
const Figure q2_triangles{{{"A", {126, 210}},
                           {"B", {66, 360}},
                           {"C", {216, 360}},
                           {"D", {426, 135}},
                           {"E", {336, 360}},
                           {"F", {561, 360}},
                           {"G", {816, 135}},
                           {"H", {681, 360}},
                           {"I", {906, 360}}}};

// The ratio of similarity: ABC and DEF.
const Figure ratio_triangles{{{"A", {920, 150}},
                              {"B", {770, 250}},
                              {"C", {970, 250}},
                              {"D", {995, 350}},
                              {"E", {770, 500}},
                              {"F", {1070, 500}}}};

// Exercise 3: ABC and FED, the apexes at 30 degrees from B and E.
const Figure exercise_3_triangles{{{"A", {997.5, 100}},
                                   {"B", {755, 240}},
                                   {"C", {1007, 240}},
                                   {"F", {1027.8, 362.5}},
                                   {"E", {755, 520}},
                                   {"D", {1105, 520}}}};

// Exercise 4: ABC and PQR, congruent.
const Figure exercise_4_triangles{{{"A", {1027.8, 82.5}},
                                   {"B", {755, 240}},
                                   {"C", {1105, 240}},
                                   {"P", {1027.8, 362.5}},
                                   {"Q", {755, 520}},
                                   {"R", {1105, 520}}}};

// Example 1 and exercise 5: ABCD and EFGH in the ratio 2:3.
const Figure example_quads{{{"A", {954, 77}},
                            {"B", {882, 239}},
                            {"C", {1134, 239}},
                            {"D", {1098, 113}},
                            {"E", {855, 320}},
                            {"F", {747, 563}},
                            {"G", {1125, 563}},
                            {"H", {1071, 374}}}};

// The practice answer: ABCD and EFGH, its reduction turned over.
const Figure practice_quads{{{"A", {923.6, 89.3}},
                             {"B", {875, 365}},
                             {"C", {1137.5, 365}},
                             {"D", {1092.6, 134.5}},
                             {"E", {939.2, 600.4}},
                             {"F", {910, 435}},
                             {"G", {1067.5, 435}},
                             {"H", {1040.6, 573.3}}}};

// The side-length example: ABC and DEF with the apexes at the angle the
// example's AB and CA give, AB 8 cells and DE 9.6 cells of 25 px.
Figure side_length_triangles(int ab, int ca) {
    const double c = ab < 10 ? 10.0 * ca / ab : 8.0 * ca / ab;
    const double cos_b = (10 * 10 + 8 * 8 - c * c) / (2 * 10 * 8), sin_b = std::sqrt(1 - cos_b * cos_b);
    return {{{"A", {770 + 200 * cos_b, 230 - 200 * sin_b}},
             {"B", {770, 230}},
             {"C", {995, 230}},
             {"D", {770 + 240 * cos_b, 505 - 240 * sin_b}},
             {"E", {770, 505}},
             {"F", {1070, 505}}}};
}

// The random values that draw AB = 5 + `ab_step`, DE = AB + 1 + `de_step`
// and CA = AB - 2 - `ca_step` (the middle of each value's range).
std::vector<float> side_length_draw(int ab_step, int de_step, int ca_step) {
    return {(ab_step + 0.5f) / 15, (de_step + 0.5f) / 2, (ca_step + 0.5f) / 2};
}

// Every example the side-length page can draw, one after another in one
// visit, each shown to its answer.
MovedLabel side_length_every_example(const std::string& name, const std::string& label) {
    MovedLabel c{name, "hestira", "2-4", "2{enter}4{enter}", label, {}};
    for (int ab = 0; ab < 15; ++ab)
        for (int de = 0; de < 2; ++de)
            for (int ca = 0; ca < 2; ++ca) {
                const std::vector<float> draw = side_length_draw(ab, de, ca);
                c.random.insert(c.random.end(), draw.begin(), draw.end());
                c.keys += steps(4) + (ab == 14 && de == 1 && ca == 1 ? "" : "2{enter}");
            }
    // What it names, measured on the last example: AB 19, CA 16.
    c.names = arc(side_length_triangles(19, 16), "F", "D", 1, 32);
    return c;
}

}  // namespace

std::vector<MovedLabel> moved_labels_similar_figures() {
    return {
        // The definition: B' and C' off the dots on their points, C' a
        // character's room from E beside it, once A'B'C' is named.
        {"definition_b_prime_clear_of_its_dot", "hestira", "1-3", "1{enter}3{enter}" + steps(5), "B'",
         point(definition_triangles, "B'")},
        {"definition_c_prime_clear_of_its_dot_and_of_e", "hestira", "1-3", "1{enter}3{enter}" + steps(5), "C'",
         point(definition_triangles, "C'")},
        // The quadrilaterals: B' and D' off the dots on their points once
        // A'B'C'D' is named, and F a character's room from the question line
        // "Q3..." printed beside it at the end of the page.
        {"quadrilaterals_b_prime_clear_of_its_dot", "hestira", "1-4", "1{enter}4{enter}" + steps(6), "B'",
         point(definition_quadrilaterals, "B'")},
        {"quadrilaterals_d_prime_clear_of_its_dot", "hestira", "1-4", "1{enter}4{enter}" + steps(6), "D'",
         point(definition_quadrilaterals, "D'")},
        {"quadrilaterals_f_clear_of_the_q3_line", "hestira", "1-4", "1{enter}4{enter}" + steps(15), "F",
         point(definition_quadrilaterals, "F")},
        // The answer to exercise 2: the bottom-right names clear the ends of CA and FD.
        {"q2_answer_c_clear_of_ca", "hestira", "1-6", "1{enter}6{enter}", "C", point(q2_triangles, "C")},
        {"q2_answer_f_clear_of_fd", "hestira", "1-6", "1{enter}6{enter}", "F", point(q2_triangles, "F")},
        // The ratio of similarity: C clear of CA, F clear of the dots with
        // which FD's arc leaves it.
        {"ratio_intro_c_clear_of_ca", "hestira", "2-1", "2{enter}1{enter}", "C", point(ratio_triangles, "C")},
        {"ratio_intro_f_clear_of_the_dots_of_fds_arc", "hestira", "2-1", "2{enter}1{enter}", "F",
         point(ratio_triangles, "F")},
        // Exercises 3 and 4: the bottom-right names clear the edges that end at
        // them; A of exercise 3 clear of the dots with which AB's arc leaves it.
        {"exercise_3_a_clear_of_the_dots_of_abs_arc", "hestira", "2-2", "2{enter}2{enter}" + steps(1), "A",
         point(exercise_3_triangles, "A")},
        {"exercise_3_c_clear_of_ca", "hestira", "2-2", "2{enter}2{enter}" + steps(1), "C",
         point(exercise_3_triangles, "C")},
        {"exercise_3_d_clear_of_df", "hestira", "2-2", "2{enter}2{enter}" + steps(1), "D",
         point(exercise_3_triangles, "D")},
        {"exercise_4_c_clear_of_ca", "hestira", "2-2", "2{enter}2{enter}" + steps(7), "C",
         point(exercise_4_triangles, "C")},
        {"exercise_4_r_clear_of_rp", "hestira", "2-2", "2{enter}2{enter}" + steps(7), "R",
         point(exercise_4_triangles, "R")},
        // The two quadrilaterals of example 1 and exercise 5: the names of the
        // right-hand vertices stand off the slanted edges CD and GH, and the
        // names that the arcs reach keep clear of the dots that run into them:
        // B and F of AB's and EF's, C of BC's, G of FG's once example 1 asks
        // for FG; D and H of CD's and GH's on exercise 5.
        {"example_quads_b_clear_of_the_dots_of_abs_arc", "hestira", "2-5", "2{enter}5{enter}", "B",
         point(example_quads, "B")},
        {"example_quads_c_clear_of_cd", "hestira", "2-5", "2{enter}5{enter}", "C", point(example_quads, "C")},
        {"example_quads_d_clear_of_cd", "hestira", "2-5", "2{enter}5{enter}", "D", point(example_quads, "D")},
        {"example_quads_f_clear_of_the_dots_of_efs_arc", "hestira", "2-5", "2{enter}5{enter}", "F",
         point(example_quads, "F")},
        {"example_quads_g_clear_of_gh_and_of_fgs_arc", "hestira", "2-5", "2{enter}5{enter}" + steps(2), "G",
         point(example_quads, "G")},
        {"example_quads_h_clear_of_gh", "hestira", "2-5", "2{enter}5{enter}", "H", point(example_quads, "H")},
        {"q5_answer_d_clear_of_the_dots_of_cds_arc", "hestira", "2-6", "2{enter}6{enter}" + steps(5), "D",
         point(example_quads, "D")},
        {"q5_answer_h_clear_of_the_dots_of_ghs_arc", "hestira", "2-6", "2{enter}6{enter}" + steps(5), "H",
         point(example_quads, "H")},
        // EF's length a character's room from the line on corresponding
        // angles that exercise 5 prints beside it.
        {"q5_answer_6cm_clear_of_the_angle_line", "hestira", "2-6", "2{enter}6{enter}" + steps(4), "6cm",
         arc(example_quads, "E", "F", {771.8, 428.5})},
        // The 120 degrees of angle D: under its arc, against DC, near enough
        // to D to read as its angle, its degree sign off the arc.
        {"q5_answer_120_degrees_clear_of_its_arc", "hestira", "2-6", "2{enter}6{enter}" + steps(4), "120%",
         angle(example_quads, "D", "A", "C")},
        // The practice answer: A and B clear of the dots with which AB's arc
        // leaves them, C and D clear of CD, E clear of the dots with which
        // EF's arc ends at it, the angles' labels clear of their arcs and of
        // CD, EH's length clear of the number field below.
        {"practice_a_clear_of_the_dots_of_abs_arc", "hestira", "3-1", "3{enter}1{enter}", "A",
         point(practice_quads, "A")},
        {"practice_b_clear_of_the_dots_of_abs_arc", "hestira", "3-1", "3{enter}1{enter}", "B",
         point(practice_quads, "B")},
        {"practice_c_clear_of_cd", "hestira", "3-1", "3{enter}1{enter}", "C", point(practice_quads, "C")},
        {"practice_d_clear_of_cd", "hestira", "3-1", "3{enter}1{enter}", "D", point(practice_quads, "D")},
        {"practice_80_degrees_clear_of_its_arc", "hestira", "3-1", "3{enter}1{enter}", "80%",
         angle(practice_quads, "B", "C", "A")},
        {"practice_75_degrees_clear_of_cd", "hestira", "3-1", "3{enter}1{enter}", "75%",
         angle(practice_quads, "C", "D", "B")},
        {"practice_3cm_clear_of_the_number_field", "hestira", "3-1", "3{enter}1{enter}" + steps(8), "3cm",
         arc(practice_quads, "E", "H", {994.1, 602.3})},
        {"practice_e_clear_of_the_dots_of_efs_arc", "hestira", "3-1", "3{enter}1{enter}" + steps(4), "E",
         point(practice_quads, "E")},
        // G is placed by the label placer from its own place, which follows the
        // font's glyphs: clear of GF, GH and the sector of answer (3) between them.
        {"practice_g_clear_of_gf_gh_and_the_sector_at_g", "hestira", "3-1", "3{enter}1{enter}" + steps(3), "G",
         point(practice_quads, "G")},
        // The side-length example: x's length clear of the dots that run into
        // D at the flattest apex (AB 5, CA 2), and so in every example.
        {"side_length_xcm_clear_of_the_dots_into_d", "hestira", "2-4", "2{enter}4{enter}" + steps(4), "xcm",
         arc(side_length_triangles(5, 2), "F", "D", 1, 32), side_length_draw(0, 0, 1)},
        {"side_length_xcm_clear_of_the_dots_into_d_de_7", "hestira", "2-4", "2{enter}4{enter}" + steps(4), "xcm",
         arc(side_length_triangles(5, 2), "F", "D", 1, 32), side_length_draw(0, 1, 1)},
        side_length_every_example("side_length_every_example_xcm_clear", "xcm"),
    };
}

std::vector<LabelException> exceptions_similar_figures() {
    return {
    };
}

}  // namespace lesson::label_places

// Labels of hestira moved clear of the texts and strokes around them.
#include "label_places.h"

namespace lesson::label_places {

std::vector<MovedLabel> moved_labels_similar_figures() {
    return {
        // The answer to exercise 2: the bottom-right names clear the ends of CA and FD.
        {"q2_answer_c_clear_of_ca", "hestira", "1-6", "1{enter}6{enter}", "C"},
        {"q2_answer_f_clear_of_fd", "hestira", "1-6", "1{enter}6{enter}", "F"},
        // The ratio of similarity: C clear of CA.
        {"ratio_intro_c_clear_of_ca", "hestira", "2-1", "2{enter}1{enter}", "C"},
        // Exercises 3 and 4: the bottom-right names clear the edges that end at them.
        {"exercise_3_c_clear_of_ca", "hestira", "2-2", "2{enter}2{enter}" + steps(1), "C"},
        {"exercise_3_d_clear_of_df", "hestira", "2-2", "2{enter}2{enter}" + steps(1), "D"},
        {"exercise_4_c_clear_of_ca", "hestira", "2-2", "2{enter}2{enter}" + steps(7), "C"},
        {"exercise_4_r_clear_of_rp", "hestira", "2-2", "2{enter}2{enter}" + steps(7), "R"},
        // The two quadrilaterals of example 1 and exercise 5: the names of the
        // right-hand vertices stand off the slanted edges CD and GH.
        {"example_quads_c_clear_of_cd", "hestira", "2-5", "2{enter}5{enter}", "C"},
        {"example_quads_d_clear_of_cd", "hestira", "2-5", "2{enter}5{enter}", "D"},
        {"example_quads_g_clear_of_gh", "hestira", "2-5", "2{enter}5{enter}", "G"},
        {"example_quads_h_clear_of_gh", "hestira", "2-5", "2{enter}5{enter}", "H"},
        // The 120 degrees of angle D: its degree sign off the arc.
        {"q5_answer_120_degrees_clear_of_its_arc", "hestira", "2-6", "2{enter}6{enter}" + steps(4), "120%"},
        // The practice answer: C and D clear of CD, the angles' labels clear of
        // their arcs and of CD, EH's length clear of the number field below.
        {"practice_c_clear_of_cd", "hestira", "3-1", "3{enter}1{enter}", "C"},
        {"practice_d_clear_of_cd", "hestira", "3-1", "3{enter}1{enter}", "D"},
        {"practice_80_degrees_clear_of_its_arc", "hestira", "3-1", "3{enter}1{enter}", "80%"},
        {"practice_75_degrees_clear_of_cd", "hestira", "3-1", "3{enter}1{enter}", "75%"},
        {"practice_3cm_clear_of_the_number_field", "hestira", "3-1", "3{enter}1{enter}" + steps(8), "3cm"},
    };
}

std::vector<LabelException> exceptions_similar_figures() {
    return {
    };
}

}  // namespace lesson::label_places

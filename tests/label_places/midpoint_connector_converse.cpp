// Labels of Tamerlo's first section (the converse and its drills) moved
// clear of the texts and strokes around them.
#include "label_places.h"

namespace lesson::label_places {

std::vector<MovedLabel> moved_labels_midpoint_connector_converse() {
    const std::string intro = "1{enter}1{enter}", proof_1 = "1{enter}2{enter}",
                      proof_2 = "1{enter}3{enter}", theorem = "1{enter}4{enter}",
                      drill_1 = "1{enter}5{enter}", drill_2 = "1{enter}6{enter}",
                      question_8 = "1{enter}7{enter}";
    return {
        // The intro's triangles: AP:PB 2:1 (AP 12 of 18, AQ 8 of 12), 1:1 and 1:2.
        {"converse_intro_p_clear_of_ab", "tamerlo", "1-1", intro, "P", {}, {0.5f, 0.1f}},
        {"converse_intro_ap_length_clear_of_ap", "tamerlo", "1-1", intro, "12", {}, {0.5f, 0.1f}},
        {"converse_intro_aq_length_clear_of_aq", "tamerlo", "1-1", intro, "8", {}, {0.5f, 0.1f}},
        {"converse_intro_q_clear_of_ac", "tamerlo", "1-1", intro, "Q", {}, {0.1f, 0.1f}},
        {"converse_intro_ac_length_clear_of_q", "tamerlo", "1-1", intro, "12", {}, {0.9f, 0.1f}},
        {"converse_proof_1_q_clear_of_ac", "tamerlo", "1-2", proof_1, "Q"},
        // The second proof with the parallelogram PBCR and its angle marks.
        {"converse_proof_2_circle_beside_ap", "tamerlo", "1-3", proof_2 + steps(9), "○"},
        {"converse_proof_2_dot_beside_aq", "tamerlo", "1-3", proof_2 + steps(9), "●"},
        {"converse_proof_2_triangles_beside_pb_and_rc", "tamerlo", "1-3", proof_2 + steps(9), "△"},
        {"converse_proof_2_black_triangle_beside_qc", "tamerlo", "1-3", proof_2 + steps(9), "▲"},
        {"converse_proof_2_q_clear_of_pr", "tamerlo", "1-3", proof_2 + steps(9), "Q"},
        {"converse_proof_2_r_clear_of_pr_and_rc", "tamerlo", "1-3", proof_2 + steps(9), "R"},
        // The converse: P and Q beyond A with the vertical angles marked, then R.
        {"converse_theorem_circle_beside_aq", "tamerlo", "1-4", theorem + steps(13), "○"},
        {"converse_theorem_square_beside_qc", "tamerlo", "1-4", theorem + steps(13), "□"},
        {"converse_theorem_black_square_beside_pb", "tamerlo", "1-4", theorem + steps(13), "■"},
        {"converse_theorem_dots_clear_of_ticks_and_chevrons", "tamerlo", "1-4", theorem + steps(21), "●"},
        {"converse_theorem_a_between_ab_and_ac", "tamerlo", "1-4", theorem + steps(21), "A"},
        {"converse_theorem_p_clear_of_pr", "tamerlo", "1-4", theorem + steps(21), "P"},
        {"converse_theorem_q_clear_of_pr", "tamerlo", "1-4", theorem + steps(21), "Q"},
        {"converse_theorem_r_clear_of_pr", "tamerlo", "1-4", theorem + steps(21), "R"},
        // The first drill: AP:PB 1:5 (AP 5, AQ 4) and 5:1 with P and Q moved by one (QC 3).
        {"converse_drill_1_ap_length_clear_of_p", "tamerlo", "1-5", drill_1, "5cm", {}, {0.1f, 0.1f}},
        {"converse_drill_1_aq_length_clear_of_q", "tamerlo", "1-5", drill_1, "4cm", {}, {0.1f, 0.1f}},
        {"converse_drill_1_qc_length_clear_of_q", "tamerlo", "1-5", drill_1, "3cm", {}, {0.9f, 0.4f}},
        // The second drill with FD parallel to AC: ratio numbers 3, 2, 2, 3, 5, 7
        // (EA 9.8 cm).
        {"converse_drill_2_ratio_2_clear_of_its_sides", "tamerlo", "1-6", drill_2 + steps(2), "2", {}, {0.5f, 0.3f}},
        {"converse_drill_2_ratio_3_clear_of_its_sides", "tamerlo", "1-6", drill_2 + steps(2), "3", {}, {0.5f, 0.3f}},
        {"converse_drill_2_ratio_5_clear_of_ce", "tamerlo", "1-6", drill_2 + steps(2), "5", {}, {0.5f, 0.3f}},
        {"converse_drill_2_ratio_7_clear_of_ea", "tamerlo", "1-6", drill_2 + steps(2), "7", {}, {0.5f, 0.3f}},
        {"converse_drill_2_ea_length_clear_of_its_ratio", "tamerlo", "1-6", drill_2 + steps(2), "9.8cm", {}, {0.5f, 0.3f}},
        {"converse_drill_2_e_clear_of_ca", "tamerlo", "1-6", drill_2 + steps(2), "E", {}, {0.5f, 0.3f}},
        // The answer to question 8: the circled ratio numbers inside the triangle.
        {"converse_question_8_e_clear_of_ca", "tamerlo", "1-7", question_8 + steps(2), "E"},
        {"converse_question_8_ratio_2_clear_of_ab_and_bc", "tamerlo", "1-7", question_8 + steps(2), "②"},
        {"converse_question_8_ratio_3_clear_of_ab_and_bc", "tamerlo", "1-7", question_8 + steps(2), "③"},
        {"converse_question_8_ratio_4_clear_of_ac", "tamerlo", "1-7", question_8 + steps(2), "④"},
        {"converse_question_8_ratio_5_clear_of_ac", "tamerlo", "1-7", question_8 + steps(2), "⑤"},
    };
}

std::vector<LabelException> exceptions_midpoint_connector_converse() {
    return {
    };
}

}  // namespace lesson::label_places

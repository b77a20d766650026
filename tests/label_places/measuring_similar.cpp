// Labels of mondrec moved clear of the texts and strokes around them, each
// with what it names.
#include <cmath>

#include "label_places.h"

namespace lesson::label_places {

namespace {

// Triangle ABC as the construction page first draws it, and its enlargements
// by 2 and 3 from A.
const Figure enlargements{{{"A", {820, 100}},
                           {"B", {720, 261}},
                           {"C", {880, 261}},
                           {"D", {620, 422}},
                           {"E", {940, 422}},
                           {"F", {520, 583}},
                           {"G", {1000, 583}}}};

// The two triangles of the area checks, with the feet H and K of their heights.
const Figure area_check{{{"A", {928, 146}},
                         {"B", {760, 290}},
                         {"C", {1000, 290}},
                         {"H", {928, 290}},
                         {"D", {1080, 290}},
                         {"E", {800, 530}},
                         {"F", {1200, 530}},
                         {"K", {1080, 530}}}};

// The rectangles ABCD and A'B'C'D' of the tiling page.
const Figure rectangles{{{"A", {805, 135}},
                         {"B", {805, 270}},
                         {"C", {1075, 270}},
                         {"D", {1075, 135}},
                         {"A'", {805, 360}},
                         {"B'", {805, 540}},
                         {"C'", {1165, 540}},
                         {"D'", {1165, 360}}}};

// Pentagon A with the diagonals from its top vertex 1, and pentagon B.
const Figure pentagons{{{"1", {880, 120}},
                        {"2", {765.873f, 202.918f}},
                        {"3", {809.465f, 337.082f}},
                        {"4", {972.461f, 316.491f}},
                        {"5", {994.127f, 202.919f}},
                        {"11", {1060, 270}},
                        {"12", {888.81f, 394.377f}},
                        {"13", {954.198f, 595.623f}},
                        {"14", {1198.69f, 564.737f}},
                        {"15", {1231.19f, 394.378f}}}};

// Triangle ABC cut by l through D and E parallel to BC; 6 and 7 are the ends of l.
const Figure parallel_cut{{{"A", {1080, 110}},
                           {"B", {880, 470}},
                           {"C", {1200, 470}},
                           {"D", {946.667f, 350}},
                           {"E", {1160, 350}},
                           {"6", {880, 350}},
                           {"7", {1200, 350}}}};

// The three circles about O: the radius to 1 cut at 21 and 11 every 10 cm.
const Figure circles{{{"O", {1000, 390}}, {"21", {1080, 390}}, {"11", {1160, 390}}, {"1", {1240, 390}}}};

// The disc of radius r about O, as a polygon of 24 corners.
Names disc(Spot o, float r) {
    std::vector<Spot> corners;
    for (int k = 0; k < 24; ++k) {
        const double t = k * 3.14159265358979 / 12;
        corners.push_back({o.x + r * std::cos(t), o.y + r * std::sin(t)});
    }
    return region(std::move(corners));
}

// The centre O and the pyramid ABCD enlarged from it by 2 into A'B'C'D'.
const Figure pyramids{{{"O", {615, 465}},
                       {"A", {877.5f, 342.5f}},
                       {"B", {790, 482.5f}},
                       {"C", {877.5f, 517.5f}},
                       {"D", {930, 465}},
                       {"A'", {1140, 220}},
                       {"B'", {965, 500}},
                       {"C'", {1140, 570}},
                       {"D'", {1245, 465}}}};

// The cuboids: F' on the points 1-8, F on 11-18.
const Figure cuboids{{{"1", {836, 390}},   {"2", {836, 570}},   {"3", {956, 390}},   {"4", {956, 570}},
                      {"5", {1196, 330}},  {"6", {1196, 480}},  {"7", {1076, 330}},  {"8", {1076, 480}},
                      {"11", {836, 150}},  {"12", {836, 270}},  {"13", {916, 150}},  {"14", {916, 270}},
                      {"15", {1076, 110}}, {"16", {1076, 210}}, {"17", {996, 110}},  {"18", {996, 210}}}};

// The centres of the two spheres.
const Figure spheres{{{"O", {760, 360}}, {"O'", {1040, 280}}}};

// The cones F and G: their apexes and the centres of their bases.
const Figure cones{{{"F apex", {785, 220}},
                    {"F centre", {785, 430}},
                    {"G apex", {1065, 150}},
                    {"G centre", {1065, 430}}}};

// The pyramid OABC cut parallel to its base through D, E, F.
const Figure cut_pyramid{{{"O", {990, 120}},
                          {"A", {765, 480}},
                          {"B", {990, 570}},
                          {"C", {1125, 435}},
                          {"D", {840, 360}},
                          {"E", {990, 420}},
                          {"F", {1080, 330}}}};

// The cone with apex O and base AC about B, cut through M halfway up OB.
const Figure cut_cone{{{"O", {945, 75}}, {"A", {765, 525}}, {"B", {945, 525}}, {"C", {1125, 525}}, {"M", {945, 300}}}};

}  // namespace

std::vector<MovedLabel> moved_labels_measuring_similar() {
    return {
        {"triangle_apex_a_clear_of_its_sides", "mondrec", "1-1", "1{enter}1{enter}", "A", point(enlargements, "A")},
        {"enlargement_e_clear_of_side_eg", "mondrec", "1-3", "1{enter}3{enter}", "E", point(enlargements, "E")},
        {"area_check_2cm_clear_of_side_ab", "mondrec", "1-4", "1{enter}4{enter}" + steps(1), "2cm",
         arc(area_check, "A", "H", {908, 218})},
        {"area_check_k_2cm_clear_of_side_ab", "mondrec", "1-5", "1{enter}5{enter}" + steps(1), "2cm",
         arc(area_check, "A", "H", {908, 218})},
        {"area_check_k_2kcm_clear_of_side_de", "mondrec", "1-5", "1{enter}5{enter}" + steps(3), "2kcm",
         arc(area_check, "D", "K", {1050, 410})},
        // B clear of the touching dots where the arcs 3a and 3b meet at it.
        {"rectangle_b_clear_of_the_arcs_3a_and_3b", "mondrec", "2-1", "2{enter}1{enter}", "B",
         point(rectangles, "B")},
        // B' is placed from 6 px left by the label placer, which follows the font's glyphs
        // (text_collision_test's LabelsPlacedFromARecord replays it with other fonts).
        {"rectangle_b_prime_clear_of_the_arcs_4a_and_4b", "mondrec", "2-1", "2{enter}1{enter}" + steps(1), "B'",
         point(rectangles, "B'")},
        {"pentagon_side_marks_2_clear_of_their_sides", "mondrec", "2-2", "2{enter}2{enter}" + steps(6), "②",
         side(pentagons, "1", "2")},
        // B's ③ is placed by the label placer from 14 px right and 24 down,
        // which follows the font's glyphs.
        {"pentagon_side_marks_3_clear_of_their_sides", "mondrec", "2-2", "2{enter}2{enter}" + steps(6), "③",
         side(pentagons, "11", "12")},
        // The areas of the narrow triangles P and R inside them, their names
        // moved towards the ends of the triangles to make room.
        {"pentagon_area_4a_inside_triangle_p", "mondrec", "2-3", "2{enter}3{enter}", "4a",
         region(pentagons, {"1", "2", "3"})},
        {"pentagon_name_p_up_towards_the_top_vertex", "mondrec", "2-3", "2{enter}3{enter}", "P",
         region(pentagons, {"1", "2", "3"})},
        {"pentagon_name_p_clear_of_the_angle_at_vertex_2", "mondrec", "2-2", "2{enter}2{enter}" + steps(7), "P",
         region(pentagons, {"1", "2", "3"})},
        {"pentagon_area_4b_clear_of_the_name_q", "mondrec", "2-3", "2{enter}3{enter}", "4b",
         region(pentagons, {"1", "3", "4"})},
        {"pentagon_area_4c_inside_triangle_r", "mondrec", "2-3", "2{enter}3{enter}", "4c",
         region(pentagons, {"1", "4", "5"})},
        {"pentagon_name_r_down_towards_vertex_4", "mondrec", "2-3", "2{enter}3{enter}", "R",
         region(pentagons, {"1", "4", "5"})},
        {"pentagon_area_9a_clear_of_the_name_p_prime", "mondrec", "2-3", "2{enter}3{enter}", "9a",
         region(pentagons, {"11", "12", "13"})},
        {"pentagon_area_9b_clear_of_the_name_q_prime", "mondrec", "2-3", "2{enter}3{enter}", "9b",
         region(pentagons, {"11", "13", "14"})},
        {"pentagon_area_9c_clear_of_the_name_r_prime", "mondrec", "2-3", "2{enter}3{enter}", "9c",
         region(pentagons, {"11", "14", "15"})},
        {"parallel_cut_name_l_clear_of_the_line_l", "mondrec", "2-7", "2{enter}7{enter}", "l",
         side(parallel_cut, "6", "7")},
        {"parallel_cut_ad_mark_clear_of_side_ad", "mondrec", "2-7", "2{enter}7{enter}", "②",
         side(parallel_cut, "A", "D")},
        {"parallel_cut_db_mark_clear_of_side_db", "mondrec", "2-7", "2{enter}7{enter}", "①",
         side(parallel_cut, "D", "B")},
        {"three_circles_a_clear_of_the_name_o", "mondrec", "2-8", "2{enter}8{enter}", "A", disc({1000, 390}, 80)},
        {"three_circles_o_clear_of_the_centre_dot", "mondrec", "2-8", "2{enter}8{enter}", "O", point(circles, "O")},
        {"three_circles_radii_clear_of_the_radius", "mondrec", "2-8", "2{enter}8{enter}", "10",
         side(circles, "O", "21")},
        {"pyramid_a_clear_of_the_ray_through_a", "mondrec", "3-1", "3{enter}1{enter}" + steps(5), "A",
         point(pyramids, "A")},
        {"pyramid_b_clear_of_the_rays_from_o", "mondrec", "3-1", "3{enter}1{enter}" + steps(5), "B",
         point(pyramids, "B")},
        {"pyramid_c_clear_of_the_ray_through_c", "mondrec", "3-1", "3{enter}1{enter}" + steps(1), "C",
         point(pyramids, "C")},
        {"pyramid_d_clear_of_the_ray_through_d", "mondrec", "3-1", "3{enter}1{enter}" + steps(2), "D",
         point(pyramids, "D")},
        // B' under its vertex, a character's room right of C, once only the
        // rays through A and B are drawn.
        {"pyramid_b_prime_under_its_vertex_clear_of_c", "mondrec", "3-1", "3{enter}1{enter}" + steps(5), "B'",
         point(pyramids, "B'")},
        // While the rays through C and D are drawn, B' has one place left
        // under the ray through C, a character's room from the name C.
        {"pyramid_b_prime_under_the_ray_through_c", "mondrec", "3-1", "3{enter}1{enter}" + steps(3), "B'",
         point(pyramids, "B'"), {},
         "the ray through C passes 35 px under B'; every place nearer B' stands on a ray or an edge of the "
         "pyramids, and 24 px from the name C its ink comes to 41.5 px of B'"},
        {"pyramid_ab_mark_clear_of_ab", "mondrec", "3-1", "3{enter}1{enter}" + steps(7), "①",
         side(pyramids, "A", "B")},
        {"pyramid_a_prime_b_prime_mark_clear_of_a_prime_b_prime", "mondrec", "3-1", "3{enter}1{enter}" + steps(7),
         "②", side(pyramids, "A'", "B'")},
        {"pyramid_centre_o_clear_of_the_lesson_lines", "mondrec", "3-1", "3{enter}1{enter}" + steps(12), "O",
         point(pyramids, "O")},
        {"cuboid_2cm_clear_of_the_name_f_prime", "mondrec", "3-2", "3{enter}2{enter}", "2㎝",
         arc(cuboids, "12", "14", {876, 286})},
        // ① and ③ on the top edges of the front and the side face, clear of
        // the hidden edges that cross the faces' lower parts.
        {"cuboid_edge_mark_1_clear_of_the_front_face", "mondrec", "3-2", "3{enter}2{enter}" + steps(7), "①",
         side(cuboids, "11", "13")},
        {"cuboid_edge_mark_3_clear_of_the_side_face", "mondrec", "3-2", "3{enter}2{enter}" + steps(7), "③",
         side(cuboids, "13", "15")},
        {"cuboid_edge_mark_2_clear_of_the_side_face", "mondrec", "3-2", "3{enter}2{enter}" + steps(7), "②",
         side(cuboids, "15", "16")},
        {"cuboid_side_face_4b_clear_of_the_hidden_edges", "mondrec", "3-3", "3{enter}3{enter}" + steps(1), "4b",
         region(cuboids, {"13", "14", "16", "15"})},
        // The top faces are thin slanted bands: their areas stand just above them.
        {"cuboid_top_face_4c_clear_of_its_edges", "mondrec", "3-3", "3{enter}3{enter}" + steps(1), "4c",
         region(cuboids, {"17", "11", "13", "15"}), {},
         "the top face of F is 40 px high and slants 4 px a row: no place inside it holds the 35 px high \"4c\" "
         "3 px clear of its outline, so it stands above the face's middle"},
        {"cuboid_side_face_9b_clear_of_the_hidden_edge", "mondrec", "3-3", "3{enter}3{enter}" + steps(3), "9b",
         region(cuboids, {"3", "4", "6", "5"})},
        {"cuboid_top_face_9c_clear_of_its_edges", "mondrec", "3-3", "3{enter}3{enter}" + steps(3), "9c",
         region(cuboids, {"7", "1", "3", "5"}), {},
         "the top face of F' is 60 px high and slants 4 px a row: no place inside it holds the 35 px high \"9c\" "
         "3 px clear of its outline, so it stands above the face's middle"},
        {"cuboid_ma_clear_of_the_name_f_prime", "mondrec", "3-4", "3{enter}4{enter}", "ma",
         arc(cuboids, "12", "14", {876, 286})},
        {"spheres_o_clear_of_the_equator_and_the_radius", "mondrec", "3-5", "3{enter}5{enter}", "O",
         point(spheres, "O")},
        {"spheres_radius_m_clear_of_its_dots", "mondrec", "3-5", "3{enter}5{enter}", "m",
         side(spheres["O"], {680, 360})},
        // n 1 px up, clear of its radius, a run of touching dots.
        {"spheres_radius_n_clear_of_its_dots", "mondrec", "3-5", "3{enter}5{enter}", "n",
         side(spheres["O'"], {880, 280})},
        {"cone_height_3_clear_of_the_dotted_height", "mondrec", "4-3", "4{enter}3{enter}", "③",
         side(cones, "F apex", "F centre")},
        {"cone_height_4_clear_of_the_dotted_height", "mondrec", "4-3", "4{enter}3{enter}", "④",
         side(cones, "G apex", "G centre")},
        {"cut_pyramid_plane_l_clear_of_its_edge", "mondrec", "4-4", "4{enter}4{enter}", "L",
         region(cut_pyramid, {"D", "E", "F"})},
        {"cut_pyramid_od_mark_clear_of_od", "mondrec", "4-4", "4{enter}4{enter}", "②", side(cut_pyramid, "O", "D")},
        {"cut_pyramid_da_mark_clear_of_da", "mondrec", "4-4", "4{enter}4{enter}", "①", side(cut_pyramid, "D", "A")},
        // The whole height OB on its own arc from O to B, not beside MB.
        {"cut_cone_height_reads_as_ob_on_its_arc", "mondrec", "5-2", "5{enter}2{enter}", "10cm",
         arc(cut_cone, "O", "B", {1057, 300})},
        // B under the end of that arc, which comes to B from the right.
        {"cut_cone_b_under_the_end_of_the_height_arc", "mondrec", "5-2", "5{enter}2{enter}", "B",
         point(cut_cone, "B")},
    };
}

std::vector<LabelException> exceptions_measuring_similar() {
    return {
        {"mondrec", "2-3", "4c", "\"R\"", 6,
         "Triangle R of pentagon A is too narrow for its name and its area one above the other with a text's "
         "room between them: the area takes its wide middle, the name the room left towards vertex 4, 6 px "
         "under the area."},
        {"mondrec", "2-1", "ab", "\"ab\"", 8,
         "The \"ab\" boxes tile each rectangle one under another, 45 px a row: the text, 37 px high, leaves "
         "8 px between two rows wherever it stands in its box."},
        {"mondrec", "2-1", "ab", "the line 1075 135 805 135", 1,
         "ABCD's top side (y 135) is the top of its first row of \"ab\" boxes: the text, 37 px high and "
         "centred in its 45 px box, keeps 1 px from the side's ink; lower, it would come nearer the row under it."},
        {"mondrec", "2-1", "ab", "the line 805 270 1075 270", 2,
         "ABCD's bottom side (y 270) is the bottom of its third row of boxes: \"ab\" centred in its box keeps "
         "2 px from the side's ink; higher, it would come nearer the row above it."},
        {"mondrec", "2-1", "ab", "the line 1165 360 805 360", 1,
         "A'B'C'D''s top side (y 360) is the top of its first row of boxes: \"ab\" centred in its box keeps "
         "1 px from the side's ink; lower, it would come nearer the row under it."},
        {"mondrec", "2-1", "ab", "the line 805 540 1165 540", 2,
         "A'B'C'D''s bottom side (y 540) is the bottom of its fourth row of boxes: \"ab\" centred in its box "
         "keeps 2 px from the side's ink; higher, it would come nearer the row above it."},
    };
}

}  // namespace lesson::label_places

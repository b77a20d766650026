/*
 * Places a triangle on the page grid from its three sides, storing its direction cosines and sines
 * in the unit's shared globals, then setting its three points.
 */
#include "triangle_sides.h"

#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::using_similarity {

void triangle_directions() {
    const SideDirections d = triangle_from_sides(C, ZX1, ZY2);
    JYOU_COS = d.b_cos;
    HABA_SIN = d.b_sin;
    AINP_COS = d.c_cos;
    NAGASA_SIN = d.c_sin;
}

void place_triangle_from_sides(float bx, float by) {
    // Runs first because A's placement below reads JYOU_COS and HABA_SIN, which this call sets.
    triangle_directions();
    set_grid_point(2, bx, by);
    set_grid_point(3, GY5(2) + C, t0014(2));
    set_grid_point(1, GY5(2) + ZY2 * JYOU_COS, t0014(2) + ZY2 * HABA_SIN);
}

}  // namespace lesson::using_similarity

#include "triangle_sides.h"

#include "units/page_shapes/page_shapes.h"

namespace lesson::using_similarity {

void triangle_directions() {
    JYOU_COS = (C * C + ZY2 * ZY2 - ZX1 * ZX1) / (2 * C * ZY2);
    HABA_SIN = SQR(1 - JYOU_COS * JYOU_COS);
    AINP_COS = -(C * C + ZX1 * ZX1 - ZY2 * ZY2) / (2 * C * ZX1);
    NAGASA_SIN = SQR(1 - AINP_COS * AINP_COS);
}

void triangle_from_sides(float bx, float by) {
    triangle_directions();
    set_grid_point(2, bx, by);
    set_grid_point(3, GY5(2) + C, t0014(2));
    set_grid_point(1, GY5(2) + ZY2 * JYOU_COS, t0014(2) + ZY2 * HABA_SIN);
}

}  // namespace lesson::using_similarity

/*
 * Picks a random AP:PB ratio. Its sum chooses the side lengths C, ZX1 and ZY2. AB and AC are then
 * split in that ratio, and the parts go into T(4) to T(9).
 */
#include "ratio_drill.h"

#include "page_shapes.h"

namespace lesson {

void ratio_drill_triangle() {
    const float r = random_whole(3, 1);
    T(1) = r == 2 ? 2 : 1;
    T(2) = r == 3 ? 2 : 1;
    T(3) = T(1) + T(2);
    if (T(3) == 2) {
        C = 10;
        ZX1 = 14;
        ZY2 = 12;
    } else {
        C = 9;
        ZX1 = 12;
        ZY2 = 18;
    }
    T(4) = DIV(ZY2 * T(1), T(3));
    T(5) = ZY2;
    T(6) = DIV(ZY2 * T(2), T(3));
    T(7) = DIV(ZX1 * T(1), T(3));
    T(8) = ZX1;
    T(9) = DIV(ZX1 * T(2), T(3));
}

}  // namespace lesson

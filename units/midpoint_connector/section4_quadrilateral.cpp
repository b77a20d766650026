// ①シミュレート of "4　四角形の中点を結ぶ図形": the learner moves vertex A
// of ABCD with the arrow keys and sees the quadrilateral PQRS of the
// midpoints stay a parallelogram, with its sides, the diagonals and the
// angles AOB and SPQ measured after every move.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "pages.h"
#include "quad_figure.h"
#include "units/page_shapes/page_shapes.h"
#include "units/page_shapes/point_figures.h"

namespace lesson::midpoint_connector {

namespace {

// The distance between two points in cm (one cell is 1 cm).
float length_cm(float p, float r) {
    return SQR((GY5(r) - GY5(p)) * (GY5(r) - GY5(p)) + (t0014(r) - t0014(p)) * (t0014(r) - t0014(p))) /
           CCC2;
}

// A value to one decimal place, whole values without a point, in the
// platform's own number form (a blank before a positive value).
Text value_text(float v) { return RT_FORMAT_NUMBER(static_cast<float>(to_int(v * 10)) / 10); }

// The direction of the ray from point p towards point r, in degrees
// counter-clockwise on the screen from +x (0 up to 360).
float ray_degrees(float p, float r) {
    D = GY5(p);
    AAA = t0014(p);
    ZY0 = GY5(r);
    A21 = t0014(r);
    RAY_ANGLE();
    return NAGASA1 * 180 / TAKASA;
}

// The turn from the ray v->p counter-clockwise to the ray v->r.
float turn_degrees(float v, float p, float r) {
    float turn = ray_degrees(v, r) - ray_degrees(v, p);
    if (turn < 0) turn += 360;
    return turn;
}

// The angle at v between the rays towards p and r marked with a filled
// sector; with GGX = -1 it spans the turn from r round to p, the angle whose
// value is printed.
void filled_sector(float v, float p, float r, float border, float fill) {
    angle_sector(v, p, r,
                 {.arcs = 0,
                  .radius = 30,
                  .border = border,
                  .fill = fill,
                  .side = -1,
                  .label_colour = 3,
                  .label = ""_sj});
}

void right_angle_square(float v, float p, float r) {
    right_angle_mark(v, p, r, {.size = 30, .colour = 5, .side = -1});
}

// ------------------------------------------------------------ names that follow A
// Once the learner moves A, the sides, the diagonals and PQRS turn with it,
// and the places the polygons give their names would put some of them on a
// line. Each name then takes the nearest place beside its point that keeps
// clear of the figure's lines and marks (3 px and more), of BC's dotted arc,
// and of the texts already on the page (10 px and more, and a character's
// room from a text beside it on its line).

struct Box {
    float left, top, right, bottom;
};

// What the names keep clear of: the lines of the figure (their ends and half
// their width), the marks at O and P, and the boxes of the texts.
struct Obstacles {
    struct Line {
        float x1, y1, x2, y2, half_width;
    };
    std::vector<Line> lines;
    std::vector<Box> texts;
    std::vector<int> named;  // the points that carry a name
};
Obstacles obstacles;

float point_to_segment(float px, float py, const Obstacles::Line& l) {
    const float dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    const float length2 = dx * dx + dy * dy;
    float t = length2 > 0 ? ((px - l.x1) * dx + (py - l.y1) * dy) / length2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    const float ex = px - (l.x1 + t * dx), ey = py - (l.y1 + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

float point_to_box(float px, float py, const Box& b) {
    const float dx = std::max({b.left - px, 0.0f, px - b.right});
    const float dy = std::max({b.top - py, 0.0f, py - b.bottom});
    return std::sqrt(dx * dx + dy * dy);
}

// Whether the segment crosses the box.
bool crosses(const Obstacles::Line& l, const Box& b) {
    // Clip the segment to the box (Liang-Barsky).
    float t0 = 0, t1 = 1;
    const float dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    const float p[4] = {-dx, dx, -dy, dy};
    const float q[4] = {l.x1 - b.left, b.right - l.x1, l.y1 - b.top, b.bottom - l.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const float t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

float segment_to_box(const Obstacles::Line& l, const Box& b) {
    if (crosses(l, b)) return 0;
    float d = std::min(point_to_box(l.x1, l.y1, b), point_to_box(l.x2, l.y2, b));
    for (float x : {b.left, b.right})
        for (float y : {b.top, b.bottom}) d = std::min(d, point_to_segment(x, y, l));
    return d;
}

// How far the box keeps clear of everything around it beyond what each
// asks (negative: too close); once it is known to come to `enough` or less,
// that is all the caller needs.
float clearance(const Box& ink, float enough) {
    float least = 1e9f;
    for (const Box& t : obstacles.texts) {
        const float gap_x = std::max(t.left - ink.right, ink.left - t.right);
        const float gap_y = std::max(t.top - ink.bottom, ink.top - t.bottom);
        // Two texts side by side on one line read as one word unless a
        // character's room (24 px) stands between them.
        const float shared_rows = std::min(t.bottom, ink.bottom) - std::max(t.top, ink.top);
        const float smaller = std::min(t.bottom - t.top, ink.bottom - ink.top);
        if (shared_rows >= 0.4f * smaller) least = std::min(least, gap_x - 25);
        else least = std::min(least, std::max(gap_x, gap_y) - 11);
        if (least <= enough) return least;
    }
    for (const Obstacles::Line& l : obstacles.lines) {
        const float room = l.half_width + 4;
        // A line whose extent stands farther off than what is already the
        // least cannot lower it.
        const float off_x = std::max({std::min(l.x1, l.x2) - ink.right, ink.left - std::max(l.x1, l.x2), 0.0f});
        const float off_y = std::max({std::min(l.y1, l.y2) - ink.bottom, ink.top - std::max(l.y1, l.y2), 0.0f});
        if (std::max(off_x, off_y) - room >= least) continue;
        least = std::min(least, segment_to_box(l, ink) - room);
        if (least <= enough) return least;
    }
    return least;
}

// The direction of the ray from point k towards point j, in radians
// counter-clockwise on the screen.
float ray_radians(int k, int j) { return std::atan2(t0014(k) - t0014(j), GY5(j) - GY5(k)); }

// Prints `name` beside point k: its box first tried in the middle of the
// widest opening between the segments that leave k towards `towards`, as the
// label routine sets a label beside an angle, then turned from there a step
// at a time either way and set further out, until it stands clear.
void place_name(int k, std::initializer_list<int> towards, const Text& name, float colour) {
    std::vector<float> angles;
    for (int j : towards)
        if (GY5(j) != GY5(k) || t0014(j) != t0014(k)) angles.push_back(ray_radians(k, j));
    std::sort(angles.begin(), angles.end());
    constexpr float pi = 3.14159265f;
    float middle = pi / 2;
    float widest = -1;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        float width = (i + 1 < angles.size() ? angles[i + 1] : angles[0] + 2 * pi) - angles[i];
        if (width > widest) widest = width, middle = angles[i] + width / 2;
    }
    A = name;
    MEASURE_TEXT();
    const float width = N;
    // A name's ink stands 4 to 41 px below the top of its line, Q's tail to 44.
    const float ink_bottom = name == "Q"_sj ? 44 : 41;
    auto ink_at = [&](float direction, float distance, float& x, float& y) {
        x = GY5(k) + distance * std::cos(direction) + (std::cos(direction) - 1) / 2 * width;
        y = t0014(k) - distance * std::sin(direction) - 22 * (std::sin(direction) + 1);
        return Box{x, y + 4, x + width, y + ink_bottom};
    };
    // A name belongs to its point when it stands nearer to it than to any
    // other named point of the figure.
    auto belongs = [&](const Box& ink) {
        const float cx = (ink.left + ink.right) / 2, cy = (ink.top + ink.bottom) / 2;
        auto square = [&](int j) { return (cx - GY5(j)) * (cx - GY5(j)) + (cy - t0014(j)) * (cy - t0014(j)); };
        const float own = square(k);
        for (int j : obstacles.named)
            if (j != k && square(j) <= own) return false;
        return true;
    };
    // The first place within 40 px of the point that clears everything and
    // belongs to it, turned from the widest opening in steps of 7.5 degrees;
    // then the first that belongs to it further out, up to 70 px; then the
    // first that clears everything up to 90 px; where none does (A pressed
    // close to another point), the one that comes closest to it.
    struct Pass {
        float nearest, farthest, step;
        bool belonging;
    };
    constexpr Pass passes[] = {{4, 38, 2, true}, {40, 70, 3, true}, {6, 90, 5, false}};
    float x = 0, y = 0, best = -1e9f;
    Box best_ink{};
    for (const Pass& pass : passes)
        for (float distance = pass.nearest; distance <= pass.farthest && best < 0; distance += pass.step)
            for (int step = 0; step <= 48 && best < 0; ++step) {
                const float turn = (step % 2 == 0 ? 1 : -1) * ((step + 1) / 2) * pi / 24;
                float tx, ty;
                const Box ink = ink_at(middle + turn, distance, tx, ty);
                if (pass.belonging && !belongs(ink)) continue;
                const float room = clearance(ink, best);
                if (room > best) best = room, x = tx, y = ty, best_ink = ink;
            }
    obstacles.texts.push_back(best_ink);
    label_at(x, y, colour, name);
}

}  // namespace

namespace {

// The figure's lines and marks, and the texts around it, as the names that
// follow A keep clear of them.
void gather_obstacles(bool diagonals_cross, Box bc_length) {
    obstacles = {};
    obstacles.named = {1, 2, 3, 4, 5, 6, 7, 8};
    if (diagonals_cross) obstacles.named.push_back(9);
    auto line = [](int p, int r, float width) {
        obstacles.lines.push_back({GY5(p), t0014(p), GY5(r), t0014(r), width / 2});
    };
    for (int k = 1; k <= 4; ++k) {
        line(k, k % 4 + 1, 5);      // ABCD
        line(k + 4, k % 4 + 5, 5);  // PQRS
    }
    line(1, 3, 4);
    line(2, 4, 4);
    // The marks of the angles AOB and SPQ: a sector of radius 30 (its arc as
    // short chords) or, at 90 degrees, a square of side 30.
    auto angle_mark_at = [](int v, int from, int to) {
        constexpr float pi = 3.14159265f;
        const float start = ray_radians(v, from);
        float turn = ray_radians(v, to) - start;
        while (turn < 0) turn += 2 * pi;
        const int chords = 8;
        for (int i = 0; i < chords; ++i) {
            const float a0 = start + turn * i / chords, a1 = start + turn * (i + 1) / chords;
            obstacles.lines.push_back({GY5(v) + 30 * std::cos(a0), t0014(v) - 30 * std::sin(a0),
                                       GY5(v) + 30 * std::cos(a1), t0014(v) - 30 * std::sin(a1), 3});
        }
        const float c0 = std::cos(start), s0 = std::sin(start), c1 = std::cos(start + turn), s1 = std::sin(start + turn);
        const float cx = GY5(v) + 30 * (c0 + c1), cy = t0014(v) - 30 * (s0 + s1);
        obstacles.lines.push_back({GY5(v) + 30 * c0, t0014(v) - 30 * s0, cx, cy, 3});
        obstacles.lines.push_back({GY5(v) + 30 * c1, t0014(v) - 30 * s1, cx, cy, 3});
    };
    if (diagonals_cross) angle_mark_at(9, 1, 2);
    angle_mark_at(5, 6, 8);
    // BC's dotted arc, 30 px out on the right of B->C as seen on the screen,
    // as short chords as wide as its dots: a name on it would break it.
    {
        const float ux = (GY5(3) - GY5(2)) / 2, uy = (t0014(3) - t0014(2)) / 2;
        const float half = std::hypot(ux, uy);
        const float nx = half > 0 ? -uy / half : 0, ny = half > 0 ? ux / half : 0;
        constexpr float pi = 3.14159265f;
        auto arc_at = [&](int i, float& x, float& y) {
            const float a = pi + pi * static_cast<float>(i) / 16;
            x = GY5(2) + ux * (1 + std::cos(a)) - 30 * std::sin(a) * nx;
            y = t0014(2) + uy * (1 + std::cos(a)) - 30 * std::sin(a) * ny;
        };
        for (int i = 0; i < 16; ++i) {
            float x0, y0, x1, y1;
            arc_at(i, x0, y0);
            arc_at(i + 1, x1, y1);
            obstacles.lines.push_back({x0, y0, x1, y1, 2.5f});
        }
    }
    obstacles.texts.push_back(bc_length);
    // The heading (the two lesson lines under it went with the first
    // redraw) and the measured values on the left.
    A = "四角形PQRSはどんな図形？"_sj;
    MEASURE_TEXT();
    obstacles.texts.push_back({40, 30, 40 + N, 71});
    obstacles.texts.push_back({272, 200, 560, 620});
}

}  // namespace

void SET_QUAD_FIGURE() {
    for (int k = 1; k <= 8; ++k) {
        GY5(k) = 0;
        t0014(k) = 0;
        T(k) = 0;
        F(k) = 0;
        BAIX(k) = 0;
        t0016(k) = 0;
    }
    set_point(31, 800, 56);
    set_point(32, 1344, 688);
    // A hidden grid: it draws nothing and only fixes the cell, 20 px = 1 cm.
    squared_paper(GY5(31) - 64, t0014(31) + 48, 20, 27, 25, 15);
    set_point(33, (GY5(31) + GY5(32)) / 2, t0014(31) + 208);
    GY5(1) = GY5(33) - 5 * CCC2;
    GY5(2) = GY5(1) - 11 * CCC2;
    GY5(3) = GY5(1) + 5 * CCC2;
    GY5(4) = GY5(1) + 9 * CCC2;
    t0014(1) = t0014(33);
    t0014(2) = t0014(1) + 15 * CCC2;
    t0014(3) = t0014(2);
    t0014(4) = t0014(1) + 5 * CCC2;
}

void DRAW_QUAD_MIDPOINTS(const QuadLabelShifts& shifts, bool follow_a) {
    erase_box(0, 0, 1600, 1500);
    label_at(40, 30, 3, "四角形PQRSはどんな図形？"_sj);
    for (int k = 1; k <= 4; ++k) set_midpoint(k + 4, k, k % 4 + 1);
    // O where the diagonals cross. Parallel diagonals have no crossing: the
    // figure then has no O, and no angle AOB is drawn or measured.
    const bool diagonals_cross = (GY5(3) - GY5(1)) * (t0014(4) - t0014(2)) !=
                                 (t0014(3) - t0014(1)) * (GY5(4) - GY5(2));
    crossing_point(9, 1, 3, 2, 4);
    if (!follow_a) {
        polygon_from_points(1, 4, {5, 0, 0, 10, "A"_sj});
        polygon_with_moved_labels(5, 4, {5, 3, 3, 10, "P"_sj},
                                  {{1, shifts.p.x, shifts.p.y},
                                   {2, shifts.q.x, shifts.q.y},
                                   {3, shifts.r.x, shifts.r.y},
                                   {4, shifts.s.x, shifts.s.y}});
    } else {
        // A has moved: the names are printed once the lines they keep clear
        // of are known, below.
        polygon_from_points(1, 4, {5, 0, 0, 10, ""_sj});
        polygon_from_points(5, 4, {5, 3, 3, 10, ""_sj});
    }
    RT_SET_LINE_WIDTH(4);

    // BC's length beside its arc, clear of the label C.
    LengthArcLook bc_look{.side = 1, .dot_step = 5, .height = 30, .dot_colour = 0, .label_colour = 0,
                          .label_dx = 50 + shifts.bc_length.x};
    if (shifts.bc_length.y != 0) bc_look.label_dy = shifts.bc_length.y;
    length_arc(2, 3, value_text(length_cm(2, 3)) + "cm"_sj, bc_look);
    segment(1, 3, 0);
    segment(2, 4, 0);
    if (follow_a) {
        // BC's length ends where the printer left the pen.
        const float length_right = DSM1, length_top = DSM2;

        A = value_text(length_cm(2, 3)) + "cm"_sj;
        MEASURE_TEXT();
        gather_obstacles(diagonals_cross, {length_right - N, length_top + 4, length_right, length_top + 41});
        RT_SET_LINE_WIDTH(5);
        place_name(1, {2, 4, 3, 5, 8}, "A"_sj, 0);
        place_name(2, {1, 3, 4, 5, 6}, "B"_sj, 0);
        place_name(3, {2, 4, 1, 6, 7}, "C"_sj, 0);
        place_name(4, {3, 1, 2, 7, 8}, "D"_sj, 0);
        place_name(5, {1, 2, 6, 8}, "P"_sj, 3);
        place_name(6, {2, 3, 5, 7}, "Q"_sj, 3);
        place_name(7, {3, 4, 6, 8}, "R"_sj, 3);
        place_name(8, {4, 1, 7, 5}, "S"_sj, 3);
        if (diagonals_cross) place_name(9, {1, 2, 3, 4}, "O"_sj, 0);
        RT_SET_LINE_WIDTH(4);
    } else if (diagonals_cross) {
        set_angle_points(9, 3, 2);
        SIZE1 = 10;
        GGX = -1;
        YMOTO = 0;
        YOKO = "O"_sj;
        X13 = shifts.o.x;
        CCC3 = shifts.o.y;
        LABEL_AT_ANGLE();
    }

    for (int k = 5; k <= 8; ++k) t0016(k) = length_cm(k, k % 4 + 5);
    t0016(9) = length_cm(1, 3);
    t0016(10) = length_cm(2, 4);
    BAIX(9) = diagonals_cross ? turn_degrees(9, 1, 2) : 0;  // AOB
    BAIX(10) = turn_degrees(5, 6, 8);  // SPQ

    label_at(272, 200, 0, "PQ="_sj + value_text(t0016(5)) + "cm"_sj);
    label_at(272, 250, 0, "QR="_sj + value_text(t0016(6)) + "cm"_sj);
    label_at(272, 300, 0, "RS="_sj + value_text(t0016(7)) + "cm"_sj);
    label_at(272, 350, 0, "SP="_sj + value_text(t0016(8)) + "cm"_sj);
    label_at(272, 425, 0, "AC="_sj + value_text(t0016(9)) + "cm"_sj);
    label_at(272, 475, 0, "BD="_sj + value_text(t0016(10)) + "cm"_sj);
    // Without O the line keeps its name and shows no value.
    label_at(272, 525, 0, diagonals_cross ? "∠AOB="_sj + value_text(BAIX(9)) + "°"_sj : "∠AOB="_sj);
    label_at(272, 575, 0, "∠SPQ="_sj + value_text(BAIX(10)) + "°"_sj);

    // Where the shown angle is 90 the diagonals are perpendicular: squares
    // mark the right angles at O and P.
    if (diagonals_cross && to_int(BAIX(9) * 10) == 900) {
        RT_SET_LINE_WIDTH(6);
        right_angle_square(9, 2, 1);
        right_angle_square(5, 8, 6);
        RT_SET_LINE_WIDTH(2);
    } else {
        if (diagonals_cross) filled_sector(9, 2, 1, 0, 7);
        filled_sector(5, 8, 6, 3, 5);
    }
}

void MOVE_VERTEX_A(const QuadLabelShifts& shifts) {
    for (;;) {
        KKAI = "方向キーで点Aを動かす。Enterキーで決定"_sj;
        SHOW_MESSAGE_WAIT();
        const int key = RT_CODE_OF_CHAR(GGY);
        if (key == 13) return;
        if (key < 28 || key > 31) continue;  // only the arrows move A
        if (key == 28) GY5(1) = GY5(1) + CCC2;
        if (key == 29) GY5(1) = GY5(1) - CCC2;
        if (key == 30) t0014(1) = t0014(1) - CCC2;
        if (key == 31) t0014(1) = t0014(1) + CCC2;
        // A stays in its range: above BC by at least one cell, so that ABCD
        // never flattens; a key past the range redraws A where it was.
        if (GY5(1) > GY5(3) + 5 * CCC2) GY5(1) = GY5(3) + 5 * CCC2;
        if (GY5(1) < GY5(2) - 8 * CCC2) GY5(1) = GY5(2) - 8 * CCC2;
        if (t0014(1) < t0014(2) - 25 * CCC2) t0014(1) = t0014(2) - 25 * CCC2;
        if (t0014(1) > t0014(2) - CCC2) t0014(1) = t0014(2) - CCC2;
        DRAW_QUAD_MIDPOINTS(shifts, true);
    }
}

// ①シミュレート: every visit starts from the starting figure; the first key
// only closes the message, then each arrow key moves A until Enter.
void QUAD_SIMULATE() {
    erase_page();
    SET_QUAD_FIGURE();
    // Q inside PQRS at its corner, off BC's arc below BC; O 2 px down,
    // clear of the sector at O.
    const QuadLabelShifts shifts{.q = {32, -62}, .o = {0, 2}};
    DRAW_QUAD_MIDPOINTS(shifts);
    B1 = 40;
    text_at(40, 80, 7, "四角形ABCDの4辺AB,BC,CD,DAの中点をそれぞれ、P,Q,R,S、"_sj);
    text_at(40, 130, 7, "対角線の交点をOとする。"_sj);
    KKAI = "方向キーで点Aを動かす。Enterキーで決定"_sj;
    SHOW_MESSAGE_WAIT();
    MOVE_VERTEX_A(shifts);
}

}  // namespace lesson::midpoint_connector

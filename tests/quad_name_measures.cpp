#include "quad_name_measures.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

#include "framework/startup.h"
#include "headless_run.h"
#include "label_rules.h"
#include "platform/runtime.h"
#include "programs/program_table.h"
#include "quad_figure_walk.h"
#include "text_watch.h"

namespace lesson::quad_names {

namespace {

using label_places::Spot;
using testing::TraceEvent;
using text_watch::TextWatch;

// Positions are read in the surface's pixels: the page strokes a point at
// (x, y) through the middle of pixel (x, y), so that a pixel's column and
// row stand for the place of its middle.
double segment_distance(double x, double y, Spot from, Spot to) {
    const double dx = to.x - from.x, dy = to.y - from.y, length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((x - from.x) * dx + (y - from.y) * dy) / length2, 0.0, 1.0) : 0;
    return std::hypot(x - from.x - t * dx, y - from.y - t * dy);
}

// A stroke of the figure as the trace draws it: a line, a dot of BC's
// dotted arc, a filled sector or a right angle's square.
struct Stroke {
    enum class Kind { line, dot, sector, square } kind = Kind::line;
    std::string name;        // "BD", "BC's arc", "the sector of ∠AOB", "the square at P"
    std::string call;        // "line", "circle", "poly": the watch's kind of item
    std::string signature;   // the call as the watch signs it
    std::vector<Spot> path;  // a line's two points, a square's three corners; a dot's or a sector's centre
    float pen = 1;
    int colour = 0;  // a line's, as the palette numbers it
    float radius = 0, start = 0, end = 0;  // a sector: its radius and its limits, fractions of a turn
    // Its unbroken ink, row by row, with its box (pixels, inclusive).
    InkRuns ink;
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);

    bool is_mark() const { return kind == Kind::sector || kind == Kind::square; }

    // Whether a line passes through the point: the point lies within half
    // its pen of its middle line.
    bool passes_through(Spot p) const {
        return kind == Kind::line && segment_distance(p.x, p.y, path[0], path[1]) <= pen / 2;
    }

    // The pixels the stroke sets where nothing breaks it, as the platform
    // has Cairo paint them with its pen (line_ink, dot_ink, arc_ink): asked
    // at a key wait, when the page draws nothing, the pen put back after.
    void ask_ink() {
        const float page_pen = RT_GET_LINE_WIDTH();
        RT_SET_LINE_WIDTH(pen);
        auto add = [this](const InkRuns& runs) { ink.insert(ink.end(), runs.begin(), runs.end()); };
        auto line = [&](Spot p, Spot q) {
            add(line_ink(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(q.x), static_cast<float>(q.y)));
        };
        switch (kind) {
        case Kind::line:
        case Kind::square:
            // A polyline's round joins are its segments' round ends.
            for (std::size_t i = 0; i + 1 < path.size(); ++i) line(path[i], path[i + 1]);
            break;
        case Kind::dot:
            add(dot_ink(static_cast<float>(path[0].x), static_cast<float>(path[0].y)));
            break;
        case Kind::sector: {
            // Its outline: the arc and the two radii to its ends.
            const Spot v = path[0];
            add(arc_ink(static_cast<float>(v.x), static_cast<float>(v.y), radius, start, end));
            line(v, at_angle(first_angle()));
            line(v, at_angle(last_angle()));
            break;
        }
        }
        RT_SET_LINE_WIDTH(page_pen);
        std::sort(ink.begin(), ink.end(), [](const InkRun& a, const InkRun& b) { return std::pair(a.y, a.x0) < std::pair(b.y, b.x0); });
        for (const InkRun& r : ink) {
            x0 = std::min(x0, r.x0), x1 = std::max(x1, r.x1 - 1);
            y0 = std::min(y0, r.y), y1 = std::max(y1, r.y);
        }
        if (kind == Kind::sector) {
            // The fill inside the outline.
            const int reach = static_cast<int>(std::ceil(radius)) + 1;
            x0 = std::min(x0, static_cast<int>(path[0].x) - reach), x1 = std::max(x1, static_cast<int>(path[0].x) + reach);
            y0 = std::min(y0, static_cast<int>(path[0].y) - reach), y1 = std::max(y1, static_cast<int>(path[0].y) + reach);
        }
    }

    // Whether the stroke's unbroken ink holds pixel (x, y).
    bool inks(int x, int y) const {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        auto row = std::lower_bound(ink.begin(), ink.end(), y, [](const InkRun& r, int y) { return r.y < y; });
        for (; row != ink.end() && row->y == y; ++row)
            if (x >= row->x0 && x < row->x1) return true;
        return kind == Kind::sector && inside_sector(x, y);
    }

private:
    double first_angle() const { return 2 * M_PI * std::fmod(static_cast<double>(start), 1.0); }
    double last_angle() const {
        double a = 2 * M_PI * std::fmod(static_cast<double>(end), 1.0);
        while (a <= first_angle()) a += 2 * M_PI;
        return a;
    }
    Spot at_angle(double a) const { return {path[0].x + radius * std::cos(a), path[0].y + radius * std::sin(a)}; }

    // A pixel whose middle lies inside the sector, its fill: the outline's
    // pen covers the fill's edge, so the edge's own pixels never decide.
    bool inside_sector(int x, int y) const {
        const double dx = x - path[0].x, dy = y - path[0].y;
        if (std::hypot(dx, dy) > radius) return false;
        double angle = std::atan2(dy, dx);
        while (angle < first_angle()) angle += 2 * M_PI;
        return angle <= last_angle();
    }
};

// The watch signs a call with its fields but its colour (text_watch.h).
std::string signature_of(const TraceEvent& e, std::size_t colour_field) {
    std::ostringstream sig;
    for (std::size_t i = 0; i < e.fields.size(); ++i)
        if (i != colour_field) sig << (i ? " " : "") << e.fields[i];
    return sig.str();
}

// A halo as the trace gives it: the box round the name's body grown by its
// blank, pixels inclusive, how many blank px it keeps round the body, and
// the box of all it clears (the same, but where it takes pieces of line
// beyond it: then the trace gives that box too).
struct Halo {
    int x0, y0, x1, y1, blank;
    int clear_x0, clear_y0, clear_x1, clear_y1;

    bool clears_within(int x, int y) const { return x >= clear_x0 && x <= clear_x1 && y >= clear_y0 && y <= clear_y1; }
};

// A name as it shows: its ink, its body row by row, and a small map of the
// pixels round it.
struct ShownName {
    std::string name;
    Spot point;
    label_rules::Ink ink;
    std::map<int, std::pair<int, int>> body;  // row: first and last pixel
    int halo = -1;                            // its halo in the drawing's list, or none
    // The map covers the ink's box grown by `margin` px.
    static constexpr int margin = 4;
    int left = 0, top = 0, columns = 0, rows = 0;
    std::vector<unsigned char> map;
    enum : unsigned char { ink_pixel = 1, body_pixel = 2, touching = 4, near = 8, beside_body = 16 };

    bool has(int x, int y, unsigned char what) const {
        const int cx = x - left, cy = y - top;
        if (cx < 0 || cy < 0 || cx >= columns || cy >= rows) return false;
        return map[static_cast<std::size_t>(cy) * columns + cx] & what;
    }

    // Whether pixel (x, y) lies in the body grown by `blank` px, across,
    // down or slanting: the halo a name with that blank has.
    bool in_grown_body(int x, int y, int blank) const {
        for (int r = y - blank; r <= y + blank; ++r) {
            const auto row = body.find(r);
            if (row != body.end() && x >= row->second.first - blank && x <= row->second.second + blank) return true;
        }
        return false;
    }

    // The middle of the box round its ink, as the eye takes a name's
    // place: half way between its first and last pixel across and down.
    Spot middle() const { return {(ink.x0 + ink.x1 - 1) / 2.0, (ink.y0 + ink.y1 - 1) / 2.0}; }

    // The box of the body grown by `blank`, as a halo of it would clear.
    Halo grown_box(int blank) const {
        const int x0 = ink.x0 - blank, y0 = ink.y0 - blank, x1 = ink.x1 - 1 + blank, y1 = ink.y1 - 1 + blank;
        return {x0, y0, x1, y1, blank, x0, y0, x1, y1};
    }

    void make(int width) {
        for (std::size_t at : ink.at) {
            const int x = static_cast<int>(at % width), y = static_cast<int>(at / width);
            auto [row, fresh] = body.try_emplace(y, x, x);
            if (!fresh) row->second = {std::min(row->second.first, x), std::max(row->second.second, x)};
        }
        left = ink.x0 - margin, top = ink.y0 - margin;
        columns = ink.x1 - ink.x0 + 2 * margin, rows = ink.y1 - ink.y0 + 2 * margin;
        map.assign(static_cast<std::size_t>(columns) * rows, 0);
        auto cell = [&](int x, int y) -> unsigned char& { return map[static_cast<std::size_t>(y - top) * columns + (x - left)]; };
        for (std::size_t at : ink.at) cell(static_cast<int>(at % width), static_cast<int>(at / width)) |= ink_pixel;
        for (const auto& [y, span] : body)
            for (int x = span.first; x <= span.second; ++x) cell(x, y) |= body_pixel;
        // Touching: on the body, or beside the ink with no blank px between;
        // near: within 2 px of the body, where a halo round it reaches.
        for (int y = top + 1; y < top + rows - 1; ++y)
            for (int x = left + 1; x < left + columns - 1; ++x) {
                bool by_ink = false, by_body = false, beside = false;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < left || ny < top || nx >= left + columns || ny >= top + rows) continue;
                        const unsigned char m = map[static_cast<std::size_t>(ny - top) * columns + (nx - left)];
                        if (std::abs(dx) <= 1 && std::abs(dy) <= 1 && (m & ink_pixel)) by_ink = true;
                        if (m & body_pixel) by_body = true;
                        if (std::abs(dx) <= 1 && std::abs(dy) <= 1 && (m & body_pixel)) beside = true;
                    }
                if (by_ink || (cell(x, y) & body_pixel)) cell(x, y) |= touching;
                if (by_body) cell(x, y) |= near;
                if (beside) cell(x, y) |= beside_body;
            }
    }

    // The pixels of the map's box that a stroke's box meets.
    template <class Each>
    void for_each_pixel_of(const Stroke& s, Each each) const {
        const int x0 = std::max(left, s.x0), x1 = std::min(left + columns - 1, s.x1);
        const int y0 = std::max(top, s.y0), y1 = std::min(top + rows - 1, s.y1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) each(x, y);
    }
};

// What one drawing of the figure drew, as its trace gave it.
struct Drawing {
    Spot a{0, 0};
    std::vector<Stroke> strokes;
    std::vector<Halo> halos;
};

// The lines of the figure by the points they join.
const char* const line_names[] = {"AB", "BC", "CD", "DA", "PQ", "QR", "RS", "SP", "AC", "BD"};

std::string line_name(Spot from, Spot to, const std::vector<std::pair<std::string, Spot>>& points) {
    auto at = [&](char name, Spot p) {
        for (const auto& [n, spot] : points)
            if (n[0] == name) return std::hypot(spot.x - p.x, spot.y - p.y) < 0.01;
        return false;
    };
    for (const char* n : line_names)
        if ((at(n[0], from) && at(n[1], to)) || (at(n[1], from) && at(n[0], to))) return n;
    std::ostringstream m;
    m << "the line (" << from.x << ", " << from.y << ")-(" << to.x << ", " << to.y << ")";
    return m.str();
}

// The strokes of the figure a trace line draws, kept for the drawing.
void collect(const TraceEvent& e, Drawing& drawing) {
    Stroke s;
    if (e.kind == "line" && e.num(5) >= 4) {
        // line x1 y1 x2 y2 colour pen: a side (pen 5) or a diagonal (pen 4).
        s.kind = Stroke::Kind::line;
        s.call = "line";
        s.signature = signature_of(e, 4);
        s.path = {{e.num(0), e.num(1)}, {e.num(2), e.num(3)}};
        s.pen = static_cast<float>(e.num(5));
        s.colour = static_cast<int>(std::lround(e.num(4)));
        s.name = line_name(s.path[0], s.path[1], quad_walk::named_points(drawing.a));
    } else if (e.kind == "circle" && e.num(2) == 0.5 && e.num(7) != 0) {
        // circle x y r colour aspect start end filled fill pen: a dot of BC's arc.
        s.kind = Stroke::Kind::dot;
        s.call = "circle";
        s.signature = signature_of(e, 3);
        s.path = {{e.num(0), e.num(1)}};
        s.pen = static_cast<float>(e.num(9));
        s.name = "BC's arc";
    } else if (e.kind == "circle" && e.num(2) >= 10 && e.num(7) != 0 && e.num(5) != e.num(6)) {
        // A filled sector: ∠AOB's grey one, ∠SPQ's at P.
        s.kind = Stroke::Kind::sector;
        s.call = "circle";
        s.signature = signature_of(e, 3);
        s.path = {{e.num(0), e.num(1)}};
        s.pen = static_cast<float>(e.num(9));
        s.radius = static_cast<float>(e.num(2));
        s.start = static_cast<float>(e.num(5));
        s.end = static_cast<float>(e.num(6));
        s.name = e.num(8) == 7 ? "the sector of ∠AOB" : "the sector of ∠SPQ";
    } else if (e.kind == "poly" && e.num(3) >= 6 && e.fields.size() == 10) {
        // poly colour filled fill pen x1 y1 xc yc x2 y2: a right angle's square,
        // its vertex the fourth corner.
        s.kind = Stroke::Kind::square;
        s.call = "poly";
        s.signature = signature_of(e, 0);
        for (std::size_t i = 4; i + 1 < e.fields.size(); i += 2) s.path.push_back({e.num(i), e.num(i + 1)});
        s.pen = static_cast<float>(e.num(3));
        const Spot v{s.path[0].x + s.path[2].x - s.path[1].x, s.path[0].y + s.path[2].y - s.path[1].y};
        s.name = "the square at O";
        for (const auto& [name, p] : quad_walk::named_points(drawing.a))
            if (name == "P" && std::hypot(v.x - p.x, v.y - p.y) < 1) s.name = "the square at P";
    } else if (e.kind == "halo") {
        // halo x0 y0 x1 y1 blank px py [x0 y0 x1 y1 of all it clears]
        const std::size_t clear = e.fields.size() >= 11 ? 7 : 0;
        drawing.halos.push_back({static_cast<int>(e.num(0)), static_cast<int>(e.num(1)), static_cast<int>(e.num(2)),
                                 static_cast<int>(e.num(3)), static_cast<int>(e.num(4)),
                                 static_cast<int>(e.num(clear)), static_cast<int>(e.num(clear + 1)),
                                 static_cast<int>(e.num(clear + 2)), static_cast<int>(e.num(clear + 3))});
        return;
    } else {
        return;
    }
    drawing.strokes.push_back(std::move(s));
}

std::string rounded(double v) {
    std::ostringstream m;
    m << std::fixed << std::setprecision(1) << v;
    return m.str();
}

// How far out a name may go on its point's side before it stands across a
// line from it, px.
constexpr double reach_further = 50;
// Points closer than this stand together: a name is taller than the gap
// between them, and only its middle tells their names apart, px.
constexpr double points_together = 21;

// A line broken under a name this near its middle (to a tenth, as the
// report gives it) runs through the name as through a point of that
// line, px.
constexpr double near_middle = 4;
// A piece of line a halo leaves shorter than this along the line reads as
// a mark of its own beside the name (a prime, a dash), px.
constexpr double short_piece_under = 8;
// ... of which a piece this long or longer shows as a dash beside the name,
// not a speck at the line's broken end, px.
constexpr double piece_seen_from = 3;

// A point keeps its ink where the picture shows a stroke of the figure this
// near it, px: the first pixels of its lines, the dot of an arc at it.
constexpr double point_ink_within = 2.5;
// How much of a line next to its own point a class reads as reaching it,
// px along the line: more than half of it white, the line stops short.
constexpr int line_next_to_point = 6;
// A name over a point, or the pixel beside it, px from its body.
constexpr double over_a_point = 1.5;

// One drawing measured: the names as they show at the key wait after it.
class PlaceMeasure {
public:
    PlaceMeasure(const TextWatch& watch, const Drawing& drawing, Measures& out)
        : watch_(watch), drawing_(drawing), out_(out), width_(watch.surface_width()),
          place_{static_cast<int>(drawing.a.x), static_cast<int>(drawing.a.y)} {}

    void run() {
        read_names();
        own_halos();
        for (const ShownName& n : names_) {
            lines_across(n);
            across_a_line(n);
            middle_across(n);
            marks_under(n);
            if (quad_walk::touched(n.ink, width_, static_cast<int>(platform_detail::surface_height())))
                out_.touched.add(place_, {n.name, n.name, ""});
            if (n.name == "O" && !quad_walk::o_inside_an_angle(n.ink, width_, drawing_.a))
                out_.o_on_diagonals.add(place_, {"O", "O", ""});
            far_out(n);
            near_point_and_distance(n);
        }
        halo_cuts();
        short_pieces();
        points_without_ink();
        lines_cut_back();
        names_over_other_points();
        pieces_as_shown();
        read_as_one();
        for (const ShownName& n : names_) passed_over(n);
    }

private:
    void read_names() {
        for (const auto& [name, spot] : quad_walk::named_points(drawing_.a)) {
            ShownName n;
            n.name = name;
            n.point = spot;
            for (std::size_t at : watch_.printed_ink(name)) n.ink.add(at, width_);
            if (n.ink.empty()) {
                // O where the diagonals cross outside the figure's area has no name.
                if (name != "O" || quad_walk::in_area(spot))
                    out_.problems.push_back(where() + ": \"" + name + "\" is not on the page");
                continue;
            }
            n.make(width_);
            names_.push_back(std::move(n));
        }
    }

    // Each halo goes round the name whose body, grown by its blank, has the
    // halo's box.
    void own_halos() {
        for (std::size_t h = 0; h < drawing_.halos.size(); ++h) {
            const Halo& halo = drawing_.halos[h];
            bool owned = false;
            for (ShownName& n : names_) {
                const Halo box = n.grown_box(halo.blank);
                if (box.x0 == halo.x0 && box.y0 == halo.y0 && box.x1 == halo.x1 && box.y1 == halo.y1) {
                    n.halo = static_cast<int>(h);
                    owned = true;
                    break;
                }
            }
            if (!owned) {
                std::ostringstream m;
                m << where() << ": a halo (" << halo.x0 << ", " << halo.y0 << ")-(" << halo.x1 << ", " << halo.y1
                  << ") round no name shown";
                out_.problems.push_back(m.str());
            }
        }
    }

    // Whether a halo of the drawing leaves pixel (x, y) blank.
    bool in_a_halo(int x, int y) const {
        for (const ShownName& n : names_)
            if (n.halo >= 0 && n.in_grown_body(x, y, drawing_.halos[static_cast<std::size_t>(n.halo)].blank)) return true;
        return false;
    }

    // Whether the picture shows nothing at pixel (x, y): the page's ground.
    bool blank(int x, int y) const { return !watch_.shown_at(static_cast<std::size_t>(y) * width_ + x); }

    bool shows(int x, int y, const Stroke& s) const {
        const text_watch::Item* item = watch_.shown_at(static_cast<std::size_t>(y) * width_ + x);
        return item && item->kind == s.call && item->signature == s.signature;
    }

    // How a stroke that runs into a name stands there on the picture: its
    // ink shown on the body or touching the ink, cut (a halo leaves its
    // pixels blank within 2 px of the body), or both; covered where other
    // ink shows in its place.
    std::string drawn_or_cut(const ShownName& n, const Stroke& s) const {
        bool drawn = false, cut = false;
        n.for_each_pixel_of(s, [&](int x, int y) {
            if (!s.inks(x, y)) return;
            if (n.has(x, y, ShownName::touching) && shows(x, y, s)) drawn = true;
            if (n.has(x, y, ShownName::near) && in_a_halo(x, y) && blank(x, y)) cut = true;
        });
        return drawn && cut ? "drawn and cut" : drawn ? "drawn" : cut ? "cut" : "covered";
    }

    bool runs_into(const ShownName& n, const Stroke& s) const {
        bool into = false;
        n.for_each_pixel_of(s, [&](int x, int y) { into = into || (n.has(x, y, ShownName::body_pixel) && s.inks(x, y)); });
        return into;
    }

    // A line that passes a few px off the point (the line of sight lets
    // one within 5 px by as the point's own) says so.
    static std::string off_point(const ShownName& n, const Stroke& s) {
        const double off = segment_distance(n.point.x, n.point.y, s.path[0], s.path[1]);
        if (off > label_rules::through_point) return "";
        return "; " + s.name + " passes " + rounded(off) + " px from " + n.name;
    }

    void lines_across(const ShownName& n) {
        std::string why;
        for (const Stroke& s : drawing_.strokes) {
            if (s.kind != Stroke::Kind::line || s.passes_through(n.point) || !runs_into(n, s)) continue;
            // Its middle line through the body, or only its pen into the body's edge.
            double nearest = 1e9;
            for (const auto& [y, span] : n.body)
                for (int x = span.first; x <= span.second; ++x)
                    nearest = std::min(nearest, segment_distance(x, y, s.path[0], s.path[1]));
            const std::string depth = nearest <= 0.5 ? "" : "; its pen " + rounded(s.pen / 2 - nearest) + " px into the edge";
            if (why.empty()) why = "; " + free_anywhere(n);
            const std::string how = drawn_or_cut(n, s);
            out_.line_across.add(place_, {n.name, n.name + " on " + s.name, how + depth + off_point(n, s) + why});
            if (how.find("drawn") != std::string::npos)
                out_.line_drawn_across.add(place_, {n.name, n.name + " on " + s.name, how + depth + off_point(n, s)});
        }
    }

    void marks_under(const ShownName& n) {
        for (const Stroke& s : drawing_.strokes) {
            if (!s.is_mark() || !runs_into(n, s)) continue;
            const std::string how = drawn_or_cut(n, s);
            out_.angle_mark_under.add(place_, {n.name, n.name + " on " + s.name, how == "drawn" ? "shown" : how});
        }
    }

    // The straight way from the point to the name's pixel nearest it
    // crosses the middle line of a line not through the point.
    void across_a_line(const ShownName& n) {
        double nearest = 1e9;
        Spot pixel{};
        for (std::size_t at : n.ink.at) {
            const Spot p{static_cast<double>(at % width_), static_cast<double>(at / width_)};
            if (const double d = std::hypot(p.x - n.point.x, p.y - n.point.y); d < nearest) nearest = d, pixel = p;
        }
        std::string why;
        for (const Stroke& s : drawing_.strokes) {
            if (s.kind != Stroke::Kind::line || s.passes_through(n.point) || !crosses(n.point, pixel, s)) continue;
            // A line broken under the name by its halo: the name stands on it,
            // not across it.
            if (broken_under(n, s)) continue;
            if (why.empty()) why = "; " + free_on_its_side(n, reach_further);
            out_.across_line.add(place_, {n.name, n.name + " across " + s.name,
                                          rounded(nearest) + " px from its point" + off_point(n, s) + why});
        }
    }

    // The straight way from the point to the name's middle crosses the
    // middle line of a line not through the point: broken under the name
    // (its halo breaks the line, whose middle line runs through its body),
    // or not (whole, or broken only where its pen reaches the name).
    void middle_across(const ShownName& n) {
        const Spot m = n.middle();
        for (const Stroke& s : drawing_.strokes) {
            if (s.kind != Stroke::Kind::line || s.passes_through(n.point) || !crosses(n.point, m, s)) continue;
            const bool cut = n.halo >= 0 && halo_breaks(n, s);
            double off_body = 1e9;
            for (const auto& [y, span] : n.body)
                for (int x = span.first; x <= span.second; ++x)
                    off_body = std::min(off_body, segment_distance(x, y, s.path[0], s.path[1]));
            const bool broken = cut && off_body <= 0.5;
            const double off = segment_distance(n.point.x, n.point.y, s.path[0], s.path[1]);
            const std::string how = broken ? "broken under it"
                                    : cut  ? "broken only at its pen's edge, its middle line " + rounded(off_body) + " px off the name"
                                           : "not broken";
            const Case what{n.name, n.name + " across " + s.name,
                            how + "; " + s.name + " passes " + rounded(off) + " px from " + n.name};
            out_.middle_across.add(place_, what);
            if (broken) {
                out_.middle_across_broken.add(place_, what);
                continue;
            }
            out_.middle_across_unbroken.add(place_, what);
            if (off > label_rules::through_point) out_.middle_across_line_off_point.add(place_, what);
        }
    }

    // Whether a halo round the name breaks line s under it: the line's
    // unbroken ink runs into the name's body or touches its ink.
    bool broken_under(const ShownName& n, const Stroke& s) const {
        if (n.halo < 0) return false;
        bool under = false;
        n.for_each_pixel_of(s, [&](int x, int y) {
            under = under || (s.inks(x, y) && n.has(x, y, ShownName::body_pixel | ShownName::touching));
        });
        return under;
    }

    // Whether the straight way from point p to pixel q crosses the middle
    // line of line s.
    static bool crosses(Spot p, Spot q, const Stroke& s) {
        const Spot r{q.x - p.x, q.y - p.y};
        const Spot o = s.path[0], v{s.path[1].x - o.x, s.path[1].y - o.y};
        const double across = r.x * v.y - r.y * v.x;
        if (std::fabs(across) < 1e-9) return false;
        const double t = ((o.x - p.x) * v.y - (o.y - p.y) * v.x) / across;
        const double u = ((o.x - p.x) * r.y - (o.y - p.y) * r.x) / across;
        return t >= 0 && t <= 1 && u >= 0 && u <= 1;
    }

    // Where a name could have stood instead, as the picture stands with the
    // other names where they are: the place of its ink nearest its point,
    // within `within` px of it, that reads on its own and as its point's.
    // Nothing of the figure but its own lines comes within a pixel of its
    // body, its ink with its inside (where two of its lines run on through its point, the diagonals
    // at O, those keep a pixel too); no other text is nearer than the
    // texts' rule; its ink and its middle are nearer its own point than
    // any other named point's (its middle alone for points within 21 px),
    // and its ink keeps 5 px off the point; it stays above the message
    // band. `on_its_side`: also on its
    // point's side of every other line. The distance, or none.
    struct Free {
        double distance;
        int dx, dy;  // the name's move to it, px
        std::string said() const {
            return rounded(distance) + " px out, moved (" + std::to_string(dx) + ", " + std::to_string(dy) + ")";
        }
    };
    std::optional<Free> free_place(const ShownName& n, double within, bool on_its_side, bool names_away = false) const {
        const int reach = static_cast<int>(std::ceil(within)) + 1;
        const int w = n.ink.x1 - n.ink.x0, h = n.ink.y1 - n.ink.y0;
        // The map: the box the name's ink may move over, with a margin for
        // the texts' rule.
        const int margin = label_rules::beside_gap + 1;
        const int left = static_cast<int>(std::floor(n.point.x)) - reach - w - margin;
        const int top = static_cast<int>(std::floor(n.point.y)) - reach - h - margin;
        const int columns = 2 * (reach + w + margin) + 2, rows = 2 * (reach + h + margin) + 2;
        std::vector<unsigned char> stroke(static_cast<std::size_t>(columns) * rows, 0);
        auto cell = [&](int x, int y) -> unsigned char* {
            if (x < left || y < top || x >= left + columns || y >= top + rows) return nullptr;
            return &stroke[static_cast<std::size_t>(y - top) * columns + (x - left)];
        };
        // Its own lines, and whether two of them run on through the point.
        std::vector<const Stroke*> own;
        int running_on = 0;
        for (const Stroke& s : drawing_.strokes)
            if (s.passes_through(n.point)) {
                own.push_back(&s);
                const double ends = std::min(std::hypot(n.point.x - s.path[0].x, n.point.y - s.path[0].y),
                                             std::hypot(n.point.x - s.path[1].x, n.point.y - s.path[1].y));
                running_on += ends > label_rules::through_point;
            }
        const bool keep_off_own = running_on >= 2;
        auto is_own = [&](const Stroke& s) { return std::find(own.begin(), own.end(), &s) != own.end(); };
        // Every other stroke's unbroken ink.
        for (const Stroke& s : drawing_.strokes) {
            if (is_own(s) && !keep_off_own) continue;
            for (int y = std::max(s.y0, top); y <= std::min(s.y1, top + rows - 1); ++y)
                for (int x = std::max(s.x0, left); x <= std::min(s.x1, left + columns - 1); ++x)
                    if (s.inks(x, y)) *cell(x, y) = 1;
        }
        // What else shows: other texts, and any ink that is not its own
        // lines' or its own.
        std::set<std::size_t> own_ink(n.ink.at.begin(), n.ink.at.end());
        if (names_away)
            for (const ShownName& m : names_) own_ink.insert(m.ink.at.begin(), m.ink.at.end());
        const int height = static_cast<int>(platform_detail::surface_height());
        std::vector<unsigned char> text(stroke.size(), 0);
        for (int y = std::max(top, 0); y < std::min(top + rows, height); ++y)
            for (int x = std::max(left, 0); x < std::min(left + columns, width_); ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * width_ + x;
                if (own_ink.count(at)) continue;
                const text_watch::Item* item = watch_.shown_at(at);
                if (!item) continue;
                if (item->kind == "text") {
                    text[static_cast<std::size_t>(y - top) * columns + (x - left)] = 1;
                    continue;
                }
                bool own_line = false;
                for (const Stroke* s : own) own_line = own_line || (item->kind == s->call && item->signature == s->signature);
                if (!own_line || keep_off_own) *cell(x, y) = 1;
            }
        // Grown: a pixel of the name may not be within 1 px of a stroke's,
        // nor within the texts' gap of another text's (the rule for texts
        // side by side is asked of the place found).
        auto grow = [&](const std::vector<unsigned char>& from, int by) {
            std::vector<unsigned char> grown(from.size(), 0);
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < columns; ++x) {
                    if (!from[static_cast<std::size_t>(y) * columns + x]) continue;
                    for (int yy = std::max(0, y - by); yy <= std::min(rows - 1, y + by); ++yy)
                        for (int xx = std::max(0, x - by); xx <= std::min(columns - 1, x + by); ++xx)
                            grown[static_cast<std::size_t>(yy) * columns + xx] = 1;
                }
            return grown;
        };
        const std::vector<unsigned char> near_stroke = grow(stroke, 1), near_text = grow(text, label_rules::text_gap);
        std::vector<std::pair<int, int>> pixels;
        for (std::size_t at : n.ink.at) pixels.push_back({static_cast<int>(at % width_), static_cast<int>(at / width_)});
        std::vector<Spot> others;
        for (const auto& [name, spot] : quad_walk::named_points(drawing_.a))
            if (std::hypot(spot.x - n.point.x, spot.y - n.point.y) > label_rules::through_point) others.push_back(spot);
        label_rules::Ink length;
        for (std::size_t at : watch_.printed_ink(" 16cm")) length.add(at, width_);
        std::optional<Free> best;
        const int px = static_cast<int>(std::floor(n.point.x)), py = static_cast<int>(std::floor(n.point.y));
        for (int dy = py - n.ink.y1 - reach; dy <= py - n.ink.y0 + reach + 1; ++dy)
            for (int dx = px - n.ink.x1 - reach; dx <= px - n.ink.x0 + reach + 1; ++dx) {
                // Its box alone puts it further than the best found.
                const double bx = std::max({n.ink.x0 + dx - n.point.x, 0.0, n.point.x - (n.ink.x1 - 1 + dx)});
                const double by = std::max({n.ink.y0 + dy - n.point.y, 0.0, n.point.y - (n.ink.y1 - 1 + dy)});
                if (std::hypot(bx, by) > (best ? best->distance : within)) continue;
                if (n.ink.y1 - 1 + dy >= quad_walk::area_bottom || n.ink.y0 + dy < 0 || n.ink.x0 + dx < 0) continue;
                bool clear = true;
                for (const auto& [y, span] : n.body) {
                    const std::size_t row = static_cast<std::size_t>(y + dy - top) * columns;
                    for (int x = span.first; x <= span.second && clear; ++x) clear = !near_stroke[row + (x + dx - left)];
                    if (!clear) break;
                }
                double nearest = 1e9;
                Spot at{};
                for (const auto& [x, y] : pixels) {
                    if (!clear) break;
                    const int cx = x + dx - left, cy = y + dy - top;
                    clear = !near_text[static_cast<std::size_t>(cy) * columns + cx];
                    const double d = std::hypot(x + dx - n.point.x, y + dy - n.point.y);
                    if (d < nearest) nearest = d, at = {static_cast<double>(x + dx), static_cast<double>(y + dy)};
                }
                // Its ink on the point hides it: a name stands beside its point.
                if (!clear || nearest < label_rules::through_point || nearest > (best ? best->distance : within)) continue;
                if (best && nearest >= best->distance) continue;
                // Nearer its point than any other by its ink and by its
                // middle, as the placer reads it: a pixel's middle half a
                // pixel right of and below its column and row.
                auto from_ink = [&](Spot o) {
                    double d = 1e9;
                    for (const auto& [x, y] : pixels) d = std::min(d, std::hypot(x + dx + 0.5 - o.x, y + dy + 0.5 - o.y));
                    return d;
                };
                const double own = from_ink(n.point);
                const Spot middle{(n.ink.x0 + n.ink.x1) / 2.0 + dx, (n.ink.y0 + n.ink.y1) / 2.0 + dy};
                bool belongs = true;
                for (Spot o : others)
                    belongs = belongs && std::hypot(middle.x - n.point.x, middle.y - n.point.y) + 1 <=
                                             std::hypot(middle.x - o.x, middle.y - o.y);
                for (Spot o : others) {
                    // Points together (under 21 px apart) are told apart by the middle alone.
                    if (!belongs) break;
                    if (std::hypot(o.x - n.point.x, o.y - n.point.y) < points_together) continue;
                    belongs = own + 1 <= from_ink(o);
                }
                if (!belongs) continue;
                if (on_its_side) {
                    bool across = false;
                    for (const Stroke& s : drawing_.strokes)
                        across = across || (s.kind == Stroke::Kind::line && !s.passes_through(n.point) && crosses(n.point, at, s));
                    if (across) continue;
                }
                // The texts' rule in full of the other names and BC's
                // length (texts side by side keep the wider gap).
                label_rules::Ink moved;
                for (const auto& [x, y] : pixels) moved.add(static_cast<std::size_t>(y + dy) * width_ + (x + dx), width_);
                bool apart = true;
                std::vector<const label_rules::Ink*> texts{&length};
                for (const ShownName& m : names_)
                    if (&m != &n && !names_away) texts.push_back(&m.ink);
                for (const label_rules::Ink* other : texts)
                    apart = apart && (other->empty() || label_rules::texts_gap(moved, *other, width_).kept());
                if (apart) best = Free{nearest, dx, dy};
            }
        return best;
    }

    // Why something runs into a name: the legible place it could have
    // taken, on its side or across a line, or that there was none.
    std::string free_anywhere(const ShownName& n) const {
        if (const std::optional<Free> free = free_place(n, reach_further, false))
            return "free " + free->said();
        if (const std::optional<Free> free = free_place(n, reach_further, false, true))
            return "none free within " + rounded(reach_further) + " px; " + free->said() +
                   " were the other names away";
        if (const std::optional<Free> free = free_place(n, 80, false))
            return "none free within " + rounded(reach_further) + " px, the other names away or not; " + free->said();
        return "none free within " + rounded(reach_further) + " px, the other names away or not";
    }

    // Why a name stands across a line from its point: the place on its
    // side it could have taken, or that there was none within the
    // furthest reach.
    std::string free_on_its_side(const ShownName& n, double within) const {
        if (const std::optional<Free> free = free_place(n, within, true))
            return "free on its side " + free->said();
        if (const std::optional<Free> free = free_place(n, within, true, true))
            return "none free on its side within " + rounded(within) + " px; " + free->said() +
                   " were the other names away";
        return "none free on its side within " + rounded(within) + " px, the other names away or not";
    }

    bool holds(const Measure& m, const ShownName& n) const {
        const auto at = m.at.find(place_);
        if (at == m.at.end()) return false;
        return std::any_of(at->second.begin(), at->second.end(), [&](const Case& c) { return c.name == n.name; });
    }

    // A name across a line, run into, touched or over 40 px out where a
    // place on its point's side that reads on its own stood free nearer:
    // within the furthest reach, or for a name only too far out, within 40 px.
    void passed_over(const ShownName& n) {
        // Across only lines its point lies on as drawn (within 5 px, which
        // the line of sight lets by as the point's own): the name stands
        // with the others of that line on its open side.
        const auto here = out_.across_line.at.find(place_);
        const bool across = here != out_.across_line.at.end() &&
                            std::any_of(here->second.begin(), here->second.end(), [&](const Case& c) {
                                return c.name == n.name && c.detail.find(" passes ") == std::string::npos;
                            });
        // A line broken under it (cut, not drawn) within reach is the rule's
        // third stage: passed over only for a free place within reach.
        const bool run_into = holds(out_.line_drawn_across, n) || holds(out_.touched, n);
        const bool broken = !run_into && holds(out_.line_across, n);
        // Only too far out as the placer reads pixels (their middles half a
        // pixel right of and below): over 40 px there too.
        double from_middles = 1e9;
        for (std::size_t at : n.ink.at)
            from_middles = std::min(from_middles, std::hypot(static_cast<double>(at % width_) + 0.5 - n.point.x,
                                                             static_cast<double>(at / width_) + 0.5 - n.point.y));
        const bool far = holds(out_.far, n) && from_middles > label_rules::figure_reach;
        if (!across && !run_into && !far && !broken) return;
        const double within = across || run_into ? reach_further
                              : far              ? label_rules::figure_reach
                                                 : name_within_reach;
        if (const std::optional<Free> free = free_place(n, within, true))
            out_.passed_over.add(place_, {n.name, n.name, (across ? "across a line" : run_into ? "run into or touched" : far ? "over 40 px" : "a line broken under it") +
                                                              std::string(", free on its side ") + free->said()});
        else if (run_into)
            // Across a line comes before run into.
            if (const std::optional<Free> free = free_place(n, within, false))
                out_.passed_over.add(place_, {n.name, n.name, "run into or touched, free across a line " + free->said()});
    }

    void far_out(const ShownName& n) {
        double nearest = 1e9;
        for (std::size_t at : n.ink.at)
            nearest = std::min(nearest, std::hypot(static_cast<double>(at % width_) - n.point.x,
                                                   static_cast<double>(at / width_) - n.point.y));
        if (nearest > label_rules::figure_reach) out_.far.add(place_, {n.name, n.name, rounded(nearest) + " px"});
    }

    // How far the name stands from its point (its pixel nearest it, read
    // as far_out reads it); whether its ink covers the point or the pixel
    // beside it; for O inside ABCD, whether it stands past reach.
    void near_point_and_distance(const ShownName& n) {
        double nearest = 1e9;
        for (std::size_t at : n.ink.at)
            nearest = std::min(nearest, std::hypot(static_cast<double>(at % width_) - n.point.x,
                                                   static_cast<double>(at / width_) - n.point.y));
        out_.names_at[place_].push_back({n.name, nearest});
        if (nearest <= 1.5) out_.near_own_point.add(place_, {n.name, n.name, rounded(nearest) + " px"});
        if (n.name == "O" && nearest > name_within_reach && inside_abcd(n.point))
            out_.o_past_reach.add(place_, {"O", "O", rounded(nearest) + " px"});
    }

    // Whether `o` stands inside the quadrilateral ABCD (crossing its sides
    // an odd number of times going right).
    bool inside_abcd(Spot o) const {
        const std::vector<std::pair<std::string, Spot>> points = quad_walk::named_points(drawing_.a);
        const Spot corners[4] = {points[0].second, points[1].second, points[2].second, points[3].second};
        bool inside = false;
        for (int i = 0; i < 4; ++i) {
            const Spot p = corners[i], q = corners[(i + 1) % 4];
            if ((p.y > o.y) != (q.y > o.y) && o.x < p.x + (o.y - p.y) * (q.x - p.x) / (q.y - p.y)) inside = !inside;
        }
        return inside;
    }

    void halo_cuts() {
        for (const ShownName& n : names_) {
            if (n.halo < 0) continue;
            const int halo_blank = drawing_.halos[static_cast<std::size_t>(n.halo)].blank;
            ++out_.names_with_a_halo;
            int dots = 0, shards = 0;
            bool wrong = false, own = false;
            for (const Stroke& s : drawing_.strokes) {
                // Cut where the halo leaves a pixel of its unbroken ink blank;
                // how near the name that ink comes: 0 on the body, 1 beside
                // it, 2 a blank px off.
                bool cut = false, shown = false;
                int nearest = 3;
                for (int y = std::max(s.y0, n.ink.y0 - halo_blank); y <= std::min(s.y1, n.ink.y1 - 1 + halo_blank); ++y)
                    for (int x = std::max(s.x0, n.ink.x0 - halo_blank); x <= std::min(s.x1, n.ink.x1 - 1 + halo_blank); ++x) {
                        if (!s.inks(x, y) || !n.in_grown_body(x, y, halo_blank)) continue;
                        cut = cut || blank(x, y);
                        nearest = std::min(nearest, n.has(x, y, ShownName::body_pixel)    ? 0
                                                    : n.has(x, y, ShownName::beside_body) ? 1
                                                                                          : 2);
                    }
                if (!cut) continue;
                if (s.passes_through(n.point)) {
                    own = true;
                    continue;
                }
                // A line that runs under the name (into it or touching it),
                // broken round it where nothing else within reach is legible.
                if (s.kind == Stroke::Kind::line && nearest <= 1) {
                    out_.halo_breaks_under.add(place_, {n.name, n.name + "'s halo breaks " + s.name,
                                                        nearest == 0 ? "into the name" : "touching it"});
                    // Broken so near the name's middle that the name reads
                    // as a point of that line.
                    const Spot m = n.middle();
                    const double off = segment_distance(m.x, m.y, s.path[0], s.path[1]);
                    if (std::round(off * 10) / 10 <= near_middle)
                        out_.broken_near_middle.add(place_, {n.name, n.name + " on " + s.name,
                                                             s.name + " " + rounded(off) + " px from its middle" +
                                                                 off_point(n, s)});
                    own = true;
                    continue;
                }
                wrong = true;
                if (s.kind != Stroke::Kind::dot) {
                    out_.halo_cuts.add(place_, {n.name, n.name + "'s halo cuts " + s.name,
                                                (nearest == 0 ? "into the name" : nearest == 1 ? "touching it" : "1 blank px from it") +
                                                    (s.kind == Stroke::Kind::line ? off_point(n, s) : "")});
                    continue;
                }
                // A dot partly cut shows as a shard.
                for (int y = s.y0; y <= s.y1 && !shown; ++y)
                    for (int x = s.x0; x <= s.x1 && !shown; ++x) shown = s.inks(x, y) && shows(x, y, s);
                ++dots;
                if (shown) ++shards;
            }
            if (dots > 0)
                out_.halo_cuts.add(place_, {n.name, n.name + "'s halo cuts BC's arc",
                                            std::to_string(dots) + (dots == 1 ? " dot" : " dots") +
                                                (shards > 0 ? ", " + std::to_string(shards) + " left as a shard" : "")});
            if (own) ++out_.halos_on_own_lines;
            if (own && !wrong) ++out_.halos_on_own_lines_only;
        }
    }

    // Whether the halo round name n breaks line s: it leaves a pixel of the
    // line's unbroken ink blank.
    bool halo_breaks(const ShownName& n, const Stroke& s) const {
        const Halo& halo = drawing_.halos[static_cast<std::size_t>(n.halo)];
        for (int y = std::max(s.y0, halo.y0); y <= std::min(s.y1, halo.y1); ++y)
            for (int x = std::max(s.x0, halo.x0); x <= std::min(s.x1, halo.x1); ++x)
                if (s.inks(x, y) && n.in_grown_body(x, y, halo.blank) && blank(x, y)) return true;
        return false;
    }

    using Pixel = std::pair<int, int>;  // column, row

    // The runs of line s's unbroken ink that the halo round name n cuts
    // off: each the pixels outside every halo breaking s (`breaking`),
    // joined across, down or slanting, one of them beside a pixel n's halo
    // cuts. They are followed within the halo's box grown by `margin` px; a
    // run reaching the edge of that is long, and left out.
    std::vector<std::vector<Pixel>> runs_cut_off(const ShownName& n, const Stroke& s,
                                                 const std::vector<const ShownName*>& breaking) const {
        constexpr int margin = 30;
        const Halo& halo = drawing_.halos[static_cast<std::size_t>(n.halo)];
        const int left = halo.x0 - margin, top = halo.y0 - margin;
        const int columns = halo.x1 - halo.x0 + 1 + 2 * margin, rows = halo.y1 - halo.y0 + 1 + 2 * margin;
        auto cut_by = [&](const ShownName& o, int x, int y) {
            return o.in_grown_body(x, y, drawing_.halos[static_cast<std::size_t>(o.halo)].blank);
        };
        // Each pixel of the window, read when first asked.
        enum : unsigned char { unread, not_inked, kept, cut_here, cut_elsewhere, followed };
        std::vector<unsigned char> map(static_cast<std::size_t>(columns) * rows, unread);
        auto cell = [&](int x, int y) -> unsigned char& {
            unsigned char& c = map[static_cast<std::size_t>(y - top) * columns + (x - left)];
            if (c != unread) return c;
            if (!s.inks(x, y))
                c = not_inked;
            else if (cut_by(n, x, y))
                c = cut_here;
            else if (std::any_of(breaking.begin(), breaking.end(), [&](const ShownName* o) { return cut_by(*o, x, y); }))
                c = cut_elsewhere;
            else
                c = kept;
            return c;
        };
        auto inside = [&](int x, int y) { return x >= left && y >= top && x < left + columns && y < top + rows; };
        std::vector<std::vector<Pixel>> runs;
        for (int y = std::max(s.y0, halo.y0); y <= std::min(s.y1, halo.y1); ++y)
            for (int x = std::max(s.x0, halo.x0); x <= std::min(s.x1, halo.x1); ++x) {
                if (cell(x, y) != cut_here) continue;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (cell(x + dx, y + dy) != kept) continue;
                        std::vector<Pixel> run, next{{x + dx, y + dy}};
                        cell(x + dx, y + dy) = followed;
                        bool long_run = false;
                        while (!next.empty()) {
                            const auto [px, py] = next.back();
                            next.pop_back();
                            run.push_back({px, py});
                            for (int ny = py - 1; ny <= py + 1; ++ny)
                                for (int nx = px - 1; nx <= px + 1; ++nx) {
                                    if (!inside(nx, ny)) {
                                        long_run = true;
                                        continue;
                                    }
                                    if (cell(nx, ny) != kept) continue;
                                    cell(nx, ny) = followed;
                                    next.push_back({nx, ny});
                                }
                        }
                        if (!long_run) runs.push_back(std::move(run));
                    }
            }
        return runs;
    }

    // The pieces of line the halos leave beside the names: the runs each
    // halo cuts off a line it breaks (runs_cut_off), each measured by its
    // own ink. Where a run holds an end of its line, the pixels it shares
    // with the other lines through that point are the joint, theirs as much
    // as its own, and left out; the rest is its own ink, of which a pixel
    // at least shows as that line. Its length: along the line, from the
    // first pixel of its own ink to the last, each a pixel long. A piece
    // shorter than short_piece_under stands beside the names whose halo it
    // borders.
    void short_pieces() {
        struct Piece {
            std::size_t line;
            std::vector<const ShownName*> beside;
            double length;
            Spot at;  // the middle of its own ink's box
        };
        std::map<std::pair<std::size_t, Pixel>, Piece> pieces;  // by line and leftmost pixel
        for (std::size_t i = 0; i < drawing_.strokes.size(); ++i) {
            const Stroke& s = drawing_.strokes[i];
            if (s.kind != Stroke::Kind::line) continue;
            std::vector<const ShownName*> breaking;
            for (const ShownName& n : names_)
                if (n.halo >= 0 && halo_breaks(n, s)) breaking.push_back(&n);
            if (breaking.empty()) continue;
            const double length = std::hypot(s.path[1].x - s.path[0].x, s.path[1].y - s.path[0].y);
            const Spot along = length > 0 ? Spot{(s.path[1].x - s.path[0].x) / length, (s.path[1].y - s.path[0].y) / length}
                                          : Spot{1, 0};
            for (const ShownName* n : breaking)
                for (const std::vector<Pixel>& run : runs_cut_off(*n, s, breaking)) {
                    // The other lines through an end of its line it holds.
                    std::vector<const Stroke*> joint;
                    for (const Spot end : s.path) {
                        const Pixel at{static_cast<int>(std::lround(end.x)), static_cast<int>(std::lround(end.y))};
                        if (std::find(run.begin(), run.end(), at) == run.end()) continue;
                        for (const Stroke& o : drawing_.strokes)
                            if (&o != &s && o.passes_through(end)) joint.push_back(&o);
                    }
                    double low = 1e9, high = -1e9;
                    int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
                    bool shown = false;
                    for (const auto& [x, y] : run) {
                        if (std::any_of(joint.begin(), joint.end(), [&](const Stroke* o) { return o->inks(x, y); })) continue;
                        const double u = (x - s.path[0].x) * along.x + (y - s.path[0].y) * along.y;
                        low = std::min(low, u), high = std::max(high, u);
                        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                        shown = shown || shows(x, y, s);
                    }
                    if (!shown || high - low + 1 >= short_piece_under) continue;
                    Piece& piece = pieces[{i, *std::min_element(run.begin(), run.end())}];
                    piece.line = i;
                    piece.length = high - low + 1;
                    piece.at = {(x0 + x1) / 2.0, (y0 + y1) / 2.0};
                    piece.beside.push_back(n);
                }
        }
        for (const auto& [key, piece] : pieces) {
            const Stroke& s = drawing_.strokes[piece.line];
            // Told beside the name it stands nearest, middle to middle.
            auto from = [&](const ShownName* n) { return std::hypot(piece.at.x - n->middle().x, piece.at.y - n->middle().y); };
            const ShownName* nearest = *std::min_element(piece.beside.begin(), piece.beside.end(),
                                                         [&](const ShownName* a, const ShownName* b) { return from(a) < from(b); });
            std::string detail = rounded(piece.length) + " px long at (" + rounded(piece.at.x) + ", " + rounded(piece.at.y) +
                                 "), " + side_of(*nearest, piece.at) + " " + nearest->name;
            for (const ShownName* n : piece.beside)
                if (n != nearest) detail += ", cut off by " + n->name + "'s halo too";
            if (s.passes_through(nearest->point)) detail += "; its own line";
            out_.short_piece.add(place_, {nearest->name, s.name + "'s piece beside " + nearest->name, detail});
        }
    }

    // ------------------------------------------ the points and their ink

    // Whether the picture shows a stroke of the figure at pixel (x, y): a
    // line, a dot, a mark; not a text (a name's glyph over a point is not
    // the point's ink, nor the ink a line would show there).
    bool stroke_shown(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= static_cast<int>(platform_detail::surface_height())) return false;
        const text_watch::Item* item = watch_.shown_at(static_cast<std::size_t>(y) * width_ + x);
        return item && item->kind != "text";
    }

    // Whether pixel (x, y) shows a text's ink.
    bool text_shown(int x, int y) const {
        const text_watch::Item* item = watch_.shown_at(static_cast<std::size_t>(y) * width_ + x);
        return item && item->kind == "text";
    }

    // How near a stroke's ink shows to spot p, px from the pixel's middle;
    // past `within`, more than it.
    double stroke_ink_from(Spot p, double within) const {
        double nearest = within + 1;
        const int reach = static_cast<int>(std::ceil(within));
        for (int y = static_cast<int>(std::floor(p.y)) - reach; y <= static_cast<int>(std::ceil(p.y)) + reach; ++y)
            for (int x = static_cast<int>(std::floor(p.x)) - reach; x <= static_cast<int>(std::ceil(p.x)) + reach; ++x)
                if (const double d = std::hypot(x - p.x, y - p.y); d < nearest && stroke_shown(x, y)) nearest = d;
        return nearest;
    }

    // A named point with no stroke's ink within 2.5 px of it: its lines
    // stop short of it, the corner or midpoint cut away.
    void points_without_ink() {
        constexpr double looked_within = 10;
        for (const ShownName& n : names_) {
            const double nearest = stroke_ink_from(n.point, looked_within);
            if (nearest <= point_ink_within) continue;
            out_.points_without_ink.add(
                place_, {n.name, n.name,
                         nearest > looked_within ? "no ink within " + rounded(looked_within) + " px"
                                                 : "its nearest ink " + rounded(nearest) + " px out"});
        }
    }

    // The named point at spot p, or "" where none stands there.
    std::string point_named_at(Spot p) const {
        for (const auto& [name, spot] : quad_walk::named_points(drawing_.a))
            if (std::hypot(spot.x - p.x, spot.y - p.y) < 0.01) return name;
        return "";
    }

    // A line cut back from a point of it outside every halo: of the 6 px of
    // the line next to the point (along its middle line, each way the line
    // runs on from it), more than half are white where its unbroken ink
    // would set them, and not within a halo (a name's body grown by the
    // halo's blank): a piece taken with a halo, or nothing at all, erased
    // there, and the line stops short of its corner or midpoint. Points
    // that coincide (A on D, O on A) are one end.
    void lines_cut_back() {
        std::set<std::tuple<std::size_t, long, long, int>> seen;
        for (std::size_t i = 0; i < drawing_.strokes.size(); ++i) {
            const Stroke& s = drawing_.strokes[i];
            if (s.kind != Stroke::Kind::line) continue;
            const double length = std::hypot(s.path[1].x - s.path[0].x, s.path[1].y - s.path[0].y);
            if (length < 1) continue;
            const Spot u{(s.path[1].x - s.path[0].x) / length, (s.path[1].y - s.path[0].y) / length};
            for (const ShownName& n : names_) {
                if (!s.passes_through(n.point)) continue;
                const double t = std::clamp((n.point.x - s.path[0].x) * u.x + (n.point.y - s.path[0].y) * u.y, 0.0, length);
                const Spot foot{s.path[0].x + t * u.x, s.path[0].y + t * u.y};
                for (const int way : {-1, 1}) {
                    const double room = way > 0 ? length - t : t;
                    if (room < 1) continue;
                    if (!seen.insert({i, std::lround(foot.x * 10), std::lround(foot.y * 10), way}).second) continue;
                    auto pixel_at = [&](int k) {
                        return Pixel{static_cast<int>(std::lround(foot.x + way * k * u.x)),
                                     static_cast<int>(std::lround(foot.y + way * k * u.y))};
                    };
                    const int steps = std::min(line_next_to_point, static_cast<int>(std::floor(room)));
                    int white = 0;
                    for (int k = 1; k <= steps; ++k) {
                        const auto [x, y] = pixel_at(k);
                        if (s.inks(x, y) && blank(x, y) && !in_a_halo(x, y)) ++white;
                    }
                    if (2 * white <= steps) continue;
                    // Where its ink shows again, along the line.
                    int back = 0;
                    for (int k = 1; k <= static_cast<int>(std::floor(room)) && !back; ++k) {
                        const auto [x, y] = pixel_at(k);
                        if (!blank(x, y)) back = k;
                    }
                    const std::string towards = point_named_at(s.path[way > 0 ? 1 : 0]);
                    const bool end = room > length - 0.5;
                    out_.cut_back_from_point.add(
                        place_, {n.name, s.name + " cut back from " + n.name,
                                 (end ? "its end" : "towards " + towards) + ": " + std::to_string(white) + " of its " +
                                     std::to_string(steps) + " px next to " + n.name + " white outside every halo; " +
                                     (back ? "its ink from " + std::to_string(back) + " px out" : "no ink up to its end")});
                }
            }
        }
    }

    // A name over another point of the figure: its body (its ink filled
    // across each row) over the point or the pixel beside it, as
    // near_own_point reads a name's ink over its own. A point standing on
    // the name's own (A pressed onto D) is its own.
    void names_over_other_points() {
        for (const ShownName& n : names_)
            for (const ShownName& m : names_) {
                if (&m == &n || std::hypot(m.point.x - n.point.x, m.point.y - n.point.y) < 1) continue;
                double nearest = 1e9;
                for (const auto& [y, span] : n.body) {
                    const double x = std::clamp(m.point.x, static_cast<double>(span.first), static_cast<double>(span.second));
                    for (const double column : {std::floor(x), std::ceil(x)})
                        nearest = std::min(nearest, std::hypot(column - m.point.x, y - m.point.y));
                }
                if (nearest > over_a_point) continue;
                const auto row = n.body.find(static_cast<int>(std::lround(m.point.y)));
                const bool inside = row != n.body.end() && m.point.x >= row->second.first && m.point.x <= row->second.second;
                out_.over_another_point.add(place_, {n.name, n.name + " over " + m.name,
                                                     inside ? m.name + "'s point inside its body"
                                                            : rounded(nearest) + " px from " + m.name + "'s point"});
            }
    }

    // The pieces of line as the picture shows them beside the names: runs
    // of a line's ink that shows (a stroke's ink, no text over it) outside
    // every halo (a name's body grown by its blank), its pixels joined
    // across, down or slanting, that touch a pixel of the line a halo
    // cleared: its unbroken ink left white within the box of all the halo
    // clears, the name's break or a piece taken with it. (short_pieces
    // follows the unbroken ink instead, through the pixels a taken piece
    // cleared, and so reads a piece left beyond one as part of a long run.)
    // Each run is followed whole. Of a run, the pixels that another line
    // meeting at an end of the line sets are their joint and left out, and
    // so are those that show another line's ink in another colour (it
    // reads as that line's); what is left, a pixel of it at least showing
    // as the line itself, is the piece. Its length: along the line, from
    // its first pixel to its last, each a pixel long. A piece shorter than
    // 8 px reads as a mark of its own (a dash, a prime) beside the halos
    // that cleared what it touches, told beside the nearest name.
    void pieces_as_shown() {
        const int height = static_cast<int>(platform_detail::surface_height());
        for (const Stroke& s : drawing_.strokes) {
            if (s.kind != Stroke::Kind::line) continue;
            const double length = std::hypot(s.path[1].x - s.path[0].x, s.path[1].y - s.path[0].y);
            if (length < 1) continue;
            const Spot u{(s.path[1].x - s.path[0].x) / length, (s.path[1].y - s.path[0].y) / length};
            auto along = [&](int x, int y) { return (x - s.path[0].x) * u.x + (y - s.path[0].y) * u.y; };
            auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < width_ && y < height; };
            auto cleared = [&](int x, int y) { return inside(x, y) && s.inks(x, y) && blank(x, y); };
            auto shown = [&](int x, int y) {
                return inside(x, y) && s.inks(x, y) && !blank(x, y) && !text_shown(x, y) && !in_a_halo(x, y);
            };
            // The other lines meeting at an end of it.
            std::vector<const Stroke*> joint;
            for (const Spot end : s.path)
                for (const Stroke& o : drawing_.strokes)
                    if (&o != &s && o.passes_through(end)) joint.push_back(&o);
            std::set<Pixel> followed;
            for (const ShownName& n : names_) {
                if (n.halo < 0) continue;
                const Halo& halo = drawing_.halos[static_cast<std::size_t>(n.halo)];
                for (int y = std::max(s.y0, halo.clear_y0); y <= std::min(s.y1, halo.clear_y1); ++y)
                    for (int x = std::max(s.x0, halo.clear_x0); x <= std::min(s.x1, halo.clear_x1); ++x) {
                        if (!cleared(x, y)) continue;
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dx = -1; dx <= 1; ++dx) {
                                if (!shown(x + dx, y + dy) || followed.count({x + dx, y + dy})) continue;
                                // The whole run, however long: it stays on the line's ink.
                                std::vector<Pixel> run, next{{x + dx, y + dy}};
                                followed.insert({x + dx, y + dy});
                                while (!next.empty()) {
                                    const auto [px, py] = next.back();
                                    next.pop_back();
                                    run.push_back({px, py});
                                    for (int ny = py - 1; ny <= py + 1; ++ny)
                                        for (int nx = px - 1; nx <= px + 1; ++nx) {
                                            if (!shown(nx, ny) || followed.count({nx, ny})) continue;
                                            followed.insert({nx, ny});
                                            next.push_back({nx, ny});
                                        }
                                }
                                piece_shown(s, run, joint, along);
                            }
                    }
            }
        }
    }

    template <class Along>
    void piece_shown(const Stroke& s, const std::vector<Pixel>& run, const std::vector<const Stroke*>& joint, Along along) {
        double low = 1e9, high = -1e9;
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
        bool shows_as_line = false;
        for (const auto& [x, y] : run) {
            if (std::any_of(joint.begin(), joint.end(), [&](const Stroke* o) { return o->inks(x, y); })) continue;
            // Another line's ink over it, in another colour, reads as that line.
            const text_watch::Item* item = watch_.shown_at(static_cast<std::size_t>(y) * width_ + x);
            if (item->colour != s.colour) continue;
            low = std::min(low, along(x, y)), high = std::max(high, along(x, y));
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            shows_as_line = shows_as_line || shows(x, y, s);
        }
        if (!shows_as_line) return;
        const double length = high - low + 1;
        if (length >= short_piece_under) return;
        // The names whose halos cleared the pixels of the line it touches.
        std::vector<const ShownName*> beside;
        for (const auto& [x, y] : run)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (!s.inks(x + dx, y + dy) || !blank(x + dx, y + dy)) continue;
                    for (const ShownName& n : names_)
                        if (n.halo >= 0 && drawing_.halos[static_cast<std::size_t>(n.halo)].clears_within(x + dx, y + dy) &&
                            std::find(beside.begin(), beside.end(), &n) == beside.end())
                            beside.push_back(&n);
                }
        if (beside.empty()) return;
        const Spot at{(x0 + x1) / 2.0, (y0 + y1) / 2.0};
        auto from = [&](const ShownName* n) { return std::hypot(at.x - n->middle().x, at.y - n->middle().y); };
        const ShownName* nearest = *std::min_element(beside.begin(), beside.end(),
                                                     [&](const ShownName* a, const ShownName* b) { return from(a) < from(b); });
        std::string detail = rounded(length) + " px long at (" + rounded(at.x) + ", " + rounded(at.y) + "), " +
                             side_of(*nearest, at) + " " + nearest->name;
        for (const ShownName* n : beside)
            if (n != nearest) detail += ", touching what " + n->name + "'s halo cleared too";
        if (s.passes_through(nearest->point)) detail += "; its own line";
        const Case what{nearest->name, s.name + "'s piece beside " + nearest->name, detail};
        out_.pieces_shown.add(place_, what);
        if (length >= piece_seen_from) out_.pieces_3_to_7.add(place_, what);
    }

    // Where spot p stands from the name's middle, in eight words.
    static std::string side_of(const ShownName& n, Spot p) {
        static const char* const sides[] = {"right of", "lower right of", "below", "lower left of",
                                            "left of",  "upper left of",  "above", "upper right of"};
        const double angle = std::atan2(p.y - n.middle().y, p.x - n.middle().x);
        const int sector = static_cast<int>(std::lround(angle / (M_PI / 4)) + 8) % 8;
        return sides[sector];
    }

    void read_as_one() {
        label_rules::Ink length;
        for (std::size_t at : watch_.printed_ink(" 16cm")) length.add(at, width_);
        for (std::size_t i = 0; i < names_.size(); ++i)
            for (std::size_t j = i + 1; j <= names_.size(); ++j) {
                const label_rules::Ink& x = names_[i].ink;
                const label_rules::Ink& y = j < names_.size() ? names_[j].ink : length;
                if (y.empty()) continue;
                const auto [gap, need] = label_rules::texts_gap(x, y, width_);
                if (gap >= need) continue;
                const std::string other = j < names_.size() ? names_[j].name : "BC's length";
                out_.read_as_one.add(place_, {names_[i].name, names_[i].name + " and " + other,
                                              std::to_string(gap) + " px apart, " + std::to_string(need) + " asked"});
            }
    }

    std::string where() const {
        std::ostringstream m;
        m << "A at (" << place_.first << ", " << place_.second << ")";
        return m.str();
    }

    const TextWatch& watch_;
    const Drawing& drawing_;
    Measures& out_;
    int width_;
    Place place_;
    std::vector<ShownName> names_;
};

}  // namespace

int Measure::cases() const {
    int n = 0;
    for (const auto& [place, what] : at) n += static_cast<int>(what.size());
    return n;
}

int Measure::names() const {
    int n = 0;
    for (const auto& [place, what] : at) {
        std::set<std::string> named;
        for (const Case& e : what) named.insert(e.name);
        n += static_cast<int>(named.size());
    }
    return n;
}

Counts Measures::counts() const {
    return {line_across.places(), across_line.places(),    halo_cuts.places(), touched.places(),
            read_as_one.places(), o_on_diagonals.places(), far.places(),       angle_mark_under.places(),
            passed_over.places(), near_own_point.places(), o_past_reach.places(), line_drawn_across.places(),
            halo_breaks_under.places(), broken_near_middle.places(), middle_across.places(), short_piece.places(),
            points_without_ink.cases(), cut_back_from_point.cases(), over_another_point.cases(), pieces_3_to_7.cases(),
            pieces_shown.cases()};
}

Measure pushed_past_reach(const Measures& now, const std::map<Place, std::vector<NameAt>>& before) {
    Measure pushed;
    for (const auto& [place, names] : now.names_at) {
        const auto then = before.find(place);
        if (then == before.end()) continue;
        for (const NameAt& n : names) {
            if (n.distance <= name_within_reach) continue;
            for (const NameAt& was : then->second)
                if (was.name == n.name && was.distance <= name_within_reach)
                    pushed.add(place, {n.name, n.name, rounded(was.distance) + " px, now " + rounded(n.distance) + " px"});
        }
    }
    return pushed;
}

void print_names_at(const Measures& measures, std::ostream& out) {
    for (const auto& [place, names] : measures.names_at)
        for (const NameAt& n : names)
            out << place.first << " " << place.second << " " << n.name << " " << rounded(n.distance) << "\n";
}

bool read_names_at(std::istream& in, std::map<Place, std::vector<NameAt>>& out) {
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Place place;
        NameAt n;
        if (!(fields >> place.first >> place.second >> n.name >> n.distance)) return false;
        out[place].push_back(n);
    }
    return true;
}

Measures measure_every_place_of_a() {
    Measures out;
    program = find_program("tamerlo");
    const std::string keys = quad_walk::keys_over_rows(quad_walk::top_y, quad_walk::bottom_y);
    const std::vector<int> typed = testing::keys_of_notation(keys);
    std::size_t next = 0;
    Spot a = quad_walk::start;  // where A stands once the key typed last has moved it
    std::unique_ptr<TextWatch> watch;
    Drawing drawing;
    std::set<Place> measured;

    HeadlessOptions options;
    options.trace_sink = [&](const std::string& line) {
        const TraceEvent e = testing::event_of_line(line);
        if (quad_walk::figure_drawn_afresh(e)) {
            watch = std::make_unique<TextWatch>("tamerlo", [] { return std::string("4-1"); }, [&keys] { return keys; });
            drawing = Drawing{a, {}, {}};
            return;
        }
        if (!watch) return;
        collect(e, drawing);
        watch->on_event(e);
    };
    options.more_keys = [&]() -> std::vector<int> {
        if (watch) {
            watch->on_wait();
            // The walk passes some places twice on its way to the first row:
            // each is measured once.
            if (measured.insert({static_cast<int>(drawing.a.x), static_cast<int>(drawing.a.y)}).second) {
                for (Stroke& s : drawing.strokes) s.ask_ink();
                PlaceMeasure(*watch, drawing, out).run();
            }
            watch.reset();
        }
        if (next == typed.size()) return {};
        const int key = typed[next++];
        a = quad_walk::moved(a, key);
        return {key};
    };
    if (const int status = run_headless(PROGRAM_START, options); status != 0)
        out.problems.push_back("the run ended with status " + std::to_string(status));
    out.places_watched = static_cast<int>(measured.size());
    return out;
}

namespace {

struct Row {
    const char* key;  // the measure's name in Measures, for --only
    const char* what;
    const Measure Measures::*measure;
    const char* cases;  // what one case of it is
};
const Row rows[] = {
    {"line_across", "a line not through a name's point runs across the name, drawn or cut", &Measures::line_across,
     "names and lines"},
    {"line_drawn_across", "... drawn on it or touching it", &Measures::line_drawn_across, "names and lines"},
    {"halo_breaks_under", "a halo breaks a line not through the name's point running under the name",
     &Measures::halo_breaks_under, "halos and lines"},
    {"across_line", "a name across a line from its point", &Measures::across_line, "names and lines"},
    {"halo_cuts", "a halo cuts a line not through the name's point nor under the name, an arc or an angle mark",
     &Measures::halo_cuts, "halos and what they cut"},
    {"touched", "something touches a name", &Measures::touched, "names"},
    {"read_as_one", "two names read as one", &Measures::read_as_one, "pairs"},
    {"o_on_diagonals", "O on the diagonals", &Measures::o_on_diagonals, "names"},
    {"far", "a name over 40 px from its point", &Measures::far, "names"},
    {"angle_mark_under", "an angle mark under a name", &Measures::angle_mark_under, "names and marks"},
    {"broken_near_middle", "a halo breaks a line not through the name's point within 4 px of the name's middle",
     &Measures::broken_near_middle, "names and lines"},
    {"middle_across", "a name's middle across a line from its point", &Measures::middle_across, "names and lines"},
    {"middle_across_broken", "... across a line broken under it", &Measures::middle_across_broken, "names and lines"},
    {"middle_across_unbroken", "... across a line not broken under it", &Measures::middle_across_unbroken,
     "names and lines"},
    {"middle_across_line_off_point", "... ... that line more than 5 px from the point",
     &Measures::middle_across_line_off_point, "names and lines"},
    {"short_piece", "a halo leaves a piece of line under 8 px beside a name", &Measures::short_piece, "pieces"},
    {"passed_over", "one of those above, with a legible place on the point's side free nearer", &Measures::passed_over,
     "names"},
    {"near_own_point", "a name's ink over its own point or the pixel beside it", &Measures::near_own_point, "names"},
    {"o_past_reach", "O inside ABCD, its name over 30 px out", &Measures::o_past_reach, "names"},
    {"points_without_ink", "a named point with no stroke's ink within 2.5 px", &Measures::points_without_ink,
     "points"},
    {"cut_back_from_point", "a line cut back from its own point outside every halo", &Measures::cut_back_from_point,
     "line ends"},
    {"over_another_point", "a name's body over another point or the pixel beside it", &Measures::over_another_point,
     "names and points"},
    {"pieces_3_to_7", "a piece of line of 3-7 px beside a name, as the picture shows it", &Measures::pieces_3_to_7,
     "pieces"},
    {"pieces_shown", "a piece of line under 8 px beside a name, as the picture shows it", &Measures::pieces_shown,
     "pieces"},
};

}  // namespace

const std::vector<std::string>& points_measures() {
    static const std::vector<std::string> keys{"points_without_ink", "cut_back_from_point", "over_another_point",
                                               "pieces_3_to_7", "pieces_shown"};
    return keys;
}

bool is_measure(const std::string& key) {
    return std::any_of(std::begin(rows), std::end(rows), [&](const Row& row) { return key == row.key; });
}

void print_measures(const Measures& measures, const std::string& fonts, int listed, std::ostream& out,
                    const std::vector<std::string>& only) {
    auto shown = [&](const Row& row) { return only.empty() || std::find(only.begin(), only.end(), row.key) != only.end(); };
    out << "Tamerlo 4-1, the point names at " << measures.places_watched << " places of A, " << fonts << "\n\n";
    out << "| measure | places | names | cases |\n|---|---:|---:|---|\n";
    for (const Row& row : rows) {
        if (!shown(row)) continue;
        const Measure& m = measures.*row.measure;
        out << "| " << row.what << " | " << m.places() << " | " << m.names() << " | " << m.cases() << " "
            << row.cases << " |\n";
    }
    out << "\nnames with a halo: " << measures.names_with_a_halo << "; cutting a line through their own point: "
        << measures.halos_on_own_lines << ", nothing else: " << measures.halos_on_own_lines_only << "\n";
    for (const std::string& p : measures.problems) out << "problem: " << p << "\n";
    for (const Row& row : rows) {
        if (!shown(row)) continue;
        const Measure& m = measures.*row.measure;
        out << "\n" << row.what << ": " << m.places() << " places\n";
        if (m.at.empty()) continue;
        // How often each case holds, most often first.
        std::map<std::string, int> tally;
        for (const auto& [place, what] : m.at)
            for (const Case& e : what) ++tally[e.key];
        std::vector<std::pair<std::string, int>> often(tally.begin(), tally.end());
        std::stable_sort(often.begin(), often.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
        out << "  most often:";
        for (std::size_t i = 0; i < often.size(); ++i) out << (i ? ", " : " ") << often[i].first << " " << often[i].second;
        out << "\n";
        // Row by row, as A goes down the page.
        std::vector<Place> places;
        for (const auto& [place, what] : m.at) places.push_back(place);
        std::sort(places.begin(), places.end(), [](Place p, Place q) { return std::pair(p.second, p.first) < std::pair(q.second, q.first); });
        int shown = 0;
        for (Place p : places) {
            if (listed >= 0 && shown++ >= listed) {
                out << "  ... " << places.size() - static_cast<std::size_t>(listed) << " more places\n";
                break;
            }
            out << "  (" << p.first << ", " << p.second << "):";
            const std::vector<Case>& what = m.at.at(p);
            for (std::size_t i = 0; i < what.size(); ++i)
                out << (i ? "; " : " ") << what[i].key << (what[i].detail.empty() ? "" : " (" + what[i].detail + ")");
            out << "\n";
        }
    }
}

}  // namespace lesson::quad_names

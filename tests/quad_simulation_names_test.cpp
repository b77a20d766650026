// Tamerlo's quadrilateral of midpoints with A moved by the arrow keys to
// every place of its range, watched pixel by pixel (text_watch.h): after
// each move every name (A B C D P Q R S O) stands by its point, BC's length
// by its arc, and each keeps the label rules' room from everything else
// (label_rules.h). Where A presses the figure flat or onto another point,
// the table records how many places of A leave a name less room than the
// rules ask and how little, where a side or a diagonal grazes a name and how
// deep, where an angle mark hides part of a name, and how many names stand
// further out than their point's reach. There a name still touches no other
// text, no line runs through it (a line's pen covers at most the outermost
// 2.5 px of its ink), and it stands nearer to its own point than to any other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "framework/startup.h"
#include "headless_run.h"
#include "label_places/label_places.h"
#include "label_rules.h"
#include "programs/program_table.h"
#include "text_watch.h"

namespace lesson {
namespace {

using label_places::Names;
using label_places::Spot;
using testing::TraceEvent;
using text_watch::TextWatch;

// A's range on the page, in cells of 20 px; B, C and D stay put.
constexpr int left_x = 592, right_x = 1172, top_y = 64, bottom_y = 544, cell = 20;
constexpr Spot start{972, 264}, b{752, 564}, c{1072, 564}, d{1152, 364};
// The figure's area, where O and its name may stand: right of the column of
// measured values (its widest line ends before x = 580) and above the band
// of the message box and the section's bar (y = 657 on), on the page.
constexpr double area_left = 580, area_right = 1440, area_top = 0, area_bottom = 657;

// The named points of the figure with A at `a`; O only where the diagonals cross.
std::vector<std::pair<std::string, Spot>> named_points(Spot a) {
    auto middle = [](Spot p, Spot r) { return Spot{(p.x + r.x) / 2, (p.y + r.y) / 2}; };
    std::vector<std::pair<std::string, Spot>> points{{"A", a},
                                                     {"B", b},
                                                     {"C", c},
                                                     {"D", d},
                                                     {"P", middle(a, b)},
                                                     {"Q", middle(b, c)},
                                                     {"R", middle(c, d)},
                                                     {"S", middle(d, a)}};
    const double across = (c.x - a.x) * (d.y - b.y) - (c.y - a.y) * (d.x - b.x);
    if (across != 0) {
        const double t = ((b.x - a.x) * (d.y - b.y) - (b.y - a.y) * (d.x - b.x)) / across;
        points.push_back({"O", {a.x + t * (c.x - a.x), a.y + t * (c.y - a.y)}});
    }
    return points;
}

// A label closer to something than the rules ask, as the watch words it:
// the blank px it keeps, what it keeps them from, and what it asks.
struct Short {
    int gap = 0, asked = 0;
    std::string from;  // "text", "text beside it", "stroke", "dot"
};

std::optional<Short> short_of(const std::string& finding) {
    static const std::regex form(
        "stands (-?[0-9]+) px from the (text beside it|text|stroke|dot) .*it needs ([0-9]+)\\)");
    std::smatch m;
    if (!std::regex_search(finding, m, form)) return std::nullopt;
    return Short{std::stoi(m[1]), std::stoi(m[3]), m[2]};
}

// What a band of rows records where no place by a point keeps a name as
// clear as the rules ask.
struct Bounds {
    int short_places;      // places of A where a name keeps less room than asked
    int shortfall;         // ... the most px it falls short by, at any of them
    int grazed_places;     // places of A where a side or a diagonal covers a pixel or more of a name
    double deepest_graze;  // ... the deepest it reaches into the ink, px
    int hidden_names;      // names part of which an angle mark covers, at all places
    int far_names;         // names further than 40 px from their point (ink to point), at all places
    double farthest;       // ... the farthest of them, px
};

// Rows of A's range walked cell by cell, and what they record: with the
// lessons' own fonts, and with another Japanese gothic and another serif
// face put in their place through fontconfig (tests/other_fonts/), which
// the names' places follow as they follow the ink the font paints.
struct Band {
    std::string name;
    int top, bottom;  // A.y of the first and the last row
    Bounds own_fonts, other_fonts;
};

// Whether this run draws with the other fonts (the other-fonts tests set
// FONTCONFIG_FILE to their configuration).
bool other_fonts_in_place() {
    const char* config = std::getenv("FONTCONFIG_FILE");
    return config && std::string(config).find("other_fonts") != std::string::npos;
}

// A side's or a diagonal's pen covers at most this many px of a name's ink,
// across the line: its middle line stays outside the ink.
constexpr double graze_depth = 2.5;

// Cases print as their name, not as bytes, in the test output.
void PrintTo(const Band& band, std::ostream* out) { *out << band.name; }

class QuadSimulationNames : public ::testing::TestWithParam<Band> {};

TEST_P(QuadSimulationNames, StandByTheirPointsWhereverAGoes) {
    const Band& band = GetParam();
    // From A's start up or down to the band's first row and left to the end
    // of it, then along each row and down to the next, one cell a key.
    std::vector<std::pair<const char*, int>> moves;
    const int rows = (band.bottom - band.top) / cell, columns = (right_x - left_x) / cell;
    const int to_top = (band.top - static_cast<int>(start.y)) / cell;
    moves.push_back({to_top < 0 ? "{up}" : "{down}", std::abs(to_top)});
    moves.push_back({"{left}", (static_cast<int>(start.x) - left_x) / cell});
    for (int row = 0; row <= rows; ++row) {
        moves.push_back({row % 2 == 0 ? "{right}" : "{left}", columns});
        if (row < rows) moves.push_back({"{down}", 1});
    }
    std::string keys = "4{enter}1{enter}x";
    for (auto [key, n] : moves)
        for (int k = 0; k < n; ++k) keys += key;
    keys += "{enter}";

    program = find_program("tamerlo");
    ASSERT_TRUE(program);
    const std::vector<int> typed = testing::keys_of_notation(keys);
    std::size_t next = 0;
    Spot a = start;         // where A stands once the key typed last has moved it
    Spot drawn_a{0, 0};     // where the drawing being watched has A
    bool watched = false, first_edge = false;
    double arc_height = 0;  // how far BC's dotted arc reaches below BC in that drawing
    std::unique_ptr<TextWatch> watch;

    // The sides and diagonals of the drawing being watched, with half their pen.
    struct Line {
        Spot from, to;
        double half_pen;
    };
    std::vector<Line> lines;

    std::set<std::pair<int, int>> seen, short_places, grazed_places;
    double deepest = 0;
    // How many pixels of each name show, by the place of A.
    std::vector<std::tuple<int, int, std::string, std::size_t>> shown;
    std::set<std::tuple<int, int, std::string>> out_of_reach;
    int shortfall = 0;
    double farthest = 0;
    std::ostringstream record;

    auto check = [&] {
        seen.insert({static_cast<int>(drawn_a.x), static_cast<int>(drawn_a.y)});
        std::ostringstream where;
        where << "A at (" << drawn_a.x << ", " << drawn_a.y << ")";
        for (const auto& f : watch->findings) ADD_FAILURE() << where.str() << ": " << f.what;
        for (const auto& f : watch->label_findings) {
            const auto gap = short_of(f.what);
            // Short of room, its ink still touches no other text, and no line runs into it.
            if (!gap || gap->gap < (gap->from.starts_with("text") ? 1 : 0)) {
                ADD_FAILURE() << where.str() << ": " << f.what;
                continue;
            }
            short_places.insert({static_cast<int>(drawn_a.x), static_cast<int>(drawn_a.y)});
            if (gap->asked - gap->gap > shortfall) {
                shortfall = gap->asked - gap->gap;
                record.str("");
                record << where.str() << ": " << f.what;
            }
        }
        const int w = watch->surface_width();
        auto ink_of = [&](const std::string& text) {
            label_rules::Ink ink;
            for (std::size_t at : watch->printed_ink(text)) ink.add(at, w);
            return ink;
        };
        const auto points = named_points(drawn_a);
        for (const auto& [name, spot] : points) {
            const label_rules::Ink ink = ink_of(name);
            shown.push_back({static_cast<int>(drawn_a.x), static_cast<int>(drawn_a.y), name, ink.at.size()});
            // How deep a side or a diagonal reaches into the name's ink: its
            // pen over the pixels nearest its middle line.
            double depth = 0;
            for (const Line& l : lines) {
                const double dx = l.to.x - l.from.x, dy = l.to.y - l.from.y, length2 = dx * dx + dy * dy;
                double nearest = 1e9;
                for (std::size_t at : ink.at) {
                    const double x = at % w + 0.5 - l.from.x, y = at / w + 0.5 - l.from.y;
                    const double t = length2 > 0 ? std::clamp((x * dx + y * dy) / length2, 0.0, 1.0) : 0;
                    nearest = std::min(nearest, std::hypot(x - t * dx, y - t * dy));
                }
                EXPECT_LE(l.half_pen + 0.5 - nearest, graze_depth + 1e-6)
                    << where.str() << ": the line (" << l.from.x << ", " << l.from.y << ")-(" << l.to.x << ", "
                    << l.to.y << ") runs through \"" << name << "\"";
                depth = std::max(depth, l.half_pen + 0.5 - nearest);
            }
            if (depth >= 1) {
                grazed_places.insert({static_cast<int>(drawn_a.x), static_cast<int>(drawn_a.y)});
                deepest = std::max(deepest, depth);
            }
            // O where the lines of the diagonals cross outside the figure's
            // area (off the page, or in the bottom band) has no name.
            if (name == "O" &&
                (spot.x <= area_left || spot.y <= area_top || spot.x >= area_right || spot.y >= area_bottom)) {
                EXPECT_TRUE(ink.empty()) << where.str() << ": \"" << name
                                         << "\" names a point outside the figure's area";
                continue;
            }
            if (ink.empty()) {
                ADD_FAILURE() << where.str() << ": \"" << name << "\" is not on the page";
                continue;
            }
            // Points that meet share their place: their names stand by it apart.
            Names names{Names::Kind::point, {spot}, {}};
            for (const auto& [other, place] : points)
                if (other != name && std::hypot(place.x - spot.x, place.y - spot.y) > 0.5)
                    names.others.push_back(place);
            double reach = 1e9;
            for (std::size_t at : ink.at)
                reach = std::min(reach, std::hypot(at % w + 0.5 - spot.x, at / w + 0.5 - spot.y));
            if (reach <= label_rules::figure_reach) {
                if (const auto why = label_rules::names_failure(ink, w, names, watch->shown_segments()))
                    ADD_FAILURE() << where.str() << ": \"" << name << "\" does not stand by its point: " << *why;
                continue;
            }
            // Further out, still nearer to its own point than to any other.
            out_of_reach.insert({static_cast<int>(drawn_a.x), static_cast<int>(drawn_a.y), name});
            farthest = std::max(farthest, reach);
            const Spot centre{ink.centre_x(), ink.centre_y()};
            const double own = std::hypot(centre.x - spot.x, centre.y - spot.y);
            for (const Spot& other : names.others)
                EXPECT_GT(std::hypot(centre.x - other.x, centre.y - other.y), own)
                    << where.str() << ": \"" << name << "\", " << reach << " px from its point, stands nearer to ("
                    << other.x << ", " << other.y << ")";
        }
        const auto arc = label_places::arc(b, c, label_places::arc_middle(b, c, 1, arc_height));
        if (const auto why = label_rules::names_failure(ink_of(" 16cm"), w, arc, watch->shown_segments()))
            ADD_FAILURE() << where.str() << ": \" 16cm\" does not stand by its arc: " << *why;
    };

    HeadlessOptions options;
    options.trace_sink = [&](const std::string& line) {
        const TraceEvent e = testing::event_of_line(line);
        // Every drawing of the figure begins by erasing the whole surface, so
        // a watch started afresh there sees all that shows until the next one.
        if (e.kind == "fill" && e.num(0) == 0 && e.num(1) == 0 && e.num(2) == 1600 && e.num(3) == 1500) {
            watched = a.y >= band.top && a.y <= band.bottom;
            if (watched)
                watch = std::make_unique<TextWatch>(
                    "tamerlo", [] { return std::string("4-1"); }, [&keys] { return keys; });
            drawn_a = a;
            first_edge = true;
            arc_height = 0;
            lines.clear();
            return;
        }
        if (!watched) return;
        // The figure's first edge runs from A to B.
        if (first_edge && e.kind == "line") {
            EXPECT_EQ(e.num(0), drawn_a.x);
            EXPECT_EQ(e.num(1), drawn_a.y);
            first_edge = false;
        }
        if (e.kind == "line" && (e.num(5) == 4 || e.num(5) == 5))
            lines.push_back({{e.num(0), e.num(1)}, {e.num(2), e.num(3)}, e.num(5) / 2});
        // BC's dots stand on the half ellipse below BC through its middle.
        if (e.kind == "circle" && e.num(2) == 0.5 && std::fabs(e.num(0) - (b.x + c.x) / 2) < 60) {
            const double across = (e.num(0) - (b.x + c.x) / 2) / ((c.x - b.x) / 2);
            arc_height = std::max(arc_height, (e.num(1) - b.y) / std::sqrt(1 - across * across));
        }
        watch->on_event(e);
    };
    options.more_keys = [&]() -> std::vector<int> {
        if (watched) {
            watch->on_wait();
            check();
            watched = false;
        }
        if (next == typed.size()) return {};
        const int key = typed[next++];
        if (key == 28) a.x += cell;
        if (key == 29) a.x -= cell;
        if (key == 30) a.y -= cell;
        if (key == 31) a.y += cell;
        return {key};
    };
    ASSERT_EQ(run_headless(PROGRAM_START, options), 0);

    EXPECT_EQ(seen.size(), static_cast<std::size_t>((rows + 1) * (columns + 1))) << "places of A watched";
    // A name printed whole shows all its pixels; an angle mark drawn over it
    // would hide some.
    std::map<std::string, std::size_t> whole;
    for (const auto& [x, y, name, pixels] : shown) whole[name] = std::max(whole[name], pixels);
    int hidden = 0;
    for (const auto& [x, y, name, pixels] : shown)
        if (pixels > 0 && pixels < whole[name]) {
            ++hidden;
            std::printf("  hidden: A at (%d, %d), %zu of the %zu pixels of \"%s\"\n", x, y, whole[name] - pixels,
                        whole[name], name.c_str());
        }
    std::set<std::pair<int, int>> far_places;
    for (const auto& [x, y, name] : out_of_reach) far_places.insert({x, y});
    std::printf("%s: %zu places of A; at %zu a name keeps less room than asked, at most %d px short; "
                "at %zu a line grazes a name, at most %.1f px deep; %d names partly hidden; "
                "at %zu, %zu names stand further than 40 px from their point, the farthest %.1f px\n",
                band.name.c_str(), seen.size(), short_places.size(), shortfall, grazed_places.size(), deepest,
                hidden, far_places.size(), out_of_reach.size(), farthest);
    for (const auto& [x, y, name] : out_of_reach) std::printf("  far: A at (%d, %d), \"%s\"\n", x, y, name.c_str());
    const Bounds& bounds = other_fonts_in_place() ? band.other_fonts : band.own_fonts;
    EXPECT_LE(static_cast<int>(short_places.size()), bounds.short_places);
    EXPECT_LE(shortfall, bounds.shortfall) << record.str();
    EXPECT_LE(static_cast<int>(grazed_places.size()), bounds.grazed_places);
    EXPECT_LE(deepest, bounds.deepest_graze);
    EXPECT_LE(hidden, bounds.hidden_names);
    EXPECT_LE(static_cast<int>(out_of_reach.size()), bounds.far_names);
    EXPECT_LE(farthest, bounds.farthest);
}

// Down to row 344 every name keeps the rules' room by its point (with the
// other fonts, one place falls short by 3 px, a line grazing a name 1.4 px
// deep). Below, A comes close to D, to C or to the diagonal BD, and some
// names keep less: with A one cell from D (1172, 364) S stands 6 px from A's
// name, D, S, A and O crowding within 20 px. Within four cells of BC the
// figure lies flat: BC's arc reaches further out and its length stands
// further right where that gives names room under BC, and a side or a
// diagonal grazes a name at up to seventeen places; no name stands further
// than 40 px from its point. The names are placed by the framework's placer
// from the ink the font paints, a hemmed name placed before its neighbours
// where that leaves fewer short of room: against the unit's own search
// before it, a quarter fewer places fall short in every band, with either
// set of fonts, at the cost of one place 4 px short instead of 3 and three
// more grazed in the flat rows.
INSTANTIATE_TEST_SUITE_P(
    EveryPlaceOfA, QuadSimulationNames,
    ::testing::Values(Band{"rows_64_to_144", 64, 144, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
                      Band{"rows_164_to_244", 164, 244, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
                      Band{"rows_264_to_344", 264, 344, {0, 0, 0, 0, 0, 0, 0}, {1, 3, 1, 1.5, 0, 0, 0}},
                      Band{"rows_364_to_464", 364, 464, {19, 4, 8, 2.5, 0, 0, 0}, {20, 4, 9, 2.5, 0, 0, 0}},
                      Band{"flat_rows_484_to_544", 484, 544, {51, 3, 17, 2.5, 0, 0, 0}, {61, 3, 19, 2.5, 0, 0, 0}}),
                         [](const ::testing::TestParamInfo<Band>& info) { return info.param.name; });

}  // namespace
}  // namespace lesson

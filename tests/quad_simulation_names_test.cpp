// Tamerlo's quadrilateral of midpoints with A moved by the arrow keys to
// every place of its range, watched pixel by pixel (text_watch.h): after
// each move every name (A B C D P Q R S O) is checked against the label
// rules (label_rules.h), band of rows by band of rows.
//
// Wherever A goes, each name touches no other text (a blank pixel at least
// between their inks) and stands nearer its own point than any other by its
// middle, O has a name only in the figure's area, and BC's length stands by
// its arc: a place of A where one of these fails, fails the test.
//
// What a class reads is measured on the picture's pixels, blank px between
// inks, and held at every place of A (the last five fields of Bounds):
// nothing of the figure touches a name (no stroke, sector or dot, no other
// text: where a name finds no place clear of the strokes but against the
// lines through its point, those lines break round it), but at the few
// places the bounds record, where no place within 50 px keeps off the
// other lines; no two names stand side by side under 24 blank px apart, or
// under 10 otherwise; O stands inside one of the angles of the diagonals,
// clear of both (but where O is A, pressed onto BD, at the place the flat
// rows record); a name stands across a line from its point 6 px or more
// out, in sight of it (a line passing a few px off the point, which the
// line of sight lets by) or out of sight (where no place on its point's
// side of the lines is legible), at no more places than the bounds record.
// (quad_name_measures_test holds the whole walk to the measures a class
// reads: no halo cuts a line that is not its name's own.)
//
// Down to row 244 a name within 30 px of its point may fall a px short of
// its room, and from row 264 a line not its point's may run under its edge,
// broken by its halo: a name stands within 30 px of its point before it
// stands further out, however clear. Below row 244, A comes close to D, to
// C or to the diagonal BD, and within four cells of BC the figure lies
// flat: a name by its point may find no place that keeps all its room. Each band's row of
// the table records the compromises, as bounds it may not exceed (Bounds
// says what each counts):
// - places of A where a name keeps less room than the rules ask, and the
//   most px it falls short by: 3 at most, where a name touches a stroke at
//   the few places no place keeps off it;
// - places where the middle line of a side or a diagonal comes within its
//   pen of a name, and how deep: where a name has no legible place in
//   sight but against the lines through its point, or with another line
//   under its edge within 30 px of its point, those lines break round it
//   (its halo), so that what shows keeps 2 blank px from the name, but
//   the count of such names (the last count of the second line, "a line
//   runs through") is kept;
// - names with a stroke between them and their point: the legible places
//   on their point's side of the lines, out of sight of it, or across a
//   line from it where none is;
// - names further than 40 px from their point: where no place within 30
//   px is legible, even with a line under its edge broken, a name looks up
//   to 50 px out on its point's side, and where none within 50 px is
//   legible, across a line from its point; names partly hidden by an
//   angle mark, or nearer another point by their ink's nearest pixel (but
//   one standing with it, under 21 px away, whose names only their middles
//   tell apart): none.
//
// The second set of bounds is for the same walk with another Japanese
// gothic and another serif face in place of the lessons' own
// (tests/other_fonts/), whose glyphs are of other sizes, so that the names
// find other places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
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
#include "quad_figure_walk.h"
#include "text_watch.h"

namespace lesson {
namespace {

using label_places::Names;
using label_places::Spot;
using testing::TraceEvent;
using testing::other_fonts_in_place;
using text_watch::short_of;
using text_watch::TextWatch;
using namespace quad_walk;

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
    int unseen_names;      // names with a stroke of the figure between them and their point, at all places
    int nearer_other;      // names whose ink's nearest pixel stands nearer another named point, at all places
    int run_through;       // names a side or a diagonal runs into deeper than a graze, at all places
    // What a class reads, on the picture's pixels:
    int touched_places;    // places where a stroke, a sector, a dot or another text touches a name (no blank px)
    int crowded_places;    // places where two names stand side by side under 24 blank px apart, or under 10
    int in_sight_across_places;  // places where a name in sight of its point stands across a line from it, 6 px or more out
    int unseen_across_places;    // ... out of sight of it (a stroke between): close to it, legible, where no place in sight is
    int o_on_diagonals;    // places where O's name is not clear inside one of the angles of the diagonals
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

// Points closer than this stand together: a name is taller than the gap
// between them, so its ink stands as near the others as its own, and the
// names read in the order the points stand, each nearer its own by its
// middle, px.
constexpr double points_together = 21;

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
    const std::string keys = keys_over_rows(band.top, band.bottom);
    const int rows = (band.bottom - band.top) / cell, columns = (right_x - left_x) / cell;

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
    std::set<std::pair<int, int>> touched_places, crowded_places, in_sight_across_places, unseen_across_places, o_places;
    // A few of the places where a name does not read, in full.
    std::vector<std::string> unreadable;
    auto record_unreadable = [&unreadable](const std::string& what) {
        if (unreadable.size() < 40) unreadable.push_back(what);
    };
    double deepest = 0;
    // How many pixels of each name show, by the place of A.
    std::vector<std::tuple<int, int, std::string, std::size_t>> shown;
    std::set<std::tuple<int, int, std::string>> out_of_reach, unseen, nearer_other, run_through;
    int shortfall = 0;
    double farthest = 0;
    std::ostringstream record;
    // The compromises of belonging, a few of them in full.
    std::vector<std::string> compromises;
    auto record_compromise = [&compromises](const std::string& what) {
        if (compromises.size() < 6) compromises.push_back(what);
    };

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
        const label_rules::Strokes strokes = watch->shown_strokes();
        for (const auto& [name, spot] : points) {
            const label_rules::Ink ink = ink_of(name);
            const std::tuple<int, int, std::string> here{static_cast<int>(drawn_a.x), static_cast<int>(drawn_a.y), name};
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
                if (l.half_pen + 0.5 - nearest > graze_depth + 1e-6 && !run_through.count(here)) {
                    run_through.insert(here);
                    std::ostringstream m;
                    m << where.str() << ": the line (" << l.from.x << ", " << l.from.y << ")-(" << l.to.x << ", "
                      << l.to.y << ") runs through \"" << name << "\"";
                    record_compromise(m.str());
                }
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
            // Where no place by its point meets every rule, the compromises
            // are counted: a stroke between the name and its point, its ink
            // nearer another point.
            if (const auto why = label_rules::sight_failure(ink, w, names, strokes)) {
                unseen.insert(here);
                record_compromise(where.str() + ": \"" + name + "\" " + *why);
            }
            // Across a line from its point: the straight way from its pixel
            // nearest the point crosses the middle line of a side or a
            // diagonal other than at the point (one passing a few px off the
            // point, which the line of sight lets by, or any other), the
            // name 6 px or more out.
            double from_point = 1e9;
            Spot nearest_pixel{};
            for (std::size_t at : ink.at) {
                const Spot p{at % w + 0.5, at / w + 0.5};
                if (const double d = std::hypot(p.x - spot.x, p.y - spot.y); d < from_point) from_point = d, nearest_pixel = p;
            }
            bool across = false;
            for (const Line& l : lines) {
                // Lines and the point as drawn, through pixels' centres.
                const Spot p = nearest_pixel, r{spot.x + 0.5 - p.x, spot.y + 0.5 - p.y};
                const Spot q{l.from.x + 0.5, l.from.y + 0.5}, s{l.to.x - l.from.x, l.to.y - l.from.y};
                const double denom = r.x * s.y - r.y * s.x;
                if (std::fabs(denom) < 1e-9) continue;
                const double t = ((q.x - p.x) * s.y - (q.y - p.y) * s.x) / denom;
                const double u = ((q.x - p.x) * r.y - (q.y - p.y) * r.x) / denom;
                if (t < 0 || t > 1 || u < 0 || u > 1) continue;
                across = across || std::hypot(p.x + t * r.x - spot.x - 0.5, p.y + t * r.y - spot.y - 0.5) > 1;
            }
            if (from_point >= 6 && across) {
                const bool seen = !label_rules::sight_failure(ink, w, names, strokes);
                (seen ? in_sight_across_places : unseen_across_places)
                    .insert({static_cast<int>(drawn_a.x), static_cast<int>(drawn_a.y)});
                std::ostringstream m;
                m << where.str() << ": \"" << name << "\" across a line, " << from_point << " px from its point"
                  << (seen ? ", in sight of it" : "");
                record_unreadable(m.str());
            }
            for (const Spot& other : names.others) {
                // Points standing together (A pressed onto D with S between
                // them) are told apart by the names' middles alone.
                if (std::hypot(other.x - spot.x, other.y - spot.y) < points_together) continue;
                double to_other = 1e9;
                for (std::size_t at : ink.at)
                    to_other = std::min(to_other, std::hypot(at % w + 0.5 - other.x, at / w + 0.5 - other.y));
                if (to_other <= reach) {
                    nearer_other.insert(here);
                    std::ostringstream m;
                    m << where.str() << ": \"" << name << "\" " << reach << " px from its point, " << to_other
                      << " from (" << other.x << ", " << other.y << ")";
                    record_compromise(m.str());
                    break;
                }
            }
            // By its middle, always nearer to its own point than to any other.
            const Spot centre{ink.centre_x(), ink.centre_y()};
            const double own = std::hypot(centre.x - spot.x, centre.y - spot.y);
            for (const Spot& other : names.others)
                EXPECT_GT(std::hypot(centre.x - other.x, centre.y - other.y), own)
                    << where.str() << ": \"" << name << "\", " << reach << " px from its point, stands nearer to ("
                    << other.x << ", " << other.y << ")";
            if (reach <= label_rules::figure_reach) continue;
            // Further out than the reach of a name.
            out_of_reach.insert(here);
            farthest = std::max(farthest, reach);
        }
        // What a class reads, on the pixels: a name something touches, two
        // names too close, O on the diagonals.
        const std::pair<int, int> place{static_cast<int>(drawn_a.x), static_cast<int>(drawn_a.y)};
        std::vector<std::pair<std::string, label_rules::Ink>> names_shown;
        for (const auto& [name, spot] : points)
            if (label_rules::Ink ink = ink_of(name); !ink.empty()) names_shown.push_back({name, std::move(ink)});
        const int h = static_cast<int>(platform_detail::surface_height());
        for (const auto& [name, ink] : names_shown)
            if (touched(ink, w, h)) {
                touched_places.insert(place);
                record_unreadable(where.str() + ": something touches \"" + name + "\"");
            }
        const label_rules::Ink length = ink_of(" 16cm");
        for (std::size_t i = 0; i < names_shown.size(); ++i)
            for (std::size_t j = i + 1; j <= names_shown.size(); ++j) {
                const label_rules::Ink& x = names_shown[i].second;
                const label_rules::Ink& y = j < names_shown.size() ? names_shown[j].second : length;
                if (y.empty()) continue;
                const auto [gap, need] = label_rules::texts_gap(x, y, w);
                if (gap >= need) continue;
                crowded_places.insert(place);
                std::ostringstream m;
                m << where.str() << ": \"" << names_shown[i].first << "\" and \""
                  << (j < names_shown.size() ? names_shown[j].first : std::string(" 16cm")) << "\" " << gap
                  << " px apart (" << need << " asked)";
                record_unreadable(m.str());
            }
        for (const auto& [name, ink] : names_shown) {
            if (name != "O") continue;
            if (!o_inside_an_angle(ink, w, drawn_a)) {
                o_places.insert(place);
                record_unreadable(where.str() + ": \"O\" stands on the diagonals");
            }
        }

        const auto arc = label_places::arc(b, c, label_places::arc_middle(b, c, 1, arc_height));
        if (const auto why = label_rules::names_failure(ink_of(" 16cm"), w, arc, watch->shown_segments()))
            ADD_FAILURE() << where.str() << ": \" 16cm\" does not stand by its arc: " << *why;
    };

    HeadlessOptions options;
    options.trace_sink = [&](const std::string& line) {
        const TraceEvent e = testing::event_of_line(line);
        if (figure_drawn_afresh(e)) {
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
        a = moved(a, key);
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
    std::printf("%s: %zu names with a stroke between them and their point, %zu nearer another point by their ink, "
                "%zu a line runs through\n",
                band.name.c_str(), unseen.size(), nearer_other.size(), run_through.size());
    for (const std::string& c : compromises) std::printf("  compromise: %s\n", c.c_str());
    std::printf("%s: at %zu places something touches a name, at %zu two names stand too close, at %zu a name "
                "stands in sight across a line 6 px or more from its point (at %zu out of sight), at %zu O stands on "
                "the diagonals\n",
                band.name.c_str(), touched_places.size(), crowded_places.size(), in_sight_across_places.size(),
                unseen_across_places.size(), o_places.size());
    for (const std::string& u : unreadable) std::printf("  unreadable: %s\n", u.c_str());
    const Bounds& bounds = other_fonts_in_place() ? band.other_fonts : band.own_fonts;
    EXPECT_LE(static_cast<int>(short_places.size()), bounds.short_places);
    EXPECT_LE(shortfall, bounds.shortfall) << record.str();
    EXPECT_LE(static_cast<int>(grazed_places.size()), bounds.grazed_places);
    EXPECT_LE(deepest, bounds.deepest_graze);
    EXPECT_LE(hidden, bounds.hidden_names);
    EXPECT_LE(static_cast<int>(out_of_reach.size()), bounds.far_names);
    EXPECT_LE(farthest, bounds.farthest);
    EXPECT_LE(static_cast<int>(unseen.size()), bounds.unseen_names);
    EXPECT_LE(static_cast<int>(nearer_other.size()), bounds.nearer_other);
    EXPECT_LE(static_cast<int>(run_through.size()), bounds.run_through);
    EXPECT_LE(static_cast<int>(touched_places.size()), bounds.touched_places);
    EXPECT_LE(static_cast<int>(crowded_places.size()), bounds.crowded_places);
    EXPECT_LE(static_cast<int>(in_sight_across_places.size()), bounds.in_sight_across_places);
    EXPECT_LE(static_cast<int>(unseen_across_places.size()), bounds.unseen_across_places);
    EXPECT_LE(static_cast<int>(o_places.size()), bounds.o_on_diagonals);
}

// A name stands within 30 px of its point where it can, before any place
// further out however clear: legible there (nothing touches it, in sight of
// its point), short of room by a px or two; failing that, against the lines
// through its point, which break round it; then with a line that is not its
// point's broken under its edge, its middle on its point's side and off that
// line (so from row 264 on a line may run under a name, broken by its halo).
// Below, A comes close to D, to C or to the diagonal BD, and within four
// cells of BC the figure lies flat: there a name goes up to 50 px out on its
// point's side, then across a line; only where neither is, with a line
// broken nearer its middle. In the flat rows O, where A lies pressed onto BC,
// stands under BC (three names further than 40 px out), and where A lies on
// BD, O is A: its name stands beside A's, with no line run into either,
// where P's stood, and P goes 45 px out on its side (the fourth). A name
// whose halo would take a corner's or a midpoint's ink stands elsewhere: at
// (1152, 324), other fonts, S between A and D goes 48.6 px out on its side
// (its body would stand over A or D anywhere nearer); at (1112, 404), and
// with the lessons' fonts at (832, 544), S and P stand out of sight across
// CD and BC, where their halos would have cut D's and B's lines short.
INSTANTIATE_TEST_SUITE_P(
    EveryPlaceOfA, QuadSimulationNames,
    ::testing::Values(
        Band{"rows_64_to_144", 64, 144, {6, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
             {8, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        Band{"rows_164_to_244", 164, 244, {9, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
             {9, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        Band{"rows_264_to_344", 264, 344, {13, 2, 3, 3, 0, 1, 48, 0, 0, 3, 0, 0, 3, 0, 0},
             {14, 2, 6, 3, 0, 2, 48.6, 4, 0, 6, 0, 0, 3, 4, 0}},
        Band{"rows_364_to_464", 364, 464, {38, 2, 29, 3, 0, 0, 0, 3, 0, 42, 0, 0, 10, 3, 0},
             {38, 2, 30, 3, 0, 1, 46, 2, 0, 49, 0, 0, 10, 2, 0}},
        Band{"flat_rows_484_to_544", 484, 544, {89, 2, 74, 3, 0, 4, 47, 9, 0, 104, 0, 0, 10, 9, 1},
             {89, 2, 78, 3, 0, 4, 48, 8, 0, 112, 0, 0, 10, 8, 1}}),
                         [](const ::testing::TestParamInfo<Band>& info) { return info.param.name; });

// The figures the page names: each name by its point as a reader looks for
// it, with nothing of the figure between them and nearer its point than any
// other by its ink; the starting figure named alike on entering the page and
// drawn again after A has moved away and back.
TEST(QuadNamedFigures, ReadAsTheirPoints) {
    // Runs the page through `moves` and watches the last drawing of the figure.
    struct Watched {
        std::unique_ptr<TextWatch> watch;
        std::vector<std::pair<std::string, Spot>> names;  // the names printed, where
    };
    auto watched = [](const std::string& moves) {
        Watched w;
        program = find_program("tamerlo");
        const std::string keys = "4{enter}1{enter}" + moves;
        const std::vector<int> typed = testing::keys_of_notation(keys);
        std::size_t next = 0;
        HeadlessOptions options;
        options.trace_sink = [&](const std::string& line) {
            const TraceEvent e = testing::event_of_line(line);
            if (figure_drawn_afresh(e)) {
                w.watch = std::make_unique<TextWatch>("tamerlo", [] { return std::string("4-1"); }, [keys] { return keys; });
                w.names.clear();
                return;
            }
            if (!w.watch) return;
            if (e.kind == "print" && e.last().size() == 1) w.names.push_back({e.last(), {e.num(0), e.num(1)}});
            w.watch->on_event(e);
        };
        options.more_keys = [&]() -> std::vector<int> {
            if (w.watch) w.watch->on_wait();
            if (next == typed.size()) return {};
            return {typed[next++]};
        };
        EXPECT_EQ(run_headless(PROGRAM_START, options), 0);
        return w;
    };
    struct Case {
        const char* name;
        std::string moves;     // from the first key on the page
        Spot a;                // where A stands
        std::string checked;   // the names that must read as their points', all where empty
    };
    const Case cases[] = {
        {"the starting figure after a move there and back", "x{right}{left}", start, ""},
        {"A at (812, 544): P by P, not over B", "x{left}{left}{left}{left}{left}{left}{left}{left}" + std::string(
             "{down}{down}{down}{down}{down}{down}{down}{down}{down}{down}{down}{down}{down}{down}"), {812, 544}, "P"},
        {"A at (1072, 444): A by A, not by R", "x{right}{right}{right}{right}{right}" + std::string(
             "{down}{down}{down}{down}{down}{down}{down}{down}{down}"), {1072, 444}, "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Watched w = watched(c.moves);
        ASSERT_TRUE(w.watch);
        const int width = w.watch->surface_width();
        const label_rules::Strokes strokes = w.watch->shown_strokes();
        const auto points = named_points(c.a);
        for (const auto& [name, spot] : points) {
            if (!c.checked.empty() && name != c.checked) continue;
            label_rules::Ink ink;
            for (std::size_t at : w.watch->printed_ink(name)) ink.add(at, width);
            ASSERT_FALSE(ink.empty()) << name;
            Names names{Names::Kind::point, {spot}, {}};
            for (const auto& [other, place] : points)
                if (other != name && std::hypot(place.x - spot.x, place.y - spot.y) > 0.5) names.others.push_back(place);
            const auto why = label_rules::names_failure(ink, width, names, w.watch->shown_segments(), &strokes);
            EXPECT_FALSE(why) << name << ": " << *why;
            // Q above BC, by its point.
            if (name == "Q") {
                EXPECT_LT(ink.y1, static_cast<int>(b.y)) << "Q's ink reaches below BC";
            }
        }
    }
    // Entering the page and coming back to the starting figure name it alike.
    Watched entered = watched("");
    Watched again = watched("x{right}{left}");
    ASSERT_FALSE(entered.names.empty());
    for (const auto& [name, at] : entered.names) {
        bool same = false;
        for (const auto& [other, there] : again.names) same = same || (other == name && there.x == at.x && there.y == at.y);
        EXPECT_TRUE(same) << name << " at (" << at.x << ", " << at.y << ") on entering the page";
    }
}

}  // namespace
}  // namespace lesson

// How the point names of Tamerlo 4-1 read at every one of the 750 places of
// A, measured on the picture's pixels (quad_name_measures.h), held to what a
// class may meet there, with the fonts this process finds (the lessons' own,
// or the other fonts of tests/other_fonts/ through FONTCONFIG_FILE).
//
// Nowhere does a halo break an arc, an angle mark or a line that neither
// passes through its name's point nor runs under the name, nor leave a piece
// of line of 3 to 7 px beside a name; no two names read as one, and nothing
// touches a name. Where the figure crowds, a name stands within 30 px of its
// point against the lines through it (which break round it), then within 30
// px with a line not its point's broken under its edge, the name's middle on
// its point's side of that line and off it, then up to 50 px out on its
// point's side, then across a line from it; only where none of these is
// legible is a line broken nearer its middle. Names of points standing
// together (under 21 px apart: A pressed onto D with S between them) are
// told apart by their middles, in the order the points stand. The bounds
// below are those places, counted, and the few where a free place on the
// point's side was passed over. No halo, nor a piece of line taken with
// it, erases a line next to a point of the figure: no named point is left
// with no ink within 2.5 px, no line is cut back from its point outside
// every halo, no name stands over another point (a name that would stands
// elsewhere, and the bounds above count where it went).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <vector>
#include <sstream>
#include <string>

#include "quad_name_measures.h"

namespace lesson::quad_names {
namespace {

bool other_fonts() {
    const char* config = std::getenv("FONTCONFIG_FILE");
    return config && std::string(config).find("other_fonts") != std::string::npos;
}

// Places of A where a name stands so, at most.
struct Compromises {
    int line_drawn_across;  // a line not through its point shown on it or touching it
    int across_line;        // it stands across a line from its point (not one broken under it)
    int touched;            // something of the figure touches it
    int far;                // it stands further than 40 px from its point
    int angle_mark_under;   // an angle mark runs into it
    int passed_over;        // one of those, or a line broken under it, where a legible place on its point's side stood free nearer
    int near_own_point;     // its ink over its own point or the pixel beside it
    int o_past_reach;       // O inside ABCD, its name over 30 px out
    int pushed_past_reach;  // within 30 px of its point in the earlier walk, past it now
    int broken_near_middle;  // a line not through its point broken under it within 4 px of its middle
    int middle_across;       // its middle across a line from its point, broken under it or not
    int short_piece;         // its halo leaves a piece of line under 8 px beside it
    int o_on_diagonals;      // O's name not clear inside one of the angles of the diagonals
};
// Where the figure leaves a name no place by the rule, with each font set:
// - pushed past reach: O with A at (692, 544), (712, 544) and (772, 544). A
//   lies pressed onto BC, the diagonals cross a few px above it, and the
//   lines about the crossing stand 13 to 19 px apart: within 30 px of O every
//   place that keeps off its diagonals has a line through the name's middle,
//   where O would read as a point of that line. O stands under BC, 43 to 47
//   px out, across BC (and PQ). Also, lessons' fonts, S at (1172, 344):
//   30.4 px from its point to the corner of its nearest pixel, 29.7 px to
//   that pixel's middle, where the placer measures its reach (within it);
//   other fonts, S at (1112, 424), 44.6 px out on its side, none nearer.
//   And P with A at (792, 544), where A lies on BD and O is A: O's name
//   stands beside A's with no line run into either, where P's stood, and P
//   goes 44.8 px out on its side (far too);
// - a name that would take a point's ink stands elsewhere: S at (1112, 404)
//   and, lessons' fonts, P at (832, 544) across CD and BC (across a line,
//   their middles too), where their halos cut D's and B's lines short; S at
//   (1172, 384), both font sets, a line broken within 4 px of its middle
//   (below), where it stood over D; other fonts, S at (1152, 324) 48.0 px out
//   on its side (far), where it stood over A;
// - a line broken within 4 px of the middle, where no place by the rule is
//   legible and the name would otherwise be touched or run into: O on CD at
//   (1152, 284) (other fonts) and (1152, 304), S on AC at (1172, 364), S on
//   BD at (1152, 384), O on BC at (732, 524) and (752, 524), S on AB and CD
//   at (1172, 384);
// - passed over: A at (1112, 424) stands on SP, broken under its edge, where
//   a place against its own lines stood free 7 px out: there its halo would
//   leave a stub of AB or AC 3 to 7 px long at its corner, a prime;
// - short pieces, as the unbroken ink reads them (short_piece): the stub of
//   a name's own line at its point that shows as a speck of the joint (under
//   3 px as the picture shows it, pieces_shown below), or lies under a line
//   of another colour drawn after it, counts here by the pixels the line
//   would set; what shows is held below.
// The middles across a line are most of them names of points a line runs by
// for the eye (within 5 px: P and S above BD with A just below it).
constexpr Compromises lessons_fonts{0, 33, 0, 5, 0, 1, 0, 7, 5, 6, 37, 23, 0};
constexpr Compromises fonts_elsewhere{0, 34, 0, 6, 0, 1, 0, 5, 5, 7, 41, 25, 0};

// The names within reach of their points before a line not their point's
// could be broken under them (tests/quad_names_earlier/).
std::map<Place, std::vector<NameAt>> earlier_within_reach() {
    std::ifstream file(std::string(LESSON_QUAD_NAMES_EARLIER) + (other_fonts() ? "/other.txt" : "/lessons.txt"));
    std::map<Place, std::vector<NameAt>> earlier;
    EXPECT_TRUE(file && read_names_at(file, earlier)) << "the earlier places cannot be read";
    return earlier;
}

// The walk over every place of A, once a process: each test reads it.
const Measures& measured() {
    static const Measures measures = measure_every_place_of_a();
    return measures;
}

TEST(QuadNames, NoHaloBreaksALineThatIsNotItsNamesAtAnyPlaceOfA) {
    const Measures& measures = measured();
    ASSERT_TRUE(measures.problems.empty()) << measures.problems.front();
    ASSERT_EQ(measures.places_watched, 750);
    std::ostringstream table;
    print_measures(measures, other_fonts() ? "with the other fonts" : "with the lessons' fonts", 20, table);
    SCOPED_TRACE(table.str());
    const Counts counts = measures.counts();
    EXPECT_EQ(counts.halo_cuts, 0);
    EXPECT_EQ(counts.read_as_one, 0);
    EXPECT_GT(measures.halos_on_own_lines, 0) << "no name stood against its own lines";
    EXPECT_GT(counts.halo_breaks_under, 0) << "no name broke a line under it within reach";
    const Compromises& most = other_fonts() ? fonts_elsewhere : lessons_fonts;
    EXPECT_LE(counts.line_drawn_across, most.line_drawn_across);
    EXPECT_LE(counts.across_line, most.across_line);
    EXPECT_LE(counts.touched, most.touched);
    EXPECT_LE(counts.far, most.far);
    EXPECT_LE(counts.angle_mark_under, most.angle_mark_under);
    EXPECT_LE(counts.passed_over, most.passed_over);
    EXPECT_LE(counts.near_own_point, most.near_own_point);
    EXPECT_LE(counts.o_past_reach, most.o_past_reach);
    EXPECT_LE(counts.broken_near_middle, most.broken_near_middle);
    EXPECT_LE(counts.middle_across, most.middle_across);
    EXPECT_LE(counts.short_piece, most.short_piece);
    EXPECT_LE(counts.o_on_diagonals, most.o_on_diagonals);
    const Measure pushed = pushed_past_reach(measures, earlier_within_reach());
    std::ostringstream listed;
    for (const auto& [place, what] : pushed.at)
        for (const Case& c : what) listed << "(" << place.first << ", " << place.second << ") " << c.name << " " << c.detail << "\n";
    EXPECT_LE(pushed.names(), most.pushed_past_reach) << listed.str();
}

// What a class reads of the figure's points where a halo, or a piece of
// line taken with it, would erase a line next to a point, over all the
// places of A: cases at most, one number a measure and a font set. A point
// keeps its ink, a line reaches its point, no name stands over another
// point and no piece of 3 to 7 px stands beside a name, at every place; a
// speck of 1 or 2 px beside a name is the joint of the lines at its point.
struct PointsKept {
    int points_without_ink;   // named points with no stroke's ink within 2.5 px
    int cut_back_from_point;  // line ends cut back from their point outside every halo
    int over_another_point;   // names over another point of the figure
    int pieces_3_to_7;        // pieces of line of 3-7 px beside a name, as the picture shows them
    int pieces_shown;         // pieces of line under 8 px beside a name, as the picture shows them
};
// Where they stand: quad_names_report --points.
constexpr PointsKept points_with_lessons_fonts{
    .points_without_ink = 0,
    .cut_back_from_point = 0,
    .over_another_point = 0,
    .pieces_3_to_7 = 0,
    .pieces_shown = 19,
};
constexpr PointsKept points_with_fonts_elsewhere{
    .points_without_ink = 0,
    .cut_back_from_point = 0,
    .over_another_point = 0,
    .pieces_3_to_7 = 0,
    .pieces_shown = 21,
};

TEST(QuadNames, NoPointOfTheFigureLosesItsInkAtMorePlacesThanRecorded) {
    const Measures& measures = measured();
    ASSERT_TRUE(measures.problems.empty()) << measures.problems.front();
    ASSERT_EQ(measures.places_watched, 750);
    std::ostringstream table;
    print_measures(measures, other_fonts() ? "with the other fonts" : "with the lessons' fonts", -1, table,
                   points_measures());
    SCOPED_TRACE(table.str());
    const Counts counts = measures.counts();
    const PointsKept& most = other_fonts() ? points_with_fonts_elsewhere : points_with_lessons_fonts;
    EXPECT_LE(counts.points_without_ink, most.points_without_ink);
    EXPECT_LE(counts.cut_back_from_point, most.cut_back_from_point);
    EXPECT_LE(counts.over_another_point, most.over_another_point);
    EXPECT_LE(counts.pieces_3_to_7, most.pieces_3_to_7);
    EXPECT_LE(counts.pieces_shown, most.pieces_shown);
}

}  // namespace
}  // namespace lesson::quad_names

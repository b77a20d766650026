// How the point names of Tamerlo 4-1 read at every one of the 750 places of
// A, measured on the picture's pixels (quad_name_measures.h), held to what a
// class may meet there, with the fonts this process finds (the lessons' own,
// or the other fonts of tests/other_fonts/ through FONTCONFIG_FILE).
//
// Nowhere does a halo break a line that does not pass through its name's
// point, an arc or an angle mark; no two names read as one; O never stands
// on the diagonals. Where the figure crowds, a name stands against the lines
// through its point (which break round it), then out of sight of it, then
// up to 50 px out, then across a line from it, beyond its point from where
// it is printed too; then up to 62 px out on its point's side; only where
// none of these keeps off the other lines does one run into it. Names of
// points standing together (under 21 px apart: A pressed onto D with S
// between them) are told apart by their middles, in the order the points
// stand. The bounds below are those places, counted, and the few where a
// free place on the point's side was passed over.
#include <gtest/gtest.h>

#include <cstdlib>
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
    int line_across;       // a line not through its point runs into it
    int across_line;       // it stands across a line from its point
    int touched;           // something of the figure touches it
    int far;               // it stands further than 40 px from its point
    int angle_mark_under;  // an angle mark runs into it
    int passed_over;       // one of those, where a legible place on its point's side stood free nearer
};
constexpr Compromises lessons_fonts{4, 73, 6, 25, 1, 0};
constexpr Compromises fonts_elsewhere{4, 80, 6, 29, 1, 0};

TEST(QuadNames, NoHaloBreaksALineThatIsNotItsNamesAtAnyPlaceOfA) {
    const Measures measures = measure_every_place_of_a();
    ASSERT_TRUE(measures.problems.empty()) << measures.problems.front();
    ASSERT_EQ(measures.places_watched, 750);
    std::ostringstream table;
    print_measures(measures, other_fonts() ? "with the other fonts" : "with the lessons' fonts", 20, table);
    SCOPED_TRACE(table.str());
    const Counts counts = measures.counts();
    EXPECT_EQ(counts.halo_cuts, 0);
    EXPECT_EQ(counts.read_as_one, 0);
    EXPECT_EQ(counts.o_on_diagonals, 0);
    EXPECT_GT(measures.halos_on_own_lines, 0) << "no name stood against its own lines";
    const Compromises& most = other_fonts() ? fonts_elsewhere : lessons_fonts;
    EXPECT_LE(counts.line_across, most.line_across);
    EXPECT_LE(counts.across_line, most.across_line);
    EXPECT_LE(counts.touched, most.touched);
    EXPECT_LE(counts.far, most.far);
    EXPECT_LE(counts.angle_mark_under, most.angle_mark_under);
    EXPECT_LE(counts.passed_over, most.passed_over);
}

}  // namespace
}  // namespace lesson::quad_names

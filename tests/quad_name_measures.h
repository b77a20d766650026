// How the point names of Tamerlo's quadrilateral of midpoints (4-1) read at
// every one of the 750 places of A, measured on the picture's pixels (blank
// px between inks) and the trace, as a class sees them. The walk is the band
// tests' (quad_figure_walk.h), watched pixel by pixel (text_watch.h).
//
// Each measure counts the places of A where it holds, and lists at each
// place its cases there: a name, or a name and a line, mark or other name.
// A place is A's (x, y) on the page. The words used:
// - the page strokes a point at (x, y) through the middle of pixel (x, y):
//   a pixel's column and row are where its middle stands. (The label
//   engine and the band tests read a pixel's middle half a pixel right of
//   and below this, against the point: a name they keep within 40 px may
//   stand up to 40.7 px out here.)
// - a line: a side of ABCD or of PQRS (pen 5) or a diagonal (pen 4), as its
//   middle line runs between its two points. A line passes through a point
//   where the point lies within half its pen of the middle line; points
//   that coincide (A on D, O on a vertex) so share their lines. Where a line
//   passes within 5 px of a name's point but not through it (the line of
//   sight lets such a line by as the point's own, label_rules.h), a case
//   says so: "AC passes 5.0 px from R".
// - a stroke's unbroken ink: the pixels it sets where nothing breaks it, as
//   the platform has Cairo paint them with its pen (line_ink, dot_ink,
//   arc_ink; a sector's fill inside its outline). Dots and sectors stand
//   where the trace puts them, to its six digits, which may move a pixel
//   at their edge.
// - a name's ink: the pixels that show its glyph; its body: its ink filled
//   across each row from its first pixel to its last (the inside of an "O"
//   or an "A" with it), as a halo fills it;
// - a halo: the pixels the strokes break round a name (a `halo` line of the
//   trace, its box that of the name's body grown by its blank): the body
//   grown by the halo's blank px, across, down and slanting. The strokes
//   drawn before it are erased there, those drawn after leave it blank.
//   A halo breaks a line where it leaves a pixel of the line's unbroken ink
//   blank (the lines through the name's point, and those the label engine
//   found under the name).
// - a name's middle: the middle of the box round its ink, half way between
//   its first and last pixel across and down, where the eye takes the name
//   to stand.
//
// The measures:
// - line_across: a line that does not pass through a name's point runs
//   across or into the name: its unbroken ink shares a pixel with the
//   name's body. "drawn" where its ink shows on the body or touching the
//   ink, "cut" where a halo leaves it blank within 2 px of the body; "its
//   pen 1.2 px into the edge" where its middle line stays off the body and
//   only its pen reaches in;
// - across_line: a name stands across a line from its point (one its
//   halo does not break under it): the straight
//   way from the point to the pixel of the name's ink nearest it crosses the
//   middle line of a line that does not pass through the point;
// - halo_cuts: a halo round a name cuts a line that does not pass through
//   the name's point and does not run under the name (into its body or
//   touching its ink: those are halo_breaks_under), a dot of BC's dotted
//   arc (one the arc draws), or an angle mark (the sectors at O and P, the squares of right angles): that
//   stroke's unbroken ink meets the halo. A case says how near the name
//   that ink comes (into it, touching it, 1 blank px from it), and how many
//   dots the halo takes and how many of them it leaves as a shard;
// - touched: something touches a name: a pixel beside its ink (across, down
//   or slanting) that is neither the page's colour nor the name's own ink;
// - read_as_one: two names (or a name and BC's length) stand closer than
//   the texts' rule: under 24 blank px apart side by side on one line
//   (sharing half the rows of the smaller), under 10 otherwise;
// - o_on_diagonals: O's name is not clear inside one of the angles of the
//   diagonals (quad_walk::o_inside_an_angle);
// - far: a name's ink stands further than 40 px from its point, by its
//   pixel nearest the point;
// - angle_mark_under: an angle mark runs into a name: its unbroken ink
//   shares a pixel with the name's body, shown there or cut by a halo;
// - passed_over: where a name stands across a line, run into (a line shown
//   on it), touched, too far out, or with a line broken under it, a place
//   stood free nearer: nothing but its own lines
//   within a pixel of its body, other texts as far as their rule asks,
//   5 px or more off its point, nearer its point than any other by its ink
//   and its middle (its middle alone for points within 21 px), on its
//   point's side of every other line; within 50 px, within 40 for a name
//   only too far out, or within 30 for a name only with a line broken
//   under it. Belonging and "too far" are read as the placer reads
//   them, a pixel's middle half a pixel right of and below its column and
//   row. A name across only lines that pass within 5 px of its point (it
//   lies on them as drawn, and stands with the others of that line on its
//   open side) is not asked. Each case of across_line and line_across says
//   where it could have stood: "free on its side 12.0 px out, moved (3,
//   -9)", or "none free on its side within 50.0 px, the other names away or
//   not".
// - broken_near_middle: a halo breaks a line that does not pass through
//   the name's point under the name (a case of halo_breaks_under), and the
//   line's middle line passes within 4 px of the name's middle (to a tenth
//   of a px, as the case gives it): the name reads as a point of that line,
//   "—O—";
// - middle_across: the straight way from the point to the name's middle
//   crosses the middle line of a line that does not pass through the
//   point. A case says how that line stands at the name: "broken under it"
//   (its halo breaks the line and the line's middle line runs through the
//   body), "broken only at its pen's edge" (the halo breaks it where its
//   pen reaches the name, its middle line off the body), or "not broken";
//   and how far the line passes from the point. A name may stand across a
//   line broken under it and another not; the report counts apart the
//   names across a line broken under them, those across one not, and of
//   these the names across a line more than 5 px from the point;
// - short_piece: a halo leaves beside a name a piece of one of the lines
//   (a side or a diagonal, the name's own lines with them) shorter than
//   8 px, which reads as a mark of its own: a dash, a prime. A piece: a run
//   of the line's unbroken ink outside every halo that breaks the line (its
//   pixels joined across, down or slanting) with a pixel beside one of the
//   line's that the name's halo cuts (so within the halo's blank and a px
//   of the body): cut off by halos at both ends, or by a halo and the
//   line's own end. Where the run holds an end of its line, the pixels it
//   shares with the other lines through that point are their joint, not
//   its own: its own ink is the rest, of which a pixel at least shows as
//   that line. Its length: along the line, from the first pixel of its own
//   ink to the last, each a pixel long. So a stub of S's line SP between
//   S's point and its halo that stands 6.8 px out of the joint counts (it
//   reads as "S'"), and so does a dash of a line left in the hollow of the
//   "S". A run followed 30 px past the halo's box without an end is long.
//   A case gives the line, the length, the middle of the piece's own ink,
//   its side of the name (from the name's middle) and whether it is the
//   name's own line; a piece two halos cut off is told beside the nearer
//   name;
// - near_own_point: a name's ink over its own point or the pixel beside it
//   (a pixel of it within 1.5 px of the point);
// - points_without_ink: a named point of the figure (A, B, C, D, P, Q, R,
//   S, and O where its name shows) with no stroke's ink on the picture
//   within 2.5 px of it, by the pixels' middles: no pixel that shows a
//   line, a dot of BC's arc or an angle mark. A text's ink is none of the
//   point's: a name's glyph over the point hides the point, it does not
//   mark it (near_own_point and over_another_point count those). A case
//   gives how far out the nearest ink shows ("no ink within 10.0 px");
// - cut_back_from_point: a line cut back from a point of it outside every
//   halo: a line (a side of ABCD or PQRS, a diagonal) that ends at a named
//   point or passes through one (a midpoint, O), where of the 6 px next to
//   the point along its middle line, each way the line runs on from it,
//   more than half (4 of 6) are white where its unbroken ink would set
//   them, and those white pixels stand outside every halo (a name's body
//   grown by its blank): a piece taken with a halo erased them, and the
//   line stops short of its corner or midpoint. A pixel white within a
//   halo is the name's break, and not counted. A case is a line and a way
//   from the point ("CD cut back from R", towards C); points that coincide
//   (A on D) count once. It gives how many of the 6 px are white and how
//   far out the line's ink shows again;
// - over_another_point: a name's body over another point of the figure or
//   the pixel beside it (a pixel of the body within 1.5 px of the point,
//   as near_own_point reads its own point with its ink); a point standing
//   on the name's own (A pressed onto D, S between them) is its own;
// - pieces_shown, pieces_3_to_7: the pieces of line under 8 px beside a
//   name as the picture shows them, all of them and those 3 px long or
//   more (shorter ones are specks at a line's broken end). A piece: a run
//   of a line's ink that shows (no text over it), outside every halo, its
//   pixels joined across, down or slanting, touching a pixel of the line a
//   halo cleared (its unbroken ink white inside the box of all that halo
//   clears, the pieces it takes with it). Followed whole; the pixels that
//   another line meeting at an end of the line sets are left out (their
//   joint), and so are those that show another line's ink in another
//   colour; what is left holds a pixel that shows as the line. Its length
//   along the line as short_piece's. short_piece follows the unbroken ink
//   instead: a piece left beyond one a halo takes joins the taken pixels
//   and the rest of the line there, and reads as long. A case gives what
//   short_piece's does;
// - o_past_reach: O stands inside ABCD and its name's ink is further than
//   30 px from it;
// - each name's distance from its point, px, at every place (`names_at`),
//   to compare one walk with another: a name within reach of its point
//   (30 px) in one walk and past it in the other was pushed out
//   (`pushed_past_reach`).
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace lesson::quad_names {

// A place of A on the page, in px.
using Place = std::pair<int, int>;

// A case of a measure at a place of A: the name it holds for, what holds
// ("S on BD", tallied over the places), and how it stands there ("cut").
struct Case {
    std::string name, key, detail;
};

// One measure: its cases at each place of A where it holds.
struct Measure {
    std::map<Place, std::vector<Case>> at;
    int places() const { return static_cast<int>(at.size()); }
    int names() const;    // the names it holds for, each once a place
    int cases() const;
    void add(Place place, Case what) { at[place].push_back(std::move(what)); }
};

// The places each measure counts: one field a measure, so that a test may
// hold each to a bound.
struct Counts {
    int line_across = 0;
    int across_line = 0;
    int halo_cuts = 0;
    int touched = 0;
    int read_as_one = 0;
    int o_on_diagonals = 0;
    int far = 0;
    int angle_mark_under = 0;
    int passed_over = 0;
    int near_own_point = 0;
    int o_past_reach = 0;
    int line_drawn_across = 0;
    int halo_breaks_under = 0;
    int broken_near_middle = 0;
    int middle_across = 0;
    int short_piece = 0;
    // What a class reads of the figure's points: these count cases (points,
    // line ends, names, pieces), as the aims for them are put, each over all
    // the places.
    int points_without_ink = 0;
    int cut_back_from_point = 0;
    int over_another_point = 0;
    int pieces_3_to_7 = 0;
    int pieces_shown = 0;
};

// A name at a place of A, and how far its ink stands from its point.
struct NameAt {
    std::string name;
    double distance;  // px, by its ink's pixel nearest the point
};

// How far out a point's name may stand and still read as its point's
// beside it: the reach a class looks within, px.
constexpr double name_within_reach = 30;

struct Measures {
    int places_watched = 0;
    Measure line_across, across_line, halo_cuts, touched, read_as_one, o_on_diagonals, far, angle_mark_under;
    // Names across a line, run into, touched or too far out where a
    // legible place on their point's side stood free nearer (within 50 px,
    // or 40 for a name only too far out), with the other names where they
    // stand: the placer's own shortfalls, not the figure's.
    Measure passed_over;
    Measure near_own_point, o_past_reach;
    // Of line_across, the lines shown on the name or touching its ink; the
    // halos breaking a line not through the name's point that runs under
    // the name (into its body or touching it), which halo_cuts leaves out.
    Measure line_drawn_across, halo_breaks_under;
    // Of halo_breaks_under, the lines broken within 4 px of the name's
    // middle: the name reads as a point of that line.
    Measure broken_near_middle;
    // Names whose middle stands across a line from their point, and of
    // those cases the lines broken under the name, the lines not broken,
    // and of those the lines more than 5 px from the point.
    Measure middle_across, middle_across_broken, middle_across_unbroken, middle_across_line_off_point;
    // Pieces of line under 8 px a halo leaves beside a name.
    Measure short_piece;
    // Each point of the figure keeps its ink: the named points with no
    // stroke's ink within 2.5 px; the lines cut back from a point of theirs
    // outside every halo (a case a line and a way from the point); the
    // names over another point; and the pieces of line under 8 px as the
    // picture shows them beside a name, all and those of 3 px or more.
    Measure points_without_ink, cut_back_from_point, over_another_point, pieces_shown, pieces_3_to_7;
    // Every name shown at every place, with its distance from its point.
    std::map<Place, std::vector<NameAt>> names_at;
    // The names with a halo, at all places; those of them whose halo cuts a
    // line through their own point, and those whose halo cuts nothing else.
    int names_with_a_halo = 0, halos_on_own_lines = 0, halos_on_own_lines_only = 0;
    // What the walk could not read as it expected (a halo round no name
    // shown, a name missing): each a failure of the measuring, not of the
    // names.
    std::vector<std::string> problems;
    Counts counts() const;
};

// Walks A over every place of its range in this process, with the fonts
// fontconfig gives it, and measures the names after every move.
Measures measure_every_place_of_a();

// The names of `now` that stand past reach where in `before` (another
// walk, as read_names_at reads it) they stood within it: a case a name.
Measure pushed_past_reach(const Measures& now, const std::map<Place, std::vector<NameAt>>& before);

// Each name's distance at each place, a line a name: "x y name distance".
void print_names_at(const Measures& measures, std::ostream& out);
// ... and read back; false where a line does not read so.
bool read_names_at(std::istream& in, std::map<Place, std::vector<NameAt>>& out);

// The table of counts, then each measure's cases, how often each holds
// over the places and, place by place, the first `listed` places of each
// (all of them where `listed` is negative).
// `only`: the measures to print, by their names in Measures (every one where
// empty).
void print_measures(const Measures& measures, const std::string& fonts, int listed, std::ostream& out,
                    const std::vector<std::string>& only = {});
// The names of the measures of the points' ink, as print_measures takes
// them; whether a name is a measure's.
const std::vector<std::string>& points_measures();
bool is_measure(const std::string& key);

}  // namespace lesson::quad_names

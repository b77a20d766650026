// The rules a label placed at run time keeps, and every cap of the search
// that can change where a label goes, named once. Distances are blank
// pixels between inks, across, down or slanting, as a learner counts them on
// the page.
#pragma once

namespace lesson::labels {

// ------------------------------------------------------------ room
// Blank px a label keeps from a solid stroke of the figure (a side, a line,
// an arc or a mark, a run of touching dots) ...
inline constexpr int room_from_stroke = 3;
// ... from a separate dot (a point's dot, a dot of a dotted arc) ...
inline constexpr int room_from_dot = 2;
// ... from the ink of any other text ...
inline constexpr int room_from_text = 10;
// ... and from a text beside it on one line (a half-width character's
// advance), so that "8.9cm" and "C" do not read "8.9cmC". Two inks stand
// side by side where they share at least half the rows of the smaller one.
// Which of the two a pair of texts asks, and how far short of it one
// stands, is answered in one place: text_room.h.
inline constexpr int room_beside_text = 24;

// ------------------------------------------------------------ belonging
// A point's name: its ink within this many px of its point, and its middle
// nearer to it than to any other named point.
inline constexpr float name_reach = 40;
// A length or a ratio: its middle nearer to its own side or arc than to any
// other by this many px.
inline constexpr float length_margin = 10;

// Line of sight: nothing of the figure stands between a label and what it
// names (sight.h). A stroke that runs by a point for the eye (a side ending
// at a vertex, a length arc whose last dot falls a few px short of its end)
// does not stand in the way of that point's name; which lines run through a
// point, and which by it, that a halo breaks round its name and the eye
// lets by, is the platform's rule alone (platform/line_through.h:
// line_through_point, runs_by_point; lines_on).

// Where no place in sight of a point is legible (Room::legible), a legible
// place out of sight whose ink comes within this many px of the point still
// reads as its name.
inline constexpr float legible_unseen_within = 25;
// Where a point's name stands against the lines through its point, or no
// place is legible at all, those lines (and only those) break this many
// blank px round its ink, as a dimension line breaks for its text.
inline constexpr int halo_blank = 2;

// A point's name whose halo breaks a line keeps its body (its ink, each row
// filled from its first pixel to its last) this many px off its point,
// which it would hide ...
inline constexpr float clear_of_its_point = 2.5f;
// ... and the middle of its box on its point's side of that line, at least
// 4 px off it (half a pixel more, for where the eye puts the middle of a
// box): the line runs under the name's edge, not through its middle, where
// a class would read the name as a point of that line.
inline constexpr float middle_off_a_broken_line = 4.5f;
// A piece of a line a halo would leave standing beside a name, shorter than
// this along its line (px, a pixel counted as one), reads as a mark of its
// own ("S'", a dash): it goes with the break.
inline constexpr float shortest_piece_of_a_line = 8;

// ------------------------------------------------------------ the search
// How far a label may move from where the figure prints it, unless its
// figure says otherwise, px.
inline constexpr int default_reach = 60;
// A label hemmed in has thousands of places short of room that differ
// little: each pass of its search asks at most this many of the nearest
// that could better the best found.
inline constexpr int most_places_asked_hemmed = 300;
// Two labels that crowd each other are placed again together from at most
// this many clear places of each, the nearest.
inline constexpr int most_places_of_a_crowding_pair = 400;
// Labels short of room are placed again with each of them first in turn,
// for at most this many rounds.
inline constexpr int rounds_hemmed_first = 2;
// A figure that may lay one of its parts several ways tries another way
// only where a label short of room stands within this many px of what that
// way changes.
inline constexpr float reach_of_a_change = 40;

}  // namespace lesson::labels

// Where a figure's labels stand when their places are worked out while the
// figure is drawn (a figure the learner moves, a drill drawn at random): the
// one placer every unit uses, in the manner of a map's labelling engine.
//
// A unit says what each label names and where the figure would print it; the
// placer finds where it goes:
// - a label's ink is measured from the font as the page paints it (a text
//   preview), never from shapes typed into code;
// - what it must keep clear of is gathered on a `Ground`: the strokes, dots
//   and texts already on the page or about to be drawn, each as the pixels
//   the page sets for it;
// - what it names offers the places it may take (`Names`: by a point, by a
//   side or its arc, inside an angle or a region);
// - of those, the nearest to the figure's own place that keeps every room
//   wins; where none does, belonging wins over room, and the place that
//   comes nearest to the room is taken, its shortfall recorded;
// - labels that crowd one another are placed again together.
//
// Distances are blank pixels between inks, across, down or slanting, as a
// learner counts them on the page.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "globals.h"

namespace lesson {

// A place on the page in px (or grid units).
struct Spot {
    float x, y;
};

}  // namespace lesson

namespace lesson::labels {

// ------------------------------------------------------------ the rules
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
inline constexpr int room_beside_text = 24;
// A point's name: its ink within this many px of its point, and its middle
// nearer to it than to any other named point.
inline constexpr float name_reach = 40;
// A length or a ratio: its middle nearer to its own side or arc than to any
// other by this many px.
inline constexpr float length_margin = 10;
// An angle's value: its middle inside the opening, its ink within this many
// px of the vertex.
inline constexpr float angle_reach = 80;

// ------------------------------------------------------------ ink
// Pixels as the page sets them, rows of runs, with the box around them.
struct Ink {
    InkRuns runs;
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // the box, first to last pixel (empty: x1 < x0)
    bool empty() const { return x1 < x0; }
    // The middle of its box, a pixel's centre at +0.5 (as ink_distance counts).
    Spot middle() const { return {(x0 + x1 + 1) / 2.0f, (y0 + y1 + 1) / 2.0f}; }
};
Ink ink_from(InkRuns runs);
// The same ink moved by whole pixels.
Ink shifted(const Ink& ink, int dx, int dy);
// The ink of what `print` prints at `at`, measured in a text preview (the
// page is left as it was; globals the routine changes are the caller's).
Ink ink_of_print(Spot at, const std::function<void(Spot at)>& print);
// The ink of `text` printed by the text engine at (x, y) in `colour` (as a
// figure prints its names and lengths), leaving the engine's work texts and
// the pen as they were.
Ink text_ink(Spot at, const Text& text);
// The ink of a label printed by one of the framework's label routines
// (LABEL_AT_ANGLE, as a polygon names its vertices; length_arc_label, as a
// length arc labels itself): `print` sets the routine's inputs and calls it.
// Measured as text_ink measures; the globals the routines set or consume
// (their inputs and work values, the pen, the text engine's work texts) are
// left as they were, so that the figure draws on as if nothing was measured.
Ink label_routine_ink(const std::function<void()>& print);
// Runs `work` (a figure asking the framework's mark routines where they
// would draw, as length_arc_dots answers) and leaves the same globals as
// they were.
void keeping_label_globals(const std::function<void()>& work);
// Blank px between two inks (-1 where they touch or overlap), counted up to
// `enough`: a pair further apart answers `enough`.
int blank_between(const Ink& a, const Ink& b, int enough);
// Whether two inks stand side by side on one line.
bool side_by_side(const Ink& a, const Ink& b);
// Blank px across between two inks on the pixel rows they share, counted up
// to `enough` (`enough` where they share no row).
int blank_across_shared_rows(const Ink& a, const Ink& b, int enough);
// The least distance from the point to a pixel centre of the ink.
float ink_distance(const Ink& ink, Spot p);
// Whether some pixel centre of the ink stands within `reach` of the point.
bool ink_within(const Ink& ink, Spot p, float reach);

// ------------------------------------------------------------ what labels keep clear of
class Ground {
public:
    Ground();
    // A solid stroke: a side, a line, an arc, the outline of a mark; a run
    // of touching dots counts as one.
    void add_stroke(const InkRuns& runs);
    // A separate dot.
    void add_dot(const InkRuns& runs);
    // The strokes of a line of the figure and of an arc, with the pen in force.
    void add_line(Spot a, Spot b);
    void add_arc(Spot centre, float radius, float start, float end);
    // A dotted arc's dots, as the page would draw them with the pen in force:
    // the dots that touch a neighbour (a run that shows as a line) as strokes,
    // the others as dots. `all_drawn` false: only the dots the arc keeps
    // wherever a text stands (its ends and its touching runs) count, as the
    // arc breaks for a label printed before it.
    void add_dotted_arc(const std::vector<Spot>& dots, bool all_drawn = true);
    // The same with the dots measured once (dotted_arc), for an arc that
    // counts first by the dots it keeps and, once drawn, by all of them.
    struct DottedArc {
        std::vector<InkRuns> dots;
        std::vector<char> touching;  // the dot touches a neighbour: part of a run that shows as a line
    };
    static DottedArc dotted_arc(const std::vector<Spot>& dots);
    void add_dotted_arc(const DottedArc& arc, bool all_drawn = true);
    // A dotted arc drawn now, after the texts on the ground: it breaks where
    // they stand, as a length arc breaks for the labels printed before it
    // and for its own: its ends and its touching runs (as strokes) wherever
    // they fall, its other dots where they keep room_from_dot from every text.
    void add_dotted_arc_breaking(const std::vector<Spot>& dots);
    // A filled face a label may not stand inside (it would hide the label, or
    // the label the face).
    void add_face(const std::vector<Spot>& corners);
    // A filled sector of the circle about `centre` (an angle's mark), as
    // RT_CIRCLE fills one from `start` to `end` (fractions of a turn): its
    // outline, the arc and the two radii, as strokes with the pen in force,
    // and its face.
    void add_sector(Spot centre, float radius, float start, float end);
    // A text, for the room texts keep from each other.
    void add_text(const Ink& ink);
    // The glyphs already on the page in the box, as texts.
    void add_page_texts(float left, float top, float right, float bottom);
    // Labels keep inside this box (the page by default).
    void keep_inside(float left, float top, float right, float bottom);

    // How deep the pens of the lines (add_line) reach into the ink, px: half
    // a line's pen and half a pixel less the distance from its middle to the
    // nearest pixel of the ink (0 where none reaches it); once one reaches
    // deeper than `enough`, that depth.
    float line_depth(const Ink& ink, float enough = 1e9f) const;

    // How a label's ink keeps clear.
    struct Room {
        int from_strokes = room_from_stroke;  // blank px, up to what is asked (-1: overlapping)
        int from_dots = room_from_dot;
        int from_texts = room_beside_text;  // to the nearest text (what each asks: see short_by)
        int short_by = 0;  // the most px by which it falls short of one rule (0: clear)
        // Where a stroke overlaps the ink: blank px to the strokes that are
        // not lines (add_line) but arcs, marks, runs of touching dots (-1:
        // one overlaps it too); and, where only lines overlap it (no other
        // stroke, dot, text or face), how deep the pen of a line reaches
        // into the ink, px (half its pen and half a pixel less the distance
        // from its middle to the nearest pixel of the ink, to its edge).
        int from_marks = room_from_stroke;
        float line_depth = 0;
        bool in_face = false;
        bool inside = true;  // within the box labels keep inside
        bool clear() const { return short_by == 0 && !in_face && inside; }
        // Ink touches no other ink and no stroke runs over it.
        bool apart() const { return from_strokes >= 0 && from_dots >= 0 && from_texts >= 0 && !in_face && inside; }
    };
    // The room the ink keeps; counting stops once it falls short by more
    // than `enough`.
    Room room(const Ink& ink, int enough = 1 << 20) const;
    // The same where the blank px to the strokes and to the dots are known
    // already (`known`'s from_strokes and from_dots, as room counts them),
    // from the maps of a label's moves.
    Room room_knowing(const Ink& ink, int enough, const Room* known) const;

    // Where an ink's pixel would stand short of the room from strokes or
    // dots, over a box of the page: the strokes grown by room_from_stroke,
    // the dots by room_from_dot, a bit a pixel (pixels outside the box are
    // not blocked).
    struct Blocked {
        int x0 = 0, y0 = 0, width = 0, height = 0, words = 0;
        std::vector<unsigned long long> bits;
    };
    Blocked blocked(int x0, int y0, int x1, int y1) const;
    // Every move of the ink by whole px, up to `reach` each way, at which it
    // would stand short of the room from strokes or dots: a bit a move, rows
    // of 2 reach + 1 moves from dy = -reach down, found for all at once.
    struct Moves {
        int reach = 0, row_words = 0;
        std::vector<unsigned long long> bits;
        bool at(int dx, int dy) const {
            const int j = dx + reach;
            return (bits[static_cast<std::size_t>((dy + reach) * row_words + j / 64)] >> (j % 64)) & 1;
        }
    };
    Moves blocked_moves(const Ink& ink, int reach) const;
    // The same for one layer, for each `within` from 0 to `most` ([within]):
    // the moves at which the ink would stand less than `within` px blank
    // from a stroke, a dot, or a stroke that is not a line (within 0:
    // overlapping one).
    enum class Layer { strokes, dots, marks };
    std::vector<Moves> near_moves(const Ink& ink, int reach, Layer of, int most) const;

    // What the ground holds over a box of the page (its strokes, dots and
    // marks there), with its lines, faces and the box labels keep inside:
    // a label that can reach no further than the box is placed alike on
    // two grounds with the same view (the texts aside).
    struct View {
        std::vector<unsigned long long> bits;
        std::vector<float> shapes;
        bool operator==(const View&) const = default;
    };
    View view(int x0, int y0, int x1, int y1) const;

    // What is added from here on can be taken off again (back_to), without
    // copying the ground: a figure tries several places of one of its parts
    // on one ground.
    struct Mark {
        std::size_t texts, faces, lines, journal;
    };
    Mark mark();
    void back_to(const Mark& m);

    // The texts added, in order.
    std::vector<Ink> texts;
    // Where true, a text keeps room_beside_text across from another on every
    // pixel row the two share, whatever the rest of their inks: a prime or
    // an index standing at the height of another label's letter reads with
    // it ("a" beside the prime of "a'" below it reads "a'").
    bool beside_on_every_row = false;

private:
    bool any(int layer, int x0, int y0, int x1, int y1) const;
    void set(int layer, const InkRuns& runs);
    Blocked grown_map(int layer, int grow, int x0, int y0, int x1, int y1) const;
    static Moves moves_meeting(const Blocked& map, const Ink& ink, int reach);
    int width_words_;
    // Strokes, dots, and the strokes that are not lines: a bit a pixel, rows of words.
    std::vector<unsigned long long> bits_[3];
    struct Line {
        Spot a, b;
        float half_pen;
        float length, ux, uy;  // its length and the unit step from a towards b
    };
    std::vector<Line> lines_;
    // The words changed since the first mark, with what they were.
    struct Change {
        std::size_t layer, at;
        unsigned long long was;
    };
    bool journaling_ = false;
    std::vector<Change> journal_;
    int left_ = 0, top_ = 0, right_ = 1439, bottom_ = 899;
    std::vector<std::vector<Spot>> faces_;
};

// ------------------------------------------------------------ what a label names
// Whether a place of the label's ink keeps it by what it names.
using Belongs = std::function<bool(const Ink& ink)>;
namespace names {
// A point's name: within `reach` of point p and its middle nearer to p than
// to any of the other named points (one on the same spot shares it), by
// `margin` px.
Belongs point(Spot p, std::vector<Spot> others, float reach = name_reach, float margin = 0);
// A length or a ratio of the part a-b (with the dots of its arc, if any):
// its middle nearer to it than to any of the other parts by `margin`, on
// the given side of the line a-b (1 right of a->b on the screen, -1 left, 0
// either); other parts lying on the line through a and b are the same part.
struct Part {
    Spot a, b;
    std::vector<Spot> arc{};
};
Belongs part(const Part& own, std::vector<Part> others, float margin = length_margin, float side = 0);
// The same for a part among arcs that share its line (a segment cut in two,
// each piece with its own arc, or the name of a line that carries arcs):
// another part with an arc is another part unless it has the same two ends
// (an arc lying on this one); only a part with no arc lying on the line
// through a and b is the same line.
Belongs part_among_arcs(const Part& own, std::vector<Part> others, float margin = length_margin);
// An angle's value at vertex v between the rays towards p and r: its
// middle inside the opening, its ink within `reach` of v.
Belongs angle(Spot v, Spot p, Spot r, float reach = angle_reach);
// A region's mark: its middle inside the polygon.
Belongs region(std::vector<Spot> corners);
}  // namespace names

// ------------------------------------------------------------ placing
// One label to place: its ink where the figure prints it, what it names, and
// how far it may move from there.
struct Wish {
    Ink ink;
    Belongs belongs;
    // The farthest it moves, px; a label that may not move at all (0) keeps
    // its place however short of room it stands there.
    int reach = 60;
    // A label hemmed in, where no belonging place keeps all its room, may be
    // given two ways out, tried in turn where no belonging place keeps apart
    // (its ink touching no other ink, no stroke or dot overlapping it):
    // - `graze`: a line of the figure (Ground::add_line) may overlap the edge
    //   of its ink, its pen reaching at most this many px into it, while
    //   the ink keeps apart from everything else; of such belonging places,
    //   the one the lines reach least deep into (then the least short);
    // - `further`: a looser test of belonging (a point's name further out
    //   from its point), its places keeping apart; of those, the nearest to
    //   the wish, each px it falls short of the room counting as a px further.
    // Failing both, the least-short belonging place.
    float graze = 0;
    Belongs further{};
};
// Where a label went: the move from its wish, and how it keeps clear there.
struct Placed {
    int dx = 0, dy = 0;
    Ground::Room room;
    bool belongs = true;
    Ink ink;  // where it stands
    // How it stands there: with all its room; short of it but apart (its
    // ink touching no other ink, no stroke or dot overlapping it); grazed by
    // a line (Wish::graze); further out (Wish::further); or run into.
    enum class Way { clear, apart, grazed, further, run_into };
    Way way = Way::clear;
};
// The nearest place to the wish (moves of whole pixels, shortest first; of
// moves as long, the first going round from the right, downwards) that
// belongs and keeps every room; where none does, the belonging place that
// falls short least (then the nearest); where none belongs, the wish. The
// placed label is added to the ground as a text.
Placed place(Ground& ground, const Wish& wish);
// Several labels: each placed in turn; where two of them end up short of
// the room between them, those two are placed again together, of their
// belonging places the pair that keeps the most room.
std::vector<Placed> place_all(Ground& ground, const std::vector<Wish>& wishes);
// Several labels as place_all places them; where some end short of their
// room, placed again with each of those first in turn (a label hemmed in
// takes its place before its neighbours take theirs), for two rounds,
// keeping the order whose labels stand best: the fewest run into, then
// further out, then grazed, then the least short of room at worst, then the
// fewest short, then the least moved.
// `memory`: the same labels placed again on a ground that differs from the
// last one only here and there (a figure trying one of its parts in several
// places) take from the memory what still holds: each label's maps of the
// strokes and dots about it and where it went among which neighbours, kept
// for as long as the ground within its reach stays as it was.
struct Nearness;
class Memory {
public:
    Memory();
    ~Memory();
    Memory(const Memory&) = delete;
    Memory& operator=(const Memory&) = delete;

private:
    friend std::vector<Placed> place_all_hemmed_first(Ground&, const std::vector<Wish>&, Memory*);
    std::vector<std::unique_ptr<Nearness>> near_;  // one a label
};
std::vector<Placed> place_all_hemmed_first(Ground& ground, const std::vector<Wish>& wishes, Memory* memory = nullptr);

}  // namespace lesson::labels

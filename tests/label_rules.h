// What a figure label must keep around it so that it reads on its own and
// belongs to what it names. The watch that follows the surface's pixels
// (text_watch.h) hands these rules what shows at a key wait: the printed
// texts, the figure's solid strokes and its dots, each as the device pixels
// its ink holds. The rules answer with the labels that stand too close to
// something, and the shortest move that would clear one.
//
// A label is a short printed text (up to 8 characters, no kana or kanji, no
// equals sign) within 40 px of a stroke or a dot of the figure. At every wait:
// - it keeps 10 blank px from the ink of every other text, and 24 from a
//   text standing beside it on one line (their inks share at least half the
//   rows of the smaller one: "8.9cm" and "C" 10 px apart read "8.9cmC");
// - it keeps 3 blank px from every solid stroke: sides, segments, polylines,
//   circles, angle arcs, and the outline of a filled face, measured on both
//   sides of its pen; and from a run of touching dots of a dotted arc (no
//   blank pixel between a dot and the one before or after it), which reads
//   as a line: the watch hands those dots over as strokes;
// - no other dot (a point's dot, a separate dot of a dotted arc or of a
//   hidden edge) comes within 2 px of its ink.
//
// A table of moved labels also says what each names (label_places.h); the
// rule for that, `names_failure`, measures the label's ink against it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "label_places/label_places.h"

namespace lesson::label_rules {

inline constexpr int text_gap = 10;        // blank px between a label and another text
inline constexpr int beside_gap = 24;      // ... and a text beside it on one line: a half-width character's advance
inline constexpr int stroke_gap = 3;       // ... and a solid stroke, or a run of touching dots
inline constexpr int dot_gap = 2;          // ... and a separate dot
// The end dot of a run of touching dots keeps dot_gap blank px from the
// places past either end of a number where its full stop or a further
// decimal point would stand: this many columns of its lowest this many rows.
// A separate dot keeps dot_gap blank px from the number's ink and from the
// place of its full stop, past its end.
inline constexpr int number_sign_reach = 6;
inline constexpr int label_characters = 8; // the longest label, in characters
inline constexpr int figure_reach = 40;    // px: a label stands this close to a stroke or a dot at most
// A stroke whose middle line comes this close to a point, px, runs through
// it: a side ending at a vertex, a length arc whose last dot falls a few px
// short of its end.
inline constexpr double through_point = 5;

// Device pixels of the surface, as indices (y * width + x), with their box.
struct Ink {
    std::vector<std::size_t> at;
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    void add(std::size_t index, int width);
    bool empty() const { return at.empty(); }
    // Whether the boxes of the two come within d px of each other.
    bool near(const Ink& o, int d) const { return x0 - d < o.x1 && o.x0 - d < x1 && y0 - d < o.y1 && o.y0 - d < y1; }
    double centre_x() const { return (x0 + x1) / 2.0; }
    double centre_y() const { return (y0 + y1) / 2.0; }
};

// A printed text as it shows (a line of lesson text printed in pieces is one).
struct ShownText {
    std::string text;
    std::string description;  // for messages: the text, where it was printed, its colour
    Ink ink;
    bool fresh = false;   // drawn since the last wait
    bool label = false;   // set by `find_labels`
    bool prompt = false;  // printed by the framework's prompt printer
};

// A stroke or a dot of the figure as it shows.
struct ShownMark {
    // A line of squared paper counts for the prompts only.
    enum class Kind { stroke, dot, paper } kind = Kind::stroke;
    std::string description;  // for messages: the drawing call
    Ink ink;                  // what shows of it (of a filled face: its outline)
    Ink drawn;                // its ink as drawn, also where a label now covers it
    bool fresh = false;
};

struct Scene {
    int width = 0, height = 0;  // the surface, device pixels
    std::vector<ShownText> texts;
    std::vector<ShownMark> marks;
};

// Two texts stand side by side on one line where their inks share at least
// half the rows of the smaller one.
bool side_by_side(const Ink& a, const Ink& b);

// Marks the texts that read as figure labels.
void find_labels(Scene& scene);

// A label standing too close to something.
struct Finding {
    std::size_t label = 0;  // index into scene.texts
    std::string other;      // the other text's or the mark's description
    std::string what;       // "text", "text beside it", "stroke", "dot", "squared paper line"
    int gap = 0, need = 0;  // blank px it keeps, and asks
    std::size_t at = 0, other_at = 0;  // the two nearest pixels
};
// Every finding where a fresh label or mark is involved.
std::vector<Finding> check(const Scene& scene);

// The shortest move (device px) that clears label `label` of every rule as
// the scene stands, within 60 px; none when no such move exists.
std::optional<std::pair<int, int>> clearing_move(const Scene& scene, std::size_t label);

// Fewest blank pixels between two inks, across, down or slanting (-1 where
// they share a pixel), looked for up to `limit`; the nearest pixels of both.
int ink_gap(const Ink& a, const Ink& b, int width, int limit, std::size_t& at_a, std::size_t& at_b);

// Two texts against the texts' rule: the blank px between their inks
// (ink_gap, looked for up to what the rule asks) and what it asks of them,
// beside_gap side by side on one line, text_gap otherwise.
struct TextsGap {
    int gap = 0, need = 0;
    bool kept() const { return gap >= need; }
};
TextsGap texts_gap(const Ink& a, const Ink& b, int width);

// ------------------------------------------------------------ what a label names
// A straight stroke of the figure on the page, in px.
struct Segment {
    double x1, y1, x2, y2;
};

// A stroke of the figure as the eye meets it between a label and what it
// names: its middle line, point to point (a side, a polyline, an arc in
// short chords, a filled sector's outline round from its vertex, a dotted
// arc read as the curve through its dots).
using Curve = std::vector<label_places::Spot>;
// The figure's strokes that show: solid ones, and dotted arcs (a length is
// read by the dotted arc drawn between its side's ends).
struct Strokes {
    std::vector<Curve> solid, dotted;
};

// Why something of the figure stands between a label and what it names:
// the straight way from the label's ink pixel nearest to what it names (a
// point; a side, or the arc it is read by) to the nearest point of it crosses
// one of the figure's `strokes`, other than a stroke through that point and
// the side or arc it names itself; nothing when the label is in sight of it.
std::optional<std::string> sight_failure(const Ink& label, int width, const label_places::Names& names,
                                         const Strokes& strokes);

// Why a label's ink does not stand beside what it names (`names`), with the
// figure's straight strokes `sides` on the page; nothing when it does:
// - a point's name: within 40 px of its point (ink to point), and nearer to
//   its point than to any other named point of the figure, both by its
//   ink's centre and by its ink's nearest pixel;
// - a length or a ratio on a side: its centre nearer to its own side (or its
//   own arc) than to any other side of 35 px or more;
// - an angle: its centre inside the angle's opening, its ink within 80 px of the vertex;
// - a region's mark: its centre inside the region.
// How far the centre of a label's ink stands from what it names (its point,
// the middle of its side, its vertex, the middle of its region's corners).
double anchor_distance(const Ink& label, const label_places::Names& names);

// With the figure's `strokes`, also in sight of what it names (sight_failure).
std::optional<std::string> names_failure(const Ink& label, int width, const label_places::Names& names,
                                         const std::vector<Segment>& sides, const Strokes* strokes = nullptr);

}  // namespace lesson::label_rules

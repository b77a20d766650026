// What a label keeps clear of, gathered on a ground: the strokes, dots and
// texts already on the page or about to be drawn, each as the pixels the
// page sets for it, with the lines of the figure, the filled faces a label
// may not stand in and the box labels keep inside. The room rule (room.h)
// and the search's maps of moves read it through the small index at the end.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ink.h"

namespace lesson::labels {

// Pixels a word of a layer's row holds, bit x % 64 for the pixel x.
constexpr int word_bits = 64;

// The words of one layer of a ground's pixels, a bit a pixel: a page's
// worth, handed on to the next ground once this one goes (a figure the
// learner moves makes a ground at every place), so that no page of memory
// is asked of the system again for each. It keeps the words it has set, so
// that it hands them on blank again clearing those alone.
class PageWords {
public:
    PageWords();
    PageWords(const PageWords& other);
    PageWords(PageWords&& other) noexcept;
    PageWords& operator=(const PageWords& other);
    PageWords& operator=(PageWords&& other) noexcept;
    ~PageWords();
    std::uint64_t operator[](std::size_t i) const { return words_[i]; }
    // Word i becomes `value`.
    void put(std::size_t i, std::uint64_t value) {
        if (words_[i] == 0 && value != 0) set_.push_back(static_cast<std::uint32_t>(i));
        words_[i] = value;
    }
    const std::uint64_t* data() const { return words_.data(); }
    // Blank again, the words it has set cleared.
    void clear();
    std::size_t size() const { return words_.size(); }
    // The box, in words across and rows of `row_words` words, of the words
    // it has set since it was blank (some may be blank again): a box it does
    // not meet holds no set pixel. Found when asked, from the words set since
    // it was last asked.
    struct Box {
        int w0 = 1 << 30, y0 = 1 << 30, w1 = -1, y1 = -1;
        bool empty() const { return w1 < w0; }
    };
    Box set_box(int row_words) const;

private:
    std::vector<std::uint64_t> words_;
    std::vector<std::uint32_t> set_;  // the words set since it was blank (some more than once)
    mutable Box box_;                 // of the first `boxed_` of them
    mutable std::size_t boxed_ = 0;
    void hand_on();
};

class Ground {
public:
    // The page labels stand on, px.
    static constexpr int width = 1440, height = 900;

    Ground();
    // A solid stroke: a side, a line, an arc, the outline of a mark; a run
    // of touching dots counts as one. Laid as pixels only, it keeps labels
    // from it but does not stand between a label and what it names: the
    // adders below also lay the pieces the eye meets (`pieces`).
    void add_stroke(const InkRuns& runs);
    // A separate dot.
    void add_dot(const InkRuns& runs);
    // The strokes of a line of the figure drawn with the pen `pen` (px, as
    // RT_SET_LINE_WIDTH takes it: the figure says which pen each of its
    // strokes is drawn with).
    void add_line(Spot a, Spot b, float pen);
    // The sides of a mark drawn as one polyline through the points (a right
    // angle's square), as strokes with the pen `pen`.
    void add_mark_sides(const std::vector<Spot>& points, float pen);
    // A dotted arc's dots, as the page would draw them with the pen `pen`:
    // the dots that touch a neighbour (a run that shows as a line) as strokes,
    // the others as dots. `all_drawn` false: only the dots the arc keeps
    // wherever a text stands (its ends and its touching runs) count, as the
    // arc breaks for a label printed before it.
    void add_dotted_arc(const std::vector<Spot>& dots, float pen, bool all_drawn = true);
    // The same with the dots measured once (dotted_arc), for an arc that
    // counts first by the dots it keeps and, once drawn, by all of them.
    struct DottedArc {
        std::vector<Spot> spots;
        std::vector<InkRuns> dots;
        std::vector<char> touching;  // the dot touches a neighbour: part of a run that shows as a line
    };
    static DottedArc dotted_arc(const std::vector<Spot>& dots, float pen);
    void add_dotted_arc(const DottedArc& arc, bool all_drawn = true);
    // A dotted arc drawn now, after the texts on the ground: it breaks where
    // they stand, as a length arc breaks for the labels printed before it
    // and for its own: the dots the platform keeps beside those texts
    // (dots_kept_beside), its touching runs as strokes.
    void add_dotted_arc_breaking(const std::vector<Spot>& dots, float pen);
    // A filled face a label may not stand inside (it would hide the label, or
    // the label the face).
    void add_face(const std::vector<Spot>& corners);
    // A filled sector of the circle about `centre` (an angle's mark), as
    // RT_CIRCLE fills one from `start` to `end` (fractions of a turn): its
    // outline, the arc and the two radii, as strokes with the pen `pen`,
    // and its face.
    void add_sector(Spot centre, float radius, float start, float end, float pen);
    // A text, for the room texts keep from each other; where it stands among
    // `texts`, none for an empty ink (it keeps no room and takes none).
    std::optional<std::size_t> add_text(const Ink& ink);
    // The glyphs already on the page in the box, as texts.
    void add_page_texts(float left, float top, float right, float bottom);
    // Labels keep inside this box (the page by default).
    void keep_inside(float left, float top, float right, float bottom);

    // The texts added, in order.
    std::vector<Ink> texts;
    // Where true, a text keeps room_beside_text across from another on every
    // pixel row the two share, whatever the rest of their inks: a prime or
    // an index standing at the height of another label's letter reads with
    // it ("a" beside the prime of "a'" below it reads "a'").
    bool beside_on_every_row = false;

    // What the ground holds over a box of the page (its strokes, dots and
    // marks there, the pieces the eye meets there, the lines and faces that
    // come near it), with the box labels keep inside: a label that can
    // reach no further than the box is placed alike on two grounds with the
    // same view (the texts aside). A line's pen reaching into an ink, a line
    // through a point, a face holding the middle of an ink: none of them is
    // asked of a line or a face that stands clear of the box.
    struct View {
        std::vector<std::uint64_t> bits;
        std::vector<float> shapes;
        bool operator==(const View&) const = default;
    };
    View view(int x0, int y0, int x1, int y1) const;

    // What is added from here on can be taken off again (back_to), without
    // copying the ground: a figure tries several places of one of its parts
    // on one ground. The box labels keep inside and the rule for texts side
    // by side come back too.
    struct Mark {
        std::size_t texts, faces, lines, pieces, journal;
        int left, top, right, bottom;  // the box labels keep inside
        bool beside_on_every_row;
    };
    Mark mark();
    void back_to(const Mark& m);
    // A ground holding only the pixels set since the mark (what a figure's
    // try laid on the ground it shares with its other tries), and whether
    // any was set in the box (pixels, inclusive).
    Ground laid_since(const Mark& m) const;
    bool laid_since_in(const Mark& m, int x0, int y0, int x1, int y1) const;

    // ---------------------------------------------------------- the index
    // The pixels of the ground in three layers, a bit a pixel: strokes (the
    // lines among them), dots, and the strokes that are not lines (arcs,
    // marks, runs of touching dots).
    enum class Layer { strokes, dots, marks };
    // Blank again, as a new ground, its memory kept: a search that lays a
    // ground of its own each time it is asked keeps one to lay it on.
    void clear();
    // The pixels `bits` of row `y`, word `w` (x = 64 w + bit), set on the
    // layer alone (strokes copied from another ground keep their kind).
    void add_words(Layer layer, int y, int w, std::uint64_t bits);
    // Whether a pixel of the layer stands in the box (pixels, inclusive).
    bool any(Layer layer, int x0, int y0, int x1, int y1) const;
    // A page row of the layer, `row_words` words of 64 pixels from x = 0.
    const std::uint64_t* row(Layer layer, int y) const;
    int row_words() const { return row_words_; }
    // A line of the figure, with half its pen.
    struct Line {
        Spot a, b;
        float half_pen;
        float length, ux, uy;  // its length and the unit step from a towards b
    };
    const std::vector<Line>& lines() const { return lines_; }
    // Whether a line's pixels may stand in the box (pixels, inclusive).
    bool lines_in(int x0, int y0, int x1, int y1) const;
    // The figure as the eye meets it between a label and what it names: the
    // middle lines of its lines and of the sides of its marks, its arcs in
    // short chords, and its dotted arcs read as the curve through their dots
    // (also where the dots stand apart, or an arc breaks for a text).
    struct Piece {
        Spot a, b;
        int stroke = 0;  // the stroke it is a piece of: a line, an arc, a mark's sides
    };
    const std::vector<Piece>& pieces() const { return pieces_; }
    // Whether the point stands inside a filled face.
    bool in_face(Spot p) const;
    // Whether the ink stands within the box labels keep inside.
    bool inside(const Ink& ink) const;

private:
    void set(Layer layer, const InkRuns& runs);
    int row_words_;
    PageWords bits_[3];
    std::vector<Line> lines_;
    std::vector<Piece> pieces_;
    int strokes_laid_ = 0;
    void add_curve(const std::vector<Spot>& points);
    // The words changed since the first mark, with what they were.
    struct Change {
        std::size_t layer, at;
        std::uint64_t was;
    };
    bool journaling_ = false;
    std::vector<Change> journal_;
    int left_ = 0, top_ = 0, right_ = width - 1, bottom_ = height - 1;
    std::vector<std::vector<Spot>> faces_;
    struct FaceBox {
        float x0, y0, x1, y1;
    };
    std::vector<FaceBox> face_boxes_;  // each face's box: a point outside it is outside the face
};

}  // namespace lesson::labels

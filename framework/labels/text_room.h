// The room between two texts, in one place: how many blank px stand between
// two texts' inks, how much room the rule asks of them (rules.h names the
// distances) and by how much one falls short of it. Every part of the placer
// that asks it asks here: the room rule over a ground's texts (room_of), a
// search going through the moves of one label, two labels placed again
// together. What is kept for speed (a text's field of distances, what each
// move of a label found of a text, the maps of the moves short of a text)
// answers as the plain distance does; label_maps_test holds each to it.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "ground.h"
#include "move_maps.h"
#include "rules.h"

namespace lesson::labels {

// ------------------------------------------------------------ the distance
// Blank px between two inks (-1 where they overlap, 0 where they touch),
// counted across, down or slanting, up to `enough`: a pair further apart
// answers `enough`.
int blank_between(const Ink& a, const Ink& b, int enough);
// Blank px between the boxes of two inks (-1 where they meet): no pixel of
// the one stands nearer the other.
int blank_between_boxes(const Ink& a, const Ink& b);
// Blank px across between two inks on the pixel rows they share, counted up
// to `enough` (`enough` where they share no row).
int blank_across_shared_rows(const Ink& a, const Ink& b, int enough);

// ------------------------------------------------------------ the rule
// Whether two inks stand side by side on one line: they share at least half
// the rows of the smaller one (it hangs on their rows alone).
bool side_by_side(const Ink& a, const Ink& b);
// The room two texts keep between them: beside each other on one line, a
// character's advance (room_beside_text); otherwise room_from_text.
int room_between_texts(const Ink& a, const Ink& b);
// Whether the text stands near enough the ink's moves (up to `reach` each
// way) for any of them to ask room of it.
bool text_within(const Ink& text, const Ink& ink, int reach);

// Where an ink stands short of a text's room: the blank px between them and
// the room asked.
struct TextGap {
    int blank, asked;
    int short_by() const { return asked - blank; }
};
// How the ink keeps the room the text asks: none where it keeps it. With
// `every_row` (a ground's beside_on_every_row), a text also asks a
// character's advance across on every pixel row the two share, where that
// leaves the ink shorter. `blank(enough)` answers blank_between(ink, text,
// enough), or what is kept of it; it is asked only where the boxes stand
// near enough for the room to count.
template <class Blank>
std::optional<TextGap> short_of_text(const Ink& ink, const Ink& text, bool every_row, Blank&& blank) {
    // Boxes further apart than any text asks: nothing to count.
    const int boxes = blank_between_boxes(ink, text);
    if (boxes >= room_beside_text) return std::nullopt;
    TextGap gap{0, room_between_texts(ink, text)};
    if (boxes >= gap.asked && !every_row) return std::nullopt;
    gap.blank = blank(gap.asked);
    if (every_row && gap.asked < room_beside_text) {
        const int across = blank_across_shared_rows(ink, text, room_beside_text);
        if (across < room_beside_text && across - room_beside_text < gap.blank - gap.asked)
            gap = {across, room_beside_text};
    }
    if (gap.blank >= gap.asked) return std::nullopt;
    return gap;
}
inline std::optional<TextGap> short_of_text(const Ink& ink, const Ink& text, bool every_row = false) {
    return short_of_text(ink, text, every_row, [&](int enough) { return blank_between(ink, text, enough); });
}

// ------------------------------------------------------------ what is kept
// The blank px from every pixel about a text to its ink (the distance
// across, down or slanting, in whole pixels, less one), made once for a text
// a search asks about many times: blank_between(ink, text, enough) read off
// it, the same answers, for `enough` up to the margin it covers.
class TextField {
public:
    static constexpr int margin = 26;
    explicit TextField(const Ink& text);
    // blank_between(ink, text, enough); with a move, of the ink moved so.
    int blank(const Ink& ink, int enough, int dx = 0, int dy = 0) const;
    // The field of the text moved (dx, dy): the same distances.
    TextField moved(int dx, int dy) const {
        TextField field = *this;
        field.x0_ += dx, field.y0_ += dy;
        return field;
    }

private:
    int x0_ = 0, y0_ = 0, width_ = 0, height_ = 0;
    std::shared_ptr<const std::vector<unsigned char>> distance_;
};
// The field of a text, made once and kept by its ink's shape for a few
// figures' worth of texts (the same label anywhere has the same field,
// moved with it).
std::shared_ptr<const TextField> text_field(const Ink& text);

// The texts of a ground as one search asks about them: a text asked about
// often has its field made (TextField), and later asks read it off; the
// same answers as blank_between. Where the search goes through the moves of
// one ink (`moves_of`, up to `reach` each way) and asks only of inks moved
// so, what each move found of a text is kept by the two inks for the
// searches to come: a figure places its labels again and again among the
// same texts, over its tries and rounds.
class TextRooms {
public:
    explicit TextRooms(const Ground& ground, const Ink* moves_of = nullptr, int reach = 0);
    int blank(const Ink& ink, std::size_t text, int enough);
    // The text last asked that stood nearer than the room asked of it (none:
    // the ground's count of texts), and how many asks each text did so.
    std::size_t last_short() const { return last_short_; }
    int times_short(std::size_t text) const { return short_[text]; }

private:
    int blank_asked(const Ink& ink, std::size_t text, int enough);
    const Ground& ground_;
    const Ink* moves_of_ = nullptr;
    int reach_ = 0;
    std::size_t last_short_;
    std::vector<int> asked_, short_;
    std::vector<bool> looked_up_;
    std::vector<std::shared_ptr<const TextField>> fields_;
    std::vector<std::shared_ptr<std::vector<unsigned char>>> answers_;
};

// The moves of the ink (up to `reach` each way) at which it would stand
// short of the room the text asks (short_of_text, no room asked on every
// row).
Moves moves_short_of_text(const Ink& text, const Ink& ink, int reach);
// The same map, kept by the two inks and the reach for the searches to come
// (not `make`: only where it is kept already; none where it is not).
std::shared_ptr<const Moves> kept_short_of_text(const Ink& text, const Ink& ink, int reach, bool make = true);
// The moves at which the ink would touch or overlap one of the texts (no
// blank pixel between them: blank_between under 1), each text's moves kept
// by the two inks and the reach for the searches to come.
Moves moves_touching(const std::vector<Ink>& texts, const Ink& ink, int reach);

// The texts' maps one search of a label's places makes as it goes: a text
// that has left enough of the search's places short of its room gets its
// map (kept_short_of_text), and the moves a mapped text crowds are passed
// over; the other places are still asked of every text, so that a text near
// few of them costs no map. A ground that asks a text's room on every row it
// shares maps none.
class TextsShort {
public:
    TextsShort(const Ground& ground, const Ink& ink, int reach)
        : ground_(ground), ink_(ink), reach_(reach), mapped_(ground.texts.size()) {}
    // Whether any text is mapped yet.
    bool any() const { return map_.has_value(); }
    // Whether a mapped text crowds the ink moved so.
    bool at(int dx, int dy) const { return map_ && map_->at(dx, dy); }
    // A place fell short of the room of the text `texts` found short last:
    // that text mapped, once it has left enough places so.
    void fell_short(const TextRooms& texts);

private:
    const Ground& ground_;
    const Ink& ink_;
    int reach_;
    std::optional<Moves> map_;
    std::vector<bool> mapped_;
};

// Whether two labels, each moved from where it was printed, keep the room
// between them (short_of_text, no room asked on every row), for two labels
// placed again together that ask it of many pairs of their places: of the
// second one's field once asked often, and once asked very often of the map
// of the differences between their moves at which the second stands short
// of the first (kept by the two inks: made for them before, it answers from
// the first ask).
class PairRoom {
public:
    // The two inks as printed, and the two reaches added up.
    PairRoom(const Ink& a, const Ink& b, int span);
    // Whether `a` moved (adx, ady), its ink `a_at`, and `b` moved (bdx, bdy),
    // its ink `b_at`, keep their room.
    bool apart(const Ink& a_at, int adx, int ady, const Ink& b_at, int bdx, int bdy);

private:
    const Ink& a_;
    const Ink& b_;
    int span_;
    std::shared_ptr<const Moves> short_by_difference_;
    std::shared_ptr<const TextField> field_b_;
    int asked_ = 0, asked_in_all_ = 0;
};

}  // namespace lesson::labels

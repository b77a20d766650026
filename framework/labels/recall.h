// What one label placed again and again keeps of its places (a figure trying
// a part of itself several ways, a figure the learner moves), in parts by
// what each remembers, each made when first asked for and saying itself
// whether it is: what the label names at each move (Naming), its maps of the
// ground about it (SharedFinds, WholeFinds), where it went among which texts
// (WhereItWent); LabelRecall gathers them for one label. Private to the
// placer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "move_maps.h"
#include "own_lines.h"
#include "placing.h"

namespace lesson::labels {

struct LabelRecall;

// Where two labels went when placed again together, on one ground (the
// same strokes, dots and marks about them), among the other texts within
// their reach as they stood: the same two among the same texts go there
// again. Each label is told by its recall, which holds one wish.
struct PairWent {
    const LabelRecall* a;
    const LabelRecall* b;
    bool legible_only;
    std::vector<Ink> others;
    bool found;
    Placed placed_a, placed_b;
};
using PairsWent = std::vector<PairWent>;

// A figure's ground shared by its tries, and what the try at hand laid on
// it: the whole ground, where the try's part begins on it (its pixels,
// pieces and lines laid since `split`), and the two apart, made when first
// asked for.
class Layers {
public:
    int figure = 0;
    Ground::Mark split{};
    // The pairs placed again together on the figure's tries.
    PairsWent pairs_went;
    // A new try laid on `whole` since `split`.
    void lay(const Ground& whole, const Ground::Mark& at) {
        whole_ = &whole, split = at;
        part_.reset();
    }
    // Whether the try set any pixel in the box.
    bool part_in(int x0, int y0, int x1, int y1) const { return whole_->laid_since_in(split, x0, y0, x1, y1); }
    const Ground& part() {
        if (!part_) part_ = whole_->laid_since(split);
        return *part_;
    }
    // The ground before any try (the same for every try of the figure).
    const Ground& shared() {
        if (!shared_) {
            shared_ = *whole_;
            shared_->back_to(split);
        }
        return *shared_;
    }

private:
    const Ground* whole_ = nullptr;
    std::optional<Ground> shared_, part_;
};

// Moves in the order they are tried (candidates.h), a bit a move: the k-th
// at bit k % 64 of word k / 64.
using MovesInOrder = std::vector<std::uint64_t>;

// Which of a label's maps on the whole ground opens the moves a search goes
// through, and whether the moves on the lines through its point are taken
// off it.
enum class Open { unblocked, apart, legible, grazing, rest };
struct Opened {
    Open map;
    bool off_own_lines = false;
    bool operator==(const Opened&) const = default;
};

// What the label names at each move, for one test of belonging (the wish's
// own, or its looser one for places further out), an answer a move by the
// moves' order (-1: not yet asked): whether it belongs there by what it
// names, the same on any ground; and whether it stands in sight of what it
// names there, over the figure's shared ground and over the try's part,
// which hang on the ground. Once a search goes through a map of moves, the
// moves known not to belong and known to stand out of sight are kept as maps
// too, each answer learnt from then on set on them as it comes.
class Naming {
public:
    bool known_not_to_belong(std::size_t k) const { return k < belongs_.size() && belongs_[k] == 0; }
    bool known_out_of_sight(std::size_t k) const {
        return (k < sight_shared_.size() && sight_shared_[k] == 0) || (k < sight_part_.size() && sight_part_[k] == 0);
    }
    // Whether it belongs at the k-th move by `names` (`at()` the ink moved
    // there), asked once.
    template <class Moved>
    bool belongs_at(std::size_t k, const Belongs& names, Moved& at) {
        if (k >= belongs_.size()) belongs_.resize(k + 1, -1);
        if (belongs_[k] < 0) learn(k, belongs_, not_named_, !names || names(at()));
        return belongs_[k] == 1;
    }
    // It is known not to belong at the k-th move (its box too far off).
    void know_not_to_belong(std::size_t k) {
        if (k >= belongs_.size()) belongs_.resize(k + 1, -1);
        learn(k, belongs_, not_named_, false);
    }
    // Whether it stands in sight of what it names at the k-th move, asked
    // once over the shared ground and once over the try's part.
    template <class Moved>
    bool in_sight_at(std::size_t k, const LinesOfSight& lines, Moved& at) {
        // The way from the ink to what it names, found once for both.
        std::optional<SightLines::Way> way;
        for (auto [answers, over, unseen] : {std::tuple{&sight_shared_, &lines.shared, &unseen_shared_},
                                             std::tuple{&sight_part_, &lines.part, &unseen_part_}}) {
            if (over->none()) continue;
            if (k >= answers->size()) answers->resize(k + 1, -1);
            if ((*answers)[k] < 0) {
                if (!way) way = over->way_from(at());
                learn(k, *answers, *unseen, over->clear(*way));
            }
            if ((*answers)[k] == 0) return false;
        }
        return true;
    }
    // The maps of the moves known not to belong by `names` (every move whose
    // box stands further than the name's reach among them), and known to
    // stand out of sight: over the shared ground, over the try's part (the
    // first kept for the figure's other tries).
    const Moves& not_named(const Wish& wish, const Belongs& names);
    std::pair<const Moves&, const Moves&> out_of_sight(int reach);
    // The ground changed: what was asked of the try's part goes, and where
    // `shared_too` what was asked of the shared ground (what it names stays).
    void forget_sight(bool shared_too) {
        sight_part_.clear(), unseen_part_.reset();
        if (shared_too) sight_shared_.clear(), unseen_shared_.reset();
    }

private:
    std::vector<signed char> belongs_, sight_shared_, sight_part_;
    std::optional<Moves> not_named_, unseen_shared_, unseen_part_;
    // Learns the answer at the k-th move, on its map too where the map is made.
    static void learn(std::size_t k, std::vector<signed char>& answers, std::optional<Moves>& known_not, bool yes);
};

// A label's maps of one ground about its ink, for its whole reach: [g] the
// moves at which it stands less than g px blank from the strokes (g up to
// room_from_stroke), from the dots (up to room_from_dot); and at which a
// stroke that is not a line overlaps it.
struct GroundMaps {
    std::vector<Moves> strokes, dots;
    Moves marks;
};

// The maps of the whole ground (the shared ground's, joined by what the try
// laid within reach), and read off them: the moves at which no stroke or dot
// overlaps the ink (apart); at which only lines overlap it (where a line may
// graze it); at which it keeps all its room from strokes and dots (not
// blocked).
struct LabelMaps : GroundMaps {
    Moves apart, only_lines, unblocked;
    // Blank px to the strokes and to the dots at a move, up to the room
    // asked (-1: overlapping).
    int blank_strokes(int dx, int dy) const { return blank_at(strokes, dx, dy); }
    int blank_dots(int dx, int dy) const { return blank_at(dots, dx, dy); }
    // The moves at which nothing the maps hold touches its ink (a blank
    // pixel at least between it and every stroke and dot): the places that
    // may be legible, the texts aside.
    Moves legible() const;
};

// What a label found on its figure's shared ground (the ground before any
// try is laid): it holds for every try of the figure. Each part is made when
// first asked for.
struct SharedFinds {
    std::optional<GroundMaps> maps;
    // The moves blocked by its strokes or dots, over the reach the search
    // has gone to.
    std::optional<Moves> blocked;
    // The moves at which a line surely reaches deeper than the wish's graze
    // into the ink (deeper_moves).
    std::optional<Moves> deeper;
    // How deep its lines reach into the ink at each move (by the moves'
    // order; below 0: not yet asked; a depth past the graze stands for any
    // such).
    std::vector<float> depth;
};

// What a label found on the whole ground (the shared one's where the try
// laid nothing within its reach): it holds while the ground within its reach
// stays as it was.
struct WholeFinds {
    std::optional<LabelMaps> maps;
    // The moves at which it stands short of its room from strokes or dots,
    // over the reach the search has gone to at least (the maps answer for its
    // whole reach).
    std::optional<Moves> blocked;
    // The moves its searches went through, put in the order they are tried
    // (for_each_place), by the map that opened them (Opened), the test of
    // belonging asked and whether the line of sight was asked: those not
    // known then to be passed over. A search that goes through them again
    // on this ground takes them as they were put; what it has learnt since
    // (a move that does not belong, or stands out of sight) it passes over
    // as it comes to it.
    struct InOrder {
        Opened opened;
        int test;
        bool sighted;
        MovesInOrder moves;
    };
    std::list<InOrder> in_order;
    // A point's name's maps beside the lines through its point, and beside
    // every line (breaking a line under it): the strokes alone decide them.
    std::shared_ptr<const BesideOwnLines> beside_own, beside_every;
};

// The box of every place a search asked the room of: the texts within
// room_beside_text of one of them are all the texts it read.
struct Asked {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
    void take(const Ink& ink) { take(ink, 0, 0); }
    // The ink moved (dx, dy).
    void take(const Ink& ink, int dx, int dy) {
        x0 = std::min(x0, ink.x0 + dx), y0 = std::min(y0, ink.y0 + dy);
        x1 = std::max(x1, ink.x1 + dx), y1 = std::max(y1, ink.y1 + dy);
    }
    // Whether a text's box comes near enough one of the places for its room
    // to count there.
    bool reads(const Ink& text) const {
        const int r = room_beside_text + 1;
        return text.x0 <= x1 + r && text.x1 >= x0 - r && text.y0 <= y1 + r && text.y1 >= y0 - r;
    }
};

// Where a label went, with the texts its search read (in the ground's
// order): among the same texts there it goes to the same place, whatever
// other labels stand elsewhere. It holds while the ground within its reach
// stays as it was.
class WhereItWent {
public:
    // What the search at hand has read.
    Asked read;
    // Where it went among the ground's texts as they stand now, if its
    // search has read the same texts before.
    const Placed* among(const std::vector<Ink>& texts) const;
    // Remembers where it went, the search at hand having read `read` of `texts`.
    void remember(const std::vector<Ink>& texts, const Placed& placed);
    void forget() { went_.clear(); }

private:
    struct Went {
        Asked read;
        std::vector<Ink> texts;
        Placed placed;
    };
    std::vector<Went> went_;
};

// What one label knows of its places, in parts by what each remembers: what
// it names at each move (the same on any ground, its line of sight aside);
// its maps of the ground about it and how deep the lines reach into it, on
// its figure's shared ground and on the whole ground; where it went among
// which texts. Each part knows itself whether it holds; what hangs on the
// ground holds while the ground within its reach (`seen`) stays as it was.
struct LabelRecall {
    // The wish it was made for (its ink, reach, graze and what it names, as
    // wish_key says them): a recall holds for that wish alone.
    std::vector<float> wish;
    // What it names at each move, for each test of belonging (Test).
    Naming naming[2];
    // The figure's ground and the try's part, while placing on them (none:
    // one ground alone).
    Layers* layers = nullptr;
    // What it found on the shared ground of the figure `figure`.
    int figure = -1;
    SharedFinds shared;
    // What it found on the whole ground; and the ground within its reach and
    // between it and what it names as it stood then, kept once its figure's
    // labels end short of room, for the next placing to tell whether it
    // stayed (none: not kept).
    WholeFinds whole;
    std::optional<Ground::View> seen;
    // Where it went among which texts.
    WhereItWent went;
    // The moves at which it touches the lines through its point, with those
    // lines: the same lines give the same moves, on any ground.
    struct OnOwnLines {
        std::vector<float> lines;
        Moves moves;
    };
    std::optional<OnOwnLines> on_own_lines;

    // The maps of the whole ground for the wish's whole reach, made once.
    const LabelMaps& make(const Ground& ground, const Wish& wish);
    // A point's name's maps beside the lines through its point, or beside
    // every line of the ground (`every_line`), made once for the whole
    // ground.
    const BesideOwnLines& beside(const Ground& ground, const Wish& wish, bool every_line);
    // Those maps, where they are made.
    const LabelMaps* maps() const { return whole.maps ? &*whole.maps : nullptr; }
    // The moves blocked by strokes or dots within `reach` at least.
    const Moves& blocked_within(const Ground& ground, const Wish& wish, int reach);
    // The moves at which it touches the lines `own` through its point
    // (moves_on_lines), made once for those lines.
    const Moves& moves_on_own_lines(const std::vector<const Ground::Line*>& own, const Wish& wish);
    // The moves at which a line of the shared ground surely reaches deeper
    // than the wish's graze into the ink (deeper_moves).
    const Moves& deeper_than_graze(const Ground& ground, const Wish& wish) {
        if (!shared.deeper)
            shared.deeper = deeper_moves(ground, 0, layers ? layers->split.lines : ground.lines().size(), wish.ink,
                                         wish.reach, wish.graze);
        return *shared.deeper;
    }
    // How deep the lines reach into the ink at the k-th move (`at()` the ink
    // moved there), counted up to `enough` (line_depth): the shared ground's
    // lines asked once, the try's own each time.
    template <class Moved>
    float depth_at(std::size_t k, const Ground& ground, float enough, Moved& at) {
        const std::size_t split = layers ? layers->split.lines : ground.lines().size();
        std::vector<float>& depth = shared.depth;
        if (k >= depth.size()) depth.resize(k + 1, -1);
        if (depth[k] < 0) depth[k] = line_depth(ground, at(), enough, 0, split);
        if (split >= ground.lines().size()) return depth[k];
        return std::max(depth[k], line_depth(ground, at(), enough, split));
    }
    // The ground within its reach changed: what was found on the whole
    // ground goes, and where `shared_too` what was found on the shared
    // ground (what it names stays).
    void forget_ground(bool shared_too);
};

// What a wish is made of, for a recall to tell it again; empty where what it
// names cannot be told again (a test of the unit's own making).
std::vector<float> wish_key(const Wish& wish);

// The inks of texts and the placings of figures a memory keeps.
struct Memory::Kept {
    std::map<std::tuple<Text, Text, float>, Ink> texts;  // by text, face and size, the pen at the origin
    std::map<std::vector<float>, Tried> figures;         // by what fixes each figure
    int grounds_made = 0;                                // grounds its figures' tries were laid on
};

// What the solver reads of a memory.
struct MemoryAccess {
    static std::map<std::vector<float>, Tried>& of(Memory& memory) { return memory.kept_->figures; }
    static std::vector<std::unique_ptr<LabelRecall>>& recalls(Memory& memory) { return memory.recalls_; }
    static int& grounds_made(Memory& memory) { return memory.kept_->grounds_made; }
};

}  // namespace lesson::labels

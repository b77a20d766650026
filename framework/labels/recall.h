// What one label placed again and again keeps of its places (a figure trying
// a part of itself several ways, a figure the learner moves): private to the
// placer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "move_maps.h"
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

// What one label knows of its places: what it names at each move (the same
// on any ground); where its ink would come near the strokes, dots and marks,
// the same however the other labels stand; how deep the lines reach into
// it; where it went among which texts. What hangs on the ground holds while
// the ground within its reach (`seen`) stays as it was.
struct LabelRecall {
    // ---------------------------------------------------------- the wish
    // The wish it was made for (its ink, reach, graze and what it names,
    // as wish_key says them): a recall holds for that wish alone.
    std::vector<float> wish;
    // ---------------------------------------------------------- what it names
    // For each test of belonging (the wish's own, and its looser one for
    // places further out): whether the label names what it should at each
    // move, and whether it stands in sight of it there, over the figure's
    // shared ground and over the try's part, on the ground it was asked on
    // (by the moves' order; -1: not yet asked). The maps beside them (made
    // once a search goes through the maps) mark the moves known not to
    // belong (their box too far off, or asked) and known to stand out of
    // sight.
    struct Naming {
        std::vector<signed char> belongs, shared_sight, sight;
        Moves not_named, out_of_sight;
        bool not_named_made = false, out_of_sight_made = false;
    };
    Naming naming[2];

    bool known_not_to_belong(int test, std::size_t k) const {
        const std::vector<signed char>& b = naming[test].belongs;
        return k < b.size() && b[k] == 0;
    }
    bool known_out_of_sight(int test, std::size_t k) const {
        const Naming& n = naming[test];
        return (k < n.shared_sight.size() && n.shared_sight[k] == 0) || (k < n.sight.size() && n.sight[k] == 0);
    }
    // Whether it belongs at the k-th move by `names` (`at()` the ink moved
    // there), asked once.
    template <class Moved>
    bool belongs_at(int test, std::size_t k, const Belongs& names, Moved& at) {
        std::vector<signed char>& b = naming[test].belongs;
        if (k >= b.size()) b.resize(k + 1, -1);
        if (b[k] < 0) learn(k, b, naming[test].not_named, naming[test].not_named_made, !names || names(at()));
        return b[k] == 1;
    }
    // It is known not to belong at the k-th move (its box too far off).
    void know_not_to_belong(int test, std::size_t k) {
        std::vector<signed char>& b = naming[test].belongs;
        if (k >= b.size()) b.resize(k + 1, -1);
        learn(k, b, naming[test].not_named, naming[test].not_named_made, false);
    }
    // Whether it stands in sight of what it names at the k-th move, asked
    // once over the shared ground and once over the try's part.
    template <class Moved>
    bool in_sight_at(int test, std::size_t k, const LinesOfSight& lines, Moved& at) {
        Naming& n = naming[test];
        // The way from the ink to what it names, found once for both.
        std::optional<SightLines::Way> way;
        for (auto [answers, over] : {std::pair{&n.shared_sight, &lines.shared}, std::pair{&n.sight, &lines.part}}) {
            if (over->none()) continue;
            if (k >= answers->size()) answers->resize(k + 1, -1);
            if ((*answers)[k] < 0) {
                if (!way) way = over->way_from(at());
                learn(k, *answers, n.out_of_sight, n.out_of_sight_made, over->clear(*way));
            }
            if ((*answers)[k] == 0) return false;
        }
        return true;
    }
    // The maps of the moves known not to belong by `names` (every move whose
    // box stands further than the name's reach among them), and known to
    // stand out of sight.
    const Moves& not_named(int test, const Wish& wish, const Belongs& names);
    const Moves& out_of_sight(int test, int reach);

    // ---------------------------------------------------------- the ground
    // What the label found on the ground, in two parts where its figure
    // tries several ways of laying a part of itself on one shared ground:
    // what it found on the shared ground holds for every try of the figure
    // (`figure`), what it found on the whole ground while the ground within
    // its reach (`seen`) stays as it was.
    Layers* layers = nullptr;  // the figure's ground and the try's part, while placing on them
    int figure = -1;
    Ground::View seen;
    bool seen_kept = false;
    // The shared ground's maps: [g] the moves at which it stands less than
    // g px blank from the strokes, from the dots; at which a stroke not a
    // line overlaps it; and how deep the lines reach into it at each move
    // (by the moves' order; below 0: not yet asked; a depth past the graze
    // stands for any such).
    std::vector<Moves> shared_strokes, shared_dots;
    Moves shared_marks;
    bool shared_made = false;
    std::vector<float> depth;
    // The moves blocked by its strokes or dots, over the reach the search
    // has gone to.
    Moves shared_blocked;
    bool shared_blocked_made = false;
    // The moves at which a line of the shared ground surely reaches deeper
    // than the wish's graze into it (deeper_moves).
    Moves deeper;
    bool deeper_made = false;
    const Moves& deeper_than_graze(const Ground& ground, const Wish& wish) {
        if (!deeper_made) {
            deeper = deeper_moves(ground, 0, layers ? layers->split.lines : ground.lines().size(), wish.ink, wish.reach,
                                  wish.graze);
            deeper_made = true;
        }
        return deeper;
    }
    // The same maps of the whole ground (the shared one's where the try laid
    // nothing within its reach).
    std::vector<Moves> strokes, dots;
    Moves marks;
    bool made = false;
    // Read off them: the moves at which no stroke or dot overlaps it
    // (apart); at which only lines overlap it (where a line may graze it);
    // at which it keeps all its room from strokes and dots (not blocked).
    Moves apart, only_lines, unblocked;
    // Blank px to the strokes and to the dots at a move, up to the room
    // asked (-1: overlapping).
    int blank_strokes(int dx, int dy) const { return blank_at(strokes, dx, dy); }
    int blank_dots(int dx, int dy) const { return blank_at(dots, dx, dy); }
    // The moves at which it stands short of its room from strokes or dots,
    // over `reach` at least (the maps above answer for its whole reach).
    Moves blocked;
    bool blocked_made = false;
    // How deep the lines reach into the ink at the k-th move (`at()` the ink
    // moved there), counted up to `enough` (line_depth).
    template <class Moved>
    float depth_at(std::size_t k, const Ground& ground, float enough, Moved& at) {
        const std::size_t split = layers ? layers->split.lines : ground.lines().size();
        if (k >= depth.size()) depth.resize(k + 1, -1);
        if (depth[k] < 0) depth[k] = line_depth(ground, at(), enough, 0, split);
        if (split >= ground.lines().size()) return depth[k];
        return std::max(depth[k], line_depth(ground, at(), enough, split));
    }

    // Makes the maps of strokes, dots and marks for the wish's whole reach.
    void make(const Ground& ground, const Wish& wish);
    // The moves blocked by strokes or dots within `reach` at least.
    const Moves& blocked_within(const Ground& ground, const Wish& wish, int reach);
    // The ground within its reach changed: what was found on the whole
    // ground goes, and where `shared_too` what was found on the shared
    // ground (what it names stays).
    void forget_ground(bool shared_too);

    // ---------------------------------------------------------- where it went
    // The box of every place its search asked the room of (the texts within
    // room_beside_text of one of them are all the texts it read).
    struct Asked {
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
        void take(const Ink& ink) { take(ink, 0, 0); }
        // The ink moved (dx, dy).
        void take(const Ink& ink, int dx, int dy) {
            x0 = std::min(x0, ink.x0 + dx), y0 = std::min(y0, ink.y0 + dy);
            x1 = std::max(x1, ink.x1 + dx), y1 = std::max(y1, ink.y1 + dy);
        }
        // Whether a text's box comes near enough one of the places for its
        // room to count there.
        bool reads(const Ink& text) const {
            const int r = room_beside_text + 1;
            return text.x0 <= x1 + r && text.x1 >= x0 - r && text.y0 <= y1 + r && text.y1 >= y0 - r;
        }
    } asked;
    // Where it went, with the texts its search read (in the ground's order):
    // among the same texts there it goes to the same place, whatever other
    // labels stand elsewhere.
    struct Went {
        Asked asked;
        std::vector<Ink> texts;
        Placed placed;
    };
    std::vector<Went> went;
    // Where it went among the ground's texts as they stand now, if its
    // search has read the same texts before.
    const Placed* went_among(const std::vector<Ink>& texts) const;
    // Remembers where it went, its search having read `asked` of `texts`.
    void remember(const std::vector<Ink>& texts, const Placed& placed);

private:
    static int blank_at(const std::vector<Moves>& near, int dx, int dy) {
        int blank = static_cast<int>(near.size()) - 1;
        while (blank >= 0 && near[static_cast<std::size_t>(blank)].at(dx, dy)) --blank;
        return blank;
    }
    // Learns the answer at the k-th move, on its map too where the map is made.
    static void learn(std::size_t k, std::vector<signed char>& answers, Moves& known_not, bool map_made, bool yes);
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

// What the placer keeps from one placing to the next (placing.h, recall.h).
#include <algorithm>
#include <cmath>

#include "candidates.h"
#include "recall.h"

namespace lesson::labels {

namespace {

// Sets the moves from dx = `from` to `to` on row dy.
void set_moves(Moves& m, int from, int to, int dy) {
    std::uint64_t* row = m.bits.data() + static_cast<std::size_t>((dy + m.reach) * m.row_words);
    for (int j = from + m.reach; j <= to + m.reach;) {
        const int bit = j % 64, n = std::min(64 - bit, to + m.reach - j + 1);
        row[j / 64] |= (n == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << n) - 1)) << bit;
        j += n;
    }
}

void set_move(Moves& m, int dx, int dy) {
    const int j = dx + m.reach;
    m.bits[static_cast<std::size_t>((dy + m.reach) * m.row_words + j / 64)] |= std::uint64_t{1} << (j % 64);
}

}  // namespace

void LabelRecall::learn(std::size_t k, std::vector<signed char>& answers, Moves& known_not, bool map_made, bool yes) {
    answers[k] = yes;
    if (!yes && map_made) {
        const Move& m = move_at(k);
        set_move(known_not, m.dx, m.dy);
    }
}

const Moves& LabelRecall::not_named(int test, const Wish& wish, const Belongs& names) {
    Naming& n = naming[test];
    if (n.not_named_made) return n.not_named;
    const int reach = wish.reach;
    n.not_named = no_moves(reach);
    if (names.reach >= 0) {
        // On each row of moves the places whose box comes within the name's
        // reach run without a gap (the box's distance falls, then rises, as
        // it moves across): found at each end by halving.
        for (int dy = -reach; dy <= reach; ++dy) {
            auto far = [&](int dx) { return names.too_far(wish.ink, dx, dy); };
            // The move that brings the box nearest across.
            const float middle = names.near.x - (static_cast<float>(wish.ink.x0 + wish.ink.x1) + 1) / 2;
            const int mid = std::clamp(static_cast<int>(std::lround(middle)), -reach, reach);
            if (far(mid)) {
                set_moves(n.not_named, -reach, reach, dy);
                continue;
            }
            int lo = -reach - 1, hi = mid;  // far(lo) (or off the row), !far(hi)
            while (hi - lo > 1) {
                const int m = lo + (hi - lo) / 2;
                (far(m) ? lo : hi) = m;
            }
            set_moves(n.not_named, -reach, lo, dy);
            const int left = lo + 1;  // the first place within reach
            lo = mid, hi = reach + 1;  // !far(lo), far(hi) (or off the row)
            while (hi - lo > 1) {
                const int m = lo + (hi - lo) / 2;
                (far(m) ? hi : lo) = m;
            }
            set_moves(n.not_named, hi, reach, dy);
            // Of those, the places whose middle is nearer another point: where
            // the middle passes or fails by a margin, the moves within half
            // of it do the same, and only the rest are asked.
            if (names.by_middle) {
                const Ink& ink = wish.ink;
                const float y = static_cast<float>(ink.y0 + dy + ink.y1 + dy + 1) / 2.0f;
                constexpr double sure = 0.01;  // far more than the test's rounding
                for (int dx = left; dx < hi;) {
                    const Spot m{static_cast<float>(ink.x0 + dx + ink.x1 + dx + 1) / 2.0f, y};
                    const double by = names.middle_margin ? names.middle_margin(m) : 0;
                    const int alike = std::abs(by) > sure ? static_cast<int>((std::abs(by) - sure) / 2) : 0;
                    if (alike > 0) {
                        if (by < 0) set_moves(n.not_named, dx, std::min(dx + alike, hi - 1), dy);
                        dx += alike + 1;
                        continue;
                    }
                    if (!names.by_middle(m)) set_move(n.not_named, dx, dy);
                    ++dx;
                }
            }
        }
    }
    for (std::size_t k = 0; k < n.belongs.size(); ++k)
        if (n.belongs[k] == 0) set_move(n.not_named, move_at(k).dx, move_at(k).dy);
    n.not_named_made = true;
    return n.not_named;
}

const Moves& LabelRecall::out_of_sight(int test, int reach) {
    Naming& n = naming[test];
    if (n.out_of_sight_made) return n.out_of_sight;
    n.out_of_sight = no_moves(reach);
    for (const std::vector<signed char>* answers : {&n.shared_sight, &n.sight})
        for (std::size_t k = 0; k < answers->size(); ++k)
            if ((*answers)[k] == 0) set_move(n.out_of_sight, move_at(k).dx, move_at(k).dy);
    n.out_of_sight_made = true;
    return n.out_of_sight;
}

void LabelRecall::make(const Ground& ground, const Wish& wish) {
    if (made) return;
    using Layer = Ground::Layer;
    // The maps of one ground. Where none of its strokes within reach is a
    // line, the strokes that are not lines are all of them, and where it has
    // none of those, none of its moves meets one.
    auto maps_of = [&](const Ground& of, std::vector<Moves>& near_strokes, std::vector<Moves>& near_dots, Moves& over) {
        near_strokes = near_moves(of, wish.ink, wish.reach, Layer::strokes, room_from_stroke);
        near_dots = near_moves(of, wish.ink, wish.reach, Layer::dots, room_from_dot);
        const int wide = wish.reach;
        const Ink& ink = wish.ink;
        if (!of.any(Layer::marks, ink.x0 - wide, ink.y0 - wide, ink.x1 + wide, ink.y1 + wide)) {
            over = near_strokes[0];
            std::fill(over.bits.begin(), over.bits.end(), 0);
        } else if (!of.lines_in(ink.x0 - wide, ink.y0 - wide, ink.x1 + wide, ink.y1 + wide)) {
            over = near_strokes[0];
        } else {
            over = near_moves(of, wish.ink, wish.reach, Layer::marks, 0)[0];
        }
    };
    // What the try laid within reach joins the shared ground's maps: a move
    // comes within g px of the whole ground where it does of either part.
    // Where it laid nothing there, the whole ground there is the shared one.
    const int wide = wish.reach + room_from_stroke;
    const Ink& ink = wish.ink;
    const bool part_near = layers && layers->part_in(ink.x0 - wide, ink.y0 - wide, ink.x1 + wide, ink.y1 + wide);
    if (!shared_made) {
        maps_of(part_near ? layers->shared() : ground, shared_strokes, shared_dots, shared_marks);
        shared_made = true;
    }
    strokes = shared_strokes, dots = shared_dots, marks = shared_marks;
    if (part_near) {
        std::vector<Moves> part_strokes, part_dots;
        Moves part_marks;
        maps_of(layers->part(), part_strokes, part_dots, part_marks);
        auto join = [](Moves& into, const Moves& more) {
            for (std::size_t i = 0; i < into.bits.size(); ++i) into.bits[i] |= more.bits[i];
        };
        for (std::size_t g = 0; g < strokes.size(); ++g) join(strokes[g], part_strokes[g]);
        for (std::size_t g = 0; g < dots.size(); ++g) join(dots[g], part_dots[g]);
        join(marks, part_marks);
    }
    apart = only_lines = unblocked = strokes[0];
    for (std::size_t i = 0; i < apart.bits.size(); ++i) {
        const std::uint64_t overlapped = strokes[0].bits[i], dotted = dots[0].bits[i];
        apart.bits[i] = ~overlapped & ~dotted;
        only_lines.bits[i] = overlapped & ~dotted & ~marks.bits[i];
        unblocked.bits[i] = ~strokes.back().bits[i] & ~dots.back().bits[i];
    }
    made = true;
}

const Moves& LabelRecall::blocked_within(const Ground& ground, const Wish& wish, int reach) {
    if (blocked_made && blocked.reach >= reach) return blocked;
    // A label that finds no place near the wish and may be hemmed in will
    // likely want the maps above; so will one that wanted them on another
    // try of its figure.
    if ((reach > 16 && (wish.graze > 0 || wish.further)) || shared_made) make(ground, wish);
    if (made) {
        blocked = strokes.back();
        const Moves& d = dots.back();
        for (std::size_t i = 0; i < blocked.bits.size(); ++i) blocked.bits[i] |= d.bits[i];
    } else {
        // The shared ground's map, kept for the figure's other tries, and
        // what the try laid within reach.
        if (!shared_blocked_made || shared_blocked.reach < reach) {
            const int wide = reach + room_from_stroke;
            const Ink& ink = wish.ink;
            const bool part_near = layers && layers->part_in(ink.x0 - wide, ink.y0 - wide, ink.x1 + wide, ink.y1 + wide);
            shared_blocked = blocked_moves(part_near ? layers->shared() : ground, ink, reach);
            shared_blocked_made = true;
        }
        blocked = shared_blocked;
        if (blocked.reach > reach) reach = blocked.reach;
        const int wide = reach + room_from_stroke;
        const Ink& ink = wish.ink;
        if (layers && layers->part_in(ink.x0 - wide, ink.y0 - wide, ink.x1 + wide, ink.y1 + wide)) {
            const Moves part = blocked_moves(layers->part(), ink, reach);
            for (std::size_t i = 0; i < blocked.bits.size(); ++i) blocked.bits[i] |= part.bits[i];
        }
    }
    blocked_made = true;
    return blocked;
}

void LabelRecall::forget_ground(bool shared_too) {
    strokes.clear(), dots.clear(), marks = {}, made = false;
    apart = only_lines = unblocked = {};
    blocked = {}, blocked_made = false;
    for (Naming& n : naming) {
        n.sight.clear(), n.out_of_sight = {}, n.out_of_sight_made = false;
        if (shared_too) n.shared_sight.clear();
    }
    if (shared_too) {
        shared_strokes.clear(), shared_dots.clear(), shared_marks = {}, shared_made = false;
        shared_blocked = {}, shared_blocked_made = false;
        depth.clear(), deeper = {}, deeper_made = false;
    }
    went.clear();
}

const Placed* LabelRecall::went_among(const std::vector<Ink>& texts) const {
    for (const Went& w : went) {
        std::size_t read = 0;
        bool same = true;
        for (const Ink& t : texts) {
            if (!w.asked.reads(t)) continue;
            if (read == w.texts.size() || !same_ink(t, w.texts[read])) {
                same = false;
                break;
            }
            ++read;
        }
        if (same && read == w.texts.size()) return &w.placed;
    }
    return nullptr;
}

void LabelRecall::remember(const std::vector<Ink>& texts, const Placed& placed) {
    Went w{asked, {}, placed};
    for (const Ink& t : texts)
        if (asked.reads(t)) w.texts.push_back(t);
    went.push_back(std::move(w));
}

std::vector<float> wish_key(const Wish& wish) {
    const bool told = (!wish.belongs || !wish.belongs.key.empty()) && (!wish.further || !wish.further.key.empty());
    if (!told) return {};
    const Ink& ink = wish.ink;
    std::vector<float> key{static_cast<float>(wish.reach), wish.graze, static_cast<float>(ink.x0), static_cast<float>(ink.y0),
                           static_cast<float>(ink.x1), static_cast<float>(ink.y1), static_cast<float>(ink.runs.size())};
    for (const InkRun& r : ink.runs) key.insert(key.end(), {static_cast<float>(r.y), static_cast<float>(r.x0), static_cast<float>(r.x1)});
    for (const Belongs* names : {&wish.belongs, &wish.further}) {
        key.push_back(static_cast<float>(names->key.size()));
        key.insert(key.end(), names->key.begin(), names->key.end());
    }
    return key;
}

Memory::Memory() : kept_(std::make_unique<Kept>()) {}
Memory::~Memory() = default;

Ink Memory::text_ink(Spot pen, const Text& text) {
    const auto key = std::make_tuple(text, RT_GET_FONT_NAME(), RT_GET_FONT_SIZE());
    auto found = kept_->texts.find(key);
    if (found == kept_->texts.end()) found = kept_->texts.emplace(key, labels::text_ink({0, 0}, text)).first;
    return shifted(found->second, static_cast<int>(pen.x), static_cast<int>(pen.y));
}

}  // namespace lesson::labels

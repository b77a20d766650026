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

void Naming::learn(std::size_t k, std::vector<signed char>& answers, std::optional<Moves>& known_not, bool yes) {
    answers[k] = yes;
    if (!yes && known_not) {
        const Move& m = move_at(k);
        set_move(*known_not, m.dx, m.dy);
    }
}

const Moves& Naming::not_named(const Wish& wish, const Belongs& names) {
    if (not_named_) return *not_named_;
    const int reach = wish.reach;
    Moves known = no_moves(reach);
    if (names.reach >= 0) {
        // On each row of moves the places whose box comes within the name's
        // reach run without a gap (the box's distance falls, then rises, as
        // it moves across): each end found by stepping from where the
        // distance across the row's height leaves says it falls.
        const Ink& ink = wish.ink;
        const Spot p = names.near;
        for (int dy = -reach; dy <= reach; ++dy) {
            auto far = [&](int dx) { return names.too_far(ink, dx, dy); };
            // The move that brings the box nearest across.
            const float middle = p.x - (static_cast<float>(ink.x0 + ink.x1) + 1) / 2;
            const int mid = std::clamp(static_cast<int>(std::lround(middle)), -reach, reach);
            if (far(mid)) {
                set_moves(known, -reach, reach, dy);
                continue;
            }
            const float down = std::max({static_cast<float>(ink.y0 + dy) + 0.5f - p.y, 0.0f,
                                         p.y - static_cast<float>(ink.y1 + dy) - 0.5f});
            const float across = std::sqrt(std::max(names.reach * names.reach - down * down, 0.0f));
            // The last move far off before the places within reach (-reach - 1:
            // none on the row) ...
            int lo = std::clamp(static_cast<int>(std::ceil(p.x - static_cast<float>(ink.x1) - 0.5f - across)) - 1,
                                -reach - 1, mid - 1);
            while (lo >= -reach && !far(lo)) --lo;
            while (lo + 1 < mid && far(lo + 1)) ++lo;
            set_moves(known, -reach, lo, dy);
            const int left = lo + 1;  // the first place within reach
            // ... and the first far off after them (reach + 1: none).
            int hi = std::clamp(static_cast<int>(std::floor(p.x - static_cast<float>(ink.x0) - 0.5f + across)) + 1,
                                mid + 1, reach + 1);
            while (hi <= reach && !far(hi)) ++hi;
            while (hi - 1 > mid && far(hi - 1)) --hi;
            set_moves(known, hi, reach, dy);
            // Of those, the places whose middle is nearer another point: where
            // the middle passes or fails by a margin, the moves within half
            // of it do the same, and only the rest are asked.
            if (names.by_middle) {
                const Ink& ink = wish.ink;
                const float y = static_cast<float>(ink.y0 + dy + ink.y1 + dy + 1) / 2.0f;
                constexpr double sure = 0.01;  // far more than the test's rounding
                // Where the margin is too small to pass any move over, the
                // middle is near where the test turns: the next few moves are
                // asked at once, before the margin is asked again.
                constexpr int asked_in_turn = 2;
                int in_turn = 0;
                for (int dx = left; dx < hi;) {
                    const Spot m{static_cast<float>(ink.x0 + dx + ink.x1 + dx + 1) / 2.0f, y};
                    if (in_turn == 0) {
                        const double by = names.middle_margin ? names.middle_margin(m) : 0;
                        const int alike = std::abs(by) > sure ? static_cast<int>((std::abs(by) - sure) / 2) : 0;
                        if (alike > 0) {
                            if (by < 0) set_moves(known, dx, std::min(dx + alike, hi - 1), dy);
                            dx += alike + 1;
                            continue;
                        }
                        in_turn = asked_in_turn + 1;
                    }
                    --in_turn;
                    if (!names.by_middle(m)) set_move(known, dx, dy);
                    ++dx;
                }
            }
        }
    }
    for (std::size_t k = 0; k < belongs_.size(); ++k)
        if (belongs_[k] == 0) set_move(known, move_at(k).dx, move_at(k).dy);
    not_named_ = std::move(known);
    return *not_named_;
}

std::pair<const Moves&, const Moves&> Naming::out_of_sight(int reach) {
    for (auto [answers, unseen] : {std::pair{&sight_shared_, &unseen_shared_}, std::pair{&sight_part_, &unseen_part_}}) {
        if (*unseen) continue;
        Moves known = no_moves(reach);
        for (std::size_t k = 0; k < answers->size(); ++k)
            if ((*answers)[k] == 0) set_move(known, move_at(k).dx, move_at(k).dy);
        *unseen = std::move(known);
    }
    return {*unseen_shared_, *unseen_part_};
}

Moves LabelMaps::legible() const {
    Moves legible = apart;
    for (std::size_t i = 0; i < legible.bits.size(); ++i) legible.bits[i] &= ~strokes[1].bits[i] & ~dots[1].bits[i];
    return legible;
}

const LabelMaps& LabelRecall::make(const Ground& ground, const Wish& wish) {
    if (whole.maps) return *whole.maps;
    using Layer = Ground::Layer;
    // The maps of one ground. Where none of its strokes within reach is a
    // line, the strokes that are not lines are all of them, and where it has
    // none of those, none of its moves meets one.
    auto maps_of = [&](const Ground& of) {
        GroundMaps maps;
        maps.strokes = near_moves(of, wish.ink, wish.reach, Layer::strokes, room_from_stroke);
        maps.dots = near_moves(of, wish.ink, wish.reach, Layer::dots, room_from_dot);
        const int wide = wish.reach;
        const Ink& ink = wish.ink;
        if (!of.any(Layer::marks, ink.x0 - wide, ink.y0 - wide, ink.x1 + wide, ink.y1 + wide)) {
            maps.marks = maps.strokes[0];
            std::fill(maps.marks.bits.begin(), maps.marks.bits.end(), 0);
        } else if (!of.lines_in(ink.x0 - wide, ink.y0 - wide, ink.x1 + wide, ink.y1 + wide)) {
            maps.marks = maps.strokes[0];
        } else {
            maps.marks = near_moves(of, wish.ink, wish.reach, Layer::marks, 0)[0];
        }
        return maps;
    };
    // What the try laid within reach joins the shared ground's maps: a move
    // comes within g px of the whole ground where it does of either part.
    // Where it laid nothing there, the whole ground there is the shared one.
    const int wide = wish.reach + room_from_stroke;
    const Ink& ink = wish.ink;
    const bool part_near = layers && layers->part_in(ink.x0 - wide, ink.y0 - wide, ink.x1 + wide, ink.y1 + wide);
    if (!shared.maps) shared.maps = maps_of(part_near ? layers->shared() : ground);
    LabelMaps& maps = whole.maps.emplace();
    static_cast<GroundMaps&>(maps) = *shared.maps;
    if (part_near) {
        const GroundMaps part = maps_of(layers->part());
        auto join = [](Moves& into, const Moves& more) {
            for (std::size_t i = 0; i < into.bits.size(); ++i) into.bits[i] |= more.bits[i];
        };
        for (std::size_t g = 0; g < maps.strokes.size(); ++g) join(maps.strokes[g], part.strokes[g]);
        for (std::size_t g = 0; g < maps.dots.size(); ++g) join(maps.dots[g], part.dots[g]);
        join(maps.marks, part.marks);
    }
    maps.apart = maps.only_lines = maps.unblocked = maps.strokes[0];
    for (std::size_t i = 0; i < maps.apart.bits.size(); ++i) {
        const std::uint64_t overlapped = maps.strokes[0].bits[i], dotted = maps.dots[0].bits[i];
        maps.apart.bits[i] = ~overlapped & ~dotted;
        maps.only_lines.bits[i] = overlapped & ~dotted & ~maps.marks.bits[i];
        maps.unblocked.bits[i] = ~maps.strokes.back().bits[i] & ~maps.dots.back().bits[i];
    }
    return maps;
}

const Moves& LabelRecall::blocked_within(const Ground& ground, const Wish& wish, int reach) {
    if (whole.blocked && whole.blocked->reach >= reach) return *whole.blocked;
    // A label that finds no place near the wish and may be hemmed in will
    // likely want the maps above; so will one that wanted them on another
    // try of its figure.
    if ((reach > 16 && (wish.graze > 0 || wish.further)) || shared.maps) make(ground, wish);
    Moves& blocked = whole.blocked ? *whole.blocked : whole.blocked.emplace();
    if (whole.maps) {
        blocked = whole.maps->strokes.back();
        const Moves& d = whole.maps->dots.back();
        for (std::size_t i = 0; i < blocked.bits.size(); ++i) blocked.bits[i] |= d.bits[i];
    } else {
        // The shared ground's map, kept for the figure's other tries, and
        // what the try laid within reach.
        if (!shared.blocked || shared.blocked->reach < reach) {
            const int wide = reach + room_from_stroke;
            const Ink& ink = wish.ink;
            const bool part_near = layers && layers->part_in(ink.x0 - wide, ink.y0 - wide, ink.x1 + wide, ink.y1 + wide);
            shared.blocked = blocked_moves(part_near ? layers->shared() : ground, ink, reach);
        }
        blocked = *shared.blocked;
        if (blocked.reach > reach) reach = blocked.reach;
        const int wide = reach + room_from_stroke;
        const Ink& ink = wish.ink;
        if (layers && layers->part_in(ink.x0 - wide, ink.y0 - wide, ink.x1 + wide, ink.y1 + wide)) {
            const Moves part = blocked_moves(layers->part(), ink, reach);
            for (std::size_t i = 0; i < blocked.bits.size(); ++i) blocked.bits[i] |= part.bits[i];
        }
    }
    return blocked;
}

const Moves& LabelRecall::moves_on_own_lines(const std::vector<const Ground::Line*>& own, const Wish& wish) {
    std::vector<float> lines;
    for (const Ground::Line* line : own) lines.insert(lines.end(), {line->a.x, line->a.y, line->b.x, line->b.y, line->half_pen});
    if (!on_own_lines || on_own_lines->lines != lines)
        on_own_lines = OnOwnLines{std::move(lines), moves_on_lines(own, wish.ink, wish.reach)};
    return on_own_lines->moves;
}

const BesideOwnLines& LabelRecall::beside(const Ground& ground, const Wish& wish, bool every_line) {
    std::shared_ptr<const BesideOwnLines>& kept = every_line ? whole.beside_every : whole.beside_own;
    if (!kept) {
        std::vector<const Ground::Line*> every;
        if (every_line)
            for (const Ground::Line& line : ground.lines()) every.push_back(&line);
        kept = beside_own_lines(ground, wish.belongs.near, wish.ink, wish.reach, every_line ? &every : nullptr);
    }
    return *kept;
}

void LabelRecall::forget_ground(bool shared_too) {
    whole = {};
    for (Naming& n : naming) n.forget_sight(shared_too);
    if (shared_too) shared = {};
    went.forget();
}

const Placed* WhereItWent::among(const std::vector<Ink>& texts) const {
    for (const Went& w : went_) {
        std::size_t read_here = 0;
        bool same = true;
        for (const Ink& t : texts) {
            if (!w.read.reads(t)) continue;
            if (read_here == w.texts.size() || !same_ink(t, w.texts[read_here])) {
                same = false;
                break;
            }
            ++read_here;
        }
        if (same && read_here == w.texts.size()) return &w.placed;
    }
    return nullptr;
}

void WhereItWent::remember(const std::vector<Ink>& texts, const Placed& placed) {
    Went w{read, {}, placed};
    for (const Ink& t : texts)
        if (read.reads(t)) w.texts.push_back(t);
    went_.push_back(std::move(w));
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

// Labels in conflict (placing.h): two that crowd each other placed again
// together, labels short of room placed again hemmed ones first, and a
// figure's labels on the best of the ways it may lay a part of itself.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "candidates.h"
#include "pieces.h"

namespace lesson::labels {

Standing Placed::standing() const {
    return Standing::of(room, way,
                        {.belongs = belongs,
                         .in_sight = in_sight,
                         .breaking = breaks_other_lines,
                         .beyond_reach = beyond_reach,
                         .dx = dx,
                         .dy = dy});
}

Standing standing_of(const std::vector<Placed>& placed) {
    Standing s;
    for (const Placed& p : placed) s += p.standing();
    return s;
}

void break_strokes_round(const std::vector<Placed>& placed) {
    for (const Placed& p : placed)
        if (p.halo)
            break_strokes_around(p.ink.runs, halo_blank, p.halo_point.x, p.halo_point.y, p.halo_lines, p.halo_taken);
}

namespace {

// The wishes, as the calls that take several in turn take them.
std::vector<const Wish*> pointers_to(const std::vector<Wish>& wishes) {
    std::vector<const Wish*> in_turn;
    for (const Wish& wish : wishes) in_turn.push_back(&wish);
    return in_turn;
}

// Every clear place of a label within its reach, in sight of what it names,
// on a ground without the label it crowds, nearest first; or, `legible`,
// every legible place (Room::legible), for a pair that has no clear places
// apart.
std::vector<Placed> clear_places(const Ground& ground, const Wish& wish, LabelRecall* recall, bool legible = false) {
    std::vector<Placed> all;
    // Legible places are read off the label's maps: where nothing touches
    // its ink, the texts asked of it alone.
    LabelRecall own_recall;
    if (legible && !recall) recall = &own_recall;
    if (legible) recall->make(ground, wish);
    Moves own;
    const Moves& blocked = legible  ? own
                           : recall ? recall->blocked_within(ground, wish, wish.reach)
                                    : (own = blocked_moves(ground, wish.ink, wish.reach));
    // The label's maps, where it has them (made above for legible places).
    const LabelMaps* const maps = recall ? recall->maps() : nullptr;
    const Moves open = legible ? maps->legible() : Moves{};
    const Room full_room{};
    // The line of sight asked last, of the places that keep clear (or
    // first, through the maps, where the label has its maps).
    Looking looking(ground, wish);
    const LinesOfSight* sight = wish.belongs.sight.empty() ? nullptr : &looking.lines(Test::belongs);
    const int t = static_cast<int>(Test::belongs);
    const bool mapped = maps != nullptr;
    TextRooms texts(ground, &wish.ink, wish.reach);
    // Where a text leaves many places short of its room, its map passes
    // over the rest it crowds.
    TextsShort texts_map(ground, wish.ink, wish.reach);
    for_each_place(
        wish, Test::belongs, recall, mapped ? sight : nullptr,
        [&](std::size_t k, int dx, int dy) {
            // The maps and the box first, then what it names.
            if (!legible) {
                if (!mapped && sight && recall && recall->naming[t].known_out_of_sight(k)) return Next::pass;
                if (blocked.at(dx, dy)) return Next::pass;
            }
            if (faced_or_outside(ground, wish.ink, dx, dy) || texts_map.at(dx, dy)) return Next::pass;
            return Next::ask;
        },
        [&](const Candidate& c) {
            Room room;
            if (legible) {
                room.from_strokes = maps->blank_strokes(c.dx, c.dy), room.from_dots = maps->blank_dots(c.dx, c.dy);
                room = room_of(ground, c.ink(), 2, &room, -1, &texts);
                if (!room.legible()) {
                    if (!room.texts_kept()) texts_map.fell_short(texts);
                    return true;
                }
            } else {
                room = room_of(ground, c.ink(), 0, &full_room, -1, &texts);
                if (!room.clear()) {
                    texts_map.fell_short(texts);
                    return true;
                }
            }
            if (!mapped && sight && !(recall ? recall->naming[t].in_sight_at(c.k, *sight, c.moved) : sight->clear(c.ink())))
                return true;
            all.push_back(placed_at(c, room, way_of(room, wish.graze)));
            return static_cast<int>(all.size()) < most_places_of_a_crowding_pair;
        },
        legible ? &open : mapped ? &maps->unblocked : nullptr, 0, false,
        Opened{legible ? Open::legible : Open::unblocked});
    return all;
}

// Two labels placed again together where they stand short of the room
// between them: of the clear places of each with the other off the ground
// (or, `legible`, the legible places), the pair apart that stands best
// (PairRank). False where there is none.
bool place_pair(Ground& ground, const Wish& wa, const Wish& wb, LabelRecall* ra, LabelRecall* rb,
                std::size_t text_a, std::size_t text_b, Placed& a, Placed& b, bool legible = false) {
    // The two are taken off the ground meanwhile (not copied: the ground's
    // maps are large), and put back after.
    std::vector<Ink> all_texts = std::move(ground.texts);
    ground.texts.clear();
    for (std::size_t k = 0; k < all_texts.size(); ++k)
        if (k != text_a && k != text_b) ground.texts.push_back(all_texts[k]);
    const std::vector<Placed> ca = clear_places(ground, wa, ra, legible), cb = clear_places(ground, wb, rb, legible);
    ground.texts = std::move(all_texts);
    // Whether two places keep apart hangs only on how far the second moved
    // from the first: asked once for each such difference (two labels with
    // no places apart go through every pair).
    const int span = wa.reach + wb.reach, side = 2 * span + 1;
    std::vector<signed char> apart_by(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), -1);
    PairRoom room(wa.ink, wb.ink, span);
    auto apart = [&](signed char& known, const Placed& p, const Placed& q) {
        if (known < 0) known = room.apart(p.ink, p.dx, p.dy, q.ink, q.dx, q.dy);
        return known == 1;
    };
    // What the pairs are weighed by, of each of the second one's places, side
    // by side: how it counts in a pair (PairRank::of), where its move stands
    // among the differences (the two moves' difference is the first one's
    // part plus this), and the place.
    struct Second {
        PairRank rank;
        std::ptrdiff_t at;
        std::size_t j;
    };
    std::vector<Second> seconds;
    seconds.reserve(cb.size());
    for (std::size_t j = 0; j < cb.size(); ++j) {
        const Placed& q = cb[j];
        seconds.push_back(
            {PairRank::of(q.room.short_by, q.dx, q.dy), static_cast<std::ptrdiff_t>(q.dy) * side + q.dx, j});
    }
    // The pairs stand by PairRank (standing.h). The second one's places,
    // the least short first, then the nearest (as they come, where they
    // stand alike): for each of the first one's places, the first apart is
    // its best, and past the best pair found none can better it. Clear
    // places fall short of nothing: of them, only pairs short of nothing
    // are asked.
    std::stable_sort(seconds.begin(), seconds.end(), [](const Second& x, const Second& y) { return x.rank < y.rank; });
    PairRank best{.short_by = legible ? 1 << 30 : 0};
    bool found = false;
    for (const Placed& p : ca) {
        // The first one's places come nearest first.
        const PairRank first = PairRank::of(p.room.short_by, p.dx, p.dy);
        if (best.ends_the_search(first)) break;
        signed char* const by_p = apart_by.data() + (static_cast<std::ptrdiff_t>(span - p.dy) * side + span - p.dx);
        for (const Second& q : seconds) {
            const PairRank pair = first + q.rank;
            if (!(pair < best)) break;
            if (!apart(by_p[q.at], p, cb[q.j])) continue;
            best = pair, a = p, b = cb[q.j], found = true;
            break;
        }
    }
    return found;
}

// One label placed among the texts on the ground as they stand. With a
// recall, one placed before among the same texts where its search read them
// goes where it went.
Placed placed_among_texts(const Ground& ground, const Wish& wish, LabelRecall* recall) {
    if (!recall) return find_place(ground, wish, nullptr);
    if (const Placed* went = recall->went.among(ground.texts)) return *went;
    recall->went.read = {};
    Placed placed = find_place(ground, wish, recall);
    recall->went.remember(ground.texts, placed);
    return placed;
}

// Labels placed in turn (the wishes in the order given, where they stand: an
// order tried copies none of them), then crowding pairs placed again
// together. With recalls (one a label), each label keeps what it learns of
// its places, and one placed before among the same neighbours goes where it
// went; with `pairs_went`, a pair placed again together before among the
// same texts goes where it went.
std::vector<Placed> place_in_turn(Ground& ground, const std::vector<const Wish*>& wishes,
                                  const std::vector<LabelRecall*>& recalls, PairsWent* pairs_went = nullptr) {
    std::vector<Placed> placed;
    // Where each label's text stands among the ground's texts (none for an
    // empty ink, which takes no room).
    std::vector<std::optional<std::size_t>> text_of;
    for (std::size_t k = 0; k < wishes.size(); ++k) {
        placed.push_back(placed_among_texts(ground, *wishes[k], recalls[k]));
        text_of.push_back(ground.add_text(placed.back().ink));
    }
    auto pair = [&](std::size_t i, std::size_t j, std::size_t ti, std::size_t tj, Placed& a, Placed& b,
                    bool legible) {
        return place_pair(ground, *wishes[i], *wishes[j], recalls[i], recalls[j], ti, tj, a, b, legible);
    };
    // The pair placed again (of clear places apart, else of legible ones;
    // or, `legible_only`, of legible ones), or where it went before among
    // the same texts.
    auto pair_again = [&](std::size_t i, std::size_t j, std::size_t ti, std::size_t tj, Placed& a, Placed& b,
                          bool legible_only) {
        auto placed_anew = [&] {
            return (!legible_only && pair(i, j, ti, tj, a, b, false)) || pair(i, j, ti, tj, a, b, true);
        };
        if (!pairs_went || !recalls[i] || !recalls[j]) return placed_anew();
        // The texts either could read: those near a place within its reach.
        Asked within_a, within_b;
        for (int d : {-1, 1}) {
            within_a.take(wishes[i]->ink, d * wishes[i]->reach, d * wishes[i]->reach);
            within_b.take(wishes[j]->ink, d * wishes[j]->reach, d * wishes[j]->reach);
        }
        std::vector<Ink> others;
        for (std::size_t k = 0; k < ground.texts.size(); ++k)
            if (k != ti && k != tj && (within_a.reads(ground.texts[k]) || within_b.reads(ground.texts[k])))
                others.push_back(ground.texts[k]);
        for (const PairWent& w : *pairs_went) {
            if (w.a != recalls[i] || w.b != recalls[j] || w.legible_only != legible_only ||
                w.others.size() != others.size())
                continue;
            bool same = true;
            for (std::size_t k = 0; k < others.size() && same; ++k) same = same_ink(others[k], w.others[k]);
            if (!same) continue;
            if (w.found) a = w.placed_a, b = w.placed_b;
            return w.found;
        }
        const bool found = placed_anew();
        pairs_went->push_back({recalls[i], recalls[j], legible_only, std::move(others), found, a, b});
        return found;
    };
    // Labels i and j placed again together, where they have places for it,
    // their texts on the ground moved with them (two labels placed again
    // both have inks, so both have texts); false where they have none.
    auto settle_pair = [&](std::size_t i, std::size_t j, bool legible_only) {
        const std::size_t ti = *text_of[i], tj = *text_of[j];
        Placed a, b;
        if (!pair_again(i, j, ti, tj, a, b, legible_only)) return false;
        placed[i] = a, placed[j] = b;
        ground.texts[ti] = a.ink;
        ground.texts[tj] = b.ink;
        return true;
    };
    // Two labels are placed again together where they stand short of the
    // room between them as their pairs of places are weighed (PairRoom: no
    // room asked on every row they share).
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            if (!short_of_text(placed[i].ink, placed[j].ink)) continue;
            // Of no clear places apart, legible ones.
            settle_pair(i, j, false);
        }
    // A label whose strokes break round it, where another text stood in the
    // way of a legible place in sight and a neighbour stands by the place
    // the figure wished for it (beside it, nearer than a text's room beside
    // another): the two placed again together, of their legible places,
    // where they have any apart.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (!placed[i].halo || !placed[i].texts_in_the_way || !text_of[i]) continue;
        for (std::size_t j = 0; j < placed.size(); ++j) {
            if (j == i || !text_of[j] || blank_between_boxes(wishes[i]->ink, placed[j].ink) >= room_beside_text) continue;
            if (settle_pair(i, j, true)) break;
        }
    }
    return placed;
}

// A point's name carried beyond its reach (Placed::beyond_reach) while
// neighbours' names stand within that reach of its point, with the room a
// text keeps: a neighbour may hold the place the name had within reach.
// Where the name finds a place within reach with all those neighbours away,
// it is placed again first and a neighbour after it, among the texts as they
// then stand, for each neighbour whose text stands short of its room from
// that place; and first with all those neighbours after it, in their order.
// Of these, the labels are kept as standing.h's kept_within_reach_again
// says (a name brought within reach is not traded for another pushed out,
// nor for moves or room). `text_of` says where each label's text stands
// among the ground's texts.
void within_reach_again(Ground& ground, const std::vector<const Wish*>& wishes,
                        const std::vector<LabelRecall*>& recalls, std::vector<Placed>& placed,
                        const std::vector<std::optional<std::size_t>>& text_of) {
    // The labels with those in `again` (the pushed name first) placed again
    // in turn, their texts and those of `off` off the ground meanwhile;
    // none where one of them finds no place with ink.
    auto placed_again = [&](const std::vector<std::size_t>& again,
                            const std::vector<std::size_t>& off) -> std::optional<std::vector<Placed>> {
        const std::vector<Ink> all_texts = ground.texts;
        ground.texts.clear();
        auto taken_off = [&](std::size_t k) {
            auto at_k = [&](std::size_t a) { return *text_of[a] == k; };
            return std::any_of(again.begin(), again.end(), at_k) || std::any_of(off.begin(), off.end(), at_k);
        };
        for (std::size_t k = 0; k < all_texts.size(); ++k)
            if (!taken_off(k)) ground.texts.push_back(all_texts[k]);
        std::vector<Placed> anew = placed;
        bool inked = true;
        for (std::size_t a : again) {
            anew[a] = placed_among_texts(ground, *wishes[a], recalls[a]);
            if (!(inked = ground.add_text(anew[a].ink).has_value())) break;
        }
        ground.texts = all_texts;
        if (!inked) return std::nullopt;
        return anew;
    };
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (!placed[i].beyond_reach || !text_of[i]) continue;
        const Belongs& belongs = wishes[i]->belongs;
        std::vector<std::size_t> all{i};
        for (std::size_t j = 0; j < placed.size(); ++j)
            if (j != i && text_of[j] && ink_within(placed[j].ink, belongs.near, belongs.reach + room_beside_text))
                all.push_back(j);
        // Where it finds no place within reach with all of them away, it
        // finds none with one away. Where it does, the neighbours whose
        // texts stand short of their room from it there hold that place:
        // with one of them away, the others still hold it.
        const std::optional<std::vector<Placed>> alone = placed_again({i}, all);
        if (!alone || (*alone)[i].beyond_reach) continue;
        std::vector<std::vector<std::size_t>> tries;
        for (std::size_t n = 1; n < all.size(); ++n)
            if (short_of_text((*alone)[i].ink, placed[all[n]].ink, ground.beside_on_every_row))
                tries.push_back({i, all[n]});
        if (all.size() > 2) tries.push_back(all);
        const Standing before = standing_of(placed);
        std::optional<std::vector<Placed>> best;
        Standing best_standing = before;
        for (const std::vector<std::size_t>& again : tries) {
            std::optional<std::vector<Placed>> got = placed_again(again, {});
            if (!got) continue;
            const Standing s = standing_of(*got);
            if (kept_within_reach_again(before, s, best_standing)) best = std::move(got), best_standing = s;
        }
        if (!best) continue;
        placed = std::move(*best);
        for (std::size_t k = 0; k < placed.size(); ++k)
            if (text_of[k]) ground.texts[*text_of[k]] = placed[k].ink;
    }
}

}  // namespace

std::vector<Placed> place_all(Ground& ground, const std::vector<Wish>& wishes) {
    const std::vector<const Wish*> in_turn = pointers_to(wishes);
    std::vector<Placed> placed = place_in_turn(ground, in_turn, std::vector<LabelRecall*>(wishes.size(), nullptr));
    take_short_pieces(ground, figure_points(ground, in_turn), placed);
    break_strokes_round(placed);
    return placed;
}

namespace {

// place_all_hemmed_first, on the layers of a figure's tries where given.
std::vector<Placed> place_hemmed_first(Ground& ground, const std::vector<Wish>& wishes, Memory* memory,
                                       Layers* layers) {
    const std::size_t base = ground.texts.size();
    std::vector<std::size_t> order(wishes.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    Memory own;
    if (!memory) memory = &own;
    std::vector<std::unique_ptr<LabelRecall>>& recalls = MemoryAccess::recalls(*memory);
    // Each label's recall holds for the wish it was made for alone: another
    // wish (another ink, reach or what it names) starts afresh.
    recalls.resize(wishes.size());
    for (std::size_t i = 0; i < wishes.size(); ++i) {
        std::vector<float> key = wish_key(wishes[i]);
        if (recalls[i] && !key.empty() && recalls[i]->wish == key) continue;
        recalls[i] = std::make_unique<LabelRecall>();
        recalls[i]->wish = std::move(key);
    }
    // What a label finds depends on the ground no further than its reach
    // and the room from strokes beyond it (the texts aside, which it asks
    // after itself). What it found holds while the ground there is the same.
    auto view_about = [&](std::size_t i) {
        const Ink& ink = wishes[i].ink;
        const int around = wishes[i].reach + room_from_stroke + 1;
        // ... and what stands between it and what it names.
        const SightBox box = sight_box(wishes[i].belongs.sight,
                                       {static_cast<float>(ink.x0 - around), static_cast<float>(ink.y0 - around),
                                        static_cast<float>(ink.x1 + around), static_cast<float>(ink.y1 + around)});
        return ground.view(static_cast<int>(std::floor(box.x0)), static_cast<int>(std::floor(box.y0)),
                           static_cast<int>(std::ceil(box.x1)), static_cast<int>(std::ceil(box.y1)));
    };
    // Pairs placed again together, in any of the orders: on this ground, and
    // on the figure's other tries where the ground about both stayed as it was.
    PairsWent own_pairs;
    PairsWent& pairs_went = layers ? layers->pairs_went : own_pairs;
    for (std::size_t i = 0; i < wishes.size(); ++i) {
        LabelRecall& recall = *recalls[i];
        recall.layers = layers;
        if (recall.seen) {
            Ground::View now = view_about(i);
            if (*recall.seen == now) continue;
            recall.seen = std::move(now);
        }
        // Where it went with another holds no more either.
        std::erase_if(pairs_went, [&recall](const PairWent& w) { return w.a == &recall || w.b == &recall; });
        // What it found on the figure's shared ground holds for its other tries.
        const int figure = layers ? layers->figure : -1;
        recall.forget_ground(figure < 0 || recall.figure != figure);
        recall.figure = figure;
    }
    // The labels placed in `by`, answered in the wishes' order.
    auto placed_in = [&](const std::vector<std::size_t>& by) {
        ground.texts.resize(base);
        std::vector<const Wish*> in_turn;
        std::vector<LabelRecall*> recalls_in_turn;
        for (std::size_t i : by) in_turn.push_back(&wishes[i]), recalls_in_turn.push_back(recalls[i].get());
        const std::vector<Placed> got = place_in_turn(ground, in_turn, recalls_in_turn, &pairs_went);
        std::vector<Placed> placed(wishes.size());
        for (std::size_t k = 0; k < by.size(); ++k) placed[by[k]] = got[k];
        return placed;
    };
    std::vector<Placed> best = placed_in(order);
    Standing best_standing = standing_of(best);
    // A second round only where the first bettered the order: otherwise it
    // would try the very orders the first tried, to the same end.
    for (int round = 0, bettered = 1; round < rounds_hemmed_first && bettered && !best_standing.all_clear(); ++round) {
        const std::vector<Placed> from = best;
        bettered = 0;
        for (std::size_t n = 0; n < wishes.size(); ++n) {
            if (from[n].standing().all_clear() || order.front() == n) continue;
            std::vector<std::size_t> first{n};
            for (std::size_t m : order)
                if (m != n) first.push_back(m);
            std::vector<Placed> tried = placed_in(first);
            const Standing s = standing_of(tried);
            if (s < best_standing) best = std::move(tried), best_standing = s, order = first, bettered = 1;
        }
    }
    ground.texts.resize(base);
    std::vector<std::optional<std::size_t>> text_of;
    for (const Placed& p : best) text_of.push_back(ground.add_text(p.ink));
    // A name carried beyond its reach by the order its neighbours took their
    // places in: placed again with the neighbour holding its place.
    {
        std::vector<const Wish*> in_order;
        std::vector<LabelRecall*> recalls_in_order;
        for (std::size_t i = 0; i < wishes.size(); ++i)
            in_order.push_back(&wishes[i]), recalls_in_order.push_back(recalls[i].get());
        within_reach_again(ground, in_order, recalls_in_order, best, text_of);
        best_standing = standing_of(best);
    }
    // Labels short of room: the figure may try again on a ground a little
    // changed, and what each label found here is kept with the ground it
    // found it on (the strokes, dots and shapes are as they were at the start).
    if (memory != &own && !best_standing.all_clear())
        for (std::size_t i = 0; i < wishes.size(); ++i)
            if (!recalls[i]->seen) recalls[i]->seen = view_about(i);
    for (auto& recall : recalls) recall->layers = nullptr;
    return best;
}

}  // namespace

std::vector<Placed> place_all_hemmed_first(Ground& ground, const std::vector<Wish>& wishes, Memory* memory) {
    std::vector<Placed> placed = place_hemmed_first(ground, wishes, memory, nullptr);
    take_short_pieces(ground, figure_points(ground, pointers_to(wishes)), placed);
    break_strokes_round(placed);
    return placed;
}

const Tried& place_on_best_try(const std::vector<float>& figure, const std::function<Ground()>& make_ground,
                               const std::vector<Try>& tries, const std::function<std::vector<Wish>()>& wishes_of,
                               Memory& memory) {
    std::map<std::vector<float>, Tried>& figures = MemoryAccess::of(memory);
    if (auto known = figures.find(figure); known != figures.end()) {
        break_strokes_round(known->second.placed);
        return known->second;
    }
    const std::vector<Wish> wishes = wishes_of();
    // What each label learns of its places holds for this figure's tries.
    MemoryAccess::recalls(memory).clear();
    std::optional<Tried> best;
    Standing best_standing;
    // Whether a label of the best try so far that does not stand clear (for
    // a last resort: one astray, out of sight, run into or further out)
    // stands near one of the boxes.
    auto short_near = [&](const std::vector<Box>& boxes, bool hemmed_only) {
        for (const Placed& p : best->placed) {
            const Standing s = p.standing();
            if (s.all_clear() || (hemmed_only && s.hemmed() == Standing{})) continue;
            for (const Box& b : boxes)
                if (p.ink.x1 >= b.x0 - reach_of_a_change && p.ink.x0 <= b.x1 + reach_of_a_change &&
                    p.ink.y1 >= b.y0 - reach_of_a_change && p.ink.y0 <= b.y1 + reach_of_a_change)
                    return true;
        }
        return false;
    };
    // The figure's ground, made when the first try is laid; each try's part
    // is laid on it and taken off again. What a label finds on the ground
    // shared by the tries holds for all of them (the layers).
    std::optional<Ground> ground;
    Ground::Mark bare{};
    Layers layers;
    for (std::size_t t = 0; t < tries.size(); ++t) {
        const Try& attempt = tries[t];
        if (best && !short_near(attempt.changes, attempt.last_resort)) continue;
        if (!ground) {
            ground = make_ground();
            bare = ground->mark();
            layers.figure = ++MemoryAccess::grounds_made(memory);
        }
        ground->back_to(bare);
        attempt.lay(*ground);
        layers.lay(*ground, bare);
        std::vector<Placed> placed = place_hemmed_first(*ground, wishes, &memory, &layers);
        const Standing s = standing_of(placed);
        const bool better = !best || try_better(s, best_standing, attempt.last_resort);
        if (better) best = Tried{t, std::move(placed)}, best_standing = s;
        if (best_standing.all_clear()) break;
    }
    if (!best) best = Tried{};
    // The short pieces its halos leave, on the chosen try's ground.
    if (ground && best->chosen < tries.size()) {
        ground->back_to(bare);
        tries[best->chosen].lay(*ground);
        take_short_pieces(*ground, figure_points(*ground, pointers_to(wishes)), best->placed);
    }
    const Tried& tried = figures.emplace(figure, std::move(*best)).first->second;
    break_strokes_round(tried.placed);
    return tried;
}

}  // namespace lesson::labels

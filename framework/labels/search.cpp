// Placing one label (placing.h): the nearest place that keeps every room;
// where none does, the place that stands best.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "candidates.h"

namespace lesson::labels {

namespace {

// A place no stroke or dot blocks keeps all its room from them.
const Room full_room{};

// The best a place standing `way` can stand, from what the maps say of its
// room: texts can only make it worse.
Standing at_best(Way way, int blank_strokes, int blank_dots) {
    Room room;
    room.from_strokes = blank_strokes, room.from_dots = blank_dots;
    room.short_by = std::max(room_from_stroke - blank_strokes, room_from_dot - blank_dots);
    return Standing::of(room, way);
}

// Where no belonging place keeps all its room: of the belonging places, the
// one that stands best, looked for in turn among places apart, then places
// a line grazes, then the rest, each pass asking only the places that could
// better what was found; failing apart and grazed, the places further out
// the wish's looser test allows.
Placed place_hemmed(const Ground& ground, const Wish& wish, const Placed& at_wish, LabelRecall& recall,
                    const Ground* sighted_on) {
    recall.make(ground, wish);
    std::optional<Placed> best;
    std::optional<Standing> best_standing;
    for (const Way pass : {Way::apart, Way::grazed, Way::run_into}) {
        if (best_standing && best_standing->worst_way() < pass) break;
        if (pass == Way::grazed && wish.graze <= 0) continue;
        int asked = 0;
        int blank_strokes = 0, blank_dots = 0;
        // The way a place stands at best, from the maps alone.
        auto at_most = [&](std::size_t k, int dx, int dy) {
            blank_strokes = recall.blank_strokes[k], blank_dots = recall.blank_dots[k];
            return blank_strokes >= 0 && blank_dots >= 0                                  ? Way::apart
                   : wish.graze > 0 && blank_dots >= 0 && !recall.marks.at(dx, dy) ? Way::grazed
                                                                                    : Way::run_into;
        };
        for_each_place(
            wish, Test::belongs, &recall, sighted_on,
            [&](std::size_t k, int dx, int dy) {
                if (at_most(k, dx, dy) != pass) return Next::pass;
                return !best_standing || at_best(pass, blank_strokes, blank_dots) < *best_standing ? Next::ask
                                                                                                 : Next::pass;
            },
            [&](const Candidate& c) {
                if (pass == Way::grazed) {
                    // A line reaching deeper than the best grazed place found,
                    // or deeper than a graze, cannot better it.
                    const float most = best_standing && best_standing->worst_way() == Way::grazed ? best_standing->depth
                                                                                                 : wish.graze;
                    if (recall.depth.empty()) recall.depth.assign(moves_within(wish.reach).size(), -1);
                    if (recall.depth[c.k] < 0) recall.depth[c.k] = line_depth(ground, c.ink(), wish.graze);
                    if (recall.depth[c.k] > most) return true;
                }
                if (++asked > most_places_asked_hemmed) return false;
                Room known;
                known.from_strokes = blank_strokes, known.from_dots = blank_dots;
                // In the grazed pass the depth is known, whole: no deeper than the graze.
                const Room room = room_of(ground, c.ink(), 1 << 20, &known, pass == Way::grazed ? recall.depth[c.k] : -1);
                const Way way = way_of(room, wish.graze);
                const Standing s = Standing::of(room, way);
                if (!best_standing || s < *best_standing) best_standing = s, best = placed_at(c, room, way);
                return true;
            });
    }
    if (best && best_standing->worst_way() < Way::run_into) return *best;
    if (wish.further) {
        // Of the places further out that keep apart, the nearest, each px
        // it falls short of its room counting as a px further.
        std::optional<Placed> out;
        float cost = 1e9f, length = 0;
        int blank_strokes = 0, blank_dots = 0;
        for_each_place(
            wish, Test::further, nullptr, sighted_on,
            [&](std::size_t k, int dx, int dy) {
                length = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
                if (length >= cost) return Next::stop;
                blank_strokes = recall.blank_strokes[k], blank_dots = recall.blank_dots[k];
                if (blank_strokes < 0 || blank_dots < 0) return Next::pass;
                return Next::ask;
            },
            [&](const Candidate& c) {
                Room known;
                known.from_strokes = blank_strokes, known.from_dots = blank_dots;
                const Room room = room_of(ground, c.ink(), static_cast<int>(cost - length), &known);
                if (!room.apart() || length + static_cast<float>(room.short_by) >= cost) return true;
                cost = length + static_cast<float>(room.short_by);
                out = placed_at(c, room, Way::further);
                return true;
            });
        if (out) return *out;
    }
    return best ? *best : at_wish;
}

// The search for one label, asking the line of sight on `sighted_on` where
// that is given.
Placed search(const Ground& ground, const Wish& wish, LabelRecall* recall, const Ground* sighted_on) {
    Placed best;
    best.ink = wish.ink;
    best.belongs = !wish.belongs || wish.belongs(wish.ink);
    best.in_sight = !sighted_on || in_sight(*sighted_on, wish.ink, wish.belongs.sight);
    best.room = room_of(ground, wish.ink);
    best.way = way_of(best.room, wish.graze);
    bool found = best.belongs && best.in_sight && best.room.clear();
    if (!found && !wish.ink.empty() && wish.reach > 0) {
        // The first place, in order, that keeps clear: most places fall short
        // of the strokes or the dots, which one map of the ground answers at
        // once; only the others are asked what they name and the texts.
        // Most labels find their place near the wish: the map is drawn over
        // a small box first, and over one three times as far each time the
        // moves go further (moves come shortest first, so none leaves a box
        // before the moves within it are done). A label placed before keeps
        // its maps.
        Moves own;
        auto blocked_within = [&](int reach) -> const Moves& {
            return recall ? recall->blocked_within(ground, wish, reach) : (own = blocked_moves(ground, wish.ink, reach));
        };
        const Moves* blocked = &blocked_within(std::min(wish.reach, 16));
        for_each_place(
            wish, Test::belongs, recall, sighted_on,
            [&](std::size_t, int dx, int dy) {
                if (dx * dx + dy * dy > blocked->reach * blocked->reach)
                    blocked = &blocked_within(std::min(wish.reach, 3 * blocked->reach));
                return blocked->at(dx, dy) ? Next::pass : Next::ask;
            },
            [&](const Candidate& c) {
                // Not blocked: all the room from strokes and dots.
                const Room room = room_of(ground, c.ink(), 0, &full_room);
                if (!room.clear()) return true;
                best = placed_at(c, room, Way::clear);
                found = true;
                return false;
            });
    }
    if (!found && (wish.graze > 0 || wish.further) && !wish.ink.empty()) {
        LabelRecall own;
        best = place_hemmed(ground, wish, best, recall ? *recall : own, sighted_on);
    } else if (!found) {
        // None keeps every room: of the belonging places, the one that stands best.
        std::optional<Standing> best_standing;
        if (best.belongs && best.in_sight) best_standing = Standing::of(best.room, best.way);
        for_each_place(
            wish, Test::belongs, recall, sighted_on, [](std::size_t, int, int) { return Next::ask; },
            [&](const Candidate& c) {
                // A place short by more than an apart best is worse however it
                // keeps the rest of its room: counting stops there.
                const int enough = best_standing && best_standing->worst_way() <= Way::apart ? best_standing->worst_short
                                                                                           : 1 << 20;
                const Room room = room_of(ground, c.ink(), enough);
                const Way way = way_of(room, wish.graze);
                const Standing s = Standing::of(room, way);
                if (!best_standing || s < *best_standing) best_standing = s, best = placed_at(c, room, way);
                return true;
            });
    }
    return best;
}

}  // namespace

Placed find_place(const Ground& ground, const Wish& wish, LabelRecall* recall) {
    // Belonging wins over room, and the line of sight is part of belonging:
    // a place in sight of what the label names, however short of room,
    // before any place out of sight, so long as it leaves every other text
    // readable (its ink touching none). Where none is, the places that
    // belong otherwise, the label recorded out of sight, unless those touch
    // a text too.
    Placed placed = search(ground, wish, recall, &ground);
    if (wish.belongs.sight.empty() || (placed.belongs && placed.in_sight && placed.room.from_texts >= 1)) return placed;
    Placed unseen = search(ground, wish, recall, nullptr);
    unseen.in_sight = in_sight(ground, unseen.ink, wish.belongs.sight);
    if (placed.belongs && placed.in_sight && unseen.room.from_texts < 1) return placed;
    return unseen;
}

Placed place(Ground& ground, const Wish& wish) {
    const Placed placed = find_place(ground, wish, nullptr);
    ground.add_text(placed.ink);
    return placed;
}

}  // namespace lesson::labels

// Placing one label (placing.h): the nearest place that keeps every room;
// where none does, the place that stands best.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

#include "candidates.h"
#include "own_lines.h"
#include "pieces.h"
#include "platform/line_through.h"

namespace lesson::labels {

namespace {

// A place no stroke or dot blocks keeps all its room from them.
const Room full_room{};

// A point's name's place found by one of the searches of its rule, with its
// stage and rank there (standing.h); none where the search found none.
struct Ranked {
    std::optional<Placed> placed;
    NameRank rank;
};

// The room the ink keeps (room_of), the texts asked of `texts`; where the
// label has a recall, the ink's box joins what its search has asked of them.
Room room_asked(const Ground& ground, TextRooms& texts, const Ink& ink, LabelRecall* recall, int enough = 1 << 20,
                const Room* known = nullptr, float known_depth = -1) {
    if (recall) recall->went.read.take(ink);
    return room_of(ground, ink, enough, known, known_depth, &texts);
}

// The best a place standing `way` can stand, from what the maps say of its
// room: texts can only make it worse.
Standing at_best(Way way, int blank_strokes, int blank_dots) {
    Room room;
    room.from_strokes = blank_strokes, room.from_dots = blank_dots;
    room.short_by = std::max(room_from_stroke - blank_strokes, room_from_dot - blank_dots);
    return Standing::of(room, way);
}

// The moves each pass of best_in_passes goes through, from the maps alone:
// apart, only lines overlapping (where a line may graze the label: those a
// line surely reaches deeper into than a graze cannot be grazed), the
// rest; keeping off its own lines (`on_own_lines` given), the places on
// them are not gone through, and a name may have no place but where another
// line runs into it deeper than a graze: those are asked with the rest.
struct PassMoves {
    Moves apart, grazing, rest;
};
PassMoves moves_of_passes(const Ground& ground, const Wish& wish, LabelRecall& recall, const LabelMaps& maps,
                          const Moves* on_own_lines) {
    PassMoves out{maps.apart, maps.only_lines, maps.apart};
    for (std::size_t i = 0; i < out.rest.bits.size(); ++i)
        out.rest.bits[i] = ~maps.apart.bits[i] & (wish.graze > 0 ? ~maps.only_lines.bits[i] : ~std::uint64_t{0});
    if (wish.graze > 0) {
        const Moves& deeper = recall.deeper_than_graze(ground, wish);
        for (std::size_t i = 0; i < out.grazing.bits.size(); ++i) out.grazing.bits[i] &= ~deeper.bits[i];
        if (on_own_lines)
            for (std::size_t i = 0; i < out.rest.bits.size(); ++i)
                out.rest.bits[i] = ~maps.apart.bits[i] & ~out.grazing.bits[i];
    }
    if (on_own_lines)
        for (std::size_t i = 0; i < out.rest.bits.size(); ++i) {
            out.apart.bits[i] &= ~on_own_lines->bits[i];
            out.grazing.bits[i] &= ~on_own_lines->bits[i];
            out.rest.bits[i] &= ~on_own_lines->bits[i];
        }
    return out;
}

// How best_in_passes goes: off the lines through the point (their moves)
// where given; and where given, told whether a text stood where the label
// would be legible in sight (a neighbour placed again with it may give way).
struct PassesAsked {
    const Moves* off_own_lines = nullptr;
    bool* texts_in_the_way = nullptr;
};

// The best of the belonging places in `passes` (each a Way a place may stand
// at best, from the maps alone: legible, apart, grazed, run into), looked
// for pass by pass, each asking only the places that could better what was
// found; none where no place stands so.
std::optional<Placed> best_in_passes(const Ground& ground, const Wish& wish, LabelRecall& recall, Looking* looking,
                                     TextRooms& texts, std::initializer_list<Way> passes, PassesAsked asked_as = {}) {
    const Moves* on_own_lines = asked_as.off_own_lines;
    bool* texts_in_the_way = asked_as.texts_in_the_way;
    const bool off_own_lines = on_own_lines != nullptr;
    const LabelMaps& maps = recall.make(ground, wish);
    std::optional<Placed> best;
    std::optional<Standing> best_standing;
    const PassMoves moves = moves_of_passes(ground, wish, recall, maps, on_own_lines);
    const Moves &apart = moves.apart, &grazing = moves.grazing, &rest = moves.rest;
    for (const Way pass : passes) {
        if (best_standing && best_standing->worst_way() < pass) break;
        if (pass == Way::grazed && wish.graze <= 0) continue;
        int asked = 0;
        int blank_strokes = 0, blank_dots = 0;
        // The way a place stands at best, from the maps alone.
        auto at_most = [&](std::size_t, int dx, int dy) {
            blank_strokes = maps.blank_strokes(dx, dy), blank_dots = maps.blank_dots(dx, dy);
            return blank_strokes >= 1 && blank_dots >= 1                                ? Way::legible
                   : blank_strokes >= 0 && blank_dots >= 0                              ? Way::apart
                   : wish.graze > 0 && blank_dots >= 0 && !maps.marks.at(dx, dy) ? Way::grazed
                                                                                  : Way::run_into;
        };
        // A place legible by the maps that is not legible there (a text
        // crowding it) is asked in the pass for places apart; keeping off
        // its own lines, a place only lines overlap deeper than a graze is
        // asked with the rest (the maps alone take it for grazed).
        auto in_pass = [&](Way at) {
            return at == pass || (pass == Way::apart && at == Way::legible) ||
                   (pass == Way::run_into && off_own_lines && at == Way::grazed);
        };
        std::optional<Moves> legible;
        if (pass == Way::legible) legible = maps.legible();
        const Moves* open = pass == Way::legible ? &*legible
                            : pass == Way::apart ? &apart
                            : pass == Way::grazed ? &grazing
                                                  : &rest;
        const LinesOfSight* sight = looking ? &looking->lines(Test::belongs) : nullptr;
        for_each_place(
            wish, Test::belongs, &recall, sight,
            [&](std::size_t k, int dx, int dy) {
                if (!in_pass(at_most(k, dx, dy))) return Next::pass;
                return !best_standing || at_best(pass, blank_strokes, blank_dots) < *best_standing ? Next::ask
                                                                                                 : Next::pass;
            },
            [&](const Candidate& c) {
                // The line of sight first: it turns away more of these
                // places than the depth of the lines does (only lines
                // overlap a grazed place, seldom deeper than a graze).
                if (sight && !wish.belongs.sight.empty() &&
                    !recall.naming[static_cast<int>(Test::belongs)].in_sight_at(c.k, *sight, c.moved))
                    return true;
                float depth = -1;
                if (pass == Way::grazed) {
                    // A line reaching deeper than the best grazed place found,
                    // or deeper than a graze, cannot better it.
                    const float most = best_standing && best_standing->worst_way() == Way::grazed ? best_standing->depth
                                                                                                 : wish.graze;
                    depth = recall.depth_at(c.k, ground, wish.graze, c.moved);
                    if (depth > most) return true;
                }
                if (++asked > most_places_asked_hemmed) return false;
                Room known;
                known.from_strokes = blank_strokes, known.from_dots = blank_dots;
                known.from_marks = maps.marks.at(c.dx, c.dy) ? -1 : room_from_stroke;
                // In the grazed pass the depth is known, whole: no deeper than the graze.
                const Room room = room_asked(ground, texts, c.ink(), &recall, 1 << 20, &known, depth);
                const Way way = way_of(room, wish.graze);
                if (pass == Way::legible && way != Way::legible) {
                    if (texts_in_the_way && !room.texts_kept() && room.from_strokes >= 1 && room.from_dots >= 1 &&
                        !room.in_face && room.inside)
                        *texts_in_the_way = true;
                    return true;
                }
                const Standing s = Standing::of(room, way);
                if (!best_standing || s < *best_standing) best_standing = s, best = placed_at(c, room, way);
                return true;
            },
            open, 0, true,
            Opened{pass == Way::legible ? Open::legible
                   : pass == Way::apart ? Open::apart
                   : pass == Way::grazed ? Open::grazing
                                         : Open::rest,
                   pass != Way::legible && off_own_lines});
    }
    return best;
}

// The nearest of the places further out the wish's looser test allows that
// keep apart (off the lines through its point where given), by
// further_out_by (standing.h); none where none does.
std::optional<Placed> nearest_further(const Ground& ground, const Wish& wish, LabelRecall& recall, Looking* looking,
                                      TextRooms& texts, const Moves* on_own_lines = nullptr) {
    const LabelMaps& maps = recall.make(ground, wish);
    std::optional<Placed> out;
    float cost = 1e9f, length = 0;
    int blank_strokes = 0, blank_dots = 0;
    const std::span<const Move> moves = moves_within(wish.reach);
    // Where the ink touches a text it keeps no room apart: asked of a map
    // of the texts (but where a text beside it on any row asks its room
    // on that row, which may keep it apart).
    std::optional<Moves> touching;
    if (!ground.beside_on_every_row) touching = moves_touching(ground.texts, wish.ink, wish.reach);
    // The cheap questions first (the maps, the box), then what it names; the
    // line of sight last.
    const LinesOfSight* sight = looking ? &looking->lines(Test::further) : nullptr;
    const int t = static_cast<int>(Test::further);
    for_each_place(
        wish, Test::further, &recall, sight,
        [&](std::size_t k, int dx, int dy) {
            length = moves[k].length;
            if (length >= cost) return Next::stop;
            blank_strokes = maps.blank_strokes(dx, dy), blank_dots = maps.blank_dots(dx, dy);
            if (blank_strokes < 0 || blank_dots < 0) return Next::pass;
            if (on_own_lines && on_own_lines->at(dx, dy)) return Next::pass;
            if (faced_or_outside(ground, wish.ink, dx, dy)) return Next::pass;
            if (touching && touching->at(dx, dy)) {
                recall.went.read.take(wish.ink, dx, dy);
                return Next::pass;
            }
            return Next::ask;
        },
        [&](const Candidate& c) {
            if (sight && !wish.further.sight.empty() && !recall.naming[t].in_sight_at(c.k, *sight, c.moved)) return true;
            Room known;
            known.from_strokes = blank_strokes, known.from_dots = blank_dots;
            const Room room = room_asked(ground, texts, c.ink(), &recall, static_cast<int>(cost - length), &known);
            if (!room.apart()) return true;
            if (further_out_by(length, room.short_by) >= cost) return true;
            cost = further_out_by(length, room.short_by);
            out = placed_at(c, room, Way::further);
            return true;
        },
        &maps.apart, 0, true, Opened{Open::apart});
    return out;
}

// Where no belonging place in sight is legible: of the places that belong
// but for the line of sight, the legible one whose ink comes nearest the
// point it names, within `within` px of it (a name a line stands between it
// and its point, close by, reads as that point's; a name in sight with a
// line through it does not read at all). None where none is.
std::optional<Placed> nearest_legible_unseen(const Ground& ground, const Wish& wish, LabelRecall& recall,
                                             TextRooms& texts, float within) {
    const LabelMaps& maps = recall.make(ground, wish);
    const Moves legible = maps.legible();
    std::optional<Placed> best;
    float nearest = within;
    int blank_strokes = 0, blank_dots = 0;
    const Spot point = wish.belongs.near;
    const Ink& ink = wish.ink;
    for_each_place(
        wish, Test::belongs, &recall, nullptr,
        [&](std::size_t, int dx, int dy) {
            // The ink's box further from the point than the nearest found:
            // none of its pixels is nearer.
            const float bx = std::max({static_cast<float>(ink.x0 + dx) + 0.5f - point.x, 0.0f,
                                       point.x - static_cast<float>(ink.x1 + dx) - 0.5f});
            const float by = std::max({static_cast<float>(ink.y0 + dy) + 0.5f - point.y, 0.0f,
                                       point.y - static_cast<float>(ink.y1 + dy) - 0.5f});
            if (bx * bx + by * by > nearest * nearest) return Next::pass;
            blank_strokes = maps.blank_strokes(dx, dy), blank_dots = maps.blank_dots(dx, dy);
            return blank_strokes >= 1 && blank_dots >= 1 ? Next::ask : Next::pass;
        },
        [&](const Candidate& c) {
            if (!ink_within(c.ink(), point, nearest)) return true;
            const float distance = ink_distance(c.ink(), point);
            // Of places as near, the first tried stays.
            if (best && distance >= nearest) return true;
            if (faced_or_outside(ground, wish.ink, c.dx, c.dy)) return true;
            Room known;
            known.from_strokes = blank_strokes, known.from_dots = blank_dots;
            const Room room = room_asked(ground, texts, c.ink(), &recall, 2, &known);
            if (!room.legible()) return true;
            best = placed_at(c, room, way_of(room, wish.graze));
            best->in_sight = false;
            nearest = distance;
            return true;
        },
        &legible, 0, false, Opened{Open::legible});
    return best;
}

// For a point's name with no legible place in sight but against the lines
// through its point (its own lines): the place that a halo breaking them
// round it leaves legible, or failing that the one that keeps off every
// other line. Nothing else of the figure runs into its body (other lines,
// marks, arcs, dots, faces) and no text crowds it. Its own lines may touch
// it or run into it; where two of them run on through the point (the
// diagonals through their crossing), it keeps a blank pixel from them: it
// stands in one of the angles between them, and its body keeps off its
// point. The places go by the stages and ranks of the rule (standing.h,
// name_rank) but those breaking a line under the name (breaking_a_line);
// with the stage and rank of the best. None where none is.
Ranked against_own_lines(const Ground& ground, const Wish& wish, LabelRecall& recall, Looking& looking,
                         TextRooms& texts) {
    const Spot point = wish.belongs.near;
    const BesideOwnLines& beside = recall.beside(ground, wish, false);
    const bool further = static_cast<bool>(wish.further);
    const Test test = further ? Test::further : Test::belongs;
    const Belongs& names = further ? wish.further : wish.belongs;
    const LinesOfSight* sight = names.sight.empty() ? nullptr : &looking.lines(test);
    const int t = static_cast<int>(test);
    // The moves run into by nothing but its own lines, and clear of the
    // lines running on through the point.
    Moves open = beside.strokes[0];
    for (std::size_t i = 0; i < open.bits.size(); ++i)
        open.bits[i] = ~beside.strokes[0].bits[i] & ~beside.dots[0].bits[i] & ~beside.running_on.bits[i];
    const LabelMaps& maps = recall.make(ground, wish);
    const std::vector<Spot> points = figure_points(ground, {&wish});
    const bool shares_its_point = wish.belongs.shares_its_point();
    std::optional<Placed> best;
    NameRank found;
    // What is known of the place at the move so far: from the maps first,
    // then within reach, across a line and in sight, each asked only where
    // the place may still better what was found. Its stage and rank are
    // name_rank's, of those facts.
    int blank_strokes = 0, blank_dots = 0, on_own = 0;
    bool deeper = false, full = false;
    auto rank_of = [&](bool touched, bool within = true, bool across = false, bool in_sight = true) {
        return name_rank({.against = NamePlace::Against::own_lines,
                          .touched = touched,
                          .within = within,
                          .across = across,
                          .in_sight = in_sight,
                          .on_own = on_own,
                          .deeper = deeper,
                          .full = full});
    };
    for_each_place(
        wish, test, &recall, nullptr,
        [&](std::size_t k, int dx, int dy) {
            blank_strokes = beside.blank_strokes(dx, dy), blank_dots = beside.blank_dots(dx, dy);
            // A place something touches first, which whatever else holds of
            // it stands last (at best, its own lines clear of it and all its
            // room kept). Its own lines running into it up to a graze come
            // before deeper.
            const bool touched = blank_strokes < 1 || blank_dots < 1;
            on_own = 0, deeper = false, full = true;
            if (touched && !(rank_of(true) < found)) return Next::pass;
            on_own = beside.on_own[0].at(dx, dy) ? 2 : beside.on_own[1].at(dx, dy) ? 1 : 0;
            deeper = beside.deeper.at(dx, dy);
            full = blank_strokes >= room_from_stroke && blank_dots >= room_from_dot;
            // Two names of one spot (O on a vertex) stand by it with no line
            // run into either: each is threaded on the other's lines there.
            if (on_own == 2 && shares_its_point) return Next::pass;
            if (!(rank_of(touched, !recall.naming[0].known_not_to_belong(k)) < found)) return Next::pass;
            if (faced_or_outside(ground, wish.ink, dx, dy)) return Next::pass;
            return Next::ask;
        },
        [&](const Candidate& c) {
            const Ink& ink = c.ink();
            if (body_within(ink, point, clear_of_its_point)) return true;
            const bool touched = blank_strokes < 1 || blank_dots < 1;
            const bool within = recall.naming[0].belongs_at(c.k, wish.belongs, c.moved);
            const NameRank at_best = rank_of(touched, within);
            if (!(at_best < found)) return true;
            const bool across = across_a_line(ground, point, ink, beside.own);
            // The line of sight, where the stage hangs on it.
            const NameRank seen = across ? rank_of(touched, within, across) : at_best;
            const NameRank unseen = rank_of(touched, within, across, false);
            const bool in_sight = seen == unseen || !sight || recall.naming[t].in_sight_at(c.k, *sight, c.moved);
            const NameRank ranked = in_sight ? seen : unseen;
            if (!(ranked < found)) return true;
            // The room from the strokes and the dots is the label's maps'.
            Room known;
            known.from_strokes = maps.blank_strokes(c.dx, c.dy), known.from_dots = maps.blank_dots(c.dx, c.dy);
            known.from_marks = maps.marks.at(c.dx, c.dy) ? -1 : room_from_stroke;
            Room room = room_asked(ground, texts, ink, &recall, 1 << 20, &known, on_own == 2 ? 0.0f : -1.0f);
            if (!room.texts_kept() || room.in_face || !room.inside) return true;
            // A halo breaking its own lines leaves every point of the figure its ink.
            if (on_own > 0 && !halo_keeps_the_points(ground, point, points, ink, beside.own)) return true;
            if (on_own > 0) {
                // Its own lines broken round it by the halo's blank px.
                room.from_strokes = std::min(blank_strokes, halo_blank);
                room.from_marks = std::max(room.from_marks, 0);
                room.line_depth = 0;
                room.short_by = std::max({room_from_stroke - room.from_strokes, room_from_dot - blank_dots, 0});
            }
            found = ranked;
            best = placed_at(c, room, way_of(room, wish.graze));
            best->breaks_own_lines = on_own > 0;
            best->off_other_lines = true;
            // In sight at a stage in sight; on its point's side, where the
            // line of sight says so.
            using enum NameStage;
            best->in_sight = found.stage == within_in_sight || found.stage == further_in_sight ||
                             (found.stage == within_on_its_side && sight &&
                              recall.naming[t].in_sight_at(c.k, *sight, c.moved));
            return !found.unbettered();
        },
        &open, 0, true);
    return {best, found};
}

// Whether the pixels the line sets overlap the ink or touch it (across,
// down or slanting).
bool line_ink_touches(const Ground::Line& line, const Ink& ink) {
    const InkRuns& runs = line_ink(line.a.x, line.a.y, line.b.x, line.b.y, 2 * line.half_pen);
    for (const InkRun& r : ink.runs) {
        const auto first = std::lower_bound(runs.begin(), runs.end(), r.y - 1, [](const InkRun& l, int y) { return l.y < y; });
        for (auto it = first; it != runs.end() && it->y <= r.y + 1; ++it)
            if (it->x0 <= r.x1 && it->x1 >= r.x0) return true;
    }
    return false;
}

// The places a point's name may take with a line that is not its point's
// running under it, broken round it by its halo (breaking_a_line): nothing
// but lines comes near its body (no mark, arc, dot or text: a halo breaks
// lines only); it keeps off its own lines running on through the point (the
// diagonals through their crossing), its body off its point, and it stands
// on its point's side of every line that does not run under it.
class BreakingALine {
public:
    BreakingALine(const Ground& ground, const Wish& wish, LabelRecall& recall, TextRooms& texts)
        : ground_(ground), wish_(wish), recall_(recall), texts_(texts), point_(wish.belongs.near),
          own_(lines_on(ground, point_)), beside_(recall.beside(ground, wish, true)),
          points_(figure_points(ground, {&wish})) {
        open_ = beside_.strokes[0];
        for (std::size_t i = 0; i < open_.bits.size(); ++i)
            open_.bits[i] = ~beside_.strokes[0].bits[i] & ~beside_.dots[0].bits[i] & ~beside_.running_on.bits[i];
    }
    const Moves& open() const { return open_; }
    // The lines that run under the ink, their pens coming into it or onto
    // the pixels beside it; false where one stops short of that by less than
    // a pixel (neither broken nor clear of it) or its body stands on its
    // point (it would hide it).
    bool lines_under(const Ink& ink, std::vector<const Ground::Line*>& under) const {
        if (body_within(ink, point_, clear_of_its_point)) return false;
        under.clear();
        for (const Ground::Line& line : ground_.lines()) {
            if (std::find(own_.begin(), own_.end(), &line) != own_.end()) continue;
            const float reach_of_line = line_reach(line, ink);
            UnderAName stands = under_a_name(reach_of_line);
            // Under the name as the page sets its pixels: its ink on the
            // name's or beside it. A pen that only nearly reaches leaves a
            // blank pixel, where the halo would cut the line's edge; one
            // reaching a pixel into the ink surely sets a pixel of it.
            if (stands == UnderAName::under && reach_of_line < 1 && !line_ink_touches(line, ink))
                stands = UnderAName::in_between;
            if (stands == UnderAName::in_between) return false;
            if (stands == UnderAName::under) under.push_back(&line);
        }
        return true;
    }
    // What is known of the place at the move (dx, dy) with `lines_under`
    // under it, against such a line as `against` says, before it is asked
    // whether it stands across another line.
    NamePlace found_at(int dx, int dy, NamePlace::Against against, std::size_t lines_under) const {
        const int blank_strokes = beside_.blank_strokes(dx, dy), blank_dots = beside_.blank_dots(dx, dy);
        return {.against = against,
                .lines_under = static_cast<int>(lines_under),
                .full = blank_strokes >= room_from_stroke && blank_dots >= room_from_dot};
    }
    // The place at the candidate with `under` under it, found so (found_at),
    // with its stage and rank, where it stands in a stage of the rule (not
    // across a line not under it) and no text crowds it; none where it does
    // not.
    Ranked place(const Candidate& c, const std::vector<const Ground::Line*>& under, NamePlace found) {
        const Ink& ink = c.ink();
        kept_to_side_ = own_;
        kept_to_side_.insert(kept_to_side_.end(), under.begin(), under.end());
        found.across = across_a_line(ground_, point_, ink, kept_to_side_);
        const NameRank ranked = name_rank(found);
        if (ranked.stage == NameStage::none) return {};
        Room room = room_asked(ground_, texts_, ink, &recall_, 1 << 20, nullptr, 0.0f);
        if (!room.texts_kept() || room.in_face || !room.inside) return {};
        // Its halo leaves every point of the figure its ink.
        if (!halo_keeps_the_points(ground_, point_, points_, ink, kept_to_side_)) return {};
        // The lines under it broken round it by the halo's blank px.
        const int blank_strokes = beside_.blank_strokes(c.dx, c.dy), blank_dots = beside_.blank_dots(c.dx, c.dy);
        room.from_strokes = std::min(blank_strokes, halo_blank);
        room.from_dots = blank_dots;
        room.from_marks = std::max(room.from_marks, 0);
        room.line_depth = 0;
        room.short_by = std::max({room_from_stroke - room.from_strokes, room_from_dot - blank_dots, 0});
        Placed placed = placed_at(c, room, way_of(room, wish_.graze));
        placed.breaks_own_lines = true;
        placed.off_other_lines = true;
        placed.breaks_other_lines = !under.empty();
        placed.in_sight = true;
        for (const Ground::Line* line : under)
            placed.halo_lines.push_back({line->a.x, line->a.y, line->b.x, line->b.y, 2 * line->half_pen});
        return {std::move(placed), ranked};
    }
    Spot point() const { return point_; }
    // Whether a line that is not its point's runs under the ink with the
    // ink's middle across it or near it (middle_beside): a line a class
    // would read the name as a point of. Asked of those lines alone, before
    // every line's reach is measured.
    bool line_near_its_middle(const Ink& ink) const {
        for (const Ground::Line& line : ground_.lines()) {
            if (std::find(own_.begin(), own_.end(), &line) != own_.end() || middle_beside(line, point_, ink)) continue;
            if (under_a_name(line_reach(line, ink)) == UnderAName::under) return true;
        }
        return false;
    }

private:
    const Ground& ground_;
    const Wish& wish_;
    LabelRecall& recall_;
    TextRooms& texts_;
    Spot point_;
    std::vector<const Ground::Line*> own_, kept_to_side_;
    const BesideOwnLines& beside_;
    std::vector<Spot> points_;
    Moves open_;
};

// The moves where a line runs under a point's name through its middle (or
// with its middle across it), as breaking_a_line passed them over (their
// places in the order): where nothing else is legible they are asked
// (through_its_middle).
struct ThroughItsMiddle {
    std::vector<std::size_t> moves;
};

// For a point's name with no legible place within its reach but where a
// line that is not its point's runs under it: the place within reach where
// a halo breaking that line (and its own lines) round it leaves it legible,
// as BreakingALine says, its middle on its point's side of each line under
// it and off it (middle_beside). Of such places, those with the fewest lines
// run under it first, then those keeping all their room from the rest, then
// the first in order; with the stage and rank of the best. None where none
// is. The moves it passes over for a line near the name's middle go into
// `through`.
Ranked breaking_a_line(const Ground& ground, const Wish& wish, LabelRecall& recall, TextRooms& texts,
                       ThroughItsMiddle& through) {
    through.moves.clear();
    // Two names of one spot take no place with a line run into them.
    if (wish.belongs.shares_its_point()) return {};
    BreakingALine breaking(ground, wish, recall, texts);
    Ranked best;
    std::vector<const Ground::Line*> under;
    for_each_place(
        wish, Test::belongs, &recall, nullptr,
        [&](std::size_t, int dx, int dy) {
            if (!breaking.open().at(dx, dy) || faced_or_outside(ground, wish.ink, dx, dy)) return Next::pass;
            return Next::ask;
        },
        [&](const Candidate& c) {
            const Ink& ink = c.ink();
            // Broken through the name's middle, or with the middle across it,
            // the line would read as the name's own: the name a point of it,
            // at a later stage, asked of these moves where nothing else is
            // legible.
            if (breaking.line_near_its_middle(ink)) {
                through.moves.push_back(c.k);
                return true;
            }
            if (!breaking.lines_under(ink, under)) return true;
            const NamePlace found =
                breaking.found_at(c.dx, c.dy, NamePlace::Against::a_line_under_its_edge, under.size());
            if (!(name_rank(found) < best.rank)) return true;
            if (Ranked placed = breaking.place(c, under, found); placed.placed) best = std::move(placed);
            return !best.rank.unbettered();
        },
        &breaking.open(), 0, true);
    return best;
}

// Where nothing else is legible: of the moves breaking_a_line passed over
// for a line near the name's middle, the place that stands best, by the
// same order (breaking_through_its_middle).
Ranked through_its_middle(const Ground& ground, const Wish& wish, LabelRecall& recall, TextRooms& texts,
                          const ThroughItsMiddle& through) {
    BreakingALine breaking(ground, wish, recall, texts);
    // The moves that may hold such a place, with their ranks, in order.
    constexpr auto near_its_middle = NamePlace::Against::a_line_through_its_middle;
    std::vector<std::pair<NameRank, std::size_t>> ranked;
    std::vector<const Ground::Line*> under;
    for (const std::size_t k : through.moves) {
        const Move& m = move_at(k);
        if (!breaking.lines_under(moving_ink(wish.ink, m.dx, m.dy), under)) continue;
        ranked.push_back({name_rank(breaking.found_at(m.dx, m.dy, near_its_middle, under.size())), k});
    }
    std::stable_sort(ranked.begin(), ranked.end());
    for (const auto& [rank, k] : ranked) {
        const Move& m = move_at(k);
        MovedInk at(wish.ink);
        at.to(m.dx, m.dy);
        const Candidate c{k, m.dx, m.dy, at};
        if (!breaking.lines_under(c.ink(), under)) continue;
        if (Ranked placed = breaking.place(c, under, breaking.found_at(m.dx, m.dy, near_its_middle, under.size()));
            placed.placed)
            return placed;
    }
    return {};
}

// Where no belonging place keeps all its room and none is legible: of the
// belonging places, the one that stands best, looked for in turn among
// places apart, then places a line grazes, then the rest; failing apart
// and grazed, the places further out the wish's looser test allows. A
// point's name keeps off the lines through its point where it can: it
// stands in one of the angles between them, clear of them (standing.h,
// where nothing is legible). (The search for a point's name comes here only
// where against_own_lines found no place that keeps off every other line;
// a halo never breaks those.)
Placed place_hemmed(const Ground& ground, const Wish& wish, const Placed& at_wish, LabelRecall& recall,
                    Looking* looking, TextRooms& texts) {
    // The best of the passes, then of the places further out, off the
    // lines through its point where given.
    auto hemmed = [&](const Moves* on_own_lines) -> std::optional<Placed> {
        const std::optional<Placed> best = best_in_passes(ground, wish, recall, looking, texts,
                                                          {Way::apart, Way::grazed, Way::run_into},
                                                          {.off_own_lines = on_own_lines});
        if (best && !further_first(best->standing().worst_way())) return best;
        if (wish.further)
            if (std::optional<Placed> out = nearest_further(ground, wish, recall, looking, texts, on_own_lines))
                return out;
        return best;
    };
    // Off its own lines, unless every such place is crowded by another text
    // and a place on them is not.
    std::optional<Placed> placed;
    if (wish.belongs.reach >= 0 && !wish.ink.empty())
        if (const auto own = lines_on(ground, wish.belongs.near); !own.empty()) {
            placed = hemmed(&recall.moves_on_own_lines(own, wish));
        }
    const Room* off = placed ? &placed->room : nullptr;
    if (own_lines_asked(off))
        if (std::optional<Placed> on_own = hemmed(nullptr); on_own && on_own_lines_instead(off, on_own->room))
            placed = on_own;
    return placed ? *placed : at_wish;
}

// The label where the figure prints it: what it names there, in sight or
// not, and its room.
Placed at_wish(const Ground& ground, const Wish& wish, LabelRecall* recall, Looking* looking, TextRooms& texts) {
    Placed at;
    at.ink = wish.ink;
    at.belongs = !wish.belongs || wish.belongs(wish.ink);
    at.in_sight = !looking || looking->lines(Test::belongs).clear(wish.ink);
    at.room = room_asked(ground, texts, wish.ink, recall);
    at.way = way_of(at.room, wish.graze);
    return at;
}

// The first place, in order, that belongs, stands in sight of what it
// names and keeps clear; none where none does.
std::optional<Placed> first_clear(const Ground& ground, const Wish& wish, LabelRecall* recall, Looking* looking,
                                  TextRooms& texts) {
    std::optional<Placed> best;
    bool found = false;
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
    // The line of sight is asked last, of the places that keep clear:
    // the tests' order leaves the first place that passes them all as
    // it is, and the room from the texts is the cheaper question. Once
    // the label has its maps for its whole reach, only the moves they
    // leave open are gone through, from where the search stands.
    const LinesOfSight* sight = looking && !wish.belongs.sight.empty() ? &looking->lines(Test::belongs) : nullptr;
    const int t = static_cast<int>(Test::belongs);
    // Where a text leaves many places short of its room, its map passes
    // over the rest it crowds.
    TextsShort texts_map(ground, wish.ink, wish.reach);
    // Takes the candidate where it keeps clear and, asked last, stands in
    // sight; false where the search is over.
    // The questions the maps and the box answer, asked of a move before
    // what it names: whether it may keep clear.
    auto may_keep_clear = [&](int dx, int dy) {
        if (faced_or_outside(ground, wish.ink, dx, dy)) return false;
        if (!texts_map.any()) return true;
        if (recall) recall->went.read.take(wish.ink, dx, dy);
        return !texts_map.at(dx, dy);
    };
    auto clear_place = [&](const Candidate& c, bool sight_asked) {
        // Not blocked: all the room from strokes and dots.
        const Room room = room_asked(ground, texts, c.ink(), recall, 0, &full_room);
        if (!room.clear()) {
            texts_map.fell_short(texts);
            return true;
        }
        if (!sight_asked && sight &&
            !(recall ? recall->naming[t].in_sight_at(c.k, *sight, c.moved) : sight->clear(c.ink())))
            return true;
        best = placed_at(c, room, Way::clear);
        found = true;
        return false;
    };
    const Moves* blocked = &blocked_within(std::min(wish.reach, 16));
    std::size_t mapped_from = recall && recall->maps() ? 0 : static_cast<std::size_t>(-1);
    if (mapped_from != 0) {
        for_each_place(
            wish, Test::belongs, recall, nullptr,
            [&](std::size_t k, int dx, int dy) {
                if (sight && recall && recall->naming[t].known_out_of_sight(k)) return Next::pass;
                if (dx * dx + dy * dy > blocked->reach * blocked->reach) {
                    blocked = &blocked_within(std::min(wish.reach, 3 * blocked->reach));
                    if (recall && recall->maps()) {
                        mapped_from = k;
                        return Next::stop;
                    }
                }
                return blocked->at(dx, dy) || !may_keep_clear(dx, dy) ? Next::pass : Next::ask;
            },
            [&](const Candidate& c) { return clear_place(c, false); });
    }
    if (!found && mapped_from != static_cast<std::size_t>(-1))
        for_each_place(
            wish, Test::belongs, recall, sight,
            [&](std::size_t, int dx, int dy) { return may_keep_clear(dx, dy) ? Next::ask : Next::pass; },
            [&](const Candidate& c) { return clear_place(c, true); }, &recall->maps()->unblocked, mapped_from,
            false, Opened{Open::unblocked});
    return best;
}

// Where no place keeps clear: for a label of a side or an angle, the legible
// place in sight that stands best; for a point's name, the place its rule
// gives it, stage by stage (standing.h: NameStage, name_searches), its
// stage set on it. None where none is; `texts_in_the_way` says whether a
// text stood where the label would be legible in sight (a neighbour placed
// again with it may give way).
std::optional<Placed> legible_by_the_rule(const Ground& ground, const Wish& wish, LabelRecall& known, Looking* looking,
                                          TextRooms& texts, bool& texts_in_the_way) {
    if (!looking || wish.ink.empty() || wish.reach <= 0) return std::nullopt;
    // The legible place in sight that stands best: a point's name's first
    // stage, and all a label of a side or an angle is given here.
    auto legible_in_sight = [&]() -> Ranked {
        return {best_in_passes(ground, wish, known, looking, texts, {Way::legible}, {.texts_in_the_way = &texts_in_the_way}),
                name_rank(NamePlace{})};
    };
    if (wish.belongs.reach < 0) return legible_in_sight().placed;
    // A point's name: each search of its rule in turn, asked only where it
    // may find a place in an earlier stage, or a better rank in the same,
    // than the best found (standing.h: name_searches, may_better).
    Ranked best;
    ThroughItsMiddle through;
    for (const NameSearch search : name_searches) {
        if (!may_better(best.rank, first_stage_of(search))) continue;
        Ranked found;
        switch (search) {
            case NameSearch::legible_in_sight: found = legible_in_sight(); break;
            case NameSearch::against_own_lines: found = against_own_lines(ground, wish, known, *looking, texts); break;
            case NameSearch::breaking_a_line: found = breaking_a_line(ground, wish, known, texts, through); break;
            // Of the moves the places breaking a line passed over (looked for
            // wherever these may better what was found: their stage is later).
            case NameSearch::breaking_through_its_middle:
                found = through_its_middle(ground, wish, known, texts, through);
                break;
            case NameSearch::legible_unseen:
                if (wish.belongs.sight.empty()) continue;
                found.placed = nearest_legible_unseen(ground, wish, known, texts, legible_unseen_within);
                if (found.placed)
                    found.rank = name_rank({.in_sight = false,
                                            .full = found.placed->room.from_strokes >= room_from_stroke &&
                                                    found.placed->room.from_dots >= room_from_dot});
                break;
        }
        if (found.placed && found.rank < best.rank) best = std::move(found);
    }
    if (best.placed) best.placed->stage = best.rank.stage;
    return best.placed;
}

// Where nothing is legible and the wish gives no way out: of the belonging
// places, the one that stands best (`at` where the figure prints it, if it
// stands best).
Placed standing_best(const Ground& ground, const Wish& wish, LabelRecall* recall, Looking* looking, TextRooms& texts,
                     Placed best) {
    std::optional<Standing> best_standing;
    if (best.belongs && best.in_sight) best_standing = Standing::of(best.room, best.way);
    for_each_place(
        wish, Test::belongs, recall, looking ? &looking->lines(Test::belongs) : nullptr,
        [](std::size_t, int, int) { return Next::ask; },
        [&](const Candidate& c) {
            // A place short by more than an apart best is worse however it
            // keeps the rest of its room: counting stops there.
            const int enough = best_standing && best_standing->worst_way() <= Way::apart ? best_standing->worst_short
                                                                                       : 1 << 20;
            const Room room = room_asked(ground, texts, c.ink(), recall, enough);
            const Way way = way_of(room, wish.graze);
            const Standing s = Standing::of(room, way);
            if (!best_standing || s < *best_standing) best_standing = s, best = placed_at(c, room, way);
            return true;
        });
    return best;
}

// The search for one label, asking the line of sight where `looking` is
// given: where the figure prints it, if it keeps clear there; the first
// clear place; the legible place by the rule; failing that, the place that
// stands best.
Placed search(const Ground& ground, const Wish& wish, LabelRecall* recall, Looking* looking, TextRooms& texts) {
    const Placed at = at_wish(ground, wish, recall, looking, texts);
    if (at.belongs && at.in_sight && at.room.clear()) return at;
    if (!wish.ink.empty() && wish.reach > 0)
        if (std::optional<Placed> clear = first_clear(ground, wish, recall, looking, texts)) return *clear;
    bool texts_in_the_way = false;
    LabelRecall own;
    LabelRecall& known = recall ? *recall : own;
    if (std::optional<Placed> legible = legible_by_the_rule(ground, wish, known, looking, texts, texts_in_the_way))
        return *legible;
    Placed best = (wish.graze > 0 || wish.further) && !wish.ink.empty()
                      ? place_hemmed(ground, wish, at, known, looking, texts)
                      : standing_best(ground, wish, recall, looking, texts, at);
    best.texts_in_the_way = texts_in_the_way;
    return best;
}

// The search for one label's place, on its own (find_place).
Placed searched(const Ground& ground, const Wish& wish, LabelRecall* recall) {
    // Legible first: a place where nothing of the figure touches the label
    // and no text crowds it, in sight of what it names (or, for a point's
    // name, close to its point out of sight). Where none is, belonging and
    // the line of sight win over room, as standing.h ranks them (where
    // nothing is legible): the search in sight, then where that touches a
    // text, the search out of sight. A point's name placed so that the lines
    // through its point touch it has those lines broken round it, and no
    // other stroke.
    Looking looking(ground, wish, recall && recall->layers ? recall->layers->split.pieces : static_cast<std::size_t>(-1));
    TextRooms texts(ground, &wish.ink, wish.reach);
    // A point's name with a halo breaks the lines through its point, and
    // only those.
    auto with_own_lines = [&](Placed p) {
        if (wish.belongs.reach < 0) return p;
        p.halo_point = wish.belongs.near;
        for (const Ground::Line* line : lines_on(ground, p.halo_point))
            p.halo_lines.push_back({line->a.x, line->a.y, line->b.x, line->b.y, 2 * line->half_pen});
        return p;
    };
    auto broken_round = [&](Placed p) {
        p.halo = !p.ink.empty() && (p.room.from_strokes < 1 || p.room.from_dots < 1 || p.room.in_face);
        return p.halo ? with_own_lines(p) : p;
    };
    Placed placed = search(ground, wish, recall, &looking, texts);
    if (placed.off_other_lines) {
        placed.halo = placed.breaks_own_lines;
        return placed.halo ? with_own_lines(placed) : placed;
    }
    if (placed.belongs && placed.room.legible()) return placed;
    const bool belongs_in_sight = placed.belongs && placed.in_sight;
    if (wish.belongs.sight.empty() || kept_in_sight(belongs_in_sight, placed.room)) return broken_round(placed);
    Placed unseen = search(ground, wish, recall, nullptr, texts);
    unseen.in_sight = looking.lines(Test::belongs).clear(unseen.ink);
    unseen.texts_in_the_way = placed.texts_in_the_way;
    return broken_round(in_sight_before(belongs_in_sight, unseen.room) ? placed : unseen);
}

}  // namespace

Placed find_place(const Ground& ground, const Wish& wish, LabelRecall* recall) {
    Placed placed = searched(ground, wish, recall);
    if (wish.belongs.reach >= 0 && !placed.ink.empty())
        placed.beyond_reach = !ink_within(placed.ink, wish.belongs.near, wish.belongs.reach);
    return placed;
}

Placed place(Ground& ground, const Wish& wish) {
    std::vector<Placed> placed{find_place(ground, wish, nullptr)};
    take_short_pieces(ground, figure_points(ground, {&wish}), placed);
    ground.add_text(placed[0].ink);
    break_strokes_round(placed);
    return placed[0];
}

}  // namespace lesson::labels

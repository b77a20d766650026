// Where the labels of the figure with the line m stand (figure_labels.h).
//
// The figure says what each label names and where it would print it; the
// framework's placer finds where it goes. Every label is placed in the order
// the page prints it, on a ground of what it must keep clear of: the lines
// and chevrons, the arcs' dots, the names p, q, r and the labels before it.
// An arc breaks for the texts printed before it and for its own label, but
// keeps its ends and its runs of touching dots wherever they fall: a label
// printed before an arc keeps clear of those alone, one printed after it of
// every dot the arc has drawn.
#include "figure_labels.h"

#include <cmath>
#include <compare>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "table_marks.h"
#include "unit_state.h"

namespace lesson::parallel_lines {

const std::array<SegmentArc, 6>& segment_arcs() {
    // The a-segments dotted in colour 3, the b-segments in colour 7. "a" 1 px
    // right and each "a'" 5 px right and 3 up, clear of their arcs.
    static const std::array<SegmentArc, 6> arcs = {{
        {1, 4, "a", 3, 3, {1, 0}},
        {4, 2, "b", 8, 7, {0, 0}},
        {22, 23, "a'", 3, 3, {5, -3}},
        {23, 24, "b'", 7, 7, {0, 0}},
        {6, 7, "a'", 3, 3, {5, -3}},
        {7, 8, "b'", 6, 7, {0, 0}},
    }};
    return arcs;
}

namespace {

using labels::names::Part;

// The farthest a label moves from the figure's place for it, px.
constexpr int reach = 100;
// A line's name stands nearer to its own line than to any other line or
// arc by this many px: beside the line's end, where the lines run close.
constexpr float name_margin = 3;
// A length nearer to its own segment or arc than to any other by the rule's
// margin and a pixel more, so that where m's arcs cross those of l the
// reading does not hang on half a pixel of where its ink's middle is taken.
constexpr float length_margin = labels::length_margin + 1;

// Where the figure puts m's name: over m's top end, or, while that end
// stands near the top end of l or of l', beside it. Through A, m's top end
// stands 16 px left of l's, under the name "l": there m's name stands up and
// left of m's top, over the line's way out, nearer m than l and clear
// above-left of "l"; so too within two cells left of l' and on l'. Within
// two cells right of the other top it stands right of m's top, nearer m and
// a character's room from the other name. Never left of the area that a
// redraw erases.
Spot wanted_m_name() {
    const float to_l = GY5(21) - GY5(15), to_l_prime = GY5(21) - GY5(16);
    const float from_other = std::fabs(to_l) < std::fabs(to_l_prime) ? to_l : to_l_prime;
    if (from_other <= 0 && from_other > -2.5f * CCC2) return {std::max(GY5(21) - 36, GY5(11) + 2), t0014(21) - 94};
    if (from_other > 0 && from_other < 2 * CCC2) return {GY5(21) + 16, t0014(21) - 70};
    return {GY5(21) - 5, t0014(21) - 70};
}

// One arc of the figure: what its label names and where the arc stands.
struct Arc {
    Text label;
    Part part;                // its segment, with its dots
    LengthArcSpots spots;     // where the arc and its label (nudge included) stand
};

// What stays while m slides: the parallels, l and l' with their chevrons,
// the names p, q, r; worked out once for each frame.
struct StillGround {
    labels::Ground ground;
    std::vector<Part> lines;  // p, q, r, l, l'
};

StillGround still_ground() {
    StillGround still;
    labels::Ground& ground = still.ground;
    // The primes stand high: "a" level with the prime of an "a'" would read
    // "a'", so texts keep a character's room across on every row they share.
    ground.beside_on_every_row = true;
    // Labels stay inside the area that a redraw erases, right of the
    // parallels' left ends.
    ground.keep_inside(std::ceil(GY5(11)) + 2, 0, 1439, 899);
    // The names p, q, r, left of that edge and printed before.
    ground.add_page_texts(GY5(11) - 40, 0, 1440, 900);
    // p, q, r (25 px past C'), l and l'; the chevrons at the parallels'
    // left ends and on l'.
    const float right_end = GY5(8) + 25;
    for (int k = 11; k <= 13; ++k) still.lines.push_back({table_point(k), {right_end, t0014(k)}});
    still.lines.push_back({table_point(15), table_point(18)});
    still.lines.push_back({table_point(16), table_point(19)});
    // The figure draws its lines, chevrons and arcs with the pen in force.
    const float pen = RT_GET_LINE_WIDTH();
    for (const Part& line : still.lines) ground.add_line(line.a, line.b, pen);
    std::vector<std::array<Spot, 2>> chevrons = parallel_mark_spots(16, 19, m_chevrons);
    for (int k = 11; k <= 13; ++k)
        for (const auto& s : chevron_at_left_end_spots(static_cast<float>(k))) chevrons.push_back(s);
    for (const auto& s : chevrons) ground.add_line(s[0], s[1], pen);
    return still;
}

// What the figure's labels are worked out from besides the figure's own
// points: the pen in force (the lines' width), the font the labels are
// measured in, and the glyphs the page shows where the ground reads them,
// each once, as its pixels (the page's record of its glyphs holds a name
// printed again in place more than once). Two figures that read the same
// place their labels alike.
struct Read {
    std::vector<float> numbers;
    std::set<std::vector<std::array<int, 3>>> glyphs;
    Text font;
    auto operator<=>(const Read&) const = default;
};

// What the still ground reads: the frame's points, the pen and the page's
// glyphs about it.
Read still_read() {
    Read read;
    for (const int k : {8, 11, 12, 13, 15, 16, 18, 19}) read.numbers.insert(read.numbers.end(), {GY5(k), t0014(k)});
    read.numbers.push_back(RT_GET_LINE_WIDTH());
    for (const InkRuns& glyph : standing_text_ink(GY5(11) - 40, 0, 1440, 900)) {
        std::vector<std::array<int, 3>> runs;
        for (const InkRun& r : glyph) runs.push_back({r.y, r.x0, r.x1});
        read.glyphs.insert(std::move(runs));
    }
    return read;
}

const StillGround& still_ground_of_frame(const Read& read) {
    static std::map<Read, StillGround> frames;
    auto found = frames.find(read);
    if (found == frames.end()) found = frames.emplace(read, still_ground()).first;
    return found->second;
}

FigureLabelPlaces work_out(const Read& read) {
    const StillGround& still = still_ground_of_frame(read);
    labels::Ground ground = still.ground;
    std::vector<Part> lines = still.lines;
    const Part l = lines[3], l_prime = lines[4], m{table_point(21), table_point(25)};
    lines.push_back(m);
    // The pen in force, as the still ground's (it is part of what it read).
    const float pen = RT_GET_LINE_WIDTH();
    ground.add_line(m.a, m.b, pen);
    for (const auto& s : parallel_mark_spots(21, 25, m_chevrons)) ground.add_line(s[0], s[1], pen);

    // The arcs, as LABEL_SEGMENTS_AB draws them. Before any of them is
    // drawn, their ends and touching runs are all a label keeps clear of.
    std::vector<Arc> arcs;
    for (const SegmentArc& a : segment_arcs()) {
        const Text label = Text(a.label);
        const LengthArcSpots spots = length_arc_spots(
            a.from, a.to, label,
            {.side = -1, .dot_step = a.dot_step, .height = 20, .label_dx = a.nudge.x, .label_dy = a.nudge.y});
        arcs.push_back({label, {table_point(a.from), table_point(a.to), spots.dots}, spots});
        ground.add_dotted_arc(spots.dots, pen, false);
    }
    // What a label may be read as naming: every line and every arc.
    std::vector<Part> parts = lines;
    for (const Arc& a : arcs) parts.push_back(a.part);

    auto place = [&](const Text& text, Spot at, const Part& own, float margin) {
        const labels::Ink ink = labels::text_ink(at, text);
        const labels::Placed placed =
            labels::place(ground, {ink, labels::names::part_among_arcs(own, parts, margin), reach});
        return Spot{static_cast<float>(placed.dx), static_cast<float>(placed.dy)};
    };
    auto moved = [](Spot at, Spot by) { return Spot{at.x + by.x, at.y + by.y}; };

    FigureLabelPlaces places{};
    // The three lines' names, placed together: where m's top comes near
    // the top of l or l', two names crowd each other and move apart as a
    // pair. "l" 7 px up, clear of the end of l.
    const Spot l_at = {GY5(15) - 15, t0014(15) - 51};
    const Spot l_prime_at = {GY5(16) - 30, t0014(16) - 44};
    const Spot m_at = wanted_m_name();
    auto name_wish = [&](const Text& text, Spot at, const Part& own) {
        return labels::Wish{labels::text_ink(at, text), labels::names::part_among_arcs(own, parts, name_margin),
                            reach};
    };
    const std::vector<labels::Placed> names = labels::place_all(
        ground, {name_wish("l"_sj, l_at, l), name_wish("l'"_sj, l_prime_at, l_prime), name_wish("m"_sj, m_at, m)});
    auto move_of = [](const labels::Placed& p) { return Spot{static_cast<float>(p.dx), static_cast<float>(p.dy)}; };
    places.l = moved(l_at, move_of(names[0]));
    places.l_prime = moved(l_prime_at, move_of(names[1]));
    places.m = moved(m_at, move_of(names[2]));

    for (std::size_t i = 0; i < arcs.size(); ++i) {
        const Arc& arc = arcs[i];
        const Spot nudge = segment_arcs()[i].nudge;
        // An arc lying on an earlier one with the same label (m's on l''s,
        // m on l') is that arc: its label is the same ink on the same place.
        std::size_t same = i;
        for (std::size_t j = 0; j < i; ++j)
            if (arcs[j].label == arc.label && arcs[j].part.a.x == arc.part.a.x && arcs[j].part.a.y == arc.part.a.y &&
                arcs[j].part.b.x == arc.part.b.x && arcs[j].part.b.y == arc.part.b.y)
                same = j;
        places.arc_moves[i] = same < i ? places.arc_moves[same]
                                       : moved(nudge, place(arc.label, arc.spots.label, arc.part, length_margin));
        // The arc is drawn before its label, breaking where it and the
        // texts before it stand; the labels after it keep clear of its dots.
        ground.add_dotted_arc_breaking(arc.spots.dots, pen);
    }
    return places;
}

}  // namespace

namespace {

// The places of the figure being drawn, worked out at the start of its redraw.
const FigureLabelPlaces* drawn = nullptr;
std::vector<float> drawn_points;

// The points of the table the labels are worked out from (the others hold
// no point of this figure).
std::vector<float> figure_points() {
    std::vector<float> points;
    for (const int k : {1, 2, 4, 6, 7, 8, 11, 12, 13, 15, 16, 18, 19, 21, 22, 23, 24, 25})
        points.insert(points.end(), {GY5(k), t0014(k)});
    return points;
}

}  // namespace

void work_out_figure_labels() {
    // One entry for each place of m the learner has shown, in each frame:
    // kept by all it reads, the still ground's, the rest of the figure's
    // points and the font its labels are measured in.
    static std::map<std::pair<Read, std::vector<float>>, FigureLabelPlaces> worked_out;
    Read still = still_read();
    std::vector<float> figure = figure_points();
    figure.push_back(RT_GET_FONT_SIZE());
    still.font = RT_GET_FONT_NAME();
    auto key = std::make_pair(std::move(still), std::move(figure));
    auto found = worked_out.find(key);
    if (found == worked_out.end()) {
        FigureLabelPlaces places = work_out(key.first);
        found = worked_out.emplace(std::move(key), places).first;
    }
    drawn = &found->second;
    drawn_points = figure_points();
}

const FigureLabelPlaces& figure_label_places() {
    if (!drawn || drawn_points != figure_points()) work_out_figure_labels();
    return *drawn;
}

}  // namespace lesson::parallel_lines

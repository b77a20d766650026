// No text covers another text, no erase leaves a piece of what it erased,
// and every figure label reads on its own: every page of every program,
// walked as a learner walks them (tools/page_walk.h), is watched pixel by
// pixel at every step (text_watch.h, label_rules.h).
//
// Two tables replay places the walk meets only in passing or not at all: the
// places where a label once stood on or against another text, with examples
// the walk does not meet (a drill whose random ratio is 1:1), and every label
// moved clear of something (label_places/), which must also stand beside
// what it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>

#include "framework/framework.h"
#include "framework/startup.h"
#include "headless_run.h"
#include "label_places/label_places.h"
#include "label_rules.h"
#include "programs/program_table.h"
#include "text_watch.h"

using lesson::testing::PageWalk;
using lesson::testing::TraceEvent;

namespace lesson {
namespace {

using label_places::MovedLabel;
using text_watch::Finding;
using text_watch::TextWatch;

class TextCollision : public ::testing::TestWithParam<std::string> {};

TEST_P(TextCollision, NoTextCoversAnotherAndNoEraseLeavesAPiece) {
    const std::string id = GetParam();
    PageWalk walk(id);
    TextWatch watch(
        id, [&walk] { return walk.page(); }, [&walk] { return walk.page_keys(); },
        [&walk] { return walk.walk_keys().size(); });
    const int status = walk.run([&](const TraceEvent& e) { watch.on_event(e); }, [&] { watch.on_wait(); });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(walk.ended_at_exit()) << "the walk did not reach the menu's exit";
    for (const std::string& problem : walk.problems()) ADD_FAILURE() << problem;
    EXPECT_GT(walk.pages(), 10);
    // With the other fonts (other_fonts.dotted_arcs_*) the walk holds the
    // dotted arcs, whose breaks follow the ink of the fonts in use; the
    // texts and labels are laid out, and their exceptions recorded, for the
    // lessons' own fonts.
    const bool dotted_arcs_only = testing::other_fonts_in_place();
    std::vector<Finding> held;
    for (const Finding& f : watch.findings)
        if (!dotted_arcs_only || f.dotted_arc) held.push_back(f);
    if (!dotted_arcs_only) held.insert(held.end(), watch.label_findings.begin(), watch.label_findings.end());
    for (const Finding& f : held) ADD_FAILURE() << f.what;
    // Every page walked: each exception recorded for the program still holds.
    if (!dotted_arcs_only)
        for (const std::string& stale : watch.stale_exceptions()) ADD_FAILURE() << stale;
    if (!held.empty()) {
        // The walk's keys, one a line, to replay a page that draws random
        // numbers as the walk saw it.
        // Written beside the test in the build folder, never into the sources.
        const std::string path = std::string(LESSON_TEST_OUTPUT_DIR) + "/text_collision_" + id + "_walk_keys.txt";
        std::ofstream file(path);
        for (int key : walk.walk_keys()) file << testing::notation_of_keys({key}) << "\n";
        ADD_FAILURE() << "the walk's keys are in " << path << "; its first N keys replay a step: lesson-headless "
                      << id << " --keys \"$(head -n N " << path << " | tr -d '\\n')\" --png step.png";
    }
    std::printf("%s: %d pages, %d texts\n", id.c_str(), walk.pages(), watch.texts);
}

// Runs a program from its start through `keys`, one key at each wait, so
// that the watch looks at every step on the way. `typed` counts the keys
// typed so far; `at_wait`, where given, runs at every wait once the watch has
// looked, before the next key.
int replay(TextWatch& watch, const std::string& program_id, const std::vector<int>& keys,
           const std::vector<float>& random, std::size_t& typed, const std::function<void()>& at_wait = {}) {
    program = find_program(program_id);
    if (!program) return -1;
    typed = 0;
    HeadlessOptions options;
    options.random_values = random;
    options.trace_sink = [&](const std::string& line) { watch.on_event(testing::event_of_line(line)); };
    options.more_keys = [&]() -> std::vector<int> {
        watch.on_wait();
        if (at_wait) at_wait();
        if (typed == keys.size()) return {};
        return {keys[typed++]};
    };
    return run_headless(PROGRAM_START, options);
}

int replay(TextWatch& watch, const std::string& program_id, const std::string& keys, const std::vector<float>& random) {
    std::size_t typed = 0;
    return replay(watch, program_id, testing::keys_of_notation(keys), random, typed);
}

// Two labels read apart when this many blank pixels at least stand between
// their inks.
constexpr int gap_between_labels = 10;

// Places where a label stood on, or right against, another text, or where an
// erase left a piece of the last example: each is drawn as the learner sees
// it, and the label must stand clear.
struct ClearCase {
    std::string name, program, page, keys;
    std::vector<float> random;
    std::string later, earlier;  // the label moved and the text it stood on (none: nothing to compare)
    int gap = gap_between_labels;  // blank pixels at least between them (a character's room side by side)
};

// Any key at each of n step pauses.
std::string steps(int n) {
    std::string keys;
    for (int k = 0; k < n; ++k) keys += "{enter}";
    return keys;
}

// Every example of Tamerlo's converse drill in one visit: AP:PB from 1:5 to
// 5:1 with each of the four places of P and Q, as the drill draws them at random.
ClearCase converse_drill_every_example() {
    ClearCase c{"converse_drill_every_example", "tamerlo", "1-5", "1{enter}5{enter}", {}, "", ""};
    for (int ratio = 1; ratio <= 5; ++ratio)
        for (int place = 1; place <= 4; ++place) {
            c.random.push_back((ratio - 0.5f) / 5);
            c.random.push_back((place - 0.5f) / 4);
            c.keys += ratio == 5 && place == 4 ? "{enter}1{enter}" : "{enter}2{enter}";
        }
    return c;
}

// Peltrix's line m slid with the arrow keys over its whole range, from 15
// cells left of its start to 8 right: the labels of the segments it cuts
// follow it and must stand clear wherever it is.
ClearCase theorem_m_every_place() {
    ClearCase c{"theorem_m_every_place", "peltrix", "2-4", "2{enter}4{enter}" + steps(3), {}, "", ""};
    for (int k = 0; k < 15; ++k) c.keys += "{left}";
    for (int k = 0; k < 23; ++k) c.keys += "{right}";
    c.keys += "{enter}";
    return c;
}

std::vector<ClearCase> clear_cases() {
    return {
        {"trapezoid_x_beside_9", "sorvane", "4-3", "4{enter}3{enter}" + steps(4), {}, "x", "9"},
        {"trapezoid_9_minus_y_above_6", "sorvane", "4-3", "4{enter}3{enter}" + steps(8), {}, "9-y", "6"},
        {"bisector_xcm_above_16cm", "peltrix", "3-2", "3{enter}2{enter}" + steps(6), {}, "xcm", "16cm"},
        {"beyond_a_6_beside_y", "peltrix", "1-9", "1{enter}9{enter}" + steps(14), {}, "6", "y"},
        // "<解答>" stands halfway between the question above it and the first
        // line of the answer below, with room for 5 blank pixels on each side.
        {"parallels_answer_heading", "peltrix", "2-1", "2{enter}1{enter}" + steps(1), {}, "<解答>", "a∥b∥c のとき、x,y,zの値を求めなさい。", 5},
        {"parallels_answer_first_line", "peltrix", "2-1", "2{enter}1{enter}" + steps(1), {}, "<解答>", "①b∥c だから", 5},
        {"parallels_answers_heading", "peltrix", "2-5", "2{enter}5{enter}" + steps(1), {}, "<解答>", "p∥q∥r∥s のとき、a:a'=b:b'=c:c'", 5},
        {"parallels_answers_first_line", "peltrix", "2-5", "2{enter}5{enter}" + steps(1), {}, "<解答>", "p∥q∥r だから", 5},
        {"proof_m_beside_l", "peltrix", "2-2", "2{enter}2{enter}" + steps(6), {}, "m", "l"},
        {"theorem_m_beside_l", "peltrix", "2-4", "2{enter}4{enter}" + steps(1), {}, "m", "l"},
        {"sector_b_prime_beside_3cm", "tamerlo", "2-3", "2{enter}3{enter}" + steps(12), {}, "B'", "3cm"},
        converse_drill_every_example(),
        theorem_m_every_place(),
        {"explain_bc_sign_above_the_field", "peltrix", "1-4", "1{enter}4{enter}" + steps(19), {}, "△", "入力"},
        {"midpoint_question_9cm_beside_f", "tamerlo", "3-3", "3{enter}3{enter}", {}, "9cm", "F"},
        // BC's measured length on the special cases of the quadrilateral of midpoints.
        {"pqrs_rhombus_bc_length_clear_of_q", "tamerlo", "4-4", "4{enter}4{enter}", {}, " 8.8cm", "Q"},
        {"pqrs_rectangle_bc_length_clear_of_q", "tamerlo", "4-5", "4{enter}5{enter}", {}, " 11.3cm", "Q"},
        {"pqrs_square_bc_length_clear_of_q", "tamerlo", "4-6", "4{enter}6{enter}", {}, " 8.9cm", "Q"},
        {"pqrs_square_bc_length_beside_c", "tamerlo", "4-6", "4{enter}6{enter}", {}, " 8.9cm", "C"},
        {"abcd_rhombus_bc_length_clear_of_q", "tamerlo", "4-8", "4{enter}8{enter}", {}, " 15.4cm", "Q"},
        // The dots of the 9 cm arc end at H and stay clear of it.
        {"practice_h_clear_of_the_dots", "draskel", "4-3", "4{enter}3{enter}" + steps(3), {}, "", ""},
        // AP:PB = 1:1 puts A's top above the line the next example erases from.
        {"drill_after_ratio_1_to_1", "peltrix", "1-1", "1{enter}1{enter}{enter}2{enter}", {0.1f, 0.5f}, "", ""},
        {"drill_2_after_ratio_1_to_1", "peltrix", "1-5", "1{enter}5{enter}{enter}2{enter}", {0.1f, 0.5f}, "", ""},
    };
}

// Cases print as their name, not as bytes, in the test output.
void PrintTo(const ClearCase& c, std::ostream* out) { *out << c.name; }

class LabelsStandClear : public ::testing::TestWithParam<ClearCase> {};

TEST_P(LabelsStandClear, WhereTheyStoodOnAnotherText) {
    const ClearCase& c = GetParam();
    TextWatch watch(c.program, [&c] { return c.page; }, [&c] { return c.keys; });
    ASSERT_EQ(replay(watch, c.program, c.keys, c.random), 0);
    for (const Finding& f : watch.findings) ADD_FAILURE() << f.what;
    for (const Finding& f : watch.label_findings) ADD_FAILURE() << f.what;
    if (c.later.empty()) return;
    const std::vector<std::size_t> later = watch.printed_ink(c.later), earlier = watch.printed_ink(c.earlier);
    ASSERT_TRUE(!later.empty() && !earlier.empty()) << "\"" << c.later << "\" or \"" << c.earlier << "\" is not on the page";
    // The fewest blank pixels between the two inks, across, down or slanting.
    const int w = watch.surface_width();
    int gap = 1 << 20;
    std::size_t near_later = 0, near_earlier = 0;
    for (std::size_t a : later)
        for (std::size_t b : earlier) {
            const int dx = std::abs(static_cast<int>(a % w) - static_cast<int>(b % w));
            const int dy = std::abs(static_cast<int>(a / w) - static_cast<int>(b / w));
            if (std::max(dx, dy) - 1 < gap) gap = std::max(dx, dy) - 1, near_later = a, near_earlier = b;
        }
    // Side by side on one line they keep a character's room.
    label_rules::Ink later_ink, earlier_ink;
    for (std::size_t a : later) later_ink.add(a, w);
    for (std::size_t b : earlier) earlier_ink.add(b, w);
    const int need = label_rules::side_by_side(later_ink, earlier_ink) ? std::max(c.gap, label_rules::beside_gap) : c.gap;
    std::printf("%s: %d blank pixels between \"%s\" and \"%s\"\n", c.name.c_str(), gap, c.later.c_str(),
                c.earlier.c_str());
    EXPECT_GE(gap, need)
        << c.program << " page " << c.page << " (keys '" << c.keys << "'): \"" << c.later << "\" comes within "
        << gap << " blank pixels of \"" << c.earlier << "\" (at (" << near_later % w << ", " << near_later / w
        << ") and (" << near_earlier % w << ", " << near_earlier / w << "))";
}

INSTANTIATE_TEST_SUITE_P(Examples, LabelsStandClear, ::testing::ValuesIn(clear_cases()),
                         [](const ::testing::TestParamInfo<ClearCase>& info) { return info.param.name; });

// Every label moved clear of a text or a stroke, replayed to the step where
// it stood too close: it is on the page and reads on its own there.
std::vector<MovedLabel> moved_labels() {
    std::vector<MovedLabel> all;
    for (auto unit : {label_places::moved_labels_similar_figures, label_places::moved_labels_similarity_conditions,
                      label_places::moved_labels_parallel_lines, label_places::moved_labels_midpoint_connector,
                      label_places::moved_labels_midpoint_connector_converse,
                      label_places::moved_labels_measuring_similar, label_places::moved_labels_using_similarity})
        for (MovedLabel& c : unit()) all.push_back(std::move(c));
    return all;
}

// One replay of a page for the cases of the table that stand on it: the
// cases of one page with the same random numbers whose keys lead on from one
// another (a case's keys the start of another's) share the replay of the one
// that goes furthest, and each is checked at the wait where its own keys end,
// as its own replay would end there. A page with twenty moved labels is
// walked once, not twenty times; each replay still starts in a process of
// its own, as ctest runs each test.
struct MovedLabelsReplay {
    std::string name;  // the page, then the case that goes furthest: "tamerlo_4_6_<case>"
    std::string program, page;
    std::vector<int> keys;  // those of the case that goes furthest
    std::vector<float> random;
    std::vector<MovedLabel> cases;  // in the order of the table
};

void PrintTo(const MovedLabelsReplay& r, std::ostream* out) { *out << r.name; }

std::vector<MovedLabelsReplay> moved_labels_replays() {
    struct Keyed {
        MovedLabel c;
        std::vector<int> keys;
    };
    std::vector<Keyed> all;
    for (MovedLabel& c : moved_labels()) {
        std::vector<int> keys = testing::keys_of_notation(c.keys);
        all.push_back({std::move(c), std::move(keys)});
    }
    // The cases that go furthest first, so that each shorter one finds the
    // replay it stands on.
    std::vector<std::size_t> order(all.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return all[a].keys.size() > all[b].keys.size(); });
    std::vector<MovedLabelsReplay> replays;
    std::vector<std::vector<std::size_t>> members;
    for (std::size_t i : order) {
        const Keyed& k = all[i];
        std::size_t r = 0;
        for (; r < replays.size(); ++r) {
            const MovedLabelsReplay& on = replays[r];
            if (on.program == k.c.program && on.page == k.c.page && on.random == k.c.random &&
                std::equal(k.keys.begin(), k.keys.end(), on.keys.begin()))
                break;
        }
        if (r == replays.size()) {
            std::string page = k.c.page;
            std::replace(page.begin(), page.end(), '-', '_');
            replays.push_back({k.c.program + "_" + page + "_" + k.c.name, k.c.program, k.c.page, k.keys, k.c.random, {}});
            members.emplace_back();
        }
        members[r].push_back(i);
    }
    for (std::size_t r = 0; r < replays.size(); ++r) {
        std::sort(members[r].begin(), members[r].end());
        for (std::size_t i : members[r]) replays[r].cases.push_back(all[i].c);
    }
    // In the order of the table.
    std::vector<std::size_t> by_first(replays.size());
    for (std::size_t r = 0; r < by_first.size(); ++r) by_first[r] = r;
    std::sort(by_first.begin(), by_first.end(),
              [&](std::size_t a, std::size_t b) { return members[a].front() < members[b].front(); });
    std::vector<MovedLabelsReplay> in_order;
    for (std::size_t r : by_first) in_order.push_back(std::move(replays[r]));
    replays = std::move(in_order);
    return replays;
}

// Case `c` of the table as the watch sees the page where its keys end: it
// stands beside what it names (or, with the table's reason, apart from it).
void check_naming(const TextWatch& watch, const MovedLabel& c) {
    const auto inks = watch.printed_inks(c.label);
    ASSERT_FALSE(inks.empty()) << "\"" << c.label << "\" is not on the page";
    // It stands beside what it names; of several prints of the same text
    // (the 50° of two similar triangles), the one nearest to it.
    label_rules::Ink label;
    for (const auto& ink : inks) {
        label_rules::Ink one;
        for (std::size_t at : ink) one.add(at, watch.surface_width());
        if (label.empty() || label_rules::anchor_distance(one, c.names) < label_rules::anchor_distance(label, c.names))
            label = std::move(one);
    }
    const label_rules::Strokes strokes = watch.shown_strokes();
    const auto why = label_rules::names_failure(label, watch.surface_width(), c.names, watch.shown_segments(), &strokes);
    if (why && c.unmet.empty())
        ADD_FAILURE() << c.program << " page " << c.page << " (keys '" << c.keys << "'): the label \"" << c.label
                      << "\" does not stand beside what it names: " << *why;
    if (!c.unmet.empty()) {
        EXPECT_TRUE(why) << "\"" << c.label << "\" now stands beside what it names: the table's reason is stale";
        if (why) std::printf("%s: kept apart from what it names (%s): %s\n", c.name.c_str(), why->c_str(), c.unmet.c_str());
    }
}

// The findings of the watch about the label of case `c`.
std::vector<std::string> findings_about(const TextWatch& watch, const MovedLabel& c) {
    const std::string named = "the label \"" + c.label + "\"";
    std::vector<std::string> about;
    for (const Finding& f : watch.label_findings)
        if (f.what.find(named) != std::string::npos) about.push_back(f.what);
    return about;
}

// The same, and it reads on its own there: nothing stands closer to it than the rules ask.
void check_moved_label(const TextWatch& watch, const MovedLabel& c) {
    for (const std::string& f : findings_about(watch, c)) ADD_FAILURE() << f;
    check_naming(watch, c);
}

class MovedLabels : public ::testing::TestWithParam<MovedLabelsReplay> {};

TEST_P(MovedLabels, ReadOnTheirOwn) {
    const MovedLabelsReplay& r = GetParam();
    std::size_t typed = 0;
    TextWatch watch(r.program, [&r] { return r.page; },
                    [&] { return testing::notation_of_keys(std::vector<int>(r.keys.begin(), r.keys.begin() + typed)); });
    std::vector<bool> checked(r.cases.size(), false);
    auto check = [&](std::size_t i) {
        const MovedLabel& c = r.cases[i];
        SCOPED_TRACE("case " + c.name + ": the label \"" + c.label + "\" on " + c.program + " page " + c.page +
                     " (keys '" + c.keys + "')");
        check_moved_label(watch, c);
        checked[i] = true;
    };
    const int status = replay(watch, r.program, r.keys, r.random, typed, [&] {
        for (std::size_t i = 0; i < r.cases.size(); ++i)
            if (!checked[i] && testing::keys_of_notation(r.cases[i].keys).size() == typed) check(i);
    });
    // A run that ended before some case's keys did (at the menu's exit, at
    // the error trap) ends theirs at the same place.
    for (std::size_t i = 0; i < r.cases.size(); ++i) {
        if (checked[i]) continue;
        if (status != 0) {
            ADD_FAILURE() << "case " << r.cases[i].name << ": the label \"" << r.cases[i].label << "\" on "
                          << r.program << " page " << r.page << ": the replay ended with status " << status;
            continue;
        }
        check(i);
    }
    EXPECT_EQ(status, 0) << r.program << " page " << r.page;
    std::printf("%s page %s: %zu cases of the table on one replay of %zu keys\n", r.program.c_str(), r.page.c_str(),
                r.cases.size(), r.keys.size());
}

INSTANTIATE_TEST_SUITE_P(Table, MovedLabels, ::testing::ValuesIn(moved_labels_replays()),
                         [](const ::testing::TestParamInfo<MovedLabelsReplay>& info) { return info.param.name; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(MovedLabels);

// Labels printed at a recorded place, a move made by hand for the lessons'
// fonts, that the page places through the label placer from there, as it
// places the labels it works out while it draws (framework/label_placer.h):
// with the lessons' fonts the recorded place is clear and the label stays on
// it. With another Japanese gothic and another serif face in place of the
// lessons' own (tests/other_fonts/: ctest runs these cases with them too, as
// a font update or another distribution would give them), the glyphs are of
// other shapes and the recorded place may not be clear: printed there
// regardless, the label touches what it was moved clear of. Each case is a
// case of the moved-label table (label_places/), replayed to its step: the
// label stands beside what it names, keeps its room from every text and
// `least_gap` blank px at least from every stroke and dot (no more than a
// dot's room from a dot).
struct PlacedFromARecord {
    std::string moved_label;  // the case of the moved-label table
    // Blank px it keeps at least from a stroke, with the other fonts too:
    // the rule's, or where no place by what it names keeps that, what the
    // best place keeps, with why.
    int least_gap = label_rules::stroke_gap;
    std::string why = {};
};

void PrintTo(const PlacedFromARecord& p, std::ostream* out) { *out << p.moved_label; }

std::vector<PlacedFromARecord> placed_from_records() {
    return {
        {"planes_q_clear_of_its_edge"},
        {"rectangle_b_prime_clear_of_the_arcs_4a_and_4b"},
        {"q3_angles_50_clear_of_their_sides", 2,
         "with the other fonts \"50°\" is 71 px wide: inside the opening of the angle AED, within 80 px of E, "
         "no place keeps 3 px from both DE and AC, drawn 8 px wide at the next step; the value stands at one "
         "place on both steps, 2 px from them"},
        {"bisector_ae_triangle_clear_of_its_brace"},
        {"practice_g_clear_of_gf_gh_and_the_sector_at_g"},
        {"proof_1_aq_circle_clear_of_ac_and_its_brace"},
        {"bisector_bd_dot_clear_of_its_brace"},
        {"pentagon_side_marks_3_clear_of_their_sides"},
        {"trapezoid_area_3_clear_of_the_diagonals"},
        {"three_sides_a_a_character_from_2a"},
    };
}

class LabelsPlacedFromARecord : public ::testing::TestWithParam<PlacedFromARecord> {};

TEST_P(LabelsPlacedFromARecord, TouchNothingWhateverTheFont) {
    const PlacedFromARecord& p = GetParam();
    const std::vector<MovedLabel> table = moved_labels();
    const auto found =
        std::find_if(table.begin(), table.end(), [&p](const MovedLabel& c) { return c.name == p.moved_label; });
    ASSERT_NE(found, table.end()) << "the moved-label table has no case \"" << p.moved_label << "\"";
    const MovedLabel& c = *found;
    TextWatch watch(c.program, [&c] { return c.page; }, [&c] { return c.keys; });
    ASSERT_EQ(replay(watch, c.program, c.keys, c.random), 0);
    // The fewest blank px it keeps from a stroke or a dot, up to the rule's.
    int least = label_rules::stroke_gap;
    for (const std::string& f : findings_about(watch, c)) {
        const auto short_of = text_watch::short_of(f);
        if (short_of && !short_of->from.starts_with("text")) least = std::min(least, short_of->gap);
        if (!short_of || short_of->from.starts_with("text") || short_of->gap < p.least_gap) ADD_FAILURE() << f;
    }
    check_naming(watch, c);
    if (p.least_gap < label_rules::stroke_gap) {
        EXPECT_FALSE(testing::other_fonts_in_place() && least > p.least_gap)
            << "\"" << c.label << "\" keeps " << least << " px from every stroke with the other fonts, more than the "
            << p.least_gap << " recorded: the reason is stale (" << p.why << ")";
    }
    std::printf("%s: \"%s\" keeps %d px at least from every stroke and dot (up to %d)%s\n", p.moved_label.c_str(),
                c.label.c_str(), least, label_rules::stroke_gap,
                testing::other_fonts_in_place() ? ", with the other fonts" : "");
}

INSTANTIATE_TEST_SUITE_P(Static, LabelsPlacedFromARecord, ::testing::ValuesIn(placed_from_records()),
                         [](const ::testing::TestParamInfo<PlacedFromARecord>& info) {
                             return info.param.moved_label;
                         });

// Peltrix's line m slid left across l: m's arc of a' (A to D) crosses l's
// arc of a (A to B) near A. "a" and m's "a'" stand apart (a character's room
// side by side on one line, so that they never read "aa'"), and each stands
// by its own arc: its middle nearer to its own segment or arc than to the
// other's by 10 px.
class SlidLineM : public ::testing::TestWithParam<int> {};

// The points of a length arc over a-b, 20 px high on the left of the way
// from a to b as seen on the screen, with its segment: what a length names.
std::vector<label_places::Spot> segment_and_arc(label_places::Spot a, label_places::Spot b) {
    const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    const double nx = dy / length, ny = -dx / length;
    std::vector<label_places::Spot> points;
    for (int k = 0; k <= 180; ++k) {
        const double t = k * 3.141592653589793 / 180, along = (1 - std::cos(t)) / 2;
        points.push_back({a.x + along * dx, a.y + along * dy});  // the segment
        points.push_back({a.x + along * dx + 20 * std::sin(t) * nx, a.y + along * dy + 20 * std::sin(t) * ny});
    }
    return points;
}

double nearest(const std::vector<label_places::Spot>& points, double x, double y) {
    double least = 1e9;
    for (const label_places::Spot& p : points) least = std::min(least, std::hypot(p.x - x, p.y - y));
    return least;
}

TEST_P(SlidLineM, AAndMsAPrimeStandApartEachByItsOwnArc) {
    const int cells = GetParam();  // left
    std::string keys = "2{enter}4{enter}" + steps(3);
    for (int k = 0; k < cells; ++k) keys += "{left}";
    TextWatch watch("peltrix", [] { return std::string("2-4"); }, [&keys] { return keys; });
    ASSERT_EQ(replay(watch, "peltrix", keys, {}), 0);
    const int w = watch.surface_width();
    // A, B on l; A moved with m and D on m.
    const label_places::Spot a{849.125, 171.706}, b{820.375, 399.902};
    const label_places::Spot a_on_m{849.125 - 23.0 * cells, 171.706}, d{1004.375 - 23.0 * cells, 399.902};
    const std::vector<label_places::Spot> own_a = segment_and_arc(a, b), own_a_prime = segment_and_arc(a_on_m, d);
    auto ink_of = [w](const std::vector<std::size_t>& pixels) {
        label_rules::Ink ink;
        for (std::size_t at : pixels) ink.add(at, w);
        return ink;
    };
    const auto a_inks = watch.printed_inks("a"), a_prime_inks = watch.printed_inks("a'");
    ASSERT_FALSE(a_inks.empty());
    ASSERT_GE(a_prime_inks.size(), 2u);
    const label_rules::Ink label_a = ink_of(a_inks.front());
    // m's "a'": of the two that show (m's and l''s), the one nearer m's arc.
    label_rules::Ink label_a_prime = ink_of(a_prime_inks[0]);
    const label_rules::Ink other = ink_of(a_prime_inks[1]);
    if (nearest(own_a_prime, other.centre_x(), other.centre_y()) <
        nearest(own_a_prime, label_a_prime.centre_x(), label_a_prime.centre_y()))
        label_a_prime = other;
    std::size_t at_a = 0, at_b = 0;
    const int gap = label_rules::ink_gap(label_a, label_a_prime, w, 100, at_a, at_b);
    // Side by side where the two inks share half the rows of the smaller, or
    // where a piece of one stands level with the other within a character's
    // room across (the prime of "a'" at the height of "a" reads with it).
    int across = 1 << 20;
    for (std::size_t p : label_a.at)
        for (std::size_t q : label_a_prime.at)
            if (p / w == q / w)
                across = std::min(across, std::abs(static_cast<int>(p % w) - static_cast<int>(q % w)) - 1);
    const bool beside = label_rules::side_by_side(label_a, label_a_prime) || across < label_rules::beside_gap;
    std::printf("m %d cells left: \"a\" ink (%d, %d)-(%d, %d), m's \"a'\" ink (%d, %d)-(%d, %d), %d blank px%s\n",
                cells, label_a.x0, label_a.y0, label_a.x1, label_a.y1, label_a_prime.x0, label_a_prime.y0,
                label_a_prime.x1, label_a_prime.y1, gap, beside ? " side by side" : "");
    EXPECT_GE(beside ? std::min(gap, across) : gap, beside ? label_rules::beside_gap : label_rules::text_gap)
        << "\"a\" and m's \"a'\" at (" << at_a % w << ", " << at_a / w << ") and (" << at_b % w << ", " << at_b / w
        << ")";
    struct Reading {
        const char* label;
        const label_rules::Ink& ink;
        const std::vector<label_places::Spot>& own;
        const std::vector<label_places::Spot>& other;
    };
    for (const Reading& r : {Reading{"a", label_a, own_a, own_a_prime}, Reading{"a'", label_a_prime, own_a_prime, own_a}}) {
        const double to_own = nearest(r.own, r.ink.centre_x(), r.ink.centre_y());
        const double to_other = nearest(r.other, r.ink.centre_x(), r.ink.centre_y());
        EXPECT_GE(to_other, to_own + 10) << "\"" << r.label << "\" stands " << to_own << " px from its own segment or arc and "
                                        << to_other << " px from the other's";
    }
}

INSTANTIATE_TEST_SUITE_P(CellsLeft, SlidLineM, ::testing::Values(4, 5),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

// Sorvane 3-2: ∠ADE and ∠ACB are both marked 60°. D's value stands in the
// opening at D and reads as D's, not as the angle at A whose filled sector
// stands at the other end of DA: its middle at least 20 px nearer D than A,
// at every step while the page shows (the fill of ADE draws it again, the
// sector at A comes later), and clear of everything by the label rules.
TEST(AngleAtD, SixtyDegreesReadsAsDsAtEveryStep) {
    const std::vector<int> keys = testing::keys_of_notation("3{enter}2{enter}" + steps(4));
    const std::size_t page_opens = testing::keys_of_notation("3{enter}2{enter}").size();
    std::size_t typed = 0;
    TextWatch watch("sorvane", [] { return std::string("3-2"); },
                    [&] { return testing::notation_of_keys(std::vector<int>(keys.begin(), keys.begin() + typed)); });
    const label_places::Spot a{894.044, 259.098}, d{779.363, 339.399}, e{1005.33, 437.188};
    int steps_seen = 0;
    auto check = [&] {
        if (typed < page_opens) return;
        ++steps_seen;
        SCOPED_TRACE("the step after " + std::to_string(typed - page_opens) + " keys on the page");
        const int w = watch.surface_width();
        // Of the two 60°, the one nearer D (the other stands by C).
        label_rules::Ink value;
        for (const auto& pixels : watch.printed_inks("60%")) {
            label_rules::Ink one;
            for (std::size_t at : pixels) one.add(at, w);
            auto from_d = [&](const label_rules::Ink& ink) { return std::hypot(ink.centre_x() - d.x, ink.centre_y() - d.y); };
            if (value.empty() || from_d(one) < from_d(value)) value = std::move(one);
        }
        ASSERT_FALSE(value.empty()) << "no 60° on the page";
        const auto why = label_rules::names_failure(value, w, label_places::angle(d, e, a), watch.shown_segments());
        EXPECT_FALSE(why) << "the 60° of ∠ADE: " << why.value_or("");
        const double to_d = std::hypot(value.centre_x() - d.x, value.centre_y() - d.y);
        const double to_a = std::hypot(value.centre_x() - a.x, value.centre_y() - a.y);
        std::printf("step %zu: the 60° of ∠ADE, ink (%d, %d)-(%d, %d), its middle %.1f px from D and %.1f from A\n",
                    typed - page_opens, value.x0, value.y0, value.x1, value.y1, to_d, to_a);
        EXPECT_LE(to_d + 20, to_a) << "the 60° of ∠ADE stands " << to_d << " px from D and " << to_a << " from A";
    };
    ASSERT_EQ(replay(watch, "sorvane", keys, {}, typed, check), 0);
    for (const Finding& f : watch.label_findings) ADD_FAILURE() << f.what;
    // The figure, the fill of ADE, the sector at A, the two texts (the last
    // at the section's bar, under which the page stays).
    EXPECT_EQ(steps_seen, 5);
}

// ------------------------------------------------------------ dots beside a length
// A dotted arc leaves out its dots between the glyphs of a text's ink, on its
// rows, as well as within 2 px of its glyphs: a dot between the "4" and the
// "c" of "15.4cm" reads as a second decimal point. No dot stands where a
// number's full stop would (on its lowest 6 rows, within 2 px of the 6
// columns past its end): "6cm." A run of touching dots also ends short of
// where a further decimal point would stand, within 2 px of the 6 columns
// before its start. Its ends and the inside of its runs of touching dots
// stay whatever stands there.
struct LengthBesideDots {
    std::string name, program, page, keys, label;
    std::vector<float> random = {};  // the page's first random values
};

void PrintTo(const LengthBesideDots& c, std::ostream* out) { *out << c.name; }

class DotsBesideALength : public ::testing::TestWithParam<LengthBesideDots> {};

TEST_P(DotsBesideALength, NoDotBetweenItsGlyphsOrJustPastItsEnds) {
    const LengthBesideDots& c = GetParam();
    TextWatch watch(c.program, [&c] { return c.page; }, [&c] { return c.keys; });
    ASSERT_EQ(replay(watch, c.program, c.keys, c.random), 0);
    for (const Finding& f : watch.findings) ADD_FAILURE() << f.what;
    const int w = watch.surface_width();
    label_rules::Ink label;
    for (std::size_t at : watch.printed_ink(c.label)) label.add(at, w);
    ASSERT_FALSE(label.empty()) << "\"" << c.label << "\" is not on the page";
    const int gap = label_rules::dot_gap, reach = label_rules::number_sign_reach;
    int dots_near = 0;
    for (const TextWatch::ArcDot& dot : watch.shown_arc_dots()) {
        if (dot.end || dot.inside_run) continue;
        label_rules::Ink ink;
        for (std::size_t at : dot.ink) ink.add(at, w);
        if (!ink.near(label, reach + gap + 2)) continue;
        ++dots_near;
        // A row of the dot wholly between the label's first and last ink
        // column, on its rows; the blank columns between the dot and the
        // label's ends on the label's lowest rows (-1: inside its box); and
        // those between the dot and its end there, where its full stop would
        // stand (negative: short of the end, from gap px short of it on).
        std::map<int, std::pair<int, int>> rows;
        int past_ends = 1 << 20, past_end = 1 << 20;
        for (std::size_t at : dot.ink) {
            const int x = static_cast<int>(at % w), y = static_cast<int>(at / w);
            auto [row, fresh] = rows.try_emplace(y, x, x);
            if (!fresh) row->second = {std::min(row->second.first, x), std::max(row->second.second, x)};
            if (y >= label.y1 - reach && y < label.y1) {
                past_ends = std::min(past_ends, x < label.x0 ? label.x0 - x - 1 : x >= label.x1 ? x - label.x1 : -1);
                if (x >= label.x1 - gap) past_end = std::min(past_end, x - label.x1);
            }
        }
        bool between = false;
        for (const auto& [y, columns] : rows)
            between = between || (y >= label.y0 && y < label.y1 && columns.first > label.x0 && columns.second < label.x1 - 1);
        std::size_t at_dot = 0, at_label = 0;
        const int from_glyphs = label_rules::ink_gap(ink, label, w, gap, at_dot, at_label);
        std::printf("%s: a dot at (%d, %d)-(%d, %d), %s, %d px from its glyphs\n", c.name.c_str(), ink.x0, ink.y0,
                    ink.x1, ink.y1,
                    past_ends == 1 << 20 ? "on none of the label's lowest rows"
                                         : (std::to_string(past_ends) + " blank columns past its ends on its lowest rows").c_str(),
                    from_glyphs);
        const std::string where = "a dot at (" + std::to_string(ink.x0) + ", " + std::to_string(ink.y0) + ")-(" +
                                  std::to_string(ink.x1) + ", " + std::to_string(ink.y1) + ")";
        // The end of a run of touching dots keeps off those places only.
        if (dot.touching) {
            EXPECT_GE(past_ends, reach + gap) << where << " stands where a full stop or decimal point of \"" << c.label
                                              << "\" would";
            continue;
        }
        EXPECT_FALSE(between) << where << " stands between the glyphs of \"" << c.label << "\"";
        EXPECT_GE(past_end, reach + gap) << where << " stands where a full stop of \"" << c.label << "\" would";
        EXPECT_GE(from_glyphs, gap) << where << " comes within " << from_glyphs << " px of \"" << c.label << "\"";
    }
    // The arc passes by its label: the rule has dots to keep apart.
    EXPECT_GT(dots_near, 0);
}

INSTANTIATE_TEST_SUITE_P(
    QuadrilateralsOfMidpoints, DotsBesideALength,
    ::testing::Values(
        // BC's arc passes over "11.3cm" between the "3" and the "c".
        LengthBesideDots{"rectangle_bc_11_3cm", "tamerlo", "4-5", "4{enter}5{enter}", " 11.3cm"},
        // ... and over "15.4cm" between the "4" and the "c".
        LengthBesideDots{"rhombus_abcd_bc_15_4cm", "tamerlo", "4-8", "4{enter}8{enter}", " 15.4cm"}),
    [](const ::testing::TestParamInfo<LengthBesideDots>& info) { return info.param.name; });

// A separate dot of a length arc just past the end of a number on its line
// would read as its full stop: the arc leaves it out.
const std::vector<float> draskel_4_3_random = {0.31f, 0.52f, 0.77f, 0.18f, 0.93f, 0.05f,
                                               0.44f, 0.66f, 0.29f, 0.81f, 0.12f, 0.58f};
INSTANTIATE_TEST_SUITE_P(
    FullStops, DotsBesideALength,
    ::testing::Values(
        // The 6cm arc passes the "m" at its foot: "6cm." with the lessons' fonts.
        LengthBesideDots{"draskel_4_3_6cm", "draskel", "4-3", "4{enter}3{enter}", "6cm", draskel_4_3_random},
        LengthBesideDots{"velquin_4_3_6cm", "velquin", "4-3", "4{enter}3{enter}", "6cm", draskel_4_3_random},
        // The arc of 4 passes the foot of the "4": "4." with the other fonts
        // (other_fonts.length_full_stops); with the lessons' its dot there
        // comes within 2 px of the ink. On the way, at the page's first
        // step, the arc of 6 passes the foot of the "6": "6." with both.
        LengthBesideDots{"peltrix_1_9_4", "peltrix", "1-9", "1{enter}9{enter}111111", "4"}),
    [](const ::testing::TestParamInfo<LengthBesideDots>& info) { return info.param.name; });

// ------------------------------------------------------------ a dotted arc beside a mark or a number
// A length arc drawn past a text printed before it, watched pixel by pixel:
// it breaks only where the rule asks, and the watch finds nothing. The arc
// runs straight (a length arc of height 0), put against the text's ink where
// the fault named would show: a run of touching dots under the foot of a
// mark stays whole; a dot in the empty corner of a triangle's box, well clear
// of its ink, stays; a separate dot on a number's lowest rows a few blank px
// past its end, where it reads as a full stop, goes ("8cm."), and before its
// start, clear of its ink, stays, as one of its row, as it does past its end
// above those rows; the end dot of a run of touching dots past its end or
// before its start, where it reads as a full stop or a decimal point, goes
// ("11.3cm." where the run curls into the arc's end beside the number).
struct ArcBesideText {
    std::string name;  // the fault it catches
    std::string text;  // printed before the arc
    float step;        // the arc's step, degrees: 1 draws touching dots, 10 separate ones
    // The arc's two ends, from the box of the text's ink.
    std::function<std::pair<Spot, Spot>(const labels::Ink& text)> ends;
    int place;  // the place put against the text (counted from the arc's last where negative)
    bool drawn;
};

void PrintTo(const ArcBesideText& c, std::ostream* out) { *out << c.name; }

// The arc running down or across through `middle`, 100 px either way.
std::pair<Spot, Spot> down_through(Spot middle) { return {{middle.x, middle.y - 100}, {middle.x, middle.y + 100}}; }
std::pair<Spot, Spot> across_through(Spot middle) { return {{middle.x - 100, middle.y}, {middle.x + 100, middle.y}}; }

class DotsBesideAMarkOrANumber : public ::testing::TestWithParam<ArcBesideText> {};

TEST_P(DotsBesideAMarkOrANumber, BreakOnlyWhereTheRuleAsks) {
    const ArcBesideText& c = GetParam();
    TextWatch watch("case", [] { return std::string("arc beside a text"); }, [] { return std::string(); });
    std::string dots;  // the arc's `dots` event
    testing::CaseSettings settings;
    settings.trace_sink = [&](const std::string& line) {
        watch.on_event(testing::event_of_line(line));
        if (line.rfind("dots\t", 0) == 0) dots = line;
    };
    labels::Ink text;
    testing::run_case(
        [&] {
            RT_SET_FONT_SIZE(16);
            RT_SET_LINE_WIDTH(3);
            const Text printed = to_cp932(c.text);
            text = labels::text_ink({400, 300}, printed);
            KKAI = printed;
            YMOTO = 0;
            DSM1 = 400;
            DSM2 = 300;
            PUT_TEXT();
            const auto [from, to] = c.ends(text);
            D = from.x, AAA = from.y, ZY0 = to.x, A21 = to.y;
            Y = 0, KAKUDAI = 1, TANI = c.step, NO = 1, EX = 0;
            YOKO.clear();
            DRAW_LENGTH_ARC();
            watch.on_wait();
        },
        settings);
    for (const Finding& f : watch.findings) ADD_FAILURE() << f.what;
    const TraceEvent arc = testing::event_of_line(dots);
    ASSERT_EQ(arc.kind, "dots");
    const int places = static_cast<int>(arc.fields.size() - 1) / 3;
    const int k = c.place < 0 ? places + c.place : c.place;
    ASSERT_TRUE(k > 0 && k + 1 < places);
    EXPECT_EQ(arc.num(3 + 3 * k) != 0, c.drawn) << "the dot at (" << arc.num(1 + 3 * k) << ", " << arc.num(2 + 3 * k)
                                                << "), the text's ink (" << text.x0 << ", " << text.y0 << ")-("
                                                << text.x1 << ", " << text.y1 << ")";
    // A run of touching dots draws every one.
    for (int i = 0; c.step == 1 && i < places; ++i) EXPECT_NE(arc.num(3 + 3 * i), 0) << "the run's dot " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DotsBesideAMarkOrANumber,
    ::testing::Values(
        // Across, 1 blank px under the foot of "▲": 181 touching dots.
        ArcBesideText{"a_coloured_run_broken_beside_a_mark", "▲", 1,
                      [](const labels::Ink& t) { return across_through({(t.x0 + t.x1 + 1) / 2.0f, t.y1 + 3.0f}); },
                      90, true},
        // Down through the top left corner of the box of "△", its ink far off.
        ArcBesideText{"a_hole_beside_a_one_sign_mark_where_its_ink_is_not_on_the_arc", "△", 10,
                      [](const labels::Ink& t) { return down_through({t.x0 + 1.0f, t.y0 + 2.0f}); }, 9, true},
        // Down past the end of "8cm", 4 blank px from it on its lowest rows:
        // "8cm." with a separate dot.
        ArcBesideText{"a_separate_dot_where_a_numbers_full_stop_would_stand", "8cm", 10,
                      [](const labels::Ink& t) { return down_through({t.x1 + 6.5f, t.y1 - 2.0f}); }, 9, false},
        // The same, 10 px higher: a row of separate dots goes on past the
        // number's end, off its line.
        ArcBesideText{"a_hole_past_a_numbers_end_above_its_lowest_rows", "8cm", 10,
                      [](const labels::Ink& t) { return down_through({t.x1 + 6.5f, t.y1 - 12.0f}); }, 9, true},
        // Down before the start of "8cm", 4 blank px from it on its lowest rows.
        ArcBesideText{"a_hole_before_a_numbers_start_where_its_ink_is_not_within_2_px", "8cm", 10,
                      [](const labels::Ink& t) { return down_through({t.x0 - 8.5f, t.y1 - 2.0f}); }, 9, true},
        // Across from the left into an end against the start of "8cm", on
        // its lowest rows: its last three dots touch, the third from the end
        // a few blank px before the "8" (".8cm").
        ArcBesideText{"a_runs_end_dot_just_before_a_numbers_start_on_its_baseline", "8cm", 9,
                      [](const labels::Ink& t) {
                          return std::pair<Spot, Spot>{{t.x0 - 204.5f, t.y1 - 2.0f}, {t.x0 - 4.5f, t.y1 - 2.0f}};
                      },
                      -3, false},
        // Across from the right into an end against the end of "8cm", on
        // its lowest rows: its last three dots touch, the third from the end
        // a few blank px past the "m".
        ArcBesideText{"a_runs_end_dot_within_6_px_of_a_numbers_end_on_its_baseline", "8cm", 9,
                      [](const labels::Ink& t) {
                          return std::pair<Spot, Spot>{{t.x1 + 202.5f, t.y1 - 2.0f}, {t.x1 + 2.5f, t.y1 - 2.0f}};
                      },
                      -3, false}),
    [](const ::testing::TestParamInfo<ArcBesideText>& info) { return info.param.name; });

std::vector<std::string> program_ids() {
    std::vector<std::string> ids;
    for (const ProgramSettings& settings : all_programs()) ids.push_back(settings.id);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, TextCollision, ::testing::ValuesIn(program_ids()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace lesson


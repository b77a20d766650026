// Tamerlo, the sections "2　問9～練習問題", "3　中点連結定理",
// "4　四角形の中点を結ぶ図形" and "5　練習問題": every page driven headlessly
// the way a learner goes through it, the arrow-key simulation of the
// quadrilateral of midpoints with its measured values, and the special cases.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/framework.h"
#include "headless_run.h"
#include "trace_expectations.h"

using lesson::testing::expect_text;
using lesson::testing::PrintedText;
using lesson::testing::HeadlessRun;
using lesson::testing::TraceEvent;
using lesson::testing::find_print;
using lesson::testing::only;
using lesson::testing::Measured;
using lesson::testing::run_program;
using lesson::testing::run_untraced;


namespace {

const std::string problems_bar = " ①問9　②問10　③問11　④練習問題(1)　⑤練習問題(2)　⑥終了";
const std::string midpoint_bar = " ①導入　②定理説明　③問1　④終了";
const std::string quad_bar =
    " ①シミュレート　②証明1　③証明2　④PQRSひ　⑤長　⑥正　⑦ABCD平四　⑧ひし形　⑨長方形　⑩正方形　⑪終了";
const std::string practice_bar = "①,②解答　③終了";
const std::string pause_prompt = "何かキーを押して下さい。";

const std::string& bar_of(int item) {
    switch (item) {
        case 2: return problems_bar;
        case 3: return midpoint_bar;
        case 4: return quad_bar;
        default: return practice_bar;
    }
}

// Any key goes on at a step pause: letters, Enter, arrows and digits alike.
std::string any_keys(int n) {
    static const char* const keys[] = {"x", "{enter}", "{right}", "7", "{down}", " "};
    std::string s;
    for (int k = 0; k < n; ++k) s += keys[k % 6];
    return s;
}

std::string choose(int item, int choice) {
    return std::to_string(item) + "{enter}" + std::to_string(choice) + "{enter}";
}

// What a page drew: from the first bar of its section up to that bar shown
// again (the special-case pages leave the erasing to their figure, so the
// page is cut at the bars rather than at its erase).
struct Page {
    std::vector<TraceEvent> events;
    bool bar_again = false;
};

Page page_between_bars(const HeadlessRun& run, const std::string& bar) {
    Page page;
    bool inside = false;
    for (const TraceEvent& e : run.events) {
        const bool is_bar = e.kind == "plain" && e.last() == bar;
        if (is_bar && inside) {
            page.bar_again = true;
            break;
        }
        if (is_bar) {
            inside = true;
            continue;
        }
        if (inside) page.events.push_back(e);
    }
    return page;
}

Page run_page(int item, int choice, const std::string& keys) {
    HeadlessRun run = run_program("tamerlo", choose(item, choice) + keys);
    EXPECT_EQ(run.status, 0);
    return page_between_bars(run, bar_of(item));
}

int count_pauses(const std::vector<TraceEvent>& events) {
    int n = 0;
    for (const TraceEvent& e : events) n += e.kind == "plain" && e.last() == pause_prompt;
    return n;
}

// The fields of the trace events of one kind as numbers (text fields left out).
std::vector<std::vector<double>> numbers_of(const std::vector<TraceEvent>& events, const std::string& kind) {
    std::vector<std::vector<double>> found;
    for (const TraceEvent& e : only(events, kind)) {
        std::vector<double> row;
        for (std::size_t i = 0; i < e.fields.size(); ++i) row.push_back(e.num(i));
        found.push_back(row);
    }
    return found;
}

// ------------------------------------------------------------------ every page

struct PageCase {
    const char* name;
    int item, choice;
    int pauses;  // step pauses shown, one key each
    PrintedText first, last;
};

// A page whose last step has no pause returns to the bar right after its
// last drawing.
const PageCase pages[] = {
    {"Exercise9", 2, 1, 16, {"教科書P140 問9 解答", 40, 30, 3}, {"1:3", 237, 560, 5}},
    {"Exercise10", 2, 2, 48, {"教科書P141 問10 解答", 42, 30, 0}, {"O", 323, 410, 5}},  // O 13 px left, clear of the ray through A
    {"Exercise11", 2, 3, 5, {"問11 解答", 40, 30, 7}, {"B'", 1048, 275, 5}},  // B' above OB, clear of it and of "3cm"
    {"Practice1", 2, 4, 10, {"練習問題①(1)解答", 80, 30, 3}, {"ﾀ25/2ﾀ", 235, 430, 5}},
    {"Practice2", 2, 5, 11, {"練習問題①(2)解答", 80, 30, 3}, {"ﾀ14/3ﾀ", 235, 540, 5}},
    {"MidpointIntro", 3, 1, 8, {"A", 944.721, 31.2449, 3}, {"中点を結べば、平行で、長さがﾀ1/2ﾀ", 72, 330, 5}},
    {"MidpointTheorem", 3, 2, 4, {"A", 463.349, 139.342, 0}, {"教科書P142 問1　をしなさい。", 44, 570, 7}},
    {"MidpointExercise1", 3, 3, 4, {"A", 811.372, 61.361, 0}, {"相似比がﾀ1/2ﾀで、△ABCと相似な三角形", 72, 450, 5}},
    {"MidpointPractice1", 5, 1, 5, {"練習問題", 52, 32, 5}, {"答 7cm", 338, 470, 5}},
    {"MidpointPractice2", 5, 2, 5, {"練習問題", 52, 32, 5}, {"ひし形", 297, 553.6, 5}},
    {"QuadProof1", 4, 2, 8, {"A", 836.68, 188.927, 0}, {"四角形PQRSは平行四辺形である。", 44, 520, 5}},
    {"QuadProof2", 4, 3, 8, {"A", 836.68, 188.927, 0}, {"四角形PQRSは平行四辺形である。", 224, 590, 3}},
};

TEST(TamerloPages, PausesFirstAndLastTextsAndReturnToTheBar) {
    for (const PageCase& c : pages) {
        SCOPED_TRACE(c.name);
        Page page = run_page(c.item, c.choice, any_keys(c.pauses));
        EXPECT_TRUE(page.bar_again);
        EXPECT_EQ(count_pauses(page.events), c.pauses);
        auto prints = only(page.events, "print");
        ASSERT_FALSE(prints.empty());
        expect_text(prints.front(), c.first, 0.05);
        expect_text(prints.back(), c.last, 0.05);
        // The page starts by erasing the whole drawing area, bar and banner too.
        bool erased = false;
        for (const TraceEvent& e : page.events) erased |= lesson::testing::is_page_erase(e);
        EXPECT_TRUE(erased);
    }
}

TEST(TamerloPages, OneKeyFewerLeavesThePageWaiting) {
    // The last pause of the pages that end on a key really waits: without
    // that key the run ends inside the page, before the bar returns.
    for (const PageCase& c : pages) {
        SCOPED_TRACE(c.name);
        Page page = run_page(c.item, c.choice, any_keys(c.pauses - 1));
        EXPECT_FALSE(page.bar_again);
    }
}

// ------------------------------------------------------------------ figure facts

TEST(TamerloProblems, Exercise9AnswersCoverTheirBlanks) {
    Page page = run_page(2, 1, any_keys(16));
    auto boxes = numbers_of(page.events, "fill");
    std::vector<std::vector<double>> answer_boxes;
    for (const auto& b : boxes)
        if (b[5] == 13) answer_boxes.push_back(b);
    ASSERT_EQ(answer_boxes.size(), 10u);
    for (int k = 0; k < 5; ++k)
        for (int f = 0; f < 4; ++f) EXPECT_EQ(answer_boxes[k][f], answer_boxes[k + 5][f]) << k;
    EXPECT_EQ(answer_boxes[3][2] - answer_boxes[3][0], 216);  // box ④ is the wide one
    EXPECT_EQ(answer_boxes[0][2] - answer_boxes[0][0], 135);
    ASSERT_NE(find_print(page.events, "3組の辺の比"), nullptr);
}

// The rhombus proof names its quadrilateral by its sides PR, RQ, QS, SP (PQ
// and RS are its diagonals) and lists the three triangles without a stray comma.
TEST(TamerloMidpointPractice, RhombusProofNamesItsQuadrilateralBySides) {
    Page page = run_page(5, 2, any_keys(5));
    const std::pair<const char*, PrintedText> lines[] = {
        {"triangles", {"同じように、△BCD,△ABC,△CDAで、", 40, 260, 0}},
        {"quadrilateral", {"四角形PRQSは", 40, 553.6, 0}},
    };
    for (const auto& [name, expected] : lines) {
        SCOPED_TRACE(name);
        const TraceEvent* printed = find_print(page.events, expected.text);
        ASSERT_NE(printed, nullptr);
        expect_text(*printed, expected, 0.05);
    }
    EXPECT_EQ(find_print(page.events, "四角形PQRSは"), nullptr);
}

TEST(TamerloProblems, Exercise10ErasesBelowTheHeadingOncePerPass) {
    Page page = run_page(2, 2, any_keys(48));
    int pass_erases = 0;
    for (const auto& f : numbers_of(page.events, "fill")) pass_erases += f[0] == 0 && f[1] == 100;
    EXPECT_EQ(pass_erases, 4);
    int headings = 0;
    for (const TraceEvent& e : only(page.events, "print")) headings += e.last() == "教科書P141 問10 解答";
    EXPECT_EQ(headings, 1);
    // Pass 3 enlarges from B itself: the ray to B' has no length.
    bool zero_ray = false;
    for (const auto& l : numbers_of(page.events, "line"))
        zero_ray |= l[0] == 272 && l[1] == 460 && l[2] == 272 && l[3] == 460 && l[4] == 3;
    EXPECT_TRUE(zero_ray);
}

TEST(TamerloProblems, Exercise11SectorsAndTheAngleLabel) {
    Page page = run_page(2, 3, any_keys(5));
    auto circles = numbers_of(page.events, "circle");
    int whole = 0, arcs = 0;
    for (const auto& c : circles) {
        if (c[0] != 910 || c[1] != 320) continue;
        if ((c[2] == 270 || c[2] == 135) && c[5] == 0 && c[6] == 0) ++whole;
        if ((c[2] == 270 || c[2] == 135) && std::fabs(c[5] - 5.0 / 6) < 1e-5 && c[6] == 0) ++arcs;
    }
    EXPECT_EQ(whole, 2);
    EXPECT_EQ(arcs, 2);
    ASSERT_NE(find_print(page.events, "60%"), nullptr);
    EXPECT_EQ(find_print(page.events, "60%")->num(2), 3);
}

// Both unknowns of practice (1) end the same way in lowest terms: the name in
// the answer colour, the fraction as worked out and "=", and after one more
// key the reduced value in the answer colour on the same line.
TEST(TamerloProblems, Practice1BringsXAndYToLowestTerms) {
    struct Unknown {
        const char* name;
        PrintedText start, worked, reduced;
    };
    const Unknown unknowns[] = {
        {"x", {"x=", 80, 200, 5}, {"ﾀ32/6ﾀ=", NAN, 200, 0}, {"ﾀ16/3ﾀ", NAN, 200, 5}},
        {"y", {"y=", 80, 430, 5}, {"ﾀ75/6ﾀ=", NAN, 430, 0}, {"ﾀ25/2ﾀ", NAN, 430, 5}},
    };
    Page page = run_page(2, 4, any_keys(10));
    EXPECT_TRUE(page.bar_again);
    EXPECT_EQ(find_print(page.events, "y=ﾀ75/6ﾀ"), nullptr);
    for (const Unknown& u : unknowns) {
        SCOPED_TRACE(u.name);
        auto at = [&](const std::string& text) {
            for (std::size_t i = 0; i < page.events.size(); ++i)
                if (page.events[i].kind == "print" && page.events[i].last() == text) return i;
            return page.events.size();
        };
        const std::size_t start = at(u.start.text), worked = at(u.worked.text),
                          reduced = at(u.reduced.text);
        ASSERT_LT(reduced, page.events.size());
        expect_text(page.events[start], u.start, 0.05);
        expect_text(page.events[worked], u.worked, 0.05);
        expect_text(page.events[reduced], u.reduced, 0.05);
        EXPECT_LT(start, worked);
        EXPECT_GT(page.events[reduced].num(0), page.events[worked].num(0));
        // the name and the worked fraction come together; the value one key later
        const std::vector<TraceEvent> between(page.events.begin() + static_cast<long>(start),
                                              page.events.begin() + static_cast<long>(worked));
        const std::vector<TraceEvent> before_value(page.events.begin() + static_cast<long>(worked),
                                                   page.events.begin() + static_cast<long>(reduced));
        EXPECT_EQ(count_pauses(between), 0);
        EXPECT_EQ(count_pauses(before_value), 1);
    }
}

TEST(TamerloProblems, Practice2LinesMeetQAtTheirPoints) {
    Page page = run_page(2, 5, any_keys(11));
    bool line_q = false;
    for (const auto& l : numbers_of(page.events, "line"))
        line_q |= l[0] == 635 && l[1] == 230 && l[2] == 1220 && l[3] == 230 && l[4] == 0;
    EXPECT_TRUE(line_q);
    auto x = find_print(page.events, "x");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->num(2), 5);
}

TEST(TamerloMidpoint, RatioContinuesAfterThePause) {
    Page page = run_page(3, 2, any_keys(4));
    auto prints = only(page.events, "print");
    const TraceEvent* ratio = find_print(page.events, "MN:BC=");
    const TraceEvent* half = find_print(page.events, "1:2");
    ASSERT_NE(ratio, nullptr);
    ASSERT_NE(half, nullptr);
    expect_text(*ratio, {"MN:BC=", 752, 478, 3}, 0.05);
    EXPECT_EQ(half->num(1), 478);
    EXPECT_GT(half->num(0), 752 + 5 * 27);
}

TEST(TamerloPractice, BlanksAndAnswersOfTheRhombusProof) {
    Page page = run_page(5, 2, any_keys(5));
    std::vector<std::vector<double>> boxes;
    for (const auto& f : numbers_of(page.events, "fill"))
        if (f[4] == 3 && f[5] == 13 && f[1] > 100) boxes.push_back(f);  // not the heading
    ASSERT_EQ(boxes.size(), 8u);
    // Blank 1 is a line box like its answer; blanks 2 to 4 stand 2 px lower
    // than their answers.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(boxes[k][0], boxes[k + 4][0]) << k;
        EXPECT_EQ(boxes[k][1] - boxes[k + 4][1], k == 0 ? 0 : 2) << k;
    }
    EXPECT_NEAR(boxes[2][2] - boxes[2][0], 189, 0.01);
}

// ------------------------------------------------------------------ the simulation

// The values the figure shows, in print order: BC's label, then PQ, QR, RS,
// SP, AC, BD, ∠AOB and ∠SPQ.
struct Shown {
    std::vector<std::string> values;
    int sectors = 0;       // filled angle sectors at O and P
    int squares = 0;       // right-angle squares at O and P
    double a_x = 0, a_y = 0;
};

Shown last_figure(const std::vector<TraceEvent>& events) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const TraceEvent& e = events[i];
        if (e.kind == "fill" && e.num(0) == 0 && e.num(1) == 0 && e.num(2) == 1600 && e.num(3) == 1500)
            start = i;
    }
    Shown shown;
    bool first_edge = true;
    for (std::size_t i = start; i < events.size(); ++i) {
        const TraceEvent& e = events[i];
        if (e.kind == "print" && (e.num(0) == 272 || e.last().ends_with("cm")) && e.num(1) > 100)
            shown.values.push_back(e.last());
        if (e.kind == "line" && first_edge && e.num(4) == 0 && e.num(5) == 5) {
            shown.a_x = e.num(0);
            shown.a_y = e.num(1);
            first_edge = false;
        }
        // (30 px across, or 12 where the names ask the smaller marks.)
        if (e.kind == "circle" && (e.num(2) == 30 || e.num(2) == 12) && e.num(7) == 1) ++shown.sectors;
        if (e.kind == "poly" && e.num(0) == 5 && e.num(3) == 6) ++shown.squares;
    }
    return shown;
}

std::string repeat(const std::string& key, int n) {
    std::string s;
    for (int k = 0; k < n; ++k) s += key;
    return s;
}

struct SimulationCase {
    const char* name;
    std::string moves;
    double a_x, a_y;
    std::vector<std::string> values;
    bool right_angle;
    // O stands in the figure's area and is marked; where ABCD crosses itself
    // with A beside C the diagonals' lines cross in the bottom band, and
    // only P has a sector.
    bool o_marked = true;
};

TEST(TamerloSimulation, MovesOfAAndTheValuesShown) {
    const SimulationCase cases[] = {
        {"starting figure", "", 972, 264,
         {" 16cm", "PQ= 7.9cm", "QR= 11.2cm", "RS= 7.9cm", "SP= 11.2cm", "AC= 15.8cm", "BD= 22.4cm",
          "∠AOB= 98.1°", "∠SPQ= 98.1°"},
         false},
        {"five cells down: perpendicular diagonals", repeat("{down}", 5), 972, 364,
         {" 16cm", "PQ= 5.6cm", "QR= 11.2cm", "RS= 5.6cm", "SP= 11.2cm", "AC= 11.2cm", "BD= 22.4cm",
          "∠AOB= 90°", "∠SPQ= 90°"},
         true},
        {"20 presses left stop at the range", repeat("{left}", 20), 592, 264, {}, false},
        {"14 down and more", repeat("{down}", 16), 972, 544, {}, false},
        {"10 up and more", repeat("{up}", 12), 972, 64, {}, false},
        {"crossed quadrilateral", repeat("{right}", 11) + repeat("{down}", 14), 1172, 544,
         {" 16cm", "PQ= 2.5cm", "QR= 11.2cm", "RS= 2.5cm", "SP= 11.2cm", "AC= 5.1cm", "BD= 22.4cm",
          "∠AOB= 15.3°", "∠SPQ= 164.7°"},
         false, false},
        {"A just above C", repeat("{right}", 5) + repeat("{down}", 14), 1072, 544,
         {" 16cm", "PQ= .5cm", "QR= 11.2cm", "RS= .5cm", "SP= 11.2cm", "AC= 1cm", "BD= 22.4cm",
          "∠AOB= 63.4°", "∠SPQ= 116.6°"},
         false},
        {"A on D", repeat("{right}", 9) + repeat("{down}", 5), 1152, 364, {}, false},
        {"other keys move nothing", "ab7{bs}", 972, 264, {}, false},
    };
    for (const SimulationCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRun run = run_program("tamerlo", choose(4, 1) + "x" + c.moves + "{enter}");
        EXPECT_EQ(run.status, 0);
        Page page = page_between_bars(run, quad_bar);
        EXPECT_TRUE(page.bar_again);
        EXPECT_EQ(count_pauses(page.events), 0);
        Shown shown = last_figure(page.events);
        EXPECT_EQ(shown.a_x, c.a_x);
        EXPECT_EQ(shown.a_y, c.a_y);
        if (!c.values.empty()) {
            EXPECT_EQ(shown.values, c.values);
            EXPECT_EQ(shown.sectors, c.right_angle ? 0 : c.o_marked ? 2 : 1);
            EXPECT_EQ(shown.squares, c.right_angle ? 2 : 0);
        }
    }
}

TEST(TamerloSimulation, ParallelDiagonalsHaveNoO) {
    // With A at (1112, 544) or (1152, 524) AC and BD are parallel: the figure
    // shows no O, no sector at O and no value of the angle AOB; P, Q, R and S
    // lie on one line, so the angle SPQ is a straight angle.
    struct Case {
        std::string moves;
        double a_x, a_y;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {repeat("{right}", 7) + repeat("{down}", 14), 1112, 544,
         {" 16cm", "PQ= 1.1cm", "QR= 11.2cm", "RS= 1.1cm", "SP= 11.2cm", "AC= 2.2cm", "BD= 22.4cm", "∠AOB=",
          "∠SPQ= 180°"}},
        {repeat("{right}", 9) + repeat("{down}", 13), 1152, 524,
         {" 16cm", "PQ= 2.2cm", "QR= 11.2cm", "RS= 2.2cm", "SP= 11.2cm", "AC= 4.5cm", "BD= 22.4cm", "∠AOB=",
          "∠SPQ= 180°"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        // The drawings before, on the way there, each had an O of their own.
        HeadlessRun run = run_program("tamerlo", choose(4, 1) + "x" + c.moves + "{enter}");
        Page page = page_between_bars(run, quad_bar);
        Shown shown = last_figure(page.events);
        EXPECT_EQ(shown.a_x, c.a_x);
        EXPECT_EQ(shown.a_y, c.a_y);
        EXPECT_EQ(shown.values, c.values);
        EXPECT_EQ(shown.sectors, 1);  // at P only
        EXPECT_EQ(shown.squares, 0);
        std::size_t start = 0;
        for (std::size_t i = 0; i < page.events.size(); ++i)
            if (page.events[i].kind == "fill" && page.events[i].num(2) == 1600) start = i;
        for (std::size_t i = start; i < page.events.size(); ++i)
            EXPECT_FALSE(page.events[i].kind == "print" && page.events[i].last() == "O");
    }
}

// ------------------------------------------------------------------ the angles at O and P

// The figure's area, where O, its name and its mark may stand: right of the
// column of measured values (x = 272, its widest line ending before 580) and
// above the band of the message box and the section's bar (y = 657 on), on
// the page.
constexpr double area_left = 580, area_right = 1440, area_top = 0, area_bottom = 657;

bool in_area(double x, double y) { return x > area_left && x < area_right && y > area_top && y < area_bottom; }

struct Point {
    double x, y;
};

// The direction of the ray from p to r, degrees counter-clockwise on the
// screen, 0 to 360.
double direction(Point p, Point r) {
    const double d = std::atan2(p.y - r.y, r.x - p.x) * 180 / M_PI;
    return d < 0 ? d + 360 : d;
}

// The angle between the rays v->p and v->r, 0 to 180 degrees.
double angle_between(Point v, Point p, Point r) {
    const double ux = p.x - v.x, uy = p.y - v.y, wx = r.x - v.x, wy = r.y - v.y;
    return std::fabs(std::atan2(ux * wy - uy * wx, ux * wx + uy * wy)) * 180 / M_PI;
}

// How far apart two directions are, degrees, 0 to 180.
double apart(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360 - d);
}

// The number a value line shows: "∠AOB= 148.2°" -> 148.2.
double shown_number(const std::string& line) {
    const std::size_t equals = line.find('=');
    return std::stod(line.substr(equals + 1));
}

// What one drawing of the figure shows of its angles: the lines of ∠AOB and
// ∠SPQ and whether O, its name and its mark are drawn.
struct ShownAngles {
    Point a{0, 0};
    std::string aob, spq;
    bool o_point = false;  // a crossing of the diagonals in the figure's area
    bool o_name = false, o_mark = false;
};

// Checks one drawing (from its erase to the message box) against the angles
// worked out from its points: the values shown are the angles between the
// rays to the printed decimal, each sector spans that angle from one ray to
// the other (the smaller opening), a shown 90 is marked by squares, and O
// with its name and mark is drawn where it stands in the figure's area and
// nowhere else.
ShownAngles check_angles(const std::vector<TraceEvent>& drawing) {
    const Point b{752, 564}, c{1072, 564}, d{1152, 364};
    ShownAngles shown;
    bool first_edge = true;
    for (const TraceEvent& e : drawing)
        if (e.kind == "line" && first_edge && e.num(4) == 0 && e.num(5) == 5) {
            shown.a = {e.num(0), e.num(1)};
            first_edge = false;
        }
    const Point a = shown.a;
    std::ostringstream where_text;
    where_text << "A at (" << a.x << ", " << a.y << ")";
    const std::string where = where_text.str();
    auto middle = [](Point p, Point r) { return Point{(p.x + r.x) / 2, (p.y + r.y) / 2}; };
    const Point p = middle(a, b), q = middle(b, c), s = middle(d, a);
    const double across = (c.x - a.x) * (d.y - b.y) - (c.y - a.y) * (d.x - b.x);
    std::optional<Point> o;
    if (across != 0) {
        const double t = ((b.x - a.x) * (d.y - b.y) - (b.y - a.y) * (d.x - b.x)) / across;
        o = Point{a.x + t * (c.x - a.x), a.y + t * (c.y - a.y)};
    }
    shown.o_point = o && in_area(o->x, o->y);
    // O on a vertex (A on BD, or on CD beyond D): the ray OA or OB has no
    // direction, and the angle AOB no value and no mark.
    bool o_on_vertex = false;
    for (Point v : {a, b, c, d}) o_on_vertex = o_on_vertex || (o && std::hypot(o->x - v.x, o->y - v.y) < 0.5);

    struct Sector {
        Point at;
        double start, end;  // directions of its two edges, degrees counter-clockwise
        double span;
    };
    std::vector<Sector> sectors;
    std::vector<Point> squares;  // the vertex each right-angle square marks
    for (const TraceEvent& e : drawing) {
        if (e.kind == "print" && e.num(0) == 272 && e.num(1) == 525) shown.aob = e.last();
        if (e.kind == "print" && e.num(0) == 272 && e.num(1) == 575) shown.spq = e.last();
        if (e.kind == "print" && e.last() == "O") {
            shown.o_name = true;
            // The name's ink stands within its cell, 25 px wide and 44 high.
            EXPECT_TRUE(in_area(e.num(0), e.num(1)) && in_area(e.num(0) + 25, e.num(1) + 44))
                << where << ": O's name at (" << e.num(0) << ", " << e.num(1) << ") outside the figure's area";
        }
        if (e.kind == "circle" && e.num(7) == 1 && (e.num(8) == 7 || e.num(8) == 5) && e.num(2) >= 12) {
            const double start = e.num(5), end = e.num(6);
            sectors.push_back({{e.num(0), e.num(1)},
                               (1 - end) * 360,
                               (1 - start) * 360,
                               std::fmod(end - start + 1, 1.0) * 360});
            if (e.num(8) == 7) {
                shown.o_mark = true;
                EXPECT_TRUE(in_area(e.num(0) - e.num(2), e.num(1) - e.num(2)) &&
                            in_area(e.num(0) + e.num(2), e.num(1) + e.num(2)))
                    << where << ": the sector at (" << e.num(0) << ", " << e.num(1) << ") outside the figure's area";
            }
        }
        if (e.kind == "poly" && e.num(0) == 5 && e.num(3) == 6 && e.fields.size() == 10)
            squares.push_back({e.num(4) + e.num(8) - e.num(6), e.num(5) + e.num(9) - e.num(7)});
    }
    auto near = [](Point u, Point v) { return std::hypot(u.x - v.x, u.y - v.y) < 0.01; };
    for (const Point& square : squares)
        if (o && near(square, *o)) shown.o_mark = true;

    EXPECT_EQ(shown.o_name, shown.o_point) << where << ": O's name";
    EXPECT_EQ(shown.o_mark, shown.o_point && !o_on_vertex) << where << ": O's mark";

    // The value shown, the angle between the rays to its decimal, and the
    // mark at the vertex spanning it from one ray to the other.
    auto check = [&](const std::string& line, const char* name, Point v, Point towards1, Point towards2,
                     bool marked) {
        SCOPED_TRACE(where + ": " + name);
        ASSERT_TRUE(line.starts_with(name)) << line;
        const double value = shown_number(line);
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 180);
        // A ray from a point to itself (A on the line BD puts O on A) has no direction.
        const bool rays = !near(v, towards1) && !near(v, towards2);
        if (rays) {
            EXPECT_NEAR(value, angle_between(v, towards1, towards2), 0.05 + 1e-4) << line;
        }
        int at_vertex = 0;
        for (const Sector& sector : sectors) {
            if (!near(sector.at, v)) continue;
            ++at_vertex;
            EXPECT_NEAR(sector.span, value, 0.05 + 1e-3) << line;
            if (!rays) continue;
            const double one = direction(v, towards1), other = direction(v, towards2);
            EXPECT_LT(std::min(apart(sector.start, one) + apart(sector.end, other),
                               apart(sector.start, other) + apart(sector.end, one)),
                      0.01)
                << line << ": the sector runs from " << sector.start << " to " << sector.end;
        }
        int squares_at = 0;
        for (const Point& square : squares) squares_at += near(square, v);
        const bool right = std::lround(value * 10) == 900;
        EXPECT_EQ(at_vertex, marked && !right ? 1 : 0) << line;
        EXPECT_EQ(squares_at, marked && right ? 1 : 0) << line;
    };
    if (o && !o_on_vertex) check(shown.aob, "∠AOB=", *o, a, b, shown.o_point);
    else EXPECT_EQ(shown.aob, "∠AOB=") << where;
    // The right-angle squares follow the angle AOB's value (without it, SPQ's).
    const bool right = std::lround(shown_number(o && !o_on_vertex ? shown.aob : shown.spq) * 10) == 900;
    if (right) {
        int at_p = 0;
        for (const Point& square : squares) at_p += near(square, p);
        EXPECT_EQ(at_p, 1) << where;
    } else {
        check(shown.spq, "∠SPQ=", p, s, q, true);
    }
    return shown;
}

// The drawings of the figure in a run, each from the erase of the page area
// to the message box that waits for the next key.
std::vector<std::vector<TraceEvent>> figure_drawings(const HeadlessRun& run) {
    std::vector<std::vector<TraceEvent>> drawings;
    bool drawing = false;
    for (const TraceEvent& e : run.events) {
        if (e.kind == "fill" && e.num(0) == 0 && e.num(1) == 0 && e.num(2) == 1600 && e.num(3) == 1500)
            drawings.emplace_back(), drawing = true;
        if (e.kind == "plain") drawing = false;
        if (drawing) drawings.back().push_back(e);
    }
    return drawings;
}

// The keys that move A from the start, (972, 264), to (x, y).
std::string keys_to(int x, int y) {
    return repeat(x > 972 ? "{right}" : "{left}", std::abs(x - 972) / 20) +
           repeat(y > 264 ? "{down}" : "{up}", std::abs(y - 264) / 20);
}

struct AngleCase {
    const char* name;
    int a_x, a_y;
    std::string aob, spq;
    bool o_drawn;
};

TEST(TamerloSimulation, AnglesBetweenTheirRaysWhetherABCDIsConvexFoldedOrCrossed) {
    const AngleCase cases[] = {
        {"convex: the starting figure", 972, 264, "∠AOB= 98.1°", "∠SPQ= 98.1°", true},
        {"convex: perpendicular diagonals", 972, 364, "∠AOB= 90°", "∠SPQ= 90°", true},
        {"convex: A far up on the left", 592, 64, "∠AOB= 72.7°", "∠SPQ= 72.7°", true},
        {"folded in: A inside BCD low on the left", 852, 544, "∠AOB= 148.2°", "∠SPQ= 31.8°", true},
        {"folded in: perpendicular diagonals, O beyond A", 1012, 444, "∠AOB= 90°", "∠SPQ= 90°", true},
        {"folded in: A just above C", 1072, 544, "∠AOB= 63.4°", "∠SPQ= 116.6°", true},
        {"crossed: O above A", 1092, 424, "∠AOB= 55.3°", "∠SPQ= 124.7°", true},
        {"crossed: O off the page on the right", 1132, 524, "∠AOB= 7.1°", "∠SPQ= 172.9°", false},
        {"crossed: O in the bottom band", 1172, 544, "∠AOB= 15.3°", "∠SPQ= 164.7°", false},
        {"crossed: O at the page's foot on the left, in the bottom band", 1132, 544, "∠AOB= 8.1°", "∠SPQ= 171.9°", false},
        {"crossed: O in the band below the message box", 1152, 544, "∠AOB= 12.5°", "∠SPQ= 167.5°", false},
        {"crossed: O on the page near its right edge", 1092, 544, "∠AOB= 18.4°", "∠SPQ= 161.6°", true},
        // A on the diagonal BD: O falls on A, the ray OA has no direction.
        {"A on BD, folded in: O on A", 992, 444, "∠AOB=", "∠SPQ= 82.9°", true},
        {"A on BD, folded in low on the left: O on A", 872, 504, "∠AOB=", "∠SPQ= 43.3°", true},
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRun run = run_program("tamerlo", choose(4, 1) + "x" + keys_to(c.a_x, c.a_y) + "{enter}");
        EXPECT_EQ(run.status, 0);
        const auto drawings = figure_drawings(run);
        ASSERT_FALSE(drawings.empty());
        const ShownAngles shown = check_angles(drawings.back());
        EXPECT_EQ(shown.a.x, c.a_x);
        EXPECT_EQ(shown.a.y, c.a_y);
        EXPECT_EQ(shown.aob, c.aob);
        EXPECT_EQ(shown.spq, c.spq);
        EXPECT_EQ(shown.o_point, c.o_drawn);
    }
}

// The same at every one of A's 750 places, walked row by row in one run.
TEST(TamerloSimulation, AnglesBetweenTheirRaysAtEveryPlaceOfA) {
    std::string keys = choose(4, 1) + "x" + repeat("{up}", 10) + repeat("{left}", 19);
    for (int row = 0; row < 25; ++row) {
        keys += repeat(row % 2 == 0 ? "{right}" : "{left}", 29);
        if (row < 24) keys += "{down}";
    }
    HeadlessRun run = run_program("tamerlo", keys + "{enter}");
    EXPECT_EQ(run.status, 0);
    std::set<std::pair<double, double>> places;
    int o_left_out = 0;
    for (const auto& drawing : figure_drawings(run)) {
        const ShownAngles shown = check_angles(drawing);
        if (::testing::Test::HasFailure()) break;  // the first place that fails is enough to read
        if (places.insert({shown.a.x, shown.a.y}).second) o_left_out += !shown.o_point;
    }
    EXPECT_EQ(places.size(), 750u);
    // Two places with parallel diagonals, three with O in the bottom band and
    // five with it off the page.
    EXPECT_EQ(o_left_out, 10);
}

TEST(TamerloSimulation, FirstKeyOnlyClosesTheMessage) {
    // Enter as the very first key closes the message; a second Enter ends.
    HeadlessRun once = run_program("tamerlo", choose(4, 1) + "{enter}");
    EXPECT_FALSE(page_between_bars(once, quad_bar).bar_again);
    HeadlessRun twice = run_program("tamerlo", choose(4, 1) + "{enter}{enter}");
    EXPECT_TRUE(page_between_bars(twice, quad_bar).bar_again);
    // The explanation lines stand on the first drawing only.
    HeadlessRun moved = run_program("tamerlo", choose(4, 1) + "x{left}{enter}");
    Page page = page_between_bars(moved, quad_bar);
    int explanations = 0;
    for (const TraceEvent& e : only(page.events, "print")) explanations += e.last() == "対角線の交点をOとする。";
    EXPECT_EQ(explanations, 1);
}

// A figure met again (A moved back to where it stood) is drawn exactly as
// the first time, its names where they were, although their places are not
// looked for again.
TEST(TamerloSimulation, AFigureMetAgainIsDrawnAsBefore) {
    HeadlessRun run = run_program("tamerlo", choose(4, 1) + "x{down}{down}{down}{down}{down}{down}{down}{down}{down}{down}"
                                                            "{down}{down}{left}{right}{left}{enter}");
    // Each drawing starts by erasing the page area and ends where the
    // message box asks for the next key.
    std::vector<std::vector<std::string>> drawings;
    bool drawing = false;
    for (const TraceEvent& e : run.events) {
        if (e.kind == "fill" && e.num(0) == 0 && e.num(1) == 0 && e.num(2) == 1600 && e.num(3) == 1500)
            drawings.emplace_back(), drawing = true;
        if (e.kind == "plain") drawing = false;
        if (!drawing) continue;
        std::string line = e.kind;
        for (const std::string& f : e.fields) line += "|" + f;
        drawings.back().push_back(line);
    }
    ASSERT_GE(drawings.size(), 16u);
    // The last three: A one cell left of row 504's start, back, and left again.
    const auto& first_left = drawings[drawings.size() - 3];
    const auto& again_left = drawings[drawings.size() - 1];
    EXPECT_EQ(first_left, again_left);
    EXPECT_NE(first_left, drawings[drawings.size() - 2]);
}

TEST(TamerloSimulation, EndlessMovingIsCheap) {
    const int few = 100, many = 3100;
    const std::string before = choose(4, 1) + "x";
    Measured short_run = run_untraced("tamerlo", before + repeat("{left}{right}", few / 2) + "{enter}6{enter}");
    Measured long_run = run_untraced("tamerlo", before + repeat("{left}{right}", many / 2) + "{enter}6{enter}");
    EXPECT_EQ(short_run.status, 0);
    EXPECT_EQ(long_run.status, 0);
#if defined(__SANITIZE_ADDRESS__)
    (void)short_run.max_rss_kb;
#else
    EXPECT_LT(long_run.max_rss_kb - short_run.max_rss_kb, 1024);
    EXPECT_LT((long_run.cpu_seconds - short_run.cpu_seconds) / (many - few), 0.005);
#endif
}

// ------------------------------------------------------------------ special cases

struct SpecialCase {
    int choice;
    const char* case_line;
    std::vector<std::string> values;
    bool right_angle;
};

TEST(TamerloSpecialCases, FiguresValuesAndStatements) {
    const SpecialCase cases[] = {
        {4, "１　四角形PQRS がひし形になるとき",
         {" 8.8cm", "PQ= 8cm", "QR= 8cm", "RS= 8cm", "SP= 8cm", "AC= 16cm", "BD= 16cm", "∠AOB= 120.9°",
          "∠SPQ= 120.9°"},
         false},
        {5, "２　四角形PQRS が長方形になるとき",
         {" 11.3cm", "PQ= 8cm", "QR= 6.4cm", "RS= 8cm", "SP= 6.4cm", "AC= 16cm", "BD= 12.8cm", "∠AOB= 90°",
          "∠SPQ= 90°"},
         true},
        {6, "3　四角形PQRS が正方形になるとき",
         {" 8.9cm", "PQ= 8cm", "QR= 8cm", "RS= 8cm", "SP= 8cm", "AC= 16cm", "BD= 16cm", "∠AOB= 90°",
          "∠SPQ= 90°"},
         true},
        {7, "1　四角形が平行四辺形のとき",
         {" 16cm", "PQ= 7.2cm", "QR= 13.4cm", "RS= 7.2cm", "SP= 13.4cm", "AC= 14.4cm", "BD= 26.8cm",
          "∠AOB= 82.9°", "∠SPQ= 82.9°"},
         false},
        {8, "2　四角形がひし形のとき",
         {" 15.4cm", "PQ= 9.6cm", "QR= 12cm", "RS= 9.6cm", "SP= 12cm", "AC= 19.2cm", "BD= 24cm", "∠AOB= 90°",
          "∠SPQ= 90°"},
         true},
        {9, "3　四角形が長方形のとき",
         {" 16cm", "PQ= 10cm", "QR= 10cm", "RS= 10cm", "SP= 10cm", "AC= 20cm", "BD= 20cm", "∠AOB= 73.7°",
          "∠SPQ= 73.7°"},
         false},
        {10, "4　四角形が正方形のとき",
         {" 12cm", "PQ= 8.5cm", "QR= 8.5cm", "RS= 8.5cm", "SP= 8.5cm", "AC= 17cm", "BD= 17cm", "∠AOB= 90°",
          "∠SPQ= 90°"},
         true},
    };
    for (const SpecialCase& c : cases) {
        SCOPED_TRACE(c.case_line);
        Page page = run_page(4, c.choice, "x");
        EXPECT_TRUE(page.bar_again);
        EXPECT_EQ(count_pauses(page.events), 1);
        Shown shown = last_figure(page.events);
        EXPECT_EQ(shown.values, c.values);
        EXPECT_EQ(shown.sectors, c.right_angle ? 0 : 2);
        EXPECT_EQ(shown.squares, c.right_angle ? 2 : 0);
        auto prints = only(page.events, "print");
        ASSERT_GE(prints.size(), 2u);
        expect_text(prints[prints.size() - 2], {c.case_line, 44, 80, 3}, 0.05);
        EXPECT_EQ(prints.back().num(1), 130);
        EXPECT_EQ(prints.back().num(2), 5);
    }
}

TEST(TamerloSpecialCases, TextColumnMovesAfterTheSimulation) {
    // Straight after entering the section the proofs print at the banner's
    // column 44; after ① they print at 40.
    HeadlessRun direct = run_program("tamerlo", choose(4, 2) + any_keys(8));
    expect_text(*find_print(direct.events, "＜証明＞"), {"＜証明＞", 44, 30, 3}, 0.05);
    HeadlessRun after = run_program("tamerlo", choose(4, 1) + "x{enter}2{enter}" + any_keys(8));
    expect_text(*find_print(after.events, "＜証明＞"), {"＜証明＞", 40, 30, 3}, 0.05);
}

// ------------------------------------------------------------------ line crossings

TEST(TamerloFigures, NearlyVerticalDiagonalCrossesAtItsTrueHeight) {
    // The diagonals of ⑤: AC a hair off the vertical, BD a hair off the
    // horizontal; they cross at the height of BD, not pixels above it.
    using namespace lesson;
    PI = 832;
    BX = 136;
    HENK1 = 831.998779f;
    CX = 456;
    CCC0 = 672;
    HENK3 = 296;
    CY = 928;
    AAAX = 296.001312f;
    INTERSECT_LINES();
    EXPECT_NEAR(AY1, 832, 0.01);
    EXPECT_NEAR(BY1, 296, 0.01);
}

}  // namespace

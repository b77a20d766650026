// Runs a lesson program through the headless runner and reads its trace, so
// that a test drives a whole program the way a learner does.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tools/page_walk.h"

namespace lesson::testing {

// One trace line: its kind ("text", "print", "line", "key", ...) and fields.
struct TraceEvent {
    std::string kind;
    std::vector<std::string> fields;
    double num(std::size_t i) const;      // field i as a number
    const std::string& str(std::size_t i) const;
    const std::string& last() const { return fields.back(); }  // the text of text/print/plain
};

// One trace line as an event: its kind, then its tab-separated fields.
TraceEvent event_of_line(const std::string& line);

struct HeadlessRun {
    int status = -1;  // exit status of the runner
    std::vector<TraceEvent> events;

    std::vector<TraceEvent> of_kind(const std::string& kind) const;
    // The first print/plain/text event whose text equals `text` (UTF-8), or nullptr.
    const TraceEvent* find_text(const std::string& kind, const std::string& text) const&;
    // The pointer would outlive a temporary run: keep the run in a variable first.
    const TraceEvent* find_text(const std::string& kind, const std::string& text) const&& = delete;
    int count(const std::string& kind) const;
    // Events after the last event of `kind` with text `text` (for "what the page drew after ...").
    std::vector<TraceEvent> after_last(const std::string& kind, const std::string& text) const;
    // Number of step pauses shown (the "何かキーを押して下さい。" prompt).
    int pauses() const;
};

// The events of one kind.
std::vector<TraceEvent> only(const std::vector<TraceEvent>& events, const std::string& kind);
// The first print event of `text` (UTF-8), or nullptr.
const TraceEvent* find_print(const std::vector<TraceEvent>& events, const std::string& text);
// The pointer would outlive a temporary list: keep the events in a variable first.
const TraceEvent* find_print(std::vector<TraceEvent>&& events, const std::string& text) = delete;
// A page's first step: the whole drawing area erased in colour 15.
bool is_page_erase(const TraceEvent& e);
// What one page drew: from the page's erase of the whole drawing area after
// `bar` was first shown, up to the bar shown again (or the end of the run).
std::vector<TraceEvent> page_events(const HeadlessRun& run, const std::string& bar);

// What the last page under `bar` drew, whether it erased the page or not:
// the events between the last two showings of the bar (none when the bar was
// shown fewer than twice).
std::vector<TraceEvent> last_page_under(const HeadlessRun& run, const std::string& bar);

// ------------------------------------------------------------ matching the trace
// A fact is "kind|field|field|...", compared with the first fields of an
// event: numbers to within 0.05, or within 1 when written "~n"; texts
// exactly; an empty field matches anything.
bool matches_fact(const TraceEvent& e, const std::string& fact);
// How many of the events match the fact; whether any does.
int count_facts(const std::vector<TraceEvent>& events, const std::string& fact);
bool has_fact(const std::vector<TraceEvent>& events, const std::string& fact);
// How many events of `kind` end in the text `text` (UTF-8).
int count_text(const std::vector<TraceEvent>& events, const std::string& kind,
               const std::string& text);
// The figure a page drew: the fields of its lines, circles, polygons and prints.
using DrawnFigure = std::vector<std::vector<std::string>>;
// The figures of a page's first two visits: each from the page's erase of the
// whole drawing area after `bar` was shown, up to the bar shown again.
std::array<DrawnFigure, 2> figures_of_two_visits(const HeadlessRun& run, const std::string& bar);

// Reads a trace file written by the runner (or by an in-process headless run).
HeadlessRun read_trace(const std::string& path);

// `keys` in the runner's notation ("2{enter}3{enter}"); `extra` further
// runner arguments such as {"--random", "0.5,0.25"}.
HeadlessRun run_program(const std::string& program, const std::string& keys,
                        const std::vector<std::string>& extra = {});

// A run without a trace, as the window runs it: its exit status, the
// runner's own processor time (a busy machine does not count against it) and
// the most memory it held.
struct Measured {
    int status = -1;
    double cpu_seconds = 0;
    long max_rss_kb = 0;
};
Measured run_untraced(const std::string& program, const std::string& keys);

// How the small program of run_case is set up.
struct CaseSettings {
    bool large_script_l = false;
    bool partial_length_arcs = true;
    std::string keys_after;              // key codes typed after "1" and Enter
    std::string clock = "00:00:00";
    int scale = 1;  // device pixels per logical pixel, 2 as on a fine screen
    // Each trace line also handed here as it is written (a watch that follows
    // the surface while the case draws).
    std::function<void(const std::string& line)> trace_sink;
};

// Runs `body` in-process as the one menu item of a small program, after the
// real start-up, and returns the whole trace of the run. When the body
// returns, the menu is drawn again and the run ends as the keys run out.
HeadlessRun run_case(std::function<void()> body, const CaseSettings& settings = {});

// ---- runs inside this process, whose surface stays to be looked at

// Key codes of the runner's notation ("2{enter}3{enter}").
std::vector<int> keys_of_notation(const std::string& keys);
// The keys in the runner's notation.
std::string notation_of_keys(const std::vector<int>& keys);

// Whether this process draws with another Japanese gothic and another serif
// face in place of the lessons' own (tests/other_fonts/): the other-fonts
// tests set FONTCONFIG_FILE to their configuration.
bool other_fonts_in_place();

struct HereSettings {
    std::vector<float> random;  // the first values the random generator returns
    int scale = 1;              // device pixels per logical pixel, 2 as on a fine screen
};

// Runs the program inside this process and returns its trace; the surface
// stays as the run left it until the next run.
HeadlessRun run_here(const std::string& program, const std::string& keys, const HereSettings& settings = {});

// The palette number of the colour at logical pixel (x, y) of the surface
// (its top-left device pixel), or -1 for a colour outside the palette.
int surface_colour(int x, int y);

// The pixels of one palette colour inside a logical rectangle: how many, and
// the box around them in logical pixels, right and bottom exclusive (the
// bottom is the foot of a glyph's ink). At scale 2 the box has half pixels.
struct Ink {
    int pixels = 0;
    double left = 0, top = 0, right = 0, bottom = 0;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};
Ink ink_in(int colour, double left, double top, double right, double bottom);
// Every page of a program in one run inside this process, walked as a
// learner walks them (the benchmark's walk): every item of the main menu,
// every choice of every bar, also of a bar a page opens, each wait answered
// the way the page asks, and at last the menu's exit item. The walk answers
// from what the page shows, so it costs one run whatever the number of pages.
class PageWalk {
public:
    // `scale`: device pixels per logical pixel of the surface, 2 as the
    // window of a common screen draws.
    explicit PageWalk(std::string program, int scale = 1);
    // Runs the walk. `on_event` sees every trace event as it is written (a
    // drawing event before its pixels); `on_wait` runs whenever the program
    // waits for the next key. Returns the run's status.
    int run(const std::function<void(const TraceEvent&)>& on_event, const std::function<void()>& on_wait = {});
    // The page being drawn ("2-3", "3-1-2" for a bar a page opened) and the
    // keys that replay it from the start of the program.
    const std::string& page() const { return page_; }
    std::string page_keys() const { return notation_of_keys(page_keys_); }
    // Every key the walk has typed since the program started: on a page that
    // draws random numbers only these replay what the walk saw (the pages
    // before it drew some of them).
    const std::vector<int>& walk_keys() const { return walk_keys_; }
    int pages() const { return pages_; }
    bool ended_at_exit() const { return ended_at_exit_; }
    const std::vector<std::string>& problems() const { return problems_; }

private:
    struct Bar {
        std::string text, path;
        std::vector<int> keys;  // from the start of the program to this bar
        int next = 1;           // the next choice to take
    };
    std::vector<int> next_keys();
    std::vector<int> type(const std::vector<int>& keys);

    std::string program_;
    int scale_ = 1;
    std::vector<page_walk::Event> events_;  // prompts and keys, as the shared walk reads them
    std::vector<Bar> bars_;
    int item_ = 0;  // the main-menu item being walked
    std::string page_ = "menu";
    std::vector<int> page_keys_;
    std::vector<int> walk_keys_;
    int pages_ = 0, step_prompts_ = 0, turns_ = 0;
    long typed_ = 0;
    bool ended_at_exit_ = false;
    std::vector<std::string> problems_;
};

// How many separate marks (pieces of ink of that colour that touch nowhere,
// not even at a corner) lie inside a logical rectangle.
int ink_marks(int colour, double left, double top, double right, double bottom);
// The ink of the marks inside a logical rectangle that begin at or right of
// the column `from`: a glyph's own ink where the glyph before it reaches
// into its box (a letter's bowl under its prime).
Ink ink_of_marks_from(int colour, double from, double left, double top, double right, double bottom);

}  // namespace lesson::testing

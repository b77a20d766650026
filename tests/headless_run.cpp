/*
 * Runs lesson programs headlessly for tests and reads back what they did. There are two ways to
 * run: spawn the runner binary as a child process (run_program, run_untraced), or run inside this
 * process (run_case, run_here, PageWalk). Each trace line becomes a TraceEvent through
 * event_of_line, and the search and fact-matching functions then read those event lists.
 * In-process runs set the global `program` before calling run_headless and leave the drawing
 * surface as the run drew it. That is why surface_colour, ink_in and the mark counters must be
 * called after such a run and before the next one.
 */
#include "headless_run.h"

#include "framework/startup.h"
#include "platform/backend.h"
#include "platform/palette.h"
#include "programs/program_table.h"
#include "tools/key_notation.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

// The environment handed unchanged to every spawned runner.
extern char** environ;

namespace lesson::testing {

// The text before the first tab becomes the kind, and each tab-separated piece after it becomes
// one field. getline yields no final empty piece, so a line ending in a tab gets an empty last
// field added explicitly: "print\t3\t" gives kind print and fields {"3", ""}, while a line with no
// tab is all kind and has no fields.
TraceEvent event_of_line(const std::string& line) {
    TraceEvent e;
    std::stringstream fields(line);
    std::string field;
    std::getline(fields, e.kind, '\t');
    while (std::getline(fields, field, '\t')) e.fields.push_back(field);
    // a text field may end in a tab-free empty string
    if (!line.empty() && line.back() == '\t') e.fields.push_back("");
    return e;
}

// std::stod throws on a field that does not start with a number, and fields.at throws when i is
// past the last field.
double TraceEvent::num(std::size_t i) const { return std::stod(fields.at(i)); }

const std::string& TraceEvent::str(std::size_t i) const { return fields.at(i); }

std::vector<TraceEvent> HeadlessRun::of_kind(const std::string& kind) const {
    std::vector<TraceEvent> found;
    for (const TraceEvent& e : events)
        if (e.kind == kind) found.push_back(e);
    return found;
}

// Events with no fields are skipped so last() is never called on an empty list; the result points
// into this run's events.
const TraceEvent* HeadlessRun::find_text(const std::string& kind, const std::string& text) const& {
    for (const TraceEvent& e : events)
        if (e.kind == kind && !e.fields.empty() && e.last() == text) return &e;
    return nullptr;
}

int HeadlessRun::count(const std::string& kind) const {
    int n = 0;
    // The comparison adds as 0 or 1.
    for (const TraceEvent& e : events) n += e.kind == kind;
    return n;
}

// start ends one past the latest match. With no match it stays at events.size(), and a match on
// the final event also leaves nothing after it; both give an empty result.
std::vector<TraceEvent> HeadlessRun::after_last(const std::string& kind, const std::string& text) const {
    std::size_t start = events.size();
    for (std::size_t i = 0; i < events.size(); ++i)
        if (events[i].kind == kind && !events[i].fields.empty() && events[i].last() == text) start = i + 1;
    return std::vector<TraceEvent>(events.begin() + static_cast<long>(std::min(start, events.size())),
                                   events.end());
}

// Only plain events whose whole text is the pause prompt count; the same text drawn as another
// kind does not.
int HeadlessRun::pauses() const {
    int n = 0;
    for (const TraceEvent& e : events)
        n += e.kind == "plain" && !e.fields.empty() && e.last() == "何かキーを押して下さい。";
    return n;
}

std::vector<TraceEvent> only(const std::vector<TraceEvent>& events, const std::string& kind) {
    std::vector<TraceEvent> found;
    for (const TraceEvent& e : events)
        if (e.kind == kind) found.push_back(e);
    return found;
}

const TraceEvent* find_print(const std::vector<TraceEvent>& events, const std::string& text) {
    for (const TraceEvent& e : events)
        if (e.kind == "print" && e.last() == text) return &e;
    return nullptr;
}

// Only a fill event whose first five fields are exactly 0, 0, 1760, 1800 and 15 matches; num
// throws if such a fill has fewer than five fields.
bool is_page_erase(const TraceEvent& e) {
    return e.kind == "fill" && e.num(0) == 0 && e.num(1) == 0 && e.num(2) == 1760 && e.num(3) == 1800 &&
           e.num(4) == 15;
}

// One pass sets three indices, each at most once: first_bar at the first showing of `bar`, start
// at the first page erase after it, and end at the first showing of `bar` after start. none marks
// an unset index, and because first_bar < i and start < i are false while those are none, each
// stage waits for the one before it. With no erase, start >= end and the result is empty; if the
// bar never shows again, end stays none and the slice runs to the end of the run.
std::vector<TraceEvent> page_events(const HeadlessRun& run, const std::string& bar) {
    const std::size_t none = run.events.size();
    std::size_t first_bar = none, start = none, end = none;
    for (std::size_t i = 0; i < run.events.size(); ++i) {
        const TraceEvent& e = run.events[i];
        const bool is_bar = e.kind == "plain" && e.last() == bar;
        if (is_bar && first_bar == none) first_bar = i;
        else if (first_bar < i && start == none && is_page_erase(e)) start = i;
        else if (is_bar && start < i && end == none) end = i;
    }
    if (start >= end) return {};
    return {run.events.begin() + static_cast<long>(start), run.events.begin() + static_cast<long>(end)};
}

// Gathers every index where `bar` is shown and returns the events strictly between the last two:
// with showings at 4, 10 and 17 the result is events 11 to 16.
std::vector<TraceEvent> last_page_under(const HeadlessRun& run, const std::string& bar) {
    std::vector<std::size_t> bars;
    for (std::size_t i = 0; i < run.events.size(); ++i)
        if (run.events[i].kind == "plain" && run.events[i].last() == bar) bars.push_back(i);
    if (bars.size() < 2) return {};
    return {run.events.begin() + static_cast<long>(bars[bars.size() - 2] + 1),
            run.events.begin() + static_cast<long>(bars.back())};
}

namespace {

// Succeeds only when strtod consumes the whole string, so "12" is a number but "12px" is not; for
// a non-empty string v holds strtod's result even when false is returned.
bool is_number(const std::string& s, double& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return end && *end == '\0';
}

// Splits on every '|' and keeps empty pieces: "line||5" gives {"line", "", "5"}, and a string
// without '|' gives one piece. On the last piece bar is npos, so substr takes the rest of the
// string.
std::vector<std::string> split_fact(const std::string& s) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t bar = s.find('|', start);
        parts.push_back(s.substr(start, bar - start));
        if (bar == std::string::npos) return parts;
        start = bar + 1;
    }
}

}  // namespace

// want[0] is the kind and want[i] is compared with fields[i - 1]. The event needs at least as many
// fields as the fact names; any further fields are ignored. split_fact returns at least one piece,
// so want[0] always exists.
bool matches_fact(const TraceEvent& e, const std::string& fact) {
    std::vector<std::string> want = split_fact(fact);
    if (e.kind != want[0] || e.fields.size() < want.size() - 1) return false;
    for (std::size_t i = 1; i < want.size(); ++i) {
        const std::string& got = e.fields[i - 1];
        std::string w = want[i];
        if (w.empty()) continue;
        // The tilde is stripped before either comparison, so "~abc" compares as the text abc.
        // Numbers are compared only when both sides parse fully; otherwise the texts must be
        // equal. "~10" passes 10.8 and fails 11.2, while plain "10" passes 10.04 and fails 10.06.
        double tolerance = 0.05;
        if (w[0] == '~') {
            tolerance = 1.0;
            w = w.substr(1);
        }
        double a = 0, b = 0;
        if (is_number(w, b) && is_number(got, a)) {
            if (std::fabs(a - b) > tolerance) return false;
        } else if (got != w) {
            return false;
        }
    }
    return true;
}

int count_facts(const std::vector<TraceEvent>& events, const std::string& fact) {
    int n = 0;
    // Each matching event adds 1.
    for (const TraceEvent& e : events) n += matches_fact(e, fact);
    return n;
}

bool has_fact(const std::vector<TraceEvent>& events, const std::string& fact) {
    return count_facts(events, fact) > 0;
}

int count_text(const std::vector<TraceEvent>& events, const std::string& kind,
               const std::string& text) {
    int n = 0;
    for (const TraceEvent& e : events) n += e.kind == kind && !e.fields.empty() && e.last() == text;
    return n;
}

// visit counts showings of `bar` from 0, and each showing stops recording until a page erase
// follows it. An erase turns recording on only while visit is 0 or 1, so the first two showings
// each open one figure and later showings record nothing. The erase itself is a fill and is not
// stored.
std::array<DrawnFigure, 2> figures_of_two_visits(const HeadlessRun& run, const std::string& bar) {
    std::array<DrawnFigure, 2> visits;
    int visit = -1;
    bool on_page = false;
    for (const TraceEvent& e : run.events) {
        if (e.kind == "plain" && !e.fields.empty() && e.last() == bar) {
            ++visit;
            on_page = false;
        } else if (visit >= 0 && visit < 2 && is_page_erase(e)) {
            on_page = true;
        }
        if (on_page &&
            (e.kind == "line" || e.kind == "circle" || e.kind == "poly" || e.kind == "print"))
            visits[static_cast<std::size_t>(visit)].push_back(e.fields);
    }
    return visits;
}

// mkstemp creates the file and makes its name unique; the descriptor is closed at once, and only
// the path reaches the runner through --trace. posix_spawn does not search PATH, so
// LESSON_HEADLESS must be a path to the runner. The argv pointers point into args, which stays
// alive across the spawn.
HeadlessRun run_program(const std::string& program, const std::string& keys,
                        const std::vector<std::string>& extra) {
    char trace_path[] = "/tmp/lesson-trace-XXXXXX";
    int fd = mkstemp(trace_path);
    if (fd < 0) throw std::runtime_error("cannot make a trace file");
    close(fd);
    std::vector<std::string> args = {LESSON_HEADLESS, program, "--keys", keys, "--trace", trace_path};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start the headless runner");
    int wstatus = 0;
    // The trace is read only after the child has ended, so its file is complete. A runner killed
    // by a signal reports 128 plus the signal number, as shells do.
    waitpid(pid, &wstatus, 0);
    HeadlessRun run = read_trace(trace_path);
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    std::remove(trace_path);
    return run;
}

// No trace file is made. wait4 gives the child's resource use; seconds and microseconds of user
// and system time are added separately. For example, 1 s 700000 µs user plus 0 s 400000 µs system
// gives 1 + 1.1 = 2.1 seconds. A failed spawn returns the defaults, and a runner ended by a signal
// reports status -1, unlike run_program.
Measured run_untraced(const std::string& program, const std::string& keys) {
    std::vector<std::string> args = {LESSON_HEADLESS, program, "--keys", keys};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    Measured m;
    pid_t pid;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return m;
    int wstatus = 0;
    rusage usage{};
    wait4(pid, &wstatus, 0, &usage);
    m.cpu_seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                    static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    m.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    m.max_rss_kb = usage.ru_maxrss;
    return m;
}

// A file that cannot be opened gives a run with no events, and status stays -1 until the caller
// sets it.
HeadlessRun read_trace(const std::string& trace_path) {
    HeadlessRun run;
    std::ifstream in(trace_path);
    std::string line;
    while (std::getline(in, line)) run.events.push_back(event_of_line(line));
    return run;
}

namespace {

// The case body lives in a global because a menu item holds a plain function; run_current_case
// forwards to it. The menu's first item runs the body, and the second is given no function.
std::function<void()> current_case;
void run_current_case() { current_case(); }
std::vector<MainMenuItem> case_menu() { return {{"1　case", run_current_case}, {"2　end"}}; }

}  // namespace

// program_settings is static so the global `program` can keep pointing at it after this returns;
// each call overwrites its two flags. The keys start with '1' and 13 (Enter) to choose the case
// item, then the characters of keys_after follow. Each is cast through unsigned char so bytes
// above 127 stay positive codes. The trace file is read and removed once run_headless returns.
HeadlessRun run_case(std::function<void()> body, const CaseSettings& settings) {
    static ProgramSettings program_settings{"case", "Case", false, true, case_menu};
    program_settings.large_script_l = settings.large_script_l;
    program_settings.partial_length_arcs = settings.partial_length_arcs;
    program = &program_settings;
    current_case = std::move(body);
    char path[] = "/tmp/lesson-case-XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) throw std::runtime_error("cannot make a trace file");
    close(fd);
    HeadlessOptions options;
    options.keys = {'1', 13};
    for (char c : settings.keys_after) options.keys.push_back(static_cast<unsigned char>(c));
    options.trace_path = path;
    options.trace_sink = settings.trace_sink;
    options.clock = settings.clock;
    options.scale = settings.scale;
    const int status = run_headless(PROGRAM_START, options);
    HeadlessRun run = read_trace(path);
    run.status = status;
    std::remove(path);
    return run;
}

bool other_fonts_in_place() {
    const char* config = std::getenv("FONTCONFIG_FILE");
    // True only when FONTCONFIG_FILE is set and contains "other_fonts" anywhere.
    return config && std::string(config).find("other_fonts") != std::string::npos;
}

std::vector<int> keys_of_notation(const std::string& keys) {
    std::vector<int> codes;
    std::string error;
    // The parser's error text becomes the exception message.
    if (!parse_keys(keys, codes, error)) throw std::invalid_argument(error);
    return codes;
}

// Each code is looked up in every table of key_name_tables; a code found there is written as
// {name}, and any other code is appended as one char.
std::string notation_of_keys(const std::vector<int>& keys) {
    std::string out;
    for (int code : keys) {
        bool named = false;
        for (std::span<const SpecialKey> table : key_name_tables)
            for (const SpecialKey& k : table)
                if (code == k.code) {
                    out += std::string("{") + k.name + "}";
                    named = true;
                }
        if (!named) out += static_cast<char>(code);
    }
    return out;
}

// Events are collected straight from the trace sink, with no file. The sink captures run by
// reference, which holds because run_headless finishes before run is returned. The global
// `program` stays set to the found program afterwards.
HeadlessRun run_here(const std::string& program_id, const std::string& keys, const HereSettings& settings) {
    program = find_program(program_id);
    if (!program) throw std::invalid_argument("no program " + program_id);
    HeadlessRun run;
    HeadlessOptions options;
    options.keys = keys_of_notation(keys);
    options.random_values = settings.random;
    options.scale = settings.scale;
    options.trace_sink = [&run](const std::string& line) { run.events.push_back(event_of_line(line)); };
    run.status = run_headless(PROGRAM_START, options);
    return run;
}

namespace {

// Reads the 32-bit pixel at device coordinates, stepping rows by the surface stride, and ignores
// the top byte. The low 24 bits are compared with the 16 palette entries, giving the first equal
// index or -1. Callers keep the coordinates inside the surface: device_rect clamps them and
// surface_colour checks them.
int device_colour(int dx, int dy) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(platform_detail::surface_pixels() +
                                                             dy * platform_detail::surface_stride());
    const unsigned rgb = row[dx] & 0xFFFFFF;
    for (int c = 0; c < 16; ++c)
        if (palette_rgb[c] == rgb) return c;
    return -1;
}

// A logical rectangle in device pixels, cut to the surface.
struct DeviceRect {
    int x0, y0, x1, y1;
};
// Left and top round down and right and bottom round up, so every device pixel the rectangle
// touches is included. At scale 2, left 1.3 and right 2.2 give device columns 2, 3 and 4, with x1
// = 5 exclusive. Results are clamped to the surface, and an empty or inverted rectangle gives x1
// <= x0.
DeviceRect device_rect(double left, double top, double right, double bottom) {
    const int s = platform_detail::surface_scale();
    return {std::max(0, static_cast<int>(std::floor(left * s))), std::max(0, static_cast<int>(std::floor(top * s))),
            std::min(platform_detail::logical_width * s, static_cast<int>(std::ceil(right * s))),
            std::min(platform_detail::logical_height * s, static_cast<int>(std::ceil(bottom * s)))};
}

}  // namespace

// Bounds are checked in logical pixels before scaling; at scale 2, logical (3, 4) reads device
// pixel (6, 8).
int surface_colour(int x, int y) {
    const int s = platform_detail::surface_scale();
    if (x < 0 || y < 0 || x >= platform_detail::logical_width || y >= platform_detail::logical_height) return -1;
    return device_colour(x * s, y * s);
}

namespace {

// The box round device pixels added one by one, as an Ink in logical pixels.
class InkBox {
public:
    // Right and bottom are kept one past the pixel, so the box is exclusive on those sides.
    void add(int x, int y) {
        ++pixels_;
        x0_ = std::min(x0_, x);
        y0_ = std::min(y0_, y);
        x1_ = std::max(x1_, x + 1);
        y1_ = std::max(y1_, y + 1);
    }
    // Device bounds are divided by the scale: at scale 2, device columns 5 and 6 (x1 = 7) become
    // left 2.5 and right 3.5. An empty box returns before the sentinels are used, so its edges
    // stay 0.
    Ink ink() const {
        Ink ink;
        ink.pixels = pixels_;
        if (pixels_ == 0) return ink;
        const double s = platform_detail::surface_scale();
        ink.left = x0_ / s;
        ink.top = y0_ / s;
        ink.right = x1_ / s;
        ink.bottom = y1_ / s;
        return ink;
    }

private:
    int pixels_ = 0;
    // Sentinels far beyond any surface, so the first add sets all four bounds.
    int x0_ = 1 << 30, y0_ = 1 << 30, x1_ = -(1 << 30), y1_ = -(1 << 30);
};

}  // namespace

// Every device pixel of the clamped rectangle is tested, so at scale 2 one logical pixel adds up
// to four to the count.
Ink ink_in(int colour, double left, double top, double right, double bottom) {
    const auto [x0, y0, x1, y1] = device_rect(left, top, right, bottom);
    InkBox box;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (device_colour(x, y) == colour) box.add(x, y);
    return box.ink();
}

namespace {

// Each mark (pixels of one colour touching one another, corners included)
// inside a logical rectangle, handed to `mark` as its device pixels.
template <typename Mark>
void for_each_mark(int colour, double left, double top, double right, double bottom, Mark mark) {
    const auto [x0, y0, x1, y1] = device_rect(left, top, right, bottom);
    if (x1 <= x0 || y1 <= y0) return;
    const int w = x1 - x0, h = y1 - y0;
    std::vector<char> seen(static_cast<std::size_t>(w) * h, 0);
    auto at = [&](int x, int y) -> char& { return seen[static_cast<std::size_t>(y - y0) * w + (x - x0)]; };
    std::vector<std::pair<int, int>> todo, pixels;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            if (at(x, y) || device_colour(x, y) != colour) continue;
            at(x, y) = 1;
            todo.push_back({x, y});
            pixels.clear();
            // A depth-first flood fill with an explicit stack over all eight neighbours, kept
            // inside the rectangle. Ink outside is never followed, so a stroke that leaves the
            // rectangle and comes back counts as two marks.
            while (!todo.empty()) {
                auto [px, py] = todo.back();
                todo.pop_back();
                pixels.push_back({px, py});
                for (int ny = std::max(y0, py - 1); ny <= std::min(y1 - 1, py + 1); ++ny)
                    for (int nx = std::max(x0, px - 1); nx <= std::min(x1 - 1, px + 1); ++nx)
                        if (!at(nx, ny) && device_colour(nx, ny) == colour) {
                            at(nx, ny) = 1;
                            todo.push_back({nx, ny});
                        }
            }
            // pixels is reused for the next mark, so a callback must copy whatever it keeps.
            mark(pixels);
        }
}

}  // namespace

int ink_marks(int colour, double left, double top, double right, double bottom) {
    int marks = 0;
    for_each_mark(colour, left, top, right, bottom, [&](const auto&) { ++marks; });
    return marks;
}

// A mark is kept or dropped whole, by its leftmost device column. With from 10.5 at scale 2, a
// mark starting at column 20 is dropped and one starting at 21 is kept.
Ink ink_of_marks_from(int colour, double from, double left, double top, double right, double bottom) {
    const int s = platform_detail::surface_scale();
    InkBox box;
    for_each_mark(colour, left, top, right, bottom, [&](const std::vector<std::pair<int, int>>& pixels) {
        int leftmost = 1 << 30;
        for (auto [x, y] : pixels) leftmost = std::min(leftmost, x);
        if (leftmost < from * s) return;
        for (auto [x, y] : pixels) box.add(x, y);
    });
    return box.ink();
}

PageWalk::PageWalk(std::string program, int scale) : program_(std::move(program)), scale_(scale) {}

// Each key is appended to page_keys_ (the replay of the current page) and to walk_keys_
// (everything since the start), and it counts toward the key limit. The keys are returned so they
// can go straight back to the runner.
std::vector<int> PageWalk::type(const std::vector<int>& keys) {
    page_keys_.insert(page_keys_.end(), keys.begin(), keys.end());
    walk_keys_.insert(walk_keys_.end(), keys.begin(), keys.end());
    typed_ += static_cast<long>(keys.size());
    return keys;
}

std::vector<int> PageWalk::next_keys() {
    using namespace page_walk;
    // A walk that goes round in circles ends here.
    if (typed_ > 50000) {
        problems_.push_back("the walk did not reach the exit after 50000 keys, at page " + page_);
        return {};
    }
    // wait_at_end is asked about the events with an end event appended, which is then removed so
    // events_ holds only what the trace wrote.
    events_.push_back({"end", ""});
    const Wait w = wait_at_end(events_);
    events_.pop_back();
    const int items = static_cast<int>(program->menu_items().size());
    // item_ starts at 0, so the first menu wait chooses item 1. When item_ reaches the item count,
    // the last item is typed and the walk is marked as ending at the exit.
    if (w.kind == Wait::menu) {
        if (bars_.empty()) ++item_;  // else the page went back to the menu: open its section again
        if (item_ >= items) ended_at_exit_ = true;
        page_keys_.clear();
        page_ = "menu item " + std::to_string(item_);
        return type(number_and_enter(std::min(item_, items)));
    }
    // bars_ is searched from the innermost outward for the question shown. If found, every bar
    // inside it is dropped; if not, it is pushed with the enclosing page's path (the menu item
    // number at the top) and the keys that led here.
    if (w.kind == Wait::number && bar_choices(w.question) > 0) {
        // The bar of this section or page again, a bar further out (a page
        // went back past its own bar), or a new bar.
        std::size_t open = bars_.size();
        for (std::size_t i = bars_.size(); i-- > 0;)
            if (bars_[i].text == w.question) {
                open = i;
                break;
            }
        if (open == bars_.size()) {
            bars_.push_back({w.question, bars_.empty() ? std::to_string(item_) : page_, page_keys_});
        } else {
            bars_.resize(open + 1);
        }
        Bar& bar = bars_.back();
        const int choices = bar_choices(bar.text);
        // Choices run from 1 to choices - 1: a bar with 4 choices gives pages path-1, path-2 and
        // path-3, then typing 4 leaves it. On leaving, page_ and page_keys_ go back to what they
        // were when the bar first appeared.
        if (bar.next >= choices) {
            // Every page of the bar seen: its last choice leaves it.
            const std::vector<int> leave = number_and_enter(choices);
            page_keys_ = bar.keys;
            page_ = bar.path;
            bars_.pop_back();
            return type(leave);
        }
        // Each new page resets the step and turn counts given to answer(), and page_keys_ restarts
        // from the bar's keys so that it replays this page.
        const int choice = bar.next++;
        page_ = bar.path + "-" + std::to_string(choice);
        page_keys_ = bar.keys;
        step_prompts_ = turns_ = 0;
        ++pages_;
        return type(number_and_enter(choice));
    }
    return type(answer(w, step_prompts_, turns_));
}

// Sets the global `program` first, so next_keys reads this program's menu items. The sink records
// two kinds of problems: an exit before the walk has typed the exit item, and every error trap.
// more_keys answers run_headless's requests for keys through next_keys, after on_wait. Both
// lambdas capture this object and the callbacks by reference, which stay alive until run_headless
// returns within this call.
int PageWalk::run(const std::function<void(const TraceEvent&)>& on_event, const std::function<void()>& on_wait) {
    program = find_program(program_);
    if (!program) throw std::invalid_argument("no program " + program_);
    HeadlessOptions options;
    options.scale = scale_;
    options.trace_sink = [&](const std::string& line) {
        page_walk::Event e;
        if (page_walk::walk_event(line, e)) events_.push_back(e);
        if (e.kind == "exit" && !ended_at_exit_) problems_.push_back("the program ended at page " + page_);
        if (e.kind == "trap") problems_.push_back("error trap at page " + page_ + " (" + e.text + ")");
        if (on_event) on_event(event_of_line(line));
    };
    options.more_keys = [&] {
        if (on_wait) on_wait();
        return next_keys();
    };
    return run_headless(PROGRAM_START, options);
}

}  // namespace lesson::testing

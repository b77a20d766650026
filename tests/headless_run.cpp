#include "headless_run.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "framework/startup.h"

extern char** environ;

namespace lesson::testing {

double TraceEvent::num(std::size_t i) const { return std::stod(fields.at(i)); }

const std::string& TraceEvent::str(std::size_t i) const { return fields.at(i); }

std::vector<TraceEvent> HeadlessRun::of_kind(const std::string& kind) const {
    std::vector<TraceEvent> found;
    for (const TraceEvent& e : events)
        if (e.kind == kind) found.push_back(e);
    return found;
}

const TraceEvent* HeadlessRun::find_text(const std::string& kind, const std::string& text) const& {
    for (const TraceEvent& e : events)
        if (e.kind == kind && !e.fields.empty() && e.last() == text) return &e;
    return nullptr;
}

int HeadlessRun::count(const std::string& kind) const {
    int n = 0;
    for (const TraceEvent& e : events) n += e.kind == kind;
    return n;
}

std::vector<TraceEvent> HeadlessRun::after_last(const std::string& kind, const std::string& text) const {
    std::size_t start = events.size();
    for (std::size_t i = 0; i < events.size(); ++i)
        if (events[i].kind == kind && !events[i].fields.empty() && events[i].last() == text) start = i + 1;
    return std::vector<TraceEvent>(events.begin() + static_cast<long>(std::min(start, events.size())),
                                   events.end());
}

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

bool is_page_erase(const TraceEvent& e) {
    return e.kind == "fill" && e.num(0) == 0 && e.num(1) == 0 && e.num(2) == 1760 && e.num(3) == 1800 &&
           e.num(4) == 15;
}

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

std::vector<TraceEvent> last_page_under(const HeadlessRun& run, const std::string& bar) {
    std::vector<std::size_t> bars;
    for (std::size_t i = 0; i < run.events.size(); ++i)
        if (run.events[i].kind == "plain" && run.events[i].last() == bar) bars.push_back(i);
    if (bars.size() < 2) return {};
    return {run.events.begin() + static_cast<long>(bars[bars.size() - 2] + 1),
            run.events.begin() + static_cast<long>(bars.back())};
}

namespace {

bool is_number(const std::string& s, double& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return end && *end == '\0';
}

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

bool matches_fact(const TraceEvent& e, const std::string& fact) {
    std::vector<std::string> want = split_fact(fact);
    if (e.kind != want[0] || e.fields.size() < want.size() - 1) return false;
    for (std::size_t i = 1; i < want.size(); ++i) {
        const std::string& got = e.fields[i - 1];
        std::string w = want[i];
        if (w.empty()) continue;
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
    waitpid(pid, &wstatus, 0);
    HeadlessRun run = read_trace(trace_path);
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    std::remove(trace_path);
    return run;
}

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

HeadlessRun read_trace(const std::string& trace_path) {
    HeadlessRun run;
    std::ifstream in(trace_path);
    std::string line;
    while (std::getline(in, line)) {
        TraceEvent e;
        std::stringstream fields(line);
        std::string field;
        std::getline(fields, e.kind, '\t');
        while (std::getline(fields, field, '\t')) e.fields.push_back(field);
        // a text field may end in a tab-free empty string
        if (!line.empty() && line.back() == '\t') e.fields.push_back("");
        run.events.push_back(std::move(e));
    }
    return run;
}

namespace {

std::function<void()> current_case;
void run_current_case() { current_case(); }
std::vector<MainMenuItem> case_menu() { return {{"1　case", run_current_case}, {"2　end"}}; }

}  // namespace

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
    options.clock = settings.clock;
    const int status = run_headless(PROGRAM_START, options);
    HeadlessRun run = read_trace(path);
    run.status = status;
    std::remove(path);
    return run;
}

}  // namespace lesson::testing

// lesson-benchmark: how fast the programs draw and how much memory they take.
//
// For each program it finds every page by playing the learner: from the main
// menu it opens every section, takes every choice of its bar (and of any bar a
// page opens), and answers each wait the way the page asks (any key at a step
// pause, one new example and then "1" at a step prompt, a few turns and then
// "1" where a figure moves until "1"). Each page is then timed headlessly one
// step at a time: a step's time is the processor time of a run that ends at
// the wait after the step less that of a run that ends at the wait before it,
// the fastest of several runs each. The runs of one page share one fresh copy
// of a process that has drawn the menu once and walked the page once, so the
// fonts are loaded and the steps are timed as on a second visit.
//
// Each page is timed in the window too, as a learner's window draws it: a
// window of 1920 x 1080 (a common screen), shown at every wait
// (lesson-window, on $DISPLAY or on a virtual X server of its own). There a
// step's time is the window process's processor time from the step's first
// key to the moment the next wait shows its picture, measured inside one
// process that walks the page several times; the first walk is not counted.
//
// It also times the start-up to the first menu frame (the headless runner
// started afresh; the window from starting its process to the menu shown at
// its first wait) and the peak resident memory of one run that visits every
// page of the program, headless and in the window.
//
// Where the arrow keys move a figure (Tamerlo's vertex A, Peltrix's line m),
// it times each move headless, on walks that meet figures not yet drawn in
// the run and figures drawn before.
//
// Tamerlo's drills that draw a random triangle an example are timed example
// by example, headless: a learner asks for one after another, and each must
// show at once.
//
//   lesson-benchmark [PROGRAM...] [--repeat N] [--runner PATH] [--no-window] [--moves-only]
//                    [--examples N]
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "programs/program_table.h"
#include "tools/option_checks.h"
#include "tools/page_walk.h"
#include "tools/window_close.h"

extern char** environ;

namespace {

using namespace lesson::page_walk;

// ------------------------------------------------------------------ what the benchmark leaves behind

// What the benchmark makes or starts that must not outlive it: its working
// folder, the virtual X server it started, and the tool it is running. All
// are taken away however it ends: at its end, after a runner that failed,
// and on a signal that ends it (SIGTERM, SIGINT, SIGHUP, SIGQUIT, a test's
// SIGALRM, and SIGPIPE once the reader of its report has gone, which it says
// in one line, with status 1). A signal's handler may only do what is safe
// in one, so what it takes away is kept in plain variables, and the folder
// (files only) is emptied with the system's own calls. The copies of the
// benchmark that do its headless work, and the X server, end with it
// however it ends, even killed (see ends_with_the_benchmark).
namespace leftovers {

pid_t benchmark = 0;                // the benchmark's own process, not a copy of it
char folder[PATH_MAX] = "";         // the working folder, "" until made and once taken away
volatile sig_atomic_t server = 0;   // the virtual X server, while it runs
volatile sig_atomic_t tool = 0;     // the tool being run, while it runs

// Empties the working folder and removes it, with calls that are safe in a
// signal's handler.
void remove_folder() {
    for (int pass = 0; pass < 8 && folder[0]; ++pass) {
        if (rmdir(folder) == 0 || errno == ENOENT) break;
        const int dir = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0) break;
        alignas(struct dirent64) char entries[4096];
        for (ssize_t n; (n = getdents64(dir, entries, sizeof entries)) > 0;)
            for (ssize_t at = 0; at < n;) {
                const auto* entry = reinterpret_cast<const struct dirent64*>(entries + at);
                at += entry->d_reclen;
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0 &&
                    unlinkat(dir, entry->d_name, 0) != 0)
                    unlinkat(dir, entry->d_name, AT_REMOVEDIR);
            }
        close(dir);
    }
    folder[0] = '\0';
}

// Takes away what is left: the tool and the server ended, the folder
// removed.
void take_away() {
    if (const pid_t running = tool; running > 0) kill(running, SIGTERM);
    if (const pid_t running = server; running > 0) kill(running, SIGTERM);
    tool = 0;
    server = 0;
    remove_folder();
}

void on_ending_signal(int signal) {
    if (getpid() == benchmark) {
        take_away();
        if (signal == SIGPIPE) {
            static const char line[] = "lesson-benchmark: cannot write the report to standard output: Broken pipe\n";
            [[maybe_unused]] const ssize_t n = write(STDERR_FILENO, line, sizeof line - 1);
            _exit(1);
        }
    }
    // Ended as the signal ends a process, so that whoever waits for it sees
    // which (a copy of the benchmark ends so, as it did before).
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigaction(signal, &plain, nullptr);
    raise(signal);
}

constexpr int ending_signals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGALRM, SIGPIPE};

sigset_t ending_set() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : ending_signals) sigaddset(&set, signal);
    return set;
}

// The folder made: from now on taken away however the benchmark ends.
void watch(const std::string& work) {
    std::snprintf(folder, sizeof folder, "%s", work.c_str());
    struct sigaction ending {};
    ending.sa_handler = on_ending_signal;
    ending.sa_mask = ending_set();
    for (const int signal : ending_signals) sigaction(signal, &ending, nullptr);
}

// Starts the tool at `path` with posix_spawn and puts it in `tool`, the
// ending signals held back meanwhile: one that comes as the tool starts is
// handled once the tool is there to be ended. The tool starts with the
// signals as the benchmark had them. 0, or why it could not start.
int spawn_tool(pid_t& pid, const std::string& path, char* const argv[], const posix_spawn_file_actions_t* actions) {
    const sigset_t ending = ending_set();
    sigset_t before;
    sigprocmask(SIG_BLOCK, &ending, &before);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &before);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    const int error = posix_spawn(&pid, path.c_str(), actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    if (!error) tool = pid;
    sigprocmask(SIG_SETMASK, &before, nullptr);
    return error;
}

// At the end of main, and on the way out after a runner failed.
struct AtTheEnd {
    ~AtTheEnd() { take_away(); }
};

}  // namespace leftovers

// Called first in a process the benchmark has just started (a copy of it,
// the X server before its exec): `signal` ends it once the benchmark has
// ended, however that happened, a kill that no handler sees included.
void ends_with_the_benchmark(int signal) {
    prctl(PR_SET_PDEATHSIG, signal);
    if (getppid() != leftovers::benchmark) raise(signal);  // it has ended already
}

// The window's size: a whole 1920 x 1080 screen, its picture 1728 x 1080.
const char* const window_size = "1920x1080";

// ------------------------------------------------------------------ keys

void append(std::vector<int>& keys, const std::vector<int>& more) {
    keys.insert(keys.end(), more.begin(), more.end());
}

// The keys in the headless runner's notation.
std::string runner_notation(const std::vector<int>& keys) {
    std::string out;
    for (int k : keys) {
        switch (k) {
        case 13: out += "{enter}"; break;
        case 8: out += "{bs}"; break;
        case 12: out += "{clear}"; break;
        case 28: out += "{right}"; break;
        case 29: out += "{left}"; break;
        case 30: out += "{up}"; break;
        case 31: out += "{down}"; break;
        default: out += static_cast<char>(k); break;
        }
    }
    return out;
}

// ------------------------------------------------------------------ runs

double now_ms() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// The processor time this process has used: unlike the clock on the wall it
// does not count the time other processes of a busy machine took.
double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

constexpr unsigned run_time_limit_s = 60;

// Runs the program with a trace on a fresh copy of this process, so that
// every run starts from the state the warm-up left (fonts loaded, the menu
// drawn once). False when the run crashed or never asked for its next key.
bool run_copy(const lesson::ProgramSettings* program, const std::vector<int>& keys,
              const std::string& trace_path) {
    pid_t pid = fork();
    if (pid == 0) {
        ends_with_the_benchmark(SIGKILL);
        alarm(run_time_limit_s);  // a page that never asks for its next key ends here
        lesson::HeadlessOptions options;
        options.keys = keys;
        options.trace_path = trace_path;
        lesson::program = program;
        lesson::run_headless(lesson::PROGRAM_START, options);
        _exit(0);
    }
    int wstatus = 0;
    return pid > 0 && waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus) &&
           WEXITSTATUS(wstatus) == 0;
}

// A fresh copy of this process doing some work, and the pipe it hands its
// answer back through.
struct Copy {
    pid_t pid = -1;
    int answer = -1;
};

// Starts `work` in a fresh copy of this process, so that it starts from the
// state the warm-up left (fonts loaded, the menu drawn once).
Copy start_copy(const std::function<std::optional<std::string>()>& work, unsigned limit_s) {
    int channel[2];
    if (pipe(channel) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        ends_with_the_benchmark(SIGKILL);
        close(channel[0]);
        alarm(limit_s);
        const std::optional<std::string> out = work();
        if (!out) _exit(1);
        for (std::size_t done = 0; done < out->size();) {
            const ssize_t n = write(channel[1], out->data() + done, out->size() - done);
            if (n <= 0) _exit(1);
            done += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(channel[1]);
    if (pid < 0) {
        close(channel[0]);
        return {};
    }
    return {pid, channel[0]};
}

// The bytes the copy's work handed back: nothing when it gave none, or when
// the copy crashed or outlived its time.
std::optional<std::string> finish_copy(const Copy& copy) {
    if (copy.pid <= 0) return std::nullopt;
    std::string got;
    char buffer[1 << 16];
    for (ssize_t n; (n = read(copy.answer, buffer, sizeof buffer)) > 0;) got.append(buffer, static_cast<std::size_t>(n));
    close(copy.answer);
    int wstatus = 0;
    if (waitpid(copy.pid, &wstatus, 0) != copy.pid || !WIFEXITED(wstatus) || WEXITSTATUS(wstatus) != 0)
        return std::nullopt;
    return got;
}

// Runs `work` in a fresh copy of this process and waits for its answer.
std::optional<std::string> from_copy(const std::function<std::optional<std::string>()>& work, unsigned limit_s) {
    return finish_copy(start_copy(work, limit_s));
}

// A list of numbers as a copy hands it back: its length, then its numbers.
template <class Number>
void put_list(std::string& out, const std::vector<Number>& list) {
    const std::uint64_t n = list.size();
    out.append(reinterpret_cast<const char*>(&n), sizeof n);
    out.append(reinterpret_cast<const char*>(list.data()), list.size() * sizeof(Number));
}

template <class Number>
bool take_list(std::string_view& in, std::vector<Number>& list) {
    std::uint64_t n = 0;
    if (in.size() < sizeof n) return false;
    std::memcpy(&n, in.data(), sizeof n);
    in.remove_prefix(sizeof n);
    if (in.size() / sizeof(Number) < n) return false;
    list.resize(static_cast<std::size_t>(n));
    std::memcpy(list.data(), in.data(), list.size() * sizeof(Number));
    in.remove_prefix(list.size() * sizeof(Number));
    return true;
}

// Times runs that end after each of `ends` keys (the fastest of `repeat`
// runs each), all in one fresh copy of this process. A first run through all
// the keys makes every later run find its memory and its glyph caches ready,
// as a learner finds them on a second visit; the times then differ only by
// the work of the keys between two ends. Empty when a run did not end
// normally.
std::vector<double> time_prefixes(const lesson::ProgramSettings* program, const std::vector<int>& keys,
                                  const std::vector<std::size_t>& ends, int repeat) {
    const std::optional<std::string> got = from_copy([&]() -> std::optional<std::string> {
        lesson::program = program;
        auto run = [&](std::size_t end) {
            lesson::HeadlessOptions options;
            options.keys.assign(keys.begin(), keys.begin() + static_cast<long>(end));
            double start = cpu_ms();
            int status = lesson::run_headless(lesson::PROGRAM_START, options);
            return status == 0 ? cpu_ms() - start : -1.0;
        };
        std::vector<double> best(ends.size(), -1);
        bool ok = run(keys.size()) >= 0;
        for (int r = 0; r < repeat && ok; ++r)
            for (std::size_t i = 0; i < ends.size() && ok; ++i) {
                double ms = run(ends[i]);
                ok = ms >= 0;
                if (best[i] < 0 || ms < best[i]) best[i] = ms;
            }
        if (!ok) return std::nullopt;
        std::string out;
        put_list(out, best);
        return out;
    }, run_time_limit_s * 5);
    std::vector<double> best;
    std::string_view in = got ? std::string_view(*got) : std::string_view();
    if (!got || !take_list(in, best) || best.size() != ends.size()) return {};
    return best;
}

struct SpawnResult {
    bool ok = false;
    int exit_status = -1;
    int start_error = 0;  // why the process could not start (an errno value), else 0
    int signal = 0;       // the signal that ended it, else 0
    double ms = 0;
    double started_ms = 0;  // now_ms() just before the process was started
    long max_rss_kb = -1;   // its own peak resident memory; -1: not measured
};

// The argument list of a tool's process.
struct Arguments {
    std::vector<std::string> all;
    std::vector<char*> argv;
    Arguments(const std::string& tool, const std::vector<std::string>& args) : all{tool} {
        all.insert(all.end(), args.begin(), args.end());
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
    }
};

void take_status(SpawnResult& result, int wstatus) {
    result.ok = WIFEXITED(wstatus);
    result.exit_status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    result.signal = WIFSIGNALED(wstatus) ? WTERMSIG(wstatus) : 0;
}

// Runs a tool as its own process: wall time.
SpawnResult spawn_runner(const std::string& runner, const std::vector<std::string>& args) {
    Arguments arguments(runner, args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    SpawnResult result;
    double start = now_ms();
    result.started_ms = start;
    pid_t pid;
    if (const int error = leftovers::spawn_tool(pid, runner, arguments.argv.data(), &actions)) {
        result.start_error = error;
    } else {
        int wstatus = 0;
        if (waitpid(pid, &wstatus, 0) == pid) {
            result.ms = now_ms() - start;
            take_status(result, wstatus);
        }
        leftovers::tool = 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

// A process's own peak resident memory (kB), from /proc; -1 when unknown.
long own_peak_kb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Runs a tool as its own process: wall time and the peak resident memory
// of the process that does the work, read from /proc as each process ends,
// while it still holds its memory. The tool is traced, and so is every
// process it starts while it runs, each followed through its execs and
// stopping once on its way out: a runner may hand its work on (a script
// that execs the headless runner, a wrapper that starts it and waits), and
// the peak is then the largest of theirs, the worker's. What is still
// running when the tool ends (a session bus the display libraries started)
// is let go, untraced, neither waited for nor measured. The peak the kernel
// hands a parent (ru_maxrss) keeps the largest memory the process ever had,
// and before its exec it had this benchmark's: no figure could fall below
// the benchmark's own size. Where tracing is not allowed the memory is not
// measured (-1), and said so.
SpawnResult spawn_measuring_memory(const std::string& runner, const std::vector<std::string>& args) {
    Arguments arguments(runner, args);
    SpawnResult result;
    int started[2];
    if (pipe2(started, O_CLOEXEC) != 0) {
        result.start_error = errno;
        return result;
    }
    const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    result.started_ms = now_ms();
    const pid_t pid = fork();
    if (pid == 0) {
        ends_with_the_benchmark(SIGKILL);
        if (quiet >= 0) dup2(quiet, 1);
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        execv(runner.c_str(), arguments.argv.data());
        // The exec failed: why, through the pipe its success would close.
        const int error = errno;
        [[maybe_unused]] const ssize_t n = write(started[1], &error, sizeof error);
        _exit(127);
    }
    close(started[1]);
    if (quiet >= 0) close(quiet);
    if (pid < 0) {
        result.start_error = errno;
        close(started[0]);
        return result;
    }
    leftovers::tool = pid;
    int error = 0;
    if (read(started[0], &error, sizeof error) == static_cast<ssize_t>(sizeof error)) result.start_error = error;
    close(started[0]);
    // Each traced process stops at an exec (no trap left for it to take), at
    // the start of a process it starts (traced from its first instruction),
    // and as it ends; a thread is not followed, as it shares its process's
    // memory.
    const long follow = PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL | PTRACE_O_TRACEEXEC | PTRACE_O_TRACEFORK |
                        PTRACE_O_TRACEVFORK;
    std::set<pid_t> running = {pid};  // the traced processes not yet ended or let go
    std::set<pid_t> starting;         // started, their first stop (SIGSTOP) not yet seen
    bool options_set = false;
    // Once the tool has ended, each process still running is stopped and
    // let go at that stop, and so is each it starts meanwhile at its first.
    bool letting_go = false;
    while (!running.empty()) {
        int wstatus = 0;
        const pid_t who = waitpid(-1, &wstatus, __WALL);
        if (who < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (WIFEXITED(wstatus) || WIFSIGNALED(wstatus)) {
            running.erase(who);
            starting.erase(who);
            if (who != pid) continue;
            leftovers::tool = 0;
            result.ms = now_ms() - result.started_ms;
            take_status(result, wstatus);
            letting_go = true;
            for (const pid_t other : running)
                if (!starting.contains(other)) kill(other, SIGSTOP);
            continue;
        }
        if (!WIFSTOPPED(wstatus)) continue;
        const int signal = WSTOPSIG(wstatus);
        const int event = signal == SIGTRAP ? wstatus >> 16 : 0;
        // A process started by a traced one may stop before its parent's
        // stop that says it was started.
        const bool first_stop = signal == SIGSTOP && (starting.erase(who) > 0 || !running.contains(who));
        running.insert(who);
        if (letting_go && signal == SIGSTOP) {
            ptrace(PTRACE_DETACH, who, nullptr, nullptr);
            running.erase(who);
            continue;
        }
        int deliver = 0;
        if (who == pid && !options_set) {
            // Stopped after its exec: from now on it and the processes it
            // starts stop as said above.
            options_set = true;
            ptrace(PTRACE_SETOPTIONS, pid, nullptr, follow);
        } else if (event == PTRACE_EVENT_EXIT) {
            result.max_rss_kb = std::max(result.max_rss_kb, own_peak_kb(who));
        } else if (event == PTRACE_EVENT_FORK || event == PTRACE_EVENT_VFORK) {
            unsigned long started_pid = 0;
            const auto child = static_cast<pid_t>(
                ptrace(PTRACE_GETEVENTMSG, who, nullptr, &started_pid) == 0 ? started_pid : 0);
            if (child > 0 && !running.contains(child)) {
                running.insert(child);
                starting.insert(child);
            }
        } else if (event == 0 && !first_stop) {
            deliver = signal;  // its own signals go through
        }
        ptrace(PTRACE_CONT, who, nullptr, reinterpret_cast<void*>(static_cast<long>(deliver)));
    }
    return result;
}

// What went wrong with a run of a tool, or "" when it ended well: it could
// not start, ended with a status other than 0, or was killed.
std::string run_failure(const SpawnResult& run, const std::string& tool) {
    if (run.start_error) return "cannot start " + tool + ": " + std::strerror(run.start_error);
    if (run.signal) return tool + " was killed by signal " + std::to_string(run.signal) + " (" + strsignal(run.signal) + ")";
    if (!run.ok) return tool + " did not end";
    if (run.exit_status != 0) return tool + " ended with status " + std::to_string(run.exit_status);
    return "";
}

// A peak memory as the report gives it: "23.9 MB", or "not measured".
std::string memory_figure(long kb) {
    if (kb < 0) return "not measured";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(kb) / 1024.0);
    return text;
}

// ------------------------------------------------------------------ figures the learner moves

// A figure the arrow keys move, and the walk that times it: the keys that
// open the page (up to the wait where the first arrow moves it) and the
// arrows, typed one after another in one run.
struct MovedFigure {
    const char* program;
    const char* name;
    std::string to_page;
    std::vector<int> walk;
};

std::vector<int> arrows(int key, int n) { return std::vector<int>(static_cast<std::size_t>(n), key); }

// Tamerlo 4-1: A to the top left corner of its range, over every place of
// it row by row (30 x 25 cells), then the same way back. Peltrix 2-4: m
// right to its end, then left to its other end.
std::vector<MovedFigure> moved_figures() {
    using namespace lesson::key_codes;
    std::vector<int> over_a = arrows(up, 10);  // from (972, 264) to the top row (y = 64) ...
    append(over_a, arrows(left, 19));          // ... and its left end (x = 592)
    for (int row = 0; row <= 24; ++row) {
        append(over_a, arrows(row % 2 == 0 ? right : left, 29));
        if (row < 24) append(over_a, arrows(down, 1));
    }
    for (std::size_t i = over_a.size(); i-- > 29;) {
        const int k = over_a[i];
        over_a.push_back(k == right ? left : k == left ? right : k == up ? down : up);
    }
    std::vector<int> m_walk = arrows(right, 8);
    append(m_walk, arrows(left, 23));
    return {
        {"tamerlo", "4-1 A", "4\r1\rx", over_a},
        {"peltrix", "2-4 m", "2\r4\rxxx", m_walk},
    };
}

// How a set of times spreads: the mean, the median, the 90th and the 99th
// percentiles (each the time that many in a hundred do not exceed, nearest
// rank) and the slowest.
struct Spread {
    std::size_t count = 0;
    double mean = 0, median = 0, p90 = 0, p99 = 0, slowest = 0;
};

Spread spread_of(std::vector<double> times) {
    Spread s;
    s.count = times.size();
    if (times.empty()) return s;
    std::sort(times.begin(), times.end());
    double total = 0;
    for (double t : times) total += t;
    const auto rank = [&](double share) {
        const auto r = static_cast<std::size_t>(std::ceil(share * static_cast<double>(times.size())));
        return times[std::clamp<std::size_t>(r, 1, times.size()) - 1];
    };
    s.mean = total / static_cast<double>(times.size());
    s.median = rank(0.5);
    s.p90 = rank(0.9);
    s.p99 = rank(0.99);
    s.slowest = times.back();
    return s;
}

// The moves of one walk: to places not yet visited (where the figure's labels
// are placed), back to places seen before (kept), and all of them.
struct MoveTimes {
    Spread to_new, to_seen, every;
};

// Times each arrow of the walk, headless, in one fresh copy of this process
// per repeat (so the figures the walk meets are new to the run as on the
// learner's first visit of the page, until it comes back to them): the
// processor time from the arrow typed to the next wait, the fastest of the
// repeats for each move. Nothing when a run did not end normally.
std::optional<MoveTimes> time_moves(const lesson::ProgramSettings* program, const MovedFigure& figure,
                                    int repeat) {
    const std::vector<int>& walk = figure.walk;
    std::vector<double> best(walk.size(), -1);
    for (int r = 0; r < repeat; ++r) {
        const std::optional<std::string> got = from_copy([&]() -> std::optional<std::string> {
            lesson::program = program;
            lesson::HeadlessOptions options;
            for (char c : figure.to_page) options.keys.push_back(c == '\r' ? lesson::key_codes::enter : c);
            // Asked for a key at each wait: the time since the last arrow is that arrow's move.
            std::vector<double> at;
            std::size_t next = 0;
            options.more_keys = [&]() -> std::vector<int> {
                at.push_back(cpu_ms());
                if (next == walk.size()) return {};
                return {walk[next++]};
            };
            lesson::run_headless(lesson::PROGRAM_START, options);
            if (at.size() != walk.size() + 1) return std::nullopt;
            std::vector<double> moves;
            for (std::size_t i = 1; i < at.size(); ++i) moves.push_back(at[i] - at[i - 1]);
            std::string out;
            put_list(out, moves);
            return out;
        }, run_time_limit_s * 5);
        std::vector<double> moves;
        std::string_view in = got ? std::string_view(*got) : std::string_view();
        if (!got || !take_list(in, moves) || moves.size() != walk.size()) return std::nullopt;
        for (std::size_t i = 0; i < moves.size(); ++i)
            if (best[i] < 0 || moves[i] < best[i]) best[i] = moves[i];
    }
    std::vector<double> to_new, to_seen;
    std::vector<std::pair<int, int>> seen = {{0, 0}};
    std::pair<int, int> at{0, 0};
    for (std::size_t i = 0; i < walk.size(); ++i) {
        using namespace lesson::key_codes;
        at.first += walk[i] == right ? 1 : walk[i] == left ? -1 : 0;
        at.second += walk[i] == down ? 1 : walk[i] == up ? -1 : 0;
        const bool again = std::find(seen.begin(), seen.end(), at) != seen.end();
        if (!again) seen.push_back(at);
        (again ? to_seen : to_new).push_back(best[i]);
    }
    return MoveTimes{spread_of(to_new), spread_of(to_seen), spread_of(best)};
}

// ------------------------------------------------------------------ drills of random examples

// A page that draws a new random example each time the learner answers its
// step prompt with anything but 1, and the keys that open it from the menu.
struct Drill {
    const char* program;
    const char* name;
    std::string to_page;
};

// Tamerlo's section 1 drills of the converse: a random triangle an example,
// its ratios and the segment whose parallel the learner judges.
std::vector<Drill> drills() {
    return {
        {"tamerlo", "1-1 導入", "1\r1\r"},
        {"tamerlo", "1-5 練習1", "1\r5\r"},
        {"tamerlo", "1-6 練習2", "1\r6\r"},
    };
}

// How a drill was walked once the page opened: the key typed at each wait,
// the waits that begin and end each example (the Enter that asks for it, its
// step prompt), and what each example drew (a hash of its trace lines).
struct DrillWalk {
    std::vector<int> answers;
    std::vector<std::uint64_t> bounds;  // two an example: its first wait, its last
    std::vector<std::uint64_t> drawn;
    bool operator==(const DrillWalk&) const = default;
};

std::uint64_t hash_on(std::uint64_t hash, const std::string& line) {
    for (unsigned char c : line) hash = (hash ^ c) * 0x100000001b3ull;  // FNV-1a
    return (hash ^ '\n') * 0x100000001b3ull;
}

std::vector<int> page_keys(const std::string& to_page) {
    std::vector<int> keys;
    for (char c : to_page) keys.push_back(c == '\r' ? lesson::key_codes::enter : c);
    return keys;
}

// Walks the drill in a fresh copy of this process as a learner who asks for
// `examples` new examples: "2" and Enter at the step prompt, "x" at a pause
// (any key goes on; a letter keeps the keys that replay an example short).
// The page's own first example, drawn when it opens, is not one of them. The
// trace tells the waits apart. The walk is not timed, so walks run side by
// side; finish_drill_walk gives nothing when the page showed a wait a drill
// does not have, or the run ended early.
Copy start_drill_walk(const lesson::ProgramSettings* program, const Drill& drill, int examples) {
    return start_copy([&]() -> std::optional<std::string> {
        lesson::program = program;
        lesson::HeadlessOptions options;
        options.keys = page_keys(drill.to_page);
        DrillWalk walk;
        std::vector<Event> since_wait;
        const std::uint64_t hash_start = 0xcbf29ce484222325ull;
        std::uint64_t hash = hash_start;
        bool in_example = false, asked = false, lost = false;
        options.trace_sink = [&](const std::string& line) {
            Event e;
            if (walk_event(line, e)) since_wait.push_back(e);
            if (in_example) hash = hash_on(hash, line);
        };
        options.more_keys = [&]() -> std::vector<int> {
            const std::uint64_t wait = walk.answers.size();
            since_wait.push_back({"end", ""});
            const Wait w = wait_at_end(since_wait);
            since_wait.clear();
            int key = 'x';
            if (asked) {  // the "2" is typed: its Enter asks for the example
                asked = false;
                in_example = true;
                hash = hash_start;
                walk.bounds.push_back(wait);
                key = key_enter;
            } else if (w.kind == Wait::number && w.question == step_prompt) {
                if (in_example) {
                    in_example = false;
                    walk.bounds.push_back(wait);
                    walk.drawn.push_back(hash);
                }
                if (walk.drawn.size() == static_cast<std::size_t>(examples)) return {};
                asked = true;
                key = '2';
            } else if (w.kind != Wait::key || w.question != pause_prompt) {
                lost = true;
                return {};
            }
            walk.answers.push_back(key);
            return {key};
        };
        lesson::run_headless(lesson::PROGRAM_START, options);
        if (lost || walk.drawn.size() != static_cast<std::size_t>(examples)) return std::nullopt;
        std::string out;
        put_list(out, walk.answers);
        put_list(out, walk.bounds);
        put_list(out, walk.drawn);
        return out;
    }, run_time_limit_s * 5);
}

std::optional<DrillWalk> finish_drill_walk(const Copy& copy) {
    const std::optional<std::string> got = finish_copy(copy);
    DrillWalk walk;
    std::string_view in = got ? std::string_view(*got) : std::string_view();
    if (!got || !take_list(in, walk.answers) || !take_list(in, walk.bounds) || !take_list(in, walk.drawn) ||
        walk.bounds.size() != 2 * walk.drawn.size())
        return std::nullopt;
    return walk;
}

// Types the walk's keys in a fresh copy of this process, without a trace, and
// times each example: the processor time of all its steps, from the Enter
// that asks for it to the wait at its step prompt, pauses included (the time
// spent handing over a key is not counted). Nothing when the run did not wait
// exactly where the walk did.
std::optional<std::vector<double>> time_drill(const lesson::ProgramSettings* program, const Drill& drill,
                                              const DrillWalk& walk) {
    const std::optional<std::string> got = from_copy([&]() -> std::optional<std::string> {
        lesson::program = program;
        lesson::HeadlessOptions options;
        options.keys = page_keys(drill.to_page);
        const std::size_t waits = walk.answers.size() + 1;
        std::vector<double> came(waits), went(waits);  // at each wait: asked for a key, handed it
        std::size_t wait = 0;
        options.more_keys = [&]() -> std::vector<int> {
            const double now = cpu_ms();
            if (wait == waits) return {};
            came[wait] = now;
            if (wait == walk.answers.size()) {  // the last example's step prompt: the end
                ++wait;
                return {};
            }
            std::vector<int> key = {walk.answers[wait]};
            went[wait++] = cpu_ms();
            return key;
        };
        lesson::run_headless(lesson::PROGRAM_START, options);
        if (wait != waits) return std::nullopt;
        std::vector<double> times;
        for (std::size_t e = 0; e + 1 < walk.bounds.size(); e += 2) {
            double total = 0;
            for (std::size_t i = walk.bounds[e]; i < walk.bounds[e + 1]; ++i) total += came[i + 1] - went[i];
            times.push_back(total);
        }
        std::string out;
        put_list(out, times);
        return out;
    }, run_time_limit_s * 5);
    std::vector<double> times;
    std::string_view in = got ? std::string_view(*got) : std::string_view();
    if (!got || !take_list(in, times) || times.size() != walk.drawn.size()) return std::nullopt;
    return times;
}

// A drill's timing: each example the fastest of `repeat` runs when two walks
// drew the same examples (the seed is the same in every run), else one run,
// whose examples a repeat would not draw again.
struct DrillTimes {
    std::string problem;  // set when the drill could not be timed
    bool same_examples = false;
    int runs = 0;
    std::size_t distinct = 0;  // examples that differ in what they drew
    Spread examples;
    std::size_t slowest_example = 0;  // counted from 1
    // The keys up to the step prompt of the first example that drew what the
    // slowest drew, to replay its picture.
    std::size_t first_alike = 0;
    std::string first_alike_keys;
};

DrillTimes time_drill_examples(const lesson::ProgramSettings* program, const Drill& drill,
                               const std::optional<DrillWalk>& walk, const std::optional<DrillWalk>& again,
                               int repeat) {
    DrillTimes t;
    if (!walk || !again) {
        t.problem = "the page showed a wait a drill does not have, or its run ended early";
        return t;
    }
    t.same_examples = *walk == *again;
    t.runs = t.same_examples ? repeat : 1;
    std::vector<std::uint64_t> kinds = walk->drawn;
    std::sort(kinds.begin(), kinds.end());
    t.distinct = static_cast<std::size_t>(std::unique(kinds.begin(), kinds.end()) - kinds.begin());
    std::vector<double> best;
    for (int r = 0; r < t.runs; ++r) {
        const std::optional<std::vector<double>> times = time_drill(program, drill, *walk);
        if (!times) {
            t.problem = "a timed run did not wait where the walk did";
            return t;
        }
        if (best.empty()) best = *times;
        for (std::size_t i = 0; i < best.size(); ++i) best[i] = std::min(best[i], (*times)[i]);
    }
    t.examples = spread_of(best);
    const std::size_t slowest = static_cast<std::size_t>(std::max_element(best.begin(), best.end()) - best.begin());
    t.slowest_example = slowest + 1;
    const auto alike = std::find(walk->drawn.begin(), walk->drawn.end(), walk->drawn[slowest]);
    t.first_alike = static_cast<std::size_t>(alike - walk->drawn.begin()) + 1;
    std::vector<int> keys = page_keys(drill.to_page);
    keys.insert(keys.end(), walk->answers.begin(),
                walk->answers.begin() + static_cast<long>(walk->bounds[2 * (t.first_alike - 1) + 1]));
    t.first_alike_keys = runner_notation(keys);
    return t;
}

// ------------------------------------------------------------------ the window

// A virtual X server of the benchmark's own, for when no display is given.
// Its screen leaves room for the 1920 x 1080 window. It does not reset when
// its last client leaves: a desktop's server always has other clients (the
// window manager, the panel) and never does, and a reset between two timed
// start-ups made the second one wait some 80 ms for the server.
class VirtualDisplay {
public:
    bool start(const std::string& work) {
        int ready[2];
        if (pipe(ready) != 0) return false;
        pid_ = fork();
        if (pid_ == 0) {
            ends_with_the_benchmark(SIGTERM);
            close(ready[0]);
            int quiet = open((work + "/xvfb.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (quiet >= 0) {
                dup2(quiet, 1);
                dup2(quiet, 2);
            }
            std::string fd = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-screen", "0", "1920x1200x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        if (pid_ > 0) leftovers::server = pid_;
        std::string number;
        char c;
        while (pid_ > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        close(ready[0]);
        if (number.empty()) {
            stop();
            return false;
        }
        name_ = ":" + number;
        return true;
    }
    void stop() {
        // Only while it runs: a server that has ended may have been waited
        // for already (the memory's runs wait for any process), and its
        // number be another's by now.
        leftovers::server = 0;
        if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }
    ~VirtualDisplay() { stop(); }
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

// The processor times lesson-window wrote: one line per run, the time each
// key was typed and last the end.
std::vector<std::vector<double>> read_key_times(const std::string& path) {
    std::vector<std::vector<double>> runs;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream numbers(line);
        std::vector<double> run;
        for (double t; numbers >> t;) run.push_back(t);
        runs.push_back(run);
    }
    return runs;
}

// ------------------------------------------------------------------ closing the window

// How soon a program ends after its window's close request: the aim, and a
// guard against a program that never shows its window or never ends.
constexpr double aim_close_ms = 100;
constexpr double close_guard_ms = 60000;

// The processor time process `pid`'s threads have run (ms), from the
// kernel's schedstat.
double threads_ran_ms(pid_t pid) {
    double total_ns = 0;
    std::error_code ignored;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ignored)) {
        std::ifstream in(task.path() / "schedstat");
        double ran_ns = 0;
        if (in >> ran_ns) total_ns += ran_ns;
    }
    return total_ns / 1e6;
}

// A close timed: the ms from the request to the program's end, or why it
// could not be timed.
struct CloseTime {
    double ms = -1;
    std::string problem;
};

// Starts the program as a learner does (its own executable, on the
// window's display), waits until its window shows and the program rests at
// its main menu (its threads running under 2% of the time), sends the
// window the close request and times it from the request leaving to the
// program's end: the process reaped, with status 0.
CloseTime time_close(const std::string& program_path, lesson::CloseRequests& requests) {
    CloseTime t;
    Arguments arguments(program_path, {});
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = leftovers::spawn_tool(pid, program_path, arguments.argv.data(), &actions);
    posix_spawn_file_actions_destroy(&actions);
    if (error) {
        t.problem = "cannot start " + program_path + ": " + std::strerror(error);
        return t;
    }
    int wstatus = 0;
    auto ended = [&] { return waitpid(pid, &wstatus, WNOHANG) == pid; };
    auto give_up = [&](const std::string& why) {
        kill(pid, SIGKILL);
        waitpid(pid, &wstatus, 0);
        leftovers::tool = 0;
        t.problem = program_path + " " + why;
        return t;
    };
    const double start = now_ms();
    unsigned long window = 0;
    while (!(window = requests.window_of(pid))) {
        if (ended()) {
            leftovers::tool = 0;
            t.problem = program_path + " ended before its window showed";
            return t;
        }
        if (now_ms() - start > close_guard_ms) return give_up("showed no window within 60 s");
        usleep(10000);
    }
    for (double before = threads_ran_ms(pid); now_ms() - start < close_guard_ms;) {
        usleep(200000);
        const double after = threads_ran_ms(pid);
        if (after - before < 4) break;
        before = after;
    }
    if (!requests.send(window)) return give_up("could not be sent the close request");
    const double sent = now_ms();
    while (!ended()) {
        if (now_ms() - sent > close_guard_ms) return give_up("still ran 60 s after its window's close request");
        usleep(250);
    }
    t.ms = now_ms() - sent;
    leftovers::tool = 0;
    if (!WIFEXITED(wstatus) || WEXITSTATUS(wstatus) != 0) {
        SpawnResult run;
        take_status(run, wstatus);
        t.problem = run_failure(run, program_path) + " after its window's close request";
    }
    return t;
}

// ------------------------------------------------------------------ trace

std::vector<Event> read_events(const std::string& path) {
    std::vector<Event> events;
    std::ifstream in(path);
    std::string line;
    Event e;
    while (std::getline(in, line))
        if (walk_event(line, e)) events.push_back(e);
    return events;
}

// ------------------------------------------------------------------ finding the pages

struct Page {
    std::string name;        // "2-3 問3,4"
    std::vector<int> keys;   // from the main menu: to the bar, the choice, every answer
    std::size_t first_key;   // index of the page's first key (its choice)
    // Where each answer ends (an index into keys): the choice and Enter, a
    // key at a pause, a number and Enter at a prompt. The page draws a step
    // after each.
    std::vector<std::size_t> step_ends;
    bool ended_at_menu = false;  // the page went back to the main menu, not to its bar
    std::string problem;         // set when the page could not be walked to its end
};

void add_step(Page& page, const std::vector<int>& keys) {
    append(page.keys, keys);
    page.step_ends.push_back(page.keys.size());
}

class Explorer {
public:
    Explorer(const lesson::ProgramSettings* program, const std::string& work)
        : program_(program), trace_path_(work + "/trace") {}

    std::vector<Page> pages;
    std::vector<int> tour;  // every page in one run, ending at the menu's last item
    std::vector<std::string> notes;

    void explore_program() {
        const int items = static_cast<int>(program_->menu_items().size());
        for (int m = 1; m < items; ++m) {
            std::vector<int> keys = number_and_enter(m);
            std::string bar;
            std::string problem = walk_to_bar(keys, bar);
            if (!problem.empty()) {
                notes.push_back("main menu item " + std::to_string(m) + ": " + problem);
                continue;
            }
            if (bar.empty()) continue;  // an item without a section redraws the menu
            append(tour, keys);
            explore_bar(keys, bar, std::to_string(m), true);
            append(tour, number_and_enter(bar_choices(bar)));
        }
        append(tour, number_and_enter(items));
    }

private:
    Wait probe(const std::vector<int>& keys) {
        if (!run_copy(program_, keys, trace_path_)) {
            Wait w;
            w.problem = "the run crashed or stopped asking for keys (" +
                        std::to_string(keys.size()) + " keys: " + runner_notation(keys) + ")";
            return w;
        }
        return wait_at_end(read_events(trace_path_));
    }

    // Waits between the main menu and a section's bar get a key each; `bar`
    // is left empty when the item drew the menu again.
    std::string walk_to_bar(std::vector<int>& keys, std::string& bar) {
        int step_prompts = 0, turns = 0;
        for (int guard = 0; guard < 50; ++guard) {
            Wait w = probe(keys);
            if (w.kind == Wait::failed) return w.problem;
            if (w.kind == Wait::menu) return "";
            if (w.kind == Wait::number && bar_choices(w.question) > 0) {
                bar = w.question;
                return "";
            }
            append(keys, answer(w, step_prompts, turns));
        }
        return "no bar after 50 waits";
    }

    // Takes every choice of the bar that `keys` leads to; the last choice leaves.
    void explore_bar(const std::vector<int>& to_bar, const std::string& bar, const std::string& path,
                     bool on_tour) {
        const int choices = bar_choices(bar);
        for (int c = 1; c < choices; ++c) {
            Page page;
            page.name = path + "-" + std::to_string(c);
            std::string label = bar_label(bar, c);
            // A bar such as "①～③解答" names no single choice.
            if (!label.empty() && label.rfind("～", 0) != 0) page.name += " " + label;
            page.keys = to_bar;
            page.first_key = page.keys.size();
            add_step(page, number_and_enter(c));
            walk_page(page, bar);
            if (on_tour && page.problem.empty()) {
                tour.insert(tour.end(), page.keys.begin() + static_cast<long>(page.first_key),
                            page.keys.end());
                // Back at the main menu: open the section again for its next choice.
                if (page.ended_at_menu) append(tour, to_bar);
            }
            pages.push_back(page);
        }
    }

    // Answers the page's waits until it shows its bar again (or the main menu).
    void walk_page(Page& page, const std::string& bar) {
        int step_prompts = 0, turns = 0;
        for (int guard = 0; guard < 400; ++guard) {
            Wait w = probe(page.keys);
            if (w.kind == Wait::failed) {
                page.problem = w.problem;
                return;
            }
            if (w.kind == Wait::menu) {
                page.ended_at_menu = true;
                return;
            }
            if (w.kind == Wait::number && w.question == bar) return;
            if (w.kind == Wait::number && bar_choices(w.question) > 0) {
                // The page opened a bar of its own: take its choices, then leave it.
                explore_bar(page.keys, w.question, page.name, false);
                add_step(page, number_and_enter(bar_choices(w.question)));
                continue;
            }
            add_step(page, answer(w, step_prompts, turns));
        }
        page.problem = "not back at its bar after 400 waits";
    }

    const lesson::ProgramSettings* program_;
    std::string trace_path_;
};

// ------------------------------------------------------------------ report

struct PageTiming {
    std::string program;
    std::string page;
    int steps = 0;
    double mean_ms = 0;
    double slowest_ms = 0;
    int slowest_step = 0;
    std::string slowest_keys;  // the keys up to the slowest step, to replay it
    std::string problem;
    // The same steps in the window.
    double window_mean_ms = 0;
    double window_slowest_ms = 0;
    int window_slowest_step = 0;
    std::string window_problem;
};

// Pads a UTF-8 text to `columns` on a terminal, a wide character taking two.
std::string padded(const std::string& s, int columns) {
    int width = 0;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int bytes = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        width += bytes >= 3 ? 2 : 1;
        i += static_cast<std::size_t>(bytes);
    }
    return s + std::string(static_cast<std::size_t>(std::max(0, columns - width)), ' ');
}

// A tool next to this one.
std::string sibling_path(const char* argv0, const std::string& name) {
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string dir = n > 0 ? std::string(self, static_cast<std::size_t>(n)) : std::string(argv0);
    dir = dir.substr(0, dir.rfind('/') + 1);
    return dir + name;
}

// Times the page's steps in the window: one lesson-window process walks the
// page repeat + 1 times, each run from the main menu; the first run is the
// first visit and does not count. The fastest run counts for each step.
void time_in_window(const std::string& tool, const std::string& id, const Page& page, int repeat,
                    const std::string& work, PageTiming& t) {
    const std::string times_path = work + "/window-times";
    std::remove(times_path.c_str());
    SpawnResult run = spawn_runner(tool, {id, "--size", window_size, "--keys", runner_notation(page.keys),
                                          "--runs", std::to_string(repeat + 1), "--times", times_path});
    std::vector<std::vector<double>> runs = read_key_times(times_path);
    if (!run.ok || run.exit_status != 0 || static_cast<int>(runs.size()) != repeat + 1) {
        t.window_problem = "the window run did not end normally";
        return;
    }
    std::vector<std::size_t> ends = {page.first_key};
    ends.insert(ends.end(), page.step_ends.begin(), page.step_ends.end());
    std::vector<double> best(ends.size(), -1);
    for (std::size_t r = 1; r < runs.size(); ++r) {
        if (runs[r].size() != page.keys.size() + 1) {
            t.window_problem = "a window run ended before its last key";
            return;
        }
        for (std::size_t i = 1; i < ends.size(); ++i) {
            double step = std::max(0.0, runs[r][ends[i]] - runs[r][ends[i - 1]]);
            if (best[i] < 0 || step < best[i]) best[i] = step;
        }
    }
    double total = 0;
    for (std::size_t i = 1; i < ends.size(); ++i) {
        total += best[i];
        if (best[i] > t.window_slowest_ms) {
            t.window_slowest_ms = best[i];
            t.window_slowest_step = static_cast<int>(i);
        }
    }
    t.window_mean_ms = ends.size() > 1 ? total / static_cast<double>(ends.size() - 1) : 0;
}

// A moved figure's timing as the summary weighs it; `timed` is false when a
// run did not end normally.
struct MovedResult {
    std::string program, name;
    bool timed = false;
    MoveTimes times;
};

// Prints the times of the moves of the figures of the programs `ids`.
std::vector<MovedResult> report_moves(const std::vector<std::string>& ids, int repeat) {
    std::vector<MovedResult> results;
    for (const MovedFigure& figure : moved_figures()) {
        if (std::find(ids.begin(), ids.end(), figure.program) == ids.end()) continue;
        if (results.empty()) {
            std::printf("\nProcessor time per move of a figure the arrow keys move (ms, headless; the fastest of %d "
                        "runs per move):\n",
                        repeat);
            std::printf("  %-8s %-6s %-28s %5s %8s %8s %8s %8s %8s\n", "program", "moved", "to", "moves", "mean",
                        "median", "90%", "99%", "slowest");
        }
        const lesson::ProgramSettings* program = lesson::find_program(figure.program);
        lesson::program = program;
        lesson::run_headless(lesson::PROGRAM_START, lesson::HeadlessOptions{});
        const std::optional<MoveTimes> timed = time_moves(program, figure, repeat);
        results.push_back({figure.program, figure.name, timed.has_value(), timed.value_or(MoveTimes{})});
        if (!timed) {
            std::printf("  %-8s %-6s not timed: a run did not end normally\n", figure.program, figure.name);
            continue;
        }
        const std::pair<const char*, const Spread*> rows[] = {{"a place not yet visited", &timed->to_new},
                                                              {"a place seen before", &timed->to_seen}};
        for (const auto& [to, s] : rows)
            if (s->count)
                std::printf("  %-8s %-6s %-28s %5zu %8.3f %8.3f %8.3f %8.3f %8.3f\n", figure.program, figure.name,
                            to, s->count, s->mean, s->median, s->p90, s->p99, s->slowest);
        std::fflush(stdout);
    }
    return results;
}

// A drill's timing as the summary weighs it.
struct DrillResult {
    std::string program, name;
    DrillTimes times;
};

// Prints the times of the examples of the drills of the programs `ids`. The
// walks of a program's drills (two each, to tell whether a run draws the
// same examples) run side by side; the timed runs one after another.
std::vector<DrillResult> report_drills(const std::vector<std::string>& ids, int examples, int repeat) {
    std::vector<DrillResult> results;
    std::vector<std::string> notes;
    for (const std::string& id : ids) {
        std::vector<Drill> of_program;
        for (const Drill& drill : drills())
            if (drill.program == id) of_program.push_back(drill);
        if (of_program.empty()) continue;
        if (results.empty()) {
            std::printf("\nProcessor time per example of a drill that draws a random one each time (ms, headless; "
                        "%d examples asked for at the step prompt, the fastest of %d runs per example):\n",
                        examples, repeat);
            std::printf("  %-8s %s %8s %8s %8s %8s %8s %8s %4s\n", "program", padded("drill", 12).c_str(),
                        "examples", "distinct", "mean", "median", "99%", "slowest", "at");
        }
        const lesson::ProgramSettings* program = lesson::find_program(id);
        lesson::program = program;
        lesson::run_headless(lesson::PROGRAM_START, lesson::HeadlessOptions{});
        std::vector<Copy> walking;
        for (const Drill& drill : of_program)
            for (int w = 0; w < 2; ++w) walking.push_back(start_drill_walk(program, drill, examples));
        std::vector<std::optional<DrillWalk>> walks;
        for (const Copy& copy : walking) walks.push_back(finish_drill_walk(copy));
        for (std::size_t d = 0; d < of_program.size(); ++d) {
            const Drill& drill = of_program[d];
            const DrillTimes t = time_drill_examples(program, drill, walks[2 * d], walks[2 * d + 1], repeat);
            results.push_back({drill.program, drill.name, t});
            if (!t.problem.empty()) {
                std::printf("  %-8s %s not timed: %s\n", drill.program, padded(drill.name, 12).c_str(),
                            t.problem.c_str());
                continue;
            }
            std::printf("  %-8s %s %8zu %8zu %8.3f %8.3f %8.3f %8.3f %4zu\n", drill.program,
                        padded(drill.name, 12).c_str(), t.examples.count, t.distinct, t.examples.mean,
                        t.examples.median, t.examples.p99, t.examples.slowest, t.slowest_example);
            if (!t.same_examples)
                notes.push_back(std::string(drill.program) + " " + drill.name +
                                ": two runs drew different examples, so each example is timed once");
            std::fflush(stdout);
        }
    }
    for (const std::string& n : notes) std::printf("  note: %s\n", n.c_str());
    return results;
}

// The aims of the label engine's cases: a figure the arrow keys move follows
// the learner's key within a frame, and a drill's new example shows at once.
constexpr double aim_move_to_new_mean_ms = 1.5;  // on average, a move to a place not yet visited
constexpr double aim_move_ms = 4;                // every move: a quarter of a frame at 60 Hz
constexpr double aim_example_ms = 1;             // every example of a drill

const char* met(bool ok) { return ok ? "met" : "NOT met"; }

// The summary's lines for the moves and the drills, each with its aim.
void print_case_aims(const std::vector<MovedResult>& moves, const std::vector<DrillResult>& drilled) {
    for (const MovedResult& m : moves) {
        if (!m.timed) {
            std::printf("  %s %s: the moves were not timed\n", m.program.c_str(), m.name.c_str());
            continue;
        }
        const Spread& fresh = m.times.to_new;
        std::printf("  %s %s, headless, a move to a place not yet visited: %.3f ms on average   (aim: under %.1f ms: "
                    "%s)\n",
                    m.program.c_str(), m.name.c_str(), fresh.mean, aim_move_to_new_mean_ms,
                    met(fresh.mean < aim_move_to_new_mean_ms));
        std::printf("  %s %s, headless, 99th percentile of those moves %.3f ms, slowest of every move %.3f ms   "
                    "(aim: no move over %.0f ms: %s)\n",
                    m.program.c_str(), m.name.c_str(), fresh.p99, m.times.every.slowest, aim_move_ms,
                    met(fresh.p99 < aim_move_ms && m.times.every.slowest < aim_move_ms));
    }
    for (const DrillResult& d : drilled) {
        if (!d.times.problem.empty()) {
            std::printf("  %s %s: the drill was not timed\n", d.program.c_str(), d.name.c_str());
            continue;
        }
        std::printf("  %s %s, headless, slowest of %zu examples: %.3f ms   (aim: every example under %.0f ms: %s)\n",
                    d.program.c_str(), d.name.c_str(), d.times.examples.count, d.times.examples.slowest,
                    aim_example_ms, met(d.times.examples.slowest < aim_example_ms));
        std::printf("    replay example %zu (drawn first as example %zu): lesson-headless %s --keys '%s' --png "
                    "example.png\n",
                    d.times.slowest_example, d.times.first_alike, d.program.c_str(), d.times.first_alike_keys.c_str());
    }
}

// ------------------------------------------------------------------ the label engine's cases in the window

// A learner's pace: a key every 50 ms or so, the window waiting for it as it
// waits for a real one (its idle passes count too).
constexpr int learner_key_gap_ms = 50;
// What a learner meets in the window: a move (a step) under 5 ms of
// processor time on average, and none over one frame at 60 Hz.
constexpr double aim_window_mean_ms = 5;
constexpr double aim_window_frame_ms = 16;
// The drills' examples timed in the window (the first of those timed headless).
constexpr int window_examples = 30;

// Runs lesson-window over `open` then `timed`, a fresh process a run, and
// gives for each key of `timed` the processor time from its typing to the
// next key's (or the end), the fastest of `repeat` runs; nothing when a run
// did not end normally.
std::optional<std::vector<double>> window_key_times(const std::string& tool, const std::string& id,
                                                    const std::vector<int>& open, const std::vector<int>& timed,
                                                    int key_gap_ms, int repeat, const std::string& work) {
    std::vector<int> keys = open;
    keys.insert(keys.end(), timed.begin(), timed.end());
    const std::string times_path = work + "/case-times";
    std::vector<double> best(timed.size(), -1);
    for (int r = 0; r < repeat; ++r) {
        std::remove(times_path.c_str());
        const SpawnResult run = spawn_runner(tool, {id, "--size", window_size, "--keys", runner_notation(keys),
                                                    "--key-gap", std::to_string(key_gap_ms), "--times", times_path});
        const std::vector<std::vector<double>> runs = read_key_times(times_path);
        if (!run.ok || run.exit_status != 0 || runs.size() != 1 || runs[0].size() != keys.size() + 1)
            return std::nullopt;
        const std::vector<double>& at = runs[0];
        for (std::size_t k = 0; k < timed.size(); ++k) {
            const double t = std::max(0.0, at[open.size() + k + 1] - at[open.size() + k]);
            if (best[k] < 0 || t < best[k]) best[k] = t;
        }
    }
    return best;
}

// A case timed in the window, per key (a move, a step) and, for a drill,
// per example (all its steps).
struct WindowCase {
    std::string program, name, what;
    bool timed = false;
    Spread per_key, per_example;
};

// Times the label engine's cases in the window: the moves of Tamerlo 4-1's A
// through the crowded rows at a learner's pace (the walk the aim is set on)
// and over every place as the headless walk goes, Peltrix 2-4's m over its
// whole way, and the first examples of each drill; prints them and gives
// them for the summary.
std::vector<WindowCase> report_window_cases(const std::string& tool, const std::vector<std::string>& ids,
                                            int examples, int repeat, const std::string& work) {
    using namespace lesson::key_codes;
    std::vector<WindowCase> cases;
    auto wanted = [&](const char* program) { return std::find(ids.begin(), ids.end(), program) != ids.end(); };
    std::printf("\nProcessor time in the window (ms; lesson-window at %s on the display, through its surface, "
                "its scaling and its copy to the screen; the fastest of %d runs, each a fresh process):\n",
                window_size, repeat);
    std::printf("  %-8s %s %s %5s %8s %8s %8s %8s %8s\n", "program", padded("case", 12).c_str(),
                padded("per", 50).c_str(), "count", "mean", "median", "90%", "99%", "slowest");
    auto print = [](const WindowCase& c, const char* per, const Spread& s) {
        std::printf("  %-8s %s %s %5zu %8.3f %8.3f %8.3f %8.3f %8.3f\n", c.program.c_str(),
                    padded(c.name, 12).c_str(), padded(per, 50).c_str(), s.count, s.mean, s.median, s.p90, s.p99,
                    s.slowest);
        std::fflush(stdout);
    };
    // The moved figures: the crowded walk of A, a key every 50 ms, then the
    // headless walks (every place of A, m's whole way) at the same pace for
    // m and with no pause for A's 1,500 moves.
    std::vector<int> crowded;
    for (const auto& [key, n] : std::initializer_list<std::pair<int, int>>{
             {down, 12}, {right, 8}, {left, 20}, {down, 3}, {right, 24}, {up, 6}})
        append(crowded, arrows(key, n));
    struct MovedCase {
        const char* program;
        const char* name;
        const char* what;
        std::string to_page;
        std::vector<int> walk;
        int gap;
    };
    std::vector<MovedCase> moved = {{"tamerlo", "4-1 A", "move through the crowded rows, a key every 50 ms",
                                     "4\r1\rk", crowded, learner_key_gap_ms}};
    for (const MovedFigure& f : moved_figures()) {
        const bool a = std::string(f.name) == "4-1 A";
        moved.push_back({f.program, f.name, a ? "move over every place, each key as the window waits" : "move, a key every 50 ms",
                         f.to_page, f.walk, a ? 0 : learner_key_gap_ms});
    }
    for (const MovedCase& m : moved) {
        if (!wanted(m.program)) continue;
        WindowCase c{m.program, m.name, m.what, false, {}, {}};
        const std::optional<std::vector<double>> t =
            window_key_times(tool, m.program, page_keys(m.to_page), m.walk, m.gap, repeat, work);
        if (t) c.timed = true, c.per_key = spread_of(*t);
        cases.push_back(c);
        if (t)
            print(c, m.what, c.per_key);
        else
            std::printf("  %-8s %s not timed: a window run did not end normally\n", m.program,
                        padded(m.name, 12).c_str());
    }
    // The drills: their first examples, each key as soon as the window waits
    // for it, as the headless timing types them.
    for (const Drill& drill : drills()) {
        if (!wanted(drill.program)) continue;
        const lesson::ProgramSettings* program = lesson::find_program(drill.program);
        const std::optional<DrillWalk> walk = finish_drill_walk(
            start_drill_walk(program, drill, std::min(examples, window_examples)));
        WindowCase c{drill.program, drill.name, "example", false, {}, {}};
        std::optional<std::vector<double>> t;
        if (walk) t = window_key_times(tool, drill.program, page_keys(drill.to_page), walk->answers, 0, repeat, work);
        if (!t) {
            cases.push_back(c);
            std::printf("  %-8s %s not timed: a window run did not end normally\n", drill.program,
                        padded(drill.name, 12).c_str());
            continue;
        }
        std::vector<double> per_example, steps;
        for (std::size_t e = 0; e + 1 < walk->bounds.size(); e += 2) {
            double total = 0;
            for (std::size_t i = walk->bounds[e]; i < walk->bounds[e + 1]; ++i) {
                total += (*t)[i];
                steps.push_back((*t)[i]);
            }
            per_example.push_back(total);
        }
        c.timed = true;
        c.per_example = spread_of(per_example);
        c.per_key = spread_of(steps);
        cases.push_back(c);
        print(c, "example (all its steps, each key as the window waits)", c.per_example);
        print(c, "step of an example", c.per_key);
        std::fflush(stdout);
    }
    return cases;
}

// The summary's lines for the cases timed in the window, each with its aims.
void print_window_aims(const std::vector<WindowCase>& cases) {
    for (const WindowCase& c : cases) {
        if (!c.timed) {
            std::printf("  %s %s, in the window: not timed\n", c.program.c_str(), c.name.c_str());
            continue;
        }
        const std::string per = c.what == "example" ? "a step of an example" : "a " + c.what;
        std::printf("  %s %s, in the window, %s: %.3f ms on average, slowest %.3f ms   (aim: under %.0f ms on "
                    "average: %s; none over %.0f ms: %s)\n",
                    c.program.c_str(), c.name.c_str(), per.c_str(), c.per_key.mean, c.per_key.slowest,
                    aim_window_mean_ms, met(c.per_key.mean < aim_window_mean_ms), aim_window_frame_ms,
                    met(c.per_key.slowest < aim_window_frame_ms));
    }
}

// The report on standard output written whole: 0, else one line saying so
// and 1 (a full disk took part of it).
int report_written() {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::fprintf(stderr, "lesson-benchmark: cannot write the report to standard output: %s\n",
                 std::strerror(errno ? errno : EIO));
    return 1;
}

int usage() {
    std::fputs(
        "usage: lesson-benchmark [PROGRAM...] [--repeat N] [--runner PATH] [--no-window] [--moves-only]\n"
        "                        [--examples N]\n"
        "\n"
        "Times every page of the programs (all seven by default) step by step,\n"
        "headless and in the window, the start-up to the first menu frame, and the\n"
        "peak resident memory of a run that visits every page. --repeat: runs per\n"
        "measurement, the fastest counts (default 3). --runner: the headless runner\n"
        "(default: next to this tool). The window runs on $DISPLAY, or on a virtual\n"
        "X server (Xvfb) of its own when none is given; --no-window leaves it out.\n"
        "It also times the label engine's cases, headless: each move of the figures\n"
        "the arrow keys move (Tamerlo 4-1's A, Peltrix 2-4's m), and each example\n"
        "of Tamerlo's drills that draw a random triangle (1-1, 1-5, 1-6); and in the\n"
        "window: A's moves through the crowded rows and over every place, m's\n"
        "moves, and the drills' first examples step by step.\n"
        "--examples: examples a drill (default 200; the window times the first 30).\n"
        "--moves-only times those cases alone, the moves and the drills, and weighs\n"
        "them against their aims.\n"
        "A runner that cannot start or ends with an error stops the benchmark with\n"
        "one line naming it (status 1); a figure not measured meets no aim. The\n"
        "peak memory of a run is the process's own, read as it ends, and that of\n"
        "the process doing the work where the runner hands it on (an exec, or a\n"
        "process it starts and waits for).\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    leftovers::benchmark = getpid();
    std::vector<std::string> ids;
    int repeat = 3, examples = 200;
    std::string runner_given;
    bool with_window = true, moves_only = false;
    // Each option's value is checked as it is read: one line naming the
    // option, status 2, before anything is measured. The most runs a
    // measurement and examples a drill: far beyond any measurement, and
    // within the window's runs (lesson-window --runs takes repeat + 1).
    constexpr long most_repeats = 1000, most_examples = 100000;
    auto refuse = [](const std::string& why) {
        std::fprintf(stderr, "lesson-benchmark: %s\n", why.c_str());
        return 2;
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        const bool takes_value = a == "--repeat" || a == "--examples" || a == "--runner";
        if (takes_value && i + 1 >= argc) return refuse(a + " needs a value");
        long number = 0;
        if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else if (a == "--repeat") {
            const std::string value = argv[++i];
            if (!lesson::read_whole(value, 1, most_repeats, number))
                return refuse(lesson::whole_number_wanted(a, value, 1, most_repeats));
            repeat = static_cast<int>(number);
        } else if (a == "--examples") {
            const std::string value = argv[++i];
            if (!lesson::read_whole(value, 1, most_examples, number))
                return refuse(lesson::whole_number_wanted(a, value, 1, most_examples));
            examples = static_cast<int>(number);
        } else if (a == "--runner") {
            runner_given = argv[++i];
        } else if (a == "--no-window") {
            with_window = false;
        } else if (a == "--moves-only") {
            moves_only = true;
        } else if (a.rfind("--", 0) == 0) {
            return refuse("unknown option " + a);
        } else if (!lesson::find_program(a)) {
            return refuse("unknown program " + a);
        } else {
            ids.push_back(a);
        }
    }
    if (ids.empty())
        for (const lesson::ProgramSettings& p : lesson::all_programs()) ids.push_back(p.id);
    const std::string runner = runner_given.empty() ? sibling_path(argv[0], "lesson-headless") : runner_given;
    const std::string window_tool = sibling_path(argv[0], "lesson-window");
    // A runner that is no program (a folder, a file that may not be run)
    // is refused before anything is measured.
    struct stat runner_status {};
    if (stat(runner.c_str(), &runner_status) != 0 || !S_ISREG(runner_status.st_mode) ||
        access(runner.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "lesson-benchmark: no headless runner at %s (--runner PATH)\n",
                     runner.c_str());
        return 2;
    }
    // A run of a tool that could not start or ended with an error gives
    // no figure: the benchmark stops there, naming the tool, rather than
    // weigh a figure it did not measure against its aim.
    auto failed = [](const SpawnResult& run, const std::string& tool, const std::string& what) {
        const std::string why = run_failure(run, tool);
        if (why.empty()) return false;
        std::fprintf(stderr, "lesson-benchmark: %s (%s)\n", why.c_str(), what.c_str());
        return true;
    };
    char work_template[] = "/tmp/lesson-benchmark-XXXXXX";
    if (!mkdtemp(work_template)) {
        std::fprintf(stderr, "lesson-benchmark: cannot make a working folder in /tmp: %s\n", std::strerror(errno));
        return 1;
    }
    const std::string work = work_template;
    // The working folder (its runs' files, the virtual display's log), the
    // display and the tool running taken away however the benchmark ends,
    // so that it leaves nothing behind.
    leftovers::watch(work);
    const leftovers::AtTheEnd at_the_end;
    std::vector<std::string> notes;

    // ---- the window's display: the one given, or a virtual one.
    VirtualDisplay virtual_display;
    if (with_window && access(window_tool.c_str(), X_OK) != 0) {
        notes.push_back("the window was not measured: no lesson-window at " + window_tool);
        with_window = false;
    }
    if (with_window) {
        const char* given = std::getenv("DISPLAY");
        if (given && *given) {
            std::printf("The window runs on the display %s.\n\n", given);
        } else if (virtual_display.start(work)) {
            setenv("DISPLAY", virtual_display.name().c_str(), 1);
            std::printf("The window runs on a virtual X server (Xvfb %s).\n\n", virtual_display.name().c_str());
        } else {
            notes.push_back("the window was not measured: no display and no Xvfb");
            with_window = false;
        }
    }

    if (moves_only) {
        const std::vector<MovedResult> moves = report_moves(ids, repeat);
        const std::vector<DrillResult> drilled = report_drills(ids, examples, repeat);
        std::vector<WindowCase> in_window;
        if (with_window) in_window = report_window_cases(window_tool, ids, examples, repeat, work);
        if (!moves.empty() || !drilled.empty() || !in_window.empty()) {
            std::printf("\nSummary of the label engine's cases:\n");
            print_case_aims(moves, drilled);
            print_window_aims(in_window);
        }
        for (const std::string& n : notes) std::printf("  note: %s\n", n.c_str());
        virtual_display.stop();
        return report_written();
    }

    // ---- start-up: the runner started afresh, up to the first menu frame.
    std::printf("Start-up to the first menu frame (lesson-headless started afresh, median of 5):\n");
    double slowest_start = 0;
    std::string slowest_start_program;
    double slowest_window_start = 0;
    std::string slowest_window_start_program;
    if (with_window)
        std::printf("  (and lesson-window: the window opened, up to the menu drawn and shown at its first wait)\n");
    for (const std::string& id : ids) {
        std::vector<double> times;
        for (int r = 0; r < 5; ++r) {
            const SpawnResult run = spawn_runner(runner, {id});
            if (failed(run, "the runner " + runner, id + ", start-up")) return 1;
            times.push_back(run.ms);
        }
        std::sort(times.begin(), times.end());
        std::printf("  %-8s %7.1f ms", id.c_str(), times[2]);
        if (times[2] > slowest_start) {
            slowest_start = times[2];
            slowest_start_program = id;
        }
        if (with_window) {
            // The wall clock from starting the process to the menu shown at
            // its first wait, the processor time up to then, and the whole
            // process with the window closed again.
            std::vector<double> to_menu, cpu_to_menu, whole;
            const std::string first_path = work + "/first-picture";
            for (int r = 0; r < 5; ++r) {
                SpawnResult run =
                    spawn_runner(window_tool, {id, "--size", window_size, "--first-picture", first_path});
                if (failed(run, "the window runner " + window_tool, id + ", start-up in the window")) return 1;
                whole.push_back(run.ms);
                double clock_ms = -1, cpu_ms = -1;
                if (std::FILE* in = std::fopen(first_path.c_str(), "r")) {
                    if (std::fscanf(in, "%lf %lf", &clock_ms, &cpu_ms) != 2) clock_ms = cpu_ms = -1;
                    std::fclose(in);
                }
                std::remove(first_path.c_str());
                to_menu.push_back(clock_ms >= 0 ? clock_ms - run.started_ms : run.ms);
                cpu_to_menu.push_back(cpu_ms);
            }
            for (auto* v : {&to_menu, &cpu_to_menu, &whole}) std::sort(v->begin(), v->end());
            std::printf("   window %7.1f ms (processor %5.1f ms; closed again %7.1f ms)", to_menu[2],
                        cpu_to_menu[2], whole[2]);
            if (to_menu[2] > slowest_window_start) {
                slowest_window_start = to_menu[2];
                slowest_window_start_program = id;
            }
        }
        std::printf("\n");
    }

    // ---- closing the window: from the close request to the program's end.
    double slowest_close = 0;
    std::string slowest_close_program;
    if (with_window) {
        lesson::CloseRequests requests;
        if (!requests.connected()) {
            notes.push_back("the window's close was not timed: no connection to the display");
        } else {
            std::printf("\nClosing the window at the main menu: from the window manager's close request to the "
                        "program's end (each program started as a learner starts it; median of 5):\n");
            for (const std::string& id : ids) {
                std::vector<double> times;
                for (int r = 0; r < 5; ++r) {
                    const CloseTime t = time_close(sibling_path(argv[0], id), requests);
                    if (!t.problem.empty()) {
                        std::fprintf(stderr, "lesson-benchmark: %s (%s, closing the window)\n", t.problem.c_str(),
                                     id.c_str());
                        return 1;
                    }
                    times.push_back(t.ms);
                }
                std::sort(times.begin(), times.end());
                std::printf("  %-8s %7.1f ms (slowest %.1f ms)\n", id.c_str(), times[2], times.back());
                if (times[2] > slowest_close) {
                    slowest_close = times[2];
                    slowest_close_program = id;
                }
            }
        }
    }
    std::fflush(stdout);

    // ---- pages, step by step.
    std::printf("\nProcessor time per step of every page (ms; the fastest of %d runs per step):\n", repeat);
    std::printf("  %-8s %s %5s %8s %8s %4s %8s %8s %4s\n", "", padded("", 34).c_str(), "",
                "headless", "", "", "window", "", "");
    std::printf("  %-8s %s %5s %8s %8s %4s %8s %8s %4s\n", "program", padded("page", 34).c_str(), "steps",
                "mean", "slowest", "at", "mean", "slowest", "at");
    std::vector<PageTiming> timings;
    long peak_kb = 0, window_peak_kb = 0;
    bool memory_measured = true, window_memory_measured = true;
    std::string peak_program, window_peak_program;
    for (const std::string& id : ids) {
        const lesson::ProgramSettings* program = lesson::find_program(id);
        // Warm-up: load the fonts and draw the menu once; every run is a copy
        // of this process from here on.
        lesson::program = program;
        lesson::run_headless(lesson::PROGRAM_START, lesson::HeadlessOptions{});

        Explorer explorer(program, work);
        explorer.explore_program();
        for (const std::string& n : explorer.notes) notes.push_back(id + ": " + n);
        for (const Page& page : explorer.pages) {
            PageTiming t;
            t.program = id;
            t.page = page.name;
            t.problem = page.problem;
            if (t.problem.empty()) {
                // A step is the work after one answer, up to the next wait.
                std::vector<std::size_t> ends = {page.first_key};
                ends.insert(ends.end(), page.step_ends.begin(), page.step_ends.end());
                std::vector<double> times = time_prefixes(program, page.keys, ends, repeat);
                double total = 0;
                for (std::size_t i = 1; i < times.size(); ++i) {
                    double step = std::max(0.0, times[i] - times[i - 1]);
                    total += step;
                    ++t.steps;
                    if (step > t.slowest_ms) {
                        t.slowest_ms = step;
                        t.slowest_step = t.steps;
                        t.slowest_keys = runner_notation(std::vector<int>(
                            page.keys.begin(), page.keys.begin() + static_cast<long>(ends[i])));
                    }
                }
                if (times.empty()) t.problem = "a timed run did not end normally";
                t.mean_ms = t.steps ? total / t.steps : 0;
            }
            if (t.problem.empty() && with_window) time_in_window(window_tool, id, page, repeat, work, t);
            if (t.problem.empty()) {
                std::printf("  %-8s %s %5d %8.3f %8.3f %4d", id.c_str(), padded(t.page, 34).c_str(),
                            t.steps, t.mean_ms, t.slowest_ms, t.slowest_step);
                if (!with_window)
                    std::printf("\n");
                else if (t.window_problem.empty())
                    std::printf(" %8.3f %8.3f %4d\n", t.window_mean_ms, t.window_slowest_ms,
                                t.window_slowest_step);
                else
                    std::printf("  window not timed: %s\n", t.window_problem.c_str());
            } else
                std::printf("  %-8s %s  not timed: %s\n", id.c_str(), padded(t.page, 34).c_str(),
                            t.problem.c_str());
            std::fflush(stdout);
            timings.push_back(t);
        }

        // ---- memory: one fresh runner visiting every page, its own peak.
        SpawnResult tour = spawn_measuring_memory(runner, {id, "--keys", runner_notation(explorer.tour),
                                                           "--trace", work + "/tour"});
        if (failed(tour, "the runner " + runner, id + ", every page in one run")) return 1;
        std::vector<Event> tour_events = read_events(work + "/tour");
        bool tour_complete = !tour_events.empty() && tour_events.back().kind == "exit";
        std::printf("  %-8s every page in one run: %zu keys, %.0f ms, peak resident memory %s%s\n", id.c_str(),
                    explorer.tour.size(), tour.ms, memory_figure(tour.max_rss_kb).c_str(),
                    tour_complete ? "" : " (the run did not reach the menu's last item)");
        // A run cut short took less than a whole tour does.
        if (tour.max_rss_kb < 0 || !tour_complete) memory_measured = false;
        if (tour.max_rss_kb > peak_kb) {
            peak_kb = tour.max_rss_kb;
            peak_program = id;
        }
        if (with_window) {
            SpawnResult shown = spawn_measuring_memory(
                window_tool, {id, "--size", window_size, "--keys", runner_notation(explorer.tour)});
            if (failed(shown, "the window runner " + window_tool, id + ", every page in one run in the window")) return 1;
            std::printf("  %-8s every page in one run in the window: %.0f ms, peak resident memory %s\n", id.c_str(),
                        shown.ms, memory_figure(shown.max_rss_kb).c_str());
            if (shown.max_rss_kb < 0) window_memory_measured = false;
            if (shown.max_rss_kb > window_peak_kb) {
                window_peak_kb = shown.max_rss_kb;
                window_peak_program = id;
            }
        }
    }

    const std::vector<MovedResult> moves = report_moves(ids, repeat);
    const std::vector<DrillResult> drilled = report_drills(ids, examples, repeat);
    std::vector<WindowCase> in_window;
    if (with_window) in_window = report_window_cases(window_tool, ids, examples, repeat, work);

    // ---- summary against the aims.
    const PageTiming* slowest_page = nullptr;
    const PageTiming* slowest_step = nullptr;
    const PageTiming* window_slowest_page = nullptr;
    const PageTiming* window_slowest_step = nullptr;
    int untimed = 0, steps = 0, window_untimed = 0, window_steps = 0;
    double window_total = 0;
    for (const PageTiming& t : timings) {
        if (!t.problem.empty()) {
            ++untimed;
            continue;
        }
        steps += t.steps;
        if (!slowest_page || t.mean_ms > slowest_page->mean_ms) slowest_page = &t;
        if (!slowest_step || t.slowest_ms > slowest_step->slowest_ms) slowest_step = &t;
        if (!with_window) continue;
        if (!t.window_problem.empty()) {
            ++window_untimed;
            continue;
        }
        window_steps += t.steps;
        window_total += t.window_mean_ms * t.steps;
        if (!window_slowest_page || t.window_mean_ms > window_slowest_page->window_mean_ms)
            window_slowest_page = &t;
        if (!window_slowest_step || t.window_slowest_ms > window_slowest_step->window_slowest_ms)
            window_slowest_step = &t;
    }
    std::printf("\nSummary (%zu pages, %d steps timed", timings.size(), steps);
    if (untimed) std::printf(", %d pages not timed", untimed);
    std::printf("):\n");
    if (slowest_page)
        std::printf("  slowest page: %s %s, %.3f ms per step on average\n",
                    slowest_page->program.c_str(), slowest_page->page.c_str(), slowest_page->mean_ms);
    if (slowest_step)
        std::printf("  slowest step: %s %s, step %d, %.3f ms   (aim: every step under 1 ms: %s)\n",
                    slowest_step->program.c_str(), slowest_step->page.c_str(),
                    slowest_step->slowest_step, slowest_step->slowest_ms,
                    slowest_step->slowest_ms < 1 ? "met" : "NOT met");
    if (slowest_step)
        std::printf("    replay: lesson-headless %s --keys '%s' --png step.png\n",
                    slowest_step->program.c_str(), slowest_step->slowest_keys.c_str());
    if (with_window) {
        double mean = window_steps ? window_total / window_steps : 0.0;
        std::printf("  window, %d steps timed", window_steps);
        if (window_untimed) std::printf(", %d pages not timed", window_untimed);
        std::printf(": mean step %.3f ms   (aim: under 1.5 ms: %s)\n", mean,
                    window_steps == 0 ? "not measured" : mean < 1.5 ? "met" : "NOT met");
    }
    if (window_slowest_page)
        std::printf("  window, slowest page: %s %s, %.3f ms per step on average\n",
                    window_slowest_page->program.c_str(), window_slowest_page->page.c_str(),
                    window_slowest_page->window_mean_ms);
    if (window_slowest_step)
        std::printf("  window, slowest step: %s %s, step %d, %.3f ms   (aim: every step under 4 ms: %s)\n",
                    window_slowest_step->program.c_str(), window_slowest_step->page.c_str(),
                    window_slowest_step->window_slowest_step, window_slowest_step->window_slowest_ms,
                    window_slowest_step->window_slowest_ms < 4 ? "met" : "NOT met");
    // A figure is weighed against its aim only where it was measured.
    auto aim = [](bool measured, bool ok) { return !measured ? "not measured" : ok ? "met" : "NOT met"; };
    std::printf("  slowest start-up: %s, %.1f ms   (aim: under 150 ms: %s)\n", slowest_start_program.c_str(),
                slowest_start, aim(!slowest_start_program.empty(), slowest_start < 150));
    if (with_window)
        std::printf("  slowest start-up in the window: %s, %.1f ms   (aim: under 300 ms: %s)\n",
                    slowest_window_start_program.c_str(), slowest_window_start,
                    aim(!slowest_window_start_program.empty(), slowest_window_start < 300));
    if (with_window)
        std::printf("  slowest close: %s, %.1f ms from the window's close request to the program's end   (aim: under "
                    "%.0f ms: %s)\n",
                    slowest_close_program.c_str(), slowest_close, aim_close_ms,
                    aim(!slowest_close_program.empty(), slowest_close < aim_close_ms));
    memory_measured = memory_measured && !peak_program.empty();
    std::printf("  peak resident memory: %s, %s   (aim: under 60 MB: %s)\n", peak_program.c_str(),
                memory_figure(memory_measured ? peak_kb : -1).c_str(), aim(memory_measured, peak_kb < 60 * 1024));
    window_memory_measured = window_memory_measured && !window_peak_program.empty();
    if (with_window)
        std::printf("  peak resident memory in the window: %s, %s   (aim: under 80 MB: %s)\n",
                    window_peak_program.c_str(), memory_figure(window_memory_measured ? window_peak_kb : -1).c_str(),
                    aim(window_memory_measured, window_peak_kb < 80 * 1024));
    print_case_aims(moves, drilled);
    print_window_aims(in_window);
    for (const std::string& n : notes) std::printf("  note: %s\n", n.c_str());

    virtual_display.stop();
    return report_written();
}

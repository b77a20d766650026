// The tools refuse an option value they cannot use before anything runs:
// one line on standard error naming the tool and what the option takes,
// nothing on standard output, exit status 2, and no file left behind. One
// row a bad input a user may type, named for what it protects. And a count
// of random keys of any size starts at once: the keys are drawn as the run
// goes, not gathered first.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out, err;
    double processor_s = 0;  // the processor time the tool's process used
};

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// How long a check lets a tool run before it takes it for hung: a guard,
// far beyond what any run here takes on a quiet machine (the longest, the
// benchmark walking Hestira's pages, some 5 s), so that a machine busy at
// five times its cores does not fail a check that holds. What each check
// protects is told by what the tool did, not by how soon.
constexpr unsigned hang_guard_s = 300;

// How a check runs a tool, beyond its arguments.
struct RunSettings {
    // More memory than this (bytes; 0: no limit) fails the process instead
    // of taking the machine's: the sanitizers' allocator is held to it by
    // its own option, any other by the limit of the address space.
    long memory_limit = 0;
    std::vector<std::string> environment = {};  // "NAME=value" set, "-NAME" taken away
    // A tool that hangs is ended after this many seconds (the alarm outlives
    // the exec): its status is then 128 + SIGALRM.
    unsigned guard_s = hang_guard_s;
    fs::path standard_output = {};  // where standard output goes, else a file read back
    bool standard_output_closed = false;
    // Kept from running for this many seconds as it starts, as a machine busy
    // with other work keeps a process waiting for a core (the guard's clock
    // runs meanwhile).
    unsigned held_s = 0;
};

// A tool started and not yet waited for (finish_tool waits for it).
struct Started {
    pid_t pid = -1;
    fs::path out_path, err_path;
    bool read_output = false;
};

// Starts `tool` with `args` in `scratch`, so that a file a relative name
// makes lands there and is seen as left behind; its standard output and
// error go to files there (taken away again by finish_tool).
Started start_tool(const std::string& tool, const std::vector<std::string>& args, const fs::path& scratch,
                   const RunSettings& settings = {}) {
    Started started;
    started.read_output = settings.standard_output.empty() && !settings.standard_output_closed;
    started.out_path = settings.standard_output.empty() ? scratch / "stdout" : settings.standard_output;
    started.err_path = scratch / "stderr";
    std::vector<std::string> words = {tool};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    for (const std::string& change : settings.environment) {
        const std::string name = change.substr(change[0] == '-' ? 1 : 0, change.find('=') - (change[0] == '-' ? 1 : 0));
        std::erase_if(environment, [&](const std::string& e) { return e.starts_with(name + "="); });
        if (change[0] != '-') environment.push_back(change);
    }
    if (settings.memory_limit > 0) {
        const std::string limit = "max_allocation_size_mb=" + std::to_string(settings.memory_limit >> 20);
        bool given = false;
        for (std::string& e : environment)
            if (e.starts_with("ASAN_OPTIONS=")) e += ":" + limit, given = true;
        if (!given) environment.push_back("ASAN_OPTIONS=" + limit);
    }
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    started.pid = fork();
    if (started.pid != 0) {
        if (started.pid > 0 && settings.held_s > 0) {
            int stopped = 0;
            waitpid(started.pid, &stopped, WUNTRACED);
            sleep(settings.held_s);
            kill(started.pid, SIGCONT);
        }
        return started;
    }
    const int out = settings.standard_output_closed
                        ? -1
                        : open(started.out_path.c_str(),
                               O_WRONLY | O_CREAT | (settings.standard_output.empty() ? O_TRUNC : 0), 0644);
    const int err = open(started.err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if ((out < 0 && !settings.standard_output_closed) || err < 0 || dup2(err, 2) < 0 || chdir(scratch.c_str()) != 0)
        _exit(126);
    if (settings.standard_output_closed) {
        close(1);
    } else if (dup2(out, 1) < 0) {
        _exit(126);
    }
    if (out > 2) close(out);
    if (err > 2) close(err);
    alarm(settings.guard_s);
    if (settings.held_s > 0) raise(SIGSTOP);
#if !defined(__SANITIZE_ADDRESS__)
    if (settings.memory_limit > 0) {
        const rlimit limit{static_cast<rlim_t>(settings.memory_limit), static_cast<rlim_t>(settings.memory_limit)};
        setrlimit(RLIMIT_AS, &limit);
    }
#endif
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
}

// Waits for the tool to end: its status (128 + the signal that ended it),
// what it wrote, and the processor time it used.
Outcome finish_tool(const Started& started) {
    Outcome outcome;
    if (started.pid < 0) return outcome;
    int wstatus = 0;
    rusage usage{};
    while (wait4(started.pid, &wstatus, 0, &usage) < 0 && errno == EINTR) {
    }
    outcome.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    outcome.processor_s = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                          static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    if (started.read_output) {
        outcome.out = contents(started.out_path);
        fs::remove(started.out_path);
    }
    outcome.err = contents(started.err_path);
    fs::remove(started.err_path);
    return outcome;
}

// Runs `tool` with `args` in `scratch` (start_tool) and waits for its end.
Outcome run_tool(const std::string& tool, const std::vector<std::string>& args, const fs::path& scratch,
                 const RunSettings& settings = {}) {
    return finish_tool(start_tool(tool, args, scratch, settings));
}

// A folder of the test's own, empty, taken away at the end.
class Scratch {
public:
    Scratch() {
        std::string name = (fs::temp_directory_path() / "tool-options-XXXXXX").string();
        if (mkdtemp(name.data())) path_ = name;
    }
    ~Scratch() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }
    // What it holds (run_tool takes the tool's own output away after each run).
    std::vector<std::string> left_behind() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }

private:
    fs::path path_;
};

struct Refusal {
    const char* name;               // what the row protects
    const char* tool;               // the tool's path
    std::vector<std::string> args;  // "@" stands for the test's scratch folder
    const char* message;            // the one line on standard error
    int status;
    void (*setup)(const fs::path& scratch) = nullptr;  // makes what the row's files need
    bool standard_output_closed = false;               // the tool starts with its standard output closed
};

// A failing row names itself and its arguments.
void PrintTo(const Refusal& row, std::ostream* out) {
    *out << row.name << ":";
    for (const std::string& a : row.args) *out << " '" << a << "'";
}

const char* const headless = LESSON_HEADLESS;

// "link", a symbolic link to "trace", which the runner is asked for first
// and which is not there yet.
void link_to_the_trace(const fs::path& scratch) { fs::create_symlink("trace", scratch / "link"); }

const Refusal refusals[] = {
    // Counts held to their range, also past what a long holds: such a count
    // is refused, not taken as the largest long.
    {"random_keys_past_a_long", headless, {"tamerlo", "--random-keys", "99999999999999999999"},
     "lesson-headless: --random-keys takes a whole number from 0 to 9223372036854775807, not "
     "\"99999999999999999999\"",
     2},
    {"random_keys_below_zero", headless, {"tamerlo", "--random-keys", "-1"},
     "lesson-headless: --random-keys takes a whole number from 0 to 9223372036854775807, not \"-1\"", 2},
    {"random_keys_with_letters_after", headless, {"tamerlo", "--random-keys", "12abc"},
     "lesson-headless: --random-keys takes a whole number from 0 to 9223372036854775807, not \"12abc\"", 2},
    // A seed is held to the generator's 32 bits: 4294967296 taken as it
    // stands would type the keys of seed 0, and -1 those of 4294967295.
    {"seed_past_a_long", headless, {"tamerlo", "--random-keys", "10", "--seed", "99999999999999999999"},
     "lesson-headless: --seed takes a whole number from 0 to 4294967295, not \"99999999999999999999\"", 2},
    {"seed_below_a_long", headless, {"tamerlo", "--seed", "-99999999999999999999"},
     "lesson-headless: --seed takes a whole number from 0 to 4294967295, not \"-99999999999999999999\"", 2},
    {"seed_past_32_bits", headless, {"tamerlo", "--random-keys", "10", "--seed", "4294967296"},
     "lesson-headless: --seed takes a whole number from 0 to 4294967295, not \"4294967296\"", 2},
    {"seed_below_zero", headless, {"tamerlo", "--random-keys", "10", "--seed", "-1"},
     "lesson-headless: --seed takes a whole number from 0 to 4294967295, not \"-1\"", 2},
    // Every number is read one way: no space before it, no sign but "-",
    // no hexadecimal.
    {"scale_with_a_leading_space", headless, {"tamerlo", "--scale", " 2"},
     "lesson-headless: --scale takes a whole number from 1 to 4, not \" 2\"", 2},
    {"scale_in_hexadecimal", headless, {"tamerlo", "--scale", "0x2"},
     "lesson-headless: --scale takes a whole number from 1 to 4, not \"0x2\"", 2},
    {"random_keys_with_a_plus", headless, {"tamerlo", "--random-keys", "+5"},
     "lesson-headless: --random-keys takes a whole number from 0 to 9223372036854775807, not \"+5\"", 2},
    {"draw_with_a_leading_space", headless, {"tamerlo", "--random", " 0.5"},
     "lesson-headless: --random takes numbers from 0 up to but not including 1, separated by commas, not \" 0.5\"",
     2},
    {"draw_in_hexadecimal", headless, {"tamerlo", "--random", "0x0.8"},
     "lesson-headless: --random takes numbers from 0 up to but not including 1, separated by commas, not \"0x0.8\"",
     2},
    {"draw_with_a_plus", headless, {"tamerlo", "--random", "0.5,+0.25"},
     "lesson-headless: --random takes numbers from 0 up to but not including 1, separated by commas, not \"+0.25\"",
     2},
    {"draw_with_a_trailing_space", headless, {"tamerlo", "--random", "0.5 "},
     "lesson-headless: --random takes numbers from 0 up to but not including 1, separated by commas, not \"0.5 \"",
     2},
    // The clock: HH:MM:SS, two digits each, within a day.
    {"clock_hour_24", headless, {"tamerlo", "--clock", "24:00:00"}, "lesson-headless: --clock takes HH:MM:SS, not \"24:00:00\"",
     2},
    {"clock_minute_60", headless, {"tamerlo", "--clock", "12:60:00"},
     "lesson-headless: --clock takes HH:MM:SS, not \"12:60:00\"", 2},
    {"clock_second_60", headless, {"tamerlo", "--clock", "12:00:60"},
     "lesson-headless: --clock takes HH:MM:SS, not \"12:00:60\"", 2},
    {"clock_without_seconds", headless, {"tamerlo", "--clock", "12:00"},
     "lesson-headless: --clock takes HH:MM:SS, not \"12:00\"", 2},
    {"clock_with_one_digit_and_a_space", headless, {"tamerlo", "--clock", " 1:00:00"},
     "lesson-headless: --clock takes HH:MM:SS, not \" 1:00:00\"", 2},
    {"clock_with_a_sign", headless, {"tamerlo", "--clock", "-1:00:00"},
     "lesson-headless: --clock takes HH:MM:SS, not \"-1:00:00\"", 2},
    {"clock_with_letters", headless, {"tamerlo", "--clock", "1a:00:00"},
     "lesson-headless: --clock takes HH:MM:SS, not \"1a:00:00\"", 2},
    {"scale_past_four", headless, {"tamerlo", "--scale", "5"},
     "lesson-headless: --scale takes a whole number from 1 to 4, not \"5\"", 2},
    {"scale_past_a_long", headless, {"tamerlo", "--scale", "99999999999999999999"},
     "lesson-headless: --scale takes a whole number from 1 to 4, not \"99999999999999999999\"", 2},
    // Draws of the random generator: finite, from 0 up to but not including 1.
    {"draw_not_a_number", headless, {"tamerlo", "--keys", "1{enter}6{enter}kkkk", "--random", "nan,nan,nan"},
     "lesson-headless: --random takes numbers from 0 up to but not including 1, separated by commas, not \"nan\"",
     2},
    {"draw_infinite", headless, {"tamerlo", "--random", "inf"},
     "lesson-headless: --random takes numbers from 0 up to but not including 1, separated by commas, not \"inf\"",
     2},
    {"draw_minus_infinite", headless, {"tamerlo", "--random", "-inf"},
     "lesson-headless: --random takes numbers from 0 up to but not including 1, separated by commas, not \"-inf\"",
     2},
    {"draw_past_a_float", headless, {"tamerlo", "--random", "1e400"},
     "lesson-headless: --random takes numbers from 0 up to but not including 1, separated by commas, not \"1e400\"",
     2},
    {"draw_below_zero", headless, {"tamerlo", "--random", "-1"},
     "lesson-headless: --random takes numbers from 0 up to but not including 1, separated by commas, not \"-1\"",
     2},
    {"draw_above_one", headless, {"tamerlo", "--random", "2"},
     "lesson-headless: --random takes numbers from 0 up to but not including 1, separated by commas, not \"2\"",
     2},
    {"draw_of_one", headless, {"tamerlo", "--random", "1"},
     "lesson-headless: --random takes numbers from 0 up to but not including 1, separated by commas, not \"1\"",
     2},
    {"draw_that_rounds_to_one", headless, {"tamerlo", "--random", "0.99999999"},
     "lesson-headless: --random takes numbers from 0 up to but not including 1, separated by commas, not "
     "\"0.99999999\"",
     2},
    {"draw_after_good_ones", headless, {"tamerlo", "--random", "0,0.5,nan"},
     "lesson-headless: --random takes numbers from 0 up to but not including 1, separated by commas, not \"nan\"",
     2},
    // Files: named, and writable, before the run rather than after it.
    {"picture_without_a_name", headless, {"tamerlo", "--png", ""},
     "lesson-headless: --png takes a file name, not \"\"", 2},
    {"picture_in_a_missing_folder", headless, {"tamerlo", "--png", "@/missing/page.png"},
     "lesson-headless: --png: cannot write @/missing/page.png: No such file or directory", 2},
    {"picture_over_a_folder", headless, {"tamerlo", "--png", "@"},
     "lesson-headless: --png: cannot write @: Is a directory", 2},
    {"trace_without_a_name", headless, {"tamerlo", "--trace", ""},
     "lesson-headless: --trace takes a file name, not \"\"", 2},
    {"trace_in_a_missing_folder", headless, {"tamerlo", "--trace", "@/missing/trace"},
     "lesson-headless: --trace: cannot write @/missing/trace: No such file or directory", 2},
    {"trace_over_a_folder", headless, {"tamerlo", "--trace", "@"}, "lesson-headless: --trace: cannot write @: Is a directory",
     2},
    // A pipe nobody reads: opening it to write would wait for a reader for
    // ever. ("@/pipe" is a pipe the test makes.)
    {"picture_into_a_pipe_nobody_reads", headless, {"tamerlo", "--png", "@/pipe"},
     "lesson-headless: --png: cannot write @/pipe: a pipe that nobody reads", 2},
    {"trace_into_a_pipe_nobody_reads", headless, {"tamerlo", "--trace", "@/pipe"},
     "lesson-headless: --trace: cannot write @/pipe: a pipe that nobody reads", 2},
    // Two options naming one file: the picture would write over the trace.
    // (The test asks for a trace at @/trace first.)
    {"picture_over_the_trace", headless, {"tamerlo", "--png", "@/trace"},
     "lesson-headless: --trace and --png name one file: @/trace", 2},
    {"picture_over_the_trace_by_another_name", headless, {"tamerlo", "--png", "@/./trace"},
     "lesson-headless: --trace and --png name one file: @/./trace", 2},
    // One file by two names, not there yet: "X" and "./X", compared as
    // written, or a link, not followed, would pass for two files. (The runs
    // are in the scratch folder, where "X" is made.)
    {"picture_over_a_trace_not_there_yet_by_another_name", headless, {"tamerlo", "--trace", "X", "--png", "./X"},
     "lesson-headless: --trace and --png name one file: ./X", 2},
    {"picture_over_the_trace_through_a_link", headless, {"tamerlo", "--png", "@/link"},
     "lesson-headless: --trace and --png name one file: @/link", 2, link_to_the_trace},
    // Standard output, named by "-" and by /dev/stdout (here a file), is one
    // file too.
    {"picture_over_the_trace_on_standard_output", headless, {"tamerlo", "--trace", "-", "--png", "/dev/stdout"},
     "lesson-headless: --trace and --png name one file: /dev/stdout", 2},
    // "-" with the standard output closed, whatever the order of the
    // options: the next file opened would take the closed file's number, and
    // the trace would be written into the picture's file.
    {"trace_to_a_closed_standard_output", headless, {"tamerlo", "--trace", "-", "--png", "@/x"},
     "lesson-headless: --trace: cannot write standard output: Bad file descriptor", 2, nullptr, true},
    {"trace_to_a_closed_standard_output_after_the_picture", headless, {"tamerlo", "--png", "@/x", "--trace", "-"},
     "lesson-headless: --trace: cannot write standard output: Bad file descriptor", 2, nullptr, true},
    // An unknown option is named as unknown wherever it stands.
    {"unknown_option_last", headless, {"tamerlo", "--bogus"}, "lesson-headless: unknown option --bogus", 2},
    {"unknown_option_first", headless, {"--bogus", "tamerlo"}, "lesson-headless: unknown option --bogus", 2},
    {"option_without_its_value", headless, {"tamerlo", "--keys"}, "lesson-headless: --keys needs a value", 2},
#ifdef LESSON_BENCHMARK
    {"benchmark_repeat_zero", LESSON_BENCHMARK, {"--repeat", "0"},
     "lesson-benchmark: --repeat takes a whole number from 1 to 1000, not \"0\"", 2},
    {"benchmark_repeat_past_a_long", LESSON_BENCHMARK, {"--repeat", "99999999999999999999"},
     "lesson-benchmark: --repeat takes a whole number from 1 to 1000, not \"99999999999999999999\"", 2},
    {"benchmark_examples_past_the_most", LESSON_BENCHMARK, {"tamerlo", "--examples", "100001"},
     "lesson-benchmark: --examples takes a whole number from 1 to 100000, not \"100001\"", 2},
    {"benchmark_examples_with_letters_after", LESSON_BENCHMARK, {"--examples", "12abc"},
     "lesson-benchmark: --examples takes a whole number from 1 to 100000, not \"12abc\"", 2},
    {"benchmark_option_without_its_value", LESSON_BENCHMARK, {"--no-window", "--repeat"},
     "lesson-benchmark: --repeat needs a value", 2},
    {"benchmark_unknown_option", LESSON_BENCHMARK, {"tamerlo", "--bogus"},
     "lesson-benchmark: unknown option --bogus", 2},
    // A folder as the runner would measure nothing and call every aim met.
    {"benchmark_runner_a_folder", LESSON_BENCHMARK, {"hestira", "--no-window", "--repeat", "1", "--runner", "@"},
     "lesson-benchmark: no headless runner at @ (--runner PATH)", 2},
#endif
#ifdef LESSON_WINDOW
    {"window_runs_zero", LESSON_WINDOW, {"hestira", "--runs", "0"},
     "lesson-window: --runs takes a whole number from 1 to 10000, not \"0\"", 2},
    {"window_runs_past_a_long", LESSON_WINDOW, {"hestira", "--runs", "99999999999999999999"},
     "lesson-window: --runs takes a whole number from 1 to 10000, not \"99999999999999999999\"", 2},
    {"window_linger_below_zero", LESSON_WINDOW, {"hestira", "--linger", "-1"},
     "lesson-window: --linger takes a whole number from 0 to 3600000, not \"-1\"", 2},
    {"window_key_gap_below_zero", LESSON_WINDOW, {"hestira", "--key-gap", "-1"},
     "lesson-window: --key-gap takes a whole number from 0 to 3600000, not \"-1\"", 2},
    {"window_size_past_a_long", LESSON_WINDOW, {"hestira", "--size", "99999999999999999999x1080"},
     "lesson-window: --size takes WxH, each from 1 to 32767, not \"99999999999999999999x1080\"", 2},
    {"window_resize_without_a_size", LESSON_WINDOW, {"hestira", "--resize", "3:"},
     "lesson-window: --resize takes N:WxH, N from 0 to 2147483647 and each side from 1 to 32767, not \"3:\"", 2},
    {"window_unknown_option", LESSON_WINDOW, {"hestira", "--bogus"}, "lesson-window: unknown option --bogus",
     2},
    // Its four files are checked before the window opens, as
    // lesson-headless checks its own, rather than found unwritable only
    // after the run.
    {"window_picture_without_a_name", LESSON_WINDOW, {"hestira", "--picture", ""},
     "lesson-window: --picture takes a file name, not \"\"", 2},
    {"window_png_without_a_name", LESSON_WINDOW, {"hestira", "--png", ""},
     "lesson-window: --png takes a file name, not \"\"", 2},
    {"window_png_in_a_missing_folder", LESSON_WINDOW, {"hestira", "--png", "@/missing/x.png"},
     "lesson-window: --png: cannot write @/missing/x.png: No such file or directory", 2},
    {"window_picture_in_a_missing_folder", LESSON_WINDOW, {"hestira", "--picture", "@/missing/p.ppm"},
     "lesson-window: --picture: cannot write @/missing/p.ppm: No such file or directory", 2},
    {"window_times_in_a_missing_folder", LESSON_WINDOW, {"hestira", "--times", "@/missing/t.txt"},
     "lesson-window: --times: cannot write @/missing/t.txt: No such file or directory", 2},
    {"window_first_picture_over_a_folder", LESSON_WINDOW, {"hestira", "--first-picture", "@"},
     "lesson-window: --first-picture: cannot write @: Is a directory", 2},
    {"window_picture_into_a_pipe_nobody_reads", LESSON_WINDOW, {"hestira", "--picture", "@/pipe"},
     "lesson-window: --picture: cannot write @/pipe: a pipe that nobody reads", 2},
    {"window_times_into_a_pipe_nobody_reads", LESSON_WINDOW, {"hestira", "--times", "@/pipe"},
     "lesson-window: --times: cannot write @/pipe: a pipe that nobody reads", 2},
    {"window_png_over_the_picture", LESSON_WINDOW, {"hestira", "--picture", "@/p", "--png", "@/p"},
     "lesson-window: --picture and --png name one file: @/p", 2},
    {"window_times_over_the_first_picture", LESSON_WINDOW, {"hestira", "--first-picture", "@/t", "--times", "@/t"},
     "lesson-window: --first-picture and --times name one file: @/t", 2},
    {"window_png_over_a_picture_not_there_yet_by_another_name", LESSON_WINDOW,
     {"hestira", "--picture", "X", "--png", "./X"}, "lesson-window: --picture and --png name one file: ./X", 2},
    {"window_times_on_standard_output_over_the_picture", LESSON_WINDOW,
     {"hestira", "--picture", "/dev/stdout", "--times", "-"},
     "lesson-window: --picture and --times name one file: standard output", 2},
    {"window_times_to_a_closed_standard_output", LESSON_WINDOW, {"hestira", "--times", "-", "--picture", "@/x"},
     "lesson-window: --times: cannot write standard output: Bad file descriptor", 2, nullptr, true},
    {"window_times_to_a_closed_standard_output_after_the_picture", LESSON_WINDOW,
     {"hestira", "--picture", "@/x", "--times", "-"},
     "lesson-window: --times: cannot write standard output: Bad file descriptor", 2, nullptr, true},
#endif
};

// "@" in a word stands for the scratch folder.
std::string in_scratch(std::string word, const fs::path& scratch) {
    for (std::size_t at = word.find('@'); at != std::string::npos; at = word.find('@', at + 1)) {
        word.replace(at, 1, scratch.string());
        at += scratch.string().size() - 1;
    }
    return word;
}

class BadOption : public ::testing::TestWithParam<Refusal> {};

TEST_P(BadOption, IsRefusedInOneLineBeforeAnythingRuns) {
    const Refusal& row = GetParam();
    Scratch scratch;
    ASSERT_FALSE(scratch.path().empty());
    std::vector<std::string> args;
    // The runner is asked for a trace first: a refusal after the run would
    // leave one in the scratch folder, as would a file made to check
    // another file's folder and not taken away.
    if (row.tool == headless) args = {"--trace", (scratch.path() / "trace").string()};
    for (const std::string& a : row.args) args.push_back(in_scratch(a, scratch.path()));

    const bool pipe = std::ranges::any_of(row.args, [](const std::string& a) { return a == "@/pipe"; });
    const fs::path pipe_path = scratch.path() / "pipe";
    if (pipe) {
        ASSERT_EQ(mkfifo(pipe_path.c_str(), 0600), 0);
    }
    if (row.setup) row.setup(scratch.path());
    const std::vector<std::string> before = scratch.left_behind();

    const Outcome outcome =
        run_tool(row.tool, args, scratch.path(), {.standard_output_closed = row.standard_output_closed});
    EXPECT_EQ(outcome.status, row.status);
    EXPECT_EQ(outcome.err, in_scratch(row.message, scratch.path()) + "\n");
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(scratch.left_behind(), before);
}

INSTANTIATE_TEST_SUITE_P(Table, BadOption, ::testing::ValuesIn(refusals),
                         [](const auto& info) { return std::string(info.param.name); });

// A run that could not do what it was asked: a file not written whole, a
// window that cannot open, fonts or a runner missing. One line on standard
// error naming the tool and what it could not do, a status other than 0,
// and no hang.
struct Failure {
    const char* name;  // what the row protects
    const char* tool;
    std::vector<std::string> args;  // "@" stands for the test's scratch folder
    const char* message;  // nullptr: the tool says the fonts are missing
    int status;
    std::vector<std::string> environment = {};  // "NAME=value", "-NAME" taken away
    bool output_full = false;                  // standard output is /dev/full
    void (*setup)(const fs::path& scratch) = nullptr;
};

void PrintTo(const Failure& row, std::ostream* out) {
    *out << row.name << ":";
    for (const std::string& a : row.args) *out << " '" << a << "'";
}

// A font configuration with no fonts at all, as on a machine without the
// lessons' font packages.
void write_empty_font_configuration(const fs::path& scratch) {
    std::ofstream(scratch / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" << (scratch / "cache").string()
                                          << "</cachedir></fontconfig>\n";
}

#ifdef LESSON_BENCHMARK
// A runner that cannot start: its interpreter is missing.
void write_runner_that_cannot_start(const fs::path& scratch) {
    std::ofstream(scratch / "runner") << "#!/nonexistent/interpreter\n";
    fs::permissions(scratch / "runner", fs::perms::owner_all);
}
#endif

const char* const no_fonts =
    "no font for the lessons' gothic (IPAGothic) nor their serif (Liberation Serif): install the Debian "
    "packages fonts-ipafont-gothic and fonts-liberation";

// The window's driver that shows no window, as asked by name.
const std::vector<std::string> off_screen = {"-DISPLAY", "SDL_VIDEODRIVER=offscreen"};

const Failure failures[] = {
    // A trace or a picture cut short (a full disk) is said, not lost
    // without a word with status 0.
    {"trace_onto_a_full_device", headless, {"hestira", "--keys", "1{enter}", "--trace", "/dev/full"},
     "lesson-headless: cannot write the trace to /dev/full: No space left on device", 2},
    {"trace_to_a_full_standard_output", headless, {"hestira", "--keys", "1{enter}", "--trace", "-"},
     "lesson-headless: cannot write the trace to standard output: No space left on device", 2, {}, true},
    {"picture_onto_a_full_device", headless, {"hestira", "--png", "/dev/full"},
     "lesson-headless: cannot write the picture to /dev/full", 2},
    // Without the lessons' fonts every text would be an empty box: the tool
    // says so instead.
    {"runner_without_the_fonts", headless, {"hestira"}, nullptr, 1,
     {"FONTCONFIG_FILE=@/fonts.conf"}, false, write_empty_font_configuration},
#if defined(LESSON_HESTIRA) && !defined(__SANITIZE_ADDRESS__)
    // (Not under the sanitizers: their reports on the display libraries'
    // start-up would add to the one line.)
    {"program_without_the_fonts", LESSON_HESTIRA, {}, nullptr, 1,
     {"FONTCONFIG_FILE=@/fonts.conf", "-DISPLAY", "SDL_VIDEODRIVER=offscreen"}, false,
     write_empty_font_configuration},
#endif
#ifdef LESSON_BENCHMARK
    // A runner that fails would give figures of 0 ms and 0 MB, each "met".
    {"benchmark_runner_that_fails", LESSON_BENCHMARK, {"hestira", "--no-window", "--repeat", "1", "--runner", "/bin/false"},
     "lesson-benchmark: the runner /bin/false ended with status 1 (hestira, start-up)", 1},
    {"benchmark_runner_that_cannot_start", LESSON_BENCHMARK,
     {"hestira", "--no-window", "--repeat", "1", "--runner", "@/runner"},
     "lesson-benchmark: cannot start the runner @/runner: No such file or directory (hestira, start-up)", 1, {}, false,
     write_runner_that_cannot_start},
#endif
#ifdef LESSON_WINDOW
    // Files written after the run: a failed write or close is said, with
    // its status, not passed over with status 0.
    {"window_picture_onto_a_full_device", LESSON_WINDOW, {"hestira", "--keys", "1", "--picture", "/dev/full"},
     "lesson-window: cannot write /dev/full: No space left on device", 1, off_screen},
    {"window_png_onto_a_full_device", LESSON_WINDOW, {"hestira", "--keys", "1", "--png", "/dev/full"},
     "lesson-window: cannot write the picture to /dev/full", 1, off_screen},
    {"window_times_onto_a_full_device", LESSON_WINDOW, {"hestira", "--keys", "1", "--times", "/dev/full"},
     "lesson-window: cannot write /dev/full: No space left on device", 1, off_screen},
    {"window_times_to_a_full_standard_output", LESSON_WINDOW, {"hestira", "--keys", "1", "--times", "-"},
     "lesson-window: cannot write standard output: No space left on device", 1, off_screen, true},
    {"window_first_picture_onto_a_full_device", LESSON_WINDOW,
     {"hestira", "--keys", "1", "--first-picture", "/dev/full"},
     "lesson-window: cannot write /dev/full: No space left on device", 1, off_screen},
    // Without a display, SDL's off-screen driver would run it and report
    // pictures nobody saw.
    {"window_without_a_display", LESSON_WINDOW, {"hestira", "--keys", "1"},
     "lesson-window: no display to open a window on (set DISPLAY, or SDL_VIDEODRIVER=offscreen to run without "
     "showing the window)",
     1, {"-DISPLAY", "-WAYLAND_DISPLAY", "-WAYLAND_SOCKET", "-XDG_RUNTIME_DIR", "-SDL_VIDEODRIVER"}},
    // SDL's own refusal, named as the tool's: a driver asked for that has no
    // display to draw on. (A window of 32767 x 32767 px, which SDL 2.26
    // refuses, SDL 2.32's off-screen driver opens.)
    {"window_on_a_driver_without_its_display", LESSON_WINDOW, {"hestira", "--keys", "1"},
     "lesson-window: cannot open a window with SDL_VIDEODRIVER=x11: x11 not available", 1,
     {"-DISPLAY", "-WAYLAND_DISPLAY", "-WAYLAND_SOCKET", "SDL_VIDEODRIVER=x11"}},
    {"window_without_the_fonts", LESSON_WINDOW, {"hestira", "--keys", "1"},
     nullptr, 1,
     {"FONTCONFIG_FILE=@/fonts.conf", "-DISPLAY", "SDL_VIDEODRIVER=offscreen"}, false, write_empty_font_configuration},
#endif
};

class FailedRun : public ::testing::TestWithParam<Failure> {};

TEST_P(FailedRun, IsSaidInOneLineWithAStatus) {
    const Failure& row = GetParam();
    Scratch scratch;
    ASSERT_FALSE(scratch.path().empty());
    if (row.setup) row.setup(scratch.path());
    std::vector<std::string> args, environment;
    for (const std::string& a : row.args) args.push_back(in_scratch(a, scratch.path()));
    for (const std::string& e : row.environment) environment.push_back(in_scratch(e, scratch.path()));

    const Outcome outcome =
        run_tool(row.tool, args, scratch.path(),
                 {.environment = environment, .standard_output = row.output_full ? "/dev/full" : ""});
    EXPECT_EQ(outcome.status, row.status);
    // The line begins with the tool's own name.
    const std::string message =
        row.message ? row.message : fs::path(row.tool).filename().string() + ": " + no_fonts;
    EXPECT_EQ(outcome.err, in_scratch(message, scratch.path()) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Table, FailedRun, ::testing::ValuesIn(failures),
                         [](const auto& info) { return std::string(info.param.name); });

// A run that fails before it draws (no display, a window that cannot open,
// no fonts) leaves every file it was given as it was, as a refused run
// does: a file that was there keeps what it held, and one it made is taken
// away.
struct FailedStart {
    const char* name;  // what the row protects
    const char* tool;
    // "@/was..." names a file that was there (the test writes it), "@/new..."
    // one that was not.
    std::vector<std::string> args;
    const char* message;  // nullptr: the tool says the fonts are missing
    std::vector<std::string> environment = {};  // "NAME=value", "-NAME" taken away
    void (*setup)(const fs::path& scratch) = nullptr;
};

void PrintTo(const FailedStart& row, std::ostream* out) { *out << row.name; }

const FailedStart failed_starts[] = {
    {"runner_without_the_fonts", headless, {"hestira", "--keys", "1", "--trace", "@/was", "--png", "@/new"}, nullptr,
     {"FONTCONFIG_FILE=@/fonts.conf"}, write_empty_font_configuration},
#ifdef LESSON_WINDOW
    {"window_without_a_display", LESSON_WINDOW,
     {"hestira", "--keys", "1", "--picture", "@/was", "--png", "@/new", "--times", "@/was-times", "--first-picture",
      "@/new-first"},
     "lesson-window: no display to open a window on (set DISPLAY, or SDL_VIDEODRIVER=offscreen to run without "
     "showing the window)",
     {"-DISPLAY", "-WAYLAND_DISPLAY", "-WAYLAND_SOCKET", "-XDG_RUNTIME_DIR", "-SDL_VIDEODRIVER"}},
    {"window_that_cannot_open", LESSON_WINDOW,
     {"hestira", "--keys", "1", "--png", "@/was", "--picture", "@/new", "--first-picture", "@/was-first"},
     "lesson-window: cannot open a window with SDL_VIDEODRIVER=x11: x11 not available",
     {"-DISPLAY", "-WAYLAND_DISPLAY", "-WAYLAND_SOCKET", "SDL_VIDEODRIVER=x11"}},
    {"window_without_the_fonts", LESSON_WINDOW,
     {"hestira", "--keys", "1", "--times", "@/was", "--picture", "@/was-picture", "--png", "@/new"}, nullptr,
     {"FONTCONFIG_FILE=@/fonts.conf", "-DISPLAY", "SDL_VIDEODRIVER=offscreen"}, write_empty_font_configuration},
#endif
};

class FailedStartLeavesFiles : public ::testing::TestWithParam<FailedStart> {};

TEST_P(FailedStartLeavesFiles, AsTheyWere) {
    const FailedStart& row = GetParam();
    Scratch scratch;
    ASSERT_FALSE(scratch.path().empty());
    if (row.setup) row.setup(scratch.path());
    std::vector<std::string> args, environment, were, made;
    for (const std::string& a : row.args) {
        args.push_back(in_scratch(a, scratch.path()));
        if (a.starts_with("@/was")) were.push_back(args.back());
        if (a.starts_with("@/new")) made.push_back(args.back());
    }
    for (const std::string& e : row.environment) environment.push_back(in_scratch(e, scratch.path()));
    const std::string held = "what the file held before the run\n";
    for (const std::string& path : were) std::ofstream(path) << held;

    const Outcome outcome = run_tool(row.tool, args, scratch.path(), {.environment = environment});
    EXPECT_EQ(outcome.status, 1);
    const std::string message =
        row.message ? row.message : fs::path(row.tool).filename().string() + ": " + no_fonts;
    EXPECT_EQ(outcome.err, message + "\n");
    for (const std::string& path : were) EXPECT_EQ(contents(path), held) << path << " was not left as it was";
    for (const std::string& path : made) EXPECT_FALSE(fs::exists(path)) << path << " was made and left behind";
}

INSTANTIATE_TEST_SUITE_P(Table, FailedStartLeavesFiles, ::testing::ValuesIn(failed_starts),
                         [](const auto& info) { return std::string(info.param.name); });

// A pipe with a reader is written, whole, without a hang: a check that
// opened it to see a reader was there and closed it again would make its
// reader take that for the end and go, and an open after it would wait for
// a reader for ever.
TEST(OutputPipe, WithAReaderIsWrittenWhole) {
    Scratch scratch;
    ASSERT_FALSE(scratch.path().empty());
    const fs::path pipe = scratch.path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The reader reads as cat does: until every writer that came has gone.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    std::string got;
    std::thread reading([&] {
        char buffer[4096];
        for (;;) {
            pollfd ready{reader, POLLIN, 0};
            if (poll(&ready, 1, 30000) <= 0) break;
            const ssize_t n = read(reader, buffer, sizeof buffer);
            if (n > 0)
                got.append(buffer, static_cast<std::size_t>(n));
            else if (n == 0 || (errno != EINTR && errno != EAGAIN))
                break;
        }
    });
    const Outcome outcome = run_tool(headless, {"hestira", "--keys", "1{enter}", "--trace", pipe.string()},
                                     scratch.path());
    reading.join();
    close(reader);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_TRUE(got.ends_with("\nend\n")) << "the reader got " << got.size() << " bytes";
}

// A pipe whose reader goes once the tool has checked it: opened again by
// its name, it would keep the tool waiting for a reader for ever, and a
// write into it, SIGPIPE left as it is, would end the tool without a word.
// The tool writes through the pipe it checked, stops at the first write
// that fails and says so in one line, with its status, having used a few
// seconds of processor time at most: Peltrix's random keys of seed 0 walk
// its pages for some 12 s of it before they reach its exit item (with the
// trace on /dev/null), so a run that goes on after its trace is lost uses
// far more. Processor time, not the clock: a machine busy with other work
// makes the run take longer, not use more.
struct LeftPipe {
    const char* name;  // what the row protects
    const char* tool;
    std::vector<std::string> args;  // "@/pipe" is the pipe
    const char* message;
    int status;
    bool standard_output = false;               // the pipe is the tool's standard output
    std::vector<std::string> environment = {};  // "NAME=value", "-NAME" taken away
    unsigned held_s = 0;                         // kept from a processor so long as it starts (a busy machine)
};

void PrintTo(const LeftPipe& row, std::ostream* out) { *out << row.name; }

const char* const endless_keys = "9223372036854775807";
constexpr double left_pipe_processor_s = 5;

const LeftPipe left_pipes[] = {
    {"trace_into_a_pipe_left_after_the_check", headless,
     {"peltrix", "--random-keys", endless_keys, "--seed", "0", "--trace", "@/pipe"},
     "lesson-headless: cannot write the trace to @/pipe: Broken pipe", 2},
    {"trace_to_standard_output_left_by_its_reader", headless,
     {"peltrix", "--random-keys", endless_keys, "--seed", "0", "--trace", "-"},
     "lesson-headless: cannot write the trace to standard output: Broken pipe", 2, true},
    // A machine so busy that the tool waits 8 s for a core as it starts
    // still sees it end so.
    {"trace_to_standard_output_left_by_its_reader_on_a_busy_machine", headless,
     {"peltrix", "--random-keys", endless_keys, "--seed", "0", "--trace", "-"},
     "lesson-headless: cannot write the trace to standard output: Broken pipe", 2, true, {}, 8},
    {"picture_into_a_pipe_left_after_the_check", headless, {"hestira", "--keys", "1{enter}", "--png", "@/pipe"},
     "lesson-headless: cannot write the picture to @/pipe", 2},
#ifdef LESSON_WINDOW
    {"window_picture_into_a_pipe_left_after_the_check", LESSON_WINDOW, {"hestira", "--keys", "1", "--picture", "@/pipe"},
     "lesson-window: cannot write @/pipe: Broken pipe", 1, false, off_screen},
    {"window_times_to_standard_output_left_by_its_reader", LESSON_WINDOW, {"hestira", "--keys", "1", "--times", "-"},
     "lesson-window: cannot write standard output: Broken pipe", 1, true, off_screen},
#endif
};

class OutputPipeLeft : public ::testing::TestWithParam<LeftPipe> {};

TEST_P(OutputPipeLeft, EndsTheToolInOneLine) {
    const LeftPipe& row = GetParam();
    Scratch scratch;
    ASSERT_FALSE(scratch.path().empty());
    const fs::path pipe = scratch.path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The reader goes as soon as a writer has come: a read finds the pipe
    // empty (EAGAIN) rather than ended (0), or finds bytes.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    std::thread reading([reader] {
        char byte;
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(hang_guard_s);
        while (read(reader, &byte, 1) == 0 && std::chrono::steady_clock::now() < give_up) usleep(1000);
        close(reader);
    });
    std::vector<std::string> args;
    for (const std::string& a : row.args) args.push_back(in_scratch(a, scratch.path()));
    const Outcome outcome =
        run_tool(row.tool, args, scratch.path(),
                 {.environment = row.environment,
                  .standard_output = row.standard_output ? pipe : fs::path(),
                  .held_s = row.held_s});
    reading.join();
    EXPECT_EQ(outcome.status, row.status);
    EXPECT_EQ(outcome.err, in_scratch(row.message, scratch.path()) + "\n");
    EXPECT_LT(outcome.processor_s, left_pipe_processor_s) << "the tool went on after its output was lost";
}

INSTANTIATE_TEST_SUITE_P(Table, OutputPipeLeft, ::testing::ValuesIn(left_pipes),
                         [](const auto& info) { return std::string(info.param.name); });

#ifdef LESSON_BENCHMARK
// The peak memory the benchmark gives for a run is the run's own: the
// kernel's figure for a child (ru_maxrss) also counts the benchmark's memory
// the child held before its exec, so a runner that does nothing (/bin/true)
// would show the benchmark's 20 MB. That run also never reaches the menu's
// last item, so its figure meets no aim: it is not measured.
TEST(BenchmarkMemory, IsTheRunnersOwnNotTheBenchmarks) {
    Scratch scratch;
    ASSERT_FALSE(scratch.path().empty());
    const Outcome outcome =
        run_tool(LESSON_BENCHMARK, {"hestira", "--no-window", "--repeat", "1", "--runner", "/bin/true"},
                 scratch.path());
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::string marker = "every page in one run: ";
    const std::size_t line = outcome.out.find(marker);
    ASSERT_NE(line, std::string::npos) << outcome.out;
    const std::size_t figure = outcome.out.find("peak resident memory ", line);
    ASSERT_NE(figure, std::string::npos) << outcome.out;
    const double mb = std::atof(outcome.out.c_str() + figure + std::string("peak resident memory ").size());
    EXPECT_GT(mb, 0) << outcome.out.substr(line, 200);
    EXPECT_LT(mb, 8) << "a run of /bin/true, as the benchmark reports it: " << outcome.out.substr(line, 200);
    EXPECT_NE(outcome.out.find("peak resident memory: hestira, not measured   (aim: under 60 MB: not measured)"),
              std::string::npos)
        << outcome.out;
}

// A runner that hands the work to the headless runner: the benchmark
// follows it to the process that does the work. Under a tracing that does
// not follow execs, one that execs it would be killed by the trap its
// second exec raises; measured alone, one that starts it and waits would
// give the shell's 2 MB as the run's peak. A
// process the runner leaves running (as the display libraries may leave a
// session bus) is let go: neither waited for, nor stopped, nor killed. (In a
// script, "{runner}" stands for the headless runner, and "{left}" for the
// file where each process left running adds its number.)
struct HandingRunner {
    const char* name;  // what the row protects
    const char* script;
};

void PrintTo(const HandingRunner& row, std::ostream* out) { *out << row.name; }

const HandingRunner handing_runners[] = {
    {"runner_that_execs_the_runner", "#!/bin/sh\nexec '{runner}' \"$@\"\n"},
    {"runner_that_starts_the_runner_and_waits", "#!/bin/sh\n'{runner}' \"$@\"\nexit $?\n"},
    {"runner_that_leaves_a_process_running", "#!/bin/sh\nsleep 120 &\necho $! >> '{left}'\nexec '{runner}' \"$@\"\n"},
};

class BenchmarkRunner : public ::testing::TestWithParam<HandingRunner> {};

TEST_P(BenchmarkRunner, IsMeasuredInTheProcessThatDoesTheWork) {
    const HandingRunner& row = GetParam();
    Scratch scratch;
    ASSERT_FALSE(scratch.path().empty());
    std::string script = row.script;
    for (const auto& [name, value] : {std::pair<std::string, std::string>{"{runner}", headless},
                                      {"{left}", (scratch.path() / "left").string()}})
        if (const std::size_t at = script.find(name); at != std::string::npos) script.replace(at, name.size(), value);
    const fs::path runner = scratch.path() / "runner";
    std::ofstream(runner) << script;
    fs::permissions(runner, fs::perms::owner_all);
    const Outcome outcome = run_tool(LESSON_BENCHMARK, {"hestira", "--no-window", "--repeat", "1", "--runner", runner},
                                     scratch.path());
    // Each process left running (one a run of the runner) is still there,
    // running or sleeping (R, S or D), neither stopped (T, t) nor ended (Z, X).
    std::istringstream left(contents(scratch.path() / "left"));
    for (long process = 0; left >> process;) {
        const std::string state = contents("/proc/" + std::to_string(process) + "/stat");
        kill(static_cast<pid_t>(process), SIGKILL);
        const std::size_t after_name = state.rfind(") ");
        EXPECT_NE(after_name, std::string::npos) << "a process left running has ended";
        if (after_name != std::string::npos) {
            EXPECT_NE(std::string("RSD").find(state[after_name + 2]), std::string::npos) << state;
        }
    }
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::string marker = "peak resident memory: hestira, ";
    const std::size_t line = outcome.out.find(marker);
    ASSERT_NE(line, std::string::npos) << outcome.out;
    const std::string figure = outcome.out.substr(line, outcome.out.find('\n', line) - line);
    // The headless runner's own peak, some 25 MB, met: a shell's is under 8.
    EXPECT_GT(std::atof(figure.c_str() + marker.size()), 8) << figure;
    EXPECT_TRUE(figure.ends_with("(aim: under 60 MB: met)")) << figure;
}

INSTANTIATE_TEST_SUITE_P(Table, BenchmarkRunner, ::testing::ValuesIn(handing_runners),
                         [](const auto& info) { return std::string(info.param.name); });

// The program `name` as the shell finds it on $PATH; "" where there is none.
std::string on_path(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && access((fs::path(folder) / name).c_str(), X_OK) == 0) return fs::path(folder) / name;
    return "";
}

// Whether process `pid` ends (gone, or a zombie that nobody has waited for
// yet) within a minute: far beyond what a process sent SIGTERM takes to end
// on a busy machine.
bool ends(long pid) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        const std::string state = contents("/proc/" + std::to_string(pid) + "/stat");
        const std::size_t after_name = state.rfind(") ");
        if (after_name == std::string::npos || state[after_name + 2] == 'Z' || state[after_name + 2] == 'X')
            return true;
        if (std::chrono::steady_clock::now() > give_up) return false;
        usleep(10000);
    }
}

// The first line of `text`.
std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

// The benchmark takes away what it made and started however it ends: its
// working folder, the virtual X server it started when no display was given,
// and the runner it was running; a signal that ends it still ends it (the
// status says which), and a reader of its report that has gone is said in
// one line. Here its X server is a stand-in on $PATH that says where it runs
// and where it writes its log (in the working folder), then becomes the real
// one where there is one, else takes display 99 and waits. ("{scratch}" in a
// script stands for the test's folder.)
struct BenchmarkEnding {
    const char* name;     // what the row protects
    const char* runner;   // the runner's script
    int signal;           // sent to the benchmark once the runner runs; 0: none
    bool reader_leaves;   // its standard output is a pipe whose reader goes once it has come
    int status;
    const char* message;  // the line on standard error, "" for none
};

void PrintTo(const BenchmarkEnding& row, std::ostream* out) { *out << row.name; }

// A runner that says it runs, then waits.
const char* const waiting_runner = "#!/bin/sh\necho $$ >> '{scratch}/runners'\nexec sleep 600\n";

const BenchmarkEnding benchmark_endings[] = {
    {"ended_by_sigterm", waiting_runner, SIGTERM, false, 128 + SIGTERM, ""},
    {"ended_by_sigint", waiting_runner, SIGINT, false, 128 + SIGINT, ""},
    {"ended_by_a_tests_alarm", waiting_runner, SIGALRM, false, 128 + SIGALRM, ""},
    {"ended_by_its_reader_leaving", "#!/bin/sh\nexit 0\n", 0, true, 1,
     "lesson-benchmark: cannot write the report to standard output: Broken pipe"},
    {"ended_by_a_failing_runner", "#!/bin/sh\nexit 1\n", 0, false, 1,
     "lesson-benchmark: the runner {scratch}/runner ended with status 1 (hestira, start-up)"},
};

std::string with_scratch(std::string text, const fs::path& scratch) {
    for (std::size_t at; (at = text.find("{scratch}")) != std::string::npos;) text.replace(at, 9, scratch.string());
    return text;
}

class BenchmarkEnd : public ::testing::TestWithParam<BenchmarkEnding> {};

TEST_P(BenchmarkEnd, TakesAwayWhatItMadeAndStarted) {
    const BenchmarkEnding& row = GetParam();
    const std::string real_server = on_path("Xvfb");
    if (row.reader_leaves && real_server.empty())
        GTEST_SKIP() << "Xvfb is not installed: the benchmark would not come to write its report";
    Scratch scratch;
    ASSERT_FALSE(scratch.path().empty());
    const fs::path& at = scratch.path();
    fs::create_directory(at / "bin");
    const std::string become = real_server.empty() ? "eval \"echo 99 >&$2\"\nexec sleep 600\n"
                                                   : "exec '" + real_server + "' \"$@\"\n";
    std::ofstream(at / "bin" / "Xvfb") << with_scratch(
        "#!/bin/sh\necho $$ > '{scratch}/server'\nreadlink /proc/$$/fd/2 > '{scratch}/log'\n" + become, at);
    std::ofstream(at / "runner") << with_scratch(row.runner, at);
    for (const char* script : {"bin/Xvfb", "runner"}) fs::permissions(at / script, fs::perms::owner_all);
    const fs::path pipe = at / "pipe";
    int reader = -1;
    std::thread reading;
    if (row.reader_leaves) {
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        // Gone as soon as the benchmark has come, before it writes a line.
        reading = std::thread([reader] {
            char byte;
            const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(hang_guard_s);
            while (read(reader, &byte, 1) == 0 && std::chrono::steady_clock::now() < give_up) usleep(1000);
            close(reader);
        });
    }
    const char* path = std::getenv("PATH");
    const Started started =
        start_tool(LESSON_BENCHMARK, {"hestira", "--repeat", "1", "--runner", (at / "runner").string()}, at,
                   {.environment = {"PATH=" + (at / "bin").string() + ":" + (path ? path : ""), "-DISPLAY",
                                    "-WAYLAND_DISPLAY"},
                    .standard_output = row.reader_leaves ? pipe : fs::path()});
    if (row.signal) {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(hang_guard_s);
        while (contents(at / "runners").empty() && std::chrono::steady_clock::now() < give_up) usleep(10000);
        kill(started.pid, row.signal);
    }
    const Outcome outcome = finish_tool(started);
    if (reading.joinable()) reading.join();

    EXPECT_EQ(outcome.status, row.status);
    EXPECT_EQ(first_line(outcome.err), with_scratch(row.message, at)) << outcome.err;
    const std::string log = first_line(contents(at / "log"));
    const long server = std::atol(contents(at / "server").c_str());
    std::istringstream runners(contents(at / "runners"));
    std::vector<long> runner_pids;
    for (long pid = 0; runners >> pid;) runner_pids.push_back(pid);
    ASSERT_FALSE(log.empty()) << "the benchmark started no X server of its own";
    const fs::path folder = fs::path(log).parent_path();
    EXPECT_FALSE(fs::exists(folder)) << "its working folder is left: " << folder;
    EXPECT_TRUE(server > 0 && ends(server)) << "the X server it started still runs";
    for (const long pid : runner_pids) EXPECT_TRUE(ends(pid)) << "the runner it was running still runs";
    // Whatever it left, taken away.
    for (const long pid : runner_pids) kill(static_cast<pid_t>(pid), SIGKILL);
    if (server > 0) kill(static_cast<pid_t>(server), SIGKILL);
    std::error_code ignored;
    if (folder.string().find("lesson-benchmark-") != std::string::npos) fs::remove_all(folder, ignored);
}

INSTANTIATE_TEST_SUITE_P(Table, BenchmarkEnd, ::testing::ValuesIn(benchmark_endings),
                         [](const auto& info) { return std::string(info.param.name); });

// The benchmark times how soon each program ends after its window's close
// request (the window manager's, as when a learner clicks the close button):
// the figure its summary weighs against the aim of 100 ms, which the window
// checks leave to it. Run on an X server of its own up to that table, then
// ended.
TEST(BenchmarkClose, TimesEachProgramFromItsWindowsCloseRequestToItsEnd) {
    if (on_path("Xvfb").empty()) GTEST_SKIP() << "Xvfb is not installed";
    Scratch scratch;
    ASSERT_FALSE(scratch.path().empty());
    const fs::path out = scratch.path() / "report";
    const Started started =
        start_tool(LESSON_BENCHMARK, {"hestira", "--repeat", "1", "--runner", "/bin/true"}, scratch.path(),
                   {.environment = {"-DISPLAY", "-WAYLAND_DISPLAY"}, .standard_output = out});
    const std::string header = "Closing the window at the main menu: from the window manager's close request to "
                               "the program's end (each program started as a learner starts it; median of 5):\n";
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(hang_guard_s);
    std::string report;
    auto line_after = [&] {
        const std::size_t at = report.find(header);
        return at == std::string::npos ? std::string() : first_line(report.substr(at + header.size()));
    };
    // Until the table's first line is there, or the benchmark has ended
    // (left to be waited for).
    auto runs = [&] {
        siginfo_t info{};
        return waitid(P_PID, static_cast<id_t>(started.pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == 0;
    };
    while (!line_after().ends_with(")") && std::chrono::steady_clock::now() < give_up && runs()) {
        usleep(100000);
        report = contents(out);
    }
    kill(started.pid, SIGTERM);
    const Outcome outcome = finish_tool(started);
    const std::string line = line_after();
    ASSERT_FALSE(line.empty()) << "no such table in the report:\n" << report << outcome.err;
    double median = -1, slowest = -1;
    EXPECT_EQ(std::sscanf(line.c_str(), "  hestira %lf ms (slowest %lf ms)", &median, &slowest), 2) << line;
    EXPECT_GT(median, 0) << line;
    EXPECT_GE(slowest, median) << line;
}
#endif

// The keys of a random storm are drawn as the run goes: gathered before the
// run, a count past the memory's would grow the runner until it is killed.
TEST(RandomKeys, OfAnyCountAreDrawnAsTheRunGoes) {
    Scratch scratch;
    ASSERT_FALSE(scratch.path().empty());
    const fs::path trace = scratch.path() / "trace";
    // Hestira's menu item 5 ends the program before the first random key.
    const Outcome outcome =
        run_tool(headless,
                 {"hestira", "--keys", "5{enter}", "--random-keys", "9223372036854775807", "--trace", trace.string()},
                 scratch.path(), {.memory_limit = 512L << 20});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    const std::string lines = contents(trace);
    EXPECT_TRUE(lines.ends_with("\nexit\n"))
        << "the trace ends: " << lines.substr(lines.size() - std::min<std::size_t>(lines.size(), 80));
}

}  // namespace

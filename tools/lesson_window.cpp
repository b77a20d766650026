// lesson-window: runs one program of the series in a real window that types
// scripted keys instead of reading the keyboard. The benchmark measures the
// window with it (processor time per key, peak memory), and the tests check
// with it that every picture the window shows is the whole surface reduced
// (or copied) afresh.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "programs/program_table.h"
#include "tools/key_notation.h"
#include "tools/option_checks.h"

namespace {

const char* const usage_text =
    "usage: lesson-window PROGRAM [--keys KEYS] [--runs N] [--size WxH] [--linger MS]\n"
    "                     [--resize N:WxH] [--check-frames] [--times FILE]\n"
    "                     [--first-picture FILE] [--picture FILE] [--png FILE]\n"
    "\n"
    "Runs a lesson program in a real window (on $DISPLAY), typing the keys as\n"
    "lesson-headless does: each key once the program waits and the window shows\n"
    "the step's picture. The clock reads 00:00:00, as in lesson-headless.\n"
    "Without a display it refuses to run, unless SDL_VIDEODRIVER names a\n"
    "driver that shows no window (offscreen).\n"
    "\n"
    "  --keys KEYS       characters as they stand, and {enter} {bs} {clear}\n"
    "                    {right} {left} {up} {down}; {esc} {tab} {home} {end}\n"
    "                    {pgup} {pgdn} {ins} {f1}..{f12} {other}\n"
    "  --runs N          run the program N times in the same window (default 1)\n"
    "  --size WxH        the window's size (default 1728x1080)\n"
    "  --linger MS       after the last key, wait MS ms as the window waits\n"
    "  --key-gap MS      before each key but the first, wait MS ms as the window\n"
    "                    waits for a learner's key\n"
    "  --resize N:WxH    after N keys, resize the window to WxH (as a learner\n"
    "                    does), before the picture of the step is shown\n"
    "  --check-frames    compare every shown picture with the whole surface\n"
    "                    reduced (or copied) afresh, the surface at the size the\n"
    "                    window asks for; exit status 1 when one differs\n"
    "  --times FILE      for each run one line: the processor time of the\n"
    "                    process (ms) when each key was typed, then when the\n"
    "                    run ended at its last wait (- for standard output)\n"
    "  --first-picture FILE  the monotonic clock and the processor time of the\n"
    "                    process (ms) when the program first waited with its\n"
    "                    picture shown (the menu)\n"
    "  --picture FILE    at the end, the window's picture as a binary PPM\n"
    "  --png FILE        at the end, the surface (2 x 2 samples a window pixel)\n"
    "                    as a PNG\n"
    "\n"
    "The four files are opened before the run, and written through what was\n"
    "opened: a missing folder, a folder, a pipe nobody reads, or a file another\n"
    "option names (by any name) is refused.\n"
    "Exit status: 0 when every file was written whole, 1 when the window could\n"
    "not be opened, the lessons' fonts are not installed, a file could not be\n"
    "written whole (one line says which) or --check-frames found a picture\n"
    "that differs, 2 on a usage error.\n";

// A usage error: one line naming the tool, and status 2; --help lists the
// options.
int usage_error(const std::string& message) {
    std::fprintf(stderr, "lesson-window: %s\n", message.c_str());
    return 2;
}

// The largest side of a window: past 2880 x 1800 a window's surface has the
// picture's own size, and Cairo makes no surface with a longer side.
constexpr long largest_side = 32767;

// "WxH" as a window's size, each side from 1 to the largest.
bool read_size(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    long w = 0, h = 0;
    if (x == std::string::npos || !lesson::read_whole(std::string_view(text).substr(0, x), 1, largest_side, w) ||
        !lesson::read_whole(std::string_view(text).substr(x + 1), 1, largest_side, h))
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// The options that take a value; --check-frames takes none, and any other
// is unknown, wherever it stands.
constexpr std::string_view value_options[] = {"--keys",  "--runs",  "--size",          "--resize",
                                               "--picture", "--png", "--linger",       "--times",
                                               "--first-picture", "--key-gap"};

// The most runs of the program in one window, and the longest wait at the
// last key (an hour): far beyond any measurement, and within an int.
constexpr long most_runs = 10000;
constexpr long longest_linger_ms = 3600000;  // --linger and --key-gap, ms

}  // namespace

int main(int argc, char** argv) {
    // A file an option names is opened as the option is read, as
    // lesson-headless opens its own: named, writable without waiting for a
    // reader, and named by no other option; it is written through what was
    // opened.
    lesson::OutputFiles outputs;
    lesson::ignore_sigpipe();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string program_id, times_path, first_picture_path;
    lesson::WindowScript script;
    std::string error;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            std::fputs(usage_text, stdout);
            return 0;
        }
        if (a.rfind("--", 0) != 0) {
            if (!program_id.empty()) return usage_error("more than one program given: " + a);
            program_id = a;
            continue;
        }
        if (a == "--check-frames") {
            script.check_frames = true;
            continue;
        }
        if (std::ranges::find(value_options, a) == std::end(value_options))
            return usage_error("unknown option " + a);
        if (i + 1 >= args.size()) return usage_error(a + " needs a value");
        const std::string& value = args[++i];
        long number = 0;
        if (a == "--keys") {
            if (!lesson::parse_keys(value, script.keys, error)) return usage_error(error);
        } else if (a == "--runs") {
            if (!lesson::read_whole(value, 1, most_runs, number))
                return usage_error(lesson::whole_number_wanted(a, value, 1, most_runs));
            script.runs = static_cast<int>(number);
        } else if (a == "--size") {
            if (!read_size(value, script.width, script.height))
                return usage_error("--size takes WxH, each from 1 to " + std::to_string(largest_side) + ", not \"" +
                                   value + "\"");
        } else if (a == "--resize") {
            const std::size_t colon = value.find(':');
            if (colon == std::string::npos ||
                !lesson::read_whole(std::string_view(value).substr(0, colon), 0, INT_MAX, number) ||
                !read_size(value.substr(colon + 1), script.resize_width, script.resize_height))
                return usage_error("--resize takes N:WxH, N from 0 to " + std::to_string(INT_MAX) +
                                   " and each side from 1 to " + std::to_string(largest_side) + ", not \"" + value +
                                   "\"");
            script.resize_after_keys = static_cast<int>(number);
        } else if (a == "--picture" || a == "--png") {
            if (const std::string why = outputs.open(a, value); !why.empty()) return usage_error(why);
            (a == "--picture" ? script.picture_path : script.surface_png_path) = value;
        } else if (a == "--linger") {
            if (!lesson::read_whole(value, 0, longest_linger_ms, number))
                return usage_error(lesson::whole_number_wanted(a, value, 0, longest_linger_ms));
            script.linger_ms = static_cast<int>(number);
        } else if (a == "--key-gap") {
            if (!lesson::read_whole(value, 0, longest_linger_ms, number))
                return usage_error(lesson::whole_number_wanted(a, value, 0, longest_linger_ms));
            script.key_gap_ms = static_cast<int>(number);
        } else if (a == "--times") {
            const std::string why = value == "-" ? outputs.standard_output(a) : outputs.open(a, value);
            if (!why.empty()) return usage_error(why);
            times_path = value;
        } else if (a == "--first-picture") {
            if (const std::string why = outputs.open(a, value); !why.empty()) return usage_error(why);
            first_picture_path = value;
        }
    }
    if (program_id.empty()) return usage_error("no program given");
    const lesson::ProgramSettings* program = lesson::find_program(program_id);
    if (!program) return usage_error("unknown program " + program_id);
    // The files become the run's once the window is open and the fonts are
    // there: a run that cannot start leaves them as they were.
    std::string not_begun;
    script.on_drawing_start = [&outputs, &not_begun] {
        not_begun = outputs.begin_writing();
        return not_begun.empty();
    };
    script.picture_file = outputs.take("--picture");
    script.surface_png_file = outputs.take("--png");
    std::FILE* const times_file = outputs.take("--times");
    std::FILE* const first_picture_file = outputs.take("--first-picture");

    lesson::program = program;
    lesson::WindowScriptResult result =
        lesson::run_in_window_scripted(lesson::PROGRAM_START, program->title, script);
    if (!not_begun.empty()) return usage_error(not_begun);
    if (!result.opened) return 1;
    // Every file written whole, or one line naming it and status 1.
    int status = result.files_written ? 0 : 1;
    auto finish = [&status](std::FILE* out, const std::string& path, int why) {
        why = lesson::finish_file(out, why);
        if (why == 0) return;
        std::fprintf(stderr, "lesson-window: cannot write %s: %s\n", out == stdout ? "standard output" : path.c_str(),
                     std::strerror(why));
        status = 1;
    };
    if (std::FILE* const out = times_file) {
        int why = 0;
        for (const std::vector<double>& run : result.key_cpu_ms) {
            for (std::size_t k = 0; k < run.size() && !why; ++k)
                if (std::fprintf(out, k ? " %.4f" : "%.4f", run[k]) < 0) why = errno;
            if (!why && std::fputc('\n', out) == EOF) why = errno;
        }
        finish(out, times_path, why);
    }
    if (std::FILE* const out = first_picture_file) {
        const int why =
            std::fprintf(out, "%.3f %.3f\n", result.first_picture_clock_ms, result.first_picture_cpu_ms) < 0 ? errno : 0;
        finish(out, first_picture_path, why);
    }
    if (script.check_frames) {
        std::printf("%ld pictures shown, %ld not the whole surface shown afresh (%ld copied pixel for pixel, "
                    "%ld reduced)\n",
                    result.frames_checked, result.frames_differing, result.frames_copied, result.frames_reduced);
        if (std::fflush(stdout) != 0) {
            std::fprintf(stderr, "lesson-window: cannot write standard output: %s\n", std::strerror(errno));
            return 1;
        }
        if (result.frames_differing > 0 || result.frames_checked == 0) return 1;
    }
    return status;
}

// lesson-window: runs one program of the series in a real window that types
// scripted keys instead of reading the keyboard. The benchmark measures the
// window with it (processor time per key, peak memory), and the tests check
// with it that every picture the window shows is the whole surface reduced
// (or copied) afresh.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "programs/program_table.h"
#include "tools/key_notation.h"

namespace {

const char* const usage_text =
    "usage: lesson-window PROGRAM [--keys KEYS] [--runs N] [--size WxH] [--linger MS]\n"
    "                     [--resize N:WxH] [--check-frames] [--times FILE]\n"
    "                     [--first-picture FILE] [--picture FILE] [--png FILE]\n"
    "\n"
    "Runs a lesson program in a real window (on $DISPLAY), typing the keys as\n"
    "lesson-headless does: each key once the program waits and the window shows\n"
    "the step's picture. The clock reads 00:00:00, as in lesson-headless.\n"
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
    "                    run ended at its last wait\n"
    "  --first-picture FILE  the monotonic clock and the processor time of the\n"
    "                    process (ms) when the program first waited with its\n"
    "                    picture shown (the menu)\n"
    "  --picture FILE    at the end, the window's picture as a binary PPM\n"
    "  --png FILE        at the end, the surface (2 x 2 samples a window pixel)\n"
    "                    as a PNG\n";

int usage_error(const std::string& message) {
    std::fprintf(stderr, "lesson-window: %s\n\n%s", message.c_str(), usage_text);
    return 2;
}

bool parse_size(const std::string& text, int& width, int& height) {
    return std::sscanf(text.c_str(), "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
}

}  // namespace

int main(int argc, char** argv) {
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
        if (i + 1 >= args.size()) return usage_error(a + " needs a value");
        const std::string& value = args[++i];
        if (a == "--keys") {
            if (!lesson::parse_keys(value, script.keys, error)) return usage_error(error);
        } else if (a == "--runs") {
            script.runs = std::atoi(value.c_str());
            if (script.runs < 1) return usage_error("--runs takes a count, not " + value);
        } else if (a == "--size") {
            if (!parse_size(value, script.width, script.height))
                return usage_error("--size takes WxH, not " + value);
        } else if (a == "--resize") {
            if (std::sscanf(value.c_str(), "%d:%dx%d", &script.resize_after_keys, &script.resize_width,
                            &script.resize_height) != 3 ||
                script.resize_after_keys < 0 || script.resize_width <= 0 || script.resize_height <= 0)
                return usage_error("--resize takes N:WxH, not " + value);
        } else if (a == "--picture") {
            script.picture_path = value;
        } else if (a == "--png") {
            script.surface_png_path = value;
        } else if (a == "--linger") {
            script.linger_ms = std::atoi(value.c_str());
        } else if (a == "--key-gap") {
            script.key_gap_ms = std::atoi(value.c_str());
        } else if (a == "--times") {
            times_path = value;
        } else if (a == "--first-picture") {
            first_picture_path = value;
        } else {
            return usage_error("unknown option " + a);
        }
    }
    if (program_id.empty()) return usage_error("no program given");
    const lesson::ProgramSettings* program = lesson::find_program(program_id);
    if (!program) return usage_error("unknown program " + program_id);

    lesson::program = program;
    lesson::WindowScriptResult result =
        lesson::run_in_window_scripted(lesson::PROGRAM_START, program->title, script);
    if (!result.opened) return 1;
    if (!times_path.empty()) {
        std::FILE* out = times_path == "-" ? stdout : std::fopen(times_path.c_str(), "w");
        if (!out) {
            std::fprintf(stderr, "lesson-window: cannot write %s\n", times_path.c_str());
            return 1;
        }
        for (const std::vector<double>& run : result.key_cpu_ms) {
            for (std::size_t k = 0; k < run.size(); ++k) std::fprintf(out, k ? " %.4f" : "%.4f", run[k]);
            std::fputc('\n', out);
        }
        if (out != stdout) std::fclose(out);
    }
    if (!first_picture_path.empty()) {
        std::FILE* out = std::fopen(first_picture_path.c_str(), "w");
        if (!out) {
            std::fprintf(stderr, "lesson-window: cannot write %s\n", first_picture_path.c_str());
            return 1;
        }
        std::fprintf(out, "%.3f %.3f\n", result.first_picture_clock_ms, result.first_picture_cpu_ms);
        std::fclose(out);
    }
    if (script.check_frames) {
        std::printf("%ld pictures shown, %ld not the whole surface shown afresh (%ld copied pixel for pixel, "
                    "%ld reduced)\n",
                    result.frames_checked, result.frames_differing, result.frames_copied, result.frames_reduced);
        if (result.frames_differing > 0 || result.frames_checked == 0) return 1;
    }
    return 0;
}

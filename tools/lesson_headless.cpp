// lesson-headless: runs one program of the series without a window, typing
// scripted keys, and writes a trace of everything drawn and a picture of the
// surface. Used by the tests and by anyone who wants to see a page.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "programs/program_table.h"
#include "tools/key_notation.h"

namespace {

const char* const usage_text =
    "usage: lesson-headless PROGRAM [--keys KEYS] [--clock HH:MM:SS] [--random V1,V2,...]\n"
    "                       [--random-keys N --seed S] [--png FILE] [--scale N] [--trace FILE]\n"
    "\n"
    "Runs a lesson program (hestira, draskel, velquin, peltrix, tamerlo, mondrec,\n"
    "sorvane) exactly as its window does, without a window.\n"
    "\n"
    "  --keys KEYS          keys typed in order: characters as they stand, and\n"
    "                       {enter} {bs} {clear} {right} {left} {up} {down}, and the\n"
    "                       keys no lesson names: {esc} {tab} {home} {end} {pgup}\n"
    "                       {pgdn} {ins} {f1} .. {f12} {other}\n"
    "  --clock HH:MM:SS     what the clock reads (default 00:00:00)\n"
    "  --random V1,V2,...   the first values the random generator returns\n"
    "  --random-keys N      then type N keys drawn at random from the digits,\n"
    "                       - . / the special keys and the letters a-z\n"
    "  --seed S             the seed of those random keys (default 0)\n"
    "  --png FILE           write the 1440 x 900 surface at the end\n"
    "  --scale N            draw N device pixels per logical pixel (1-4), as the\n"
    "                       window does on a fine screen; the picture grows with it\n"
    "  --trace FILE         write one line per event (- for standard output)\n"
    "\n"
    "When the keys run out and the program asks for another, the run ends.\n"
    "Exit status: 0 after the end or the program's exit, 3 when the error trap\n"
    "was reached, 2 on a usage error.\n";

int usage_error(const std::string& message) {
    std::fprintf(stderr, "lesson-headless: %s\n\n%s", message.c_str(), usage_text);
    return 2;
}

bool parse_whole(const std::string& text, long& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return *end == '\0';
}

bool parse_randoms(const std::string& text, std::vector<float>& values) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        std::string item = text.substr(start, comma == std::string::npos ? std::string::npos
                                                                          : comma - start);
        char* end = nullptr;
        float v = std::strtof(item.c_str(), &end);
        if (item.empty() || *end != '\0') return false;
        values.push_back(v);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return true;
}

bool valid_clock(const std::string& t) {
    if (t.size() != 8 || t[2] != ':' || t[5] != ':') return false;
    for (int i : {0, 1, 3, 4, 6, 7})
        if (t[i] < '0' || t[i] > '9') return false;
    return std::atoi(t.substr(0, 2).c_str()) < 24 && std::atoi(t.substr(3, 2).c_str()) < 60 &&
           std::atoi(t.substr(6, 2).c_str()) < 60;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            std::fputs(usage_text, stdout);
            return 0;
        }
    }
    if (args.empty()) return usage_error("no program given");

    std::string program_id;
    lesson::HeadlessOptions options;
    long random_keys = 0, seed = 0;
    std::string error;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.rfind("--", 0) != 0) {
            if (!program_id.empty()) return usage_error("more than one program given: " + a);
            program_id = a;
            continue;
        }
        if (i + 1 >= args.size()) return usage_error(a + " needs a value");
        const std::string& value = args[++i];
        if (a == "--keys") {
            if (!lesson::parse_keys(value, options.keys, error)) return usage_error(error);
        } else if (a == "--clock") {
            if (!valid_clock(value)) return usage_error("--clock takes HH:MM:SS, not " + value);
            options.clock = value;
        } else if (a == "--random") {
            if (!parse_randoms(value, options.random_values))
                return usage_error("--random takes numbers separated by commas, not " + value);
        } else if (a == "--random-keys") {
            if (!parse_whole(value, random_keys) || random_keys < 0)
                return usage_error("--random-keys takes a count, not " + value);
        } else if (a == "--seed") {
            if (!parse_whole(value, seed)) return usage_error("--seed takes a whole number, not " + value);
        } else if (a == "--png") {
            options.png_path = value;
        } else if (a == "--scale") {
            long scale = 0;
            if (!parse_whole(value, scale) || scale < 1 || scale > 4)
                return usage_error("--scale takes 1 to 4, not " + value);
            options.scale = static_cast<int>(scale);
        } else if (a == "--trace") {
            options.trace_path = value;
        } else {
            return usage_error("unknown option " + a);
        }
    }
    if (program_id.empty()) return usage_error("no program given");
    const lesson::ProgramSettings* program = lesson::find_program(program_id);
    if (!program) return usage_error("unknown program " + program_id);

    if (random_keys > 0) {
        std::vector<int> pool;
        for (char c : std::string("0123456789-./abcdefghijklmnopqrstuvwxyz")) pool.push_back(c);
        for (const lesson::SpecialKey& key : lesson::special_keys) pool.push_back(key.code);
        std::mt19937 generator(static_cast<std::mt19937::result_type>(seed));
        // Plain modulo rather than a distribution: the same seed types the
        // same keys with every standard library.
        for (long k = 0; k < random_keys; ++k) options.keys.push_back(pool[generator() % pool.size()]);
    }

    lesson::program = program;
    return lesson::run_headless(lesson::PROGRAM_START, options);
}

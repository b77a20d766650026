// lesson-headless: runs one program of the series without a window, typing
// scripted keys, and writes a trace of everything drawn and a picture of the
// surface. Used by the tests and by anyone who wants to see a page.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "programs/program_table.h"
#include "tools/key_notation.h"
#include "tools/option_checks.h"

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
    "  --random V1,V2,...   the first values the random generator returns, each\n"
    "                       from 0 up to but not including 1 (as a single-precision\n"
    "                       number: 0.99999999 is 1)\n"
    "  --random-keys N      then type N keys drawn at random from the digits,\n"
    "                       - . / the special keys and the letters a-z, each as\n"
    "                       the program waits (any count up to 9223372036854775807)\n"
    "  --seed S             the seed of those random keys, from 0 to 4294967295\n"
    "                       (default 0)\n"
    "  --png FILE           write the 1440 x 900 surface at the end (the file is\n"
    "                       checked before the run; a folder, a pipe nobody\n"
    "                       reads, or the file --trace names is refused)\n"
    "  --scale N            draw N device pixels per logical pixel (1-4), as the\n"
    "                       window does on a fine screen; the picture grows with it\n"
    "  --trace FILE         write one line per event (- for standard output)\n"
    "\n"
    "When the keys run out and the program asks for another, the run ends.\n"
    "Exit status: 0 after the end or the program's exit, 3 when the error trap\n"
    "was reached, 2 on a usage error or when the trace or the picture could not\n"
    "be written whole (one line says which), 1 when the lessons' fonts are not\n"
    "installed (one line names their packages).\n";

// A usage error: one line naming the runner, and status 2; --help lists
// the options.
int usage_error(const std::string& message) {
    std::fprintf(stderr, "lesson-headless: %s\n", message.c_str());
    return 2;
}

// The values --random sets RT_RANDOM to return, separated by commas: each a
// draw of the generator, a number from 0 up to but not including 1 as a
// single-precision number (1e400 is refused, 0.99999999 reads as 1), read
// as every option's numbers are. The error names the first that is not
// one; "" when all are.
std::string read_draws(const std::string& text, std::vector<float>& values) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string item =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        float v = 0;
        if (!lesson::read_fraction(item, 0, 1, v))
            return "--random takes numbers from 0 up to but not including 1, separated by commas, not \"" +
                   item + "\"";
        values.push_back(v);
        if (comma == std::string::npos) return "";
        start = comma + 1;
    }
}

// The keys --random-keys types once the scripted keys have run out, drawn
// one at a time as the program waits for the next: a count of any size
// takes no memory, and the run starts at once.
class RandomKeys {
public:
    RandomKeys(long count, long seed) : left_(count), generator_(static_cast<std::uint32_t>(seed)) {
        for (char c : std::string("0123456789-./abcdefghijklmnopqrstuvwxyz")) pool_.push_back(c);
        for (const lesson::SpecialKey& key : lesson::special_keys) pool_.push_back(key.code);
    }
    // The next key, or none once the count has been typed (the run ends).
    std::vector<int> next() {
        if (left_ == 0) return {};
        --left_;
        // Plain modulo rather than a distribution: the same seed types the
        // same keys with every standard library.
        return {pool_[generator_() % pool_.size()]};
    }

private:
    long left_;
    std::mt19937 generator_;
    std::vector<int> pool_;
};

// "HH:MM:SS", each field two digits read as every option's numbers are.
bool valid_clock(const std::string& t) {
    if (t.size() != 8 || t[2] != ':' || t[5] != ':') return false;
    const std::string_view text(t);
    long field = 0;
    for (const auto& [at, most] : {std::pair{0, 23L}, std::pair{3, 59L}, std::pair{6, 59L}})
        if (text[at] == '-' || !lesson::read_whole(text.substr(at, 2), 0, most, field)) return false;
    return true;
}

// The largest seed of the random keys: the generator takes 32 bits.
constexpr long most_seed = 4294967295;

// The options, each of which takes a value; any other is unknown, wherever
// it stands.
constexpr std::string_view value_options[] = {"--keys", "--clock", "--random", "--random-keys",
                                               "--seed", "--png",   "--scale",  "--trace"};

}  // namespace

int main(int argc, char** argv) {
    // Made before any file is opened (see OutputFiles).
    lesson::OutputFiles outputs;
    lesson::ignore_sigpipe();
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            std::fputs(usage_text, stdout);
            return 0;
        }
    }
    if (args.empty()) {
        std::fprintf(stderr, "lesson-headless: no program given\n\n%s", usage_text);
        return 2;
    }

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
        if (std::ranges::find(value_options, a) == std::end(value_options))
            return usage_error("unknown option " + a);
        if (i + 1 >= args.size()) return usage_error(a + " needs a value");
        const std::string& value = args[++i];
        if (a == "--keys") {
            if (!lesson::parse_keys(value, options.keys, error)) return usage_error(error);
        } else if (a == "--clock") {
            if (!valid_clock(value)) return usage_error("--clock takes HH:MM:SS, not \"" + value + "\"");
            options.clock = value;
        } else if (a == "--random") {
            error = read_draws(value, options.random_values);
            if (!error.empty()) return usage_error(error);
        } else if (a == "--random-keys") {
            if (!lesson::read_whole(value, 0, LONG_MAX, random_keys))
                return usage_error(lesson::whole_number_wanted(a, value, 0, LONG_MAX));
        } else if (a == "--seed") {
            // The generator takes 32 bits: a larger seed would type the keys
            // of another without a word.
            if (!lesson::read_whole(value, 0, most_seed, seed))
                return usage_error(lesson::whole_number_wanted(a, value, 0, most_seed));
        } else if (a == "--scale") {
            long scale = 0;
            if (!lesson::read_whole(value, 1, 4, scale))
                return usage_error(lesson::whole_number_wanted(a, value, 1, 4));
            options.scale = static_cast<int>(scale);
        } else if (a == "--png" || a == "--trace") {
            // Opened now, and written through what was opened: refused now
            // rather than after the whole run (the picture is written at its
            // end). "-" writes the trace to standard output.
            const std::string why =
                a == "--trace" && value == "-" ? outputs.standard_output(a) : outputs.open(a, value);
            if (!why.empty()) return usage_error(why);
            (a == "--png" ? options.png_path : options.trace_path) = value;
        }
    }
    if (program_id.empty()) return usage_error("no program given");
    const lesson::ProgramSettings* program = lesson::find_program(program_id);
    if (!program) return usage_error("unknown program " + program_id);
    // The files become the run's once the fonts are found: a run that
    // cannot start leaves them as they were.
    options.on_drawing_start = [&outputs] {
        const std::string why = outputs.begin_writing();
        if (why.empty()) return true;
        usage_error(why);
        return false;
    };
    options.png_file = outputs.take("--png");
    options.trace_file = outputs.take("--trace");

    RandomKeys random(random_keys, seed);
    if (random_keys > 0) options.more_keys = [&random] { return random.next(); };

    lesson::program = program;
    return lesson::run_headless(lesson::PROGRAM_START, options);
}

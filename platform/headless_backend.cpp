// The headless back end: the program runs on the same surface without a
// window; keys come from a script, the clock is fixed, and the run leaves a
// trace of what was drawn and a picture of the surface.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>

#include "backend.h"
#include "drawn_places.h"

namespace lesson {

using namespace platform_detail;

namespace {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(const HeadlessOptions& options)
        : keys_(options.keys.begin(), options.keys.end()),
          clock_(options.clock),
          more_keys_(options.more_keys) {}

    void event_check() override {}

    // A scripted key is typed only once the program has found nothing
    // waiting, as a learner's key arrives while the program waits: a loop
    // that empties the keyboard queue does not swallow the whole script.
    int poll_key() override {
        // A trace that lost a line ends the run at its next key: the rest
        // would be lost too (a reader that has gone), and a count of random
        // keys of no end would run for ever. The run's end says why.
        if (trace_broken()) throw ProgramEnd{};
        if (!found_empty_) {
            found_empty_ = true;
            return -1;
        }
        if (keys_.empty() && more_keys_) {
            std::vector<int> more = more_keys_();
            keys_.insert(keys_.end(), more.begin(), more.end());
        }
        if (keys_.empty()) {
            trace_line("end");
            throw ProgramEnd{};
        }
        int code = keys_.front();
        keys_.pop_front();
        found_empty_ = false;
        return code;
    }

    bool cursor_phase() override { return true; }
    std::string time_of_day() override { return clock_; }
    // The trap would wait for ever for the window to close: end here.
    void idle() override { throw ProgramEnd{}; }

private:
    std::deque<int> keys_;
    std::string clock_;
    std::function<std::vector<int>()> more_keys_;
    bool found_empty_ = false;
};

}  // namespace

int run_headless(void (*entry)(), const HeadlessOptions& options) {
    // Without the lessons' fonts every text would be empty boxes: said in
    // one line, before anything is drawn.
    if (const std::string missing = missing_fonts(); !missing.empty()) {
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, missing.c_str());
        return 1;
    }
    if (options.on_drawing_start && !options.on_drawing_start()) return 2;
    reset_run_state();
    // Nothing shows the surface but the picture written at the end.
    showing_changes = false;
    const int scale = std::clamp(options.scale, 1, 4);
    create_surface(logical_width * scale, logical_height * scale);
    RunState& state = run_state();
    state.backend = std::make_unique<HeadlessBackend>(options);
    state.scripted_random.assign(options.random_values.begin(), options.random_values.end());

    if (options.trace_file) {
        open_trace(options.trace_file, options.trace_file != stdout);
    } else if (!options.trace_path.empty()) {
        if (options.trace_path == "-") {
            open_trace(stdout, false);
        } else {
            std::FILE* file = std::fopen(options.trace_path.c_str(), "w");
            if (!file) {
                std::fprintf(stderr, "%s: cannot write the trace to %s\n", program_invocation_short_name,
                             options.trace_path.c_str());
                return 2;
            }
            open_trace(file, true);
        }
    }

    if (options.trace_sink) open_trace_sink(options.trace_sink);

    bool trapped = run_entry(entry);

    int status = trapped ? 3 : 0;
    // A trace that lost lines (a full disk) is a failed run, said in one line.
    if (const int lost = close_trace()) {
        std::fprintf(stderr, "%s: cannot write the trace to %s: %s\n", program_invocation_short_name,
                     options.trace_path == "-" ? "standard output" : options.trace_path.c_str(), std::strerror(lost));
        status = 2;
    }
    if ((options.png_file || !options.png_path.empty()) &&
        !write_surface_png(options.png_file ? options.png_file : std::fopen(options.png_path.c_str(), "wb"))) {
        std::fprintf(stderr, "%s: cannot write the picture to %s\n", program_invocation_short_name,
                     options.png_path.c_str());
        status = 2;
    }
    state.backend.reset();
    return status;
}

}  // namespace lesson

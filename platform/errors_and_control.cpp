// Run-time errors and the error trap, keys, the event check, the end of the
// program and the numbered jumps.
#include <cmath>
#include <string>

#include "backend.h"

namespace lesson {

namespace platform_detail {

namespace {

// The back end used before any run has set one up (tests that call the
// runtime directly): no keys, no window.
class NoBackend : public Backend {
public:
    void event_check() override {}
    int poll_key() override { return -1; }
    bool cursor_phase() override { return true; }
    std::string time_of_day() override { return "00:00:00"; }
    void idle() override { throw ProgramEnd{}; }
};

}  // namespace

RunState& run_state() {
    static RunState state;
    return state;
}

void reset_run_state() {
    RunState& state = run_state();
    state.backend.reset();
    state.error_handler = nullptr;
    state.recorded_line = 0;
    state.error_line = 0;
    state.error_code = 0;
    state.random_generator.seed(0);
    state.scripted_random.clear();
    reset_draw_state();
}

Backend& backend() {
    static NoBackend none;
    RunState& state = run_state();
    return state.backend ? *state.backend : none;
}

bool run_entry(void (*entry)()) {
    RunState& state = run_state();
    try {
        entry();
        return false;
    } catch (const ProgramEnd&) {
        return false;
    } catch (const RuntimeError& error) {
        state.error_line = error.line != 0 ? error.line : state.recorded_line;
        state.error_code = error.code;
    }
    // The trap draws its message even when the error struck in the middle
    // of a measuring pass.
    end_measuring();
    trace_line("trap\t" + std::to_string(state.error_line) + "\t" +
               std::to_string(state.error_code));
    if (state.error_handler) {
        try {
            state.error_handler();
        } catch (const ProgramEnd&) {
        } catch (const RuntimeError&) {
            // An error inside the trap itself: nothing more can be shown.
        }
    }
    return true;
}

}  // namespace platform_detail

using namespace platform_detail;

void raise_error(int code, Loc loc) { throw RuntimeError{code, static_cast<int>(loc.line())}; }

void RT_EVENT_CHECK() { backend().event_check(); }

void RT_IDLE() {
    RT_EVENT_CHECK();
    backend().idle();
}

void RT_SET_ERROR_HANDLER(void (*handler)()) {
    RT_EVENT_CHECK();
    run_state().error_handler = handler;
}

void RT_SET_LINE_NUMBER(int line) {
    RT_EVENT_CHECK();
    run_state().recorded_line = line;
}

int RT_ERROR_LINE() {
    RT_EVENT_CHECK();
    return run_state().error_line;
}

int RT_ERROR_CODE() {
    RT_EVENT_CHECK();
    return run_state().error_code;
}

void RT_EXIT() {
    trace_line("exit");
    throw ProgramEnd{};
}

namespace {

void (*pick(float index, std::initializer_list<void (*)()> targets, Loc loc))() {
    if (!std::isfinite(index)) raise_error(error_illegal_call, loc);
    float k = std::nearbyint(index);
    if (k < 1 || k > static_cast<float>(targets.size())) raise_error(error_illegal_call, loc);
    return targets.begin()[static_cast<std::size_t>(k) - 1];
}

}  // namespace

void RT_JUMP_BY_INDEX(float index, std::initializer_list<void (*)()> targets, Loc loc) {
    RT_EVENT_CHECK();
    // The target runs as a call; the caller returns as soon as it is back.
    pick(index, targets, loc)();
}

void RT_CALL_BY_INDEX(float index, std::initializer_list<void (*)()> targets, Loc loc) {
    RT_EVENT_CHECK();
    pick(index, targets, loc)();
}

// ---------------------------------------------------------------- keys

Text RT_KEY() {
    // The back end's key poll is this operation's event check: it looks at
    // the window's events itself while it waits.
    int code = backend().poll_key();
    if (code < 0) return "";
    trace_line("key\t" + std::to_string(code));
    return Text(1, static_cast<char>(code));
}

bool RT_CURSOR_PHASE() {
    RT_EVENT_CHECK();
    return backend().cursor_phase();
}

}  // namespace lesson

// The trace of what was drawn: one line a drawing call, its kind and its
// numbers joined by tabs, written to the headless runner's file and handed to
// a sink (the tests). Nothing is traced while measuring or drawing a kept
// page again.
#include <cerrno>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "kept_page.h"
#include "surface_state.h"

namespace lesson {

namespace platform_detail {

namespace {

std::FILE* trace_file = nullptr;
bool trace_close_at_end = false;
// Why the trace lost a line (an errno value; 0: nothing lost): a full disk
// or /dev/full takes part of it, and the run must say so at its end.
int trace_lost = 0;
std::function<void(const std::string&)> trace_sink;

}  // namespace

void open_trace(std::FILE* file, bool close_at_end) {
    close_trace();
    trace_file = file;
    trace_close_at_end = close_at_end;
    trace_lost = 0;
}

void open_trace_sink(std::function<void(const std::string&)> sink) { trace_sink = std::move(sink); }

int close_trace() {
    trace_sink = nullptr;
    if (!trace_file) return 0;
    int why = trace_lost;
    if (!why && std::ferror(trace_file)) why = EIO;
    if (trace_close_at_end ? std::fclose(trace_file) != 0 : std::fflush(trace_file) != 0)
        if (!why) why = errno;
    trace_file = nullptr;
    trace_lost = 0;
    return why;
}

bool trace_broken() { return trace_lost != 0; }

bool tracing() { return (trace_file != nullptr || trace_sink) && draw.measuring == 0 && !redrawing; }

void trace_line(const std::string& line) {
    if (trace_sink) trace_sink(line);
    if (!trace_file) return;
    if ((std::fputs(line.c_str(), trace_file) == EOF || std::fputc('\n', trace_file) == EOF) && !trace_lost)
        trace_lost = errno ? errno : EIO;
}

std::string trace_number(double x) {
    if (x == 0) x = 0;  // no "-0"
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%g", x);
    return buffer;
}

std::string fields(std::initializer_list<double> numbers) {
    std::string out;
    for (double n : numbers) {
        out += '\t';
        out += trace_number(n);
    }
    return out;
}

}  // namespace platform_detail

using namespace platform_detail;

void RT_TRACE_PRINT(const char* kind, float x, float y, float colour, const Text& text) {
    if (!tracing()) return;
    trace_line(std::string(kind) + fields({x, y, colour}) + "\t" + to_utf8(text));
}

void RT_TRACE_DOTS(const std::vector<DotPlace>& places) {
    if (!tracing()) return;
    std::string line = "dots" + fields({draw.line_width});
    for (const DotPlace& p : places) line += fields({p.x, p.y, p.drawn ? 1.0 : 0.0});
    trace_line(line);
}

}  // namespace lesson

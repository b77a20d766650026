// The trace of what was drawn: one line a drawing call, its kind and its
// numbers joined by tabs, written to the headless runner's file and handed to
// a sink (the tests). Nothing is traced while measuring or drawing a kept
// page again.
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
std::function<void(const std::string&)> trace_sink;

}  // namespace

void open_trace(std::FILE* file, bool close_at_end) {
    close_trace();
    trace_file = file;
    trace_close_at_end = close_at_end;
}

void open_trace_sink(std::function<void(const std::string&)> sink) { trace_sink = std::move(sink); }

void close_trace() {
    trace_sink = nullptr;
    if (!trace_file) return;
    if (trace_close_at_end)
        std::fclose(trace_file);
    else
        std::fflush(trace_file);
    trace_file = nullptr;
}

bool tracing() { return (trace_file != nullptr || trace_sink) && draw.measuring == 0 && !redrawing; }

void trace_line(const std::string& line) {
    if (trace_sink) trace_sink(line);
    if (!trace_file) return;
    std::fputs(line.c_str(), trace_file);
    std::fputc('\n', trace_file);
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

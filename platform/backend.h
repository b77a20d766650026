// Inside the runtime: the state every RT_ operation shares, and the back end
// (a real window or the headless runner) that supplies keys, the clock and
// the screen. Only platform/*.cpp include this header.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "runtime.h"

namespace lesson::platform_detail {

// What differs between the window and the headless runner.
class Backend {
public:
    virtual ~Backend() = default;
    // The per-operation event check; may throw ProgramEnd (window closed).
    virtual void event_check() = 0;
    // The next key code, or -1 when none is waiting; also the event check of
    // RT_KEY. May throw ProgramEnd.
    virtual int poll_key() = 0;
    virtual bool cursor_phase() = 0;
    virtual std::string time_of_day() = 0;  // "HH:MM:SS"
    // One pass of the error trap's idle loop.
    virtual void idle() = 0;
    virtual void set_title(const std::string& /*utf8*/) {}
    virtual void maximize() {}
};

// The drawing surface: 1440 x 900 logical pixels rasterised at `width` x
// `height` device pixels (the headless runner: a whole multiple of the
// logical size; the window: its picture's size on the screen times the
// samples it averages for each window pixel).
inline constexpr int logical_width = 1440;
inline constexpr int logical_height = 900;

void create_surface(int width, int height);
void destroy_surface();
// Glyphs are set into the surface from their pixels as Cairo painted them
// once at the surface's scale; `true` has Cairo draw every one (to compare
// the two).
void draw_glyphs_through_cairo(bool always);
// A dotted arc's dots are set into the surface from their pixels as Cairo
// fills them, measured for the whole arc at once (draw_dots); `true` fills
// every dot through Cairo on its own (to compare the two).
void fill_dots_one_by_one(bool always);
// A box erased in the page's colour sets only the tiles of it anything was
// drawn on since the page was cleared; `true` sets every pixel of it (to
// compare the two).
void erase_whole_boxes(bool always);
// Opens the font faces the first pages draw with. The window calls it on a
// thread of its own while it opens the display, before anything is drawn.
void load_first_faces();
// What a program says at start-up when no installed face stands in for the
// lessons' gothic or serif (naming the packages that bring them); "" when
// both are there.
std::string missing_fonts();
int surface_width();
int surface_height();
// Counts the surfaces created: a new one holds none of the old pixels.
int surface_generation();
// The window keeps the drawing calls of the page since it was last covered
// whole (off: nothing kept, as in the headless runner).
void keep_page_drawing(bool on);
// Gives the surface a new size at once (the window was resized): the page's
// kept calls draw it again at that size, the same pixels as if the surface
// had had that size all along.
void resize_surface(int width, int height);
// The surface's pixels (XRGB, native byte order) for presenting them.
const unsigned char* surface_pixels();
int surface_stride();
int surface_scale();  // device pixels per logical pixel, rounded to a whole number
// Writes the surface as a PNG to `out` and closes it: false when not every
// byte reached the file (or `out` is nullptr: it could not be opened).
bool write_surface_png(std::FILE* out);
// What was drawn since the window last showed the surface, in device pixels:
// whether the page was cleared, and the rectangles the drawing calls touched
// (since the clearing), joined where they overlap or lie close together.
struct ChangedArea {
    int x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};
// Device pixels set to one value (the cleared page, a filled box that erases
// part of it); within `area` only the pixels in `parts` can have changed.
struct FlatArea {
    ChangedArea area;
    std::uint32_t pixel;  // as the surface holds it (XRGB)
    std::vector<ChangedArea> parts;
};
// Shown in this order: the flat areas, then the rectangles filtered from the
// surface as it is now (among them the flat areas' edges).
struct SurfaceChanges {
    std::vector<FlatArea> flats;
    std::vector<ChangedArea> areas;
};
bool surface_changed();
SurfaceChanges take_surface_changes();  // and forget them
// The whole surface as changes: its one colour and the places drawn on it.
SurfaceChanges take_whole_surface();

// The trace of the headless runner (nullptr: no trace).
void open_trace(std::FILE* file, bool close_at_end);
// Hands every trace line to `sink` as well (until close_trace).
void open_trace_sink(std::function<void(const std::string&)> sink);
// Ends the trace: 0 when every line reached its file, else why not (errno).
int close_trace();
// A line of the trace did not reach its file (a full disk, a pipe whose
// reader has gone): nothing after it can make the trace whole.
bool trace_broken();
bool tracing();
// Writes one event line; fields are joined by tabs.
void trace_line(const std::string& line);
std::string trace_number(double x);  // C's %g

// Draw state that a run starts from: pen width 1, the gothic face at 16,
// no measuring.
void reset_draw_state();
// Leaves every measuring pass at once (the error trap must draw).
void end_measuring();

// Everything the run shares besides the surface.
struct RunState {
    std::unique_ptr<Backend> backend;
    void (*error_handler)() = nullptr;
    int recorded_line = 0;
    int error_line = 0;
    int error_code = 0;
    std::mt19937 random_generator{0};
    std::deque<float> scripted_random;  // returned before the generator's values
};
RunState& run_state();
void reset_run_state();

// Runs the entry and, after a run-time error, the installed handler; returns
// true when the error trap was reached.
bool run_entry(void (*entry)());

Backend& backend();

}  // namespace lesson::platform_detail

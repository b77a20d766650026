// The lesson runtime: window, drawing surface, fonts, keys, texts, numbers,
// clock, random numbers and the error trap, as the lesson code sees them.
//
// Every operation runs the event check first, so closing the window ends the
// program wherever it is, also inside a key wait or a long drawing loop.
// Coordinates are logical pixels on a 1440 x 900 surface, x to the right and
// y downwards. Colours are numbers 0-15 of a fixed palette, 15 the page
// background. Texts are CP932 (Windows Shift-JIS) byte strings.
#pragma once

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <optional>
#include <source_location>
#include <span>
#include <string>
#include <vector>

namespace lesson {

using Text = std::string;  // CP932 bytes
using Loc = std::source_location;

// ---------------------------------------------------------------- errors
// Codes the error screen shows for the run-time errors the lessons can raise.
inline constexpr int error_illegal_call = 5;   // bad argument, index outside a jump list
inline constexpr int error_overflow = 6;       // a real result that is not finite
inline constexpr int error_subscript = 9;      // array index outside 0..bound
inline constexpr int error_division_by_zero = 11;

// A run-time error on its way to the error trap; `line` is the source line of
// the failing statement.
struct RuntimeError {
    int code;
    int line;
};

// Thrown to unwind the whole program when it ends: the window was closed,
// RT_EXIT ran, or (headless) the scripted keys ran out.
struct ProgramEnd {};

[[noreturn]] void raise_error(int code, Loc loc = Loc::current());

// Checked real arithmetic: a faulting operation reaches the error trap with
// the caller's line instead of handing infinity or NaN onwards.
float DIV(float a, float b, Loc loc = Loc::current());
float MOD(float a, float b, Loc loc = Loc::current());  // whole-number remainder
float SQR(float x, Loc loc = Loc::current());
float CHECKED(float x, Loc loc = Loc::current());       // error unless finite
int to_int(float x, Loc loc = Loc::current());          // nearest whole number, checked

// ---------------------------------------------------------------- window set-up
void RT_SET_PIXEL_UNITS();
void RT_MAXIMIZE_WINDOW();
void RT_CLEAR();
void RT_SET_WINDOW_TITLE(const Text& title);

// ---------------------------------------------------------------- drawing
// Drawing outside the surface is clipped silently; a colour outside 0-15 is
// error_illegal_call and a coordinate or size that is not finite is
// error_overflow, both with the caller's line.
// mode 0 segment, 1 box outline, 2 filled box (border `colour`, inside `fill`).
// With `step` the second point is (x1 + x2, y1 + y2).
void RT_LINE(float x1, float y1, bool step, float x2, float y2, float colour,
             int mode = 0, float fill = -1, Loc loc = Loc::current());
// Angles are fractions of a full turn, clockwise on the screen from +x;
// start = end = 0 draws the whole circle or ellipse (vertical radius r * aspect).
// A filled figure without a fill colour (fill < 0) is filled in `colour`.
void RT_CIRCLE(float cx, float cy, float r, float colour, float aspect = 1,
               float start = 0, float end = 0, bool filled = false, float fill = -1,
               Loc loc = Loc::current());
// Points as x1, y1, x2, y2, ...; joined in order, never closed.
void RT_POLYLINE(const std::vector<float>& xy, float colour, bool filled = false,
                 float fill = -1, Loc loc = Loc::current());
void RT_SET_LINE_WIDTH(float width, Loc loc = Loc::current());  // whole pixels, at least 1
float RT_GET_LINE_WIDTH();

// The first cell's top-left at (x, y); a one-byte character fills a cell
// h * size / 2 wide, a two-byte one h * size wide, both v * size tall.
void RT_TEXT(float x, float y, const Text& text, float h, float v, float colour,
             Loc loc = Loc::current());
// How the ink of a formula sign sits in its cell, for the signs whose font
// glyph misreads when stretched to the cell (a decimal point squashed flat, a
// multiplication sign as tall as a digit). The text keeps its cell and its
// trace; only its ink changes. Meant for a text of one character; a field
// left out keeps what the cell gives.
struct GlyphInk {
    float em = 0;                   // the glyph in its own proportions, with a square em this many pixels
    std::optional<float> centre_x{};  // the ink's centre across
    std::optional<float> centre_y{};  // the ink's centre down
    float dot = 0;    // a round dot of this diameter instead of the glyph (on the cell's baseline unless centre_y)
    float cross = 0;  // a multiplication sign instead: two strokes this wide across a square `em` wide
};
void RT_TEXT(float x, float y, const Text& text, float h, float v, float colour, const GlyphInk& ink,
             Loc loc = Loc::current());
void RT_SET_FONT_NAME(const Text& face);  // CP932 face name
void RT_SET_FONT_SIZE(float size, Loc loc = Loc::current());
void RT_SET_FONT_BOLD(bool on);
void RT_SET_FONT_ITALIC(bool on);
Text RT_GET_FONT_NAME();
float RT_GET_FONT_SIZE();
bool RT_GET_FONT_BOLD();
bool RT_GET_FONT_ITALIC();

// While measuring, drawing operations change state (pen, fonts) as usual but
// leave no pixels and no trace. Calls nest.
void RT_BEGIN_MEASURE();
void RT_END_MEASURE();

// Where texts stand, for marks that make room for them (a dotted length arc
// leaves out its dots beside a label, as a dimension line breaks for its
// text). A dot here is a dot of the dotted arcs: RT_CIRCLE of radius 0.5,
// filled, with the pen in force, measured as it shows at one device pixel a
// logical pixel.
// The glyphs printed from begin_one_text to its end_one_text make one text (a
// label, a line of the lesson): a dotted arc keeps out from between its
// glyphs, not only clear of each glyph. Calls nest, the outermost making the
// text; each call of RT_TEXT outside them prints a text of its own. OneText
// opens one for as long as it lives.
void begin_one_text();
void end_one_text();
struct OneText {
    OneText() { begin_one_text(); }
    ~OneText() { end_one_text(); }
    OneText(const OneText&) = delete;
    OneText& operator=(const OneText&) = delete;
};
// Whether a dot at (x, y) keeps its room from every text printed on the page
// and not covered since, and from a previewed text, as dot_clear_of_ink asks
// it of each (the text's glyphs tell its TextSigns).
bool dot_clear_of_text(float x, float y);
// Whether two such dots touch: no blank pixel between their inks.
bool dots_touch(float x1, float y1, float x2, float y2);
// Which dots of a dotted arc, at (xy[0], xy[1]), (xy[2], xy[3]) ... in its
// order, it draws beside the texts dot_clear_of_text asks of (1: drawn).
// Its two ends always, so that it reaches the points it measures between; a
// dot with touching dots on both sides always, as a run of touching dots
// shows as a solid line (a side coloured by an arc of height 0) that never
// breaks; the dot at a run's end where it keeps off the places of a
// number's signs (else the run is shortened, never broken); any other dot
// where it keeps its room from every text and off a number's full stop
// (dot_clear_of_ink).
std::vector<char> dots_kept_beside_texts(const std::vector<float>& xy);
// Measures the pixels of the dots at (xy[0], xy[1]), (xy[2], xy[3]) ... with
// the pen in force, those not measured yet, all at once: an arc about to ask
// of its dots one by one asks Cairo for them together first.
void measure_dots(const std::vector<float>& xy);
// A preview is a measuring pass whose texts count as ink where they would
// stand: begin it, print, end it, draw what makes room, then forget it.
void begin_text_preview();
void end_text_preview();
void forget_text_preview();

// The ink of what a label keeps clear of, pixel for pixel as the page shows
// it at one device pixel a logical pixel (the pixels the headless page sets):
// rows of pixels x0 <= x < x1 at height y, top row first.
struct InkRun {
    int y, x0, x1;
};
using InkRuns = std::vector<InkRun>;
// What a text is, besides its ink, for the dots of an arc beside it: a mark
// of one sign (△, ▲, ○, ①, a point's letter) or a text of several glyphs,
// and whether it reads as a number (it holds a digit).
struct TextSigns {
    bool several = false;
    bool number = false;
};
// Whether a dot of the dotted arcs at (x, y) keeps its room from one text
// whose ink is `ink`:
// - two blank pixels from the ink, whatever the text: a mark of one sign
//   stands beside the arc, and the arc breaks only where the mark's ink
//   stands on it;
// - in a text of several glyphs, no dot between them: none on the rows of
//   the ink's box with the text's ink both before and after it (a dot
//   between "4" and "c" of "15.4cm" reads as a second decimal point);
// - past a number's end, the 6 px on its lowest 6 rows are where its full
//   stop would stand ("6cm." where an arc passes its label's end): on those
//   rows it keeps its two blank pixels from them as from ink;
// - nothing more before a number's start: there a separate dot reads as one
//   of its row of dots, which goes on before the number at the same step.
// The end dot of a run of touching dots (`run_end`) keeps none of that room,
// as the run shows as a solid line; it keeps off the places of a number's
// signs only: past either end of a number, the 6 px on its lowest 6 rows are
// where a full stop or a decimal point would stand ("11.3cm." where an arc
// curls into its point past its label, or ".4cm"), and on those rows it keeps
// its two blank pixels from them as from ink.
// dot_clear_of_text asks this of every text; a figure that works out where
// its arcs will break before it draws them asks it too.
bool dot_clear_of_ink(float x, float y, const InkRuns& ink, TextSigns signs, bool run_end = false);
// A text beside a dotted arc that is not drawn yet (a figure works out where
// its arcs will break before it draws them): its ink and what it is.
struct TextBesideDots {
    const InkRuns* ink;
    TextSigns signs;
};
// Which dots of a dotted arc it draws beside those texts alone, as
// dots_kept_beside_texts decides beside the page's.
std::vector<char> dots_kept_beside(const std::vector<float>& xy, std::span<const TextBesideDots> texts);
// ... as it draws them with the pen `pen`, whatever pen is in force.
std::vector<char> dots_kept_beside(const std::vector<float>& xy, std::span<const TextBesideDots> texts, float pen);
// The ink of the texts printed in the text preview now open or just ended
// (before it is forgotten): the glyphs as the page would paint them.
InkRuns previewed_text_ink();
// What those texts are, taken as one as their ink is: several glyphs, a number.
TextSigns previewed_text_signs();
// The ink of the glyphs printed on the page and not covered since whose ink
// boxes meet the box, glyph by glyph.
std::vector<InkRuns> standing_text_ink(float left, float top, float right, float bottom);
// A line of a figure as RT_LINE drew it, with the pen it drew with.
struct DrawnLine {
    float x1, y1, x2, y2, pen;
};
// A point's name that no place leaves clear of the figure but for the lines
// through its point (px, py) breaks those lines round it, as a dimension line
// breaks for its text: every pixel within `blank` px of the ink (across, down
// or slanting; each row of the ink filled from its first pixel to its last,
// the inside of a letter with it) is cleared of the lines through the point
// drawn before (`drawn`, as RT_LINE drew them), and a line RT_LINE draws
// after that passes through the point (platform/line_through.h) or is one of
// `drawn` (a line the label engine found under the name) leaves it blank,
// until an erase covers it whole or the page is cleared. Nothing else
// breaks there: other lines, arcs, dots, marks, fills and texts show whole.
// A `halo` event in the trace, with the box round the name's halo, `blank`
// and the point, and where it takes pixels beyond it, the box of all it
// clears. `taken`: pixels of those lines beyond the halo that break with it:
// a piece of a line too short to stand on its own beside the name, which
// would read as a mark of its own.
void break_strokes_around(const InkRuns& ink, int blank, float px, float py, const std::vector<DrawnLine>& drawn,
                          const InkRuns& taken = {});
// The pixels a halo round `ink` clears: each row of the ink filled from its
// first pixel to its last, grown by `blank` px across, down and slanting.
InkRuns halo_pixels(const InkRuns& ink, int blank);
// The pixels a line from (x1, y1) to (x2, y2) sets with the pen in force, as
// RT_LINE draws a segment: remembered, and good until line_ink is asked
// again (the record of lines may be dropped then).
const InkRuns& line_ink(float x1, float y1, float x2, float y2);
// ... with the pen `pen` (whole pixels, as RT_SET_LINE_WIDTH takes it),
// whatever pen is in force.
const InkRuns& line_ink(float x1, float y1, float x2, float y2, float pen);
// The pixels an arc of the circle about (cx, cy) with radius r sets with the
// pen in force, from `start` to `end` (fractions of a turn, as RT_CIRCLE
// takes them; start = end: the whole circle).
InkRuns arc_ink(float cx, float cy, float r, float start, float end);
InkRuns arc_ink(float cx, float cy, float r, float start, float end, float pen);
// The pixels of a dot of the dotted arcs at (x, y) (RT_CIRCLE of radius 0.5,
// filled, with the pen in force).
InkRuns dot_ink(float x, float y);
// The dots of a dotted arc at (xy[0], xy[1]), (xy[2], xy[3]) ... as the page
// draws them with the pen `pen`, whatever pen is in force: each dot's pixels,
// and whether it touches the dot before or after it (dots_touch: a run of
// touching dots shows as a line).
struct ArcDotsInk {
    std::vector<InkRuns> dots;
    std::vector<char> touching;
};
ArcDotsInk arc_dots_ink(const std::vector<float>& xy, float pen);

// Trace notes for the two text printers (`print` and `plain` events); nothing
// outside a headless run with a trace, nothing while measuring.
void RT_TRACE_PRINT(const char* kind, float x, float y, float colour, const Text& text);
// A trace note for a run of dots (a dotted arc), before its dots are drawn:
// every place the run has a dot for, and whether the dot is drawn there or
// left out for a text (a `dots` event: the pen, then x, y and 1 or 0 for
// each place).
struct DotPlace {
    float x, y;
    bool drawn;
};
void RT_TRACE_DOTS(const std::vector<DotPlace>& places);
// The run's dots drawn (those whose `drawn` is set), each as
// RT_CIRCLE(x, y, 0.5, colour, 1, 0, 0, true) draws it and traces it, their
// pixels asked of Cairo for the whole run at once and kept: an arc's dots,
// filled one by one through Cairo, cost a dotted page most of its drawing,
// and a figure drawn again draws the same dots again.
void draw_dots(const std::vector<DotPlace>& places, float colour, Loc loc = Loc::current());

// ---------------------------------------------------------------- keys
// The next key as a one-character text, or "" at once when none is waiting.
// Enter 13, Backspace 8, clearing key 12, arrows right/left/up/down 28-31;
// printable keys their character; every other key a code of key_codes below.
// When no key is waiting it shows the surface and sleeps briefly on the
// event queue, so a polling loop does not burn a core.
Text RT_KEY();

// The codes of the keys that type no character. Any key a learner presses
// ends a step pause, so the keys the lessons do not name get codes too; none
// lies between "-" and "9", the number field's keys, so the field ignores
// them as it ignores letters. Lone modifier and input-switch keys have none.
namespace key_codes {
inline constexpr int backspace = 8;
inline constexpr int clear = 12;  // Delete and the clearing keys
inline constexpr int enter = 13;
inline constexpr int right = 28, left = 29, up = 30, down = 31;
inline constexpr int home = 1, end = 2, page_up = 3, page_down = 4, insert = 5;
inline constexpr int tab = 9;
inline constexpr int escape = 27;
inline constexpr int f1 = 14;     // F1 to F12 are 14 to 25
inline constexpr int other = 26;  // any other key: F13 and beyond, Pause, Print Screen, Menu ...
}  // namespace key_codes
// Whether a blinking cursor should be shown now (a steady visible rate,
// independent of how fast the key loop polls).
bool RT_CURSOR_PHASE();

// ---------------------------------------------------------------- texts
int RT_LENGTH(const Text& s);
Text RT_HEAD(const Text& s, float n);
Text RT_TAIL(const Text& s, float n);
Text RT_SUBSTRING(const Text& s, float pos, float n = -1);  // n < 0: to the end
int RT_FIND(const Text& s, const Text& pattern, float start = 1);
bool is_lead_byte(unsigned char c);  // first byte of a two-byte CP932 character
int RT_CHAR_LENGTH(const Text& s);
Text RT_CHAR_HEAD(const Text& s, float n);
Text RT_CHAR_TAIL(const Text& s, float n);
Text RT_CHAR_SUBSTRING(const Text& s, float pos, float n = -1);
int RT_CHAR_FIND(const Text& s, const Text& pattern, float start = 1);
// The one-byte text of a code 0-255 (a code above 255 gives the two-byte
// character lead * 256 + trail); any other code is a run-time error.
Text RT_CHAR_OF_CODE(float code, Loc loc = Loc::current());
// The byte code of the first character (lead * 256 + trail for a two-byte
// one); the empty text is a run-time error.
int RT_CODE_OF_CHAR(const Text& s, Loc loc = Loc::current());

// CP932 <-> UTF-8 through iconv. Lesson texts are written as UTF-8 literals
// and converted once with the _sj suffix: "番号"_sj.
Text to_cp932(const std::string& utf8);
std::string to_utf8(const Text& cp932);
const Text& operator""_sj(const char* utf8, std::size_t length);

// ---------------------------------------------------------------- numbers
float RT_PARSE_NUMBER(const Text& s);  // leading decimal number, 0 for none
Text RT_FORMAT_NUMBER(float x);        // " 5", "-2", " .5": a blank before non-negatives
float RT_POWER(float a, float b, Loc loc = Loc::current());
float RT_ARCTAN(float x);
float RT_FLOOR(float x);
float RT_NEGATE(float x);
template <class T>
void RT_EXCHANGE(T& a, T& b) {
    T t = a;
    a = b;
    b = t;
}

// ---------------------------------------------------------------- clock, random
Text RT_TIME();  // "HH:MM:SS"
void RT_SEED_RANDOM(int seed);
float RT_RANDOM();  // [0, 1)

// ---------------------------------------------------------------- control
void RT_EVENT_CHECK();
void RT_IDLE();  // one empty pass of an idle loop (the error trap's)
void RT_SET_ERROR_HANDLER(void (*handler)());
void RT_SET_LINE_NUMBER(int line);
int RT_ERROR_LINE();
int RT_ERROR_CODE();
[[noreturn]] void RT_EXIT();
// Continue at / call the index-th (1-based) of a list; an index outside the
// list is a run-time error.
void RT_JUMP_BY_INDEX(float index, std::initializer_list<void (*)()> targets,
                      Loc loc = Loc::current());
void RT_CALL_BY_INDEX(float index, std::initializer_list<void (*)()> targets,
                      Loc loc = Loc::current());

// ---------------------------------------------------------------- running
struct HeadlessOptions {
    // Key codes typed in order. A key arrives after RT_KEY has once found the
    // queue empty, as a learner's key arrives while the program waits; when
    // they have run out, the next wait ends the run (trace `end`).
    std::vector<int> keys;
    std::string clock = "00:00:00";   // what RT_TIME reads
    std::vector<float> random_values; // first values RT_RANDOM returns
    std::string png_path;             // write the surface here at the end
    std::string trace_path;           // "-" for standard output
    // The trace and the picture already open (the runner opens its files as
    // it checks its options, so that nothing comes between the check and
    // the write): written through and closed at the end, the paths above
    // only naming them in messages. Without them the paths are opened.
    std::FILE* trace_file = nullptr;
    std::FILE* png_file = nullptr;
    // Each trace line as it is written, for a driver inside the same process
    // (a drawing event arrives before its pixels are drawn).
    std::function<void(const std::string& line)> trace_sink;
    // Asked for further keys when the script has run out and the program
    // waits for one, so that a driver can answer what the page shows; none
    // ends the run as usual.
    std::function<std::vector<int>()> more_keys;
    int scale = 1;  // device pixels per logical pixel of the surface, as on a fine screen
    // Called once the run can draw (the lessons' fonts are there), before
    // anything is drawn or written: a tool's files become the run's here, so
    // that a run that cannot start leaves every file as it was. false ends
    // the run there with status 2 (the tool has said why).
    std::function<bool()> on_drawing_start;
};

// Runs a program (its entry never returns) in a real window, and ends the
// process: with status 0 once the program ends or its window is closed or
// taken away by another client (destroyed, its connection killed), without
// taking the window down piece by piece; with status 1, after one line that
// says why, where no window can be opened or the lessons' fonts are missing.
[[noreturn]] void run_in_window(void (*entry)(), const char* window_title);

// A real window that types scripted keys instead of reading the keyboard:
// for measuring the window as a learner uses it, and for checking that what
// it shows is the whole surface, copied or scaled.
struct WindowScript {
    // Typed as in a headless run: a key arrives once the program has found
    // nothing waiting, by which time the window shows the step's picture.
    std::vector<int> keys;
    std::string clock = "00:00:00";  // what RT_TIME reads
    int width = 1728, height = 1080;  // the window's size in pixels
    // After this many keys (-1: never) the window takes the second size, as
    // when a learner resizes it.
    int resize_after_keys = -1;
    int resize_width = 0, resize_height = 0;
    int runs = 1;                     // runs of the program, one after another, on the same keys
    int linger_ms = 0;                // after the last key, wait this long as the window waits
    // Before each key but the first, wait this long as the window waits for
    // a learner's key (a learner's pace: a key every 50 ms or so).
    int key_gap_ms = 0;
    bool check_frames = false;        // compare every shown picture with the whole surface shown afresh
    std::string picture_path;         // at the end: the window's picture as a PPM ("": none)
    std::string surface_png_path;     // at the end: the surface as a PNG ("": none)
    // The two files already open, as the headless runner's may be: written
    // through and closed at the end, the paths above only naming them.
    std::FILE* picture_file = nullptr;
    std::FILE* surface_png_file = nullptr;
    // Called once the window is open and the lessons' fonts are there,
    // before anything is drawn or written: a tool's files become the run's
    // here, so that a run that cannot start leaves every file as it was.
    // false ends the run there, as one whose window could not be opened (the
    // tool has said why).
    std::function<bool()> on_drawing_start;
};
struct WindowScriptResult {
    bool opened = false;  // false: no window could be opened (or on_drawing_start refused the run)
    bool files_written = true;  // false: the picture or the PNG was not written whole (said on stderr)
    // For each run, the processor time of the process (ms) when each key
    // was typed and, last, when the run ended at a wait with its picture shown.
    std::vector<std::vector<double>> key_cpu_ms;
    // When the program first waited for a key with its picture shown (the
    // menu): the monotonic clock and the process's processor time, in ms.
    double first_picture_clock_ms = -1;
    double first_picture_cpu_ms = -1;
    long frames_checked = 0;
    // Shown pictures that were not the whole surface shown afresh, or whose
    // surface had not the size the window asks for.
    long frames_differing = 0;
    long frames_copied = 0;   // pictures of a surface shown pixel for pixel
    long frames_reduced = 0;  // pictures averaged from 2 x 2 (or more) surface pixels each
};
WindowScriptResult run_in_window_scripted(void (*entry)(), const char* window_title,
                                          const WindowScript& script);
// Run a program headlessly on the same surface; 0 after exit or the keys ran
// out, 3 when the error trap was reached, 1 when the lessons' fonts are not
// installed, 2 when the trace or the picture was not written whole.
int run_headless(void (*entry)(), const HeadlessOptions& options);

}  // namespace lesson

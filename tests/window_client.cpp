// window-client: a tiny X client that plays the learner and the window
// manager for the window checks: it finds a program's window, types keys into
// it, tells whether its picture changed, and closes it the way a window
// manager does when the close button is clicked (WM_DELETE_WINDOW), or takes
// it away as another client may (destroyed, or its client killed as xkill
// does).
//
//   window-client display             succeed once the display takes this client
//   window-client wait PID SECONDS    print the id of PID's window once it is shown
//   window-client keys WINDOW KEYS    type keys ("1{enter}", as the headless runner reads them)
//   window-client picture WINDOW      print a checksum of the window's pixels
//   window-client pictures WINDOW MS  print the checksums of every picture the
//                                     window showed over MS milliseconds, read
//                                     one after another, each once, in order
//   window-client close WINDOW        send the window-close request; print when it
//                                     went, in microseconds since the epoch
//   window-client destroy WINDOW      destroy the window (XDestroyWindow)
//   window-client kill WINDOW         close the connection of the window's client
//                                     (XKillClient, as xkill does)
//   window-client latency WINDOW PID XVFB_PID COUNT OFFSETS MARGIN
//                                     type COUNT keys ("1" and BackSpace in turn),
//                                     each OFFSETS[i] ms (a comma list, used in
//                                     turn) after a picture of the blinking
//                                     cursor, and print for each key: its offset,
//                                     the ms from the key sent to its picture on
//                                     the screen, the ms of that time the
//                                     program and the display were busy or kept
//                                     from a processor, and the tries (see
//                                     latency())
#include "tools/window_close.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

int usage() {
    std::fputs(
        "usage: window-client display | wait PID SECONDS | keys WINDOW KEYS | picture WINDOW |\n"
        "                     pictures WINDOW MS | close WINDOW | destroy WINDOW | kill WINDOW |\n"
        "                     latency WINDOW PID XVFB_PID COUNT OFFSETS MARGIN\n",
        stderr);
    return 2;
}

// A request on a window that has just gone away is not this tool's failure:
// the check that called it looks at the process, not at X errors.
int ignore_errors(Display*, XErrorEvent*) { return 0; }

int wait_for_window(Display* display, long pid, double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        const Window window = lesson::window_of(display, static_cast<pid_t>(pid));
        if (window != None) {
            std::printf("0x%lx\n", window);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::fprintf(stderr, "window-client: no window of process %ld within %g s\n", pid, seconds);
    return 1;
}

// Presses and releases the key of `symbol` in the window, `pause` after each.
void send_key(Display* display, Window window, KeySym symbol,
              std::chrono::milliseconds pause = std::chrono::milliseconds(30)) {
    XKeyEvent key{};
    key.display = display;
    key.window = window;
    key.root = DefaultRootWindow(display);
    key.subwindow = None;
    key.time = CurrentTime;
    key.same_screen = True;
    key.keycode = XKeysymToKeycode(display, symbol);
    key.state = 0;
    for (int type : {KeyPress, KeyRelease}) {
        key.type = type;
        XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
                   reinterpret_cast<XEvent*>(&key));
        XFlush(display);
        if (pause.count() > 0) std::this_thread::sleep_for(pause);
    }
}

int type_keys(Display* display, Window window, const std::string& keys) {
    XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    struct Named {
        const char* name;
        KeySym symbol;
    };
    const Named named[] = {{"enter", XK_Return}, {"bs", XK_BackSpace}, {"clear", XK_Delete},
                           {"right", XK_Right},  {"left", XK_Left},    {"up", XK_Up},
                           {"down", XK_Down}};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == '{') {
            std::size_t close = keys.find('}', i);
            std::string name = keys.substr(i + 1, close == std::string::npos ? 0 : close - i - 1);
            KeySym symbol = NoSymbol;
            for (const Named& n : named)
                if (name == n.name) symbol = n.symbol;
            if (symbol == NoSymbol) {
                std::fprintf(stderr, "window-client: unknown key {%s}\n", name.c_str());
                return 2;
            }
            send_key(display, window, symbol);
            i = close;
        } else {
            // Digits, "-", ".", "/" and small letters need no shift on the
            // virtual server's keyboard.
            char one[2] = {keys[i], 0};
            send_key(display, window, XStringToKeysym(one[0] == '-'   ? "minus"
                                                      : one[0] == '.' ? "period"
                                                      : one[0] == '/' ? "slash"
                                                                      : one));
        }
    }
    XSync(display, False);
    return 0;
}

// A checksum of the window's pixels (FNV-1a): equal pictures, equal sums.
bool picture_sum(Display* display, Window window, unsigned long long& sum) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return false;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) {
        std::fputs("window-client: cannot read the window's pixels\n", stderr);
        return false;
    }
    sum = 1469598103934665603ULL;
    // The common layout, 32 bits a pixel, read straight from the rows: a
    // picture is read in a few milliseconds, so that a wait for the window
    // to show its pictures reads many of them.
    const bool whole_words = image->bits_per_pixel == 32 && image->byte_order == LSBFirst;
    for (int y = 0; y < image->height; ++y) {
        const auto* row = reinterpret_cast<const unsigned char*>(image->data) +
                          static_cast<std::ptrdiff_t>(y) * image->bytes_per_line;
        for (int x = 0; x < image->width; ++x) {
            unsigned long pixel;
            if (whole_words) {
                std::uint32_t word;
                std::memcpy(&word, row + 4 * x, 4);
                pixel = word;
            } else {
                pixel = XGetPixel(image, x, y);
            }
            sum ^= pixel & 0xFFFFFF;
            sum *= 1099511628211ULL;
        }
    }
    XDestroyImage(image);
    return true;
}

int picture(Display* display, Window window) {
    unsigned long long sum = 0;
    if (!picture_sum(display, window, sum)) return 1;
    std::printf("%016llx\n", sum);
    return 0;
}

// The window's pictures over `ms` milliseconds, read one after another with
// a short pause between them (the program shares the server with this
// client), each printed once in the order of their sums: a blinking
// cursor shows both its phases among them when `ms` passes its period.
int pictures(Display* display, Window window, double ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(ms);
    std::set<unsigned long long> shown;
    do {
        unsigned long long sum = 0;
        if (!picture_sum(display, window, sum)) return 1;
        shown.insert(sum);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < end);
    for (unsigned long long sum : shown) std::printf("%016llx\n", sum);
    return 0;
}

// A checksum of the pixels of `area` of the window (FNV-1a), read in a
// fraction of a millisecond when the area is small.
struct Area {
    int x = 0, y = 0, w = 0, h = 0;
};

bool area_sum(Display* display, Window window, const Area& a, unsigned long long& sum) {
    XImage* image = XGetImage(display, window, a.x, a.y, static_cast<unsigned>(a.w), static_cast<unsigned>(a.h),
                              AllPlanes, ZPixmap);
    if (!image) return false;
    sum = 1469598103934665603ULL;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            sum ^= XGetPixel(image, x, y) & 0xFFFFFF;
            sum *= 1099511628211ULL;
        }
    XDestroyImage(image);
    return true;
}

// Where the window's picture changes while nobody types: the blinking
// cursor, found by reading the whole window for a second (four blinks) and
// keeping the box of every pixel that changed.
bool blinking_area(Display* display, Window window, Area& found) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return false;
    const Area whole{0, 0, attributes.width, attributes.height};
    XImage* first = XGetImage(display, window, 0, 0, static_cast<unsigned>(whole.w), static_cast<unsigned>(whole.h),
                              AllPlanes, ZPixmap);
    if (!first) return false;
    int x0 = whole.w, y0 = whole.h, x1 = -1, y1 = -1;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
    while (std::chrono::steady_clock::now() < end) {
        XImage* now = XGetImage(display, window, 0, 0, static_cast<unsigned>(whole.w),
                                static_cast<unsigned>(whole.h), AllPlanes, ZPixmap);
        if (!now) break;
        for (int y = 0; y < whole.h; ++y)
            for (int x = 0; x < whole.w; ++x)
                if ((XGetPixel(now, x, y) & 0xFFFFFF) != (XGetPixel(first, x, y) & 0xFFFFFF)) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
        XDestroyImage(now);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    XDestroyImage(first);
    if (x1 < 0) return false;
    // The digit typed takes the cursor's place, and the cursor moves on.
    found.x = std::max(0, x0 - 8);
    found.y = std::max(0, y0 - 8);
    found.w = std::min(whole.w, x1 + 48) - found.x;
    found.h = std::min(whole.h, y1 + 8) - found.y;
    return true;
}

// How long the latency check waits for a blink or a key's picture before it
// takes the program for hung: a guard, far beyond a blink's quarter second
// and a key's few milliseconds, so that a machine busy with other work does
// not fail it; how late a picture came is judged against the processor time
// the program and the display had (see latency()).
constexpr double hang_guard_ms = 30000;

double now_ms() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The ms a process's main thread (or this one's, for "self") has run and
// waited to run, from the kernel's schedstat.
double busy_ms(const std::string& pid) {
    std::ifstream in("/proc/" + pid + "/schedstat");
    double run_ns = 0, wait_ns = 0;
    in >> run_ns >> wait_ns;
    return (run_ns + wait_ns) / 1e6;
}

double waiting_ms(const std::string& pid) {
    std::ifstream in("/proc/" + pid + "/schedstat");
    double run_ns = 0, wait_ns = 0;
    in >> run_ns >> wait_ns;
    return wait_ns / 1e6;
}

// Keys typed at chosen moments after a blink of the cursor, each timed up
// to its picture on the screen: the watched area read again and again
// until it changes. Beside each time, the part of it that no timer can
// explain: what the program's main thread ran or waited for a processor,
// and what the display and this client waited for one (a busy machine).
// A picture held back until a timer ran out shows as a time far beyond it.
// A key whose time passes that by more than `margin_ms` is typed again at
// the same offset, twice at most: a busy machine may hold one key back
// where no processor time shows it (a page fault, another thread), but a
// picture held back for a timer is held back every time. Each line gives
// the last try and how many tries it took.
int latency(Display* display, Window window, const std::string& pid, const std::string& xvfb_pid, long count,
            const std::string& offsets_text, double margin_ms) {
    std::vector<double> offsets;
    for (std::size_t start = 0; start <= offsets_text.size();) {
        std::size_t comma = offsets_text.find(',', start);
        if (comma == std::string::npos) comma = offsets_text.size();
        offsets.push_back(std::atof(offsets_text.substr(start, comma - start).c_str()));
        start = comma + 1;
    }
    XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
    XSync(display, False);
    Area area;
    if (!blinking_area(display, window, area)) {
        std::fputs("window-client: no blinking cursor in the window\n", stderr);
        return 1;
    }
    const KeySym keys[] = {XK_1, XK_BackSpace};
    long typed = 0;  // keys sent, so that "1" and BackSpace take turns whatever is typed again
    unsigned long long sum = 0, before = 0;
    if (!area_sum(display, window, area, sum)) return 1;
    int tries = 1;
    for (long k = 0; k < count; ++k) {
        // A blink: the area changes while no key is on its way. The key's
        // own picture came at least 30 ms ago, long before.
        before = sum;
        const double give_up = now_ms() + hang_guard_ms;
        while (sum == before && now_ms() < give_up) {
            if (!area_sum(display, window, area, sum)) return 1;
            usleep(100);
        }
        if (sum == before) {
            std::fputs("window-client: the cursor stopped blinking\n", stderr);
            return 1;
        }
        const double blink = now_ms();
        const double offset = offsets[static_cast<std::size_t>(k) % offsets.size()];
        while (now_ms() < blink + offset) usleep(100);
        if (!area_sum(display, window, area, before)) return 1;
        const double program0 = busy_ms(pid), display0 = waiting_ms(xvfb_pid), self0 = waiting_ms("self");
        send_key(display, window, keys[typed++ % 2], std::chrono::milliseconds(0));
        const double sent = now_ms();
        sum = before;
        while (sum == before && now_ms() < sent + hang_guard_ms) {
            if (!area_sum(display, window, area, sum)) return 1;
            usleep(100);
        }
        const double shown = now_ms();
        if (sum == before) {
            std::fprintf(stderr, "window-client: key %ld showed no picture within %.0f s\n", k + 1, hang_guard_ms / 1000);
            return 1;
        }
        const double busy = (busy_ms(pid) - program0) + (waiting_ms(xvfb_pid) - display0) +
                            (waiting_ms("self") - self0);
        if (shown - sent > busy + margin_ms && tries < 3) {
            ++tries;
            --k;  // the same key at the same offset after the next blink
        } else {
            std::printf("%.1f %.3f %.3f %d\n", offset, shown - sent, busy, tries);
            std::fflush(stdout);
            tries = 1;
        }
        // The key's picture settles before the next blink is looked for.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        if (!area_sum(display, window, area, sum)) return 1;
    }
    return 0;
}

int close_window(Display* display, Window window) {
    lesson::send_close_request(display, window);
    // The moment the request left, on the clock the shell's $EPOCHREALTIME
    // reads: the time a program takes to end is counted from here, not from
    // this tool's own start, which a busy machine may delay.
    timeval sent{};
    gettimeofday(&sent, nullptr);
    XSync(display, False);
    std::printf("%lld\n", static_cast<long long>(sent.tv_sec) * 1000000 + sent.tv_usec);
    return 0;
}

// Another client takes the window away: destroys it, or ends its client's
// connection to the display. Done once the server has done it.
int take_away(Display* display, Window window, bool kill_client) {
    if (kill_client)
        XKillClient(display, window);
    else
        XDestroyWindow(display, window);
    XSync(display, False);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    std::string command = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        const char* name = std::getenv("DISPLAY");
        std::fprintf(stderr, "window-client: cannot open the display %s\n", name ? name : "(DISPLAY is not set)");
        return 1;
    }
    XSetErrorHandler(ignore_errors);
    int status;
    if (command == "display" && argc == 2) {
        status = 0;
    } else if (command == "wait" && argc == 4) {
        status = wait_for_window(display, std::strtol(argv[2], nullptr, 10), std::atof(argv[3]));
    } else if (command == "keys" && argc == 4) {
        status = type_keys(display, std::strtoul(argv[2], nullptr, 0), argv[3]);
    } else if (command == "picture" && argc == 3) {
        status = picture(display, std::strtoul(argv[2], nullptr, 0));
    } else if (command == "pictures" && argc == 4) {
        status = pictures(display, std::strtoul(argv[2], nullptr, 0), std::atof(argv[3]));
    } else if (command == "latency" && argc == 8) {
        status = latency(display, std::strtoul(argv[2], nullptr, 0), argv[3], argv[4], std::atol(argv[5]), argv[6],
                         std::atof(argv[7]));
    } else if (command == "close" && argc == 3) {
        status = close_window(display, std::strtoul(argv[2], nullptr, 0));
    } else if ((command == "destroy" || command == "kill") && argc == 3) {
        status = take_away(display, std::strtoul(argv[2], nullptr, 0), command == "kill");
    } else {
        status = usage();
    }
    XCloseDisplay(display);
    return status;
}

// window-client: a tiny X client that plays the learner and the window
// manager for the window checks: it finds a program's window, types keys into
// it, tells whether its picture changed, and closes it the way a window
// manager does when the close button is clicked (WM_DELETE_WINDOW).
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
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <sys/time.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

int usage() {
    std::fputs(
        "usage: window-client display | wait PID SECONDS | keys WINDOW KEYS | picture WINDOW |\n"
        "                     pictures WINDOW MS | close WINDOW\n",
        stderr);
    return 2;
}

// A request on a window that has just gone away is not this tool's failure:
// the check that called it looks at the process, not at X errors.
int ignore_errors(Display*, XErrorEvent*) { return 0; }

long window_pid(Display* display, Window window) {
    Atom pid_atom = XInternAtom(display, "_NET_WM_PID", True);
    if (pid_atom == None) return -1;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && count == 1 && format == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

bool viewable(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Depth-first: without a window manager the program's window is a child of
// the root; with one it may sit inside a frame.
Window find_window(Display* display, Window under, long pid) {
    Window root, parent;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, under, &root, &parent, &children, &count)) return None;
    Window found = None;
    for (unsigned int i = 0; i < count && found == None; ++i) {
        if (window_pid(display, children[i]) == pid && viewable(display, children[i]))
            found = children[i];
        else
            found = find_window(display, children[i], pid);
    }
    if (children) XFree(children);
    return found;
}

int wait_for_window(Display* display, long pid, double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        Window window = find_window(display, DefaultRootWindow(display), pid);
        if (window != None) {
            std::printf("0x%lx\n", window);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::fprintf(stderr, "window-client: no window of process %ld within %g s\n", pid, seconds);
    return 1;
}

void send_key(Display* display, Window window, KeySym symbol) {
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
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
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

int close_window(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    // The moment the request left, on the clock the shell's $EPOCHREALTIME
    // reads: the time a program takes to end is counted from here, not from
    // this tool's own start, which a busy machine may delay.
    timeval sent{};
    gettimeofday(&sent, nullptr);
    XSync(display, False);
    std::printf("%lld\n", static_cast<long long>(sent.tv_sec) * 1000000 + sent.tv_usec);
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
    } else if (command == "close" && argc == 3) {
        status = close_window(display, std::strtoul(argv[2], nullptr, 0));
    } else {
        status = usage();
    }
    XCloseDisplay(display);
    return status;
}

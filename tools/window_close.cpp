/*
 * Finds the window a process shows on an X display and asks it to close, as a window manager's
 * close button does. window_of searches the window tree from the root, matching each window's
 * _NET_WM_PID and requiring it to be viewable; send_close_request then sends that window a
 * WM_PROTOCOLS client message carrying WM_DELETE_WINDOW. CloseRequests owns the connection and
 * installs an error handler that ignores every X error, so a request on a window that has already
 * gone does not stop the tool.
 */
#include "tools/window_close.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace lesson {

namespace {

// A request on a window that has just gone away is no fault of the
// benchmark's: the program's end is what it times.
int ignore_errors(Display*, XErrorEvent*) { return 0; }

long pid_of(Display* display, Window window) {
    const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", True);
    // With only_if_exists set, None means no client has made the atom yet, so no window can carry
    // a pid.
    if (pid_atom == None) return -1;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long pid = -1;
    // Asks for one 32-bit CARDINAL; Xlib returns format-32 items as longs in memory, hence the
    // unsigned long read.
    if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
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
    // The search stops at the first match; a child whose pid matches but is not viewable is
    // searched beneath instead.
    for (unsigned int i = 0; i < count && found == None; ++i) {
        if (pid_of(display, children[i]) == pid && viewable(display, children[i]))
            found = children[i];
        else
            found = find_window(display, children[i], pid);
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

unsigned long window_of(void* display, pid_t pid) {
    Display* connection = static_cast<Display*>(display);
    return find_window(connection, DefaultRootWindow(connection), pid);
}

bool send_close_request(void* display, unsigned long window) {
    Display* connection = static_cast<Display*>(display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(connection, window, False, NoEventMask, &event) != 0;
    // Xlib buffers requests; without the flush the message might not leave until later.
    XFlush(connection);
    return sent;
}

CloseRequests::CloseRequests() : display_(XOpenDisplay(nullptr)) {
    // XSetErrorHandler is process-wide, so it covers every connection in the tool.
    if (display_) XSetErrorHandler(ignore_errors);
}

CloseRequests::~CloseRequests() {
    if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

}  // namespace lesson

// The window manager's close request (WM_DELETE_WINDOW), sent to a program's
// window on $DISPLAY as when a learner clicks the window's close button: the
// benchmark times how soon the program ends after it, and window-client, the
// window checks' X client, sends it too. Kept apart from the benchmark, whose
// names Xlib's macros (None, Status, Bool) would take: a connection is passed
// as the Display* it is, untyped.
#pragma once

#include <sys/types.h>

namespace lesson {

// The window process `pid` shows on `display` (viewable, named by its
// _NET_WM_PID, at any depth: with a window manager it sits inside a frame),
// or 0 while it shows none.
unsigned long window_of(void* display, pid_t pid);
// Sends the close request to `window` and flushes it to the display; true
// once it has left.
bool send_close_request(void* display, unsigned long window);

// A connection of its own to $DISPLAY that sends close requests.
class CloseRequests {
public:
    // Connects to $DISPLAY; connected() says whether it could.
    CloseRequests();
    ~CloseRequests();
    CloseRequests(const CloseRequests&) = delete;
    CloseRequests& operator=(const CloseRequests&) = delete;

    bool connected() const { return display_ != nullptr; }
    unsigned long window_of(pid_t pid) { return display_ ? lesson::window_of(display_, pid) : 0; }
    bool send(unsigned long window) { return display_ && send_close_request(display_, window); }

private:
    void* display_ = nullptr;
};

}  // namespace lesson

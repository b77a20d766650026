// The window manager's close request (WM_DELETE_WINDOW), sent to a program's
// window on $DISPLAY as when a learner clicks the window's close button: the
// benchmark times how soon the program ends after it. Kept apart from the
// benchmark, whose names Xlib's macros (None, Status, Bool) would take.
#pragma once

#include <sys/types.h>

namespace lesson {

class CloseRequests {
public:
    // Connects to $DISPLAY; connected() says whether it could.
    CloseRequests();
    ~CloseRequests();
    CloseRequests(const CloseRequests&) = delete;
    CloseRequests& operator=(const CloseRequests&) = delete;

    bool connected() const { return display_ != nullptr; }
    // The window process `pid` shows (viewable, named by its _NET_WM_PID),
    // or 0 while it shows none.
    unsigned long window_of(pid_t pid);
    // Sends the close request to `window`; true once it has left for the
    // display.
    bool send(unsigned long window);

private:
    void* display_ = nullptr;
};

}  // namespace lesson

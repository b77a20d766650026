// The window taken away by another client (window_taken_away.h). SDL shows
// no event for a destroyed window, and Xlib's own handlers end the process
// for the errors its destruction causes, so the back end asks for X's own
// events (SDL's SYSWM events, where the destruction shows) and puts its
// handlers in Xlib's place. Xlib is SDL's: its handlers are looked up in the
// library SDL loaded, not linked to.
#include "window_taken_away.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace lesson::platform_detail {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

::Window watched_window = 0;
bool gone = false;  // its destruction or an X error said the window is no more
LostConnection when_lost = LostConnection::ends_as_a_close;
XErrorHandler earlier_handler = nullptr;

// An Xlib function, from the library SDL uses (linked to it, or loaded by it).
template <class Function>
Function from_xlib(const char* name) {
    void* found = dlsym(RTLD_DEFAULT, name);
    if (!found)
        if (void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD)) found = dlsym(xlib, name);
    return reinterpret_cast<Function>(found);
}

bool names_a_missing_window(const XErrorEvent& error) {
    return error.error_code == BadWindow || error.error_code == BadDrawable;
}

// A request that met the window destroyed (SDL's picture, its input
// requests, the wake-up SDL sends it over a second connection) says it is
// gone; once it is, so do all that meet a missing window. Any other error
// goes to the handler before this one (SDL's, then Xlib's).
int on_x_error(Display* display, XErrorEvent* error) {
    if (names_a_missing_window(*error) && (error->resourceid == watched_window || gone)) {
        gone = true;
        return 0;
    }
    return earlier_handler ? earlier_handler(display, error) : 0;
}

// Xlib ends the process once this returns: it does not.
int on_lost_connection(Display*) {
    if (when_lost == LostConnection::ends_the_run_unfinished) {
        std::fprintf(stderr, "%s: the display closed the window's connection before the run's end\n",
                     program_invocation_short_name);
        std::fflush(nullptr);
        std::_Exit(1);
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace

void watch_for_window_taken_away(SDL_Window* window, LostConnection lost) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
    using SetIOErrorHandler = XIOErrorHandler (*)(XIOErrorHandler);
    const auto set_error_handler = from_xlib<SetErrorHandler>("XSetErrorHandler");
    const auto set_io_error_handler = from_xlib<SetIOErrorHandler>("XSetIOErrorHandler");
    if (!set_error_handler || !set_io_error_handler) return;
    watched_window = info.info.x11.window;
    gone = false;
    when_lost = lost;
    const XErrorHandler before = set_error_handler(on_x_error);
    if (before != on_x_error) earlier_handler = before;
    set_io_error_handler(on_lost_connection);
    // The window's DestroyNotify, which SDL passes on only as a SYSWM event.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool window_taken_away(const SDL_Event& event) {
    if (gone) return true;
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type == DestroyNotify && x.xdestroywindow.window == watched_window) gone = true;
    return gone;
}

bool window_found_gone() { return gone; }

#else

void watch_for_window_taken_away(SDL_Window*, LostConnection) {}
bool window_taken_away(const SDL_Event&) { return false; }
bool window_found_gone() { return false; }

#endif

}  // namespace lesson::platform_detail

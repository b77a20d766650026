// A window taken away by another client, on X11: destroyed (XDestroyWindow,
// as `xdotool windowclose` does) or its connection to the display killed
// (XKillClient, as xkill and `xdotool windowkill` do). Either ends the
// program as its close does, not through Xlib's error handlers, which print
// the X error and end the process with status 1. Used by the window back
// end alone.
#pragma once

#include <SDL.h>

namespace lesson::platform_detail {

// What ends the process when the display closes the window's connection
// (nothing can be shown or read any more): for a program, status 0, as its
// close does; for lesson-window, whose run cannot finish, one line and
// status 1.
enum class LostConnection { ends_as_a_close, ends_the_run_unfinished };

// Watches `window`, just opened, where SDL shows it through X11 (elsewhere
// nothing): the X errors that requests already on their way to it meet once
// it is destroyed are taken as its going, not as faults, and a closed
// connection ends the process as `lost` says.
void watch_for_window_taken_away(SDL_Window* window, LostConnection lost);

// Whether the window is gone: `event` is its destruction, or an X error has
// said so since it was opened.
bool window_taken_away(const SDL_Event& event);
// Whether the window was found gone (by the above, or an X error): there is
// nothing left to take down, and SDL's taking down would meet the X errors
// of a window that is no more once Xlib's own handlers are back.
bool window_found_gone();

}  // namespace lesson::platform_detail

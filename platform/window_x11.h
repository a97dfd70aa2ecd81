// What the window asks of X11 itself, beside SDL: word of a lost display connection,
// whether a window manager runs that can make the window fullscreen, and the connection to
// wait on for events.
#pragma once

#include <SDL.h>

namespace pc {

// From now on Xlib calls `lost` when the connection to its display breaks, instead of
// printing its own message and ending the process.
void on_display_lost(void (*lost)());

// Whether a window manager that follows the desktop conventions runs on the window's
// display. True for displays other than X11 (their compositor does the job).
bool window_manager_running(SDL_Window* window);

// The file descriptor of the window's X11 display connection, to wait on for events; -1
// when the window is not on X11.
int display_fd(SDL_Window* window);
// Whether Xlib holds events it has read from the connection already (a wait on it would
// not see them). Sends what Xlib holds back first.
bool display_events_queued(SDL_Window* window);

}  // namespace pc
